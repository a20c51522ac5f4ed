// The application state file: the 49-block layout written from the defaults,
// a file built by hand from the block table, the save-load round trip, and
// the refusal of short files, the path file and failed writes.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include <cstdint>
#include <cstring>
#include <string>

#include "files/state_file.h"
#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/setup.h"
#include "language_file.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "row_name.h"

namespace {

constexpr size_t GROESSE = 65288;

std::string pfad(const std::string& name) { return kuvtest::test_folder() + "/" + name; }

// The state file that the last call chose.
std::string gespeichert() { return kuvtest::read_file(plat::host_path(kalk::zustandsdatei_pfad())); }

int32_t int_bei(const std::string& b, size_t off) {
  int32_t v;
  std::memcpy(&v, b.data() + off, 4);
  return v;
}
double double_bei(const std::string& b, size_t off) {
  double v;
  std::memcpy(&v, b.data() + off, 8);
  return v;
}
std::string text_bei(const std::string& b, size_t off) { return std::string(b.c_str() + off); }

void setze_int(std::string& b, size_t off, int32_t v) { std::memcpy(&b[off], &v, 4); }
void setze_double(std::string& b, size_t off, double v) { std::memcpy(&b[off], &v, 8); }
void setze_text(std::string& b, size_t off, const char* t) { std::memcpy(&b[off], t, std::strlen(t) + 1); }

// Block offsets of the file's table.
constexpr size_t B5 = 6600, B7 = 6696, B14 = 6896, B15 = 8024, B16 = 8864, B27 = 19300;
constexpr size_t B28 = 19412, B29 = 19788, B31 = 19976, B32 = 20096, B33 = 20184, B34 = 20992;
constexpr size_t B37 = 24528, B40 = 24904, B41 = 25712, B42 = 27544, B43 = 51736, B44 = 55376;
constexpr size_t B45 = 61008, B47 = 64648, B48 = 65144, B49 = 65224;

TEST(StateFile, FreshInstallationWritesTheDefaultsInTheBlockLayout) {
  fnv_Startparameter();
  EXPECT_EQ(kuvtest::read_file(pfad("path_all.dat")), kalk::lauf.startordner + std::string("\r\n"));
  EXPECT_EQ(std::string(kalk::amp.bediener), "Operator1");
  EXPECT_FALSE(kuvtest::exists(pfad("kuv_v6.dat")));
  // The path file now names the working folder, so the save goes there.
  ASSERT_EQ(fnl_KuvDaten(0), 0);
  EXPECT_STREQ(kalk::zustandsdatei_pfad(), (kalk::lauf.startordner + std::string("\\kuv_xp.dat")).c_str());
  std::string b = kuvtest::read_file(pfad("kuv_xp.dat"));
  ASSERT_EQ(b.size(), GROESSE);
  EXPECT_EQ(int_bei(b, B44 + 0), 1);                       // mv
  EXPECT_EQ(text_bei(b, B44 + 50), "Operator1");
  EXPECT_EQ(text_bei(b, B44 + 1964), "akt.dat[75]");
  EXPECT_EQ(text_bei(b, B44 + 1408), "Odrin");
  EXPECT_EQ(text_bei(b, B44 + 2514), "C:\\DASO_MS_Transfer\\daso-word");
  EXPECT_EQ(int_bei(b, B44 + 4296), 2);                    // gradwahl
  EXPECT_EQ(double_bei(b, B44 + 5152), 1.1);               // tprobe_d
  EXPECT_EQ(double_bei(b, B44 + 4312 + 9 * 8 * 2 + 8), -1.0);  // force step 2, second value
  EXPECT_EQ(int_bei(b, B14 + 144), 4);                     // decimals
  EXPECT_EQ(int_bei(b, B14 + 152), 1);                     // measuring-system mode
  EXPECT_EQ(int_bei(b, B14 + 188), 1);                     // temperature correction
  EXPECT_EQ(text_bei(b, B14 + 200), "20.0 20.0 20.0  ");
  EXPECT_EQ(text_bei(b, B14 + 872), " 1:16");
  EXPECT_EQ(double_bei(b, B14 + 864), 0.0625);
  EXPECT_EQ(double_bei(b, B14 + 600), 14.0);
  EXPECT_EQ(text_bei(b, B14 + 976), "akt.prot[25]");
  EXPECT_EQ(double_bei(b, B16 + 0), 25.0);
  EXPECT_EQ(double_bei(b, B16 + 32), -1.0);                // fehlerwert set at start
  EXPECT_EQ(int_bei(b, B16 + 6624), 3);
  EXPECT_EQ(double_bei(b, B16 + 144 + 16), 0.1);
  EXPECT_EQ(int_bei(b, B28 + 368), 3);
  EXPECT_EQ(int_bei(b, B29 + 144), 20);
  EXPECT_EQ(double_bei(b, B29 + 152), 0.2);
  EXPECT_EQ(int_bei(b, B31 + 60), 4);
  EXPECT_EQ(int_bei(b, B31 + 64), 3);
  EXPECT_EQ(int_bei(b, B31 + 36), 1);                      // channel-record marker set on load
  EXPECT_EQ(int_bei(b, B31 + 100), 1);
  EXPECT_EQ(double_bei(b, B33 + 0), 2.0);
  EXPECT_EQ(double_bei(b, B33 + 8), 14.0);
  EXPECT_EQ(double_bei(b, B33 + 16), 50.0);
  EXPECT_EQ(double_bei(b, B34 + 56), 2.0);
  EXPECT_EQ(double_bei(b, B34 + 64), 1.4);
  EXPECT_EQ(text_bei(b, B34 + 232), "not defined");
  EXPECT_EQ(int_bei(b, B41 + 116), 20);
  EXPECT_EQ(int_bei(b, B41 + 148), 4);
  EXPECT_EQ(int_bei(b, B41 + 160), 2);
  for (int t = 0; t < 5; ++t) {
    EXPECT_EQ(double_bei(b, B42 + t * 4032 + 0), 21.0) << t;
    EXPECT_EQ(double_bei(b, B42 + t * 4032 + 8), 5.0) << t;
    EXPECT_EQ(double_bei(b, B42 + t * 4032 + 16), -50.0) << t;
  }
  EXPECT_EQ(double_bei(b, B43 + 3624), 0.004);
  EXPECT_EQ(int_bei(b, B43 + 152), 21);
  EXPECT_EQ(double_bei(b, B45 + 0), 91.0);
  EXPECT_EQ(double_bei(b, B45 + 91 * 8), 10.0);
  EXPECT_EQ(double_bei(b, B45 + 151 * 8), 20.0);
  EXPECT_EQ(text_bei(b, B15 + 13 * 30), "3");              // number of wire series
  EXPECT_EQ(text_bei(b, B15 + 14 * 30), "Metric row     ");
  EXPECT_EQ(text_bei(b, B15 + 17 * 30), "3");              // number of ball sets
  EXPECT_EQ(text_bei(b, B27), "1");
  EXPECT_EQ(text_bei(b, B37), "2");                        // number of reference sets
  EXPECT_EQ(text_bei(b, B37 + 28), "1-1030-0600    ");
}

// A state file written by hand from the block table.
std::string fixture() {
  std::string b(GROESSE, '\0');
  setze_int(b, B44 + 0, 5);
  setze_int(b, B44 + 4, 2);
  setze_text(b, B44 + 8, "Lehre 4711");
  setze_text(b, B44 + 50, "Hand");
  setze_text(b, B44 + 76, "Satz weg");
  setze_text(b, B44 + 136, " 7:24");
  setze_int(b, B44 + 4308, 7);
  setze_text(b, B44 + 436, "P-0815");
  setze_double(b, B44 + 5152, 2.5);
  setze_int(b, B14 + 148, 1);
  setze_int(b, B14 + 152, -2);
  setze_int(b, B14 + 188, 2);
  setze_double(b, B14 + 784, 33.3);
  setze_double(b, B14 + 856, 0.07);
  setze_int(b, B14 + 1008, 1);
  setze_double(b, B16 + 8, 77.0);
  setze_int(b, B16 + 6632, 9);
  setze_int(b, B16 + 6640, 9);
  setze_text(b, B15 + 9 * 30, "2");
  setze_text(b, B15 + 10 * 30, "Endmasse A");
  setze_text(b, B15 + 17 * 30, "9");
  setze_text(b, B15 + 18 * 30, "Kugeln A");
  setze_text(b, B27 + 0, "7");
  setze_text(b, B27 + 28, "Rad A");
  setze_text(b, B37 + 28, "Ref X");
  for (int i = 0; i < 6; ++i) setze_double(b, B5 + i * 8, 100.0 + i);
  for (int i = 0; i < 11; ++i) setze_double(b, B32 + i * 8, 1.0 + i);
  setze_double(b, B7 + 0, 3.0);
  setze_double(b, B7 + 8, 9.5);
  setze_double(b, B33 + 0, 4.0);
  setze_double(b, B33 + 8, 12.0);
  setze_double(b, B40 + 8, 42.0);
  setze_int(b, B29 + 0, 1);
  setze_int(b, B31 + 36, 1);
  setze_int(b, B31 + 44, 1);
  setze_text(b, B41 + 0, "weg");
  setze_int(b, B41 + 72, 1);
  setze_int(b, B41 + 116, 12);
  setze_int(b, B41 + 148, 1);
  setze_int(b, B41 + 160, 1);
  setze_int(b, B41 + 204, 1);
  setze_double(b, B42 + 5 * 4032, 7.0);
  setze_double(b, B42 + 5 * 4032 + 24, 1.25);
  setze_int(b, B43 + 16, 1);
  setze_int(b, B43 + 132, 3);
  setze_int(b, B43 + 148, 5);
  setze_double(b, B43 + 3624, 0.00001);
  setze_double(b, B45 + 2 * 151 * 8, 5.0);
  setze_double(b, B47 + 8, 0.75);
  setze_int(b, B48 + 19 * 4, 5);
  setze_int(b, B49 + 40, 3);
  setze_text(b, B49 + 44, "alt");
  setze_text(b, B28 + 0, "c:\\frueher");
  return b;
}

TEST(StateFile, HandBuiltFileLoadsIntoTheRightFields) {
  kuvtest::write_file(pfad("kuv_v6.dat"), fixture());
  fnv_Startparameter();
  using namespace kalk;
  EXPECT_EQ(amp.mv, 17);
  EXPECT_EQ(amp.uv, 2);
  EXPECT_STREQ(amp.kennung, "Lehre 4711");
  EXPECT_STREQ(amp.bediener, "Hand");
  EXPECT_STREQ(amp.satzname, "");
  EXPECT_EQ(amp.antastrichtung, -1);
  EXPECT_STREQ(amp.freitext[7], "P-0815");
  EXPECT_EQ(amp.tprobe_d, 2.5);
  EXPECT_STREQ(lauf.kegeltexte[3], " 7:24");
  EXPECT_EQ(akt.zoll, 1);
  EXPECT_EQ(akt.messsystemmodus, 4);
  EXPECT_EQ(lauf.onlinemodus, 2);
  EXPECT_EQ(akt.temperaturkorrektur, 1);
  EXPECT_EQ(akt.nennmass, 33.3);
  EXPECT_EQ(akt.kegelvj, 0.5);
  EXPECT_EQ(akt.parameterquelle, 0);
  EXPECT_EQ(akt.ausgewertet, 0);
  EXPECT_EQ(serie.bereichsende, 77.0);
  EXPECT_EQ(serie.gemessen[0], 0);
  EXPECT_EQ(serie.gemessen[1], 0);
  EXPECT_EQ(serie.fehlerwert[3], -1.0);
  EXPECT_STREQ(endmasssatznamen[0], "2");
  EXPECT_STREQ(endmasssatznamen[1], "Endmasse A");
  EXPECT_STREQ(kugelsatznamen[0], "4");  // 9 ball sets are out of range
  EXPECT_STREQ(kugelsatznamen[1], "Kugeln A");
  EXPECT_STREQ(zahnradsatznamen[0], "1");
  EXPECT_STREQ(zahnradsatznamen[1], "Rad A");
  EXPECT_STREQ(referenzsatznamen[1], "Ref X");
  EXPECT_EQ(messkraefte[0], 1.0);   // block 32 overwrites block 5
  EXPECT_EQ(messkraefte[10], 11.0);
  EXPECT_EQ(einstellnormale[1], 9.5);
  EXPECT_EQ(normal2[0], 4.0);       // the file's block 33 over the copy of block 7
  EXPECT_EQ(normal2[1], 12.0);
  EXPECT_EQ(normal1[1], 42.0);
  EXPECT_EQ(seriell.zwischenendmass[0], 1);
  EXPECT_STREQ(geraet.zweitkennung, "");
  EXPECT_EQ(geraet.zaehlkanal[1], 1);  // option 28 is 220
  EXPECT_EQ(geraet.druckschrift, 12);
  EXPECT_EQ(geraet.massstabindex[0], 4);
  EXPECT_EQ(geraet.zaehlrichtung[0], 2);
  EXPECT_EQ(geraet.zweitachsanzeige, 0);
  EXPECT_EQ(korrtab[5][0], 7.0);
  EXPECT_EQ(korrtab[5][3], 1.25);
  EXPECT_EQ(korrtab[0][0], 0.0);    // tables 1..5 come from the file too
  EXPECT_EQ(messsystem.fehlersatz, 1);
  EXPECT_STREQ(feldtext[40], "              Gges");
  EXPECT_STREQ(lauf.fehlerkopf[5], "G");
  EXPECT_EQ(glob.instrumentflags[0], 3);
  EXPECT_EQ(glob.instrumentflags[4], 5);
  EXPECT_EQ(messsystem.zweikartenwert, 0.004);
  EXPECT_EQ(referenzsaetze[2 * 151], 5.0);
  EXPECT_EQ(tprobe[1], 0.75);
  EXPECT_EQ(ergebniswahl[19], 5);
  EXPECT_EQ(textaenderung.zaehler, 3);
  EXPECT_STREQ(textaenderung.alt3, "alt");
  EXPECT_EQ(std::string(bericht.berichtordner), std::string(lauf.startordner) + "\\REP");
}

TEST(StateFile, SaveAndLoadKeepEveryBlock) {
  kuvtest::write_file(pfad("kuv_v6.dat"), fixture());
  fnv_Startparameter();
  ASSERT_EQ(fnl_KuvDaten(0), 0);
  std::string erste = gespeichert();
  ASSERT_EQ(erste.size(), GROESSE);
  EXPECT_EQ(int_bei(erste, B14 + 152), -2);  // off-line after on-line mode 2
  EXPECT_EQ(kalk::akt.messsystemmodus, 4);    // the record keeps the off-line mode
  std::memset(&kalk::amp, 0x55, sizeof kalk::amp);
  std::memset(kalk::korrtab, 0x55, sizeof kalk::korrtab);
  ASSERT_EQ(fnl_KuvDaten(1), 0);
  ASSERT_EQ(fnl_KuvDaten(0), 0);
  std::string zweite = gespeichert();
  ASSERT_EQ(zweite.size(), GROESSE);
  for (int n = 1; n <= 49; ++n) {
    size_t von = kalk::blockoffset(n), bis = n < 49 ? kalk::blockoffset(n + 1) : GROESSE;
    EXPECT_EQ(erste.substr(von, bis - von), zweite.substr(von, bis - von)) << "block " << n;
  }
}

// A refused file: empty, short or too long. It is kept beside itself as
// "<name>.bad" and the operator is told; the defaults stay.
struct RefusedCase {
  const char* name;
  size_t size;
  const char* reason;
};
class RefusedStateFile : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedStateFile, IsKeptAsACopyAndReported) {
  const RefusedCase& c = GetParam();
  std::string b = fixture();
  b.resize(c.size, 'x');
  kuvtest::write_file(pfad("kuv_v6.dat"), b);
  plat::clear_message_box_log();
  fnv_Startparameter();
  EXPECT_STREQ(kalk::amp.bediener, "Operator1");
  EXPECT_EQ(kalk::amp.mv, 1);
  EXPECT_STREQ(kalk::drahtreihennamen[1], "Metric row     ");
  EXPECT_EQ(kalk::akt.messsystemmodus, 1);
  EXPECT_EQ(kuvtest::read_file(pfad("kuv_v6.dat")), b);
  EXPECT_EQ(kuvtest::read_file(pfad("kuv_v6.dat.bad")), b);
  auto boxen = plat::message_box_log();
  ASSERT_EQ(boxen.size(), 1u);
  EXPECT_NE(boxen[0].text.find("kuv_v6.dat"), std::string::npos) << boxen[0].text;
  EXPECT_NE(boxen[0].text.find(c.reason), std::string::npos) << boxen[0].text;
  EXPECT_NE(boxen[0].text.find("kuv_v6.dat.bad"), std::string::npos) << boxen[0].text;
  // The save at the end replaces the refused file; its copy stays.
  ASSERT_EQ(fnl_KuvDaten(0), 0);
  EXPECT_EQ(kuvtest::read_file(pfad("kuv_v6.dat.bad")), b);
}
const RefusedCase refused_cases[] = {
    {"Short", 6000, "too short"},
    {"Empty", 0, "empty"},
    {"TooLong", GROESSE + 1, "too long"},
    {"OfAnotherVersion", 70000, "too long"},
};
INSTANTIATE_TEST_SUITE_P(Size, RefusedStateFile, ::testing::ValuesIn(refused_cases),
                         kuvtest::RowName());

