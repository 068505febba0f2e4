// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ContractWidgets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QRegularExpression>
#include <QShortcut>
#include <QVBoxLayout>
#include <utility>

#include "ui/QtDialogs.h"

namespace vp::ui {

namespace {

QLabel* wrapped(const std::string& text, QWidget* parent, double scale = 0.9) {
    auto* l = new QLabel(q(text), parent);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * scale);
    l->setFont(f);
    return l;
}

// A step button as narrow as its arrows allow, so that a caption, four steps and the bid fit
// across the narrow renewal frame.
QPushButton* smallButton(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    // The cap is the width of ">>" plus 8 px for the frame. All four step buttons get the same
    // cap, so they stay alike.
    b->setMaximumWidth(b->fontMetrics().horizontalAdvance(">>") + 8);
    return b;
}

// "<<" "<" bid ">" ">>" in a row after `caption`, then `unit`; each press calls step(s).
BidSteps makeSteps(QWidget* parent, QBoxLayout* into, const std::string& caption, const std::string& unit,
                   const std::function<void(BidStep)>& step) {
    BidSteps s;
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    if (!caption.empty()) row->addWidget(new QLabel(q(caption), parent));
    // Captions and steps pair up by index, and buttons[] keeps that order. render() then enables
    // or disables all four at once through BidSteps::setEnabled.
    const char* captions[] = {"<<", "<", ">", ">>"};
    const BidStep kinds[] = {BidStep::DownOne, BidStep::DownTenth, BidStep::UpTenth, BidStep::UpOne};
    for (int i = 0; i < 4; ++i) {
        s.buttons[i] = smallButton(captions[i], parent);
        // step is copied into each lambda, because the reference parameter dies when makeSteps
        // returns. Each lambda also keeps its own BidStep, so "<<" always sends DownOne and ">>"
        // always sends UpOne.
        QObject::connect(s.buttons[i], &QPushButton::clicked, parent, [step, k = kinds[i]] { step(k); });
    }
    s.bid = new QLabel(parent);
    // The label is wide enough for two digits, DecimalMark() and one more digit, plus 4 px. The
    // row therefore does not shift when a bid grows from one digit to two.
    s.bid->setMinimumWidth(
        s.bid->fontMetrics().horizontalAdvance(QString("88") + QChar(DecimalMark()) + "8") + 4);
    s.bid->setAlignment(Qt::AlignCenter);
    // In the layout the bid sits between the downward and the upward pair. buttons[] keeps BidStep
    // order, not layout order.
    row->addWidget(s.buttons[0]);
    row->addWidget(s.buttons[1]);
    row->addWidget(s.bid);
    row->addWidget(s.buttons[2]);
    row->addWidget(s.buttons[3]);
    // An empty unit, as the renewal rows pass, adds no label.
    if (!unit.empty()) row->addWidget(new QLabel(q(unit), parent));
    // The stretch packs the row to the left instead of spreading the buttons across the column.
    row->addStretch();
    into->addLayout(row);
    return s;
}

// A contract length slider after `caption`; in a narrow renewal frame (`ownRow`) the caption
// stands on its own line so that the slider keeps a width a mouse can hold.
LengthSlider makeLength(QWidget* parent, QBoxLayout* into, const std::string& caption, int max,
                        std::function<void(int)> moved, bool ownRow = false) {
    LengthSlider l;
    auto* row = new QHBoxLayout;
    // With ownRow the caption goes straight into the outer layout above the row, so only the
    // slider and its value share the row.
    if (ownRow)
        into->addWidget(new QLabel(q(caption), parent));
    else
        row->addWidget(new QLabel(q(caption), parent));
    l.slider = new QSlider(Qt::Horizontal, parent);
    // Lengths run from one year to the screen's maximum; the slider has no zero-length contract.
    l.slider->setRange(1, max);
    // With a page step of one, a click on the groove moves a single year, just as an arrow key
    // does.
    l.slider->setPageStep(1);
    l.slider->setTickPosition(QSlider::TicksBelow);
    // Between 60 and 90 px: wide enough to drag, and narrow enough to leave room for the value
    // label in a renewal frame.
    l.slider->setMinimumWidth(60);
    l.slider->setMaximumWidth(90);
    l.value = new QLabel(parent);
    row->addWidget(l.slider);
    row->addWidget(l.value);
    row->addStretch();
    into->addLayout(row);
    QObject::connect(l.slider, &QSlider::valueChanged, parent,
                     [moved = std::move(moved)](int v) { moved(v); });
    return l;
}

void showLength(LengthSlider& l, int years, bool enabled, const std::string& unit) {
    // setValue emits valueChanged only when the value differs. A render with unchanged years calls
    // no handler; a changed value reaches moved with the model's own number.
    l.slider->setValue(years);
    l.slider->setEnabled(enabled);
    // For example, 3 years with unit "v" shows "3 v". The label is rewritten on every render, even
    // while the slider is disabled.
    l.value->setText(QString::number(years) + " " + q(unit));
}

// The two columns of a contract screen: the market and the talks at the left, the current
// contract and its renewal at the right; under both, the whole width for what the deal on the
// table does to the budget. The columns share the width in fixed parts, whatever they hold, so
// that nothing moves when a contract is signed or a text grows.
struct Columns {
    // The left column's layout, which the caller fills. Its holder widget already sits in the
    // screen's row.
    QVBoxLayout* left;
    QVBoxLayout* right;
    // A full-width label under both columns.
    OutlookLabel* outlook;
};
Columns makeColumns(QWidget* screen) {
    // This outer layout becomes the screen's own layout: the row of columns stacked over the
    // outlook.
    auto* whole = new QVBoxLayout(screen);
    whole->setContentsMargins(8, 6, 8, 6);
    whole->setSpacing(2);
    auto* layout = new QHBoxLayout;
    auto column = [&](int share) {
        auto* holder = new QWidget(screen);
        // An Ignored horizontal policy makes the holder take whatever width its stretch factor
        // gives, regardless of what its contents ask for. A long text therefore cannot widen its
        // column.
        holder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto* l = new QVBoxLayout(holder);
        l->setContentsMargins(0, 0, 0, 0);
        // The stretch factors 4 and 3 split the row. Of about 700 px, less spacing, the left
        // column gets roughly 400 and the right one 300.
        layout->addWidget(holder, share);
        return l;
    };
    QVBoxLayout* left = column(4);
    QVBoxLayout* right = column(3);
    // Stretch 1 gives the columns all spare height, while the outlook keeps its fixed two lines at
    // the bottom.
    whole->addLayout(layout, 1);
    auto* outlook = new OutlookLabel(screen);
    whole->addWidget(outlook);
    return {left, right, outlook};
}

// The market list under `left`; a picked row goes to `pick`.
OfferTable* makeList(ScreenWidget* w, QBoxLayout* left, const std::string& header,
                     std::function<void(int)> pick) {
    auto* list = new OfferTable(header, w);
    // The table calls pick with a 1-based row, the same numbering a view's selected uses.
    list->picked = std::move(pick);
    list->setAccessibleName(QTr("Tarjoukset"));
    // Stretch 1 lets the list take the left column's spare height above the controls added after
    // it.
    left->addWidget(list, 1);
    return list;
}

// A framed answer of the other side with the button that signs it.
QLabel* makeResultFrame(QWidget* parent, QBoxLayout* into, const std::string& caption,
                        const std::string& signCaption, int minHeight, QPushButton*& sign) {
    auto* frame = new QGroupBox(q(caption), parent);
    auto* fl = new QVBoxLayout(frame);
    // Empty at first; render() writes the other side's answer into it.
    QLabel* text = wrapped("", frame);
    // The minimum height keeps the frame from collapsing while there is no answer, so the controls
    // below do not jump when one arrives.
    text->setMinimumHeight(minHeight);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // sign goes back to the caller through the reference parameter, so the member is set before
    // the caller wires its click.
    sign = new QPushButton(q(signCaption), frame);
    fl->addWidget(text, 1);
    // The text takes the frame's spare height; the button keeps its natural size at the right.
    fl->addWidget(sign, 0, Qt::AlignRight);
    into->addWidget(frame);
    return text;
}

// The current contract's frame: its details over the dismissal button.
void makeCurrentFrame(QWidget* parent, QBoxLayout* into, const std::string& caption, QLabel* details,
                      const std::string& dismissCaption, QPushButton*& dismiss) {
    auto* frame = new QGroupBox(q(caption), parent);
    auto* fl = new QVBoxLayout(frame);
    fl->setContentsMargins(6, 4, 6, 4);
    // The caller creates details with the screen as its parent. Reparenting it to the frame puts
    // the label inside the box that shows it.
    details->setParent(frame);
    fl->addWidget(details);
    dismiss = new QPushButton(q(dismissCaption), frame);
    fl->addWidget(dismiss);
    into->addWidget(frame);
}

// The renewal's last rows: negotiate, the answer, sign.
void makeRenewalTail(QGroupBox* renewal, QBoxLayout* into, const std::string& negotiateCaption,
                     const std::string& signCaption, QPushButton*& negotiate, QLabel*& text,
                     QPushButton*& sign) {
    // Called after the steps and the length rows, so a renewal reads top to bottom: terms,
    // negotiate, answer, sign.
    negotiate = new QPushButton(q(negotiateCaption), renewal);
    into->addWidget(negotiate);
    text = wrapped("", renewal);
    into->addWidget(text);
    sign = new QPushButton(q(signCaption), renewal);
    into->addWidget(sign, 0, Qt::AlignRight);
}

// "?" at the left, the way back at the right.
void makeHelpAndBack(QWidget* parent, QBoxLayout* into, const std::string& helpCaption,
                     const std::string& backCaption, QPushButton*& help, QPushButton*& back) {
    auto* bottom = new QHBoxLayout;
    help = new QPushButton(q(helpCaption), parent);
    // A 30 px cap keeps "?" narrow, and the stretch between the buttons pushes back to the far
    // right.
    help->setMaximumWidth(30);
    back = new QPushButton(q(backCaption), parent);
    bottom->addWidget(help);
    bottom->addStretch();
    bottom->addWidget(back);
    into->addLayout(bottom);
}

} // namespace

