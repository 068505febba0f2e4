// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "files/DataCheck.h"
#include "support/TestSupport.h"

namespace vp {
namespace {

// True when any problem line contains the text, so tests can check that a file is named without
// fixing the wording.
bool Mentions(const DataCheckResult& r, const std::string& what) {
    for (const auto& p : r.problems)
        if (p.find(what) != std::string::npos) return true;
    return false;
}

TEST(DataCheck, TheShippedFolderReadsWhole) {
    const DataCheckResult r = CheckDataFiles(test::ShippedDataDir());
    EXPECT_TRUE(r.ok()) << r.problems.front();
    EXPECT_EQ(r.seasonsRead, 7);
}

// Each case breaks one copied file and expects exactly one problem naming it. seasonsRead drops
// from 7 to 6 only when a season's own file fails; a missing sponsor pool or readme still leaves
// all seven seasons read.
TEST(DataCheck, EachMissingOrDamagedFileIsNamed) {
    struct Case {
        const char* file;
        bool damage; // false: removed
        int seasonsRead;
    };
    const Case cases[] = {
        {"sponsori.444", false, 7}, // the seasons still read: they need no name pools
        {"rata1992.444", false, 6},
        {"stat2003.444", true, 6},
        {"readme.txt", false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        test::TempDir dir;
        test::CopyDataDir(dir.path());
        if (c.damage)
            test::WriteBytes(dir / c.file, "\"katkennut");
        else
            std::filesystem::remove(dir / c.file);
        const DataCheckResult r = CheckDataFiles(dir.path());
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.problems.size(), 1u);
        EXPECT_TRUE(Mentions(r, c.file)) << (r.problems.empty() ? "" : r.problems.front());
        EXPECT_EQ(r.seasonsRead, c.seasonsRead);
    }
}

// An empty path and an empty folder both report problems instead of throwing. The empty folder's
// list names the sponsor pool and reads no season.
TEST(DataCheck, NoFolderIsAProblemNotACrash) {
    EXPECT_FALSE(CheckDataFiles({}).ok());
    test::TempDir empty;
    const DataCheckResult r = CheckDataFiles(empty.path());
    EXPECT_TRUE(Mentions(r, "sponsori.444"));
    EXPECT_EQ(r.seasonsRead, 0);
}

} // namespace
} // namespace vp
