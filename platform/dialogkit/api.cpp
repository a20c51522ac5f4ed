// The kit's DM_ calls over the model, the rules and the view.
#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>

#include "dialogkit/dialogkit.h"
#include "model/model.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "script/script.h"
#include "view/view.h"

using namespace dialogkit;

namespace {

// The kit's own command-line options, one row per option: the name and
// whether a value follows it.
struct KitOption {
  const char* name;
  bool takes_value;
};
const KitOption kit_options[] = {
    {"-IDMfont", true},
    {"-IDMnoscreen", false},
};

constexpr int headless_poll_ms = 20;  // longest sleep of the loop without a screen
constexpr int default_screen_width = 1024;
constexpr int default_screen_height = 768;

Script g_script;
bool g_no_screen = false;
bool g_exit_rule_done = false;
// The kit's start found a screen and left Qt's start to the first dialog's
// load, which runs beside it (or to the first call that needs the view).
bool g_screen_pending = false;

// The heap the start fills is reserved in one go ahead of it: grown once
// and asked for huge pages. Taken page by page on first touch, each of its
// pages would cost a fault of its own, some thousands at several
// microseconds each on a virtual machine, the largest part of what a first
// start pays over a later one.
//
// With a screen the dialog file loads on a thread of its own (see
// DM_LoadDialog), and glibc gives each thread a heap of its own (a thread
// that starts after another ended takes over the ended one's heap). So the
// program's thread reserves its heap for Qt's application and widgets and
// the rules' work (about 2 MB) before Qt starts, filled in by the kernel at
// once while nothing else runs; the first loading thread reserves its own
// for the dialog's objects and the rules' state (about 7 MB), filled in
// only as it is touched, 2 MB at a time: the kernel's fill would hold the
// process's memory map while Qt starts beside it and maps its libraries.
//
// The room comes from glibc's own rules, without changing its settings: a
// first block above the mmap threshold is mapped and, when freed, raises
// the threshold (and the trim threshold to twice it), so the second block
// of the same size is taken from the thread's heap, and freeing it leaves
// the room at the heap's top, below the trim threshold, for the blocks
// that follow. Where any of it does not hold (another allocator, huge pages
// switched off, an older kernel) the start only goes on as before.
constexpr size_t start_heap = size_t(6) << 20;
constexpr size_t load_heap = size_t(12) << 20;
constexpr size_t huge_page = size_t(2) << 20;
constexpr int populate_write = 23;  // MADV_POPULATE_WRITE, Linux 5.14

// Reserves bytes at the top of the calling thread's heap, as above, filled
// in at once when fill is set.
void reserve_heap(size_t bytes, bool fill) {
  // Held in a volatile so that the compiler keeps the pair of calls.
  void* volatile mapped = std::malloc(bytes);
  std::free(mapped);
  const size_t mapped_before = mallinfo2().hblkhd;
  void* block = std::malloc(bytes);
  if (!block) return;
  // Only room that stays in the heap after the free: a block of its own
  // mapping would be gone with it.
  const bool in_heap = mallinfo2().hblkhd < mapped_before + bytes;
  const auto from = reinterpret_cast<uintptr_t>(block);
  const uintptr_t first = (from + huge_page - 1) & ~(huge_page - 1);
  const uintptr_t last = (from + bytes) & ~(huge_page - 1);
  // The heap's top starts at the block once it is freed; the room up to the
  // first huge page is taken by a block that is never used nor freed (its
  // pages are never touched, so it costs no memory), so that the blocks
  // that follow begin in the huge pages.
  const size_t gap = first - from > 4 * sizeof(size_t) ? first - from - 2 * sizeof(size_t) : 0;
  std::free(block);
  if (!in_heap || last <= first) return;
  if (gap) {
    void* taken = std::malloc(gap);
    // Given back unless it took the room below the first huge page.
    if (reinterpret_cast<uintptr_t>(taken) + gap + 2 * sizeof(size_t) != first) std::free(taken);
  }
  void* room = reinterpret_cast<void*>(first);
  madvise(room, last - first, MADV_HUGEPAGE);
  if (fill) madvise(room, last - first, populate_write);
}

// Reserves the program's thread's heap once per process, as above.
void reserve_start_heap() {
  static bool reserved = false;
  if (reserved) return;
  reserved = true;
  reserve_heap(start_heap, true);
}

// Loads a dialog file on a thread of its own (the program's thread waits,
// or starts Qt meanwhile): numbers read and written in the C form while
// Qt's application may set the process's locale, the thread's heap
// reserved by the first of these threads (the later ones take it over).
// The view is set aside meanwhile, as only the program's thread may touch
// it: a window gets its widgets when it is shown, from the model, as it
// would from the model's changes.
Object* load_beside_view(Model& m, const std::string& host) {
  static bool heap_reserved = false;  // the loads run one after another
  Object* d = nullptr;
  auto load = [&] {
    plat::ThreadNumbersInC numbers;
    if (!heap_reserved) reserve_heap(load_heap, false);
    heap_reserved = true;
    d = g_script.load(host);
  };
  View* view = m.view;
  m.view = nullptr;
  struct ViewBack {  // the view back also when the load throws
    Model& m;
    View*& view;
    ~ViewBack() {
      m.view = view;
      if (view && m.pending()) view->wake(0);
    }
  } back{m, view};
  if (g_screen_pending) {
    // The first load: Qt starts beside it.
    g_screen_pending = false;
    view = make_view(load);
  } else {
    std::async(std::launch::async, load).get();
  }
  return d;
}

// The window an object lies in (itself for a window), nullptr when none.
Object* window_of(Object* o) {
  while (o && o->kind != Kind::Window) o = o->parent;
  return o;
}

// A value record as a model value; false when its text pointer is null.
bool from_record(const DM_Value& r, Value& v) {
  v.type = r.type;
  switch (r.type) {
    case DT_string:
      if (!r.value.string) return false;
      v.text = r.value.string;
      break;
    case DT_object:
    case DT_color:
    case DT_tile:
    case DT_font:
    case DT_icon:
      v.id = r.value.id;
      break;
    default:
      v.integer = r.value.integer;
      break;
  }
  return true;
}

// The object of an id for a call, nullptr (and a log line) when invalid.
Object* object_for(DM_ID id, const char* call) {
  Object* o = Model::get().find(id);
  if (!o) log_line("%s: invalid object id %lu", call, static_cast<unsigned long>(id));
  return o;
}

// The object and the attribute row of a set or get, nullptr (and a log
// line) when either is unknown.
Object* object_and_attribute(DM_ID id, DM_Attribute code, const char* call, const AttrInfo*& attr) {
  Object* o = object_for(id, call);
  attr = o ? attr_by_code(code) : nullptr;
  if (o && !attr) log_line("%s: %s: unknown attribute %u", call, o->label.c_str(), code);
  return attr ? o : nullptr;
}

}  // namespace

