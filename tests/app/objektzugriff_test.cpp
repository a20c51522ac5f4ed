// The shell's object access against the dialog kit: one attribute per
// operation, names resolved anew, set options passed through, bounded
// copies of the kit's texts, the locked group boxes, list filling and
// queued events.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "app/nachbarn.h"
#include "app/objektzugriff.h"
#include "dialogkit/dialogkit.h"
#include "dialogkit/testdriver.h"
#include "fixture.h"
#include "row_name.h"

namespace {

// The set options the kit received, seen by standing in front of the kit's
// DM_SetValue and handing every call on to it.
std::vector<int> set_options;

// Runs the object functions on a dialog loaded from app/objektzugriff.lua and reads the results
// back through the test driver or the matching getters. The functions reach the kit through the
// table kit_aufrufe, where this function takes the place of DM_SetValue, notes the options and
// passes the call on. The noted options are shared by all tests here, so the fixture empties them
// once its dialog has started. The parameterised suites derive from the same fixture, which gives
// each row a fresh dialog.
DM_Boolean set_value(DM_ID object, DM_Attribute attribute, int index, DM_Value* value,
                     int options) {
  set_options.push_back(options);
  // Calls the kit directly. Going through kit_aufrufe would lead back into this function without
  // end.
  return DM_SetValue(object, attribute, index, value, options);
}

class Objektzugriff : public ::testing::Test {
 protected:
  void SetUp() override {
    // The source must be in the test folder before the load below, under the same base name,
    // sicht.
    kuvtest::write_file(kuvtest::test_folder() + "/sicht.lua",
                        kuvtest::read_file(kuvtest::source_file("app/objektzugriff.lua")));
    kit = std::make_unique<dialogkit::test::Driver>(false);
    // A failed load or start ends SetUp here, and the test framework then skips the test body, so
    // no test works on a missing dialog.
    ASSERT_TRUE(kit->load("sicht.dll", {}));
    ASSERT_TRUE(kit->start());
    // Emptied only after the start: the replacement below is not taken out when a test ends, so
    // sets made through the table while a later dialog starts would be noted as well.
    set_options.clear();
    kit_aufrufe.DM_SetValue = set_value;
  }
  void TearDown() override { kit.reset(); }
  std::unique_ptr<dialogkit::test::Driver> kit;
};

TEST_F(Objektzugriff, ChildNameIsTheOneBasedChildsLabelCutTo24) {
  char puffer[32];
  std::memset(puffer, '#', sizeof puffer);
  HoleChildName("GboxFrei", puffer, 1);
  // The label fills indexes 0 to 23 and the terminator index 24, so index 25 must keep its mark.
  EXPECT_STREQ(puffer, "Stt_genau_vierundzwanzig");
  EXPECT_EQ(puffer[25], '#');  // nothing behind the 25 characters the caller holds
  HoleChildName("GboxFrei", puffer, 2);
  EXPECT_STREQ(puffer, "SttKurz");
  HoleChildName("GboxFrei", puffer, 9);
  // A child number beyond the three children empties the buffer, so the name from the call before
  // does not remain. An unknown parent does the same below.
  EXPECT_STREQ(puffer, "");
  HoleChildName("Unbekannt", puffer, 1);
  EXPECT_STREQ(puffer, "");
}

TEST_F(Objektzugriff, LockedGroupBoxesCountNoChildren) {
  EXPECT_EQ(HoleChildcount("GboxTasten"), 0);
  // The kit itself counts two children, so the 0 above is the object access refusing this box. A
  // caller cannot tell it from the 0 for an unknown name.
  EXPECT_EQ(kit->integer("GboxTasten", AT_childcount), 2);
  EXPECT_EQ(HoleChildcount("GboxFrei"), 3);
  EXPECT_EQ(HoleChildcount("Unbekannt"), 0);
}

struct ListCase {
  const char* name;
  int count;   // texts handed over
  int wanted;  // wanted selection
  int active;  // selection afterwards
  int visible;
  int items;   // items afterwards
};

// The case prints as its name, so test names stay readable and stable.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class FuelleListeCases : public Objektzugriff, public ::testing::WithParamInterface<ListCase> {};

TEST_P(FuelleListeCases, FillsChoosesAndShows) {
  const ListCase& c = GetParam();
  char eins[] = "eins", zwei[] = "zwei", drei[] = "drei";
  char* texte[] = {eins, zwei, drei, nullptr};
  // One slot more than the largest count, so the list ends with a null pointer; with a count of 0
  // it begins with one.
  char* liste[4] = {nullptr, nullptr, nullptr, nullptr};
  for (int i = 0; i < c.count; ++i) liste[i] = texte[i];
  FuelleListe("LstbAuswahl", 99, c.wanted, liste);
  std::strcpy(eins, "xxxx");  // the kit holds copies
  EXPECT_EQ(kit->integer("LstbAuswahl", AT_activeitem), c.active);
  EXPECT_EQ(kit->integer("LstbAuswahl", AT_visible), c.visible);
  EXPECT_EQ(kit->integer("LstbAuswahl", AT_itemcount), c.items);
  // With no texts the old items stay, so the first is still the dialog's own "a".
  if (c.count > 0) EXPECT_EQ(kit->text("LstbAuswahl", AT_text, 1), "eins");
  else EXPECT_EQ(kit->text("LstbAuswahl", AT_text, 1), "a");
}

// A wanted selection counts from 1 and may equal the number of texts: 3 of 3 stays, while 5 of 3
// falls back to 1. The empty list is hidden and ignores the wanted 1, keeping its two items with
// the second active.
INSTANTIATE_TEST_SUITE_P(Shell, FuelleListeCases,
                         ::testing::Values(ListCase{"EmptyHidesAndKeeps", 0, 1, 2, 0, 2},
                                           ListCase{"WantedBeyondCountGivesOne", 3, 5, 1, 1, 3},
                                           ListCase{"WantedTwoStays", 3, 2, 2, 1, 3},
                                           ListCase{"WantedLastStays", 3, 3, 3, 1, 3}),
                         kuvtest::RowName());

struct OptionCase {
  const char* name;
  int (*setter)(const char*, int, int);
  const char* object;
  int flag;
  int option;
};

// The case prints as its name, so test names stay readable and stable.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class SetOptions : public Objektzugriff, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(SetOptions, FlagOneGivesTheKitsOptionTwo) {
  const OptionCase& c = GetParam();
  EXPECT_EQ(c.setter(c.object, 1, c.flag), 1);
  // One setter call must cause exactly one set in the kit. The check is fatal because the next
  // line reads the first element.
  ASSERT_EQ(set_options.size(), 1u);
  EXPECT_EQ(set_options[0], c.option);
}

