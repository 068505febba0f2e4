// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Words the shipped data files hold that are Finnish words rather than names: the countries of
// the drivers and the tracks. The screens show them through TrWord(), which finds them in the
// catalogue because DataWords.cpp lists each one there. Names (drivers, teams, makers, tracks)
// are never translated and are not listed.

#include <span>

namespace vp {

// Every such word, each once, in Finnish as the files write it.
std::span<const char* const> DataWords();

} // namespace vp
