// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SeasonScreens.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollArea>
#include <QTabBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <utility>

#include "ui/Accessibility.h"
#include "ui/ChartsTab.h"
#include "ui/WeekScreens.h"

namespace vp::ui {

namespace {
QLabel* titleLabel(const QString& text, QWidget* parent, double scale = 1.25) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * scale);
    l->setFont(f);
    l->setWordWrap(true);
    return l;
}

// Makes a word-wrapped label held to the top left, so a short text stays at the top of a tall cell
// instead of floating to its middle.
QLabel* wrapped(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// Turns a table into a read-only list: no editing, no selection, no focus, no grid and no row
// numbers. Each row is only two pixels taller than a line of the table's font, so a long list of
// standings stays compact.
void plainTable(QTableWidget* t) {
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 2);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    t->setShowGrid(false);
    t->setAlternatingRowColors(true);
    // Each column takes the width of its widest cell and the last one fills what is left;
    // StatsTableWidget turns that stretch off again after calling this.
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStretchLastSection(true);
}

// Columns of text lines side by side, as the screens' labels hold them.
void fillColumns(QTableWidget* t, const std::vector<std::string>& columns) {
    // Each string becomes one column and each of its lines one row. Blank lines at the end are
    // dropped first, so a text ending in "\n" adds no empty row. The row count is the longest
    // column's: for "1\n2\n" and "A\nB\nC" it is 3, and row 2 of the first column gets an empty
    // item.
    std::vector<QStringList> cols;
    int rows = 0;
    for (const auto& c : columns) {
        QStringList lines = q(c).split('\n');
        while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();
        rows = std::max(rows, static_cast<int>(lines.size()));
        cols.push_back(lines);
    }
    // Every cell gets a fresh item on each call, and an existing item at that cell is replaced, so
    // a screen can call this on every render.
    t->setColumnCount(static_cast<int>(cols.size()));
    t->setRowCount(rows);
    for (int c = 0; c < static_cast<int>(cols.size()); ++c)
        for (int r = 0; r < rows; ++r)
            t->setItem(r, c, new QTableWidgetItem(r < cols[c].size() ? cols[c][r].trimmed() : QString()));
}

// The caption goes through MainButton. A click runs `shell.ok()` before `after`, so a screen that
// asks to be redrawn in `after` is redrawn from the shell's new state. `shell` is captured by
// reference, so it must outlive the button.
QPushButton* okButton(const QString& caption, ScreenWidget* w, Shell& shell, std::function<void()> after) {
    QPushButton* b = MainButton(caption, w);
    // The lambda is tied to `w` as its context object, so the connection goes away with the
    // screen.
    QObject::connect(b, &QPushButton::clicked, w, [&shell, after = std::move(after)] {
        shell.ok();
        after();
    });
    return b;
}
} // namespace

// Starts from the same read-only look as the screen's other tables.
StatsTableWidget::StatsTableWidget(QWidget* parent) : QTableWidget(parent) {
    plainTable(this);
    // A stretched last column shrinks below its text once the table is wider than the screen.
    horizontalHeader()->setStretchLastSection(false);
}