// Flag 1 becomes option 2 and flag 0 stays 0, tried through three setters for different
// attributes.
INSTANTIATE_TEST_SUITE_P(
    Shell, SetOptions,
    ::testing::Values(OptionCase{"ValueWithFlag", SetzeValue, "KUVXP.GCD", 1, 2},
                      OptionCase{"ValueWithout", SetzeValue, "KUVXP.GCD", 0, 0},
                      OptionCase{"VisibleWithFlag", SetzeVisible, "SttText", 1, 2},
                      OptionCase{"VisibleWithout", SetzeVisible, "SttText", 0, 0},
                      OptionCase{"UserdataWithFlag", SetzeUserdata, "SttText", 1, 2},
                      OptionCase{"UserdataWithout", SetzeUserdata, "SttText", 0, 0}),
    kuvtest::RowName());

struct PairCase {
  const char* name;
  int (*setter)(const char*, int);
  int (*getter)(const char*);
  int value;
};

// The case prints as its name, so test names stay readable and stable.
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class SetterGetterPairs : public Objektzugriff, public ::testing::WithParamInterface<PairCase> {};

TEST_P(SetterGetterPairs, GiveBackWhatWasSetAndZeroForUnknownNames) {
  const PairCase& c = GetParam();
  EXPECT_EQ(c.setter("GboxFrei", c.value), 1);
  EXPECT_EQ(c.getter("GboxFrei"), c.value);
  // A setter reports an unknown name by answering 0. The getter's 0 is ambiguous, since an
  // attribute can also hold 0.
  EXPECT_EQ(c.setter("Unbekannt", c.value), 0);
  EXPECT_EQ(c.getter("Unbekannt"), 0);
}

