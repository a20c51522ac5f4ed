// Serial line with a receive thread: opens "COMn" through the serial port
// layer, writes frames as one unit within the port's time limit and hands
// every received byte to the line's callback on a thread of its own.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/serial_events.h"

namespace plat::serial_events {

// Closes the line.
SerialLine::~SerialLine() { close(); }

// Opens a port ("COMn") with the settings and starts the receive thread, which hands
// each byte to on_byte; false when the port cannot be opened or set.
bool SerialLine::open(const char* port_name, const plat::SerialSettings& settings, ByteHandler on_byte) {
  close();
  std::lock_guard<std::mutex> lock(write_mutex_);
  if (port_.open(port_name) != plat::SERIAL_OK) return false;
  plat::SerialTimeouts limits;
  limits.read_interval_ms = 0;
  limits.read_per_byte_ms = 0;
  limits.read_constant_ms = 0;  // reads take what is waiting
  limits.write_per_byte_ms = 0;
  limits.write_constant_ms = kWriteTimeoutMs;
  port_.set_timeouts(limits);
  if (!port_.set_settings(settings) || pipe2(wake_, O_CLOEXEC) != 0) {
    port_.close();
    wake_[0] = wake_[1] = -1;
    return false;
  }
  port_.purge(true, true);
  on_byte_ = std::move(on_byte);
  connected_ = true;
  receiver_ = std::thread(&SerialLine::receive_loop, this, port_.fd());
  return true;
}

// Stops the receive thread and closes the port.
void SerialLine::close() {
  if (receiver_.joinable()) {
    char stop = 1;
    if (::write(wake_[1], &stop, 1) < 0) {
      // The thread still ends at its next poll when the pipe is broken.
    }
    receiver_.join();
  }
  {
    std::lock_guard<std::mutex> lock(write_mutex_);
    port_.close();
  }
  for (int& end : wake_) {
    if (end >= 0) ::close(end);
    end = -1;
  }
  connected_ = false;
}

// Whether the port is open.
bool SerialLine::is_open() const {
  std::lock_guard<std::mutex> lock(write_mutex_);
  return port_.is_open();
}

// Writes the bytes within the write time limit; false when not all went out.
bool SerialLine::write(const uint8_t* data, size_t count) {
  std::lock_guard<std::mutex> lock(write_mutex_);
  if (!port_.is_open() || !connected_) return false;
  return port_.write(data, count) == static_cast<int>(count);
}

// Receive thread: waits for bytes or the stop request; a hang-up or a read
// failure means the device is gone, and the thread ends.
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
      break;  // end of file or a read error
    }
    if (p[0].revents & (POLLHUP | POLLERR | POLLNVAL)) break;
  }
  connected_ = false;  // the thread ends; close() joins it
}

}  // namespace plat::serial_events
