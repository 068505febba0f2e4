#include "world/TimeText.h"

#include <cstdio>

namespace vp {

namespace {

// The formats only ever see whole milliseconds. A time below zero cannot come out of a
// session, but a gap could if a caller compares the wrong cars; it then reads as the same
// text with a minus sign instead of garbage digits.
struct Split {
    const char* sign;
    std::int64_t ms;
};
Split split(std::int64_t ms) {
    return ms < 0 ? Split{"-", -ms} : Split{"", ms};
}

std::string format(const char* pattern, const char* sign, long long a, long long b, long long c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, sign, a, b, c);
    return buf;
}

} // namespace

std::string LapTimeText(std::int64_t ms) {
    const auto [sign, t] = split(ms);
    const std::int64_t minutes = t / 60000;
    const std::int64_t seconds = (t - 60000 * minutes) / 1000;
    return format("%s%lld:%02lld.%03lld", sign, minutes, seconds, t - 60000 * minutes - 1000 * seconds);
}

std::string RaceTimeText(std::int64_t ms) {
    const auto [sign, t] = split(ms);
    const std::int64_t hours = t / 3600000;
    const std::int64_t minutes = (t - 3600000 * hours) / 60000;
    const std::int64_t seconds = (t - (minutes + 60 * hours) * 60000) / 1000;
    const std::int64_t thousandths = t - (minutes + 60 * hours) * 60000 - 1000 * seconds;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%lld:%02lld:%02lld.%03lld", sign, static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(seconds),
                  static_cast<long long>(thousandths));
    return buf;
}

std::string RaceGapText(std::int64_t ms) {
    const auto [sign, t] = split(ms);
    const std::int64_t minutes = t / 60000;
    const std::int64_t seconds = (t - 60000 * minutes) / 1000;
    return format("%s%02lld:%02lld.%03lld", sign, minutes, seconds, t - 60000 * minutes - 1000 * seconds);
}

std::string LapGapText(std::int64_t ms) {
    const auto [sign, t] = split(ms);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s%lld.%03lld", sign, static_cast<long long>(t / 1000),
                  static_cast<long long>(t % 1000));
    return buf;
}

} // namespace vp
