// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Salary talks with a driver: the market's hiring talks and the line-up's contract renewals
// follow one rule and differ only in their texts and in how low a bid may be stepped. The
// negotiation itself (bid steps, the insult, the dice, the deal flags) is the one all contract
// screens share; this file adds what is the drivers' own: their thresholds and their answers.

#include <string>

#include "management/Negotiation.h"
#include "world/Game.h"
#include "world/Tr.h"

namespace vp {

// The driver's answers, each group in the order of its random number.
extern const NegotiationTexts MarketTalkTexts;  // a free driver asked to join
extern const NegotiationTexts RenewalTalkTexts; // the team's own driver asked to stay

// A renewal that broke down: the driver's own words, not the suppliers'.
inline constexpr const char* DriverRenewalClosedText = N_("En halua olla missään tekemisissä kanssanne!");
const char* DriverRenewalStatusText(bool open, bool agreed);

// What is on the table: his demand S (M€ a year), the years y offered, his age and the number
// of the bidding team (better-placed teams, smaller numbers, pay less).
struct DriverTerms {
    Currency demand;
    int years = 1;
    int age = 0;
    int team = 0;
};

// He signs for B >= L + S x (1 + (team - 3) / 70), L the length term (y / 5 for ages 25..35,
// y / 3 for the young, who want extra for a long tie, -y / 3 above 35, a discount)...
Threshold DriverAcceptThreshold(const DriverTerms& d);
// ...and gladly for B >= 1.5 x S x (1 + (team - 3) / 70). An insult (B < 0.6 x S) comes first.
Threshold DriverGladThreshold(const DriverTerms& d);

struct DriverTalk {
    Outcome outcome;
    std::string text; // his answer, in the player's language
};

// One round of talks at `bid`, with its dice.
DriverTalk TalkToDriver(Random& random, const NegotiationTexts& texts, const DriverTerms& d, Currency bid);

// The current player negotiates with the driver in `slot` for `years` at NegotiationOffer: the
// bid is kept as the player's last bid with him, an insult or a walk-away ends his willingness
// towards this player (and any deal), an acceptance is recorded. The other player's talks with
// the same driver are untouched.
DriverTalk NegotiateWithDriver(Game& g, int slot, int years, const NegotiationTexts& texts);

} // namespace vp
