// The driver's side of the kit's test access: the kit's internal functions
// that the driver (and a test that links it) calls, each defined here as a
// call through the table that libdialogkit.so answers (test_access.h), so
// that every call reaches the kit's own model, rules and view.
#include "test_access.h"

namespace {

// The kit's table, asked once.
const dialogkit::TestAccess& kit() {
  static const dialogkit::TestAccess* t = dialogkit_test_access();
  return *t;
}

}  // namespace

namespace dialogkit {

// Each forwarder below calls the kit's function of its name (model/model.h,
// script/script.h, view/view.h) through the table and answers its answer.

// The row of the class table of a kind.
const ClassInfo& class_info(Kind kind) { return kit().class_info(kind); }
// The row of the class table of a dialog-file word, nullptr when none.
const ClassInfo* class_by_lua_name(const std::string& name) {
  return kit().class_by_lua_name(name);
}
// The operator's click on an object; false when it cannot take one.
bool user_click(Object& object) { return kit().user_click(object); }
// The operator's text typed into an edit text; false when it cannot take it.
bool user_type(Object& edit, const std::string& text) { return kit().user_type(edit, text); }
// The operator's choice of item (1-based) in a list; false when it cannot take it.
bool user_choose(Object& list, int item) { return kit().user_choose(list, item); }
// The operator's close of a window; false when it cannot be closed.
bool user_close(Object& window) { return kit().user_close(window); }
// The operator's input on a canvas; false when it cannot take it.
bool user_canvas(Object& canvas, DM_CanvasEvent event) { return kit().user_canvas(canvas, event); }
// The Windows scan code of a virtual key, 0 when none is known.
int scan_code(int virtual_key) { return kit().scan_code(virtual_key); }
// Whether the kit runs without a screen whatever the environment says.
void set_no_screen(bool no_screen) { kit().set_no_screen(no_screen); }
// Starts the view now when the kit's start left that to the first load.
void start_screen_now() { kit().start_screen_now(); }
// Without a screen: runs what other layers have pending, waiting at most wait_ms.
void run_outside_events(int wait_ms) { kit().run_outside_events(wait_ms); }

// The kit's one model.
Model& Model::get() { return kit().Model_get(); }
// The object of an id, nullptr when none.
Object* Model::find(DM_ID id) { return (this->*kit().Model_find)(id); }
// The object at a path, 0 when none.
DM_ID Model::path_to_id(DM_ID scope, const char* path) {
  return (this->*kit().Model_path_to_id)(scope, path);
}
// An attribute's integer or boolean.
int32_t Model::integer(Object& object, DM_Attribute code, int index) {
  return (this->*kit().Model_integer)(object, code, index);
}
// An attribute's text.
std::string Model::text(Object& object, DM_Attribute code, int index) {
  return (this->*kit().Model_text)(object, code, index);
}
// The object (resource) an attribute names.
DM_ID Model::object_value(Object& object, DM_Attribute code, int index) {
  return (this->*kit().Model_object_value)(object, code, index);
}
// Runs queued events and due timers; answers the delay to the next tick, -1 when none.
int Model::pump() { return (this->*kit().Model_pump)(); }
// Runs a timer's rule once.
void Model::tick(Object& timer) { (this->*kit().Model_tick)(timer); }
// Hands a key message to the hooks; true when a hook handled it.
bool Model::key_message(Object* control, Object* window, bool down, int virtual_key, int scan,
                        bool repeat) {
  return (this->*kit().Model_key_message)(control, window, down, virtual_key, scan, repeat);
}

// The names the rules' Lua global table holds itself, sorted.
std::vector<std::string> Script::global_names() const {
  return (this->*kit().Script_global_names)();
}

}  // namespace dialogkit
