// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sponsor screen: the current player's 15 sponsor offers, whose terms each
// negotiation improves (and which may make the sponsor withdraw), signing one, renewing an
// expired contract and dismissing the sponsor.

#include <array>
#include <string>
#include <vector>

#include "management/DealOutlook.h"
#include "world/Captions.h"
#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

inline constexpr int SponsorOffers = 15;
// The renewal being negotiated is kept in offer place 16 of the player.
inline constexpr int SponsorRenewalPlace = SponsorOfferPlaces;
inline constexpr int SponsorRenewalMaxYears = 3;

// The terms of a first negotiation of an offer worth `money` M€ with target b (0..4):
// money Int(money x (1 + b / 40)), penalty Int(new money x b / 20).
struct SponsorTerms {
    Currency money;
    Currency penalty;
};
SponsorTerms FirstSponsorTerms(Currency money, int target);
// The first renewal negotiation over `years` seasons: money Int(money x (1 + b / 40 + years /
// 30)), penalty Int(new money x b / 10).
SponsorTerms FirstSponsorRenewalTerms(Currency money, int target, int years);

struct SponsorView {
    std::string intro =
        Tr("Sponsorin merkitys lienee jokaiselle itsestään selvyys. F1 on laji, jossa rahaa palaa "
           "enemmän kuin saunassa koivuhalkoja.");
    std::string changeNote =
        Tr("Uutta sponsoria ei voi ottaa ennen kun entiselle on annettu kenkää. Toisaalta kenkää "
           "antaminen maksaa rahaa ja sitä uusi sponsori antaa enemmän...");
    std::string listHeader = Tr("Nimi                          Arvo        Vuodet");
    std::vector<std::string> rows;
    int selected = 1; // 1..15
    bool listEnabled = true;

    std::string targetCaption = Tr(SponsorTargetCaption);
    std::array<std::string, 5> targets = {Tr(SponsorTargetNames[0]), Tr(SponsorTargetNames[1]),
                                          Tr(SponsorTargetNames[2]), Tr(SponsorTargetNames[3]),
                                          Tr(SponsorTargetNames[4])};
    int target = 0;
    bool targetEnabled = true;
    std::string negotiateCaption = Tr("Neuvottele");
    bool negotiateEnabled = true;
    std::string resultFrame = Tr("Neuvottelun tulos:");
    std::string offerText;
    std::string signCaption = Tr("OK");
    bool signEnabled = true;

    std::string currentFrame = Tr("Nykyisen sponsorin tiedot:");
    std::string current;
    std::string dismissCaption = Tr("Kenkää nykyiselle sponsorille");
    bool dismissEnabled = false;

    bool renewalVisible = false;
    std::string renewalFrame = Tr("Neuvottele jatkosopimus:");
    int renewalTarget = 0;
    bool renewalTargetEnabled = true;
    std::string lengthCaption = Tr("Sopimuksen kesto:");
    std::string lengthUnit = Tr("vuotta.");
    int renewalYears = 1; // 1..3
    bool renewalSliderEnabled = true;
    bool renewalNegotiateEnabled = false;
    std::string renewalText;
    bool renewalSignEnabled = false;

    // The offer shown or the renewal, and the yearly budget.
    DealOutlook outlook;

    std::string backCaption = Tr("Takaisin");
};

class SponsorScreen : public Screen {
  public:
    explicit SponsorScreen(Game& g) : g_(g) {}

    ScreenId enter() override;
    SponsorView view() const;
    ScreenId ok() override { return ScreenId::Office; } // "Takaisin"

    void select(int k);       // an offer, 1..15
    void selectTarget(int b); // 0..4
    void negotiate();
    void sign();
    void dismiss();
    void selectRenewalTarget(int b);
    void setRenewalYears(int years);
    void renewalNegotiate();
    void renewalSign();

  private:
    void build();
    void showOffer();
    void showRenewal();
    std::string currentText() const;
    std::string termsText(int k) const;
    DealOutlook outlook() const;
    int withdrawn() const;
    int team() const;
    int player() const;

    Game& g_;
    SponsorView v_;
};

} // namespace vp
