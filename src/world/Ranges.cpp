// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Ranges.h"

#include <cmath>
#include <cstdio>

namespace vp {

// Formats v for range messages: a non-finite value gets a word of its own, a value below 1e14 in
// size is rounded to four decimals with trailing zeros dropped, and a larger one prints its whole
// part only; the sign and digit groups are added afterwards. For example, with a decimal comma,
// -12345.5 becomes "-12 345,5".
std::string NumberText(double v) {
    // v != v holds only for NaN, which needs its own test because it is neither below nor above
    // zero.
    if (!std::isfinite(v)) return v != v ? Tr("(ei luku)") : v < 0 ? Tr("-ääretön") : Tr("ääretön");
    const bool negative = v < 0;
    std::string digits, fraction;
    // Below 1e14 the value times 10000 stays under 1e18 and fits a long long; from there on the
    // fraction is dropped instead.
    if (std::fabs(v) >= 1e14) {
        // Beyond a file's money: the whole part is all that matters.
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", std::fabs(v));
        digits = buf;
    } else {
        // Rounding the scaled value, not the printed digits, carries a fraction into the whole
        // part: 2.99996 scales to 29999.6, rounds to 30000, and prints as "3" with no fraction.
        const long long scaled = static_cast<long long>(std::nearbyint(std::fabs(v) * 10000));
        digits = std::to_string(scaled / 10000);
        if (scaled % 10000 != 0) {
            fraction = std::to_string(scaled % 10000);
            // The remainder has lost its leading zeros, so it is padded back to four places before
            // the trailing zeros go: 3.005 gives remainder 50, padded "0050", trimmed "005".
            fraction.insert(0, 4 - fraction.size(), '0');
            while (fraction.back() == '0') fraction.pop_back();
        }
    }
    // Groups of three only from five digits on, as Finnish print does: parted by a space in
    // Finnish, by a comma where the decimal mark is a point.
    const char mark = DecimalMark();
    const char group = mark == ',' ? ' ' : ',';
    // The minus sign is only written when something nonzero is shown, so -0.00001, which rounds to
    // scaled 0, prints "0" and not "-0".
    std::string text = negative && (digits != "0" || !fraction.empty()) ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits after it, and
        // only in numbers of five digits or more: 1234 stays "1234", 12345 becomes "12 345",
        // 1234567 becomes "1 234 567".
        if (digits.size() > 4 && i > 0 && (digits.size() - i) % 3 == 0) text += group;
        text += digits[i];
    }
    // The decimal mark is the same one that chose the group separator, so the two never coincide.
    return fraction.empty() ? text : text + mark + fraction;
}

void RangeReport::report(const std::string& owner, const ValueRange& r, double v, std::string_view name) {
    // A passed name overrides the range's own; the range's name is translated here, while a passed
    // name is used as it comes.
    const std::string what = name.empty() ? std::string(Tr(r.name)) : std::string(name);
    // The bounds are joined by a spaced en dash when the low bound is negative, so "-5 – 5" keeps
    // the minus apart from the dash; otherwise they read as "0–40".
    const std::string allowed = NumberText(r.lo) + (r.lo < 0 ? " – " : "–") + NumberText(r.hi);
    // Written as a negation so that NaN, for which both comparisons are false, counts as outside.
    const bool outside = !(v >= r.lo && v <= r.hi);
    // A whole value with a fraction is within the bounds but not a whole number.
    // TRANSLATORS: a value of a saved game out of its range, {1} whose it is ("tallin 7"), {2} its
    // name ("moottorin taso"), {3} the value, {4} the range allowed ("0–40"); also below
    static const char* const texts[2][2] = {
        {N_("{2} {3} (sallittu kokonaisluku {4})"), N_("{2} {3} (sallittu {4})")},
        {N_("{1} {2} {3} (sallittu kokonaisluku {4})"), N_("{1} {2} {3} (sallittu {4})")}};
    // The row follows whether an owner is given (row 0 has no {1} placeholder), the column whether
    // v lies outside the bounds; inside them, the whole-number text applies.
    const char* text = Tr(texts[owner.empty() ? 0 : 1][outside ? 1 : 0]);
    // Fill receives all four values even when the chosen text lacks {1}.
    add(Fill(text, owner, what, NumberText(v), allowed));
}

