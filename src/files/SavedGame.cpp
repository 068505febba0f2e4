// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SavedGame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>

#include "files/Cp1252.h"
#include "files/DataLoader.h"
#include "files/FileIo.h"
#include "world/Ranges.h"
#include "world/Tr.h"

namespace vp {

namespace {

// One description of the saved game's field order serves both directions: the writer
// archive writes each field it is shown, the reader archive fills it.
struct WriteArchive {
    RecordWriter out;
    void str(std::string& v) { out.str(v); }
    void i16(std::int16_t& v) { out.i16(v); }
    void f32(float& v) { out.f32(v); }
    void cur(Currency& v) { out.cur(v); }
    void num(Number& v) { out.num(v); }
    void boolean(bool& v) { out.boolean(v); }
    void line() { out.endLine(); }
    void run() { out.endRun(); }
    // The count of the manager names, held to the range the reader takes.
    void count(std::int16_t& v, int capacity) {
        if (v < 0 || v > capacity)
            throw RecordWriteError(Fill(Tr("nimien määrä {1} ei ole välillä 0..{2}"), v, capacity));
        out.i16(v);
    }
};

struct ReadArchive {
    RecordReader& in;
    void str(std::string& v) { v = in.readString(); }
    void i16(std::int16_t& v) { v = in.readInt16(); }
    void f32(float& v) { v = in.readFloat32(); }
    void cur(Currency& v) { v = in.readCurrency(); }
    void num(Number& v) { v = in.readNumber(); }
    void boolean(bool& v) { v = in.readBool(); }
    void line() {}
    void run() {}
    void count(std::int16_t& v, int capacity) { v = static_cast<std::int16_t>(in.readCount(0, capacity)); }
};

// The thirteenth team's pool and gadget fields do not fit the twelve-team blocks; this record,
// written only in a thirteen-team game, keeps them. Files without it load as before.
const char* const ThirteenthTeamMark = "Talli 13";

template <class A> void TransferGame(A& a, World& w, int teams, int players) {
    for (int k = 1; k <= TrackSlots; ++k) {
        a.str(w.TrackPlace[k]), a.str(w.TrackCountry[k]), a.str(w.TrackLength[k]), a.str(w.TrackLaps[k]),
            a.line();
        a.num(w.TrackRecordTime[k]), a.str(w.TrackRecordDriver[k]), a.str(w.TrackRecordTeam[k]);
        a.str(w.TrackRecordYear[k]), a.line();
    }
    for (int r = 1; r <= RaceCount; ++r) a.num(w.RaceWeek[r]), a.str(w.RaceWinner[r]), a.line();

    for (int t = 1; t <= teams; ++t) {
        a.str(w.TeamName[t]), a.str(w.TeamPrincipal[t]), a.f32(w.TeamPointsTotal[t]),
            a.i16(w.TeamPolesTotal[t]);
        a.line();
        a.i16(w.TeamWinsTotal[t]), a.i16(w.TeamRacesTotal[t]), a.i16(w.TeamFastestLapsTotal[t]), a.line();
        a.i16(w.TeamSeasonPoints[t]), a.i16(w.TeamSeasonPoles[t]), a.i16(w.TeamSeasonWins[t]), a.line();
        a.i16(w.TeamConstructorTitles[t]), a.i16(w.TeamDriverTitles[t]), a.str(w.TeamEngineName[t]);
        a.boolean(w.TeamEngineRenewalAgreed[t]), a.boolean(w.TeamEngineRenewalOpen[t]);
        a.num(w.TeamEngineRenewalOffer[t]), a.line();
        a.cur(w.TeamEngineLevel[t]), a.i16(w.TeamEngineContract[t]), a.cur(w.TeamEnginePrice[t]);
        a.boolean(w.TeamEngineSpareFlag[t]), a.line();
        a.str(w.TeamTyreName[t]), a.cur(w.TeamTyreLevel(1, t)), a.cur(w.TeamTyreLevel(2, t));
        a.i16(w.TeamTyreContract[t]), a.cur(w.TeamTyrePrice[t]), a.boolean(w.TeamTyreRenewalAgreed[t]);
        a.boolean(w.TeamTyreRenewalOpen[t]), a.num(w.TeamTyreRenewalOffer[t]), a.line();
        a.str(w.TeamOilName[t]), a.cur(w.TeamOilLevel[t]), a.i16(w.TeamOilContract[t]),
            a.cur(w.TeamOilPrice[t]);
        a.boolean(w.TeamOilRenewalAgreed[t]), a.boolean(w.TeamOilRenewalOpen[t]),
            a.num(w.TeamOilRenewalOffer[t]);
        a.line();
        a.str(w.TeamSponsorName[t]), a.cur(w.TeamSponsorMoney[t]), a.i16(w.TeamSponsorContract[t]), a.line();
        a.cur(w.TeamSponsorPenalty[t]), a.boolean(w.TeamSponsorRenewalOpen[t]), a.line();
        a.i16(w.TeamSponsorTarget[t]), a.str(w.TeamDesignerName[t]), a.i16(w.TeamDesignerContract[t]),
            a.line();
        a.cur(w.TeamDesignerSalary[t]), a.i16(w.TeamDesignerAge[t]),
            a.boolean(w.TeamDesignerRenewalAgreed[t]);
        a.line();
        a.boolean(w.TeamDesignerRenewalOpen[t]), a.num(w.TeamDesignerRenewalOffer[t]);
        a.boolean(w.TeamDesignerRetiring[t]), a.line();
        a.boolean(w.TeamWindTunnel(1, t)), a.boolean(w.TeamWindTunnel(2, t)),
            a.boolean(w.TeamTestTrack(1, t));
        a.boolean(w.TeamTestTrack(2, t)), a.line();
        a.num(w.TeamTrucks[t]), a.cur(w.TeamElectronicsLevel[t]), a.line();
        a.cur(w.TeamAeroLevel[t]), a.cur(w.TeamGearboxLevel[t]), a.cur(w.TeamCoolingLevel[t]), a.line();
        a.cur(w.TeamEngineReliability[t]), a.cur(w.TeamGearboxReliability[t]), a.line();
        a.cur(w.TeamElectronicsReliability[t]), a.cur(w.TeamOilReliability[t]), a.line();
        a.cur(w.TeamMoney[t]), a.num(w.TeamBankLoan[t]), a.num(w.TeamMafiaLoan[t]),
            a.num(w.TeamStaffMorale[t]);
        a.line();
        a.cur(w.TeamTestingBudget[t]), a.line();
    }
    for (int t = 1; t <= teams; ++t)
        for (int k = 1; k <= 5; ++k) a.i16(w.TeamDesignerSkill(k, t)), a.run();
    for (int t = 1; t <= teams; ++t)
        for (int k = 1; k <= DevelopmentAreas; ++k) a.cur(w.TeamDevelopmentBudget(k, t)), a.run();
    for (int t = 1; t <= teams; ++t)
        for (int k = 1; k <= 4; ++k) a.cur(w.TeamTuning(k, t)), a.run();
    for (int t = 1; t <= teams; ++t)
        for (int r = 1; r <= RaceCount; ++r) a.i16(w.TeamRacePoints(r, t)), a.run();

    for (int p = 1; p <= MaxPersons; ++p) {
        a.str(w.PersonName[p]), a.i16(w.PersonId[p]), a.str(w.PersonNationality[p]),
            a.i16(w.PersonContract[p]);
        a.cur(w.PersonSalary[p]), a.line();
        a.f32(w.PersonPointsTotal[p]), a.i16(w.PersonPolesTotal[p]), a.i16(w.PersonWinsTotal[p]);
        a.i16(w.PersonSeasonPoints[p]), a.line();
        a.i16(w.PersonSeasonPoles[p]), a.i16(w.PersonSeasonWins[p]), a.i16(w.PersonAge[p]);
        a.i16(w.PersonRacesTotal[p]), a.line();
        a.i16(w.PersonTitles[p]), a.boolean(w.PersonMarketFlag(1, p)), a.boolean(w.PersonMarketFlag(2, p)),
            a.line();
        a.i16(w.PersonFastestLapsTotal[p]), a.i16(w.PersonSeasonFastestLaps[p]),
            a.i16(w.PersonSeasonRaces[p]);
        a.line();
        a.boolean(w.PersonDealAgreed(1, p)), a.boolean(w.PersonDealAgreed(2, p)),
            a.boolean(w.PersonDealOpen(1, p));
        a.boolean(w.PersonDealOpen(2, p)), a.cur(w.PersonAskingSalary(1, p)),
            a.cur(w.PersonAskingSalary(2, p));
        a.line();
        a.i16(w.PersonCondition[p]), a.i16(w.personMood(p)), a.i16(w.personMoodWeeks(p));
        a.boolean(w.PersonRetiring[p]), a.line();
    }
    for (int p = 1; p <= MaxPersons; ++p)
        for (int k = 1; k <= 5; ++k) a.i16(w.PersonSkill(k, p)), a.run();
    for (int p = 1; p <= MaxPersons; ++p)
        for (int r = 1; r <= RaceCount; ++r) a.i16(w.PersonRaceResult(r, p)), a.run();

    for (int n = 1; n <= players; ++n) {
        for (int k = 1; k <= SupplierOfferPlaces; ++k) {
            a.num(w.EngineOfferReliability(k, n)), a.num(w.OilOfferReliability(k, n)), a.line();
            a.str(w.SponsorOfferName(k, n)), a.num(w.SponsorOfferMoney(k, n)),
                a.num(w.SponsorOfferYears(k, n));
            a.line();
            a.num(w.SponsorOfferPenalty(k, n)), a.num(w.SponsorOfferTarget(k, n)),
                a.boolean(w.SponsorOfferOpen(k, n));
            a.line();
            a.boolean(w.SponsorOfferNegotiated(k, n)), a.str(w.TyreOfferName(k, n)),
                a.num(w.TyreOfferLevel(1, k, n));
            a.num(w.TyreOfferLevel(2, k, n)), a.line();
            a.num(w.TyreOfferYears(k, n)), a.num(w.TyreOfferPrice(k, n)), a.boolean(w.TyreOfferAgreed(k, n)),
                a.line();
            a.boolean(w.TyreOfferOpen(k, n)), a.num(w.TyreOfferBid(k, n)), a.str(w.EngineOfferName(k, n)),
                a.line();
            a.i16(w.EngineOfferLevel(k, n)), a.num(w.EngineOfferYears(k, n)), a.num(w.EngineOfferPrice(k, n));
            a.line();
            a.boolean(w.EngineOfferAgreed(k, n)), a.boolean(w.EngineOfferOpen(k, n)),
                a.num(w.EngineOfferBid(k, n));
            a.line();
            a.str(w.OilOfferName(k, n)), a.num(w.OilOfferLevel(k, n)), a.num(w.OilOfferYears(k, n)), a.line();
            a.num(w.OilOfferPrice(k, n)), a.boolean(w.OilOfferAgreed(k, n)), a.boolean(w.OilOfferOpen(k, n));
            a.num(w.OilOfferBid(k, n)), a.line();
        }
    }
    for (int n = 1; n <= players; ++n) {
        for (int k = 1; k <= DesignerCandidates; ++k) {
            a.str(w.DesignerOfferName(k, n)), a.num(w.DesignerOfferYears(k, n)), a.line();
            a.num(w.DesignerOfferSalary(k, n)), a.num(w.DesignerOfferAge(k, n)),
                a.boolean(w.DesignerOfferAgreed(k, n));
            a.line();
            a.boolean(w.DesignerOfferOpen(k, n)), a.num(w.DesignerOfferBid(k, n)), a.line();
        }
    }
    for (int n = 1; n <= players; ++n)
        for (int k = 1; k <= DesignerCandidates; ++k)
            for (int s = 1; s <= 5; ++s) a.num(w.DesignerOfferSkill(s, k, n)), a.run();

    a.count(w.ManagerNameCount, ManagerPoolSize), a.line();
    for (int i = 1; i <= w.ManagerNameCount; ++i) a.str(w.ManagerNamePool[i]), a.line();

    for (int i = 1; i <= 12; ++i) {
        a.num(w.BetStake[i]), a.line();
        for (int j = 1; j <= 12; ++j) a.str(w.BetCoupon(j, i)), a.line();
    }

    for (int k = 1; k <= TopRanks; ++k) {
        a.str(w.TopDriverRacesName[k]), a.str(w.TopDriverPointsName[k]), a.line();
        a.str(w.TopDriverWinsName[k]), a.str(w.TopDriverPolesName[k]), a.line();
        a.str(w.TopDriverFastestLapsName[k]), a.str(w.TopDriverTitlesName[k]), a.line();
        a.str(w.TopDriverAverageName[k]), a.str(w.TopTeamRacesName[k]), a.line();
        a.str(w.TopTeamPointsName[k]), a.str(w.TopTeamWinsName[k]), a.line();
        a.str(w.TopTeamPolesName[k]), a.str(w.TopTeamFastestLapsName[k]), a.line();
        a.str(w.TopTeamDriverTitlesName[k]), a.str(w.TopTeamConstructorTitlesName[k]), a.line();
        a.str(w.TopTeamAverageName[k]), a.line();
        a.i16(w.TopDriverRacesId[k]), a.i16(w.TopDriverPointsId[k]), a.line();
        a.i16(w.TopDriverWinsId[k]), a.i16(w.TopDriverPolesId[k]), a.line();
        a.i16(w.TopDriverFastestLapsId[k]), a.i16(w.TopDriverTitlesId[k]), a.line();
        a.i16(w.TopDriverAverageId[k]), a.line();
        a.i16(w.TopDriverRacesValue[k]), a.f32(w.TopDriverPointsValue[k]), a.line();
        a.i16(w.TopDriverWinsValue[k]), a.i16(w.TopDriverPolesValue[k]), a.line();
        a.i16(w.TopDriverFastestLapsValue[k]), a.i16(w.TopDriverTitlesValue[k]), a.line();
        a.f32(w.TopDriverAverageValue[k]), a.i16(w.TopTeamRacesValue[k]), a.line();
        a.f32(w.TopTeamPointsValue[k]), a.i16(w.TopTeamWinsValue[k]), a.line();
        a.i16(w.TopTeamPolesValue[k]), a.i16(w.TopTeamFastestLapsValue[k]), a.line();
        a.i16(w.TopTeamDriverTitlesValue[k]), a.i16(w.TopTeamConstructorTitlesValue[k]), a.line();
        a.f32(w.TopTeamAverageValue[k]), a.line();
    }

    for (int g = 1; g <= RuleGadgetCount; ++g) a.boolean(w.GadgetAllowed[g]), a.line();
    for (int t = 1; t <= 12; ++t)
        for (int g = 1; g <= GadgetCount; ++g) a.boolean(w.TeamGadget(g, t)), a.line();
    for (int n = 1; n <= players; ++n)
        for (int j = 1; j <= 4; ++j)
            for (int k = 1; k <= 3; ++k) a.i16(w.PartMaterial(k, j, n)), a.line();
    for (int k = 1; k <= 8; ++k) a.num(w.PointsForPosition[k]), a.line();
    a.num(w.LastNewsIndex), a.num(w.PendingEvent[1]), a.num(w.PendingEvent[2]), a.i16(w.CommentatorPair),
        a.line();
    a.num(w.CurrentTeam), a.num(w.NextRaceIndex), a.num(w.SpareSaved), a.num(w.CarDesignWeeks[1]);
    a.num(w.CarDesignWeeks[2]), a.i16(w.CurrentPlayer), a.line();
    a.i16(w.WindTunnelBuildWeeks[1]), a.i16(w.WindTunnelBuildWeeks[2]), a.i16(w.TestTrackBuildWeeks[1]);
    a.i16(w.TestTrackBuildWeeks[2]), a.line();
    a.num(w.RaceWeekendStage), a.cur(w.NegotiationOffer), a.num(w.CurrentRaceTrack),
        a.num(w.difficultyMoney());
    a.num(w.difficultyRivals()), a.num(w.difficultyLuck()), a.i16(w.StartYear), a.i16(w.NextPersonId),
        a.line();
    a.num(w.StaffWorkforce(1, 1)), a.num(w.StaffWorkforce(2, 1)), a.num(w.StaffWorkforce(1, 2));
    a.num(w.StaffWorkforce(2, 2)), a.line();
    a.boolean(w.MafiaDebtor[1]), a.boolean(w.MafiaDebtor[2]), a.boolean(w.RaceReportsOn);
    a.boolean(w.EqualEquipment[1]), a.boolean(w.EqualEquipment[2]), a.line();
    a.boolean(w.AutoTestDrivers[1]), a.boolean(w.AutoTestDrivers[2]), a.line();
    a.num(w.PlayerTeam[1]), a.num(w.PlayerTeam[2]), a.line();
}

template <class A> void TransferThirteenthTeam(A& a, World& w) {
    a.num(w.BetStake[13]), a.line();
    for (int j = 1; j <= 13; ++j) a.str(w.BetCoupon(j, 13)), a.line();
    for (int i = 1; i <= 12; ++i) a.str(w.BetCoupon(13, i)), a.line();
    for (int g = 1; g <= GadgetCount; ++g) a.boolean(w.TeamGadget(g, 13)), a.line();
}

bool isWhole(const Number& n) {
    return !n.isEmpty() && n.value() == std::floor(n.value());
}

// Every value of a loaded game against the range the rules give it (world/Ranges.h, the same
// table the invariants read). The reader has already held each field to its kind; the first value
// out of range stops the load, told in the player's words.
void CheckLoadedValues(const RecordReader& in, const World& w, const SlotInfo& info) {
    auto refuse = [&](const std::string& what) {
        // TRANSLATORS: {1} a file, {2} what is wrong in it
        throw FileError(in.label(), 0, 0, Fill(Tr("Tiedosto {1} on viallinen: {2}."), in.label(), what));
    };
    RangeReport r;
    r.check("", ranges::SavedWeek, info.week);
    if (w.SeasonYear.value() < w.StartYear)
        refuse(Fill(Tr("kausi {1} on ennen pelin aloitusvuotta {2}"), NumberText(w.SeasonYear.value()),
                    w.StartYear));
    for (int i = 1; i <= MaxTeams; ++i)
        for (int j = 1; j <= MaxTeams; ++j) {
            const std::string& mark = w.BetCoupon(j, i);
            if (!mark.empty() && mark != "1" && mark != "X" && mark != "2")
                // TRANSLATORS: {1} a team, {2} a row of its coupon, {3} the mark there
                r.add(Fill(Tr("tallin {1} vetokupongin rivin {2} merkki \"{3}\" (sallittu 1, X tai 2)"), i, j,
                           mark));
        }
    if (!r.lines().empty()) refuse(r.lines().front());
    // The file is written between weeks: the week's-end bounds hold too.
    const std::vector<std::string> out = CheckValueRanges(w, true);
    if (!out.empty()) refuse(out.front());
}

// Values that later rules use as indices or loop bounds must be in range, or a damaged file
// could make the game read outside its tables.
void CheckLoadedWorld(RecordReader& in, const World& w, const SlotInfo& info) {
    auto within = [](const Number& n, int lo, int hi) {
        return isWhole(n) && n.value() >= lo && n.value() <= hi;
    };
    const int teams = info.teamCount;
    if (!within(w.CurrentTeam, 1, teams)) in.fail(Tr("pelaajan talli ei ole tallien joukossa"));
    if (w.CurrentPlayer < 1 || w.CurrentPlayer > w.PlayerCount)
        in.fail(Tr("vuorossa olevaa pelaajaa ei ole"));
    for (int n = 1; n <= w.PlayerCount; ++n)
        if (!within(w.PlayerTeam[n], 1, teams)) in.fail(Fill(Tr("pelaajan {1} talli puuttuu"), n));
    if (w.PlayerCount == 2 && w.PlayerTeam[1].value() == w.PlayerTeam[2].value())
        in.fail(Tr("molemmilla pelaajilla on sama talli"));
    if (w.CurrentTeam.value() != w.PlayerTeam[w.CurrentPlayer].value())
        in.fail(Tr("vuorossa olevan pelaajan talli on ristiriidassa"));
    if (!within(w.NextRaceIndex, 0, RaceCount)) in.fail(Tr("seuraavan kilpailun numero on virheellinen"));
    if (!w.CurrentRaceTrack.isEmpty() && !within(w.CurrentRaceTrack, 0, TrackSlots))
        in.fail(Tr("kilpailuradan numero on virheellinen"));
    if (!w.RaceWeekendStage.isEmpty() && !within(w.RaceWeekendStage, 0, 4))
        in.fail(Tr("kilpailuviikonlopun vaihe on virheellinen"));
    for (int n = 1; n <= MaxPlayers; ++n)
        if (!w.PendingEvent[n].isEmpty() && !within(w.PendingEvent[n], 0, 100))
            in.fail(Tr("iltatapahtuman numero on virheellinen"));
    if (w.CommentatorPair < 1 || w.CommentatorPair > 3) in.fail(Tr("selostajaparin numero on virheellinen"));
    if (!IsStartingYear(w.StartYear)) in.fail(Tr("pelin aloitusvuosi on virheellinen"));
    for (int t = 1; t <= teams; ++t)
        if (w.TeamSponsorTarget[t] < 0 || w.TeamSponsorTarget[t] > 4)
            in.fail(Tr("sponsorin tavoite on virheellinen"));
    for (int n = 1; n <= w.PlayerCount; ++n)
        for (int k = 1; k <= SupplierOfferPlaces; ++k)
            if (!w.SponsorOfferTarget(k, n).isEmpty() && !within(w.SponsorOfferTarget(k, n), 0, 4))
                in.fail(Tr("sponsoritarjouksen tavoite on virheellinen"));
    CheckLoadedValues(in, w, info);
}

const char* const CommitMark = "tallennus.valmis";

bool IsSeasonFile(const std::string& name) {
    static const std::regex pattern(R"(sta[td][0-9]+\.444)");
    return std::regex_match(name, pattern);
}

} // namespace

std::filesystem::path SlotFolder(const std::filesystem::path& saveDir, int k) {
    return saveDir / ("save" + std::to_string(k % 10));
}

std::string WriteSlotInfo(const World& w) {
    RecordWriter out;
    const int team = w.CurrentTeam.floorInt();
    out.num(w.CurrentTeam);
    out.i16(w.PlayerCount);
    out.endLine();
    out.str(w.TeamPrincipal[team]);
    out.endLine();
    out.str(w.TeamName[team]);
    out.endLine();
    out.num(w.SeasonYear);
    out.num(w.Week);
    out.endLine();
    out.num(w.TeamCount);
    out.endLine();
    return out.text();
}

std::string WriteSaveData(const World& w) {
    WriteArchive a;
    // The archive only reads the fields it is shown.
    World& fields = const_cast<World&>(w);
    TransferGame(a, fields, w.teamCount(), w.PlayerCount);
    if (w.teamCount() == MaxTeams) {
        std::string mark = ThirteenthTeamMark;
        a.str(mark), a.line();
        TransferThirteenthTeam(a, fields);
    }
    return a.out.text();
}

SlotInfo ReadSlotInfo(RecordReader& in) {
    SlotInfo s;
    s.currentTeam = in.readCount(1, MaxTeams);
    s.playerCount = in.readCount(1, MaxPlayers);
    s.principal = in.readString();
    s.teamName = in.readString();
    s.year = in.readCount(1, 9999);
    s.week = in.readCount(1, 53);
    s.teamCount = in.readCount(1, MaxTeams);
    in.expectEnd();
    if (s.currentTeam > s.teamCount) in.fail(Tr("pelaajan talli ei ole tallien joukossa"));
    return s;
}

void ReadSaveData(RecordReader& in, World& w, const SlotInfo& info) {
    w.TeamCount = info.teamCount;
    w.PlayerCount = static_cast<i16>(info.playerCount);
    w.CurrentTeam = info.currentTeam;
    w.SeasonYear = info.year;
    w.Week = info.week;
    ReadArchive a{in};
    TransferGame(a, w, info.teamCount, info.playerCount);
    if (!in.atEnd()) {
        if (in.readString() != ThirteenthTeamMark) in.fail(Tr("tiedoston lopussa on tuntematon tietue"));
        TransferThirteenthTeam(a, w);
    }
    in.expectEnd();
    CheckLoadedWorld(in, w, info);
}

// ---- Slot files ------------------------------------------------------------------------------

void SaveFileOps::createFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        throw FileError(
            dir.string(), 0, 0,
            Fill(Tr("Kansiota {1} ei voi luoda, koska {2}."), dir.string(), SystemErrorReason(ec)));
}

