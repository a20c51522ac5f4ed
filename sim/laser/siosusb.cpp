// Simulated interferometer device library: exactly the functions the laser
// wrapper binds by name, answering from the settable state of the control
// library. Building with SIOS_OMIT_<name> leaves that function out, for the
// wrapper's answer to a device library that lacks one.
#include <cstdint>
#include <cstring>

#include "interfaces/siosusb.h"
#include "sim/laser.h"

using siosusb::MeasuringParameters;
using siosusb::ReadingRecord;

namespace {
struct LoadMark {
  // The loading and unloading of the library are noted as calls.
  LoadMark() { sim::laser::record_call("siosusb:load"); }
  ~LoadMark() { sim::laser::record_call("siosusb:unload"); }
} load_mark;
char serial_text[64];
}  // namespace

extern "C" {

#ifndef SIOS_OMIT_GetMAXDevicesNumber
// Each function notes its call. The number of devices the library can handle.
int GetMAXDevicesNumber() {
  sim::laser::record_call("siosusb:GetMAXDevicesNumber");
  return sim::laser::sios().max_devices;
}
#endif

// Searches for devices of a name; answers the number found.
int SearchForSIOSDevices(const char* name) {
  sim::laser::record_call("siosusb:SearchForSIOSDevices");
  sim::laser::sios().search_text = name ? name : "";
  return sim::laser::sios().devices_found;
}

// The serial number of a device ("" for any but device 0), in a buffer of the library's.
const char* GetDeviceSerialNumber(int device) {
  sim::laser::record_call("siosusb:GetDeviceSerialNumber");
  std::memset(serial_text, 0, sizeof serial_text);
  if (device == 0) std::strncpy(serial_text, sim::laser::sios().serial.c_str(), sizeof serial_text - 1);
  return serial_text;
}

// Configures a device; answers the set answer (not 0: device 0 counts as configured).
uint8_t ConfigUSBDevice(int device) {
  sim::laser::record_call("siosusb:ConfigUSBDevice");
  if (device == 0 && sim::laser::sios().config_answer) ++sim::laser::sios().configured;
  return sim::laser::sios().config_answer;
}

// Sets the measuring parameters of a device; answers the set answer.
uint8_t SetMParam(int device, MeasuringParameters parameters) {
  sim::laser::record_call("siosusb:SetMParam");
  if (device == 0) sim::laser::sios().parameters = parameters;
  return sim::laser::sios().set_param_answer;
}

// Copies the measuring parameters of a device into record; answers the set answer.
uint8_t GetMParam(int device, void* record) {
  sim::laser::record_call("siosusb:GetMParam");
  if (device == 0 && record) std::memcpy(record, &sim::laser::sios().parameters, sizeof(MeasuringParameters));
  return sim::laser::sios().get_param_answer;
}

// One reading record of device 0 and the count 1; answers the set answer (0 for other devices).
uint8_t ReadLengthValues(int device, int32_t* count, ReadingRecord* record) {
  sim::laser::record_call("siosusb:ReadLengthValues");
  if (device != 0 || !sim::laser::sios().read_answer) return 0;
  if (count) *count = 1;
  if (record) *record = sim::laser::sios().record;
  return sim::laser::sios().read_answer;
}

#ifndef SIOS_OMIT_ReadNextBufValue
// The next raw value of device 0's buffer; the value then moves on by the set step.
int64_t ReadNextBufValue(int device) {
  sim::laser::record_call("siosusb:ReadNextBufValue");
  if (device != 0) return 0;
  int64_t raw = sim::laser::sios().raw;
  sim::laser::sios().raw += sim::laser::sios().raw_step;
  return raw;
}
#endif

// Sets the zero of a device; answers the set answer.
uint8_t SetToZero(int device, int value) {
  sim::laser::record_call("siosusb:SetToZero");
  if (device == 0) sim::laser::sios().zero_value = value;
  return sim::laser::sios().zero_answer;
}

// Releases a configured device.
void UnConfigUSBDevice(int device) {
  sim::laser::record_call("siosusb:UnConfigUSBDevice");
  if (device == 0 && sim::laser::sios().configured > 0) --sim::laser::sios().configured;
}

// Ends the device list.
void CloseSIOSDeviceList() { sim::laser::record_call("siosusb:CloseSIOSDeviceList"); }

}  // extern "C"
