// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "files/DataLoader.h"
#include "files/SavedGame.h"
#include "stats/Records.h"
#include "support/TestSupport.h"

namespace vp {
namespace {

using Row = std::tuple<std::string, int, double>; // name, id, value

std::unique_ptr<World> MakeWorld(int teams) {
    auto w = std::make_unique<World>();
    w->TeamCount = teams;
    for (int t = 1; t <= teams; ++t) w->TeamName[t] = "Talli " + std::to_string(t);
    return w;
}

void PutDriver(World& w, int slot, int id, const std::string& name) {
    w.PersonName[slot] = name;
    w.PersonId[slot] = static_cast<i16>(id);
}

void PutRow(const TopTableRef& t, int j, const std::string& name, int id, double value) {
    (*t.name)[j] = name;
    if (t.id) (*t.id)[j] = static_cast<i16>(id);
    if (t.wholeValue)
        (*t.wholeValue)[j] = static_cast<i16>(value);
    else
        (*t.pointValue)[j] = static_cast<float>(value);
}

// Every row 1..20 as it stands, empty rows included, so a test also sees what was cleared.
std::vector<Row> AllRows(const TopTableRef& t) {
    std::vector<Row> rows;
    for (int j = 1; j <= TopRanks; ++j)
        rows.emplace_back((*t.name)[j], t.id ? (*t.id)[j] : 0,
                          t.wholeValue ? double((*t.wholeValue)[j]) : double((*t.pointValue)[j]));
    return rows;
}

std::vector<Row> FilledRows(const TopTableRef& t) {
    std::vector<Row> rows;
    for (const Row& r : AllRows(t))
        if (!std::get<0>(r).empty()) rows.push_back(r);
    return rows;
}

TopTableRef Table(World& w, int k) {
    return TopTables(w)[k - 1];
}

// ---- TOP-20 rebuild ------------------------------------------------------------------------

TEST(UpdateRecordTables, DriverPassedByAnotherFallsOutBelowRowTwenty) {
    auto w = MakeWorld(1);
    const TopTableRef points = Table(*w, 2);
    // Nineteen historical drivers from 300 down to 120 points, then our driver at row 20.
    for (int j = 1; j <= 19; ++j) PutRow(points, j, "Hist " + std::to_string(j), 1000 + j, 310 - 10 * j);
    PutDriver(*w, 1, 7, "A. Alho");
    w->PersonPointsTotal[1] = 100;
    PutRow(points, 20, "A. Alho", 7, 100);
    // A team-mate scores his way to 150: he takes a row and the 20th driver drops out.
    PutDriver(*w, 2, 8, "B. Berg");
    w->PersonPointsTotal[2] = 150;

    UpdateRecordTables(*w);

    // Historical rows 300..150 stay ahead (an equal 150 included), then B. Berg, then the
    // historical 140..120; A. Alho with 100 is 21st and gone.
    std::vector<Row> expected;
    for (int j = 1; j <= 16; ++j) expected.emplace_back("Hist " + std::to_string(j), 1000 + j, 310 - 10 * j);
    expected.emplace_back("B. Berg", 8, 150);
    for (int j = 17; j <= 19; ++j) expected.emplace_back("Hist " + std::to_string(j), 1000 + j, 310 - 10 * j);
    EXPECT_EQ(AllRows(points), expected);
}

TEST(UpdateRecordTables, EqualRowsStayAheadOfEveryHolderPutBack) {
    // Holders are taken out and put back one after another, in slot order, each after every
    // row that equals his value. Rows of drivers no longer in the game are never taken out,
    // so they end up ahead of every holder of the same value; among holders the later slot
    // goes last, whatever rank he held before.
    auto w = MakeWorld(2);
    const TopTableRef wins = Table(*w, 3);
    PutRow(wins, 1, "Hist", 900, 9);
    PutRow(wins, 2, "E. Edellä", 50, 5); // holder in slot 5, unchanged since the last rebuild
    PutRow(wins, 3, "Hist 5", 901, 5);
    PutRow(wins, 4, "C. Kolmas", 30, 5); // holder in slot 3, unchanged too
    PutDriver(*w, 5, 50, "E. Edellä");
    w->PersonWinsTotal[5] = 5;
    PutDriver(*w, 3, 30, "C. Kolmas");
    w->PersonWinsTotal[3] = 5;
    // A newcomer in a lower slot reaches the same five wins.
    PutDriver(*w, 1, 10, "A. Tulokas");
    w->PersonWinsTotal[1] = 5;

    UpdateRecordTables(*w);
    const std::vector<Row> expected = {{"Hist", 900, 9},
                                       {"Hist 5", 901, 5},
                                       {"A. Tulokas", 10, 5},
                                       {"C. Kolmas", 30, 5},
                                       {"E. Edellä", 50, 5}};
    EXPECT_EQ(FilledRows(wins), expected);

    // Nothing changes: the next rebuild keeps the order.
    UpdateRecordTables(*w);
    EXPECT_EQ(FilledRows(wins), expected);

    // A holder whose value rises to meet a row goes behind it.
    w->PersonWinsTotal[5] = 9;
    UpdateRecordTables(*w);
    const std::vector<Row> later = {{"Hist", 900, 9},
                                    {"E. Edellä", 50, 9},
                                    {"Hist 5", 901, 5},
                                    {"A. Tulokas", 10, 5},
                                    {"C. Kolmas", 30, 5}};
    EXPECT_EQ(FilledRows(wins), later);
}

TEST(UpdateRecordTables, TeamsOfEqualValueGoInTeamOrderBehindOldRows) {
    auto w = MakeWorld(3);
    const TopTableRef races = Table(*w, 8);
    PutRow(races, 1, "Talli 3", 0, 40);
    PutRow(races, 2, "Talli 1", 0, 40);
    PutRow(races, 3, "Vanha talli", 0, 40);
    for (int t = 1; t <= 3; ++t) w->TeamRacesTotal[t] = 40;

    UpdateRecordTables(*w);

    EXPECT_EQ(FilledRows(races),
              (std::vector<Row>{
                  {"Vanha talli", 0, 40}, {"Talli 1", 0, 40}, {"Talli 2", 0, 40}, {"Talli 3", 0, 40}}));
}

TEST(UpdateRecordTables, AHolderPushedOutComesBackWhenAPlaceIsFreedLater) {
    auto w = MakeWorld(1);
    const TopTableRef points = Table(*w, 2);
    for (int j = 1; j <= 18; ++j) PutRow(points, j, "Hist " + std::to_string(j), 1000 + j, 118 - j);
    PutRow(points, 19, "C. Vanha", 30, 50); // a stale row: C's career points stand at 10 today
    PutRow(points, 20, "A. Alho", 10, 40);
    PutDriver(*w, 1, 10, "A. Alho");
    w->PersonPointsTotal[1] = 40;
    PutDriver(*w, 2, 20, "B. Uusi");
    w->PersonPointsTotal[2] = 60;
    PutDriver(*w, 5, 30, "C. Vanha");
    w->PersonPointsTotal[5] = 10;

    UpdateRecordTables(*w);

    // Put back in slot order, B's 60 pushes A's 40 out before C's row frees a place; C's 10
    // must not have that place while A's 40 stays out.
    const auto rows = AllRows(points);
    EXPECT_EQ(rows[18], (Row{"B. Uusi", 20, 60}));
    EXPECT_EQ(rows[19], (Row{"A. Alho", 10, 40}));
}

TEST(UpdateRecordTables, NewcomerBelowAFullTableOfBetterValuesStaysOut) {
    auto w = MakeWorld(1);
    const TopTableRef races = Table(*w, 1);
    for (int j = 1; j <= 20; ++j) PutRow(races, j, "Hist " + std::to_string(j), 1000 + j, 100);
    PutDriver(*w, 1, 7, "A. Alho");
    w->PersonRacesTotal[1] = 100; // equal to the 20th: equal rows stay ahead, so no room

    UpdateRecordTables(*w);

    const auto rows = FilledRows(races);
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows.back(), (Row{"Hist 20", 1020, 100}));
}

TEST(UpdateRecordTables, ZeroNeverEntersAndAHolderAtZeroLeaves) {
    auto w = MakeWorld(1);
    const TopTableRef titles = Table(*w, 6);
    PutRow(titles, 1, "A. Alho", 7, 1); // a stale row: the driver has no titles today
    PutDriver(*w, 1, 7, "A. Alho");
    PutDriver(*w, 2, 8, "B. Berg");

    UpdateRecordTables(*w);

    EXPECT_TRUE(FilledRows(titles).empty());
}

TEST(UpdateRecordTables, HistoricalRowWithIdZeroGoesOnceAnEmptySlotIsProcessed) {
    auto w = MakeWorld(1);
    const TopTableRef races = Table(*w, 1);
    PutRow(races, 1, "Ei numeroa", 0, 300);
    PutRow(races, 2, "Hist", 900, 200);
    // Slots 3..136 are empty (id 0).
    UpdateRecordTables(*w);
    EXPECT_EQ(FilledRows(races), (std::vector<Row>{{"Hist", 900, 200}}));
}

TEST(UpdateRecordTables, EveryRowOfAHolderIsReplacedByOne) {
    // Two rows with the same id (a hand-made table) must not leave a stale twin behind.
    auto w = MakeWorld(1);
    const TopTableRef poles = Table(*w, 4);
    PutRow(poles, 1, "A. Alho", 7, 12);
    PutRow(poles, 2, "A. Alho", 7, 11);
    PutRow(poles, 3, "Hist", 900, 10);
    PutDriver(*w, 1, 7, "A. Alho");
    w->PersonPolesTotal[1] = 13;

    UpdateRecordTables(*w);

    EXPECT_EQ(FilledRows(poles), (std::vector<Row>{{"A. Alho", 7, 13}, {"Hist", 900, 10}}));
}

TEST(UpdateRecordTables, DriverKeepsHisRowsAfterChangingSlots) {
    auto w = MakeWorld(2);
    const TopTableRef wins = Table(*w, 3);
    PutRow(wins, 1, "A. Alho", 7, 4);
    PutDriver(*w, 6, 7, "A. Alho"); // moved to another team's seat: same id
    w->PersonWinsTotal[6] = 5;
    UpdateRecordTables(*w);
    EXPECT_EQ(FilledRows(wins), (std::vector<Row>{{"A. Alho", 7, 5}}));
}

TEST(UpdateRecordTables, TeamTablesKnowTheirHoldersByName) {
    auto w = MakeWorld(2);
    const TopTableRef constructorTitles = Table(*w, 14);
    PutRow(constructorTitles, 1, "Vanha talli", 0, 8);
    PutRow(constructorTitles, 2, "Talli 2", 0, 3);
    w->TeamConstructorTitles[2] = 9;
    w->TeamConstructorTitles[1] = 1;

    UpdateRecordTables(*w);

    EXPECT_EQ(FilledRows(constructorTitles),
              (std::vector<Row>{{"Talli 2", 0, 9}, {"Vanha talli", 0, 8}, {"Talli 1", 0, 1}}));
}

TEST(UpdateRecordTables, PointTablesCompareHalfPoints) {
    auto w = MakeWorld(2);
    const TopTableRef points = Table(*w, 9);
    PutRow(points, 1, "Hist", 0, 12.5);
    w->TeamPointsTotal[1] = 12.0f;
    w->TeamPointsTotal[2] = 13.5f;

    UpdateRecordTables(*w);

    EXPECT_EQ(FilledRows(points),
              (std::vector<Row>{{"Talli 2", 0, 13.5}, {"Hist", 0, 12.5}, {"Talli 1", 0, 12}}));
}

TEST(UpdateRecordTables, AveragesAreRoundedToTwoDecimalsAndSkipHoldersWithoutRaces) {
    struct Case {
        float points;
        int races;
        float average; // what the table keeps; 0 = not entered
    };
    // 20/3 = 6.666.. rounds up, 25/3 = 8.333.. down; a half rounds up as the written text
    // shows it: 1/8 = 0.125 and 201/200 = 1.005 (just below in binary). 0 races: never
    // divided, never entered; 0 points: nothing to enter.
    const Case cases[] = {{20, 3, 6.67f},    {25, 3, 8.33f}, {1, 8, 0.13f},
                          {201, 200, 1.01f}, {30, 0, 0},     {0, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " / " + std::to_string(c.races));
        auto w = MakeWorld(1);
        PutDriver(*w, 1, 7, "A. Alho");
        w->PersonPointsTotal[1] = c.points;
        w->PersonRacesTotal[1] = static_cast<i16>(c.races);
        w->TeamPointsTotal[1] = c.points;
        w->TeamRacesTotal[1] = static_cast<i16>(c.races);

        UpdateRecordTables(*w);

        const auto drivers = FilledRows(Table(*w, 7));
        const auto teams = FilledRows(Table(*w, 15));
        if (c.average == 0) {
            EXPECT_TRUE(drivers.empty());
            EXPECT_TRUE(teams.empty());
            continue;
        }
        EXPECT_EQ(drivers, (std::vector<Row>{{"A. Alho", 7, double(c.average)}}));
        EXPECT_EQ(teams, (std::vector<Row>{{"Talli 1", 0, double(c.average)}}));
    }
}

TEST(UpdateRecordTables, DriverWithoutRacesKeepsAnOldAverageRowUntouched) {
    // The average tables pass over a holder without races altogether, his rows included.
    auto w = MakeWorld(1);
    const TopTableRef average = Table(*w, 7);
    PutRow(average, 1, "A. Alho", 7, 5.5);
    PutDriver(*w, 1, 7, "A. Alho");
    w->PersonPointsTotal[1] = 30;
    UpdateRecordTables(*w);
    EXPECT_EQ(FilledRows(average), (std::vector<Row>{{"A. Alho", 7, 5.5}}));
}

TEST(UpdateRecordTables, FillsAllFifteenTablesFromTheCounters) {
    auto w = MakeWorld(1);
    PutDriver(*w, 1, 7, "A. Alho");
    w->PersonRacesTotal[1] = 10;
    w->PersonPointsTotal[1] = 25;
    w->PersonWinsTotal[1] = 2;
    w->PersonPolesTotal[1] = 3;
    w->PersonFastestLapsTotal[1] = 4;
    w->PersonTitles[1] = 1;
    w->TeamRacesTotal[1] = 20;
    w->TeamPointsTotal[1] = 30;
    w->TeamWinsTotal[1] = 5;
    w->TeamPolesTotal[1] = 6;
    w->TeamFastestLapsTotal[1] = 7;
    w->TeamDriverTitles[1] = 8;
    w->TeamConstructorTitles[1] = 9;

    UpdateRecordTables(*w);

    const double expected[15] = {10, 25, 2, 3, 4, 1, 2.5, 20, 30, 5, 6, 7, 8, 9, 1.5};
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(Table(*w, k).heading);
        const auto rows = FilledRows(Table(*w, k));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(std::get<0>(rows[0]), k <= 7 ? "A. Alho" : "Talli 1");
        EXPECT_EQ(std::get<2>(rows[0]), expected[k - 1]);
    }
}

