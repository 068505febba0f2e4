// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "race/Press.h"
#include "race/RaceWeekend.h"

using namespace vp;

namespace {

// Three teams with full race seats "Kuski {slot}". The last session put car 4 (slot 6, team 2)
// first, car 1 (slot 1, team 1) second and car 5 (slot 9, team 3) third.
std::unique_ptr<Game> Conference(int stage) {
    auto g = std::make_unique<Game>();
    World& w = g->world();
    w.TeamCount = 3;
    for (int t = 1; t <= 3; ++t) {
        w.TeamName[t] = "Talli " + std::to_string(t);
        for (int s : {FirstDriverSlot(t), SecondDriverSlot(t)})
            w.PersonName[s] = "Kuski " + std::to_string(s);
    }
    // Index 0 is padding so that order[c] is car c's finishing position; car 4 gets 1, car 1 gets
    // 2 and car 5 gets 3, the three drivers the conference interviews.
    const int order[] = {0, 2, 4, 5, 1, 3, 6}; // by car 1..6
    for (int c = 1; c <= 6; ++c) w.SessionOrder[c] = static_cast<i16>(order[c]);
    // The fastest car matches first place, so the pole credit lands on car 4's driver, slot 6, and
    // team 2.
    w.SessionFastestCar = 4;
    // Eight entries fill positions 1..8; position 3 is worth 4 points, the figure the race answers
    // quote in the first case of RaceAnswersQuoteThirdPlacePoints.
    const int classic[] = {10, 6, 4, 3, 2, 1, 0, 0};
    for (int k = 1; k <= 8; ++k) w.PointsForPosition[k] = classic[k - 1];
    w.RaceWeekendStage = stage;
    // Race 5 is the index that ok() must move to 6 after a race.
    w.NextRaceIndex = 5;
    // Tests that expect interviews replace this empty script before building the screen, because
    // each answer consumes dice from it.
    g->random = Random::scripted({});
    return g;
}

// Qualifying and race intros both begin with this line; after the warm-up the intro stays empty.
const char* const Welcome = "Ja siirrämme lehdistötilaisuuden puolelle.\n";

} // namespace

// Each answer index is floor(count x die) + 1, drawn in the order P1, P2, P3. In the first case,
// P1's third answer draws one more die to choose the team it names, so four dice are used; in the
// second case three are used.
TEST(PressConference, QualifyingAnswersFollowTheDice) {
    struct Case {
        std::vector<double> dice;
        std::string p1, p2, p3;
    };
    const Case cases[] = {
        // P1 answer 3 (floor(3 x 0.7) + 1) names team 2 (floor(3 x 0.5) + 1); P2 answer 1; P3 answer 4 of 4.
        {{0.7, 0.5, 0.0, 0.99},
         "Aika-ajo ei mennyt täysin nappiin, vaikka nopein olinkin. Nopeimmalla kierroksellani oli "
         "jompikumpi "
         "Talli 2-autoista edessäni. Mutta huomenna vasta jaetaan pisteet ja minä lähden paalulta.",
         "No tämä oli tällainen aika-ajo. Sain nopeimman kierrokseni lähtemällä ruutulipun jo melkein "
         "heiluessa, "
         "kuin kuningas Rodrigo Vasca aikoinaan. Harmi vaan etten yltänyt aivan paalulle. Tyytyväinen olen "
         "silti ja "
         "uskon, että olemme huomenna erittäinen kilpailukykyisiä.",
         "Emmä mä oikeen tiiä. Olihan tää ihan hyvä juttu, mut olisin mä voinnu paalunkin ottaa. "
         "Toivottavasti "
         "tiimi pystyy antaa mulle huomiseks voittaja-auton. Ei mul muuta."},
        // P1 answer 1, P2 answer 2 (floor(1.2) + 1), P3 answer 3 (floor(2.0) + 1).
        {{0.0, 0.4, 0.5},
         "Eipä tässä mitään. Aika-ajo meni loistavasti. Revin autostani kaiken irti ja tänään se riitti "
         "paalulle. "
         "Huomenna on uusi päivä ja uuden kujeet, joten en sitten tiedä miten pärjäämme huomenna. Paalulle "
         "pääsy "
         "tänään oli joka tapauksessa loistavaa!",
         "Sähän tiedät että jos sä et saa säädettyä autoasi balanssii sä et ole tyytyväinen. Sä et saanut "
         "tänään "
         "autoa aivan balanssiin. Muta ei se mitään, sillä sulla on hyvät mahdollisuudet olla huomenna "
         "voittajana "
         "maalissa.",
         "Olin harjoitellut tätä rataa simulaattorilla niin paljon, että en olisi ollut tyytyväinen "
         "huonompaan "
         "suoritukseen. Ja mukavaahan se on myös päästä jutustelemaan tänne koppiin. Ei kolmas sija huono "
         "ole."},
    };
    // Each case builds a fresh game so that neither dice nor world state carries over between
    // cases.
    for (const auto& c : cases) {
        auto g = Conference(QualifyingStage);
        g->random = Random::scripted(c.dice);
        PressConferenceScreen screen(*g);

        // After qualifying, activate returns None, so the screen stays open for the player.
        EXPECT_EQ(screen.activate(), ScreenId::None);

        const auto v = screen.view();
        EXPECT_EQ(
            v.intro,
            std::string(Welcome) +
                "Aika-ajo on ohi ja täällä meillä on kolme parasta haastateltavana. Tervetuloa Kuski 6, "
                "Kuski 1 ja Kuski 9. Mitkä ovat mietteenne?");
        EXPECT_EQ(v.answers[0], c.p1);
        EXPECT_EQ(v.answers[1], c.p2);
        EXPECT_EQ(v.answers[2], c.p3);
        // No scripted die is left over, so every die listed in the case was drawn.
        EXPECT_EQ(g->random.remaining(), 0u);
        EXPECT_TRUE(v.signOff.ends_with("Ja me päätämme lähetyksen tähän."));
    }
}

