// The marker library answers 4, also when looked up by name.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "pilmo.h"

namespace {

TEST(Pilmo, AnswersFourOnEveryCall) {
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Halloauspilmo(), 4);
  void* library = dlopen(PILMO_LIBRARY, RTLD_NOW);
  ASSERT_NE(library, nullptr);
  auto f = reinterpret_cast<int (*)()>(dlsym(library, "Halloauspilmo"));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f(), 4);
  dlclose(library);
}

}  // namespace
