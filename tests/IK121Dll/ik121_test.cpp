// The counter-card interface without a card answers 0 and writes nothing.
#include <gtest/gtest.h>

#include <cstdint>

#include "IK121Dll.h"

namespace {

// Calls the exports for axes 0, 1 and the largest 16-bit number and expects 0 each time.
TEST(IK121Dll, EveryExportAnswersZeroAndLeavesItsPointersAlone) {
  for (uint16_t axis : {uint16_t{0}, uint16_t{1}, uint16_t{0xFFFF}}) {
    EXPECT_EQ(IKInit(axis, 1), 0);
    EXPECT_EQ(IKReset(axis), 0);
    EXPECT_EQ(IKStart(axis), 0);
    EXPECT_EQ(IKStop(axis), 0);
    EXPECT_EQ(IKEnableLatch(axis, 1, 1), 0);
    EXPECT_EQ(IKLatch(axis, 0), 0);
    EXPECT_EQ(IKStartREF(axis), 0);
    // This and the later start values are nonzero, so a write through the pointer would show, even
    // a write of 0.
    uint8_t flag = 0xA5;
    EXPECT_EQ(IKLatched(axis, 0, &flag), 0);
    EXPECT_EQ(flag, 0xA5);
    double count = 12.5;
    EXPECT_EQ(IKRead48(axis, 0, &count), 0);
    EXPECT_EQ(count, 12.5);
    uint32_t status = 0xA0050;
    EXPECT_EQ(IKStatus(axis, &status), 0);
    EXPECT_EQ(status, 0xA0050u);
  }
}

}  // namespace
