// SPDX-License-Identifier: GPL-3.0-or-later
#include "management/DriverLineup.h"

#include "management/DriverPool.h"
#include "world/Captions.h"
#include "world/Persons.h"

namespace vp {

namespace {

// Indexed by seat_ - 1, with seats 1 and 2 for racing and 3 and 4 for testing.
const char* const SeatCaptions[] = {N_("Ykköskuljettaja"), N_("Kakkoskuljettaja"),
                                    N_("Ensimmäinen testikuljettaja"), N_("Toinen testikuljettaja")};

const char* const LineupNote = N_(
    "Testaamaan lähtee aina ykkös- ja kakkoskuljettaja. Hankkimalla testikuljettajan/-kuljettajat  sinulla "
    "on mahdollisuus päästää toinen/molemmat kilpailevista kuljettajista välillä lomalle. Testaaminen on "
    "rankkaa puuhaa (kuten myös kilpaileminen) ja siinä kunnolla on merkityksensä.");

const char* const LineupHelpTitle = N_("Mystisten lyhennelmien selitykset");
// help() joins these lines with line breaks, and the empty entries give blank lines.
const char* const LineupHelpLines[] = {
    N_("TASO-kohdan numeroiden merkitykset:"),
    "",
    N_("1. numero kertoo kuinka hyvä kuljettaja on ajamaan kovaa nopean kierroksen, eli siis "
       "aika-ajovarvin."),
    N_("2. luku kertoo kuinka kuljettaja hallitsee kilpailussa ajamisen jalon taidon."),
    N_("3. arvo paljastaa kuljettajan kyvyn testata ja kehittää autoa."),
    N_("4. numero on ajotaito kuivalla kelillä."),
    N_("5. arvo kertoo ajotaidon sateella."),
    "",
    N_("Arvot ovat väliltä 10-20. Mitä suurempi, sitä parempi"),
    "",
    N_("ELÄKE! teksti kertoo, että kuljettaja jää nykyisen sopimuksen jälkeen eläkkeelle."),
};

// The firing question of seat k with the compensation in M€.
std::string FiringQuestion(int k, Currency cost) {
    // Seats 3 and 4 share the test-driver wording.
    const std::string amount = MillionsText(cost);
    if (k == 1)
        return Fill(Tr("Ykköskuljettajan irtisanominen maksaa {1} M€. Haluatko irtisanoa ykköskuljettajan?"),
                    amount);
    if (k == 2)
        return Fill(
            Tr("Kakkoskuljettajan irtisanominen maksaa {1} M€. Haluatko irtisanoa kakkoskuljettajan?"),
            amount);
    return Fill(Tr("Testikuljettajan irtisanominen maksaa {1} M€. Haluatko irtisanoa testikuljettajan?"),
                amount);
}

// Salary times seasons left, so firing a driver whose contract has run out costs nothing. fire()
// asks with this figure and FireDriver charges the same one.
Currency Compensation(const World& w, int place) {
    return w.PersonSalary[place] * w.PersonContract[place];
}

} // namespace

// An empty slot gives an empty string, which view() shows as a blank seat.
std::string DriverSeatText(const World& w, int place) {
    if (w.PersonName[place].empty()) return "";
    std::string skills;
    for (int k = 1; k <= 5; ++k) skills += (k > 1 ? " " : "") + std::to_string(w.PersonSkill(k, place));
    const int years = w.PersonContract[place];
    return Fill(Tr("{1}, {2}, Ikä: {3}"), w.PersonName[place], TrWord(w.PersonNationality[place]),
                w.PersonAge[place]) +
           "\n" + Fill(Tr("Taso: {1}"), skills) + "\n" +
           Fill(TrN("Sopimuksen kesto: {1} vuotta", "Sopimuksen kesto: {1} vuotta", years), years) +
           (w.PersonRetiring[place] ? std::string("   ") + Tr(RetiringMark) : std::string()) + "\n" +
           Fill(Tr("Sopimuksen arvo: {1} miljoonaa"), MillionsText(w.PersonSalary[place])) + "\n" +
           Fill(Tr("Kunto: {1}  Motivaatio: {2}"), w.PersonCondition[place], w.personMood(place));
}

Currency FireDriver(World& w, int t, int k) {
    // Each team owns four consecutive slots. For example, team 3, seat 2 is slot 4 x 2 + 2 = 10.
    const int place = 4 * (t - 1) + k;
    if (w.PersonName[place].empty()) return Currency(0);
    const Currency cost = Compensation(w, place);
    // M€ to euros; money may go negative, firing is never refused.
    w.TeamMoney[t] -= cost * EurosPerMillion;
    ReleaseDriverToPool(w, place);
    return cost;
}

// Returns 0 without a valid team. Handlers test for 0, and the slot indices start at 1.
int DriverLineupScreen::place() const {
    const int t = g_.world().CurrentTeam.floorInt();
    // No game, no seats: every handler then does nothing.
    return t >= 1 && t <= MaxTeams ? 4 * (t - 1) + seat_ : 0;
}

ScreenId DriverLineupScreen::enter() {
    World& w = g_.world();
    // hire() set HireSeat before opening the driver market. Clearing it makes the next ordinary
    // visit start from seat 1 and reseed the random numbers.
    if (w.HireSeat >= 1 && w.HireSeat <= 4) {
        // Back from the market: the seats are rebuilt around the seat hired for.
        seat_ = w.HireSeat;
        w.HireSeat = 0;
        showSeat();
        return ScreenId::None;
    }
    g_.random.reseedFromClock();
    seat_ = 1;
    showSeat();
    return ScreenId::None;
}

// Sets up renewal talks only for a filled seat whose contract is 0. The asking salary becomes the
// starting bid. The agreed length is kept per player and driver id, so it follows the driver when
// he is moved to another seat.
void DriverLineupScreen::showSeat() {
    World& w = g_.world();
    talkText_.clear();
    const int p = place();
    if (!p || w.PersonName[p].empty() || w.PersonContract[p] != 0) return;
    w.NegotiationOffer = w.PersonAskingSalary(w.CurrentPlayer, p);
    const auto agreed = agreedYears_.find({w.CurrentPlayer, w.PersonId[p]});
    if (w.PersonDealAgreed(w.CurrentPlayer, p) && agreed != agreedYears_.end()) years_ = agreed->second;
}

void DriverLineupScreen::selectSeat(int k) {
    if (k < 1 || k > 4) return;
    seat_ = k;
    showSeat();
}

// Only an empty seat can be filled. The market is opened for the seat remembered in HireSeat.
ScreenId DriverLineupScreen::hire() {
    World& w = g_.world();
    if (!place() || !w.PersonName[place()].empty()) return ScreenId::None;
    w.HireSeat = static_cast<i16>(seat_);
    return ScreenId::DriverMarket;
}

void DriverLineupScreen::fire() {
    World& w = g_.world();
    const int p = place();
    if (!p || w.PersonName[p].empty()) return;
    if (!g_.dialogs->ask(Tr("Irtisanomisen vahvistus."), FiringQuestion(seat_, Compensation(w, p)))) return;
    FireDriver(w, w.CurrentTeam.floorInt(), seat_);
    showSeat();
}

// seat_ changes before the second place() call, so the swap is between the old slot and the target
// slot. The selection then follows the moved driver.
void DriverLineupScreen::move(int to) {
    const int from = place();
    if (!from) return;
    seat_ = to;
    SwapPersons(g_.world(), from, place());
    showSeat();
}

// Wraps around: left of seat 1 is seat 4, and right of seat 4 is seat 1.
void DriverLineupScreen::moveLeft() {
    move(seat_ == 1 ? 4 : seat_ - 1);
}
void DriverLineupScreen::moveRight() {
    move(seat_ == 4 ? 1 : seat_ + 1);
}

void DriverLineupScreen::step(BidStep s) {
    World& w = g_.world();
    // The view is rebuilt here, so the step is allowed only while renewal talks are going.
    if (!view().stepEnabled[static_cast<int>(s)]) return;
    w.NegotiationOffer = StepBid(w.NegotiationOffer, s, TenthFloor::AtLeastOne);
}

void DriverLineupScreen::setYears(int y) {
    if (y < 1 || y > 3 || !view().yearsEnabled) return;
    years_ = y;
}

// The length is remembered only on agreement. showSeat restores it on a later visit, so the signed
// length is the agreed one.
void DriverLineupScreen::negotiate() {
    if (!view().negotiateEnabled) return;
    const DriverTalk talk = NegotiateWithDriver(g_, place(), years_, RenewalTalkTexts);
    talkText_ = talk.text;
    if (Agrees(talk.outcome)) agreedYears_[{g_.world().CurrentPlayer, g_.world().PersonId[place()]}] = years_;
}

void DriverLineupScreen::sign() {
    World& w = g_.world();
    if (!view().signEnabled) return;
    const int p = place();
    // Signs at NegotiationOffer, which holds the agreed bid. The contract is then no longer 0, so
    // showSeat leaves the talks alone.
    w.PersonSalary[p] = w.NegotiationOffer;
    w.PersonContract[p] = static_cast<i16>(years_);
    agreedYears_.erase({w.CurrentPlayer, w.PersonId[p]});
    showSeat();
}

void DriverLineupScreen::setAutoTestDrivers(bool on) {
    World& w = g_.world();
    w.AutoTestDrivers[w.CurrentPlayer] = on;
}

void DriverLineupScreen::help() {
    std::string text;
    for (const char* line : LineupHelpLines) text += std::string(Tr(line)) + "\n";
    text.pop_back();
    g_.dialogs->tell(Tr(LineupHelpTitle), text);
}

DriverLineupView DriverLineupScreen::view() const {
    const World& w = g_.world();
    DriverLineupView v;
    v.note = Tr(LineupNote);
    const int t = w.CurrentTeam.floorInt();
    const int player = w.CurrentPlayer;
    // Without a game only the note is filled in. This also keeps the seat indices below in range.
    if (t < 1 || t > MaxTeams || player < 1 || player > MaxPlayers) return v;
    for (int k = 1; k <= 4; ++k) v.seatTexts[k - 1] = DriverSeatText(w, 4 * (t - 1) + k);
    v.seat = seat_;
    v.seatCaption = Tr(SeatCaptions[seat_ - 1]);
    v.autoTest = w.AutoTestDrivers[player];
    v.years = years_;
    const int p = place();
    const bool filled = !w.PersonName[p].empty();
    v.hireEnabled = !filled;
    v.fireEnabled = filled;
    v.renewalVisible = filled && w.PersonContract[p] == 0;
    if (!v.renewalVisible) return v;

    v.bid = MillionsOneDecimal(w.NegotiationOffer);
    const bool willing = w.PersonDealOpen(player, p);
    const bool agreed = w.PersonDealAgreed(player, p);
    const bool talking = willing && !agreed;
    // All four steps stay enabled while he talks; a step below its floor just does nothing.
    v.stepEnabled.fill(talking);
    v.yearsEnabled = v.negotiateEnabled = talking;
    v.signEnabled = willing && agreed;
    v.text = talkText_.empty() ? Tr(DriverRenewalStatusText(willing, agreed)) : talkText_;
    // An outlook is given only while talking or once agreed. The budget line follows the seat, via
    // DriverSeatLine.
    if (talking || v.signEnabled)
        v.outlook = OutlookOf(w, {DriverSeatLine(seat_), w.NegotiationOffer, years_});
    return v;
}

} // namespace vp
