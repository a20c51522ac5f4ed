// The working records: block order and offsets of the state file and the
// counter-channel flags that share bytes with another field.
#include <gtest/gtest.h>

#include "files/state_file.h"
#include "fixture.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "lang/zustand.h"
#include "service/zustand.h"

namespace {

TEST(Records, BlocksSitAtTheOffsetsOfTheFileTable) {
  // Offsets of the 49 blocks as the file's table gives them.
  const size_t offsets[49] = {
      0, 2424, 4848, 5592, 6600, 6648, 6696, 6784, 6788, 6792,
      6836, 6852, 6868, 6896, 8024, 8864, 15552, 15568, 15600, 15632,
      15636, 15640, 15660, 17100, 18540, 19284, 19300, 19412, 19788, 19948,
      19976, 20096, 20184, 20992, 24432, 24480, 24528, 24640, 24888, 24904,
      25712, 27544, 51736, 55376, 61008, 64632, 64648, 65144, 65224};
  for (int n = 1; n <= 49; ++n) EXPECT_EQ(kalk::blockoffset(n), offsets[n - 1]) << "block " << n;
  EXPECT_EQ(kalk::zustandsbild().size(), 65288u);
}

TEST(Records, CounterFlagSixIsTheTaperAngleSwitch) {
  kalk::geraet.kegelgrenzwinkel = 7;
  ASSERT_NE(kalk::zaehlkanalflag(6), nullptr);
  EXPECT_EQ(*kalk::zaehlkanalflag(6), 7);
  EXPECT_EQ(kalk::zaehlkanalflag(2), &kalk::geraet.zaehlkanal[1]);
  EXPECT_EQ(kalk::zaehlkanalflag(8), &kalk::geraet.zaehlkanal78[1]);
  EXPECT_EQ(kalk::zaehlkanalflag(0), nullptr);
  EXPECT_EQ(kalk::zaehlkanalflag(9), nullptr);
}

}  // namespace
