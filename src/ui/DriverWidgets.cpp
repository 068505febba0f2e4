// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DriverWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/CutText.h"
#include "ui/QtDialogs.h"

namespace vp::ui {

namespace {

// A heading label: bold, at 1.3 times the widget's font size.
QLabel* titleLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    l->setFont(f);
    return l;
}

// Scales a widget's font by `scale`, 0.9 unless told otherwise; used for secondary texts and the
// market table.
void smaller(QWidget* w, double scale = 0.9) {
    QFont f = w->font();
    f.setPointSizeF(f.pointSizeF() * scale);
    w->setFont(f);
}

QPushButton* smallButton(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    // The step buttons are held to 34 pixels, so the four of them fit beside the offer.
    b->setFixedWidth(34);
    return b;
}

// The order matches the step buttons: button i sends `Steps[i]`, so index 0 is `DownOne` and index
// 3 is `UpOne`, as in `stepCaptions` and `stepEnabled`.
const BidStep Steps[] = {BidStep::DownOne, BidStep::DownTenth, BidStep::UpTenth, BidStep::UpOne};

// A table cell that sorts by number when it holds one.
class SortCell : public QTableWidgetItem {
  public:
    SortCell(const QString& text, double key, bool numeric)
        : QTableWidgetItem(text), key_(key), numeric_(numeric) {}
    // Two cells compare by number only when both are `SortCell`s marked numeric; anything else
    // falls back to text order. As text "10" sorts before "9"; by key, 9 sorts before 10.
    bool operator<(const QTableWidgetItem& other) const override {
        const auto* o = dynamic_cast<const SortCell*>(&other);
        if (numeric_ && o && o->numeric_) return key_ < o->key_;
        return QTableWidgetItem::operator<(other);
    }

  private:
    double key_;
    bool numeric_;
};

double Decimal(const std::string& text) {
    std::string s = text;
    for (char& c : s)
        if (c == ',') c = '.';
    return QString::fromStdString(s).toDouble();
}

} // namespace

// ---- Driver line-up ----------------------------------------------------------------------------

DriverLineupScreen& DriverLineupWidget::model() {
    return shell_.model<DriverLineupScreen>(ScreenId::Drivers);
}

