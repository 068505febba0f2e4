// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole game in one place: plain tables indexed by small whole numbers, named as the
// game's rules name them. Index 0 of every dimension exists and is unused.
//
// Kinds: Currency (exact fixed point; the aliases Euros, Millions and Level say which unit),
// Number (empty/whole/fraction), std::int16_t, float, bool (true is -1 on disk), std::string
// (UTF-8 in memory).

#include <array>
#include <cstdint>
#include <string>

#include "world/Table.h"
#include "world/Values.h"
#include "world/Tr.h"

namespace vp {

using i16 = std::int16_t;
using Text = std::string;

// Capacities.
inline constexpr int MaxTeams = 13;
inline constexpr int MaxPersons = 136;
inline constexpr int FirstPoolSlot = 53;
inline constexpr int MaxCars = 26;
inline constexpr int MaxPlayers = 2;
inline constexpr int RaceCount = 17;
inline constexpr int TrackSlots = 30;
inline constexpr int GadgetCount = 12;
inline constexpr int RuleGadgetCount = 6;
inline constexpr int DevelopmentAreas = 7;
inline constexpr int SponsorOfferPlaces = 16;
inline constexpr int SupplierOfferPlaces = 15;
inline constexpr int DesignerCandidates = 30;
inline constexpr int TopRanks = 20;
inline constexpr int NameGroups = 10;
inline constexpr int CountriesPerGroup = 9;
inline constexpr int SurnamesPerGroup = 100;
inline constexpr int SponsorPoolSize = 50;
inline constexpr int EnginePoolSize = 30;
inline constexpr int OilPoolSize = 20;
inline constexpr int TyrePoolSize = 10;
inline constexpr int ManagerPoolSize = 30;
inline constexpr int ArchiveEntries = 70;
inline constexpr int SlotTableSize = 10;
inline constexpr int ScratchSize = 52;

// A track slot's record stands at this time until the first timed lap beats it.
inline constexpr double NoTrackRecord = 599999;
// The record holder, team and year of a track without a record; stored in the saves as it
// stands, so a screen translates it where it shows it (Tr(NotRecorded)).
inline constexpr const char* NotRecorded = N_("Ei tilastoitu");

template <class T> using TeamTable = Table<T, MaxTeams>;
template <class T> using PersonTable = Table<T, MaxPersons>;
template <class T> using PlayerTable = Table<T, MaxPlayers>;
template <class T> using TopTable = Table<T, TopRanks>;

struct World {
    // ---- Scalars -------------------------------------------------------------------------
    Number TeamCount;
    i16 PlayerCount = 0;
    i16 CurrentPlayer = 0;
    Number CurrentTeam;
    Number Week;
    Number SeasonYear;
    i16 StartYear = 0;
    Number NextRaceIndex;
    i16 SaveSlot = 0;
    Table<Number, 3> Difficulty;
    Table<Number, 8> PointsForPosition;
    Millions NegotiationOffer; // the bid on a negotiation screen
    Number TestWeather;        // the test week's weather; kept apart from NegotiationOffer
    bool GameStarted = false;
    i16 NextPersonId = 0;

    Number RaceWeekendStage;
    Number CurrentRaceTrack;
    Number SessionWeather;
    bool TestWeekDone = false;
    bool InspectionDue = false;
    Number LastNewsIndex;
    i16 CommentatorPair = 0;
    bool RaceReportsOn = false;
    Text NewsProgrammeName;
    Number SpareSaved;
    Table<Text, 2, 2> CommentatorName; // (1 first name / 2 surname, commentator); not saved

    Table<Number, ScratchSize> Scratch;
    Table<Text, ScratchSize> ScratchText;

