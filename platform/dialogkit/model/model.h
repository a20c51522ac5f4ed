// The kit's object model, without Qt: object classes, the attribute table,
// objects with their labels, parents, child order and attributes, resources,
// variables, records, canvases with display lists, bindings, the event queue,
// timers, hooks and the kit's log. The view and the rules work on it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dialogkit/dialogkit.h"

namespace dialogkit {

// Longest label a dialog file may give an object.
constexpr size_t label_max = 24;

enum class Kind : int {
  Dialog, Window, GroupBox, StaticText, PushButton, RadioButton, CheckBox, EditText, ListBox, PopupList,
  Image, Canvas, MenuBar, Menu, MenuItem, MessageBox, Timer, MessageResource, Variable, Record, Color,
  Tile, Font, Icon, Count
};

// One row per object class: the class word of default-object paths
// ("KUVXP.WINDOW") and the declaring function of the dialog file.
struct ClassInfo {
  Kind kind;
  const char* word;
  const char* lua_name;
  bool shown;  // has a place on the screen
};
const ClassInfo& class_info(Kind kind);
const ClassInfo* class_by_word(const std::string& word);
const ClassInfo* class_by_lua_name(const std::string& name);

enum class AttrType { Boolean, Integer, String, Enum, Object, Color, Tile, Font };

// One row per attribute: code, name in the dialog file, type, the classes
// that have it, vector (takes an index), read only, and its default.
struct AttrInfo {
  DM_Attribute code;
  const char* name;
  AttrType type;
  uint32_t classes;
  bool vector;
  bool read_only;
  int32_t default_value;
};
const AttrInfo* attr_by_code(DM_Attribute code);
const AttrInfo* attr_by_name(std::string_view name);
bool has_attr(Kind kind, const AttrInfo& attr);
uint8_t type_code(AttrType type);

// A value as the model holds it.
struct Value {
  uint8_t type = DT_void;
  int32_t integer = 0;
  DM_ID id = 0;
  std::string text;
  const char* stable = nullptr;  // a got text, in the model's own storage
};

// One item of a canvas's display list, with the graphic context it was
// drawn with.
struct GraphicContext {
  int line_width = 1;
  int line_style = FG_LINE_solid;
  DM_ID foreground = 0;
  DM_ID background = 0;
  DM_ID tile = 0;
  DM_ID font = 0;
};
struct DrawItem {
  enum Type { Line, Text, Icon } type = Line;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;
  DM_ID icon = 0;
  GraphicContext context;
};
struct DisplayList {
  bool initialised = false;
  int width = 0;
  int height = 0;
  GraphicContext context;
  std::vector<DrawItem> items;
  int refreshes = 0;
};

struct Object {
  DM_ID id = 0;
  Kind kind = Kind::Dialog;
  std::string label;
  int line = 0;                 // line of the dialog file that declared it
  Object* parent = nullptr;     // the dialog for a window, a resource or a variable
  Object* dialog = nullptr;
  std::vector<Object*> children;
  bool is_default = false;      // a class's default object
  std::map<std::string, Object*, std::less<>> labels;  // a dialog's objects by label
  std::map<int, Object*> defaults;         // a dialog's default objects by class
  std::map<DM_Attribute, Value> values;          // attributes set
  std::map<std::pair<DM_Attribute, int>, Value> vector_values;  // by index
  std::vector<std::string> items;                // list and popup content
  bool string_variable = false;
  bool multiline = false;       // edit text of several lines
  std::vector<std::pair<std::string, std::string>> fields;  // record fields
  DisplayList canvas;
  std::string canvas_function;  // bound name of a canvas's function
  std::map<std::string, int> rules;  // event name -> rule (a reference of the rules' state)
  uint32_t rgb = 0;             // colour resource
  std::string file;             // tile, icon: picture file; font: family
  int font_size = 0;
  uint64_t next_tick = 0;       // timer: monotonic milliseconds of the next tick
};

// A queued event for an object's rules.
struct QueuedEvent {
  DM_ID object = 0;
  int32_t event = 0;
  std::vector<Value> arguments;
};

// A bound function of the program.
struct Binding {
  DM_FuncPtr function = nullptr;
  bool record = false;
};

// What the model tells the view; no Qt on this side.
// What the screen shows of an object, for the test driver: its widget's
// place (pixels, in its parent widget; a window's at 0,0), whether it is
// shown, its text as the screen has it (UTF-8; a window's or group's title,
// a menu's or item's text), the extent of that text at the widget's font
// and the room the widget gives its text; its place on the screen (the
// top left corner of its widget in screen pixels).
struct Shown {
  bool has_widget = false;
  bool visible = false;
  int x = 0, y = 0, width = 0, height = 0;
  int screen_x = 0, screen_y = 0;
  bool fixed_pitch = false;  // its text is set in a fixed-pitch face
  std::string text;
  int text_width = 0, text_height = 0;
  int room_width = 0, room_height = 0;
};

class View {
 public:
  virtual ~View() = default;
  virtual void changed(Object& object, DM_Attribute attribute) = 0;
  virtual void content_changed(Object& object) = 0;
  virtual void canvas_changed(Object& object) = 0;
  virtual void show_dialog(Object& dialog) = 0;
  // A dialog file was loaded (its windows not shown yet).
  virtual void dialog_loaded(Object& dialog) { (void)dialog; }
  // The kit shuts down: work the view runs on threads of its own ends first.
  virtual void finish_work() {}
  virtual void forget_all() = 0;
  // Runs the screen's loop until quit(); pump() of the model is called
  // whenever kit work is pending (wake() asks for it).
  virtual void run() = 0;
  virtual void quit() = 0;
  virtual void wake(int delay_ms) = 0;
  virtual void process_events() = 0;
  virtual void* window_handle(Object& window) = 0;
  virtual bool screen_size(int& width, int& height) = 0;
  virtual DM_ID focus_object(Object& window) = 0;
  // Operator input through the screen's own widgets, for the test driver:
  // each answers false when the object has no widget that takes it.
  virtual bool click(Object& object) = 0;
  virtual bool type_text(Object& edit, const std::string& text) = 0;
  virtual bool choose(Object& list, int item) = 0;
  virtual bool close_window(Object& window) = 0;
  // A native key event to the object's widget (a window: its focus widget);
  // autorepeat events come as the screen sends them.
  virtual bool key(Object& object, int virtual_key, bool press, bool autorepeat) = 0;
  virtual bool grab(Object& window, const std::string& png_path) = 0;
  // Has the display do what the view asked of it so far: the windows shown
  // are mapped, raised and painted, and the server has done every request
  // (for a picture another client takes); false without a display server.
  virtual bool settle_display() = 0;
  // The whole screen as the view's own screen holds it, into a PNG file;
  // false when it cannot be read.
  virtual bool grab_screen(const std::string& png_path) = 0;
  // What the screen shows of an object; false when it has no widget.
  virtual bool shown(Object& object, Shown& out) = 0;
};

class Script;

class Model {
 public:
  static Model& get();

