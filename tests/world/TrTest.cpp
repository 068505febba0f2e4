// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Tr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace vp {
namespace {

// Switches the process to English with the tests' catalogue and back to Finnish afterwards.
class English : public ::testing::Test {
  protected:
    // ASSERT here stops the test before its body when the test catalogue can't be loaded, so no
    // English expectation runs against Finnish texts.
    void SetUp() override { ASSERT_TRUE(SetLanguage(Language::English, VAUHTIPOMO_TEST_LOCALE_DIR)); }
    // Restoring Finnish matters to the plain tests, which assert at their start that the language
    // is Finnish.
    void TearDown() override { SetLanguage(Language::Finnish); }
};

TEST(Language, FinnishGivesTheTextsAsWrittenAndTheComma) {
    ASSERT_EQ(CurrentLanguage(), Language::Finnish);
    const char* text = "Asetukset";
    // EXPECT_EQ on two char pointers compares addresses, so this passes only when Tr hands back
    // its own argument.
    EXPECT_EQ(Tr(text), text); // the very same text, no lookup
    EXPECT_STREQ(TrN("{1} viikko", "{1} viikkoa", 1), "{1} viikko");
    EXPECT_STREQ(TrN("{1} viikko", "{1} viikkoa", 4), "{1} viikkoa");
    EXPECT_STREQ(TrCtx("kaupunki", "Monaco"), "Monaco");
    EXPECT_EQ(TrWord("Etelä-Afrikka"), "Etelä-Afrikka");
    EXPECT_EQ(DecimalMark(), ',');
    Tr("Vain suomeksi"); // Finnish looks nothing up, so nothing is missing
    const auto misses = TextsWithoutTranslation();
    EXPECT_EQ(std::find(misses.begin(), misses.end(), "Vain suomeksi"), misses.end());
}

TEST(Language, CodesAndAMissingCatalogue) {
    Language lang = Language::Finnish;
    EXPECT_TRUE(LanguageFromCode("en", lang));
    EXPECT_EQ(lang, Language::English);
    EXPECT_TRUE(LanguageFromCode("fi", lang));
    EXPECT_EQ(lang, Language::Finnish);
    // An unknown code and an empty one are both refused.
    EXPECT_FALSE(LanguageFromCode("sv", lang));
    EXPECT_FALSE(LanguageFromCode("", lang));
    EXPECT_STREQ(LanguageCode(Language::English), "en");
    // No catalogue where it is looked for: the game stays Finnish.
    EXPECT_FALSE(SetLanguage(Language::English, "/nonexistent"));
    // An empty directory fails the same way as one that doesn't exist.
    EXPECT_FALSE(SetLanguage(Language::English, {}));
    // Neither failed call changed the language.
    EXPECT_EQ(CurrentLanguage(), Language::Finnish);
}

TEST_F(English, TextsComeFromTheCatalogue) {
    EXPECT_STREQ(Tr("Asetukset"), "Settings");
    // The English sentence moves the place to its end; Fill still puts Pekka where {1} now stands.
    EXPECT_EQ(Fill(Tr("{1} voittaa matsin."), "Pekka"), "The match goes to Pekka.");
    EXPECT_STREQ(TrN("{1} viikko", "{1} viikkoa", 1), "{1} week");
    // Only the count 1 picks the singular: 0 and -2 both give the plural.
    EXPECT_STREQ(TrN("{1} viikko", "{1} viikkoa", 0), "{1} weeks");
    EXPECT_STREQ(TrN("{1} viikko", "{1} viikkoa", -2), "{1} weeks");
    EXPECT_STREQ(TrCtx("kaupunki", "Monaco"), "Monte Carlo");
    EXPECT_STREQ(Tr("Monaco"), "Monaco"); // the same word without the context is not translated
    EXPECT_EQ(TrWord("Etelä-Afrikka"), "South Africa");
    // A word with no entry comes back unchanged and, as the checks below show, is recorded as
    // missing.
    EXPECT_EQ(TrWord("Atlantis"), "Atlantis");
    EXPECT_STREQ(Tr("Ei käännöstä"), "Ei käännöstä");
    const auto misses = TextsWithoutTranslation();
    EXPECT_NE(std::find(misses.begin(), misses.end(), "Ei käännöstä"), misses.end());
    EXPECT_NE(std::find(misses.begin(), misses.end(), "Atlantis"), misses.end());
    // A text the catalogue holds is not recorded as missing.
    EXPECT_EQ(std::find(misses.begin(), misses.end(), "Asetukset"), misses.end());
    EXPECT_STREQ(Tr(""), ""); // the empty text is the catalogue's header, never shown
    // English writes decimals with a point, where Finnish used a comma.
    EXPECT_EQ(DecimalMark(), '.');
}

TEST(Fill, PlacesTakeTheirPiecesInAnyOrder) {
    struct Case {
        const char* text;
        std::string expected;
    };
    const Case cases[] = {
        {"{1} voittaa, {2} häviää.", "Aku voittaa, Iines häviää."},
        {"{2} loses to {1}.", "Iines loses to Aku."},
        {"{1} ja {1}", "Aku ja Aku"},
        {"ei paikkoja", "ei paikkoja"},
        {"{3} {0} {A} {12} {", "{3} {0} {A} {12} {"}, // only {1}..{count} are places
        {"}{1}{", "}Aku{"},
        {"", ""},
    };
    // Each case is filled with the same two pieces, Aku for {1} and Iines for {2}.
    for (const auto& c : cases) EXPECT_EQ(Fill(c.text, "Aku", "Iines"), c.expected) << c.text;
    // Pieces may be of different types; an int and a std::string are both written as text.
    EXPECT_EQ(Fill("Laskusi on {1} euroa ({2} M€).", 500, std::string("0,5")),
              "Laskusi on 500 euroa (0,5 M€).");
    EXPECT_EQ(Fill("{1}", -7LL), "-7");
    // Pieces are written side by side with nothing between: 12 and 3 give 123.
    EXPECT_EQ(Fill("{1}{2}", std::int16_t{12}, 3u), "123");
}

} // namespace
} // namespace vp
