// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The race commentary: a TV dialogue of the chosen commentator pair before the
// race, shown when race reports are on. It also decides the race's weather.

#include <string>
#include <vector>

#include "world/ScreenId.h"
#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

struct CommentaryView {
    std::vector<std::string> lines; // the dialogue, line by line
    std::string text;               // every line ended by CR LF
    std::string okCaption = Tr("OK");
};

class CommentaryScreen : public Screen {
  public:
    ScreenId enter() override {
        activate();
        return ScreenId::None;
    }
    explicit CommentaryScreen(Game& g) : g_(g) {}

    // Writes the commentary and draws the race weather (SessionWeather) anew.
    void activate();
    CommentaryView view() const { return v_; }
    // "OK": on to the race.
    ScreenId ok() override { return ScreenId::RaceResults; }

  private:
    Game& g_;
    CommentaryView v_;
};

} // namespace vp
