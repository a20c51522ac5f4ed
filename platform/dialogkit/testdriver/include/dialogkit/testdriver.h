// The kit's test driver: loads a dialog file with the program's bound
// functions, finds objects by label, clicks, types, chooses list items,
// closes windows, sends native key events, runs the event loop until nothing
// is pending, reads attributes and display lists, and grabs windows as PNG.
// With a screen (Qt's offscreen platform in tests) the input goes through
// the view's widgets; without one straight to the model's user actions.
#pragma once
#include <string>
#include <vector>

#include "dialogkit/dialogkit.h"

namespace dialogkit::test {

// One item of a canvas's display list, its resources named by label.
struct DrawnItem {
  std::string kind;  // "line", "text" or "icon"
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;
  std::string icon;
  int line_width = 0;
  int line_style = 0;
  std::string foreground, background, tile, font;
};

// Copies a program's dialog files from its source folder into a program
// folder: the main dialog file, the files it includes (every ".lua") and its
// pictures (every ".png"). False when the source folder cannot be read or a
// copy fails.
bool copy_dialog_files(const std::string& from, const std::string& to);

struct Canvas {
  bool initialised = false;
  int width = 0;
  int height = 0;
  int refreshes = 0;
  std::vector<DrawnItem> items;
};

// What the screen shows of an object (see Driver::shown).
struct ShownObject {
  std::string kind;                         // the class word ("GROUPBOX"), also without a screen
  bool has_widget = false;                  // false: no screen, or the object has no widget
  bool visible = false;                     // shown, or would be with its window shown
  int x = 0, y = 0, width = 0, height = 0;  // pixels in its parent widget
  int screen_x = 0, screen_y = 0;           // its top left corner on the screen (pixels)
  bool fixed_pitch = false;                 // its text is set in a fixed-pitch face
  std::string text;                         // the text on the screen, UTF-8
  int text_width = 0, text_height = 0;      // its extent at the widget's font
  int room_width = 0, room_height = 0;      // the room the widget gives it
};

// One queued event as an object's rules got it: the object's label, the
// event's number and its arguments (integers in digits, booleans as "true"
// or "false", objects by label, texts as they came).
struct DeliveredEvent {
  std::string object;
  int event = 0;
  std::vector<std::string> arguments;
};

class Driver {
 public:
  // screen: run the view when a screen can be opened; false runs headless.
  explicit Driver(bool screen = true);
  // Shuts the kit down (DM_ShutDown) and leaves no dialog behind.
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Loads a dialog file (a Windows or host name) and binds the functions
  // (record functions with the record option); false when refused.
  bool load(const std::string& path, std::vector<DM_FuncMap> functions,
            std::vector<DM_FuncMap> record_functions = {});
  // Starts the dialog (start rule, visible windows) and runs until idle.
  bool start();
  // dialog: the loaded dialog; screen: whether a screen shows it; id: the object at a path.
  DM_ID dialog() const { return dialog_; }
  bool screen() const;
  DM_ID id(const std::string& path) const;

  // Operator input; false when the object cannot take it.
  bool click(const std::string& label);
  bool type(const std::string& label, const std::string& text);
  bool choose(const std::string& label, int item);
  bool close(const std::string& label);
  bool canvas_input(const std::string& label, DM_CanvasEvent event);
  // A native key press or release on an object's widget; autorepeat marks
  // the screen's own repeats (a held key).
  bool key(const std::string& label, int virtual_key, bool press, bool autorepeat = false);

  // Runs queued events, due timers and screen events until none is pending.
  void run_until_idle();
  // Runs the loop for a time (timers tick as they fall due).
  void run_for(int milliseconds);
  // Runs an active timer's rule once, then until idle.
  bool fire_timer(const std::string& label);

  int32_t integer(const std::string& label, DM_Attribute attribute, int index = 0) const;
  std::string text(const std::string& label, DM_Attribute attribute, int index = 0) const;
  std::string object_label(const std::string& label, DM_Attribute attribute, int index = 0) const;
  std::vector<std::string> items(const std::string& label) const;
  std::string field(const std::string& record, const std::string& field) const;
  Canvas canvas(const std::string& label) const;
  // What the screen shows of an object: place, text and the text's extent
  // at the widget's font, measured by the screen's font metrics.
  ShownObject shown(const std::string& label) const;
  // Grabs a window into a PNG file (host path); false without a screen.
  bool grab(const std::string& label, const std::string& png_path);
  // Takes the whole screen as the display shows it into a PNG file: on an
  // X server the root window as another client of the server reads it,
  // whatever the kit's widgets hold; false without a screen or when the
  // display cannot be read.
  bool grab_screen(const std::string& png_path);

  // The labels of the dialog's objects of a class (its dialog-file word,
  // "pushbutton", "menuitem"), in the order they were declared.
  std::vector<std::string> labels(const std::string& class_word) const;
  // The label of the window an object stands in (itself for a window),
  // empty when none.
  std::string window_of(const std::string& label) const;
  // The names the dialog's Lua global table holds itself, sorted: the
  // kit's words, the bound functions and what the dialog files made
  // global (the objects' labels are answered apart and not among them).
  std::vector<std::string> lua_globals() const;
  // Whether an object has a rule of its own for an event ("select").
  bool has_rule(const std::string& label, const std::string& event) const;
  std::vector<std::string> log() const;
  void clear_log();
  // The queued events the rules got since the driver was made, oldest
  // first: the driver's event log, fed by the kit's event observer.
  const std::vector<DeliveredEvent>& events() const { return events_; }
  // Those an object got of the numbers given, each as "event(first
  // argument)" ("nil" without one), one after the other: "1001(4)1003(1)".
  std::string events(const std::string& label, const std::vector<int>& numbers) const;
  // Forgets the events noted so far.
  void clear_events() { events_.clear(); }

 private:
  DM_ID dialog_ = 0;
  bool screen_ = true;
  void* saved_view_ = nullptr;
  std::vector<DeliveredEvent> events_;
};

}  // namespace dialogkit::test
