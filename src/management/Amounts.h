// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Amounts the player types in millions of euros (the bank's and the factory's boxes).

#include <string>

#include "world/Tr.h"
#include "world/Values.h"

namespace vp {

// A typed amount, read or refused. A refused amount carries the message to show, in the chosen
// language, and must change nothing.
struct TypedMillions {
    bool ok = false;
    Currency millions;   // as typed, up to four decimals (more are dropped); never negative
    std::string refusal; // why it was refused, for an information box
};

// The largest amount anyone can mean: a million million euros.
inline constexpr long long LargestTypedMillions = 1'000'000;

// Reads "12", "2,9", "2.9", " 7 ", ",5" (the comma only where it is the language's decimal
// mark). Refuses an empty box, anything that is not a plain decimal number, a negative amount
// and anything above LargestTypedMillions. The rules that take whole millions drop the
// fraction themselves.
TypedMillions ParseMillions(const std::string& typed);

// The title of the box that tells a refusal (translated where shown).
inline constexpr const char* AmountRefusalTitle = N_("Info");

} // namespace vp
