// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "race/Commentary.h"
#include "race/Session.h"
#include "world/Tr.h"

using namespace vp;

namespace {

// Two teams, race seats "Kuski 1", "Kuski 2" (team 1) and "Kuski 5", "Kuski 6" (team 2);
// race 4 at Imola, Italy; the first commentator pair.
std::unique_ptr<Game> Booth() {
    auto g = std::make_unique<Game>();
    World& w = g->world();
    w.TeamCount = 2;
    w.TeamName[1] = "Talli 1";
    w.TeamName[2] = "Talli 2";
    w.TeamEngineName[1] = "Moottori A";
    w.TeamEngineName[2] = "Moottori B";
    for (int s : {1, 2, 5, 6}) w.PersonName[s] = "Kuski " + std::to_string(s);
    w.NextRaceIndex = 4;
    w.TrackPlace[4] = "Imola";
    w.TrackCountry[4] = "Italia";
    w.CommentatorName(1, 1) = "Veikko";
    w.CommentatorName(2, 1) = "Hanhela";
    w.CommentatorName(1, 2) = "Raimo";
    w.CommentatorName(2, 2) = "Kolu";
    return g;
}

// The dice of one whole broadcast. A random race driver takes two draws: the team
// (floor(1 + 2U)) and the seat (below 0.5 the second driver): 0.0, 0.9 is Kuski 1;
// 0.6, 0.1 is Kuski 6; 0.6, 0.9 is Kuski 5.
std::vector<double> Dice() {
    return {
        0.0,             // 1 greeting: option 1 (two lines)
        0.0,  0.99,      // 2 time to start: option 1, 5 + floor(15 x 0.99) = 19 minutes
        0.0,  0.5,       // 3 weather: option 1, then floor(4 x 0.5) + 1 = 3: rain
        0.0,             // 4 track: option 1
        0.0,             // 5 favourites: option 1
        0.0,  0.5,       // 6 team news: option 1, team floor(2 x 0.5) + 1 = 2
        0.5,             // 7 formation lap: option 2
        0.0,  0.0,  0.9, // 8 start: option 1, {A} = Kuski 1,
        0.4,             //   reaction floor(5 x 0.4) + 1 = 3
        0.0,             // 9 incident: option 1
        0.5,             // 10 culprit: option 3, nobody named
        0.0,             // 11 break: option 1
        0.0,             // 12 back: option 1
        0.3,  0.0,  0.9, // 13 situation: option 2, {X} = Kuski 1,
        0.0,  0.9,       //   {Y} = Kuski 1 again, so drawn anew:
        0.6,  0.1,       //   Kuski 6
        0.7,  0.0,       // 15 pit stops: option 4, team 1
        0.5,             // 16 tip request: option 2
        0.5,  0.6,  0.9, // 17 tip: option 2, {A} = Kuski 5
        0.0,             // 18 last laps: option 1
        0.99,            // 19 finish: option 4
    };
}

} // namespace