// The copy of a refused file is written whole or not at all: a start that
// is killed while it writes the copy (here by the file-size limit, at the
// same byte every time) leaves the older copy whole and the refused file as
// it was.
TEST(StateFile, KillWhileCopyingLeavesNoCutCopy) {
  std::string b = fixture();
  b.resize(70000, 'x');
  kuvtest::write_file(pfad("kuv_v6.dat"), b);
  const std::string alt = "an older copy, whole\n";
  kuvtest::write_file(pfad("kuv_v6.dat.bad"), alt);
  std::fflush(nullptr);
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    rlimit ohne_kern{0, 0};
    ::setrlimit(RLIMIT_CORE, &ohne_kern);
    rlimit grenze{20000, 20000};
    ::setrlimit(RLIMIT_FSIZE, &grenze);
    ::signal(SIGXFSZ, SIG_DFL);
    fnv_Startparameter();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
  EXPECT_EQ(kuvtest::read_file(pfad("kuv_v6.dat.bad")), alt);
  EXPECT_EQ(kuvtest::read_file(pfad("kuv_v6.dat")), b);
  // The next start keeps the copy whole.
  plat::remove_file("kuv_v6.dat.bad.tmp");
  plat::clear_message_box_log();
  fnv_Startparameter();
  EXPECT_EQ(kuvtest::read_file(pfad("kuv_v6.dat.bad")), b);
}

