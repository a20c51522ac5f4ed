// The serial temperature unit: up to 15 channels sent on request as
// fixed-width ASCII numbers. Requests are single letters without
// terminator; replies are read as a fixed number of bytes within the port's
// 500 ms read limit. Port p (1 or 2) talks over channel p-1.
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

constexpr int MAX_CHANNELS = 15;
constexpr int CHANNEL_TEXT = 7;         // characters per channel value
constexpr int REPLY_EXTRA = 8;          // bytes after the channel values in a 't' reply
constexpr int STATUS_REPLY = 9;
constexpr int CYCLE_REPLY = 6;
constexpr double REQUEST_PAUSE_S = 0.01;
constexpr double MEASURE_PAUSE_S = 0.3;
// Wait for a byte beyond a reading's fixed length: some byte times at 9600
// baud and the delivery delay of a USB port.
constexpr int FOLLOWING_BYTE_MS = 20;
constexpr int CYCLE_MIN = 2;
constexpr int CYCLE_MAX = 65535;

// The last reply of the unit. It is emptied before every request, so that
// a unit that does not answer never has an older reply decoded for it.
char reply[MAX_CHANNELS * CHANNEL_TEXT + REPLY_EXTRA + 1];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = thermio::zustand().keep(reply);

// The channel of unit port p (1 or 2).
int channel_of_unit(int p) { return p - 1; }

// Sends a request letter (after dropping what a late earlier reply left).
void request(int channel, const char* letter) {
  discard_input(channel);
  raw_write(channel, letter, 1);
}

// Reads count reply bytes into reply at offset; true when all of them came.
bool read_reply(int channel, int offset, int count) {
  int got = 0;
  if (!raw_read(channel, reply + offset, count, &got)) return false;
  return got == count;
}

// The whole number written in length characters of text.
int number_at(const char* text, int length) {
  char part[16];
  plat::copy_text_n(part, sizeof part, text, static_cast<size_t>(length));
  return service::parse_int(part);
}

struct FlagLetter {
  int byte;
  char letter;
  int flags;
};
constexpr FlagLetter kStatusFlags[] = {
    {2, 'B', 0x100}, {2, 'C', 0x4},   {2, 'E', 0x12},  {2, 'L', 0x11},  {2, 'T', 0x20},
    {2, 'W', 0x9},   {2, 'w', 0xA},   {3, 'M', 0x40},  {3, 'P', 0x80},  {4, 'C', 0x800},
    {4, 'D', 0x200}, {4, 'd', 0x2200}, {5, 'S', 0x1000}, {5, 'd', 0x400}, {5, 's', 0x1400},
};

// The status flags a status reply r shows by its letters.
int status_flags(const char* r) {
  int flags = 0;
  for (const FlagLetter& f : kStatusFlags)
    if (r[f.byte] == f.letter) flags |= f.flags;
  return flags;
}

}  // namespace
}  // namespace thermio

using namespace thermio;

// Asks unit p for its status ("S") and fills record: cycle, channel count
// (5, 10, 15; left out when unknown), mode digit and status flags; zeros
// when no complete reply came. Returns 0.
extern "C" int Temp10_status(int p, int* record) {
  const int c = channel_of_unit(p);
  std::memset(reply, 0, sizeof reply);
  request(c, "S");
  waitsecond(REQUEST_PAUSE_S);
  bool complete = read_reply(c, 0, STATUS_REPLY);
  if (!record) return 0;
  if (!complete) {
    // No fresh reply: the record says so (no channels) instead of holding
    // what an older reply decoded to.
    for (int i = 0; i < 4; ++i) record[i] = 0;
    return 0;
  }
  int field = 0;
  record[field++] = number_at(reply + 6, 2);
  switch (reply[8]) {
    case '5': record[field++] = 5; break;
    case 'A': record[field++] = 10; break;
    case 'F': record[field++] = 15; break;
    default: break;  // not written: the later fields move up
  }
  record[field++] = reply[1] - '0';
  record[field] = status_flags(reply);
  return 0;
}