void SaveFileOps::writeFile(const std::filesystem::path& file, const std::string& bytes) {
    WriteFileDurably(file, bytes);
}

void SaveFileOps::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec)
        throw FileError(
            to.string(), 0, 0,
            Fill(Tr("Tiedostoa {1} ei voi kirjoittaa, koska {2}."), to.string(), SystemErrorReason(ec)));
}

void SaveFileOps::createMark(const std::filesystem::path& file, const std::string& journal) {
    // A fresh name first: a link planted at the mark's name is replaced by the rename, never
    // followed.
    const auto fresh = FreshSiblingName(file, ".tmp");
    try {
        WriteFileDurably(fresh, journal);
        rename(fresh, file);
    } catch (const FileError&) {
        remove(fresh);
        throw;
    }
}

void SaveFileOps::syncFolder(const std::filesystem::path& dir) {
    SyncDirectory(dir);
}

void SaveFileOps::remove(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

void SaveFileOps::copyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Read whole and written anew: whatever stood at the new name (a link) is replaced, not
    // written through.
    WriteFileDurably(to, ReadFileBytes(from));
}

SlotLock::SlotLock(const std::filesystem::path& saveDir, int k, std::chrono::milliseconds patience) {
    try {
        lock_.emplace(SlotFolder(saveDir, k), patience);
    } catch (const FolderBusy&) {
        throw FileError(SlotFolder(saveDir, k).string(), 0, 0,
                        Fill(Tr("Tallennuspaikka {1} on toisen samaan aikaan käynnissä olevan Vauhtipomon "
                                "käytössä. Yritä hetken kuluttua uudelleen."),
                             k));
    }
}

