// What the test main keeps between test cases: the listener that gives each
// case a fresh folder and puts the process back as it found it afterwards.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace kuvtest {

void set_test_folder(const std::string& folder);

// Runs the resets the suites registered for their own stand-ins (see
// reset_after_each_case); the libraries' state goes back through their
// registries before.
void run_stand_in_resets();

// Writes every area that the loaded libraries' state registries know, one
// line each: the file it lies in (library or program, without its folder),
// its offset from that file's load address and its size, both in hex. For
// the state check (scripts/check-state). Returns 0, or 2 when the file
// cannot be written.
int write_state_list(const char* path);

// Removes a folder with everything in it, read-only entries too; false when
// something stayed.
bool remove_tree(const std::string& host_path);

// Before each case: a fresh folder below the program's temporary folder,
// made the working folder and the program folder, and no remembered drive
// folders. After each case: every library's state registry (the platform
// layers' too: clock, sleep hook, code page, message-box and file-dialog
// answers and logs, program and drive folders), the resets the suites
// registered for their own stand-ins, the environment as at program start,
// and the working folder back in the temporary folder, whose
// case folder goes unless keep is set (then cases.txt there names the case
// of each case folder).
class CaseState : public ::testing::EmptyTestEventListener {
 public:
  CaseState(const std::string& root, bool keep);
  void OnTestStart(const ::testing::TestInfo& info) override;
  void OnTestEnd(const ::testing::TestInfo& info) override;

 private:
  void restore_environment();

  std::string root_;
  bool keep_;
  int cases_ = 0;
  std::string folder_;
  std::map<std::string, std::string> environment_;
};

}  // namespace kuvtest
