// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as one of the name-pool files: the first byte chooses which.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "files/Cp1252.h"
#include "files/DataLoader.h"

using namespace vp;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int which = data[0] % 14;
    RecordReader in("fuzz.444", DecodeCp1252(std::string(reinterpret_cast<const char*>(data) + 1, size - 1)));
    auto w = std::make_unique<World>();
    try {
        if (which < 4)
            ReadNamePoolFile(in, *w, static_cast<NamePoolFile>(which));
        else
            ReadNameGroupFile(in, *w, which - 3);
    } catch (const FileError&) {
    }
    return 0;
}
