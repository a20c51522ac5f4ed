// Test main of every suite. It makes a fresh temporary folder and runs the
// tests in a child process working there, each case in a fresh folder of its
// own below it (see case_state.h), so that relative names of the system (the
// options file, logs, "temp\...") land there and never in the source tree.
// The parent waits for the child and removes the folder however the child
// ended, then ends the same way: with its exit status, or by its signal;
// should the parent itself be killed outright, the child removes the folder
// and ends.
// KUV_KEEP_TEST_FOLDER set keeps the folder for a look afterwards.
// KUV_STATE_LIST=<file> runs no test: the program writes there the state its
// libraries registered (see write_state_list) and ends.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "case_state.h"
#include "fixture.h"
#include "platform/paths.h"

namespace {

volatile sig_atomic_t g_child = 0;
char g_folder[4096];  // the temporary folder, for the child's last resort
bool g_keep = false;

// In the child, when the parent was killed outright (so cannot clean up):
// removes the temporary folder by a separate rm and ends. Only
// async-signal-safe calls.
void parent_gone(int) {
  if (!g_keep) {
    pid_t rm = ::fork();
    if (rm == 0) {
      ::execl("/bin/rm", "rm", "-rf", "--", g_folder, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (rm > 0) ::waitpid(rm, nullptr, 0);
  }
  ::_exit(2);
}

// Passes a signal that would end the parent on to the child, which then ends
// and is reaped as any other end.
void pass_on(int sig) {
  if (g_child > 0) ::kill(static_cast<pid_t>(g_child), sig);
}

// Runs the tests in the child; returns the child's exit status.
int run_tests(const std::string& folder, bool keep) {
  if (const char* list = std::getenv("KUV_STATE_LIST")) return kuvtest::write_state_list(list);
  if (::chdir(folder.c_str()) != 0) return 2;
  kuvtest::set_test_folder(folder);
  plat::set_program_folder(folder);
  ::unsetenv("KUV_DRIVE_C");
  ::testing::UnitTest::GetInstance()->listeners().Append(new kuvtest::CaseState(folder, keep));
  return RUN_ALL_TESTS();
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const char* tmp = std::getenv("TMPDIR");
  std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/kuvtest.XXXXXX";
  if (!::mkdtemp(folder.data())) return 2;
  bool keep = std::getenv("KUV_KEEP_TEST_FOLDER") != nullptr;

  std::fflush(nullptr);
  pid_t parent = ::getpid();
  pid_t child = ::fork();
  if (child < 0) {
    kuvtest::remove_tree(folder);
    return 2;
  }
  if (child == 0) {
    // The child goes with the parent, should the parent be killed outright,
    // and takes the folder with it.
    std::snprintf(g_folder, sizeof g_folder, "%s", folder.c_str());
    g_keep = keep;
    std::signal(SIGUSR2, parent_gone);
    ::prctl(PR_SET_PDEATHSIG, SIGUSR2);
    if (::getppid() != parent) parent_gone(SIGUSR2);
    int rc = run_tests(folder, keep);
    std::fflush(nullptr);
    std::exit(rc);
  }

  g_child = child;
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(sig, pass_on);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      status = 2 << 8;
      break;
    }
  }
  if (keep)
    std::fprintf(stderr, "test folder kept: %s\n", folder.c_str());
  else
    kuvtest::remove_tree(folder);
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) {
    int sig = WTERMSIG(status);
    std::fprintf(stderr, "the tests ended by signal %d (%s)\n", sig, strsignal(sig));
    std::fflush(stderr);
    std::signal(sig, SIG_DFL);
    ::raise(sig);
  }
  return 2;
}
