// The simulated machine's model and its set-up file (see sim/machine.h).
#include "sim/machine.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "platform/paths.h"

namespace sim::machine {
namespace {

constexpr int sensor_count = 6;
constexpr double reference_temperature = 20.0;
constexpr double contact_tolerance_mm = 1e-9;

struct Model {
  Setup setup;
  double position[axis_count] = {0.0, 0.0, 0.0, 0.0};
  double reference[axis_count] = {0.0, 0.0, 0.0, 0.0};
  double temperature[sensor_count] = {20.0, 20.0, 20.0, 20.0, 20.0, 20.0};
  Gauge gauge = Gauge::none;
  int jog_direction = 0;
  double jog_speed = 0.0;
  std::mt19937 noise_source{1};
  bool loaded = false;
};

// The one machine of the process.
Model& model() {
  static Model m;
  return m;
}

// s without white space at its ends.
std::string trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

// s in small letters.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A decimal number in the "C" form; false when the text is not one.
bool number(const std::string& text, double& out) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  double v = 0.0;
  in >> v;
  if (in.fail()) return false;
  in >> std::ws;
  if (!in.eof()) return false;
  out = v;
  return true;
}

// The lowest position the slide may take: the gauge under the probe.
double floor_position() { return gauge_size(model().gauge); }

}  // namespace

// The host path of the set-up file: KUV_SIM_MACHINE when set, else simmachine.ini in the
// program folder.
std::string setup_path() {
  if (const char* named = std::getenv("KUV_SIM_MACHINE"); named && *named) return named;
  std::string folder = plat::program_folder();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + "simmachine.ini";
}

// The set-up of a file's text of "key = value" lines; keys missing or values that are no
// numbers keep their defaults.
Setup parse(const std::string& text) {
  std::map<std::string, std::string> values;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::string t = trim(line);
    if (t.empty() || t[0] == '#' || t[0] == ';') continue;
    size_t eq = t.find('=');
    if (eq == std::string::npos) continue;
    values[lower(trim(t.substr(0, eq)))] = trim(t.substr(eq + 1));
  }
  Setup s;
  auto num = [&](const char* key, double& field) {
    auto it = values.find(key);
    if (it != values.end()) number(it->second, field);
    return it != values.end();
  };
  num("setting_standard", s.setting_standard);
  num("workpiece", s.workpiece);
  num("temperature", s.temperature);
  s.workpiece_temperature = s.scale_temperature = s.air_temperature = s.temperature;
  num("workpiece_temperature", s.workpiece_temperature);
  num("scale_temperature", s.scale_temperature);
  num("air_temperature", s.air_temperature);
  num("workpiece_expansion", s.workpiece_expansion);
  num("scale_expansion", s.scale_expansion);
  num("noise", s.noise);
  if (s.noise < 0.0) s.noise = 0.0;
  num("position", s.position);
  num("second_axis", s.second_axis);
  double seed = 1.0;
  if (num("seed", seed) && seed >= 0.0) s.seed = static_cast<unsigned>(seed);

  s.gauge = s.workpiece > 0.0 ? Gauge::workpiece
            : s.setting_standard > 0.0 ? Gauge::setting_standard : Gauge::none;
  if (auto it = values.find("gauge"); it != values.end()) {
    std::string g = lower(it->second);
    if (g == "workpiece") s.gauge = Gauge::workpiece;
    else if (g == "setting_standard") s.gauge = Gauge::setting_standard;
    else if (g == "none") s.gauge = Gauge::none;
  }
  if (auto it = values.find("counter_fault"); it != values.end()) {
    static const std::map<std::string, CounterFault> faults = {
        {"none", CounterFault::none},          {"status", CounterFault::status},
        {"amplitude", CounterFault::amplitude}, {"contamination", CounterFault::contamination},
        {"frequency", CounterFault::frequency}, {"latch", CounterFault::latch}};
    if (auto f = faults.find(lower(it->second)); f != faults.end()) s.counter_fault = f->second;
  }
  return s;
}

// Puts the machine into the state of a set-up: temperatures, noise, the slide on the gauge
// (or at the set-up's position without one), jogging stopped.
void apply(const Setup& s) {
  Model& m = model();
  m.setup = s;
  m.temperature[static_cast<int>(Sensor::scale_x)] = s.scale_temperature;
  m.temperature[static_cast<int>(Sensor::scale_2)] = s.scale_temperature;
  m.temperature[static_cast<int>(Sensor::workpiece)] = s.workpiece_temperature;
  m.temperature[static_cast<int>(Sensor::workpiece_2)] = s.workpiece_temperature;
  m.temperature[static_cast<int>(Sensor::fifth)] = s.temperature;
  m.temperature[static_cast<int>(Sensor::air)] = s.air_temperature;
  m.noise_source.seed(s.seed);
  for (int a = 0; a < axis_count; ++a) {
    m.position[a] = 0.0;
    m.reference[a] = 0.0;
  }
  m.jog_direction = 0;
  m.jog_speed = 0.0;
  m.gauge = s.gauge;
  m.position[0] = s.gauge == Gauge::none ? s.position : gauge_size(s.gauge);
  m.position[1] = s.second_axis;
  m.loaded = true;
}

