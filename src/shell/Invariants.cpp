#include "shell/Invariants.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "events/WeeklyChecks.h"
#include "race/Session.h"
#include "world/Limits.h"

namespace vp {

std::vector<std::string> CheckDriverInvariants(const World& w) {
    std::vector<std::string> broken;
    auto fail = [&](const std::string& what) { broken.push_back(what); };
    const int teams = w.teamCount();
    std::set<int> ids;
    for (int p = 1; p <= MaxPersons; ++p) {
        const bool named = !w.PersonName[p].empty();
        const std::string slot = "slot " + std::to_string(p);
        if (named != (w.PersonId[p] != 0)) fail(slot + ": name and id disagree");
        if (p <= 52 && TeamOfPerson(p) > teams && named) fail(slot + ": a seat beyond the last team");
        if (!named) continue;
        if (!ids.insert(w.PersonId[p]).second) fail(slot + ": id " + std::to_string(w.PersonId[p]) + " used twice");
        if (w.PersonId[p] >= w.NextPersonId) fail(slot + ": id not below the next id");
        for (int k = 1; k <= 5; ++k)
            if (w.PersonSkill(k, p) < 1 || w.PersonSkill(k, p) > 20)
                fail(slot + ": skill " + std::to_string(k) + " is " + std::to_string(w.PersonSkill(k, p)));
        if (w.PersonContract[p] < 0) fail(slot + ": negative contract");
        // Years left count only in a team seat: a free driver under contract would never be
        // priced again.
        if (p >= FirstPoolSlot && w.PersonContract[p] != 0) fail(slot + ": a free driver under contract");
    }
    // The free pool stands packed from slot 53.
    bool gap = false;
    for (int p = FirstPoolSlot; p <= MaxPersons; ++p) {
        if (w.PersonName[p].empty())
            gap = true;
        else if (gap)
            fail("the free pool has a gap before slot " + std::to_string(p));
    }
    return broken;
}

std::vector<std::string> CheckWorldInvariants(const World& w) {
    std::vector<std::string> broken;
    auto fail = [&](const std::string& what) { broken.push_back(what); };
    const int teams = w.teamCount();
    if (teams < 1 || teams > MaxTeams) fail("team count " + std::to_string(teams));
    for (int n = 1; n <= w.PlayerCount; ++n) {
        const int t = w.PlayerTeam[n].floorInt();
        if (t < 1 || t > teams) fail("player " + std::to_string(n) + " has team " + std::to_string(t));
    }
    if (w.CurrentTeam.value() != w.PlayerTeam[w.CurrentPlayer].value()) fail("current team is not the player's");

    for (auto& line : CheckDriverInvariants(w)) fail(line);
    for (int t = 1; t <= teams; ++t) {
        for (int k = 1; k <= 5; ++k)
            if (!w.TeamDesignerName[t].empty() && (w.TeamDesignerSkill(k, t) < 1 || w.TeamDesignerSkill(k, t) > 30))
                fail("team " + std::to_string(t) + ": designer skill out of range");
        for (const Currency c : {w.TeamAeroLevel[t], w.TeamCoolingLevel[t], w.TeamGearboxLevel[t],
                                 w.TeamElectronicsLevel[t], w.TeamEngineLevel[t]})
            if (c < Currency(0) || c > Currency(40)) fail("team " + std::to_string(t) + ": a part level out of range");
        if (std::fabs(w.TeamMoney[t].toDouble()) > MaxLoadedTeamMoney) fail("team " + std::to_string(t) + ": money runs away");
        if (w.TeamTrucks[t].value() < 0 || w.TeamTrucks[t].value() > 15) fail("team " + std::to_string(t) + ": trucks");
    }
    // TOP-20 tables: filled from the top, in order.
    World& mutableWorld = const_cast<World&>(w); // the table list needs non-const access; nothing is written
    for (const TopTableRef& t : TopTables(mutableWorld)) {
        for (int k = 2; k <= TopRanks; ++k) {
            if ((*t.name)[k].empty()) continue;
            if ((*t.name)[k - 1].empty()) fail(std::string(t.heading) + ": a gap above rank " + std::to_string(k));
            const double above = t.wholeValue ? (*t.wholeValue)[k - 1] : (*t.pointValue)[k - 1];
            const double here = t.wholeValue ? (*t.wholeValue)[k] : (*t.pointValue)[k];
            if (here > above) fail(std::string(t.heading) + ": rank " + std::to_string(k) + " above rank " +
                                   std::to_string(k - 1));
        }
    }
    for (auto& line : CheckContractInvariants(w)) fail(line);
    const int race = w.NextRaceIndex.floorInt();
    if (race < 0 || race > RaceCount) fail("next race " + std::to_string(race));
    const int week = w.Week.floorInt();
    if (week < 1 || week > 53) fail("week " + std::to_string(week));
    for (int r = 2; r <= RaceCount; ++r)
        if (w.RaceWeek[r].value() <= w.RaceWeek[r - 1].value()) fail("race weeks do not rise at race " + std::to_string(r));
    for (auto& line : CheckWorkshopInvariants(w)) broken.push_back(std::move(line));
    return broken;
}

std::vector<std::string> CheckWorkshopInvariants(const World& w) {
    std::vector<std::string> broken;
    auto fail = [&](const std::string& what) { broken.push_back(what); };
    const Currency top(20);
    // Development may nudge a reliability just under 0.1 a tenth below zero; nothing else
    // takes a value under 0.
    const Currency lowestReliability = Currency::fromRaw(-Currency::Scale / 2);
    for (int t = 1; t <= w.teamCount(); ++t) {
        const std::string team = "team " + std::to_string(t) + ": ";
        const std::pair<const char*, Currency> levels[] = {
            {"aerodynamics", w.TeamAeroLevel[t]}, {"cooling", w.TeamCoolingLevel[t]},
            {"engine", w.TeamEngineLevel[t]},     {"gearbox", w.TeamGearboxLevel[t]},
            {"dry tyres", w.TeamTyreLevel(1, t)}, {"wet tyres", w.TeamTyreLevel(2, t)},
            {"oils", w.TeamOilLevel[t]},          {"electronics", w.TeamElectronicsLevel[t]},
        };
        // The evenings may lift aerodynamics a little past 20 (their test for "below 20" comes
        // before the gain) and electronics past it with no test at all.
        for (const auto& [name, v] : levels) {
            const std::string part = name;
            const Currency most = part == "aerodynamics" ? Currency(21) : part == "electronics" ? Currency(40) : top;
            if (v < Currency(0) || v > most) fail(team + name + " level " + std::to_string(v.toDouble()));
        }
        const std::pair<const char*, Currency> reliabilities[] = {
            {"engine", w.TeamEngineReliability[t]},
            {"gearbox", w.TeamGearboxReliability[t]},
            {"oils", w.TeamOilReliability[t]},
            {"electronics", w.TeamElectronicsReliability[t]},
        };
        for (const auto& [name, v] : reliabilities)
            if (v < lowestReliability || v > top) fail(team + name + " reliability " + std::to_string(v.toDouble()));
        const double bank = w.TeamBankLoan[t].value(), mafia = w.TeamMafiaLoan[t].value();
        if (bank < 0 || bank > 50 || bank != std::floor(bank)) fail(team + "bank loan " + std::to_string(bank));
        if (mafia < 0 || mafia > 200 || mafia != std::floor(mafia)) fail(team + "mafia loan " + std::to_string(mafia));
        for (int a = 1; a <= DevelopmentAreas; ++a) {
            const Currency level = w.TeamDevelopmentBudget(a, t);
            if (level < Currency(0) || level > Currency(10)) fail(team + "development level out of range");
        }
        const Currency testing = w.TeamTestingBudget[t];
        if (testing < Currency(1) || testing > Currency(30)) fail(team + "testing budget " + std::to_string(testing.toDouble()));
    }
    for (int n = 1; n <= w.PlayerCount; ++n) {
        const std::string player = "player " + std::to_string(n) + ": ";
        const double workers = w.StaffWorkforce(1, n).value(), wage = w.StaffWorkforce(2, n).value();
        if (workers < 10 || workers > 500) fail(player + "workers " + std::to_string(workers));
        if (wage < 500 || wage > 2000) fail(player + "wage " + std::to_string(wage));
        const double design = w.CarDesignWeeks[n].value();
        if (design < 0 || design > 5) fail(player + "car design weeks " + std::to_string(design));
        if (w.WindTunnelBuildWeeks[n] < 0 || w.WindTunnelBuildWeeks[n] > 25) fail(player + "wind tunnel weeks");
        if (w.TestTrackBuildWeeks[n] < 0 || w.TestTrackBuildWeeks[n] > 37) fail(player + "test track weeks");
        for (int part = 1; part <= 4; ++part)
            if (w.PartMaterial(1, part, n) < 0 || w.PartMaterial(1, part, n) > 2) fail(player + "material choice");
    }
    return broken;
}

std::vector<std::string> CheckNewsInvariants(const World& w) {
    std::vector<std::string> broken;
    const int teams = w.teamCount();
    auto isPlayers = [&](int t) { return t == w.PlayerTeam[1].floorInt() || t == w.PlayerTeam[2].floorInt(); };
    std::set<std::string> principals;
    for (int t = 1; t <= teams; ++t) {
        const std::string team = "team " + std::to_string(t);
        const std::pair<const char*, Currency> levels[] = {
            {"engine", w.TeamEngineLevel[t]}, {"aerodynamics", w.TeamAeroLevel[t]}, {"gearbox", w.TeamGearboxLevel[t]}};
        for (const auto& [part, level] : levels)
            if (level < Currency(0) || level > (std::string(part) == "aerodynamics" ? Currency(21) : Currency(20)))
                broken.push_back(team + ": " + part + " level " + std::to_string(level.toDouble()));
        // Chief designers are not checked by name: the computer teams and the designer market
        // draw their names at random, and two teams' men may well share one.
        // A player names himself; only the computer teams' principals come from the pool.
        if (!isPlayers(t) && !principals.insert(w.TeamPrincipal[t]).second)
            broken.push_back(team + ": principal " + w.TeamPrincipal[t] + " leads another team too");
    }
    // Every name waits in the pool once: a principal drawn from it must leave it altogether.
    std::set<std::string> waiting;
    for (int k = 1; k <= std::min<int>(w.ManagerNameCount, ManagerPoolSize); ++k) {
        if (principals.count(w.ManagerNamePool[k]))
            broken.push_back("principal pool place " + std::to_string(k) + ": " + w.ManagerNamePool[k] +
                             " leads a team");
        if (!w.ManagerNamePool[k].empty() && !waiting.insert(w.ManagerNamePool[k]).second)
            broken.push_back("principal pool place " + std::to_string(k) + ": " + w.ManagerNamePool[k] +
                             " is in the pool twice");
    }
    return broken;
}

std::vector<std::string> CheckContractInvariants(const World& w) {
    std::vector<std::string> broken;
    // Suppliers sign for at most three seasons. A sponsor's or a chief designer's contract is
    // signed for a few seasons too, but the evenings and the news may add a season to it any
    // week, as often as they come up; the bound only catches a runaway (a saved game must keep
    // loading whatever the events did).
    constexpr int SupplierYears = 3, SponsorYears = 99, DesignerYears = 99;
    for (int t = 1; t <= w.teamCount(); ++t) {
        const std::string team = "team " + std::to_string(t) + ": ";
        struct Contract {
            const char* what;
            const Text& name;
            int years, most;
            Currency price;
        };
        const Contract contracts[] = {
            {"engine", w.TeamEngineName[t], w.TeamEngineContract[t], SupplierYears, w.TeamEnginePrice[t]},
            {"tyre", w.TeamTyreName[t], w.TeamTyreContract[t], SupplierYears, w.TeamTyrePrice[t]},
            {"oil", w.TeamOilName[t], w.TeamOilContract[t], SupplierYears, w.TeamOilPrice[t]},
            {"sponsor", w.TeamSponsorName[t], w.TeamSponsorContract[t], SponsorYears, w.TeamSponsorMoney[t]},
            {"designer", w.TeamDesignerName[t], w.TeamDesignerContract[t], DesignerYears, w.TeamDesignerSalary[t]},
        };
        for (const Contract& c : contracts) {
            if (c.years < 0 || c.years > c.most)
                broken.push_back(team + c.what + " contract of " + std::to_string(c.years) + " seasons");
            if (c.price < Currency(0)) broken.push_back(team + c.what + " price below 0");
            if (c.years > 0 && c.name.empty()) broken.push_back(team + c.what + " contract without a name");
        }
        if (w.TeamSponsorPenalty[t] < Currency(0)) broken.push_back(team + "sponsor penalty below 0");
        for (const Number* bid : {&w.TeamEngineRenewalOffer[t], &w.TeamTyreRenewalOffer[t], &w.TeamOilRenewalOffer[t],
                                  &w.TeamDesignerRenewalOffer[t]})
            if (bid->value() < 0) broken.push_back(team + "a renewal bid below 0");
    }
    for (int n = 1; n <= MaxPlayers; ++n) {
        const std::string player = "player " + std::to_string(n) + ": ";
        for (int k = 1; k <= SupplierOfferPlaces; ++k)
            for (const Number* v : {&w.EngineOfferPrice(k, n), &w.EngineOfferBid(k, n), &w.TyreOfferPrice(k, n),
                                    &w.TyreOfferBid(k, n), &w.OilOfferPrice(k, n), &w.OilOfferBid(k, n)})
                if (v->value() < 0) broken.push_back(player + "supplier offer " + std::to_string(k) + " below 0");
        for (int k = 1; k <= SponsorOfferPlaces; ++k)
            if (w.SponsorOfferMoney(k, n).value() < 0 || w.SponsorOfferPenalty(k, n).value() < 0)
                broken.push_back(player + "sponsor offer " + std::to_string(k) + " below 0");
        for (int k = 1; k <= DesignerCandidates; ++k)
            if (w.DesignerOfferSalary(k, n).value() < 0 || w.DesignerOfferBid(k, n).value() < 0)
                broken.push_back(player + "designer candidate " + std::to_string(k) + " below 0");
    }
    return broken;
}

std::vector<std::string> CheckSeasonPoints(const World& w) {
    std::vector<std::string> broken;
    int teamsTotal = 0;
    for (int t = 1; t <= w.teamCount(); ++t) {
        int sum = 0;
        for (int r = 1; r <= RaceCount; ++r) sum += w.TeamRacePoints(r, t);
        teamsTotal += sum;
        // A team caught with banned gadgets loses the season's points so far, and the races after
        // count again: the season's points never exceed what its races gave.
        if (w.TeamSeasonPoints[t] < 0 || w.TeamSeasonPoints[t] > sum)
            broken.push_back("team " + std::to_string(t) + ": season points " + std::to_string(w.TeamSeasonPoints[t]) +
                             " but race points add up to " + std::to_string(sum));
    }
    int drivers = 0;
    for (int p = 1; p <= MaxPersons; ++p) {
        int sum = 0;
        for (int r = 1; r <= RaceCount; ++r) sum += w.PersonRaceResult(r, p);
        if (sum != w.PersonSeasonPoints[p])
            broken.push_back("slot " + std::to_string(p) + ": season points disagree with the race results");
        drivers += w.PersonSeasonPoints[p];
    }
    // A driver who drops out of a full free pool takes his points with him, so the drivers may
    // hold fewer points than the teams, never more.
    if (drivers > teamsTotal)
        broken.push_back("drivers' points " + std::to_string(drivers) + " against teams' " + std::to_string(teamsTotal));
    return broken;
}

std::vector<std::string> CheckSavedWorld(const World& w) {
    std::vector<std::string> broken = CheckWorldInvariants(w);
    const auto points = CheckSeasonPoints(w);
    broken.insert(broken.end(), points.begin(), points.end());
    // The people the news moves about: one principal a team, a pool of the others.
    const auto people = CheckNewsInvariants(w);
    broken.insert(broken.end(), people.begin(), people.end());
    // A game is saved between weeks, so what holds at every week's end holds in the file.
    const auto weekEnd = CheckWeekEndInvariants(w);
    broken.insert(broken.end(), weekEnd.begin(), weekEnd.end());
    // The race squares the length and multiplies it by the laps: both stay within what a track is.
    for (int k = 1; k <= TrackSlots; ++k) {
        const double km = ReadTrackNumber(w.TrackLength[k]);
        const double laps = ReadTrackNumber(w.TrackLaps[k]);
        if (!(km >= 0 && km <= 50)) broken.push_back("track " + std::to_string(k) + ": length " + w.TrackLength[k]);
        if (!(laps >= 0 && laps <= 500)) broken.push_back("track " + std::to_string(k) + ": laps " + w.TrackLaps[k]);
    }
    return broken;
}

// ---- The week's end -----------------------------------------------------------------------------

std::vector<std::string> CheckWeekEndInvariants(const World& w) {
    std::vector<std::string> broken;
    auto fail = [&](const std::string& what) { broken.push_back(what); };
    for (int t = 1; t <= w.teamCount(); ++t) {
        const std::string team = "team " + std::to_string(t);
        const double trucks = w.TeamTrucks[t].value();
        if (trucks < 0 || trucks > 15 || trucks != std::floor(trucks)) fail(team + ": trucks " + std::to_string(trucks));
        bool player = false;
        for (int n = 1; n <= w.PlayerCount; ++n) player |= w.PlayerTeam[n].floorInt() == t;
        const double morale = w.TeamStaffMorale[t].value();
        const double floor = player ? PlayerMoraleFloor : RivalMoraleFloor;
        if (morale < floor || morale > MoraleCeiling || morale != std::floor(morale))
            fail(team + ": staff morale " + std::to_string(morale));
        if (!std::isfinite(w.TeamMoney[t].toDouble()) || std::fabs(w.TeamMoney[t].toDouble()) > 1e13)
            fail(team + ": money runs away");
    }
    for (int p = 1; p <= MaxPersons; ++p) {
        const std::string slot = "slot " + std::to_string(p);
        // Mood: the events and news set -10..10 for at most 20 weeks, and the tick counts down.
        if (w.PersonMorale(1, p) < -10 || w.PersonMorale(1, p) > 10)
            fail(slot + ": mood " + std::to_string(w.PersonMorale(1, p)));
        if (w.PersonMorale(2, p) < 0 || w.PersonMorale(2, p) > 20)
            fail(slot + ": mood weeks " + std::to_string(w.PersonMorale(2, p)));
        // Condition: worn by races and tests, struck by events, regained a point a week up to 3;
        // only a news item lifts it above. These bounds catch a runaway, not a rule.
        if (w.PersonCondition[p] < -60 || w.PersonCondition[p] > 20)
            fail(slot + ": condition " + std::to_string(w.PersonCondition[p]));
    }
    return broken;
}

} // namespace vp
