// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/Application.h"
#include "ui/Screens.h"

namespace vp::ui {

// ---- Save / load -----------------------------------------------------------------------------

SlotDialog::SlotDialog(bool saving, Shell& shell, std::function<void()> changed, QWidget* parent)
    : DialogWidget(shell, std::move(changed), parent), saving_(saving) {
    // One class serves both the save and the load dialog: `saving_` picks the title here and, in
    // every handler below, which shell model (Save or Load) is asked and told.
    setWindowTitle(saving ? QTr("Tallenna peli") : QTr("Lataa peli"));
    auto* layout = new QGridLayout(this);
    // The dialog follows its contents: a slot's description may run from "TYHJÄ" to a damaged
    // save's complaint of many lines, and none of it may be cut.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The heading row spans both grid columns (row 0, columns 0–1); the stretch pushes the bold
    // slot name to the right edge, away from the fixed caption.
    auto* head = new QHBoxLayout;
    auto* choose = new QLabel(QTr("Valitse tallennuspaikka:"), this);
    head->addWidget(choose);
    head->addStretch();
    // The slider has no numbers of its own: the slot it points at is named here.
    slotCaption = new QLabel(this);
    QFont bold = slotCaption->font();
    bold.setBold(true);
    slotCaption->setFont(bold);
    head->addWidget(slotCaption);
    layout->addLayout(head, 0, 0, 1, 2);
    slider = new QSlider(Qt::Vertical, this);
    // Slots are numbered from 1 to 8, and a page step of 1 makes PageUp and PageDown move one slot
    // at a time, like the arrow keys.
    slider->setRange(1, 8);
    slider->setInvertedAppearance(true); // slot 1 at the top
    // Inverted controls go with the inverted appearance, so keys and wheel move along the flipped
    // drawing, with slot 1 still at the top.
    slider->setInvertedControls(true);
    slider->setTickPosition(QSlider::TicksRight);
    slider->setPageStep(1);
    slider->setMinimumHeight(180);
    choose->setBuddy(slider); // its caption stands in the row above it
    // `chopped(1)` drops the caption's last character, the colon of "Valitse tallennuspaikka:", so
    // the accessible name reads without it.
    slider->setAccessibleName(choose->text().chopped(1));
    // The slider spans rows 1–2, so it stands beside both the description frame and the folder
    // line.
    layout->addWidget(slider, 1, 0, 2, 1);
    auto* frame = new QGroupBox(QTr("Tallennuksen kuvaus:"), this);
    auto* fl = new QVBoxLayout(frame);
    description = new QLabel(frame);
    description->setWordWrap(true);
    // The wrapped description gets a floor for its width, so a many-line complaint wraps against
    // 300 pixels rather than a narrower column.
    description->setMinimumWidth(300);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fl->addWidget(description);
    layout->addWidget(frame, 1, 1);
    folder = new QLabel(this);
    folder->setWordWrap(true);
    // Mouse selection lets the player copy the folder path out of the dialog.
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont small = folder->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    folder->setFont(small);
    layout->addWidget(folder, 2, 1);
    auto* buttons = new QHBoxLayout;
    action = new QPushButton(saving ? QTr("Tallenna") : QTr("Lataa"), this);
    cancel = new QPushButton(QTr("Peruuta"), this);
    help = new QPushButton("?", this);
    action->setDefault(true);
    buttons->addWidget(action);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons, 3, 0, 1, 2);

    // `render()` sets the slider's value, which emits `valueChanged`. The `rendering_` guard keeps
    // that echo from selecting the slot again and recursing. A real move tells the model slot k,
    // then redraws so the caption and description follow.
    connect(slider, &QSlider::valueChanged, this, [this](int k) {
        if (rendering_) return;
        if (saving_)
            shell_.model<SaveScreen>(ScreenId::Save).selectSlot(k);
        else
            shell_.model<LoadScreen>(ScreenId::Load).selectSlot(k);
        render();
    });
    // The shell's save or load may leave the dialog hidden, so it is redrawn only while still
    // shown. The change is reported either way.
    connect(action, &QPushButton::clicked, this, [this] {
        if (saving_)
            shell_.saveDialogSave();
        else
            shell_.loadDialogLoad();
        if (isVisible()) render();
        notifyChanged();
    });
    // The cancel button goes through `reject()`, so it shares the path that Esc and the close
    // button take.
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(help, &QPushButton::clicked, this, [this] {
        if (saving_)
            shell_.model<SaveScreen>(ScreenId::Save).help();
        else
            shell_.model<LoadScreen>(ScreenId::Load).help();
    });
}

// Every redraw takes a fresh view from the model. `rendering_` stays set while the controls are
// filled, so their own signals do not feed back into the model.
void SlotDialog::render() {
    rendering_ = true;
    const SlotDialogView v = saving_ ? shell_.model<SaveScreen>(ScreenId::Save).view()
                                     : shell_.model<LoadScreen>(ScreenId::Load).view();
    slider->setValue(v.slot);
    slotCaption->setText(q(v.slotCaption));
    description->setText(q(v.description));
    // `Fill` puts the folder into the `{1}` of the translated caption.
    folder->setText(q(Fill(Tr("Tallennuskansio: {1}"), v.folder)));
    action->setEnabled(v.actionEnabled);
    cancel->setEnabled(v.cancelEnabled);
    rendering_ = false;
}

void SlotDialog::reject() {
    // Esc and the window's close button act as "Peruuta", which the first save does not allow.
    if (saving_)
        shell_.saveDialogCancel();
    else
        shell_.loadDialogCancel();
    // The change is reported once the shell has dealt with the cancel, whatever it decided.
    notifyChanged();
}

// ---- Settings --------------------------------------------------------------------------------

