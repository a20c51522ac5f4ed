// Every window of the running program on the offscreen screen, in both
// languages at 800 x 600 and 1024 x 768: no two shown sibling objects
// overlap unless one is a group box framing the other, no two objects of
// different group boxes lie over one another on the screen, every object lies
// inside its window and its group box, every text fits its object at the widget's font, and
// every text an operator sees is one of the chosen language's file (menus
// included, after a switch at run time too). Screenshots of the main windows
// go to KUV_SCREENSHOT_DIR when it is set, else to the build folder's
// "screenshots/layout".
#include <gtest/gtest.h>

#include <QImage>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell.h"
#include "fixture.h"
#include "ftext/ftext.h"
#include "kuvxp_fixture.h"
#include "platform/codepage.h"
#include "row_name.h"
#include "text_lines.h"

namespace {

using dialogkit::test::ShownObject;

// The windows that the operator works in, which the screenshots show.
const char* const main_windows[] = {"FKuv",  "FAktpar", "FGage",       "FMeas",
                                    "FRec",  "FRec2",   "FNext",       "FConf1",
                                    "FSet1", "FSet2",   "FLehrenwahl", "FDiagramm"};

// Windows whose layout is still to be mended (cut texts, overlaps, objects
// beyond the edge); every other window is checked. A window leaves this
// list when the test below finds it clean in every case.
const std::vector<std::string> layout_pending = {};

// An object as the screen shows it, with its place in its window.
struct Placed {
  std::string label;
  std::string parent;
  ShownObject shown;
  int window_x = 0, window_y = 0;  // its left top corner in its window
};

// Every object of a window below it, depth first, with its place in the
// window; objects without a widget (menus, resources) come with (0, 0).
void collect(dialogkit::test::Driver& kit, const std::string& label, int x, int y,
             std::vector<Placed>& out) {
  int children = kit.integer(label, AT_childcount);
  for (int i = 1; i <= children; ++i) {
    std::string child = kit.object_label(label, AT_child, i);
    if (child.empty()) continue;
    Placed p{child, label, kit.shown(child), 0, 0};
    p.window_x = x + p.shown.x;
    p.window_y = y + p.shown.y;
    out.push_back(p);
    collect(kit, child, p.window_x, p.window_y, out);
  }
}

// The windows of the dialog.
std::vector<std::string> windows(dialogkit::test::Driver& kit) {
  std::vector<std::string> out;
  int n = kit.integer("KUVXP", AT_childcount);
  for (int i = 1; i <= n; ++i) {
    std::string label = kit.object_label("KUVXP", AT_child, i);
    if (kit.shown(label).kind == "WINDOW") out.push_back(label);
  }
  return out;
}

bool has_place(const Placed& p) {
  return p.shown.has_widget && p.shown.visible && p.shown.kind != "MENU" &&
         p.shown.kind != "MENUITEM" && p.shown.kind != "MENUBAR";
}

// Whether rectangle a lies within rectangle b.
bool within(const ShownObject& a, const ShownObject& b) {
  return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width &&
         a.y + a.height <= b.y + b.height;
}

bool overlap(const ShownObject& a, const ShownObject& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// What is wrong with the layout of one window, one line per finding.
std::vector<std::string> layout_findings(dialogkit::test::Driver& kit, const std::string& window,
                                         int screen_w, int screen_h) {
  std::vector<std::string> out;
  ShownObject w = kit.shown(window);
  if (w.width > screen_w || w.height > screen_h)
    out.push_back(window + ": " + std::to_string(w.width) + "x" + std::to_string(w.height) +
                  " beyond the screen");
  std::vector<Placed> all;
  collect(kit, window, 0, 0, all);
  std::map<std::string, ShownObject> groups;
  for (const Placed& p : all)
    if (p.shown.kind == "GROUPBOX") groups[p.label] = p.shown;
  for (const Placed& p : all) {
    if (!has_place(p) || p.shown.width <= 0 || p.shown.height <= 0) continue;
    auto g = groups.find(p.parent);
    if (g != groups.end() &&
        (p.shown.x < 0 || p.shown.y < 0 || p.shown.x + p.shown.width > g->second.width ||
         p.shown.y + p.shown.height > g->second.height))
      out.push_back(window + "." + p.label + ": beyond the edge of its group " + p.parent + " (" +
                    std::to_string(p.shown.x) + "," + std::to_string(p.shown.y) + " " +
                    std::to_string(p.shown.width) + "x" + std::to_string(p.shown.height) + " in " +
                    std::to_string(g->second.width) + "x" + std::to_string(g->second.height) + ")");
    // A group box's title stands in the band along its top edge: an object
    // of the group that reaches into the band covers it.
    if (g != groups.end() && !g->second.text.empty() && p.shown.y < g->second.text_height)
      out.push_back(window + "." + p.label + ": over the title \"" + g->second.text +
                    "\" of its group " + p.parent);
    if (p.window_x < 0 || p.window_y < 0 || p.window_x + p.shown.width > w.width ||
        p.window_y + p.shown.height > w.height)
      out.push_back(window + "." + p.label + ": beyond the window's edge");
    if (!p.shown.text.empty() &&
        (p.shown.text_width > p.shown.room_width || p.shown.text_height > p.shown.room_height))
      out.push_back(window + "." + p.label + ": \"" + p.shown.text + "\" cut (" +
                    std::to_string(p.shown.text_width) + "x" + std::to_string(p.shown.text_height) +
                    " in " + std::to_string(p.shown.room_width) + "x" +
                    std::to_string(p.shown.room_height) + ")");
  }
  for (size_t i = 0; i < all.size(); ++i) {
    const Placed& a = all[i];
    if (!has_place(a)) continue;
    for (size_t j = i + 1; j < all.size(); ++j) {
      const Placed& b = all[j];
      if (!has_place(b) || b.parent != a.parent || !overlap(a.shown, b.shown)) continue;
      if (a.shown.kind == "GROUPBOX" && within(b.shown, a.shown)) continue;
      if (b.shown.kind == "GROUPBOX" && within(a.shown, b.shown)) continue;
      out.push_back(window + ": " + a.label + " and " + b.label + " overlap");
    }
  }
  // Objects of different group boxes (or of a group box and the window)
  // that the screen shows over one another.
  for (size_t i = 0; i < all.size(); ++i) {
    const Placed& a = all[i];
    if (!has_place(a) || a.shown.kind == "GROUPBOX") continue;
    for (size_t j = i + 1; j < all.size(); ++j) {
      const Placed& b = all[j];
      if (!has_place(b) || b.shown.kind == "GROUPBOX" || b.parent == a.parent) continue;
      ShownObject ra = a.shown, rb = b.shown;
      ra.x = a.window_x, ra.y = a.window_y, rb.x = b.window_x, rb.y = b.window_y;
      if (overlap(ra, rb)) out.push_back(window + ": " + a.label + " and " + b.label + " overlap");
    }
  }
  return out;
}

// The texts of a language file (UTF-8, without the blanks around them),
// and the items of the method list over wires the program composes of
// them: the method prefix P (section 6, entry 21) with the method's number,
// the short text T (section 1, entry 317), the wire A and the wires B
// (section 6, entries 76 and 77).
std::set<std::string> language_texts(const std::string& file) {
  std::set<std::string> out;
  std::istringstream in(kuvtest::read_file(file));
  std::string line;
  int section = 0;
  std::map<std::pair<int, int>, std::string> entries;
  while (std::getline(in, line)) {
    if (line.size() > 1 && line[0] == '#') section = std::atoi(line.c_str() + 1);
    size_t open = line.find('"');
    size_t close = line.rfind('"');
    if (open == std::string::npos || close <= open) continue;
    std::string text = kuvtest::trimmed(
        plat::convert_text(1252, plat::CP_UTF8, line.substr(open + 1, close - open - 1)));
    entries[{section, std::atoi(line.c_str())}] = text;
    out.insert(text);
  }
  const std::string p = entries[{6, 21}], t = entries[{1, 317}], a = entries[{6, 76}],
                    b = entries[{6, 77}];
  for (const std::string& item :
       {p + "1 - " + t, p + "2 - ISO, 3 " + b, p + "2 - ISO, 2 " + b, p + "2 - ISO, 1 " + a,
        p + "3 - ISO, 3 " + b, p + "3 - ISO, 2 " + b, p + "3 - ISO, 1 " + a})
    out.insert(item);
  // The go and no-go captions come from the text library in its language.
  if (char** gutaus = Text_gonogo(5))
    for (int i = 0; i < 2; ++i)
      if (gutaus[i])
        out.insert(kuvtest::trimmed(plat::convert_text(1252, plat::CP_UTF8, gutaus[i])));
  return out;
}

// Whether a text names nothing in a language: numbers, signs and units only.
bool language_free(const std::string& text) {
  int letters = 0;
  for (unsigned char c : text) letters += std::isalpha(c) != 0;
  return letters <= 2;
}

// Whether a text is one of the language's, or one of them with numbers,
// signs or a unit after it ("Ball 2", "Number:", "Back  - F9").
bool of_language(const std::string& text, const std::set<std::string>& texts) {
  if (texts.count(text)) return true;
  for (const std::string& t : texts)
    if (t.size() >= 3 && text.compare(0, t.size(), t) == 0 && language_free(text.substr(t.size())))
      return true;
  return false;
}

// The shown texts of every window that are not the language's, one line each.
std::vector<std::string> language_findings(dialogkit::test::Driver& kit,
                                           const std::set<std::string>& texts) {
  std::vector<std::string> out;
  for (const std::string& window : windows(kit)) {
    std::vector<Placed> all;
    collect(kit, window, 0, 0, all);
    Placed w{window, "", kit.shown(window), 0, 0};
    all.push_back(w);
    for (const Placed& p : all) {
      // A hidden window's title shows as soon as the window opens.
      if (!p.shown.has_widget || (!p.shown.visible && p.label != window)) continue;
      if (p.shown.kind == "POPUP") {
        // The fixed choices of a list are texts of the language too.
        for (const std::string& item : kit.items(p.label)) {
          std::string t = kuvtest::trimmed(plat::convert_text(plat::CP_ACP, plat::CP_UTF8, item));
          if (!t.empty() && !language_free(t) && !of_language(t, texts))
            out.push_back(window + "." + p.label + " item: \"" + t + "\"");
        }
        continue;
      }
      if (p.shown.kind == "EDITTEXT" || p.shown.kind == "LISTBOX") continue;
      std::string text = kuvtest::trimmed(p.shown.text);
      if (text.empty() || language_free(text) || of_language(text, texts)) continue;
      out.push_back(window + "." + p.label + ": \"" + text + "\"");
    }
  }
  return out;
}

// The folder the screenshots of the main windows go to.
std::string screenshot_folder() {
  const char* keep = std::getenv("KUV_SCREENSHOT_DIR");
  std::string folder = keep && *keep ? keep : std::string(KUV_SCREENSHOTS) + "/layout";
  std::filesystem::create_directories(folder);
  return folder;
}

struct LayoutCase {
  const char* name;
  const char* language;
  int width, height;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class Bildaufbau : public kuvtest::ProgramTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Bildaufbau, EveryWindowReadableAndInItsLanguage) {
  const LayoutCase& c = GetParam();
  kuvtest::install_program(c.language);
  double factor = std::min(c.width / 1024.0, c.height / 768.0);
  kit = kuvtest::start_program(factor);
  ASSERT_TRUE(kit);
  if (!kit->screen()) GTEST_SKIP() << "no offscreen screen";
  std::vector<std::string> layout;
  std::set<std::string> pending(std::begin(layout_pending), std::end(layout_pending));
  for (const std::string& window : windows(*kit)) {
    std::vector<std::string> f = layout_findings(*kit, window, c.width, c.height);
    if (pending.count(window)) continue;
    layout.insert(layout.end(), f.begin(), f.end());
  }
  EXPECT_EQ(layout.size(), 0u) << kuvtest::joined(layout, "\n");
  // The parameter screen lays out the rows of the method chosen: methods of
  // each kind (sizes, threads over wires, tapers, measuring means, gears).
  for (int method : {1, 3, 7, 9, 12}) {
    ASSERT_TRUE(kit->click("B_Mvf" + std::to_string(method)));
    kit->run_until_idle();
    ASSERT_EQ(kit->integer("FMessbed", AT_visible), 1) << method;
    if (pending.count("FMessbed")) continue;
    std::vector<std::string> f = layout_findings(*kit, "FMessbed", c.width, c.height);
    EXPECT_EQ(f.size(), 0u) << "method " << method << ":\n" << kuvtest::joined(f, "\n");
    EXPECT_TRUE(kit->grab("FMessbed", screenshot_folder() + "/FMessbed" + std::to_string(method) +
                                          "_" + c.name + ".png"));
  }
  std::set<std::string> texts = language_texts(kuvtest::test_folder() + "/lng/" + c.language);
  std::vector<std::string> language = language_findings(*kit, texts);
  EXPECT_EQ(language.size(), 0u) << kuvtest::joined(language, "\n");
  for (const char* window : main_windows)
    EXPECT_TRUE(kit->grab(window, screenshot_folder() + "/" + window + "_" + c.name + ".png"))
        << window;
}

INSTANTIATE_TEST_SUITE_P(Fenster, Bildaufbau,
                         ::testing::Values(LayoutCase{"Deutsch800", "deutsch.lng", 800, 600},
                                           LayoutCase{"Deutsch1024", "deutsch.lng", 1024, 768},
                                           LayoutCase{"English800", "english.lng", 800, 600},
                                           LayoutCase{"English1024", "english.lng", 1024, 768}),
                         kuvtest::RowName());

// Every window of the pending list still has a finding in some case, so
// that a mended window is checked from then on.
TEST_F(Bildaufbau, PendingWindowsStillNeedMending) {
  if (layout_pending.empty()) GTEST_SKIP() << "every window is checked";
  std::set<std::string> found;
  for (const char* language : {"deutsch.lng", "english.lng"})
    for (double factor : {800.0 / 1024.0, 1.0}) {
      kit.reset();
      kuvtest::reset_shell();
      kuvtest::install_program(language);
      kit = kuvtest::start_program(factor);
      ASSERT_TRUE(kit);
      if (!kit->screen()) GTEST_SKIP() << "no offscreen screen";
      int w = factor < 1 ? 800 : 1024, h = factor < 1 ? 600 : 768;
      for (const std::string& window : layout_pending)
        if (!layout_findings(*kit, window, w, h).empty()) found.insert(window);
    }
  for (const std::string& window : layout_pending)
    EXPECT_TRUE(found.count(window)) << window << " is clean now";
}

// The main window's method keys each show a picture of their own (not the
// placeholder tile, no two alike on the screen) with the method's name of
// the language file under it, and so does the machine's emblem; a key opens
// its method's parameters.
TEST_F(Bildaufbau, MethodKeysShowTheirOwnPicturesAndNames) {
  kuvtest::install_program("english.lng");
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  if (!kit->screen()) GTEST_SKIP() << "no offscreen screen";
  std::set<std::string> texts = language_texts(kuvtest::test_folder() + "/lng/english.lng");
  std::vector<QImage> seen;
  {
    EXPECT_NE(kit->object_label("RIconAFocus", AT_picture), "B_daso_mbe");
    std::string png = kuvtest::test_folder() + "/RIconAFocus.png";
    ASSERT_TRUE(kit->grab("RIconAFocus", png));
    seen.push_back(QImage(QString::fromStdString(png)));
    ASSERT_FALSE(seen.back().isNull());
  }
  for (int n : {1, 3, 5, 6, 7, 8, 9, 10, 11, 12}) {
    std::string key = "B_Mvf" + std::to_string(n), name = "SttMvf" + std::to_string(n);
    EXPECT_NE(kit->object_label(key, AT_picture), "B_daso_mbe") << key;
    std::string png = kuvtest::test_folder() + "/" + key + ".png";
    ASSERT_TRUE(kit->grab(key, png)) << key;
    QImage picture(QString::fromStdString(png));
    ASSERT_FALSE(picture.isNull()) << key;
    for (const QImage& other : seen) EXPECT_NE(picture, other) << key << " shows a picture twice";
    seen.push_back(picture);
    ShownObject shown = kit->shown(name);
    EXPECT_TRUE(shown.visible) << name;
    EXPECT_TRUE(texts.count(kuvtest::trimmed(shown.text))) << name << " \"" << shown.text << "\"";
  }
  // A key chooses its method and opens the parameter screen.
  ASSERT_TRUE(kit->click("B_Mvf3"));
  kit->run_until_idle();
  EXPECT_EQ(kit->integer("FMessbed", AT_visible), 1);
  EXPECT_EQ(kit->integer("PopVerfahren", AT_activeitem), 3);
}

// The main window shows no caption without its value: the current point's
// and the measuring system's captions stay hidden, whatever the language
// writes into them.
TEST_F(Bildaufbau, MainWindowShowsNoCaptionWithoutItsValue) {
  kuvtest::install_program("english.lng");
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  if (!kit->screen()) GTEST_SKIP() << "no offscreen screen";
  for (const char* caption : {"SttMeas1_4", "SttC9_5"}) {
    EXPECT_FALSE(kit->text(caption, AT_text).empty()) << caption;
    EXPECT_FALSE(kit->shown(caption).visible) << caption;
  }
}

// Every menu of the main window's bar stands in the bar, whole, in both
// languages at 800 x 600 and 1024 x 768, also after a switch of the
// language while the program runs: none runs off the window or folds into
// an overflow button.
TEST_P(Bildaufbau, EveryMenuOfTheMainWindowStaysInReach) {
  const LayoutCase& c = GetParam();
  kuvtest::install_program(c.language);
  kit = kuvtest::start_program(std::min(c.width / 1024.0, c.height / 768.0));
  ASSERT_TRUE(kit);
  if (!kit->screen()) GTEST_SKIP() << "no offscreen screen";
  for (const char* item : {"", "MDaso5_2", "MDaso5_1"}) {
    SCOPED_TRACE(item);
    if (*item) {
      ASSERT_TRUE(kit->click(item));
      kit->run_until_idle();
    }
    kit->run_for(50);
    int menus = 0;
    for (int i = 1; i <= kit->integer("MBarKuv", AT_childcount); ++i) {
      const std::string menu = kit->object_label("MBarKuv", AT_child, i);
      const dialogkit::test::ShownObject m = kit->shown(menu);
      if (!m.visible) continue;
      ++menus;
      EXPECT_GT(m.width, 0) << menu << " " << m.text;
      EXPECT_LE(m.x + m.width, m.room_width) << menu << " " << m.text;
    }
    EXPECT_GT(menus, 5);
  }
}

class Sprachwechsel : public kuvtest::ProgramTest {};

// German at start, English and back through the language menu: every shown
// text, menu headers and items included, is the chosen language's, and the
// screen's menu headers follow.
TEST_F(Sprachwechsel, EveryShownTextFollowsTheSwitch) {
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  if (!kit->screen()) GTEST_SKIP() << "no offscreen screen";
  struct Step {
    const char* item;
    const char* file;
  };
  for (Step s : {Step{"MDaso5_2", "english.lng"}, Step{"MDaso5_1", "deutsch.lng"}}) {
    ASSERT_TRUE(kit->click(s.item));
    std::set<std::string> texts = language_texts(kuvtest::test_folder() + "/lng/" + s.file);
    std::vector<std::string> findings = language_findings(*kit, texts);
    EXPECT_EQ(findings.size(), 0u) << s.file << ":\n" << kuvtest::joined(findings, "\n");
    for (const char* menu : {"MDaso1", "MDaso2", "MDaso4"}) {
      EXPECT_EQ(kit->shown(menu).text,
                plat::convert_text(plat::CP_ACP, plat::CP_UTF8, kit->text(menu, AT_text)))
          << menu;
      EXPECT_TRUE(texts.count(kuvtest::trimmed(kit->shown(menu).text)))
          << menu << " " << kit->shown(menu).text;
    }
  }
}

}  // namespace
