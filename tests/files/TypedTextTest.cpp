// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "files/TypedText.h"
#include "management/Amounts.h"
#include "support/InEnglish.h"

using namespace vp;

// Each case pairs an input with a fragment that the refusal must contain, or nullptr when the
// input must be accepted. Accented Latin letters, the euro sign and the empty string pass. Quotes,
// line breaks, control bytes (including a two-byte C1 one), letters outside the accepted set and
// cut UTF-8 are refused.
TEST(TypedText, RefusesWhatTheFilesCannotHold) {
    struct Case {
        const char* text;
        const char* refusal; // a piece of the message, or nullptr when the text is accepted
    };
    const Case cases[] = {
        {"Äänekoski", nullptr},
        {"Jérôme €", nullptr},
        {"", nullptr},
        {"Tal\"li", "lainausmerkkiä"},
        {"Rivi\nkaksi", "rivinvaihtoa"},
        {"Rivi\rkaksi", "rivinvaihtoa"},
        {"Sarake\tväli", "ohjausmerkkejä"},
        {"Nolla\x01", "ohjausmerkkejä"},
        {"C1 \xC2\x81", "ohjausmerkkejä"},
        {"Ji\xC5\x99\xC3\xAD", "Merkkiä ř"},           // Jiří
        {"Auto \xF0\x9F\x8F\x8E", "ei voi tallentaa"}, // an emoji
        {"Rikki \xC3", "ei voi tallentaa"},            // cut UTF-8
    };
    for (const auto& c : cases) {
        const auto problem = TypedTextProblem(c.text);
        if (c.refusal == nullptr) {
            // The streamed message is built only when the expectation fails, which is when problem
            // holds a message, so the dereference never touches an empty result.
            EXPECT_FALSE(problem) << c.text << ": " << *problem;
        } else {
            ASSERT_TRUE(problem) << c.text;
            // Only a fragment is matched, so the rest of the wording can change without breaking
            // the case.
            EXPECT_NE(problem->find(c.refusal), std::string::npos) << *problem;
        }
    }
}

TEST(TypedText, ANameMustHoldMoreThanBlanks) {
    // Empty input, spaces only and a two-byte UTF-8 blank all count as no name and give the same
    // missing-name message.
    for (const char* empty : {"", " ", "   ", "\xC2\xA0"}) {
        const auto problem = TypedNameProblem(empty);
        ASSERT_TRUE(problem) << "[" << empty << "]";
        EXPECT_EQ(*problem, "Nimi puuttuu! Kirjoita nimi.");
    }
    // Surrounding spaces are allowed when something else is left. The next check shows that a name
    // still goes through the general text rules, so a quote is refused.
    EXPECT_FALSE(TypedNameProblem(" Pomo "));
    EXPECT_TRUE(TypedNameProblem("Po\"mo"));
}

// Empty or blank input reads as 0 and is accepted. Digits may be grouped by a space or the
// two-byte blank, but only with a first group of one to three digits and every later group of
// exactly three, so "1 00", "1000 000" and "1 0000" fail. One leading sign and one decimal mark
// with digits on at least one side are allowed; exponents, hex, inf, nan and doubled marks are
// refused.
TEST(TypedText, AmountsAreWhollyNumbersOrRefused) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"", true, 0},
        {"   ", true, 0},
        {"1500", true, 1500},
        {" 750 ", true, 750},
        {"1 000", true, 1000},
        {"12 345 678", true, 12'345'678},
        {"1\xC2\xA0"
         "000",
         true, 1000},
        {"12,5", true, 12.5},
        {"12.5", true, 12.5},
        {"+40", true, 40},
        {"-3", true, -3},
        {"-0", true, 0},
        {",5", true, 0.5},
        {"7,", true, 7},
        {"1 000,25", true, 1000.25},
        {"5abc", false, 0},
        {"1e6", false, 0},
        {"1.5.5", false, 0},
        {"abc", false, 0},
        {"1,2,3", false, 0},
        {"--5", false, 0},
        {" - 1", false, 0},
        {"1 00", false, 0},
        {"1000 000", false, 0},
        {"1 0000", false, 0},
        {",", false, 0},
        {"-", false, 0},
        {"0x10", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"5 ,5", false, 0},
    };
    for (const auto& c : cases) {
        const TypedAmount a = ParseTypedAmount(c.text);
        EXPECT_EQ(a.ok(), c.ok) << "[" << c.text << "]";
        if (c.ok) {
            EXPECT_DOUBLE_EQ(a.value, c.value) << c.text;
            // "-0" is accepted and must come back as plain zero. EXPECT_DOUBLE_EQ alone would not
            // notice the sign, because -0 equals 0.
            if (c.value == 0) {
                EXPECT_FALSE(std::signbit(a.value)) << c.text << " gives no negative zero";
            }
        } else {
            ASSERT_TRUE(a.problem);
            EXPECT_NE(a.problem->find("ei ole luku"), std::string::npos) << *a.problem;
        }
    }
    // Too many digits for a double is still a number, larger than any range.
    EXPECT_TRUE(std::isinf(ParseTypedAmount(std::string(400, '9')).value));
}

