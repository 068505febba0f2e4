// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/NewsItems.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "management/Standings.h"
#include "world/Persons.h"

namespace vp {

namespace {

// A slot counts as a person only inside 1..MaxPersons and with a non-empty name. Slot 0,
// out-of-range numbers and vacated slots all read as nobody, and every seat test and subject rule
// below relies on this.
bool Named(const World& w, int s) {
    return s >= 1 && s <= MaxPersons && !w.PersonName[s].empty();
}

// Seats an item needs filled in its team.
enum Seats { AnySeats = 0, FirstSeat = 1, SecondSeat = 2, BothSeats = 3 };

// seats is a bit mask of Seats. AnySeats asks nothing and is always true, FirstSeat or SecondSeat
// asks for that seat to be named, and BothSeats asks for both. Example: BothSeats (3) fails for a
// team whose second seat is empty.
bool HasSeats(const World& w, int t, int seats) {
    return (!(seats & FirstSeat) || Named(w, FirstDriverSlot(t))) &&
           (!(seats & SecondSeat) || Named(w, SecondDriverSlot(t)));
}

// True when any slot from the team's first driver slot up to 4 × t is named, so a team whose only
// named person is outside the race seats still counts. DrawSwapPair uses this so that its later
// slot loop finds somebody in each team.
bool HasAnybody(const World& w, int t) {
    for (int s = FirstDriverSlot(t); s <= 4 * t; ++s)
        if (Named(w, s)) return true;
    return false;
}

// Floors rather than truncates. For the non-negative products of uniform() used here, both give
// the same whole part; for example, 7.9 gives 7.
int WholePart(double v) {
    return static_cast<int>(std::floor(v));
}

// Passes the filter to PickRivalTeam with WhenNoneFits::NoTeam. The callers read a result of 0 as
// no team and turn the item into a quiet week. other excludes a team already drawn; 0 excludes
// nothing, since no team is numbered 0.
int RivalTeamWith(Game& g, int seats, int other) {
    const World& w = g.world();
    return PickRivalTeam(g, WhenNoneFits::NoTeam, [&](int t) { return t != other && HasSeats(w, t, seats); });
}

// Draws 6 + floor(teams × U / 2). With 12 teams, U = 0.5 gives 9 and the whole range is 6..11.
// These are also the bounds handed to DrawUntil, since 6 + 11 / 2 = 11.
int MiddleRivalWith(Game& g, int seats) {
    const World& w = g.world();
    const int teams = w.teamCount();
    // With fewer than 12 teams the upper end of the draw runs past the last team; those
    // numbers are redrawn like a player's team.
    return DrawUntil(
        6, 6 + (teams - 1) / 2, [&] { return 6 + WholePart(teams * g.random.uniform() / 2); },
        [&](int t) {
            // Draws past the last team, players' teams and teams lacking the asked seats are all
            // refused and drawn again.
            return t >= 1 && t <= teams && !IsPlayerTeam(w, t, PlayerColumns::Both) && HasSeats(w, t, seats);
        });
}

// Returns a named first or second driver of a team that no player runs, or 0 when there is none.
// The caller then turns the item into a quiet week.
int RivalRaceDriver(Game& g) {
    const World& w = g.world();
    bool anyone = false;
    // Checks that at least one team outside IsPlayerTeam has a named race seat before asking the
    // picker. The loop stops at the first such team, and with none PickRivalRaceDriver is never
    // called.
    for (int t = 1; t <= w.teamCount() && !anyone; ++t)
        anyone = !IsPlayerTeam(w, t, PlayerColumns::Both) &&
                 (Named(w, FirstDriverSlot(t)) || Named(w, SecondDriverSlot(t)));
    if (!anyone) return 0;
    const int s = PickRivalRaceDriver(g);
    // The pick is checked again: an empty slot, or one belonging to a player's team, is returned
    // as 0 rather than passed on as a subject.
    return Named(w, s) && !IsPlayerTeam(w, TeamOfPerson(s), PlayerColumns::Both) ? s : 0;
}

// Named returns a bool, which adds as 0 or 1. Example: 11 teams with one empty race seat give 21.
int CountRaceDrivers(const World& w) {
    int n = 0;
    for (int t = 1; t <= w.teamCount(); ++t)
        n += Named(w, FirstDriverSlot(t)) + Named(w, SecondDriverSlot(t));
    return n;
}

// A race driver of any team other than `other`; the picker itself may give up on an empty
// seat after its 1001 draws, so its answer is checked.
int AnyRaceDriver(Game& g, int other) {
    const World& w = g.world();
    // Counts the race drivers left once `other` is set aside. Example: with two named race drivers
    // and other one of them, 1 is left and the loop runs; with other the only one, 0 is left and
    // the function returns at once. other = 0 is never named, so it sets nothing aside.
    if (CountRaceDrivers(w) - (Named(w, other) ? 1 : 0) < 1) return 0;
    // The loop is capped at 100000 picks. If none of them is a named driver other than `other`,
    // the result is 0 and the caller's item goes quiet.
    for (int attempt = 0; attempt < 100000; ++attempt) {
        const int s = PickRandomRaceDriver(g);
        if (Named(w, s) && s != other) return s;
    }
    return 0;
}

// ---- Effects ----------------------------------------------------------------------------------

void AddMoney(World& w, int t, long long euros) {
    // A team number of 0 or past teamCount is ignored, so an effect whose subject rule left a team
    // unset changes no money.
    if (t >= 1 && t <= w.teamCount()) w.TeamMoney[t] += Currency(euros);
}

// Uses the same team guard as AddMoney. The amount is added to the current morale value, and no
// limit is applied here.
void AddMorale(World& w, int t, int amount) {
    if (t >= 1 && t <= w.teamCount()) w.TeamStaffMorale[t] = w.TeamStaffMorale[t].value() + amount;
}

// Half of one Currency unit, built from the raw scale so that it is exact. The engine and gearbox
// items move a level by this much; the aero item moves it by a whole Currency(1).
const Currency HalfLevel = Currency::fromRaw(Currency::Scale / 2);

// pick[1] is the reply drawn from item 5's second list, 1..6, so this table must have one entry
// per reply, in the list's order. Example: reply 1 gives team A +3, reply 4 gives 0, and reply 6
// gives -2.
void ConcertMood(Game& g, NewsDraw& d) {
    static constexpr int ByReply[] = {3, 2, 1, 0, -1, -2};
    AddMorale(g.world(), d.teamA, ByReply[d.pick[1] - 1]);
}

// pick[0] is the line drawn from item 6's list of three: 1 says {PA} wins, 2 says {PB} wins and 3
// is the tie. The money therefore follows the printed result.
void MarmotBallStakes(Game& g, NewsDraw& d) {
    World& w = g.world();
    if (d.pick[0] == 3) return; // a draw
    const int winner = d.pick[0] == 1 ? d.teamA : d.teamB;
    const int loser = d.pick[0] == 1 ? d.teamB : d.teamA;
    // Moves the two million the text names as the stake: the winner gains exactly what the loser
    // pays.
    AddMoney(w, winner, 2'000'000);
    AddMoney(w, loser, -2'000'000);
}

void JailedDriver(Game& g, NewsDraw& d) {
    World& w = g.world();
    // 85 % of the salary to the nearest tenth of a million, halves up, in exact money.
    const std::int64_t millionths = w.PersonSalary[d.personA].raw() * 85; // units of 1e-6 M€
    // Adding half a tenth before the integer division rounds a half up. Example: a salary of 3.0
    // M€ gives 2,550,000 millionths, and (2,550,000 + 50,000) / 100,000 = 26 tenths, so the new
    // salary is 2.6 M€.
    const std::int64_t tenths = (millionths + 50000) / 100000;
    w.PersonSalary[d.personA] = Currency::fromRaw(tenths * (Currency::Scale / 10));
    // The bulletin says the jailing shows as trouble inside the team: its staff lose one
    // point of morale or keep their mood, on an even chance.
    AddMorale(w, TeamOfPerson(d.personA), -g.random.draw(2));
}

// Item 14: team A's engine level drops by HalfLevel through LowerLevel, with BeyondRange::Kept as
// in the raises below.
void EngineBanned(Game& g, NewsDraw& d) {
    LowerLevel(g.world().TeamEngineLevel[d.teamA], HalfLevel, BeyondRange::Kept);
}

// Items 15 and 75 raise team A's engine (here) or gearbox (below) by HalfLevel.
void NewEngine(Game& g, NewsDraw& d) {
    RaiseLevel(g.world().TeamEngineLevel[d.teamA], HalfLevel, BeyondRange::Kept);
}

void NewGearbox(Game& g, NewsDraw& d) {
    RaiseLevel(g.world().TeamGearboxLevel[d.teamA], HalfLevel, BeyondRange::Kept);
}

// Item 69 raises team A's aero level by a whole Currency(1), twice the engine and gearbox steps.
void GroundEffectSubstitute(Game& g, NewsDraw& d) {
    RaiseLevel(g.world().TeamAeroLevel[d.teamA], Currency(1), BeyondRange::Kept);
}

// A new principal out of the pool; the old one takes his place in it. A pool name that
// already leads a team (a player may have typed it) is passed over, so that nobody ever runs
// two teams; with no such name the principal stays.
void ReplacePrincipal(Game& g, NewsDraw& d) {
    World& w = g.world();
    const int t = d.teamA;
    // Compares a pool name with every team's principal, the sacked team's own included, so a pool
    // entry equal to the current principal is passed over as well.
    auto leadsATeam = [&](int k) {
        for (int u = 1; u <= w.teamCount(); ++u)
            if (w.TeamPrincipal[u] == w.ManagerNamePool[k]) return true;
        return false;
    };
    // Only pool entries 1..min(ManagerNameCount, ManagerPoolSize) are drawn, so a stored count
    // above the pool size cannot index past the pool.
    const int count = std::min<int>(w.ManagerNameCount, ManagerPoolSize);
    // Draws pool indices until one is non-empty and leads no team. The check k == 0 below handles
    // the case where none qualified.
    const int k = DrawUntil(
        1, count, [&] { return g.random.wholeNumber(count); },
        [&](int k) { return !w.ManagerNamePool[k].empty() && !leadsATeam(k); });
    // With nobody eligible, {N} still prints a name: that of the principal who stays.
    if (k == 0) {
        d.newPrincipal = w.TeamPrincipal[t];
        return;
    }
    d.newPrincipal = w.ManagerNamePool[k];
    // The sacked principal's name goes into the freed pool entry. The pool keeps its size, and
    // that name can be drawn for a later sacking.
    w.ManagerNamePool[k] = w.TeamPrincipal[t];
    w.TeamPrincipal[t] = d.newPrincipal;
}

// In item 16, form 0 is the sacking and form 1 the praise (see ChooseForm), so only the sacking
// changes the principal.
void SackPrincipalUnlessPraised(Game& g, NewsDraw& d) {
    if (d.form == 0) ReplacePrincipal(g, d);
}

// Item 17. The subject rule set team A to the driver's own team, and the team's morale rises by 1.
// The driver then gets SetMood with an amount of 1..3 and a weeks count of 1..5, both drawn with
// wholeNumber.
void DriverInLove(Game& g, NewsDraw& d) {
    World& w = g.world();
    AddMorale(w, TeamOfPerson(d.personA), 1);
    const int a = g.random.wholeNumber(3);
    const int weeks = g.random.wholeNumber(5);
    SetMood(w, d.personA, a, weeks, MoodSlot::NamedOnly);
}

// Item 19 makes the same two draws as DriverInLove but negates the amount, giving -1..-3. The
// team's morale is left unchanged.
void MissedNationalDay(Game& g, NewsDraw& d) {
    const int a = g.random.wholeNumber(3);
    const int weeks = g.random.wholeNumber(5);
    SetMood(g.world(), d.personA, -a, weeks, MoodSlot::NamedOnly);
}

// Item 27: the contract gains one unit, matching the one year the text announces, and the driver
// gets a fixed mood of 2 with a weeks count of 3.
void ContractExtended(Game& g, NewsDraw& d) {
    World& w = g.world();
    ++w.PersonContract[d.personA];
    SetMood(w, d.personA, 2, 3, MoodSlot::NamedOnly);
}

// Item 28 runs this effect every week. Before week 5 its subject rule draws no persons, so personA
// and personB stay 0 and the swap is skipped while the rule-change form is shown.
void DriversSwapped(Game& g, NewsDraw& d) {
    if (d.personA && d.personB) SwapPersons(g.world(), d.personA, d.personB);
}

// Item 39 charges every team three million, the players' teams included. Its subject rule draws
// nothing, so this loop picks the teams itself.
void LevyOnAllTeams(Game& g, NewsDraw&) {
    World& w = g.world();
    for (int t = 1; t <= w.teamCount(); ++t) AddMoney(w, t, -3'000'000);
}

// Skills run 1..20 everywhere in the game, so a fright never takes one below 1.
void EnlightenedOrFrightened(Game& g, NewsDraw& d) {
    // Only PersonSkill(2, …) is touched. pick[0] 1 is the enlightenment sentence and adds 2, up to
    // 20; pick 2 is the fear sentence and takes 1 off, down to 1. Example: 19 becomes 20, and 1
    // stays 1. Item 43's whole text is {R1}, so the sentence shown always matches the change.
    i16& skill = g.world().PersonSkill(2, d.personA);
    skill =
        d.pick[0] == 1 ? static_cast<i16>(std::min(skill + 2, 20)) : static_cast<i16>(std::max(skill - 1, 1));
}

void DriverImproves(Game& g, NewsDraw& d) {
    World& w = g.world();
    // Form 1 comes in weeks 1..4 through EarlyThroughWeek4. It is the praise form and only sets a
    // mood of 3 with a weeks count of 3; form 0 is the real improvement.
    if (d.form == 1) {
        SetMood(w, d.personA, 3, 3, MoodSlot::NamedOnly);
        return;
    }
    // Makes five independent draws of a skill index 1..5, each adding 1 up to 20, and an index may
    // repeat. Example: draws of 2, 4, 2, 1, 2 add 3 to skill 2 and 1 each to skills 4 and 1.
    for (int i = 0; i < 5; ++i) {
        i16& skill = w.PersonSkill(g.random.wholeNumber(5), d.personA);
        skill = static_cast<i16>(std::min(skill + 1, 20));
    }
}

// Items 64, 65 and 78 set fixed moods on the named driver: +5 with a weeks count of 3 here, then
// -5 with 4 and -5 with 5 in the two effects below.
void DreamsOfAWoman(Game& g, NewsDraw& d) {
    SetMood(g.world(), d.personA, 5, 3, MoodSlot::NamedOnly);
}

void TiredOfTesting(Game& g, NewsDraw& d) {
    SetMood(g.world(), d.personA, -5, 4, MoodSlot::NamedOnly);
}

void BreakUp(Game& g, NewsDraw& d) {
    SetMood(g.world(), d.personA, -5, 5, MoodSlot::NamedOnly);
}

// Item 66 lowers condition by 5, and item 67 (below) raises it by 2. Neither clamps; the sum is
// only narrowed back to i16.
void BrokenLeg(Game& g, NewsDraw& d) {
    World& w = g.world();
    w.PersonCondition[d.personA] = static_cast<i16>(w.PersonCondition[d.personA] - 5);
}

void NaturalProducts(Game& g, NewsDraw& d) {
    World& w = g.world();
    w.PersonCondition[d.personA] = static_cast<i16>(w.PersonCondition[d.personA] + 2);
}

// Item 68 swaps every designer field between the two teams, including skills 1..5. Each designer
// moves with his own name, contract, salary, age and renewal state. The teams are distinct because
// the second draw excludes the first.
void DesignersSwapped(Game& g, NewsDraw& d) {
    World& w = g.world();
    const int a = d.teamA, b = d.teamB;
    std::swap(w.TeamDesignerName[a], w.TeamDesignerName[b]);
    std::swap(w.TeamDesignerContract[a], w.TeamDesignerContract[b]);
    std::swap(w.TeamDesignerSalary[a], w.TeamDesignerSalary[b]);
    std::swap(w.TeamDesignerAge[a], w.TeamDesignerAge[b]);
    std::swap(w.TeamDesignerRenewalOffer[a], w.TeamDesignerRenewalOffer[b]);
    std::swap(w.TeamDesignerRenewalAgreed[a], w.TeamDesignerRenewalAgreed[b]);
    std::swap(w.TeamDesignerRenewalOpen[a], w.TeamDesignerRenewalOpen[b]);
    std::swap(w.TeamDesignerRetiring[a], w.TeamDesignerRetiring[b]);
    for (int k = 1; k <= 5; ++k) std::swap(w.TeamDesignerSkill(k, a), w.TeamDesignerSkill(k, b));
}

// Item 74: the fifteen-million fine named in the text falls on both teams.
void PracticeBlockingFines(Game& g, NewsDraw& d) {
    World& w = g.world();
    AddMoney(w, d.teamA, -15'000'000);
    AddMoney(w, d.teamB, -15'000'000);
}

// Item 80: its subject rule asks for no filled seat, so either slot may be empty when SetMood is
// called with MoodSlot::NamedOnly.
void TestingBonus(Game& g, NewsDraw& d) {
    World& w = g.world();
    SetMood(w, FirstDriverSlot(d.teamA), 3, 5, MoodSlot::NamedOnly);
    SetMood(w, SecondDriverSlot(d.teamA), 3, 5, MoodSlot::NamedOnly);
}

// Item 81 drew a team whose second seat is named, so this slot holds the driver printed as {D2}.
void SeatConfirmed(Game& g, NewsDraw& d) {
    SetMood(g.world(), SecondDriverSlot(d.teamA), 3, 5, MoodSlot::NamedOnly);
}

// ---- The catalogue ----------------------------------------------------------------------------

const std::vector<NewsItem>& Catalogue() {
    // Built once on first use and kept from then on. Rows must stay in number order, because
    // NewsItemRow reads item n at index n - 1. Each row gives the number, the subject rule, the
    // form rule, one or two forms of text with up to two reply lists for {R1} and {R2}, and the
    // effect as money, morale and an optional function. A form rule that can return 1 needs a
    // second form in its row, since ComposeNewsItem indexes forms by ChooseForm's result.
    static const std::vector<NewsItem> items = {
        {1,
         NewsSubject::TwoOtherTeams,
         NewsForms::Single,
         {{N_("F1 piireissä on kiertänyt huhu, että {A} olisi käyttänyt ylileveitä ilmanohjaimia. Varsinkin "
              "{B} "
              "on vaatinut FIA:a tutkimaan heidän keräämänsä todistusaineiston. {A}-tallin tallipäällikkö "
              "{PA} "
              "kommentoi asiaa seuraavasti:"
              "\r"
              "{R1}"
              "\r"
              "Nämä varsin... mielenkiintoiset kommentit siis antoi {PA}. FIA joka tapauksessa tutki "
              "{B}-tallin "
              "kuvanauhat. Ja päätyi siihen tulokseen, ettei mitään laitonta ole."
              "\r"
              "{R2}"
              "\r"
              "Kommentoi {PB}."),
           {{N_("-Täysin perättömiä väitöksiä... Ei muuta kommentoitavaa.        "),
             N_("-Kateellisten panettelua sanon minä!"),
             N_("-Voi olla. Mutta ei kellään ole tarpeeksi todistusaineistoa...Hahahaa!!!"),
             N_("-Ei pidä paikkaansa."), N_("-Mene sinä nyt jo <sensuroitu> ja pysy siellä!")},
            {N_("-Vielä joskus he jäävät kiinni laittomuuksistaan! "), N_("-Oikeus voittaa vielä! "),
             N_("-Ei voi olla totta! FIA:n äijät avatkaa silmät! "), N_("-No ei voi minkään sitten. "),
             N_("-No olisivathan he voineet edes avata television... ")}}}},
         {0, 0, nullptr}},
        {2,
         NewsSubject::FirstTen,
         NewsForms::Single,
         {{N_("{T} on saanut liian vähän matkakorvauksia FIA:lta. FIA päättää hyvittää virheensä maksamalla "
              "heille 10 miljoonaa euroa."),
           {}}},
         {10'000'000, 0, nullptr}},
        {3,
         NewsSubject::FirstTen,
         NewsForms::Single,
         {{N_("{T} on saanut 10 miljoonaa liikaa matkakorvauksia FIA:lta. FIA pyytää ystävällisesti tallia "
              "palauttamaan rahat. Mikäli talli ei palauta rahoja heitä uhkaa kilpailukielto!"),
           {}}},
         {-10'000'000, 0, nullptr}},
        {4,
         NewsSubject::FirstTen,
         NewsForms::Single,
         {{N_("Formulamaailmassa kiertää huhu, että {T} ajaa testejä liian keveillä autoilla saadakseen "
              "parempia aikoja. Tallin teknillinenjohtaja {DT} kommentoi asiaa seraavasti:"
              "\r"
              "{R1}"
              "\r"
              "Voihan se näin olla..."),
           // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one reply written over two lines
           {{N_("-Höpö höpö. Asia on kuulkaas niin, että automme ovat täysin kilpailukykyisiä ihan normaali "
                "painoisenakin!"),
             N_("-Entäs sitten? Nehän ovat vain testejä..."),
             N_("-...Ööh... Minä olen antanut ymmärtää... että... ei... Siis EI!"),
             N_("-FIA on määrännyt autoille minimi painon, eivätkä automme alita sitä."),
             N_("-Automme voivat olla alipainoisia, mutta massa on silti aivan oikea... eikun...")}}}},
         {0, 0, nullptr}},
        {5,
         NewsSubject::FirstTen,
         NewsForms::Single,
         {{N_("{T}-talli on pyytänyt yhtä maailman kuuluisimmista bändeistä Sinikettua soittamaan tallin "
              "tehtaalla. Konsertin jälkeen {R1} kommentoi konserttia seuraavasti:"
              "\r"
              "{R2}"
              "\r"
              "Selvä."),
           // TRANSLATORS: the band's members; names stay as they are.
           {{N_("Ilona Kaarnamo"), N_("Sulo Haavisto")},
            {N_("-Loistava keikka. Insinöörit näyttivät pitävän meistä. Jes."),
             N_("-On aina ilo heittää keikkaa näin mukavalle yleisölle."),
             N_("-Oli pieniä ongelmia äänentoiston kanssa, mutta muuten todella hyvä keikka."),
             N_("-Tämä oli tällainen normali keikka. Ei siinä mitään."),
             N_("-Äh. Joku oli ryöstänyt kitaran ja esiintymisestä tuli heiman odotettua vaikeampaa."),
             N_("-Eivät taineen ihmiset oikein tuntea meitä... Sääli.")}}}},
         {0, 0, ConcertMood}},
        {6,
         NewsSubject::TwoOtherTeams,
         NewsForms::Single,
         {{N_("{PA} haastaa {PB}:n tiukkaan matsiin. Kyseessä on tietenkin edelleenkin hieman "
              "tuntemattomampi "
              "laji murmelipallo. Panoksena heillä on 2 miljoonaa."
              "\r"
              "{R1}"),
           {{N_("{PA} voittaa matsin. Ja rahaa tulee."), N_("{PB} voittaa ottelun. Ja rahaa virtaa."),
             N_("Ottelu päättyy tasan! Kukaan ei nettoa mitään.")}}}},
         {0, 0, MarmotBallStakes}},
        {7,
         NewsSubject::FirstElevenAndAnother,
         NewsForms::Single,
         {{N_("FIA pyytää {A}-tallia muuttamaan aerodynamiikkaansa siten ettei ole vaaraa että joku ajaa "
              "jarrutuksessa päin."
              "\r"
              "{R1}"
              "\r"
              "Kommentoi asiaa {PA}."),
           {{N_("-Ei meidän autojemme aerodynamiikassa ole mitään valittamista! Menisivät katselemaan "
                "{B}-tallin aerodynamiikkaa. Se kun ei ole edes sääntöjen mukaista!"),
             N_("-FIA:lla ei ole mitään päteviä todisteita väitöksiensä tuoksi!"),
             N_("-No, jos FIA niin tahtoo. Paha sitä on nyt ruveta pullikoimaankaan."),
             N_("-Emme muuta! FIA voi minun puolestani painua sinne missä pippuri kasvaa! He eivät voi "
                "poistattaa autoista sääntöjen mukaisia systeemejä!"),
             N_("-!#¤%&, #¤%#¤%& ja #¤%&!!! FIA #¤%&/ voisi #¤%&/... Ja tunge sinäkin se mikrofoni "
                "#¤%&/)!!!")}}}},
         {0, 0, nullptr}},
        {8,
         NewsSubject::None,
         NewsForms::Single,
         {{N_("FIA ja autovalmistajat ovat päätyneet välirikkoon. Tällä hetkellä meillä ei ole muuta "
              "kerrottavaa kuin että autonvalmistajat ovat uhanneet perustaa oman kilpailusarjan jos FIA ei "
              "muuta pykäliään. Joten eipä tässä muuta kuin hyvää illan..."
              "\r"
              "(OK... Selvä... hmm... joo...)"
              "\r"
              "{R1}"),
           {{N_("Öhm... Juuri saamamme tiedon mukaan uhkaus on peruttu. FIA on myöntynyt autonvalmistajien "
                "tahtoon ja kaikki näyttää siis olevan hyvin."),
             N_("Ja asiaan. Saamamme tiedon mukaan autonvalmistajat ovat juuri piirittäneet kaikki FIAn "
                "omistamat alueet ja uhkaavat tuhota ne mikäli heidän vaatimuksiinsa ei suostuta. Muuta emme "
                "valitettavasti tiedä. Mutta kerromme heti kun tiedämme."),
             N_("Hmmm... Kilpailevalla kanavalla on juuri uutislähetys tästä samasta asiasta, joten pyydän "
                "älkää vaihtako kanav... NAPS..."),
             N_("Anteeksi häiriö. Joku on ilmeisesti potkaissut plugin irti seinästä. Joten nyt me tarjoamme "
                "teille ainutlaatuista TESTIKUVAA! ...rits...räts..."),
             N_("Olemme saaneet juuri lisätieto asiasta. FIA on haastanut kaikki autonvalmistajat oikeuteen. "
                "Syytä ei vielä tiedetä, mutta teille se tullaan kertomaan ensi tilassa!")}}}},
         {0, 0, nullptr}},
        // The software magnate's words are told in the newsreader's own words.
        {9,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("Suuren ohjelmistoyhtiön johtaja on kertonut julkisesti haluavansa testata yhtiönsä uutta "
              "käyttöjärjestelmää {T}-tallin tietokonejärjestelmissä. {PT} kommentoi asiaa seuraavasti:"
              "\r"
              "{R1}"),
           // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one reply written over two lines
           {{N_("-Meillä ei ole mitään häntä henkilökohtaisesti vastaan, mutta hänen käyttöjärjestelmänsä "
                "pysyvät kyllä poissa meidän koneistamme."),
             N_("-Hän kiisti juuri puhelimessa koko lausunnon. Taisi olla pelkkä väärinkäsitys."),
             N_("-Meillä on jo sopimus RedHatin kanssa ja emme todellakaan aio rikkoa sitä."),
             N_("-Hän on polttanut liikaa sikareita. Meille ei sellaista järjestelmää tule."),
             N_("-Hänen puheensa eivät minua kiinnosta.")}}}},
         {0, 0, nullptr}},
        {10,
         NewsSubject::PersonInSlot1,
         NewsForms::Single,
         {{N_("Matkapuhelinvalmistaja menettää kymmeniä ohjelmoijiaan K. Hakolan insinööritoimistolle. "
              "Hakolan "
              "insinöörit ovat toimineet kisainsinööreinä kahdelle kuuluisalle maailmanmestarille sekä "
              "{D}:lle. "
              "Valitettavasti Hakola itse ei ole koskaan päässyt ajamaan F1-autoa, sillä kukaan ei uskalla "
              "päästää häntä rattiin siinä pelossa, että hänestä tulisi liian hyvä auton säätäjä."),
           {}}},
         {0, 0, nullptr}},
        {11,
         NewsSubject::HostCountry,
         NewsForms::Single,
         // TRANSLATORS: {X} is a number 1..100 written before "00", so "{X}00" reads as hundreds.
         {{N_("Terroristit ovat iskeneet lentokoneilla {COUNTRY}:aan. Iskuissa kuolleiden lukumäärän "
              "pelätään "
              "nousevan yli {X}00:n. Yleisenä keskustelun aiheena on tullaanko {PLACE}:n GP ajamaan. "
              "Esimerkiksi {PT} on todennut että heidän kuljettajansa päättävät itse ajavatko vai eivät...."
              "\r"
              "...Jaahas... Olemme juuri saaneet tiedotteen jossa Archie Fairbrace kertoo että GP tullaan "
              "ajamaan ja ne kuljettajat jotka eivät ilmesty paikalle tulevat automaattisesti menettämään "
              "osan "
              "pisteistään. {D} kapinoi itsekseen Archietä vaastaan..."),
           {}}},
         {0, 0, nullptr}},
        {12,
         NewsSubject::TwoRaceDrivers,
         NewsForms::Single,
         {{N_("{D1} arvostelee kovalla kädellä kilpakumppaneitaan. {D2} saa lokaa eniten päälleen. {D1} "
              "syyttä "
              "häntä esimerkiksi vastuuttomaksi kanssakilpailijaksi ja osaamattomaksi nahjukseksi. Rivien "
              "välistä on myös luettavissa että hän ei usko, että {D2} olisi päässyt ratin taakse "
              "ajotaidollaan, vaan suuren rahatukun takia. {D2} kommentoi asiaa seuraavasti:"
              "\r"
              "{R1}"),
           {{N_("-Nuo väittämät ovat täysin totta. Minulla vain sattui olemaan hieman ''ylimääräistä'' "
                "kahisevaa..."),
             N_("-Nooh... Kyllähän minä ajaakin osaan. En kiellä etteikö rahaa olisi liikkunut, mutta ei "
                "F1-autoa aja ihan joka pulliainen."),
             N_("-Minä en ole maksanut paikastani mitään. En kyllä palkkaakaan oikein saa, mutta onhan se "
                "kiva "
                "ajaa."),
             N_("-Minulle maksetaan ajamisesta. Ei toisten kommenttien spekuloionnista. Mene pois ja tunge "
                "mikrofonisi sinne minne se kuuluukin!"),
             N_("-Minä en ole maksanut ajajapaikastani senttiäkään! Valitsemiseni on perustunut täysin "
                "ajotaitoihini!")}}}},
         {0, 0, nullptr}},
        {13,
         NewsSubject::RivalRaceDriver,
         NewsForms::Single,
         {{N_("{D} on riehunut lentokonematkalla ja hänet pistettiin putkaan pariksi päiväksi rauhoittumaan. "
              "Tallipäällikkö {PT} ei pitänyt tapahtumasta yhtään ja päättikin yllättäen tiputtaa "
              "kuljettajansa "
              "palkkaa 15%. Tällaiset tapahtumat näkyvät suoraan tallin sisäisinä ongelmina..."),
           {}}},
         {0, 0, JailedDriver}},
        {14,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T}-talli on joutunut kokemaan kovia. FIA on kieltänyt trititaanimetaanialumiinin käytön "
              "moottoreissa. Ainostaan {T}-tallin moottoritoimittaja {E} on kerennyt ottamaan käyttöönsä "
              "tämän "
              "vastikään keksityn yhdisteen. {PT} kommentoi asiaa seuraavasti:"
              "\r"
              "{R1}"),
           {{N_("-Miksi? Oi, miksi... Mitä me olemme tehneet väärin? Miksi juuri meitä rangaistaan..."),
             N_("-Nooh... Tämä hieman laskee autojemme suorituskykyä, mutta uskon että saamme toiset tallit "
                "kiinni jo parissa kuukaudessa."),
             N_("-FIA #¤@%}/!!! En ymmärrä miksi tämäkin nyt piti kieltää. Kohta varmaan kielletään "
                "varikkokäynnit. En ymmärrä tätä. Ennen kun formulat olivat terästä ja miehet lasikuitua..."),
             N_("-Emme olleet vielä edes kerenneet kunnolla julkaista uutta moottoriamme ja nyt se on jo "
                "sääntöjen vastainen. FIAlla on selvästi jotain meitä vastaan."),
             N_("-Ei haittaa. Meillä jo työpöydällä paljon uusia ideoita joten korvaamme menetetyt tehot "
                "jollain muilla ratkaisuilla... Ja nyt ei kyse ole mistään kuusipyöräisyydestä!")}}}},
         {0, 0, EngineBanned}},
        {15,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{PT} on ilmoittanut, että heidän insinöörinsä ovat kehittäneet aivan uuden moottorin. "
              "V-kulmaa "
              "on lisätty ja moottorin valmistusmateriaali on vaihtunut gluteenihybrididuralumiiniin. "
              "Moottorin "
              "pitäisi pystyä kehittämään yli 50 hevosvoimaa enemmän joten ainakin paperilla homma näyttää "
              "hyvältä. {PT} on kehunut uutta voimanlähdettään seuraavasti:"
              "\r"
              "{R1}"),
           {{N_("-Me olemme voittamattomia!!!"),
             N_("-Uusi moottorimme on ehdottomasti tehoiltaan sarjan paras ja ajettavuudeltaa vielä "
                "parempi."),
             N_("-Ei minun mitään tarvitse selittää. Tulokset tulevat puhumaan puolestaan."),
             N_("-Mikä moottori? Ei minulle kyllä ole kerrottu yhtään mitään..."),
             N_("-Kyllähän siinä jotain uutta on, mutta 50 pollea on jo vähän yli ampuvaa.")}}}},
         {0, 0, NewEngine}},
        {16,
         NewsSubject::RivalTeam,
         NewsForms::PraisedUnlessBehind,
         {{N_("{PT} on saanut kengän kuvan takalistoonsa. {T}-tallin korkein johto ei ollut tyytyväinen "
              "{PT}:n "
              "aikaansaanoksiin, vaan päätti hakea jotain uutta. Uudeksi tallipäälliköksi on valittu {N}. "
              "Seuraavassa hänen tuoreet kommenttinsa:"
              "\r"
              "{R1}"),
           {{N_("-En ole vielä täysin perillä tallin nykytilanteesta, mutta uskoisin, että onnistumme "
                "nousemaan "
                "vielä tämän kauden aikan voittajatallien joukkoon."),
             N_("-En usko, että saamme kaikkia ongelmakohtia ratkotuksi tällä kaudella, mutta ensi kaudella "
                "olemme taas täydessä vedossa!"),
             N_("-Minulla on kiireinen kokous. En ehdi jutelle kanssanne."),
             N_("-Olen aina ollut suuri {T}-fani ja nyt suurin unelmani on toteutunut. Tarkoitukseni on "
                "ensin "
                "saada tämä talli taloudellisesti kannattavalle pohjalle ja tämän jälkeen onnistua nostamaan "
                "talli myös kilpailukykyiseksi."),
             N_("-Ella es timida, mas que timida...")}}},
          {N_("{PT} on saanut tunnustuta talliltaan. Häntä on kehuttu ja tallin henkilökunta jopa antoi "
              "suuren "
              "nallen hänelle tunnustukseksi. {PT} kiittää tunnustuksesta saamassamme haastatelussa "
              "seuraavasti:"
              "\r"
              "{R1}"),
           {{N_("-En pidä tästä ollenkaan! Nallekarhu on aivan varmasti ostettu tiimin rahoilla. En ymmärrä "
                "miten kellään voi olla aikaa töiden lomassa tehdä tuollaista. Erottaisin koko sakin "
                "elleivät "
                "he olisi niin hyviä hommissaan..."),
             N_("-No, eipä anneta tällaisten asioiden vaikuttaa työpanokseen..."),
             N_("-Olen todella liikuttunut... niisk... En olisi koskaan arvannut, että voin saada tällaista "
                "tunnustusta."),
             N_("-Kiitos. Ja takaisin nyt töihin."),
             N_("-Kyllähän tämä kummasti piristää mieltä. Suurin kiitos kuuluu kuitenkin tallin "
                "henkilökunnalle. He jos ketkä ovat tehneet tämän menestyksen mahdolliseksi.")}}}},
         {0, 0, SackPrincipalUnlessPraised}},
        {17,
         NewsSubject::RivalRaceDriver,
         NewsForms::Single,
         {{N_("{D} on tällä hetkellä todella onnellinen. Hän on vihdoinkin saanut vastakaikua naiselta jota "
              "hän "
              "on jo kouluajoilta lähtien lahjonut ruusuilla ja sen sellaisella. Hänen onnensa on erittäin "
              "tarttuvaa ja tämä aiheuttaa työmotivaation nousua koko tallissa. Toimittajamme pääsi kysymään "
              "onko häitä tulossa. Tässä on vastaus:"
              "\r"
              "{R1}"
              "\r"
              "Olikos tämä nyt uutisankka vai onko minua muuten vaan pissitty silmään?"),
           {{N_("-Mitä? Mistä ihmeestä olet saanut päähäsi, että olisin rakastunut? Hohhoijaa mitä "
                "juttua..."),
             N_("-Häitä? Kenen kanssa? Voisitko hieman tarkentaa..."),
             // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one reply written over two lines
             N_("-Tämä on täysin minun henkilökohtainen asiani, joten voisitko painua sinne mistä olet "
                "tullutkin!"),
             N_("-Det är INTE ditt problem! Gå och fiska!"),
             // TRANSLATORS: the driver dodges the question in a language the reader does not speak.
             N_("-Sorry, I don't speak finnish. Hope you don't mind if I leave...")}}}},
         {0, 0, DriverInLove}},
        {18,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T}-talli on joutunut suuriin sisäisiin riitoihin. Pääsuunnittelija {DT} ei ole ollenkaan "
              "tyytyväinen tallin tarjoamaan työympäristöön ja laukoo kommentteja rankalla kädellä kohti "
              "tallinjohtoa. Tallipäällikkö {PT} lupaa parantaa asioita, mutta tallin työmotivaatio ja "
              "yhteishenki ovat jo kokeneet suuren kolauksen..."),
           {}}},
         {0, -5, nullptr}},
        {19,
         NewsSubject::RivalRaceDriver,
         NewsForms::Single,
         {{N_("{D} on varsin masentunut. Hän on tallissaan niin tärkeä tukipilari, että hän joutuu "
              "kieltäytymään maansa itsenäisyydenviettoseremonioista tallin edun nimissä. Tämä jos mikä saa "
              "miehen mietteliääksi. Johonkinhan se raja olisi vedettävä. Fiilikset heijastuvat suoraan "
              "ajamiseen..."),
           {}}},
         {0, 0, MissedNationalDay}},
        {20,
         NewsSubject::RivalRaceDriver,
         NewsForms::Single,
         {{N_("{D} kertoo F1-lehden haastatteluissa pelkäävänsä ajamista melkein yli kaiken. Lehden "
              "ilmestymispäivänä hän ajaa kuitenkin pahan kolarin tallin yksityisissä testeissä, mutta "
              "hyppää "
              "vara-autoon saman tien. Seuraavina päivinä lehdelle annetun lausunnon todenperäisyys "
              "aiheuttaa "
              "keskustelua, kunnes {D} itse kommentoi asiaa:"
              "\r"
              "{R1}"
              "\r"
              "Hmm... Formulakuskin sielunelämästä ei ota selvää Erkkikään!"),
           {{N_("-En ole koskaan antanut tuota haastattelua! Täysin perättömiä väitteitä. Minä en ole "
                "koskaan "
                "pelännyt ajamista."),
             N_("-Onnettomuuteni avasi patoutuneet tunteeni ja hetken itkettyäni tajusin, että eihän F1:ssä "
                "ole "
                "mitää pelättävää."),
             N_("-Pelkään ajamista melkein yli kaiken, kuten sanoin, mutta rahanhimo saa minut ajamaan yhä "
                "kovempaa ja kovempaa."),
             N_("-Lehdet nyt kirjoittavat mitä kirjoittavat..."),
             N_("-Pelkotilani ovat täysin psykedeelisiä, joten niillä ei ole tarkkaan ottaen mitään "
                "tekemistä "
                "onnettomuuteni kanssa, vai mitä?")}}}},
         {0, 0, nullptr}},
        {21,
         NewsSubject::RivalRaceDriver,
         NewsForms::Single,
         {{N_("{D} saa yllättävän kuntopiikin ja juoksee marathonin uuden maailmanennätyksen. Tätä "
              "ihmetellään "
              "suuresti. {D} kommentoi suoritustaan seuraavasti:"
              "\r"
              "{R1}"
              "\r"
              "Ai, että näin oli asian laita. Jaahas. No kerran sitä tällaisenkin selityksen kuulee."),
           {{N_("-Hemo-Hessiä en käyttänyt!"),
             N_("-Olen treenannut salaa jo muutaman vuoden ajan ja nyt päätin juosta. Ties vaikka F1-uran "
                "jälkeen rupeaisin juoksiajaksi."),
             N_("-Huijasin... Oikaisin radalla ja sillä siisti. En minä ole mikään juoksijatyyppi..."),
             N_("-Nooh... Ei tuo aika ollut vielä parasta minua... Odottakaapas kun treenaan vielä vähän."),
             N_("-Juokseminen on hauskaa ja kerran elämässä pitää osallistua marathonille ja nyt sattui "
                "olemaan "
                "jonkinmoinen ''kuntopiikki''. Olenpahan ainakin tyytyväinen saavutukseeni.")}}}},
         {0, 0, nullptr}},
        {22,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T}-tallin tallipäällikkö {PT} on joutunut outoon tilanteeseen. Hänestä onnistuttiin "
              "nappaamaan "
              "kuvia, kun hän hipelöi tallin tarjoiluhenkilökunnan pääluottamusmiestä - joka kuitenkin "
              "onneksi "
              "on nainen. Tarinalla on kuitenkin onnellinen loppu, sillä {PT} kertoo, että he olivat "
              "tuomassa "
              "suhdettaan julki. Nyt suhde sitten tuli julki, hieman koomisesti, mutta kuitenkin."),
           {}}},
         {0, 0, nullptr}},
        {23,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T} saa FIA:lta käskyn toimittaa autojensa takasiipien tietokonemallit FIA:n tutkijoiden "
              "analysoitavaksi. Syytä FIA ei kerro ja siitäkös tallipäällikkö {PT} kimpaantuu ja manaa "
              "seuraavasti:"
              "\r"
              "{R1}"),
           {{N_("-En hyväksy tällaista toimintaa! FIA:lla ei ole mitään syytä tutkia meidän tekniikoitamme! "
                "En "
                "ymmärrä tätä!"),
             N_("-Ilman hyvää syytä FIA ei saa suunnittelupuoleltamme yhtään mitään."),
             N_("-Missä ovat perustelut näille pyynnöille? Minä vaan kysyn! Takasiipemme ovat täysin "
                "sääntöjen "
                "mukaisia, joten en ymmärrä miksi FIA haluaa ottaa asian tutkittavaksi."),
             N_("-Olen aivan varma, että FIA myy tietokonemallimme eteenpän kilpaileville organissatioille. "
                "Enkä varmasti ole seuraamasssa tällaista vain sivusta, vaan aion puuttua asiaan. "
                "Lakimiehemme "
                "ovat jo liikkeellä."),
             N_("-Ei kai tässä auta kuin toimittaa pari CD:tä materiaalia, mutta ihmettelen kyllä suuresti, "
                "että minkä ihmeen takia.")}}}},
         {0, 0, nullptr}},
        {24,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T} järjestää mahtavan tempauksen. He kutsuvat tehtaalleen kaikki hengissä olevat "
              "formulaykkösten maailmanmestarit. He saavat ajella nykypäivän autoilla ja juhlia "
              "shamppanjalasien ääressä. Tapahtuma on varsin onnistunut."),
           {}}},
         {0, 1, nullptr}},
        {25,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T}-tallin työntekijät potevat pahaa vatsatautia. Syyksi paljastuu huonosti kypsennetty "
              "ruoka. "
              "Keittiöhenkilökunta häpeää silmät päästään."),
           {}}},
         {0, -1, nullptr}},
        {26,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T}-talli saa onnekkaan sattuman kautta rahaa 10 miljoonaa. Tallissa on juhlatunnelma ja "
              "motivaatio kohoaa."),
           {}}},
         {10'000'000, 1, nullptr}},
        {27,
         NewsSubject::RivalRaceDriver,
         NewsForms::Single,
         {{N_("{D} saa jatkettua sopimustaan {T}-tallin kanssa vuodella ja on siitä erittäin iloinen!"), {}}},
         {0, 0, ContractExtended}},
        {28,
         NewsSubject::SwapPairFromWeek5,
         NewsForms::EarlyThroughWeek4,
         {{N_("{A} ja {B} -tallit päätyvät vaihtamaan kuljettajiaan. {D1} ja {D2} vaihtavat työnantajiaan."
              "\r"),
           {}},
          {N_("Archie-setä kaipaa enemmän ohituksia. Hän on valmis tekemään sääntömuutoksia tuleville "
              "kausille."),
           {}}},
         {0, 0, DriversSwapped}},
        {29,
         NewsSubject::None,
         NewsForms::Single,
         {{N_("Tallipäälliköiden joukossa syntyy ehdotus painovoiman poistamisesta formuloista. He saavat "
              "jopa "
              "aikaan sääntömuutosehdotuksen, joka lähetetään Archie Fairbracelle. Archie kuitekin - kuten "
              "arvata saattaa - nauraa itsensä kipeäksi, ja kun tyhmyys valkenee tallipäälliköille, he "
              "häpeävät "
              "silmät päästään."),
           {}}},
         {0, 0, nullptr}},
        {30,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{PT} osallistuu television tietokilpailuohjelmaan ja pärjää siellä todella hyvin. Tämä "
              "tarkoittaa sitä, että tallin henkilökunta arvostaa johtajaansa enemmän."),
           {}}},
         {0, 1, nullptr}},
        {31,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{PT} osallistuu television tietokilpailuohjelmaan, mutta nolaa itsensä totaalisesti siellä. "
              "Kohtalokkaaksi kysymykseksi koituu: ''Mitä eroa on appelssiinilla?'' Tallin henkilökunta "
              "häpeää "
              "silmät päästään..."),
           {}}},
         {0, -1, nullptr}},
        {32,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T} joutuu veropetosepäilujen alle. Motivaatio romahtaa, mutta tallipäällikkö {PT} ei anna "
              "periksi vaan puhdistaa tallinsa maineen ja tallinhenkilökuntakin lopulta tajuaa, että media "
              "oli "
              "vain mustamaalannut heidän talliaan. Yhteishenki senkun kasvaa!"),
           {}}},
         {0, 1, nullptr}},
        {33,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T}-tallilla on hankaluuksia FIA:n kanssa. Kumpaisellakin on erilainen käsitys "
              "sääntöpykälistä. "
              "Juttu menee erittäin monimutkaiseksi ja lopulta se pistetään oikeuden ratkaistavaksi. "
              "Päätöstä "
              "lupaillaan parin vuoden sisään..."),
           {}}},
         {0, 1, nullptr}},
        {34,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T}-talli on julkaissut mahtavan mainoskampanjan. Heidän autojansa esitellään ympäri maailmaa "
              "ja "
              "kuljettajat joutuvat pyörimään sponsoritilaisuuksissa ympäri vuorokauden."),
           {}}},
         {0, 0, nullptr}},
        {35,
         NewsSubject::LowerHalfRival,
         NewsForms::Single,
         {{N_("{T}-tallin tallipäällikkö {PT} ei ole tyytyväinen Archie Fairbracen rahanjako systeemeihin. "
              "Hän "
              "arvostelee Archie-setää seuraavasti: "
              "\r"
              "{R1}"
              "\r"
              "Fairbrace kimpaantui väitöksistä ja laukoi kommentteja:"
              "\r"
              "{R2}"
              "\r"
              "Toivottavasti tästä ei nyt synny mitään maailmaa kaatavaa konfliktia."),
           {{N_("-Myönnän suoraan, että tallimme tarvitsee lisää rahaa. Toisenlaisella TV-rahojen jaolla "
                "olisi "
                "mahdollista pitää tämä laji kannattavana myös köyhemmille talleille."),
             N_("-En ymmärrä miksi kaiken rahan täytyy kertyä rikkaiden tallien ympärille. Olisi paljon "
                "parempi "
                "jos me köyhät tallit saisimme enemmän rahaa."),
             N_("-Nykyinen sopimus ei palvele köyhiä talleja oikein. En pidä tämänhetkisestä tilanteesta "
                "alkuunkaan. Jotain on tehtävä!"),
             N_("-Meitä köyhempiä talleja sorretaan oikein olan takaa. Tahtoisin, että rahanjaosta "
                "tehtäisiin "
                "uusi sopimus. Nyt se ei palvele meidän tallien etua parhaalla mahdollisella tavalla."),
             N_("-Sopimus on rakennettava uudestaan. Nyt tallit jakaantuvat liian helposti rikkaisiin ja "
                "köyhiin.")},
            {N_("-Tässä yritetään taas puuttua asioihin jotka eivät kuulu kelleen muulle kuin minulle! Tästä "
                "ei "
                "toivottavasti tarvitse enää puhua."),
             N_("-Niin sanotut ''köyhät'' tallit saavat jo nyt aivan tarpeeksi, jopa liikaa, rahaa, joten en "
                "ymmärrä väitteitä huonosta rahan jaosta."),
             N_("-Täysin järjettömiä pyyntöjä. Ei raha puussa kasva. Tallien kesken jaetaan rahaa täysin "
                "oikeudenmukaisesti."),
             N_("-Emme pysty jakamaan rahaa enää yhtään tasaisemmin. Tällä hetkellä jokainen talli saa "
                "ansionsa "
                "mukaan ja niin on hyvä."),
             N_("-Eihän mikään ole täydellistä, mutta en ymmärrä, että joka asiasta pitää olla "
                "inisemässä!")}}}},
         {0, 0, nullptr}},
        {36,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T}-tallin tallipäällikkö {PT} päättä kommentoida kuljettajiensa ajotaitoja julkisesti ja "
              "tekee "
              "sen varsin mielenkiintoisella tavalla:"
              "\r"
              "{R1}"
              "\r"
              "Ja uskokaan tai älkää, mutta koko talli ottaa tämän vastaan täysin rennosti, aivan kuin asiat "
              "olisivat juuri näin..."
              "\r"),
           {{N_("-Molemmat kuljettajamme osaavat ajaa, mutta sitä en tiedä miksi he eivät osaa ajaa kovaa! "
                "Kyllä he vielä pienemmissä luokissa olivat ikäistensä nopeimpia, mutta nyt mikään ei mene "
                "kohdalleen. Sääli."),
             N_("-En ymmärrä sitä, että tulin palkanneeksi näin huonot pilotit autoihimme, mutta sitä on "
                "myöhäistä katua tässä vaiheessa."),
             N_("-Kuljettakaksikkomme taitaa olla sarjan huonoin. En tiedä missä meni vikaan, mutta "
                "rehellisesti sanottuna luulin palkanneeni todellisia helmiä."),
             N_("-Palkkasin surkeat kuljettajat ja kaiken huipuksi tiesin sen... Hävettää..."),
             N_("-Tallimme kuljettajat ovat aivan surkeita. Eiväthän he olleet nähneetkään kilpa-autoa ennen "
                "kauden alkua!")}}}},
         {0, 0, nullptr}},
        {37,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T}-talli saa pahasti sanktiota FIAlta. He ovat yrittäneet kehittää laittomuuksia autoihinsa "
              "- "
              "ja ovat onnistuneetkin siinä. Käyttöön laittomia härveleitä ei vielä oltu saatu. FIA päätti "
              "langettaa tallille 20 miljoonan euron sakot. Sakot tulivat periaatteesta täysin syyttä, koska "
              "laittomuuksia ei oltu vielä käytetty, mutta FIA teki päätöksensä."),
           {}}},
         {-20'000'000, 0, nullptr}},
        {38,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T}-tallin tallipäällikkö {PT} kertoo raskaasti TV-haastattelussa kuinka hänellä on "
              "avioliittohuolia. Perhe ei tahdo ymmärtää kuinka mies voi pyöriä kaiket päivät F1-ympyröissä. "
              "Haastattelijalta meinaa tulla itku kurkkuun."),
           {}}},
         {0, 0, nullptr}},
        {39,
         NewsSubject::EveryTeam,
         NewsForms::Single,
         {{N_("FIA ei ole tyytyväinen tallien panostukseen ja päättää langettaa kaikkille talleille 3 "
              "miljoonan "
              "euron maksun. Kellään ei ole nokan koputtamista, koska FIA määrää ja sillä siisti."),
           {}}},
         {0, 0, LevyOnAllTeams}},
        {40,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{PT} arvostelee muita tallipäälliköitä lepsuilusta: hänen mukaansa ei ole reilua, että kaikki "
              "muut hyväksyvät FIAn sääntömuutokset ja yllättävät maksut mukisematta. Hänen mielestä olisi "
              "aika "
              "pistää kampoihin ja saada talleille enemmän päätösvaltaa."),
           {}}},
         {0, 0, nullptr}},
        {41,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{PT} katoaa pariksi päiväksi. Tallinjohtoryhmä alkaa jo huolestua tapahtuneesta, kun "
              "tallipäällikkö yllättäen löytyy örveltämästä gepardipöksyissä rämpän tahdissa. Syyksi tähän "
              "operaatioon paljastuu liiallinen etanolin nauttiminen."),
           {}}},
         {0, 0, nullptr}},
        {42,
         NewsSubject::None,
         NewsForms::Single,
         {{N_("Archie Fairbracea haastateltaessa häneltä kysytään mielipidettä formuloiden olemuksesta "
              "nykyään "
              "verrattuna kymmenen vuoden takaiseen."
              "\r"
              "{R1}"
              "\r"
              "Aivan, voisinko ollakaan enempää samaa mieltä Archien kanssa."
              "\r"),
           {{N_("-On selvää, että olen onnistunut kehittämään lajia eteenpäin valtavia askelia, itse asiassa "
                "niin paljon, että minulle kuuluisi pystyttää patsas jokaisen radan varteen. Tämän lisäksi "
                "minulle kuuluisi ainakin 80% kaikesta rahasta, joka liikkuu lajin parissa."),
             N_("-Autot ovat ainakin tulleet huomattavasti helpommiksi ajaa. Onko se sitten hyvä vai huono "
                "asia, sitä en tiedä."),
             N_("-Turvallisia nämä vehkeet ainakin ovat nykypäivänä ja se jos mikä on tärkeää."),
             N_("-10 vuotta sitten formulat olivat autoja muiden joukossa, mutta nyt ne ovat jo kaiken muun "
                "yläpuolella. Ja laji jatkaa muutumistaa yhä paremmaksi - ainakin jos se minusta riippuu."),
             N_("-Henkilökohtaisesti pidin tästä lajista enemmän 10 vuotta sitten, mutta ei laji ole huono "
                "nytkään. Todellisia taistelijoita ei vain enää ole.")}}}},
         {0, 0, nullptr}},
        {43,
         NewsSubject::RivalPerson,
         NewsForms::Single,
         // TRANSLATORS: the item is only the sentence drawn below it; keep as it is.
         {{N_("{R1}"),
           {{N_("{D} on omasta mielestään saavuttanut valaistuksen - tai elämisen korkeamman muodon kuinka "
                "hän "
                "sitä itse kutsuu. Hän saavutti tämän ihmeellisen tason syömällä porkkanoita ja "
                "meditoimalla. "
                "Kukaan ei ymmärrä tästä yhtään mitään, mutta tällä kaikella on kuitenkin selvästi parantava "
                "vaikutus ajotaitoon."),
             N_("{D} kärsii pahoista pelkotiloista ajamista kohtaan. Omien sanojensa mukaan hän ei ole enää "
                "ymmärrä kilpa-ajon syvintä olemusta. Tämä heijastuu pahasti ajotaitoon.")}}}},
         {0, 0, EnlightenedOrFrightened}},
        {44,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_(" Verottaja ahdistelee {T}-tallia. Tallin tiedotteessa kuitenkin todetaan, etteivät he ole "
              "rahaa "
              "auki mihinkään suuntaan ja verottajan syytökset ovat täysin perättömiä. Verovirkailijat "
              "joutuvat "
              "syömään laskunsa."),
           {}}},
         {0, 0, nullptr}},
        {45,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T}-tallin pääsuunnittelija {DT} on miettinyt vakavasti radion sijoittamista "
              "formula-autoihin. "
              "Tämä takaisi kuljettajille mielenrauhaa ajon aikana ja mahdollisuus hyräillä mukavaa humppaa "
              "olisi näin myös olemassa."),
           {}}},
         {0, 0, nullptr}},
        {46,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{PT} kehuu tallinsa pääsuunnittelijaa. {DT} on kehuista oikein tyytyväinen ja myhäilee, että "
              "ensikauden autosta tulee aivan mahtava."),
           {}}},
         {0, 0, nullptr}},
        {47,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T}-tallin tallipäällikkö {PT} ilmoittaa vakavasti, että heidän tallinsa autot eivät "
              "välttämättä "
              "pysty osallistumaan kauden kaikkiin osakilpailuihin rahoitusongelmien takia."),
           {}}},
         {0, 0, nullptr}},
        {48,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{PT} jää kiinni ''valkoisen jauhon'' syömisestä, mutta pystyy todistamaan syöneensä vain ihan "
              "tavallisia pyykinpesu tabletteja. Tabujen syömisen syyksi hän kertoo vatsansa likaisuuden..."),
           {}}},
         {0, 0, nullptr}},
        {49,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{PT} jyrisee jyrkän mielipiteensä, että formula-autoille pitäisi saada rata antartikselle. "
              "Jotkin nauravat ajtukselle, toiset rupeavat tosissaan miettimään tällaista vaihtoethtoa, "
              "mutta "
              "suurin osa ihmisistä jättää ehdotuksen omaan avoonsa."),
           {}}},
         {0, 0, nullptr}},
        {50,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("Tallipäälliköiden joukossa ruvetaan miettimään, että mitä järkeä on palkata kuljettajia vain "
              "rahan takia. {PT} on suurinpana suuna ja ei pidä ollenkaan nykyisestä systeemistä, jossa "
              "rahalla "
              "voi ostaa itselleen paikan formuloissa."),
           {}}},
         {0, 0, nullptr}},
        {51,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{PT} valaisee tiedotusvälineitä kertomalla, että he eivät tule saamaan ensikauden autoaan "
              "käyttöön pariin ensimmäiseen kilpailuun. Toiseen hengenvetoon hän toteaa, että kun se on "
              "sitten "
              "käytössä niin kellään muulla ei sitten olekaan nokan koputtamista!"),
           {}}},
         {0, 0, nullptr}},
        {52,
         NewsSubject::None,
         NewsForms::Single,
         {{N_("Archie-setä ehdottaa, että kuljettajat vaihtaisivat tallia kesken kauden, jotta tasoerot "
              "saataisiin kuriin. Toinen vaihtoehto olisi lisätä auton painoa kilolla jokaista ansaittua "
              "MM-pistettä kohti. Tallipäällikötkään eivät pullikoi vastaan."),
           {}}},
         {0, 0, nullptr}},
        {53,
         NewsSubject::RivalRaceDriver,
         NewsForms::Single,
         {{N_("{D} on nykyään kotimaassaan todellinen kuuluisuus. Hänen pärställään varustetusta "
              "suklaavanukkaasta on tullut todellinen myyntihitti!"),
           {}}},
         {0, 0, nullptr}},
        {54,
         NewsSubject::RivalRaceDriver,
         NewsForms::Single,
         {{N_("{D} juhlistaa syntymäpäiväänsä ajeluttamalla ystäviään tallinsa kaksipaikkaisella autolla "
              "ympäri "
              "Monzan rataa. Kalliiksihan tuo lysti kävi, mutta ainakin hänen ystävänsä pitivät "
              "tapahtumasta."),
           {}}},
         {0, 0, nullptr}},
        {55,
         NewsSubject::TwoOtherTeams,
         NewsForms::Single,
         {{N_("{A} on haastanut {B}-tallin oikeuteen. Tallipäällikkö {PA} väittää {B}-tallin kopioineen "
              "heidän "
              "keksintöjään, mutta annetaanpa hänen itsensä puhua:"
              "\r"
              "{R1}"
              "\r"
              "Tällä hetkellä meidän tietoomme on kantautunut infoa, että FIA olisi puuttumassa tällaisiin "
              "temppuhin kovalla kädellä... Jaahas. Saimme juuri haastateltavaksi Archie Fairbracen. "
              "Seuraavassa hänen kommenttinsa:"
              "\r"
              "{R2}"
              "\r"
              "Näin se on nähtävä. Asiat taivat sittenkin lopulta mennä parempaan suuntaan."),
           {{N_("-Katsokaa nyt itse! He ovat aivan selvästi kopioineet meidän loistavan automa... *kröhm* "
                "puoliautomaattivaihteistomme. Miten FIA aikoo puuttua tällaiseen vakoiluun?"),
             N_("-Fia voisi kyllä puuttua jotenkin tähän. En ymmärrä miten voidaan sallia se, että toinen "
                "talli "
                "voi vakoilla meidän kehitystyötämme näin vapaasti!"),
             N_("-En ymmärrä miten {B}-talli on saanut tietoonsa kaaviot ja datat. Meillä on sala-ampujia "
                "eliminoimassa vakoilua, mutta joku on silti päässyt sisään kopsaamaan datoja. FIA voisi "
                "kieltää vakoilun, jos kerran moraali ei siihen auta.")},
            {N_("-Olen varsin pettynyt {B}-tallin toimintaan. Tällainen ei sovi lajin imagolle - ei sitten "
                "alkuukaan. Sanktio tästä tulee ja silllä siisti!"),
             N_("-Ei tällainen peli vetele! Vakoilu ei kuulu tähän lajiin ja sen on loputtava keinolla millä "
                "hyvänsä."),
             N_("-{B}-talli joutuu edesvastuuseen tällaisesta toiminnasta. Emme hyväksyne tällaista "
                "toimintaa!")}}}},
         {0, 0, nullptr}},
        {56,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T}-talli jää kiinni muiden tallien vakoilusta. Talli tuomitaan maksamaan 10 miljoonaa euroa "
              "sakkoa. Seuraavassa tallipäällikkö {PT}:n palautetta FIAlle:"
              "\r"
              "{R1}"
              "\r"
              "{T}-talli vaihtaa tallipäällikköään. {PT} saa potkut ja tilalle astuu {N}."),
           {{N_("-FIA on keksinyt tuon vakoilujutun täysin omasta päästään! Me emme alennu moiselle tasolle "
                "- "
                "emmekä myöskään maksa mitään."),
             N_("-Hmm... No kyllä se kiinnijääminen jo odottikin itseään. 15 vuotta olemme onnistuneet "
                "vakoilemalla pysymään muiden tallien mukana kehityksessä ja nyt jäämme kiinni. Ei minua "
                "kyllä "
                "kaduta yhtään."),
             N_("-En kommentoi asiaa. Olemme menossa korkeampaan oikeuteen."),
             N_("-Tämä on niin väärin... Mistä lähtien vakoilu on mukamas ollut kielletty...? Emmekä me edes "
                "paljoa vakoilleet."),
             N_("-Teimme väärin. En ymmärrä miten olen voinut sietää itseäni näinä vuosina... Häpeän tätä ja "
                "jätän tehtäväni tallipäällikkönä.")}}}},
         {-10'000'000, 0, ReplacePrincipal}},
        {57,
         NewsSubject::None,
         NewsForms::Single,
         {{N_("Lehdistössä aletaan pohtimaan suuria sääntömuutoksia, jotta formuloista saataisiin "
              "tasaväkisempiä. Eniten julkisuutta saa ehdotus, jonka mukaan kaikki kilpa-autot olisivat yhtä "
              "luotettavia. Keskeytykset saataisiin aikaan tietokoneen satunnaisesti arpomalla osia rikki. "
              "FIA "
              "julkaisee asiasta tiedotteen, joka kumoaa kaikki sääntömuutosehdotukset."),
           {}}},
         {0, 0, nullptr}},
        {58,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{PT} ilmoittaa lehdistötilaisuudessa, että heidän tallillaan on vakavia rahoitusvaikeuksia. "
              "Ei "
              "ole alkuunkaan varmaa, että heitä tultaisiin näkemään ensikauden kilpailuissa..."),
           {}}},
         {0, 0, nullptr}},
        {59,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{PT} kertoo lehdistötiedoitteessaan, että heidän tallinsa laihat vuodet ovat ohitse, sillä "
              "nykyinen sponsori on päättänyt sijoittaa heihin kunnolla rahaa ja nostaa tallin takaisin "
              "maailman kartalle!"),
           {}}},
         {0, 0, nullptr}},
        {60,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T}-tallin tallipäällikkö {PT} kertoo tehneensä ykköskuljettajansa kanssa ''hieman'' liian "
              "suuripalkkaisen sopimuksen. {PT} joutui myymään omistamansa lentoyhtiön, jotta saisi rahat "
              "kuljettajansa palkkaan."),
           {}}},
         {0, 0, nullptr}},
        {61,
         NewsSubject::RivalTeamFromWeek4,
         NewsForms::EarlyThroughWeek3,
         {{N_("{T}-tallin tallipäällikkö {PT} antaa kuljettajilleen tehtäväksi kohentaa yleiskuntoa sekä "
              "juoksemalla että pyöräilemällä. Vähintään toinen pitää toteuttaa. {D1} ilmoittaa, että, jos "
              "toinen tehdään, niin sitten kyllä tehdään molemmat! {D2} vastustaa ajatusta kovasti ja "
              "toteaa, "
              "että {D1} voisi hänen puolestaan olla hiljaa, sillä hän ei aio tehdä kuin toisen "
              "kuntotreeneistä "
              "- jos nyt sitäkään. Hän toteaa vielä, että tuollainen toiminta on kuin kerjäisi verta "
              "nenästään..."),
           {}},
          {N_("Nollatutkimus toteaa: kissat eivät osaa ajaa formula-autoilla."), {}}},
         {0, 0, nullptr}},
        {62,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{PT} ilmoittaa, että hänen {T}-tallillaan on seuraavassa kilpailussa uusia ajamista "
              "helpottavia "
              "apuvälineitä. Toimittajamme onnistui haastatella innoissaan ollutta tallipäällikköä. "
              "Seuraavasssa kooste:"
              "\r"
              "-Teillä on siis uusia härveleitä. Voitko kertoa tarkemmin mitä ne ovat?"
              "\r"
              "--En voi. Esittelemme seuraavana kisaviikonloppuna mistä on kyse."
              "\r"
              "-Ovatko innovaationne sääntöjenmukaisia?"
              "\r"
              "--Eiv... Ovat tietenkin! Kuinka edes kehtaat kysyä tuollaista!"
              "\r"
              "-Kuinka paljon kierrosaikanne tulevat nopeutumaan?"
              "\r"
              "--Enemmän kuin uskotkaan."
              "\r"
              "-Saako teistä selvää vastausta ulos?"
              "\r"
              "--En kommentoi."
              "\r"
              "Ja tähän päättyy meidän kuvanauhamme. Tulemme kertomaan lisää näistä kehitysaskelista "
              "tulevissa "
              "lähetyksissämme."),
           {}}},
         {0, 0, nullptr}},
        {63,
         NewsSubject::MiddleRivalFromWeek5,
         NewsForms::EarlyThroughWeek4,
         {{N_("{PT} kehuu, että heidän kuljettajansa {D1} on parantanut ajoaan suurin harppauksin. Ja täytyy "
              "myöntää, ettei väite ollut tuulesta temmattu, sillä hänen kierrosaikansa ovat parantuneet "
              "huomattavasti!"),
           {}},
          {N_("{PT} kehuu TV-haastattelussa ykköskuljettajaansa. {D1} on tästä mielissään."), {}}},
         {0, 0, DriverImproves}},
        {64,
         NewsSubject::RivalRaceDriver,
         NewsForms::Single,
         {{N_("{D} kertoo TV-haastattelussa nähneensä usein unta pitkähiuksisesta naisesta, joka hymyilee "
              "hänelle pehmeästi. {D} jatkaa, että näillä unilla on ollut suuri vaikutus hänen "
              "ajomotivaatioonsa."),
           {}}},
         {0, 0, DreamsOfAWoman}},
        {65,
         NewsSubject::RivalRaceDriver,
         NewsForms::Single,
         {{N_("{D} toteaa, ettei F1 ollutkaan aivan sitä mitä hän luuli. Työ onkin paljon odotettua "
              "rankempaa "
              "ja ainainen testaaminen syö miestä kuin hullu puuroa. Täällä hetkellä hän on omien sanojensa "
              "mukaan täysin puhki ja ajaminen ei vois vähempää kiinnostaa."),
           {}}},
         {0, 0, TiredOfTesting}},
        {66,
         NewsSubject::RivalRaceDriver,
         NewsForms::Single,
         {{N_("{D} loukkaa itseään viikon testeissä. Vasen jalka murtuu ulosajon seurauksena. Jalka "
              "kipsataan "
              "nopeasti ja kuljettaja päättää ajaa seuraavassa kilpailussa, vaikka hän joutuu pitämään "
              "kipsiä "
              "toista kuukautta. Tämä tietysti näkyy kierrosajoissa, mutta ei käy kieltäminen, etteikö "
              "mieheltä "
              "löytyisi sisua."),
           {}}},
         {0, 0, BrokenLeg}},
        {67,
         NewsSubject::RivalRaceDriver,
         NewsForms::Single,
         {{N_("{D} on syönyt epämääräisiä luontaistuotevalmisteita ja väittää, että ne olisivat nostaneet "
              "hänen "
              "fyysistä kuntoaan. Lihaskuntotestissä hän joka tapaukseessa rikkoo omat ennätyksensä "
              "roimasti, "
              "joten kyllä jotain on tapahtunut."),
           {}}},
         {0, 0, NaturalProducts}},
        {68,
         NewsSubject::TwoRivalTeams,
         NewsForms::Single,
         {{N_("Tallipäälliköt {PA} ja {PB} ovat päätyneet suuressa viisaudessaan vaihtamaan "
              "pääsuunnittelijoitaan. {PA} kehuu vaihtoa sanoen:"
              "\r"
              "{R1}"
              "\r"),
           {{N_("-Tallimme uusi jäsen takaa tulevaisuudessa meille loistavia autoja ja mahtavia "
                "innovaatioita."),
             N_("-Olen varsin tyytyväinen vaihtoon ja uskon, että tulevan kauden automme on erittäin "
                "kilpailukykyinen."),
             N_("-En tiedä miksi edes suostuin tähän vaihtoon... Toivottavasti saimme vaihdossa edesä "
                "välttävän "
                "suunnittelijan."),
             N_("-Olen juuri palkannut talliini loistavan insinöörin ja annan hänelle täysin vapaat kädet "
                "suunnitella kaikkien aikojen parhaan F1-auton!"),
             N_("-Tämä vaihto oli kaikille osapuolille edullinen ja toivon tämän parantavan autojemme "
                "kilpailukykyä.")}}}},
         {0, 0, DesignersSwapped}},
        {69,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T}-tallin pääsuunnittelija {DT} kertoo, että hän on keksinyt aivan mahtavan ratkaisun "
              "maaefektin korvaajaksi ja, että heidän tallinsa tulee käyttämään sitä seuraavalla kaudella, "
              "kun "
              "uusi auto saadaan suunniteltua loppuun. Pääsuunnitelija mukaan osia tästä ratkaisusta "
              "käytetään "
              "jo tällä kaudella ja sen kyllä huomaa auton aerodynamiikassa."),
           {}}},
         {0, 0, GroundEffectSubstitute}},
        {70,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T}-talli joutuu muuttamaan autojensa ''audio''-järjestelmää, sillä muuten Tähtisade FM "
              "puskee "
              "päälle liian vahvasti eivät kuljettajat kuule varikkohenkilökunnan viestejä. "),
           {}}},
         {0, 0, nullptr}},
        {71,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("FIA julkaisee ehdotuksen tallien ja kuskien välisen radioliikenteen saattamisesta katsojien "
              "kuunneltavaksi. Archie-setä kertoo, että tämä lisäisi lajin mielenkiintoa. {PT} on kuitenkin "
              "aivan toista mieltä. Hänen mukaansa tämä antaisi toisille talleille liian suuren "
              "mahdollisuuden "
              "saada selville asiota, joita heidän ei kuuluisi tietää."),
           {}}},
         {0, 0, nullptr}},
        {72,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T}-tallin tallipäällikkö {PT} tilittää uusimmassa F1-lehdessä kuinka hän ei ole saanut "
              "koskaan "
              "tukea valinnoilleen tallin korkeimmalta johdolta, vaan on joutunut kokoajan riitelemään ja "
              "viemään tahtonsa läpi väkisin. Tallin johtoporras kommentoi haastattelua seuravasti:"
              "\r"
              "{R1}"
              "\r"),
           {{N_("-Kröhm... Meillä on ollut pieniä erimielisyyksiä, mutta uskoisin, että ne ovat jo jääneet "
                "unholaan."),
             N_("-Tässähän se nähdään parhaiten kuinka hän ei ole ollenkaan yhteistyökykyinen, vaan haukkuu "
                "meitä, jotka maksamme hänelle palkkaa, kokoajan. Olemme monta kertaa meinanneet antaa "
                "hänelle "
                "kenkää ja näyttää taas olevan pika palverin paikka."),
             N_("-Kiellämme kaikki tuollaiset väitökset. Välimme ovat aina olleet hyvät, eikä "
                "erimielisyyksiä "
                "ole esiintynyt."),
             N_("-En sitä kiellä, etteikö välillämme olisi joskus ollut erimielisyyksiä, mutta ei sellaisia "
                "ihmisiä olekaan, jotka eivät joskus riitautuisi."),
             N_("-Pieniä erimielisyyksiä lukuunottamatta välimme ovat loistavat, enkä ymmärrä miksi hän "
                "menee "
                "antamaan tuollaisen haastattelun.")}}}},
         {0, 0, nullptr}},
        {73,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{PT} kertoo, että heidän tallinsa on joutunut maksamaan FIAlle ylimääräisiä euroja. Hän "
              "toivookin nyt, että asiaan puututtaisiin ja he saisivat rahansa takaisin. Archie Fairbrace "
              "kommentoi asiaa seuraavasti:"
              "\r"
              "{R1}"
              "\r"),
           {{N_("-Tapoihimme ei kuulu luovuttaa meille maksettuja rahoja takaisin ilman mitään kunnon "
                "perusteluja."),
             N_("-Emme ole saaneet mitään ylimääräisiä euroja, joten en näe tarpeelliseksi maksaa niitä "
                "takaisinkaan."),
             N_("-Hmm... Täytyy tarkistaa tilikirjat. Mutta en kyllä usko, että tässä on edes mitään "
                "sekaannusta käynytkään."),
             N_("-Tietysti maksamme takaisin väärin perityt rahat, mutta tarvitsemme näyttöä asiasta. Ilman "
                "jäävät rahat meille."),
             N_("-")}}}},
         {0, 0, nullptr}},
        {74,
         NewsSubject::TwoOtherTeams,
         NewsForms::Single,
         {{N_("{A}-tallin tallipäällikkö {PA} on kimpaantunut {B}-tallin toimintaan. Hänen mukaansa {B} on "
              "usean kerran harjoituksissa komentanut autonsa radalle vain häiritäkseen heidän suoritustaan."
              "{R1}"
              "\r"
              "Jotta soppa olisi vieläkin sekavampi, kommentoi {PB} edellistä seuraavasti:"
              "\r"
              "{R2}"
              "\r"
              "Yllättäen FIA päätti puuttua asiaa ja mätkäisi molemmille talleille 15 miljoonan euron sakot. "
              "Perusteluina olivat: lajin imagon likaaminen ja perustelemattomien väitteiden esittäminen."),
           {{N_("-Aivan naurettavaa toimintaa heiltä! En ymmärrä miten tuomaristo on voinut olla puuttumatta "
                "asiaan."),
             N_("-He ovat useasti aiheuttaneet vaaratilanteita ja häirinneet joka kerta meidän "
                "harjoitussessiotamme."),
             N_("-Täysin vastenmielistä ja oksettavaa toimintaa. Haluan käskyjen antajat edesvastuuseen "
                "tästä!")},
            {N_("-Miten joku kehtaa väittää tällaista! Me emme ole koskaan häirinneet kenenkjään "
                "ajosuorituksia. Automme menevät radalle ennalta määrätyn suunnitelman mukaisesti - eivät "
                "silloin, kun {A}-tallin autot."),
             N_("-Me emme tuollaista toimintaa harrasta. On täysin järjenvastaista väittää, että "
                "alentuisimme "
                "moiseen toimintaan."),
             N_("-Halveksun väitöksiä, sillä tallimme prioriteetteihin ei kuulu tuollainen toiminta. Tekisi "
                "mieli haastaa {PA} oikeuteen.")}}}},
         {0, 0, PracticeBlockingFines}},
        {75,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{PT} kertoo innoissaan lehditölle kuinka he ovat kehittäneet täysin uudenlaisen vaihteiston. "
              "Tämä, lähes automaattinen, järjestelmä antaa tallille selvää etua radoilla, joissa joudutaan "
              "pujottelemaan useiden shikaanien läpi."),
           {}}},
         {0, 0, NewGearbox}},
        {76,
         NewsSubject::None,
         NewsForms::Single,
         {{N_("Säämogulit ennustavat, että ensikaudella olisi mahdollista ajaa koko kausi läpi ilman "
              "ainuttakaan sadekelin kisaa. Tämä tosin riippuu aikalailla siitä, että pitäytyykö FIA "
              "nykyisessä "
              "kisakalenterissaan vai ei."),
           {}}},
         {0, 0, nullptr}},
        {77,
         NewsSubject::None,
         NewsForms::Single,
         {{N_("Sammakkoennustaja Kalevi Kurnuttaja kertoo lehtihaastattelussa, että hänen sammakkkonsa on "
              "näyttänyt ensikauden maailmanmestarin nimen. Hän ei valitettavasti voi kertoa sitä vielä, "
              "koska "
              "sillä olisi liian suuri vaikutus vedonlyöntikertoimiin."),
           {}}},
         {0, 0, nullptr}},
        {78,
         NewsSubject::RivalRaceDriver,
         NewsForms::Single,
         {{N_("{T}-tallin kuljettaja {D} on masentunut totaalisesti. Hänen pitkäaikainen suhteensa on "
              "päättynyt "
              "eroon. Mies itse ei ole oikein mukana, että miten siinä nyt niin kävi. Joka tapauksessa hän "
              "on "
              "täysin maissa."),
           {}}},
         {0, 0, BreakUp}},
        {79,
         NewsSubject::RivalTeam,
         NewsForms::Single,
         {{N_("{T}-talli julkaisee internetissä heidän autoillaan ajettujen huippunopeiden kierrosten "
              "datoja. "
              "Netissä alkaa samantien levitä huhuja, joiden mukaan datoja olisi vääristelty paremman imagon "
              "luomiseksi. {PT} kommentoi asiaa seuraavasti:"
              "\r"
              "{R1}"
              "\r"),
           {{N_("-Periaatteessa meillähän on täysi oikeus levittää millaista informaatioata lystäämme, mutta "
                "nämä datat ovat kyllä aivan oikeita."),
             N_("-Näkyykö se ihan oikeasti noin selvästi?"),
             N_("-Olisi täysin moraalitonta julkistaa sellaisia tietoja, jotka eivät pitäisi paikkaansa. "
                "Meidän "
                "tallimme ei sellaista toimintaa harrasta."),
             N_("-No en minä kiellä etteikö noissa tiedoissa voisi olla pientä viilausta, mutta sehän kuuluu "
                "tähän lajiin."),
             N_("-Nuo datathan ovat täyttä skeidaa. Ei meidän autoilla voi noin kovaa oikeasti ajaa.")}}}},
         {0, 0, nullptr}},
        {80,
         NewsSubject::RivalTeamBothDrivers,
         NewsForms::Single,
         {{N_("{T}-talli antaa molemmille kuljettajillee sievoisen bonuksen hyvin hoidetusta testityöstä. "
              "Tämäkös saa kuljettajat hyvälle tuulelle, ja he ajavat elämänsä kyllyydestä."),
           {}}},
         {0, 0, TestingBonus}},
        {81,
         NewsSubject::RivalTeamSecondDriver,
         NewsForms::Single,
         {{N_("{D2}:n paikka on ollut uhattu. Lehdistössä on jo pitkän aikaa haettu korvaajaa hänen "
              "tilalleen. "
              "Nyt kuitekin {T}-talli on julkaissut tiedotteen, jonka mukaan {D2} ajaa heidän tallissaan "
              "loppukauden. He haluat antaa kuljettajalleen rauhan ajamiseen ja tästäkös {D2} ilostuu!"),
           {}}},
         {0, 0, SeatConfirmed}},
        {82,
         NewsSubject::None,
         NewsForms::Single,
         {{N_("FIA:n insinöörien mielestä F1 kaipaa uusia sääntöjä, jotka palauttaisivat 50-luvun tunnelman "
              "takaisin. Luonnollisesti autojen turvallisuus täytyisi pitää nykyisellään, mutta kuskin "
              "asemaa "
              "auton nopeuden määritteenä olisi tarkoitus lisätä."),
           {}}},
         {0, 0, nullptr}},
    };
    return items;
}

} // namespace

