// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen of the window as a screen reader and a keyboard meet it: each control named
// through QAccessible, each reached by Tab in reading order, each table's columns headed, the
// texts readable against the palette (the default one and a dark one), and what appears read out.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QSignalSpy>
#include <QtTest>
#include <set>

#include "events/Evening.h"
#include "management/DriverLineup.h"
#include "management/DriverMarket.h"
#include "shell/ScreenRegistry.h"
#include "ui/Accessibility.h"
#include "ui/QtDialogs.h"
#include "ui/SeasonScreens.h"
#include "ui/WeekScreens.h"
#include "ui/WidgetRegistry.h"
#include "ui/WorkshopWidgets.h"
#include "WindowFixture.h"

using namespace vp;
using namespace vp::ui;

namespace {

bool hasLetterOrDigit(const QString& s) {
    for (const QChar c : s)
        if (c.isLetterOrNumber()) return true;
    return false;
}

// The controls of a screen a player operates, as the test sees them (not as the helpers do).
bool isInteractive(const QWidget* w) {
    if (qobject_cast<const QScrollBar*>(w) || qobject_cast<const QHeaderView*>(w)) return false;
    if (qobject_cast<const QToolButton*>(w) && qobject_cast<const QTabBar*>(w->parentWidget())) return false;
    // A table's corner button and a combo box's list belong to them.
    if (w->parentWidget() && (qobject_cast<const QAbstractItemView*>(w->parentWidget()) ||
                              qobject_cast<const QComboBox*>(w->parentWidget()->parentWidget())))
        return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QSlider*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTabBar*>(w);
}

QString describe(const QWidget* w) {
    QString what = w->metaObject()->className();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) what += " \"" + b->text() + "\"";
    if (!w->objectName().isEmpty()) what += " #" + w->objectName();
    return what;
}

QRect placeIn(const QWidget* w, const QWidget* screen) {
    return QRect(w->mapTo(screen, QPoint(0, 0)), w->size());
}

// Whether Tab going from a to b goes back against the reading order: to the left on the same
// line, or up without starting a column further right.
bool goesBack(const QRect& a, const QRect& b) {
    const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    if (overlap > std::min(a.height(), b.height()) / 2) return b.center().x() < a.center().x();
    if (b.center().y() < a.center().y()) return b.left() < a.right() - 2;
    return false;
}