TEST(UpdateRecordTables, ShippedHistoryStaysSortedAndASecondRebuildChangesNothing) {
    test::TestGame tg;
    test::StartNewGame(tg.game, 1982, {1});
    World& w = tg.w();
    UpdateRecordTables(w);
    const World once = w;
    UpdateRecordTables(w);
    EXPECT_TRUE(w == once);
    for (int k = 1; k <= 15; ++k) {
        const auto rows = FilledRows(Table(w, k));
        SCOPED_TRACE(Table(w, k).heading);
        if (k != 7 && k != 15) {
            EXPECT_FALSE(rows.empty());
        }
        for (std::size_t j = 1; j < rows.size(); ++j)
            EXPECT_GE(std::get<2>(rows[j - 1]), std::get<2>(rows[j]));
    }
}

// The rebuild of one table done the long way, row by row as the rule reads: each holder in
// turn has his rows taken out (the scan going on at the next row), then goes in after every
// row whose value is not smaller than his, pushing the 20th row out.
void RebuildRowByRow(const TopTableRef& t, const std::vector<std::tuple<std::string, int, double>>& holders) {
    std::vector<Row> rows = AllRows(t);
    const bool drivers = t.id != nullptr;
    for (const auto& [name, id, value] : holders) {
        for (std::size_t j = 0; j < rows.size(); ++j)
            if (drivers ? std::get<1>(rows[j]) == id : std::get<0>(rows[j]) == name) {
                rows.erase(rows.begin() + static_cast<long>(j));
                rows.emplace_back("", 0, 0.0);
            }
        int position = 21;
        for (const Row& r : rows)
            if (std::get<2>(r) < value) --position;
        if (position == 21) continue;
        rows.insert(rows.begin() + (position - 1), Row{name, drivers ? id : 0, value});
        rows.pop_back();
    }
    for (int j = 1; j <= TopRanks; ++j) {
        const auto& [name, id, value] = rows[static_cast<std::size_t>(j - 1)];
        PutRow(t, j, name, id, value);
    }
}

