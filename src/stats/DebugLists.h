// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The debug lists: raw state for checking a game by eye. Reached only through the
// office's invisible button; it has nothing but its lists.

#include <string>
#include <vector>

#include "world/ScreenId.h"
#include "stats/Statistics.h"
#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

struct DebugListsView {
    std::string title = Tr("Debug");
    StatsTable persons;   // every occupied person slot: id, name, contract, salary
    StatsTable suppliers; // every team's engine, tyre and oil levels
    StatsTable money;     // every team's yearly income and cost items (M€), staff morale and cash
};

class DebugListsScreen : public Screen {
  public:
    ScreenId enter() override {
        activate();
        return ScreenId::None;
    }
    ScreenId ok() override { return close(); }
    explicit DebugListsScreen(Game& g) : g_(g) {}
    void activate();
    DebugListsView view() const { return v_; }
    // Closing the window.
    ScreenId close() { return ScreenId::Office; }

  private:
    Game& g_;
    DebugListsView v_;
};

} // namespace vp
