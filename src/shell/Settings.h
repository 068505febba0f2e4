// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-game settings: the commentator pair with its news programme, and whether
// races are followed by a commentary. The dialog also shows the game's difficulty.

#include <array>
#include <string>

#include "world/Game.h"
#include "world/Screen.h"

namespace vp {

struct CommentatorPairInfo {
    const char* first[2];
    const char* surname[2];
    const char* programme;
};
inline constexpr std::array<CommentatorPairInfo, 3> CommentatorPairs = {{
    {{"Veikko", "Raimo"}, {"Hanhela", "Kolu"}, "Maalisuora"},
    {{"Pertti", "Sami"}, {"Loimu", "Vaarala"}, "Varikkosuora"},
    {{"Kalevi", "Tauno"}, {"Ruusu", "Jokela"}, "Lajikulma"},
}};

// Commentator names and the programme name from CommentatorPair.
void ApplySettings(World& w);

// The preset whose factors equal the game's, or "Mukautettu".
std::string DifficultyLabel(const World& w);

struct SettingsView {
    std::string title = "Asetukset";
    std::array<std::string, 3> pairCaptions; // "Veikko Hanhela ja Raimo Kolu", ...
    int selectedPair = 1;                    // 1..3
    std::string programme;
    bool raceReports = false;
    std::string difficulty;
    std::string note =
        "Kaikki asetukset ovat tallennuskohtaisia. Niitä ei siis tarvitse muuttaa latauksen jälkeen.";
};

class SettingsScreen : public Screen {
  public:
    ScreenId enter() override {
        activate();
        return ScreenId::None;
    }
    explicit SettingsScreen(Game& g) : g_(g) {}
    void activate();
    SettingsView view() const { return v_; }
    void selectPair(int pair);
    void setRaceReports(bool on);
    void apply(); // "Muuta asetukset": takes the choices and closes
    void help();  // "?"

    // "Peruuta" closes without changes: the world was never touched.

  private:
    Game& g_;
    SettingsView v_;
};

} // namespace vp
