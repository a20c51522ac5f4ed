// Serial length gauge, probe displays and answers to an outside program's
// value requests. All devices speak ASCII over the channel table; all time
// limits are measured with uhrzeit and all pauses are waitsecond.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/text.h"
#include "ports.h"
#include "service/ini_line.h"
#include "service/service.h"
#include "thermio/thermio.h"
#include "thermio/zustand.h"

namespace thermio {
namespace {

constexpr char DC1 = 0x11;
constexpr char DC3 = 0x13;
constexpr char SO = 0x0E;
constexpr char STX = 0x02;

// Length gauge.
constexpr double GAUGE_LIMIT_S = 2.5;       // a whole reading
constexpr double GAUGE_PAUSE_S = 0.011;     // between the release characters
constexpr int PLAIN_END_COUNT = 10;
constexpr int REFERENCE_END_COUNT = 7;
constexpr int TEST_COUNTER_START = 123456;

// Probe displays.
constexpr double DISPLAY_REPLY_S = 0.5;     // the reply to "K" must start within it
constexpr int DISPLAY_REPLY_LENGTH = 11;
constexpr double DRAIN_PAUSE_S = 0.1;
constexpr double DRAIN_TIME_S = 0.5;
constexpr double FRAME_LIMIT_S = 0.05;      // one frame of the second display type
constexpr int FRAME_VALUE_MAX = 19;
constexpr int FRAME_ENOUGH = 13;            // characters taken (with the 'X') that make a value
constexpr double STX_PAUSE_S = 0.04;
constexpr int ND281B_REPLY = 28;
constexpr int ND281B_TEXT = 13;
constexpr int MULTI_REPLY = 58;
constexpr int MULTI_COUNTED = 55;
constexpr int SINGLE_COUNTED = 14;
constexpr int AXIS_TEXT_MAX = 15;
constexpr double WAIT_Z_MIKE_STEP_S = 0.04;

// Answer to an outside program.
constexpr int REQUEST_MAX = 20;
constexpr int VALUE_TEXT_LENGTH = 11;

// Fixed port settings of the display kinds on COM1.
struct KindPort {
  int baud, parity, databits, stopbits;
};
constexpr KindPort kMitecPort = {19200, 2, 7, 1};
constexpr KindPort kHeidenhainPort = {38400, 3, 7, 2};  // ND281B, types 3 and 5
constexpr KindPort kType4Port = {9600, 1, 8, 1};

enum Kind { KIND_MITEC, KIND_ND281B, KIND_TYPE3, KIND_TYPE4, KIND_TYPE5, KINDS };
bool reopen[KINDS] = {true, true, true, true, true};

bool external_trigger = false;
bool drain_pending = false;
bool display_initialised = false;
bool last_reading_good[CHANNELS];

char last_y_text[AXIS_TEXT_MAX + 1];
char last_z_text[AXIS_TEXT_MAX + 1];

// True when channel lies in the channel table.
bool in_table(int channel) { return channel >= 0 && channel < CHANNELS; }

// Keeps value as the channel's last value (ignored outside the table).
void store_last(int channel, double value) {
  if (in_table(channel)) last_value[channel] = value;
}

// One byte within the port's read limit; false when none came.
bool read_byte(int channel, char* c) {
  int got = 0;
  return raw_read(channel, c, 1, &got) && got == 1;
}

// Opens COM1 with a kind's settings when its reopen flag is set.
void reopen_if_due(Kind kind, const KindPort& settings) {
  if (!reopen[kind]) return;
  open_channel(1, settings.baud, settings.parity, settings.databits, settings.stopbits, 0, 2, 0);
  reopen[kind] = false;
}

// A value text whose first skip characters are blanked and the rest
// converted. A minus sign among the blanked characters stays the value's sign.
double blanked_value(const char* text, int skip) {
  char copy[64];
  plat::copy_text(copy, text);
  bool minus = false;
  for (int i = 0; i < skip && copy[i]; ++i) {
    if (copy[i] == '-') minus = true;
    copy[i] = ' ';
  }
  double v = service::parse_double(copy);
  return minus && v > 0 ? -v : v;
}

// True when text, from its character skip on, holds a decimal digit.
bool has_digit(const char* text, int skip = 0) {
  for (int i = 0; i < skip && *text; ++i) ++text;
  for (; *text; ++text)
    if (std::isdigit(static_cast<unsigned char>(*text))) return true;
  return false;
}

// ---- length gauge ----

// Reads the number after a start character, one byte at a time; see
// Messwert_SIP. False when the reading's limit passed.
bool read_gauge_number(int channel, const char* starts, int end_count, double start, char* text) {
  bool started = false;
  int n = 0;
  text[0] = '\0';
  for (;;) {
    if (seconds_since(start) > GAUGE_LIMIT_S) return false;
    char c = 0;
    bool got = read_byte(channel, &c);
    if (!started) {
      if (got && c && std::strchr(starts, c)) started = true;
      continue;
    }
    bool number_char = got && (c == '-' || c == '.' || c == '/' || std::isdigit(static_cast<unsigned char>(c)));
    bool blank = got && c == ' ';
    if (number_char || (blank && n <= 2)) {
      text[n++] = c;
      text[n] = '\0';
      if (n >= end_count) return true;
    } else if (n > 2) {
      return true;
    }
  }
}

struct GaugeSettings {
  bool read = false;
  int china = 0;
  int test_sender = 0;
  int port = 1;
  int baud = 19200, databits = 8, stopbits = 1, parity = 1;
  bool reference_port_open = false;
  int test_counter = TEST_COUNTER_START;
} gauge;

// The flags, last readings and settings before any call, noted for the
// reset of tests.
const bool kept = zustand().keep({{&reopen, sizeof reopen},
                                  {&external_trigger, sizeof external_trigger},
                                  {&drain_pending, sizeof drain_pending},
                                  {&display_initialised, sizeof display_initialised},
                                  {&last_reading_good, sizeof last_reading_good},
                                  {&last_y_text, sizeof last_y_text},
                                  {&last_z_text, sizeof last_z_text},
                                  {&gauge, sizeof gauge}});

// Reads CHINA, TESTSENDEN and the gauge's port settings (S_COM, S_BAUD and,
// with a baud rate, S_DAT, S_STOP, S_PAR) from the options once.
void read_gauge_settings() {
  if (gauge.read) return;
  gauge.read = true;
  gauge.china = option(KEY_CHINA);
  gauge.test_sender = option(KEY_TESTSENDEN);
  gauge.port = option(KEY_S_COM);
  if (gauge.port == 0) gauge.port = 1;
  int baud = option(KEY_S_BAUD);
  if (baud > 0) {
    gauge.baud = baud;
    gauge.databits = option(KEY_S_DAT);
    gauge.stopbits = option(KEY_S_STOP);
    gauge.parity = option(KEY_S_PAR);
  }
}

// Opens the length gauge's port with its settings; returns open_channel's code.
int open_gauge_port() {
  return open_channel(gauge.port, gauge.baud, gauge.parity, gauge.databits, gauge.stopbits, 0, 0, 0);
}

// Test-sender mode: after the first byte, a sweep of frames for a receiver
// to check, until it answers 'Y'. The sweep ends at the reading's limit.
void test_sender_sweep(int channel, double start, char* text, size_t capacity) {
  char first = 0;
  bool got = read_byte(channel, &first);
  if (!got || first != 'M') {
    ++gauge.test_counter;
    std::snprintf(text, capacity, "%11.5f\n", gauge.test_counter * 0.0001);
  }
  for (int k = -212345; k <= 212344; ++k) {
    if (seconds_since(start) > GAUGE_LIMIT_S) break;
    char number[32];
    std::snprintf(number, sizeof number, "%12.5f", k * 0.0001);
    char frame[13];
    frame[0] = 'M';
    std::memcpy(frame + 1, number, 11);
    raw_write(channel, frame, 12);
    char answer = 0;
    if (read_byte(channel, &answer) && answer == 'Y') break;
  }
}

// ---- probe display ----

// Waits, then reads and drops what the display sends for a while.
void drain(int channel) {
  waitsecond(DRAIN_PAUSE_S);
  double start = uhrzeit();
  char c;
  while (seconds_since(start) < DRAIN_TIME_S) {
    int got = 0;
    if (!raw_read(channel, &c, 1, &got)) break;
  }
}

// Reads 11 characters that start with 'M' or 'T' within limit_s; false when
// the reply does not start so or does not come whole in time.
bool read_display_reply(int channel, char* reply, double limit_s) {
  double start = uhrzeit();
  int n = 0;
  reply[0] = '\0';
  while (n < DISPLAY_REPLY_LENGTH) {
    if (seconds_since(start) > limit_s) return false;
    char c;
    if (!read_byte(channel, &c)) continue;
    if (n == 0 && c != 'M' && c != 'T') return false;
    reply[n++] = c;
    reply[n] = '\0';
  }
  return true;
}

// Sends "K" and reads the display's reply; a key reply sets the external
// trigger and the value reply after it is read and dropped.
bool query_display(int channel, char* reply) {
  send_char(channel, "K");
  if (!read_display_reply(channel, reply, DISPLAY_REPLY_S)) return false;
  if (reply[0] == 'T') {
    external_trigger = true;
    char dropped[DISPLAY_REPLY_LENGTH + 1];
    read_display_reply(channel, dropped, DISPLAY_REPLY_S);
  }
  return true;
}

// ---- second display type ----

// One frame: 'R' value frame or 'T'/'P' key frame, two blanks, and after an
// 'X' the value text up to 'm' or 'i'.
bool read_frame(int channel, char* value_text) {
  double start = uhrzeit();
  enum { WAIT_START, BLANKS, WAIT_X, VALUE } state = WAIT_START;
  bool key_frame = false;
  int blanks = 0, taken = 0;
  value_text[0] = '\0';
  while (seconds_since(start) <= FRAME_LIMIT_S) {
    char c;
    if (!read_byte(channel, &c)) continue;
    switch (state) {
      case WAIT_START:
        if (c == 'R' || c == 'T' || c == 'P') {
          key_frame = c != 'R';
          blanks = 0;
          state = BLANKS;
        }
        break;
      case BLANKS:
        if (c != ' ') {
          state = WAIT_START;  // not a frame: dropped
          break;
        }
        if (++blanks == 2) {
          if (key_frame) {
            external_trigger = true;
            state = WAIT_START;
          } else {
            state = WAIT_X;
          }
        }
        break;
      case WAIT_X:
        if (c == 'X') {
          taken = 1;
          state = VALUE;
        }
        break;
      case VALUE:
        if (c == 'm' || c == 'i') return true;
        {
          size_t n = std::strlen(value_text);
          value_text[n] = c;
          value_text[n + 1] = '\0';
          ++taken;
          if (static_cast<int>(n + 1) >= FRAME_VALUE_MAX) return taken >= FRAME_ENOUGH;
        }
        break;
    }
  }
  return state == VALUE && taken >= FRAME_ENOUGH;
}

// ---- displays answering STX ----

// Axis text: the first character and up to 15 more up to the first
// character above '9'; only '-', '.', '/' and digits remain.
void axis_text(const char* from, const char* end, char* out) {
  int n = 0;
  for (int i = 0; from + i < end && i <= AXIS_TEXT_MAX && from[i]; ++i) {
    char c = from[i];
    if (i > 0 && static_cast<unsigned char>(c) > '9') break;
    if (c == '-' || c == '.' || c == '/' || std::isdigit(static_cast<unsigned char>(c))) {
      if (n < AXIS_TEXT_MAX) out[n++] = c;
    }
  }
  out[n] = '\0';
}

// Reads a reply of up to max bytes of which counted count; returns the count read.
int read_reply(int channel, char* reply, int max, int counted) {
  int got = 0;
  raw_read(channel, reply, max, &got);
  if (got > counted) got = counted;
  reply[got] = '\0';
  return got;
}

// Asks a three-axis display (STX) and gives the X text into x_text, keeping
// the Y and Z texts. False when the reply does not start with 'X'.
bool try_three_axis(char* x_text) {
  raw_write(0, &STX, 1);
  waitsecond(STX_PAUSE_S);
  char reply[MULTI_REPLY + 1];
  int n = read_reply(0, reply, MULTI_REPLY, MULTI_COUNTED);
  const char* end = reply + n;
  const char* x = std::strchr(reply, 'X');
  const char* y = nullptr;
  const char* z = nullptr;
  for (const char* p = reply; p < end; ++p) {
    if (*p == 'Y' && !y) y = p;
    if (*p == 'Z') {
      z = p;
      break;
    }
  }
  x_text[0] = last_y_text[0] = last_z_text[0] = '\0';
  if (n == 0 || reply[0] != 'X') return false;
  if (x && x + 2 < end) axis_text(x + 2, end, x_text);
  if (y && y + 2 < end) axis_text(y + 2, end, last_y_text);
  if (z && z + 2 < end) axis_text(z + 2, end, last_z_text);
  return true;
}

// Asks a type-4 display ("?" CR, waiting as WAIT_Z-MIKE says) and keeps the
// printable characters of its reply in text. True when it holds a digit.
bool try_type4(char* text) {
  int wait = option(KEY_WAIT_Z_MIKE);
  raw_write(0, "?\r", 2);
  waitsecond((wait + 1) * WAIT_Z_MIKE_STEP_S);
  char reply[MULTI_REPLY + 1];
  int n = read_reply(0, reply, MULTI_REPLY, MULTI_COUNTED);
  int k = 0;
  for (int i = 0; i < n && k < 63; ++i)
    if (reply[i] >= ' ' && reply[i] <= '9') text[k++] = reply[i];
  text[k] = '\0';
  // Without a reply there is no value (the wait setting is no reading).
  return has_digit(text);
}

// Asks a type-5 display (STX) and gives its value text into text. True when
// it holds a digit.
bool try_type5(char* text) {
  raw_write(0, &STX, 1);
  waitsecond(STX_PAUSE_S);
  char reply[MULTI_REPLY + 1];
  int n = read_reply(0, reply, MULTI_REPLY, SINGLE_COUNTED);
  axis_text(reply, reply + n, text);
  return has_digit(text);
}

// Types 3 to 5: a failed first try is repeated once; a second failure sets
// the kind's reopen flag.
template <class Try> bool two_tries(Kind kind, Try attempt, char* text) {
  if (attempt(text)) return true;
  if (attempt(text)) return true;
  reopen[kind] = true;
  return false;
}

// Hands a reading to the caller and keeps it as the channel's last value;
// answers 0 for a good reading and 1 for none. A reply that converts to no
// finite number (an overflowing exponent, "inf", "nan") is no reading and
// leaves both values as they were.
int finish_reading(int channel, double* value, double v, bool good) {
  if (!std::isfinite(v)) return 1;
  if (value) *value = v;
  store_last(channel, v);
  return good ? 0 : 1;
}

}  // namespace

// Readies the probe display on channel with its set-up letters ("L", ".",
// "3", ".", "N"); after the first time only when it does not answer.
void probe_display_init(int channel) {
  char reply[DISPLAY_REPLY_LENGTH + 1];
  if (!display_initialised) {
    display_initialised = true;
    send_char(channel, "L");
    drain(channel);
    send_char(channel, ".");
    send_char(channel, "3");
    send_char(channel, ".");
    if (query_display(channel, reply)) send_char(channel, "N");
    return;
  }
  drain(channel);
  if (query_display(channel, reply)) return;
  send_char(channel, "L");
  drain(channel);
  query_display(channel, reply);
  send_char(channel, ".");
  send_char(channel, "3");
  send_char(channel, ".");
  send_char(channel, "N");
}

}  // namespace thermio

