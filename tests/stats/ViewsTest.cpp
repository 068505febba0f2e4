// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "stats/Views.h"
#include "support/TestSupport.h"

using namespace vp;

namespace {

// Each test gets a fresh TestGame whose generator is seeded with 11 before the 2003 start with one
// manager on team 1, so the start draws the same way on every run. The programme and commentator
// names set here are what the intros below quote; the preview joins the two commentator entries as
// "Veikko Hanhela".
struct ViewsFixture : ::testing::Test {
    test::TestGame tg;
    World& W() { return tg.w(); }

    void SetUp() override {
        tg.game.random = Random::seeded(11);
        test::StartNewGame(tg.game, 2003, {1});
        World& w = W();
        w.NewsProgrammeName = "Formulastudio";
        w.CommentatorName(1, 1) = "Veikko";
        w.CommentatorName(2, 1) = "Hanhela";
    }

    // Swaps the generator for a script that hands out these values in order, one per draw. Tests
    // then check remaining() to prove how many draws a screen used: 0 left means every value was
    // consumed and no more were asked for.
    void Dice(std::vector<double> draws) { tg.game.random = Random::scripted(std::move(draws)); }
};

// ---- Rival teams -------------------------------------------------------------------------------

struct Person {
    // A slot left with an empty name counts as unoccupied; the defaults only matter for occupied
    // slots.
    std::string name;
    std::string nationality = "Suomi";
    int age = 25;
};

// Writes one person into the world's per-slot tables. An empty name also blanks the nationality
// and zeroes the age, so Put(w, s, {""}) empties slot s completely rather than leaving a nameless
// person with figures.
void Put(World& w, int slot, const Person& p) {
    w.PersonName[slot] = p.name;
    w.PersonNationality[slot] = p.name.empty() ? "" : p.nationality;
    w.PersonAge[slot] = static_cast<i16>(p.name.empty() ? 0 : p.age);
}

} // namespace

// Career figures are shown as the total followed by this season's figure in brackets, with a
// decimal comma. For example, 412.5 points overall and 27 this season give "412,5(27)". Races and
// titles show only the total.
TEST_F(ViewsFixture, OtherTeamsShowsTheTeamsPeopleSuppliersAndRecord) {
    World& w = W();
    const int t = 3;
    w.TeamName[t] = "Vauhti";
    w.TeamPrincipal[t] = "Pomo";
    w.TeamDesignerName[t] = "Piirtäjä";
    w.TeamSponsorName[t] = "Rahoittaja";
    w.TeamEngineName[t] = "Kone";
    w.TeamTyreName[t] = "Kumi";
    w.TeamOilName[t] = "Voitelu";
    w.TeamRacesTotal[t] = 250;
    w.TeamWinsTotal[t] = 12;
    w.TeamSeasonWins[t] = 3;
    w.TeamPolesTotal[t] = 9;
    w.TeamSeasonPoles[t] = 0;
    w.TeamPointsTotal[t] = 412.5f; // half points are counted for shortened races
    w.TeamSeasonPoints[t] = 27;
    w.TeamFastestLapsTotal[t] = 14;
    w.TeamSeasonFastestLaps[t] = 2;
    w.TeamDriverTitles[t] = 4;
    w.TeamConstructorTitles[t] = 5;

    // selectTeam comes after activate because activate puts the slider back on team 1 (see the
    // slider test below).
    OtherTeamsScreen screen(tg.game);
    screen.activate();
    screen.selectTeam(t);
    const OtherTeamsView v = screen.view();

    EXPECT_EQ(v.sliderMin, 1);
    EXPECT_EQ(v.sliderMax, w.teamCount());
    EXPECT_EQ(v.sliderValue, t);
    EXPECT_EQ(v.selectCaption, "Valitse talli:");
    const std::vector<std::string> captions = {v.nameCaption,    v.principalCaption, v.designerCaption,
                                               v.sponsorCaption, v.engineCaption,    v.tyreCaption,
                                               v.oilCaption};
    // Captions are pinned word for word, including the oil caption, which is compared exactly as
    // written here.
    EXPECT_EQ(captions, (std::vector<std::string>{"Tallin nimi:", "Tallipäällikkö:", "Pääsuunnittelija:",
                                                  "Pääsponsori:", "Moottori:", "Renkaat:", "Öljyt"}));
    const std::vector<std::string> fields = {v.teamName, v.principal, v.designer, v.sponsor,
                                             v.engine,   v.tyres,     v.oils};
    EXPECT_EQ(fields, (std::vector<std::string>{"Vauhti", "Pomo", "Piirtäjä", "Rahoittaja", "Kone", "Kumi",
                                                "Voitelu"}));
    EXPECT_EQ(v.races, "250");
    EXPECT_EQ(v.wins, "12(3)");
    EXPECT_EQ(v.poles, "9(0)");
    EXPECT_EQ(v.points, "412,5(27)");
    EXPECT_EQ(v.fastestLaps, "14(2)");
    EXPECT_EQ(v.driverTitles, "4");
    EXPECT_EQ(v.constructorTitles, "5");
    EXPECT_EQ(v.bracketNote, "Suluissa ovat tämän kauden saavutukset.");
    EXPECT_EQ(v.backCaption, "Takaisin");
}

