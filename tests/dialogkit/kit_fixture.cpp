// The bound functions of the test dialog and the fixture that loads it.
#include "kit_fixture.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "fixture.h"
#include "platform/msgbox.h"

namespace kittest {

Calls calls;

namespace {

// Takes every argument type; doubles the integer reference, replaces the
// text reference and answers the integer plus 1.
int TestAlles(int32_t i, int32_t b, char* s, double d, DM_ID o, int32_t* ref, char** sref, DM_ID rec) {
  ++calls.alles;
  calls.i = i;
  calls.b = b;
  calls.s = s ? s : "(null)";
  calls.d = d;
  calls.object = o;
  calls.ref_in = ref ? *ref : -999;
  calls.sref_in = sref && *sref ? *sref : "(null)";
  calls.record = rec;
  if (ref) *ref = 42;
  static char neu[] = "neu";
  if (sref) *sref = neu;
  return i + 1;
}

const char* TestText(int32_t n) { return n == 8 ? "acht" : "anders"; }
double TestHalb(double x) { return x / 2; }

void Ereignis(int32_t event, int32_t argument) {
  calls.events.push_back(event);
  calls.event_arguments.push_back(argument);
}

void Beendet() { ++calls.beendet; }
void Geschlossen() { ++calls.geschlossen; }

// Draws into a canvas with the kit's free graphics.
int32_t Zeichne(DM_ID canvas, DM_ID colour, DM_ID font) {
  FG_DeInitCanvas(canvas);
  FG_InitCanvas(canvas, 100, 50);
  FG_GrCtxt(canvas, 2, FG_LINE_dotted, colour, DM_PathToID(0, "Blau"), 0, font);
  FG_Line(canvas, 0, 0, 100, 50);
  FG_Text(canvas, 10, 40, "Achse");
  FG_GrCtxt(canvas, 1, FG_LINE_solid, DM_PathToID(0, "ColBlack"), 0, 0, 0);
  FG_Icon(canvas, 5, 5, DM_PathToID(0, "Symbol"));
  return FG_RefreshCanvas(canvas);
}

// The record function: three texts handed back, the first longer than its field.
struct Satz {
  char* t1;
  char* t2;
  char* t3;
};
int32_t TextAufrufTest(DM_ID record, int32_t index) {
  static char t1[] = "Eine sehr lange Zeile, die abgeschnitten wird";
  static char t2[] = "Mitte";
  static char t3[16];
  std::snprintf(t3, sizeof t3, "Kanal %d", index);
  Satz satz{t1, t2, t3};
  static DM_RecordField felder[] = {
      {".T1", DT_string, offsetof(Satz, t1), 31, 0},
      {".T2", DT_string, offsetof(Satz, t2), 15, 0},
      {".T3", DT_string, offsetof(Satz, t3), 13, 0},
  };
  return DM_PutRecord(record, felder, 3, &satz, 2);
}

int CF_Test(DM_ID canvas, DM_CanvasEvent* event) {
  (void)canvas;
  if (event) calls.canvas_events.push_back(*event);
  return 1;
}

template <typename F>
DM_FuncPtr fn(F* f) {
  return reinterpret_cast<DM_FuncPtr>(f);
}

}  // namespace

std::vector<DM_FuncMap> functions() {
  return {{"TestAlles", fn(TestAlles)}, {"TestText", fn(TestText)},     {"TestHalb", fn(TestHalb)},
          {"Ereignis", fn(Ereignis)},   {"Beendet", fn(Beendet)},       {"Geschlossen", fn(Geschlossen)},
          {"Zeichne", fn(Zeichne)},     {"CF_Test", fn(CF_Test)},       {"FG_EventFunc", fn(FG_EventFunc)}};
}

std::vector<DM_FuncMap> record_functions() { return {{"TextAufrufTest", fn(TextAufrufTest)}}; }

std::string source_file(const std::string& name) {
  return kuvtest::source_file("dialogkit/" + name);
}

int control_hook(void* argument, DM_Message* message) {
  calls.control_messages.push_back(*message);
  return DM_DefaultHook(DM_HOOK_CONTROL, argument, message);
}

int toplevel_hook(void* argument, DM_Message* message) {
  calls.toplevel_messages.push_back(*message);
  return DM_DefaultHook(DM_HOOK_TOPLEVEL, argument, message);
}

// An empty record of the type: asks the kit for an attribute in that type.
DM_Value request(uint8_t type) {
  DM_Value r{};
  r.type = type;
  return r;
}

// A record holding the integer.
DM_Value integer_value(int32_t v) {
  DM_Value r = request(DT_integer);
  r.value.integer = v;
  return r;
}

// A record holding the boolean.
DM_Value boolean_value(int32_t v) {
  DM_Value r = request(DT_boolean);
  r.value.boolean = v;
  return r;
}

// A record pointing at the caller's text.
DM_Value text_value(const char* s) {
  DM_Value r = request(DT_string);
  r.value.string = const_cast<char*>(s);
  return r;
}

// A record of the type (a colour, a tile, an object) holding the object id.
DM_Value id_value(uint8_t type, DM_ID id) {
  DM_Value r = request(type);
  r.value.id = id;
  return r;
}

bool log_has(const dialogkit::test::Driver& driver, const std::string& text) {
  for (const std::string& line : driver.log())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

int dialog_line(const std::string& text) {
  std::ifstream in(source_file("testdialog.lua"));
  std::string line;
  for (int n = 1; std::getline(in, line); ++n)
    if (line.find(text) != std::string::npos) return n;
  return 0;
}

void KitTest::SetUp() {
  calls = Calls{};
  kuvtest::write_file(kuvtest::test_folder() + "/testdialog.lua", kuvtest::read_file(source_file("testdialog.lua")));
  kit = std::make_unique<dialogkit::test::Driver>(screen_);
  ASSERT_TRUE(kit->load("testdialog.dll", functions(), record_functions()));
  kit->clear_log();
  ASSERT_TRUE(kit->start());
}

bool KitTest::start_timer_stopping_after(int ticks) {
  DM_Value v = integer_value(ticks);
  if (DM_SetValue(kit->id("Stopp"), AT_value, 0, &v, 0) != 1) return false;
  v = boolean_value(1);
  return DM_SetValue(kit->id("TimTakt"), AT_active, 0, &v, 0) == 1;
}

void KitTest::TearDown() {
  kit.reset();
  plat::set_message_box_policy(nullptr);
  plat::clear_message_box_log();
}

}  // namespace kittest
