// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "files/Cp1252.h"
#include "files/FileIo.h"
#include "files/RecordFormat.h"
#include "support/TestSupport.h"

using namespace vp;

// Each case pairs a formatter's output with the exact file text. Currency keeps four implied
// decimals, so Currency::fromRaw(125000) is 125000 / 10000 = 12.5 and writes "12.5": trailing
// zeros are dropped, and a whole amount such as Currency(1500000) writes with no point.
TEST(RecordWriter, WritesEachKindExactly) {
    struct Case {
        std::string written;
        std::string expected;
    };
    // Float32 values print at most seven significant digits and switch to an exponent beyond that,
    // so 12345678 writes "1.234568E+07". Numbers print up to fifteen digits, so 0.1 + 0.2 writes
    // "0.3". Negative zero writes "0", and an empty Number writes nothing at all.
    const Case cases[] = {
        {FormatString("Häme ''Ässä''"), "\"Häme ''Ässä''\""},
        {FormatString(""), "\"\""},
        {FormatInt16(0), "0"},
        {FormatInt16(-32768), "-32768"},
        {FormatInt16(1500), "1500"},
        {FormatBool(true), "#TRUE#"},
        {FormatBool(false), "#FALSE#"},
        {FormatCurrency(Currency(0)), "0"},
        {FormatCurrency(Currency(1500000)), "1500000"},
        {FormatCurrency(Currency::fromRaw(125000)), "12.5"},
        {FormatCurrency(Currency::fromRaw(123400)), "12.34"},
        {FormatCurrency(Currency::fromRaw(-125000)), "-12.5"},
        {FormatCurrency(Currency::fromRaw(-1)), "-0.0001"},
        {FormatCurrency(Currency::fromRaw(1)), "0.0001"},
        {FormatCurrency(Currency::fromRaw(std::numeric_limits<std::int64_t>::min())),
         "-922337203685477.5808"},
        {FormatFloat32(0.0f), "0"},
        {FormatFloat32(-0.0f), "0"},
        {FormatFloat32(0.1f), "0.1"},
        {FormatFloat32(412.5f), "412.5"},
        {FormatFloat32(-3.25f), "-3.25"},
        {FormatFloat32(1.0f / 3.0f), "0.3333333"},
        {FormatFloat32(1234567.0f), "1234567"},
        {FormatFloat32(12345678.0f), "1.234568E+07"},
        {FormatFloat32(0.00001f), "1E-05"},
        {FormatNumber(Number::empty()), ""},
        {FormatNumber(Number(0)), "0"},
        {FormatNumber(Number(100000000)), "100000000"},
        {FormatNumber(Number(-7)), "-7"},
        {FormatNumber(Number(2.5)), "2.5"},
        {FormatNumber(Number(1.0 / 3.0)), "0.333333333333333"},
        {FormatNumber(Number(0.1 + 0.2)), "0.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.written, c.expected);
}

// Traced: the string, the int16 and the empty number are joined by commas, so the empty number
// leaves "3," before the CR LF that endLine adds. endRun only adds a comma, so the run of 1, 2, 3
// carries on into the boolean and the currency on the same line. A line holding one empty number
// is just CR LF.
TEST(RecordWriter, LineStatementsEndWithCrLfAndRunsWithAComma) {
    RecordWriter w;
    w.str("Talli");
    w.i16(3);
    w.num(Number::empty());
    w.endLine();
    for (int v : {1, 2, 3}) {
        w.i16(static_cast<std::int16_t>(v));
        w.endRun();
    }
    w.boolean(true);
    // fromRaw(5) is five ten-thousandths, written as "0.0005".
    w.cur(Currency::fromRaw(5));
    w.endLine();
    w.num(Number::empty());
    w.endLine();
    EXPECT_EQ(w.text(), "\"Talli\",3,\r\n1,2,3,#TRUE#,0.0005\r\n\r\n");
}

// Every kind is written and then read back in the same order. The string with a comma inside
// survives because it is quoted, and the float's seven-digit text reads back to the same float.
TEST(RecordReader, ReadsBackEveryKindTheWriterProduces) {
    RecordWriter w;
    w.str("Öljy, Oy");
    w.i16(-123);
    w.boolean(true);
    w.boolean(false);
    w.cur(Currency::fromRaw(-987654321));
    w.f32(0.3333333f);
    w.num(Number::empty());
    w.num(Number(42));
    w.num(Number(1.0 / 7.0));
    w.endLine();
    w.i16(7);
    w.endRun();
    w.str("");
    w.endLine();

    // The first argument is the file name that errors report; the second is the text that is
    // parsed.
    RecordReader r("koe.444", w.text());
    EXPECT_EQ(r.readString(), "Öljy, Oy");
    EXPECT_EQ(r.readInt16(), -123);
    EXPECT_TRUE(r.readBool());
    EXPECT_FALSE(r.readBool());
    EXPECT_EQ(r.readCurrency(), Currency::fromRaw(-987654321));
    EXPECT_EQ(r.readFloat32(), 0.3333333f);
    EXPECT_TRUE(r.readNumber().isEmpty());
    EXPECT_EQ(r.readNumber().value(), 42.0);
    // 1/7 is compared within 1e-15 because the Number is written with fifteen significant digits,
    // so the value read back need not equal the double exactly.
    EXPECT_NEAR(r.readNumber().value(), 1.0 / 7.0, 1e-15);
    EXPECT_EQ(r.readInt16(), 7);
    EXPECT_EQ(r.readString(), "");
    // atEnd is true once the last field of the last line is consumed, and only then does expectEnd
    // not throw.
    EXPECT_TRUE(r.atEnd());
    EXPECT_NO_THROW(r.expectEnd());
}

// A comma and any kind of line end both separate fields, so fields may be spread over lines in any
// mix. Blanks and tabs before a field are skipped, and the first text shows that blanks after a
// closing quote or after the last field are accepted too.
TEST(RecordReader, CommasAndLineEndsAreAlikeAndBlanksBeforeFieldsAreSkipped) {
    // The same six fields in three layouts, with LF, CR LF and CR line ends.
    for (const std::string text :
         {"1,\"a\",2.5\n  #TRUE#,  \"b c\" , 7  ", "1\r\n\"a\"\r\n2.5\r\n#TRUE#\r\n\"b c\"\r\n7\r\n",
          "1\r\"a\",2.5,#TRUE#\r\t\"b c\",7"}) {
        RecordReader r("koe.444", text);
        EXPECT_EQ(r.readInt16(), 1) << text;
        EXPECT_EQ(r.readString(), "a");
        // 2.5 read as currency is raw 25000, since there are four implied decimals.
        EXPECT_EQ(r.readCurrency(), Currency::fromRaw(25000));
        EXPECT_TRUE(r.readBool());
        EXPECT_EQ(r.readString(), "b c");
        EXPECT_EQ(r.readNumber().value(), 7.0);
        EXPECT_TRUE(r.atEnd());
    }
}

// A comma with nothing before it is an empty field, and what it reads as depends on the read: zero
// for int16, currency and float, an empty string, false for a bool, and an empty Number. On the
// first line, the five commas close five fields and the line end closes the sixth.
TEST(RecordReader, EmptyFieldsReadAsZeroEmptyOrBlankByTarget) {
    RecordReader r("koe.444", ",,,,,\r\n\r\n");
    EXPECT_EQ(r.readInt16(), 0);
    EXPECT_EQ(r.readString(), "");
    EXPECT_TRUE(r.readNumber().isEmpty());
    EXPECT_EQ(r.readCurrency(), Currency(0));
    EXPECT_FALSE(r.readBool());
    EXPECT_EQ(r.readFloat32(), 0.0f);      // last field of the first line
    EXPECT_TRUE(r.readNumber().isEmpty()); // the empty second line is one empty field
    EXPECT_TRUE(r.atEnd());
}

// Both targets round half to even. For int16, 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2. Currency
// rounds the same way at the fourth decimal, so 0.00005 gives raw 0 while 0.00015 gives raw 2. An
// exponent, a leading plus and a leading point are all accepted.
TEST(RecordReader, RoundsIntoInt16AndCurrencyToTheNearest) {
    struct Case {
        const char* text;
        int int16;
        std::int64_t currencyRaw;
    };
    const Case cases[] = {
        {"2.4", 2, 24000},    {"2.6", 3, 26000},        {"2.5", 2, 25000}, {"3.5", 4, 35000},
        {"-1.5", -2, -15000}, {"1E+02", 100, 1000000},  {"0.00005", 0, 0}, {"0.00015", 0, 2},
        {"0.000151", 0, 2},   {"12.34567", 12, 123457}, {"+7", 7, 70000},  {".5", 0, 5000},
    };
    for (const auto& c : cases) {
        // The same text is read twice, once as int16 and once as currency, joined by a comma.
        RecordReader r("koe.444", std::string(c.text) + "," + c.text);
        EXPECT_EQ(r.readInt16(), c.int16) << c.text;
        EXPECT_EQ(r.readCurrency().raw(), c.currencyRaw) << c.text;
    }
}

TEST(RecordReader, DamagedFieldsFailNamingTheFileAndTheField) {
    struct Case {
        std::string text;
        int field;
        int line;
        const char* kind; // which read the test makes at the failing field
    };
    const Case cases[] = {
        {"1,2,x3", 3, 1, "int16"},      // not a number
        {"1,\r\n40000", 3, 2, "int16"}, // outside int16 (the comma before the line end ends an empty field)
        {"1,2,\"3\"", 3, 1, "int16"},   // a quoted field where a number belongs
        {"1,2,\"auki", 3, 1, "string"}, // unterminated quote
        {"1,2,\"a\"b", 3, 1, "string"}, // text after the closing quote
        {"1,2,TRUE", 3, 1, "bool"},     // a boolean is #TRUE# or #FALSE#
        {"1,2", 3, 1, "int16"},         // the file ends too early
        {"1,2,3E", 3, 1, "number"},     // a broken exponent
        {"1,2,1E+39", 3, 1, "float"},   // outside float32
    };
    // Only the read matching the case's kind runs, and reaching ADD_FAILURE means it returned
    // without throwing.
    for (const auto& c : cases) {
        RecordReader r("data/koe.444", c.text);
        r.readInt16();
        r.readInt16();
        try {
            if (std::string(c.kind) == "int16") r.readInt16();
            if (std::string(c.kind) == "string") r.readString();
            if (std::string(c.kind) == "bool") r.readBool();
            if (std::string(c.kind) == "number") r.readNumber();
            if (std::string(c.kind) == "float") r.readFloat32();
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), "data/koe.444") << c.text;
            EXPECT_EQ(e.field(), c.field) << c.text;
            EXPECT_EQ(e.line(), c.line) << c.text;
            EXPECT_NE(std::string(e.what()).find("data/koe.444"), std::string::npos) << e.what();
        }
    }
}