TEST(TypedText, TheDecimalMarkFollowsTheLanguage) {
    // What an amount reads as in each language; NaN where it is refused. Finnish takes a comma
    // or a point for the decimals; English only the point, and a comma there parts thousands.
    const double no = std::nan("");
    struct Case {
        const char* text;
        double finnish, english;   // ParseTypedAmount
        double finnishM, englishM; // ParseMillions
    };
    // In Finnish the comma is a decimal mark, so "1,000" is 1 and "1,000,000" has two marks. In
    // English the comma groups thousands in threes, so "1,00" fails. ParseMillions takes no
    // thousand grouping at all, by space or comma, in either language.
    const Case cases[] = {
        {"12.5", 12.5, 12.5, 12.5, 12.5},
        {"12,5", 12.5, no, 12.5, no},
        {",5", 0.5, no, 0.5, no},
        {".5", 0.5, 0.5, 0.5, 0.5},
        {"1 000", 1000, 1000, no, no},
        {"1,000", 1, 1000, 1, no},
        {"1,000.5", no, 1000.5, no, no},
        {"1 000,5", 1000.5, no, no, no},
        {"1,000,000", no, 1'000'000, no, no},
        {"1,00", 1, no, 1, no},
        {"1.2.3", no, no, no, no},
    };
    auto check = [](const char* text, double expected, bool ok, double value) {
        if (std::isnan(expected)) {
            EXPECT_FALSE(ok) << "[" << text << "] read as " << value;
        } else {
            EXPECT_TRUE(ok) << "[" << text << "]";
            EXPECT_DOUBLE_EQ(value, expected) << "[" << text << "]";
        }
    };
    // Runs every case through both parsers in one language. It is called first in the default
    // Finnish, then again after the switch to English.
    auto both = [&](bool english) {
        for (const Case& c : cases) {
            const TypedAmount a = ParseTypedAmount(c.text);
            check(c.text, english ? c.english : c.finnish, a.ok(), a.value);
            const TypedMillions m = ParseMillions(c.text);
            check(c.text, english ? c.englishM : c.finnishM, m.ok, m.millions.toDouble());
        }
    };
    both(false);
    EXPECT_EQ(*ParseTypedAmount("2,5,").problem,
              "\"2,5,\" ei ole luku. Kirjoita summa numeroina, esimerkiksi 1000 tai 2,5.");
    // From here on the parsers and their messages use English, as the checks below show.
    test::InEnglish english;
    both(true);
    // The refusals speak English and show the English mark.
    EXPECT_EQ(*ParseTypedAmount("2,5").problem,
              "\"2,5\" is not a number. Type the amount in figures, for example 1000 or 2.5.");
    EXPECT_EQ(*TypedNameProblem(" "), "The name is missing! Type a name.");
    EXPECT_EQ(*TypedTextProblem("a\"b"), "The text cannot contain a quotation mark (\").");
}
