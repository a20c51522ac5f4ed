// Damaged application state files of the full size: seeded random bytes, and
// the defaults with single fields damaged (huge, infinite and not-a-number
// doubles, extreme ints). Each is loaded by the start sequence, and then
// every method's parameter fields, the editors' lists, the heading lines and
// the value texts are built from what it brought; no text may run past its
// buffer and nothing may crash (the sanitizer build checks the same walk).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "config/parameter_internal.h"
#include "files/state_file.h"
#include "fixture.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "platform/paths.h"
#include "working_folder.h"

namespace {

constexpr double HUGE_VALUE = 1e300;
// The largest magnitude the number formatter still writes digit for digit:
// its longest texts.
constexpr double WIDEST_VALUE = 9.9e20;
constexpr double INF = std::numeric_limits<double>::infinity();
const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// The longest value text of a field of width w: the field, or the longest
// number the value texts write beyond it.
size_t longest_value_text(int w) { return static_cast<size_t>(std::max(w, 21)); }

// A text field holds its terminator within its bytes.
template <size_t N> bool terminated(const char (&text)[N]) { return std::memchr(text, 0, N) != nullptr; }

// Runs the state file's path handling until it has settled on the file in
// the working folder, and returns that file's host path.
std::string state_file_path() {
  fnl_KuvDaten(2);
  fnl_KuvDaten(2);
  return plat::host_path(kalk::zustandsdatei_pfad());
}

// The file a fresh installation saves.
std::string default_image() {
  const std::string path = state_file_path();
  fnv_AktVorbelegung();
  fnv_AktStandard();
  EXPECT_EQ(fnl_KuvDaten(0), 0);
  return kuvtest::read_file(path);
}

void put_int(std::string& b, size_t off, int32_t v) { std::memcpy(&b[off], &v, 4); }
void put_double(std::string& b, size_t off, double v) { std::memcpy(&b[off], &v, 8); }

void walk_condition_window();

// Every method's and sub-method's parameter fields: each field's texts stay
// within their record.
void walk_parameter_fields() {
  for (int mv = 1; mv <= 19; ++mv) {
    for (int uv = 0; uv <= 2; ++uv) {
      int rows = fnv_Messparameter(mv, uv);
      EXPECT_GE(rows, 0);
      EXPECT_LE(rows, kalk::FELDCODES);
      fnv_ParameterfelderFuellen();
      for (const kalk::parfeld_t& f : kalk::parfeld) {
        EXPECT_TRUE(terminated(f.wert)) << "mv " << mv << " uv " << uv;
        EXPECT_TRUE(terminated(f.einheit));
        EXPECT_TRUE(terminated(f.text));
      }
      walk_condition_window();
    }
  }
}

// The editors' lists of every set type and table, with the force list in
// both force units.
void walk_lists() {
  char* name = nullptr;
  char* unit = nullptr;
  char* ounces = nullptr;
  int count = 0;
  const int capacity[7] = {3, 6, 3, 3, 0, 1, 3};
  for (int type = 0; type <= 6; ++type) {
    fnv_KonfSortimente(type, 0);
    for (int set = 1; set <= capacity[type]; ++set) {
      fnv_KonfSortimentBelegen(type, set, 0, &name, &unit);
      fnv_KonfSortimentBelegen(type, set, 3, &name, &unit);
      if (type != 2) continue;
      for (int i = 0; i <= 160; ++i) EXPECT_LE(std::strlen(fncp_EndmassZeile(i)), 99u);
    }
  }
  for (int table = 0; table <= 1; ++table) {
    fnl_KonfKontaktkugel(0, 0, &count, &unit, table);
    fnl_KonfKontaktkugel(3, 0, &count, &unit, table);
  }
  fnl_KonfEinstellnormal(0, 0, &count, &unit);
  fnl_KonfEinstellnormal(3, 0, &count, &unit);
  const int32_t lbf = kalk::akt.lbf;
  for (int32_t pounds : {0, 1}) {
    kalk::akt.lbf = pounds;
    fnl_KonfMesskraft(0, 0, &count, &unit, &ounces);
    fnl_KonfMesskraft(3, 0, &count, &unit, &ounces);
  }
  kalk::akt.lbf = lbf;
  for (int line = 1; line <= 200; ++line)
    EXPECT_NE(std::memchr(kalk::seitenzeile[line - 1], 0, kalk::ZEILENBREITE), nullptr) << line;
}

// Heading lines of result pages from the task's values.
void walk_heading_lines() {
  for (int unit = 0; unit <= 4; ++unit) {
    EXPECT_LT(std::strlen(fncp_WertZeile("Nennma\xDF", kalk::akt.nennmass, unit, 16)), 160u);
    EXPECT_LT(std::strlen(fncp_GrenzmassZeilen(unit)), 160u);
    EXPECT_LT(std::strlen(fncp_PruefmassZeile(unit)), 160u);
    EXPECT_LT(std::strlen(fncp_KugelRolleZeile(unit)), 160u);
    for (int method = 0; method <= 19; ++method)
      EXPECT_LT(std::strlen(fncp_SollmassZeile(unit, method)), 160u);
  }
  EXPECT_LT(std::strlen(fncp_AnzahlZeile("z", kalk::bericht.zaehnezahl, 16)), 160u);
  EXPECT_LT(std::strlen(fncp_WinkelZeile("w", kalk::akt.flankenwinkel, 16)), 160u);
  char angle[16];
  fncp_WinkelText(angle, kalk::akt.kegelvj);
  EXPECT_LT(std::strlen(angle), 16u);
}

// The value texts of the doubles the file brought, with the task's width,
// decimals and unit.
void walk_value_texts() {
  const double values[] = {kalk::akt.nennmass,      kalk::akt.massa,          kalk::akt.massb,
                           kalk::akt.flankenwinkel, kalk::akt.messkraft,      kalk::akt.meku,
                           kalk::akt.draht,         kalk::akt.kontaktkugel,   kalk::akt.abmass_oben,
                           kalk::bericht.zaehnezahl, kalk::bericht.teilkreis, kalk::messkraefte[1],
                           kalk::tempeinst.temperatur[0], kalk::konf.taststiftkugel};
  const int decimals = kalk::akt.nachkommastellen;
  for (double v : values) {
    char text[128];
    for (int w : {kalk::feldbreite, 9, 10}) {
      int (*texts[])(char*, double*, int, int, int) = {fni_WertText, fni_WertTextEinheit,
                                                        fni_WertTextV, fni_WertTextKomma};
      for (auto f : texts) {
        double x = v;
        f(text, &x, w, decimals, kalk::akt.zoll);
        EXPECT_LE(std::strlen(text), longest_value_text(w));
      }
      double x = v;
      fnv_WertTextCsv(text, &x, w, decimals, kalk::akt.zoll);
      EXPECT_LE(std::strlen(text), longest_value_text(w) + 1);
      fnv_TemperaturText(text, &x, w, decimals, 0);
      EXPECT_LE(std::strlen(text), longest_value_text(w));
    }
    double pounds = 0, ounces = 0;
    fnv_KraftTextLbf(v, &pounds, &ounces, text);
    EXPECT_LT(std::strlen(text), 32u);
    fnv_WinkelText(text, v);
    EXPECT_LE(std::strlen(text), 10u);
    char typed[64];
    char* p = typed;
    for (int cls = 1; cls <= 6; ++cls) {
      std::snprintf(typed, sizeof typed, "12.5");
      fnl_WertFormatieren(cls, &p);
      EXPECT_LT(std::strlen(typed), 24u);
    }
  }
}

// A text an export handed out as an int.
const char* text_at(intptr_t p) { return reinterpret_cast<const char*>(p); }

// Room of the texts the small exports below hand out.
constexpr size_t window_text = 32;
constexpr size_t instrument_text = 16;
constexpr size_t two_point_text = 16;

// The measuring-condition window of every list position of the current
// method and of the window's own field codes.
void walk_condition_window() {
  std::vector<int> codes = {33, 58, 69};
  for (int position = 0; position < kalk::FELDCODES; ++position) codes.push_back(position);
  for (int code : codes) {
    intptr_t t[4] = {};
    fnl_MessbedFensterOn(code, &t[0], &t[1], &t[2], &t[3]);
    for (intptr_t p : t) {
      if (p) {
        EXPECT_LT(std::strlen(text_at(p)), window_text) << "code " << code;
      }
    }
  }
}

// The temperature-instrument and encoder dialogs' texts, with and without an
// instrument.
void walk_instrument_dialogs() {
  const int32_t present = kalk::tempeinst.vorhanden;
  for (int32_t found : {0, 1}) {
    kalk::tempeinst.vorhanden = found;
    for (auto dialog : {fnv_TempPar, fnv_Dantrel}) {
      int kind = 0, unit = 0;
      char* cycle = nullptr;
      char* difference = nullptr;
      dialog(3, &kind, &cycle, &difference, &unit);
      ASSERT_NE(cycle, nullptr);
      ASSERT_NE(difference, nullptr);
      EXPECT_LT(std::strlen(cycle), instrument_text);
      EXPECT_LT(std::strlen(difference), instrument_text);
    }
  }
  kalk::tempeinst.vorhanden = present;
}

// The two-point evaluation of the file's sizes and deviations as the
// measured points.
void walk_two_point() {
  kuvtest::write_file(plat::host_path("kuvxp.ini"), "TUXA_KAL=2\r\n");
  fnv_OptionenLesen();
  const double values[] = {kalk::akt.nennmass, kalk::akt.abmass_oben, kalk::akt.massa,
                           kalk::bericht.zahnradwinkel, HUGE_VALUE, WIDEST_VALUE, -INF,
                           NOT_A_NUMBER};
  const int32_t mv = kalk::amp.mv, punkte = kalk::akt.punkte, neu = kalk::par.ilvanneu;
  kalk::amp.mv = 3;
  kalk::akt.punkte = 2;
  for (double v : values) {
    kalk::par.ilvanneu = 1;
    kalk::messpunkt[1][1] = v;
    kalk::messpunkt[2][1] = -v;
    intptr_t t[5] = {};
    EXPECT_EQ(fnl_IlvanH(0, &t[0], &t[1], &t[2], &t[3], &t[4]), 3);
    EXPECT_LT(std::strlen(text_at(t[1])), two_point_text);
    EXPECT_LT(std::strlen(text_at(t[2])), two_point_text);
  }
  kalk::amp.mv = mv;
  kalk::akt.punkte = punkte;
  kalk::par.ilvanneu = neu;
  std::remove(plat::host_path("kuvxp.ini").c_str());
  fnv_OptionenLesen();
}

// The axis corrections of every table at readings inside, outside and far
// beyond any table, and at readings that are not numbers: whatever the file
// brought, a finite reading stays finite.
void walk_axis_corrections() {
  for (int table = 1; table <= 6; ++table) {
    for (double x : {5.0, -50.0, 0.0, 1e6, -1e6, HUGE_VALUE, -HUGE_VALUE})
      EXPECT_TRUE(std::isfinite(fnd_AchsKorrektur(table, x))) << "table " << table << " at " << x;
    EXPECT_TRUE(std::isnan(fnd_AchsKorrektur(table, NOT_A_NUMBER)));
    EXPECT_EQ(fnd_AchsKorrektur(table, INF), INF);
  }
}

// Two changes of the texts the text-change log follows: its entry counter
// from the file counts on, or starts anew, without overflow.
void walk_text_change_log() {
  for (const char* first : {"Lehre A", "Lehre B"}) {
    char t1[20], t2[20] = "2", t3[20] = "3";
    std::snprintf(t1, sizeof t1, "%s", first);
    char *p1 = t1, *p2 = t2, *p3 = t3;
    EXPECT_EQ(fnl_AskParam3Text(1, &p1, &p2, &p3), 0);
    EXPECT_GE(kalk::textaenderung.zaehler, 0);
    EXPECT_LE(kalk::textaenderung.zaehler, 101);
  }
}

// Loads the image through the start sequence and walks everything.
void load_and_walk(const std::string& image) {
  kuvtest::write_file(state_file_path(), image);
  fnv_Startparameter();
  walk_axis_corrections();
  walk_parameter_fields();
  walk_lists();
  walk_heading_lines();
  walk_value_texts();
  walk_instrument_dialogs();
  walk_two_point();
  walk_text_change_log();
}

class DamagedStateFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');  // the names of parameterised cases
    const std::string folder = kuvtest::fresh_folder("damaged_" + name);
    ASSERT_TRUE(plat::change_folder(plat::windows_path(folder).c_str()));
    // The state file returns to the start folder before it saves.
    fnv_ArbeitsverzeichnisMerken(0);
  }
  kalktest::WorkingFolder working_folder_;
};

