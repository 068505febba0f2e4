// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/RaceWeekend.h"
#include "stats/Records.h"

#include "race/Session.h"
#include "race/Wear.h"
#include "world/Tr.h"

namespace vp {

namespace {

// Two cars per team, numbered 1..CarCount. Every loop and range check in this file uses this
// bound.
int CarCount(const World& w) {
    return 2 * w.teamCount();
}
bool IsCar(const World& w, int c) {
    return c >= 1 && c <= CarCount(w);
}

std::string WholeText(const Number& n) {
    return std::to_string(n.floorInt());
}

// The sum is computed in int and converted back to the counter's own type, whether i16 or another.
template <class T> void Grow(T& counter, int by = 1) {
    counter = static_cast<T>(counter + by);
}

} // namespace

// Writes Dry first, then makes it Wet on one of four outcomes. The stored value is what race()
// later reads back.
int DrawSessionWeather(Game& g) {
    World& w = g.world();
    w.SessionWeather = Dry;
    if (g.random.wholeNumber(4) == 1) w.SessionWeather = Wet;
    return w.SessionWeather.floorInt();
}

// The record slot is NextRaceIndex. Only a strictly lower lap time replaces the record, so a tie
// keeps the old holder. The time is stored as a whole number, and the year is stored as text.
bool UpdateLapRecord(World& w) {
    const int pole = w.SessionFastestCar.floorInt();
    const int track = w.NextRaceIndex.floorInt();
    if (!IsCar(w, pole)) return false;
    if (!(w.SessionLapTime[pole] < w.TrackRecordTime[track].value())) return false;
    w.TrackRecordTime[track] = static_cast<int>(w.SessionLapTime[pole]);
    w.TrackRecordDriver[track] = w.PersonName[DriverOfCar(pole)];
    w.TrackRecordTeam[track] = w.TeamName[TeamOfCar(pole)];
    w.TrackRecordYear[track] = WholeText(w.SeasonYear);
    return true;
}

void CountFastestLap(World& w) {
    const int c = w.SessionFastestCar.floorInt();
    if (!IsCar(w, c)) return;
    const int s = DriverOfCar(c);
    const int t = TeamOfPerson(s);
    Grow(w.PersonFastestLapsTotal[s]);
    Grow(w.PersonSeasonFastestLaps[s]);
    Grow(w.TeamSeasonFastestLaps[t]);
    Grow(w.TeamFastestLapsTotal[t]);
}

// Teams are always counted, even one whose two seats are both empty. Drivers are counted only for
// filled seats.
void CountStarts(World& w) {
    for (int c = 1; c <= CarCount(w); ++c) {
        const int s = DriverOfCar(c);
        // A seat the simulation runs as empty (no driver, or one without a contract) did not
        // start: it must not add to anybody's races.
        if (!SeatFilled(w, s)) continue;
        Grow(w.PersonRacesTotal[s]);
        Grow(w.PersonSeasonRaces[s]);
    }
    for (int t = 1; t <= w.teamCount(); ++t) Grow(w.TeamRacesTotal[t]);
}

// Example: a car placed 1 with PointsForPosition[1] equal to 10 writes 10 into its driver's result
// for this race. It adds 10 to the team's race points and to the season and career totals, and it
// counts a win. Places 9 and beyond score nothing.
void AwardRacePoints(World& w) {
    const int race = w.NextRaceIndex.floorInt();
    for (int c = 1; c <= CarCount(w); ++c) {
        const int position = w.SessionOrder[c];
        // Points go by position alone: a retired car inside the top eight scores too.
        if (position < 1 || position > 8) continue;
        const int s = DriverOfCar(c);
        const int t = TeamOfPerson(s);
        const int points = w.PointsForPosition[position].floorInt();
        w.PersonRaceResult(race, s) = static_cast<i16>(points);
        Grow(w.TeamRacePoints(race, t), points);
        w.PersonPointsTotal[s] += static_cast<float>(points);
        Grow(w.PersonSeasonPoints[s], points);
        w.TeamPointsTotal[t] += static_cast<float>(points);
        Grow(w.TeamSeasonPoints[t], points);
        if (position == 1) {
            Grow(w.PersonWinsTotal[s]);
            Grow(w.PersonSeasonWins[s]);
            Grow(w.TeamWinsTotal[t]);
            Grow(w.TeamSeasonWins[t]);
            w.RaceWinner[race] = w.PersonName[s];
        }
    }
    // The all-time TOP-20 tables follow the new counters at once.
    UpdateRecordTables(w);
}

// Must run after the race run, since SessionFastestCar then marks the winner. Each branch moves
// text between the time and gap columns, so the result depends on running once.
void FinishRaceTexts(World& w) {
    const int winner = w.SessionFastestCar.floorInt();
    for (int c = 1; c <= CarCount(w); ++c) {
        if (c == winner) {
            w.SessionGapText[c] = "";
            continue;
        }
        // A lap time at or below RetiredTimeBase marks a finisher. Its gap becomes the shown time,
        // and the gap column is left empty.
        if (w.SessionLapTime[c] <= RetiredTimeBase) {
            w.SessionTimeText[c] = w.SessionGapText[c];
            w.SessionGapText[c] = "";
        } else {
            w.SessionGapText[c] = w.SessionTimeText[c];
            w.SessionTimeText[c] = DidNotFinish;
        }
    }
}

// Counting sort over places. Example with four cars placed 2, 1, 4, 3: the counts and running sums
// give start[1..4] = 0, 1, 2, 3, so byPlace becomes cars 2, 1, 4, 3.
std::vector<ResultLine> ListSession(const World& w) {
    std::vector<ResultLine> lines;
    const int team = w.CurrentTeam.floorInt();
    const int n = CarCount(w);
    // The cars by place, in car order within a place (a session never shares one): one pass to
    // count, one to place.
    std::vector<int> start(static_cast<std::size_t>(n) + 2, 0), byPlace(static_cast<std::size_t>(n));
    for (int c = 1; c <= n; ++c)
        if (const int p = w.SessionOrder[c]; p >= 1 && p <= n) ++start[static_cast<std::size_t>(p) + 1];
    for (int p = 1; p <= n; ++p) start[static_cast<std::size_t>(p) + 1] += start[static_cast<std::size_t>(p)];
    for (int c = 1; c <= n; ++c)
        if (const int p = w.SessionOrder[c]; p >= 1 && p <= n)
            byPlace[static_cast<std::size_t>(start[static_cast<std::size_t>(p)]++)] = c;
    lines.reserve(byPlace.size());
    for (const int c : byPlace) {
        // Slots no car filled still hold 0 and are skipped. A car whose time text is empty is
        // skipped too.
        if (c == 0 || w.SessionTimeText[c].empty()) continue;
        const int s = DriverOfCar(c);
        // A retired car's gap column holds the reason it retired, kept in Finnish in the world.
        const bool retired = w.SessionTimeText[c] == DidNotFinish;
        lines.push_back({TeamOfPerson(s) == team ? "*" : "", w.PersonName[s], TrWord(w.PersonNationality[s]),
                         w.TeamName[TeamOfPerson(s)],
                         retired ? std::string(Tr(DidNotFinish)) : w.SessionTimeText[c],
                         retired ? std::string(Tr(w.SessionGapText[c].c_str())) : w.SessionGapText[c]});
    }
    return lines;
}

// Always lists 1..CarCount, even when ListSession has left some cars out. The position column can
// therefore have more rows than the line list.
std::vector<std::string> PositionColumn(const World& w) {
    std::vector<std::string> column;
    for (int p = 1; p <= CarCount(w); ++p) column.push_back(std::to_string(p));
    return column;
}

const char* ResultsColumnCaption(ResultsColumn c) {
    switch (c) {
    case ResultsColumn::Position:
    case ResultsColumn::Mark:
        return "";
    case ResultsColumn::Driver:
        return Tr("Kuljettaja");
    case ResultsColumn::Nationality:
        return Tr("Maa");
    case ResultsColumn::Team:
        return Tr("Talli");
    case ResultsColumn::Time:
        return Tr("Aika");
    case ResultsColumn::Gap:
        return Tr("Ero");
    }
    // Reached only for a value outside the named enumerators.
    return "";
}

// none is static because the function returns a reference, so an empty cell needs a string that
// outlives the call.
const std::string& ResultLine::cell(ResultsColumn c) const {
    static const std::string none;
    switch (c) {
    case ResultsColumn::Position:
        return none;
    case ResultsColumn::Mark:
        return mark;
    case ResultsColumn::Driver:
        return name;
    case ResultsColumn::Nationality:
        return nationality;
    case ResultsColumn::Team:
        return team;
    case ResultsColumn::Time:
        return time;
    case ResultsColumn::Gap:
        return gap;
    }
    return none;
}

// A row outside either list yields an empty cell rather than an index error.
std::string ResultCell(const std::vector<std::string>& positions, const std::vector<ResultLine>& lines, int r,
                       ResultsColumn c) {
    if (c == ResultsColumn::Position)
        return r >= 0 && r < static_cast<int>(positions.size()) ? positions[static_cast<std::size_t>(r)] : "";
    return r >= 0 && r < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(r)].cell(c) : "";
}

