// Test helpers of data exchange: re-execution under dbus-run-session, other
// programs run beside the layer's loop and a raw partner connection.
#include "session_bus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "fixture.h"
#include "platform/clock.h"
#include "platform/dde.h"

extern char** environ;

namespace ddetest {

namespace {

constexpr const char* reexec_mark = "KUV_DDE_UNDER_SESSION";

// True when a program of that name is on PATH.
bool on_path(const char* program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

// Before the tests start: without a session bus, run the test program again
// under dbus-run-session, so that every test program (and every single case
// that ctest runs) has a private bus of its own.
bool reexec_under_session() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if ((address && *address) || std::getenv(reexec_mark) || !on_path("dbus-run-session")) return false;
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  for (size_t start = 0; start < all.size();) {
    size_t end = all.find('\0', start);
    if (end == std::string::npos) end = all.size();
    args.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  for (const std::string& a : args)
    if (a.rfind("--gtest_list_tests", 0) == 0) return false;  // listing needs no bus
  char self[4096];
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0 || args.empty()) return false;
  self[n] = '\0';
  ::setenv(reexec_mark, "1", 1);
  std::vector<char*> argv;
  static char tool[] = "dbus-run-session";
  static char dashes[] = "--";
  argv.push_back(tool);
  argv.push_back(dashes);
  argv.push_back(self);
  for (size_t i = 1; i < args.size(); ++i) argv.push_back(args[i].data());
  argv.push_back(nullptr);
  std::fflush(nullptr);
  ::execvp(tool, argv.data());
  return false;
}

const bool g_reexec = reexec_under_session();

// Starts a program, its output (both streams) into a file; its pid or -1.
int spawn(const std::vector<std::string>& argv, const std::string& output_file) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> args;
  std::vector<std::string> copy = argv;
  for (std::string& a : copy) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// Waits for a program's end, turning the layer's loop; kills it after the
// time. Answers its exit status, -1 when it was killed or ended by a signal.
int wait_turning(int pid, int timeout_ms) {
  uint64_t end = plat::ticks_ms() + static_cast<uint64_t>(timeout_ms);
  for (;;) {
    int status = 0;
    pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (done < 0 && errno != EINTR) return -1;
    if (plat::ticks_ms() > end) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    plat::dde::process(5);
  }
}

std::atomic<int> g_files{0};

}  // namespace

// True when the test program has a session bus.
bool have_session_bus() {
  (void)g_reexec;
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  return address && *address;
}

// True when a bus name has an owner.
bool name_has_owner(const std::string& name) {
  return QDBusConnection::sessionBus().interface()->isServiceRegistered(QString::fromStdString(name)).value();
}

// Starts a program in the background, its output into a fresh file.
Background start_background(const std::vector<std::string>& argv) {
  Background b;
  b.output_file = kuvtest::test_folder() + "/program" + std::to_string(++g_files) + ".out";
  b.pid = spawn(argv, b.output_file);
  return b;
}

// Waits for the program's end and reads its output.
int Background::finish(std::string& output, int timeout_ms) {
  int rc = pid > 0 ? wait_turning(pid, timeout_ms) : -1;
  pid = -1;
  output = kuvtest::read_file(output_file);
  return rc;
}

// Runs a program to its end beside the layer's loop.
int run_turning(const std::vector<std::string>& argv, std::string& output, int timeout_ms) {
  Background b = start_background(argv);
  return b.finish(output, timeout_ms);
}

// Opens the raw partner's own connection, and closes it again.
RawPartner::RawPartner()
    : connection_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "kuv-raw-partner")) {}

RawPartner::~RawPartner() { QDBusConnection::disconnectFromBus("kuv-raw-partner"); }

// The raw partner's unique bus name.
std::string RawPartner::unique_name() const { return connection_.baseService().toStdString(); }

// Calls a method of the layer's object and waits, turning the loop.
QList<QVariant> RawPartner::call(const std::string& destination, const char* method,
                                 const QList<QVariant>& arguments, std::string* error) {
  QDBusMessage m = QDBusMessage::createMethodCall(QString::fromStdString(destination), "/dde", "de.kuv.Dde", method);
  m.setArguments(arguments);
  QDBusPendingCall pending = connection_.asyncCall(m, 5000);
  uint64_t end = plat::ticks_ms() + 6000;
  while (!pending.isFinished() && plat::ticks_ms() < end) plat::dde::process(5);
  QDBusMessage reply = pending.reply();
  if (error) *error = reply.type() == QDBusMessage::ErrorMessage ? reply.errorName().toStdString() : "";
  return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments() : QList<QVariant>{};
}

}  // namespace ddetest
