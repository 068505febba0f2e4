// SPDX-License-Identifier: GPL-3.0-or-later
#include "Autoplay.h"
#include "ContractPolicy.h"
#include "DriverPolicy.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

#include "development/DevelopmentScreen.h"
#include "events/Evening.h"
#include "events/News.h"
#include "files/DataLoader.h"
#include "management/Bank.h"
#include "management/Factory.h"
#include "management/Organisation.h"
#include "files/Paths.h"
#include "files/RecordFormat.h"
#include "files/SavedGame.h"
#include "shell/NewGame.h"
#include "shell/SaveLoadScreens.h"
#include "shell/Invariants.h"
#include "shell/Office.h"
#include "shell/Settings.h"
#include "shell/Shell.h"
#include "pool/Pool.h"
#include "race/TestWeek.h"
#include "race/Tuning.h"
#include "world/Game.h"
#include "world/Ranges.h"
#include "world/Text.h"
#include "world/Tr.h"

namespace vp::autoplay {

namespace {

long parseWhole(const std::string& option, const std::string& text, long lo, long hi) {
    long v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || v < lo || v > hi)
        throw std::invalid_argument(
            Fill(Tr("{1} odottaa kokonaislukua väliltä {2}..{3}, ei \"{4}\""), option, lo, hi, text));
    return v;
}

// Dialogs answered by the driver: every question yes, every message kept for the report.
class DriverDialogs : public Dialogs {
  public:
    bool ask(const std::string&, const std::string&) override { return true; }
    void tell(const std::string& title, const std::string& text) override {
        told.push_back(title + ": " + text);
    }
    std::vector<std::string> told;
};

std::string millions(Currency euros) {
    std::ostringstream s;
    s << std::fixed << std::setprecision(2) << euros.toDouble() / 1e6;
    std::string text = s.str();
    std::replace(text.begin(), text.end(), '.', DecimalMark());
    return text + " M€";
}

// "1982, 1988, ... tai 2003": the starting years as a sentence lists them.
std::string YearsText() {
    std::string first;
    for (std::size_t k = 0; k + 1 < StartingYears.size(); ++k)
        first += (k > 0 ? ", " : "") + std::to_string(StartingYears[k]);
    // TRANSLATORS: the last of a list of years: "1982, 1988, ... 2002 or 2003".
    return Fill(Tr("{1} tai {2}"), first, StartingYears.back());
}

// "a,b,c" with each position 1..5: the custom difficulty's sliders. Anything else is no custom choice.
std::optional<std::array<int, 3>> ParseSliders(const std::string& text) {
    if (text.size() != 5 || text[1] != ',' || text[3] != ',') return std::nullopt;
    std::array<int, 3> sliders{};
    for (int k = 0; k < 3; ++k) {
        const char c = text[2 * k];
        if (c < '1' || c > '5') return std::nullopt;
        sliders[k] = c - '0';
    }
    return sliders;
}

} // namespace

std::string List(const std::string& what) {
    std::vector<int> items;
    if (what == "years") {
        items.assign(StartingYears.begin(), StartingYears.end());
    } else if (what == "news") {
        for (const NewsItem& item : NewsCatalogue()) items.push_back(item.number);
    } else if (what == "events") {
        for (const EveningEvent& e : EveningEvents()) items.push_back(e.number);
    } else if (what == "asking-events") {
        for (const EveningEvent& e : EveningEvents())
            if (e.yes) items.push_back(e.number);
    } else {
        throw std::invalid_argument(
            Fill(Tr("--list: years, news, events tai asking-events, ei \"{1}\""), what));
    }
    std::string text;
    for (int n : items) text += (text.empty() ? "" : " ") + std::to_string(n);
    return text + "\n";
}

