// Frames and reply evaluation of the motor and pump unit, against frames
// written out by hand from the unit's frame table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol.h"

namespace {

// Takes just the first size bytes, so a wrong frame length fails the comparison as surely as a
// wrong byte.
std::vector<int> bytes(const drovex::Frame& f) { return std::vector<int>(f.bytes, f.bytes + f.size); }

struct FixedFrame {
  const char* name;
  drovex::Frame (*make)();
  std::vector<int> expected;
};

// The second byte is the frame length counted from '0': '6' for six bytes, '9' for nine. The byte
// before 0x0D brings the sum of the whole frame to a multiple of 256. For fast up, 2+54+48+72+13 =
// 189, and 256-189 = 67 = 0x43.
TEST(DrovexFrames, FixedFramesMatchTheUnitsTable) {
  const FixedFrame cases[] = {
      {"fast up", drovex::fast_up, {0x02, '6', '0', 'H', 0x43, 0x0D}},
      {"slow up", drovex::slow_up, {0x02, '6', '0', 'h', 0x23, 0x0D}},
      {"fast down", drovex::fast_down, {0x02, '6', '0', 'R', 0x39, 0x0D}},
      {"slow down", drovex::slow_down, {0x02, '6', '0', 'r', 0x19, 0x0D}},
      {"stop", drovex::stop, {0x02, '6', '2', 's', 0x16, 0x0D}},
      {"hold force", drovex::hold_force, {0x02, '6', '0', 'm', 0x1E, 0x0D}},
      {"pump on", drovex::pump_on, {0x02, '6', '0', 'P', 0x3B, 0x0D}},
      {"pump off", drovex::pump_off, {0x02, '6', '0', 'p', 0x1B, 0x0D}},
      {"calibrate", drovex::calibrate, {0x02, '6', '0', 'K', 0x40, 0x0D}},
      {"pump query", drovex::pump_query, {0x02, '7', '0', '$', 'P', 0x16, 0x0D}},
      {"continuous run", drovex::continuous_run, {0x02, '8', '0', 'D', '3', '5', 0xDD, 0x0D}},
      {"send down", drovex::send_move_down_l, {0x02, '9', '0', 'F', 'r', '5', '8', 0x63, 0x0D}},
      {"send up", drovex::send_move_up_l, {0x02, '9', '0', 'F', 'h', '3', '5', 0x72, 0x0D}},
      {"send hold", drovex::send_move_m, {0x02, '9', '0', 'F', 'm', '2', '1', 0x72, 0x0D}},
  };
  for (const auto& c : cases) EXPECT_EQ(bytes(c.make()), c.expected) << c.name;
}

// Speeds round up to the next multiple of 5 and are held within 20 ... 100, so 21 gives 25 and 300
// gives 100. The pairs 20/21, 25/26 and 95/96 pin the step edges.
TEST(DrovexFrames, SpeedRunsMapTheRequestedSpeed) {
  const struct {
    int requested;
    int speed;
  } cases[] = {{-5, 20}, {0, 20}, {20, 20}, {21, 25}, {25, 25}, {26, 30}, {91, 95}, {95, 95}, {96, 100}, {300, 100}};
  for (const auto& c : cases) EXPECT_EQ(drovex::run_speed(c.requested), c.speed) << c.requested;
}

TEST(DrovexFrames, SpeedRunFramesCarryDigitsAndCheckByte) {
  // '9' '0' 'G' '+' '2' '5': 2+57+48+71+43+50+53+13 = 337, check 256-81 = 0xAF.
  EXPECT_EQ(bytes(drovex::speed_run(true, 21)), (std::vector<int>{0x02, '9', '0', 'G', '+', '2', '5', 0xAF, 0x0D}));
  // The request 0 is sent as the lower limit 20, so speed_run applies the same mapping as
  // run_speed.
  EXPECT_EQ(bytes(drovex::speed_run(false, 0)), (std::vector<int>{0x02, '9', '0', 'G', '-', '2', '0', 0xB2, 0x0D}));
  // Three speed digits make ten bytes, and the length character becomes ':', the one after '9' in
  // ASCII ('0' + 10).
  EXPECT_EQ(bytes(drovex::speed_run(true, 96)),
            (std::vector<int>{0x02, ':', '0', 'G', '+', '1', '0', '0', 0x84, 0x0D}));
  EXPECT_EQ(bytes(drovex::speed_run(false, 150)),
            (std::vector<int>{0x02, ':', '0', 'G', '-', '1', '0', '0', 0x82, 0x0D}));
}

// Uses a new reader for each line, so no case sees bytes of the one before.
drovex::Reply feed_line(const std::vector<int>& line) {
  drovex::LineReader reader;
  bool complete = false;
  // Keeps the result of the last byte only; a line therefore has to end with its 0x0D to be
  // evaluated.
  for (int b : line) complete = reader.feed(static_cast<uint8_t>(b));
  if (!complete) return drovex::Reply::None;
  return drovex::evaluate(reader.fields(), reader.field_count());
}

// Replies follow the sum rule of the sent frames: for 'e', 2+55+48+36+101+13 = 255 leaves 0x01, so
// the same line with 0x02 is refused.
TEST(DrovexReplies, SwitchAndPumpRepliesNeedTheRightCheckByte) {
  using drovex::Reply;
  const struct {
    std::vector<int> line;
    Reply reply;
  } cases[] = {
      {{0x02, '7', '0', '$', 'e', 0x01, 0x0D}, Reply::SwitchLower},
      {{0x02, '7', '0', '$', 'e', 0x02, 0x0D}, Reply::None},
      {{0x02, '7', '0', '$', 'E', 0x21, 0x0D}, Reply::SwitchUpper},
      {{0x02, '7', '0', '$', 'P', 0x16, 0x0D}, Reply::PumpOn},
      {{0x02, '7', '0', '$', 'p', 0xF6, 0x0D}, Reply::PumpOff},
      {{0x02, '7', '0', '#', 'e', 0x01, 0x0D}, Reply::None},
      {{0x02, '7', '0', '$', 0x0D}, Reply::None},             // fewer than six fields
      {{0xFF, 0x02, '7', '0', '$', 'e', 0x01, 0x0D}, Reply::None},  // fields are positional
  };
  for (const auto& c : cases) EXPECT_EQ(feed_line(c.line), c.reply);
}

TEST(DrovexReplies, LineReaderKeepsTheLastCompleteLine) {
  drovex::LineReader reader;
  for (int b : std::vector<int>{0x02, '7', '0', '$', 'e', 0x01}) EXPECT_FALSE(reader.feed(static_cast<uint8_t>(b)));
  EXPECT_TRUE(reader.feed(0x0D));
  // The count includes the leading 0x02 and the closing 0x0D. ASSERT ends the test here on a
  // mismatch, before field 4 is read.
  ASSERT_EQ(reader.field_count(), 7);
  EXPECT_EQ(reader.fields()[4], 'e');
  // A new line in progress leaves the last complete one as it was.
  reader.feed(0x02);
  reader.feed('x');
  EXPECT_EQ(reader.fields()[4], 'e');
  // A line cut off by a new port is dropped.
  reader.restart();
  for (int b : std::vector<int>{0x02, '7', '0', '$', 'P', 0x16}) reader.feed(static_cast<uint8_t>(b));
  EXPECT_TRUE(reader.feed(0x0D));
  EXPECT_EQ(drovex::evaluate(reader.fields(), reader.field_count()), drovex::Reply::PumpOn);
  // A very long line keeps its first fields only.
  for (int i = 0; i < 5000; ++i) reader.feed('A');
  EXPECT_TRUE(reader.feed(0x0D));
  EXPECT_EQ(reader.field_count(), 7);
  // The count of 7 also fits the line before; 'A' in place of 0x02 shows that the long line has
  // replaced it.
  EXPECT_EQ(reader.fields()[0], 'A');
}

}  // namespace
