// Core-internal view of the application state file, for the core's own
// tests and tools.
#pragma once
#include <cstddef>
#include <vector>

namespace kalk {

constexpr int ZUSTANDSBLOECKE = 49;
constexpr size_t ZUSTANDSDATEI = 65288;

// The 49 blocks as they would be written now.
std::vector<unsigned char> zustandsbild();
// Offset of block 1..49 in the file.
size_t blockoffset(int nummer);
// The state file chosen by the last path handling.
const char* zustandsdatei_pfad();

}  // namespace kalk
