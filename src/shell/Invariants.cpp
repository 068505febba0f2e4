// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Invariants.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "events/WeeklyChecks.h"
#include "race/Session.h"
#include "world/Ranges.h"

namespace vp {

std::vector<std::string> CheckDriverInvariants(const World& w) {
    std::vector<std::string> broken;
    auto fail = [&](const std::string& what) { broken.push_back(what); };
    const int teams = w.teamCount();
    std::set<int> ids;
    for (int p = 1; p <= MaxPersons; ++p) {
        const bool named = !w.PersonName[p].empty();
        const std::string slot = PersonOwner(p);
        if (named && w.PersonId[p] == 0) fail(slot + " kuljettajalla ei ole tunnusta");
        if (!named && w.PersonId[p] != 0)
            fail(slot + " tunnus " + std::to_string(w.PersonId[p]) +
                 " on paikalla, jolla ei ole kuljettajaa");
        if (p <= 52 && TeamOfPerson(p) > teams && named)
            fail(slot + " kuljettaja istuu tallissa " + std::to_string(TeamOfPerson(p)) + ", jota ei ole");
        if (!named) continue;
        if (!ids.insert(w.PersonId[p]).second)
            fail(slot + " tunnus " + std::to_string(w.PersonId[p]) + " on käytössä kahdesti");
        if (w.PersonId[p] >= w.NextPersonId)
            fail(slot + " tunnus " + std::to_string(w.PersonId[p]) +
                 " ei ole pienempi kuin seuraavan henkilön tunnus " + std::to_string(w.NextPersonId));
        // Years left count only in a team seat: a free driver under contract would never be
        // priced again.
        if (p >= FirstPoolSlot && w.PersonContract[p] != 0)
            fail(slot + " vapaalla kuljettajalla on sopimus " + std::to_string(w.PersonContract[p]) +
                 " vuodeksi");
    }
    // The free pool stands packed from slot 53.
    bool gap = false;
    for (int p = FirstPoolSlot; p <= MaxPersons; ++p) {
        if (w.PersonName[p].empty())
            gap = true;
        else if (gap)
            fail("vapaiden kuljettajien joukossa on aukko ennen paikkaa " + std::to_string(p));
    }
    return broken;
}

namespace {

// Adds the lines not already there, so that a value two checks look at is told once.
void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    for (const auto& line : lines)
        if (std::find(to.begin(), to.end(), line) == to.end()) to.push_back(line);
}

} // namespace

std::vector<std::string> CheckWorldInvariants(const World& w) {
    std::vector<std::string> broken;
    auto fail = [&](const std::string& what) { broken.push_back(what); };
    const int teams = w.teamCount();
    if (teams < 1 || teams > MaxTeams) fail("tallien määrä " + std::to_string(teams) + " (sallittu 1–13)");
    for (int n = 1; n <= w.PlayerCount; ++n) {
        const int t = w.PlayerTeam[n].floorInt();
        if (t < 1 || t > teams)
            fail(PlayerOwner(n) + " talli " + std::to_string(t) + " ei ole tallien joukossa");
    }
    if (w.CurrentTeam.value() != w.PlayerTeam[w.CurrentPlayer].value())
        fail("vuorossa olevan pelaajan talli ei ole hänen omansa");

    Append(broken, CheckDriverInvariants(w));
    // TOP-20 tables: filled from the top, in order.
    World& mutableWorld = const_cast<World&>(w); // the table list needs non-const access; nothing is written
    for (const TopTableRef& t : TopTables(mutableWorld)) {
        const std::string table = std::string("TOP-20-taulukossa \"") + t.heading + "\"";
        for (int k = 2; k <= TopRanks; ++k) {
            if ((*t.name)[k].empty()) continue;
            if ((*t.name)[k - 1].empty())
                fail(table + " on aukko sijan " + std::to_string(k) + " yläpuolella");
            const double above = t.wholeValue ? (*t.wholeValue)[k - 1] : (*t.pointValue)[k - 1];
            const double here = t.wholeValue ? (*t.wholeValue)[k] : (*t.pointValue)[k];
            if (here > above)
                fail(table + " sijan " + std::to_string(k) + " arvo " + FinnishNumber(here) +
                     " on suurempi kuin sijan " + std::to_string(k - 1) + " arvo " + FinnishNumber(above));
        }
    }
    Append(broken, CheckContractInvariants(w));
    const int race = w.NextRaceIndex.floorInt();
    if (race < 0 || race > RaceCount)
        fail("seuraavan kilpailun numero " + std::to_string(race) + " (sallittu 0–17)");
    for (int r = 2; r <= RaceCount; ++r)
        if (w.RaceWeek[r].value() <= w.RaceWeek[r - 1].value())
            fail("kilpailun " + std::to_string(r) + " viikko " + FinnishNumber(w.RaceWeek[r].value()) +
                 " ei ole kilpailun " + std::to_string(r - 1) + " viikon " +
                 FinnishNumber(w.RaceWeek[r - 1].value()) + " jälkeen");
    Append(broken, CheckWorkshopInvariants(w));
    return broken;
}