void RangeReport::add(std::string line) {
    // Lines keep the order of the reports, which is the order the checks run in CheckValueRanges.
    lines_.push_back(std::move(line));
}

std::string TeamOwner(int t) {
    // TRANSLATORS: the owner of a value in a range message: "tallin 7 moottorin taso ..."
    return Fill(Tr("tallin {1}"), t);
}
std::string PersonOwner(int p) {
    // TRANSLATORS: the owner of a value in a range message: a driver's place number 1..136
    return Fill(Tr("kuljettajapaikan {1}"), p);
}
std::string PlayerOwner(int n) {
    return Fill(Tr("pelaajan {1}"), n);
}

std::string OfferOwner(OfferPlace what, int n, int k) {
    // TRANSLATORS: {1} the player, {2} the offer's place on his list
    static const char* const owners[] = {
        N_("pelaajan {1} sponsoritarjouksen {2}"), N_("pelaajan {1} rengastarjouksen {2}"),
        N_("pelaajan {1} moottoritarjouksen {2}"), N_("pelaajan {1} öljytarjouksen {2}"),
        N_("pelaajan {1} suunnittelijaehdokkaan {2}")};
    // The array is indexed by OfferPlace's underlying value, so its five texts must stay in the
    // enum's order, from 0 up.
    return Fill(Tr(owners[static_cast<int>(what)]), n, k);
}