// Exposes the whole catalogue; item n is row n - 1.
const std::vector<NewsItem>& NewsCatalogue() {
    return Catalogue();
}

const NewsItem& NewsItemRow(int n) {
    // Throws std::out_of_range outside 1..NewsItemCount. ComposeNewsItem checks the range first,
    // so a quiet-week number never reaches this throw from there.
    if (n < 1 || n > NewsItemCount) throw std::out_of_range("news item " + std::to_string(n));
    return Catalogue()[n - 1];
}

// ---- Subject rules ------------------------------------------------------------------------------

int DrawAnotherTeam(Game& g, int other) {
    const World& w = g.world();
    const int teams = w.teamCount();
    const int current = w.CurrentTeam.floorInt();
    return DrawUntil(
        1, teams, [&] { return g.random.wholeNumber(teams); },
        [&](int t) { return t != current && t != other; });
}

namespace {
// Draws among the first n teams and refuses only the current team. Example: with 10 teams and n =
// 11, the draw runs over 1..10, and the other player's team may be drawn.
int FirstOf(Game& g, int n) {
    const World& w = g.world();
    // A world with fewer teams than the rule counts draws among the teams it has.
    const int count = std::min(n, w.teamCount());
    const int current = w.CurrentTeam.floorInt();
    return DrawUntil(
        1, count, [&] { return g.random.wholeNumber(count); }, [&](int t) { return t != current; });
}
} // namespace

