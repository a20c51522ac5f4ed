// A simulated lift component "Gerfan.TolbuA_Class" with the five methods the
// lift client calls: start (0x60030001), status (0x60030004, 16-bit
// argument), down (0x60030005), up (0x60030006, 32-bit step arguments) and
// halt (0x60030008), each answering a 16-bit integer.
//
// The lift moves for a number of status reads after each up or down call:
// while it rises the status carries 0x08, while it lowers 0x04; halt ends
// the travel. Tests read the calls made and set the status and results.
#pragma once
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/com.h"

namespace sim {

constexpr const char* lift_prog_id = "Gerfan.TolbuA_Class";

struct LiftCall {
  int32_t dispatch_id;
  plat::com::Value argument;
};

struct LiftState {
  std::mutex mutex;
  std::vector<LiftCall> calls;
  int16_t base_status = 0;        // bits always reported (e.g. 0x02)
  int travel_reads = 3;           // status reads a move lasts
  int reads_left = 0;
  int16_t travel_bit = 0;         // 0x08 rising, 0x04 lowering, 0 still
  int16_t result = 1;             // answer of the move, halt and start methods
  bool fail = false;              // every method fails inside the component
  int instances = 0;              // objects created so far
};
LiftState& lift_state();

// Puts the lift state back to its start values: no calls, no travel, the
// default status, travel length and result, no fault, no instances (tests,
// between cases).
void reset_lift();

// Registers the component class and, when running is true, one running
// instance in the running-object table. Returns the class identifier.
plat::com::ClassId install_lift(bool running);

}  // namespace sim
