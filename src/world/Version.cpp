// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Version.h"

#ifndef VAUHTIPOMO_VERSION
#error "VAUHTIPOMO_VERSION comes from the build"
#endif

namespace vp {

// Only this file sees the version, so a new version rebuilds one file.
const char* GameVersion() {
    return VAUHTIPOMO_VERSION;
}

} // namespace vp
