// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <map>
#include <set>

#include "files/Cp1252.h"
#include "files/DataLoader.h"
#include "files/RecordFormat.h"
#include "support/TestSupport.h"

using namespace vp;

namespace {

// A fixed seed of 1 gives every game built here the same generator state.
Game GameWithData(const std::filesystem::path& dir) {
    return Game(dir, {}, nullptr, Random::seeded(1));
}

// Loads name pools first, then the season chosen by year from dir.
Game LoadedSeason(int year, const std::filesystem::path& dir = test::ShippedDataDir()) {
    Game g = GameWithData(dir);
    LoadNamePools(g);
    g.world().SeasonYear = year;
    LoadSeasonData(g);
    return g;
}

// The fields of a record file as (quoted?, text) pairs, for re-laying a file out.
std::vector<std::pair<bool, std::string>> Fields(const std::string& utf8) {
    std::vector<std::pair<bool, std::string>> out;
    std::size_t i = 0;
    // Skips spaces and line breaks, then reads either a quoted field up to the next quote or a
    // bare field up to a comma or line break, then steps over one comma. For "A",12 CR LF "B" this
    // gives (true,A), (false,12), (true,B).
    while (i < utf8.size()) {
        while (i < utf8.size() && (utf8[i] == ' ' || utf8[i] == '\r' || utf8[i] == '\n')) ++i;
        if (i >= utf8.size()) break;
        if (utf8[i] == '"') {
            const auto close = utf8.find('"', i + 1);
            out.push_back({true, utf8.substr(i + 1, close - i - 1)});
            i = close + 1;
        } else {
            const auto end = utf8.find_first_of(",\r\n", i);
            out.push_back({false, utf8.substr(i, end == std::string::npos ? std::string::npos : end - i)});
            i = end == std::string::npos ? utf8.size() : end;
        }
        if (i < utf8.size() && utf8[i] == ',') ++i;
    }
    return out;
}

// Rejoins the fields with sep, quoting those that were quoted, and ends with CR LF. A sep of ","
// gives one line; "\r\n" gives one field per line.
std::string Layout(const std::vector<std::pair<bool, std::string>>& fields, const std::string& sep) {
    std::string s;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k) s += sep;
        s += fields[k].first ? "\"" + fields[k].second + "\"" : fields[k].second;
    }
    return s + "\r\n";
}

} // namespace

TEST(LoadNamePools, ShippedPoolsFillEveryGroupWithinCapacity) {
    Game g = GameWithData(test::ShippedDataDir());
    LoadNamePools(g);
    const World& w = g.world();
    EXPECT_GE(w.SponsorNameCount.value(), 38); // the evening sponsor offers draw from 1..38
    EXPECT_LE(w.SponsorNameCount.value(), SponsorPoolSize);
    for (const Number* n : {&w.SponsorNameCount, &w.EngineNameCount, &w.OilNameCount, &w.TyreNameCount})
        EXPECT_GT(n->value(), 0);
    std::set<std::string> sponsors;
    for (int i = 1; i <= w.SponsorNameCount.floorInt(); ++i) {
        EXPECT_FALSE(w.SponsorNamePool[i].empty());
        sponsors.insert(w.SponsorNamePool[i]);
    }
    // A set collapses repeats, so its size equals the count only if every sponsor name is
    // distinct. The same check runs below for each group's surnames.
    EXPECT_EQ(static_cast<int>(sponsors.size()), w.SponsorNameCount.floorInt()) << "sponsor names repeat";
    // Named g2 so it doesn't shadow the Game g.
    for (int g2 = 1; g2 <= NameGroups; ++g2) {
        EXPECT_GE(w.CountryCount[g2], 1) << g2;
        EXPECT_LE(w.CountryCount[g2], CountriesPerGroup) << g2;
        EXPECT_GE(w.SurnameCount[g2].value(), 50) << g2;
        std::set<std::string> names;
        for (int i = 1; i <= w.SurnameCount[g2].floorInt(); ++i) names.insert(w.SurnamePool(i, g2));
        EXPECT_EQ(static_cast<int>(names.size()), w.SurnameCount[g2].floorInt())
            << "surnames repeat in group " << g2;
    }
    EXPECT_EQ(w.CountryPool(1, 1), "Suomi");
}

