#include "shell/Office.h"

#include <cmath>
#include <cstdio>

#include "files/RecordFormat.h"
#include "management/Standings.h"

namespace vp {

std::vector<std::string> OfficeWarnings(const World& w, int t) {
    std::vector<std::string> out;
    if (w.TeamMoney[t] < Currency(0)) out.push_back("Saldo on miinuksella!");
    if (w.TeamCoolingLevel[t] == Currency(0)) out.push_back("Ajokkia ei ole!");
    if (w.TeamEngineContract[t] == 0) out.push_back("Moottoreita ei ole!");
    if (w.TeamTyreContract[t] == 0) out.push_back("Renkaita ei ole!");
    if (w.TeamOilContract[t] == 0) out.push_back("Öljysopimusta ei ole!");
    if (w.TeamSponsorContract[t] == 0) out.push_back("Pääsponsori puuttuu!");
    if (w.TeamDesignerContract[t] == 0) out.push_back("Pääsuunnittelija puuttuu!");
    const int first = FirstDriverSlot(t), second = SecondDriverSlot(t);
    if (w.PersonName[first].empty()) out.push_back("Ykköskuljettaja puuttuu!");
    if (w.PersonName[second].empty()) out.push_back("Kakkoskuljettaja puuttuu!");
    const char* noContract[] = {"Ykköskuljettajalla ei ole sopimusta!", "Kakkoskuljettajalla ei ole sopimusta!",
                                "Kolmoskuljettajalla ei ole sopimusta!", "Neloskuljettajalla ei ole sopimusta!"};
    for (int k = 0; k < 4; ++k) {
        const int s = first + k;
        if (!w.PersonName[s].empty() && w.PersonContract[s] == 0) out.push_back(noContract[k]);
    }
    bool illegal = false;
    for (int g = 1; g <= GadgetCount; ++g)
        if (w.TeamGadget(g, t) && (g > RuleGadgetCount || !w.GadgetAllowed[g])) illegal = true;
    if (illegal) out.push_back("Autoissamme on sääntöjenvastaisia osia!");
    return out;
}

OfficeView OfficeScreen::view() const {
    OfficeView v;
    const World& w = g_.world();
    const int t = w.CurrentTeam.floorInt();
    v.qualityRows = {"Aerodynamiikka:", "Jäähdytys:",       "Moottori:",           "Vaihdelaatikko:",
                     "Renkaat:",        "Öljyt:",           "Elektroniikka:",      "Ykköskuljettaja:",
                     "Kakkoskuljettaja:", "1. testikuljettaja:", "2. testikuljettaja:"};
    v.qualityScales = {"/20", "/20", "/20", "/20", "/40", "/20", "/20", "/100", "/100", "/100", "/100"};
    if (t < 1 || t > w.teamCount()) return v;
    v.hasGame = true;
    v.saveAllowed = w.CurrentPlayer == 1;
    const int race = w.NextRaceIndex.floorInt();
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
        return std::to_string(w.PersonSeasonPoints[s]) + "(" + std::to_string(DriverStandingPosition(w, s)) + ")";
    };
    v.pointsValues = driverPoints(first) + "\n" + driverPoints(second) + "\n\n" +
                     std::to_string(w.TeamSeasonPoints[t]) + "(" + std::to_string(StandingPosition(w, t)) + ")";

    if (v.nextRaceVisible && race <= RaceCount) {
        v.nextRace = "Paikka: " + w.TrackPlace[race] + " (" + std::to_string(race) + "/17)\n" + "Maa: " +
                     w.TrackCountry[race] + "\n" + "Radan pituus: " + w.TrackLength[race] + " km\n" +
                     "Kierrosten lukumäärä: " + w.TrackLaps[race] + "\n" + "Viikolla: " +
                     std::to_string(w.RaceWeek[race].floorInt()) + "\n";
    }
    auto skillSum = [&](int s) {
        int sum = 0;
        for (int k = 1; k <= 5; ++k) sum += w.PersonSkill(k, s);
        return std::to_string(sum);
    };
    v.levels = DecimalText(w.TeamAeroLevel[t]) + "\n" + DecimalText(w.TeamCoolingLevel[t]) + "\n" +
               DecimalText(w.TeamEngineLevel[t]) + "\n" + DecimalText(w.TeamGearboxLevel[t]) + "\n" +
               DecimalText(w.TeamTyreLevel(1, t) + w.TeamTyreLevel(2, t)) + "\n" + DecimalText(w.TeamOilLevel[t]) +
               "\n" + DecimalText(w.TeamElectronicsLevel[t]) + "\n" + skillSum(first) + "\n" + skillSum(second) +
               "\n" + skillSum(first + 2) + "\n" + skillSum(first + 3);
    v.reliabilities = "\n\n" + DecimalText(w.TeamEngineReliability[t]) + "\n" +
                      DecimalText(w.TeamGearboxReliability[t]) + "\n\n" + DecimalText(w.TeamOilReliability[t]) +
                      "\n" + DecimalText(w.TeamElectronicsReliability[t]);
    v.warnings = OfficeWarnings(w, t);
    return v;
}

} // namespace vp
