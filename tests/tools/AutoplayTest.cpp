// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "Autoplay.h"
#include "events/EveningEvents.h"
#include "events/NewsItems.h"
#include "files/SavedGame.h"
#include "shell/Invariants.h"
#include "support/TestSupport.h"
#include "world/Persons.h"

using namespace vp;

// Each argument list below must make ParseOptions throw std::invalid_argument. The custom
// difficulty must be three comma-separated values, so two, four or semicolon-separated values are
// refused. The first value is refused at 0 and at 6, while "5,1,3" is accepted in a later test. A
// second --team with one player is refused, as are an unknown --list or --lang, an upper-case
// language, and a --lang with no value.
TEST(AutoplayOptions, BadOptionsAreRefusedWithAMessage) {
    const std::vector<std::vector<std::string>> bad = {
        {"--year", "1995"},
        {"--players", "3"},
        {"--difficulty", "mahdoton"},
        {"--slot", "9"},
        {"--team", "x"},
        {"--found"},
        {"--players", "1", "--team", "1", "--team", "2"},
        {"--nopeus", "5"},
        {"--seed", "-1"},
        {"--difficulty", "6,1,1"},
        {"--difficulty", "0,1,1"},
        {"--difficulty", "5,5"},
        {"--difficulty", "5,5,1,1"},
        {"--difficulty", "5;5;1"},
        {"--list", "kaikki"},
        {"--lang", "sv"},
        {"--lang=EN"},
        {"--lang"},
    };
    // args[0] is streamed into the failure message, so a case that parses without throwing is
    // named by its first option.
    for (const auto& args : bad) EXPECT_THROW(autoplay::ParseOptions(args), std::invalid_argument) << args[0];
    // With two players and one --found, the first player founds "Oma" (team 0) and the second,
    // given no --team, is expected on team 2.
    const auto o =
        autoplay::ParseOptions({"--players", "2", "--found", "Oma", "--year", "1982", "--seed", "5"});
    ASSERT_EQ(o.choices.size(), 2u);
    EXPECT_EQ(o.choices[0].team, 0);
    EXPECT_EQ(o.choices[0].foundedName, "Oma");
    EXPECT_EQ(o.choices[1].team, 2);
    // seed is dereferenced because it is optional; it is only set when --seed is given.
    EXPECT_EQ(*o.seed, 5u);
}

// The language is read ahead of the other options, so that their refusals and the help speak it:
// the last known one wins there, while the options themselves refuse an unknown one.
TEST(AutoplayOptions, LanguageIsReadAheadInEitherForm) {
    // ParseOptions defaults to Finnish, and among repeated --lang options the last one wins.
    EXPECT_EQ(autoplay::ParseOptions({"--lang", "en"}).language, Language::English);
    EXPECT_EQ(autoplay::ParseOptions({"--lang=en", "--lang=fi"}).language, Language::Finnish);
    EXPECT_EQ(autoplay::ParseOptions({}).language, Language::Finnish);
    // LanguageOption looks only at --lang, so the year 1995, which ParseOptions refuses, does not
    // stop it finding English.
    EXPECT_EQ(autoplay::LanguageOption({"--year", "1995", "--lang=en"}), Language::English);
    // The unknown "sv" is skipped, and the last known language, "en", is returned. With no known
    // language at all, or a --lang with no value, the result is nullopt.
    EXPECT_EQ(autoplay::LanguageOption({"--lang", "en", "--lang", "sv"}), Language::English);
    EXPECT_EQ(autoplay::LanguageOption({"--lang", "sv"}), std::nullopt);
    EXPECT_EQ(autoplay::LanguageOption({"--found", "Oma", "--lang"}), std::nullopt);
}

