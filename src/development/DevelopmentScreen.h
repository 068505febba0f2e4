// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The development screen: the weekly spending level 0..10 of each of the seven
// areas, with what each level costs a week.

#include <array>
#include <string>

#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

// The weekly cost of a level as the cost labels write it: " 15 000 euroa/viikko" ..
// "400 000 euroa/viikko"; level 0 reads "      0 euroa/viikko".
std::string DevelopmentCostText(int level);

struct DevelopmentSliderView {
    std::string caption; // "Aerodynamiikka:", ...
    int value = 0;       // 0..10
    std::string cost;
};

struct DevelopmentView {
    std::string caption =
        Tr("F1-tallin perusedelletys on pystyä kehittymään kauden aikana. Rahaa täytyy käyttää myös "
           "kesken kauden autojen kehittämiseen. Mutta kuinka paljon? Entä mihin osiin kannattaa "
           "panostaa eniten?");
    int sliderMin = 0, sliderMax = 10;
    std::array<DevelopmentSliderView, DevelopmentAreas> areas;
    std::string explanation =
        Tr("Jokainen alue saa viikoittain yhden mahdollisuuden kehittyä. Mitä enemmän rahaa alueeseen "
           "käytetään, sitä "
           "todennäköisemmin se kehittyy. Henkilökunnan moraali, tallin tilat, työntekijät ja kuljettajien "
           "testiosaaminen auttavat nekin.");
    std::string backCaption = Tr("Takaisin");
};

class DevelopmentScreen : public Screen {
  public:
    explicit DevelopmentScreen(Game& g) : g_(g) {}
    DevelopmentView view() const;
    ScreenId ok() override { return ScreenId::Office; }

    // Slider i (0..6) moved: the area's level is stored at once.
    void setLevel(int slider, int level);

  private:
    Game& g_;
};

} // namespace vp