// Activating after qualifying credits the pole to the first-placed driver, slot 6, and team 2, in
// both the all-time and the season counts.
TEST(PressConference, QualifyingConferenceCountsThePole) {
    auto g = Conference(QualifyingStage);
    World& w = g->world();
    w.PersonPolesTotal[6] = 11;
    w.TeamPolesTotal[2] = 30;
    // Three zero dice pick the first answer for each speaker; that answer draws no team die, so
    // three dice are enough.
    g->random = Random::scripted({0.0, 0.0, 0.0});
    PressConferenceScreen screen(*g);

    screen.activate();

    EXPECT_EQ(w.PersonPolesTotal[6], 12);
    EXPECT_EQ(w.PersonSeasonPoles[6], 1);
    EXPECT_EQ(w.TeamPolesTotal[2], 31);
    EXPECT_EQ(w.TeamSeasonPoles[2], 1);
    // Only first place earns the pole, so slot 1, which was second, keeps zero.
    EXPECT_EQ(w.PersonPolesTotal[1], 0); // second place is no pole

    // After the race nobody earns a pole.
    auto race = Conference(RaceStage);
    // The same zero dice feed the race conference, which draws answers but awards no pole.
    race->random = Random::scripted({0.0, 0.0, 0.0});
    PressConferenceScreen raceScreen(*race);
    raceScreen.activate();
    EXPECT_EQ(race->world().PersonPolesTotal[6], 0);
    EXPECT_EQ(race->world().TeamSeasonPoles[2], 0);
}

// The third-place answer is filled with PointsForPosition[3], so changing the table changes the
// number quoted.
TEST(PressConference, RaceAnswersQuoteThirdPlacePoints) {
    struct Case {
        std::vector<int> points;
        const char* third;
    };
    const Case cases[] = {{{10, 6, 4, 3, 2, 1, 0, 0}, "4"}, {{10, 8, 6, 5, 4, 3, 2, 1}, "6"}};
    for (const auto& c : cases) {
        auto g = Conference(RaceStage);
        // This overwrites the classic table that Conference set, before the screen reads it.
        for (int k = 1; k <= 8; ++k) g->world().PointsForPosition[k] = c.points[k - 1];
        // P1 answer 2 (floor(1.02) + 1), P2 answer 3, P3 answer 4 (floor(3.0) + 1).
        g->random = Random::scripted({0.34, 0.9, 0.75});
        PressConferenceScreen screen(*g);

        EXPECT_EQ(screen.activate(), ScreenId::None);

        const auto v = screen.view();
        EXPECT_EQ(
            v.intro,
            std::string(Welcome) +
                "Kisa on ohi ja meillä on kolme parasta kuljettajaa haastateltavana. Tervetuloa Kuski 6, "
                "Kuski 1 ja Kuski 9. Mitkä ovat mietteenne?");
        EXPECT_EQ(v.answers[0],
                  "Voisiko viikonloppu enää paremmin mennäkään? Aika-ajot menivät jo suht hyvin, eikä kisa "
                  "muuttanut "
                  "suuntaa yhtään huonommaksi. Loistava viikonloppu! Voitto täältä oli hieno saavutus.");
        EXPECT_EQ(
            v.answers[1],
            "No tämä oli kyllä vähän säkä tulos. En oikein kuuluisi tänne, koska pääsin tänne toisten "
            "ongelmien "
            "takia, mutta sitähän autourheilu on. Seuraavassa kisassa on varmasti taas toisin. Olen kyllä "
            "tyytyväinen toiseen sijaan.");
        EXPECT_EQ(v.answers[2],
                  std::string("Eihän tämä viikonloppu huonosti päättynyt. Kolmannesta sijasta rapsahtaa "
                              "mukavasti ") +
                      c.third +
                      " MM-pistettä ja uskoisin, että tyttöystäväni palkitsee minut, kun tästä nyt "
                      "kerkeän motorhomeen... Öhrm. Niin siis kisa meni osaltani hyvin.");
        // Speakers are listed in the order P1, P2, P3, the same order as the answers.
        EXPECT_EQ(v.speakers, (std::array<std::string, 3>{"Kuski 6", "Kuski 1", "Kuski 9"}));
    }
}

