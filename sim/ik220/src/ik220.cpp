// The simulated IK220 counter-card driver: the driver's operations over the
// simulated machine, and their controls (see sim/ik220.h).
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "interfaces/ik220.h"
#include "sim/ik220.h"
#include "sim/machine.h"

namespace sim::ik220 {
namespace {

constexpr uint32_t status_ready = 0x20;
constexpr uint32_t status_reference = 0x40;
constexpr uint32_t status_contamination = 0x10;
constexpr uint32_t status_frequency = 0x80;
constexpr uint16_t amplitude_small = 3;
constexpr int latch_registers = 2;

struct Channel {
  bool initialised = false;
  bool started = false;
  bool reference_pending = false;
  bool referenced = false;
  double period = 0.02;
  int direction = 1;
  int machine_axis = 0;
  Fault fault = Fault::none;
  std::map<int, uint32_t> parameters;
  bool latched[latch_registers] = {false, false};
  bool ever_latched[latch_registers] = {false, false};
  double stored[latch_registers] = {0.0, 0.0};
  int pending_polls = -1;  // polls left before the software latch holds; -1 none
};

struct Card {
  Channel channel[axis_count];
  int latch_polls = 0;
  std::vector<std::string> journal;
};

std::mutex lock;

// The card: channels 0 to 3 follow the machine's axes of the same number.
Card& card() {
  static Card c = [] {
    Card k;
    for (int a = 0; a < axis_count; ++a) k.channel[a].machine_axis = a < 4 ? a : -1;
    return k;
  }();
  return c;
}

// Whether an axis number is a channel of the card.
bool valid(int axis) { return axis >= 0 && axis < axis_count; }

// Notes a driver call in the journal.
void note(const std::string& call) { card().journal.push_back(call); }

// The values, separated by commas, for the journal.
std::string args(std::initializer_list<long long> values) {
  std::string s;
  for (long long v : values) {
    if (!s.empty()) s += ",";
    s += std::to_string(v);
  }
  return s;
}

// The fault of a channel, with the machine's counter fault on axis 0.
Fault fault_of(int axis) {
  Fault f = card().channel[axis].fault;
  if (f != Fault::none || axis != 0) return f;
  switch (sim::machine::counter_fault()) {
    case sim::machine::CounterFault::status: return Fault::status_error;
    case sim::machine::CounterFault::amplitude: return Fault::small_amplitude;
    case sim::machine::CounterFault::contamination: return Fault::contamination;
    case sim::machine::CounterFault::frequency: return Fault::frequency_exceeded;
    case sim::machine::CounterFault::latch: return Fault::latch_never;
    default: return Fault::none;
  }
}

// The count of a channel now: the machine's scale reading (from the reference mark once
// referenced) in signal periods, in the channel's direction.
double live_count(int axis) {
  const Channel& c = card().channel[axis];
  if (c.machine_axis < 0 || c.period == 0.0) return 0.0;
  double origin = c.referenced ? sim::machine::reference_mark(c.machine_axis) : 0.0;
  return c.direction * (sim::machine::scale_reading(c.machine_axis) - origin) / c.period;
}

// Stores the count now in a latch register of the channel.
void store(int axis, int latch) {
  Channel& c = card().channel[axis];
  c.stored[latch] = live_count(axis);
  c.latched[latch] = true;
  c.ever_latched[latch] = true;
}

// A software latch: register 0 holds after the card's number of polls.
void start_software_latch(int axis) {
  Channel& c = card().channel[axis];
  c.latched[0] = false;
  c.pending_polls = card().latch_polls;
}

// A driver call on one channel, under the card's lock: notes the call (its
// name and arguments) and, for a channel of the card, runs act on the
// channel and answers 1; 0 for an unknown axis, which act never sees.
template <class Act>
int channel_call(const char* name, std::initializer_list<long long> values, uint16_t axis,
                 Act act) {
  std::lock_guard<std::mutex> g(lock);
  note(std::string(name) + "(" + args(values) + ")");
  if (!valid(axis)) return 0;
  act(card().channel[axis]);
  return 1;
}

// A driver call on a latch register of a channel, under the card's lock:
// notes the call and, for a channel and register of the card, runs act on the
// channel and answers 1; else *out (when given) becomes 0 and it answers 0.
template <class Out, class Act>
int register_call(const char* name, uint16_t axis, uint16_t latch, Out* out, Act act) {
  std::lock_guard<std::mutex> g(lock);
  note(std::string(name) + "(" + args({axis, latch}) + ")");
  if (!valid(axis) || latch >= latch_registers) {
    if (out) *out = 0;
    return 0;
  }
  act(card().channel[axis]);
  return 1;
}

}  // namespace

// The card goes back to its state at load.
void reset() {
  std::lock_guard<std::mutex> g(lock);
  Card& k = card();
  for (int a = 0; a < axis_count; ++a) {
    k.channel[a] = Channel{};
    k.channel[a].machine_axis = a < 4 ? a : -1;
  }
  k.latch_polls = 0;
  k.journal.clear();
}

// Gives a channel a fault.
void set_fault(int axis, Fault fault) {
  std::lock_guard<std::mutex> g(lock);
  if (valid(axis)) card().channel[axis].fault = fault;
}

// The signal period of a channel in mm and its counting direction (-1 or 1).
void set_scale(int axis, double period_mm, int direction) {
  std::lock_guard<std::mutex> g(lock);
  if (!valid(axis)) return;
  card().channel[axis].period = period_mm;
  card().channel[axis].direction = direction < 0 ? -1 : 1;
}

// The machine axis a channel follows (-1: none).
void set_machine_axis(int axis, int machine_axis) {
  std::lock_guard<std::mutex> g(lock);
  if (valid(axis)) card().channel[axis].machine_axis = machine_axis;
}

// The polls of IK220Latched before a software latch holds.
void set_latch_polls(int polls) {
  std::lock_guard<std::mutex> g(lock);
  card().latch_polls = polls < 0 ? 0 : polls;
}

// Latches the count of a channel into a register, as an outside latch signal does.
void trigger_latch(int axis, int latch) {
  std::lock_guard<std::mutex> g(lock);
  if (valid(axis) && latch >= 0 && latch < latch_registers) store(axis, latch);
}

// The driver calls since the journal was cleared, with their arguments.
std::vector<std::string> calls() {
  std::lock_guard<std::mutex> g(lock);
  return card().journal;
}

// Clears the journal of calls.
void clear_calls() {
  std::lock_guard<std::mutex> g(lock);
  card().journal.clear();
}

// The value last written to a parameter of a channel (0 when none).
uint32_t parameter(int axis, int number) {
  std::lock_guard<std::mutex> g(lock);
  if (!valid(axis)) return 0;
  auto it = card().channel[axis].parameters.find(number);
  return it == card().channel[axis].parameters.end() ? 0 : it->second;
}

// Whether the channel was initialised.
bool initialised(int axis) {
  std::lock_guard<std::mutex> g(lock);
  return valid(axis) && card().channel[axis].initialised;
}

// Whether the channel was started.
bool started(int axis) {
  std::lock_guard<std::mutex> g(lock);
  return valid(axis) && card().channel[axis].started;
}

// The channel's count now.
double count(int axis) {
  std::lock_guard<std::mutex> g(lock);
  return valid(axis) ? live_count(axis) : 0.0;
}

}  // namespace sim::ik220

