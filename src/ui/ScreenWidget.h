// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game screen in the main window: fixed size, rebuilt from its core model whenever it is
// shown, and telling the window after each button so the window can follow the shell.

#include <QDialog>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>
#include <functional>

#include "shell/Shell.h"
#include "ui/QtDialogs.h"

namespace vp::ui {

inline constexpr int ScreenWidth = 560;
inline constexpr int ScreenHeight = 473;

class ScreenWidget : public QWidget {
    Q_OBJECT
  public:
    ScreenWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr)
        : QWidget(parent), shell_(shell), changed_(std::move(changed)) {
        setFixedSize(ScreenWidth, ScreenHeight);
    }
    // Rebuilds every control from the model's view.
    virtual void render() = 0;

  protected:
    // After a handler: the window shows whatever the shell shows now.
    void notifyChanged() { changed_(); }
    // A "Takaisin" button: Esc presses it too; the shell's main button of the screen leads on.
    void makeBack(QPushButton* back);
    // A control's handler: ignored while render() sets the controls from the view (their change
    // signals are not the player's), otherwise run, then the window follows.
    template <class F> void act(F&& f) {
        if (rendering_) return;
        f();
        notifyChanged();
    }
    // A button that runs `action` on the model, then lets the window follow.
    void onClick(QPushButton* button, std::function<void()> action) {
        connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
            action();
            notifyChanged();
        });
    }
    Shell& shell_;
    bool rendering_ = false; // set by render() while it writes the controls

  private:
    std::function<void()> changed_;
};

inline void ScreenWidget::makeBack(QPushButton* back) {
    connect(back, &QPushButton::clicked, this, [this] {
        shell_.ok();
        notifyChanged();
    });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, back, &QPushButton::click);
}

class DialogWidget : public QDialog {
    Q_OBJECT
  public:
    DialogWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
        : QDialog(parent), shell_(shell), changed_(std::move(changed)) {
        setWindowModality(Qt::ApplicationModal);
    }
    virtual void render() = 0;

  protected:
    void notifyChanged() { changed_(); }
    Shell& shell_;
    bool rendering_ = false; // set by render() while it writes the controls

  private:
    std::function<void()> changed_;
};

} // namespace vp::ui