// ---- The deal's consequences ------------------------------------------------------------------

OutlookLabel::OutlookLabel(QWidget* parent) : QLabel(parent) {
    QFont f = font();
    // The font is 0.85 of the inherited size, smaller than the columns' texts.
    f.setPointSizeF(f.pointSizeF() * 0.85);
    setFont(f);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The budget and the later seasons, one line each.
    setFixedHeight(fontMetrics().lineSpacing() * 2 + 2);
}

void OutlookLabel::setOutlook(const DealOutlook& o) {
    // The budget line always shows. The later line, when there is one, takes the second of the two
    // fixed lines.
    QString text = q(o.budget);
    // An empty later leaves the second line blank, and the fixed height keeps its space.
    if (!o.later.empty()) text += "\n" + q(o.later);
    setText(text);
}

// ---- The market list ---------------------------------------------------------------------------

OfferTable::OfferTable(const std::string& header, QWidget* parent) : QTableWidget(parent) {
    // A little smaller than the screen's letters, so the longest name of the pools fits beside
    // the figures.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    setFont(small);
    // The fixed header names its columns with runs of blanks between them.
    QStringList columns = q(header).split(QRegularExpression("\\s{2,}"), Qt::SkipEmptyParts);
    // A heading of two words goes on two lines, so that a column of short figures leaves the
    // name its room (a row of abbreviations stays on one).
    for (QString& c : columns)
        if (c.count(' ') == 1) c[c.indexOf(' ')] = '\n';
    // The column count comes from the header alone. A header of "Nimi  Hinta  Max nopeus" splits
    // at the double blanks into three columns, and "Max nopeus" is shown as "Max" over "nopeus".
    setColumnCount(static_cast<int>(columns.size()));
    setHorizontalHeaderLabels(columns);
    verticalHeader()->hide();
    // Each row is as tall as the smaller font's height plus 2 px.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
    // The name takes what the figures leave over, so every column fits without scrolling.
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // This runs after the call for all sections, which would otherwise overwrite column 0's
    // Stretch with ResizeToContents.
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    horizontalHeader()->setStretchLastSection(false);
    // The stretching name column absorbs the width, so no horizontal scroll bar is kept.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setHighlightSections(false);
    // The table is read-only; a click selects one whole row.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(false);
    setAlternatingRowColors(true);
    // The signal also fires when the current cell moves within one row, and then calls picked with
    // the same row again.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        // filling_ silences the signals that fill() itself raises. row is -1 when the table loses
        // its current cell, and an unset picked does nothing.
        if (!filling_ && row >= 0 && picked) picked(row + 1);
    });
}

