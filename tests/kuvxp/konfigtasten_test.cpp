// The keys of the parameter rows and of the configuration tables pressed as
// an operator would: a row's list key opens the configuration of its
// entries, a value field's key shows the row's window, the force list
// chooses the task's force; the correction values go to the core's table
// of the axis, a set window's values are sorted through the core, and the
// check-pin standards take and lose values through their list.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/auswahl.h"
#include "app/listen.h"
#include "app/nachbarn.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "fixture.h"
#include "kalk/configuration.h"
#include "kalk/gauge_block_sets.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/query.h"
#include "kalk/records.h"
#include "kuvxp_fixture.h"
#include "platform/filedialog.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "sim/machine.h"

namespace {

using kuvtest::trimmed;

class Konfigtasten : public kuvtest::RunningProgramTest {
 protected:
  void TearDown() override {
    plat::set_file_dialog_policy({});
    RunningProgramTest::TearDown();
  }
  // Opens the parameter screen from the menu and chooses a method by name.
  void verfahren(int nummer) {
    press("MDaso1_8");
    ASSERT_TRUE(kit->choose("PopVerfahren", nummer));
    kit->run_until_idle();
  }
  // The number (1..) of the shown list or value field whose row holds the
  // field code; 0 when no row holds it.
  int objekt_mit_code(const char* stamm, int anzahl, int code) {
    const int raster = kit->integer("Rasterkonstante", AT_value);
    for (int k = 1; k <= anzahl && raster > 0; ++k) {
      const std::string name = stamm + std::to_string(k);
      if (!kit->integer(name, AT_visible)) continue;
      const int position = kit->integer(name, AT_ytop) / raster;
      if (position >= 0 && position < kalk::FELDCODES && kalk::feldcode[position] == code) return k;
    }
    return 0;
  }
  // The key beside the shown list or value field (stamm 1 .. anzahl) whose
  // row holds the field code, named knopf with the field's number, into
  // taste, and that number into nummer where given; the field and its key
  // must show.
  void taste_mit_code(const char* stamm, int anzahl, int code, const char* knopf,
                      std::string& taste, int* nummer = nullptr) {
    const int k = objekt_mit_code(stamm, anzahl, code);
    ASSERT_GT(k, 0) << code;
    taste = knopf + std::to_string(k);
    ASSERT_TRUE(visible(taste)) << taste;
    if (nummer) *nummer = k;
  }
  // The next file dialog chooses the file of the program folder.
  void datei_waehlen(const std::string& datei) {
    const std::string pfad = plat::windows_path(std::filesystem::absolute(datei).string());
    plat::set_file_dialog_policy([pfad](const plat::FileDialogRequest&) {
      return plat::FileDialogAnswer{true, pfad};
    });
  }
  std::string content(const std::string& label) { return trimmed(kit->text(label, AT_content)); }
};

// The key of a row's list opens the configuration of the entries it
// offers: the wire series of the thread method, the measuring forces.
TEST_F(Konfigtasten, ListKeyOpensTheConfigurationOfItsEntries) {
  verfahren(3);
  const struct {
    int code;
    const char* fenster;
  } faelle[] = {{19, "FConf5_6"}, {7, "FConf7"}};
  for (const auto& f : faelle) {
    std::string taste;
    ASSERT_NO_FATAL_FAILURE(taste_mit_code("PopbMb", 7, f.code, "PushMb", taste));
    EXPECT_EQ(trimmed(kit->text(taste, AT_text)), "C");
    SetzeVisible(f.fenster, 0, 0);
    press(taste);
    EXPECT_TRUE(visible(f.fenster)) << taste;
  }
  // The wire series' set list shows the wire series.
  EXPECT_EQ(kit->integer("VarSatzArt", AT_value), 0);
  EXPECT_TRUE(visible("RdbnFConf5_6_1"));
  // The screen's own configuration key opens the list chosen last.
  const int draht = objekt_mit_code("PopbMb", 8, 19);
  ASSERT_TRUE(kit->choose("PopbMb" + std::to_string(draht), 1));
  kit->run_until_idle();
  SetzeVisible("FConf5_6", 0, 0);
  press("PushEd_C");
  EXPECT_TRUE(visible("FConf5_6"));
}

// The key of the taper-ratio list of a taper thread opens the taper
// definition with what the core holds; the ratio stored there is the core's.
TEST_F(Konfigtasten, TaperRatioKeyOpensTheTaperDefinition) {
  verfahren(8);
  std::string taste;
  ASSERT_NO_FATAL_FAILURE(taste_mit_code("PopbMb", 7, 31, "PushMb", taste));
  EXPECT_EQ(trimmed(kit->text(taste, AT_text)), "C");
  // A ratio of 3:25 stored on the taper definition first.
  press(taste);
  ASSERT_TRUE(visible("FKegel"));
  press("RdbnKegel_V");
  ASSERT_TRUE(kit->type("EdtKegel_Z", "3"));
  ASSERT_TRUE(kit->type("EdtKegel_N", "25"));
  press("PushKegel_OK");
  ASSERT_FALSE(visible("FKegel"));
  ASSERT_EQ(kalk::amp.kegelart, 1);
  ASSERT_EQ(kalk::amp.kegelzaehler, 3);
  ASSERT_EQ(kalk::amp.kegelnenner, 25);
  press(taste);
  ASSERT_TRUE(visible("FKegel"));
  EXPECT_EQ(kit->integer("RdbnKegel_V", AT_active), 1);
  EXPECT_EQ(content("EdtKegel_Z"), "3");
  EXPECT_EQ(content("EdtKegel_N"), "25");
  ASSERT_TRUE(kit->type("EdtKegel_N", "16"));
  press("PushKegel_OK");
  EXPECT_FALSE(visible("FKegel"));
  EXPECT_EQ(kalk::amp.kegelnenner, 16);
  EXPECT_EQ(trimmed(kalk::amp.kegeltext), "3:16");
}

// A force stored on the table the row's key opened is offered at once by
// the row's list and by the force list of the parameter screen.
TEST_F(Konfigtasten, StoredTableIsOfferedByTheRowsList) {
  verfahren(3);
  const int k = objekt_mit_code("PopbMb", 7, 7);
  ASSERT_GT(k, 0);
  press("PushMb" + std::to_string(k));
  ASSERT_TRUE(visible("FConf7"));
  ASSERT_TRUE(kit->type("EdtFConf71_2", "3.75"));
  press("PushFConf7_P");
  press("PushFConf7_OK");
  auto bietet = [this](const std::string& liste) {
    for (const std::string& e : kit->items(liste))
      if (e.find("3.75") != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(bietet("PopbMb" + std::to_string(objekt_mit_code("PopbMb", 8, 7))));
  EXPECT_TRUE(bietet("Pop_C12_0"));
}

// The key of a taper value field shows the row's window: the taper angle
// and the limits as the core holds them, under the row's label.
TEST_F(Konfigtasten, ValueFieldKeyShowsTheRowsWindow) {
  verfahren(7);
  int k = 0;
  std::string taste;
  ASSERT_NO_FATAL_FAILURE(taste_mit_code("EdtMb_", 14, 33, "PushEd", taste, &k));
  plat::clear_message_box_log();
  press(taste);
  auto boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 1u);
  intptr_t t[4] = {};
  const int position = kit->integer("EdtMb_" + std::to_string(k), AT_userdata);
  ASSERT_EQ(fnl_MessbedFensterOn(position, &t[0], &t[1], &t[2], &t[3]), 8);
  EXPECT_NE(boxes[0].text.find(trimmed(reinterpret_cast<const char*>(t[0]))), std::string::npos)
      << boxes[0].text;
  EXPECT_NE(boxes[0].text.find(trimmed(reinterpret_cast<const char*>(t[1]))), std::string::npos)
      << boxes[0].text;
}

// The force list of the parameter screen holds the configured forces; the
// force chosen becomes the task's force step.
TEST_F(Konfigtasten, ForceListChoosesTheTasksForce) {
  verfahren(3);
  const std::vector<std::string> kraefte = kit->items("Pop_C12_0");
  ASSERT_GE(kraefte.size(), 2u);
  ASSERT_TRUE(kit->choose("Pop_C12_0", 2));
  kit->run_until_idle();
  char text[200] = "";
  char* p = text;
  EXPECT_EQ(fnl_AskParam2Text(166, &p, 0), 2);
  EXPECT_DOUBLE_EQ(kalk::akt.messkraft, std::atof(kraefte[1].c_str()));
}

// The correction table of the X axis (table 0) as the machine's import file
// brings it at start ("kw_lesen.dat": the table's number, the spacing, the
// start, the count, then one value in micrometres per line): a spacing of
// 25 from position -10, 21 values of 0. No key of the correction window
// sets the spacing or the start; the import takes whole millimetres only.
class Korrekturimport : public Konfigtasten {
 protected:
  void before_start() override {
    std::string datei = "0\n25\n-10\n21\n";
    for (int i = 1; i <= 21; ++i) datei += "0\n";
    kuvtest::write_file(kuvtest::test_folder() + "/kw_lesen.dat", datei);
    // The core's own instrument set-up, which reads the import file.
    kern_aufrufe.fni_TypMessgeraet = ::fni_TypMessgeraet;
  }
};

// Correction values typed on the correction screen of the X axis reach the
// core's table with the store key; a value beyond 9.9 um becomes 0; the
// window shows the stored table's spacing, start and count.
TEST_F(Korrekturimport, CorrectionValuesAreStoredInTheAxisTable) {
  press("MDaso3_14");
  ASSERT_TRUE(visible("FConf9"));
  EXPECT_EQ(trimmed(kit->text("SttC9_abst", AT_text)), "25.000");
  EXPECT_EQ(trimmed(kit->text("SttC9_von", AT_text)), "-10");
  EXPECT_EQ(trimmed(kit->text("SttC9_anz", AT_text)), "21");
  ASSERT_TRUE(kit->type("EdtC9_2", "1.5"));
  ASSERT_TRUE(kit->type("EdtC9_3", "12"));
  // The next block takes the typed values along.
  press("PushKwWeiter");
  ASSERT_TRUE(kit->type("EdtC9_1", "-2.25"));
  EXPECT_EQ(kalk::korrtab[0][4], 0.0);  // only the edit copy so far
  press("PushC9_Sp");
  EXPECT_FALSE(visible("FConf9"));
  EXPECT_DOUBLE_EQ(kalk::korrtab[0][4], 1.5);
  EXPECT_DOUBLE_EQ(kalk::korrtab[0][5], 0.0);
  EXPECT_DOUBLE_EQ(kalk::korrtab[0][2 + 12], -2.25);
  // Opened again, the window shows the stored values.
  press("MDaso3_14");
  EXPECT_EQ(content("EdtC9_2"), "1.50");
}

// The sort key of a ball set takes the typed diameters to the core, which
// sorts and compacts them; the fields show the sorted set.
TEST_F(Konfigtasten, SetSortKeySortsTheTypedValues) {
  press("MDaso3_5");
  ASSERT_TRUE(visible("FConf5_6"));
  press("PushFConf5_6_O");
  ASSERT_TRUE(visible("FConf5"));
  ASSERT_TRUE(kit->type("EdtC5_1", "4.5"));
  ASSERT_TRUE(kit->type("EdtC5_2", "0"));
  press("PushC5_Sort");
  // The first ball set's 0.8 and 1.35 give way to 4.5 and 0 (no ball).
  EXPECT_DOUBLE_EQ(std::atof(content("EdtC5_1").c_str()), 1.8);
  EXPECT_DOUBLE_EQ(std::atof(content("EdtC5_4").c_str()), 4.5);
  EXPECT_EQ(std::atof(content("EdtC5_5").c_str()), 0.0);
}

// The check-pin standards of set 1: a typed value is added to the list in
// order, the chosen one deleted, and the store keeps the list in the core.
TEST_F(Konfigtasten, CheckPinStandardsTakeAndLoseValues) {
  press("MDaso3_2");
  ASSERT_TRUE(visible("FConf5_6"));
  press("PushFConf5_6_O");
  ASSERT_TRUE(visible("FConf13"));
  const size_t vorher = kit->items("LstbFConf13").size();
  ASSERT_TRUE(kit->type("EdtFConf13_2", "3.3"));
  press("PushFConf13_H");
  std::vector<std::string> liste = kit->items("LstbFConf13");
  ASSERT_EQ(liste.size(), vorher + 1);
  EXPECT_EQ(kit->items("Pp_RefM").size(), liste.size());
  size_t neu = 0;
  for (size_t i = 0; i < liste.size(); ++i)
    if (std::atof(liste[i].c_str()) == 3.3) neu = i + 1;
  ASSERT_GT(neu, 0u);
  ASSERT_TRUE(kit->choose("LstbFConf13", static_cast<int>(liste.size())));
  kit->run_until_idle();
  press("PushFConf13_Ggg");
  EXPECT_EQ(kit->items("LstbFConf13").size(), vorher);
  ASSERT_TRUE(kit->type("EdtC13_01", "Stifte A"));
  press("PushFConf13_OK");
  EXPECT_FALSE(visible("FConf13"));
  EXPECT_EQ(static_cast<size_t>(kalk::referenzsaetze[0]), vorher);
  bool gefunden = false;
  for (size_t i = 1; i <= vorher; ++i) gefunden = gefunden || kalk::referenzsaetze[i] == 3.3;
  EXPECT_EQ(gefunden, neu <= vorher);
}

// A gauge block typed into the open gauge-block set: the core takes the
// nominal size and the deviation in micrometres and stores them with the
// set; a deviation beyond 1 mm is refused as 0.
TEST_F(Konfigtasten, GaugeBlockIsTypedIntoItsSet) {
  ASSERT_NO_FATAL_FAILURE(type_block_two("0.5"));
  EXPECT_EQ(content("EdtC2_Abw"), "0.50");
  EXPECT_EQ(content("EdtC2_Nr"), "3");
  ASSERT_TRUE(kit->type("EdtC2_Nenn", "1.003"));
  ASSERT_TRUE(kit->type("EdtC2_Abw", "2000"));
  // The store key takes the block typed last along.
  press("PushC2_OK");
  EXPECT_FALSE(visible("FConf2"));
  char leer[8] = "", *name = leer, *einheit = leer;
  fnv_KonfSortimentBelegen(2, 1, 0, &name, &einheit);
  bool genommen = false, abgelehnt = false;
  for (int k = 2; k <= 48; ++k) {
    const std::string zeile = KernZeile(k) ? KernZeile(k) : "";
    genommen = genommen || (zeile.find("1.0020") != std::string::npos &&
                            zeile.find("0.50") != std::string::npos);
    abgelehnt = abgelehnt || (zeile.find("1.0030") != std::string::npos &&
                              zeile.find(" 0.00") != std::string::npos);
  }
  EXPECT_TRUE(genommen);
  EXPECT_TRUE(abgelehnt);
}

// The two flags of a ball set are shown on its buttons and set with them.
TEST_F(Konfigtasten, BallSetFlagsAreShownAndSet) {
  press("MDaso3_5");
  press("PushFConf5_6_O");
  ASSERT_TRUE(visible("FConf5"));
  int erstes = 0, zweites = 0;
  fnv_DrahtKugelSpezifikation(0, &erstes, &zweites);
  ASSERT_GE(erstes, 0);
  ASSERT_LE(erstes, 2);
  EXPECT_EQ(kit->integer("RdbnC5_" + std::to_string(erstes + 3), AT_active), 1);
  EXPECT_EQ(kit->integer(zweites ? "RdbnC5_7" : "RdbnC5_6", AT_active), 1);
  press("RdbnC5_5");
  press("RdbnC5_7");
  fnv_DrahtKugelSpezifikation(0, &erstes, &zweites);
  EXPECT_EQ(erstes, 2);
  EXPECT_EQ(zweites, 1);
}

// Windows opened from the window menu show what the core holds: the point
// values of the quality-system screen, the correction table of the axis,
// the open set in the set window.
TEST_F(Korrekturimport, WindowMenuOpensWindowsWithTheCoresValues) {
  // A point of a 12 mm plain gauge measured on the machine's counter card,
  // one reading each: point 0 (no setting standard chosen) with the slide
  // at its zero, point 1 with the slide at 12.3456 mm.
  ASSERT_NO_FATAL_FAILURE(kuvtest::counter_card_machine(*kit));
  ASSERT_NO_FATAL_FAILURE(kuvtest::choose_method(*kit, 1));
  ASSERT_TRUE(kit->type("EdtMb_1", "P-1"));
  ASSERT_TRUE(kit->type("EdtMb_5", "12"));
  ASSERT_TRUE(kit->type("EdtMb_Punkte", "1"));
  ASSERT_TRUE(kit->type("EdtMb_Messungen", "1"));
  press("PushMbFeld");
  press("MDaso1_2");
  ASSERT_TRUE(visible("FMeas")) << kit->text("SttMessbedFehler", AT_text);
  for (double slide : {0.0, 12.3456}) {
    sim::machine::place(0, slide);
    ASSERT_TRUE(kit->fire_timer("TimMeas"));
    press("PushMeasNehmen");
  }
  ASSERT_FALSE(visible("FMeas"));
  ASSERT_EQ(kalk::akt.punkte, 1);
  char gemessen[32];
  std::snprintf(gemessen, sizeof gemessen, "%.4f", kalk::messpunkt[1][1]);
  EXPECT_STREQ(gemessen, "12.3456");
  press("Mi_FQsys");
  EXPECT_TRUE(visible("FQsys"));
  EXPECT_NE(kit->text("Stt_Qsys1", AT_text).find(gemessen), std::string::npos)
      << kit->text("Stt_Qsys1", AT_text);
  // The spacing of the table the import file brought at start.
  press("Mi_FConf9");
  EXPECT_TRUE(visible("FConf9"));
  EXPECT_EQ(trimmed(kit->text("SttC9_abst", AT_text)), "25.000");
  press("PushC9_Ab");
  // A set named on the set screen and stored; closed, the set window of
  // the menu shows the open set's name.
  press("MDaso1_4M");
  press("PushSetBneu");
  ASSERT_TRUE(kit->type("EdtFSetA_Name", "Satz M"));
  datei_waehlen("satz_m.set");
  press("PushFSetA_SpeichernAls");
  ASSERT_TRUE(kit->type("EdtFSetA_Name", ""));
  press("PushFSetA_Ende");
  press("PushSetBEnde");
  ASSERT_FALSE(visible("FSetA"));
  press("MDaso1_4");
  EXPECT_TRUE(visible("FSetA"));
  EXPECT_EQ(content("EdtFSetA_Name"), "Satz M");
}

// A new set on the set screen: blocks typed are added and the chosen one
// deleted; the set is stored under its name in a file the operator names,
// and loaded from it again.
TEST_F(Konfigtasten, SetIsBuiltStoredAndLoadedOnItsScreens) {
  press("MDaso1_4M");
  ASSERT_TRUE(visible("FSetB"));
  press("PushSetBneu");
  ASSERT_TRUE(visible("FSetA"));
  EXPECT_EQ(trimmed(kit->text("SttFSetA_Anz", AT_text)), "0");
  for (const char* nenn : {"10", "20", "5"}) {
    ASSERT_TRUE(kit->type("EdtFSetA_Nenn", nenn));
    ASSERT_TRUE(kit->type("EdtFSetA_Oben", "0.2"));
    ASSERT_TRUE(kit->type("EdtFSetA_Unten", "-0.2"));
    press("PushFSetA_Hinzu");
  }
  EXPECT_EQ(trimmed(kit->text("SttFSetA_Anz", AT_text)), "3");
  ASSERT_EQ(kit->items("LstbF01").size(), 3u);
  EXPECT_EQ(kit->items("LstbSatz").size(), 3u);
  ASSERT_TRUE(kit->choose("LstbF01", 2));
  kit->run_until_idle();
  press("PushFSetA_Loeschen");
  std::vector<std::string> bloecke = kit->items("LstbF01");
  ASSERT_EQ(bloecke.size(), 2u);
  EXPECT_DOUBLE_EQ(std::atof(bloecke[0].c_str()), 10.0);
  EXPECT_DOUBLE_EQ(std::atof(bloecke[1].c_str()), 5.0);
  ASSERT_TRUE(kit->type("EdtFSetA_Name", "Satz A"));
  datei_waehlen("satz_a.set");
  press("PushFSetA_SpeichernAls");
  ASSERT_TRUE(std::filesystem::exists("satz_a.set"));
  EXPECT_EQ(std::filesystem::file_size("satz_a.set"), 59680u);
  // Store again into the file shown: no second dialog.
  plat::set_file_dialog_policy([](const plat::FileDialogRequest&) {
    ADD_FAILURE() << "asked for a file";
    return plat::FileDialogAnswer{false, ""};
  });
  press("PushFSetA_Speichern");
  press("PushSetBneu");
  EXPECT_EQ(trimmed(kit->text("SttFSetA_Anz", AT_text)), "0");
  datei_waehlen("satz_a.set");
  press("PushSetBladen");
  EXPECT_EQ(trimmed(kit->text("SttFSetA_Anz", AT_text)), "2");
  EXPECT_EQ(content("EdtFSetA_Name"), "Satz A");
  EXPECT_EQ(kit->items("LstbSatz").size(), 2u);
}

// One block measured alone, the readings deleted, the office transfer
// files of the set written.
TEST_F(Konfigtasten, SetScreenMeasuresOneBlockAndWritesTheForms) {
  // The gauge-block method on the machine's counter card, the gauge named.
  ASSERT_NO_FATAL_FAILURE(kuvtest::counter_card_machine(*kit));
  ASSERT_NO_FATAL_FAILURE(kuvtest::choose_method(*kit, 14));
  ASSERT_TRUE(kit->type("EdtMb_1", "S-1"));
  ASSERT_TRUE(kit->type("EdtMb_Messungen", "1"));
  press("PushMbFeld");
  press("MDaso1_4M");
  press("PushSetBneu");
  for (const char* nenn : {"1", "2"}) {
    ASSERT_TRUE(kit->type("EdtFSetA_Nenn", nenn));
    press("PushFSetA_Hinzu");
  }
  ASSERT_TRUE(kit->type("EdtSetBPos", "2"));
  press("PushSetBEinzel");
  EXPECT_EQ(kalk::glob.aktblock, 2);
  // A block number below 1 is block 1.
  ASSERT_TRUE(kit->type("EdtSetBPos", "0"));
  press("PushSetBEinzel");
  EXPECT_EQ(content("EdtSetBPos"), "1");
  EXPECT_EQ(kalk::glob.aktblock, 1);
  ASSERT_TRUE(kit->type("EdtSetBPos", "2"));
  press("PushSetBEinzel");
  // A block beyond the set is no block to measure.
  ASSERT_TRUE(kit->type("EdtSetBPos", "3"));
  press("PushSetBEinzel");
  EXPECT_EQ(kalk::glob.aktblock, 2);
  // Block 2 measured on the machine's counter card: its task from the main
  // window, each point taken where the slide stands (the reference at 2 mm,
  // the block at 2.0001 mm) until the task ends; then the readings deleted.
  char leer[8] = "";
  char* p = leer;
  EXPECT_EQ(fnl_SatzAktion(16, 2, &p, &p, &p, &p, &p), 0);
  press("PushSetBEnde");
  press("MDaso1_2");
  ASSERT_TRUE(visible("FMeas")) << kit->text("SttMessbedFehler", AT_text);
  for (int n = 0; n < 12 && visible("FMeas"); ++n) {
    sim::machine::place(0, n == 0 ? 2.0 : 2.0001);
    ASSERT_TRUE(kit->fire_timer("TimMeas"));
    press("PushMeasNehmen");
  }
  ASSERT_FALSE(visible("FMeas"));
  EXPECT_EQ(fnl_SatzAktion(16, 2, &p, &p, &p, &p, &p), 1);
  press("MDaso1_4M");
  press("PushSetBL");
  EXPECT_EQ(fnl_SatzAktion(16, 2, &p, &p, &p, &p, &p), 0);
  const char* formulare[] = {"C:\\DASO_MS_Transfer\\DASO-Word\\report.txt",
                             "C:\\DASO_MS_Transfer\\DASO-Word\\report2.txt",
                             "C:\\DASO_MS_Transfer\\DASO-Word\\daten.txt"};
  // The transfer folder of the office program, as its installation makes it.
  std::filesystem::create_directories(plat::host_path("C:\\DASO_MS_Transfer\\DASO-Word"));
  for (const char* f : formulare) std::filesystem::remove(plat::host_path(f));
  press("PushSetBF");
  for (const char* f : formulare) EXPECT_TRUE(plat::file_exists(f)) << f;
}

// The reference set: a new one, blocks typed and checked, one deleted, its
// texts changed, stored in a file the operator names and loaded again.
TEST_F(Konfigtasten, ReferenceSetIsEditedStoredAndLoaded) {
  SetzeVisible("FConf_Referenzsatz", 1, 0);
  kit->run_until_idle();
  press("PushRefSatz_Neu");
  EXPECT_TRUE(kit->items("LstbRefSatz").empty());
  plat::clear_message_box_log();
  for (const char* nenn : {"10", "2", "5000", "4"}) {
    ASSERT_TRUE(kit->type("EdtRefSatzNenn", nenn));
    ASSERT_TRUE(kit->type("EdtRefSatzAbw", "0.5"));
    press("PushRefSatz_Add");
  }
  // 5000 mm is no reference block: told, not added.
  EXPECT_EQ(plat::message_box_log().size(), 1u);
  std::vector<std::string> liste = kit->items("LstbRefSatz");
  ASSERT_EQ(liste.size(), 3u);
  EXPECT_DOUBLE_EQ(std::atof(liste[0].c_str()), 2.0);
  EXPECT_EQ(trimmed(kit->text("SttRefSatz3", AT_text)), "3");
  ASSERT_TRUE(kit->choose("LstbRefSatz", 3));
  kit->run_until_idle();
  press("PushRefSatz_Del");
  ASSERT_EQ(kit->items("LstbRefSatz").size(), 2u);
  ASSERT_TRUE(kit->type("EdtRefSatzName", "Referenz B"));
  ASSERT_TRUE(kit->type("EdtRefSatzNr", "R-77"));
  // A coefficient beyond 50 becomes 11.
  ASSERT_TRUE(kit->type("EdtRefSatzKoeff", "75"));
  press("PushRefSatz_Aendern");
  EXPECT_EQ(content("EdtRefSatzKoeff"), "11.0");
  ASSERT_TRUE(kit->type("EdtRefSatzKoeff", "10.5"));
  press("PushRefSatz_Aendern");
  EXPECT_EQ(content("EdtRefSatzKoeff"), "10.5");
  datei_waehlen("ref_b.rset");
  press("PushRefSatz_Store");
  ASSERT_TRUE(std::filesystem::exists("ref_b.rset"));
  EXPECT_EQ(std::filesystem::file_size("ref_b.rset"), 5568u);
  std::ifstream zuletzt("refs.dat");
  std::string zeile;
  std::getline(zuletzt, zeile);
  EXPECT_NE(zeile.find("ref_b.rset"), std::string::npos) << zeile;
  press("PushRefSatz_Neu");
  EXPECT_TRUE(kit->items("LstbRefSatz").empty());
  datei_waehlen("ref_b.rset");
  press("PushRefSatz_Laden");
  EXPECT_EQ(kit->items("LstbRefSatz").size(), 2u);
  EXPECT_EQ(content("EdtRefSatzName"), "Referenz B");
  EXPECT_EQ(content("EdtRefSatzNr"), "R-77");
}

}  // namespace
