// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RecordFormat.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "files/FileIo.h"
#include "world/Tr.h"

namespace vp {

namespace {

// to_chars in "general" form is locale-independent; the files want an upper-case exponent.
template <class T> std::string general(T v, int precision) {
    if (v == 0) return "0"; // also turns -0 into 0
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Accepts the plain decimal forms the writer produces (and hand-edited variants):
// [+-] digits [. digits] [E [+-] digits], with at least one digit before the exponent.
bool looksNumeric(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exp = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++exp;
        if (exp == 0) return false;
    }
    return i == s.size();
}

} // namespace

// ---- Writing ----------------------------------------------------------------------------

std::string FormatString(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    out += s;
    out += '"';
    return out;
}

std::string FormatInt16(std::int16_t v) {
    return std::to_string(v);
}

std::string FormatBool(bool v) {
    return v ? "#TRUE#" : "#FALSE#";
}

std::string FormatFloat32(float v) {
    return general(v, 7);
}

std::string FormatNumber(const Number& n) {
    if (n.isEmpty()) return "";
    return general(n.value(), 15);
}

void RecordWriter::separate() {
    if (needSeparator_) out_ += ',';
    needSeparator_ = true;
}

void RecordWriter::put(std::string_view field) {
    separate();
    out_ += field;
}

void RecordWriter::str(std::string_view s) {
    // The reader ends a string at its next quote; there is no escape.
    if (s.find('"') != std::string_view::npos)
        throw RecordWriteError(Fill(Tr("tekstiä {1} ei voi tallentaa, koska siinä on lainausmerkki"), s));
    separate();
    out_ += '"';
    out_ += s;
    out_ += '"';
}

void RecordWriter::i16(std::int16_t v) {
    // The separator and the digits in one append: a save writes nearly a million of these.
    char buf[8];
    char* p = buf;
    if (needSeparator_) *p++ = ',';
    needSeparator_ = true;
    p = std::to_chars(p, buf + sizeof buf, v).ptr;
    out_.append(buf, p);
}

void RecordWriter::cur(Currency c) {
    const std::uint64_t mag =
        c.raw() < 0 ? 0 - static_cast<std::uint64_t>(c.raw()) : static_cast<std::uint64_t>(c.raw());
    if (mag >= static_cast<std::uint64_t>(MaxFileCurrencyRaw))
        throw RecordWriteError(Fill(Tr("rahasumma {1} on liian suuri tallennettavaksi"), FormatCurrency(c)));
    put(FormatCurrency(c));
}

void RecordWriter::f32(float v) {
    if (!std::isfinite(v)) throw RecordWriteError(Tr("luku ei ole äärellinen, sitä ei voi tallentaa"));
    put(FormatFloat32(v));
}

void RecordWriter::num(const Number& n) {
    if (!n.isEmpty() && !(std::fabs(n.value()) <= MaxFileNumber))
        throw RecordWriteError(Fill(Tr("luku {1} on liian suuri tallennettavaksi"), FormatNumber(n)));
    if (!n.isEmpty() && n.value() == std::floor(n.value()) && std::fabs(n.value()) < 1e15) {
        // Whole numbers, the common case, print as plain digits.
        separate();
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(n.value()));
        out_.append(buf, r.ptr);
        return;
    }
    put(FormatNumber(n));
}

void RecordWriter::endLine() {
    out_ += "\r\n";
    needSeparator_ = false;
}

void RecordWriter::endRun() {
    out_ += ',';
    needSeparator_ = false;
}

// ---- Reading ----------------------------------------------------------------------------

RecordReader::RecordReader(std::string label, std::string text)
    : label_(std::move(label)), text_(std::move(text)) {}

RecordReader RecordReader::fromFile(const std::filesystem::path& path) {
    return RecordReader(path.string(), DecodeFileText(path));
}

void RecordReader::fail(const std::string& what) const {
    // TRANSLATORS: {1} a file, {2} the number of the field read, {3} its line, {4} what is wrong
    throw FileError(label_, fieldNo_, fieldLine_,
                    Fill(Tr("Tiedosto {1} on viallinen: kenttä {2} (rivi {3}): {4}"), label_, fieldNo_,
                         fieldLine_, what));
}

