// SPDX-License-Identifier: GPL-3.0-or-later
// A save that reports success loads again, a slot that loads plays on, and no failure of a
// file ends the game: the writer and the reader agree, loaded values are held to their ranges,
// and the files are treated as a careful program treats them.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "files/Cp1252.h"
#include "files/FileIo.h"
#include "files/SavedGame.h"
#include "shell/Invariants.h"
#include "shell/NewGame.h"
#include "shell/SaveLoadScreens.h"
#include "support/TestSupport.h"

using namespace vp;
using test::TestGame;

namespace {

// Writes a slot's two files as given, bypassing the writer's own checks.
void PlantSlot(const std::filesystem::path& saveDir, int k, const std::string& info,
               const std::string& data) {
    const auto dir = SlotFolder(saveDir, k);
    std::filesystem::create_directories(dir);
    test::WriteBytes(dir / "info.444", info);
    test::WriteBytes(dir / "savedata.444", data);
}

void ReplaceOnce(std::string& s, const std::string& from, const std::string& to) {
    const auto at = s.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    s.replace(at, from.size(), to);
}

} // namespace

TEST(RecordWriter, RefusesWhatTheReaderWouldRefuse) {
    const std::vector<std::pair<const char*, std::function<void(RecordWriter&)>>> cases = {
        {"a quote in a string", [](RecordWriter& o) { o.str("Pomo \"Iso\""); }},
        {"money at the reader's bound",
         [](RecordWriter& o) { o.cur(Currency::fromRaw(MaxFileCurrencyRaw)); }},
        {"negative money at the bound",
         [](RecordWriter& o) { o.cur(Currency::fromRaw(-MaxFileCurrencyRaw)); }},
        {"the most negative money", [](RecordWriter& o) { o.cur(Currency::fromRaw(INT64_MIN)); }},
        {"a number beyond 10^15", [](RecordWriter& o) { o.num(Number(1.0000000000001e15)); }},
        {"a huge number", [](RecordWriter& o) { o.num(Number(1e300)); }},
        {"an infinite number", [](RecordWriter& o) { o.num(Number(HUGE_VAL)); }},
        {"not a number", [](RecordWriter& o) { o.num(Number(std::nan(""))); }},
        {"an infinite float", [](RecordWriter& o) { o.f32(HUGE_VALF); }},
        {"a float that is not a number", [](RecordWriter& o) { o.f32(std::nanf("")); }},
    };
    for (const auto& [what, write] : cases) {
        RecordWriter out;
        EXPECT_THROW(write(out), RecordWriteError) << what;
        EXPECT_EQ(out.text(), "") << what << ": nothing is written";
    }
}

TEST(RecordReader, RefusesFieldsThatWouldNotWriteBack) {
    const std::vector<std::pair<std::string, std::function<void(RecordReader&)>>> cases = {
        {"ab\"c,1", [](RecordReader& r) { r.readString(); }},
        {"12\"", [](RecordReader& r) { r.readNumber(); }},
        {"\xC3\xAF\xC2\xBB\xC2\xBF\"Nimi\"",
         [](RecordReader& r) { r.readString(); }}, // a BOM read as Windows-1252
        {"\xEF\xBB\xBF"
         "1",
         [](RecordReader& r) { r.readInt16(); }},
        {"920000000000000", [](RecordReader& r) { r.readCurrency(); }},
        {"-920000000000000.0000", [](RecordReader& r) { r.readCurrency(); }},
        {"9.2E+14", [](RecordReader& r) { r.readCurrency(); }},
        {"0000000000000000000000000000000000000000000001234567890123456",
         [](RecordReader& r) { r.readCurrency(); }},
        {"1E+300", [](RecordReader& r) { r.readNumber(); }},
        {"-1000000000000001", [](RecordReader& r) { r.readNumber(); }},
    };
    for (const auto& [text, read] : cases) {
        RecordReader r("koe.444", text);
        EXPECT_THROW(read(r), FileError) << text;
    }
    RecordReader zeros("koe.444", "0000000000000000000000000012.5");
    EXPECT_EQ(zeros.readCurrency(), Currency::fromRaw(125000));
}

