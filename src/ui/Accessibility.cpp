// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "ui/QtDialogs.h"

namespace vp::ui {

namespace {

// Widget properties the helpers keep their notes in.
constexpr const char* CaptionProperty = "vpCaption";     // the QLabel a control sits by
constexpr const char* AutoNameProperty = "vpAutoName";   // the name last given here, not by hand
constexpr const char* AutoDescProperty = "vpAutoDesc";   // likewise the description
constexpr const char* LiveProperty = "vpLive";           // set by MarkLive
constexpr const char* FilledProperty = "vpFilled";       // a label empty when built: the screen fills it
constexpr const char* AnnouncedProperty = "vpAnnounced"; // the text last told
constexpr const char* WarningProperty = "vpWarning";

// The word told with a warning, in the player's language.
QString warningWord() {
    return QTr("Varoitus");
}

bool isControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

// A label can caption the control after it unless it is a paragraph of wrapped text.
bool isCaption(const QWidget* w) {
    const auto* l = qobject_cast<const QLabel*>(w);
    return l && !l->wordWrap();
}

QString plainText(const QString& text, Qt::TextFormat format) {
    QString t = text;
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(t)))
        t = QTextDocumentFragment::fromHtml(t).toPlainText();
    return t.trimmed();
}

QString labelText(const QLabel* l) {
    return plainText(l->text(), l->textFormat());
}

// A caption as a name: one line, without its closing colon.
QString asName(QString text) {
    text = text.simplified();
    while (text.endsWith(':')) text.chop(1);
    return text.trimmed();
}

// The bid steps and the help button show signs, which a screen reader would spell out.
QString signName(const QString& caption) {
    const QString c = caption.trimmed();
    if (c == "<<") return QTr("Laske tarjousta paljon");
    if (c == "<") return QTr("Laske tarjousta vähän");
    if (c == ">") return QTr("Nosta tarjousta vähän");
    if (c == ">>") return QTr("Nosta tarjousta paljon");
    if (c == "?") return QTr("Ohje");
    return {};
}

// Walks layouts in reading order: a box from its first item to its last, a grid row by row.
// Every label and control is listed; a control is tied to the caption that reads before it.
class Walker {
  public:
    std::vector<QWidget*> order;
    bool tie = false; // note each control's caption

    void container(QWidget* w) {
        if (w->layout()) layout(w->layout(), nullptr);
    }

    void widget(QWidget* w, QLabel* caption) {
        if (auto* l = qobject_cast<QLabel*>(w)) {
            order.push_back(l);
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            // The frame passes the focus on to its tab bar: both stand in the order, together.
            // A screen that hides the bar and turns its pages with buttons of its own keeps
            // both out: the focus would go to a bar nobody sees.
            if (!tabs->tabBar()->isHidden()) {
                order.push_back(tabs);
                order.push_back(tabs->tabBar());
            }
            for (int i = 0; i < tabs->count(); ++i) container(tabs->widget(i));
        } else if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
            // A text longer than the screen: the keyboard scrolls it where it stands.
            order.push_back(scroll);
            if (scroll->widget()) container(scroll->widget());
        } else if (isControl(w)) {
            // A button with a caption of its own is named by it, not by the text before it.
            const auto* button = qobject_cast<QAbstractButton*>(w);
            if (tie && caption && !(button && !button->text().trimmed().isEmpty())) {
                w->setProperty(CaptionProperty, QVariant::fromValue<QObject*>(caption));
                // The buddy is what a screen reader on Linux labels a list or a text box by.
                if (!caption->buddy() && caption->parentWidget() == w->parentWidget()) caption->setBuddy(w);
            }
            order.push_back(w);
        } else {
            container(w);
        }
    }

    void layout(QLayout* l, QLabel* inherited) {
        if (auto* grid = qobject_cast<QGridLayout*>(l)) {
            gridLayout(grid, inherited);
            return;
        }
        QLabel* caption = inherited;
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem* item = l->itemAt(i);
            if (QWidget* w = item->widget()) {
                if (isCaption(w)) caption = static_cast<QLabel*>(w);
                // A short wrapped line right before a control captions it as well.
                QWidget* before = i > 0 ? l->itemAt(i - 1)->widget() : nullptr;
                if (auto* l = qobject_cast<QLabel*>(before);
                    l && isControl(w) && !l->text().isEmpty() && labelText(l).size() <= 40)
                    caption = l;
                widget(w, caption);
            } else if (QLayout* sub = item->layout()) {
                layout(sub, caption);
            }
        }
    }

    void gridLayout(QGridLayout* g, QLabel* inherited) {
        struct Cell {
            int row, column;
            QLayoutItem* item;
        };
        std::vector<Cell> cells;
        for (int i = 0; i < g->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            g->getItemPosition(i, &row, &column, &rows, &columns);
            cells.push_back({row, column, g->itemAt(i)});
        }
        std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
            return std::tie(a.row, a.column) < std::tie(b.row, b.column);
        });
        // A control's caption: the first label of its row before it, else the label above it.
        auto captionOf = [&](const Cell& at) -> QLabel* {
            for (const Cell& c : cells)
                if (c.row == at.row && c.column < at.column && c.item->widget() &&
                    isCaption(c.item->widget()))
                    return static_cast<QLabel*>(c.item->widget());
            for (const Cell& c : cells)
                if (c.row == at.row - 1 && c.column == at.column && qobject_cast<QLabel*>(c.item->widget()))
                    return static_cast<QLabel*>(c.item->widget());
            return inherited;
        };
        for (const Cell& c : cells) {
            if (QWidget* w = c.item->widget())
                widget(w, captionOf(c));
            else if (QLayout* sub = c.item->layout())
                layout(sub, captionOf(c));
        }
    }
};

