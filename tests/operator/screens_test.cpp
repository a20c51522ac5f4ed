// What the operator sees on the main screens of a whole task, in both
// languages: the thread plug gauge measured over three wires walked through
// the program's dialog, and at each screen (and at the channel window and
// the setting-standard tables opened from the menus on the way) every key
// shows its text or picture, every picture its drawing, every group box
// holds something, and no caption stands without its value nor a value
// without its caption. The measuring window and the record name the method
// measured, and a language chosen during the task re-texts the measuring
// window as a task started in it shows it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogkit/testdriver.h"
#include "fixture.h"
#include "platform/codepage.h"
#include "row_name.h"
#include "sim/machine.h"
#include "sim/session.h"
#include "text_lines.h"

namespace {

using dialogkit::test::Driver;

const bool machine_reset = kuvtest::reset_after_each_case(sim::machine::reset);

// A caption and the value it names, in a window: the caption shows only
// with its value, and a shown value only with its caption. A caption
// without a value object ("") must not show at all, nor a picture that
// nothing names.
struct Caption {
  const char* window;
  const char* caption;
  const char* value;
};

const Caption captions[] = {
    // The main window: the program's name, the correction-value caption and
    // the degree sign have no value there; the go and no-go titles and the
    // first sign belong to the result box.
    {"FKuv", "StWInfo1", ""},
    {"FKuv", "SttC9_1", ""},
    {"FKuv", "SttGrad", ""},
    {"FKuv", "SttC9_5", ""},
    {"FKuv", "SttMeas1_4", ""},
    {"FKuv", "SttTitel1", ""},
    {"FKuv", "SttTitel2", ""},
    {"FKuv", "SttPlusMinus1", ""},
    {"FKuv", "RIconAFocus", ""},
    // The measuring window: the scale and workpiece temperatures.
    {"FMeas", "SttMeasTempSkala", "SttMeas2_8"},
    {"FMeas", "SttMeasTempObjekt", "SttMeas2_8Pos"},
    // The result page: the class and parameter captions have no value.
    {"FNext", "SttNextKlasse", ""},
    {"FNext", "SttNextParameter", ""},
    // The gauge window: the GOST markers of the designation.
    {"FGage", "SttGost2D", ""},
    {"FGage", "SttGost2E", ""},
    {"FGage", "SttGost2F", ""},
    // The channels: the state and the channels switched.
    {"FEin4", "SttEin4_2", "RdbnEin4_1"},
    {"FEin4", "SttEin4_1", "CbEin4_Kanal1"},
    {"FEin4", "SttEin4_3", ""},
    {"FEin4", "SttEin4_4", ""},
    {"FEin4", "SttEin4_5", ""},
    {"FEin4", "SttEin4_6", ""},
    {"FEin4", "SttCard1", ""},
    // The setting-standard tables: the count and the first two standards,
    // and the plug list's size and gauge number.
    {"FConf1", "SttFConf1_2", "EdtFConf1_1"},
    {"FConf1", "SttFConf1_3", "EdtFConf1_2"},
    {"FConf1", "SttFConf1_4", "EdtFConf1_3"},
    {"FConf1", "SttFConf1_Wert_J", "EdtFConf1_Wert_J"},
    {"FConf1", "SttFConf1_1_J", ""},
    {"FConf1", "SttFConf1_2_J", ""},
    {"FConf1", "SttFConf1_3_J", ""},
    {"FConf1", "SttFConf1_4_J", ""},
    {"FConf1", "SttFConf1_5_J", "EdtFConf1_Name_J"},
    {"FConf1", "SttFConf1_6_J", ""},
    // The measuring-means display: the travel distances and the unit.
    {"FRecMM", "SttRec8", "EdtFwAnfahrt"},
    {"FRecMM", "SttRec4", "EdtFwUeberweg"},
    {"FRecMM", "SttRec9", ""},
    {"FRecMM", "SttImg_3", ""},
};

// The pictures that hold no drawing: the program's placeholder tile.
const std::set<std::string> placeholder_tiles = {"B_daso_mbe", "B_Nx4", "B_Nx7"};

// A text without the blanks around it.
std::string trimmed(const std::string& text) {
  const size_t a = text.find_first_not_of(' ');
  if (a == std::string::npos) return std::string();
  return text.substr(a, text.find_last_not_of(' ') - a + 1);
}

// Whether an object shows on the screen with its window.
bool shows(Driver& kit, const std::string& label) {
  const dialogkit::test::ShownObject s = kit.shown(label);
  return s.has_widget && s.visible;
}

// What a shown object says (its text, the content of a field).
std::string said(Driver& kit, const std::string& label) {
  const dialogkit::test::ShownObject s = kit.shown(label);
  std::string t = s.kind == "EDITTEXT" ? kit.text(label, AT_content) : s.text;
  if (s.kind == "CHECKBOX" || s.kind == "RADIOBUTTON") t = s.text;
  return trimmed(t);
}

// Every object of a window below it, depth first, with its parent.
void collect(Driver& kit, const std::string& label,
             std::vector<std::pair<std::string, std::string>>& out) {
  for (int i = 1; i <= kit.integer(label, AT_childcount); ++i) {
    const std::string child = kit.object_label(label, AT_child, i);
    if (child.empty()) continue;
    out.push_back({child, label});
    collect(kit, child, out);
  }
}

// What is wrong with what a shown window shows, one line per finding.
std::vector<std::string> findings(Driver& kit, const std::string& window) {
  std::vector<std::string> out;
  std::vector<std::pair<std::string, std::string>> all;
  collect(kit, window, all);
  for (const auto& [o, parent] : all) {
    if (!shows(kit, o)) continue;
    const dialogkit::test::ShownObject s = kit.shown(o);
    const std::string where = window + "." + o;
    if (s.kind == "PUSHBUTTON" || s.kind == "RADIOBUTTON" || s.kind == "CHECKBOX") {
      const std::string picture = kit.object_label(o, AT_picture);
      if (trimmed(s.text).empty() && picture.empty()) out.push_back(where + ": a key without text");
      // Blanks after the text push it off the key's face, which then shows
      // none of it.
      if (s.text.size() > trimmed(s.text).size() + 2)
        out.push_back(where + ": \"" + s.text + "\" padded off the key");
      if (placeholder_tiles.count(picture)) out.push_back(where + ": the placeholder picture");
    }
    if (s.kind == "IMAGE") {
      const std::string picture = kit.object_label(o, AT_picture);
      if (picture.empty() || placeholder_tiles.count(picture))
        out.push_back(where + ": a picture without its drawing");
    }
    if (s.kind == "GROUPBOX" && trimmed(kit.text(o, AT_title)).empty()) {
      // A group holds what stands in it: its children, or the objects of
      // its parent it frames.
      bool holds = false;
      for (int i = 1; i <= kit.integer(o, AT_childcount); ++i)
        holds = holds || shows(kit, kit.object_label(o, AT_child, i));
      for (int i = 1; !holds && i <= kit.integer(parent, AT_childcount); ++i) {
        const std::string other = kit.object_label(parent, AT_child, i);
        if (other == o || !shows(kit, other)) continue;
        const dialogkit::test::ShownObject b = kit.shown(other);
        holds = b.x >= s.x && b.y >= s.y && b.x + b.width <= s.x + s.width &&
                b.y + b.height <= s.y + s.height;
      }
      if (!holds) out.push_back(where + ": an empty group");
    }
    if (!s.text.empty() && s.text_width > s.room_width)
      out.push_back(where + ": \"" + s.text + "\" cut");
  }
  for (const Caption& c : captions) {
    // A caption that went to another window is that window's.
    if (window != c.window || kit.window_of(c.caption) != window) continue;
    const std::string where = window + "." + c.caption;
    // A picture is a caption of its own: it says what it shows.
    const bool caption = shows(kit, c.caption) &&
                         (!said(kit, c.caption).empty() || kit.shown(c.caption).kind == "IMAGE");
    if (!*c.value) {
      if (caption) out.push_back(where + ": \"" + said(kit, c.caption) + "\" without a value");
      continue;
    }
    // A field to type in is the caption's value also while it is empty.
    const bool value = shows(kit, c.value) &&
                       (kit.shown(c.value).kind == "EDITTEXT" || !said(kit, c.value).empty());
    if (caption && !value)
      out.push_back(where + ": \"" + said(kit, c.caption) + "\" without " + c.value);
    if (value && !caption)
      out.push_back(where + ": " + c.value + " \"" + said(kit, c.value) + "\" bare");
  }
  return out;
}

// A language the operator chooses: its menu item and the method's title
// and record line expected (UTF-8).
struct Language {
  const char* name;
  const char* item;
  const char* method_title;
};

class Screens : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        sim::session::install_program(KUV_DIALOG_SOURCE, KUV_DIALOG_BUILD, kuvtest::test_folder()));
    ::setenv("KUV_PRINT_FILE", "protokoll.pdf", 1);
    ASSERT_TRUE(sim::machine::load(std::string(KUV_DIALOG_SOURCE) + "/simmachine.ini"));
  }
  void TearDown() override { ::unsetenv("KUV_PRINT_FILE"); }
};

