// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/Records.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "files/FileIo.h"
#include "files/RecordFormat.h"
#include "files/SavedGame.h"
#include "world/Tr.h"

namespace vp {

namespace {

// ---- TOP-20 tables -----------------------------------------------------------------------

// Points per race as the tables keep it: written with two decimals and read back, so the
// table holds exactly what it shows. The rounding is the one a reader does on paper, half
// away from zero on the decimal text (1/8 = 0.125 shows 0.13), not on the binary fraction.
float RoundedAverage(float points, int races) {
    const double average = static_cast<double>(points) / races;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(average), std::chars_format::fixed, 10);
    const char* point = std::find(buf, r.ptr, '.');
    long long hundredths = 0;
    for (const char* c = buf; c != point; ++c) hundredths = hundredths * 10 + (*c - '0');
    hundredths = hundredths * 100 + (point[1] - '0') * 10 + (point[2] - '0');
    if (point[3] >= '5') ++hundredths;
    // The quotient is rounded once, as reading the text "x.yz" back would round it.
    const double back = static_cast<double>(hundredths) / 100.0;
    return static_cast<float>(average < 0 ? -back : back);
}

// A driver or team that may hold a row, with today's value. Values are kept as doubles, which
// hold every int16 and float exactly, so equal stays equal.
struct Candidate {
    std::string name;
    i16 id = 0;
    double value = 0;
    bool skip = false; // the average tables pass over holders without races
};

double RowValue(const TopTableRef& t, int j) {
    return t.wholeValue ? static_cast<double>((*t.wholeValue)[j]) : static_cast<double>((*t.pointValue)[j]);
}

// The value a counter has once stored in the table's kind.
double AsStored(const TopTableRef& t, double v) {
    return t.wholeValue ? static_cast<double>(static_cast<i16>(v))
                        : static_cast<double>(static_cast<float>(v));
}

std::vector<Candidate> DriverCandidates(const World& w, int table) {
    std::vector<Candidate> out;
    out.reserve(MaxPersons);
    for (int p = 1; p <= MaxPersons; ++p) {
        Candidate c{w.PersonName[p], w.PersonId[p], 0, false};
        switch (table) {
        case 1:
            c.value = w.PersonRacesTotal[p];
            break;
        case 2:
            c.value = w.PersonPointsTotal[p];
            break;
        case 3:
            c.value = w.PersonWinsTotal[p];
            break;
        case 4:
            c.value = w.PersonPolesTotal[p];
            break;
        case 5:
            c.value = w.PersonFastestLapsTotal[p];
            break;
        case 6:
            c.value = w.PersonTitles[p];
            break;
        default:
            c.skip = w.PersonRacesTotal[p] == 0;
            if (!c.skip) c.value = RoundedAverage(w.PersonPointsTotal[p], w.PersonRacesTotal[p]);
        }
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<Candidate> TeamCandidates(const World& w, int table) {
    std::vector<Candidate> out;
    out.reserve(static_cast<std::size_t>(w.teamCount()));
    for (int t = 1; t <= w.teamCount(); ++t) {
        Candidate c{w.TeamName[t], 0, 0, false};
        switch (table) {
        case 8:
            c.value = w.TeamRacesTotal[t];
            break;
        case 9:
            c.value = w.TeamPointsTotal[t];
            break;
        case 10:
            c.value = w.TeamWinsTotal[t];
            break;
        case 11:
            c.value = w.TeamPolesTotal[t];
            break;
        case 12:
            c.value = w.TeamFastestLapsTotal[t];
            break;
        case 13:
            c.value = w.TeamDriverTitles[t];
            break;
        case 14:
            c.value = w.TeamConstructorTitles[t];
            break;
        default:
            c.skip = w.TeamRacesTotal[t] == 0;
            if (!c.skip) c.value = RoundedAverage(w.TeamPointsTotal[t], w.TeamRacesTotal[t]);
        }
        out.push_back(c);
    }
    return out;
}

// One row of a table while it is rebuilt.
struct Entry {
    std::string name;
    i16 id = 0;
    double value = 0;
    bool current = false; // a holder in the game today, put back with today's value
    int order = 0;        // old rank (rows of others) or processing order (holders)
};

// The tables are rebuilt holder by holder, as the game always has: each holder (slots or teams
// in order) is taken out and put back after every row whose value is not smaller than his, the
// 20th row dropping out. So a row of equal value stays ahead of a holder put back, and a
// newcomer equal to a full table's 20th row stays out.
//
// Two things of that pass are mended here. Taking a holder out removes every row of his, not
// only every other one of two rows in a row, so nobody stands on two rows. And a row that
// dropped out, or a holder who found no place, comes back once the pass is over if a place has
// been freed meanwhile (an average that fell, a stale row taken out): the pass alone could
// leave a place empty, or give it to a smaller value, while a bigger one stayed out.
void RebuildTable(const TopTableRef& t, std::vector<Candidate> candidates) {
    const bool drivers = t.id != nullptr;
    auto holds = [&](const Entry& e, const Candidate& c) {
        return drivers ? e.id == c.id : e.name == c.name;
    };

    std::vector<Entry> rows; // the filled rows, best first
    rows.reserve(TopRanks + 1);
    for (int j = 1; j <= TopRanks; ++j)
        if (!(*t.name)[j].empty() || (drivers && (*t.id)[j] != 0) || RowValue(t, j) != 0)
            rows.push_back({(*t.name)[j], drivers ? (*t.id)[j] : i16{0}, RowValue(t, j), false, j});
    std::vector<Entry> outside; // rows that dropped out and holders who found no place
    // The driver ids that have entries outside, so that most drivers (who have none) are not
    // looked for among them; one bit an id. Teams are few: they are always looked for.
    std::vector<bool> idOutside(drivers ? 1u << 16 : 0u);
    auto idBit = [](i16 id) { return static_cast<std::size_t>(static_cast<std::uint16_t>(id)); };
    auto putOutside = [&](const Entry& e) {
        outside.push_back(e);
        if (drivers) idOutside[idBit(e.id)] = true;
    };
    // Takes every entry of the holder out from outside.
    auto takeOutside = [&](const Candidate& c) {
        if (drivers && !idOutside[idBit(c.id)]) return;
        std::erase_if(outside, [&](const Entry& r) { return holds(r, c); });
        if (drivers) idOutside[idBit(c.id)] = false;
    };

    // Puts an entry after every row whose value is not smaller than its own; false when that
    // is below row 20.
    auto insert = [&](const Entry& e) {
        const auto at = static_cast<std::size_t>(
            std::count_if(rows.begin(), rows.end(), [&](const Entry& r) { return !(r.value < e.value); }));
        if (at >= static_cast<std::size_t>(TopRanks)) return false;
        rows.insert(rows.begin() + static_cast<long>(at), e);
        if (rows.size() > static_cast<std::size_t>(TopRanks)) {
            putOutside(rows.back());
            rows.pop_back();
        }
        return true;
    };

    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        if (c.skip) continue;
        Entry e{c.name, c.id, AsStored(t, c.value), true, static_cast<int>(i)};
        std::erase_if(rows, [&](const Entry& r) { return holds(r, c); });
        takeOutside(c);
        if (e.value <= 0) continue; // nothing to show: the holder leaves the table
        if (!insert(e)) putOutside(e);
    }

    // With a full table in order, the last row only rises as better ones come in, so nobody
    // outside whose value is not above it now can come back: they need not be sorted.
    if (rows.size() == static_cast<std::size_t>(TopRanks) &&
        std::is_sorted(rows.begin(), rows.end(),
                       [](const Entry& a, const Entry& b) { return a.value > b.value; })) {
        const double last = rows.back().value;
        std::erase_if(outside, [&](const Entry& e) { return !(last < e.value); });
    }
    // The second chance, best value first; among equals, rows of others before holders.
    std::stable_sort(outside.begin(), outside.end(), [](const Entry& a, const Entry& b) {
        if (a.value != b.value) return a.value > b.value;
        if (a.current != b.current) return !a.current;
        return a.order < b.order;
    });
    // Taken aside, since a row pushed out now goes back outside.
    const std::vector<Entry> secondChance = std::move(outside);
    outside.clear();
    for (const Entry& e : secondChance) {
        // Only a place below the last filled row, or above a smaller value, takes him back.
        if (rows.size() < static_cast<std::size_t>(TopRanks) || rows.back().value < e.value) insert(e);
    }

    for (int j = 1; j <= TopRanks; ++j) {
        const Entry e = j <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(j - 1)] : Entry{};
        (*t.name)[j] = e.name;
        if (drivers) (*t.id)[j] = e.id;
        if (t.wholeValue)
            (*t.wholeValue)[j] = static_cast<i16>(e.value);
        else
            (*t.pointValue)[j] = static_cast<float>(e.value);
    }
}

// ---- Season files ------------------------------------------------------------------------

std::string YearText(int year) {
    const std::string s = std::to_string(year);
    return s.size() > 4 ? s.substr(s.size() - 4) : s;
}

std::string SeasonFileText(const std::vector<int>& points, const std::vector<std::string>& names,
                           const std::vector<std::array<i16, RaceCount>>& races) {
    const std::vector<int> order = ChampionshipOrder(points);
    RecordWriter out;
    out.num(Number(static_cast<int>(order.size())));
    out.endLine();
    for (int i : order) {
        out.str(names[i - 1]);
        for (i16 p : races[i - 1]) out.i16(p);
        out.endLine();
    }
    return out.text();
}

} // namespace

