// Helpers shared by every test suite: each test case runs in a fresh
// temporary folder of its own, which is also its working and program folder.
#pragma once
#include <initializer_list>
#include <string>

namespace kuvtest {

// The fresh folder the running test case works in (host path).
const std::string& test_folder();

// Writes and reads whole files by host path, byte for byte.
void write_file(const std::string& host_path, const std::string& bytes);
std::string read_file(const std::string& host_path);
bool exists(const std::string& host_path);

// Host path of a file kept with the tests' sources, by its path below the
// tests folder ("dialogkit/testdialog.lua"): fixtures written by hand.
std::string source_file(const std::string& relative);

// Makes a further fresh folder below the test folder and returns its host path.
std::string fresh_folder(const std::string& name);

// A full disk for the scope of the object: every write into a regular file
// fails (the file-size limit is set to `limit` bytes and its signal ignored,
// so a write beyond it answers EFBIG, as a full disk answers ENOSPC), and a
// file may still be created empty, as on a full disk. The limit and the
// signal go back as they were when the object ends.
class FullDisk {
 public:
  explicit FullDisk(unsigned long long limit = 0);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  unsigned long long soft_ = 0;
  void (*signal_)(int) = nullptr;
};

// One entry of a journal of calls that a test program answers in place of a
// library: "Name(1,2,3)".
std::string call_text(const std::string& name, std::initializer_list<long long> args);

// Registers a function that puts a test program's own stand-ins (simulated
// devices, answers of its doubles) back as a fresh process has them; the
// test main calls every registered one after each case, in the order
// registered, after it has put back the libraries' state registries.
// Returns true, so that a suite can register at load time:
//   const bool reset = kuvtest::reset_after_each_case(sim::machine::reset);
bool reset_after_each_case(void (*reset)());

// The name of the environment variable a test program sets for the copy of
// itself it runs under an X server.
constexpr const char* x_child_marker = "KUV_DIALOGKIT_X_CHILD";

// What the copy of the test program run under an X server printed: its
// exit status, its output, and why it could not run (empty when it ran).
struct XServerRun {
  int status = 0;
  std::string output;
  std::string skipped;
};

// Runs this test program again under xvfb-run on Qt's X11 platform (screen
// "WIDTHxHEIGHTxDEPTH"), with the X child marker set, for the cases of the
// filter; skipped says why when xvfb-run is missing or no X server starts.
XServerRun run_under_x_server(const std::string& filter,
                              const std::string& screen = "1280x1024x24");

}  // namespace kuvtest
