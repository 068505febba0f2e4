// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pool/Pool.h"

using namespace vp;

namespace {

// The first draw of a tip: tip n (1..20) falls for U in [(n - 1) / 20, n / 20).
double TipDie(int n) {
    // Returns the midpoint of tip n's twentieth, so the die sits well inside its interval and
    // never on an edge: TipDie(9) is 8.5 / 20 = 0.425, inside [0.40, 0.45).
    return (n - 0.5) / 20.0;
}

// A game of `teams` teams, each with two named race drivers; player 1 runs team 1 and, with
// two players, player 2 runs team 5.
struct PoolGame {
    // Records each dialog the screens show (read through `shown`) and hands out answers queued
    // with answer(). It is declared before `g` because `g` is given its address.
    ScriptedDialogs dialogs;
    // Starts with an empty scripted random. Each test scripts its own dice before it activates a
    // screen.
    Game g{"", "", &dialogs, Random::scripted({})};
    // Declared after `g` so that `g` is constructed before this reference is bound into it.
    World& w = g.world();
    // By default there are 11 teams and one player. Every team that no player runs is a rival
    // whose coupon the results screen draws.
    explicit PoolGame(int teams = 11, int players = 1) {
        w.TeamCount = teams;
        // PlayerCount is an i16 field, hence the narrowing cast.
        w.PlayerCount = static_cast<i16>(players);
        w.PlayerTeam[1] = 1;
        if (players == 2) w.PlayerTeam[2] = 5;
        w.CurrentPlayer = 1;
        w.CurrentTeam = 1;
        // Week 12 equals RaceWeek[4], and NextRaceIndex points at race 4, so the pool concerns
        // race 4 at Imola. That place name turns up in one of the tips.
        w.Week = 12;
        w.NextRaceIndex = 4;
        w.RaceWeek[4] = 12;
        w.TrackPlace[4] = "Imola";
        // Together these two names make up the tipster title "Veikko Hanhela antaa
        // veikkausvihjeen:".
        w.CommentatorName(1, 1) = "Veikko";
        w.CommentatorName(2, 1) = "Hanhela";
        for (int t = 1; t <= teams; ++t) {
            w.TeamName[t] = "Talli " + std::to_string(t);
            w.TeamPrincipal[t] = "Pomo " + std::to_string(t);
            w.TeamMoney[t] = Currency(1'000'000); // more than any stake below, unless a test says so
            // The coupon screen shows these two names as the left and right sides of team t's row.
            w.PersonName[FirstDriverSlot(t)] = "Eka " + std::to_string(t);
            w.PersonName[SecondDriverSlot(t)] = "Toka " + std::to_string(t);
        }
    }
    // Race results where every team's first driver finished ahead of his team-mate.
    void firstDriversAhead() {
        // Session entries 2t-1 and 2t are team t's pair (the tests edit entries 3 and 4 for
        // pairing 2). Order c puts each odd entry ahead of its team-mate, so every pairing's
        // correct mark is "1".
        for (int c = 1; c <= 2 * w.teamCount(); ++c) {
            w.SessionOrder[c] = static_cast<i16>(c);
            // Every time stays below 9 999 999, so every driver counts as running. Times rise with
            // c, in step with the finishing order.
            w.SessionLapTime[c] = 5'400'000 + c;
        }
    }
    // Character j-1 of `marks` is the mark for pairing j. A '.' or a position past the end stores
    // an empty mark. For example, "..X" leaves pairings 1 and 2 blank and stores "X" for pairing
    // 3.
    void coupon(int t, const std::string& marks) {
        for (int j = 1; j <= PoolPairings; ++j)
            w.BetCoupon(j, t) = j <= static_cast<int>(marks.size()) && marks[j - 1] != '.'
                                    ? std::string(1, marks[j - 1])
                                    : "";
    }
};

// Rival coupons and stakes for the results screen: `rivals` teams, each with 13 marks (all
// "2" here) and a stake die.
std::vector<double> RivalDice(int rivals, double markDie = 0.9, double stakeDie = 0.0) {
    // Each rival consumes 14 dice: one per mark for all 13 pairings, then one for the stake. As
    // the results test shows, a mark die of 0.0 draws "1" and the default 0.9 draws "2"; a stake
    // die of 0.0 draws 1 € and 0.5 draws 50 001 €.
    std::vector<double> dice;
    for (int r = 0; r < rivals; ++r) {
        for (int j = 0; j < 13; ++j) dice.push_back(markDie);
        dice.push_back(stakeDie);
    }
    return dice;
}

} // namespace