namespace {

const char* const GameFiles[] = {"savedata.444", "info.444"};

bool IsGameFile(const std::string& name) {
    return name == GameFiles[0] || name == GameFiles[1];
}

// The only files a commit mark may name: the game's two files and season files, plain names in
// the slot's own folder.
bool IsSlotFile(const std::string& name) {
    return IsGameFile(name) || IsSeasonFile(name);
}

std::string Pending(const std::string& name) {
    return name + ".new";
}

// What a save puts in place once it counts: files written beside the old ones under their
// pending names that replace them, and files that leave the slot.
struct SlotChange {
    std::vector<std::string> replaced;
    std::vector<std::string> dropped;
};

std::string JournalText(const SlotChange& c) {
    std::string text;
    for (const auto& name : c.replaced) text += "uusi " + name + "\n";
    for (const auto& name : c.dropped) text += "pois " + name + "\n";
    return text;
}

// The change a commit mark lists; nothing when the mark is not one the game wrote, for then
// nothing in it is trusted.
std::optional<SlotChange> ParseJournal(const std::string& text) {
    SlotChange c;
    // An empty mark is the older kind, made before marks listed anything: the game's two files.
    if (text.empty()) return SlotChange{{GameFiles[0], GameFiles[1]}, {}};
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::string word = line.substr(0, 5), name = line.size() > 5 ? line.substr(5) : "";
        if (!IsSlotFile(name)) return std::nullopt;
        if (word == "uusi ")
            c.replaced.push_back(name);
        else if (word == "pois ")
            c.dropped.push_back(name);
        else
            return std::nullopt;
    }
    return c;
}

