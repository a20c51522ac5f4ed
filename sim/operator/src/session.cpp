// The simulated operator's sessions (see sim/session.h): each step works the
// dialog through the test driver as an operator would, and notes how far
// the road went.
//
// Map of this file, in order: the five blocks of the gauge-block set; the
// recipes, what the operator types per gauge; the class Operator, whose
// members are the roads (choosing gauges, typing an instrument, a
// measuring-means task, a laser run, and `run`, the whole session) and then
// their steps in the order a session takes them: the set-up screens (sets,
// setting standards), screenshots and list choices, the program's start and
// language, the gauge, the set-up check and the temperature set-up, the task
// and its points, the readings and results the record shows, saving,
// printing and reopening the record, the parameter records, the next part
// and the end; after the class the session functions of sim/session.h
// (`run`, `run_gauges`, ...) and at the end the demo's main, `demo_main`.
#include "sim/session.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/auswahl.h"
#include "app/shell.h"
#include "dialogkit/testdriver.h"
#include "platform/codepage.h"
#include "platform/filedialog.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "sim/almemo.h"
#include "sim/machine.h"

namespace sim::session {

namespace {

using dialogkit::test::Driver;

// Readings the operator takes per series at most before giving up.
constexpr int readings_max = 25;

}  // namespace

// Five blocks: the first flat and 0.1 um long; the second short, warped, on
// a reference block 0.2 um long, with a drift of 0.4 um; the third exact on
// a reference block 0.4 um short; the fourth on a reference block 0.1 um
// long with a drift of -0.2 um; the fifth 1.5 um long and warped.
// clang-format off
const std::vector<Block> blocks = {
    {1.0, 0.1, {0.1, 0.0, 0.1, 0.0}, 0.0, 0.0},
    {2.0, -0.8, {-0.6, -1.0, -0.8, -0.9}, 0.2, 0.4},
    {5.0, 0.0, {0.0, 0.0, 0.0, 0.0}, -0.4, 0.0},
    {10.0, -0.2, {-0.1, -0.3, -0.2, -0.2}, 0.1, -0.2},
    {20.0, 1.5, {1.5, 1.4, 1.6, 1.5}, 0.0, 0.0},
};
// clang-format on

namespace {

// The monotonic clock and the process's processor time, in milliseconds.
StepTime now() {
  timespec wall{}, cpu{};
  ::clock_gettime(CLOCK_MONOTONIC, &wall);
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  return {wall.tv_sec * 1e3 + wall.tv_nsec / 1e6, cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6};
}

// The text without leading and trailing blanks.
std::string trimmed(const std::string& t) {
  size_t a = t.find_first_not_of(' ');
  return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// One parameter the operator types into the measuring-parameter screen: the
// value field and the text.
struct Entry {
  const char* field;
  const char* text;
};

// What the operator types and chooses per gauge: method, sub-method button,
// the parameter fields (identifier first), the number of points.
struct Recipe {
  const char* method;
  const char* submethod;  // radio button of the sub-method
  std::vector<Entry> entries;
  int points;
};

// The recipe of a gauge.
Recipe recipe(Work w) {
  switch (w) {
    case Work::thread_plug:
      // Identifier, designation, nominal pitch diameter, 6g deviations of
      // the pitch diameter in µm, pitch; 60 degrees, one start and the
      // metric wire 0.866 mm stay as the screen offers them.
      return {"3",
              "RdbnMeasMode2",
              {{"EdtMb_1", "G-0815"},
               {"EdtMb_3", "M10x1.5-6g"},
               {"EdtMb_5", "9.026"},
               {"EdtMb_6", "-32"},
               {"EdtMb_7", "-164"},
               {"EdtMb_8", "1.5"}},
              1};
    case Work::plain_ring:
      // Identifier, designation, nominal size, H7 deviations in µm.
      return {"2",
              "RdbnMeasMode1",
              {{"EdtMb_1", "R-4711"},
               {"EdtMb_3", "Ring 20 H7"},
               {"EdtMb_5", "20"},
               {"EdtMb_6", "21"},
               {"EdtMb_7", "0"}},
              1};
    case Work::block_set:
      // One task per block: its points are the block's readings.
      return {"14", "RdbnMeasMode1", {{"EdtMb_1", "E-0005"}}, 0};
  }
  return {};
}

class Operator {
 public:
  // An operator who works the plan and writes what the screens showed into out.
  Operator(const Plan& plan, Outcome& out) : plan_(plan), out_(out) {}

  // Starts the program and chooses the plan's language; false when either
  // failed.
  bool open_program() { return start() && language(); }

  // Chooses a gauge on the gauge-selection window, calculates its limits
  // and reads the result box.
  GaugeOutcome choose(const GaugeChoice& c) {
    GaugeOutcome g;
    auto failed = [&g](const char* step) {
      g.failed = step;
      return g;
    };
    if (!open_selection()) return failed("selection");
    if (!kit_->choose("PopbNormkategorie", c.category)) return failed("category");
    kit_->run_until_idle();
    if (!kit_->click("PushGageNormen")) return failed("norms");
    kit_->run_until_idle();
    if (!kit_->choose("PopbLgruppe", c.group)) return failed("group");
    kit_->run_until_idle();
    if (!choose_text("PopbNominNorm", c.norm)) return failed("norm");
    if (!kit_->choose("PopbNominLart", c.kind)) return failed("kind");
    kit_->run_until_idle();
    // An empty pitch: the operator overwrites the field with a blank.
    if (!kit_->type("EdtGageNominal", c.size) ||
        !kit_->type("EdtGewindelaenge", c.pitch.empty() ? " " : c.pitch))
      return failed("size");
    kit_->run_until_idle();
    // The size is taken when the operator calculates; the list of the
    // tolerance fields is the kind's already.
    if (!choose_text("PopbTfeld", c.field)) return failed("tolerance field");
    if (!kit_->click("PushGageCalc")) return failed("calculate");
    kit_->run_until_idle();
    g.error = trimmed(kit_->text("SttGageFehler", AT_text));
    g.title = trimmed(kit_->text("SttTitelGage", AT_text));
    g.result_window_shown = visible("FGage") && visible("Ergebnis");
    for (int n = 1; n <= 7; ++n) {
      const std::string k = std::to_string(n);
      if (!visible("SttAnzeige" + k) || !visible("SttBwert" + k)) continue;
      g.rows.push_back({trimmed(kit_->text("SttAnzeige" + k, AT_text)),
                        trimmed(kit_->text("SttBwert" + k, AT_text)),
                        trimmed(kit_->text("SttMasseinheit" + k, AT_text))});
    }
    size_t before = out_.screenshots.size();
    shot("FGage", "result-" + c.name);
    if (out_.screenshots.size() > before) g.screenshot = out_.screenshots.back();
    return g;
  }

  // Opens the instrument window from the measuring-means screen, types the
  // fields given and takes them; closes it, opens it again and reads it.
  InstrumentOutcome instrument(const InstrumentEntry& typed) {
    InstrumentOutcome o;
    const char* fields[4] = {"EdtPmArt", "EdtPmMass", "EdtPmMass2", "EdtPmOffset"};
    const std::string* texts[4] = {&typed.kind, &typed.size, &typed.size2, &typed.offset};
    auto read = [&](InstrumentEntry& e) {
      std::string* into[4] = {&e.kind, &e.size, &e.size2, &e.offset};
      for (int k = 0; k < 4; ++k) *into[k] = trimmed(kit_->text(fields[k], AT_content));
    };
    auto reopen = [&]() {
      if (!kit_->click("MDaso1_3")) return false;
      kit_->run_until_idle();
      if (!visible("FRecMM") || !kit_->click("PushRecPruefmittel")) return false;
      kit_->run_until_idle();
      return visible("FPruefmittel");
    };
    if (!reopen()) {
      o.failed = "open";
      return o;
    }
    for (int k = 0; k < 4; ++k) {
      if (!texts[k]->empty() && !kit_->type(fields[k], *texts[k])) {
        o.failed = "type";
        return o;
      }
    }
    if (!kit_->click("PushPmUebernehmen")) {
      o.failed = "take";
      return o;
    }
    kit_->run_until_idle();
    read(o.taken);
    o.hint = trimmed(kit_->text("SttPmHinweis", AT_text));
    shot("FPruefmittel", "instrument");
    const bool closed = kit_->click("PushPmEnde");
    kit_->run_until_idle();
    if (!closed || visible("FPruefmittel")) {
      o.failed = "close";
      return o;
    }
    if (!reopen()) {
      o.failed = "reopen";
      return o;
    }
    read(o.reopened);
    return o;
  }

  // Ends the program from its menu.
  bool close_program() { return end(); }

  // Chooses the dial-gauge method by its name with an identifier, opens the
  // measuring-means display from the menu and types the positions; stores
  // them in a position file, lays other positions and loads the file back.
  MeansOutcome means(const MeansEntry& e) {
    MeansOutcome o;
    auto failed = [&o](const char* step) {
      o.failed = step;
      return o;
    };
    auto positions = [&]() {
      std::vector<std::string> shown;
      for (const std::string& line : kit_->items("LstbPr")) shown.push_back(trimmed(line));
      return shown;
    };
    if (!kit_->click("MDaso1_8")) return failed("method");
    kit_->run_until_idle();
    if (!kit_->choose("PopVerfahren", 9) || !kit_->click("RdbnMeasMode1")) return failed("method");
    kit_->run_until_idle();
    if (!kit_->type("EdtMb_1", "MU-0001") || !kit_->click("PushMbFeld")) return failed("method");
    kit_->run_until_idle();
    if (!kit_->click("MDaso1_3")) return failed("open");
    kit_->run_until_idle();
    if (!visible("FRecMM")) return failed("open");
    o.title = trimmed(kit_->text("FRecMM", AT_title));
    o.before = positions();
    const std::pair<const char*, const std::string*> fields[] = {{"EdtRec1", &e.start},
                                                                 {"EdtRec2", &e.step}};
    for (const auto& [field, text] : fields)
      if (!text->empty() && !kit_->type(field, *text)) return failed("positions");
    if (!kit_->click("PushRecOK")) return failed("positions");
    kit_->run_until_idle();
    o.after = positions();
    o.start = trimmed(kit_->text("EdtRec1", AT_content));
    o.step = trimmed(kit_->text("EdtRec2", AT_content));
    shot("FRecMM", "messmittel");
    // The position file: stored from the storing window, the step changed,
    // loaded back from the loading window.
    const std::string path = plat::current_folder() + "/" + e.position_file;
    plat::set_file_dialog_policy([&](const plat::FileDialogRequest&) {
      return plat::FileDialogAnswer{true, path};
    });
    bool stored = kit_->click("Mi_FStore_A") && kit_->click("PushSavePos");
    kit_->run_until_idle();
    bool changed = stored && kit_->type("EdtRec2", "1") && kit_->click("PushRecOK");
    kit_->run_until_idle();
    bool loaded = changed && kit_->click("Mi_FLoad") && kit_->click("PushLoadPos");
    kit_->run_until_idle();
    plat::set_file_dialog_policy({});
    if (!loaded) return failed("position file");
    o.reloaded = positions();
    o.file = file_text(path);
    return o;
  }

  // Sets up the measuring system, opens the laser acceptance window from
  // its menu item, types the settings, chooses the file and starts the run;
  // then drives the slide stop by stop and reads what the window and the
  // program show.
  LaserOutcome laser(const LaserRun& r) {
    LaserOutcome o;
    auto failed = [&o](const char* step) {
      o.failed = step;
      return o;
    };
    if (plan_.set_up_counter) {
      if (!kit_->click("Mi_Wechsel") || !kit_->choose("PopInst7", 1) ||
          !kit_->click("PushFInst_Wechsel"))
        return failed("measuring system");
      kit_->run_until_idle();
    }
    if (!kit_->click("Mi_Laser")) return failed("open");
    kit_->run_until_idle();
    if (!visible("FLaser")) return failed("open");
    const std::pair<const char*, const std::string*> fields[] = {
        {"EdtLaserAnfang", &r.start}, {"EdtLaserEnde", &r.end}, {"EdtLaserSchritt", &r.step}};
    for (const auto& [field, text] : fields)
      if (!text->empty() && !kit_->type(field, *text)) return failed("settings");
    if (!kit_->click("RdbnLaserDatei" + std::to_string(r.file))) return failed("file");
    plat::clear_message_box_log();
    if (!kit_->click("PushLaserStarten")) return failed("start");
    kit_->run_until_idle();
    o.start = trimmed(kit_->text("EdtLaserAnfang", AT_content));
    o.end = trimmed(kit_->text("EdtLaserEnde", AT_content));
    o.step = trimmed(kit_->text("EdtLaserSchritt", AT_content));
    if (r.by <= 0.0) return failed("drive");
    for (double p = r.from; p <= r.to + 1e-9; p += r.by) {
      sim::machine::place(0, p);
      if (!kit_->fire_timer("TimLaser")) return failed("drive");
    }
    o.position = trimmed(kit_->text("SttLaserWert", AT_text));
    for (const plat::MessageBoxCall& b : plat::message_box_log()) o.boxes.push_back(b.text);
    shot("FLaser", "laser");
    o.daso = file_text("DASO" + std::to_string(r.file) + ".dat");
    if (!kit_->click("PushLaserEnde")) return failed("close");
    kit_->run_until_idle();
    return o;
  }

  // Runs the steps in order and stops at the first that fails.
  void run() {
    using Step = bool (Operator::*)();
    struct Named {
      const char* name;
      Step step;
    };
    const Named steps[] = {
        {"start", &Operator::start},
        {"language", &Operator::language},
        {"measuring system", &Operator::setup},
        {"gauge", &Operator::gauge},
        {"method", &Operator::method},
        {"parameters", &Operator::parameters},
        {"setting standards stored again", &Operator::store_standards_again},
        {"set-up check", &Operator::check},
        {"measuring", &Operator::measure},
        {"result", &Operator::result},
        {"record saved", &Operator::save},
        {"printed", &Operator::print},
        {"no-go side", &Operator::no_go_side},
        {"go/no-go values exported", &Operator::export_go_no_go},
        {"record reopened", &Operator::reopen},
        {"reopened record printed", &Operator::print_reopened},
        {"parameter record stored", &Operator::store_parameters},
        {"parameter record loaded", &Operator::load_parameters},
        {"next part", &Operator::next_part},
        {"program ended", &Operator::end},
    };
    for (const Named& s : steps) {
      const std::string name = s.name;
      const bool further = name == "record reopened" || name == "reopened record printed" ||
                           name == "parameter record stored" || name == "parameter record loaded" ||
                           name == "next part";
      if (further && !plan_.further_roads) continue;
      if ((name == "no-go side" || name == "go/no-go values exported") && !plan_.no_go_side) continue;
      if (name == "setting standards stored again" && !plan_.standards_stored_again) continue;
      const StepTime before = now();
      if (!(this->*s.step)()) {
        out_.failed = s.name;
        return;
      }
      const StepTime after = now();
      out_.reached.push_back(s.name);
      out_.reached_times.push_back({after.wall_ms - before.wall_ms, after.cpu_ms - before.cpu_ms});
    }
  }

 private:
  const Plan& plan_;
  Outcome& out_;
  std::unique_ptr<Driver> kit_;
  std::unique_ptr<sim::DataLogger> logger_;  // the machine's temperature instrument
  int standard_entry_[2] = {0, 0};  // the setting standard's entry in tables 1 and 2
  int block_ = -1;                  // the block being measured of the block session, -1 none

  // The set of blocks on the set screens: a new set, each block typed with
  // its nominal size and limit deviations in µm, stored under its name in a
  // file the operator names; its reference set on the reference set's
  // screen, each reference block with its size and deviation, stored
  // likewise; the plan's readings per block on the set positions screen.
  bool build_set() {
    if (!kit_->click("MDaso1_4M") || !kit_->click("PushSetBneu")) return false;
    kit_->run_until_idle();
    if (!visible("FSetA")) return false;
    for (const Block& b : blocks) {
      if (!kit_->type("EdtFSetA_Nenn", std::to_string(b.nominal)) ||
          !kit_->type("EdtFSetA_Oben", "0.20") || !kit_->type("EdtFSetA_Unten", "-0.20") ||
          !kit_->click("PushFSetA_Hinzu"))
        return false;
      kit_->run_until_idle();
    }
    if (!kit_->type("EdtFSetA_Name", "E-Satz 5")) return false;
    if (!stored_as("PushFSetA_SpeichernAls", "bloecke.set") || !kit_->close("FSetA") ||
        !kit_->close("FSetB"))
      return false;
    kit_->run_until_idle();
    if (!kit_->click("Mi_FConf_Referenzsatz") || !kit_->click("PushRefSatz_Neu")) return false;
    kit_->run_until_idle();
    for (const Block& b : blocks) {
      if (!kit_->type("EdtRefSatzNenn", std::to_string(b.nominal)) ||
          !kit_->type("EdtRefSatzAbw", std::to_string(b.reference_um)) ||
          !kit_->click("PushRefSatz_Add"))
        return false;
      kit_->run_until_idle();
    }
    if (!kit_->type("EdtRefSatzName", "Referenz 5") ||
        !stored_as("PushRefSatz_Store", "referenz.rset") || !kit_->close("FConf_Referenzsatz"))
      return false;
    if (!kit_->click("MDaso3_Satzpositionen")) return false;
    kit_->run_until_idle();
    if (!kit_->type("EdtSatzWdh", std::to_string(plan_.readings_per_block)) ||
        !kit_->click("PushSatzWdh"))
      return false;
    kit_->run_until_idle();
    return kit_->close("FSatzpositionen");
  }

  // Clicks a store key whose file dialog the operator answers with a file
  // of the program folder; true when the file was written.
  bool stored_as(const char* key, const std::string& file) {
    std::filesystem::remove(file);
    answer_file_dialog(file);
    const bool clicked = kit_->click(key);
    if (clicked) kit_->run_until_idle();
    plat::set_file_dialog_policy({});
    return clicked && std::filesystem::exists(file);
  }

  // The setting standard's engraved size in both setting-standard tables on
  // their screen: the entry of a table that already holds a standard of its
  // size, else a new entry. Table 2 in the table's fields (the count one
  // more, the new row typed, each checked, then stored), table 1 in its list
  // (typed, added, stored). Where the screen refuses the new entry (a full
  // table), the session stops with the program's message. Notes the entry
  // of each table.
  bool setting_standards() {
    const double size = standard_size();
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", size);
    plat::clear_message_box_log();
    if (!kit_->click("MDaso3_3")) return false;
    kit_->run_until_idle();
    standard_entry_[0] = standard_entry_[1] = 0;
    const int n = std::atoi(trimmed(kit_->text("EdtFConf1_1", AT_content)).c_str());
    if (n < 0 || n > 10) return false;
    for (int k = 1; k <= n && standard_entry_[1] == 0; ++k)
      if (shows_size(kit_->text("EdtFConf1_" + std::to_string(k + 1), AT_content), size))
        standard_entry_[1] = k;
    if (standard_entry_[1] == 0) {
      // A full table has no row for it: the count typed is refused.
      const std::string row = "EdtFConf1_" + std::to_string(n + 2);
      for (const auto& [field, value] :
           {std::pair<std::string, std::string>{"EdtFConf1_1", std::to_string(n + 1)},
            std::pair<std::string, std::string>{row, text}}) {
        if (!kit_->type(field, value) || !kit_->click("PushFConf1_P")) return refused();
        kit_->run_until_idle();
        if (!plat::message_box_log().empty()) return refused();
      }
      if (!kit_->click("PushFConf1_OK")) return false;
      kit_->run_until_idle();
      standard_entry_[1] = n + 1;
    }
    // Table 1 keeps its sizes ascending: the entry is the size's line.
    auto entry_in_list = [&]() {
      const std::vector<std::string> lines = kit_->items("LstbFConf1_J");
      for (size_t k = 0; k < lines.size(); ++k)
        if (shows_size(lines[k], size)) return static_cast<int>(k) + 1;
      return 0;
    };
    if (!plan_.plug_standards.empty()) {
      if (!plug_standards()) return false;
    } else {
      standard_entry_[0] = entry_in_list();
      if (standard_entry_[0] == 0) {
        if (!kit_->type("EdtFConf1_Wert_J", text) || !kit_->click("PushFConf1_H_J")) return false;
        kit_->run_until_idle();
        if (!plat::message_box_log().empty()) return refused();
        standard_entry_[0] = entry_in_list();
      }
    }
    if (!kit_->click("PushFConf1_OK_J")) return false;
    kit_->run_until_idle();
    return standard_entry_[0] > 0 && !visible("FConf1");
  }

  // The plan's setting standards typed into the list of table 1, each with
  // its size and gauge number and added; notes the entry of the one the
  // session measures against: the line of the list that shows its size and
  // ends with its gauge number.
  bool plug_standards() {
    const int chosen = plan_.plug_standard;
    if (chosen < 1 || chosen > static_cast<int>(plan_.plug_standards.size())) return false;
    for (const Plan::TypedStandard& s : plan_.plug_standards) {
      if (!kit_->type("EdtFConf1_Wert_J", s.size) ||
          !kit_->type("EdtFConf1_Name_J", s.gauge_number) || !kit_->click("PushFConf1_H_J"))
        return false;
      kit_->run_until_idle();
      if (!plat::message_box_log().empty()) return refused();
    }
    const Plan::TypedStandard& s = plan_.plug_standards[chosen - 1];
    const std::vector<std::string> lines = kit_->items("LstbFConf1_J");
    for (size_t k = 0; k < lines.size(); ++k) {
      const std::string line = trimmed(lines[k]);
      const std::string end = " " + s.gauge_number;
      if (shows_size(line, std::atof(s.size.c_str())) && line.size() > end.size() &&
          line.compare(line.size() - end.size(), end.size(), end) == 0)
        standard_entry_[0] = static_cast<int>(k) + 1;
    }
    return standard_entry_[0] > 0;
  }

  // The setting-standard screen opened again after the standard was chosen:
  // the corrected size typed into the row of table 2 that holds the
  // session's standard and checked, then table 2 and table 1 stored.
  bool store_standards_again() {
    plat::clear_message_box_log();
    if (!open_by("MDaso3_3", "FConf1")) return false;
    if (!plan_.corrected_standard.empty()) {
      if (standard_entry_[1] < 1) return false;
      const std::string row = "EdtFConf1_" + std::to_string(standard_entry_[1] + 1);
      if (!kit_->type(row, plan_.corrected_standard) || !kit_->click("PushFConf1_P")) return false;
      kit_->run_until_idle();
      if (!plat::message_box_log().empty()) return refused();
    }
    if (!kit_->click("PushFConf1_OK")) return false;
    kit_->run_until_idle();
    if (!kit_->click("PushFConf1_OK_J")) return false;
    kit_->run_until_idle();
    return !visible("FConf1");
  }

  // The setting-standard screen refused the new standard: the session notes
  // the message the program showed and stops.
  bool refused() {
    const std::vector<plat::MessageBoxCall> shown = plat::message_box_log();
    out_.message = shown.empty() ? std::string() : trimmed(shown.back().text);
    return false;
  }

  // The record details from the windows menu: the record names the setting
  // standard (its head line switched on).
  bool record_details() {
    if (!kit_->click("Mi_FRecOpt")) return false;
    kit_->run_until_idle();
    if (!visible("FRecOpt")) return false;
    if (kit_->integer("Cb_Einstellnormal", AT_active) == 0) {
      if (!kit_->click("Cb_Einstellnormal")) return false;
      kit_->run_until_idle();
    }
    if (!kit_->click("PushRecOpt_OK")) return false;
    kit_->run_until_idle();
    return kit_->integer("Cb_Einstellnormal", AT_active) != 0 && !visible("FRecOpt");
  }

  // Chooses the setting standard in the row list of setting-standard table
  // 1 or 2, whichever the method shows: the list whose line of the table's
  // entry shows the standard's size. Notes the line the list showed chosen
  // before. A method without either row needs none.
  bool choose_standard() {
    for (int k = 1; k <= 8; ++k) {
      std::string list = "PopbMb" + std::to_string(k);
      if (!visible(list)) continue;
      const std::vector<std::string> lines = kit_->items(list);
      for (int entry : standard_entry_) {
        if (entry < 1 || entry > static_cast<int>(lines.size()) ||
            !shows_size(lines[entry - 1], standard_size()))
          continue;
        const int shown = kit_->integer(list, AT_activeitem);
        out_.standard_preselected =
            shown >= 1 && shown <= static_cast<int>(lines.size()) ? trimmed(lines[shown - 1]) : "";
        if (shown != entry) {
          if (!kit_->choose(list, entry)) return false;
          kit_->run_until_idle();
        }
        break;
      }
    }
    return true;
  }

  // The setting standard's size as engraved on it.
  double standard_size() const {
    return plan_.setting_standard.empty() ? sim::machine::setup().setting_standard
                                          : std::atof(plan_.setting_standard.c_str());
  }

  // Whether a list line shows the size (its first number, to the shown
  // four decimals).
  static bool shows_size(const std::string& line, double size) {
    const char* p = line.c_str();
    while (*p && !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '-' || *p == '.')) ++p;
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    return end != p && std::fabs(v - size) < 0.00005;
  }

  // The bytes of a file the program wrote (a Windows or host name); empty
  // when it cannot be read.
  static std::string file_text(const std::string& name) {
    std::string text;
    if (FILE* f = plat::open_file(name.c_str(), "rb")) {
      char buffer[4096];
      size_t n = 0;
      while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
      std::fclose(f);
    }
    return text;
  }

  // Whether an object of the dialog is visible.
  bool visible(const std::string& label) { return kit_->integer(label, AT_visible) != 0; }

  // Shows the screen to the plan's observer, then grabs the window into the
  // screenshot folder when one is given.
  void shot(const std::string& window, const std::string& name) {
    if (plan_.at_screen) plan_.at_screen(*kit_, window, name);
    if (plan_.screenshot_folder.empty() || !kit_->screen()) return;
    std::filesystem::create_directories(plan_.screenshot_folder);
    std::string path = plan_.screenshot_folder + "/" + name + ".png";
    // The display first: the window's own picture renders its widgets,
    // which must not stand in for a paint the screen never got.
    DisplayShot d;
    d.screen_png = plan_.screenshot_folder + "/" + name + "-screen.png";
    const bool on_display = plan_.display_screenshots && kit_->grab_screen(d.screen_png);
    if (!kit_->grab(window, path)) return;
    out_.screenshots.push_back(path);
    if (!on_display) return;
    d.name = name;
    d.window = window;
    d.window_png = path;
    const dialogkit::test::ShownObject w = kit_->shown(window);
    d.x = w.screen_x;
    d.y = w.screen_y;
    d.width = w.width;
    d.height = w.height;
    out_.display_shots.push_back(d);
  }

  // Chooses the item of a list object whose text is the given one.
  bool choose_text(const std::string& list, const std::string& text) {
    std::vector<std::string> items = kit_->items(list);
    for (size_t k = 0; k < items.size(); ++k) {
      if (trimmed(items[k]) != text) continue;
      if (!kit_->choose(list, static_cast<int>(k) + 1)) return false;
      kit_->run_until_idle();
      return true;
    }
    return false;
  }

  // Clicks a key or menu item and lets the program answer; true when the
  // window it should open shows.
  bool open_by(const char* key, const char* window) {
    if (!kit_->click(key)) return false;
    kit_->run_until_idle();
    return visible(window);
  }

  // The gauge selection, as the operator reaches it: "Choose gauge" in the
  // gauge menu shows the gauge window, whose key opens the selection.
  bool open_selection() {
    return open_by("MDaso2_1", "FGage") && open_by("PushGage_Wahl", "FLehrenwahl");
  }

  // Types a parameter field; the screen's next key hands it to the core.
  bool enter(const Entry& e) { return kit_->type(e.field, e.text); }

  // Loads and starts the program's dialog with its binding table and hooks
  // on the offscreen screen; the start rule runs the start sequence. True
  // when the main window came up.
  bool start() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The machine's air sensor hangs on connector 3 of the data logger; a
    // program folder with options of its own keeps them.
    if (!std::filesystem::exists("kuvxp.ini"))
      if (FILE* f = std::fopen("kuvxp.ini", "w")) {
        std::fputs("Air_sensor=3\r\n", f);
        std::fclose(f);
      }
    // The data logger hangs on COM1 of the machine from the start: a program
    // folder whose state names it as the temperature instrument finds it
    // when the program opens its ports, instead of waiting on a port with
    // nothing behind it.
    if (!logger_) {
      logger_ = std::make_unique<sim::DataLogger>(1);
      if (logger_->ok()) logger_->follow_machine();
    }
    kit_ = std::make_unique<Driver>(true);
    std::vector<DM_FuncMap> table(Aufruftabelle, Aufruftabelle + aufruftabelle_anzahl);
    if (!kit_->load("sicht.dll", table,
                    {{"TextAufruf", reinterpret_cast<DM_FuncPtr>(&TextAufruf)}}))
      return false;
    DM_InstallHook(DM_HOOK_TOPLEVEL, ISFensterHook, nullptr);
    DM_InstallHook(DM_HOOK_CONTROL, ISTastenHook, nullptr);
    if (!kit_->start()) return false;
    kit_->run_until_idle();
    shot("FKuv", "start");
    return visible("FKuv");
  }

