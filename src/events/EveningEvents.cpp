// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/EveningEvents.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "management/Standings.h"
#include "world/Persons.h"
#include "world/Tr.h"

namespace vp {

// Caches the game, its world, the current team and the current player when the context is built.
// Every callback run through this context therefore works on the same team, even if the world's
// current team changes later. CurrentTeam is floored to an int so it can index the per-team
// tables.
EventContext::EventContext(Game& game)
    : g(game), w(game.world()), team(game.world().CurrentTeam.floorInt()),
      player(game.world().CurrentPlayer) {}

// This is the luck test most events share, and a tie counts as success. Example: with
// difficultyLuck() at 1, 4u − 1 ≤ 1 holds exactly when uniform() returns at most 0.5. At 2 the
// bound rises to 0.75, so a larger luck value makes the favourable branch more likely.
bool LuckRoll(Game& g) {
    return 4 * g.random.uniform() - g.world().difficultyLuck().value() <= 1;
}

// Builds an amount from whole tenths of a unit. Scale raw steps make one whole unit, so one tenth
// is Scale / 10 raw. Tenths(15) is 1.5 and Tenths(-3) is −0.3.
Currency Tenths(long long tenths) {
    return Currency::fromRaw(tenths * (Currency::Scale / 10));
}

Currency ScaleToTenth(Currency c, int num, int den) {
    // Exact: raw x num / (den x 1000) tenths, a half rounded away from zero (1.65 gives 1.7).
    const long long n = c.raw() * num;
    // d is den tenth-sized raw steps, so |n| / d is the result counted in tenths. Worked: a salary
    // of 2.5 is 25 tenth-steps. Scaling by 11/10 gives n = 275 steps and d = 10 steps.
    const long long d = static_cast<long long>(den) * (Currency::Scale / 10);
    // The expression (2|n| + d) / (2d) is |n| / d rounded half up. For the 2.5 × 11/10 example it
    // gives (550 + 10) / 20 = 28, so the result is 2.8. For 1.7 × 8/10 it gives (272 + 10) / 20 =
    // 14, so the result is 1.4.
    const long long mag = ((n < 0 ? -n : n) * 2 + d) / (2 * d);
    // Rounding is done on the magnitude and the sign is put back afterwards. This makes −1.65
    // become −1.7, mirroring the positive case, instead of rounding toward positive infinity.
    return Tenths(n < 0 ? -mag : mag);
}

namespace {

// Adds a whole-unit amount to the current team's money. Callers pass negative values for charges,
// for example −5'000'000 for the injection fee.
void Money(EventContext& c, long long euros) {
    c.w.TeamMoney[c.team] += Currency(euros);
}
// Shifts the current team's staff morale by delta, for example +2 after a good concert or −5 after
// the attack of event 23. No bound is applied in this function.
void Morale(EventContext& c, int delta) {
    c.w.TeamStaffMorale[c.team] = c.w.TeamStaffMorale[c.team].value() + delta;
}

// The catalogue is built once; its fixed texts are translated each time they are shown.
EventCase Say(const char* text) {
    // The lambda keeps the untranslated pointer and calls Tr at display time, so the language
    // active at that moment is used. The false flag marks a plain message with no yes/no answers.
    // It has no prepare step and no effect.
    return {false, nullptr, [text](const EventContext&) { return std::string(Tr(text)); }, nullptr};
}
EventCase Ask(const char* text) {
    // This is the same as Say, but the true flag marks a question. A question is paired with the
    // yes and no answers of its catalogue entry.
    return {true, nullptr, [text](const EventContext&) { return std::string(Tr(text)); }, nullptr};
}
EventAnswer Reply(const char* text) {
    // An answer whose only result is its translated text; it changes nothing in the world.
    return [text](EventContext&) { return std::string(Tr(text)); };
}
bool IsOwn(const EventContext& c) {
    // Used as an event condition. It reads the context's own flag, which is filled in before the
    // condition is checked.
    return c.own;
}
bool HasDesigner(const EventContext& c) {
    // Used as the condition of the designer events 27 and 28: a team whose designer name is empty
    // gets neither question.
    return !c.w.TeamDesignerName[c.team].empty();
}
const Text& Designer(const EventContext& c) {
    // Returns a reference into the world, so the name shown is the one stored when the text is
    // built.
    return c.w.TeamDesignerName[c.team];
}
// The driver an answer is about: the one the question named.
EventContext& AboutQuestioned(EventContext& c) {
    // Question steps copy c.slot into EventPerson[1], which lives in the world. Answers run later
    // and call this function so they act on that same driver, not on whatever slot the context
    // holds when the answer is given. It returns c so calls can be chained.
    c.slot = c.w.EventPerson[1];
    return c;
}

// The junior star of event 52 joins the first empty seat of the team, test seats included.
void JuniorStarJoins(EventContext& c) {
    World& w = c.w;
    // Zero serves as "no seat found". The scan below starts at FirstDriverSlot(team), and the
    // shown callers treat slot 0 as "no driver".
    int seat = 0;
    // Seats run from the team's first driver slot up to 4 × team inclusive. The loop condition
    // stops at the first seat whose name is empty, so earlier seats take priority.
    for (int s = FirstDriverSlot(c.team); s <= 4 * c.team && seat == 0; ++s)
        if (w.PersonName[s].empty()) seat = s;
    // Without an empty seat nothing is written. This can happen if the seats filled up between the
    // question's condition check and the answer.
    if (seat == 0) return;
    // Everything stored for the seat starts from nothing: statistics, results, condition,
    // mood, negotiations.
    ForEachPersonTable([&](const char*, auto member) {
        auto& table = w.*member;
        ForEachSlotEntry(table, seat, seat,
                         [](auto& x, auto&) { x = std::remove_reference_t<decltype(x)>{}; });
    });
    w.PersonName[seat] = "J. Jefferson";
    // Age, salary and skills come from separate draws, so two juniors who join in different games
    // differ.
    w.PersonAge[seat] = static_cast<i16>(c.g.random.between(18, 21));
    w.PersonNationality[seat] = "NAM";
    w.PersonContract[seat] = 2;
    w.PersonSalary[seat] = Currency(c.g.random.between(1, 4));
    // Each of the five skills is drawn on its own, so they need not be equal.
    for (int k = 1; k <= 5; ++k) w.PersonSkill(k, seat) = static_cast<i16>(c.g.random.between(14, 16));
    // A fresh id is taken only after the reset, so the seat's id table holds the new value and not
    // a cleared one.
    w.PersonId[seat] = TakePersonId(w);
}

// Picks one of five skills with wholeNumber(5) and raises it by wholeNumber(most), never above 20.
// Example: a skill of 19 raised by 2 ends at 20. It works on c.slot, so the caller must set the
// slot first, as Injection does through AboutQuestioned.
void RaiseSkill(EventContext& c, int most) {
    const int k = c.g.random.wholeNumber(5);
    const int by = c.g.random.wholeNumber(most);
    c.w.PersonSkill(k, c.slot) = static_cast<i16>(std::min(20, c.w.PersonSkill(k, c.slot) + by));
}

std::string Injection(EventContext& c) {
    // This must come first. c.person(), c.slot and RaiseSkill below all depend on the slot being
    // the driver the question named.
    AboutQuestioned(c);
    // The fee is charged before the outcome is drawn, so all five branches pay it.
    Money(c, -5'000'000);
    // d is taken only after the slot is set, so it names the questioned driver in every branch.
    const Text& d = c.person();
    // Five outcomes with distinct effects: one harms the driver, one does nothing, one lifts mood
    // only, one raises one skill, and one raises skills three times and lifts mood.
    switch (c.g.random.wholeNumber(5)) {
    case 1:
        // Condition drops by 5, and the mood falls by 3 in the same call. No lower bound is
        // applied to the condition here.
        c.w.PersonCondition[c.slot] = static_cast<i16>(c.w.PersonCondition[c.slot] - 5);
        SetMood(c.w, c.slot, -3, 5, MoodSlot::AsDrawn);
        return Fill(Tr("{1} tuntee olonsa huonoksi ja oksentelee pitkän aikaa... Fyysinen kunto romahtaa "
                       "täysin ja fiilis tippuu siinä sivussa. Ei hyvältä näytä. Outo hiippari oli ollut "
                       "kuitenkin liian epäluotettava tyyppi."),
                    d);
    case 2:
        return Fill(Tr("{1} ei huomaa mitään eroa. Käteen jäi vain pieni jälki pistoksesta ja budjettiin "
                       "tuli viiden miljoonan lovi."),
                    d);
    case 3:
        SetMood(c.w, c.slot, 3, 5, MoodSlot::AsDrawn);
        return Fill(Tr("{1} motivoituu aivan uudella tavalla, vaikka pistoksesta ei ollutkaan mitään apua."),
                    d);
    case 4:
        RaiseSkill(c, 2);
        return Fill(Tr("{1} väittää ajotaitonsa nouseen ruiskeen ansiosta ja kappas kummaa, mutta "
                       "kierrosajat ovat samaa mieltä! Viisi miljoonaa eivät menneet hukkaan."),
                    d);
    default:
        // These are three independent raises, so the same skill can be picked more than once. Each
        // raise adds up to 3 and is capped at 20.
        for (int i = 0; i < 3; ++i) RaiseSkill(c, 3);
        SetMood(c.w, c.slot, 3, 5, MoodSlot::AsDrawn);
        return Fill(
            Tr("{1} tuntee olonsa mahtavaksi ja kierrosajoista on huomattavissa todella suurta parannusta. "
               "Kukaan ei tiedä mitä töhnää ruiskussa oli, mutta ajotaito ainakin parani kummasti!"),
            d);
    }
}

// Event 8's sponsor: the rules draw from the first 38 pool entries, which would name an empty
// sponsor when fewer names are loaded; the draw keeps to the names there are.
int SponsorDrawRange(const World& w) {
    // Keeps the sponsor draw within both the loaded names and the first 38 entries. With 20 names
    // loaded the draw range is 20. With none it is still 1, so the draw range is never zero.
    return std::clamp(w.SponsorNameCount.floorInt(), 1, 38);
}

// Events are pushed strictly in number order, 1 through 68, and FindEveningEvent relies on event n
// sitting at index n − 1. Each entry gives, in order: its number, whose subject it is, an optional
// condition, the main case, an optional second case ({} when absent), and the yes and no answers
// (nullptr when the case asks nothing).
std::vector<EveningEvent> BuildCatalogue() {
    using C = EventContext;
    std::vector<EveningEvent> e;
    // Reserving EveningEventCount entries avoids reallocations while the entries are appended.
    e.reserve(EveningEventCount);

    e.push_back(
        {1, EventSubject::None, nullptr, Say(N_("Muistathan hakea lapset koulusta.")), {}, nullptr, nullptr});

    // The prepare step stores the band choice in dice[0]. The text step then reads it when the
    // question is shown.
    e.push_back({2,
                 EventSubject::None,
                 nullptr,
                 {true, [](C& c) { c.dice[0] = c.g.random.wholeNumber(5); },
                  [](const C& c) {
                      // dice[0] is used as a 1-based index, so the five names correspond to draw
                      // values 1 through 5.
                      static const char* bands[] = {"Sinikettu", "Tähtisade", "Laserhauki", "Lumivyöry",
                                                    "Peltiset Päivät"};
                      return Fill(Tr("Yksi maailman kuuluisimmista bändeistä {1} haluaisi esiintyä "
                                     "tehtaallasi. Otetaanko heidät esiintymään?"),
                                  bands[c.dice[0] - 1]);
                  },
                  nullptr},
                 {},
                 [](C& c) -> std::string {
                     // Four outcomes for the concert: morale +2, +1, unchanged, or −1.
                     switch (c.g.random.wholeNumber(4)) {
                     case 1:
                         Morale(c, 2);
                         return Tr(
                             "Konsertista tuleekin varsin onnistunut ja työmotivaatio nousee kummasti.");
                     case 2:
                         Morale(c, 1);
                         return Tr("Insinöörit eivät tunne musiikkia omakseen, mutta bailaavat silti "
                                   "armottomasti. Työmotivaatio nousee.");
                     case 3:
                         return Tr("Insinöörit eivät yksinkertaisesti jaksa raskaan työpäivän jälkeen enää "
                                   "tanssia. Työmotivaatio ei nouse eikä laske.");
                     default:
                         Morale(c, -1);
                         return Tr("Insinöörit alkavat epäillä mielenterveyttäsi, kun tuot laulajia "
                                   "tehtaaseen. Työmotivaatio laskee hivenen.");
                     }
                 },
                 Reply(N_("No ei sitten. Ehkäpä myöhemmin."))});

    // The prepare step draws the bill once. The text shows that number and the effect charges
    // exactly the same amount, so the message and the money always agree. The false flag means no
    // answer is asked for.
    e.push_back({3,
                 EventSubject::None,
                 nullptr,
                 {false, [](C& c) { c.dice[0] = c.g.random.wholeNumber(500); },
                  [](const C& c) {
                      return Fill(Tr("Puhelinlaskusi on noin {1} euroa. Sinulla ei ole niin suuria summia ja "
                                     "päätät ottaa rahat firman kassasta. Ohi tilikirjojen tietysti, eihän "
                                     "näin pieni summa missään näy, ajattelet."),
                                  c.dice[0]);
                  },
                  [](C& c) { Money(c, -c.dice[0]); }},
                 {},
                 nullptr,
                 nullptr});

    // The offer is only made while the team has fewer than 15 trucks. The price digit goes into
    // EventPerson[1] in the world, where the later yes and no answers read it back.
    e.push_back(
        {4,
         EventSubject::None,
         [](const C& c) { return c.w.TeamTrucks[c.team].value() < 15; },
         {true, [](C& c) { c.w.EventPerson[1] = static_cast<i16>(c.g.random.wholeNumber(8)); },
          [](const C& c) {
              // TRANSLATORS: {1} is a digit 1..8, the hundreds of thousands of the price.
              return Fill(Tr("Myydään: Kuljetusrekka. Halvalla, vain {1}00 000 euroa. Ostatko sian säkissä?"),
                          c.w.EventPerson[1]);
          },
          nullptr},
         {false, nullptr,
          [](const C&) -> std::string {
              // This second case is an arson message. Its effect removes one truck from the
              // current team without any lower bound in this lambda.
              return Tr("Talliasi kohtaa suuri tuho. Yksi kuljetusrekkasi joutuu tuhopolton "
                        "kohteiksi! Ketään ei kuole, mutta rahallista vahinkoa syntyy.");
          },
          [](C& c) { c.w.TeamTrucks[c.team] = c.w.TeamTrucks[c.team].value() - 1; }},
         [](C& c) -> std::string {
             // Luck is drawn before the payment. Both the rusty and the good outcome still charge
             // the quoted price, for example 300,000 when EventPerson[1] is 3.
             const bool lucky = LuckRoll(c.g);
             // The price is the one the offer named, whatever the truck turns out to be.
             Money(c, -100'000LL * c.w.EventPerson[1]);
             if (!lucky)
                 return Tr("Eiii!!! Rekka oli aivan ruosteen valtaama. Et voi ottaa sitä käyttöösi "
                           "vaan joudut viemään sen suoraan kaatopaikalle.");
             // The 15-truck cap is checked again at answer time rather than relying on the
             // condition checked when the question was shown.
             if (c.w.TeamTrucks[c.team].value() < 15)
                 c.w.TeamTrucks[c.team] = c.w.TeamTrucks[c.team].value() + 1;
             return Tr("Toden totta halpaa ja hyvää. Nyt meillä on yksi rekka lisää.");
         },
         [](C& c) -> std::string {
             // Any team but the current one, the other player's included.
             int t;
             // Retries until the pick differs from the current team. With a single team the loop
             // accepts the current team rather than running forever.
             do t = c.g.random.wholeNumber(c.w.teamCount());
             while (t == c.team && c.w.teamCount() > 1);
             // The team that takes the truck pays the same quoted price the current team was
             // offered.
             c.w.TeamMoney[t] -= Currency(100'000LL * c.w.EventPerson[1]);
             // When draw(2) returns 0 the truck is usable and adds to that team's trucks, capped
             // at 15. Otherwise it only costs them.
             if (c.g.random.draw(2) == 0) {
                 if (c.w.TeamTrucks[t].value() < 15) c.w.TeamTrucks[t] = c.w.TeamTrucks[t].value() + 1;
                 return Fill(Tr("Ei sitten. Rekka meneekin {1}-tallille. {1} saakin siitä kelpo rekan."),
                             c.w.TeamName[t]);
             }
             // TRANSLATORS: {1} is a team, {2} its team principal.
             return Fill(Tr("Ei sitten. Rekka meneekin {1}-tallille. Rekka on aivan surkea ja hajoaakin "
                            "jo kaatopaikalle kuskattaessa. {2} manaa huonoa onneaan..."),
                         c.w.TeamName[t], c.w.TeamPrincipal[t]);
         }});

    // This event applies only to teams whose index is 10 or less. The check has no other input, so
    // the same team gets the same case every time.
    e.push_back({5,
                 EventSubject::None,
                 [](const C& c) { return c.team <= 10; },
                 {false, nullptr,
                  [](const C&) -> std::string {
                      return Tr("FIA on maksanut liian vähän matkakorvauksia ja päättää hyvittää virheensä "
                                "miljoonan euron shekillä.");
                  },
                  [](C& c) { Money(c, 1'000'000); }},
                 {false, nullptr,
                  [](const C&) -> std::string {
                      // The alternative case pays 500,000 instead.
                      return Tr("Archie Fairbrace lahjoittaa sinulle pimeästi puolimiljoonaa euroa.");
                  },
                  [](C& c) { Money(c, 500'000); }},
                 nullptr,
                 nullptr});

    e.push_back({6,
                 EventSubject::None,
                 nullptr,
                 Say(N_("Mä oon yx Erkki ja mää toivon et te voitatte valmistajien mestaruuen, koska teijän "
                        "auto on kaikkein parhaan värinen!")),
                 {},
                 nullptr,
                 nullptr});
    e.push_back({7,
                 EventSubject::None,
                 nullptr,
                 Say(N_("Mä oon kattonu vormuloit syntymästäni saakka. Ja mun mielestä sää oot kaikkein "
                        "paras manakeri ja mä haluun isona töihin teijän tallii.")),
                 {},
                 nullptr,
                 nullptr});

    e.push_back(
        {8,
         EventSubject::None,
         nullptr,
         {true,
          [](C& c) {
              // EventPerson[1] is the sponsor pool index, EventPerson[2] the contract years and
              // EventPerson[3] the yearly money. All three persist in the world for the yes
              // answer.
              c.w.EventPerson[1] = static_cast<i16>(c.g.random.wholeNumber(SponsorDrawRange(c.w)));
              c.w.EventPerson[2] = static_cast<i16>(c.g.random.wholeNumber(10));
              // The yearly money is 1 + floor(100 · u · luck). Example: uniform() 0.25 with luck 1
              // gives 26. The text then uses EventPerson[2] as the count for choosing the singular
              // or plural form.
              c.w.EventPerson[3] =
                  static_cast<i16>(1 + std::floor(100 * c.g.random.uniform() * c.w.difficultyLuck().value()));
          },
          [](const C& c) {
              // TRANSLATORS: {1} is a sponsor, {2} the years of the deal, {3} millions of euros a year.
              return Fill(TrN("Monikansallinen suuryritys {1} haluaa ryhtyä sponsoriksesi. He haluaisivat "
                              "sponsoroida talliasi {2} vuotta. Rahaa heiltä heruisi {3} miljoonaa vuodessa. "
                              "Suostutko sopimukseen? (Joudut maksamaan entisen sponsorin ulos!)",
                              "Monikansallinen suuryritys {1} haluaa ryhtyä sponsoriksesi. He haluaisivat "
                              "sponsoroida talliasi {2} vuotta. Rahaa heiltä heruisi {3} miljoonaa vuodessa. "
                              "Suostutko sopimukseen? (Joudut maksamaan entisen sponsorin ulos!)",
                              c.w.EventPerson[2]),
                          c.w.SponsorNamePool[c.w.EventPerson[1]], c.w.EventPerson[2], c.w.EventPerson[3]);
          },
          nullptr},
         {},
         [](C& c) -> std::string {
             // The yes answer replaces the current sponsor with the offered one. It first charges
             // the buyout of the old deal.
             World& w = c.w;
             // Buyout example: an old sponsor paying 3 a year with 2 seasons left costs 3 × 2 ×
             // 1,000,000 = 6,000,000 from team money.
             const int t = c.team;
             // The old sponsor's remaining seasons are bought out at its yearly money.
             w.TeamMoney[t] -= w.TeamSponsorMoney[t] * w.TeamSponsorContract[t] * 1'000'000;
             // The name comes from the same pool index the question showed, so the sponsor
             // accepted is the one offered.
             w.TeamSponsorName[t] = w.SponsorNamePool[w.EventPerson[1]];
             w.TeamSponsorContract[t] = w.EventPerson[2];
             // Contract length and money are the values drawn at question time, not drawn again.
             w.TeamSponsorMoney[t] = Currency(w.EventPerson[3]);
             // Penalty and target are zeroed so no terms of the old deal carry over to the new
             // sponsor.
             w.TeamSponsorPenalty[t] = Currency(0);
             w.TeamSponsorTarget[t] = 0;
             return Tr("OK");
         },
         Reply(N_("Eipä sitten."))});

    e.push_back({9,
                 EventSubject::None,
                 nullptr,
                 Ask(N_("Supermediajulkkis A. Hörppölä haluaisi tulla kokeilemaan formulalla ajoa. Hän "
                        "maksaisi siitä miljoonaa euroa. Saako hän tulla?")),
                 {},
                 [](C& c) -> std::string {
                     // Accepting brings 1,000,000; refusing only shows a message and changes
                     // nothing.
                     Money(c, 1'000'000);
                     return Tr("Hörppölä on tyytyväinen ja lähettää sinulle miljoonan euron shekin.");
                 },
                 Reply(N_("Hörppölä ei ole ollenkaan tyytyväinen asiaan ja päättää lähettää sinulle mätiä "
                          "kananmunia sisältävän viulun!"))});

    e.push_back({10,
                 EventSubject::None,
                 nullptr,
                 Say(N_("Huippu tarjous! 10prk ananaksia 5€!")),
                 {},
                 nullptr,
                 nullptr});
    e.push_back({11,
                 EventSubject::None,
                 nullptr,
                 Say(N_("Kissasi hukkui kaivoon. (Omistettu Mirri-kissan muistolle.)")),
                 {},
                 nullptr,
                 nullptr});
    e.push_back({12,
                 EventSubject::None,
                 nullptr,
                 Say(N_("Moro. Pablo-José Mendrano tässä tekstaa, että miten olis jos sä ostaisit multa yhen "
                        "mersun? Ei olis hintakaan paha... On nääs vähä rahapulaa. Ei, sori en pystykkää "
                        "myymää. Joku varasti sen just. Sori jos häiritsin.")),
                 {},
                 nullptr,
                 nullptr});

    e.push_back(
        {13,
         EventSubject::None,
         nullptr,
         Ask(N_("Täällä mies HydroWaxin takaa. Haluaisimme tulla tekemään uuden mainoksen, jossa ensin "
                "teidän autonne ajavat yhden ratakierroksen normaalilla vahalla ja sen jälkeen ne "
                "vahattaisiin HydroWaxilla. Mikäli autonne tämän jälkeen kulkevat kovempaa saamme me hyvän "
                "mainoksen ja te nopeampaa aerodynamiikkaa. Joten suostutteko tällaiseen projektiin?")),
         {},
         [](C& c) -> std::string {
             // A failed luck test leaves aerodynamics untouched, and the text reports slower lap
             // times.
             if (!LuckRoll(c.g))
                 return Tr("Ha! HydroWax vain hidasti kierrosaikoja joten näit parhaaksi potkia kuvausryhmän "
                           "pellolle tuhlaamasta aikaasi.");
             // A reference lets the raise act directly on the team's stored aero level.
             Currency& aero = c.w.TeamAeroLevel[c.team];
             // No cap after the test: a level just under 20 may end a little above it.
             if (aero > Currency(0) && aero < TopLevel) aero += Tenths(c.g.random.wholeNumber(2));
             return Tr("Kyllä! HydroWaxin ansiosta kierrosaika oli 0,001 sekuntia nopeampi! Tämähän "
                       "tarkoittaa suoraa aerodynamiikan parannusta, joten kiität kauniisti Hra HydroWaxia "
                       "ja kävelet myhäillen pois kuvauspaikalta.");
         },
         Reply(N_("Pois paha HydroWax! Äläkä tule koskaan takaisin!"))});

    // The text reads c.rival, the team this RivalTeam event is about, and shows that team's
    // principal.
    e.push_back(
        {14,
         EventSubject::RivalTeam,
         nullptr,
         {false, nullptr,
          [](const C& c) {
              return Fill(
                  Tr("''K. Hakola tässä päivää. Ei nyt löytynyt tähän hätään sulle insinööriä, mutta eiköhän "
                     "huomenillalla joku sinne tule.'' Mitäs kummaa, ihmettelet. Samantien saapuu uusi "
                     "viesti: ''Sori tuli vika numeroon. Insinöörejä etsi {1}. Pahoittelen erehdystäni.''"),
                  c.w.TeamPrincipal[c.rival]);
          },
          nullptr},
         {},
         nullptr,
         nullptr});

    e.push_back(
        {15,
         EventSubject::None,
         nullptr,
         Ask(N_("T. Vainionpää lähettää sinulle postitse uusimman version ''super'' suositusta ''nimeltä "
                "mainitsemattomasta'' moninpelistä. Hän pyytää sinua pelaamaan ja laittamaan mainoksia "
                "kyseisestä pelistä kuljettajiesi ajohaalareihin. Kokeiletko tätä ''peliä''?")),
         {},
         Reply(N_("No kyllähän tätä yhden yön pelaa tuumit ja pistät DVD:n pyörimään, mutta jo asentaessasi "
                  "tekelettä tulee virheilmoitus: ''Nimeltä_mainitsematon_peli_Kennel-virhe. Asennus "
                  "terminoitu.'' ''Jaahas'', ajattelet ja pistät koneen kiinni.")),
         Reply(N_("Kuuluu vain kops kun ''nimeltä mainitsematon peli'' lentää roskikseen..."))});

    e.push_back({16,
                 EventSubject::None,
                 nullptr,
                 Say(N_("Vanaja manaa vajaa naamaa. Koska on lanit?")),
                 {},
                 nullptr,
                 nullptr});

    // The subject is one of the team's own drivers. c.slot and c.person() therefore refer to that
    // driver in the text and in the effect.
    e.push_back(
        {17,
         EventSubject::OwnDriver,
         nullptr,
         {false, nullptr,
          [](const C& c) {
              return Fill(
                  Tr("{1} on tällä hetkellä todella onnellinen. Hän on vihdoinkin saanut vastakaikua "
                     "naiselta jota hän on kauan aikaa lahjonut ruusuilla ja sen sellaisella. Hänen onnensa "
                     "on erittäin tarttuvaa ja tämä aiheuttaa työmotivaation nousua koko tallissa."),
                  c.person());
          },
          [](C& c) {
              // Morale rises for the whole team, while the mood change below touches only this
              // driver.
              Morale(c, 1);
              // The mood amount and its duration are two separate draws, so a small lift can last
              // long or a large one can last briefly.
              const int amount = c.g.random.wholeNumber(3);
              SetMood(c.w, c.slot, amount, c.g.random.wholeNumber(5), MoodSlot::AsDrawn);
          }},
         {},
         nullptr,
         nullptr});

    e.push_back(
        {18,
         EventSubject::None,
         nullptr,
         Ask(N_("Seitsenkertainen Tour de Francen voittaja S. Nummila tässä terve. Olen innokas mies "
                "kokeilemaan rajojani ja nyt olisin mielelläni tulossa ajamaan kilpaa teidän kuljettajianne "
                "vastaan. Minulla on fillari ja teillä 800 heppaa. Jos häviän lupaan lahjoittaa teille uuden "
                "''kulkuvälineen''. Suostuko mukaan leikkiin?")),
         {},
         [](C& c) -> std::string {
             if (LuckRoll(c.g))
                 return Tr("Ei voi olla totta! Autosi hyytyvät lähtöviivalle ja Nummila polkee kierroksen "
                           "rivakasti ja voittaa kamppailun. Homma alkaa haiskahtaa sabotaasilta, kun "
                           "insinöörisi tulevat kertomaan, että autosi eivät liikkuneet, koska pakoputkiin "
                           "oli tungettu polkupyörän sisäkumeja...");
             return Tr("Nummila ei pärjää olleenkaan F1-autoille ja kilpailun jälkeen hengästyneenä kertoo, "
                       "että ''kulkuväline'' löytyy läheisen baarin takana olevasta metsästä. Innokkaasti "
                       "lähdet etsimään palkintoa, mutta pettymys on karavas, kun huomaat että kyseessä on "
                       "vanhahko kolmipyöränen...");
         },
         Reply(N_("Nummila uhkaa ''polkea'' sinut lähimpää suonsilmään ja manata syöpää päällesi..."))});

    e.push_back(
        {19,
         EventSubject::None,
         nullptr,
         Ask(N_("O. Karhusaari tässä päivää. Yhtiölläni olisi suuri varasto ylimääräistä alkoholia: "
                "shampanjaa, viskiä, liköörejä, you name it! Ongelmana on nyt vain se, että juomat ovat "
                "vanhentumassa ja niistä pitäisi päästä eroon. Tiedän, että tarvitsette kaiken maailman "
                "sponsoritilaisuuksissa ties mitä juomia, joten miten on. Haluatteko ostaa varastoni "
                "tyhjäksi? 1373 litraa alkoholijuomia ja pyydän vain 15000 euroa.")),
         {},
         [](C& c) -> std::string {
             Money(c, -15'000);
             if (LuckRoll(c.g)) {
                 Morale(c, 1);
                 return Tr(
                     "Kyllä. Tavara saapuu ajallaan ja seuraavat sponsoritilaisuudet menevät rattoisasti. "
                     "Työntekijöidenkin motivaatio nousee kummasti. O. Karhusaari oli mies paikallaan. ");
             }
             Morale(c, -1);
             return Tr("Tavara on erittäin hyvä laatuista - itse asiassa niin hyvä laatuista, että "
                       "työntekijäsi eivät malta pitää näppejään erossa pulloista. Seuraavaan aamun darra "
                       "tiputtaa työmotivaatiota...");
         },
         Reply(N_("No. Ei mahda sitten minkään. Täytyy ilmeisesti kokeilla onnea jossain muualla."))});

    // The condition IsOwn guards the driver story. When it fails, the second case shows a message
    // that touches no one.
    e.push_back(
        {20,
         EventSubject::OwnDriver,
         IsOwn,
         {false, [](C& c) { c.dice[0] = c.g.random.wholeNumber(5); },
          [](const C& c) {
              // The five driver comments are indexed by dice[0] − 1, so they cover draw values 1
              // through 5 drawn in prepare.
              static const char* const comments[] = {
                  N_("-Lassi-murmeli oli kaikkeni formuloiden ulkopuolella... ja nyt *nyyh* minulla ei "
                     "enää ole sitä..."),
                  N_("-Haikea on olo. Olinhan kyllä jo kerennyt varautua hänen poismenoonsa, mutta "
                     "kuitenkin on mieli maassa..."),
                  N_("-Eih! Miksi juuri minä? Mitä tein väärin? Tämä ei voi olla todellista!!! Byäää..."),
                  N_("-Nyt on suruaika. Vetäydyn hetkeksi kuoreeni."),
                  N_("-Vähemmästäkin tulee tippa linssiin... Mutta ei auta. Jonain päivänä löydän vielä "
                     "uuden lemmikin.")};
              // TRANSLATORS: {1} is a driver, {2} one of his comments on his marmot's death.
              return Fill(Tr("{1} on täysin maissa. Hänen pitkäaikainen lemminkki murmelinsa on "
                             "kuollut. \r{2}\rTällaiset olivat kuljettajamme viimeisimmät kommentit. "
                             "Tämä kaikki varmasti näkyy ajosuorituksessa."),
                          c.person(), Tr(comments[c.dice[0] - 1]));
          },
          [](C& c) {
              // Negative counterpart of event 17: the driver's mood falls by a drawn amount for a
              // drawn duration.
              const int amount = c.g.random.wholeNumber(3);
              SetMood(c.w, c.slot, -amount, c.g.random.wholeNumber(5), MoodSlot::AsDrawn);
          }},
         Say(N_("Tapahtuu kummia: Toimistosi oven eteen on tullut koira jonottamaan työpaikkaa. "
                "Mutta, kun menet tarjoamaan keksiä koiralle se juoksee pois(?!).")),
         nullptr,
         nullptr});

    // A zero slot means no driver was picked for the injection offer. The condition then fails and
    // the second case shows only a street scene.
    e.push_back(
        {21,
         EventSubject::InjectionDriver,
         [](const C& c) { return c.slot != 0; },
         {true, [](C& c) { c.w.EventPerson[1] = static_cast<i16>(c.slot); },
          [](const C& c) {
              // Whether the driver is first or second is decided by comparing the slot with the
              // team's first driver slot. Any later seat counts as second.
              const bool first = c.slot == FirstDriverSlot(c.team);
              // TRANSLATORS: the stranger's broken words about the first or the second driver.
              const char* role = first ? Tr("ykköskuljettaja") : Tr("kakkoskuljettaja");
              // TRANSLATORS: {1} is "ykköskuljettaja" or "kakkoskuljettaja", as the stranger says it.
              return Fill(Tr("Tapaat kadulla harmaaseen takkiin pukeutuneen miehen. Takin liepeessä näkyy "
                             "sirppi ja vasara. Mies tallustaa luoksesi ja kuiskaa: \r''Halpa ruiske. 5 "
                             "miljoona euro. Sillä tehdä suuri parannus {1} suorituskyky. Se nousta pilvi. "
                             "Halutako sinä, että minä antaa ruiske miehelle?\rMies näyttää kuitenkin "
                             "epäilyttävältä... Uskallatko antaa miehelle valtuuksia ja maksaa 5 miljoonaa "
                             "euroa?"),
                          role);
          },
          nullptr},
         Say(N_("Näet kadulla todella hämärän näköisen tyypin. Onneksi hän ei kuitenkaan näe sinua...")),
         Injection,
         Reply(N_("Mies katoaa paikalta saman tien. Katu on taas täysin autio..."))});

    // The rival team name is shown, and the question offers its data. A yes raises the current
    // team's aerodynamics, and a no pays a reward instead.
    e.push_back(
        {22,
         EventSubject::RivalTeam,
         nullptr,
         {true, nullptr,
          [](const C& c) {
              return Fill(Tr("FIA:lta tulee kirjelmä jossa he tarjoavat sinulle {1}-tallin takasiiven "
                             "profiilin tarkkkoja tietokonemalleja. Huomaat heti, että tiedot on varastattu. "
                             "Datat tulisivat kyllä tarpeeseen, sillä niillä olisi helppoa parantaa "
                             "aerodynamiikkaa. Päätös on käsissäsi: joko otat käyttöösi varastettua "
                             "materiaalia [Kyllä] tai kantelet FIA:n toimista [Ei]."),
                          c.w.TeamName[c.rival]);
          },
          nullptr},
         {},
         [](C& c) -> std::string {
             // The current team's level is edited in place through this reference.
             Currency& aero = c.w.TeamAeroLevel[c.team];
             // Levels of zero or already at TopLevel are left alone. Otherwise the gain is 1 +
             // floor(2 · u · luck) tenths. Example: luck 1 with uniform() 0.6 gives 1 + 1 = 2
             // tenths. The gain is always at least one tenth.
             if (aero > Currency(0) && aero < TopLevel)
                 aero += Tenths(1 + static_cast<long long>(
                                        std::floor(2 * c.g.random.uniform() * c.w.difficultyLuck().value())));
             return Tr("Tietokonemallit auttavat insinöörejä kummasti ja auton aerodynamiikka parantuu.");
         },
         [](C& c) -> std::string {
             // Refusing the stolen data pays 3,000,000, so both answers benefit the team in
             // different ways.
             Money(c, 3'000'000);
             return Tr("FIA joutuu potkimaan pellolle suurimman osan henkilökunnastaan. Lajin maine kokee "
                       "kovan kolauksen, mutta vielä suuremman kolauksen kokee pankkitilisi, sillä FIA "
                       "palkitsee rehellisyytesi 3 miljoonan euron rahasummalla!");
         }});

    // Only a player marked as a mafia debtor gets the demand. Everyone else gets the postcard,
    // which has no effect.
    e.push_back({23, EventSubject::None, [](const C& c) { return c.w.MafiaDebtor[c.player]; },
                 Ask(N_("Itäiset mafioosotoverit ottavat yhteyttä vaatien 10 miljoonaa euroa heti. He "
                        "uhkaavat tehdä tuhojaan mikäli et maksa. Maksatko?")),
                 Say(N_("Saat postikortin Etelä-Afrikasta. Kortissa kehutaan talliasi ja toivotetaan onnea "
                        "tuleviin koitoksiin.")),
                 [](C& c) -> std::string {
                     // Paying costs 10,000,000 and nothing else happens.
                     Money(c, -10'000'000);
                     return Tr("10 miljoonaa katoaa samantien...");
                 },
                 [](C& c) -> std::string {
                     // The one luck test that compares with "less than", its favourable side the attack.
                     if (4 * c.g.random.uniform() - c.w.difficultyLuck().value() < 1) {
                         // The attack costs 5 morale and 20,000,000 at once.
                         Morale(c, -5);
                         Money(c, -20'000'000);
                         // Condition is set to −6 rather than lowered, for every occupied seat
                         // from the first driver slot to 4 × team. Empty seats are skipped.
                         for (int s = FirstDriverSlot(c.team); s <= 4 * c.team; ++s)
                             if (!c.w.PersonName[s].empty()) c.w.PersonCondition[s] = -6;
                         return Tr("Vähän aikaa on hiljaista, mutta sitten henkilöstöpäällikkö soittaa "
                                   "sinullea ja kertoo, että tallisi pankkitililtä on hakkeroitu 20 "
                                   "miljoonaa euroa ja tallissa vallitsee paha pilkkukuumetautiepidemia.");
                     }
                     // On the favourable roll refusing costs nothing at all.
                     return Tr("Et maksa senttiäkään, mutta mitään pahaakaan ei kuulu tapahtuvan. Taisivat "
                               "pojat vain pelotella.");
                 }});

    // Same debtor condition as event 23. The non-debtor case still pays 100,000 through its effect
    // without asking anything.
    e.push_back(
        {24,
         EventSubject::None,
         [](const C& c) { return c.w.MafiaDebtor[c.player]; },
         Ask(N_(
             "Toveri Sergei pyytää autoasi lainaksi ja lupaa palauttaa sen ison rahakasan kera. Lainaatko?")),
         {false, nullptr,
          [](const C&) -> std::string {
              return Tr("Tallisi pankkitilille on ilmestynyt satatuhatta euroa rahaa tyhjästä. Mistään ei "
                        "selviä rahojen alkuperä, mutta sehän ei ketään kiinnostakaan(!).");
          },
          [](C& c) { Money(c, 100'000); }},
         [](C& c) -> std::string {
             // Lending pays 2,000,000 only on a successful luck roll. On failure neither money nor
             // anything else changes.
             if (LuckRoll(c.g)) {
                 Money(c, 2'000'000);
                 return Tr("Sergei palauttaa auton parin tunnin ajalun jälkeen. Auto on prima kunnossa (jopa "
                           "tankki täynnä gasoa) ja tilillesi siirtyy 2 miljoonaa euroa.");
             }
             return Tr("Odotat aikasi, mutta Sergeistä saatika autosta ei kuulu mitään. Ja kuten arvata "
                       "saattaa ei myöskään luvattuja rahoja tule tilille.");
         },
         Reply(
             N_("Samantien kuuluu kamala räjähdys. Katsot ikkunasta ulos ja huomaat autotallisi räjähtäneen "
                "ilmaan. Tekijöitä ei näy missään, mutta eipä niitä kyllä tarvitse arvailla."))});

    // The prepare step saves the driver's slot in EveningPerson[1] so that both answers act on the
    // driver named in the request.
    e.push_back(
        {25,
         EventSubject::OwnDriver,
         IsOwn,
         {true, [](C& c) { c.w.EventPerson[1] = static_cast<i16>(c.slot); },
          [](const C& c) {
              return Fill(Tr("{1} pyytää saada 10 prosentin palkankorotuksen. Hän perustelee väitettään "
                             "sillä, että on luonut hyvää henkeä talliin ja ajanut yli odotusten. Maksatko?"),
                          c.person());
          },
          nullptr},
         Say(N_("Chilessä kannustetaan talliasi.")),
         [](C& c) -> std::string {
             // The slot must be restored before the salary, mood and name below are used.
             AboutQuestioned(c);
             // The raise is 10 percent, rounded to a tenth half up. Example: 2.5 × 11/10 = 2.75,
             // which becomes 2.8.
             c.w.PersonSalary[c.slot] = ScaleToTenth(c.w.PersonSalary[c.slot], 11, 10);
             // A mood lift of 5, with the duration drawn by between(5, 9).
             SetMood(c.w, c.slot, 5, c.g.random.between(5, 9), MoodSlot::AsDrawn);
             return Fill(Tr("{1} on erittäin tyytyväinen ja ajaa kuin hullu pysyen silti radalla."),
                         c.person());
         },
         [](C& c) -> std::string {
             // Refusal hits the driver's mood by 10 and the whole team's morale by 3.
             AboutQuestioned(c);
             SetMood(c.w, c.slot, -10, c.g.random.wholeNumber(5), MoodSlot::AsDrawn);
             Morale(c, -3);
             return Fill(
                 Tr("{1} kiroaa sinut ja lähtee haukkumaan sinua muillekin... Tallin yhteishenki kärsii."),
                 c.person());
         }});

    e.push_back({26,
                 EventSubject::OwnDriver,
                 IsOwn,
                 {true, [](C& c) { c.w.EventPerson[1] = static_cast<i16>(c.slot); },
                  [](const C& c) {
                      return Fill(Tr("{1} pyytää saada jatkaa kilpa-ajamista tallissasi vielä pari vuotta "
                                     "nykyisen kontrahdin jälkeenkin. Hän myös sanoo, että on valmis "
                                     "tiputtamaan palkastaan viidenneksen pois(!). Suostutko?"),
                                  c.person());
                  },
                  nullptr},
                 Say(N_("Norjalaiset turskan kalastajat lähettävät sinulle kalaa kannustamaan talliasia "
                        "menestymään. Paketti sisältää: paistettua turskaa, keitettyä turskaa, fileerattua "
                        "turskaa, savustettua turskaa, raakaa turskaa, cocktail turskaa, jäistä turskaa...")),
                 [](C& c) -> std::string {
                     AboutQuestioned(c);
                     // The contract grows by two seasons while the salary drops to 80 percent.
                     // Example: 2.5 becomes 2.0 and 1.7 becomes 1.4.
                     c.w.PersonContract[c.slot] = static_cast<i16>(c.w.PersonContract[c.slot] + 2);
                     c.w.PersonSalary[c.slot] = ScaleToTenth(c.w.PersonSalary[c.slot], 8, 10);
                     SetMood(c.w, c.slot, 5, c.g.random.between(5, 9), MoodSlot::AsDrawn);
                     return Fill(Tr("{1} on erittäin tyytyväinen. Mies on kuin uudestisyntynyt."),
                                 c.person());
                 },
                 [](C& c) -> std::string {
                     // The refusal only needs the slot so that the message names the driver; no
                     // value changes.
                     AboutQuestioned(c);
                     return Fill(Tr("''No, eipä se mitään. Ymmärrän kyllä.'' sanoo {1} ja poistuu paikalta. "
                                    "Hän ei näytä olevan pettynyt."),
                                 c.person());
                 }});

    // Only asked when the team has a designer. Otherwise the second case shows a harmless message.
    e.push_back(
        {27,
         EventSubject::None,
         HasDesigner,
         {true, nullptr,
          [](const C& c) {
              return Fill(Tr("Pääsuunnittelijasi {1} pyytää 25 prosentin palkankorotusta. Hän ei esitä "
                             "mitään perusteluja väitteelleen, haluaa vain suuremman tilipussin. Suostuko?"),
                          Designer(c));
          },
          nullptr},
         Say(N_("Sinut on valittu maailman kolmanneksi inspiroivaksi henkilöksi. Tutkimus tehtiin "
                "Ruotsissa...")),
         [](C& c) -> std::string {
             // A 25 percent raise is asked for, but the stored salary is multiplied by 12/10.
             // Example: 4.3 becomes 5.16, which rounds to 5.2.
             c.w.TeamDesignerSalary[c.team] = ScaleToTenth(c.w.TeamDesignerSalary[c.team], 12, 10);
             Morale(c, 2);
             return Fill(Tr("{1} kiittää ja kumartaa. Hän kehuu sinua jokaiselle vastaantulijalle ja sekös "
                            "nostaa tallin yhteishenkeä."),
                         Designer(c));
         },
         [](C& c) -> std::string {
             // Refusing changes nothing; the designer's name is only shown.
             return Fill(Tr("''Ehkä pyysin liikaa rahaa...'' mutisee {1} ja kävelee pois."), Designer(c));
         }});

    e.push_back(
        {28,
         EventSubject::None,
         HasDesigner,
         {true, nullptr,
          [](const C& c) {
              return Fill(Tr("Pääsuunnittelijasi {1} tahtoisi jatkaa sopimustaan vielä vuodella. Suostuko?"),
                          Designer(c));
          },
          nullptr},
         Say(N_("Tallisi auto näkyy uudessa FIAn mainoksessa.")),
         [](C& c) -> std::string {
             // The designer's contract gains one season, and morale rises by one.
             ++c.w.TeamDesignerContract[c.team];
             Morale(c, 1);
             return Fill(Tr("{1} on iloinen päätöksestä ja menee kertomaan huikeita tarinoita sinusta ja "
                            "anteliasuudestasi. Tallinhenkilökunta pitää kuulemastaan."),
                         Designer(c));
         },
         [](C& c) -> std::string {
             // Refusal lowers morale by one; the contract stays as it was.
             Morale(c, -1);
             return Fill(
                 Tr("{1} ei pidä kuulemastaa ja päättää protestoida sinua vastaan. Työmotivaatio kärsii."),
                 Designer(c));
         }});

    e.push_back(
        {29,
         EventSubject::OwnDriver,
         IsOwn,
         {true, [](C& c) { c.w.EventPerson[1] = static_cast<i16>(c.slot); },
          [](const C& c) {
              return Fill(
                  Tr("Kuljettajasi {1} haukkuu sinut ja koko organisaation täysin pystyyn! Hän ei ole edes "
                     "pahoillaan jälkikäteen. Rankaisetko häntä tiputtamalla palkkaa 20 prosenttia?"),
                  c.person());
          },
          nullptr},
         Say(N_("Ikkunaasi läsähtää kärpänen joka näyttää sinulle kieltä. Ja kaiken lisäksi samainen "
                "kärpänen kantaa mukanaan kilpailevan tallin lippua!")),
         [](C& c) -> std::string {
             // The slot is restored, the salary is cut to 80 percent with half-up rounding to a
             // tenth, and the driver's mood drops. Team morale rises by one.
             AboutQuestioned(c);
             c.w.PersonSalary[c.slot] = ScaleToTenth(c.w.PersonSalary[c.slot], 8, 10);
             SetMood(c.w, c.slot, -2, 2, MoodSlot::AsDrawn);
             Morale(c, 1);
             return Tr("Kuljettajasi kiroaa tätäkin ja raivoaa ympäriinsä. Tallin muu henkilökunta on "
                       "asiasta vahingoniloinen ja työmotivaatio paranee.");
         },
         [](C& c) -> std::string {
             // The no answer never touches the driver, so it does not restore the slot.
             Morale(c, -1);
             return Tr("Tallin työntekijät eivät ymmärrä päätöstäsi ja ovat pettyneitä...");
         }});

    e.push_back(
        {30,
         EventSubject::None,
         nullptr,
         Ask(N_(
             "Olet tapasi mukaan seuraamassa raveja lähimmällä raviradalla. Yht'äkkiä mielessäsi alkaa näkyä "
             "numero neljä yhä voimakkaammin ja voimakkaammin. Ajatus siitä, että tuo hevonen voittaa "
             "seuraavan lähdön hiipii mieleesi...Pistätkö satatuhatta euroa likoon numeron neljä puolesta?")),
         {},
         [](C& c) -> std::string {
             // The stake is 100,000 at odds of 5. A win therefore nets +400,000 and a loss
             // −100,000. Declining costs nothing.
             if (LuckRoll(c.g)) {
                 Money(c, 400'000);
                 return Tr("Kyllä! Numero neljä tulee maaliin ensimmäisenä. Ja kun kerroinkin oli ihan "
                           "mukava (5), niin elämä hymyilee taas.");
             }
             Money(c, -100'000);
             return Tr("Loppusuoralla numero neljä johtaa vielä aivan ylivoimaisesti, mutta ohjastaja tekee "
                       "virheen ja kohteen ykköspelattu ravuri kiitää ohitse. Siinä menivät nekin rahat.");
         },
         Reply(N_("Numero neljä oli aivan ylivoiman lähdössään. Olisi kannattanut laittaa rahaa likoon."))});

    e.push_back({31,
                 EventSubject::None,
                 nullptr,
                 Say(N_("Rodrigo Vasca käväisee unessasi. Hän neuvoo sinua pitämään jalat tiukasti maassa ja "
                        "muistuttaa, että mikään talli ei voi voittaa ilman brasilialaista kuljettajaa. "
                        "Aamulla heräät hölmistyneenä.")),
                 {},
                 nullptr,
                 nullptr});
    e.push_back({32,
                 EventSubject::None,
                 nullptr,
                 Say(N_("Läheisestä maitokaupasta tulee viesti, että kuvallasi varustettu maito myy erittäin "
                        "hyvin. Ihmettelet asiaa suuresti...")),
                 {},
                 nullptr,
                 nullptr});

    // Only a team with at least one season of engine contract gets the offer.
    e.push_back(
        {33, EventSubject::None, [](const C& c) { return c.w.TeamEngineContract[c.team] >= 1; },
         Ask(N_("Moottoritoimittajamme on keksinyt uuden innovatiivisen ratkaisun tehojen lisäämiseksi. Tätä "
                "ei olla keretty testaamaan vielä yhtään, mutta tehojen kasvu on huomattavaa. Haluatko ottaa "
                "uudet moottorit käyttöön?")),
         Say(N_("L. Salmikivi kirjoittaa tallistasi uusimmassa kolumnissaan tallistasi. Hän kertoo kuika "
                "onnistuit pääsemään tallipäälliköksi ja hän itse asiassa kehuu sinua aikalailla.")),
         [](C& c) -> std::string {
             // The engine level rises by one whole unit. Reliability drops by between(5, 15)
             // tenths, that is 0.5 to 1.5. Both changes pass BeyondRange::Clamped.
             RaiseLevel(c.w.TeamEngineLevel[c.team], Currency(1), BeyondRange::Clamped);
             LowerLevel(c.w.TeamEngineReliability[c.team], Tenths(c.g.random.between(5, 15)),
                        BeyondRange::Clamped);
             return Tr("Selvä. Nyt käytössä ovat uudet ja tehokkaat moottorit.");
         },
         Reply(N_("No, ei sitten. Katsellaan myöhemmin."))});

    e.push_back({34,
                 EventSubject::None,
                 nullptr,
                 Ask(N_("Kotimainen lehdistö kirjoittaa sinusta pahaan sävyyn. Esimerkiksi iltapäivälehdissä "
                        "ihmetellään miksi et osaa valita talliisi kunnon kuljettajia. Haluatko haastaa "
                        "lehdet oikeuteen?")),
                 {},
                 [](C& c) -> std::string {
                     // Only a successful roll pays 10,000. A lost case costs nothing beyond the
                     // message.
                     if (LuckRoll(c.g)) {
                         Money(c, 10'000);
                         return Tr(
                             "Voitat oikeustaistelun ja lehdet joutuvat maksamaan sinulle 10000 euroa!");
                     }
                     return Tr("Häviät koko homman ja siitäkös naurua syntyy...");
                 },
                 Reply(N_("Seuraavan päivän lehdissä sinut leimataan nösikseksi."))});

    e.push_back({35,
                 EventSubject::None,
                 nullptr,
                 Say(N_("Internetin välityksellä muodostuu lahko, jonka tarkoituksena on kerätä tallillesi "
                        "rahaa. Homma kuitenkin pettää, kun ryhmän johtaja kavaltaa koko kassan ja häipyy "
                        "tuntemattomaan veroparatiisiin. Sinulle ei tule senttiäkään.")),
                 {},
                 nullptr,
                 nullptr});

    // Requires at least one season of oil contract, like the engine offer of event 33.
    e.push_back(
        {36, EventSubject::None, [](const C& c) { return c.w.TeamOilContract[c.team] >= 1; },
         Ask(N_(
             "Öljytoimittajamme lupaa tallillesi uudet todella luotettavat öljyt. Tämä luotettavuus saadaan "
             "kuitenkin aikaan suorityskyvyn kustannuksella. Haluatko ottaa uudet öljyseokset käyttöön?")),
         Say(N_("Kotimaan sinkkulistoille nousee formula-aiheinen kappale, joka sisältä sinunkin huutojasi. "
                "Se on kumma mitä tavaraa nykynuoriso ostaa.")),
         [](C& c) -> std::string {
             // Reliability rises by 0.5 to 1.0 and the level falls by 0.5 to 1.0. The two draws
             // are separate, so the gain and the loss need not match.
             RaiseLevel(c.w.TeamOilReliability[c.team], Tenths(c.g.random.between(5, 10)),
                        BeyondRange::Clamped);
             LowerLevel(c.w.TeamOilLevel[c.team], Tenths(c.g.random.between(5, 10)), BeyondRange::Clamped);
             return Tr("OK. Otamme käyttöön uudet öljylitkut.");
         },
         Reply(N_("Eipä sitten."))});

    e.push_back(
        {37,
         EventSubject::None,
         nullptr,
         Ask(N_(
             "FIAlta saapuu kirjelmä, jossa talliasi kehotetaan maksamaan viipymättä 10 miljoonaa euroa. "
             "Mitään syytä maksuun ei anneta. Maksatko mukisematta vai otatko yhteyttä Archie Fairbraceen?")),
         {},
         [](C& c) -> std::string {
             // Paying always costs 10,000,000. Refusing only shows a message.
             Money(c, -10'000'000);
             return Tr("Sinne menevät ne rahat.");
         },
         Reply(
             N_("Pirautat herra Fairbracelle ja kysyt mistä maksu aiheutuu. Archie vastaa, että kaikille "
                "talleille lähetetään vastaava maksu ja tyhmät tallit maksavat mukisematta ja ne jotka eivät "
                "maksa, niin eivät maksa. Tarina jatkuu vielä sillä, että FIA ja FOCA ovat nykypäivänä "
                "konkurssin partaalla ja siksi rahaa tarvitaan mistä sitä ikinä vain saadaan."))});

    e.push_back({38,
                 EventSubject::None,
                 nullptr,
                 Say(N_("Viikolla kertyneen ihailijapostin seassa on yllättäen tummanpunaiset pikkuhousut. "
                        "Kirjessä ei ole mitään muuta.")),
                 {},
                 nullptr,
                 nullptr});
    e.push_back({39,
                 EventSubject::None,
                 nullptr,
                 Say(N_("Seuraavan kerran, kun tulet hiustenleikkuuseen, niin tuo ihmeesseä jotain osia "
                        "autoistasi mukanasi. Tämä edistäisi mukavasti mainettani. Terveisin parturisi.")),
                 {},
                 nullptr,
                 nullptr});

    e.push_back(
        {40,
         EventSubject::None,
         nullptr,
         Ask(N_("Kotimaasi suurimmalta juustonvalmistajalta tulee ehdotus tuottaa mainos, jossa autosi "
                "kiertäisivät keltaista juustoa ympäri. Tähän projektiin suostuminen tuottaa rahaa ja ehkä "
                "mainettakin. Suostutko tekemään mainoksen?")),
         {},
         [](C& c) -> std::string {
             Money(c, 1'000'000);
             if (LuckRoll(c.g)) {
                 Morale(c, 1);
                 return Tr("Saat miljoona euroa rahaa ja kaiken lisäksi mainoksesta tulee todella suosittu. "
                           "Tallisi arvostus kasvaa ja tämä näkyy positiivisena asenteena työn teossa.");
             }
             Morale(c, -1);
             return Tr("Saat miljoona euroa rahaa, mutta mainoksesta tulee todellinen floppi ja tämä "
                       "vaikuttaa negatiivisesti tallisi imagoon ja työmotivaatioon.");
         },
         Reply(N_("Eipä sitten, jääkööt juustot syömättä."))});

    e.push_back({41,
                 EventSubject::None,
                 nullptr,
                 Say(N_("Viesti äidiltäsi: Älä lapsikultani aja autoilla. Se on vaarallista. Käyttäisit "
                        "sinäkin mieluumin junaa.")),
                 {},
                 nullptr,
                 nullptr});
    e.push_back({42,
                 EventSubject::None,
                 nullptr,
                 Say(N_("Ajellessasi iltamyöhällä valtatietä kotiinpäin sisälläsi syntyy ajatus etsiä auton "
                        "huippunopeus. No kyllähän se peli kulkee näppärästi 140km/h lusikka tiskissä, mutta "
                        "samantien huomaat, että olet ohittanut tienvieressä olleen valvontakameran. Mielesi "
                        "valtaa pelko... Oliko kamera toiminnassa vai ei?")),
                 {},
                 nullptr,
                 nullptr});
    e.push_back(
        {43,
         EventSubject::None,
         nullptr,
         Say(N_("Saat nimettömän viestin, jossa kerrotaan seuraavaa: ''Kiitoksia kovasti siitä, etten joudu "
                "kilpailemaan autolla, jossa olisi kytkinpoljin. Se poljin on autoissa likaa. Oma volvonikin "
                "on varustettu automaattivaihteilla, koska kytkintä nostettaessa auto sammuu liian herkästi. "
                "T: 'Kytkinpoika' '' Kumma viesti. Miltäköhän kuljettajalta se lienee...")),
         {},
         nullptr,
         nullptr});

    // For a RivalDriver subject, c.person() names a driver of another team.
    e.push_back(
        {44,
         EventSubject::RivalDriver,
         nullptr,
         {true, nullptr,
          [](const C& c) {
              return Fill(Tr("{1} arvostelee sinua ja toteaa, että et osaa johtaa talliasi ollenkaan, ja "
                             "että hän ei missään nimessä tulisi ajamaan sinun johtamaan talliin. Maksatko "
                             "samalla mitalla takasin ja arvostelet {1}:n ajotaitoa?"),
                          c.person());
          },
          nullptr},
         {},
         [](C& c) -> std::string {
             // Answering back costs 3 morale. Staying silent changes nothing.
             Morale(c, -3);
             return Tr(
                 "Sinua arvostellaan kovalla kädellä, kun menet uskomaan tuollaiseen tabloidilehtien "
                 "kirjoitteluun. Tallisi henkilökuntakaan ei pidä tapahtuneesta, ja motivaatio tippuu.");
         },
         Reply(N_("Olen hiljaa kuten herrasmiehen pitääkin. Puhukoot mitä puhuvat."))});

    e.push_back(
        {45,
         EventSubject::None,
         nullptr,
         Ask(N_("Yllättäen kouluaikainen ihastuksesi päättää soittaa sinulle ja pyytää sinua päivälliselle. "
                "Mitä vastaat kutsuun?")),
         {},
         [](C& c) -> std::string {
             // Both outcomes are text only, and the roll only chooses which one is shown.
             if (LuckRoll(c.g))
                 return Tr("Päivällinen osoittautuu varsin onnistuneeksi ja istutte koko illan yhdessä "
                           "muistellen menneitä. Valomerkin tultua lupaatte toisillenne pitää paremmin "
                           "yhteyttä ja tavata toistekin.");
             return Tr(
                 "Vietätte rattoisan illan, joka lopulta muuttuu peräti romanttiseksi ja päätyy hyvänyön "
                 "suukkoon. ''Toivottavasti tästä kehkeytyy jotain mukavaa'', ajattelet ja käyt nukkumaan.");
         },
         Reply(N_("Soitat entiselle luokkatoverillesi ja sanot, että sinulla on muuta menoa (Eihän sellaista "
                  "olekaan!?!)."))});

    // The driver's slot is saved for the yes answer, which gives that driver a mood lift of 5 for
    // 5.
    e.push_back({46,
                 EventSubject::OwnDriver,
                 IsOwn,
                 {true, [](C& c) { c.w.EventPerson[1] = static_cast<i16>(c.slot); },
                  [](const C& c) {
                      return Fill(Tr("{1} haluaisi ottaa kilpuriinsa karvanopat. Annatko luvan, vai eväätkö "
                                     "operaation turvallisuusriskinä?"),
                                  c.person());
                  },
                  nullptr},
                 Say(N_("Tarjousmarket Vilppula myy halvalla pieniä leikkiformula-autoja.")),
                 [](C& c) -> std::string {
                     // The slot must be restored before SetMood so the lift reaches the questioned
                     // driver.
                     AboutQuestioned(c);
                     SetMood(c.w, c.slot, 5, 5, MoodSlot::AsDrawn);
                     return Tr("Kuljettajasi on tyytyväinen ja ajelee nyt aivan onnessaan.");
                 },
                 Reply(N_("''No ei sitten. Eivät ne sinne autoon mahtuisikaan'', kuittaa kuljettajasi."))});

    e.push_back({47,
                 EventSubject::None,
                 nullptr,
                 {false, [](C& c) { c.dice[0] = c.g.random.wholeNumber(5); },
                  [](const C& c) {
                      // The five texts are indexed by dice[0] − 1. Only the text differs; there is
                      // no effect.
                      static const char* const texts[] = {
                          N_("Saunassa. (Viesti tulee ilmeisesti ''Kytkinpojalta''.)"),
                          N_("Pulassa. Auta! (Viesti tulee ilmeisesti ''Kytkinpojalta''.)"),
                          N_("Menossa autonäyttelyyn:D (Viesti tulee ilmeisesti ''Kytkinpojalta''.)"),
                          N_("Lomailemassa Rhodoksella. (Viesti tulee ilmeisesti ''Kytkinpojalta''.)"),
                          N_("Tuu irssimää... (Viesti tulee ilmeisesti ''Kytkinpojalta''.)")};
                      return Tr(texts[c.dice[0] - 1]);
                  },
                  nullptr},
                 {},
                 nullptr,
                 nullptr});

    // The condition compares the team's standing position with its index. The second case offers a
    // plain extension when the condition fails.
    e.push_back({48,
                 EventSubject::None,
                 [](const C& c) { return StandingPosition(c.w, c.team) < c.team; },
                 {true, nullptr,
                  [](const C& c) {
                      return Fill(
                          Tr("Sponsorisi {1} ehdottaa, että jatkaisimme sopimusta vuodella. He tarjoaisivat "
                             "samantien 10 prosenttia lisää rahaa. Suostutko jatkamaan sopimusta?"),
                          c.w.TeamSponsorName[c.team]);
                  },
                  nullptr},
                 {true, nullptr,
                  [](const C& c) {
                      return Fill(Tr("Sponsorisi {1} ehdottaa sopimuksen jatkoa vuodella. Suostutko?"),
                                  c.w.TeamSponsorName[c.team]);
                  },
                  nullptr},
                 [](C& c) -> std::string {
                     World& w = c.w;
                     // A team without a sponsor has nothing to extend: a contract without a sponsor
                     // would pay nothing and silence the office's warning. A sponsor whose contract
                     // has run out is still there and is renewed.
                     if (w.TeamSponsorName[c.team].empty()) return Tr("Sopimus kestäköön vielä pidenpään!");
                     // The contract grows by one season whenever a sponsor exists, with or without
                     // the raise below.
                     ++w.TeamSponsorContract[c.team];
                     // The standings as they are now, at the answer.
                     if (StandingPosition(w, c.team) < c.team) {
                         const Currency& m = w.TeamSponsorMoney[c.team];
                         // The ×1.1 raise truncates to a whole unit through integer division.
                         // Example: 10 becomes 11, while 15 becomes 16.5 and then 16.
                         w.TeamSponsorMoney[c.team] =
                             Currency::fromRaw(m.raw() * 11 / 10 / Currency::Scale * Currency::Scale);
                         return Tr("Selvä. Toimimme jatkossakin yhdessä, ja ensiviikosta lähtien tilillesi "
                                   "napsahtaa entistä enemmän rahaa.");
                     }
                     return Tr("Sopimus kestäköön vielä pidenpään!");
                 },
                 Reply(N_("Sponsorisi on hieman pettynyt kieltäytymiseesi, mutta toivottaa kuitenkin onnea "
                          "tuleviin kilpailuhin."))});

    e.push_back(
        {49,
         EventSubject::None,
         nullptr,
         Say(N_("Mie oon mies kadun toiselt pualt ja mie oon ihmetellyä, et miksiet tuo sun autojas koskaa "
                "kotiis. Eihän se tietty mulle kuulu, mut aattelin vaa. Ois nääs kiva nähä niitä joskus.")),
         {},
         nullptr,
         nullptr});

    e.push_back({50,
                 EventSubject::None,
                 nullptr,
                 {true, nullptr,
                  [](const C& c) {
                      return Fill(Tr("Rengastoimittajasi {1} ilmoittaa, että jos he saavat 5 miljoonaa euroa "
                                     "rahaa, niin he pystyvät toteuttamaan aivan uudenlaiset "
                                     "sadekelinrenkaat. Asia ei ole 100%:n varma, mutta he lupaavat tehdä "
                                     "parhaansa, mutta tarvitsevat rahaa. Maksatko 5 miljoonaa euroa?"),
                                  c.w.TeamTyreName[c.team]);
                  },
                  nullptr},
                 {},
                 [](C& c) -> std::string {
                     // The 5,000,000 is charged before the roll, so a failed attempt still costs
                     // it.
                     Money(c, -5'000'000);
                     if (LuckRoll(c.g)) {
                         // Tyre level 2 rises by 1.5 with BeyondRange::Clamped, only on a
                         // successful roll.
                         RaiseLevel(c.w.TeamTyreLevel(2, c.team), Tenths(15), BeyondRange::Clamped);
                         return Tr(
                             "Rengastoimittajasi onnistuu kuin onnistuukin kehittämään uuden mullistavan "
                             "sadekelinrenkaan! Saat huomattavaa parannusta entiseen verrattuna.");
                     }
                     return Tr("Rengastoimittajasi kokeilut epäonnistuvat. Uusi kumiseos osoittautuu liian "
                               "pehmeäksi, eikä sitä voida ottaa käyttöön. Rahat menivät hukkaan...");
                 },
                 Reply(N_("''Eipä sitten.'' Rengastoimittajallasi ei ole rahaa toteuttaa ideoita."))});

    e.push_back(
        {51,
         EventSubject::OwnDriver,
         nullptr,
         {false, nullptr,
          [](const C& c) {
              return Fill(
                  Tr("Kuljettajasi {1} kertoo treenanneensa Total Aero-GymForm-Plus -hilavitkuttimella "
                     "viimeiset pari kuukautta ja nyt hän väittää tuloksien näkyvän. Et huomaa mitään eroa "
                     "lihaksissa, mutta kuljettajasi luulee kohentaneensa yleiskuntoaan huomattavasti ja "
                     "hänen mielialansakin on loistava."),
                  c.person());
          },
          [](C& c) { SetMood(c.w, c.slot, 3, 3, MoodSlot::AsDrawn); }},
         {},
         nullptr,
         nullptr});

    e.push_back(
        {52, EventSubject::None,
         [](const C& c) {
             // The same seat range that JuniorStarJoins searches. The question is only asked while
             // at least one seat in it is empty.
             for (int s = FirstDriverSlot(c.team); s <= 4 * c.team; ++s)
                 if (c.w.PersonName[s].empty()) return true;
             return false;
         },
         Ask(N_("F3000-sarjassa on syntynyt uusi tähti. Hänen nimensä on Jane Jefferson ja hän tahtoisi ajaa "
                "tallissasi. Palkkaa hän ei pyydä ''paljoa''. Otatko hänet mukaan yhteisöösi?")),
         Say(N_("F3000-sarjassa on syntynyt uusi tähti. D. Whitlow on esittänyt mahtavia suorituksia ja "
                "monet F1-tallit ovat kosiskelleet häntä talleihinsa, mutta Whitlow on päättänyt jatkaa "
                "vielä luokaa alempana. Hänen mielestään ei ole järkevää siirtyä ykkösiin liian nuorena.")),
         [](C& c) -> std::string {
             // The join fills the first empty seat in that range, or changes nothing if none is
             // left.
             JuniorStarJoins(c);
             return Tr("Selvä. Jefferson on nykyisin osa organisaatiotasi.");
         },
         Reply(N_("Jefferson masentuu ja palaa takaisin kartingin pariin..."))});

    e.push_back(
        {53,
         EventSubject::OwnDriver,
         nullptr,
         {false, [](C& c) { c.dice[0] = LuckRoll(c.g) ? 1 : 0; },
          [](const C& c) {
              if (c.dice[0])
                  return Fill(
                      Tr("Kuljettajasi {1} on vahingossa levitellyt intiimejä tietojaan irc-kanavilla: "
                         "''Se oli puhdas copy-paste-moka'', kommentoi kuljettajsi. Mutta, vaikka "
                         "kuljettajallesi naureskellaan, hän ei ota asiasta pulttia, vaan naureskelee "
                         "koko jutulle. Hän tuntuu olevan todella hyvällä tuulella."),
                      c.person());
              return Fill(
                  Tr("Kuljettajasi {1} on vahingossa levitellyt intiimejä tietojaan irc-kanavilla: ''Se "
                     "oli puhdas copy-paste-moka'', kommentoi kuljettajsi. Kuljettasi joutuu kuitenkin "
                     "naurunalaiseksi ja hänen motivaationsa tippuu..."),
                  c.person());
          },
          [](C& c) { SetMood(c.w, c.slot, c.dice[0] ? 3 : -3, 3, MoodSlot::AsDrawn); }},
         {},
         nullptr,
         nullptr});

    e.push_back({54,
                 EventSubject::None,
                 nullptr,
                 Say(N_("Alistair Pemberton julkaisee uuden pelin suosittuun GP-saagaansa. Yllätykseksesi "
                        "huomaat, että tallisi autot koristavat pelin myyntipakettia.")),
                 {},
                 nullptr,
                 nullptr});
    e.push_back(
        {55,
         EventSubject::None,
         nullptr,
         Say(N_("Isältäsi saapuu viesti: En kai ollut liian paljoa pois kotoa, kun olit pieni? Kai sinulla "
                "oli kuitenkin edes jonkimoinen isähahmo... Tahdoin olla kotona sinun ja äitisi luona, mutta "
                "bisnes on bisnestä ja silloin on taottava kun rauta kuumaa. Olet kuitenkin minulle tärkeä "
                "ja toivon tallillesi mestystä. Tule ihmeessä kahville joskus!")),
         {},
         nullptr,
         nullptr});

    e.push_back(
        {56,
         EventSubject::OwnDriver,
         IsOwn,
         {false, [](C& c) { c.dice[0] = c.g.random.wholeNumber(4); },
          [](const C& c) {
              // Four versions, indexed by dice[0] − 1 from a wholeNumber(4) draw made in prepare.
              static const char* const versions[] = {
                  N_("Kuljettajasi {1} on saanut perinnön isoisältään. Perintö oli kohtuu suuri ja se saa "
                     "kuljettajasi hymyilemään."),
                  N_("Kuljettajasi {1} on saanut perinnön isoisältään. Perintö tulee hänelle "
                     "taantuvasti, joten hän on vielä pitkän aikaa hyvällä tuulella."),
                  N_("Kuljettajasi {1} on saanut perinnön isoisältään. Perintö oli suurehko ja sen kyllä "
                     "huomaa hänen hymystää. Raha on tehnyt miehen hyvälle tuulelle."),
                  N_("Kuljettajasi {1} on saanut valtaisain perinnön isoisältään. Kuljettajasi fiilis on "
                     "niin korkea, ettei hän tahdo kunnolla mahtua kulkemaan ovista.")};
              return Fill(Tr(versions[c.dice[0] - 1]), c.person());
          },
          [](C& c) {
              // Parallel tables indexed by the same dice value. Example: dice 3 gives a mood of +5
              // for 5, and dice 2 a small +1 lasting 20.
              static const int amount[] = {2, 1, 5, 10}, weeks[] = {3, 20, 5, 10};
              SetMood(c.w, c.slot, amount[c.dice[0] - 1], weeks[c.dice[0] - 1], MoodSlot::AsDrawn);
          }},
         Say(N_("Postilaatikossasi on nallekarhu...")),
         nullptr,
         nullptr});

    e.push_back(
        {57,
         EventSubject::None,
         nullptr,
         Ask(N_("Omena Inc:ltä saapuu ehdotus. He lupaavat maksaa ruhtinaallisesti, jos tallisi autot "
                "vierailisivat heidän mainoksissan. Iskulause olisi jotain tyyliin: ''Kaksi maailman "
                "nopeinta kohtaavat''. Suostutko tähän?")),
         {},
         [](C& c) -> std::string {
             Morale(c, -3);
             Money(c, 2'000'000);
             return Tr(
                 "Tilillesi ilmestyy kaksi miljoonaa euroa, mutta ihmiset alkavat naureskelemaan sinulle. "
                 "Asiaa tarkemmin tutkittuasi huomaat, että Omena Inc. on erittäin huonomaineinen uusmedia "
                 "yritys, joka ei ole nopeaa toimintaa nähnytkään. Rahaa tuli, mutta maine meni.");
         },
         Reply(N_("Omena Inc. pysyköön omillaan."))});

    e.push_back(
        {58,
         EventSubject::None,
         nullptr,
         {false, nullptr,
          [](const C&) -> std::string {
              return Tr("Viikon gallup kertoo, että lehdistö pitää sinua erittäin hyvänä managerina. Tallisi "
                        "henkilökuntakin lukee tämän kaiken ja tallin yhteishenki paranee kummasti.");
          },
          [](C& c) { Morale(c, 1); }},
         {},
         nullptr,
         nullptr});

    e.push_back({59,
                 EventSubject::RivalTeam,
                 nullptr,
                 {true, [](C& c) { c.w.EventPerson[1] = static_cast<i16>(c.rival); },
                  [](const C& c) {
                      return Fill(
                          Tr("{1} lähestyy sinua ehdotuksella, että vaihtaisitte elektronista tietämystä, "
                             "jolloin molemmat tallit saisivat uutta tietoa ja pystyisivät kehittämään "
                             "autojaan paremmiksi. Luovutatko tietoja saaden itse vastaavia?"),
                          c.w.TeamPrincipal[c.rival]);
                  },
                  nullptr},
                 {},
                 [](C& c) -> std::string {
                     // The current team gains floor(10 · luck · u / 2) tenths of electronics.
                     // Example: luck 1 with uniform() 0.7 gives floor(3.5) = 3 tenths. The gain
                     // may be zero.
                     World& w = c.w;
                     // Neither gain is capped: an exchange can lift a level a little above 20.
                     w.TeamElectronicsLevel[c.team] += Tenths(static_cast<long long>(
                         std::floor(10 * w.difficultyLuck().value() * c.g.random.uniform() / 2)));
                     // The rival is read back from the world, not from c.rival.
                     const int rival = w.EventPerson[1];
                     // The rival's gain uses its own uniform() draw and difficultyRivals() instead
                     // of the luck value.
                     w.TeamElectronicsLevel[rival] += Tenths(static_cast<long long>(
                         std::floor(10 * w.difficultyRivals().value() * c.g.random.uniform() / 2)));
                     return Tr("Tietojen jaon seuraksena tallisi insinöörit saavat muutamia uusia ideoita ja "
                               "rakentavat avuliata härveleitä.");
                 },
                 Reply(N_("Et halua luovuttaa tietojasi muille. Jos eivät muut osaa kehittää autoaan, niin "
                          "sittenpähän eivät osaa."))});

    e.push_back({60,
                 EventSubject::None,
                 nullptr,
                 Say(N_("Saat ihailijapostia Japanista: ''Moro, olen tulevaisuuden maailmanmestari ja "
                        "toivoisin pääseväni jossainvaiheessa testaamaan tallinne kilpuria. No, onnea nyt "
                        "kuitenkin tuleviin koitoksiin!''")),
                 {},
                 nullptr,
                 nullptr});
    e.push_back({61,
                 EventSubject::None,
                 nullptr,
                 {false, nullptr,
                  [](const C&) -> std::string {
                      return Tr("Varikkohenkilökuntasi järjestää sinulle yllätyksen: he ovat tilanneet "
                                "kakkua ja tarjoilevat kaffettakin sen kera. Tämä kaikki saa sinut "
                                "kyyneliin. Kiität oikein kunnolla työntekijöitäsi.");
                  },
                  [](C& c) { Morale(c, 1); }},
                 {},
                 nullptr,
                 nullptr});
    e.push_back({62,
                 EventSubject::None,
                 nullptr,
                 {false, nullptr,
                  [](const C&) -> std::string {
                      return Tr("Insinöörisi debuggaavat tietokonejärjestelmiä ja huomaavat, että "
                                "elektroniikassa havaitut ongelmat johtuvat ohjelmointivirheistä. Bugit "
                                "korjataan nopeasti ja elektroniikan taso sekä luotettavuus nousee.");
                  },
                  [](C& c) {
                      // Level and reliability each rise by three tenths with BeyondRange::Clamped.
                      RaiseLevel(c.w.TeamElectronicsLevel[c.team], Tenths(3), BeyondRange::Clamped);
                      RaiseLevel(c.w.TeamElectronicsReliability[c.team], Tenths(3), BeyondRange::Clamped);
                  }},
                 {},
                 nullptr,
                 nullptr});
    e.push_back({63,
                 EventSubject::None,
                 nullptr,
                 Say(N_("Verovirastolta saapuu kirjelmä, jossa he toteavat epäilevänsä sinua veropetoksista. "
                        "Byrokraatit eivät millään tahdo uskoa, että olisit lahjoittanut kaikki saavuttamasi "
                        "voitot hyväntekeväisyyteen ja he päättävätkin pistää poliisin perääsi...")),
                 {},
                 nullptr,
                 nullptr});
    e.push_back(
        {64,
         EventSubject::None,
         nullptr,
         Say(N_("Joulupukilta tulee kiireinen viesti. Hän pyytää nopeaa autoa lainaksi, jotta onnistuisi "
                "hakemaan tulevan joulun lahjoihin tarvittavia komponentteja toiselta puolen maapalloa. "
                "Koska et usko joulupukkiin, mietit että kukakohan halusi pilailla kustannuksellasi.")),
         {},
         nullptr,
         nullptr});
    e.push_back({65,
                 EventSubject::None,
                 nullptr,
                 Say(N_("Uusin James Bond -elokuva sisältää useassa kohtauksessa pätkiä formuloista, ja kun "
                        "kuvaa zoomailee tarkemmin, niin voi huomata, että tallisi värithän ne siellä "
                        "näkyvät. Piilomainontaa ja vielä ilmaiseksi!")),
                 {},
                 nullptr,
                 nullptr});
    e.push_back({66,
                 EventSubject::None,
                 nullptr,
                 {false, nullptr,
                  [](const C& c) {
                      return Fill(
                          Tr("Rengastoimittajasi {1} kehittää mullistavan kumiseoksen. Tämä seos toimii "
                             "ainostaan lämpimissä olosuhteissa, joten siitä ei sadekelillä ole mitään "
                             "hyötyä, mutta kuivalla kelillä uudet renkaat näyttävät muille kaapin paikan."),
                          c.w.TeamTyreName[c.team]);
                  },
                  [](C& c) { RaiseLevel(c.w.TeamTyreLevel(1, c.team), Tenths(4), BeyondRange::Clamped); }},
                 {},
                 nullptr,
                 nullptr});
    e.push_back(
        {67,
         EventSubject::None,
         nullptr,
         Say(N_(
             "Tuttavasi osallistuu Viimeinen vastaus -visailuohjelmaan, mutta hänet äänestetään nopeasti "
             "ulos heikoinpana lenkkinä, sillä hän ei tiedä edes kuka oli ensimmäinen f1-maailmanmestari.")),
         {},
         nullptr,
         nullptr});
    e.push_back({68,
                 EventSubject::None,
                 nullptr,
                 Say(N_("Argentiinasta saapuu formulafanaatikko soittamaan kitaraa ikkunasi alle. Hän "
                        "soittaa koko yön jonka jälkeen hän kiittää sinua, että jaksoit kuunnella. Sen "
                        "jälkeen mies katoaa kuin tuhka tuuleen.")),
                 {},
                 nullptr,
                 nullptr});
    return e;
}

} // namespace

const std::vector<EveningEvent>& EveningEvents() {
    // The function-local static is built on first use. C++ guarantees that initialisation happens
    // once even with concurrent callers. The returned reference stays valid for the rest of the
    // program.
    static const std::vector<EveningEvent> catalogue = BuildCatalogue();
    return catalogue;
}

const EveningEvent* FindEveningEvent(int n) {
    // Numbers are 1-based. Zero, negative numbers and anything above EveningEventCount give
    // nullptr instead of indexing out of range.
    if (n < 1 || n > EveningEventCount) return nullptr;
    // Relies on BuildCatalogue pushing events in number order, so event n sits at index n − 1.
    return &EveningEvents()[n - 1];
}

} // namespace vp
