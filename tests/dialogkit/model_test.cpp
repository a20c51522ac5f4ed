// The kit without a screen: path names, attributes by code and their
// checks, list contents, default objects, the loader's refusals, rules that
// call bound functions with every argument type, queued events, timers,
// canvases, the message box, records, hooks, the command line and the log file.
#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

#include "comma_locale.h"
#include "fixture.h"
#include "kit_fixture.h"
#include "platform/msgbox.h"
#include "row_name.h"

using dialogkit::test::Driver;
using kittest::boolean_value;
using kittest::calls;
using kittest::id_value;
using kittest::integer_value;
using kittest::KitTest;
using kittest::log_has;
using kittest::request;
using kittest::text_value;

// SetUp has already loaded and started the dialog, so the start rule's effect can be read at once.
// The child count and the child at index 2 mirror testdialog.lua: a control added directly under
// FHaupt there changes the 17, and one placed before SttGruss moves its index.
TEST_F(KitTest, StartRuleRunsAndVisibleFlagsComeFromTheFile) {
  EXPECT_EQ(kit->integer("Gestartet", AT_value), 1);
  EXPECT_EQ(kit->integer("FHaupt", AT_visible), 1);
  EXPECT_EQ(kit->integer("FZweit", AT_visible), 0);
  EXPECT_EQ(kit->text("SttGruss", AT_text), "Hallo Welt");
  EXPECT_EQ(kit->integer("FHaupt", AT_childcount), 17);
  EXPECT_EQ(kit->object_label("FHaupt", AT_child, 2), "SttGruss");
}

// One path and the label its object must answer. A null label and an empty one are different
// expectations, so a new row must pick between them with care.
struct PathCase {
  const char* name;
  const char* path;
  const char* label;  // label of the object found; "" for a default object; nullptr: none
};

// The case prints as its name, so test names stay readable and stable.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class PathNames : public KitTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathNames, ResolveDialogWide) {
  const PathCase& c = GetParam();
  DM_ID id = DM_PathToID(0, c.path);
  // The test looks at the pointer, not at the text. The DefaultObject row has the label "", which
  // is not null, so it goes on and must find an object whose label is empty; the null rows stop
  // here, since there is no object to ask.
  if (!c.label) {
    EXPECT_EQ(id, 0u);
    return;
  }
  // An assertion that ends the test: without an object the label query below would have nothing to
  // read and v.value.string nothing to compare.
  ASSERT_NE(id, 0u);
  DM_Value v = request(DT_string);
  ASSERT_EQ(DM_GetValue(id, AT_label, 0, &v, 0), 1);
  EXPECT_STREQ(v.value.string, c.label);
}

// OtherDialog uses a label that does exist in the test dialog, so the foreign dialog name in front
// is what makes the path fail. UnknownInDialog is the reverse: a right dialog name with a label
// that is not there.
INSTANTIATE_TEST_SUITE_P(Kit, PathNames,
                         ::testing::Values(PathCase{"Label", "SttGruss", "SttGruss"},
                                           PathCase{"DialogAndLabel", "TESTDLG.SttGruss", "SttGruss"},
                                           PathCase{"Variable", "TESTDLG.GCD", "GCD"},
                                           PathCase{"DefaultObject", "TESTDLG.WINDOW", ""},
                                           PathCase{"Dialog", "TESTDLG", "TESTDLG"},
                                           PathCase{"UnknownLabel", "Unbekannt", nullptr},
                                           PathCase{"UnknownInDialog", "TESTDLG.Unbekannt", nullptr},
                                           PathCase{"OtherDialog", "ANDERS.SttGruss", nullptr},
                                           PathCase{"Empty", "", nullptr}),
                         kuvtest::RowName());

// Writes an integer, a text and a boolean by attribute code. The integer and the boolean are read
// back through DM_GetValue, the text through the driver.
TEST_F(KitTest, SetAndGetOneAttributeByCode) {
  DM_ID id = DM_PathToID(0, "SttGruss");
  DM_Value v = integer_value(55);
  EXPECT_EQ(DM_SetValue(id, AT_xleft, 0, &v, 0), 1);
  DM_Value out = request(DT_integer);
  ASSERT_EQ(DM_GetValue(id, AT_xleft, 0, &out, 0), 1);
  EXPECT_EQ(out.type, DT_integer);
  EXPECT_EQ(out.value.integer, 55);
  DM_Value t = text_value("Neuer Text");
  EXPECT_EQ(DM_SetValue(id, AT_text, 0, &t, 2), 1);
  EXPECT_EQ(kit->text("SttGruss", AT_text), "Neuer Text");
  DM_Value vis = boolean_value(0);
  EXPECT_EQ(DM_SetValue(id, AT_visible, 0, &vis, 0), 1);
  // The record asks for an integer, yet .visible comes back marked as a boolean: the answer
  // carries the attribute's own type, so a caller must look at the type after the call and not
  // rely on what it asked for.
  DM_Value got = request(DT_integer);
  ASSERT_EQ(DM_GetValue(id, AT_visible, 0, &got, 0), 1);
  EXPECT_EQ(got.type, DT_boolean);
  EXPECT_EQ(got.value.integer, 0);
}

