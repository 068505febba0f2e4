// SPDX-License-Identifier: GPL-3.0-or-later
#include "management/Factory.h"

#include <algorithm>

namespace vp {

// Index 0 of each part is the neutral choice, with both modifiers 0. The other two trade
// performance against reliability: the suspension arms' second choice, for example, gives +2
// performance and -2 reliability.
const std::array<PartMaterials, MaterialParts> MaterialTable = {{
    {N_("Jarrut"), {{{N_("Hiilikuitu"), 0, 0}, {N_("Asbesti"), 1, -1}, {N_("Titaani"), -1, 1}}}},
    {N_("Moottori"),
     {{{N_("Alumiini+Teräs"), 0, 0}, {N_("Valurauta+Teräs"), -1, 0}, {N_("Hiilikuitu+Titaani"), 1, -1}}}},
    {N_("Vaihdelaatikko"),
     {{{N_("Alumiini+Teräs"), 0, 0}, {N_("Hiilikuitu"), 1, -1}, {N_("Hiilikuitu+Teräs"), 2, -1}}}},
    {N_("Tukivarret"), {{{N_("Teräs"), 0, 0}, {N_("Hiilikuitu"), 2, -2}, {N_("Titaani"), -1, 1}}}},
}};

namespace {

// Reads the player's stored choice for the part from slot 1 and clamps it to 0..2, so any stored
// value still indexes the three-entry choices array: a stored 5 reads as 2, and -1 reads as 0.
int Chosen(const World& w, int part, int p) {
    return std::clamp<int>(w.PartMaterial(1, part, p), 0, 2);
}

} // namespace

// Slots 2 and 3 are derived from slot 1. They go stale whenever slot 1 changes unless this runs
// again.
void ApplyMaterialModifiers(World& w, int p) {
    for (int part = 1; part <= MaterialParts; ++part) {
        const Material& m = MaterialTable[part - 1].choices[Chosen(w, part, p)];
        w.PartMaterial(2, part, p) = static_cast<i16>(m.performance);
        w.PartMaterial(3, part, p) = static_cast<i16>(m.reliability);
    }
}

// The captions and choice lists are filled before the team and player check, so even an empty view
// has its lists.
FactoryView FactoryScreen::view() const {
    const World& w = g_.world();
    const int t = w.CurrentTeam.floorInt(), p = w.CurrentPlayer;
    FactoryView v;
    for (int part = 1; part <= MaterialParts; ++part) {
        MaterialListView& l = v.materials[part - 1];
        l.caption = Tr(MaterialTable[part - 1].part);
        for (int k = 0; k < 3; ++k) l.choices[k] = Tr(MaterialTable[part - 1].choices[k].name);
    }
    // Without a valid team and player, the view keeps its defaults: trucks text empty, buttons on,
    // and every list's selection at 0.
    if (t < 1 || t > w.teamCount() || p < 1 || p > MaxPlayers) return v;
    const int trucks = w.TeamTrucks[t].floorInt();
    v.trucks = Fill(Tr("{1}/{2} kpl"), trucks, MaxTrucks);
    v.buyTruckEnabled = trucks < MaxTrucks;
    // A zero designer contract turns the button off and shows the red notice.
    if (w.TeamDesignerContract[t] == 0) {
        v.designEnabled = false;
        v.noDesignerVisible = true;
    }
    const int weeks = w.CarDesignWeeks[p].floorInt();
    // A positive week count means a design is under way. The text shows one week less: a fresh
    // order stores 5 and reads "4 viikkoa", the four weeks of work.
    if (weeks > 0) {
        v.designEnabled = false;
        v.designProgress = Fill(
            TrN("Suunnittelu kestää vielä {1} viikkoa.", "Suunnittelu kestää vielä {1} viikkoa.", weeks - 1),
            weeks - 1);
    }
    for (int part = 1; part <= MaterialParts; ++part) v.materials[part - 1].selected = Chosen(w, part, p);
    return v;
}

void FactoryScreen::buyTruck() {
    World& w = g_.world();
    const int t = w.CurrentTeam.floorInt();
    // The truck limit is checked first, then cash. The Yes/No question is asked only when the
    // truck is affordable.
    if (w.TeamTrucks[t].floorInt() >= MaxTrucks) return; // the button is off
    if (w.TeamMoney[t] < Currency(TruckPrice)) {
        g_.dialogs->tell(Tr("Info"), Tr("Sinulla ei ole tarpeeksi rahaa!"));
        return;
    }
    if (!g_.dialogs->ask(Tr("Varmistus"), Tr("Haluatko varmasti ostaa uuden kuljetusrekan?"))) return;
    // Stores the whole number plus one, dropping any fraction the stored count had.
    w.TeamTrucks[t] = w.TeamTrucks[t].floorInt() + 1;
    w.TeamMoney[t] -= Currency(TruckPrice);
}

void FactoryScreen::designNewCar() {
    World& w = g_.world();
    const int t = w.CurrentTeam.floorInt(), p = w.CurrentPlayer;
    // The button is off without a designer under contract or with a design under way.
    if (w.TeamDesignerContract[t] == 0 || w.CarDesignWeeks[p].floorInt() > 0) return;
    // Unlike a truck, a design has no confirmation: it is paid and started at once. Money is per
    // team, but the countdown is per player.
    if (w.TeamMoney[t] < Currency(NewCarPrice)) {
        g_.dialogs->tell("!", Tr("Sinulla ei ole tarpeeksi rahaa!"));
        return;
    }
    w.TeamMoney[t] -= Currency(NewCarPrice);
    w.CarDesignWeeks[p] = NewCarWeeks;
}

void FactoryScreen::chooseMaterial(int part, int index) {
    // Out-of-range parts or indexes are ignored, leaving both the choice and the modifiers
    // unchanged.
    if (part < 1 || part > MaterialParts || index < 0 || index > 2) return;
    World& w = g_.world();
    const int p = w.CurrentPlayer;
    // The choice is stored first, so that ApplyMaterialModifiers reads the new value.
    w.PartMaterial(1, part, p) = static_cast<i16>(index);
    ApplyMaterialModifiers(w, p);
}

} // namespace vp
