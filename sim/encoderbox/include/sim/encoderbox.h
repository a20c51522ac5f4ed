// Simulated encoder box: text commands ended by CR; queries ("?...") are
// answered with one line ended by CR, settings ("!...") silently taken;
// 115200 baud, 8N1.
#pragma once
#include <string>
#include <vector>

#include "sim/serialdev.h"

namespace sim {

class EncoderBox : public SerialDevice {
 public:
  explicit EncoderBox(int port_number);
  ~EncoderBox() override;

  void set_version(const std::string& version);      // "SensorReady 3D ...", "PROFILER ST ..."
  void set_serial(const std::string& serial);
  void set_position(int axis, double position);      // 0 x, 1 y, 2 z
  void set_reference_status(int axis, const std::string& status);  // answer of "?encrefstatusl <axis>"
  void set_foot_switch(const std::string& answer);   // "1 0 0", "0 0 0"
  // Commands received, without their CR, in order.
  std::vector<std::string> commands() const;
  void clear_commands();

 protected:
  void on_byte(char c) override;

 private:
  std::string answer_to(const std::string& command) const;

  std::string version_ = "SensorReady 3D V2.1";
  std::string serial_ = "4711";
  double position_[3] = {1.5, -2.25, 10.0};
  std::string reference_[3] = {"0", "0", "0"};
  std::string foot_ = "0 0 0";
  std::string line_;
  std::vector<std::string> commands_;
};

}  // namespace sim