class ShippedSeason : public ::testing::TestWithParam<int> {};

// Checks one shipped starting year against the ranges the game relies on: team count, persons,
// teams, race calendar, tracks and the all-time tables.
TEST_P(ShippedSeason, LoadsWithItsInvariants) {
    const int year = GetParam();
    Game g = LoadedSeason(year);
    const World& w = g.world();
    const std::map<int, int> teamsByYear = {{1982, 12}, {1988, 12}, {1992, 12}, {2000, 11},
                                            {2001, 11}, {2002, 11}, {2003, 10}};
    ASSERT_EQ(w.teamCount(), teamsByYear.at(year));

    // Every nationality must appear in some group's country pool, so all the pools are gathered
    // into one set first.
    std::set<std::string> countries;
    for (int gr = 1; gr <= NameGroups; ++gr)
        for (int c = 1; c <= w.CountryCount[gr]; ++c) countries.insert(w.CountryPool(c, gr));

    std::set<int> ids;
    std::map<int, int> slotOfId;
    // Slots past personSlotsInUse must be empty in the file. Inside that range, a slot has a name
    // exactly when it has a non-zero id, and no id repeats.
    for (int p = 1; p <= MaxPersons; ++p) {
        const bool occupied = !w.PersonName[p].empty();
        if (p > w.personSlotsInUse()) {
            EXPECT_FALSE(occupied) << "pool slot " << p << " filled by the data file";
            continue;
        }
        EXPECT_EQ(occupied, w.PersonId[p] != 0) << "slot " << p;
        if (!occupied) continue;
        EXPECT_TRUE(ids.insert(w.PersonId[p]).second) << "id " << w.PersonId[p] << " used twice";
        slotOfId[w.PersonId[p]] = p;
        EXPECT_TRUE(countries.count(w.PersonNationality[p]))
            << w.PersonName[p] << ": " << w.PersonNationality[p];
        for (int k = 1; k <= 5; ++k) {
            EXPECT_GE(w.PersonSkill(k, p), 10) << w.PersonName[p];
            EXPECT_LE(w.PersonSkill(k, p), 20) << w.PersonName[p];
        }
        EXPECT_GE(w.PersonAge[p], 16);
        EXPECT_LE(w.PersonAge[p], 45);
    }
    for (int t = 1; t <= w.teamCount(); ++t) {
        EXPECT_FALSE(w.TeamName[t].empty());
        EXPECT_FALSE(w.PersonName[FirstDriverSlot(t)].empty()) << w.TeamName[t];
        EXPECT_FALSE(w.PersonName[SecondDriverSlot(t)].empty()) << w.TeamName[t];
        EXPECT_GT(w.PersonContract[FirstDriverSlot(t)], 0) << w.TeamName[t];
        EXPECT_FALSE(w.TeamDesignerName[t].empty()) << w.TeamName[t];
        EXPECT_FALSE(w.TeamEngineName[t].empty()) << w.TeamName[t];
        EXPECT_GT(w.TeamEngineContract[t], 0) << w.TeamName[t];
        EXPECT_FALSE(w.TeamTyreName[t].empty()) << w.TeamName[t];
        EXPECT_FALSE(w.TeamOilName[t].empty()) << w.TeamName[t];
        EXPECT_FALSE(w.TeamSponsorName[t].empty()) << w.TeamName[t];
        for (int k = 1; k <= 5; ++k) {
            EXPECT_GE(w.TeamDesignerSkill(k, t), 10);
            EXPECT_LE(w.TeamDesignerSkill(k, t), 20);
        }
        // Each of the twelve part levels lies in (0, 20], and each development budget lies in [0,
        // 10].
        for (const Currency level :
             {w.TeamAeroLevel[t], w.TeamCoolingLevel[t], w.TeamGearboxLevel[t], w.TeamGearboxReliability[t],
              w.TeamElectronicsLevel[t], w.TeamElectronicsReliability[t], w.TeamEngineLevel[t],
              w.TeamEngineReliability[t], w.TeamOilLevel[t], w.TeamOilReliability[t], w.TeamTyreLevel(1, t),
              w.TeamTyreLevel(2, t)}) {
            EXPECT_GT(level, Currency(0)) << w.TeamName[t];
            EXPECT_LE(level, Currency(20)) << w.TeamName[t];
        }
        for (int a = 1; a <= DevelopmentAreas; ++a) {
            EXPECT_GE(w.TeamDevelopmentBudget(a, t), Currency(0));
            EXPECT_LE(w.TeamDevelopmentBudget(a, t), Currency(10));
        }
    }
    // Team 1 was last season's champion and has the strongest car.
    auto carSum = [&](int t) {
        // Car strength is the plain sum of five levels, with reliabilities left out.
        return (w.TeamAeroLevel[t] + w.TeamCoolingLevel[t] + w.TeamGearboxLevel[t] +
                w.TeamElectronicsLevel[t] + w.TeamEngineLevel[t])
            .toDouble();
    };
    for (int t = 2; t <= w.teamCount(); ++t) EXPECT_GE(carSum(1), carSum(t)) << w.TeamName[t];

    // Races fall between weeks 7 and 43, each strictly later than the one before.
    for (int r = 1; r <= RaceCount; ++r) {
        EXPECT_GE(w.RaceWeek[r].value(), 7);
        EXPECT_LE(w.RaceWeek[r].value(), 43);
        if (r > 1) {
            EXPECT_GT(w.RaceWeek[r].value(), w.RaceWeek[r - 1].value()) << "race " << r;
        }
    }
    std::set<std::string> places;
    for (int k = 1; k <= TrackSlots; ++k) {
        EXPECT_TRUE(places.insert(w.TrackPlace[k]).second) << w.TrackPlace[k];
        EXPECT_FALSE(w.TrackCountry[k].empty());
        double length = 0;
        const std::string& len = w.TrackLength[k];
        // from_chars must consume the whole length text, so a comma decimal or trailing text
        // fails, and the result doesn't depend on locale.
        auto r = std::from_chars(len.data(), len.data() + len.size(), length);
        EXPECT_TRUE(r.ec == std::errc() && r.ptr == len.data() + len.size()) << len;
        EXPECT_GT(length, 1.5);
        EXPECT_LT(length, 25.0); // the old Nordschleife is among the spare venues
        const int laps = std::stoi(w.TrackLaps[k]);
        // Laps times length bounds the race distance; for example, 4.5 km over 60 laps is 270,
        // inside 250–340.
        EXPECT_GT(laps * length, 250) << w.TrackPlace[k];
        EXPECT_LT(laps * length, 340) << w.TrackPlace[k];
        EXPECT_EQ(w.TrackRecordTime[k].value(), NoTrackRecord);
        EXPECT_EQ(w.TrackRecordDriver[k], "Ei tilastoitu");
    }
    EXPECT_GE(w.ManagerNameCount, 12);

    // TOP-20: ranks in order; a current driver's row carries his id and his career figure.
    World copy = w;
    // maxId starts at the largest slot id and grows with every id found in the tables.
    // NextPersonId must therefore also exceed ids of people who hold no slot.
    int maxId = ids.empty() ? 0 : *ids.rbegin();
    for (const TopTableRef& t : TopTables(copy)) {
        for (int k = 1; k <= TopRanks; ++k) {
            // A blank rank must carry 0. A filled rank needs the rank above it filled and a value
            // no greater, so ranks fill from 1 without gaps and in falling order.
            const bool filled = !(*t.name)[k].empty();
            const double v = t.wholeValue ? (*t.wholeValue)[k] : (*t.pointValue)[k];
            if (!filled) {
                EXPECT_EQ(v, 0) << t.heading << " rank " << k;
                continue;
            }
            if (k > 1) {
                const double prev = t.wholeValue ? (*t.wholeValue)[k - 1] : (*t.pointValue)[k - 1];
                EXPECT_FALSE((*t.name)[k - 1].empty()) << t.heading << ": gap before rank " << k;
                EXPECT_LE(v, prev) << t.heading << " rank " << k;
            }
            if (!t.id) continue;
            const int id = (*t.id)[k];
            EXPECT_GT(id, 0) << t.heading;
            maxId = std::max(maxId, id);
            // Ids without a slot belong to people outside this season's field. Only current
            // drivers get their name and career totals matched, choosing the total by the table's
            // heading.
            auto it = slotOfId.find(id);
            if (it == slotOfId.end()) continue;
            const int p = it->second;
            EXPECT_EQ((*t.name)[k], w.PersonName[p]) << t.heading;
            const std::string heading = t.heading;
            if (heading == "Eniten kilpailuja, kuljettajat") {
                EXPECT_EQ(v, w.PersonRacesTotal[p]);
            }
            if (heading == "Eniten pisteitä, kuljettajat") {
                // EXPECT_FLOAT_EQ compares at float precision, allowing small rounding differences
                // in the points total.
                EXPECT_FLOAT_EQ(static_cast<float>(v), w.PersonPointsTotal[p]);
            }
            if (heading == "Eniten voittoja, kuljettajat") {
                EXPECT_EQ(v, w.PersonWinsTotal[p]);
            }
            if (heading == "Eniten paaluja, kuljettajat") {
                EXPECT_EQ(v, w.PersonPolesTotal[p]);
            }
            if (heading == "Eniten mestaruuksia, kuljettajat") {
                EXPECT_EQ(v, w.PersonTitles[p]);
            }
        }
    }
    EXPECT_EQ(w.TopDriverAverageName[1], ""); // computed in play, never read
    EXPECT_GT(w.NextPersonId, maxId);
}

