// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/Invariants.h"

using namespace vp;

// Runs CheckContractInvariants over a two-team world that each case first makes sound and then
// spoils with a single change. Slots 1 and 2 get a name for every supplier, sponsor and designer,
// a three-season contract (two for the designer) and an engine price of 20, so the "a sound world"
// case must report nothing. A case with an empty expected line must also pass untouched: a
// five-season designer contract and an oil contract at zero that keeps its name are both accepted.
// Every other case must yield exactly one report, word for word.
TEST(ContractInvariants, EachBrokenContractIsNamed) {
    struct Case {
        const char* what;
        std::function<void(World&)> spoil;
        std::string line; // empty: nothing is broken
    };
    const std::vector<Case> cases = {
        {"a sound world", [](World&) {}, ""},
        {"an engine for four seasons", [](World& w) { w.TeamEngineContract[2] = 4; },
         "tallin 2 moottorisopimuksen kesto 4 (sallittu 0–3)"},
        {"a designer for five", [](World& w) { w.TeamDesignerContract[2] = 5; }, ""},
        {"a sponsor with no name", [](World& w) { w.TeamSponsorName[2] = ""; },
         "tallin 2 sponsorisopimuksella on 3 vuotta jäljellä, mutta nimi puuttuu"},
        {"an expired contract keeps its name", [](World& w) { w.TeamOilContract[2] = 0; }, ""},
        {"a negative price", [](World& w) { w.TeamTyrePrice[2] = Currency(-1); },
         "tallin 2 renkaiden hinta -1 (sallittu 0–1 000 000)"},
        {"a negative bid", [](World& w) { w.EngineOfferBid(3, 2) = -0.1; },
         "pelaajan 2 moottoritarjouksen 3 tarjottu hinta -0,1 (sallittu 0–1 000 000)"},
        {"a negative renewal bid", [](World& w) { w.TeamDesignerRenewalOffer[1] = -1; },
         "tallin 1 pääsuunnittelijan jatkotarjous -1 (sallittu 0–1 000 000)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        // Only teams 1 and 2 are counted, so each spoiler touches team 2, team 1 or player 2 to
        // land inside the checked range.
        w.TeamCount = 2;
        for (int t = 1; t <= 2; ++t) {
            w.TeamEngineName[t] = w.TeamTyreName[t] = w.TeamOilName[t] = w.TeamSponsorName[t] =
                w.TeamDesignerName[t] = "Nimi";
            w.TeamEngineContract[t] = w.TeamTyreContract[t] = w.TeamOilContract[t] =
                w.TeamSponsorContract[t] = 3;
            w.TeamDesignerContract[t] = 2;
            w.TeamEnginePrice[t] = Currency(20);
        }
        c.spoil(w);
        const auto broken = CheckContractInvariants(w);
        if (c.line.empty()) {
            EXPECT_TRUE(broken.empty()) << broken.front();
        } else {
            ASSERT_EQ(broken.size(), 1u);
            EXPECT_EQ(broken[0], c.line);
        }
    }
}
