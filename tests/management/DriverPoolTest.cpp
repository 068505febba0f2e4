// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "management/DriverPool.h"
#include "support/PersonTables.h"
#include "world/Persons.h"

using namespace vp;
using test::Distinct;
using test::Entry;
using test::ForEachLeading;

namespace {

// A named driver in slot s with the figures his demand is made of.
void Driver(World& w, int s, const std::string& name, std::vector<int> skills, int wins = 0,
            float points = 0) {
    w.PersonName[s] = name;
    // The id is s + 1000, so each place gets a different id and any id can be traced back to its
    // place.
    w.PersonId[s] = static_cast<i16>(s + 1000);
    for (int k = 1; k <= 5; ++k) w.PersonSkill(k, s) = static_cast<i16>(skills[k - 1]);
    w.PersonWinsTotal[s] = static_cast<i16>(wins);
    w.PersonPointsTotal[s] = points;
}

} // namespace

// Every entry of every per-person table gets its own value, so any entry that is moved, lost or
// copied wrongly shows up in the comparison.
TEST(ReleaseDriverToPool, MovesEveryPerSlotTableAndEmptiesTheSeat) {
    constexpr int seat = 6;
    auto w = std::make_unique<World>();
    int tag = 0;
    // ForEachPersonTable hands over a member pointer to each table, and ForEachLeading goes over
    // the table's leading index k.
    ForEachPersonTable([&](const char*, auto member) {
        auto& table = (*w).*member;
        using TableT = std::remove_reference_t<decltype(table)>;
        using T = typename TableT::value_type;
        ForEachLeading<TableT>([&](int k) {
            // tag goes up once for each entry, so no two entries anywhere hold the same value.
            for (int s = 1; s <= MaxPersons; ++s) Entry(table, k, s) = Distinct<T>(++tag);
        });
    });
    // The demand: A = Int(85 / 5) = 17, so 10 x (3 / 2 + 40.5 / 100 + 289 / 100) = 47.95 -> 4.7 M€.
    Driver(*w, seat, "R. Lähtijä", {15, 16, 17, 18, 19}, 3, 40.5f);
    w->PersonDealOpen(1, seat) = false; // renewal talks with player 1 had broken down
    w->PersonDealOpen(2, seat) = true;
    w->PersonDealAgreed(1, seat) = true;
    w->PersonDealAgreed(2, seat) = true;
    w->PersonContract[seat] = 0;
    // A full copy of the world is made before the release, so old and new can be compared table by
    // table.
    const auto before = std::make_unique<World>(*w);

    ReleaseDriverToPool(*w, seat);

    const Currency demand = Currency::fromDouble(4.7);
    ForEachPersonTable([&](const char* name, auto member) {
        auto& now = (*w).*member;
        auto& old = (*before).*member;
        using TableT = std::remove_reference_t<decltype(now)>;
        using T = typename TableT::value_type;
        const std::string table = name;
        ForEachLeading<TableT>([&](int k) {
            // Every pool entry moves down by one place, so the old place 135 ends up in 136 and
            // the old content of 136 is gone.
            for (int q = FirstPoolSlot + 1; q <= MaxPersons; ++q)
                EXPECT_TRUE(Entry(now, k, q) == Entry(old, k, q - 1)) << name << "(" << k << ", " << q << ")";
            // The rest of the team and the slots before the pool stay where they were.
            for (int s = 1; s < FirstPoolSlot; ++s) {
                if (s == seat) continue;
                EXPECT_TRUE(Entry(now, k, s) == Entry(old, k, s)) << name << "(" << k << ", " << s << ")";
            }
            // The emptied seat goes back to each table's default value.
            EXPECT_TRUE(Entry(now, k, seat) == T{}) << name << "(" << k << ") left in the seat";
            bool special = false;
            if constexpr (std::is_same_v<T, Currency>) {
                // Both salary tables start from the fresh demand, not his old figures.
                if (table == "PersonSalary" || table == "PersonAskingSalary") {
                    special = true;
                    EXPECT_TRUE(Entry(now, k, FirstPoolSlot) == demand) << name << "(" << k << ")";
                }
            }
            // The contract and the agreed flags start cleared in the pool.
            if (table == "PersonContract" || table == "PersonDealAgreed") {
                special = true;
                EXPECT_TRUE(Entry(now, k, FirstPoolSlot) == T{}) << name << "(" << k << ")";
            }
            // Every other table carries the seat's old entry to place 53.
            if (!special) {
                EXPECT_TRUE(Entry(now, k, FirstPoolSlot) == Entry(old, k, seat))
                    << name << "(" << k << ") at 53";
            }
        });
    });
    // The unwilling stays unwilling towards the player he fell out with.
    EXPECT_FALSE(w->PersonDealOpen(1, FirstPoolSlot));
    EXPECT_TRUE(w->PersonDealOpen(2, FirstPoolSlot));
}

