// SPDX-License-Identifier: GPL-3.0-or-later
// The window driven as a player drives it: clicks and keys on the real widgets, with the
// message boxes answered from a script.

#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QtTest>

#include <QPlainTextEdit>
#include <QSettings>
#include <QToolTip>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <filesystem>
#include <set>

#include "files/DataLoader.h"
#include "files/Paths.h"
#include "files/SavedGame.h"
#include "shell/ScreenRegistry.h"
#include "ui/Application.h"
#include "ui/CutText.h"
#include "ui/DriverWidgets.h"
#include "ui/EveningWidget.h"
#include "ui/MainWindow.h"
#include "ui/NewsWidget.h"
#include "ui/Screens.h"
#include "ui/ChartsTab.h"
#include "ui/SeasonScreens.h"
#include "ui/WeekScreens.h"
#include "ui/WidgetRegistry.h"
#include "ui/WorkshopWidgets.h"
#include "WindowFixture.h"
#include "world/Version.h"

using namespace vp;
using namespace vp::ui;

namespace {

using Fixture = WindowFixture;

// Types text key by key, Finnish letters included, as a keyboard would.
void type(QWidget* w, const QString& text) {
    // Each character goes out as one key event with no key code and the character as its text, so
    // ä, ö or ř arrive exactly as typed whatever keyboard layout the machine has.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Focus comes first so the box behaves as if the player had clicked into it. Select all plus one
// Backspace removes whatever was there before, and on an empty box the Backspace does nothing.
// Typing then starts from nothing.
void clearAndType(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    type(edit, text);
}

// The index is set directly instead of clicking through the popup. processEvents then lets posted
// events run before the next click, such as relayouts from the change. findText gives -1 for a
// missing entry, and setCurrentIndex(-1) leaves the box with no selection.
void chooseIndex(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    QCoreApplication::processEvents();
}

// The week's evenings to the office: every question answered "Kyllä", then OK.
void throughEvenings(Fixture& f) {
    // The guard stops after ten evenings. A window that never leaves the evening then ends the
    // loop instead of hanging the run. The widget is looked up again on each pass because every
    // player's evening goes through the same screen.
    for (int guard = 0; guard < 10 && f.shell.screen() == ScreenId::Evening; ++guard) {
        // The static_cast relies on each screen's widget being of its own kind.
        // everyScreenOfTheRegistryHasItsWidget checks that pairing for every screen.
        auto* evening = static_cast<EveningWidget*>(f.window.widgetFor(ScreenId::Evening));
        QVERIFY(evening->isVisible());
        // The yes button shows only while an evening asks something. It is clicked before OK
        // because OK stays hidden until the question is answered (see
        // eveningQuestionAnsweredInTheWindow).
        if (evening->yes->isVisible()) QTest::mouseClick(evening->yes, Qt::LeftButton);
        QTest::mouseClick(evening->ok, Qt::LeftButton);
    }
}

// The week's bulletin is on: it is read and closed with its OK.
void passTheNews(Fixture& f) {
    // The bulletin must already be on screen when this is called. The caller brings the week to it
    // first.
    auto* news = static_cast<NewsWidget*>(f.window.widgetFor(ScreenId::News));
    QVERIFY(news->isVisible());
    QTest::mouseClick(news->ok, Qt::LeftButton);
}

// The game in another language while it lives, as --lang chooses it before the window is made;
// Finnish again after.
struct LanguageScope {
    // Tests check this with QVERIFY before building a window, so a missing locale folder fails the
    // test visibly.
    bool ok;
    // The locale folder is found from the test executable's own path, the same way the game finds
    // it from its binary. Qt's own translations are installed straight after, so the Qt-drawn
    // texts match the language too.
    explicit LanguageScope(Language lang)
        : ok(SetLanguage(lang, FindLocaleDir(QCoreApplication::applicationFilePath().toStdString()))) {
        InstallQtTranslations(*QCoreApplication::instance());
    }
    // The destructor runs even when a QVERIFY returns early from the slot. Every later slot
    // therefore starts in Finnish, whichever language the failing test chose.
    ~LanguageScope() {
        SetLanguage(Language::Finnish);
        InstallQtTranslations(*QCoreApplication::instance());
    }
};

// Options, one manager per entry (0 founds a team), "Aloita peli".
void playNewGame(Fixture& f, int year, const std::vector<int>& teams, const QStringList& founded = {}) {
    // The menu action is triggered directly, with the same effect as the New game menu entry or
    // F5.
    f.window.newGame->trigger();
    NewGameWidget* ng = f.newGame();
    QVERIFY(ng->isVisible());
    // The players box counts from one player at index 0. For teams {0, 1} the index is 1, meaning
    // two players.
    chooseIndex(ng->players, static_cast<int>(teams.size()) - 1);
    // If the year is not among those offered, findText gives -1 and the box is left with no
    // selection.
    chooseIndex(ng->year, ng->year->findText(QString::number(year)));
    QTest::mouseClick(ng->optionsOk, Qt::LeftButton);
    // A separate counter walks `founded`, because only managers whose entry is 0 consume a name.
    // value() falls back to "Oma talli" once the list runs out.
    int foundedIndex = 0;
    for (int n = 0; n < static_cast<int>(teams.size()); ++n) {
        auto& m = ng->managers[n];
        QVERIFY(m.frame->isVisible());
        clearAndType(m.name, QString("Pelaaja %1").arg(n + 1));
        // A team number n is the box's entry n − 1, so team 2 is index 1. A 0 takes the last
        // entry, which is the new-team choice that leads to the founding frame.
        chooseIndex(m.team, teams[n] == 0 ? m.team->count() - 1 : teams[n] - 1);
        QTest::mouseClick(m.ok, Qt::LeftButton);
        // Founding opens a second frame for the team's name. Its own OK must be pressed before the
        // next manager's frame shows.
        if (teams[n] == 0) {
            QVERIFY(m.ownFrame->isVisible());
            clearAndType(m.ownName, founded.value(foundedIndex++, "Oma talli"));
            QTest::mouseClick(m.ownOk, Qt::LeftButton);
        }
    }
    // The start button is checked for visibility before it is clicked. If a step was refused, this
    // fails here instead of clicking a hidden button.
    QVERIFY(ng->start->isVisible());
    QTest::mouseClick(ng->start, Qt::LeftButton);
}

// A one-player game of 2001 on team 2, saved, in the office in the week of the first race.
void startInFirstRaceWeek(Fixture& f) {
    // Starting the game opens the forced first save. Its action saves into the slot the slider
    // starts on.
    playNewGame(f, 2001, {2});
    QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
    World& w = f.game.world();
    // The week is moved straight to the first race's week in the world. Entering the office and
    // syncing then rebuilds the window from the changed state, since the screen already shown was
    // drawn for the earlier week.
    w.Week = w.RaceWeek[1];
    f.shell.enter(ScreenId::Office);
    f.window.sync();
}

// Whether every cell of a column shows its whole text (an item view keeps a few pixels of
// margin on either side of a cell's text before it elides).
bool columnFits(QTableWidget* t, int column) {
    // An empty cell has no item and is skipped. For each other cell the text's width plus 6 pixels
    // of margin must not exceed the column, so a 94-pixel text needs a column of at least 100.
    for (int r = 0; r < t->rowCount(); ++r) {
        const QTableWidgetItem* item = t->item(r, column);
        if (item && QFontMetrics(item->font()).horizontalAdvance(item->text()) + 6 > t->columnWidth(column))
            return false;
    }
    return true;
}

// What a screen shows narrower than it needs: captions, table cells, input boxes.
QStringList cutLabels(QWidget* screen) {
    // The cut texts are collected by CutTexts. Tests join the list into the failure message, so a
    // failing test names every text that did not fit.
    return CutTexts(screen);
}

// Where a control stands on its screen.
QRect placeOn(QWidget* w, QWidget* screen) {
    // The control's top-left is mapped into the screen's coordinates and paired with its own size.
    // Controls in different frames can then be compared in one coordinate system.
    return QRect(w->mapTo(screen, QPoint(0, 0)), w->size());
}

// The widest of `texts` in the font of `w`.
QString widestOf(const QStringList& texts, const QWidget* w) {
    // The search starts from an empty string of zero width. The comparison is strict, so the first
    // of two equally wide texts wins, and an empty list gives an empty string.
    QString widest;
    for (const QString& t : texts)
        if (w->fontMetrics().horizontalAdvance(t) > w->fontMetrics().horizontalAdvance(widest)) widest = t;
    return widest;
}

// Every team name, and every country of a driver or a track, of every starting season in data/.
struct DataNames {
    // Both lists may hold the same name more than once, since one comes from every year. Only the
    // widest entry is ever used from them.
    QStringList teams, countries;
};
// Each starting year gets a fresh Game with no dialogs and a fixed seed, saving into a temporary
// folder that is removed when the function returns. The name pools are loaded before SeasonYear is
// set, and LoadSeasonData then reads that year's teams and countries.
DataNames dataNames() {
    DataNames out;
    QTemporaryDir saves;
    for (int year : StartingYears) {
        Game g(VAUHTIPOMO_DATA_DIR, saves.path().toStdString(), nullptr, Random::seeded(1));
        LoadNamePools(g);
        g.world().SeasonYear = year;
        LoadSeasonData(g);
        // Team names are indexed from 1 to teamCount inclusive, so index 0 is never read.
        for (int t = 1; t <= g.world().teamCount(); ++t)
            out.teams << QString::fromStdString(g.world().TeamName[t]);
        out.countries << KnownCountries(g.world());
    }
    return out;
}

} // namespace

// Every slot builds its own Fixture, so the window, shell and game start fresh each time.
// QSettings is shared across slots, so the slots that store a language or a zoom remove it or set
// it back to 1.0 before they end.
class UiTest : public QObject {
    Q_OBJECT
  private slots:
    // Every screen of the core has its widget, of its kind, and the window has no other.
    void everyScreenOfTheRegistryHasItsWidget() {
        // A fresh window is enough here, since the window makes a widget for every screen even
        // before a game exists.
        Fixture f;
        for (const auto& row : ScreenRows()) {
            const WidgetRow* widget = FindWidgetRow(row.id);
            QVERIFY2(widget, row.name);
            // A widget row has a dialog exactly when its screen is of the dialog kind. A plain
            // screen given a dialog, or a dialog without one, fails here.
            QCOMPARE(widget->dialog != nullptr, row.kind == ScreenKind::Dialog);
            QVERIFY2(f.window.widgetFor(row.id), row.name);
        }
        // With every screen already found, equal counts mean the widget registry holds no rows
        // beyond one per screen.
        QCOMPARE(WidgetRows().size(), ScreenRows().size());
    }