// Subject of items 2, 3, 4 and 5.
int DrawFirstTen(Game& g) {
    return FirstOf(g, 10);
}

// Draws the accused team of item 7; its rival is drawn in DrawNewsSubjects.
int DrawFirstEleven(Game& g) {
    return FirstOf(g, 11);
}

// Draws a rival team with no seat requirement; other excludes a team already drawn.
int DrawRivalTeam(Game& g, int other) {
    return RivalTeamWith(g, AnySeats, other);
}

int DrawLowerHalfRival(Game& g) {
    const World& w = g.world();
    const int teams = w.teamCount();
    // Draws floor(teams / 2 + teams × U / 2). With 12 teams, U = 0.5 gives 9 and the range is
    // 6..11, which DrawUntil's bounds of teams / 2 to teams - 1 repeat, so the last team is never
    // named. Players' teams are refused.
    return DrawUntil(
        teams / 2, teams - 1, [&] { return WholePart(teams / 2.0 + teams * g.random.uniform() / 2); },
        [&](int t) { return t >= 1 && t <= teams && !IsPlayerTeam(w, t, PlayerColumns::Both); });
}

// Draws a middle rival with no seat requirement.
int DrawMiddleRival(Game& g) {
    return MiddleRivalWith(g, AnySeats);
}