// When no copy can be kept (here a folder stands where the copy would go),
// the operator is told and the save at the end leaves the refused file.
TEST(StateFile, RefusedFileWithoutACopyIsNotSavedOver) {
  std::string ordner = kuvtest::fresh_folder("daten");
  kuvtest::write_file(pfad("path_all.dat"), "daten\r\n");
  std::string b = fixture();
  b.resize(6000);
  kuvtest::write_file(ordner + "/kuv_xp.dat", b);
  ::mkdir((ordner + "/kuv_xp.dat.bad").c_str(), 0755);
  plat::clear_message_box_log();
  fnv_Startparameter();
  auto boxen = plat::message_box_log();
  ASSERT_EQ(boxen.size(), 1u);
  EXPECT_NE(boxen[0].text.find("No copy of it could be kept"), std::string::npos) << boxen[0].text;
  EXPECT_EQ(boxen[0].text.find(".."), std::string::npos) << boxen[0].text;
  // Still no copy at the save: nothing is written, neither there nor to the
  // working folder's file, which the next start would not read, and the
  // operator is told.
  plat::clear_message_box_log();
  EXPECT_EQ(fnl_KuvDaten(0), -1);
  EXPECT_EQ(kuvtest::read_file(ordner + "/kuv_xp.dat"), b);
  EXPECT_FALSE(kuvtest::exists(pfad("kuv_v6.dat")));
  boxen = plat::message_box_log();
  ASSERT_EQ(boxen.size(), 1u);
  EXPECT_NE(boxen[0].text.find("could not be written"), std::string::npos) << boxen[0].text;
  EXPECT_NE(kuvtest::read_file(pfad("akuvdaten.log")).find("nicht ueberschrieben"), std::string::npos);
  ::rmdir((ordner + "/kuv_xp.dat.bad").c_str());
}

