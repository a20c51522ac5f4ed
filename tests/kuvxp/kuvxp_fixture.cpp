// Shared helpers of the program's tests (see kuvxp_fixture.h).
#include "kuvxp_fixture.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/auswahl.h"
#include "app/nachbarn.h"
#include "app/shell.h"
#include "app/zustand.h"
#include "fixture.h"
#include "kalk/records.h"
#include "lang/lang.h"
#include "platform/filedialog.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "sim/ik220.h"
#include "sim/machine.h"

namespace kuvtest {

// Built on first use and kept for the whole process. instrument_type reads this same object each
// time it is called, so what a case sets here counts from the next call on and stays until
// reset_shell assigns the defaults again.
Instrument& instrument() {
  static Instrument i;
  return i;
}

std::vector<std::pair<int, int>>& jog_calls() {
  static std::vector<std::pair<int, int>> calls;
  return calls;
}

std::vector<int>& markers() {
  static std::vector<int> m;
  return m;
}

std::string dialog_source() {
  return kuvtest::source_file("../app/dialog");
}

std::string dialog_build() { return KUV_DIALOG_BUILD; }

std::vector<std::string> dialog_files() {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  for (const std::string& folder : {dialog_source(), dialog_build()}) {
    // With an error code the iterator does not throw for a folder that cannot be opened. It starts
    // at its end, so such a folder adds no files.
    std::error_code e;
    std::vector<std::string> here;
    for (const fs::directory_entry& f : fs::directory_iterator(folder, e))
      if (f.is_regular_file() && f.path().extension() == ".lua") here.push_back(f.path().string());
    // A directory iterator gives its entries in no fixed order. Sorting per folder rather than the
    // joined list keeps the source folder's files in front.
    std::sort(here.begin(), here.end());
    files.insert(files.end(), here.begin(), here.end());
  }
  return files;
}

bool install_dialog_files(const std::string& to) {
  // The build folder is not copied when the source folder's copy fails, so after false the target
  // may hold only some of the files.
  return dialogkit::test::copy_dialog_files(dialog_source(), to) &&
         dialogkit::test::copy_dialog_files(dialog_build(), to);
}

void install_program(const std::string& last_language) {
  namespace fs = std::filesystem;
  std::string to = test_folder();
  fs::create_directories(to + "/lng");
  if (!install_dialog_files(to))
    ADD_FAILURE() << "no dialog files in " << dialog_source() << " or " << dialog_build();
  for (const char* f : {"deutsch.lng", "english.lng"})
    fs::copy_file(dialog_source() + "/lng/" + f, to + "/lng/" + f, fs::copy_options::overwrite_existing);
  // The source is the copy in the test folder, so the two files must be there first and
  // last_language must name a file in lng. copy_file throws when its source is missing.
  fs::copy_file(to + "/lng/" + last_language, to + "/lng/last.lng", fs::copy_options::overwrite_existing);
}

void write_state_file(const std::vector<std::pair<size_t, int32_t>>& fields) {
  // The image starts as zero bytes at full size because put writes with a plain memcpy and never
  // extends the string. A 32-bit field may therefore start at byte 65284 at the latest.
  std::string image(state_file_size, '\0');
  for (const auto& [at, value] : fields) put(image, at, value);
  write_file(test_folder() + "/kuv_v6.dat", image);
}

void reset_shell() {
  // The program's state as at load, as a new process finds it, and the
  // tests' stand-ins in its neighbour tables again.
  kuvxp::zustand().restore();
  program_stand_ins();
  instrument() = Instrument{};
  jog_calls().clear();
  markers().clear();
  int nr = -1, zeile = 0;
  char leer[1] = {0};
  sprachelesen(&nr, leer, &zeile, 0, 0, 0);
  plat::change_folder(plat::windows_path(test_folder()).c_str());
  unsetenv("KUV_SCREEN");
}

std::string trimmed(const std::string& text) {
  // Only blanks count, tabs and line ends stay. For "  0.2000 " the first non-blank is at 2 and
  // the last at 7, so 6 characters are kept. An empty or all-blank text gives npos, which must be
  // caught before substr, as that would throw.
  size_t a = text.find_first_not_of(' ');
  return a == std::string::npos ? std::string() : text.substr(a, text.find_last_not_of(' ') - a + 1);
}

std::vector<std::string> call_errors(const dialogkit::test::Driver& kit) {
  std::vector<std::string> fehler;
  // Failures are recognised by the wording of the kit's log lines. If that wording changes, this
  // list stays empty and CheckedProgramTest passes without checking anything, so both must change
  // together.
  for (const std::string& zeile : kit.log())
    if (zeile.find(" is not bound") != std::string::npos || zeile.find(" arguments, ") != std::string::npos ||
        zeile.find(": argument ") != std::string::npos || zeile.find("cannot be prepared") != std::string::npos)
      fehler.push_back(zeile);
  return fehler;
}

// The last argument 0 keeps a Qt platform already set in the environment. The result is null when
// loading or starting fails, so callers must test it before use.
std::unique_ptr<dialogkit::test::Driver> start_program(double factor) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  auto kit = std::make_unique<dialogkit::test::Driver>(true);
  std::vector<DM_FuncMap> table(Aufruftabelle, Aufruftabelle + aufruftabelle_anzahl);
  if (!kit->load("sicht.dll", table, {{"TextAufruf", reinterpret_cast<DM_FuncPtr>(&TextAufruf)}})) return nullptr;
  // The factor and both hooks must be in place before kit->start(), because the start rule runs
  // the whole start sequence and would otherwise run without them.
  shell.bildfaktor = factor;
  DM_InstallHook(DM_HOOK_TOPLEVEL, ISFensterHook, nullptr);
  DM_InstallHook(DM_HOOK_CONTROL, ISTastenHook, nullptr);
  if (!kit->start()) return nullptr;
  return kit;
}

