// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen shows narrower than it needs: a one-line caption, a table cell or heading, an
// input box or a list box too narrow for its text, a tab a player must scroll to, or a control
// reaching out of the screen. The screenshot tour and the window tests both ask it, so a cut
// text is a fault the build reports rather than one a player finds.

#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "world/World.h"

namespace vp::ui {

// One line per fault: the kind of control, its text and the widths.
QStringList CutTexts(QWidget* screen);

// An input box wide enough for `longest`, the longest value it is meant to hold; the check
// above holds it to that as well as to what it holds now.
void HoldText(QLineEdit* box, const QString& longest);

// The widest of `texts`, each line of them, in `fm`.
int WidestText(const QFontMetrics& fm, const QStringList& texts);

// Every country a driver or a track of this world can have, and every driver's name the name
// pools can make: the longest values the tables that show them must hold.
QStringList KnownCountries(const World& w);
QStringList KnownDriverNames(const World& w);

} // namespace vp::ui