namespace dialogkit {

// Whether the kit runs without a screen (set by -IDMnoscreen and the test driver).
void set_no_screen(bool no_screen) { g_no_screen = no_screen; }

// Makes the view the kit's start left to later, with Qt's start.
void start_screen_now() {
  if (!g_screen_pending) return;
  g_screen_pending = false;
  Model::get().view = make_view();
}

}  // namespace dialogkit

extern "C" {

// Starts the kit: removes its own options from the arguments. When a screen
// is there, Qt and the view start with the first dialog's load and beside
// it (each is about a third of a first start), or with the first call that
// needs the view before that.
int DM_Initialize(int* argc, char** argv, int options) {
  (void)options;
  Model& m = Model::get();
  m.script = &g_script;
  if (argc && argv) {
    int out = 0;
    for (int i = 0; i < *argc; ++i) {
      const KitOption* found = nullptr;
      for (const KitOption& k : kit_options)
        if (argv[i] && std::strcmp(argv[i], k.name) == 0) found = &k;
      if (!found) {
        argv[out++] = argv[i];
        continue;
      }
      if (std::strcmp(found->name, "-IDMnoscreen") == 0) g_no_screen = true;
      if (found->takes_value && i + 1 < *argc) ++i;
    }
    for (int i = out; i < *argc; ++i) argv[i] = nullptr;
    *argc = out;
  }
  reserve_start_heap();
  g_screen_pending = !m.view && !g_no_screen && screen_possible();
  return 1;
}

// Loads the kit's form of a dialog file: the same stem with ".lua".
DM_ID DM_LoadDialog(const char* path, int options) {
  (void)options;
  Model& m = Model::get();
  m.script = &g_script;
  if (!path || !*path) {
    log_line("DM_LoadDialog: no file name");
    return 0;
  }
  std::string name = path;
  size_t slash = name.find_last_of("\\/");
  size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.erase(dot);
  name += ".lua";
  std::string host = plat::host_path(name.c_str());
  if (m.view) m.view->forget_all();
  for (Object* d : m.dialogs()) m.drop_dialog(*d);
  Object* d = g_screen_pending || m.view ? load_beside_view(m, host) : g_script.load(host);
  g_exit_rule_done = false;
  if (!d) {
    // Without its dialog the program cannot show a window: the reason goes
    // to the screen and to standard error as well as into the log.
    std::string text = "The dialog cannot be loaded: " + g_script.error();
    std::fprintf(stderr, "%s\n", text.c_str());
    plat::message_box(text.c_str(), "Error", plat::MB_OK | plat::MB_ICONERROR);
    return 0;
  }
  if (m.view) m.view->dialog_loaded(*d);
  return d->id;
}

// Binds functions by name for the rules (record functions with their option).
int DM_BindCallBacks(DM_FuncMap* table, unsigned count, DM_ID dialog, int options) {
  (void)dialog;
  if (!table && count) {
    log_line("DM_BindCallBacks: no table");
    return 0;
  }
  for (unsigned i = 0; i < count; ++i) {
    if (!table[i].name) continue;
    Model::get().bind(table[i].name, table[i].function, (options & DMF_RecordFunction) != 0);
  }
  return 1;
}

// Runs the start rule and shows the windows marked visible.
int DM_StartDialog(DM_ID dialog, int options) {
  (void)options;
  Model& m = Model::get();
  Object* d = object_for(dialog, "DM_StartDialog");
  if (!d || d->kind != Kind::Dialog) return 0;
  m.restart();
  g_exit_rule_done = false;
  g_script.run(*d, "start", {});
  if (m.view) m.view->show_dialog(*d);
  return 1;
}

// The event loop: with a screen Qt's loop, without one the kit's own, which
// serves the other layers' events on Qt's loop as well.
int DM_EventLoop(int options) {
  (void)options;
  start_screen_now();
  Model& m = Model::get();
  if (m.view) {
    if (!m.stopped()) m.view->run();
    return 1;
  }
  // Without a screen the kit's own loop: queued events and timers, and
  // between them what other layers have on Qt's loop (data exchange).
  while (!m.stopped()) {
    int delay = m.pump();
    if (m.stopped()) break;
    run_outside_events(0);
    if (m.stopped() || m.pending()) continue;
    if (delay != 0) run_outside_events(delay < 0 || delay > headless_poll_ms ? headless_poll_ms : delay);
  }
  return 1;
}

// Stops the dialog: its exit rule runs once, then the loop ends.
int DM_StopDialog(DM_ID dialog) {
  Model& m = Model::get();
  (void)dialog;
  if (!g_exit_rule_done) {
    g_exit_rule_done = true;
    for (Object* d : m.dialogs()) g_script.run(*d, "exit", {});
  }
  m.stop();
  if (m.view) m.view->quit();
  return 1;
}

// Drops every dialog, window, binding, queued event and hook.
void DM_ShutDown(void) {
  g_screen_pending = false;
  Model& m = Model::get();
  if (m.view) m.view->finish_work();
  m.clear();
  g_script.close();
  g_exit_rule_done = false;
}

// Accepted without effect: the options it set have no meaning here.
int DM_Control(DM_ID dialog, int what, int value) {
  (void)dialog;
  (void)what;
  (void)value;
  return 1;
}

// The id of a path name; 0 (and a log line) for an unknown name.
DM_ID DM_PathToID(DM_ID scope, const char* path) {
  DM_ID id = Model::get().path_to_id(scope, path);
  if (!id) log_line("DM_PathToID: no object %s", path ? path : "(null)");
  return id;
}

// Sets one attribute from a value record.
DM_Boolean DM_SetValue(DM_ID object, DM_Attribute attribute, int index, DM_Value* value, int options) {
  (void)options;
  const AttrInfo* attr = nullptr;
  Object* o = object_and_attribute(object, attribute, "DM_SetValue", attr);
  if (!o) return 0;
  Value v;
  if (!value || !from_record(*value, v)) {
    log_line("DM_SetValue: %s .%s: no value", o->label.c_str(), attr->name);
    return 0;
  }
  return Model::get().set(*o, *attr, index, v) ? 1 : 0;
}

// Gets one attribute into a value record; a text stays the kit's.
DM_Boolean DM_GetValue(DM_ID object, DM_Attribute attribute, int index, DM_Value* value, int options) {
  (void)options;
  if (!value) return 0;
  const AttrInfo* attr = nullptr;
  Object* o = object_and_attribute(object, attribute, "DM_GetValue", attr);
  if (!o) return 0;
  Value v;
  if (!Model::get().get(*o, *attr, index, v)) return 0;
  value->type = v.type;
  value->value.pointer = 0;
  switch (v.type) {
    case DT_string: value->value.string = const_cast<char*>(v.stable); break;
    case DT_object:
    case DT_color:
    case DT_tile: value->value.id = v.id; break;
    default: value->value.integer = v.integer; break;
  }
  return 1;
}

// Replaces a list's items from index on (0: the whole content); the texts
// are copied.
DM_Boolean DM_SetContent(DM_ID object, int index, DM_Value* reserved, DM_Content* items, int count, int options) {
  (void)reserved;
  (void)options;
  Object* o = object_for(object, "DM_SetContent");
  if (!o) return 0;
  if (o->kind != Kind::ListBox && o->kind != Kind::PopupList) {
    log_line("DM_SetContent: %s is no list", o->label.c_str());
    return 0;
  }
  if (count < 0 || (count > 0 && !items) || index < 0) {
    log_line("DM_SetContent: %s: %d items from %d", o->label.c_str(), count, index);
    return 0;
  }
  std::vector<std::string> texts;
  if (index > 0) {
    texts = o->items;
    if (texts.size() < static_cast<size_t>(index - 1)) texts.resize(index - 1);
    texts.resize(index - 1);
  }
  for (int i = 0; i < count; ++i) texts.emplace_back(items[i].string ? items[i].string : "");
  Model::get().set_content(*o, texts);
  return 1;
}

// Queues a numbered event with copies of its arguments.
DM_Boolean DM_QueueExtEvent(DM_ID object, int32_t event, int count, DM_Value* arguments, int options) {
  (void)options;
  Object* o = object_for(object, "DM_QueueExtEvent");
  if (!o) return 0;
  QueuedEvent e;
  e.object = object;
  e.event = event;
  for (int i = 0; arguments && i < count; ++i) {
    Value v;
    if (!from_record(arguments[i], v)) v = Value{DT_string, 0, 0, {}, {}};
    e.arguments.push_back(v);
  }
  Model::get().queue(std::move(e));
  return 1;
}

// The native window handle of an object's window.
void* DM_GetToolkitData(DM_ID object, int what) {
  Object* o = object_for(object, "DM_GetToolkitData");
  if (!o) return nullptr;
  if (what != DM_TOOLKIT_WINDOW_HANDLE) {
    log_line("DM_GetToolkitData: %s: no data %d", o->label.c_str(), what);
    return nullptr;
  }
  Object* w = window_of(o);
  if (!w) {
    log_line("DM_GetToolkitData: %s lies in no window", o->label.c_str());
    return nullptr;
  }
  Model& m = Model::get();
  return m.view ? m.view->window_handle(*w) : reinterpret_cast<void*>(w->id);
}

// Copies the fields of a caller's structure into a record object; a text
// longer than its field's declared length is cut.
DM_Boolean DM_PutRecord(DM_ID record, const DM_RecordField* fields, unsigned count, const void* data, int options) {
  (void)options;
  Object* o = object_for(record, "DM_PutRecord");
  if (!o) return 0;
  if (o->kind != Kind::Record || (!fields && count) || !data) {
    log_line("DM_PutRecord: %s is no record or has no data", o->label.c_str());
    return 0;
  }
  const char* base = static_cast<const char*>(data);
  int result = 1;
  for (unsigned i = 0; i < count; ++i) {
    const DM_RecordField& f = fields[i];
    std::string value;
    if (f.type == DT_string) {
      const char* text = nullptr;
      std::memcpy(&text, base + f.offset, sizeof text);
      value = text ? text : "";
      if (value.size() > f.length) value.resize(f.length);
    } else if (f.type == DT_integer) {
      int32_t n = 0;
      std::memcpy(&n, base + f.offset, sizeof n);
      value = std::to_string(n);
    } else {
      log_line("DM_PutRecord: %s field %s: type %d", o->label.c_str(), f.name ? f.name : "?", f.type);
      result = 0;
      continue;
    }
    bool found = false;
    for (auto& field : o->fields)
      if (f.name && field.first == f.name) {
        field.second = value;
        found = true;
      }
    if (!found) {
      log_line("DM_PutRecord: record %s has no field %s", o->label.c_str(), f.name ? f.name : "?");
      result = 0;
    }
  }
  return result;
}

// Installs a hook of a kind; answers the one it replaces.
DM_HookFunc DM_InstallHook(int kind, DM_HookFunc hook, void* argument) {
  return Model::get().install_hook(kind, hook, argument);
}

// The kit's own handling of a hook message.
int DM_DefaultHook(int kind, void* argument, DM_Message* message) {
  return Model::get().default_hook(kind, argument, message);
}

// Sends message to the hook of kind; answers the hook's result.
int DM_SendHookMessage(int kind, DM_Message* message) { return Model::get().send_hook(kind, message); }

// Shows a message-box object modally.
int DM_ShowMessageBox(DM_ID messagebox) {
  Object* o = object_for(messagebox, "DM_ShowMessageBox");
  if (!o || o->kind != Kind::MessageBox) return 0;
  return Model::get().show_message_box(*o);
}

// The screen's size: KUV_SCREEN, else the screen of the view, else 1024 x 768.
void DM_GetScreenSize(int* width, int* height) {
  int w = default_screen_width, h = default_screen_height;
  if (!screen_from_environment(w, h)) {
    start_screen_now();
    Model& m = Model::get();
    if (!m.view || !m.view->screen_size(w, h)) {
      w = default_screen_width;
      h = default_screen_height;
    }
  }
  if (width) *width = w;
  if (height) *height = h;
}

}  // extern "C"
