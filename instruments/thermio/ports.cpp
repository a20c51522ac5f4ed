// Serial ports of thermio: the channel table of plain ports opened by
// IniRS232, the raw write export WriteRS232, the small send and receive
// steps with their fixed waits, the encoder box's port class, and thermio's
// reader of the options file with its 21 keys.
#include "ports.h"

#include <cstdio>
#include <cstring>

#include "platform/text.h"
#include "service/ini_line.h"
#include "service/service.h"
#include "thermio/thermio.h"
#include "thermio/zustand.h"

namespace thermio {
namespace {

struct Channel {
  int open = CHANNEL_CLOSED;
  plat::SerialPort port;
};
Channel channels[CHANNELS];

// Time limits of a plain port: nothing between bytes, 500 ms for a read in
// all (2 ms in mode 2, for displays that are polled), 1000 ms for a write.
constexpr int READ_LIMIT_MS = 500;
constexpr int SHORT_READ_LIMIT_MS = 2;
constexpr int WRITE_LIMIT_MS = 1000;
constexpr double SEND_PAUSE_S = 0.02;
constexpr size_t WRITE_TEXT_MAX = 29;

// Result codes of IniRS232.
constexpr int OPEN_FAILED = -30;
constexpr int NO_DATA_LOGGER = -31;
constexpr int SETTINGS_NOT_READ = -40;
constexpr int SETTINGS_NOT_APPLIED = -50;

// Closes the channel's port and marks the channel closed.
void close_channel(Channel& ch) {
  ch.port.close();
  ch.open = CHANNEL_CLOSED;
}

// The parity of a parity code: 1 none, 2 odd, anything else even.
plat::Parity parity_of(int code) {
  return code == 1 ? plat::Parity::none : code == 2 ? plat::Parity::odd : plat::Parity::even;
}

}  // namespace

double last_value[CHANNELS];
double last_reading_time[CHANNELS];
// The last values before any reading, noted for the reset of tests.
const bool last_kept = zustand().keep({{&last_value, sizeof last_value},
                                       {&last_reading_time, sizeof last_reading_time}});

// True when the channel lies in the table and its port is open.
bool channel_open(int channel) { return channel_port(channel) != nullptr; }

// The port of an open channel; nullptr out of the table or closed.
plat::SerialPort* channel_port(int channel) {
  if (channel < 0 || channel >= CHANNELS) return nullptr;
  Channel& ch = channels[channel];
  return ch.open != CHANNEL_CLOSED && ch.port.is_open() ? &ch.port : nullptr;
}

// Opens COM<port> on its channel with the settings and time limits of a
// plain port; mode 1 readies a probe display, check -1 asks for the data
// logger. Returns the channel + 1, or -30, -31, -40 or -50.
int open_channel(int port, int baud, int parity, int databits, int stopbits, unsigned flow,
                 int mode, int check) {
  char name[24];
  std::snprintf(name, sizeof name, "COM%d", port);
  const int c = channel_of_port(port);
  Channel& ch = channels[c];
  if (ch.open != CHANNEL_CLOSED) close_channel(ch);

  if (ch.port.open(name) != plat::SERIAL_OK) return OPEN_FAILED;
  ch.open = 1;
  // The queue sizes of 582 bytes have no counterpart on a terminal.

  plat::SerialSettings settings;
  if (!ch.port.get_settings(&settings)) {
    close_channel(ch);
    return SETTINGS_NOT_READ;
  }
  settings.baud = baud > 0 ? static_cast<uint32_t>(baud) : 0;
  settings.data_bits = databits;
  settings.parity = parity_of(parity);
  settings.stop_bits = stopbits == 1 ? 1 : 2;
  settings.hw_flow = (flow & 1u) != 0;
  if (!ch.port.set_settings(settings)) {
    close_channel(ch);
    return SETTINGS_NOT_APPLIED;
  }
  ch.port.purge(true, true);

  plat::SerialTimeouts limits;
  limits.read_interval_ms = -1;
  limits.read_per_byte_ms = 0;
  limits.read_constant_ms = mode == 2 ? SHORT_READ_LIMIT_MS : READ_LIMIT_MS;
  limits.write_per_byte_ms = 0;
  limits.write_constant_ms = WRITE_LIMIT_MS;
  ch.port.set_timeouts(limits);

  // The data logger is asked for once the port speaks its settings, so that
  // its request and reply travel at the rate and limits set above.
  if (check == -1 && Ahlborn_check(c) == 0) {
    close_channel(ch);
    return NO_DATA_LOGGER;
  }
  if (mode == 1) probe_display_init(c);
  return c + 1;
}

// Writes count bytes of text to the channel when it is open; returns 1.
int raw_write(int channel, const char* text, int count) {
  plat::SerialPort* port = channel_port(channel);
  if (port && text && count > 0) port->write(text, static_cast<size_t>(count));
  return 1;
}

// Reads up to count bytes into buffer, *got their number. 1 when the read
// could be made, 0 for a closed channel or a failed device.
int raw_read(int channel, char* buffer, int count, int* got) {
  if (got) *got = 0;
  plat::SerialPort* port = channel_port(channel);
  if (!port || !buffer || count <= 0) return 0;
  int n = port->read(buffer, static_cast<size_t>(count));
  if (n < 0) return 0;
  if (got) *got = n;
  return 1;
}

// Sends the first character of text, then waits 0.02 s; returns 1.
int send_char(int channel, const char* text) {
  raw_write(channel, text, 1);
  waitsecond(SEND_PAUSE_S);
  return 1;
}

// Sends text and CR LF, then waits 0.02 s; returns 1.
int send_line(int channel, const char* text) {
  raw_write(channel, text, static_cast<int>(std::strlen(text)));
  raw_write(channel, "\r\n", 2);
  waitsecond(SEND_PAUSE_S);
  return 1;
}

// Discards both directions of the channel's port, then sends text.
int send_after_purge(int channel, const char* text) {
  if (plat::SerialPort* port = channel_port(channel)) port->purge(true, true);
  return raw_write(channel, text, static_cast<int>(std::strlen(text)));
}

// Discards what waits in the channel's input.
void discard_input(int channel) {
  if (plat::SerialPort* port = channel_port(channel)) port->purge(true, false);
}

// True when a further byte arrives on the channel within wait_ms.
bool byte_follows(int channel, int wait_ms) {
  plat::SerialPort* port = channel_port(channel);
  return port && port->wait_readable(wait_ms);
}

// ---- RS232Port ----

RS232Port dantrelPort;
RS232Port dantrelPort2;
// The channels and the two encoder-box ports, closed between test cases as
// none is open at load.
const bool ports_kept =
    zustand().keep_reset(close_all_ports, {{&channels, sizeof channels},
                                           {&dantrelPort, sizeof dantrelPort},
                                           {&dantrelPort2, sizeof dantrelPort2}});

// Closes every channel and both ports of the encoder box.
void close_all_ports() {
  for (Channel& ch : channels) close_channel(ch);
  dantrelPort.Schliessen();
  dantrelPort2.Schliessen();
}

// Writes the device name of COM<port> into out: "COM%d", "\\.\COM%d" above 9.
void encoder_device_name(int port, char* out, size_t capacity) {
  std::snprintf(out, capacity, port > 9 ? "\\\\.\\COM%d" : "COM%d", port);
}

// Opens COM<port> at baud, 8N1, DTR on, RTS off; 1 when open (also when it
// already was), 0 when it cannot be opened or set.
unsigned char RS232Port::Oeffnen(int port, int baud) {
  if (geoeffnet_) return 1;
  char geraetename[32];
  encoder_device_name(port, geraetename, sizeof geraetename);
  if (anschluss_.open(geraetename) != plat::SERIAL_OK) return 0;
  plat::SerialTimeouts grenzen;
  grenzen.read_interval_ms = -1;
  grenzen.read_per_byte_ms = 200;
  grenzen.read_constant_ms = 500;
  grenzen.write_per_byte_ms = 200;
  grenzen.write_constant_ms = 500;
  anschluss_.set_timeouts(grenzen);
  plat::SerialSettings einstellungen;
  bool gut = anschluss_.get_settings(&einstellungen);
  einstellungen.baud = baud > 0 ? static_cast<uint32_t>(baud) : 0;
  einstellungen.data_bits = 8;
  einstellungen.parity = plat::Parity::none;
  einstellungen.stop_bits = 1;
  gut = gut && anschluss_.set_settings(einstellungen) && anschluss_.set_modem_lines(true, false);
  if (!gut) {
    anschluss_.close();
    return 0;
  }
  geoeffnet_ = 1;
  return 1;
}

// Closes the port when it is open.
void RS232Port::Schliessen() {
  if (!geoeffnet_) return;
  anschluss_.close();
  geoeffnet_ = 0;
}

// Writes one byte, waiting up to 1000 ms for it to go out.
void RS232Port::SendeZeichen(char c) {
  if (!geoeffnet_) return;
  plat::SerialTimeouts grenzen = anschluss_.timeouts();
  plat::SerialTimeouts ein_byte = grenzen;
  ein_byte.write_per_byte_ms = 0;
  ein_byte.write_constant_ms = 1000;
  anschluss_.set_timeouts(ein_byte);
  anschluss_.write(&c, 1);  // a byte that does not go out within the wait is dropped
  anschluss_.set_timeouts(grenzen);
}

// Sends laenge bytes of text one by one; the count sent, 0 when not open.
int RS232Port::SendeText(const char* text, int laenge) {
  if (!geoeffnet_ || !text) return 0;
  for (int i = 0; i < laenge; ++i) SendeZeichen(text[i]);
  return laenge > 0 ? laenge : 0;
}

// Bytes waiting in the input; 0 when not open.
int RS232Port::AnzahlEmpfangen() {
  if (!geoeffnet_) return 0;
  int n = anschluss_.available();
  return n > 0 ? n : 0;
}

// Reads one line of at most max bytes up to CR (not stored) into puffer and
// returns its length; 0 with an empty text when nothing waits.
int RS232Port::LeseZeile(char* puffer, int max) {
  if (!geoeffnet_ || !puffer) return 0;
  if (AnzahlEmpfangen() == 0) {
    puffer[0] = '\0';
    return 0;
  }
  int n = 0;
  while (n < max) {
    // Each byte is waited for only as long as the port's grenzen for one
    // byte allow: a line without its CR ends there.
    if (!anschluss_.wait_readable(LINE_BYTE_WAIT_MS)) break;
    char c;
    if (anschluss_.read_for(&c, 1, 0) != 1) break;
    if (c == '\r') break;
    puffer[n++] = c;
  }
  puffer[n] = '\0';
  return n;
}

// True as soon as a byte waits, at most REPLY_WAIT_MS.
bool RS232Port::WarteAufEmpfang() { return geoeffnet_ && anschluss_.wait_readable(REPLY_WAIT_MS); }

// Discards what waits in the input.
void RS232Port::eingang_verwerfen() {
  if (geoeffnet_) anschluss_.purge(true, false);
}

// ---- options ----

namespace {
constexpr const char* kOptionKeys[OPTION_KEYS] = {
    "CHINA=",     "ALMEMO_CHECKTIME=", "S_COM=",     "S_BAUD=",          "S_DAT=",
    "S_STOP=",    "S_PAR=",            "TESTSENDEN=", "Almemo_for_two=", "X-ENCODER2=",
    "Air_sensor=", "Temp-Info=",       "SSI=",       "WAIT_Z-MIKE=",     "E-BOX-SN=",
    "QE_OUT=",    "QE_LOG=",           "PEXAL_ZR=",  "PEXAL_REF=",       "ENCODER1-PERIOD=",
    "ENCODER2-PERIOD="};
}  // namespace

// The value of key in kuvxp.ini, read afresh; 0 when file or key is missing.
int option(OptionKey key) {
  if (key < 0 || key >= OPTION_KEYS) return 0;
  service::IniLineRule rule;  // first match, 80-character pieces, 42 counted, blanks dropped
  return service::ini_int("kuvxp.ini", kOptionKeys[key], rule, 0);
}

// True when text is blanks, an optional sign, digits with at most one
// decimal point and blanks, with at least one digit.
bool plain_number(const char* text) {
  const char* c = text;
  while (*c == ' ') ++c;
  if (*c == '+' || *c == '-') ++c;
  int digits = 0;
  bool point = false;
  for (; *c; ++c) {
    if (*c >= '0' && *c <= '9') {
      ++digits;
    } else if (*c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  while (*c == ' ') ++c;
  return digits > 0 && *c == '\0';
}

// Seconds since start (a time of uhrzeit), across the turn of the hour.
double seconds_since(double start) {
  double d = uhrzeit() - start;
  if (d < -1.0) d += 3600.0;  // the hour turned
  return d < 0 ? 0 : d;
}

}  // namespace thermio

using namespace thermio;

// Opens a port: the encoder box for check other than 0 and -1, else a plain
// channel (see open_channel).
extern "C" int IniRS232(int port, int baud, int parity, int databits, int stopbits, unsigned flow,
                        int mode, int check) {
  if (check != 0 && check != -1) return encoder_open(port);
  return open_channel(port, baud, parity, databits, stopbits, flow, mode, check);
}

// Writes count bytes of text (cut to 29 characters) to the channel; returns 1.
extern "C" int WriteRS232(int channel, char* text, int count) {
  if (!text) return 1;
  if (std::strlen(text) >= WRITE_TEXT_MAX + 1) text[WRITE_TEXT_MAX] = '\0';
  // Never more than the text holds.
  int length = static_cast<int>(std::strlen(text));
  raw_write(channel, text, count < length ? count : length);
  return 1;
}
