// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cerrno>
#include <map>

#include "files/Cp1252.h"
#include "files/FileIo.h"
#include "files/SavedGame.h"
#include "shell/NewGame.h"
#include "shell/SaveLoadScreens.h"
#include "support/InEnglish.h"
#include "support/TestSupport.h"

using namespace vp;
using test::TestGame;

namespace {

// Puts some of every kind of value into places a new game leaves at their defaults.
void Scribble(World& w) {
    w.TeamTrucks[2] = 3;
    w.TeamBankLoan[1] = 12;
    w.EngineOfferBid(2, 1) = 12.5;
    // A negative raw amount, so the round trip below also covers the sign of money values.
    w.TeamMoney[3] = Currency::fromRaw(-123'456'789);
    w.PersonPointsTotal[1] = 123.5f;
    w.PersonRaceResult(17, 136) = 10;
    w.TopDriverAverageValue[20] = 4.75f;
    // The name has letters outside ASCII, so the byte-for-byte match after load and re-save only
    // holds if the text survives the Cp1252 encoding both ways.
    w.TopDriverAverageName[20] = "Ö. Äyräväinen";
    w.BetStake[12] = 2500;
    w.BetCoupon(12, 12) = "X";
    w.TeamGadget(12, 12) = true;
    // The third index is the player count, so games with one and two players put this value in
    // different places.
    w.PartMaterial(3, 4, w.PlayerCount) = 2;
    w.NegotiationOffer = Currency::fromRaw(15);
    w.RaceReportsOn = true;
    w.CommentatorPair = 3;
    w.TrackRecordTime[30] = 83.456;
}

// Ops that stop (as a crash would: no clean-up) at a chosen step; a write stopped half-way
// leaves half a file behind.
struct Crash {};
// Lets stepsLeft file operations through, then throws on the next one. For CrashingOps(1), the
// first operation runs and the second throws. If that second one is writeFile, it first leaves
// half of its bytes on disk.
struct CrashingOps : SaveFileOps {
    int stepsLeft;
    explicit CrashingOps(int n) : stepsLeft(n) {}
    void tick() {
        // The post-decrement compares before counting down. With n = 0 the first call throws, and
        // after a throw the count is negative.
        if (stepsLeft-- == 0) throw Crash{};
    }
    // The comma operator runs tick first, so a crash at this step does none of the real operation.
    void createFolder(const std::filesystem::path& d) override { tick(), SaveFileOps::createFolder(d); }
    void writeFile(const std::filesystem::path& f, const std::string& b) override {
        // This checks without counting down. A crash on a write happens after half the file is
        // written, not before anything is written.
        if (stepsLeft == 0) {
            // Integer division: a 9-byte buffer leaves 4 bytes.
            test::WriteBytes(f, b.substr(0, b.size() / 2));
            throw Crash{};
        }
        tick(), SaveFileOps::writeFile(f, b);
    }
    void rename(const std::filesystem::path& a, const std::filesystem::path& b) override {
        tick(), SaveFileOps::rename(a, b);
    }
    void remove(const std::filesystem::path& f) override { tick(), SaveFileOps::remove(f); }
    void copyFile(const std::filesystem::path& a, const std::filesystem::path& b) override {
        tick(), SaveFileOps::copyFile(a, b);
    }
    void createMark(const std::filesystem::path& f, const std::string& journal) override {
        tick(), SaveFileOps::createMark(f, journal);
    }
    void syncFolder(const std::filesystem::path& d) override { tick(), SaveFileOps::syncFolder(d); }
};

// Every file of a slot folder with its bytes.
std::map<std::string, std::string> FolderFiles(const std::filesystem::path& dir) {
    // Keyed by file name in a std::map, so two folders compare equal by names and contents
    // whatever order the directory lists them in.
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        files[e.path().filename().string()] = test::ReadBytes(e.path());
    return files;
}

// A 1992 game saved whole in slot 1 and cut short in slot 3; slot 2 stays empty. Gives the
// damaged file.
std::filesystem::path SaveGoodAndDamaged(TestGame& t) {
    test::StartNewGame(t.game, 1992, {7});
    SaveGameAs(t.game, 1);
    // The same game saved a second time, into the slot that is then damaged.
    SaveGameAs(t.game, 3);
    const auto damaged = SlotFolder(t.game.saveDir, 3) / "savedata.444";
    // Keeps only the first 5000 bytes, so slot 3 still has its files but the save data ends early.
    test::WriteBytes(damaged, test::ReadBytes(damaged).substr(0, 5000));
    return damaged;
}

} // namespace