// The four frames map to the slots FirstDriverSlot(t) + 0..3, and a frame is visible exactly when
// its slot has a name. An empty slot in the middle or at the front only hides that frame.
TEST_F(ViewsFixture, OtherTeamsShowsOneFrameForEachOccupiedPersonSlot) {
    World* wp = &W();
    struct Case {
        const char* what;
        std::array<Person, 4> people;
        std::array<bool, 4> shown;
    };
    const Case cases[] = {
        {"full team", {{{"Ari"}, {"Bo"}, {"Cid"}, {"Dan"}}}, {true, true, true, true}},
        {"no second test driver", {{{"Ari"}, {"Bo"}, {"Cid"}, {""}}}, {true, true, true, false}},
        {"only test drivers", {{{""}, {""}, {"Cid"}, {"Dan"}}}, {false, false, true, true}},
        {"nobody", {{{""}, {""}, {""}, {""}}}, {false, false, false, false}},
    };
    const int t = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The world is shared across cases, but all four slots are rewritten each time, so nothing
        // from an earlier case is left behind.
        for (int k = 0; k < 4; ++k) Put(*wp, FirstDriverSlot(t) + k, c.people[k]);
        // A new screen per case, so no view state carries over between cases.
        OtherTeamsScreen screen(tg.game);
        screen.activate();
        screen.selectTeam(t);
        const OtherTeamsView v = screen.view();
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(v.persons[k].visible, c.shown[k]) << "frame " << k + 1;
            if (c.shown[k]) {
                // Names are compared only on shown frames; a hidden frame's name is not part of
                // the contract.
                EXPECT_EQ(v.persons[k].name, c.people[k].name);
            }
        }
        // Captions are checked in every case, including "nobody", so frames carry their caption
        // whether or not they are shown.
        EXPECT_EQ(v.persons[0].caption, "Ykköskuljettaja");
        EXPECT_EQ(v.persons[3].caption, "Toinen testikuljettaja");
    }
}

// Frame index 1 is the team's SecondDriverSlot. Unlike the team's race count, a person's races
// also get a season bracket: 40 career and 6 this season give "40(6)".
TEST_F(ViewsFixture, OtherTeamsPersonFrameShowsCareerAndSeasonFigures) {
    World& w = W();
    const int t = 4, s = SecondDriverSlot(t);
    Put(w, s, {"Kimi Testi", "Suomi", 23});
    w.PersonRacesTotal[s] = 40;
    w.PersonSeasonRaces[s] = 6;
    w.PersonPointsTotal[s] = 61.5f;
    w.PersonSeasonPoints[s] = 8;
    w.PersonWinsTotal[s] = 2;
    w.PersonSeasonWins[s] = 1;
    w.PersonPolesTotal[s] = 3;
    w.PersonSeasonPoles[s] = 0;
    w.PersonFastestLapsTotal[s] = 5;
    w.PersonSeasonFastestLaps[s] = 2;

    OtherTeamsScreen screen(tg.game);
    screen.activate();
    screen.selectTeam(t);
    const OtherTeamsPersonFrame f = screen.view().persons[1];
    ASSERT_TRUE(f.visible);
    EXPECT_EQ(f.caption, "Kakkoskuljettaja");
    EXPECT_EQ(f.name, "Kimi Testi");
    EXPECT_EQ(f.nationality, "Suomi");
    EXPECT_EQ(f.age, "23");
    EXPECT_EQ(f.races, "40(6)");
    // 61.5 career points with 8 this season give "61,5(8)", the same comma format as the team
    // view.
    EXPECT_EQ(f.points, "61,5(8)");
    EXPECT_EQ(f.wins, "2(1)");
    EXPECT_EQ(f.poles, "3(0)");
    EXPECT_EQ(f.fastestLaps, "5(2)");
}

// The slider clamps both ways: count + 5 lands on count and 0 lands on 1. The shown team name
// follows the clamped value, not the requested one.
TEST_F(ViewsFixture, OtherTeamsSliderStaysWithinTheTeamsAndOpensAtTheFirst) {
    World& w = W();
    const int count = w.teamCount();
    // Needs at least three teams, so that selectTeam(3) below is a real move away from team 1.
    ASSERT_GE(count, 3);
    OtherTeamsScreen screen(tg.game);
    screen.activate();
    EXPECT_EQ(screen.view().sliderValue, 1);
    EXPECT_EQ(screen.view().teamName, w.TeamName[1]);
    screen.selectTeam(count + 5);
    EXPECT_EQ(screen.view().sliderValue, count);
    EXPECT_EQ(screen.view().teamName, w.TeamName[count]);
    screen.selectTeam(0);
    EXPECT_EQ(screen.view().sliderValue, 1);
    screen.selectTeam(3);
    screen.activate(); // a new opening
    // Reopening drops the earlier choice of team 3 and starts from team 1 again.
    EXPECT_EQ(screen.view().sliderValue, 1);
    EXPECT_EQ(screen.back(), ScreenId::Office);
}