bool Exists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

// Puts a committed change in place; every step can be taken again after a crash. The game's own
// files must go in (a failure leaves the mark, so the next look at the slot tries again); a
// season file that cannot is left out, and what stopped it is returned.
std::vector<std::string> ApplyChange(const std::filesystem::path& dir, const SlotChange& c,
                                     SaveFileOps& ops) {
    std::vector<std::string> failed;
    for (const auto& name : c.replaced)
        if (IsGameFile(name) && Exists(dir / Pending(name))) ops.rename(dir / Pending(name), dir / name);
    for (const auto& name : c.dropped) ops.remove(dir / name);
    for (const auto& name : c.replaced) {
        if (IsGameFile(name) || !Exists(dir / Pending(name))) continue;
        try {
            ops.rename(dir / Pending(name), dir / name);
        } catch (const FileError& e) {
            ops.remove(dir / Pending(name));
            failed.push_back(e.what());
        }
    }
    return failed;
}

} // namespace

void RecoverSlot(const std::filesystem::path& slotDir, SaveFileOps& ops) {
    const auto mark = slotDir / CommitMark;
    std::error_code ec;
    const auto markStatus = std::filesystem::symlink_status(mark, ec);
    std::optional<SlotChange> change;
    if (std::filesystem::is_regular_file(markStatus)) {
        try {
            change = ParseJournal(ReadFileBytes(mark));
        } catch (const FileError&) {
        }
    }
    if (change) {
        ApplyChange(slotDir, *change, ops); // the new game was complete: finish putting it in place
    } else {
        // Cut short before it counted: the old game stands, and what was written for the new
        // one goes.
        std::vector<std::filesystem::path> pending;
        for (std::filesystem::directory_iterator it(slotDir, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.size() > 4 && name.ends_with(".new") && IsSlotFile(name.substr(0, name.size() - 4)))
                pending.push_back(it->path());
        }
        for (const auto& file : pending) ops.remove(file);
    }
    if (std::filesystem::exists(markStatus)) {
        ops.syncFolder(slotDir);
        ops.remove(mark);
    }
}

