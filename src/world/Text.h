// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as the game writes them: the files' plain decimals, always with a point, and the
// screens' ones with the decimal mark of the player's language (DecimalMark(): a comma in
// Finnish, a point in English).

#include <string>

#include "world/Values.h"

namespace vp {

// The files' form, "12.5" whatever the language; the screens take DecimalText.
std::string FormatCurrency(Currency c);

// A level or other decimal value as the screens show it: the language's decimal mark, no
// trailing zeros.
std::string DecimalText(double v, int maxDecimals = 4);
std::string DecimalText(Currency c);

// The office's cash text: the euro amount cut into groups of three characters from the right (a
// leading blank or minus sign counts as a character), then the millions with two decimals:
// "  100 000 000  € (100,00 M€)"; the millions take the language's decimal mark.
std::string OfficeCashText(Currency euros);

} // namespace vp
