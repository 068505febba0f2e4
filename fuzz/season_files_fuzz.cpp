// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as one of a season's files: the first byte chooses which.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "files/Cp1252.h"
#include "files/DataLoader.h"

using namespace vp;

// The first byte, taken modulo 4, picks the reader, and the remaining bytes are decoded as CP-1252
// into one record reader. Empty input returns before data[0] is read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    RecordReader in("fuzz.444", DecodeCp1252(std::string(reinterpret_cast<const char*>(data) + 1, size - 1)));
    // A fresh World for each input, so nothing read earlier carries into the next run.
    auto w = std::make_unique<World>();
    // FileError is the expected refusal and is swallowed; any other exception or crash reaches the
    // fuzzer.
    try {
        switch (data[0] % 4) {
        case 0:
            ReadSeasonTeamsFile(in, *w);
            break;
        case 1:
            ReadTrackFile(in, *w);
            break;
        case 2:
            ReadManagerFile(in, *w);
            break;
        case 3:
            ReadRecordTablesFile(in, *w);
            break;
        }
    } catch (const FileError&) {
    }
    return 0;
}