INSTANTIATE_TEST_SUITE_P(Shell, SetterGetterPairs,
                         ::testing::Values(PairCase{"Xleft", SetzeXleft, HoleXleft, 103},
                                           PairCase{"Ytop", SetzeYtop, HoleYtop, 82},
                                           PairCase{"Width", SetzeWidth, HoleWidth, 250},
                                           PairCase{"Height", SetzeHeight, HoleHeight, 17},
                                           PairCase{"Xraster", SetzeXraster, HoleXraster, 10},
                                           PairCase{"Yraster", SetzeYraster, HoleYraster, 16}),
                         kuvtest::RowName());

TEST_F(Objektzugriff, ContentIsCopiedWithinTheCallersBuffer) {
  char puffer[8];
  std::memset(puffer, '#', sizeof puffer);
  // The size includes the terminator: of the ten characters four fit, the zero goes to index 4,
  // and index 5 keeps its mark.
  EXPECT_EQ(HoleContent("EdtInhalt", puffer, 5), 1);
  EXPECT_STREQ(puffer, "1234");
  EXPECT_EQ(puffer[5], '#');
  char gross[32];
  EXPECT_EQ(HoleContent("EdtInhalt", gross, sizeof gross), 1);
  EXPECT_STREQ(gross, "1234567890");
  // A failed read also empties the buffer, so the ten characters from the call before are gone.
  EXPECT_EQ(HoleContent("Unbekannt", gross, sizeof gross), 0);
  EXPECT_STREQ(gross, "");
  EXPECT_EQ(HoleContent("SttText", gross, sizeof gross), 0);  // a static text has no content
}

TEST_F(Objektzugriff, EventsQueueToKnownObjectsOnly) {
  EXPECT_EQ(SendeEreignis("Unbekannt", 4, 1001), 0);
  EXPECT_EQ(SendeEreignis("FKuv", 4, 1001), 1);
  EXPECT_EQ(SendeEreignis("FKuv", 1, 1003), 1);
  EXPECT_EQ(kit->text("Ereignisse", AT_value), "");  // not before the loop runs
  kit->run_until_idle();
  // The events arrive in the order they were sent, each as third argument, equals sign, second
  // argument: 4 and 1001 give "1001=4;". The refused event leaves no trace.
  EXPECT_EQ(kit->text("Ereignisse", AT_value), "1001=4;1003=1;");
}

