// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "events/Evening.h"
#include "events/EveningFixture.h"
#include "world/Tr.h"

using namespace vp;
using test::Die;
using vp::test::EveningGame;

namespace {

// A text as the player sees it, with where it came from for the failure message.
struct Shown {
    std::string where;
    std::string text;
};

// Names for the few the fixture leaves empty that the catalogue's texts name.
void NameTheRest(EveningGame& f) {
    f.w.TeamDesignerName[2] = "Suunnittelija";
    f.w.TeamSponsorName[2] = "Sponsori7";
    f.w.TeamTyreName[2] = "Kumitehdas";
}

// Every message, question and answer of the catalogue, each drawn at five levels of the dice
// (every band, comment, inheritance and luck) and about the first and the second driver.
std::vector<Shown> EveryEveningText() {
    std::vector<Shown> out;
    for (int n = 1; n <= EveningEventCount; ++n) {
        const EveningEvent& e = *FindEveningEvent(n);
        for (const double u : {0.05, 0.3, 0.5, 0.7, 0.95})
            for (const int slot : {5, 6})
                for (const EventCase* cs : {&e.main, &e.otherwise}) {
                    if (!cs->text) continue;
                    EveningGame f;
                    NameTheRest(f);
                    f.dice(std::vector<double>(64, u));
                    EventContext c(f.g);
                    c.slot = slot;
                    c.own = true;
                    c.rival = 3;
                    if (cs->draw) cs->draw(c);
                    const std::string where = "event " + std::to_string(n) + " at " + std::to_string(u) +
                                              " about " + std::to_string(slot);
                    out.push_back({where, cs->text(c)});
                    if (cs->effect) cs->effect(c);
                    if (!cs->asks) continue;
                    for (const bool yes : {true, false}) {
                        EventContext a(f.g);
                        out.push_back({where + (yes ? " yes" : " no"), (yes ? e.yes : e.no)(a)});
                    }
                }
    }
    out.push_back({"flat battery", Tr(FlatBatteryText)});
    return out;
}

// The names and numbers the places put in a text, in order.
std::vector<std::string> Filled(const std::string& text) {
    static const std::regex piece("(Kuski|Talli|Pomo|Sponsori)[0-9]+|Suunnittelija|Kumitehdas");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), piece); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    std::sort(found.begin(), found.end());
    return found;
}

bool HasEmptyPlace(const std::string& text) {
    static const std::regex place("\\{[1-9]\\}");
    return std::regex_search(text, place);
}

// English for the scope of one test, Finnish again afterwards; the game's own catalogue from
// the build tree.
class InEnglish {
  public:
    InEnglish() : ok_(SetLanguage(Language::English, VAUHTIPOMO_GAME_LOCALE_DIR)) {}
    ~InEnglish() { SetLanguage(Language::Finnish); }
    bool ok() const { return ok_; }

  private:
    bool ok_;
};

// The texts the catalogue lacked while `run` ran.
template <class F> std::vector<std::string> MissedWhile(F run) {
    const auto before = TextsWithoutTranslation();
    run();
    auto after = TextsWithoutTranslation();
    after.erase(std::remove_if(after.begin(), after.end(),
                               [&](const std::string& t) {
                                   return std::find(before.begin(), before.end(), t) != before.end();
                               }),
                after.end());
    return after;
}

} // namespace

TEST(EveningInEnglish, EveryTextIsTranslatedWithTheSameNamesInItsPlaces) {
    const std::vector<Shown> finnish = EveryEveningText();
    std::vector<Shown> english;
    InEnglish lang;
    ASSERT_TRUE(lang.ok());
    EXPECT_EQ(MissedWhile([&] { english = EveryEveningText(); }), std::vector<std::string>{});
    ASSERT_EQ(english.size(), finnish.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        SCOPED_TRACE(english[i].where + ": " + english[i].text);
        ASSERT_EQ(english[i].where, finnish[i].where);
        if (finnish[i].text != "OK") {
            EXPECT_NE(english[i].text, finnish[i].text);
        }
        EXPECT_FALSE(HasEmptyPlace(english[i].text));
        EXPECT_EQ(Filled(english[i].text), Filled(finnish[i].text));
    }
}

TEST(EveningInEnglish, TheScreenShowsTheOfferItsAnswerAndTheNotesInEnglish) {
    // A truck for 300 000 €, refused; Talli3 buys it and Pomo3 curses the wreck. The workers
    // earn 100 € and grumble.
    const auto evening = [](EveningView& asked, EveningView& answered) {
        EveningGame f;
        f.w.StaffWorkforce(2, 1) = 100;
        EveningScreen screen(f.g);
        std::vector<double> d{Die(4, EveningDrawRange), Die(3, 8), Die(750, 750), Die(1, 3), Die(1, 52)};
        d.insert(d.end(), 7 * 4, 0.999); // the development gains nothing
        f.dice(d);
        screen.enter();
        asked = screen.view();
        f.dice({Die(3, 12), 0.9});
        screen.no();
        answered = screen.view();
    };
    EveningView fiAsked, fiAnswered, enAsked, enAnswered;
    evening(fiAsked, fiAnswered);
    InEnglish lang;
    ASSERT_TRUE(lang.ok());
    EXPECT_EQ(MissedWhile([&] { evening(enAsked, enAnswered); }), std::vector<std::string>{});

    EXPECT_TRUE(enAsked.questionPending);
    EXPECT_NE(enAsked.message.find("300"), std::string::npos) << enAsked.message;
    EXPECT_FALSE(HasEmptyPlace(enAsked.message));
    EXPECT_EQ(Filled(enAnswered.outcome), (std::vector<std::string>{"Pomo3", "Talli3"}))
        << enAnswered.outcome;
    EXPECT_FALSE(HasEmptyPlace(enAnswered.outcome));
    EXPECT_FALSE(enAnswered.notes.empty());
    const std::vector<std::pair<std::string, std::string>> shown = {
        {fiAsked.heading, enAsked.heading},       {fiAsked.message, enAsked.message},
        {fiAsked.yesCaption, enAsked.yesCaption}, {fiAsked.noCaption, enAsked.noCaption},
        {fiAnswered.outcome, enAnswered.outcome}, {fiAnswered.notes, enAnswered.notes},
        {fiAnswered.sleep, enAnswered.sleep}};
    for (const auto& [fi, en] : shown) {
        EXPECT_FALSE(en.empty());
        EXPECT_NE(en, fi);
    }
}