// Every object answers its class word, the word of default-object paths,
// and asking it writes nothing into the kit's log: a caller walking the
// child order tells the objects with a place from menus and resources.
TEST_F(KitTest, EveryObjectAnswersItsClassWordQuietly) {
  // The last row asks a default object, which must answer the same word as FHaupt, a window with a
  // label.
  const struct {
    const char* path;
    const char* word;
  } cases[] = {
      {"TESTDLG", "DIALOG"},      {"FHaupt", "WINDOW"},
      {"MBar", "MENUBAR"},        {"MDatei", "MENU"},
      {"MItemZweit", "MENUITEM"}, {"SttGruss", "STATICTEXT"},
      {"GbAuswahl", "GROUPBOX"},  {"PopEinheit", "POPUP"},
      {"MsgGruss", "MESSAGE"},    {"Messagebox1", "MESSAGEBOX"},
      {"Gestartet", "VARIABLE"},  {"Weiss", "COLOR"},
      {"TimTakt", "TIMER"},       {"TESTDLG.WINDOW", "WINDOW"},
  };
  // Empties the log so that the check after the loop sees just the lines the class queries
  // themselves would write.
  kit->clear_log();
  for (const auto& c : cases) {
    // Asks for an integer on purpose: the class word must come back as a string even so, without a
    // complaint about the type.
    DM_Value v = request(DT_integer);
    ASSERT_EQ(DM_GetValue(DM_PathToID(0, c.path), AT_class, 0, &v, 0), 1) << c.path;
    EXPECT_EQ(v.type, DT_string) << c.path;
    EXPECT_STREQ(v.value.string, c.word) << c.path;
  }
  // The streamed part is evaluated when the check fails, so front() is not called on an empty log.
  EXPECT_TRUE(kit->log().empty()) << kit->log().front();
}

// A call the kit must refuse, with a piece of the log line that tells why. The index serves the
// set call as it stands and the get call with 100 added.
struct BadCall {
  const char* name;
  const char* path;
  DM_Attribute attribute;
  int index;
  bool text;  // a text value, else the integer 3
  const char* logged;
};

// The case prints as its name, so test names stay readable and stable.
void PrintTo(const BadCall& c, std::ostream* os) { *os << c.name; }

class BadCalls : public KitTest, public ::testing::WithParamInterface<BadCall> {};

// Each row makes one set and one get that must both answer 0. The log is searched over both calls,
// so the expected text may come from either of them.
TEST_P(BadCalls, FailHarmlesslyWithALogLine) {
  const BadCall& c = GetParam();
  DM_ID id = DM_PathToID(0, c.path);
  // The rows for label and class pass a text, the type these attributes answer in, so their
  // refusal is not a matter of a wrong type. The TextIntoInteger and IntegerIntoText rows do pass
  // the wrong type.
  DM_Value v = c.text ? text_value("x") : integer_value(3);
  kit->clear_log();
  EXPECT_EQ(DM_SetValue(id, c.attribute, c.index, &v, 0), 0);
  DM_Value out = request(DT_integer);
  // The 100 makes the get fail as well where the attribute itself could be read: SttGruss answers
  // .xleft at index 0, but must refuse it at index 100. The list row asks for item 109 of 3.
  EXPECT_EQ(DM_GetValue(id, c.attribute, c.index + 100, &out, 0), 0);
  EXPECT_TRUE(log_has(*kit, c.logged)) << c.logged;
}

// Several rows expect just the attribute's name in the log, so the wording around it can change
// without breaking them; "3 items" ties its row to the number of entries LstPunkte has in
// testdialog.lua.
INSTANTIATE_TEST_SUITE_P(
    Kit, BadCalls,
    ::testing::Values(BadCall{"TextIntoInteger", "SttGruss", AT_xleft, 0, true, "xleft"},
                      BadCall{"IntegerIntoText", "SttGruss", AT_text, 0, false, "text"},
                      BadCall{"AttributeOfAnotherClass", "PushRechne", AT_maxchars, 0, false, "maxchars"},
                      BadCall{"UnknownCode", "PushRechne", 9999, 0, false, "unknown attribute"},
                      BadCall{"InvalidObject", "GibtEsNicht", AT_visible, 0, false, "invalid object"},
                      BadCall{"ListItemOutOfRange", "LstPunkte", AT_text, 9, true, "3 items"},
                      BadCall{"ReadOnlyLabel", "SttGruss", AT_label, 0, true, "label"},
                      BadCall{"ReadOnlyClass", "SttGruss", AT_class, 0, true, "class"}),
    kuvtest::RowName());

// How many of the process's open files are the named file.
int open_count(const std::string& path) {
  // Works by comparing link targets, so a file opened twice counts twice.
  int n = 0;
  // The path is resolved first because the links below hold resolved paths. canonical throws when
  // the file does not exist, so callers must make sure that it does.
  const std::string want = std::filesystem::canonical(path).string();
  // Linux lists one symbolic link per open descriptor here. Links of pipes and sockets have
  // targets that are no file path and so never equal the wanted one.
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    // With an error code a link that cannot be read is passed over instead of throwing out of the
    // count.
    std::error_code e;
    const std::filesystem::path target = std::filesystem::read_symlink(fd.path(), e);
    n += !e && target.string() == want;
  }
  return n;
}

// The kit's log file "idm.log" in the working folder: opened at its first
// line and kept open (not opened anew for every line), each line written at
// once with the Windows line end; the kit's shutdown closes it.
TEST_F(KitTest, LogFileIsOpenedOnceAndHoldsEveryLine) {
  const std::string file = kuvtest::test_folder() + "/idm.log";
  // Removes what earlier tests left, so the exact comparison below starts from an empty file. This
  // needs a SetUp that logs nothing: with the log already open, the lines would go to the file
  // whose name is gone, and the check that it exists would fail.
  std::remove(file.c_str());
  DM_Value v = integer_value(3);
  DM_ID id = DM_PathToID(0, "PushRechne");
  // PushRechne is a push button and has no .maxchars, so each of the three calls fails and writes
  // the same line. Three lines are enough to tell one lasting open from an open per line.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(DM_SetValue(id, AT_maxchars, 0, &v, 0), 0);
  ASSERT_TRUE(kuvtest::exists(file));
  EXPECT_EQ(open_count(file), 1);
  // Read while the kit still has the file open: a line waiting in a buffer of the kit would be
  // missing here.
  const std::string text = kuvtest::read_file(file);
  const std::string line = "set: object PushRechne (PUSHBUTTON) has no settable attribute .maxchars\r\n";
  EXPECT_EQ(text, line + line + line) << text;
  // Destroys the driver ahead of TearDown, whose own reset then finds an empty pointer and does
  // nothing.
  kit.reset();
  EXPECT_EQ(open_count(file), 0);
}

