// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-game settings: the commentator pair with its news programme, and whether
// races are followed by a commentary. The dialog also shows the game's difficulty, and the
// language the game starts in, which belongs to the window and not to the saved game.

#include <array>
#include <string>

#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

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
    std::string title = Tr("Asetukset");
    std::array<std::string, 3> pairCaptions; // "Veikko Hanhela ja Raimo Kolu", ...
    int selectedPair = 1;                    // 1..3
    std::string programme;
    bool raceReports = false;
    std::string difficulty;
    std::string note =
        Tr("Kaikki asetukset ovat tallennuskohtaisia. Niitä ei siis tarvitse muuttaa latauksen jälkeen.");
    std::string languageFrame = Tr("Kieli");
    Language language = Language::Finnish; // the choice for the next start
    std::string languageNote = Tr("Kieli vaihtuu, kun peli käynnistetään seuraavan kerran.");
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
    void selectLanguage(Language lang);
    void apply(); // "Muuta asetukset": takes the choices and closes
    void help();  // "?"

    // "Peruuta" closes without changes: the world was never touched.

    // The language the game starts in when none is asked for: the window tells it from its own
    // settings before the dialog opens, and keeps what "Muuta asetukset" leaves here. It takes
    // effect at the next start, as every text already on screen was made in the present one.
    void setStartLanguage(Language lang) { startLanguage_ = lang; }
    Language startLanguage() const { return startLanguage_; }

  private:
    Game& g_;
    SettingsView v_;
    Language startLanguage_ = Language::Finnish;
};

} // namespace vp