// Columns come from `t.columns`, and rows are replaced wholesale on each fill; a row with more
// cells than headings has its extra cells dropped by the `c < columnCount()` test.
void StatsTableWidget::fill(const StatsTable& t) {
    const int columns = static_cast<int>(t.columns.size());
    // The last column is moved only when the column count changes, so refilling a table with the
    // same shape keeps its layout. With 20 columns and showLastColumnAt(2), the section at visual
    // position 19 is drawn third. A position at or past the last column, or the default -1, moves
    // nothing.
    if (columns != columnCount()) {
        setColumnCount(columns);
        if (lastColumnAt_ >= 0 && lastColumnAt_ < columns - 1)
            horizontalHeader()->moveSection(columns - 1, lastColumnAt_);
    }
    // A heading of two words goes on two lines, so a column of short figures stays narrow.
    QStringList headers;
    for (const auto& c : t.columns) {
        QString h = q(c).trimmed();
        // Only the first blank is broken, so "Fastest laps" becomes "Fastest" over "laps", and a
        // three-word heading keeps its last two words on the second line. `blank > 0` skips a
        // heading with no blank, and trimming has already removed any leading one.
        if (const int blank = h.indexOf(' '); blank > 0) h[blank] = '\n';
        headers << h;
    }
    setHorizontalHeaderLabels(headers);
    setRowCount(static_cast<int>(t.rows.size()));
    for (int r = 0; r < static_cast<int>(t.rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(t.rows[r].size()) && c < columnCount(); ++c)
            setItem(r, c, new QTableWidgetItem(q(t.rows[r][c]).trimmed()));
}

// ---- Season end ------------------------------------------------------------------------------

SeasonEndWidget::SeasonEndWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    // Captions are read from the view once, here; render() refreshes only the tables, the rookie
    // line and the OK caption, so these headings stay as they were at construction.
    const SeasonEndView v = shell_.model<SeasonEndScreen>(ScreenId::SeasonEnd).view();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(titleLabel(q(v.driversCaption), this, 1.0));
    drivers = new QTableWidget(this);
    plainTable(drivers);
    drivers->horizontalHeader()->hide();
    // The horizontal headers are hidden, so the screen shows the caption label above each table
    // instead of column titles.
    NameColumns(drivers, {QTr("Sija"), QTr("Kuljettaja"), QTr("Pisteet")});
    drivers->setAccessibleName(q(v.driversCaption).trimmed());
    left->addWidget(drivers);
    auto* right = new QVBoxLayout;
    right->addWidget(titleLabel(q(v.constructorsCaption), this, 1.0));
    teams = new QTableWidget(this);
    plainTable(teams);
    teams->horizontalHeader()->hide();
    NameColumns(teams, {QTr("Sija"), QTr("Talli"), QTr("Pisteet")});
    teams->setAccessibleName(q(v.constructorsCaption).trimmed());
    right->addWidget(teams);
    top->addLayout(left);
    top->addLayout(right);
    // The standings get three parts of the height and the prize table two, so the two standings
    // tables are the taller part of the screen.
    layout->addLayout(top, 3);
    prizeCaption = titleLabel(q(v.prizeCaption), this, 1.0);
    layout->addWidget(prizeCaption);
    prizes = new QTableWidget(this);
    plainTable(prizes);
    prizes->horizontalHeader()->hide();
    NameColumns(prizes, {QTr("Sija"), QTr("Talli"), QTr("Palkinto"), QTr("Yksikkö")});
    prizes->setAccessibleName(q(v.prizeCaption).trimmed());
    layout->addWidget(prizes, 2);
    rookie = new QLabel(this);
    layout->addWidget(rookie);
    // OK reports the change through notifyChanged() after the shell has handled it, so the owner
    // of the screens can move on.
    ok = okButton("OK", this, shell_, [this] { notifyChanged(); });
    layout->addWidget(ok, 0, Qt::AlignRight);
}

void SeasonEndWidget::render() {
    const SeasonEndView v = shell_.model<SeasonEndScreen>(ScreenId::SeasonEnd).view();
    // Each view field holds a whole column as newline-separated text; fillColumns lines them up,
    // so positions, names and points must list their entries in the same order.
    fillColumns(drivers, {v.driverPositions, v.driverNames, v.driverPoints});
    fillColumns(teams, {v.teamPositions, v.teamNames, v.teamPoints});
    fillColumns(prizes, {v.prizePositions, v.prizeTeams, v.prizes, v.prizeUnits});
    // The caption and the name are joined with one space, so an empty name still leaves the
    // caption and that space.
    rookie->setText(q(v.rookieCaption + " " + v.rookie));
    ok->setText(q(v.okCaption));
}

// ---- New year --------------------------------------------------------------------------------

