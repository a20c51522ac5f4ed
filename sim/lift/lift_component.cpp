// Simulated lift component: records its calls and keeps a small travel model.
#include "sim/lift.h"

namespace sim {

// The state of the simulated lift, shared by every instance.
LiftState& lift_state() {
  static LiftState* s = new LiftState;  // lives to the end of the process
  return *s;
}

// Puts the lift state back as it is at first: no calls, the default status,
// answers and travel.
void reset_lift() {
  const LiftState fresh;
  LiftState& s = lift_state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.calls.clear();
  s.base_status = fresh.base_status;
  s.travel_reads = fresh.travel_reads;
  s.reads_left = fresh.reads_left;
  s.travel_bit = fresh.travel_bit;
  s.result = fresh.result;
  s.fail = fresh.fail;
  s.instances = fresh.instances;
}

namespace {

using plat::com::Value;

class LiftComponent : public plat::com::Object {
 public:
  // An instance, counted.
  LiftComponent() {
    std::lock_guard<std::mutex> lock(lift_state().mutex);
    ++lift_state().instances;
  }

  // Notes the call and runs a method: start, status, down, up or halt; answers a 16-bit
  // result, kBadParameterCount for wrong arguments and kUnknownName for another id.
  plat::com::Result invoke(int32_t id, const Value* args, int count, Value* result) override {
    LiftState& s = lift_state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.calls.push_back({id, count > 0 ? args[0] : Value{}});
    if (s.fail) return plat::com::kFail;
    int16_t answer = s.result;
    switch (id) {
      case 0x60030001:
      case 0x60030008:
        if (count != 0) return plat::com::kBadParameterCount;
        if (id == 0x60030008) s.travel_bit = 0, s.reads_left = 0;
        break;
      case 0x60030004:
        if (count != 1 || args[0].type != Value::Type::Int16) return plat::com::kBadParameterCount;
        answer = static_cast<int16_t>(s.base_status | (s.reads_left > 0 ? s.travel_bit : 0));
        if (s.reads_left > 0 && --s.reads_left == 0) s.travel_bit = 0;
        break;
      case 0x60030005:
      case 0x60030006:
        if (count != 1 || args[0].type != Value::Type::Int32) return plat::com::kBadParameterCount;
        s.travel_bit = id == 0x60030006 ? 0x08 : 0x04;
        s.reads_left = s.travel_reads;
        break;
      default:
        return plat::com::kUnknownName;
    }
    if (result) *result = Value::int16(answer);
    return plat::com::kOk;
  }
};

}  // namespace

// Registers the lift component's class and, with running, a running
// instance; answers the class id.
plat::com::ClassId install_lift(bool running) {
  plat::com::ClassId id = plat::com::register_class(lift_prog_id, [] { return new LiftComponent; });
  if (running) {
    auto* object = new LiftComponent;
    plat::com::register_active(id, object);
    object->release();
  }
  return id;
}

}  // namespace sim
