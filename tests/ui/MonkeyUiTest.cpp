// SPDX-License-Identifier: GPL-3.0-or-later
// A player who presses anything: random clicks, slider moves, list picks and typed text over
// whatever the window shows, questions answered at random, for many weeks. Nothing may fail in a
// screen's handler (the guard would tell "Toiminto epäonnistui"), and the game must go on.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <map>
#include <random>

#include "shell/ScreenRegistry.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"
#include "ui/Screens.h"
#include "world/Dialogs.h"

using namespace vp;
using namespace vp::ui;

namespace {

// Answers every question with a coin flip from the run's generator, and keeps each told message
// that reports a failed handler.
class CoinDialogs : public Dialogs {
  public:
    explicit CoinDialogs(std::mt19937& r) : r_(r) {}
    // Drawing from the same generator as the steps makes each seed replay the whole run, answers
    // included.
    bool ask(const std::string&, const std::string&) override { return r_() % 2 == 0; }
    void tell(const std::string& title, const std::string& text) override {
        if (text.find("Toiminto epäonnistui") != std::string::npos) failures.push_back(title + ": " + text);
    }
    std::vector<std::string> failures;

  private:
    // Held by reference: the generator is declared before the dialogs in each loop pass, so it
    // outlives them.
    std::mt19937& r_;
};

} // namespace

class MonkeyUiTest : public QObject {
    Q_OBJECT
  private slots:
    void randomPlayerNeverBreaksAHandler() {
        // MONKEY_SEEDS and MONKEY_STEPS make a longer hunt than the suite's.
        const unsigned seeds =
            qEnvironmentVariableIsSet("MONKEY_SEEDS") ? qEnvironmentVariableIntValue("MONKEY_SEEDS") : 2;
        const int steps =
            qEnvironmentVariableIsSet("MONKEY_STEPS") ? qEnvironmentVariableIntValue("MONKEY_STEPS") : 4000;
        // Each seed gets its own save directory, dialogs, game, shell and window, all destroyed at
        // the end of the pass, so seeds do not share state.
        for (unsigned seed = 1; seed <= seeds; ++seed) {
            std::mt19937 r(seed);
            QTemporaryDir saves;
            CoinDialogs dialogs(r);
            // The game's own random source is seeded with the same number as the generator driving
            // the clicks.
            Game game(VAUHTIPOMO_DATA_DIR, saves.path().toStdString(), &dialogs, Random::seeded(seed));
            Shell shell(game);
            QVERIFY(shell.startUp());
            MainWindow window(shell);
            window.show();
            // Inputs mixing names, empty text, a decimal comma, an exponent, a negative, a huge
            // number, quotes and non-ASCII letters.
            const QStringList texts = {"Pekka", "",    "5",  "12,5",     "abc",
                                       "\"x\"", "1e6", "-3", "99999999", "Jiří"};
            std::string last;
            std::deque<std::string> history; // the last actions, told with a failure
            std::map<std::string, int> visits;
            // The loop runs to step == steps inclusive so a failure told by the final action is
            // still checked before the break.
            for (int step = 0; step <= steps; ++step) {
                if (!last.empty()) {
                    // The previous action joins the history only now, and the history keeps the
                    // latest 40 so a failure report shows what led up to it.
                    history.push_back(std::exchange(last, ""));
                    if (history.size() > 40) history.pop_front();
                }
                if (!dialogs.failures.empty()) {
                    std::string told =
                        "seed " + std::to_string(seed) + ", step " + std::to_string(step) + ":";
                    for (const auto& h : history) told += "\n  " + h;
                    QFAIL(qPrintable(QString::fromStdString(told + "\n-> " + dialogs.failures[0])));
                }
                if (step == steps) break;
                // An open dialog takes the actions instead of the screen beneath it.
                const ScreenId id = shell.dialog() != ScreenId::None ? shell.dialog() : shell.screen();
                QWidget* shown = window.widgetFor(id);
                // A screen not yet shown is synced and the step is spent without an action.
                if (!shown || !shown->isVisible()) {
                    window.sync();
                    continue;
                }
                const ScreenRow* row = FindScreenRow(id);
                const std::string screenName = row ? row->name : "?";
                ++visits[screenName];
                // Often on to the next screen, as a player who has seen enough: the office's
                // "Seuraava viikko", Enter elsewhere.
                if (r() % 6 == 0) {
                    last = screenName + " on";
                    if (id == ScreenId::Office) {
                        if (auto* next = static_cast<OfficeWidget*>(shown)->nextWeek; next->isEnabled())
                            QTest::mouseClick(next, Qt::LeftButton);
                    } else {
                        QTest::keyClick(shown, Qt::Key_Return);
                    }
                    continue;
                }
                // Now and then the menus.
                if (r() % 40 == 0) {
                    QAction* menus[] = {window.newGame,    window.save,  window.load,    window.intro,
                                        window.statistics, window.about, window.settings};
                    QAction* a = menus[r() % std::size(menus)];
                    if (a->isEnabled()) {
                        last = screenName + " menu " + a->text().toStdString();
                        a->trigger();
                    }
                    continue;
                }
                // Only visible, enabled controls of the six handled kinds are candidates; a screen
                // with none spends the step.
                std::vector<QWidget*> controls;
                for (QWidget* c : shown->findChildren<QWidget*>())
                    if (c->isVisibleTo(shown) && c->isEnabled() &&
                        (qobject_cast<QPushButton*>(c) || qobject_cast<QSlider*>(c) ||
                         qobject_cast<QComboBox*>(c) || qobject_cast<QCheckBox*>(c) ||
                         qobject_cast<QLineEdit*>(c) || qobject_cast<QTableWidget*>(c)))
                        controls.push_back(c);
                if (controls.empty()) continue;
                QWidget* c = controls[r() % controls.size()];
                if (auto* b = qobject_cast<QPushButton*>(c)) {
                    last = screenName + " button " + b->text().toStdString();
                    QTest::mouseClick(b, Qt::LeftButton);
                } else if (auto* s = qobject_cast<QSlider*>(c)) {
                    last = screenName + " slider";
                    // The range is inclusive: a slider from 0 to 3 draws r() % 4.
                    s->setValue(s->minimum() + static_cast<int>(r() % (s->maximum() - s->minimum() + 1)));
                } else if (auto* cb = qobject_cast<QComboBox*>(c)) {
                    last = screenName + " list";
                    if (cb->count() > 0) cb->setCurrentIndex(static_cast<int>(r() % cb->count()));
                } else if (auto* ch = qobject_cast<QCheckBox*>(c)) {
                    last = screenName + " check";
                    QTest::mouseClick(ch, Qt::LeftButton);
                } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
                    last = screenName + " text";
                    e->setText(texts[static_cast<int>(r() % texts.size())]);
                    // setText does not emit editingFinished, so it is emitted here to run the
                    // screen's handler as a typed entry would.
                    emit e->editingFinished();
                } else if (auto* t = qobject_cast<QTableWidget*>(c)) {
                    last = screenName + " table";
                    if (t->rowCount() > 0) t->setCurrentCell(static_cast<int>(r() % t->rowCount()), 0);
                }
            }
            std::string seen;
            // The visit counts per screen are reported with the year and week reached.
            for (const auto& [f, n] : visits) seen += " " + f + ":" + std::to_string(n);
            qInfo("seed %u: year %d week %d;%s", seed, game.world().SeasonYear.floorInt(),
                  game.world().Week.floorInt(), seen.c_str());
        }
    }
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // the window's remembered zoom is not the player's
    MonkeyUiTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "MonkeyUiTest.moc"
