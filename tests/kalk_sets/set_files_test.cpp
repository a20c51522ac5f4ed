// Gauge-block set files: a set file and a reference set file built by hand
// from their byte layouts load into the right fields and store back byte
// for byte; damaged files are refused and leave the loaded set; a store
// that cannot write reports it; the remembered reference set name.
#include <gtest/gtest.h>

#include <string>

#include "files/gauge_block_sets_internal.h"
#include "fixture.h"
#include "kalk/kalk.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "row_name.h"
#include "sets_fixture.h"

using namespace kalk;
using namespace kuvtest;

namespace {

constexpr size_t satzgroesse = 14688;
constexpr size_t dateigroesse = 59680;
constexpr size_t werte = satzgroesse;  // start of the readings part

// A set file of 3 check pins as the layout describes it, with data in the
// arrays nothing reads and in the spare slot 151.
std::string satzdatei() {
  std::string b(dateigroesse, '\0');
  put_i32(b, 0, 3);
  const double nenn[3] = {1.0, 1.5, 2.0};
  for (int i = 0; i < 3; ++i) {
    put_f64(b, 8 + 8 * i, nenn[i]);
    put_f64(b, 1224 + 8 * i, 0.002);
    put_f64(b, 2440 + 8 * i, -0.001);
    put_f64(b, 3656 + 8 * i, 0.0005);
    put_f64(b, 13432 + 8 * i, nenn[i] + 0.0001);
  }
  put_f64(b, 8 + 8 * 151, 77.0);  // spare slot
  for (size_t k = 4872; k < 13384; k += 97) b[k] = static_cast<char>(k & 0x7F);
  put_text(b, 13384, "PIN-SET-7");
  put_i32(b, 13424, 1);
  put_i32(b, 14648, 2);
  put_i32(b, 14652, 3);
  put_i32(b, 14656, 4);
  put_f64(b, 14664, 21.5);
  put_f64(b, 14672, 22.25);
  put_i32(b, 14680, 3);
  for (int i = 0; i < 152; ++i)
    for (int k = 0; k < 24; ++k) put_f64(b, werte + 192 * i + 8 * k, -9999.0);
  put_f64(b, werte + 0, 1.0002);                         // block 1, reading 1
  put_f64(b, werte + 8, 1.0001);                         // block 1, reading 2
  put_f64(b, werte + 192 + 16, 1.5003);                  // block 2, reading 3
  put_f64(b, werte + 29184 + 64 * 1 + 8 * 7, 1.50025);   // block 2, result 7
  put_f64(b, werte + 38912 + 1216 * 3 + 8 * 2, 2.0001);  // snapshot reference of block 3
  return b;
}

std::string host(const char* name) { return test_folder() + "/" + name; }

class SetFiles : public SetsTest {};

TEST_F(SetFiles, HandBuiltWorkCopyLoadsIntoItsFieldsAndStoresBackByteForByte) {
  amp.satzart = 2;  // the work copy of check pins keeps its readings
  const std::string bild = satzdatei();
  write_file(host("temp/TempSet2.set"), bild);
  satztemperaturladen = 1;
  Aufruf a;
  EXPECT_EQ(a(0, 0, "temp\\TempSet2.set"), 1);
  EXPECT_EQ(satz.anzahl, 3);
  EXPECT_DOUBLE_EQ(satz.nennmass[1], 1.5);
  EXPECT_DOUBLE_EQ(satz.oben[2], 0.002);
  EXPECT_DOUBLE_EQ(satz.unten[0], -0.001);
  EXPECT_DOUBLE_EQ(satz.dritt[1], 0.0005);
  EXPECT_DOUBLE_EQ(satz.referenz[2], 2.0001);
  EXPECT_STREQ(satz.name, "PIN-SET-7");
  EXPECT_STREQ(amp.satzname, "PIN-SET-7");
  EXPECT_EQ(satz.satztyp, 1);
  EXPECT_EQ(satz.klassensystem, 2);
  EXPECT_EQ(satz.klassenindex, 3);
  EXPECT_EQ(satz.kategorieindex, 4);
  EXPECT_DOUBLE_EQ(tempwert1, 21.5);
  EXPECT_DOUBLE_EQ(tempwert2, 22.25);
  EXPECT_EQ(satztemperaturladen, 0);
  EXPECT_EQ(amp.satzauswertung, 3);
  EXPECT_DOUBLE_EQ(satzwerte.messwert[0][0], 1.0002);
  EXPECT_DOUBLE_EQ(satzwerte.messwert[1][2], 1.5003);
  EXPECT_DOUBLE_EQ(satzwerte.ergebnis[1][7], 1.50025);
  EXPECT_DOUBLE_EQ(satzwerte.abbild[3][2], 2.0001);
  EXPECT_EQ(glob.aktblock, 0);
  EXPECT_EQ(seite(4), " ");
  EXPECT_STREQ(a.s, " 3");  // the number formatter: width 3 without decimals

  EXPECT_EQ(a(1, 0, "temp\\TempSet2.set"), 1);
  EXPECT_EQ(read_file(host("temp/TempSet2.set")), bild);
  EXPECT_FALSE(exists(host("temp/TempSet2.set.tmp")));
}

TEST_F(SetFiles, TheSameBytesUnderAnotherNameLoseTheirReadings) {
  amp.satzart = 2;
  write_file(host("other.set"), satzdatei());
  Aufruf a;
  EXPECT_EQ(a(0, 0, "other.set"), 0);
  EXPECT_EQ(satz.anzahl, 3);
  EXPECT_DOUBLE_EQ(satzwerte.messwert[0][0], -9999.0);
  EXPECT_DOUBLE_EQ(satzwerte.ergebnis[2][5], 7.0);  // i + k
  EXPECT_DOUBLE_EQ(satzwerte.abbild[3][2], 0.0);
  EXPECT_DOUBLE_EQ(tempwert1, bezugstemperatur);  // no temperatures asked for
}

TEST_F(SetFiles, StoredTemperaturesAreTakenOnlyStrictlyInsideFiveToFifty) {
  struct Fall {
    double gespeichert, erwartet;
  } faelle[] = {{5.0, 18.0}, {50.0, 18.0}, {5.1, 5.1}, {49.9, 49.9}};
  for (const Fall& f : faelle) {
    std::string b = satzdatei();
    put_f64(b, 14664, f.gespeichert);
    write_file(host("t.set"), b);
    tempwert1 = 18.0;
    satztemperaturladen = 1;
    Aufruf a;
    a(0, 0, "t.set");
    EXPECT_DOUBLE_EQ(tempwert1, f.erwartet) << f.gespeichert;
  }
}

// A loaded set that a refused file must leave as it is.
void lade_gute_datei() {
  write_file(host("good.set"), satzdatei());
  amp.satzart = 2;
  Aufruf a;
  a(0, 0, "good.set");
  satzwerte.messwert[0][0] = 1.23;
}

struct Schaden {
  const char* name;
  size_t laenge;   // bytes kept of the good file
  int32_t anzahl;  // count written
};

class DamagedSetFiles : public SetFiles, public ::testing::WithParamInterface<Schaden> {};

TEST_P(DamagedSetFiles, AreRefusedToldAndKeptAsACopyBeforeAStoreOverThem) {
  lade_gute_datei();
  std::string b = satzdatei();
  put_i32(b, 0, GetParam().anzahl);
  put_text(b, 13384, "BROKEN");
  const std::string schaden = b.substr(0, GetParam().laenge);
  write_file(host("bad.set"), schaden);
  plat::clear_message_box_log();
  Aufruf a;
  EXPECT_EQ(a(0, 0, "bad.set"), 1);
  EXPECT_EQ(satz.anzahl, 3);
  EXPECT_STREQ(satz.name, "PIN-SET-7");
  EXPECT_DOUBLE_EQ(satzwerte.messwert[0][0], 1.23);
  const auto boxen = plat::message_box_log();
  ASSERT_EQ(boxen.size(), 1u);
  EXPECT_NE(boxen[0].text.find("bad.set.bad"), std::string::npos) << boxen[0].text;
  EXPECT_EQ(read_file(host("bad.set.bad")), schaden);
  // The next store under the refused name replaces it; the copy stays.
  EXPECT_EQ(a(1, 0, "bad.set"), 1);
  EXPECT_EQ(read_file(host("bad.set")).size(), dateigroesse);
  EXPECT_EQ(read_file(host("bad.set.bad")), schaden);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSetFiles,
                         ::testing::Values(Schaden{"OneByteShort", dateigroesse - 1, 3},
                                           Schaden{"OnlyTheSetPart", satzgroesse, 3},
                                           Schaden{"Tiny", 100, 3}, Schaden{"Empty", 0, 3},
                                           Schaden{"CountAbove151", dateigroesse, 152},
                                           Schaden{"NegativeCount", dateigroesse, -1}),
                         kuvtest::RowName());

TEST_F(SetFiles, AMissingFileLeavesAnEmptySetAndANameEndsWithinItsField) {
  Aufruf a;
  EXPECT_EQ(a(0, 0, "nothing.set"), 0);
  EXPECT_EQ(satz.anzahl, 0);
  EXPECT_STREQ(satz.name, "ABC000");
  std::string b = satzdatei();
  for (size_t k = 13384; k < 13424; ++k) b[k] = 'N';
  write_file(host("long.set"), b);
  a(0, 0, "long.set");
  EXPECT_EQ(std::string(satz.name), std::string(39, 'N'));
}

// A store, a reference store and the remembered reference name on a full
// disk: the old file stays whole and the operator is told which file.
struct VolleDatei {
  const char* name;
  int aktion, index;
  const char* text;   // the text the action is handed (the file for 1 and 24)
  const char* datei;  // the file written
  int antwort;
};
class SetFilesOnAFullDisk : public SetFiles, public ::testing::WithParamInterface<VolleDatei> {};

TEST_P(SetFilesOnAFullDisk, KeepTheOldFileAndSaySo) {
  const VolleDatei& v = GetParam();
  const std::string alt = "what the last store wrote\r\n";
  write_file(host(v.datei), alt);
  plat::clear_message_box_log();
  Aufruf a;
  int antwort;
  {
    kuvtest::FullDisk voll;
    antwort = a(v.aktion, v.index, v.text);
  }
  EXPECT_EQ(antwort, v.antwort);
  EXPECT_EQ(read_file(host(v.datei)), alt);
  EXPECT_FALSE(exists(host(v.datei) + ".tmp"));
  const auto boxen = plat::message_box_log();
  ASSERT_EQ(boxen.size(), 1u);
  EXPECT_NE(boxen[0].text.find(v.datei), std::string::npos) << boxen[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, SetFilesOnAFullDisk,
    ::testing::Values(VolleDatei{"Set", 1, 0, "old.set", "old.set", -1},
                      VolleDatei{"ReferenceSet", 24, 0, "old.rset", "old.rset", -1},
                      VolleDatei{"ReferenceName", 29, 2, "sets\\x.rset", "refs.dat", 0}),
    kuvtest::RowName());

TEST_F(SetFiles, WithoutOption98NoSecondPassFileIsWritten) {
  amp.satzart = 2;
  Aufruf a;
  a(1, 0, "pins.set");
  EXPECT_TRUE(exists(host("pins.set")));
  EXPECT_FALSE(exists(host("temp/TempSet22.set")));
}

// A reference set file of two entries as its layout describes it.
std::string referenzdatei() {
  std::string b(5568, '\0');
  put_i32(b, 0, 2);
  put_f64(b, 8, 5.0);
  put_f64(b, 16, 10.0);
  put_f64(b, 1224, -0.12);
  put_f64(b, 1232, 0.08);
  put_text(b, 2440, "K-17");
  put_text(b, 2460, "K-18");
  put_text(b, 5480, "Ref A");
  put_text(b, 5520, "R-2024-1");
  put_f64(b, 5544, 10.9);
  put_i32(b, 5552, 1);
  put_i32(b, 5556, 2);
  put_i32(b, 5560, 0);
  put_i32(b, 5564, 1);
  return b;
}

TEST_F(SetFiles, HandBuiltReferenceSetLoadsAndStoresBackByteForByte) {
  const std::string bild = referenzdatei();
  write_file(host("ref.rset"), bild);
  Aufruf a;
  EXPECT_EQ(a(20, 0, "ref.rset"), 0);
  EXPECT_STREQ(a.p, "Ref A");
  EXPECT_EQ(basissatz.anzahl, 2);
  EXPECT_DOUBLE_EQ(basissatz.nennmass[1], 10.0);
  EXPECT_DOUBLE_EQ(basissatz.abweichung[0], -0.12);
  EXPECT_STREQ(basissatz.text[1], "K-18");
  EXPECT_STREQ(basissatz.nummer, "R-2024-1");
  EXPECT_DOUBLE_EQ(basissatz.ausdehnung, 10.9);
  EXPECT_EQ(basissatz.textezeigen, 1);
  EXPECT_EQ(basissatz.klassenindex, 2);
  EXPECT_EQ(basissatz.klassenart, 1);
  EXPECT_STREQ(amp.basispfad, "ref.rset");
  EXPECT_DOUBLE_EQ(referenzausdehnung, 10.9);
  EXPECT_EQ(seite(1), "   5.00000 mm       -0.12 \xB5m     /  K-17");
  EXPECT_EQ(seite(3), " ");
  EXPECT_EQ(a(24, 0, "copy.rset"), 0);
  EXPECT_EQ(read_file(host("copy.rset")), bild);
}

TEST_F(SetFiles, ADamagedReferenceSetIsRefusedAndAMissingOneGivesTheDefaults) {
  write_file(host("ref.rset"), referenzdatei());
  Aufruf a;
  a(20, 0, "ref.rset");
  write_file(host("short.rset"), referenzdatei().substr(0, 5000));
  a(20, 0, "short.rset");
  EXPECT_EQ(basissatz.anzahl, 2);
  EXPECT_STREQ(basissatz.name, "Ref A");
  a(20, 1, nullptr);
  EXPECT_STREQ(a.p, "Basis");
  EXPECT_EQ(basissatz.anzahl, 0);
  EXPECT_DOUBLE_EQ(basissatz.nennmass[28], 100.0);
  EXPECT_STREQ(amp.basispfad, "-");
}

// A refused reference set of which no copy can be kept is not stored over.
TEST_F(SetFiles, ARefusedFileOfWhichNoCopyCanBeKeptIsNotStoredOver) {
  const std::string schaden = referenzdatei().substr(0, 5000);
  write_file(host("short.rset"), schaden);
  plat::clear_message_box_log();
  Aufruf a;
  {
    kuvtest::FullDisk voll;
    a(20, 0, "short.rset");
  }
  EXPECT_FALSE(exists(host("short.rset.bad")));
  ASSERT_EQ(plat::message_box_log().size(), 1u);
  EXPECT_EQ(a(24, 0, "short.rset"), -1);
  EXPECT_EQ(read_file(host("short.rset")), schaden);
  EXPECT_EQ(a(24, 0, "other.rset"), 0);
}

TEST_F(SetFiles, TheRememberedReferenceNameComesWithoutLineEndFromACoreBuffer) {
  write_file(host("refs.dat"), "sets\\mine.rset\r\nsecond\r\n");
  Aufruf a;
  a(29, 1);
  EXPECT_STREQ(a.p, "sets\\mine.rset");
  EXPECT_NE(a.p, a.pb);
  a(29, 2, "sets\\other.rset");
  EXPECT_EQ(read_file(host("refs.dat")), "sets\\other.rset\r\n");
  remove((test_folder() + "/refs.dat").c_str());
  a(29, 1);
  EXPECT_STREQ(a.p, "");
  EXPECT_TRUE(exists(host("refs.dat")));
}

}  // namespace

namespace {

TEST_F(SetFiles, TheDefaultReferenceFileIsStoredAndLoadedUnderItsOwnName) {
  plat::make_folder("SETS");
  basissatz_vorbelegen();
  basissatz.anzahl = 2;
  Aufruf a;
  a.p = nullptr;
  EXPECT_EQ(a(24, 1), 0);
  EXPECT_EQ(read_file(test_folder() + "/SETS/basis.rset").size(), 5568u);
  EXPECT_STREQ(amp.basispfad, "sets\\basis.rset");
  basissatz.anzahl = 0;
  a.p = a.pb;
  a(20, 1);
  EXPECT_EQ(basissatz.anzahl, 2);
  EXPECT_STREQ(a.pb, "Basis");
}

}  // namespace
