// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WeekScreens.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/Accessibility.h"

namespace vp::ui {

namespace {
// Creates a label whose font is the label's default made bold and scaled by scale, so a 10 pt
// default becomes a 14 pt title at 1.4 or an 11 pt caption at 1.1.
QLabel* boldLabel(QWidget* parent, double scale = 1.2) {
    auto* l = new QLabel(parent);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * scale);
    l->setFont(f);
    return l;
}

// Sets the table up for display only: the column count comes from headers, and there is no
// editing, no selection and no focus, so the keyboard stays with the screen's buttons. Each row is
// one line of the table's font plus two pixels.
void setupTable(QTableWidget* t, const QStringList& headers) {
    t->setColumnCount(headers.size());
    t->setHorizontalHeaderLabels(headers);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 2);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    t->setShowGrid(false);
    t->setAlternatingRowColors(true);
    t->horizontalHeader()->setHighlightSections(false);
}

// Builds one table item from text passed through q, left-aligned and vertically centred unless
// align says otherwise; the table takes the item once it goes to setItem.
QTableWidgetItem* cell(const std::string& text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(q(text));
    item->setTextAlignment(align);
    return item;
}
// The top of a results page: a big title with a caption at its right, an intro, the table.
struct ResultsPage {
    // right is the caption beside the title: the track on the race results page, the player's name
    // on the test week page.
    QLabel *title, *right, *intro;
    ResultsTable* table;
};
// Adds the page's widgets to layout in screen order: title, stretch and right caption on one row,
// then the word-wrapped intro, then the table with stretch factor 1 so it takes the spare height.
// The caller's own widgets go below the table because they are added after this returns.
ResultsPage MakeResultsPage(QWidget* w, QVBoxLayout* layout) {
    ResultsPage p;
    auto* head = new QHBoxLayout;
    p.title = boldLabel(w, 1.4);
    p.right = boldLabel(w, 1.1);
    head->addWidget(p.title);
    head->addStretch();
    head->addWidget(p.right);
    layout->addLayout(head);
    p.intro = new QLabel(w);
    p.intro->setWordWrap(true);
    layout->addWidget(p.intro);
    p.table = new ResultsTable(w);
    layout->addWidget(p.table, 1);
    return p;
}
} // namespace

// The shortcut belongs to parent, not to the button, so Return works while the screen has focus
// anywhere in its window. The lambda clicks only a button that is both visible and enabled, so a
// hidden screen or a disabled button ignores the key.
QPushButton* MainButton(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), parent);
    QObject::connect(enter, &QShortcut::activated, b, [b] {
        if (b->isVisible() && b->isEnabled()) b->click();
    });
    return b;
}

