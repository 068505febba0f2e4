// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252 on disk, UTF-8 in memory. Only the files layer converts.

#include <stdexcept>
#include <string>
#include <string_view>

namespace vp {

class EncodingError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The Unicode code point of a Windows-1252 byte; the five undefined bytes give the C1 control
// of the same number, so that every byte value survives a decode and an encode.
char32_t Cp1252ToCodePoint(unsigned char byte);

// Decodes Windows-1252 bytes to UTF-8. Never fails; EncodeCp1252 gives back the same bytes.
std::string DecodeCp1252(std::string_view bytes);

// Encodes UTF-8 text to Windows-1252. A character the code page cannot hold (or text that is
// not valid UTF-8) throws EncodingError: nothing is ever silently replaced.
std::string EncodeCp1252(std::string_view utf8);

// Number of characters (code points) in UTF-8 text, and its first n characters.
std::size_t Utf8Length(std::string_view utf8);
std::string Utf8Left(std::string_view utf8, std::size_t n);

} // namespace vp
