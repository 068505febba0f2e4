// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The race weekend: the results screen that runs qualifying, the warm-up and the
// race stage by stage, the counters each session feeds, the championship points and the
// result listing that the test week shares.

#include <functional>
#include <string>
#include <vector>

#include "world/ScreenId.h"
#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

// Stages of RaceWeekendStage.
enum RaceWeekendStageId { WeekendFinished = 0, QualifyingStage = 1, WarmUpStage = 2, RaceStage = 3 };

inline constexpr const char* DidNotFinish = N_("D  N  F");

// Sets SessionWeather: dry, or wet when a whole number 1..4 comes up 1.
int DrawSessionWeather(Game& g);

// A pole lap below the track's record becomes the new record of track slot NextRaceIndex.
// True when the record fell.
bool UpdateLapRecord(World& w);

// The fastest lap of race day (SessionFastestCar of the run just simulated) for its driver
// and team.
void CountFastestLap(World& w);

// One start for every driver in a filled race seat and for every team.
void CountStarts(World& w);

// Points, wins and the race winner from the race's finishing order.
void AwardRacePoints(World& w);

// Race texts for display: finishers show their gap to the winner as their time, retired
// cars "D  N  F" with the reason in the gap column.
void FinishRaceTexts(World& w);

// The columns of every results table (the race weekend's and the test week's), left to right.
// The window's table takes its columns, captions and cells from here, so a new column is one
// enumerator, its caption, its ResultLine field and its cell below.
// The gap column stays last: it carries the retirement reason, which the table never cuts.
enum class ResultsColumn { Position, Mark, Driver, Nationality, Team, Time, Gap };
inline constexpr int ResultsColumnCount = static_cast<int>(ResultsColumn::Gap) + 1;

// A column's caption above the table; over a finished race the gap column is headed by the
// view's reasonTitle instead.
const char* ResultsColumnCaption(ResultsColumn c);

// One listed car of a session: "*" for the current team's cars.
struct ResultLine {
    std::string mark, name, nationality, team, time, gap;
    friend bool operator==(const ResultLine&, const ResultLine&) = default;
    // The line's cell in column c; empty for the position, which the line does not hold.
    const std::string& cell(ResultsColumn c) const;
};
// Cars in finishing order, without the ones whose time text is empty (empty seats and cars
// more than 30 s off the pace in timed sessions).
std::vector<ResultLine> ListSession(const World& w);
// The position column: 1..2 x TeamCount.
std::vector<std::string> PositionColumn(const World& w);
// The text of one cell of a results table: row r's position or its line's cell.
std::string ResultCell(const std::vector<std::string>& positions, const std::vector<ResultLine>& lines, int r,
                       ResultsColumn c);
// Column c of a results table as its label shows it, every line ending in a line break.
std::string ResultColumn(const std::vector<std::string>& positions, const std::vector<ResultLine>& lines,
                         ResultsColumn c);

struct RaceResultsView {
    // Set when the screen hands over at once without being shown (stage 0: betting results).
    ScreenId passOn = ScreenId::None;

    std::string title; // "Aika-ajo", "Warm up", "Kilpailu"
    std::string track; // "Monaco (6/17)"
    std::string intro;

    std::vector<std::string> positions; // the position column
    std::vector<ResultLine> lines;      // the other columns, row by row

    bool fastestLapVisible = false;
    std::string fastestLapCaption = Tr("Kilpailun nopein kierros:");
    std::string fastestLapDriver;
    std::string fastestLapTime;

    bool reasonTitleVisible = false; // the title above the gap column
    std::string reasonTitle = Tr("Keskeytyksen syy:");

    std::string okCaption = Tr("OK");

    // Column c as its label shows it, every line ending in a line break.
    std::string column(ResultsColumn c) const;
};

// The session simulation as the results screen calls it; tests put a scripted field here.
using SessionRunner = std::function<void(Game&, int kind, int weather)>;

// The race results screen. Every opening runs the session of RaceWeekendStage.
class RaceResultsScreen : public Screen {
  public:
    ScreenId enter() override { return activate(); }
    explicit RaceResultsScreen(Game& g);
    RaceResultsScreen(Game& g, SessionRunner runSession);

    // Returns ScreenId::None when the screen stays up, or the screen to show instead
    // (stage 0 hands over to the betting results).
    ScreenId activate();
    RaceResultsView view() const { return v_; }
    // "OK": on to the press conference.
    ScreenId ok() override;

  private:
    void qualifying();
    void warmUp();
    void race();
    void list();
    std::string trackCaption() const;

    Game& g_;
    SessionRunner run_;
    RaceResultsView v_;
};

} // namespace vp
