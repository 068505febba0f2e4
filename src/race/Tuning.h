// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Car tuning: the engine, gearbox, oil and electronics of the current team can be
// screwed up for more power or down for more reliability, 80..120 %. The percentages count in
// every session for the rest of the season.

#include <array>
#include <string>

#include "world/ScreenId.h"
#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

inline constexpr int TuningParts = 4; // 1 engine, 2 gearbox, 3 oil, 4 electronics
inline constexpr int TuningMin = 80;
inline constexpr int TuningMax = 120;
inline constexpr int TuningNeutral = 100;

struct TuningPartView {
    std::string caption; // beside the slider
    int value = TuningNeutral;
    std::string number;
};

struct TuningView {
    std::string title = Tr("Auton säätö");
    // What tuning is for.
    std::string explanation =
        Tr("Jos jostakin osasta puuttuu tehoa, sitä voi \"ruuvata\" antamaan enemmän tehoa. Silloin osan "
           "luotettavuus kärsii. Tehoja voi myös laskea, jolloin osa kestää paremmin.");
    // The limits a part can be tuned within.
    std::string limits =
        Tr("Osista on aina otettava jonkin verran tehoja irti. Vähintään 80%. Mutta siitä voinee "
           "ottaa vähän extraakin. Mutta enintään 120%. Tällaisillä asioilla on aina vaikutus "
           "luotettavuuteen.");
    std::array<TuningPartView, TuningParts> parts; // index i = part i + 1
    int sliderMin = TuningMin, sliderMax = TuningMax;
    int smallStep = 1, largeStep = 10;
    int barMin = TuningMin, barMax = TuningMax;
    std::string scaleLeft = "80%", scaleRight = "120%";
    std::string resetCaption = Tr("Laita kaikki \"ruuvit\" 100%:iin");
    std::string backCaption = Tr("Takaisin");
};

class TuningScreen : public Screen {
  public:
    ScreenId enter() override {
        activate();
        return ScreenId::None;
    }
    ScreenId ok() override { return back(); }
    explicit TuningScreen(Game& g) : g_(g) {}

    // Shows the current team's four percentages.
    void activate() { refresh(); }
    TuningView view() const { return v_; }

    // Slider i moved, i = 0..3: stores the value as part i + 1's percentage.
    void moveSlider(int i, int value);
    // "Laita kaikki \"ruuvit\" 100%:iin": every part back to 100 %.
    void resetAll();
    // "Takaisin": back to the test week, which does not run by itself.
    ScreenId back() { return ScreenId::TestWeek; }

  private:
    void refresh();

    Game& g_;
    TuningView v_;
};

} // namespace vp