TEST_F(KitTest, ValueRecordsHoldPointersAndIdsWhole) {
  // Both are checked when the test is compiled: an id as wide as a pointer and a value field that
  // can hold one. A narrower type would cut ids or text pointers on a 64-bit build.
  static_assert(sizeof(DM_ID) == sizeof(void*));
  static_assert(sizeof(DM_Value::value) >= sizeof(void*));
  DM_ID id = DM_PathToID(0, "SttGruss");
  DM_Value v = request(DT_string);
  ASSERT_EQ(DM_GetValue(id, AT_text, 0, &v, 0), 1);
  // Keeps the kit's own pointer, not a copy of the text, because the test is about how long that
  // pointer stays good.
  const char* first = v.value.string;
  EXPECT_STREQ(first, "Hallo Welt");
  // The two queries that follow are there for their side effect, and their answers are ignored. An
  // answer buffer shared between queries would be overwritten by them and change the text behind
  // first.
  DM_Value other = request(DT_integer);
  DM_GetValue(id, AT_width, 0, &other, 0);
  DM_GetValue(DM_PathToID(0, "SttEreignis"), AT_text, 0, &other, 0);
  EXPECT_STREQ(first, "Hallo Welt");  // still valid: the attribute did not change
  DM_Value child = request(DT_object);
  ASSERT_EQ(DM_GetValue(DM_PathToID(0, "FHaupt"), AT_child, 2, &child, 0), 1);
  EXPECT_EQ(child.value.id, id);
}

TEST_F(KitTest, ListItemsAreCopiedByTheKit) {
  char a[8] = "alpha", b[8] = "beta";
  // Zeroed, so the fields of the items that the test does not set have a defined value.
  DM_Content items[2] = {};
  items[0].string = a;
  items[1].string = b;
  DM_ID id = DM_PathToID(0, "LstPunkte");
  EXPECT_EQ(DM_SetContent(id, 0, nullptr, items, 2, 2), 1);
  // Overwrites the caller's buffers after the call. Had the kit kept the pointers, the list would
  // now read "xxx" and "yyy".
  std::strcpy(a, "xxx");
  std::strcpy(b, "yyy");
  EXPECT_EQ(kit->items("LstPunkte"), (std::vector<std::string>{"alpha", "beta"}));
  EXPECT_EQ(kit->integer("LstPunkte", AT_itemcount), 2);
  // Items count from 1, so index 2 is the second of the two.
  EXPECT_EQ(kit->text("LstPunkte", AT_text, 2), "beta");
  // A static text holds no list, so the same contents are refused there.
  EXPECT_EQ(DM_SetContent(DM_PathToID(0, "SttGruss"), 0, nullptr, items, 2, 2), 0);
}

// Sets the background of the window class's default object, then that of one window, and looks at
// who sees which. FZweit shows the default's colour without being set itself, FHaupt's own colour
// wins over the default, and SttGruss, a static text, gets nothing from the window default.
TEST_F(KitTest, DefaultObjectsGiveTheirAttributesToTheirClass) {
  DM_Value white = id_value(DT_color, DM_PathToID(0, "Weiss"));
  ASSERT_EQ(DM_SetValue(DM_PathToID(0, "TESTDLG.WINDOW"), AT_bgc, 0, &white, 0), 1);
  EXPECT_EQ(kit->object_label("FZweit", AT_bgc), "Weiss");
  DM_Value red = id_value(DT_color, DM_PathToID(0, "Rot"));
  ASSERT_EQ(DM_SetValue(DM_PathToID(0, "FHaupt"), AT_bgc, 0, &red, 0), 1);
  EXPECT_EQ(kit->object_label("FHaupt", AT_bgc), "Rot");
  EXPECT_EQ(kit->object_label("SttGruss", AT_bgc), "");
  // A tile is no colour.
  DM_Value tile = id_value(DT_color, DM_PathToID(0, "Kachel"));
  // The record says it holds a colour while its id belongs to a tile, so the kit has to check the
  // object behind the id and not just the type in the record.
  EXPECT_EQ(DM_SetValue(DM_PathToID(0, "FHaupt"), AT_bgc, 0, &tile, 0), 0);
}

// Follows one click through the rule into TestAlles and back. The values in calls are what the C
// side received; the attributes checked after them are what the rule made of the answers and the
// changed references.
TEST_F(KitTest, RuleCallsABoundFunctionWithEveryArgumentType) {
  ASSERT_TRUE(kit->click("PushRechne"));
  EXPECT_EQ(calls.alles, 1);
  EXPECT_EQ(calls.i, 7);
  EXPECT_EQ(calls.b, 1);
  EXPECT_EQ(calls.s, "abc");
  EXPECT_DOUBLE_EQ(calls.d, 2.5);
  EXPECT_EQ(calls.object, kit->id("SttGruss"));
  EXPECT_EQ(calls.ref_in, 5);
  EXPECT_EQ(calls.sref_in, "alt");
  EXPECT_EQ(calls.record, kit->id("RecText"));
  // TestAlles answers its integer plus 1, here 7 + 1 = 8, and "acht" is what TestText gives for 8
  // and for no other number. The label thus shows that return values reach the rule.
  EXPECT_EQ(kit->text("SttErgebnis", AT_text), "R8 acht 2.5");
  EXPECT_EQ(kit->integer("PushNaechst", AT_sensitive), 1);
  EXPECT_EQ(kit->integer("Zaehler", AT_value), 142);
  // The text TestAlles put in place of "alt" through its text reference has come back into the
  // dialog's variable.
  EXPECT_EQ(kit->text("Name", AT_value), "neu");
}