namespace {

// The two files of a slot as bytes on disk.
struct SlotBytes {
    std::string info, data;
};

// Reads a slot's two texts into w (a fresh world) and holds the result to the further rules.
SlotInfo ReadSlotTexts(const std::string& infoLabel, std::string infoText, const std::string& dataLabel,
                       std::string dataText, World& w, const WorldCheck& rules) {
    RecordReader infoIn(infoLabel, std::move(infoText));
    SlotInfo info = ReadSlotInfo(infoIn);
    RecordReader dataIn(dataLabel, std::move(dataText));
    ReadSaveData(dataIn, w, info);
    if (rules) {
        const std::vector<std::string> broken = rules(w);
        if (!broken.empty()) {
            std::string what = broken.front();
            if (broken.size() > 1) {
                const long more = static_cast<long>(broken.size() - 1);
                // TRANSLATORS: {1} the first broken rule, {2} how many more there are
                what = Fill(TrN("{1} (ja {2} muuta)", "{1} (ja {2} muuta)", more), what, more);
            }
            // TRANSLATORS: {1} a file, {2} the rule of the game its contents break
            throw FileError(dataLabel, 0, 0,
                            Fill(Tr("Tiedosto {1} on viallinen: pelin tiedot ovat ristiriidassa: {2}."),
                                 dataLabel, what));
        }
    }
    return info;
}

// Reads slot k's files; the caller holds the slot's lock.
SlotBytes ReadSlotBytes(const std::filesystem::path& dir) {
    SlotBytes b;
    b.info = ReadFileBytes(dir / "info.444");
    b.data = ReadFileBytes(dir / "savedata.444");
    return b;
}

// The slot's files read into a new world that keeps only the program's name pools.
std::unique_ptr<World> ReadSlot(const World& current, const std::filesystem::path& dir, const SlotBytes& b,
                                SlotInfo* infoOut, const WorldCheck& rules) {
    auto w = std::make_unique<World>();
    CopyNamePools(current, *w);
    const SlotInfo info = ReadSlotTexts((dir / "info.444").string(), DecodeCp1252(b.info),
                                        (dir / "savedata.444").string(), DecodeCp1252(b.data), *w, rules);
    if (infoOut) *infoOut = info;
    return w;
}

// A fingerprint of a slot's two files (64-bit FNV-1a): equal files give equal digests, and
// another copy's save is all but sure to give another one. 0 stands for no game.
std::uint64_t Digest(const SlotBytes& b) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    auto add = [&](const std::string& s) {
        for (const unsigned char c : s) h = (h ^ c) * 0x100000001b3ull;
        h = (h ^ 0xff) * 0x100000001b3ull; // where the first file ends
    };
    add(b.info);
    add(b.data);
    return h == 0 ? 1 : h;
}

