// What thermio's device protocols share: the channel table of plain ports
// with its send and receive steps, the overlapped-style port of the encoder
// box, thermio's options keys and the clock helpers on the service clock.
#pragma once
#include <cstddef>

#include "platform/serial.h"

namespace thermio {

// ---- channel table ----

constexpr int CHANNELS = 3;        // 0 for COM1, 1 for higher ports; 2 is never opened
constexpr int CHANNEL_CLOSED = -1;

// True when the channel index lies in the table and its port is open.
bool channel_open(int channel);
// The port of an open channel, nullptr when the index is out of the table
// or the channel is closed.
plat::SerialPort* channel_port(int channel);
// Channel index of a port number: 0 for COM1, 1 for every higher port.
inline int channel_of_port(int port) { return port == 1 ? 0 : 1; }

// Opens a plain port on its channel with the given settings (the work of
// IniRS232 without its encoder mode). Parity code 1 none, 2 odd, else even;
// stop code 1 one, else two. Returns 1/2, -30, -31, -40 or -50.
int open_channel(int port, int baud, int parity, int databits, int stopbits, unsigned flow,
                 int mode, int check);

// Raw write: count bytes of text; returns 1.
int raw_write(int channel, const char* text, int count);
// Raw read: up to count bytes within the port's time limits into buffer;
// *got (when given) receives the bytes read. Returns 1 when the read call
// could be made, 0 when the channel is closed or the device failed.
int raw_read(int channel, char* buffer, int count, int* got = nullptr);
// Sends the first character of text, then waits 0.02 s; returns 1.
int send_char(int channel, const char* text);
// Sends text and CR LF, then waits 0.02 s; returns 1.
int send_line(int channel, const char* text);
// Discards both directions of the port, then sends the text.
int send_after_purge(int channel, const char* text);
// Discards what waits in the input of the channel (a late reply to an
// earlier request must not be taken for the reply to the next one).
void discard_input(int channel);
// True when a further byte arrives on the channel within wait_ms (it is
// left waiting); false for a closed channel.
bool byte_follows(int channel, int wait_ms);
// Closes every channel of the table and both ports of the encoder box
// (the reset of tests).
void close_all_ports();

// Last values per channel index (gauges and displays) and the time of the
// last probe-display reading; out-of-table indices are ignored.
extern double last_value[CHANNELS];
extern double last_reading_time[CHANNELS];

// ---- the encoder box's port ----

// Time a query waits for the first byte of the box's answer; it replaces a
// count of polls, so the wait no longer depends on the machine's speed.
constexpr int REPLY_WAIT_MS = 200;
// Longest wait for one further byte of a line (the port's limits for one byte).
constexpr int LINE_BYTE_WAIT_MS = 700;

class RS232Port {
 public:
  // Opens COMport at baud, 8N1, RTS off; 1 when open (also when it already was).
  unsigned char Oeffnen(int port, int baud);
  void Schliessen();
  // Writes one byte (waits up to 1000 ms for it to go out).
  void SendeZeichen(char c);
  // Sends a text byte by byte; the count sent, 0 when not open.
  int SendeText(const char* text, int laenge);
  // Bytes waiting in the input queue; 0 when not open.
  int AnzahlEmpfangen();
  // Reads one line of at most max bytes up to CR (not stored); returns its
  // length. Closed port: 0, buffer untouched; nothing waiting: 0, empty text.
  int LeseZeile(char* puffer, int max);
  // True as soon as a byte waits, at most REPLY_WAIT_MS.
  bool WarteAufEmpfang();
  // True while the port is open.
  bool offen() const { return geoeffnet_ != 0; }
  // Discards what waits in the input (a late answer to an earlier query).
  void eingang_verwerfen();

 private:
  unsigned char geoeffnet_ = 0;
  plat::SerialPort anschluss_;
};

extern RS232Port dantrelPort;
extern RS232Port dantrelPort2;

// Device name of a port as the box's port builds it: "COM%d", "\\.\COM%d" above 9.
void encoder_device_name(int port, char* out, size_t capacity);

// ---- options keys ----

enum OptionKey {
  KEY_CHINA, KEY_ALMEMO_CHECKTIME, KEY_S_COM, KEY_S_BAUD, KEY_S_DAT, KEY_S_STOP, KEY_S_PAR,
  KEY_TESTSENDEN, KEY_ALMEMO_FOR_TWO, KEY_X_ENCODER2, KEY_AIR_SENSOR, KEY_TEMP_INFO, KEY_SSI,
  KEY_WAIT_Z_MIKE, KEY_E_BOX_SN, KEY_QE_OUT, KEY_QE_LOG, KEY_PEXAL_ZR, KEY_PEXAL_REF,
  KEY_ENCODER1_PERIOD, KEY_ENCODER2_PERIOD, OPTION_KEYS
};

// Value of a key of kuvxp.ini in the working folder, read afresh (0 when
// the file or key is missing; the file is created empty when missing).
int option(OptionKey key);

// ---- number texts ----

// True when text is a decimal number in the devices' plain form: blanks, an
// optional sign, digits with at most one decimal point, blanks. An exponent,
// "inf", "nan", hexadecimal digits or a text without a digit is none.
bool plain_number(const char* text);

// ---- clock ----

// Seconds since a time taken with uhrzeit, across the turn of the hour.
double seconds_since(double start);

// ---- work of other topics that the port opening calls ----

void probe_display_init(int channel);
int encoder_open(int port);

}  // namespace thermio
