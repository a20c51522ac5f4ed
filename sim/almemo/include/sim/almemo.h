// Simulated ALMEMO data logger: on "S1" it sends a header ('S' and nine
// bytes), one record per measuring point ("<element><connector>:" value
// "C", CR LF) and ETX. Its points are set, or follow the simulated
// machine: the gauges' temperature on connector 0, the X scale's on
// connector 1 and the air's on connector 3 (the air sensor's connector with
// the thermio key "Air_sensor=3").
#pragma once
#include <string>
#include <vector>

#include "sim/serialdev.h"

namespace sim {

class DataLogger : public SerialDevice {
 public:
  struct Point {
    int element;    // 0 first, 1 second element of the connector
    int connector;  // 0..4
    double celsius;
  };
  // A logger on port COMn that expects the line settings given (9600 baud 8N1 unless told).
  explicit DataLogger(int port_number,
                      plat::SerialSettings settings = {9600, 8, plat::Parity::none, 1, false, false});
  ~DataLogger() override;
  void set_points(const std::vector<Point>& points);
  // The points from the simulated machine's temperatures at each request.
  void follow_machine();
  // The points follow_machine reports for the machine now.
  static std::vector<Point> machine_points();
  // The reply as sent, for records written by hand.
  void set_reply_text(const std::string& reply);
  int requests() const;

  static std::string record(int element, int connector, double celsius);

 protected:
  void on_byte(char c) override;

 private:
  std::vector<Point> points_;
  bool machine_ = false;
  std::string override_;
  std::string seen_;
  int requests_ = 0;
};

}  // namespace sim
