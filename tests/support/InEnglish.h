// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays a test in English with the game's own catalogue (the one the build makes from po/), and
// back in Finnish when the object goes.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "world/Tr.h"

namespace vp::test {

class InEnglish {
  public:
    InEnglish() : before_(TextsWithoutTranslation().size()) {
        EXPECT_TRUE(SetLanguage(Language::English, VAUHTIPOMO_GAME_LOCALE_DIR));
    }
    ~InEnglish() { SetLanguage(Language::Finnish); }
    InEnglish(const InEnglish&) = delete;
    InEnglish& operator=(const InEnglish&) = delete;

    // The texts looked up in vain since the test went English (the list is the process's).
    std::vector<std::string> missing() const {
        const auto all = TextsWithoutTranslation();
        return {all.begin() + static_cast<std::ptrdiff_t>(before_), all.end()};
    }

  private:
    std::size_t before_;
};

} // namespace vp::test
