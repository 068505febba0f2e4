// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NewsWidget.h"

#include <QVBoxLayout>

#include "events/News.h"
#include "ui/WeekScreens.h"

namespace vp::ui {

namespace {
QLabel* wrappedLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    return label;
}
} // namespace

NewsWidget::NewsWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    programme = wrappedLabel(this);
    QFont title = programme->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.2);
    programme->setFont(title);
    layout->addWidget(programme);
    greeting = wrappedLabel(this);
    layout->addWidget(greeting);
    // The bulletin's body: read-only, bold, scrolling when a long item and the week's notices
    // do not fit.
    body = new QPlainTextEdit(this);
    body->setReadOnly(true);
    body->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    body->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont bold = body->font();
    bold.setBold(true);
    body->setFont(bold);
    body->setAccessibleName(QTr("Uutiset"));
    layout->addWidget(body, 1);
    closing = wrappedLabel(this);
    layout->addWidget(closing);
    ok = MainButton("OK", this);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, [this] {
        shell_.ok();
        notifyChanged();
    });
}

void NewsWidget::render() {
    const NewsView v = shell_.model<NewsScreen>(ScreenId::News).view();
    programme->setText(q(v.programme));
    greeting->setText(q(v.greeting));
    // The view's line breaks are CR LF; the text box wants plain line feeds.
    QString text = q(v.body);
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    body->setPlainText(text);
    closing->setText(q(v.closing));
    ok->setText(q(v.okCaption));
}

} // namespace vp::ui