// Every entry, the last one too, is followed by "\n".
std::string ResultColumn(const std::vector<std::string>& positions, const std::vector<ResultLine>& lines,
                         ResultsColumn c) {
    std::string text;
    if (c == ResultsColumn::Position) {
        for (const auto& p : positions) text += p + "\n";
        return text;
    }
    for (const auto& l : lines) text += l.cell(c) + "\n";
    return text;
}

std::string RaceResultsView::column(ResultsColumn c) const {
    return ResultColumn(positions, lines, c);
}

// Real play uses SimulateSession. The second constructor takes any runner with the same signature.
RaceResultsScreen::RaceResultsScreen(Game& g) : RaceResultsScreen(g, SimulateSession) {}
RaceResultsScreen::RaceResultsScreen(Game& g, SessionRunner runSession)
    : g_(g), run_(std::move(runSession)) {}

std::string RaceResultsScreen::trackCaption() const {
    const World& w = g_.world();
    // The "/17" part is fixed text. Only the race index before it varies.
    return w.TrackPlace[w.NextRaceIndex.floorInt()] + " (" + WholeText(w.NextRaceIndex) + "/17)";
}

// InspectionDue is set on every opening, including the hand-over at WeekendFinished. The stage
// itself is moved on by the press conference, not here.
ScreenId RaceResultsScreen::activate() {
    World& w = g_.world();
    v_ = RaceResultsView{};
    w.InspectionDue = true;
    switch (w.RaceWeekendStage.floorInt()) {
    case WeekendFinished:
        v_.passOn = ScreenId::PoolResults;
        return v_.passOn;
    case QualifyingStage:
        qualifying();
        break;
    case WarmUpStage:
        warmUp();
        break;
    case RaceStage:
        race();
        break;
    default:
        // Outside a race weekend there is no session to run: an empty sheet.
        return ScreenId::None;
    }
    list();
    return ScreenId::None;
}

