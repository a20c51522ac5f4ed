// The test programs' stand-ins for the core's neighbour device libraries:
// the serial ports, gauges and encoder box, the IK121 card, the laser, the
// IBR probes, the inductive-probe card and the stand start. Each call is
// noted in a journal and answered as an opened port, a card that does
// nothing, or with the answers the case set.
#include "device_journal.h"

#include "fixture.h"
#include "run/device_calls.h"

namespace kalktest {

namespace {

void note(const std::string& name, std::initializer_list<long long> args) {
  device_calls().push_back(kuvtest::call_text(name, args));
}

}  // namespace

std::vector<std::string>& device_calls() {
  static std::vector<std::string> calls;
  return calls;
}

DeviceAnswers& device_answers() {
  static DeviceAnswers answers;
  return answers;
}

namespace journal {

int IniRS232(int port, int baud, int parity, int databits, int stopbits, unsigned flow, int mode,
             int check) {
  note("IniRS232", {port, baud, parity, databits, stopbits, flow, mode, check});
  return port == 1 ? 1 : 2;
}

int WriteRS232(int channel, char* text, int count) {
  note("WriteRS232", {channel, count});
  device_answers().sent += std::string(text, text + count);
  return 1;
}

int Messwert_AE1IH(int channel, double* value, int delay) {
  note("Messwert_AE1IH", {channel, delay});
  if (value) *value = device_answers().gauge_value;
  return device_answers().gauge_answer;
}

int Messwert_Tarnwig(int channel, int, int, char* value_text) {
  note("Messwert_Tarnwig", {channel});
  device_answers().sent = value_text ? value_text : "";
  return 0;
}

int Dantrel_check(int action, int a, int b, int c, double* value) {
  note("Dantrel_check", {action, a, b, c});
  if (value) *value = device_answers().box_value;
  return device_answers().box_answer;
}

int IKInit(uint16_t axis, int mode) {
  note("IKInit", {axis, mode});
  return 0;
}

int IKReset(uint16_t axis) {
  note("IKReset", {axis});
  return 0;
}

int IKStart(uint16_t axis) {
  note("IKStart", {axis});
  return 0;
}

int IKStop(uint16_t axis) {
  note("IKStop", {axis});
  return 0;
}

int64_t usb_laser(int action, double, int32_t* error) {
  note("usb_laser", {action});
  if (error) *error = action == 2 ? device_answers().laser_error : 0;
  return action == 2 ? device_answers().laser_count : 0;
}

double IBR_wert(int channel, int argument) {
  note("IBR_wert", {channel, argument});
  const DeviceAnswers& a = device_answers();
  return a.ibr_channel == 0 || a.ibr_channel == channel ? a.ibr_value : 0.0;
}

int16_t OpenKernelDriver(void) {
  note("OpenKernelDriver", {});
  return 0;
}

int16_t CloseKernelDriver(void) {
  note("CloseKernelDriver", {});
  return 0;
}

int16_t InitG44Card(uint16_t io_base) {
  note("InitG44Card", {io_base});
  return 0;
}

int16_t SetTFOffset(uint16_t channel, int16_t offset) {
  note("SetTFOffset", {channel, offset});
  return device_answers().offset_answer;
}

int16_t SetTFGain(uint16_t channel, uint16_t gain) {
  note("SetTFGain", {channel, gain});
  return 0;
}

int16_t GetTFResult(uint16_t channel) {
  note("GetTFResult", {channel});
  return device_answers().probe_result;
}

int vuddeinit(int model) {
  note("vuddeinit", {model});
  return 1;
}

}  // namespace journal

}  // namespace kalktest
