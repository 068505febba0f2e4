// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "files/SavedGame.h"
#include "stats/DebugLists.h"
#include "stats/Records.h"
#include "stats/Statistics.h"
#include "support/TestSupport.h"

namespace vp {
namespace {

// Fills the first races and leaves the rest at zero; {10, 6, 8} gives 10, 6, 8 and then 14 zeros.
std::array<double, RaceCount> RaceArray(std::initializer_list<double> first) {
    std::array<double, RaceCount> a{};
    std::copy(first.begin(), first.end(), a.begin());
    return a;
}

// Joins n copies of s; n of 0 gives an empty string.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// ---- Line layouts ----------------------------------------------------------------------------

TEST(StatisticsLines, ChampionshipLinesPadTheNameAndWidenSingleDigits) {
    struct Case {
        const char* what;
        int position;
        std::string name;
        std::array<double, RaceCount> races;
        double total;
        bool teams;
        std::string line;
    };
    // Fourteen six-wide zero columns fill the races after the three given.
    const std::string zeros14 = Repeat("     0", 14);
    const Case cases[] = {
        // "  1. A. Bee" is 11 characters: four blanks make 15. A 10 stays four wide, the
        // drivers' single digits (6, 8 of the later points scale, 0) get two blanks more.
        {"driver", 1, "A. Bee", RaceArray({10, 6, 8}), 24, false,
         "  1. A. Bee    \t  10     6     8" + zeros14 + "\t24"},
        // From position 10 on there is no leading pair of blanks; never more than ten blanks.
        {"position 10, no name", 10, "", RaceArray({}), 0, false,
         "10. " + std::string(10, ' ') + "\t" + Repeat("     0", 17) + "\t0"},
        {"long name", 12, "K. Pitkänimi-Toinen", RaceArray({}), 0, false,
         "12. K. Pitkänimi-Toinen\t" + Repeat("     0", 17) + "\t0"},
        // Characters, not bytes: "  2. Ö. Äijälä" is 14 characters long.
        {"accented name", 2, "Ö. Äijälä", RaceArray({}), 0, false,
         "  2. Ö. Äijälä \t" + Repeat("     0", 17) + "\t0"},
        // "  3. Talli" takes five blanks. Teams widen everything below 10: 16 and 10 stay four
        // wide, 6 and 0 are widened.
        {"team", 3, "Talli", RaceArray({16, 10, 6}), 32, true,
         "  3. Talli     \t  16  10     6" + zeros14 + "\t32"},
    };
    // SCOPED_TRACE names the failing case in the test output.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChampionshipLine(c.position, c.name, c.races, c.total, c.teams), c.line);
    }
}

TEST(StatisticsLines, TopRecordLinesAndValues) {
    // The name is padded to 13 characters: 7 + 6 blanks here, 5 + 8 for the team. Four tabs then
    // come before the value. The teams flag does not change this layout.
    EXPECT_EQ(TopRecordLine("A. Alho", "42", false), "A. Alho      \t\t\t\t42");
    EXPECT_EQ(TopRecordLine("Talli", "42", true), "Talli        \t\t\t\t42");

    struct Case {
        int table;
        double value;
        const char* text;
    };
    // The table number picks the format. Tables 1, 6 and 14 are whole numbers. Tables 2 and 9 drop
    // an unneeded fraction: 100 stays "100", 123.5 becomes "123,5". Tables 7 and 15 always show
    // two decimals: 6.5 becomes "6,50" and 0.13 becomes "0,13". Every case uses a decimal comma.
    const Case cases[] = {
        {1, 42, "42"},      {6, 3, "3"},       {2, 123.5f, "123,5"}, {2, 100, "100"},     {9, 0.25f, "0,25"},
        {7, 8.33f, "8,33"}, {7, 6.5f, "6,50"}, {15, 10, "10,00"},    {15, 0.13f, "0,13"}, {14, 12, "12"},
    };
    for (const Case& c : cases) EXPECT_EQ(TopValueText(c.table, c.value), c.text) << "table " << c.table;
}

TEST(StatisticsLines, LapRecordShowsTwoDigitSeconds) {
    auto w = std::make_unique<World>();
    w->TrackPlace[4] = "Monaco";
    w->TrackLength[4] = "3.34";
    // The record is in milliseconds: 65120 is 1 min 5.120 s. The place is padded to 14 characters
    // (6 + 8 blanks). The length, driver and team are followed by 3, 6 and 14 blanks respectively.
    w->TrackRecordTime[4] = 65120;
    w->TrackRecordDriver[4] = "A. Alho";
    w->TrackRecordTeam[4] = "Talli 1";
    w->TrackRecordYear[4] = "1982";
    EXPECT_EQ(LapRecordLine(*w, 4),
              "Monaco        \t3.34   \t1:05.120\tA. Alho      \tTalli 1              \t1982");

    // A track without a record yet.
    w->TrackPlace[5] = "Hockenheimring";
    w->TrackLength[5] = "6.8";
    // Without a record, the time shows as 9:59.999, and the NotRecorded text takes the driver's,
    // team's and year's places with the same trailing blanks.
    w->TrackRecordTime[5] = NoTrackRecord;
    w->TrackRecordDriver[5] = w->TrackRecordTeam[5] = w->TrackRecordYear[5] = NotRecorded;
    EXPECT_EQ(LapRecordLine(*w, 5), "Hockenheimring\t6.8   \t9:59.999\tEi tilastoitu      \tEi tilastoitu" +
                                        std::string(14, ' ') + "\tEi tilastoitu");
}

// ---- The screen ------------------------------------------------------------------------------

struct StatisticsScreenTest : ::testing::Test {
    // The world reference and the screen are initialised after tg in declaration order, so both
    // refer to the same game.
    test::TestGame tg;
    World& w = tg.w();
    StatisticsScreen screen{tg.game};

