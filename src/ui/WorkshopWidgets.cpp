// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WorkshopWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "management/Amounts.h"
#include "ui/Accessibility.h"
#include "ui/CutText.h"

namespace vp::ui {

namespace {

// A long explanation in a smaller type, wrapped.
QLabel* noteLabel(const std::string& text, QWidget* parent, double scale = 0.85) {
    // Shrinks the label's current point size by scale, so the default 0.85 turns a 10 pt font into
    // 8.5 pt; with scale 1.0 the size stays and only word wrap is added.
    auto* l = new QLabel(q(text), parent);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * scale);
    l->setFont(f);
    return l;
}

QLabel* plainLabel(const std::string& text, QWidget* parent) {
    return new QLabel(q(text), parent);
}

// Page step 1 makes clicking the groove or pressing Page Up/Down move one unit, the same as an
// arrow key, instead of Qt's default of ten.
QSlider* slider(int min, int max, QWidget* parent) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setRange(min, max);
    s->setPageStep(1);
    return s;
}

// Joins the lines of a column the way the labels hold them.
QString column(const std::vector<AccountsLine>& lines, std::string AccountsLine::*field) {
    // Puts one entry per line, in the order of lines. The caption, euro and million columns are
    // three separate labels in one grid row, so line k of each label stays level with line k of
    // the others. An empty vector gives an empty string.
    QStringList out;
    for (const auto& l : lines) out << q(l.*field);
    return out.join('\n');
}

} // namespace

// ---- Organisation ------------------------------------------------------------------------------

OrganisationScreen& OrganisationWidget::model() const {
    // Fetches the model from the shell on every call, keyed by ScreenId::Organisation; the widget
    // keeps no reference of its own.
    return shell_.model<OrganisationScreen>(ScreenId::Organisation);
}

