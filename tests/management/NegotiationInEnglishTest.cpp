// SPDX-License-Identifier: GPL-3.0-or-later
// A negotiation screen with English chosen: every text it shows comes from the game's
// catalogue, the other side answers in English and the figures take the English decimal point.
#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <string>
#include <vector>

#include "management/DriverFixture.h"
#include "management/DriverLineup.h"
#include "management/Suppliers.h"
#include "support/Figures.h"
#include "world/Tr.h"

using namespace vp;

namespace {

class NegotiationInEnglish : public ::testing::Test {
  protected:
    void SetUp() override {
        // Not the program's own folder: the tests keep a small catalogue of their own there.
        ASSERT_TRUE(SetLanguage(Language::English, VAUHTIPOMO_GAME_LOCALE_DIR));
        missesBefore_ = TextsWithoutTranslation().size();
    }
    void TearDown() override { SetLanguage(Language::Finnish); }

    // The texts looked up in vain since the test began.
    std::vector<std::string> newMisses() const {
        const auto all = TextsWithoutTranslation();
        return {all.begin() + static_cast<std::ptrdiff_t>(missesBefore_), all.end()};
    }

  private:
    std::size_t missesBefore_ = 0;
};

// Every text of the view a player reads, the numbers' lines included.
std::vector<std::string> ShownTexts(const SupplierView& v) {
    std::vector<std::string> s = {v.intro,        v.changeNote,        v.listHeader,       v.bidCaption,
                                  v.bid,          v.bidUnit,           v.negotiateCaption, v.resultFrame,
                                  v.resultText,   v.currentFrame,      v.details,          v.dismissCaption,
                                  v.renewalFrame, v.renewalBidCaption, v.renewalBid,       v.lengthCaption,
                                  v.lengthUnit,   v.renewalText,       v.backCaption};
    s.insert(s.end(), v.rows.begin(), v.rows.end());
    return s;
}

void ExpectNoFinnishLeft(const std::vector<std::string>& texts) {
    const std::regex finnishDecimal("[0-9],[0-9]");
    for (const auto& t : texts) {
        SCOPED_TRACE(t);
        // The offers' names hold no Finnish letters.
        for (const char* finnish : {"ä", "ö", "Ä", "Ö"}) EXPECT_EQ(t.find(finnish), std::string::npos);
        EXPECT_FALSE(std::regex_search(t, finnishDecimal));
    }
}

TEST_F(NegotiationInEnglish, EngineSupplierTalksSignsAndDismissesInEnglish) {
    ScriptedDialogs dialogs;
    Game g;
    g.dialogs = &dialogs;
    World& w = g.world();
    w.TeamCount = 13;
    w.PlayerCount = 1;
    w.PlayerTeam[1] = 4;
    w.CurrentPlayer = 1;
    w.CurrentTeam = 4;
    w.TeamMoney[4] = Currency(100'000'000);
    for (int k = 1; k <= SupplierOfferPlaces; ++k) {
        w.EngineOfferName(k, 1) = "Toimittaja " + std::to_string(k);
        w.EngineOfferYears(k, 1) = 2;
        w.EngineOfferPrice(k, 1) = 10.5 + k; // 11.5, 12.5, ...: the list's decimals
        w.EngineOfferBid(k, 1) = 12;         // a whole bid still shows its decimal
        w.EngineOfferOpen(k, 1) = true;
        w.EngineOfferLevel(k, 1) = 16;
        w.EngineOfferReliability(k, 1) = 18;
    }

    SupplierScreen screen(g, SupplierKind::Engine);
    screen.enter();
    SupplierView v = screen.view();
    EXPECT_EQ(v.intro.rfind("The engine is by far the most important part of the car", 0), 0u);
    EXPECT_EQ(v.listHeader, "Name                      Level Reliability      Years      Price");
    EXPECT_EQ(v.rows.at(0), "Toimittaja 1      \t16 18\t\t2\t11.5");
    EXPECT_EQ(v.rows.at(14), "Toimittaja 15      \t16 18\t\t2\t25.5");
    EXPECT_EQ(v.bidCaption + " " + v.bid + " " + v.bidUnit, "We offer 12.0 M€ / year.");
    EXPECT_EQ(v.resultText, "Our talks are still going on.");
    ExpectNoFinnishLeft(ShownTexts(v));

    // 12 reaches team 4's asking price of 11.5 but not 1.5 times it: the first acceptance.
    g.random = Random::scripted({0.0, 0.0, 0.0});
    screen.negotiate();
    EXPECT_EQ(screen.view().resultText, "Well then, I'd say we have reached an understanding.");
    screen.sign();
    v = screen.view();
    EXPECT_EQ(v.resultText, "You already have an engine supplier.");
    EXPECT_EQ(v.details, "\nName: Toimittaja 1\nEngine level: 16\nEngine reliability: 18\n"
                         "Contract price: 12 M€\nContract length: 2 years\n");
    EXPECT_EQ(v.currentFrame + " / " + v.dismissCaption,
              "Current engine supplier / Sack the engine supplier");
    ExpectNoFinnishLeft(ShownTexts(v));

    dialogs.answer(false);
    screen.dismiss();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Confirm the sacking.");
    EXPECT_EQ(dialogs.shown[0].text,
              "Dismissing the engine supplier costs 24 M€. Do you want to dismiss the engine supplier?");

    // A contract with one season left reads in the singular.
    w.TeamEngineContract[4] = 1;
    screen.enter();
    EXPECT_NE(screen.view().details.find("\nContract length: 1 year\n"), std::string::npos);

    EXPECT_EQ(newMisses(), std::vector<std::string>{});
}

TEST_F(NegotiationInEnglish, DriverLineupSpeaksEnglishOfSeatsTalksAndFiring) {
    test::DriverFixture f;
    f.driver(9, "A. Testi", 30, 3.0, 1);  // the first driver, one season left
    f.driver(10, "B. Testi", 24, 2.0, 0); // the second, his contract run out
    DriverLineupScreen screen(f.g);
    screen.enter();
    screen.selectSeat(2);
    DriverLineupView v = screen.view();
    const std::string country = TrWord("Suomi");
    EXPECT_EQ(v.seatTexts[0], "A. Testi, " + country +
                                  ", Age: 30\nLevel: 15 15 15 15 15\nContract length: 1 year\n"
                                  "Contract value: 3 million\nFitness: 3  Motivation: 0");
    EXPECT_NE(v.seatTexts[1].find("\nContract length: 0 years\n"), std::string::npos);
    EXPECT_EQ(v.seatCaption, "Second driver");
    EXPECT_EQ(v.offerCaption + " " + v.bid, "Offer: 2.0");
    EXPECT_EQ(v.text, "Our talks are going on...");

    // 1.0 is below 0.6 x 2.0: the first insulted answer.
    screen.step(BidStep::DownOne);
    f.g.random = Random::scripted({0.0});
    screen.negotiate();
    v = screen.view();
    EXPECT_EQ(v.text, "I don't want to stay in your team a day longer!");
    std::vector<std::string> shown = {v.title,       v.activeFrame,     v.seatCaption,  v.hireCaption,
                                      v.fireCaption, v.moveFrame,       v.renewalFrame, v.offerCaption,
                                      v.bid,         v.lengthCaption,   v.lengthUnit,   v.negotiateCaption,
                                      v.text,        v.autoTestCaption, v.note,         v.backCaption};
    shown.insert(shown.end(), v.seatCaptions.begin(), v.seatCaptions.end());
    shown.insert(shown.end(), v.seatTexts.begin(), v.seatTexts.end());
    ExpectNoFinnishLeft(shown);

    f.dialogs.answer(false);
    screen.selectSeat(1);
    screen.fire();
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].title, "Confirm the sacking.");
    EXPECT_EQ(f.dialogs.shown[0].text,
              "Firing the first driver costs 3 M€. Do you want to fire the first driver?");

    // The country is the data files' word; everything else the screen drew had its English.
    for (const auto& missing : newMisses()) EXPECT_EQ(missing, "Suomi");
}

} // namespace