  // Chooses the language from the menu; true when the main title shows.
  bool language() {
    if (!kit_->click(plan_.language_item)) return false;
    kit_->run_until_idle();
    return !kit_->text("SttKopf", AT_text).empty();
  }

  // The thread gauge from the catalogue: ISO 1502, M10, tolerance 6g, and
  // the limits the tolerance calculation shows.
  bool gauge() {
    if (plan_.work != Work::thread_plug) return true;
    if (!open_selection()) return false;
    if (!kit_->click("PushGageNormen") || !kit_->choose("PopbNominNorm", 1) ||
        !kit_->type("EdtGageNominal", "10"))
      return false;
    kit_->run_until_idle();
    if (!kit_->choose("PopbTfeld", 1) || !kit_->click("PushGageCalc")) return false;
    kit_->run_until_idle();
    // The calculation shows the gauge window with its result box.
    if (!visible("FGage")) return false;
    shot("FGage", "result-box");
    if (!trimmed(kit_->text("SttGageFehler", AT_text)).empty() ||
        trimmed(kit_->text("SttBwert4", AT_text)).empty())
      return false;
    if (!plan_.take_gauge) return true;
    // OK takes the gauge: the parameter screen of its method opens.
    if (!kit_->click("PushBezngOK")) return false;
    kit_->run_until_idle();
    return !visible("FLehrenwahl") && visible("FMessbed");
  }

