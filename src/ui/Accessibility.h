// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader and a keyboard need of every screen, done once for all of them: each
// control named after the caption beside it, the Tab order following the reading order, the
// texts that appear or change read out, and warnings readable on any palette.

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QWidget>
#include <vector>

namespace vp::ui {

// The focusable controls and the labels of a screen in reading order: its layouts walked top to
// bottom and left to right, a column at a time where the screen has columns.
std::vector<QWidget*> ReadingOrder(QWidget* root);

// Headings a screen reader reads for a table's columns (the first ones), where the screen
// shows none or a sign.
void NameColumns(QTableWidget* table, const QStringList& names);

// Once, when a screen or dialog is built: tables and read-only texts reachable by the keyboard,
// the Tab order set to the reading order, and each control tied to the caption it sits by.
void MakeAccessible(QWidget* root);

// After every drawing: each control's accessible name from its caption's current text (the
// captions of many screens are filled in as they are drawn), and its frame's title as the
// description.
void NameControls(QWidget* root);

// The first control a keyboard reaches on the screen, or null.
QWidget* FirstControl(QWidget* root);

// A text the player should hear when it appears or changes: every wrapped label a screen fills
// in as it draws is one already; this marks another (or, with false, leaves one out).
void MarkLive(QWidget* w, bool live = true);

// A warning in red: a red that keeps 4.5:1 against the label's background on whatever palette
// the desktop gives, and the word "Varoitus" told to a screen reader, as the colour tells it to
// the eye.
void MarkWarning(QLabel* label);

// WCAG's contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);
// `tint` made lighter or darker until it has `ratio` against `background`.
QColor ReadableOn(const QColor& background, QColor tint, double ratio = 4.5);

// A dark palette as the desktops' dark themes give one, for the screenshot tour and the tests
// that see the screens on it.
QPalette DarkPalette();

// Tells a screen reader the texts of a screen that are new since it last looked: when a screen
// is shown, its live texts; while it stays, those that changed. It is a notification without
// size, which screen readers read out when it is shown; the same text also goes out as an alert
// event.
class Announcer : public QWidget {
    Q_OBJECT
  public:
    explicit Announcer(QWidget* parent);
    // `fresh`: the screen has just been shown, so everything on it is new.
    void follow(QWidget* screen, bool fresh);
    void announce(const QString& text);
    QString lastAnnouncement() const { return last_; }

  signals:
    void announced(const QString& text);

  private:
    QString last_;
};

} // namespace vp::ui
