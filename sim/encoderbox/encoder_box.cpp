// Simulated encoder box.
#include "sim/encoderbox.h"

#include <cstdio>

namespace sim {

// A box on COM<port_number> at 115200 8N1, answering from the start.
EncoderBox::EncoderBox(int port_number) : SerialDevice(port_number) {
  expect_settings({115200, 8, plat::Parity::none, 1, false, false});
  start();
}
// Stops the box.
EncoderBox::~EncoderBox() { stop(); }

// The texts and values the box answers with: version, serial number, the
// position and reference status of axis 0-2 (x, y, z), the foot switch.
void EncoderBox::set_version(const std::string& version) {
  std::lock_guard<std::mutex> lock(mutex_);
  version_ = version;
}
// The answer to "?serialnr".
void EncoderBox::set_serial(const std::string& serial) {
  std::lock_guard<std::mutex> lock(mutex_);
  serial_ = serial;
}
// The position of an axis (0 to 2) that "?pos" answers.
void EncoderBox::set_position(int axis, double position) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (axis >= 0 && axis < 3) position_[axis] = position;
}
// The reference status of an axis (0 to 2) that "?encrefstatusl" answers.
void EncoderBox::set_reference_status(int axis, const std::string& status) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (axis >= 0 && axis < 3) reference_[axis] = status;
}
// The answer to "?footswitchl".
void EncoderBox::set_foot_switch(const std::string& answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  foot_ = answer;
}
// The command lines received so far (without CR), and their clearing.
std::vector<std::string> EncoderBox::commands() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return commands_;
}
// Forgets the commands received.
void EncoderBox::clear_commands() {
  std::lock_guard<std::mutex> lock(mutex_);
  commands_.clear();
}

// The answer line of a query (without CR), empty for settings and unknown queries.
std::string EncoderBox::answer_to(const std::string& command) const {
  auto axis_of = [](char letter) { return letter == 'y' ? 1 : letter == 'z' ? 2 : 0; };
  char text[96];
  if (command == "?version") return version_;
  if (command == "?serialnr") return serial_;
  if (command == "?encperiod") return "0.02000 0.02000 0.02000";
  if (command == "?encrefstatusl") return reference_[0] + " " + reference_[1] + " " + reference_[2];
  if (command.rfind("?encrefstatusl ", 0) == 0 && command.size() == 16)
    return reference_[axis_of(command[15])];
  if (command == "?pos") {
    std::snprintf(text, sizeof text, "%.5f %.5f %.5f", position_[0], position_[1], position_[2]);
    return text;
  }
  if (command.rfind("?pos ", 0) == 0 && command.size() == 6) {
    std::snprintf(text, sizeof text, "%.5f", position_[axis_of(command[5])]);
    return text;
  }
  if (command.rfind("?encsin ", 0) == 0 || command.rfind("?enccos ", 0) == 0) return "0.512";
  if (command.rfind("?hwcount ", 0) == 0) return "1024";
  if (command == "?footswitchl") return foot_;
  return "";
}

// Takes one byte; at CR notes the command and answers a query.
void EncoderBox::on_byte(char c) {
  std::string answer;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (c != '\r') {
      if (line_.size() < 200) line_ += c;
      return;
    }
    commands_.push_back(line_);
    answer = answer_to(line_);
    line_.clear();
  }
  if (!answer.empty()) reply(answer + "\r");
}

}  // namespace sim
