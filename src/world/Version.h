// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's version, as the build gives it (the project version in CMakeLists.txt).

namespace vp {

const char* GameVersion();

} // namespace vp
