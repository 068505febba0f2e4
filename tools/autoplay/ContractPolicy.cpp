// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContractPolicy.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "management/Designer.h"
#include "management/Sponsors.h"
#include "management/Suppliers.h"

namespace vp::autoplay {

namespace {

// A running contract is dismissed this seldom: often enough for a long soak to pay
// compensation now and then, seldom enough to leave the team its suppliers.
constexpr double DismissChance = 0.004;
constexpr int MaxRounds = 40;

// The first bid as a share of the demand: mostly a little under it, sometimes an insult and
// sometimes a bid that makes the other side glad.
double OpeningShare(Random& policy) {
    switch (policy.draw(8)) {
    case 0:
        return 0.5;
    case 1:
        return 1.7;
    default:
        return 0.9 + 0.1 * policy.draw(4);
    }
}

Currency Tenths(double millions) {
    return MoneyOf(std::ceil(std::max(0.0, millions) * 10.0 - 1e-9) / 10.0);
}

// Presses the step buttons until the bid shown is `to`, or until they stop moving it (a floor).
template <class Step> void StepTo(World& w, Currency to, Step step) {
    for (int guard = 0; guard < 5000 && w.NegotiationOffer != to; ++guard) {
        const Currency before = w.NegotiationOffer;
        const Currency gap = to - before;
        step(gap >= Currency(1)    ? BidStep::UpOne
             : gap > Currency(0)   ? BidStep::UpTenth
             : gap <= Currency(-1) ? BidStep::DownOne
                                   : BidStep::DownTenth);
        if (w.NegotiationOffer == before) return;
    }
}

// Rounds of talks from an opening bid, a tenth of the demand higher each time (every refusal
// risks a walk-out, so a manager does not creep), until the other side agrees (true) or will
// not talk any more (false).
template <class Step, class Talk, class State>
bool Haggle(World& w, Random& policy, Currency demand, Step step, Talk talk, State state) {
    double bid = demand.toDouble() * OpeningShare(policy);
    const double raise = std::max(0.3, demand.toDouble() / 10);
    for (int round = 0; round < MaxRounds; ++round) {
        StepTo(w, Tenths(bid), step);
        talk();
        const auto [agreed, talking] = state();
        if (agreed) return true;
        if (!talking) return false;
        bid = std::max(bid, demand.toDouble() * 0.9) + raise;
    }
    return false;
}

// ---- Engines, tyres and oils --------------------------------------------------------------------

void Supplier(Shell& shell, SupplierKind kind, Random& policy) {
    World& w = shell.game().world();
    const SupplierKindInfo& info = SupplierKinds(kind);
    const int t = w.CurrentTeam.floorInt(), p = w.CurrentPlayer;
    const bool named = !(w.*info.teamName)[t].empty();
    const bool running = (w.*info.teamContract)[t] > 0;
    const bool dismissNow = named && running && policy.uniform() < DismissChance;
    if (running && !dismissNow) return;

    shell.enter(info.screen);
    SupplierScreen& s = shell.model<SupplierScreen>(info.screen);
    if (dismissNow) s.dismiss();
    if (named && !running) {
        if (s.view().renewalSignEnabled) {
            s.renewalSign();
        } else if (s.view().renewalNegotiateEnabled) {
            s.setRenewalYears(policy.between(1, SupplierRenewalMaxYears));
            const bool agreed = Haggle(
                w, policy, (w.*info.teamPrice)[t], [&](BidStep b) { s.renewalStep(b); },
                [&] { s.renewalNegotiate(); },
                [&] {
                    return std::pair{s.view().renewalSignEnabled, s.view().renewalNegotiateEnabled};
                });
            if (agreed) s.renewalSign();
        }
        // A supplier who will not renew is let go (at no cost: the contract has run out).
        if ((w.*info.teamContract)[t] == 0) s.dismiss();
    }
    if ((w.*info.teamName)[t].empty()) {
        // The best figures for the money first.
        std::vector<int> order(SupplierOfferPlaces);
        std::iota(order.begin(), order.end(), 1);
        auto score = [&](int k) {
            return info.offerFigure(w, 1, k, p) + info.offerFigure(w, 2, k, p) -
                   (w.*info.offerPrice)(k, p).value() / 5;
        };
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return score(a) > score(b); });
        for (int k : order) {
            s.select(k);
            if (!s.view().signEnabled) {
                if (!s.view().negotiateEnabled) continue;
                const Currency price = MoneyOf((w.*info.offerPrice)(k, p).value());
                if (!Haggle(
                        w, policy, price, [&](BidStep b) { s.step(b); }, [&] { s.negotiate(); },
                        [&] {
                            return std::pair{s.view().signEnabled, s.view().negotiateEnabled};
                        }))
                    continue;
            }
            s.sign();
            break;
        }
    }
    shell.ok();
}

// ---- The chief designer --------------------------------------------------------------------------