NewYearWidget::NewYearWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    // The five texts can be longer than the window. They sit in a frameless scroll area whose
    // inner widget follows the viewport's width, so wrapped labels wrap instead of scrolling
    // sideways.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(scroll);
    auto* layout = new QVBoxLayout(inner);
    intro = wrapped(inner);
    rules = wrapped(inner);
    QFont bold = rules->font();
    bold.setBold(true);
    rules->setFont(bold);
    sponsor = wrapped(inner);
    drivers = wrapped(inner);
    // The driver and designer labels are given HTML tables by render(), so they are set to rich
    // text rather than left to Qt's guess.
    drivers->setTextFormat(Qt::RichText);
    designer = wrapped(inner);
    designer->setTextFormat(Qt::RichText);
    for (QLabel* l : {intro, rules, sponsor, drivers, designer}) layout->addWidget(l);
    // The stretch under the labels keeps them packed at the top when the texts are short.
    layout->addStretch();
    scroll->setWidget(inner);
    outer->addWidget(scroll, 1);
    ok = okButton("OK", this, shell_, [this] { notifyChanged(); });
    outer->addWidget(ok, 0, Qt::AlignRight);
}

void NewYearWidget::render() {
    const NewYearView v = shell_.model<NewYearScreen>(ScreenId::NewYear).view();
    intro->setText(q(v.intro));
    rules->setText(q(v.ruleChanges).trimmed());
    // Each part is trimmed and trimmed again after joining, so when only one of the two texts is
    // set, no stray line break is left before or after it.
    sponsor->setText((q(v.sponsorWithdrawal).trimmed() + "\n" + q(v.sponsorPenalty).trimmed()).trimmed());
    // Before and after side by side, one person a row.
    auto table = [](const std::string& caption, const std::string& names, const std::string& before,
                    const std::string& after) {
        // Names, old skills and new skills are parallel newline lists. A blank name skips its row.
        // `value(i)` gives an empty string where a skills list is shorter: for names "A\nB",
        // before "5\n6" and after "7", row B shows "6 ->" with nothing after the arrow.
        const QStringList n = q(names).split('\n'), b = q(before).split('\n'), a = q(after).split('\n');
        // Each piece of text is HTML-escaped before going into the markup, so a name with "<" or
        // "&" shows as written.
        QString html = "<b>" + q(caption).toHtmlEscaped() + "</b><table cellspacing=2>";
        for (int i = 0; i < n.size(); ++i) {
            if (n[i].trimmed().isEmpty()) continue;
            html += "<tr><td>" + n[i].toHtmlEscaped() + "</td><td>&nbsp;" + b.value(i).toHtmlEscaped() +
                    "</td><td>&nbsp;-&gt;&nbsp;</td><td>" + a.value(i).toHtmlEscaped() + "</td></tr>";
        }
        return html + "</table>";
    };
    drivers->setText(table(v.driversCaption, v.driverNames, v.driverSkillsBefore, v.driverSkillsAfter));
    // The designer's block is hidden when there is no designer name, though its text is still set
    // from the empty lists.
    designer->setVisible(!v.designerName.empty());
    designer->setText(
        table(v.designerCaption, v.designerName, v.designerSkillsBefore, v.designerSkillsAfter));
    ok->setText(q(v.okCaption));
}

// ---- Statistics ------------------------------------------------------------------------------

