// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/Views.h"

#include <algorithm>
#include <cstdint>

#include "world/Text.h"
#include "world/Tr.h"

namespace vp {

namespace {

// The slider's range: a world without teams still shows (an empty) team 1.
int TeamOnSlider(const World& w, int t) {
    // std::clamp needs its low bound not above its high bound, so the upper end is lifted to at
    // least 1; with 11 teams, t = 0 gives 1 and t = 99 gives 11, and with no teams any t gives 1.
    return std::clamp(t, 1, std::max(1, w.teamCount()));
}

// Counter text as all-time(this season), e.g. total 12 and season 3 give "12(3)".
std::string WithSeason(int total, int season) {
    return std::to_string(total) + "(" + std::to_string(season) + ")";
}
// Chosen when the counters are floats; the total goes through DecimalText, while the season figure
// is printed as a whole number.
std::string WithSeason(float total, int season) {
    return DecimalText(static_cast<double>(total)) + "(" + std::to_string(season) + ")";
}

// The search resumes after the inserted text, so a replacement that itself contains `what` is not
// scanned again; Replace("{name} ja {name}", "{name}", "Ari") gives "Ari ja Ari".
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// The seats as the drivers screen names them.
const char* const SeatCaptions[4] = {N_("Ykköskuljettaja"), N_("Kakkoskuljettaja"),
                                     N_("Ensimmäinen testikuljettaja"), N_("Toinen testikuljettaja")};

// Picked by the broadcast's comment_, 1..5, minus one.
const char* const CalendarComments[5] = {
    N_("-Ensi kaudesta tulee erittäin mielenkiintoinen, sillä olemme jaksotelleet kilpailut aivan eri "
       "tavalla tähän kauteen nähden."),
    N_("-Tulevasta kaudesta tulee tuplasti jännittävämpi kuin menneestä. Tallit joutuvat nyt todella "
       "koville, mutta se kuuluu lajiin."),
    N_("-Olen aina ollut sitä mieltä että kisojen paikkoja pitäisi muuttaa radikaalisti ja nyt me sen "
       "teimme. Ensi kaudella sitten nähdään kuka hallitsee uudet radat parhaiten."),
    N_("-Emme tehneet mitään radikaaleja muutoksia. Joten ei tässä ole mitään kommentoitavaakaan."),
    N_("-Ensi kausi tulee olemaan jännittävä. Ei minulla mitään muuta sanottavaa ole."),
};

// Race weeks are drawn from 6..43 inclusive: 38 candidates for the 17 races, so the distinct-week
// draw always finds enough. The marked array is sized LastRaceWeek + 1 so a week indexes it
// directly.
constexpr int FirstRaceWeek = 6;
constexpr int LastRaceWeek = 43;

// Part level bands, best first: at least 19, 18, 17, 16, 14, and below 14.
constexpr int LevelBands[5] = {19, 18, 17, 16, 14};

// Band index 0..5 of a level given in ten-thousandths, scaled by `times` (the tyres pass the sum
// of their two levels, so their mean is compared without a fraction).
int LevelBand(std::int64_t raw, int times) {
    // The thresholds fall, so the first one reached is the band. An engine at 17.5 fails 19 and 18
    // and passes 17, giving band 2. Tyres at 18 and 19 sum to 37, which fails 2 × 19 = 38 and
    // passes 2 × 18 = 36, giving band 1.
    for (int b = 0; b < 5; ++b)
        if (raw >= Currency(LevelBands[b]).raw() * times) return b;
    // Below 14, or the lowest band, which is the last of the six texts.
    return 5;
}

// Six texts, best first, indexed by LevelBand's 0..5; PreviewCarText joins one engine, one tyre
// and one aerodynamics text in that order.
const char* const EngineTexts[6] = {
    N_("Tallin moottoripuolella ei ole mitään huolta, sillä tällaisia koneita ei ole formuloissa nähty "
       "pitkään aikaan. Todella vahvat moottorit takaavat varmasti menestystä kilpailuissa. "),
    N_("Tallin selustasta löytyy hyvä moottorivalmistaja, joka takaa varmasti tallin autoja "
       "palkintokorokkeelle kauden aikana. "),
    N_("Keskitason osaamista on havaittavissa tämän tallin moottorivalmistajassa. Ei pitäisi mitään "
       "suurempia ongelmia tulla olemaan. "),
    N_("Heikompaa keskitasoa tämän tallin moottoriasiat. Ainakaan aika-ajoissa ei ole paljoakaan asiaa "
       "kärkisijoille. "),
    N_("Moottorit ovat huonot. Tehoja ei saada tarpeeksi, joten tallin autoja ei todennäköisesti useasti "
       "pisteillä nähdä. "),
    N_("Moottoripuoli tallilla ei todellakaan ole hallinnassa. Moottorit ovat niin huonoja, että on suuri "
       "ihme jos niillä ajetaan pisteille yhdessäkään osakilpailussa. "),
};

const char* const TyreTexts[6] = {
    N_("Rengastoimittaja valmistaa todella hyvät nakit autojen alle. Ei pitäisi olla mitään ongelmia "
       "kumipuolella. "),
    N_("Rengaspuolella on haettu erittäin hyvää rengasta ja siinä on onnistuttu. Varmaa kärkikastia "
       "sarjassa. "),
    N_("Talli varustaa autonsa keskikastin renkailla. Erittäin harmaata massaa. "),
    N_("Tallin rengasasiat eivät ole aivan kunnossa ja renkaat ovatkin suht huonot. Kehitystyöhön on pakko "
       "panostaa mikäli mielii pisteille. "),
    N_("Eikä ole tallin renkaissa kovinkaan paljoa kehumista. Aika huonoissa kantimissa ovat gummit. "),
    N_("Renkaat taasen ovat aivan surkeat. Ilmeisesti kehitystyö on loppunut kesken jossain vaiheessa, "
       "sillä näin huonoja renkaita on viimeksi nähty 80-luvun alussa. "),
};

const char* const AeroTexts[6] = {
    N_("Aerodynamiikkapaketti on loistava. Suoraviivainen muotoilu on taannut sen, että auto on ajettava "
       "niin sateessa, kuin paisteessa ja myös toisen auton imussa."),
    N_("Hyvin suunniteltu auto ja aerodynamiikan onnistuminen takaa hyvän ajettavuuden."),
    N_("Aerodynamiikka on keskitasoa. Pieniä ongelmia varmaan tulee, mutta ei mitään ylitsepääsemätöntä."),
    N_("Auton olisi voinut suunnitella paremminkin ja nyt aerodynamiikassa on havaittavissa selviä "
       "puutteita."),
    N_("Auto suunnittelu on ilmeisesti mennyt metsää, sillä aerodynaamisesti katsoen auto on heikko esitys."),
    N_("Surkea aerodynamiikka takaa tallille aseman helposti jätettävinä autoina, sillä imussa näitä "
       "autoja ei pysty ajamaan."),
};

// Team verdicts from "below 5" up; each step of half a mark (five tenths) from 5 climbs one.
const char* const TeamVerdicts[11] = {
    N_("Surkeaa! Tällä tallilla ei ole mhdollisuuksia mihinkään. Ei muuta sanottavaa."),
    N_("Vaikka tallia pitäisi katsoa kokonaisuutena, niin se ei tässä tapauksessa kyllä auta yhtään, sillä "
       "mitään mahdollisuuksia menestykseen ei ole."),
    N_("Huono! Ei tällä kokonaisuudella päästä kovinkaan pitkälle. Jotain on tehtävä ennen kuin ovet "
       "pisteille aukeavat."),
    N_("Ei tällaisella kokonaisuudella juhlita voittoja. Pisteille on pientä saumaa, mutta sekin vaatii "
       "muiden epäonnea."),
    N_("Huonompaa keskikastia. Pisteille on hyvät mahdollisuudet, mutta ei sitli tule häikäisemään. Ei "
       "tule päätymään kolmen parhaan joukkoon kertaakaan."),
    N_("Keskinkertainen kokonaisuus. Pisteille pääse varmasti kauden aikana useasti. Todennäköisesti myös "
       "palkintopallisijoituksia tulee. Kokonaisuutena kuitenkin tasaisen harmaa."),
    N_("Palkintopallille voinee päästä, mutta voitot ovat aika vahvasti mahdottomia. Ei kuitenkaan "
       "toivoton tapaus - kokonaisuutena."),
    N_("Vahvaa keskikastia. Pisteille tulee päätymään useissa kisoissa ja onnella pystyy jopa voittoihin."),
    N_("Tällä tallilla on pullat hyvin uunissa. Kokonaisuus on varsin kelpo ja voittoja tulee kauden "
       "aikana suht varmasti."),
    N_("Tallin kokonaisuus kuitenkin ratkaisee. Tässä tapauksessa se on erittäin loistava ja voinen luvata "
       "voittoja kauden aikana ja taistelua mestaruuksista."),
    N_("Kokonaisuudessaan tämä talli on mahtava! Erittäin vahva mestariehdokas."),
};

// Driver bands, from "below 60" up.
constexpr int SkillBands[9] = {60, 65, 70, 75, 80, 85, 90, 95, 99};

// Ten verdicts for seat 1, indexed by the band that PreviewDriverVerdict counts from SkillBands.
// {name} is replaced after translation.
const char* const FirstDriverVerdicts[10] = {
    N_("Kuljettajana {name} on surkea! En tiedä miten hän on lajin pariin eksynyt, mutta parempi olisi "
       "ollut pysyä poissa. Ei tule mestymään. Eikä varmasti aja enää seuravalla kaudella."),
    N_("{name} on huono, mutta saattaa päästä kymmenen joukkkoon muiden keskeytysten myötä."),
    N_("{name} on yksi kauden pettymyksiä. Häneltä puuttuu ajotaito lähes tyystin. Ihme on jos pisteille "
       "pääsee."),
    N_("{name} osaa ajaa autoa, mutta nopea hän ei todellakaan ole. Saattaa eksyä pisteille muiden "
       "keskeytysten kautta."),
    N_("Taidoiltaa tasainen {name} tulee todennäköisesti päätymään pisteille joissain kisoissa, mutta ei "
       "hän kuitenkaan taidoillaan häikäise."),
    N_("{name} on hyvä kuljettaja. Normaali suorituksena voidaan pitää kahdeksan joukkoon ajamista ja "
       "aivan varmasti tulemme näkemään hänet usein pisteillä - ehkä jopa palkintokorokkeella."),
    N_("{name} ajanee usein pisteille ja todennäköisesti hänet nähdään myös palkintokorokkeella, ehkä jopa "
       "voittajana. "),
    N_("{name} on luunkova taistelija. Hän voi voittaa vaikka mitä. Sarjan yksi tämän kauden parhaimmista "
       "kuljettajista."),
    N_("{name} osaa asiansa oikein hyvin. Tulee taistelemaan maailmanmestaruudesta."),
    N_("{name} on varmaa mestari ainesta. Lähes varma mestari. Kaikki riippuu siitä, kuinka hyvän auton "
       "talli pystyy tarjoamaan."),
};

// The same ten bands for any seat other than 1.
const char* const SecondDriverVerdicts[10] = {
    N_("Ajajana {name} on häpeäpilkku tälle lajille! Minkälaisessa puussa näin huonoja ajajia oikein "
       "kasvaa? Joka tapauksessa se puu pitäisi kaataa ja heittää saunan uniin."),
    N_("{name} on todella heikko esitys. Saattaa toisten keskeytysten myötä nousta pari pykälää, mutta "
       "kuuluu kuitenkin rupusakkiin."),
    N_("{name} pettää odotukset täysin. En usko hänen pisteille nousevan."),
    N_("{name} hallitseen formulan ajon jalontaidon, mutta nopeutta ei ole tarpeeksi."),
    N_("Tasaisuus on {name}:n valtti. Pisteille on jotain saumaa kilpailussa, jos auto kestää ja muut "
       "keskeyttävät."),
    N_("{name} on keskitason kuljettaja. Mitään huonoa en voi hänestä sanoa, mutta ei hänellä ole mitään "
       "ultimaattisia ominaisuuksiakaan. Pisteitä tulee keräämään kaudella tasaiseen tahtiin."),
    N_("{name} on parempaa keskikastia. Voinen povata jopa sijoituksia kolmen joukkoon. Muiden "
       "keskeytysten kautta peräti korkeimmalle korokkeelle, mutta se lienee utopiaa."),
    N_("{name} on yksi tämän kauden taidokkaimmista rattimiehistä. Taidoiltaan selvää voittaja-ainesta."),
    N_("{name} on erittäin hyvä kuljettaja. Kykenee taistelemaan jopa maailmanmestaruudesta, jos vain "
       "talli tarjoaa hyvän auton."),
    N_("Jos {name} ei ole mestari tämän kauden jälkeen, lupaan syödä hatullisen maksalaatikkoa ilman "
       "ketsuppia, sillä tästä ei kuljetta voi enää parantua."),
};

} // namespace

// ---- Rival teams ---------------------------------------------------------------------------------

void OtherTeamsScreen::activate() {
    // Only the team is reset; the view is rebuilt from the world on every call.
    team_ = 1;
}

void OtherTeamsScreen::selectTeam(int t) {
    // The stored team is kept within the current slider range.
    team_ = TeamOnSlider(g_.world(), t);
}

OtherTeamsView OtherTeamsScreen::view() const {
    const World& w = g_.world();
    OtherTeamsView v;
    // Clamped again against the current team count, so a team_ stored while there were more teams
    // still indexes a valid team.
    const int t = TeamOnSlider(w, team_);
    // Matches TeamOnSlider's upper end, so the slider never has a maximum below its minimum of 1.
    v.sliderMax = std::max(1, w.teamCount());
    v.sliderValue = t;

    v.teamName = w.TeamName[t];
    v.principal = w.TeamPrincipal[t];
    v.designer = w.TeamDesignerName[t];
    v.sponsor = w.TeamSponsorName[t];
    v.engine = w.TeamEngineName[t];
    v.tyres = w.TeamTyreName[t];
    v.oils = w.TeamOilName[t];

    // Races carry no season figure in brackets, unlike the four counters below.
    v.races = std::to_string(w.TeamRacesTotal[t]);
    v.wins = WithSeason(w.TeamWinsTotal[t], w.TeamSeasonWins[t]);
    v.poles = WithSeason(w.TeamPolesTotal[t], w.TeamSeasonPoles[t]);
    v.points = WithSeason(w.TeamPointsTotal[t], w.TeamSeasonPoints[t]);
    v.fastestLaps = WithSeason(w.TeamFastestLapsTotal[t], w.TeamSeasonFastestLaps[t]);
    v.driverTitles = std::to_string(w.TeamDriverTitles[t]);
    v.constructorTitles = std::to_string(w.TeamConstructorTitles[t]);

    // The four seats are consecutive slots starting at the team's first driver slot, in the order
    // of SeatCaptions.
    for (int k = 0; k < 4; ++k) {
        const int s = FirstDriverSlot(t) + k;
        OtherTeamsPersonFrame& f = v.persons[k];
        f.caption = Tr(SeatCaptions[k]);
        // An empty name hides the frame. The caption is still set, but the other fields stay
        // empty.
        f.visible = !w.PersonName[s].empty();
        if (!f.visible) continue;
        f.name = w.PersonName[s];
        f.nationality = TrWord(w.PersonNationality[s]);
        f.age = std::to_string(w.PersonAge[s]);
        f.races = WithSeason(w.PersonRacesTotal[s], w.PersonSeasonRaces[s]);
        f.points = WithSeason(w.PersonPointsTotal[s], w.PersonSeasonPoints[s]);
        f.wins = WithSeason(w.PersonWinsTotal[s], w.PersonSeasonWins[s]);
        f.poles = WithSeason(w.PersonPolesTotal[s], w.PersonSeasonPoles[s]);
        f.fastestLaps = WithSeason(w.PersonFastestLapsTotal[s], w.PersonSeasonFastestLaps[s]);
    }
    return v;
}

// ---- Next-season calendar ------------------------------------------------------------------------

bool DrawNextSeasonCalendar(Game& g) {
    World& w = g.world();
    // A never-drawn world passes the check. Once the year matches the season, the call changes
    // nothing and returns false.
    if (!w.CalendarDrawnYear.isEmpty() && w.CalendarDrawnYear.value() == w.SeasonYear.value()) return false;
    // Reseeded from the clock, so the draw does not follow from the seed the generator already
    // had.
    g.random.reseedFromClock();

    // Weeks: mark distinct draws until 17 are marked, then read them off in order, so the
    // calendar rises with the race number whatever order the dice fell in.
    std::array<bool, LastRaceWeek + 1> marked{};
    // found only grows on a week not drawn before, so repeats are redrawn and exactly 17 weeks end
    // up marked.
    for (int found = 0; found < RaceCount;) {
        const int week = g.random.between(FirstRaceWeek, LastRaceWeek);
        if (marked[week]) continue;
        marked[week] = true;
        ++found;
    }
    // RaceWeek is read from index 1: with weeks 7 and 9 marked, RaceWeek[1] = 7 and RaceWeek[2] =
    // 9.
    int r = 0;
    for (int week = FirstRaceWeek; week <= LastRaceWeek; ++week)
        if (marked[week]) w.RaceWeek[++r] = week;

    // Venues: slot k moves to a free target slot drawn for it. A track is the eight fields
    // together; moving the record with the place keeps each lap record on its own circuit.
    std::array<int, TrackSlots + 1> target{};
    // Each slot redraws until it hits a target that no earlier slot took, so no two slots share a
    // target and no track is lost or doubled.
    std::array<bool, TrackSlots + 1> taken{};
    for (int k = 1; k <= TrackSlots; ++k) {
        int to = g.random.wholeNumber(TrackSlots);
        while (taken[to]) to = g.random.wholeNumber(TrackSlots);
        taken[to] = true;
        target[k] = to;
    }
    // The copy is needed because writing in place would overwrite a slot before it is read. With
    // targets 1 → 5 and 5 → 1, the two tracks swap.
    auto move = [&](auto& table) {
        const auto before = table;
        for (int k = 1; k <= TrackSlots; ++k) table[target[k]] = before[k];
    };
    // All eight tables use the same targets, so each track's fields move together. The broadcast
    // then reads slots 1..17 as races 1..17.
    move(w.TrackPlace);
    move(w.TrackCountry);
    move(w.TrackLength);
    move(w.TrackLaps);
    move(w.TrackRecordTime);
    move(w.TrackRecordDriver);
    move(w.TrackRecordTeam);
    move(w.TrackRecordYear);

    // The winners belonged to the old venues of races 1..17, so they are cleared.
    for (int race = 1; race <= RaceCount; ++race) w.RaceWinner[race] = "";
    // Stamped with the season year; any later call in the same season returns at the guard above.
    w.CalendarDrawnYear = w.SeasonYear;
    return true;
}

std::string CalendarRow::text() const {
    // No tab after the last column.
    return week + "\t" + place + "\t" + country + "\t" + length + "\t" + laps;
}

void CalendarBroadcastScreen::activate() {
    // The comment is redrawn on every opening, while DrawNextSeasonCalendar keeps the calendar
    // already drawn this season. Its return value is not needed here.
    comment_ = g_.random.wholeNumber(5);
    DrawNextSeasonCalendar(g_);
}

CalendarBroadcastView CalendarBroadcastScreen::view() const {
    const World& w = g_.world();
    CalendarBroadcastView v;
    const std::string& programme = w.NewsProgrammeName;
    // TRANSLATORS: {1} is the news programme's name, {2} the commentator's comment.
    v.intro = Fill(Tr("Tervetuloa {1}:n erikoislähetykseen. FIA on juuri päättänyt tulevan kauden "
                      "kilpailukalenterin. Kautta meille kommentoi Archie Fairbrace:\n{2}\nJa ensi kauden "
                      "kilpailukalenteri näyttää seuraavalta:"),
                   programme, Tr(CalendarComments[std::clamp(comment_, 1, 5) - 1]));
    // The closing line uses the same programme name as the intro.
    v.closing = Fill(Tr("Tässä oli {1}:n erikoislähetys. Pysykää kanavalla."), programme);
    // Race r is shown with the week in RaceWeek[r] and the track in slot r, which the draw filled
    // in calendar order.
    for (int r = 1; r <= RaceCount; ++r)
        v.races.push_back({std::to_string(w.RaceWeek[r].floorInt()), w.TrackPlace[r],
                           TrWord(w.TrackCountry[r]), w.TrackLength[r], w.TrackLaps[r]});
    return v;
}

// ---- Season preview ------------------------------------------------------------------------------

int TeamMarkTenths(const World& w, int t) {
    // The engine counts three times and each tyre once, beside five other parts once each: ten
    // weighted levels. If every level is 15, the weighted sum is 150 levels, and 150 / 20 = 7.5
    // marks, or 75 tenths.
    const std::int64_t sum = 3 * w.TeamEngineLevel[t].raw() + w.TeamTyreLevel(1, t).raw() +
                             w.TeamTyreLevel(2, t).raw() + w.TeamCoolingLevel[t].raw() +
                             w.TeamAeroLevel[t].raw() + w.TeamOilLevel[t].raw() +
                             w.TeamElectronicsLevel[t].raw() + w.TeamGearboxLevel[t].raw();
    // sum / 20 marks is sum / 2 tenths of a whole level, and a level is Scale raw units.
    constexpr std::int64_t unit = 2 * Currency::Scale;
    // C++ division truncates toward zero, so a negative remainder is moved into 0..unit-1 to give
    // floor division. A sum of -1 raw gives q = -1 and rest = unit - 1.
    std::int64_t q = sum / unit, rest = sum % unit;
    if (rest < 0) rest += unit, --q;
    // Exact halves go to the even tenth, as money rounding does everywhere in the game.
    if (2 * rest > unit || (2 * rest == unit && q % 2 != 0)) ++q;
    return static_cast<int>(q);
}

int SkillSum(const World& w, int s) {
    int sum = 0;
    // The skills are numbered 1..5 for PersonSkill.
    for (int k = 1; k <= 5; ++k) sum += w.PersonSkill(k, s);
    return sum;
}

std::string PreviewCarText(const World& w, int t) {
    const int engine = LevelBand(w.TeamEngineLevel[t].raw(), 1);
    // The two tyre levels are summed and compared with thresholds doubled (times = 2), which
    // compares their mean without a fraction.
    const int tyres = LevelBand(w.TeamTyreLevel(1, t).raw() + w.TeamTyreLevel(2, t).raw(), 2);
    const int aero = LevelBand(w.TeamAeroLevel[t].raw(), 1);
    // The first text is wrapped in std::string so that + appends the translated texts.
    return std::string(Tr(EngineTexts[engine])) + Tr(TyreTexts[tyres]) + Tr(AeroTexts[aero]);
}

std::string PreviewTeamVerdict(int markTenths) {
    // Marks below 5,0 get the first verdict.
    if (markTenths < 50) return Tr(TeamVerdicts[0]);
    // Mark 72 gives 1 + 22 / 5 = 5, the sixth verdict. Mark 100 gives 11, which min caps at the
    // last verdict, as it does every mark above.
    return Tr(TeamVerdicts[std::min(10, 1 + (markTenths - 50) / 5)]);
}

std::string PreviewDriverVerdict(int seat, int skillSum, const std::string& name) {
    int band = 0;
    while (band < 9 && skillSum >= SkillBands[band]) ++band;
    const char* text = seat == 1 ? FirstDriverVerdicts[band] : SecondDriverVerdicts[band];
    // The text is translated before the name is inserted, so the {name} placeholder survives in
    // translations and the name itself is never translated.
    return Replace(Tr(text), "{name}", name);
}

void SeasonPreviewScreen::activate() {
    // It goes through selectTeam, so opening also stores team 1's second-driver skill sum in
    // NegotiationOffer.
    selectTeam(1);
}

void SeasonPreviewScreen::selectTeam(int t) {
    World& w = g_.world();
    // Clamped before the slot lookup below, so the skill sum is read for a valid team.
    team_ = TeamOnSlider(w, t);
    // The broadcast has always kept its running figures in the shared scratch value and left
    // the second driver's skill sum there; every negotiation screen loads its own bid before
    // using it, and saved games carry the value, so it is kept the same way.
    w.NegotiationOffer = Currency(SkillSum(w, SecondDriverSlot(team_)));
}

SeasonPreviewView SeasonPreviewScreen::view() const {
    const World& w = g_.world();
    SeasonPreviewView v;
    v.intro =
        // TRANSLATORS: {1} is the news programme's name, {2} {3} the commentator's first and last name.
        Fill(Tr("Tervetuloa seuraamaan {1}:n erikoislähetystä, jossa spekuloidaan tulevan kauden "
                "tapahtumia. Minä olen {2} {3} ja kerron teille tallien tämän vuoden autoista ja "
                "kuljettajista. Huhuja on pyörinyt paljon ja minulla on nyt kunnia hieman valaista mitä "
                "on tapahtunut. Joten olkaapa tarkkana."),
             w.NewsProgrammeName, w.CommentatorName(1, 1), w.CommentatorName(2, 1));
    // Clamped against the current team count, as in the rival teams view.
    const int t = TeamOnSlider(w, team_);
    v.sliderMax = std::max(1, w.teamCount());
    v.sliderValue = t;
    v.teamName = w.TeamName[t];
    // The team number itself is shown as last season's place.
    v.place = std::to_string(t);
    const int mark = TeamMarkTenths(w, t);
    // The mark is shown in tenths with one decimal: 75 tenths gives 7.5 marks, written with the
    // decimal comma.
    v.mark = DecimalText(mark / 10.0, 1);
    v.carText = PreviewCarText(w, t);
    v.teamVerdict = PreviewTeamVerdict(mark);
    // Only seats 1 and 2 get verdicts; the test drivers are not previewed, and an empty seat's
    // name enters the text as it stands.
    const int first = FirstDriverSlot(t), second = SecondDriverSlot(t);
    v.firstDriverVerdict = PreviewDriverVerdict(1, SkillSum(w, first), w.PersonName[first]);
    v.secondDriverVerdict = PreviewDriverVerdict(2, SkillSum(w, second), w.PersonName[second]);
    return v;
}

} // namespace vp
