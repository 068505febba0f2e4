// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one record format every file of the game uses: data files, saved games and season
// statistics. Fields are separated by commas or line ends (the reader treats them alike),
// strings are quoted, booleans are #TRUE# / #FALSE#, an empty number is an empty field.
// Text is UTF-8 here; Windows-1252 exists only on disk (see FileIo).

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "world/Text.h"
#include "world/Values.h"

namespace vp {

// A file that cannot be read as the game expects. The message is for the player (in his
// language) and always names the file; the position tells the field and line where reading stopped.
class FileError : public std::runtime_error {
  public:
    FileError(std::string file, int field, int line, const std::string& message)
        : std::runtime_error(message), file_(std::move(file)), field_(field), line_(line) {}
    const std::string& file() const { return file_; }
    int field() const { return field_; } // 1-based; 0 when the whole file is at fault
    int line() const { return line_; }   // 1-based; 0 when unknown

  private:
    std::string file_;
    int field_;
    int line_;
};

// What the writer cannot write so that the reader reads it back the same: a string holding a
// double quote, a number outside the range the reader takes. The writer refuses it rather than
// produce a file that will not load; the message is for the player.
class RecordWriteError : public FileError {
  public:
    explicit RecordWriteError(const std::string& message) : FileError("", 0, 0, message) {}
};

// The ranges both sides of the format hold to. Money up to (not including) 920 000 000 000 000
// with four decimals, in raw ten-thousandths; numbers up to 10^15 either way (beyond that
// fifteen significant digits no longer read back as what was written).
inline constexpr std::int64_t MaxFileCurrencyRaw = 9'200'000'000'000'000'000;
inline constexpr double MaxFileNumber = 1e15;

// Field texts exactly as the writer puts them.
std::string FormatString(std::string_view s);
std::string FormatInt16(std::int16_t v);
std::string FormatBool(bool v);
std::string FormatFloat32(float v);
std::string FormatNumber(const Number& n);

class RecordWriter {
  public:
    RecordWriter() { out_.reserve(1 << 16); }
    void str(std::string_view s);
    void i16(std::int16_t v);
    void boolean(bool v) { put(v ? "#TRUE#" : "#FALSE#"); }
    void cur(Currency c);
    void f32(float v);
    void num(const Number& n);

    // Ends the statement with a line end (CR LF).
    void endLine();
    // Ends the statement with a separator instead: the next statement continues on this line.
    void endRun();

    const std::string& text() const { return out_; }

  private:
    void put(std::string_view field);
    void separate();
    std::string out_;
    bool needSeparator_ = false;
};

class RecordReader {
  public:
    // label names the file in error messages; text is UTF-8.
    RecordReader(std::string label, std::string text);
    // Reads and decodes a Windows-1252 file. Throws FileError naming the file if it cannot be read.
    static RecordReader fromFile(const std::filesystem::path& path);

    std::string readString();
    std::int16_t readInt16();
    float readFloat32();
    Currency readCurrency();
    Number readNumber();
    bool readBool();
    // A whole count within lo..hi, whether the file stores it as a number or an int16.
    int readCount(int lo, int hi);

    // Only blanks and line ends remain.
    bool atEnd() const;
    // Fails unless the file ends here.
    void expectEnd();

    const std::string& label() const { return label_; }
    int fieldsRead() const { return fieldNo_; }
    [[noreturn]] void fail(const std::string& what) const;

  private:
    struct Field {
        std::string_view text;
        bool quoted;
    };
    Field next();
    // `expected` is the refusal for a field that is no number, with the field as {1}.
    double parseReal(const Field& f, const char* expected);

    std::string label_;
    std::string text_;
    std::size_t pos_ = 0;
    int fieldNo_ = 0;
    int line_ = 1;
    int fieldLine_ = 1;
};

} // namespace vp