namespace {
// Numbers (position, time, gap) go right-aligned so their digits line up, the mark is centred, and
// the text columns fall through to left alignment.
Qt::Alignment ResultsAlignment(ResultsColumn c) {
    switch (c) {
    case ResultsColumn::Position:
    case ResultsColumn::Time:
    case ResultsColumn::Gap:
        return Qt::AlignRight | Qt::AlignVCenter;
    case ResultsColumn::Mark:
        return Qt::AlignCenter;
    case ResultsColumn::Driver:
    case ResultsColumn::Nationality:
    case ResultsColumn::Team:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}
// Column index of c; it matches because the constructor builds the headers in enum order from 0.
int At(ResultsColumn c) {
    return static_cast<int>(c);
}
} // namespace

// Headers are built by casting each index 0 to ResultsColumnCount-1 to ResultsColumn, so column c
// on screen is always column c of the enum.
ResultsTable::ResultsTable(QWidget* parent) : QTableWidget(parent) {
    QStringList captions;
    for (int c = 0; c < ResultsColumnCount; ++c)
        captions << ResultsColumnCaption(static_cast<ResultsColumn>(c));
    setupTable(this, captions);
    // The position and the mark have no heading on screen; a screen reader says what they are.
    NameColumns(this, {QTr("Sija"), QTr("Oma talli")});
    setAccessibleName(QTr("Tulokset"));
    // Each column sizes to its text and the last one takes any spare width; fitColumns later
    // shrinks the letters when the columns are too wide together.
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ResultsTable::fill(const std::vector<std::string>& positions, const std::vector<ResultLine>& lines) {
    // The window draws the screen again after every dialog and menu command; only a new
    // session's results move the view back to the top.
    const bool fresh = positions != shownPositions_ || lines != shownLines_;
    shownPositions_ = positions;
    shownLines_ = lines;
    // Every cell is replaced on each call, so fonts and accessible texts from an earlier fill
    // never carry over to a new row; setRowCount drops rows left over from a longer list.
    setRowCount(static_cast<int>(lines.size()));
    for (int r = 0; r < static_cast<int>(lines.size()); ++r) {
        for (int c = 0; c < ResultsColumnCount; ++c) {
            const auto column = static_cast<ResultsColumn>(c);
            setItem(r, c, cell(ResultCell(positions, lines, r, column), ResultsAlignment(column)));
        }
        // Any non-empty mark gives its cell a spoken text for screen readers.
        if (!lines[static_cast<std::size_t>(r)].mark.empty())
            item(r, At(ResultsColumn::Mark))->setData(Qt::AccessibleTextRole, QTr("oma talli"));
        // The "*" mark also makes every cell of the row bold, so a row marked "*" gets both the
        // spoken text and the bold letters, while any other mark only gets the spoken text.
        if (lines[static_cast<std::size_t>(r)].mark == "*")
            for (int c = 0; c < columnCount(); ++c) {
                QFont f = item(r, c)->font();
                f.setBold(true);
                item(r, c)->setFont(f);
            }
    }
    if (fresh) scrollToTop();
    // Columns are fitted after filling because their widths depend on the new texts.
    fitColumns();
}

// A new size changes the viewport width, so the letter size is worked out again.
void ResultsTable::resizeEvent(QResizeEvent* e) {
    QTableWidget::resizeEvent(e);
    fitColumns();
}

// The header item exists from setupTable's header labels, so only its text changes here.
void ResultsTable::setGapCaption(const std::string& caption) {
    horizontalHeaderItem(At(ResultsColumn::Gap))->setText(q(caption));
}

void ResultsTable::fitColumns() {
    // Every column as wide as its widest text. When they do not all fit side by side, the
    // table's letters get smaller (down to four fifths of the screen's) rather than any value
    // being cut; still too wide, the table scrolls sideways.
    const QWidget* screen = parentWidget();
    // With no parent there is no screen font to start from, and the table keeps its current font.
    if (!screen) return;
    QHeaderView* h = horizontalHeader();
    h->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto wanted = [&] {
        int sum = 0;
        for (int c = 0; c < columnCount(); ++c) sum += std::max(sizeHintForColumn(c), h->sectionSizeHint(c));
        return sum;
    };
    QFont f = screen->font();
    const double full = f.pointSizeF();
    // A font set in pixels reports a point size of -1; then nothing is shrunk.
    if (full <= 0) return;
    // Each pass starts from the parent's full size, not the table's current font, so a wider
    // window gives the letters their full size again.
    double size = full;
    for (int tries = 0; tries < 8; ++tries) {
        // setFont is skipped when the size is already within 0.01 pt of the wanted one.
        if (std::abs(font().pointSizeF() - size) > 0.01) {
            f.setPointSizeF(size);
            setFont(f);
            h->setFont(f);
        }
        const int need = wanted();
        // Stops when the columns fit the viewport or the floor of four fifths of the full size is
        // reached; with a 10 pt screen font the floor is 8 pt.
        if (need <= viewport()->width() || size <= full * 0.8) break;
        // The size shrinks in proportion to the overflow, minus 0.05 pt: at 10 pt with 660 px
        // needed and 600 px shown, it becomes 10 × 600 / 660 − 0.05 ≈ 9.04 pt. With 750 px needed
        // it would be 7.95, so it is held at 8, and the next pass stops there.
        size = std::max(full * 0.8, size * viewport()->width() / need - 0.05);
    }
    // Row height follows the final font, as in setupTable.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
}

// ---- Race results -----------------------------------------------------------------------------

RaceResultsWidget::RaceResultsWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    const ResultsPage page = MakeResultsPage(this, layout);
    title = page.title;
    track = page.right;
    intro = page.intro;
    table = page.table;
    fastest = new QLabel(this);
    layout->addWidget(fastest);
    // The caption "OK" is replaced by the view's okCaption in render.
    ok = MainButton("OK", this);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // The shell acts on OK first, and only then is the owner told that the screen changed.
    connect(ok, &QPushButton::clicked, this, [this] {
        shell_.ok();
        notifyChanged();
    });
}

void RaceResultsWidget::render() {
    // Every render reads a fresh view from the model, so each label shows the model's current
    // state.
    const RaceResultsView v = shell_.model<RaceResultsScreen>(ScreenId::RaceResults).view();
    title->setText(q(v.title));
    track->setText(q(v.track));
    intro->setText(q(v.intro).trimmed());
    table->fill(v.positions, v.lines);
    // Over a finished race the gap column is headed by the reason title; otherwise it goes back to
    // the normal gap caption.
    table->setGapCaption(v.reasonTitleVisible ? v.reasonTitle : ResultsColumnCaption(ResultsColumn::Gap));
    fastest->setVisible(v.fastestLapVisible);
    // The fastest lap text is set even while the label is hidden.
    fastest->setText(q(v.fastestLapCaption + " " + v.fastestLapDriver + " " + v.fastestLapTime));
    ok->setText(q(v.okCaption));
}

// ---- Press conference -------------------------------------------------------------------------

PressWidget::PressWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 8);
    auto* title = boldLabel(this, 1.3);
    title->setText(QTr("Lehdistötilaisuus"));
    layout->addWidget(title);
    intro = new QLabel(this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    // The three answer labels sit in order under the intro; the stretch after them pushes the
    // sign-off and OK to the bottom.
    for (auto& a : answers) {
        a = new QLabel(this);
        a->setWordWrap(true);
        a->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        layout->addWidget(a);
    }
    layout->addStretch();
    signOff = new QLabel(this);
    signOff->setWordWrap(true);
    layout->addWidget(signOff);
    ok = MainButton("OK", this);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, [this] {
        shell_.ok();
        notifyChanged();
    });
}

