// The core's test access in a program that loads libkalk.so and the
// printing library: what the test reaches is the core's own state, and the
// core's dynamic symbols are its C exports with no internal C++ name.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "kalk/zustand.h"

namespace {

// The file of the loaded object that holds an address, empty when none.
std::string object_of(const void* address) {
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_fname) return {};
  return info.dli_fname;
}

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
  // The run-state record the program reads by name is one object too (the
  // program may hold it; the core then uses the program's).
  const int32_t ohne = kalk::lauf.ohneReferenz;
  kalk::lauf.ohneReferenz = 1;
  EXPECT_EQ(fni_AskParamText(3), 1);
  kalk::lauf.ohneReferenz = 0;
  EXPECT_EQ(fni_AskParamText(3), 0);
  kalk::lauf.ohneReferenz = ohne;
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

// The core's dynamic symbols: its C exports, the test access and, of C++
// names, only the run-state record the program reads.
TEST(CoreSymbols, NoInternalCxxNameIsVisible) {
  FILE* p = popen("nm -DC --defined-only " KALK_LIBRARY, "r");
  ASSERT_NE(p, nullptr);
  std::string cxx;
  int symbols = 0;
  char line[1024];
  while (std::fgets(line, sizeof line, p)) {
    ++symbols;
    line[std::strcspn(line, "\n")] = '\0';
    const char* name = std::strrchr(line, ' ');
    name = name ? name + 1 : line;
    const bool c_name = std::strpbrk(line, ":<>()") == nullptr;
    if (!c_name && std::strcmp(name, "kalk::lauf") != 0) cxx += std::string(line) + "\n";
  }
  ASSERT_EQ(pclose(p), 0);
  EXPECT_GT(symbols, 300);
  EXPECT_EQ(cxx, "");
  void* core = dlopen("libkalk.so", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(core, nullptr);
  EXPECT_NE(dlsym(core, "kalk_Pruefzugang"), nullptr);
  EXPECT_NE(dlsym(core, "fnl_OptionWert"), nullptr);
  EXPECT_EQ(dlsym(core, "_ZN4kalk3aktE"), nullptr);  // the current-task record
  dlclose(core);
}

}  // namespace
