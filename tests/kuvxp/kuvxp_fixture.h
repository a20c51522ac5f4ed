// Shared helpers of the program's tests: the program folder with the
// program's dialog and language files, the shell's state put back after each
// case, the stand-ins of the core's instrument set-up and stand jog (which
// the tests steer and watch), and a marker function the small test dialogs
// call to tell which file was loaded.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "dialogkit/testdriver.h"
#include "kalk/zustand.h"

namespace kuvtest {

// What the core's instrument set-up answers in the tests.
struct Instrument {
  int type = 1;
  int via_com = 0;
  int variant = 0;
  int window_flag = 1;
};
Instrument& instrument();

// Calls of the stand jog: (plus, released) pairs.
std::vector<std::pair<int, int>>& jog_calls();
// Values the test dialogs handed to their marker function.
std::vector<int>& markers();

// A text without the blanks before and after it (the program pads many).
std::string trimmed(const std::string& text);

// The lines of the kit's log that tell of a rule's call of the program that
// failed (a function not bound, a wrong number or kind of arguments).
std::vector<std::string> call_errors(const dialogkit::test::Driver& kit);

// The program's source folder of dialog files (app/dialog).
std::string dialog_source();
// The build's folder of the dialog files it writes (build/app/dialog: the
// bound functions' extern lines, aufrufe.lua).
std::string dialog_build();
// The paths of the dialog files (".lua") of both folders, the source
// folder's first, each folder's sorted: the files a program folder holds.
std::vector<std::string> dialog_files();
// Copies the dialog files and pictures of both folders into a program
// folder, the build's last; false when a folder holds none or a copy fails.
bool install_dialog_files(const std::string& to);
// Copies the program's dialog file, pictures and language files into the
// test folder; last.lng becomes a copy of the named language file.
void install_program(const std::string& last_language = "deutsch.lng");
// Writes the core's state file as a machine keeps it in the program folder
// (kuv_v6.dat), by its format: 65,288 bytes of the records' images, here all
// zero but for the given 32-bit fields (byte offset in the file, value), so
// that the program starts with them. Call it before start_program.
void write_state_file(const std::vector<std::pair<size_t, int32_t>>& fields);

// Puts the program's state back through its registry, the tests' stand-ins
// into its neighbour tables, and the working folder, screen override and
// language reader as a fresh process has them.
void reset_shell();

// Loads and starts the program's dialog with the binding table on the
// offscreen screen, with the shell's hooks installed and the screen factor
// given; the start rule runs the whole start sequence.
std::unique_ptr<dialogkit::test::Driver> start_program(double factor = 1.0);

// Opens the measuring-parameter screen from the main window's menu and
// chooses the method by its number in the method list and its sub-method by
// its key (RdbnMeasMode1 the first), as the operator does.
void choose_method(dialogkit::test::Driver& kit, int method,
                   const std::string& submethod = "RdbnMeasMode1");
// The value field of the parameter screen whose row reads the caption,
// empty when none shows.
std::string parameter_field(dialogkit::test::Driver& kit, const std::string& caption);
// The value field of the parameter screen whose row holds the core's field
// code (3 the nominal size, 4 and 5 the deviations, ...), empty when none
// shows.
std::string field_of_code(dialogkit::test::Driver& kit, int code);

// The choice list of the parameter screen that stands on the row of the
// core's field code (57 the variant, 68 the list of setting-standard table
// 1, ...), empty when none shows.
std::string list_of_code(dialogkit::test::Driver& kit, int code);

// Types a dial-gauge task (method 9) as the operator does: on the parameter
// screen the gauge's identifier, the range 0.2 to 1.0 mm with its smallest
// step 0.01 and the limits (um) of the terms given (caption, value), stored
// with the screen's key; on the measuring-means task display five
// positions of 0.2 mm from 0.2 mm, one reading a point, taken with its OK
// key (the display stays open).
void dial_gauge_task(dialogkit::test::Driver& kit, const char* identifier,
                     const std::vector<std::pair<const char*, const char*>>& limits);

// Sets the machine's counter card up as the X measuring system on the
// instrument change screen of the running program (the first instrument
// type), as the operator does.
void counter_card_machine(dialogkit::test::Driver& kit);

// Whether a list line shows the size in mm: its first number, to the four
// decimals the lists show.
bool shows_size(const std::string& line, double size_mm);
// Puts the setting standard's size into setting-standard table 1 on its
// screen (menu MDaso3_3) when the table holds none of that size, and stores
// the table, as the operator does.
void setting_standard_in_table(dialogkit::test::Driver& kit, double size_mm);
// Measures with a setting standard on the parameter screen (its special
// option's key RdbnMeasMode5) and chooses the standard of the size in the
// list of table 1 (the row of field code 68), which the screen shows while
// the setting-standard list option is on; the method is chosen before.
void choose_setting_standard(dialogkit::test::Driver& kit, double size_mm);

// Sets the simulated machine of the case up from the set-up text (written to
// machine.ini in the case's folder, which KUV_SIM_MACHINE names) and loads
// it. After every case of a program that links this fixture, whether it
// called this or not, the machine, its counter card and the variables of the
// machine and of the print file go back as a fresh process has them.
void simulated_machine(const std::string& setup_text);

// Takes readings of point `point` of the running task with the measuring key
// (the slide where the case put it) until the task moves on to the next
// point or ends.
void take_point(dialogkit::test::Driver& kit, int point);

// Reading a record's text as the operator reads it (the result page, the
// record window, the stored record): the value of the head line of the
// caption (what follows "caption:", without the blanks around it; empty when
// no line has it), the words of the table row of point n that has the given
// number of words (empty when none), and the verdict (the last line that is
// not empty, without its blanks).
std::string record_value(const std::string& text, const std::string& caption);
std::vector<std::string> record_row(const std::string& text, int n, size_t words);
std::string record_verdict(const std::string& text);

// Stores the record of the record window under the name given (in the case's
// folder) with its store key and prints it with its print key into a PDF
// file; answers the stored file's bytes. Fails the case when no PDF was
// printed or a message box showed.
std::string store_and_print_record(dialogkit::test::Driver& kit, const std::string& name);

// The size of the program's state file (kuv_xp.dat in the program folder:
// the core's record images one after another, as kalk/records.h lays them
// out), and the offsets of the blocks the tests change.
constexpr size_t state_file_size = 65288;
namespace state_block {
constexpr size_t akt = 6896, zwischenendmassflag = 15552, seriell = 19976, konf = 20992;
constexpr size_t normal1 = 24904, messsystem = 51736, amp = 55376;
}  // namespace state_block

// Puts the value's bytes (the machine's little-endian order) at the offset
// of a state file's bytes.
template <class T>
void put(std::string& state_file, size_t offset, const T& value) {
  std::memcpy(state_file.data() + offset, &value, sizeof value);
}

// Ends the running program from its menu (its exit saves the state file)
// and lets `change` alter the bytes of that file, as the machine's file from
// its last run would hold them.
void end_program_and_change_state_file(std::unique_ptr<dialogkit::test::Driver>& kit,
                                       const std::function<void(std::string&)>& change);

// Ends the running program, changes its state file (as above) and starts it
// again at screen factor 1 as a fresh process does: the core and the shell
// as at their load, so that the core takes its state from the file.
inline void restart_with_state_file(std::unique_ptr<dialogkit::test::Driver>& kit,
                                    const std::function<void(std::string&)>& change) {
  end_program_and_change_state_file(kit, change);
  // The process ends with the program: the core's records go back to their
  // state at load, as a new process finds them.
  kalk::zustand_zuruecksetzen();
  kit = start_program(1.0);
}

// Puts the tests' stand-ins into the program's neighbour tables for the case:
// the core's instrument set-up (answering instrument()) and stand jog
// (noting jog_calls()), and the kit's binding, which binds the test dialogs'
// marker beside the program's table.
void program_stand_ins();

// A case on the program's dialog: the program folder installed with the
// given last language, the shell put back before and after, and the tests'
// stand-ins of the instrument set-up, jog and binding in place.
class ProgramTest : public ::testing::Test {
 protected:
  explicit ProgramTest(const char* last_language = "deutsch.lng") : last_language_(last_language) {}
  void SetUp() override {
    reset_shell();
    install_program(last_language_);
  }
  void TearDown() override {
    kit.reset();
    reset_shell();
  }
  // Clicks a key, a menu item or a switch of the running program and lets
  // the dialog work until it is idle.
  void press(const std::string& label) {
    ASSERT_TRUE(kit->click(label)) << label;
    kit->run_until_idle();
  }
  // Chooses item n (1-based) of a list or pop-up and lets the dialog work
  // until it is idle.
  void choose(const std::string& list, int item) {
    ASSERT_TRUE(kit->choose(list, item)) << list << " " << item;
    kit->run_until_idle();
  }
  // The visible flag of an object of the dialog: 1 when it shows, else 0.
  int visible(const std::string& label) { return kit->integer(label, AT_visible); }
  // Opens the first gauge-block set from the configuration's list of sets
  // and types block 2 of the assortment (nominal size 1.002 mm) with the
  // deviation given in micrometres, taken with the block key; the set's
  // window stays open.
  void type_block_two(const std::string& deviation) {
    press("MDaso3_8");
    press("PushFConf5_6_O");
    ASSERT_TRUE(visible("FConf2"));
    ASSERT_TRUE(kit->type("EdtC2_Nr", "2"));
    ASSERT_TRUE(kit->type("EdtC2_Nenn", "1.002"));
    ASSERT_TRUE(kit->type("EdtC2_Abw", deviation));
    press("PushC2_Block");
  }
  std::unique_ptr<dialogkit::test::Driver> kit;

 private:
  const char* last_language_;
};

// A case on the program's dialog whose rules' calls of the program must all
// go through as the dialog declares them: the program the case started is
// checked when the case ends.
class CheckedProgramTest : public ProgramTest {
 protected:
  void TearDown() override {
    if (kit) {
      EXPECT_EQ(call_errors(*kit), std::vector<std::string>{});
    }
    ProgramTest::TearDown();
  }
};

// A case on the running program (started at screen factor 1) whose rules'
// calls of the program must all go through as the dialog declares them.
class RunningProgramTest : public CheckedProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    before_start();
    kit = start_program(1.0);
    ASSERT_TRUE(kit);
  }
  // What a case puts into the program folder (or the neighbour tables)
  // before the program starts, as the machine's files from its last run
  // would hold it; nothing by default.
  virtual void before_start() {}
};

}  // namespace kuvtest
