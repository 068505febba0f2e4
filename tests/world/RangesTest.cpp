// SPDX-License-Identifier: GPL-3.0-or-later
// Every value's range comes from one table that the loader and the invariants both read: a world
// at the rules' extremes saves and loads back as it was, and a value one step past a bound is
// refused by the loader alone and by the invariants, in the same Finnish words.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "files/Cp1252.h"
#include "files/RecordFormat.h"
#include "files/SavedGame.h"
#include "shell/Invariants.h"
#include "support/InEnglish.h"
#include "support/TestSupport.h"
#include "world/Ranges.h"

using namespace vp;
using test::TestGame;

namespace {

// One value bounded by the rules: how to write it into a world, the range it must keep, a value
// outside that range, and the refusal line expected in each language.
struct Case {
    const char* what;
    // Turns the double into the field's own type, by Currency::fromDouble or a cast to i16, so one
    // setter writes the range's lo, hi and past values alike.
    std::function<void(World&, double)> set;
    // Refers to the shared range table itself, so the bounds exercised here are the ones the
    // loader and the invariants read.
    const ValueRange& range;
    double past;         // one step beyond the range
    const char* refusal; // the line the loader and the invariants give for it
    const char* english; // the same in English
};

// Player 1 runs team 2 (so its staff may sink to -20); slot 7 holds a named driver.
const std::vector<Case>& Cases() {
    namespace R = ranges;
    // Built once and kept for the run; the cases reach teams 2 and 3, player 1 and driver slot 7.
    // Some past values lie far from the bound, such as tuning 2.5 under 80, and some break the
    // whole-number rule, such as trucks 2.5 against 0–15.
    static const std::vector<Case> cases = {
        {"a rival's engine from the largest sponsor sum",
         [](World& w, double v) { w.TeamEngineLevel[3] = Currency::fromDouble(v); }, R::PartLevel, 40.5,
         "tallin 3 moottorin taso 40,5 (sallittu 0–40)", "team 3 engine level 40.5 (allowed 0–40)"},
        {"dry tyres", [](World& w, double v) { w.TeamTyreLevel(1, 3) = Currency::fromDouble(v); },
         R::PartLevel, -0.1, "tallin 3 kuivan kelin renkaiden taso -0,1 (sallittu 0–40)",
         "team 3 dry tyre level -0.1 (allowed 0–40)"},
        {"oils", [](World& w, double v) { w.TeamOilLevel[3] = Currency::fromDouble(v); }, R::PartLevel, 41,
         "tallin 3 öljyjen taso 41 (sallittu 0–40)", "team 3 oil level 41 (allowed 0–40)"},
        {"electronics past 20 from the evenings",
         [](World& w, double v) { w.TeamElectronicsLevel[2] = Currency::fromDouble(v); }, R::ElectronicsLevel,
         1000.5, "tallin 2 elektroniikan taso 1000,5 (sallittu 0–1000)",
         "team 2 electronics level 1000.5 (allowed 0–1000)"},
        {"a reliability above the cap",
         [](World& w, double v) { w.TeamEngineReliability[3] = Currency::fromDouble(v); }, R::Reliability,
         20.1, "tallin 3 moottorin luotettavuus 20,1 (sallittu -1000 – 20)",
         "team 3 engine reliability 20.1 (allowed -1000 – 20)"},
        {"a rival designer's skill",
         [](World& w, double v) { w.TeamDesignerSkill(1, 3) = static_cast<i16>(v); }, R::DesignerSkill, 23,
         "tallin 3 pääsuunnittelijan aerodynamiikkataito 23 (sallittu 1–22)",
         "team 3 chief designer's aerodynamics skill 23 (allowed 1–22)"},
        {"a driver's skill", [](World& w, double v) { w.PersonSkill(2, 7) = static_cast<i16>(v); }, R::Skill,
         23, "kuljettajapaikan 7 kilpa-ajotaito 23 (sallittu 0–22)",
         "driver place 7 racing skill 23 (allowed 0–22)"},
        {"a driver of four", [](World& w, double v) { w.PersonAge[7] = static_cast<i16>(v); }, R::Age, 4,
         "kuljettajapaikan 7 ikä 4 (sallittu 16–10 000)", "driver place 7 age 4 (allowed 16–10,000)"},
        {"tuning", [](World& w, double v) { w.TeamTuning(2, 3) = Currency::fromDouble(v); }, R::Tuning, 2.5,
         "tallin 3 vaihdelaatikon säätö 2,5 (sallittu 80–120)", "team 3 gearbox tuning 2.5 (allowed 80–120)"},
        {"the player's staff", [](World& w, double v) { w.TeamStaffMorale[2] = v; }, R::StaffMorale, -21,
         "tallin 2 työmotivaatio -21 (sallittu -20 – 5)", "team 2 staff morale -21 (allowed -20 – 5)"},
        {"trucks", [](World& w, double v) { w.TeamTrucks[2] = v; }, R::Trucks, 2.5,
         "tallin 2 kuljetusrekkojen määrä 2,5 (sallittu kokonaisluku 0–15)",
         "team 2 transport trucks 2.5 (allowed: whole numbers 0–15)"},
        {"the mafia loan", [](World& w, double v) { w.TeamMafiaLoan[2] = v; }, R::MafiaLoan, 201,
         "tallin 2 mafialaina 201 (sallittu 0–200)", "team 2 mafia loan 201 (allowed 0–200)"},
        {"the rival factor", [](World& w, double v) { w.difficultyRivals() = v; }, R::Difficulty, 1.25,
         "vaikeuskerroin (tekoäly) 1,25 (sallittu 0,5–1,2)", "difficulty factor (AI) 1.25 (allowed 0.5–1.2)"},
        {"workers", [](World& w, double v) { w.StaffWorkforce(1, 1) = v; }, R::Workers, 501,
         "pelaajan 1 työntekijöiden määrä 501 (sallittu 10–500)", "player 1 workers 501 (allowed 10–500)"},
        {"a mood", [](World& w, double v) { w.personMood(7) = static_cast<i16>(v); }, R::Mood, -11,
         "kuljettajapaikan 7 motivaatio -11 (sallittu -10 – 10)",
         "driver place 7 motivation -11 (allowed -10 – 10)"},
        {"a sponsor lengthened by the evenings",
         [](World& w, double v) { w.TeamSponsorContract[3] = static_cast<i16>(v); }, R::LongContractYears,
         100, "tallin 3 sponsorisopimuksen kesto 100 (sallittu 0–99)",
         "team 3 sponsor contract length 100 (allowed 0–99)"},
        {"the testing budget", [](World& w, double v) { w.TeamTestingBudget[3] = Currency::fromDouble(v); },
         R::TestingBudget, 0, "tallin 3 testausbudjetti 0 (sallittu 1–30)",
         "team 3 testing budget 0 (allowed 1–30)"},
        {"an engine offer", [](World& w, double v) { w.EngineOfferLevel(3, 1) = static_cast<i16>(v); },
         R::OfferLevel, 20, "pelaajan 1 moottoritarjouksen 3 taso 20 (sallittu 0–19)",
         "player 1 engine offer 3 level 20 (allowed 0–19)"},
        {"a sum in millions", [](World& w, double v) { w.TeamSponsorMoney[3] = Currency::fromDouble(v); },
         R::Price, 1500000, "tallin 3 sponsorin maksu 1 500 000 (sallittu 0–1 000 000)",
         "team 3 sponsor payment 1,500,000 (allowed 0–1,000,000)"},
    };
    return cases;
}

// Starts a game in 2000 on team 2 and copies its world out, so every case begins from the same
// started world; the check on slot 7 makes sure the driver cases write to a named driver.
std::unique_ptr<World> StartedWorld() {
    TestGame t;
    test::StartNewGame(t.game, 2000, {2});
    EXPECT_FALSE(t.w().PersonName[7].empty());
    // The copy is taken while t is still alive, before it is destroyed on return.
    return std::make_unique<World>(t.w());
}

} // namespace