    // Two teams; the game started in 1982 and is still in that season. Save slot 2 matches the
    // folder WriteSeason uses. Every track starts without a record.
    void SetUp() override {
        w.TeamCount = 2;
        w.SeasonYear = 1982;
        w.StartYear = 1982;
        w.SaveSlot = 2;
        for (int t = 1; t <= 2; ++t) w.TeamName[t] = "Talli " + std::to_string(t);
        for (int k = 1; k <= TrackSlots; ++k) {
            w.TrackPlace[k] = "Rata " + std::to_string(k);
            w.TrackRecordTime[k] = NoTrackRecord;
        }
    }
    // Like the chart test's Driver, but it also gives the slot an id of slot + 100, so identities
    // differ from slot numbers.
    void Score(int slot, const std::string& name, std::initializer_list<int> races) {
        w.PersonName[slot] = name;
        w.PersonId[slot] = static_cast<i16>(slot + 100);
        int r = 0, sum = 0;
        for (int p : races) w.PersonRaceResult(++r, slot) = static_cast<i16>(p), sum += p;
        w.PersonSeasonPoints[slot] = static_cast<i16>(sum);
    }
    // Writes raw season files for the given year into slot 2's folder. A file starts with a count
    // line, then holds one quoted name and its race points per line, ending each line with CRLF.
    void WriteSeason(int year, const std::string& drivers, const std::string& teams) {
        const auto dir = SlotFolder(tg.game.saveDir, 2);
        std::filesystem::create_directories(dir);
        test::WriteBytes(dir / SeasonFileName(SeasonFileKind::Drivers, year), drivers);
        test::WriteBytes(dir / SeasonFileName(SeasonFileKind::Teams, year), teams);
    }
    // Picks cell k of every row. at() throws on a short row instead of reading past it.
    static std::vector<std::string> Column(const StatsTable& t, std::size_t k) {
        std::vector<std::string> out;
        for (const auto& row : t.rows) out.push_back(row.at(k));
        return out;
    }
};

// The screen opens on the first of the seven tabs. Back returns to the office whichever tab is
// chosen.
TEST_F(StatisticsScreenTest, TabsAndBackButton) {
    screen.activate();
    const StatisticsView v = screen.view();
    const std::array<std::string, 7> tabs = {
        "Kuljettajien pisteet", "Tallien pisteet", "Top 20", "Rataennätykset",
        " Edelliset kaudet",    "Kisakalenteri",   "Kaaviot"};
    EXPECT_EQ(v.tabs, tabs);
    EXPECT_EQ(v.tab, 0);
    EXPECT_EQ(v.backCaption, "Takaisin");
    screen.selectTab(4);
    EXPECT_EQ(screen.view().tab, 4);
    EXPECT_EQ(screen.back(), ScreenId::Office);
}

// A. Alho has no points and is not listed. The three drivers tied on 10 are ordered by slot, so
// slot 120 at the pool's end comes last. A row is position, name, 17 race cells and the total,
// which makes 20 cells.
TEST_F(StatisticsScreenTest, ChampionshipTabsListScorersInOrder) {
    Score(1, "A. Alho", {});
    Score(2, "B. Berg", {6, 4});
    Score(5, "E. Eke", {10, 0});
    Score(120, "P. Pooli", {0, 10}); // the tab looks at every slot, the pool's end included
    // Team points are set directly because Score fills only driver data. Team 2, with 20, ranks
    // above team 1, with 10.
    w.TeamRacePoints(1, 1) = 6, w.TeamRacePoints(2, 1) = 4, w.TeamSeasonPoints[1] = 10;
    w.TeamRacePoints(1, 2) = 10, w.TeamRacePoints(2, 2) = 10, w.TeamSeasonPoints[2] = 20;

    screen.activate();
    const StatisticsView v = screen.view();

    // B. Berg, E. Eke and P. Pooli have 10 each: the lower slot first.
    EXPECT_EQ(Column(v.drivers, 0), (std::vector<std::string>{"1.", "2.", "3."}));
    EXPECT_EQ(Column(v.drivers, 1), (std::vector<std::string>{"B. Berg", "E. Eke", "P. Pooli"}));
    ASSERT_EQ(v.drivers.rows[0].size(), 2u + RaceCount + 1);
    EXPECT_EQ(v.drivers.rows[0][2], "6");
    EXPECT_EQ(v.drivers.rows[0].back(), "10");
    EXPECT_EQ(v.drivers.columns.front(), "Sija");
    EXPECT_EQ(v.drivers.columns.back(), "Yhteispisteet");
    EXPECT_EQ(v.drivers.lines[1], ChampionshipLine(2, "E. Eke", RaceArray({10, 0}), 10, false));

    EXPECT_EQ(Column(v.teams, 1), (std::vector<std::string>{"Talli 2", "Talli 1"}));
    EXPECT_EQ(v.teams.lines[0], ChampionshipLine(1, "Talli 2", RaceArray({10, 10}), 20, true));
}

TEST_F(StatisticsScreenTest, OpeningRebuildsTheTopTablesAndShowsTableOne) {
    // TopTables exposes pointers into the world's stored tables. Writing through them plants a
    // past entry of 150 races for id 900 before the screen opens.
    auto races = TopTables(w)[0];
    (*races.name)[1] = "Hist";
    (*races.id)[1] = 900;
    (*races.wholeValue)[1] = 150;
    Score(1, "A. Alho", {});
    w.PersonRacesTotal[1] = 200;
    w.PersonPointsTotal[1] = 25; // 0.125 a race

    // Activation rebuilds the tables from the current totals, so A. Alho's 200 races rank above
    // the stored 150.
    screen.activate();
    StatisticsView v = screen.view();

    EXPECT_EQ(v.topSlider.minimum, 1);
    EXPECT_EQ(v.topSlider.maximum, 15);
    EXPECT_EQ(v.topSlider.value, 1);
    EXPECT_EQ(v.topTitle, "Eniten kilpailuja, kuljettajat");
    EXPECT_NE(v.topNote.find("Pistekeskiarvo = pistettä / kilpailu"), std::string::npos);
    EXPECT_EQ(v.top.rows,
              (std::vector<std::vector<std::string>>{{"1.", "A. Alho", "200"}, {"2.", "Hist", "150"}}));
    EXPECT_EQ(v.top.lines, (std::vector<std::string>{TopRecordLine("A. Alho", "200", false),
                                                     TopRecordLine("Hist", "150", false)}));

    // Table 7 is the points average: 25 / 200 = 0.125, shown with two decimals as "0,13".
    screen.selectTopTable(7);
    v = screen.view();
    EXPECT_EQ(v.topTitle, "Paras pistekeskiarvo, kuljettajat");
    EXPECT_EQ(v.top.rows, (std::vector<std::vector<std::string>>{{"1.", "A. Alho", "0,13"}}));

    // Out-of-range choices are clamped to the last table, 15. It stays empty because no team has
    // run a race.
    screen.selectTopTable(99);
    EXPECT_EQ(screen.view().topSlider.value, 15);
    EXPECT_EQ(screen.view().topTitle, "Paras pistekeskiarvo, tallit");
    EXPECT_TRUE(screen.view().top.rows.empty()); // the teams have no races yet
}

// There are 31 lines: this season's 17 venues, one blank separator, then tracks 18 to 30. Rows
// line up with lines one to one, so the record of track 3 sits in row 2.
TEST_F(StatisticsScreenTest, LapRecordsPutThisSeasonsVenuesFirst) {
    w.TrackRecordTime[3] = 65120;
    screen.activate();
    const StatsTable& records = screen.view().lapRecords;
    ASSERT_EQ(records.lines.size(), 31u);
    ASSERT_EQ(records.rows.size(), 31u);
    EXPECT_EQ(records.lines[16], LapRecordLine(w, 17));
    EXPECT_EQ(records.lines[17], "");
    EXPECT_EQ(records.lines[18], LapRecordLine(w, 18));
    EXPECT_EQ(records.lines[30], LapRecordLine(w, 30));
    EXPECT_EQ(records.rows[2][2], "1:05.120");
    EXPECT_EQ(records.columns, (std::vector<std::string>{"Radan nimi", "Radan pituus", "Nopein kierros",
                                                         "Ajaja", "Talli", "Vuosi"}));
}

TEST_F(StatisticsScreenTest, CalendarListsTheSeventeenRaces) {
    // Race r is held in week 2 + 3r: race 2 in week 8, race 17 in week 53.
    for (int r = 1; r <= RaceCount; ++r) w.RaceWeek[r] = 2 + 3 * r;
    w.TrackCountry[2] = "Brasilia";
    w.TrackLength[2] = "5.03";
    w.TrackLaps[2] = "63";
    w.RaceWinner[2] = "A. Alho";
    screen.activate();
    const StatsTable& calendar = screen.view().calendar;
    ASSERT_EQ(calendar.rows.size(), 17u);
    EXPECT_EQ(calendar.rows[1],
              (std::vector<std::string>{"8", "Rata 2", "Brasilia", "5.03", "63", "A. Alho"}));
    // The text line joins the same six cells with tabs.
    EXPECT_EQ(calendar.lines[1], "8\tRata 2\tBrasilia\t5.03\t63\tA. Alho");
    EXPECT_EQ(calendar.rows[16][0], "53");
    EXPECT_EQ(calendar.columns, (std::vector<std::string>{"Viikko", "Nimi", "Maa", "Radan pituus",
                                                          "Kierroslukumäärä", "Voittaja"}));
}

TEST_F(StatisticsScreenTest, PreviousSeasonsSliderFollowsTheSeasonsPlayed) {
    // One leading value plus 16 zeros gives a record of 17 race points.
    const std::string races = Repeat(",0", RaceCount - 1);
    WriteSeason(1982, "1\r\n\"D. Vuosi82\",10" + races + "\r\n", "1\r\n\"T. Vuosi82\",10" + races + "\r\n");
    WriteSeason(1983, "1\r\n\"D. Vuosi83\",6" + races + "\r\n", "1\r\n\"T. Vuosi83\",6" + races + "\r\n");
    struct Case {
        int season;
        SliderState slider;
        std::string year;
        std::vector<std::string> drivers;
    };
    // In these cases the slider always spans 1982 to 1983 and starts at the first season. It is
    // enabled only once two finished seasons exist, in 1984.
    const Case cases[] = {
        {1982, {1982, 1983, 1982, false}, "", {}},                 // first season: nothing to show
        {1983, {1982, 1983, 1982, false}, "1982", {"D. Vuosi82"}}, // one season over
        {1984, {1982, 1983, 1982, true}, "1982", {"D. Vuosi82"}},  // a choice of seasons
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.season);
        w.SeasonYear = c.season;
        screen.activate();
        const StatisticsView v = screen.view();
        EXPECT_EQ(v.seasonSlider.minimum, c.slider.minimum);
        EXPECT_EQ(v.seasonSlider.maximum, c.slider.maximum);
        EXPECT_EQ(v.seasonSlider.value, c.slider.value);
        EXPECT_EQ(v.seasonSlider.enabled, c.slider.enabled);
        EXPECT_EQ(v.seasonYear, c.year);
        EXPECT_EQ(Column(v.previousDrivers, 1), c.drivers);
        EXPECT_EQ(v.previousTeams.rows.size(), c.drivers.size());
        EXPECT_TRUE(v.previousProblems.empty());
    }
}

