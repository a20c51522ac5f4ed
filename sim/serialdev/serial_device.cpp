// The device thread, reply modes and settings check of the simulated serial devices.
#include "sim/serialdev.h"

#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>

namespace sim {

using namespace std::chrono_literals;

// A device on a new pseudo terminal that "COMn" names; not running before start().
SerialDevice::SerialDevice(int port_number) {
  if (pty_.create()) pty_.attach_as_port(port_number);
}

// Stops the device's thread.
SerialDevice::~SerialDevice() { stop(); }

// Starts the device's thread, unless it runs or there is no pseudo terminal.
void SerialDevice::start() {
  if (!pty_.is_open() || running_) return;
  running_ = true;
  thread_ = std::thread([this] { run(); });
}

// Stops the device's thread and waits for it.
void SerialDevice::stop() {
  running_ = false;
  if (thread_.joinable()) thread_.join();
}

// The device's thread: notes what comes in and hands it to on_byte byte by byte.
void SerialDevice::run() {
  while (running_) {
    char buffer[256];
    int n = pty_.read(buffer, sizeof buffer, 10);
    if (n <= 0) continue;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      received_.append(buffer, static_cast<size_t>(n));
    }
    for (int i = 0; i < n && running_; ++i) on_byte(buffer[i]);
  }
}

// How replies come: whole, in pieces, late, as garbage or not at all.
void SerialDevice::set_reply_mode(ReplyMode mode) {
  std::lock_guard<std::mutex> lock(mutex_);
  mode_ = mode;
}

// The line settings the device speaks.
void SerialDevice::expect_settings(const plat::SerialSettings& settings) {
  std::lock_guard<std::mutex> lock(mutex_);
  expected_ = settings;
}

// The line settings of the port now.
plat::SerialSettings SerialDevice::settings() const {
  plat::SerialSettings s;
  pty_.line_settings(&s);
  return s;
}

// Whether the port's settings are the device's own and raw (any when none are expected);
// a mismatch is counted.
bool SerialDevice::settings_right() {
  std::optional<plat::SerialSettings> expected;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    expected = expected_;
  }
  if (!expected) return true;
  plat::SerialSettings now = settings();
  bool right = now.baud == expected->baud && now.data_bits == expected->data_bits &&
               now.parity == expected->parity && now.stop_bits == expected->stop_bits &&
               pty_.is_raw();
  if (!right) ++wrong_settings_;
  return right;
}

// Everything the code under test sent since the last clear.
std::string SerialDevice::received() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return received_;
}

// Forgets what was received.
void SerialDevice::clear_received() {
  std::lock_guard<std::mutex> lock(mutex_);
  received_.clear();
}

// Waits until the received bytes contain text; false when timeout_ms passed first.
bool SerialDevice::wait_received(const std::string& text, int timeout_ms) const {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (std::chrono::steady_clock::now() < end) {
    if (received().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(2ms);
  }
  return received().find(text) != std::string::npos;
}

// Sends bytes now, outside any request.
void SerialDevice::send(const std::string& bytes) { pty_.write(bytes); }

// Sends a reply as the reply mode says; nothing when the line settings are wrong.
void SerialDevice::reply(const std::string& bytes) {
  if (!settings_right()) return;
  ReplyMode mode;
  int late;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    mode = mode_;
    late = late_ms_;
  }
  switch (mode) {
    case ReplyMode::good: pty_.write(bytes); break;
    case ReplyMode::pieces: {
      size_t third = bytes.size() / 3 + 1;
      for (size_t at = 0; at < bytes.size(); at += third) {
        if (at > 0) std::this_thread::sleep_for(12ms);
        pty_.write(bytes.substr(at, third));
      }
      break;
    }
    case ReplyMode::late:
      std::this_thread::sleep_for(std::chrono::milliseconds(late));
      pty_.write(bytes);
      break;
    case ReplyMode::garbage: {
      std::string junk(bytes.size(), '\0');
      for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>("#\x7f?%&\xfe*;"[i % 8]);
      pty_.write(junk);
      break;
    }
    case ReplyMode::silent: break;
  }
}

// The value times scale, rounded, as width digits padded with zeros (a minus sign first).
std::string fixed_digits(double value, double scale, int width) {
  int64_t n = static_cast<int64_t>(std::llround(value * scale));
  char text[40];
  if (n < 0)
    std::snprintf(text, sizeof text, "-%0*" PRId64, width - 1, -n);
  else
    std::snprintf(text, sizeof text, "%0*" PRId64, width, n);
  return text;
}

}  // namespace sim
