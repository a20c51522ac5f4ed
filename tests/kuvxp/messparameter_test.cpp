// The measuring-parameter screen driven as an operator would: the method
// over three wires lays out its rows from the core's tables, typed fields go
// to the core and show its answer, the set-up check shows its error text;
// rows beyond the screen's objects are logged, unit labels of an earlier
// method are hidden, and the value-text reformatter.
//
// Map of this file, in order: the fixture (`Messparameter`) and the method's
// rows, typed fields and texts, points and readings; the tolerance and taper
// rows (`Messangaben`); the unit key, the set-up check, the sub-methods and
// special options with their setting standards; the rows' places and units
// in their boxes and rows beyond a family (`Zeilenueberlauf`); the value-text
// reformatter (`Werttext`); the loads of a step (`Messlast`); the method
// canvas (`Verfahrenswahl`); the instrument and measuring-system lists
// (`Geraetelisten`, `Messsystemlisten`); the set-up check without a setting
// standard (`OhneEinstellnormal`); and a damaged parameter record refused
// (`DamagedParameterRecord`).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/auswahl.h"
#include "app/nachbarn.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "fixture.h"
#include "kalk/records.h"
#include "kalk/run.h"
#include "kuvxp_fixture.h"
#include "platform/filedialog.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "row_name.h"

namespace {

using kuvtest::trimmed;

// What the load screen handed to the core's load store, and what it hands
// back when asked.
struct Laststand {
  int side1 = 0, load1 = 0, side2 = 0, load2 = 0;
  int stored_calls = 0;
};
Laststand& laststand() {
  static Laststand s;
  return s;
}
const bool laststand_reset = kuvtest::reset_after_each_case([] { laststand() = Laststand{}; });

// The core's load store as the tests watch it, in place of the program's
// placeholder.
void load_store(int store, int32_t* side1, int32_t* load1, int32_t* side2, int32_t* load2,
                char** text) {
  Laststand& s = laststand();
  if (store) {
    s = Laststand{*side1, *load1, *side2, *load2, s.stored_calls + 1};
    static char lasttext[] = " 1/2 -   0 N/100 N";
    if (text) *text = lasttext;
  } else {
    *side1 = s.side1;
    *load1 = s.load1;
    *side2 = s.side2;
    *load2 = s.load2;
  }
}

class Messparameter : public kuvtest::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    kern_aufrufe.fnv_StringBelastung = load_store;
    std::remove("amesspar.log");
    vor_dem_start();
    kit = kuvtest::start_program(1.0);
    ASSERT_TRUE(kit);
    SetzeVisible("FMessbed", 1, 0);
    kit->run_until_idle();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    std::remove("amesspar.log");
  }
  // What a case puts into the program folder before the program starts.
  virtual void vor_dem_start() {}
  // Chooses a method by its name in the method list, as the operator does.
  void verfahren(const char* nummer) {
    ASSERT_TRUE(kit->choose("PopVerfahren", std::atoi(nummer)));
    kit->run_until_idle();
  }
  // Types a field and hands it to the core.
  void eingeben(const char* feld, const char* text) {
    ASSERT_TRUE(kit->type(feld, text));
    ASSERT_TRUE(kit->click("PushMbFeld"));
    kit->run_until_idle();
  }
};

TEST_F(Messparameter, MethodOverThreeWiresLaysOutItsRows) {
  verfahren("3");
  int raster = kit->integer("Rasterkonstante", AT_value);
  EXPECT_EQ(raster, kit->integer("GboxMbed1", AT_height) / (15 + 2));
  // Each value field stands on the row of its list position, and the
  // position is its user data.
  for (int k = 1; k <= 10; ++k) {
    std::string f = "EdtMb_" + std::to_string(k);
    EXPECT_TRUE(kit->integer(f, AT_visible)) << f;
    EXPECT_EQ(kit->integer(f, AT_ytop), kit->integer(f, AT_userdata) * raster) << f;
  }
  for (int k = 11; k <= 14; ++k) EXPECT_FALSE(kit->integer("EdtMb_" + std::to_string(k), AT_visible));
  EXPECT_TRUE(kit->integer("PopbMb1", AT_visible));
  EXPECT_EQ(kit->items("PopbMb1").size(), 3u);
  EXPECT_FALSE(kit->integer("PopbMb4", AT_visible));
  EXPECT_EQ(trimmed(kit->text("SttMbm_2", AT_text)), "mm");
  EXPECT_FALSE(kit->integer("SttMbm_10", AT_visible));
}

TEST_F(Messparameter, TypedFieldsShowTheCoresAnswer) {
  verfahren("3");
  eingeben("EdtMb_4", "12");
  EXPECT_EQ(trimmed(kit->text("EdtMb_4", AT_content)), "12.00");
  EXPECT_EQ(kit->text("SttMbAntwort", AT_text), "1");
  // A value that is no number, or beyond the field's limits, is not kept:
  // the field shows the value held.
  for (const char* falsch : {"abc", "99999"}) {
    eingeben("EdtMb_4", falsch);
    EXPECT_EQ(trimmed(kit->text("EdtMb_4", AT_content)), "12.00") << falsch;
  }
}

// Several fields typed, then one key: every typed field reaches the core,
// and each field shows what the core holds. A text the core refuses is told
// in one message and the field shows the value kept.
TEST_F(Messparameter, EveryTypedFieldReachesTheCoreWhicheverKeyFollows) {
  verfahren("3");
  ASSERT_TRUE(kit->click("RdbnMeasMode2"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->type("EdtMb_5", "9.026"));
  ASSERT_TRUE(kit->type("EdtMb_6", "-32"));
  ASSERT_TRUE(kit->type("EdtMb_7", "-164"));
  ASSERT_TRUE(kit->click("PushMbFeld"));
  kit->run_until_idle();
  EXPECT_DOUBLE_EQ(kalk::akt.abmass_oben, -0.032);
  EXPECT_DOUBLE_EQ(kalk::akt.abmass_unten, -0.164);
  for (int k : {5, 6, 7}) {
    std::string f = "EdtMb_" + std::to_string(k);
    int code = kalk::feldcode[kit->integer(f, AT_userdata)];
    EXPECT_EQ(trimmed(kit->text(f, AT_content)), trimmed(kalk::parfeld[code].wert)) << f;
  }
  EXPECT_EQ(trimmed(kit->text("EdtMb_5", AT_content)), "9.0260");
  // The set-up check's key hands typed fields over too, and so does the
  // task start.
  ASSERT_TRUE(kit->type("EdtMb_6", "-30"));
  ASSERT_TRUE(kit->click("PushMessbedPruefen"));
  kit->run_until_idle();
  EXPECT_DOUBLE_EQ(kalk::akt.abmass_oben, -0.030);
  plat::clear_message_box_log();
  ASSERT_TRUE(kit->type("EdtMb_5", "abc"));
  ASSERT_TRUE(kit->type("EdtMb_7", "1e308"));
  ASSERT_TRUE(kit->click("PushModel_OK"));
  kit->run_until_idle();
  EXPECT_EQ(trimmed(kit->text("EdtMb_5", AT_content)), "9.0260");
  auto boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("\"abc\""), std::string::npos) << boxes[0].text;
  EXPECT_NE(boxes[0].text.find("\"1e308\""), std::string::npos) << boxes[0].text;
}

