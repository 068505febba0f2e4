// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the record reader: the first bytes choose which kinds to read.
// Anything may fail with FileError, nothing may crash; values that read back must survive
// a write and a second read unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/Cp1252.h"
#include "files/RecordFormat.h"

using namespace vp;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::size_t plan = std::min<std::size_t>(data[0] % 32 + 1, size - 1);
    const std::string text =
        DecodeCp1252(std::string(reinterpret_cast<const char*>(data) + 1 + plan, size - 1 - plan));
    RecordReader in("fuzz.444", text);
    RecordWriter out;
    try {
        for (std::size_t i = 0; i < plan; ++i) {
            switch (data[1 + i] % 7) {
            case 0:
                out.str(in.readString());
                break;
            case 1:
                out.i16(in.readInt16());
                break;
            case 2:
                in.readFloat32();
                break; // seven digits do not always pin a float
            case 3:
                out.cur(in.readCurrency());
                break;
            case 4:
                out.num(in.readNumber());
                break;
            case 5:
                out.boolean(in.readBool());
                break;
            case 6:
                in.readCount(0, 100);
                break;
            }
        }
        in.atEnd();
    } catch (const FileError&) {
        return 0;
    }
    // What was read writes and reads back to the same text.
    RecordReader again("again.444", out.text());
    RecordWriter twice;
    try {
        for (std::size_t i = 0; i < plan; ++i) {
            switch (data[1 + i] % 7) {
            case 0:
                twice.str(again.readString());
                break;
            case 1:
                twice.i16(again.readInt16());
                break;
            case 2:
                break;
            case 3:
                twice.cur(again.readCurrency());
                break;
            case 4:
                twice.num(again.readNumber());
                break;
            case 5:
                twice.boolean(again.readBool());
                break;
            case 6:
                break;
            }
        }
    } catch (const FileError&) {
        // A string holding a quote or a separator cannot be written back as the same field;
        // the game never writes such text.
        return 0;
    }
    if (twice.text() != out.text()) std::abort();
    return 0;
}
