// What the operator does to the objects: clicks, typed texts, chosen list
// items, closed windows and canvas input. The view and the test driver both
// come here, so both run the same rules.
#include "script/script.h"
#include "model.h"

namespace dialogkit {

namespace {

// Sets an integer or boolean attribute from the operator's side.
void set_integer(Object& o, DM_Attribute code, int32_t value) {
  Value v{DT_integer, value, 0, {}, {}};
  Model::get().set(o, *attr_by_code(code), 0, v);
}

// Runs an object's rule for an event.
void run_rule(Object& o, const char* event) {
  Model& m = Model::get();
  if (m.script) m.script->run(o, event, {});
}

}  // namespace

// Whether the object and every object above it are visible and sensitive.
bool reachable(Object& object) {
  Model& m = Model::get();
  for (Object* o = &object; o && o->kind != Kind::Dialog; o = o->parent) {
    if (o->kind == Kind::Menu || o->kind == Kind::MenuBar) continue;
    if (!m.integer(*o, AT_visible) || (o->kind != Kind::Window && !m.integer(*o, AT_sensitive))) return false;
  }
  return true;
}

// A click: a push button or menu item runs its select rule, a check box
// toggles, a radio button becomes the active one of its group.
bool user_click(Object& o) {
  if (!reachable(o)) {
    log_line("click on %s: it is hidden or insensitive", o.label.c_str());
    return false;
  }
  Model& m = Model::get();
  switch (o.kind) {
    case Kind::PushButton:
    case Kind::MenuItem:
    case Kind::Image:
      break;
    case Kind::CheckBox:
      set_integer(o, AT_active, m.integer(o, AT_active) ? 0 : 1);
      break;
    case Kind::RadioButton:
      set_integer(o, AT_active, 1);
      break;
    default:
      log_line("click on %s: a %s takes no clicks", o.label.c_str(), class_info(o.kind).lua_name);
      return false;
  }
  run_rule(o, "select");
  return true;
}

// Typed text replaces an edit text's text (cut to its .maxchars).
bool user_type(Object& o, const std::string& text) {
  if (o.kind != Kind::EditText || !reachable(o)) {
    log_line("typing into %s: no reachable edit text", o.label.c_str());
    return false;
  }
  Value v{DT_string, 0, 0, text, {}};
  Model::get().set(o, *attr_by_code(AT_text), 0, v);
  run_rule(o, "change");
  return true;
}

// Choosing item (1-based) of a list or popup.
bool user_choose(Object& o, int item) {
  if ((o.kind != Kind::ListBox && o.kind != Kind::PopupList) || !reachable(o) || item < 1 ||
      static_cast<size_t>(item) > o.items.size()) {
    log_line("choosing item %d of %s: no such item in a reachable list", item, o.label.c_str());
    return false;
  }
  set_integer(o, AT_activeitem, item);
  run_rule(o, "select");
  return true;
}

// Closing a window: its close rule decides; without one the window hides.
bool user_close(Object& o) {
  Model& m = Model::get();
  if (o.kind != Kind::Window || !m.integer(o, AT_visible) || !m.integer(o, AT_closeable)) {
    log_line("closing %s: no visible closeable window", o.label.c_str());
    return false;
  }
  if (m.script && m.script->has_rule(o, "close")) {
    run_rule(o, "close");
  } else {
    Value v{DT_boolean, 0, 0, {}, {}};
    m.set(o, *attr_by_code(AT_visible), 0, v);
  }
  return true;
}

// Mouse or key input on a canvas goes to its canvas function.
bool user_canvas(Object& o, DM_CanvasEvent event) {
  if (o.kind != Kind::Canvas || !reachable(o)) {
    log_line("input on %s: no reachable canvas", o.label.c_str());
    return false;
  }
  Model::get().canvas_event(o, event);
  return true;
}

}  // namespace dialogkit
