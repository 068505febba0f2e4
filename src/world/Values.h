// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value kinds of the world: exact money, the "number" that remembers being empty,
// and the small integer and float kinds the tables use.

#include <cmath>
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vp {

// Fixed-point money with exactly four decimals: value x 10 000 kept in a 64-bit integer,
// so that sums and differences never drift.
class Currency {
  public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    constexpr Currency(int whole) : raw_(std::int64_t{whole} * Scale) {}
    constexpr Currency(long whole) : raw_(std::int64_t{whole} * Scale) {}
    constexpr Currency(long long whole) : raw_(std::int64_t{whole} * Scale) {}

    static constexpr Currency fromRaw(std::int64_t raw) {
        Currency c;
        c.raw_ = raw;
        return c;
    }
    // Rounds to four decimals, halves to even (the rule money conversions have always used here).
    static Currency fromDouble(double v) {
        const double scaled = v * static_cast<double>(Scale);
        if (!std::isfinite(scaled) || std::fabs(scaled) > 9.2e18)
            throw std::range_error("currency value out of range");
        return fromRaw(static_cast<std::int64_t>(std::nearbyint(scaled)));
    }

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / static_cast<double>(Scale); }

    constexpr Currency operator-() const { return fromRaw(-raw_); }
    constexpr Currency& operator+=(Currency o) {
        raw_ += o.raw_;
        return *this;
    }
    constexpr Currency& operator-=(Currency o) {
        raw_ -= o.raw_;
        return *this;
    }
    friend constexpr Currency operator+(Currency a, Currency b) { return fromRaw(a.raw_ + b.raw_); }
    friend constexpr Currency operator-(Currency a, Currency b) { return fromRaw(a.raw_ - b.raw_); }
    friend constexpr Currency operator*(Currency a, std::int64_t k) { return fromRaw(a.raw_ * k); }
    friend constexpr Currency operator*(std::int64_t k, Currency a) { return fromRaw(a.raw_ * k); }
    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr auto operator<=>(Currency a, Currency b) = default;

  private:
    std::int64_t raw_ = 0;
};

// What a Currency counts. The three share one exact type; the alias on a field and a
// parameter says which unit it holds, so a sum of euros and millions reads wrong at a glance.
using Euros = Currency;    // whole euros: a team's cash, the weekly accounts
using Millions = Currency; // millions of euros: prices, salaries, sponsor money, bids
using Level = Currency;    // a part's 0..20 level or reliability, and other step-wise grades

// The top of a part's level and reliability.
inline constexpr Level TopLevel = Level(20);
// What a step does to a level that already stands outside 0..20 (an earlier event may have
// pushed it there): the news leave it where it stands, the evening's events bring it back to
// the bound it crossed.
enum class BeyondRange { Kept, Clamped };
inline void RaiseLevel(Level& level, Level step, BeyondRange beyond) {
    const Level top = beyond == BeyondRange::Kept && TopLevel < level ? level : TopLevel;
    level = level + step < top ? level + step : top;
}
inline void LowerLevel(Level& level, Level step, BeyondRange beyond) {
    const Level bottom = beyond == BeyondRange::Kept && level < Level(0) ? level : Level(0);
    level = bottom < level - step ? level - step : bottom;
}

// Euro amounts are written with digit separators (10'000'000); a figure the rules give in
// millions becomes euros through this factor.
inline constexpr std::int64_t EurosPerMillion = 1'000'000;

// A dynamically typed number: empty until first assigned, then a whole or fractional value.
// Empty reads as 0 everywhere; the files write it as an empty field, so the flag is kept.
class Number {
  public:
    constexpr Number() = default;
    constexpr Number(double v) : empty_(false), value_(v) {}
    constexpr Number(int v) : empty_(false), value_(v) {}
    constexpr Number(long v) : empty_(false), value_(static_cast<double>(v)) {}
    constexpr Number(long long v) : empty_(false), value_(static_cast<double>(v)) {}
    Number(Currency c) : empty_(false), value_(c.toDouble()) {}

    static constexpr Number empty() { return Number(); }

    constexpr bool isEmpty() const { return empty_; }
    constexpr double value() const { return empty_ ? 0.0 : value_; }
    constexpr operator double() const { return value(); }
    // Whole part towards minus infinity, as loops and indices use it.
    int floorInt() const { return static_cast<int>(std::floor(value())); }

    // Identity, not numeric equality: an empty number differs from an assigned 0.
    constexpr bool sameAs(const Number& o) const { return empty_ == o.empty_ && value() == o.value(); }

  private:
    bool empty_ = true;
    double value_ = 0.0;
};

} // namespace vp