// The extremes of every kind write, read back to the same value and write the same text again.
TEST(RecordFormat, ExtremesOfEveryKindReadBackAsWritten) {
    std::string everyByte; // every Windows-1252 character but the quote, controls and line ends included
    for (int b = 0; b < 256; ++b)
        if (b != '"') everyByte += static_cast<char>(b);
    const std::string everyChar = DecodeCp1252(everyByte);
    const std::vector<std::string> strings = {"", " välilyönnit ", everyChar, "#TRUE#", ",", "1,2"};
    const std::vector<std::int16_t> ints = {INT16_MIN, -1, 0, 1, INT16_MAX};
    const std::vector<Currency> money = {Currency::fromRaw(MaxFileCurrencyRaw - 1),
                                         Currency::fromRaw(1 - MaxFileCurrencyRaw),
                                         Currency::fromRaw(1),
                                         Currency::fromRaw(-1),
                                         Currency(0),
                                         Currency::fromRaw(123456789)};
    const std::vector<float> floats = {FLT_MAX, -FLT_MAX, FLT_MIN, 1e-45f, -0.0f, 0.1f, 123.5f};
    const std::vector<Number> numbers = {Number::empty(),
                                         Number(MaxFileNumber),
                                         Number(-MaxFileNumber),
                                         Number(999999999999999.9),
                                         Number(0.1),
                                         Number(1e-300),
                                         Number(0),
                                         Number(-2.5),
                                         Number(599999)};

    RecordWriter out;
    for (const auto& s : strings) out.str(s);
    out.endLine();
    for (auto v : ints) out.i16(v);
    out.endRun();
    for (auto c : money) out.cur(c);
    out.endLine();
    for (auto f : floats) out.f32(f);
    for (const auto& n : numbers) out.num(n);
    out.boolean(true), out.boolean(false), out.endLine();

    RecordReader in("koe.444", out.text());
    RecordWriter again;
    for (const auto& s : strings) {
        const std::string back = in.readString();
        EXPECT_EQ(back, s);
        again.str(back);
    }
    again.endLine();
    for (auto v : ints) {
        const auto back = in.readInt16();
        EXPECT_EQ(back, v);
        again.i16(back);
    }
    again.endRun();
    for (auto c : money) {
        const Currency back = in.readCurrency();
        EXPECT_EQ(back, c) << FormatCurrency(c);
        again.cur(back);
    }
    again.endLine();
    for (auto f : floats) {
        const float back = in.readFloat32();
        EXPECT_EQ(FormatFloat32(back), FormatFloat32(f)); // seven digits: the text is what stays the same
        again.f32(back);
    }
    for (const auto& n : numbers) {
        const Number back = in.readNumber();
        EXPECT_EQ(back.isEmpty(), n.isEmpty());
        EXPECT_EQ(FormatNumber(back), FormatNumber(n));
        again.num(back);
    }
    EXPECT_TRUE(in.readBool());
    EXPECT_FALSE(in.readBool());
    again.boolean(true), again.boolean(false), again.endLine();
    in.expectEnd();
    EXPECT_EQ(again.text(), out.text());
    // And through the code page: the file's bytes come back as they were.
    EXPECT_EQ(EncodeCp1252(DecodeCp1252(EncodeCp1252(out.text()))), EncodeCp1252(out.text()));
}

// Every byte value in a saved name survives a load and the next save.
TEST(SavedGame, LoadThenSaveIsByteIdenticalForEveryByteValue) {
    TestGame t;
    test::StartNewGame(t.game, 2000, {1});
    t.w().TeamName[5] = "MERKKI";
    SaveGameAs(t.game, 2);
    const auto dir = SlotFolder(t.game.saveDir, 2);
    std::string data = test::ReadBytes(dir / "savedata.444");
    std::string everyByte;
    for (int b = 0; b < 256; ++b)
        if (b != '"') everyByte += static_cast<char>(b);
    ReplaceOnce(data, "\"MERKKI\"", "\"" + everyByte + "\"");
    test::WriteBytes(dir / "savedata.444", data);
    const std::string planted = test::SlotBytes(t.game.saveDir, 2);

    TestGame other;
    other.game.saveDir = t.game.saveDir;
    LoadGame(other.game, 2, CheckSavedWorld);
    SaveGame(other.game, CheckSavedWorld);
    EXPECT_EQ(test::SlotBytes(t.game.saveDir, 2), planted);
}