OrganisationWidget::OrganisationWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    // The view is read once here for the fixed captions, ranges and tab titles; the labels that
    // show values start empty and get their text from render().
    const OrganisationView v = model().view();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);
    layout->addWidget(noteLabel(v.header, this, 1.0));
    tabs = new QTabWidget(this);
    layout->addWidget(tabs, 1);

    // "Budjetti"
    auto* budget = new QWidget(tabs);
    auto* bl = new QHBoxLayout(budget);
    bl->setContentsMargins(4, 4, 4, 4);
    auto* left = new QVBoxLayout;
    bl->addLayout(left, 3);
    auto* title = plainLabel(v.budget.title, budget);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    left->addWidget(title);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    // The three column labels keep word wrap off so each newline-separated entry stays on one line
    // and the rows of the three columns stay aligned.
    budgetCaptions = noteLabel("", budget);
    budgetCaptions->setWordWrap(false);
    budgetEuros = noteLabel("", budget);
    budgetEuros->setWordWrap(false);
    budgetEuros->setAlignment(Qt::AlignRight | Qt::AlignTop);
    budgetMillions = noteLabel("", budget);
    budgetMillions->setWordWrap(false);
    budgetMillions->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(budgetCaptions, 0, 0, Qt::AlignTop);
    grid->addWidget(budgetEuros, 0, 1, Qt::AlignTop);
    grid->addWidget(budgetMillions, 0, 2, Qt::AlignTop);
    budgetNetEuros = noteLabel("", budget);
    budgetNetEuros->setAlignment(Qt::AlignRight);
    budgetNetMillions = noteLabel("", budget);
    budgetNetMillions->setAlignment(Qt::AlignRight);
    // Row 1, under the three columns, holds the two net figures, which render() fills from
    // netEuros and netMillions.
    grid->addWidget(noteLabel(Tr("Yhteensä"), budget), 1, 0);
    grid->addWidget(budgetNetEuros, 1, 1);
    grid->addWidget(budgetNetMillions, 1, 2);
    left->addLayout(grid);
    left->addWidget(noteLabel(v.budget.note, budget, 0.8));
    left->addStretch();

    auto* right = new QVBoxLayout;
    bl->addLayout(right, 2);
    right->addWidget(noteLabel(v.testingCaption, budget));
    // The range comes from the view at construction only; render() later sets just the value,
    // which Qt clamps into this range.
    testing = slider(v.testingMin, v.testingMax, budget);
    right->addWidget(testing);
    auto* tr = new QHBoxLayout;
    testingMillions = plainLabel("", budget);
    tr->addWidget(testingMillions);
    tr->addWidget(noteLabel(v.testingUnit, budget), 1);
    right->addLayout(tr);
    // Used twice, once for the wind tunnel and once for the test track. It stores the four new
    // widgets in the given Facility so render() can reach them later. It captures right and budget
    // by reference, which is fine because it runs only inside this constructor.
    auto facility = [&](Facility& f, const FacilityView& fv) {
        f.build = new QPushButton(q(fv.buildCaption), budget);
        right->addWidget(f.build);
        auto* row = new QHBoxLayout;
        f.inUse = new QCheckBox(q(fv.inUseCaption), budget);
        row->addWidget(f.inUse);
        // The figure text is set only here; render() shows or hides the figure but never changes
        // its text.
        f.figure = plainLabel(fv.figure, budget);
        row->addWidget(f.figure);
        right->addLayout(row);
        f.unit = noteLabel(fv.unit, budget);
        right->addWidget(f.unit);
    };
    facility(windTunnel, v.windTunnel);
    facility(testTrack, v.testTrack);
    right->addWidget(noteLabel(v.facilitiesNote, budget, 0.8));
    right->addStretch();
    // The tabs are added in the order budget, staff, rules, so tab index 0, 1 and 2 mean the same
    // thing to render()'s setCurrentIndex(v.tab) and to selectTab(i); v.tabs needs at least three
    // entries.
    tabs->addTab(budget, q(v.tabs[0]));

    // "Työntekijät/Kuljettajat"
    auto* staff = new QWidget(tabs);
    auto* sl = new QVBoxLayout(staff);
    sl->setContentsMargins(4, 4, 4, 4);
    sl->setSpacing(2);
    auto* sg = new QGridLayout;
    sg->setVerticalSpacing(1);
    workers = plainLabel("", staff);
    wage = plainLabel("", staff);
    weekly = plainLabel("", staff);
    yearly = plainLabel("", staff);
    sg->addWidget(noteLabel(v.workersCaption, staff), 0, 0);
    sg->addWidget(workers, 0, 1, Qt::AlignRight);
    sg->addWidget(noteLabel(v.workersUnit, staff), 0, 2);
    sg->addWidget(noteLabel(v.wageCaption, staff), 1, 0);
    sg->addWidget(wage, 1, 1, Qt::AlignRight);
    sg->addWidget(noteLabel(v.wageUnit, staff), 1, 2);
    sg->addWidget(noteLabel(v.weeklyCaption, staff), 2, 0);
    sg->addWidget(weekly, 2, 1, Qt::AlignRight);
    sg->addWidget(noteLabel(v.euroUnit, staff), 2, 2);
    sg->addWidget(noteLabel(v.yearlyCaption, staff), 3, 0);
    sg->addWidget(yearly, 3, 1, Qt::AlignRight);
    sg->addWidget(noteLabel(v.euroUnit, staff), 3, 2);
    sl->addLayout(sg);
    // The single step and page step both equal the tick interval, so keyboard moves go from tick
    // to tick (with a tick of 100, one arrow press moves 100). Dragging with the mouse can still
    // stop between ticks.
    wageSlider = slider(v.wageMin, v.wageMax, staff);
    wageSlider->setTickInterval(v.wageTick);
    wageSlider->setTickPosition(QSlider::TicksBelow);
    wageSlider->setSingleStep(v.wageTick);
    wageSlider->setPageStep(v.wageTick);
    wageSlider->setAccessibleName(q(v.wageCaption)); // its caption stands in the grid above
    sl->addWidget(wageSlider);
    auto* hireFrame = new QGroupBox(q(v.hireFrame), staff);
    auto* hl = new QHBoxLayout(hireFrame);
    hl->setContentsMargins(4, 2, 4, 2);
    // The count slider and its count label share the hire frame with the hire and dismiss buttons;
    // render() sets both the slider value and the label text.
    countSlider = slider(v.countMin, v.countMax, hireFrame);
    hl->addWidget(countSlider, 1);
    count = plainLabel("", hireFrame);
    hl->addWidget(count);
    hl->addWidget(plainLabel(v.countUnit, hireFrame));
    hire = new QPushButton(q(v.hireCaption), hireFrame);
    dismiss = new QPushButton(q(v.dismissCaption), hireFrame);
    hl->addWidget(hire);
    hl->addWidget(dismiss);
    sl->addWidget(hireFrame);
    sl->addWidget(noteLabel(v.staffNote, staff, 0.8));
    auto* fair = new QGroupBox(q(v.fairPlayFrame), staff);
    auto* fl = new QVBoxLayout(fair);
    fl->setContentsMargins(4, 2, 4, 2);
    equalEquipment = new QCheckBox(q(v.equalCaption), fair);
    fl->addWidget(equalEquipment);
    fl->addWidget(noteLabel(v.fairPlayNote, fair, 0.8));
    sl->addWidget(fair);
    sl->addStretch();
    tabs->addTab(staff, q(v.tabs[1]));

    // "Sääntöjen kiertäminen"
    auto* rules = new QWidget(tabs);
    auto* rl = new QVBoxLayout(rules);
    rl->setContentsMargins(4, 4, 4, 4);
    // The frames one above the other, so the long captions fit whole: the possibly allowed
    // gadgets in two columns with their rulings, the banned ones in two columns.
    auto* frames = new QVBoxLayout;
    auto* allowed = new QGroupBox(q(v.allowedFrame), rules);
    auto* ag = new QGridLayout(allowed);
    ag->setVerticalSpacing(0);
    ag->setContentsMargins(4, 0, 4, 0);
    auto* banned = new QGroupBox(q(v.bannedFrame), rules);
    auto* bg = new QGridLayout(banned);
    bg->setVerticalSpacing(0);
    bg->setContentsMargins(4, 0, 4, 0);
    // n counts gadgets from 1, matching setGadget(n, on); the arrays are indexed n - 1. Gadgets up
    // to RuleGadgetCount go into the allowed frame, each with a ruling label; the rest go into the
    // banned frame.
    for (int n = 1; n <= GadgetCount; ++n) {
        const GadgetView& gv = v.gadgets[n - 1];
        if (n <= RuleGadgetCount) {
            // Fills three rows, then moves two grid columns right, because each gadget takes a
            // checkbox column and a ruling column. For n = 5: row (4 % 3) = 1, column 2 * (4 / 3)
            // = 2, and its ruling goes in column 3.
            const int row = (n - 1) % 3, col = 2 * ((n - 1) / 3);
            gadgets[n - 1] = new QCheckBox(q(gv.caption), allowed);
            ag->addWidget(gadgets[n - 1], row, col);
            rulings[n - 1] = plainLabel("", allowed);
            ag->addWidget(rulings[n - 1], row, col + 1);
        } else {
            // k restarts at 0 in the banned frame and fills three rows per column. For example, n
            // = RuleGadgetCount + 4 gives k = 3, which is row 0, column 1.
            const int k = n - RuleGadgetCount - 1;
            gadgets[n - 1] = new QCheckBox(q(gv.caption), banned);
            // The longest caption takes a row of its own.
            if (n == GadgetCount)
                bg->addWidget(gadgets[n - 1], 3, 0, 1, 2);
            else
                bg->addWidget(gadgets[n - 1], k % 3, k / 3);
        }
        // toggled also fires when render() calls setChecked. Checking rendering_ keeps that redraw
        // from being written back to the model as if the player had clicked. n is captured by
        // value so each box reports its own gadget.
        connect(gadgets[n - 1], &QCheckBox::toggled, this, [this, n](bool on) {
            if (!rendering_) model().setGadget(n, on);
        });
    }
    frames->addWidget(allowed);
    frames->addWidget(banned);
    rl->addLayout(frames);
    rl->addWidget(noteLabel(v.gadgetNote, rules, 0.8));
    rl->addWidget(noteLabel(v.qualifyingNote, rules, 0.8));
    rl->addStretch();
    tabs->addTab(rules, q(v.tabs[2]));

    back = new QPushButton(q(v.backCaption), this);
    layout->addWidget(back, 0, Qt::AlignRight);
    makeBack(back);

    // The signals are connected only after every widget is built. Anything emitted while the
    // widgets were being set up, such as addTab choosing the first tab or setRange moving a value,
    // therefore never reaches the model.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int i) {
        if (!rendering_) model().selectTab(i);
    });
    connect(testing, &QSlider::valueChanged, this,
            [this](int value) { act([&] { model().setTestingBudget(value); }); });
    // clicked is emitted only by a press on the button, never by render()'s setEnabled, so the
    // button handlers skip the rendering_ check. They call the model and then notifyChanged().
    connect(windTunnel.build, &QPushButton::clicked, this, [this] {
        model().buildWindTunnel();
        notifyChanged();
    });
    connect(testTrack.build, &QPushButton::clicked, this, [this] {
        model().buildTestTrack();
        notifyChanged();
    });
    // These toggled handlers pass through act, unlike the gadget and equal-equipment boxes, which
    // check rendering_ themselves.
    connect(windTunnel.inUse, &QCheckBox::toggled, this,
            [this](bool on) { act([&] { model().setWindTunnelInUse(on); }); });
    connect(testTrack.inUse, &QCheckBox::toggled, this,
            [this](bool on) { act([&] { model().setTestTrackInUse(on); }); });
    connect(wageSlider, &QSlider::valueChanged, this,
            [this](int value) { act([&] { model().setWage(value); }); });
    connect(countSlider, &QSlider::valueChanged, this,
            [this](int value) { act([&] { model().setCount(value); }); });
    connect(hire, &QPushButton::clicked, this, [this] {
        model().hire();
        notifyChanged();
    });
    connect(dismiss, &QPushButton::clicked, this, [this] {
        model().dismiss();
        notifyChanged();
    });
    // Same guard as the gadget boxes: render() sets this box with setChecked, which emits toggled.
    connect(equalEquipment, &QCheckBox::toggled, this, [this](bool on) {
        if (!rendering_) model().setEqualEquipment(on);
    });
}

