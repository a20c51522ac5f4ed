// State of the simulated interferometer and temperature-module libraries,
// kept outside them so that it survives their unloading.
#include "sim/laser.h"

namespace sim::laser {
namespace {
SiosState sios_state;
TempState temp_state;
std::vector<std::string> call_record;
}  // namespace

// The state of the interferometer library, of the temperature-module library, the calls
// made, and record_call, which notes one.
SiosState& sios() { return sios_state; }
TempState& temp() { return temp_state; }
std::vector<std::string>& calls() { return call_record; }
void record_call(const std::string& name) { call_record.push_back(name); }

// Both libraries go back to their first state and the calls are forgotten.
void reset() {
  sios_state = SiosState{};
  temp_state = TempState{};
  call_record.clear();
}

}  // namespace sim::laser
