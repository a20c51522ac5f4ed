// The core's own test programs link the core statically: the program holds
// the core's records itself and loads no libkalk.so beside them.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "kalk/records.h"

namespace {

TEST(StaticCore, TheProgramHoldsTheOnlyCore) {
  EXPECT_EQ(dlopen("libkalk.so", RTLD_NOW | RTLD_NOLOAD), nullptr);
  Dl_info record{}, test{};
  ASSERT_NE(dladdr(&kalk::akt, &record), 0);
  static int in_the_program = 0;
  ASSERT_NE(dladdr(&in_the_program, &test), 0);
  EXPECT_EQ(record.dli_fbase, test.dli_fbase) << record.dli_fname;
}

}  // namespace