// ---- Calendar broadcast ------------------------------------------------------------------------

namespace {

// The U that makes a week draw (6 + floor(38 U)) give week `week`.
double WeekDie(int week) {
    // Aims at the middle of the week's interval so rounding cannot tip floor into a neighbour. For
    // week 6: 0.5 / 38 gives 38U = 0.5, floor 0, so 6 + 0 = 6. For week 43: 37.5 / 38 gives 38U =
    // 37.5, floor 37, so 6 + 37 = 43.
    return (week - 6 + 0.5) / 38.0;
}
// The U that makes a slot draw (floor(30 U) + 1) give slot `slot`.
double SlotDie(int slot) {
    // The midpoint again. Slot 30 is 29.5 / 30, so 30U = 29.5, floor 29, plus 1 gives 30. Slot 1
    // is 0.5 / 30, which gives floor 0 + 1 = 1.
    return (slot - 0.5) / 30.0;
}

// Gives track slot k a place and a lap record that name k, so a test can tell where every
// field of every track went.
void TagTracks(World& w) {
    // All eight fields of slot k carry k, so a track whose fields ended up in different slots
    // shows up as a mismatch in TrackTag. The laps are 40 + k, so slot 30 shows "70".
    for (int k = 1; k <= TrackSlots; ++k) {
        const std::string n = std::to_string(k);
        w.TrackPlace[k] = "Paikka " + n;
        w.TrackCountry[k] = "Maa " + n;
        w.TrackLength[k] = "4." + n;
        w.TrackLaps[k] = std::to_string(40 + k);
        w.TrackRecordTime[k] = 80000 + k;
        w.TrackRecordDriver[k] = "Kuski " + n;
        w.TrackRecordTeam[k] = "Talli " + n;
        w.TrackRecordYear[k] = std::to_string(1980 + k);
    }
}

// The tag of the track now in slot j, after checking that all eight fields carry the same one.
int TrackTag(const World& w, int j) {
    // Reads k back from the place text, then checks the seven other fields against it. If any
    // field moved without the others, that slot fails here.
    const int k = std::stoi(w.TrackPlace[j].substr(std::string("Paikka ").size()));
    const std::string n = std::to_string(k);
    EXPECT_EQ(w.TrackCountry[j], "Maa " + n) << "slot " << j;
    EXPECT_EQ(w.TrackLength[j], "4." + n) << "slot " << j;
    EXPECT_EQ(w.TrackLaps[j], std::to_string(40 + k)) << "slot " << j;
    EXPECT_EQ(w.TrackRecordTime[j].value(), 80000 + k) << "slot " << j;
    EXPECT_EQ(w.TrackRecordDriver[j], "Kuski " + n) << "slot " << j;
    EXPECT_EQ(w.TrackRecordTeam[j], "Talli " + n) << "slot " << j;
    EXPECT_EQ(w.TrackRecordYear[j], std::to_string(1980 + k)) << "slot " << j;
    return k;
}

// Dice for a calendar whose weeks fall in the order given and whose slot k moves to 31 - k.
std::vector<double> CalendarDice(const std::vector<int>& weeks) {
    // The week dice come first and then one slot die per track, for k = 1 upward. Because the
    // targets 31 - k are all different, no slot die hits a taken slot, and each track uses exactly
    // one die. The caller puts the comment die in front.
    std::vector<double> dice;
    for (int wk : weeks) dice.push_back(WeekDie(wk));
    for (int k = 1; k <= TrackSlots; ++k) dice.push_back(SlotDie(31 - k));
    return dice;
}

// One distinct week per race, all within 6..43, deliberately out of order so the tests can see the
// calendar being sorted.
const std::vector<int> SeventeenWeeks = {43, 7, 20, 6, 33, 12, 28, 41, 15, 9, 36, 24, 18, 30, 39, 26, 11};

} // namespace