TEST(StateFile, CompleteFileIsNotReported) {
  kuvtest::write_file(pfad("kuv_v6.dat"), fixture());
  plat::clear_message_box_log();
  fnv_Startparameter();
  EXPECT_STREQ(kalk::amp.bediener, "Hand");
  EXPECT_TRUE(plat::message_box_log().empty());
  EXPECT_FALSE(kuvtest::exists(pfad("kuv_v6.dat.bad")));
}

TEST(StateFile, NamedFolderWithoutAFileGetsNoEmptyOneAtTheLoad) {
  std::string ordner = kuvtest::fresh_folder("daten");
  kuvtest::write_file(pfad("path_all.dat"), "daten\r\n");
  EXPECT_EQ(fnl_KuvDaten(1), -1);
  EXPECT_FALSE(kuvtest::exists(ordner + "/kuv_xp.dat"));
  EXPECT_FALSE(kuvtest::exists(ordner + "/kuv_xp.dat.tmp"));
  EXPECT_STREQ(kalk::zustandsdatei_pfad(), "daten\\kuv_xp.dat");
  ASSERT_EQ(fnl_KuvDaten(0), 0);
  EXPECT_EQ(kuvtest::read_file(ordner + "/kuv_xp.dat").size(), GROESSE);
  EXPECT_FALSE(kuvtest::exists(pfad("kuv_v6.dat")));
  EXPECT_EQ(kuvtest::read_file(pfad("path_all.dat")), "daten\r\n");
}

