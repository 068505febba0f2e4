// SPDX-License-Identifier: GPL-3.0-or-later
#include "DriverPolicy.h"

#include <stdexcept>

#include "management/DriverLineup.h"
#include "management/DriverMarket.h"
#include "shell/Invariants.h"
#include "world/Tr.h"

namespace vp::autoplay {

namespace {

// The least bid in tenths of a million that the driver in `slot` takes for `years` from the
// current team, as the policy works it out for itself from his figures.
Currency LeastAcceptedBid(const World& w, int slot, int years) {
    DriverTerms d;
    d.demand = w.PersonSalary[slot];
    d.years = years;
    d.age = w.PersonAge[slot];
    d.team = w.CurrentTeam.floorInt();
    Currency bid(0);
    for (int i = 0; i < 2000; ++i) {
        if (!Insulting(bid, d.demand) && Reaches(bid, DriverAcceptThreshold(d))) return bid;
        bid += Currency::fromRaw(Currency::Scale / 10);
    }
    return bid;
}

// Steps a screen's bid to `target` with its own buttons; a step the screen refuses ends it.
template <class Screen> void StepTo(Screen& s, World& w, Currency target) {
    for (int guard = 0; guard < 500 && w.NegotiationOffer != target; ++guard) {
        const Currency before = w.NegotiationOffer;
        const Currency gap = target - w.NegotiationOffer;
        BidStep step = BidStep::UpTenth;
        if (gap >= Currency(1))
            step = BidStep::UpOne;
        else if (gap <= Currency(-1))
            step = BidStep::DownOne;
        else if (gap < Currency(0))
            step = BidStep::DownTenth;
        s.step(step);
        if (w.NegotiationOffer == before) return;
    }
}

// Every move of a person is followed by the checks that no one is lost or doubled.
void Check(const World& w, const char* after) {
    const auto broken = CheckDriverInvariants(w);
    if (broken.empty()) return;
    // TRANSLATORS: {1} is the move just made: hiring, renewal, dismissal or transfer.
    std::string text = Fill(Tr("kuljettajat ({1}):"), Tr(after));
    for (const auto& line : broken) text += "\n  " + line;
    throw std::runtime_error(text);
}

int SeatPlace(const World& w, int k) {
    return 4 * (w.CurrentTeam.floorInt() - 1) + k;
}

// Renews the expired contract of seat k; true when he signed.
bool Renew(DriverLineupScreen& lineup, World& w, Random& policy, int k) {
    lineup.selectSeat(k);
    for (int round = 0; round < 12; ++round) {
        const DriverLineupView v = lineup.view();
        if (!v.renewalVisible) return true;
        if (v.signEnabled) {
            lineup.sign();
            return true;
        }
        if (!v.negotiateEnabled) return false;
        const int years = policy.between(1, 3);
        lineup.setYears(years);
        // Start a little low now and then, so that refusals and walk-aways happen too.
        Currency target = LeastAcceptedBid(w, SeatPlace(w, k), years);
        if (round == 0 && policy.uniform() < 0.3)
            target -= Currency::fromRaw(Currency::Scale / 5);
        else
            target += Currency::fromRaw(Currency::Scale / 10 * policy.draw(3));
        StepTo(lineup, w, target);
        lineup.negotiate();
    }
    return false;
}

// Hires the best driver the market lets the policy have into the seat selected on the line-up.
void HireInto(Shell& shell, DriverLineupScreen& lineup, World& w, Random& policy, int k, bool cheap) {
    lineup.selectSeat(k);
    if (!lineup.view().hireEnabled) return;
    shell.follow(lineup.hire());
    auto& market = shell.model<DriverMarketScreen>(ScreenId::DriverMarket);
    const double budget = w.TeamMoney[w.CurrentTeam.floorInt()].toDouble() / 1e6;
    for (int attempt = 0; attempt < 8 && !market.view().rows.empty() && market.view().listEnabled;
         ++attempt) {
        const auto rows = market.view().rows;
        // The strongest willing driver whose demand the team can carry, else the cheapest one
        // (an empty race seat costs more than any salary); a test driver is the cheapest.
        int best = -1, cheapest = -1;
        double bestScore = -1e9;
        for (int n = 0; n < static_cast<int>(rows.size()); ++n) {
            const int place = rows[n].place;
            if (!w.PersonDealOpen(w.CurrentPlayer, place)) continue;
            const double demand = w.PersonSalary[place].toDouble();
            if (cheapest < 0 || demand < w.PersonSalary[rows[cheapest].place].toDouble()) cheapest = n;
            if (cheap || demand > budget / 8) continue;
            int skill = 0;
            for (int s : rows[n].skills) skill += s;
            const double score = skill + policy.uniform() * 3;
            if (score > bestScore) bestScore = score, best = n;
        }
        if (best < 0) best = cheapest;
        if (best < 0) break;
        market.select(best);
        for (int round = 0; round < 10; ++round) {
            const DriverMarketView v = market.view();
            if (v.hireEnabled) {
                market.hire();
                Check(w, N_("palkkaus"));
                shell.ok();
                return;
            }
            if (!v.negotiateEnabled) break;
            const int years = policy.between(1, 3);
            market.setYears(years);
            Currency target = LeastAcceptedBid(w, rows[best].place, years);
            if (round == 0 && policy.uniform() < 0.3) target -= Currency::fromRaw(Currency::Scale / 5);
            StepTo(market, w, target);
            market.negotiate();
        }
    }
    shell.ok();
}

} // namespace

void ManageDrivers(Shell& shell, Random& policy) {
    World& w = shell.game().world();
    shell.enter(ScreenId::Drivers);
    auto& lineup = shell.model<DriverLineupScreen>(ScreenId::Drivers);

    // Expired contracts: renew, or let him go when he will not stay (it costs nothing).
    for (int k = 1; k <= 4; ++k) {
        const int place = SeatPlace(w, k);
        if (w.PersonName[place].empty() || w.PersonContract[place] != 0) continue;
        // Test drivers are renewed only now and then; the rest leave.
        if ((k > 2 && policy.uniform() < 0.5) || !Renew(lineup, w, policy, k)) {
            lineup.selectSeat(k);
            lineup.fire();
        }
        Check(w, N_("jatkosopimus"));
    }
    // Once in a while a race driver is let go, at the price of his contract.
    if (policy.uniform() < 0.01) {
        lineup.selectSeat(policy.between(1, 2));
        if (lineup.view().fireEnabled) lineup.fire();
        Check(w, N_("potkut"));
    }
    // Both race seats filled; a test seat now and then.
    for (int k = 1; k <= 2; ++k)
        if (w.PersonName[SeatPlace(w, k)].empty()) HireInto(shell, lineup, w, policy, k, false);
    if (policy.uniform() < 0.03) HireInto(shell, lineup, w, policy, policy.between(3, 4), true);
    if (policy.uniform() < 0.02) lineup.setAutoTestDrivers(!lineup.view().autoTest);

    // The better scorer drives the first car.
    const int first = SeatPlace(w, 1), second = SeatPlace(w, 2);
    if (!w.PersonName[second].empty() && w.PersonSeasonPoints[second] > w.PersonSeasonPoints[first]) {
        lineup.selectSeat(2);
        lineup.moveLeft();
        Check(w, N_("siirto"));
    }
    // A round trip through the test seats, which must leave the line-up as it was.
    if (policy.uniform() < 0.02) {
        lineup.selectSeat(1);
        lineup.moveLeft();
        lineup.moveRight();
        Check(w, N_("siirto"));
    }
    shell.ok();
    if (shell.screen() != ScreenId::Office)
        throw std::runtime_error(Tr("kuljettajat eivät palanneet toimistoon"));
}

} // namespace vp::autoplay
