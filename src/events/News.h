// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The weekly television news bulletin: the presenter's greeting, one item of the
// catalogue or a quiet week, the rival teams' retirement, development and reliability notices,
// and the presenter's closing line.

#include <string>

#include "events/NewsItems.h"
#include "world/Game.h"
#include "world/Screen.h"

namespace vp {

// Fills NewsLines(1..3) and applies the drawn item's effects. Run once a week with player 1's
// turn, after the last accounts and the rival teams' weekly turn.
void ComposeNewsBulletin(Game& g);

// Draws the bulletin's number 1..120, never the previous week's (LastNewsIndex), and keeps it.
int DrawNewsNumber(Game& g);

// Composes item n (1..120; above 82 a quiet week) into NewsLines(2) and applies its effects.
// Returns what was drawn. An item whose subject rule finds nobody runs as a quiet week.
NewsDraw ComposeNewsItem(Game& g, int n);

struct NewsView {
    std::string programme;
    std::string greeting;
    std::string body; // read-only, bold, scrolls; every CR as CR LF
    std::string closing;
    std::string okCaption = Tr("OK");
};

// The news bulletin screen.
class NewsScreen : public Screen {
  public:
    explicit NewsScreen(Game& g) : g_(g) {}

    // Composes this week's bulletin.
    ScreenId enter() override;
    NewsView view() const;
    // Leaves for the special screen of weeks 51, 53 and 6, or for the evening.
    ScreenId ok() override;

  private:
    Game& g_;
};

} // namespace vp
