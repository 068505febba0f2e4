// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A screen drawn larger or smaller, evenly: every size a screen sets for itself when it is built
// (its controls' smallest and largest sizes, its own letter sizes, the margins and spacings of its
// layouts, its tables' row heights) is remembered as built at the screen's own size and scaled
// with the zoom, as the letters are, so the screen keeps its proportions at any size.

#include <QFont>
#include <QWidget>

namespace vp::ui {

// Called once, right after the screen is built with the window's own letters (at scale 1).
void RememberBuiltSizes(QWidget* screen);

// Sets every remembered size for `scale`; `base` is the window's own font.
void ScaleScreen(QWidget* screen, double scale, const QFont& base);

} // namespace vp::ui