// After the warm-up, activate returns the next screen itself: Commentary when race reports are on,
// RaceResults otherwise. The stage moves on to race day, but the race index does not change.
TEST(PressConference, AfterTheWarmUpPassesStraightOn) {
    struct Case {
        bool reports;
        ScreenId next;
    };
    for (const Case c : {Case{true, ScreenId::Commentary}, Case{false, ScreenId::RaceResults}}) {
        auto g = Conference(WarmUpStage);
        g->world().RaceReportsOn = c.reports;
        PressConferenceScreen screen(*g); // no dice: nobody is interviewed

        EXPECT_EQ(screen.activate(), c.next);

        EXPECT_EQ(screen.view().passOn, c.next);
        // The stage has already been advanced by activate, with no ok() call needed.
        EXPECT_EQ(g->world().RaceWeekendStage.floorInt(), RaceStage);
        EXPECT_EQ(g->world().NextRaceIndex.floorInt(), 5);
        EXPECT_TRUE(screen.view().intro.empty());
    }
}

// ok() returns RaceResults in every case. After qualifying it steps to the warm-up; after a race
// it finishes the weekend and advances the calendar, and after race 17 the index wraps to 0.
TEST(PressConference, OkMovesTheWeekendOnAndTheCalendarAfterTheRace) {
    struct Case {
        int stage, race;
        int nextStage, nextRace;
    };
    const Case cases[] = {
        {QualifyingStage, 5, WarmUpStage, 5}, {RaceStage, 5, WeekendFinished, 6},
        {RaceStage, 1, WeekendFinished, 2},   {RaceStage, 16, WeekendFinished, 17},
        {RaceStage, 17, WeekendFinished, 0}, // the season's races are over
    };
    for (const auto& c : cases) {
        // Failures are labelled with the race index, because the qualifying case and the first
        // race case share index 5.
        SCOPED_TRACE(c.race);
        auto g = Conference(c.stage);
        g->world().NextRaceIndex = c.race;
        PressConferenceScreen screen(*g);

        EXPECT_EQ(screen.ok(), ScreenId::RaceResults);

        EXPECT_EQ(g->world().RaceWeekendStage.floorInt(), c.nextStage);
        EXPECT_EQ(g->world().NextRaceIndex.floorInt(), c.nextRace);
    }
}

// The callback runs once for each {name}, from left to right, even when a name repeats, and a
// brace with no closing partner stays in the text unchanged.
TEST(FillPlaceholders, FillsLeftToRightAndLeavesStrayBraces) {
    struct Case {
        const char* text;
        const char* filled;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"{A} ja {B}, taas {A}:n vuoro", "1 ja 2, taas 3:n vuoro", {"A", "B", "A"}},
        {"Ei paikkoja.", "Ei paikkoja.", {}},
        {"{race number}:nen", "1:nen", {"race number"}},
        {"Avoin { ilman loppua", "Avoin { ilman loppua", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> asked;
        // The callback returns how many names have been asked for so far, so the filled text shows
        // the call order: in the first case {A}, {B} and the second {A} become 1, 2 and 3.
        const std::string out = FillPlaceholders(c.text, [&](const std::string& name) {
            asked.push_back(name);
            return std::to_string(asked.size());
        });
        EXPECT_EQ(out, c.filled);
        EXPECT_EQ(asked, c.asked);
    }
}