TEST_F(KitTest, RecordFunctionHandsItsFieldsBackCutToTheirLength) {
  ASSERT_TRUE(kit->click("PushRecord"));
  // The text has 45 characters and the field table allows .T1 31, which leaves "Eine sehr lange
  // Zeile, die abge". The two shorter texts stay below their limits of 15 and 13 and arrive whole.
  EXPECT_EQ(kit->field("RecText", ".T1"), std::string("Eine sehr lange Zeile, die abgeschnitten wird").substr(0, 31));
  EXPECT_EQ(kit->field("RecText", ".T2"), "Mitte");
  EXPECT_EQ(kit->field("RecText", ".T3"), "Kanal 3");
  // The rule builds this label from the fields, so it too sees the cut text and not the long one.
  EXPECT_EQ(kit->text("SttErgebnis", AT_text), kit->field("RecText", ".T1") + "|Kanal 3");
}

TEST_F(KitTest, RuleErrorIsLoggedWithItsLineAndTheProgramGoesOn) {
  ASSERT_TRUE(kit->click("PushFehler"));
  EXPECT_EQ(kit->text("SttErgebnis", AT_text), "vorher");
  // The line is looked up in the dialog file, so editing the file does not break the test. The
  // first line holding this text counts, so it must not turn up earlier in the file; 0 means it is
  // gone, hence the assertion.
  int line = kittest::dialog_line("return x.feld");
  ASSERT_GT(line, 0);
  EXPECT_TRUE(log_has(*kit, "testdialog.lua:" + std::to_string(line) + ":"));
  // A second rule must still run after the failed one. The count of 1 comes from this click.
  ASSERT_TRUE(kit->click("PushRechne"));
  EXPECT_EQ(calls.alles, 1);
}

TEST_F(KitTest, InsensitiveAndHiddenObjectsTakeNoInput) {
  // PushNaechst starts insensitive and is switched on by PushRechne's rule, which has not run
  // here. The empty event list shows that the refused click did not run the button's rule.
  EXPECT_FALSE(kit->click("PushNaechst"));
  EXPECT_TRUE(calls.events.empty());
  EXPECT_FALSE(kit->click("PushZeichne"));  // its window is hidden
  EXPECT_FALSE(kit->click("SttGruss"));     // a static text takes no clicks
}

TEST_F(KitTest, QueuedEventsRunAfterTheCallbackThatQueuedThem) {
  // This click comes first because its rule makes PushNaechst sensitive; without it the next click
  // would be refused.
  ASSERT_TRUE(kit->click("PushRechne"));
  ASSERT_TRUE(kit->click("PushNaechst"));
  // The order is the point: an event run inside the callback that queued it would put 77 in front
  // of -1.
  EXPECT_EQ(calls.events, (std::vector<int>{-1, 77}));
  EXPECT_EQ(kit->text("SttEreignis", AT_text), "E77:3:drei");
  // The two spaces in the text are deliberate: they must reach the rule unchanged.
  DM_Value args[2] = {integer_value(4), text_value("Fehler  3")};
  EXPECT_EQ(DM_QueueExtEvent(kit->id("FHaupt"), 1001, 2, args, 0), 1);
  EXPECT_EQ(calls.events.size(), 2u);  // not before the loop runs
  // The loop has to be run by hand here, since DM_QueueExtEvent just stores the event. The size of
  // 2 checked before this call proves it.
  kit->run_until_idle();
  EXPECT_EQ(calls.events.back(), 1001);
  EXPECT_EQ(calls.event_arguments.back(), 4);
  EXPECT_EQ(kit->text("SttEreignis", AT_text), "E1001:4:Fehler  3");
  // Id 0 stands for no object, so there is nothing to send the event to and the call answers 0.
  EXPECT_EQ(DM_QueueExtEvent(0, 1, 0, nullptr, 0), 0);
}

TEST_F(KitTest, OperatorInputRunsTheRules) {
  ASSERT_TRUE(kit->click("ChkOption"));
  EXPECT_EQ(kit->text("SttErgebnis", AT_text), "an");
  ASSERT_TRUE(kit->click("ChkOption"));
  EXPECT_EQ(kit->text("SttErgebnis", AT_text), "aus");
  // Choosing RdbB must also switch RdbA off, so both flags are checked.
  ASSERT_TRUE(kit->click("RdbB"));
  EXPECT_EQ(kit->integer("RdbA", AT_active), 0);
  EXPECT_EQ(kit->integer("RdbB", AT_active), 1);
  EXPECT_EQ(kit->text("SttErgebnis", AT_text), "B gewaehlt");
  // Nine characters are typed and eight arrive: the field cuts the input before its rule sees it,
  // so "123456789" becomes "12345678".
  ASSERT_TRUE(kit->type("EdtEingabe", "123456789"));
  EXPECT_EQ(kit->text("SttErgebnis", AT_text), "T:12345678");
  ASSERT_TRUE(kit->choose("LstPunkte", 2));
  EXPECT_EQ(kit->text("SttErgebnis", AT_text), "L2 zwei");
  // The list has 3 items, so a choice of the fifth is refused.
  EXPECT_FALSE(kit->choose("LstPunkte", 5));
  ASSERT_TRUE(kit->choose("PopEinheit", 2));
  EXPECT_EQ(kit->text("SttErgebnis", AT_text), "P2");
  ASSERT_TRUE(kit->click("MItemZweit"));
  EXPECT_EQ(kit->integer("FZweit", AT_visible), 1);
}

