// Serial lines with receive events, periodic timers and a replaceable sleep.
//
// A serial device library that receives on a thread of its own (the motor and
// pump unit) opens its line here: every received byte is handed to a callback
// on the line's receive thread, in arrival order. Its periodic timer runs its
// ticks on a timer thread, one after the other (a tick never overlaps the
// next), and can be stopped from inside a tick. Its fixed pauses go through
// pause_ms(), whose sleep tests may replace to shorten the long waits.
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/serial.h"

namespace plat::serial_events {

// One serial line: open, write whole frames, receive bytes on a thread.
class SerialLine {
 public:
  using ByteHandler = std::function<void(uint8_t)>;

  SerialLine() = default;
  ~SerialLine();
  SerialLine(const SerialLine&) = delete;
  SerialLine& operator=(const SerialLine&) = delete;

  // Opens the port ("COMn", through the serial port layer) with the line
  // settings and starts the receive thread that calls on_byte for every byte
  // received. False when the port cannot be opened or set up; the line stays
  // closed then.
  bool open(const char* port_name, const plat::SerialSettings& settings, ByteHandler on_byte);
  // Stops the receive thread and closes the device. Harmless when closed.
  void close();
  bool is_open() const;
  // True while the device is there: false once the receive thread has seen
  // the other end hang up (a unit unplugged).
  bool connected() const { return connected_.load(); }

  // Writes the bytes as one unit (writes from several threads never
  // interleave), within the port's write time limit. False when the line is
  // closed, gone or the time limit passed.
  bool write(const uint8_t* data, size_t count);

  // A frame of a few bytes at 38400 Bd leaves in well under a millisecond; a
  // device that takes no byte for a second is not there.
  static constexpr int kWriteTimeoutMs = 1000;
  // The receive thread looks at its stop request at least this often.
  static constexpr int kReceivePollMs = 20;

 private:
  void receive_loop(int fd);

  mutable std::mutex write_mutex_;  // one frame at a time; guards port_
  plat::SerialPort port_;
  int wake_[2] = {-1, -1};          // pipe that wakes the receive thread to stop
  std::thread receiver_;
  std::atomic<bool> connected_{false};
  ByteHandler on_byte_;
};

// A periodic timer whose ticks run on a thread of its own. Ticks never
// overlap: the next tick is due one interval after the previous was due, or
// at once after a tick that ran longer than the interval. stop() may be called from inside a
// tick (no further tick follows) or from another thread (it returns once a
// running tick has finished).
class PeriodicTimer {
 public:
  using Tick = std::function<void()>;

  PeriodicTimer();
  ~PeriodicTimer();
  PeriodicTimer(const PeriodicTimer&) = delete;
  PeriodicTimer& operator=(const PeriodicTimer&) = delete;

  // Starts (or restarts) the ticks: the first one interval_ms from now.
  void start(uint32_t interval_ms, Tick tick);
  void stop();
  bool running() const;

 private:
  void loop();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable tick_done_;
  Tick tick_;
  uint32_t interval_ms_ = 0;
  bool running_ = false;
  bool in_tick_ = false;
  bool shutdown_ = false;
  uint64_t generation_ = 0;
  std::chrono::steady_clock::time_point due_;
  std::thread thread_;
};

// Sleeps for a fixed pause of a device protocol. Tests replace the sleep (for
// example by one that sleeps a tenth of the time) to shorten long waits; an
// empty hook restores the real sleep.
using SleepHook = std::function<void(uint32_t ms)>;
void pause_ms(uint32_t ms);
void set_sleep_hook(SleepHook hook);

}  // namespace plat::serial_events