// Activation draws the comment die first and then the whole calendar. With one comment die in
// front of CalendarDice, remaining() being 0 shows that nothing else is drawn.
TEST_F(ViewsFixture, CalendarBroadcastTextsCarryTheProgrammeAndTheDrawnComment) {
    const char* const comments[] = {
        "-Ensi kaudesta tulee erittäin mielenkiintoinen, sillä olemme jaksotelleet kilpailut aivan eri "
        "tavalla "
        "tähän kauteen nähden.",
        "-Tulevasta kaudesta tulee tuplasti jännittävämpi kuin menneestä. Tallit joutuvat nyt todella "
        "koville, "
        "mutta se kuuluu lajiin.",
        "-Olen aina ollut sitä mieltä että kisojen paikkoja pitäisi muuttaa radikaalisti ja nyt me sen "
        "teimme. "
        "Ensi kaudella sitten nähdään kuka hallitsee uudet radat parhaiten.",
        "-Emme tehneet mitään radikaaleja muutoksia. Joten ei tässä ole mitään kommentoitavaakaan.",
        "-Ensi kausi tulee olemaan jännittävä. Ei minulla mitään muuta sanottavaa ole.",
    };
    // Worked cases: 0.2 × 5 = 1.0, floor 1, gives comment 2. 0.3999 × 5 = 1.9995 still gives 2.
    // 0.999 × 5 = 4.995 gives 5, so no die in 0..1 reaches a sixth comment.
    struct Case {
        double die;
        int comment;
    };
    // A whole number 1..5: floor(5 U) + 1.
    const Case cases[] = {{0.0, 1}, {0.2, 2}, {0.3999, 2}, {0.5, 3}, {0.79, 4}, {0.999, 5}};
    World* wp = &W();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comment);
        // Clears the mark of the season's drawn calendar so that each case draws a full calendar
        // again. Otherwise only the first case would consume the week and slot dice, and
        // remaining() would not reach 0.
        wp->CalendarDrawnYear = Number::empty();
        std::vector<double> dice = {c.die};
        const auto rest = CalendarDice(SeventeenWeeks);
        dice.insert(dice.end(), rest.begin(), rest.end());
        Dice(dice);
        CalendarBroadcastScreen screen(tg.game);
        screen.activate();
        const CalendarBroadcastView v = screen.view();
        // The drawn comment sits between the opening and the lead-in to the calendar, with a
        // newline on each side.
        EXPECT_EQ(v.intro,
                  std::string("Tervetuloa Formulastudio:n erikoislähetykseen. FIA on juuri päättänyt "
                              "tulevan kauden kilpailukalenterin. Kautta meille kommentoi Archie "
                              "Fairbrace:\n") +
                      comments[c.comment - 1] + "\nJa ensi kauden kilpailukalenteri näyttää seuraavalta:");
        EXPECT_EQ(v.closing, "Tässä oli Formulastudio:n erikoislähetys. Pysykää kanavalla.");
        EXPECT_EQ(v.okCaption, "OK");
        EXPECT_EQ(screen.ok(), ScreenId::Evening);
        EXPECT_EQ(tg.game.random.remaining(), 0u);
    }
}

// This covers three things: a repeated week is thrown away and drawn anew, the weeks end up
// sorted, and a slot draw that hits a taken slot draws again. Each track moves with all its
// fields, and the previous winners are cleared.
TEST_F(ViewsFixture, CalendarFromScriptedDiceSortsTheWeeksAndMovesWholeTracks) {
    World& w = W();
    TagTracks(w);
    // Filling the winners makes the clearing visible in the final check.
    for (int r = 1; r <= RaceCount; ++r) w.RaceWinner[r] = "Voittaja " + std::to_string(r);

    // The comment; then weeks with a repeat (20 again), which is thrown away and drawn anew;
    // then slot 1 -> 30, slot 2 hits the taken 30 and then 29, and so on down (k -> 31 - k).
    std::vector<double> dice = {0.0};
    // 18 week dice for 17 races, because the second 20 is rejected and replaced by the next value.
    const std::vector<int> weeks = {43, 7, 20, 6, 20, 33, 12, 28, 41, 15, 9, 36, 24, 18, 30, 39, 26, 11};
    for (int wk : weeks) dice.push_back(WeekDie(wk));
    // Slot 1 takes 30. The next 30 is slot 2's first try and is rejected as taken; the loop's
    // first value, 29, is its retry. Each later slot then hits its free target.
    dice.push_back(SlotDie(30));
    dice.push_back(SlotDie(30));
    for (int k = 2; k <= TrackSlots; ++k) dice.push_back(SlotDie(31 - k));
    Dice(dice);
    // Recorded before activation so the check below can require exactly one reseed during it.
    const int reseeds = tg.game.random.reseedCount();

    CalendarBroadcastScreen screen(tg.game);
    screen.activate();

    EXPECT_EQ(tg.game.random.remaining(), 0u);
    EXPECT_EQ(tg.game.random.reseedCount(), reseeds + 1);
    // The 20 appears once in the sorted result, so the rejected repeat left no trace.
    const std::vector<int> expectedWeeks = {6, 7, 9, 11, 12, 15, 18, 20, 24, 26, 28, 30, 33, 36, 39, 41, 43};
    std::vector<int> got;
    // floorInt reads each race week as a whole number for comparison.
    for (int r = 1; r <= RaceCount; ++r) got.push_back(w.RaceWeek[r].floorInt());
    EXPECT_EQ(got, expectedWeeks);
    // Slot j holds the track tagged 31 - j, whole, because track k moved to 31 - k.
    for (int j = 1; j <= TrackSlots; ++j) EXPECT_EQ(TrackTag(w, j), 31 - j) << "slot " << j;
    // The new calendar starts with no winners.
    for (int r = 1; r <= RaceCount; ++r) EXPECT_EQ(w.RaceWinner[r], "") << "race " << r;

    const CalendarBroadcastView v = screen.view();
    EXPECT_EQ(v.columnHeaders,
              (std::array<std::string, 5>{"Viikko", "Nimi", "Maa", "Radan pituus", "Kierroslukumäärä"}));
    ASSERT_EQ(v.races.size(), static_cast<std::size_t>(RaceCount));
    // Race r lists the track now in slot r as week, place, country, length and laps, separated by
    // tabs. Race 1 is tag 30 (40 + 30 = 70 laps), and race 17 is tag 14 (54 laps).
    EXPECT_EQ(v.races[0].text(), "6\tPaikka 30\tMaa 30\t4.30\t70");
    EXPECT_EQ(v.races[16].text(), "43\tPaikka 14\tMaa 14\t4.14\t54");
}

