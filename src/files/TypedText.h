// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player types goes into the files as it stands, so it is checked where it is typed:
// a name the files cannot hold, or an amount that is not wholly a number, is refused with a
// message for the player before anything is stored. Every screen with a text box uses these.

#include <optional>
#include <string>
#include <string_view>

namespace vp {

// Why typed text cannot be stored, in the player's language, or nothing when it can: a double quote (the
// files' string delimiter), a line break or another control character, a character
// Windows-1252 cannot hold, or text that is not valid UTF-8. Empty text is acceptable here.
std::optional<std::string> TypedTextProblem(std::string_view text);

// As TypedTextProblem, and a name must hold something besides blanks.
std::optional<std::string> TypedNameProblem(std::string_view name);

// A typed amount: optional blanks around it, an optional sign, digits (groups of three may be
// parted by blanks, "1 000"), and one decimal mark (IsTypedDecimalMark). In English the comma
// parts groups too ("1,000.5"). Empty text is 0. Anything else ("5abc", "1e6", "1.5.5", "abc",
// in English "2,5") is refused with a message for the player, never read as its first digits.
// The range is the caller's to check.
// Whether a typed character marks the decimals: a point in either language, and in Finnish the
// comma too (the Finnish mark, while a point is what a keypad types).
bool IsTypedDecimalMark(char32_t c);

struct TypedAmount {
    double value = 0;
    std::optional<std::string> problem;
    bool ok() const { return !problem; }
};
TypedAmount ParseTypedAmount(std::string_view text);

} // namespace vp
