// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

#include "ui/Screens.h"

namespace vp::ui {

namespace {
// Replaces the box's items only when their texts differ from the wanted list. Refilling an
// unchanged box on every render would clear it, reset its current index and fire index changes.
void setItems(QComboBox* box, const std::vector<std::string>& items) {
    QStringList wanted;
    for (const auto& s : items) wanted << q(s);
    QStringList have;
    for (int i = 0; i < box->count(); ++i) have << box->itemText(i);
    if (have != wanted) {
        box->clear();
        box->addItems(wanted);
    }
}
} // namespace

// Each control sends the player's edits straight to the NewGameScreen model. The confirm buttons
// redraw this widget from the model's view, and only the start button reports a change to the
// window.
NewGameWidget::NewGameWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    auto* title = new QLabel(QTr("Uuden pelin luonti"), this);
    QFont f = title->font();
    f.setBold(true);
    // The title is 1.3 times the inherited point size, so a 10 pt font becomes 13 pt.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    title->setFont(f);
    layout->addWidget(title);

    auto* options = new QGridLayout;
    players = new QComboBox(this);
    difficulty = new QComboBox(this);
    year = new QComboBox(this);
    optionsOk = new QPushButton("OK", this);
    options->addWidget(new QLabel(QTr("Pelaajia:"), this), 0, 0);
    options->addWidget(players, 1, 0);
    options->addWidget(new QLabel(QTr("Vaikeustaso"), this), 0, 1);
    options->addWidget(difficulty, 1, 1);
    options->addWidget(new QLabel(QTr("Pelin aloitusvuosi:"), this), 0, 2);
    options->addWidget(year, 1, 2);
    options->addWidget(optionsOk, 1, 3);
    layout->addLayout(options);

    customFrame = new QGroupBox(QTr("Vaikeustaso"), this);
    auto* custom = new QGridLayout(customFrame);
    // These captions stay untranslated in the arrays and go through QTr as each label is made.
    const char* names[3] = {N_("Rahansaanti:"), N_("Tekoäly:"), N_("Onnekkuus:")};
    const char* low[3] = {N_("Vähän"), N_("Huono"), N_("Huono")};
    const char* high[3] = {N_("Paljon"), N_("Hyvä"), N_("Hyvä")};
    for (int k = 0; k < 3; ++k) {
        sliders[k] = new QSlider(Qt::Horizontal, customFrame);
        // Five notches from 1 to 5, with a page step of 1, so the page keys move the slider one
        // notch at a time.
        sliders[k]->setRange(1, 5);
        sliders[k]->setPageStep(1);
        sliders[k]->setTickPosition(QSlider::TicksBelow);
        custom->addWidget(new QLabel(QTr(names[k]), customFrame), k, 0);
        custom->addWidget(new QLabel(QTr(low[k]), customFrame), k, 1);
        custom->addWidget(sliders[k], k, 2);
        custom->addWidget(new QLabel(QTr(high[k]), customFrame), k, 3);
        // The render sets slider values, which fire valueChanged; rendering_ keeps those echoes
        // from being written back to the model as if the player had moved the slider.
        connect(sliders[k], &QSlider::valueChanged, this, [this, k](int v) {
            if (!rendering_) shell_.model<NewGameScreen>(ScreenId::NewGame).setSlider(k, v);
        });
    }
    customOk = new QPushButton("OK", customFrame);
    customHelp = new QPushButton("?", customFrame);
    custom->addWidget(customOk, 0, 4);
    custom->addWidget(customHelp, 1, 4);
    layout->addWidget(customFrame);

    auto* managersRow = new QHBoxLayout;
    for (int n = 0; n < 2; ++n) {
        auto& m = managers[n];
        // Fill puts the player number into the title: n of 0 and 1 gives "Manageri 1" and
        // "Manageri 2".
        m.frame = new QGroupBox(q(Fill(Tr("Manageri {1}"), n + 1)), this);
        auto* grid = new QGridLayout(m.frame);
        m.name = new QLineEdit(m.frame);
        m.team = new QComboBox(m.frame);
        m.ok = new QPushButton("OK", m.frame);
        grid->addWidget(new QLabel(QTr("Nimesi:"), m.frame), 0, 0);
        grid->addWidget(m.name, 0, 1);
        grid->addWidget(new QLabel(QTr("Talli:"), m.frame), 1, 0);
        grid->addWidget(m.team, 1, 1);
        grid->addWidget(m.ok, 2, 1, Qt::AlignRight);
        m.ownFrame = new QGroupBox(QTr("Oma talli:"), m.frame);
        auto* own = new QGridLayout(m.ownFrame);
        m.ownName = new QLineEdit(m.ownFrame);
        m.ownOk = new QPushButton("OK", m.ownFrame);
        own->addWidget(new QLabel(QTr("Tallin nimi:"), m.ownFrame), 0, 0);
        own->addWidget(m.ownName, 0, 1);
        own->addWidget(m.ownOk, 1, 1, Qt::AlignRight);
        grid->addWidget(m.ownFrame, 3, 0, 1, 2);
        managersRow->addWidget(m.frame);
        // The model counts players from 1, while the managers array counts from 0.
        const int player = n + 1;
        // textEdited fires only on the player's typing and not on setText, so the render's own
        // text updates need no rendering_ guard here.
        connect(m.name, &QLineEdit::textEdited, this, [this, player](const QString& t) {
            shell_.model<NewGameScreen>(ScreenId::NewGame).setManagerName(player, t.toStdString());
        });
        connect(m.ownName, &QLineEdit::textEdited, this, [this, player](const QString& t) {
            shell_.model<NewGameScreen>(ScreenId::NewGame).setOwnTeamName(player, t.toStdString());
        });
        // Clearing the box in setItems reports index -1; that index, and the changes the render
        // makes itself, are not passed to the model.
        connect(m.team, &QComboBox::currentIndexChanged, this, [this, player](int i) {
            if (!rendering_ && i >= 0) shell_.model<NewGameScreen>(ScreenId::NewGame).selectTeam(player, i);
        });
        // A confirmed step changes what this screen enables and shows, so the widget redraws
        // itself at once.
        connect(m.ok, &QPushButton::clicked, this, [this, player] {
            shell_.model<NewGameScreen>(ScreenId::NewGame).confirmManager(player);
            render();
        });
        connect(m.ownOk, &QPushButton::clicked, this, [this, player] {
            shell_.model<NewGameScreen>(ScreenId::NewGame).confirmOwnTeam(player);
            render();
        });
    }
    layout->addLayout(managersRow);
    layout->addStretch();