// The property check over 300 seeds: weeks stay within 6..43 and strictly rise race by race, and
// the tags in the slots form a full set, so no track is lost or doubled.
TEST_F(ViewsFixture, CalendarWeeksRiseWithinTheSeasonAndTracksStayWholeForManySeeds) {
    World& w = W();
    TagTracks(w);
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        tg.game.random = Random::seeded(seed);
        w.SeasonYear = 2003 + static_cast<int>(seed); // each broadcast belongs to a new season
        // SeasonYear is bumped each round, so every call is a fresh season's draw and must report
        // success.
        ASSERT_TRUE(DrawNextSeasonCalendar(tg.game));
        for (int r = 1; r <= RaceCount; ++r) {
            const int week = w.RaceWeek[r].floorInt();
            EXPECT_GE(week, 6);
            EXPECT_LE(week, 43);
            if (r > 1) {
                EXPECT_GT(week, w.RaceWeek[r - 1].floorInt()) << "race " << r;
            }
        }
        std::set<int> tags;
        for (int j = 1; j <= TrackSlots; ++j) tags.insert(TrackTag(w, j));
        // A set as large as TrackSlots means every tag occurs exactly once.
        EXPECT_EQ(tags.size(), static_cast<std::size_t>(TrackSlots));
        // Stops at the first failing seed instead of repeating the same fault 300 times.
        if (HasFailure()) break;
    }
}

TEST_F(ViewsFixture, CalendarIsDrawnOncePerSeason) {
    World& w = W();
    TagTracks(w);
    std::vector<double> dice = {0.0};
    const auto rest = CalendarDice(SeventeenWeeks);
    dice.insert(dice.end(), rest.begin(), rest.end());
    Dice(dice);
    CalendarBroadcastScreen screen(tg.game);
    screen.activate();
    // Copies of the tables, kept so the second activation can be compared against them.
    const auto weeks = w.RaceWeek;
    const auto places = w.TrackPlace;

    // Shown again in the same season: only the comment is drawn, the calendar stays.
    Dice({0.9});
    // 0.9 × 5 = 4.5, floor 4, plus 1 gives comment 5. That is the only draw, and both tables must
    // stay equal to the copies.
    screen.activate();
    EXPECT_EQ(tg.game.random.remaining(), 0u);
    EXPECT_TRUE(w.RaceWeek == weeks);
    EXPECT_TRUE(w.TrackPlace == places);
    EXPECT_NE(screen.view().intro.find("-Ensi kausi tulee olemaan"), std::string::npos);

    // A year later the broadcast draws again: slot k goes back to 31 - k, where it started.
    w.SeasonYear = w.SeasonYear.value() + 1;
    // The same dice as the first draw. Applying k → 31 - k twice returns every track to its
    // starting slot, so the tag of slot 1 goes 1 → 30 → 1.
    Dice(dice);
    screen.activate();
    EXPECT_EQ(tg.game.random.remaining(), 0u);
    for (int j = 1; j <= TrackSlots; ++j) EXPECT_EQ(TrackTag(w, j), j);
}

// ---- Season preview ----------------------------------------------------------------------------

namespace {

// Every part at one level: the engine counts three times, so the sum is 10 levels and the
// mark is half the level.
void AllParts(World& w, int t, Currency level) {
    // There are eight fields but ten weights, 3 for the engine plus 1 for each of the other 7,
    // which divide by 20. At level 14 the mark is 10 × 14 / 20 = 7.
    w.TeamEngineLevel[t] = level;
    w.TeamTyreLevel(1, t) = level;
    w.TeamTyreLevel(2, t) = level;
    w.TeamCoolingLevel[t] = level;
    w.TeamAeroLevel[t] = level;
    w.TeamOilLevel[t] = level;
    w.TeamElectronicsLevel[t] = level;
    w.TeamGearboxLevel[t] = level;
}

void Skills(World& w, int s, std::array<int, 5> skills) {
    // Fills skills 1..5 of slot s from the array in order. Their sum is what picks a driver's
    // verdict.
    for (int k = 1; k <= 5; ++k) w.PersonSkill(k, s) = static_cast<i16>(skills[k - 1]);
}

} // namespace

