// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays a test in English with the game's own catalogue (the one the build makes from po/), and
// back in Finnish when the object goes.

#include <gtest/gtest.h>

#include "world/Tr.h"

namespace vp::test {

class InEnglish {
  public:
    InEnglish() { EXPECT_TRUE(SetLanguage(Language::English, VAUHTIPOMO_GAME_LOCALE_DIR)); }
    ~InEnglish() { SetLanguage(Language::Finnish); }
    InEnglish(const InEnglish&) = delete;
    InEnglish& operator=(const InEnglish&) = delete;
};

} // namespace vp::test
