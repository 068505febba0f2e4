// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScreenScale.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLayout>
#include <QVariant>
#include <cmath>
#include <vector>

namespace vp::ui {

namespace {

// Rounds to the nearest whole pixel, halves away from zero: 7 at scale 1.5 is 10.5, which becomes
// 11.
int scaled(int v, double s) {
    return static_cast<int>(std::lround(v * s));
}

// Sides at or above `unbounded` stay as they are, so an unlimited maximum (QWIDGETSIZE_MAX) is not
// turned into a real limit by scaling it.
QSize scaled(QSize v, double s, int unbounded) {
    return {v.width() >= unbounded ? v.width() : scaled(v.width(), s),
            v.height() >= unbounded ? v.height() : scaled(v.height(), s)};
}

QVariantList intList(const std::vector<int>& v) {
    QVariantList out;
    for (int i : v) out << i;
    return out;
}

} // namespace

// Stores the built values as properties on each widget and layout found now. Children made later
// carry none and are skipped by ScaleScreen().
void RememberBuiltSizes(QWidget* screen) {
    const double basePoints = screen->font().pointSizeF();
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        w->setProperty("builtMin", w->minimumSize());
        w->setProperty("builtMax", w->maximumSize());
        // A letter size of its own (a title, a smaller note), as a share of the screen's.
        if (w->testAttribute(Qt::WA_SetFont) && basePoints > 0 && w->font().pointSizeF() > 0)
            w->setProperty("builtFont", w->font().pointSizeF() / basePoints);
        if (auto* h = qobject_cast<QHeaderView*>(w)) {
            h->setProperty("builtSection", h->defaultSectionSize());
            h->setProperty("builtMinSection", h->minimumSectionSize());
        }
    }
    for (QLayout* l : screen->findChildren<QLayout*>()) {
        const QMargins m = l->contentsMargins();
        l->setProperty("builtMargins", intList({m.left(), m.top(), m.right(), m.bottom()}));
        // A grid keeps its horizontal and vertical spacing apart, in a QSize, plus each column's
        // and row's minimum by index.
        if (auto* g = qobject_cast<QGridLayout*>(l)) {
            g->setProperty("builtSpacing", QSize(g->horizontalSpacing(), g->verticalSpacing()));
            std::vector<int> columns, rows;
            for (int c = 0; c < g->columnCount(); ++c) columns.push_back(g->columnMinimumWidth(c));
            for (int r = 0; r < g->rowCount(); ++r) rows.push_back(g->rowMinimumHeight(r));
            g->setProperty("builtColumns", intList(columns));
            g->setProperty("builtRows", intList(rows));
        } else {
            l->setProperty("builtSpacing", l->spacing());
        }
    }
}

// Every value is computed from the built one and never from the current one, so zooms do not
// compound: going to 1.2 and back to 1.0 restores the built sizes exactly.
void ScaleScreen(QWidget* screen, double s, const QFont& base) {
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        const QVariant min = w->property("builtMin");
        if (!min.isValid()) continue; // made after the screen was built: sized by its maker
        w->setMinimumSize(scaled(min.toSize(), s, QWIDGETSIZE_MAX));
        w->setMaximumSize(scaled(w->property("builtMax").toSize(), s, QWIDGETSIZE_MAX));
        // Points are share × base × scale: a share of 1.5 with a 10pt base at scale 1.2 gives
        // 18pt. The font is set only when it differs by more than 0.01pt.
        if (const QVariant share = w->property("builtFont"); share.isValid() && base.pointSizeF() > 0) {
            const double points = share.toDouble() * base.pointSizeF() * s;
            if (std::abs(w->font().pointSizeF() - points) > 0.01) {
                QFont f = w->font();
                f.setPointSizeF(points);
                w->setFont(f);
            }
        }
        if (auto* h = qobject_cast<QHeaderView*>(w)) {
            h->setMinimumSectionSize(scaled(h->property("builtMinSection").toInt(), s));
            h->setDefaultSectionSize(scaled(h->property("builtSection").toInt(), s));
        }
    }
    for (QLayout* l : screen->findChildren<QLayout*>()) {
        const QVariant margins = l->property("builtMargins");
        if (!margins.isValid()) continue;
        const QVariantList m = margins.toList();
        if (m.size() == 4)
            l->setContentsMargins(scaled(m[0].toInt(), s), scaled(m[1].toInt(), s), scaled(m[2].toInt(), s),
                                  scaled(m[3].toInt(), s));
        if (auto* g = qobject_cast<QGridLayout*>(l)) {
            const QSize spacing = g->property("builtSpacing").toSize();
            // A negative spacing is left untouched, so the style keeps deciding it.
            if (spacing.width() >= 0) g->setHorizontalSpacing(scaled(spacing.width(), s));
            if (spacing.height() >= 0) g->setVerticalSpacing(scaled(spacing.height(), s));
            const QVariantList columns = g->property("builtColumns").toList(),
                               rows = g->property("builtRows").toList();
            for (int c = 0; c < columns.size(); ++c)
                g->setColumnMinimumWidth(c, scaled(columns[c].toInt(), s));
            for (int r = 0; r < rows.size(); ++r) g->setRowMinimumHeight(r, scaled(rows[r].toInt(), s));
        } else if (const int spacing = l->property("builtSpacing").toInt(); spacing >= 0) {
            l->setSpacing(scaled(spacing, s));
        }
    }
}

} // namespace vp::ui
