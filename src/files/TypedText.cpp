// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/TypedText.h"

#include <charconv>
#include <cmath>

#include "files/Cp1252.h"
#include "world/Tr.h"

namespace vp {

namespace {

// The code points of UTF-8 text; false when it is not valid UTF-8.
bool CodePoints(std::string_view s, std::u32string& out) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        int extra = b0 < 0x80             ? 0
                    : (b0 & 0xE0) == 0xC0 ? 1
                    : (b0 & 0xF0) == 0xE0 ? 2
                    : (b0 & 0xF8) == 0xF0 ? 3
                                          : -1;
        // For a lead byte with extra continuation bytes, all of them must lie before the end; the
        // +1 lets a plain ASCII byte pass. For example, a lone "\xC3" at the end gives i=0,
        // extra=1 and 1 >= 1, so it is refused.
        if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) return false;
        // Keeps only the payload bits of the lead byte; each continuation byte then adds six more
        // bits.
        char32_t cp = extra == 0 ? b0 : extra == 1 ? (b0 & 0x1F) : extra == 2 ? (b0 & 0x0F) : (b0 & 0x07);
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        static constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms (C0 80 decodes to 0, below the two-byte minimum 0x80), UTF-16
        // surrogates and values past 0x10FFFF. Accepted code points are appended to out, which is
        // not cleared first.
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        out += cp;
        i += extra + 1;
    }
    return true;
}

// The inverse of CodePoints for one code point; the callers here pass only code points that
// CodePoints accepted.
std::string Utf8Of(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char32_t c) {
    return c == ' ' || c == 0xA0;
} // Finnish groups thousands with a (no-break) space

// What may part the groups of three: a blank in either language, and in English the comma
// too ("1,000,000"), since there the point marks the decimals.
bool IsGroupMark(char32_t c) {
    return IsBlank(c) || (c == ',' && DecimalMark() == '.');
}

} // namespace

bool IsTypedDecimalMark(char32_t c) {
    return c == '.' || (c == ',' && DecimalMark() == ',');
}

std::optional<std::string> TypedTextProblem(std::string_view text) {
    std::u32string cps;
    // Each character is checked in turn, and the first problem found is the one reported.
    if (!CodePoints(text, cps)) return Tr("Tekstissä on merkkejä, joita ei voi tallentaa.");
    for (const char32_t c : cps) {
        if (c == '"') return Tr("Tekstissä ei voi olla lainausmerkkiä (\").");
        if (c == '\r' || c == '\n') return Tr("Tekstissä ei voi olla rivinvaihtoa.");
        // Covers the C0 controls, DEL and the C1 range.
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F))
            return Tr("Tekstissä ei voi olla ohjausmerkkejä.");
        try {
            // The character is encoded alone, and an EncodingError means Windows-1252 has no byte
            // for it.
            EncodeCp1252(Utf8Of(c));
        } catch (const EncodingError&) {
            // TRANSLATORS: {1} a typed character the files cannot hold
            return Fill(Tr("Merkkiä {1} ei voi tallentaa. Käytä tavallisia kirjaimia (esimerkiksi ä, ö, é)."),
                        Utf8Of(c));
        }
    }
    return std::nullopt;
}

std::optional<std::string> TypedNameProblem(std::string_view name) {
    if (auto problem = TypedTextProblem(name)) return problem;
    std::u32string cps;
    // The result is not checked because TypedTextProblem has already accepted the text as UTF-8.
    CodePoints(name, cps);
    // Empty text and text made only of blanks both reach the missing-name message.
    for (const char32_t c : cps)
        if (!IsBlank(c)) return std::nullopt;
    return Tr("Nimi puuttuu! Kirjoita nimi.");
}

TypedAmount ParseTypedAmount(std::string_view text) {
    TypedAmount result;
    const auto refusal = [text] {
        // TRANSLATORS: {1} what the player typed; the example shows the language's decimal mark
        return Fill(Tr("\"{1}\" ei ole luku. Kirjoita summa numeroina, esimerkiksi 1000 tai 2,5."), text);
    };
    std::u32string cps;
    if (!CodePoints(text, cps)) {
        result.problem = Tr("Summa ei ole luku. Kirjoita summa numeroina, esimerkiksi 1000 tai 2,5.");
        return result;
    }
    std::size_t i = 0, end = cps.size();
    while (i < end && IsBlank(cps[i])) ++i;
    while (end > i && IsBlank(cps[end - 1])) --end;
    // Text made only of blanks ends here with value 0 and no problem.
    if (i == end) return result; // an empty box is no amount: 0
    std::string number;
    // A '+' is dropped and a '-' is kept for from_chars.
    if (cps[i] == '+' || cps[i] == '-') {
        if (cps[i] == '-') number += '-';
        ++i;
    }
    // digits counts every digit, while groupDigits counts the digits since the last group mark. "1
    // 000" gives groupDigits 1, then 0 at the gap, then 3.
    int digits = 0, groupDigits = 0;
    bool separator = false, grouped = false;
    for (; i < end; ++i) {
        const char32_t c = cps[i];
        if (IsDigit(c)) {
            number += static_cast<char>(c);
            ++digits;
            ++groupDigits;
        } else if (IsGroupMark(c) && !separator &&
                   (grouped ? groupDigits == 3 : groupDigits >= 1 && groupDigits <= 3) && i + 1 < end &&
                   IsDigit(cps[i + 1])) {
            // A thousands gap: the groups after the first hold exactly three digits.
            grouped = true;
            // A second gap is accepted only after exactly three digits, so "1 00 000" stops at its
            // second blank.
            groupDigits = 0;
        } else if (IsTypedDecimalMark(c) && !separator) {
            // A decimal mark that ends a short group stops the scan, which leaves i short of end
            // and refuses the amount.
            if (grouped && groupDigits != 3) break;
            separator = true;
            number += '.';
        } else {
            // Any other character stops the scan, and the check below turns that into a refusal.
            break;
        }
    }
    // In English "2,5" becomes a group of one digit, so it is refused because its last group does
    // not hold three digits.
    if (i != end || digits == 0 || (grouped && !separator && groupDigits != 3)) {
        result.problem = refusal();
        return result;
    }
    double v = 0;
    const char* first = number.data();
    // number holds only an optional '-', digits and at most one '.'.
    const auto r = std::from_chars(first, first + number.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // A number all the same: too large for any range a caller has.
        result.value = number[0] == '-' ? -HUGE_VAL : HUGE_VAL;
        return result;
    }
    if (r.ec != std::errc() || r.ptr != first + number.size()) {
        result.problem = refusal();
        return result;
    }
    // Adding +0.0 turns -0.0 into +0.0, so "-0" reads as 0.
    result.value = v + 0.0; // no negative zero
    return result;
}

} // namespace vp
