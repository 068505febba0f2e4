// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine, tyre and oil supplier screens. The three work alike and
// differ only in their row of SupplierKinds(): the world's fields of the kind, the acceptance
// thresholds, the performance figures and the texts. A fourth kind of supplier is one more row.

#include <array>
#include <string>
#include <vector>

#include "management/DealOutlook.h"
#include "management/Negotiation.h"
#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

enum class SupplierKind { Engine = 0, Tyre = 1, Oil = 2 };
inline constexpr int SupplierKindCount = 3;

// One kind of supplier: where its contract and its market live in the world, its rules and
// its texts.
struct SupplierKindInfo {
    ScreenId screen;
    BudgetLine budgetLine; // what the contract costs in the yearly budget

    // The team's contract.
    Table<Text, MaxTeams> World::*teamName;
    Table<i16, MaxTeams> World::*teamContract;
    Table<Currency, MaxTeams> World::*teamPrice;
    Table<bool, MaxTeams> World::*renewalAgreed;
    Table<bool, MaxTeams> World::*renewalOpen;
    Table<Number, MaxTeams> World::*renewalOffer;
    // The team's two performance figures (1, 2): level and reliability, or dry and wet.
    Currency& (*teamFigure)(World&, int which, int t);

    // The market, per (offer, player).
    Table<Text, SupplierOfferPlaces, MaxPlayers> World::*offerName;
    Table<Number, SupplierOfferPlaces, MaxPlayers> World::*offerYears;
    Table<Number, SupplierOfferPlaces, MaxPlayers> World::*offerPrice;
    Table<Number, SupplierOfferPlaces, MaxPlayers> World::*offerBid;
    Table<bool, SupplierOfferPlaces, MaxPlayers> World::*offerAgreed;
    Table<bool, SupplierOfferPlaces, MaxPlayers> World::*offerOpen;
    double (*offerFigure)(const World&, int which, int k, int p);

    // The acceptance rule of a new contract: P x (1 + (t - base) / 50 [+ r]), glad at
    // 1.5 x P x (1 + (t - gladBase) / 50 [+ r']). Tyres add a fresh r to each.
    int acceptBase;
    int gladBase;
    bool randomTerm;
    // The renewal's glad threshold for price C, team t and y seasons (may draw r').
    Threshold (*renewalGlad)(Random&, Currency c, int t, int y);

    // Texts.
    const char* listHeader;
    int nameBlanks;    // blanks after the name in a list line
    bool figuresTight; // tyres: figures followed by one tab, not two
    const char* intro;
    const char* changeNote;
    const char* currentFrame;
    const char* dismissCaption;
    const char* help;
    const char* already; // "Sinulla on jo moottoritoimittaja."
    // The dismissal's question, {1} the cost in M€.
    const char* dismissQuestion;
    std::array<const char*, 2> figureCaptions; // detail lines; the second null: one line for both
    const NegotiationTexts* newTexts;
    const NegotiationTexts* renewalTexts;
};

const SupplierKindInfo& SupplierKinds(SupplierKind kind);

// The renewal's acceptance threshold R = C x (1 + (t - 5) / 50 + r - y / 10), r drawn.
Threshold SupplierRenewalThreshold(Random& rnd, Currency c, int t, int y);
// The acceptance threshold of a new contract with asking price P for team t (may draw r).
Threshold SupplierAcceptThreshold(const SupplierKindInfo& kind, Random& rnd, Currency p, int t);
Threshold SupplierGladThreshold(const SupplierKindInfo& kind, Random& rnd, Currency p, int t);

struct SupplierView {
    std::string intro;
    std::string changeNote;
    std::string listHeader;
    std::vector<std::string> rows; // the 15 offers
    int selected = 1;              // 1..15
    bool listEnabled = true;

    std::string bidCaption = Tr("Tarjoamme");
    std::string bid;
    std::string bidUnit = Tr("M€ / vuosi.");
    bool stepsEnabled = true; // "<<", "<", ">", ">>"
    std::string negotiateCaption = Tr("Neuvottele");
    bool negotiateEnabled = true;
    std::string resultFrame = Tr("Neuvottelun tulos:");
    std::string resultText;
    std::string signCaption = "OK";
    bool signEnabled = false;

    std::string currentFrame;
    std::string details;
    std::string dismissCaption;
    bool dismissEnabled = false;

    bool renewalVisible = false;
    std::string renewalFrame = Tr("Neuvottele jatkosopimus:");
    std::string renewalBidCaption = Tr("Tarjous:");
    std::string renewalBid;
    bool renewalStepsEnabled = false;
    std::string lengthCaption = Tr("Sopimuksen kesto");
    std::string lengthUnit = Tr("vuotta.");
    int renewalYears = 1; // 1..3
    bool renewalSliderEnabled = false;
    bool renewalNegotiateEnabled = false;
    std::string renewalText;
    bool renewalSignEnabled = false;

    // The deal on the table (a market offer or the renewal) and the yearly budget.
    DealOutlook outlook;

    std::string helpCaption = "?";
    std::string backCaption = Tr("Takaisin");
};

inline constexpr int SupplierRenewalMaxYears = 3;

// One supplier screen for the current player and team.
class SupplierScreen : public Screen {
  public:
    SupplierScreen(Game& g, SupplierKind kind);

    ScreenId enter() override;
    SupplierView view() const;
    ScreenId ok() override { return ScreenId::Office; } // "Takaisin"

    void select(int k);          // a line of the market list, 1..15
    void step(BidStep s);        // the new-contract bid steps
    void negotiate();            // "Neuvottele" under the list
    void sign();                 // "OK" under "Neuvottelun tulos:"
    void dismiss();              // "Kenkää ..."
    void renewalStep(BidStep s); // the renewal bid steps
    void setRenewalYears(int years);
    void renewalNegotiate(); // "Neuvottele" in the renewal frame
    void renewalSign();      // "OK" in the renewal frame
    void help();             // "?"

    const SupplierKindInfo& kind() const { return kind_; }

  private:
    void fixedTexts();
    void build();
    void showOffer();
    std::string offerLine(int k) const;
    std::string detailsText() const;
    DealOutlook outlook() const;
    int team() const;
    int player() const;

    Game& g_;
    const SupplierKindInfo& kind_;
    SupplierView v_;
    // Each player's renewal slider keeps its place between visits: a renewal agreed for three
    // seasons is signed for three, whoever used the screen in between.
    std::array<int, MaxPlayers + 1> renewalYears_{1, 1, 1};
};

} // namespace vp
