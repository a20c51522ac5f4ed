// The encoder box: a serial interpolation box for up to three incremental
// encoders that answers text commands with lines ended by CR. The main box
// runs on dantrelPort, a second box (one machine model) on dantrelPort2,
// both at 115200 baud, 8N1.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "ports.h"
#include "service/service.h"
#include "thermio/thermio.h"
#include "thermio/zustand.h"

namespace thermio {
namespace {

constexpr int BAUD = 115200;
constexpr int LINE_MAX = 63;
constexpr const char* MODEL_3D = "SensorReady 3D";
constexpr const char* MODEL_PROFILER = "PROFILER ST";
constexpr const char* BOX_FILE = "temp\\EncoderBox.txt";
constexpr const char* BOX_FILE_TEMPORARY = "temp\\EncoderBox.tmp";
constexpr const char* LOG_FILE = "adantrel.log";
constexpr double REFERENCE_WINDOW = 3.0;  // the axis stands within +-3 of its reference
constexpr double LOGGED_JUMP = 0.5;

struct Period {
  const char* text;
  double jump;
};
constexpr Period kPeriods[4] = {{"0.008", 0.002}, {"0.01", 0.002}, {"0.002", 0.0005}, {"0.02", 0.005}};
// The encoder period of index 0-3 (others as 2): its text and the jump a
// reading may make.
const Period& period(int index) { return kPeriods[index >= 0 && index <= 3 ? index : 2]; }

struct MainBox {
  bool keys_read = false;
  int x_encoder2 = 0;
  int qe_log = 0;
  int reference_pending = 0;
  int z_reference_pending = 0;
  int foot_edge = 0;
  double last_main = 0;
  double last_position[3] = {};
  double allowed_jump = 0.0005;
} box;

struct SecondBox {
  int x_pending = 0;
  int y_pending = 0;
  int foot_edge = 0;
  double last_position[2] = {};
} box2;
// Both boxes before any call, noted for the reset of tests.
const bool kept = zustand().keep({{&box, sizeof box}, {&box2, sizeof box2}});

// Reads X-ENCODER2 and QE_LOG from the options once.
void read_box_keys() {
  if (box.keys_read) return;
  box.keys_read = true;
  box.x_encoder2 = option(KEY_X_ENCODER2);
  box.qe_log = option(KEY_QE_LOG);
}

// The letters of the main and the second axis and the index of the main
// axis, as X-ENCODER2 assigns them.
char main_letter() { return box.x_encoder2 == 1 ? 'y' : box.x_encoder2 == 2 ? 'z' : 'x'; }
char second_letter() { return box.x_encoder2 == 0 ? 'y' : 'x'; }
int main_index() { return box.x_encoder2 == 1 ? 1 : box.x_encoder2 == 2 ? 2 : 0; }

// Appends a line to adantrel.log when QE_LOG is set.
[[gnu::format(printf, 1, 2)]] void box_log(const char* format, ...) {
  if (!box.qe_log) return;
  va_list args;
  va_start(args, format);
  plat::append_log_v(LOG_FILE, format, args);
  va_end(args);
}

// Sends text to the box.
void send(RS232Port& port, const char* text) { port.SendeText(text, static_cast<int>(std::strlen(text))); }

// Sends a printf-formatted command (at most 63 characters) to the box.
[[gnu::format(printf, 2, 3)]] void sendf(RS232Port& port, const char* format, ...) {
  char text[64];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  send(port, text);
}

// Sends a query and reads its answer line (empty when none came). What a
// late answer to an earlier command left in the input is dropped first.
bool query(RS232Port& port, const char* text, char* line) {
  line[0] = '\0';
  port.eingang_verwerfen();
  send(port, text);
  if (!port.WarteAufEmpfang()) return false;
  port.LeseZeile(line, LINE_MAX);
  return true;
}

// True when the version names SensorReady 3D or PROFILER ST.
bool known_model(const char* version) {
  return std::strstr(version, MODEL_3D) || std::strstr(version, MODEL_PROFILER);
}

// Numbers of an answer line, at most max of them; returns the count.
int numbers_of(const char* line, double* out, int max) {
  int n = 0;
  const char* p = line;
  while (*p && n < max) {
    if ((*p >= '0' && *p <= '9') || ((*p == '-' || *p == '+' || *p == '.') && p[1])) {
      char* end = nullptr;
      double v = std::strtod(p, &end);
      if (end != p) {
        out[n++] = v;
        p = end;
        continue;
      }
    }
    ++p;
  }
  return n;
}

// Asks the position of one axis ("?pos x\r"): the answer's first number
// becomes the axis's last position; without an answer it stays.
double read_position(RS232Port& port, char letter, double* last) {
  char command[16];
  std::snprintf(command, sizeof command, "?pos %c\r", letter);
  char line[LINE_MAX + 1];
  if (query(port, command, line)) {
    double v;
    if (numbers_of(line, &v, 1) == 1) *last = v;
  }
  return *last;
}

// Asks all three positions ("?pos\r"): true when the one of the axis index
// stands within +-3 (not inclusive) of the reference.
bool near_reference(RS232Port& port, int index) {
  char line[LINE_MAX + 1];
  query(port, "?pos\r", line);
  double three[3] = {1e9, 1e9, 1e9};
  numbers_of(line, three, 3);
  return three[index] > -REFERENCE_WINDOW && three[index] < REFERENCE_WINDOW;
}

// "!enctype 3 3 3\r"; on the PROFILER ST model the axes of "SSI=" get type 4.
void send_encoder_types(RS232Port& port, const char* version) {
  char command[] = "!enctype 3 3 3\r";
  if (std::strstr(version, MODEL_PROFILER)) {
    int ssi = option(KEY_SSI);
    if (ssi > 7) ssi = 0;
    if (ssi & 1) command[9] = '4';
    if (ssi & 2) command[11] = '4';
    if (ssi & 4) command[13] = '4';
  }
  send(port, command);
}

// Asks a box its version again into version (LINE_MAX + 1 bytes) and, for a
// known model, sends its encoder types, resolution 5 and no software
// functions. False for an unknown model, which gets nothing.
bool start_known_model(RS232Port& port, char* version) {
  query(port, "?version\r", version);
  if (!known_model(version)) return false;
  send_encoder_types(port, version);
  send(port, "!resolution 5\r");
  send(port, "!swfunctions 0\r");
  return true;
}

// Sets originacc as QE_OUT asks (0 for QE_OUT=1, else 1) and logs it.
void send_origin_acc(RS232Port& port) {
  int qe_out = option(KEY_QE_OUT);
  send(port, qe_out == 1 ? "!originacc 0\r" : "!originacc 1\r");
  box_log("Setze-A originacc %d\n", 1 - qe_out);
}

// Writes (or with append, extends) temp\EncoderBox.txt; skipped silently
// when it cannot be written.
void write_box_file(const char* version, const char* marker, const char* serial, bool append) {
  if (append) {
    FILE* f = plat::open_file(BOX_FILE, "a");
    if (!f) return;
    std::fprintf(f, "Version: %s\nSerial-Nr.:%s %s", version, marker, serial);
    std::fclose(f);
    return;
  }
  FILE* f = plat::open_file(BOX_FILE_TEMPORARY, "w");
  if (!f) return;
  std::fprintf(f, "Version: %s\nSerial-Nr.:%s %s", version, marker, serial);
  bool ok = std::fclose(f) == 0;
  if (ok) ok = plat::replace_file(BOX_FILE_TEMPORARY, BOX_FILE);
  if (!ok) plat::remove_file(BOX_FILE_TEMPORARY);
}

// ---- main box ----

// Sets the main box up: serial number, encoder types, resolution, periods
// (a: period index, b > 0: main axis reversed), directions and reference
// search. Returns 1, or 0 when the box names no known model.
int set_up_main(int action, int a, int b) {
  RS232Port& port = dantrelPort;
  char version[LINE_MAX + 1];
  char line[LINE_MAX + 1];
  query(port, "?version\r", version);

  const char* marker = "+";
  int serial_number = option(KEY_E_BOX_SN);
  if (serial_number >= 1 && serial_number <= 99999999) {
    sendf(port, "!serialnr %d\r", serial_number);
    send(port, "!save\r");
    marker = "new ";
  }
  if (query(port, "?serialnr\r", line)) {
    write_box_file(version, marker, line, false);
    box_log("Version: %s\nSerial-Nr.:%s %s\n", version, marker, line);
    box_log("jetzt= %lf\n", uhrzeit());
  }

  if (action != 4 && action != 14) box.reference_pending = 1;
  if (action == 11 || action == 14) box.z_reference_pending = 1;

  if (!start_known_model(port, version)) return 0;
  query(port, "?encperiod\r", line);
  send(port, "!originref 0 0 0\r");
  send_origin_acc(port);

  const int period1 = option(KEY_ENCODER1_PERIOD);
  if (period1 >= 1 && period1 <= 40 && box.x_encoder2 == 0)
    sendf(port, "!encperiod %c %5.3f\r", main_letter(), period1 * 0.001);
  else
    sendf(port, "!encperiod %c %s\r", main_letter(), period(a).text);
  box.allowed_jump = period(a).jump;

  if (box.x_encoder2 != 0) {
    send(port, "!encperiod x 0.02\r");
  } else {
    const int period2 = option(KEY_ENCODER2_PERIOD);
    if (period2 >= 1 && period2 <= 40)
      sendf(port, "!encperiod y %5.3f\r", period2 * 0.001);
    else
      send(port, "!encperiod y 0.02\r");
  }
  if (box.x_encoder2 != 2) send(port, "!encperiod z 0.02\r");

  send(port, "!encdir 0 0 0\r");
  if (b > 0) sendf(port, "!encdir %c 1\r", main_letter());
  if (box.reference_pending) sendf(port, "!originref %c 1\r", main_letter());
  if (box.z_reference_pending && box.x_encoder2 < 2) send(port, "!originref z 1\r");
  query(port, "?encrefstatusl\r", line);
  return 1;
}

// Asks the box for the sine, cosine and hardware count of x.
void signal_diagnostics(RS232Port& port) {
  char line[LINE_MAX + 1];
  query(port, "?encsin x\r", line);
  query(port, "?enccos x\r", line);
  query(port, "?hwcount x\r", line);
}

// Reads the position of axis a (0 main, 1 second, 2 z) into *value and
// follows the reference search; b = 1 asks for diagnostics on a jump.
// Returns whether the reference is still pending.
int position_main(int a, int b, double* value) {
  RS232Port& port = dantrelPort;
  char line[LINE_MAX + 1];
  const int axis = a >= 0 && a <= 2 ? a : 0;
  if (axis == 0) signal_diagnostics(port);
  const char letter = axis == 0 ? main_letter() : axis == 1 ? second_letter() : 'z';
  const double position = read_position(port, letter, &box.last_position[axis]);

  const double difference = position - box.last_main;
  if (std::fabs(difference) > 0 && std::fabs(difference) < LOGGED_JUMP) {
    box_log("reflesen=%d dmw=%12.5lf ", box.reference_pending, position);
    if (std::fabs(difference) > 2.5 * box.allowed_jump)
      box_log("-00-->diff=%12.5lf \n", difference);
    else
      box_log(" \n");
  }
  if (axis == 0 && b == 1 && std::fabs(difference) > box.allowed_jump) signal_diagnostics(port);
  if (axis == 0) box.last_main = position;

  if (box.reference_pending) {
    char status_command[24];
    std::snprintf(status_command, sizeof status_command, "?encrefstatusl %c\r", main_letter());
    query(port, status_command, line);
    if (axis == 0 && line[0] == '1') {
      if (near_reference(port, main_index())) {
        box.reference_pending = 0;
        send(port, "!originacc 1\r");
        box_log("Setze-D originacc 1\n");
        send(port, "!originref x 0\r");
        send(port, "!originref y 0\r");
        if (box.x_encoder2 == 2) send(port, "!originref z 0\r");
      }
    } else {
      query(port, "?pos\r", line);
    }
  }
  if (axis == 2 && box.z_reference_pending) {
    query(port, "?encrefstatusl z\r", line);
    if (line[0] == '1') {
      box.z_reference_pending = 0;
      send(port, "!originref z 0\r");
    }
  }
  if (value) *value = position;
  return axis == 2 ? box.z_reference_pending : box.reference_pending;
}

// Foot switch: 3 on a new press (first or third character '1').
bool foot_pressed(RS232Port& port, int* edge) {
  char line[LINE_MAX + 1] = "";
  query(port, "?footswitchl\r", line);
  const bool down = line[0] == '1' || (line[0] && line[1] && line[2] == '1');
  if (down && !*edge) {
    *edge = 1;
    return true;
  }
  if (!down) *edge = 0;
  return false;
}

// ---- second box ----

// Sets the second box up (types, periods, directions of PEXAL_ZR, reference
// search unless PEXAL_REF spares it). Returns 1, or 0 for an unknown model.
int set_up_second(int action) {
  RS232Port& port = dantrelPort2;
  char version[LINE_MAX + 1];
  char line[LINE_MAX + 1];
  query(port, "?version\r", version);
  if (query(port, "?serialnr\r", line)) write_box_file(version, "+", line, true);
  if (action != 4 && action != 14) box2.x_pending = box2.y_pending = 1;
  const int no_reference = option(KEY_PEXAL_REF);
  if (no_reference > 1) box2.x_pending = 0;
  if (no_reference == 1 || no_reference == 3) box2.y_pending = 0;
  if (!start_known_model(port, version)) return 0;
  send(port, "!originref 0 0 0\r");
  send_origin_acc(port);
  send(port, "!encperiod x 0.02\r");
  send(port, "!encperiod y 0.02\r");
  send(port, "!encdir 0 0 0\r");
  const int reverse = option(KEY_PEXAL_ZR);
  send(port, reverse == 1 || reverse == 3 ? "!encdir x 1\r" : "!encdir x 0\r");
  send(port, reverse >= 2 ? "!encdir y 1\r" : "!encdir y 0\r");
  if (box2.x_pending) send(port, "!originref x 1\r");
  if (box2.y_pending) send(port, "!originref y 1\r");
  query(port, "?encrefstatusl\r", line);
  return 1;
}

// Reads the position of axis a (1 y, else x) of the second box into *value
// and follows its reference search. Returns whether it is still pending.
int position_second(int a, double* value) {
  RS232Port& port = dantrelPort2;
  char line[LINE_MAX + 1];
  const int axis = a == 1 ? 1 : 0;
  const char letter = axis == 1 ? 'y' : 'x';
  const double position = read_position(port, letter, &box2.last_position[axis]);
  int& pending = axis == 1 ? box2.y_pending : box2.x_pending;
  if (pending) {
    char command[24];
    std::snprintf(command, sizeof command, "?encrefstatusl %c\r", letter);
    query(port, command, line);
    if (line[0] == '1') {
      if (near_reference(port, axis)) {
        pending = 0;
        send(port, "!originacc 1\r");
        sendf(port, "!originref %c 0\r", letter);
      }
    } else if (axis == 1) {
      query(port, "?pos\r", line);
    }
  }
  if (value) *value = position;
  return axis == 1 ? box2.y_pending : box2.x_pending;
}

// True for the actions that set a box up: 1, 4, 11 and 14.
bool is_set_up(int action) { return action == 1 || action == 4 || action == 11 || action == 14; }

// Opens a box's port, asks its version and closes the port again when the
// answer names neither model.
void open_box(RS232Port& port, int number, bool* opened) {
  *opened = port.Oeffnen(number, BAUD) != 0;
  if (!*opened) return;
  char version[LINE_MAX + 1] = "";
  query(port, "?version\r", version);
  if (!known_model(version)) port.Schliessen();
}

}  // namespace

// Opens the main box on COM<port>; returns port, or 0 when no known box
// answers there.
int encoder_open(int port) {
  bool opened;
  open_box(dantrelPort, port, &opened);
  return opened ? port : 0;
}

}  // namespace thermio