// A temporary file that a cut-off save left does not keep the state file
// from its folder; the next save replaces it.
TEST(StateFile, TemporaryFileOfACutOffSaveIsReplacedByTheNextSave) {
  std::string ordner = kuvtest::fresh_folder("daten");
  kuvtest::write_file(pfad("path_all.dat"), "daten\r\n");
  kuvtest::write_file(ordner + "/kuv_xp.dat.tmp", "halb");
  fnl_KuvDaten(1);
  EXPECT_STREQ(kalk::zustandsdatei_pfad(), "daten\\kuv_xp.dat");
  EXPECT_EQ(kuvtest::read_file(ordner + "/kuv_xp.dat.tmp"), "halb");
  ASSERT_EQ(fnl_KuvDaten(0), 0);
  EXPECT_EQ(kuvtest::read_file(ordner + "/kuv_xp.dat").size(), GROESSE);
  EXPECT_FALSE(kuvtest::exists(ordner + "/kuv_xp.dat.tmp"));
}

// A start after a first run that ended before its save: the path file names
// a folder without a state file, and the working folder's "kuv_v6.dat" is
// the state to take; so is it when an earlier start left an empty file.
TEST(StateFile, StartAfterAnUncleanFirstRunTakesTheWorkingFoldersFile) {
  std::string ordner = kuvtest::fresh_folder("daten");
  kuvtest::write_file(pfad("path_all.dat"), "daten\r\n");
  kuvtest::write_file(pfad("kuv_v6.dat"), fixture());
  for (int durchgang = 0; durchgang < 2; ++durchgang) {
    SCOPED_TRACE(durchgang == 0 ? "no file in the folder" : "an empty file in the folder");
    if (durchgang == 1) kuvtest::write_file(ordner + "/kuv_xp.dat", "");
    plat::clear_message_box_log();
    fnv_Startparameter();
    EXPECT_STREQ(kalk::amp.bediener, "Hand");
    EXPECT_TRUE(plat::message_box_log().empty());
    EXPECT_EQ(kuvtest::exists(ordner + "/kuv_xp.dat"), durchgang == 1);
  }
  // The save goes where the path file says.
  ASSERT_EQ(fnl_KuvDaten(0), 0);
  EXPECT_EQ(kuvtest::read_file(ordner + "/kuv_xp.dat").size(), GROESSE);
  EXPECT_EQ(text_bei(kuvtest::read_file(ordner + "/kuv_xp.dat"), B44 + 50), "Hand");
}