void Designer(Shell& shell, Random& policy) {
    World& w = shell.game().world();
    const int t = w.CurrentTeam.floorInt(), p = w.CurrentPlayer;
    const bool named = !w.TeamDesignerName[t].empty();
    const bool running = w.TeamDesignerContract[t] > 0;
    const bool dismissNow = named && running && policy.uniform() < DismissChance;
    if (running && !dismissNow) return;

    shell.enter(ScreenId::Designer);
    DesignerScreen& s = shell.model<DesignerScreen>(ScreenId::Designer);
    if (dismissNow) s.dismiss();
    if (named && !running) {
        if (s.view().renewalSignEnabled) {
            s.renewalSign();
        } else if (s.view().renewalNegotiateEnabled) {
            s.setRenewalYears(policy.between(1, DesignerRenewalMaxYears));
            const bool agreed = Haggle(
                w, policy, w.TeamDesignerSalary[t], [&](BidStep b) { s.renewalStep(b); },
                [&] { s.renewalNegotiate(); },
                [&] {
                    return std::pair{s.view().renewalSignEnabled, s.view().renewalNegotiateEnabled};
                });
            if (agreed) s.renewalSign();
        }
        if (w.TeamDesignerContract[t] == 0) s.dismiss();
    }
    if (w.TeamDesignerName[t].empty()) {
        const int last = LastDesignerCandidate(w, p);
        std::vector<int> order(last);
        std::iota(order.begin(), order.end(), 1);
        auto skills = [&](int k) {
            double sum = 0;
            for (int i = 1; i <= 5; ++i) sum += w.DesignerOfferSkill(i, k, p).value();
            return sum - w.DesignerOfferSalary(k, p).value();
        };
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return skills(a) > skills(b); });
        for (int k : order) {
            s.select(k);
            if (!s.view().hireEnabled) {
                if (!s.view().negotiateEnabled) continue;
                s.setYears(policy.between(1, DesignerMaxYears));
                const Currency demand = MoneyOf(w.DesignerOfferSalary(k, p).value());
                if (!Haggle(
                        w, policy, demand, [&](BidStep b) { s.step(b); }, [&] { s.negotiate(); },
                        [&] {
                            return std::pair{s.view().hireEnabled, s.view().negotiateEnabled};
                        }))
                    continue;
            }
            s.hire();
            break;
        }
    }
    shell.ok();
}

// ---- The main sponsor ----------------------------------------------------------------------------

void Sponsor(Shell& shell, Random& policy) {
    World& w = shell.game().world();
    const int t = w.CurrentTeam.floorInt(), p = w.CurrentPlayer;
    const bool named = !w.TeamSponsorName[t].empty();
    const bool running = w.TeamSponsorContract[t] > 0;
    // Dismissing a paying sponsor costs what he would still pay: rarer still.
    const bool dismissNow = named && running && policy.uniform() < DismissChance / 4;
    if (running && !dismissNow) return;

    shell.enter(ScreenId::Sponsors);
    SponsorScreen& s = shell.model<SponsorScreen>(ScreenId::Sponsors);
    if (dismissNow) s.dismiss();
    if (named && !running && s.view().renewalVisible) {
        if (s.view().renewalTargetEnabled) {
            s.selectRenewalTarget(policy.draw(3));
            s.setRenewalYears(policy.between(1, SponsorRenewalMaxYears));
        }
        if (s.view().renewalNegotiateEnabled) s.renewalNegotiate();
        if (s.view().renewalNegotiateEnabled && policy.uniform() < 0.3) s.renewalNegotiate();
        if (s.view().renewalSignEnabled) s.renewalSign();
        if (w.TeamSponsorContract[t] == 0) s.dismiss();
    }
    if (w.TeamSponsorName[t].empty()) {
        std::vector<int> order(SponsorOffers);
        std::iota(order.begin(), order.end(), 1);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return w.SponsorOfferMoney(a, p).value() > w.SponsorOfferMoney(b, p).value();
        });
        for (int k : order) {
            s.select(k);
            if (!s.view().signEnabled) continue;
            if (s.view().negotiateEnabled && policy.uniform() < 0.7) {
                s.selectTarget(policy.draw(3));
                s.negotiate();
                if (s.view().negotiateEnabled && policy.uniform() < 0.3) s.negotiate();
            }
            if (!s.view().signEnabled) continue; // withdrew
            s.sign();
            break;
        }
    }
    shell.ok();
}

} // namespace

void ContractPolicy(Shell& shell, Random& policy) {
    // The sponsor first: his money is what the others are paid from.
    Sponsor(shell, policy);
    Supplier(shell, SupplierKind::Engine, policy);
    Supplier(shell, SupplierKind::Tyre, policy);
    Supplier(shell, SupplierKind::Oil, policy);
    Designer(shell, policy);
}

} // namespace vp::autoplay