std::string Usage() {
    // One text for each option, with its own columns.
    return std::string(Tr("Käyttö: vauhtipomo-autoplay [valinnat]\n"
                          "Pelaa Vauhtipomoa ilman ikkunaa samoilla säännöillä kuin peli.\n\n")) +
           Fill(Tr("  --year Y          aloitusvuosi: {1} (oletus 2000)\n"), YearsText()) +
           Tr("  --players 1|2     pelaajien määrä (oletus 1)\n") +
           Tr("  --difficulty D    helppo, normaali, vaikea tai extreme (oletus normaali), tai mukautettu\n"
              "                    vaikeustaso liukusäätimien asentoina 1..5: rahansaanti,tekoäly,onnekkuus\n"
              "                    (esimerkiksi 5,5,1)\n") +
           Tr("  --team N          pelaajan talli numerolla N (yksi valinta pelaajaa kohti, "
              "järjestyksessä)\n") +
           Tr("  --found NIMI      pelaaja perustaa uuden tallin nimeltä NIMI\n") +
           Tr("  --save-dir DIR    kansio, jossa tallennuspaikat save1 .. save8 ovat\n"
              "                    (oletus $XDG_DATA_HOME/vauhtipomo/save)\n") +
           Tr("  --slot K          tallennuspaikka 1..8 (oletus 1)\n") +
           Tr("  --load K          jatka tallennuspaikkaan K tallennettua peliä (uuden pelin sijaan)\n"
              "                    ja tallenna se lopuksi samaan paikkaan\n") +
           Tr("  --seed S          toistettava peli: satunnaisluvut siemenestä S\n") +
           Tr("  --weeks W         pelaa W viikkoa\n") +
           Tr("  --seasons S       pelaa S kokonaista kautta\n") +
           Tr("  --data-dir DIR    pelin datakansio (oletus: ohjelman vieressä tai asennettu)\n") +
           Tr("  --lang KIELI      pelin kieli tällä kerralla: fi (suomi) tai en (englanti)\n") +
           Tr("  --check-texts     luettele lopuksi tekstit, joita valitun kielen käännöksestä ei\n"
              "                    löytynyt, ja päätä virheeseen, jos niitä oli\n") +
           Tr("  --event-counts    laske illan tapahtumat ja vastaukset, luettele kohtaamattomat\n") +
           Tr("  --list MITÄ       tulosta luettelo ja lopeta: years (aloitusvuodet), news (uutiset),\n"
              "                    events (illan tapahtumat) tai asking-events (kysyvät tapahtumat)\n") +
           Tr("  --save-every-week tallenna joka viikko ja lataa takaisin: pelin on palattava samana\n") +
           Tr("  --version         ohjelman versio\n") + Tr("  --help            tämä ohje\n");
}

std::optional<Language> LanguageOption(const std::vector<std::string>& args) {
    std::optional<Language> chosen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view code;
        if (args[i] == "--lang" && i + 1 < args.size())
            code = args[++i];
        else if (args[i].starts_with("--lang="))
            code = std::string_view(args[i]).substr(7);
        else
            continue;
        Language lang = Language::Finnish;
        if (LanguageFromCode(code, lang)) chosen = lang;
    }
    return chosen;
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    auto value = [&](std::size_t& i) -> const std::string& {
        if (i + 1 >= args.size()) throw std::invalid_argument(Fill(Tr("{1} tarvitsee arvon"), args[i]));
        return args[++i];
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--year") {
            o.year = static_cast<int>(parseWhole(a, value(i), 1, 9999));
            if (!IsStartingYear(o.year))
                throw std::invalid_argument(Fill(Tr("--year: aloitusvuosi on {1}"), YearsText()));
        } else if (a == "--players") {
            o.players = static_cast<int>(parseWhole(a, value(i), 1, 2));
        } else if (a == "--difficulty") {
            o.difficulty = value(i);
            o.sliders = ParseSliders(o.difficulty);
            static const char* names[] = {"helppo", "normaali", "vaikea", "extreme"};
            if (!o.sliders && std::find(std::begin(names), std::end(names), o.difficulty) == std::end(names))
                throw std::invalid_argument(
                    Fill(Tr("--difficulty: helppo, normaali, vaikea, extreme tai kolme liukusäätimen asentoa "
                            "1..5 pilkuin eroteltuina (esimerkiksi 5,5,1), ei \"{1}\""),
                         o.difficulty));
        } else if (a == "--team") {
            o.choices.push_back({static_cast<int>(parseWhole(a, value(i), 1, 13)), ""});
        } else if (a == "--found") {
            const std::string& name = value(i);
            if (name.empty()) throw std::invalid_argument(Tr("--found: tallin nimi puuttuu"));
            o.choices.push_back({0, name});
        } else if (a == "--list") {
            o.list = value(i);
            List(o.list); // refuses an unknown list here, with the other option errors
        } else if (a == "--lang" || a.starts_with("--lang=")) {
            const std::string code = a == "--lang" ? value(i) : a.substr(7);
            if (!LanguageFromCode(code, o.language))
                throw std::invalid_argument(Fill(Tr("--lang: fi tai en, ei \"{1}\""), code));
        } else if (a == "--check-texts") {
            o.checkTexts = true;
        } else if (a == "--save-every-week") {
            o.saveEveryWeek = true;
        } else if (a == "--event-counts") {
            o.eventCounts = true;
        } else if (a == "--save-dir") {
            o.saveDir = value(i);
        } else if (a == "--data-dir") {
            o.dataDir = value(i);
        } else if (a == "--slot") {
            o.slot = static_cast<int>(parseWhole(a, value(i), 1, 8));
        } else if (a == "--load") {
            o.load = static_cast<int>(parseWhole(a, value(i), 1, 8));
        } else if (a == "--weeks") {
            o.weeks = static_cast<int>(parseWhole(a, value(i), 0, 100000));
        } else if (a == "--seasons") {
            o.seasons = static_cast<int>(parseWhole(a, value(i), 0, 1000));
        } else if (a == "--seed") {
            o.seed = static_cast<std::uint64_t>(parseWhole(a, value(i), 0, 0x7FFFFFFFFFFFFFFF));
        } else {
            throw std::invalid_argument(Fill(Tr("tuntematon valinta \"{1}\""), a));
        }
    }
    if (o.help) return o;
    if (o.load && !o.choices.empty())
        throw std::invalid_argument(
            Tr("--load jatkaa tallennettua peliä: --team ja --found eivät käy sen kanssa"));
    if (o.choices.size() > static_cast<std::size_t>(o.players))
        throw std::invalid_argument(Tr("--team/--found annettu useammin kuin pelaajia on"));
    while (o.choices.size() < static_cast<std::size_t>(o.players))
        o.choices.push_back({static_cast<int>(o.choices.size()) + 1, ""});
    return o;
}

