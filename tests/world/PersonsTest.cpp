// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "support/PersonTables.h"
#include "world/Persons.h"

using namespace vp;
using test::Distinct;
using test::Entry;
using test::ForEachLeading;

namespace {} // namespace

TEST(SwapPersons, ExchangesEveryEntryOfEveryPerSlotTable) {
    constexpr int a = 5, b = 77, bystander = 6;
    auto w = std::make_unique<World>();
    int tag = 0;
    ForEachPersonTable([&](const char*, auto member) {
        auto& table = (*w).*member;
        using TableT = std::remove_reference_t<decltype(table)>;
        using T = typename TableT::value_type;
        ForEachLeading<TableT>([&](int k) {
            for (int s : {a, b, bystander}) Entry(table, k, s) = Distinct<T>(++tag);
        });
    });
    const auto before = std::make_unique<World>(*w);

    SwapPersons(*w, a, b);

    ForEachPersonTable([&](const char* name, auto member) {
        auto& now = (*w).*member;
        auto& old = (*before).*member;
        ForEachLeading<std::remove_reference_t<decltype(now)>>([&](int k) {
            EXPECT_TRUE(Entry(now, k, a) == Entry(old, k, b)) << name << "(" << k << ") stayed in slot " << a;
            EXPECT_TRUE(Entry(now, k, b) == Entry(old, k, a)) << name << "(" << k << ") stayed in slot " << b;
            EXPECT_TRUE(Entry(now, k, bystander) == Entry(old, k, bystander))
                << name << "(" << k << ") moved";
        });
    });
    // Nothing outside the two slots changed: swapping back gives the world as it was.
    SwapPersons(*w, b, a);
    EXPECT_TRUE(*w == *before);
}

// The list of per-slot tables must name every one the world has. Each of them holds at least
// 137 entries, so a table added to the people block and left out of the list leaves a hole in
// the block far wider than any alignment padding.
TEST(SwapPersons, TableListCoversEveryPerSlotTableOfTheWorld) {
    const auto w = std::make_unique<World>();
    const char* base = reinterpret_cast<const char*>(w.get());
    auto offset = [&](const auto& member) { return reinterpret_cast<const char*>(&member) - base; };
    struct Span {
        std::ptrdiff_t begin, end;
        const char* name;
    };
    std::vector<Span> spans;
    ForEachPersonTable([&](const char* name, auto member) {
        const auto& table = (*w).*member;
        spans.push_back({offset(table), offset(table) + static_cast<std::ptrdiff_t>(sizeof(table)), name});
    });
    std::sort(spans.begin(), spans.end(), [](const Span& x, const Span& y) { return x.begin < y.begin; });

    constexpr std::ptrdiff_t padding = alignof(std::max_align_t);
    // The people block runs from PersonName to the chief designer candidates.
    EXPECT_EQ(spans.front().begin, offset(w->PersonName));
    for (std::size_t i = 1; i < spans.size(); ++i) {
        const auto gap = spans[i].begin - spans[i - 1].end;
        EXPECT_GE(gap, 0) << spans[i].name << " is listed twice or overlaps " << spans[i - 1].name;
        EXPECT_LT(gap, padding) << "an unlisted table stands between " << spans[i - 1].name << " and "
                                << spans[i].name;
    }
    const auto tail = offset(w->DesignerOfferName) - spans.back().end;
    EXPECT_GE(tail, 0);
    EXPECT_LT(tail, padding) << "an unlisted table stands after " << spans.back().name;
}

// Each player's bid, willingness and acceptance belong to the driver, so the other player's
// negotiation moves with him too, not only the current player's.
TEST(SwapPersons, BothPlayersNegotiationsFollowTheDriver) {
    auto w = std::make_unique<World>();
    w->CurrentPlayer = 1;
    w->PersonName[1] = "A. Alesi";
    w->PersonAskingSalary(1, 1) = Currency::fromDouble(2.5);
    w->PersonAskingSalary(2, 1) = Currency::fromDouble(3.1);
    w->PersonDealOpen(1, 1) = true;
    w->PersonDealOpen(2, 1) = false;
    w->PersonDealAgreed(1, 1) = true;
    w->PersonRaceResult(3, 1) = 6;
    w->PersonName[60] = "B. Berger";
    w->PersonAskingSalary(1, 60) = Currency::fromDouble(1.0);
    w->PersonAskingSalary(2, 60) = Currency::fromDouble(1.2);
    w->PersonDealOpen(1, 60) = true;
    w->PersonDealOpen(2, 60) = true;

    SwapPersons(*w, 1, 60);

    EXPECT_EQ(w->PersonName[60], "A. Alesi");
    EXPECT_EQ(w->PersonAskingSalary(1, 60), Currency::fromDouble(2.5));
    EXPECT_EQ(w->PersonAskingSalary(2, 60), Currency::fromDouble(3.1));
    EXPECT_FALSE(w->PersonDealOpen(2, 60));
    EXPECT_TRUE(w->PersonDealAgreed(1, 60));
    EXPECT_EQ(w->PersonRaceResult(3, 60), 6);
    EXPECT_EQ(w->PersonName[1], "B. Berger");
    EXPECT_EQ(w->PersonAskingSalary(2, 1), Currency::fromDouble(1.2));
    EXPECT_TRUE(w->PersonDealOpen(2, 1));
    EXPECT_FALSE(w->PersonDealAgreed(1, 1));
    EXPECT_EQ(w->PersonRaceResult(3, 1), 0);
}

