// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A new game: clearing the world, generating a season's markets and free drivers, and the
// four-step new-game screen that leads the players through the options.

#include <array>
#include <string>
#include <vector>

#include "world/ScreenId.h"
#include "world/Game.h"
#include "world/Persons.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

// Empties the world before a new game. Only the name pools (read at start-up) survive:
// nothing of a previous game is inherited.
void ResetWorld(Game& g);

// The season's starting state: calendar position, each player's offers, the free pool and
// the chief designer candidates. Saves the game when a later season is generated.
void GenerateWorld(Game& g);

// "Aloita peli": starting money, the first player's turn, settings. The caller then shows
// the office and the forced first save.
void StartGame(Game& g);

// "&Uusi peli" from the menu: asks before abandoning a running game; false when the player
// says no. Otherwise the world is reset and the new-game screen follows.
bool BeginNewGame(Game& g);

// Difficulty presets in the order of the list, and the custom slider factors. The names are
// Finnish, shown through Tr().
struct DifficultyPreset {
    const char* name;
    double money, rivals, luck;
};
inline constexpr std::array<DifficultyPreset, 4> DifficultyPresets = {{
    {N_("Helppo"), 1, 0.85, 1},
    {N_("Normaali"), 0.85, 1, 1},
    {N_("Vaikea"), 0.67, 1, 0.67},
    {N_("Extreme"), 0.5, 1.1, 0.5},
}};
inline constexpr int CustomDifficulty = 4; // "Mukautettu", the fifth entry
inline constexpr const char* CustomDifficultyName = N_("Mukautettu");
double SliderFactor(int position); // 1..5 -> 0.5, 0.67, 0.85, 1, 1.2
// The entry of the difficulty list the game's factors match: a preset's index, or CustomDifficulty.
int DifficultyChoice(const World& w);

// The last entry of the new game's team list, for founding a team (shown through Tr()).
inline constexpr const char* NewTeamEntry = N_("Uusi talli");
// A manager's name until the player types his own: "Manageri 1".
std::string ManagerName(int n);

struct NewGameView {
    std::string title = Tr("Uuden pelin luonti");
    std::vector<std::string> players, difficulties, years;
    int playersIndex = 0, difficultyIndex = 1, yearIndex = 3;
    bool optionsEnabled = true;

    bool customVisible = false;
    bool customEnabled = true;
    std::array<int, 3> sliders{4, 4, 4}; // money, rivals, luck

    struct Manager {
        bool visible = false;
        std::string name;
        bool nameEnabled = true;
        std::vector<std::string> teams;
        int teamIndex = 0;
        bool teamEnabled = true; // the list and its OK
        bool ownTeamVisible = false;
        std::string ownTeamName;
        bool ownTeamEnabled = true;
    };
    std::array<Manager, 2> managers;

    bool startVisible = false; // "Aloita peli" and "Ja ei muuta kuin tallia kasaamaan!"
};

// The new game screen. Each step's handler confirms it and reveals the next; refusals go through the
// dialog port and leave the step open.
class NewGameScreen : public Screen {
  public:
    ScreenId enter() override {
        activate();
        return ScreenId::None;
    }
    // The screen has no button that simply leads on: a half-made game never reaches the office.
    // Only "Aloita peli" (startGame) leaves it.
    ScreenId ok() override { return ScreenId::None; }
    explicit NewGameScreen(Game& g) : g_(g) {}

    void activate();
    NewGameView view() const { return v_; }

    // Step 1: the options.
    void selectPlayers(int index);
    void selectDifficulty(int index);
    void selectYear(int index);
    void confirmOptions();

    // Step 1b: custom difficulty.
    void setSlider(int k, int position); // k = 0..2, position 1..5
    void confirmCustom();
    void customHelp();

    // Steps 2 and 3: manager n = 1, 2.
    void setManagerName(int n, const std::string& text);
    void selectTeam(int n, int index);
    void confirmManager(int n);
    void setOwnTeamName(int n, const std::string& text);
    void confirmOwnTeam(int n);

    // "Aloita peli": the game starts; the office is shown with the save screen over it.
    ScreenId startGame();

  private:
    void nextManagerOrFinish();
    void fillTeamList(int n);
    void setStaff(int n, bool founded, int listPosition);

    Game& g_;
    NewGameView v_;
};

} // namespace vp
