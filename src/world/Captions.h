// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names and captions of the world's things that several screens show: gadgets, sponsor
// targets, skills and the people's statistics.

#include <array>

namespace vp {

// Gadget g = 1..12 (index g - 1). 1..6 may be allowed by the rules of a season; 7..12 never are.
inline constexpr std::array<const char*, 12> GadgetNames = {
    "Luistonesto",
    "Turbo",
    "Lukkiutumattomat jarrut",
    "Aktiivijousitus",
    "Alipaine auton alla (maaefekti)",
    "Aika-ajomoottori",
    "Jarrusiivekkeet",
    "Ylileveät ilmanohjaimet",
    "Ylisuuri moottorin kuutiotilavuus",
    "Nitro",
    "Auton alipaino",
    "Kiiltäväpintaiset katteet / kromatut tukivarret",
};

// Sponsor season targets by index 0..4.
inline constexpr std::array<const char*, 5> SponsorTargetNames = {"Ei mitään", "Pisteille", "Yli 20 pistettä",
                                                                  "Voitto(ja)", "Mestaruus"};
inline constexpr const char* SponsorTargetCaption = "Tulevan kauden tavoite";

// Driver skills 1..5 and chief designer skills 1..5, as column headings.
inline constexpr std::array<const char*, 5> DriverSkillHeadings = {"AA", "KI", "TE", "KU", "MÄ"};
inline constexpr std::array<const char*, 5> DesignerSkillHeadings = {"AE", "JÄ", "VA", "EL", "KT"};

// A person's figures as the driver screens caption them.
inline constexpr const char* AskingSalaryHeading = "PP";
inline constexpr const char* AskingSalaryCaption = "Palkkapyyntö";
inline constexpr const char* RacesCaption = "Kilpailuja:";
inline constexpr const char* WinsCaption = "Voitot:";
inline constexpr const char* PolesCaption = "Paalut:";
inline constexpr const char* FastestLapsCaption = "Nopeimmat kierrokset:";
inline constexpr const char* PointsCaption = "Pisteet:";
inline constexpr const char* ConditionCaption = "Kunto: ";
inline constexpr const char* MoraleCaption = "  Motivaatio: ";
inline constexpr const char* RetiringMark = "ELÄKE!";

// Refusals of people and suppliers who will not negotiate any more.
inline constexpr const char* DriverRefuses =
    "Me olemme neuvottelumme tehneet. En halua olla missään tekemisissä kanssanne!";
inline constexpr const char* SupplierRefuses = "Emme halua olla missään tekemisissä kanssanne!";

// Facilities and options of a team.
inline constexpr const char* WindTunnelInUse = "Tuulitunneli käytössä";
inline constexpr const char* TestTrackInUse = "Testirata käytössä";
inline constexpr const char* TrucksAvailable = "Kuljetusrekkoja on käytettävissä:";
inline constexpr const char* EqualEquipmentCaption = "Tarjoa molemmille kuljettajille yhtenevä kalusto";
inline constexpr const char* AutoTestDriversCaption = "Käytä testiviikolla automaattisesti testikuljettajia.";

} // namespace vp