  // Objects.
  Object* find(DM_ID id);
  Object* create(Kind kind, const std::string& label, Object* dialog, int line);
  void adopt(Object& parent, Object& child);
  Object* by_label(Object& dialog, std::string_view label);
  Object* default_object(Object& dialog, Kind kind);
  DM_ID path_to_id(DM_ID scope, const char* path);
  DM_ID name_to_id(DM_ID scope, std::string_view name);
  std::vector<Object*> dialogs();
  void drop_dialog(Object& dialog);
  void clear();

  // Attributes. Set and get answer true on success, and log why not.
  bool set(Object& object, const AttrInfo& attr, int index, const Value& value);
  bool get(Object& object, const AttrInfo& attr, int index, Value& out);
  // Plain readers for the view and the driver.
  int32_t integer(Object& object, DM_Attribute code, int index = 0);
  std::string text(Object& object, DM_Attribute code, int index = 0);
  DM_ID object_value(Object& object, DM_Attribute code, int index = 0);
  void set_content(Object& object, const std::vector<std::string>& items);

  // The kit's log: a line into "idm.log" and the in-memory copy for tests.
  void log(const std::string& line);
  // log_lines: the in-memory copy of the log; clear_log empties it.
  std::vector<std::string> log_lines() const { return log_; }
  void clear_log() { log_.clear(); }

