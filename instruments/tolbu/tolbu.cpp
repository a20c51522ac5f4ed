// tolbu: attaches to a running lift component or creates one when the library
// is loaded, calls the component's methods by dispatch identifier for the four
// exports and releases the component when the library is unloaded.
#include "tolbu.h"

#include "connection.h"
#include "platform/com.h"
#include "platform/state.h"

namespace {

constexpr const char* kProgId = "Gerfan.TolbuA_Class";
constexpr int32_t kStart = 0x60030001;
constexpr int32_t kStatus = 0x60030004;
constexpr int32_t kDown = 0x60030005;
constexpr int32_t kUp = 0x60030006;
constexpr int32_t kHalt = 0x60030008;

plat::com::Object* connection = nullptr;  // the component's dispatch interface
int16_t last = 0;

// The library's state registry, for the reset between test cases; a
// function-local, as the library notes its state while it loads.
plat::StateSnapshot& zustand() {
  static plat::StateSnapshot abbild;
  return abbild;
}

// Lets go of the component, as a load that found none leaves the library.
void loslassen() {
  if (connection) tolbu::detach();
  last = 0;
}
const bool zustand_gemerkt =
    zustand().keep_reset(loslassen, {{&connection, sizeof connection}, {&last, sizeof last}});

// Calls a method with at most one argument; its 16-bit result, 0 when the
// call fails inside the component.
int16_t call(int32_t dispatch_id, const plat::com::Value* argument) {
  if (!connection) return 0;
  plat::com::Value result;
  if (connection->invoke(dispatch_id, argument, argument ? 1 : 0, &result) != plat::com::kOk) return 0;
  return static_cast<int16_t>(result.value);
}

int16_t call_stored(int32_t dispatch_id, const plat::com::Value* argument) {
  if (!connection) return 0;
  last = call(dispatch_id, argument);
  return last;
}

__attribute__((constructor)) void on_load() { tolbu::attach(); }
__attribute__((destructor)) void on_unload() { tolbu::detach(); }

}  // namespace

namespace tolbu {

void attach() {
  try {
    if (connection) return;
    plat::com::ClassId id = 0;
    if (plat::com::class_from_prog_id(kProgId, &id) != plat::com::kOk) return;
    plat::com::Object* running = nullptr;
    if (plat::com::get_active_object(id, &running) == plat::com::kOk && running) {
      plat::com::Object* dispatch = nullptr;
      plat::com::Result r = running->query_interface(plat::com::Interface::Dispatch, &dispatch);
      running->release();
      if (r != plat::com::kOk || !dispatch) return;
      connection = dispatch;
    } else {
      plat::com::initialize();
      if (!connection) {
        plat::com::Object* made = nullptr;
        if (plat::com::create_instance(id, plat::com::Interface::Dispatch, &made) != plat::com::kOk || !made) {
          return;
        }
        connection = made;
      }
    }
    last = call(kStart, nullptr);
  } catch (...) {
  }
}

void detach() {
  try {
    if (connection) connection->release();
    connection = nullptr;
    plat::com::uninitialize();
  } catch (...) {
  }
}

bool attached() { return connection != nullptr; }
int16_t last_result() { return last; }

}  // namespace tolbu

extern "C" {

int16_t tolbuAb(int step) {
  plat::com::Value v = plat::com::Value::int32(step);
  return call_stored(kDown, &v);
}

int16_t tolbuAuf(int step) {
  plat::com::Value v = plat::com::Value::int32(step);
  return call_stored(kUp, &v);
}

int16_t tolbuHalt(void) { return call_stored(kHalt, nullptr); }

int16_t tolbuStatus(int which) {
  plat::com::Value v = plat::com::Value::int16(static_cast<int16_t>(which & 0xFFFF));
  return call_stored(kStatus, &v);
}

}  // extern "C"