TEST(Commentary, TheBroadcastFollowsTheDice) {
    auto g = Booth();
    g->random = Random::scripted(Dice());
    const int reseeds = g->random.reseedCount();
    CommentaryScreen screen(*g);

    screen.activate();

    const std::vector<std::string> expected = {
        "-Kesäisen lämmintä mutta samalla niin sateisen märkää sunnuntaipäivää teille kaikille! Kurja, "
        "suorastaan "
        "syksyinen keli on nousemassa kauden 4:nen F1-kilpailun suolapalaksi Imola:n radalla Italia:ssa. "
        "Selostajina "
        "teitä palvelee tuttu kaksikko. Minä Veikko Hanhela...",
        "-Ja Raimo Kolu. Päivää vaan minunkin puolestani.",
        "-Toden totta. Taas on formulaviikonlopun kohokohta käsillä. Kun meillä on tässä vielä 19 minuuttia "
        "itse GP:n "
        "alkuun niin voimme vähän spekuloida tulevaa kilpailua. Raimo kerropa katsojille millainen sää "
        "täällä "
        "vallitsee.",
        "-Vettä tulee kuin saavista kaataen. Ja sinä Veikko voisit valaista meille hieman rataprofiilia",
        "-Toden totta. Ratakierrokselle mahtuu seitsemän mutkaa oikealle ja neljä vasemmalle ja mikä "
        "hienointa, aina "
        "ympyrä sulkeutuu ja päädytään lähtösuoralle!",
        "-Jaahas vieläkin meillä on aikaa joten jatketaan jutustelua ja paneudutaan nyt siihen kuka "
        "kuljettajista on "
        "tällä hetkellä vahvoilla. Ja mitä uutta tallit ovat saaneet tänne tuotua.",
        "-Ainakin Moottori B on laittanut mekaaniset jengat kohdalleen ja nyt heillä pitäisi olla käytössä "
        "ns. "
        "vahvemmat hevosvoimat. Ja toisaalta odotan innolla kuinka Kuski 5 tulee urku leväällään. Kenties "
        "jopa "
        "voittoon?",
        "-Kello 2:30 varhain keskiyöllä... Eipäs olekkaan vaan se on tasan 14 reikäreikä. Joten nyt "
        "seurataan "
        "lämmittelykierrosta. ...joka sujuukin ongelmitta.",
        "-Ja nyt ovat kaikki autot omissa montuissaan. Viimeinen punainen valo syttyy... Ja nyt ne kaikki "
        "sammuvat! "
        "Kuski 1 saa fantastisen lähdön! Raimo, kuinka kukaan voi lähteä noin vauhdikkaasti?",
        "-Varaslähtö! Selvä varaslähtö. Täytyy tulla StopAndGo. ",
        "-Kukas siellä nyt torttuilee?",
        "-Tässä kuvassa jota me katsomme täällä, niin tekisi mieli sanoa, että oikein oksettaa! Tämä on "
        "hirvittävän "
        "näköinen vääristymä, värissä ja erinäköisessä kirjossa, mutta tätä on nyt pakko tulkita, "
        "tarkkaavaisesti "
        "omasta monitorista kun katsomme niin siinä taitaa olla Veltronin auto!",
        "-Mitähän sinäkin nyt oikein selität? Mutta nyt otamme katkon.",
        "...",
        "-Tervetuloa takaisin. Tämä tilanne ei salli yhtään hyttystä tai kärpästä visiiriin häiritsemään. "
        "Sillä nyt "
        "taistellaan voitosta!",
        "-Kuski 1 ottaa valtavasti Kuski 6:a kiinni! Äsken ero oli 0,3 sekuntia, nyt se on 0,5 sekuntia!",
        "-Näin on. Mitäs Veikko olet mieltä kohta tulevista varikkokäynneistä?",
        "-Talli 1 on poistanut suurin piirtein prikulleen kaikki paistopressut. Siellä siis kohta tapahtuu!",
        "-Ja tankkaus kestää kutakuinkin 8 litraa. Kerrohan Veikko vielä arvauksesi voittajasta ja sitten "
        "nopea "
        "paussi.",
        "-Kuski 5 on lähes varma voittaja.",
        "Ja katkolle.",
        "...",
        "-Tulettekin parahiksi takaisin seuraamaan kisan viimeiset kierrokset.",
        "-Kisä oli tässä. Kaikki saksalaiset ovat varmasti pettyneitä, ehkä myöskin Anton Feldmeier...",
    };
    const auto v = screen.view();
    EXPECT_EQ(v.lines, expected);
    std::string text;
    for (const auto& line : expected) text += line + "\r\n";
    EXPECT_EQ(v.text, text);
    EXPECT_EQ(g->world().SessionWeather.floorInt(), Wet);
    EXPECT_EQ(g->random.reseedCount(), reseeds + 1);
    EXPECT_EQ(g->random.remaining(), 0u);
    EXPECT_EQ(screen.ok(), ScreenId::RaceResults);
}

TEST(Commentary, InEnglishTheSameBroadcastIsEnglishThroughout) {
    auto fi = Booth();
    fi->random = Random::scripted(Dice());
    CommentaryScreen finnish(*fi);
    finnish.activate();

    // The game's own catalogue: a program with none beside it finds the build tree's.
    ASSERT_TRUE(SetLanguage(Language::English, VAUHTIPOMO_GAME_LOCALE_DIR));
    const std::size_t missedBefore = TextsWithoutTranslation().size();
    auto en = Booth();
    en->random = Random::scripted(Dice());
    CommentaryScreen english(*en);
    english.activate();
    const auto missed = TextsWithoutTranslation();
    SetLanguage(Language::Finnish);

    // The English lines ask for the same draws as the Finnish ones: the race's weather and every
    // named driver come out the same in either language.
    EXPECT_EQ(en->random.remaining(), 0u);
    EXPECT_EQ(en->world().SessionWeather.floorInt(), Wet);
    const auto fiLines = finnish.view().lines;
    const auto enLines = english.view().lines;
    ASSERT_EQ(enLines.size(), fiLines.size());
    const std::vector<std::string> names = {"Kuski 1", "Kuski 5", "Kuski 6", "Veikko",     "Hanhela",
                                            "Raimo",   "Kolu",    "Talli 1", "Moottori B", "Imola"};
    auto count = [](const std::string& line, const std::string& name) {
        int n = 0;
        for (auto at = line.find(name); at != std::string::npos; at = line.find(name, at + 1)) ++n;
        return n;
    };
    for (std::size_t i = 0; i < enLines.size(); ++i) {
        SCOPED_TRACE(enLines[i]);
        if (fiLines[i] != "...") {
            EXPECT_NE(enLines[i], fiLines[i]);
        }
        EXPECT_EQ(enLines[i].find("\xC3\xA4"), std::string::npos); // no a-umlaut left
        EXPECT_EQ(enLines[i].find("\xC3\xB6"), std::string::npos); // nor o-umlaut
        EXPECT_EQ(enLines[i].find('{'), std::string::npos);        // every place filled
        for (const auto& name : names) EXPECT_EQ(count(enLines[i], name), count(fiLines[i], name)) << name;
    }
    // The gap is told with the English decimal point.
    EXPECT_NE(english.view().text.find("Kuski 1 is catching Kuski 6 enormously! A moment ago the gap was 0.3 "
                                       "seconds, now it's 0.5 seconds!"),
              std::string::npos);
    // Nothing of the broadcast is missing from the catalogue but the data file's country, whose
    // English comes with the data words.
    for (std::size_t i = missedBefore; i < missed.size(); ++i) EXPECT_EQ(missed[i], "Italia");
}

