// SPDX-License-Identifier: GPL-3.0-or-later
#include "management/Contracts.h"

#include <cmath>
#include <cstdint>

#include "management/DriverPool.h"
#include "world/Persons.h"
#include "world/Tr.h"

namespace vp {

namespace {

constexpr int FirstRetirementWeek = 30;
const char* const LineBreak = "\r";

int Int(double v) {
    return static_cast<int>(std::floor(v));
}

// A figure in tenths of a million euros as money in M€.
Currency Tenths(std::int64_t tenths) {
    return Currency::fromRaw(tenths * (Currency::Scale / 10));
}

// `sentence` is the Finnish text with the person's name at {1}.
void Announce(Text& line, const Text& name, const char* sentence) {
    line += LineBreak;
    line += LineBreak;
    line += Fill(Tr(sentence), name) + LineBreak;
}

// The driver retirement rule. The die is cast only for a driver who qualifies otherwise, so a
// quiet week draws nothing for the young and the successful. Returns the sentence, or null.
const char* DriverDecidesToRetire(Game& g, int s) {
    World& w = g.world();
    if (w.PersonRetiring[s] || w.PersonId[s] == 0) return nullptr;
    if (w.Week.value() < FirstRetirementWeek) return nullptr;
    const int age = w.PersonAge[s];
    if (age < 30) return nullptr;
    const bool aged = age > 34;
    if (w.PersonSeasonPoints[s] >= (aged ? 21 : 11)) return nullptr;
    if (g.random.wholeNumber(aged ? 15 : 30) != 4) return nullptr;
    w.PersonRetiring[s] = true;
    return aged ? N_("{1} on ikääntynyt ja päättää lopettaa uransa sopimuksen loputtua.")
                : N_("{1} päättää vetäytyä eläkkeelle nykyisen kontrahdin loputtua.");
}

// The designer retirement rule for team t: the better the team's number, the more points it
// takes to keep an ageing designer at work.
const char* DesignerDecidesToRetire(Game& g, int t) {
    World& w = g.world();
    // A team without a chief designer has nobody to retire; its stale age must not announce
    // a nameless retirement.
    if (w.TeamDesignerRetiring[t] || w.TeamDesignerName[t].empty()) return nullptr;
    if (w.Week.value() < FirstRetirementWeek) return nullptr;
    const int age = w.TeamDesignerAge[t];
    if (age < 40) return nullptr;
    const bool aged = age > 44;
    if (w.TeamSeasonPoints[t] > (aged ? 5 : 3) * (13 - t)) return nullptr;
    if (g.random.wholeNumber(aged ? 15 : 30) != 4) return nullptr;
    w.TeamDesignerRetiring[t] = true;
    return aged ? N_("{1} on ikääntynyt ja päättää lopettaa uransa pääsuunnittelija sopimuksen loputtua.")
                : N_("{1} päättää lopettaa autojen suunnittelun nykyisen kontrahdin loputtua.");
}

bool Occupied(const World& w, int p) {
    return !w.PersonName[p].empty() || w.PersonId[p] != 0;
}

int MeanSkillWhole(const World& w, int p) {
    int sum = 0;
    for (int k = 1; k <= 5; ++k) sum += w.PersonSkill(k, p);
    return Int(sum / 5.0);
}

// Both players start the negotiation with driver p afresh at his demand.
void OpenDriverDeals(World& w, int p) {
    for (int n = 1; n <= MaxPlayers; ++n) {
        w.PersonAskingSalary(n, p) = w.PersonSalary[p];
        w.PersonDealOpen(n, p) = true;
        w.PersonDealAgreed(n, p) = false;
    }
}

void PriceDriverRenewal(World& w, int p) {
    w.PersonSalary[p] = DriverSalaryDemand(w, p);
    OpenDriverDeals(w, p);
}

} // namespace

// ---- Announcements ------------------------------------------------------------------------

void CheckRivalDriverRetirements(Game& g) {
    World& w = g.world();
    for (int s = 1; s <= MaxPersons; ++s) {
        if (IsPlayerTeam(w, TeamOfPerson(s), PlayerColumns::Both)) continue;
        const char* sentence = DriverDecidesToRetire(g, s);
        // Free-pool drivers decide too, but nobody reports on a driver without a team.
        if (sentence && s < FirstPoolSlot) Announce(w.NewsLines[2], w.PersonName[s], sentence);
    }
}

void CheckRivalDesignerRetirements(Game& g) {
    World& w = g.world();
    for (int t = 1; t <= w.teamCount(); ++t) {
        if (IsPlayerTeam(w, t, PlayerColumns::Both)) continue;
        if (const char* sentence = DesignerDecidesToRetire(g, t))
            Announce(w.NewsLines[2], w.TeamDesignerName[t], sentence);
    }
}

void CheckOwnDriverRetirements(Game& g) {
    World& w = g.world();
    const int t = w.CurrentTeam.floorInt();
    for (int s = FirstDriverSlot(t); s <= 4 * t; ++s)
        if (const char* sentence = DriverDecidesToRetire(g, s))
            Announce(w.MessageLines[3], w.PersonName[s], sentence);
}

void CheckOwnDesignerRetirement(Game& g) {
    World& w = g.world();
    const int t = w.CurrentTeam.floorInt();
    if (const char* sentence = DesignerDecidesToRetire(g, t))
        Announce(w.MessageLines[3], w.TeamDesignerName[t], sentence);
}

// ---- The change of season -------------------------------------------------------------------

void AgePeople(World& w) {
    for (int p = 1; p <= MaxPersons; ++p)
        if (!w.PersonName[p].empty()) ++w.PersonAge[p];
    for (int t = 1; t <= w.teamCount(); ++t) ++w.TeamDesignerAge[t];
    // Both players' lists: a designer dismissed by player 2 waits among his candidates too,
    // and would otherwise stay forever young.
    for (int n = 1; n <= MaxPlayers; ++n)
        for (int k = 1; k <= DesignerCandidates; ++k)
            if (!w.DesignerOfferName(k, n).empty())
                w.DesignerOfferAge(k, n) = w.DesignerOfferAge(k, n).value() + 1;
}

void CountDownContracts(World& w) {
    for (int p = 1; p <= w.personSlotsInUse(); ++p)
        if (!w.PersonName[p].empty() && w.PersonContract[p] > 0) --w.PersonContract[p];
    for (int t = 1; t <= w.teamCount(); ++t)
        for (i16* contract : {&w.TeamEngineContract[t], &w.TeamTyreContract[t], &w.TeamOilContract[t],
                              &w.TeamSponsorContract[t], &w.TeamDesignerContract[t]})
            if (*contract > 0) --*contract;
}

void RemoveRetiredDrivers(World& w) {
    for (int p = 1; p <= MaxPersons; ++p)
        if (w.PersonRetiring[p] && w.PersonContract[p] == 0) ClearPersonSlot(w, p);
}

void RemoveRetiredDesigners(World& w) {
    for (int t = 1; t <= w.teamCount(); ++t) {
        if (!w.TeamDesignerRetiring[t] || w.TeamDesignerContract[t] != 0) continue;
        w.TeamDesignerName[t] = "";
        for (int k = 1; k <= 5; ++k) w.TeamDesignerSkill(k, t) = 0;
        w.TeamDesignerContract[t] = 0;
        w.TeamDesignerAge[t] = 0;
        w.TeamDesignerSalary[t] = Currency(0);
        w.TeamDesignerRenewalAgreed[t] = false;
        w.TeamDesignerRenewalOpen[t] = true;
        w.TeamDesignerRenewalOffer[t] = 0;
        w.TeamDesignerRetiring[t] = false;
    }
}

void PackFreePool(World& w) {
    int to = FirstPoolSlot;
    for (int from = FirstPoolSlot; from <= MaxPersons; ++from) {
        if (!Occupied(w, from)) continue;
        // The whole driver moves, his contract and both players' talks with him included.
        if (from != to) SwapPersons(w, to, from);
        ++to;
    }
    // What the empty slots still held belonged to nobody.
    for (int p = to; p <= MaxPersons; ++p) ClearPersonSlot(w, p);
}

Currency DriverSalaryDemand(const World& w, int p) {
    const double wins = w.PersonWinsTotal[p];
    const double points = w.PersonPointsTotal[p];
    const double a = MeanSkillWhole(w, p);
    // 10 x (W / 2 + P / 15 + A^2 / 10) / 6 written over one divisor, so that whole figures
    // stay exact before the whole part is taken.
    return Tenths(Int((15 * wins + 2 * points + 3 * a * a) / 18));
}

void PriceRenewals(Game& g) {
    World& w = g.world();
    Random& rnd = g.random;
    for (int t = 1; t <= w.teamCount(); ++t) {
        if (w.TeamTyreContract[t] == 0 && !w.TeamTyreName[t].empty()) {
            const double mean = (w.TeamTyreLevel(1, t).toDouble() + w.TeamTyreLevel(2, t).toDouble()) / 2;
            w.TeamTyrePrice[t] = Tenths(Int((3 * rnd.uniform() + mean * 2.5) / 6 * 10));
        }
        if (w.TeamEngineContract[t] == 0 && !w.TeamEngineName[t].empty()) {
            const double l = w.TeamEngineLevel[t].toDouble();
            w.TeamEnginePrice[t] = Tenths(Int((l * l + 5 * l * rnd.uniform()) / 6 * 10));
        }
        if (w.TeamOilContract[t] == 0 && !w.TeamOilName[t].empty()) {
            const double l = w.TeamOilLevel[t].toDouble();
            w.TeamOilPrice[t] = Tenths(Int((2 * rnd.uniform() + l * 0.5) / 6 * 10));
        }
        if (w.TeamDesignerContract[t] == 0 && !w.TeamDesignerName[t].empty()) {
            int sum = 0;
            for (int k = 1; k <= 5; ++k) sum += w.TeamDesignerSkill(k, t);
            // X = A - 1 + Int(3r) with A = sum / 5, so 10 x X^2 / 90 = (sum - 5 + 5 Int(3r))^2 / 225.
            const std::int64_t x5 = sum - 5 + 5 * rnd.draw(3);
            w.TeamDesignerSalary[t] = Tenths(Int(static_cast<double>(x5 * x5) / 225));
        }
        if (w.TeamSponsorContract[t] == 0 && !w.TeamSponsorName[t].empty()) {
            const int base = rnd.draw(10) + 160 - 10 * t;
            w.TeamSponsorMoney[t] = Tenths(Int(10 * std::sqrt(w.difficultyMoney().value()) * base));
        }

        w.TeamEngineRenewalOffer[t] = Number(w.TeamEnginePrice[t]);
        w.TeamTyreRenewalOffer[t] = Number(w.TeamTyrePrice[t]);
        w.TeamOilRenewalOffer[t] = Number(w.TeamOilPrice[t]);
        w.TeamDesignerRenewalOffer[t] = Number(w.TeamDesignerSalary[t]);
        for (bool* open : {&w.TeamEngineRenewalOpen[t], &w.TeamTyreRenewalOpen[t], &w.TeamOilRenewalOpen[t],
                           &w.TeamDesignerRenewalOpen[t], &w.TeamSponsorRenewalOpen[t]})
            *open = true;
        for (bool* agreed : {&w.TeamEngineRenewalAgreed[t], &w.TeamTyreRenewalAgreed[t],
                             &w.TeamOilRenewalAgreed[t], &w.TeamDesignerRenewalAgreed[t]})
            *agreed = false;

        for (int p = FirstDriverSlot(t); p <= 4 * t; ++p)
            if (!w.PersonName[p].empty() && w.PersonContract[p] == 0) PriceDriverRenewal(w, p);
    }
    // The players' sponsor renewals (offer place 16) open again, not yet negotiated.
    for (int n = 1; n <= MaxPlayers; ++n) {
        w.SponsorOfferNegotiated(SponsorOfferPlaces, n) = false;
        w.SponsorOfferOpen(SponsorOfferPlaces, n) = true;
    }
    for (int p = FirstPoolSlot; p <= MaxPersons; ++p)
        if (!w.PersonName[p].empty() && w.PersonContract[p] == 0) PriceDriverRenewal(w, p);
}

} // namespace vp