// Covers both outcomes of a close. FZweit has a rule that calls Geschlossen; FDrittes is simply
// hidden by the kit. A window that is hidden already cannot be closed again.
TEST_F(KitTest, ClosingAWindowRunsItsRuleOrHidesIt) {
  // FZweit is hidden after the start, and this menu item shows it.
  ASSERT_TRUE(kit->click("MItemZweit"));
  ASSERT_TRUE(kit->close("FZweit"));
  EXPECT_EQ(calls.geschlossen, 1);
  EXPECT_EQ(kit->integer("FZweit", AT_visible), 0);
  DM_Value on = boolean_value(1);
  ASSERT_EQ(DM_SetValue(kit->id("FDrittes"), AT_visible, 0, &on, 0), 1);
  ASSERT_TRUE(kit->close("FDrittes"));
  EXPECT_EQ(kit->integer("FDrittes", AT_visible), 0);
  EXPECT_FALSE(kit->close("FDrittes"));
}

TEST_F(KitTest, TimerRunsItsRuleOnEachTickWhileActive) {
  // The timer is not active yet, so a tick given by hand is refused as well.
  EXPECT_FALSE(kit->fire_timer("TimTakt"));
  DM_Value on = boolean_value(1);
  ASSERT_EQ(DM_SetValue(kit->id("TimTakt"), AT_active, 0, &on, 0), 1);
  ASSERT_TRUE(kit->fire_timer("TimTakt"));
  EXPECT_EQ(kit->integer("Takte", AT_value), 1);
  kit->run_for(200);
  // A lower bound, since the number of ticks in a stretch of running time can vary; one more than
  // the tick fired by hand is enough.
  EXPECT_GE(kit->integer("Takte", AT_value), 2);
  on.value.boolean = 0;
  DM_SetValue(kit->id("TimTakt"), AT_active, 0, &on, 0);
  // The count is taken after the timer is off because its value is not known beforehand. The
  // further run must leave it as it is.
  int now = kit->integer("Takte", AT_value);
  kit->run_for(80);
  EXPECT_EQ(kit->integer("Takte", AT_value), now);
}

TEST_F(KitTest, EventLoopRunsTimersUntilARuleStopsTheDialog) {
  // Must succeed before the loop is entered: with no active timer whose rule stops the dialog,
  // DM_EventLoop would have no reason to return and the test would hang.
  ASSERT_TRUE(start_timer_stopping_after(3));
  EXPECT_EQ(DM_EventLoop(0), 1);
  EXPECT_EQ(kit->integer("Takte", AT_value), 3);
  // Beendet is counted once, so stopping from inside a rule runs the exit rule too.
  EXPECT_EQ(calls.beendet, 1);
}

TEST_F(KitTest, CanvasKeepsItsDisplayListWithTheContextOfEachItem) {
  // PushZeichne sits in a window that is hidden at the start, so that window is opened first.
  ASSERT_TRUE(kit->click("MItemZweit"));
  ASSERT_TRUE(kit->click("PushZeichne"));
  dialogkit::test::Canvas c = kit->canvas("CnvGrafik");
  ASSERT_TRUE(c.initialised);
  EXPECT_EQ(c.width, 100);
  EXPECT_EQ(c.height, 50);
  EXPECT_EQ(c.refreshes, 1);
  // Zeichne draws a line, a text and an icon, and changes the graphics context between the text
  // and the icon. The line must still show Rot on Blau afterwards and the icon ColBlack: each item
  // keeps the context it was drawn with.
  ASSERT_EQ(c.items.size(), 3u);
  EXPECT_EQ(c.items[0].kind, "line");
  EXPECT_EQ(c.items[0].x2, 100);
  EXPECT_EQ(c.items[0].y2, 50);
  EXPECT_EQ(c.items[0].line_width, 2);
  EXPECT_EQ(c.items[0].line_style, FG_LINE_dotted);
  EXPECT_EQ(c.items[0].foreground, "Rot");
  EXPECT_EQ(c.items[0].background, "Blau");
  EXPECT_EQ(c.items[0].font, "Schrift");
  EXPECT_EQ(c.items[1].kind, "text");
  EXPECT_EQ(c.items[1].text, "Achse");
  EXPECT_EQ(c.items[2].kind, "icon");
  EXPECT_EQ(c.items[2].icon, "Symbol");
  EXPECT_EQ(c.items[2].foreground, "ColBlack");
  // Once the canvas is released, drawing must be refused with a hint at the missing FG_InitCanvas.
  EXPECT_EQ(FG_DeInitCanvas(kit->id("CnvGrafik")), 1);
  kit->clear_log();
  EXPECT_EQ(FG_Line(kit->id("CnvGrafik"), 0, 0, 1, 1), 0);
  EXPECT_TRUE(log_has(*kit, "FG_InitCanvas first"));
  EXPECT_EQ(FG_InitCanvas(kit->id("SttGruss"), 10, 10), 0);
}

TEST_F(KitTest, CanvasInputGoesToItsBoundFunction) {
  // CF_Test copies the event into calls, so it can be checked after the call is over.
  DM_CanvasEvent e{FG_EV_button_press, 1, 20, 30};
  ASSERT_TRUE(kit->canvas_input("CnvGrafik", e));
  ASSERT_EQ(calls.canvas_events.size(), 1u);
  EXPECT_EQ(calls.canvas_events[0].kind, FG_EV_button_press);
  EXPECT_EQ(calls.canvas_events[0].x, 20);
  EXPECT_EQ(calls.canvas_events[0].y, 30);
}

