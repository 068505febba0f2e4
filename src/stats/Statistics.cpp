// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/Statistics.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "world/TimeText.h"
#include "stats/Records.h"
#include "world/Tr.h"

namespace vp {

namespace {

// Names are UTF-8: the layouts count characters, not bytes.
int CharCount(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string PadTo(std::string s, int width) {
    const int n = CharCount(s);
    if (n < width) s.append(static_cast<std::size_t>(width - n), ' ');
    return s;
}

// The decimal point of to_chars as the chosen language writes it.
std::string Comma(std::string s) {
    for (char& c : s)
        if (c == '.') c = DecimalMark();
    return s;
}

std::string Fixed(double v, int decimals) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    std::string s(buf, r.ptr);
    if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1); // no "-0,00"
    return Comma(s);
}

// Whole numbers as digits, anything else as its shortest decimal text.
std::string NumberText(double v) {
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return Comma(std::string(buf, r.ptr));
}

std::string ShortestFloatText(float v) {
    if (v == 0) return "0";
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return Comma(std::string(buf, r.ptr));
}

std::string JoinTabs(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
    return line;
}

std::vector<std::string> ChampionshipColumns() {
    std::vector<std::string> c = {Tr("Sija"), Tr("Nimi")};
    for (int r = 1; r <= RaceCount; ++r) c.push_back(std::to_string(r));
    c.push_back(Tr("Yhteispisteet"));
    return c;
}

const char* const ChampionshipHeader =
    // TRANSLATORS: a heading over the championship table; the blanks line it up with its columns.
    N_("Nimi                 Kisat                                           "
       "                          Yhteispisteet");

void AddChampionshipRow(StatsTable& table, int position, const std::string& name,
                        const std::array<double, RaceCount>& races, double total, bool teams) {
    std::vector<std::string> cells = {std::to_string(position) + ".", name};
    for (double p : races) cells.push_back(NumberText(p));
    cells.push_back(NumberText(total));
    table.rows.push_back(std::move(cells));
    table.lines.push_back(ChampionshipLine(position, name, races, total, teams));
}

StatsTable DriversChampionship(const World& w) {
    StatsTable table{ChampionshipColumns(), {}, {}};
    int last = 0;
    for (int p = 1; p <= MaxPersons; ++p)
        if (w.PersonSeasonPoints[p] > 0) last = p;
    std::vector<int> points;
    for (int p = 1; p <= last; ++p) points.push_back(w.PersonSeasonPoints[p]);
    int position = 0;
    for (int p : ChampionshipOrder(points)) {
        std::array<double, RaceCount> races{};
        for (int r = 1; r <= RaceCount; ++r) races[r - 1] = w.PersonRaceResult(r, p);
        AddChampionshipRow(table, ++position, w.PersonName[p], races, w.PersonSeasonPoints[p], false);
    }
    return table;
}

StatsTable TeamsChampionship(const World& w) {
    StatsTable table{ChampionshipColumns(), {}, {}};
    std::vector<int> points;
    for (int t = 1; t <= w.teamCount(); ++t) points.push_back(w.TeamSeasonPoints[t]);
    int position = 0;
    for (int t : ChampionshipOrder(points)) {
        std::array<double, RaceCount> races{};
        for (int r = 1; r <= RaceCount; ++r) races[r - 1] = w.TeamRacePoints(r, t);
        AddChampionshipRow(table, ++position, w.TeamName[t], races, w.TeamSeasonPoints[t], true);
    }
    return table;
}

// The archive buffer as the season file listed it: row k is position k.
StatsTable ArchivedChampionship(const World& w, bool teams) {
    StatsTable table{ChampionshipColumns(), {}, {}};
    const int count = std::clamp(w.ArchiveEntryCount.floorInt(), 0, ArchiveEntries);
    for (int k = 1; k <= count; ++k) {
        std::array<double, RaceCount> races{};
        double total = 0;
        for (int r = 1; r <= RaceCount; ++r) total += races[r - 1] = w.SeasonArchivePoints(r, k).value();
        AddChampionshipRow(table, k, w.SeasonArchiveName[k], races, total, teams);
    }
    return table;
}

namespace {

// A track record's holder, team or year; a track nobody has raced on says so in the
// player's language (the world keeps the Finnish mark, which the files write).
std::string RecordHolderText(const std::string& held) {
    return held == NotRecorded ? std::string(Tr(NotRecorded)) : held;
}

} // namespace

StatsTable LapRecords(const World& w) {
    StatsTable table{
        {Tr("Radan nimi"), Tr("Radan pituus"), Tr("Nopein kierros"), Tr("Ajaja"), Tr("Talli"), Tr("Vuosi")},
        {},
        {}};
    for (int k = 1; k <= TrackSlots; ++k) {
        table.rows.push_back({w.TrackPlace[k], w.TrackLength[k],
                              LapTimeText(static_cast<std::int64_t>(w.TrackRecordTime[k].value())),
                              RecordHolderText(w.TrackRecordDriver[k]),
                              RecordHolderText(w.TrackRecordTeam[k]),
                              RecordHolderText(w.TrackRecordYear[k])});
        table.lines.push_back(LapRecordLine(w, k));
        if (k == RaceCount) {
            // This season's venues stand above, the other tracks below.
            table.rows.push_back(std::vector<std::string>(table.columns.size()));
            table.lines.push_back("");
        }
    }
    return table;
}

StatsTable Calendar(const World& w) {
    StatsTable table{
        {Tr("Viikko"), Tr("Nimi"), Tr("Maa"), Tr("Radan pituus"), Tr("Kierroslukumäärä"), Tr("Voittaja")},
        {},
        {}};
    for (int r = 1; r <= RaceCount; ++r) {
        std::vector<std::string> cells = {NumberText(w.RaceWeek[r].value()),
                                          w.TrackPlace[r],
                                          TrWord(w.TrackCountry[r]),
                                          w.TrackLength[r],
                                          w.TrackLaps[r],
                                          w.RaceWinner[r]};
        table.lines.push_back(JoinTabs(cells));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

// What the value column of each TOP-20 table counts.
const std::array<const char*, 15> TopValueColumns = {N_("Kilpailuja"),
                                                     N_("Pisteitä"),
                                                     N_("Voittoja"),
                                                     N_("Paaluja"),
                                                     N_("Nopeimpia kierroksia"),
                                                     N_("Mestaruuksia"),
                                                     N_("Pistekeskiarvo"),
                                                     N_("Kilpailuja"),
                                                     N_("Pisteitä"),
                                                     N_("Voittoja"),
                                                     N_("Paaluja"),
                                                     N_("Nopeimpia kierroksia"),
                                                     N_("Kuljettajien mestaruuksia"),
                                                     N_("Valmistajien mestaruuksia"),
                                                     N_("Pistekeskiarvo")};

} // namespace

std::string ChampionshipLine(int position, const std::string& name,
                             const std::array<double, RaceCount>& races, double total, bool teams) {
    std::string head = (position < 10 ? "  " : "") + std::to_string(position) + ". " + name;
    head.append(static_cast<std::size_t>(std::clamp(15 - CharCount(head), 0, 10)), ' ');
    std::string line = head + "\t";
    for (double p : races) {
        std::string figure = (p < 0 ? "" : " ") + NumberText(p);
        if (CharCount(figure) < 4) figure.insert(0, static_cast<std::size_t>(4 - CharCount(figure)), ' ');
        // In the list's proportional font a blank is half a digit wide.
        const bool widen = teams ? p < 10 : p != 10;
        line += (widen ? "  " : "") + figure;
    }
    return line + "\t" + NumberText(total);
}

std::string TopRecordLine(const std::string& name, const std::string& value, bool teams) {
    return name + std::string(teams ? 8 : 6, ' ') + "\t\t\t\t" + value;
}

std::string TopValueText(int table, double value) {
    if (table == 7 || table == 15) return Fixed(static_cast<float>(value), 2);
    if (table == 2 || table == 9) return ShortestFloatText(static_cast<float>(value));
    return NumberText(value);
}

std::string LapRecordLine(const World& w, int k) {
    return PadTo(w.TrackPlace[k], 14) + "\t" + w.TrackLength[k] + "   \t" +
           LapTimeText(static_cast<std::int64_t>(w.TrackRecordTime[k].value())) + "\t" +
           RecordHolderText(w.TrackRecordDriver[k]) + "      \t" + RecordHolderText(w.TrackRecordTeam[k]) +
           std::string(14, ' ') + "\t" + RecordHolderText(w.TrackRecordYear[k]);
}

void StatisticsScreen::activate() {
    World& w = g_.world();
    UpdateRecordTables(w);
    v_ = StatisticsView{};

    v_.driversHeader = Tr(ChampionshipHeader);
    v_.drivers = DriversChampionship(w);
    v_.teamsHeader = Tr(ChampionshipHeader);
    v_.teams = TeamsChampionship(w);

    v_.topSlider = {1, 15, 1, true};
    v_.topNote = Tr("Taulukoissa ovat kaikkien aikojen 20 parasta.\nPistekeskiarvo = pistettä / kilpailu");
    selectTopTable(1);

    // TRANSLATORS: a heading over the lap records; the blanks line it up with its columns.
    v_.recordsHeader = Tr("Radan nimi        Radan pituus    Nopein kierros    Ajaja            Talli"
                          "                    Vuosi");
    v_.lapRecords = LapRecords(w);

    v_.calendarHeader =
        // TRANSLATORS: a heading over the calendar; the blanks line it up with its columns.
        Tr("Viikko    Nimi              Maa               Radan pituus    Kierroslukumäärä    Voittaja");
    v_.calendar = Calendar(w);
    v_.charts = SeasonChartData(w);

    v_.previousHeader = Tr(ChampionshipHeader);
    v_.previousDrivers = StatsTable{ChampionshipColumns(), {}, {}};
    v_.previousTeams = StatsTable{ChampionshipColumns(), {}, {}};
    const int season = w.SeasonYear.floorInt();
    const int start = w.StartYear;
    const int finished = season - start;
    if (finished > 1) {
        v_.seasonSlider = {start, season - 1, start, true};
        loadSeason(start);
    } else if (finished == 1) {
        v_.seasonSlider = {start, season, start, false};
        loadSeason(start);
    } else {
        // The first season: nothing has finished yet.
        v_.seasonSlider = {season, season + 1, std::clamp(start, season, season + 1), false};
    }
}

void StatisticsScreen::selectTab(int tab) {
    v_.tab = std::clamp(tab, 0, static_cast<int>(v_.tabs.size()) - 1);
}

void StatisticsScreen::selectTopTable(int table) {
    table = std::clamp(table, 1, 15);
    v_.topSlider.value = table;
    const TopTableRef t = TopTables(g_.world())[table - 1];
    const bool teams = t.id == nullptr;
    v_.topTitle = Tr(t.heading);
    v_.top = StatsTable{{Tr("Sija"), Tr("Nimi"), Tr(TopValueColumns[table - 1])}, {}, {}};
    for (int j = 1; j <= TopRanks; ++j) {
        const std::string& name = (*t.name)[j];
        if (name.empty()) continue;
        const double value = t.wholeValue ? (*t.wholeValue)[j] : (*t.pointValue)[j];
        const std::string text = TopValueText(table, value);
        v_.top.rows.push_back({std::to_string(j) + ".", name, text});
        v_.top.lines.push_back(TopRecordLine(name, text, teams));
    }
}

void StatisticsScreen::selectSeason(int year) {
    if (!v_.seasonSlider.enabled) return;
    loadSeason(std::clamp(year, v_.seasonSlider.minimum, v_.seasonSlider.maximum));
}

void StatisticsScreen::loadSeason(int year) {
    v_.seasonSlider.value = year;
    v_.seasonYear = std::to_string(year);
    v_.previousProblems.clear();
    const SeasonArchiveRead drivers = ReadSeasonArchive(g_, SeasonFileKind::Drivers, year);
    if (!drivers.problem.empty()) v_.previousProblems.push_back(drivers.problem);
    v_.previousDrivers = ArchivedChampionship(g_.world(), false);
    const SeasonArchiveRead teams = ReadSeasonArchive(g_, SeasonFileKind::Teams, year);
    if (!teams.problem.empty()) v_.previousProblems.push_back(teams.problem);
    v_.previousTeams = ArchivedChampionship(g_.world(), true);
}

} // namespace vp
