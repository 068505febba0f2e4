// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/World.h"

#include <string>

namespace vp {

// Formats the bound as 0..capacity and names which index of the call fell outside, counted as the
// caller passes dimension; index 14 in a 13-wide second dimension gives "table index 14 outside
// 0..13 (index 2)".
void throwIndexError(long index, std::size_t capacity, int dimension) {
    throw IndexError("table index " + std::to_string(index) + " outside 0.." + std::to_string(capacity) +
                     " (index " + std::to_string(dimension) + ")");
}

// Each pool travels with its count, so the target reads exactly as many names as the source held;
// ManagerNamePool and ManagerNameCount are not among them and keep whatever the target already
// had.
void CopyNamePools(const World& from, World& to) {
    to.SponsorNamePool = from.SponsorNamePool;
    to.SponsorNameCount = from.SponsorNameCount;
    to.EngineNamePool = from.EngineNamePool;
    to.EngineNameCount = from.EngineNameCount;
    to.OilNamePool = from.OilNamePool;
    to.OilNameCount = from.OilNameCount;
    to.TyreNamePool = from.TyreNamePool;
    to.TyreNameCount = from.TyreNameCount;
    to.CountryPool = from.CountryPool;
    to.CountryCount = from.CountryCount;
    to.SurnamePool = from.SurnamePool;
    to.SurnameCount = from.SurnameCount;
}

// Each entry points into w, so the array is usable only while that World lives. Points and
// averages use the float pointValue table and every other statistic the i16 wholeValue; only the
// first seven, the drivers' tables, carry an id table. Headings stay Finnish here and are
// translated where shown.
std::array<TopTableRef, 15> TopTables(World& w) {
    // The double braces initialise std::array's inner C array from the fifteen aggregate entries.
    return {{
        {N_("Eniten kilpailuja, kuljettajat"), &w.TopDriverRacesName, &w.TopDriverRacesValue, nullptr,
         &w.TopDriverRacesId},
        {N_("Eniten pisteitä, kuljettajat"), &w.TopDriverPointsName, nullptr, &w.TopDriverPointsValue,
         &w.TopDriverPointsId},
        {N_("Eniten voittoja, kuljettajat"), &w.TopDriverWinsName, &w.TopDriverWinsValue, nullptr,
         &w.TopDriverWinsId},
        {N_("Eniten paaluja, kuljettajat"), &w.TopDriverPolesName, &w.TopDriverPolesValue, nullptr,
         &w.TopDriverPolesId},
        {N_("Eniten kilpailujen nopeimpia kierroksia, kuljettajat"), &w.TopDriverFastestLapsName,
         &w.TopDriverFastestLapsValue, nullptr, &w.TopDriverFastestLapsId},
        {N_("Eniten mestaruuksia, kuljettajat"), &w.TopDriverTitlesName, &w.TopDriverTitlesValue, nullptr,
         &w.TopDriverTitlesId},
        {N_("Paras pistekeskiarvo, kuljettajat"), &w.TopDriverAverageName, nullptr, &w.TopDriverAverageValue,
         &w.TopDriverAverageId},
        {N_("Eniten kilpailuja, tallit"), &w.TopTeamRacesName, &w.TopTeamRacesValue, nullptr, nullptr},
        {N_("Eniten pisteitä, tallit"), &w.TopTeamPointsName, nullptr, &w.TopTeamPointsValue, nullptr},
        {N_("Eniten voittoja, tallit"), &w.TopTeamWinsName, &w.TopTeamWinsValue, nullptr, nullptr},
        {N_("Eniten paaluja, tallit"), &w.TopTeamPolesName, &w.TopTeamPolesValue, nullptr, nullptr},
        {N_("Eniten kilpailujen nopeimpia kierroksia, tallit"), &w.TopTeamFastestLapsName,
         &w.TopTeamFastestLapsValue, nullptr, nullptr},
        {N_("Eniten kuljettajien mestaruuksia, tallit"), &w.TopTeamDriverTitlesName,
         &w.TopTeamDriverTitlesValue, nullptr, nullptr},
        {N_("Eniten valmistajien mestaruuksia, tallit"), &w.TopTeamConstructorTitlesName,
         &w.TopTeamConstructorTitlesValue, nullptr, nullptr},
        {N_("Paras pistekeskiarvo, tallit"), &w.TopTeamAverageName, nullptr, &w.TopTeamAverageValue, nullptr},
    }};
}

} // namespace vp