// The identifier and the designation take no more characters than the core
// keeps (41 and 24): what the field shows after "Apply" is what was typed
// into it, and the core holds the same.
TEST_F(Messparameter, TextFieldsTakeNoMoreThanTheCoreKeeps) {
  verfahren("3");
  const std::string long_text(60, 'K');
  for (auto [code, kept] : {std::pair{2, 41}, std::pair{14, 24}}) {
    SCOPED_TRACE(code);
    std::string field;
    for (int k = 1; k <= 14 && field.empty(); ++k) {
      const std::string f = "EdtMb_" + std::to_string(k);
      if (kit->integer(f, AT_visible) && kalk::feldcode[kit->integer(f, AT_userdata)] == code)
        field = f;
    }
    ASSERT_FALSE(field.empty());
    EXPECT_EQ(kit->integer(field, AT_maxchars), kept);
    ASSERT_TRUE(kit->type(field, long_text));
    EXPECT_EQ(kit->text(field, AT_content), std::string(kept, 'K'));
    ASSERT_TRUE(kit->click("PushMbFeld"));
    kit->run_until_idle();
    EXPECT_EQ(trimmed(kit->text(field, AT_content)), std::string(kept, 'K'));
    EXPECT_EQ(trimmed(kalk::parfeld[code].wert), std::string(kept, 'K'));
  }
  EXPECT_EQ(trimmed(kalk::amp.kennung), std::string(41, 'K'));
}

// The method is chosen by its name; the list shows the method that
// applies. The number of points of the task is typed on the screen.
TEST_F(Messparameter, MethodByNameAndTheNumberOfPoints) {
  EXPECT_EQ(kit->items("PopVerfahren").size(), 19u);
  verfahren("3");
  EXPECT_EQ(kalk::amp.mv, 3);
  EXPECT_EQ(kit->integer("PopVerfahren", AT_activeitem), 3);
  ASSERT_TRUE(kit->type("EdtMb_Punkte", "3"));
  ASSERT_TRUE(kit->click("PushMbFeld"));
  kit->run_until_idle();
  EXPECT_EQ(fni_PunktzahlLesen(), 3);
  EXPECT_EQ(trimmed(kit->text("EdtMb_Punkte", AT_content)), "3");
  plat::clear_message_box_log();
  ASSERT_TRUE(kit->type("EdtMb_Punkte", "25"));
  ASSERT_TRUE(kit->click("PushMbFeld"));
  kit->run_until_idle();
  EXPECT_EQ(plat::message_box_log().size(), 1u);
  EXPECT_EQ(fni_PunktzahlLesen(), 3);
  EXPECT_EQ(trimmed(kit->text("EdtMb_Punkte", AT_content)), "3");
  // Method 6 is not chosen here: the list goes back to the method that applies.
  verfahren("6");
  EXPECT_EQ(kit->integer("PopVerfahren", AT_activeitem), 3);
}

// The points and the readings per point typed together both go to the
// core with the screen's key.
TEST_F(Messparameter, PointsAndReadingsTypedTogether) {
  verfahren("1");
  ASSERT_TRUE(kit->type("EdtMb_Punkte", "4"));
  ASSERT_TRUE(kit->type("EdtMb_Messungen", "2"));
  ASSERT_TRUE(kit->click("PushMbFeld"));
  kit->run_until_idle();
  EXPECT_EQ(fni_PunktzahlLesen(), 4);
  EXPECT_EQ(trimmed(kit->text("EdtMb_Punkte", AT_content)), "4");
  EXPECT_EQ(trimmed(kit->text("EdtMb_Messungen", AT_content)), "2");
}

// The tolerance kind and the taper definition, whose rules' calls of the
// program must all go through (the core's records they change go back
// through its registry after each case).
class Messangaben : public Messparameter {
 protected:
  void TearDown() override {
    if (kit) {
      EXPECT_EQ(kuvtest::call_errors(*kit), std::vector<std::string>{});
    }
    Messparameter::TearDown();
  }
  // Whether the rows show the field of a code.
  static bool zeile(int code) {
    return std::find(kalk::feldcode, kalk::feldcode + 20, code) != kalk::feldcode + 20;
  }
  bool waehle(const char* liste, int eintrag) {
    bool ok = kit->choose(liste, eintrag);
    kit->run_until_idle();
    return ok;
  }
  bool druecke(const char* taste) {
    bool ok = kit->click(taste);
    kit->run_until_idle();
    return ok;
  }
};

// The tolerance kind is chosen under the rows: the core takes the limit code
// and the rows change with it; the list shows the code the core holds.
TEST_F(Messangaben, ToleranceKindChangesTheRows) {
  verfahren("1");
  EXPECT_EQ(kit->integer("PopMb_Grenzart", AT_activeitem), kalk::glob.toleranzart + 1);
  ASSERT_TRUE(waehle("PopMb_Grenzart", 5));
  EXPECT_EQ(kalk::glob.toleranzart, 4);
  EXPECT_TRUE(zeile(55) && zeile(56));
  EXPECT_FALSE(zeile(3));
  ASSERT_TRUE(waehle("PopMb_Grenzart", 3));
  EXPECT_EQ(kalk::glob.toleranzart, 2);
  EXPECT_TRUE(zeile(55));
  EXPECT_FALSE(zeile(56));
  ASSERT_TRUE(waehle("PopMb_Grenzart", 2));
  EXPECT_EQ(kalk::glob.toleranzart, 1);
  EXPECT_TRUE(zeile(3) && zeile(4));
  // The pitch takes no limit sizes: its rows keep the deviations and the
  // list shows the code the core keeps.
  verfahren("5");
  ASSERT_TRUE(waehle("PopMb_Grenzart", 4));
  EXPECT_EQ(kalk::glob.toleranzart, 1);
  EXPECT_EQ(kit->integer("PopMb_Grenzart", AT_activeitem), 2);
}

// The taper definition of a taper method: a ratio, and an angle typed with a
// comma; a zero denominator or angle and a number that is out of range are
// told and the held value kept.
TEST_F(Messangaben, TaperDefinitionByRatioOrAngle) {
  verfahren("1");
  EXPECT_FALSE(kit->integer("PushMb_Kegel", AT_visible));
  verfahren("7");
  ASSERT_TRUE(kit->integer("PushMb_Kegel", AT_visible));
  ASSERT_TRUE(druecke("PushMb_Kegel"));
  ASSERT_TRUE(kit->integer("FKegel", AT_visible));
  ASSERT_TRUE(druecke("RdbnKegel_V"));
  ASSERT_TRUE(kit->type("EdtKegel_Z", "1"));
  ASSERT_TRUE(kit->type("EdtKegel_N", "10"));
  ASSERT_TRUE(druecke("PushKegel_OK"));
  EXPECT_FALSE(kit->integer("FKegel", AT_visible));
  EXPECT_EQ(kalk::amp.kegelart, 1);
  EXPECT_EQ(kalk::amp.kegelzaehler, 1);
  EXPECT_EQ(kalk::amp.kegelnenner, 10);
  EXPECT_DOUBLE_EQ(kalk::amp.kegelwert, 0.1);
  EXPECT_EQ(trimmed(kalk::amp.kegeltext), "1:10");

  struct Falsch {
    const char* feld;
    const char* text;
  };
  for (Falsch f :
       {Falsch{"EdtKegel_N", "0"}, Falsch{"EdtKegel_N", "0.00"}, Falsch{"EdtKegel_N", "100"},
        Falsch{"EdtKegel_Z", "abc"}, Falsch{"EdtKegel_W", "0.0"}, Falsch{"EdtKegel_W", "50"}}) {
    ASSERT_TRUE(druecke("PushMb_Kegel"));
    plat::clear_message_box_log();
    ASSERT_TRUE(kit->type(f.feld, f.text));
    ASSERT_TRUE(druecke("PushKegel_OK"));
    auto boxes = plat::message_box_log();
    ASSERT_EQ(boxes.size(), 1u) << f.feld << " " << f.text;
    EXPECT_NE(boxes[0].text.find(std::string("\"") + f.text + "\""), std::string::npos)
        << boxes[0].text;
    EXPECT_TRUE(kit->integer("FKegel", AT_visible)) << f.text;
    EXPECT_EQ(trimmed(kit->text("EdtKegel_N", AT_content)), "10") << f.text;
    EXPECT_EQ(trimmed(kit->text("EdtKegel_Z", AT_content)), "1") << f.text;
    ASSERT_TRUE(druecke("PushKegel_Abbruch"));
    EXPECT_EQ(kalk::amp.kegelnenner, 10);
    EXPECT_EQ(kalk::amp.kegelzaehler, 1);
  }

  // An angle typed with a comma reads as degrees.minutes.
  ASSERT_TRUE(druecke("PushMb_Kegel"));
  ASSERT_TRUE(kit->type("EdtKegel_W", "2,30"));
  EXPECT_EQ(kit->text("EdtKegel_W", AT_content), "2.30");
  ASSERT_TRUE(druecke("RdbnKegel_W"));
  ASSERT_TRUE(druecke("PushKegel_OK"));
  EXPECT_FALSE(kit->integer("FKegel", AT_visible));
  EXPECT_NE(kalk::amp.kegelart, 1);
  double winkel = 2.5 * 3.14159265358979323846 / 180.0;
  EXPECT_TRUE(std::abs(kalk::amp.kegelwinkel - winkel) < 1e-9 ||
              std::abs(kalk::amp.kegelwinkel - 2.0 * winkel) < 1e-9)
      << kalk::amp.kegelwinkel;
  EXPECT_DOUBLE_EQ(kalk::amp.kegelwert, 2.0 * std::tan(kalk::amp.kegelwinkel / 2.0));
  // The ratio stays as it was, and opening again shows the angle held.
  EXPECT_EQ(kalk::amp.kegelnenner, 10);
  ASSERT_TRUE(druecke("PushMb_Kegel"));
  EXPECT_TRUE(kit->integer("RdbnKegel_W", AT_active));
  EXPECT_FALSE(kit->integer("RdbnKegel_V", AT_active));
  ASSERT_TRUE(druecke("PushKegel_Abbruch"));
}

