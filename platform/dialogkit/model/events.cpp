// The kit's events: the queue of external events, timers, the window hooks
// with Windows-style key messages, the modal message box and the canvas
// functions.
#include <cstdlib>
#include <cstdio>

#include "script/script.h"
#include "model.h"
#include "platform/clock.h"
#include "platform/msgbox.h"

namespace dialogkit {

namespace {

// Windows scan codes (set 1) of the virtual keys the kit reports, one row
// per key; the keypad keys have their own codes.
struct ScanRow {
  int virtual_key;
  int scan;
};
const ScanRow scan_table[] = {
    {0x08, 0x0E}, {0x09, 0x0F}, {0x0D, 0x1C}, {0x10, 0x2A}, {0x11, 0x1D}, {0x12, 0x38}, {0x1B, 0x01},
    {0x20, 0x39}, {0x21, 0x49}, {0x22, 0x51}, {0x23, 0x4F}, {0x24, 0x47}, {0x25, 0x4B}, {0x26, 0x48},
    {0x27, 0x4D}, {0x28, 0x50}, {0x2D, 0x52}, {0x2E, 0x53},
    {0x30, 0x0B}, {0x31, 0x02}, {0x32, 0x03}, {0x33, 0x04}, {0x34, 0x05}, {0x35, 0x06}, {0x36, 0x07},
    {0x37, 0x08}, {0x38, 0x09}, {0x39, 0x0A},
    {0x41, 0x1E}, {0x42, 0x30}, {0x43, 0x2E}, {0x44, 0x20}, {0x45, 0x12}, {0x46, 0x21}, {0x47, 0x22},
    {0x48, 0x23}, {0x49, 0x17}, {0x4A, 0x24}, {0x4B, 0x25}, {0x4C, 0x26}, {0x4D, 0x32}, {0x4E, 0x31},
    {0x4F, 0x18}, {0x50, 0x19}, {0x51, 0x10}, {0x52, 0x13}, {0x53, 0x1F}, {0x54, 0x14}, {0x55, 0x16},
    {0x56, 0x2F}, {0x57, 0x11}, {0x58, 0x2D}, {0x59, 0x15}, {0x5A, 0x2C},
    {0x60, 0x52}, {0x61, 0x4F}, {0x62, 0x50}, {0x63, 0x51}, {0x64, 0x4B}, {0x65, 0x4C}, {0x66, 0x4D},
    {0x67, 0x47}, {0x68, 0x48}, {0x69, 0x49},
    {0x6A, 0x37}, {0x6B, 0x4E}, {0x6D, 0x4A}, {0x6E, 0x53}, {0x6F, 0x35},
    {0x70, 0x3B}, {0x71, 0x3C}, {0x72, 0x3D}, {0x73, 0x3E}, {0x74, 0x3F}, {0x75, 0x40}, {0x76, 0x41},
    {0x77, 0x42}, {0x78, 0x43}, {0x79, 0x44}, {0x7A, 0x57}, {0x7B, 0x58},
};

// The message box's buttons as Windows answers them, one row per button.
struct ButtonRow {
  int button;
  int answer;
};
const ButtonRow button_answers[] = {
    {DM_MB_ok, plat::IDOK},   {DM_MB_cancel, plat::IDCANCEL}, {DM_MB_yes, plat::IDYES},
    {DM_MB_no, plat::IDNO},   {DM_MB_retry, plat::IDRETRY},
};

// Windows button sets in their order on the screen.
struct ButtonSet {
  unsigned type;
  int buttons[3];
};
const ButtonSet button_sets[] = {
    {plat::MB_OK, {DM_MB_ok, 0, 0}},
    {plat::MB_OKCANCEL, {DM_MB_ok, DM_MB_cancel, 0}},
    {plat::MB_YESNOCANCEL, {DM_MB_yes, DM_MB_no, DM_MB_cancel}},
    {plat::MB_YESNO, {DM_MB_yes, DM_MB_no, 0}},
    {plat::MB_RETRYCANCEL, {DM_MB_retry, DM_MB_cancel, 0}},
};

struct IconRow {
  int icon;
  unsigned type;
};
const IconRow icons[] = {
    {DM_ICON_none, 0},
    {DM_ICON_information, plat::MB_ICONINFORMATION},
    {DM_ICON_warning, plat::MB_ICONWARNING},
    {DM_ICON_error, plat::MB_ICONERROR},
    {DM_ICON_question, plat::MB_ICONQUESTION},
};

}  // namespace

// The scan code of a virtual key, 0 when none is known.
int scan_code(int virtual_key) {
  for (const ScanRow& r : scan_table)
    if (r.virtual_key == virtual_key) return r.scan;
  return 0;
}

// KUV_SCREEN=WIDTHxHEIGHT.
bool screen_from_environment(int& width, int& height) {
  const char* s = std::getenv("KUV_SCREEN");
  int w = 0, h = 0;
  char rest = 0;
  if (!s || std::sscanf(s, "%dx%d%c", &w, &h, &rest) != 2 || w <= 0 || h <= 0) return false;
  width = w;
  height = h;
  return true;
}

// Queues an event; the view is woken to run it after the running callback.
void Model::queue(QueuedEvent event) {
  queue_.push_back(std::move(event));
  if (view) view->wake(0);
}

// Runs a timer's rule once.
void Model::tick(Object& timer) {
  if (script) script->run(timer, "tick", {});
}

// Runs every queued event (those that rules queue meanwhile too), then the
// timers that are due. Answers the milliseconds to the next tick, -1 when no
// timer is active.
int Model::pump() {
  if (in_pump_) return 0;
  in_pump_ = true;
  while (!queue_.empty()) {
    QueuedEvent e = std::move(queue_.front());
    queue_.pop_front();
    Object* o = find(e.object);
    if (!o || !script) continue;
    if (observer_) observer_(*o, e);
    std::vector<Value> args;
    args.push_back(Value{DT_integer, e.event, 0, {}, {}});
    for (Value& v : e.arguments) args.push_back(v);
    script->run(*o, "extevent", args);
  }
  uint64_t now = plat::ticks_ms();
  int delay = -1;
  // A tick's rule may make or drop objects: the timers are taken first.
  const std::vector<DM_ID> timers = timers_;
  for (DM_ID id : timers) {
    Object* t = find(id);
    if (!t || t->is_default || !integer(*t, AT_active)) continue;
    int interval = integer(*t, AT_interval);
    if (t->next_tick == 0) t->next_tick = now + interval;
    if (now >= t->next_tick) {
      t->next_tick = now + interval;
      tick(*t);
    }
    int left = static_cast<int>(t->next_tick > now ? t->next_tick - now : 0);
    if (delay < 0 || left < delay) delay = left;
  }
  in_pump_ = false;
  if (!queue_.empty()) delay = 0;
  return delay;
}

// Installs the hook of a kind (2 controls, 3 top-level windows); answers the
// hook it replaces.
DM_HookFunc Model::install_hook(int kind, DM_HookFunc hook, void* argument) {
  if (kind < 0 || kind > 3) {
    log_line("hook kind %d is unknown", kind);
    return nullptr;
  }
  DM_HookFunc old = hooks_[kind];
  hooks_[kind] = hook;
  hook_arguments_[kind] = argument;
  return old;
}

// The kit's own handling of a hook message: nothing here, the kit goes on.
int Model::default_hook(int kind, void* argument, DM_Message* message) {
  (void)kind;
  (void)argument;
  (void)message;
  return 1;
}

// Hands a message to the installed hook of a kind, else to the default.
int Model::send_hook(int kind, DM_Message* message) {
  if (kind < 0 || kind > 3 || !message) return 1;
  if (hooks_[kind]) return hooks_[kind](hook_arguments_[kind], message);
  return default_hook(kind, hook_arguments_[kind], message);
}

// A key message to the hooks: to the control hook with the control's window
// when a control has the focus, else to the top-level hook with the window.
// lParam: repeat count 1, the scan code in bits 16 to 23, bit 30 set when the
// key was down already (a repeat, or a release), bit 31 set on release.
bool Model::key_message(Object* control, Object* window, bool down, int virtual_key, int scan, bool repeat) {
  DM_Message m{};
  m.message = down ? DM_WM_KEYDOWN : DM_WM_KEYUP;
  m.wParam = static_cast<uintptr_t>(virtual_key);
  uint32_t l = 1u | (static_cast<uint32_t>(scan & 0xFF) << 16);
  if (repeat || !down) l |= 1u << 30;
  if (!down) l |= 1u << 31;
  m.lParam = static_cast<intptr_t>(static_cast<int32_t>(l));
  Object* target = control ? control : window;
  if (target) m.window = view ? view->window_handle(*target) : reinterpret_cast<void*>(target->id);
  return send_hook(control ? DM_HOOK_CONTROL : DM_HOOK_TOPLEVEL, &m) == 0;
}

// Shows the message box through the platform's message boxes (the screen
// front end, or headless the answer policy) and answers the position of the
// button pressed, 0 when it has no such button.
int Model::show_message_box(Object& box) {
  int buttons[3];
  for (int i = 0; i < 3; ++i) buttons[i] = integer(box, AT_button, i + 1);
  const ButtonSet* set = nullptr;
  for (const ButtonSet& s : button_sets) {
    bool same = true;
    for (int want : s.buttons) {
      if (!want) continue;
      bool found = false;
      for (int b : buttons) found = found || b == want;
      same = same && found;
    }
    int count = 0, have = 0;
    for (int b : s.buttons) count += b != 0;
    for (int b : buttons) have += b != 0;
    if (same && count == have) set = &s;
  }
  if (!set) {
    log_line("message box %s: buttons %d %d %d are no Windows button set, shown with OK", box.label.c_str(),
             buttons[0], buttons[1], buttons[2]);
    set = &button_sets[0];
  }
  unsigned type = set->type;
  int icon = integer(box, AT_icon);
  for (const IconRow& r : icons)
    if (r.icon == icon) type |= r.type;
  int def = integer(box, AT_defbutton);
  if (def >= 1 && def <= 3)
    for (int k = 0; k < 3; ++k)
      if (set->buttons[k] && set->buttons[k] == buttons[def - 1]) type |= static_cast<unsigned>(k) << 8;
  std::string text = this->text(box, AT_text);
  std::string title = this->text(box, AT_title);
  int answer = plat::message_box(text.c_str(), title.c_str(), type);
  for (const ButtonRow& r : button_answers)
    if (r.answer == answer)
      for (int i = 0; i < 3; ++i)
        if (buttons[i] == r.button) return i + 1;
  return 0;
}

// Hands a canvas event to the canvas's function: the program's bound one,
// or the kit's own FG_EventFunc.
int Model::canvas_event(Object& canvas, DM_CanvasEvent& event) {
  if (canvas.canvas_function.empty() || canvas.canvas_function == "FG_EventFunc")
    return FG_EventFunc(canvas.id, &event);
  const Binding* b = binding(canvas.canvas_function);
  if (!b || !b->function) {
    log_line("canvas %s: function %s is not bound", canvas.label.c_str(), canvas.canvas_function.c_str());
    return 0;
  }
  return reinterpret_cast<DM_CanvasFunc>(b->function)(canvas.id, &event);
}

}  // namespace dialogkit