  // The measuring system on the fresh program folder: the instrument type
  // (the counter card on the X scale, type 1) on the instrument change
  // screen, and the setting standard in the setting-standard tables.
  bool setup() {
    if (plan_.set_up_counter) {
      if (!kit_->click("Mi_Wechsel") || !kit_->choose("PopInst7", 1) ||
          !kit_->click("PushFInst_Wechsel"))
        return false;
      kit_->run_until_idle();
    }
    return !visible("FInst") && setting_standards() && record_details();
  }

  // Opens the measuring-parameter screen from the menu, chooses the method
  // by its name in the method list and its sub-method; true when the list
  // shows the method chosen.
  bool method() {
    const Recipe r = recipe(plan_.work);
    if (!kit_->click("MDaso1_8")) return false;
    kit_->run_until_idle();
    const int mv = std::atoi(r.method);
    if (!kit_->choose("PopVerfahren", mv)) return false;
    kit_->run_until_idle();
    if (!kit_->click(r.submethod)) return false;
    kit_->run_until_idle();
    return kit_->integer("PopVerfahren", AT_activeitem) == mv;
  }

  // Types the parameter fields and the number of points, hands them over
  // with one key and chooses the setting standard; a gauge-block set is
  // built on its screen.
  bool parameters() {
    const Recipe r = recipe(plan_.work);
    // A gauge taken from the gauge window brings its values: the operator
    // types the identifier (the first entry) only.
    const size_t typed = plan_.take_gauge && plan_.work == Work::thread_plug ? 1 : r.entries.size();
    for (size_t k = 0; k < typed; ++k)
      if (!enter(r.entries[k])) return false;
    if (r.points > 0 && !kit_->type("EdtMb_Punkte", std::to_string(r.points))) return false;
    if (!kit_->click("PushMbFeld")) return false;
    kit_->run_until_idle();
    if (plan_.work == Work::block_set && !build_set()) return false;
    if (!choose_standard()) return false;
    shot("FMessbed", "parameters");
    return true;
  }