using namespace thermio;

// Reads the length gauge on the port of S_COM into *value (the test-sender
// sweep with TESTSENDEN, the difference to the reference with CHINA).
// Answers 0 for a good reading, 1 for none.
extern "C" int Messwert_SIP(int, double* value, int) {
  read_gauge_settings();
  const int c = channel_of_port(option(KEY_S_COM) == 0 ? 1 : option(KEY_S_COM));
  if (!gauge.china) {
    open_gauge_port();
  } else if (!gauge.reference_port_open) {
    gauge.reference_port_open = open_gauge_port() > 0;
  }
  if (!channel_open(c)) return finish_reading(c, value, 0.0, false);

  char text[32] = "";
  double start = uhrzeit();
  bool good = true;
  if (!gauge.china) {
    waitsecond(GAUGE_PAUSE_S);
    if (gauge.test_sender > 0) raw_write(c, "\x11H", 2);
    raw_write(c, &DC1, 1);
    waitsecond(GAUGE_PAUSE_S);
    raw_write(c, &DC1, 1);
    if (gauge.test_sender > 0) {
      test_sender_sweep(c, start, text, sizeof text);
    } else {
      // A number without a digit (dashes while the gauge has no value) is no reading.
      good = read_gauge_number(c, "MP", PLAIN_END_COUNT, start, text) && has_digit(text);
    }
  } else {
    discard_input(c);
    raw_write(c, &SO, 1);
    char reference_text[16];
    good = read_gauge_number(c, "P", REFERENCE_END_COUNT, start, reference_text) &&
           has_digit(reference_text);
    if (good) {
      double reference = service::parse_double(reference_text) / 10000.0;
      start = uhrzeit();
      raw_write(c, "\r", 1);
      char number[16];
      good = read_gauge_number(c, "P", REFERENCE_END_COUNT, start, number) && has_digit(number);
      std::snprintf(text, sizeof text, "%11.5f\n", service::parse_double(number) / 10000.0 - reference);
      if (!good) text[0] = '\0';
    }
  }
  raw_write(c, &DC3, 1);
  return finish_reading(c, value, service::parse_double(text), good);
}