using namespace thermio;

// The main box's export: set up (actions 1, 4, 11, 14), 2 position, 5 z
// period, 6 foot switch (3 on a new press). Returns the reference pending
// unless said otherwise.
extern "C" int Dantrel_check(int action, int a, int b, int, double* value) {
  read_box_keys();
  if (is_set_up(action)) return set_up_main(action, a, b);
  switch (action) {
    case 2: return position_main(a, b, value);
    case 5:
      sendf(dantrelPort, "!encperiod z %s\r", period(a).text);
      if (b > 0) send(dantrelPort, "!encdir z 1\r");
      return box.reference_pending;
    case 6:
      if (foot_pressed(dantrelPort, &box.foot_edge)) return 3;
      return box.reference_pending;
    default: return box.reference_pending;
  }
}

// The second box's export: set up, 2 position, 6 foot switch (3 on a new
// press); returns the pending reference of axis a otherwise.
extern "C" int Dantrel_check_pexal(int action, int a, int, int, double* value) {
  read_box_keys();
  if (is_set_up(action)) return set_up_second(action);
  if (action == 2) return position_second(a, value);
  if (action == 6 && foot_pressed(dantrelPort2, &box2.foot_edge)) return 3;
  return a != 0 ? box2.y_pending : box2.x_pending;
}

// Opens the second box on COM<port> unless open is 0; returns port, or 0.
extern "C" int IniRS232_Dantrel2(int port, int, int, int, int, unsigned, int, int open) {
  if (open == 0) return 0;
  bool opened;
  open_box(dantrelPort2, port, &opened);
  return opened ? port : 0;
}
