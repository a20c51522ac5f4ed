// The simulated operator: works the program's dialog through the kit's test
// driver on the simulated machine, as an operator at the machine does. One
// session starts the program, chooses the language, the gauge and the
// method, enters the parameters, checks the set-up, measures the setting
// standard and the gauge (the simulated machine puts each under the probe),
// reads the result, saves and prints the record and ends the program. The
// end-to-end tests and the demo run (kuvdemo) share it.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace dialogkit::test {
class Driver;
}

namespace sim::session {

// The gauge of a session and the method it is measured with.
enum class Work {
  thread_plug,  // thread plug gauge M10x1.5-6g over three wires
  plain_ring,   // plain ring gauge
  block_set,    // gauge-block set of 5 blocks
};

// One block of the gauge-block set of the block session: its nominal size
// (mm), how far the simulated block is from it at its centre and at its
// four corners (µm), how far the reference block of its size is from that
// size (µm, typed into the reference set as its deviation), and how far the
// reference block reads at the block's closing reading from where it read
// at the start (µm, the machine's drift during the block).
struct Block {
  double nominal;
  double deviation_um;
  double corners_um[4];
  double reference_um;
  double drift_um;
};
extern const std::vector<Block> blocks;

struct Plan {
  Work work = Work::thread_plug;
  // The language menu entry the operator chooses ("MDaso5_2" English).
  std::string language_item = "MDaso5_2";
  // The setting standard's size as engraved on it (the set-up file's
  // setting_standard=); empty: the simulated machine's size.
  std::string setting_standard;
  // The setting standards the operator adds to setting-standard table 1
  // (the list of the plug methods) on the setting-standard screen, each
  // with its size and gauge number as typed; the session then measures
  // against the one numbered plug_standard (1-based), chosen by its place
  // in the parameter screen's list. Empty: the session's own standard,
  // found or added by its size.
  struct TypedStandard {
    std::string size, gauge_number;
  };
  std::vector<TypedStandard> plug_standards;
  int plug_standard = 1;
  // After the standard is chosen, the operator opens the setting-standard
  // screen again, types corrected_standard (when not empty) into the row of
  // table 2 that holds the session's standard, and stores both tables.
  bool standards_stored_again = false;
  std::string corrected_standard;
  // The record file the operator saves, in the program folder.
  std::string record_file = "protokoll.prk";
  // Folder for screenshots of the main screens; empty: none.
  std::string screenshot_folder;
  // Each screenshot is also taken from the display as it shows the whole
  // screen (on X the root window), beside the window's own picture.
  bool display_screenshots = false;
  // The operator sets up the machine's counter card as the X measuring
  // system before measuring; false: the program measures with what its
  // program folder holds.
  bool set_up_counter = true;
  // After the record is printed, the further roads of the screens: the
  // saved record reopened in the load window and printed from there, the
  // parameter record stored and loaded again, and the next part measured.
  bool further_roads = false;
  // The size the probe touches on the next part of the further roads (mm,
  // the set-up file's workpiece=): another gauge on the machine; 0 keeps the
  // gauge of the first part.
  double next_workpiece = 0.0;
  // Point 0 (the setting standard) taken by a reversal search instead of
  // the take key.
  bool reversal_search = false;
  // The thread plug gauge calculated on the gauge window is taken with its
  // OK key: the parameter screen then holds its designation, pitch
  // diameter, deviations and pitch, and the operator types the identifier
  // only. false: the operator types the gauge's values himself.
  bool take_gauge = false;
  // The parameter record file the operator stores, in the program folder.
  std::string parameter_file = "teil.db";
  // After the record is printed, the no-go side of the limit gauge: the
  // result page's footer key leads to it, it is measured like the go side,
  // and the go/no-go values of the record window are exported to the file
  // named here (in the program folder).
  bool no_go_side = false;
  std::string go_no_go_file = "gutaus.txt";
  // The block session: the readings the operator types per block on the
  // set positions screen. With seven, a block is measured as a gauge block
  // is: its centre (readings 1 and 6), its four corners (2 to 5) and, for
  // the closing reading 7, the reference block again; other counts take
  // the centre and then the corners in turn.
  int readings_per_block = 2;
  // The block session: the record the operator saves from the record
  // window after that many blocks (0: none), in the program folder.
  int interim_after_blocks = 0;
  std::string interim_record_file = "zwischen.prk";
  // Called at each main screen of the session (where a screenshot would be
  // taken, with or without a screenshot folder) with the running dialog,
  // the window and the screen's name, so that a test looks at what the
  // operator sees there.
  std::function<void(dialogkit::test::Driver& kit, const std::string& window,
                     const std::string& name)>
      at_screen;
};

// The temperature display of the measuring window as it stood when a
// point's readings were complete: the point, and the scale and object
// temperatures shown (the first number of each line).
struct PointTemperatures {
  int point = 0;
  std::string scale, object;
};

// One screenshot taken from the display: the window's own picture (what
// its widgets render), the whole screen as the display shows it, and where
// the window stands on the screen (pixels).
struct DisplayShot {
  std::string name, window;
  std::string window_png, screen_png;
  int x = 0, y = 0, width = 0, height = 0;
};

// What one step of a session took: the time on the clock and the
// processor time of the whole process (its other threads, the simulated
// devices', included), in milliseconds.
struct StepTime {
  double wall_ms = 0.0;
  double cpu_ms = 0.0;
};

// What the session saw. `reached` names the steps done, in order, and
// `reached_times` what each took; `failed` the step where the road broke
// (empty when it went through).
struct Outcome {
  std::vector<std::string> reached;
  std::vector<StepTime> reached_times;
  std::string failed;
  std::string message;                // what the program showed where it broke
  int readings_taken = 0;             // readings of the series under way when the session ended
  std::string protocol;               // the protocol text of the record window
  std::string result_line;            // the result line of the measured point
  double result_mm = 0.0;             // the result the core gives for point 1
  // The block session: each block's centre length (mm) as the record
  // window showed it after the block (NaN when its row shows none), the
  // record window's text after each block, the set window's block list
  // after the last block, and the list of the set positions window opened
  // from the menu then.
  std::vector<double> block_results;
  std::vector<std::string> block_records;
  std::vector<std::string> set_list;
  std::vector<std::string> positions_list;
  double upper_mm = 0.0;              // the task's limits (nominal + deviations)
  double lower_mm = 0.0;
  // The go/no-go verdict of the result as the operator draws it from the
  // numbers the record shows: the value within the limit sizes shown, a
  // value shown equal to a limit inside.
  bool within_limits = false;
  std::string verdict;  // the record's own verdict line (its text), empty without one
  std::vector<std::string> screenshots;
  std::vector<DisplayShot> display_shots;  // with the plan's display_screenshots
  std::string reopened;       // the text of the reopened record (load window)
  std::string next_protocol;  // the protocol of the next part
  std::string reversal_caption;  // the reversal key's caption while its search ran
  int reversal_points = 0;       // turning points swept for point 0
  int block_statistics = 0;      // the block session: values the gauge-block display showed
  bool back_to_set = false;      // the result page offered the way back to the set's positions
  std::vector<PointTemperatures> temperatures;  // each point completed, in order
  std::string standard_preselected;  // the setting standard's row as the method offered it
  std::string point_comment;     // the measuring window's comment of point 1 (a transferred task's)
  std::string go_values;         // the record window's go/no-go list after the go side
  std::string go_no_go_values;   // the list after the no-go side
  std::string go_no_go_export;   // the file the list's export key wrote
  // Whether the session went through.
  bool ok() const { return failed.empty(); }
};

// Runs one session in the working folder, which holds the program's dialog
// and language files (install_program copies them there).
Outcome run(const Plan& plan);

// One gauge the operator chooses on the gauge-selection window and has its
// limits calculated: the norm category, norm group and norm (by its name),
// the gauge kind (item of the kind list), the nominal size and pitch typed
// (an empty pitch: the coarse pitch) and the tolerance field (by its text).
struct GaugeChoice {
  std::string name;  // names the result box's screenshot
  int category = 1;
  int group = 1;
  std::string norm;
  int kind = 1;
  std::string size;
  std::string pitch;
  std::string field;
};

// One row of the result box as the operator reads it: caption, value, unit.
struct ResultRow {
  std::string caption, value, unit;
};

// What the operator saw of one gauge: the shown rows of the result box in
// their order, the window's error text, the designation above the box, whether the gauge window (with the
// box) showed, the screenshot of the box's window; failed names the step
// that broke (empty when it went through).
struct GaugeOutcome {
  std::string failed;
  std::string error;
  std::string title;  // the gauge's designation above the box
  bool result_window_shown = false;
  std::vector<ResultRow> rows;
  std::string screenshot;
};

// Starts the program, chooses the language of the plan and then each gauge
// in turn on the running program, reading its result box; the screenshots
// go to the plan's screenshot folder.
std::vector<GaugeOutcome> run_gauges(const Plan& plan, const std::vector<GaugeChoice>& gauges);

// The instrument reference of a calibration task as the operator types it
// on the instrument window opened from the measuring-means screen: the
// instrument kind, the reference size, the second reference size and the
// offset (an empty text leaves the field as shown).
struct InstrumentEntry {
  std::string kind, size, size2, offset;
};
// What the window showed: after the operator took the values (the hint
// text beside), and after closing the window and opening it again from the
// measuring-means screen. failed names the step that broke.
struct InstrumentOutcome {
  std::string failed;
  InstrumentEntry taken, reopened;
  std::string hint;
};
// Starts the program, chooses the plan's language, enters the instrument
// reference and reads it back, and ends the program.
InstrumentOutcome run_instrument(const Plan& plan, const InstrumentEntry& typed);

// A laser acceptance run as the operator sets it on its window: start,
// end and step typed (an empty text leaves the field), the DASO file
// (1 to 3), and how the operator then drives the slide: from, to and by
// (mm), one tick of the window's timer at each stop.
struct LaserRun {
  std::string start, end, step;
  int file = 1;
  double from = 0.0, to = 0.0, by = 1.0;
};
// What the window and the program showed: the settings as the window shows
// them after the start, the position shown last, the texts of the boxes
// shown during the run, and the DASO file chosen as the run left it.
// failed names the step that broke.
struct LaserOutcome {
  std::string failed;
  std::string start, end, step;
  std::string position;
  std::vector<std::string> boxes;
  std::string daso;
};
// Starts the program, chooses the plan's language, sets up the counter card
// as the measuring system (when the plan says so), runs the acceptance run
// from its menu item and ends the program.
LaserOutcome run_laser_acceptance(const Plan& plan, const LaserRun& run);

// The positions of a measuring-means task as the operator types them on its
// display: the start and the step (an empty text leaves the field), and the
// position file they are stored to, in the program folder.
struct MeansEntry {
  std::string start, step;
  std::string position_file = "reihe.mpos";
};
// What the display showed: the task's title, its positions before and after
// the entry, the start and step fields after it, the positions after the
// stored file was loaded back over a changed series, and the stored file.
struct MeansOutcome {
  std::string failed;
  std::string title;
  std::vector<std::string> before, after, reloaded;
  std::string start, step;
  std::string file;
};
// Starts the program, chooses the plan's language and the dial-gauge method
// on the parameter screen, works the measuring-means display and ends the
// program.
MeansOutcome run_measuring_means(const Plan& plan, const MeansEntry& entry);

// Copies the dialog file, its picture and the language files from the
// program's dialog source folder, and the dialog files the build wrote from
// its dialog folder (build/app/dialog), into folder; last.lng becomes
// deutsch.lng unless one is there. False when a file cannot be copied.
bool install_program(const std::string& dialog_source, const std::string& dialog_build,
                     const std::string& folder);

// The demo run: kuvdemo [SETUP]. Runs the thread session in the working
// folder with the set-up file SETUP (else the program's own), prints the
// protocol text to standard output, returns 0 when the road went through.
int demo_main(int argc, char** argv);

}  // namespace sim::session