// Copies the whole current view into the widgets. rendering_ is true from start to end so that the
// handlers that check it ignore the signals raised by these setters.
void OrganisationWidget::render() {
    rendering_ = true;
    const OrganisationView v = model().view();
    // Switching the tab here fires currentChanged, which the rendering_ check in its handler
    // ignores.
    tabs->setCurrentIndex(v.tab);
    budgetCaptions->setText(column(v.budget.lines, &AccountsLine::caption));
    budgetEuros->setText(column(v.budget.lines, &AccountsLine::euros));
    budgetMillions->setText(column(v.budget.lines, &AccountsLine::millions));
    budgetNetEuros->setText(q(v.budget.netEuros));
    budgetNetMillions->setText(q(v.budget.netMillions));
    testing->setValue(v.testing);
    testingMillions->setText(q(v.testingMillions));
    // Unlike the constructor's lambda, this one captures nothing and changes only enabled state,
    // check state and visibility. The unit label is shown and hidden together with the figure.
    auto facility = [](Facility& f, const FacilityView& fv) {
        f.build->setEnabled(fv.buildEnabled);
        f.inUse->setEnabled(fv.inUseEnabled);
        f.inUse->setChecked(fv.inUse);
        f.figure->setVisible(fv.figureVisible);
        f.unit->setVisible(fv.figureVisible);
    };
    facility(windTunnel, v.windTunnel);
    facility(testTrack, v.testTrack);
    workers->setText(q(v.workers));
    wage->setText(q(v.wage));
    weekly->setText(q(v.weekly));
    yearly->setText(q(v.yearly));
    wageSlider->setValue(v.wageValue);
    countSlider->setValue(v.count);
    count->setText(q(v.countText));
    equalEquipment->setChecked(v.equalEquipment);
    // Uses the same numbering as the constructor. Only the first RuleGadgetCount gadgets have a
    // ruling label to update.
    for (int n = 1; n <= GadgetCount; ++n) {
        gadgets[n - 1]->setChecked(v.gadgets[n - 1].fitted);
        if (n <= RuleGadgetCount) rulings[n - 1]->setText(q(v.gadgets[n - 1].ruling));
    }
    rendering_ = false;
}