StatisticsWidget::StatisticsWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    const StatisticsView v = shell_.model<StatisticsScreen>(ScreenId::Statistics).view();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    tabs = new QTabWidget(this);
    layout->addWidget(tabs, 1);
    // Adds a page to the tab widget under the trimmed caption and returns the page's layout. Pages
    // are added in the order of `v.tabs`, so indices 0 to 6 here are the indices the model's
    // selectTab receives.
    auto page = [this](const std::string& caption) {
        auto* w = new QWidget(tabs);
        tabs->addTab(w, q(caption).trimmed());
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(4, 4, 4, 4);
        return l;
    };
    drivers = new StatsTableWidget(this);
    // On the driver, team and previous-season tables the total is shown third, after position and
    // name, before the race columns.
    drivers->showLastColumnAt(2);
    page(v.tabs[0])->addWidget(drivers);
    teams = new StatsTableWidget(this);
    teams->showLastColumnAt(2);
    page(v.tabs[1])->addWidget(teams);
    auto* topPage = page(v.tabs[2]);
    topTitle = titleLabel("", this, 1.0);
    topSlider = new QSlider(Qt::Horizontal, this);
    // A page step of one moves one table or one season per Page Up or Page Down, the same as an
    // arrow key.
    topSlider->setPageStep(1);
    auto* topRow = new QHBoxLayout;
    topRow->addWidget(titleLabel(q(v.topBigTitle), this, 1.2));
    topRow->addWidget(topSlider, 1);
    topPage->addLayout(topRow);
    topPage->addWidget(topTitle);
    top = new StatsTableWidget(this);
    topPage->addWidget(top, 1);
    topNote = wrapped(this);
    topPage->addWidget(topNote);
    records = new StatsTableWidget(this);
    page(v.tabs[3])->addWidget(records);
    auto* previous = page(v.tabs[4]);
    seasonSlider = new QSlider(Qt::Horizontal, this);
    seasonSlider->setPageStep(1);
    seasonYear = titleLabel("", this, 1.0);
    auto* seasonRow = new QHBoxLayout;
    seasonRow->addWidget(seasonYear);
    seasonRow->addWidget(seasonSlider, 1);
    previous->addLayout(seasonRow);
    problems = wrapped(this);
    previous->addWidget(problems);
    // One above the other, each the screen's width, so the races' columns have room.
    auto* both = new QVBoxLayout;
    previousDrivers = new StatsTableWidget(this);
    previousDrivers->showLastColumnAt(2);
    previousTeams = new StatsTableWidget(this);
    previousTeams->showLastColumnAt(2);
    both->addWidget(previousDrivers, 1);
    both->addWidget(previousTeams, 1);
    previous->addLayout(both, 1);
    calendar = new StatsTableWidget(this);
    calendar->showLastColumnAt(3); // the winner beside the venue
    page(v.tabs[5])->addWidget(calendar);
    charts = new SeasonChartsWidget(this);
    page(v.tabs[6])->addWidget(charts);
    back = new QPushButton(q(v.backCaption), this);
    layout->addWidget(back, 0, Qt::AlignRight);
    // Seven captions do not fit side by side in one row of tabs; two rows of buttons show them
    // all, with no tab scrolled out of sight.
    tabs->tabBar()->hide();
    // The hidden bar and its frame take no focus: Tab goes round the page buttons and the page.
    tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    tabs->setFocusPolicy(Qt::NoFocus);
    auto* pages = new QGridLayout;
    pages->setSpacing(2);
    // Seven pages give (7 + 1) / 2 = 4 buttons in the first row, for pages 0 to 3, and three in
    // the second, for pages 4 to 6. An even count splits evenly.
    const int perRow = (tabs->count() + 1) / 2;
    for (int i = 0; i < tabs->count(); ++i) {
        auto* b = new QPushButton(tabs->tabText(i), this);
        // Checked by hand rather than as an exclusive group: Tab would pass over the group's
        // unchecked buttons, and a keyboard player could not reach the other pages.
        b->setCheckable(true);
        pages->addWidget(b, i / perRow, i % perRow);
        // A click switches the page and then checks only its own button, so exactly one button
        // stays checked. When the page really changes, the switch also emits currentChanged, which
        // tells the model.
        connect(b, &QPushButton::clicked, tabs, [this, i] {
            tabs->setCurrentIndex(i);
            for (int k = 0; k < static_cast<int>(pageButtons.size()); ++k) pageButtons[k]->setChecked(k == i);
        });
        pageButtons.push_back(b);
    }
    // The first page is checked at the start; render() then shows the model's page, and the
    // currentChanged handler moves the check.
    pageButtons[0]->setChecked(true);
    // The button rows go above the pages, at the top of the screen.
    layout->insertLayout(0, pages);

    // The buttons follow every page change, whether from a click or from render(). The model is
    // told only of the player's changes: render() sets the page from the model itself.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int i) {
        for (int k = 0; k < static_cast<int>(pageButtons.size()); ++k) pageButtons[k]->setChecked(k == i);
        if (!rendering_) shell_.model<StatisticsScreen>(ScreenId::Statistics).selectTab(i);
    });
    // Setting a slider's range or value in render() emits valueChanged, and rendering_ turns those
    // signals away. Without it, a render would store the value it was given back in the model and
    // call render() inside itself. A player's move selects the table in the model and then redraws
    // from the new view.
    connect(topSlider, &QSlider::valueChanged, this, [this](int t) {
        if (rendering_) return;
        shell_.model<StatisticsScreen>(ScreenId::Statistics).selectTopTable(t);
        render();
    });
    connect(seasonSlider, &QSlider::valueChanged, this, [this](int y) {
        if (rendering_) return;
        shell_.model<StatisticsScreen>(ScreenId::Statistics).selectSeason(y);
        render();
    });
    makeBack(back);
}