// The title of the frame or tab page a control is in.
QString frameTitle(const QWidget* w, const QWidget* root) {
    for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget()) {
        if (const auto* box = qobject_cast<const QGroupBox*>(p); box && !box->title().isEmpty())
            return asName(box->title().remove('&'));
        if (const auto* page = p->parentWidget(); page && qobject_cast<const QStackedWidget*>(page))
            if (const auto* tabs = qobject_cast<const QTabWidget*>(page->parentWidget()))
                if (const int i = tabs->indexOf(const_cast<QWidget*>(p)); i >= 0)
                    return asName(tabs->tabText(i).remove('&'));
    }
    return {};
}

// Sets a name or description the helpers own: one given by hand is never replaced.
void setOwned(QWidget* w, const char* property, const QString& text, bool description) {
    const QString current = description ? w->accessibleDescription() : w->accessibleName();
    const QString mine = w->property(property).toString();
    if (!current.isEmpty() && current != mine) return;
    if (current == text) return;
    if (description)
        w->setAccessibleDescription(text);
    else
        w->setAccessibleName(text);
    w->setProperty(property, text);
}

bool isLive(const QWidget* w) {
    const QVariant marked = w->property(LiveProperty);
    if (marked.isValid()) return marked.toBool();
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->wordWrap() && l->property(FilledProperty).toBool();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w)) return t->isReadOnly();
    return false;
}

QString liveText(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) return labelText(l);
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w)) return t->toPlainText().trimmed();
    return {};
}

double channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

void tintWarning(QLabel* label) {
    const QColor background = label->palette().color(label->backgroundRole());
    const QColor red = ReadableOn(background, QColor(0xd0, 0x10, 0x10));
    if (label->palette().color(QPalette::WindowText) == red) return;
    QPalette p = label->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) p.setColor(group, QPalette::WindowText, red);
    label->setPalette(p);
}

// Keeps a warning's red readable when the desktop changes its palette.
class WarningTint : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::PaletteChange || e->type() == QEvent::ApplicationPaletteChange ||
            e->type() == QEvent::StyleChange)
            if (auto* label = qobject_cast<QLabel*>(watched)) tintWarning(label);
        return false;
    }
};

QAccessibleInterface* announcerInterface(const QString&, QObject* object) {
    if (auto* a = qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(a, QAccessible::Notification);
    return nullptr;
}

} // namespace

std::vector<QWidget*> ReadingOrder(QWidget* root) {
    Walker walk;
    walk.container(root);
    return walk.order;
}

void NameColumns(QTableWidget* table, const QStringList& names) {
    if (table->columnCount() < names.size()) table->setColumnCount(static_cast<int>(names.size()));
    for (int c = 0; c < names.size(); ++c) {
        QTableWidgetItem* head = table->horizontalHeaderItem(c);
        if (!head) {
            head = new QTableWidgetItem(QString());
            table->setHorizontalHeaderItem(c, head);
        }
        head->setData(Qt::AccessibleTextRole, names[c]);
    }
}

