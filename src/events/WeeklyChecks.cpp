// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/WeeklyChecks.h"

#include "management/Standings.h"
#include "world/Tr.h"

namespace vp {

namespace {

// Any gadget above RuleGadgetCount counts as banned, and the short circuit keeps GadgetAllowed
// from being read past its range.
bool IsBanned(const World& w, int gadget) {
    return gadget > RuleGadgetCount || !w.GadgetAllowed[gadget];
}

void AddMorale(World& w, int t, double delta) {
    w.TeamStaffMorale[t] = w.TeamStaffMorale[t].value() + delta;
}

// True when one of players 1..PlayerCount manages team t; it picks the morale floor.
bool RunByPlayer(const World& w, int t) {
    for (int n = 1; n <= w.PlayerCount; ++n)
        if (w.PlayerTeam[n].floorInt() == t) return true;
    return false;
}

} // namespace

void AddEveningNote(World& w, const std::string& sentence) {
    w.MessageLines[3] += "\r";
    w.MessageLines[3] += sentence;
}

void InspectAfterRace(Game& g) {
    World& w = g.world();
    // No inspection due means no draw, so the random sequence moves only in inspection weeks.
    if (!w.InspectionDue) return;
    const int t = w.CurrentTeam.floorInt();
    const int gadget = g.random.wholeNumber(GadgetCount);
    // Only the one drawn gadget is judged, so a team with a banned gadget fitted escapes whenever
    // another gadget is drawn.
    if (w.TeamGadget(gadget, t) && IsBanned(w, gadget)) {
        AddEveningNote(
            w, Tr("AUTOSI EIVÄT LÄPÄISSEET FIAN TUTKIMUKSIA LAITTOMIEN OSIEN TAKIA JA TALLISI TUOMITAAN "
                  "MENETTÄMÄÄN KAIKKI PISTEENSÄ JA MAKSAMAAN 50 MILJOONAA EUROA!!!"));
        w.TeamMoney[t] -= Currency(50'000'000);
        w.TeamSeasonPoints[t] = 0;
        AddMorale(w, t, -3);
    }
    // This is judged apart from the gadget, so one week can bring both the 50 M€ and the 10 M€
    // fines.
    if (w.PersonContract[FirstDriverSlot(t)] == 0 && w.PersonContract[SecondDriverSlot(t)] == 0) {
        AddEveningNote(
            w, Tr("Koska tallisi molemmat autot eivät startanneet kilpailuun, FIA langettaa sinulle 10 "
                  "miljoonan euron sanktion."));
        w.TeamMoney[t] -= Currency(10'000'000);
        AddMorale(w, t, -1);
    }
}

void CheckWageDiscontent(Game& g) {
    World& w = g.world();
    const int t = w.CurrentTeam.floorInt();
    const int x = g.random.wholeNumber(750);
    // A higher wage covers more of 1..750. At 600 only x 601..750 get through, a 150 in 750
    // chance; at 750 or more x never does.
    if (x <= w.StaffWorkforce(2, w.CurrentPlayer).value()) return;
    switch (g.random.wholeNumber(3)) {
    case 1:
        AddEveningNote(w, Tr("Työntekijät eivät ole tyytyväisiä palkkoihinsa."));
        break;
    case 2:
        AddEveningNote(
            w, Tr("Työntekijät eivät ole tyytyväisiä palkkoihinsa ja ryöstävät tavaraa miljoonan(!) euron "
                  "edestä!"));
        w.TeamMoney[t] -= Currency(1'000'000);
        break;
    default:
        AddEveningNote(
            w,
            Tr("Työntekijät eivät ole tyytyväisiä palkkoihinsa ja murisevat pahasti. Motivaatio laskee..."));
        AddMorale(w, t, -1);
        break;
    }
}

void AgeTrucks(Game& g) {
    World& w = g.world();
    const int t = w.CurrentTeam.floorInt();
    // The draw comes first, so it is taken even by a team without trucks; only a 4 wears one out.
    if (g.random.wholeNumber(52) != 4 || w.TeamTrucks[t].value() < 1) return;
    AddEveningNote(w, Tr("Yksi kuljetusrekkasi on vanhentunut ja se joudutaan poistamaan käytöstä."));
    w.TeamTrucks[t] = w.TeamTrucks[t].value() - 1;
}

void WeeklyDriverTick(World& w) {
    for (int s = 1; s <= MaxPersons; ++s) {
        if (!w.PersonName[s].empty() && w.PersonCondition[s] < 3) ++w.PersonCondition[s];
        // The clearing comes before the countdown, so a mood set for w weeks lasts w + 1 ticks.
        if (w.personMoodWeeks(s) == 0) w.personMood(s) = 0;
        if (w.personMoodWeeks(s) > 0) --w.personMoodWeeks(s);
    }
}

void UpdateStaffMorale(Game& g) {
    World& w = g.world();
    g.random.reseedFromClock();
    // Standing is measured against the team's own index. Team 4 gains r in places 1..3 and loses r
    // in place 7 and below; places 4..6 change nothing.
    for (int i = 1; i <= w.teamCount(); ++i) {
        if (w.Week.value() > 20) {
            const int r = g.random.draw(2);
            const int place = StandingPosition(w, i);
            if (place < i) AddMorale(w, i, r);
            if (place > i + 2) AddMorale(w, i, -r);
        }
        if (w.TeamMoney[i] < Currency(0)) AddMorale(w, i, -g.random.wholeNumber(2));
        // x runs 1..30, so 3 trucks give a point on x = 1 or 2, a 2 in 30 chance.
        if (g.random.wholeNumber(30) < w.TeamTrucks[i].value()) AddMorale(w, i, 1);
        const double floor = RunByPlayer(w, i) ? PlayerMoraleFloor : RivalMoraleFloor;
        // The clamps come after all of the team's changes, so no single week can leave morale
        // outside them.
        if (w.TeamStaffMorale[i].value() > MoraleCeiling) w.TeamStaffMorale[i] = MoraleCeiling;
        if (w.TeamStaffMorale[i].value() < floor) w.TeamStaffMorale[i] = floor;
    }
}

} // namespace vp