// Uses an empty script, so the preview must draw nothing at all. It also shows that viewing team 3
// leaves the second driver's skill sum in NegotiationOffer.
TEST_F(ViewsFixture, PreviewShowsTheTeamAndDrawsNothing) {
    World& w = W();
    const int t = 3;
    w.TeamName[t] = "Vauhti";
    Put(w, FirstDriverSlot(t), {"Ari Eka"});
    Put(w, SecondDriverSlot(t), {"Bo Toka"});
    Skills(w, FirstDriverSlot(t), {20, 20, 20, 20, 20});
    Skills(w, SecondDriverSlot(t), {13, 14, 15, 16, 17}); // 75
    // Starting at 3 makes it visible that the view overwrote the value with 75.
    w.NegotiationOffer = Currency(3);

    Dice({}); // any draw would run the script dry and throw
    SeasonPreviewScreen screen(tg.game);
    screen.activate();
    screen.selectTeam(t);
    const SeasonPreviewView v = screen.view();

    EXPECT_EQ(v.intro, "Tervetuloa seuraamaan Formulastudio:n erikoislähetystä, jossa spekuloidaan tulevan "
                       "kauden tapahtumia. Minä olen Veikko Hanhela ja kerron teille tallien tämän vuoden "
                       "autoista ja kuljettajista. Huhuja on pyörinyt paljon ja minulla on nyt kunnia hieman "
                       "valaista mitä on tapahtunut. Joten olkaapa tarkkana.");
    EXPECT_EQ(v.sliderMax, w.teamCount());
    EXPECT_EQ(v.sliderValue, t);
    EXPECT_EQ(v.teamName, "Vauhti");
    EXPECT_EQ(v.placeCaption, "Viimekauden sijoitus:");
    EXPECT_EQ(v.place, "3");
    EXPECT_EQ(v.markCaption, "Arvosana tallille on:");
    // The first driver's sum is 100, which falls in the top verdict. The second's is 75, which
    // falls in the band that opens with "Tasaisuus".
    EXPECT_EQ(v.firstDriverVerdict, "Ari Eka on varmaa mestari ainesta. Lähes varma mestari. Kaikki riippuu "
                                    "siitä, kuinka hyvän auton talli pystyy tarjoamaan.");
    EXPECT_EQ(v.secondDriverVerdict, "Tasaisuus on Bo Toka:n valtti. Pisteille on jotain saumaa kilpailussa, "
                                     "jos auto kestää ja muut keskeyttävät.");
    // The running figures end at the shown second driver's skill sum.
    EXPECT_EQ(w.NegotiationOffer, Currency(75));
    EXPECT_EQ(screen.ok(), ScreenId::Evening);

    // The preview slider clamps past the last team in the same way as the rival-teams screen.
    screen.selectTeam(w.teamCount() + 1);
    EXPECT_EQ(screen.view().sliderValue, w.teamCount());
}