TEST_F(StatisticsScreenTest, MovingTheSliderLoadsThatSeason) {
    const std::string races = Repeat(",0", RaceCount - 2);
    WriteSeason(1982, "1\r\n\"D. Vuosi82\",10,0" + races + "\r\n",
                "1\r\n\"T. Vuosi82\",10,0" + races + "\r\n");
    WriteSeason(1984, "2\r\n\"D. Eka\",10,6" + races + "\r\n\"D. Toka\",4,3" + races + "\r\n",
                "1\r\n\"T. Vuosi84\",14,9" + races + "\r\n");
    w.SeasonYear = 1985;
    screen.activate();

    // Choosing a year loads both files for that season. The totals are the sums of the race
    // points: 10 + 6 = 16 and 14 + 9 = 23.
    screen.selectSeason(1984);
    StatisticsView v = screen.view();
    EXPECT_EQ(v.seasonSlider.value, 1984);
    EXPECT_EQ(v.seasonYear, "1984");
    EXPECT_EQ(v.previousDrivers.lines,
              (std::vector<std::string>{ChampionshipLine(1, "D. Eka", RaceArray({10, 6}), 16, false),
                                        ChampionshipLine(2, "D. Toka", RaceArray({4, 3}), 7, false)}));
    EXPECT_EQ(v.previousTeams.lines,
              (std::vector<std::string>{ChampionshipLine(1, "T. Vuosi84", RaceArray({14, 9}), 23, true)}));

    // A season whose files are gone shows empty lists and says why; nothing breaks.
    screen.selectSeason(1983);
    v = screen.view();
    EXPECT_EQ(v.seasonYear, "1983");
    EXPECT_TRUE(v.previousDrivers.rows.empty());
    EXPECT_TRUE(v.previousTeams.lines.empty());
    ASSERT_EQ(v.previousProblems.size(), 2u);
    EXPECT_NE(v.previousProblems[0].find("stat1983.444"), std::string::npos);
    EXPECT_NE(v.previousProblems[1].find("stad1983.444"), std::string::npos);

    // The slider cannot reach the running season.
    screen.selectSeason(1990);
    EXPECT_EQ(screen.view().seasonSlider.value, 1984);
}

