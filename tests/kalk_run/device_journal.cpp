// The serial-port opening and the IK121 card calls as the test program
// answers them: each call is noted in a journal and answered as an opened
// port or a card that does nothing. Exported by the test program, they take
// the place of thermio's and IK121Dll's for the core.
#include <cstdint>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace runtest {

std::vector<std::string>& device_calls() {
  static std::vector<std::string> calls;
  return calls;
}

namespace {
void note(const std::string& name, std::initializer_list<long long> args) {
  std::string s = name + "(";
  bool first = true;
  for (long long a : args) {
    if (!first) s += ",";
    s += std::to_string(a);
    first = false;
  }
  device_calls().push_back(s + ")");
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
}