TEST(StateFile, ReadOnlyFileInTheNamedFolderIsNeitherTruncatedNorTaken) {
  std::string ordner = kuvtest::fresh_folder("daten");
  kuvtest::write_file(pfad("path_all.dat"), "daten\r\n");
  kuvtest::write_file(ordner + "/kuv_xp.dat", fixture());
  ::chmod((ordner + "/kuv_xp.dat").c_str(), 0444);
  fnl_KuvDaten(2);
  if (::access((ordner + "/kuv_xp.dat").c_str(), W_OK) != 0) {  // not as root
    EXPECT_STREQ(kalk::zustandsdatei_pfad(), "kuv_v6.dat");
  }
  EXPECT_EQ(kuvtest::read_file(ordner + "/kuv_xp.dat"), fixture());
  ::chmod((ordner + "/kuv_xp.dat").c_str(), 0644);
}

TEST(StateFile, UnreachableFolderDoesNotRewriteThePathFile) {
  kuvtest::write_file(pfad("path_all.dat"), "nichtda\\ordner\r\n");
  EXPECT_EQ(fnl_KuvDaten(1), -1);
  ASSERT_EQ(fnl_KuvDaten(0), 0);
  EXPECT_EQ(kuvtest::read_file(pfad("path_all.dat")), "nichtda\\ordner\r\n");
  EXPECT_EQ(kuvtest::read_file(pfad("kuv_v6.dat")).size(), GROESSE);
}

