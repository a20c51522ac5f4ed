// Helpers of the tests that check what a shared library shows of itself:
// the library an address lies in, and the C++ names among its dynamic
// symbols.
#pragma once
#include <string>

namespace kuvtest {

// The file of the loaded object (program or library) that holds an
// address, empty when none.
std::string object_of(const void* address);

// The C++ names (demangled, one a line) among the dynamic symbols a shared
// library file defines, as nm -DC shows them; count gets how many symbols it
// defines in all. False when nm cannot read the file.
bool cxx_dynamic_symbols(const std::string& library, std::string& cxx, int& count);

}  // namespace kuvtest
