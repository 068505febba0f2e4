// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DataLoader.h"

#include <algorithm>
#include <memory>
#include <string>

#include "world/Tr.h"

namespace vp {

// A linear search of the seven years; any other year has no season files to load.
bool IsStartingYear(int year) {
    return std::find(StartingYears.begin(), StartingYears.end(), year) != StartingYears.end();
}

void ReadNamePoolFile(RecordReader& in, World& w, NamePoolFile which) {
    // Reads a count from 1 to the pool's capacity() and stores it before the names, then fills
    // slots 1..n. A failure after the count leaves a partly filled pool, which the loaders throw
    // away with their copy of the world.
    auto readPool = [&](auto& pool, Number& count) {
        const int n = in.readCount(1, static_cast<int>(pool.capacity()));
        count = n;
        for (int i = 1; i <= n; ++i) pool[i] = in.readString();
    };
    switch (which) {
    case NamePoolFile::Sponsors:
        readPool(w.SponsorNamePool, w.SponsorNameCount);
        break;
    case NamePoolFile::Engines:
        readPool(w.EngineNamePool, w.EngineNameCount);
        break;
    case NamePoolFile::Oils:
        readPool(w.OilNamePool, w.OilNameCount);
        break;
    case NamePoolFile::Tyres:
        readPool(w.TyreNamePool, w.TyreNameCount);
        break;
    }
    in.expectEnd();
}

void ReadNameGroupFile(RecordReader& in, World& w, int g) {
    // The file holds two counted lists in a row, countries for group g and then surnames, and each
    // needs at least one entry.
    const int m = in.readCount(1, CountriesPerGroup);
    w.CountryCount[g] = static_cast<i16>(m);
    for (int i = 1; i <= m; ++i) w.CountryPool(i, g) = in.readString();
    const int n = in.readCount(1, SurnamesPerGroup);
    w.SurnameCount[g] = n;
    for (int i = 1; i <= n; ++i) w.SurnamePool(i, g) = in.readString();
    in.expectEnd();
}

void ReadSeasonTeamsFile(RecordReader& in, World& w) {
    // Fields are read strictly in file order with no tags, so moving or adding a read here changes
    // the file format.
    const int teams = in.readCount(1, MaxTeams);
    w.TeamCount = teams;
    w.NextPersonId = in.readInt16();
    if (w.NextPersonId < 1) in.fail(Tr("seuraava henkilönumero ei ole positiivinen"));

    for (int t = 1; t <= teams; ++t) {
        w.TeamName[t] = in.readString();
        w.TeamPrincipal[t] = in.readString();
        w.TeamDesignerName[t] = in.readString();
        for (int k = 1; k <= 5; ++k) w.TeamDesignerSkill(k, t) = in.readInt16();
        w.TeamDesignerContract[t] = in.readInt16();
        w.TeamDesignerSalary[t] = in.readCurrency();
        w.TeamDesignerAge[t] = in.readInt16();
        w.TeamEngineName[t] = in.readString();
        w.TeamEngineLevel[t] = in.readCurrency();
        w.TeamEngineReliability[t] = in.readCurrency();
        w.TeamEngineContract[t] = in.readInt16();
        w.TeamEnginePrice[t] = in.readCurrency();
        w.TeamTyreName[t] = in.readString();
        w.TeamTyreLevel(1, t) = in.readCurrency();
        w.TeamTyreLevel(2, t) = in.readCurrency();
        w.TeamTyreContract[t] = in.readInt16();
        w.TeamTyrePrice[t] = in.readCurrency();
        w.TeamOilName[t] = in.readString();
        w.TeamOilLevel[t] = in.readCurrency();
        w.TeamOilReliability[t] = in.readCurrency();
        w.TeamOilContract[t] = in.readInt16();
        w.TeamOilPrice[t] = in.readCurrency();
        w.TeamSponsorName[t] = in.readString();
        w.TeamSponsorMoney[t] = in.readCurrency();
        w.TeamSponsorContract[t] = in.readInt16();
    }
    // Four person records per team follow the team blocks: 11 teams give persons 1..44.
    for (int p = 1; p <= 4 * teams; ++p) {
        w.PersonName[p] = in.readString();
        w.PersonId[p] = in.readInt16();
        w.PersonNationality[p] = in.readString();
        for (int k = 1; k <= 5; ++k) w.PersonSkill(k, p) = in.readInt16();
        w.PersonContract[p] = in.readInt16();
        w.PersonSalary[p] = in.readCurrency();
        w.PersonAge[p] = in.readInt16();
        w.PersonRacesTotal[p] = in.readInt16();
        w.PersonWinsTotal[p] = in.readInt16();
        w.PersonPolesTotal[p] = in.readInt16();
        w.PersonFastestLapsTotal[p] = in.readInt16();
        w.PersonPointsTotal[p] = in.readFloat32();
        w.PersonTitles[p] = in.readInt16();
    }
    // The teams' all-time totals, development budgets and part levels follow. Each is its own pass
    // over all teams rather than one block per team.
    for (int t = 1; t <= teams; ++t) {
        w.TeamRacesTotal[t] = in.readInt16();
        w.TeamWinsTotal[t] = in.readInt16();
        w.TeamPolesTotal[t] = in.readInt16();
        w.TeamFastestLapsTotal[t] = in.readInt16();
        w.TeamPointsTotal[t] = in.readFloat32();
        w.TeamDriverTitles[t] = in.readInt16();
        w.TeamConstructorTitles[t] = in.readInt16();
    }
    for (int t = 1; t <= teams; ++t)
        for (int a = 1; a <= DevelopmentAreas; ++a) w.TeamDevelopmentBudget(a, t) = in.readCurrency();
    for (int t = 1; t <= teams; ++t) {
        w.TeamAeroLevel[t] = in.readCurrency();
        w.TeamCoolingLevel[t] = in.readCurrency();
        w.TeamGearboxLevel[t] = in.readCurrency();
        w.TeamGearboxReliability[t] = in.readCurrency();
        w.TeamElectronicsLevel[t] = in.readCurrency();
        w.TeamElectronicsReliability[t] = in.readCurrency();
    }
    // The calendar and the gadget rules have fixed lengths, RaceCount weeks and RuleGadgetCount
    // flags, with no count in the file.
    for (int r = 1; r <= RaceCount; ++r) w.RaceWeek[r] = in.readNumber();
    for (int g = 1; g <= RuleGadgetCount; ++g) w.GadgetAllowed[g] = in.readBool();
    in.expectEnd();
}

void ReadTrackFile(RecordReader& in, World& w) {
    // There is no count field: the file always holds TrackSlots entries of four strings each, and
    // length and laps stay text as read.
    for (int k = 1; k <= TrackSlots; ++k) {
        w.TrackPlace[k] = in.readString();
        w.TrackCountry[k] = in.readString();
        w.TrackLength[k] = in.readString();
        w.TrackLaps[k] = in.readString();
    }
    in.expectEnd();
}

void ReadManagerFile(RecordReader& in, World& w) {
    const int n = in.readCount(1, ManagerPoolSize);
    w.ManagerNameCount = static_cast<i16>(n);
    // Each name is compared with every earlier one, so the first repeated name fails the file.
    for (int i = 1; i <= n; ++i) {
        w.ManagerNamePool[i] = in.readString();
        for (int j = 1; j < i; ++j)
            if (w.ManagerNamePool[j] == w.ManagerNamePool[i])
                in.fail(Tr("sama manageri on listassa kahdesti"));
    }
    in.expectEnd();
}

void ReadRecordTablesFile(RecordReader& in, World& w) {
    auto tables = TopTables(w);
    // The file holds the thirteen counted tables; the two averages (7 and 15) are computed in play.
    for (std::size_t c = 0; c < tables.size(); ++c) {
        if (c == 6 || c == 14) continue;
        TopTableRef& t = tables[c];
        // A table may be empty (count 0) and holds at most TopRanks rows. A row is a name, then a
        // value whose type the table sets, then an id when the table keeps one.
        const int n = in.readCount(0, TopRanks);
        for (int k = 1; k <= n; ++k) {
            (*t.name)[k] = in.readString();
            if (t.wholeValue)
                (*t.wholeValue)[k] = in.readInt16();
            else
                (*t.pointValue)[k] = in.readFloat32();
            if (t.id) (*t.id)[k] = in.readInt16();
        }
    }
    in.expectEnd();
}

namespace {

// Opens the file as a RecordReader and hands it to the reader function; exceptions from either
// pass straight through.
template <class Fn> void readFile(const std::filesystem::path& path, Fn&& fn) {
    RecordReader in = RecordReader::fromFile(path);
    fn(in);
}

} // namespace

void LoadNamePools(Game& g) {
    // Starts from a full copy of the current world, so fields these files do not set keep their
    // values when it is adopted.
    auto fresh = std::make_unique<World>(g.world());
    World& w = *fresh;
    const std::pair<const char*, NamePoolFile> pools[] = {{"sponsori.444", NamePoolFile::Sponsors},
                                                          {"moottori.444", NamePoolFile::Engines},
                                                          {"oljyt.444", NamePoolFile::Oils},
                                                          {"renkaat.444", NamePoolFile::Tyres}};
    // The files are read in this order, and the first failure throws, leaving the later ones
    // unread and g's world unchanged.
    for (const auto& pool : pools)
        readFile(g.dataDir / pool.first, [&](RecordReader& in) { ReadNamePoolFile(in, w, pool.second); });
    // The group files are driver1.444 up to driver{NameGroups}.444, each read into its own group
    // index.
    for (int group = 1; group <= NameGroups; ++group)
        readFile(g.dataDir / ("driver" + std::to_string(group) + ".444"),
                 [&](RecordReader& in) { ReadNameGroupFile(in, w, group); });
    g.adoptWorld(std::move(fresh));
}

void LoadSeasonData(Game& g) {
    const int year = g.world().SeasonYear.floorInt();
    const std::string y = std::to_string(year);
    // The year is checked before anything is copied or opened, so an unknown year fails without
    // touching the disk. The error names data{year}.444.
    if (!IsStartingYear(year))
        throw FileError("data" + y + ".444", 0, 0,
                        Fill(Tr("Vuodelle {1} ei ole kausitiedostoja (data{1}.444)."), y));

    auto fresh = std::make_unique<World>(g.world());
    World& w = *fresh;
    readFile(g.dataDir / ("data" + y + ".444"), [&](RecordReader& in) { ReadSeasonTeamsFile(in, w); });
    readFile(g.dataDir / ("rata" + y + ".444"), [&](RecordReader& in) { ReadTrackFile(in, w); });
    // The lap records are reset in the copy after the track file, so a new season never carries
    // records over from the world it was copied from.
    for (int k = 1; k <= TrackSlots; ++k) {
        w.TrackRecordTime[k] = NoTrackRecord;
        w.TrackRecordDriver[k] = NotRecorded;
        w.TrackRecordTeam[k] = NotRecorded;
        w.TrackRecordYear[k] = NotRecorded;
    }
    // manageri.444 is the same file whatever the year; only the teams, tracks and record tables
    // depend on it.
    readFile(g.dataDir / "manageri.444", [&](RecordReader& in) { ReadManagerFile(in, w); });
    readFile(g.dataDir / ("stat" + y + ".444"), [&](RecordReader& in) { ReadRecordTablesFile(in, w); });
    // Reseeding comes after the adoption, so a failed load neither replaces the world nor touches
    // the generator.
    g.adoptWorld(std::move(fresh));
    g.random.reseedFromClock();
}

} // namespace vp