TEST(ReleaseDriverToPool, ADriverWithYearsLeftHadNoTalksAndIsWillingTowardsBoth) {
    auto w = std::make_unique<World>();
    Driver(*w, 5, "S. Sopimus", {14, 14, 14, 14, 14});
    w->PersonContract[5] = 2;
    w->PersonDealOpen(1, 5) = false; // whatever the seat was left with when he was signed
    w->PersonDealOpen(2, 5) = false;
    // His contract had years left, so the release opens talks towards both players and sets the
    // contract to 0.
    ReleaseDriverToPool(*w, 5);
    EXPECT_TRUE(w->PersonDealOpen(1, FirstPoolSlot));
    EXPECT_TRUE(w->PersonDealOpen(2, FirstPoolSlot));
    EXPECT_EQ(w->PersonContract[FirstPoolSlot], 0);
}

TEST(SignPoolDriver, RefusesToLoseOrInventAPerson) {
    auto w = std::make_unique<World>();
    Driver(*w, 5, "S. Istuja", {14, 14, 14, 14, 14});
    Driver(*w, FirstPoolSlot, "P. Eka", {11, 11, 11, 11, 11});
    // SignPoolDriver(w, from, seat) throws logic_error for a filled seat or an empty pool place.
    EXPECT_THROW(SignPoolDriver(*w, FirstPoolSlot, 5), std::logic_error) << "a filled seat";
    EXPECT_THROW(SignPoolDriver(*w, FirstPoolSlot + 1, 6), std::logic_error) << "an empty pool place";
    // Place 52 is below the pool and place 53 is not a team seat; both are index errors.
    EXPECT_THROW(SignPoolDriver(*w, 52, 6), IndexError);
    EXPECT_THROW(SignPoolDriver(*w, FirstPoolSlot, FirstPoolSlot), IndexError);
    // A valid call moves P. Eka to seat 6 and empties his pool place.
    SignPoolDriver(*w, FirstPoolSlot, 6);
    EXPECT_EQ(w->PersonName[6], "P. Eka");
    EXPECT_EQ(w->PersonName[FirstPoolSlot], "");
}

TEST(ReleaseDriverToPool, TheLastPoolDriverDropsOutAndThePoolStaysPacked) {
    auto w = std::make_unique<World>();
    Driver(*w, 1, "A. Ykkönen", {12, 12, 12, 12, 12});
    for (int q = FirstPoolSlot; q <= MaxPersons; ++q)
        Driver(*w, q, "P. " + std::to_string(q), {11, 11, 11, 11, 11});

    // The pool is full, so releasing seat 1 drops the driver in place MaxPersons.
    ReleaseDriverToPool(*w, 1);

    EXPECT_EQ(w->PersonName[FirstPoolSlot], "A. Ykkönen");
    for (int q = FirstPoolSlot + 1; q <= MaxPersons; ++q)
        EXPECT_EQ(w->PersonName[q], "P. " + std::to_string(q - 1));
    for (int q = 1; q <= MaxPersons; ++q)
        EXPECT_NE(w->PersonId[q], 136 + 1000) << "the last pool driver stayed";
    EXPECT_EQ(w->PersonName[1], "");
    EXPECT_EQ(w->PersonId[1], 0);
}