// readCount rejects a value above its upper bound (51 against 50) and a fraction (2.5) instead of
// rounding it as readInt16 would. expectEnd throws while a field is still unread, here the "2".
TEST(RecordReader, CountsOutsideTheirRangeAndTrailingFieldsAreErrors) {
    RecordReader over("koe.444", "51");
    EXPECT_THROW(over.readCount(1, 50), FileError);
    RecordReader fraction("koe.444", "2.5");
    EXPECT_THROW(fraction.readCount(0, 50), FileError);
    RecordReader trailing("koe.444", "1,2\r\n");
    trailing.readInt16();
    EXPECT_THROW(trailing.expectEnd(), FileError);
}

// Bytes 0x80 to 0x9F map through the table, and every other byte maps to the code point of the
// same number. Decoding yields UTF-8 and encoding turns it back, which is checked for each byte
// alone and for all 256 bytes together.
TEST(Cp1252, EveryByteDecodesAndEncodesBackToItself) {
    // The five bytes the code page leaves undefined stand for the C1 controls of their number.
    const std::array<char32_t, 32> high = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string all;
    for (int b = 0; b < 256; ++b) {
        const char32_t expected = (b >= 0x80 && b <= 0x9F) ? high[b - 0x80] : static_cast<char32_t>(b);
        EXPECT_EQ(Cp1252ToCodePoint(static_cast<unsigned char>(b)), expected) << b;
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(EncodeCp1252(DecodeCp1252(byte)), byte) << b;
        all += byte;
    }
    EXPECT_EQ(EncodeCp1252(DecodeCp1252(all)), all);
    // The four bytes decode to Ä, Š, € and the C1 control U+0081, whose UTF-8 form is C2 81.
    EXPECT_EQ(DecodeCp1252("\xC4\x8A\x80\x81"), "ÄŠ€\xC2\x81");
}

