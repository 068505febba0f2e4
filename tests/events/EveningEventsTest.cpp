// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "events/Evening.h"
#include "events/EveningFixture.h"
#include "events/Outcomes.h"

using namespace vp;
using test::Die;
using vp::test::EveningGame;
using vp::test::Lucky;
using vp::test::Unlucky;

namespace {

// Draws event n for the current player (who had no event before) with the event's own dice
// after the number. Returns whether it asks.
bool Draw(EveningGame& f, int n, std::vector<double> more = {}) {
    // The current player's remembered last event is cleared so the drawn number can't be rejected
    // as a repeat and redrawn, which would need more dice than given.
    f.w.PendingEvent[f.w.CurrentPlayer] = 0;
    // The event-number die goes first, followed by the dice the event itself rolls, in order.
    more.insert(more.begin(), Die(n, EveningDrawRange));
    f.dice(std::move(more));
    const bool asks = DrawEveningMessage(f.g);
    // Every scripted die must be used. A case's dice list must therefore match exactly the rolls
    // event n makes on that path.
    EXPECT_EQ(f.g.random.remaining(), 0u) << "event " << n << " left dice unused";
    return asks;
}

// Answers the pending question of event n with the given dice.
void Answer(EveningGame& f, int n, bool yes, std::vector<double> dice = {}) {
    // PendingEvent is set to n as if the event had just been drawn. The answer functions act on
    // the pending event of the current player.
    f.w.PendingEvent[f.w.CurrentPlayer] = n;
    f.dice(std::move(dice));
    yes ? ApplyYesAnswer(f.g) : ApplyNoAnswer(f.g);
    EXPECT_EQ(f.g.random.remaining(), 0u) << "answer to " << n << " left dice unused";
}

bool StartsWith(const std::string& s, const std::string& head) {
    // `rfind` with start position 0 can only match at index 0, so this is a prefix test.
    return s.rfind(head, 0) == 0;
}

} // namespace

TEST(EveningCatalogue, EveryEventIsOneRowAndExactlyTheQuestionsHaveTwoAnswers) {
    const auto& events = EveningEvents();
    // The catalogue holds 68 rows. Numbers beyond EveningEventCount can still be drawn (71 shows
    // the flat-battery message) but have no row.
    ASSERT_EQ(events.size(), 68u);
    int asking = 0;
    for (int n = 1; n <= EveningEventCount; ++n) {
        // Row index is the event number minus one, which the `e.number == n` check confirms for
        // every row.
        const EveningEvent& e = events[n - 1];
        EXPECT_EQ(e.number, n);
        ASSERT_TRUE(e.main.text) << n;
        // An event asks if either its main or its fallback case asks. Exactly those events must
        // carry both a yes and a no answer.
        const bool asks = e.main.asks || e.otherwise.asks;
        EXPECT_EQ(asks, static_cast<bool>(e.yes)) << n;
        EXPECT_EQ(asks, static_cast<bool>(e.no)) << n;
        // A condition and a fallback text come together: an event with a condition needs text for
        // when the condition fails, and one without needs none.
        EXPECT_EQ(static_cast<bool>(e.condition), static_cast<bool>(e.otherwise.text)) << n;
        asking += asks;
    }
    EXPECT_EQ(asking, 31);
    // Lookups past the catalogue, up to the top of the draw range, return null rather than a row.
    EXPECT_EQ(FindEveningEvent(EveningEventCount + 1), nullptr);
    EXPECT_EQ(FindEveningEvent(EveningDrawRange), nullptr);
}

TEST(EveningDraw, NeverRepeatsTheLastEventButTwoFlatBatteriesMayFollow) {
    EveningGame f;
    // PendingEvent[1] holds player 1's last event, here 11.
    f.w.PendingEvent[1] = 11;
    // 11 comes up again and is drawn over; 1 follows.
    f.dice({Die(11, EveningDrawRange), Die(11, EveningDrawRange), Die(1, EveningDrawRange)});
    EXPECT_FALSE(DrawEveningMessage(f.g));
    EXPECT_EQ(f.w.PendingEvent[1].floorInt(), 1);
    EXPECT_EQ(f.w.MessageLines[1], "Muistathan hakea lapset koulusta.");
    // Three numbers were drawn but the random source was reseeded once, so a reseed happens per
    // DrawEveningMessage call, not per redraw.
    EXPECT_EQ(f.g.random.reseedCount(), 1); // each draw starts from a fresh seed

    // 70 and 71 both fall past the catalogue. 70 repeats and is redrawn, but 71 differs by number
    // and is accepted, so two flat batteries can follow each other.
    f.w.PendingEvent[1] = 70;
    f.dice({Die(70, EveningDrawRange), Die(71, EveningDrawRange)});
    EXPECT_FALSE(DrawEveningMessage(f.g));
    EXPECT_EQ(f.w.PendingEvent[1].floorInt(), 71);
    EXPECT_EQ(f.w.MessageLines[1], "Puhelimestasi on akku loppu...");
}

TEST(EveningDraw, TwoPlayersRememberTheirOwnLastEvent) {
    EveningGame f;
    f.w.PlayerCount = 2;
    f.w.PlayerTeam[2] = 5;
    f.w.PendingEvent[1] = 1;
    f.w.PendingEvent[2] = 6;
    f.w.CurrentPlayer = 2;
    f.w.CurrentTeam = 5;
    // Player 2 may draw player 1's last event, not his own.
    f.dice({Die(6, EveningDrawRange), Die(1, EveningDrawRange)});
    DrawEveningMessage(f.g);
    EXPECT_EQ(f.w.PendingEvent[2].floorInt(), 1);
    // Player 1's record stays 1, so a draw writes only the current player's entry.
    EXPECT_EQ(f.w.PendingEvent[1].floorInt(), 1);
}