namespace {

// The workshop as a careful manager keeps it: a car for a team that has none, money borrowed
// when the cash runs low and repaid when it is plentiful, development and testing by what the
// cash allows, workers and trucks kept up, and a wind tunnel and a test track when rich.
void WorkshopPolicy(Shell& shell, Random& policy) {
    World& w = shell.game().world();
    const int t = w.CurrentTeam.floorInt(), p = w.CurrentPlayer;
    auto cash = [&] { return w.TeamMoney[t].toDouble() / 1e6; };
    const bool noCar = w.TeamCoolingLevel[t] == Currency(0);
    const bool canDesign = w.TeamDesignerContract[t] > 0 && w.CarDesignWeeks[p].floorInt() == 0;
    const bool carDue = noCar && canDesign;

    // The bank first (its loan is small), then the mafia: enough for a first car, else a cushion.
    const double wanted = carDue ? 31 : 3;
    if (cash() < wanted) {
        shell.enter(ScreenId::Bank);
        auto& bank = shell.model<BankScreen>(ScreenId::Bank);
        const int need = static_cast<int>(std::ceil(wanted - cash()));
        bank.setAmount(Lender::Bank, std::to_string(need));
        bank.borrow(Lender::Bank);
        if (cash() < wanted) {
            bank.setAmount(Lender::Mafia, std::to_string(static_cast<int>(std::ceil(wanted - cash()))));
            bank.borrow(Lender::Mafia);
        }
        shell.ok();
    } else if (cash() > 80 && (w.TeamBankLoan[t].floorInt() > 0 || w.TeamMafiaLoan[t].floorInt() > 0)) {
        shell.enter(ScreenId::Bank);
        auto& bank = shell.model<BankScreen>(ScreenId::Bank);
        const std::string spare = std::to_string(static_cast<int>(cash() - 60));
        // The dearer loan goes first; a typed comma amount on the way.
        bank.setAmount(Lender::Bank, spare + ",5");
        bank.repay(Lender::Bank);
        bank.setAmount(Lender::Mafia, std::to_string(static_cast<int>(std::max(0.0, cash() - 60))));
        bank.repay(Lender::Mafia);
        shell.ok();
    }

    shell.enter(ScreenId::Factory);
    auto& factory = shell.model<FactoryScreen>(ScreenId::Factory);
    if (carDue && cash() >= 30) factory.designNewCar();
    if (w.TeamTrucks[t].floorInt() < 6 && cash() > 20) factory.buyTruck();
    if (policy.uniform() < 0.05) factory.chooseMaterial(policy.between(1, 4), policy.between(0, 2));
    shell.ok();

    shell.enter(ScreenId::Organisation);
    auto& org = shell.model<OrganisationScreen>(ScreenId::Organisation);
    const int workers = w.StaffWorkforce(1, p).floorInt();
    if (cash() > 40 && workers < 150) {
        org.setCount(25);
        org.hire();
    } else if (cash() < -20 && workers > 60 && w.Week.floorInt() >= 50) {
        org.setCount(20); // at the year's end a dismissal costs next to nothing
        org.dismiss();
    }
    org.setWage(cash() > 50 ? 1000 : 750);
    org.setTestingBudget(cash() > 100 ? 20 : cash() > 20 ? 8 : 1);
    if (cash() > 400 && !w.TeamWindTunnel(1, t)) org.buildWindTunnel();
    if (cash() > 600 && !w.TeamTestTrack(1, t)) org.buildTestTrack();
    org.setWindTunnelInUse(w.TeamWindTunnel(1, t) && cash() > 10);
    org.setTestTrackInUse(w.TeamTestTrack(1, t) && cash() > 10);
    shell.ok();

    shell.enter(ScreenId::Development);
    auto& dev = shell.model<DevelopmentScreen>(ScreenId::Development);
    const int level = cash() > 150 ? 8 : cash() > 60 ? 5 : cash() > 15 ? 2 : 0;
    for (int i = 0; i < DevelopmentAreas; ++i) dev.setLevel(i, level);
    shell.ok();
}

// A player's simple week: a test run more now and then, a turn of the tuning screws, a coupon
// in race weeks. Everything goes through the screens' own handlers.
void PlayerPolicy(Shell& shell, Random& policy) {
    switch (shell.screen()) {
    case ScreenId::Office:
        ManageDrivers(shell, policy);
        ContractPolicy(shell, policy);
        WorkshopPolicy(shell, policy);
        if (shell.model<OfficeScreen>(ScreenId::Office).view().poolEnabled && policy.uniform() < 0.5) {
            shell.enter(ScreenId::PoolCoupon);
            const auto v = shell.model<PoolCouponScreen>(ScreenId::PoolCoupon).view();
            for (int j = 1; j <= static_cast<int>(v.rows.size()); ++j)
                if (v.rows[j - 1].visible)
                    shell.model<PoolCouponScreen>(ScreenId::PoolCoupon)
                        .selectMark(j, static_cast<BetMark>(policy.between(1, 3)));
            shell.model<PoolCouponScreen>(ScreenId::PoolCoupon)
                .setStakeText(std::to_string(policy.between(1, 50) * 1000));
            shell.model<PoolCouponScreen>(ScreenId::PoolCoupon).bet();
            shell.ok();
        }
        break;
    case ScreenId::TestWeek:
        if (policy.uniform() < 0.3) {
            shell.follow(shell.model<TestWeekScreen>(ScreenId::TestWeek).tune());
            for (int part = 0; part < 4; ++part)
                shell.model<TuningScreen>(ScreenId::Tuning).moveSlider(part, policy.between(90, 110));
            shell.ok(); // back to the test week
        }
        if (policy.uniform() < 0.3) shell.model<TestWeekScreen>(ScreenId::TestWeek).runMore();
        break;
    default:
        break;
    }
}

// ---- The evening -------------------------------------------------------------------------------

// Which evening events the driver met and how it answered their questions.
struct EventTally {
    std::array<int, EveningDrawRange + 1> seen{};
    std::array<int, EveningEventCount + 1> yes{}, no{};