// A name the files cannot hold never reaches a file: the save fails with a message and the slot
// keeps the game it had.
TEST(SavedGame, ASaveThatWouldNotLoadIsNeverWritten) {
    const std::vector<std::pair<const char*, std::function<void(World&)>>> cases = {
        {"a quote in the manager's name",
         [](World& w) { w.TeamPrincipal[w.CurrentTeam.floorInt()] = "Pomo \"Iso\""; }},
        {"a quote in a team's name", [](World& w) { w.TeamName[4] = "\"X\""; }},
        {"a character Windows-1252 lacks", [](World& w) { w.TeamName[4] = "Jiří"; }},
        {"an emoji", [](World& w) { w.TeamPrincipal[w.CurrentTeam.floorInt()] = "\xF0\x9F\x8F\x8E"; }},
        {"money beyond what the file holds",
         [](World& w) { w.TeamMoney[2] = Currency::fromRaw(MaxFileCurrencyRaw); }},
        {"a skill no driver has", [](World& w) { w.PersonSkill(1, 1) = 32767; }},
        {"two drivers with one id", [](World& w) { w.PersonId[2] = w.PersonId[1]; }},
    };
    for (const auto& [what, damage] : cases) {
        TestGame t;
        test::StartNewGame(t.game, 2000, {1});
        SaveGameAs(t.game, 3, CheckSavedWorld);
        const std::string before = test::SlotBytes(t.game.saveDir, 3);
        damage(t.w());
        EXPECT_THROW(SaveGame(t.game, CheckSavedWorld), FileError) << what;
        EXPECT_EQ(test::SlotBytes(t.game.saveDir, 3), before) << what;
        for (const auto& e : std::filesystem::directory_iterator(SlotFolder(t.game.saveDir, 3)))
            EXPECT_EQ(e.path().extension(), ".444") << what << ": left behind " << e.path();
        // Through the menu the player is told and the game goes on.
        t.dialogs.shown.clear();
        EXPECT_EQ(QuickSave(t.game), ScreenId::None) << what;
        ASSERT_EQ(t.dialogs.shown.size(), 1u) << what;
        EXPECT_NE(t.dialogs.shown[0].text.find("Tallennus epäonnistui"), std::string::npos) << what;
    }
}