void RaceResultsScreen::qualifying() {
    World& w = g_.world();
    const int weather = DrawSessionWeather(g_);
    v_.title = Tr("Aika-ajo");
    v_.track = trackCaption();
    v_.intro =
        Fill(weather == Wet ? Tr("Tervetuloa seuraamaan lauantain aika-ajoa täältä sateisessa paikasta "
                                 "nimeltä {1}... ...Aika-ajon tulokset ovat seuraavat:")
                            : Tr("Tervetuloa seuraamaan lauantain aika-ajoa täältä aurinkoisessa paikasta "
                                 "nimeltä {1}... ...Aika-ajon tulokset ovat seuraavat:"),
             w.TrackPlace[w.NextRaceIndex.floorInt()]);
    // Set before the run, so the simulation sees this weekend's track.
    w.CurrentRaceTrack = w.NextRaceIndex;
    run_(g_, Qualifying, weather);
    // Runs after the qualifying run, so SessionFastestCar and SessionLapTime hold the pole lap.
    UpdateLapRecord(w);
}

void RaceResultsScreen::warmUp() {
    // Draws again, replacing qualifying's weather. This is the value that race day reads.
    const int weather = DrawSessionWeather(g_);
    v_.title = Tr("Warm up");
    v_.track = trackCaption();
    v_.intro = weather == Wet
                   ? Tr("Hyvät katsojat nyt seuraa napakkka puolituntinen formuloiden parissa, eli on "
                        "Warm upin aika. Säätiedoitus on luvannut koko päiväksi sadetta. Ja nyt autot "
                        "lähtevät radalle... ...Warm up on loppunut ja tulokset ovat:")
                   : Tr("Hyvät katsojat nyt seuraa napakkka puolituntinen formuloiden parissa, eli on "
                        "Warm upin aika. Säätiedoitus on luvannut koko päiväksi poutaa. Ja nyt autot "
                        "lähtevät radalle... ...Warm up on loppunut ja tulokset ovat:");
    run_(g_, FreeRunning, weather);
}

void RaceResultsScreen::race() {
    World& w = g_.world();
    // Race day keeps the warm-up's weather (or the commentary's, when one was shown).
    const int weather = w.SessionWeather.floorInt() == Wet ? Wet : Dry;
    v_.title = Tr("Kilpailu");
    v_.track = trackCaption();
    v_.intro = Tr("...Ja kilpailun tulokset ovat seuraavat:");

    // The fastest lap is a run of its own before the race: a car that retires later keeps it.
    run_(g_, FreeRunning, weather);
    // Read before the race run, since that run overwrites SessionFastestCar and the time texts.
    const int fastest = w.SessionFastestCar.floorInt();
    if (IsCar(w, fastest)) {
        v_.fastestLapVisible = true;
        v_.fastestLapDriver = w.PersonName[DriverOfCar(fastest)];
        v_.fastestLapTime = w.SessionTimeText[fastest];
    }
    CountFastestLap(w);
    CountStarts(w);

    // Points read the race's SessionOrder. FinishRaceTexts then needs the race's times. Both must
    // therefore come after this run.
    run_(g_, Race, weather);
    AwardRacePoints(w);
    WearDrivers(w);
    FinishRaceTexts(w);
    v_.reasonTitleVisible = true;
}

void RaceResultsScreen::list() {
    v_.positions = PositionColumn(g_.world());
    v_.lines = ListSession(g_.world());
}

// The flags are cleared so the next opening does not show them. The stage was already advanced by
// the press conference, and WeekendFinished leads to the betting results.
ScreenId RaceResultsScreen::ok() {
    v_.fastestLapVisible = false;
    v_.reasonTitleVisible = false;
    if (g_.world().RaceWeekendStage.floorInt() == WeekendFinished) return ScreenId::PoolResults;
    return ScreenId::PressConference;
}

} // namespace vp
