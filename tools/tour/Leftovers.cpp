// SPDX-License-Identifier: GPL-3.0-or-later
#include "Leftovers.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChartView>
#include <algorithm>

namespace vp::tour {

namespace {

// One entry of a catalogue: its Finnish texts, its translations, and whether it is in use.
struct PoEntry {
    // ids collects the msgid and any msgid_plural texts, and strs collects msgstr or each
    // msgstr[n], since readPo matches only the keyword's prefix.
    QStringList ids, strs;
    // Set from the entry's "#," flags line. A later flags line in the same entry overwrites it.
    bool fuzzy = false;
};

// Returns the text between the line's first and last double quote, with escapes undone: \n, \t and
// \r become control characters, and any other escaped character stands for itself, so \" gives a
// quote. A line without two quotes gives an empty string, and a lone trailing backslash is kept.
QString unquote(const QString& line) {
    const int first = line.indexOf('"'), last = line.lastIndexOf('"');
    if (first < 0 || last <= first) return {};
    QString out;
    const QString body = line.mid(first + 1, last - first - 1);
    for (int i = 0; i < body.size(); ++i) {
        if (body[i] != '\\' || i + 1 == body.size()) {
            out += body[i];
            continue;
        }
        const QChar c = body[++i];
        out += c == 'n' ? QChar('\n') : c == 't' ? QChar('\t') : c == 'r' ? QChar('\r') : c;
    }
    return out;
}

// Starts with one empty entry, and each blank line opens a new entry only if the current one holds
// text, so runs of blank lines make no empty entries. `into` points at the string last appended,
// and a following quoted continuation line is joined to it.
std::vector<PoEntry> readPo(const QString& text) {
    std::vector<PoEntry> entries(1);
    QString* into = nullptr;
    auto finish = [&] {
        if (!entries.back().ids.isEmpty() || !entries.back().strs.isEmpty()) entries.emplace_back();
        into = nullptr;
    };
    for (const QString& raw : text.split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            finish();
        } else if (line.startsWith("#,")) {
            entries.back().fuzzy = line.contains("fuzzy");
        } else if (line.startsWith('#')) {
            continue; // comments, and texts no longer used (#~)
        } else if (line.startsWith("msgctxt")) {
            // Context lines are not kept, and clearing `into` drops their continuation lines too.
            into = nullptr;
        } else if (line.startsWith("msgid")) {
            entries.back().ids << unquote(line);
            into = &entries.back().ids.last();
        } else if (line.startsWith("msgstr")) {
            entries.back().strs << unquote(line);
            into = &entries.back().strs.last();
        } else if (line.startsWith('"') && into) {
            *into += unquote(line);
        }
    }
    // The last entry may be empty. readCatalogue skips it because it has no ids.
    return entries;
}

// Trims first, so text that is empty or only whitespace is never added.
void add(QStringList& out, const QString& text) {
    const QString t = text.trimmed();
    if (!t.isEmpty()) out << t;
}

// Qt::mightBeRichText is a heuristic. Text it takes for HTML is reduced to plain text so that tags
// and entities are not read as words.
QString plain(const QString& text) {
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// For each column, takes its horizontal header and then each of its top-level cells, in both the
// display role and the accessible-text role. Child rows of tree models are not visited, and a null
// model adds nothing.
void modelTexts(const QAbstractItemModel* m, QStringList& out) {
    if (!m) return;
    for (int c = 0; c < m->columnCount(); ++c) {
        add(out, m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        add(out, m->headerData(c, Qt::Horizontal, Qt::AccessibleTextRole).toString());
        for (int r = 0; r < m->rowCount(); ++r) {
            add(out, m->data(m->index(r, c), Qt::DisplayRole).toString());
            add(out, m->data(m->index(r, c), Qt::AccessibleTextRole).toString());
        }
    }
}

} // namespace

// Any non-letter ends a word, and words of one letter are dropped: "Don't stop" gives "don" and
// "stop", because "t" stands alone.
QStringList WordsOf(const QString& text) {
    QStringList words;
    QString word;
    auto flush = [&] {
        if (word.size() >= 2) words << word.toLower();
        word.clear();
    };
    for (const QChar c : text) {
        if (c.isLetter())
            word += c;
        else
            flush();
    }
    flush();
    return words;
}

// Builds finnish_ as every word of the msgids minus every word of a non-fuzzy translation, and
// msgids_ as the whole msgids. Both sets are cleared only once the file has opened, so a file that
// cannot be opened leaves them as they were.
bool Leftovers::readCatalogue(const QString& poFile, QString& error) {
    QFile f(poFile);
    if (!f.open(QIODevice::ReadOnly)) {
        error = "ei voi lukea: " + poFile;
        return false;
    }
    QSet<QString> english;
    finnish_.clear();
    msgids_.clear();
    for (const PoEntry& e : readPo(QString::fromUtf8(f.readAll()))) {
        if (e.ids.isEmpty() || e.ids.first().isEmpty()) continue; // the header
        for (const QString& id : e.ids) {
            msgids_.insert(id);
            for (const QString& w : WordsOf(id)) finnish_.insert(w);
        }
        if (e.fuzzy) continue; // not used: the program shows the Finnish
        for (const QString& s : e.strs)
            for (const QString& w : WordsOf(s)) english.insert(w);
    }
    // Removal waits until all entries are read, so a word used by any translation anywhere is
    // dropped, whatever the order of entries.
    for (const QString& w : english) finnish_.remove(w);
    if (finnish_.isEmpty()) {
        error = "luettelossa ei ole suomenkielisiä sanoja: " + poFile;
        return false;
    }
    return true;
}

// Visits indices 0 through capacity() inclusive of each table, and of each dimension of the
// two-dimensional ones. Duplicate names collapse in the set.
void Leftovers::setNames(const World& w, const QStringList& more) {
    QSet<QString> names;
    auto name = [&](const std::string& s) {
        const QString n = QString::fromStdString(s).trimmed();
        if (!n.isEmpty() && !msgids_.contains(n)) names.insert(n);
    };
    auto one = [&](const auto& table) {
        for (std::size_t i = 0; i <= table.capacity(); ++i) name(table[static_cast<long>(i)]);
    };
    auto two = [&](const auto& table) {
        for (std::size_t i = 0; i <= table.capacity(0); ++i)
            for (std::size_t j = 0; j <= table.capacity(1); ++j) name(table(i, j));
    };
    for (const auto* t : {&w.TeamName, &w.TeamPrincipal, &w.TeamEngineName, &w.TeamTyreName, &w.TeamOilName,
                          &w.TeamSponsorName, &w.TeamDesignerName})
        one(*t);
    one(w.PersonName);
    one(w.SponsorNamePool);
    one(w.EngineNamePool);
    one(w.OilNamePool);
    one(w.TyreNamePool);
    one(w.ManagerNamePool);
    one(w.RaceWinner);
    one(w.TrackPlace);
    one(w.TrackRecordDriver);
    one(w.TrackRecordTeam);
    one(w.SeasonArchiveName);
    two(w.SurnamePool);
    two(w.DesignerOfferName);
    two(w.SponsorOfferName);
    two(w.TyreOfferName);
    two(w.EngineOfferName);
    two(w.OilOfferName);
    two(w.CommentatorName);
    for (const auto* t :
         {&w.TopDriverRacesName, &w.TopDriverPointsName, &w.TopDriverWinsName, &w.TopDriverPolesName,
          &w.TopDriverFastestLapsName, &w.TopDriverTitlesName, &w.TopDriverAverageName, &w.TopTeamRacesName,
          &w.TopTeamPointsName, &w.TopTeamWinsName, &w.TopTeamPolesName, &w.TopTeamFastestLapsName,
          &w.TopTeamDriverTitlesName, &w.TopTeamConstructorTitlesName, &w.TopTeamAverageName})
        one(*t);
    name(w.NewsProgrammeName);
    for (const QString& m : more) name(m.toStdString());
    // The settings list each language by its own name ("Suomi"), whatever the language chosen,
    // though the same word is a country the catalogue translates.
    for (const auto& l : Languages) names.insert(QString::fromUtf8(l.name));
    // Sorted longest first, then alphabetically. A name containing a shorter name is therefore cut
    // out whole before the shorter one can split it, and the order does not vary between runs.
    names_ = QStringList(names.begin(), names.end());
    std::sort(names_.begin(), names_.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
}

// Returns each Finnish word once, in the order first met.
QStringList Leftovers::finnishIn(const QString& text) const {
    auto finnishWords = [&](const QString& t) {
        QStringList found;
        for (const QString& w : WordsOf(t))
            if (finnish_.contains(w) && !found.contains(w)) found << w;
        return found;
    };
    if (finnishWords(text).isEmpty()) return {};
    // Only then the names are taken out: most texts hold no Finnish word at all.
    QString rest = text;
    for (const QString& n : names_)
        if (rest.contains(n)) rest.replace(n, " ");
    return finnishWords(rest);
}

// isVisibleTo(screen) skips children hidden inside the screen even when the screen itself is not
// shown. A widget takes only the first branch of the chain that its type matches.
QStringList VisibleTexts(QWidget* screen) {
    QStringList out;
    auto common = [&](QWidget* w) {
        add(out, w->accessibleName());
        add(out, w->accessibleDescription());
        add(out, plain(w->toolTip()));
    };
    add(out, screen->windowTitle());
    common(screen);
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(screen)) continue;
        common(w);
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // Plain-format labels are taken as they are. Rich or automatic text goes through
            // plain().
            add(out, l->textFormat() == Qt::PlainText ? l->text() : plain(l->text()));
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // Removes every '&', which marks the mnemonic letter.
            add(out, b->text().remove('&'));
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            add(out, g->title().remove('&'));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // Takes every item of the combo box, not only the current one.
            for (int i = 0; i < c->count(); ++i) add(out, c->itemText(i));
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i) add(out, t->tabText(i).remove('&'));
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            modelTexts(v->model(), out);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            add(out, p->toPlainText());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            add(out, e->text());
        } else if (auto* chart = qobject_cast<QChartView*>(w); chart && chart->chart()) {
            add(out, chart->chart()->title());
            for (QAbstractSeries* s : chart->chart()->series()) add(out, s->name());
            for (QAbstractAxis* a : chart->chart()->axes()) add(out, a->titleText());
        }
    }
    return out;
}

} // namespace vp::tour
