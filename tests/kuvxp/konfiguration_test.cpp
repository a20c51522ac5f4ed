// The configuration set screens driven as an operator would: a wire set is
// edited, stored and shown again after a restart of the program; a
// gauge-block set is chosen and renamed; the roller table keeps its one set
// and a set is removed only by the delete button.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/auswahl.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kuvxp_fixture.h"
#include "platform/msgbox.h"

namespace {

using kuvtest::trimmed;

class Sortimente : public kuvtest::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    starten();
  }
  void starten() {
    kit = kuvtest::start_program(1.0);
    ASSERT_TRUE(kit);
  }
  // Opens the set list of a set type, as its menu item does.
  void liste(int art) {
    SetzeValue("VarSatzArt", art, 0);
    ISSortiment(art, 0, 0);
    SetzeVisible("FConf5_6", 1, 0);
    kit->run_until_idle();
  }
  // Number of sets the list shows.
  int saetze() {
    int n = 0;
    for (int k = 1; k <= 6; ++k) n += kit->integer("RdbnFConf5_6_" + std::to_string(k), AT_visible) ? 1 : 0;
    return n;
  }
};

// The instrument change from its menu: the list shows the instrument type
// the core holds, and the change key hands the type chosen to the core.
TEST_F(Sortimente, InstrumentChangeSetsTheInstrumentType) {
  // The machine's state file holds instrument type 4.
  kuvtest::restart_with_state_file(kit, [](std::string& file) {
    kuvtest::put(file, kuvtest::state_block::amp + offsetof(kalk::amp_t, geraetetyp), int32_t{4});
  });
  ASSERT_TRUE(kit);
  ASSERT_TRUE(kit->click("Mi_Wechsel"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->integer("FInst", AT_visible));
  EXPECT_EQ(kit->items("PopInst7").size(), 10u);
  EXPECT_EQ(kit->integer("PopInst7", AT_activeitem), 4);
  ASSERT_TRUE(kit->choose("PopInst7", 1));
  ASSERT_TRUE(kit->click("PushFInst_Wechsel"));
  kit->run_until_idle();
  EXPECT_EQ(kalk::amp.geraetetyp[0], 1);
  EXPECT_FALSE(kit->integer("FInst", AT_visible));
}

// The counter card's channels from their menu: the boxes show the channels
// the core counts with, and a box switched changes the channel at once.
TEST_F(Sortimente, CounterChannelsAreSwitchedOnTheirScreen) {
  // The operator switched channel 2 off before; the others count, as at
  // the start.
  ASSERT_TRUE(kit->click("MDaso2_2"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("CbEin4_Kanal2"));
  kit->run_until_idle();
  for (int n = 1; n <= 5; ++n) ASSERT_EQ(*kalk::zaehlkanalflag(n), n == 2 ? 0 : 1) << n;
  ASSERT_TRUE(kit->click("MDaso2_2"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->integer("FEin4", AT_visible));
  if (fnl_AskParam2Text(9, nullptr, 0) > 0) {
    EXPECT_TRUE(kit->integer("CbEin4_Kanal1", AT_active));
    EXPECT_FALSE(kit->integer("CbEin4_Kanal2", AT_active));
  }
  ASSERT_TRUE(kit->click("CbEin4_Kanal2"));
  ASSERT_TRUE(kit->click("CbEin4_Kanal4"));
  kit->run_until_idle();
  EXPECT_EQ(*kalk::zaehlkanalflag(2), 1);
  EXPECT_EQ(*kalk::zaehlkanalflag(4), 0);
}

// The unit screen switches the length unit shown.
TEST_F(Sortimente, UnitScreenSwitchesTheLengthUnit) {
  SetzeVisible("FSet8", 1, 0);
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("RdbnFSet8_in"));
  kit->run_until_idle();
  EXPECT_EQ(kalk::akt.zoll, 1);
  ASSERT_TRUE(kit->click("RdbnFSet8_mm"));
  kit->run_until_idle();
  EXPECT_EQ(kalk::akt.zoll, 0);
}

// The sine-table setting from its menu item: the window shows the task's
// setting; a length within -20 to 90 mm is stored by the save key; a length
// outside, or a text that is no number, gets the message and the held length
// stays; the cancel key leaves the task's setting.
TEST_F(Sortimente, SineTableSettingIsEditedOnItsWindow) {
  auto open = [&] {
    ASSERT_TRUE(kit->click("MDaso3_Sinus"));
    kit->run_until_idle();
    ASSERT_EQ(kit->integer("FConfSinus", AT_visible), 1);
  };
  // Types the length and presses the key; whether the window stays.
  auto typed = [&](const char* text, const char* key) {
    plat::clear_message_box_log();
    EXPECT_TRUE(kit->type("EdtFConfSinus", text));
    EXPECT_TRUE(kit->click(key));
    kit->run_until_idle();
    return kit->integer("FConfSinus", AT_visible) != 0;
  };
  open();
  EXPECT_EQ(trimmed(kit->text("EdtFConfSinus", AT_content)), "20.0000");
  EXPECT_EQ(trimmed(kit->text("SttFConfSinus_Me", AT_text)), "mm");
  EXPECT_FALSE(typed("35.5", "PushFConfSinus_OK"));
  EXPECT_DOUBLE_EQ(kalk::akt.sinustisch, 35.5);
  open();
  EXPECT_EQ(trimmed(kit->text("EdtFConfSinus", AT_content)), "35.5000");
  for (const char* text : {"95", "-20.5", "abc"}) {
    EXPECT_TRUE(typed(text, "PushFConfSinus_OK")) << text;
    EXPECT_EQ(trimmed(kit->text("EdtFConfSinus", AT_content)), "35.5000") << text;
    const auto boxes = plat::message_box_log();
    ASSERT_EQ(boxes.size(), 1u) << text;
    EXPECT_EQ(boxes[0].text, "Sinustisch-Einstellung: \"" + std::string(text) + "\" ?");
    EXPECT_DOUBLE_EQ(kalk::akt.sinustisch, 35.5) << text;
  }
  EXPECT_FALSE(typed("-20", "PushFConfSinus_Ab"));
  EXPECT_DOUBLE_EQ(kalk::akt.sinustisch, 35.5);
  open();
  EXPECT_EQ(trimmed(kit->text("EdtFConfSinus", AT_content)), "35.5000");
  EXPECT_FALSE(typed("-20", "PushFConfSinus_OK"));
  EXPECT_TRUE(plat::message_box_log().empty());
  EXPECT_DOUBLE_EQ(kalk::akt.sinustisch, -20.0);
}

// Setting-standard table 1 on the setting-standard screen: a typed size is
// added in ascending order, the entry chosen deleted, and the table stored.
TEST_F(Sortimente, SettingStandardTableOneIsEditedOnItsScreen) {
  // The machine's state file holds table 1 with the sizes 5 and 20.
  kuvtest::restart_with_state_file(kit, [](std::string& file) {
    const double tabelle[] = {2, 5, 20};
    kuvtest::put(file, kuvtest::state_block::normal1, tabelle);
  });
  ASSERT_TRUE(kit);
  ASSERT_TRUE(kit->click("MDaso3_3"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->integer("FConf1", AT_visible));
  EXPECT_EQ(kit->items("LstbFConf1_J").size(), 2u);
  for (const char* size : {"10", "1"}) {
    ASSERT_TRUE(kit->type("EdtFConf1_Wert_J", size));
    ASSERT_TRUE(kit->click("PushFConf1_H_J"));
    kit->run_until_idle();
  }
  ASSERT_EQ(kit->items("LstbFConf1_J").size(), 4u);
  EXPECT_DOUBLE_EQ(std::atof(kit->items("LstbFConf1_J")[2].c_str()), 10.0);
  EXPECT_EQ(kalk::normal1[0], 2) << "stored only by the store key";
  ASSERT_TRUE(kit->choose("LstbFConf1_J", 1));
  ASSERT_TRUE(kit->click("PushFConf1_Ggg_J"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("PushFConf1_OK_J"));
  kit->run_until_idle();
  EXPECT_EQ(kalk::normal1[0], 3);
  EXPECT_DOUBLE_EQ(kalk::normal1[1], 5);
  EXPECT_DOUBLE_EQ(kalk::normal1[2], 10);
  EXPECT_DOUBLE_EQ(kalk::normal1[3], 20);
  EXPECT_FALSE(kit->integer("FConf1", AT_visible));
}

// A full setting-standard table on its screen: the standard typed into the
// list of table 1 (100 standards) or a row beyond the ten of table 2 is
// refused with the program's message, and the tables stay as they were.
TEST_F(Sortimente, FullSettingStandardTablesTellTheOperator) {
  // The machine's state file holds table 1 full: the sizes 1 to 100.
  kuvtest::restart_with_state_file(kit, [](std::string& file) {
    double tabelle[101] = {100};
    for (int k = 1; k <= 100; ++k) tabelle[k] = k;
    kuvtest::put(file, kuvtest::state_block::normal1, tabelle);
  });
  ASSERT_TRUE(kit);
  ASSERT_EQ(kalk::normal1[0], 100);
  ASSERT_TRUE(kit->click("MDaso3_3"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->integer("FConf1", AT_visible));
  // Table 2 filled on its fields: ten standards.
  ASSERT_TRUE(kit->type("EdtFConf1_1", "10"));
  ASSERT_TRUE(kit->click("PushFConf1_P"));
  kit->run_until_idle();
  for (int k = 1; k <= 10; ++k) {
    ASSERT_TRUE(kit->type("EdtFConf1_" + std::to_string(k + 1), std::to_string(10 * k)));
    ASSERT_TRUE(kit->click("PushFConf1_P"));
    kit->run_until_idle();
  }
  ASSERT_TRUE(kit->click("PushFConf1_OK"));
  kit->run_until_idle();
  const std::string falsch = "Der eingegebene Wert ist nicht g\xFCltig; der alte Wert bleibt.";
  plat::clear_message_box_log();
  ASSERT_TRUE(kit->type("EdtFConf1_Wert_J", "150"));
  ASSERT_TRUE(kit->click("PushFConf1_H_J"));
  kit->run_until_idle();
  ASSERT_EQ(plat::message_box_log().size(), 1u);
  EXPECT_EQ(plat::message_box_log()[0].text, falsch);
  EXPECT_EQ(kit->items("LstbFConf1_J").size(), 100u);
  plat::clear_message_box_log();
  ASSERT_TRUE(kit->type("EdtFConf1_1", "11"));
  ASSERT_TRUE(kit->click("PushFConf1_P"));
  kit->run_until_idle();
  ASSERT_EQ(plat::message_box_log().size(), 1u);
  EXPECT_EQ(plat::message_box_log()[0].text, falsch);
  EXPECT_EQ(std::atoi(kit->text("EdtFConf1_1", AT_content).c_str()), 10);
  // A count the table takes is no refusal.
  plat::clear_message_box_log();
  ASSERT_TRUE(kit->type("EdtFConf1_1", "9"));
  ASSERT_TRUE(kit->click("PushFConf1_P"));
  kit->run_until_idle();
  EXPECT_TRUE(plat::message_box_log().empty());
}

// The set positions from the configuration menu: blocks and reference
// blocks typed go into the set and the reference set.
TEST_F(Sortimente, SetPositionsTakeBlocksAndReferenceBlocks) {
  // The gauge-block method, chosen on the parameter screen.
  ASSERT_NO_FATAL_FAILURE(kuvtest::choose_method(*kit, 14));
  ASSERT_EQ(kalk::amp.mv, 14);
  ASSERT_TRUE(kit->click("MDaso3_Satzpositionen"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->integer("FSatzpositionen", AT_visible));
  for (const char* size : {"1.0", "2.0"}) {
    ASSERT_TRUE(kit->type("EdtSatzNenn", size));
    ASSERT_TRUE(kit->type("EdtSatzOben", "0.2"));
    ASSERT_TRUE(kit->type("EdtSatzUnten", "-0.2"));
    ASSERT_TRUE(kit->click("PushSatzBlock"));
    kit->run_until_idle();
    ASSERT_TRUE(kit->type("EdtRefNenn", size));
    ASSERT_TRUE(kit->click("PushRefBlock"));
    kit->run_until_idle();
  }
  EXPECT_EQ(kit->items("LstbSatz").size(), 2u);
  EXPECT_EQ(kit->items("LstbRefSatz").size(), 2u);
  ASSERT_TRUE(kit->type("EdtSatzWdh", "2"));
  ASSERT_TRUE(kit->click("PushSatzWdh"));
  kit->run_until_idle();
  EXPECT_EQ(trimmed(kit->text("EdtSatzWdh", AT_content)), "2");
}

TEST_F(Sortimente, WireSetIsEditedStoredAndShownAfterARestart) {
  liste(0);
  ASSERT_GE(saetze(), 1);
  ASSERT_TRUE(kit->click("PushFConf5_6_O"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->integer("FConf6", AT_visible));
  EXPECT_FALSE(kit->integer("FConf5_6", AT_visible));
  ASSERT_TRUE(kit->type("EdtC6_1", "1.234"));
  ASSERT_TRUE(kit->click("PushC6_Wert"));
  kit->run_until_idle();
  std::string zeile = kit->text("EdtC6_1", AT_content);
  EXPECT_NE(zeile.find("1.234"), std::string::npos) << zeile;
  ASSERT_TRUE(kit->type("EdtC6_01", "Drahtsatz A"));
  ASSERT_TRUE(kit->click("PushC6_Sp"));
  kit->run_until_idle();

  // The operator ends the program (its exit stores the state), which starts
  // again with a fresh core.
  kuvtest::restart_with_state_file(kit, [](std::string&) {});
  ASSERT_TRUE(kit);
  liste(0);
  EXPECT_EQ(trimmed(kit->text("RdbnFConf5_6_1", AT_text)), "Drahtsatz A");
  ASSERT_TRUE(kit->click("PushFConf5_6_O"));
  kit->run_until_idle();
  EXPECT_EQ(trimmed(kit->text("EdtC6_01", AT_content)), "Drahtsatz A");
  // Storing sorts the set: the typed diameter is in its sorted place.
  bool gefunden = false;
  for (int k = 1; k <= 30; ++k) gefunden |= kit->text("EdtC6_" + std::to_string(k), AT_content) == zeile;
  EXPECT_TRUE(gefunden) << zeile;
  EXPECT_NE(kit->text("EdtC6_1", AT_content), "   0.1730");
}

// The intermediate gauge block of a wire series: switched on with its size
// and wire threshold on the series' window; a length out of range is told
// and the held one kept; the restore key brings back what the series held
// when it was opened.
TEST_F(Sortimente, IntermediateGaugeBlockOfAWireSeries) {
  liste(0);
  ASSERT_TRUE(kit->click("PushFConf5_6_O"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->integer("FConf6", AT_visible));
  const int an = kalk::zwischenendmassflag[1];
  const double groesse = kalk::zwischengrenze1[1], grenze = kalk::zwischengrenze2[1];
  EXPECT_EQ(kit->integer("ChkC6_Zw", AT_active), an != 0 ? 1 : 0);
  EXPECT_DOUBLE_EQ(std::stod(kit->text("EdtC6_ZwGroesse", AT_content)), groesse);
  EXPECT_DOUBLE_EQ(std::stod(kit->text("EdtC6_ZwGrenze", AT_content)), grenze);

  if (an == 0) {
    ASSERT_TRUE(kit->click("ChkC6_Zw"));
  }
  ASSERT_TRUE(kit->type("EdtC6_ZwGroesse", "3"));
  ASSERT_TRUE(kit->type("EdtC6_ZwGrenze", "0.5"));
  ASSERT_TRUE(kit->click("PushC6_ZwOK"));
  kit->run_until_idle();
  EXPECT_EQ(kalk::zwischenendmassflag[1], 1);
  EXPECT_DOUBLE_EQ(kalk::zwischengrenze1[1], 3.0);
  EXPECT_DOUBLE_EQ(kalk::zwischengrenze2[1], 0.5);

  plat::clear_message_box_log();
  ASSERT_TRUE(kit->type("EdtC6_ZwGroesse", "16"));
  ASSERT_TRUE(kit->click("PushC6_ZwOK"));
  kit->run_until_idle();
  auto boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("\"16\""), std::string::npos) << boxes[0].text;
  EXPECT_DOUBLE_EQ(kalk::zwischengrenze1[1], 3.0);
  EXPECT_DOUBLE_EQ(std::stod(kit->text("EdtC6_ZwGroesse", AT_content)), 3.0);

  ASSERT_TRUE(kit->click("PushC6_ZwZurueck"));
  kit->run_until_idle();
  EXPECT_EQ(kalk::zwischenendmassflag[1], an);
  EXPECT_DOUBLE_EQ(kalk::zwischengrenze1[1], groesse);
  EXPECT_DOUBLE_EQ(kalk::zwischengrenze2[1], grenze);
  EXPECT_EQ(kit->integer("ChkC6_Zw", AT_active), an != 0 ? 1 : 0);
  EXPECT_DOUBLE_EQ(std::stod(kit->text("EdtC6_ZwGroesse", AT_content)), groesse);
  EXPECT_EQ(kuvtest::call_errors(*kit), std::vector<std::string>{});
}

// The on and off buttons of the intermediate gauge block show the two
// switches of the open wire series as the core holds them, and a choice
// goes to the core at once; the use switch follows on the check box.
TEST_F(Sortimente, IntermediateGaugeBlockSwitchButtons) {
  // The machine's state file holds the block of series 1 off with its
  // second switch on.
  kuvtest::restart_with_state_file(kit, [](std::string& file) {
    kuvtest::put(file, kuvtest::state_block::zwischenendmassflag + sizeof(int32_t), int32_t{0});
    kuvtest::put(file,
                 kuvtest::state_block::seriell + offsetof(kalk::seriell_t, zwischenendmass) +
                     sizeof(int32_t),
                 int32_t{1});
  });
  ASSERT_TRUE(kit);
  ASSERT_EQ(kalk::zwischenendmassflag[1], 0);
  ASSERT_EQ(kalk::seriell.zwischenendmass[1], 1);
  liste(0);
  ASSERT_TRUE(kit->click("PushFConf5_6_O"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->integer("FConf6", AT_visible));
  EXPECT_EQ(kit->integer("RdbnC6_3", AT_active), 0);
  EXPECT_EQ(kit->integer("RdbnC6_4", AT_active), 1);
  EXPECT_EQ(kit->integer("RdbnC6_5", AT_active), 1);
  EXPECT_EQ(kit->integer("RdbnC6_6", AT_active), 0);
  const struct {
    const char* knopf;
    int an, zweit;
  } faelle[] = {{"RdbnC6_3", 1, 1}, {"RdbnC6_6", 1, 0}, {"RdbnC6_4", 0, 0}, {"RdbnC6_5", 0, 1}};
  for (const auto& f : faelle) {
    ASSERT_TRUE(kit->click(f.knopf)) << f.knopf;
    kit->run_until_idle();
    EXPECT_EQ(kalk::zwischenendmassflag[1], f.an) << f.knopf;
    EXPECT_EQ(kalk::seriell.zwischenendmass[1], f.zweit) << f.knopf;
    EXPECT_EQ(kit->integer("ChkC6_Zw", AT_active), f.an) << f.knopf;
    EXPECT_EQ(kit->integer("RdbnC6_3", AT_active), f.an) << f.knopf;
    EXPECT_EQ(kit->integer("RdbnC6_5", AT_active), f.zweit) << f.knopf;
  }
  EXPECT_EQ(kuvtest::call_errors(*kit), std::vector<std::string>{});
}

TEST_F(Sortimente, WireSetIsShownInTheUnitChosen) {
  liste(0);
  ASSERT_TRUE(kit->click("PushFConf5_6_O"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->type("EdtC6_1", "2.54"));
  ASSERT_TRUE(kit->click("PushC6_Wert"));
  kit->run_until_idle();
  ASSERT_NEAR(std::stod(kit->text("EdtC6_1", AT_content)), 2.54, 1e-9);
  ASSERT_TRUE(kit->click("RdbnC6_2"));
  kit->run_until_idle();
  EXPECT_NEAR(std::stod(kit->text("EdtC6_1", AT_content)), 0.1, 1e-9);
  // Back in mm (the editor knows the unit by its own caption).
  ASSERT_TRUE(kit->click("RdbnC6_1"));
  kit->run_until_idle();
  EXPECT_NEAR(std::stod(kit->text("EdtC6_1", AT_content)), 2.54, 1e-9);
}

TEST_F(Sortimente, GaugeBlockSetIsChosenAndRenamed) {
  liste(2);
  ASSERT_GE(saetze(), 1);
  ASSERT_TRUE(kit->click("PushFConf5_6_O"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->integer("FConf2", AT_visible));
  ASSERT_TRUE(kit->type("EdtC2_01", "Satz 112"));
  ASSERT_TRUE(kit->click("PushC2_OK"));
  kit->run_until_idle();
  liste(2);
  EXPECT_EQ(trimmed(kit->text("RdbnFConf5_6_1", AT_text)), "Satz 112");
}

TEST_F(Sortimente, CheckPinSetFillsOnlyItsOwnWindow) {
  SetzeInhalt("EdtC5_1", "Kugel", 0);
  liste(6);
  ASSERT_GE(saetze(), 1);
  ASSERT_TRUE(kit->click("PushFConf5_6_O"));
  kit->run_until_idle();
  EXPECT_TRUE(kit->integer("FConf13", AT_visible));
  EXPECT_EQ(kit->text("EdtC5_1", AT_content), "Kugel");
  EXPECT_NE(kit->text("EdtC13_1", AT_content), "");
  EXPECT_TRUE(kit->integer("RdbnC13_1", AT_active) || kit->integer("RdbnC13_2", AT_active));
}

TEST_F(Sortimente, RollerTableTakesNoSecondSet) {
  liste(5);
  EXPECT_EQ(saetze(), 1);
  EXPECT_FALSE(kit->integer("PushFConf5_6_E", AT_sensitive));
}

TEST_F(Sortimente, SetIsRemovedOnlyByTheDeleteButton) {
  liste(0);
  if (saetze() < 2) {
    ASSERT_TRUE(kit->click("PushFConf5_6_E"));
    kit->run_until_idle();
    ASSERT_TRUE(kit->click("PushC6_Sp"));
    kit->run_until_idle();
    liste(0);
  }
  int vorher = saetze();
  ASSERT_GE(vorher, 2);
  // Another list action with a chosen set only shows the list again.
  ISSortiment(0, 2, 3);
  kit->run_until_idle();
  EXPECT_EQ(saetze(), vorher);
  SetzeActive("RdbnFConf5_6_2", 1);
  ASSERT_TRUE(kit->click("PushFConf5_6_L"));
  kit->run_until_idle();
  EXPECT_EQ(saetze(), vorher - 1);
}

}  // namespace

namespace {

// The term buttons of a measuring-means task: a method without terms hides
// all five buttons and their spans.
class Messmittel : public kuvtest::ProgramTest {};

TEST_F(Messmittel, TaskWithoutTermsHidesItsButtons) {
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  for (int k = 1; k <= 5; ++k) SetzeVisible(("RdbnRec" + std::to_string(k)).c_str(), 1, 0);
  ISRadioAnzMM(0);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_FALSE(kit->integer("RdbnRec" + std::to_string(k), AT_visible)) << k;
    EXPECT_FALSE(kit->integer("SttSpanne" + std::to_string(k), AT_visible)) << k;
  }
}

}  // namespace
