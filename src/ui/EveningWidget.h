// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The evening: the evening's text message, its question and the week's notes.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/ScreenWidget.h"

namespace vp {
class EveningScreen;
}

namespace vp::ui {

class EveningWidget : public ScreenWidget {
    Q_OBJECT
  public:
    EveningWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;

    QLabel *heading, *manager, *message, *outcome, *sleep;
    QPlainTextEdit* notes;
    QPushButton *yes, *no, *ok;

  private:
    EveningScreen& model();
};

} // namespace vp::ui