void StatisticsWidget::render() {
    // rendering_ stays set until every control is filled, so the signals these setters emit are
    // not taken for player input.
    rendering_ = true;
    const StatisticsView v = shell_.model<StatisticsScreen>(ScreenId::Statistics).view();
    tabs->setCurrentIndex(v.tab);
    drivers->fill(v.drivers);
    teams->fill(v.teams);
    // The range is set before the value, since a QSlider clamps a value to its present range: a
    // value past the old maximum would be cut down.
    topSlider->setRange(v.topSlider.minimum, v.topSlider.maximum);
    topSlider->setValue(v.topSlider.value);
    topSlider->setEnabled(v.topSlider.enabled);
    topTitle->setText(q(v.topTitle));
    topNote->setText(q(v.topNote));
    top->fill(v.top);
    records->fill(v.lapRecords);
    seasonSlider->setRange(v.seasonSlider.minimum, v.seasonSlider.maximum);
    seasonSlider->setValue(v.seasonSlider.value);
    seasonSlider->setEnabled(v.seasonSlider.enabled);
    seasonYear->setText(q(v.seasonYear));
    QString notes;
    // Each problem becomes one line. The label is hidden when the list is empty, so the page does
    // not keep an empty gap above the tables.
    for (const auto& p : v.previousProblems) notes += q(p) + "\n";
    problems->setText(notes.trimmed());
    problems->setVisible(!notes.isEmpty());
    previousDrivers->fill(v.previousDrivers);
    previousTeams->fill(v.previousTeams);
    calendar->fill(v.calendar);
    // The charts page is drawn from the same view as the tables, so every page matches the model's
    // present selection.
    charts->render(v.charts);
    rendering_ = false;
}

// ---- Rival teams -----------------------------------------------------------------------------

OtherTeamsWidget::OtherTeamsWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    const OtherTeamsView v = shell_.model<OtherTeamsScreen>(ScreenId::OtherTeams).view();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    auto* pick = new QHBoxLayout;
    pick->addWidget(new QLabel(q(v.selectCaption), this));
    slider = new QSlider(Qt::Horizontal, this);
    slider->setPageStep(1);
    pick->addWidget(slider, 1);
    layout->addLayout(pick);
    auto* row = new QHBoxLayout;
    team = wrapped(this);
    record = wrapped(this);
    row->addWidget(team, 1);
    row->addWidget(record, 1);
    layout->addLayout(row);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    // Four framed labels, one per row of the grid, in slightly smaller type, so three rows of
    // figures for each person fit in the lower half of the screen.
    for (int k = 0; k < 4; ++k) {
        persons[k] = wrapped(this);
        persons[k]->setFrameShape(QFrame::StyledPanel);
        persons[k]->setContentsMargins(2, 0, 2, 0);
        QFont small = persons[k]->font();
        small.setPointSizeF(small.pointSizeF() * 0.92);
        persons[k]->setFont(small);
        grid->addWidget(persons[k], k, 0);
    }
    layout->addLayout(grid, 1);
    back = new QPushButton(q(v.backCaption), this);
    layout->addWidget(back, 0, Qt::AlignRight);
    // Picking a team with the slider selects it in the model and redraws every label from the new
    // view; the rendering_ guard drops the signal render() itself causes.
    connect(slider, &QSlider::valueChanged, this, [this](int t) {
        if (rendering_) return;
        shell_.model<OtherTeamsScreen>(ScreenId::OtherTeams).selectTeam(t);
        render();
    });
    makeBack(back);
}

