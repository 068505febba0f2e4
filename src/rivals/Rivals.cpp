// SPDX-License-Identifier: GPL-3.0-or-later
#include "rivals/Rivals.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "management/Accounts.h"
#include "management/DriverPool.h"
#include "world/Persons.h"
#include "world/Persons.h"

namespace vp {

namespace {

constexpr std::int64_t Scale = Currency::Scale;
constexpr int MaxDriverSkill = 20;

std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
    std::int64_t q = n / d;
    if ((n % d != 0) && ((n < 0) != (d < 0))) --q;
    return q;
}

// A money figure divided by d, kept to four decimals as currency does: halves to even.
Currency Divided(Currency c, std::int64_t d) {
    std::int64_t q = FloorDiv(c.raw(), d);
    const std::int64_t twice = 2 * (c.raw() - q * d);
    if (twice > d || (twice == d && q % 2 != 0)) ++q;
    return Currency::fromRaw(q);
}

// The whole part of a currency value.
std::int64_t WholePart(std::int64_t raw) {
    return FloorDiv(raw, Scale);
}

// uniform 0..2 - 1: the spread every rival level draw shares.
int Spread(Game& g) {
    return g.random.draw(3) - 1;
}

// The pieces of a generated name "A. Surname": an initial of "A".."Y" (never "Z") and a
// surname of the given name group.
std::string Initial(Game& g) {
    return std::string(1, static_cast<char>('A' + g.random.draw(25)));
}
const std::string& Surname(Game& g, int group) {
    const World& w = g.world();
    return w.SurnamePool(1 + g.random.draw(w.SurnameCount[group].floorInt()), group);
}

Currency SponsorMoney(const World& w, int t) {
    return w.TeamSponsorMoney[t];
}

template <class Step> void ForEachComputerTeam(const World& w, Step&& step) {
    for (int t = 1; t <= w.teamCount(); ++t)
        if (IsComputerTeam(w, t)) step(t);
}

// The yearly salary of a new driver in seat k (1..4) of a team with sponsor money M.
Currency SeatSalary(Currency m, int k) {
    static constexpr int Divisor[] = {0, 40, 60, 240, 240};
    return Divided(m, Divisor[k]);
}

void NewRivalDriver(Game& g, int t, int k) {
    World& w = g.world();
    const int d = 4 * t - 4 + k;
    // A new person: nothing of the seat's previous occupant (titles, fastest laps, race
    // results, mood, condition, retirement, the players' bids) stays with him.
    ClearPersonSlot(w, d);

    const int group = g.random.between(1, NameGroups);
    const std::string initial = Initial(g);
    w.PersonName[d] = initial + ". " + Surname(g, group);
    w.PersonNationality[d] = w.CountryPool(1 + g.random.draw(w.CountryCount[group]), group);
    w.PersonAge[d] = static_cast<i16>(g.random.between(18, 32));
    w.PersonContract[d] = static_cast<i16>(g.random.between(1, 2));
    w.PersonSalary[d] = SeatSalary(SponsorMoney(w, t), k);
    // K = Int(salary x 1.4 + 11), in exact decimal arithmetic.
    const int base = static_cast<int>(FloorDiv(14 * w.PersonSalary[d].raw(), 10 * Scale)) + 11;
    for (int s = 1; s <= 5; ++s) {
        // Skills stay within the 10..20 every driver has: the richest sponsors at the harder
        // rival settings would otherwise give 21s and 22s.
        const int skill = base + Spread(g);
        w.PersonSkill(s, d) = static_cast<i16>(skill > MaxDriverSkill ? MaxDriverSkill : skill);
    }
    w.PersonId[d] = TakePersonId(w);
}

} // namespace

bool IsComputerTeam(const World& w, int t) {
    for (int n = 1; n <= w.PlayerCount && n <= MaxPlayers; ++n)
        if (w.PlayerTeam[n].floorInt() == t) return false;
    return true;
}

void RunRivalTeams(Game& g) {
    g.random.reseedFromClock();
    World& w = g.world();
    RivalWeeklyAccounts(w);
    switch (w.Week.floorInt()) {
    case 2:
        RivalSignSponsors(g);
        break;
    case 3:
        RivalSignEngines(g);
        RivalSignTyres(g);
        RivalSignOils(g);
        RivalHireDesigners(g);
        RivalSetDevelopment(w);
        RivalSetTesting(w);
        RivalSetGadgets(w);
        break;
    case 4:
        RivalBuildNewCar(g);
        RivalSignDrivers(g);
        break;
    case 53:
        RivalOrderDrivers(w);
        break;
    default:
        break;
    }
}