TEST_F(Objektzugriff, TextsFlagsAndResources) {
  EXPECT_EQ(SetzeText("SttText", "Hallo", 0), 1);
  EXPECT_EQ(kit->text("SttText", AT_text), "Hallo");
  // SetzeAttr gives no result that is checked here, so only reading the title back shows that it
  // worked. SetzeTitle then writes the same attribute.
  SetzeAttr("FKuv", "Titel", 0, AT_title);
  EXPECT_EQ(kit->text("FKuv", AT_title), "Titel");
  EXPECT_EQ(SetzeTitle("FKuv", "Zweiter", 0), 1);
  EXPECT_EQ(kit->text("FKuv", AT_title), "Zweiter");
  EXPECT_EQ(SetzeInhalt("EdtInhalt", "neu", 0), 1);
  EXPECT_EQ(kit->text("EdtInhalt", AT_text), "neu");
  SetzeValueText("KUVXP.Gklasse", "6H");
  // The name works with and without the leading KUVXP: the value set under the long name is read
  // under the short one.
  EXPECT_EQ(kit->text("Gklasse", AT_value), "6H");
  EXPECT_EQ(SetzeSensitive("SttText", 0), 1);
  EXPECT_EQ(kit->integer("SttText", AT_sensitive), 0);
  EXPECT_EQ(SetzeMoveable("FKuv", 0), 1);
  EXPECT_EQ(SetzeSizeable("FKuv", 0), 1);
  EXPECT_EQ(SetzeCloseable("FKuv", 0), 1);
  EXPECT_EQ(kit->integer("FKuv", AT_closeable), 0);
  EXPECT_EQ(HoleVisible("FKuv"), 1);
  EXPECT_EQ(SetzeVsbVisible("LstbAuswahl", 1), 1);
  EXPECT_EQ(SetzeActiveitem("LstbAuswahl", 1), 1);
  EXPECT_EQ(HoleActiveitem("LstbAuswahl"), 1);
  EXPECT_EQ(SetzeItemcount("LstbAuswahl", 5), 1);
  EXPECT_EQ(kit->integer("LstbAuswahl", AT_itemcount), 5);
  EXPECT_EQ(SetzeMaxchars("EdtInhalt", 2), 1);
  EXPECT_EQ(SetzeBgc("SttText", "Rot"), 1);
  EXPECT_EQ(kit->object_label("SttText", AT_bgc), "Rot");
  EXPECT_EQ(SetzeBgc("SttText", "B_daso_mbe"), 0);  // a tile is no colour
  // The colour is set on the group box default and read at GboxFrei, which shows that the box
  // inherits it.
  EXPECT_EQ(SetzeBgc("KUVXP.GROUPBOX", "Weiss"), 1);
  EXPECT_EQ(kit->object_label("GboxFrei", AT_bgc), "Weiss");
  EXPECT_EQ(SetzePicture("B_Logostart", "B_daso_mbe"), 1);
  EXPECT_EQ(kit->object_label("B_Logostart", AT_picture), "B_daso_mbe");
  EXPECT_EQ(SetzeUserdata("PushTaste1", 4, 1), 1);
  EXPECT_EQ(HoleUserdata("PushTaste1"), 4);
  EXPECT_EQ(SetzeActive("SttText", 1), 0);  // a static text has no .active
  EXPECT_EQ(HoleActive("SttText"), 0);
  EXPECT_EQ(HoleValue("KUVXP.GCD"), 0);
}

TEST_F(Objektzugriff, MessageBoxAttributes) {
  EXPECT_EQ(SetzeButton("Messagebox1", DM_MB_yes, 1), 1);
  EXPECT_EQ(SetzeButton("Messagebox1", DM_MB_no, 2), 1);
  // DM_MB_none is accepted like a real button at indexes 1 to 3, while the call for index 4
  // answers 0.
  EXPECT_EQ(SetzeButton("Messagebox1", DM_MB_none, 3), 1);
  EXPECT_EQ(SetzeButton("Messagebox1", DM_MB_ok, 4), 0);
  EXPECT_EQ(SetzeIcon("Messagebox1", DM_ICON_warning), 1);
  EXPECT_EQ(SetzeDefbutton("Messagebox1", 2), 1);
  EXPECT_EQ(kit->integer("Messagebox1", AT_button, 2), DM_MB_no);
  EXPECT_EQ(kit->integer("Messagebox1", AT_icon), DM_ICON_warning);
  EXPECT_EQ(kit->integer("Messagebox1", AT_defbutton), 2);
}

TEST_F(Objektzugriff, SetByKind) {
  std::string lang(300, 'x');
  // Of the 300 characters 183 reach the object, so longer texts are cut without any report to the
  // caller.
  SetzeNachArt(1, "SttText", lang.c_str(), 0, 0);
  EXPECT_EQ(kit->text("SttText", AT_text), std::string(183, 'x'));
  // Kinds 3, 4 and 5 take their value from the fourth argument and accept a null text. Here 0
  // hides the object although the last argument is 1; below, 7 becomes the variable's value and 0
  // clears closeable.
  SetzeNachArt(3, "SttText", nullptr, 0, 1);
  EXPECT_EQ(kit->integer("SttText", AT_visible), 0);
  SetzeNachArt(4, "KUVXP.GCD", nullptr, 7, 0);
  EXPECT_EQ(HoleValue("KUVXP.GCD"), 7);
  SetzeNachArt(5, "FKuv", nullptr, 0, 0);
  EXPECT_EQ(kit->integer("FKuv", AT_closeable), 0);
  // The sets above were noted too, so the list is emptied first; kind 2 must then cause no set at
  // all.
  set_options.clear();
  SetzeNachArt(2, "SttText", "nichts", 1, 0);
  EXPECT_TRUE(set_options.empty());
}

}  // namespace