// In English the driver founds a team through the new-game list's English entry, names the
// managers in English and prints its lines in English, the money with a decimal point.
TEST(Autoplay, PlaysAndReportsInEnglish) {
    // SetLanguage changes the language for the whole process. The guard below sets it back to
    // Finnish on scope exit, even when a failed ASSERT returns early, so later tests still see
    // Finnish texts.
    ASSERT_TRUE(SetLanguage(Language::English, VAUHTIPOMO_GAME_LOCALE_DIR));
    struct BackToFinnish {
        ~BackToFinnish() { SetLanguage(Language::Finnish); }
    } back;
    test::TempDir saves;
    const auto o = autoplay::ParseOptions({"--lang",       "en",
                                           "--year",       "2000",
                                           "--players",    "2",
                                           "--team",       "2",
                                           "--found",      "Polar",
                                           "--difficulty", "vaikea",
                                           "--weeks",      "2",
                                           "--seed",       "3",
                                           "--save-dir",   saves.path().string(),
                                           "--data-dir",   test::ShippedDataDir().string()});
    std::ostringstream out, err;
    ASSERT_EQ(autoplay::Run(o, "autoplay", out, err), 0) << err.str();
    const std::string text = out.str();
    EXPECT_TRUE(std::regex_search(text, std::regex("(^|\n)News: [0-9]+/[0-9]+:")));
    // The game starts in week 1, so --weeks 2 leaves it at week 3. "vaikea" is reported in English
    // as "hard".
    EXPECT_TRUE(
        std::regex_search(text, std::regex("\nVauhtipomo 2000, week 3, 12 teams, difficulty hard\n")));
    // The money is printed with a decimal point and exactly two decimals, and it may be negative.
    EXPECT_TRUE(
        std::regex_search(text, std::regex("\nPlayer 1: Manager 1, team 2 [^,]+, money -?[0-9]+\\.[0-9]{2} "
                                           "M€, drivers: [^/]+ / .+\n")))
        << text;
    // In 2000 the founded team is numbered 12, the last of the 12 teams in the season line above.
    EXPECT_TRUE(
        std::regex_search(text, std::regex("\nPlayer 2: Manager 2, team 12 Polar, money -?[0-9]+\\.[0-9]{2} "
                                           "M€, drivers: ")))
        << text;
    // Without --slot the game is saved to save1, and that line ends the output.
    EXPECT_TRUE(std::regex_search(text, std::regex("\nSaved: .*save1\n$"))) << text;
}

// The lists the scripts walk are the program's own catalogues, one line of numbers each.
TEST(AutoplayOptions, ListsAreTheProgramsOwnCatalogues) {
    // Parses one List output into its numbers. Reading stops at the first token that is not an
    // integer.
    const auto numbers = [](const std::string& what) {
        const std::string text = autoplay::List(what);
        EXPECT_EQ(text.back(), '\n') << what;
        std::istringstream in(text);
        std::vector<int> v;
        for (int n = 0; in >> n;) v.push_back(n);
        return v;
    };
    EXPECT_EQ(numbers("years"), (std::vector<int>{1982, 1988, 1992, 2000, 2001, 2002, 2003}));
    const std::vector<int> news = numbers("news");
    // Each listed news number must come back as the number of its own row, so the list cannot
    // contain gaps or strays.
    ASSERT_EQ(news.size(), static_cast<std::size_t>(NewsItemCount));
    for (int n : news) EXPECT_EQ(NewsItemRow(n).number, n);
    const std::vector<int> events = numbers("events");
    ASSERT_EQ(events.size(), EveningEvents().size());
    for (int n : events) EXPECT_NE(FindEveningEvent(n), nullptr) << n;
    const std::vector<int> asking = numbers("asking-events");
    // Exactly 31 evening events ask a question, and each of them has a yes handler.
    EXPECT_EQ(asking.size(), 31u);
    for (int n : asking) EXPECT_TRUE(static_cast<bool>(FindEveningEvent(n)->yes)) << n;
    // ParseOptions accepts the list name too, so scripts can ask for it through the command line.
    EXPECT_EQ(autoplay::ParseOptions({"--list", "asking-events"}).list, "asking-events");
}