void RivalWeeklyAccounts(World& w) {
    // The same test the players' accounts use: the week of the season's last race, after
    // which NextRaceIndex is 0, is a race week too and costs no testing.
    const bool raceWeek = LastWeekWasRace(w);
    ForEachComputerTeam(w, [&](int t) {
        Currency& money = w.TeamMoney[t];
        if (w.TeamSponsorContract[t] > 0) money += WeeklyShare(w.TeamSponsorMoney[t]);
        for (int a = 1; a <= DevelopmentAreas; ++a)
            money -= Currency(DevelopmentLevelCost(w.TeamDevelopmentBudget(a, t)));
        for (int d = FirstDriverSlot(t); d <= TestDriverSlot(t, 2); ++d)
            if (w.PersonContract[d] > 0) money -= WeeklyShare(w.PersonSalary[d]);
        if (w.TeamEngineContract[t] != 0) money -= WeeklyShare(w.TeamEnginePrice[t]);
        if (w.TeamTyreContract[t] != 0) money -= WeeklyShare(w.TeamTyrePrice[t]);
        if (w.TeamOilContract[t] != 0) money -= WeeklyShare(w.TeamOilPrice[t]);
        if (w.TeamDesignerContract[t] != 0) money -= WeeklyShare(w.TeamDesignerSalary[t]);
        // The budget is in tenths of a million: one currency unit of it is 10 €.
        if (!raceWeek) money -= Currency(w.TeamTestingBudget[t].raw() * 10);
    });
}

void RivalSignSponsors(Game& g) {
    World& w = g.world();
    ForEachComputerTeam(w, [&](int t) {
        if (w.TeamSponsorContract[t] != 0) return;
        const double m = w.difficultyRivals().value() * (1400 - 100 * t + 200 * g.random.uniform()) / 6;
        w.TeamSponsorMoney[t] = Currency(static_cast<long long>(std::floor(m)));
        w.TeamSponsorName[t] = PickName(g, w.SponsorNamePool, w.SponsorNameCount);
        w.TeamSponsorContract[t] = static_cast<i16>(g.random.between(1, 2));
        w.TeamSponsorPenalty[t] = Currency(0);
        w.TeamSponsorTarget[t] = 0;
    });
}

void RivalSignEngines(Game& g) {
    World& w = g.world();
    ForEachComputerTeam(w, [&](int t) {
        if (w.TeamEngineContract[t] != 0) return;
        w.TeamEngineName[t] = PickName(g, w.EngineNamePool, w.EngineNameCount);
        w.TeamEngineContract[t] = static_cast<i16>(g.random.between(1, 3));
        const Currency price = Divided(SponsorMoney(w, t), 3);
        w.TeamEnginePrice[t] = price;
        w.TeamEngineReliability[t] = Currency(g.random.between(16, 19));
        // Int((price + 110 + (uniform 0..9) + 1) / 10); no cap, so a rich team can pass 20.
        const int k = g.random.draw(10);
        w.TeamEngineLevel[t] = Currency(FloorDiv(price.raw() + (111 + k) * Scale, 10 * Scale));
    });
}

void RivalSignTyres(Game& g) {
    World& w = g.world();
    ForEachComputerTeam(w, [&](int t) {
        if (w.TeamTyreContract[t] != 0) return;
        w.TeamTyreName[t] = PickName(g, w.TyreNamePool, w.TyreNameCount);
        w.TeamTyreContract[t] = static_cast<i16>(g.random.between(1, 3));
        const Currency price = Divided(SponsorMoney(w, t), 15);
        w.TeamTyrePrice[t] = price;
        // Int((price + 20 + (uniform 0..2) + 1) / 2), dry and wet each with a draw of its own.
        for (int k = 1; k <= 2; ++k) {
            const int u = g.random.draw(3);
            w.TeamTyreLevel(k, t) = Currency(FloorDiv(price.raw() + (21 + u) * Scale, 2 * Scale));
        }
    });
}

void RivalSignOils(Game& g) {
    World& w = g.world();
    ForEachComputerTeam(w, [&](int t) {
        if (w.TeamOilContract[t] != 0) return;
        w.TeamOilName[t] = PickName(g, w.OilNamePool, w.OilNameCount);
        w.TeamOilContract[t] = static_cast<i16>(g.random.between(1, 3));
        const Currency price = Divided(SponsorMoney(w, t), 40);
        w.TeamOilPrice[t] = price;
        w.TeamOilReliability[t] = Currency(g.random.between(16, 19));
        // Int((3 x price + 21 + (uniform 0..2) - 1) / 2).
        const int u = g.random.draw(3);
        w.TeamOilLevel[t] = Currency(FloorDiv(3 * price.raw() + (20 + u) * Scale, 2 * Scale));
    });
}

void RivalHireDesigners(Game& g) {
    World& w = g.world();
    ForEachComputerTeam(w, [&](int t) {
        if (w.TeamDesignerContract[t] != 0) return;
        const int group = g.random.between(1, NameGroups);
        const std::string surname = Surname(g, group);
        w.TeamDesignerName[t] = Initial(g) + ". " + surname;
        w.TeamDesignerAge[t] = static_cast<i16>(g.random.between(25, 39));
        w.TeamDesignerContract[t] = static_cast<i16>(g.random.between(1, 2));
        w.TeamDesignerSalary[t] = Divided(SponsorMoney(w, t), 70);
        // A new man has announced nothing; his predecessor's retirement is not his.
        w.TeamDesignerRetiring[t] = false;
        // B = Int(3 x salary + 8 + (uniform 0..2) - 1); the skills are not capped.
        const int base =
            static_cast<int>(WholePart(3 * w.TeamDesignerSalary[t].raw() + (7 + g.random.draw(3)) * Scale));
        for (int s = 1; s <= 5; ++s) w.TeamDesignerSkill(s, t) = static_cast<i16>(base + Spread(g));
    });
}