// Runs the test once for each year in StartingYears.
INSTANTIATE_TEST_SUITE_P(AllStartingYears, ShippedSeason, ::testing::ValuesIn(StartingYears));

// Re-lays four 1988 files twice: once with every field on one line, once with one field per line.
// Both loads must equal the load of the untouched folder, so the reader goes by fields, not lines.
TEST(LoadSeasonData, LineLayoutDoesNotMatter) {
    test::TempDir oneLine, onePerLine;
    test::CopyDataDir(oneLine.path());
    test::CopyDataDir(onePerLine.path());
    for (const char* file : {"data1988.444", "rata1988.444", "stat1988.444", "manageri.444"}) {
        // Decoding from CP-1252 before splitting and encoding back afterwards keeps the bytes of
        // non-ASCII text intact.
        const std::string text = DecodeCp1252(test::ReadBytes(test::ShippedDataDir() / file));
        const auto fields = Fields(text);
        test::WriteBytes(oneLine / file, EncodeCp1252(Layout(fields, ",")));
        test::WriteBytes(onePerLine / file, EncodeCp1252(Layout(fields, "\r\n")));
    }
    Game a = LoadedSeason(1988, oneLine.path());
    Game b = LoadedSeason(1988, onePerLine.path());
    Game c = LoadedSeason(1988);
    EXPECT_TRUE(a.world() == c.world());
    EXPECT_TRUE(b.world() == c.world());
}

