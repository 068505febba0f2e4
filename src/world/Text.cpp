// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "world/Tr.h"

namespace vp {

std::string FormatCurrency(Currency c) {
    const std::int64_t raw = c.raw();
    const bool negative = raw < 0;
    // Magnitude as unsigned, so the most negative value does not overflow.
    const std::uint64_t mag =
        negative ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    std::string out = negative ? "-" : "";
    out += std::to_string(mag / Currency::Scale);
    std::uint64_t frac = mag % Currency::Scale;
    if (frac != 0) {
        std::string digits = std::to_string(frac);
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0') digits.pop_back();
        out += '.';
        out += digits;
    }
    return out;
}

std::string OfficeCashText(Currency euros) {
    // The plain decimal text with its sign character, then cut from the right into threes.
    std::string plain = FormatCurrency(euros);
    if (plain[0] != '-') plain.insert(0, " ");
    std::vector<std::string> groups;
    for (int end = static_cast<int>(plain.size()); end > 0; end -= 3) {
        const int start = std::max(0, end - 3);
        groups.insert(groups.begin(), plain.substr(start, end - start));
    }
    std::string text;
    for (const auto& g : groups) text += g + " ";
    // Millions with exactly two decimals, rounded half away from zero.
    const double millions = std::round(euros.toDouble() / 1e6 * 100.0) / 100.0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", millions == 0 ? 0.0 : millions);
    std::string m = buf;
    for (char& c : m)
        if (c == '.' || c == ',') c = DecimalMark();
    return text + " € (" + m + " M€)";
}

std::string DecimalText(double v, int maxDecimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", maxDecimals, v);
    std::string s = buf;
    // snprintf may follow the process locale; normalise to the language's mark either way.
    const char mark = DecimalMark();
    for (char& c : s)
        if (c == '.' || c == ',') c = mark;
    if (s.find(mark) != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == mark) s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

std::string DecimalText(Currency c) {
    std::string s = FormatCurrency(c);
    const char mark = DecimalMark();
    for (char& ch : s)
        if (ch == '.') ch = mark;
    return s;
}

} // namespace vp
