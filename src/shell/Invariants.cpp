// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Invariants.h"

#include <algorithm>
#include <cmath>
#include <bitset>
#include <cstdint>
#include <set>

#include "events/WeeklyChecks.h"
#include "race/Session.h"
#include "world/Ranges.h"

namespace vp {

std::vector<std::string> CheckDriverInvariants(const World& w) {
    std::vector<std::string> broken;
    auto fail = [&](const std::string& what) { broken.push_back(what); };
    const int teams = w.teamCount();
    // One bit an id: the walk runs after every move of a person.
    std::bitset<1u << 16> ids;
    for (int p = 1; p <= MaxPersons; ++p) {
        const bool named = !w.PersonName[p].empty();
        // TRANSLATORS: {1} a driver's place 1..136, in this and the lines below
        if (named && w.PersonId[p] == 0)
            fail(Fill(Tr("kuljettajapaikan {1} kuljettajalla ei ole tunnusta"), p));
        if (!named && w.PersonId[p] != 0)
            fail(Fill(Tr("kuljettajapaikan {1} tunnus {2} on paikalla, jolla ei ole kuljettajaa"), p,
                      w.PersonId[p]));
        if (p <= 52 && TeamOfPerson(p) > teams && named)
            fail(Fill(Tr("kuljettajapaikan {1} kuljettaja istuu tallissa {2}, jota ei ole"), p,
                      TeamOfPerson(p)));
        if (!named) continue;
        const auto id = static_cast<std::uint16_t>(w.PersonId[p]);
        if (ids.test(id))
            fail(Fill(Tr("kuljettajapaikan {1} tunnus {2} on käytössä kahdesti"), p, w.PersonId[p]));
        ids.set(id);
        if (w.PersonId[p] >= w.NextPersonId)
            fail(
                Fill(Tr("kuljettajapaikan {1} tunnus {2} ei ole pienempi kuin seuraavan henkilön tunnus {3}"),
                     p, w.PersonId[p], w.NextPersonId));
        // Years left count only in a team seat: a free driver under contract would never be
        // priced again.
        if (p >= FirstPoolSlot && w.PersonContract[p] != 0)
            fail(Fill(TrN("kuljettajapaikan {1} vapaalla kuljettajalla on sopimus {2} vuodeksi",
                          "kuljettajapaikan {1} vapaalla kuljettajalla on sopimus {2} vuodeksi",
                          w.PersonContract[p]),
                      p, w.PersonContract[p]));
    }
    // The free pool stands packed from slot 53.
    bool gap = false;
    for (int p = FirstPoolSlot; p <= MaxPersons; ++p) {
        if (w.PersonName[p].empty())
            gap = true;
        else if (gap)
            fail(Fill(Tr("vapaiden kuljettajien joukossa on aukko ennen paikkaa {1}"), p));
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

std::vector<std::string> CheckWorldStructure(const World& w) {
    std::vector<std::string> broken;
    auto fail = [&](const std::string& what) { broken.push_back(what); };
    const int teams = w.teamCount();
    if (teams < 1 || teams > MaxTeams) fail(Fill(Tr("tallien määrä {1} (sallittu 1–13)"), teams));
    for (int n = 1; n <= w.PlayerCount; ++n) {
        const int t = w.PlayerTeam[n].floorInt();
        if (t < 1 || t > teams) fail(Fill(Tr("pelaajan {1} talli {2} ei ole tallien joukossa"), n, t));
    }
    if (w.CurrentTeam.value() != w.PlayerTeam[w.CurrentPlayer].value())
        fail(Tr("vuorossa olevan pelaajan talli ei ole hänen omansa"));

    Append(broken, CheckDriverInvariants(w));
    // TOP-20 tables: filled from the top, in order.
    World& mutableWorld = const_cast<World&>(w); // the table list needs non-const access; nothing is written
    for (const TopTableRef& t : TopTables(mutableWorld)) {
        for (int k = 2; k <= TopRanks; ++k) {
            if ((*t.name)[k].empty()) continue;
            // TRANSLATORS: {1} a TOP-20 table's heading, {2} a place in it
            if ((*t.name)[k - 1].empty())
                fail(Fill(Tr("TOP-20-taulukossa \"{1}\" on aukko sijan {2} yläpuolella"), Tr(t.heading), k));
            const double above = t.wholeValue ? (*t.wholeValue)[k - 1] : (*t.pointValue)[k - 1];
            const double here = t.wholeValue ? (*t.wholeValue)[k] : (*t.pointValue)[k];
            // TRANSLATORS: {1} a TOP-20 table's heading, {2} and {4} places in it, {3} and {5} their values
            if (here > above)
                fail(Fill(
                    Tr("TOP-20-taulukossa \"{1}\" sijan {2} arvo {3} on suurempi kuin sijan {4} arvo {5}"),
                    Tr(t.heading), k, NumberText(here), k - 1, NumberText(above)));
        }
    }
    Append(broken, CheckContractInvariants(w));
    const int race = w.NextRaceIndex.floorInt();
    if (race < 0 || race > RaceCount) fail(Fill(Tr("seuraavan kilpailun numero {1} (sallittu 0–17)"), race));
    for (int r = 2; r <= RaceCount; ++r)
        if (w.RaceWeek[r].value() <= w.RaceWeek[r - 1].value())
            fail(Fill(Tr("kilpailun {1} viikko {2} ei ole kilpailun {3} viikon {4} jälkeen"), r,
                      NumberText(w.RaceWeek[r].value()), r - 1, NumberText(w.RaceWeek[r - 1].value())));
    return broken;
}

std::vector<std::string> CheckWorldInvariants(const World& w) {
    std::vector<std::string> broken = CheckWorldStructure(w);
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
            broken.push_back(
                Fill(Tr("tallin {1} tallipäällikkö {2} johtaa myös toista tallia"), t, w.TeamPrincipal[t]));
    }
    // Every name waits in the pool once: a principal drawn from it must leave it altogether.
    std::set<std::string> waiting;
    for (int k = 1; k <= std::min<int>(w.ManagerNameCount, ManagerPoolSize); ++k) {
        const std::string& name = w.ManagerNamePool[k];
        // TRANSLATORS: {1} a place on the list of principals waiting for a team, {2} the name there
        if (principals.count(name))
            broken.push_back(
                Fill(Tr("tallipäälliköiden varalistan paikalla {1} oleva {2} johtaa jo tallia"), k, name));
        if (!name.empty() && !waiting.insert(name).second)
            broken.push_back(Fill(
                Tr("tallipäälliköiden varalistan paikalla {1} oleva {2} on listalla kahdesti"), k, name));
    }
    return broken;
}

std::vector<std::string> CheckContractInvariants(const World& w) {
    // The lengths and sums are held to their ranges; what a contract must keep beyond them is
    // that one which runs has a name.
    RangeReport ranges;
    std::vector<std::string> broken;
    for (int t = 1; t <= w.teamCount(); ++t) {
        const auto team = [t] { return TeamOwner(t); };
        struct Contract {
            const char* unnamed; // the sentence for a running contract without a name
            const char* length;  // the name of its length
            const Text& name;
            int years;
            const ValueRange& range;
            Currency price;
            const char* priceName;
        };
        // TRANSLATORS: {1} a team's number, {2} the years its contract has left
        const Contract contracts[] = {
            {N_("tallin {1} moottorisopimuksella on {2} vuotta jäljellä, mutta nimi puuttuu"),
             N_("moottorisopimuksen kesto"), w.TeamEngineName[t], w.TeamEngineContract[t],
             ranges::SupplierContract, w.TeamEnginePrice[t], N_("moottorien hinta")},
            {N_("tallin {1} rengassopimuksella on {2} vuotta jäljellä, mutta nimi puuttuu"),
             N_("rengassopimuksen kesto"), w.TeamTyreName[t], w.TeamTyreContract[t], ranges::SupplierContract,
             w.TeamTyrePrice[t], N_("renkaiden hinta")},
            {N_("tallin {1} öljysopimuksella on {2} vuotta jäljellä, mutta nimi puuttuu"),
             N_("öljysopimuksen kesto"), w.TeamOilName[t], w.TeamOilContract[t], ranges::SupplierContract,
             w.TeamOilPrice[t], N_("öljyjen hinta")},
            {N_("tallin {1} sponsorisopimuksella on {2} vuotta jäljellä, mutta nimi puuttuu"),
             N_("sponsorisopimuksen kesto"), w.TeamSponsorName[t], w.TeamSponsorContract[t],
             ranges::LongContractYears, w.TeamSponsorMoney[t], N_("sponsorin maksu")},
            {N_("tallin {1} pääsuunnittelijan sopimuksella on {2} vuotta jäljellä, mutta nimi puuttuu"),
             N_("pääsuunnittelijan sopimuksen kesto"), w.TeamDesignerName[t], w.TeamDesignerContract[t],
             ranges::LongContractYears, w.TeamDesignerSalary[t], N_("pääsuunnittelijan palkka")},
        };
        for (const Contract& c : contracts) {
            ranges.check(team, c.range, c.years, c.length);
            ranges.check(team, ranges::Price, c.price.toDouble(), c.priceName);
            if (c.years > 0 && c.name.empty()) broken.push_back(Fill(Tr(c.unnamed), t, c.years));
        }
        ranges.check(team, ranges::Price, w.TeamSponsorPenalty[t].toDouble(), N_("sponsorin sakko"));
        ranges.check(team, ranges::Price, w.TeamEngineRenewalOffer[t], N_("moottorisopimuksen jatkotarjous"));
        ranges.check(team, ranges::Price, w.TeamTyreRenewalOffer[t], N_("rengassopimuksen jatkotarjous"));
        ranges.check(team, ranges::Price, w.TeamOilRenewalOffer[t], N_("öljysopimuksen jatkotarjous"));
        ranges.check(team, ranges::Price, w.TeamDesignerRenewalOffer[t],
                     N_("pääsuunnittelijan jatkotarjous"));
    }
    for (int n = 1; n <= MaxPlayers; ++n) {
        // The owners are made only for a value that fails, as in the weekly range check.
        const auto offer = [n](OfferPlace what, int k) { return [=] { return OfferOwner(what, n, k); }; };
        for (int k = 1; k <= SupplierOfferPlaces; ++k) {
            ranges.check(offer(OfferPlace::Engine, k), ranges::Price, w.EngineOfferPrice(k, n), N_("hinta"));
            ranges.check(offer(OfferPlace::Engine, k), ranges::Price, w.EngineOfferBid(k, n),
                         N_("tarjottu hinta"));
            ranges.check(offer(OfferPlace::Tyre, k), ranges::Price, w.TyreOfferPrice(k, n), N_("hinta"));
            ranges.check(offer(OfferPlace::Tyre, k), ranges::Price, w.TyreOfferBid(k, n),
                         N_("tarjottu hinta"));
            ranges.check(offer(OfferPlace::Oil, k), ranges::Price, w.OilOfferPrice(k, n), N_("hinta"));
            ranges.check(offer(OfferPlace::Oil, k), ranges::Price, w.OilOfferBid(k, n), N_("tarjottu hinta"));
        }
        for (int k = 1; k <= SponsorOfferPlaces; ++k) {
            ranges.check(offer(OfferPlace::Sponsor, k), ranges::Price, w.SponsorOfferMoney(k, n),
                         N_("maksu"));
            ranges.check(offer(OfferPlace::Sponsor, k), ranges::Price, w.SponsorOfferPenalty(k, n),
                         N_("sakko"));
        }
        for (int k = 1; k <= DesignerCandidates; ++k) {
            ranges.check(offer(OfferPlace::DesignerCandidate, k), ranges::Salary,
                         w.DesignerOfferSalary(k, n));
            ranges.check(offer(OfferPlace::DesignerCandidate, k), ranges::Salary, w.DesignerOfferBid(k, n),
                         N_("tarjottu palkka"));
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
            broken.push_back(
                Fill(Tr("tallin {1} kauden pisteet {2} ovat enemmän kuin sen kilpailuista saamat {3}"), t,
                     w.TeamSeasonPoints[t], sum));
    }
    int drivers = 0;
    for (int p = 1; p <= MaxPersons; ++p) {
        int sum = 0;
        for (int r = 1; r <= RaceCount; ++r) sum += w.PersonRaceResult(r, p);
        if (sum != w.PersonSeasonPoints[p])
            broken.push_back(
                Fill(Tr("kuljettajapaikan {1} kauden pisteet {2} eivät ole kilpailujen pisteiden summa {3}"),
                     p, w.PersonSeasonPoints[p], sum));
        drivers += w.PersonSeasonPoints[p];
    }
    // A driver who drops out of a full free pool takes his points with him, so the drivers may
    // hold fewer points than the teams, never more.
    if (drivers > teamsTotal)
        broken.push_back(Fill(Tr("kuljettajilla on kauden pisteitä {1}, enemmän kuin talleilla ({2})"),
                              drivers, teamsTotal));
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
            broken.push_back(Fill(Tr("radan {1} pituus \"{2}\" (sallittu 0–50 km)"), k, w.TrackLength[k]));
        if (!(laps >= 0 && laps <= 500))
            broken.push_back(Fill(Tr("radan {1} kierrosmäärä \"{2}\" (sallittu 0–500)"), k, w.TrackLaps[k]));
    }
    return broken;
}

// ---- The week's end -----------------------------------------------------------------------------

namespace {

// A computer team's staff is never left below -10.
void CheckRivalMorale(const World& w, std::vector<std::string>& broken) {
    for (int t = 1; t <= w.teamCount(); ++t) {
        bool player = false;
        for (int n = 1; n <= w.PlayerCount; ++n) player |= w.PlayerTeam[n].floorInt() == t;
        const double morale = w.TeamStaffMorale[t].value();
        if (!player && morale < ranges::RivalMoraleLowest)
            broken.push_back(Fill(Tr("tallin {1} työmotivaatio {2} (tietokoneen tallilla sallittu -10 – 5)"),
                                  t, NumberText(morale)));
    }
}

} // namespace

std::vector<std::string> CheckWeekEndInvariants(const World& w) {
    std::vector<std::string> broken = CheckValueRanges(w, true);
    CheckRivalMorale(w, broken);
    return broken;
}

std::vector<std::string> CheckWeekEndMorale(const World& w) {
    RangeReport clamps;
    for (int t = 1; t <= w.teamCount(); ++t)
        clamps.check([t] { return TeamOwner(t); }, ranges::StaffMorale, w.TeamStaffMorale[t]);
    std::vector<std::string> broken = clamps.lines();
    CheckRivalMorale(w, broken);
    return broken;
}

} // namespace vp
