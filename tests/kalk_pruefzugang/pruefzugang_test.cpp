// The core's test access in a program that loads libkalk.so and the
// printing library: what the test reaches is the core's own state, and the
// core's dynamic symbols are its C exports with no internal C++ name.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "kalk/run.h"
#include "kalk/zustand.h"
#include "library_symbols.h"

using kuvtest::object_of;

namespace {

// True when a path names libkalk.so.
bool is_libkalk(const std::string& path) {
  return path.size() >= 10 && path.compare(path.size() - 10, 10, "libkalk.so") == 0;
}

TEST(TestAccess, RecordsAreTheCoresOwn) {
  EXPECT_TRUE(is_libkalk(object_of(&kalk::akt))) << object_of(&kalk::akt);
  EXPECT_TRUE(is_libkalk(object_of(&kalk::seitenzeile[0][0])));
  // The printing library's core is the same: what the test writes, the core's
  // exports read.
  const int32_t saved = kalk::akt.temperaturkorrektur;
  kalk::akt.temperaturkorrektur = 1;
  EXPECT_EQ(fnb_MitTemperaturkorrektur(), 1);
  kalk::akt.temperaturkorrektur = 0;
  EXPECT_EQ(fnb_MitTemperaturkorrektur(), 0);
  kalk::akt.temperaturkorrektur = saved;
  // The printing library, loaded as the program loads it, binds the same
  // core: one libkalk.so in the process.
  void* printing = dlopen(DRUCK_LIBRARY, RTLD_NOW);
  ASSERT_NE(printing, nullptr) << dlerror();
  EXPECT_EQ(dlsym(printing, "fnb_MitTemperaturkorrektur"),
            reinterpret_cast<void*>(&fnb_MitTemperaturkorrektur));
  // The run-state record is the core's own too: what the program asks of it
  // through the exports is what the test set.
  EXPECT_TRUE(is_libkalk(object_of(&kalk::lauf))) << object_of(&kalk::lauf);
  const int32_t ohne = kalk::lauf.ohneReferenz;
  kalk::lauf.ohneReferenz = 1;
  EXPECT_EQ(fni_AskParamText(3), 1);
  kalk::lauf.ohneReferenz = 0;
  EXPECT_EQ(fni_AskParamText(3), 0);
  kalk::lauf.ohneReferenz = ohne;
  const int32_t laser = kalk::lauf.lasermessung;
  for (int32_t mode : {0, 1, 3}) {
    kalk::lauf.lasermessung = mode;
    EXPECT_EQ(fni_Lasermessung(), mode);
  }
  kalk::lauf.lasermessung = laser;
  dlclose(printing);
}

TEST(TestAccess, FunctionsReachTheCore) {
  int32_t* flag = kalk::zaehlkanalflag(1);
  ASSERT_NE(flag, nullptr);
  EXPECT_TRUE(is_libkalk(object_of(flag)));
  // The reset through the access puts the core's record back as it was at load.
  const int32_t at_load = kalk::akt.temperaturkorrektur;
  kalk::akt.temperaturkorrektur = at_load + 5;
  kalk::zustand_zuruecksetzen();
  EXPECT_EQ(kalk::akt.temperaturkorrektur, at_load);
}

// The core's dynamic symbols: its C exports and the test access, no C++
// name.
TEST(CoreSymbols, NoInternalCxxNameIsVisible) {
  std::string cxx;
  int symbols = 0;
  ASSERT_TRUE(kuvtest::cxx_dynamic_symbols(KALK_LIBRARY, cxx, symbols));
  EXPECT_GT(symbols, 300);
  EXPECT_EQ(cxx, "");
  void* core = dlopen("libkalk.so", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(core, nullptr);
  EXPECT_NE(dlsym(core, "kalk_Pruefzugang"), nullptr);
  EXPECT_NE(dlsym(core, "fnl_OptionWert"), nullptr);
  EXPECT_EQ(dlsym(core, "_ZN4kalk3aktE"), nullptr);   // the current-task record
  EXPECT_EQ(dlsym(core, "_ZN4kalk4laufE"), nullptr);  // the run-state record
  dlclose(core);
}

}  // namespace
