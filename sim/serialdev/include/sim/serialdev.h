// Base of the simulated serial devices: a pseudo terminal that the code
// under test opens as "COMn", and a thread of the device that reads what
// comes in byte by byte and answers through reply().
//
// Every device checks the line settings that the code under test applied
// when a request arrives: with other settings than its own the device does
// not understand the request, so it does not answer, and counts it.
// Tests choose how replies come: whole, in pieces, late, as garbage, or not
// at all.
#pragma once
#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/serial.h"

namespace sim {

enum class ReplyMode {
  good,     // the reply at once
  pieces,   // the reply in three pieces with short gaps
  late,     // the reply after late_ms (longer than the reader waits)
  garbage,  // bytes of no meaning in place of the reply
  silent,   // no reply
};

class SerialDevice {
 public:
  explicit SerialDevice(int port_number);
  virtual ~SerialDevice();
  SerialDevice(const SerialDevice&) = delete;
  SerialDevice& operator=(const SerialDevice&) = delete;

  // Whether the pseudo terminal stands, and the path of its terminal side.
  bool ok() const { return pty_.is_open(); }
  const std::string& path() const { return pty_.path(); }

  void set_reply_mode(ReplyMode mode);
  // How long a late reply waits, in milliseconds.
  void set_late_ms(int ms) { late_ms_ = ms; }
  // Late replies sent so far; waits until n of them are sent (at most
  // timeout_ms), so that a test goes on once a late reply has come, however
  // slowly the machine runs.
  int late_replies_sent() const { return late_sent_; }
  bool wait_late_replies(int n, int timeout_ms) const;
  // Settings the device speaks; unset: any.
  void expect_settings(const plat::SerialSettings& settings);
  // Requests that arrived while the port was set otherwise.
  int wrong_settings() const { return wrong_settings_; }
  // Line settings of the port now.
  plat::SerialSettings settings() const;
  // Whether the port is in raw mode.
  bool raw() const { return pty_.is_raw(); }

  // Everything the code under test sent since the last clear.
  std::string received() const;
  void clear_received();
  // Waits until the received bytes contain text (at most timeout_ms).
  bool wait_received(const std::string& text, int timeout_ms) const;

  // Sends bytes now, outside any request.
  void send(const std::string& bytes);

 protected:
  // Called on the device's thread for every byte that arrives.
  virtual void on_byte(char c) = 0;
  // Answers a request as the reply mode says (and not at all when the line
  // settings are wrong).
  void reply(const std::string& bytes);
  // True when the port's settings are the device's own (counts a mismatch).
  bool settings_right();
  // Adds the byte c to seen, which keeps only as many of the last bytes as
  // request has; true, and seen is emptied, when they are the request.
  static bool request_arrived(std::string& seen, char c, const std::string& request);
  // Stops the device's thread; derived devices call it first in their
  // destructors, so that on_byte never runs on a half-destroyed device.
  void stop();
  // Starts the thread; derived devices call it at the end of their constructors.
  void start();

  mutable std::mutex mutex_;

 private:
  void run();

  plat::PtyDevice pty_;
  std::thread thread_;
  std::atomic<bool> running_{false};
  std::atomic<int> wrong_settings_{0};
  std::atomic<int> late_sent_{0};
  std::optional<plat::SerialSettings> expected_;
  ReplyMode mode_ = ReplyMode::good;
  int late_ms_ = 800;
  std::string received_;
};

// Text of a number as fixed digits: value x scale rounded, zero-padded to
// width (a minus sign takes the first place).
std::string fixed_digits(double value, double scale, int width);

}  // namespace sim