  // The machine's temperature instrument, then the set-up check; true when
  // it shows no error text.
  bool check() {
    if (!temperature_setup()) {
      out_.message = "no temperature instrument";
      return false;
    }
    if (!kit_->click("PushMessbedPruefen")) return false;
    kit_->run_until_idle();
    out_.message = trimmed(kit_->text("SttMessbedFehler", AT_text));
    return out_.message.empty();
  }

  // The machine's temperature instrument: the data logger on COM1 reads
  // the gauges, the X scale and the air of the simulated machine; on the
  // temperature settings screen the operator switches the correction on and
  // chooses the data logger (the list's third kind). True when the screen,
  // opened again, shows the logger on COM1 with the correction on.
  bool temperature_setup() {
    if (!logger_ || !logger_->ok()) return false;
    for (const char* step : {"MDaso2_4", "RdbnFSet1_61"}) {
      if (!kit_->click(step)) return false;
      kit_->run_until_idle();
    }
    if (!kit_->choose("PopFSet1_Art", 3) || !kit_->click("PushFSet1_OK")) return false;
    kit_->run_until_idle();
    if (visible("FSet1") || !kit_->click("MDaso2_4")) return false;
    kit_->run_until_idle();
    const bool logger = kit_->integer("PopFSet1_Art", AT_activeitem) == 3 &&
                        kit_->integer("RdbnFSet1_61", AT_active) != 0 &&
                        trimmed(kit_->text("SttFSet1_Com", AT_text)) == "1";
    return kit_->close("FSet1") && logger;
  }

