// SPDX-License-Identifier: GPL-3.0-or-later
#include "management/Negotiation.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "world/Text.h"
#include "world/Tr.h"

namespace vp {

namespace {

// One tenth of a Currency unit in raw form: the step ">" and "<" move a bid by, and the rounding
// unit of MillionsOneDecimal.
constexpr std::int64_t Tenth = Currency::Scale / 10;

// Moves the sign into the numerator and divides out the gcd. For example, (6, -10) becomes (-6,
// 10) and then (-3, 5). A zero numerator gives gcd = den, so it reduces to 0/1. A zero denominator
// throws.
Ratio Reduced(std::int64_t num, std::int64_t den) {
    if (den == 0) throw std::logic_error("ratio with a zero denominator");
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t g = std::gcd(num < 0 ? -num : num, den);
    return g > 1 ? Ratio{num / g, den / g} : Ratio{num, den};
}

} // namespace

// ---- Bids and lengths ----------------------------------------------------------------------

Currency StepBid(Currency bid, BidStep step, TenthFloor floor) {
    // "<<" takes 1 only from a bid of at least 1. "<" checks its floor: with AtLeastOne, 0.9 stays
    // 0.9. With AboveZero, 0.05 steps to -0.05, which the final max turns into 0.
    const Currency one(1);
    const Currency tenth = Currency::fromRaw(Tenth);
    switch (step) {
    case BidStep::UpOne:
        return bid + one;
    case BidStep::UpTenth:
        return bid + tenth;
    case BidStep::DownOne:
        if (bid >= one) bid -= one;
        break;
    case BidStep::DownTenth: {
        const bool may = floor == TenthFloor::AboveZero ? bid > Currency(0) : bid >= one;
        if (may) bid -= tenth;
        break;
    }
    }
    return std::max(bid, Currency(0));
}

// The upper bound is raised to at least 1, because std::clamp needs lo <= hi. With maxYears 0,
// every value therefore becomes 1.
int ClampYears(int years, int maxYears) {
    return std::clamp(years, 1, std::max(1, maxYears));
}

// ---- Exact thresholds ------------------------------------------------------------------------

Ratio operator+(Ratio a, Ratio b) {
    // Cross-multiplies and then reduces. The products stay small only because the rules'
    // denominators are small.
    return Reduced(a.num * b.den + b.num * a.den, a.den * b.den);
}
Ratio operator-(Ratio a, Ratio b) {
    return Reduced(a.num * b.den - b.num * a.den, a.den * b.den);
}
Ratio operator*(Ratio a, Ratio b) {
    return Reduced(a.num * b.num, a.den * b.den);
}

// Both denominators are positive (Reduced keeps them so), so multiplying through keeps the
// direction of the comparison. The extra is in M€ and is scaled to raw units. Example: demand 10,
// factor 3/5. The left side is bid.raw x 5 and the right side is 30 x Scale, so a bid of exactly 6
// reaches it.
bool Reaches(Currency bid, const Threshold& x) {
    // bid >= price x f + e, in units of 1/10 000 M€, times the two denominators (small: the
    // rules' denominators are 3, 5, 50, 70 and 100 and their products):
    // bid x fd x ed >= price x fn x ed + en x Scale x fd.
    const std::int64_t lhs = bid.raw() * x.factor.den * x.extra.den;
    const std::int64_t rhs =
        x.price.raw() * x.factor.num * x.extra.den + x.extra.num * Currency::Scale * x.factor.den;
    return lhs >= rhs;
}

// Computed in floating point for display only; Reaches never uses it.
double ThresholdValue(const Threshold& x) {
    const double v =
        x.price.toDouble() * static_cast<double>(x.factor.num) / static_cast<double>(x.factor.den) +
        static_cast<double>(x.extra.num) / static_cast<double>(x.extra.den);
    return std::round(v * 10000.0) / 10000.0;
}

bool Insulting(Currency bid, Currency demand) {
    return !Reaches(bid, Threshold{demand, Ratio{3, 5}});
}

// Example: team 3, base 3, divisor 70 gives 70/70, which reduces to 1/1. Team 10 gives 77/70,
// which reduces to 11/10.
Ratio TeamFactor(int team, int base, int divisor) {
    return Reduced(divisor + team - base, divisor);
}

// Left unreduced: the denominator stays 100 until the ratio is combined with another.
Ratio RandomHundredths(Random& rnd) {
    return Ratio{rnd.draw(10), 100};
}

// Ages 25 and 35 both fall in the middle band. Example: 3 years at age 36 gives -3/3, which
// reduces to -1/1.
Ratio DriverLengthTerm(int years, int age) {
    if (age < 25) return Reduced(years, 3);
    if (age > 35) return Reduced(-years, 3);
    return Reduced(years, 5);
}

// ---- One round of talks ----------------------------------------------------------------------

const char* TextOf(const NegotiationTexts& texts, const NegotiationResult& r) {
    // Texts are numbered from 1. A number outside the outcome's group makes .at() throw
    // std::out_of_range; "not enough" alone allows 6..10.
    const int i = r.text - 1;
    switch (r.outcome) {
    case Outcome::Insulted:
        return texts.insulted.at(i);
    case Outcome::NotEnough:
        return texts.notEnough.at(i);
    case Outcome::WalksAway:
        return texts.walksAway.at(i);
    case Outcome::Accepts:
        return texts.accepts.at(i);
    case Outcome::Glad:
        return texts.glad.at(i);
    }
    // Reached only for a value outside the five enumerators.
    return "";
}

NegotiationResult Negotiate(Random& rnd, Currency bid, Currency demand,
                            const std::function<Threshold()>& accept,
                            const std::function<Threshold()>& glad) {
    if (Insulting(bid, demand)) return {Outcome::Insulted, rnd.wholeNumber(5)};
    if (!Reaches(bid, accept())) {
        // The text is drawn before the walk-away die even when a walk-away then replaces it. This
        // keeps the order of draws fixed, so the same seed always gives the same talks.
        const int text = rnd.wholeNumber(10);
        // One chance in four that the other side has had enough.
        if (rnd.wholeNumber(4) == 3) return {Outcome::WalksAway, rnd.wholeNumber(5)};
        return {Outcome::NotEnough, text};
    }
    // The acceptance text is drawn before glad() is built, so any random term inside glad() comes
    // after it.
    const int text = rnd.wholeNumber(5);
    if (Reaches(bid, glad())) return {Outcome::Glad, rnd.wholeNumber(5)};
    return {Outcome::Accepts, text};
}

// "Not enough" changes neither flag, and an acceptance leaves open as it was.
void Settle(Outcome o, bool& open, bool& agreed) {
    if (Breaks(o)) {
        open = false;
        agreed = false;
    } else if (Agrees(o)) {
        agreed = true;
    }
}

// ---- Status texts ------------------------------------------------------------------------------

const char* OfferStatusText(bool open, bool agreed) {
    if (!open) return OfferClosedText;
    return agreed ? HarmonyText : OfferTalksText;
}

const char* RenewalStatusText(bool open, bool agreed) {
    if (!open) return RenewalClosedText;
    return agreed ? HarmonyText : RenewalTalksText;
}

// ---- Money texts ---------------------------------------------------------------------------------

std::string MillionsOneDecimal(Currency m) {
    // Halves away from zero, as the format "0.0" rounds.
    const std::int64_t raw = m.raw();
    // Rounds half away from zero on the magnitude and then restores the sign. 12.45 gives 125
    // tenths, "12,5", and -0.05 gives -1, "-0,1". A result of 0 tenths prints unsigned.
    const std::int64_t half = Tenth / 2;
    const std::int64_t tenths = raw >= 0 ? (raw + half) / Tenth : -((-raw + half) / Tenth);
    const std::int64_t mag = tenths < 0 ? -tenths : tenths;
    std::string s = std::to_string(mag / 10) + DecimalMark() + std::to_string(mag % 10);
    return tenths < 0 ? "-" + s : s;
}

std::string MillionsText(Currency m) {
    return DecimalText(m);
}

std::string BidText(Currency m) {
    std::string s = DecimalText(m);
    // Adds a decimal only when DecimalText wrote none: "2" becomes "2,0", while "7,75" keeps both
    // of its decimals.
    if (s.find(DecimalMark()) == std::string::npos) s += std::string{DecimalMark(), '0'};
    return s;
}

Currency MoneyOf(double millions) {
    return Currency::fromDouble(millions);
}

} // namespace vp