TEST(UpdateRecordTables, ShippedHistoryFirstRebuildMatchesTheRowByRowPass) {
    // Tables 1-6 and 8-14 start from each year's history with today's drivers and teams in
    // them, ties included.
    for (int year : StartingYears) {
        SCOPED_TRACE(year);
        test::TestGame tg;
        test::StartNewGame(tg.game, year, {1});
        World& w = tg.w();
        World byRows = w;
        UpdateRecordTables(w);
        for (int k = 1; k <= 14; ++k) {
            if (k == 7) continue;
            const TopTableRef t = Table(byRows, k);
            std::vector<std::tuple<std::string, int, double>> holders;
            if (t.id) {
                for (int p = 1; p <= MaxPersons; ++p) {
                    const double values[] = {
                        double(byRows.PersonRacesTotal[p]),       double(byRows.PersonPointsTotal[p]),
                        double(byRows.PersonWinsTotal[p]),        double(byRows.PersonPolesTotal[p]),
                        double(byRows.PersonFastestLapsTotal[p]), double(byRows.PersonTitles[p])};
                    holders.emplace_back(byRows.PersonName[p], byRows.PersonId[p], values[k - 1]);
                }
            } else {
                for (int team = 1; team <= byRows.teamCount(); ++team) {
                    const double values[] = {
                        double(byRows.TeamRacesTotal[team]),       double(byRows.TeamPointsTotal[team]),
                        double(byRows.TeamWinsTotal[team]),        double(byRows.TeamPolesTotal[team]),
                        double(byRows.TeamFastestLapsTotal[team]), double(byRows.TeamDriverTitles[team]),
                        double(byRows.TeamConstructorTitles[team])};
                    holders.emplace_back(byRows.TeamName[team], 0, values[k - 8]);
                }
            }
            RebuildRowByRow(t, holders);
            SCOPED_TRACE(t.heading);
            EXPECT_EQ(AllRows(Table(w, k)), AllRows(t));
        }
    }
}

