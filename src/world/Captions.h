// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names and captions of the world's things that several screens show: gadgets, sponsor
// targets, skills and the people's statistics. In Finnish here; a screen shows them through
// Tr().

#include <array>

#include "world/Tr.h"

namespace vp {

// Gadget g = 1..12 (index g - 1). 1..6 may be allowed by the rules of a season; 7..12 never are.
inline constexpr std::array<const char*, 12> GadgetNames = {
    N_("Luistonesto"),
    N_("Turbo"),
    N_("Lukkiutumattomat jarrut"),
    N_("Aktiivijousitus"),
    N_("Alipaine auton alla (maaefekti)"),
    N_("Aika-ajomoottori"),
    N_("Jarrusiivekkeet"),
    N_("Ylileveät ilmanohjaimet"),
    N_("Ylisuuri moottorin kuutiotilavuus"),
    N_("Nitro"),
    N_("Auton alipaino"),
    N_("Kiiltäväpintaiset katteet / kromatut tukivarret"),
};

// Sponsor season targets by index 0..4.
inline constexpr std::array<const char*, 5> SponsorTargetNames = {
    N_("Ei mitään"), N_("Pisteille"), N_("Yli 20 pistettä"), N_("Voitto(ja)"), N_("Mestaruus")};
inline constexpr const char* SponsorTargetCaption = N_("Tulevan kauden tavoite");

// Driver skills 1..5 and chief designer skills 1..5, as column headings.
inline constexpr std::array<const char*, 5> DriverSkillHeadings = {N_("AA"), N_("KI"), N_("TE"), N_("KU"),
                                                                   N_("MÄ")};
inline constexpr std::array<const char*, 5> DesignerSkillHeadings = {N_("AE"), N_("JÄ"), N_("VA"), N_("EL"),
                                                                     N_("KT")};

// A person's figures as the driver screens caption them.
inline constexpr const char* AskingSalaryHeading = N_("PP");
inline constexpr const char* AskingSalaryCaption = N_("Palkkapyyntö");
inline constexpr const char* RacesCaption = N_("Kilpailuja:");
inline constexpr const char* WinsCaption = N_("Voitot:");
inline constexpr const char* PolesCaption = N_("Paalut:");
inline constexpr const char* FastestLapsCaption = N_("Nopeimmat kierrokset:");
inline constexpr const char* PointsCaption = N_("Pisteet:");
inline constexpr const char* ConditionCaption = N_("Kunto: ");
inline constexpr const char* MoraleCaption = N_("  Motivaatio: ");
inline constexpr const char* RetiringMark = N_("ELÄKE!");

// Refusals of people and suppliers who will not negotiate any more.
inline constexpr const char* DriverRefuses =
    N_("Me olemme neuvottelumme tehneet. En halua olla missään tekemisissä kanssanne!");
inline constexpr const char* SupplierRefuses = N_("Emme halua olla missään tekemisissä kanssanne!");

// Facilities and options of a team.
inline constexpr const char* WindTunnelInUse = N_("Tuulitunneli käytössä");
inline constexpr const char* TestTrackInUse = N_("Testirata käytössä");
inline constexpr const char* TrucksAvailable = N_("Kuljetusrekkoja on käytettävissä:");
inline constexpr const char* EqualEquipmentCaption = N_("Tarjoa molemmille kuljettajille yhtenevä kalusto");
inline constexpr const char* AutoTestDriversCaption =
    N_("Käytä testiviikolla automaattisesti testikuljettajia.");

} // namespace vp