// A record set on track 4 before a second LoadSeasonData is reset to NoTrackRecord, with
// placeholder driver and year text.
TEST(LoadSeasonData, ClearsLapRecordsWhateverThePreviousGameHeld) {
    Game g = LoadedSeason(2001);
    g.world().TrackRecordTime[4] = 81.5;
    g.world().TrackRecordDriver[4] = "K. Entinen";
    LoadSeasonData(g);
    EXPECT_EQ(g.world().TrackRecordTime[4].value(), NoTrackRecord);
    EXPECT_EQ(g.world().TrackRecordDriver[4], "Ei tilastoitu");
    EXPECT_EQ(g.world().TrackRecordYear[4], "Ei tilastoitu");
}

// Each LoadSeasonData adds exactly one reseed, even with no name pools loaded.
TEST(LoadSeasonData, ReseedsTheGenerator) {
    Game g = GameWithData(test::ShippedDataDir());
    g.world().SeasonYear = 2000;
    const int before = g.random.reseedCount();
    LoadSeasonData(g);
    EXPECT_EQ(g.random.reseedCount(), before + 1);
}

// Each damaged file stops the load with a message naming the file, and the running world
// keeps exactly what it had.
TEST(DataLoaders, DamagedFilesFailNamingTheFileAndLeaveTheWorldAlone) {
    // namePools picks the loader under test. True runs LoadNamePools on the damaged pool file;
    // false loads the intact pools first, then LoadSeasonData for 2000.
    struct Case {
        const char* file;
        std::function<std::string(const std::string&)> damage; // takes and gives UTF-8 text
        bool namePools;
    };
    auto replaceFirst = [](std::string s, const std::string& from, const std::string& to) {
        const auto at = s.find(from);
        if (at != std::string::npos) s.replace(at, from.size(), to);
        return s;
    };
    // The damages are a missing file, a truncated file, an extra trailing field, a leading field
    // swapped for another number, a manager name swapped, and a #FALSE# token replaced by other
    // text.
    const Case cases[] = {
        {"data2000.444", nullptr, false},                                                        // missing
        {"data2000.444", [](const std::string& s) { return s.substr(0, s.size() / 2); }, false}, // short
        {"rata2000.444", [](const std::string& s) { return s.substr(0, s.size() - 12); }, false},
        {"stat2000.444", [](const std::string& s) { return s + "\"ylimääräinen\"\r\n"; }, false}, // trailing
        {"manageri.444", [](const std::string& s) { return "31" + s.substr(s.find_first_of(",\r\n")); },
         false},
        {"manageri.444", [&](const std::string& s) { return replaceFirst(s, "M. Brenner", "K. Aaltola"); },
         false},
        {"data2000.444", [&](const std::string& s) { return replaceFirst(s, "#FALSE#", "#EI#"); }, false},
        {"data2000.444", [](const std::string& s) { return "14" + s.substr(s.find_first_of(",\r\n")); },
         false},
        {"stat2000.444", [](const std::string& s) { return "21" + s.substr(s.find_first_of(",\r\n")); },
         false},
        {"sponsori.444", [](const std::string& s) { return "51" + s.substr(s.find_first_of(",\r\n")); },
         true},
        {"driver3.444", [](const std::string& s) { return "10" + s.substr(s.find_first_of(",\r\n")); }, true},
        {"renkaat.444", nullptr, true},
        {"oljyt.444", [](const std::string& s) { return s.substr(0, s.size() - 8); }, true},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        test::CopyDataDir(dir.path());
        Game g = GameWithData(dir.path());
        g.world().SeasonYear = 2000;
        // These markers would be overwritten by a load, so any partial load shows up in the
        // comparison with before.
        g.world().TeamName[1] = "Ennallaan";
        g.world().SponsorNamePool[1] = "Ennallaan";
        if (!c.namePools) LoadNamePools(g);
        // The snapshot is taken after any intact pools are loaded and before the damage is
        // written.
        const auto before = std::make_unique<World>(g.world());
        if (c.damage)
            test::WriteBytes(dir / c.file,
                             EncodeCp1252(c.damage(DecodeCp1252(test::ReadBytes(dir / c.file)))));
        else
            std::filesystem::remove(dir / c.file);
        // The loader must throw a FileError naming the file; returning normally counts as a
        // failure. Either way the world must still equal the snapshot.
        try {
            if (c.namePools)
                LoadNamePools(g);
            else
                LoadSeasonData(g);
            ADD_FAILURE() << "no error for damaged " << c.file;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
        }
        EXPECT_TRUE(g.world() == *before) << c.file << ": the world changed";
    }
}

// 1995 is not among the shipped years, so with no season files for it the load throws FileError.
TEST(LoadSeasonData, YearsWithoutFilesAreRefused) {
    Game g = GameWithData(test::ShippedDataDir());
    g.world().SeasonYear = 1995;
    EXPECT_THROW(LoadSeasonData(g), FileError);
}