// ---- Factory -----------------------------------------------------------------------------------

FactoryScreen& FactoryWidget::model() const {
    // Same lookup pattern as the organisation screen, keyed by ScreenId::Factory.
    return shell_.model<FactoryScreen>(ScreenId::Factory);
}

FactoryWidget::FactoryWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    const FactoryView v = model().view();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);
    auto* title = plainLabel(v.title, this);
    QFont f = title->font();
    f.setBold(true);
    // The title is bold and 1.3 times the label's normal point size.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    title->setFont(f);
    layout->addWidget(title);

    auto* truckFrame = new QGroupBox(q(v.trucksFrame), this);
    auto* tl = new QVBoxLayout(truckFrame);
    tl->setContentsMargins(6, 2, 6, 2);
    auto* trow = new QHBoxLayout;
    trow->addWidget(plainLabel(v.trucksCaption, truckFrame));
    trucks = plainLabel("", truckFrame);
    trow->addWidget(trucks);
    trow->addStretch();
    buyTruck = new QPushButton(q(v.buyTruckCaption), truckFrame);
    trow->addWidget(buyTruck);
    tl->addLayout(trow);
    tl->addWidget(noteLabel(v.trucksNote, truckFrame));
    layout->addWidget(truckFrame);

    auto* designFrame = new QGroupBox(q(v.designFrame), this);
    auto* dl = new QVBoxLayout(designFrame);
    dl->setContentsMargins(6, 2, 6, 2);
    dl->addWidget(noteLabel(v.designNote, designFrame));
    auto* drow = new QHBoxLayout;
    design = new QPushButton(q(v.designCaption), designFrame);
    drow->addWidget(design);
    progress = plainLabel("", designFrame);
    // Stretch 1 lets the progress text take the free width, which pushes the no-designer warning
    // to the right edge.
    drow->addWidget(progress, 1);
    noDesigner = plainLabel(v.noDesigner, designFrame);
    MarkWarning(noDesigner);
    drow->addWidget(noDesigner);
    dl->addLayout(drow);
    layout->addWidget(designFrame);

    auto* matFrame = new QGroupBox(q(v.materialsCaption), this);
    auto* ml = new QHBoxLayout(matFrame);
    ml->setContentsMargins(6, 2, 6, 2);
    auto* mg = new QGridLayout;
    mg->setVerticalSpacing(1);
    // part counts from 1 and is passed to chooseMaterial as it is, while index is the combo's
    // 0-based row. Picking the third item for part 2 calls chooseMaterial(2, 2).
    for (int part = 1; part <= MaterialParts; ++part) {
        const MaterialListView& lv = v.materials[part - 1];
        mg->addWidget(plainLabel(lv.caption, matFrame), part - 1, 0);
        auto* combo = new QComboBox(matFrame);
        for (const auto& c : lv.choices) combo->addItem(q(c));
        mg->addWidget(combo, part - 1, 1);
        // activated is emitted only when the player picks an item, never by render()'s
        // setCurrentIndex, so these handlers need no rendering_ check.
        materials[part - 1] = combo;
        // A choice counts once made: picking from the list confirms it.
        connect(combo, &QComboBox::activated, this,
                [this, part](int index) { act([&] { model().chooseMaterial(part, index); }); });
    }
    ml->addLayout(mg);
    ml->addWidget(noteLabel(v.materialsNote, matFrame, 0.8), 1);
    layout->addWidget(matFrame, 1);

    back = new QPushButton(q(v.backCaption), this);
    layout->addWidget(back, 0, Qt::AlignRight);
    makeBack(back);
    connect(buyTruck, &QPushButton::clicked, this, [this] {
        model().buyTruck();
        notifyChanged();
    });
    connect(design, &QPushButton::clicked, this, [this] {
        model().designNewCar();
        notifyChanged();
    });
}

