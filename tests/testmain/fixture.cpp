// Shared test helpers: fresh folders, whole-file reads and writes, and the
// list of library resets the test main runs after each case.
#include "fixture.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "case_state.h"

namespace kuvtest {

static std::string g_folder;

// The resets registered by the suites; a function-local list, as suites
// register while the program loads.
static std::vector<void (*)()>& resets() {
  static std::vector<void (*)()> list;
  return list;
}

void set_test_folder(const std::string& folder) { g_folder = folder; }

const std::string& test_folder() { return g_folder; }

bool reset_after_each_case(void (*reset)()) {
  if (reset) resets().push_back(reset);
  return true;
}

void run_library_resets() {
  for (void (*reset)() : resets()) reset();
}

void write_file(const std::string& host_path, const std::string& bytes) {
  std::ofstream out(host_path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + host_path);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string read_file(const std::string& host_path) {
  std::ifstream in(host_path, std::ios::binary);
  if (!in) return std::string();
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool exists(const std::string& host_path) {
  struct stat st;
  return ::stat(host_path.c_str(), &st) == 0;
}

std::string call_text(const std::string& name, std::initializer_list<long long> args) {
  std::string s = name + "(";
  bool first = true;
  for (long long a : args) {
    if (!first) s += ",";
    s += std::to_string(a);
    first = false;
  }
  return s + ")";
}

std::string source_file(const std::string& relative) {
  return std::string(KUV_TESTS_DIR) + "/" + relative;
}

std::string fresh_folder(const std::string& name) {
  std::string path = g_folder + "/" + name;
  ::mkdir(path.c_str(), 0755);
  return path;
}

}  // namespace kuvtest
