// The kit's test driver over the model, the rules and the view.
#include "dialogkit/testdriver.h"

#include <xcb/xcb.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "model/model.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "script/script.h"
#include "view/view.h"

namespace dialogkit::test {

namespace {

constexpr int idle_rounds = 200;  // most rounds of run_until_idle before it gives up

// The X server's picture of its root window, read over a connection of the
// driver's own, as any other client of the display (a screenshot tool)
// reads it; a null image when the display cannot be read or keeps its
// pixels otherwise than 32 bits of 8-bit red, green and blue, low byte
// first.
QImage root_window_from_outside() {
  int number = 0;
  xcb_connection_t* c = xcb_connect(nullptr, &number);
  QImage shot;
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    return shot;
  }
  const xcb_setup_t* setup = xcb_get_setup(c);
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
  for (int i = 0; i < number && it.rem > 0; ++i) xcb_screen_next(&it);
  const xcb_screen_t* screen = it.rem > 0 ? it.data : nullptr;
  if (screen && setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) {
    const int width = screen->width_in_pixels, height = screen->height_in_pixels;
    xcb_get_image_cookie_t cookie =
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, width, height, ~0u);
    if (xcb_get_image_reply_t* r = xcb_get_image_reply(c, cookie, nullptr)) {
      const int length = xcb_get_image_data_length(r);
      if ((r->depth == 24 || r->depth == 32) && length == width * height * 4)
        shot = QImage(xcb_get_image_data(r), width, height, width * 4, QImage::Format_RGB32).copy();
      std::free(r);
    }
  }
  xcb_disconnect(c);
  return shot;
}

// The object of a label or path, nullptr when none.
Object* object(const std::string& label) {
  Model& m = Model::get();
  return m.find(m.path_to_id(0, label.c_str()));
}

// The label of an object id, empty when none.
std::string label_of(DM_ID id) {
  Object* o = Model::get().find(id);
  return o ? o->label : std::string();
}

// An event's argument as the driver's event log holds it.
std::string argument_text(const Value& v) {
  switch (v.type) {
    case DT_integer:
    case DT_enum: return std::to_string(v.integer);
    case DT_boolean: return v.integer ? "true" : "false";
    case DT_string: return v.text;
    default: return v.id ? label_of(v.id) : std::to_string(v.integer);
  }
}

}  // namespace

// Starts the kit afresh for a test, without a screen unless screen is set.
Driver::Driver(bool screen) : screen_(screen) {
  Model& m = Model::get();
  DM_ShutDown();
  set_no_screen(!screen);
  int argc = 0;
  DM_Initialize(&argc, nullptr, 0);
  if (!screen) {
    saved_view_ = m.view;
    m.view = nullptr;
  }
  m.observe_events([this](const Object& o, const QueuedEvent& e) {
    DeliveredEvent d{o.label, e.event, {}};
    for (const Value& v : e.arguments) d.arguments.push_back(argument_text(v));
    events_.push_back(std::move(d));
  });
}

// Shuts the kit down and puts the screen back as it was.
Driver::~Driver() {
  DM_ShutDown();
  Model& m = Model::get();
  m.observe_events(nullptr);
  if (!screen_ && saved_view_) m.view = static_cast<View*>(saved_view_);
  set_no_screen(false);
}

// Loads the dialog file at path and binds functions and record_functions
// to it; false when it cannot be loaded.
bool Driver::load(const std::string& path, std::vector<DM_FuncMap> functions,
                  std::vector<DM_FuncMap> record_functions) {
  dialog_ = DM_LoadDialog(path.c_str(), 0);
  if (!dialog_) return false;
  DM_BindCallBacks(functions.data(), static_cast<unsigned>(functions.size()), dialog_, 0);
  DM_BindCallBacks(record_functions.data(), static_cast<unsigned>(record_functions.size()), dialog_,
                   DMF_RecordFunction);
  return true;
}

// Starts the dialog and runs until nothing is pending.
bool Driver::start() {
  if (!DM_StartDialog(dialog_, 0)) return false;
  run_until_idle();
  return true;
}

// True when the kit draws on a screen (started now when the kit's start
// left that to the first load).
bool Driver::screen() const {
  start_screen_now();
  return Model::get().view != nullptr;
}

// The id of the object at path, 0 when there is none.
DM_ID Driver::id(const std::string& path) const { return Model::get().path_to_id(0, path.c_str()); }

// Runs one operator input on an object: through the view's widget when a
// screen is there, else straight to the model; then runs until idle.
template <typename OnScreen, typename Headless>
bool input(Driver& driver, const std::string& label, OnScreen on_screen, Headless headless) {
  Object* o = object(label);
  if (!o) return false;
  Model& m = Model::get();
  bool done = m.view ? on_screen(*m.view, *o) : headless(*o);
  driver.run_until_idle();
  return done;
}

