// What a shared library shows of itself: the library of an address and the
// C++ names among a library's dynamic symbols.
#include "library_symbols.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>

namespace kuvtest {

// The file of the loaded object that holds the address, empty when none.
std::string object_of(const void* address) {
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_fname) return {};
  return info.dli_fname;
}

// Reads nm's demangled list of the library's defined dynamic symbols and
// keeps the lines that name a C++ entity (a scope, template or parameter
// list); false when nm fails.
bool cxx_dynamic_symbols(const std::string& library, std::string& cxx, int& count) {
  cxx.clear();
  count = 0;
  const std::string command = "nm -DC --defined-only '" + library + "'";
  FILE* p = popen(command.c_str(), "r");
  if (!p) return false;
  char line[1024];
  while (std::fgets(line, sizeof line, p)) {
    ++count;
    line[std::strcspn(line, "\n")] = '\0';
    if (std::strpbrk(line, ":<>()") != nullptr) cxx += std::string(line) + "\n";
  }
  return pclose(p) == 0;
}

}  // namespace kuvtest
