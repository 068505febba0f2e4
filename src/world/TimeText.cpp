// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/TimeText.h"

#include <charconv>

namespace vp {

namespace {

// The formats only ever see whole milliseconds. A time below zero cannot come out of a
// session, but a gap could if a caller compares the wrong cars; it then reads as the same
// text with a minus sign instead of garbage digits.
struct Split {
    bool negative;
    std::uint64_t ms;
};
Split split(std::int64_t ms) {
    return ms < 0 ? Split{true, 0 - static_cast<std::uint64_t>(ms)}
                  : Split{false, static_cast<std::uint64_t>(ms)};
}

// Builds a time text in place: a session lists every car's time each lap, so no printf.
class TimeWriter {
  public:
    explicit TimeWriter(bool negative) {
        if (negative) *p_++ = '-';
    }
    // v with at least `width` digits, zeros in front.
    TimeWriter& number(std::uint64_t v, int width) {
        char digits[24];
        const auto r = std::to_chars(digits, digits + sizeof digits, v);
        for (auto n = r.ptr - digits; n < width; ++n) *p_++ = '0';
        for (const char* d = digits; d != r.ptr; ++d) *p_++ = *d;
        return *this;
    }
    TimeWriter& put(char c) {
        *p_++ = c;
        return *this;
    }
    std::string text() const { return std::string(buf_, static_cast<std::size_t>(p_ - buf_)); }

  private:
    char buf_[80];
    char* p_ = buf_;
};

} // namespace

std::string LapTimeText(std::int64_t ms) {
    const auto [negative, t] = split(ms);
    return TimeWriter(negative)
        .number(t / 60000, 1)
        .put(':')
        .number(t / 1000 % 60, 2)
        .put('.')
        .number(t % 1000, 3)
        .text();
}

std::string RaceTimeText(std::int64_t ms) {
    const auto [negative, t] = split(ms);
    return TimeWriter(negative)
        .number(t / 3600000, 1)
        .put(':')
        .number(t / 60000 % 60, 2)
        .put(':')
        .number(t / 1000 % 60, 2)
        .put('.')
        .number(t % 1000, 3)
        .text();
}

std::string RaceGapText(std::int64_t ms) {
    const auto [negative, t] = split(ms);
    return TimeWriter(negative)
        .number(t / 60000, 2)
        .put(':')
        .number(t / 1000 % 60, 2)
        .put('.')
        .number(t % 1000, 3)
        .text();
}

std::string LapGapText(std::int64_t ms) {
    const auto [negative, t] = split(ms);
    return TimeWriter(negative).number(t / 1000, 1).put('.').number(t % 1000, 3).text();
}

} // namespace vp
