// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finnish left on an English screen: a word of the catalogue's Finnish texts that no English
// translation uses, in a text the player can see, outside the names of the world (teams, people,
// makers, sponsors, tracks), which stay as they are in every language.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "world/Tr.h"
#include "world/World.h"

namespace vp::tour {

class Leftovers {
  public:
    // Reads the words of a gettext catalogue (a .po file); false with `error` set when it cannot.
    bool readCatalogue(const QString& poFile, QString& error);
    // The names of the world as it stands now, and a few more (typed ones, the languages' own
    // names); a name that is itself a text of the catalogue is a word to translate, not a name.
    void setNames(const World& w, const QStringList& more);
    // The Finnish words of `text` that are not inside one of the names.
    QStringList finnishIn(const QString& text) const;
    int finnishWordCount() const { return static_cast<int>(finnish_.size()); }

  private:
    QSet<QString> finnish_; // words of the Finnish texts that no English text uses
    QSet<QString> msgids_;  // the Finnish texts whole
    QStringList names_;     // longest first
};

// Every text a player sees or hears of a screen or dialog: captions, buttons, frames, list and
// table entries with their headings, text boxes, tabs, charts' titles and lines, accessible
// names and descriptions, tool tips.
QStringList VisibleTexts(QWidget* screen);

// The letters-only words of a text, in lower case.
QStringList WordsOf(const QString& text);

} // namespace vp::tour