TEST(Autoplay, SetsUpAndSavesAGameThatLoadsBack) {
    test::TempDir saves;
    const auto o =
        autoplay::ParseOptions({"--year", "1992", "--players", "2", "--found", "Pohjantähti", "--team", "4",
                                "--difficulty", "vaikea", "--slot", "7", "--seed", "11", "--save-dir",
                                saves.path().string(), "--data-dir", test::ShippedDataDir().string()});
    std::ostringstream out, err;
    ASSERT_EQ(autoplay::Run(o, "autoplay", out, err), 0) << err.str();
    EXPECT_NE(out.str().find("Pohjantähti"), std::string::npos) << out.str();
    // ProbeSlot reads slot 7 without loading the game. "damaged" with its "problem" text reports a
    // slot that is present but unreadable.
    const SlotStatus s = ProbeSlot(saves.path(), 7);
    ASSERT_TRUE(s.inUse && !s.damaged) << s.problem;
    EXPECT_EQ(s.info.playerCount, 2);
    // 1992 with one founded team gives 13 teams.
    EXPECT_EQ(s.info.teamCount, 13);

    // The same seed sets up the same game.
    test::TempDir again;
    // The copy keeps every option, including the seed, and only moves the save folder. The save
    // bytes must then match byte for byte.
    auto o2 = o;
    o2.saveDir = again.path();
    std::ostringstream out2;
    ASSERT_EQ(autoplay::Run(o2, "autoplay", out2, err), 0);
    EXPECT_EQ(test::ReadBytes(SlotFolder(saves.path(), 7) / "savedata.444"),
              test::ReadBytes(SlotFolder(again.path(), 7) / "savedata.444"));
}

// The custom difficulty's sliders set the game's factors as the new-game screen's do, and the
// summary names the difficulty the game really has, from a loaded slot too.
TEST(Autoplay, PlaysTheCustomDifficultyAndReportsTheGamesOwn) {
    test::TempDir saves;
    const std::vector<std::string> common = {"--year",     "2000",
                                             "--weeks",    "1",
                                             "--seed",     "3",
                                             "--save-dir", saves.path().string(),
                                             "--data-dir", test::ShippedDataDir().string()};
    // The three values 5,1,3 are the custom difficulty's sliders; the summary prints the factors
    // they give, with Finnish decimal commas.
    auto args = common;
    args.insert(args.end(), {"--difficulty", "5,1,3"});
    std::ostringstream out, err;
    ASSERT_EQ(autoplay::Run(autoplay::ParseOptions(args), "autoplay", out, err), 0) << err.str();
    EXPECT_NE(out.str().find("vaikeustaso mukautettu (1,2; 0,5; 0,85)"), std::string::npos) << out.str();

    args = common;
    // A second game on the named extreme difficulty is saved to slot 2. The streams are reused,
    // since only the loaded run's output is searched.
    args.insert(args.end(), {"--difficulty", "extreme", "--slot", "2"});
    ASSERT_EQ(autoplay::Run(autoplay::ParseOptions(args), "autoplay", out, err), 0) << err.str();
    std::ostringstream loaded;
    // The loaded run gets no --difficulty, so "extreme" in its summary can only come from the slot
    // itself.
    ASSERT_EQ(autoplay::Run(autoplay::ParseOptions({"--load", "2", "--weeks", "1", "--save-every-week",
                                                    "--save-dir", saves.path().string(), "--data-dir",
                                                    test::ShippedDataDir().string()}),
                            "autoplay", loaded, err),
              0)
        << err.str();
    EXPECT_NE(loaded.str().find("vaikeustaso extreme"), std::string::npos) << loaded.str();
}

TEST(Autoplay, FoundingInAFullSeasonFails) {
    test::TempDir saves;
    // 1992 already reaches 13 teams with one founded team, so a second --found is refused with
    // exit code 1. The message must name 13.
    const auto o = autoplay::ParseOptions({"--year", "1992", "--players", "2", "--found", "A", "--found", "B",
                                           "--save-dir", saves.path().string(), "--data-dir",
                                           test::ShippedDataDir().string()});
    std::ostringstream out, err;
    EXPECT_EQ(autoplay::Run(o, "autoplay", out, err), 1);
    EXPECT_NE(err.str().find("13"), std::string::npos) << err.str();
}

