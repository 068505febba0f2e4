// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/Press.h"

#include <vector>

#include "race/RaceWeekend.h"
#include "world/Tr.h"

namespace vp {

namespace {

// Answers by speaker: the driver placed first, second and third.
const std::array<std::vector<const char*>, 3> QualifyingAnswers = {{
    {
        // TRANSLATORS: the drivers' answers at the press conference; {T} is a team, {points} a number.
        N_("Eipä tässä mitään. Aika-ajo meni loistavasti. Revin autostani kaiken irti ja tänään se riitti "
           "paalulle. Huomenna on uusi päivä ja uuden kujeet, joten en sitten tiedä miten pärjäämme "
           "huomenna. Paalulle pääsy tänään oli joka tapauksessa loistavaa!"),
        N_("Olen tyytyväinen suoritukseeni, vaikkemme saaneet autosta aivan kaikkea irti, mutta uskon, "
           "että olemme huomenna kilpailukykyisiä. Paalupaikka antaa kuitenkin pienen etulyöntiaseman "
           "kanssakilpailijoihin nähden."),
        N_("Aika-ajo ei mennyt täysin nappiin, vaikka nopein olinkin. Nopeimmalla kierroksellani oli "
           "jompikumpi {T}-autoista edessäni. Mutta huomenna vasta jaetaan pisteet ja minä lähden "
           "paalulta."),
    },
    {
        N_("No tämä oli tällainen aika-ajo. Sain nopeimman kierrokseni lähtemällä ruutulipun jo melkein "
           "heiluessa, kuin kuningas Rodrigo Vasca aikoinaan. Harmi vaan etten yltänyt aivan paalulle. "
           "Tyytyväinen olen silti ja uskon, että olemme huomenna erittäinen kilpailukykyisiä."),
        N_("Sähän tiedät että jos sä et saa säädettyä autoasi balanssii sä et ole tyytyväinen. Sä et "
           "saanut tänään autoa aivan balanssiin. Muta ei se mitään, sillä sulla on hyvät mahdollisuudet "
           "olla huomenna voittajana maalissa."),
        N_("No, toiseen ruutuun päätyminen oli parasta mihin autollani pystyi ajamaan tänään. "
           "Toivottavasti saamme huomenna vielä pikkaisen tehoja irti, jolloin olen varmasti voittaja!"),
    },
    {
        N_("Jostain kumman syystä nopein kierrosaikanai hylättiin. Olisikohan siellä ollut keltaisia "
           "lippuja... Joka tapauksessa olisin siis pystynyt parempaan aikaan, mutta olen kyllä suht koht "
           "tyytyväinen tähänkin. Ja sijoitus on ihan hyvä. Kolmen nopeimman joukossa on aina ihan kiva "
           "olla."),
        N_("Sain ajaa aivan puhtaalla radalla, mutta en silti saanut aivan tyydyttävää kierrosaikaa. "
           "Harmin paikka. Mutta uskon tallin tekevän yön aikana rutkasti töitä ja huomenna pitäisi olla "
           "loistavat mahdollisuudet jopa voittoon."),
        N_("Olin harjoitellut tätä rataa simulaattorilla niin paljon, että en olisi ollut tyytyväinen "
           "huonompaan suoritukseen. Ja mukavaahan se on myös päästä jutustelemaan tänne koppiin. Ei "
           "kolmas sija huono ole."),
        N_("Emmä mä oikeen tiiä. Olihan tää ihan hyvä juttu, mut olisin mä voinnu paalunkin ottaa. "
           "Toivottavasti tiimi pystyy antaa mulle huomiseks voittaja-auton. Ei mul muuta."),
    },
}};

// Race-day answers, laid out like QualifyingAnswers: list k holds the answers of the driver placed
// k + 1. Only the last third-place answer uses {points}; answer() fills it with
// PointsForPosition[3].
const std::array<std::vector<const char*>, 3> RaceAnswers = {{
    {
        N_("Voitto tuli minulle täydellisenä yllätyksenä. Aamulla en vielä voinut ajetellakaan tällaista, "
           "mutta Warm Upin jälkeen kaikki alkoi näyttää paremmalta ja nythän päivä on muuttunut "
           "loistavaksi!"),
        N_("Voisiko viikonloppu enää paremmin mennäkään? Aika-ajot menivät jo suht hyvin, eikä kisa "
           "muuttanut suuntaa yhtään huonommaksi. Loistava viikonloppu! Voitto täältä oli hieno saavutus."),
        N_("Täydellinen päivä. Warm Up näytti, että auto kaipasi vielä pientä säätöä. Säädimme auton ja "
           "nyt minä istun tässä. Olen todella onnellinen. Täytyy antaa tallille täysi tunnustus. "
           "Loistavaa työtä pojat, ansio voitosta kuuluu teille!"),
    },
    {
        N_("Olen erittäin tyytyväinen kilpailuun. Ajoitimme varikkokäyntimme juuri oikeaan aikaan ja sain "
           "siinä ohitettua muutaman auton. Olen tyytyväinen toiseen sijaan. Toivottavasti seuraavassa "
           "kilpailussa onnistumme vähintäänkin yhtä hyvin."),
        N_("Elämäni surkein kilpailu. En mä tiiä. Vielä viisi kierrosta ennen maalia olin selvässä "
           "johdossa ja sitten radalle ilmestyi öljyä ja jarrutus meni hieman pitkäksi. Tällaiset "
           "tapahtumat masentavat oikein kunnolla. En mä tiiä. En jaksa puhua enempää."),
        N_("No tämä oli kyllä vähän säkä tulos. En oikein kuuluisi tänne, koska pääsin tänne toisten "
           "ongelmien takia, mutta sitähän autourheilu on. Seuraavassa kisassa on varmasti taas toisin. "
           "Olen kyllä tyytyväinen toiseen sijaan."),
    },
    {
        N_("Kolmas sija ei ollut aivan sitä mitä lähdin hakemaan, mutta olen kuitenkin kohtalaisen "
           "tyytyväinen tähänkin. Tänään oli kaksi minua nopeampaa kuljettajaa ja he ovat pisteensä "
           "ansainneet."),
        N_("Vaikeuksien kautta onnistuin nousemaan kolmanneksi. Kisan aikana minulla oli ongelmia jarrujen "
           "kanssa eikä varikkotaktiikkammekaan onnistunut täysin. Tällä kertaa ei voi olla kuin "
           "tyytyväinen tähän tulokseen."),
        N_("Kolmas sija ei ole yhtään hullumpi. Oikeastaan oli loistavaa päästä palkintokorokkeelle "
           "roiskimaan kuohujuomaa. Näyttäisi siltä, että olisimme löytämässä kauan hukassa ollutta "
           "balanssia. Eiköhän ensi kisassa ajeta lisää pisteitä."),
        N_("Eihän tämä viikonloppu huonosti päättynyt. Kolmannesta sijasta rapsahtaa mukavasti {points} "
           "MM-pistettä ja uskoisin, että tyttöystäväni palkitsee minut, kun tästä nyt kerkeän "
           "motorhomeen... Öhrm. Niin siis kisa meni osaltani hyvin."),
    },
}};

// Scans cars 1..2 x teamCount for the first one whose SessionOrder equals the place and returns
// its driver's name. When no car holds that place, the result is an empty string, and the intro
// then shows an empty name.
std::string DriverPlaced(const World& w, int position) {
    for (int c = 1; c <= 2 * w.teamCount(); ++c)
        if (w.SessionOrder[c] == position) return w.PersonName[DriverOfCar(c)];
    return "";
}

} // namespace

// Walks the text once. Each '{' is paired with the next '}' after it, and the name between them
// goes to fill. Example: "A {T} B {points}" gives "A " + fill("T") + " B " + fill("points"). A '{'
// with no later '}' is copied as it stands, with the rest of the text. fill is called once per
// placeholder in text order, so random draws follow the text.
std::string FillPlaceholders(const std::string& text,
                             const std::function<std::string(const std::string&)>& fill) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        // With no '{' left, close is npos as well, so the single check below covers both cases.
        const std::size_t close = open == std::string::npos ? open : text.find('}', open);
        if (close == std::string::npos) {
            out += text.substr(at);
            break;
        }
        // The literal run between the previous placeholder and this '{' goes out unchanged.
        out += text.substr(at, open - at);
        out += fill(text.substr(open + 1, close - open - 1));
        at = close + 1;
    }
    return out;
}

