// Simulated ALMEMO data logger.
#include "sim/almemo.h"

#include <cstdio>

#include "sim/machine.h"

namespace sim {

// A logger on COM<port_number> that expects the line settings given; it
// answers from the start.
DataLogger::DataLogger(int port_number, plat::SerialSettings settings) : SerialDevice(port_number) {
  expect_settings(settings);
  start();
}
// Stops the logger.
DataLogger::~DataLogger() { stop(); }

// The reply line of one channel: element and connector digits and the
// temperature ("01: +0020.00 C").
std::string DataLogger::record(int element, int connector, double celsius) {
  char text[40];
  std::snprintf(text, sizeof text, "%d%d: %+08.2f C\r\n", element, connector, celsius);
  return text;
}

// Sets the channels the next replies carry.
void DataLogger::set_points(const std::vector<Point>& points) {
  std::lock_guard<std::mutex> lock(mutex_);
  points_ = points;
}
// Makes every reply this text as it stands ("" goes back to the channels).
void DataLogger::set_reply_text(const std::string& reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  override_ = reply;
}
// Makes the replies carry the simulated machine's temperatures.
void DataLogger::follow_machine() {
  std::lock_guard<std::mutex> lock(mutex_);
  machine_ = true;
}
// The machine's workpiece, scale and air temperatures as channels 00, 01
// and 03.
std::vector<DataLogger::Point> DataLogger::machine_points() {
  using machine::Sensor;
  return {{0, 0, machine::temperature(Sensor::workpiece)},
          {0, 1, machine::temperature(Sensor::scale_x)},
          {0, 3, machine::temperature(Sensor::air)}};
}
// The number of "S1" requests answered.
int DataLogger::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

// Takes one byte; on "S1" replies with the header, the channel lines and ETX
// (or the text set).
void DataLogger::on_byte(char c) {
  std::string answer;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!request_arrived(seen_, c, "S1")) return;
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