void PressWidget::render() {
    const PressConferenceView v = shell_.model<PressConferenceScreen>(ScreenId::PressConference).view();
    intro->setText(q(v.intro).trimmed());
    for (int k = 0; k < 3; ++k) {
        const QString speaker = q(v.speakers[k]);
        // With a speaker, the label gets <b> markup, and both speaker and answer are HTML-escaped
        // so their own characters show as written. With no speaker, the answer goes in unescaped.
        answers[k]->setText(speaker.isEmpty() ? q(v.answers[k])
                                              : "<b>" + speaker.toHtmlEscaped() + ":</b> " +
                                                    q(v.answers[k]).toHtmlEscaped());
    }
    // simplified folds line breaks and runs of spaces into single spaces.
    QString sign = q(v.signOff).simplified();
    signOff->setText(sign);
    ok->setText(q(v.okCaption));
}

// ---- Commentary -------------------------------------------------------------------------------

CommentaryWidget::CommentaryWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    auto* title = boldLabel(this, 1.3);
    title->setText(QTr("Kisaselostus"));
    layout->addWidget(title);
    // The commentary is read-only and scrolls inside the box, which takes the spare height.
    text = new QPlainTextEdit(this);
    text->setReadOnly(true);
    layout->addWidget(text, 1);
    ok = MainButton("OK", this);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, [this] {
        shell_.ok();
        notifyChanged();
    });
}

void CommentaryWidget::render() {
    const CommentaryView v = shell_.model<CommentaryScreen>(ScreenId::Commentary).view();
    QString all;
    // Each line ends with a newline; trimmed drops the last one and any blank edges, so no lines
    // give an empty box.
    for (const auto& line : v.lines) all += q(line) + "\n";
    text->setPlainText(all.trimmed());
    ok->setText(q(v.okCaption));
}

// ---- Test week --------------------------------------------------------------------------------

