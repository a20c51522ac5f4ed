// The global names a Lua chunk reads and writes, found in its compiled code
// rather than in its text: the chunk is compiled (never run) and its binary
// dump walked function by function.
#pragma once
#include <string>
#include <vector>

namespace kuvtest {

// One access to a global by a name the code spells out (a global variable,
// _ENV.name, _ENV["name"]). An access through _ENV with a computed key
// (_ENV[name]) is dynamic and not among them.
struct GlobalUse {
  std::string name;
  int line = 0;        // the line of the chunk's text
  bool write = false;  // an assignment, not a read
};

// Compiles the chunk (its text and the name its messages give it) and lists
// its functions' accesses to globals by name, in the order of the compiled
// code; false with the reason in error when the chunk does not compile or
// its dump is not of the Lua version this reader knows (5.4).
bool chunk_globals(const std::string& source, const std::string& chunk_name,
                   std::vector<GlobalUse>& uses, std::string& error);

}  // namespace kuvtest