// A slot written by the window's save screen (or by hand) plays on headless and is saved again.
TEST(Autoplay, LoadPlaysOnFromASavedSlot) {
    test::TestGame t;
    test::StartNewGame(t.game, 2001, {4});
    // Slot 5 is written by the game's own save path, not by the driver, so the driver must read
    // what the window writes.
    SaveGameAs(t.game, 5);
    const auto data = test::ShippedDataDir().string();
    const auto saves = t.game.saveDir.string();

    const auto o = autoplay::ParseOptions(
        {"--load", "5", "--weeks", "3", "--seed", "4", "--save-dir", saves, "--data-dir", data});
    std::ostringstream out, err;
    ASSERT_EQ(autoplay::Run(o, "autoplay", out, err), 0) << err.str();
    SlotStatus s = ProbeSlot(t.game.saveDir, 5);
    ASSERT_TRUE(s.inUse && !s.damaged) << s.problem;
    // The game was saved in week 1, so three weeks of play give week 4 in the rewritten slot.
    EXPECT_EQ(s.info.week, 4);
    EXPECT_EQ(s.info.teamName, t.w().TeamName[4]);

    // An empty slot and a damaged one are refused with the reason, and nothing is written.
    for (const char* slot : {"6", "5"}) {
        // Slot 6 is never written, so it is empty. Slot 5 is overwritten with a short string that
        // is not a save, so it is damaged.
        if (std::string(slot) == "5")
            test::WriteBytes(SlotFolder(t.game.saveDir, 5) / "savedata.444", "\"rikki\"");
        std::ostringstream out2, err2;
        const auto bad =
            autoplay::ParseOptions({"--load", slot, "--weeks", "1", "--save-dir", saves, "--data-dir", data});
        // A refusal exits with 1 and prefixes its message with the program name.
        EXPECT_EQ(autoplay::Run(bad, "autoplay", out2, err2), 1) << slot;
        EXPECT_NE(err2.str().find("vauhtipomo-autoplay:"), std::string::npos) << err2.str();
    }
    // The failed run on slot 6 must not have created it.
    EXPECT_FALSE(ProbeSlot(t.game.saveDir, 6).inUse);
    // --load takes its teams from the slot, so it cannot be combined with --team. Slot 9 is out of
    // range, as it is for --slot.
    EXPECT_THROW(autoplay::ParseOptions({"--load", "2", "--team", "3"}), std::invalid_argument);
    EXPECT_THROW(autoplay::ParseOptions({"--load", "9"}), std::invalid_argument);
}

// A game long enough that its people's serial numbers have reached the last one the file holds
// plays on into the next season, where new drivers come, and every save on the way loads back.
TEST(Autoplay, AGamePastTheLastPersonNumberPlaysOnAndSaves) {
    test::TestGame t;
    test::StartNewGame(t.game, 2001, {4});
    World& w = t.w();
    // The same people numbered as after a thousand seasons: up to 32766, the next one 32767.
    RenumberPersonIds(w);
    // Adding this shift to every nonzero id moves the highest id so that MaxPersonId is the next
    // one free. For example, with NextPersonId 500 and MaxPersonId 32767 the shift is 32267.
    const int shift = MaxPersonId - w.NextPersonId;
    // An id of 0 marks an empty person slot, so it stays 0.
    for (int p = 1; p <= MaxPersons; ++p)
        if (w.PersonId[p] != 0) w.PersonId[p] = static_cast<i16>(w.PersonId[p] + shift);
    // The top tables refer to people by id, so they get the same shift; otherwise their entries
    // would no longer match anyone.
    for (const TopTableRef& table : TopTables(w))
        if (table.id)
            for (int k = 1; k <= TopRanks; ++k)
                if ((*table.id)[k] != 0) (*table.id)[k] = static_cast<i16>((*table.id)[k] + shift);
    w.NextPersonId = MaxPersonId;
    ASSERT_TRUE(CheckWorldInvariants(w).empty());
    // CheckSavedWorld is passed here so the shifted world is checked as it is saved.
    SaveGameAs(t.game, 6, CheckSavedWorld);

    const auto o =
        autoplay::ParseOptions({"--load", "6", "--seasons", "1", "--seed", "8", "--save-dir",
                                t.game.saveDir.string(), "--data-dir", test::ShippedDataDir().string()});
    std::ostringstream out, err;
    ASSERT_EQ(autoplay::Run(o, "autoplay", out, err), 0) << err.str();
    // A fresh game loads the slot the driver rewrote, so the world under test is the one read from
    // disk.
    test::TestGame loaded;
    loaded.game.saveDir = t.game.saveDir;
    LoadGame(loaded.game, 6, CheckSavedWorld);
    // One season from 2001 must reach 2002.
    EXPECT_EQ(loaded.w().SeasonYear.floorInt(), 2002);
    EXPECT_LT(loaded.w().NextPersonId, 1000); // numbered afresh, with room for ever after
}