TEST_F(DamagedStateFile, SeededRandomBytesLoadAndWalk) {
  std::mt19937 random(20261216);
  for (int file = 0; file < 12; ++file) {
    std::string image(kalk::ZUSTANDSDATEI, '\0');
    for (char& c : image) c = static_cast<char>(random() & 0xFF);
    SCOPED_TRACE("random file " + std::to_string(file));
    load_and_walk(image);
  }
  // The files were taken: their out-of-range fields were replaced.
  EXPECT_NE(kuvtest::read_file(plat::host_path("akuvdaten.log")), "");
}

// The damage of the kind: one field of the defaults at a time,
// given by block offset and byte, with the value it gets.
struct NamedDamage {
  const char* what;
  int block;
  size_t byte;
  bool is_double;
  double value;
};

const NamedDamage named_damage[] = {
    {"nominal size 1e300", 14, 784, true, HUGE_VALUE},
    {"pitch infinite", 14, 808, true, INF},
    {"flank angle 1e300", 14, 848, true, HUGE_VALUE},
    {"force 1e300", 14, 744, true, HUGE_VALUE},
    {"first configured force 1e300", 32, 8, true, HUGE_VALUE},
    {"tooth count 1e300", 28, 296, true, HUGE_VALUE},
    {"reference diameter not a number", 28, 288, true, NOT_A_NUMBER},
    {"taper value -1e300", 14, 856, true, -HUGE_VALUE},
    {"contact ball not a number", 14, 760, true, NOT_A_NUMBER},
    {"ball-set count 1e300", 4, 0, true, HUGE_VALUE},
    {"force count not a number", 32, 0, true, NOT_A_NUMBER},
    {"task decimals 64", 14, 144, false, 64},
    {"task decimals INT_MAX", 14, 144, false, INT_MAX},
    {"task decimals -5", 14, 144, false, -5},
    {"measuring-system mode INT_MIN", 14, 152, false, INT_MIN},
    {"wire series INT_MAX", 14, 660, false, INT_MAX},
    {"ball set INT_MIN", 14, 612, false, INT_MIN},
    {"sub-method 7", 44, 4, false, 7},
    {"print margin -1", 44, 152, false, -1},
    {"upper deviation 1e300", 14, 920, true, HUGE_VALUE},
    {"upper deviation 9.9e20", 14, 920, true, WIDEST_VALUE},
    {"gear angle 9.9e20", 28, 304, true, WIDEST_VALUE},
    {"helix angle -9.9e20", 31, 0, true, -WIDEST_VALUE},
    {"temperature difference 1e300", 29, 152, true, HUGE_VALUE},
    {"temperature difference 9.9e20", 29, 152, true, WIDEST_VALUE},
};