TestWeekWidget::TestWeekWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    const ResultsPage page = MakeResultsPage(this, layout);
    title = page.title;
    player = page.right;
    intro = page.intro;
    table = page.table;
    auto* buttons = new QHBoxLayout;
    run = new QPushButton(this);
    tune = new QPushButton(this);
    // end is the main button, so Return ends the test week; its caption comes from render.
    end = MainButton("", this);
    buttons->addWidget(run);
    buttons->addWidget(tune);
    buttons->addStretch();
    buttons->addWidget(end);
    layout->addLayout(buttons);
    // More laps keep the same screen, so only this widget is drawn again and the owner is not told
    // of a change.
    connect(run, &QPushButton::clicked, this, [this] {
        shell_.model<TestWeekScreen>(ScreenId::TestWeek).runMore();
        render();
    });
    // Tuning may move to another screen, so the result of tune goes to shell_.follow before the
    // owner is told.
    connect(tune, &QPushButton::clicked, this, [this] {
        shell_.follow(shell_.model<TestWeekScreen>(ScreenId::TestWeek).tune());
        notifyChanged();
    });
    connect(end, &QPushButton::clicked, this, [this] {
        shell_.ok();
        notifyChanged();
    });
}

void TestWeekWidget::render() {
    const TestWeekView v = shell_.model<TestWeekScreen>(ScreenId::TestWeek).view();
    title->setText(q(v.title));
    player->setText(q(v.playerName));
    player->setVisible(v.playerNameVisible);
    intro->setText(q(v.intro).trimmed());
    table->fill(v.positions, v.lines);
    end->setText(q(v.endCaption));
    run->setText(q(v.runCaption));
    tune->setText(q(v.tuneCaption));
}

// ---- Tuning -----------------------------------------------------------------------------------

