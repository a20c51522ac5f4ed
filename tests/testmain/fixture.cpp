// Shared test helpers: fresh folders, whole-file reads and writes, a full
// disk for a scope, and the list of the suites' stand-in resets the test
// main runs after each case.
#include "fixture.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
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

void run_stand_in_resets() {
  for (void (*reset)() : resets()) reset();
}

void write_file(const std::string& host_path, const std::string& bytes) {
  std::ofstream out(host_path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + host_path);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Sets the file-size limit to limit with SIGXFSZ ignored, keeping the old
// soft limit and handler (standard output is flushed first, so nothing of it
// waits for a write that would fail).
FullDisk::FullDisk(unsigned long long limit) {
  std::fflush(nullptr);
  rlimit now{};
  ::getrlimit(RLIMIT_FSIZE, &now);
  soft_ = now.rlim_cur;
  signal_ = ::signal(SIGXFSZ, SIG_IGN);
  rlimit full = now;
  full.rlim_cur = limit;
  ::setrlimit(RLIMIT_FSIZE, &full);
}

// Puts the limit and the signal's handler back.
FullDisk::~FullDisk() {
  rlimit now{};
  ::getrlimit(RLIMIT_FSIZE, &now);
  now.rlim_cur = soft_;
  ::setrlimit(RLIMIT_FSIZE, &now);
  ::signal(SIGXFSZ, signal_);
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

// Runs the test program itself again under xvfb-run (see fixture.h).
XServerRun run_under_x_server(const std::string& filter, const std::string& screen) {
  XServerRun r;
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
    r.skipped = "xvfb-run is not installed";
    return r;
  }
  char self[4096];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) {
    r.skipped = "the test program's own path is unknown";
    return r;
  }
  self[n] = '\0';
  // The child has no session bus: its address names a socket that does not
  // exist, so Qt's accessibility bridge is told at once that there is none.
  // Without an address libdbus would start a bus through a helper forked
  // from this threaded program, and in the sanitizer build the forked helper
  // can deadlock on the sanitizer's allocator lock, so the window never
  // opens. The child's own timeout is shorter than the whole program's, so
  // a hang of the window is reported with the child's output.
  const std::string command =
      "timeout -k 10 240 xvfb-run -a -s '-screen 0 " + screen +
      "' env -u KUV_SCREEN DBUS_SESSION_BUS_ADDRESS='unix:path=" + g_folder +
      "/no-session-bus' QT_QPA_PLATFORM=xcb " + x_child_marker + "=1 '" + self +
      "' --gtest_filter=" + filter + " --gtest_brief=1 2>&1";
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) {
    r.status = -1;
    return r;
  }
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) r.output += buf;
  r.status = ::pclose(p);
  for (const char* sign :
       {"xvfb-run: error", "could not connect to display", "Xvfb failed", "cannot open display"})
    if (r.status != 0 && r.output.find(sign) != std::string::npos)
      r.skipped = "no X server can start here: " + r.output.substr(0, 300);
  return r;
}

}  // namespace kuvtest