TEST(EveningEvents, InjectionNeedsARaceDriver) {
    struct Case {
        bool first, second;
        // The side die is rolled in every case, even with one or no race driver, since Draw
        // requires all dice used.
        double side;  // the equal-chance draw: below 0.5 the first driver
        int expected; // 0: nobody, the shady figure only
        const char* role;
    };
    const Case cases[] = {
        {true, true, 0.2, 5, "ykköskuljettaja"},  {true, true, 0.7, 6, "kakkoskuljettaja"},
        {true, false, 0.7, 5, "ykköskuljettaja"}, {false, true, 0.2, 6, "kakkoskuljettaja"},
        {false, false, 0.2, 0, nullptr},
    };
    for (const Case& c : cases) {
        EveningGame f; // team 2: seats 5..8, test drivers stay
        // Clearing a seat removes that race driver, leaving the other as the only candidate
        // whatever the side die says.
        if (!c.first) f.empty(5);
        if (!c.second) f.empty(6);
        // EventPerson starts at 0 so the no-driver case can show that nobody was chosen.
        f.w.EventPerson[1] = 0;
        const bool asks = Draw(f, 21, {c.side});
        if (c.expected == 0) {
            EXPECT_FALSE(asks);
            EXPECT_EQ(f.w.MessageLines[1],
                      "Näet kadulla todella hämärän näköisen tyypin. Onneksi hän ei kuitenkaan näe sinua...");
            EXPECT_EQ(f.w.EventPerson[1], 0);
        } else {
            EXPECT_TRUE(asks);
            EXPECT_EQ(f.w.EventPerson[1], c.expected);
            // The offer names the chosen driver's role, first or second, picked by the side die
            // when both seats are filled.
            EXPECT_NE(f.w.MessageLines[1].find(std::string("parannus ") + c.role + " suorituskyky"),
                      std::string::npos);
            EXPECT_NE(f.w.MessageLines[1].find("kuiskaa: \r''Halpa"), std::string::npos);
        }
    }
}

TEST(EveningEvents, TrucksOfferedBelowFifteenBurntAtFifteen) {
    EveningGame f;
    f.w.TeamTrucks[2] = 15;
    // At 15 trucks the event burns one instead of offering: 15 becomes 14, and there is no
    // question.
    EXPECT_FALSE(Draw(f, 4));
    EXPECT_EQ(f.w.TeamTrucks[2].value(), 14);
    EXPECT_TRUE(StartsWith(f.w.MessageLines[1], "Talliasi kohtaa suuri tuho."));

    // Now 14: an offer, price digit 3.
    EXPECT_TRUE(Draw(f, 4, {Die(3, 8)}));
    EXPECT_EQ(f.w.TeamTrucks[2].value(), 14);
    EXPECT_EQ(f.w.EventPerson[1], 3);
    EXPECT_EQ(f.w.MessageLines[1],
              "Myydään: Kuljetusrekka. Halvalla, vain 300 000 euroa. Ostatko sian säkissä?");
}

