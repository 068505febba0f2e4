// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The press conference after qualifying and after the race, and the step by which
// every pass through it moves the race weekend on.

#include <array>
#include <functional>
#include <string>

#include "world/ScreenId.h"
#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

// Replaces every {name} of a text by fill(name), left to right, so a placeholder that needs
// a draw gets it where it stands in the text.
std::string FillPlaceholders(const std::string& text,
                             const std::function<std::string(const std::string&)>& fill);

// RaceWeekendStage + 1; past the race the weekend is over (stage 0) and the calendar moves
// to the next race, or to none after the last one.
void AdvanceRaceWeekend(World& w);

inline constexpr const char* PressSignOff =
    N_("That's all from the press room, folks!                                        "
       "Ja me päätämme lähetyksen tähän.");

struct PressConferenceView {
    // Set when the screen passes on at once without interviews (after the warm-up).
    ScreenId passOn = ScreenId::None;
    std::string intro;
    std::array<std::string, 3> speakers; // the drivers placed 1..3
    std::array<std::string, 3> answers;
    std::string signOff = Tr(PressSignOff);
    std::string okCaption = Tr("OK");
};

class PressConferenceScreen : public Screen {
  public:
    ScreenId enter() override { return activate(); }
    explicit PressConferenceScreen(Game& g) : g_(g) {}

    // Returns ScreenId::None when the conference is shown, or the screen to show instead:
    // after the warm-up the weekend moves on to the commentary (race reports on) or straight
    // to the race.
    ScreenId activate();
    PressConferenceView view() const { return v_; }
    // "OK": the weekend moves on and the results screen opens in the new stage.
    ScreenId ok() override;

  private:
    void interviews(bool race);
    std::string answer(const char* text);

    Game& g_;
    PressConferenceView v_;
};

} // namespace vp
