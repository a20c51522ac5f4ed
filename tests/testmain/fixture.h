// Helpers shared by every test suite: each test program runs in a fresh
// temporary folder of its own, which is also the program folder.
#pragma once
#include <string>

namespace kuvtest {

// The fresh folder the test program runs in (host path).
const std::string& test_folder();

// Writes and reads whole files by host path, byte for byte.
void write_file(const std::string& host_path, const std::string& bytes);
std::string read_file(const std::string& host_path);
bool exists(const std::string& host_path);

// Makes a further fresh folder below the test folder and returns its host path.
std::string fresh_folder(const std::string& name);

}  // namespace kuvtest
