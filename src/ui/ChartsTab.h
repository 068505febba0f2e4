// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Kaaviot" tab of the statistics screen: both championships as cumulative points race by
// race, drawn with Qt Charts from the core's chart data.

#include <QLabel>
#include <QTabWidget>
#include <QtCharts/QChartView>

#include "stats/SeasonCharts.h"

namespace vp::ui {

class SeasonChartsWidget : public QWidget {
    Q_OBJECT
  public:
    explicit SeasonChartsWidget(QWidget* parent);
    void render(const SeasonChart& chart);

    QTabWidget* which; // drivers or teams
    QChartView *drivers, *teams;
    QLabel* note; // shown before the first race
};

} // namespace vp::ui