TuningWidget::TuningWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    // The view is read once here for texts and ranges that this screen never changes: title,
    // explanation, scale ends, slider and bar ranges, limits and button captions. render only
    // updates each part's caption, value and number.
    const TuningView v = shell_.model<TuningScreen>(ScreenId::Tuning).view();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 8);
    auto* title = boldLabel(this, 1.3);
    title->setText(q(v.title));
    layout->addWidget(title);
    auto* explanation = new QLabel(q(v.explanation), this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    // Each part's caption on its own line above its slider: the captions are whole sentences
    // and would squeeze the sliders (or be cut) beside them.
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    // Both scale labels share cell (0,0), one aligned left and one right, so they mark the two
    // ends of the sliders below.
    grid->addWidget(new QLabel(q(v.scaleLeft), this), 0, 0, Qt::AlignLeft);
    grid->addWidget(new QLabel(q(v.scaleRight), this), 0, 0, Qt::AlignRight);
    // Each part takes three grid rows: caption at 1+3i across both columns, slider and number at
    // 2+3i, bar at 3+3i. For example, part 1 uses rows 4, 5 and 6.
    for (int i = 0; i < 4; ++i) {
        captions[i] = new QLabel(this);
        captions[i]->setWordWrap(true);
        sliders[i] = new QSlider(Qt::Horizontal, this);
        sliders[i]->setRange(v.sliderMin, v.sliderMax);
        sliders[i]->setSingleStep(v.smallStep);
        sliders[i]->setPageStep(v.largeStep);
        bars[i] = new QProgressBar(this);
        bars[i]->setRange(v.barMin, v.barMax);
        bars[i]->setTextVisible(false);
        bars[i]->setMaximumHeight(8);
        numbers[i] = new QLabel(this);
        // The number column is always wide enough for "120 %", so changing numbers do not move the
        // sliders.
        numbers[i]->setMinimumWidth(fontMetrics().horizontalAdvance("120 %"));
        numbers[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(captions[i], 1 + 3 * i, 0, 1, 2);
        grid->addWidget(sliders[i], 2 + 3 * i, 0);
        grid->addWidget(numbers[i], 2 + 3 * i, 1);
        grid->addWidget(bars[i], 3 + 3 * i, 0);
        if (i < 3) grid->setRowMinimumHeight(3 + 3 * i, 14); // room between the parts
        // render's setValue emits valueChanged; the rendering_ guard keeps that from being sent
        // back to the model as a move and starting another render.
        connect(sliders[i], &QSlider::valueChanged, this, [this, i](int value) {
            if (rendering_) return;
            shell_.model<TuningScreen>(ScreenId::Tuning).moveSlider(i, value);
            render();
        });
    }
    layout->addLayout(grid);
    auto* limits = new QLabel(q(v.limits), this);
    limits->setWordWrap(true);
    layout->addWidget(limits);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    reset = new QPushButton(q(v.resetCaption), this);
    back = new QPushButton(q(v.backCaption), this);
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(back);
    layout->addLayout(buttons);
    // Reset keeps the same screen, so only this widget is drawn again.
    connect(reset, &QPushButton::clicked, this, [this] {
        shell_.model<TuningScreen>(ScreenId::Tuning).resetAll();
        render();
    });
    makeBack(back);
}

void TuningWidget::render() {
    // rendering_ stays true while sliders are set, which mutes their valueChanged handlers.
    rendering_ = true;
    const TuningView v = shell_.model<TuningScreen>(ScreenId::Tuning).view();
    for (int i = 0; i < 4; ++i) {
        captions[i]->setText(q(v.parts[i].caption));
        sliders[i]->setValue(v.parts[i].value);
        bars[i]->setValue(v.parts[i].value);
        numbers[i]->setText(q(v.parts[i].number));
    }
    rendering_ = false;
}

// ---- Accounts ---------------------------------------------------------------------------------

AccountsWidget::AccountsWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    title = boldLabel(this, 1.3);
    header = boldLabel(this, 1.0);
    layout->addWidget(title);
    layout->addWidget(header);
    table = new QTableWidget(this);
    // There are five columns: caption, euros, "€", millions, "M€"; the units are cells of their
    // own so the amounts line up on their digits.
    setupTable(table, {"", "€", "", "M€", ""});
    NameColumns(table, {QTr("Erä"), QTr("Euroa"), QTr("Yksikkö"), QTr("Miljoonaa euroa"), QTr("Yksikkö")});
    table->setAccessibleName(QTr("Tilit"));
    // The header row is hidden, so NameColumns' names are what a screen reader gets for the
    // columns.
    table->horizontalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column fits its text except the caption column, which takes the spare width.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(table, 1);
    total = boldLabel(this, 1.05);
    total->setAlignment(Qt::AlignRight);
    layout->addWidget(total);
    ok = MainButton("OK", this);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, [this] {
        shell_.ok();
        notifyChanged();
    });
}

void AccountsWidget::render() {
    const AccountsView v = shell_.model<AccountsScreen>(ScreenId::Accounts).view();
    title->setText(q(v.title));
    header->setText(q(v.header));
    // An empty header hides its label instead of leaving a blank line.
    header->setVisible(!v.header.empty());
    table->setRowCount(static_cast<int>(v.lines.size()));
    for (int r = 0; r < static_cast<int>(v.lines.size()); ++r) {
        const AccountsLine& l = v.lines[r];
        table->setItem(r, 0, cell(l.caption));
        table->setItem(r, 1, cell(l.euros, Qt::AlignRight | Qt::AlignVCenter));
        table->setItem(r, 2, cell("€"));
        table->setItem(r, 3, cell(l.millions, Qt::AlignRight | Qt::AlignVCenter));
        table->setItem(r, 4, cell("M€"));
    }
    // Three spaces separate the caption, the euro amount and the million amount, each amount
    // followed by its unit.
    total->setText(q(v.totalCaption + "   " + v.totalEuros + " " + v.totalEuroUnit + "   " + v.totalMillions +
                     " " + v.totalMillionUnit));
    ok->setText(q(v.okCaption));
}

// ---- Pool coupon ------------------------------------------------------------------------------

