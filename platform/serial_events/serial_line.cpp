// Serial line with a receive thread: opens "COMn" on its host device with
// termios, writes frames as one unit within a time limit and hands every
// received byte to the line's callback on a thread of its own.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/serial_events.h"

namespace plat::serial_events {

std::string device_of_port(const char* port_name) {
  if (!port_name || strncasecmp(port_name, "COM", 3) != 0) return std::string();
  const char* digits = port_name + 3;
  if (*digits < '0' || *digits > '9') return std::string();
  char* end = nullptr;
  unsigned long n = std::strtoul(digits, &end, 10);
  if (*end != '\0' || n < 1 || n > 999) return std::string();
  char variable[16];
  std::snprintf(variable, sizeof variable, "KUV_COM%lu", n);
  if (const char* device = std::getenv(variable); device && *device) return device;
  char device[32];
  std::snprintf(device, sizeof device, "/dev/ttyS%lu", n - 1);
  return device;
}

static speed_t speed_of(int baud) {
  switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B0;
  }
}

// Raw line: no echo, no translation of CR or LF, no handshake, the given
// character frame.
static bool apply_settings(int fd, const LineSettings& s) {
  termios t{};
  if (tcgetattr(fd, &t) != 0) return false;
  cfmakeraw(&t);
  speed_t speed = speed_of(s.baud);
  if (speed == B0) return false;
  cfsetispeed(&t, speed);
  cfsetospeed(&t, speed);
  t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  t.c_cflag |= CLOCAL | CREAD;
  switch (s.data_bits) {
    case 5: t.c_cflag |= CS5; break;
    case 6: t.c_cflag |= CS6; break;
    case 7: t.c_cflag |= CS7; break;
    default: t.c_cflag |= CS8; break;
  }
  if (s.parity == 'E') t.c_cflag |= PARENB;
  if (s.parity == 'O') t.c_cflag |= PARENB | PARODD;
  if (s.stop_bits == 2) t.c_cflag |= CSTOPB;
  t.c_iflag &= ~(IXON | IXOFF | IXANY);
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  return tcsetattr(fd, TCSANOW, &t) == 0;
}

SerialLine::~SerialLine() { close(); }

bool SerialLine::open(const char* port_name, const LineSettings& settings, ByteHandler on_byte) {
  close();
  std::string device = device_of_port(port_name);
  if (device.empty()) return false;
  int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  if (!isatty(fd) || !apply_settings(fd, settings) || pipe2(wake_, O_CLOEXEC) != 0) {
    ::close(fd);
    wake_[0] = wake_[1] = -1;
    return false;
  }
  tcflush(fd, TCIOFLUSH);
  {
    std::lock_guard<std::mutex> lock(write_mutex_);
    fd_ = fd;
  }
  on_byte_ = std::move(on_byte);
  connected_ = true;
  receiver_ = std::thread(&SerialLine::receive_loop, this, fd);
  return true;
}

void SerialLine::close() {
  if (receiver_.joinable()) {
    char stop = 1;
    if (::write(wake_[1], &stop, 1) < 0) {
      // The thread also ends at its next poll when the pipe is broken.
    }
    receiver_.join();
  }
  int fd;
  {
    std::lock_guard<std::mutex> lock(write_mutex_);
    fd = fd_;
    fd_ = -1;
  }
  if (fd >= 0) ::close(fd);
  for (int& end : wake_) {
    if (end >= 0) ::close(end);
    end = -1;
  }
  connected_ = false;
}

bool SerialLine::is_open() const {
  std::lock_guard<std::mutex> lock(write_mutex_);
  return fd_ >= 0;
}

bool SerialLine::write(const uint8_t* data, size_t count, int timeout_ms) {
  std::lock_guard<std::mutex> lock(write_mutex_);
  if (fd_ < 0 || !connected_) return false;
  size_t done = 0;
  int waited = 0;
  while (done < count) {
    ssize_t n = ::write(fd_, data + done, count - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
    if (waited >= timeout_ms) return false;
    pollfd p{fd_, POLLOUT, 0};
    const int slice = 10;
    if (::poll(&p, 1, slice) < 0 && errno != EINTR) return false;
    if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) return false;
    waited += slice;
  }
  return true;
}

void SerialLine::receive_loop(int fd) {
  uint8_t buffer[256];
  for (;;) {
    pollfd p[2] = {{fd, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    int r = ::poll(p, 2, kReceivePollMs);
    if (r < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (p[1].revents) return;  // stop requested
    if (p[0].revents & POLLIN) {
      ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n > 0) {
        for (ssize_t i = 0; i < n; ++i) on_byte_(buffer[i]);
        continue;
      }
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      break;  // end of file or a read error: the device is gone
    }
    if (p[0].revents & (POLLHUP | POLLERR | POLLNVAL)) break;
  }
  connected_ = false;  // the thread ends; close() joins it
}

}  // namespace plat::serial_events