void OtherTeamsWidget::render() {
    rendering_ = true;
    const OtherTeamsView v = shell_.model<OtherTeamsScreen>(ScreenId::OtherTeams).view();
    slider->setRange(v.sliderMin, v.sliderMax);
    slider->setValue(v.sliderValue);
    // Builds one table row with the caption in the first cell and the value in bold in the second,
    // both HTML-escaped.
    auto line = [](const std::string& caption, const std::string& value) {
        return "<tr><td>" + q(caption).toHtmlEscaped() + "</td><td><b>" + q(value).toHtmlEscaped() +
               "</b></td></tr>";
    };
    // The team's people and suppliers go in the left label and its career figures in the right
    // one, each as a two-column table, so captions and values line up.
    team->setText("<table>" + line(v.nameCaption, v.teamName) + line(v.principalCaption, v.principal) +
                  line(v.designerCaption, v.designer) + line(v.sponsorCaption, v.sponsor) +
                  line(v.engineCaption, v.engine) + line(v.tyreCaption, v.tyres) +
                  line(v.oilCaption, v.oils) + "</table>");
    record->setText("<table>" + line(v.racesCaption, v.races) + line(v.winsCaption, v.wins) +
                    line(v.polesCaption, v.poles) + line(v.pointsCaption, v.points) +
                    line(v.fastestLapsCaption, v.fastestLaps) + line(v.driverTitlesCaption, v.driverTitles) +
                    line(v.constructorTitlesCaption, v.constructorTitles) + "</table><i>" +
                    q(v.bracketNote).toHtmlEscaped() + "</i>");
    for (int k = 0; k < 4; ++k) {
        const auto& p = v.persons[k];
        // A hidden frame leaves its grid row empty, but its text is still built from the view's
        // fields.
        persons[k]->setVisible(p.visible);
        // Two columns inside the frame: who he is, and what he has done.
        auto cells = [](const std::string& caption, const std::string& value) {
            return "<td>" + q(caption).toHtmlEscaped() + "</td><td><b>" + q(value).toHtmlEscaped() +
                   "</b>&nbsp;</td>";
        };
        persons[k]->setText(
            "<b>" + q(p.caption).toHtmlEscaped() + "</b><table><tr>" + cells(v.personNameCaption, p.name) +
            cells(v.personRacesCaption, p.races) + cells(v.personPolesCaption, p.poles) + "</tr><tr>" +
            cells(v.personNationalityCaption, p.nationality) + cells(v.personPointsCaption, p.points) +
            cells(v.personFastestLapsCaption, p.fastestLaps) + "</tr><tr>" +
            cells(v.personAgeCaption, p.age) + cells(v.personWinsCaption, p.wins) + "</tr></table>");
    }
    rendering_ = false;
}

// ---- Next-season calendar --------------------------------------------------------------------

