// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers on the screens follow the player's language (a comma in Finnish, a point in English);
// the files' numbers never do.

#include <gtest/gtest.h>

#include "files/RecordFormat.h"
#include "support/InEnglish.h"
#include "world/Ranges.h"
#include "world/Text.h"

namespace vp {
namespace {

struct Case {
    // A function rather than a fixed string, so each call formats anew under whatever language is
    // set at that moment.
    std::string (*text)();
    const char* finnish;
    const char* english;
};

// Worked values: Currency::fromRaw(125000) reads as 12.5 and fromRaw(-1) as -0.0001, so a raw unit
// is a ten-thousandth; DecimalText(-0.0001, 2) rounds to "0" with no minus sign; NumberText groups
// thousands only from five digits up, leaving 1000 whole.
const Case Cases[] = {
    {[] { return DecimalText(12.5); }, "12,5", "12.5"},
    {[] { return DecimalText(-0.25); }, "-0,25", "-0.25"},
    {[] { return DecimalText(7.0); }, "7", "7"},
    {[] { return DecimalText(1.96, 1); }, "2", "2"},
    {[] { return DecimalText(-0.0001, 2); }, "0", "0"},
    {[] { return DecimalText(Currency::fromRaw(125000)); }, "12,5", "12.5"},
    {[] { return DecimalText(Currency::fromRaw(-1)); }, "-0,0001", "-0.0001"},
    {[] { return OfficeCashText(Currency(100'000'000)); }, "  100 000 000  € (100,00 M€)",
     "  100 000 000  € (100.00 M€)"},
    {[] { return OfficeCashText(Currency(-1'234'567)); }, "-1 234 567  € (-1,23 M€)",
     "-1 234 567  € (-1.23 M€)"},
    {[] { return NumberText(20.5); }, "20,5", "20.5"},
    {[] { return NumberText(-30000); }, "-30 000", "-30,000"},
    {[] { return NumberText(1000); }, "1000", "1000"},
    {[] { return NumberText(1234567.25); }, "1 234 567,25", "1,234,567.25"},
    // The files' own forms, whatever the language.
    {[] { return FormatCurrency(Currency::fromRaw(125000)); }, "12.5", "12.5"},
    {[] { return FormatNumber(Number(2.25)); }, "2.25", "2.25"},
    {[] { return FormatFloat32(0.5f); }, "0.5", "0.5"},
};

TEST(Numbers, TheScreensTakeTheLanguagesDecimalMarkAndTheFilesNever) {
    // Without a switch the screens use Finnish, so this pass expects the Finnish column.
    for (const Case& c : Cases) EXPECT_EQ(c.text(), c.finnish);
    test::InEnglish english;
    // The file forms at the end must come out the same in both passes.
    for (const Case& c : Cases) EXPECT_EQ(c.text(), c.english);
}

} // namespace
} // namespace vp
