// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Office.h"

#include <cmath>
#include <cstdio>

#include "files/RecordFormat.h"
#include "management/Standings.h"

namespace vp {

// Each check adds at most one line, in the order written. A cooling level of exactly zero raises
// the no-car warning.
std::vector<std::string> OfficeWarnings(const World& w, int t) {
    std::vector<std::string> out;
    if (w.TeamMoney[t] < Currency(0)) out.emplace_back(Tr("Saldo on miinuksella!"));
    if (w.TeamCoolingLevel[t] == Currency(0)) out.emplace_back(Tr("Ajokkia ei ole!"));
    if (w.TeamEngineContract[t] == 0) out.emplace_back(Tr("Moottoreita ei ole!"));
    if (w.TeamTyreContract[t] == 0) out.emplace_back(Tr("Renkaita ei ole!"));
    if (w.TeamOilContract[t] == 0) out.emplace_back(Tr("Öljysopimusta ei ole!"));
    if (w.TeamSponsorContract[t] == 0) out.emplace_back(Tr("Pääsponsori puuttuu!"));
    if (w.TeamDesignerContract[t] == 0) out.emplace_back(Tr("Pääsuunnittelija puuttuu!"));
    // A team's four seats are contiguous: first, second, and the two test seats at first + 2 and
    // first + 3, as the contract loop and the quality table use them.
    const int first = FirstDriverSlot(t), second = SecondDriverSlot(t);
    if (w.PersonName[first].empty()) out.emplace_back(Tr("Ykköskuljettaja puuttuu!"));
    if (w.PersonName[second].empty()) out.emplace_back(Tr("Kakkoskuljettaja puuttuu!"));
    const char* noContract[] = {
        N_("Ykköskuljettajalla ei ole sopimusta!"), N_("Kakkoskuljettajalla ei ole sopimusta!"),
        N_("Kolmoskuljettajalla ei ole sopimusta!"), N_("Neloskuljettajalla ei ole sopimusta!")};
    for (int k = 0; k < 4; ++k) {
        const int s = first + k;
        // Only a filled seat without a contract is flagged; an empty seat is already covered by
        // the lines above.
        if (!w.PersonName[s].empty() && w.PersonContract[s] == 0) out.emplace_back(Tr(noContract[k]));
    }
    bool illegal = false;
    for (int g = 1; g <= GadgetCount; ++g)
        if (w.TeamGadget(g, t) && (g > RuleGadgetCount || !w.GadgetAllowed[g])) illegal = true;
    if (illegal) out.emplace_back(Tr("Autoissamme on sääntöjenvastaisia osia!"));
    return out;
}

OfficeView OfficeScreen::view() const {
    OfficeView v;
    const World& w = g_.world();
    const int t = w.CurrentTeam.floorInt();
    // The captions and scales are filled before the team check, so a view with no game still has
    // its table frame.
    v.qualityRows = {Tr("Aerodynamiikka:"),     Tr("Jäähdytys:"),         Tr("Moottori:"),
                     Tr("Vaihdelaatikko:"),     Tr("Renkaat:"),           Tr("Öljyt:"),
                     Tr("Elektroniikka:"),      Tr("Ykköskuljettaja:"),   Tr("Kakkoskuljettaja:"),
                     Tr("1. testikuljettaja:"), Tr("2. testikuljettaja:")};
    v.qualityScales = {"/20", "/20", "/20", "/20", "/40", "/20", "/20", "/100", "/100", "/100", "/100"};
    // A team number outside 1..teamCount(), such as 0 after BeginNewGame, returns the view with
    // hasGame false.
    if (t < 1 || t > w.teamCount()) return v;
    v.hasGame = true;
    v.saveAllowed = w.CurrentPlayer == 1;
    const int race = w.NextRaceIndex.floorInt();
    // Any nonzero race index shows the race box. The pool needs an index within 1..RaceCount whose
    // race week is the current week.
    v.nextRaceVisible = race != 0;
    v.poolEnabled = race >= 1 && race <= RaceCount && w.RaceWeek[race].value() == w.Week.value();
    v.heading = std::to_string(w.Week.floorInt()) + "\n" + std::to_string(w.SeasonYear.floorInt()) + "\n" +
                w.TeamPrincipal[t];
    v.cash = OfficeCashText(w.TeamMoney[t]);
    v.morale = DecimalText(w.TeamStaffMorale[t].value());

    const int first = FirstDriverSlot(t), second = SecondDriverSlot(t);
    v.pointsVisible = !w.PersonName[first].empty() || !w.PersonName[second].empty();
    v.pointsNames = w.PersonName[first] + "\n" + w.PersonName[second] + "\n\n" + w.TeamName[t];
    auto driverPoints = [&](int s) {
        if (w.PersonName[s].empty()) return std::string("-");
        // Each driver is shown as points followed by their standing in brackets; an empty seat
        // shows "-".
        return std::to_string(w.PersonSeasonPoints[s]) + "(" + std::to_string(DriverStandingPosition(w, s)) +
               ")";
    };
    v.pointsValues = driverPoints(first) + "\n" + driverPoints(second) + "\n\n" +
                     std::to_string(w.TeamSeasonPoints[t]) + "(" + std::to_string(StandingPosition(w, t)) +
                     ")";

    auto raceText = [&](int r) {
        // TRANSLATORS: the next race: {1} the track's place, {2} the race's number in the season,
        // {3} the country, {4} the lap's length, {5} the laps, {6} the week of the race.
        return Fill(Tr("Paikka: {1} ({2}/17)\nMaa: {3}\nRadan pituus: {4} km\nKierrosten lukumäärä: {5}\n"
                       "Viikolla: {6}\n"),
                    w.TrackPlace[r], r, TrWord(w.TrackCountry[r]), w.TrackLength[r], w.TrackLaps[r],
                    w.RaceWeek[r].floorInt());
    };
    // The next race's text is filled only for an index within the season. All RaceCount races are
    // listed regardless.
    if (v.nextRaceVisible && race <= RaceCount) v.nextRace = raceText(race);
    for (int r = 1; r <= RaceCount; ++r) v.seasonRaces.push_back(raceText(r));
    // A part the team lacks and an empty seat show "-" without a scale. Engines, tyres and oils
    // come with a supplier contract: without one the car runs without them, whatever level the
    // last supplier's parts had.
    constexpr const char* Missing = "-";
    const bool engine = w.TeamEngineContract[t] > 0, tyres = w.TeamTyreContract[t] > 0,
               oils = w.TeamOilContract[t] > 0;
    // A level is shown only when it is positive and, for engines, tyres and oils, a contract is
    // running. For example, engine level 14 with no engine contract shows "-" and clears that
    // row's "/20".
    auto part = [&](int row, Currency level, bool supplied = true) {
        if (supplied && level > Currency(0)) return DecimalText(level);
        v.qualityScales[static_cast<std::size_t>(row)].clear();
        return std::string(Missing);
    };
    // A driver's figure is the sum of five skills, shown against "/100".
    auto seat = [&](int row, int s) {
        if (w.PersonName[s].empty()) {
            v.qualityScales[static_cast<std::size_t>(row)].clear();
            return std::string(Missing);
        }
        int sum = 0;
        for (int k = 1; k <= 5; ++k) sum += w.PersonSkill(k, s);
        return std::to_string(sum);
    };
    // The reliabilities stand against the same "/20" as the levels, on the rows that have one.
    v.reliabilityScales.assign(v.qualityRows.size(), "");
    // Whether a reliability is shown depends on the part's level and contract, not on the
    // reliability value itself.
    auto reliability = [&](int row, Currency level, Currency value, bool supplied = true) {
        if (!supplied || level <= Currency(0)) return std::string(Missing);
        v.reliabilityScales[static_cast<std::size_t>(row)] = "/20";
        return DecimalText(value);
    };
    // The tyre row shows dry plus wet against "/40".
    v.levels = part(0, w.TeamAeroLevel[t]) + "\n" + part(1, w.TeamCoolingLevel[t]) + "\n" +
               part(2, w.TeamEngineLevel[t], engine) + "\n" + part(3, w.TeamGearboxLevel[t]) + "\n" +
               part(4, w.TeamTyreLevel(1, t) + w.TeamTyreLevel(2, t), tyres) + "\n" +
               part(5, w.TeamOilLevel[t], oils) + "\n" + part(6, w.TeamElectronicsLevel[t]) + "\n" +
               seat(7, first) + "\n" + seat(8, second) + "\n" + seat(9, first + 2) + "\n" +
               seat(10, first + 3);
    // The blank lines keep each figure beside its quality row. Two come before the engine (row 2),
    // and one sits between the gearbox and the oils for the tyre row. Nothing is written for the
    // aero, cooling or driver rows.
    v.reliabilities = "\n\n" + reliability(2, w.TeamEngineLevel[t], w.TeamEngineReliability[t], engine) +
                      "\n" + reliability(3, w.TeamGearboxLevel[t], w.TeamGearboxReliability[t]) + "\n\n" +
                      reliability(5, w.TeamOilLevel[t], w.TeamOilReliability[t], oils) + "\n" +
                      reliability(6, w.TeamElectronicsLevel[t], w.TeamElectronicsReliability[t]);
    v.warnings = OfficeWarnings(w, t);
    return v;
}

} // namespace vp
