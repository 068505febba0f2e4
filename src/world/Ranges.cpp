// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Ranges.h"

#include <cmath>
#include <cstdio>

namespace vp {

std::string FinnishNumber(double v) {
    if (!std::isfinite(v)) return v != v ? "(ei luku)" : v < 0 ? "-ääretön" : "ääretön";
    const bool negative = v < 0;
    std::string digits, fraction;
    if (std::fabs(v) >= 1e14) {
        // Beyond a file's money: the whole part is all that matters.
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", std::fabs(v));
        digits = buf;
    } else {
        const long long scaled = static_cast<long long>(std::nearbyint(std::fabs(v) * 10000));
        digits = std::to_string(scaled / 10000);
        if (scaled % 10000 != 0) {
            fraction = std::to_string(scaled % 10000);
            fraction.insert(0, 4 - fraction.size(), '0');
            while (fraction.back() == '0') fraction.pop_back();
        }
    }
    // Groups of three with a space only from five digits on, as Finnish print does.
    std::string text = negative && (digits != "0" || !fraction.empty()) ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (digits.size() > 4 && i > 0 && (digits.size() - i) % 3 == 0) text += ' ';
        text += digits[i];
    }
    return fraction.empty() ? text : text + "," + fraction;
}

void RangeReport::report(const std::string& owner, const ValueRange& r, double v, std::string_view name) {
    const std::string what =
        (owner.empty() ? "" : owner + " ") + std::string(name.empty() ? std::string_view(r.name) : name);
    const std::string allowed = FinnishNumber(r.lo) + (r.lo < 0 ? " – " : "–") + FinnishNumber(r.hi);
    const bool outside = !(v >= r.lo && v <= r.hi);
    add(what + " " + FinnishNumber(v) + (outside ? " (sallittu " : " (sallittu kokonaisluku ") + allowed +
        ")");
}

void RangeReport::add(std::string line) {
    lines_.push_back(std::move(line));
}

std::string TeamOwner(int t) {
    return "tallin " + std::to_string(t);
}
std::string PersonOwner(int p) {
    return "kuljettajapaikan " + std::to_string(p);
}
std::string PlayerOwner(int n) {
    return "pelaajan " + std::to_string(n);
}