void UpdateRecordTables(World& w) {
    const auto tables = TopTables(w);
    for (int k = 1; k <= 15; ++k) {
        const TopTableRef& t = tables[k - 1];
        RebuildTable(t, t.id ? DriverCandidates(w, k) : TeamCandidates(w, k));
    }
}

std::vector<int> ChampionshipOrder(const std::vector<int>& points) {
    std::vector<int> order;
    for (int i = 1; i <= static_cast<int>(points.size()); ++i)
        if (points[i - 1] != 0) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return points[a - 1] > points[b - 1]; });
    return order;
}

std::string SeasonFileName(SeasonFileKind kind, int year) {
    return (kind == SeasonFileKind::Drivers ? "stat" : "stad") + YearText(year) + ".444";
}

std::filesystem::path SeasonFilePath(const Game& g, SeasonFileKind kind, int year) {
    return SlotFolder(g.saveDir, g.world().SaveSlot) / SeasonFileName(kind, year);
}

std::string DriverSeasonFileText(const World& w) {
    // Only the first hundred slots (the teams' seats and the front of the pool) are listed.
    int last = 0;
    for (int p = 1; p <= 100; ++p)
        if (w.PersonSeasonPoints[p] > 0) last = p;
    std::vector<int> points;
    std::vector<std::string> names;
    std::vector<std::array<i16, RaceCount>> races;
    for (int p = 1; p <= last; ++p) {
        points.push_back(w.PersonSeasonPoints[p]);
        names.push_back(w.PersonName[p]);
        std::array<i16, RaceCount> r{};
        for (int k = 1; k <= RaceCount; ++k) r[k - 1] = w.PersonRaceResult(k, p);
        races.push_back(r);
    }
    return SeasonFileText(points, names, races);
}