// Damaged values that a loaded game would overflow on, loop on or play on with as garbage are
// refused with the file and the field named, and the running game stays as it was.
TEST(SavedGame, LoadedValuesOutsideTheirRangesAreRefused) {
    TestGame t;
    test::StartNewGame(t.game, 2000, {3, 5});
    t.w().BetStake[4] = 424242;
    const std::string info = EncodeCp1252(WriteSlotInfo(t.w()));
    const std::string data = EncodeCp1252(WriteSaveData(t.w()));
    struct Case {
        const char* field; // the message names it, in the player's words
        std::function<void(World&)> damage;
        std::function<void(std::string& info, std::string& data)>
            edit; // for values the writer would not write
    };
    const std::vector<Case> cases = {
        {"tallin 2 moottorin taso 10 000 000 000 000 (sallittu 0–40)",
         [](World& w) { w.TeamEngineLevel[2] = Currency(10'000'000'000'000LL); }, nullptr},
        {"kuljettajapaikan 7 kilpa-ajotaito 32 767", [](World& w) { w.PersonSkill(2, 7) = 32767; }, nullptr},
        {"tallin 1 pääsuunnittelijan aerodynamiikkataito -5",
         [](World& w) { w.TeamDesignerSkill(1, 1) = -5; }, nullptr},
        {"tallin 4 vetopanos 1 000 000 000 000 000 (sallittu 0–1 000 000 000 000)", nullptr,
         [](std::string&, std::string& d) { ReplaceOnce(d, "\r\n424242\r\n", "\r\n1E+15\r\n"); }},
        {"liian suuri", nullptr,
         [](std::string&, std::string& d) { ReplaceOnce(d, "\r\n424242\r\n", "\r\n1E+300\r\n"); }},
        {"viikko 53 (sallittu 1–52)", nullptr,
         [](std::string& i, std::string&) { ReplaceOnce(i, "2000,1\r\n", "2000,53\r\n"); }},
        {"kilpailun 1 viikko 0 (sallittu 1–52)",
         [](World& w) {
             for (int r = 1; r <= RaceCount; ++r) w.RaceWeek[r] = 0;
         },
         nullptr},
        {"kilpailun 5 viikko", [](World& w) { w.RaceWeek[5] = w.RaceWeek[4]; }, nullptr},
        {"on käytössä kahdesti", [](World& w) { w.PersonId[9] = w.PersonId[10]; }, nullptr},
        {"sijan 2 arvo", [](World& w) { w.TopDriverWinsValue[2] = w.TopDriverWinsValue[1] + 1; }, nullptr},
        {"tallin 1 rahat", [](World& w) { w.TeamMoney[1] = Currency(200'000'000'000'000LL); }, nullptr},
        {"tallin 3 vaihdelaatikon säätö 100 000 (sallittu 80–120)",
         [](World& w) { w.TeamTuning(2, 3) = Currency(100'000); }, nullptr},
        {"tallin 1 työmotivaatio 1 000 000 000 000", [](World& w) { w.TeamStaffMorale[1] = 1e12; }, nullptr},
        {"tallin 2 vetokupongin rivin 2 merkki \"Y\"", [](World& w) { w.BetCoupon(2, 2) = "Y"; }, nullptr},
        {"radan 3 pituus", [](World& w) { w.TrackLength[3] = "99999"; }, nullptr},
        {"tallin 2 kauden pisteet 7", [](World& w) { w.TeamSeasonPoints[2] = 7; }, nullptr},
        {"tallin 1 kuljetusrekkojen määrä 2,5", [](World& w) { w.TeamTrucks[1] = 2.5; }, nullptr},
        {"kuljettajapaikan 3 ikä 20 000", [](World& w) { w.PersonAge[3] = 20000; }, nullptr},
        {"johtaa jo tallia", [](World& w) { w.ManagerNamePool[4] = w.TeamPrincipal[2]; }, nullptr},
        {"on listalla kahdesti", [](World& w) { w.ManagerNamePool[4] = w.ManagerNamePool[7]; }, nullptr},
        {"tallin 3 työmotivaatio 900", [](World& w) { w.TeamStaffMorale[3] = 900; }, nullptr},
        {"kuljettajapaikan 5 motivaation kesto viikkoina 30 000",
         [](World& w) { w.personMoodWeeks(5) = 30000; }, nullptr},
        {"kuljettajapaikan 6 kunto -30 000", [](World& w) { w.PersonCondition[6] = -30000; }, nullptr},
    };
    TestGame running;
    running.game.saveDir = t.game.saveDir;
    test::StartNewGame(running.game, 1988, {6});
    const auto before = std::make_unique<World>(running.w());
    for (const auto& c : cases) {
        std::string i = info, d = data;
        if (c.damage) {
            auto damaged = std::make_unique<World>(t.w());
            c.damage(*damaged);
            d = EncodeCp1252(WriteSaveData(*damaged));
        }
        if (c.edit) c.edit(i, d);
        PlantSlot(t.game.saveDir, 4, i, d);
        try {
            LoadGame(running.game, 4, CheckSavedWorld);
            ADD_FAILURE() << c.field << " loaded";
        } catch (const FileError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
            EXPECT_NE(what.find("save4"), std::string::npos) << what;
            EXPECT_EQ(what.find(".000000"), std::string::npos) << what;
        }
        const SlotStatus s = ProbeSlot(t.game.saveDir, 4, CheckSavedWorld);
        EXPECT_TRUE(s.inUse && s.damaged) << c.field;
    }
    EXPECT_TRUE(running.w() == *before);
    // The undamaged files load.
    PlantSlot(t.game.saveDir, 4, info, data);
    EXPECT_NO_THROW(LoadGame(running.game, 4, CheckSavedWorld));
}

TEST(AutoSave, AFailedSaveAtTheChangeOfSeasonIsToldAndLeavesNoSlot) {
    TestGame t;
    test::StartNewGame(t.game, 2000, {1});
    SaveGameAs(t.game, 2, CheckSavedWorld);
    const std::string saved = test::SlotBytes(t.game.saveDir, 2);
    // A full or read-only folder: here a file where the slot's temporary files must go.
    test::WriteBytes(SlotFolder(t.game.saveDir, 2) / "savedata.444.new", "");
    std::filesystem::create_directories(SlotFolder(t.game.saveDir, 2) / "info.444.new");
    test::WriteBytes(SlotFolder(t.game.saveDir, 2) / "info.444.new" / "x", "");
    t.w().SeasonYear = 2001;
    t.dialogs.shown.clear();
    EXPECT_NO_THROW(GenerateWorld(t.game));
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_NE(t.dialogs.shown[0].text.find("Automaattinen tallennus epäonnistui"), std::string::npos)
        << t.dialogs.shown[0].text;
    EXPECT_EQ(t.w().SaveSlot, NoSaveSlot);
    EXPECT_EQ(test::SlotBytes(t.game.saveDir, 2), saved);
    // F2 now asks for a slot, and the next change of season says why nothing was saved.
    EXPECT_EQ(QuickSave(t.game), ScreenId::Save);
    t.dialogs.shown.clear();
    AutoSave(t.game);
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_NE(t.dialogs.shown[0].text.find("tallennuspaikkaa ei ole valittu"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(t.game.saveDir / "save9"));
}

TEST(SaveScreen, TheFirstSaveCanBeLeftAfterItFails) {
    TestGame t;
    test::StartNewGame(t.game, 2000, {1});
    ASSERT_TRUE(t.w().GameStarted);
    std::filesystem::create_directories(t.game.saveDir.parent_path());
    test::WriteBytes(t.game.saveDir, "ei kansio");
    SaveScreen save(t.game);
    save.activate();
    EXPECT_FALSE(save.view().cancelEnabled);
    t.dialogs.answer(true); // the unreadable slot counts as in use
    EXPECT_EQ(save.save(), DialogResult::Stay);
    EXPECT_TRUE(save.view().cancelEnabled);
    EXPECT_EQ(save.cancel(), DialogResult::Closed);
    EXPECT_EQ(t.w().SaveSlot, NoSaveSlot);
}

// A game moving to another slot: when the save fails, that slot keeps its own game and files.
TEST(SavedGame, AFailedMoveLeavesTheOtherSlotAsItWas) {
    TestGame t, other;
    test::SaveTwoGames(t, other);
    const std::string otherSlot = test::SlotBytes(t.game.saveDir, 2);

    t.w().PersonId[2] = t.w().PersonId[1]; // the game cannot be saved as it stands
    EXPECT_THROW(SaveGameAs(t.game, 2, CheckSavedWorld), FileError);
    EXPECT_EQ(t.w().SaveSlot, 1);
    EXPECT_EQ(test::SlotBytes(t.game.saveDir, 2), otherSlot);
    EXPECT_EQ(test::ReadBytes(SlotFolder(t.game.saveDir, 2) / "stat1992.444"), "vieras");
    EXPECT_FALSE(std::filesystem::exists(SlotFolder(t.game.saveDir, 2) / "stat2000.444"));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(SlotFolder(t.game.saveDir, 2)))
        ++files;
    EXPECT_EQ(files, 3u) << "nothing staged is left behind";
}

TEST(FileIo, OnlyRegularFilesAreReadAndOnlyUpToTheCap) {
    test::TempDir dir;
    const auto fifo = dir / "fifo.444";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THROW(ReadFileBytes(fifo), FileError); // at once: nothing writes to it
    const auto zero = dir / "zero.444";
    std::filesystem::create_symlink("/dev/zero", zero);
    EXPECT_THROW(ReadFileBytes(zero), FileError);
    EXPECT_THROW(ReadFileBytes(dir.path()), FileError);
    const auto big = dir / "big.444";
    test::WriteBytes(big, std::string(MaxFileBytes + 1, '1'));
    EXPECT_THROW(ReadFileBytes(big), FileError);
    const auto fine = dir / "fine.444";
    test::WriteBytes(fine, "\"ok\"");
    std::filesystem::create_symlink(fine, dir / "link.444");
    EXPECT_EQ(ReadFileBytes(dir / "link.444"), "\"ok\""); // a link to a regular file is that file
}

TEST(SavedGame, ASlotThatIsAFifoOrALinkToADeviceShowsAsDamaged) {
    TestGame t;
    test::StartNewGame(t.game, 2000, {1});
    SaveGameAs(t.game, 1);
    const auto dir = SlotFolder(t.game.saveDir, 1);
    std::filesystem::remove(dir / "savedata.444");
    ASSERT_EQ(::mkfifo((dir / "savedata.444").c_str(), 0600), 0);
    SlotStatus s = ProbeSlot(t.game.saveDir, 1);
    EXPECT_TRUE(s.inUse && s.damaged);
    std::filesystem::remove(dir / "info.444");
    std::filesystem::create_symlink("/dev/zero", dir / "info.444");
    s = ProbeSlot(t.game.saveDir, 1);
    EXPECT_TRUE(s.inUse && s.damaged);
    EXPECT_NE(SlotDescription(s), "TYHJÄ");
}

// Temporary files are made under fresh names, never through a planted link, and leftovers go.
TEST(FileIo, PlantedLinksAreNotWrittenThroughAndLeftoversAreRemoved) {
    test::TempDir dir;
    const auto victim = dir / "victim.txt";
    test::WriteBytes(victim, "koskematon");
    const auto file = dir / "stat2000.444";
    std::filesystem::create_symlink(victim, dir / "stat2000.444.tmp");
    WriteFileAtomic(file, "\"uusi\"\r\n");
    EXPECT_EQ(test::ReadBytes(victim), "koskematon");
    EXPECT_EQ(test::ReadBytes(file), "\"uusi\"\r\n");
    EXPECT_FALSE(std::filesystem::is_symlink(file));

    // A save's fixed ".new" names: a link planted there is removed, not followed.
    TestGame t;
    test::StartNewGame(t.game, 2000, {1});
    const auto slot = SlotFolder(t.game.saveDir, 1);
    std::filesystem::create_directories(slot);
    std::filesystem::create_symlink(victim, slot / "savedata.444.new");
    test::WriteBytes(slot / "stat2000.444.abc.tmp", "kesken"); // a season file's write cut short
    SaveGameAs(t.game, 1);
    EXPECT_EQ(test::ReadBytes(victim), "koskematon");
    EXPECT_FALSE(std::filesystem::is_symlink(slot / "savedata.444"));
    const SlotStatus s = ProbeSlot(t.game.saveDir, 1);
    EXPECT_TRUE(s.inUse && !s.damaged) << s.problem;
    EXPECT_FALSE(std::filesystem::exists(slot / "stat2000.444.abc.tmp"));

    // The commit mark: a link at its name is replaced, and what it points to is never made.
    const auto absent = dir / "ei-ole.txt";
    std::filesystem::create_symlink(absent, slot / "tallennus.valmis.linkki");
    SaveFileOps ops;
    ops.createMark(slot / "tallennus.valmis.linkki", "uusi info.444\n");
    EXPECT_FALSE(std::filesystem::exists(absent));
    EXPECT_FALSE(std::filesystem::is_symlink(slot / "tallennus.valmis.linkki"));
    EXPECT_EQ(test::ReadBytes(slot / "tallennus.valmis.linkki"), "uusi info.444\n");
    std::filesystem::remove(slot / "tallennus.valmis.linkki");

    // A game moving in with its season files, links planted at the mark's and a staged file's
    // names: neither link is followed.
    test::WriteBytes(slot / "stat2000.444", "oma");
    std::filesystem::create_directories(SlotFolder(t.game.saveDir, 2));
    std::filesystem::create_symlink(absent, SlotFolder(t.game.saveDir, 2) / "tallennus.valmis");
    std::filesystem::create_symlink(victim, SlotFolder(t.game.saveDir, 2) / "stat2000.444.new");
    SaveGameAs(t.game, 2);
    EXPECT_FALSE(std::filesystem::exists(absent));
    EXPECT_EQ(test::ReadBytes(victim), "koskematon");
    EXPECT_EQ(test::ReadBytes(SlotFolder(t.game.saveDir, 2) / "stat2000.444"), "oma");
    EXPECT_FALSE(std::filesystem::is_symlink(SlotFolder(t.game.saveDir, 2) / "stat2000.444"));
    EXPECT_FALSE(std::filesystem::exists(
        std::filesystem::symlink_status(SlotFolder(t.game.saveDir, 2) / "tallennus.valmis")));
}

TEST(SavedGame, AnUnreadableSlotFolderIsNotShownAsEmpty) {
    TestGame t;
    std::filesystem::create_directories(t.game.saveDir);
    // A folder that cannot be looked into: a link that loops, and a file where the folder goes.
    std::filesystem::create_symlink(t.game.saveDir / "save3", t.game.saveDir / "save3");
    test::WriteBytes(t.game.saveDir / "save4", "ei kansio");
    for (int k : {3, 4}) {
        const SlotStatus s = ProbeSlot(t.game.saveDir, k);
        EXPECT_TRUE(s.inUse && s.damaged) << k;
        EXPECT_NE(SlotDescription(s), "TYHJÄ") << k;
    }
    LoadScreen load(t.game);
    load.activate();
    load.selectSlot(3);
    EXPECT_FALSE(load.view().actionEnabled);
    EXPECT_NE(load.view().description.find("ei voi lukea"), std::string::npos) << load.view().description;
}

// The game is in its new slot but its season files could not all follow: the player is told
// exactly that, and the slot is the game's.
TEST(SaveScreen, SeasonFilesLeftBehindAreReportedAfterTheGameIsSaved) {
    TestGame t;
    test::StartNewGame(t.game, 2000, {1});
    SaveGameAs(t.game, 1);
    test::WriteBytes(SlotFolder(t.game.saveDir, 1) / "stat2000.444", "oma");
    // Something the season file cannot replace stands at its name in the new slot.
    std::filesystem::create_directories(SlotFolder(t.game.saveDir, 2) / "stat2000.444" / "sisalla");
    SaveScreen save(t.game);
    save.activate();
    save.selectSlot(2);
    EXPECT_EQ(save.save(), DialogResult::Closed);
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_NE(t.dialogs.shown[0].text.find("Peli tallennettiin paikkaan 2"), std::string::npos)
        << t.dialogs.shown[0].text;
    EXPECT_EQ(t.w().SaveSlot, 2);
    EXPECT_TRUE(ProbeSlot(t.game.saveDir, 2, CheckSavedWorld).inUse);
    for (const auto& e : std::filesystem::directory_iterator(SlotFolder(t.game.saveDir, 2)))
        EXPECT_NE(e.path().extension(), ".tmp") << "left behind: " << e.path();
}

// The terms of a sponsor renewal under way are not saved: after a load the talks start again,
// open unless the sponsor broke them off this season, and are never left closed by the load.
TEST(SavedGame, ASponsorRenewalUnderWayStartsAgainAfterALoad) {
    for (const bool brokenOff : {false, true}) {
        TestGame t;
        test::StartNewGame(t.game, 2000, {3, 5});
        World& w = t.w();
        for (const int team : {3, 5}) {
            w.TeamSponsorContract[team] = 0;
            w.TeamSponsorRenewalOpen[team] = true;
        }
        w.TeamSponsorRenewalOpen[5] = !brokenOff;
        for (int n = 1; n <= 2; ++n) {
            w.SponsorOfferName(SponsorOfferPlaces, n) = w.TeamSponsorName[w.PlayerTeam[n].floorInt()];
            w.SponsorOfferMoney(SponsorOfferPlaces, n) = 77;
            w.SponsorOfferNegotiated(SponsorOfferPlaces, n) = true;
            w.SponsorOfferOpen(SponsorOfferPlaces, n) = n == 1;
        }
        SaveGameAs(t.game, 2, CheckSavedWorld);
        LoadGame(t.game, 2, CheckSavedWorld);
        const World& loaded = t.w();
        for (int n = 1; n <= 2; ++n) {
            SCOPED_TRACE(n);
            EXPECT_FALSE(loaded.SponsorOfferNegotiated(SponsorOfferPlaces, n));
            EXPECT_TRUE(loaded.SponsorOfferName(SponsorOfferPlaces, n).empty());
            EXPECT_EQ(loaded.SponsorOfferOpen(SponsorOfferPlaces, n), n == 1 || !brokenOff);
        }
    }
}
