// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The weekly news bulletin.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/ScreenWidget.h"

namespace vp::ui {

// Shows the weekly news view: the programme's title, a greeting, the scrolling body, a closing
// line and an OK button that passes to the shell.
class NewsWidget : public ScreenWidget {
    Q_OBJECT
  public:
    NewsWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;
    QLabel *programme, *greeting, *closing;
    QPlainTextEdit* body;
    QPushButton* ok;
};

} // namespace vp::ui
