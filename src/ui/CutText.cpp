// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CutText.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <algorithm>

namespace vp::ui {

namespace {

// The dynamic property where HoldText stores a line edit's longest expected text, read back by
// checkLineEdit.
const char* const LongestProperty = "longestText";

// A multi-line text is as wide as its widest line, so "ab\nabcd" needs the width of "abcd".
int widest(const QFontMetrics& fm, const QString& text) {
    int w = 0;
    for (const QString& line : text.split('\n')) w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

QString fault(const char* kind, const QString& text, int has, int needs) {
    // For example, kind "painike", text "OK", 40 and 52 give: painike "OK" 40 < 52 px.
    return QString("%1 \"%2\" %3 < %4 px").arg(kind, text).arg(has).arg(needs);
}

// Cells and headings of a table: an item view elides a text narrower than its column.
void checkTable(QTableView* t, QStringList& out) {
    const QAbstractItemModel* m = t->model();
    if (!m) return;
    // An item view leaves the focus-frame margin plus one pixel on each side of a cell's text.
    const int cellMargin = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
    QHeaderView* head = t->horizontalHeader();
    const bool headVisible = !head->isHidden();
    // The header keeps its margin on both sides of a heading. Headings are checked only while the
    // header shows.
    const int headMargin = 2 * t->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head);
    for (int c = 0; c < m->columnCount(); ++c) {
        if (t->isColumnHidden(c)) continue;
        const int has = t->columnWidth(c);
        if (headVisible) {
            const QString h = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            const int needs = widest(head->fontMetrics(), h) + headMargin;
            if (!h.isEmpty() && needs > has) out << fault("otsikko", h, has, needs);
        }
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex i = m->index(r, c);
            const QString text = m->data(i, Qt::DisplayRole).toString();
            if (text.isEmpty()) continue;
            const QVariant f = m->data(i, Qt::FontRole);
            // A cell's own font role, if set, is resolved against the table's font so that unset
            // attributes follow the table.
            const QFont font = f.isValid() ? f.value<QFont>().resolve(t->font()) : t->font();
            const int needs = widest(QFontMetrics(font), text) + cellMargin;
            if (needs > has) out << fault("solu", text, has, needs);
        }
    }
}

void checkLineEdit(QLineEdit* e, QStringList& out) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    // The frame width counts only when the box has a frame, so the style computes the contents
    // rectangle the same way the box draws it.
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    const QMargins text = e->textMargins();
    // The box keeps two pixels at either side of its text.
    const int has = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).width() - text.left() -
                    text.right() - 4;
    // Both the current text and the longest one HoldText stored are checked. An unset property
    // reads as empty and is skipped.
    for (const QString& t : {e->text(), e->property(LongestProperty).toString()}) {
        const int needs = e->fontMetrics().horizontalAdvance(t);
        if (!t.isEmpty() && needs > has) out << fault("syöttökenttä", t, has, needs);
    }
}

void checkCombo(QComboBox* c, QStringList& out) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    const int has =
        c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width() - 2;
    // Every item is checked, not only the current one, since any of them may become current.
    for (int i = 0; i < c->count(); ++i) {
        const int needs = c->fontMetrics().horizontalAdvance(c->itemText(i));
        if (needs > has) out << fault("valintalista", c->itemText(i), has, needs);
    }
}

void checkButton(QPushButton* b, QStringList& out) {
    QString text = b->text();
    // '&' marks a shortcut letter and takes no room.
    text.remove('&');
    if (text.isEmpty()) return;
    const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    // The text gets the width less the frame on both sides and 4 px of padding.
    const int has = b->width() - 2 * frame - 4;
    const int needs = b->fontMetrics().horizontalAdvance(text);
    if (needs > has) out << fault("painike", text, has, needs);
}

// Every tab in sight: a tab bar that must be scrolled hides the tabs at its ends.
void checkTabs(QTabBar* bar, QStringList& out) {
    if (bar->count() == 0) return;
    const QRect first = bar->tabRect(0), last = bar->tabRect(bar->count() - 1);
    // A first tab starting left of zero, or a last tab ending past the bar, means the bar scrolls.
    // The need reported is the whole span of the tabs.
    if (first.left() < 0 || last.right() >= bar->width())
        out << fault("välilehdet", bar->tabText(bar->count() - 1), bar->width(),
                     last.right() + 1 - first.left());
}

