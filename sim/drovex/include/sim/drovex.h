// A simulated motor and pump unit of the vertical stand on a pseudo terminal.
//
// The unit takes frames (STX, length character, address, command, check byte
// making the byte sum 0, CR) and answers with '$' frames of the same form:
// "$P"/"$p" for the pump state (after a pump command, on the pump-state query
// "$P", and unasked every announce interval, the way the unit makes itself
// known), "$e" when the probe touches down during a downward move or while
// the measuring force is held. Tests
// point KUV_COMn at device() and steer the unit: silence, replies in pieces,
// garbage, unplugging.
#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/serial.h"

namespace sim {

class DrovexUnit {
 public:
  DrovexUnit();
  ~DrovexUnit();
  DrovexUnit(const DrovexUnit&) = delete;
  DrovexUnit& operator=(const DrovexUnit&) = delete;

  // Host path of the pseudo terminal the library opens.
  const std::string& device() const { return pty_.path(); }
  // Line settings the library applied to the terminal.
  bool line_settings(plat::SerialSettings* out) const;

  // Sends the pump-state reply unasked every `ms` milliseconds; 0 keeps the
  // unit silent unless asked (a port where nothing announces itself).
  void set_announce_ms(int ms) { announce_ms_ = ms; }
  // When false the unit answers nothing at all (not even the query).
  void set_answering(bool on) { answering_ = on; }
  // Sends replies byte by byte with this pause between the bytes.
  void set_piece_pause_ms(int ms) { piece_pause_ms_ = ms; }
  // Reports contact ("$e") this long after a downward move or hold-force
  // frame; -1 never.
  void set_contact_after_ms(int ms) { contact_after_ms_ = ms; }

  // Sends raw bytes to the library, or a '$' reply with its right check byte.
  void send_raw(const std::string& bytes);
  void send_reply(char state);          // '$' followed by state: 'e', 'E', 'P', 'p'
  static std::string reply_frame(char state);

  // Closes the unit's end of the line, as if the unit were unplugged.
  void unplug();

  // Frames received with a right check byte and length, in order, each as
  // the bytes between the address and the check byte (the command), with
  // the address ('0' or '2') in front: "0H", "2s", "0G+25", ...
  std::vector<std::string> commands() const;
  // Byte runs received that were no valid frame.
  int rejected() const { return rejected_.load(); }
  bool pump_on() const { return pump_on_.load(); }
  void clear_commands();
  // Waits (at most timeout_ms) until at least n commands have arrived.
  bool wait_for_commands(size_t n, int timeout_ms) const;

 private:
  void run();
  void handle(const std::string& frame);
  void write_bytes(const std::string& bytes);

  plat::PtyDevice pty_;
  int master_ = -1;
  std::atomic<int> announce_ms_{200};
  std::atomic<bool> answering_{true};
  std::atomic<int> piece_pause_ms_{0};
  std::atomic<int> contact_after_ms_{-1};
  std::atomic<bool> pump_on_{false};
  std::atomic<bool> stop_{false};
  std::atomic<bool> unplugged_{false};
  std::atomic<int> rejected_{0};
  mutable std::mutex mutex_;  // commands_, contact_due_, writes
  std::vector<std::string> commands_;
  bool contact_pending_ = false;
  std::chrono::steady_clock::time_point contact_due_;
  std::mutex write_mutex_;
  std::thread thread_;
};

}  // namespace sim