DriverLineupWidget::DriverLineupWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    const DriverLineupView v = model().view();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 4, 8, 6);
    root->setSpacing(3);
    root->addWidget(titleLabel(q(v.title), this));

    auto* seats = new QGridLayout;
    seats->setSpacing(4);
    // The four seats fill a 2×2 grid, row k/2 and column k%2: seat 0 at (0,0), 1 at (0,1), 2 at
    // (1,0), 3 at (1,1).
    for (int k = 0; k < 4; ++k) {
        seatFrames[k] = new QGroupBox(q(v.seatCaptions[k]), this);
        auto* l = new QVBoxLayout(seatFrames[k]);
        l->setContentsMargins(6, 2, 6, 2);
        seatTexts[k] = new QLabel(seatFrames[k]);
        smaller(seatTexts[k]);
        // Room for five lines of the smaller font, so a seat frame keeps its height whatever its
        // text.
        seatTexts[k]->setMinimumHeight(seatTexts[k]->fontMetrics().lineSpacing() * 5);
        seatTexts[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->addWidget(seatTexts[k]);
        seats->addWidget(seatFrames[k], k / 2, k % 2);
    }
    root->addLayout(seats);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* active = new QGroupBox(q(v.activeFrame), this);
    auto* al = new QGridLayout(active);
    al->setContentsMargins(6, 2, 6, 2);
    seat = new QSlider(Qt::Horizontal, active);
    // The seat slider counts 1–4, while `seatFrames` and `seatTexts` are indexed 0–3.
    seat->setRange(1, 4);
    seat->setPageStep(1);
    seat->setTickPosition(QSlider::TicksBelow);
    seatCaption = new QLabel(active);
    hire = new QPushButton(q(v.hireCaption), active);
    fire = new QPushButton(q(v.fireCaption), active);
    al->addWidget(seat, 0, 0, 1, 2);
    al->addWidget(seatCaption, 1, 0, 1, 2);
    al->addWidget(hire, 2, 0);
    al->addWidget(fire, 2, 1);
    left->addWidget(active);
    auto* move = new QGroupBox(q(v.moveFrame), this);
    auto* ml = new QHBoxLayout(move);
    ml->setContentsMargins(6, 2, 6, 2);
    moveLeft = new QPushButton(q(v.moveLeft), move);
    moveRight = new QPushButton(q(v.moveRight), move);
    ml->addWidget(moveLeft);
    ml->addWidget(moveRight);
    left->addWidget(move);
    middle->addLayout(left, 1);

    renewal = new QGroupBox(q(v.renewalFrame), this);
    auto* rl = new QVBoxLayout(renewal);
    rl->setContentsMargins(6, 2, 6, 2);
    rl->setSpacing(2);
    auto* bidRow = new QHBoxLayout;
    bidRow->addWidget(new QLabel(q(v.offerCaption), renewal));
    bid = new QLabel(renewal);
    bidRow->addWidget(bid);
    bidRow->addStretch();
    for (int i = 0; i < 4; ++i) {
        steps[i] = smallButton(q(v.stepCaptions[i]), renewal);
        bidRow->addWidget(steps[i]);
    }
    rl->addLayout(bidRow);
    auto* yearsRow = new QHBoxLayout;
    yearsRow->addWidget(new QLabel(q(v.lengthCaption), renewal));
    years = new QSlider(Qt::Horizontal, renewal);
    // A renewal runs 1–3 years; the market's slider below allows 1–5.
    years->setRange(1, 3);
    years->setPageStep(1);
    yearsRow->addWidget(years);
    yearsValue = new QLabel(renewal);
    yearsRow->addWidget(yearsValue);
    yearsRow->addWidget(new QLabel(q(v.lengthUnit), renewal));
    rl->addLayout(yearsRow);
    talk = new QLabel(renewal);
    talk->setWordWrap(true);
    smaller(talk);
    // Three lines of the smaller font are kept for the negotiation talk, so the frame does not
    // jump as replies change length.
    talk->setMinimumHeight(talk->fontMetrics().lineSpacing() * 3);
    talk->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rl->addWidget(talk, 1);
    auto* talkButtons = new QHBoxLayout;
    negotiate = new QPushButton(q(v.negotiateCaption), renewal);
    sign = new QPushButton(q(v.signCaption), renewal);
    talkButtons->addWidget(negotiate);
    talkButtons->addWidget(sign);
    rl->addLayout(talkButtons);
    // `render()` hides the renewal frame when the view says so. Keeping its size while hidden
    // leaves the left column at half the width instead of taking the whole row.
    QSizePolicy keep = renewal->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    renewal->setSizePolicy(keep);
    middle->addWidget(renewal, 1);
    root->addLayout(middle);

    autoTest = new QCheckBox(q(v.autoTestCaption), this);
    root->addWidget(autoTest);
    auto* note = new QLabel(q(v.note), this);
    note->setWordWrap(true);
    smaller(note, 0.85);
    root->addWidget(note);
    auto* bottom = new QHBoxLayout;
    help = new QPushButton(q(v.helpCaption), this);
    help->setFixedWidth(34);
    back = new QPushButton(q(v.backCaption), this);
    // Between the buttons, what the renewal in talks does to the budget.
    outlook = new OutlookLabel(this);
    bottom->addWidget(help);
    bottom->addWidget(outlook, 1);
    bottom->addWidget(back);
    root->addLayout(bottom);

    // Every control runs its model call inside `act()`. Only hire hands its result to
    // `shell_.follow`; the others act on the model alone.
    connect(seat, &QSlider::valueChanged, this, [this](int k) { act([&] { model().selectSeat(k); }); });
    connect(hire, &QPushButton::clicked, this, [this] { act([&] { shell_.follow(model().hire()); }); });
    connect(fire, &QPushButton::clicked, this, [this] { act([&] { model().fire(); }); });
    connect(moveLeft, &QPushButton::clicked, this, [this] { act([&] { model().moveLeft(); }); });
    connect(moveRight, &QPushButton::clicked, this, [this] { act([&] { model().moveRight(); }); });
    for (int i = 0; i < 4; ++i)
        connect(steps[i], &QPushButton::clicked, this, [this, i] { act([&] { model().step(Steps[i]); }); });
    connect(years, &QSlider::valueChanged, this, [this](int y) { act([&] { model().setYears(y); }); });
    connect(negotiate, &QPushButton::clicked, this, [this] { act([&] { model().negotiate(); }); });
    connect(sign, &QPushButton::clicked, this, [this] { act([&] { model().sign(); }); });
    connect(autoTest, &QCheckBox::toggled, this,
            [this](bool on) { act([&] { model().setAutoTestDrivers(on); }); });
    connect(help, &QPushButton::clicked, this, [this] { act([&] { model().help(); }); });
    makeBack(back);
}