// The loop here counts parts from 0, unlike the constructor's 1-based part; selected is the combo
// row to show.
void FactoryWidget::render() {
    rendering_ = true;
    const FactoryView v = model().view();
    trucks->setText(q(v.trucks));
    buyTruck->setEnabled(v.buyTruckEnabled);
    design->setEnabled(v.designEnabled);
    progress->setText(q(v.designProgress));
    noDesigner->setVisible(v.noDesignerVisible);
    for (int part = 0; part < MaterialParts; ++part)
        materials[part]->setCurrentIndex(v.materials[part].selected);
    rendering_ = false;
}

// ---- Bank --------------------------------------------------------------------------------------

BankScreen& BankWidget::model() const {
    // Same lookup pattern, keyed by ScreenId::Bank.
    return shell_.model<BankScreen>(ScreenId::Bank);
}

BankWidget::BankWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    const BankView v = model().view();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);
    layout->addWidget(noteLabel(v.intro, this));

    auto* lenders = new QHBoxLayout;
    // One frame per lender. which is captured by value in every handler, so the bank's buttons act
    // on Lender::Bank and the mafia's on Lender::Mafia. c is filled by reference into the bank or
    // mafia member.
    auto lender = [&](LenderControls& c, const LenderView& lv, Lender which) {
        auto* frame = new QGroupBox(q(lv.frame), this);
        auto* fl = new QVBoxLayout(frame);
        fl->setContentsMargins(6, 2, 6, 2);
        fl->setSpacing(2);
        auto* row = new QHBoxLayout;
        row->addWidget(plainLabel(lv.loanCaption, frame));
        c.loan = plainLabel("", frame);
        row->addWidget(c.loan);
        row->addWidget(plainLabel(lv.limit, frame), 1);
        fl->addLayout(row);
        // The caption above the box, so the box holds a whole amount beside its unit.
        fl->addWidget(plainLabel(lv.amountCaption, frame));
        auto* arow = new QHBoxLayout;
        c.amount = new QLineEdit(frame);
        // Up to the mafia's limit, with decimals as a player may type them.
        HoldText(c.amount, "200,00");
        arow->addWidget(c.amount);
        arow->addWidget(plainLabel(lv.amountUnit, frame), 1);
        fl->addLayout(arow);
        auto* brow = new QHBoxLayout;
        c.borrow = new QPushButton(q(lv.borrowCaption), frame);
        c.repay = new QPushButton(q(lv.repayCaption), frame);
        brow->addWidget(c.borrow);
        brow->addWidget(c.repay);
        fl->addLayout(brow);
        fl->addWidget(noteLabel(lv.note, frame, 0.8));
        fl->addStretch();
        lenders->addWidget(frame);
        // textEdited fires only on typing, not on setText, so render() rewriting the box does not
        // echo back into setAmount. The model receives the raw text, whatever its format.
        connect(c.amount, &QLineEdit::textEdited, this,
                [this, which](const QString& t) { model().setAmount(which, t.toStdString()); });
        connect(c.borrow, &QPushButton::clicked, this, [this, which] {
            model().borrow(which);
            notifyChanged();
        });
        connect(c.repay, &QPushButton::clicked, this, [this, which] {
            model().repay(which);
            notifyChanged();
        });
    };
    lender(bank, v.bank, Lender::Bank);
    lender(mafia, v.mafia, Lender::Mafia);
    layout->addLayout(lenders, 1);

    auto* bottom = new QHBoxLayout;
    auto* transferFrame = new QGroupBox(q(v.transferFrame), this);
    auto* tg = new QGridLayout(transferFrame);
    tg->setContentsMargins(6, 2, 6, 2);
    tg->setVerticalSpacing(2);
    tg->addWidget(plainLabel(v.targetCaption, transferFrame), 0, 0);
    // The team list starts empty; render() fills it from v.teams.
    target = new QComboBox(transferFrame);
    tg->addWidget(target, 0, 1);
    tg->addWidget(plainLabel(v.targetUnit, transferFrame), 0, 2);
    tg->addWidget(plainLabel(v.sumCaption, transferFrame), 1, 0);
    sum = new QLineEdit(transferFrame);
    HoldText(sum, QString::number(LargestTypedMillions));
    tg->addWidget(sum, 1, 1);
    tg->addWidget(plainLabel(v.sumUnit, transferFrame), 1, 2);
    transfer = new QPushButton(q(v.transferCaption), transferFrame);
    tg->addWidget(transfer, 2, 1);
    bottom->addWidget(transferFrame, 1);
    auto* cashFrame = new QGroupBox(q(v.cashFrame), this);
    auto* cl = new QHBoxLayout(cashFrame);
    cl->addWidget(plainLabel(v.cashCaption, cashFrame));
    cash = plainLabel("", cashFrame);
    cl->addWidget(cash);
    cl->addWidget(plainLabel(v.cashUnit, cashFrame));
    auto* right = new QVBoxLayout;
    right->addWidget(cashFrame);
    right->addStretch();
    back = new QPushButton(q(v.backCaption), this);
    right->addWidget(back, 0, Qt::AlignRight);
    bottom->addLayout(right);
    layout->addLayout(bottom);
    makeBack(back);

    // clear() and addItems() in render() change the current index too, and clear() reports -1. The
    // rendering_ check drops those signals, and i >= 0 keeps an empty or cleared list from being
    // passed on.
    connect(target, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!rendering_ && i >= 0) model().setTransferTarget(i);
    });
    // Same textEdited pattern as the lender amount boxes.
    connect(sum, &QLineEdit::textEdited, this,
            [this](const QString& t) { model().setTransferSum(t.toStdString()); });
    connect(transfer, &QPushButton::clicked, this, [this] {
        model().transfer();
        notifyChanged();
    });
}