    // ---- Teams: identity and history -----------------------------------------------------
    TeamTable<Text> TeamName, TeamPrincipal;
    TeamTable<float> TeamPointsTotal;
    TeamTable<i16> TeamPolesTotal, TeamWinsTotal, TeamRacesTotal, TeamFastestLapsTotal;
    TeamTable<i16> TeamSeasonPoints, TeamSeasonPoles, TeamSeasonWins, TeamSeasonFastestLaps;
    TeamTable<i16> TeamConstructorTitles, TeamDriverTitles;
    Table<i16, RaceCount, MaxTeams> TeamRacePoints; // (race, team)

    // ---- Teams: engine, tyre and oil supply ----------------------------------------------
    TeamTable<Text> TeamEngineName;
    TeamTable<Level> TeamEngineLevel, TeamEngineReliability;
    TeamTable<Millions> TeamEnginePrice;
    TeamTable<i16> TeamEngineContract;
    TeamTable<bool> TeamEngineRenewalAgreed, TeamEngineRenewalOpen, TeamEngineSpareFlag;
    TeamTable<Number> TeamEngineRenewalOffer;

    TeamTable<Text> TeamTyreName;
    Table<Level, 2, MaxTeams> TeamTyreLevel; // (1 dry / 2 wet, team)
    TeamTable<i16> TeamTyreContract;
    TeamTable<Millions> TeamTyrePrice;
    TeamTable<bool> TeamTyreRenewalAgreed, TeamTyreRenewalOpen;
    TeamTable<Number> TeamTyreRenewalOffer;

    TeamTable<Text> TeamOilName;
    TeamTable<Level> TeamOilLevel, TeamOilReliability;
    TeamTable<Millions> TeamOilPrice;
    TeamTable<i16> TeamOilContract;
    TeamTable<bool> TeamOilRenewalAgreed, TeamOilRenewalOpen;
    TeamTable<Number> TeamOilRenewalOffer;

    // ---- Teams: main sponsor ---------------------------------------------------------------
    TeamTable<Text> TeamSponsorName;
    TeamTable<Millions> TeamSponsorMoney, TeamSponsorPenalty;
    TeamTable<i16> TeamSponsorContract, TeamSponsorTarget;
    TeamTable<bool> TeamSponsorRenewalOpen;

    // ---- Teams: chief designer -------------------------------------------------------------
    TeamTable<Text> TeamDesignerName;
    Table<i16, 5, MaxTeams> TeamDesignerSkill; // (skill, team)
    TeamTable<i16> TeamDesignerContract, TeamDesignerAge;
    TeamTable<Millions> TeamDesignerSalary;
    TeamTable<bool> TeamDesignerRenewalAgreed, TeamDesignerRenewalOpen, TeamDesignerRetiring;
    TeamTable<Number> TeamDesignerRenewalOffer;

    // ---- Teams: car and facilities ---------------------------------------------------------
    TeamTable<Level> TeamAeroLevel, TeamCoolingLevel, TeamGearboxLevel, TeamGearboxReliability;
    TeamTable<Level> TeamElectronicsLevel, TeamElectronicsReliability;
    Table<Level, DevelopmentAreas, MaxTeams> TeamDevelopmentBudget; // (area, team): spending level 0..10
    Table<Currency, 4, MaxTeams> TeamTuning;                        // (part, team): per cent, 80..120
    TeamTable<Currency> TeamTestingBudget;   // tenths of a million per test week, 1..30
    Table<bool, 2, MaxTeams> TeamWindTunnel; // (1 built / 2 in use, team)
    Table<bool, 2, MaxTeams> TeamTestTrack;
    TeamTable<Number> TeamTrucks;
    Table<bool, GadgetCount, MaxTeams> TeamGadget; // (gadget, team)

    // ---- Teams: money and staff ------------------------------------------------------------
    TeamTable<Euros> TeamMoney; // every other money field is in millions
    TeamTable<Number> TeamBankLoan, TeamMafiaLoan, TeamStaffMorale;