TEST_F(DamagedStateFile, NamedFieldsOfTheDefaultsLoadAndWalk) {
  for (const NamedDamage& d : named_damage) {
    SCOPED_TRACE(d.what);
    std::string image = default_image();
    const size_t off = kalk::blockoffset(d.block) + d.byte;
    if (d.is_double)
      put_double(image, off, d.value);
    else
      put_int(image, off, static_cast<int32_t>(d.value));
    load_and_walk(image);
  }
}

TEST_F(DamagedStateFile, SeededRandomFieldsOfTheDefaultsLoadAndWalk) {
  std::mt19937 random(4711);
  const double doubles[] = {HUGE_VALUE, -HUGE_VALUE, INF, -INF, NOT_A_NUMBER, 1e18, -1e-300};
  const int32_t ints[] = {INT_MIN, INT_MAX, -1, 64, 1000000000, -1000000000};
  for (int file = 0; file < 12; ++file) {
    std::string image = default_image();
    // Forty damaged values per file, at 4-byte boundaries: as a double
    // where a double may lie (8-byte boundary), else as an int.
    for (int k = 0; k < 40; ++k) {
      size_t off = (random() % (kalk::ZUSTANDSDATEI / 4)) * 4;
      if (off % 8 == 0 && off + 8 <= kalk::ZUSTANDSDATEI && random() % 2 == 0)
        put_double(image, off, doubles[random() % std::size(doubles)]);
      else
        put_int(image, off, ints[random() % std::size(ints)]);
    }
    SCOPED_TRACE("damaged defaults " + std::to_string(file));
    load_and_walk(image);
  }
}