RecordReader::Field RecordReader::next() {
    const std::size_t n = text_.size();
    while (pos_ < n && isBlank(text_[pos_])) ++pos_;
    ++fieldNo_;
    fieldLine_ = line_;
    if (pos_ >= n) {
        throw FileError(
            label_, fieldNo_, line_,
            Fill(Tr("Tiedosto {1} päättyy kesken: kenttää {2} ei ole (rivi {3})."), label_, fieldNo_, line_));
    }
    // A byte-order mark is no part of the format (the files are Windows-1252); decoded it
    // would cling to the first field and be written back as text.
    if (fieldNo_ == 1 && (text_.compare(pos_, 6, "\xC3\xAF\xC2\xBB\xC2\xBF") == 0 ||
                          text_.compare(pos_, 3, "\xEF\xBB\xBF") == 0))
        fail(Tr("tiedoston alussa on UTF-8-tunniste (BOM)"));
    Field f{{}, false};
    if (text_[pos_] == '"') {
        const std::size_t close = text_.find('"', pos_ + 1);
        if (close == std::string::npos) fail(Tr("lainausmerkit jäävät auki"));
        for (std::size_t i = pos_ + 1; i < close; ++i)
            if (text_[i] == '\n') ++line_;
        f.text = std::string_view(text_).substr(pos_ + 1, close - pos_ - 1);
        f.quoted = true;
        pos_ = close + 1;
        while (pos_ < n && isBlank(text_[pos_])) ++pos_;
        if (pos_ < n && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n')
            fail(Tr("lainausmerkkien jälkeen on ylimääräistä tekstiä"));
    } else {
        std::size_t end = pos_;
        while (end < n && text_[end] != ',' && text_[end] != '\r' && text_[end] != '\n') ++end;
        std::size_t last = end;
        while (last > pos_ && isBlank(text_[last - 1])) --last;
        f.text = std::string_view(text_).substr(pos_, last - pos_);
        // Read as text it would be written back quoted, with the quote inside ending it early.
        if (f.text.find('"') != std::string_view::npos)
            fail(Tr("lainausmerkki lainaamattoman kentän keskellä"));
        pos_ = end;
    }
    // One separator ends the field: a comma, or a line end (CR LF, LF or CR).
    if (pos_ < n) {
        if (text_[pos_] == ',') {
            ++pos_;
        } else if (text_[pos_] == '\r') {
            ++pos_;
            if (pos_ < n && text_[pos_] == '\n') ++pos_;
            ++line_;
        } else if (text_[pos_] == '\n') {
            ++pos_;
            ++line_;
        }
    }
    return f;
}

bool RecordReader::atEnd() const {
    for (std::size_t i = pos_; i < text_.size(); ++i) {
        const char c = text_[i];
        if (!isBlank(c) && c != '\r' && c != '\n' && c != '\x1A')
            return false; // tolerate a DOS end-of-file mark
    }
    return true;
}

void RecordReader::expectEnd() {
    if (!atEnd()) {
        ++fieldNo_;
        fieldLine_ = line_;
        fail(Tr("tiedostossa on ylimääräisiä kenttiä lopussa"));
    }
}

std::string RecordReader::readString() {
    return std::string(next().text);
}

double RecordReader::parseReal(const Field& f, const char* expected) {
    // Plain whole numbers (most fields) are exact as they stand; anything else is parsed in full.
    if (!f.quoted && !f.text.empty() && f.text.size() <= 16) {
        const bool negative = f.text[0] == '-';
        const std::size_t first = negative ? 1 : 0;
        bool digits = first < f.text.size();
        std::int64_t v = 0;
        for (std::size_t i = first; i < f.text.size() && digits; ++i) {
            digits = f.text[i] >= '0' && f.text[i] <= '9';
            v = v * 10 + (f.text[i] - '0');
        }
        if (digits) {
            const auto d = static_cast<double>(v);
            return negative ? -d : d;
        }
    }
    if (f.quoted || !looksNumeric(f.text)) fail(Fill(Tr(expected), f.text));
    std::string_view t = f.text;
    if (!t.empty() && t[0] == '+') t.remove_prefix(1);
    double v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v))
        fail(Fill(Tr(expected), f.text));
    return v;
}