// The radio buttons a Tab stop stands for: Tab enters an exclusive group once.
std::vector<QWidget*> tabSiblings(QWidget* w) {
    auto* radio = qobject_cast<QRadioButton*>(w);
    if (!radio) return {w};
    std::vector<QWidget*> out;
    if (QButtonGroup* g = radio->group()) {
        for (QAbstractButton* b : g->buttons()) out.push_back(b);
    } else if (radio->autoExclusive()) {
        for (QRadioButton* r : radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (r->autoExclusive()) out.push_back(r);
    }
    return out;
}

// What a screen shows a screen reader and a keyboard, with its faults listed under `where`.
void audit(QWidget* screen, const QString& where, QStringList& faults) {
    QApplication::processEvents();
    QWidget* window = screen->window();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
    std::vector<QWidget*> controls;
    for (QWidget* w : screen->findChildren<QWidget*>())
        if (isInteractive(w) && w->isVisible() && w->isEnabled()) controls.push_back(w);

    // Every control has a name that says something; a control whose whole text is its value
    // (a list, a slider, a text box) has one beside its value.
    for (QWidget* w : controls) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface) {
            faults << where + ": no accessible interface for " + describe(w);
            continue;
        }
        if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (!hasLetterOrDigit(tabs->tabText(i))) faults << where + ": a tab without a name";
            continue;
        }
        QString name = iface->text(QAccessible::Name);
        const bool valueOnly =
            qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QSlider*>(w);
        if (valueOnly && name == iface->text(QAccessible::Value)) name.clear();
        // On Linux a list box is named by the label it is labelled by, as screen readers read it.
        for (const auto& [label, relation] : iface->relations(QAccessible::Label))
            if (name.isEmpty()) name = label->text(QAccessible::Name);
        if (!hasLetterOrDigit(name)) faults << where + ": no name for " + describe(w);
        // A table's columns are headed, each with a word and not the number Qt gives by default.
        if (auto* table = qobject_cast<QTableWidget*>(w); table && table->rowCount() > 0) {
            QAccessibleTableInterface* t = iface->tableInterface();
            for (int c = 0; t && c < table->columnCount(); ++c) {
                QAccessibleInterface* cell = t->cellAt(0, c);
                QAccessibleTableCellInterface* ci = cell ? cell->tableCellInterface() : nullptr;
                const auto heads = ci ? ci->columnHeaderCells() : QList<QAccessibleInterface*>();
                const QString head = heads.isEmpty() ? QString() : heads.first()->text(QAccessible::Name);
                if (!hasLetterOrDigit(head) || head == QString::number(c + 1))
                    faults << where + ": column " + QString::number(c) + " of " + name + " without a heading";
            }
        }
    }

    // Tab from the control a new screen gives the focus to goes round every control once, in
    // reading order.
    QWidget* start = FirstControl(screen);
    if (start) start->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> visited;
    if (start) visited.push_back(start);
    for (int guard = 0; start && guard < 300; ++guard) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (!now || now == start) break;
        if (!screen->isAncestorOf(now)) {
            faults << where + ": Tab leaves the screen for " + describe(now);
            break;
        }
        if (std::find(visited.begin(), visited.end(), now) != visited.end()) {
            QStringList round;
            for (QWidget* v : visited) round << describe(v);
            faults << where + ": Tab circles without coming back to " + describe(start) + ": " +
                          round.join(", ") + " then " + describe(now);
            break;
        }
        visited.push_back(now);
    }
    for (QWidget* w : controls) {
        bool reached = false;
        for (QWidget* s : tabSiblings(w))
            reached |= std::find(visited.begin(), visited.end(), s) != visited.end();
        if (!reached) faults << where + ": Tab never reaches " + describe(w);
    }
    for (std::size_t i = 1; i < visited.size(); ++i)
        if (goesBack(placeIn(visited[i - 1], screen), placeIn(visited[i], screen)))
            faults << where + ": Tab goes back from " + describe(visited[i - 1]) + " to " +
                          describe(visited[i]) + " " +
                          QString("(%1,%2 -> %3,%4)")
                              .arg(placeIn(visited[i - 1], screen).x())
                              .arg(placeIn(visited[i - 1], screen).y())
                              .arg(placeIn(visited[i], screen).x())
                              .arg(placeIn(visited[i], screen).y());

    // Text against its background, 4.5:1 at least.
    auto contrast = [&](const QWidget* w, QPalette::ColorRole fg, QPalette::ColorRole bg,
                        const QString& what) {
        const QColor f = w->palette().color(QPalette::Active, fg),
                     b = w->palette().color(QPalette::Active, bg);
        const double ratio = ContrastRatio(f, b);
        if (ratio < 4.5)
            faults << where + ": " + what + " " + f.name() + " on " + b.name() + " only " +
                          QString::number(ratio, 'f', 2) + ":1";
    };
    for (QLabel* l : screen->findChildren<QLabel*>())
        if (l->isVisible() && l->isEnabled() && !l->text().isEmpty())
            contrast(l, l->foregroundRole(), l->backgroundRole(), "\"" + l->text().left(30) + "\"");
    for (QWidget* w : controls) {
        if (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QRadioButton*>(w) && !w->inherits("QCheckBox"))
            contrast(w, QPalette::ButtonText, QPalette::Button, describe(w));
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            contrast(view, QPalette::Text, QPalette::Base, describe(w));
            if (view->alternatingRowColors())
                contrast(view, QPalette::Text, QPalette::AlternateBase, describe(w));
        }
    }
}

} // namespace