std::pair<int, int> DrawSwapPair(Game& g) {
    const World& w = g.world();
    const int teams = w.teamCount();
    // Both teams come from 3 + floor((teams - 3) × U). With 12 teams that is 3..11, so teams 1 and
    // 2 are never drawn into a swap.
    auto draw = [&] { return 3 + WholePart((teams - 3) * g.random.uniform()); };
    // A team fits if it is in range, is not a player's team by IsPlayerTeam, and has somebody
    // named in any of its slots. b must also differ from a, and either draw failing gives {0, 0}.
    auto fits = [&](int t) {
        return t >= 1 && t <= teams && !IsPlayerTeam(w, t, PlayerColumns::Both) && HasAnybody(w, t);
    };
    const int a = DrawUntil(3, teams - 1, draw, fits);
    if (a == 0) return {0, 0};
    const int b = DrawUntil(3, teams - 1, draw, [&](int t) { return t != a && fits(t); });
    if (b == 0) return {0, 0};
    return {a, b};
}

// Draws any named person in slots 1..personSlotsInUse, driver or not, whose team is not a
// player's. The subject rule then takes the team from the slot.
int DrawRivalPerson(Game& g) {
    const World& w = g.world();
    const int slots = w.personSlotsInUse();
    return DrawUntil(
        1, slots, [&] { return g.random.wholeNumber(slots); },
        [&](int s) { return Named(w, s) && !IsPlayerTeam(w, TeamOfPerson(s), PlayerColumns::Both); });
}