// Opens a window from a menu item, looks at it and closes it again.
void look_at(Driver& kit, const std::string& item, const std::string& window,
             std::map<std::string, std::vector<std::string>>& seen) {
  if (!kit.click(item)) {
    seen[window].push_back(item + ": no such menu item");
    return;
  }
  kit.run_until_idle();
  if (!shows(kit, window) && kit.integer(window, AT_visible) == 0) {
    seen[window].push_back(window + ": not shown by " + item);
    return;
  }
  seen[window] = findings(kit, window);
  kit.close(window);
  kit.run_until_idle();
}

TEST_P(Screens, EveryCaptionWithItsValueAndEveryKeyWithItsText) {
  const Language& l = GetParam();
  std::map<std::string, std::vector<std::string>> seen;
  std::string measuring_title;
  sim::session::Plan plan;
  plan.work = sim::session::Work::thread_plug;
  plan.language_item = l.item;
  plan.further_roads = true;
  plan.at_screen = [&](Driver& kit, const std::string& window, const std::string& name) {
    if (name == "start") return;  // before the language is chosen
    if (name == "measuring") measuring_title = kit.text("FMeas", AT_title);
    seen[window] = findings(kit, window);
    if (name == "record") {
      // The main window under the task's windows, and the menus' windows on
      // the way, with the task's values in the core.
      seen["FKuv"] = findings(kit, "FKuv");
      look_at(kit, "MDaso2_2", "FEin4", seen);
      look_at(kit, "MDaso3_3", "FConf1", seen);
    }
  };
  const sim::session::Outcome out = sim::session::run(plan);
  ASSERT_TRUE(out.ok()) << "stopped at " << out.failed << ": " << out.message;
  for (const char* window :
       {"FKuv", "FGage", "FMessbed", "FMeas", "FRec", "FNext", "FRec2", "FEin4", "FConf1"})
    EXPECT_TRUE(seen.count(window)) << window << " not reached";
  std::vector<std::string> all;
  for (const auto& [window, lines] : seen) all.insert(all.end(), lines.begin(), lines.end());
  EXPECT_EQ(all, std::vector<std::string>{}) << kuvtest::joined(all, "\n");
  // The thread over three wires names itself in the measuring window's
  // title and in the record's measurement line.
  EXPECT_EQ(plat::convert_text(plat::CP_ACP, plat::CP_UTF8, measuring_title), l.method_title);
  const std::string protocol = plat::convert_text(plat::CP_ACP, plat::CP_UTF8, out.protocol);
  EXPECT_NE(protocol.find(l.method_title), std::string::npos) << protocol;
}

