// Simulated serial temperature unit: up to 15 channels, single-letter
// requests without terminator, fixed-width replies, 9600 baud 8N1.
#pragma once
#include <string>

#include "sim/serialdev.h"

namespace sim {

class TemperatureUnit : public SerialDevice {
 public:
  explicit TemperatureUnit(int port_number);
  ~TemperatureUnit() override;

  // Reply to "S": nine bytes (digit at 1, letters 2..5, two digits 6..7,
  // channel-count letter at 8).
  void set_status(const std::string& nine_bytes);
  // Temperatures in degrees Celsius, sent as 7 digits of 0.0001 degrees.
  void set_channels(int count);
  void set_temperature(int channel, double celsius);
  // Sent as it stands in place of a channel's digits ("" back to its temperature).
  void set_channel_text(int channel, const std::string& text);
  // First byte of the reply to "T": 'T' data only, 't' data and 8 bytes
  // carrying three two-digit numbers at their offsets 2, 4 and 6.
  void set_reading_kind(char first, const std::string& extra8 = "..010203");
  void set_cycle(int seconds);

  std::string mode_command() const;   // last "V" command, 7 bytes
  int cycle() const;                  // last value set with "Z"
  bool paused() const;
  int requests(char letter) const;

 protected:
  void on_byte(char c) override;

 private:
  std::string status_ = "S1EMds07A";
  int channels_ = 10;
  double celsius_[15] = {};
  std::string texts_[15];
  char first_ = 'T';
  std::string extra_ = "..010203";
  int cycle_ = 10;
  bool paused_ = false;
  std::string mode_;
  std::string pending_;  // a command that waits for its argument bytes
  int counts_[128] = {};
};

}  // namespace sim