// What the slot holds now; 0 when it holds no game that can be read.
std::uint64_t CurrentDigest(const std::filesystem::path& dir) {
    try {
        return Digest(ReadSlotBytes(dir));
    } catch (const FileError&) {
        return 0;
    }
}

void RequireSlot(int k, const std::filesystem::path& saveDir) {
    if (k < 1 || k > SaveSlots)
        throw FileError(saveDir.string(), 0, 0,
                        Tr("Tallennuspaikkaa ei ole valittu: valitse se tallentamalla (F2)."));
}

// The game written, encoded and read back in memory: a game the slot could not give back (a
// character the files cannot hold, a value out of range, a broken rule) stops the save before
// the slot is touched.
SlotBytes EncodeSlot(const World& w, const std::filesystem::path& dir, const WorldCheck& rules) {
    const auto info = dir / "info.444";
    const auto data = dir / "savedata.444";
    SlotBytes b;
    std::string dataText, backText;
    try {
        dataText = WriteSaveData(w);
        b.info = EncodeCp1252(WriteSlotInfo(w));
        b.data = EncodeCp1252(dataText);
        auto back = std::make_unique<World>();
        ReadSlotTexts(info.string(), DecodeCp1252(b.info), data.string(), DecodeCp1252(b.data), *back, rules);
        backText = WriteSaveData(*back);
    } catch (const EncodingError& e) {
        // TRANSLATORS: {1} the character that cannot be saved and why
        throw FileError(data.string(), 0, 0, Fill(Tr("Peliä ei voi tallentaa: {1}."), e.what()));
    } catch (const FileError& e) {
        // TRANSLATORS: {1} a whole sentence on why, ending in its own full stop
        throw FileError(data.string(), 0, 0, Fill(Tr("Peliä ei voi tallentaa: {1}"), e.what()));
    }
    if (backText != dataText)
        throw FileError(
            data.string(), 0, 0,
            Tr("Peliä ei voi tallentaa, koska tallennettu peli ei latautuisi takaisin samanlaisena."));
    return b;
}

