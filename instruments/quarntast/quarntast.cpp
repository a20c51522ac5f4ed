// quarntast: opens the motor and pump unit on its fixed port, switches the
// pump on and records both answers in the small log a21.log, started afresh
// on every call. A log that cannot be opened only loses its line.
#include <cstdio>

#include "DrovexW7.h"
#include "platform/textfile.h"
#include "quarntast.h"

namespace {

constexpr int kProbePort = 3;
constexpr const char* kLog = "a21.log";

// Writes one line to a21.log (mode "w" starts it afresh, "a" appends): text
// by format when given, else number.
void log_line(const char* mode, const char* format, const char* text, int number) {
  FILE* f = plat::open_file(kLog, mode);
  if (!f) return;
  if (text) {
    std::fprintf(f, format, text);
  } else {
    std::fprintf(f, format, number);
  }
  std::fclose(f);
}

}  // namespace

// Opens the unit on COM3, switches the pump on and logs both answers;
// answers the pump's.
extern "C" int quarn(void) {
  log_line("w", "%s\n", "a21.log geoeffnet", 0);
  const char* answer = DrovexOpen(kProbePort);
  log_line("a", "danach-0=%s\n", answer ? answer : "", 0);
  int result = DrovexPump_on();
  log_line("a", "Pumpe an U: %d\n", nullptr, result);
  return result;
}
