// SPDX-License-Identifier: GPL-3.0-or-later
#include "development/Reliability.h"

#include <array>

#include "development/Development.h"
#include "world/Tr.h"

namespace vp {

namespace {

// The same CR-only separator as in the development notes.
const char* const LineBreak = "\r";
constexpr int ReliabilityAreas = 4;

// Areas 1..3 are engine, gearbox and electronics; any other number, 4 included, gives the oils.
Currency& ReliabilityOf(World& w, int area, int t) {
    switch (area) {
    case 1:
        return w.TeamEngineReliability[t];
    case 2:
        return w.TeamGearboxReliability[t];
    case 3:
        return w.TeamElectronicsReliability[t];
    default:
        return w.TeamOilReliability[t];
    }
}

// Counts only the in-use flags (index 2), giving 0, 1 or 2.
int FacilitiesInUse(const World& w, int t) {
    return (w.TeamWindTunnel(2, t) ? 1 : 0) + (w.TeamTestTrack(2, t) ? 1 : 0);
}

// Adds the finding when the value has room to grow (strictly between 0 and 20), then keeps
// all four values at most 20.
bool ApplyFinding(World& w, int t, int area, Currency gain) {
    Currency& v = ReliabilityOf(w, area, t);
    if (!(v > Currency(0) && v < TopLevel)) return false;
    v += gain;
    // Capping all four after each finding keeps every reliability at or below TopLevel.
    for (int a = 1; a <= ReliabilityAreas; ++a)
        if (ReliabilityOf(w, a, t) > TopLevel) ReliabilityOf(w, a, t) = TopLevel;
    return true;
}

constexpr std::array<const char*, 5> PlayerNotes = {
    "",
    N_("Testaus paljastaa moottorissa olleen luotettavuusongelman."),
    N_("Vaihteistosta saadaan luotettavampi versio."),
    N_("Testauksen saldona uudet sähköjohtimet lisäävät luotettavuutta."),
    N_("Uusi bensaseos on havaittu todella luotettavaksi."),
};

constexpr std::array<std::array<const char*, 2>, 5> RivalNews = {{
    {"", ""},
    {N_("{T} saa moottoristaan luotettavamman version."),
     N_("{T}-talli saa käyttöönsä luotettavammat moottorit.")},
    {N_("{T} kehittää luotettavamman vaihteiston."),
     N_("{T}-tallin insinöörit rakentavat luotettavamman vaihteiston.")},
    {N_("{T} parantaa elektroniikan luotettavuutta."),
     N_("{T}-tallin elektroniikkapuolen luotettavuus paranee.")},
    {N_("{T} saa luotettavammat öljyt ja bensat."), N_("{T}-talli kehittää luotettavammat öljyt.")},
}};

// The Finnish news text in the chosen language with the team's name at {T}.
std::string WithTeam(const char* text, const std::string& team) {
    std::string s = Tr(text);
    const auto at = s.find("{T}");
    if (at != std::string::npos) s.replace(at, 3, team);
    return s;
}

// k tenths, so Tenths(2) is 0.2.
Currency Tenths(int k) {
    return Currency::fromRaw(std::int64_t{k} * (Currency::Scale / 10));
}

} // namespace

bool ReliabilityFindingsWeek(const World& w) {
    const int r = w.NextRaceIndex.floorInt();
    // Outside 1..RaceCount there is no pending race, so there are no findings.
    if (r <= 0 || r > RaceCount) return false;
    // False only when the race stored at index r-1 fell in the week before the current Week.
    return w.RaceWeek[r - 1].value() != w.Week.value() - 1;
}

void FindReliabilityPlayer(Game& g) {
    World& w = g.world();
    if (!ReliabilityFindingsWeek(w)) return;
    const int p = w.CurrentPlayer;
    const int t = w.CurrentTeam.floorInt();
    if (p < 1 || p > MaxPlayers || t < 1 || t > w.teamCount()) return;
    // Workers count a fiftieth each, so the limit may be fractional.
    const double limit =
        FacilitiesInUse(w, t) + w.StaffWorkforce(1, p).value() / 50.0 + w.TeamTestingBudget[t].toDouble();
    for (int a = 1; a <= ReliabilityAreas; ++a) {
        // Both dice are drawn for every area, whether or not the finding lands.
        const int x = g.random.wholeNumber(60);
        const Currency gain = Tenths(g.random.wholeNumber(3));
        if (x < limit && ApplyFinding(w, t, a, gain)) {
            w.MessageLines[3] += LineBreak;
            w.MessageLines[3] += Tr(PlayerNotes[a]);
        }
    }
}

void FindReliabilityRivals(Game& g) {
    World& w = g.world();
    if (!ReliabilityFindingsWeek(w)) return;
    for (int t = 1; t <= w.teamCount(); ++t) {
        if (RunByPlayer(w, t)) continue;
        // Rivals count each facility as 3 and have no workers: two facilities and budget 4 give
        // 10, so x = 1..9 succeeds, 15%.
        const Currency limit = Currency(3 * FacilitiesInUse(w, t)) + w.TeamTestingBudget[t];
        for (int a = 1; a <= ReliabilityAreas; ++a) {
            const int x = g.random.wholeNumber(60);
            const Currency gain = Tenths(g.random.wholeNumber(3));
            if (Currency(x) < limit && ApplyFinding(w, t, a, gain)) {
                // The wording die is drawn only for an applied finding.
                w.NewsLines[2] += WithTeam(RivalNews[a][g.random.draw(2)], w.TeamName[t]);
                w.NewsLines[2] += LineBreak;
            }
        }
    }
}

} // namespace vp
