// Test helpers of data exchange: a session bus for the test program, other
// programs run while the layer's loop keeps turning, and a second bus
// connection of the test program that plays a raw partner.
#pragma once
#include <QDBusConnection>
#include <QList>
#include <QVariant>
#include <string>
#include <vector>

namespace ddetest {

// True when the test program runs on a session bus (it re-executes itself
// under dbus-run-session at load time when it has none and the tool is there).
bool have_session_bus();

// True when a bus name has an owner on the session bus.
bool name_has_owner(const std::string& name);

// Runs a program with arguments, its output into a file of the test folder,
// turning the layer's loop until it ends. Answers its exit status (-1 when it
// could not be run or did not end within the time) and its output.
int run_turning(const std::vector<std::string>& argv, std::string& output, int timeout_ms = 20000);

// A program started in the background, its output into a file.
struct Background {
  int pid = -1;
  std::string output_file;
  // Waits (turning the loop) for its end; answers its exit status.
  int finish(std::string& output, int timeout_ms = 20000);
};
Background start_background(const std::vector<std::string>& argv);

// A second connection to the session bus, its own partner on the bus.
class RawPartner {
 public:
  RawPartner();
  ~RawPartner();
  // Calls a method of the layer's object at a bus name and waits, turning
  // the layer's loop; answers the reply's arguments, or the error's name in
  // error.
  QList<QVariant> call(const std::string& destination, const char* method, const QList<QVariant>& arguments,
                       std::string* error = nullptr);
  std::string unique_name() const;

 private:
  QDBusConnection connection_;
};

}  // namespace ddetest