TEST_F(ViewsFixture, PreviewTeamMarkIsRoundedToATenthAndPicksItsVerdict) {
    const std::vector<std::string> verdicts = {
        "Surkeaa! Tällä tallilla ei ole mhdollisuuksia mihinkään. Ei muuta sanottavaa.",
        "Vaikka tallia pitäisi katsoa kokonaisuutena, niin se ei tässä tapauksessa kyllä auta yhtään, sillä "
        "mitään mahdollisuuksia menestykseen ei ole.",
        "Huono! Ei tällä kokonaisuudella päästä kovinkaan pitkälle. Jotain on tehtävä ennen kuin ovet "
        "pisteille aukeavat.",
        "Ei tällaisella kokonaisuudella juhlita voittoja. Pisteille on pientä saumaa, mutta sekin vaatii "
        "muiden epäonnea.",
        "Huonompaa keskikastia. Pisteille on hyvät mahdollisuudet, mutta ei sitli tule häikäisemään. Ei tule "
        "päätymään kolmen parhaan joukkoon kertaakaan.",
        "Keskinkertainen kokonaisuus. Pisteille pääse varmasti kauden aikana useasti. Todennäköisesti myös "
        "palkintopallisijoituksia tulee. Kokonaisuutena kuitenkin tasaisen harmaa.",
        "Palkintopallille voinee päästä, mutta voitot ovat aika vahvasti mahdottomia. Ei kuitenkaan toivoton "
        "tapaus - kokonaisuutena.",
        "Vahvaa keskikastia. Pisteille tulee päätymään useissa kisoissa ja onnella pystyy jopa voittoihin.",
        "Tällä tallilla on pullat hyvin uunissa. Kokonaisuus on varsin kelpo ja voittoja tulee kauden aikana "
        "suht varmasti.",
        "Tallin kokonaisuus kuitenkin ratkaisee. Tässä tapauksessa se on erittäin loistava ja voinen luvata "
        "voittoja kauden aikana ja taistelua mestaruuksista.",
        "Kokonaisuudessaan tämä talli on mahtava! Erittäin vahva mestariehdokas.",
    };
    struct Case {
        double level; // every part; the mark is half of it
        const char* mark;
        int verdict; // 0 below 5, 1 for 5, 2 for 5.5 ... 10 for 9.5
    };
    const Case cases[] = {
        {14.0, "7", 5},                                     // exactly 7.0
        {13.92, "7", 5},                                    // 6.96 rounds up to 7.0
        {13.88, "6,9", 4},                                  // 6.94 stays below 7
        {13.9, "7", 5},                                     // 6.95: the half goes to the even tenth, 7.0
        {12.9, "6,4", 3},                                   // 6.45: the half goes to the even tenth, 6.4
        {11.0, "5,5", 2},   {10.0, "5", 1}, {9.98, "5", 1}, // 4.99 rounds up into the 5 band
        {9.8, "4,9", 0},    {0.0, "0", 0},  {17.0, "8,5", 8},
        {18.98, "9,5", 10}, // 9.49 rounds up into the top band
        {20.0, "10", 10},
    };
    World& w = W();
    const int t = 2;
    SeasonPreviewScreen screen(tg.game);
    screen.activate();
    screen.selectTeam(t);
    // One screen serves every case. view() is called again after the parts change, so it reads the
    // levels fresh on each call rather than fixing them at selectTeam.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // fromDouble allows levels below the whole-number steps, such as 13.92, so the rounding
        // cases are reachable.
        AllParts(w, t, Currency::fromDouble(c.level));
        const SeasonPreviewView v = screen.view();
        EXPECT_EQ(v.mark, c.mark);
        EXPECT_EQ(v.teamVerdict, verdicts[c.verdict]);
    }

    // The engine weighs three times the other parts.
    AllParts(w, t, Currency(10));
    // With all parts at 10 the mark would be 50 tenths. Doubling only the engine adds 3 × 10 / 20
    // = 1.5, giving 65.
    w.TeamEngineLevel[t] = Currency(20);
    EXPECT_EQ(TeamMarkTenths(w, t), 65); // (3 x 20 + 7 x 10) / 20 = 6.5
}

// The car text is an engine sentence, then a tyre sentence, then an aero sentence, each chosen by
// its own band. The engine cases straddle the edges 19, 16 and 14. The tyre cases pair dry and wet
// levels whose mean sits at the same edges, for example 20 and 17.9998 averaging 18.9999, just
// under 19.
TEST_F(ViewsFixture, PreviewCarTextPicksEachPartByItsBand) {
    struct Case {
        double engine, dryTyre, wetTyre, aero;
        const char *engineStart, *tyreStart, *aeroStart;
    };
    const Case cases[] = {
        {19.0, 19.0, 19.0, 19.0, "Tallin moottoripuolella", "Rengastoimittaja valmistaa",
         "Aerodynamiikkapaketti"},
        {18.9999, 20.0, 17.9998, 18.0, "Tallin selustasta", "Rengaspuolella on haettu", "Hyvin suunniteltu"},
        {17.0, 19.0, 15.0, 17.5, "Keskitason osaamista", "Talli varustaa", "Aerodynamiikka on keskitasoa"},
        {16.0, 16.0, 16.0, 16.9, "Heikompaa keskitasoa", "Tallin rengasasiat", "Auton olisi voinut"},
        {15.9999, 14.0, 14.0, 14.0, "Moottorit ovat huonot", "Eikä ole tallin renkaissa", "Auto suunnittelu"},
        {13.9999, 14.0, 13.9999, 0.0, "Moottoripuoli tallilla", "Renkaat taasen", "Surkea aerodynamiikka"},
    };
    World& w = W();
    const int t = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.engineStart);
        w.TeamEngineLevel[t] = Currency::fromDouble(c.engine);
        w.TeamTyreLevel(1, t) = Currency::fromDouble(c.dryTyre);
        w.TeamTyreLevel(2, t) = Currency::fromDouble(c.wetTyre);
        w.TeamAeroLevel[t] = Currency::fromDouble(c.aero);
        const std::string text = PreviewCarText(w, t);
        // rfind with position 0 is a starts-with check: it returns 0 only when the text opens with
        // the engine sentence.
        EXPECT_EQ(text.rfind(c.engineStart, 0), 0u) << text;
        const auto tyre = text.find(c.tyreStart);
        const auto aero = text.find(c.aeroStart);
        EXPECT_NE(tyre, std::string::npos) << text;
        EXPECT_NE(aero, std::string::npos) << text;
        // The tyre sentence must come before the aero sentence.
        EXPECT_LT(tyre, aero);
    }

    // The three sentences are joined as they stand, their own trailing spaces between them.
    w.TeamEngineLevel[t] = Currency(18);
    // Engine 18 is in the second band and tyres at 17 in the third, while aero 12 is in the bottom
    // band.
    w.TeamTyreLevel(1, t) = Currency(17);
    w.TeamTyreLevel(2, t) = Currency(17);
    w.TeamAeroLevel[t] = Currency(12);
    EXPECT_EQ(
        PreviewCarText(w, t),
        "Tallin selustasta löytyy hyvä moottorivalmistaja, joka takaa varmasti tallin autoja "
        "palkintokorokkeelle kauden aikana. Talli varustaa autonsa keskikastin renkailla. Erittäin "
        "harmaata massaa. Surkea aerodynamiikka takaa tallille aseman helposti jätettävinä autoina, sillä "
        "imussa näitä autoja ei pysty ajamaan.");
    SeasonPreviewScreen screen(tg.game);
    screen.activate();
    screen.selectTeam(t);
    // The screen's car text is exactly what the free function builds for the selected team.
    EXPECT_EQ(screen.view().carText, PreviewCarText(w, t));
}