// A failed ASSERT leaves only this function, and the caller carries on. Callers that depend on the
// screen wrap the call in ASSERT_NO_FATAL_FAILURE, as dial_gauge_task does.
void choose_method(dialogkit::test::Driver& kit, int method, const std::string& submethod) {
  ASSERT_TRUE(kit.click("MDaso1_8"));
  kit.run_until_idle();
  ASSERT_TRUE(kit.choose("PopVerfahren", method));
  kit.run_until_idle();
  ASSERT_TRUE(kit.click(submethod));
  kit.run_until_idle();
  // Checked after the sub-method's click, so that a method which did not stay chosen is noticed
  // here and not in a later step.
  ASSERT_EQ(kit.integer("PopVerfahren", AT_activeitem), method);
}

std::string parameter_field(dialogkit::test::Driver& kit, const std::string& caption) {
  for (int k = 1; k <= 14; ++k) {
    const std::string field = "EdtMb_" + std::to_string(k);
    if (kit.integer(field, AT_visible) == 0) continue;
    // The field's userdata is its row counted from 0, while the caption objects count from 1:
    // userdata 4 belongs to SttMb_5. Hidden fields are skipped before this, so a leftover row
    // number in one cannot match.
    const std::string row = "SttMb_" + std::to_string(kit.integer(field, AT_userdata) + 1);
    if (trimmed(kit.text(row, AT_text)) == caption) return field;
  }
  return "";
}

std::string field_of_code(dialogkit::test::Driver& kit, int code) {
  for (int k = 1; k <= 14; ++k) {
    const std::string field = "EdtMb_" + std::to_string(k);
    if (kit.integer(field, AT_visible) == 0) continue;
    const int row = kit.integer(field, AT_userdata);
    // Here userdata indexes the core's table directly, without the 1 that parameter_field adds:
    // userdata 4 reads feldcode[4]. The range test must stand before the access.
    if (row >= 0 && row < kalk::FELDCODES && kalk::feldcode[row] == code) return field;
  }
  return "";
}

std::string list_of_code(dialogkit::test::Driver& kit, int code) {
  // A list stands on its row of the screen's raster: the row's field code.
  const int raster = kit.integer("Rasterkonstante", AT_value);
  // The raster is the divisor below, so zero has to be turned away first.
  if (raster <= 0) return "";
  for (int k = 1; k <= 8; ++k) {
    const std::string list = "PopbMb" + std::to_string(k);
    // Integer division drops the offset within a row: with a raster of 20, a list whose top is at
    // 85 stands on row 4.
    const int row = kit.integer(list, AT_ytop) / raster;
    if (kit.integer(list, AT_visible) != 0 && row >= 0 && row < kalk::FELDCODES &&
        kalk::feldcode[row] == code)
      return list;
  }
  return "";
}

