// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Tr.h"

#include <libintl.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

namespace vp {

namespace {

constexpr const char* Domain = "vauhtipomo";

// One language for the process, like the C library's locale it rides on; it is chosen at start,
// before any screen is drawn.
std::atomic<Language> chosen{Language::Finnish};

// Texts looked up in vain. A miss is rare (a bug to mend), so its cost does not matter.
std::mutex missesLock;
std::vector<std::string> misses;
std::set<std::string, std::less<>> missed;

const char* Looked(const char* finnish, const char* found) {
    if (found == finnish) {
        std::lock_guard lock(missesLock);
        if (missed.insert(finnish).second) misses.emplace_back(finnish);
    }
    return found;
}

} // namespace

std::vector<std::string> TextsWithoutTranslation() {
    std::lock_guard lock(missesLock);
    return misses;
}

const char* LanguageCode(Language lang) {
    for (const auto& l : Languages)
        if (l.language == lang) return l.code;
    return Languages[0].code;
}

bool LanguageFromCode(std::string_view code, Language& lang) {
    for (const auto& l : Languages)
        if (code == l.code) {
            lang = l.language;
            return true;
        }
    return false;
}

bool SetLanguage(Language lang, const std::filesystem::path& localeDir) {
    if (lang == Language::Finnish) {
        chosen = lang;
        return true;
    }
    const char* code = LanguageCode(lang);
    std::error_code ec;
    if (localeDir.empty() || !std::filesystem::is_regular_file(
                                 localeDir / code / "LC_MESSAGES" / (std::string(Domain) + ".mo"), ec))
        return false;
    // gettext reads the wanted language from LANGUAGE, but ignores it under the plain "C"
    // locale; the C library's own UTF-8 locale keeps every other habit of "C".
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (messages == nullptr || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    setenv("LANGUAGE", code, 1);
    bindtextdomain(Domain, localeDir.c_str());
    bind_textdomain_codeset(Domain, "UTF-8");
    chosen = lang;
    return true;
}

Language CurrentLanguage() {
    return chosen.load(std::memory_order_relaxed);
}

char DecimalMark() {
    return CurrentLanguage() == Language::Finnish ? ',' : '.';
}

const char* Tr(const char* finnish) {
    if (CurrentLanguage() == Language::Finnish || finnish == nullptr || *finnish == '\0') return finnish;
    return Looked(finnish, dgettext(Domain, finnish));
}

const char* TrN(const char* one, const char* many, long n) {
    if (CurrentLanguage() == Language::Finnish) return n == 1 ? one : many;
    const unsigned long count = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    const char* found = dngettext(Domain, one, many, count);
    return Looked(count == 1 ? one : many, found);
}

const char* TrCtx(const char* context, const char* finnish) {
    if (CurrentLanguage() == Language::Finnish) return finnish;
    // The catalogue keys a text with context as "context\004text".
    std::string key = std::string(context) + '\004' + finnish;
    const char* found = dgettext(Domain, key.c_str());
    return found == key.c_str() ? Looked(finnish, finnish) : found;
}

std::string TrWord(const std::string& finnish) {
    return Tr(finnish.c_str());
}

std::string FillPieces(std::string_view text, const std::string_view* pieces, int count) {
    std::string out;
    out.reserve(text.size() + 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{' && i + 2 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
            text[i + 2] == '}') {
            const int k = text[i + 1] - '1';
            if (k < count) {
                out.append(pieces[k]);
                i += 2;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

} // namespace vp
