// The device thread, reply modes and settings check of the simulated serial devices.
#include "sim/serialdev.h"

#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>

namespace sim {

using namespace std::chrono_literals;

// A device on a fresh pseudo terminal that COM<port_number> opens.
SerialDevice::SerialDevice(int port_number) {
  if (pty_.create()) pty_.attach_as_port(port_number);
}

// Stops the device.
SerialDevice::~SerialDevice() { stop(); }

// Starts the device's thread (once, and only with a line).
void SerialDevice::start() {
  if (!pty_.is_open() || running_) return;
  running_ = true;
  thread_ = std::thread([this] { run(); });
}

// Stops the device's thread.
void SerialDevice::stop() {
  running_ = false;
  if (thread_.joinable()) thread_.join();
}

// The device's thread: notes every byte received and hands it to on_byte.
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

// Sets how replies go out: good, in pieces, late, as garbage or not at all.
void SerialDevice::set_reply_mode(ReplyMode mode) {
  std::lock_guard<std::mutex> lock(mutex_);
  mode_ = mode;
}

// Sets the line settings the device answers on.
void SerialDevice::expect_settings(const plat::SerialSettings& settings) {
  std::lock_guard<std::mutex> lock(mutex_);
  expected_ = settings;
}

// The settings the library applied to the line.
plat::SerialSettings SerialDevice::settings() const {
  plat::SerialSettings s;
  pty_.line_settings(&s);
  return s;
}

// Adds the byte c to seen, keeping only as many of the last bytes as the
// request has; true, and seen is emptied, when they are the request.
bool SerialDevice::request_arrived(std::string& seen, char c, const std::string& request) {
  seen += c;
  if (seen.size() > request.size()) seen.erase(0, seen.size() - request.size());
  if (seen != request) return false;
  seen.clear();
  return true;
}

// True when no settings are expected or the line has them and is raw; a
// wrong line is counted.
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

// Everything received so far.
std::string SerialDevice::received() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return received_;
}

// Forgets what was received.
void SerialDevice::clear_received() {
  std::lock_guard<std::mutex> lock(mutex_);
  received_.clear();
}

// Waits up to timeout_ms until text has been received; true when it has.
bool SerialDevice::wait_received(const std::string& text, int timeout_ms) const {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (std::chrono::steady_clock::now() < end) {
    if (received().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(2ms);
  }
  return received().find(text) != std::string::npos;
}

// Waits up to timeout_ms until n late replies have been sent; true when
// they have.
bool SerialDevice::wait_late_replies(int n, int timeout_ms) const {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (late_sent_ < n && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(2ms);
  return late_sent_ >= n;
}

// Sends bytes at once, whatever the reply mode and settings.
void SerialDevice::send(const std::string& bytes) { pty_.write(bytes); }

// Sends a reply in the reply mode set; nothing on a line with wrong settings.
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
      ++late_sent_;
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

// value times scale, rounded, in width digits with leading zeros (a minus
// sign taking one of them).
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