TEST(StateFile, FailedWriteLeavesTheOldFileWhole) {
  std::string ordner = kuvtest::fresh_folder("daten");
  kuvtest::write_file(pfad("path_all.dat"), "daten\r\n");
  kuvtest::write_file(ordner + "/kuv_xp.dat", fixture());
  fnv_Startparameter();
  EXPECT_STREQ(kalk::amp.bediener, "Hand");
  // The temporary files cannot be created where folders of their names stand.
  ::mkdir((ordner + "/kuv_xp.dat.tmp").c_str(), 0755);
  ::mkdir(pfad("kuv_v6.dat.tmp").c_str(), 0755);
  EXPECT_EQ(fnl_KuvDaten(0), -1);
  EXPECT_EQ(kuvtest::read_file(ordner + "/kuv_xp.dat"), fixture());
  EXPECT_FALSE(kuvtest::exists(pfad("kuv_v6.dat")));
  EXPECT_EQ(kalk::akt.temperaturkorrektur, 1);
}

TEST(StateFile, FailedWriteInTheNamedFolderFallsBackToTheWorkingFolder) {
  std::string ordner = kuvtest::fresh_folder("daten");
  kuvtest::write_file(pfad("path_all.dat"), "daten\r\n");
  kuvtest::write_file(ordner + "/kuv_xp.dat", fixture());
  fnv_Startparameter();
  ::mkdir((ordner + "/kuv_xp.dat.tmp").c_str(), 0755);
  EXPECT_EQ(fnl_KuvDaten(0), 0);
  EXPECT_EQ(kuvtest::read_file(ordner + "/kuv_xp.dat"), fixture());
  EXPECT_EQ(kuvtest::read_file(pfad("kuv_v6.dat")).size(), GROESSE);
}

TEST(StateFile, StandWithoutMotorUnitIsReported) {
  std::string b = fixture();
  setze_int(b, B43 + 3632, 3);
  kuvtest::write_file(pfad("kuv_v6.dat"), b);
  plat::clear_message_box_log();
  fnv_Startparameter();
  auto boxen = plat::message_box_log();
  ASSERT_EQ(boxen.size(), 1u);
  EXPECT_EQ(boxen[0].text, "Cannot find measuring probe");
  EXPECT_EQ(boxen[0].title, "Error");
}

TEST(StateFile, HeaderFilesAreCreatedOnlyWhenMissing) {
  kuvtest::fresh_folder("temp");
  kuvtest::write_file(pfad("temp/kuvprotf.hd"), "Fuss");
  fnl_KuvDaten(1);
  EXPECT_EQ(kuvtest::read_file(pfad("temp/kuvprot.hd")), " \r\n");
  EXPECT_EQ(kuvtest::read_file(pfad("temp/kuvprotf.hd")), "Fuss");
  EXPECT_TRUE(kuvtest::exists(pfad("DBF")));
  EXPECT_TRUE(kuvtest::exists(pfad("SETS")));
}

// A German language file written by hand: the texts of the state file's
// boxes and the default names of section 13, every section before it empty.
const char* const deutsch_13 =
    "43;22;\"Warnung\"\n"
    "44;22;\"Fehler\"\n"
    "45;42;\"Messtaster nicht gefunden\"\n"
    "46;32;\"Die Zustandsdatei\"\n"
    "47;62;\"ist leer; die Grundeinstellungen gelten\"\n"
    "50;42;\"Sie wurde aufbewahrt als\"\n"
    "54;22;\"LS-Messsystem\"\n"
    "60;17;\"Metrische Reihe\"\n"
    "61;17;\"Zeiss-Reihe\"\n"
    "62;17;\"Sonderreihe\"\n";
// The same entries of an English file (the names only).
const char* const english_13 =
    "54;22;\"LS measuring system\"\n"
    "60;17;\"Metric row\"\n"
    "61;17;\"Zeiss row\"\n"
    "62;17;\"Special row\"\n";