TEST(SavedGame, SaveLoadSaveGivesTheSameBytes) {
    struct Case {
        int year;
        std::vector<int> teams;
    };
    // The length of each team list is the player count the loaded game must report.
    const Case cases[] = {{2000, {4}}, {1982, {1, 0}}, {1992, {0}}, {2003, {10, 2}}};
    for (const auto& c : cases) {
        TestGame t;
        test::StartNewGame(t.game, c.year, c.teams);
        Scribble(t.w());
        SaveGameAs(t.game, 3);
        // Bytes of the first save, to compare against what a fresh game writes after loading them.
        const std::string first = test::SlotBytes(t.game.saveDir, 3);

        // A separate game that shares only the save folder, so anything it writes back must have
        // come from the file.
        TestGame other;
        other.game.saveDir = t.game.saveDir;
        LoadGame(other.game, 3);
        EXPECT_EQ(other.w().SaveSlot, 3);
        // SaveGame writes to the slot the load set (SaveSlot 3), overwriting the first save.
        SaveGame(other.game);
        // Equal bytes mean every field written is read back and written out unchanged.
        EXPECT_EQ(test::SlotBytes(t.game.saveDir, 3), first) << c.year;
        EXPECT_EQ(other.w().PlayerCount, static_cast<int>(c.teams.size()));
        EXPECT_EQ(other.w().TeamMoney[3], Currency::fromRaw(-123'456'789));
        EXPECT_EQ(other.w().TopDriverAverageName[20], "Ö. Äyräväinen");
        EXPECT_EQ(other.w().TrackRecordTime[30].value(), 83.456);
        // Scribble set only TeamTrucks[2]; index 1 must still be empty after the round trip.
        EXPECT_TRUE(other.w().TeamTrucks[1].isEmpty());
    }
}

TEST(SavedGame, ThirteenthTeamKeepsItsPoolAndGadgetsAndOldFilesStillLoad) {
    TestGame t;
    // The extra name gives a thirteenth team beside the usual field, checked on the next line.
    test::StartNewGame(t.game, 1988, {0}, 1, {"Kolmastoista"});
    ASSERT_EQ(t.w().teamCount(), 13);
    t.w().BetStake[13] = 1000;
    t.w().BetCoupon(13, 13) = "2";
    t.w().BetCoupon(1, 13) = "1";
    t.w().BetCoupon(13, 4) = "X";
    t.w().TeamGadget(6, 13) = true;
    // Set before saving but expected back as 0 after the load, so this value is not carried in the
    // file.
    t.w().TeamSeasonFastestLaps[2] = 4;
    SaveGameAs(t.game, 1);
    const std::string data = test::ReadBytes(SlotFolder(t.game.saveDir, 1) / "savedata.444");

    TestGame loaded;
    loaded.game.saveDir = t.game.saveDir;
    LoadGame(loaded.game, 1);
    EXPECT_EQ(loaded.w().BetStake[13].value(), 1000);
    EXPECT_EQ(loaded.w().BetCoupon(13, 13), "2");
    EXPECT_EQ(loaded.w().BetCoupon(1, 13), "1");
    EXPECT_EQ(loaded.w().BetCoupon(13, 4), "X");
    EXPECT_TRUE(loaded.w().TeamGadget(6, 13));
    EXPECT_EQ(loaded.w().TeamSeasonFastestLaps[2], 0);

    // A file written without the extra record (as older saves are) loads all the same.
    const auto mark = data.find("\"Talli 13\"");
    ASSERT_NE(mark, std::string::npos);
    // Cuts the file just before the quoted name of team 13, dropping that record and everything
    // after it.
    test::WriteBytes(SlotFolder(t.game.saveDir, 1) / "savedata.444", data.substr(0, mark));
    TestGame old;
    old.game.saveDir = t.game.saveDir;
    LoadGame(old.game, 1);
    EXPECT_EQ(old.w().TeamName[13], "Kolmastoista");
    // With the extra record gone, the gadget is back at its default while the name still loads.
    EXPECT_FALSE(old.w().TeamGadget(6, 13));
}