  // Takes readings of one point until the task moves on to the next point
  // or ends.
  bool take_point(int point) {
    if (point == 1 && out_.point_comment.empty())
      out_.point_comment = trimmed(kit_->text("SttMeasKommentar", AT_text));
    for (int n = 0; n < readings_max; ++n) {
      if (!visible("FMeas") || kit_->integer("Aufgabenpunkt", AT_value) != point) return true;
      kit_->fire_timer("TimMeas");
      // Without a reading the take key is locked and the value field
      // shows why: the operator cannot measure.
      if (kit_->integer("PushMeasNehmen", AT_sensitive) == 0) {
        out_.message = trimmed(kit_->text("SttZwert_4_L", AT_text));
        out_.readings_taken = readings_shown();
        return false;
      }
      if (!kit_->click("PushMeasNehmen")) return false;
      kit_->run_until_idle();
      if (!visible("FMeas") || kit_->integer("Aufgabenpunkt", AT_value) != point)
        out_.temperatures.push_back({point, first_word(kit_->text("SttMeas2_8", AT_text)),
                                     first_word(kit_->text("SttMeas2_8Pos", AT_text))});
    }
    return !visible("FMeas") || kit_->integer("Aufgabenpunkt", AT_value) != point;
  }

  // The first word of a text (empty when it holds none).
  static std::string first_word(const std::string& text) {
    const size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return std::string();
    return text.substr(a, text.find(' ', a) - a);
  }