// Runs with rendering_ set, like the other screens, so that handlers which check the flag ignore
// the signals raised by these setters.
void BankWidget::render() {
    rendering_ = true;
    const BankView v = model().view();
    auto lender = [](LenderControls& c, const LenderView& lv) {
        c.loan->setText(q(lv.loan));
        // setText moves the cursor to the end and clears the box's undo history. The box is
        // therefore rewritten only when the model's text differs from what is already shown.
        if (c.amount->text().toStdString() != lv.amount) c.amount->setText(q(lv.amount));
        c.borrow->setEnabled(lv.borrowEnabled);
        c.repay->setEnabled(lv.repayEnabled);
    };
    lender(bank, v.bank);
    lender(mafia, v.mafia);
    // The current items are compared one by one with the view's team names. The list is rebuilt
    // only when they differ, so an unchanged list keeps its items and no extra index signals are
    // raised.
    QStringList teams;
    for (const auto& t : v.teams) teams << q(t);
    QStringList shown;
    for (int i = 0; i < target->count(); ++i) shown << target->itemText(i);
    if (shown != teams) {
        target->clear();
        target->addItems(teams);
    }
    // The target index is set after the list is known to match v.teams, so it refers to the right
    // team.
    target->setCurrentIndex(v.target);
    // Same as the lender boxes: only a differing text is written, so the cursor and undo history
    // survive.
    if (sum->text().toStdString() != v.sum) sum->setText(q(v.sum));
    cash->setText(q(v.cash));
    rendering_ = false;
}

