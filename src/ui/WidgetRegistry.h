// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's half of the screen registry: one row per screen of the core's registry that the
// window draws, saying how its widget is made. The main window, the screenshot tour and the
// window tests walk these rows.

#include <QWidget>
#include <functional>
#include <vector>

#include "ui/ScreenWidget.h"

namespace vp::ui {

using Changed = std::function<void()>;

struct WidgetRow {
    ScreenId id;
    // Exactly one of the two is set, as the core's row says screen or dialog.
    ScreenWidget* (*screen)(Shell&, Changed, QWidget* parent) = nullptr;
    DialogWidget* (*dialog)(Shell&, Changed, QWidget* parent) = nullptr;
};

const std::vector<WidgetRow>& WidgetRows();
const WidgetRow* FindWidgetRow(ScreenId id);

} // namespace vp::ui