    // ---- Players ---------------------------------------------------------------------------
    PlayerTable<Number> PlayerTeam;
    Table<Number, 2, MaxPlayers> StaffWorkforce; // (1 workers / 2 weekly wage, player)
    PlayerTable<bool> EqualEquipment, AutoTestDrivers, MafiaDebtor, BetStanding;
    PlayerTable<i16> WindTunnelBuildWeeks, TestTrackBuildWeeks;
    PlayerTable<Number> CarDesignWeeks, PendingEvent;
    Table<i16, 3, 4, MaxPlayers> PartMaterial; // (choice, part, player)

    // ---- People: drivers by person slot ----------------------------------------------------
    PersonTable<Text> PersonName, PersonNationality;
    PersonTable<i16> PersonId, PersonAge, PersonContract;
    Table<i16, 5, MaxPersons> PersonSkill; // (skill, slot)
    PersonTable<Millions> PersonSalary;
    Table<Millions, MaxPlayers, MaxPersons> PersonAskingSalary; // (player, slot)
    Table<bool, MaxPlayers, MaxPersons> PersonDealOpen, PersonDealAgreed;
    PersonTable<i16> PersonRacesTotal, PersonWinsTotal, PersonPolesTotal, PersonFastestLapsTotal;
    PersonTable<float> PersonPointsTotal;
    PersonTable<i16> PersonTitles;
    PersonTable<i16> PersonSeasonRaces, PersonSeasonPoints, PersonSeasonWins, PersonSeasonPoles,
        PersonSeasonFastestLaps;
    Table<i16, RaceCount, MaxPersons> PersonRaceResult; // (race, slot)
    PersonTable<i16> PersonCondition;
    Table<i16, 2, MaxPersons> PersonMorale; // (1 modifier / 2 weeks left, slot)
    PersonTable<bool> PersonRetiring;
    Table<bool, 2, MaxPersons> PersonMarketFlag;

    // ---- Chief designer candidates, per player --------------------------------------------
    Table<Text, DesignerCandidates, MaxPlayers> DesignerOfferName; // (candidate, player)
    Table<Number, 5, DesignerCandidates, MaxPlayers> DesignerOfferSkill;
    Table<Number, DesignerCandidates, MaxPlayers> DesignerOfferAge, DesignerOfferSalary, DesignerOfferYears,
        DesignerOfferBid;
    Table<bool, DesignerCandidates, MaxPlayers> DesignerOfferOpen, DesignerOfferAgreed;

    // ---- Name pools --------------------------------------------------------------------------
    Table<Text, SponsorPoolSize> SponsorNamePool;
    Number SponsorNameCount;
    Table<Text, EnginePoolSize> EngineNamePool;
    Number EngineNameCount;
    Table<Text, OilPoolSize> OilNamePool;
    Number OilNameCount;
    Table<Text, TyrePoolSize> TyreNamePool;
    Number TyreNameCount;
    Table<Text, CountriesPerGroup, NameGroups> CountryPool; // (country, group)
    Table<i16, NameGroups> CountryCount;
    Table<Text, SurnamesPerGroup, NameGroups> SurnamePool; // (surname, group)
    Table<Number, NameGroups> SurnameCount;
    Table<Text, ManagerPoolSize> ManagerNamePool;
    i16 ManagerNameCount = 0;

    // ---- Offers, per player (place, player) --------------------------------------------------
    Table<Text, SponsorOfferPlaces, MaxPlayers> SponsorOfferName;
    Table<Number, SponsorOfferPlaces, MaxPlayers> SponsorOfferMoney, SponsorOfferYears, SponsorOfferPenalty,
        SponsorOfferTarget;
    Table<bool, SponsorOfferPlaces, MaxPlayers> SponsorOfferOpen, SponsorOfferNegotiated;

    Table<Text, SupplierOfferPlaces, MaxPlayers> TyreOfferName;
    Table<Number, 2, SupplierOfferPlaces, MaxPlayers> TyreOfferLevel; // (1 dry / 2 wet, place, player)
    Table<Number, SupplierOfferPlaces, MaxPlayers> TyreOfferYears, TyreOfferPrice, TyreOfferBid;
    Table<bool, SupplierOfferPlaces, MaxPlayers> TyreOfferOpen, TyreOfferAgreed;

