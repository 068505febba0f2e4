// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The range of every value a saved game holds, in one table that the loader and the
// invariants both read, so that what a game may hold and what a file may hold never drift
// apart. Each range is either the cap a rule of the game sets (its comment says which) or,
// where the rules set none, a bound chosen only to keep the arithmetic and the file format
// safe, far beyond anything play can reach (its comment says so).
//
// A value out of its range is told to the player in his language, by its owner and its name:
// "tallin 7 moottorin taso 22 (sallittu 0–40)".

#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "world/Limits.h"
#include "world/Tr.h"
#include "world/World.h"

namespace vp {

struct ValueRange {
    double lo, hi;
    const char* name; // what the player reads, in Finnish in the nominative: "moottorin taso"
    bool whole = false;
};

namespace ranges {

// ---- Bounds the rules do not set ----------------------------------------------------------------
// Sums in millions of euros (prices, salaries, sponsor money, bids and penalties). The rules
// let some grow without a cap (a sponsor's money by a tenth at each extension, a salary by a
// tenth or a fifth at each raise); a million M€ keeps a season's bookings of every team far
// inside the money bound.
inline constexpr double Millions = 1e6;
// Career counters and TOP-20 values are int16 in the file.
inline constexpr double Counter = 32767;
// Career points are float32 in the file, exact up to 2^24; a season gives a team a few hundred.
inline constexpr double PointsTotal = 1e7;
// Contract years the evenings and the news may lengthen a season at a time with no cap; the
// season change shortens them again. 99 keeps a buy-out (years x money) within the money bound.
inline constexpr double LongContract = 99;
// Ages grow a year a season and no rule ends a career that keeps scoring; ten thousand years
// keeps the int16 of the file and the negotiation formulas safe.
inline constexpr double OldestAge = 10000;
// The youngest person the rules bring into the game is 18 (a new driver, the junior star), and
// the season data has none younger than 16.
inline constexpr double YoungestAge = 16;

// ---- The calendar and the game ------------------------------------------------------------------
// "week of the year, 1..53"
inline constexpr ValueRange Week{1, 53, N_("viikko"), true};
// A game is saved in the office, in weeks 1..52 (week 53 is only the season's close).
inline constexpr ValueRange SavedWeek{1, 52, N_("viikko"), true};
// "week of race r; weeks rise with r", within the 52 weeks of play.
inline constexpr ValueRange RaceWeek{1, 52, N_("viikko"), true};
// "599999 = none" is the slowest a lap record can stand.
inline constexpr ValueRange TrackRecordTime{0, NoTrackRecord, N_("ennätysaika")};
// The points tables are 10, 6, 4, 3, 2, 1, 0, 0 or 10, 8, 6, 5, 4, 3, 2, 1.
inline constexpr ValueRange PointsForPosition{0, 10, N_("sijan pisteet"), true};
// The difficulty factors are the presets' and the custom sliders' 0.5, 0.67, 0.85, 1, 1.1, 1.2.
inline constexpr ValueRange Difficulty{0.5, 1.2, N_("vaikeuskerroin")};
// The news draws 1..120 (beyond the catalogue's 82 a quiet week); 0 before the first bulletin.
inline constexpr ValueRange LastNewsIndex{0, 120, N_("viimeisimmän uutisen numero"), true};
// The evening draws 1..100.
inline constexpr ValueRange PendingEvent{0, 100, N_("illan tapahtuman numero"), true};
inline constexpr ValueRange NextPersonId{1, Counter, N_("seuraavan henkilön tunnus"), true};
inline constexpr ValueRange NegotiationOffer{0, Millions, N_("neuvottelun tarjous")};
// The pool's coupon screen takes a stake of at most 10^12 euros.
inline constexpr ValueRange BetStake{0, 1e12, N_("vetopanos")};

// ---- A team -------------------------------------------------------------------------------------
inline constexpr ValueRange TeamPointsTotal{0, PointsTotal, N_("pisteet kaikilta kausilta")};
inline constexpr ValueRange TeamCounter{0, Counter, N_("tilasto"), true};
// Seventeen races a season: at most 17 poles or wins, and at most the 10 + 8 points of the
// best two places in each.
inline constexpr ValueRange SeasonCount{0, RaceCount, N_("kauden tilasto"), true};
inline constexpr ValueRange TeamSeasonPoints{0, 18 * RaceCount, N_("kauden pisteet"), true};
inline constexpr ValueRange TeamRacePoints{0, 18, N_("kilpailun pisteet"), true};
// Suppliers sign for one to three seasons, at the screens, at renewal and for the rivals alike.
inline constexpr ValueRange SupplierContract{0, 3, N_("sopimuksen kesto"), true};
// A sponsor's and a chief designer's contract may be lengthened by the evenings with no cap.
inline constexpr ValueRange LongContractYears{0, LongContract, N_("sopimuksen kesto"), true};
inline constexpr ValueRange Price{0, Millions, N_("hinta")};
// Car and supplier levels: the scale's top is 20, and every rule that raises a level caps it at
// 20 except three: a rival's week-3 signing, where the largest sponsor sum gives an engine level
// of 22, tyres of 21 and oils of 22 ("None of these values is capped"); the evenings' wax and
// wing data, which lift aerodynamics a little past 20; and the electronics exchange, "no cap".
// 40 is twice the scale's top, far past the 22 the rules reach.
inline constexpr ValueRange PartLevel{0, 40, N_("taso")};
// The electronics exchange of the evenings adds up to half a point with "no cap" at all, and a
// team that never develops is never brought back to 20: the bound only keeps the sums of the
// session small.
inline constexpr ValueRange ElectronicsLevel{0, 1000, N_("elektroniikan taso")};
// Reliabilities are capped at 20 by every rule that raises them; development lowers one by a
// tenth with "no floor", so the lower bound only keeps the session's failure chances finite.
inline constexpr ValueRange Reliability{-1000, 20, N_("luotettavuus")};
// "testing spending in tenths of a million euros per test week, 1..30"
inline constexpr ValueRange TestingBudget{1, 30, N_("testausbudjetti"), true};
// "the index of the target list": 0 "Ei mitään" .. 4 "Mestaruus".
inline constexpr ValueRange SponsorTarget{0, 4, N_("sponsorin tavoite"), true};
// "transport trucks owned, at most 15"
inline constexpr ValueRange Trucks{0, 15, N_("kuljetusrekkojen määrä"), true};
// The money bound of the pool, with room for a season's other bookings (see Limits.h).
inline constexpr ValueRange TeamMoney{-MaxLoadedTeamMoney, MaxLoadedTeamMoney, N_("rahat")};
// "loan from the bank, M€, at most 50"; whole millions only.
inline constexpr ValueRange BankLoan{0, 50, N_("pankkilaina"), true};
// "loan from the mafia lender, M€, at most 200"
inline constexpr ValueRange MafiaLoan{0, 200, N_("mafialaina"), true};
// "kept within -20..5 (computer teams not below -10)", clamped at every week's end; the news and
// the evenings move it within the week.
inline constexpr ValueRange StaffMorale{-20, 5, N_("työmotivaatio"), true};
inline constexpr double RivalMoraleLowest = -10;
// Skills of drivers and designers are 10..20 and every rule that raises one caps it at 20, save
// the rivals' signings: at the strongest rival factor the largest sponsor sum gives a designer or
// a first driver skills of 22 ("no cap"). The new year lifts a skill below 1 to 1; the news may
// lower a driver's racing skill to 0.
inline constexpr ValueRange Skill{0, 22, N_("taito"), true};
inline constexpr ValueRange DesignerSkill{1, 22, N_("pääsuunnittelijan taito"), true};
// "development spending level per area (0..10)"
inline constexpr ValueRange DevelopmentLevel{0, 10, N_("kehitystaso"), true};
// "tuning percentage 80..120"
inline constexpr ValueRange Tuning{80, 120, N_("säätö")};
inline constexpr ValueRange Age{YoungestAge, OldestAge, N_("ikä"), true};

// ---- A person slot ------------------------------------------------------------------------------
inline constexpr ValueRange PersonId{0, Counter, N_("tunnus"), true};
// Driver contracts run 1..5 years from the screens, and the evenings add to them with no cap.
inline constexpr ValueRange PersonContract{0, LongContract, N_("sopimuksen kesto"), true};
inline constexpr ValueRange Salary{0, Millions, N_("palkka")};
inline constexpr ValueRange PersonPointsTotal{0, PointsTotal, N_("pisteet kaikilta kausilta")};
// A winner scores 10: seventeen races give a driver at most 170.
inline constexpr ValueRange PersonSeasonPoints{0, 10 * RaceCount, N_("kauden pisteet"), true};
inline constexpr ValueRange PersonRaceResult{0, 10, N_("kilpailun pisteet"), true};
// Condition is "at most 3", lowered a point by each race and test week and struck by events,
// but the news may add 2 on top of it and nothing floors it: the bound only keeps the session's
// sums small.
inline constexpr ValueRange Condition{-1000, 1000, N_("kunto"), true};
// A mood is set by the events and the news to a value from -10 to +10 (a driver's "valtaisa
// perintö"), for at most 20 weeks (the inheritance that comes "taantuvasti").
inline constexpr ValueRange Mood{-10, 10, N_("motivaatio"), true};
inline constexpr ValueRange MoodWeeks{0, 20, N_("motivaation kesto viikkoina"), true};

// ---- A player -----------------------------------------------------------------------------------
// The organisation screen keeps 10..500 workers at a weekly wage of 500..2000 euros.
inline constexpr ValueRange Workers{10, 500, N_("työntekijöiden määrä"), true};
inline constexpr ValueRange Wage{500, 2000, N_("työntekijän viikkopalkka"), true};
// A new car takes 5 weeks to design, a wind tunnel 25 to build, a test track 37.
inline constexpr ValueRange CarDesignWeeks{0, 5, N_("uuden auton suunnitteluviikot"), true};
inline constexpr ValueRange WindTunnelWeeks{0, 25, N_("tuulitunnelin rakennusviikot"), true};
inline constexpr ValueRange TestTrackWeeks{0, 37, N_("testiradan rakennusviikot"), true};
// The factory's material list has three entries, whose modifiers run -2..2.
inline constexpr ValueRange MaterialChoice{0, 2, N_("materiaalivalinta"), true};
inline constexpr ValueRange MaterialModifier{-2, 2, N_("materiaalin vaikutus"), true};

// ---- The markets (0 in an empty place) ----------------------------------------------------------
// Offers run one to three seasons; a chief designer is hired for at most five.
inline constexpr ValueRange OfferYears{0, 3, N_("sopimuksen kesto"), true};
inline constexpr ValueRange CandidateYears{0, 5, N_("sopimuksen kesto"), true};
// Offered levels are 10..19 and reliabilities 15..19.
inline constexpr ValueRange OfferLevel{0, 19, N_("taso"), true};
inline constexpr ValueRange OfferReliability{0, 19, N_("luotettavuus"), true};
// Candidates are drawn 25..39 years old with skills 10..19, but a dismissed chief designer joins
// them as he is: his skills and age are a team designer's.
inline constexpr ValueRange CandidateAge{0, OldestAge, N_("ikä"), true};
inline constexpr ValueRange CandidateSkill{0, 22, N_("taito"), true};

} // namespace ranges

// A number as the player reads it: the language's decimal mark, groups of thousands from five
// digits on (a blank in Finnish, a comma in English), no trailing zeros.
std::string NumberText(double v);

// Collects the values found outside their ranges, each as one line in the player's language.
class RangeReport {
  public:
    // "{owner} {name} {value} (sallittu lo–hi)"; name defaults to the range's own. The owner and
    // the name may be texts or functions that make them: the checks run every week over every
    // table, so a text made of parts is best made only for a value that fails. A literal is a
    // text marked with N_ and is translated here; a std::string or a function's text is taken
    // as it stands, already in the player's language.
    template <class Owner, class Name = const char*>
    void check(const Owner& owner, const ValueRange& r, double v, const Name& name = nullptr) {
        if (fails(r, v)) report(textOf(owner), r, v, textOf(name));
    }
    void add(std::string line);
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    static bool fails(const ValueRange& r, double v) {
        return !(v >= r.lo && v <= r.hi) || (r.whole && v != std::floor(v));
    }
    template <class T> static std::string textOf(const T& t) {
        if constexpr (std::is_invocable_v<const T&>) {
            return std::string(t());
        } else if constexpr (std::is_convertible_v<const T&, const char*>) {
            const char* literal = t;
            return literal == nullptr ? std::string() : std::string(Tr(literal));
        } else {
            return std::string(t);
        }
    }
    void report(const std::string& owner, const ValueRange& r, double v, std::string_view name);
    std::vector<std::string> lines_;
};

// How the player reads the owners of values.
std::string TeamOwner(int t);   // "tallin 7"
std::string PersonOwner(int p); // "kuljettajapaikan 12"
std::string PlayerOwner(int n); // "pelaajan 1"
// A player's offer or candidate in place k: "pelaajan 1 moottoritarjouksen 2".
enum class OfferPlace { Sponsor, Tyre, Engine, Oil, DesignerCandidate };
std::string OfferOwner(OfferPlace what, int n, int k);

// Every value of the saved game against its range. The staff morale's bounds hold only at the
// week's end (the news and the evenings move it within the week): atWeekEnd checks them too.
std::vector<std::string> CheckValueRanges(const World& w, bool atWeekEnd);

} // namespace vp
