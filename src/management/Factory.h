// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The factory: transport trucks, the order for a new car's design and the materials
// of four car parts.

#include <array>
#include <string>

#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

inline constexpr long long TruckPrice = 600'000;
inline constexpr int MaxTrucks = 15;
inline constexpr long long NewCarPrice = 30'000'000;
inline constexpr int NewCarWeeks = 5; // counted down from the next week: 4 weeks of work
inline constexpr int MaterialParts = 4;

// A part's material choices with their performance and reliability modifiers.
struct Material {
    const char* name; // Finnish, translated where shown
    int performance, reliability;
};
struct PartMaterials {
    const char* part; // Finnish, translated where shown
    std::array<Material, 3> choices;
};
extern const std::array<PartMaterials, MaterialParts> MaterialTable; // parts 1..4 at 0..3

struct MaterialListView {
    std::string caption; // "Jarrut", ...
    std::array<std::string, 3> choices;
    int selected = 0;
};

struct FactoryView {
    std::string title = Tr("Tehdas");
    std::string trucksFrame = Tr("Osta kuljetusrekkoja");
    std::string trucksCaption = Tr("Kuljetusrekkoja on käytettävissä:");
    std::string trucks; // "{n}/15 kpl"
    std::string buyTruckCaption = Tr("Osta uusi rekka");
    bool buyTruckEnabled = true;
    std::string trucksNote =
        Tr("Kuljetusrekka maksaa 600 000 euroa. Mitä enemmän sinulla on rekkoja sitä paremmin "
           "joutuvat kuljetukset ja sitä vähemmän työntekijät saavat stressiä.");

    std::string designFrame = Tr("Suunnittele uusi auto");
    std::string designNote = Tr(
        "Uuden auton kehittäminen ja rakentaminen maksaa 30 miljoonaa. Tämä saattaa nostaa auton tasoa, "
        "mutta ei "
        "koskaan laske sitä. Kehitys on täysin riippuvainen pääsuunnittelijan taidoista. Moottorin ja muiden "
        "ulkopuolisten osien taso ei tietenkään nouse! Kehitys kestää 4 viikkoa.");
    std::string designCaption = Tr("Suunnittele");
    bool designEnabled = true;
    std::string designProgress;
    std::string noDesigner = Tr("Sinulla ei ole pääsuunnittelijaa!"); // red
    bool noDesignerVisible = false;

    std::string materialsCaption = Tr("Valmistusmateriaali");
    std::array<MaterialListView, MaterialParts> materials;
    std::string materialsNote = Tr(
        "F1-auton osia voidaan valmistaa useista eri aineista ja seoksista. Tällä on myös huomattava "
        "vaikutus auton "
        "suorituskykyyn. Kun käytetään hiilikuituosia teräksen sijasta, saavutetaan kevyempiä komponentteja "
        "ja "
        "parempaa suorituskykyä. Toisaalta tällaiset osat hajoavat helmpommin, joten luotettavuus kärsii "
        "huomattavasti. Mitään yhtä ja oikeaa valmistusmateriaalia ei ole olemassa, sillä jokaisessa on omat "
        "hyvät "
        "ja huonot puolensa. Kokeilemalla löytänee osille hyvät materiaalit, mutta täydellisiä niistä ei "
        "tule "
        "koskaan.");
    std::string backCaption = Tr("Takaisin");
};

// The factory screen for the current player and team.
class FactoryScreen : public Screen {
  public:
    explicit FactoryScreen(Game& g) : g_(g) {}
    FactoryView view() const;
    ScreenId ok() override { return ScreenId::Office; }

    // "Osta uusi rekka": the price in cash, then a Yes/No.
    void buyTruck();
    // "Suunnittele": needs a chief designer under contract, no design under way and the price
    // in cash.
    void designNewCar();
    // A material list's choice confirmed: part 1..4, list index 0..2.
    void chooseMaterial(int part, int index);

  private:
    Game& g_;
};

// Sets every part's performance and reliability modifiers from its chosen material.
void ApplyMaterialModifiers(World& w, int player);

} // namespace vp