    void menusAreDisabledUntilAGameExists() {
        Fixture f;
        // Before any game exists, saving, statistics and settings are all disabled, while New game
        // and Quit keep their shortcuts.
        QVERIFY(!f.window.save->isEnabled());
        QVERIFY(!f.window.statistics->isEnabled());
        QVERIFY(!f.window.settings->isEnabled());
        QCOMPARE(f.window.newGame->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(f.window.quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
        QCOMPARE(f.window.windowTitle(), QString("Vauhtipomo"));
        // After the new game starts, the forced save dialog is still open. The menus are enabled
        // from the moment the game exists, not from the first save.
        playNewGame(f, 2000, {3});
        QVERIFY(f.window.save->isEnabled());
        QVERIFY(f.window.statistics->isEnabled());
        QVERIFY(f.window.settings->isEnabled());
    }

    void onePlayerGameStartsWithTheForcedFirstSave() {
        Fixture f;
        playNewGame(f, 2003, {2});
        QVERIFY(f.office()->isVisible());
        SlotDialog* save = f.saveDialog();
        QVERIFY(save->isVisible());
        // Cancel is disabled on the first save, and Esc is tried next, so neither way leaves the
        // game without a slot.
        QVERIFY(!save->cancel->isEnabled());
        // Slot 1, where the slider starts, shows the empty-slot text because the temporary save
        // folder holds nothing yet.
        QCOMPARE(save->description->text(), QString("TYHJÄ"));
        QVERIFY(save->folder->text().contains(f.saves.path()));
        // Esc does not get round the first save.
        QTest::keyClick(save, Qt::Key_Escape);
        QVERIFY(save->isVisible());
        // The slider picks slot 4. The world's SaveSlot and the folder on disk are both checked
        // afterwards, so the save must have reached both.
        save->slider->setValue(4);
        QTest::mouseClick(save->action, Qt::LeftButton);
        QVERIFY(!save->isVisible());
        QCOMPARE(int(f.game.world().SaveSlot), 4);
        // ProbeSlot reads the slot from disk, so this passes only if the files were actually
        // written.
        QVERIFY(ProbeSlot(f.game.saveDir, 4).inUse);
        QVERIFY(f.office()->heading->text().contains("Pelaaja 1"));
        // Later saves go straight into the slot, with a message.
        QTest::keyClick(&f.window, Qt::Key_F2);
        QCOMPARE(QString::fromStdString(f.dialogs.shown.back().text),
                 QString("Tallennus tehty onnistuneesti."));
    }

    // A name the files cannot hold is refused where it is typed; a first save that fails can be
    // left, and F2 asks for a slot again.
    void typedNamesAreCheckedAndAFailedFirstSaveCanBeLeft() {
        Fixture f;
        f.window.newGame->trigger();
        NewGameWidget* ng = f.newGame();
        chooseIndex(ng->year, ng->year->findText("2000"));
        QTest::mouseClick(ng->optionsOk, Qt::LeftButton);
        auto& m = ng->managers[0];
        // Three names are tried in turn: one with a letter outside Finnish, one with quote marks,
        // and an empty one. The count of shown messages is taken before each click, so each
        // refusal must add exactly one message and leave the step's OK usable.
        for (const QString& refused : {QString("Jiří"), QString("Pomo \"Iso\""), QString("")}) {
            clearAndType(m.name, refused);
            const std::size_t shown = f.dialogs.shown.size();
            QTest::mouseClick(m.ok, Qt::LeftButton);
            QCOMPARE(f.dialogs.shown.size(), shown + 1);
            QVERIFY(m.ok->isEnabled());
        }
        clearAndType(m.name, "Pomo");
        QTest::mouseClick(m.ok, Qt::LeftButton);
        QVERIFY(ng->start->isVisible());
        // Slot 1's folder cannot be made: a file stands where it goes.
        QFile blocker(f.saves.path() + "/save1");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QTest::mouseClick(ng->start, Qt::LeftButton);
        SlotDialog* save = f.saveDialog();
        QVERIFY(save->isVisible());
        QVERIFY(!save->cancel->isEnabled());
        // The blocking file makes slot 1 read as used, so the dialog shows something other than
        // the empty-slot text.
        QVERIFY(save->description->text() != QString("TYHJÄ"));
        // The answer is queued before the click, because the click asks whether to overwrite and
        // the scripted dialogs answer in order.
        f.dialogs.answer(true); // the blocked slot counts as in use: overwrite it
        QTest::mouseClick(save->action, Qt::LeftButton);
        QVERIFY(QString::fromStdString(f.dialogs.shown.back().text).startsWith("Tallennus epäonnistui"));
        QVERIFY(save->isVisible());
        // After a failed save Cancel is enabled, unlike on a first save that has not failed.
        // Leaving then keeps the world without a slot, which is NoSaveSlot.
        QVERIFY(save->cancel->isEnabled());
        QTest::mouseClick(save->cancel, Qt::LeftButton);
        QVERIFY(!save->isVisible());
        QCOMPARE(int(f.game.world().SaveSlot), int(NoSaveSlot));
        // With no slot kept, F2 opens the slot dialog again instead of saving quietly.
        QTest::keyClick(&f.window, Qt::Key_F2);
        QVERIFY(f.saveDialog()->isVisible());
    }

    void foundingATeamTypedWithFinnishLetters() {
        Fixture f;
        playNewGame(f, 1992, {0, 5}, {"Äänekosken Ässät"});
        const World& w = f.game.world();
        // The 1992 season's teams plus the founded one make 13, and the founded team takes index
        // 13.
        QCOMPARE(w.teamCount(), 13);
        // The typed "Äänekosken Ässät" is kept as its first 12 characters. "Äänekosken Ä" counts
        // ten letters, the space and the capital Ä.
        QCOMPARE(QString::fromStdString(w.TeamName[13]), QString("Äänekosken Ä"));
        QCOMPARE(QString::fromStdString(w.TeamPrincipal[13]), QString("Pelaaja 1"));
        // The second manager chose team 5 and keeps it, although the first manager founded a team
        // before him.
        QCOMPARE(int(w.PlayerTeam[2].value()), 5);
        // The founded team's office warns about everything it lacks, in order.
        const QString warnings = f.office()->warnings->text();
        QCOMPARE(warnings,
                 QString("Ajokkia ei ole!\nMoottoreita ei ole!\nRenkaita ei ole!\nÖljysopimusta ei ole!\n"
                         "Pääsponsori puuttuu!\nPääsuunnittelija puuttuu!\nYkköskuljettaja puuttuu!\n"
                         "Kakkoskuljettaja puuttuu!"));
        // The points frame is hidden for a team that has just been founded.
        QVERIFY(!f.office()->pointsFrame->isVisible());
    }

    void refusalsKeepTheStepOpen() {
        Fixture f;
        f.window.newGame->trigger();
        NewGameWidget* ng = f.newGame();
        // Index 1 of the players box means two managers.
        chooseIndex(ng->players, 1);
        chooseIndex(ng->year, ng->year->findText("2001"));
        QTest::mouseClick(ng->optionsOk, Qt::LeftButton);
        auto& m1 = ng->managers[0];
        // Both managers choose index 3, which is team 4. The second choice is refused with a
        // message naming manager 1.
        chooseIndex(m1.team, 3);
        QTest::mouseClick(m1.ok, Qt::LeftButton);
        auto& m2 = ng->managers[1];
        QVERIFY(m2.frame->isVisible());
        chooseIndex(m2.team, 3);
        QTest::mouseClick(m2.ok, Qt::LeftButton);
        QCOMPARE(QString::fromStdString(f.dialogs.shown.back().text),
                 QString("Et voi valita samaa tallia kuin Manageri 1"));
        QVERIFY(m2.ok->isEnabled());
        chooseIndex(m2.team, m2.team->count() - 1); // "Uusi talli"
        QTest::mouseClick(m2.ok, Qt::LeftButton);
        // Team 1's existing name is typed as the new team's name. It is refused as already in use,
        // and the start button stays hidden.
        clearAndType(m2.ownName, QString::fromStdString(f.game.world().TeamName[1]));
        QTest::mouseClick(m2.ownOk, Qt::LeftButton);
        QCOMPARE(QString::fromStdString(f.dialogs.shown.back().text), QString("Nimi on jo käytössä!"));
        QVERIFY(m2.ownOk->isEnabled());
        QVERIFY(!ng->start->isVisible());
        clearAndType(m2.ownName, "Uusi nimi");
        // Return is sent to the whole new-game widget, not to a button, so the open founding
        // step's OK must be its default.
        QTest::keyClick(ng, Qt::Key_Return); // Enter presses the open step's OK
        QVERIFY(ng->start->isVisible());
    }

    void saveAndLoadThroughTheDialogs() {
        Fixture f;
        playNewGame(f, 1988, {7});
        // The first game goes into slot 2. Its team 7 name is kept to check the load dialog's
        // description later.
        f.saveDialog()->slider->setValue(2);
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        const std::string team = f.game.world().TeamName[7];

        // Another game replaces it; then the first one comes back from slot 2.
        f.dialogs.answer(true); // "Haluatko varmasti lopettaa nykyisen pelin?"
        playNewGame(f, 2000, {1});
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        // The second game's forced save uses the slider's starting place, slot 1.
        QCOMPARE(int(f.game.world().SaveSlot), 1);

        QCOMPARE(f.window.load->shortcut(), QKeySequence(Qt::Key_F3));
        f.window.load->trigger();
        SlotDialog* load = f.loadDialog();
        QVERIFY(load->isVisible());
        // The load dialog opens on slot 1, which is in use, so loading is enabled. On the empty
        // slot 3 it is disabled.
        QVERIFY(load->action->isEnabled());
        load->slider->setValue(3);
        QVERIFY(!load->action->isEnabled());
        QCOMPARE(load->description->text(), QString("TYHJÄ"));
        load->slider->setValue(2);
        // The description for slot 2 names the first game's team, read from what the save stored.
        QVERIFY(load->description->text().contains(QString::fromStdString("Talli: " + team)));
        QTest::mouseClick(load->action, Qt::LeftButton);
        QVERIFY(!load->isVisible());
        // Loading replaces the running 2000 game: the current team is 7 again and the office
        // heading shows 1988.
        QCOMPARE(int(f.game.world().CurrentTeam.value()), 7);
        QVERIFY(f.office()->isVisible());
        QVERIFY(f.office()->heading->text().contains("1988"));
        QVERIFY(f.window.save->isEnabled());
    }

    void settingsDialogAppliesOrCancels() {
        Fixture f;
        playNewGame(f, 2000, {4});
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        f.window.settings->trigger();
        SettingsDialog* s = f.settings();
        QVERIFY(s->isVisible());
        QCOMPARE(s->difficulty->text(), QString("Normaali"));
        QCOMPARE(s->programme->text(), QString("Maalisuora"));
        // The programme label follows a pressed pair at once, before Apply. Cancel must then leave
        // CommentatorPair at 1.
        s->pairs[2]->click();
        QCOMPARE(s->programme->text(), QString("Lajikulma"));
        QTest::mouseClick(s->cancel, Qt::LeftButton);
        QVERIFY(!s->isVisible());
        QCOMPARE(int(f.game.world().CommentatorPair), 1);
        f.window.settings->trigger();
        // pairs[1] applied makes CommentatorPair 2, so the button list starts at pair 1. The
        // reports checkbox is toggled in the same apply.
        s->pairs[1]->click();
        s->reports->click();
        QTest::mouseClick(s->apply, Qt::LeftButton);
        QCOMPARE(int(f.game.world().CommentatorPair), 2);
        QVERIFY(f.game.world().RaceReportsOn);
        QCOMPARE(QString::fromStdString(f.game.world().NewsProgrammeName), QString("Varikkosuora"));
    }

    // The language is the window's: kept in its settings file for the next start, never in the
    // game, and the game goes on in the language it started in.
    void theLanguageChoiceIsRememberedForTheNextStart() {
        // Removing the stored choice first makes StartLanguage fall back to Finnish, whatever an
        // earlier run stored.
        QSettings().remove("language");
        QCOMPARE(StartLanguage(std::nullopt), Language::Finnish);
        {
            Fixture f;
            playNewGame(f, 2000, {4});
            QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
            f.window.settings->trigger();
            SettingsDialog* s = f.settings();
            // The first language button is Finnish, and it is checked while no choice is stored.
            QVERIFY(s->languages[0]->isChecked());
            QCOMPARE(s->languages[1]->text(), QString("English"));
            // Choosing English and then cancelling must store nothing, and the dialog shows
            // Finnish checked again when reopened.
            s->languages[1]->click();
            QTest::mouseClick(s->cancel, Qt::LeftButton);
            QVERIFY(!QSettings().contains("language"));
            f.window.settings->trigger();
            QVERIFY(s->languages[0]->isChecked());
            // Applying the language it already has writes nothing.
            QTest::mouseClick(s->apply, Qt::LeftButton);
            QVERIFY(!QSettings().contains("language"));
            f.window.settings->trigger();
            s->languages[1]->click();
            // A copy of the whole world is taken before applying English. Comparing it afterwards
            // shows the choice is not stored in the game.
            const World before = f.game.world();
            QTest::mouseClick(s->apply, Qt::LeftButton);
            // The stored value is the language code "en". The running window's texts stay Finnish,
            // as the next two checks show.
            QCOMPARE(QSettings().value("language").toString(), QString("en"));
            QVERIFY(f.game.world() == before);
            // This run stays Finnish.
            QCOMPARE(CurrentLanguage(), Language::Finnish);
            QCOMPARE(f.office()->nextWeek->text(), QString("Seuraava viikko"));
        }
        // StartLanguage with no argument reads the stored choice. An argument, as from --lang,
        // takes its place for that start only.
        QCOMPARE(StartLanguage(std::nullopt), Language::English);
        QCOMPARE(StartLanguage(Language::Finnish), Language::Finnish); // --lang fi for one run
        {
            // The next window offers the remembered choice; choosing Finnish again stores it.
            Fixture f;
            playNewGame(f, 2000, {4});
            QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
            f.window.settings->trigger();
            SettingsDialog* s = f.settings();
            // The second window's settings show English checked, read from the stored choice.
            // Applying Finnish then stores "fi".
            QVERIFY(s->languages[1]->isChecked());
            s->languages[0]->click();
            QTest::mouseClick(s->apply, Qt::LeftButton);
            QCOMPARE(QSettings().value("language").toString(), QString("fi"));
        }
        // The entry is removed at the end so the slots after this one start with no stored
        // language.
        QSettings().remove("language");
    }

    // Chosen before the window is made, English reaches the menus, the screens and dialogs.
    void theWindowSpeaksEnglish() {
        // The language is chosen before the Fixture is built, because the window takes its texts
        // when it is made.
        LanguageScope english(Language::English);
        QVERIFY(english.ok);
        Fixture f;
        QCOMPARE(f.window.newGame->text(), QString("&New game"));
        QCOMPARE(f.window.settings->text(), QString("S&ettings"));
        f.window.newGame->trigger();
        QCOMPARE(f.newGame()->start->text(), QString("Start game"));
        playNewGame(f, 2000, {4});
        QCOMPARE(f.saveDialog()->windowTitle(), QString("Save game"));
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        QCOMPARE(f.office()->nextWeek->text(), QString("Next week"));
        // officeButton finds an office button by its caption. The English caption must therefore
        // be on a real button.
        QVERIFY(officeButton(f.office(), "Engineers"));
        f.window.settings->trigger();
        SettingsDialog* s = f.settings();
        QCOMPARE(s->windowTitle(), QString("Settings"));
        QCOMPARE(s->apply->text(), QString("Apply"));
        // The Finnish button keeps its Finnish name in the English dialog.
        QCOMPARE(s->languages[0]->text(), QString("Suomi")); // each language in its own name
        QStringList texts;
        for (auto* l : s->findChildren<QLabel*>()) texts << l->text();
        // Every label's text is collected and the list is put into the failure message, so a
        // missing line shows what was there instead.
        QVERIFY2(texts.contains("The language changes the next time the game starts."),
                 qPrintable(texts.join('|')));
        QTest::mouseClick(s->cancel, Qt::LeftButton);
    }

    void quittingAsksAndNoKeepsTheGame() {
        Fixture f;
        // The scripted no makes menuQuit return false, so the game and the window stay.
        f.dialogs.answer(false);
        QVERIFY(!f.shell.menuQuit());
        // The yes is queued for the Quit action's question. answersLeft() reaching zero proves the
        // action asked before acting.
        f.dialogs.answer(true); // outside the event loop the program's exit does nothing here
        f.window.quit->trigger();
        QCOMPARE(f.dialogs.answersLeft(), std::size_t(0));
        QCOMPARE(QString::fromStdString(f.dialogs.shown.back().text),
                 QString("Oletko varma että haluat poistua Vauhtipomon parista?"));
        // Both the text and the title of the last shown question are checked.
        QCOMPARE(QString::fromStdString(f.dialogs.shown.back().title), QString("Varmistus"));
    }

    void officeCashTextAndWarnings_data() {
        // Each row gives the money in euros, the exact cash text and whether the negative-balance
        // warning comes first.
        QTest::addColumn<qint64>("euros");
        QTest::addColumn<QString>("cash");
        QTest::addColumn<bool>("negativeWarning");
        // 100 000 000 € is written in groups of three separated by spaces, then in millions with
        // two decimals and a comma: 100,00 M€.
        QTest::newRow("start") << qint64(100'000'000) << QString("  100 000 000  € (100,00 M€)") << false;
        // −123 456 € shows its sign followed by a space and reads −0,12 M€ in millions. The
        // warning opens the warning text.
        QTest::newRow("six digits below zero")
            << qint64(-123456) << QString("- 123 456  € (-0,12 M€)") << true;
        QTest::newRow("seven digits below zero")
            << qint64(-1'234'567) << QString("-1 234 567  € (-1,23 M€)") << true;
        // Zero is not negative, so there is no warning, and it reads 0,00 M€.
        QTest::newRow("zero") << qint64(0) << QString(" 0  € (0,00 M€)") << false;
    }
    void officeCashTextAndWarnings() {
        QFETCH(qint64, euros);
        QFETCH(QString, cash);
        QFETCH(bool, negativeWarning);
        Fixture f;
        playNewGame(f, 2000, {1});
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        // The money is set straight in the world. Entering the office and syncing then redraws the
        // cash text from it.
        f.game.world().TeamMoney[1] = Currency(euros);
        f.shell.enter(ScreenId::Office);
        f.window.sync();
        QCOMPARE(f.office()->cash->text(), cash);
        // startsWith matters: the negative-balance warning must be the first one shown, not merely
        // somewhere among the others.
        QCOMPARE(f.office()->warnings->text().startsWith("Saldo on miinuksella!"), negativeWarning);
    }

    void aWeekClickedThroughTheWindow() {
        Fixture f;
        // The game is now in the first race's week, in the office, with slot 1 saved.
        startInFirstRaceWeek(f);
        World& w = f.game.world();
        QVERIFY(f.office()->nextWeek->isEnabled());
        QVERIFY(f.office()->pool->isEnabled()); // a race week
        QTest::mouseClick(f.office()->nextWeek, Qt::LeftButton);
        auto* results = static_cast<RaceResultsWidget*>(f.window.widgetFor(ScreenId::RaceResults));
        QVERIFY(results->isVisible());
        // The first results after the office are the qualifying session, and they list more than
        // ten cars.
        QCOMPARE(results->title->text(), QString("Aika-ajo"));
        QVERIFY(results->table->rowCount() > 10);
        // Enter presses OK on every screen of the weekend until the office is back.
        for (int guard = 0; guard < 20 && f.shell.screen() != ScreenId::Office; ++guard) {
            if (f.shell.screen() == ScreenId::Evening) {
                throughEvenings(f);
                continue;
            }
            QWidget* shown = f.window.widgetFor(f.shell.screen());
            QVERIFY(shown->isVisible());
            // Return goes to whichever screen the shell now shows, so each weekend screen's OK
            // must be its default.
            QTest::keyClick(shown, Qt::Key_Return);
        }
        QCOMPARE(f.shell.screen(), ScreenId::Office);
        // After the weekend, the next race is number 2.
        QCOMPARE(int(w.NextRaceIndex.value()), 2);
        QVERIFY(f.office()->isVisible());

        // A test week with a visit to the tuning screen.
        QTest::mouseClick(f.office()->nextWeek, Qt::LeftButton);
        auto* test = static_cast<TestWeekWidget*>(f.window.widgetFor(ScreenId::TestWeek));
        QVERIFY(test->isVisible());
        QTest::mouseClick(test->tune, Qt::LeftButton);
        auto* tuning = static_cast<TuningWidget*>(f.window.widgetFor(ScreenId::Tuning));
        QVERIFY(tuning->isVisible());
        // The first tuning slider writes straight into the world: value 115 lands at TeamTuning(1,
        // 2) for team 2.
        tuning->sliders[0]->setValue(115);
        QCOMPARE(w.TeamTuning(1, 2), Currency(115));
        // Esc leaves tuning back to the test week, not to the office.
        QTest::keyClick(tuning, Qt::Key_Escape);
        QVERIFY(test->isVisible());
        QTest::mouseClick(test->end, Qt::LeftButton);
        auto* accounts = static_cast<AccountsWidget*>(f.window.widgetFor(ScreenId::Accounts));
        QVERIFY(accounts->isVisible());
        // The accounts table has 14 rows.
        QCOMPARE(accounts->table->rowCount(), 14);
        QTest::mouseClick(accounts->ok, Qt::LeftButton);
        // The bulletin and the evenings follow the accounts before the office comes back.
        passTheNews(f);
        throughEvenings(f);
        QCOMPARE(f.shell.screen(), ScreenId::Office);
    }

    // The intro over the accounts only looks: the week is booked once, however often it is seen.
    void theIntroOverTheAccountsDoesNotBookTheWeekAgain() {
        Fixture f;
        playNewGame(f, 2000, {3});
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        World& w = f.game.world();
        // The week is set to one before the first race's week, so the next week is a test week
        // ending in the accounts.
        w.Week = w.RaceWeek[1].floorInt() - 1;
        f.shell.enter(ScreenId::Office);
        f.window.sync();
        QTest::mouseClick(f.office()->nextWeek, Qt::LeftButton);
        auto* test = static_cast<TestWeekWidget*>(f.window.widgetFor(ScreenId::TestWeek));
        QTest::mouseClick(test->end, Qt::LeftButton);
        auto* accounts = static_cast<AccountsWidget*>(f.window.widgetFor(ScreenId::Accounts));
        QVERIFY(accounts->isVisible());
        // The money is read once the accounts show, after the week has been booked.
        const Currency booked = w.TeamMoney[3];
        // The intro and the about box are each opened and closed twice. Each time the accounts
        // must come back without the money changing.
        for (int look = 0; look < 2; ++look) {
            f.window.intro->trigger();
            QWidget* intro = f.window.widgetFor(ScreenId::Intro);
            QVERIFY(intro->isVisible());
            QTest::keyClick(intro, Qt::Key_Escape); // Esc closes the intro
            QVERIFY(accounts->isVisible());
            f.window.about->trigger();
            QTest::keyClick(f.window.widgetFor(ScreenId::About), Qt::Key_Escape);
            QVERIFY(accounts->isVisible());
        }
        QCOMPARE(w.TeamMoney[3], booked);
        QTest::mouseClick(accounts->ok, Qt::LeftButton);
        // Only the news levy on every team may touch the money now.
        const Currency levy = w.LastNewsIndex.floorInt() == 39 ? Currency(3'000'000) : Currency(0);
        passTheNews(f);
        QCOMPARE(f.shell.screen(), ScreenId::Evening);
        // Closing the news leads to the evening, and the money has changed by the levy alone.
        QCOMPARE(w.TeamMoney[3], booked - levy);
    }

    // In both languages: the English captions must fit the same places.
    void theOfficeShowsEveryCaptionWhole_data() {
        // The same rows feed aSeasonThroughTheWindowCutsNoCaption through its _data slot.
        QTest::addColumn<bool>("english");
        QTest::newRow("suomi") << false;
        QTest::newRow("English") << true;
    }
    void theOfficeShowsEveryCaptionWhole() {
        QFETCH(bool, english);
        // The scope is made in the Finnish row too. Its destructor then puts Finnish back either
        // way.
        LanguageScope chosen(english ? Language::English : Language::Finnish);
        QVERIFY(chosen.ok);
        Fixture f;
        // A founded team's office first, all dashes; then a top team's, with every level and
        // reliability in figures, in the same widget as the turn passes.
        playNewGame(f, 2000, {0, 1});
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        QCOMPARE(f.shell.screen(), ScreenId::Office);
        QStringList cut = cutLabels(f.office());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
        World& w = f.game.world();
        // The turn is handed to player 2 directly in the world. Entering the office and syncing
        // then redraws the same office widget for the other team.
        w.CurrentPlayer = 2;
        w.CurrentTeam = w.PlayerTeam[2];
        f.shell.enter(ScreenId::Office);
        f.window.sync();
        cut = cutLabels(f.office());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
    }

    // A whole season for two players, every screen of the weeks, the season's end and the new
    // year passed through: no one-line caption is ever shown cut.
    void aSeasonThroughTheWindowCutsNoCaption_data() { theOfficeShowsEveryCaptionWhole_data(); }
    void aSeasonThroughTheWindowCutsNoCaption() {
        QFETCH(bool, english);
        LanguageScope chosen(english ? Language::English : Language::Finnish);
        QVERIFY(chosen.ok);
        Fixture f;
        // A 1982 game for two players: player 1 founds a team and player 2 takes team 1.
        playNewGame(f, 1982, {0, 1});
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        World& w = f.game.world();
        // The starting year is kept so the loop can tell when the new season has begun.
        const int year = w.SeasonYear.floorInt();
        std::set<QString> cut, seen;
        // Up to 3000 steps are allowed for a whole season of screens. If they run out, the check
        // below reports the week and screen where it stopped.
        for (int guard = 0; guard < 3000; ++guard) {
            // An open dialog takes precedence over the screen under it, so its widget is the one
            // checked for cut texts.
            const ScreenId id = f.shell.dialog() != ScreenId::None ? f.shell.dialog() : f.shell.screen();
            QWidget* shown = f.window.widgetFor(id);
            QVERIFY(shown && shown->isVisible());
            const ScreenRow* row = FindScreenRow(id);
            // A screen without a registry row is recorded as "?" instead of failing at once.
            seen.insert(row ? row->name : "?");
            for (const QString& text : cutLabels(shown))
                cut.insert(QString(row ? row->name : "?") + ": " + text);
            // The shell's main button of each screen, as its OK or Enter would press it.
            if (id == ScreenId::Office) {
                // The loop stops when the new year has come and player 1 is in the office again.
                // Before that, each office visit ends the turn.
                if (w.SeasonYear.floorInt() > year && w.CurrentPlayer == 1) break;
                // The shell's own calls are used here instead of clicks, so the run is as fast as
                // the model allows. The window is synced after each step.
                f.shell.endTurn();
            } else if (id == ScreenId::Evening) {
                throughEvenings(f);
            } else {
                f.shell.ok();
            }
            f.window.sync();
        }
        // If the season never ended, the message gives the week, the screen's name and the
        // dialog's number where the loop stopped.
        QVERIFY2(w.SeasonYear.floorInt() > year,
                 qPrintable("the season did not end: week " + QString::number(w.Week.floorInt()) + " on " +
                            QString(FindScreenRow(f.shell.screen())->name) + " dialog " +
                            QString::number(int(f.shell.dialog()))));
        // At least eight different screens must have been seen, so a run stuck on a few screens
        // does not pass quietly.
        QVERIFY(seen.size() >= 8);
        // The set keeps each screen-and-text pair once and in sorted order, so the failure message
        // lists every cut text a single time.
        QVERIFY2(cut.empty(), qPrintable(QStringList(cut.begin(), cut.end()).join(" | ")));
    }

    // The office's values, frames and table stand in the same places whoever's turn it is,
    // whichever race is next and whatever the cash.
    void theOfficeKeepsItsPlacesFromWeekToWeek() {
        Fixture f;
        playNewGame(f, 2000, {0, 1});
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        World& w = f.game.world();
        OfficeWidget* o = f.office();
        // The quality frame is found as the parent of the first level label, since the office has
        // no direct field for it.
        QWidget* quality = o->findChild<QLabel*>("level0")->parentWidget();
        // Each call enters the office again, syncs and processes events so the layout has settled,
        // then returns the positions. If the next-race frame is hidden, the list is empty.
        auto places = [&] {
            f.shell.enter(ScreenId::Office);
            f.window.sync();
            QCoreApplication::processEvents();
            if (!o->nextRaceFrame->isVisible()) return QList<int>{};
            // For the heading, cash and morale only x is compared, so texts of different lengths
            // may grow but must not move their start.
            QList<int> out{placeOn(o->heading, o).x(), placeOn(o->cash, o).x(), placeOn(o->morale, o).x()};
            for (QWidget* frame : {static_cast<QWidget*>(o->nextRaceFrame), quality}) {
                const QRect r = placeOn(frame, o);
                out << r.x() << r.y() << r.width() << r.height();
            }
            // For row 3 only the x of each column label is compared, so values and scales keep
            // their columns.
            for (const char* column : {"level", "scale", "reliability", "reliabilityScale"})
                out << placeOn(o->findChild<QLabel*>(QString(column) + "3"), o).x();
            const QStringList cut = CutTexts(o);
            // Cut texts only give a warning here. The positions are what this test checks.
            if (!cut.isEmpty()) qWarning() << cut;
            return out;
        };
        // The widest race of the season next, for the founded team with no parts.
        int widestRace = 1;
        const QFontMetrics fm(o->nextRace->font());
        // The widest track name is searched over every race of the season in the next-race label's
        // font.
        for (int r = 1; r <= RaceCount; ++r)
            if (fm.horizontalAdvance(QString::fromStdString(w.TrackPlace[r])) >
                fm.horizontalAdvance(QString::fromStdString(w.TrackPlace[widestRace])))
                widestRace = r;
        const QList<int> first = places();
        // The other race is race 1, or race 2 when race 1 is the widest.
        const int shortest = widestRace == 1 ? 2 : 1;
        w.NextRaceIndex = widestRace;
        QCOMPARE(places(), first);
        // The other player's top team, with every figure and reliability, a narrow race next and
        // the cash run deep into the red.
        w.CurrentPlayer = 2;
        w.CurrentTeam = w.PlayerTeam[2];
        // A different player, team and race, and then −123 456 789 € of cash, must each give the
        // same list of positions as the first view.
        w.NextRaceIndex = shortest;
        QCOMPARE(places(), first);
        w.TeamMoney[w.CurrentTeam.floorInt()] = Currency(-123456789);
        QCOMPARE(places(), first);
        // The top team shows "/20" as its reliability scale in row 2, while row 0 leaves its scale
        // empty.
        QCOMPARE(o->findChild<QLabel*>("reliabilityScale2")->text(), QString("/20"));
        QCOMPARE(o->findChild<QLabel*>("reliabilityScale0")->text(), QString());
    }

    // Dragged larger, maximised, zoomed: the screen fills the window evenly, in its middle, and
    // the window opens again at the size it was left.
    void theScreenScalesWithTheWindow() {
        // The zoom is kept outside the first window's scope, so the second window can be compared
        // with it after the first is gone.
        double remembered = 0;
        {
            Fixture f;
            // The zoom starts at 1.0, so values stored by earlier slots do not carry over.
            f.window.setZoom(1.0);
            playNewGame(f, 2000, {3});
            QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
            OfficeWidget* office = f.office();
            // The application font is the unzoomed base. The office's font must equal it times the
            // zoom.
            const qreal font = QApplication::font().pointSizeF();
            auto fitted = [&] {
                QCoreApplication::processEvents();
                const QWidget* stage = f.window.centralWidget();
                // The zoom that fits is the smaller of the two ratios to the 560 × 473 screen. A
                // 1120 × 600 stage gives min(2.0, 1.268) = 1.268.
                const double s = std::min(stage->width() / 560.0, stage->height() / 473.0);
                // The zoom may differ from the fitted one by less than 1.5 pixels of the 560-pixel
                // width.
                QVERIFY2(std::abs(f.window.zoom() - s) * 560 < 1.5,
                         qPrintable(QString::number(f.window.zoom())));
                const QRect area = f.window.screenArea();
                QCOMPARE(office->size(), area.size());
                // Evenly: the screen's own proportions; centred: equal room at either side.
                QVERIFY(std::abs(area.width() * 473.0 / area.height() - 560.0) < 2);
                // right() and bottom() are inclusive, so the room at the right is width − right −
                // 1. Left and right room may differ by one pixel.
                QVERIFY(std::abs(area.left() - (stage->width() - area.right() - 1)) <= 1);
                QVERIFY(std::abs(area.top() - (stage->height() - area.bottom() - 1)) <= 1);
                // The screen fills the stage in at least one direction, so it is as large as the
                // stage allows.
                QVERIFY(area.width() >= stage->width() - 1 || area.height() >= stage->height() - 1);
                QVERIFY(std::abs(office->font().pointSizeF() - font * f.window.zoom()) < 0.01);
                const QStringList cut = CutTexts(office);
                QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
            };
            // The resize is handled through events, so QTRY waits for the zoom to follow.
            f.window.resize(1300, 700);
            QTRY_VERIFY(f.window.zoom() > 1.2);
            fitted();
            remembered = f.window.zoom();
            // A dragged size stores its zoom at once.
            QCOMPARE(QSettings().value("zoom").toDouble(), remembered);
            f.window.showMaximized();
            QTRY_VERIFY(f.window.isMaximized());
            fitted();
            QVERIFY(QSettings().value("maximized").toBool());
            // Maximising stores the maximised flag but keeps the zoom of the normal window.
            QCOMPARE(QSettings().value("zoom").toDouble(), remembered); // the normal size stays
            // A zoom command leaves the maximised window for one fitted around the screen.
            f.window.zoomReset->trigger();
            QVERIFY(!f.window.isMaximized());
            QCOMPARE(office->size(), QSize(560, 473));
            QVERIFY(!QSettings().value("maximized").toBool());
            f.window.resize(1300, 700);
            QTRY_VERIFY(f.window.zoom() > 1.2);
            fitted();
            // Dragged to the same 1300 × 700 again, the zoom matches the one remembered before
            // maximising.
            QCOMPARE(f.window.zoom(), remembered);
        }
        Fixture again;
        // A new window opens at the stored zoom. Its title screen is 560 × 473 times that zoom,
        // rounded to whole pixels.
        QCOMPARE(again.window.zoom(), remembered);
        QCOMPARE(again.window.widgetFor(ScreenId::Title)->size(),
                 QSize(int(std::lround(560 * remembered)), int(std::lround(473 * remembered))));
        // The zoom is put back to 1.0 so the slots after this one start from the normal size.
        again.window.setZoom(1.0);
    }

    // The driver market with every free driver from the widest country and with the widest
    // name the pools can make: every column whole, none scrolled out of sight.
    void theDriverMarketShowsTheLongestNationality() {
        Fixture f;
        // A founded team has no drivers, so the hire button leads to the market.
        playNewGame(f, 2000, {0}); // a founded team, with its seats to fill
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        World& w = f.game.world();
        auto* market = static_cast<DriverMarketWidget*>(f.window.widgetFor(ScreenId::DriverMarket));
        // The widest country is taken from every starting season, not only the current one, in the
        // market table's font.
        const QString country = widestOf(dataNames().countries, market->table);
        const QString name = widestOf(KnownDriverNames(w), market->table);
        // Every filled person entry from index 53 up gets the widest country and name, so each
        // free driver's row is as wide as the data allow.
        for (int p = 53; p <= static_cast<int>(w.PersonName.capacity()); ++p)
            if (!w.PersonName[p].empty()) {
                w.PersonNationality[p] = country.toStdString();
                w.PersonName[p] = name.toStdString();
            }
        f.shell.enter(ScreenId::Drivers);
        // The market is reached through the lineup model's hire result, as the hire button would
        // do it.
        f.shell.follow(f.shell.model<DriverLineupScreen>(ScreenId::Drivers).hire());
        f.window.sync();
        QVERIFY(market->isVisible());
        // The first row's second column shows the country, so the changed data really reached the
        // table.
        QCOMPARE(market->table->item(0, 1)->text(), country);
        const QStringList cut = CutTexts(market);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
        // The header's total length must fit in the viewport, so no column is scrolled out of
        // sight.
        QVERIFY(market->table->horizontalHeader()->length() <= market->table->viewport()->width());
    }

    // The bank's boxes hold the largest amounts a player means, and the statistics show every
    // page's caption whole, with no tab scrolled away.
    void amountBoxesAndStatisticsPagesAreWhole() {
        Fixture f;
        playNewGame(f, 2000, {3});
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        QTest::mouseClick(officeButton(f.office(), "Pankki"), Qt::LeftButton);
        auto* bank = static_cast<BankWidget*>(f.window.widgetFor(ScreenId::Bank));
        QVERIFY(bank->isVisible());
        // Typed text is the only content of these boxes here: nothing is borrowed or applied. Only
        // whether the amounts fit is checked.
        clearAndType(bank->bank.amount, "50,00");
        clearAndType(bank->mafia.amount, "200,00");
        clearAndType(bank->sum, "1000000");
        QStringList cut = CutTexts(bank);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
        QTest::keyClick(bank, Qt::Key_Escape);
        f.window.statistics->trigger();
        auto* stats = static_cast<StatisticsWidget*>(f.window.widgetFor(ScreenId::Statistics));
        QCOMPARE(int(stats->pageButtons.size()), stats->tabs->count());
        // Every page button is clicked in turn, last first. Each must select its own tab and show
        // as checked, and the page it opens must have nothing cut.
        for (int i = stats->tabs->count() - 1; i >= 0; --i) {
            QPushButton* page = stats->pageButtons[i];
            QVERIFY(page->isVisible());
            // Each button carries the same text as its tab.
            QCOMPARE(page->text(), stats->tabs->tabText(i));
            QTest::mouseClick(page, Qt::LeftButton);
            QCOMPARE(stats->tabs->currentIndex(), i);
            QVERIFY(page->isChecked());
            cut = CutTexts(stats);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
        }
    }

    void enterPressesTheFocusedButton() {
        Fixture f;
        playNewGame(f, 2000, {3});
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        OfficeWidget* office = f.office();
        // The first office button is checked by its text before it is used.
        QPushButton* others = office->buttons[0]; // "Muut tallit"
        QCOMPARE(others->text(), QString("Muut tallit"));
        others->setFocus();
        // Return on the focused button opens the other teams, as a click would.
        QTest::keyClick(others, Qt::Key_Return);
        QCOMPARE(f.shell.screen(), ScreenId::OtherTeams);
        // Tab reaches the enabled buttons of a screen.
        QVERIFY(others->focusPolicy() & Qt::TabFocus);
        QVERIFY(office->nextWeek->focusPolicy() & Qt::TabFocus);
    }

    void theScreenZoomsEvenlyAndRemembersIt() {
        Fixture f;
        // The zoom starts at 1.0 so the sizes below are measured from it.
        f.window.setZoom(1.0);
        QWidget* title = f.window.widgetFor(ScreenId::Title);
        QCOMPARE(title->size(), QSize(560, 473));
        const qreal font = title->font().pointSizeF();
        // Two zoom-in steps reach 1.25.
        f.window.zoomIn->trigger();
        f.window.zoomIn->trigger();
        QCOMPARE(f.window.zoom(), 1.25);
        // At 1.25 the 560 × 473 screen becomes 700 × 591: 473 × 1.25 is 591.25, which leaves 591
        // whole pixels.
        QCOMPARE(title->size(), QSize(700, 591));
        QVERIFY(std::abs(title->font().pointSizeF() - font * 1.25) < 0.01);
        playNewGame(f, 2000, {3});
        // The office is made only after the zoom changed, and it still takes the zoom.
        QCOMPARE(f.office()->size(), QSize(700, 591)); // a screen made later takes the zoom too
        QCOMPARE(QSettings().value("zoom").toDouble(), 1.25);
        // Twenty zoom-out steps are more than enough to reach MinZoom, where the action is
        // disabled.
        for (int i = 0; i < 20; ++i) f.window.zoomOut->trigger();
        QCOMPARE(f.window.zoom(), MainWindow::MinZoom);
        QVERIFY(!f.window.zoomOut->isEnabled());
        f.window.zoomReset->trigger();
        QCOMPARE(f.office()->size(), QSize(560, 473));
        QCOMPARE(QSettings().value("zoom").toDouble(), 1.0);

        // A window that starts at the zoom already stored leaves the settings file alone.
        QSettings().sync();
        const QString file = QSettings().fileName();
        const QDateTime written = QFileInfo(file).lastModified();
        QVERIFY(written.isValid());
        // The 20 ms wait leaves room for a later write to give a different modification time.
        QTest::qWait(20);
        {
            Fixture again;
            QCOMPARE(again.window.zoom(), 1.0);
        }
        QSettings().sync();
        // The time is unchanged, so the new window did not write its zoom again.
        QCOMPARE(QFileInfo(file).lastModified(), written);
    }

    void closingTheWindowDuringAGameAsksFirst() {
        Fixture f;
        playNewGame(f, 2000, {3});
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        // The no is queued for the closing question. Closing during a game asks first, and the
        // window stays visible after the no.
        f.dialogs.answer(false);
        f.window.close();
        QVERIFY(f.window.isVisible());
        QCOMPARE(QString::fromStdString(f.dialogs.shown.back().text),
                 QString("Oletko varma että haluat poistua Vauhtipomon parista?"));
    }

    void theReadmeOpensInTheGamesOwnWindow() {
        Fixture f;
        f.window.readme->trigger();
        // The readme viewer must exist and be visible, with a read-only text that mentions the
        // game.
        auto* viewer = f.window.readmeViewer();
        QVERIFY(viewer && viewer->isVisible());
        auto* text = viewer->findChild<QPlainTextEdit*>();
        QVERIFY(text && text->isReadOnly());
        QVERIFY(text->toPlainText().contains("Vauhtipomo"));
    }

    // The bulletin closes each week once, in a two-player game too, and reads as the rules say.
    void theNewsBulletinClosesTheWeek() {
        Fixture f;
        playNewGame(f, 2000, {3, 5});
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        World& w = f.game.world();
        // The week after the first race's week is a test week, where the bulletin comes once.
        w.Week = w.RaceWeek[1].floorInt() + 1; // a test week
        f.shell.enter(ScreenId::Office);
        f.window.sync();
        auto* news = static_cast<NewsWidget*>(f.window.widgetFor(ScreenId::News));
        int bulletins = 0;
        for (int guard = 0; guard < 30; ++guard) {
            // The loop ends when the office comes back for player 1 after the first step, which is
            // one full week for both players.
            if (f.shell.screen() == ScreenId::Office && guard > 0 && w.CurrentPlayer == 1) break;
            if (f.shell.screen() == ScreenId::News) {
                ++bulletins;
                QVERIFY(news->isVisible());
                // The bulletin shows once per week, while player 1 is current, so the count must
                // be exactly one.
                QCOMPARE(int(w.CurrentPlayer), 1);
                QCOMPARE(news->programme->text(), QString("Formulauutiset teille tarjoaa Maalisuora."));
                // The greeting may start in any of three ways, so each is accepted.
                QVERIFY(news->greeting->text().startsWith("Hyvää iltaa. Olen Veikko Hanhela") ||
                        news->greeting->text().startsWith("Iltaa. Minä olen Raimo Kolu") ||
                        news->greeting->text().startsWith("Ehtoota. Olen Veikko Hanhela"));
                QVERIFY(!news->body->toPlainText().isEmpty());
                // The body holds no carriage returns and is bold, read-only and always has a
                // vertical scroll bar.
                QVERIFY(!news->body->toPlainText().contains('\r'));
                QVERIFY(news->body->isReadOnly());
                QVERIFY(news->body->font().bold());
                QCOMPARE(news->body->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
                QVERIFY(!news->closing->text().isEmpty());
                QCOMPARE(news->ok->text(), QString("OK"));
                // Looking at the intro over the bulletin composes nothing anew.
                const std::string body = w.NewsLines[2];
                f.window.intro->trigger();
                QTest::keyClick(f.window.widgetFor(ScreenId::Intro), Qt::Key_Escape);
                QVERIFY(news->isVisible());
                QCOMPARE(w.NewsLines[2], body);
            }
            // The office moves on with next week, evenings are answered, and every other screen
            // gets Return.
            if (f.shell.screen() == ScreenId::Office)
                QTest::mouseClick(f.office()->nextWeek, Qt::LeftButton);
            else if (f.shell.screen() == ScreenId::Evening)
                throughEvenings(f);
            else
                QTest::keyClick(f.window.widgetFor(f.shell.screen()), Qt::Key_Return);
        }
        QCOMPARE(f.shell.screen(), ScreenId::Office);
        QCOMPARE(bulletins, 1);
    }

    // An evening that asks: no OK and no loading until the answer; the answer shows its outcome
    // and the notes, and OK leads to the office.
    void eveningQuestionAnsweredInTheWindow_data() {
        QTest::addColumn<bool>("yes");
        // gain is the money expected from the answer: a million for yes, nothing for no.
        QTest::addColumn<long long>("gain");
        QTest::newRow("Kyllä") << true << 1'000'000LL;
        QTest::newRow("Ei") << false << 0LL;
    }
    void eveningQuestionAnsweredInTheWindow() {
        QFETCH(bool, yes);
        QFETCH(long long, gain);
        Fixture f;
        playNewGame(f, 2000, {4});
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        World& w = f.game.world();
        // Player 1's pending event is cleared, so the evening draws a new one from the scripted
        // dice.
        w.PendingEvent[1] = 0;
        // Event 9, the celebrity's test drive; every later die high: no theft, no worn truck.
        std::vector<double> dice{0.085};
        dice.insert(dice.end(), 300, 0.999);
        // The game's random source is replaced by a fixed sequence before the evening starts, so
        // the first die picks the event.
        f.game.random = Random::scripted(dice);
        f.shell.enter(ScreenId::Evening);
        f.window.sync();
        auto* evening = static_cast<EveningWidget*>(f.window.widgetFor(ScreenId::Evening));
        QVERIFY(evening->isVisible());
        QCOMPARE(evening->heading->text(),
                 QString("Illan jo hämärtyessä kännykkääsi läsähtää tekstiviesti:"));
        QVERIFY(evening->message->text().startsWith("Supermediajulkkis A. Hörppölä"));
        QVERIFY(evening->yes->isVisible());
        QVERIFY(evening->no->isVisible());
        QCOMPARE(evening->yes->text(), QString("Kyllä"));
        QCOMPARE(evening->no->text(), QString("Ei"));
        QVERIFY(!evening->ok->isVisible());
        QVERIFY(!evening->notes->isVisible());
        QVERIFY(!evening->sleep->isVisible());
        // Enter and the load menu cannot leave the question behind.
        QTest::keyClick(evening, Qt::Key_Return);
        f.window.load->trigger();
        QCOMPARE(f.shell.dialog(), ScreenId::None);
        QCOMPARE(f.shell.screen(), ScreenId::Evening);
        const Currency before = w.TeamMoney[4];
        QTest::mouseClick(yes ? evening->yes : evening->no, Qt::LeftButton);
        // The money changes by exactly the gain and nothing else. The event's later dice are high,
        // so none of them touches it.
        QCOMPARE(w.TeamMoney[4], before + Currency(gain));
        QVERIFY(!evening->yes->isVisible());
        QVERIFY(evening->ok->isVisible());
        QVERIFY(evening->outcome->isVisible());
        // The outcome text differs for yes and no. The notes and the closing line appear with it.
        QVERIFY(evening->outcome->text().startsWith(yes ? "Hörppölä on tyytyväinen"
                                                        : "Hörppölä ei ole ollenkaan"));
        QVERIFY(evening->notes->isVisible());
        QCOMPARE(evening->sleep->text(), QString("Suljet puhelimesi ja käyt nukkumaan."));
        QTest::mouseClick(evening->ok, Qt::LeftButton);
        QCOMPARE(f.shell.screen(), ScreenId::Office);
        QVERIFY(f.office()->isVisible());
    }

    void seasonEndAndNewYearClickedThrough() {
        Fixture f;
        // Player 1 takes team 3 and player 2 founds the team "Uusi". The season's end must handle
        // a founded team too.
        playNewGame(f, 2002, {3, 0}, {"Uusi"});
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        World& w = f.game.world();
        // Week 52 with no race ahead puts the game at the last week of the season.
        w.Week = 52;
        w.NextRaceIndex = 0;
        f.shell.enter(ScreenId::Office);
        f.window.sync();
        // Both players end their turns; the test week and the accounts go by for each.
        for (int guard = 0; guard < 20 && f.shell.screen() != ScreenId::SeasonEnd; ++guard) {
            if (f.shell.screen() == ScreenId::Office)
                QTest::mouseClick(f.office()->nextWeek, Qt::LeftButton);
            else
                QTest::keyClick(f.window.widgetFor(f.shell.screen()), Qt::Key_Return);
        }
        auto* end = static_cast<SeasonEndWidget*>(f.window.widgetFor(ScreenId::SeasonEnd));
        QVERIFY(end->isVisible());
        // The prize table has 12 rows.
        QCOMPARE(end->prizes->rowCount(), 12); // every team gets its prize, scored or not
        QTest::mouseClick(end->ok, Qt::LeftButton);
        auto* year = static_cast<NewYearWidget*>(f.window.widgetFor(ScreenId::NewYear));
        QVERIFY(year->isVisible());
        QCOMPARE(int(w.CurrentPlayer), 1);
        // The new year is shown for each player in turn. The same widget stays visible while the
        // current player changes from 1 to 2.
        QTest::mouseClick(year->ok, Qt::LeftButton); // player 1's new year, then player 2's
        QVERIFY(year->isVisible());
        QCOMPARE(int(w.CurrentPlayer), 2);
        QTest::mouseClick(year->ok, Qt::LeftButton);
        throughEvenings(f);
        QCOMPARE(f.shell.screen(), ScreenId::Office);
        QCOMPARE(int(w.SeasonYear.value()), 2003);
        QCOMPARE(int(w.Week.value()), 1);
        QCOMPARE(int(w.CurrentPlayer), 1);
        // The new season saved itself into the game's slot.
        QCOMPARE(ProbeSlot(f.game.saveDir, 1).info.year, 2003);
        // The finished season's statistics file, stat2002.444, stands in slot 1's folder.
        QVERIFY(std::filesystem::exists(SlotFolder(f.game.saveDir, 1) / "stat2002.444"));
        // The statistics show the finished season.
        f.window.statistics->trigger();
        auto* stats = static_cast<StatisticsWidget*>(f.window.widgetFor(ScreenId::Statistics));
        QVERIFY(stats->isVisible());
        // The statistics slider reaches back to 2002, and the problems label is empty.
        QCOMPARE(stats->seasonSlider->minimum(), 2002);
        QVERIFY(stats->problems->text().isEmpty()); // the season files read back whole
        QTest::mouseClick(stats->back, Qt::LeftButton);
        QVERIFY(f.office()->isVisible());
    }

    // A founded team's drivers through the window: a hire from the market, a renewal, a firing.
    void driversHiredRenewedAndFiredThroughTheWindow() {
        Fixture f;
        playNewGame(f, 2001, {0}, {"Oma"});
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        World& w = f.game.world();
        const int t = w.CurrentTeam.floorInt();
        // The first seat's index is taken from the team, so it is checked directly in the world
        // after hiring.
        const int seat = FirstDriverSlot(t);
        QVERIFY(f.office()->warnings->text().contains("Ykköskuljettaja puuttuu!"));
        // The third office button is the drivers' one, checked by its text.
        QPushButton* drivers = f.office()->buttons[2];
        QCOMPARE(drivers->text(), QString("Kuljettajat"));
        QVERIFY(drivers->isEnabled());
        QTest::mouseClick(drivers, Qt::LeftButton);
        auto* lineup = static_cast<DriverLineupWidget*>(f.window.widgetFor(ScreenId::Drivers));
        QVERIFY(lineup->isVisible());
        // With no driver in the seats, hiring is enabled and firing is not.
        QVERIFY(lineup->hire->isEnabled());
        QVERIFY(!lineup->fire->isEnabled());
        QTest::mouseClick(lineup->hire, Qt::LeftButton);

        auto* market = static_cast<DriverMarketWidget*>(f.window.widgetFor(ScreenId::DriverMarket));
        QVERIFY(market->isVisible());
        const int rows = market->table->rowCount();
        QVERIFY(rows > 10);
        // Sorted by age, a row still stands for its own driver.
        market->table->sortByColumn(2, Qt::AscendingOrder);
        // The current cell is set on row 3. The model's selection must then point at the driver
        // shown in that row.
        market->table->setCurrentCell(3, 0);
        const auto& model = f.shell.model<DriverMarketScreen>(ScreenId::DriverMarket);
        // The model's selection is an index counted from FirstPoolSlot. Adding the two gives the
        // person's entry in the world.
        const int place = FirstPoolSlot + model.view().selected;
        const QString name = QString::fromStdString(w.PersonName[place]);
        QCOMPARE(market->table->item(market->table->currentRow(), 0)->text(), name);
        QCOMPARE(market->table->item(market->table->currentRow(), 2)->text(),
                 QString::number(w.PersonAge[place]));
        // The fourth step button is pressed four times before negotiating, so hiring becomes
        // possible.
        for (int i = 0; i < 4; ++i) QTest::mouseClick(market->steps[3], Qt::LeftButton);
        QTest::mouseClick(market->negotiate, Qt::LeftButton);
        QVERIFY(market->hire->isEnabled());
        QTest::mouseClick(market->hire, Qt::LeftButton);
        QCOMPARE(QString::fromStdString(w.PersonName[seat]), name);
        // The hired driver leaves the market, and the market disables hiring and its table once
        // the seat is filled.
        QCOMPARE(market->table->rowCount(), rows - 1);
        QVERIFY(!market->hire->isEnabled());
        QVERIFY(!market->table->isEnabled());
        QTest::mouseClick(market->back, Qt::LeftButton);
        QVERIFY(lineup->isVisible());
        QVERIFY(lineup->seatTexts[0]->text().startsWith(name));
        QVERIFY(lineup->fire->isEnabled());
        QVERIFY(!lineup->renewal->isVisible());

        // His contract runs out as at a change of season; the renewal is signed in the frame.
        QTest::mouseClick(lineup->back, Qt::LeftButton);
        QVERIFY(!f.office()->warnings->text().contains("Ykköskuljettaja puuttuu!"));
        // The contract is set to zero and a renewal is opened as unagreed, asking for his present
        // salary. This is the state a change of season would leave.
        w.PersonContract[seat] = 0;
        w.PersonDealOpen(1, seat) = true;
        w.PersonDealAgreed(1, seat) = false;
        w.PersonAskingSalary(1, seat) = w.PersonSalary[seat];
        QTest::mouseClick(drivers, Qt::LeftButton);
        QVERIFY(lineup->renewal->isVisible());
        QCOMPARE(lineup->talk->text(), QString("Neuvottelumme ovat kesken..."));
        // Three presses of the fourth step and two years make the renewal signable. The contract
        // then reads 2.
        for (int i = 0; i < 3; ++i) QTest::mouseClick(lineup->steps[3], Qt::LeftButton);
        lineup->years->setValue(2);
        QTest::mouseClick(lineup->negotiate, Qt::LeftButton);
        QVERIFY(lineup->sign->isEnabled());
        QTest::mouseClick(lineup->sign, Qt::LeftButton);
        QCOMPARE(int(w.PersonContract[seat]), 2);
        QVERIFY(!lineup->renewal->isVisible());

        // Fired: two years of his salary, and he heads the market.
        const Currency cost = w.PersonSalary[seat] * 2;
        const Currency before = w.TeamMoney[t];
        // The yes is queued for the firing confirmation, whose title is checked after.
        f.dialogs.answer(true);
        QTest::mouseClick(lineup->fire, Qt::LeftButton);
        QCOMPARE(f.dialogs.shown.back().title, std::string("Irtisanomisen vahvistus."));
        QCOMPARE(w.TeamMoney[t], before - cost * EurosPerMillion);
        QCOMPARE(w.PersonName[seat], std::string());
        QVERIFY(lineup->hire->isEnabled());
        QTest::mouseClick(lineup->hire, Qt::LeftButton);
        // The market has its old row count again, and the fired driver is its first entry at
        // FirstPoolSlot.
        QCOMPARE(market->table->rowCount(), rows);
        QCOMPARE(QString::fromStdString(w.PersonName[FirstPoolSlot]), name);
        QTest::keyClick(market, Qt::Key_Escape);
        QVERIFY(lineup->isVisible());
    }

    // ---- Readable at a glance: the pool coupon, result tables, statistics, slots ----------

    void poolCouponStaysOpenAfterVeikkaa() {
        Fixture f;
        playNewGame(f, 2001, {2});
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        World& w = f.game.world();
        w.Week = w.RaceWeek[1];
        // The team's cash is set to 5 000 €, so a stake of 9 000 later is more than it has.
        w.TeamMoney[2] = Currency(5'000);
        f.shell.enter(ScreenId::Office);
        f.window.sync();
        QTest::mouseClick(f.office()->pool, Qt::LeftButton);
        auto* coupon = static_cast<PoolCouponWidget*>(f.window.widgetFor(ScreenId::PoolCoupon));
        QVERIFY(coupon->isVisible());
        QTest::mouseClick(coupon->rows[0].marks[2], Qt::LeftButton);
        clearAndType(coupon->stake, "1500");
        // After the bet the coupon stays open with the stake and the mark still set, and the
        // placed-bet line names the stake.
        QTest::mouseClick(coupon->bet, Qt::LeftButton);
        QCOMPARE(f.shell.screen(), ScreenId::PoolCoupon);
        QVERIFY(coupon->isVisible());
        QCOMPARE(coupon->stake->text(), QString("1500"));
        QVERIFY(coupon->rows[0].marks[2]->isChecked());
        QCOMPARE(coupon->placed->text(), QString("Veikkaus on jätetty: panos 1500 euroa."));
        QCOMPARE(w.BetStake[2].value(), 1500.0);
        // The stake and the coupon are written to the world at once.
        QCOMPARE(QString::fromStdString(w.BetCoupon(1, 2)), QString("2"));

        // More than the cash asks first; "no" leaves the placed bet as it was.
        f.dialogs.answer(false);
        clearAndType(coupon->stake, "9000");
        QTest::mouseClick(coupon->bet, Qt::LeftButton);
        QCOMPARE(QString::fromStdString(f.dialogs.shown.back().title), QString("Vahvistus"));
        QVERIFY(coupon->isVisible());
        QCOMPARE(w.BetStake[2].value(), 1500.0);

        QTest::mouseClick(coupon->back, Qt::LeftButton);
        QVERIFY(f.office()->isVisible());
    }

    void resultTablesOpenAtTheTop() {
        Fixture f;
        startInFirstRaceWeek(f);
        QTest::mouseClick(f.office()->nextWeek, Qt::LeftButton);
        auto* results = static_cast<RaceResultsWidget*>(f.window.widgetFor(ScreenId::RaceResults));
        QScrollBar* scroll = results->table->verticalScrollBar();
        // The table must be able to scroll at all. Otherwise the checks at the top would pass for
        // any table.
        QVERIFY(scroll->maximum() > 0); // more cars than the screen holds
        int sessions = 0;
        // The weekend's screens pass by Return until the pool results. Each results screen counts
        // as one session.
        for (int guard = 0; guard < 20 && f.shell.screen() != ScreenId::PoolResults; ++guard) {
            if (f.shell.screen() == ScreenId::RaceResults) {
                // Each session's table starts scrolled to the top.
                QCOMPARE(scroll->value(), 0); // every session opens at the top, where the winner is
                ++sessions;
                // The table is scrolled to the bottom before the about box. When the results show
                // again, the scroll has stayed.
                scroll->setValue(scroll->maximum());
                // Drawn again with the same results (after the about box), the scroll stays.
                f.window.about->trigger();
                QTest::keyClick(f.window.widgetFor(ScreenId::About), Qt::Key_Escape);
                QVERIFY(results->isVisible());
                QCOMPARE(scroll->value(), scroll->maximum());
            }
            QTest::keyClick(f.window.widgetFor(f.shell.screen()), Qt::Key_Return);
        }
        // Three result sessions are expected before the pool results.
        QCOMPARE(sessions, 3);
    }

    // Every column keeps its own head and its own cells over the weekend; the race swaps only
    // the gap column's head for the retirement reason's.
    void resultColumnsKeepTheirHeadsAndCells() {
        Fixture f;
        startInFirstRaceWeek(f);
        QTest::mouseClick(f.office()->nextWeek, Qt::LeftButton);
        auto* results = static_cast<RaceResultsWidget*>(f.window.widgetFor(ScreenId::RaceResults));
        ResultsTable* t = results->table;
        // head and at read a column by its enum value, so a column moved from its place fails by
        // name.
        const auto head = [t](ResultsColumn c) { return t->horizontalHeaderItem(int(c))->text(); };
        const auto at = [t](int r, ResultsColumn c) { return t->item(r, int(c))->text(); };
        // The gap column's head for each session in order. Only the third session shows the
        // retirement reason there.
        const QString gapHeads[] = {"Ero", "Ero", "Keskeytyksen syy:"};
        int session = 0;
        for (int guard = 0; guard < 20 && f.shell.screen() != ScreenId::PoolResults; ++guard) {
            if (f.shell.screen() == ScreenId::RaceResults) {
                QVERIFY(session < 3);
                // The view is taken from the screen's model. The last line's texts in the table
                // must be the model's own.
                const RaceResultsView v = f.shell.model<RaceResultsScreen>(ScreenId::RaceResults).view();
                QCOMPARE(t->columnCount(), ResultsColumnCount);
                QCOMPARE(head(ResultsColumn::Driver), QString("Kuljettaja"));
                QCOMPARE(head(ResultsColumn::Nationality), QString("Maa"));
                QCOMPARE(head(ResultsColumn::Team), QString("Talli"));
                QCOMPARE(head(ResultsColumn::Time), QString("Aika"));
                QCOMPARE(head(ResultsColumn::Gap), gapHeads[session]);
                QVERIFY(!v.lines.empty());
                const ResultLine& last = v.lines.back();
                const int r = int(v.lines.size()) - 1;
                // The first row starts at position 1, and the last row holds the model's last line
                // in every column.
                QCOMPARE(at(0, ResultsColumn::Position), QString("1"));
                QCOMPARE(at(r, ResultsColumn::Driver), q(last.name));
                QCOMPARE(at(r, ResultsColumn::Nationality), q(last.nationality));
                QCOMPARE(at(r, ResultsColumn::Team), q(last.team));
                QCOMPARE(at(r, ResultsColumn::Time), q(last.time));
                QCOMPARE(at(r, ResultsColumn::Gap), q(last.gap));
                ++session;
            }
            QTest::keyClick(f.window.widgetFor(f.shell.screen()), Qt::Key_Return);
        }
        QCOMPARE(session, 3);
    }

    void longestRetirementReasonIsNotCut() {
        Fixture f;
        startInFirstRaceWeek(f);
        World& w = f.game.world();
        QTest::mouseClick(f.office()->nextWeek, Qt::LeftButton);
        auto* results = static_cast<RaceResultsWidget*>(f.window.widgetFor(ScreenId::RaceResults));
        QVERIFY(results->isVisible());
        // The widest names the data hold (a founded team's typed name among the teams), on one
        // line with the longest reason: every column whole, and all of them in sight.
        const DataNames data = dataNames();
        ResultsTable* t = results->table;
        // A typed founded-team name is added among the data's teams, so the widest can come from
        // either.
        const QString country = widestOf(data.countries, t),
                      team = widestOf(data.teams + QStringList{"Äijäsavotta"}, t),
                      name = widestOf(KnownDriverNames(w), t);
        // A result line with the widest name, country and team, a DNF time and the longest reason
        // text.
        const ResultLine widest{"*",       name.toStdString(),      country.toStdString(), team.toStdString(),
                                "D  N  F", "ÖLJYNPAINEET HÄVISIVÄT"};
        // fill is given an ordinary first row and the widest line. Every column must show its
        // whole text with no horizontal scrolling.
        results->table->fill({"1", "22"},
                             {ResultLine{"", "A. Alho", "Suomi", "Talli", "1:32:05.071", ""}, widest});
        const QStringList cut = CutTexts(results);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
        QVERIFY(t->horizontalHeader()->length() <= t->viewport()->width());
    }

    void statisticsTotalsAreSeenWithoutScrolling() {
        Fixture f;
        playNewGame(f, 2001, {2});
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        World& w = f.game.world();
        // Team 3 gets 10 points in race 1 and 98 in race 2, 108 in all. Driver 1 gets 6 and 10, 16
        // in all.
        w.TeamSeasonPoints[3] = 108;
        w.TeamRacePoints(1, 3) = 10;
        w.TeamRacePoints(2, 3) = 98;
        w.PersonSeasonPoints[1] = 16;
        w.PersonRaceResult(1, 1) = 6;
        w.PersonRaceResult(2, 1) = 10;
        w.RaceWinner[1] = "W. Wolkenhauer";
        f.window.statistics->trigger();
        auto* stats = static_cast<StatisticsWidget*>(f.window.widgetFor(ScreenId::Statistics));
        QVERIFY(stats->isVisible());
        for (int tab : {0, 1}) {
            stats->tabs->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            StatsTableWidget* t = tab == 0 ? stats->drivers : stats->teams;
            // The totals are the last column.
            const int total = t->columnCount() - 1;
            QCOMPARE(t->horizontalHeaderItem(total)->text(), QString("Yhteispisteet"));
            // Row 0 shows 16 for the drivers and 108 for the teams, matching the season sums set
            // above.
            QCOMPARE(t->item(0, total)->text(), QString(tab == 0 ? "16" : "108"));
            // The horizontal scroll is at zero and the total column ends within the viewport, so
            // the totals are seen without scrolling.
            QCOMPARE(t->horizontalScrollBar()->value(), 0);
            QVERIFY(t->columnViewportPosition(total) + t->columnWidth(total) <= t->viewport()->width());
            // Every column of both tables must hold its widest cell plus margins, as columnFits
            // measures it.
            for (int c = 0; c < t->columnCount(); ++c)
                QVERIFY2(columnFits(t, c), qPrintable(QString("column %1 is cut").arg(c)));
        }
        // Tab 5 is the calendar. Its last column, the winner, must be whole and in sight.
        stats->tabs->setCurrentIndex(5);
        QCoreApplication::processEvents();
        StatsTableWidget* calendar = stats->calendar;
        const int winner = calendar->columnCount() - 1;
        QCOMPARE(calendar->horizontalHeaderItem(winner)->text(), QString("Voittaja"));
        QVERIFY(calendar->columnViewportPosition(winner) + calendar->columnWidth(winner) <=
                calendar->viewport()->width());
        QVERIFY(columnFits(calendar, winner));
    }

    void slotDialogsNameTheSlotTheSliderPointsAt() {
        Fixture f;
        playNewGame(f, 2000, {1});
        SlotDialog* save = f.saveDialog();
        // The save dialog opens on slot 1. Its caption follows the slider to slot 5.
        QCOMPARE(save->slotCaption->text(), QString("Tallennuspaikka 1"));
        save->slider->setValue(5);
        QCOMPARE(save->slotCaption->text(), QString("Tallennuspaikka 5"));
        QTest::mouseClick(save->action, Qt::LeftButton);
        f.window.load->trigger();
        SlotDialog* load = f.loadDialog();
        QCOMPARE(load->slotCaption->text(), QString("Tallennuspaikka 1"));
        // One Down key moves the load slider from slot 1 to slot 2, and the caption follows.
        QTest::keyClick(load->slider, Qt::Key_Down);
        QCOMPARE(load->slider->value(), 2);
        QCOMPARE(load->slotCaption->text(), QString("Tallennuspaikka 2"));
    }

    void aLongSlotDescriptionIsShownWhole() {
        Fixture f;
        playNewGame(f, 2000, {1});
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton); // slot 1
        // The game is saved a second time into slot 3.
        SaveGameAs(f.game, 3);
        // A damaged slot: its description carries the reader's complaint, path and all.
        const auto data = SlotFolder(f.game.saveDir, 3) / "savedata.444";
        // The save file is cut to 4000 bytes, so slot 3 reads as damaged and its description holds
        // a longer complaint.
        std::filesystem::resize_file(data, 4000);
        f.window.load->trigger();
        SlotDialog* load = f.loadDialog();
        // Slot 2 is empty, so the label first holds one short line and must grow when slot 3's
        // long text comes.
        load->slider->setValue(2); // TYHJÄ: one short line first
        QCoreApplication::processEvents();
        load->slider->setValue(3);
        QCoreApplication::processEvents();
        QVERIFY(load->description->text().startsWith("VIOITTUNUT TALLENNUS"));
        QLabel* d = load->description;
        // The label must be at least as tall as its text needs at its width, and its bottom must
        // lie within the dialog.
        QVERIFY2(d->height() >= d->heightForWidth(d->width()), "the description is cut at the bottom");
        QVERIFY(d->mapTo(load, QPoint(0, d->height())).y() <= load->height());
    }

    // The workshop through the window: borrowing (and a garbage amount refused), a new car
    // ordered, development levels set, workers hired.
    void workshopScreensThroughTheWindow() {
        Fixture f;
        playNewGame(f, 2001, {2});
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        World& w = f.game.world();
        const int t = 2;
        // The team has 20 000 000 € and no bank loan, so the sums below start from known values.
        w.TeamMoney[t] = Currency(20'000'000);
        w.TeamBankLoan[t] = 0;
        f.window.sync();

        QPushButton* bankButton = officeButton(f.office(), "Pankki");
        QVERIFY(bankButton && bankButton->isEnabled());
        QTest::mouseClick(bankButton, Qt::LeftButton);
        auto* bank = static_cast<BankWidget*>(f.window.widgetFor(ScreenId::Bank));
        QVERIFY(bank->isVisible());
        // A word is refused with a message naming the expected form. The typed text stays in the
        // box.
        clearAndType(bank->bank.amount, "kymppi");
        QTest::mouseClick(bank->bank.borrow, Qt::LeftButton);
        QCOMPARE(int(w.TeamBankLoan[t].value()), 0);
        QCOMPARE(f.dialogs.shown.back().text,
                 std::string("Summa ei kelpaa. Kirjoita luku, esimerkiksi 12 tai 2,5."));
        QCOMPARE(bank->bank.amount->text(), QString("kymppi"));
        // Asking for 80 gives a loan of 50. The cash goes from 20 to 70 millions, and borrowing is
        // disabled while the loan stands.
        clearAndType(bank->bank.amount, "80");
        QTest::mouseClick(bank->bank.borrow, Qt::LeftButton);
        QCOMPARE(int(w.TeamBankLoan[t].value()), 50);
        QCOMPARE(w.TeamMoney[t], Currency(70'000'000));
        QCOMPARE(bank->bank.loan->text(), QString("50"));
        QVERIFY(!bank->bank.borrow->isEnabled());
        QVERIFY(bank->bank.repay->isEnabled());
        // After a loan the amount box is emptied and the cash reads 70.
        QCOMPARE(bank->bank.amount->text(), QString());
        QCOMPARE(bank->cash->text(), QString("70"));
        QTest::mouseClick(bank->back, Qt::LeftButton);
        QVERIFY(f.office()->isVisible());
        // The office shows the new cash as 70,00 M€.
        QVERIFY(f.office()->cash->text().contains("70,00 M€"));

        QTest::mouseClick(officeButton(f.office(), "Tehdas"), Qt::LeftButton);
        auto* factory = static_cast<FactoryWidget*>(f.window.widgetFor(ScreenId::Factory));
        QVERIFY(factory->isVisible());
        QVERIFY(factory->design->isEnabled());
        // Ordering the design costs 30 000 000 €, taking the cash from 70 to 40 millions.
        QTest::mouseClick(factory->design, Qt::LeftButton);
        QCOMPARE(w.TeamMoney[t], Currency(40'000'000));
        // The world holds 5 design weeks, while the text speaks of 4 more.
        QCOMPARE(int(w.CarDesignWeeks[1].value()), 5);
        QVERIFY(!factory->design->isEnabled());
        QCOMPARE(factory->progress->text(), QString("Suunnittelu kestää vielä 4 viikkoa."));
        QTest::keyClick(factory, Qt::Key_Escape);
        QVERIFY(f.office()->isVisible());

        QTest::mouseClick(officeButton(f.office(), "Kehitys"), Qt::LeftButton);
        auto* dev = static_cast<DevelopmentWidget*>(f.window.widgetFor(ScreenId::Development));
        QVERIFY(dev->isVisible());
        // The first slider writes its value straight into the development budget, and the cost
        // label shows the weekly sum.
        dev->sliders[0]->setValue(7);
        QCOMPARE(w.TeamDevelopmentBudget(1, t), Currency(7));
        QCOMPARE(dev->costs[0]->text(), QString("150 000 euroa/viikko"));
        QTest::mouseClick(dev->back, Qt::LeftButton);

        QTest::mouseClick(officeButton(f.office(), "Organisaatio"), Qt::LeftButton);
        auto* org = static_cast<OrganisationWidget*>(f.window.widgetFor(ScreenId::Organisation));
        QVERIFY(org->isVisible());
        QCOMPARE(org->tabs->currentIndex(), 0);
        // The workforce is read before hiring, and must be exactly 12 higher after.
        const int workers = int(w.StaffWorkforce(1, 1).value());
        org->tabs->setCurrentIndex(1);
        org->countSlider->setValue(12);
        QCOMPARE(org->count->text(), QString("12"));
        // The yes is queued for the hiring confirmation.
        f.dialogs.answer(true);
        QTest::mouseClick(org->hire, Qt::LeftButton);
        QCOMPARE(int(w.StaffWorkforce(1, 1).value()), workers + 12);
        QCOMPARE(org->workers->text(), QString::number(workers + 12));
        QCOMPARE(org->tabs->currentIndex(), 1); // the tab stays where the player was
        // A testing budget of 12 is shown as 1,2, so the slider counts tenths of a million.
        org->testing->setValue(12);
        QCOMPARE(w.TeamTestingBudget[t], Currency(12));
        QCOMPARE(org->testingMillions->text(), QString("1,2"));
        QTest::mouseClick(org->back, Qt::LeftButton);
        QVERIFY(f.office()->isVisible());
    }

    // ---- The charts tab of the statistics ----------------------------------------------------

    // Each chart line ends at its total in the championship tables, the leader first, and the
    // player's team is charted.
    static void checkChart(QChartView* view, const StatsTableWidget* table, int races, const QString& own) {
        // checkChart needs at least one series and a visible legend.
        const auto series = view->chart()->series();
        QVERIFY(!series.isEmpty());
        QVERIFY(view->chart()->legend()->isVisible());
        bool ownFound = false;
        for (int i = 0; i < series.size(); ++i) {
            auto* line = qobject_cast<QLineSeries*>(series[i]);
            QVERIFY(line);
            // Every line has races + 1 points: the first at zero before any race, the last after
            // the last race.
            QCOMPARE(line->count(), races + 1); // from nothing before the first race
            int row = 0;
            while (row < table->rowCount() && table->item(row, 1)->text() != line->name()) ++row;
            const double last = line->at(races).y();
            // A line whose name is not in the table must end at zero.
            if (row == table->rowCount()) {
                QCOMPARE(last, 0.0); // a player's driver yet without points is not in the table
            } else {
                QCOMPARE(last, table->item(row, table->columnCount() - 1)->text().toDouble());
                // The first line must match the table's first row, so the leader is drawn first.
                if (i == 0) QCOMPARE(row, 0);
            }
            // The player's own line must be among the series, whether or not it has points.
            ownFound = ownFound || line->name() == own;
        }
        QVERIFY2(ownFound, qPrintable(own));
        // There is exactly one horizontal axis, and it names races, while the vertical one names
        // points.
        const auto axes = view->chart()->axes(Qt::Horizontal);
        QCOMPARE(axes.size(), 1);
        QCOMPARE(axes[0]->titleText(), QString("Kilpailu"));
        QCOMPARE(view->chart()->axes(Qt::Vertical)[0]->titleText(), QString("Pisteet"));
    }

    void aboutBoxShowsTheVersion() {
        Fixture f;
        f.window.about->trigger();
        QWidget* about = f.window.widgetFor(ScreenId::About);
        QVERIFY(about->isVisible());
        QStringList texts;
        for (auto* l : about->findChildren<QLabel*>()) texts << l->text();
        // Every label's text is collected, and one must read the version exactly as GameVersion
        // gives it.
        QVERIFY2(texts.contains(QString("Versio ") + GameVersion()), qPrintable(texts.join('|')));
    }

    void chartsTabFollowsTheStandings() {
        Fixture f;
        playNewGame(f, 2001, {2});
        QTest::mouseClick(f.saveDialog()->action, Qt::LeftButton);
        World& w = f.game.world();
        // Two races are played by moving the week to each race week and clicking through until the
        // office comes back.
        for (int race = 1; race <= 2; ++race) {
            w.Week = w.RaceWeek[race];
            f.shell.enter(ScreenId::Office);
            f.window.sync();
            QTest::mouseClick(f.office()->nextWeek, Qt::LeftButton);
            for (int guard = 0; guard < 30 && f.shell.screen() != ScreenId::Office; ++guard) {
                if (f.shell.screen() == ScreenId::Evening)
                    throughEvenings(f);
                else
                    QTest::keyClick(f.window.widgetFor(f.shell.screen()), Qt::Key_Return);
            }
            QCOMPARE(f.shell.screen(), ScreenId::Office);
        }
        // After two races the next race is number 3.
        QCOMPARE(int(w.NextRaceIndex.value()), 3);

        f.window.statistics->trigger();
        auto* stats = static_cast<StatisticsWidget*>(f.window.widgetFor(ScreenId::Statistics));
        QVERIFY(stats->isVisible());
        // The seventh page button opens the charts, checked by its text.
        QPushButton* chartsPage = stats->pageButtons[6];
        QCOMPARE(chartsPage->text(), QString("Kaaviot"));
        QTest::mouseClick(chartsPage, Qt::LeftButton);
        QVERIFY(stats->charts->isVisible());
        QVERIFY(stats->charts->drivers->isVisible());
        // The note is hidden while there are results to chart.
        QVERIFY(!stats->charts->note->isVisible());
        const int own = w.PlayerTeam[1].floorInt();
        checkChart(stats->charts->drivers, stats->drivers, 2,
                   QString::fromStdString(w.PersonName[FirstDriverSlot(own)]));
        // Pointing near race 2 on the leader's line names that race and the line.
        auto* leader = qobject_cast<QLineSeries*>(stats->charts->drivers->chart()->series().first());
        // A hover signal at x 2.2 on the leader's line is emitted directly. The tooltip must name
        // race 2, its track and the line.
        emit leader->hovered(QPointF(2.2, leader->at(2).y()), true);
        QVERIFY2(QToolTip::text().startsWith("2. kilpailu, " + QString::fromStdString(w.TrackPlace[2]) +
                                             ": " + leader->name() + " "),
                 qPrintable(QToolTip::text()));
        // The hover signal with false ends the pointing.
        emit leader->hovered(QPointF(2.2, 0), false);
        QTabBar* which = stats->charts->which->tabBar();
        QCOMPARE(which->tabText(1), QString("Tallien pisteet"));
        // The click goes to the centre of the second tab's rectangle, as a player's click would.
        QTest::mouseClick(which, Qt::LeftButton, {}, which->tabRect(1).center());
        QVERIFY(stats->charts->teams->isVisible());
        checkChart(stats->charts->teams, stats->teams, 2, QString::fromStdString(w.TeamName[own]));
        QTest::mouseClick(stats->back, Qt::LeftButton);
        QVERIFY(f.office()->isVisible());
    }
};

// The game's own application class is built before the test object, so the widgets see the same
// setup as in play.
int main(int argc, char** argv) {
    // The game's own application, so the window's guard is the one a player has.
    vp::ui::Application app(argc, argv);
    // Test mode points QStandardPaths locations at test folders, so the settings these tests write
    // stay away from the player's own.
    QStandardPaths::setTestModeEnabled(true);
    UiTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "UiTest.moc"