PoolCouponWidget::PoolCouponWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    // The number of coupon rows is fixed here from this first view; render reads v.rows[j] for
    // each of these rows, so every later view must have at least as many rows.
    const PoolCouponView v = shell_.model<PoolCouponScreen>(ScreenId::PoolCoupon).view();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    auto* left = new QVBoxLayout;
    // The coupon gets three parts of the width, the right-hand column two.
    layout->addLayout(left, 3);
    auto* title = boldLabel(this, 1.3);
    title->setText(QTr("Formulavakio"));
    left->addWidget(title);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    // Grid row 0 holds the mark headings over columns 1 to 3, so coupon row j sits on grid row
    // j+1.
    grid->addWidget(new QLabel("1", this), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel("X", this), 0, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel("2", this), 0, 3, Qt::AlignCenter);
    for (int j = 0; j < static_cast<int>(v.rows.size()); ++j) {
        Row row;
        row.left = new QLabel(this);
        row.right = new QLabel(this);
        // A group per row makes the three marks exclusive within that row only.
        auto* group = new QButtonGroup(this);
        grid->addWidget(row.left, j + 1, 0);
        for (int m = 0; m < 3; ++m) {
            row.marks[m] = new QRadioButton(this);
            group->addButton(row.marks[m]);
            grid->addWidget(row.marks[m], j + 1, m + 1, Qt::AlignCenter);
            // toggled also fires for the button being unchecked; only the newly checked one
            // reports. Row and mark go to the model 1-based: the X of the second row gives
            // selectMark(2, BetMark(2)).
            connect(row.marks[m], &QRadioButton::toggled, this, [this, j, m](bool on) {
                if (on && !rendering_)
                    shell_.model<PoolCouponScreen>(ScreenId::PoolCoupon)
                        .selectMark(j + 1, static_cast<BetMark>(m + 1));
            });
        }
        grid->addWidget(row.right, j + 1, 4);
        // The Row stored in the vector holds the same widget pointers, which render uses later.
        rows.push_back(row);
    }
    left->addLayout(grid);
    left->addStretch();
    auto* notice = new QLabel(q(v.notice), this);
    left->addWidget(notice);

    auto* right = new QVBoxLayout;
    layout->addLayout(right, 2);
    // The group box frames the tipster's title and tip together.
    auto* tipFrame = new QGroupBox(this);
    auto* tl = new QVBoxLayout(tipFrame);
    tipTitle = boldLabel(tipFrame, 1.0);
    tip = new QLabel(tipFrame);
    tip->setWordWrap(true);
    tl->addWidget(tipTitle);
    tl->addWidget(tip);
    right->addWidget(tipFrame);
    money = new QLabel(this);
    money->setWordWrap(true);
    right->addWidget(money);
    auto* stakeRow = new QHBoxLayout;
    stakeRow->addWidget(new QLabel(q(v.stakeCaption), this));
    stake = new QLineEdit(this);
    stakeRow->addWidget(stake);
    stakeRow->addWidget(new QLabel(q(v.stakeUnit), this));
    right->addLayout(stakeRow);
    standing = new QCheckBox(q(v.standingCaption), this);
    right->addWidget(standing);
    placed = new QLabel(this);
    placed->setWordWrap(true);
    right->addWidget(placed);
    right->addStretch();
    bet = new QPushButton(q(v.betCaption), this);
    help = new QPushButton(q(v.helpCaption), this);
    back = new QPushButton(q(v.backCaption), this);
    right->addWidget(bet);
    right->addWidget(help);
    right->addWidget(back);
    // textEdited fires only for the player's typing, not for render's setText, so each keystroke
    // passes the raw text to the model and render's echo does not come back.
    connect(stake, &QLineEdit::textEdited, this, [this](const QString& t) {
        shell_.model<PoolCouponScreen>(ScreenId::PoolCoupon).setStakeText(t.toStdString());
    });
    // render's setChecked emits toggled; the guard keeps that from being sent to the model.
    connect(standing, &QCheckBox::toggled, this, [this](bool on) {
        if (!rendering_) shell_.model<PoolCouponScreen>(ScreenId::PoolCoupon).setStanding(on);
    });
    connect(bet, &QPushButton::clicked, this, [this] {
        // The coupon stays open, showing what was placed.
        shell_.follow(shell_.model<PoolCouponScreen>(ScreenId::PoolCoupon).bet());
        notifyChanged();
    });
    // Help neither renders this widget again nor tells the owner of a change.
    connect(help, &QPushButton::clicked, this,
            [this] { shell_.model<PoolCouponScreen>(ScreenId::PoolCoupon).help(); });
    makeBack(back);
}

