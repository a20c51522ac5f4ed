// Start-up: the shared tables handed to the shell, the defaults of a fresh
// installation, the header files, the remembered start folder and the
// option tests; the result log's option and the contact direction without
// a state file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "platform/paths.h"

namespace {

std::string pfad(const std::string& name) { return kuvtest::test_folder() + "/" + name; }

TEST(Startup, SharedTablesAreHandedOver) {
  intptr_t felder = 0;
  int32_t* codes = nullptr;
  void* knoepfe = nullptr;
  char* zeilen = nullptr;
  fnv_IniDllCalc(&felder, &codes, &knoepfe, &zeilen);
  EXPECT_EQ(felder, reinterpret_cast<intptr_t>(&kalk::parfeld[0]));
  EXPECT_EQ(codes, &kalk::feldcode[0]);
  EXPECT_EQ(knoepfe, &kalk::uvknopf[0]);
  EXPECT_EQ(zeilen, kalk::seitenzeile[0]);
  EXPECT_EQ(kalk::seitenzeilenzeiger[2005], kalk::seitenzeile[2004]);
  EXPECT_EQ(kalk::parfeldzeiger[89], &kalk::parfeld[89]);
}

// The set names and numbers of sets in use of a fresh installation: those
// of the set editors, blank-padded to 15 characters.
TEST(Startup, FreshInstallationShowsTheSetEditorsNames) {
  fnv_Startparameter();
  struct Tabelle {
    const char* was;
    const char* in_gebrauch;
    const char* name;
    int nummer;
    const char* text;
  } faelle[] = {
      {"gauge-block sets", kalk::endmasssatznamen[0], kalk::endmasssatznamen[1], 1, "Set 1"},
      {"gauge-block set 3", kalk::endmasssatznamen[0], kalk::endmasssatznamen[3], 1, "Set 3"},
      {"wire series", kalk::drahtreihennamen[0], kalk::drahtreihennamen[1], 3, "Metric row"},
      {"wire series 3", kalk::drahtreihennamen[0], kalk::drahtreihennamen[3], 3, "Special row"},
      {"ball sets", kalk::kugelsatznamen[0], kalk::kugelsatznamen[4], 3, "Set G"},
      {"gear-ball sets", kalk::zahnradsatznamen[0], kalk::zahnradsatznamen[2], 1, "Set 2"},
      {"reference sets", kalk::referenzsatznamen[0], kalk::referenzsatznamen[3], 2, "no"},
  };
  for (const Tabelle& t : faelle) {
    EXPECT_EQ(std::atoi(t.in_gebrauch), t.nummer) << t.was;
    std::string erwartet = t.text;
    erwartet.resize(15, ' ');
    EXPECT_EQ(std::string(t.name), erwartet) << t.was;
  }
  // The task's wire series and ball set carry the names without the blanks.
  EXPECT_STREQ(kalk::akt.drahtreihename, "Metric row");
}

TEST(Startup, FreshInstallationShowsTheDefaults) {
  fnv_Startparameter();
  EXPECT_STREQ(kalk::amp.bediener, "Operator1");
  EXPECT_EQ(kalk::amp.mv, 1);
  EXPECT_EQ(kalk::amp.uv, 0);
  EXPECT_STREQ(kalk::akt.kegeltext, " 1:16");
  for (int t = 0; t < 5; ++t) {
    EXPECT_EQ(kalk::korrtab[t][0], 21.0);
    EXPECT_EQ(kalk::korrtab[t][1], 5.0);
    EXPECT_EQ(kalk::korrtab[t][2], -50.0);
    EXPECT_EQ(kalk::korrtab[t][23], 0.0);
  }
  EXPECT_EQ(kalk::serie.fehlerwert[6], -1.0);
  EXPECT_EQ(kalk::glob.lasercheckwiederholungen, 30);
  EXPECT_STREQ(kalk::glob.lasttext, " 1/1 -   0 N/ 0 N");
  EXPECT_STREQ(kalk::parfeld[8].wert, " 3");
  EXPECT_STREQ(kalk::intl.datumstrenner, "/");
}

TEST(Startup, HeaderFilesKeepTheirContent) {
  kuvtest::fresh_folder("header");
  kuvtest::write_file(pfad("header/check1.txt"), "alt");
  kuvtest::fresh_folder("drive_c");
  kuvtest::fresh_folder("drive_c/DASO_MS_Transfer");
  kuvtest::write_file(pfad("drive_c/DASO_MS_Transfer/init.txt"), "x");
  fnv_AktStandard();
  EXPECT_EQ(kuvtest::read_file(pfad("header/check1.txt")), "alt");
  EXPECT_TRUE(kuvtest::exists(pfad("header/check4.txt")));
  EXPECT_TRUE(kuvtest::exists(pfad("header/TempInfo.txt")));
  EXPECT_FALSE(kuvtest::exists(pfad("drive_c/DASO_MS_Transfer/init.txt")));
}

TEST(Startup, StartFolderIsRemembered) {
  std::string vorher = plat::current_folder();
  fnv_ArbeitsverzeichnisMerken(0);
  kuvtest::fresh_folder("woanders");
  ASSERT_TRUE(plat::change_folder("woanders"));
  fnv_ArbeitsverzeichnisMerken(1);
  EXPECT_EQ(plat::current_folder(), vorher);
}

TEST(Startup, OptionTests) {
  kuvtest::write_file(pfad("kuvxp.ini"), "RecordTime=1\r\nSerial_No=0\r\n");
  EXPECT_EQ(fnl_AufzeichnungMitZeit(), 1);
  EXPECT_EQ(fnl_MitSeriennummer(), 0);
}

TEST(Startup, XmlTestCallRunsWithTheOption) {
  kuvtest::write_file(pfad("kuvxp.ini"), "XML=1\r\n");
  ASSERT_EQ(fnl_KuvDaten(0), 0);  // a complete state file to read
  ASSERT_FALSE(kuvtest::exists(pfad("adraso.log")));
  ASSERT_EQ(fnl_KuvDaten(1), 0);
  EXPECT_TRUE(kuvtest::exists(pfad("adraso.log")));
}

}  // namespace

// The result log's option counts from the first start: a program folder
// without a state file takes it as one with a state file does.
TEST(Startup, ResultLogOptionCountsWithoutAStateFile) {
  kuvtest::write_file(pfad("kuvxp.ini"), "TESTMODUL=1\r\n");
  ASSERT_FALSE(kuvtest::exists(pfad("kuv_v6.dat")));
  fnv_Startparameter();
  char puffer[201] = "";
  char* text = puffer;
  EXPECT_EQ(fnl_AskParam2Text(3, &text, 0), 1);
  ASSERT_EQ(fnl_KuvDaten(0), 0);  // a state file, and the option still counts
  fnv_Startparameter();
  EXPECT_EQ(fnl_AskParam2Text(3, &text, 0), 1);
}

// A fresh installation probes in the +1 contact direction, and a state file
// written then brings it back.
TEST(Startup, FreshInstallationProbesInThePlusDirection) {
  fnv_Startparameter();
  char puffer[201] = "";
  char* text = puffer;
  EXPECT_EQ(fnl_AskParam2Text(165, &text, 0), 1);
  ASSERT_EQ(fnl_KuvDaten(0), 0);
  fnv_Startparameter();
  EXPECT_EQ(fnl_AskParam2Text(165, &text, 0), 1);
}