// Inside a scrolled view a control may lie beyond the edge: it is scrolled to, not cut.
bool scrolled(QWidget* w, QWidget* screen) {
    // The walk stops at the screen, so a scroll area around the screen itself does not count.
    for (QWidget* p = w->parentWidget(); p && p != screen; p = p->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(p)) return true;
    return false;
}

} // namespace

int WidestText(const QFontMetrics& fm, const QStringList& texts) {
    int w = 0;
    for (const QString& t : texts) w = std::max(w, widest(fm, t));
    return w;
}

QStringList KnownCountries(const World& w) {
    QStringList out;
    auto add = [&](const std::string& s) {
        if (!s.empty()) out << QString::fromStdString(s);
    };
    // CountryPool is indexed (i, g) from 1: capacity(1) groups of capacity(0) entries each. Empty
    // entries are skipped; duplicates are kept, since callers take the widest.
    for (std::size_t g = 1; g <= w.CountryPool.capacity(1); ++g)
        for (std::size_t i = 1; i <= w.CountryPool.capacity(0); ++i) add(w.CountryPool(i, g));
    for (std::size_t p = 1; p <= w.PersonNationality.capacity(); ++p)
        add(w.PersonNationality[static_cast<long>(p)]);
    for (std::size_t k = 1; k <= w.TrackCountry.capacity(); ++k) add(w.TrackCountry[static_cast<long>(k)]);
    return out;
}

QStringList KnownDriverNames(const World& w) {
    QStringList out;
    // A made-up driver is an initial and a surname; the widest initial stands for them all.
    for (std::size_t g = 1; g <= w.SurnamePool.capacity(1); ++g)
        for (std::size_t i = 1; i <= w.SurnamePool.capacity(0); ++i)
            if (!w.SurnamePool(i, g).empty()) out << "W. " + QString::fromStdString(w.SurnamePool(i, g));
    for (std::size_t p = 1; p <= w.PersonName.capacity(); ++p)
        if (!w.PersonName[static_cast<long>(p)].empty())
            out << QString::fromStdString(w.PersonName[static_cast<long>(p)]);
    return out;
}

void HoldText(QLineEdit* box, const QString& longest) {
    // Once stored, the text is checked by CutTexts even when the box shows something shorter.
    box->setProperty(LongestProperty, longest);
    const QMargins text = box->textMargins();
    const int frame =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    // A few pixels beyond the text and the frame, for the cursor after the last character.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(longest) + text.left() + text.right() +
                         2 * frame + 8);
}

QStringList CutTexts(QWidget* screen) {
    // Pending events run first, so queued layout and resize work is done before any width is read.
    QApplication::processEvents();
    QStringList out;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        // Widgets hidden within the screen and separate windows are skipped.
        if (!w->isVisibleTo(screen) || w->isWindow()) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // An unwrapped label narrower than its minimum size hint shows its text cut.
            if (!l->wordWrap() && !l->text().isEmpty() && l->width() < l->minimumSizeHint().width())
                out << fault("teksti", l->text(), l->width(), l->minimumSizeHint().width());
            // A wrapped text lower than its lines: the last of them are cut off.
            if (l->wordWrap() && !l->text().isEmpty() && l->height() < l->heightForWidth(l->width()))
                out << fault("rivitetty teksti (korkeus)", l->text(), l->height(),
                             l->heightForWidth(l->width()));
        } else if (auto* t = qobject_cast<QTableView*>(w)) {
            checkTable(t, out);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // The line edit inside a combo box is covered by checkCombo.
            if (!qobject_cast<QComboBox*>(e->parentWidget())) checkLineEdit(e, out);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            checkCombo(c, out);
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            checkButton(b, out);
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            checkTabs(bar, out);
        }
        QWidget* p = w->parentWidget();
        // Apart from its own text, any widget that reaches outside its parent's rectangle is
        // reported by class name, unless it lies inside a scroll area.
        if (p && !scrolled(w, screen) && !p->rect().contains(w->geometry()))
            out << QString("%1 ulottuu ruudun ulkopuolelle").arg(w->metaObject()->className());
    }
    return out;
}

} // namespace vp::ui