TEST(SwapPersons, RefusesSlotsOutsideThePeopleAndIgnoresASlotWithItself) {
    auto w = std::make_unique<World>();
    w->PersonName[5] = "C. Coulthard";
    w->PersonName[136] = "D. Diniz";
    const auto before = std::make_unique<World>(*w);

    // Slot 0 exists in the tables but is nobody's; 137 is past the pool.
    for (int bad : {0, -1, 137}) {
        EXPECT_THROW(SwapPersons(*w, bad, 5), IndexError) << bad;
        EXPECT_THROW(SwapPersons(*w, 136, bad), IndexError) << bad;
    }
    SwapPersons(*w, 5, 5);
    EXPECT_TRUE(*w == *before);

    SwapPersons(*w, 136, 5); // the last pool slot is a slot like any other
    EXPECT_EQ(w->PersonName[5], "D. Diniz");
    EXPECT_EQ(w->PersonName[136], "C. Coulthard");
}

// Renumbering: every person keeps a number of his own, the TOP-20 rows of drivers still in
// the game and of drivers who have left point at the same men as before, and the next number
// follows the last one given.
TEST(PersonIds, RenumberingKeepsEveryNumberItsOwnAndTheRecordsWithTheirHolders) {
    auto w = std::make_unique<World>();
    w->PersonId[1] = 30000;
    w->PersonId[2] = 12;
    w->PersonId[5] = 32000;
    w->PersonId[53] = 31000;
    w->TopDriverRacesId[1] = 32000; // the driver in slot 5
    w->TopDriverRacesId[2] = 500;   // a driver who has left the game
    w->TopDriverWinsId[1] = 500;
    w->TopDriverPointsId[3] = 12; // the driver in slot 2
    w->NextPersonId = 32767;
    RenumberPersonIds(*w);
    // In the old order: 12, 500, 30000, 31000, 32000.
    EXPECT_EQ(w->PersonId[2], 1);
    EXPECT_EQ(w->PersonId[1], 3);
    EXPECT_EQ(w->PersonId[53], 4);
    EXPECT_EQ(w->PersonId[5], 5);
    EXPECT_EQ(w->TopDriverRacesId[1], w->PersonId[5]);
    EXPECT_EQ(w->TopDriverRacesId[2], 2);
    EXPECT_EQ(w->TopDriverWinsId[1], 2);
    EXPECT_EQ(w->TopDriverPointsId[3], w->PersonId[2]);
    EXPECT_EQ(w->PersonId[3], 0); // an empty slot stays empty
    EXPECT_EQ(w->TopDriverRacesId[3], 0);
    EXPECT_EQ(w->NextPersonId, 6);
}

TEST(PersonIds, ANewPersonTakesTheNextNumberAndTheLastOneTheFileHoldsIsNeverPassed) {
    auto w = std::make_unique<World>();
    w->PersonId[1] = 40;
    w->NextPersonId = 41;
    EXPECT_EQ(TakePersonId(*w), 41);
    EXPECT_EQ(w->NextPersonId, 42);
    EXPECT_EQ(w->PersonId[1], 40); // numbers run on as they are while there is room

    w->PersonId[1] = 32766;
    w->PersonId[2] = 100;
    w->NextPersonId = MaxPersonId;
    EXPECT_EQ(TakePersonId(*w), 3);
    EXPECT_EQ(w->PersonId[2], 1);
    EXPECT_EQ(w->PersonId[1], 2);
    EXPECT_EQ(w->NextPersonId, 4);
}