TEST(Commentary, DrawsTheRaceWeatherAfterTheOption) {
    struct Case {
        double option, weather; // the two dice of step 3
        int expected;
        const char* line;
    };
    const Case cases[] = {
        {0.0, 0.5, Wet,
         "-Vettä tulee kuin saavista kaataen. Ja sinä Veikko voisit valaista meille hieman rataprofiilia"},
        {0.4, 0.5, Wet,
         "-...siellä oli sadetta. Pilvet olivat noin metrin korkeudella, eli siellä oli hyvin synkkää. "
         "Annapa sinä "
         "meille taasen kommenttia radan montuista ja muista notkoista."},
        {0.9, 0.74, Wet,
         "-Ja niinkuin täällä helikopterikuva kertoo, vai mikä ilmalaiva se on... Niin, että sadetta "
         "pitelee! "
         "Millaisella radalla aikamme gladiaattorit tänään tulevat luukuttamaan?."},
        {0.0, 0.0, Dry,
         "-Keli on tällä hetkellä sateen osalta kuiva. Mutta kerropa sinä meille millaisella radalla olemme "
         "nyt "
         "kilpailemassa."},
        {0.4, 0.25, Dry,
         "-Tässä kävelee meidän kuvaruudun mukaan joku lumimies! ...Ai... Siis aurinko porottaa. Kuinkas "
         "tämä rata "
         "soveltuu meille?"},
        {0.9, 0.75, Dry,
         "-Sateen uhkaa ei kukaan ennustaja ole uskaltanut lausua; Näin ollen sellaista ei ilmeisesti "
         "sittenkään ole. "
         "Mitäs olet radasta mieltä?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weather);
        auto g = Booth();
        g->world().SessionWeather = c.expected == Wet ? Dry : Wet; // the warm-up's forecast is replaced
        auto dice = Dice();
        dice[3] = c.option;
        dice[4] = c.weather;
        g->random = Random::scripted(dice);
        CommentaryScreen screen(*g);

        screen.activate();

        EXPECT_EQ(g->world().SessionWeather.floorInt(), c.expected);
        EXPECT_EQ(screen.view().lines.at(3), c.line);
    }
}

TEST(Commentary, AFieldOfOneDriverStillGetsItsBroadcast) {
    auto g = Booth();
    for (int s : {2, 5, 6}) g->world().PersonName[s] = "";
    // As Dice(), but every named driver is Kuski 1 and {Y} has nobody else to be.
    std::vector<double> dice = {
        0.0, 0.0, 0.99, 0.0, 0.5, 0.0, 0.0, 0.0, 0.5, 0.5, 0.0, 0.0,
        0.9, 0.4, 0.0,  0.5, 0.0, 0.0, 0.3, 0.0, 0.9, 0.0, 0.9, // situation: {X} and {Y} both Kuski 1
        0.7, 0.0, 0.5,  0.5, 0.0, 0.9, 0.0, 0.99};
    g->random = Random::scripted(dice);
    CommentaryScreen screen(*g);

    screen.activate();

    EXPECT_EQ(
        screen.view().lines.at(15),
        "-Kuski 1 ottaa valtavasti Kuski 1:a kiinni! Äsken ero oli 0,3 sekuntia, nyt se on 0,5 sekuntia!");
    EXPECT_EQ(screen.view().lines.size(), 24u);
    EXPECT_EQ(g->random.remaining(), 0u);
}
