// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message-box port answered with real message boxes.

#include <QWidget>

#include "world/Dialogs.h"
#include "world/Tr.h"

namespace vp::ui {

class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    bool ask(const std::string& title, const std::string& text) override;
    void tell(const std::string& title, const std::string& text) override;

  private:
    QWidget* parent_;
};

inline QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// A text of the window in the player's language: written in Finnish, looked up with Tr().
inline QString QTr(const char* finnish) {
    return QString::fromUtf8(Tr(finnish));
}

} // namespace vp::ui