TEST_F(StatisticsScreenTest, DisabledSeasonSliderIgnoresMoves) {
    // In 1983 only one season has ended. The slider is disabled, so a move leaves it at 1982.
    w.SeasonYear = 1983;
    screen.activate();
    screen.selectSeason(1983);
    EXPECT_EQ(screen.view().seasonSlider.value, 1982);
    EXPECT_EQ(screen.view().seasonYear, "1982");
}

TEST_F(StatisticsScreenTest, DamagedSeasonFileShowsWhatCanBeRead) {
    const std::string races = Repeat(",0", RaceCount - 1);
    // The count line promises three drivers, but the second record stops after three values and
    // the teams file is empty. Only the complete record is shown, and a problem is reported for
    // each file.
    WriteSeason(1982, "3\r\n\"D. Eka\",10" + races + "\r\n\"D. Toka\",6,0,0", "");
    w.SeasonYear = 1983;
    screen.activate();
    const StatisticsView v = screen.view();
    EXPECT_EQ(Column(v.previousDrivers, 1), (std::vector<std::string>{"D. Eka"}));
    EXPECT_TRUE(v.previousTeams.rows.empty());
    EXPECT_EQ(v.previousProblems.size(), 2u);
}

// ---- A whole season through the files --------------------------------------------------------

