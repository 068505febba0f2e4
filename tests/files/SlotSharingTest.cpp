// SPDX-License-Identifier: GPL-3.0-or-later
// Two or more copies of the game on one save folder: they take turns in a slot, and a copy
// never puts back an older game over another copy's newer save without asking.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "files/Cp1252.h"
#include "files/FileIo.h"
#include "files/SavedGame.h"
#include "shell/Invariants.h"
#include "shell/SaveLoadScreens.h"
#include "support/TestSupport.h"

using namespace vp;
using namespace std::chrono_literals;
using test::TestGame;

namespace {

std::string Encoded(const World& w) {
    return EncodeCp1252(WriteSlotInfo(w)) + "|" + EncodeCp1252(WriteSaveData(w));
}

// A copy of the game that does not wait long for a slot.
struct ImpatientOps : SaveFileOps {
    std::chrono::milliseconds lockPatience() const override { return 50ms; }
};

} // namespace

TEST(SlotSharing, ASecondWriterWaitsForTheSlotOrIsToldItIsInUse) {
    TestGame t;
    test::StartNewGame(t.game, 2000, {1});
    SaveGameAs(t.game, 5);
    const std::string before = test::SlotBytes(t.game.saveDir, 5);
    t.w().Week = 9;
    {
        const SlotLock other(t.game.saveDir, 5); // another copy is writing the slot
        ImpatientOps ops;
        try {
            SaveGame(t.game, ops);
            ADD_FAILURE() << "saved into a slot another copy holds";
        } catch (const FileError& e) {
            EXPECT_STREQ(e.what(),
                         "Tallennuspaikka 5 on toisen samaan aikaan käynnissä olevan Vauhtipomon käytössä. "
                         "Yritä hetken kuluttua uudelleen.");
        }
        EXPECT_EQ(test::SlotBytes(t.game.saveDir, 5), before);
    }
    // The other copy lets go while this one waits: the save goes through.
    auto other = std::make_unique<SlotLock>(t.game.saveDir, 5);
    std::thread finish([&] {
        std::this_thread::sleep_for(100ms);
        other.reset();
    });
    EXPECT_TRUE(SaveGame(t.game));
    finish.join();
    EXPECT_EQ(ProbeSlot(t.game.saveDir, 5).info.week, 9);
}