TEST(SavedGame, SinglePlayerFileHasNoSecondPlayerRecords) {
    TestGame one, two;
    test::StartNewGame(one.game, 2002, {2});
    test::StartNewGame(two.game, 2002, {2, 3});
    // WriteSaveData gives the text without touching disk, so the two games can be compared
    // directly.
    const std::string a = WriteSaveData(one.w()), b = WriteSaveData(two.w());
    // Offers (10 lines x 15), candidates (3 x 30), candidate skills (one run) and materials (12 lines).
    auto lines = [](const std::string& s) { return std::count(s.begin(), s.end(), '\n'); };
    // 150 + 90 + 12 = 252 more line ends in the two-player text.
    EXPECT_EQ(lines(b) - lines(a), 150 + 90 + 12);
}

// Every truncation at a line end is refused, and the running game stays as it was.
TEST(SavedGame, TruncatedFileIsRefusedAtEveryRecordBoundary) {
    TestGame t;
    test::StartNewGame(t.game, 2001, {2, 0});
    SaveGameAs(t.game, 2);
    const auto file = SlotFolder(t.game.saveDir, 2) / "savedata.444";
    const std::string full = test::ReadBytes(file);

    TestGame running;
    running.game.saveDir = t.game.saveDir;
    // A different year and team, so any part of the slot's game leaking into the running one would
    // show in the comparison at the end.
    test::StartNewGame(running.game, 1988, {6});
    // A whole copy of the world taken before any load attempt.
    const auto before = std::make_unique<World>(running.w());
    int cuts = 0;
    // Each cut ends just after a CRLF. The next search starts two bytes on, past the pair just
    // found.
    for (std::size_t at = full.find("\r\n"); at != std::string::npos; at = full.find("\r\n", at + 2)) {
        if (at + 2 == full.size()) break; // the whole file
        test::WriteBytes(file, full.substr(0, at + 2));
        ++cuts;
        // Every cut must throw FileError, not load a partial game.
        EXPECT_THROW(LoadGame(running.game, 2), FileError) << "cut after byte " << at;
        // The probe must see the cut file as a used slot that is damaged, not as an empty one.
        const SlotStatus status = ProbeSlot(t.game.saveDir, 2);
        EXPECT_TRUE(status.inUse && status.damaged) << at;
    }
    // More than 1000 cuts ensures the loop really walked many records.
    EXPECT_GT(cuts, 1000);
    EXPECT_TRUE(running.w() == *before);
    test::WriteBytes(file, full);
    // The full file loads again, so the refusals came from the cuts alone.
    EXPECT_NO_THROW(LoadGame(running.game, 2));
}

TEST(SavedGame, OutOfRangeIndicesAreRefused) {
    TestGame t;
    // Two players, on teams 3 and 5. The cases below set player 2 onto a third team, onto player
    // 1's team 3, or make player 3 current.
    test::StartNewGame(t.game, 2000, {3, 5});
    struct Case {
        const char* what;
        std::function<void(World&)> damage;
    };
    const Case cases[] = {
        {"player team outside the field", [](World& w) { w.PlayerTeam[2] = 12; }},
        {"both players on one team", [](World& w) { w.PlayerTeam[2] = 3; }},
        {"current player", [](World& w) { w.CurrentPlayer = 3; }},
        {"current team not the player's", [](World& w) { w.CurrentTeam = 4; }},
        {"next race", [](World& w) { w.NextRaceIndex = 18; }},
        {"commentator pair", [](World& w) { w.CommentatorPair = 0; }},
        {"starting year", [](World& w) { w.StartYear = 1999; }},
        {"pending event", [](World& w) { w.PendingEvent[1] = 101; }},
        {"sponsor target", [](World& w) { w.TeamSponsorTarget[2] = 9; }},
        {"fractional team", [](World& w) { w.PlayerTeam[1] = 2.5; }},
    };
    for (const auto& c : cases) {
        auto damaged = std::make_unique<World>(t.w());
        c.damage(*damaged);
        const auto dir = SlotFolder(t.game.saveDir, 4);
        std::filesystem::create_directories(dir);
        // Slot info from the undamaged world, so each refusal has to come from the save data.
        test::WriteBytes(dir / "info.444", EncodeCp1252(WriteSlotInfo(t.w())));
        // Written straight to disk, so the damaged world reaches the loader without passing
        // through SaveGameAs.
        test::WriteBytes(dir / "savedata.444", EncodeCp1252(WriteSaveData(*damaged)));
        TestGame loader;
        loader.game.saveDir = t.game.saveDir;
        EXPECT_THROW(LoadGame(loader.game, 4), FileError) << c.what;
    }
}