TEST(ReleaseDriverToPool, IntoAShortPoolLeavesTheEmptyTailEmpty) {
    auto w = std::make_unique<World>();
    Driver(*w, 11, "C. Kolmas", {14, 14, 14, 14, 14});
    Driver(*w, FirstPoolSlot, "P. Eka", {11, 11, 11, 11, 11});
    Driver(*w, FirstPoolSlot + 1, "P. Toka", {11, 11, 11, 11, 11});

    ReleaseDriverToPool(*w, 11);

    EXPECT_EQ(w->PersonName[FirstPoolSlot], "C. Kolmas");
    EXPECT_EQ(w->PersonName[FirstPoolSlot + 1], "P. Eka");
    EXPECT_EQ(w->PersonName[FirstPoolSlot + 2], "P. Toka");
    // Places after the three filled ones stay empty; the release does not pull in blanks.
    for (int q = FirstPoolSlot + 3; q <= MaxPersons; ++q) EXPECT_EQ(w->PersonName[q], "") << q;
}

TEST(ReleaseDriverToPool, DemandFollowsWinsPointsAndMeanSkill) {
    struct Case {
        std::vector<int> skills;
        int wins;
        float points;
        double demand; // M€
    };
    const std::vector<Case> cases = {
        {{10, 10, 10, 10, 10}, 0, 0, 1.0},      // A = 10: 100 / 100
        {{20, 20, 20, 20, 20}, 0, 0, 4.0},      // A = 20: 400 / 100
        {{15, 15, 15, 15, 14}, 0, 0, 1.9},      // A = Int(14.8) = 14: 1.96 cut to 1.9
        {{15, 15, 15, 15, 15}, 1, 10, 2.8},     // 0.5 + 0.1 + 2.25 = 2.85 -> 2.8
        {{15, 15, 15, 15, 15}, 5, 123.5f, 5.9}, // 2.5 + 1.235 + 2.25 = 5.985 -> 5.9
        {{0, 0, 0, 0, 0}, 0, 70, 0.7},          // exactly 7 tenths, not 6 by a rounding slip
        {{0, 0, 0, 0, 0}, 4, 0, 2.0},
    };
    for (const auto& c : cases) {
        auto w = std::make_unique<World>();
        Driver(*w, 2, "D. Kuski", c.skills, c.wins, c.points);
        ReleaseDriverToPool(*w, 2);
        EXPECT_EQ(w->PersonSalary[FirstPoolSlot], Currency::fromDouble(c.demand))
            << "wins " << c.wins << ", points " << c.points << ", first skill " << c.skills[0];
        EXPECT_EQ(w->PersonAskingSalary(1, FirstPoolSlot), Currency::fromDouble(c.demand));
        EXPECT_EQ(w->PersonAskingSalary(2, FirstPoolSlot), Currency::fromDouble(c.demand));
    }
}

TEST(ReleaseDriverToPool, AnEmptySeatReleasesNobody) {
    auto w = std::make_unique<World>();
    Driver(*w, FirstPoolSlot, "P. Eka", {11, 11, 11, 11, 11});
    const auto before = std::make_unique<World>(*w);
    ReleaseDriverToPool(*w, 3);
    // An empty seat leaves the whole world equal to the copy taken before.
    EXPECT_TRUE(*w == *before);
}

TEST(ReleaseDriverToPool, OnlyTeamSeatsCanBeReleased) {
    // Zero, negative, pool and out-of-range places all throw IndexError.
    for (int place : {0, -1, FirstPoolSlot, MaxPersons, MaxPersons + 1}) {
        auto w = std::make_unique<World>();
        Driver(*w, FirstPoolSlot, "P. Eka", {11, 11, 11, 11, 11});
        EXPECT_THROW(ReleaseDriverToPool(*w, place), IndexError) << place;
    }
}
