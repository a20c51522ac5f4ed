// Control of the simulated IK220 counter-card driver, for tests and the
// demo run.
//
// Three cards of two channels (axes 0..5). Each channel reads an axis of the
// simulated machine through a scale: the count in signal periods is
//   direction x (scale reading - reference mark) / signal period,
// fractional, as the card interpolates. A channel is ready (status 0x20)
// once initialised. A reference run (IK220StartRef) shows status 0x40 on the
// next status call and then counts from the axis' reference mark. Latch 0
// is stored by IK220Latch or IK220LatchInt after a settable number of polls
// of IK220Latched; latch 1 only by trigger_latch (the external input, or the
// other card in two-card mode). IK220Read48 of a register reads what the
// latch stored and clears its flag; a register that never latched reads the
// live count.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sim::ik220 {

constexpr int axis_count = 6;

enum class Fault {
  none,
  status_error,        // the channel is not ready: status 0x20 clear
  small_amplitude,     // amplitude state 3
  contamination,       // status 0x10
  frequency_exceeded,  // status 0x80
  latch_never,         // IK220Latched never reports a latch
};

// Every channel uninitialised, default scales, no faults, empty journal.
void reset();

// Fault of a channel until set to none. The machine's counter fault applies
// to axis 0 as well.
void set_fault(int axis, Fault fault);
// The scale of a channel: signal period in mm and count direction (+1 or
// -1). Defaults: 0.02 mm, +1 for every channel.
void set_scale(int axis, double period_mm, int direction);
// Machine axis a channel reads (default: channel n reads axis n for n 0..3;
// channels 4 and 5 read nothing and count 0).
void set_machine_axis(int axis, int machine_axis);
// Polls of IK220Latched before a software or internal latch completes (0:
// at the first poll).
void set_latch_polls(int polls);
// Stores the live count in a latch register, as the external input (latch
// 1) or a latch from the other card (latch 0) does.
void trigger_latch(int axis, int latch);

// Journal of every driver call since the last reset or clear, as
// "Name(arg,arg)" with the input arguments only.
std::vector<std::string> calls();
void clear_calls();
// Parameter value last written to a channel (0 when never written).
uint32_t parameter(int axis, int number);
bool initialised(int axis);
bool started(int axis);
// The live count of a channel in signal periods.
double count(int axis);

}  // namespace sim::ik220