    Table<Text, SupplierOfferPlaces, MaxPlayers> EngineOfferName;
    Table<i16, SupplierOfferPlaces, MaxPlayers> EngineOfferLevel;
    Table<Number, SupplierOfferPlaces, MaxPlayers> EngineOfferReliability, EngineOfferYears, EngineOfferPrice,
        EngineOfferBid;
    Table<bool, SupplierOfferPlaces, MaxPlayers> EngineOfferOpen, EngineOfferAgreed;

    Table<Text, SupplierOfferPlaces, MaxPlayers> OilOfferName;
    Table<Number, SupplierOfferPlaces, MaxPlayers> OilOfferLevel, OilOfferReliability, OilOfferYears,
        OilOfferPrice, OilOfferBid;
    Table<bool, SupplierOfferPlaces, MaxPlayers> OilOfferOpen, OilOfferAgreed;

    // ---- Calendar and tracks -----------------------------------------------------------------
    Table<Number, RaceCount> RaceWeek;
    Table<Text, RaceCount> RaceWinner;
    Table<Text, TrackSlots> TrackPlace, TrackCountry, TrackLength, TrackLaps;
    Table<Number, TrackSlots> TrackRecordTime;
    Table<Text, TrackSlots> TrackRecordDriver, TrackRecordTeam, TrackRecordYear;

    // ---- Governing-body rules ----------------------------------------------------------------
    Table<bool, RuleGadgetCount> GadgetAllowed;

    // ---- All-time TOP-20 tables --------------------------------------------------------------
    TopTable<Text> TopDriverRacesName, TopDriverPointsName, TopDriverWinsName, TopDriverPolesName,
        TopDriverFastestLapsName, TopDriverTitlesName, TopDriverAverageName;
    TopTable<i16> TopDriverRacesValue, TopDriverWinsValue, TopDriverPolesValue, TopDriverFastestLapsValue,
        TopDriverTitlesValue;
    TopTable<float> TopDriverPointsValue, TopDriverAverageValue;
    TopTable<i16> TopDriverRacesId, TopDriverPointsId, TopDriverWinsId, TopDriverPolesId,
        TopDriverFastestLapsId, TopDriverTitlesId, TopDriverAverageId;

    TopTable<Text> TopTeamRacesName, TopTeamPointsName, TopTeamWinsName, TopTeamPolesName,
        TopTeamFastestLapsName, TopTeamDriverTitlesName, TopTeamConstructorTitlesName, TopTeamAverageName;
    TopTable<i16> TopTeamRacesValue, TopTeamWinsValue, TopTeamPolesValue, TopTeamFastestLapsValue,
        TopTeamDriverTitlesValue, TopTeamConstructorTitlesValue;
    TopTable<float> TopTeamPointsValue, TopTeamAverageValue;

    // ---- Session results (overwritten by every simulated session) ------------------------------
    Table<std::int32_t, MaxCars> SessionLapTime; // milliseconds
    Table<Text, MaxCars> SessionTimeText, SessionGapText;
    Table<i16, MaxCars> SessionOrder, GridSlot;
    Number SessionFastestCar;
    Table<Currency, MaxCars> SessionDriverRating; // ratings, not money
    Table<Currency, MaxTeams> SessionCarRating;

