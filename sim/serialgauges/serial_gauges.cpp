// Simulated length gauge, probe displays and value requester.
#include "sim/serialgauges.h"

#include <cstdio>

namespace sim {

namespace {
constexpr char dc1 = 0x11, shift_out = 0x0E;
}

// ---- length gauge ----

// A gauge on COM<port_number> that expects settings, answering from the start.
LengthGauge::LengthGauge(int port_number, plat::SerialSettings settings) : SerialDevice(port_number) {
  expect_settings(settings);
  start();
}
// Stops the gauge.
LengthGauge::~LengthGauge() { stop(); }

// What the gauge answers with: the value text after a release (DC1) and its
// start character, the reference (SO) and difference (CR) counts, and after
// how many test-sender frames it answers "Y".
void LengthGauge::set_value_text(const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  value_text_ = text;
}
// The start character of the number ('M' or 'P').
void LengthGauge::set_start(char start) {
  std::lock_guard<std::mutex> lock(mutex_);
  start_ = start;
}
// The reference sent for SO, in counts of 0.0001 mm.
void LengthGauge::set_reference(int counts) {
  std::lock_guard<std::mutex> lock(mutex_);
  reference_ = counts;
}
// The value sent for CR, in counts of 0.0001 mm.
void LengthGauge::set_difference_value(int counts) {
  std::lock_guard<std::mutex> lock(mutex_);
  difference_ = counts;
}
// The test-sender frame after which the gauge answers 'Y' (0: never).
void LengthGauge::set_yes_after(int frames) {
  std::lock_guard<std::mutex> lock(mutex_);
  yes_after_ = frames;
}
// The test-sender frames and the releases received so far.
int LengthGauge::frames() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return frames_;
}
// The releases (DC1) received.
int LengthGauge::releases() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return releases_;
}

// Takes one byte and answers a release, a reference or difference request
// or a whole test-sender frame.
void LengthGauge::on_byte(char c) {
  std::string answer;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (frame_bytes_ > 0) {  // inside a test-sender frame of 12 bytes
      if (--frame_bytes_ == 0) {
        ++frames_;
        answer = yes_after_ > 0 && frames_ >= yes_after_ ? "Y" : "N";
      }
    } else if (c == 'M') {
      frame_bytes_ = 11;
    } else if (c == dc1) {
      ++releases_;
      // Every release sends one number. (Waiting for DC3 before the next one
      // would make a DC3 that a reopening of the port discarded from the
      // terminal's queue hold the gauge for good.)
      if (!value_text_.empty()) answer = std::string(1, start_) + value_text_ + "\r";
    } else if (c == shift_out) {
      char text[16];
      std::snprintf(text, sizeof text, "P%07d\r", reference_);
      answer = text;
    } else if (c == '\r') {
      char text[16];
      std::snprintf(text, sizeof text, "P%07d\r", difference_);
      answer = text;
    }
  }
  if (!answer.empty()) reply(answer);
}

// ---- probe display ----

// A probe display on COM<port_number>, answering from the start; the
// destructor stops it.
ProbeDisplay::ProbeDisplay(int port_number) : SerialDevice(port_number) { start(); }
ProbeDisplay::~ProbeDisplay() { stop(); }

// The display's 11-byte reply of value ("M+0001.2345").
std::string ProbeDisplay::value_reply(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "M%+010.4f", value);
  return std::string(text).substr(0, 11);
}

// What the display answers with: the value, a key press sent once before
// the next value, a reply text of its own; and the queries counted.
void ProbeDisplay::set_value(double value) {
  std::lock_guard<std::mutex> lock(mutex_);
  value_ = value;
}
// The next reply starts with 'T', as when the key was pressed.
void ProbeDisplay::press_key() {
  std::lock_guard<std::mutex> lock(mutex_);
  key_ = true;
}
// The 11 characters the display sends in place of the value.
void ProbeDisplay::set_reply_text(const std::string& eleven) {
  std::lock_guard<std::mutex> lock(mutex_);
  override_ = eleven;
}
// The queries ("K") received.
int ProbeDisplay::queries() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queries_;
}

