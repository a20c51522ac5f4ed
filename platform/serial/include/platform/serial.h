// Serial ports on Linux.
//
// The system names its serial ports the Windows way ("COM1", "\\.\COM12").
// Port n is the device that the environment variable KUV_COMn names, by
// default /dev/ttyS{n-1}. A port is opened in raw mode through termios and
// for this process alone (a second open of the same device fails, as a
// Windows port opened without sharing does). Reads and writes have time
// limits measured with poll on the monotonic clock, so they never depend on
// the speed of the machine.
//
// Tests and simulated devices attach to a port through a pseudo terminal
// (PtyDevice): the library under test opens the terminal side by its port
// name, the simulated device speaks on the other side and can read back the
// line settings that the library applied.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

enum class Parity { none, odd, even, mark, space };

// Line settings of a port as termios holds them.
struct SerialSettings {
  uint32_t baud = 9600;
  int data_bits = 8;          // 5..8
  Parity parity = Parity::none;
  int stop_bits = 1;          // 1 or 2
  bool hw_flow = false;       // CTS (and, on Windows, DSR) output flow control
  bool sw_flow = false;       // XON/XOFF
};

// Time limits of reads and writes, in the sense of Windows' port time limits:
// a read of n bytes ends after read_constant_ms + n * read_per_byte_ms in all,
// or when read_interval_ms passes between two bytes (-1: no interval limit).
// With no limit at all (interval 0, per byte 0, constant 0) a read takes only
// what is already waiting. Writes likewise.
struct SerialTimeouts {
  int read_interval_ms = -1;
  int read_per_byte_ms = 0;
  int read_constant_ms = 500;
  int write_per_byte_ms = 0;
  int write_constant_ms = 1000;
};

// Results of SerialPort::open.
constexpr int SERIAL_OK = 0;
constexpr int SERIAL_NO_SUCH_PORT = 1;   // the name is not a port or the device is missing
constexpr int SERIAL_IN_USE = 2;         // the device is already open (here or elsewhere)
constexpr int SERIAL_OPEN_FAILED = 3;    // any other failure of the device

// Port number of a Windows port name ("COM3", "com3", "\\.\COM12"), 0 when
// the name is not of that form.
int serial_port_number(const char* port_name);

// Host device of a port number: $KUV_COMn, else /dev/ttyS{n-1}.
std::string serial_device_path(int port_number);

// Whether termios knows a baud rate.
bool serial_baud_supported(uint32_t baud);

class SerialPort {
 public:
  SerialPort() = default;
  ~SerialPort();
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;
  SerialPort(SerialPort&& other) noexcept;
  SerialPort& operator=(SerialPort&& other) noexcept;

  // Opens a port by its Windows name, raw, 9600 baud 8N1, receiver on,
  // modem lines ignored. An open port is closed first. Returns SERIAL_OK or
  // one of the failure codes.
  int open(const char* port_name);
  // Opens a host device path directly (the same rules).
  int open_device(const std::string& device_path);
  void close();
  // Whether a port is open, its descriptor (-1 when closed) and its host device path.
  bool is_open() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  const std::string& device() const { return device_; }

  // Reads back the line settings; false when the port is not open or termios fails.
  bool get_settings(SerialSettings* out) const;
  // Applies line settings (raw mode is kept); false when a value is not
  // possible (baud rate, data bits) or termios refuses them.
  bool set_settings(const SerialSettings& settings);

  // The time limits of read and write: set and read back.
  void set_timeouts(const SerialTimeouts& timeouts) { timeouts_ = timeouts; }
  const SerialTimeouts& timeouts() const { return timeouts_; }

  // Reads up to n bytes within the port's time limits. Returns the number of
  // bytes read (0 when none arrived in time), -1 when the port is not open or
  // the device fails.
  int read(void* buffer, size_t n);
  // Reads up to n bytes, waiting at most timeout_ms in all (0: only what is
  // waiting now). Returns as soon as n bytes are there.
  int read_for(void* buffer, size_t n, int timeout_ms);
  // Writes n bytes within the port's write time limits. Returns the number
  // written, -1 when the port is not open or the device fails.
  int write(const void* data, size_t n);
  // Waits until the output has gone out (at most timeout_ms).
  bool drain(int timeout_ms);
  // Discards what waits in the input and/or output queue.
  bool purge(bool input, bool output);
  // Bytes waiting in the input queue, -1 when not open.
  int available() const;
  // Bytes not yet sent, -1 when not open.
  int output_pending() const;
  // True when a byte arrives within timeout_ms (0: is one waiting now).
  bool wait_readable(int timeout_ms) const;
  // Sets the DTR and RTS modem lines (ignored by pseudo terminals).
  bool set_modem_lines(bool dtr, bool rts);

 private:
  int fd_ = -1;
  std::string device_;
  SerialTimeouts timeouts_;
};

// The far side of a port for tests and simulated devices: a pseudo terminal
// whose terminal side the code under test opens as a serial port.
class PtyDevice {
 public:
  PtyDevice() = default;
  ~PtyDevice();
  PtyDevice(const PtyDevice&) = delete;
  PtyDevice& operator=(const PtyDevice&) = delete;

  // Creates the pseudo terminal (raw, so nothing is echoed before the code
  // under test sets its own mode). False when the system has none to give.
  bool create();
  void close();
  // Whether the pseudo terminal stands.
  bool is_open() const { return master_ >= 0; }

  // Host path of the terminal side (what the code under test opens).
  const std::string& path() const { return path_; }
  int master_fd() const { return master_; }

  // Makes "COMn" name this terminal (sets KUV_COMn for the process).
  void attach_as_port(int port_number) const;

  // Line settings that the code under test applied to the terminal side.
  // Baud rate, stop bits and flow control come from the terminal itself;
  // data bits and parity, which a pseudo terminal cannot hold (it keeps 8
  // bits without parity), as the serial port last applied them.
  bool line_settings(SerialSettings* out) const;
  // Whether the terminal side is in raw mode (no echo, no line editing,
  // no translation of line ends).
  bool is_raw() const;

  // Bytes the code under test sent; waits at most timeout_ms for the first
  // byte and returns what arrived until then (0 when nothing came).
  int read(void* buffer, size_t n, int timeout_ms);
  // Reads until n bytes are there or timeout_ms has passed in all.
  int read_exactly(void* buffer, size_t n, int timeout_ms);
  // Bytes for the code under test. Returns the number written, -1 on failure.
  int write(const void* data, size_t n);
  // The bytes of text for the code under test.
  int write(const std::string& text) { return write(text.data(), text.size()); }

 private:
  int master_ = -1;
  int keeper_ = -1;  // the terminal side held open, so the pty lives on between opens
  std::string path_;
};

}  // namespace plat
