// SPDX-License-Identifier: GPL-3.0-or-later
#include "management/Designer.h"

#include <cmath>

#include "world/Captions.h"

namespace vp {

namespace {

// Used by negotiate() for hiring talks. TextOf picks one line from the group that matches the
// negotiation result. The strings are only marked with N_ here and are translated through Tr when
// shown. The renewal talks use DesignerRenewalTexts instead.
const NegotiationTexts DesignerHireTexts = {
    {N_("Pöh? Tuolla rahalla sinä et saa edes hampurilaista (ilman pihviä)! Neuvottelumme ovat päättyneet... "
        "Lopullisesti!"),
     N_("Minä lähden. En näe mitään syytä jatkaa näitä turhia neuvotteluita!"),
     N_("Syöpää! Manaan sinulle syöpää, kun pyydät minut neuvottelupöydän ääreen ilman mitään järkevää "
        "syytä!"),
     N_("Ei voi olla totta. Etkö ymmärrä, että en tule ilmaiseksi töihin talliisi? En jatka tällaisia "
        "neuvotteluja yhtään pidemmälle."),
     N_("Olen vähään tyytyväinen, mutta tässä sopimuspaperissa ei ole sitäkään, joten katson parhaaksi "
        "lähteä "
        "takaisin kotiini. Hyvästi.")},
    {N_("Pieni viilaus olisi vielä paikallaan."),
     N_("Olenko muistanut mainita, että olen tottunut suureen palkkapussiin?"),
     N_("Saisinko lisää kahvia (lue: rahaa)?"),
     N_("Myönnän, että olen hieman perso rahalle, joten jos vähän uusit sopimuspykäliä."),
     N_("Kaipaisin pieniä muutoksia. Ei kovin suuria, mutta jotakin jos saisit aikaan?"),
     N_("Olemme lähentyneet, mutta emme vielä tarpeeksi."),
     N_("Oikeaan suuntaan olemme menossa, mutta vielä sopimus kaipaa rukkaamista."),
     N_("Mielelläni tekisin töitä tallissanne, joten jos millään voisit vaikka rahaa tarjota lisää."),
     N_("Paparissa oleva palkka on liian pieni. Haluan enemmän rahaa."),
     N_("No, jotain on tehtävä, sillä tämä papari ei minulle kelpaa.")},
    {N_("Ei minulla ole koko päivää aikaa täällä maleksia. En katsele enää pihtaamistasi, vaan lähden "
        "kotia."),
     N_("Sopimusta ei synny, valitan. Näkemiin."),
     N_("Pahoittelen, mutta tästä ei näytä tulevan yhtään mitään."),
     N_("Ei! En jaksa enää. Te ette osaa neuvotella yhtään. Hyvästi!"),
     N_("Olette surkea neuvottelija. Lähden etsimään tallin joka arvostaa työtäni.")},
    {N_("Näin sitä pitää. Olette saaneet juuri uuden pääinsinöörin talliinne."),
     N_("Luun kova neuvottelija olette kyllä ja siitä palkinnoksi olen valmis astumaan tallinne "
        "haalareihin."),
     N_("En tiedä onko syynä neuvottelutaitosi vai tämä 45 asteen pakkanen, mutta olisin valmis pistämään "
        "nimeni paperiin."),
     N_("En näe enää syytä jatkaa neuvotteluja. Sopimus on nyt sellaisessa kunnossa, että voin "
        "allekirjoittaa "
        "sen."),
     N_("Sopimusehdot kelpaavat minulle. Annapa se tänne niin singneeraan sen.")},
    {N_("!!! Antakaa se paperi tänne niin kirjoitan siihen heti nimeni ja tarjoan sinulle koko loppuvuoden "
        "päivällisen kaupungin hienoimmassa ravintolassa!"),
     N_("Tiesin kyllä osaavani neuvotella, mutta että tarjoat näin paljon rahaa. Anna se kynä heti tänne, "
        "minä "
        "allekirjoitan sopimuksen lukematta sitä ensin!"),
     N_("Tällä rahasummalla lupaan suunnitella maailman nopeimman auton ja sen lisäksi kiilloitan kenkäsi "
        "joka "
        "maanantai!"),
     N_("Kyllä! Allekirjoitan sopimuksen ja teen sen vaikka silmät kiinni."),
     N_("Tällaiseen paperiin pistän nimeni vaikka kymmen kertaa!")},
};

// Used only by renewalNegotiate(). TextOf chooses a line in the same way as for DesignerHireTexts.
const NegotiationTexts DesignerRenewalTexts = {
    {N_("En halua enää jatkaa tallinne palveluksessa, hyvästi."),
     N_("Jos en saa rahaa, ette tekään saa aerodynaamisia ihmeitäni."),
     N_("En jaksa enää olla tekemisissä kanssa. Lopetan koko homman ja muutan Bora Boralla asumaan"),
     N_("Tarjoat minulle vähemmän palkkaa kuin aikoinaan sain viikkorahaam joten... Adios amebas!"),
     N_("EI! EI! Ja EI! Neuvottelumme ovat ohi.")},
    {N_("Tahtoisin jatkaa tallissanne, joten voisitko tarjota lisää liksaa?"),
     N_("Ei sopimuspaperissa paljoa vikaa ole, muta jotain pientä. Pientä viilaamista se vaatii."),
     N_("Tulevaisuudessakin olisi kiva suunnitella autoja tiimillemme, joten etköhän pikkaisen pistä vielä "
        "palkka ylöspäin?"),
     N_("En kelpuuta tätä. Kaipaan muutoksia."), N_("Rahaa lisää ja voimme jatkaa neuvotteluja."),
     N_("En ole alkuunkaan tyytyväinen sopimukseen! Tahdon muutkosia!"),
     N_("Suuria muutoksia tarvitaan... Esimerkiksi lisää rahaa?"),
     N_("Pidän tästä organisaatiosta joten etkö voisi antaa lisää palkkaa niin allekirjoitan sopimuksen?"),
     N_("Sopimus kaipaa vielä pintä säätöä."),
     N_("Jotain siitä vielä puuttuu. Mutta oikeaan suuntaa olemme menossa.")},
    {N_("En jatka tallissane, koska tarjoatte minulle surkeaa sopimusta!"),
     N_("Kiinnostukseni tallianne kohtaan loppui nyt!"),
     N_("Raha ratkaisee - nyt myös minun lähtemiseni. Hyvästi."),
     N_("Et ole koskaan osannut neuvotella ja nyt en enää jaksa pätkääkään."),
     N_("Sopimus on surkea, minä pakkaan tavarani ja häivyn.")},
    {N_("Sopimuksemme on valmis. Suostun allekirjoittamaan sen."),
     N_("Jos vain annatte kynän niin pistän nimeni kotrahtiin."),
     N_("Olen tyytyväinen sopimukseen ja valmis jatkamaan palveluksessanne."),
     N_("Olen ollut täysin tyytyväinen organisaatioon tähän asti joten miksi en olisi vieläkin. Olen valmis "
        "jatkaman sopimusta."),
     N_("Tämä kelpaa minulle. Annatko kynän?")},
    {N_("Oletinkin, että saan lisää rahaa, mutta että näin paljon! KYNÄ TÄNNE!"),
     N_("Noin isoa summaa en olekaan ennen nähnyt. Allekirjoitan sopimuksen heti!"),
     N_("Tämä on jo unta. Paperi on parempi kuin täydellinen. Saat puumerkkini heti."),
     N_("Palaset ovat loksahtaneet kohdalleen. Allekirjoitan."),
     N_("Suostun näihin ehtoihin - ja mielelläni sen teenkin.")},
};

// TRANSLATORS: shown on opening the screen, with the game's own slip of the pen; the text after a
// hiring is the same sentence spelt right.
const char* const AlreadyOnOpening = N_("Sinulla on jo pääsinsinööri.");
// hire() sets this text after its build(). That replaces the AlreadyOnOpening text that build()
// puts in for an employed designer.
const char* const AlreadyAfterHiring = N_("Sinulla on jo pääinsinööri.");

// Formats plain numbers such as ages and skills with the money formatter, so they print like the
// other figures in the candidate rows.
std::string Figure(double v) {
    return MillionsText(Currency::fromDouble(v));
}

// Candidate place `to` takes everything of place `from` (player p).
void MoveCandidate(World& w, int p, int to, int from) {
    // Copies all eight candidate fields. A new candidate field needs a line here and in
    // ClearCandidate. Without it, the shift after a hiring would leave the old value behind in the
    // moved places.
    w.DesignerOfferName(to, p) = w.DesignerOfferName(from, p);
    for (int s = 1; s <= 5; ++s) w.DesignerOfferSkill(s, to, p) = w.DesignerOfferSkill(s, from, p);
    w.DesignerOfferAge(to, p) = w.DesignerOfferAge(from, p);
    w.DesignerOfferYears(to, p) = w.DesignerOfferYears(from, p);
    w.DesignerOfferSalary(to, p) = w.DesignerOfferSalary(from, p);
    w.DesignerOfferBid(to, p) = w.DesignerOfferBid(from, p);
    w.DesignerOfferAgreed(to, p) = w.DesignerOfferAgreed(from, p);
    w.DesignerOfferOpen(to, p) = w.DesignerOfferOpen(from, p);
}

// An empty name is what LastDesignerCandidate and dismiss() treat as a free place, so clearing the
// name frees the place.
void ClearCandidate(World& w, int p, int k) {
    w.DesignerOfferName(k, p) = "";
    for (int s = 1; s <= 5; ++s) w.DesignerOfferSkill(s, k, p) = Number();
    w.DesignerOfferAge(k, p) = Number();
    w.DesignerOfferYears(k, p) = Number();
    w.DesignerOfferSalary(k, p) = Number();
    w.DesignerOfferBid(k, p) = Number();
    w.DesignerOfferAgreed(k, p) = false;
    w.DesignerOfferOpen(k, p) = false;
}

// Builds one list row: the name, padding and a tab, then the age, the five skills separated by
// spaces, a tab, and the salary demand with one decimal. The tabs line the columns up with
// DesignerView::listHeader.
std::string CandidateLine(const World& w, int p, int k) {
    std::string line =
        w.DesignerOfferName(k, p) + "     \t" + Figure(w.DesignerOfferAge(k, p).value()) + "\t";
    for (int s = 1; s <= 5; ++s) line += (s > 1 ? " " : "") + Figure(w.DesignerOfferSkill(s, k, p).value());
    return line + "\t" + MillionsOneDecimal(MoneyOf(w.DesignerOfferSalary(k, p).value()));
}

} // namespace

// Following the formula beside the declaration: a demand of 2 M€ from team 8 for 3 years needs 2 x
// (1 + 5/50) + 3/3 = 3.2 M€. A lower team number gives a smaller factor, for example team 1 gives
// 0.96.
Threshold DesignerAcceptThreshold(Currency s, int t, int y) {
    return {s, TeamFactor(t, 3, 50), Ratio{y, 3}};
}
// Has no years term. A demand of 2 M€ from team 3 (factor 1) makes the candidate glad at 3 M€.
Threshold DesignerGladThreshold(Currency s, int t) {
    return {s, Ratio{3, 2} * TeamFactor(t, 3, 50)};
}
// c is the designer's current salary (renewalNegotiate passes TeamDesignerSalary). Years weigh
// half as much as for a new candidate: 3 years add 0.5 M€.
Threshold DesignerRenewalThreshold(Currency c, int t, int y) {
    return {c, TeamFactor(t, 3, 50), Ratio{y, 6}};
}

// Example: skills summing to 75 (mean 15). A draw of 0 gives 70² / 375 = 13, a draw of 1 gives 75²
// / 375 = 15, and a draw of 2 gives 80² / 375 = 17 M€. The integer division truncates, as Int does
// for these positive values.
Currency DismissedDesignerDemand(Random& rnd, int skillSum) {
    // (A - 1 + k)^2 / 15 with A = sum / 5 is (sum - 5 + 5k)^2 / 375: whole numbers throughout.
    const long long x5 = skillSum - 5 + 5 * rnd.draw(3);
    // Multiplying both sides by 5 keeps the square exact. The division by 375 is the only rounding
    // step.
    return Currency(x5 * x5 / 375);
}

// Scans from the end, so empty places before the last named one still belong to the list.
// showCandidate treats such a gap as nobody to hire.
int LastDesignerCandidate(const World& w, int p) {
    for (int k = DesignerCandidates; k >= 1; --k)
        if (!w.DesignerOfferName(k, p).empty()) return k;
    return 0;
}

// Does no range check. Callers rely on a game being under way.
int DesignerScreen::team() const {
    return g_.world().CurrentTeam.floorInt();
}
int DesignerScreen::player() const {
    return g_.world().CurrentPlayer;
}

// Builds the text of the current-designer frame. It shows the seasons left on the contract and
// adds the retirement mark once he has announced it.
std::string DesignerScreen::detailsText() const {
    const World& w = g_.world();
    const int t = team();
    std::string s = Fill(Tr("Nimi: {1}    Ikä: {2}"), w.TeamDesignerName[t], w.TeamDesignerAge[t]) + "\n";
    s += Tr("Pääinsinöörin taso:");
    for (int k = 1; k <= 5; ++k) s += " " + std::to_string(w.TeamDesignerSkill(k, t));
    s += "\n" + Fill(Tr("Sopimuksen hinta: {1} M€"), MillionsText(w.TeamDesignerSalary[t])) + "\n";
    const int years = w.TeamDesignerContract[t];
    s += Fill(TrN("Sopimuksen kesto: {1} vuotta", "Sopimuksen kesto: {1} vuotta", years), years);
    if (w.TeamDesignerRetiring[t]) s += std::string("   ") + Tr(RetiringMark);
    return s;
}

// Rebuilds the whole view on every visit. Candidate changes made elsewhere, and contracts counted
// down at the change of season, therefore show up at once.
ScreenId DesignerScreen::enter() {
    build();
    return ScreenId::None;
}

// Resets every field of the view and restores only the two sliders: the contract length from the
// previous view, and the renewal length from the per-player array. The selection always goes back
// to the first candidate.
void DesignerScreen::build() {
    World& w = g_.world();
    const int t = team(), p = player();
    const int years = v_.years;
    v_ = DesignerView{};
    v_.years = years; // the slider keeps its place between visits
    // at() throws if the current player is outside 0..MaxPlayers.
    v_.renewalYears = renewalYears_.at(static_cast<std::size_t>(p));
    for (int k = 1; k <= LastDesignerCandidate(w, p); ++k) v_.rows.push_back(CandidateLine(w, p, k));
    v_.selected = 1;

    const bool employed = !w.TeamDesignerName[t].empty();
    // The renewal box appears only when a designer is employed and his contract has counted down
    // to 0. Loading the stored renewal offer into NegotiationOffer makes the bid steps continue
    // from the last offer made.
    if (w.TeamDesignerContract[t] == 0 && employed) {
        v_.renewalVisible = true;
        w.NegotiationOffer = MoneyOf(w.TeamDesignerRenewalOffer[t].value());
        v_.renewalBid = BidText(w.NegotiationOffer);
        const bool open = w.TeamDesignerRenewalOpen[t], agreed = w.TeamDesignerRenewalAgreed[t];
        v_.renewalText = Tr(RenewalStatusText(open, agreed));
        // Three states: talks open and not agreed enable bidding, agreed enables signing only, and
        // talks closed leave every renewal control off.
        v_.renewalStepsEnabled = v_.renewalNegotiateEnabled = v_.renewalSliderEnabled = open && !agreed;
        v_.renewalSignEnabled = open && agreed;
    }

    v_.dismissEnabled = employed;
    v_.details = detailsText();
    if (employed) {
        // A new designer comes only after the old one has been shown the door.
        v_.hireEnabled = v_.stepsEnabled = v_.listEnabled = v_.negotiateEnabled = v_.sliderEnabled = false;
        v_.resultText = Tr(AlreadyOnOpening);
        // The first candidate's last bid is shown for information only. Every candidate control is
        // already disabled.
        if (!v_.rows.empty()) v_.bid = BidText(MoneyOf(w.DesignerOfferBid(1, p).value()));
    } else {
        showCandidate();
    }
    v_.legend = Tr("AE = Aerodynamiikka\nJÄ = Jäähdytys\nVA = Vaihdelaatikko\nEL = Elektroniikka\nKT = "
                   "Kisataktikointi\nPP = Palkkapyyntö");
}

// The outlook is computed on each call rather than in build(). step() changes NegotiationOffer
// without rebuilding, so a stored outlook would go stale.
DesignerView DesignerScreen::view() const {
    DesignerView v = v_;
    v.outlook = outlook();
    return v;
}

// The deal the screen's "OK" would sign, while one is in talks or agreed.
DealOutlook DesignerScreen::outlook() const {
    const World& w = g_.world();
    // The renewal takes precedence: while its box shows, no candidate outlook is given. Once
    // agreed, the stored renewal offer is used, because that is the sum renewalSign() writes.
    if (v_.renewalVisible) {
        if (v_.renewalSignEnabled)
            return OutlookOf(w, {BudgetLine::Designer, MoneyOf(w.TeamDesignerRenewalOffer[team()].value()),
                                 v_.renewalYears});
        if (v_.renewalStepsEnabled)
            return OutlookOf(w, {BudgetLine::Designer, w.NegotiationOffer, v_.renewalYears});
        return {};
    }
    // There is no outlook while a designer is employed (the list is disabled then). There is also
    // none for a candidate who has walked away or is insulted with nothing agreed.
    if (v_.rows.empty() || !v_.listEnabled || !(v_.stepsEnabled || v_.hireEnabled)) return {};
    return OutlookOf(w, {BudgetLine::Designer, w.NegotiationOffer, v_.years});
}

// Loads the selected candidate's last recorded bid into NegotiationOffer. Bid steps that were not
// yet put to a negotiation are lost on changing candidate.
void DesignerScreen::showCandidate() {
    World& w = g_.world();
    const int k = v_.selected, p = player();
    if (v_.rows.empty()) {
        // Nobody to talk to.
        v_.bid.clear();
        v_.resultText.clear();
        v_.stepsEnabled = v_.negotiateEnabled = v_.hireEnabled = v_.sliderEnabled = false;
        return;
    }
    w.NegotiationOffer = MoneyOf(w.DesignerOfferBid(k, p).value());
    v_.bid = BidText(w.NegotiationOffer);
    // An empty place inside the list is nobody to hire.
    const bool named = !w.DesignerOfferName(k, p).empty();
    // A gap in the list is never open, so all its controls stay off.
    const bool open = named && w.DesignerOfferOpen(k, p), agreed = w.DesignerOfferAgreed(k, p);
    v_.resultText = Tr(OfferStatusText(open, agreed));
    v_.stepsEnabled = v_.negotiateEnabled = v_.sliderEnabled = open && !agreed;
    v_.hireEnabled = open && agreed;
    // The slider shows the length the candidate agreed to: that is the contract he signs.
    if (open && agreed) v_.years = ClampYears(w.DesignerOfferYears(k, p).floorInt(), DesignerMaxYears);
}

// Ignored while the list is disabled, that is, while a designer is employed, and for an index
// outside the rows.
void DesignerScreen::select(int k) {
    if (!v_.listEnabled || k < 1 || k > static_cast<int>(v_.rows.size())) return;
    v_.selected = k;
    showCandidate();
}

// Candidate bids step with the AboveZero floor, while renewal bids use AtLeastOne.
void DesignerScreen::step(BidStep s) {
    if (!v_.stepsEnabled) return;
    World& w = g_.world();
    w.NegotiationOffer = StepBid(w.NegotiationOffer, s, TenthFloor::AboveZero);
    v_.bid = BidText(w.NegotiationOffer);
}

void DesignerScreen::setYears(int years) {
    if (v_.sliderEnabled) v_.years = ClampYears(years, DesignerMaxYears);
}

// The bid is stored with the candidate before the result is known, so a failed round still
// reappears the next time he is selected. The threshold lambdas capture demand, team and years by
// reference. They are used only inside this call.
void DesignerScreen::negotiate() {
    if (!v_.negotiateEnabled || !v_.listEnabled || v_.rows.empty()) return;
    World& w = g_.world();
    const int k = v_.selected, p = player(), t = team(), y = v_.years;
    const Currency demand = MoneyOf(w.DesignerOfferSalary(k, p).value());
    const Currency bid = w.NegotiationOffer;
    w.DesignerOfferBid(k, p) = Number(bid);
    const NegotiationResult r = Negotiate(
        g_.random, bid, demand, [&] { return DesignerAcceptThreshold(demand, t, y); },
        [&] { return DesignerGladThreshold(demand, t); });
    // Settle turns the outcome into the candidate's open and agreed flags. showCandidate and
    // hire() read these flags later.
    Settle(r.outcome, w.DesignerOfferOpen(k, p), w.DesignerOfferAgreed(k, p));
    v_.resultText = Tr(TextOf(DesignerHireTexts, r));
    switch (r.outcome) {
    case Outcome::NotEnough:
        break;
    case Outcome::Insulted:
        v_.hireEnabled = v_.negotiateEnabled = v_.stepsEnabled = false;
        break;
    case Outcome::WalksAway:
        v_.sliderEnabled = v_.negotiateEnabled = v_.stepsEnabled = false;
        break;
    case Outcome::Accepts:
    case Outcome::Glad:
        // The length agreed is kept with the candidate, so that leaving and coming back signs it.
        w.DesignerOfferYears(k, p) = y;
        v_.sliderEnabled = v_.negotiateEnabled = v_.stepsEnabled = false;
        v_.hireEnabled = true;
        break;
    }
}

// Refuses unless this candidate really agreed and the team has no designer. Together with the
// disabled controls, this prevents a second hiring.
void DesignerScreen::hire() {
    World& w = g_.world();
    const int k = v_.selected, p = player(), t = team();
    if (!v_.hireEnabled || v_.rows.empty() || !w.DesignerOfferAgreed(k, p) ||
        w.DesignerOfferName(k, p).empty() || !w.TeamDesignerName[t].empty())
        return;
    w.TeamDesignerName[t] = w.DesignerOfferName(k, p);
    for (int s = 1; s <= 5; ++s)
        w.TeamDesignerSkill(s, t) = static_cast<i16>(w.DesignerOfferSkill(s, k, p).floorInt());
    w.TeamDesignerAge[t] = static_cast<i16>(w.DesignerOfferAge(k, p).floorInt());
    // NegotiationOffer still holds the agreed bid: showCandidate reloads it from the candidate,
    // and the steps are disabled once he agrees. A later visit therefore pays the agreed sum.
    w.TeamDesignerSalary[t] = w.NegotiationOffer;
    // Uses the slider, which showCandidate set to the length the candidate agreed to.
    w.TeamDesignerContract[t] = static_cast<i16>(v_.years);
    // The retirement mark was the previous designer's; the new one has announced nothing.
    w.TeamDesignerRetiring[t] = false;
    w.DesignerOfferAgreed(k, p) = false;
    w.DesignerOfferOpen(k, p) = true;
    // Moves every later candidate up one place and empties the last place. This keeps the list
    // without a gap where the hired candidate stood.
    for (int from = k + 1; from <= DesignerCandidates; ++from) MoveCandidate(w, p, from - 1, from);
    ClearCandidate(w, p, DesignerCandidates);
    build();
    v_.resultText = Tr(AlreadyAfterHiring);
}

void DesignerScreen::dismiss() {
    if (!v_.dismissEnabled) return;
    World& w = g_.world();
    const int t = team(), p = player();
    // Compensation is salary times seasons left. For example, 3 M€ with 2 seasons left costs 6 M€,
    // and an expired contract costs nothing. TeamMoney is kept in euros, and the deduction is made
    // without checking the balance.
    const Currency cost = w.TeamDesignerSalary[t] * w.TeamDesignerContract[t];
    if (!g_.dialogs->ask(
            Tr("Irtisanomisen vahvistus."),
            Fill(Tr("Pääinsinöörin irtisanominen maksaa {1} M€. Haluatko irtisanoa pääinsinöörin?"),
                 MillionsText(cost))))
        return;
    w.TeamMoney[t] -= cost * EurosPerMillion;
    int place = 0;
    // The loop stops at the first empty place. place stays 0 when every place is taken.
    for (int k = 1; k <= DesignerCandidates && place == 0; ++k)
        if (w.DesignerOfferName(k, p).empty()) place = k;
    // With all thirty places taken he has nowhere to wait and leaves the game.
    if (place != 0) {
        int sum = 0;
        w.DesignerOfferName(place, p) = w.TeamDesignerName[t];
        w.DesignerOfferAge(place, p) = w.TeamDesignerAge[t];
        for (int s = 1; s <= 5; ++s) {
            w.DesignerOfferSkill(s, place, p) = w.TeamDesignerSkill(s, t);
            sum += w.TeamDesignerSkill(s, t);
        }
        // A fresh random demand with one draw. The stored bid starts at that demand and the length
        // at one season.
        const Currency demand = DismissedDesignerDemand(g_.random, sum);
        w.DesignerOfferSalary(place, p) = Number(demand);
        w.DesignerOfferBid(place, p) = Number(demand);
        w.DesignerOfferYears(place, p) = 1;
        w.DesignerOfferAgreed(place, p) = false;
        // Renewal talks that broke down are not forgotten.
        w.DesignerOfferOpen(place, p) = w.TeamDesignerRenewalOpen[t];
    }
    // An empty name is what build() reads as "no designer", which opens the candidate list again.
    w.TeamDesignerName[t] = "";
    for (int s = 1; s <= 5; ++s) w.TeamDesignerSkill(s, t) = 0;
    w.TeamDesignerContract[t] = 0;
    w.TeamDesignerSalary[t] = Currency(0);
    build();
}

// Only while the renewal talks are still going.
void DesignerScreen::renewalStep(BidStep s) {
    if (!v_.renewalVisible || !v_.renewalStepsEnabled) return;
    World& w = g_.world();
    w.NegotiationOffer = StepBid(w.NegotiationOffer, s, TenthFloor::AtLeastOne);
    v_.renewalBid = BidText(w.NegotiationOffer);
}

// The value is stored per player, so the length survives build() and later visits.
void DesignerScreen::setRenewalYears(int years) {
    if (!v_.renewalSliderEnabled) return;
    v_.renewalYears = ClampYears(years, DesignerRenewalMaxYears);
    renewalYears_.at(static_cast<std::size_t>(player())) = v_.renewalYears;
}

// The demand is the designer's current salary. The bid is stored as the renewal offer before the
// result, so build() shows it again.
void DesignerScreen::renewalNegotiate() {
    if (!v_.renewalVisible || !v_.renewalNegotiateEnabled) return;
    World& w = g_.world();
    const int t = team(), y = v_.renewalYears;
    const Currency demand = w.TeamDesignerSalary[t];
    const Currency bid = w.NegotiationOffer;
    w.TeamDesignerRenewalOffer[t] = Number(bid);
    const NegotiationResult r = Negotiate(
        g_.random, bid, demand, [&] { return DesignerRenewalThreshold(demand, t, y); },
        [&] { return DesignerGladThreshold(demand, t); });
    Settle(r.outcome, w.TeamDesignerRenewalOpen[t], w.TeamDesignerRenewalAgreed[t]);
    v_.renewalText = Tr(TextOf(DesignerRenewalTexts, r));
    // Not enough keeps the talks going. Any other outcome ends them, and signing becomes possible
    // only if he agreed.
    if (r.outcome == Outcome::NotEnough) return;
    v_.renewalStepsEnabled = v_.renewalNegotiateEnabled = v_.renewalSliderEnabled = false;
    v_.renewalSignEnabled = Agrees(r.outcome);
}

// The salary is the stored offer, which equals the bid he agreed to. Resetting the flags to open
// and not agreed means the next expiry starts with talks open. build() then hides the box, because
// the contract is no longer 0.
void DesignerScreen::renewalSign() {
    World& w = g_.world();
    const int t = team();
    if (!v_.renewalVisible || !v_.renewalSignEnabled || !w.TeamDesignerRenewalAgreed[t]) return;
    w.TeamDesignerSalary[t] = MoneyOf(w.TeamDesignerRenewalOffer[t].value());
    w.TeamDesignerContract[t] = static_cast<i16>(v_.renewalYears);
    w.TeamDesignerRenewalAgreed[t] = false;
    w.TeamDesignerRenewalOpen[t] = true;
    build();
}

// Explains the five skill abbreviations used in the list header and the legend.
void DesignerScreen::help() {
    g_.dialogs->tell(
        Tr("Mystisten lyhennelmien selitykset"),
        Tr("Aerodynamiikan (AE) suunnittelutaito kertoo kuinka sulavan auton suunnitelija saa aikaan.\n"
           "Jäädytysarvo (JÄ) kertoo kuinka ''viileän'' auton suunnittelija osaa väsätä.\n"
           "Myös vaihdelaatikon (VA) suunnittelee pääinsinööri. Huonon tai hyvän, se riippuu taidosta.\n"
           "Elektroniikka (EL): Sama mies myös vetää piirrustuksiin sähköjohtojen paikat. Taidolla tai "
           "ilman.\n"
           "Kisataktikointi (KT) kertoo kuinka hyvin insinööri osaa laskea varikkokäyntien ajankohdat ja "
           "bensamäärät.\n\n"
           "Arvot väliltä 10-20. Mitä suurempi, sen parempi."));
}

} // namespace vp
