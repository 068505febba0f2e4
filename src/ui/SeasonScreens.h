// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt widgets of the season's screens: season end, new year, statistics, other teams, the
// calendar broadcast and the season preview.

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <array>
#include <vector>

#include "shell/SeasonEnd.h"
#include "stats/Statistics.h"
#include "stats/Views.h"
#include "ui/ScreenWidget.h"

namespace vp::ui {

class SeasonChartsWidget;

// A read-only table from the core's rows and columns. Every column is as wide as its widest
// cell, so nothing is cut; what does not fit scrolls sideways.
class StatsTableWidget : public QTableWidget {
    Q_OBJECT
  public:
    explicit StatsTableWidget(QWidget* parent);
    void fill(const StatsTable& t);
    // Draws the table's last column at `position` (0 = first), where it is seen without
    // scrolling: a championship's total before the seventeen races, the calendar's winner
    // before the tracks' figures.
    void showLastColumnAt(int position) { lastColumnAt_ = position; }

  private:
    int lastColumnAt_ = -1;
};

class SeasonEndWidget : public ScreenWidget {
    Q_OBJECT
  public:
    SeasonEndWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;
    QTableWidget *drivers, *teams, *prizes;
    QLabel *prizeCaption, *rookie;
    QPushButton* ok;
};

class NewYearWidget : public ScreenWidget {
    Q_OBJECT
  public:
    NewYearWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;
    QLabel *intro, *rules, *sponsor, *drivers, *designer;
    QPushButton* ok;
};

class StatisticsWidget : public ScreenWidget {
    Q_OBJECT
  public:
    StatisticsWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;
    QTabWidget* tabs;
    // The pages' captions in two rows of buttons over the pages, so every one is in sight.
    std::vector<QPushButton*> pageButtons;
    StatsTableWidget *drivers, *teams, *top, *records, *previousDrivers, *previousTeams, *calendar;
    QLabel *topTitle, *topNote, *seasonYear, *problems;
    QSlider *topSlider, *seasonSlider;
    SeasonChartsWidget* charts;
    QPushButton* back;

  private:
};

class OtherTeamsWidget : public ScreenWidget {
    Q_OBJECT
  public:
    OtherTeamsWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;
    QSlider* slider;
    QLabel *team, *record;
    std::array<QLabel*, 4> persons{};
    QPushButton* back;

  private:
};

class CalendarWidget : public ScreenWidget {
    Q_OBJECT
  public:
    CalendarWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;
    QLabel *intro, *closing;
    QTableWidget* races;
    QPushButton* ok;
};

class PreviewWidget : public ScreenWidget {
    Q_OBJECT
  public:
    PreviewWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;
    QLabel *intro, *team, *text;
    QSlider* slider;
    QPushButton* ok;

  private:
};

} // namespace vp::ui
