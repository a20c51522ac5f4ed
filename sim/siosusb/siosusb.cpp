// Simulated interferometer device library: exactly the functions the laser
// wrapper binds by name, answering from the settable state of the control
// library. Building with SIOS_OMIT_<name> leaves that function out, for the
// wrapper's answer to a device library that lacks one.
#include <cstdint>
#include <cstring>

#include "sim/laser_control.h"

using simlaser::MeasuringParameters;
using simlaser::ReadingRecord;

namespace {
// The one static instance is built when the library loads and destroyed when it unloads, so both
// moments are recorded without an exported call.
struct LoadMark {
  LoadMark() { simlaser::record_call("siosusb:load"); }
  ~LoadMark() { simlaser::record_call("siosusb:unload"); }
} load_mark;
// Shared by all calls of GetDeviceSerialNumber, so each call overwrites the text returned before.
char serial_text[64];
}  // namespace

extern "C" {

#ifndef SIOS_OMIT_GetMAXDevicesNumber
int GetMAXDevicesNumber() {
  simlaser::record_call("siosusb:GetMAXDevicesNumber");
  return simlaser::sios().max_devices;
}
#endif

// The name is only noted, a null one as empty text; it does not filter the count returned.
int SearchForSIOSDevices(const char* name) {
  simlaser::record_call("siosusb:SearchForSIOSDevices");
  simlaser::sios().search_text = name ? name : "";
  return simlaser::sios().devices_found;
}

const char* GetDeviceSerialNumber(int device) {
  simlaser::record_call("siosusb:GetDeviceSerialNumber");
  std::memset(serial_text, 0, sizeof serial_text);
  // Copying at most 63 characters into the zeroed buffer keeps a final null; devices other than 0
  // get an empty text.
  if (device == 0) std::strncpy(serial_text, simlaser::sios().serial.c_str(), sizeof serial_text - 1);
  return serial_text;
}

uint8_t ConfigUSBDevice(int device) {
  simlaser::record_call("siosusb:ConfigUSBDevice");
  // Counts only device 0 and only when the set answer is nonzero; UnConfigUSBDevice counts down
  // again.
  if (device == 0 && simlaser::sios().config_answer) ++simlaser::sios().configured;
  return simlaser::sios().config_answer;
}

uint8_t SetMParam(int device, MeasuringParameters parameters) {
  simlaser::record_call("siosusb:SetMParam");
  // Stored even when the answer set for the call is 0.
  if (device == 0) simlaser::sios().parameters = parameters;
  return simlaser::sios().set_param_answer;
}

uint8_t GetMParam(int device, void* record) {
  simlaser::record_call("siosusb:GetMParam");
  // The caller's record must hold a whole MeasuringParameters.
  if (device == 0 && record) std::memcpy(record, &simlaser::sios().parameters, sizeof(MeasuringParameters));
  return simlaser::sios().get_param_answer;
}

uint8_t ReadLengthValues(int device, int32_t* count, ReadingRecord* record) {
  simlaser::record_call("siosusb:ReadLengthValues");
  // Leaves count and record untouched when it answers 0.
  if (device != 0 || !simlaser::sios().read_answer) return 0;
  if (count) *count = 1;
  if (record) *record = simlaser::sios().record;
  return simlaser::sios().read_answer;
}

#ifndef SIOS_OMIT_ReadNextBufValue
int64_t ReadNextBufValue(int device) {
  simlaser::record_call("siosusb:ReadNextBufValue");
  if (device != 0) return 0;
  // Returns the value before stepping: raw 100 with step 5 gives 100, then 105.
  int64_t raw = simlaser::sios().raw;
  simlaser::sios().raw += simlaser::sios().raw_step;
  return raw;
}
#endif

uint8_t SetToZero(int device, int value) {
  simlaser::record_call("siosusb:SetToZero");
  if (device == 0) simlaser::sios().zero_value = value;
  return simlaser::sios().zero_answer;
}

void UnConfigUSBDevice(int device) {
  simlaser::record_call("siosusb:UnConfigUSBDevice");
  // Surplus calls are recorded, but the count stops at 0.
  if (device == 0 && simlaser::sios().configured > 0) --simlaser::sios().configured;
}

void CloseSIOSDeviceList() { simlaser::record_call("siosusb:CloseSIOSDeviceList"); }

}  // extern "C"
