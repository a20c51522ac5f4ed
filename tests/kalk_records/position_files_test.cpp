// Position files of range runs: the written lines, reading by the count of
// line 6, cut lines and counts, columns kept apart, a failed write reported.
#include <string>

#include "records_fixture.h"

namespace {

using namespace kalk;
using recordtest::crlf;
using recordtest::read_bytes;
using recordtest::write_bytes;

// Exercises the position files through one routine whose first argument selects the action: 1 and
// 3 read into columns 0 and 1, 4 writes column 1, and 2 also writes. A file holds start, step and
// count, then the offsets, which land in posoffset from row 1 on.
class PositionFile : public recordtest::RecordFiles {
 protected:
  int call(int a, const char* name) {
    std::string n = name;
    // The routine takes a pointer to a writable char pointer, so the name is copied into a local
    // string that lives until the call returns.
    char* p = n.data();
    return fnl_MessPosDateien(a, &p);
  }
};

TEST_F(PositionFile, WritesColumnOne) {
  serie.startpos[1] = 0.0;
  serie.schritt[1] = 0.5;
  serie.anzahl[1] = 3;
  serie.posoffset[1][1] = 0.0;
  serie.posoffset[2][1] = 0.5;
  serie.posoffset[3][1] = 1.0;
  EXPECT_EQ(call(4, "col1.mpos"), 0);
  EXPECT_EQ(read_bytes("col1.mpos"), crlf({"start", "   0.00000", "step", "   0.50000", "anz", "3",
                                           "pos+", "   0.00000", "   0.50000", "   1.00000"}));
  EXPECT_FALSE(plat::file_exists("col1.mpos.tmp"));
}

TEST_F(PositionFile, ReadsOnlyTheCountedPositionsIntoItsColumn) {
  // The start offset is measured from this range start: 2.5 - 1.0 = 1.5.
  serie.bereichsanfang = 1.0;
  serie.posoffset[1][1] = 7.0;
  serie.posoffset[3][0] = 9.0;
  write_bytes("p.mpos", "start\n   2.50000\nstep\n   0.25000\nanz\n2\npos+\n0.1\n0.2\n0.3\n0.4\n");
  EXPECT_EQ(call(1, "p.mpos"), 0);
  EXPECT_DOUBLE_EQ(serie.startpos[0], 2.5);
  EXPECT_DOUBLE_EQ(messsystem.startoffset[0], 1.5);
  EXPECT_DOUBLE_EQ(serie.schritt[0], 0.25);
  EXPECT_EQ(serie.anzahl[0], 2);
  EXPECT_DOUBLE_EQ(serie.posoffset[1][0], 0.1);
  EXPECT_DOUBLE_EQ(serie.posoffset[2][0], 0.2);
  EXPECT_DOUBLE_EQ(serie.posoffset[3][0], 9.0);  // beyond the count
  EXPECT_DOUBLE_EQ(serie.posoffset[1][1], 7.0);  // column 1 untouched
}

TEST_F(PositionFile, LongLinesAreCutAndLargeCountsClamped) {
  // The start value has 18 characters, of which the first 16 count; 5000 positions are limited to
  // 400.
  write_bytes("cut.mpos", "start\n1.2345678901234567\nstep\n0\nanz\n5000\npos+\n0.5\n");
  EXPECT_EQ(call(3, "cut.mpos"), 0);
  EXPECT_DOUBLE_EQ(serie.startpos[1], 1.23456789012345);
  EXPECT_EQ(serie.anzahl[1], 400);
  // A negative count becomes 0, and the file may end right after it.
  write_bytes("neg.mpos", "start\n0\nstep\n0\nanz\n-3\n");
  EXPECT_EQ(call(3, "neg.mpos"), 0);
  EXPECT_EQ(serie.anzahl[1], 0);
}

TEST_F(PositionFile, MissingFileChangesNothingAndFailedWriteIsReported) {
  serie.startpos[0] = 4.0;
  // Reading a missing file still returns 0, so the kept 4.0 is the evidence; a failed write
  // returns -1.
  EXPECT_EQ(call(1, "none.mpos"), 0);
  EXPECT_DOUBLE_EQ(serie.startpos[0], 4.0);
  EXPECT_EQ(call(2, "no\\such\\folder\\x.mpos"), -1);
}

}  // namespace