void dial_gauge_task(dialogkit::test::Driver& kit, const char* identifier,
                     const std::vector<std::pair<const char*, const char*>>& limits) {
  ASSERT_NO_FATAL_FAILURE(choose_method(kit, 9));
  ASSERT_TRUE(kit.type("EdtMb_1", identifier));
  // The range and step are typed first and the case's limits after them. Each caption must match
  // the screen's text exactly apart from outer blanks, and one that is not found ends the task
  // with the caption in the message.
  std::vector<std::pair<const char*, const char*>> fields = {
      {"Messbereich Anfang", "0.2"}, {"Messbereich Ende", "1.0"}, {"kleinster Schritt", "0.01"}};
  fields.insert(fields.end(), limits.begin(), limits.end());
  for (const auto& [caption, value] : fields) {
    const std::string field = parameter_field(kit, caption);
    ASSERT_FALSE(field.empty()) << caption;
    ASSERT_TRUE(kit.type(field, value));
  }
  ASSERT_TRUE(kit.click("PushMbFeld"));
  kit.run_until_idle();
  EXPECT_EQ(trimmed(kit.text("EdtMb_1", AT_content)), identifier);
  ASSERT_TRUE(kit.click("MDaso1_3"));
  kit.run_until_idle();
  ASSERT_TRUE(kit.type("EdtRec1", "0.2"));
  ASSERT_TRUE(kit.type("EdtRec2", "0.2"));
  ASSERT_TRUE(kit.type("EdtRecMessungen", "1"));
  ASSERT_TRUE(kit.click("PushRecOK"));
  kit.run_until_idle();
  // The field was typed as "0.2". Reading it back with four decimals shows that the program took
  // the value and wrote it out again.
  EXPECT_EQ(trimmed(kit.text("EdtRec1", AT_content)), "0.2000");
  EXPECT_EQ(trimmed(kit.text("EdtRecMessungen", AT_content)), "1");
}

void counter_card_machine(dialogkit::test::Driver& kit) {
  ASSERT_TRUE(kit.click("Mi_Wechsel"));
  kit.run_until_idle();
  ASSERT_TRUE(kit.choose("PopInst7", 1));
  ASSERT_TRUE(kit.click("PushFInst_Wechsel"));
  kit.run_until_idle();
  ASSERT_EQ(kit.integer("FInst", AT_visible), 0);
}

bool shows_size(const std::string& line, double size_mm) {
  const char* p = line.c_str();
  while (*p && !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '-' || *p == '.')) ++p;
  // When no number can be read, strtod leaves end at p and the line does not match. The tolerance
  // is half of the fourth decimal: for 25.12344 a line with 25.1234 is 0.00004 off and matches,
  // one with 25.1235 is 0.00006 off and does not.
  char* end = nullptr;
  const double v = std::strtod(p, &end);
  return end != p && std::fabs(v - size_mm) < 0.00005;
}

void setting_standard_in_table(dialogkit::test::Driver& kit, double size_mm) {
  ASSERT_TRUE(kit.click("MDaso3_3"));
  kit.run_until_idle();
  ASSERT_EQ(kit.integer("FConf1", AT_visible), 1);
  // The list is read afresh on each call, so the same check serves before typing and again after
  // the key has added the size.
  auto in_table = [&] {
    for (const std::string& line : kit.items("LstbFConf1_J"))
      if (shows_size(line, size_mm)) return true;
    return false;
  };
  if (!in_table()) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", size_mm);
    ASSERT_TRUE(kit.type("EdtFConf1_Wert_J", text));
    ASSERT_TRUE(kit.click("PushFConf1_H_J"));
    kit.run_until_idle();
    ASSERT_TRUE(in_table()) << text << " not added to setting-standard table 1";
  }
  // Pressed even when the size was already there, because the window has to close before the case
  // goes on.
  ASSERT_TRUE(kit.click("PushFConf1_OK_J"));
  kit.run_until_idle();
  ASSERT_EQ(kit.integer("FConf1", AT_visible), 0);
}