// The measuring-means display of a dial-gauge task, with the positions the
// operator laid.
TEST_P(Screens, MeasuringMeansDisplayShowsEachValueWithItsCaption) {
  std::map<std::string, std::vector<std::string>> seen;
  std::string title;
  sim::session::Plan plan;
  plan.language_item = GetParam().item;
  plan.at_screen = [&](Driver& kit, const std::string& window, const std::string& name) {
    if (name == "start") return;
    if (window == "FRecMM") title = trimmed(kit.text("FRecMM", AT_title));
    seen[window] = findings(kit, window);
  };
  const sim::session::MeansOutcome o = sim::session::run_measuring_means(plan, {"30", "5"});
  ASSERT_EQ(o.failed, "");
  ASSERT_TRUE(seen.count("FRecMM"));
  EXPECT_FALSE(title.empty());
  EXPECT_EQ(seen["FRecMM"], std::vector<std::string>{}) << kuvtest::joined(seen["FRecMM"], "\n");
}

// What each shown object of a window says, by its label, with the window's
// title.
std::map<std::string, std::string> what_it_says(Driver& kit, const std::string& window) {
  std::map<std::string, std::string> out;
  out[window] = trimmed(kit.text(window, AT_title));
  std::vector<std::pair<std::string, std::string>> all;
  collect(kit, window, all);
  for (const auto& [o, parent] : all)
    if (shows(kit, o)) out[o] = said(kit, o);
  return out;
}