// Writes the game's two files beside the old ones, makes the mark that lets the whole change
// count, and puts everything in place. The caller holds the lock and has repaired the slot. A
// failure before the mark takes back what was written for the change (a crash leaves it for
// the next repair). Returns what kept season files out.
std::vector<std::string> CommitSlot(const std::filesystem::path& dir, SaveFileOps& ops, const SlotBytes& b,
                                    SlotChange change) {
    change.replaced.insert(change.replaced.begin(), {GameFiles[0], GameFiles[1]});
    try {
        ops.writeFile(dir / Pending("savedata.444"), b.data);
        ops.writeFile(dir / Pending("info.444"), b.info);
        ops.createMark(dir / CommitMark, JournalText(change)); // from here on the new game counts
    } catch (const FileError&) {
        for (const auto& name : change.replaced) ops.remove(dir / Pending(name));
        throw;
    }
    ops.syncFolder(dir); // the mark is on disk before any old file is replaced
    std::vector<std::string> failed = ApplyChange(dir, change, ops);
    ops.syncFolder(dir);
    ops.remove(dir / CommitMark);
    // Done only when the slot gives back what was written.
    const SlotBytes back = ReadSlotBytes(dir);
    if (back.data != b.data || back.info != b.info)
        throw FileError(
            (dir / "savedata.444").string(), 0, 0,
            Fill(Tr("Tallennus epäonnistui: tallennuspaikasta {1} luettu peli ei ollut sama kuin siihen "
                    "kirjoitettu."),
                 dir.string()));
    return failed;
}

// Season files of this game copied into the slot under their pending names, beside whatever
// the slot holds; the change lists them and every other season file there, which leaves.
SlotChange StageSeasonFiles(const std::filesystem::path& from, const std::filesystem::path& to,
                            SaveFileOps& ops) {
    SlotChange change;
    auto seasonFiles = [](const std::filesystem::path& dir) {
        std::error_code ec;
        std::vector<std::string> names;
        for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            if (IsSeasonFile(it->path().filename().string())) names.push_back(it->path().filename().string());
        if (ec && ec != std::errc::no_such_file_or_directory)
            throw FileError(
                dir.string(), 0, 0,
                Fill(Tr("Kansiota {1} ei voi lukea, koska {2}."), dir.string(), SystemErrorReason(ec)));
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> ours = from.empty() ? std::vector<std::string>{} : seasonFiles(from);
    try {
        for (const auto& name : ours) {
            change.replaced.push_back(name);
            ops.copyFile(from / name, to / Pending(name));
        }
    } catch (const FileError&) {
        for (const auto& name : change.replaced) ops.remove(to / Pending(name));
        throw;
    }
    for (const auto& name : seasonFiles(to))
        if (!std::binary_search(ours.begin(), ours.end(), name)) change.dropped.push_back(name);
    return change;
}

bool AskOverwrite(Game& g, int k) {
    // With no one to ask, another copy's save is kept.
    return g.dialogs &&
           g.dialogs->ask(
               Tr("Tallennus"),
               Fill(Tr("Toinen samaan aikaan käynnissä oleva Vauhtipomo on tallentanut tallennuspaikkaan "
                       "{1} sen jälkeen, kun tämä peli viimeksi ladattiin tai tallennettiin sinne. "
                       "Haluatko tallentaa sen päälle?"),
                    k));
}

// Saves the game into slot k: the game's files, and when it moves from another slot its season
// files too. Returns false when the player keeps another copy's save.
bool SaveInto(Game& g, int k, SaveFileOps& ops, const WorldCheck& rules) {
    World& w = g.world();
    RequireSlot(k, g.saveDir);
    const auto dir = SlotFolder(g.saveDir, k);
    const int old = w.SaveSlot;
    // A game saving again into the slot it came from (after a failed save left it without one)
    // keeps its season files there.
    const bool moving = old != k && g.slotSeen.slot != k;
    const SlotBytes bytes = EncodeSlot(w, dir, rules);
    ops.createFolder(dir);
    std::uint64_t accepted = 0; // another copy's save the player has chosen to overwrite
    for (;;) {
        std::uint64_t otherSave = 0; // another copy's save found in the slot, to be asked about
        std::vector<std::string> failed;
        {
            const SlotLock lock(g.saveDir, k, ops.lockPatience());
            RecoverSlot(dir, ops);
            RemoveLeftovers(dir, ops);
            const std::uint64_t found = CurrentDigest(dir);
            if (g.slotSeen.slot == k && found != 0 && found != g.slotSeen.digest && found != accepted) {
                otherSave = found;
            } else {
                SlotChange change;
                if (moving) {
                    const bool fromSlot = old >= 1 && old <= SaveSlots;
                    change = StageSeasonFiles(fromSlot ? SlotFolder(g.saveDir, old) : std::filesystem::path(),
                                              dir, ops);
                }
                failed = CommitSlot(dir, ops, bytes, change);
                g.slotSeen = {k, Digest(bytes)};
                w.SaveSlot = static_cast<i16>(k);
                w.GameStarted = false; // the first save has been made
            }
        }
        if (otherSave == 0) {
            if (!failed.empty()) {
                std::string why;
                for (const auto& f : failed) why += "\n" + f;
                // TRANSLATORS: {1} the slot, {2} one line for each file left behind
                throw SeasonFilesNotMoved(
                    dir.string(),
                    Fill(Tr("Peli tallennettiin paikkaan {1}, mutta edellisten kausien tilastot jäivät "
                            "osin siirtämättä.{2}"),
                         k, why));
            }
            return true;
        }
        // Asked with the slot let go, so that the other copy is not kept waiting on the player.
        if (!AskOverwrite(g, k)) return false;
        accepted = otherSave;
    }
}

} // namespace

void RemoveLeftovers(const std::filesystem::path& slotDir, SaveFileOps& ops) {
    std::error_code ec;
    std::vector<std::filesystem::path> leftovers;
    for (std::filesystem::directory_iterator it(slotDir, ec), end; !ec && it != end; it.increment(ec))
        if (IsLeftoverName(it->path().filename().string())) leftovers.push_back(it->path());
    for (const auto& file : leftovers) ops.remove(file);
}