  // One task: point 0 on the setting standard (or reference block), then
  // the points on the gauge. The operator lifts the slide, puts the gauge
  // under it and lowers it.
  bool task(int points, bool last) {
    if (!kit_->click("MDaso1_2")) return false;
    kit_->run_until_idle();
    if (!visible("FMeas")) return false;
    for (int point = 0; point <= points && visible("FMeas"); ++point) {
      if (block_ >= 0) {
        block_point(blocks[block_], point, points);
      } else {
        sim::machine::select_gauge(point == 0 ? machine::Gauge::setting_standard
                                              : machine::Gauge::workpiece);
      }
      sim::machine::place(0, 0.0);
      kit_->fire_timer("TimMeas");
      if (point == 0 && last) shot("FMeas", "measuring");
      if (point == points && last && kit_->click("PushMeasDiagramm")) {
        kit_->run_until_idle();
        shot("FDiagramm", "chart");
      }
      if (point == 0 && plan_.reversal_search) {
        if (!reversal_point(point)) return false;
        continue;
      }
      if (!take_point(point)) return false;
    }
    out_.back_to_set = visible("PushNextAZurueckSatz");
    return !visible("FMeas") && visible("FRec");
  }

  // Takes the readings of a point by the rising reversal search (dyn. max):
  // the operator swings the setting standard under the probe, so that the
  // reading rises to its size and falls back; each turning point found is
  // taken as a reading. The same key ends the search.
  bool reversal_point(int point) {
    const double size = sim::machine::gauge_size(machine::Gauge::setting_standard);
    sim::machine::select_gauge(machine::Gauge::none);
    if (!kit_->click("PushMeasDynMax")) return false;
    kit_->run_until_idle();
    out_.reversal_caption = kit_->text("PushMeasDynMax", AT_text);
    for (int n = 0; n < readings_max; ++n) {
      if (!visible("FMeas") || kit_->integer("Aufgabenpunkt", AT_value) != point) break;
      for (double below : {0.010, 0.006, 0.003, 0.001, 0.0, 0.002, 0.006, 0.010}) {
        sim::machine::place(0, size - below);
        kit_->fire_timer("TimMeas");
        if (kit_->integer("Aufgabenpunkt", AT_value) != point) break;
      }
      ++out_.reversal_points;
    }
    if (!kit_->click("PushMeasDynMax")) return false;
    kit_->run_until_idle();
    return kit_->integer("Aufgabenpunkt", AT_value) != point;
  }

  // Puts under the probe what point `point` of a block's task reads: the
  // reference block for point 0, and with seven readings for the closing
  // reading 7 too (drifted by the block's drift); else the block at its
  // centre (readings 1 and 6) or at a corner (2 to 5, then in turn).
  static void block_point(const Block& b, int point, int points) {
    sim::machine::Setup m = sim::machine::setup();
    m.setting_standard = b.nominal + b.reference_um / 1000.0;
    const bool closing = points == 7 && point == 7;
    if (closing) m.setting_standard += b.drift_um / 1000.0;
    const int place = point < 1 ? 0 : (point - 1) % 6;  // 0 centre, 1..4 corners, 5 centre
    const double um = place >= 1 && place <= 4 ? b.corners_um[place - 1] : b.deviation_um;
    m.workpiece = b.nominal + um / 1000.0;
    sim::machine::apply(m);
    sim::machine::select_gauge(point == 0 || closing ? machine::Gauge::setting_standard
                                                     : machine::Gauge::workpiece);
  }

  // The list of the set positions window opened from the menu, and the set
  // window's block list as the operator opens it from the set measurement
  // window ("Aendern"); the windows are closed again.
  bool read_set_list() {
    if (!kit_->click("MDaso3_Satzpositionen")) return false;
    kit_->run_until_idle();
    if (!visible("FSatzpositionen")) return false;
    out_.positions_list = kit_->items("LstbSatz");
    if (!kit_->close("FSatzpositionen")) return false;
    kit_->run_until_idle();
    if (!kit_->click("MDaso1_4M") || !kit_->click("PushSetBaendern")) return false;
    kit_->run_until_idle();
    if (!visible("FSetA")) return false;
    out_.set_list = kit_->items("LstbF01");
    const bool closed = kit_->close("FSetA") && kit_->close("FSetB");
    kit_->run_until_idle();
    return closed;
  }

  // Measures the gauge: one task, or one task per block of a set.
  bool measure() {
    const Recipe r = recipe(plan_.work);
    if (plan_.work != Work::block_set) return task(r.points, true);
    // A gauge-block set: one task per block, each block compared with the
    // reference block of its size (the setting standard of its task). The
    // set's measuring screen starts at its first block with no readings
    // kept and steps to the next block; each block takes the readings typed
    // on the set positions screen.
    const int per_block = std::atoi(trimmed(kit_->text("EdtSatzWdh", AT_content)).c_str());
    if (per_block < 1 || !kit_->click("MDaso1_4M") || !visible("FSetB") ||
        !kit_->click("PushSetBKomplett"))
      return false;
    kit_->run_until_idle();
    for (size_t k = 0; k < blocks.size(); ++k) {
      if (k > 0) {
        if (!kit_->click("MDaso1_4M") || !kit_->click("PushSetBNaechster")) return false;
        kit_->run_until_idle();
      }
      if (!kit_->close("FSetB")) return false;
      block_ = static_cast<int>(k);
      const bool measured = task(per_block, k + 1 == blocks.size());
      block_ = -1;
      if (!measured) return false;
      // The gauge-block display of the gauge window: the statistics it shows.
      for (int n = 1; n <= 8; ++n)
        if (visible("GboxGostAusw" + std::to_string(n))) ++out_.block_statistics;
      // The block's result: its row of the set's record.
      const std::string record = kit_->text("EdtFRec", AT_content);
      out_.block_records.push_back(record);
      double value = 0.0;
      if (!block_result(record, static_cast<int>(k) + 1, value)) return false;
      out_.block_results.push_back(value);
      // A record saved between two blocks, from the record window.
      if (plan_.interim_after_blocks == static_cast<int>(k) + 1 &&
          !saved_as(plan_.interim_record_file))
        return false;
    }
    return read_set_list();
  }

  // The readings the measuring window's list shows for the series under way.
  int readings_shown() {
    int n = 0;
    for (const std::string& line : kit_->items("LstbMeas2"))
      if (!trimmed(line).empty()) ++n;
    return n;
  }

  // The row of point 1 in a protocol text; empty when there is none.
  static std::string point_row(const std::string& protocol) {
    size_t at = protocol.find("\n      1 ");
    if (at == std::string::npos) return std::string();
    return protocol.substr(at + 1, protocol.find('\n', at + 1) - at - 1);
  }

  // The actual value of point 1 as its protocol row shows it (mm); false
  // when the row shows none.
  static bool point_result(const std::string& protocol, double& value) {
    const std::string row = point_row(protocol);
    char number[2] = "", actual[32] = "";
    if (std::sscanf(row.c_str(), "%1s %31s", number, actual) != 2) return false;
    char* end = nullptr;
    value = std::strtod(actual, &end);
    return end != actual && *end == '\0';
  }

  // The centre length of block n as the set's record shows it (mm): the
  // eighth column of its row (number, nominal size, reference, variation,
  // largest deviation, difference to the reference, centre deviation,
  // centre length, grade); NaN when the row shows none ("-"). False when
  // the record has no row of the block.
  static bool block_result(const std::string& protocol, int n, double& value) {
    char start[16];
    std::snprintf(start, sizeof start, "\n%4d ", n);
    size_t at = protocol.find(start);
    if (at == std::string::npos) return false;
    const std::string row = protocol.substr(at + 1, protocol.find('\n', at + 1) - at - 1);
    char column[8][32] = {};
    if (std::sscanf(row.c_str(), "%31s %31s %31s %31s %31s %31s %31s %31s", column[0], column[1],
                    column[2], column[3], column[4], column[5], column[6], column[7]) != 8)
      return false;
    char* end = nullptr;
    value = std::strtod(column[7], &end);
    if (end == column[7] || *end != '\0') value = std::nan("");
    return true;
  }

