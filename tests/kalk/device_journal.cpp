// The test programs' stand-ins for the core's neighbour device libraries:
// the serial ports, gauges and encoder box, the IK121 card, the laser, the
// inductive-probe card and the stand start. Each call is noted in a journal
// and answered as an opened port, a card that does nothing, or with the
// answers the case set; and the IBR modules of the simulated driver kit.
#include "device_journal.h"

#include "fixture.h"
#include "run/device_calls.h"
#include "service/service.h"
#include "sim/ibr.h"

namespace kalktest {

namespace {

// The simulated IBR driver kit holds no module again.
const bool ibr_reset = kuvtest::reset_after_each_case(sim::ibr::reset);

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

decltype(IniRS232) IniRS232 = [](int port, int baud, int parity, int databits, int stopbits,
                                 unsigned flow, int mode, int check) -> int {
  note("IniRS232", {port, baud, parity, databits, stopbits, flow, mode, check});
  return port == 1 ? 1 : 2;
};

decltype(WriteRS232) WriteRS232 = [](int channel, char* text, int count) -> int {
  note("WriteRS232", {channel, count});
  device_answers().sent += std::string(text, text + count);
  return 1;
};

decltype(Messwert_AE1IH) Messwert_AE1IH = [](int channel, double* value, int delay) -> int {
  note("Messwert_AE1IH", {channel, delay});
  if (value) *value = device_answers().gauge_value;
  return device_answers().gauge_answer;
};

decltype(Messwert_Tarnwig) Messwert_Tarnwig = [](int channel, int, int, char* value_text) -> int {
  note("Messwert_Tarnwig", {channel});
  device_answers().sent = value_text ? value_text : "";
  return 0;
};

decltype(Dantrel_check) Dantrel_check = [](int action, int a, int b, int c, double* value) -> int {
  note("Dantrel_check", {action, a, b, c});
  if (value) *value = device_answers().box_value;
  return device_answers().box_answer;
};

decltype(IKInit) IKInit = [](uint16_t axis, int mode) -> int {
  note("IKInit", {axis, mode});
  return 0;
};

decltype(IKReset) IKReset = [](uint16_t axis) -> int {
  note("IKReset", {axis});
  return 0;
};

decltype(IKStart) IKStart = [](uint16_t axis) -> int {
  note("IKStart", {axis});
  return 0;
};

decltype(IKStop) IKStop = [](uint16_t axis) -> int {
  note("IKStop", {axis});
  return 0;
};

decltype(usb_laser) usb_laser = [](int action, double, int32_t* error) -> int64_t {
  note("usb_laser", {action});
  if (error) *error = action == 2 ? device_answers().laser_error : 0;
  return action == 2 ? device_answers().laser_count : 0;
};

decltype(OpenKernelDriver) OpenKernelDriver = []() -> int16_t {
  note("OpenKernelDriver", {});
  return 0;
};

decltype(CloseKernelDriver) CloseKernelDriver = []() -> int16_t {
  note("CloseKernelDriver", {});
  return 0;
};

decltype(InitG44Card) InitG44Card = [](uint16_t io_base) -> int16_t {
  note("InitG44Card", {io_base});
  return 0;
};

decltype(SetTFOffset) SetTFOffset = [](uint16_t channel, int16_t offset) -> int16_t {
  note("SetTFOffset", {channel, offset});
  return device_answers().offset_answer;
};

decltype(SetTFGain) SetTFGain = [](uint16_t channel, uint16_t gain) -> int16_t {
  note("SetTFGain", {channel, gain});
  return 0;
};

decltype(GetTFResult) GetTFResult = [](uint16_t channel) -> int16_t {
  note("GetTFResult", {channel});
  return device_answers().probe_result;
};

decltype(vuddeinit) vuddeinit = [](int model) -> int {
  note("vuddeinit", {model});
  return 1;
};

}  // namespace journal

void ibr_module(const char* type, double value) {
  sim::ibr::add_module(1, 1, type, value);
  IBR_wert(0, 0);  // the adapter finds its modules
  IBR_wert(9, 1);  // and reads them at every call
}

}  // namespace kalktest