void PoolCouponWidget::render() {
    // rendering_ mutes the radio, checkbox and slider-style handlers while widgets are set from
    // the view.
    rendering_ = true;
    const PoolCouponView v = shell_.model<PoolCouponScreen>(ScreenId::PoolCoupon).view();
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const PoolCouponRow& r = v.rows[j];
        Row& row = rows[j];
        row.left->setText(q(r.left));
        row.right->setText(q(r.right));
        row.left->setVisible(r.visible);
        row.right->setVisible(r.visible);
        const char* markNames[] = {"1", "X", "2"};
        for (int m = 0; m < 3; ++m) {
            // The marks have no text of their own: the pair and the mark are their name.
            row.marks[m]->setAccessibleName(q(r.left + " – " + r.right + ": ") + markNames[m]);
            row.marks[m]->setVisible(r.visible);
            // An exclusive group refuses to uncheck its checked button. Turning exclusivity off
            // for the set lets a row show no mark at all, for example when r.selected matches none
            // of 1 to 3.
            row.marks[m]->group()->setExclusive(false);
            row.marks[m]->setChecked(static_cast<int>(r.selected) == m + 1);
            row.marks[m]->group()->setExclusive(true);
        }
    }
    tipTitle->setText(q(v.tipsterTitle));
    tip->setText(q(v.tip));
    money->setText(q(v.money));
    placed->setText(q(v.placed));
    placed->setVisible(!v.placed.empty());
    // The stake text is replaced only when it differs, since setText would move the cursor to the
    // end while the player types.
    if (stake->text().toStdString() != v.stakeText) stake->setText(q(v.stakeText));
    standing->setChecked(v.standing);
    rendering_ = false;
}

// ---- Pool results -----------------------------------------------------------------------------

PoolResultsWidget::PoolResultsWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    // The headings and title come from the view once, at construction.
    const PoolResultsView v = shell_.model<PoolResultsScreen>(ScreenId::PoolResults).view();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    auto* title = boldLabel(this, 1.1);
    title->setText(q(v.title));
    title->setWordWrap(true);
    layout->addWidget(title);
    table = new QTableWidget(this);
    setupTable(table, {q(v.bettorHead), q(v.couponHead), q(v.stakeHead), q(v.hitsHead), q(v.winningsHead)});
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    // The table is named for screen readers after the title.
    table->setAccessibleName(title->text());
    layout->addWidget(table, 1);
    correct = boldLabel(this, 1.0);
    layout->addWidget(correct);
    ok = MainButton("OK", this);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, [this] {
        shell_.ok();
        notifyChanged();
    });
}

void PoolResultsWidget::render() {
    const PoolResultsView v = shell_.model<PoolResultsScreen>(ScreenId::PoolResults).view();
    int shown = 0;
    // Hidden rows are counted out first, so the table has exactly as many rows as visible entries.
    for (const auto& r : v.rows) shown += r.visible;
    table->setRowCount(shown);
    int row = 0;
    for (const auto& r : v.rows) {
        // Visible rows are packed together: with visibility true, false, true, the third entry
        // lands on table row 1.
        if (!r.visible) continue;
        table->setItem(row, 0, cell(r.bettor));
        table->setItem(row, 1, cell(r.coupon));
        // Stake and winnings each carry the row's unit after the number.
        table->setItem(row, 2, cell(r.stake + " " + r.unit, Qt::AlignRight | Qt::AlignVCenter));
        table->setItem(row, 3, cell(r.hits, Qt::AlignRight | Qt::AlignVCenter));
        table->setItem(row, 4, cell(r.winnings + " " + r.unit, Qt::AlignRight | Qt::AlignVCenter));
        ++row;
    }
    correct->setText(q(v.correctCaption + " " + v.correctRow));
    ok->setText(q(v.okCaption));
}

} // namespace vp::ui
