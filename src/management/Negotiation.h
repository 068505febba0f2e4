// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every negotiation screen shares (suppliers, chief designer, drivers):
//
//  - StepBid: the bid steps "<<", "<", ">", ">>" with their floors;
//  - ClampYears: a contract length slider kept within its range;
//  - Ratio, Threshold, Reaches, Insulting: exact tests of a bid against what the other side
//    asks (the insult at 0.6 x the demand, the acceptance and glad thresholds), done in whole
//    numbers so that a bid exactly at a threshold always counts as reaching it;
//  - TeamFactor, RandomHundredths, DriverLengthTerm: the pieces the thresholds are built of;
//  - Negotiate: one round of talks (insulted / not enough / walks away / accepts / glad),
//    drawing its dice in the order the rules give, and the texts that go with the outcome;
//  - Settle: what an outcome does to the deal's "willing" and "accepted" flags;
//  - the status texts shown when a deal is selected, and the money texts of the screens.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "world/Random.h"
#include "world/Tr.h"
#include "world/Values.h"

namespace vp {

// ---- Bids and lengths ----------------------------------------------------------------------

enum class BidStep {
    DownOne,   // "<<"
    DownTenth, // "<"
    UpTenth,   // ">"
    UpOne,     // ">>"
};

// When "<" may still take a tenth off: market offers go down to 0, the renewals of drivers
// and of the chief designer stop below 1 M€.
enum class TenthFloor { AboveZero, AtLeastOne };

// The bid after one press of a step button. ">>" adds 1 and ">" 0.1 M€; "<<" takes 1 off only
// from a bid of at least 1; "<" takes 0.1 off only above its floor. A bid never goes below 0
// (a stored bid with odd hundredths would otherwise step through zero).
Currency StepBid(Currency bid, BidStep step, TenthFloor floor = TenthFloor::AboveZero);

// A contract length slider's value kept within 1..maxYears.
int ClampYears(int years, int maxYears);

// ---- Exact thresholds ------------------------------------------------------------------------

// A ratio of whole numbers (den > 0). The thresholds are sums of such ratios times money, and
// are compared exactly: 0.6 x P and P x 1.02 are not what floating point makes of them.
struct Ratio {
    std::int64_t num = 0;
    std::int64_t den = 1;
};
Ratio operator+(Ratio a, Ratio b);
Ratio operator-(Ratio a, Ratio b);
Ratio operator*(Ratio a, Ratio b);

// What a bid must reach: price x factor + extra, extra in M€.
struct Threshold {
    Currency price;
    Ratio factor{1, 1};
    Ratio extra{0, 1};
};

// bid >= threshold, exactly.
bool Reaches(Currency bid, const Threshold& x);
// The threshold in M€, for the screens and tests that want to see it (rounded to 4 decimals).
double ThresholdValue(const Threshold& x);
// The insult test shared by every screen: bid < 0.6 x demand. A bid of exactly 0.6 x demand
// is not an insult.
bool Insulting(Currency bid, Currency demand);

// 1 + (t - base) / divisor: better-placed teams (smaller t) pay less.
Ratio TeamFactor(int team, int base, int divisor);
// r = Int(random x 10) / 100, 0.00..0.09: one draw.
Ratio RandomHundredths(Random& rnd);
// The driver's length term in M€ for a contract of y years: y / 3 below 25, y / 5 from 25 to
// 35, -y / 3 above 35 (an old driver gives a discount for a long contract).
Ratio DriverLengthTerm(int years, int age);

// ---- One round of talks ----------------------------------------------------------------------

enum class Outcome { Insulted, NotEnough, WalksAway, Accepts, Glad };

struct NegotiationResult {
    Outcome outcome = Outcome::NotEnough;
    int text = 1; // which text of the outcome's group: 1..5, or 1..10 for "not enough"
};

// The five groups of texts of one negotiation (new contract or renewal) of one kind.
struct NegotiationTexts {
    std::array<const char*, 5> insulted;
    std::array<const char*, 10> notEnough;
    std::array<const char*, 5> walksAway;
    std::array<const char*, 5> accepts;
    std::array<const char*, 5> glad;
};
const char* TextOf(const NegotiationTexts& texts, const NegotiationResult& r);

// One press of "Neuvottele". The thresholds are built only when the rules reach them, so a
// random term inside one is drawn at the right moment. The draws, in order:
//  insulted (bid < 0.6 x demand): the text (1..5);
//  otherwise accept() is built; below it: the text (1..10), the walk-away die (1..4, walks away
//    on 3) and then the walk-away text (1..5);
//  reaching it: the acceptance text (1..5), then glad() is built, and reaching that too the
//    glad text (1..5), which replaces the acceptance.
NegotiationResult Negotiate(Random& rnd, Currency bid, Currency demand,
                            const std::function<Threshold()>& accept, const std::function<Threshold()>& glad);

// The deal's flags after an outcome: an insult or a walk-away closes it for good (not willing,
// not accepted), an acceptance agrees it, "not enough" leaves both as they were.
void Settle(Outcome o, bool& open, bool& agreed);
// Whether the outcome ends the talks without a deal.
constexpr bool Breaks(Outcome o) {
    return o == Outcome::Insulted || o == Outcome::WalksAway;
}
constexpr bool Agrees(Outcome o) {
    return o == Outcome::Accepts || o == Outcome::Glad;
}

// ---- Status texts ------------------------------------------------------------------------------
// These, and the texts TextOf() picks from a screen's tables, are the Finnish texts: they are
// translated where they are shown, with Tr().

inline constexpr const char* HarmonyText = N_("Olemme löytäneet täydellisen harmonian.");
// A market offer or candidate still in talks.
inline constexpr const char* OfferTalksText = N_("Neuvottelumme ovat vielä kesken.");
// A renewal still in talks.
inline constexpr const char* RenewalTalksText = N_("Neuvottelumme ovat kesken...");
// A market offer, candidate or free driver who will not talk to this player any more.
inline constexpr const char* OfferClosedText =
    N_("Me olemme neuvottelumme tehneet. En halua olla missään tekemisissä kanssanne!");
// A supplier's or the designer's renewal that broke down.
inline constexpr const char* RenewalClosedText = N_("Emme halua olla missään tekemisissä kanssanne!");

// The status text of a selected offer (market) or of a renewal, by its flags.
const char* OfferStatusText(bool open, bool agreed);
const char* RenewalStatusText(bool open, bool agreed);

// ---- Money as the screens show it ---------------------------------------------------------------

// In the format "0.0" with the language's decimal mark: "12,5", "0,0" in Finnish (lists of
// offers).
std::string MillionsOneDecimal(Currency m);
// As a plain value with the language's decimal mark and no trailing zeros, as the office writes
// its figures: "12,5", "3", "0,35" in Finnish (bids, contract details, dismissal costs).
std::string MillionsText(Currency m);

// A bid between its step buttons: always with its decimal, as the steps move it by tenths, and
// every decimal a price carries: "2,0", "12,5", "7,75" in Finnish.
std::string BidText(Currency m);

// A money field kept as a plain number (offers, bids) as exact money.
Currency MoneyOf(double millions);

} // namespace vp