// Sends unit p its mode ("V" with letters for the bits of flags). Returns 0.
extern "C" int Temp10_modus(int p, unsigned flags) {
  char command[8] = "V      ";
  if (flags & 0x4)
    command[1] = 'C';
  else if (flags & 0x2)
    command[1] = 'W';
  else if (flags & 0x1)
    command[1] = 'T';
  if (flags & 0x10) command[2] = 'e';
  if (flags & 0x20) command[3] = 'c';
  if (flags & 0x80) command[4] = 'm';
  if (flags & 0x200) command[5] = 's';
  raw_write(channel_of_unit(p), command, 7);
  return 0;
}

// Halts the measuring of unit p ("b"); returns 1.
extern "C" int Temp10_break(int p) { return raw_write(channel_of_unit(p), "b", 1); }

// Continues the measuring of unit p ("c"); returns 1.
extern "C" int Temp10_cont(int p) {
  raw_write(channel_of_unit(p), "c", 1);
  return 1;
}

// With set 1 sets the cycle time of unit p to *seconds (2 to 65535 s),
// otherwise asks it into *seconds. Returns 1, 0 when no answer came.
extern "C" int Temp10_zykluszeit(int p, int set, int* seconds) {
  const int c = channel_of_unit(p);
  if (set == 1) {
    int value = seconds ? *seconds : CYCLE_MIN;
    if (value < CYCLE_MIN) value = CYCLE_MIN;
    if (value > CYCLE_MAX) value = CYCLE_MAX;
    if (seconds) *seconds = value;
    char command[8];
    std::snprintf(command, sizeof command, "Z%05d", value);
    raw_write(c, command, 6);
    return 1;
  }
  std::memset(reply, 0, sizeof reply);
  request(c, "z");
  waitsecond(REQUEST_PAUSE_S);
  if (!read_reply(c, 0, CYCLE_REPLY)) return 0;  // no answer: the setting stays unknown
  if (seconds) *seconds = number_at(reply + 1, CYCLE_REPLY - 1);
  return 1;
}

// Reads channels (5, 10, 15) temperatures of unit p into values in unit
// (0 °C, 1 K, 2 °F) and the status numbers of a 't' reply into status.
// Returns 1; 0 when no reply of exactly its length came or a field is no
// plain number (values and status then stay as they were); -1..-3 for bad
// arguments.
extern "C" int Temp10_orlepp(int p, int channels, int unit, double* values, int* status) {
  int check = 0;
  if (p < 1 || p > 4) check = -1;
  if (channels != 5 && channels != 10 && channels != 15) check = -2;
  if (unit > 2) check = -3;
  if (check != 0) return check;

  const int c = channel_of_unit(p);
  std::memset(reply, 0, sizeof reply);
  request(c, "T");
  waitsecond(MEASURE_PAUSE_S);
  char first = 0;
  int got = 0;
  if (!raw_read(c, &first, 1, &got) || got != 1) return 0;
  const int data = channels * CHANNEL_TEXT + (first == 'T' ? 0 : REPLY_EXTRA);
  if (!read_reply(c, 0, data)) return 0;  // an incomplete reply is no reading
  // A reply longer than its channels (a value of more digits) has shifted
  // every later field: no reading.
  if (byte_follows(c, FOLLOWING_BYTE_MS)) return 0;
  // Every field is checked before any is taken, so that a reply with a
  // garbled field (a zero byte among its seven shortens it) leaves all
  // values as they were.
  char texts[MAX_CHANNELS][CHANNEL_TEXT + 1];
  for (int i = 0; i < channels; ++i) {
    plat::copy_text_n(texts[i], sizeof texts[i], reply + i * CHANNEL_TEXT, CHANNEL_TEXT);
    if (std::strlen(texts[i]) != CHANNEL_TEXT || !plain_number(texts[i])) return 0;
  }

  if (first == 't' && status) {
    const int extra = channels * CHANNEL_TEXT;
    status[0] = number_at(reply + extra + 2, 2);
    status[1] = number_at(reply + extra + 4, 2);
    status[2] = number_at(reply + extra + 6, 2);
  }
  if (values) {
    for (int i = 0; i < channels; ++i) {
      double celsius = service::parse_double(texts[i]) * 0.0001;
      if (unit == 1)
        values[i] = celsius + 273.15;
      else if (unit == 2)
        values[i] = celsius * 1.8 + 32.0;
      else
        values[i] = celsius;
    }
  }
  return 1;
}