TEST(SavedGame, ASaveCutShortAtAnyStepLeavesTheOldOrTheNewGame) {
    TestGame t;
    test::StartNewGame(t.game, 2000, {1});
    SaveGameAs(t.game, 5);
    const std::string oldGame = test::SlotBytes(t.game.saveDir, 5);
    t.w().Week = 9;
    t.w().TeamMoney[1] = Currency(1);
    // The slot as the finished save must leave it: info text, a bar, then save data.
    const std::string newText = EncodeCp1252(WriteSlotInfo(t.w())) + "|" + EncodeCp1252(WriteSaveData(t.w()));

    bool completed = false;
    int steps = 0;
    // Run n crashes at operation n + 1. The loop stops at the first run that completes, or after
    // 50 runs.
    for (; !completed && steps < 50; ++steps) {
        test::TempDir copy;
        // Each run starts from a copy that still holds the old game.
        std::filesystem::copy(t.game.saveDir, copy.path(), std::filesystem::copy_options::recursive);
        CrashingOps ops(steps);
        try {
            WriteSlot(t.w(), copy.path(), 5, ops);
            completed = true;
        } catch (const Crash&) {
        }
        // The next look at the slot repairs it.
        const SlotStatus status = ProbeSlot(copy.path(), 5);
        EXPECT_TRUE(status.inUse && !status.damaged) << "step " << steps << ": " << status.problem;
        const std::string now = test::SlotBytes(copy.path(), 5);
        // Whatever step the crash came at, the slot is one whole game, old or new, never a mix.
        EXPECT_TRUE(now == oldGame || now == newText) << "step " << steps;
        if (completed) {
            EXPECT_EQ(now, newText);
        }
        // After the probe no working file with another extension remains.
        for (const auto& e : std::filesystem::directory_iterator(SlotFolder(copy.path(), 5)))
            EXPECT_TRUE(e.path().extension() == ".444") << "left behind: " << e.path();
    }
    EXPECT_TRUE(completed);
    // Completing no earlier than the seventh run means WriteSlot makes at least six file
    // operations.
    EXPECT_GE(steps, 7);
}

TEST(SavedGame, AGameMovingSlotsTakesItsSeasonFilesAndDropsAnother) {
    TestGame t, other;
    test::SaveTwoGames(t, other); // slot 2 holds another game with its own season files
    // Moves the game into slot 2, over the other game saved there.
    SaveGameAs(t.game, 2);
    EXPECT_EQ(test::ReadBytes(SlotFolder(t.game.saveDir, 2) / "stat2000.444"), "oma");
    EXPECT_EQ(test::ReadBytes(SlotFolder(t.game.saveDir, 2) / "stad2000.444"), "oma");
    // The other game's season file is gone from the slot.
    EXPECT_FALSE(std::filesystem::exists(SlotFolder(t.game.saveDir, 2) / "stat1992.444"));
    EXPECT_EQ(t.w().SaveSlot, 2);
}

