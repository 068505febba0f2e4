// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt widgets of the driver line-up and the driver market.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <array>

#include "management/DriverLineup.h"
#include "management/DriverMarket.h"
#include "ui/ContractWidgets.h"
#include "ui/ScreenWidget.h"

namespace vp::ui {

class DriverLineupWidget : public ScreenWidget {
    Q_OBJECT
  public:
    DriverLineupWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;

    std::array<QGroupBox*, 4> seatFrames{};
    std::array<QLabel*, 4> seatTexts{};
    QSlider* seat;
    QLabel* seatCaption;
    QPushButton *hire, *fire, *moveLeft, *moveRight;
    QGroupBox* renewal;
    QLabel *bid, *talk;
    std::array<QPushButton*, 4> steps{};
    QSlider* years;
    QLabel* yearsValue;
    QPushButton *negotiate, *sign;
    QCheckBox* autoTest;
    QPushButton *help, *back;
    OutlookLabel* outlook;

  private:
    DriverLineupScreen& model();
    // Runs a handler and draws the result (or follows the shell when the handler leads on).
};

class DriverMarketWidget : public ScreenWidget {
    Q_OBJECT
  public:
    DriverMarketWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;

    // Real columns, sortable by a click on a heading; each row remembers its list line.
    QTableWidget* table;
    QLabel *legendLeft, *legendRight, *bid, *talk, *yearsValue;
    std::array<QPushButton*, 4> steps{};
    QSlider* years;
    QPushButton *negotiate, *hire, *help, *back;
    OutlookLabel* outlook;

    // The list line shown in table row r, whatever the sort order.
    int lineOfRow(int r) const;

  private:
    DriverMarketScreen& model();
    void fitColumns();
};

} // namespace vp::ui