TEST_F(KitTest, MessageBoxIsAnsweredByThePolicyWithTheButtonsPosition) {
  plat::clear_message_box_log();
  // The policy stands in for the operator and answers No without showing a box. TearDown takes it
  // out again, so later tests are not answered by it.
  plat::set_message_box_policy([](const char*, const char*, unsigned) { return plat::IDNO; });
  ASSERT_TRUE(kit->click("PushFrage"));
  // The box offers Yes, No and Cancel. No is the second of them, so the rule gets 2, its position
  // from the left, and not the numeric value of IDNO.
  EXPECT_EQ(kit->text("SttErgebnis", AT_text), "A2");
  auto log = plat::message_box_log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text, "Weiter?");
  EXPECT_EQ(log[0].title, "Frage");
  EXPECT_EQ(log[0].type, plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION | plat::MB_DEFBUTTON2);
}

TEST_F(KitTest, KeyMessagesReachTheHooksWithWindowsCodes) {
  DM_InstallHook(DM_HOOK_CONTROL, kittest::control_hook, nullptr);
  DM_InstallHook(DM_HOOK_TOPLEVEL, kittest::toplevel_hook, nullptr);
  ASSERT_TRUE(kit->key("EdtEingabe", 0x6B, true));         // VK_ADD pressed
  ASSERT_TRUE(kit->key("EdtEingabe", 0x6B, true, true));   // held: a repeat
  ASSERT_TRUE(kit->key("EdtEingabe", 0x6B, false, true));  // the screen's autorepeat release: dropped
  ASSERT_TRUE(kit->key("EdtEingabe", 0x6B, false));        // released
  // Four key calls but three messages: the call for the autorepeat release is accepted and passes
  // nothing to the hook.
  ASSERT_EQ(calls.control_messages.size(), 3u);
  const DM_Message& down = calls.control_messages[0];
  EXPECT_EQ(down.message, static_cast<uint32_t>(DM_WM_KEYDOWN));
  EXPECT_EQ(down.wParam, 0x6Bu);
  // Windows keeps the scan code in bits 16 to 23 of lParam; 0x4E is the plus key of the number
  // pad.
  EXPECT_EQ((down.lParam >> 16) & 0xFF, 0x4E);
  // Bit 30 tells whether the key was down before the message: clear for the first press, set for
  // the repeat that follows it.
  EXPECT_EQ(down.lParam & (1 << 30), 0);
  EXPECT_NE(calls.control_messages[1].lParam & (1 << 30), 0);
  EXPECT_EQ(calls.control_messages[1].message, static_cast<uint32_t>(DM_WM_KEYDOWN));
  EXPECT_EQ(calls.control_messages[2].message, static_cast<uint32_t>(DM_WM_KEYUP));
  ASSERT_TRUE(kit->key("FHaupt", 0x6D, true));  // VK_SUBTRACT on the window itself
  // Exactly one message here also shows that the keys sent to EdtEingabe did not reach the
  // top-level hook.
  ASSERT_EQ(calls.toplevel_messages.size(), 1u);
  EXPECT_EQ((calls.toplevel_messages[0].lParam >> 16) & 0xFF, 0x4A);
  DM_Message dde{nullptr, 0x3E0, 0, 0};
  EXPECT_EQ(DM_SendHookMessage(DM_HOOK_TOPLEVEL, &dde), 1);
  EXPECT_EQ(calls.toplevel_messages.back().message, 0x3E0u);
}

TEST_F(KitTest, ExitRuleRunsOnceWhenTheDialogStops) {
  EXPECT_EQ(DM_StopDialog(kit->dialog()), 1);
  // A second stop answers 1 like the first but must not run the exit rule again, so beendet stays
  // at 1.
  EXPECT_EQ(DM_StopDialog(kit->dialog()), 1);
  EXPECT_EQ(calls.beendet, 1);
  EXPECT_EQ(DM_EventLoop(0), 1);  // returns at once: the dialog has stopped
}

TEST_F(KitTest, UnboundOrMistypedCallsAreLoggedAndTheRuleGoesOn) {
  kuvtest::write_file(kuvtest::test_folder() + "/aufrufe.lua",
                      "dialog \"AUFRUFE\" {\n"
                      "  on_start = function(self)\n"
                      "    NichtGebunden(1)\n"
                      "    TestText(\"kein int\")\n"
                      "    TestHalb(1.0, 2.0)\n"
                      "    TextAufrufTest(1)\n"
                      "    TestText(4294967296)\n"
                      "    Fertig.value = 1\n"
                      "  end,\n"
                      "  variable \"Fertig\" { value = 0 },\n"
                      "}\n"
                      "extern \"NichtGebunden\" \"integer(integer)\"\n"
                      "extern \"TestText\" \"string(integer)\"\n"
                      "extern \"TestHalb\" \"double(double)\"\n"
                      "extern \"TextAufrufTest\" \"integer(integer)\"\n");
  // A second driver beside the fixture's own, because these faulty calls need a dialog of their
  // own.
  Driver d(false);
  ASSERT_TRUE(d.load("aufrufe.lua", kittest::functions(), kittest::record_functions()));
  ASSERT_TRUE(d.start());
  // The assignment to Fertig stands behind the five faulty calls, so the 1 proves that none of
  // them ended the rule.
  EXPECT_EQ(d.integer("Fertig", AT_value), 1);
  EXPECT_TRUE(log_has(d, "aufrufe.lua:3: NichtGebunden is not bound"));
  EXPECT_TRUE(log_has(d, "aufrufe.lua:4: TestText: argument 1 is no integer"));
  EXPECT_TRUE(log_has(d, "aufrufe.lua:5: TestHalb takes 1 arguments, 2 given"));
  EXPECT_TRUE(log_has(d, "aufrufe.lua:6: TextAufrufTest is bound as a record function"));
  // 4294967296 is 2 to the power of 32, one more than 32 bits can hold. Cut to 32 bits it would
  // become 0 and pass unnoticed; it must be refused like a value that is no integer.
  EXPECT_TRUE(log_has(d, "aufrufe.lua:7: TestText: argument 1 is no integer"));
}

// A dialog text and a piece of the log line its refusal must leave. A null text stands for no file
// at all.
struct BadFile {
  const char* name;
  const char* text;
  const char* logged;
};