std::string TeamSeasonFileText(const World& w) {
    std::vector<int> points;
    std::vector<std::string> names;
    std::vector<std::array<i16, RaceCount>> races;
    for (int t = 1; t <= w.teamCount(); ++t) {
        points.push_back(w.TeamSeasonPoints[t]);
        names.push_back(w.TeamName[t]);
        std::array<i16, RaceCount> r{};
        for (int k = 1; k <= RaceCount; ++k) r[k - 1] = w.TeamRacePoints(k, t);
        races.push_back(r);
    }
    return SeasonFileText(points, names, races);
}

bool WriteSeasonFiles(Game& g) {
    const World& w = g.world();
    const int year = w.SeasonYear.floorInt();
    if (w.SaveSlot < 1 || w.SaveSlot > SaveSlots) {
        // A game without a slot (its save failed) has no folder of its own to write into.
        if (g.dialogs)
            g.dialogs->tell(
                Tr("Tilastot"),
                Fill(Tr("Kauden {1} tilastoja ei tallennettu, koska tallennuspaikkaa ei ole valittu."),
                     year));
        return false;
    }
    try {
        const auto dir = SlotFolder(g.saveDir, w.SaveSlot);
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec)
            throw FileError(
                dir.string(), 0, 0,
                Fill(Tr("Kansiota {1} ei voi luoda, koska {2}."), dir.string(), SystemErrorReason(ec)));
        // Another copy of the game working in the slot finishes first.
        const SlotLock lock(g.saveDir, w.SaveSlot);
        WriteFileAtomic(SeasonFilePath(g, SeasonFileKind::Drivers, year), DriverSeasonFileText(w));
        WriteFileAtomic(SeasonFilePath(g, SeasonFileKind::Teams, year), TeamSeasonFileText(w));
    } catch (const FileError& e) {
        if (g.dialogs)
            g.dialogs->tell(Tr("Tilastot"),
                            Fill(Tr("Kauden {1} tilastoja ei voitu tallentaa.\n{2}"), year, e.what()));
        return false;
    }
    return true;
}