  // The number shown after a label of the protocol ("Upper limit size:").
  static bool shown_after(const std::string& protocol, const char* label, double& value) {
    size_t at = protocol.find(label);
    if (at == std::string::npos) return false;
    const char* p = protocol.c_str() + at + std::strlen(label);
    char* end = nullptr;
    value = std::strtod(p, &end);
    return end != p;
  }

  // The record's verdict line: after the table's last rule, the line whose
  // text stands right of the table's first 30 columns; empty without one.
  static std::string verdict_of(const std::string& protocol) {
    std::istringstream in(protocol);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    size_t after_rule = lines.size();
    for (size_t k = 0; k < lines.size(); ++k)
      if (lines[k].find("_____") != std::string::npos) after_rule = k + 1;
    for (size_t k = after_rule; k < lines.size(); ++k) {
      const size_t text = lines[k].find_first_not_of(' ');
      if (text != std::string::npos && text >= 30) return trimmed(lines[k]);
    }
    return std::string();
  }

  // Reads the protocol of the record window: the result of point 1 and the
  // task's limit sizes as it shows them, the verdict drawn from those (the
  // numbers shown, limits included), and the record's own verdict line;
  // true when a protocol is shown.
  bool result() {
    out_.protocol = kit_->text("EdtFRec", AT_content);
    out_.result_line = point_row(out_.protocol);
    const bool measured = point_result(out_.protocol, out_.result_mm);
    if (!measured) out_.result_mm = 0.0;
    const bool limits = shown_after(out_.protocol, "Upper limit size:", out_.upper_mm) &&
                        shown_after(out_.protocol, "Lower limit size:", out_.lower_mm);
    // The numbers are read as shown (four decimals): within half a digit of
    // a limit is the limit itself.
    const double digit = 0.00005;
    out_.within_limits = measured && limits && out_.result_mm <= out_.upper_mm + digit &&
                         out_.result_mm >= out_.lower_mm - digit;
    out_.verdict = verdict_of(out_.protocol);
    shot("FRec", "record");
    return !out_.protocol.empty();
  }

  // Saves the record under the plan's name with the record window's key.
  bool save() { return saved_as(plan_.record_file); }

  // Saves the record with the record window's key: the operator names the
  // file in the file dialog the key opens; true when it was written.
  bool saved_as(const std::string& file) {
    std::filesystem::remove(file);
    const std::string chosen = plat::windows_path(std::filesystem::absolute(file).string());
    plat::set_file_dialog_policy(
        [chosen](const plat::FileDialogRequest&) { return plat::FileDialogAnswer{true, chosen}; });
    const bool clicked = kit_->click("PushRecoASp");
    if (clicked) kit_->run_until_idle();
    plat::set_file_dialog_policy({});
    return clicked && std::filesystem::exists(file);
  }

  // Prints the record; true when the print file was written.
  bool print() { return printed_by("PushRecoADru"); }

  // Clicks a print key; true when the print file was written anew.
  bool printed_by(const char* key) {
    const char* target = std::getenv("KUV_PRINT_FILE");
    std::string file = target && *target ? target : "print.pdf";
    std::filesystem::remove(file);
    if (!kit_->click(key)) return false;
    kit_->run_until_idle();
    return std::filesystem::exists(file) && std::filesystem::file_size(file) > 0;
  }

  // Answers the next file dialog with a file of the program folder.
  void answer_file_dialog(const std::string& file) {
    const std::string chosen = plat::windows_path(std::filesystem::absolute(file).string());
    plat::set_file_dialog_policy([chosen](const plat::FileDialogRequest&) {
      return plat::FileDialogAnswer{true, chosen};
    });
  }

  // The no-go side of the limit gauge: the record window lists the go
  // side's values; the result page's footer key leads to the no-go side,
  // whose parameters the parameter screen shows, and its task is measured
  // like the go side's. True when the list then shows more than before.
  bool no_go_side() {
    out_.go_values = kit_->text("EdtSp_Nottel_Liste", AT_content);
    if (!visible("FNext") || !kit_->click("PushNextA7")) return false;
    kit_->run_until_idle();
    if (visible("FNext") || !visible("FMessbed")) return false;
    if (!task(recipe(plan_.work).points, false)) return false;
    out_.go_no_go_values = kit_->text("EdtSp_Nottel_Liste", AT_content);
    return out_.go_no_go_values.size() > out_.go_values.size();
  }

  // Exports the go/no-go values with the record window's key to the file
  // the operator names; true when the file was written.
  bool export_go_no_go() {
    if (!visible("FRec") || !stored_as("PushNottelExport", plan_.go_no_go_file)) return false;
    out_.go_no_go_export = file_text(plan_.go_no_go_file);
    return !out_.go_no_go_export.empty();
  }

  // Goes back from the record window to the result page under it, then
  // reopens the saved record from the main menu; true when the load window
  // shows its text.
  bool reopen() {
    // The record window goes back ("Back"); the result page under it shows.
    if (!kit_->click("PushRecoAZurueck")) return false;
    kit_->run_until_idle();
    if (visible("FRec") || !visible("FNext")) return false;
    shot("FNext", "result-page");
    answer_file_dialog(plan_.record_file);
    const bool clicked = kit_->click("MDaso4_0");
    if (clicked) kit_->run_until_idle();
    plat::set_file_dialog_policy({});
    out_.reopened = kit_->text("EdtFRec2", AT_content);
    shot("FRec2", "reopened");
    return clicked && visible("FRec2") && !out_.reopened.empty();
  }

  // Prints the reopened record from the load window.
  bool print_reopened() {
    if (!printed_by("PushRecoBDru") || !kit_->click("PushRecoB_Ende")) return false;
    kit_->run_until_idle();
    return !visible("FRec2");
  }

  // Stores the parameter record from the parameter screen under the plan's
  // name.
  bool store_parameters() {
    if (!open_by("MDaso1_8", "FMessbed")) return false;
    answer_file_dialog(plan_.parameter_file);
    const bool clicked = kit_->click("PushMb_dbspeichern");
    if (clicked) kit_->run_until_idle();
    plat::set_file_dialog_policy({});
    return clicked && std::filesystem::exists(plan_.parameter_file);
  }

  // Types another value into the first number field of the recipe, then
  // loads the stored record: the screen shows the stored value again.
  bool load_parameters() {
    const Recipe r = recipe(plan_.work);
    const Entry* number = nullptr;
    for (const Entry& e : r.entries)
      if (std::atof(e.text) != 0.0) {
        number = &e;
        break;
      }
    if (number && !enter({number->field, "1.5"})) return false;
    answer_file_dialog(plan_.parameter_file);
    const bool clicked = kit_->click("PushMb_dbladen");
    if (clicked) kit_->run_until_idle();
    plat::set_file_dialog_policy({});
    if (!clicked) return false;
    if (!number) return true;
    const double shown = std::atof(trimmed(kit_->text(number->field, AT_content)).c_str());
    out_.message = kit_->text(number->field, AT_content);
    return std::abs(shown - std::atof(number->text)) < 1e-9;
  }

