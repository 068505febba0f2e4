// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/Evening.h"
#include "events/EveningFixture.h"

using namespace vp;
using test::Die;
using vp::test::EveningGame;

namespace {

// The team's weekly development: seven areas of four dice, every threshold missed.
void NoDevelopment(std::vector<double>& d) {
    // All 28 draws sit at 0.999 so no area's threshold is met; the count has to match the
    // development step's draws exactly, or every later die in the script lands on the wrong check.
    d.insert(d.end(), 7 * 4, 0.999);
}

// One evening's dice: the event number and its own dice, the wage check (content workers: one
// draw), the truck ageing (no wear) and the development (nothing gained).
std::vector<double> EveningDice(int n, std::vector<double> own = {}) {
    // The event number is drawn first, so it leads the script and its own dice follow it directly.
    std::vector<double> d{Die(n, EveningDrawRange)};
    d.insert(d.end(), own.begin(), own.end());
    // With 750 content workers the wage check takes only this draw, so no grumbling die follows.
    d.push_back(0.0);        // wage: x = 1
    d.push_back(Die(1, 52)); // trucks: x = 1
    NoDevelopment(d);
    return d;
}

// The weekly tick's morale update: every team (week 10) draws its truck die only.
std::vector<double> TickDice(int teams) {
    // Twelve zeros for the fixture's twelve teams, one per team; a different team count needs a
    // matching length.
    return std::vector<double>(teams, 0.0);
}

} // namespace

// Event 80 is a plain message, so entering stays on the screen with Ok already showing; the notes
// come out empty even though last week's lines are still in MessageLines.
TEST(EveningScreen, MessageThenNotesAndOkBackToTheOffice) {
    EveningGame f;
    EveningScreen screen(f.g);
    f.w.MessageLines[3] = "last week's notes";
    // Mood 2 with condition 1 is expected to become mood 0 and condition 2, which shows that the
    // weekly tick ran on Ok.
    f.w.personMood(5) = 2; // runs out at this week's tick
    f.w.PersonCondition[5] = 1;
    f.dice(EveningDice(80));
    EXPECT_EQ(screen.enter(), ScreenId::None);
    const EveningView v = screen.view();
    EXPECT_EQ(v.heading, "Illan jo hämärtyessä kännykkääsi läsähtää tekstiviesti:");
    EXPECT_EQ(v.message, "Puhelimestasi on akku loppu...");
    EXPECT_EQ(v.notes, "");
    EXPECT_EQ(v.sleep, "Suljet puhelimesi ja käyt nukkumaan.");
    EXPECT_TRUE(v.okVisible);
    EXPECT_FALSE(v.answersVisible);
    EXPECT_FALSE(v.managerVisible);
    EXPECT_FALSE(v.questionPending);
    // Showing it again draws nothing.
    EXPECT_EQ(screen.view().message, v.message);

    // InspectionDue is set only after entering, so the evening's notes skip the inspection; the
    // tick on Ok clears it and empties MessageLines.
    f.w.InspectionDue = true;
    f.dice(TickDice(12));
    EXPECT_EQ(screen.ok(), ScreenId::Office);
    EXPECT_EQ(f.w.personMood(5), 0);
    EXPECT_EQ(f.w.PersonCondition[5], 2);
    EXPECT_FALSE(f.w.InspectionDue);
    EXPECT_EQ(f.w.MessageLines[1], "");
}

// Event 9 asks a question: Ok returns None until it is answered, and the answer is given an empty
// script, so it must draw no dice.
TEST(EveningScreen, QuestionBlocksOkUntilAnsweredOnce) {
    for (const bool yes : {true, false}) {
        EveningGame f;
        EveningScreen screen(f.g);
        f.dice(EveningDice(9));
        screen.enter();
        EveningView v = screen.view();
        EXPECT_TRUE(v.questionPending);
        EXPECT_FALSE(v.okVisible);
        EXPECT_TRUE(v.answersVisible);
        EXPECT_EQ(v.yesCaption, "Kyllä");
        EXPECT_EQ(v.noCaption, "Ei");
        EXPECT_FALSE(v.notesVisible);
        EXPECT_FALSE(v.outcomeVisible);
        EXPECT_FALSE(v.sleepVisible);
        EXPECT_EQ(screen.ok(), ScreenId::None);

        f.dice({});
        yes ? screen.yes() : screen.no();
        v = screen.view();
        EXPECT_FALSE(v.questionPending);
        EXPECT_TRUE(v.okVisible);
        EXPECT_FALSE(v.answersVisible);
        EXPECT_TRUE(v.outcomeVisible && v.notesVisible && v.sleepVisible);
        EXPECT_EQ(v.outcome,
                  yes ? "Hörppölä on tyytyväinen ja lähettää sinulle miljoonan euron shekin."
                      : "Hörppölä ei ole ollenkaan tyytyväinen asiaan ja päättää lähettää sinulle mätiä "
                        "kananmunia sisältävän viulun!");
        // A second answer changes nothing.
        screen.yes();
        screen.no();
        // Only the first answer counts: yes adds one million (50,000,000 to 51,000,000) and no
        // leaves the money alone, whatever was pressed later.
        EXPECT_EQ(f.money(), Currency(yes ? 51'000'000 : 50'000'000));
        f.dice(TickDice(12));
        EXPECT_EQ(screen.ok(), ScreenId::Office);
        EXPECT_EQ(f.w.MessageLines[2], "");
    }
}