CalendarWidget::CalendarWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    const CalendarBroadcastView v = shell_.model<CalendarBroadcastScreen>(ScreenId::CalendarBroadcast).view();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    intro = wrapped(this);
    layout->addWidget(intro);
    races = new QTableWidget(this);
    plainTable(races);
    // Five columns fixed here match the five cells render() writes per race. The headings come
    // from the view once, at construction.
    races->setColumnCount(5);
    QStringList headers;
    for (const auto& h : v.columnHeaders) headers << q(h);
    races->setHorizontalHeaderLabels(headers);
    races->setAccessibleName(QTr("Kilpailukalenteri"));
    layout->addWidget(races, 1);
    closing = wrapped(this);
    layout->addWidget(closing);
    ok = okButton("OK", this, shell_, [this] { notifyChanged(); });
    layout->addWidget(ok, 0, Qt::AlignRight);
}

void CalendarWidget::render() {
    const CalendarBroadcastView v = shell_.model<CalendarBroadcastScreen>(ScreenId::CalendarBroadcast).view();
    intro->setText(q(v.intro).trimmed());
    closing->setText(q(v.closing).trimmed());
    races->setRowCount(static_cast<int>(v.races.size()));
    for (int r = 0; r < static_cast<int>(v.races.size()); ++r) {
        const CalendarRow& c = v.races[r];
        // Cells go in the order week, place, country, length, laps, which must match the order of
        // `v.columnHeaders`.
        const std::string cells[5] = {c.week, c.place, c.country, c.length, c.laps};
        for (int k = 0; k < 5; ++k) races->setItem(r, k, new QTableWidgetItem(q(cells[k])));
    }
    ok->setText(q(v.okCaption));
}

// ---- Season preview --------------------------------------------------------------------------

PreviewWidget::PreviewWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    intro = wrapped(this);
    layout->addWidget(intro);
    // A page step of one makes Page Up and Page Down move one team, like the arrows. The
    // accessible name gives the slider a name for screen readers, since no label is attached to
    // it.
    slider = new QSlider(Qt::Horizontal, this);
    slider->setPageStep(1);
    slider->setAccessibleName(QTr("Talli"));
    layout->addWidget(slider);
    team = wrapped(this);
    team->setTextFormat(Qt::RichText);
    layout->addWidget(team);
    text = wrapped(this);
    layout->addWidget(text, 1);
    ok = okButton("OK", this, shell_, [this] { notifyChanged(); });
    layout->addWidget(ok, 0, Qt::AlignRight);
    // Moving the slider selects a team in the model and redraws from it; the rendering_ guard
    // drops the signal raised when render() sets the value.
    connect(slider, &QSlider::valueChanged, this, [this](int t) {
        if (rendering_) return;
        shell_.model<SeasonPreviewScreen>(ScreenId::SeasonPreview).selectTeam(t);
        render();
    });
}

void PreviewWidget::render() {
    // The slider is set while rendering_ is true, so its valueChanged does not select a team a
    // second time.
    rendering_ = true;
    const SeasonPreviewView v = shell_.model<SeasonPreviewScreen>(ScreenId::SeasonPreview).view();
    intro->setText(q(v.intro).trimmed());
    slider->setRange(v.sliderMin, v.sliderMax);
    slider->setValue(v.sliderValue);
    // The team's name, place and mark are HTML-escaped into one rich-text block, with the name and
    // mark in bold.
    team->setText("<b>" + q(v.teamName).toHtmlEscaped() + "</b><br>" + q(v.placeCaption).toHtmlEscaped() +
                  " " + q(v.place).toHtmlEscaped() + "<br>" + q(v.markCaption).toHtmlEscaped() + " <b>" +
                  q(v.mark).toHtmlEscaped() + "</b>");
    // The car's text, the team's verdict and the two drivers' verdicts are joined with blank
    // lines, the drivers' with a single break. Trimming the whole removes leading or trailing
    // breaks left by empty parts, but not breaks between them.
    text->setText((q(v.carText) + "\n\n" + q(v.teamVerdict) + "\n\n" + q(v.firstDriverVerdict) + "\n" +
                   q(v.secondDriverVerdict))
                      .trimmed());
    ok->setText(q(v.okCaption));
    rendering_ = false;
}

} // namespace vp::ui