// Moves through the stages 0 -> 1 -> 2 -> 3. From 3 the value would be 4, so the weekend returns
// to WeekendFinished and the next race index rises. Example: NextRaceIndex equal to RaceCount
// becomes RaceCount + 1, which is past the calendar, so it is set to 0.
void AdvanceRaceWeekend(World& w) {
    w.RaceWeekendStage = w.RaceWeekendStage.floorInt() + 1;
    if (w.RaceWeekendStage.floorInt() < 4) return;
    w.RaceWeekendStage = WeekendFinished;
    w.NextRaceIndex = w.NextRaceIndex.floorInt() + 1;
    if (w.NextRaceIndex.floorInt() > RaceCount) w.NextRaceIndex = 0;
}

// The view is rebuilt on every opening, so nothing from an earlier stage is left in it. Qualifying
// and race stages interview and stay on screen. The warm-up stage only advances the weekend and
// names the next screen. Any other stage leaves an empty view and returns None.
ScreenId PressConferenceScreen::activate() {
    World& w = g_.world();
    v_ = PressConferenceView{};
    switch (w.RaceWeekendStage.floorInt()) {
    case QualifyingStage: {
        interviews(false);
        // The pole is counted here, when the conference opens, once per weekend.
        const int pole = w.SessionFastestCar.floorInt();
        // SessionFastestCar can hold a value outside the car range, for example 0. In that case no
        // pole is counted.
        if (pole >= 1 && pole <= 2 * w.teamCount()) {
            const int s = DriverOfCar(pole);
            const int t = TeamOfPerson(s);
            // The sum is computed as int, so it is cast back to the i16 of each counter.
            w.PersonPolesTotal[s] = static_cast<i16>(w.PersonPolesTotal[s] + 1);
            w.PersonSeasonPoles[s] = static_cast<i16>(w.PersonSeasonPoles[s] + 1);
            w.TeamPolesTotal[t] = static_cast<i16>(w.TeamPolesTotal[t] + 1);
            w.TeamSeasonPoles[t] = static_cast<i16>(w.TeamSeasonPoles[t] + 1);
        }
        break;
    }
    case WarmUpStage:
        // Nobody is interviewed after the warm-up: the weekend goes straight on to race day.
        AdvanceRaceWeekend(w);
        v_.passOn = w.RaceReportsOn ? ScreenId::Commentary : ScreenId::RaceResults;
        return v_.passOn;
    case RaceStage:
        interviews(true);
        break;
    default:
        break;
    }
    return ScreenId::None;
}