    void print(std::ostream& out) const {
        out << Tr("Illan tapahtumat (tapahtuma: kerrat, kyllä, ei):") << "\n";
        int battery = 0;
        for (int n = EveningEventCount + 1; n <= EveningDrawRange; ++n) battery += seen[n];
        for (int n = 1; n <= EveningEventCount; ++n)
            out << "  " << n << ": " << seen[n] << ", " << yes[n] << ", " << no[n] << "\n";
        // TRANSLATORS: the evenings nothing happened, the phone's battery being flat.
        out << Fill(Tr("  akku loppu: {1}"), battery) << "\n";
        const auto miss = missing();
        out << Tr("Kohtaamatta:") << (miss.empty() ? Tr(" ei mitään") : "");
        for (const auto& m : miss) out << " " << m;
        out << "\n";
    }
    // Events never drawn and answers never given.
    std::vector<std::string> missing() const {
        std::vector<std::string> m;
        for (int n = 1; n <= EveningEventCount; ++n) {
            if (seen[n] == 0) m.push_back(std::to_string(n));
            const EveningEvent* e = FindEveningEvent(n);
            if (!e->yes) continue;
            // TRANSLATORS: an evening question's answer never given: "12/kyllä", "12/ei".
            if (yes[n] == 0) m.push_back(Fill(Tr("{1}/kyllä"), n));
            if (no[n] == 0) m.push_back(Fill(Tr("{1}/ei"), n));
        }
        return m;
    }
};

// Now and then a player borrows a million from the mafia lender, through the bank's own
// handlers, so that the mafia's evening threats come up too. Only while the bank has a screen.
void MafiaPolicy(Shell& shell, Random& policy) {
    if (shell.screen() != ScreenId::Office) return;
    auto* bank = dynamic_cast<BankScreen*>(shell.modelFor(ScreenId::Bank));
    const World& w = shell.game().world();
    if (!bank || w.MafiaDebtor[w.CurrentPlayer] || policy.uniform() >= 0.02) return;
    bank->enter();
    bank->setAmount(Lender::Mafia, "1");
    bank->borrow(Lender::Mafia);
}

// The player reads his evening and answers its question at random, "Kyllä" or "Ei" alike.
void EveningPolicy(Shell& shell, Random& policy, EventTally& tally) {
    if (shell.screen() != ScreenId::Evening) return;
    EveningScreen& evening = shell.model<EveningScreen>(ScreenId::Evening);
    const World& w = shell.game().world();
    const int n = w.PendingEvent[w.CurrentPlayer].floorInt();
    if (n >= 1 && n <= EveningDrawRange) ++tally.seen[n];
    if (!evening.questionPending()) return;
    if (policy.uniform() < 0.5) {
        ++tally.yes[n];
        evening.yes();
    } else {
        ++tally.no[n];
        evening.no();
    }
    if (evening.questionPending()) throw std::runtime_error(Tr("illan kysymys jäi vastaamatta"));
}

[[noreturn]] void Broken(const std::string& when, const std::vector<std::string>& what) {
    std::string text = when + ":";
    for (const auto& line : what) text += "\n  " + line;
    throw std::runtime_error(text);
}

void StartNewGame(Shell& shell, const Options& o, DriverDialogs& dialogs) {
    shell.menuNewGame();
    NewGameScreen& screen = shell.model<NewGameScreen>(ScreenId::NewGame);
    screen.selectPlayers(o.players - 1);
    static const char* names[] = {"helppo", "normaali", "vaikea", "extreme"};
    screen.selectDifficulty(
        o.sliders ? CustomDifficulty
                  : static_cast<int>(std::find(std::begin(names), std::end(names), o.difficulty) -
                                     std::begin(names)));
    const auto years = StartingYears;
    screen.selectYear(static_cast<int>(std::find(years.begin(), years.end(), o.year) - years.begin()));
    screen.confirmOptions();
    if (o.sliders) {
        // "Mukautettu", as the new-game screen's sliders set it.
        for (int k = 0; k < 3; ++k) screen.setSlider(k, (*o.sliders)[k]);
        screen.confirmCustom();
    }
    if (!screen.view().managers[0].visible)
        throw std::runtime_error(dialogs.told.empty() ? Tr("uusi peli ei alkanut") : dialogs.told.back());
    for (int n = 1; n <= o.players; ++n) {
        const PlayerChoice& c = o.choices[n - 1];
        const auto teams = screen.view().managers[n - 1].teams;
        screen.setManagerName(n, ManagerName(n));
        const bool canFound = !teams.empty() && teams.back() == Tr(NewTeamEntry);
        if (c.team == 0) {
            if (!canFound)
                throw std::runtime_error(Fill(Tr("pelaaja {1} ei voi perustaa tallia: talleja on jo 13"), n));
            screen.selectTeam(n, static_cast<int>(teams.size()) - 1);
        } else {
            const int existing = static_cast<int>(teams.size()) - (canFound ? 1 : 0);
            if (c.team > existing)
                throw std::runtime_error(Fill(Tr("tallia {1} ei ole (talleja {2})"), c.team, existing));
            screen.selectTeam(n, c.team - 1);
        }
        const std::size_t toldBefore = dialogs.told.size();
        screen.confirmManager(n);
        if (dialogs.told.size() > toldBefore) throw std::runtime_error(dialogs.told.back());
        if (c.team == 0) {
            screen.setOwnTeamName(n, c.foundedName);
            screen.confirmOwnTeam(n);
            if (dialogs.told.size() > toldBefore) throw std::runtime_error(dialogs.told.back());
        }
    }
    if (!screen.view().startVisible) throw std::runtime_error(Tr("peli ei alkanut"));
    shell.startGame();
    shell.model<SaveScreen>(ScreenId::Save).selectSlot(o.slot);
    shell.saveDialogSave();
    if (shell.dialog() != ScreenId::None)
        throw std::runtime_error(dialogs.told.empty() ? Tr("tallennus epäonnistui") : dialogs.told.back());
}

// The bulletins the driver has seen: one every week, and after each the world must still hold
// together whatever the item changed.
struct NewsWatch {
    int thisWeek = 0;
    std::set<int> itemsRun; // catalogue items that ran with their subjects (not as a quiet week)
};

// Within a week only the automatic save at the change of season speaks under this title.
std::string AutoSaveFailedTitle() {
    return std::string(Tr("Tallennus")) + ": ";
}

// "2001 viikko 12": when a check failed.
std::string WhenText(const World& w) {
    return Fill(Tr("{1} viikko {2}"), w.SeasonYear.floorInt(), w.Week.floorInt());
}

// Saves the game into its slot, loads the slot back as the window's "Lataa peli" does, and reads
// the file over a copy of the running world: every saved value must come back as it was, so the
// copy must equal the running world in full.
void SaveAndReadBack(Game& g, DriverDialogs& dialogs) {
    const World& w = g.world();
    const std::string when = WhenText(w);
    try {
        SaveGame(g, CheckSavedWorld);
        Game copy(g.dataDir, g.saveDir, &dialogs, Random::seeded(1));
        LoadNamePools(copy);
        LoadGame(copy, w.SaveSlot, CheckSavedWorld);
    } catch (const FileError& e) {
        Broken(when, {e.what()});
    }
    auto back = std::make_unique<World>(w);
    RecordReader infoIn("info.444", WriteSlotInfo(w));
    const SlotInfo info = ReadSlotInfo(infoIn);
    RecordReader dataIn("savedata.444", WriteSaveData(w));
    ReadSaveData(dataIn, *back, info);
    if (!(*back == w)) Broken(when, {Tr("ladattu peli ei ole sama kuin tallennettu")});
}

void WatchNews(Shell& shell, NewsWatch& watch) {
    if (shell.screen() != ScreenId::News) return;
    const World& w = shell.game().world();
    ++watch.thisWeek;
    const int n = w.LastNewsIndex.floorInt();
    // The bulletin is written in the language of the game.
    if (n >= 1 && n <= NewsItemCount && w.NewsLines[2].rfind(Tr(QuietWeekText), 0) != 0)
        watch.itemsRun.insert(n);
    // The ranges of the values the bulletin moves are walked when the game is saved and loaded
    // (every week with --save-every-week, else at the new year's save and the season's end).
    auto broken = CheckWorldStructure(w);
    const auto news = CheckNewsInvariants(w);
    broken.insert(broken.end(), news.begin(), news.end());
    if (!broken.empty())
        Broken(Fill(Tr("uutinen {1} viikolla {2}/{3}"), n, w.Week.floorInt(), w.SeasonYear.floorInt()),
               broken);
}

// One week from the office back to the office for player 1, watching the bulletin.
void PlayWeekTallied(Shell& shell, Random& policy, EventTally& tally, NewsWatch& news) {
    World& w = shell.game().world();
    news.thisWeek = 0;
    for (int guard = 0; guard < 200; ++guard) {
        PlayerPolicy(shell, policy);
        WatchNews(shell, news);
        MafiaPolicy(shell, policy);
        EveningPolicy(shell, policy, tally);
        if (shell.screen() == ScreenId::SeasonEnd) {
            const auto broken = CheckSeasonPoints(w);
            if (!broken.empty()) Broken(Fill(Tr("kauden {1} pisteet"), w.SeasonYear.floorInt()), broken);
        }
        if (shell.screen() == ScreenId::Office) {
            shell.endTurn();
        } else {
            shell.ok();
        }
        if (shell.screen() == ScreenId::Office && w.CurrentPlayer == 1) {
            if (news.thisWeek != 1)
                throw std::runtime_error(Fill(Tr("viikolla oli {1} uutislähetystä"), news.thisWeek));
            // What only the week's end must keep; every other range is the save's to walk.
            const auto broken = CheckWeekEndMorale(w);
            if (!broken.empty()) Broken(WhenText(w), broken);
            return;
        }
    }
    throw std::runtime_error(Tr("viikko ei palannut toimistoon"));
}

// The catalogue items seen, for the soak that wants every one of them run somewhere.
void ReportNews(const NewsWatch& news, std::ostream& out) {
    out << Fill(Tr("Uutiset: {1}/{2}:"), news.itemsRun.size(), NewsItemCount);
    for (const int n : news.itemsRun) out << " " << n;
    out << "\n";
}

// With --check-texts: the texts the chosen language's catalogue lacked in this run, one a line
// with its line breaks written out; true when there were any.
bool ReportMissingTexts(const Options& o, std::ostream& err) {
    if (!o.checkTexts) return false;
    const auto missing = TextsWithoutTranslation();
    if (missing.empty()) return false;
    err << "vauhtipomo-autoplay: "
        << Fill(TrN("käännöksestä puuttui {1} teksti:", "käännöksestä puuttui {1} tekstiä:",
                    static_cast<long>(missing.size())),
                missing.size())
        << "\n";
    for (const std::string& text : missing) {
        std::string line;
        for (const char c : text)
            line += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
        err << "  \"" << line << "\"\n";
    }
    return true;
}

} // namespace