    auto* startRow = new QHBoxLayout;
    startLabel = new QLabel(QTr("Ja ei muuta kuin tallia kasaamaan!"), this);
    start = new QPushButton(QTr("Aloita peli"), this);
    startRow->addWidget(startLabel);
    startRow->addStretch();
    startRow->addWidget(start);
    layout->addLayout(startRow);

    connect(players, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!rendering_) shell_.model<NewGameScreen>(ScreenId::NewGame).selectPlayers(i);
    });
    connect(difficulty, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!rendering_) shell_.model<NewGameScreen>(ScreenId::NewGame).selectDifficulty(i);
    });
    connect(year, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!rendering_) shell_.model<NewGameScreen>(ScreenId::NewGame).selectYear(i);
    });
    connect(optionsOk, &QPushButton::clicked, this, [this] {
        shell_.model<NewGameScreen>(ScreenId::NewGame).confirmOptions();
        render();
    });
    connect(customOk, &QPushButton::clicked, this, [this] {
        shell_.model<NewGameScreen>(ScreenId::NewGame).confirmCustom();
        render();
    });
    connect(customHelp, &QPushButton::clicked, this,
            [this] { shell_.model<NewGameScreen>(ScreenId::NewGame).customHelp(); });
    // Starting the game leaves this screen, so the change is reported onward rather than redrawn
    // locally.
    connect(start, &QPushButton::clicked, this, [this] {
        shell_.startGame();
        notifyChanged();
    });
    // Enter presses the OK of the step that is open.
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), this);
    // The buttons are tried in the order of the steps, and the first one that is both visible and
    // enabled is pressed. Only one Enter press acts per key.
    connect(enter, &QShortcut::activated, this, [this] {
        for (QPushButton* b : {optionsOk, customOk, managers[0].ok, managers[0].ownOk, managers[1].ok,
                               managers[1].ownOk, start})
            if (b->isVisible() && b->isEnabled()) {
                b->click();
                return;
            }
    });
}

// rendering_ stays true for the whole redraw, so the index and value signals fired by setting the
// controls are not sent back to the model.
void NewGameWidget::render() {
    rendering_ = true;
    const NewGameView v = shell_.model<NewGameScreen>(ScreenId::NewGame).view();
    setItems(players, v.players);
    setItems(difficulty, v.difficulties);
    setItems(year, v.years);
    // Indices are set after setItems because a refilled box has lost its earlier selection.
    players->setCurrentIndex(v.playersIndex);
    difficulty->setCurrentIndex(v.difficultyIndex);
    year->setCurrentIndex(v.yearIndex);
    for (QWidget* w : std::initializer_list<QWidget*>{players, difficulty, year, optionsOk})
        w->setEnabled(v.optionsEnabled);
    customFrame->setVisible(v.customVisible);
    for (int k = 0; k < 3; ++k) {
        sliders[k]->setValue(v.sliders[k]);
        sliders[k]->setEnabled(v.customEnabled);
    }
    customOk->setEnabled(v.customEnabled);
    customHelp->setEnabled(v.customEnabled);
    for (int n = 0; n < 2; ++n) {
        const auto& mv = v.managers[n];
        auto& m = managers[n];
        m.frame->setVisible(mv.visible);
        // Text is replaced only when it differs, because setText would move the cursor and clear
        // undo while the player is typing.
        if (m.name->text().toStdString() != mv.name) m.name->setText(q(mv.name));
        m.name->setEnabled(mv.nameEnabled);
        setItems(m.team, mv.teams);
        m.team->setCurrentIndex(mv.teamIndex);
        m.team->setEnabled(mv.teamEnabled);
        // The manager's OK follows the team box's state, not the name's.
        m.ok->setEnabled(mv.teamEnabled);
        m.ownFrame->setVisible(mv.ownTeamVisible);
        if (m.ownName->text().toStdString() != mv.ownTeamName) m.ownName->setText(q(mv.ownTeamName));
        m.ownName->setEnabled(mv.ownTeamEnabled);
        m.ownOk->setEnabled(mv.ownTeamEnabled);
    }
    // The start label and the start button share one visibility flag.
    startLabel->setVisible(v.startVisible);
    start->setVisible(v.startVisible);
    rendering_ = false;
}

} // namespace vp::ui
