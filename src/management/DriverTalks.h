#pragma once
// Salary talks with a driver: the market's hiring talks and the line-up's contract renewals
// follow one rule and differ only in their texts and in how low a bid may be stepped.

#include <array>
#include <string>

#include "world/Game.h"

namespace vp {

enum class DriverTalkOutcome { Insulted, NotEnough, WalkedAway, Accepted, AcceptedGladly };

// The driver's answers, each group in the order of its random number.
struct DriverTalkTexts {
    std::array<const char*, 5> insulted;
    std::array<const char*, 10> notEnough;
    std::array<const char*, 5> walksAway;
    std::array<const char*, 5> accepts;
    std::array<const char*, 5> acceptsGladly;
};
extern const DriverTalkTexts MarketTalkTexts;  // a free driver asked to join
extern const DriverTalkTexts RenewalTalkTexts; // the team's own driver asked to stay

// What is on the table: his demand S and the bid B (M€ a year), the years y offered, his age
// and the number of the bidding team (better-placed teams, smaller numbers, pay less).
struct DriverTerms {
    Currency demand;
    Currency bid;
    int years = 1;
    int age = 0;
    int team = 0;
};

// The bid is an insult when it is below 0.6 x S; that ends the talks whatever else holds.
bool DriverInsulted(const DriverTerms& d);
// He signs when B >= L + S x (1 + (team - 3) / 70), L being the length term: y / 5 for ages
// 25..35, y / 3 for the young (they want extra for a long tie), -y / 3 above 35 (a discount).
bool DriverAccepts(const DriverTerms& d);
// ...and gladly when also B >= 1.5 x S x (1 + (team - 3) / 70).
bool DriverAcceptsGladly(const DriverTerms& d);

struct DriverTalk {
    DriverTalkOutcome outcome;
    std::string text;
};

// One round of talks with its draws: a text of the outcome's group; after a refusal one chance
// in four that he walks away (a walk-away text then replaces the refusal).
DriverTalk TalkToDriver(Random& random, const DriverTalkTexts& texts, const DriverTerms& d);

// The current player negotiates with the driver in `slot` for `years` at NegotiationOffer: the
// bid is kept as the player's last bid with him, an insult or a walk-away ends his willingness
// towards this player (and any deal), an acceptance is recorded. The other player's talks with
// the same driver are untouched.
DriverTalk NegotiateWithDriver(Game& g, int slot, int years, const DriverTalkTexts& texts);

// The four bid buttons "<<", "<", ">", ">>".
enum class BidStep { DownOne, DownTenth, UpTenth, UpOne };
// The market lets "<" go while the bid is above 0 and "<<" while it is at least 1 M€.
bool MarketBidStepAllowed(Currency bid, BidStep step);
// A renewal lets both downward steps go only while the bid is at least 1 M€, so "<" stops at 0.9.
bool RenewalBidStepAllowed(Currency bid, BidStep step);
// The bid after one step (+1, +0.1, -0.1 or -1 M€), whether allowed or not.
Currency SteppedBid(Currency bid, BidStep step);

// A salary or bid with one decimal and the Finnish comma ("2,0").
std::string OneDecimalText(Currency millions);

} // namespace vp
