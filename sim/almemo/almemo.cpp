// Simulated ALMEMO data logger.
#include "sim/almemo.h"

#include <cstdio>

#include "sim/machine.h"

namespace sim {

// A logger on port COMn that expects the given line settings; it starts answering.
DataLogger::DataLogger(int port_number, plat::SerialSettings settings) : SerialDevice(port_number) {
  expect_settings(settings);
  start();
}
// Stops the logger.
DataLogger::~DataLogger() { stop(); }

// The line of a measuring point: element, connector and the temperature with its unit.
std::string DataLogger::record(int element, int connector, double celsius) {
  char text[40];
  std::snprintf(text, sizeof text, "%d%d: %+08.2f C\r\n", element, connector, celsius);
  return text;
}

// The measuring points the logger reports.
void DataLogger::set_points(const std::vector<Point>& points) {
  std::lock_guard<std::mutex> lock(mutex_);
  points_ = points;
}
// The reply sent in place of the points' records.
void DataLogger::set_reply_text(const std::string& reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  override_ = reply;
}
// The points follow the simulated machine's temperatures at each request.
void DataLogger::follow_machine() {
  std::lock_guard<std::mutex> lock(mutex_);
  machine_ = true;
}
// The workpiece, scale and air temperatures of the machine as points 00, 01 and 03.
std::vector<DataLogger::Point> DataLogger::machine_points() {
  using machine::Sensor;
  return {{0, 0, machine::temperature(Sensor::workpiece)},
          {0, 1, machine::temperature(Sensor::scale_x)},
          {0, 3, machine::temperature(Sensor::air)}};
}
// The requests ("S1") received.
int DataLogger::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

// Answers "S1" with the time line, a record for each point and ETX.
void DataLogger::on_byte(char c) {
  std::string answer;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    seen_ += c;
    if (seen_.size() > 2) seen_.erase(0, seen_.size() - 2);
    if (seen_ != "S1") return;
    seen_.clear();
    ++requests_;
    if (!override_.empty()) {
      answer = override_;
    } else {
      answer = "S 12:00:00\r\n";  // 'S' and nine bytes
      if (machine_) points_ = machine_points();
      for (const Point& p : points_) answer += record(p.element, p.connector, p.celsius);
      answer += '\x03';
    }
  }
  reply(answer);
}

}  // namespace sim