void OfferTable::fill(const std::vector<std::string>& rows, int selected, bool enabled) {
    // The flag stays raised for the whole refill, so rebuilding rows and restoring the selection
    // never reach picked as a player's choice.
    filling_ = true;
    // This grows or shrinks the table to the new list. Every cell below gets a new item.
    setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        // Empty parts are dropped, so two tabs in a row make no empty cell. Cells beyond the
        // header's columns are ignored, and missing ones stay blank.
        const QStringList cells = q(rows[r]).split('\t', Qt::SkipEmptyParts);
        for (int c = 0; c < columnCount(); ++c) {
            auto* item = new QTableWidgetItem(c < cells.size() ? cells[c].trimmed() : QString());
            // Column 0 holds the name; every other column holds figures and aligns right.
            if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(r, c, item);
        }
    }
    // selected is 1-based, like picked. A 0 or a number past the last row sets no current cell
    // here.
    if (selected >= 1 && selected <= static_cast<int>(rows.size())) setCurrentCell(selected - 1, 0);
    // A disabled list still shows its rows and selection, but the player cannot pick from it.
    setEnabled(enabled);
    filling_ = false;
}

// ---- Engines, tyres and oils ---------------------------------------------------------------------

SupplierScreen& SupplierWidget::model() const {
    // id_ selects which of the three supplier screens this widget shows.
    return shell_.model<SupplierScreen>(id_);
}

