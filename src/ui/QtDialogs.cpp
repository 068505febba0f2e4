// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtDialogs.h"

#include <QMessageBox>
#include <QPushButton>

namespace vp::ui {

// Yes and No are added as role buttons so that Enter presses Yes and Esc or closing the box counts
// as No; the answer is true only when Yes was the button clicked.
bool QtDialogs::ask(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Question, q(title), q(text), QMessageBox::NoButton, parent_);
    QPushButton* yes = box.addButton(QTr("Kyllä"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QTr("Ei"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

// Blocks in exec() until the player presses OK or closes the box.
void QtDialogs::tell(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Information, q(title), q(text), QMessageBox::Ok, parent_);
    box.exec();
}

} // namespace vp::ui
