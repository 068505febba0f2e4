// SPDX-License-Identifier: GPL-3.0-or-later
// Every word of the shipped data files that a player reads and that is a Finnish word (the
// countries) is in the catalogue's list, so a word added to a data file cannot miss its
// translation.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "files/DataLoader.h"
#include "files/DataWords.h"
#include "support/InEnglish.h"
#include "support/TestSupport.h"

namespace vp {
namespace {

// The countries the shipped files give: the name groups' pools, and each starting season's
// drivers and tracks.
std::set<std::string> ShippedCountries() {
    Game g(test::ShippedDataDir(), {}, nullptr);
    LoadNamePools(g);
    std::set<std::string> words;
    auto add = [&](const std::string& word) {
        if (!word.empty()) words.insert(word);
    };
    for (int group = 1; group <= NameGroups; ++group)
        for (int i = 1; i <= g.world().CountryCount[group]; ++i) add(g.world().CountryPool(i, group));
    for (int year : StartingYears) {
        g.world().SeasonYear = year;
        LoadSeasonData(g);
        for (int p = 1; p <= MaxPersons; ++p) add(g.world().PersonNationality[p]);
        for (int k = 1; k <= TrackSlots; ++k) add(g.world().TrackCountry[k]);
    }
    return words;
}

TEST(DataWords, EveryCountryOfTheShippedFilesIsListedForTheCatalogue) {
    const std::set<std::string> countries = ShippedCountries();
    ASSERT_GT(countries.size(), 30u); // the pools and the seasons were read
    const auto listed = DataWords();
    for (const std::string& word : countries)
        EXPECT_NE(std::find(listed.begin(), listed.end(), word), listed.end())
            << word << " is missing from files/DataWords.cpp";
    const std::set<std::string> once(listed.begin(), listed.end());
    EXPECT_EQ(once.size(), listed.size()) << "a word is listed twice";
}

TEST(DataWords, EveryListedWordHasItsEnglish) {
    test::InEnglish english;
    EXPECT_EQ(TrWord("Saksa"), "Germany");
    EXPECT_EQ(TrWord("Iso-Britannia"), "Great Britain");
    for (const char* word : DataWords()) TrWord(word);
    EXPECT_EQ(english.missing(), std::vector<std::string>{});
    EXPECT_EQ(TrWord("Keimola"), "Keimola"); // a name is not a listed word and stays as it is
}

} // namespace
} // namespace vp