// Answers a query ("K") with the value, after a key press with "T" first.
void ProbeDisplay::on_byte(char c) {
  if (c != 'K') return;  // set-up characters change nothing here
  std::string answer;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++queries_;
    std::string value = override_.empty() ? value_reply(value_) : override_;
    if (key_) answer = "T" + value.substr(1);
    answer += value;
    key_ = false;
  }
  reply(answer);
}

// ---- frame display ----

// A frame display on COM<port_number> at 19200 7O1, answering from the
// start; the destructor stops it.
FrameDisplay::FrameDisplay(int port_number) : SerialDevice(port_number) {
  expect_settings({19200, 7, plat::Parity::odd, 1, false, false});
  start();
}
// Stops the display.
FrameDisplay::~FrameDisplay() { stop(); }

// What the display answers with: the value, a frame of its own, a key press
// sent once; and the requests counted.
void FrameDisplay::set_value(double value) {
  std::lock_guard<std::mutex> lock(mutex_);
  value_ = value;
}
// The frame the display sends in place of the value frame.
void FrameDisplay::set_frame(const std::string& frame) {
  std::lock_guard<std::mutex> lock(mutex_);
  frame_ = frame;
}
// A key frame goes before the next value frame.
void FrameDisplay::press_key() {
  std::lock_guard<std::mutex> lock(mutex_);
  key_ = true;
}
// The requests received.
int FrameDisplay::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

// Answers a request ("?" CR LF) with the value frame, after a key press
// with "T" first.
void FrameDisplay::on_byte(char c) {
  std::string answer;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!request_arrived(line_, c, "?\r\n")) return;
    ++requests_;
    if (key_) answer = "T  \r\n";
    key_ = false;
    if (!frame_.empty()) {
      answer += frame_;
    } else {
      char text[40];
      std::snprintf(text, sizeof text, "R  X= %.4fmm\r\n", value_);
      answer += text;
    }
  }
  reply(answer);
}

// ---- displays answering a trigger ----

// A display on COM<port_number> that expects settings and answers its reply
// to trigger; the destructor stops it.
TriggeredDisplay::TriggeredDisplay(int port_number, const std::string& trigger,
                                   plat::SerialSettings settings)
    : SerialDevice(port_number), trigger_(trigger) {
  expect_settings(settings);
  start();
}
// Stops the display.
TriggeredDisplay::~TriggeredDisplay() { stop(); }

// The line of the Heidenhain displays: 38400 7E2.
plat::SerialSettings TriggeredDisplay::heidenhain_settings() {
  return {38400, 7, plat::Parity::even, 2, false, false};
}

// The ND 281 B reply of a 13-character value (28 bytes with unit and CR LF).
std::string TriggeredDisplay::nd281b_reply(const std::string& thirteen) {
  std::string r = thirteen;
  r.resize(13, ' ');
  r += "   mm        ";
  r += "\r\n";
  return r;  // 28 bytes
}

// The three-axis reply of the x, y and z texts.
std::string TriggeredDisplay::three_axis_reply(const std::string& x, const std::string& y,
                                               const std::string& z) {
  return "X= " + x + " Y= " + y + " Z= " + z + "\r\n";
}

// Sets the reply to a trigger; and the triggers counted.
void TriggeredDisplay::set_reply(const std::string& reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  reply_ = reply;
}
// The triggers received.
int TriggeredDisplay::triggers() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return triggers_;
}

// Answers the trigger when its last byte comes.
void TriggeredDisplay::on_byte(char c) {
  std::string answer;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!request_arrived(seen_, c, trigger_)) return;
    ++triggers_;
    answer = reply_;
  }
  if (!answer.empty()) reply(answer);
}

// ---- value requester ----

// A requester on COM<port_number> at 2400 7E2, running from the start; the
// destructor stops it.
ValueRequester::ValueRequester(int port_number) : SerialDevice(port_number) {
  expect_settings({2400, 7, plat::Parity::even, 2, false, false});
  start();
}
// Stops the program.
ValueRequester::~ValueRequester() { stop(); }

}  // namespace sim