// The view is taken anew and every control refilled from it. `rendering_` is set for the whole
// fill, because `setValue` and `setChecked` emit the same signals a player's input does.
void DriverLineupWidget::render() {
    rendering_ = true;
    const DriverLineupView v = model().view();
    for (int k = 0; k < 4; ++k) seatTexts[k]->setText(q(v.seatTexts[k]));
    seat->setValue(v.seat);
    seatCaption->setText(q(v.seatCaption));
    hire->setEnabled(v.hireEnabled);
    fire->setEnabled(v.fireEnabled);
    // Hiding keeps the frame's space, as set in the constructor.
    renewal->setVisible(v.renewalVisible);
    bid->setText(q(v.bid));
    for (int i = 0; i < 4; ++i) steps[i]->setEnabled(v.stepEnabled[i]);
    years->setValue(v.years);
    years->setEnabled(v.yearsEnabled);
    // The number beside the slider is the view's figure, not read back from the slider.
    yearsValue->setText(QString::number(v.years));
    negotiate->setEnabled(v.negotiateEnabled);
    sign->setEnabled(v.signEnabled);
    talk->setText(q(v.text));
    autoTest->setChecked(v.autoTest);
    outlook->setOutlook(v.outlook);
    rendering_ = false;
}

// ---- Driver market -----------------------------------------------------------------------------

DriverMarketScreen& DriverMarketWidget::model() {
    return shell_.model<DriverMarketScreen>(ScreenId::DriverMarket);
}

