// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DataWords.h"

#include "world/Tr.h"

namespace vp {

namespace {

// A word added to a data file belongs here too; a test holds the shipped files to this list.
// TRANSLATORS: a country as the data files name it: a driver's nationality or where a track is
constexpr const char* Words[] = {
    N_("Alankomaat"),
    N_("Argentiina"),
    N_("Australia"),
    N_("Bahrain"),
    N_("Belgia"),
    N_("Brasilia"),
    N_("Chile"),
    N_("Espanja"),
    N_("Etelä-Afrikka"),
    N_("Irlanti"),
    N_("Iso-Britannia"),
    N_("Italia"),
    N_("Itävalta"),
    N_("Japani"),
    N_("Kanada"),
    N_("Kiina"),
    N_("Kolumbia"),
    N_("Kroatia"),
    N_("Liechtenstein"),
    N_("Luxemburg"),
    N_("Malesia"),
    N_("Meksiko"),
    N_("Monaco"),
    N_("Norja"),
    N_("Portugali"),
    N_("Puola"),
    N_("Ranska"),
    N_("Ruotsi"),
    N_("Saksa"),
    N_("San Marino"),
    N_("Slovakia"),
    N_("Slovenia"),
    N_("Suomi"),
    N_("Sveitsi"),
    N_("Tanska"),
    N_("Tšekki"),
    N_("Turkki"),
    N_("Unkari"),
    N_("Uruguay"),
    N_("Uusi-Seelanti"),
    N_("Venezuela"),
    N_("Yhdysvallat"),
    // TRANSLATORS: the nationality an evening's event gives a young driver from nowhere in particular
    N_("NAM"),
};

} // namespace

std::span<const char* const> DataWords() {
    return Words;
}

} // namespace vp
