// temp12gn: the temperature module through the library temp12, loaded by
// name at every check or initialisation and bound by name before each use.
#include "device_library.h"
#include "laser2/laser2.h"

namespace laser2 {
namespace {

constexpr double LOWEST_TEMPERATURE = 0.0;
constexpr double HIGHEST_TEMPERATURE = 70.0;

// Calls one of the module's int functions without arguments; -1 without a
// loaded library, -2 when the name is missing (the library is released).
int module_call(const char* name) {
  int status;
  auto f = reinterpret_cast<decltype(&TEMP12_Check)>(bind(temp_library(), name, &status));
  return f ? f() : status;
}

// Reads the temperature of channel of the module's first unit; -1 or -2 as
// module_call when the function cannot be had.
double channel_read(int channel) {
  int status;
  auto f = reinterpret_cast<decltype(&TEMP12_ChannelRead)>(bind(temp_library(), "TEMP12_ChannelRead", &status));
  return f ? f(1, channel) : status;
}

}  // namespace
}  // namespace laser2

using namespace laser2;

// The temperature module's entry: type 1 check, 2 init (both load temp12),
// 3 the temperature of channel x (*out 0, or its error code and 0.0 when out
// of range), others close. *out gets the module's answer.
extern "C" double temp12gn(int type, double x, int32_t* out) {
  int32_t no_out_slot = 0;
  if (!out) out = &no_out_slot;
  switch (type) {
    case 1:
      load_into(temp_library(), "temp12");
      *out = module_call("TEMP12_Check");
      return 0.0;
    case 2:
      load_into(temp_library(), "temp12");
      *out = module_call("TEMP12_Init");
      return 0.0;
    case 3: {
      double value = channel_read(truncate_int(x));
      if (value >= LOWEST_TEMPERATURE && value <= HIGHEST_TEMPERATURE) {
        *out = 0;
        return value;
      }
      *out = truncate_int(value);
      return 0.0;
    }
    default:
      // "TEMP12_Close" leaves the library loaded.
      *out = module_call("TEMP12_Close");
      return 0.0;
  }
}