// ---- Development -------------------------------------------------------------------------------

DevelopmentScreen& DevelopmentWidget::model() const {
    // Same lookup pattern, keyed by ScreenId::Development.
    return shell_.model<DevelopmentScreen>(ScreenId::Development);
}

DevelopmentWidget::DevelopmentWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    const DevelopmentView v = model().view();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->addWidget(noteLabel(v.caption, this, 1.0));
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(6);
    // i counts areas from 0 and is passed to setLevel as it is, unlike setGadget and
    // chooseMaterial, which take 1-based numbers.
    for (int i = 0; i < DevelopmentAreas; ++i) {
        grid->addWidget(plainLabel(v.areas[i].caption, this), i, 0);
        sliders[i] = slider(v.sliderMin, v.sliderMax, this);
        sliders[i]->setTickPosition(QSlider::TicksBelow);
        sliders[i]->setTickInterval(1);
        grid->addWidget(sliders[i], i, 1);
        costs[i] = plainLabel("", this);
        // The style hint plus the family name ask for a fixed-width font, so each character of the
        // cost texts takes the same width in every row.
        QFont mono = costs[i]->font();
        mono.setStyleHint(QFont::Monospace);
        mono.setFamily("monospace");
        costs[i]->setFont(mono);
        grid->addWidget(costs[i], i, 2);
        connect(sliders[i], &QSlider::valueChanged, this,
                [this, i](int value) { act([&] { model().setLevel(i, value); }); });
    }
    // Only the slider column stretches; the captions and costs keep their natural width.
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addWidget(noteLabel(v.explanation, this));
    layout->addStretch();
    back = new QPushButton(q(v.backCaption), this);
    layout->addWidget(back, 0, Qt::AlignRight);
    makeBack(back);
}

// Sets each slider and its cost text under rendering_, the same way as the other screens.
void DevelopmentWidget::render() {
    rendering_ = true;
    const DevelopmentView v = model().view();
    for (int i = 0; i < DevelopmentAreas; ++i) {
        sliders[i]->setValue(v.areas[i].value);
        costs[i]->setText(q(v.areas[i].cost));
    }
    rendering_ = false;
}

} // namespace vp::ui