// Fills d for the item's subject rule and returns false when the rule finds nobody. d may then be
// partly filled, and ComposeNewsItem discards it.
bool DrawNewsSubjects(Game& g, const NewsItem& item, NewsDraw& d) {
    World& w = g.world();
    const int week = w.Week.floorInt();
    // Sets personA and the team it belongs to, or team 0 for slot 0, and reports whether anyone
    // was found.
    auto person = [&](int s) {
        d.personA = s;
        d.teamA = s ? TeamOfPerson(s) : 0;
        return s != 0;
    };
    switch (item.subject) {
    // There is no subject to draw. The general items print no names, and item 39's levy loops over
    // all teams itself.
    case NewsSubject::None:
    case NewsSubject::EveryTeam:
        return true;
    case NewsSubject::TwoOtherTeams:
        // Team B is drawn only when team A was found, and it excludes team A; success needs both
        // teams.
        d.teamA = DrawAnotherTeam(g);
        d.teamB = d.teamA ? DrawAnotherTeam(g, d.teamA) : 0;
        return d.teamB != 0;
    case NewsSubject::FirstTen:
        d.teamA = DrawFirstTen(g);
        return d.teamA != 0;
    case NewsSubject::FirstElevenAndAnother: {
        d.teamA = DrawFirstEleven(g);
        if (d.teamA == 0) return false;
        // The accused's rival may be the current team.
        const int count = std::min(11, w.teamCount());
        // Drawn from the same first eleven teams, with only team A refused.
        d.teamB = DrawUntil(
            1, count, [&] { return g.random.wholeNumber(count); }, [&](int t) { return t != d.teamA; });
        return d.teamB != 0;
    }
    case NewsSubject::RivalTeam:
        d.teamA = DrawRivalTeam(g);
        return d.teamA != 0;
    case NewsSubject::TwoRivalTeams:
        d.teamA = DrawRivalTeam(g);
        d.teamB = d.teamA ? DrawRivalTeam(g, d.teamA) : 0;
        return d.teamB != 0;
    case NewsSubject::LowerHalfRival:
        d.teamA = DrawLowerHalfRival(g);
        return d.teamA != 0;
    case NewsSubject::RivalTeamFromWeek4:
        // Before week 4, item 61 shows its one-line form (EarlyThroughWeek3), which prints no
        // names. Nothing is drawn and the item still airs.
        if (week <= 3) return true;
        // From week 4 the team must have both race seats named, since the text prints both drivers
        // as {D1} and {D2}.
        d.teamA = RivalTeamWith(g, BothSeats, 0);
        d.personA = d.teamA ? FirstDriverSlot(d.teamA) : 0;
        d.personB = d.teamA ? SecondDriverSlot(d.teamA) : 0;
        return d.teamA != 0;
    case NewsSubject::MiddleRivalFromWeek5:
        // Weeks 1..4 take any rival with a named first driver for the praise form; later weeks
        // draw among the middle teams for the improvement form, in step with EarlyThroughWeek4.
        d.teamA = week > 4 ? MiddleRivalWith(g, FirstSeat) : RivalTeamWith(g, FirstSeat, 0);
        d.personA = d.teamA ? FirstDriverSlot(d.teamA) : 0;
        return d.teamA != 0;
    case NewsSubject::RivalTeamBothDrivers: // the effect finds them in the team's seats
        d.teamA = DrawRivalTeam(g);
        return d.teamA != 0;
    case NewsSubject::RivalTeamSecondDriver:
        d.teamA = RivalTeamWith(g, SecondSeat, 0);
        d.personB = d.teamA ? SecondDriverSlot(d.teamA) : 0;
        return d.teamA != 0;
    case NewsSubject::SwapPairFromWeek5: {
        // Before week 5, item 28 shows the rule-change form. No pair is drawn, and DriversSwapped
        // finds no persons.
        if (week <= 4) return true;
        const auto [a, b] = DrawSwapPair(g);
        if (a == 0) return false;
        d.teamA = a;
        d.teamB = b;
        // A slot of each team, both drawn again until both hold somebody (the pair was
        // chosen with somebody in each team).
        do {
            // Each person is its team's first driver slot plus g.random.draw(4). Both are drawn
            // again on every pass, even when one was already named.
            d.personA = FirstDriverSlot(a) + g.random.draw(4);
            d.personB = FirstDriverSlot(b) + g.random.draw(4);
        } while (!Named(w, d.personA) || !Named(w, d.personB));
        return true;
    }
    case NewsSubject::RivalRaceDriver:
        return person(RivalRaceDriver(g));
    case NewsSubject::TwoRaceDrivers:
        // Two different race drivers from any teams, the players' included; the second draw
        // excludes the first.
        d.personA = AnyRaceDriver(g, 0);
        d.personB = d.personA ? AnyRaceDriver(g, d.personA) : 0;
        return d.personB != 0;
    case NewsSubject::PersonInSlot1:
        // Item 10 always names whoever holds slot 1, and goes quiet when that slot is empty.
        return person(Named(w, 1) ? 1 : 0);
    case NewsSubject::RivalPerson:
        return person(DrawRivalPerson(g));
    case NewsSubject::HostCountry: {
        // With a next race the pick is next + floor((18 - next) × U); for example, next race 5
        // gives races 5..17. The clamp below keeps the result inside 1..RaceCount whatever next
        // holds.
        const int next = w.NextRaceIndex.floorInt();
        // Once every race of the season has been run there is no race to come: the item
        // names one of the calendar as it stands (next season's from week 51) rather than
        // the empty race 0.
        d.race =
            next >= 1 ? next + WholePart((18 - next) * g.random.uniform()) : g.random.wholeNumber(RaceCount);
        d.race = std::clamp(d.race, 1, RaceCount);
        // {PT} comes from a separately drawn rival team, not from the driver's team, because
        // person() is not used in this rule.
        d.teamA = DrawRivalTeam(g);
        if (d.teamA == 0) return false;
        // The death-toll figure for {X}, drawn from 1..100.
        d.figure = g.random.wholeNumber(100);
        // {D} may be any race driver, the players' own included.
        d.personA = AnyRaceDriver(g, 0);
        return d.personA != 0;
    }
    }
    // Reached only for a subject value the switch does not list; such an item airs as a quiet
    // week.
    return false;
}

} // namespace vp