void PlayWeek(Shell& shell, Random& policy) {
    EventTally tally;
    NewsWatch news;
    PlayWeekTallied(shell, policy, tally, news);
}

int Run(const Options& o, const std::filesystem::path& programPath, std::ostream& out, std::ostream& err) {
    DriverDialogs dialogs;
    const auto dataDir = o.dataDir.empty() ? FindDataDir(programPath) : o.dataDir;
    if (dataDir.empty()) {
        err << "vauhtipomo-autoplay: " << Tr("pelin datakansiota ei löydy (anna --data-dir)") << "\n";
        return 1;
    }
    Game g(dataDir, o.saveDir.empty() ? DefaultSaveDir() : o.saveDir, &dialogs,
           o.seed ? Random::seeded(*o.seed) : Random());
    Shell shell(g);
    // The driver's own choices come from a generator of their own, so that the game's draws
    // stay the game's.
    Random policy = o.seed ? Random::seeded(*o.seed ^ 0x5EED) : Random();
    try {
        if (!shell.startUp())
            throw std::runtime_error(dialogs.told.empty() ? Tr("aloitus epäonnistui") : dialogs.told.back());
        if (o.load) {
            // The same way as the window's "Lataa peli": a slot written by either plays on here.
            shell.menuLoad();
            shell.model<LoadScreen>(ScreenId::Load).selectSlot(*o.load);
            const std::size_t toldBefore = dialogs.told.size();
            shell.loadDialogLoad();
            if (shell.dialog() != ScreenId::None || shell.screen() != ScreenId::Office)
                throw std::runtime_error(dialogs.told.size() > toldBefore
                                             ? dialogs.told.back()
                                             : Fill(Tr("tallennuspaikkaa {1} ei voi ladata"), *o.load));
        } else {
            StartNewGame(shell, o, dialogs);
        }

        World& w = g.world();
        const int startYear = w.SeasonYear.floorInt();
        int played = 0;
        auto report = [&](int fromRace) {
            for (int r = fromRace; r <= RaceCount; ++r)
                if (!w.RaceWinner[r].empty())
                    out << Fill(Tr("{1} kilpailu {2} ({3}): {4}"), w.SeasonYear.floorInt(), r,
                                w.TrackPlace[r], w.RaceWinner[r])
                        << "\n";
        };
        int reported = 1;
        EventTally tally;
        NewsWatch news;
        while (played < o.weeks || w.SeasonYear.floorInt() < startYear + o.seasons) {
            const int year = w.SeasonYear.floorInt();
            const int before = w.NextRaceIndex.floorInt();
            const std::size_t toldBefore = dialogs.told.size();
            PlayWeekTallied(shell, policy, tally, news);
            ++played;
            // The game tells a failed automatic save and plays on; the driver stops on it, with
            // the game's own words.
            for (std::size_t k = toldBefore; k < dialogs.told.size(); ++k)
                if (dialogs.told[k].rfind(AutoSaveFailedTitle(), 0) == 0)
                    throw std::runtime_error(dialogs.told[k]);
            if (o.saveEveryWeek) SaveAndReadBack(g, dialogs);
            if (w.SeasonYear.floorInt() != year) {
                reported = 1;
                const std::string when = Fill(Tr("kausi {1}"), w.SeasonYear.floorInt());
                const auto broken = CheckWorldInvariants(w);
                if (!broken.empty()) Broken(when, broken);
                // Save, load and save again: the two files must be the same. The new year's
                // evenings have moved the world on since the rollover saved it, so save afresh.
                SaveGame(g);
                const std::string first = WriteSaveData(w);
                Game copy(g.dataDir, g.saveDir, &dialogs, Random::seeded(1));
                LoadNamePools(copy);
                LoadGame(copy, w.SaveSlot, CheckSavedWorld);
                // Another copy of the game may have saved the slot in between: only this game's
                // own save is held to the bytes.
                const bool own = copy.slotSeen.digest == g.slotSeen.digest;
                if ((own && WriteSaveData(copy.world()) != first) || WriteSaveData(w) != first)
                    Broken(when, {Tr("tallennus ja lataus eivät anna samaa tiedostoa")});
            } else if (before >= 1 && w.NextRaceIndex.floorInt() != before) {
                report(reported);
                reported = before + 1;
            }
            if (played > 60 * (o.seasons + 1) + o.weeks) throw std::runtime_error(Tr("peli ei etene"));
        }
        if (played > 0) SaveGame(g, CheckSavedWorld);
        ReportNews(news, out);
        if (o.eventCounts) tally.print(out);
    } catch (const std::exception& e) {
        err << "vauhtipomo-autoplay: " << e.what() << "\n";
        ReportMissingTexts(o, err);
        return 1;
    }

    const World& w = g.world();
    const int choice = DifficultyChoice(w);
    std::string difficulty =
        Tr(choice < CustomDifficulty ? DifficultyPresets[choice].name : CustomDifficultyName);
    std::transform(difficulty.begin(), difficulty.end(), difficulty.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    out << Fill(Tr("Vauhtipomo {1}, viikko {2}, {3} tallia, vaikeustaso {4}"), w.SeasonYear.floorInt(),
                w.Week.floorInt(), w.teamCount(), difficulty);
    if (choice == CustomDifficulty) {
        out << " (";
        for (int k = 1; k <= 3; ++k) out << (k > 1 ? "; " : "") << DecimalText(w.Difficulty[k].value());
        out << ")";
    }
    out << "\n";
    out << Tr("Valmistajien pisteet:");
    for (int t = 1; t <= w.teamCount(); ++t)
        out << " " << w.TeamName[t] << " " << w.TeamSeasonPoints[t] << ";";
    out << "\n";
    for (int n = 1; n <= w.PlayerCount; ++n) {
        const int t = w.PlayerTeam[n].floorInt();
        auto driver = [&](int s) { return w.PersonName[s].empty() ? std::string("-") : w.PersonName[s]; };
        out << Fill(Tr("Pelaaja {1}: {2}, talli {3} {4}, rahaa {5}, kuljettajat: {6} / {7}"), n,
                    w.TeamPrincipal[t], t, w.TeamName[t], millions(w.TeamMoney[t]),
                    driver(FirstDriverSlot(t)), driver(SecondDriverSlot(t)))
            << "\n";
    }
    out << Fill(Tr("Tallennettu: {1}"), SlotFolder(g.saveDir, w.SaveSlot).string()) << "\n";
    return ReportMissingTexts(o, err) ? 1 : 0;
}

} // namespace vp::autoplay