SupplierWidget::SupplierWidget(SupplierKind kind, Shell& shell, std::function<void()> changed,
                               QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent), id_(SupplierKinds(kind).screen) {
    // The view is read once here for captions and fixed texts. render() reads it again for
    // everything that changes.
    const SupplierView v = model().view();
    const auto [left, right, outlookLines] = makeColumns(this);
    outlook = outlookLines;
    left->addWidget(wrapped(v.intro, this, 0.85));
    // List, step and slider handlers pass their model call through act, with the lambda capturing
    // by reference. The picked row, the step or the years go straight to the model.
    list = makeList(this, left, v.listHeader, [this](int k) { act([&] { model().select(k); }); });
    steps =
        makeSteps(this, left, v.bidCaption, v.bidUnit, [this](BidStep s) { act([&] { model().step(s); }); });
    negotiate = new QPushButton(q(v.negotiateCaption), this);
    left->addWidget(negotiate);
    // A 48 px minimum keeps room for a few lines of the answer.
    result = makeResultFrame(this, left, v.resultFrame, v.signCaption, 48, sign);

    // The column keeps its width; a long line (a retiring designer's) wraps within it.
    details = wrapped("", this);
    makeCurrentFrame(this, right, v.currentFrame, details, v.dismissCaption, dismiss);
    right->addWidget(wrapped(v.changeNote, this, 0.85));

    // The renewal frame is always built. render() shows or hides it according to renewalVisible.
    renewal = new QGroupBox(q(v.renewalFrame), this);
    auto* nl = new QVBoxLayout(renewal);
    nl->setContentsMargins(6, 4, 6, 4);
    nl->setSpacing(2);
    // The renewal bid row gets no unit label.
    renewalSteps = makeSteps(renewal, nl, v.renewalBidCaption, "",
                             [this](BidStep s) { act([&] { model().renewalStep(s); }); });
    // ownRow puts the caption above the slider in the narrow frame. SupplierRenewalMaxYears caps
    // the renewal's length.
    length = makeLength(
        renewal, nl, v.lengthCaption, SupplierRenewalMaxYears,
        [this](int y) { act([&] { model().setRenewalYears(y); }); }, true);
    // The renewal reuses the negotiate and sign captions, but its buttons are separate and call
    // the renewal methods.
    makeRenewalTail(renewal, nl, v.negotiateCaption, v.signCaption, renewalNegotiate, renewalText,
                    renewalSign);
    right->addWidget(renewal);
    // The stretch pushes help and back to the bottom of the right column.
    right->addStretch();
    makeHelpAndBack(this, right, v.helpCaption, v.backCaption, help, back);

    // Buttons are wired through onClick, while the list, steps and slider go through act.
    onClick(negotiate, [this] { model().negotiate(); });
    onClick(sign, [this] { model().sign(); });
    onClick(dismiss, [this] { model().dismiss(); });
    onClick(renewalNegotiate, [this] { model().renewalNegotiate(); });
    onClick(renewalSign, [this] { model().renewalSign(); });
    onClick(help, [this] { model().help(); });
    makeBack(back);
}