// The display unit key: the fields show the core's values in inches.
TEST_F(Messparameter, MillimetreInchKeyChangesTheDisplay) {
  verfahren("3");
  ASSERT_TRUE(kit->click("RdbnMeasMode2"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->type("EdtMb_5", "25.4"));
  ASSERT_TRUE(kit->click("PushMb_mminch"));
  kit->run_until_idle();
  EXPECT_EQ(kalk::akt.zoll, 1);
  EXPECT_EQ(trimmed(kit->text("EdtMb_5", AT_content)), "1.0000");
  ASSERT_TRUE(kit->click("PushMb_mminch"));
  kit->run_until_idle();
  EXPECT_EQ(kalk::akt.zoll, 0);
}

// The units window switches the unit with the parameter screen open:
// fields typed but not yet handed over go to the core first, in the unit
// they were typed in, and the next key hands back nothing of the rows
// shown afresh, so the values stored are the typed ones, not the rounded
// texts of the other unit.
TEST_F(Messparameter, UnitWindowKeepsTheTypedValues) {
  ASSERT_NO_FATAL_FAILURE(kuvtest::choose_method(*kit, 1));
  const std::string nenn = kuvtest::field_of_code(*kit, 3), oben = kuvtest::field_of_code(*kit, 4);
  ASSERT_FALSE(nenn.empty());
  ASSERT_FALSE(oben.empty());
  eingeben(nenn.c_str(), "10");
  eingeben(oben.c_str(), "21");
  ASSERT_TRUE(kit->type(nenn, "12"));
  ASSERT_TRUE(kit->type(oben, "25"));
  SetzeVisible("FSet8", 1, 0);
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("RdbnFSet8_in"));
  kit->run_until_idle();
  EXPECT_EQ(trimmed(kit->text(nenn, AT_content)), "0.4724");
  ASSERT_TRUE(kit->click("PushMbFeld"));
  kit->run_until_idle();
  EXPECT_DOUBLE_EQ(kalk::akt.massc, 12.0);
  EXPECT_DOUBLE_EQ(kalk::akt.abmass_oben, 0.025);
  ASSERT_TRUE(kit->click("RdbnFSet8_mm"));
  kit->run_until_idle();
  EXPECT_EQ(trimmed(kit->text(nenn, AT_content)), "12.0000");
}

TEST_F(Messparameter, WrongSetUpShowsTheCheckErrorText) {
  verfahren("3");
  ASSERT_TRUE(kit->click("PushMessbedPruefen"));
  kit->run_until_idle();
  // Without a diameter the check answers 10, whose text the language gives.
  EXPECT_EQ(trimmed(kit->text("SttMessbedFehler", AT_text)), "Durchmesser zu klein");
}

// The labels of the rows the screen shows.
std::vector<std::string> zeilentexte(dialogkit::test::Driver& kit) {
  std::vector<std::string> texte;
  for (int k = 1; k <= 20; ++k) {
    const std::string z = "SttMb_" + std::to_string(k);
    if (kit.integer(z, AT_visible)) texte.push_back(trimmed(kit.text(z, AT_text)));
  }
  return texte;
}

// The method over three wires: the absolute measurement (first button) sets
// the zero without a standard, the comparison measurement (second button)
// measures against the setting standard its row offers.
TEST_F(Messparameter, ComparisonOverWiresIsTheSubMethodWithTheSettingStandard) {
  verfahren("3");
  EXPECT_EQ(trimmed(kit->text("RdbnMeasMode1", AT_text)), "Absolutmessung");
  EXPECT_EQ(trimmed(kit->text("RdbnMeasMode2", AT_text)), "Vergleichsmessung");
  const auto mit_normal = [&] {
    const std::vector<std::string> t = zeilentexte(*kit);
    return std::find(t.begin(), t.end(), "Einstellnormal") != t.end();
  };
  ASSERT_TRUE(kit->click("RdbnMeasMode1"));
  kit->run_until_idle();
  EXPECT_FALSE(mit_normal());
  ASSERT_TRUE(kit->click("RdbnMeasMode2"));
  kit->run_until_idle();
  EXPECT_TRUE(mit_normal());
}

