// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/Screens.h"

namespace vp::ui {

// ---- Save / load -----------------------------------------------------------------------------

SlotDialog::SlotDialog(bool saving, Shell& shell, std::function<void()> changed, QWidget* parent)
    : DialogWidget(shell, std::move(changed), parent), saving_(saving) {
    setWindowTitle(saving ? "Tallenna peli" : "Lataa peli");
    auto* layout = new QGridLayout(this);
    // The dialog follows its contents: a slot's description may run from "TYHJÄ" to a damaged
    // save's complaint of many lines, and none of it may be cut.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* head = new QHBoxLayout;
    auto* choose = new QLabel("Valitse tallennuspaikka:", this);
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
    slider->setRange(1, 8);
    slider->setInvertedAppearance(true); // slot 1 at the top
    slider->setInvertedControls(true);
    slider->setTickPosition(QSlider::TicksRight);
    slider->setPageStep(1);
    slider->setMinimumHeight(180);
    choose->setBuddy(slider); // its caption stands in the row above it
    slider->setAccessibleName(choose->text().chopped(1));
    layout->addWidget(slider, 1, 0, 2, 1);
    auto* frame = new QGroupBox("Tallennuksen kuvaus:", this);
    auto* fl = new QVBoxLayout(frame);
    description = new QLabel(frame);
    description->setWordWrap(true);
    description->setMinimumWidth(300);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fl->addWidget(description);
    layout->addWidget(frame, 1, 1);
    folder = new QLabel(this);
    folder->setWordWrap(true);
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont small = folder->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    folder->setFont(small);
    layout->addWidget(folder, 2, 1);
    auto* buttons = new QHBoxLayout;
    action = new QPushButton(saving ? "Tallenna" : "Lataa", this);
    cancel = new QPushButton("Peruuta", this);
    help = new QPushButton("?", this);
    action->setDefault(true);
    buttons->addWidget(action);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons, 3, 0, 1, 2);

    connect(slider, &QSlider::valueChanged, this, [this](int k) {
        if (rendering_) return;
        if (saving_)
            shell_.model<SaveScreen>(ScreenId::Save).selectSlot(k);
        else
            shell_.model<LoadScreen>(ScreenId::Load).selectSlot(k);
        render();
    });
    connect(action, &QPushButton::clicked, this, [this] {
        if (saving_)
            shell_.saveDialogSave();
        else
            shell_.loadDialogLoad();
        if (isVisible()) render();
        notifyChanged();
    });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(help, &QPushButton::clicked, this, [this] {
        if (saving_)
            shell_.model<SaveScreen>(ScreenId::Save).help();
        else
            shell_.model<LoadScreen>(ScreenId::Load).help();
    });
}

void SlotDialog::render() {
    rendering_ = true;
    const SlotDialogView v = saving_ ? shell_.model<SaveScreen>(ScreenId::Save).view()
                                     : shell_.model<LoadScreen>(ScreenId::Load).view();
    slider->setValue(v.slot);
    slotCaption->setText(q(v.slotCaption));
    description->setText(q(v.description));
    folder->setText("Tallennuskansio: " + q(v.folder));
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
    notifyChanged();
}

// ---- Settings --------------------------------------------------------------------------------

SettingsDialog::SettingsDialog(Shell& shell, std::function<void()> changed, QWidget* parent)
    : DialogWidget(shell, std::move(changed), parent) {
    setWindowTitle("Asetukset");
    auto* layout = new QVBoxLayout(this);
    auto* pairsFrame = new QGroupBox("Selostajat:", this);
    auto* pl = new QVBoxLayout(pairsFrame);
    for (int k = 0; k < 3; ++k) {
        pairs[k] = new QRadioButton(pairsFrame);
        pl->addWidget(pairs[k]);
        connect(pairs[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on && !rendering_) {
                shell_.model<SettingsScreen>(ScreenId::Settings).selectPair(k + 1);
                render();
            }
        });
    }
    layout->addWidget(pairsFrame);
    auto* newsFrame = new QGroupBox("Formula uutiset teille tarjoaa:", this);
    auto* nl = new QVBoxLayout(newsFrame);
    programme = new QLabel(newsFrame);
    QFont f = programme->font();
    f.setBold(true);
    programme->setFont(f);
    nl->addWidget(programme);
    layout->addWidget(newsFrame);
    auto* reportsFrame = new QGroupBox("Kisaselostukset", this);
    auto* rl = new QVBoxLayout(reportsFrame);
    reports = new QCheckBox("Kisoista tulee selostukset", reportsFrame);
    rl->addWidget(reports);
    layout->addWidget(reportsFrame);
    connect(reports, &QCheckBox::toggled, this, [this](bool on) {
        if (!rendering_) shell_.model<SettingsScreen>(ScreenId::Settings).setRaceReports(on);
    });
    auto* diffFrame = new QGroupBox("Pelin vaikeustaso", this);
    auto* dl = new QVBoxLayout(diffFrame);
    difficulty = new QLabel(diffFrame);
    dl->addWidget(difficulty);
    layout->addWidget(diffFrame);
    auto* note = new QLabel(
        "Kaikki asetukset ovat tallennuskohtaisia. Niitä ei siis tarvitse muuttaa latauksen jälkeen.", this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QHBoxLayout;
    apply = new QPushButton("Muuta asetukset", this);
    help = new QPushButton("?", this);
    cancel = new QPushButton("Peruuta", this);
    apply->setDefault(true);
    buttons->addWidget(apply);
    buttons->addWidget(help);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(apply, &QPushButton::clicked, this, [this] {
        shell_.settingsApply();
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
    for (int k = 0; k < 3; ++k) {
        pairs[k]->setText(q(v.pairCaptions[k]));
        pairs[k]->setChecked(v.selectedPair == k + 1);
    }
    programme->setText(q(v.programme));
    reports->setChecked(v.raceReports);
    difficulty->setText(q(v.difficulty));
    rendering_ = false;
}

void SettingsDialog::reject() {
    shell_.settingsCancel();
    notifyChanged();
}

} // namespace vp::ui
