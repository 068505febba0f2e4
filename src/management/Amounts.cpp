// SPDX-License-Identifier: GPL-3.0-or-later
#include "management/Amounts.h"

#include <cctype>
#include <cstdint>

#include "files/TypedText.h"
#include "world/Tr.h"

namespace vp {

namespace {

TypedMillions Refuse(const char* why) {
    TypedMillions r;
    r.refusal = why;
    return r;
}

// TRANSLATORS: the example amounts use the decimal mark the player types in this language.
const char* const NotANumber = N_("Summa ei kelpaa. Kirjoita luku, esimerkiksi 12 tai 2,5.");

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

TypedMillions ParseMillions(const std::string& typed) {
    std::size_t b = 0, e = typed.size();
    while (b < e && IsBlank(typed[b])) ++b;
    while (e > b && IsBlank(typed[e - 1])) --e;
    const std::string s = typed.substr(b, e - b);
    if (s.empty()) return Refuse(Tr("Kirjoita summa miljoonina euroina."));
    if (s[0] == '-') return Refuse(Tr("Summa ei voi olla negatiivinen."));

    std::int64_t whole = 0;
    std::int64_t fraction = 0; // ten-thousandths
    int fractionDigits = 0;
    int wholeDigits = 0;
    bool separator = false;
    bool tooLarge = false;
    for (char c : s) {
        // The point always; the comma in Finnish, where it is the decimal mark (in English it
        // groups thousands, and "1,000" must not be read as one).
        if (IsTypedDecimalMark(static_cast<unsigned char>(c))) {
            if (separator) return Refuse(Tr(NotANumber));
            separator = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) return Refuse(Tr(NotANumber));
        const int digit = c - '0';
        if (!separator) {
            ++wholeDigits;
            // Stop counting once past the cap: the digits that follow cannot bring it back.
            if (whole > LargestTypedMillions)
                tooLarge = true;
            else
                whole = whole * 10 + digit;
        } else if (++fractionDigits <= 4) {
            fraction = fraction * 10 + digit;
        }
    }
    if (wholeDigits == 0 && fractionDigits == 0) return Refuse(Tr(NotANumber));
    for (int k = fractionDigits; k < 4; ++k) fraction *= 10;
    if (tooLarge || whole > LargestTypedMillions || (whole == LargestTypedMillions && fraction > 0))
        return Refuse(Tr("Summa on liian suuri."));
    TypedMillions r;
    r.ok = true;
    r.millions = Currency::fromRaw(whole * Currency::Scale + fraction);
    return r;
}

} // namespace vp
