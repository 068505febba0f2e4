// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/Evening.h"

#include "development/Development.h"
#include "development/Reliability.h"
#include "events/Outcomes.h"
#include "events/WeeklyChecks.h"
#include "management/Contracts.h"
#include "management/Standings.h"

namespace vp {

namespace {

// The event's subject, drawn before anything else of the event.
void PickSubject(EventContext& c, EventSubject subject) {
    World& w = c.w;
    switch (subject) {
    case EventSubject::None:
        break;
    case EventSubject::OwnDriver:
        c.slot = PickOwnDriver(c.g);
        // own is true only when the drawn driver belongs to the current team.
        c.own = TeamOfPerson(c.slot) == c.team;
        break;
    case EventSubject::RivalDriver:
        c.slot = PickRivalRaceDriver(c.g);
        break;
    case EventSubject::RivalTeam:
        c.rival = PickRivalTeam(c.g, WhenNoneFits::KeepLastOf1001);
        break;
    case EventSubject::InjectionDriver: {
        // The first or the second driver with equal chance; an empty seat falls back on the
        // first, then the second; without either nobody is offered the injection.
        const int first = FirstDriverSlot(c.team), second = SecondDriverSlot(c.team);
        int s = c.g.random.draw(2) == 0 ? first : second;
        if (w.PersonName[s].empty()) s = first;
        if (w.PersonName[s].empty()) s = second;
        // A slot of 0 means nobody; own follows from it.
        c.slot = w.PersonName[s].empty() ? 0 : s;
        c.own = c.slot != 0;
        break;
    }
    }
}

// Turns each CR into CR LF for the view; all other characters pass through unchanged.
std::string WithLineFeeds(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (char ch : text) {
        out += ch;
        if (ch == '\r') out += '\n';
    }
    return out;
}

} // namespace

bool DrawEveningMessage(Game& g) {
    World& w = g.world();
    // The reseed comes before the draw, so the event number depends on the clock and not on
    // earlier draws.
    g.random.reseedFromClock();
    const int last = w.PendingEvent[w.CurrentPlayer].floorInt();
    int n;
    // Redraws until the number differs from the one stored last evening, then stores it so the
    // next evening avoids it.
    do n = g.random.wholeNumber(EveningDrawRange);
    while (n == last);
    w.PendingEvent[w.CurrentPlayer] = n;

    const EveningEvent* event = FindEveningEvent(n);
    // A number with no event gives the flat battery message and no question.
    if (!event) {
        w.MessageLines[1] = Tr(FlatBatteryText);
        return false;
    }
    EventContext c(g);
    PickSubject(c, event->subject);
    // An event without a condition always takes its main case.
    const EventCase& chosen = (!event->condition || event->condition(c)) ? event->main : event->otherwise;
    if (chosen.draw) chosen.draw(c);
    // The text is written before the effect runs, so it sees the case's own dice but not its
    // changes.
    w.MessageLines[1] = chosen.text(c);
    if (chosen.effect) chosen.effect(c);
    return chosen.asks;
}

void RunEveningChecks(Game& g) {
    InspectAfterRace(g);
    CheckWageDiscontent(g);
    AgeTrucks(g);
    DevelopPlayerTeam(g);
    // The findings decide for themselves whether this week is one for them.
    FindReliabilityPlayer(g);
    CheckOwnDriverRetirements(g);
    CheckOwnDesignerRetirement(g);
}

void RunWeeklyTick(Game& g) {
    World& w = g.world();
    WeeklyDriverTick(w);
    UpdateStaffMorale(g);
    // The inspection flag is cleared only after the drivers and staff morale are updated.
    w.InspectionDue = false;
}

ScreenId EveningScreen::enter() {
    World& w = g_.world();
    w.MessageLines[1].clear();
    w.MessageLines[2].clear();
    w.MessageLines[3].clear();
    w.EveningQuestionPending = DrawEveningMessage(g_);
    RunEveningChecks(g_);
    return ScreenId::None;
}

EveningView EveningScreen::view() const {
    const World& w = g_.world();
    EveningView v;
    v.message = w.MessageLines[1];
    v.outcome = w.MessageLines[2];
    v.notes = WithLineFeeds(w.MessageLines[3]);
    // The manager's name shows only in a two-player game.
    if (w.PlayerCount == 2) {
        v.managerVisible = true;
        v.manager = w.TeamPrincipal[w.CurrentTeam.floorInt()];
    }
    const bool question = w.EveningQuestionPending;
    v.questionPending = question;
    v.okVisible = !question;
    v.answersVisible = question;
    // While a question waits, only the answers show; OK, outcome, notes and the sleep text are
    // hidden.
    v.outcomeVisible = v.notesVisible = v.sleepVisible = !question;
    return v;
}

// The question closes only once its answer has been applied: an answer that fails leaves it
// open, with the world as it was.
void EveningScreen::yes() {
    World& w = g_.world();
    if (!w.EveningQuestionPending) return;
    ApplyYesAnswer(g_);
    w.EveningQuestionPending = false;
}

// As in yes(), the flag drops only after ApplyNoAnswer returns.
void EveningScreen::no() {
    World& w = g_.world();
    if (!w.EveningQuestionPending) return;
    ApplyNoAnswer(g_);
    w.EveningQuestionPending = false;
}

ScreenId EveningScreen::ok() {
    World& w = g_.world();
    if (w.EveningQuestionPending) return ScreenId::None;
    w.MessageLines[1].clear();
    w.MessageLines[2].clear();
    // Player 1's OK in a two-player game passes the turn without the weekly tick; only the last
    // player's OK switches back to player 1 and runs the tick.
    if (w.PlayerCount == 2 && w.CurrentPlayer == 1) {
        w.CurrentPlayer = 2;
        w.CurrentTeam = w.PlayerTeam[2];
        return ScreenId::Evening;
    }
    w.CurrentPlayer = 1;
    w.CurrentTeam = w.PlayerTeam[1];
    RunWeeklyTick(g_);
    return ScreenId::Office;
}

} // namespace vp
