// Simulated temperature-module library: exactly the functions the laser
// wrapper binds by name, answering from the settable state of the control
// library. Building with TEMP12_OMIT_INIT_READ leaves TEMP12_Init and
// TEMP12_ChannelRead out.
#include "interfaces/temp12.h"
#include "sim/laser.h"

namespace {
struct LoadMark {
  // The loading of the library is noted as a call and counted.
  LoadMark() {
    sim::laser::record_call("temp12:load");
    ++sim::laser::temp().loads;
  }
  // The unloading of the library is noted as a call and counted.
  ~LoadMark() {
    sim::laser::record_call("temp12:unload");
    ++sim::laser::temp().unloads;
  }
} load_mark;
}  // namespace

extern "C" {

// Answers the check answer set.
int TEMP12_Check() {
  sim::laser::record_call("temp12:TEMP12_Check");
  return sim::laser::temp().check_answer;
}

// Answers the close answer set.
int TEMP12_Close() {
  sim::laser::record_call("temp12:TEMP12_Close");
  return sim::laser::temp().close_answer;
}

#ifndef TEMP12_OMIT_INIT_READ
// Answers the init answer set.
int TEMP12_Init() {
  sim::laser::record_call("temp12:TEMP12_Init");
  return sim::laser::temp().init_answer;
}

// The temperature set for channel 0-15 (-99 outside); notes the arguments.
double TEMP12_ChannelRead(int first, int channel) {
  sim::laser::record_call("temp12:TEMP12_ChannelRead");
  sim::laser::temp().last_first_argument = first;
  sim::laser::temp().last_channel = channel;
  if (channel < 0 || channel >= 16) return -99.0;
  return sim::laser::temp().channel[channel];
}
#endif

}  // extern "C"
