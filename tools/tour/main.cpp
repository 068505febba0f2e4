// vauhtipomo-tour OUTDIR: renders every screen of the game, over a small fixture game, to PNG
// files, so anyone can see what the player sees without playing to that point.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>
#include <iostream>
#include <set>

#include "files/Paths.h"
#include "shell/Shell.h"
#include "ui/MainWindow.h"

using namespace vp;

namespace {
// Every question answered yes, every message printed: the tour never waits for anyone.
class TourDialogs : public Dialogs {
public:
    bool ask(const std::string&, const std::string&) override { return true; }
    void tell(const std::string& title, const std::string& text) override {
        std::cerr << "[" << title << "] " << text << "\n";
    }
};

bool grab(QWidget* w, const QString& file) {
    w->adjustSize();
    QApplication::processEvents();
    return w->grab().save(file);
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "Käyttö: vauhtipomo-tour KANSIO\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir saves;
    TourDialogs dialogs;
    Game game(FindDataDir(QCoreApplication::applicationFilePath().toStdString()), saves.path().toStdString(),
              &dialogs, Random::seeded(2000));
    Shell shell(game);
    if (!shell.startUp()) return 1;
    ui::MainWindow window(shell);
    window.show();

    int failures = 0;
    std::set<ScreenId> shown;
    auto shot = [&](ScreenId id, const QString& name) {
        shown.insert(id);
        window.sync();
        QWidget* w = window.widgetFor(id);
        const QString file = out + "/" + name + ".png";
        if (!w || !grab(w, file)) {
            std::cerr << "ei kuvaa: " << file.toStdString() << "\n";
            ++failures;
        } else {
            std::cout << file.toStdString() << "\n";
        }
    };
    auto windowShot = [&](const QString& name) {
        window.sync();
        QApplication::processEvents();
        window.grab().save(out + "/" + name + ".png");
        std::cout << (out + "/" + name + ".png").toStdString() << "\n";
    };

    shot(ScreenId::Title, "Form1-otsikko");
    windowShot("ikkuna-otsikko");
    shell.menuIntro();
    shot(ScreenId::Intro, "Form3-intro");
    shell.menuAbout();
    shot(ScreenId::About, "Form2-tietoja");
    shell.aboutOk();

    // The new-game screen at its manager step, then a two-player game with a founded team.
    shell.menuNewGame();
    shell.newGame.selectPlayers(1);
    shell.newGame.selectDifficulty(4);
    shell.newGame.confirmOptions();
    shot(ScreenId::NewGame, "Form4-uusi-peli-vaikeustaso");
    shell.newGame.setSlider(0, 5);
    shell.newGame.confirmCustom();
    shell.newGame.setManagerName(1, "Pekka Pomo");
    shell.newGame.selectTeam(1, 11);
    shell.newGame.confirmManager(1);
    shell.newGame.setOwnTeamName(1, "Äijäsavotta");
    shell.newGame.confirmOwnTeam(1);
    shell.newGame.setManagerName(2, "Kaisa Kova");
    shell.newGame.selectTeam(2, 2);
    shell.newGame.confirmManager(2);
    shot(ScreenId::NewGame, "Form4-uusi-peli");
    shell.startGame();
    shot(ScreenId::Save, "Form30-tallenna-ensimmainen");
    shell.saveDialogSave();
    shot(ScreenId::Office, "Form5-toimisto-oma-talli");
    windowShot("ikkuna-toimisto");
    game.world().CurrentPlayer = 2;
    game.world().CurrentTeam = game.world().PlayerTeam[2];
    shell.show(ScreenId::Office);
    shot(ScreenId::Office, "Form5-toimisto");
    game.world().CurrentPlayer = 1;
    game.world().CurrentTeam = game.world().PlayerTeam[1];
    shell.show(ScreenId::Office);
    shell.menuSave();
    shell.menuLoad();
    shot(ScreenId::Load, "Form31-lataa");
    shell.loadDialogCancel();
    shell.saveScreen.activate();
    shell.menuSettings();
    shot(ScreenId::Settings, "Form33-asetukset");
    shell.settingsCancel();
    // A race weekend: the pool coupon first, then every stage with the commentary on.
    World& w = game.world();
    w.Week = w.RaceWeek[1];
    w.RaceReportsOn = true;
    shell.show(ScreenId::PoolCoupon);
    shot(ScreenId::PoolCoupon, "Form34-formulavakio");
    shell.poolCoupon.selectMark(1, BetMark::One);
    shell.poolCoupon.setStakeText("1000");
    shell.poolCoupon.bet();
    shell.poolCouponBack();
    shell.endTurn(); // player 1 hands over to player 2
    shell.endTurn();
    const char* names[] = {"Form8-aika-ajo", "Form14-lehdisto-aika-ajo", "Form8-warm-up", "Form36-selostus",
                           "Form8-kilpailu", "Form14-lehdisto-kilpailu", "Form35-veikkaustulokset",
                           "Form10-viikon-tilit"};
    for (const char* name : names) {
        shot(shell.screen(), name);
        shell.ok();
    }
    while (shell.screen() != ScreenId::Office) shell.ok();
    shot(ScreenId::Office, "Form5-toimisto-kilpailun-jalkeen");
    // A test week with the tuning screen.
    shell.endTurn();
    shell.endTurn();
    shot(ScreenId::TestWeek, "Form9-testiviikko");
    shell.testWeekTune();
    shell.tuning.moveSlider(0, 112);
    shot(ScreenId::Tuning, "Form24-saato");
    while (shell.screen() != ScreenId::Office) shell.ok();
    // Four more race weekends, so the statistics' charts show a race going on.
    for (int more = 0; more < 4; ++more) {
        w.Week = w.RaceWeek[w.NextRaceIndex.floorInt()];
        shell.endTurn();
        shell.endTurn();
        while (shell.screen() != ScreenId::Office) shell.ok();
    }
    // The views of the team and the season, and the season's special screens.
    shell.menuStatistics();
    shot(ScreenId::Statistics, "Form16-tilastot");
    shell.statistics.selectTab(2);
    shot(ScreenId::Statistics, "Form16-tilastot-top20");
    shell.statistics.selectTab(6);
    shot(ScreenId::Statistics, "Form16-tilastot-kaaviot");
    shell.ok();
    shell.show(ScreenId::OtherTeams);
    shot(ScreenId::OtherTeams, "Form6-muut-tallit");
    shell.show(ScreenId::SeasonPreview);
    shot(ScreenId::SeasonPreview, "Form37-kauden-ennakko");
    shell.show(ScreenId::CalendarBroadcast);
    shot(ScreenId::CalendarBroadcast, "Form27-kisakalenteri");
    shell.show(ScreenId::SeasonEnd);
    shot(ScreenId::SeasonEnd, "Form28-kauden-paatos");
    shell.show(ScreenId::NewYear);
    shot(ScreenId::NewYear, "Form32-uusi-vuosi");
    // No screen of the window may be left out of the tour.
    for (const auto& e : ui::ScreenRegistry()) {
        if (shown.count(e.id)) continue;
        std::cerr << "kierros ei näyttänyt ruutua " << e.form << "\n";
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