SettingsDialog::SettingsDialog(Shell& shell, std::function<void()> changed, QWidget* parent)
    : DialogWidget(shell, std::move(changed), parent) {
    // The fixed captions; the choices are drawn by render().
    const SettingsView fixed = shell_.model<SettingsScreen>(ScreenId::Settings).view();
    // The title and the fixed notes come from the view once, at construction; only the choices are
    // redrawn later.
    setWindowTitle(q(fixed.title));
    auto* layout = new QVBoxLayout(this);
    auto* pairsFrame = new QGroupBox(QTr("Selostajat:"), this);
    auto* pl = new QVBoxLayout(pairsFrame);
    // There are three commentator pairs, numbered 1–3 by the model, hence `k + 1` here and in
    // `render()`.
    for (int k = 0; k < 3; ++k) {
        pairs[k] = new QRadioButton(pairsFrame);
        pl->addWidget(pairs[k]);
        // `toggled` fires for the button turned off as well as the one turned on, so only the "on"
        // side acts. It is also skipped while `render()` checks buttons. A real choice is redrawn
        // at once so the captions follow it.
        connect(pairs[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on && !rendering_) {
                shell_.model<SettingsScreen>(ScreenId::Settings).selectPair(k + 1);
                render();
            }
        });
    }
    layout->addWidget(pairsFrame);
    auto* newsFrame = new QGroupBox(QTr("Formula uutiset teille tarjoaa:"), this);
    auto* nl = new QVBoxLayout(newsFrame);
    programme = new QLabel(newsFrame);
    QFont f = programme->font();
    f.setBold(true);
    programme->setFont(f);
    nl->addWidget(programme);
    layout->addWidget(newsFrame);
    auto* reportsFrame = new QGroupBox(QTr("Kisaselostukset"), this);
    auto* rl = new QVBoxLayout(reportsFrame);
    reports = new QCheckBox(QTr("Kisoista tulee selostukset"), reportsFrame);
    rl->addWidget(reports);
    layout->addWidget(reportsFrame);
    connect(reports, &QCheckBox::toggled, this, [this](bool on) {
        // The guard stops `render()`'s `setChecked` from writing the same value back as though the
        // player had chosen it.
        if (!rendering_) shell_.model<SettingsScreen>(ScreenId::Settings).setRaceReports(on);
    });
    auto* diffFrame = new QGroupBox(QTr("Pelin vaikeustaso"), this);
    auto* dl = new QVBoxLayout(diffFrame);
    difficulty = new QLabel(diffFrame);
    dl->addWidget(difficulty);
    layout->addWidget(diffFrame);
    auto* note = new QLabel(q(fixed.note), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    // The language belongs to the window: remembered in its settings file, taken at the next start.
    auto* languageFrame = new QGroupBox(q(fixed.languageFrame), this);
    auto* ll = new QVBoxLayout(languageFrame);
    auto* choices = new QHBoxLayout;
    for (std::size_t k = 0; k < std::size(Languages); ++k) {
        // Each language in its own name, as a player who does not read the window's language
        // still finds his own.
        languages[k] = new QRadioButton(QString::fromUtf8(Languages[k].name), languageFrame);
        choices->addWidget(languages[k]);
        connect(languages[k], &QRadioButton::toggled, this, [this, k](bool on) {
            // A language choice goes only to the model here. It reaches the settings file through
            // the apply handler below.
            if (on && !rendering_)
                shell_.model<SettingsScreen>(ScreenId::Settings).selectLanguage(Languages[k].language);
        });
    }
    choices->addStretch();
    ll->addLayout(choices);
    auto* languageNote = new QLabel(q(fixed.languageNote), languageFrame);
    languageNote->setWordWrap(true);
    ll->addWidget(languageNote);
    layout->addWidget(languageFrame);
    auto* buttons = new QHBoxLayout;
    apply = new QPushButton(QTr("Muuta asetukset"), this);
    help = new QPushButton("?", this);
    cancel = new QPushButton(QTr("Peruuta"), this);
    apply->setDefault(true);
    buttons->addWidget(apply);
    buttons->addWidget(help);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(apply, &QPushButton::clicked, this, [this] {
        shell_.settingsApply();
        // The language goes to the window's settings file, and only when it changed.
        const Language next = shell_.model<SettingsScreen>(ScreenId::Settings).startLanguage();
        // With no language remembered yet, Finnish is assumed: on a first run, applying with
        // Finnish writes nothing, while any other language is written.
        if (RememberedLanguage().value_or(Language::Finnish) != next) RememberLanguage(next);
        notifyChanged();
    });
    connect(help, &QPushButton::clicked, this,
            [this] { shell_.model<SettingsScreen>(ScreenId::Settings).help(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    setMinimumWidth(380);
}

void SettingsDialog::render() {
    rendering_ = true;
    const SettingsView v = shell_.model<SettingsScreen>(ScreenId::Settings).view();
    // The pair captions are set on every redraw, since they come from the view rather than from
    // the fixed captions.
    for (int k = 0; k < 3; ++k) {
        pairs[k]->setText(q(v.pairCaptions[k]));
        pairs[k]->setChecked(v.selectedPair == k + 1);
    }
    programme->setText(q(v.programme));
    reports->setChecked(v.raceReports);
    difficulty->setText(q(v.difficulty));
    // Only the button whose language equals the view's is checked; all the others are cleared.
    for (std::size_t k = 0; k < std::size(Languages); ++k)
        languages[k]->setChecked(v.language == Languages[k].language);
    rendering_ = false;
}

void SettingsDialog::reject() {
    // Cancelling hands back to the shell's settings cancel, then reports the change.
    shell_.settingsCancel();
    notifyChanged();
}

} // namespace vp::ui