// A click on a button, box or menu item.
bool Driver::click(const std::string& label) {
  return input(
      *this, label, [](View& v, Object& o) { return v.click(o); },
      [](Object& o) { return user_click(o); });
}

// Text typed into an edit text, replacing its text.
bool Driver::type(const std::string& label, const std::string& text) {
  return input(
      *this, label, [&](View& v, Object& o) { return v.type_text(o, text); },
      [&](Object& o) { return user_type(o, text); });
}

// Item (1-based) chosen in a list or popup.
bool Driver::choose(const std::string& label, int item) {
  return input(
      *this, label, [&](View& v, Object& o) { return v.choose(o, item); },
      [&](Object& o) { return user_choose(o, item); });
}

// The window's close button.
bool Driver::close(const std::string& label) {
  return input(
      *this, label, [](View& v, Object& o) { return v.close_window(o); },
      [](Object& o) { return user_close(o); });
}

// Input on a canvas, handed to its function as the view would.
bool Driver::canvas_input(const std::string& label, DM_CanvasEvent event) {
  auto send = [&](Object& o) { return user_canvas(o, event); };
  return input(
      *this, label, [&](View&, Object& o) { return send(o); }, send);
}

// Without a screen the key goes straight to the hooks, as the view would
// hand it on (a screen's autorepeat release is dropped there too).
bool Driver::key(const std::string& label, int virtual_key, bool press, bool autorepeat) {
  Object* o = object(label);
  if (!o) return false;
  Model& m = Model::get();
  bool done = true;
  if (m.view) {
    done = m.view->key(*o, virtual_key, press, autorepeat);
  } else if (press || !autorepeat) {
    Object* window = o;
    while (window && window->kind != Kind::Window) window = window->parent;
    m.key_message(o->kind == Kind::Window ? nullptr : o, window, press, virtual_key,
                  scan_code(virtual_key), press && autorepeat);
  }
  run_until_idle();
  return done;
}

// Runs screen events (without a screen, the other layers' events on Qt's
// loop), queued events and due timers until none is pending.
void Driver::run_until_idle() {
  Model& m = Model::get();
  for (int round = 0; round < idle_rounds; ++round) {
    if (m.view) m.view->process_events();
    else run_outside_events(0);
    bool had = m.pending();
    m.pump();
    if (!had && !m.pending()) break;
  }
}

// Runs the loop for a time, timers ticking as they fall due.
void Driver::run_for(int milliseconds) {
  Model& m = Model::get();
  uint64_t end = plat::ticks_ms() + static_cast<uint64_t>(milliseconds);
  while (plat::ticks_ms() < end) {
    if (m.view) m.view->process_events();
    else run_outside_events(0);
    m.pump();
    plat::sleep_ms(2);
  }
  run_until_idle();
}

// Runs an active timer's rule once.
bool Driver::fire_timer(const std::string& label) {
  Object* o = object(label);
  Model& m = Model::get();
  if (!o || o->kind != Kind::Timer || !m.integer(*o, AT_active)) return false;
  m.tick(*o);
  run_until_idle();
  return true;
}

// An attribute's integer or boolean, 0 when the object has none.
int32_t Driver::integer(const std::string& label, DM_Attribute attribute, int index) const {
  Object* o = object(label);
  return o ? Model::get().integer(*o, attribute, index) : 0;
}

// An attribute's text, empty when the object has none.
std::string Driver::text(const std::string& label, DM_Attribute attribute, int index) const {
  Object* o = object(label);
  return o ? Model::get().text(*o, attribute, index) : std::string();
}

// The label of the object (resource) an attribute names.
std::string Driver::object_label(const std::string& label, DM_Attribute attribute,
                                 int index) const {
  Object* o = object(label);
  return o ? label_of(Model::get().object_value(*o, attribute, index)) : std::string();
}

// A list's items.
std::vector<std::string> Driver::items(const std::string& label) const {
  Object* o = object(label);
  return o ? o->items : std::vector<std::string>();
}

// The labels of the loaded dialog's objects of a class, in declaring order.
std::vector<std::string> Driver::labels(const std::string& class_word) const {
  std::vector<std::string> out;
  const ClassInfo* info = class_by_lua_name(class_word);
  Object* d = Model::get().find(dialog_);
  if (!info || !d) return out;
  std::vector<Object*> all;
  for (auto& [label, o] : d->labels)
    if (o && o->kind == info->kind && !o->is_default) all.push_back(o);
  std::stable_sort(all.begin(), all.end(),
                   [](const Object* a, const Object* b) { return a->id < b->id; });
  for (Object* o : all) out.push_back(o->label);
  return out;
}