// The case prints as its name, so test names stay readable and stable.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class LoaderRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(LoaderRefuses, WithTheFilesLine) {
  std::string path = kuvtest::test_folder() + "/kaputt.lua";
  // The rows share one file name, so the row without a text has to remove what an earlier row
  // wrote.
  if (GetParam().text) kuvtest::write_file(path, GetParam().text);
  else std::remove(path.c_str());
  Driver d(false);
  d.clear_log();
  EXPECT_FALSE(d.load("kaputt.dll", {}));
  EXPECT_TRUE(log_has(d, GetParam().logged)) << (d.log().empty() ? "(no log)" : d.log().back());
  // A refused file must leave nothing behind: not even the dialog's own name may be found.
  EXPECT_EQ(DM_PathToID(0, "KAPUTT"), 0u);
}

// The line numbers count within each row's text. In DuplicateLabel the second FA is a static text
// inside another window, so labels are unique across the whole dialog whatever their class or
// depth. In UnknownAttribute the line is that of the object, 2, and not that of farbe, 3.
INSTANTIATE_TEST_SUITE_P(
    Kit, LoaderRefuses,
    ::testing::Values(
        BadFile{"DuplicateLabel",
                "dialog \"KAPUTT\" {\n  window \"FA\" {},\n  window \"FB\" {\n    statictext \"FA\" {},\n  },\n}\n",
                "kaputt.lua:4: label FA is declared twice (first at line 2)"},
        BadFile{"LabelOf25",
                "dialog \"KAPUTT\" {\n  window \"F1234567890123456789012345\" {},\n}\n",
                "kaputt.lua:2: label F1234567890123456789012345 is longer than 24 characters"},
        BadFile{"UnknownAttribute", "dialog \"KAPUTT\" {\n  window \"FA\" {\n    farbe = 3,\n  },\n}\n",
                "kaputt.lua:2: FA (window) has no attribute farbe"},
        BadFile{"AttributeOfAnotherClass", "dialog \"KAPUTT\" {\n  pushbutton \"PA\" { maxchars = 3 },\n}\n",
                "kaputt.lua:2: PA (pushbutton) has no attribute maxchars"},
        BadFile{"LuaSyntax", "dialog \"KAPUTT\" {\n  window \"FA\" {\n}\n", "kaputt.lua:"},
        BadFile{"NoDialog", "local x = 1\n", "declares no dialog"},
        BadFile{"TwoDialogs", "dialog \"KAPUTT\" {}\ndialog \"ZWEI\" {}\n", "kaputt.lua:2: a dialog file declares one dialog"},
        BadFile{"BadSignature", "dialog \"KAPUTT\" {}\nextern \"F\" \"integer(long)\"\n",
                "kaputt.lua:2: extern F: unknown argument type \"long\""},
        BadFile{"Missing", nullptr, "cannot be opened"}),
    kuvtest::RowName());

TEST(KitRules, RunawayRuleIsEndedAndFilesAndProcessesAreOutOfReach) {
  kuvtest::write_file(kuvtest::test_folder() + "/schleife.lua",
                      "dialog \"SCHLEIFE\" {\n"
                      "  variable \"Danach\" { value = 0 },\n"
                      "  variable \"Bibliotheken\" { value = 0 },\n"
                      "  window \"FA\" { visible = true,\n"
                      "    pushbutton \"PushEwig\" { xleft = 0, ytop = 0, width = 10, height = 10,\n"
                      "      on_select = function(self) while true do end end },\n"
                      "    pushbutton \"PushDanach\" { xleft = 0, ytop = 20, width = 10, height = 10,\n"
                      "      on_select = function(self) Danach.value = 1 end },\n"
                      "  },\n"
                      "  on_start = function(self)\n"
                      "    Bibliotheken.value = (io == nil and os == nil and dofile == nil and loadfile == nil) and 1 or 0\n"
                      "  end,\n"
                      "}\n");
  Driver d(false);
  ASSERT_TRUE(d.load("schleife.lua", {}));
  ASSERT_TRUE(d.start());
  EXPECT_EQ(d.integer("Bibliotheken", AT_value), 1);
  // The click still counts as taken although its rule is cut off. Without the kit's limit the
  // endless loop would never give control back to the test.
  EXPECT_TRUE(d.click("PushEwig"));
  EXPECT_TRUE(log_has(d, "schleife.lua:6: the rule runs too long and is ended")) << d.log().back();
  // Shows that ending one rule leaves the dialog usable for the next.
  EXPECT_TRUE(d.click("PushDanach"));
  EXPECT_EQ(d.integer("Danach", AT_value), 1);
}

TEST(KitLoader, WindowsNameOfTheDialogFileFindsTheKitsFileWithoutRegardToCase) {
  kuvtest::write_file(kuvtest::test_folder() + "/kleiner.lua", "dialog \"KLEIN\" {}\n");
  Driver d(false);
  // Both the case and the ending differ from the file on disk: KLEINER.DLL has to lead to
  // kleiner.lua, also where file names are case-sensitive.
  EXPECT_TRUE(d.load("KLEINER.DLL", {}));
  EXPECT_NE(d.id("KLEIN"), 0u);
}

