// The inductive-probe card, the serial write, the stand start and the IBR
// adapter as the test program answers them: each call is noted in a journal
// and answered with what the case set. Exported by the test program, they
// take the place of G44W32_1's, thermio's, vertikal's and service's for the
// core.
#include <cstdint>
#include <string>
#include <vector>

#include "fixture.h"
#include "setup_fixture.h"

namespace setuptest {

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

}  // namespace setuptest

using setuptest::device_answers;
using setuptest::note;

extern "C" {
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
int WriteRS232(int channel, char* text, int count) {
  note("WriteRS232", {channel, count});
  device_answers().sent += std::string(text, text + count);
  return 1;
}
int vuddeinit(int model) {
  note("vuddeinit", {model});
  return 1;
}
double IBR_wert(int kanal, int argument) {
  note("IBR_wert", {kanal, argument});
  return kanal == 1 ? device_answers().ibr_value : 0.0;
}
}
