// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt widgets of the shell's screens.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <array>

#include "shell/NewGame.h"
#include "shell/Office.h"
#include "shell/SaveLoadScreens.h"
#include "shell/Settings.h"
#include "ui/PictureCache.h"
#include "ui/ScreenWidget.h"

namespace vp::ui {

// The title picture, drawn by the program.
class TitleWidget : public ScreenWidget {
    Q_OBJECT
  public:
    TitleWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override { update(); }

    // The whole picture at the widget's size, drawn straight onto `p`; without the parts kept on
    // disk (the name, the lights and the car) it is the sky, the kerb and the start line only.
    void paintPicture(QPainter& p, bool withKept) const;
    // Where the kept rows are kept between starts; a test points it elsewhere.
    void setPictureCache(PictureCache cache) { cache_ = std::move(cache); }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    // The rows with the name, the lights and the car: drawing the large bold italic letters
    // (loading their face, laying them out, rasterising them) costs more than the rest of the
    // first frame, and the round shapes most of the rest, so these rows are drawn once, kept on
    // disk and copied at later starts, stacked in one band. Once the window is up, a fresh
    // drawing checks the kept one (fonts may have changed since).
    std::array<std::pair<int, int>, 3> keptRows(qreal ratio) const; // device rows [top, bottom)
    QSize bandSize(qreal ratio) const;
    QImage drawBand(QImage::Format format, qreal ratio) const;
    QString bandKey(QImage::Format format, qreal ratio) const;
    void keepBandForNow();                          // draws and keeps the band for the present size
    void keepBand(const QString& key, QImage band); // in memory and on disk
    PictureCache cache_;
    QImage band_;
    QString bandKey_;  // what band_ was drawn for; empty when there is none
    QString triedKey_; // the last key looked up in the cache
    QImage::Format lastFormat_ = QImage::Format_ARGB32_Premultiplied;
    QTimer* keepLater_;
};

// The intro: the story that sets the scene.
class IntroWidget : public ScreenWidget {
    Q_OBJECT
  public:
    IntroWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override {}
    static const char* const Story[3];
};

// The about box.
class AboutDialog : public DialogWidget {
    Q_OBJECT
  public:
    AboutDialog(Shell& shell, std::function<void()> changed, QWidget* parent);
    void render() override {}

  protected:
    void reject() override;
};

// The new game, step by step.
class NewGameWidget : public ScreenWidget {
    Q_OBJECT
  public:
    NewGameWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;

    QComboBox *players, *difficulty, *year;
    QPushButton* optionsOk;
    QGroupBox* customFrame;
    std::array<QSlider*, 3> sliders{};
    QPushButton *customOk, *customHelp;
    struct ManagerControls {
        QGroupBox* frame;
        QLineEdit* name;
        QComboBox* team;
        QPushButton* ok;
        QGroupBox* ownFrame;
        QLineEdit* ownName;
        QPushButton* ownOk;
    };
    std::array<ManagerControls, 2> managers{};
    QLabel* startLabel;
    QPushButton* start;

  private:
};

// The team office.
class OfficeWidget : public ScreenWidget {
    Q_OBJECT
  public:
    OfficeWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;

    QLabel *heading, *cash, *morale, *nextRace, *pointsNames, *pointsValues, *warnings;
    QGroupBox *nextRaceFrame, *pointsFrame;
    QPushButton* pool;
    QPushButton* nextWeek;
    std::vector<QPushButton*> buttons;
};

// Save and load: choosing a save slot.
class SlotDialog : public DialogWidget {
    Q_OBJECT
  public:
    SlotDialog(bool saving, Shell& shell, std::function<void()> changed, QWidget* parent);
    void render() override;

    QSlider* slider;
    QLabel *slotCaption, *description, *folder;
    QPushButton *action, *cancel, *help;

  protected:
    void reject() override;

  private:
    bool saving_;
};

// The settings.
class SettingsDialog : public DialogWidget {
    Q_OBJECT
  public:
    SettingsDialog(Shell& shell, std::function<void()> changed, QWidget* parent);
    void render() override;

    std::array<QRadioButton*, 3> pairs{};
    std::array<QRadioButton*, std::size(Languages)> languages{};
    QLabel *programme, *difficulty;
    QCheckBox* reports;
    QPushButton *apply, *help, *cancel;

  protected:
    void reject() override;

  private:
};

} // namespace vp::ui