void MakeAccessible(QWidget* root) {
    Walker walk;
    walk.tie = true;
    walk.container(root);
    QWidget* previous = nullptr;
    for (QWidget* w : walk.order) {
        if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setProperty(FilledProperty, l->text().isEmpty());
            continue;
        }
        // A table or a text that only shows is still read with the keyboard: its rows and
        // lines are moved through, not edited; Tab leaves it for the next control.
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            if (view->focusPolicy() == Qt::NoFocus) view->setFocusPolicy(Qt::StrongFocus);
            view->setTabKeyNavigation(false);
        }
        if (auto* text = qobject_cast<QPlainTextEdit*>(w); text && text->isReadOnly()) {
            text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            text->setTabChangesFocus(true);
        }
        // The tab bar's scroll arrows are for the mouse; the keyboard moves along the tabs.
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (QToolButton* arrow : tabs->findChildren<QToolButton*>()) arrow->setFocusPolicy(Qt::NoFocus);
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
    NameControls(root);
}

void NameControls(QWidget* root) {
    for (QWidget* w : ReadingOrder(root)) {
        if (qobject_cast<QLabel*>(w)) {
            if (w->property(WarningProperty).toBool()) setOwned(w, AutoDescProperty, warningWord(), true);
            continue;
        }
        if (qobject_cast<QTabWidget*>(w) || qobject_cast<QScrollArea*>(w)) continue;
        QString name;
        bool ownText = false;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            name = signName(b->text());
            ownText = name.isEmpty() && !b->text().trimmed().isEmpty();
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            ownText = tabs->count() > 0;
        }
        if (name.isEmpty() && !ownText) {
            if (auto* caption = qobject_cast<QLabel*>(w->property(CaptionProperty).value<QObject*>()))
                name = asName(labelText(caption));
        }
        const QString frame = frameTitle(w, root);
        if (name.isEmpty() && !ownText) name = frame;
        if (!name.isEmpty()) setOwned(w, AutoNameProperty, name, false);
        // The frame tells which of two alike controls this is ("OK" of which step, the
        // negotiation of which contract).
        if (!frame.isEmpty() && frame != name) setOwned(w, AutoDescProperty, frame, true);
    }
}

QWidget* FirstControl(QWidget* root) {
    for (QWidget* w : ReadingOrder(root))
        if (!qobject_cast<QLabel*>(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(root) &&
            w->isEnabled()) {
            while (w->focusProxy()) w = w->focusProxy();
            return w;
        }
    return nullptr;
}

void MarkLive(QWidget* w, bool live) {
    w->setProperty(LiveProperty, live);
}

void MarkWarning(QLabel* label) {
    label->setProperty(WarningProperty, true);
    label->setAccessibleDescription(warningWord());
    label->setProperty(AutoDescProperty, warningWord());
    label->installEventFilter(new WarningTint(label));
    tintWarning(label);
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& background, QColor tint, double ratio) {
    // Away from the background: lighter on a dark one, darker on a light one.
    const bool lighten = luminance(background) < 0.18;
    float h = 0, s = 0, l = 0, a = 1;
    tint.getHslF(&h, &s, &l, &a);
    for (int step = 0; step < 60 && ContrastRatio(tint, background) < ratio; ++step) {
        l = std::clamp(l + (lighten ? 0.02f : -0.02f), 0.0f, 1.0f);
        tint = QColor::fromHslF(h, s, l, a);
    }
    return tint;
}

QPalette DarkPalette() {
    QPalette p;
    const QColor window(0x2d, 0x2d, 0x30), base(0x1e, 0x1e, 0x1e), text(0xe8, 0xe8, 0xe8);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(0x28, 0x28, 0x2c));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3e));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    p.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x55));
    p.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x4a));
    p.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x28));
    p.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x1a));
    p.setColor(QPalette::Shadow, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return p;
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(announcerInterface);
        return true;
    }();
    (void)installed;
    setFixedSize(0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Announcer::follow(QWidget* screen, bool fresh) {
    QStringList parts;
    for (QWidget* w : ReadingOrder(screen)) {
        if (!isLive(w)) continue;
        const QString text = w->isVisibleTo(screen) ? liveText(w) : QString();
        const QString before = w->property(AnnouncedProperty).toString();
        w->setProperty(AnnouncedProperty, text);
        if (text.isEmpty() || (!fresh && text == before)) continue;
        parts << (w->property(WarningProperty).toBool() ? warningWord() + ": " + text : text);
    }
    if (!parts.isEmpty()) announce(parts.join('\n'));
}

void Announcer::announce(const QString& text) {
    last_ = text;
    setAccessibleName(text);
    // Shown again, so that a screen reader reads the notification out.
    hide();
    show();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    emit announced(text);
}

} // namespace vp::ui
