// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "Autoplay.h"
#include "events/EveningEvents.h"
#include "support/TestSupport.h"

using namespace vp;

// Every player's week ends on an evening: the tally counts one per player and week, and only
// the events that ask were answered (an unanswered question stops the driver with an error).
TEST(AutoplayEvenings, OneEveningPerPlayerAndWeekEveryQuestionAnswered) {
    test::TempDir saves;
    const auto o = autoplay::ParseOptions({"--year", "2001", "--players", "2", "--weeks", "12", "--seed", "3",
                                           "--event-counts", "--save-dir", saves.path().string(),
                                           "--data-dir", test::ShippedDataDir().string()});
    std::ostringstream out, err;
    ASSERT_EQ(autoplay::Run(o, "autoplay", out, err), 0) << err.str();
    const std::string text = out.str();
    int evenings = 0, answers = 0;
    const std::regex row(R"(\n  (\d+): (\d+), (\d+), (\d+)(?=\n))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it) {
        const int n = std::stoi((*it)[1]);
        const int given = std::stoi((*it)[3]) + std::stoi((*it)[4]);
        evenings += std::stoi((*it)[2]);
        answers += given;
        if (!FindEveningEvent(n)->yes) {
            EXPECT_EQ(given, 0) << "event " << n << " asks nothing";
        }
    }
    const std::regex battery(R"(akku loppu: (\d+))");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, battery)) << text;
    evenings += std::stoi(m[1]);
    EXPECT_EQ(evenings, 2 * 12) << text;
    EXPECT_LE(answers, evenings);
    EXPECT_NE(text.find("Kohtaamatta:"), std::string::npos);
}