// The special option of the plain length measurement: the second key
// measures with the setting standard, whose row the parameters then show,
// the first without; the core keeps the choice for the next time the method
// is chosen.
TEST_F(Messparameter, SpecialOptionChoosesTheSettingStandard) {
  verfahren("1");
  ASSERT_TRUE(kit->click("RdbnMeasMode1"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->integer("Gbox_Mb2", AT_visible));
  ASSERT_TRUE(kit->integer("RdbnMeasMode4", AT_visible));
  ASSERT_TRUE(kit->integer("RdbnMeasMode5", AT_visible));
  const auto mit_normal = [&] {
    const std::vector<std::string> t = zeilentexte(*kit);
    return std::find(t.begin(), t.end(), "Einstellnormal") != t.end();
  };
  for (const bool ein : {true, false, true}) {
    ASSERT_TRUE(kit->click(ein ? "RdbnMeasMode5" : "RdbnMeasMode4"));
    kit->run_until_idle();
    EXPECT_EQ(mit_normal(), ein) << ein;
    EXPECT_EQ(kit->integer("RdbnMeasMode5", AT_active) != 0, ein);
    EXPECT_EQ(kit->integer("RdbnMeasMode4", AT_active) != 0, !ein);
  }
  verfahren("3");
  verfahren("1");
  EXPECT_TRUE(kit->integer("RdbnMeasMode5", AT_active));
  EXPECT_TRUE(mit_normal());
}

// Tapers: the first pair of the special option chooses the outer or the
// inner measurement, which the method's rows follow.
TEST_F(Messparameter, SpecialOptionChoosesTheInnerTaper) {
  verfahren("7");
  ASSERT_TRUE(kit->integer("RdbnMeasMode4", AT_visible));
  ASSERT_TRUE(kit->integer("RdbnMeasMode5", AT_visible));
  ASSERT_TRUE(kit->click("RdbnMeasMode4"));
  kit->run_until_idle();
  const std::vector<std::string> aussen = zeilentexte(*kit);
  ASSERT_TRUE(kit->click("RdbnMeasMode5"));
  kit->run_until_idle();
  EXPECT_TRUE(kit->integer("RdbnMeasMode5", AT_active));
  EXPECT_NE(zeilentexte(*kit), aussen);
  ASSERT_TRUE(kit->click("RdbnMeasMode4"));
  kit->run_until_idle();
  EXPECT_TRUE(kit->integer("RdbnMeasMode4", AT_active));
  EXPECT_EQ(zeilentexte(*kit), aussen);
}

// A set of check pins: the second pair of the special option measures
// with the setting standard of the reference sets, whose choice the rows
// then offer, or without.
TEST_F(Messparameter, SpecialOptionChoosesTheStandardOfCheckPins) {
  verfahren("14");
  std::string satzart;
  for (int k = 1; k <= 8 && satzart.empty(); ++k) {
    const std::string liste = "PopbMb" + std::to_string(k);
    if (kit->integer(liste, AT_visible) && kit->items(liste).size() == 4) satzart = liste;
  }
  ASSERT_FALSE(satzart.empty());
  ASSERT_TRUE(kit->choose(satzart, 2));
  kit->run_until_idle();
  ASSERT_TRUE(kit->integer("Gbox_Mb3", AT_visible));
  ASSERT_TRUE(kit->click("RdbnMeasMode6"));
  kit->run_until_idle();
  EXPECT_TRUE(kit->integer("RdbnMeasMode6", AT_active));
  const std::vector<std::string> ohne = zeilentexte(*kit);
  ASSERT_TRUE(kit->click("RdbnMeasMode7"));
  kit->run_until_idle();
  EXPECT_TRUE(kit->integer("RdbnMeasMode7", AT_active));
  const std::vector<std::string> mit = zeilentexte(*kit);
  EXPECT_GT(mit.size(), ohne.size());
  ASSERT_TRUE(kit->click("RdbnMeasMode6"));
  kit->run_until_idle();
  EXPECT_EQ(zeilentexte(*kit), ohne);
}

// The comparison over wires with no setting standard in its list: the
// check stops the task start with its message that none is chosen, and no
// task starts.
TEST_F(Messparameter, ComparisonWithoutASettingStandardStopsTheTaskStart) {
  verfahren("3");
  ASSERT_TRUE(kit->click("RdbnMeasMode2"));
  kit->run_until_idle();
  for (const auto& [feld, text] : std::vector<std::pair<const char*, const char*>>{
           {"EdtMb_1", "G-0815"}, {"EdtMb_5", "9.026"}, {"EdtMb_8", "1.5"}})
    ASSERT_TRUE(kit->type(feld, text));
  ASSERT_TRUE(kit->click("PushMbFeld"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("MDaso1_2"));
  kit->run_until_idle();
  EXPECT_EQ(trimmed(kit->text("SttMessbedFehler", AT_text)), "Kein Einstellnormal gew\xE4hlt");
  EXPECT_FALSE(kit->integer("FMeas", AT_visible));
}

TEST_F(Messparameter, UnitLabelsOfAnEarlierMethodAreHidden) {
  SetzeVisible("SttMbm_15", 1, 0);
  SetzeVisible("SttMbm_16", 1, 0);
  verfahren("3");
  EXPECT_FALSE(kit->integer("SttMbm_15", AT_visible));
  EXPECT_FALSE(kit->integer("SttMbm_16", AT_visible));
}

TEST_F(Messparameter, RowsBeyondTheValueFieldsAreLogged) {
  verfahren("3");
  // Twenty value rows: fourteen fields exist, six rows are logged. No
  // method's rows hold more than fourteen value fields, so they are written
  // into the core's tables here; no operator or file reaches such rows.
  for (int i = 0; i < 20; ++i) {
    kalk::feldcode[i] = 30 + i;
    kalk::parfeld[30 + i].art = 0;
    kalk::parfeld[30 + i].sichtbar = 1;
    kalk::parfeld[30 + i].miteinheit = 0;
    plat::copy_text(kalk::parfeld[30 + i].wert, std::to_string(i).c_str());
  }
  GNMeasCond(0, 0);
  kit->run_until_idle();
  EXPECT_TRUE(kit->integer("EdtMb_14", AT_visible));
  EXPECT_EQ(kit->text("EdtMb_14", AT_content), "13");
  std::ifstream log("amesspar.log");
  std::stringstream text;
  text << log.rdbuf();
  for (int row = 15; row <= 20; ++row)
    EXPECT_NE(text.str().find("row " + std::to_string(row) + ":"), std::string::npos) << row;
}

// The objects of the parameter rows that are shown, each with its place
// in pixels inside the row box (the box's raster times its raster units).
struct Platz {
  std::string name;
  int links, oben, rechts, unten;
};
std::vector<Platz> gezeigte_zeilenobjekte(dialogkit::test::Driver& kit) {
  const int xr = kit.integer("GboxMbed1", AT_xraster), yr = kit.integer("GboxMbed1", AT_yraster);
  std::vector<std::string> namen;
  for (int k = 0; k <= 20; ++k) namen.push_back("SttMb_" + std::to_string(k));
  for (int k = 1; k <= 14; ++k) {
    namen.push_back("EdtMb_" + std::to_string(k));
    namen.push_back("PushEd" + std::to_string(k));
  }
  for (int k = 1; k <= 8; ++k) namen.push_back("PopbMb" + std::to_string(k));
  for (int k = 1; k <= 7; ++k) namen.push_back("PushMb" + std::to_string(k));
  for (int k = 1; k <= 4; ++k) namen.push_back("GboxMbed1" + std::to_string(k));
  for (int k = 1; k <= 16; ++k) namen.push_back("SttMbm_" + std::to_string(k));
  std::vector<Platz> plaetze;
  for (const auto& n : namen) {
    if (!kit.integer(n, AT_visible)) continue;
    const int x = kit.integer(n, AT_xleft), y = kit.integer(n, AT_ytop);
    plaetze.push_back({n, x * xr, y * yr, (x + kit.integer(n, AT_width)) * xr,
                       (y + kit.integer(n, AT_height)) * yr});
  }
  return plaetze;
}

// Every shown object of the rows lies inside the row box, across and down.
void zeilen_passen(dialogkit::test::Driver& kit, const std::string& fall) {
  const int breite = kit.integer("GboxMbed1", AT_width) * kit.integer("FMessbed", AT_xraster);
  const int hoehe = kit.integer("GboxMbed1", AT_height) * kit.integer("FMessbed", AT_yraster);
  const auto plaetze = gezeigte_zeilenobjekte(kit);
  EXPECT_FALSE(plaetze.empty()) << fall;
  for (const auto& p : plaetze) {
    EXPECT_GE(p.links, 0) << fall << " " << p.name;
    EXPECT_LE(p.rechts, breite) << fall << " " << p.name;
    EXPECT_GE(p.oben, 0) << fall << " " << p.name;
    EXPECT_LE(p.unten, hoehe) << fall << " " << p.name;
  }
}

// The unit label on the row of a shown row object (a group box stands 10
// above its row), empty when the row has none.
std::string einheit_der_zeile(dialogkit::test::Driver& kit, const std::string& objekt) {
  const int y = kit.integer(objekt, AT_ytop) + (objekt.rfind("GboxMbed1", 0) == 0 ? 10 : 0);
  for (int k = 1; k <= 16; ++k) {
    const std::string e = "SttMbm_" + std::to_string(k);
    if (kit.integer(e, AT_visible) && kit.integer(e, AT_ytop) == y) return e;
  }
  return "";
}

// Every row object with a unit leaves room for its unit label after it.
void einheiten_folgen(dialogkit::test::Driver& kit, const std::vector<std::string>& mit_einheit) {
  for (const std::string& n : mit_einheit) {
    const std::string einheit = einheit_der_zeile(kit, n);
    ASSERT_FALSE(einheit.empty()) << n;
    EXPECT_LE(kit.integer(n, AT_xleft) + kit.integer(n, AT_width), kit.integer(einheit, AT_xleft))
        << n;
  }
}

// The plain length measurement with the setting standard typed rather than
// chosen from table 1 (the state file's switch at byte 20,992 + 3,428, in the
// configuration record, block 34: 0): its rows have value fields with a unit
// (the size) and without (the identifiers), choice lists with a unit (the
// force) and without (field 8), and the setting standard as a group box with
// its unit.
class MessparameterEingetipptesNormal : public Messparameter {
 protected:
  void vor_dem_start() override {
    kuvtest::write_state_file(
        {{kuvtest::state_block::konf + offsetof(kalk::konf_t, einstellnormalliste), 0}});
  }
};

// Rows of every kind, with and without a unit, stand inside the row box:
// value fields, choice lists and the group box keep the widths the rows give
// them in the box's raster.
TEST_F(MessparameterEingetipptesNormal, RowsOfEveryKindFitTheirBox) {
  verfahren("3");
  zeilen_passen(*kit, "method 3");
  verfahren("1");
  ASSERT_TRUE(kit->click("RdbnMeasMode1"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("RdbnMeasMode5"));  // with the setting standard
  kit->run_until_idle();
  for (const char* n : {"EdtMb_1", "EdtMb_2", "PopbMb1", "PopbMb2", "GboxMbed11"})
    EXPECT_TRUE(kit->integer(n, AT_visible)) << n;
  // The kinds the rows hold: the size with its unit, the identifier without,
  // the force list with its unit, field 8's list without, the setting
  // standard's box with its unit.
  std::string groesse, kennung;
  for (int k = 1; k <= 14; ++k) {
    const std::string f = "EdtMb_" + std::to_string(k);
    if (!kit->integer(f, AT_visible)) continue;
    const int code = kalk::feldcode[kit->integer(f, AT_userdata)];
    if (code == 3) groesse = f;
    if (code == 2) kennung = f;
  }
  ASSERT_FALSE(groesse.empty());
  ASSERT_FALSE(kennung.empty());
  EXPECT_EQ(einheit_der_zeile(*kit, kennung), "");
  EXPECT_EQ(kalk::feldcode[kit->integer("GboxMbed11", AT_userdata)], 12);
  zeilen_passen(*kit, "every kind");
  einheiten_folgen(*kit, {groesse, "PopbMb1", "GboxMbed11"});
  EXPECT_EQ(einheit_der_zeile(*kit, "PopbMb2"), "");
  std::string png = kuvtest::test_folder() + "/messbed.png";
  EXPECT_TRUE(kit->grab("FMessbed", png));
}

// The group boxes of a text (kind 2), with and without a unit, and a value
// box without a unit: no method's rows hold them (the core's field table
// gives kind 2 to the load text only, which no method shows, and every value
// box a unit), so the rows are written into the core's tables here: no
// operator or file reaches them. They stand inside the row box too.
TEST_F(Messparameter, GroupBoxesOfEveryKindFitTheirBox) {
  verfahren("3");
  struct Zeile {
    int code, art, einheit;
  };
  const Zeile zeilen[] = {{3, 0, 1}, {7, 1, 1}, {12, 3, 1}, {13, 2, 1}, {14, 2, 0}, {69, 3, 0}};
  for (int i = 0; i < 20; ++i) kalk::feldcode[i] = 26;
  int i = 1;  // row 0 holds the title's first row
  for (const Zeile& z : zeilen) {
    kalk::feldcode[i++] = z.code;
    kalk::parfeld[z.code].art = z.art;
    kalk::parfeld[z.code].sichtbar = 1;
    kalk::parfeld[z.code].miteinheit = z.einheit;
    plat::copy_text(kalk::parfeld[z.code].einheit, "mm");
  }
  GNMeasCond(0, 0);
  kit->run_until_idle();
  for (const char* n :
       {"EdtMb_1", "PopbMb1", "GboxMbed11", "GboxMbed12", "GboxMbed13", "GboxMbed14"})
    EXPECT_TRUE(kit->integer(n, AT_visible)) << n;
  zeilen_passen(*kit, "every box");
  // (Unit labels are numbered by the rows that have one: 1 the value field,
  // 2 the list, 3 and 4 the first two boxes.)
  for (auto [n, einheit] : {std::pair{"EdtMb_1", "SttMbm_1"}, std::pair{"PopbMb1", "SttMbm_2"},
                            std::pair{"GboxMbed11", "SttMbm_3"}, std::pair{"GboxMbed12", "SttMbm_4"}})
    EXPECT_LE(kit->integer(n, AT_xleft) + kit->integer(n, AT_width), kit->integer(einheit, AT_xleft)) << n;
  EXPECT_EQ(einheit_der_zeile(*kit, "GboxMbed13"), "");
  EXPECT_EQ(einheit_der_zeile(*kit, "GboxMbed14"), "");
}

// Rows beyond one family's objects: the kinds of the twenty rows ('0' value
// field, '1' choice list, '2' group box), whether they carry a unit, the
// family that runs out, the last object placed and the rows logged.
struct Ueberlauf {
  const char* name;
  const char* kinds;
  bool units;
  const char* family;
  const char* last_placed;
  int first_logged;
};
void PrintTo(const Ueberlauf& c, std::ostream* os) { *os << c.name; }

class Zeilenueberlauf : public Messparameter, public ::testing::WithParamInterface<Ueberlauf> {};

TEST_P(Zeilenueberlauf, RowsBeyondAFamilyAreLoggedNotLaidPastIt) {
  const Ueberlauf& c = GetParam();
  verfahren("3");
  // No method's rows run past a family: the core lays at most 19 rows, the
  // identifiers among them without a unit, and no method holds more value
  // fields, choice lists or group boxes than the screen has objects for. So
  // the rows are written into the core's tables here; no operator or file
  // reaches such rows.
  for (int i = 0; i < 20; ++i) {
    kalk::feldcode[i] = 30 + i;
    kalk::parfeld_t& f = kalk::parfeld[30 + i];
    f.art = c.kinds[i] - '0';
    f.sichtbar = 1;
    f.miteinheit = c.units ? 1 : 0;
    f.benutzt = 0;
    plat::copy_text(f.einheit, "mm");
    plat::copy_text(f.wert, std::to_string(i).c_str());
  }
  GNMeasCond(0, 0);
  kit->run_until_idle();
  EXPECT_TRUE(kit->integer(c.last_placed, AT_visible)) << c.last_placed;
  std::ifstream log("amesspar.log");
  std::stringstream text;
  text << log.rdbuf();
  for (int row = c.first_logged; row <= 20; ++row)
    EXPECT_NE(text.str().find("row " + std::to_string(row) + ": no " + c.family), std::string::npos) << row;
  EXPECT_EQ(text.str().find("row " + std::to_string(c.first_logged - 1) + ":"), std::string::npos);
}

const Ueberlauf ueberlaeufe[] = {
    {"ChoiceLists", "11111111111111111111", false, "choice list", "PopbMb8", 9},
    {"GroupBoxes", "22222222222222222222", false, "group box", "GboxMbed14", 5},
    // Fourteen value fields and six lists with units: from the seventeenth
    // on the unit labels are logged, their rows laid out without them.
    {"UnitLabels", "00000000000000111111", true, "unit label", "SttMbm_16", 17},
};
INSTANTIATE_TEST_SUITE_P(Familien, Zeilenueberlauf, ::testing::ValuesIn(ueberlaeufe),
                         kuvtest::RowName());

struct Umformung {
  const char* name;
  int mode;
  int flag;
  const char* in;
  const char* out;
};
void PrintTo(const Umformung& c, std::ostream* os) { *os << c.name; }

class Werttext : public ::testing::TestWithParam<Umformung> {};

TEST_P(Werttext, ValueTextIsReformatted) {
  const Umformung& c = GetParam();
  char text[32];
  plat::copy_text(text, c.in);
  char* p = text;
  ISWertToString(c.mode, c.flag, &p);
  EXPECT_EQ(trimmed(p), c.out);
}

const Umformung umformungen[] = {
    {"ModeTwoOutsideBecomesEleven", 2, 0, "75", "11.0"},
    {"ModeTwoKeepsAValue", 2, 0, "20.25", "20.3"},
    {"ModeOneAboveLimitBecomesZeroSix", 1, 0, "250000", "0.000000"},
    {"ModeOneAboveLimitBecomesZeroSeven", 1, 1, "250000", "0.0000000"},
    {"OtherModeChangesNothing", 3, 0, "abc", "abc"},
};
INSTANTIATE_TEST_SUITE_P(Modi, Werttext, ::testing::ValuesIn(umformungen),
                         kuvtest::RowName());

}  // namespace

namespace {

class Messlast : public ::testing::Test {
 protected:
  void SetUp() override {
    laststand() = Laststand{};
    kern_aufrufe.fnv_StringBelastung = load_store;
  }
  void TearDown() override { laststand() = Laststand{}; }
};

TEST_F(Messlast, StepNumbersOutsideTheTableGiveNoLoad) {
  int seite1 = 1, seite2 = 0, stufe1 = 9, stufe2 = 3;
  char* text = nullptr;
  ISLmmLoad(1, &seite1, &seite2, &stufe1, &stufe2, &text);
  EXPECT_EQ(laststand().stored_calls, 1);
  EXPECT_EQ(laststand().load1, 0);
  EXPECT_EQ(laststand().load2, 200);
  stufe1 = 0;
  ISLmmLoad(1, &seite1, &seite2, &stufe1, &stufe2, &text);
  EXPECT_EQ(laststand().load1, 0);
}

TEST_F(Messlast, StoredLoadsGiveTheirStepNumbers) {
  laststand() = Laststand{0x101, 150, 0, 600, 0};
  int seite1 = 0, seite2 = 0, stufe1 = 0, stufe2 = 0;
  char* text = nullptr;
  ISLmmLoad(0, &seite1, &seite2, &stufe1, &stufe2, &text);
  EXPECT_EQ(seite1, 1);  // the low byte of the side
  EXPECT_EQ(stufe1, 8);  // 150 N is no step
  EXPECT_EQ(stufe2, 7);
}

}  // namespace

namespace {

// One input on the method-selection canvas: the screen factor, the kit's
// event, the method shown before, the events FKuv notes and the method
// shown after.
struct Leinwand {
  const char* name;
  double factor;
  int kind;
  int code;
  const char* before;
  const char* events;
  const char* after;
};
void PrintTo(const Leinwand& c, std::ostream* os) { *os << c.name; }

class Verfahrenswahl : public kuvtest::CheckedProgramTest,
                       public ::testing::WithParamInterface<Leinwand> {};

TEST_P(Verfahrenswahl, CanvasInputQueuesTheMethodEvents) {
  const Leinwand& c = GetParam();
  kit = kuvtest::start_program(c.factor);
  ASSERT_TRUE(kit);
  SetzeVisible("FMessbed", 1, 0);
  kit->run_until_idle();
  SetzeActiveitem("PopVerfahren", std::atoi(c.before));
  DM_CanvasEvent e{};
  e.kind = c.kind;
  e.code = c.code;
  ASSERT_TRUE(kit->canvas_input("CvAuswahlMV", e));
  kit->run_until_idle();
  EXPECT_EQ(kit->events("FKuv", {2, 3, 4}), c.events);
  EXPECT_EQ(kit->integer("PopVerfahren", AT_activeitem), std::atoi(c.after));
  // Choosing builds the rows of the method shown; the other inputs do not.
  bool gewaehlt = std::string(c.events).rfind("3(", 0) == 0;
  EXPECT_EQ(kit->integer("Rasterkonstante", AT_value) > 0, gewaehlt);
}

const Leinwand leinwand[] = {
    {"LeftPressChooses", 1.0, FG_EV_button_press, 1, "3", "3(4)", "3"},
    {"LeftDoubleClickChooses", 1.0, FG_EV_double_click, 1, "3", "3(4)", "3"},
    {"SpaceBarChooses", 1.0, FG_EV_character, ' ', "3", "3(4)", "3"},
    {"ChoosingCarriesFourTimesTheFactor", 1.5, FG_EV_button_press, 1, "3", "3(6)", "3"},
    {"RightPressDoesNothing", 1.0, FG_EV_button_press, 2, "3", "", "3"},
    {"ReleaseDoesNothing", 1.0, FG_EV_button_release, 1, "3", "", "3"},
    {"OtherCharacterDoesNothing", 1.0, FG_EV_character, 'a', "3", "", "3"},
    {"CursorUpShowsTheMethodBefore", 1.0, FG_EV_cursor, FG_CURSOR_up, "3", "2(2)", "2"},
    {"CursorDownShowsTheMethodAfter", 1.0, FG_EV_cursor, FG_CURSOR_down, "3", "4(2)", "4"},
    {"StepCarriesTwiceTheFactor", 1.5, FG_EV_cursor, FG_CURSOR_down, "3", "4(3)", "4"},
    {"NoMethodBeforeTheFirst", 1.0, FG_EV_cursor, FG_CURSOR_up, "1", "2(2)", "1"},
    {"NoMethodAfterTheLast", 1.0, FG_EV_cursor, FG_CURSOR_down, "19", "4(2)", "19"},
};
INSTANTIATE_TEST_SUITE_P(Leinwand, Verfahrenswahl, ::testing::ValuesIn(leinwand),
                         kuvtest::RowName());

// The instrument, size and grade lists of the settings.
class Geraetelisten : public kuvtest::RunningProgramTest {
 protected:
  void SetUp() override {
    RunningProgramTest::SetUp();
    kern_aufrufe.fnv_StringBelastung = load_store;
    SetzeVisible("FMessbed", 1, 0);
    kit->run_until_idle();
  }
};

TEST_F(Geraetelisten, InstrumentKindSizeAndDesignation) {
  ASSERT_TRUE(kit->click("PushInstLaden"));
  kit->run_until_idle();
  std::vector<std::string> arten = kit->items("PopInst1");
  ASSERT_EQ(arten.size(), 13u);
  EXPECT_EQ(arten[7], "Brel pexal");
  EXPECT_EQ(kit->integer("PopInst1", AT_activeitem), 0);
  // Without a kind chosen the sizes are those of the first instrument.
  EXPECT_EQ(kit->items("PopInst2").size(), 5u);
  EXPECT_EQ(kit->text("StFInst1", AT_text), "");
  ASSERT_TRUE(kit->choose("PopInst1", 8));
  kit->run_until_idle();
  std::vector<std::string> groessen = kit->items("PopInst2");
  ASSERT_EQ(groessen.size(), 8u);
  ASSERT_TRUE(kit->choose("PopInst2", 5));
  kit->run_until_idle();
  EXPECT_EQ(kit->text("StFInst1", AT_text), "Brel pexal 1000");
  EXPECT_EQ(kit->text("MDaso3_14", AT_text), "Brel pexal 1000");
  // A kind with fewer sizes than the one chosen selects its first.
  ASSERT_TRUE(kit->choose("PopInst1", 7));
  kit->run_until_idle();
  EXPECT_EQ(kit->items("PopInst2"), std::vector<std::string>{"300"});
  EXPECT_EQ(kit->integer("PopInst2", AT_activeitem), 1);
  EXPECT_EQ(kit->text("StFInst1", AT_text), "Vorlix 300");
}

TEST_F(Geraetelisten, GradeListOfTheSelectorAndForceList) {
  struct Fall {
    int selector;
    std::vector<std::string> items;
  };
  const Fall faelle[] = {
      {1, {" K", " 0", " 1", " 2"}},
      {2, {"00", "01", " 0", " 1", " 2", " 3", " 4", " 5"}},
      {3, {" 1", " 2", " 3", " 4"}},
  };
  for (const Fall& f : faelle) {
    ASSERT_TRUE(kit->choose("PopFSetA_1", f.selector));
    kit->run_until_idle();
    EXPECT_EQ(kit->items("PopFSetA_2"), f.items) << f.selector;
    EXPECT_TRUE(kit->integer("PopFSetA_2", AT_visible)) << f.selector;
  }
  // A selector outside the three lists gives no list: the popup hides.
  int waehler = 4;
  GNFillInstrumentList(3, 0, 0, &waehler);
  EXPECT_FALSE(kit->integer("PopFSetA_2", AT_visible));
  waehler = 0;
  GNFillInstrumentList(3, 0, 0, &waehler);
  EXPECT_FALSE(kit->integer("PopFSetA_2", AT_visible));
  GNFillInstrumentList(4, 0, 0, nullptr);
  EXPECT_EQ(kit->items("Pop_C12_0").size(), 13u);
}

// The measuring system's set-up window opens with the core's lists and the
// choices it holds, which are shown and not chosen; its key reads them again.
// The choices come from the state file the program loads at start: the
// interface unit's choice (the fourth of the instrument flags, which lie 132
// bytes into the measuring-system record, block 43 of the state file at byte
// 51,736). No screen chooses them: the window shows them only.
class Messsystemlisten : public kuvtest::CheckedProgramTest {};

TEST_F(Messsystemlisten, SettingsListsFromTheCore) {
  kuvtest::write_state_file(
      {{kuvtest::state_block::messsystem + offsetof(kalk::messsystem_t, instrumentflags) + 3 * 4,
        2}});
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  const char* const listen[] = {"Pp_FSet3_Instrument", "Pp_FSet3_ZAchse", "Pp_FSet3_IndMT",
                                "Pp_FSet3_Unit", "Pp_FSet3_Laenge"};
  ASSERT_TRUE(kit->click("Mi_FSet3"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->integer("FSet3", AT_visible));
  EXPECT_EQ(kit->items("Pp_FSet3_Unit"), (std::vector<std::string>{"IK220", "IK121", "RS232"}));
  for (const char* liste : listen) {
    std::vector<std::string> items = kit->items(liste);
    EXPECT_FALSE(items.empty()) << liste;
    int aktiv = kit->integer(liste, AT_activeitem);
    EXPECT_LE(aktiv, static_cast<int>(items.size())) << liste;
    EXPECT_EQ(kit->integer(liste, AT_sensitive), 0) << liste;
  }
  EXPECT_EQ(kit->integer("Pp_FSet3_Unit", AT_activeitem), 2);
  // The key reads the lists again from the core, which still holds the
  // choice, whatever the list showed before.
  SetzeActiveitem("Pp_FSet3_Unit", 1);
  ASSERT_EQ(kit->integer("Pp_FSet3_Unit", AT_activeitem), 1);
  ASSERT_TRUE(kit->click("PushFSet3_Laden"));
  kit->run_until_idle();
  EXPECT_EQ(kit->integer("Pp_FSet3_Unit", AT_activeitem), 2);
}

// The load buttons of the two sides: stored through the core and shown
// again from it.
TEST_F(Geraetelisten, LoadsOfBothSidesAreStoredAndShownAgain) {
  ASSERT_TRUE(kit->click("RdbnFLoad_12"));
  ASSERT_TRUE(kit->choose("PopFLoad_1", 3));
  ASSERT_TRUE(kit->choose("PopFLoad_2", 7));
  ASSERT_TRUE(kit->click("PushFLoad_OK"));
  kit->run_until_idle();
  EXPECT_EQ(laststand().stored_calls, 1);
  EXPECT_EQ(laststand().side1, 1);
  EXPECT_EQ(laststand().load1, 200);
  EXPECT_EQ(laststand().side2, 0);
  EXPECT_EQ(laststand().load2, 600);
  EXPECT_EQ(kit->text("SttFLoad_Text", AT_text), " 1/2 -   0 N/100 N");
  // Shown again: the other side chosen, the steps from the stored loads.
  laststand() = Laststand{0, 400, 1, 100, 1};
  ASSERT_TRUE(kit->click("PushFLoad_Holen"));
  kit->run_until_idle();
  EXPECT_TRUE(kit->integer("RdbnFLoad_11", AT_active));
  EXPECT_FALSE(kit->integer("RdbnFLoad_12", AT_active));
  EXPECT_TRUE(kit->integer("RdbnFLoad_22", AT_active));
  EXPECT_EQ(kit->integer("PopFLoad_1", AT_activeitem), 5);
  EXPECT_EQ(kit->integer("PopFLoad_2", AT_activeitem), 2);
}

// A task measured against a setting standard while none is chosen: the
// thread over wires of a fresh machine, whose plug list (setting-standard
// table 1) holds no standard, and method 19 and inner step gauges on a
// machine whose state file from its last run names no reference standard
// (the row's list shows none chosen). The set-up check refuses each with
// the text that no setting standard is chosen, in the screen's language,
// on the screen and in the message box; once the operator chose a
// standard in the row's list (for the thread first put into the plug list
// on the setting-standard screen) the check passes.
struct OhneNormal {
  const char* name;
  const char* language;
  int method;
  const char* submethod;
  int set_kind;  // the set kind chosen in the variant list (method 14), 0 none
  const char* text;
};
void PrintTo(const OhneNormal& c, std::ostream* os) { *os << c.name; }

class OhneEinstellnormal : public kuvtest::ProgramTest,
                           public ::testing::WithParamInterface<OhneNormal> {
 protected:
  OhneEinstellnormal() : ProgramTest(GetParam().language) {}
  void SetUp() override {
    ProgramTest::SetUp();
    kit = kuvtest::start_program(1.0);
    ASSERT_TRUE(kit);
    kuvtest::restart_with_state_file(kit, [](std::string& file) {
      const size_t akt = kuvtest::state_block::akt;
      kuvtest::put(file, akt + offsetof(kalk::akt_t, referenznormal), 0.0);
      kuvtest::put(file, akt + offsetof(kalk::akt_t, referenznormalnr), int32_t{0});
    });
    ASSERT_TRUE(kit);
  }
  // The set-up check's key: the error text the screen shows, and that of
  // the message box (empty when none showed).
  std::pair<std::string, std::string> pruefen() {
    plat::clear_message_box_log();
    EXPECT_TRUE(kit->click("PushMessbedPruefen"));
    kit->run_until_idle();
    const auto boxes = plat::message_box_log();
    return {trimmed(kit->text("SttMessbedFehler", AT_text)),
            boxes.empty() ? std::string() : trimmed(boxes.back().text)};
  }
};

TEST_P(OhneEinstellnormal, SetUpCheckTellsThatNoneIsChosen) {
  const OhneNormal& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(kuvtest::choose_method(*kit, c.method, c.submethod));
  if (c.set_kind > 0) {
    const std::string variante = kuvtest::list_of_code(*kit, 57);
    ASSERT_FALSE(variante.empty());
    ASSERT_TRUE(kit->choose(variante, c.set_kind));
    kit->run_until_idle();
  }
  std::vector<std::pair<int, const char*>> felder = {{2, "S-0001"}};
  if (c.method == 3) felder.insert(felder.end(), {{15, "9.026"}, {16, "1.5"}});
  for (const auto& [code, text] : felder) {
    const std::string feld = kuvtest::field_of_code(*kit, code);
    ASSERT_FALSE(feld.empty()) << code;
    ASSERT_TRUE(kit->type(feld, text));
  }
  ASSERT_TRUE(kit->click("PushMbFeld"));
  kit->run_until_idle();
  // The row's list shows no standard chosen.
  const int code = c.method == 3 ? 68 : 13;
  std::string liste = kuvtest::list_of_code(*kit, code);
  ASSERT_FALSE(liste.empty()) << "no list of field " << code;
  EXPECT_EQ(kit->integer(liste, AT_activeitem), 0);
  EXPECT_EQ(pruefen(), std::make_pair(std::string(c.text), std::string(c.text)));

  // A standard chosen: the thread's first put into the plug list.
  if (c.method == 3) {
    ASSERT_NO_FATAL_FAILURE(kuvtest::setting_standard_in_table(*kit, 10.0));
    liste = kuvtest::list_of_code(*kit, code);
    ASSERT_FALSE(liste.empty());
  }
  ASSERT_GE(kit->items(liste).size(), 1u);
  ASSERT_TRUE(kit->choose(liste, 1));
  kit->run_until_idle();
  EXPECT_EQ(kit->integer(liste, AT_activeitem), 1);
  EXPECT_EQ(pruefen(), std::make_pair(std::string(), std::string()));
}

INSTANTIATE_TEST_SUITE_P(
    Messparameter, OhneEinstellnormal,
    ::testing::Values(OhneNormal{"ThreadOverWires", "deutsch.lng", 3, "RdbnMeasMode2", 0,
                                 "Kein Einstellnormal gew\xE4hlt"},
                      OhneNormal{"Method19", "deutsch.lng", 19, "RdbnMeasMode1", 0,
                                 "Kein Einstellnormal gew\xE4hlt"},
                      OhneNormal{"InnerStepGauges", "deutsch.lng", 14, "RdbnMeasMode1", 4,
                                 "Kein Einstellnormal gew\xE4hlt"},
                      OhneNormal{"Method19English", "english.lng", 19, "RdbnMeasMode1", 0,
                                 "No setting standard chosen"}),
    kuvtest::RowName());

}  // namespace

namespace {

// What the parameter screen shows: the identifier and every value field
// that stands on it, with its row's caption.
std::string parameter_screen(dialogkit::test::Driver& kit) {
  std::string shown;
  for (int k = 1; k <= 14; ++k) {
    const std::string field = "EdtMb_" + std::to_string(k);
    if (kit.integer(field, AT_visible) == 0) continue;
    const std::string row = "SttMb_" + std::to_string(kit.integer(field, AT_userdata) + 1);
    shown += trimmed(kit.text(row, AT_text)) + "=" + trimmed(kit.text(field, AT_content)) + "\n";
  }
  return shown;
}

// A parameter record the screen's "Load ..." cannot read whole: what the
// file holds, and a word of what is wrong with it.
struct Damaged {
  const char* name;
  const char* what;
};
const Damaged damaged_records[] = {
    {"RandomBytes", "bytes of no record: control bytes among them"},
    {"First100Bytes", "a whole record cut after 100 bytes, inside a line"},
    {"Missing", "no file of that name"},
};

class DamagedParameterRecord : public Messparameter,
                               public ::testing::WithParamInterface<Damaged> {};

// The screen stays as it was, every field of it, the core's task too, and
// the box names the file; a whole record loads afterwards.
TEST_P(DamagedParameterRecord, LoadIsRefusedWithAMessageAndChangesNothing) {
  verfahren("3");
  ASSERT_TRUE(kit->type("EdtMb_1", "GOOD-1"));
  eingeben("EdtMb_4", "12");
  const std::string good = kuvtest::test_folder() + "/good.db";
  std::string chosen = good;
  plat::set_file_dialog_policy([&](const plat::FileDialogRequest&) {
    return plat::FileDialogAnswer{true, chosen};
  });
  ASSERT_TRUE(kit->click("PushMb_dbspeichern"));
  kit->run_until_idle();
  const std::string record = kuvtest::read_file(good);
  ASSERT_GT(record.size(), 100u);
  ASSERT_NE(record[99], '\n');
  // The operator goes on with another gauge.
  ASSERT_TRUE(kit->type("EdtMb_1", "OTHER-2"));
  eingeben("EdtMb_4", "20");
  const std::string before = parameter_screen(*kit);
  ASSERT_NE(before.find("=20.00\n"), std::string::npos) << before;
  const std::string kennung = kalk::amp.kennung;
  const double nennmass = kalk::akt.nennmass;

  const Damaged& d = GetParam();
  chosen = kuvtest::test_folder() + "/damaged.db";
  if (std::string(d.name) == "RandomBytes") {
    std::string bytes;
    uint32_t x = 12345;
    for (int i = 0; i < 600; ++i) {
      x = x * 1103515245u + 12345u;
      bytes.push_back(static_cast<char>(x >> 24));
    }
    kuvtest::write_file(chosen, bytes);
  } else if (std::string(d.name) == "First100Bytes") {
    kuvtest::write_file(chosen, record.substr(0, 100));
  }
  plat::clear_message_box_log();
  ASSERT_TRUE(kit->click("PushMb_dbladen"));
  kit->run_until_idle();
  EXPECT_EQ(parameter_screen(*kit), before) << d.what;
  EXPECT_EQ(kalk::amp.kennung, kennung) << d.what;
  EXPECT_EQ(kalk::akt.nennmass, nennmass) << d.what;
  const auto boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 1u) << d.what;
  EXPECT_NE(boxes[0].text.find("damaged.db"), std::string::npos) << boxes[0].text;

  // The whole record loads: its identifier and size come back.
  chosen = good;
  ASSERT_TRUE(kit->click("PushMb_dbladen"));
  kit->run_until_idle();
  plat::set_file_dialog_policy({});
  EXPECT_EQ(trimmed(kit->text("EdtMb_1", AT_content)), "GOOD-1");
  EXPECT_NE(parameter_screen(*kit).find("=12.00\n"), std::string::npos) << parameter_screen(*kit);
  EXPECT_EQ(plat::message_box_log().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Datei, DamagedParameterRecord, ::testing::ValuesIn(damaged_records),
                         kuvtest::RowName());

// A whole record of a method this machine does not measure (method code 37,
// which names no method) is refused with one message box that names the
// file, and the screen stays as it was.
TEST_F(Messparameter, RecordOfAnUnknownMethodIsRefusedWithAMessage) {
  verfahren("3");
  ASSERT_TRUE(kit->type("EdtMb_1", "OWN-1"));
  eingeben("EdtMb_4", "20");
  const std::string before = parameter_screen(*kit);
  // Lines 1 to 3 the identifiers, 4 the method code, 5 the limit code, 6 the
  // expansion coefficient, 7 to 11 the sizes.
  const std::string fremd = kuvtest::test_folder() + "/fremd.db";
  kuvtest::write_file(fremd,
                      "FREMD-37\n\n\n37\n0\n 11.50\n    0.01000\n   -0.01000\n    0.00000\n"
                      "    0.00000\n    0.00000\n");
  plat::set_file_dialog_policy([&](const plat::FileDialogRequest&) {
    return plat::FileDialogAnswer{true, fremd};
  });
  plat::clear_message_box_log();
  ASSERT_TRUE(kit->click("PushMb_dbladen"));
  kit->run_until_idle();
  plat::set_file_dialog_policy({});
  const auto boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("fremd.db"), std::string::npos) << boxes[0].text;
  EXPECT_EQ(parameter_screen(*kit), before);
  EXPECT_EQ(trimmed(kit->text("EdtMb_1", AT_content)), "OWN-1");
}

}  // namespace