// The state file's boxes speak the language applied: the stand without its
// motor unit and the empty file.
TEST(StateFile, BoxesSpeakTheLanguage) {
  kuvtest::write_file(pfad("de.lng"), kuvtest::nur_abschnitt13(deutsch_13));
  kuvtest::sprache_anwenden("de.lng");
  std::string b = fixture();
  setze_int(b, B43 + 3632, 3);
  kuvtest::write_file(pfad("kuv_v6.dat"), b);
  plat::clear_message_box_log();
  fnv_Startparameter();
  kuvtest::write_file(pfad("kuv_v6.dat"), "");
  fnv_Startparameter();
  auto boxen = plat::message_box_log();
  ASSERT_EQ(boxen.size(), 2u);
  EXPECT_EQ(boxen[0].text, "Messtaster nicht gefunden");
  EXPECT_EQ(boxen[0].title, "Fehler");
  EXPECT_EQ(boxen[1].text,
            "Die Zustandsdatei kuv_v6.dat ist leer; die Grundeinstellungen gelten.\n"
            "Sie wurde aufbewahrt als kuv_v6.dat.bad.");
  EXPECT_EQ(boxen[1].title, "Warnung");
}

// The wire series' names that a file brings at a default of either language
// show in the language applied; a name the operator typed stays as typed.
// The file keeps its layout: the names are saved in their 30-byte fields,
// the defaults in the language applied.
TEST(StateFile, DefaultNamesFollowTheLanguageTypedNamesStay) {
  kuvtest::write_file(pfad("de.lng"), kuvtest::nur_abschnitt13(deutsch_13));
  kuvtest::sprache_anwenden("de.lng");
  std::string b = fixture();
  setze_text(b, B15 + 14 * 30, "Metric row     ");  // saved in English
  setze_text(b, B15 + 15 * 30, "Zeiss-Reihe    ");  // saved in German
  setze_text(b, B15 + 16 * 30, "Meine Reihe    ");  // typed
  setze_text(b, B14 + 664, "Metric row");           // the task's series name
  kuvtest::write_file(pfad("kuv_v6.dat"), b);
  fnv_Startparameter();
  EXPECT_STREQ(kalk::drahtreihennamen[1], "Metrische Reihe");
  EXPECT_STREQ(kalk::drahtreihennamen[2], "Zeiss-Reihe    ");
  EXPECT_STREQ(kalk::drahtreihennamen[3], "Meine Reihe    ");
  EXPECT_STREQ(kalk::akt.drahtreihename, "Metrische Reihe");
  ASSERT_EQ(fnl_KuvDaten(0), 0);
  std::string s = gespeichert();
  ASSERT_EQ(s.size(), GROESSE);
  EXPECT_EQ(text_bei(s, B15 + 14 * 30), "Metrische Reihe");
  EXPECT_EQ(text_bei(s, B15 + 16 * 30), "Meine Reihe    ");
  EXPECT_EQ(text_bei(s, B14 + 664), "Metrische Reihe");
  // English applied next: the defaults turn English, the typed name stays.
  kuvtest::write_file(pfad("en.lng"), kuvtest::nur_abschnitt13(english_13));
  kuvtest::sprache_anwenden("en.lng");
  EXPECT_STREQ(kalk::drahtreihennamen[1], "Metric row     ");
  EXPECT_STREQ(kalk::drahtreihennamen[2], "Zeiss row      ");
  EXPECT_STREQ(kalk::drahtreihennamen[3], "Meine Reihe    ");
  EXPECT_STREQ(kalk::akt.drahtreihename, "Metric row");
}

// The axis names: a default follows each language applied, a name stored
// through the correction editor stays.
TEST(StateFile, AxisNameAtItsDefaultFollowsTheLanguageARenamedOneStays) {
  kuvtest::write_file(pfad("de.lng"), kuvtest::nur_abschnitt13(deutsch_13));
  kuvtest::write_file(pfad("en.lng"), kuvtest::nur_abschnitt13(english_13));
  auto name = [](int achse) {
    char t1[100] = "", t2[100] = "", t3[100] = "";
    char *p1 = t1, *p2 = t2, *p3 = t3;
    int n = 0;
    fnv_KorrWerte(achse, 0, &p1, &p2, &p3, &n);
    return std::string(t1);
  };
  // Axis 2 renamed through the editor: loaded, stored with a typed name.
  name(2);
  char typed[100] = "Portal";
  char *p1 = typed, *p2 = nullptr, *p3 = nullptr;
  int n = 0;
  fnv_KorrWerte(2, 1, &p1, &p2, &p3, &n);
  kuvtest::sprache_anwenden("en.lng");
  EXPECT_EQ(name(1), "LS measuring system ");
  EXPECT_EQ(name(2), "Portal");
  kuvtest::sprache_anwenden("de.lng");
  EXPECT_EQ(name(1), "LS-Messsystem       ");
  EXPECT_EQ(name(2), "Portal");
}

}  // namespace
