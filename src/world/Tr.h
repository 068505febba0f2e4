// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's language. Every text the player reads is written in the code in Finnish, exactly
// as the game has always shown it, and goes through Tr(): with Finnish chosen it comes back as
// written, with another language it is looked up in that language's gettext catalogue
// (share/locale/<lang>/LC_MESSAGES/vauhtipomo.mo). The catalogue is extracted from the calls
// below with xgettext (tools/i18n/keywords lists them), so a text must reach one of them as a
// literal: a text built from pieces is written as one sentence with numbered places {1}, {2}...
// and filled with Fill(), so that a translator can move the pieces.

#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace vp {

// The languages the game offers; a new translation adds its row here (and its po/<lang>.po and
// po/LINGUAS line). The settings' choice and --lang read this list.
enum class Language { Finnish, English };
struct LanguageInfo {
    Language language;
    const char* code; // the catalogue folder's name and --lang's value
    const char* name; // in the language itself, as the settings list it
};
inline constexpr LanguageInfo Languages[] = {
    {Language::Finnish, "fi", "Suomi"},
    {Language::English, "en", "English"},
};

// "fi" / "en"; the codes the settings, --lang and the catalogue folders use.
const char* LanguageCode(Language lang);
// The language a code names; false for an unknown code.
bool LanguageFromCode(std::string_view code, Language& lang);

// Chooses the language of the whole process. Finnish needs no catalogue. For another language
// `localeDir` is the folder holding <lang>/LC_MESSAGES/vauhtipomo.mo; false (Finnish kept) when
// that catalogue is not there.
bool SetLanguage(Language lang, const std::filesystem::path& localeDir = {});
Language CurrentLanguage();
// The decimal mark of the chosen language: "12,5 M€" in Finnish, "12.5 M€" in English. Files
// always write a point whatever the language.
char DecimalMark();

// The text in the chosen language.
const char* Tr(const char* finnish);
// A text whose English depends on a number ("1 week", "2 weeks"): Finnish takes `one` for 1
// and `many` otherwise, as the catalogue's own plural rule does.
const char* TrN(const char* one, const char* many, long n);
// The same Finnish text in two places that need two translations: `context` tells them apart.
const char* TrCtx(const char* context, const char* finnish);
// A word read from a data file (a country); the catalogue holds them through N_ in
// files/DataWords.cpp. Unknown words come back as they are.
std::string TrWord(const std::string& finnish);

// The texts asked for in this run that the catalogue lacked, in the order first asked; always
// empty in Finnish. The tour and the English soak fail on any.
std::vector<std::string> TextsWithoutTranslation();

// Marks a text for the catalogue where it is kept in a table; it is translated where it is
// shown, with Tr(table[i]).
#define N_(text) text

// Fills the places {1}..{9} of a text with the pieces, in their order; a place may appear more
// than once or not at all. Other braces stay as they are.
std::string FillPieces(std::string_view text, const std::string_view* pieces, int count);

inline std::string FillPiece(long long v) {
    return std::to_string(v);
}
inline std::string_view FillPiece(std::string_view s) {
    return s;
}
inline std::string_view FillPiece(const std::string& s) {
    return s;
}
inline std::string_view FillPiece(const char* s) {
    return s;
}
// Integers of any width go through the long long one; strings are not copied.
template <class I>
requires std::is_integral_v<I>
inline std::string FillPiece(I v) {
    return std::to_string(static_cast<long long>(v));
}

template <class... Pieces> std::string Fill(std::string_view text, const Pieces&... pieces) {
    // Each piece becomes text first; the holders keep converted numbers alive for the views.
    const auto holders = std::make_tuple(FillPiece(pieces)...);
    return std::apply(
        [&](const auto&... held) {
            const std::string_view views[] = {std::string_view(held)..., std::string_view()};
            return FillPieces(text, views, static_cast<int>(sizeof...(Pieces)));
        },
        holders);
}

} // namespace vp
