// Control of the simulated interferometer library (siosusb) and the
// simulated temperature-module library (temp12).
//
// The simulated libraries are loaded and released at run time by the laser
// wrapper; their settable readings, faults and the record of calls made
// into them live here, in a small library that the test links, so that they
// survive every unloading of the simulated libraries.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "interfaces/siosusb.h"

namespace sim::laser {

using siosusb::MeasuringParameters;
using siosusb::ReadingRecord;

// Answers and record of the simulated siosusb.
struct SiosState {
  int max_devices = 1;            // answer of GetMAXDevicesNumber
  int devices_found = 1;          // answer of SearchForSIOSDevices
  std::string serial = "SIOS-4711";
  uint8_t config_answer = 1;
  uint8_t set_param_answer = 1;
  uint8_t get_param_answer = 1;
  uint8_t read_answer = 1;        // ReadLengthValues: non-zero fills the record
  uint8_t zero_answer = 1;
  ReadingRecord record{0, 1.0, 0.0};
  int64_t raw = 0;                // next raw count
  int64_t raw_step = 0;           // added after every ReadNextBufValue
  // What the wrapper passed.
  std::string search_text;
  MeasuringParameters parameters{};
  int zero_value = 0;
  int configured = 0;             // ConfigUSBDevice minus UnConfigUSBDevice
};

// Answers and record of the simulated temp12.
struct TempState {
  int check_answer = 1;
  int init_answer = 100000;
  int close_answer = 0;
  double channel[16] = {20.0, 20.1, 20.2, 20.3, 20.4};
  int last_first_argument = 0;
  int last_channel = -1;
  int loads = 0;                  // times the library was loaded
  int unloads = 0;
};

SiosState& sios();
TempState& temp();
// Names of the functions called, in order ("siosusb:ReadLengthValues",
// "temp12:TEMP12_Init", "siosusb:load", "siosusb:unload").
std::vector<std::string>& calls();
void record_call(const std::string& name);
// Everything back to the start values, the call record emptied.
void reset();

}  // namespace sim::laser