std::vector<std::string> CheckWorkshopInvariants(const World& w) {
    // Every value's range, save the staff morale's, which holds only at the week's end.
    return CheckValueRanges(w, false);
}

std::vector<std::string> CheckNewsInvariants(const World& w) {
    std::vector<std::string> broken;
    const int teams = w.teamCount();
    auto isPlayers = [&](int t) {
        return t == w.PlayerTeam[1].floorInt() || t == w.PlayerTeam[2].floorInt();
    };
    std::set<std::string> principals;
    for (int t = 1; t <= teams; ++t) {
        // Chief designers are not checked by name: the computer teams and the designer market
        // draw their names at random, and two teams' men may well share one.
        // A player names himself; only the computer teams' principals come from the pool.
        if (!isPlayers(t) && !principals.insert(w.TeamPrincipal[t]).second)
            broken.push_back(TeamOwner(t) + " tallipäällikkö " + w.TeamPrincipal[t] +
                             " johtaa myös toista tallia");
    }
    // Every name waits in the pool once: a principal drawn from it must leave it altogether.
    std::set<std::string> waiting;
    for (int k = 1; k <= std::min<int>(w.ManagerNameCount, ManagerPoolSize); ++k) {
        const std::string place =
            "tallipäälliköiden varalistan paikalla " + std::to_string(k) + " oleva " + w.ManagerNamePool[k];
        if (principals.count(w.ManagerNamePool[k])) broken.push_back(place + " johtaa jo tallia");
        if (!w.ManagerNamePool[k].empty() && !waiting.insert(w.ManagerNamePool[k]).second)
            broken.push_back(place + " on listalla kahdesti");
    }
    return broken;
}

std::vector<std::string> CheckContractInvariants(const World& w) {
    // The lengths and sums are held to their ranges; what a contract must keep beyond them is
    // that one which runs has a name.
    RangeReport ranges;
    std::vector<std::string> broken;
    for (int t = 1; t <= w.teamCount(); ++t) {
        const std::string team = TeamOwner(t);
        struct Contract {
            const char* what; // the contract, in the genitive
            const Text& name;
            int years;
            const ValueRange& range;
            Currency price;
            const char* priceName;
        };
        const Contract contracts[] = {
            {"moottorisopimuksella", w.TeamEngineName[t], w.TeamEngineContract[t], ranges::SupplierContract,
             w.TeamEnginePrice[t], "moottorien hinta"},
            {"rengassopimuksella", w.TeamTyreName[t], w.TeamTyreContract[t], ranges::SupplierContract,
             w.TeamTyrePrice[t], "renkaiden hinta"},
            {"öljysopimuksella", w.TeamOilName[t], w.TeamOilContract[t], ranges::SupplierContract,
             w.TeamOilPrice[t], "öljyjen hinta"},
            {"sponsorisopimuksella", w.TeamSponsorName[t], w.TeamSponsorContract[t],
             ranges::LongContractYears, w.TeamSponsorMoney[t], "sponsorin maksu"},
            {"pääsuunnittelijan sopimuksella", w.TeamDesignerName[t], w.TeamDesignerContract[t],
             ranges::LongContractYears, w.TeamDesignerSalary[t], "pääsuunnittelijan palkka"},
        };
        for (const Contract& c : contracts) {
            const std::string what = c.what;
            ranges.check(team, c.range, c.years, what.substr(0, what.size() - 3) + "n kesto");
            ranges.check(team, ranges::Price, c.price.toDouble(), c.priceName);
            if (c.years > 0 && c.name.empty())
                broken.push_back(team + " " + c.what + " on " + std::to_string(c.years) +
                                 " vuotta jäljellä, mutta nimi puuttuu");
        }
        ranges.check(team, ranges::Price, w.TeamSponsorPenalty[t].toDouble(), "sponsorin sakko");
        ranges.check(team, ranges::Price, w.TeamEngineRenewalOffer[t], "moottorisopimuksen jatkotarjous");
        ranges.check(team, ranges::Price, w.TeamTyreRenewalOffer[t], "rengassopimuksen jatkotarjous");
        ranges.check(team, ranges::Price, w.TeamOilRenewalOffer[t], "öljysopimuksen jatkotarjous");
        ranges.check(team, ranges::Price, w.TeamDesignerRenewalOffer[t], "pääsuunnittelijan jatkotarjous");
    }
    for (int n = 1; n <= MaxPlayers; ++n) {
        const std::string player = PlayerOwner(n);
        for (int k = 1; k <= SupplierOfferPlaces; ++k) {
            const std::string place = " " + std::to_string(k);
            ranges.check(player + " moottoritarjouksen" + place, ranges::Price, w.EngineOfferPrice(k, n),
                         "hinta");
            ranges.check(player + " moottoritarjouksen" + place, ranges::Price, w.EngineOfferBid(k, n),
                         "tarjottu hinta");
            ranges.check(player + " rengastarjouksen" + place, ranges::Price, w.TyreOfferPrice(k, n),
                         "hinta");
            ranges.check(player + " rengastarjouksen" + place, ranges::Price, w.TyreOfferBid(k, n),
                         "tarjottu hinta");
            ranges.check(player + " öljytarjouksen" + place, ranges::Price, w.OilOfferPrice(k, n), "hinta");
            ranges.check(player + " öljytarjouksen" + place, ranges::Price, w.OilOfferBid(k, n),
                         "tarjottu hinta");
        }
        for (int k = 1; k <= SponsorOfferPlaces; ++k) {
            const std::string sponsor = player + " sponsoritarjouksen " + std::to_string(k);
            ranges.check(sponsor, ranges::Price, w.SponsorOfferMoney(k, n), "maksu");
            ranges.check(sponsor, ranges::Price, w.SponsorOfferPenalty(k, n), "sakko");
        }
        for (int k = 1; k <= DesignerCandidates; ++k) {
            const std::string candidate = player + " suunnittelijaehdokkaan " + std::to_string(k);
            ranges.check(candidate, ranges::Salary, w.DesignerOfferSalary(k, n));
            ranges.check(candidate, ranges::Salary, w.DesignerOfferBid(k, n), "tarjottu palkka");
        }
    }
    Append(broken, ranges.lines());
    return broken;
}