// Reads the probe display on channel into *value; within delay tenths of a
// second of a good reading that value stands. 0 good, 1 none.
extern "C" int Messwert_AE1IH(int channel, double* value, int delay) {
  if (!in_table(channel)) return finish_reading(channel, value, 0.0, false);
  if (drain_pending) drain(channel);
  double now = uhrzeit();
  double since = now - last_reading_time[channel];
  // Within the refresh interval the last good value stands (a clock that
  // went back by more than 0.1 s, at the turn of the hour, ends it).
  if (last_reading_good[channel] && since < delay * 0.1 && since > -0.1) {
    if (value) *value = last_value[channel];
    return 0;
  }
  last_reading_time[channel] = now;
  char reply[DISPLAY_REPLY_LENGTH + 1];
  bool answered = query_display(channel, reply);
  drain_pending = !answered;
  // A whole reply without a digit in its value (the display shows no value)
  // is no reading, and no value stands for the refresh interval after it.
  bool good = answered && has_digit(reply, 2);
  last_reading_good[channel] = good;
  return finish_reading(channel, value, good ? blanked_value(reply, 2) : 0.0, good);
}

// Reads a frame of the Mitec display on COM1 into *value, asking once ("?")
// when none came. 0 good, 1 none.
extern "C" int Messwert_AE1I_Mitec(int channel, double* value, int) {
  reopen_if_due(KIND_MITEC, kMitecPort);
  char text[FRAME_VALUE_MAX + 1];
  bool good = read_frame(0, text);
  if (!good) {
    send_line(0, "?");
    good = read_frame(0, text);
    if (!good) reopen[KIND_MITEC] = true;
  }
  // A frame whose value holds no digit is no reading.
  return finish_reading(channel, value, good ? blanked_value(text, 2) : 0.0,
                        good && has_digit(text, 2));
}