// ------------------------------------------------ stored reproducers ----

// One change of a reproducer file: a value at a byte of a block.
struct Change {
  int block = 0;
  size_t byte = 0;
  bool is_double = true;
  double value = 0;
};

double parse_value(const std::string& text) {
  if (text == "nan") return NOT_A_NUMBER;
  if (text == "inf") return INF;
  if (text == "-inf") return -INF;
  return std::stod(text);
}

// The changes of a reproducer file (see data/state/README).
std::vector<Change> read_changes(const std::string& path) {
  std::vector<Change> changes;
  std::istringstream lines(kuvtest::read_file(path));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Change c;
    std::string kind, value;
    fields >> c.block >> c.byte >> kind >> value;
    EXPECT_TRUE(fields && (kind == "double" || kind == "int")) << path << ": " << line;
    c.is_double = kind == "double";
    c.value = parse_value(value);
    changes.push_back(c);
  }
  return changes;
}

std::vector<std::string> reproducer_names() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(KUV_STATE_REPRODUCERS))
    if (e.path().extension() == ".txt") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class StoredReproducer : public DamagedStateFile,
                         public ::testing::WithParamInterface<std::string> {};

TEST_P(StoredReproducer, LoadsCorrectsAndWalks) {
  const std::vector<Change> changes =
      read_changes(std::string(KUV_STATE_REPRODUCERS) + "/" + GetParam() + ".txt");
  ASSERT_FALSE(changes.empty());
  std::string image = default_image();
  for (const Change& c : changes) {
    const size_t off = kalk::blockoffset(c.block) + c.byte;
    ASSERT_LE(off + (c.is_double ? 8 : 4), image.size());
    if (c.is_double) put_double(image, off, c.value);
    else put_int(image, off, static_cast<int32_t>(c.value));
  }
  load_and_walk(image);
  // What decides a table's index is back in range, and the log says so.
  for (const auto& t : kalk::korrtab) {
    EXPECT_TRUE(t[0] >= 0 && t[0] <= kalk::KORRBREITE - 3);
    EXPECT_TRUE(t[1] >= 0 && t[1] <= 201);
    EXPECT_TRUE(t[2] >= -5000 && t[2] <= 5000);
    for (int i = 3; i < kalk::KORRBREITE; ++i) EXPECT_TRUE(std::fabs(t[i]) <= 50) << i;
  }
  for (int a = 0; a < 6; ++a) {
    EXPECT_TRUE(kalk::massstabausdehnung[a] >= 0 && kalk::massstabausdehnung[a] <= 30);
    EXPECT_TRUE(std::fabs(kalk::proportionalkorrektur[a]) <= 30);
  }
  EXPECT_NE(kuvtest::read_file(plat::host_path("akuvdaten.log")), "");
}
INSTANTIATE_TEST_SUITE_P(Data, StoredReproducer, ::testing::ValuesIn(reproducer_names()),
                         [](const auto& info) { return info.param; });

// The reproducer of the crash itself: the table loaded into a fresh start
// from a file whose first table starts at not a number.
TEST_F(DamagedStateFile, TableStartOfNotANumberIsReplacedAndLogged) {
  std::string image = default_image();
  put_double(image, kalk::blockoffset(42) + 16, NOT_A_NUMBER);
  kuvtest::write_file(state_file_path(), image);
  fnv_Startparameter();
  EXPECT_EQ(kalk::korrtab[0][2], -50.0);
  EXPECT_NE(kuvtest::read_file(plat::host_path("akuvdaten.log")).find("korrtab[0][2]=nan"),
            std::string::npos);
  EXPECT_NEAR(fnd_AchsKorrektur(1, 5.0), 5.0, 1e-9);
}

}  // namespace