void WriteSlot(const World& w, const std::filesystem::path& saveDir, int k, SaveFileOps& ops,
               const WorldCheck& rules) {
    RequireSlot(k, saveDir);
    const auto dir = SlotFolder(saveDir, k);
    const SlotBytes bytes = EncodeSlot(w, dir, rules);
    ops.createFolder(dir);
    const SlotLock lock(saveDir, k, ops.lockPatience());
    RecoverSlot(dir, ops);
    RemoveLeftovers(dir, ops);
    CommitSlot(dir, ops, bytes, {});
}

bool SaveGame(Game& g, const WorldCheck& rules) {
    SaveFileOps ops;
    return SaveGame(g, ops, rules);
}

bool SaveGame(Game& g, SaveFileOps& ops, const WorldCheck& rules) {
    return SaveInto(g, g.world().SaveSlot, ops, rules);
}

bool SaveGameAs(Game& g, int k, const WorldCheck& rules) {
    SaveFileOps ops;
    return SaveGameAs(g, k, ops, rules);
}

bool SaveGameAs(Game& g, int k, SaveFileOps& ops, const WorldCheck& rules) {
    return SaveInto(g, k, ops, rules);
}

void LoadGame(Game& g, int k, const WorldCheck& rules) {
    if (k < 1 || k > SaveSlots)
        throw FileError(g.saveDir.string(), 0, 0, Fill(Tr("Tallennuspaikkaa {1} ei ole."), k));
    const auto dir = SlotFolder(g.saveDir, k);
    SlotBytes bytes;
    {
        SaveFileOps ops;
        const SlotLock lock(g.saveDir, k);
        RecoverSlot(dir, ops);
        bytes = ReadSlotBytes(dir);
    }
    auto w = ReadSlot(g.world(), dir, bytes, nullptr, rules);
    w->SaveSlot = static_cast<i16>(k);
    w->TeamSeasonFastestLaps.fill(0);
    // The terms of a sponsor renewal under way are not in the file: the talks start again, open
    // unless the sponsor has broken them off this season.
    for (int n = 1; n <= w->PlayerCount; ++n) {
        const int t = w->PlayerTeam[n].floorInt();
        w->SponsorOfferName(SponsorOfferPlaces, n).clear();
        for (Number* v :
             {&w->SponsorOfferMoney(SponsorOfferPlaces, n), &w->SponsorOfferYears(SponsorOfferPlaces, n),
              &w->SponsorOfferPenalty(SponsorOfferPlaces, n), &w->SponsorOfferTarget(SponsorOfferPlaces, n)})
            *v = Number();
        w->SponsorOfferNegotiated(SponsorOfferPlaces, n) = false;
        w->SponsorOfferOpen(SponsorOfferPlaces, n) = w->TeamSponsorRenewalOpen[t];
    }
    g.adoptWorld(std::move(w));
    g.slotSeen = {k, Digest(bytes)};
}

SlotStatus ProbeSlot(const std::filesystem::path& saveDir, int k, const WorldCheck& rules) {
    SlotStatus s;
    const auto dir = SlotFolder(saveDir, k);
    auto unreadable = [&](const std::string& problem) {
        s.inUse = true;
        s.damaged = true;
        s.problem = problem;
        return s;
    };
    std::error_code ec;
    const auto folder = std::filesystem::status(dir, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        // Something stands where the slot is but cannot be looked into: not an empty slot.
        return unreadable(Fill(Tr("Tallennuspaikan kansiota {1} ei voi lukea, koska {2}."), dir.string(),
                               SystemErrorReason(ec)));
    }
    if (!std::filesystem::exists(folder)) return s;
    if (!std::filesystem::is_directory(folder))
        return unreadable(Fill(Tr("Tallennuspaikan kansion {1} paikalla on tiedosto."), dir.string()));
    std::optional<SlotLock> lock;
    try {
        lock.emplace(saveDir, k);
    } catch (const FileError& e) {
        return unreadable(e.what());
    }
    SaveFileOps ops;
    try {
        RecoverSlot(dir, ops);
        RemoveLeftovers(dir, ops);
    } catch (const FileError&) {
        // A slot that cannot be repaired reads as whatever is there.
    }
    const auto infoStatus = std::filesystem::symlink_status(dir / "info.444", ec);
    if (ec && ec != std::errc::no_such_file_or_directory)
        return unreadable(
            Fill(Tr("Tallennuspaikkaa {1} ei voi lukea, koska {2}."), dir.string(), SystemErrorReason(ec)));
    if (!std::filesystem::exists(infoStatus)) return s;
    s.inUse = true;
    try {
        const auto none = std::make_unique<World>();
        ReadSlot(*none, dir, ReadSlotBytes(dir), &s.info, rules);
    } catch (const FileError& e) {
        s.damaged = true;
        s.problem = e.what();
        try {
            RecordReader infoIn = RecordReader::fromFile(dir / "info.444");
            s.info = ReadSlotInfo(infoIn);
        } catch (const FileError&) {
            s.info = SlotInfo{};
        }
    }
    return s;
}

void ProbeSlots(Game& g) {
    for (int k = 1; k <= SlotTableSize; ++k) g.world().SlotInUse[k] = ProbeSlot(g.saveDir, k).inUse ? 1 : 0;
}

std::string SlotDescription(const SlotStatus& s) {
    if (!s.inUse) return Tr("TYHJÄ");
    std::string text;
    if (s.damaged) {
        // TRANSLATORS: {1} why the saved game cannot be loaded
        text = Fill(Tr("VIOITTUNUT TALLENNUS - ei voi ladata.\n{1}\n"), s.problem);
        if (s.info.playerCount == 0) return text;
    }
    // TRANSLATORS: a saved game as the save and load screens describe it, one item a line:
    // players, manager, team, season, week, last season's place, teams
    text += Fill(Tr("Pelaajia: {1}\nManageri: {2}\nTalli: {3}\nKausi: {4}\nViikko: {5}\n"
                    "Edellisen kauden sijoitus: {6}\nTalleja: {7}"),
                 s.info.playerCount, s.info.principal, s.info.teamName, s.info.year, s.info.week,
                 s.info.currentTeam, s.info.teamCount);
    return text;
}

} // namespace vp
