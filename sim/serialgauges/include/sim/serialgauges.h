// Simulated serial length gauge, probe displays and the outside program
// that asks for values, each on a pseudo terminal with its own protocol.
#pragma once
#include <string>

#include "sim/serialdev.h"

namespace sim {

// Length gauge: each release with DC1 sends one number after a start
// character ('M', sign, digits, CR); DC3 stops it. In the
// reference-and-difference mode SO asks for the reference and CR for the
// value, both as 'P' and seven digits of 0.0001 mm. As partner of the
// test-sender mode it answers every frame with one byte, 'N', or 'Y' once
// enough frames came.
class LengthGauge : public SerialDevice {
 public:
  // A gauge on port COMn that expects the line settings given (19200 baud 8N1 unless told).
  explicit LengthGauge(int port_number,
                       plat::SerialSettings settings = {19200, 8, plat::Parity::none, 1, false, false});
  ~LengthGauge() override;
  void set_value_text(const std::string& text);   // what follows the start character ("" sends none)
  void set_start(char start);                     // 'M' (or 'P')
  void set_reference(int counts);                 // reply to SO
  void set_difference_value(int counts);          // reply to CR
  void set_yes_after(int frames);                 // test-sender partner (0: never)
  int frames() const;
  int releases() const;                           // DC1 received

 protected:
  void on_byte(char c) override;

 private:
  std::string value_text_ = "+12.3456";
  char start_ = 'M';
  int reference_ = 123456;
  int difference_ = 125000;
  int yes_after_ = 0;
  int frames_ = 0;
  int frame_bytes_ = 0;
  int releases_ = 0;
};

// Probe display answering "K" with 11 characters: 'M' and the value, or
// 'T' (key pressed) followed by a value reply.
class ProbeDisplay : public SerialDevice {
 public:
  explicit ProbeDisplay(int port_number);
  ~ProbeDisplay() override;
  void set_value(double value);
  void press_key();                 // the next reply starts with 'T'
  void set_reply_text(const std::string& eleven);  // overrides the value
  int queries() const;

  static std::string value_reply(double value);  // "M+0012.3456"

 protected:
  void on_byte(char c) override;

 private:
  double value_ = 1.5;
  bool key_ = false;
  std::string override_;
  int queries_ = 0;
};

// Second probe display type: frames "R  X= <value>mm" CR LF on request "?"
// CR LF, and key frames "T  " CR LF; 19200 baud, odd parity, 7 data bits.
class FrameDisplay : public SerialDevice {
 public:
  explicit FrameDisplay(int port_number);
  ~FrameDisplay() override;
  void set_value(double value);
  void set_frame(const std::string& frame);  // overrides the value frame
  void press_key();                          // a key frame before the next value frame
  int requests() const;

 protected:
  void on_byte(char c) override;

 private:
  double value_ = 2.5;
  std::string frame_;
  bool key_ = false;
  std::string line_;
  int requests_ = 0;
};

// A display that answers a trigger (STX, or "?" CR) with a reply text.
class TriggeredDisplay : public SerialDevice {
 public:
  TriggeredDisplay(int port_number, const std::string& trigger, plat::SerialSettings settings);
  ~TriggeredDisplay() override;
  void set_reply(const std::string& reply);
  int triggers() const;

  // Replies as the displays send them.
  static std::string nd281b_reply(const std::string& thirteen);  // 28 bytes
  static std::string three_axis_reply(const std::string& x, const std::string& y,
                                      const std::string& z);
  static plat::SerialSettings heidenhain_settings();  // 38400 baud, even, 7 data bits, 2 stop bits

 protected:
  void on_byte(char c) override;

 private:
  std::string trigger_;
  std::string reply_;
  std::string seen_;
  int triggers_ = 0;
};

// The outside program that asks for the current value: it sends a request
// and receives 18 bytes; 2400 baud, even parity, 7 data bits, 2 stop bits.
class ValueRequester : public SerialDevice {
 public:
  explicit ValueRequester(int port_number);
  ~ValueRequester() override;
  // Sends a request to the program's port.
  void request(const std::string& text) { send(text); }

 protected:
  // What the program receives is not looked at.
  void on_byte(char) override {}
};

}  // namespace sim