class AccessibilityUiTest : public QObject {
    Q_OBJECT
  private slots:
    void everyScreenIsNamedReachedInOrderAndReadable_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("default palette") << false;
        QTest::newRow("dark palette") << true;
    }

    // The screens of the registry, each where the game shows it: the title, the intro and the
    // about box; a new two-player game with a founded team; the office and every screen its
    // buttons and menus open; a race weekend with its commentary; a test week with the tuning;
    // the season's own screens.
    void everyScreenIsNamedReachedInOrderAndReadable() {
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        if (dark) QApplication::setPalette(DarkPalette());
        WindowFixture f;
        Shell& shell = f.shell;
        QStringList faults;
        std::set<ScreenId> seen;
        auto check = [&](ScreenId id, const QString& where) {
            f.window.sync();
            QWidget* widget = f.window.widgetFor(id);
            if (!widget || !widget->isVisible()) {
                faults << where + ": not shown";
                return;
            }
            seen.insert(id);
            audit(widget, where, faults);
        };
        check(ScreenId::Title, "title");
        shell.menuIntro();
        check(ScreenId::Intro, "intro");
        shell.menuAbout();
        check(ScreenId::About, "about");
        shell.aboutOk();

        shell.menuNewGame();
        check(ScreenId::NewGame, "new game, options");
        auto& ng = shell.model<NewGameScreen>(ScreenId::NewGame);
        ng.selectPlayers(1);
        ng.selectDifficulty(4);
        ng.confirmOptions();
        check(ScreenId::NewGame, "new game, custom difficulty");
        ng.confirmCustom();
        ng.setManagerName(1, "Pekka Pomo");
        ng.selectTeam(1, 11);
        ng.confirmManager(1);
        check(ScreenId::NewGame, "new game, own team");
        ng.setOwnTeamName(1, "Äijäsavotta");
        ng.confirmOwnTeam(1);
        ng.setManagerName(2, "Kaisa Kova");
        ng.selectTeam(2, 2);
        ng.confirmManager(2);
        check(ScreenId::NewGame, "new game, start");
        shell.startGame();
        check(ScreenId::Save, "first save");
        shell.saveDialogSave();
        check(ScreenId::Office, "office of a founded team");
        shell.menuLoad();
        check(ScreenId::Load, "load");
        shell.loadDialogCancel();
        shell.menuSettings();
        check(ScreenId::Settings, "settings");
        shell.settingsCancel();
        shell.menuStatistics();
        for (int tab = 0; tab < 7; ++tab) {
            shell.model<StatisticsScreen>(ScreenId::Statistics).selectTab(tab);
            check(ScreenId::Statistics, "statistics tab " + QString::number(tab));
        }
        shell.ok();
        for (ScreenId id :
             {ScreenId::OtherTeams, ScreenId::Organisation, ScreenId::Drivers, ScreenId::Engines,
              ScreenId::Tyres, ScreenId::Oils, ScreenId::Sponsors, ScreenId::Designer, ScreenId::Factory,
              ScreenId::Development, ScreenId::Bank, ScreenId::PoolCoupon}) {
            shell.enter(id);
            check(id, FindScreenRow(id)->name);
            if (id == ScreenId::Organisation)
                for (int tab = 1; tab < 3; ++tab) {
                    shell.model<OrganisationScreen>(ScreenId::Organisation).selectTab(tab);
                    check(id, "organisation tab " + QString::number(tab));
                }
            if (id == ScreenId::Drivers) {
                shell.follow(shell.model<DriverLineupScreen>(ScreenId::Drivers).hire());
                shell.model<DriverMarketScreen>(ScreenId::DriverMarket).select(2);
                check(ScreenId::DriverMarket, "driver market");
            }
            shell.ok();
            f.window.sync();
        }

        // A race weekend with the commentary on, to the office again.
        World& w = f.w(); // the new game's world
        w.Week = w.RaceWeek[1];
        w.RaceReportsOn = true;
        shell.endTurn();
        shell.endTurn();
        for (int guard = 0; guard < 60 && shell.screen() != ScreenId::Office; ++guard) {
            const ScreenId id = shell.screen();
            check(id, QString("race week: ") + FindScreenRow(id)->name);
            if (id == ScreenId::Evening) {
                auto& evening = shell.model<EveningScreen>(ScreenId::Evening);
                if (evening.questionPending()) evening.yes();
                check(id, "evening answered");
            }
            shell.ok();
        }
        QCOMPARE(shell.screen(), ScreenId::Office);
        // Weeks on to a test week, and its tuning.
        for (int guard = 0; guard < 400 && !seen.count(ScreenId::Tuning); ++guard) {
            if (shell.screen() == ScreenId::Office) {
                shell.endTurn();
            } else if (shell.screen() == ScreenId::TestWeek) {
                check(ScreenId::TestWeek, "test week");
                shell.follow(shell.model<TestWeekScreen>(ScreenId::TestWeek).tune());
                check(ScreenId::Tuning, "tuning");
                shell.ok();
            } else {
                if (shell.screen() == ScreenId::Evening &&
                    shell.model<EveningScreen>(ScreenId::Evening).questionPending())
                    shell.model<EveningScreen>(ScreenId::Evening).yes();
                shell.ok();
            }
        }
        for (ScreenId id :
             {ScreenId::SeasonPreview, ScreenId::CalendarBroadcast, ScreenId::SeasonEnd, ScreenId::NewYear}) {
            shell.enter(id);
            check(id, FindScreenRow(id)->name);
        }

        for (const auto& row : WidgetRows())
            if (!seen.count(row.id)) faults << QString("not walked: ") + FindScreenRow(row.id)->name;
        if (dark) QApplication::setPalette(before);
        faults.removeDuplicates();
        for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + " faults, listed above"));
    }

    // The office's red warnings stay readable when the desktop turns dark while the game runs,
    // and a screen reader hears them as warnings.
    void warningsFollowThePalette() {
        const QPalette before = QApplication::palette();
        WindowFixture f;
        f.shell.menuNewGame();
        auto& ng = f.shell.model<NewGameScreen>(ScreenId::NewGame);
        ng.confirmOptions();
        ng.setManagerName(1, "Pekka Pomo");
        ng.selectTeam(1, 11);
        ng.confirmManager(1);
        ng.setOwnTeamName(1, "Oma");
        ng.confirmOwnTeam(1);
        f.shell.startGame();
        f.shell.saveDialogSave();
        f.window.sync();
        QLabel* warnings = f.office()->warnings;
        QVERIFY(!warnings->text().isEmpty());
        const QColor light = warnings->palette().color(QPalette::WindowText);
        QVERIFY(ContrastRatio(light, warnings->palette().color(QPalette::Window)) >= 4.5);
        QApplication::setPalette(DarkPalette());
        QApplication::processEvents();
        const QColor onDark = warnings->palette().color(QPalette::WindowText);
        QVERIFY(onDark != light);
        QVERIFY(onDark.red() > onDark.green()); // still red
        QVERIFY(ContrastRatio(onDark, warnings->palette().color(QPalette::Window)) >= 4.5);
        QApplication::setPalette(before);
        QCOMPARE(QAccessible::queryAccessibleInterface(warnings)->text(QAccessible::Description),
                 QString("Varoitus"));
        QVERIFY(f.window.announcer()->lastAnnouncement().startsWith("Varoitus: "));
    }

    // The readable tint of a colour on light, dark and coloured grounds.
    void readableTintKeepsTheRatio_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("tint");
        QTest::newRow("red on Fusion grey") << QColor(0xef, 0xef, 0xef) << QColor(Qt::red);
        QTest::newRow("red on white") << QColor(Qt::white) << QColor(0xd0, 0x10, 0x10);
        QTest::newRow("red on dark grey") << QColor(0x2d, 0x2d, 0x30) << QColor(0xd0, 0x10, 0x10);
        QTest::newRow("red on black") << QColor(Qt::black) << QColor(0x80, 0, 0);
        QTest::newRow("red on red") << QColor(0xd0, 0x10, 0x10) << QColor(0xd0, 0x10, 0x10);
    }
    void readableTintKeepsTheRatio() {
        QFETCH(QColor, background);
        QFETCH(QColor, tint);
        QVERIFY(ContrastRatio(ReadableOn(background, tint), background) >= 4.5);
        QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(ContrastRatio(Qt::white, Qt::white), 1.0);
    }

    // A message box or question is an alert that carries its text, which a screen reader reads
    // as it opens (Qt sends the alert event); a text that appears on a screen, the evening's
    // message here, is read out once.
    void messagesAndNewTextsAreAnnounced() {
        WindowFixture f;
        QtDialogs dialogs(&f.window);
        QString role, shown;
        QTimer::singleShot(0, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
                    role = QString::number(iface->role());
                    shown = iface->text(QAccessible::Name) + "|" + iface->text(QAccessible::Description);
                    for (int i = 0; i < iface->childCount(); ++i)
                        shown += "|" + iface->child(i)->text(QAccessible::Name);
                    box->reject();
                }
        });
        dialogs.ask("Kysymys", "Lähdetäänkö kisaan?");
        QCOMPARE(role, QString::number(QAccessible::AlertMessage));
        QVERIFY2(shown.contains("Lähdetäänkö kisaan?"), qPrintable(shown));

        // A game's first evening: its message is told as the screen shows it.
        f.shell.menuNewGame();
        auto& ng = f.shell.model<NewGameScreen>(ScreenId::NewGame);
        ng.confirmOptions();
        ng.setManagerName(1, "Pekka Pomo");
        ng.selectTeam(1, 3);
        ng.confirmManager(1);
        f.shell.startGame();
        f.shell.saveDialogSave();
        f.window.sync();
        Announcer* announcer = f.window.announcer();
        QSignalSpy told(announcer, &Announcer::announced);
        for (int guard = 0; guard < 100 && f.shell.screen() != ScreenId::Evening; ++guard) {
            if (f.shell.screen() == ScreenId::Office)
                f.shell.endTurn();
            else
                f.shell.ok();
            f.window.sync();
        }
        QCOMPARE(f.shell.screen(), ScreenId::Evening);
        auto* message = f.window.widgetFor(ScreenId::Evening)->findChild<QLabel*>("eveningMessage");
        QVERIFY(message && !message->text().isEmpty());
        QVERIFY(!told.isEmpty());
        const QString first = message->text().section('\n', 0, 0).trimmed();
        QVERIFY2(told.last().at(0).toString().contains(first), qPrintable(told.last().at(0).toString()));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(announcer);
        QCOMPARE(iface->role(), QAccessible::Notification);
        QCOMPARE(iface->text(QAccessible::Name), announcer->lastAnnouncement());
        // Drawn again unchanged (after a menu command, say), nothing is said twice.
        told.clear();
        f.window.sync();
        QVERIFY(told.isEmpty());
    }
};

QTEST_MAIN(AccessibilityUiTest)
#include "AccessibilityUiTest.moc"
