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
// The device count set.
int GetMAXDevicesNumber() {
  sim::laser::record_call("siosusb:GetMAXDevicesNumber");
  return sim::laser::sios().max_devices;
}
#endif

// Notes the name searched for; answers the number of devices set as found.
int SearchForSIOSDevices(const char* name) {
  sim::laser::record_call("siosusb:SearchForSIOSDevices");
  sim::laser::sios().search_text = name ? name : "";
  return sim::laser::sios().devices_found;
}

// The serial number set for device 0, "" for any other device.
const char* GetDeviceSerialNumber(int device) {
  sim::laser::record_call("siosusb:GetDeviceSerialNumber");
  std::memset(serial_text, 0, sizeof serial_text);
  if (device == 0) std::strncpy(serial_text, sim::laser::sios().serial.c_str(), sizeof serial_text - 1);
  return serial_text;
}

// Configures device 0 when the answer set lets it; answers that answer.
uint8_t ConfigUSBDevice(int device) {
  sim::laser::record_call("siosusb:ConfigUSBDevice");
  if (device == 0 && sim::laser::sios().config_answer) ++sim::laser::sios().configured;
  return sim::laser::sios().config_answer;
}

// Keeps the measuring parameters of device 0; answers the answer set.
uint8_t SetMParam(int device, MeasuringParameters parameters) {
  sim::laser::record_call("siosusb:SetMParam");
  if (device == 0) sim::laser::sios().parameters = parameters;
  return sim::laser::sios().set_param_answer;
}

// Gives the kept measuring parameters of device 0 into record; answers the
// answer set.
uint8_t GetMParam(int device, void* record) {
  sim::laser::record_call("siosusb:GetMParam");
  if (device == 0 && record) std::memcpy(record, &sim::laser::sios().parameters, sizeof(MeasuringParameters));
  return sim::laser::sios().get_param_answer;
}

// One reading record of device 0 (count 1), when the read answer set lets
// it; 0 otherwise.
uint8_t ReadLengthValues(int device, int32_t* count, ReadingRecord* record) {
  sim::laser::record_call("siosusb:ReadLengthValues");
  if (device != 0 || !sim::laser::sios().read_answer) return 0;
  if (count) *count = 1;
  if (record) *record = sim::laser::sios().record;
  return sim::laser::sios().read_answer;
}

#ifndef SIOS_OMIT_ReadNextBufValue
// The raw count of device 0, which then moves on by its step.
int64_t ReadNextBufValue(int device) {
  sim::laser::record_call("siosusb:ReadNextBufValue");
  if (device != 0) return 0;
  int64_t raw = sim::laser::sios().raw;
  sim::laser::sios().raw += sim::laser::sios().raw_step;
  return raw;
}
#endif

// Notes the zero value of device 0; answers the answer set.
uint8_t SetToZero(int device, int value) {
  sim::laser::record_call("siosusb:SetToZero");
  if (device == 0) sim::laser::sios().zero_value = value;
  return sim::laser::sios().zero_answer;
}

// Ends one configuration of device 0.
void UnConfigUSBDevice(int device) {
  sim::laser::record_call("siosusb:UnConfigUSBDevice");
  if (device == 0 && sim::laser::sios().configured > 0) --sim::laser::sios().configured;
}

// Only noted as called.
void CloseSIOSDeviceList() { sim::laser::record_call("siosusb:CloseSIOSDeviceList"); }

}  // extern "C"