// The names come first because the intro and the speakers array both use them.
void PressConferenceScreen::interviews(bool race) {
    const World& w = g_.world();
    for (int k = 0; k < 3; ++k) v_.speakers[k] = DriverPlaced(w, k + 1);
    v_.intro = Fill(
        race ? Tr("Ja siirrämme lehdistötilaisuuden puolelle.\nKisa on ohi ja meillä on kolme parasta "
                  "kuljettajaa haastateltavana. Tervetuloa {1}, {2} ja {3}. Mitkä ovat mietteenne?")
             : Tr("Ja siirrämme lehdistötilaisuuden puolelle.\nAika-ajo on ohi ja täällä meillä on kolme "
                  "parasta haastateltavana. Tervetuloa {1}, {2} ja {3}. Mitkä ovat mietteenne?"),
        v_.speakers[0], v_.speakers[1], v_.speakers[2]);
    // The same three-speaker layout serves both sessions. race selects only which answer table is
    // used.
    const auto& answers = race ? RaceAnswers : QualifyingAnswers;
    for (int k = 0; k < 3; ++k) {
        const auto& choices = answers[k];
        // Each place draws its own answer from that place's list. choices.size() differs per
        // place: the qualifying and race third-place lists have four answers, the others three.
        v_.answers[k] = answer(choices[g_.random.draw(static_cast<int>(choices.size()))]);
    }
}

// The text is translated before it is filled, so a translation may move or repeat its
// placeholders.
std::string PressConferenceScreen::answer(const char* text) {
    World& w = g_.world();
    return FillPlaceholders(Tr(text), [&](const std::string& name) -> std::string {
        // Each {T} draws a new team, so two {T} in one answer can name different teams.
        if (name == "T") return w.TeamName[g_.random.wholeNumber(w.teamCount())];
        if (name == "points") return std::to_string(w.PointsForPosition[3].floorInt());
        // A name this screen does not know keeps its braces, so other braced text in a translation
        // passes through.
        return "{" + name + "}";
    });
}

// After qualifying, the stage goes from 1 to 2, so the results screen runs the warm-up next. After
// the race it goes from 3 to WeekendFinished, and the results screen then passes on to the betting
// results.
ScreenId PressConferenceScreen::ok() {
    AdvanceRaceWeekend(g_.world());
    return ScreenId::RaceResults;
}

} // namespace vp