void choose_setting_standard(dialogkit::test::Driver& kit, double size_mm) {
  ASSERT_EQ(kit.integer("RdbnMeasMode5", AT_visible), 1) << "the method offers no setting standard";
  // Clicked only when the option is off, so one that is already on stays as it is.
  if (kit.integer("RdbnMeasMode5", AT_active) == 0) {
    ASSERT_TRUE(kit.click("RdbnMeasMode5"));
    kit.run_until_idle();
  }
  const std::string list = list_of_code(kit, 68);
  ASSERT_FALSE(list.empty()) << "the parameter screen shows no list of setting-standard table 1";
  const std::vector<std::string> lines = kit.items(list);
  for (size_t n = 0; n < lines.size(); ++n) {
    if (!shows_size(lines[n], size_mm)) continue;
    // The lines are indexed from 0 but the dialog counts items from 1, so lines[2] is item 3.
    ASSERT_TRUE(kit.choose(list, static_cast<int>(n) + 1));
    kit.run_until_idle();
    ASSERT_EQ(kit.integer(list, AT_activeitem), static_cast<int>(n) + 1);
    return;
  }
  FAIL() << "the list of setting-standard table 1 shows no standard of " << size_mm << " mm";
}

namespace {

// The simulated machine and its counter card as a fresh process has them,
// without the variables of the machine's set-up file and the print file.
void reset_machine() {
  ::unsetenv("KUV_SIM_MACHINE");
  ::unsetenv("KUV_PRINT_FILE");
  sim::machine::reset();
  sim::ik220::reset();
}
// The constant exists for its initialiser, which registers reset_machine while the program's
// statics are set up. No case has to call anything for it.
const bool machine_reset = reset_after_each_case(reset_machine);

}  // namespace

void simulated_machine(const std::string& setup_text) {
  const std::string setup = test_folder() + "/machine.ini";
  write_file(setup, setup_text);
  ::setenv("KUV_SIM_MACHINE", setup.c_str(), 1);
  // The reset comes before load, so that a second set-up within one case does not build on the
  // first. The variable is set earlier because it names the file for load.
  sim::machine::reset();
  ASSERT_TRUE(sim::machine::load()) << setup;
}

void take_point(dialogkit::test::Driver& kit, int point) {
  // The point must be the current one at the call; otherwise the loop does nothing and the
  // function passes without a reading. The limit of 20 rounds keeps a task that never advances
  // from hanging the test.
  for (int n = 0; n < 20 && kit.integer("FMeas", AT_visible) != 0 &&
                  kit.integer("Aufgabenpunkt", AT_value) == point;
       ++n) {
    ASSERT_TRUE(kit.fire_timer("TimMeas"));
    ASSERT_TRUE(kit.click("PushMeasNehmen")) << "point " << point;
    kit.run_until_idle();
  }
  // Repeats the loop's condition to tell a point that was completed from a loop that ran out of
  // rounds.
  ASSERT_FALSE(kit.integer("FMeas", AT_visible) != 0 &&
               kit.integer("Aufgabenpunkt", AT_value) == point)
      << "point " << point << " never completed";
}