namespace {

// The five skills of a driver and of a designer, as the screens head them.
const char* const DriverSkillNames[] = {"",
                                        N_("aika-ajotaito"),
                                        N_("kilpa-ajotaito"),
                                        N_("testaustaito"),
                                        N_("kuivan kelin taito"),
                                        N_("sadekelin taito")};
// Like the other name tables here, entry 0 is empty so that the loops' 1-based indices pick their
// names directly.
const char* const DesignerSkillNames[] = {"",
                                          N_("aerodynamiikkataito"),
                                          N_("jäähdytystaito"),
                                          N_("vaihdelaatikkotaito"),
                                          N_("elektroniikkataito"),
                                          N_("kilpailutaktiikka")};
const char* const TeamDesignerSkillNames[] = {"",
                                              N_("pääsuunnittelijan aerodynamiikkataito"),
                                              N_("pääsuunnittelijan jäähdytystaito"),
                                              N_("pääsuunnittelijan vaihdelaatikkotaito"),
                                              N_("pääsuunnittelijan elektroniikkataito"),
                                              N_("pääsuunnittelijan kilpailutaktiikka")};
// CheckTeam reads entries 1..DevelopmentAreas, so this table needs a name for every development
// area.
const char* const DevelopmentLevelNames[] = {"",
                                             N_("aerodynamiikan kehitystaso"),
                                             N_("jäähdytyksen kehitystaso"),
                                             N_("moottorin kehitystaso"),
                                             N_("vaihdelaatikon kehitystaso"),
                                             N_("renkaiden kehitystaso"),
                                             N_("öljyjen kehitystaso"),
                                             N_("elektroniikan kehitystaso")};
// Four tunings, matching the 1..4 loop in CheckTeam.
const char* const TuningNames[] = {"", N_("moottorin säätö"), N_("vaihdelaatikon säätö"), N_("öljyjen säätö"),
                                   N_("elektroniikan säätö")};
// For each part of the factory's material list: the choice, its effect on power and on reliability.
const char* const MaterialNames[][3] = {
    {"", "", ""},
    {N_("jarrujen materiaalivalinta"), N_("jarrujen materiaalin vaikutus tehoon"),
     N_("jarrujen materiaalin vaikutus luotettavuuteen")},
    {N_("moottorin materiaalivalinta"), N_("moottorin materiaalin vaikutus tehoon"),
     N_("moottorin materiaalin vaikutus luotettavuuteen")},
    {N_("vaihdelaatikon materiaalivalinta"), N_("vaihdelaatikon materiaalin vaikutus tehoon"),
     N_("vaihdelaatikon materiaalin vaikutus luotettavuuteen")},
    {N_("tukivarsien materiaalivalinta"), N_("tukivarsien materiaalin vaikutus tehoon"),
     N_("tukivarsien materiaalin vaikutus luotettavuuteen")},
};

// Checks every stored value of team t against its range; values that share a range, such as the
// career counters, are told apart by the name passed with them.
void CheckTeam(const World& w, int t, bool atWeekEnd, RangeReport& r) {
    namespace R = ranges;
    const auto team = [t] { return TeamOwner(t); };
    r.check(team, R::TeamPointsTotal, w.TeamPointsTotal[t]);
    r.check(team, R::TeamCounter, w.TeamPolesTotal[t], N_("paalut kaikilta kausilta"));
    r.check(team, R::TeamCounter, w.TeamWinsTotal[t], N_("voitot kaikilta kausilta"));
    r.check(team, R::TeamCounter, w.TeamRacesTotal[t], N_("kilpailut kaikilta kausilta"));
    r.check(team, R::TeamCounter, w.TeamFastestLapsTotal[t], N_("nopeimmat kierrokset kaikilta kausilta"));
    r.check(team, R::TeamCounter, w.TeamConstructorTitles[t], N_("valmistajien mestaruudet"));
    r.check(team, R::TeamCounter, w.TeamDriverTitles[t], N_("kuljettajien mestaruudet"));
    r.check(team, R::TeamSeasonPoints, w.TeamSeasonPoints[t]);
    r.check(team, R::SeasonCount, w.TeamSeasonPoles[t], N_("kauden paalut"));
    r.check(team, R::SeasonCount, w.TeamSeasonWins[t], N_("kauden voitot"));
    // Race entries take their label from a function of k, so each line names its race.
    for (int k = 1; k <= RaceCount; ++k)
        r.check(team, R::TeamRacePoints, w.TeamRacePoints(k, t),
                [&] { return Fill(Tr("kilpailun {1} pisteet"), k); });

    r.check(team, R::SupplierContract, w.TeamEngineContract[t], N_("moottorisopimuksen kesto"));
    r.check(team, R::SupplierContract, w.TeamTyreContract[t], N_("rengassopimuksen kesto"));
    r.check(team, R::SupplierContract, w.TeamOilContract[t], N_("öljysopimuksen kesto"));
    r.check(team, R::LongContractYears, w.TeamSponsorContract[t], N_("sponsorisopimuksen kesto"));
    r.check(team, R::LongContractYears, w.TeamDesignerContract[t], N_("pääsuunnittelijan sopimuksen kesto"));
    r.check(team, R::Price, w.TeamEnginePrice[t].toDouble(), N_("moottorien hinta"));
    r.check(team, R::Price, w.TeamTyrePrice[t].toDouble(), N_("renkaiden hinta"));
    r.check(team, R::Price, w.TeamOilPrice[t].toDouble(), N_("öljyjen hinta"));
    r.check(team, R::Price, w.TeamSponsorMoney[t].toDouble(), N_("sponsorin maksu"));
    r.check(team, R::Price, w.TeamSponsorPenalty[t].toDouble(), N_("sponsorin sakko"));
    r.check(team, R::Price, w.TeamDesignerSalary[t].toDouble(), N_("pääsuunnittelijan palkka"));
    r.check(team, R::Price, w.TeamEngineRenewalOffer[t], N_("moottorisopimuksen jatkotarjous"));
    r.check(team, R::Price, w.TeamTyreRenewalOffer[t], N_("rengassopimuksen jatkotarjous"));
    r.check(team, R::Price, w.TeamOilRenewalOffer[t], N_("öljysopimuksen jatkotarjous"));
    r.check(team, R::Price, w.TeamDesignerRenewalOffer[t], N_("pääsuunnittelijan jatkotarjous"));
    r.check(team, R::SponsorTarget, w.TeamSponsorTarget[t]);

    r.check(team, R::PartLevel, w.TeamEngineLevel[t].toDouble(), N_("moottorin taso"));
    r.check(team, R::PartLevel, w.TeamTyreLevel(1, t).toDouble(), N_("kuivan kelin renkaiden taso"));
    r.check(team, R::PartLevel, w.TeamTyreLevel(2, t).toDouble(), N_("sadekelin renkaiden taso"));
    r.check(team, R::PartLevel, w.TeamOilLevel[t].toDouble(), N_("öljyjen taso"));
    r.check(team, R::PartLevel, w.TeamAeroLevel[t].toDouble(), N_("aerodynamiikan taso"));
    r.check(team, R::PartLevel, w.TeamGearboxLevel[t].toDouble(), N_("vaihdelaatikon taso"));
    r.check(team, R::PartLevel, w.TeamCoolingLevel[t].toDouble(), N_("jäähdytyksen taso"));
    r.check(team, R::ElectronicsLevel, w.TeamElectronicsLevel[t].toDouble());
    r.check(team, R::Reliability, w.TeamEngineReliability[t].toDouble(), N_("moottorin luotettavuus"));
    r.check(team, R::Reliability, w.TeamGearboxReliability[t].toDouble(), N_("vaihdelaatikon luotettavuus"));
    r.check(team, R::Reliability, w.TeamElectronicsReliability[t].toDouble(),
            N_("elektroniikan luotettavuus"));
    r.check(team, R::Reliability, w.TeamOilReliability[t].toDouble(), N_("öljyjen luotettavuus"));

    r.check(team, R::TestingBudget, w.TeamTestingBudget[t].toDouble());
    r.check(team, R::Trucks, w.TeamTrucks[t]);
    r.check(team, R::TeamMoney, w.TeamMoney[t].toDouble());
    r.check(team, R::BankLoan, w.TeamBankLoan[t]);
    r.check(team, R::MafiaLoan, w.TeamMafiaLoan[t]);
    // Staff morale is left unchecked unless the caller is at a week's end.
    if (atWeekEnd) r.check(team, R::StaffMorale, w.TeamStaffMorale[t]);
    for (int a = 1; a <= DevelopmentAreas; ++a)
        r.check(team, R::DevelopmentLevel, w.TeamDevelopmentBudget(a, t).toDouble(),
                DevelopmentLevelNames[a]);
    for (int k = 1; k <= 4; ++k) r.check(team, R::Tuning, w.TeamTuning(k, t).toDouble(), TuningNames[k]);
    // A team whose designer name is empty has its designer's age and skills left unchecked,
    // whatever they hold.
    if (!w.TeamDesignerName[t].empty()) {
        r.check(team, R::Age, w.TeamDesignerAge[t], N_("pääsuunnittelijan ikä"));
        for (int k = 1; k <= 5; ++k)
            r.check(team, R::DesignerSkill, w.TeamDesignerSkill(k, t), TeamDesignerSkillNames[k]);
    }
}

// Checks every stored value of person slot p, empty slots included; only the age depends on the
// slot having a name.
void CheckPerson(const World& w, int p, RangeReport& r) {
    namespace R = ranges;
    const auto slot = [p] { return PersonOwner(p); };
    r.check(slot, R::PersonId, w.PersonId[p]);
    r.check(slot, R::PersonContract, w.PersonContract[p]);
    r.check(slot, R::Salary, w.PersonSalary[p].toDouble());
    // Each player's asking salary for this driver is checked, with the player's number in its
    // label.
    for (int n = 1; n <= MaxPlayers; ++n)
        r.check(slot, R::Salary, w.PersonAskingSalary(n, p).toDouble(),
                [&] { return Fill(Tr("palkkapyyntö pelaajalle {1}"), n); });
    r.check(slot, R::PersonPointsTotal, w.PersonPointsTotal[p]);
    // The career counters reuse the team counters' range under the same names.
    r.check(slot, R::TeamCounter, w.PersonPolesTotal[p], N_("paalut kaikilta kausilta"));
    r.check(slot, R::TeamCounter, w.PersonWinsTotal[p], N_("voitot kaikilta kausilta"));
    r.check(slot, R::TeamCounter, w.PersonRacesTotal[p], N_("kilpailut kaikilta kausilta"));
    r.check(slot, R::TeamCounter, w.PersonFastestLapsTotal[p], N_("nopeimmat kierrokset kaikilta kausilta"));
    r.check(slot, R::TeamCounter, w.PersonTitles[p], N_("mestaruudet"));
    r.check(slot, R::PersonSeasonPoints, w.PersonSeasonPoints[p]);
    r.check(slot, R::SeasonCount, w.PersonSeasonPoles[p], N_("kauden paalut"));
    r.check(slot, R::SeasonCount, w.PersonSeasonWins[p], N_("kauden voitot"));
    r.check(slot, R::SeasonCount, w.PersonSeasonFastestLaps[p], N_("kauden nopeimmat kierrokset"));
    r.check(slot, R::SeasonCount, w.PersonSeasonRaces[p], N_("kauden kilpailut"));
    for (int k = 1; k <= RaceCount; ++k)
        r.check(slot, R::PersonRaceResult, w.PersonRaceResult(k, p),
                [&] { return Fill(Tr("kilpailun {1} pisteet"), k); });
    for (int k = 1; k <= 5; ++k) r.check(slot, R::Skill, w.PersonSkill(k, p), DriverSkillNames[k]);
    if (!w.PersonName[p].empty()) r.check(slot, R::Age, w.PersonAge[p]);
    r.check(slot, R::Condition, w.PersonCondition[p]);
    r.check(slot, R::Mood, w.personMood(p));
    r.check(slot, R::MoodWeeks, w.personMoodWeeks(p));
}

// Checks the values kept per player; the sponsor list and the three supplier lists share one loop,
// as all four have SupplierOfferPlaces entries.
void CheckPlayer(const World& w, int n, RangeReport& r) {
    namespace R = ranges;
    const auto player = [n] { return PlayerOwner(n); };
    for (int k = 1; k <= SupplierOfferPlaces; ++k) {
        // Each offer's owner text names the player and the place k, so a bad value points to one
        // entry of one list.
        const auto sponsor = [n, k] { return OfferOwner(OfferPlace::Sponsor, n, k); };
        r.check(sponsor, R::Price, w.SponsorOfferMoney(k, n), N_("maksu"));
        r.check(sponsor, R::Price, w.SponsorOfferPenalty(k, n), N_("sakko"));
        r.check(sponsor, R::OfferYears, w.SponsorOfferYears(k, n));
        r.check(sponsor, R::SponsorTarget, w.SponsorOfferTarget(k, n), N_("tavoite"));
        const auto tyre = [n, k] { return OfferOwner(OfferPlace::Tyre, n, k); };
        // Tyre offers keep a dry and a wet level, under leading index 1 and 2.
        r.check(tyre, R::OfferLevel, w.TyreOfferLevel(1, k, n), N_("kuivan kelin taso"));
        r.check(tyre, R::OfferLevel, w.TyreOfferLevel(2, k, n), N_("sadekelin taso"));
        r.check(tyre, R::OfferYears, w.TyreOfferYears(k, n));
        r.check(tyre, R::Price, w.TyreOfferPrice(k, n));
        r.check(tyre, R::Price, w.TyreOfferBid(k, n), N_("tarjottu hinta"));
        const auto engine = [n, k] { return OfferOwner(OfferPlace::Engine, n, k); };
        r.check(engine, R::OfferLevel, w.EngineOfferLevel(k, n));
        r.check(engine, R::OfferReliability, w.EngineOfferReliability(k, n));
        r.check(engine, R::OfferYears, w.EngineOfferYears(k, n));
        r.check(engine, R::Price, w.EngineOfferPrice(k, n));
        r.check(engine, R::Price, w.EngineOfferBid(k, n), N_("tarjottu hinta"));
        const auto oil = [n, k] { return OfferOwner(OfferPlace::Oil, n, k); };
        r.check(oil, R::OfferLevel, w.OilOfferLevel(k, n));
        r.check(oil, R::OfferReliability, w.OilOfferReliability(k, n));
        r.check(oil, R::OfferYears, w.OilOfferYears(k, n));
        r.check(oil, R::Price, w.OilOfferPrice(k, n));
        r.check(oil, R::Price, w.OilOfferBid(k, n), N_("tarjottu hinta"));
    }
    for (int k = 1; k <= DesignerCandidates; ++k) {
        const auto candidate = [n, k] { return OfferOwner(OfferPlace::DesignerCandidate, n, k); };
        r.check(candidate, R::CandidateYears, w.DesignerOfferYears(k, n));
        r.check(candidate, R::Salary, w.DesignerOfferSalary(k, n));
        r.check(candidate, R::Salary, w.DesignerOfferBid(k, n), N_("tarjottu palkka"));
        r.check(candidate, R::CandidateAge, w.DesignerOfferAge(k, n));
        for (int s = 1; s <= 5; ++s)
            r.check(candidate, R::CandidateSkill, w.DesignerOfferSkill(s, k, n), DesignerSkillNames[s]);
    }
    // PartMaterial's leading index 1 holds the choice and 2 and 3 its effects on power and
    // reliability, matching the three columns of MaterialNames; part runs 1..4 like that table's
    // rows after the empty one.
    for (int part = 1; part <= 4; ++part) {
        r.check(player, R::MaterialChoice, w.PartMaterial(1, part, n), MaterialNames[part][0]);
        r.check(player, R::MaterialModifier, w.PartMaterial(2, part, n), MaterialNames[part][1]);
        r.check(player, R::MaterialModifier, w.PartMaterial(3, part, n), MaterialNames[part][2]);
    }
    // StaffWorkforce row 1 is checked as a worker count and row 2 as a wage.
    r.check(player, R::Workers, w.StaffWorkforce(1, n));
    r.check(player, R::Wage, w.StaffWorkforce(2, n));
    r.check(player, R::CarDesignWeeks, w.CarDesignWeeks[n]);
    r.check(player, R::WindTunnelWeeks, w.WindTunnelBuildWeeks[n]);
    r.check(player, R::TestTrackWeeks, w.TestTrackBuildWeeks[n]);
    // An empty pending event is skipped, so only a set event must lie in range.
    if (!w.PendingEvent[n].isEmpty()) r.check(player, R::PendingEvent, w.PendingEvent[n]);
}

} // namespace