// Loads the set-up file of a host path; false (and the default set-up) when it is missing.
bool load(const std::string& host_path) {
  std::ifstream in(host_path, std::ios::binary);
  if (!in) {
    apply(Setup{});
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  apply(parse(text.str()));
  return true;
}

// Loads the set-up file of setup_path.
bool load() { return load(setup_path()); }

// Loads the set-up file unless one was loaded.
void ensure_loaded() {
  if (!model().loaded) load();
}

// The machine goes back to the default set-up.
void reset() { apply(Setup{}); }

// The set-up in use.
const Setup& setup() { return model().setup; }

// The size of a gauge in mm at the workpiece temperature now (0 for none).
double gauge_size(Gauge gauge) {
  const Model& m = model();
  double size = gauge == Gauge::workpiece          ? m.setup.workpiece
                : gauge == Gauge::setting_standard ? m.setup.setting_standard
                                                   : 0.0;
  if (size <= 0.0) return 0.0;
  double t = m.temperature[static_cast<int>(Sensor::workpiece)];
  return size * (1.0 + m.setup.workpiece_expansion * 1e-6 * (t - reference_temperature));
}

// Puts a gauge under the probe; the slide stands no lower than its top.
void select_gauge(Gauge gauge) {
  ensure_loaded();
  model().gauge = gauge;
  if (model().position[0] < floor_position()) model().position[0] = floor_position();
}

// The gauge under the probe.
Gauge gauge() { return model().gauge; }

// The position of an axis in mm (0 for an unknown axis).
double position(int axis) {
  ensure_loaded();
  return axis >= 0 && axis < axis_count ? model().position[axis] : 0.0;
}

// Moves an axis to a position in mm; axis 0 stops on the gauge.
void place(int axis, double mm) {
  ensure_loaded();
  if (axis < 0 || axis >= axis_count) return;
  if (axis == 0 && mm < floor_position()) mm = floor_position();
  model().position[axis] = mm;
}

// Whether the probe touches the gauge.
bool contact() {
  ensure_loaded();
  return model().gauge != Gauge::none &&
         std::fabs(model().position[0] - floor_position()) <= contact_tolerance_mm;
}

// Jogs axis 0 in a direction (-1, 0 stops, 1) at a speed in mm/s.
void jog(int direction, double mm_per_s) {
  ensure_loaded();
  model().jog_direction = direction < 0 ? -1 : direction > 0 ? 1 : 0;
  model().jog_speed = std::fabs(mm_per_s);
}

// Moves the jogging slide on by the seconds given; it stops when it comes down on the gauge.
void advance(double seconds) {
  ensure_loaded();
  Model& m = model();
  if (m.jog_direction == 0 || seconds <= 0.0) return;
  place(0, m.position[0] + m.jog_direction * m.jog_speed * seconds);
  if (contact() && m.jog_direction < 0) m.jog_direction = 0;  // stopped on the gauge
}

// What the scale of an axis reads in mm: the position shrunk by the scale's expansion
// at its temperature, with the set-up's noise.
double scale_reading(int axis) {
  ensure_loaded();
  Model& m = model();
  if (axis < 0 || axis >= axis_count) return 0.0;
  int sensor = static_cast<int>(axis == 1 ? Sensor::scale_2 : Sensor::scale_x);
  double grown = 1.0 + m.setup.scale_expansion * 1e-6 * (m.temperature[sensor] - reference_temperature);
  double value = m.position[axis] / grown;
  if (m.setup.noise > 0.0) {
    std::normal_distribution<double> noise(0.0, m.setup.noise);
    value += noise(m.noise_source);
  }
  return value;
}

// The position of an axis's reference mark in mm.
double reference_mark(int axis) {
  ensure_loaded();
  return axis >= 0 && axis < axis_count ? model().reference[axis] : 0.0;
}

// Sets the position of an axis's reference mark in mm.
void set_reference_mark(int axis, double mm) {
  ensure_loaded();
  if (axis >= 0 && axis < axis_count) model().reference[axis] = mm;
}

// The temperature of a sensor in degrees Celsius.
double temperature(Sensor sensor) {
  ensure_loaded();
  return model().temperature[static_cast<int>(sensor)];
}

// Sets the temperature of a sensor in degrees Celsius.
void set_temperature(Sensor sensor, double degc) {
  ensure_loaded();
  model().temperature[static_cast<int>(sensor)] = degc;
}

// The standard deviation of the scale noise in mm (0: none).
void set_noise(double sd_mm) {
  ensure_loaded();
  model().setup.noise = sd_mm > 0.0 ? sd_mm : 0.0;
}

// The fault the counter card shows on axis 0.
CounterFault counter_fault() {
  ensure_loaded();
  return model().setup.counter_fault;
}

// Sets the fault the counter card shows on axis 0.
void set_counter_fault(CounterFault fault) {
  ensure_loaded();
  model().setup.counter_fault = fault;
}

}  // namespace sim::machine