void SupplierWidget::render() {
    // rendering_ stays true while the view is pushed into the widgets. During that time showLength
    // and setCurrentIndex can raise the same change signals a player's move does.
    rendering_ = true;
    const SupplierView v = model().view();
    // The list is refilled first; its own filling_ flag keeps the refill from calling select.
    list->fill(v.rows, v.selected, v.listEnabled);
    steps.bid->setText(q(v.bid));
    // All four steps share one enabled state.
    steps.setEnabled(v.stepsEnabled);
    negotiate->setEnabled(v.negotiateEnabled);
    result->setText(q(v.resultText));
    sign->setEnabled(v.signEnabled);
    details->setText(q(v.details));
    dismiss->setEnabled(v.dismissEnabled);
    // When hidden, the renewal frame gives its height to the stretch below it.
    renewal->setVisible(v.renewalVisible);
    renewalSteps.bid->setText(q(v.renewalBid));
    renewalSteps.setEnabled(v.renewalStepsEnabled);
    // One showLength call sets the slider's value, its enabled state and the value label.
    showLength(length, v.renewalYears, v.renewalSliderEnabled, v.lengthUnit);
    renewalNegotiate->setEnabled(v.renewalNegotiateEnabled);
    renewalText->setText(q(v.renewalText));
    renewalSign->setEnabled(v.renewalSignEnabled);
    // The outlook follows the deal on the table, so it is rewritten on every render.
    outlook->setOutlook(v.outlook);
    rendering_ = false;
}

// ---- The chief designer --------------------------------------------------------------------------

DesignerScreen& DesignerWidget::model() const {
    return shell_.model<DesignerScreen>(ScreenId::Designer);
}

