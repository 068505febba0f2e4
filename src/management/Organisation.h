// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The organisation screen: the yearly budget and the testing money, the wind tunnel
// and the own test track, the workers and their wage, equal equipment and the gadgets. It
// records choices and pays for building and for dismissals; the weekly costs are the
// accounts' business.

#include <array>
#include <string>

#include "management/Accounts.h"
#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

inline constexpr long long WindTunnelPrice = 150'000'000;
inline constexpr long long TestTrackPrice = 250'000'000;
inline constexpr int WindTunnelWeeks = 25; // counted down from the next week: 24 weeks of work
inline constexpr int TestTrackWeeks = 37;
inline constexpr int MinWorkers = 10;
inline constexpr int MaxWorkers = 500;

struct FacilityView {
    std::string buildCaption;
    bool buildEnabled = true;
    std::string inUseCaption;
    bool inUseEnabled = false;
    bool inUse = false;
    std::string figure; // "0,2" / "0,5" with the language's decimal mark
    bool figureVisible = false;
    std::string unit = Tr("miljoonaa euroa / testiviikko.");
};

struct GadgetView {
    std::string caption;
    bool fitted = false;
    std::string ruling; // "Sallittu" / "Kielletty" beside gadgets 1..6, empty for 7..12
};

struct OrganisationView {
    std::string header = Tr("On hyvin tärkeää laittaa kaikki pienetkin asiat järjestykseen. Sitä kutsutaan "
                            "organisoinniksi.");
    std::array<std::string, 3> tabs = {Tr("Budjetti"), Tr("Työntekijät/Kuljettajat"),
                                       Tr("Sääntöjen kiertäminen")};
    int tab = 0;

    // "Budjetti"
    YearlyBudget budget;
    std::string testingCaption = Tr("Testaamiseen käytetetään");
    int testingMin = 1, testingMax = 30, testing = 1;
    std::string testingMillions; // value / 10
    std::string testingUnit = Tr("miljoonaa euroa / testiviikko.");
    FacilityView windTunnel, testTrack;
    std::string facilitiesNote = Tr("Mitä enemmän testaamiseen käytetään rahaa sitä tehokkaammin löydetään "
                                    "luotettavuusongelmat. Tulitunnelin "
                                    "rakentaminen maksaa 150 M€ ja testirata on hinnaltaan 250 M€. Molemmat "
                                    "nopeuttavat osien kehitystä - eli "
                                    "siis teho ja luetettavuus kehittyvät nopeammin.");

    // "Työntekijät/Kuljettajat"
    std::string workersCaption = Tr("Suunnittelijoita, insinöörejä ja teknikkoja on palkkalistoilla");
    std::string workers;
    std::string workersUnit = Tr("kappaletta.");
    std::string wageCaption = Tr("Heille maksetaan palkkaa");
    std::string wage;
    std::string wageUnit = Tr("euroa/viikko.");
    int wageMin = 500, wageMax = 2000, wageTick = 100, wageValue = 500;
    std::string weeklyCaption = Tr("Palkkoihin menee viikossa");
    std::string weekly;
    std::string yearlyCaption = Tr("Palkkoihin menee vuodessa");
    std::string yearly;
    std::string euroUnit = Tr("euroa.");
    std::string hireFrame = Tr("Palkkaa / Irtisano");
    int countMin = 1, countMax = 50, count = 1;
    std::string countText;
    std::string countUnit = Tr("duunaria.");
    std::string hireCaption = Tr("Palkkaa");
    std::string dismissCaption = Tr("Irtisano");
    std::string staffNote =
        Tr("Mitä enemmän tallissa on henkilökuntaa, työntekijöitä ja muita duunareita, niin "
           "sitä tehokkaampaa on tallin "
           "työskentely. Suunnittelupuolella on enemmän ihmisiä, ongelmia ratkotaan "
           "suuremmalla aivokapasiteetilla... "
           "Työntekijät kuitenkin tarvitsevat motivaatiota työlleen. Ketäpä ei raha "
           "motivoisi, joten mitä enemmän "
           "palkkaa maksetaan, sitä tehokkaanpaa on työskentely. Liian pienet palkat "
           "aiheuttavat eripuraa ja kähinää, "
           "josta seuraa motivaatio-ongelmia.");
    std::string fairPlayFrame = Tr("Reilupeli");
    std::string equalCaption = Tr("Tarjoa molemmille kuljettajille yhtenevä kalusto");
    bool equalEquipment = false;
    std::string fairPlayNote =
        Tr("Tallisi ajattaa kahta autoa joka kilpailussa. Yhtä hyvän kaluston "
           "tarjoaminen molemmille kuljettajille on "
           "todella kallista. Oletusarvona kakkoskuskin auto on hivenen heikompi kuin "
           "ykköskuljettajan. Halutessasi "
           "voit kuitenkin tarjota molemmille kuljettajille samanlaisen kaluston. Tämä "
           "maksaa miljoona euroa ekstraa "
           "jokaisena kilpailuviikonloppuna.");

    // "Sääntöjen kiertäminen"
    std::string allowedFrame = Tr("Mahdollisesti sallitut härvelit");
    std::string bannedFrame = Tr("Kielletyt härvelit");
    std::array<GadgetView, GadgetCount> gadgets; // 1..12 at 0..11
    std::string gadgetNote = Tr(
        "Härvelit, jotka ovat sallittuja kannattaa luonnollisesti pitää käytössä. Mutta jos jää kiinni "
        "kiellettyjen "
        "ajamista auttavien laitteiden käytöstä seurauksena on tallin kuluvan kauden pisteiden "
        "nollaantuminen ja 50 "
        "miljoonan euron sakot. Kuljettajien pisteet kuitenkin säilyvät entisellään. Sääntöjen rikkominen on "
        "todella helppo tapa saada hyviä kierrosaikoja, mutta siitä kiinnijääminen on myös todella helppoa "
        "ja häpeä "
        "on suuri.");
    std::string qualifyingNote =
        Tr("Aika-ajomoottorit ovat käytössä vain aika-ajoissa, muita käytetään myös testeissä "
           "ja kilpailuissa. FIA testaa autoja ainostaan kisaviikonloppuisin.");

    std::string backCaption = Tr("Takaisin");
};

// The organisation screen for the current player and team.
class OrganisationScreen : public Screen {
  public:
    explicit OrganisationScreen(Game& g) : g_(g) {}

    // Opening: the budget tab, a reseed; everything else is read from the world by view().
    ScreenId enter() override;
    OrganisationView view() const;
    ScreenId ok() override { return ScreenId::Office; }

    void selectTab(int tab);

    // The testing budget 1..30; the screen opens afresh so the budget view follows.
    void setTestingBudget(int value);
    // "Rakenna tuulitunneli" / "Rakenna oma testirata": full price in cash, then a Yes/No.
    void buildWindTunnel();
    void buildTestTrack();
    void setWindTunnelInUse(bool on);
    void setTestTrackInUse(bool on);

    void setWage(int euros);    // 500..2000
    void setCount(int workers); // 1..50
    void hire();                // "Palkkaa"
    void dismiss();             // "Irtisano"
    void setEqualEquipment(bool on);

    void setGadget(int n, bool fitted); // n = 1..12

  private:
    void build(const char* text, long long price, std::int16_t& buildWeeks, int weeks);
    int team() const;
    int player() const;

    Game& g_;
    int tab_ = 0;
    int count_ = 1;
};

} // namespace vp
