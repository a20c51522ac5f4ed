// Gauge-block set records: a record written by hand loads its blocks into
// the open set, and a set the core wrote reads back with its blocks.
#include <cstring>
#include <string>

#include "files/gauge_block_sets_internal.h"
#include "records_fixture.h"

namespace {

using namespace kalk;
using recordtest::read_bytes;
using recordtest::tail;
using recordtest::write_bytes;

// Checks the block list of method 14 in both directions. One test reads a record typed by hand,
// the other has the core write one and reads it back. Both work on the shared satz, where
// deviations are a thousandth of the figure in the record.
class GaugeBlockRecord : public recordtest::RecordFiles {};

TEST_F(GaugeBlockRecord, GaugeBlockSetLoadsItsBlocks) {
  // A leftover count of 5 would turn into 7 if the two lines were appended.
  satz.anzahl = 5;
  write_bytes("set.db",
              "GB-112\nCase 4\nBlocks 112\n19\n1\n  11.50\n    0.00000\n    0.00000\n    0.00000\n"
              "    0.00000\n    0.00000\n    0.00000\n    0.00000\n 0\n 3\n" + tail +
                  "nnnnnnnn.nnn\nk=2\n  1  10.00000    0.20   -0.10\n  2  20.00000    0.30\n");
  EXPECT_EQ(read("set.db"), 14);
  EXPECT_EQ(amp.satzart, 3);
  ASSERT_EQ(satz.anzahl, 2);  // the set was emptied before its lines
  EXPECT_DOUBLE_EQ(satz.nennmass[0], 10.0);
  EXPECT_NEAR(satz.oben[0], 0.0002, 1e-12);
  EXPECT_NEAR(satz.unten[0], -0.0001, 1e-12);
  EXPECT_DOUBLE_EQ(satz.nennmass[1], 20.0);
  EXPECT_NEAR(satz.oben[1], 0.0003, 1e-12);
  // The second line ends after its upper deviation, so the lower one becomes 0.
  EXPECT_DOUBLE_EQ(satz.unten[1], 0.0);
}

TEST_F(GaugeBlockRecord, WrittenGaugeBlockSetReadsBackItsBlocks) {
  amp.mv = 14;
  amp.uv = 0;
  amp.satzart = 3;
  akt.zoll = 0;
  satz.anzahl = 2;
  satz.nennmass[0] = 1.005;
  satz.oben[0] = 0.00012;
  satz.unten[0] = -0.00012;
  satz.nennmass[1] = 100.0;
  satz.oben[1] = 0.0008;
  satz.unten[1] = -0.0008;
  ASSERT_EQ(write("gb.db"), 14);
  const std::string file = read_bytes("gb.db");
  // The size has five decimals and the deviations two, so 0.00012 appears as 0.12.
  EXPECT_NE(file.find("\r\nnnnnnnnn.nnn\r\nk=2\r\n  1   1.00500    0.12   -0.12"), std::string::npos);
  // With the count cleared, the 2 expected below has to come from the file.
  satz.anzahl = 0;
  ASSERT_EQ(read("gb.db"), 14);
  ASSERT_EQ(satz.anzahl, 2);
  EXPECT_DOUBLE_EQ(satz.nennmass[0], 1.005);
  EXPECT_NEAR(satz.oben[0], 0.00012, 1e-12);
  EXPECT_DOUBLE_EQ(satz.nennmass[1], 100.0);
  EXPECT_NEAR(satz.unten[1], -0.0008, 1e-12);
}

}  // namespace