TEST(EveningEvents, TruckOfferCostsExactlyItsPriceEitherWay) {
    struct Case {
        bool yes;
        std::vector<double> dice;
        int buyerTrucks; // the buyer's trucks afterwards (from 5)
        const char* text;
    };
    // "Ei": the receiving team (draw 1..12 except 2; 0.3 picks team 4), then which truck it gets.
    const Case cases[] = {
        {true, {Lucky}, 6, "Toden totta halpaa ja hyvää. Nyt meillä on yksi rekka lisää."},
        {true, {Unlucky}, 5, "Eiii!!! Rekka oli aivan ruosteen valtaama."},
        {false, {0.3, 0.2}, 6, "Ei sitten. Rekka meneekin Talli4-tallille. Talli4 saakin siitä kelpo rekan."},
        {false,
         {0.3, 0.7},
         5,
         "Ei sitten. Rekka meneekin Talli4-tallille. Rekka on aivan surkea ja hajoaakin jo kaatopaikalle "
         "kuskattaessa. Pomo4 manaa huonoa onneaan..."},
    };
    for (const Case& c : cases) {
        EveningGame f;
        // Price digit 3 means 300 000 euros. The answer reads it back from EventPerson.
        f.w.EventPerson[1] = 3;
        Answer(f, 4, c.yes, c.dice);
        // On a yes the current team 2 buys. On a no the first die, 0.3, gives team 4, and the
        // second die decides whether its truck is good.
        const int buyer = c.yes ? 2 : 4;
        // The buyer pays the full price whether the truck turns out good or rusted. A rusted truck
        // is paid for but not added, so trucks stay at 5.
        EXPECT_EQ(f.w.TeamMoney[buyer], Currency(50'000'000 - 300'000)) << c.text;
        EXPECT_EQ(f.w.TeamTrucks[buyer].value(), c.buyerTrucks) << c.text;
        EXPECT_TRUE(StartsWith(f.w.MessageLines[2], c.text)) << f.w.MessageLines[2];
        if (!c.yes) {
            // The refusing player's own money stays at 50 M.
            EXPECT_EQ(f.money(), Currency(50'000'000));
        }
    }
}

TEST(EveningEvents, RefusedTruckNeverGoesToTheCurrentTeamButMayGoToTheOtherPlayer) {
    EveningGame f;
    f.w.PlayerCount = 2;
    f.w.PlayerTeam[2] = 3;
    // Price digit 1, so 100 000 euros.
    f.w.EventPerson[1] = 1;
    // First draw hits team 2 itself (drawn again), the second the other player's team 3.
    Answer(f, 4, false, {Die(2, 12), Die(3, 12), 0.2});
    EXPECT_EQ(f.w.TeamMoney[3], Currency(50'000'000 - 100'000));
    EXPECT_EQ(f.w.TeamTrucks[3].value(), 6);
}

TEST(EveningEvents, TravelRefundByTeamNumber) {
    for (int team = 1; team <= 12; ++team) {
        // The fixture's current team is `team`, so each team number is tried in turn.
        EveningGame f(team);
        Draw(f, 5);
        // Teams 1..10 receive 1 000 000 and teams 11 and 12 receive 500 000, each with its own
        // opening text.
        const long long gift = team <= 10 ? 1'000'000 : 500'000;
        EXPECT_EQ(f.money(), Currency(50'000'000 + gift)) << team;
        EXPECT_TRUE(StartsWith(f.w.MessageLines[1], team <= 10 ? "FIA on maksanut" : "Archie Fairbrace"))
            << team;
    }
}

TEST(EveningEvents, MafiaThreatsOnlyForItsDebtors) {
    for (const bool debtor : {false, true}) {
        EveningGame f;
        f.w.MafiaDebtor[1] = debtor;
        // Event 23 asks only a debtor. Anyone else gets a postcard message and no question.
        EXPECT_EQ(Draw(f, 23), debtor);
        EXPECT_EQ(StartsWith(f.w.MessageLines[1], "Saat postikortin Etelä-Afrikasta."), !debtor);
        EXPECT_EQ(Draw(f, 24), debtor);
        // Neither answer is applied here. Over the two draws a debtor keeps 50 M while a
        // non-debtor ends 100 000 up.
        EXPECT_EQ(f.money(), Currency(debtor ? 50'000'000 : 50'100'000));
    }
}

TEST(EveningEvents, JuniorStarOnlyWithAnEmptySeatAndIntoTheFirstOne) {
    EveningGame f;
    // With every seat filled the event does not ask and names someone else in its message.
    EXPECT_FALSE(Draw(f, 52));
    EXPECT_NE(f.w.MessageLines[1].find("D. Whitlow"), std::string::npos);

    // Seats 7 and 8 are the test seats. With both empty the new driver must go into the first, 7.
    f.empty(7); // the first test seat
    f.empty(8);
    EXPECT_TRUE(Draw(f, 52));
    EXPECT_NE(f.w.MessageLines[1].find("Jane Jefferson"), std::string::npos);
    // Leftovers from the previous occupant, which the signing must reset.
    f.w.PersonCondition[7] = -4; // left behind by whoever sat there
    f.w.PersonSeasonPoints[7] = 9;
    // Age 1..4 of 18..21, salary 4 of 1..4, five skills 14..16.
    Answer(f, 52, true, {Die(2, 4), Die(4, 4), Die(1, 3), Die(3, 3), Die(2, 3), Die(1, 3), Die(3, 3)});
    EXPECT_EQ(f.w.MessageLines[2], "Selvä. Jefferson on nykyisin osa organisaatiotasi.");
    EXPECT_EQ(f.w.PersonName[7], "J. Jefferson");
    EXPECT_EQ(f.w.PersonNationality[7], "NAM");
    EXPECT_EQ(f.w.PersonAge[7], 19);
    EXPECT_EQ(f.w.PersonContract[7], 2);
    EXPECT_EQ(f.w.PersonSalary[7], Currency(4));
    EXPECT_EQ(f.w.PersonSkill(1, 7), 14);
    EXPECT_EQ(f.w.PersonSkill(2, 7), 16);
    EXPECT_EQ(f.w.PersonSkill(5, 7), 16);
    EXPECT_EQ(f.w.PersonCondition[7], 0);
    EXPECT_EQ(f.w.PersonSeasonPoints[7], 0);
    // The new driver takes NextPersonId (1000 in the fixture), which is then advanced by one.
    EXPECT_EQ(f.w.PersonId[7], 1000);
    EXPECT_EQ(f.w.NextPersonId, 1001);
    // Seat 8 stays empty: only one seat is filled.
    EXPECT_TRUE(f.w.PersonName[8].empty());
}

TEST(EveningEvents, SponsorOfferBuysOutTheOldSponsor) {
    struct Case {
        int seasonsLeft;
        long long paid;
    };
    // With three seasons left the buy-out costs 30 M. A contract already at 0 costs nothing.
    for (const Case c : {Case{3, 30'000'000}, Case{0, 0}}) {
        EveningGame f;
        f.w.TeamSponsorName[2] = "Vanha";
        f.w.TeamSponsorMoney[2] = Currency(10);
        f.w.TeamSponsorContract[2] = static_cast<i16>(c.seasonsLeft);
        f.w.TeamSponsorPenalty[2] = Currency(1);
        f.w.TeamSponsorTarget[2] = 3;
        // Sponsor 7, 4 years, 1 + Int(100 x 0.255 x 1) = 26 M€.
        EXPECT_TRUE(Draw(f, 8, {Die(7, 38), Die(4, 10), 0.255}));
        EXPECT_EQ(
            f.w.MessageLines[1],
            "Monikansallinen suuryritys Sponsori7 haluaa ryhtyä sponsoriksesi. He haluaisivat sponsoroida "
            "talliasi 4 vuotta. Rahaa heiltä heruisi 26 miljoonaa vuodessa. Suostutko sopimukseen? (Joudut "
            "maksamaan entisen sponsorin ulos!)");
        // A yes rolls nothing more. It takes the name, term and money the draw stored.
        Answer(f, 8, true);
        EXPECT_EQ(f.money(), Currency(50'000'000 - c.paid));
        EXPECT_EQ(f.w.TeamSponsorName[2], "Sponsori7");
        EXPECT_EQ(f.w.TeamSponsorContract[2], 4);
        EXPECT_EQ(f.w.TeamSponsorMoney[2], Currency(26));
        // The new contract starts with no penalty and no target.
        EXPECT_EQ(f.w.TeamSponsorPenalty[2], Currency(0));
        EXPECT_EQ(f.w.TeamSponsorTarget[2], 0);
        EXPECT_EQ(f.w.MessageLines[2], "OK");
    }
}

TEST(EveningEvents, SponsorOfferNamesOnlyLoadedSponsors) {
    EveningGame f;
    f.w.SponsorNameCount = 20;
    // Entries 21..40 are blanked while the count says 20 names are loaded.
    for (int k = 21; k <= 40; ++k) f.w.SponsorNamePool[k].clear();
    // The highest draw lands on the last loaded name, never on an empty entry.
    Draw(f, 8, {0.999, 0.5, 0.5});
    EXPECT_EQ(f.w.EventPerson[1], 20);
    EXPECT_NE(f.w.MessageLines[1].find("suuryritys Sponsori20 haluaa"), std::string::npos);
}

TEST(EveningEvents, SponsorExtensionRaisesMoneyByTheWholePartOfTenPercent) {
    struct Case {
        int points;      // team 2's points; the others have 10
        long long money; // M€ afterwards, from 9
        const char* text;
    };
    const Case cases[] = {
        {50, 9, "Selvä. Toimimme jatkossakin yhdessä"}, // 1st place, better than number 2: Int(9.9) = 9
        {10, 9, "Sopimus kestäköön vielä pidenpään!"},  // tied: 2nd
    };
    for (const Case& c : cases) {
        EveningGame f;
        // All teams start level at 10 points. Team 2's points alone decide its place.
        for (int t = 1; t <= 12; ++t) f.w.TeamSeasonPoints[t] = 10;
        f.w.TeamSeasonPoints[2] = static_cast<i16>(c.points);
        f.w.TeamSponsorName[2] = "Tukija";
        f.w.TeamSponsorMoney[2] = Currency(9);
        f.w.TeamSponsorContract[2] = 1;
        EXPECT_TRUE(Draw(f, 48));
        // The offer opening appears only when team 2 is ahead of the rest. A tie gives the other
        // text.
        EXPECT_EQ(StartsWith(f.w.MessageLines[1], "Sponsorisi Tukija ehdottaa, että"), c.points > 10);
        Answer(f, 48, true);
        // 9 M plus a tenth is 9.9, whose whole part is 9, so the money stays at 9 M in both rows.
        EXPECT_EQ(f.w.TeamSponsorMoney[2], Currency(c.money));
        // A yes adds one season to the contract: 1 becomes 2.
        EXPECT_EQ(f.w.TeamSponsorContract[2], 2);
        EXPECT_TRUE(StartsWith(f.w.MessageLines[2], c.text));
    }
    // Whole part of ten per cent more; a sponsor whose contract has run out is still the
    // team's, and a yes renews him for a season.
    for (const int seasons : {1, 0}) {
        EveningGame f;
        f.w.TeamSeasonPoints[2] = 50;
        f.w.TeamSponsorName[2] = "Tukija";
        f.w.TeamSponsorContract[2] = static_cast<i16>(seasons);
        f.w.TeamSponsorMoney[2] = Currency(20);
        Answer(f, 48, true);
        EXPECT_EQ(f.w.TeamSponsorContract[2], seasons + 1);
        // 20 M plus its tenth is exactly 22 M. The rise is the same whether the contract had 1
        // season left or had run out at 0.
        EXPECT_EQ(f.w.TeamSponsorMoney[2], Currency(22));
        EXPECT_TRUE(StartsWith(f.w.MessageLines[2], "Selvä. Toimimme jatkossakin yhdessä"));
    }
    // Without a sponsor a yes signs nobody.
    EveningGame none;
    none.w.TeamSponsorName[2] = "";
    none.w.TeamSponsorContract[2] = 0;
    Answer(none, 48, true);
    EXPECT_EQ(none.w.TeamSponsorContract[2], 0);
}

TEST(EveningEvents, UntestedEnginesAtLevelTwentyStillCostReliability) {
    EveningGame f;
    // With no engine contract the event is only a message. With a contract it asks.
    f.w.TeamEngineContract[2] = 0;
    EXPECT_FALSE(Draw(f, 33));
    EXPECT_TRUE(StartsWith(f.w.MessageLines[1], "L. Salmikivi"));
    f.w.TeamEngineContract[2] = 1;
    EXPECT_TRUE(Draw(f, 33));
    f.w.TeamEngineLevel[2] = Currency(20);
    f.w.TeamEngineReliability[2] = Currency(10);
    // Die(11, 11) picks 15 on 5..15. The level stays at 20 while reliability drops by 15 tenths,
    // 10 to 8.5.
    Answer(f, 33, true, {Die(11, 11)}); // 5..15: 15
    EXPECT_EQ(f.w.TeamEngineLevel[2], Currency(20));
    EXPECT_EQ(f.w.TeamEngineReliability[2], Currency::fromDouble(8.5));
    // 0.4 minus even the smallest loss, five tenths, stops at 0 instead of going negative.
    f.w.TeamEngineReliability[2] = Currency::fromDouble(0.4);
    Answer(f, 33, true, {Die(1, 11)});
    EXPECT_EQ(f.w.TeamEngineReliability[2], Currency(0));
}

TEST(EveningEvents, AeroAndElectronicsGainsMayEndSlightlyAboveTwenty) {
    EveningGame f;
    f.w.TeamAeroLevel[2] = Currency::fromDouble(19.9);
    // Lucky, then a gain die of 2, adds two tenths to 19.9. The gain applies because the level was
    // below 20, and it may carry the level past 20.
    Answer(f, 13, true, {Lucky, Die(2, 2)});
    EXPECT_EQ(f.w.TeamAeroLevel[2], Currency::fromDouble(20.1));
    // At 20.1 the answer rolls only the luck die: no gain die is drawn once the level is at 20 or
    // above.
    Answer(f, 13, true, {Lucky}); // at 20 or above nothing more
    EXPECT_EQ(f.w.TeamAeroLevel[2], Currency::fromDouble(20.1));

    f.w.TeamAeroLevel[2] = Currency::fromDouble(19.95);
    // 19.95 plus two tenths gives 20.15.
    Answer(f, 22, true, {0.99}); // 1 + Int(2 x 0.99) = 2 tenths
    EXPECT_EQ(f.w.TeamAeroLevel[2], Currency::fromDouble(20.15));
    // A level at zero gets nothing, and no die is rolled for it.
    f.w.TeamAeroLevel[2] = Currency(0); // nothing to build on
    Answer(f, 22, true);
    EXPECT_EQ(f.w.TeamAeroLevel[2], Currency(0));

    // Event 59 improves both the player's team and the rival in EventPerson. Team 2 goes past 20
    // from exactly 20.
    f.w.TeamElectronicsLevel[2] = Currency(20);
    f.w.TeamElectronicsLevel[4] = Currency::fromDouble(19.8);
    f.w.EventPerson[1] = 4;
    // The rivals' difficulty scales only the rival's gain, as the comment's Int(10 x 1.1 x 0.99 /
    // 2) = 5 shows.
    f.w.difficultyRivals() = 1.1;
    Answer(f, 59, true, {0.5, 0.99}); // Int(10 x 0.5 / 2) = 2; Int(10 x 1.1 x 0.99 / 2) = 5
    EXPECT_EQ(f.w.TeamElectronicsLevel[2], Currency::fromDouble(20.2));
    EXPECT_EQ(f.w.TeamElectronicsLevel[4], Currency::fromDouble(20.3));
}

TEST(EveningEvents, MessagesAndTheirEffects) {
    // Events that do not ask, on the fixture world (team 2, seats 5..8, 50 M€, 5 trucks).
    struct Case {
        int n;
        std::vector<double> dice;
        std::function<void(EveningGame&)> setup;
        const char* text; // the start of the message
        std::function<void(EveningGame&)> check;
    };
    // For cases that need no setup or no extra check.
    const auto none = [](EveningGame&) {};
    const Case cases[] = {
        {3,
         {Die(123, 500)},
         none,
         "Puhelinlaskusi on noin 123 euroa.",
         [](EveningGame& f) { EXPECT_EQ(f.money(), Currency(50'000'000 - 123)); }},
        {14,
         {Die(2, 12), Die(9, 12)},
         none,
         "''K. Hakola tässä päivää.",
         [](EveningGame& f) {
             // The second die, 9 of 12, puts team 9's boss into the message.
             EXPECT_NE(f.w.MessageLines[1].find("Insinöörejä etsi Pomo9. Pahoittelen"), std::string::npos);
         }},
        // Own driver slot 4 x 2 - Int(4 x 0.3) = 7, mood 2 for 4 weeks.
        {17,
         {0.3, Die(2, 3), Die(4, 5)},
         none,
         "Kuski7 on tällä hetkellä",
         [](EveningGame& f) {
             // Event 17 lifts team morale by one besides setting driver 7's mood, with mood 2 and
             // 4 weeks from its dice.
             EXPECT_EQ(f.morale(), 1);
             EXPECT_EQ(f.w.personMood(7), 2);
             EXPECT_EQ(f.w.personMoodWeeks(7), 4);
         }},
        {20,
         {0.3, Die(4, 5), Die(3, 3), Die(1, 5)},
         none,
         "Kuski7 on täysin maissa. Hänen pitkäaikainen lemminkki murmelinsa on kuollut. \r-Nyt on suruaika.",
         [](EveningGame& f) {
             // A mood of -3 for one week. The later part of the message still reaches the closing
             // line.
             EXPECT_EQ(f.w.personMood(7), -3);
             EXPECT_EQ(f.w.personMoodWeeks(7), 1);
             EXPECT_NE(f.w.MessageLines[1].find("kuoreeni.\rTällaiset olivat"), std::string::npos);
         }},
        // Team 2 has nobody: the pick is a rival's race driver, so the dog turns up.
        {20,
         {Die(1, 12), 0.7},
         [](EveningGame& f) {
             // All four of team 2's seats are emptied, so no own driver can be picked.
             for (int s = 5; s <= 8; ++s) f.empty(s);
         },
         "Tapahtuu kummia: Toimistosi oven eteen",
         [](EveningGame& f) { EXPECT_EQ(f.w.personMood(1), 0); }},
        {47,
         {Die(4, 5)},
         none,
         "Lomailemassa Rhodoksella. (Viesti tulee ilmeisesti ''Kytkinpojalta''.)",
         none},
        {51,
         {0.0},
         none,
         "Kuljettajasi Kuski8 kertoo",
         [](EveningGame& f) {
             // A slot die of 0.0 gives 4 x 2 - 0 = 8, the last seat. Its driver gets mood 3 for 3
             // weeks.
             EXPECT_EQ(f.w.personMood(8), 3);
             EXPECT_EQ(f.w.personMoodWeeks(8), 3);
         }},
        // Rule quirk kept: with nobody in the team the mood lands on a rival's driver.
        {51,
         {Die(1, 12), 0.7},
         [](EveningGame& f) {
             // With the team empty the 1..12 die picks team 1, and its first driver, Kuski1, gets
             // the mood.
             for (int s = 5; s <= 8; ++s) f.empty(s);
         },
         "Kuljettajasi Kuski1 kertoo",
         [](EveningGame& f) { EXPECT_EQ(f.w.personMood(1), 3); }},
        {53,
         {0.0, Lucky},
         none,
         "Kuljettajasi Kuski8 on vahingossa",
         [](EveningGame& f) {
             // Event 53 rolls luck after the slot die. Lucky gives this text and mood 3.
             EXPECT_NE(f.w.MessageLines[1].find("kuljettajsi. Mutta, vaikka"), std::string::npos);
             EXPECT_EQ(f.w.personMood(8), 3);
         }},
        {53,
         {0.0, Unlucky},
         none,
         "Kuljettajasi Kuski8 on vahingossa",
         [](EveningGame& f) {
             // Unlucky gives the other continuation and mood -3.
             EXPECT_NE(f.w.MessageLines[1].find("kuljettajsi. Kuljettasi joutuu"), std::string::npos);
             EXPECT_EQ(f.w.personMood(8), -3);
         }},
        {56,
         {0.0, Die(2, 4)},
         none,
         "Kuljettajasi Kuski8 on saanut perinnön isoisältään. Perintö tulee",
         [](EveningGame& f) {
             // Inheritance die 2 of 4 gives mood 1 lasting 20 weeks.
             EXPECT_EQ(f.w.personMood(8), 1);
             EXPECT_EQ(f.w.personMoodWeeks(8), 20);
         }},
        {56,
         {0.0, Die(4, 4)},
         none,
         "Kuljettajasi Kuski8 on saanut valtaisain",
         [](EveningGame& f) {
             // Die 4 of 4 opens with a different text and gives mood 10 for 10 weeks.
             EXPECT_EQ(f.w.personMood(8), 10);
             EXPECT_EQ(f.w.personMoodWeeks(8), 10);
         }},
        {58, {}, none, "Viikon gallup", [](EveningGame& f) { EXPECT_EQ(f.morale(), 1); }},
        {61, {}, none, "Varikkohenkilökuntasi", [](EveningGame& f) { EXPECT_EQ(f.morale(), 1); }},
        {62,
         {},
         [](EveningGame& f) {
             // Electronics one tenth under 20, reliability 10.
             f.w.TeamElectronicsLevel[2] = Currency::fromDouble(19.9);
             f.w.TeamElectronicsReliability[2] = Currency(10);
         },
         "Insinöörisi debuggaavat",
         [](EveningGame& f) {
             // The level stops at exactly 20 from 19.9, while reliability rises three tenths.
             EXPECT_EQ(f.w.TeamElectronicsLevel[2], Currency(20));
             EXPECT_EQ(f.w.TeamElectronicsReliability[2], Currency::fromDouble(10.3));
         }},
        {66,
         {},
         [](EveningGame& f) {
             // Only tyre index 1 of team 2 is set. Index 2 stays at its fixture value.
             f.w.TeamTyreName[2] = "Kumi";
             f.w.TeamTyreLevel(1, 2) = Currency(12);
         },
         "Rengastoimittajasi Kumi kehittää",
         [](EveningGame& f) {
             // Index 1 gains four tenths, 12 to 12.4. Index 2 stays 0, so only the first tyre
             // level improves.
             EXPECT_EQ(f.w.TeamTyreLevel(1, 2), Currency::fromDouble(12.4));
             EXPECT_EQ(f.w.TeamTyreLevel(2, 2), Currency(0));
         }},
    };
    // A fresh world per case, with setup applied before the draw.
    for (const Case& c : cases) {
        EveningGame f;
        c.setup(f);
        const World before = f.w;
        // None of these events asks, so each draw must return false.
        EXPECT_FALSE(Draw(f, c.n, c.dice)) << c.n;
        EXPECT_TRUE(StartsWith(f.w.MessageLines[1], c.text)) << c.n << ": " << f.w.MessageLines[1];
        c.check(f);
        (void)before;
    }
}

TEST(EveningEvents, FlavourEventsChangeNothingButTheMessage) {
    for (int n :
         {1, 6, 7, 10, 11, 12, 16, 31, 32, 35, 38, 39, 41, 42, 43, 49, 54, 55, 60, 63, 64, 65, 67, 68, 80}) {
        EveningGame f;
        // A copy taken before the draw. It is then given the two fields a flavour event is allowed
        // to change.
        World expected = f.w;
        Draw(f, n);
        // Only the remembered event and the message line may differ. Everything else must compare
        // equal after the draw.
        expected.PendingEvent[1] = n;
        expected.MessageLines[1] = f.w.MessageLines[1];
        // Each flavour event must still show some text.
        EXPECT_FALSE(f.w.MessageLines[1].empty()) << n;
        EXPECT_TRUE(f.w == expected) << n;
    }
}

TEST(EveningAnswers, MoneyMoraleAndTheirTexts) {
    struct Case {
        int n;
        bool yes;
        std::vector<double> dice;
        long long money; // change in euros
        int morale;      // change
        const char* text;
    };
    const Case cases[] = {
        {2, true, {Die(1, 4)}, 0, 2, "Konsertista tuleekin"},
        {2, true, {Die(2, 4)}, 0, 1, "Insinöörit eivät tunne"},
        {2, true, {Die(3, 4)}, 0, 0, "Insinöörit eivät yksinkertaisesti"},
        {2, true, {Die(4, 4)}, 0, -1, "Insinöörit alkavat epäillä"},
        {2, false, {}, 0, 0, "No ei sitten. Ehkäpä myöhemmin."},
        {9, true, {}, 1'000'000, 0, "Hörppölä on tyytyväinen"},
        {9, false, {}, 0, 0, "Hörppölä ei ole ollenkaan"},
        {13, true, {Unlucky}, 0, 0, "Ha! HydroWax"},
        {13, false, {}, 0, 0, "Pois paha HydroWax!"},
        {15, true, {}, 0, 0, "No kyllähän tätä"},
        {15, false, {}, 0, 0, "Kuuluu vain kops"},
        {18, true, {Lucky}, 0, 0, "Ei voi olla totta!"},
        {18, true, {Unlucky}, 0, 0, "Nummila ei pärjää"},
        {18, false, {}, 0, 0, "Nummila uhkaa"},
        {19, true, {Lucky}, -15'000, 1, "Kyllä. Tavara saapuu"},
        {19, true, {Unlucky}, -15'000, -1, "Tavara on erittäin hyvä"},
        {19, false, {}, 0, 0, "No. Ei mahda sitten minkään."},
        {21, false, {}, 0, 0, "Mies katoaa paikalta"},
        {22, false, {}, 3'000'000, 0, "FIA joutuu potkimaan"},
        {23, true, {}, -10'000'000, 0, "10 miljoonaa katoaa samantien..."},
        {23, false, {0.49}, -20'000'000, -5, "Vähän aikaa on hiljaista"}, // 4 x 0.49 - 1 < 1
        {23, false, {0.5}, 0, 0, "Et maksa senttiäkään"},                 // exactly 1: no attack
        {24, true, {Lucky}, 2'000'000, 0, "Sergei palauttaa auton"},
        {24, true, {Unlucky}, 0, 0, "Odotat aikasi"},
        {24, false, {}, 0, 0, "Samantien kuuluu kamala räjähdys."},
        {27, false, {}, 0, 0, "''Ehkä pyysin liikaa rahaa...'' mutisee Suunnittelija ja kävelee pois."},
        {28, true, {}, 0, 1, "Suunnittelija on iloinen päätöksestä"},
        {28, false, {}, 0, -1, "Suunnittelija ei pidä kuulemastaa"},
        {29, false, {}, 0, -1, "Tallin työntekijät eivät ymmärrä"},
        {30, true, {Lucky}, 400'000, 0, "Kyllä! Numero neljä"},
        {30, true, {Unlucky}, -100'000, 0, "Loppusuoralla numero neljä"},
        {30, false, {}, 0, 0, "Numero neljä oli aivan ylivoiman"},
        {33, false, {}, 0, 0, "No, ei sitten. Katsellaan myöhemmin."},
        {34, true, {Lucky}, 10'000, 0, "Voitat oikeustaistelun"},
        {34, true, {Unlucky}, 0, 0, "Häviät koko homman"},
        {34, false, {}, 0, 0, "Seuraavan päivän lehdissä"},
        {36, false, {}, 0, 0, "Eipä sitten."},
        {37, true, {}, -10'000'000, 0, "Sinne menevät ne rahat."},
        {37, false, {}, 0, 0, "Pirautat herra Fairbracelle"},
        {40, true, {Lucky}, 1'000'000, 1, "Saat miljoona euroa rahaa ja kaiken lisäksi"},
        {40, true, {Unlucky}, 1'000'000, -1, "Saat miljoona euroa rahaa, mutta"},
        {40, false, {}, 0, 0, "Eipä sitten, jääkööt juustot syömättä."},
        {44, true, {}, 0, -3, "Sinua arvostellaan kovalla kädellä"},
        {44, false, {}, 0, 0, "Olen hiljaa kuten herrasmiehen"},
        {45, true, {Lucky}, 0, 0, "Päivällinen osoittautuu"},
        {45, true, {Unlucky}, 0, 0, "Vietätte rattoisan illan"},
        {45, false, {}, 0, 0, "Soitat entiselle luokkatoverillesi"},
        {46, false, {}, 0, 0, "''No ei sitten. Eivät ne sinne autoon"},
        {48, false, {}, 0, 0, "Sponsorisi on hieman pettynyt"},
        {50, true, {Unlucky}, -5'000'000, 0, "Rengastoimittajasi kokeilut epäonnistuvat."},
        {50, false, {}, 0, 0, "''Eipä sitten.'' Rengastoimittajallasi"},
        {52, false, {}, 0, 0, "Jefferson masentuu"},
        {57, true, {}, 2'000'000, -3, "Tilillesi ilmestyy kaksi miljoonaa euroa"},
        {57, false, {}, 0, 0, "Omena Inc. pysyköön omillaan."},
        {59, false, {}, 0, 0, "Et halua luovuttaa tietojasi"},
        {8, false, {}, 0, 0, "Eipä sitten."},
    };
    for (const Case& c : cases) {
        EveningGame f;
        // Answers that quote the designer need a name, which the fixture leaves empty.
        f.w.TeamDesignerName[2] = "Suunnittelija";
        // EventPerson 5 stands for whatever the answer reads from it: the first driver for person
        // answers, and price digit 5 elsewhere.
        f.w.EventPerson[1] = 5;
        Answer(f, c.n, c.yes, c.dice);
        // Money is compared as a change from the fixture's 50 M. Morale is compared against the
        // fixture's 0.
        EXPECT_EQ(f.money(), Currency(50'000'000 + c.money)) << c.n << (c.yes ? " Kyllä" : " Ei");
        EXPECT_EQ(f.morale(), c.morale) << c.n << (c.yes ? " Kyllä" : " Ei");
        EXPECT_TRUE(StartsWith(f.w.MessageLines[2], c.text)) << c.n << ": " << f.w.MessageLines[2];
    }
}

TEST(EveningAnswers, DriversAndDesignerAnswers) {
    EveningGame f;
    f.w.EventPerson[1] = 6;
    f.w.PersonSalary[6] = Currency::fromDouble(1.5);
    // Die(5, 5) on 5..9 gives 9 weeks. The salary of 1.5 rises by a tenth to 1.65, which rounds up
    // to 1.7.
    Answer(f, 25, true, {Die(5, 5)});                          // 5..9: 9 weeks
    EXPECT_EQ(f.w.PersonSalary[6], Currency::fromDouble(1.7)); // 1.65: a half goes up
    EXPECT_EQ(f.w.personMood(6), 5);
    EXPECT_EQ(f.w.personMoodWeeks(6), 9);
    EXPECT_EQ(f.w.MessageLines[2], "Kuski6 on erittäin tyytyväinen ja ajaa kuin hullu pysyen silti radalla.");

    // A no sets mood -10 for the two weeks the die gives and also costs team morale three.
    Answer(f, 25, false, {Die(2, 5)});
    EXPECT_EQ(f.w.personMood(6), -10);
    EXPECT_EQ(f.w.personMoodWeeks(6), 2);
    EXPECT_EQ(f.morale(), -3);

    f.w.PersonSalary[6] = Currency::fromDouble(2.3);
    // The contract becomes 4 and the salary drops a fifth, 2.3 to 1.84, rounded to 1.8. The die
    // gives 5 weeks.
    Answer(f, 26, true, {Die(1, 5)});
    EXPECT_EQ(f.w.PersonContract[6], 4);
    EXPECT_EQ(f.w.PersonSalary[6], Currency::fromDouble(1.8)); // 1.84
    EXPECT_EQ(f.w.personMoodWeeks(6), 5);
    Answer(f, 26, false);
    EXPECT_EQ(f.w.MessageLines[2],
              "''No, eipä se mitään. Ymmärrän kyllä.'' sanoo Kuski6 ja poistuu paikalta. Hän ei "
              "näytä olevan pettynyt.");

    // Another fifth off: 1.8 to 1.44, rounded to 1.4, with mood -2 for 2 weeks.
    Answer(f, 29, true);
    EXPECT_EQ(f.w.PersonSalary[6], Currency::fromDouble(1.4)); // 1.44
    EXPECT_EQ(f.w.personMood(6), -2);
    EXPECT_EQ(f.w.personMoodWeeks(6), 2);

    // Event 46's yes rolls no dice and gives mood 5 for 5 weeks.
    Answer(f, 46, true);
    EXPECT_EQ(f.w.personMood(6), 5);
    EXPECT_EQ(f.w.personMoodWeeks(6), 5);

    f.w.TeamDesignerName[2] = "Insinööri";
    f.w.TeamDesignerSalary[2] = Currency::fromDouble(3.3);
    f.w.TeamDesignerContract[2] = 1;
    // The designer's salary rises a fifth, 3.3 to 3.96, shown rounded to 4.0.
    Answer(f, 27, true);
    EXPECT_EQ(f.w.TeamDesignerSalary[2], Currency::fromDouble(4.0)); // 3.96
    // Event 28's yes adds a season to the designer's contract: 1 becomes 2.
    Answer(f, 28, true);
    EXPECT_EQ(f.w.TeamDesignerContract[2], 2);

    f.w.TeamOilLevel[2] = Currency::fromDouble(0.3);
    f.w.TeamOilReliability[2] = Currency::fromDouble(19.5);
    // The two dice move oil reliability and level. Reliability stops at 20 and the level stops at
    // 0, however far the dice would push them.
    Answer(f, 36, true, {Die(6, 6), Die(1, 6)});
    EXPECT_EQ(f.w.TeamOilReliability[2], Currency(20));
    EXPECT_EQ(f.w.TeamOilLevel[2], Currency(0));

    f.w.TeamTyreLevel(2, 2) = Currency::fromDouble(19);
    // A lucky answer to event 50 lifts the tyre level from 19 to the 20 ceiling.
    Answer(f, 50, true, {Lucky});
    EXPECT_EQ(f.w.TeamTyreLevel(2, 2), Currency(20));
}

TEST(EveningAnswers, MafiaAttackStrikesEveryoneInTheTeam) {
    EveningGame f;
    // Seat 8 is emptied, so the attack's reach over the team's seats can be checked.
    f.empty(8);
    // 0.1 gives 4 x 0.1 - 1, below 1, so the attack happens.
    Answer(f, 23, false, {0.1});
    // Each filled seat 5..7 loses six condition. The empty seat 8 and seat 9 of the next team keep
    // 0.
    for (int s = 5; s <= 7; ++s) EXPECT_EQ(f.w.PersonCondition[s], -6);
    EXPECT_EQ(f.w.PersonCondition[8], 0);
    EXPECT_EQ(f.w.PersonCondition[9], 0);
}

TEST(EveningAnswers, Injection) {
    struct Case {
        int outcome;
        std::vector<double> more;
        int condition, mood, weeks;
        std::vector<int> skills;
        const char* text;
    };
    const Case cases[] = {
        {1, {}, -5, -3, 5, {12, 12, 12, 12, 12}, "Kuski5 tuntee olonsa huonoksi"},
        {2, {}, 0, 0, 0, {12, 12, 12, 12, 12}, "Kuski5 ei huomaa mitään eroa."},
        {3, {}, 0, 3, 5, {12, 12, 12, 12, 12}, "Kuski5 motivoituu aivan uudella tavalla"},
        {4, {Die(3, 5), Die(2, 2)}, 0, 0, 0, {12, 12, 14, 12, 12}, "Kuski5 väittää"},
        // Skill 2 twice (+3, +2), skill 5 once (+1).
        {5,
         {Die(2, 5), Die(3, 3), Die(2, 5), Die(2, 3), Die(5, 5), Die(1, 3)},
         0,
         3,
         5,
         {12, 17, 12, 12, 13},
         "Kuski5 tuntee olonsa mahtavaksi"},
    };
    for (const Case& c : cases) {
        EveningGame f;
        f.w.EventPerson[1] = 5;
        // The outcome die on 1..5 comes first. Outcomes 4 and 5 then roll which skill and how
        // much, in pairs.
        std::vector<double> dice{Die(c.outcome, 5)};
        dice.insert(dice.end(), c.more.begin(), c.more.end());
        Answer(f, 21, true, dice);
        // The injection costs 5 M whatever the outcome.
        EXPECT_EQ(f.money(), Currency(45'000'000)) << c.outcome;
        EXPECT_EQ(f.w.PersonCondition[5], c.condition) << c.outcome;
        EXPECT_EQ(f.w.personMood(5), c.mood) << c.outcome;
        EXPECT_EQ(f.w.personMoodWeeks(5), c.weeks) << c.outcome;
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(f.w.PersonSkill(k, 5), c.skills[k - 1]) << c.outcome << " skill " << k;
        EXPECT_TRUE(StartsWith(f.w.MessageLines[2], c.text)) << f.w.MessageLines[2];
    }
    EveningGame f;
    f.w.EventPerson[1] = 5;
    // A skill already at 20 stays there even when outcome 4 picks it (Die(1, 5)) and adds 2
    // (Die(2, 2)).
    f.w.PersonSkill(1, 5) = 20;
    Answer(f, 21, true, {Die(4, 5), Die(1, 5), Die(2, 2)});
    EXPECT_EQ(f.w.PersonSkill(1, 5), 20);
}

TEST(EveningAnswers, LuckFollowsTheDifficulty) {
    struct Case {
        double factor, u;
        bool lucky;
    };
    const Case cases[] = {
        {1, 0.5, true}, {1, 0.51, false}, {0.5, 0.375, true}, {0.5, 0.38, false}, {0.67, 0.41, true}};
    for (const Case& c : cases) {
        EveningGame f;
        f.w.difficultyLuck() = c.factor;
        // LuckRoll uses exactly one die.
        f.dice({c.u});
        EXPECT_EQ(LuckRoll(f.g), c.lucky) << c.factor << " " << c.u;
    }
}

TEST(EveningAnswers, NoAnswerWithoutAQuestion) {
    EveningGame f;
    const World before = f.w;
    // Event 1 asks nothing and 90 is no event, so neither answer may change the world. The script
    // is empty for both.
    f.w.PendingEvent[1] = 1;
    f.dice({});
    ApplyYesAnswer(f.g);
    f.w.PendingEvent[1] = 90;
    ApplyNoAnswer(f.g);
    // PendingEvent was changed here, not by the answers. Restoring it lets the comparison cover
    // only the answers' effects.
    f.w.PendingEvent[1] = before.PendingEvent[1];
    EXPECT_TRUE(f.w == before);
}