using namespace sim::ik220;

extern "C" {

// Initialises a channel: stopped, no latch held; 1, or 0 for an unknown axis.
int IK220Init(uint16_t axis) {
  return channel_call("IK220Init", {axis}, axis, [](Channel& c) {
    c.initialised = true;
    c.started = false;
    c.latched[0] = c.latched[1] = false;
    c.pending_polls = -1;
  });
}

// Writes a parameter of a channel; 1, or 0 for an unknown axis.
int IK220WritePar(uint16_t axis, uint16_t number, uint32_t value) {
  return channel_call("IK220WritePar", {axis, number, value}, axis,
                      [&](Channel& c) { c.parameters[number] = value; });
}

// Stops a channel's counting; 1, or 0 for an unknown axis.
int IK220Stop(uint16_t axis) {
  return channel_call("IK220Stop", {axis}, axis, [](Channel& c) { c.started = false; });
}

// Clears a channel's reference and latches; 1, or 0 for an unknown axis.
int IK220Reset(uint16_t axis) {
  return channel_call("IK220Reset", {axis}, axis, [](Channel& c) {
    c.referenced = false;
    c.latched[0] = c.latched[1] = false;
    c.ever_latched[0] = c.ever_latched[1] = false;
  });
}

// Starts a channel's counting; 1, or 0 for an unknown axis.
int IK220Start(uint16_t axis) {
  return channel_call("IK220Start", {axis}, axis, [](Channel& c) { c.started = true; });
}

// Starts the reference run of a channel, which the next status shows; 1, or 0 for an
// unknown axis.
int IK220StartRef(uint16_t axis) {
  return channel_call("IK220StartRef", {axis}, axis,
                      [](Channel& c) { c.reference_pending = true; });
}

// The status word of a channel (ready, reference run, contamination, frequency) into
// *status; 1, or 0 for an unknown axis.
int IK220Status(uint16_t axis, uint32_t* status) {
  std::lock_guard<std::mutex> g(lock);
  note("IK220Status(" + args({axis}) + ")");
  if (!valid(axis)) {
    if (status) *status = 0;
    return 0;
  }
  Channel& c = card().channel[axis];
  uint32_t s = c.initialised ? status_ready : 0;
  switch (fault_of(axis)) {
    case Fault::status_error: s &= ~status_ready; break;
    case Fault::contamination: s |= status_contamination; break;
    case Fault::frequency_exceeded: s |= status_frequency; break;
    default: break;
  }
  if (c.reference_pending) {
    // The reference run shows once; then the channel counts from the mark.
    s |= status_reference;
    c.reference_pending = false;
    c.referenced = true;
  }
  if (status) *status = s;
  return 1;
}

// The signal state of a channel: the amplitude is small under that fault, all else 0;
// 1, or 0 for an unknown axis.
int IK220SignalStatus(uint16_t axis, uint16_t* frequency, uint16_t* level, uint16_t* amplitude,
                      uint16_t* spare) {
  std::lock_guard<std::mutex> g(lock);
  note("IK220SignalStatus(" + args({axis}) + ")");
  uint16_t amp = valid(axis) && fault_of(axis) == Fault::small_amplitude ? amplitude_small : 0;
  if (frequency) *frequency = 0;
  if (level) *level = 0;
  if (amplitude) *amplitude = amp;
  if (spare) *spare = 0;
  return valid(axis) ? 1 : 0;
}

// Clears a channel's errors (the simulated faults stay); 1, or 0 for an unknown axis.
int IK220ClearErr(uint16_t axis) {
  std::lock_guard<std::mutex> g(lock);
  note("IK220ClearErr(" + args({axis}) + ")");
  return valid(axis) ? 1 : 0;
}

// Starts a software latch into register 0; 1, or 0 for an unknown axis or register.
int IK220Latch(uint16_t axis, uint16_t latch) {
  std::lock_guard<std::mutex> g(lock);
  note("IK220Latch(" + args({axis, latch}) + ")");
  if (!valid(axis) || latch != 0) return 0;
  start_software_latch(axis);
  return 1;
}

// Starts a software latch into register 0; 1, or 0 for an unknown axis.
int IK220LatchInt(uint16_t axis) {
  return channel_call("IK220LatchInt", {axis}, axis,
                      [axis](Channel&) { start_software_latch(axis); });
}

// Whether a latch register holds a count, into *latched; a pending software latch counts
// down one poll. 1, or 0 for an unknown axis or register.
int IK220Latched(uint16_t axis, uint16_t latch, int32_t* latched) {
  return register_call("IK220Latched", axis, latch, latched, [&](Channel& c) {
    if (latch == 0 && c.pending_polls >= 0 && fault_of(axis) != Fault::latch_never) {
      if (c.pending_polls == 0) {
        c.pending_polls = -1;
        store(axis, 0);
      } else {
        --c.pending_polls;
      }
    }
    if (latched) *latched = c.latched[latch] ? 1 : 0;
  });
}

// The count of a latch register (the live count before any latch) into *count, and the
// register is free again; 1, or 0 for an unknown axis or register.
int IK220Read48(uint16_t axis, uint16_t latch, double* count) {
  return register_call("IK220Read48", axis, latch, count, [&](Channel& c) {
    double value = c.ever_latched[latch] ? c.stored[latch] : live_count(axis);
    c.latched[latch] = false;
    if (count) *count = value;
  });
}

}  // extern "C"
