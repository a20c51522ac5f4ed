// Simulated temperature-module library: exactly the functions the laser
// wrapper binds by name, answering from the settable state of the control
// library. Building with TEMP12_OMIT_INIT_READ leaves TEMP12_Init and
// TEMP12_ChannelRead out.
#include "sim/laser_control.h"

namespace {
struct LoadMark {
  LoadMark() {
    simlaser::record_call("temp12:load");
    ++simlaser::temp().loads;
  }
  ~LoadMark() {
    simlaser::record_call("temp12:unload");
    ++simlaser::temp().unloads;
  }
} load_mark;
}  // namespace

extern "C" {

int TEMP12_Check() {
  simlaser::record_call("temp12:TEMP12_Check");
  return simlaser::temp().check_answer;
}

int TEMP12_Close() {
  simlaser::record_call("temp12:TEMP12_Close");
  return simlaser::temp().close_answer;
}

#ifndef TEMP12_OMIT_INIT_READ
int TEMP12_Init() {
  simlaser::record_call("temp12:TEMP12_Init");
  return simlaser::temp().init_answer;
}

double TEMP12_ChannelRead(int first, int channel) {
  simlaser::record_call("temp12:TEMP12_ChannelRead");
  simlaser::temp().last_first_argument = first;
  simlaser::temp().last_channel = channel;
  if (channel < 0 || channel >= 16) return -99.0;
  return simlaser::temp().channel[channel];
}
#endif

}  // extern "C"