  // Goes on to the next part from the result page: the parameter screen
  // shows for it, and its task measures it like the first.
  bool next_part() {
    if (!visible("FNext") || !kit_->click("PushNextA6")) return false;
    kit_->run_until_idle();
    if (visible("FNext") || !visible("FMessbed")) return false;
    const Recipe r = recipe(plan_.work);
    if (plan_.work == Work::block_set) return true;
    if (plan_.next_workpiece > 0.0) {
      sim::machine::Setup m = sim::machine::setup();
      m.workpiece = plan_.next_workpiece;
      sim::machine::apply(m);
    }
    if (!task(r.points, false)) return false;
    out_.next_protocol = kit_->text("EdtFRec", AT_content);
    shot("FRec", "next-record");
    return !out_.next_protocol.empty();
  }

  // Ends the program from its menu; the exit rule writes the state file.
  bool end() {
    if (!kit_->click("MDaso4_1")) return false;
    kit_->run_until_idle();
    kit_.reset();
    logger_.reset();
    return true;
  }
};

}  // namespace

// Walks the plan's whole session through the screens as an operator would;
// answers what it reached and where it broke.
Outcome run(const Plan& plan) {
  Outcome out;
  Operator(plan, out).run();
  return out;
}

// Starts the program and chooses each gauge in turn on its screen; answers
// what each choice showed ("start" alone when the program did not start).
std::vector<GaugeOutcome> run_gauges(const Plan& plan, const std::vector<GaugeChoice>& gauges) {
  Outcome out;
  Operator op(plan, out);
  std::vector<GaugeOutcome> seen;
  if (!op.open_program()) {
    seen.push_back(GaugeOutcome{"start", "", "", false, {}, ""});
    return seen;
  }
  for (const GaugeChoice& g : gauges) seen.push_back(op.choose(g));
  op.close_program();
  return seen;
}

namespace {

// Starts the program in the plan's language, works one screen's road with
// the operator and ends the program; the outcome's failed names "start" or
// "program ended" when those broke.
template <typename Result, typename Road>
Result screen_road(const Plan& plan, Road road) {
  Outcome out;
  Operator op(plan, out);
  Result o;
  if (!op.open_program()) {
    o.failed = "start";
    return o;
  }
  o = road(op);
  if (!op.close_program() && o.failed.empty()) o.failed = "program ended";
  return o;
}

}  // namespace

// Enters an instrument on its screen as typed; answers what the screen held.
InstrumentOutcome run_instrument(const Plan& plan, const InstrumentEntry& typed) {
  return screen_road<InstrumentOutcome>(plan, [&](Operator& op) { return op.instrument(typed); });
}

// Works the measuring-means screen with entry; answers what it held.
MeansOutcome run_measuring_means(const Plan& plan, const MeansEntry& entry) {
  return screen_road<MeansOutcome>(plan, [&](Operator& op) { return op.means(entry); });
}

// Runs the laser acceptance on its screen; answers what it showed.
LaserOutcome run_laser_acceptance(const Plan& plan, const LaserRun& run) {
  return screen_road<LaserOutcome>(plan, [&](Operator& op) { return op.laser(run); });
}

// Puts the dialog files and the language files from dialog_source, then the
// dialog files the build wrote into dialog_build, into a program folder with
// its lng, temp and drive_c folders; false when a copy fails.
bool install_program(const std::string& dialog_source, const std::string& dialog_build,
                     const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code e;
  fs::create_directories(folder + "/lng", e);
  fs::create_directories(folder + "/temp", e);
  fs::create_directories(folder + "/drive_c", e);
  if (!dialogkit::test::copy_dialog_files(dialog_source, folder)) return false;
  if (!dialogkit::test::copy_dialog_files(dialog_build, folder)) return false;
  for (const char* f : {"deutsch.lng", "english.lng"})
    if (!fs::copy_file(dialog_source + "/lng/" + f, folder + "/lng/" + f,
                       fs::copy_options::overwrite_existing, e))
      return false;
  if (!fs::exists(folder + "/lng/last.lng"))
    fs::copy_file(folder + "/lng/deutsch.lng", folder + "/lng/last.lng", e);
  return !e;
}

namespace {

// The set-up file's name of a counter fault; none for no fault.
const char* counter_fault_name(machine::CounterFault f) {
  switch (f) {
    case machine::CounterFault::none: return nullptr;
    case machine::CounterFault::status: return "status";
    case machine::CounterFault::amplitude: return "amplitude";
    case machine::CounterFault::contamination: return "contamination";
    case machine::CounterFault::frequency: return "frequency";
    case machine::CounterFault::latch: return "latch";
  }
  return nullptr;
}

}  // namespace

// A length as the record shows it, with four decimals and a point whatever
// the process's locale.
static std::string fixed4(double mm) {
  char text[48];
  const std::to_chars_result r =
      std::to_chars(text, text + sizeof text, mm, std::chars_format::fixed, 4);
  return r.ec == std::errc() ? std::string(text, r.ptr) : std::string("*");
}

// Writes a text of the ANSI code page to a terminal stream in the
// terminal's encoding (the locale's).
static void to_terminal(FILE* stream, const std::string& text) {
  std::string shown = plat::convert_text(plat::CP_ACP, plat::locale_code_page(), text);
  std::fwrite(shown.data(), 1, shown.size(), stream);
}

// The demo program: runs the session on the machine set-up SETUP (or the
// default one) and prints the protocol and the result. Exit code 0 with a
// result, 1 without, 2 for bad arguments.
int demo_main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: kuvdemo [SETUP]\n");
    return 2;
  }
  if (argc == 2) ::setenv("KUV_SIM_MACHINE", argv[1], 1);
  if (!sim::machine::load()) {
    std::fprintf(stderr, "kuvdemo: cannot read the set-up file %s\n",
                 sim::machine::setup_path().c_str());
    return 1;
  }
  if (!std::getenv("KUV_PRINT_FILE")) ::setenv("KUV_PRINT_FILE", "protokoll.pdf", 1);
  Plan plan;
  Outcome out = run(plan);
  if (!out.ok()) {
    // One line: where the road broke and what the program showed there;
    // no protocol and no verdict of a measurement that was not made.
    std::string line = "kuvdemo: no result, the session stopped at " + out.failed;
    if (!out.message.empty()) line += ": " + out.message;
    const char* fault = counter_fault_name(sim::machine::setup().counter_fault);
    if (fault) line += std::string(" (simulated counter fault \"") + fault + "\")";
    to_terminal(stderr, line + "\n");
    return 1;
  }
  to_terminal(stdout, out.protocol);
  std::fflush(stdout);
  for (const std::string& s : out.reached) to_terminal(stderr, "kuvdemo: " + s + "\n");
  if (!(out.result_mm > 0.0)) {
    std::fprintf(stderr, "kuvdemo: the measurement gave no result\n");
    return 1;
  }
  // The verdict of the numbers shown, and the record's own verdict beside
  // it: one rule decides both.
  std::string line = "kuvdemo: result " + fixed4(out.result_mm) + " mm, limits " +
                     fixed4(out.lower_mm) + " .. " + fixed4(out.upper_mm) +
                     " mm: " + (out.within_limits ? "go" : "no go");
  if (!out.verdict.empty()) line += " (" + out.verdict + ")";
  to_terminal(stderr, line + "\n");
  return 0;
}

}  // namespace sim::session