namespace {

std::string Nth(const char* what, int k) {
    return std::string(what) + " " + std::to_string(k);
}

// The five skills of a driver and of a designer, as the screens head them.
const char* const DriverSkillNames[] = {
    "", "aika-ajotaito", "kilpa-ajotaito", "testaustaito", "kuivan kelin taito", "sadekelin taito"};
const char* const DesignerSkillNames[] = {"",
                                          "aerodynamiikkataito",
                                          "jäähdytystaito",
                                          "vaihdelaatikkotaito",
                                          "elektroniikkataito",
                                          "kilpailutaktiikka"};
const char* const AreaNames[] = {"",          "aerodynamiikan", "jäähdytyksen", "moottorin", "vaihdelaatikon",
                                 "renkaiden", "öljyjen",        "elektroniikan"};
const char* const TuningNames[] = {"", "moottorin säätö", "vaihdelaatikon säätö", "öljyjen säätö",
                                   "elektroniikan säätö"};
const char* const MaterialParts[] = {"", "jarrujen", "moottorin", "vaihdelaatikon", "tukivarsien"};

void CheckTeam(const World& w, int t, bool atWeekEnd, RangeReport& r) {
    namespace R = ranges;
    const auto team = [t] { return TeamOwner(t); };
    r.check(team, R::TeamPointsTotal, w.TeamPointsTotal[t]);
    r.check(team, R::TeamCounter, w.TeamPolesTotal[t], "paalut kaikilta kausilta");
    r.check(team, R::TeamCounter, w.TeamWinsTotal[t], "voitot kaikilta kausilta");
    r.check(team, R::TeamCounter, w.TeamRacesTotal[t], "kilpailut kaikilta kausilta");
    r.check(team, R::TeamCounter, w.TeamFastestLapsTotal[t], "nopeimmat kierrokset kaikilta kausilta");
    r.check(team, R::TeamCounter, w.TeamConstructorTitles[t], "valmistajien mestaruudet");
    r.check(team, R::TeamCounter, w.TeamDriverTitles[t], "kuljettajien mestaruudet");
    r.check(team, R::TeamSeasonPoints, w.TeamSeasonPoints[t]);
    r.check(team, R::SeasonCount, w.TeamSeasonPoles[t], "kauden paalut");
    r.check(team, R::SeasonCount, w.TeamSeasonWins[t], "kauden voitot");
    for (int k = 1; k <= RaceCount; ++k)
        r.check(team, R::TeamRacePoints, w.TeamRacePoints(k, t),
                [&] { return Nth("kilpailun", k) + " pisteet"; });

    r.check(team, R::SupplierContract, w.TeamEngineContract[t], "moottorisopimuksen kesto");
    r.check(team, R::SupplierContract, w.TeamTyreContract[t], "rengassopimuksen kesto");
    r.check(team, R::SupplierContract, w.TeamOilContract[t], "öljysopimuksen kesto");
    r.check(team, R::LongContractYears, w.TeamSponsorContract[t], "sponsorisopimuksen kesto");
    r.check(team, R::LongContractYears, w.TeamDesignerContract[t], "pääsuunnittelijan sopimuksen kesto");
    r.check(team, R::Price, w.TeamEnginePrice[t].toDouble(), "moottorien hinta");
    r.check(team, R::Price, w.TeamTyrePrice[t].toDouble(), "renkaiden hinta");
    r.check(team, R::Price, w.TeamOilPrice[t].toDouble(), "öljyjen hinta");
    r.check(team, R::Price, w.TeamSponsorMoney[t].toDouble(), "sponsorin maksu");
    r.check(team, R::Price, w.TeamSponsorPenalty[t].toDouble(), "sponsorin sakko");
    r.check(team, R::Price, w.TeamDesignerSalary[t].toDouble(), "pääsuunnittelijan palkka");
    r.check(team, R::Price, w.TeamEngineRenewalOffer[t], "moottorisopimuksen jatkotarjous");
    r.check(team, R::Price, w.TeamTyreRenewalOffer[t], "rengassopimuksen jatkotarjous");
    r.check(team, R::Price, w.TeamOilRenewalOffer[t], "öljysopimuksen jatkotarjous");
    r.check(team, R::Price, w.TeamDesignerRenewalOffer[t], "pääsuunnittelijan jatkotarjous");
    r.check(team, R::SponsorTarget, w.TeamSponsorTarget[t]);

    r.check(team, R::PartLevel, w.TeamEngineLevel[t].toDouble(), "moottorin taso");
    r.check(team, R::PartLevel, w.TeamTyreLevel(1, t).toDouble(), "kuivan kelin renkaiden taso");
    r.check(team, R::PartLevel, w.TeamTyreLevel(2, t).toDouble(), "sadekelin renkaiden taso");
    r.check(team, R::PartLevel, w.TeamOilLevel[t].toDouble(), "öljyjen taso");
    r.check(team, R::PartLevel, w.TeamAeroLevel[t].toDouble(), "aerodynamiikan taso");
    r.check(team, R::PartLevel, w.TeamGearboxLevel[t].toDouble(), "vaihdelaatikon taso");
    r.check(team, R::PartLevel, w.TeamCoolingLevel[t].toDouble(), "jäähdytyksen taso");
    r.check(team, R::ElectronicsLevel, w.TeamElectronicsLevel[t].toDouble());
    r.check(team, R::Reliability, w.TeamEngineReliability[t].toDouble(), "moottorin luotettavuus");
    r.check(team, R::Reliability, w.TeamGearboxReliability[t].toDouble(), "vaihdelaatikon luotettavuus");
    r.check(team, R::Reliability, w.TeamElectronicsReliability[t].toDouble(), "elektroniikan luotettavuus");
    r.check(team, R::Reliability, w.TeamOilReliability[t].toDouble(), "öljyjen luotettavuus");

    r.check(team, R::TestingBudget, w.TeamTestingBudget[t].toDouble());
    r.check(team, R::Trucks, w.TeamTrucks[t]);
    r.check(team, R::TeamMoney, w.TeamMoney[t].toDouble());
    r.check(team, R::BankLoan, w.TeamBankLoan[t]);
    r.check(team, R::MafiaLoan, w.TeamMafiaLoan[t]);
    if (atWeekEnd) r.check(team, R::StaffMorale, w.TeamStaffMorale[t]);
    for (int a = 1; a <= DevelopmentAreas; ++a)
        r.check(team, R::DevelopmentLevel, w.TeamDevelopmentBudget(a, t).toDouble(),
                [a] { return std::string(AreaNames[a]) + " kehitystaso"; });
    for (int k = 1; k <= 4; ++k) r.check(team, R::Tuning, w.TeamTuning(k, t).toDouble(), TuningNames[k]);
    if (!w.TeamDesignerName[t].empty()) {
        r.check(team, R::Age, w.TeamDesignerAge[t], "pääsuunnittelijan ikä");
        for (int k = 1; k <= 5; ++k)
            r.check(team, R::DesignerSkill, w.TeamDesignerSkill(k, t),
                    [k] { return std::string("pääsuunnittelijan ") + DesignerSkillNames[k]; });
    }
}

void CheckPerson(const World& w, int p, RangeReport& r) {
    namespace R = ranges;
    const auto slot = [p] { return PersonOwner(p); };
    r.check(slot, R::PersonId, w.PersonId[p]);
    r.check(slot, R::PersonContract, w.PersonContract[p]);
    r.check(slot, R::Salary, w.PersonSalary[p].toDouble());
    for (int n = 1; n <= MaxPlayers; ++n)
        r.check(slot, R::Salary, w.PersonAskingSalary(n, p).toDouble(),
                [&] { return Nth("palkkapyyntö pelaajalle", n); });
    r.check(slot, R::PersonPointsTotal, w.PersonPointsTotal[p]);
    r.check(slot, R::TeamCounter, w.PersonPolesTotal[p], "paalut kaikilta kausilta");
    r.check(slot, R::TeamCounter, w.PersonWinsTotal[p], "voitot kaikilta kausilta");
    r.check(slot, R::TeamCounter, w.PersonRacesTotal[p], "kilpailut kaikilta kausilta");
    r.check(slot, R::TeamCounter, w.PersonFastestLapsTotal[p], "nopeimmat kierrokset kaikilta kausilta");
    r.check(slot, R::TeamCounter, w.PersonTitles[p], "mestaruudet");
    r.check(slot, R::PersonSeasonPoints, w.PersonSeasonPoints[p]);
    r.check(slot, R::SeasonCount, w.PersonSeasonPoles[p], "kauden paalut");
    r.check(slot, R::SeasonCount, w.PersonSeasonWins[p], "kauden voitot");
    r.check(slot, R::SeasonCount, w.PersonSeasonFastestLaps[p], "kauden nopeimmat kierrokset");
    r.check(slot, R::SeasonCount, w.PersonSeasonRaces[p], "kauden kilpailut");
    for (int k = 1; k <= RaceCount; ++k)
        r.check(slot, R::PersonRaceResult, w.PersonRaceResult(k, p),
                [&] { return Nth("kilpailun", k) + " pisteet"; });
    for (int k = 1; k <= 5; ++k) r.check(slot, R::Skill, w.PersonSkill(k, p), DriverSkillNames[k]);
    if (!w.PersonName[p].empty()) r.check(slot, R::Age, w.PersonAge[p]);
    r.check(slot, R::Condition, w.PersonCondition[p]);
    r.check(slot, R::Mood, w.personMood(p));
    r.check(slot, R::MoodWeeks, w.personMoodWeeks(p));
}

void CheckPlayer(const World& w, int n, RangeReport& r) {
    namespace R = ranges;
    const auto player = [n] { return PlayerOwner(n); };
    for (int k = 1; k <= SupplierOfferPlaces; ++k) {
        const auto sponsor = [n, k] { return PlayerOwner(n) + " " + Nth("sponsoritarjouksen", k); };
        r.check(sponsor, R::Price, w.SponsorOfferMoney(k, n), "maksu");
        r.check(sponsor, R::Price, w.SponsorOfferPenalty(k, n), "sakko");
        r.check(sponsor, R::OfferYears, w.SponsorOfferYears(k, n));
        r.check(sponsor, R::SponsorTarget, w.SponsorOfferTarget(k, n), "tavoite");
        const auto tyre = [n, k] { return PlayerOwner(n) + " " + Nth("rengastarjouksen", k); };
        r.check(tyre, R::OfferLevel, w.TyreOfferLevel(1, k, n), "kuivan kelin taso");
        r.check(tyre, R::OfferLevel, w.TyreOfferLevel(2, k, n), "sadekelin taso");
        r.check(tyre, R::OfferYears, w.TyreOfferYears(k, n));
        r.check(tyre, R::Price, w.TyreOfferPrice(k, n));
        r.check(tyre, R::Price, w.TyreOfferBid(k, n), "tarjottu hinta");
        const auto engine = [n, k] { return PlayerOwner(n) + " " + Nth("moottoritarjouksen", k); };
        r.check(engine, R::OfferLevel, w.EngineOfferLevel(k, n));
        r.check(engine, R::OfferReliability, w.EngineOfferReliability(k, n));
        r.check(engine, R::OfferYears, w.EngineOfferYears(k, n));
        r.check(engine, R::Price, w.EngineOfferPrice(k, n));
        r.check(engine, R::Price, w.EngineOfferBid(k, n), "tarjottu hinta");
        const auto oil = [n, k] { return PlayerOwner(n) + " " + Nth("öljytarjouksen", k); };
        r.check(oil, R::OfferLevel, w.OilOfferLevel(k, n));
        r.check(oil, R::OfferReliability, w.OilOfferReliability(k, n));
        r.check(oil, R::OfferYears, w.OilOfferYears(k, n));
        r.check(oil, R::Price, w.OilOfferPrice(k, n));
        r.check(oil, R::Price, w.OilOfferBid(k, n), "tarjottu hinta");
    }
    for (int k = 1; k <= DesignerCandidates; ++k) {
        const auto candidate = [n, k] { return PlayerOwner(n) + " " + Nth("suunnittelijaehdokkaan", k); };
        r.check(candidate, R::CandidateYears, w.DesignerOfferYears(k, n));
        r.check(candidate, R::Salary, w.DesignerOfferSalary(k, n));
        r.check(candidate, R::Salary, w.DesignerOfferBid(k, n), "tarjottu palkka");
        r.check(candidate, R::CandidateAge, w.DesignerOfferAge(k, n));
        for (int s = 1; s <= 5; ++s)
            r.check(candidate, R::CandidateSkill, w.DesignerOfferSkill(s, k, n), DesignerSkillNames[s]);
    }
    for (int part = 1; part <= 4; ++part) {
        const auto material = [part](const char* what) {
            return std::string(MaterialParts[part]) + " " + what;
        };
        r.check(player, R::MaterialChoice, w.PartMaterial(1, part, n),
                [&] { return material("materiaalivalinta"); });
        r.check(player, R::MaterialModifier, w.PartMaterial(2, part, n),
                [&] { return material("materiaalin vaikutus tehoon"); });
        r.check(player, R::MaterialModifier, w.PartMaterial(3, part, n),
                [&] { return material("materiaalin vaikutus luotettavuuteen"); });
    }
    r.check(player, R::Workers, w.StaffWorkforce(1, n));
    r.check(player, R::Wage, w.StaffWorkforce(2, n));
    r.check(player, R::CarDesignWeeks, w.CarDesignWeeks[n]);
    r.check(player, R::WindTunnelWeeks, w.WindTunnelBuildWeeks[n]);
    r.check(player, R::TestTrackWeeks, w.TestTrackBuildWeeks[n]);
    if (!w.PendingEvent[n].isEmpty()) r.check(player, R::PendingEvent, w.PendingEvent[n]);
}

} // namespace