// A game moving into a slot that holds another game: whatever step the save is cut short at,
// the next look finds the other game with its own season files or this game with its own,
// never one game beside the other's files.
TEST(SavedGame, AMoveCutShortAtAnyStepLeavesOneWholeGameInTheSlot) {
    TestGame t, other;
    test::SaveTwoGames(t, other);
    // Both games now have a file by this name with different bytes, so a slot mixing the two would
    // fail the comparison.
    test::WriteBytes(SlotFolder(t.game.saveDir, 2) / "stad2000.444", "vieras"); // a name both games have
    const auto oldSlot = FolderFiles(SlotFolder(t.game.saveDir, 2));
    // The slot as a completed move leaves it: this game's info and data with its own season files.
    const std::map<std::string, std::string> newSlot = {{"info.444", EncodeCp1252(WriteSlotInfo(t.w()))},
                                                        {"savedata.444", EncodeCp1252(WriteSaveData(t.w()))},
                                                        {"stat2000.444", "oma"},
                                                        {"stad2000.444", "oma"}};
    const auto saves = t.game.saveDir;
    bool completed = false;
    int steps = 0;
    for (; !completed && steps < 80; ++steps) {
        test::TempDir copy;
        std::filesystem::copy(saves, copy.path(), std::filesystem::copy_options::recursive);
        // Points the game at this run's copy; the real folder is put back after the loop.
        t.game.saveDir = copy.path();
        // Each run must start as a move from slot 1, because a save moves SaveSlot to its new
        // slot.
        t.w().SaveSlot = 1;
        CrashingOps ops(steps);
        try {
            // SaveGameAs reports by its return value whether the save went through.
            completed = SaveGameAs(t.game, 2, ops);
        } catch (const Crash&) {
        }
        const SlotStatus status = ProbeSlot(copy.path(), 2); // the next look repairs the slot
        EXPECT_TRUE(status.inUse && !status.damaged) << "step " << steps << ": " << status.problem;
        const auto now = FolderFiles(SlotFolder(copy.path(), 2));
        EXPECT_TRUE(now == oldSlot || now == newSlot) << "step " << steps << ": " << now.size() << " files";
        if (completed) {
            EXPECT_EQ(now, newSlot);
        }
    }
    t.game.saveDir = saves;
    EXPECT_TRUE(completed);
    // No run before the tenth completed, so the move takes at least nine file operations.
    EXPECT_GE(steps, 10);
}

TEST(SaveScreen, FirstSaveCannotBeCancelledAndOverwritingAsksOnce) {
    TestGame t;
    test::StartNewGame(t.game, 2000, {2});
    SaveScreen save(t.game);
    save.activate();
    // A game that has never been saved cannot leave the save screen without saving.
    EXPECT_FALSE(save.view().cancelEnabled);
    EXPECT_EQ(save.cancel(), DialogResult::Stay);
    EXPECT_EQ(save.view().description, "TYHJÄ");
    EXPECT_EQ(save.view().folder, t.game.saveDir.string());
    save.selectSlot(6);
    ASSERT_EQ(save.save(), DialogResult::Closed);
    EXPECT_EQ(t.w().SaveSlot, 6);
    // No dialog was shown, because the chosen slot was empty.
    EXPECT_TRUE(t.dialogs.shown.empty()); // an empty slot asks nothing

    save.activate();
    // Now the game has a slot, so cancelling is allowed.
    EXPECT_TRUE(save.view().cancelEnabled);
    save.selectSlot(6);
    EXPECT_EQ(save.view().description,
              "Pelaajia: 1\nManageri: Manageri 1\nTalli: " + t.w().TeamName[2] +
                  "\nKausi: 2000\nViikko: 1\nEdellisen kauden sijoitus: 2\nTalleja: 11");
    t.w().Week = 5;
    // The answer is queued before save is called. A "no" keeps the dialog open and leaves the slot
    // at week 1.
    t.dialogs.answer(false);
    EXPECT_EQ(save.save(), DialogResult::Stay);
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].title, "Tallennus");
    EXPECT_EQ(t.dialogs.shown[0].text, "Tallennus on jo käytössä. Haluatko tallentaa päälle?");
    EXPECT_EQ(ProbeSlot(t.game.saveDir, 6).info.week, 1);

    t.dialogs.answer(true);
    EXPECT_EQ(save.save(), DialogResult::Closed);
    EXPECT_EQ(ProbeSlot(t.game.saveDir, 6).info.week, 5);
    // A quick save goes to the game's own slot without asking, and reports success in a dialog.
    EXPECT_EQ(QuickSave(t.game), ScreenId::None);
    EXPECT_EQ(t.dialogs.shown.back().text, "Tallennus tehty onnistuneesti.");
}

