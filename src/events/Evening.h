// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The evening: each player's week ends with a text message on his phone, sometimes a
// question, and the week's notes below it. The last player's OK runs the weekly tick.

#include <string>

#include "events/EveningEvents.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

// Draws the current player's evening event (never the one he had last time), applies it and
// writes its message to MessageLines(1). Returns whether the event asks a question.
// Draws: a reseed, the number (again until it differs), then the event's own dice.
bool DrawEveningMessage(Game& g);

// The evening's work for the current player after the message, in order: the inspection,
// wage discontent, truck ageing, the team's development, the reliability findings and the
// retirement announcements. Notes go to MessageLines(3).
void RunEveningChecks(Game& g);

// The weekly tick after the last player's evening: drivers' condition and mood, every team's
// staff morale; the week's inspection is over.
void RunWeeklyTick(Game& g);

struct EveningView {
    std::string heading = Tr("Illan jo hämärtyessä kännykkääsi läsähtää tekstiviesti:");
    std::string message;
    std::string outcome;
    bool outcomeVisible = true;
    std::string notes; // line breaks as CR LF
    bool notesVisible = true;
    std::string sleep = Tr("Suljet puhelimesi ja käyt nukkumaan.");
    bool sleepVisible = true;
    std::string manager; // the player's name in a two-player game
    bool managerVisible = false;
    std::string okCaption = Tr("OK");
    bool okVisible = true;
    std::string yesCaption = Tr("Kyllä");
    std::string noCaption = Tr("Ei");
    bool answersVisible = false;
    // A question waits for its answer: nothing may leave the screen (a new game aside).
    bool questionPending = false;
};

class EveningScreen : public Screen {
  public:
    explicit EveningScreen(Game& g) : g_(g) {}

    // The current player's evening: message, checks and notes, once.
    ScreenId enter() override;
    EveningView view() const;
    // "OK": refused (None) while a question waits. Player 1's OK in a two-player game hands
    // the evening to player 2 (Evening again); the last player's runs the weekly tick and
    // returns to player 1's office.
    ScreenId ok() override;
    // "Kyllä" / "Ei": the answer, once; then only OK remains.
    void yes();
    void no();
    bool questionPending() const { return g_.world().EveningQuestionPending; }

  private:
    Game& g_;
};

} // namespace vp
