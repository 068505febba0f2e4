// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ChartsTab.h"

#include <QCursor>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "ui/QtDialogs.h"

namespace vp::ui {

namespace {

// Qt's default theme repeats its colours after five lines; two players' own drivers
// and teams beside five leaders make up to nine.
const QColor LineColours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xff, 0x7f, 0x0e), QColor(0x2c, 0xa0, 0x2c),
                              QColor(0xd6, 0x27, 0x28), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                              QColor(0xe3, 0x77, 0xc2), QColor(0x17, 0xbe, 0xcf), QColor(0xbc, 0xbd, 0x22)};

QChartView* makeView(QWidget* parent) {
    auto* view = new QChartView(parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(200, 150);
    // A picture, not a control: the keyboard passes it by (the same points are in the
    // standings' tables).
    view->setFocusPolicy(Qt::NoFocus);
    return view;
}

// A fresh chart each time: the season's lines change between openings of the screen.
void draw(QChartView* view, const ChampionshipChart& c, const SeasonChart& season) {
    auto* chart = new QChart;
    // The chart's own background and texts follow the desktop's palette, light or dark.
    const bool dark = view->palette().color(QPalette::Window).lightnessF() < 0.5;
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setShowToolTips(true);
    // Each legend entry drawn as its line, dashes and all: the lines differ in their dashes as
    // well as their colours, for an eye that does not tell the colours apart.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    int top = 0;
    int colour = 0;
    for (const ChartLine& line : c.lines) {
        auto* series = new QLineSeries(chart);
        series->setName(q(line.name));
        // Every line starts from nothing before the first race.
        series->append(0, 0);
        for (int r = 0; r < static_cast<int>(line.points.size()); ++r) series->append(r + 1, line.points[r]);
        if (!line.points.empty()) top = std::max(top, line.points.back());
        chart->addSeries(series);
        // The player's own lines stand out.
        const Qt::PenStyle dashes[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                       Qt::DashDotDotLine};
        QPen pen(LineColours[colour % std::size(LineColours)]);
        pen.setStyle(dashes[colour % std::size(dashes)]);
        ++colour;
        pen.setWidthF(line.own ? 3.5 : 2.0);
        series->setPen(pen);
        series->setPointsVisible(season.racesHeld <= 1);
        // Pointing at a line tells the race, its venue and the points after it.
        QObject::connect(series, &QLineSeries::hovered, view,
                         [view, season, line](const QPointF& p, bool entered) {
                             if (!entered) {
                                 QToolTip::hideText();
                                 return;
                             }
                             const int race = static_cast<int>(std::lround(p.x()));
                             QToolTip::showText(QCursor::pos(), q(ChartPointText(season, line, race)), view);
                         });
    }

    auto* races = new QValueAxis(chart);
    races->setTitleText(q(season.axisRaces));
    const int last = std::max(season.racesHeld, 1);
    races->setRange(0, last);
    races->setTickCount(last + 1);
    races->setLabelFormat("%d");
    auto* points = new QValueAxis(chart);
    points->setTitleText(q(season.axisPoints));
    points->setRange(0, std::max(top, 10));
    points->setLabelFormat("%d");
    points->applyNiceNumbers();
    chart->addAxis(races, Qt::AlignBottom);
    chart->addAxis(points, Qt::AlignLeft);
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(races);
        s->attachAxis(points);
    }
    // The own lines' legend entries in bold, so the player finds his team at a glance.
    const auto markers = chart->legend()->markers();
    for (int i = 0; i < markers.size() && i < static_cast<int>(c.lines.size()); ++i) {
        QFont f = markers[i]->font();
        f.setBold(c.lines[static_cast<std::size_t>(i)].own);
        markers[i]->setFont(f);
    }

    view->setAccessibleName(q(c.title));
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}

} // namespace

SeasonChartsWidget::SeasonChartsWidget(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    note = new QLabel(this);
    note->setWordWrap(true);
    layout->addWidget(note);
    which = new QTabWidget(this);
    which->setDocumentMode(true);
    drivers = makeView(which);
    teams = makeView(which);
    which->addTab(drivers, QString());
    which->addTab(teams, QString());
    layout->addWidget(which, 1);
}

void SeasonChartsWidget::render(const SeasonChart& chart) {
    which->setTabText(0, q(chart.drivers.title));
    which->setTabText(1, q(chart.teams.title));
    note->setText(q(chart.noRacesYet));
    note->setVisible(chart.racesHeld == 0);
    draw(drivers, chart.drivers, chart);
    draw(teams, chart.teams, chart);
}

} // namespace vp::ui
