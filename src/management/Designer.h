// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chief designer screen: the current player's candidates, hiring one, renewing an
// expired contract and dismissing the designer, who then waits among the candidates again.

#include <array>
#include <string>
#include <vector>

#include "management/DealOutlook.h"
#include "management/Negotiation.h"
#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

inline constexpr int DesignerMaxYears = 5;
inline constexpr int DesignerRenewalMaxYears = 3;

// What a candidate with demand S must be offered by team t for y years: y / 3 + S x (1 + (t -
// 3) / 50); glad at 1.5 x S x (1 + (t - 3) / 50).
Threshold DesignerAcceptThreshold(Currency s, int t, int y);
Threshold DesignerGladThreshold(Currency s, int t);
// The renewal: y / 6 + C x (1 + (t - 3) / 50), glad as for a candidate.
Threshold DesignerRenewalThreshold(Currency c, int t, int y);

// A dismissed designer's demand in whole M€: Int((A - 1 + Int(random x 3))^2 / 15), A the mean
// of his five skills. One draw.
Currency DismissedDesignerDemand(Random& rnd, int skillSum);

// The last named candidate place of player p (0: none); the list ends there.
int LastDesignerCandidate(const World& w, int p);

struct DesignerView {
    std::string intro = Tr("Kuka suunnittelee auton? Kuka rakentaa kisataktiikat? Entäpä vaihdelaatikon "
                           "kehitys? Insinöörit ovan "
                           "F1-tallin aivot.");
    std::string changeNote =
        Tr("Halutessasi vaihtaa pääinsinööriä on sinun potkittava ensin entinen ulos. Vasta tämän "
           "jälkeen voit ottaa uuden tilalle.");
    // TRANSLATORS: the heading of a list of tab-separated columns: each heading starts where the
    // Finnish one does; AE JÄ VA EL KT are the skills, PP the salary asked.
    std::string listHeader = Tr("Nimi                          Ikä           AE JÄ VA EL KT      PP");
    std::vector<std::string> rows;
    int selected = 1; // 1..rows
    bool listEnabled = true;

    std::string bidCaption = Tr("Tarjoamme");
    std::string bid;
    std::string bidUnit = Tr("M€ / vuosi.");
    bool stepsEnabled = true;
    std::string lengthCaption = Tr("Sopimuksen kesto");
    std::string lengthUnit = Tr("vuotta.");
    int years = 1; // 1..5
    bool sliderEnabled = true;
    std::string negotiateCaption = Tr("Neuvottele");
    bool negotiateEnabled = true;
    std::string resultFrame = Tr("Neuvottelun tulos:");
    std::string resultText;
    std::string hireCaption = "OK";
    bool hireEnabled = true;

    std::string currentFrame = Tr("Nykyinen pääinsinööri");
    std::string details;
    std::string dismissCaption = Tr("Kenkää pääinsinöörille");
    bool dismissEnabled = false;

    bool renewalVisible = false;
    std::string renewalFrame = Tr("Neuvottele jatkosopimus:");
    std::string renewalBidCaption = Tr("Tarjous:");
    std::string renewalBid;
    bool renewalStepsEnabled = false;
    int renewalYears = 1; // 1..3
    bool renewalSliderEnabled = false;
    bool renewalNegotiateEnabled = false;
    std::string renewalText;
    bool renewalSignEnabled = false;

    // The deal on the table (a candidate or the renewal) and the yearly budget.
    DealOutlook outlook;

    std::string legend;
    std::string helpCaption = "?";
    std::string backCaption = Tr("Takaisin");
};

class DesignerScreen : public Screen {
  public:
    explicit DesignerScreen(Game& g) : g_(g) {}

    ScreenId enter() override;
    DesignerView view() const;
    ScreenId ok() override { return ScreenId::Office; } // "Takaisin"

    void select(int k); // a candidate, 1..rows
    void step(BidStep s);
    void setYears(int years);
    void negotiate();
    void hire(); // "OK" under "Neuvottelun tulos:"
    void dismiss();
    void renewalStep(BidStep s);
    void setRenewalYears(int years);
    void renewalNegotiate();
    void renewalSign();
    void help();

  private:
    void build();
    void showCandidate();
    std::string detailsText() const;
    DealOutlook outlook() const;
    int team() const;
    int player() const;

    Game& g_;
    DesignerView v_;
    // Each player's renewal slider keeps its place between visits (see SupplierScreen).
    std::array<int, MaxPlayers + 1> renewalYears_{1, 1, 1};
};

} // namespace vp