// Asks the ND 281 B display on COM1 (STX) and gives its signed value into
// *value. 0 good, 1 none.
extern "C" int Messwert_ND281B(int channel, double* value, int) {
  reopen_if_due(KIND_ND281B, kHeidenhainPort);
  discard_input(0);
  raw_write(0, &STX, 1);
  waitsecond(STX_PAUSE_S);
  char reply[ND281B_REPLY + 1];
  int n = read_reply(0, reply, ND281B_REPLY, ND281B_TEXT);
  // The first character is the sign: '-' makes the value negative; a '+'
  // is blanked as well, since blanks after it would stop the conversion.
  bool minus = n > 0 && reply[0] == '-';
  if (n > 0 && (reply[0] == '-' || reply[0] == '+')) reply[0] = ' ';
  double v = service::parse_double(reply);
  if (minus) v = -v;
  // A display that sent no number has not been read.
  return finish_reading(channel, value, v, has_digit(reply));
}

// Reads a display of type (2 ND 281 B, 3 three axes with channel 1 z and 2 y,
// 4 and 5 single displays, others Mitec) into *value. 0 good, 1 none.
extern "C" int Messwert_232ab3(int channel, double* value, int delay, unsigned type) {
  char text[64] = "";
  bool good = false;
  switch (type) {
    case 2: return Messwert_ND281B(channel, value, delay);
    case 3:
      reopen_if_due(KIND_TYPE3, kHeidenhainPort);
      if (channel == 1 || channel == 2) {
        plat::copy_text(text, channel == 1 ? last_z_text : last_y_text);
        good = text[0] != '\0';
      } else {
        discard_input(0);
        good = two_tries(KIND_TYPE3, try_three_axis, text);
      }
      break;
    case 4:
    case 5: {
      // The single displays, each on its port, are read on channel 0 only.
      const bool four = type == 4;
      const Kind kind = four ? KIND_TYPE4 : KIND_TYPE5;
      reopen_if_due(kind, four ? kType4Port : kHeidenhainPort);
      if (channel == 0) {
        discard_input(0);
        good = two_tries(kind, four ? try_type4 : try_type5, text);
      }
      break;
    }
    default: return Messwert_AE1I_Mitec(channel, value, delay);
  }
  // An axis text without a digit is no reading.
  good = good && has_digit(text);
  return finish_reading(channel, value, good ? service::parse_double(text) : 0.0, good);
}

// Answers a request that came on channel (other than "s") with value_text in
// the reply's fixed width. Returns 1.
extern "C" int Messwert_Tarnwig(int channel, int, int, char* value_text) {
  char request[REQUEST_MAX + 1] = "";
  int got = 0;
  raw_read(channel, request, REQUEST_MAX, &got);
  if (got == 0 || request[0] == 's') return 1;
  char answer[18];
  std::memset(answer, ' ', VALUE_TEXT_LENGTH);
  if (value_text) {
    size_t n = std::strlen(value_text);
    std::memcpy(answer, value_text, n < VALUE_TEXT_LENGTH ? n : VALUE_TEXT_LENGTH);
  }
  std::memcpy(answer + VALUE_TEXT_LENGTH, " ? A\r\n", 6);
  answer[17] = '\0';
  raw_write(channel, answer, 18);
  return 1;
}

// 1 once after an external trigger was noted, else 0; the note is cleared.
extern "C" int AE1IHextern(void) {
  bool was = external_trigger;
  external_trigger = false;
  return was ? 1 : 0;
}