std::vector<std::string> CheckValueRanges(const World& w, bool atWeekEnd) {
    namespace R = ranges;
    RangeReport r;
    r.check("", R::Week, w.Week);
    static const char* const factors[] = {"", "vaikeuskerroin (rahansaanti)", "vaikeuskerroin (tekoäly)",
                                          "vaikeuskerroin (onnekkuus)"};
    for (int k = 1; k <= 3; ++k) r.check("", R::Difficulty, w.Difficulty[k], factors[k]);
    r.check("", R::LastNewsIndex, w.LastNewsIndex);
    r.check("", R::NextPersonId, w.NextPersonId);
    r.check("", R::NegotiationOffer, w.NegotiationOffer.toDouble());
    for (int k = 1; k <= 8; ++k)
        r.check("", R::PointsForPosition, w.PointsForPosition[k],
                [k] { return Nth("sijan", k) + " pisteet"; });
    for (int k = 1; k <= TrackSlots; ++k)
        if (!w.TrackRecordTime[k].isEmpty())
            r.check([k] { return Nth("radan", k); }, R::TrackRecordTime, w.TrackRecordTime[k]);
    for (int k = 1; k <= RaceCount; ++k)
        r.check([k] { return Nth("kilpailun", k); }, R::RaceWeek, w.RaceWeek[k]);
    for (int i = 1; i <= MaxTeams; ++i) r.check([i] { return TeamOwner(i); }, R::BetStake, w.BetStake[i]);
    World& tables = const_cast<World&>(w); // the table list needs non-const access; nothing is written
    for (const TopTableRef& t : TopTables(tables)) {
        for (int k = 1; k <= TopRanks; ++k) {
            const auto rank = [&t, k] {
                return std::string("TOP-20-taulukon \"") + t.heading + "\" " + Nth("sijan", k);
            };
            if (t.wholeValue) r.check(rank, R::TeamCounter, (*t.wholeValue)[k], "arvo");
            if (t.pointValue) r.check(rank, R::TeamPointsTotal, (*t.pointValue)[k], "arvo");
            if (t.id) r.check(rank, R::PersonId, (*t.id)[k]);
        }
    }
    for (int t = 1; t <= w.teamCount(); ++t) CheckTeam(w, t, atWeekEnd, r);
    for (int p = 1; p <= MaxPersons; ++p) CheckPerson(w, p, r);
    for (int n = 1; n <= w.PlayerCount; ++n) CheckPlayer(w, n, r);
    return r.lines();
}

} // namespace vp