// The window an object stands in.
std::string Driver::window_of(const std::string& label) const {
  for (Object* o = object(label); o; o = o->parent)
    if (o->kind == Kind::Window) return o->label;
  return std::string();
}

// Whether the object has a rule of its own for the event.
bool Driver::has_rule(const std::string& label, const std::string& event) const {
  Object* o = object(label);
  return o && o->rules.count(event) > 0;
}

// A record's field.
std::string Driver::field(const std::string& record, const std::string& field) const {
  Object* o = object(record);
  if (!o) return std::string();
  for (auto& f : o->fields)
    if (f.first == field) return f.second;
  return std::string();
}

// A canvas's display list, its resources by label.
Canvas Driver::canvas(const std::string& label) const {
  Canvas c;
  Object* o = object(label);
  if (!o || o->kind != Kind::Canvas) return c;
  c.initialised = o->canvas.initialised;
  c.width = o->canvas.width;
  c.height = o->canvas.height;
  c.refreshes = o->canvas.refreshes;
  for (const DrawItem& i : o->canvas.items) {
    DrawnItem d;
    d.kind = i.type == DrawItem::Line ? "line" : i.type == DrawItem::Text ? "text" : "icon";
    d.x1 = i.x1;
    d.y1 = i.y1;
    d.x2 = i.x2;
    d.y2 = i.y2;
    d.text = i.text;
    d.icon = label_of(i.icon);
    d.line_width = i.context.line_width;
    d.line_style = i.context.line_style;
    d.foreground = label_of(i.context.foreground);
    d.background = label_of(i.context.background);
    d.tile = label_of(i.context.tile);
    d.font = label_of(i.context.font);
    c.items.push_back(d);
  }
  return c;
}

// What the screen shows of an object; without a screen only its class.
ShownObject Driver::shown(const std::string& label) const {
  ShownObject s;
  Object* o = object(label);
  Model& m = Model::get();
  if (!o) return s;
  s.kind = class_info(o->kind).word;
  Shown v;
  if (!m.view || !m.view->shown(*o, v)) return s;
  s.has_widget = v.has_widget;
  s.visible = v.visible;
  s.x = v.x;
  s.y = v.y;
  s.width = v.width;
  s.height = v.height;
  s.screen_x = v.screen_x;
  s.screen_y = v.screen_y;
  s.fixed_pitch = v.fixed_pitch;
  s.text = v.text;
  s.text_width = v.text_width;
  s.text_height = v.text_height;
  s.room_width = v.room_width;
  s.room_height = v.room_height;
  return s;
}

// Grabs a window into a PNG file.
bool Driver::grab(const std::string& label, const std::string& png_path) {
  Object* o = object(label);
  Model& m = Model::get();
  if (!o || !m.view) return false;
  run_until_idle();
  return m.view->grab(*o, png_path);
}

// Takes the whole screen as the display shows it: on an X server the root
// window as another client reads it, once the server has done what the
// view asked; else the view's own screen.
bool Driver::grab_screen(const std::string& png_path) {
  Model& m = Model::get();
  if (!m.view) return false;
  run_until_idle();
  if (!m.view->settle_display()) return m.view->grab_screen(png_path);
  const QImage shot = root_window_from_outside();
  return !shot.isNull() && shot.save(QString::fromStdString(png_path), "PNG");
}

// The kit's log lines so far.
std::vector<std::string> Driver::log() const { return Model::get().log_lines(); }

// Forgets the kit's log lines.
void Driver::clear_log() { Model::get().clear_log(); }

// The names in the dialog's global Lua table.
std::vector<std::string> Driver::lua_globals() const {
  Script* script = Model::get().script;
  return script ? script->global_names() : std::vector<std::string>{};
}

// The events of the given numbers that the object got, noted as
// "number(argument)" one after the other.
std::string Driver::events(const std::string& label, const std::vector<int>& numbers) const {
  std::string trace;
  for (const DeliveredEvent& e : events_) {
    if (e.object != label || std::find(numbers.begin(), numbers.end(), e.event) == numbers.end())
      continue;
    trace +=
        std::to_string(e.event) + "(" + (e.arguments.empty() ? "nil" : e.arguments.front()) + ")";
  }
  return trace;
}

// Copies every dialog file and picture of the source folder.
bool copy_dialog_files(const std::string& from, const std::string& to) {
  namespace fs = std::filesystem;
  std::error_code e;
  int copied = 0;
  for (const fs::directory_entry& f : fs::directory_iterator(from, e)) {
    std::string ext = f.path().extension().string();
    if (!f.is_regular_file() || (ext != ".lua" && ext != ".png")) continue;
    if (!fs::copy_file(f.path(), fs::path(to) / f.path().filename(),
                       fs::copy_options::overwrite_existing, e))
      return false;
    ++copied;
  }
  return !e && copied > 0;
}

}  // namespace dialogkit::test