// Winnings are stake x hits / 5, rounded half to even. They are paid only from five hits on, and
// only when the rounded sum reaches the stake. For example, 12.5 x 7 / 5 = 17.5 rounds to 18,
// while 2.5 x 5 / 5 = 2.5 rounds to 2, which is below the stake and so pays 0.
TEST(BetWinnings, PaysAFifthOfTheStakePerHitFromFiveHitsOn) {
    struct Case {
        double stake;
        int hits;
        long long euros;
    };
    const Case cases[] = {
        {1000, 4, 0},    // 800 is less than the stake
        {1000, 5, 1000}, // exactly the stake back
        {1000, 6, 1200},
        {1000, 13, 2600}, // the best there is
        {0, 13, 0},       // no stake, no winnings
        {3, 6, 4},        // 3.6 rounds to 4
        {12.5, 7, 18},    // 17.5: the half goes to the even 18
        {17.5, 7, 24},    // 24.5: the half goes to the even 24
        {2.5, 5, 0},      // 2.5 rounds to 2, below the stake
        {100'000, 0, 0},
        // Fewer than five hits never win, not even where a fifth per hit rounds back up to a
        // small stake.
        {1, 3, 0}, // 0.6 would round to the stake of 1
        {1, 4, 0}, // 0.8 likewise
        {2, 4, 0}, // 1.6 would round to 2
        {4, 4, 0}, // 3.2: below the stake anyway
    };
    for (const auto& c : cases)
        EXPECT_EQ(BetWinnings(c.stake, c.hits), Currency(c.euros))
            << c.stake << " € with " << c.hits << " hits";
}

// Only pairing 2 (session entries 3 and 4) varies between cases. A time of 10 000 000 or more
// reads as a retirement: two retirements give "X" whatever their order, and a runner beats a
// retired driver or an empty seat.
TEST(PoolResults, CorrectRowComesFromTheRaceResults) {
    struct Case {
        const char* what;
        int order1;
        std::int32_t time1;
        int order2;
        std::int32_t time2;
        const char* mark;
    };
    const Case cases[] = {
        {"first driver ahead", 3, 5'400'000, 7, 5'410'000, "1"},
        {"second driver ahead", 8, 5'500'000, 2, 5'390'000, "2"},
        {"first driver retired", 20, 10'000'012, 4, 5'400'000, "2"},
        {"both retired, first placed better", 18, 10'000'030, 19, 10'000'020, "X"},
        {"both retired, second placed better", 19, 10'000'020, 18, 10'000'030, "X"},
        {"retired and an empty seat", 21, 10'000'005, 22, 10'000'999, "X"},
        {"finished and an empty seat", 9, 5'600'000, 22, 10'001'000, "1"},
        {"a time of exactly 9 999 999 still counts as running", 10, 9'999'999, 11, 10'000'000, "1"},
    };
    for (const auto& c : cases) {
        // A fresh two-team game per case. With one player this leaves team 2 as the single rival,
        // hence RivalDice(1).
        PoolGame p(2);
        p.firstDriversAhead();
        p.w.SessionOrder[3] = static_cast<i16>(c.order1);
        p.w.SessionLapTime[3] = c.time1;
        p.w.SessionOrder[4] = static_cast<i16>(c.order2);
        p.w.SessionLapTime[4] = c.time2;
        p.g.random = Random::scripted(RivalDice(1));
        PoolResultsScreen screen(p.g);
        screen.activate();
        EXPECT_EQ(p.w.BetCorrectRow[1], "1") << c.what;
        EXPECT_EQ(p.w.BetCorrectRow[2], c.mark) << c.what;
        // The view joins the marks with a trailing space after each one, so two pairings read "1 X
        // ".
        EXPECT_EQ(screen.view().correctRow, std::string("1 ") + c.mark + " ") << c.what;
    }
}

TEST(PoolResults, ShowsEveryRowAndBooksOnlyThePlayersMoney) {
    // Players run teams 1 and 5; the other nine teams are rivals.
    PoolGame p(11, 2);
    p.firstDriversAhead();
    // Pairing 3: both retired; pairing 4: the second driver ahead.
    p.w.SessionLapTime[5] = 10'000'001;
    p.w.SessionLapTime[6] = 10'000'002;
    // Swapping the order of pairing 4 puts the second driver ahead, so its correct mark is "2".
    std::swap(p.w.SessionOrder[7], p.w.SessionOrder[8]);
    // Player 1: nine hits on a one-off 1 000 € bet. Player 2: two hits on a standing 500 €.
    p.coupon(1, "11111111111");
    p.w.BetStake[1] = 1000;
    // "1" hits pairing 1, "X" misses it on pairing 2, pairing 3 is blank, and "2" hits pairing 4,
    // which makes 2 hits.
    p.coupon(5, "1X.2");
    p.w.BetStake[5] = 500;
    // BetStanding is indexed by player (player 2 runs team 5), while BetStake and the coupons are
    // indexed by team.
    p.w.BetStanding[2] = true;
    p.w.TeamMoney[1] = 10'000;
    p.w.TeamMoney[5] = 10'000;
    p.w.TeamMoney[2] = 10'000;

    // Nine rival teams in team order (2, 3, 4, 6, ...): team 2 marks all "1" and stakes
    // 50 001 €, the others mark all "2" and stake 1 €.
    std::vector<double> dice = RivalDice(1, 0.0, 0.5);
    // Teams 3, 4 and 6 to 11 make eight more rivals, which use the default dice.
    const auto rest = RivalDice(8);
    dice.insert(dice.end(), rest.begin(), rest.end());
    p.g.random = Random::scripted(dice);
    const int reseeds = p.g.random.reseedCount();

    PoolResultsScreen screen(p.g);
    screen.activate();
    // remaining() of 0 shows that exactly 9 x 14 = 126 dice were drawn, no more and no fewer.
    EXPECT_EQ(p.g.random.reseedCount(), reseeds + 1) << "the results reseed from the clock";
    EXPECT_EQ(p.g.random.remaining(), 0u);

    const PoolResultsView v = screen.view();
    EXPECT_EQ(v.title, "Tällä kertaa veikkaukset menivät seuraavasti...");
    EXPECT_EQ(v.correctRow, "1 1 X 2 1 1 1 1 1 1 1 ");
    EXPECT_EQ(v.stakeHead, "Panos:");
    struct Row {
        int team;
        std::string coupon;
        const char* stake;
        const char* hits;
        const char* winnings;
    };
    // Team 3's "2"s hit only pairing 4, so its 1 hit wins nothing. Team 5's 2 hits are below five,
    // so 0 even with a stake.
    const Row rows[] = {
        {1, "1 1 1 1 1 1 1 1 1 1 1 ", "1000", "9", "1800"},
        {2, "1 1 1 1 1 1 1 1 1 1 1 ", "50001", "9", "90002"}, // 9 x 50 001 / 5 = 90 001.8
        {3, "2 2 2 2 2 2 2 2 2 2 2 ", "1", "1", "0"},
        {5, "1 X  2 " + std::string(7, ' '), "500", "2", "0"}, // unmarked pairings show as blanks
    };
    for (const auto& r : rows) {
        // Result rows are indexed from zero, one per team number.
        const PoolResultsRow& row = v.rows[r.team - 1];
        EXPECT_TRUE(row.visible) << r.team;
        EXPECT_EQ(row.bettor, "Pomo " + std::to_string(r.team));
        EXPECT_EQ(row.coupon, r.coupon) << r.team;
        EXPECT_EQ(row.stake, r.stake) << r.team << ": the stake played, though a one-off one is spent now";
        EXPECT_EQ(row.hits, r.hits) << r.team;
        EXPECT_EQ(row.winnings, r.winnings) << r.team;
        EXPECT_EQ(row.unit, "€");
    }
    // Rows exist for all 13 pairings' worth of teams; only those up to TeamCount are visible.
    EXPECT_TRUE(v.rows[10].visible);
    EXPECT_FALSE(v.rows[11].visible) << "11 teams: rows 12 and 13 hidden";
    EXPECT_FALSE(v.rows[12].visible);

    // The rivals drew all 13 marks, not only the pairings in use.
    EXPECT_EQ(p.w.BetCoupon(13, 2), "1");
    EXPECT_EQ(p.w.BetStake[2].value(), 50'001);

    // Player 1 pays the 1 000 € stake and receives 1 800 €, which nets 10 800.
    EXPECT_EQ(p.w.TeamMoney[1], Currency(10'000 - 1'000 + 1'800));
    // Player 2's two hits win nothing, so the standing 500 € is simply charged.
    EXPECT_EQ(p.w.TeamMoney[5], Currency(10'000 - 500));
    EXPECT_EQ(p.w.TeamMoney[2], Currency(10'000)) << "rivals bet for show";
    EXPECT_EQ(p.w.BetStake[1].value(), 0) << "a one-off stake is spent";
    EXPECT_EQ(p.w.BetStake[5].value(), 500) << "a standing stake plays on";

    // The coupon clearing below is checked after ok().
    EXPECT_EQ(screen.ok(), ScreenId::Accounts);
    EXPECT_EQ(p.w.BetCoupon(1, 1), "") << "a one-off coupon is cleared";
    EXPECT_EQ(p.w.BetCoupon(4, 5), "2") << "a standing coupon is kept";
}

// Without a standing bet, opening the screen zeroes the stake and selects no marks, yet the stored
// marks remain. TipDie(9) picks a tip that draws no further dice.
TEST(PoolCoupon, OpeningWithoutAStandingBetStartsAfresh) {
    PoolGame p(11);
    p.coupon(1, "1X2");
    p.w.BetStake[1] = 700;
    p.w.TeamMoney[1] = Currency(12'345'678);
    p.g.random = Random::scripted({TipDie(9)});
    PoolCouponScreen screen(p.g);
    screen.activate();
    const PoolCouponView v = screen.view();

    EXPECT_EQ(p.w.BetStake[1].value(), 0);
    EXPECT_EQ(v.stakeText, "");
    EXPECT_FALSE(v.standing);
    for (const auto& row : v.rows) EXPECT_EQ(row.selected, BetMark::None);
    EXPECT_EQ(p.w.BetCoupon(2, 1), "X") << "the stored marks stay until the results clear them";

    EXPECT_EQ(v.rows[0].left, "Eka 1");
    EXPECT_EQ(v.rows[0].right, "Toka 1");
    // With 11 teams, the rows for teams 12 and 13 are hidden.
    EXPECT_EQ(v.rows[10].right, "Toka 11");
    EXPECT_TRUE(v.rows[10].visible);
    EXPECT_FALSE(v.rows[11].visible);
    EXPECT_FALSE(v.rows[12].visible);
    EXPECT_EQ(v.tipsterTitle, "Veikko Hanhela antaa veikkausvihjeen:");
    EXPECT_EQ(v.tip, "Veikkaus on arpapeliä, muuta en voi sanoa.");
    EXPECT_EQ(v.money, "Rahaa käytössä: 12 M€.");
    EXPECT_EQ(v.notice, "Jos et veikkaa, et voi voittaa!");
    EXPECT_EQ(v.columnHead, "1      X      2");
    EXPECT_EQ(v.stakeCaption, "Panos:");
    EXPECT_EQ(v.stakeUnit, "euroa");
}

// Money is shown in whole millions, rounded down, so 999 999 shows 0 and -1 shows -1.
TEST(PoolCoupon, MoneyIsTheWholeMillionsTowardsMinusInfinity) {
    struct Case {
        Currency money;
        const char* text;
    };
    const Case cases[] = {{Currency(999'999), "Rahaa käytössä: 0 M€."},
                          {Currency(-1), "Rahaa käytössä: -1 M€."},
                          {Currency(-2'000'000), "Rahaa käytössä: -2 M€."},
                          {Currency(150'000'000), "Rahaa käytössä: 150 M€."}};
    for (const auto& c : cases) {
        PoolGame p(2);
        p.w.TeamMoney[1] = c.money;
        p.g.random = Random::scripted({TipDie(10)});
        PoolCouponScreen screen(p.g);
        screen.activate();
        EXPECT_EQ(screen.view().money, c.text);
    }
}

// Each case scripts exactly the dice its tip needs. For example, TipDie(1), 0.7, 0.9 gives team
// floor(1 + 1.4) = 2 and a seat die of 0.9, which is not below one half, so the first driver: "Eka
// 2". TipDie(7), 0.2, 0.1 gives team 1 and seat 0.1, which is below one half, so "Toka 1".
TEST(PoolCoupon, ATipNamesOnlyWhatItDraws) {
    struct Case {
        std::vector<double> dice;
        const char* tip;
    };
    // Two teams; for a driver the team die Int(1 + 2U) comes first, then the seat (below one
    // half the second driver).
    const Case cases[] = {
        {{TipDie(1), 0.7, 0.9},
         "Eka 2 on tällä hetkellä erittäin hyvässä vedossa. Hänen motivaationsa ylittää jopa äärimmäisen "
         "keskittymiskykyni! Tämä on varma vinkki."},
        {{TipDie(2), 0.6},
         "Talli 2 on vahvasssa vedossa. Viikon testeissä he eliminoivat autoistaan pahimmat "
         "luotettavuusongelmat ja nyt heidän autonsa kulkee kuin lumilinko kesäisessä raekuurossa."},
        {{TipDie(7), 0.2, 0.1},
         "Viikon testeissä Toka 1 oli poikkeuksellisesti tallitoveriaan nopeampi, mutta kyseiset testithän "
         "ajettiin aivan muualla kuin Imola:ssa. Joten laitapa eurosi viisaasti jakoon."},
        {{TipDie(8), 0.2, 0.1},
         "Toka 1 on viettänyt koko edellisen viikon Tyynenvaltameren paratiisisaarella, joten hän tulee "
         "olemaan "
         "''rennossa'' vedossa - mitä se sitten tarkoittaakin."},
        {{TipDie(14), 0.9},
         "Kohdetta 2 on erittäin vaikea mennä arvailemaan ja siksi minä veikkaisin molempien keskeytystä ja "
         "merkkini on näin ollen X."},
        {{TipDie(15)}, "Veikkauksessa ei voi voittaa! Rahaa menee aina enmmän kuin voitot ovat."},
        {{TipDie(19), 0.0, 0.0},
         "Maranellon punaiset paholaiset ovat olleet pahasti vaudissa, mutta en silti menisi vielä kirkossa "
         "kuuluttamaan heidän voittoaan. Pikemminkin laittaisin rahani likoon Toka 1:n puolesta."},
        {{TipDie(20), 0.1},
         "Pomo 1 ei ollut aivan tyytyväinen tallinsa autojen luotettavuuteen ja niinpä minä EN menisi heidän "
         "puolestaan pistämään euroakaan likoon."},
    };
    for (const auto& c : cases) {
        PoolGame p(2);
        p.g.random = Random::scripted(c.dice);
        PoolCouponScreen screen(p.g);
        screen.activate();
        EXPECT_EQ(screen.view().tip, c.tip);
        // An empty script afterwards shows the tip drew exactly its listed dice.
        EXPECT_EQ(p.g.random.remaining(), 0u) << c.tip;
    }
}

TEST(PoolCoupon, BetStoresMarksStakeAndStanding) {
    PoolGame p(3);
    // Pairing 3 is stored beforehand, so the test can show that an unselected row keeps its stored
    // mark.
    p.coupon(1, "..X");
    p.g.random = Random::scripted({TipDie(9)});
    PoolCouponScreen screen(p.g);
    screen.activate();
    screen.selectMark(1, BetMark::One);
    screen.selectMark(2, BetMark::Two);
    screen.setStakeText("2500");
    screen.setStanding(true);
    // The stake of 2 500 is within the 1 000 000 of cash, so no confirmation is asked.
    EXPECT_EQ(screen.bet(), ScreenId::None) << "the coupon stays open";
    EXPECT_EQ(screen.view().placed, "Veikkaus on jätetty: panos 2500 euroa.");
    EXPECT_EQ(p.w.BetCoupon(1, 1), "1");
    EXPECT_EQ(p.w.BetCoupon(2, 1), "2");
    EXPECT_EQ(p.w.BetCoupon(3, 1), "X") << "a row left unmarked keeps its stored mark";
    EXPECT_EQ(p.w.BetStake[1].value(), 2500);
    EXPECT_TRUE(p.w.BetStanding[1]);
    EXPECT_TRUE(p.dialogs.shown.empty());

    // A standing bet comes back as it was left.
    p.g.random = Random::scripted({TipDie(9)});
    screen.activate();
    const PoolCouponView v = screen.view();
    EXPECT_TRUE(v.standing);
    EXPECT_EQ(v.stakeText, "2500");
    EXPECT_EQ(v.rows[0].selected, BetMark::One);
    EXPECT_EQ(v.rows[1].selected, BetMark::Two);
    // The stored "X" of pairing 3 comes back as the Draw selection.
    EXPECT_EQ(v.rows[2].selected, BetMark::Draw);
    EXPECT_EQ(p.w.BetStake[1].value(), 2500);

    EXPECT_EQ(v.placed, "") << "a fresh screen has placed nothing yet";

    // Unticking it takes effect with the next "Veikkaa".
    screen.setStanding(false);
    EXPECT_EQ(screen.bet(), ScreenId::None);
    EXPECT_FALSE(p.w.BetStanding[1]);
}

// Surrounding and inner spaces are ignored, a comma or a point serves as the decimal mark, and a
// leading plus or "-0" is accepted. An empty box reads as 0.
TEST(PoolCoupon, StakeBoxReadsAsANumber) {
    struct Case {
        const char* text;
        double stake;
    };
    const Case cases[] = {
        {"", 0},        {"1500", 1500}, {"  750 ", 750}, {"1 000", 1000}, {"12,5", 12.5},
        {"12.5", 12.5}, {"+40", 40},    {"-0", 0},       {",5", 0.5},     {"7,", 7},
    };
    for (const auto& c : cases) {
        PoolGame p(2);
        p.g.random = Random::scripted({TipDie(9)});
        PoolCouponScreen screen(p.g);
        screen.activate();
        screen.setStakeText(c.text);
        screen.bet();
        EXPECT_TRUE(p.dialogs.shown.empty()) << c.text;
        EXPECT_DOUBLE_EQ(p.w.BetStake[1].value(), c.stake) << c.text;
    }
}

// Each case sets up a standing bet, then changes a mark, unticks standing and enters a bad stake.
// The refusal must leave all three as they were.
TEST(PoolCoupon, RefusesStakesThatCannotBeBooked) {
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"-100", "Panos ei voi olla negatiivinen!"},
        {"-0,5", "Panos ei voi olla negatiivinen!"},
        {"10000000000000", "Panos on liian suuri!"},
        {std::string(400, '9'), "Panos on liian suuri!"},
    };
    for (const auto& c : cases) {
        PoolGame p(2);
        p.w.BetStake[1] = 300;
        p.w.BetStanding[1] = true;
        p.coupon(1, "1");
        p.g.random = Random::scripted({TipDie(9)});
        PoolCouponScreen screen(p.g);
        screen.activate();
        screen.selectMark(1, BetMark::Two);
        screen.setStanding(false);
        screen.setStakeText(c.text);
        EXPECT_EQ(screen.bet(), ScreenId::None);
        EXPECT_EQ(screen.view().placed, "");
        ASSERT_EQ(p.dialogs.shown.size(), 1u);
        EXPECT_EQ(p.dialogs.shown[0].text, c.message);
        // Nothing of the refused bet is stored.
        EXPECT_EQ(p.w.BetStake[1].value(), 300);
        EXPECT_EQ(p.w.BetCoupon(1, 1), "1");
        EXPECT_TRUE(p.w.BetStanding[1]);
    }
}

// A question is asked only when the stake exceeds the cash. Equal to the cash passes, and so does
// an empty stake for a team in debt.
TEST(PoolCoupon, AStakeAboveTheCashIsPlacedOnlyAfterAYes) {
    struct Case {
        const char* what;
        Currency money;
        const char* stake;
        double euros;
        std::vector<bool> answers; // empty: no question may be asked
        bool stored;
    };
    const Case cases[] = {
        {"within the cash", Currency(1'000), "999", 999, {}, true},
        {"all of the cash", Currency(1'000), "1000", 1000, {}, true},
        {"above the cash, confirmed", Currency(1'000), "1000,5", 1000.5, {true}, true},
        {"above the cash, cancelled", Currency(1'000), "5000", 5000, {false}, false},
        {"a team in debt stakes nothing", Currency(-50'000), "", 0, {}, true},
        {"a team in debt stakes something", Currency(-50'000), "10", 10, {false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PoolGame p(2);
        // Answers are queued before bet(). answersLeft() of 0 afterwards confirms each queued
        // answer was taken.
        for (bool a : c.answers) p.dialogs.answer(a);
        p.w.TeamMoney[1] = c.money;
        p.w.BetStake[1] = 300;
        p.w.BetStanding[1] = true;
        p.coupon(1, "1");
        p.g.random = Random::scripted({TipDie(9)});
        PoolCouponScreen screen(p.g);
        screen.activate();
        screen.selectMark(1, BetMark::Two);
        screen.setStanding(false);
        screen.setStakeText(c.stake);

        EXPECT_EQ(screen.bet(), ScreenId::None) << "either way the coupon stays open";

        EXPECT_EQ(p.dialogs.answersLeft(), 0u);
        if (!c.answers.empty()) {
            ASSERT_EQ(p.dialogs.shown.size(), 1u);
            EXPECT_EQ(p.dialogs.shown[0].title, "Vahvistus");
            EXPECT_EQ(p.dialogs.shown[0].text, "Panos on suurempi kuin tallin rahat. Veikataanko silti?");
        }
        EXPECT_EQ(p.w.BetCoupon(1, 1), c.stored ? "2" : "1");
        EXPECT_EQ(p.w.BetStanding[1], !c.stored);
        EXPECT_EQ(p.w.BetStake[1].value(), c.stored ? c.euros : 300);
        EXPECT_EQ(p.w.TeamMoney[1], c.money) << "the stake is charged with the results, not here";
    }
}

// A stake that is only partly a number is refused, never read as its first digits.
TEST(PoolCoupon, RefusesStakesThatAreNotWhollyANumber) {
    // Exponents, hex, repeated separators, stray signs and trailing text are all refused, each
    // with a dialog saying "ei ole luku".
    for (const char* text : {"5abc", "1e6", "1.5.5", "abc", "250euroa", "1,2,3", "--5", " - 1", "0x10"}) {
        PoolGame p(2);
        p.w.BetStake[1] = 300;
        p.w.BetStanding[1] = true;
        p.g.random = Random::scripted({TipDie(9)});
        PoolCouponScreen screen(p.g);
        screen.activate();
        screen.setStakeText(text);
        EXPECT_EQ(screen.bet(), ScreenId::None) << text;
        EXPECT_EQ(screen.view().placed, "") << text;
        ASSERT_EQ(p.dialogs.shown.size(), 1u) << text;
        EXPECT_NE(p.dialogs.shown[0].text.find("ei ole luku"), std::string::npos) << text;
        EXPECT_EQ(p.w.BetStake[1].value(), 300) << text;
    }
}

// help() and back() need no activate() and no dice.
TEST(PoolCoupon, HelpExplainsTheMarksAndBackLeadsToTheOffice) {
    PoolGame p(2);
    PoolCouponScreen screen(p.g);
    screen.help();
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    EXPECT_EQ(p.dialogs.shown[0].title, "Selityksiä");
    EXPECT_EQ(p.dialogs.shown[0].text.rfind("Mikäli vasemman puoleinen kuljettaja", 0), 0u);
    EXPECT_EQ(screen.back(), ScreenId::Office);
}

// A standing bet of the largest stake, won or lost race after race, never carries the money
// beyond the bound a saved game can hold.
TEST(PoolResults, MoneyStaysWithinTheBoundWhateverTheStandingBet) {
    // Money is held between -1e13 and 1e13. Eleven hits on a 1e12 stake pay 11 x 1e12 / 5 =
    // 2.2e12, for a net gain of 1.2e12: 9.9e12 would reach 1.11e13 and is capped at 1e13. No hits
    // take -9.5e12 to -1.05e13, which is held at -1e13.
    struct Case {
        const char* marks;
        double money;
        double after;
    };
    const Case cases[] = {
        {"11111111111", 9.9e12, 1e13},   // eleven hits pay 2.2 x the stake: capped at the bound
        {"22222222222", -9.5e12, -1e13}, // no hits: the stake is charged down to the bound
        {"11111111111", 1e9, 1e9 + 1.2e12},
    };
    for (const auto& c : cases) {
        PoolGame p(11);
        p.firstDriversAhead();
        p.coupon(1, c.marks);
        p.w.BetStake[1] = 1e12;
        p.w.BetStanding[1] = true;
        p.w.TeamMoney[1] = Currency::fromDouble(c.money);
        // Eleven teams with one player leave ten rivals to draw for.
        p.g.random = Random::scripted(RivalDice(10));
        PoolResultsScreen screen(p.g);
        screen.activate();
        EXPECT_EQ(p.w.TeamMoney[1], Currency::fromDouble(c.after)) << c.marks << " from " << c.money;
        // The standing stake stays at 1e12 after the settlement.
        EXPECT_EQ(p.w.BetStake[1].value(), 1e12);
    }
}