TEST(StatisticsSeason, AFinishedSeasonReadsBackAsItStoodOnItsLastWeek) {
    test::TestGame tg;
    test::StartNewGame(tg.game, 1982, {1});
    World& w = tg.w();
    // WriteSeasonFiles writes into this slot, and the screen reads previous seasons from it.
    w.SaveSlot = 1; // the season files go into the game's slot
    // Points for the first race of the season, as the race weekend awards them.
    const int points[] = {10, 6, 4, 3, 2, 1};
    const int slots[] = {6, 1, 9, 2, 14, 5};
    // Points are added to the existing figures instead of replacing them, so two scorers in one
    // team add up to the team total.
    for (int k = 0; k < 6; ++k) {
        const int s = slots[k], t = TeamOfPerson(s);
        w.PersonRaceResult(1, s) = static_cast<i16>(points[k]);
        w.PersonSeasonPoints[s] = static_cast<i16>(w.PersonSeasonPoints[s] + points[k]);
        w.TeamRacePoints(1, t) = static_cast<i16>(w.TeamRacePoints(1, t) + points[k]);
        w.TeamSeasonPoints[t] = static_cast<i16>(w.TeamSeasonPoints[t] + points[k]);
    }
    StatisticsScreen screen(tg.game);
    screen.activate();
    const StatisticsView season = screen.view();
    ASSERT_EQ(season.drivers.lines.size(), 6u);

    // After the files are written, moving to 1983 makes 1982 a previous season. Its lists are read
    // back from the files and must match the on-screen text exactly.
    ASSERT_TRUE(WriteSeasonFiles(tg.game));
    w.SeasonYear = 1983; // the rollover clears the season; the files keep it
    screen.activate();
    const StatisticsView next = screen.view();

    EXPECT_EQ(next.previousDrivers.lines, season.drivers.lines);
    EXPECT_EQ(next.previousTeams.lines, season.teams.lines);
}