// The openings change at the sums shown by the adjacent pairs: 59/60, 64/65 and 98/99. 99 and 100
// share the top verdict, and 0 shares the bottom one with 59.
TEST_F(ViewsFixture, PreviewDriverVerdictsFollowTheSkillSum) {
    struct Case {
        std::array<int, 5> skills;
        const char* first;  // the opening of the first driver's verdict for "X"
        const char* second; // and of the second driver's
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, "Kuljettajana X on surkea!", "Ajajana X on häpeäpilkku"},
        {{12, 12, 12, 12, 11}, "Kuljettajana X on surkea!", "Ajajana X on häpeäpilkku"},   // 59
        {{12, 12, 12, 12, 12}, "X on huono,", "X on todella heikko"},                      // 60
        {{13, 13, 13, 13, 12}, "X on huono,", "X on todella heikko"},                      // 64
        {{13, 13, 13, 13, 13}, "X on yksi kauden pettymyksiä", "X pettää odotukset"},      // 65
        {{14, 14, 14, 14, 14}, "X osaa ajaa autoa", "X hallitseen formulan"},              // 70
        {{15, 15, 15, 15, 15}, "Taidoiltaa tasainen X", "Tasaisuus on X:n valtti"},        // 75
        {{16, 16, 16, 16, 16}, "X on hyvä kuljettaja", "X on keskitason kuljettaja"},      // 80
        {{17, 17, 17, 17, 17}, "X ajanee usein", "X on parempaa keskikastia"},             // 85
        {{18, 18, 18, 18, 18}, "X on luunkova", "X on yksi tämän kauden taidokkaimmista"}, // 90
        {{20, 20, 20, 20, 18}, "X osaa asiansa", "X on erittäin hyvä kuljettaja"},         // 98
        {{20, 20, 20, 20, 19}, "X on varmaa mestari", "Jos X ei ole mestari"},             // 99
        {{20, 20, 20, 20, 20}, "X on varmaa mestari", "Jos X ei ole mestari"},             // 100
    };
    World& w = W();
    const int t = 1;
    // Both drivers are called "X" so that each opening can be written with the name already in
    // place.
    Put(w, FirstDriverSlot(t), {"X"});
    Put(w, SecondDriverSlot(t), {"X"});
    SeasonPreviewScreen screen(tg.game);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Skills(w, FirstDriverSlot(t), c.skills);
        Skills(w, SecondDriverSlot(t), c.skills);
        // activate alone opens on team 1, which is t, so no selectTeam is needed.
        screen.activate();
        const SeasonPreviewView v = screen.view();
        EXPECT_EQ(v.firstDriverVerdict.rfind(c.first, 0), 0u) << v.firstDriverVerdict;
        EXPECT_EQ(v.secondDriverVerdict.rfind(c.second, 0), 0u) << v.secondDriverVerdict;
        // The template's name placeholder must have been replaced, not shown.
        EXPECT_EQ(v.firstDriverVerdict.find("{name}"), std::string::npos);
    }

    // The first argument is the role (1 for the first driver, 2 for the second), then the skill
    // sum, then the name that goes into the text.
    EXPECT_EQ(PreviewDriverVerdict(1, 59, "Mika Hidas"),
              "Kuljettajana Mika Hidas on surkea! En tiedä miten hän on lajin pariin eksynyt, mutta parempi "
              "olisi ollut pysyä poissa. Ei tule mestymään. Eikä varmasti aja enää seuravalla kaudella.");
    EXPECT_EQ(
        PreviewDriverVerdict(2, 100, "Mika Nopea"),
        "Jos Mika Nopea ei ole mestari tämän kauden jälkeen, lupaan syödä hatullisen maksalaatikkoa ilman "
        "ketsuppia, sillä tästä ei kuljetta voi enää parantua.");
}
