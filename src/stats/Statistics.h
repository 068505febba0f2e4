// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics screen: this season's championships race by race, the all-time
// TOP-20 tables, the lap records, the finished seasons of this game and the calendar.

#include <array>
#include <string>
#include <vector>

#include "stats/SeasonCharts.h"
#include "world/ScreenId.h"
#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

// A list the screen shows. The window may draw it as a table (column headers, one cell per
// column) or as the game's classic list box, whose entries are the lines: the columns joined
// by TAB characters and padded with blanks exactly as the game lays them out.
struct StatsTable {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> lines; // one per row
};

// One championship line: "  1. A. Senna   " (the position, the name, blanks up to 15
// characters but never more than ten), TAB, the seventeen races' points in four-character
// fields (a single-digit figure two blanks wider, so the columns line up), TAB, the total.
// Drivers widen every figure but a 10; teams every figure below 10.
std::string ChampionshipLine(int position, const std::string& name,
                             const std::array<double, RaceCount>& races, double total, bool teams);

// TOP-20 line: the name, six blanks (drivers) or eight (teams), four TABs, the value.
std::string TopRecordLine(const std::string& name, const std::string& value, bool teams);
// A TOP-20 value as shown: tables 7 and 15 with two decimals, the point tables 2 and 9 as
// their shortest text, the others as whole numbers (the Finnish decimal comma throughout).
std::string TopValueText(int table, double value);

// Lap record line of track slot k: place padded to 14, TAB, length and three blanks, TAB, the
// time as 1:05.120, TAB, driver and six blanks, TAB, team and fourteen blanks, TAB, year.
std::string LapRecordLine(const World& w, int k);

struct SliderState {
    int minimum = 0;
    int maximum = 0;
    int value = 0;
    bool enabled = false;
};

struct StatisticsView {
    std::string title = Tr("Tilastot");
    std::array<std::string, 7> tabs = {
        Tr("Kuljettajien pisteet"), Tr("Tallien pisteet"), Tr("Top 20"), Tr("Rataennätykset"),
        Tr(" Edelliset kaudet"),    Tr("Kisakalenteri"),   Tr("Kaaviot")};
    int tab = 0; // the tab in front, 0..6

    // "Kuljettajien pisteet"
    std::string driversHeader;
    StatsTable drivers;
    // "Tallien pisteet"
    std::string teamsHeader;
    StatsTable teams;

    // "Top 20"
    SliderState topSlider; // 1..15
    std::string topTitle;  // the table's title
    std::string topBigTitle = Tr("TOP 20");
    std::string topNote;
    StatsTable top; // the table's non-empty rows

    // "Rataennätykset"
    std::string recordsHeader;
    StatsTable lapRecords; // this season's venues, an empty line, the other tracks

    // " Edelliset kaudet"
    SliderState seasonSlider;
    std::string seasonYear;
    std::string previousHeader;
    StatsTable previousDrivers;
    StatsTable previousTeams;
    std::vector<std::string> previousProblems; // what could not be read of the season's files

    // "Kisakalenteri"
    std::string calendarHeader;
    StatsTable calendar;

    // "Kaaviot": both championships race by race
    SeasonChart charts;

    std::string backCaption = Tr("Takaisin");
};

class StatisticsScreen : public Screen {
  public:
    ScreenId enter() override {
        activate();
        return ScreenId::None;
    }
    ScreenId ok() override { return back(); }
    explicit StatisticsScreen(Game& g) : g_(g) {}

    // Opening: the TOP-20 tables are rebuilt, every tab filled, the first tab in front, the
    // TOP-20 tab on table 1 and the previous seasons on the game's first season.
    void activate();
    StatisticsView view() const { return v_; }

    void selectTab(int tab);
    // The TOP-20 slider: table 1..15.
    void selectTopTable(int table);
    // The season slider: a finished season of this game.
    void selectSeason(int year);
    // "Takaisin".
    ScreenId back() { return ScreenId::Office; }

  private:
    void loadSeason(int year);

    Game& g_;
    StatisticsView v_;
};

} // namespace vp