DesignerWidget::DesignerWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    const DesignerView v = model().view();
    const auto [left, right, outlookLines] = makeColumns(this);
    outlook = outlookLines;
    left->addWidget(wrapped(v.intro, this, 0.85));
    list = makeList(this, left, v.listHeader, [this](int k) { act([&] { model().select(k); }); });
    steps =
        makeSteps(this, left, v.bidCaption, v.bidUnit, [this](BidStep s) { act([&] { model().step(s); }); });
    // The first offer has its own length here, capped by DesignerMaxYears. Its caption stays on
    // the slider's row in the wider left column.
    length = makeLength(this, left, v.lengthCaption, DesignerMaxYears,
                        [this](int y) { act([&] { model().setYears(y); }); });
    negotiate = new QPushButton(q(v.negotiateCaption), this);
    left->addWidget(negotiate);
    // The answer's button hires, and the answer keeps a 40 px minimum height.
    result = makeResultFrame(this, left, v.resultFrame, v.hireCaption, 40, hire);

    // The column keeps its width; a long line (a retiring designer's) wraps within it.
    details = wrapped("", this);
    makeCurrentFrame(this, right, v.currentFrame, details, v.dismissCaption, dismiss);
    right->addWidget(wrapped(v.changeNote, this, 0.85));

    renewal = new QGroupBox(q(v.renewalFrame), this);
    auto* nl = new QVBoxLayout(renewal);
    nl->setContentsMargins(6, 4, 6, 4);
    nl->setSpacing(2);
    renewalSteps = makeSteps(renewal, nl, v.renewalBidCaption, "",
                             [this](BidStep s) { act([&] { model().renewalStep(s); }); });
    // The renewal has a second slider, capped by DesignerRenewalMaxYears, with its caption on a
    // line above.
    renewalLength = makeLength(
        renewal, nl, v.lengthCaption, DesignerRenewalMaxYears,
        [this](int y) { act([&] { model().setRenewalYears(y); }); }, true);
    makeRenewalTail(renewal, nl, v.negotiateCaption, v.hireCaption, renewalNegotiate, renewalText,
                    renewalSign);
    right->addWidget(renewal);
    // Filled from the view on every render, the legend stands under the renewal frame.
    legend = wrapped("", this, 0.85);
    right->addWidget(legend);
    right->addStretch();
    makeHelpAndBack(this, right, v.helpCaption, v.backCaption, help, back);

    onClick(negotiate, [this] { model().negotiate(); });
    onClick(hire, [this] { model().hire(); });
    onClick(dismiss, [this] { model().dismiss(); });
    onClick(renewalNegotiate, [this] { model().renewalNegotiate(); });
    onClick(renewalSign, [this] { model().renewalSign(); });
    onClick(help, [this] { model().help(); });
    makeBack(back);
}

void DesignerWidget::render() {
    rendering_ = true;
    const DesignerView v = model().view();
    list->fill(v.rows, v.selected, v.listEnabled);
    steps.bid->setText(q(v.bid));
    steps.setEnabled(v.stepsEnabled);
    // Both sliders take their unit from the view's single lengthUnit.
    showLength(length, v.years, v.sliderEnabled, v.lengthUnit);
    negotiate->setEnabled(v.negotiateEnabled);
    result->setText(q(v.resultText));
    hire->setEnabled(v.hireEnabled);
    details->setText(q(v.details));
    dismiss->setEnabled(v.dismissEnabled);
    renewal->setVisible(v.renewalVisible);
    renewalSteps.bid->setText(q(v.renewalBid));
    renewalSteps.setEnabled(v.renewalStepsEnabled);
    showLength(renewalLength, v.renewalYears, v.renewalSliderEnabled, v.lengthUnit);
    renewalNegotiate->setEnabled(v.renewalNegotiateEnabled);
    renewalText->setText(q(v.renewalText));
    renewalSign->setEnabled(v.renewalSignEnabled);
    outlook->setOutlook(v.outlook);
    legend->setText(q(v.legend));
    rendering_ = false;
}

// ---- The sponsor ---------------------------------------------------------------------------------

SponsorScreen& SponsorWidget::model() const {
    return shell_.model<SponsorScreen>(ScreenId::Sponsors);
}

