// SPDX-License-Identifier: GPL-3.0-or-later
// vauhtipomo-tour OUTDIR [SCALE] [--lang en --po CATALOGUE]: renders every screen of the game,
// over a small fixture game, to PNG files, so anyone can see what the player sees without playing
// to that point. In English it also fails on any Finnish left on a screen: a text the catalogue
// lacks, or a Finnish word of the catalogue (read from the joined .po file the build writes)
// that no translation uses, outside the names of the world.

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QPixmap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <iostream>
#include <set>
#include <utility>

#include "events/Evening.h"
#include "events/News.h"
#include "files/Paths.h"
#include "Leftovers.h"
#include "management/DriverLineup.h"
#include "management/DriverMarket.h"
#include "shell/Settings.h"
#include "shell/Shell.h"
#include "ui/Accessibility.h"
#include "ui/Application.h"
#include "ui/ContractWidgets.h"
#include "ui/CutText.h"
#include "ui/MainWindow.h"
#include "ui/Screens.h"
#include "ui/SeasonScreens.h"
#include "ui/WeekScreens.h"
#include "ui/WidgetRegistry.h"
#include "ui/WorkshopWidgets.h"

using namespace vp;

namespace {
// Every question answered yes, every message printed: the tour never waits for anyone. What
// they would show goes to `shown` too, to be checked for Finnish in English.
class TourDialogs : public Dialogs {
  public:
    bool ask(const std::string& title, const std::string& text) override {
        shown << QString::fromStdString(title) << QString::fromStdString(text);
        return true;
    }
    void tell(const std::string& title, const std::string& text) override {
        shown << QString::fromStdString(title) << QString::fromStdString(text);
        std::cerr << "[" << title << "] " << text << "\n";
    }
    QStringList shown;
};

// The command line: the folder, the scale, and the language with its catalogue.
struct Options {
    QString out;
    double scale = 1.0;
    Language language = Language::Finnish;
    QString catalogue;
};

bool ReadOptions(const QStringList& args, Options& o) {
    QStringList positional;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--lang" && i + 1 < args.size()) {
            if (!LanguageFromCode(args[++i].toStdString(), o.language)) return false;
        } else if (args[i] == "--po" && i + 1 < args.size()) {
            o.catalogue = args[++i];
        } else if (args[i].startsWith("--")) {
            return false;
        } else {
            positional << args[i];
        }
    }
    if (positional.isEmpty() || positional.size() > 2) return false;
    // Finnish left on an English screen is told by the catalogue's words.
    if (o.language != Language::Finnish && o.catalogue.isEmpty()) return false;
    o.out = positional[0];
    if (positional.size() == 2) o.scale = positional[1].toDouble();
    return true;
}

// The rest of the week to the office. The first evening is shown as a plain message, then drawn
// again until it asks, with its question and with the answer "Kyllä"; every later question is
// answered "Kyllä" too.
template <class Shot> void tourEvenings(Shell& shell, Shot& shot) {
    static bool shownEvening = false;
    for (int guard = 0; guard < 500 && shell.screen() != ScreenId::Office; ++guard) {
        if (shell.screen() == ScreenId::Evening) {
            auto& evening = shell.model<EveningScreen>(ScreenId::Evening);
            if (!shownEvening) {
                shownEvening = true;
                for (int tries = 0; tries < 200 && evening.questionPending(); ++tries) {
                    evening.no();
                    shell.enter(ScreenId::Evening);
                }
                shot(ScreenId::Evening, "ilta");
                for (int tries = 0; tries < 200 && !evening.questionPending(); ++tries)
                    shell.enter(ScreenId::Evening);
                shot(ScreenId::Evening, "ilta-kysymys");
                evening.yes();
                shot(ScreenId::Evening, "ilta-vastaus");
            }
            if (evening.questionPending()) evening.yes();
        }
        shell.ok();
    }
}

