// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Rollover.h"

#include <cmath>

#include "management/Contracts.h"
#include "management/Standings.h"
#include "shell/NewGame.h"
#include "world/Persons.h"

namespace vp {

namespace {

// Every table of the world indexed by team in its last index. A team table added to the world
// belongs here too, or the team would leave it behind at the change of season. (BetCoupon is
// indexed by team twice and moves on its own.)
template <class F> void ForEachTeamTable(F&& f) {
    f(&World::TeamName);
    f(&World::TeamPrincipal);
    f(&World::TeamPointsTotal);
    f(&World::TeamPolesTotal);
    f(&World::TeamWinsTotal);
    f(&World::TeamRacesTotal);
    f(&World::TeamFastestLapsTotal);
    f(&World::TeamSeasonPoints);
    f(&World::TeamSeasonPoles);
    f(&World::TeamSeasonWins);
    f(&World::TeamSeasonFastestLaps);
    f(&World::TeamConstructorTitles);
    f(&World::TeamDriverTitles);
    f(&World::TeamRacePoints);

    f(&World::TeamEngineName);
    f(&World::TeamEngineLevel);
    f(&World::TeamEngineReliability);
    f(&World::TeamEnginePrice);
    f(&World::TeamEngineContract);
    f(&World::TeamEngineRenewalAgreed);
    f(&World::TeamEngineRenewalOpen);
    f(&World::TeamEngineSpareFlag);
    f(&World::TeamEngineRenewalOffer);

    f(&World::TeamTyreName);
    f(&World::TeamTyreLevel);
    f(&World::TeamTyreContract);
    f(&World::TeamTyrePrice);
    f(&World::TeamTyreRenewalAgreed);
    f(&World::TeamTyreRenewalOpen);
    f(&World::TeamTyreRenewalOffer);

    f(&World::TeamOilName);
    f(&World::TeamOilLevel);
    f(&World::TeamOilReliability);
    f(&World::TeamOilPrice);
    f(&World::TeamOilContract);
    f(&World::TeamOilRenewalAgreed);
    f(&World::TeamOilRenewalOpen);
    f(&World::TeamOilRenewalOffer);

    f(&World::TeamSponsorName);
    f(&World::TeamSponsorMoney);
    f(&World::TeamSponsorPenalty);
    f(&World::TeamSponsorContract);
    f(&World::TeamSponsorTarget);
    f(&World::TeamSponsorRenewalOpen);

    f(&World::TeamDesignerName);
    f(&World::TeamDesignerSkill);
    f(&World::TeamDesignerContract);
    f(&World::TeamDesignerAge);
    f(&World::TeamDesignerSalary);
    f(&World::TeamDesignerRenewalAgreed);
    f(&World::TeamDesignerRenewalOpen);
    f(&World::TeamDesignerRetiring);
    f(&World::TeamDesignerRenewalOffer);

    f(&World::TeamAeroLevel);
    f(&World::TeamCoolingLevel);
    f(&World::TeamGearboxLevel);
    f(&World::TeamGearboxReliability);
    f(&World::TeamElectronicsLevel);
    f(&World::TeamElectronicsReliability);
    f(&World::TeamDevelopmentBudget);
    f(&World::TeamTuning);
    f(&World::TeamTestingBudget);
    f(&World::TeamWindTunnel);
    f(&World::TeamTestTrack);
    f(&World::TeamTrucks);
    f(&World::TeamGadget);

    f(&World::TeamMoney);
    f(&World::TeamBankLoan);
    f(&World::TeamMafiaLoan);
    f(&World::TeamStaffMorale);

    // A standing bet's stake stays with the team that placed it.
    f(&World::BetStake);
    f(&World::BetCorrectRow);
}

// Copies every entry src keeps for index `from` (its last index) to index `to` of dst.
template <class TableT> void MoveEntries(TableT& dst, const TableT& src, int from, int to) {
    if constexpr (TableT::rank == 1) {
        dst[to] = src[from];
    } else {
        static_assert(TableT::rank == 2, "team and slot tables have at most one leading index");
        for (int k = 1; k <= static_cast<int>(TableT::capacity(0)); ++k) dst(k, to) = src(k, from);
    }
}

// Serial numbers kept free for the coming season; below this the numbers simply run on.
constexpr int PersonIdReserve = 8192;

int Int(double v) {
    return static_cast<int>(std::floor(v));
}

} // namespace

std::vector<int> StandingsOrder(const World& w) {
    std::vector<int> order(w.teamCount() + 1, 0);
    for (int t = 1; t <= w.teamCount(); ++t) order[t] = StandingPosition(w, t);
    return order;
}

void ResortTeams(World& w) {
    const int teams = w.teamCount();
    const std::vector<int> order = StandingsOrder(w);

    // Every table through a copy: all teams move at once, nothing overwritten before it moved.
    ForEachTeamTable([&](auto table) {
        const auto old = w.*table;
        for (int t = 1; t <= teams; ++t) MoveEntries(w.*table, old, t, order[t]);
    });
    {
        // A coupon row is a team's marks for the pairings, each pairing a team's two drivers:
        // the marks follow the teams on both sides, so a standing bet still names the same teams.
        const auto old = w.BetCoupon;
        for (int t = 1; t <= teams; ++t)
            for (int j = 1; j <= teams; ++j) w.BetCoupon(order[j], order[t]) = old(j, t);
    }
    ForEachPersonTable([&](const char*, auto table) {
        const auto old = w.*table;
        for (int t = 1; t <= teams; ++t)
            for (int seat = 0; seat < 4; ++seat)
                MoveEntries(w.*table, old, FirstDriverSlot(t) + seat, FirstDriverSlot(order[t]) + seat);
    });

    auto renumber = [&](Number& team) {
        const int t = team.floorInt();
        if (t >= 1 && t <= teams) team = order[t];
    };
    for (int n = 1; n <= MaxPlayers; ++n) renumber(w.PlayerTeam[n]);
    renumber(w.CurrentTeam);
}

void ResetSeasonStatistics(World& w) {
    for (int r = 1; r <= RaceCount; ++r) {
        w.RaceWinner[r] = "";
        for (int t = 1; t <= MaxTeams; ++t) w.TeamRacePoints(r, t) = 0;
        for (int p = 1; p <= MaxPersons; ++p) w.PersonRaceResult(r, p) = 0;
    }
    for (int p = 1; p <= MaxPersons; ++p) {
        w.PersonSeasonRaces[p] = 0;
        w.PersonSeasonPoints[p] = 0;
        w.PersonSeasonPoles[p] = 0;
        w.PersonSeasonWins[p] = 0;
        w.PersonSeasonFastestLaps[p] = 0;
    }
    for (int t = 1; t <= MaxTeams; ++t) {
        w.TeamSeasonPoints[t] = 0;
        w.TeamSeasonPoles[t] = 0;
        w.TeamSeasonWins[t] = 0;
        w.TeamSeasonFastestLaps[t] = 0;
    }
}

void DecayCarLevels(Game& g) {
    World& w = g.world();
    auto decay = [&](Currency& value, int above) {
        if (value > Currency(above)) value = Currency(Int(value.toDouble() - 1.5 * g.random.uniform()));
    };
    for (int t = 1; t <= w.teamCount(); ++t) {
        for (Currency* level : {&w.TeamEngineLevel[t], &w.TeamTyreLevel(1, t), &w.TeamTyreLevel(2, t),
                                &w.TeamOilLevel[t], &w.TeamGearboxLevel[t], &w.TeamAeroLevel[t],
                                &w.TeamElectronicsLevel[t], &w.TeamCoolingLevel[t]})
            decay(*level, 5);
        for (Currency* reliability : {&w.TeamEngineReliability[t], &w.TeamOilReliability[t],
                                      &w.TeamElectronicsReliability[t], &w.TeamGearboxReliability[t]})
            decay(*reliability, 10);
    }
}

void StartNewSeason(Game& g) {
    World& w = g.world();
    w.SeasonYear = w.SeasonYear.floorInt() + 1;
    w.Week = 1;
    w.NextRaceIndex = 1;
    ResortTeams(w);
    AgePeople(w);
    CountDownContracts(w);
    ResetSeasonStatistics(w);
    DecayCarLevels(g);
    RemoveRetiredDrivers(w);
    RemoveRetiredDesigners(w);
    PackFreePool(w);
    PriceRenewals(g);
    // The serial numbers restart from 1 long before the file's 16 bits run out, leaving far
    // more numbers free than any season gives out (a couple of dozen a year), so the game can
    // go on for ever with every person's number his alone.
    if (w.NextPersonId > MaxPersonId - PersonIdReserve) RenumberPersonIds(w);
    GenerateWorld(g);
}

} // namespace vp