// Children added to a declaration's table after its attributes keep the
// order they were added in (the table's list part is read in order, not in
// the order of the table's hash).
TEST(KitLoader, ChildrenAddedAfterTheAttributesKeepTheirOrder) {
  // The named attributes fill the hash part of w first, so children added later can land there
  // before Lua moves them to the array part. Sizes from 1 to 16 take the table through several of
  // these regroupings.
  kuvtest::write_file(
      kuvtest::test_folder() + "/reihe.lua",
      "local d = {}\n"
      "for n = 1, 16 do\n"
      "  local w = { xleft = 0, ytop = 0, width = 100, height = 100, title = \"R\", visible = "
      "false }\n"
      "  for k = 1, n do w[#w + 1] = statictext (\"Stt\" .. n .. \"_\" .. k) { text = \"\" } end\n"
      "  d[#d + 1] = window (\"FReihe\" .. n) (w)\n"
      "end\n"
      "dialog \"REIHE\" (d)\n");
  Driver d(false);
  ASSERT_TRUE(d.load("reihe.lua", {}));
  for (int n = 1; n <= 16; ++n) {
    std::string w = "FReihe" + std::to_string(n);
    ASSERT_EQ(d.integer(w, AT_childcount), n);
    // Children count from 1, as in Lua, so child k of window n must carry the label "Stt", n, "_",
    // k.
    for (int k = 1; k <= n; ++k)
      EXPECT_EQ(d.object_label(w, AT_child, k), "Stt" + std::to_string(n) + "_" + std::to_string(k))
          << w;
  }
}

// A label's characters are ASCII letters, digits and "_" in every locale:
// with a single-byte German locale an umlaut is a letter to the C library,
// and the same dialog file would load there and be refused elsewhere.
TEST(KitLoader, LabelWithAnUmlautIsRefusedInASingleByteLocaleToo) {
  const kuvtest::CommaLocale latin1 = kuvtest::make_comma_locale("ISO-8859-1");
  // The locale cannot be had on every machine, so its absence skips the test and does not fail it.
  if (!latin1.ok()) GTEST_SKIP() << latin1.missing;
  // The text is split after \xfc because a hex escape takes in as many hex digits as follow, and
  // the "f" of the label is one.
  kuvtest::write_file(kuvtest::test_folder() + "/umlaut.lua",
                      "dialog \"UMLAUT\" {\n  window \"Pr\xfc"
                      "f\" {},\n}\n");
  ::setenv("LOCPATH", latin1.folder.c_str(), 1);  // the test main puts it back
  // Copied into a string because a later setlocale call may overwrite the text this pointer leads
  // to.
  const std::string before = std::setlocale(LC_CTYPE, nullptr);
  const bool taken = std::setlocale(LC_CTYPE, latin1.name.c_str()) != nullptr;
  // Kept for a check further down. An assertion here would leave the test at once, with the
  // foreign locale still set for the tests that follow.
  const bool umlaut_is_a_letter = std::isalpha(0xfc) != 0;
  Driver d(false);
  d.clear_log();
  const bool loaded = d.load("umlaut.lua", {});
  std::setlocale(LC_CTYPE, before.c_str());
  ASSERT_TRUE(taken) << latin1.name;
  ASSERT_TRUE(umlaut_is_a_letter);  // the locale the fault showed in
  EXPECT_FALSE(loaded);
  EXPECT_TRUE(log_has(d,
                      "umlaut.lua:2: label Pr\xfc"
                      "f holds the character '\xfc'"))
      << (d.log().empty() ? "(no log)" : d.log().back());
}

// The upper limit itself: F and 23 digits make 24 characters, the longest label the loader takes.
TEST(KitLoader, LabelOf24CharactersIsAccepted) {
  kuvtest::write_file(kuvtest::test_folder() + "/lang.lua",
                      "dialog \"LANG\" {\n  window \"F12345678901234567890123\" {},\n}\n");
  Driver d(false);
  ASSERT_TRUE(d.load("lang.lua", {}));
  EXPECT_NE(d.id("F12345678901234567890123"), 0u);
}

TEST(KitStart, InitializeRemovesTheKitsOwnOptions) {
  // Arrays and not literals, because argv holds pointers to writable text, as main gets it.
  char a0[] = "kuvxp", a1[] = "-IDMfont", a2[] = "1", a3[] = "datei.dll", a4[] = "gcd";
  char* argv[] = {a0, a1, a2, a3, a4, nullptr};
  int argc = 5;
  Driver d(false);
  EXPECT_EQ(DM_Initialize(&argc, argv, 0), 1);
  // The option and its value "1" both go, so 5 words become 3. The rest close up in their order,
  // and the null that ends the list moves along to argv[3].
  ASSERT_EQ(argc, 3);
  EXPECT_STREQ(argv[0], "kuvxp");
  EXPECT_STREQ(argv[1], "datei.dll");
  EXPECT_STREQ(argv[2], "gcd");
  EXPECT_EQ(argv[3], nullptr);
  EXPECT_EQ(DM_Control(0, 8, 10), 1);
}

struct ScreenCase {
  const char* name;
  const char* setting;  // nullptr: unset
  int width;
  int height;
};

// The case prints as its name, so test names stay readable and stable.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class ScreenSize : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenSize, ComesFromKuvScreenOrTheDefault) {
  const ScreenCase& c = GetParam();
  Driver d(false);
  // Set after the driver is built, so the size has to be taken from the variable no earlier than
  // this. It is removed again before the checks, so it cannot reach the next row.
  if (c.setting) ::setenv("KUV_SCREEN", c.setting, 1);
  int w = 0, h = 0;
  DM_GetScreenSize(&w, &h);
  ::unsetenv("KUV_SCREEN");
  EXPECT_EQ(w, c.width);
  EXPECT_EQ(h, c.height);
}

// The whole setting has to fit the form: "800x600x" starts well, but its trailing x sends both
// numbers back to the default of 1024 by 768.
INSTANTIATE_TEST_SUITE_P(Kit, ScreenSize,
                         ::testing::Values(ScreenCase{"Set", "1280x1024", 1280, 1024},
                                           ScreenCase{"Unset", nullptr, 1024, 768},
                                           ScreenCase{"Bad", "breit", 1024, 768},
                                           ScreenCase{"Trailing", "800x600x", 1024, 768}),
                         kuvtest::RowName());