// Checks the whole world and returns one message line per reported value, in a fixed order:
// world-wide values, TOP-20 tables, then teams, person slots and players; an empty result means
// nothing was reported.
std::vector<std::string> CheckValueRanges(const World& w, bool atWeekEnd) {
    namespace R = ranges;
    RangeReport r;
    // World-wide values have no owner, so their messages use the texts without one.
    r.check("", R::Week, w.Week);
    static const char* const factors[] = {"", N_("vaikeuskerroin (rahansaanti)"),
                                          N_("vaikeuskerroin (tekoäly)"), N_("vaikeuskerroin (onnekkuus)")};
    for (int k = 1; k <= 3; ++k) r.check("", R::Difficulty, w.Difficulty[k], factors[k]);
    r.check("", R::LastNewsIndex, w.LastNewsIndex);
    r.check("", R::NextPersonId, w.NextPersonId);
    r.check("", R::NegotiationOffer, w.NegotiationOffer.toDouble());
    for (int k = 1; k <= 8; ++k)
        r.check("", R::PointsForPosition, w.PointsForPosition[k],
                [k] { return Fill(Tr("sijan {1} pisteet"), k); });
    // A track without a record time is skipped rather than held to the range.
    for (int k = 1; k <= TrackSlots; ++k)
        if (!w.TrackRecordTime[k].isEmpty())
            r.check([k] { return Fill(Tr("radan {1}"), k); }, R::TrackRecordTime, w.TrackRecordTime[k]);
    for (int k = 1; k <= RaceCount; ++k)
        r.check([k] { return Fill(Tr("kilpailun {1}"), k); }, R::RaceWeek, w.RaceWeek[k]);
    // Bet stakes are checked for every team slot up to MaxTeams, while the team checks below cover
    // only 1..teamCount.
    for (int i = 1; i <= MaxTeams; ++i) r.check([i] { return TeamOwner(i); }, R::BetStake, w.BetStake[i]);
    World& tables = const_cast<World&>(w); // the table list needs non-const access; nothing is written
    for (const TopTableRef& t : TopTables(tables)) {
        for (int k = 1; k <= TopRanks; ++k) {
            const auto rank = [&t, k] {
                // TRANSLATORS: {1} the table's heading, {2} a place in it
                return Fill(Tr("TOP-20-taulukon \"{1}\" sijan {2}"), Tr(t.heading), k);
            };
            // A table can hold whole values, point values or serial numbers; each kind present is
            // checked, and a null pointer marks a kind the table lacks.
            if (t.wholeValue) r.check(rank, R::TeamCounter, (*t.wholeValue)[k], N_("arvo"));
            if (t.pointValue) r.check(rank, R::TeamPointsTotal, (*t.pointValue)[k], N_("arvo"));
            // Serial numbers in the tables obey the same range as the persons' own, since
            // RenumberPersonIds rewrites both together.
            if (t.id) r.check(rank, R::PersonId, (*t.id)[k]);
        }
    }
    // Teams run only to teamCount and players to PlayerCount, but every person slot 1..MaxPersons
    // is checked.
    for (int t = 1; t <= w.teamCount(); ++t) CheckTeam(w, t, atWeekEnd, r);
    for (int p = 1; p <= MaxPersons; ++p) CheckPerson(w, p, r);
    for (int n = 1; n <= w.PlayerCount; ++n) CheckPlayer(w, n, r);
    return r.lines();
}

} // namespace vp