// Saves the screen's picture; false when it cannot, or when a text on it is narrower than it
// needs (a cut caption, cell or input box is a fault a player sees at once).
bool grab(QWidget* w, const QString& file) {
    w->adjustSize();
    bool whole = true;
    for (const QString& cut : ui::CutTexts(w)) {
        std::cerr << "katkaistu teksti: " << file.toStdString() << ": " << cut.toStdString() << "\n";
        whole = false;
    }
    if (!w->grab().save(file)) {
        std::cerr << "ei kuvaa: " << file.toStdString() << "\n";
        return false;
    }
    return whole;
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // the tour's zoom is not the player's
    QApplication::setStyle("Fusion");
    Options options;
    if (!ReadOptions(QCoreApplication::arguments(), options)) {
        std::cerr << "Käyttö: vauhtipomo-tour KANSIO [KOKO] [--lang KIELI --po LUETTELO]\n"
                     "KOKO suurentaa ruudut, esimerkiksi 1.5 (oletus 1).\n"
                     "KIELI fi tai en; muulla kuin suomella LUETTELO on rakennuksen yhdistämä\n"
                     "käännös (po/en.po), jonka sanoista ruuduille jäänyt suomi tunnetaan.\n";
        return 2;
    }
    // Every screen may also be drawn larger, as in a bigger window, and checked there too.
    const double scale = options.scale;
    if (scale < ui::MainWindow::MinZoom || scale > ui::MainWindow::MaxZoom) {
        std::cerr << "KOKO on " << ui::MainWindow::MinZoom << "-" << ui::MainWindow::MaxZoom << "\n";
        return 2;
    }
    const bool finnish = options.language == Language::Finnish;
    tour::Leftovers leftovers;
    if (!finnish) {
        if (!SetLanguage(options.language,
                         FindLocaleDir(QCoreApplication::applicationFilePath().toStdString()))) {
            std::cerr << "ei käännöstä kielelle " << LanguageCode(options.language) << "\n";
            return 1;
        }
        ui::InstallQtTranslations(app);
        QString error;
        if (!leftovers.readCatalogue(options.catalogue, error)) {
            std::cerr << error.toStdString() << "\n";
            return 1;
        }
    }
    const QString out = options.out;
    QDir().mkpath(out);
    QTemporaryDir saves;
    TourDialogs dialogs;
    Game game(FindDataDir(QCoreApplication::applicationFilePath().toStdString()), saves.path().toStdString(),
              &dialogs, Random::seeded(2000));
    Shell shell(game);
    if (!shell.startUp()) return 1;
    ui::MainWindow window(shell);
    window.setZoom(scale);
    window.show();

    int failures = 0;
    // In English: the texts the catalogue lacked, and Finnish words, on each screen and in each
    // message box since the last picture.
    std::size_t missesTold = 0;
    QStringList typedNames;
    for (const auto& language : Languages) typedNames << QString::fromUtf8(language.name);
    for (const auto& pair : CommentatorPairs) typedNames << QString::fromUtf8(pair.programme);
    auto finnishLeft = [&](const QString& where, const QStringList& texts) {
        if (finnish) return true;
        bool clean = true;
        const std::vector<std::string> misses = TextsWithoutTranslation();
        for (; missesTold < misses.size(); ++missesTold) {
            std::cerr << "kääntämätön teksti: " << where.toStdString() << ": \"" << misses[missesTold]
                      << "\"\n";
            clean = false;
        }
        leftovers.setNames(game.world(), typedNames);
        QSet<QString> told;
        for (const QString& text : texts) {
            const QStringList words = leftovers.finnishIn(text);
            if (words.isEmpty() || told.contains(text)) continue;
            told.insert(text);
            std::cerr << "suomea ruudulla: " << where.toStdString() << ": " << words.join(", ").toStdString()
                      << " in \"" << text.left(160).toStdString() << "\"\n";
            clean = false;
        }
        return clean;
    };
    auto messagesChecked = [&](const QString& where) {
        const bool clean = finnishLeft(where + " (viesti)", dialogs.shown);
        dialogs.shown.clear();
        return clean;
    };
    std::set<ScreenId> shown;
    auto shot = [&](ScreenId id, const QString& name) {
        shown.insert(id);
        window.sync();
        QWidget* w = window.widgetFor(id);
        const QString file = out + "/" + name + ".png";
        if (!messagesChecked(file)) ++failures;
        if (!w) {
            std::cerr << "ei ruutua: " << file.toStdString() << "\n";
            ++failures;
        } else if (!grab(w, file) || !finnishLeft(file, tour::VisibleTexts(w))) {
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
    {
        // The menus, once: they are the window's, not a screen's.
        QStringList menus;
        for (QAction* a : window.menuBar()->actions()) {
            menus << a->text().remove('&');
            if (a->menu())
                for (QAction* item : a->menu()->actions()) menus << item->text().remove('&');
        }
        if (!finnishLeft("valikot", menus)) ++failures;
    }

    // The drivers: the founded team's empty line-up, the market, a hire, and a renewal.
    auto tourDrivers = [&] {
        World& w = game.world();
        shell.enter(ScreenId::Drivers);
        shot(ScreenId::Drivers, "kuljettajat-tyhja");
        auto& lineup = shell.model<DriverLineupScreen>(ScreenId::Drivers);
        shell.follow(lineup.hire());
        auto& market = shell.model<DriverMarketScreen>(ScreenId::DriverMarket);
        market.select(2);
        shot(ScreenId::DriverMarket, "kuljettajamarkkinat");
        // Far above any threshold, so that he signs whatever the dice say.
        for (int i = 0; i < 4; ++i) market.step(BidStep::UpOne);
        market.negotiate();
        shot(ScreenId::DriverMarket, "kuljettajamarkkinat-sopimus");
        market.hire();
        shell.ok();
        shot(ScreenId::Drivers, "kuljettajat");
        // His contract run out, as at a change of season: the renewal frame.
        const int seat = FirstDriverSlot(w.CurrentTeam.floorInt());
        w.PersonContract[seat] = 0;
        w.PersonDealOpen(w.CurrentPlayer, seat) = true;
        w.PersonDealAgreed(w.CurrentPlayer, seat) = false;
        w.PersonAskingSalary(w.CurrentPlayer, seat) = w.PersonSalary[seat];
        lineup.selectSeat(1);
        shot(ScreenId::Drivers, "kuljettajat-jatkosopimus");
        for (int i = 0; i < 3; ++i) lineup.step(BidStep::UpOne);
        lineup.negotiate();
        lineup.sign();
        shell.ok();
    };

    shot(ScreenId::Title, "otsikko");
    windowShot("ikkuna-otsikko");
    shell.menuIntro();
    shot(ScreenId::Intro, "intro");
    shell.menuAbout();
    shot(ScreenId::About, "tietoja");
    shell.aboutOk();

    // The new-game screen at its manager step, then a two-player game with a founded team.
    shell.menuNewGame();
    shell.model<NewGameScreen>(ScreenId::NewGame).selectPlayers(1);
    shell.model<NewGameScreen>(ScreenId::NewGame).selectDifficulty(4);
    shell.model<NewGameScreen>(ScreenId::NewGame).confirmOptions();
    shot(ScreenId::NewGame, "uusi-peli-vaikeustaso");
    shell.model<NewGameScreen>(ScreenId::NewGame).setSlider(0, 5);
    shell.model<NewGameScreen>(ScreenId::NewGame).confirmCustom();
    shell.model<NewGameScreen>(ScreenId::NewGame).setManagerName(1, "Pekka Pomo");
    shell.model<NewGameScreen>(ScreenId::NewGame).selectTeam(1, 11);
    shell.model<NewGameScreen>(ScreenId::NewGame).confirmManager(1);
    shell.model<NewGameScreen>(ScreenId::NewGame).setOwnTeamName(1, "Äijäsavotta");
    shell.model<NewGameScreen>(ScreenId::NewGame).confirmOwnTeam(1);
    shell.model<NewGameScreen>(ScreenId::NewGame).setManagerName(2, "Kaisa Kova");
    shell.model<NewGameScreen>(ScreenId::NewGame).selectTeam(2, 2);
    shell.model<NewGameScreen>(ScreenId::NewGame).confirmManager(2);
    shot(ScreenId::NewGame, "uusi-peli");
    shell.startGame();
    shot(ScreenId::Save, "tallenna-ensimmainen");
    shell.saveDialogSave();
    shot(ScreenId::Office, "toimisto-oma-talli");
    windowShot("ikkuna-toimisto");
    {
        // The same office on a dark desktop palette: every text and the warnings readable.
        const QPalette light = QApplication::palette();
        QApplication::setPalette(ui::DarkPalette());
        windowShot("ikkuna-toimisto-tumma");
        QApplication::setPalette(light);
    }
    game.world().CurrentPlayer = 2;
    game.world().CurrentTeam = game.world().PlayerTeam[2];
    shell.enter(ScreenId::Office);
    shot(ScreenId::Office, "toimisto");
    game.world().CurrentPlayer = 1;
    game.world().CurrentTeam = game.world().PlayerTeam[1];
    shell.enter(ScreenId::Office);
    shell.menuSave();
    shell.menuLoad();
    shot(ScreenId::Load, "lataa");
    shell.loadDialogCancel();
    shell.model<SaveScreen>(ScreenId::Save).activate();
    shell.menuSettings();
    shot(ScreenId::Settings, "asetukset");
    shell.settingsCancel();
    // A race weekend: the pool coupon first, then every stage with the commentary on.
    World& w = game.world();
    w.Week = w.RaceWeek[1];
    w.RaceReportsOn = true;
    shell.enter(ScreenId::PoolCoupon);
    shot(ScreenId::PoolCoupon, "formulavakio");
    shell.model<PoolCouponScreen>(ScreenId::PoolCoupon).selectMark(1, BetMark::One);
    shell.model<PoolCouponScreen>(ScreenId::PoolCoupon).setStakeText("1000");
    shell.follow(shell.model<PoolCouponScreen>(ScreenId::PoolCoupon).bet());
    shot(ScreenId::PoolCoupon, "formulavakio-veikattu");
    shell.ok();
    shell.endTurn(); // player 1 hands over to player 2
    shell.endTurn();
    const char* names[] = {"aika-ajo", "lehdisto-aika-ajo", "warm-up",          "selostus",
                           "kilpailu", "lehdisto-kilpailu", "veikkaustulokset", "viikon-tilit"};
    for (const char* name : names) {
        shot(shell.screen(), name);
        shell.ok();
    }
    // The week's news bulletin, after the second player's accounts.
    while (shell.screen() != ScreenId::News && shell.screen() != ScreenId::Office) shell.ok();
    shot(ScreenId::News, "uutiset");
    // A long item with its replies, to see the text box wrap and scroll.
    ComposeNewsItem(game, 1);
    shot(ScreenId::News, "uutiset-pitka");
    tourEvenings(shell, shot);
    shot(ScreenId::Office, "toimisto-kilpailun-jalkeen");
    // The whole window zoomed once, then back to the screen's own size.
    window.setZoom(1.5);
    windowShot("ikkuna-toimisto-suurennettu");
    // A window made larger than the screen by hand, as a maximised one: the screen scaled
    // evenly into its middle.
    window.resize(1100, 700);
    windowShot("ikkuna-toimisto-suuri-ikkuna");
    window.setZoom(scale);
    // A test week with the tuning screen.
    shell.endTurn();
    shell.endTurn();
    shot(ScreenId::TestWeek, "testiviikko");
    shell.follow(shell.model<TestWeekScreen>(ScreenId::TestWeek).tune());
    shell.model<TuningScreen>(ScreenId::Tuning).moveSlider(0, 112);
    shot(ScreenId::Tuning, "saato");
    tourEvenings(shell, shot);
    // The contract screens of player 1's founded team, which has none yet; the engine screen
    // again after a first round of talks, and the sponsor's after a negotiation.
    {
        const std::pair<ScreenId, const char*> contracts[] = {
            {ScreenId::Engines, "moottorit"},   {ScreenId::Tyres, "renkaat"},      {ScreenId::Oils, "oljyt"},
            {ScreenId::Designer, "insinoorit"}, {ScreenId::Sponsors, "sponsorit"},
        };
        for (const auto& [id, name] : contracts) {
            shell.enter(id);
            shot(id, name);
            shell.ok();
        }
        shell.enter(ScreenId::Engines);
        shell.model<SupplierScreen>(ScreenId::Engines).select(4);
        shell.model<SupplierScreen>(ScreenId::Engines).negotiate();
        shot(ScreenId::Engines, "moottorit-neuvottelu");
        shell.ok();
        shell.enter(ScreenId::Sponsors);
        shell.model<SponsorScreen>(ScreenId::Sponsors).selectTarget(3);
        shell.model<SponsorScreen>(ScreenId::Sponsors).negotiate();
        shot(ScreenId::Sponsors, "sponsorit-neuvottelu");
        shell.model<SponsorScreen>(ScreenId::Sponsors).sign();
        shot(ScreenId::Sponsors, "sponsorit-allekirjoitettu");
        shell.ok();
        // A tyre contract that has run out, with its renewal offered.
        const int t = w.CurrentTeam.floorInt();
        w.TeamTyreName[t] = "Kumitar";
        w.TeamTyreLevel(1, t) = Currency(16);
        w.TeamTyreLevel(2, t) = Currency(13);
        w.TeamTyrePrice[t] = Currency(6);
        w.TeamTyreContract[t] = 0;
        w.TeamTyreRenewalOffer[t] = 6;
        w.TeamTyreRenewalOpen[t] = true;
        w.TeamTyreRenewalAgreed[t] = false;
        shell.enter(ScreenId::Tyres);
        shell.model<SupplierScreen>(ScreenId::Tyres).renewalStep(BidStep::DownOne);
        shell.model<SupplierScreen>(ScreenId::Tyres).renewalNegotiate();
        shot(ScreenId::Tyres, "renkaat-jatkosopimus");
        shell.ok();
        // The sponsor signed above, his contract run out, and a first renewal round.
        w.TeamSponsorContract[t] = 0;
        w.SponsorOfferOpen(SponsorRenewalPlace, 1) = true; // as the change of season leaves it
        shell.enter(ScreenId::Sponsors);
        shell.model<SponsorScreen>(ScreenId::Sponsors).selectRenewalTarget(4);
        shell.model<SponsorScreen>(ScreenId::Sponsors).setRenewalYears(3);
        shell.model<SponsorScreen>(ScreenId::Sponsors).renewalNegotiate();
        shot(ScreenId::Sponsors, "sponsorit-jatkosopimus");
        shell.model<SponsorScreen>(ScreenId::Sponsors).renewalSign();
        shell.ok();
        // A chief designer whose contract has run out and who has announced his retirement.
        w.TeamDesignerName[t] = "V. Konkari";
        w.TeamDesignerAge[t] = 52;
        for (int k = 1; k <= 5; ++k) w.TeamDesignerSkill(k, t) = static_cast<i16>(14 + k);
        w.TeamDesignerSalary[t] = Currency(3);
        w.TeamDesignerContract[t] = 0;
        w.TeamDesignerRenewalOffer[t] = 3;
        w.TeamDesignerRenewalOpen[t] = true;
        w.TeamDesignerRenewalAgreed[t] = false;
        w.TeamDesignerRetiring[t] = true;
        shell.enter(ScreenId::Designer);
        shell.model<DesignerScreen>(ScreenId::Designer).renewalNegotiate();
        shot(ScreenId::Designer, "insinoorit-jatkosopimus");
        shell.ok();
    }
    // The workshop: the organisation's three tabs, the factory, the bank and development.
    shell.enter(ScreenId::Organisation);
    shot(ScreenId::Organisation, "organisaatio");
    shell.model<OrganisationScreen>(ScreenId::Organisation).selectTab(1);
    shot(ScreenId::Organisation, "organisaatio-tyontekijat");
    shell.model<OrganisationScreen>(ScreenId::Organisation).selectTab(2);
    shot(ScreenId::Organisation, "organisaatio-harvelit");
    shell.ok();
    shell.enter(ScreenId::Factory);
    shot(ScreenId::Factory, "tehdas");
    shell.ok();
    shell.enter(ScreenId::Bank);
    // An amount as the player types it, with his language's decimal mark.
    shell.model<BankScreen>(ScreenId::Bank).setAmount(Lender::Bank, std::string("12") + DecimalMark() + "5");
    shot(ScreenId::Bank, "pankki");
    shell.ok();
    shell.enter(ScreenId::Development);
    for (int i = 0; i < DevelopmentAreas; ++i)
        shell.model<DevelopmentScreen>(ScreenId::Development).setLevel(i, i + 3);
    shot(ScreenId::Development, "kehitys");
    shell.ok();
    // Four more race weekends, so the statistics' charts show a race going on.
    for (int more = 0; more < 4; ++more) {
        w.Week = w.RaceWeek[w.NextRaceIndex.floorInt()];
        shell.endTurn();
        shell.endTurn();
        tourEvenings(shell, shot); // answers the evenings' questions on the way back
    }
    // The views of the team and the season, and the season's special screens.
    shell.menuStatistics();
    shot(ScreenId::Statistics, "tilastot");
    shell.model<StatisticsScreen>(ScreenId::Statistics).selectTab(2);
    shot(ScreenId::Statistics, "tilastot-top20");
    {
        // The other tabs, to see that no total, winner or record is cut.
        const std::pair<int, const char*> tabs[] = {{1, "tilastot-tallit"},
                                                    {3, "tilastot-rataennatykset"},
                                                    {4, "tilastot-edelliset"},
                                                    {5, "tilastot-kalenteri"}};
        for (const auto& [tab, name] : tabs) {
            shell.model<StatisticsScreen>(ScreenId::Statistics).selectTab(tab);
            shot(ScreenId::Statistics, name);
        }
    }
    shell.model<StatisticsScreen>(ScreenId::Statistics).selectTab(6);
    shot(ScreenId::Statistics, "tilastot-kaaviot");
    shell.ok();
    shell.enter(ScreenId::OtherTeams);
    shot(ScreenId::OtherTeams, "muut-tallit");
    tourDrivers();
    shell.enter(ScreenId::SeasonPreview);
    shot(ScreenId::SeasonPreview, "kauden-ennakko");
    shell.enter(ScreenId::CalendarBroadcast);
    shot(ScreenId::CalendarBroadcast, "kisakalenteri");
    shell.enter(ScreenId::SeasonEnd);
    shot(ScreenId::SeasonEnd, "kauden-paatos");
    shell.enter(ScreenId::NewYear);
    shot(ScreenId::NewYear, "uusi-vuosi");
    if (!messagesChecked("kierroksen loppu")) ++failures;
    // No screen of the window may be left out of the tour.
    for (const auto& row : ui::WidgetRows()) {
        if (shown.count(row.id)) continue;
        const ScreenRow* core = FindScreenRow(row.id);
        std::cerr << "kierros ei näyttänyt ruutua " << (core ? core->name : "?") << "\n";
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