// For each case both bounds are set in a fresh copy of the started world, which must pass the
// invariants, save to slot 2 and load back in a second game to the same save data.
TEST(ValueRanges, AWorldAtTheRulesExtremesSavesAndLoadsBackEqual) {
    const auto start = StartedWorld();
    for (const Case& c : Cases()) {
        for (const double v : {c.range.lo, c.range.hi}) {
            SCOPED_TRACE(std::string(c.what) + " at " + NumberText(v));
            TestGame t;
            t.game.adoptWorld(std::make_unique<World>(*start));
            c.set(t.w(), v);
            // An empty list means the invariants accept the world.
            EXPECT_EQ(CheckSavedWorld(t.w()), std::vector<std::string>{});
            SaveGameAs(t.game, 2, CheckSavedWorld);
            TestGame back;
            // Sharing the first game's save folder lets the second game load the slot just
            // written.
            back.game.saveDir = t.game.saveDir;
            LoadGame(back.game, 2, CheckSavedWorld);
            EXPECT_EQ(WriteSaveData(back.w()), WriteSaveData(t.w()));
            // Read over the running world, the file gives every value back as it was.
            auto over = std::make_unique<World>(t.w());
            // Info and data are read straight from the written text, without files, over a world
            // already holding the same values, to show that reading over a running world leaves
            // each value as saved.
            RecordReader info("info", WriteSlotInfo(t.w()));
            RecordReader data("data", WriteSaveData(t.w()));
            ReadSaveData(data, *over, ReadSlotInfo(info));
            EXPECT_TRUE(*over == t.w());
        }
    }
}