SponsorWidget::SponsorWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    const SponsorView v = model().view();
    const auto [left, right, outlookLines] = makeColumns(this);
    outlook = outlookLines;
    left->addWidget(wrapped(v.intro, this, 0.85));
    // The right column needs its height for the renewal, so the note stands under the intro.
    left->addWidget(wrapped(v.changeNote, this, 0.85));
    list = makeList(this, left, v.listHeader, [this](int k) { act([&] { model().select(k); }); });
    auto* targetRow = new QHBoxLayout;
    targetRow->addWidget(new QLabel(q(v.targetCaption), this));
    target = new QComboBox(this);
    // Both target boxes get the same items from the view, so an index means the same target in
    // either box.
    for (const auto& t : v.targets) target->addItem(q(t));
    targetRow->addWidget(target, 1);
    left->addLayout(targetRow);
    // Connected only after the items are added. Filling the box makes its first item current, and
    // that change does not reach selectTarget.
    connect(target, &QComboBox::currentIndexChanged, this,
            [this](int b) { act([&] { model().selectTarget(b); }); });
    negotiate = new QPushButton(q(v.negotiateCaption), this);
    left->addWidget(negotiate);
    auto* resultFrame = new QGroupBox(q(v.resultFrame), this);
    auto* rl = new QVBoxLayout(resultFrame);
    offer = new QLabel(resultFrame);
    offer->setWordWrap(true);
    // 60 px keeps room for the offer's lines while the frame is still empty.
    offer->setMinimumHeight(60);
    offer->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    sign = new QPushButton(q(v.signCaption), resultFrame);
    rl->addWidget(offer, 1);
    rl->addWidget(sign, 0, Qt::AlignRight);
    left->addWidget(resultFrame);

    // Created with the screen as parent and then reparented into the current-contract frame, as
    // details is on the other screens.
    current = wrapped("", this);
    // Room for the details and a wrapped penalty line: a wrapped label's height is not known
    // to the frame's layout until it has text.
    current->setMinimumHeight(current->fontMetrics().lineSpacing() * 8);
    current->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    makeCurrentFrame(this, right, v.currentFrame, current, v.dismissCaption, dismiss);

    renewal = new QGroupBox(q(v.renewalFrame), this);
    auto* nl = new QVBoxLayout(renewal);
    nl->setContentsMargins(6, 4, 6, 4);
    nl->setSpacing(2);
    // In the renewal frame the target caption stands on its own line above its box.
    nl->addWidget(new QLabel(q(v.targetCaption), renewal));
    renewalTarget = new QComboBox(renewal);
    for (const auto& t : v.targets) renewalTarget->addItem(q(t));
    nl->addWidget(renewalTarget);
    // As with target, connected after the items are in.
    connect(renewalTarget, &QComboBox::currentIndexChanged, this,
            [this](int b) { act([&] { model().selectRenewalTarget(b); }); });
    renewalLength = makeLength(
        renewal, nl, v.lengthCaption, SponsorRenewalMaxYears,
        [this](int y) { act([&] { model().setRenewalYears(y); }); }, true);
    makeRenewalTail(renewal, nl, v.negotiateCaption, v.signCaption, renewalNegotiate, renewalText,
                    renewalSign);
    right->addWidget(renewal);
    right->addStretch();
    // This screen has no help button; back stands alone at the bottom right.
    back = new QPushButton(q(v.backCaption), this);
    right->addWidget(back, 0, Qt::AlignRight);

    onClick(negotiate, [this] { model().negotiate(); });
    onClick(sign, [this] { model().sign(); });
    onClick(dismiss, [this] { model().dismiss(); });
    onClick(renewalNegotiate, [this] { model().renewalNegotiate(); });
    onClick(renewalSign, [this] { model().renewalSign(); });
    makeBack(back);
}

void SponsorWidget::render() {
    rendering_ = true;
    const SponsorView v = model().view();
    list->fill(v.rows, v.selected, v.listEnabled);
    // setCurrentIndex emits currentIndexChanged when the index differs, which calls selectTarget
    // with the model's own index.
    target->setCurrentIndex(v.target);
    target->setEnabled(v.targetEnabled);
    negotiate->setEnabled(v.negotiateEnabled);
    offer->setText(q(v.offerText));
    sign->setEnabled(v.signEnabled);
    current->setText(q(v.current));
    dismiss->setEnabled(v.dismissEnabled);
    renewal->setVisible(v.renewalVisible);
    // The same applies to the renewal box, which reaches selectRenewalTarget.
    renewalTarget->setCurrentIndex(v.renewalTarget);
    renewalTarget->setEnabled(v.renewalTargetEnabled);
    showLength(renewalLength, v.renewalYears, v.renewalSliderEnabled, v.lengthUnit);
    renewalNegotiate->setEnabled(v.renewalNegotiateEnabled);
    renewalText->setText(q(v.renewalText));
    renewalSign->setEnabled(v.renewalSignEnabled);
    outlook->setOutlook(v.outlook);
    rendering_ = false;
}

} // namespace vp::ui
