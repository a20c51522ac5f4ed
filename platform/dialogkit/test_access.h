// The kit's test access: what the test driver (platform/dialogkit/testdriver)
// and the programs that link it reach of the kit beyond its C calls.
// libdialogkit.so keeps its internals hidden; its one extra C export
// dialogkit_test_access() answers a table of the internal functions listed
// here, and the driver library defines each of them as a call through the
// table (testdriver/kit_access.cpp), so that the model, the rules and the
// view a test reads are the kit's own, the one copy in the process that the
// program's calls reach too.
//
// What the driver (or a test that links it) needs more of the kit goes into
// the table below, with its forwarder in testdriver/kit_access.cpp; a member
// declared inline in the kit's headers needs neither. The object layouts
// (Object, Model's members) are the headers' and need nothing either.
#pragma once
#include "model/model.h"
#include "script/script.h"
#include "view/view.h"

namespace dialogkit {

// The table of the test access: one address per internal function, each
// member declared from the function itself (but where the name is
// overloaded) and named after it (members of a class with the class's name
// in front).
struct TestAccess {
  decltype(&dialogkit::class_info) class_info;
  decltype(&dialogkit::class_by_lua_name) class_by_lua_name;
  decltype(&dialogkit::user_click) user_click;
  decltype(&dialogkit::user_type) user_type;
  decltype(&dialogkit::user_choose) user_choose;
  decltype(&dialogkit::user_close) user_close;
  decltype(&dialogkit::user_canvas) user_canvas;
  decltype(&dialogkit::scan_code) scan_code;
  decltype(&dialogkit::set_no_screen) set_no_screen;
  decltype(&dialogkit::start_screen_now) start_screen_now;
  decltype(&dialogkit::run_outside_events) run_outside_events;
  Model& (*Model_get)();  // the static get, beside the attribute getter of that name
  decltype(&Model::find) Model_find;
  decltype(&Model::path_to_id) Model_path_to_id;
  decltype(&Model::integer) Model_integer;
  decltype(&Model::text) Model_text;
  decltype(&Model::object_value) Model_object_value;
  decltype(&Model::pump) Model_pump;
  decltype(&Model::tick) Model_tick;
  decltype(&Model::key_message) Model_key_message;
  decltype(&Script::global_names) Script_global_names;
};

}  // namespace dialogkit

extern "C" {
// The table of the test access (the kit's own, valid for the process).
__attribute__((visibility("default"))) const dialogkit::TestAccess* dialogkit_test_access(void);
}