    // ---- Tables owned by single features -----------------------------------------------------
    TeamTable<Number> BetStake;
    Table<Text, MaxTeams, MaxTeams> BetCoupon; // (pairing, team)
    Table<Text, MaxTeams> BetCorrectRow;
    Table<Text, 3> NewsLines, MessageLines;
    Table<i16, 3> EventPerson;
    // The evening's question waits for its answer: nothing but a new game may leave the screen.
    // Not saved: games are saved from the office, and a loaded game starts there.
    bool EveningQuestionPending = false;
    Table<Text, ArchiveEntries> SeasonArchiveName;
    Table<Number, RaceCount, ArchiveEntries> SeasonArchivePoints; // (race, entry)
    Number ArchiveEntryCount;
    Table<Number, SlotTableSize> SlotInUse;
    // The season whose week-51 broadcast has already drawn the next calendar, so that showing
    // the broadcast again cannot reshuffle it a second time. Not saved: games are saved from
    // the office, after the week's broadcast, so a loaded game never meets it again that week.
    Number CalendarDrawnYear;
    // The player teams' seat swaps made when a test week's tests are prepared, kept until the
    // end of the tests undoes exactly them; empty outside a test week, so not saved.
    bool TestDriversRotated = false;
    Table<i16, 4, MaxPlayers> TestDriverSwap; // (race, test, race, test seat; player), 0 = none
    // The seat (1..4) the driver line-up hands to the driver market for a hire, 0 otherwise; set
    // only while the market is open over the line-up, so not saved.
    i16 HireSeat = 0;

    friend bool operator==(const World&, const World&) = default;

    // The difficulty's three factors, as the new game sets them: money (the starting cash and
    // the sponsors' money), rivals (the rival teams' spending) and luck (the dice of the
    // evening and the new year).
    Number& difficultyMoney() { return Difficulty[1]; }
    Number& difficultyRivals() { return Difficulty[2]; }
    Number& difficultyLuck() { return Difficulty[3]; }
    const Number& difficultyMoney() const { return Difficulty[1]; }
    const Number& difficultyRivals() const { return Difficulty[2]; }
    const Number& difficultyLuck() const { return Difficulty[3]; }

    // A driver's mood: the modifier added to his driving, and the weeks it still lasts.
    i16& personMood(int slot) { return PersonMorale(1, slot); }
    i16& personMoodWeeks(int slot) { return PersonMorale(2, slot); }
    i16 personMood(int slot) const { return PersonMorale(1, slot); }
    i16 personMoodWeeks(int slot) const { return PersonMorale(2, slot); }

    // Loop bounds read from number fields.
    int teamCount() const { return TeamCount.floorInt(); }
    int personSlotsInUse() const { return 4 * teamCount(); }
};

// Index helpers shared by every rule.
constexpr int TeamOfPerson(int p) {
    return (p + 3) / 4;
}
constexpr int TeamOfCar(int c) {
    return (c + 1) / 2;
}
constexpr int DriverOfCar(int c) {
    return (c % 2 == 1) ? 2 * c - 1 : 2 * c - 2;
}
constexpr int FirstDriverSlot(int t) {
    return 4 * t - 3;
}
constexpr int SecondDriverSlot(int t) {
    return 4 * t - 2;
}
constexpr int TestDriverSlot(int t, int k) {
    return 4 * t - 2 + k;
} // k = 1, 2

// Whose column counts as a player's: the rules that name PlayerTeam(1) and PlayerTeam(2) read
// both columns, even in a one-player game whose second column may still hold the team of an
// earlier two-player game; the rules that speak of the human players read 1..PlayerCount.
enum class PlayerColumns { Both, HumanPlayers };
inline bool IsPlayerTeam(const World& w, int t, PlayerColumns columns) {
    const int players = columns == PlayerColumns::Both ? MaxPlayers : w.PlayerCount;
    for (int p = 1; p <= players; ++p)
        if (w.PlayerTeam[p].floorInt() == t) return true;
    return false;
}

// The name pools belong to the program, not to a game: a new or loaded world takes them over.
void CopyNamePools(const World& from, World& to);

// One TOP-20 table seen as a whole, for the code that treats the fifteen alike.
struct TopTableRef {
    const char* heading; // in Finnish, translated where shown: Tr(heading)
    TopTable<Text>* name;
    TopTable<i16>* wholeValue; // exactly one of the two value tables is set
    TopTable<float>* pointValue;
    TopTable<i16>* id; // drivers' tables only
};
// The fifteen tables in their fixed order (1..15).
std::array<TopTableRef, 15> TopTables(World& w);

} // namespace vp
