// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The driver market: the free drivers of the pool, salary talks with one of them and
// the hire into the seat chosen on the driver line-up screen (HireSeat).

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "management/DealOutlook.h"
#include "management/DriverTalks.h"
#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

// One free driver as the list shows him.
struct DriverMarketRow {
    int place = 0; // person place 53..136; list line n is place 53 + n
    std::string name, nationality, age;
    std::string asking; // the current player's bid with him, "0.0"
    std::array<int, 5> skills{};
    int races = 0, wins = 0, poles = 0, fastestLaps = 0;
    std::string points;
    // The list line: name, six blanks, then tab-separated nationality, age, bid, the five
    // skills and the career figures.
    std::string line;
};

struct DriverMarketView {
    std::string frameCaption = Tr("Neuvottelut");
    // TRANSLATORS: the heading of a list of tab-separated columns: each heading starts where the
    // Finnish one does; the same abbreviations as the columns below and the legends.
    std::string header =
        Tr("Nimi                          Maa        Ikä            PP          AA KI TE KU MÄ      KI PI "
           "VO PA NO");
    // The same header cut into the list's columns.
    // "KI" stands twice: the race skill, then the races driven.
    std::array<std::string, 14> columns = {Tr("Nimi"), Tr("Maa"),
                                           Tr("Ikä"),  Tr("PP"),
                                           Tr("AA"),   TrCtx("skill", "KI"),
                                           Tr("TE"),   Tr("KU"),
                                           Tr("MÄ"),   TrCtx("career", "KI"),
                                           Tr("PI"),   Tr("VO"),
                                           Tr("PA"),   Tr("NO")};
    std::vector<DriverMarketRow> rows;
    int selected = -1; // list line shown, -1 none
    bool listEnabled = false;

    std::string bidCaption = Tr("Palkkatarjous:");
    std::string bid;
    std::string bidUnit = Tr("M€ / vuosi");
    std::array<std::string, 4> stepCaptions = {"<<", "<", ">", ">>"};
    std::array<bool, 4> stepEnabled{};
    std::string lengthCaption = Tr("Sopimuksen kesto");
    std::string lengthUnit = Tr("vuotta.");
    int years = 1; // 1..5
    bool yearsEnabled = false;
    std::string negotiateCaption = Tr("Neuvottele");
    bool negotiateEnabled = false;
    std::string hireCaption = "OK";
    bool hireEnabled = false;
    std::string text;
    // The deal in talks or agreed, in the seat hired for, and the yearly budget.
    DealOutlook outlook;
    std::string legendLeft, legendRight;
    std::string helpCaption = "?";
    std::string backCaption = Tr("Takaisin");
};

class DriverMarketScreen : public Screen {
  public:
    explicit DriverMarketScreen(Game& g) : g_(g) {}

    // Opening: a reseed, the legends and the list, the first driver shown.
    ScreenId enter() override;
    DriverMarketView view() const;

    // Selecting list line n (place 53 + n): the bid is his last one and his state decides the
    // buttons.
    void select(int line);
    void step(BidStep s); // "<<", "<", ">", ">>"
    void setYears(int y);
    void negotiate(); // "Neuvottele"
    // "OK": the accepted driver joins the team in the chosen seat; no other hire this visit.
    void hire();
    void help(); // "?"
    // "Takaisin": back to the line-up.
    ScreenId ok() override { return ScreenId::Drivers; }

  private:
    int selectedPlace() const;
    void showDriver();

    Game& g_;
    int selected_ = -1;
    int years_ = 1; // the slider keeps its place between visits
    bool listEnabled_ = false, hired_ = false;
    bool negotiateEnabled_ = false, hireEnabled_ = false, stepsEnabled_ = false;
    std::string text_;
    // The length each driver agreed to, by player and person id, until he is hired: the slider
    // moves on with the next talks, and a deal is signed for what was agreed.
    std::map<std::pair<int, int>, int> agreedYears_;
};

// The list as it stands: one row per free driver from place 53 to the last occupied place.
std::vector<DriverMarketRow> DriverMarketRows(const World& w, int player);
// The last occupied pool place, or 52 when the pool is empty.
int LastPoolPlace(const World& w);

} // namespace vp