namespace {

// The lines of a text without their line ends.
std::vector<std::string> text_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  // With <= a text ending in a line feed yields a last empty line, and an empty text yields one.
  // For "a\r\nb" the lines are "a" and "b", then from becomes 5, past the size of 4, and the loop
  // ends.
  while (from <= text.size()) {
    size_t to = text.find('\n', from);
    if (to == std::string::npos) to = text.size();
    std::string line = text.substr(from, to - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    from = to + 1;
  }
  return lines;
}

// The words of a line.
std::vector<std::string> line_words(const std::string& line) {
  std::vector<std::string> words;
  size_t at = 0;
  while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
    // For the last word find returns npos, which min turns into the line's length.
    const size_t end = std::min(line.find(' ', at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

}  // namespace

std::string record_value(const std::string& text, const std::string& caption) {
  for (const std::string& line : text_lines(text)) {
    const std::string t = trimmed(line);
    // The colon must follow the caption directly, so a longer caption with the same beginning does
    // not match. The first matching line wins.
    if (t.rfind(caption + ":", 0) == 0) return trimmed(t.substr(caption.size() + 1));
  }
  return "";
}

std::vector<std::string> record_row(const std::string& text, int n, size_t words) {
  for (const std::string& line : text_lines(text)) {
    std::vector<std::string> w = line_words(line);
    // words must be at least 1, since an empty line has no w[0]. The number is compared as text:
    // for n = 3 a first word "3" matches, but "3." does not.
    if (w.size() == words && w[0] == std::to_string(n)) return w;
  }
  return {};
}

std::string record_verdict(const std::string& text) {
  std::string last;
  for (const std::string& line : text_lines(text))
    if (!trimmed(line).empty()) last = trimmed(line);
  return last;
}

std::string store_and_print_record(dialogkit::test::Driver& kit, const std::string& name) {
  plat::clear_message_box_log();
  const std::string record = test_folder() + "/" + name + ".prk";
  // The answer refers to the local variable record, so the policy must be taken away before this
  // function returns. That is why the click's result is only kept in stored and tested after the
  // policy is cleared.
  plat::set_file_dialog_policy([&](const plat::FileDialogRequest&) {
    return plat::FileDialogAnswer{true, record};
  });
  const bool stored = kit.click("PushRecoASp");
  kit.run_until_idle();
  plat::set_file_dialog_policy({});
  EXPECT_TRUE(stored);
  const std::string pdf = test_folder() + "/" + name + ".pdf";
  ::setenv("KUV_PRINT_FILE", pdf.c_str(), 1);
  EXPECT_TRUE(kit.click("PushRecoADru"));
  kit.run_until_idle();
  ::unsetenv("KUV_PRINT_FILE");
  EXPECT_TRUE(exists(pdf) && read_file(pdf).substr(0, 5) == "%PDF-") << pdf;
  EXPECT_TRUE(plat::message_box_log().empty());
  // A record that was not written gives an empty text without a failure of its own, so the
  // caller's checks on the text have to notice it.
  return exists(record) ? read_file(record) : std::string();
}

void end_program_and_change_state_file(std::unique_ptr<dialogkit::test::Driver>& kit,
                                       const std::function<void(std::string&)>& change) {
  ASSERT_TRUE(kit);
  ASSERT_TRUE(kit->click("MDaso4_1"));
  kit->run_until_idle();
  // The driver is destroyed before reset_shell puts the state back, the same order as in
  // ProgramTest::TearDown. kit is null afterwards until the caller starts the program again.
  kit.reset();
  // The process ends with the program.
  reset_shell();
  const std::string file = test_folder() + "/kuv_xp.dat";
  std::string bytes = read_file(file);
  // The size is checked before change runs, because put writes at fixed offsets without a bounds
  // check.
  ASSERT_EQ(bytes.size(), state_file_size) << file;
  change(bytes);
  write_file(file, bytes);
}

}  // namespace kuvtest

namespace {

// The core's instrument set-up as the tests steer it.
int instrument_type(int32_t* flag, int32_t* stylus, int32_t* window, int32_t* a, int32_t* b,
                    int32_t* com, int32_t* variant, int32_t* kind) {
  const kuvtest::Instrument& i = kuvtest::instrument();
  *flag = 0;
  *stylus = 0;
  *window = i.window_flag;
  *a = 3;
  *b = 5;
  *com = i.via_com;
  *variant = i.variant;
  *kind = 0;
  return i.type;
}

// The core's stand jog as the tests watch it.
int jog(int plus, int released) {
  kuvtest::jog_calls().push_back({plus, released});
  return 0;
}

// The marker the small test dialogs call under the name "TestMarker"; it is
// bound beside every table the program binds (below).
int test_marker(int value) {
  kuvtest::markers().push_back(value);
  return 0;
}

// Binds the table as the kit does and the tests' marker with it, so that the
// small test dialogs can tell which file was loaded without taking the name
// of a callback of the program.
int bind_with_marker(DM_FuncMap* table, unsigned count, DM_ID dialog, int options) {
  // Calls the kit's function directly. The entry in kit_aufrufe points to this function, so going
  // through it would recurse without end. Only the program table's result is returned.
  int result = DM_BindCallBacks(table, count, dialog, options);
  if (!(options & DMF_RecordFunction)) {
    static DM_FuncMap marker[] = {{"TestMarker", reinterpret_cast<DM_FuncPtr>(&test_marker)}};
    DM_BindCallBacks(marker, 1, dialog, 0);
  }
  return result;
}

}  // namespace

namespace kuvtest {

void program_stand_ins() {
  // The program reaches these functions through its tables, so replacing the entries is enough to
  // redirect its calls. It has to be done again after each restore, which reset_shell does.
  kern_aufrufe.fni_TypMessgeraet = instrument_type;
  kern_aufrufe.fnl_A250fahren = jog;
  kit_aufrufe.DM_BindCallBacks = bind_with_marker;
}

}  // namespace kuvtest
