// Loading tolbu attaches to the lift component and calls its start method;
// unloading releases it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "fixture.h"
#include "platform/com.h"
#include "sim/lift.h"

namespace {

// The lift forgets its calls and settings after each case (the component
// layer forgets the registered lift through its own state registry).
const bool lift_reset = kuvtest::reset_after_each_case(sim::reset_lift);

TEST(TolbuLoad, LoadingAttachesAndUnloadingReleases) {
  sim::install_lift(false);
  void* library = dlopen(TOLBU_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  EXPECT_EQ(sim::lift_state().instances, 1);
  ASSERT_EQ(sim::lift_state().calls.size(), 1u);
  EXPECT_EQ(sim::lift_state().calls[0].dispatch_id, 0x60030001);
  auto status = reinterpret_cast<int16_t (*)(int)>(dlsym(library, "tolbuStatus"));
  ASSERT_NE(status, nullptr);
  sim::lift_state().base_status = 0x0A;
  EXPECT_EQ(status(1), 0x0A);
  EXPECT_EQ(plat::com::uninitialize_calls(), 0);
  dlclose(library);
  EXPECT_EQ(plat::com::uninitialize_calls(), 1);
}

TEST(TolbuLoad, LoadingWithoutTheComponentStillSucceeds) {
  void* library = dlopen(TOLBU_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  auto up = reinterpret_cast<int16_t (*)(int)>(dlsym(library, "tolbuAuf"));
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up(1), 0);
  dlclose(library);
}

}  // namespace
