// Simulated serial temperature unit.
#include "sim/tempunit.h"

#include <cstdio>
#include <cstdlib>

namespace sim {

// A unit on COM<port_number> at 9600 8N1 with channels at 20.0, 20.1, ...
// °C, answering from the start.
TemperatureUnit::TemperatureUnit(int port_number) : SerialDevice(port_number) {
  expect_settings({9600, 8, plat::Parity::none, 1, false, false});
  for (int i = 0; i < 15; ++i) celsius_[i] = 20.0 + i * 0.1;
  start();
}

// Stops the unit.
TemperatureUnit::~TemperatureUnit() { stop(); }

// What the unit answers with: the status reply, the channel count, the
// temperature of a channel (0-14), the reading's first letter and its eight
// extra bytes, the cycle time.
void TemperatureUnit::set_status(const std::string& nine_bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  status_ = nine_bytes;
}
// The number of channels the reply to "T" carries.
void TemperatureUnit::set_channels(int count) {
  std::lock_guard<std::mutex> lock(mutex_);
  channels_ = count;
}
// The temperature of a channel (0 to 14) in degrees Celsius.
void TemperatureUnit::set_temperature(int channel, double celsius) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (channel >= 0 && channel < 15) celsius_[channel] = celsius;
}
// A text the reply carries in place of a channel's digits, "" for its temperature.
void TemperatureUnit::set_channel_text(int channel, const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (channel >= 0 && channel < 15) texts_[channel] = text;
}
// The first byte of the reply to "T" ('T' or 't') and the 8 bytes 't' adds.
void TemperatureUnit::set_reading_kind(char first, const std::string& extra8) {
  std::lock_guard<std::mutex> lock(mutex_);
  first_ = first;
  extra_ = extra8;
}
// The measuring cycle in seconds, as "z" answers it.
void TemperatureUnit::set_cycle(int seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  cycle_ = seconds;
}
// What the library set: the last mode command, the cycle time, whether the
// measuring is halted, and how often a request letter came.
std::string TemperatureUnit::mode_command() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return mode_;
}
// The measuring cycle last set with "Z" (or set by the test).
int TemperatureUnit::cycle() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return cycle_;
}
// Whether measuring is paused ("b"; "c" goes on).
bool TemperatureUnit::paused() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return paused_;
}
// How often a command letter came.
int TemperatureUnit::requests(char letter) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return counts_[letter & 0x7F];
}

// Takes one byte: a request letter is answered, a mode or cycle command
// gathered until it is whole.
void TemperatureUnit::on_byte(char c) {
  std::string answer;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!pending_.empty()) {
      pending_ += c;
      if (pending_[0] == 'V' && pending_.size() == 7) {
        mode_ = pending_;
        pending_.clear();
      } else if (pending_[0] == 'Z' && pending_.size() == 6) {
        cycle_ = std::atoi(pending_.c_str() + 1);
        pending_.clear();
      }
      return;
    }
    ++counts_[c & 0x7F];
    switch (c) {
      case 'S': answer = status_; break;
      case 'V':
      case 'Z': pending_ = c; break;
      case 'b': paused_ = true; break;
      case 'c': paused_ = false; break;
      case 'z': {
        char text[8];
        std::snprintf(text, sizeof text, "z%05d", cycle_ % 100000);
        answer = text;
        break;
      }
      case 'T':
        answer = first_;
        for (int i = 0; i < channels_ && i < 15; ++i)
          answer += texts_[i].empty() ? fixed_digits(celsius_[i], 10000.0, 7) : texts_[i];
        if (first_ != 'T') answer += extra_.substr(0, 8);
        break;
      default: break;
    }
  }
  if (!answer.empty()) reply(answer);
}

}  // namespace sim
