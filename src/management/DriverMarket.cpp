// SPDX-License-Identifier: GPL-3.0-or-later
#include "management/DriverMarket.h"

#include "management/DriverPool.h"
#include "world/Text.h"

namespace vp {

namespace {

// Stored untranslated (N_) and passed through Tr only when help() builds the dialog, so the
// current language is used each time.
const char* const MarketHelpTitle = N_("Mystisten lyhennelmien selitykset");
// help() joins these entries with newlines, in this order, into one dialog text.
const char* const MarketHelpLines[] = {
    N_("Aika-ajo (AA) kertoo kuinka hyvä kuljettaja on ajamaan kovaa nopean kierroksen, eli siis "
       "aika-ajovarvin."),
    N_("Kilpailu (KI) kertoo kuinka kuljettaja hallitsee kilpailussa ajamisen jalon taidon."),
    N_("Testaus (TE) paljastaa kuljettajan kyvyn testata ja kehittää autoa."),
    N_("Kuiva keli (KU) on ajotaito kuivalla kelillä."),
    N_("Märkä keli (MÄ) kertoo ajotaidon sateella."),
    N_("Arvot ovat väliltä 10-20. Mitä suurempi, sitä parempi"),
    "",
    N_("Kilpailut (KI) kertoo kuinka monta kilpailua kuljettaja on elämänsä aikana ajanut."),
    N_("Pisteet (PI) paljastaa kuljettajan saavuttamien pisteiden määrän."),
    N_("Voitot (VO) kertoo henkilökohtaisten voittojen lukumäärän."),
    N_("Paalut (PA) näyttää ajajan saavuttamien paalujn lukumäärän."),
    N_("Kilpailun nopeimmat kierrokset (NO) kertoo kuinka monessa kisassa kuljettaja on ajanut nopeimman "
       "kierroksen."),
};

// The two legends are kept untranslated here and translated in view(), like the help text.
const char* const LegendLeft =
    N_("PP = Palkkapyyntö\n AA = Aika-ajo\nKI = Kilpailu\nTE = Testaus\nKU = Kuiva keli\n"
       "MÄ = Märkä keli");
const char* const LegendRight = N_("KI = Kilpailut\nPI = Pisteet\nVO = Voitot\nPA = Paalut\n"
                                   "NO = Kilpailun nopeimmat kierrokset");

} // namespace

// Scans the whole pool rather than stopping at the first blank name, so a gap inside the pool does
// not hide the drivers after it.
int LastPoolPlace(const World& w) {
    int last = FirstPoolSlot - 1;
    for (int p = FirstPoolSlot; p <= MaxPersons; ++p)
        if (!w.PersonName[p].empty()) last = p;
    return last;
}

// Builds one row for every place from FirstPoolSlot to the last named one, so row index n always
// matches place FirstPoolSlot + n, as select() and selectedPlace() expect.
std::vector<DriverMarketRow> DriverMarketRows(const World& w, int player) {
    std::vector<DriverMarketRow> rows;
    const int last = LastPoolPlace(w);
    for (int p = FirstPoolSlot; p <= last; ++p) {
        DriverMarketRow r;
        r.place = p;
        r.name = w.PersonName[p];
        r.nationality = TrWord(w.PersonNationality[p]);
        r.age = std::to_string(w.PersonAge[p]);
        // The asking column shows this player's current bid with the driver, which
        // NegotiateWithDriver overwrites with each offer.
        r.asking = MillionsOneDecimal(w.PersonAskingSalary(player, p));
        for (int k = 1; k <= 5; ++k) r.skills[k - 1] = w.PersonSkill(k, p);
        r.races = w.PersonRacesTotal[p];
        r.wins = w.PersonWinsTotal[p];
        r.poles = w.PersonPolesTotal[p];
        r.fastestLaps = w.PersonFastestLapsTotal[p];
        // Career points are printed as a decimal because they can come in halves.
        r.points = DecimalText(static_cast<double>(w.PersonPointsTotal[p]));
        std::string skills;
        // Joins the five skills with single spaces and no leading blank, for example 14 12 17 10
        // 11.
        for (int k = 0; k < 5; ++k) skills += (k ? " " : "") + std::to_string(r.skills[k]);
        r.line = r.name + "      \t" + r.nationality + "\t" + r.age + "\t" + r.asking + "\t" + skills + "\t" +
                 std::to_string(r.races) + " " + r.points + " " + std::to_string(r.wins) + " " +
                 std::to_string(r.poles) + " " + std::to_string(r.fastestLaps);
        rows.push_back(std::move(r));
    }
    return rows;
}

// Reseeds the random source so that the talks on this visit do not repeat an earlier sequence.
ScreenId DriverMarketScreen::enter() {
    g_.random.reseedFromClock();
    hired_ = false;
    text_.clear();
    // Everything the shown driver may need is switched on first; his state then decides.
    listEnabled_ = negotiateEnabled_ = stepsEnabled_ = true;
    hireEnabled_ = false;
    selected_ = -1;
    // The list must already be enabled here, because select() returns early while listEnabled_ is
    // false.
    if (LastPoolPlace(g_.world()) >= FirstPoolSlot) {
        select(0);
    } else {
        // An empty pool: nobody to talk to.
        listEnabled_ = negotiateEnabled_ = stepsEnabled_ = false;
    }
    // None keeps the market on screen.
    return ScreenId::None;
}

// Returns 0 for no selection. It checks the place again against the pool because a hire can
// shorten the pool after the line was selected.
int DriverMarketScreen::selectedPlace() const {
    if (selected_ < 0) return 0;
    const int place = FirstPoolSlot + selected_;
    if (place > LastPoolPlace(g_.world())) return 0;
    return place;
}

// Lines outside the pool are ignored, as are all lines while the list is disabled, which is the
// case after a hire.
void DriverMarketScreen::select(int line) {
    if (!listEnabled_ || line < 0 || FirstPoolSlot + line > LastPoolPlace(g_.world())) return;
    selected_ = line;
    showDriver();
}

void DriverMarketScreen::showDriver() {
    World& w = g_.world();
    const int place = selectedPlace();
    if (place == 0) return;
    const int p = w.CurrentPlayer;
    // The bid restarts from this player's last offer to the driver. A bid that was stepped but
    // never negotiated is lost when another line is selected.
    w.NegotiationOffer = w.PersonAskingSalary(p, place);
    const bool open = w.PersonDealOpen(p, place), agreed = w.PersonDealAgreed(p, place);
    text_ = Tr(OfferStatusText(open, agreed));
    // Talks stay possible only while the driver is willing and not yet agreed. Once he is agreed,
    // only the hire is offered.
    negotiateEnabled_ = stepsEnabled_ = open && !agreed;
    hireEnabled_ = open && agreed;
    // Restores the length this driver agreed to, so the slider and the hire use it even after
    // other talks moved the slider.
    const auto kept = agreedYears_.find({p, w.PersonId[place]});
    if (agreed && kept != agreedYears_.end()) years_ = kept->second;
}

void DriverMarketScreen::step(BidStep s) {
    World& w = g_.world();
    if (!stepsEnabled_) return;
    w.NegotiationOffer = StepBid(w.NegotiationOffer, s, TenthFloor::AboveZero);
}

void DriverMarketScreen::setYears(int y) {
    // The market slider allows contracts of 1 to 5 years.
    if (!stepsEnabled_ || y < 1 || y > 5) return;
    years_ = y;
}

void DriverMarketScreen::negotiate() {
    const int place = selectedPlace();
    if (!negotiateEnabled_ || place == 0) return;
    // The talk uses the slider's current length. The accept threshold depends on that length and
    // on the driver's age.
    const DriverTalk talk = NegotiateWithDriver(g_, place, years_, MarketTalkTexts);
    text_ = talk.text;
    switch (talk.outcome) {
    // An insulted driver cannot be hired, and his talks end.
    case Outcome::Insulted:
        negotiateEnabled_ = hireEnabled_ = stepsEnabled_ = false;
        break;
    // Hire stays off: it could only be on when the driver was already agreed, and then talks were
    // disabled.
    case Outcome::WalksAway:
        negotiateEnabled_ = stepsEnabled_ = false;
        break;
    // Agreement switches the hire on and records the length, keyed by person id so that it
    // survives a move between slots.
    case Outcome::Accepts:
    case Outcome::Glad:
        negotiateEnabled_ = stepsEnabled_ = false;
        hireEnabled_ = true;
        agreedYears_[{g_.world().CurrentPlayer, g_.world().PersonId[place]}] = years_;
        break;
    // Not enough leaves every button as it was, so the player can raise the bid and try again.
    case Outcome::NotEnough:
        break;
    }
}

void DriverMarketScreen::hire() {
    World& w = g_.world();
    const int place = selectedPlace();
    if (!hireEnabled_ || hired_ || place == 0) return;
    const int t = w.CurrentTeam.floorInt();
    const int k = w.HireSeat;
    if (t < 1 || t > MaxTeams || k < 1 || k > 4) return;
    // Team seats are numbered four per team, for example team 3 and seat 2 give place 4 x 2 + 2 =
    // 10.
    const int seat = 4 * (t - 1) + k;
    // The line-up opens the market for an empty seat only; a seat filled meanwhile keeps its man.
    if (!w.PersonName[seat].empty() || !w.PersonDealAgreed(w.CurrentPlayer, place)) return;
    const Currency salary = w.NegotiationOffer;
    // The record is erased before signing because SignPoolDriver moves the next driver into
    // `place`, which changes PersonId[place].
    agreedYears_.erase({w.CurrentPlayer, w.PersonId[place]});
    SignPoolDriver(w, place, seat);
    // Contract length and salary are written after the copy, which brought the pool's zero
    // contract and its demand.
    w.PersonContract[seat] = static_cast<i16>(years_);
    w.PersonSalary[seat] = salary;
    hired_ = true;
    // Everything is disabled: one hire per visit. The selection is cleared because its place now
    // holds the next pool driver.
    listEnabled_ = negotiateEnabled_ = hireEnabled_ = stepsEnabled_ = false;
    selected_ = -1;
}

void DriverMarketScreen::help() {
    std::string text;
    for (const char* line : MarketHelpLines) text += std::string(Tr(line)) + "\n";
    // Removes the newline after the last line. The text is never empty here because the array has
    // entries.
    text.pop_back();
    g_.dialogs->tell(Tr(MarketHelpTitle), text);
}

DriverMarketView DriverMarketScreen::view() const {
    const World& w = g_.world();
    DriverMarketView v;
    // A player number out of range falls back to player 1 for the bid column.
    const int player = w.CurrentPlayer >= 1 && w.CurrentPlayer <= MaxPlayers ? w.CurrentPlayer : 1;
    v.rows = DriverMarketRows(w, player);
    v.selected = selectedPlace() ? selected_ : -1;
    v.listEnabled = listEnabled_;
    v.bid = MillionsOneDecimal(w.NegotiationOffer);
    // All four steps stay enabled while he talks; a step below its floor just does nothing.
    v.stepEnabled.fill(stepsEnabled_);
    v.years = years_;
    v.yearsEnabled = stepsEnabled_;
    v.negotiateEnabled = negotiateEnabled_;
    v.hireEnabled = hireEnabled_;
    v.text = text_;
    // The outlook is built only while talks run or a deal awaits signing, before any hire, and for
    // a seat from 1 to 4.
    const int seat = w.HireSeat;
    if (!hired_ && (stepsEnabled_ || hireEnabled_) && selectedPlace() != 0 && seat >= 1 && seat <= 4)
        v.outlook = OutlookOf(w, {DriverSeatLine(seat), w.NegotiationOffer, years_});
    v.legendLeft = Tr(LegendLeft);
    v.legendRight = Tr(LegendRight);
    return v;
}

} // namespace vp