DriverMarketWidget::DriverMarketWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    const DriverMarketView v = model().view();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 4, 8, 6);
    root->setSpacing(3);
    auto* frame = new QGroupBox(q(v.frameCaption), this);
    auto* fl = new QVBoxLayout(frame);
    fl->setContentsMargins(6, 2, 6, 4);
    fl->setSpacing(3);
    table = new QTableWidget(frame);
    QStringList headers;
    for (const auto& c : v.columns) headers << q(c);
    table->setColumnCount(headers.size());
    table->setHorizontalHeaderLabels(headers);
    table->setToolTip(q(v.header));
    table->verticalHeader()->hide();
    // Rows are held to the font's height plus 2 pixels, so more drivers fit without scrolling.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 2);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);
    table->setSortingEnabled(true);
    smaller(table, 0.85);
    // Fixed widths, set when the list is drawn, so that all fourteen columns are read without
    // scrolling sideways and none moves when the market changes.
    QHeaderView* head = table->horizontalHeader();
    // The header takes the table's reduced font, so headings are measured and drawn in the same
    // size as the cells.
    head->setFont(table->font());
    // A small section minimum lets columns of one or two digits be narrower than the style's
    // default minimum.
    head->setMinimumSectionSize(8);
    head->setSectionResizeMode(QHeaderView::Fixed);
    head->setSectionResizeMode(0, QHeaderView::Stretch); // the name takes what is left over
    head->setStretchLastSection(false);
    // The scroll bar appears only if the fixed widths still exceed the frame.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    fl->addWidget(table, 1);

    auto* legends = new QHBoxLayout;
    legends->setSpacing(6);
    legendLeft = new QLabel(frame);
    legendRight = new QLabel(frame);
    for (QLabel* l : {legendLeft, legendRight}) {
        smaller(l, 0.8);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Only the right legend wraps, and it takes the stretch; the left one keeps its lines as they
    // are.
    legendRight->setWordWrap(true);
    legends->addWidget(legendLeft);
    legends->addWidget(legendRight, 1);

    auto* talkBox = new QVBoxLayout;
    talkBox->setSpacing(2);
    auto* bidRow = new QHBoxLayout;
    bidRow->addWidget(new QLabel(q(v.bidCaption), frame));
    bid = new QLabel(frame);
    bidRow->addWidget(bid);
    bidRow->addWidget(new QLabel(q(v.bidUnit), frame));
    bidRow->addStretch();
    talkBox->addLayout(bidRow);
    auto* stepRow = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        steps[i] = smallButton(q(v.stepCaptions[i]), frame);
        stepRow->addWidget(steps[i]);
    }
    stepRow->addStretch();
    talkBox->addLayout(stepRow);
    auto* yearsRow = new QHBoxLayout;
    yearsRow->addWidget(new QLabel(q(v.lengthCaption), frame));
    years = new QSlider(Qt::Horizontal, frame);
    years->setRange(1, 5);
    years->setPageStep(1);
    years->setTickPosition(QSlider::TicksBelow);
    yearsRow->addWidget(years, 1);
    yearsValue = new QLabel(frame);
    yearsRow->addWidget(yearsValue);
    yearsRow->addWidget(new QLabel(q(v.lengthUnit), frame));
    talkBox->addLayout(yearsRow);
    talk = new QLabel(frame);
    talk->setWordWrap(true);
    smaller(talk);
    talk->setMinimumHeight(talk->fontMetrics().lineSpacing() * 3);
    talk->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    talkBox->addWidget(talk);
    auto* buttons = new QHBoxLayout;
    negotiate = new QPushButton(q(v.negotiateCaption), frame);
    hire = new QPushButton(q(v.hireCaption), frame);
    help = new QPushButton(q(v.helpCaption), frame);
    help->setFixedWidth(34);
    buttons->addWidget(negotiate);
    buttons->addWidget(hire);
    buttons->addStretch();
    buttons->addWidget(help);
    talkBox->addLayout(buttons);

    auto* lower = new QHBoxLayout;
    // The lower part splits 5:6 between the legends and the talks.
    lower->addLayout(legends, 5);
    lower->addLayout(talkBox, 6);
    fl->addLayout(lower);
    root->addWidget(frame, 1);
    auto* bottom = new QHBoxLayout;
    back = new QPushButton(q(v.backCaption), this);
    // Beside the way back, what the deal in talks does to the budget.
    outlook = new OutlookLabel(this);
    bottom->addWidget(outlook, 1);
    bottom->addWidget(back);
    root->addLayout(bottom);

    // Row −1 comes when the current cell is cleared, as `render()` does, and is ignored. Any other
    // row is mapped through `lineOfRow`, because sorting moves rows away from their list lines.
    connect(table, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (row >= 0) act([&] { model().select(lineOfRow(row)); });
    });
    for (int i = 0; i < 4; ++i)
        connect(steps[i], &QPushButton::clicked, this, [this, i] { act([&] { model().step(Steps[i]); }); });
    connect(years, &QSlider::valueChanged, this, [this](int y) { act([&] { model().setYears(y); }); });
    connect(negotiate, &QPushButton::clicked, this, [this] { act([&] { model().negotiate(); }); });
    connect(hire, &QPushButton::clicked, this, [this] { act([&] { model().hire(); }); });
    connect(help, &QPushButton::clicked, this, [this] { act([&] { model().help(); }); });
    makeBack(back);
}