SeasonArchiveRead ReadSeasonArchive(Game& g, SeasonFileKind kind, int year) {
    World& w = g.world();
    for (int k = 1; k <= ArchiveEntries; ++k) {
        w.SeasonArchiveName[k] = "";
        for (int r = 1; r <= RaceCount; ++r) w.SeasonArchivePoints(r, k) = Number();
    }
    w.ArchiveEntryCount = 0;

    const auto path = SeasonFilePath(g, kind, year);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return {SeasonArchiveRead::Status::Missing,
                Fill(Tr("Kauden {1} tilastotiedostoa {2} ei löydy."), year, path.filename().string())};

    int rows = 0;
    try {
        RecordReader in = RecordReader::fromFile(path);
        const int count = in.readCount(0, 32767);
        // The buffer holds seventy rows; a longer list shows its first seventy.
        const int wanted = std::min(count, ArchiveEntries);
        for (int k = 1; k <= wanted; ++k) {
            std::string name = in.readString();
            std::array<Number, RaceCount> points;
            for (auto& p : points) p = in.readNumber();
            // A row counts only once it has been read whole.
            w.SeasonArchiveName[k] = name;
            for (int r = 1; r <= RaceCount; ++r) w.SeasonArchivePoints(r, k) = points[r - 1];
            w.ArchiveEntryCount = rows = k;
        }
        if (count > ArchiveEntries)
            return {SeasonArchiveRead::Status::Damaged,
                    Fill(Tr("Kauden {1} tilastoissa on {2} riviä; näytetään {3} ensimmäistä."), year, count,
                         ArchiveEntries)};
    } catch (const FileError& e) {
        return {SeasonArchiveRead::Status::Damaged,
                // TRANSLATORS: {2} is a count of rows, {3} what was wrong in the file.
                Fill(TrN("Kauden {1} tilastoista voitiin lukea {2} riviä.\n{3}",
                         "Kauden {1} tilastoista voitiin lukea {2} riviä.\n{3}", rows),
                     year, rows, e.what())};
    }
    return {};
}

} // namespace vp
