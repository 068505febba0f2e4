// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's own icon (packaging/icons/vauhtipomo-64.png), as the build writes it out: its
// pixels row by row, QImage::Format_ARGB32.

#include <cstdint>

namespace vp::ui {

extern const int WindowIconSize;
extern const std::uint32_t WindowIconPixels[];

} // namespace vp::ui
