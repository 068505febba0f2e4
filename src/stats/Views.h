// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The team and season views: the rival teams screen, the next-season calendar
// broadcast of week 51 and the season preview broadcast of week 6.

#include <array>
#include <string>
#include <vector>

#include "world/ScreenId.h"
#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

// ---- Rival teams ---------------------------------------------------------------------

// One person slot of the shown team. Counters read all-time(this season), e.g. "12(3)".
struct OtherTeamsPersonFrame {
    bool visible = false; // hidden when the slot has no person
    std::string caption;  // the seat: first, second, first test or second test driver
    std::string name, nationality, age;
    std::string races, points, wins, poles, fastestLaps;
};

struct OtherTeamsView {
    std::string selectCaption = Tr("Valitse talli:"); // frame around the team slider
    int sliderMin = 1;
    int sliderMax = 1; // TeamCount
    int sliderValue = 1;

    // The captions and the team's fields beside them (seven rows of caption and value).
    std::string nameCaption = Tr("Tallin nimi:");
    std::string principalCaption = Tr("Tallipäällikkö:");
    std::string designerCaption = Tr("Pääsuunnittelija:");
    std::string sponsorCaption = Tr("Pääsponsori:");
    std::string engineCaption = Tr("Moottori:");
    std::string tyreCaption = Tr("Renkaat:");
    std::string oilCaption = Tr("Öljyt");
    std::string teamName, principal, designer, sponsor, engine, tyres, oils;

    // The team's record; wins, poles, points and fastest laps as all-time(this season).
    std::string racesCaption = Tr("Kilpailuja:");
    std::string winsCaption = Tr("Voittoja:");
    std::string polesCaption = Tr("Paaluja:");
    std::string pointsCaption = Tr("Pisteitä:");
    std::string fastestLapsCaption = Tr("Nopeimpia kierroksia:");
    std::string driverTitlesCaption = Tr("Kuljettajien mestaruuksia:");
    std::string constructorTitlesCaption = Tr("Valmistajien mestaruuksia:");
    std::string races, wins, poles, points, fastestLaps, driverTitles, constructorTitles;
    std::string bracketNote = Tr("Suluissa ovat tämän kauden saavutukset.");

    // Captions inside each person frame.
    std::string personNameCaption = Tr("Nimi:");
    std::string personNationalityCaption = Tr("Kansallisuus:");
    std::string personAgeCaption = Tr("Ikä:");
    std::string personRacesCaption = Tr("Kilpailuja:");
    std::string personPointsCaption = Tr("Pisteitä:");
    std::string personWinsCaption = Tr("Voittoja:");
    std::string personPolesCaption = Tr("Paaluja:");
    std::string personFastestLapsCaption = Tr("Nopeimpia kierroksia:");
    std::array<OtherTeamsPersonFrame, 4> persons; // slots 4t-3 .. 4t

    std::string backCaption = Tr("Takaisin");
};

// The rival teams screen, opened from the office's "Muut tallit". It only reads the world.
class OtherTeamsScreen : public Screen {
  public:
    ScreenId enter() override {
        activate();
        return ScreenId::None;
    }
    ScreenId ok() override { return back(); }
    explicit OtherTeamsScreen(Game& g) : g_(g) {}

    // Every opening starts from the first team.
    void activate();
    OtherTeamsView view() const;

    // The team slider moved: shows team t (kept within 1..TeamCount).
    void selectTeam(int t);
    // "Takaisin".
    ScreenId back() { return ScreenId::Office; }

  private:
    Game& g_;
    int team_ = 1;
};

// ---- Next-season calendar -----------------------------------------------------------

// Draws the next season's calendar: the generator is reseeded, 17 different race weeks are
// drawn from 6..43 and stored rising, the 30 track slots are shuffled with everything they hold
// (place, country, length, laps and the lap record), and the race winners are cleared. Runs
// once per season: a second call in the same season leaves the calendar as it is and returns
// false.
bool DrawNextSeasonCalendar(Game& g);

struct CalendarRow {
    std::string week, place, country, length, laps;
    // The list box's line: the five columns separated by tabs.
    std::string text() const;
};

struct CalendarBroadcastView {
    std::string intro; // greeting, the commentator's comment and the lead-in to the list
    std::string closing;
    std::array<std::string, 5> columnHeaders = {Tr("Viikko"), Tr("Nimi"), Tr("Maa"), Tr("Radan pituus"),
                                                Tr("Kierroslukumäärä")};
    std::vector<CalendarRow> races; // races 1..17 in calendar order
    std::string okCaption = Tr("OK");
};

// The calendar broadcast, shown in week 51 after the news.
class CalendarBroadcastScreen : public Screen {
  public:
    ScreenId enter() override {
        activate();
        return ScreenId::None;
    }
    explicit CalendarBroadcastScreen(Game& g) : g_(g) {}

    // Draws the commentator's comment, then the calendar (once per season).
    void activate();
    CalendarBroadcastView view() const;
    // "OK": the evening follows.
    ScreenId ok() override { return ScreenId::Evening; }

  private:
    Game& g_;
    int comment_ = 1; // 1..5
};

// ---- Season preview -----------------------------------------------------------------

// The team mark in tenths (0..100 for levels within 0..20): the weighted part levels over 20,
// rounded to one decimal, halves to the even tenth.
int TeamMarkTenths(const World& w, int t);
// The sum of the five skills of the person in slot s.
int SkillSum(const World& w, int s);

// The canned texts, picked by the bands of the broadcast.
std::string PreviewCarText(const World& w, int t); // engine, tyres, aerodynamics
std::string PreviewTeamVerdict(int markTenths);
std::string PreviewDriverVerdict(int seat, int skillSum, const std::string& name); // seat 1 or 2

struct SeasonPreviewView {
    std::string intro;
    int sliderMin = 1;
    int sliderMax = 1; // TeamCount
    int sliderValue = 1;
    std::string teamName;
    std::string placeCaption = Tr("Viimekauden sijoitus:");
    std::string place; // last season's place = team number
    std::string markCaption = Tr("Arvosana tallille on:");
    std::string mark; // e.g. "7" or "6,5"
    std::string carText;
    std::string teamVerdict;
    std::string firstDriverVerdict;
    std::string secondDriverVerdict;
    std::string okCaption = Tr("OK");
};

// The season preview, shown in week 6 after the news. It draws nothing.
class SeasonPreviewScreen : public Screen {
  public:
    ScreenId enter() override {
        activate();
        return ScreenId::None;
    }
    explicit SeasonPreviewScreen(Game& g) : g_(g) {}

    // Every opening starts from the first team.
    void activate();
    SeasonPreviewView view() const;
    // The team slider moved: shows team t (kept within 1..TeamCount).
    void selectTeam(int t);
    // "OK": the evening follows.
    ScreenId ok() override { return ScreenId::Evening; }

  private:
    Game& g_;
    int team_ = 1;
};

} // namespace vp
