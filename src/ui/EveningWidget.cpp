// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EveningWidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "events/Evening.h"
#include "ui/QtDialogs.h"
#include "ui/WeekScreens.h"

namespace vp::ui {

namespace {
// Makes a word-wrapping label aligned to the top left that shows its text as plain text, so any
// markup-like characters in the view's strings appear as they are.
QLabel* WrappedLabel(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    return l;
}
} // namespace

// The shell owns the evening model; it is looked up under its screen id on every call, so the
// widget keeps no copy of the model's state.
EveningScreen& EveningWidget::model() {
    return shell_.model<EveningScreen>(ScreenId::Evening);
}

EveningWidget::EveningWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    manager = new QLabel(this);
    QFont bold = manager->font();
    bold.setBold(true);
    manager->setFont(bold);
    manager->setAlignment(Qt::AlignRight);
    layout->addWidget(manager);
    heading = new QLabel(this);
    heading->setFont(bold);
    layout->addWidget(heading);
    message = WrappedLabel(this);
    message->setObjectName("eveningMessage");
    // Stretch factors 3, 2 and 2 give the message three sevenths of the spare height and the
    // outcome and notes two sevenths each.
    layout->addWidget(message, 3);
    outcome = WrappedLabel(this);
    QFont italic = outcome->font();
    italic.setItalic(true);
    outcome->setFont(italic);
    layout->addWidget(outcome, 2);
    notes = new QPlainTextEdit(this);
    notes->setReadOnly(true);
    notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(notes, 2);
    sleep = new QLabel(this);
    layout->addWidget(sleep);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    yes = new QPushButton(this);
    no = new QPushButton(this);
    ok = MainButton("OK", this);
    buttons->addWidget(yes);
    buttons->addWidget(no);
    buttons->addWidget(ok);
    layout->addLayout(buttons);

    // An answer goes to the model, then notifyChanged reports it so the window can redraw what the
    // model now says.
    connect(yes, &QPushButton::clicked, this, [this] {
        model().yes();
        notifyChanged();
    });
    connect(no, &QPushButton::clicked, this, [this] {
        model().no();
        notifyChanged();
    });
    // OK goes to the shell rather than the evening model, since it is the shell that moves on from
    // this screen.
    connect(ok, &QPushButton::clicked, this, [this] {
        shell_.ok();
        notifyChanged();
    });
}

// Every label, caption and visibility is set afresh from one view, so calling this again after any
// change leaves the widget matching the model.
void EveningWidget::render() {
    const EveningView v = model().view();
    heading->setText(q(v.heading));
    manager->setText(q(v.manager));
    manager->setVisible(v.managerVisible);
    // The message's line breaks are carriage returns.
    QString text = q(v.message);
    text.replace('\r', '\n');
    message->setText(text);
    QString answer = q(v.outcome);
    answer.replace('\r', '\n');
    outcome->setText(answer);
    outcome->setVisible(v.outcomeVisible);
    QString noteText = q(v.notes);
    // The notes only lose their carriage returns, so a CR LF break such as "a\r\nb" becomes
    // "a\nb".
    noteText.remove('\r');
    notes->setPlainText(noteText);
    notes->setVisible(v.notesVisible);
    sleep->setText(q(v.sleep));
    sleep->setVisible(v.sleepVisible);
    yes->setText(q(v.yesCaption));
    no->setText(q(v.noCaption));
    // Yes and no share a single visibility flag, so they always appear and disappear together.
    yes->setVisible(v.answersVisible);
    no->setVisible(v.answersVisible);
    ok->setText(q(v.okCaption));
    ok->setVisible(v.okVisible);
}

} // namespace vp::ui
