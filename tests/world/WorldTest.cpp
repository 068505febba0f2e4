// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "world/Game.h"
#include "world/Random.h"
#include "world/World.h"

using namespace vp;

// A Table with bound 13 takes every index from 0 through 13; 14 and -1 both throw IndexError.
TEST(Table, IndexZeroExistsAndEveryIndexIsChecked) {
    Table<int, 13> one;
    one[0] = 1;
    one[13] = 2;
    EXPECT_THROW(one[14], IndexError);
    EXPECT_THROW(one[-1], IndexError);

    Table<int, 5, 136> two; // (skill, slot)
    two(5, 136) = 7;
    two(1, 136) = 3;
    EXPECT_EQ(two(5, 136), 7);
    EXPECT_EQ(two(1, 136), 3);
    // Each index is checked against its own bound, so (6, 1) fails on the first and (1, 137) on
    // the second.
    EXPECT_THROW(two(6, 1), IndexError);
    EXPECT_THROW(two(1, 137), IndexError);

    Table<int, 2, 15, 2> three;
    three(2, 15, 2) = 9;
    EXPECT_EQ(three(2, 15, 2), 9);
    // A cell never written reads as 0.
    EXPECT_EQ(three(2, 15, 1), 0);
    EXPECT_THROW(three(2, 16, 1), IndexError);
}

TEST(World, TablesHoldThirteenTeamsAndAllPersonSlots) {
    auto w = std::make_unique<World>();
    // Index 13 of the team tables and 136 of the person tables are the last valid ones, as the
    // throws below show.
    w->TeamMoney[13] = Currency(5);
    w->PersonName[136] = "K. Testi";
    w->TeamGadget(12, 13) = true;
    w->BetCoupon(13, 13) = "X";
    EXPECT_EQ(w->TeamMoney[13], Currency(5));
    EXPECT_THROW(w->TeamMoney[14], IndexError);
    EXPECT_THROW(w->PersonName[137], IndexError);
    EXPECT_TRUE(w->TeamTrucks[13].isEmpty());
    EXPECT_EQ(w->TeamTrucks[13] + 1, 1.0); // an empty number reads as 0
}

TEST(World, IndexHelpers) {
    struct Case {
        int index, teamOfPerson, teamOfCar, driverOfCar;
    };
    // The expected values fit four person slots and two cars per team: car 25 is team 13's first
    // car, and its driver is slot 4·(13-1)+1 = 49.
    const Case cases[] = {{1, 1, 1, 1}, {2, 1, 1, 2},    {3, 1, 2, 5},    {4, 1, 2, 6},
                          {5, 2, 3, 9}, {25, 7, 13, 49}, {26, 7, 13, 50}, {52, 13, 26, 102}};
    for (const auto& c : cases) {
        EXPECT_EQ(TeamOfPerson(c.index), c.teamOfPerson) << c.index;
        EXPECT_EQ(TeamOfCar(c.index), c.teamOfCar) << c.index;
        EXPECT_EQ(DriverOfCar(c.index), c.driverOfCar) << c.index;
    }
    // Car 2t-1 is the first driver's, car 2t the second driver's.
    for (int t = 1; t <= MaxTeams; ++t) {
        EXPECT_EQ(DriverOfCar(2 * t - 1), FirstDriverSlot(t));
        EXPECT_EQ(DriverOfCar(2 * t), SecondDriverSlot(t));
        EXPECT_EQ(TeamOfPerson(TestDriverSlot(t, 2)), t);
    }
}

TEST(Currency, ArithmeticIsExact) {
    Currency sum;
    // Raw units are ten-thousandths (1000 is 0.1), so the ten additions are integer sums and give
    // exactly 1, which ten double additions of 0.1 would not.
    for (int i = 0; i < 10; ++i) sum += Currency::fromRaw(1000); // 0.1 ten times
    EXPECT_EQ(sum, Currency(1));
    EXPECT_EQ(Currency::fromDouble(0.00005).raw(), 0); // halves to even
    // Rounding keeps four decimals: 1.23456 is 12345.6 raw units and rounds to 12346; the negative
    // case rounds its magnitude the same way.
    EXPECT_EQ(Currency::fromDouble(1.23456).raw(), 12346);
    EXPECT_EQ(Currency::fromDouble(-12.34567).raw(), -123457);
    EXPECT_EQ(Currency(3) * 4, Currency(12));
    EXPECT_LT(Currency(-1), Currency(0));
}

TEST(Number, EmptyReadsAsZeroAndIsRemembered) {
    Number n;
    EXPECT_TRUE(n.isEmpty());
    EXPECT_EQ(n.value(), 0.0);
    EXPECT_EQ(n.floorInt(), 0);
    n = 0;
    EXPECT_FALSE(n.isEmpty());
    // Zero set explicitly is not the same as empty, though both read as 0.
    EXPECT_FALSE(n.sameAs(Number::empty()));
    // floorInt rounds toward negative infinity, so -2.5 gives -3.
    EXPECT_EQ(Number(-2.5).floorInt(), -3);
}

TEST(Random, ScriptedDrawsComeInOrderAndRunningDryFails) {
    Random r = Random::scripted({0.0, 0.5, 0.999, 0.25});
    EXPECT_EQ(r.wholeNumber(10), 1);  // floor(10 * 0.0) + 1
    EXPECT_EQ(r.wholeNumber(10), 6);  // floor(10 * 0.5) + 1
    EXPECT_EQ(r.draw(25), 24);        // floor(25 * 0.999)
    r.reseedFromClock();              // a script is not disturbed by reseeding
    EXPECT_EQ(r.between(18, 32), 21); // 18 + floor(15 * 0.25)
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_THROW(r.uniform(), RandomScriptExhausted);
    // A scripted value must lie below 1, the same range the seeded draws are held to in the next
    // test.
    EXPECT_THROW(Random::scripted({1.0}), std::invalid_argument);
}

TEST(Random, SeededGamesReplayExactlyThroughReseeds) {
    Random a = Random::seeded(1982);
    Random b = Random::seeded(1982);
    Random c = Random::seeded(1983);
    bool differs = false;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 100; ++i) {
            const double u = a.uniform();
            EXPECT_GE(u, 0.0);
            EXPECT_LT(u, 1.0);
            // Equal seeds give equal draws, and reseedFromClock on a seeded generator keeps them
            // equal, so a seeded game replays exactly.
            EXPECT_EQ(u, b.uniform());
            // One differing draw among the 300 is enough to show that another seed gives another
            // sequence.
            differs |= u != c.uniform();
        }
        a.reseedFromClock();
        b.reseedFromClock();
        c.reseedFromClock();
    }
    EXPECT_TRUE(differs);
    // A reseed starts a new sequence, not the old one again.
    Random d = Random::seeded(7);
    const double first = d.uniform();
    d.reseedFromClock();
    Random e = Random::seeded(7);
    EXPECT_EQ(e.uniform(), first);
    EXPECT_NE(d.uniform(), first);
}

TEST(Random, WholeNumbersCoverTheirRangeEvenly) {
    Random r = Random::seeded(42);
    std::array<int, 11> seen{};
    for (int i = 0; i < 20000; ++i) {
        const int v = r.wholeNumber(10);
        // ASSERT ends the test at the first value outside 1..10, before it could index past the
        // array; index 0 stays unused.
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 10);
        ++seen[v];
    }
    // 20000 draws over 10 values expect 2000 each; the bound allows 250 either way.
    for (int v = 1; v <= 10; ++v) EXPECT_NEAR(seen[v], 2000, 250) << v;
}