// The encoder throws rather than substituting a character. U+0080 has no byte because 0x80 stands
// for the euro sign.
TEST(Cp1252, CharactersTheCodePageCannotHoldAreErrors) {
    EXPECT_THROW(EncodeCp1252("Čapek"), EncodingError);    // U+010C
    EXPECT_THROW(EncodeCp1252("\xC2\x80"), EncodingError); // U+0080, a C1 control the page has no byte for
    EXPECT_THROW(EncodeCp1252("\xEF\xBF\xBD"), EncodingError); // U+FFFD
    EXPECT_THROW(EncodeCp1252("\xC3"), EncodingError);         // cut UTF-8
    EXPECT_THROW(EncodeCp1252("\xC0\xAF"), EncodingError);     // overlong
}

// Utf8Length counts code points, with Ä taking two bytes. Utf8Left keeps the first n characters
// without splitting one, and a shorter string comes back whole.
TEST(Cp1252, NamesAreCutByCharactersNotBytes) {
    EXPECT_EQ(Utf8Length("Äänekoski"), 9u);
    EXPECT_EQ(Utf8Left("Äänekosken Ässät", 12), "Äänekosken Ä");
    EXPECT_EQ(Utf8Left("Lyhyt", 12), "Lyhyt");
}

// WriteFileAtomic encodes UTF-8 to Windows-1252 before writing, so ä becomes E4 and € becomes 80.
// An unencodable text throws FileError, and the earlier file and the folder are left as they were.
TEST(FileIo, AtomicWriteStoresWindows1252AndRefusesUnencodableText) {
    test::TempDir dir;
    const auto file = dir / "koe.444";
    WriteFileAtomic(file, "\"Hämeenlinna\",\"€\"\r\n");
    EXPECT_EQ(test::ReadBytes(file), "\"H\xE4meenlinna\",\"\x80\"\r\n");
    EXPECT_THROW(WriteFileAtomic(file, "\"Čapek\""), FileError);
    EXPECT_EQ(test::ReadBytes(file), "\"H\xE4meenlinna\",\"\x80\"\r\n"); // the old file stands
    // Only the target file may remain in the folder, so no temporary file is left behind.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename(), "koe.444") << "left behind: " << e.path();
    // fromFile decodes the Windows-1252 bytes back to UTF-8 before parsing, which the two string
    // reads confirm.
    RecordReader r = RecordReader::fromFile(file);
    EXPECT_EQ(r.readString(), "Hämeenlinna");
    EXPECT_EQ(r.readString(), "€");
}

// The FileError message must contain the missing file's name, and FAIL records a call that
// returned instead of throwing.
TEST(FileIo, MissingFileIsAnErrorNamingIt) {
    test::TempDir dir;
    try {
        ReadFileBytes(dir / "puuttuu.444");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("puuttuu.444"), std::string::npos);
    }
}
