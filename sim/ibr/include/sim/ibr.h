// Control of the simulated IBR driver kit, for tests and the demo run.
//
// Modules sit at a bus (1..8) and position (1..7) with a type name
// ("IMB-dm", "IMB-mi", "IMB-im", ...), a reading and a status. Device_ValueEx
// reads the module by its position (the first bus that has one there). They
// come from the control calls below and from the device description file:
// Device_Init reads lines "bus;position;name;value" from it (other lines are
// passed over), and Device_Setup writes an empty one when it is missing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sim::ibr {

// Forgets every module, fault and call.
void reset();

void add_module(int bus, int position, const char* name, double value = 0.0);
void set_value(int position, double value);
void set_status(int position, int16_t status);
// The next reads of the module at this position fail with this result
// (0 ends the fault).
void set_read_fault(int position, int result);
// Device_Init answers this instead of checking the description file;
// init_from_file returns to the check.
void set_init_result(int result);
constexpr int init_from_file = -1000;

// How often the module at a position was read.
int read_count(int position);
// Every kit call since the last reset, as "Name(arg,arg,...)".
std::vector<std::string> calls();
// Whether the kit is open (between Device_Init and Device_DeInit).
bool is_open();

}  // namespace sim::ibr