// Six copies continue one slot at once, each saving again and again: every save goes through,
// and the slot always holds one whole game, the last one saved.
TEST(SlotSharing, CopiesSavingOneSlotAtOnceNeverFailHalfWay) {
    constexpr int Copies = 6, Saves = 4;
    TestGame first;
    test::StartNewGame(first.game, 2001, {3});
    SaveGameAs(first.game, 2);
    AgreeingDialogs overwrite; // each copy overwrites the others' saves when asked
    std::vector<std::unique_ptr<TestGame>> copies;
    for (int i = 0; i < Copies; ++i) {
        copies.push_back(std::make_unique<TestGame>());
        TestGame& c = *copies.back();
        c.game.saveDir = first.game.saveDir;
        c.game.dialogs = &overwrite;
        LoadGame(c.game, 2, CheckSavedWorld);
    }
    std::mutex m;
    std::vector<std::string> failures;
    std::vector<std::thread> threads;
    for (int i = 0; i < Copies; ++i) {
        threads.emplace_back([&, i] {
            TestGame& c = *copies[i];
            for (int s = 1; s <= Saves; ++s) {
                c.w().Week = 2 + i;
                c.w().TeamMoney[3] = Currency(1000 * i + s);
                try {
                    if (!SaveGame(c.game, CheckSavedWorld))
                        throw std::runtime_error("the player was not asked");
                    // Another copy's save is never seen as this one's own: a load sees the slot anew.
                    const SlotStatus status = ProbeSlot(c.game.saveDir, 2, CheckSavedWorld);
                    if (!status.inUse || status.damaged) throw std::runtime_error(status.problem);
                } catch (const std::exception& e) {
                    const std::lock_guard<std::mutex> hold(m);
                    failures.push_back(std::to_string(i) + ": " + e.what());
                }
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_TRUE(failures.empty()) << failures.front();
    const std::string now = test::SlotBytes(first.game.saveDir, 2);
    bool someCopys = false;
    for (const auto& c : copies) someCopys = someCopys || now == Encoded(c->w());
    EXPECT_TRUE(someCopys) << "the slot holds no copy's last save";
    for (const auto& e : std::filesystem::directory_iterator(SlotFolder(first.game.saveDir, 2)))
        EXPECT_EQ(e.path().extension(), ".444") << "left behind: " << e.path();
    TestGame loader;
    loader.game.saveDir = first.game.saveDir;
    EXPECT_NO_THROW(LoadGame(loader.game, 2, CheckSavedWorld));
}

// Copy B saves week 3; copy A, still at week 2, would put the slot back: it asks first.
TEST(SlotSharing, SavingOverAnotherCopysNewerSaveAsksFirst) {
    TestGame a;
    test::StartNewGame(a.game, 2000, {1});
    SaveGameAs(a.game, 4);
    TestGame b;
    b.game.saveDir = a.game.saveDir;
    LoadGame(b.game, 4);
    b.w().Week = 3;
    EXPECT_TRUE(SaveGame(b.game)); // B loaded after A's save: nothing to ask

    a.w().Week = 2;
    a.dialogs.answer(false);
    EXPECT_EQ(QuickSave(a.game), ScreenId::None);
    ASSERT_EQ(a.dialogs.shown.size(), 1u);
    EXPECT_TRUE(a.dialogs.shown[0].question);
    EXPECT_EQ(a.dialogs.shown[0].title, "Tallennus");
    EXPECT_EQ(
        a.dialogs.shown[0].text,
        "Toinen samaan aikaan käynnissä oleva Vauhtipomo on tallentanut tallennuspaikkaan 4 sen jälkeen, kun "
        "tämä peli viimeksi ladattiin tai tallennettiin sinne. Haluatko tallentaa sen päälle?");
    EXPECT_EQ(ProbeSlot(a.game.saveDir, 4).info.week, 3);

    a.dialogs.answer(true);
    EXPECT_EQ(QuickSave(a.game), ScreenId::None);
    EXPECT_EQ(a.dialogs.shown.back().text, "Tallennus tehty onnistuneesti.");
    EXPECT_EQ(ProbeSlot(a.game.saveDir, 4).info.week, 2);
    a.dialogs.shown.clear();
    EXPECT_EQ(QuickSave(a.game), ScreenId::None); // its own save since: no question
    ASSERT_EQ(a.dialogs.shown.size(), 1u);
    EXPECT_EQ(a.dialogs.shown[0].text, "Tallennus tehty onnistuneesti.");

    // Now B is behind: the save at the change of season asks too, and a "no" keeps A's game
    // while B keeps its slot for the next save.
    b.dialogs.answer(false);
    AutoSave(b.game);
    ASSERT_EQ(b.dialogs.shown.size(), 1u);
    EXPECT_TRUE(b.dialogs.shown[0].question);
    EXPECT_EQ(ProbeSlot(a.game.saveDir, 4).info.week, 2);
    EXPECT_EQ(b.w().SaveSlot, 4);

    // The save screen: the slot in use is asked about, then the other copy's save.
    SaveScreen screen(b.game);
    screen.activate();
    screen.selectSlot(4);
    b.dialogs.answer(true);
    b.dialogs.answer(false);
    EXPECT_EQ(screen.save(), DialogResult::Stay);
    EXPECT_EQ(ProbeSlot(a.game.saveDir, 4).info.week, 2);
    b.dialogs.answer(true);
    b.dialogs.answer(true);
    EXPECT_EQ(screen.save(), DialogResult::Closed);
    EXPECT_EQ(ProbeSlot(a.game.saveDir, 4).info.week, 3);
}

// What the system says of a failed file operation reaches the player in Finnish sentences.
TEST(FileIo, SystemErrorsAreToldInFinnish) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "kansio" / "sisalla");
    test::WriteBytes(dir / "tiedosto", "x");
    struct Case {
        std::function<void()> fail;
        std::string message;
    };
    const Case cases[] = {
        {[&] { WriteFileDurably(dir / "kansio", "x"); },
         "Tiedostoa " + (dir / "kansio").string() + " ei voi kirjoittaa, koska sen paikalla on kansio."},
        {[&] { WriteFileAtomic(dir / "puuttuu" / "stat2000.444", "x"); },
         "Tiedostoa " + (dir / "puuttuu" / "stat2000.444").string() +
             " ei voi kirjoittaa, koska sitä tai sen kansiota ei ole."},
        {[&] { SaveFileOps().createFolder(dir / "tiedosto" / "save1"); },
         "Kansiota " + (dir / "tiedosto" / "save1").string() +
             " ei voi luoda, koska jokin sen polun kansioista onkin tiedosto."},
    };
    for (const auto& c : cases) {
        try {
            c.fail();
            ADD_FAILURE() << c.message;
        } catch (const FileError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // The failures the player meets most have their own words; none is ever the system's English.
    EXPECT_EQ(SystemErrorReason(EACCES), "sinulla ei ole siihen oikeuksia");
    EXPECT_EQ(SystemErrorReason(ENOSPC), "levy on täynnä");
    EXPECT_EQ(SystemErrorReason(EISDIR), "sen paikalla on kansio");
    for (int err = 1; err < 134; ++err)
        EXPECT_EQ(SystemErrorReason(err).find(std::strerror(err)), std::string::npos) << err;
    EXPECT_EQ(SystemErrorReason(std::make_error_code(std::errc::no_space_on_device)), "levy on täynnä");
}