// The lines of one view of a window that another does not hold.
std::string differences(const std::map<std::string, std::string>& seen,
                        const std::map<std::string, std::string>& expected) {
  std::string out;
  for (const auto& [label, text] : expected) {
    auto it = seen.find(label);
    if (it == seen.end()) out += label + ": not shown, \"" + text + "\" expected\n";
    else if (it->second != text)
      out += label + ": \"" + it->second + "\", \"" + text + "\" expected\n";
  }
  for (const auto& [label, text] : seen)
    if (!expected.count(label)) out += label + ": \"" + text + "\" shown too\n";
  return out;
}

// The measuring window at the first point of a task in the language given.
std::map<std::string, std::string> measuring_window_in(const Language& l) {
  std::map<std::string, std::string> view;
  sim::session::Plan plan;
  plan.language_item = l.item;
  plan.at_screen = [&](Driver& kit, const std::string&, const std::string& name) {
    if (name == "measuring") view = what_it_says(kit, "FMeas");
  };
  const sim::session::Outcome out = sim::session::run(plan);
  EXPECT_TRUE(out.ok()) << "stopped at " << out.failed << ": " << out.message;
  return view;
}

// The other language of a case.
const Language& other(const Language& l);

// A language chosen in the middle of a task re-texts the measuring window
// whole: at the first point the operator chooses the other language and
// the window says, key by key and caption by caption, what a task started
// in that language shows, while its temperature fields keep their values;
// back in the first language it says what it said before.
TEST_P(Screens, LanguageChosenDuringATaskRetextsTheMeasuringWindow) {
  const Language& first = GetParam();
  const Language& second = other(first);
  const std::map<std::string, std::string> expected = measuring_window_in(second);
  ASSERT_FALSE(expected.empty());
  ASSERT_TRUE(
      sim::session::install_program(KUV_DIALOG_SOURCE, KUV_DIALOG_BUILD, kuvtest::test_folder()));
  std::map<std::string, std::string> before, switched, back;
  sim::session::Plan plan;
  plan.language_item = first.item;
  plan.at_screen = [&](Driver& kit, const std::string&, const std::string& name) {
    if (name != "measuring") return;
    before = what_it_says(kit, "FMeas");
    ASSERT_TRUE(kit.click(second.item));
    kit.run_until_idle();
    switched = what_it_says(kit, "FMeas");
    ASSERT_TRUE(kit.click(first.item));
    kit.run_until_idle();
    back = what_it_says(kit, "FMeas");
  };
  const sim::session::Outcome out = sim::session::run(plan);
  ASSERT_TRUE(out.ok()) << "stopped at " << out.failed << ": " << out.message;
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(differences(switched, expected), "");
  EXPECT_EQ(differences(back, before), "");
  // The temperatures stand in their fields throughout.
  for (const char* field : {"SttMeas2_8", "SttMeas2_8Pos"}) {
    ASSERT_TRUE(before.count(field)) << field;
    EXPECT_NE(before[field].find_first_of("0123456789"), std::string::npos) << before[field];
    EXPECT_EQ(switched[field], before[field]) << field;
    EXPECT_EQ(back[field], before[field]) << field;
  }
}

const Language languages[] = {
    Language{"English", "MDaso5_2", "Thread plug gauge over three wires - Comparison"},
    Language{"German", "MDaso5_1", "Gewindelehrdorn über drei Drähte - Vergleichsmessung"},
};

// The language of the two that is not l.
const Language& other(const Language& l) {
  return std::string(l.item) == languages[0].item ? languages[1] : languages[0];
}

INSTANTIATE_TEST_SUITE_P(Languages, Screens, ::testing::ValuesIn(languages),
                         kuvtest::RowName());

}  // namespace