std::vector<std::string> CheckSeasonPoints(const World& w) {
    std::vector<std::string> broken;
    int teamsTotal = 0;
    for (int t = 1; t <= w.teamCount(); ++t) {
        int sum = 0;
        for (int r = 1; r <= RaceCount; ++r) sum += w.TeamRacePoints(r, t);
        teamsTotal += sum;
        // A team caught with banned gadgets loses the season's points so far, and the races after
        // count again: the season's points never exceed what its races gave.
        if (w.TeamSeasonPoints[t] < 0 || w.TeamSeasonPoints[t] > sum)
            broken.push_back(TeamOwner(t) + " kauden pisteet " + std::to_string(w.TeamSeasonPoints[t]) +
                             " ovat enemmän kuin sen kilpailuista saamat " + std::to_string(sum));
    }
    int drivers = 0;
    for (int p = 1; p <= MaxPersons; ++p) {
        int sum = 0;
        for (int r = 1; r <= RaceCount; ++r) sum += w.PersonRaceResult(r, p);
        if (sum != w.PersonSeasonPoints[p])
            broken.push_back(PersonOwner(p) + " kauden pisteet " + std::to_string(w.PersonSeasonPoints[p]) +
                             " eivät ole kilpailujen pisteiden summa " + std::to_string(sum));
        drivers += w.PersonSeasonPoints[p];
    }
    // A driver who drops out of a full free pool takes his points with him, so the drivers may
    // hold fewer points than the teams, never more.
    if (drivers > teamsTotal)
        broken.push_back("kuljettajilla on kauden pisteitä " + std::to_string(drivers) +
                         ", enemmän kuin talleilla (" + std::to_string(teamsTotal) + ")");
    return broken;
}

std::vector<std::string> CheckSavedWorld(const World& w) {
    std::vector<std::string> broken = CheckWorldInvariants(w);
    Append(broken, CheckSeasonPoints(w));
    // The people the news moves about: one principal a team, a pool of the others.
    Append(broken, CheckNewsInvariants(w));
    // A game is saved between weeks, so what holds at every week's end holds in the file.
    Append(broken, CheckWeekEndInvariants(w));
    // The race squares the length and multiplies it by the laps: both stay within what a track is.
    for (int k = 1; k <= TrackSlots; ++k) {
        const double km = ReadTrackNumber(w.TrackLength[k]);
        const double laps = ReadTrackNumber(w.TrackLaps[k]);
        if (!(km >= 0 && km <= 50))
            broken.push_back("radan " + std::to_string(k) + " pituus \"" + w.TrackLength[k] +
                             "\" (sallittu 0–50 km)");
        if (!(laps >= 0 && laps <= 500))
            broken.push_back("radan " + std::to_string(k) + " kierrosmäärä \"" + w.TrackLaps[k] +
                             "\" (sallittu 0–500)");
    }
    return broken;
}

// ---- The week's end -----------------------------------------------------------------------------

std::vector<std::string> CheckWeekEndInvariants(const World& w) {
    std::vector<std::string> broken = CheckValueRanges(w, true);
    // A computer team's staff is never left below -10.
    for (int t = 1; t <= w.teamCount(); ++t) {
        bool player = false;
        for (int n = 1; n <= w.PlayerCount; ++n) player |= w.PlayerTeam[n].floorInt() == t;
        const double morale = w.TeamStaffMorale[t].value();
        if (!player && morale < ranges::RivalMoraleLowest)
            broken.push_back(TeamOwner(t) + " työmotivaatio " + FinnishNumber(morale) +
                             " (tietokoneen tallilla sallittu -10 – 5)");
    }
    return broken;
}

} // namespace vp
