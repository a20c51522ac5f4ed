// Shared test helpers: fresh folders and whole-file reads and writes.
#include "fixture.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/paths.h"

namespace kuvtest {

static std::string g_folder;

void set_test_folder(const std::string& folder) { g_folder = folder; }

const std::string& test_folder() { return g_folder; }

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

std::string fresh_folder(const std::string& name) {
  std::string path = g_folder + "/" + name;
  ::mkdir(path.c_str(), 0755);
  return path;
}

}  // namespace kuvtest
