// Serial ports through termios: port names, opening for this process alone,
// line settings both ways, and reads and writes with time limits measured by
// poll on the monotonic clock.
#include "platform/serial.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "platform/state.h"

namespace plat {
namespace {

struct BaudEntry {
  uint32_t baud;
  speed_t code;
};

constexpr BaudEntry kBauds[] = {
    {50, B50},         {75, B75},         {110, B110},       {134, B134},
    {150, B150},       {200, B200},       {300, B300},       {600, B600},
    {1200, B1200},     {1800, B1800},     {2400, B2400},     {4800, B4800},
    {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
    {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
};

// The termios speed of a baud rate; B0 for one termios does not know.
speed_t baud_code(uint32_t baud) {
  for (const BaudEntry& e : kBauds)
    if (e.baud == baud) return e.code;
  return B0;
}

// The baud rate of a termios speed; 0 for one outside the table.
uint32_t baud_value(speed_t code) {
  for (const BaudEntry& e : kBauds)
    if (e.code == code) return e.baud;
  return 0;
}

// Milliseconds of the steady clock.
int64_t now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Waits for an event on fd for at most timeout_ms (0: test only). True when it came.
bool poll_for(int fd, short events, int timeout_ms) {
  pollfd p{fd, events, 0};
  int64_t end = now_ms() + (timeout_ms > 0 ? timeout_ms : 0);
  for (;;) {
    int64_t left = end - now_ms();
    int r = ::poll(&p, 1, left > 0 ? static_cast<int>(left) : 0);
    if (r > 0) return (p.revents & (events | POLLERR | POLLHUP)) != 0;
    if (r == 0) return false;
    if (errno != EINTR) return false;
  }
}

// Reads up to n bytes: waits at most total_ms in all and, once a byte has
// come, at most interval_ms between bytes (-1: no interval limit). Returns
// the count, -1 on a device failure before any byte.
int timed_read(int fd, unsigned char* buffer, size_t n, int total_ms, int interval_ms) {
  if (fd < 0) return -1;
  size_t got = 0;
  int64_t end = now_ms() + (total_ms > 0 ? total_ms : 0);
  while (got < n) {
    int64_t left = end - now_ms();
    if (left < 0) left = 0;
    if (got > 0 && interval_ms >= 0 && interval_ms < left) left = interval_ms;
    if (!poll_for(fd, POLLIN, static_cast<int>(left))) break;
    ssize_t r = ::read(fd, buffer + got, n - got);
    if (r > 0) {
      got += static_cast<size_t>(r);
      continue;
    }
    if (r < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    // End of file or a failure: a hung-up terminal delivers nothing more.
    if (got == 0 && r < 0 && errno != EIO) return -1;
    break;
  }
  return static_cast<int>(got);
}

// Writes n bytes, waiting at most total_ms in all while the device takes none. Returns
// the count written, -1 on a device failure before any byte.
int timed_write(int fd, const unsigned char* data, size_t n, int total_ms) {
  if (fd < 0) return -1;
  size_t put = 0;
  int64_t end = now_ms() + (total_ms > 0 ? total_ms : 0);
  while (put < n) {
    ssize_t r = ::write(fd, data + put, n - put);
    if (r > 0) {
      put += static_cast<size_t>(r);
      continue;
    }
    if (r < 0 && errno == EINTR) continue;
    if (r < 0 && errno != EAGAIN) return put > 0 ? static_cast<int>(put) : -1;
    int64_t left = end - now_ms();
    if (left <= 0 || !poll_for(fd, POLLOUT, static_cast<int>(left))) break;
  }
  return static_cast<int>(put);
}

// Puts termios settings into raw mode: receiver on, modem lines ignored, reads never wait.
void make_raw(termios* t) {
  cfmakeraw(t);
  t->c_cflag |= CLOCAL | CREAD;
  t->c_cc[VMIN] = 0;
  t->c_cc[VTIME] = 0;
}

// The line settings that termios settings hold; always true.
bool settings_of(const termios& t, SerialSettings* out) {
  out->baud = baud_value(cfgetospeed(&t));
  switch (t.c_cflag & CSIZE) {
    case CS5: out->data_bits = 5; break;
    case CS6: out->data_bits = 6; break;
    case CS7: out->data_bits = 7; break;
    default: out->data_bits = 8; break;
  }
  if (!(t.c_cflag & PARENB))
    out->parity = Parity::none;
  else if (t.c_cflag & CMSPAR)
    out->parity = (t.c_cflag & PARODD) ? Parity::mark : Parity::space;
  else
    out->parity = (t.c_cflag & PARODD) ? Parity::odd : Parity::even;
  out->stop_bits = (t.c_cflag & CSTOPB) ? 2 : 1;
  out->hw_flow = (t.c_cflag & CRTSCTS) != 0;
  out->sw_flow = (t.c_iflag & (IXON | IXOFF)) != 0;
  return true;
}

// Pseudo terminals keep only 8 data bits without parity, whatever is asked
// (the kernel's pty driver forces it). So that a simulated device can still
// check what the code under test applied, every port notes its last applied
// settings here, by device path.
std::mutex applied_mutex;
// The last applied settings of each device path.
std::map<std::string, SerialSettings>& applied_table() {
  static std::map<std::string, SerialSettings> table;
  return table;
}
// The layer's registry of its noted state, for the reset between test
// cases (see platform/state.h). Function-local, as the state is noted while
// the layer loads.
StateSnapshot& serial_state() {
  static StateSnapshot registry;
  return registry;
}
// The table goes back to empty: the libraries have closed their ports by
// then (their registries go back first).
const bool state_noted =
    serial_state().keep(applied_table()) && serial_state().keep_constant(applied_mutex);

// Notes the settings a port applied to the device.
void note_applied(const std::string& device, const SerialSettings& s) {
  std::lock_guard<std::mutex> lock(applied_mutex);
  applied_table()[device] = s;
}

// Forgets the settings noted for the device.
void forget_applied(const std::string& device) {
  std::lock_guard<std::mutex> lock(applied_mutex);
  applied_table().erase(device);
}

// The settings last applied to the device; false when none were noted.
bool applied_of(const std::string& device, SerialSettings* out) {
  std::lock_guard<std::mutex> lock(applied_mutex);
  auto it = applied_table().find(device);
  if (it == applied_table().end()) return false;
  *out = it->second;
  return true;
}

// Unix98 pseudo-terminal slaves have the majors 136 to 143.
bool is_pty(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return false;
  unsigned m = major(st.st_rdev);
  return m >= 136 && m <= 143;
}

}  // namespace

// The number n of a port name "COMn" ("\\.\COMn" and "COMn:" too, any case);
// 0 when the name is no port name or n is above 255.
int serial_port_number(const char* port_name) {
  if (!port_name) return 0;
  const char* p = port_name;
  if (std::strncmp(p, "\\\\.\\", 4) == 0) p += 4;
  if (std::strlen(p) < 4) return 0;
  if (std::toupper(static_cast<unsigned char>(p[0])) != 'C' ||
      std::toupper(static_cast<unsigned char>(p[1])) != 'O' ||
      std::toupper(static_cast<unsigned char>(p[2])) != 'M')
    return 0;
  int n = 0;
  for (p += 3; *p; ++p) {
    if (*p == ':' && p[1] == '\0') break;  // "COM1:" is the old spelling
    if (!std::isdigit(static_cast<unsigned char>(*p))) return 0;
    n = n * 10 + (*p - '0');
    if (n > 255) return 0;
  }
  return n;
}

// The host device of port n: KUV_COMn when set, else /dev/ttyS(n-1).
std::string serial_device_path(int port_number) {
  char key[24];
  std::snprintf(key, sizeof key, "KUV_COM%d", port_number);
  if (const char* named = std::getenv(key); named && *named) return named;
  char path[32];
  std::snprintf(path, sizeof path, "/dev/ttyS%d", port_number - 1);
  return path;
}

// A baud rate is supported when termios has a speed for it.
bool serial_baud_supported(uint32_t baud) { return baud_code(baud) != B0; }

// Closes the port.
SerialPort::~SerialPort() { close(); }

// Takes over other's open port; other is left closed.
SerialPort::SerialPort(SerialPort&& other) noexcept
    : fd_(other.fd_), device_(std::move(other.device_)), timeouts_(other.timeouts_) {
  other.fd_ = -1;
}

// Closes this port and takes over other's; other is left closed.
SerialPort& SerialPort::operator=(SerialPort&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.fd_;
    device_ = std::move(other.device_);
    timeouts_ = other.timeouts_;
    other.fd_ = -1;
  }
  return *this;
}

// Opens the port of a Windows port name; SERIAL_NO_SUCH_PORT for a name that is none.
int SerialPort::open(const char* port_name) {
  int n = serial_port_number(port_name);
  if (n <= 0) {
    close();
    return SERIAL_NO_SUCH_PORT;
  }
  return open_device(serial_device_path(n));
}

// Opens a device path, locked for this opener, raw at 9600 baud 8N1. Answers SERIAL_OK,
// SERIAL_NO_SUCH_PORT (missing or no terminal), SERIAL_IN_USE or SERIAL_OPEN_FAILED.
int SerialPort::open_device(const std::string& device_path) {
  close();
  int fd = ::open(device_path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return (errno == ENOENT || errno == ENXIO || errno == ENODEV) ? SERIAL_NO_SUCH_PORT
                    : (errno == EBUSY)                                      ? SERIAL_IN_USE
                                                                            : SERIAL_OPEN_FAILED;
  termios t{};
  if (!isatty(fd) || tcgetattr(fd, &t) != 0) {
    ::close(fd);
    return SERIAL_NO_SUCH_PORT;
  }
  // A port belongs to one opener at a time. The lock holds against every
  // other open of the device (also by root, whom TIOCEXCL would not stop).
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return SERIAL_IN_USE;
  }
  make_raw(&t);
  cfsetispeed(&t, B9600);
  cfsetospeed(&t, B9600);
  t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  t.c_cflag |= CS8;
  if (tcsetattr(fd, TCSANOW, &t) != 0) {
    ::close(fd);
    return SERIAL_OPEN_FAILED;
  }
  fd_ = fd;
  device_ = device_path;
  note_applied(device_, SerialSettings{});
  return SERIAL_OK;
}

// Unlocks and closes the port; nothing happens when it is closed.
void SerialPort::close() {
  if (fd_ >= 0) {
    flock(fd_, LOCK_UN);
    ::close(fd_);
  }
  fd_ = -1;
  device_.clear();
}

// Reads back the line settings; on a pseudo terminal data bits and parity as last applied.
bool SerialPort::get_settings(SerialSettings* out) const {
  termios t{};
  if (fd_ < 0 || !out || tcgetattr(fd_, &t) != 0) return false;
  settings_of(t, out);
  SerialSettings applied;
  if (is_pty(fd_) && applied_of(device_, &applied)) {
    out->data_bits = applied.data_bits;
    out->parity = applied.parity;
  }
  return true;
}

// Applies line settings and checks that the device took them all; false otherwise.
bool SerialPort::set_settings(const SerialSettings& s) {
  termios t{};
  if (fd_ < 0 || tcgetattr(fd_, &t) != 0) return false;
  speed_t code = baud_code(s.baud);
  if (code == B0) return false;
  tcflag_t size;
  switch (s.data_bits) {
    case 5: size = CS5; break;
    case 6: size = CS6; break;
    case 7: size = CS7; break;
    case 8: size = CS8; break;
    default: return false;
  }
  if (s.stop_bits != 1 && s.stop_bits != 2) return false;
  make_raw(&t);
  cfsetispeed(&t, code);
  cfsetospeed(&t, code);
  t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  t.c_cflag |= size;
  switch (s.parity) {
    case Parity::none: break;
    case Parity::odd: t.c_cflag |= PARENB | PARODD; break;
    case Parity::even: t.c_cflag |= PARENB; break;
    case Parity::mark: t.c_cflag |= PARENB | PARODD | CMSPAR; break;
    case Parity::space: t.c_cflag |= PARENB | CMSPAR; break;
  }
  if (s.stop_bits == 2) t.c_cflag |= CSTOPB;
  if (s.hw_flow) t.c_cflag |= CRTSCTS;
  t.c_iflag &= ~(IXON | IXOFF | IXANY);
  if (s.sw_flow) t.c_iflag |= IXON | IXOFF;
  if (tcsetattr(fd_, TCSANOW, &t) != 0) return false;
  // tcsetattr succeeds when any one change was taken: check that all were
  // (a pseudo terminal cannot hold data bits and parity, see note_applied).
  SerialSettings back;
  if (!get_settings(&back)) return false;
  bool framing_held = is_pty(fd_) || (back.data_bits == s.data_bits && back.parity == s.parity);
  if (back.baud != s.baud || back.stop_bits != s.stop_bits || !framing_held) return false;
  note_applied(device_, s);
  return true;
}

// Reads up to n bytes within the read time limits (a constant plus a time per byte,
// and the longest pause between bytes).
int SerialPort::read(void* buffer, size_t n) {
  if (fd_ < 0) return -1;
  const SerialTimeouts& t = timeouts_;
  int64_t total = static_cast<int64_t>(t.read_constant_ms) +
                  static_cast<int64_t>(t.read_per_byte_ms) * static_cast<int64_t>(n);
  if (total > 0x7FFFFFFF) total = 0x7FFFFFFF;
  int interval = t.read_interval_ms;
  if (interval == 0) interval = -1;
  return timed_read(fd_, static_cast<unsigned char*>(buffer), n, static_cast<int>(total), interval);
}

// Reads up to n bytes, waiting at most timeout_ms in all.
int SerialPort::read_for(void* buffer, size_t n, int timeout_ms) {
  return timed_read(fd_, static_cast<unsigned char*>(buffer), n, timeout_ms, -1);
}

// Writes n bytes within the write time limits (a constant plus a time per byte).
int SerialPort::write(const void* data, size_t n) {
  if (fd_ < 0) return -1;
  int64_t total = static_cast<int64_t>(timeouts_.write_constant_ms) +
                  static_cast<int64_t>(timeouts_.write_per_byte_ms) * static_cast<int64_t>(n);
  if (total > 0x7FFFFFFF) total = 0x7FFFFFFF;
  return timed_write(fd_, static_cast<const unsigned char*>(data), n, static_cast<int>(total));
}

// Waits until the output queue is empty; false when timeout_ms passed first or on a failure.
bool SerialPort::drain(int timeout_ms) {
  if (fd_ < 0) return false;
  int64_t end = now_ms() + timeout_ms;
  for (;;) {
    int pending = output_pending();
    if (pending <= 0) return pending == 0;
    if (now_ms() >= end) return false;
    usleep(1000);
  }
}

// Discards the input and/or output queue; false when not open or the device refuses.
bool SerialPort::purge(bool input, bool output) {
  if (fd_ < 0) return false;
  int which = input && output ? TCIOFLUSH : input ? TCIFLUSH : output ? TCOFLUSH : -1;
  return which < 0 || tcflush(fd_, which) == 0;
}

// Bytes waiting in the input queue, -1 when not open.
int SerialPort::available() const {
  int n = 0;
  if (fd_ < 0 || ioctl(fd_, FIONREAD, &n) != 0) return -1;
  return n;
}

// Bytes waiting in the output queue, -1 when not open.
int SerialPort::output_pending() const {
  int n = 0;
  if (fd_ < 0 || ioctl(fd_, TIOCOUTQ, &n) != 0) return -1;
  return n;
}

// Whether a byte is there within timeout_ms.
bool SerialPort::wait_readable(int timeout_ms) const {
  return fd_ >= 0 && poll_for(fd_, POLLIN, timeout_ms);
}

// Sets DTR and RTS; true also on a device without modem lines.
bool SerialPort::set_modem_lines(bool dtr, bool rts) {
  if (fd_ < 0) return false;
  int bits = 0;
  if (ioctl(fd_, TIOCMGET, &bits) != 0) return errno == ENOTTY || errno == EINVAL;
  bits = dtr ? (bits | TIOCM_DTR) : (bits & ~TIOCM_DTR);
  bits = rts ? (bits | TIOCM_RTS) : (bits & ~TIOCM_RTS);
  return ioctl(fd_, TIOCMSET, &bits) == 0 || errno == ENOTTY || errno == EINVAL;
}

// ---- pseudo terminals for tests and simulated devices ----

// Closes the pseudo terminal.
PtyDevice::~PtyDevice() { close(); }

// Opens a new pseudo terminal with its terminal side held open and raw.
bool PtyDevice::create() {
  close();
  int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0) return false;
  if (grantpt(master) != 0 || unlockpt(master) != 0) {
    ::close(master);
    return false;
  }
  char name[128];
  if (ptsname_r(master, name, sizeof name) != 0) {
    ::close(master);
    return false;
  }
  int keeper = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (keeper < 0) {
    ::close(master);
    return false;
  }
  termios t{};
  if (tcgetattr(keeper, &t) == 0) {
    make_raw(&t);
    tcsetattr(keeper, TCSANOW, &t);
  }
  int flags = fcntl(master, F_GETFL);
  fcntl(master, F_SETFL, flags | O_NONBLOCK);
  master_ = master;
  keeper_ = keeper;
  path_ = name;
  forget_applied(path_);
  return true;
}

// Closes both sides of the pseudo terminal.
void PtyDevice::close() {
  if (keeper_ >= 0) ::close(keeper_);
  if (master_ >= 0) ::close(master_);
  keeper_ = master_ = -1;
  path_.clear();
}

// Sets KUV_COMn to the terminal side's path, so "COMn" opens it.
void PtyDevice::attach_as_port(int port_number) const {
  char key[24];
  std::snprintf(key, sizeof key, "KUV_COM%d", port_number);
  setenv(key, path_.c_str(), 1);
}

// The line settings of the terminal side; data bits and parity as last applied to it.
bool PtyDevice::line_settings(SerialSettings* out) const {
  termios t{};
  if (keeper_ < 0 || !out || tcgetattr(keeper_, &t) != 0) return false;
  settings_of(t, out);
  // Data bits and parity as the port applied them: the terminal forces 8N.
  SerialSettings applied;
  if (applied_of(path_, &applied)) {
    out->data_bits = applied.data_bits;
    out->parity = applied.parity;
  }
  return true;
}

// Whether the terminal side echoes nothing, edits no lines and translates no line ends.
bool PtyDevice::is_raw() const {
  termios t{};
  if (keeper_ < 0 || tcgetattr(keeper_, &t) != 0) return false;
  return !(t.c_lflag & (ECHO | ICANON | ISIG | IEXTEN)) && !(t.c_oflag & OPOST) &&
         !(t.c_iflag & (ICRNL | INLCR | IGNCR | ISTRIP));
}

// Waits at most timeout_ms for bytes from the code under test; answers what came at once.
int PtyDevice::read(void* buffer, size_t n, int timeout_ms) {
  if (master_ < 0) return -1;
  if (!poll_for(master_, POLLIN, timeout_ms)) return 0;
  // What came in one go, plus what follows at once.
  return timed_read(master_, static_cast<unsigned char*>(buffer), n, 5, -1);
}

// Reads until n bytes are there or timeout_ms has passed.
int PtyDevice::read_exactly(void* buffer, size_t n, int timeout_ms) {
  return timed_read(master_, static_cast<unsigned char*>(buffer), n, timeout_ms, -1);
}

// Writes bytes for the code under test, waiting at most a second.
int PtyDevice::write(const void* data, size_t n) {
  return timed_write(master_, static_cast<const unsigned char*>(data), n, 1000);
}

}  // namespace plat
