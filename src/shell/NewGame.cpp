// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/NewGame.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "files/Cp1252.h"
#include "files/DataLoader.h"
#include "files/RecordFormat.h"
#include "files/SavedGame.h"
#include "files/TypedText.h"
#include "shell/SaveLoadScreens.h"
#include "shell/Settings.h"

namespace vp {

namespace {
// Both the team principal's name and a founded team's name are cut to this many characters with
// Utf8Left before they are stored.
constexpr std::size_t NameLimit = 12;

// Rounds down rather than toward zero, so a negative value moves down (-0.5 gives -1). Every
// random draw below, such as Int(rnd.uniform() * 10), becomes a whole number through this.
int Int(double v) {
    return static_cast<int>(std::floor(v));
}
} // namespace

// Builds a whole new World and hands it to the game with adoptWorld, so no field of the previous
// game can leak through. The one exception is what is copied from the old world explicitly.
void ResetWorld(Game& g) {
    const World& old = g.world();
    auto fresh = std::make_unique<World>();
    World& w = *fresh;
    // The name pools are read once at start-up and belong to the program, not to a game.
    CopyNamePools(old, w);
    // The started flag is carried over as well, alongside the name pools.
    w.GameStarted = old.GameStarted;

    // All MaxTeams slots are filled, not only teamCount(). A team founded later in the new-game
    // screen then already has its budgets and tuning at Currency(1).
    for (int t = 1; t <= MaxTeams; ++t) {
        for (int a = 1; a <= DevelopmentAreas; ++a) w.TeamDevelopmentBudget(a, t) = Currency(1);
        for (int k = 1; k <= 4; ++k) w.TeamTuning(k, t) = Currency(1);
    }
    // Everything is read from old before this call, because this call replaces the world that old
    // refers to.
    g.adoptWorld(std::move(fresh));
}

// The generator is reseeded from the clock, so each generation gives different markets. Each
// player gets 15 offers each of sponsors, tyres, engines and oils, and 18 chief designer
// candidates.
void GenerateWorld(Game& g) {
    World& w = g.world();
    g.random.reseedFromClock();
    w.Week = 1;
    w.NextRaceIndex = 1;
    Random& rnd = g.random;
    const int players = w.PlayerCount;

    for (int n = 1; n <= players; ++n) {
        for (int k = 1; k <= 15; ++k) {
            w.SponsorOfferName(k, n) = PickName(g, w.SponsorNamePool, w.SponsorNameCount);
            w.SponsorOfferOpen(k, n) = true;
            // A lower team number means a larger sponsor offer. For team 3 with a draw of 4 the
            // base is 160 - 30 + 4 = 134. With a money factor of 0.85, sqrt(0.85) is about 0.922,
            // and 0.922 × 134 floors to 123.
            const double base = 160 - 10 * w.PlayerTeam[n].value() + Int(rnd.uniform() * 10);
            w.SponsorOfferMoney(k, n) = Int(std::sqrt(w.difficultyMoney().value()) * base);
            // Contract length is 1 to 3 years.
            w.SponsorOfferYears(k, n) = Int(rnd.uniform() * 3) + 1;
            w.SponsorOfferPenalty(k, n) = 0;
            w.SponsorOfferTarget(k, n) = 0;
            w.SponsorOfferNegotiated(k, n) = false;
        }
    }
    for (int n = 1; n <= players; ++n) {
        for (int k = 1; k <= 15; ++k) {
            w.TyreOfferName(k, n) = PickName(g, w.TyreNamePool, w.TyreNameCount);
            // Dry and wet levels are each 10 to 19.
            const int dry = Int(rnd.uniform() * 10) + 10;
            const int wet = Int(rnd.uniform() * 10) + 10;
            w.TyreOfferLevel(1, k, n) = dry;
            w.TyreOfferLevel(2, k, n) = wet;
            w.TyreOfferYears(k, n) = Int(rnd.uniform() * 3) + 1;
            // The price is floored to one decimal and grows with the mean of the two levels. For
            // dry 12, wet 16 and a draw of 0.5: 2.5 × 14 + 1.5 = 36.5, then 365 / 6 = 60.8 floors
            // to 60, giving 6.0. The bid starts at the asking price.
            const double price = Int(10 * (2.5 * (dry + wet) / 2 + 3 * rnd.uniform()) / 6) / 10.0;
            w.TyreOfferPrice(k, n) = price;
            w.TyreOfferBid(k, n) = price;
            w.TyreOfferOpen(k, n) = true;
            w.TyreOfferAgreed(k, n) = false;
        }
    }
    for (int n = 1; n <= players; ++n) {
        for (int k = 1; k <= 15; ++k) {
            w.EngineOfferName(k, n) = PickName(g, w.EngineNamePool, w.EngineNameCount);
            w.EngineOfferReliability(k, n) = Int(rnd.uniform() * 5) + 15;
            const int level = Int(rnd.uniform() * 10) + 10;
            w.EngineOfferLevel(k, n) = static_cast<i16>(level);
            w.EngineOfferYears(k, n) = Int(rnd.uniform() * 3) + 1;
            // Engine prices grow with the square of the level. For level 15 and a draw of 0.2: 225
            // + 15 = 240, then 2400 / 6 = 400, giving 40.0.
            const double price = Int(10 * (level * level + 5 * level * rnd.uniform()) / 6) / 10.0;
            w.EngineOfferPrice(k, n) = price;
            w.EngineOfferBid(k, n) = price;
            w.EngineOfferOpen(k, n) = true;
            w.EngineOfferAgreed(k, n) = false;
        }
    }
    for (int n = 1; n <= players; ++n) {
        for (int k = 1; k <= 15; ++k) {
            w.OilOfferName(k, n) = PickName(g, w.OilNamePool, w.OilNameCount);
            w.OilOfferReliability(k, n) = Int(rnd.uniform() * 5) + 15;
            const int level = Int(rnd.uniform() * 10) + 10;
            w.OilOfferLevel(k, n) = level;
            w.OilOfferYears(k, n) = Int(rnd.uniform() * 3) + 1;
            // For oil level 14 and a draw of 0.5: 7 + 1 = 8, then 80 / 6 = 13.3 floors to 13,
            // giving 1.3.
            const double price = Int(10 * (0.5 * level + 2 * rnd.uniform()) / 6) / 10.0;
            w.OilOfferPrice(k, n) = price;
            w.OilOfferBid(k, n) = price;
            w.OilOfferOpen(k, n) = true;
            w.OilOfferAgreed(k, n) = false;
        }
    }

    // Free drivers, first pass: fill the empty places of the front of the pool.
    auto freshDriver = [&](int p) {
        NewDriver(g, p);
        // Both players see the new driver's own demand and may negotiate with him.
        for (int n = 1; n <= MaxPlayers; ++n) {
            // The loop runs to MaxPlayers, not PlayerCount. Both negotiation slots are therefore
            // set even in a one-player game. Each slot starts from the driver's own salary, with
            // the deal open and not agreed.
            w.PersonAskingSalary(n, p) = w.PersonSalary[p];
            w.PersonDealOpen(n, p) = true;
            w.PersonDealAgreed(n, p) = false;
        }
        w.PersonRetiring[p] = false;
        // Every replaced driver takes a new id, so the invariants' rule of unique ids holds for
        // the pool.
        w.PersonId[p] = TakePersonId(w);
        // The new driver starts with no race results for any of the RaceCount races.
        for (int r = 1; r <= RaceCount; ++r) w.PersonRaceResult(r, p) = 0;
    };
    // Only pool slots from FirstPoolSlot to 90 are filled or replaced here. The deal reset further
    // down runs to MaxPersons.
    for (int p = FirstPoolSlot; p <= 90; ++p)
        if (w.PersonName[p].empty()) freshDriver(p);
    // Second pass: older drivers who never scored make way for new ones.
    for (int p = FirstPoolSlot; p <= 90; ++p)
        if (w.PersonAge[p] > 29 && w.PersonPointsTotal[p] < 10) freshDriver(p);

    for (int n = 1; n <= players; ++n) {
        for (int k = 1; k <= 18; ++k) {
            // The surname group is 1 to 10, and the surname index runs from 1 to that group's
            // SurnameCount. The initial is 65 plus 0 to 24, which in ASCII is 'A' to 'Y'.
            const int group = Int(rnd.uniform() * 10) + 1;
            const int surname = 1 + Int(w.SurnameCount[group].value() * rnd.uniform());
            const char initial = static_cast<char>(Int(rnd.uniform() * 25) + 65);
            w.DesignerOfferName(k, n) = std::string(1, initial) + ". " + w.SurnamePool(surname, group);
            // Age is 25 to 39.
            w.DesignerOfferAge(k, n) = Int(rnd.uniform() * 15) + 25;
            int sum = 0;
            for (int s = 1; s <= 5; ++s) {
                const int skill = Int(rnd.uniform() * 10) + 10;
                w.DesignerOfferSkill(s, k, n) = skill;
                sum += skill;
            }
            // The salary follows the square of the mean skill shifted by -1 to +1. For a skill sum
            // of 70 and a draw of 1: v = 14, then 1960 / 90 = 21.8 floors to 21, giving 2.1. Every
            // candidate asks for a one-year contract.
            const double v = sum / 5.0 - 1 + Int(rnd.uniform() * 3);
            const double salary = Int(10 * v * v / 90) / 10.0;
            w.DesignerOfferSalary(k, n) = salary;
            w.DesignerOfferBid(k, n) = salary;
            w.DesignerOfferYears(k, n) = 1;
        }
    }
    // This reopens negotiations with every person from FirstPoolSlot to MaxPersons for both
    // players. That includes drivers who kept their slot through both passes above.
    for (int p = FirstPoolSlot; p <= MaxPersons; ++p) {
        for (int n = 1; n <= MaxPlayers; ++n) {
            w.PersonDealOpen(n, p) = true;
            w.PersonDealAgreed(n, p) = false;
        }
    }
    for (int n = 1; n <= players; ++n) {
        for (int k = 1; k <= DesignerCandidates; ++k) {
            w.DesignerOfferOpen(k, n) = true;
            w.DesignerOfferAgreed(k, n) = false;
        }
    }
    // Only the teams in play get this. Tuning is raised from ResetWorld's Currency(1) to
    // Currency(100), and staff morale starts at zero.
    for (int t = 1; t <= w.teamCount(); ++t) {
        for (int k = 1; k <= 4; ++k) w.TeamTuning(k, t) = Currency(100);
        w.TeamStaffMorale[t] = 0;
    }
    // The first season's world is not saved here; StartGame's caller does that. A later season's
    // world is saved as soon as it is made.
    if (w.SeasonYear.value() != w.StartYear) AutoSave(g);
}

void StartGame(Game& g) {
    World& w = g.world();
    for (int t = 1; t <= w.teamCount(); ++t) {
        // Starting money is the money factor times 100 × EurosPerMillion. For example, 0.85 gives
        // 85 × EurosPerMillion, the same amount for every team.
        w.TeamTestingBudget[t] = Currency(1);
        w.TeamMoney[t] = Currency::fromDouble(w.difficultyMoney().value() * (100 * EurosPerMillion));
    }
    w.CurrentPlayer = 1;
    w.CurrentTeam = w.PlayerTeam[1];
    w.CommentatorPair = 1;
    ApplySettings(w);
    w.SaveSlot = 99;
    w.GameStarted = true;
}

// The question is asked only when a team is current, that is, while a game is running.
bool BeginNewGame(Game& g) {
    if (g.world().CurrentTeam.value() != 0 &&
        !g.dialogs->ask(Tr("Varmistus"), Tr("Haluatko varmasti lopettaa nykyisen pelin?")))
        return false;
    ResetWorld(g);
    // With CurrentTeam at 0, the office view finds no team and reports no game until the new-game
    // screen assigns one.
    g.world().CurrentTeam = 0;
    return true;
}

double SliderFactor(int position) {
    static constexpr double factors[] = {0.5, 0.67, 0.85, 1, 1.2};
    // Positions are clamped, so 0 gives 0.5 and 9 gives 1.2.
    return factors[std::clamp(position, 1, 5) - 1];
}

int DifficultyChoice(const World& w) {
    // The factors are doubles, so they are compared within a tolerance. All three must match for a
    // preset to count, the first matching preset wins, and any other combination counts as custom.
    auto same = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    for (int k = 0; k < CustomDifficulty; ++k) {
        const DifficultyPreset& p = DifficultyPresets[k];
        if (same(w.difficultyMoney().value(), p.money) && same(w.difficultyRivals().value(), p.rivals) &&
            same(w.difficultyLuck().value(), p.luck))
            return k;
    }
    return CustomDifficulty;
}

namespace {

// The names a new game offers until the players type their own.
constexpr const char* ManagerNames[] = {N_("Manageri 1"), N_("Manageri 2")};
// TRANSLATORS: a founded team's name until the player types his own.
constexpr const char* OwnTeamNames[] = {N_("Talli 1"), N_("Talli 2")};

} // namespace

std::string ManagerName(int n) {
    // Any n other than 2 gives the first name.
    return Tr(ManagerNames[n == 2 ? 1 : 0]);
}

// ---- New game ------------------------------------------------------------------------------

void NewGameScreen::activate() {
    // Each visit starts from a fresh view, so choices from an earlier attempt are gone.
    v_ = NewGameView{};
    // TRANSLATORS: the number of players, chosen from a list.
    v_.players = {Tr("Yksi"), Tr("Kaksi")};
    for (const DifficultyPreset& p : DifficultyPresets) v_.difficulties.emplace_back(Tr(p.name));
    v_.difficulties.emplace_back(Tr(CustomDifficultyName));
    for (int y : StartingYears) v_.years.push_back(std::to_string(y));
    v_.playersIndex = 0;
    v_.difficultyIndex = 1;
    v_.yearIndex = 3; // 2000
    for (int n = 1; n <= 2; ++n) {
        v_.managers[n - 1].name = ManagerName(n);
        v_.managers[n - 1].ownTeamName = Tr(OwnTeamNames[n - 1]);
    }
}

void NewGameScreen::selectPlayers(int index) {
    // Once the options are confirmed, optionsEnabled is false and every selection is ignored.
    if (v_.optionsEnabled) v_.playersIndex = std::clamp(index, 0, 1);
}
void NewGameScreen::selectDifficulty(int index) {
    if (v_.optionsEnabled) v_.difficultyIndex = std::clamp(index, 0, CustomDifficulty);
}
void NewGameScreen::selectYear(int index) {
    if (v_.optionsEnabled) v_.yearIndex = std::clamp(index, 0, static_cast<int>(StartingYears.size()) - 1);
}

void NewGameScreen::confirmOptions() {
    if (!v_.optionsEnabled) return;
    World& w = g_.world();
    w.PlayerCount = static_cast<i16>(v_.playersIndex + 1);
    // For the custom entry the factors stay as they were until confirmCustom writes the slider
    // values.
    if (v_.difficultyIndex < CustomDifficulty) {
        const auto& p = DifficultyPresets[v_.difficultyIndex];
        w.difficultyMoney() = p.money;
        w.difficultyRivals() = p.rivals;
        w.difficultyLuck() = p.luck;
    }
    const int year = StartingYears[v_.yearIndex];
    w.SeasonYear = year;
    w.StartYear = static_cast<i16>(year);
    // Only a start year of exactly 2003 uses the eight-place table. Any other year scores six
    // places and gives 0 for seventh and eighth.
    static constexpr int classic[8] = {10, 6, 4, 3, 2, 1, 0, 0};
    static constexpr int from2003[8] = {10, 8, 6, 5, 4, 3, 2, 1};
    for (int k = 1; k <= 8; ++k) w.PointsForPosition[k] = year == 2003 ? from2003[k - 1] : classic[k - 1];
    // The options are locked before the load and unlocked again only when it fails.
    v_.optionsEnabled = false;
    try {
        LoadSeasonData(g_);
    } catch (const FileError& e) {
        // Without the season's files there is no game to set up: say which file, let the
        // player choose again.
        g_.dialogs->tell("Vauhtipomo", e.what());
        v_.optionsEnabled = true;
        return;
    }
    // The team list is built after the load, so it shows the TeamName entries the season data
    // left.
    fillTeamList(1);
    if (v_.difficultyIndex == CustomDifficulty)
        v_.customVisible = true;
    else
        v_.managers[0].visible = true;
}

void NewGameScreen::setSlider(int k, int position) {
    // An index k outside 0..2 is ignored, and positions are clamped to 1..5.
    if (k >= 0 && k < 3 && v_.customEnabled) v_.sliders[k] = std::clamp(position, 1, 5);
}

void NewGameScreen::confirmCustom() {
    if (!v_.customVisible || !v_.customEnabled) return;
    World& w = g_.world();
    // With the default sliders of 4, 4, 4, all three factors are 1.
    w.difficultyMoney() = SliderFactor(v_.sliders[0]);
    w.difficultyRivals() = SliderFactor(v_.sliders[1]);
    w.difficultyLuck() = SliderFactor(v_.sliders[2]);
    v_.customEnabled = false;
    v_.managers[0].visible = true;
}

void NewGameScreen::customHelp() {
    g_.dialogs->tell(
        Tr("Kuinkas tämä nyt toimii"),
        Tr("Rahansaati: Mitä enemmän säädät vipua, sitä enemmän sponsorit antavat rahaa. Tällä vivulla ei "
           "ole vaikutusta mihinkään muuhun rahoitusasiaan. Ainostaan sponsoreiden anteliaisuuteen.\n\n"
           "Tekoäly: Tietokone on suht helppo vastus, kun taso pidetään matala, mutta rakentaa todella "
           "loisteliaita autoja, kun taso on huipussaan.\n\n"
           "Onnekkuus: Jotkut asiat ovat kiinni ihan puhtaasta säkästä. Parempi onni tuo pienen "
           "etulyöntiaseman tietokoneen talleihin verrattuna, sillä ne ovat aina yhtä ''onnekkaita''."));
}

// The new-team entry is appended only while there is room for another team. Its index then equals
// teamCount(), which is how confirmManager recognises that a team is being founded.
void NewGameScreen::fillTeamList(int n) {
    const World& w = g_.world();
    auto& m = v_.managers[n - 1];
    m.teams.clear();
    for (int t = 1; t <= w.teamCount(); ++t) m.teams.push_back(w.TeamName[t]);
    if (w.teamCount() < MaxTeams) m.teams.emplace_back(Tr(NewTeamEntry));
    m.teamIndex = 0;
}

void NewGameScreen::setManagerName(int n, const std::string& text) {
    auto& m = v_.managers[n - 1];
    if (m.nameEnabled) m.name = text;
}

void NewGameScreen::selectTeam(int n, int index) {
    auto& m = v_.managers[n - 1];
    // The empty-list guard keeps std::clamp from being given an upper bound below its lower one.
    if (m.teamEnabled && !m.teams.empty())
        m.teamIndex = std::clamp(index, 0, static_cast<int>(m.teams.size()) - 1);
}

void NewGameScreen::setOwnTeamName(int n, const std::string& text) {
    auto& m = v_.managers[n - 1];
    if (m.ownTeamEnabled) m.ownTeamName = text;
}

void NewGameScreen::setStaff(int n, bool founded, int listPosition) {
    World& w = g_.world();
    // A founded team starts with 10 and 500 staff. A listed team at list position p starts with
    // 150 - 10p and 750, so index 0 gives 150 and index 4 gives 110.
    w.StaffWorkforce(1, n) = founded ? 10 : 150 - 10 * listPosition;
    w.StaffWorkforce(2, n) = founded ? 500 : 750;
}

void NewGameScreen::confirmManager(int n) {
    auto& m = v_.managers[n - 1];
    if (!m.visible || !m.teamEnabled) return;
    World& w = g_.world();
    // With 11 teams and room for more, index 11 is the new-team entry, and the founded team
    // becomes team 12.
    const bool founding = m.teamIndex == w.teamCount() && w.teamCount() < MaxTeams;
    // The name goes into every save as it stands: what the files cannot hold is refused here.
    if (const auto problem = TypedNameProblem(m.name)) {
        g_.dialogs->tell("Vauhtipomo", *problem);
        return;
    }
    // The second manager may not take the first one's team (the list positions are team numbers).
    if (n == 2 && m.teamIndex + 1 == w.PlayerTeam[1].floorInt()) {
        g_.dialogs->tell("Vauhtipomo", Tr("Et voi valita samaa tallia kuin Manageri 1"));
        return;
    }
    // When founding, this is teamCount() + 1, the slot that TeamCount is raised to below.
    w.PlayerTeam[n] = m.teamIndex + 1;
    w.CurrentTeam = w.PlayerTeam[n];
    w.TeamPrincipal[m.teamIndex + 1] = Utf8Left(m.name, NameLimit);
    m.teamEnabled = false;
    m.nameEnabled = false;
    if (founding) {
        // For a founded team, the staff and the next step wait for confirmOwnTeam, once the team
        // has a name.
        w.TeamCount = w.teamCount() + 1;
        m.ownTeamVisible = true;
        return;
    }
    // The 0-based list index is the list position setStaff uses.
    setStaff(n, false, m.teamIndex);
    if (n == 1)
        nextManagerOrFinish();
    else {
        // After the second manager the world is generated and the start button appears. A single
        // player reaches the same point through nextManagerOrFinish.
        GenerateWorld(g_);
        v_.startVisible = true;
    }
}

void NewGameScreen::confirmOwnTeam(int n) {
    auto& m = v_.managers[n - 1];
    if (!m.ownTeamVisible || !m.ownTeamEnabled) return;
    World& w = g_.world();
    if (const auto problem = TypedTextProblem(m.ownTeamName)) {
        g_.dialogs->tell("Vauhtipomo", *problem);
        return;
    }
    // The name is stored cut to 12 characters, so the cut name is what must be unique.
    const std::string name = Utf8Left(m.ownTeamName, NameLimit);
    for (int t = 1; t <= w.teamCount(); ++t) {
        if (w.TeamName[t] == name) {
            g_.dialogs->tell("Vauhtipomo", Tr("Nimi on jo käytössä!"));
            return;
        }
    }
    m.ownTeamEnabled = false;
    // The team comes from CurrentTeam, which confirmManager set to the founded slot.
    const int team = w.CurrentTeam.floorInt();
    w.TeamName[team] = name;
    setStaff(n, true, 0);
    // The founded team's development budgets are reset to Currency(1) in every area.
    for (int a = 1; a <= DevelopmentAreas; ++a) w.TeamDevelopmentBudget(a, team) = Currency(1);
    if (n == 1)
        nextManagerOrFinish();
    else {
        GenerateWorld(g_);
        v_.startVisible = true;
    }
}

void NewGameScreen::nextManagerOrFinish() {
    // A one-player game goes straight to generating the world. Otherwise manager 2's team list is
    // rebuilt, so it includes a team that manager 1 founded.
    if (g_.world().PlayerCount == 1) {
        GenerateWorld(g_);
        v_.startVisible = true;
        return;
    }
    fillTeamList(2);
    v_.managers[1].visible = true;
}

ScreenId NewGameScreen::startGame() {
    // Until the world has been generated, the screen stays where it is.
    if (!v_.startVisible) return ScreenId::NewGame;
    StartGame(g_);
    return ScreenId::Office;
}

} // namespace vp