// Team 2 holds slots 5 to 8 (4 * 2 - 3 = 5); clearing the contracts of 5 and 6 sets up the
// sanction. Zero content workers with a wage draw of 0.5 add a grumbling die. Each note is
// preceded by "\r\n".
TEST(EveningScreen, NotesOfTheWeekInOrderWithWindowsLineBreaks) {
    EveningGame f;
    EveningScreen screen(f.g);
    f.w.InspectionDue = true;
    f.w.PersonContract[5] = 0;
    f.w.PersonContract[6] = 0;
    f.w.StaffWorkforce(2, 1) = 0;
    std::vector<double> d{Die(80, EveningDrawRange)};
    d.push_back(0.0);        // inspection: gadget 1, not fitted
    d.push_back(0.5);        // wage x
    d.push_back(Die(1, 3));  // grumbling
    d.push_back(Die(4, 52)); // a truck wears out
    NoDevelopment(d);
    f.dice(d);
    screen.enter();
    EXPECT_EQ(screen.view().notes,
              "\r\nKoska tallisi molemmat autot eivät startanneet kilpailuun, FIA langettaa sinulle 10 "
              "miljoonan euron "
              "sanktion.\r\n"
              "Työntekijät eivät ole tyytyväisiä palkkoihinsa.\r\n"
              "Yksi kuljetusrekkasi on vanhentunut ja se joudutaan poistamaan käytöstä.");
}

// In week 40 an age check follows development, and only slot 5 (age 36) is asked; slots 6 to 8
// stay 25, so Die(4, 15) is the only extra draw. Here the notes begin with two line breaks and end
// with one.
TEST(EveningScreen, OwnRetirementsAreAnnouncedAmongTheNotes) {
    EveningGame f;
    EveningScreen screen(f.g);
    f.w.Week = 40;
    f.w.PersonAge[5] = 36;
    std::vector<double> d = EveningDice(80);
    d.push_back(Die(4, 15)); // slot 5 retires; 6..8 are too young to ask
    f.dice(d);
    screen.enter();
    EXPECT_TRUE(f.w.PersonRetiring[5]);
    EXPECT_EQ(screen.view().notes,
              "\r\n\r\nKuski5 on ikääntynyt ja päättää lopettaa uransa sopimuksen loputtua.\r\n");
}

// Ok after player 1 hands the evening to player 2 (team 7) without drawing dice or running the
// tick, so mood 5 stays 3. Only player 2's Ok returns to the office, runs the tick once and
// restores player 1 and team 2.
TEST(EveningScreen, TwoPlayersEachHaveTheirEveningAndTheTickRunsOnce) {
    EveningGame f;
    f.w.PlayerCount = 2;
    f.w.PlayerTeam[2] = 7;
    f.w.TeamPrincipal[2] = "Eka";
    f.w.TeamPrincipal[7] = "Toka";
    f.w.StaffWorkforce(2, 2) = 750;
    f.w.personMood(5) = 3; // runs out at the tick
    EveningScreen screen(f.g);

    f.dice(EveningDice(9));
    screen.enter();
    EXPECT_EQ(screen.view().manager, "Eka");
    EXPECT_TRUE(screen.view().managerVisible);
    f.dice({});
    screen.no();
    f.dice({});
    EXPECT_EQ(screen.ok(), ScreenId::Evening); // player 2's evening; no tick yet
    EXPECT_EQ(f.w.CurrentPlayer, 2);
    EXPECT_EQ(f.w.CurrentTeam.floorInt(), 7);
    EXPECT_EQ(f.w.personMood(5), 3);

    f.dice(EveningDice(9)); // player 2 may have player 1's event
    screen.enter();
    EXPECT_EQ(screen.view().manager, "Toka");
    EXPECT_TRUE(screen.view().questionPending);
    // Each player keeps their own drawn event, so player 2 can draw event 9 again.
    EXPECT_EQ(f.w.PendingEvent[2].floorInt(), 9);
    f.dice({});
    screen.yes();
    // The cheque goes only to the current team (7); team 2 answered no and stays at 50,000,000.
    EXPECT_EQ(f.w.TeamMoney[7], Currency(51'000'000));
    EXPECT_EQ(f.w.TeamMoney[2], Currency(50'000'000));
    f.dice(TickDice(12));
    EXPECT_EQ(screen.ok(), ScreenId::Office);
    EXPECT_EQ(f.w.CurrentPlayer, 1);
    EXPECT_EQ(f.w.CurrentTeam.floorInt(), 2);
    EXPECT_EQ(f.w.personMood(5), 0);
}