  // Bindings.
  void bind(const std::string& name, DM_FuncPtr function, bool record);
  const Binding* binding(const std::string& name) const;

  // Events, timers and the loop.
  void queue(QueuedEvent event);
  // Whether events wait in the queue.
  bool pending() const { return !queue_.empty(); }
  // Runs queued events and the timers that are due; answers the delay in
  // milliseconds until the next timer tick, -1 when no timer is active.
  int pump();
  void tick(Object& timer);  // runs a timer's rule once
  // Sees each queued event just before the object's rules get it; the test
  // driver keeps its event log with it. The program never sets one.
  using EventObserver = std::function<void(const Object& object, const QueuedEvent& event)>;
  // Sets the observer of queued events (an empty one ends the observing).
  void observe_events(EventObserver observer) { observer_ = std::move(observer); }
  // stop ends the loop; stopped tells whether it was ended; restart lets it run again.
  void stop() { stopped_ = true; }
  bool stopped() const { return stopped_; }
  void restart() { stopped_ = false; }

  // Hooks and key messages (virtual key, scan code, repeat flag); answers
  // true when a hook handled the message.
  DM_HookFunc install_hook(int kind, DM_HookFunc hook, void* argument);
  int default_hook(int kind, void* argument, DM_Message* message);
  int send_hook(int kind, DM_Message* message);
  bool key_message(Object* control, Object* window, bool down, int virtual_key, int scan, bool repeat);

  // The message box; answers the position of the button pressed.
  int show_message_box(Object& box);

  // The canvas function bound to a canvas: a program's or the kit's own.
  int canvas_event(Object& canvas, DM_CanvasEvent& event);

  View* view = nullptr;
  Script* script = nullptr;

 private:
  Model() = default;
  std::unordered_map<DM_ID, std::unique_ptr<Object>> objects_;
  std::vector<DM_ID>
      timers_;  // the timers in the order they were made, which is their ticking order
  std::vector<Object*> dialogs_;
  std::map<std::string, Binding> bindings_;
  std::deque<QueuedEvent> queue_;
  std::vector<std::string> log_;
  std::FILE* log_file_ = nullptr;  // "idm.log", open from its first line to the shutdown
  std::string log_file_path_;      // the host path it was opened at
  void close_log();
  DM_ID next_id_ = 0x10000;
  bool stopped_ = false;
  DM_HookFunc hooks_[4] = {};
  void* hook_arguments_[4] = {};
  bool in_pump_ = false;
  EventObserver observer_;
};

// What the operator does, the same from the view and from the test driver:
// each answers false (and changes nothing) for an insensitive or hidden
// object or one of the wrong class, else runs the object's rule.
bool user_click(Object& object);
bool user_type(Object& edit, const std::string& text);
bool user_choose(Object& list, int item);
bool user_close(Object& window);
bool user_canvas(Object& canvas, DM_CanvasEvent event);
// Whether the object and every object above it are visible and sensitive.
bool reachable(Object& object);

// Writes a formatted line into the kit's log.
void log_line(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The Windows scan code of a virtual key (0 when none is known).
int scan_code(int virtual_key);

// Width and height from KUV_SCREEN ("1280x1024"); false when unset or bad.
bool screen_from_environment(int& width, int& height);

}  // namespace dialogkit