TEST(LoadScreen, EmptyAndDamagedSlotsCannotBeLoaded) {
    TestGame t;
    SaveGoodAndDamaged(t);

    TestGame other;
    other.game.saveDir = t.game.saveDir;
    LoadScreen load(other.game);
    load.activate();
    EXPECT_TRUE(load.view().actionEnabled);
    // Activating the screen fills SlotInUse in the loading game's world. The damaged slot counts
    // as in use.
    EXPECT_EQ(other.w().SlotInUse[1].value(), 1);
    EXPECT_EQ(other.w().SlotInUse[2].value(), 0);
    EXPECT_EQ(other.w().SlotInUse[3].value(), 1);
    load.selectSlot(2);
    EXPECT_EQ(load.view().description, "TYHJÄ");
    EXPECT_FALSE(load.view().actionEnabled);
    load.selectSlot(3);
    EXPECT_FALSE(load.view().actionEnabled);
    EXPECT_NE(load.view().description.find("VIOITTUNUT"), std::string::npos);
    // Loading the damaged slot keeps the load screen up.
    EXPECT_EQ(load.load(), ScreenId::Load);
    load.selectSlot(1);
    EXPECT_EQ(load.load(), ScreenId::Office);
    EXPECT_EQ(other.w().TeamName[7], t.w().TeamName[7]);
    EXPECT_EQ(other.w().NewsProgrammeName, "Maalisuora");
    // The game loaded from slot 1 comes in with GameStarted false.
    EXPECT_FALSE(other.w().GameStarted);
}

TEST(SaveScreen, UnwritableFolderIsReportedAndTheSlotStays) {
    TestGame t;
    test::StartNewGame(t.game, 2000, {1});
    // A file where the save folder should be: nothing can be written below it.
    std::filesystem::create_directories(t.game.saveDir.parent_path());
    // The save folder path is now a file.
    test::WriteBytes(t.game.saveDir, "ei kansio");
    SaveScreen save(t.game);
    save.activate();
    EXPECT_NE(save.view().description, "TYHJÄ"); // a slot that cannot be looked into is not empty
    t.dialogs.answer(true);                      // so overwriting it is asked
    EXPECT_EQ(save.save(), DialogResult::Stay);
    // The failed save leaves SaveSlot at 99, unchanged.
    EXPECT_EQ(t.w().SaveSlot, 99);
    ASSERT_FALSE(t.dialogs.shown.empty());
    EXPECT_NE(t.dialogs.shown.back().text.find("Tallennus epäonnistui"), std::string::npos);
}

TEST(LoadScreen, InEnglishTheSlotsAndTheirProblemsReadInEnglish) {
    TestGame t;
    const auto damaged = SaveGoodAndDamaged(t);
    // English messages stay in force while this object lives. At the end, missing() lists any
    // message that had no English text.
    test::InEnglish english;
    const std::string good = SlotDescription(ProbeSlot(t.game.saveDir, 1));
    // An rfind at position 0 equal to 0 is a starts-with check.
    EXPECT_EQ(good.rfind("Players: 1\nManager: ", 0), 0u) << good;
    EXPECT_NE(good.find("\nSeason: 1992\nWeek: "), std::string::npos) << good;
    EXPECT_EQ(SlotDescription(ProbeSlot(t.game.saveDir, 2)), "EMPTY");
    const std::string bad = SlotDescription(ProbeSlot(t.game.saveDir, 3));
    EXPECT_EQ(bad.rfind("DAMAGED SAVE - cannot be loaded.\nThe file " + damaged.string(), 0), 0u) << bad;
    try {
        // Asking for slot 9 is refused with a FileError.
        LoadGame(t.game, 9);
        ADD_FAILURE() << "loaded";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "There is no save slot 9.");
    }
    try {
        ReadFileBytes(t.game.saveDir / "puuttuu.444");
        ADD_FAILURE() << "read";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The file " + (t.game.saveDir / "puuttuu.444").string() + " cannot be found.");
    }
    // The reason for a full disk also has its own English words.
    EXPECT_EQ(SystemErrorReason(ENOSPC), "the disk is full");
    EXPECT_EQ(english.missing(), std::vector<std::string>{});
}