Currency RivalDevelopmentLevel(Currency sponsorMoney) {
    // The seven areas' weekly cost must not exceed M x 1 000 000 / 52 / 4 euros; compared as
    // 7 x cost x 208 against the sponsor money in raw units x 100, exactly.
    int level = 10;
    while (level > 1 &&
           std::int64_t{7} * DevelopmentLevelCost(Currency(level)) * 208 > sponsorMoney.raw() * 100)
        --level;
    return Currency(level);
}

void RivalSetDevelopment(World& w) {
    ForEachComputerTeam(w, [&](int t) {
        const Currency level = RivalDevelopmentLevel(SponsorMoney(w, t));
        for (int a = 1; a <= DevelopmentAreas; ++a) w.TeamDevelopmentBudget(a, t) = level;
    });
}

Currency RivalTestingBudget(Currency sponsorMoney) {
    // M x 1 000 000 / 40 / 4 < budget x 100 000 reads M < 16 x budget.
    int budget = 30;
    while (budget > 1 && sponsorMoney.raw() < std::int64_t{16} * budget * Scale) --budget;
    return Currency(budget);
}

void RivalSetTesting(World& w) {
    ForEachComputerTeam(w, [&](int t) { w.TeamTestingBudget[t] = RivalTestingBudget(SponsorMoney(w, t)); });
}

void RivalSetGadgets(World& w) {
    ForEachComputerTeam(w, [&](int t) {
        for (int k = 1; k <= GadgetCount; ++k)
            w.TeamGadget(k, t) = k <= RuleGadgetCount && w.GadgetAllowed[k];
    });
}

void RivalBuildNewCar(Game& g) {
    World& w = g.world();
    ForEachComputerTeam(w, [&](int t) {
        w.TeamMoney[t] -= Currency(10'000'000);
        // Aerodynamics, cooling, gearbox, electronics, then the gearbox and electronics
        // reliabilities from the same two skills again.
        static constexpr int SkillOf[] = {1, 2, 3, 4, 3, 4};
        int candidate[6];
        int sum = 0;
        for (int i = 0; i < 6; ++i) {
            const int v = w.TeamDesignerSkill(SkillOf[i], t) + Spread(g);
            candidate[i] = v > 20 ? 20 : v;
            sum += candidate[i];
        }
        Currency* car[] = {&w.TeamAeroLevel[t],          &w.TeamCoolingLevel[t],
                           &w.TeamGearboxLevel[t],       &w.TeamElectronicsLevel[t],
                           &w.TeamGearboxReliability[t], &w.TeamElectronicsReliability[t]};
        Currency old;
        for (Currency* c : car) old += *c;
        if (Currency(sum) <= old) return; // the old car stays; the money is gone anyway
        for (int i = 0; i < 6; ++i) *car[i] = Currency(candidate[i]);
    });
}

int RivalDriverExpectation(Currency sponsorMoney) {
    // Int(5 x (M / 40 x 1.4 + 11)) = Int(7 x (M / 40)) + 55, with M / 40 kept to four decimals.
    const Currency perDriver = Divided(sponsorMoney, 40);
    return static_cast<int>(FloorDiv(7 * perDriver.raw(), Scale)) + 55;
}

void RivalSignDrivers(Game& g) {
    World& w = g.world();
    ForEachComputerTeam(w, [&](int t) {
        const int expected = RivalDriverExpectation(SponsorMoney(w, t));
        for (int k = 1; k <= 4; ++k) {
            const int d = 4 * t - 4 + k;
            if (w.PersonContract[d] != 0) continue;
            const bool empty = w.PersonName[d].empty();
            int rating = 0;
            if (!empty)
                for (int s = 1; s <= 5; ++s) rating += w.PersonSkill(s, d);
            if (rating >= expected || rating >= 90) {
                w.PersonContract[d] = 1;
                continue;
            }
            const int v = empty ? 3 : g.random.between(1, 4);
            if (v == 1) {
                w.PersonContract[d] = 1; // one more year, good enough or not
                continue;
            }
            if (!empty) ReleaseDriverToPool(w, d);
            NewRivalDriver(g, t, k);
        }
    });
}

void RivalOrderDrivers(World& w) {
    ForEachComputerTeam(w, [&](int t) {
        if (w.PersonSeasonPoints[FirstDriverSlot(t)] < w.PersonSeasonPoints[SecondDriverSlot(t)])
            SwapPersons(w, FirstDriverSlot(t), SecondDriverSlot(t));
    });
}

} // namespace vp