// ---- Championship order --------------------------------------------------------------------

TEST(ChampionshipOrder, MorePointsFirstTiesToTheLowerIndexWithoutZeroes) {
    struct Case {
        std::vector<int> points;
        std::vector<int> order;
    };
    const Case cases[] = {
        {{}, {}},
        {{0, 0}, {}},
        {{3, 10, 0, 6}, {2, 4, 1}},
        {{4, 4, 4}, {1, 2, 3}},
        {{0, 6, 10, 6, 10}, {3, 5, 2, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(ChampionshipOrder(c.points), c.order);
}

// ---- Season files ----------------------------------------------------------------------------

std::string Races(std::initializer_list<int> firstRaces) {
    std::string s;
    int n = 0;
    for (int p : firstRaces) s += "," + std::to_string(p), ++n;
    for (; n < RaceCount; ++n) s += ",0";
    return s;
}

struct SeasonFilesTest : ::testing::Test {
    test::TestGame tg;
    World& w = tg.w();

    void SetUp() override {
        w.TeamCount = 3;
        w.SeasonYear = 1983;
        w.SaveSlot = 3;
        for (int t = 1; t <= 3; ++t) w.TeamName[t] = "Talli " + std::to_string(t);
    }
    void Score(int slot, const std::string& name, std::initializer_list<int> races) {
        w.PersonName[slot] = name;
        int r = 0, sum = 0;
        for (int p : races) w.PersonRaceResult(++r, slot) = static_cast<i16>(p), sum += p;
        w.PersonSeasonPoints[slot] = static_cast<i16>(sum);
    }
    std::string FileText(SeasonFileKind kind) {
        return test::ReadBytes(SlotFolder(tg.game.saveDir, 3) / SeasonFileName(kind, 1983));
    }
};

TEST_F(SeasonFilesTest, DriversInChampionshipOrderFromTheFirstHundredSlots) {
    Score(1, "A. Alho", {0, 0});
    Score(2, "B. Berg", {10});
    Score(5, "E. Eke", {6, 10});
    Score(6, "F. Falk", {4, 6});
    Score(60, "P. Pooli", {0, 1});    // released to the pool mid-season: still listed
    Score(100, "S. Sata", {0, 0, 2}); // the last slot the file takes
    Score(101, "Y. Yli", {0, 0, 3});  // beyond it: left out although he scored

    ASSERT_TRUE(WriteSeasonFiles(tg.game));

    // E. Eke 16; B. Berg and F. Falk 10 each, the lower slot first; S. Sata 2; P. Pooli 1.
    EXPECT_EQ(FileText(SeasonFileKind::Drivers), "5\r\n"
                                                 "\"E. Eke\"" +
                                                     Races({6, 10}) +
                                                     "\r\n"
                                                     "\"B. Berg\"" +
                                                     Races({10}) +
                                                     "\r\n"
                                                     "\"F. Falk\"" +
                                                     Races({4, 6}) +
                                                     "\r\n"
                                                     "\"S. Sata\"" +
                                                     Races({0, 0, 2}) +
                                                     "\r\n"
                                                     "\"P. Pooli\"" +
                                                     Races({0, 1}) + "\r\n");
    EXPECT_TRUE(tg.dialogs.shown.empty());
}

TEST_F(SeasonFilesTest, TeamsWithPointsInChampionshipOrder) {
    w.TeamRacePoints(1, 1) = 6, w.TeamRacePoints(2, 1) = 4, w.TeamSeasonPoints[1] = 10;
    w.TeamRacePoints(1, 3) = 16, w.TeamSeasonPoints[3] = 16;
    // Team 2 scored nothing and is left out.

    ASSERT_TRUE(WriteSeasonFiles(tg.game));

    EXPECT_EQ(FileText(SeasonFileKind::Teams), "2\r\n"
                                               "\"Talli 3\"" +
                                                   Races({16}) +
                                                   "\r\n"
                                                   "\"Talli 1\"" +
                                                   Races({6, 4}) + "\r\n");
}

TEST_F(SeasonFilesTest, ASeasonWithoutPointsListsNobody) {
    ASSERT_TRUE(WriteSeasonFiles(tg.game));
    EXPECT_EQ(FileText(SeasonFileKind::Drivers), "0\r\n");
    EXPECT_EQ(FileText(SeasonFileKind::Teams), "0\r\n");
}

TEST_F(SeasonFilesTest, FileNamesTakeTheSlotsLastDigitAndTheYearsLastFourCharacters) {
    EXPECT_EQ(SeasonFileName(SeasonFileKind::Drivers, 1983), "stat1983.444");
    EXPECT_EQ(SeasonFileName(SeasonFileKind::Teams, 2004), "stad2004.444");
    EXPECT_EQ(SeasonFileName(SeasonFileKind::Teams, 12004), "stad2004.444");
    EXPECT_EQ(SeasonFilePath(tg.game, SeasonFileKind::Drivers, 1983),
              tg.game.saveDir / "save3" / "stat1983.444");
}

TEST_F(SeasonFilesTest, NamesAreWrittenInTheFilesCodePage) {
    Score(1, "Ö. Äijälä", {10});
    ASSERT_TRUE(WriteSeasonFiles(tg.game));
    EXPECT_EQ(FileText(SeasonFileKind::Drivers).substr(0, 14), "1\r\n\"\xD6. \xC4ij\xE4l\xE4\"");
}

TEST_F(SeasonFilesTest, AFileThatCannotBeWrittenIsToldAndTheGameGoesOn) {
    // The save folder is a plain file: no slot folder can be made under it.
    std::filesystem::create_directories(tg.game.saveDir.parent_path());
    test::WriteBytes(tg.game.saveDir, "x");
    Score(1, "A. Alho", {10});

    EXPECT_FALSE(WriteSeasonFiles(tg.game));

    ASSERT_EQ(tg.dialogs.shown.size(), 1u);
    EXPECT_FALSE(tg.dialogs.shown[0].question);
    EXPECT_EQ(tg.dialogs.shown[0].title, "Tilastot");
    EXPECT_NE(tg.dialogs.shown[0].text.find("Kauden 1983 tilastoja ei voitu tallentaa."), std::string::npos);
}

// ---- Reading a finished season ---------------------------------------------------------------

TEST_F(SeasonFilesTest, WrittenSeasonReadsBackIntoTheArchive) {
    Score(2, "B. Berg", {10, 0, 6});
    Score(5, "E. Eke", {6, 10, 10});
    ASSERT_TRUE(WriteSeasonFiles(tg.game));

    const SeasonArchiveRead read = ReadSeasonArchive(tg.game, SeasonFileKind::Drivers, 1983);

    EXPECT_EQ(read.status, SeasonArchiveRead::Status::Complete);
    EXPECT_TRUE(read.problem.empty());
    EXPECT_EQ(w.ArchiveEntryCount.value(), 2);
    EXPECT_EQ(w.SeasonArchiveName[1], "E. Eke");
    EXPECT_EQ(w.SeasonArchiveName[2], "B. Berg");
    EXPECT_EQ(w.SeasonArchivePoints(2, 1).value(), 10);
    EXPECT_EQ(w.SeasonArchivePoints(3, 2).value(), 6);
    EXPECT_EQ(w.SeasonArchivePoints(17, 2).value(), 0);
}

TEST_F(SeasonFilesTest, MissingFileLeavesAnEmptyArchive) {
    // Stale rows of an earlier read must not show for a season without a file.
    w.SeasonArchiveName[1] = "Vanha";
    w.SeasonArchivePoints(1, 1) = 10;
    w.ArchiveEntryCount = 1;

    const SeasonArchiveRead read = ReadSeasonArchive(tg.game, SeasonFileKind::Teams, 1982);

    EXPECT_EQ(read.status, SeasonArchiveRead::Status::Missing);
    EXPECT_NE(read.problem.find("stad1982.444"), std::string::npos);
    EXPECT_EQ(w.ArchiveEntryCount.value(), 0);
    EXPECT_EQ(w.SeasonArchiveName[1], "");
    EXPECT_EQ(w.SeasonArchivePoints(1, 1).value(), 0);
}

TEST_F(SeasonFilesTest, DamagedFileShowsTheRowsReadWhole) {
    const std::string a = "\"A\"" + Races({10, 6}) + "\r\n";
    const std::string b = "\"B\"" + Races({6, 4}) + "\r\n";
    struct Case {
        const char* what;
        std::string text;
        int rows;
    };
    const Case cases[] = {
        {"empty file", "", 0},
        {"count is not a number", "kaksi\r\n" + a, 0},
        {"negative count", "-1\r\n" + a, 0},
        {"cut inside the second row", "2\r\n" + a + "\"B\",6,4,0", 1},
        {"fewer rows than the count", "3\r\n" + a + b, 2},
        {"a letter among the points", "2\r\n" + a + "\"B\",6,x" + Races({}).substr(4) + "\r\n", 1},
        {"unclosed quote", "2\r\n" + a + "\"B,6,4\r\n", 1},
    };
    const auto dir = SlotFolder(tg.game.saveDir, 3);
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteBytes(dir / "stat1982.444", c.text);
        const SeasonArchiveRead read = ReadSeasonArchive(tg.game, SeasonFileKind::Drivers, 1982);
        EXPECT_EQ(read.status, SeasonArchiveRead::Status::Damaged);
        EXPECT_FALSE(read.problem.empty());
        EXPECT_EQ(w.ArchiveEntryCount.value(), c.rows);
        if (c.rows >= 1) {
            EXPECT_EQ(w.SeasonArchiveName[1], "A");
            EXPECT_EQ(w.SeasonArchivePoints(2, 1).value(), 6);
        }
        EXPECT_EQ(w.SeasonArchiveName[c.rows + 1], "") << "a row cut short must not show";
    }
}

TEST_F(SeasonFilesTest, ArchiveHoldsSeventyRowsOfALongerFile) {
    std::string text = "75\r\n";
    for (int k = 1; k <= 75; ++k) text += "\"D" + std::to_string(k) + "\"" + Races({1}) + "\r\n";
    const auto dir = SlotFolder(tg.game.saveDir, 3);
    std::filesystem::create_directories(dir);
    test::WriteBytes(dir / "stat1982.444", text);

    const SeasonArchiveRead read = ReadSeasonArchive(tg.game, SeasonFileKind::Drivers, 1982);

    EXPECT_EQ(read.status, SeasonArchiveRead::Status::Damaged);
    EXPECT_EQ(w.ArchiveEntryCount.value(), 70);
    EXPECT_EQ(w.SeasonArchiveName[70], "D70");
}

} // namespace
} // namespace vp
