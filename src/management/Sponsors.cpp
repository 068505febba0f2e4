// SPDX-License-Identifier: GPL-3.0-or-later
#include "management/Sponsors.h"

#include "management/Negotiation.h"
#include "world/Captions.h"
#include "world/Tr.h"

namespace vp {

namespace {

// Int(m x num / den) in whole millions, exactly: the money of an offer has at most four
// decimals, and floating point would make 100 x 1.1 a hair more or less than 110.
Currency WholeOf(Currency m, std::int64_t num, std::int64_t den) {
    // m.raw() counts units of 1/Currency::Scale of a million, so multiplying by num first and
    // dividing once by den x Scale keeps every digit until the final cut to whole millions.
    // Example with money 100 and num/den 41/40: 100 x 41 / 40 = 102.5 comes out as 102.
    const std::int64_t scaled = m.raw() * num;
    const std::int64_t d = den * Currency::Scale;
    std::int64_t q = scaled / d;
    // C++ division truncates toward zero, so when there is a remainder and the signs differ, one
    // is taken off to reach the floor that Int gives: -2.5 becomes -3, not -2.
    if ((scaled % d != 0) && ((scaled < 0) != (d < 0))) --q;
    return Currency(static_cast<long long>(q));
}

// Offer tables hold Number values; MoneyOf turns the value into Currency for arithmetic and
// display.
Currency MoneyField(const Number& n) {
    return MoneyOf(n.value());
}

// Both texts go into the offer pane: the first from build while a sponsor is under contract, the
// second from sign and renewalSign once a contract is made.
const char* const AlreadySponsored = N_("Sinulla on jo pääsponsori.");
const char* const SignedSponsor = N_("Sinulla on jo pääsponsori!");

// The line of the current-sponsor text that names what a missed target costs, {1} in M€.
const std::array<const char*, 5> TargetLines = {
    nullptr,
    N_("Miinukset mikäli talli ei saa pistettäkään: {1} M€."),
    N_("Miinukset mikäli talli ei saa 20 pistettä: {1} M€."),
    N_("Miinukset mikäli talli ei voita osakilpailua: {1} M€."),
    N_("Miinukset mikäli talli ei voita valmistajien mestaruutta: {1} M€."),
};

// Keeps a target inside 0..4, the range of TargetLines and of the five target names: 7 gives 4 and
// -1 gives 0.
int TargetIndex(int b) {
    return b < 0 ? 0 : (b > 4 ? 4 : b);
}

} // namespace

// Money grows by target/40, and the penalty is target/20 of the grown money, both cut to whole
// millions. Example: 100 M€ with target 3 gives Int(107.5) = 107 and Int(107 x 3 / 20) =
// Int(16.05) = 16. Target 0 leaves the money as it is and gives no penalty.
SponsorTerms FirstSponsorTerms(Currency money, int target) {
    const Currency m = WholeOf(money, 40 + target, 40);
    return {m, WholeOf(m, target, 20)};
}

// Example: 50 M€, target 2 and 3 years give 50 x 138 / 120 = 57.5, so 57, and a penalty of Int(57
// x 2 / 10) = Int(11.4) = 11. The penalty share per target step is twice that of a first offer.
SponsorTerms FirstSponsorRenewalTerms(Currency money, int target, int years) {
    // 1 + b / 40 + years / 30 = (120 + 3b + 4 years) / 120.
    const Currency m = WholeOf(money, 120 + 3 * target + 4 * years, 120);
    return {m, WholeOf(m, target, 10)};
}

// CurrentTeam is a Number, and its floor is the team index used by every team table here.
int SponsorScreen::team() const {
    return g_.world().CurrentTeam.floorInt();
}
int SponsorScreen::player() const {
    return g_.world().CurrentPlayer;
}

// Counts the offers in places 1..SponsorOffers that are no longer open to the player. showOffer
// and negotiate compare the count with SponsorOffers - 1, so they act once 14 of the 15 are gone
// and at most one offer is left.
int SponsorScreen::withdrawn() const {
    int n = 0;
    for (int k = 1; k <= SponsorOffers; ++k)
        if (!g_.world().SponsorOfferOpen(k, player())) ++n;
    return n;
}

// Serves both an ordinary offer place and the renewal place. The plural form follows the floored
// years, and the three figures are formatted through MillionsText.
std::string SponsorScreen::termsText(int k) const {
    const World& w = g_.world();
    const int p = player();
    // TRANSLATORS: a sponsor's offer: {1} the sponsor's name, {2} its money a year in M€, {3} the
    // years, {4} the penalty in M€ for a missed target.
    return Fill(TrN("Nimi: {1}\nSopimuksen arvo: {2} M€\nSopimuksen kesto: {3} vuotta\nMiinukset mikäli "
                    "tavoite ei toteudu: {4}",
                    "Nimi: {1}\nSopimuksen arvo: {2} M€\nSopimuksen kesto: {3} vuotta\nMiinukset mikäli "
                    "tavoite ei toteudu: {4}",
                    w.SponsorOfferYears(k, p).floorInt()),
                w.SponsorOfferName(k, p), MillionsText(MoneyField(w.SponsorOfferMoney(k, p))),
                MillionsText(MoneyField(w.SponsorOfferYears(k, p))),
                MillionsText(MoneyField(w.SponsorOfferPenalty(k, p))));
}

// Builds the text for the sponsor under contract; target 0 adds no penalty line. build, sign and
// renewalSign read it again after the team's fields change.
std::string SponsorScreen::currentText() const {
    const World& w = g_.world();
    const int t = team();
    // TRANSLATORS: the sponsor under contract: {1} its name, {2} its money a year in M€, {3} the
    // seasons left.
    std::string s = Fill(TrN("\nNimi: {1}\nSopimuksen arvo: {2} M€\nSopimuksen kesto: {3} vuotta\n\n",
                             "\nNimi: {1}\nSopimuksen arvo: {2} M€\nSopimuksen kesto: {3} vuotta\n\n",
                             w.TeamSponsorContract[t]),
                         w.TeamSponsorName[t], MillionsText(w.TeamSponsorMoney[t]), w.TeamSponsorContract[t]);
    const int target = w.TeamSponsorTarget[t];
    // The range test keeps out the null entry at index 0 and any stored target outside 1..4.
    if (target >= 1 && target <= 4) s += Fill(Tr(TargetLines[target]), MillionsText(w.TeamSponsorPenalty[t]));
    return s;
}

// Each visit rebuilds the view from the world, and ScreenId::None keeps this screen open.
ScreenId SponsorScreen::enter() {
    build();
    return ScreenId::None;
}

// Builds the whole view from scratch, so a handler that changes the world can call it to refresh
// the rows, the panes and the button states in one place.
void SponsorScreen::build() {
    const World& w = g_.world();
    const int t = team(), p = player();
    const int years = v_.renewalYears;
    v_ = SponsorView{};
    v_.renewalYears = years; // the slider keeps its place between visits
    // One row per offer: the name, padding and a tab, then the money and the years. The rows are
    // drawn again on each build, so negotiated money shows at once.
    for (int k = 1; k <= SponsorOffers; ++k)
        v_.rows.push_back(w.SponsorOfferName(k, p) + "        \t" +
                          MillionsText(MoneyField(w.SponsorOfferMoney(k, p))) + "\t" +
                          MillionsText(MoneyField(w.SponsorOfferYears(k, p))));
    v_.selected = 1;

    // A sponsor counts as present while the team's name field is non-empty; dismiss clears it.
    const bool sponsored = !w.TeamSponsorName[t].empty();
    if (sponsored) {
        v_.signEnabled = false;
        v_.dismissEnabled = true;
    }
    v_.current = currentText();
    if (sponsored) {
        // A new sponsor comes only after the old one has been dismissed.
        v_.targetEnabled = v_.listEnabled = v_.negotiateEnabled = false;
        v_.offerText = Tr(AlreadySponsored);
    } else {
        showOffer();
    }
    // The renewal panel appears only when the contract has no seasons left but the sponsor is
    // still named. A dismissed or never-signed sponsor gets no panel.
    if (w.TeamSponsorContract[t] == 0 && sponsored) showRenewal();
}

// The outlook is worked out on each call rather than stored, so it follows the target and the
// slider as they move.
SponsorView SponsorScreen::view() const {
    SponsorView v = v_;
    v.outlook = outlook();
    return v;
}

// The terms an "OK" would sign. Before the renewal's first talks its target and length are
// still being chosen, and the terms they bring are shown as they move.
DealOutlook SponsorScreen::outlook() const {
    const World& w = g_.world();
    const int p = player();
    if (v_.renewalVisible) {
        const int r = SponsorRenewalPlace;
        // When neither talks nor signing are possible, there is no deal to preview.
        if (!v_.renewalNegotiateEnabled && !v_.renewalSignEnabled) return {};
        // After the first talks, the renewal place holds the terms. Before them, the preview uses
        // the same FirstSponsorRenewalTerms call that renewalNegotiate will apply.
        if (w.SponsorOfferNegotiated(r, p))
            return OutlookOf(w, {BudgetLine::Sponsor, MoneyField(w.SponsorOfferMoney(r, p)),
                                 w.SponsorOfferYears(r, p).floorInt()});
        const Currency money =
            FirstSponsorRenewalTerms(w.TeamSponsorMoney[team()], v_.renewalTarget, v_.renewalYears).money;
        return OutlookOf(w, {BudgetLine::Sponsor, money, v_.renewalYears});
    }
    // There is no preview while signing is off: when a sponsor is under contract, the offer is
    // closed or a deal has just been signed.
    if (!v_.signEnabled) return {};
    const int k = v_.selected;
    return OutlookOf(w, {BudgetLine::Sponsor, MoneyField(w.SponsorOfferMoney(k, p)),
                         w.SponsorOfferYears(k, p).floorInt()});
}

// Sets the renewal controls from the renewal place in the world. Target and length lock after the
// first talks, further talks need the place to be open, and signing needs the place to be both
// negotiated and open.
void SponsorScreen::showRenewal() {
    const World& w = g_.world();
    const int p = player(), r = SponsorRenewalPlace;
    const bool negotiated = w.SponsorOfferNegotiated(r, p), open = w.SponsorOfferOpen(r, p);
    v_.renewalVisible = true;
    v_.renewalTargetEnabled = v_.renewalSliderEnabled = !negotiated;
    v_.renewalNegotiateEnabled = open;
    v_.renewalSignEnabled = negotiated && open;
    if (negotiated) {
        // Restores the target and length chosen in the first talks, so the panel shows them after
        // the player leaves the screen and comes back.
        v_.renewalTarget = TargetIndex(w.SponsorOfferTarget(r, p).floorInt());
        v_.renewalYears = w.SponsorOfferYears(r, p).floorInt();
        v_.renewalText = termsText(r);
    }
}

// Turns both buttons on and then takes them away in turn, so each later test overrides an earlier
// one.
void SponsorScreen::showOffer() {
    const World& w = g_.world();
    const int k = v_.selected, p = player();
    v_.target = TargetIndex(w.SponsorOfferTarget(k, p).floorInt());
    v_.targetEnabled = true;
    v_.offerText = termsText(k);
    v_.negotiateEnabled = v_.signEnabled = true;
    // The last sponsor still at the table is taken as he is or not at all.
    if (withdrawn() >= SponsorOffers - 1) v_.negotiateEnabled = false;
    // A withdrawn offer can be neither talked over nor signed.
    if (!w.SponsorOfferOpen(k, p)) v_.negotiateEnabled = v_.signEnabled = false;
    // The money and penalty were computed from the target chosen in the first talks, so the target
    // can't change afterwards.
    if (w.SponsorOfferNegotiated(k, p)) v_.targetEnabled = false;
}

// The call is ignored while the list is locked (a sponsor is under contract or has just been
// signed) or when the place is outside 1..SponsorOffers.
void SponsorScreen::select(int k) {
    if (!v_.listEnabled || k < 1 || k > SponsorOffers) return;
    v_.selected = k;
    showOffer();
}

// Once the offer has been negotiated, targetEnabled is off and the choice is ignored.
void SponsorScreen::selectTarget(int b) {
    if (v_.targetEnabled) v_.target = TargetIndex(b);
}

// The first round applies FirstSponsorTerms once and records the target. Each later round rescales
// money and penalty by random shares and may close the offer.
void SponsorScreen::negotiate() {
    if (!v_.negotiateEnabled || !v_.listEnabled) return;
    World& w = g_.world();
    const int k = v_.selected, p = player();
    const Currency money = MoneyField(w.SponsorOfferMoney(k, p));
    if (!w.SponsorOfferNegotiated(k, p)) {
        const SponsorTerms terms = FirstSponsorTerms(money, v_.target);
        w.SponsorOfferMoney(k, p) = Number(terms.money);
        w.SponsorOfferPenalty(k, p) = Number(terms.penalty);
        w.SponsorOfferNegotiated(k, p) = true;
        w.SponsorOfferTarget(k, p) = v_.target;
    } else {
        Random& rnd = g_.random;
        // Money is scaled by (100 + draw(4)) / 100 and cut to whole millions: with a draw of 2,
        // 107 becomes Int(109.14) = 109.
        w.SponsorOfferMoney(k, p) = Number(WholeOf(money, 100 + rnd.draw(4), 100));
        w.SponsorOfferPenalty(k, p) =
            Number(WholeOf(MoneyField(w.SponsorOfferPenalty(k, p)), 10 + rnd.draw(5), 10));
        int r = rnd.draw(6) + 2;
        // When at most one offer is still open, r is forced to 1, so the offer being talked over
        // stays.
        if (withdrawn() >= SponsorOffers - 1) r = 1;
        if (r == 4) w.SponsorOfferOpen(k, p) = false; // one chance in six: the sponsor withdraws
    }
    // build resets the selection to offer 1 and redraws the rows with the new money, so the
    // selected place is put back and its pane is drawn again.
    const int shown = k;
    build();
    v_.selected = shown;
    showOffer();
}

// Copies the selected offer into the team's contract fields. The guards refuse a disabled button,
// a withdrawn or nameless offer, and a team that already has a sponsor.
void SponsorScreen::sign() {
    World& w = g_.world();
    const int k = v_.selected, p = player(), t = team();
    if (!v_.signEnabled || !w.SponsorOfferOpen(k, p) || w.SponsorOfferName(k, p).empty() ||
        !w.TeamSponsorName[t].empty())
        return;
    w.TeamSponsorName[t] = w.SponsorOfferName(k, p);
    w.TeamSponsorMoney[t] = MoneyField(w.SponsorOfferMoney(k, p));
    w.TeamSponsorContract[t] = static_cast<i16>(w.SponsorOfferYears(k, p).floorInt());
    w.TeamSponsorPenalty[t] = MoneyField(w.SponsorOfferPenalty(k, p));
    // The target is clamped again so that currentText can index TargetLines with it.
    w.TeamSponsorTarget[t] = static_cast<i16>(TargetIndex(w.SponsorOfferTarget(k, p).floorInt()));
    // After signing, the offer side stays locked until the sponsor is dismissed, and the renewal
    // panel is hidden.
    v_.signEnabled = v_.negotiateEnabled = v_.listEnabled = v_.targetEnabled = false;
    v_.dismissEnabled = true;
    v_.renewalVisible = false;
    v_.current = currentText();
    v_.offerText = Tr(SignedSponsor);
}

void SponsorScreen::dismiss() {
    if (!v_.dismissEnabled) return;
    World& w = g_.world();
    const int t = team();
    // The cost of a dismissal is the yearly money times the seasons left: 20 M€ with 3 seasons
    // left costs 60 M€. An expired contract, with 0 seasons, costs nothing.
    const Currency cost = w.TeamSponsorMoney[t] * w.TeamSponsorContract[t];
    if (!g_.dialogs->ask(Tr("Irtisanomisen vahvistus."),
                         Fill(Tr("Sponsorin irtisanominen maksaa {1} M€. Haluatko irtisanoa sposorin?"),
                              MillionsText(cost))))
        return;
    // TeamMoney is kept in euros, so the cost in millions is converted before it is taken off.
    w.TeamMoney[t] -= cost * EurosPerMillion;
    w.TeamSponsorName[t] = "";
    w.TeamSponsorMoney[t] = Currency(0);
    w.TeamSponsorContract[t] = 0;
    // With the name now empty, build unlocks the offer list and the sign button again.
    build();
}

// Works only before the renewal's first talks; after them the target is fixed.
void SponsorScreen::selectRenewalTarget(int b) {
    if (v_.renewalVisible && v_.renewalTargetEnabled) v_.renewalTarget = TargetIndex(b);
}

// ClampYears keeps the length within SponsorRenewalMaxYears. build carries the value over, so it
// survives a rebuild.
void SponsorScreen::setRenewalYears(int years) {
    if (v_.renewalVisible && v_.renewalSliderEnabled)
        v_.renewalYears = ClampYears(years, SponsorRenewalMaxYears);
}

// The first round writes the current sponsor's name, the chosen length, the terms and the target
// into the renewal place, then locks the target and the slider. Later rounds rescale money and
// penalty by random shares and may end the talks.
void SponsorScreen::renewalNegotiate() {
    if (!v_.renewalVisible || !v_.renewalNegotiateEnabled) return;
    World& w = g_.world();
    const int t = team(), p = player(), r = SponsorRenewalPlace;
    if (!w.SponsorOfferNegotiated(r, p)) {
        const int b = v_.renewalTarget, years = v_.renewalYears;
        const SponsorTerms terms = FirstSponsorRenewalTerms(w.TeamSponsorMoney[t], b, years);
        w.SponsorOfferName(r, p) = w.TeamSponsorName[t];
        w.SponsorOfferYears(r, p) = years;
        w.SponsorOfferMoney(r, p) = Number(terms.money);
        w.SponsorOfferPenalty(r, p) = Number(terms.penalty);
        w.SponsorOfferNegotiated(r, p) = true;
        w.SponsorOfferTarget(r, p) = b;
        v_.renewalTargetEnabled = v_.renewalSliderEnabled = false;
        v_.renewalSignEnabled = w.SponsorOfferOpen(r, p);
    } else {
        Random& rnd = g_.random;
        w.SponsorOfferMoney(r, p) =
            Number(WholeOf(MoneyField(w.SponsorOfferMoney(r, p)), 50 + rnd.draw(5), 50));
        w.SponsorOfferPenalty(r, p) =
            Number(WholeOf(MoneyField(w.SponsorOfferPenalty(r, p)), 10 + rnd.draw(5), 10));
        if (rnd.draw(6) + 2 == 4) {
            // One chance in six: the sponsor breaks off the talks for this season. The team's
            // flag goes into the saved game, so the break-off outlasts a save and a load.
            w.SponsorOfferOpen(r, p) = false;
            w.TeamSponsorRenewalOpen[t] = false;
            v_.renewalNegotiateEnabled = v_.renewalSignEnabled = false;
        }
    }
    // The text is read back from the renewal place after either branch.
    v_.renewalText = termsText(r);
}

// Needs terms that are both negotiated and open. The team takes them over; once the contract runs
// again, later builds show no renewal panel.
void SponsorScreen::renewalSign() {
    World& w = g_.world();
    const int t = team(), p = player(), r = SponsorRenewalPlace;
    if (!v_.renewalVisible || !v_.renewalSignEnabled || !w.SponsorOfferNegotiated(r, p) ||
        !w.SponsorOfferOpen(r, p))
        return;
    w.TeamSponsorName[t] = w.SponsorOfferName(r, p);
    w.TeamSponsorMoney[t] = MoneyField(w.SponsorOfferMoney(r, p));
    w.TeamSponsorContract[t] = static_cast<i16>(w.SponsorOfferYears(r, p).floorInt());
    w.TeamSponsorPenalty[t] = MoneyField(w.SponsorOfferPenalty(r, p));
    w.TeamSponsorTarget[t] = static_cast<i16>(TargetIndex(w.SponsorOfferTarget(r, p).floorInt()));
    v_.renewalVisible = false;
    v_.current = currentText();
    v_.offerText = Tr(SignedSponsor);
}

} // namespace vp
