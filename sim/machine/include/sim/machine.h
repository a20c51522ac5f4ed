// The simulated length measuring machine, for tests and the demo run.
//
// One model of the machine that the simulated counter card (and later the
// laser, the probe card and the stand) reads: the measuring slide's position
// on the X axis, the second axis and the probe channels, the probe's contact
// with the gauge under it, the reference marks, the temperatures of the
// scales, the gauges and the air, the scale's read-out noise and a counter
// fault.
//
// Geometry: a position is the distance of the probe from the measuring zero
// in mm. A gauge under the probe holds the slide at its size (at the gauge's
// temperature): the slide never goes below it, a jog towards it stops on it,
// and it is in contact there. What a scale reads is the slide position
// measured with a scale at its own temperature, plus noise: a warm gauge
// reads larger, a warm scale smaller.
//
// The case comes from a set-up file of key=value lines (keys without regard
// to case, blanks around the parts ignored, "#" and ";" lines are comments):
//   setting_standard=   size of the setting standard in mm
//   workpiece=          size the probe touches on the gauge under test in mm
//                       (for a thread the size over the wires)
//   temperature=        every temperature of the machine in degC (default 20)
//   workpiece_temperature=  the gauges' temperature (default: temperature)
//   scale_temperature=  the scales' temperature (default: temperature)
//   air_temperature=    the air's temperature (default: temperature)
//   workpiece_expansion=  the gauges' expansion coefficient in 1e-6/K (11.5)
//   scale_expansion=    the scales' expansion coefficient in 1e-6/K (8)
//   noise=              standard deviation of each scale reading in mm (0)
//   gauge=              workpiece, setting_standard or none: the gauge under
//                       the probe at start (default the workpiece when one
//                       is given, else the setting standard, else none)
//   position=           the slide's start position when no gauge is under it
//   second_axis=        the second axis' position (default 0)
//   counter_fault=      none, status, amplitude, contamination, frequency or
//                       latch: a fault of the X counter channel
//   seed=               seed of the noise (default 1)
// The file is the one named by KUV_SIM_MACHINE, else "simmachine.ini" in
// the program folder; without one the machine has no gauges, 20 degC and no
// noise.
#pragma once
#include <string>

namespace sim::machine {

enum class Gauge { none, setting_standard, workpiece };
enum class Sensor { scale_x, scale_2, workpiece, workpiece_2, fifth, air };
enum class CounterFault { none, status, amplitude, contamination, frequency, latch };

// Axes of the model: the slide (X), the second axis, two probe channels.
constexpr int axis_count = 4;

struct Setup {
  double setting_standard = 0.0;
  double workpiece = 0.0;
  double temperature = 20.0;
  double workpiece_temperature = 20.0;
  double scale_temperature = 20.0;
  double air_temperature = 20.0;
  double workpiece_expansion = 11.5;
  double scale_expansion = 8.0;
  double noise = 0.0;
  Gauge gauge = Gauge::none;
  double position = 0.0;
  double second_axis = 0.0;
  CounterFault counter_fault = CounterFault::none;
  unsigned seed = 1;
};

// The set-up file's host path: KUV_SIM_MACHINE, else simmachine.ini in the
// program folder.
std::string setup_path();
// Reads a set-up file and places the machine by it; false (and the default
// case) when it cannot be read. Unknown keys and bad numbers are passed over.
bool load(const std::string& host_path);
// Reads the set-up file of setup_path().
bool load();
// Reads the set-up file once, on the first use of the model by a device.
void ensure_loaded();
// The default case without a file (the next ensure_loaded reads none).
void reset();
// Parses set-up text (the file's contents) into a set-up.
Setup parse(const std::string& text);
// Applies a set-up: temperatures, gauge under the probe, start positions.
void apply(const Setup& setup);
const Setup& setup();

// Size of a gauge at its temperature (mm), 0 for none.
double gauge_size(Gauge gauge);
// Puts a gauge under the probe (the slide rests on it when it lies below it).
void select_gauge(Gauge gauge);
Gauge gauge();

// True position of an axis in mm.
double position(int axis);
// Places an axis directly; the slide stops on the gauge under the probe.
void place(int axis, double mm);
// The probe touches the gauge under it.
bool contact();
// Jog or stand drive of the slide: direction -1 (towards the gauge), 0 or
// +1 at a speed in mm/s; advance() moves it on and stops it on contact.
void jog(int direction, double mm_per_s);
void advance(double seconds);

// What the scale of an axis reads (mm): the position seen by a scale at its
// temperature, plus noise.
double scale_reading(int axis);

// Reference mark of an axis (mm): the counter's zero after a reference run.
double reference_mark(int axis);
void set_reference_mark(int axis, double mm);

double temperature(Sensor sensor);
void set_temperature(Sensor sensor, double degc);
void set_noise(double sd_mm);
CounterFault counter_fault();
void set_counter_fault(CounterFault fault);

}  // namespace sim::machine