std::int16_t RecordReader::readInt16() {
    const Field f = next();
    if (!f.quoted && f.text.empty()) return 0;
    // The common field, a few plain digits with or without a minus, is read as it stands; all
    // else (a sign, a point, an exponent, a fault) goes through the full number check below.
    if (!f.quoted && f.text.size() <= 6) {
        const bool negative = f.text[0] == '-';
        const std::size_t first = negative ? 1 : 0;
        int v = 0;
        bool digits = first < f.text.size();
        for (std::size_t i = first; i < f.text.size() && digits; ++i) {
            digits = f.text[i] >= '0' && f.text[i] <= '9';
            v = v * 10 + (f.text[i] - '0');
        }
        if (digits) {
            v = negative ? -v : v;
            if (v >= -32768 && v <= 32767) return static_cast<std::int16_t>(v);
        }
    }
    // TRANSLATORS: {1} the field as the file has it
    const double v = std::nearbyint(parseReal(f, N_("odotettiin kokonaislukua, luettiin \"{1}\"")));
    if (v < -32768.0 || v > 32767.0)
        fail(Fill(Tr("luku {1} ei mahdu kokonaisluvuksi (-32768..32767)"), f.text));
    return static_cast<std::int16_t>(v);
}

float RecordReader::readFloat32() {
    const Field f = next();
    if (!f.quoted && f.text.empty()) return 0.0f;
    const double v = parseReal(f, N_("odotettiin lukua, luettiin \"{1}\""));
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        fail(Fill(Tr("luku {1} on liian suuri"), f.text));
    return static_cast<float>(v);
}

Currency RecordReader::readCurrency() {
    const Field f = next();
    if (!f.quoted && f.text.empty()) return Currency{};
    const double approx = parseReal(f, N_("odotettiin rahasummaa, luettiin \"{1}\""));
    // Only a failure needs the message.
    const auto tooLarge = [&] { return Fill(Tr("rahasumma {1} on liian suuri"), f.text); };
    std::string_view t = f.text;
    if (t.find_first_of("eE") != std::string_view::npos) {
        if (std::fabs(approx) >= static_cast<double>(MaxFileCurrencyRaw) / Currency::Scale) fail(tooLarge());
        const Currency c = Currency::fromDouble(approx);
        if (c.raw() >= MaxFileCurrencyRaw || c.raw() <= -MaxFileCurrencyRaw) fail(tooLarge());
        return c;
    }
    // Plain decimals are read exactly, digit by digit, and held to exactly the range the writer
    // holds to; a fifth decimal and beyond round half to even.
    bool negative = false;
    if (t[0] == '+' || t[0] == '-') {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    std::size_t i = 0;
    while (i < t.size() && t[i] == '0') ++i; // leading zeros hold no magnitude
    const std::size_t wholeStart = i;
    while (i < t.size() && t[i] != '.') ++i;
    if (i - wholeStart > 15) fail(tooLarge());
    std::uint64_t raw = 0;
    for (std::size_t k = wholeStart; k < i; ++k) raw = raw * 10 + static_cast<std::uint64_t>(t[k] - '0');
    raw *= Currency::Scale;
    if (i < t.size()) {
        ++i;
        std::uint64_t place = Currency::Scale / 10;
        for (; i < t.size() && place > 0; ++i, place /= 10)
            raw += static_cast<std::uint64_t>(t[i] - '0') * place;
        if (i < t.size()) {
            const int first = t[i] - '0';
            bool restNonZero = false;
            for (std::size_t k = i + 1; k < t.size(); ++k) restNonZero |= t[k] != '0';
            if (first > 5 || (first == 5 && (restNonZero || raw % 2 != 0))) ++raw;
        }
    }
    if (raw >= static_cast<std::uint64_t>(MaxFileCurrencyRaw)) fail(tooLarge());
    const auto value = static_cast<std::int64_t>(raw);
    return Currency::fromRaw(negative ? -value : value);
}

Number RecordReader::readNumber() {
    const Field f = next();
    if (!f.quoted && f.text.empty()) return Number::empty();
    const double v = parseReal(f, N_("odotettiin lukua, luettiin \"{1}\""));
    if (std::fabs(v) > MaxFileNumber) fail(Fill(Tr("luku {1} on liian suuri"), f.text));
    return Number(v);
}

bool RecordReader::readBool() {
    const Field f = next();
    if (!f.quoted) {
        if (f.text == "#TRUE#") return true;
        if (f.text == "#FALSE#" || f.text.empty()) return false;
    }
    fail(Fill(Tr("odotettiin totuusarvoa (#TRUE# tai #FALSE#), luettiin \"{1}\""), f.text));
}

int RecordReader::readCount(int lo, int hi) {
    const Field f = next();
    const double v =
        (!f.quoted && f.text.empty()) ? 0.0 : parseReal(f, N_("odotettiin lukumäärää, luettiin \"{1}\""));
    if (v != std::floor(v) || v < lo || v > hi)
        fail(Fill(Tr("lukumäärä {1} ei ole välillä {2}..{3}"), f.text, lo, hi));
    return static_cast<int>(v);
}

} // namespace vp