// ---- Debug lists -----------------------------------------------------------------------------

TEST(DebugListsScreen, ListsEveryOccupiedSlotAndEveryTeam) {
    test::TestGame tg;
    World& w = tg.w();
    w.TeamCount = 2;
    w.TeamName[1] = "Talli 1";
    w.TeamName[2] = "Talli 2";
    w.TeamMoney[2] = Currency(1'500'000);
    w.PersonName[3] = "C. Ceder";
    w.PersonId[3] = 33;
    w.PersonContract[3] = 2;
    w.PersonName[60] = "P. Pooli";
    w.PersonId[60] = 60;

    // Only slots with a name are listed, here 3 and 60, in slot order. Each row shows the slot,
    // id, name and contract. Both teams appear in the supplier and money lists, and money is
    // printed with no separators.
    DebugListsScreen screen(tg.game);
    screen.activate();
    const DebugListsView v = screen.view();

    EXPECT_EQ(v.persons.rows, (std::vector<std::vector<std::string>>{{"3", "33", "C. Ceder", "2", "0"},
                                                                     {"60", "60", "P. Pooli", "0", "0"}}));
    EXPECT_EQ(v.suppliers.rows.size(), 2u);
    ASSERT_EQ(v.money.rows.size(), 2u);
    EXPECT_EQ(v.money.rows[1].back(), "1500000");
    EXPECT_EQ(screen.close(), ScreenId::Office);
}

} // namespace
} // namespace vp
