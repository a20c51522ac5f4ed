// The serial-port opening, the IK121 card calls, the laser, one serial
// gauge, the IBR probes, the encoder box and the value answer to an outside
// device as the test program answers them: each call is noted in a journal
// and answered as an opened port, a card that does nothing, or with the
// answers the case set. Exported by the test program, they take the place of
// thermio's, IK121Dll's, laser2's and service's for the core.
#include <cstdint>
#include <string>
#include <vector>

#include "fixture.h"
#include "run_fixture.h"

namespace runtest {

std::vector<std::string>& device_calls() {
  static std::vector<std::string> calls;
  return calls;
}

DeviceAnswers& device_answers() {
  static DeviceAnswers answers;
  return answers;
}

namespace {
void note(const std::string& name, std::initializer_list<long long> args) {
  device_calls().push_back(kuvtest::call_text(name, args));
}
}  // namespace

}  // namespace runtest

using runtest::note;

extern "C" {
int IniRS232(int port, int baud, int parity, int databits, int stopbits, unsigned flow, int mode,
             int check) {
  note("IniRS232", {port, baud, parity, databits, stopbits, flow, mode, check});
  return port == 1 ? 1 : 2;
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
  if (error) *error = action == 2 ? runtest::device_answers().laser_error : 0;
  return action == 2 ? runtest::device_answers().laser_count : 0;
}
double IBR_wert(int channel, int argument) {
  note("IBR_wert", {channel, argument});
  return runtest::device_answers().ibr_value;
}
int Dantrel_check(int action, int a, int b, int c, double* value) {
  note("Dantrel_check", {action, a, b, c});
  if (value) *value = runtest::device_answers().box_value;
  return runtest::device_answers().box_answer;
}
int Messwert_Tarnwig(int channel, int, int, char* value_text) {
  note("Messwert_Tarnwig", {channel});
  runtest::device_answers().sent = value_text ? value_text : "";
  return 0;
}
int Messwert_AE1IH(int channel, double* value, int delay) {
  note("Messwert_AE1IH", {channel, delay});
  if (value) *value = runtest::device_answers().gauge_value;
  return runtest::device_answers().gauge_answer;
}
}
