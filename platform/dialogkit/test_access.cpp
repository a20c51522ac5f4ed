// The kit's side of its test access: the table of its internal functions
// that dialogkit_test_access() answers (test_access.h).
#include "test_access.h"

namespace {

// The kit's own functions, one per member of the table.
const dialogkit::TestAccess table = {
    .class_info = &dialogkit::class_info,
    .class_by_lua_name = &dialogkit::class_by_lua_name,
    .user_click = &dialogkit::user_click,
    .user_type = &dialogkit::user_type,
    .user_choose = &dialogkit::user_choose,
    .user_close = &dialogkit::user_close,
    .user_canvas = &dialogkit::user_canvas,
    .scan_code = &dialogkit::scan_code,
    .set_no_screen = &dialogkit::set_no_screen,
    .start_screen_now = &dialogkit::start_screen_now,
    .run_outside_events = &dialogkit::run_outside_events,
    .Model_get = &dialogkit::Model::get,
    .Model_find = &dialogkit::Model::find,
    .Model_path_to_id = &dialogkit::Model::path_to_id,
    .Model_integer = &dialogkit::Model::integer,
    .Model_text = &dialogkit::Model::text,
    .Model_object_value = &dialogkit::Model::object_value,
    .Model_pump = &dialogkit::Model::pump,
    .Model_tick = &dialogkit::Model::tick,
    .Model_key_message = &dialogkit::Model::key_message,
    .Script_global_names = &dialogkit::Script::global_names,
};

}  // namespace

// Answers the table of the kit's test access.
const dialogkit::TestAccess* dialogkit_test_access(void) { return &table; }