// Width is measured from the texts a column can hold, not from the rows alone, so column 1 fits
// every known country even before such a driver is listed.
void DriverMarketWidget::fitColumns() {
    // Each column as wide as the widest value it can hold: the countries of the world's drivers
    // and tracks, the figures as they stand, and its heading.
    const World& w = shell_.game().world();
    const QFontMetrics fm(table->font());
    // The cell margin is twice the focus-frame margin plus one per side; a margin of 1 gives 4
    // pixels.
    const int cellMargin =
        2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    QHeaderView* head = table->horizontalHeader();
    const int headMargin = 2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head);
    // The name (column 0) takes the room the others leave.
    for (int c = 1; c < table->columnCount(); ++c) {
        QStringList texts;
        if (c == 1) texts = KnownCountries(w);
        // A column of one-digit figures, such as wins 0–9, is still as wide as "88", so it does
        // not narrow when the market changes.
        if (c >= 2) texts << "88"; // two digits at least, so a column keeps its width
        for (int r = 0; r < table->rowCount(); ++r)
            if (const QTableWidgetItem* item = table->item(r, c)) texts << item->text();
        const QString heading =
            table->horizontalHeaderItem(c) ? table->horizontalHeaderItem(c)->text() : QString();
        // The wider of the cells and the heading wins. Cells of 20 px plus a margin of 4 give 24;
        // a heading of 30 px plus 8 gives 38; the section is set to 40.
        const int width = std::max(WidestText(fm, texts) + cellMargin,
                                   WidestText(head->fontMetrics(), {heading}) + headMargin);
        head->resizeSection(c, width + 2);
    }
}

// Column 0 holds, under `Qt::UserRole`, the row's index in the view's `rows`, set by `render()`. A
// row without an item gives −1.
int DriverMarketWidget::lineOfRow(int r) const {
    const QTableWidgetItem* item = table->item(r, 0);
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

void DriverMarketWidget::render() {
    rendering_ = true;
    const DriverMarketView v = model().view();
    // Filled unsorted, then sorted again by the player's chosen column.
    table->setSortingEnabled(false);
    table->clearContents();
    table->setRowCount(static_cast<int>(v.rows.size()));
    for (int r = 0; r < static_cast<int>(v.rows.size()); ++r) {
        const DriverMarketRow& row = v.rows[r];
        // The fourteen texts in column order. Column 0 is the name and column 1 the nationality;
        // from column 2 (age) on, every column is a figure.
        const std::array<std::string, 14> texts = {row.name,
                                                   row.nationality,
                                                   row.age,
                                                   row.asking,
                                                   std::to_string(row.skills[0]),
                                                   std::to_string(row.skills[1]),
                                                   std::to_string(row.skills[2]),
                                                   std::to_string(row.skills[3]),
                                                   std::to_string(row.skills[4]),
                                                   std::to_string(row.races),
                                                   row.points,
                                                   std::to_string(row.wins),
                                                   std::to_string(row.poles),
                                                   std::to_string(row.fastestLaps)};
        for (int c = 0; c < 14; ++c) {
            // Figure columns sort by their `Decimal` value and are right-aligned; the name and
            // nationality sort as text.
            const bool numeric = c >= 2;
            auto* item = new SortCell(q(texts[c]), numeric ? Decimal(texts[c]) : 0, numeric);
            if (numeric) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 0) item->setData(Qt::UserRole, r);
            table->setItem(r, c, item);
        }
    }
    // Turning sorting back on sorts the rows again by the column and order the player last chose.
    table->setSortingEnabled(true);
    // Widths are fitted only after filling, since they depend on the figures now in the cells.
    fitColumns();
    table->setEnabled(v.listEnabled);
    table->clearSelection();
    // Clearing the current item drops the previous row. The −1 it signals is ignored by the
    // handler above.
    table->setCurrentItem(nullptr);
    // Every row is scanned for the one holding the view's selected line. If none holds it, the
    // table is left with nothing selected.
    for (int r = 0; r < table->rowCount(); ++r) {
        if (lineOfRow(r) == v.selected) {
            table->selectRow(r);
            table->setCurrentCell(r, 0);
            table->scrollToItem(table->item(r, 0));
        }
    }
    legendLeft->setText(q(v.legendLeft));
    legendRight->setText(q(v.legendRight));
    bid->setText(q(v.bid));
    for (int i = 0; i < 4; ++i) steps[i]->setEnabled(v.stepEnabled[i]);
    years->setValue(v.years);
    years->setEnabled(v.yearsEnabled);
    // As in the line-up, the years figure comes from the view.
    yearsValue->setText(QString::number(v.years));
    negotiate->setEnabled(v.negotiateEnabled);
    hire->setEnabled(v.hireEnabled);
    talk->setText(q(v.text));
    outlook->setOutlook(v.outlook);
    rendering_ = false;
}

} // namespace vp::ui
