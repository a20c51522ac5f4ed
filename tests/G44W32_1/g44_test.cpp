// The inductive-probe card interface without a card answers 0.
#include <gtest/gtest.h>

#include "G44W32_1.h"

namespace {

// Calls the exports in their order of use, from opening the driver to closing it, and expects 0
// for each channel and gain tried.
TEST(G44W32_1, EveryExportAnswersZero) {
  EXPECT_EQ(OpenKernelDriver(), 0);
  EXPECT_EQ(InitG44Card(0x340), 0);
  for (uint16_t channel : {uint16_t{0}, uint16_t{1}, uint16_t{7}}) {
    EXPECT_EQ(SetTFOffset(channel, 0), 0);
    EXPECT_EQ(SetTFGain(channel, 200), 0);
    EXPECT_EQ(SetTFGain(channel, 664), 0);
    EXPECT_EQ(GetTFResult(channel), 0);
  }
  EXPECT_EQ(CloseKernelDriver(), 0);
}

}  // namespace