namespace {

// What the invariants and the loader (with no further rules) say of the world `start` with the
// case's value one step past its bound, loaded over the running game from its slot 4.
struct Refusals {
    std::vector<std::string> invariants;
    std::string loader; // empty when it loaded
    // The damaged data file's path, which the English loader message quotes in full.
    std::filesystem::path file;
};
// Writes start with the case's past value as slot 4 of the running game, keeps the invariants'
// complaints about that world, then loads slot 4 without further rules and keeps the FileError
// text; a load that succeeds leaves loader empty.
Refusals RefusalsFor(const World& start, const Case& c, TestGame& running) {
    auto damaged = std::make_unique<World>(start);
    c.set(*damaged, c.past);
    // The invariants are run on the damaged world itself, before any file exists.
    Refusals r{CheckSavedWorld(*damaged), {}, SlotFolder(running.game.saveDir, 4) / "savedata.444"};
    // The running game has not saved to slot 4, so its folder is made here.
    std::filesystem::create_directories(r.file.parent_path());
    // Both files are encoded to Cp1252 before writing.
    test::WriteBytes(r.file.parent_path() / "info.444", EncodeCp1252(WriteSlotInfo(*damaged)));
    test::WriteBytes(r.file, EncodeCp1252(WriteSaveData(*damaged)));
    try {
        LoadGame(running.game, 4);
    } catch (const FileError& e) {
        r.loader = e.what();
    }
    return r;
}

} // namespace

// Every case is loaded over one running game, started in 1988 on team 6; its refusal must appear
// among the invariants' lines and, followed by a full stop, inside the loader's message.
TEST(ValueRanges, AValuePastItsBoundIsRefusedInTheSameFinnishWordsByTheLoaderAndTheInvariants) {
    const auto start = StartedWorld();
    TestGame running;
    test::StartNewGame(running.game, 1988, {6});
    const auto before = std::make_unique<World>(running.w());
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        const Refusals r = RefusalsFor(*start, c, running);
        EXPECT_NE(std::find(r.invariants.begin(), r.invariants.end(), c.refusal), r.invariants.end())
            << (r.invariants.empty() ? "nothing" : r.invariants.front());
        // The loader holds the file to the same table even with no further rules.
        EXPECT_NE(r.loader.find(std::string(c.refusal) + "."), std::string::npos) << r.loader;
        // The message must also name the slot's folder, save4 for slot 4.
        EXPECT_NE(r.loader.find("save4"), std::string::npos) << r.loader;
    }
    // Refused loads must leave the running world as it was before the loop.
    EXPECT_TRUE(running.w() == *before);
}

// The same damaged files under English: here the loader's whole message is matched, path and
// closing full stop included.
TEST(ValueRanges, InEnglishTheLoaderAndTheInvariantsRefuseInEnglish) {
    const auto start = StartedWorld();
    TestGame running;
    test::StartNewGame(running.game, 1988, {6});
    test::InEnglish english;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        const Refusals r = RefusalsFor(*start, c, running);
        EXPECT_NE(std::find(r.invariants.begin(), r.invariants.end(), c.english), r.invariants.end())
            << (r.invariants.empty() ? "nothing" : r.invariants.front());
        EXPECT_EQ(r.loader, "The file " + r.file.string() + " is damaged: " + c.english + ".");
    }
    // The English switch must report no missing texts after all the refusals.
    EXPECT_EQ(english.missing(), std::vector<std::string>{});
}

// Finnish number text: a decimal comma, no trailing zeros, and thousand groups split by spaces
// only from five digits up, so 1000 stays whole while 10000 becomes "10 000".
TEST(ValueRanges, NumbersReadAsTheFinnishWriteThem) {
    const std::pair<double, const char*> cases[] = {
        {22, "22"},
        {20.5, "20,5"},
        {-0.1, "-0,1"},
        {0.25, "0,25"},
        {1000, "1000"},
        {10000, "10 000"},
        {1e13, "10 000 000 000 000"},
        {-30000, "-30 000"},
        {1.2345, "1,2345"},
        {0, "0"},
        {1e15, "1 000 000 000 000 000"},
    };
    // The value itself is printed beside a failure to show which case went wrong.
    for (const auto& [v, text] : cases) EXPECT_EQ(NumberText(v), text) << v;
}
