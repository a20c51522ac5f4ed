// The gauge library stand-in's limit sizes against the ISO tables: plain
// plugs and rings of the system of limits and fits (every position of holes
// and shafts, grades 5 to 11, 1 to 500 mm), metric external and internal
// threads with coarse and fine pitches; the tolerance lists by gauge kind,
// and the captions of the text library stand-in in both languages.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "app/shell.h"
#include "flehre/flehre.h"
#include "ftext/ftext.h"
#include "row_name.h"

namespace {

constexpr int iso286 = 223;        // plug kind 4 (shafts), ring kind 1 (holes)
constexpr int iso1938_plug = 265;  // plug kind 0
constexpr int iso1938_ring = 267;  // ring kind 6
constexpr int iso1502 = 210;       // thread plug kind 0, thread ring kind 1
constexpr int iso965 = 221;        // external kind 0, internal kind 3
constexpr int plug = 4, ring = 1;

// The cases hand the library the program's gauge-selection record, as the
// program's start does (the test main puts the record back after).
class Lehrenbibliothek : public ::testing::Test {
 protected:
  void SetUp() override { flv_SetIni1(lehrenauswahl, -1); }

  // The 1-based position of a tolerance field in the list of a type and
  // kind (0 when the list has none).
  static int field(int type, int kind, const std::string& text) {
    int32_t k = kind;
    std::memcpy(lehrenauswahl + 84, &k, sizeof k);
    char** list = flcpp_StandardListeNo(type, 1, 0, 2, 0);
    for (int n = 0; list && list[n]; ++n)
      if (text == list[n]) return n + 1;
    return 0;
  }
  // Calculates a gauge into v: type, kind, field text, size, pitch.
  static void calculate(double* v, int type, int kind, const std::string& text, double size,
                        double pitch = 0) {
    int f = field(type, kind, text);
    ASSERT_GT(f, 0) << text;
    flv_LehreNo(type, kind, 0, f, 0, 1, 0, v, 0, size, 0, pitch, 0);
  }
  static int32_t second_row() {
    int32_t v;
    std::memcpy(&v, lehrenauswahl + 408, sizeof v);
    return v;
  }
  // A refused calculation into v: element 0 holds the error number, no
  // value is given and the tolerance row is not offered.
  static void expect_refused(const double* v, double error, const std::string& name) {
    EXPECT_EQ(v[0], error) << name;
    for (int i = 1; i < 10; ++i) EXPECT_EQ(v[i], 0.0) << name << " " << i;
    EXPECT_EQ(second_row(), 0) << name;
  }
};

struct PlainCase {
  const char* name;
  int type, kind;
  const char* field;
  double nominal;
  double upper_um, lower_um;  // from the ISO limit tables
};
void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.name; }

class Glatt : public Lehrenbibliothek, public ::testing::WithParamInterface<PlainCase> {};

TEST_P(Glatt, LimitsAgreeWithTheTable) {
  const PlainCase& c = GetParam();
  double v[25] = {};
  calculate(v, c.type, c.kind, c.field, c.nominal);
  ASSERT_GT(v[0], 0.0);
  EXPECT_EQ(v[3], c.upper_um);
  EXPECT_EQ(v[4], c.lower_um);
  EXPECT_EQ(v[1], c.upper_um - c.lower_um);  // the tolerance
  EXPECT_EQ(v[2], c.nominal);
  EXPECT_NEAR(v[5], c.nominal + c.upper_um / 1000.0, 1e-9);
  EXPECT_NEAR(v[6], c.nominal + c.lower_um / 1000.0, 1e-9);
  EXPECT_EQ(second_row(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Iso, Glatt,
    ::testing::Values(PlainCase{"Bore10H7", iso286, ring, "H7", 10, 15, 0},
                      PlainCase{"Bore25H7", iso286, ring, "H7", 25, 21, 0},
                      PlainCase{"Shaft25g6", iso286, plug, "g6", 25, -7, -20},
                      PlainCase{"Shaft50f7", iso286, plug, "f7", 50, -25, -50},
                      PlainCase{"Shaft100h6", iso286, plug, "h6", 100, 0, -22},
                      PlainCase{"Shaft20h7", iso286, plug, "h7", 20, 0, -21},
                      PlainCase{"Plug20h7", iso1938_plug, 0, "h7", 20, 0, -21},
                      PlainCase{"Ring25H7", iso1938_ring, 6, "H7", 25, 21, 0},
                      PlainCase{"Bore2H7", iso286, ring, "H7", 2, 10, 0},
                      PlainCase{"Bore5H8", iso286, ring, "H8", 5, 18, 0},
                      PlainCase{"Shaft450h11", iso286, plug, "h11", 450, 0, -400},
                      PlainCase{"Bore400H11", iso286, ring, "H11", 400, 360, 0},
                      PlainCase{"Shaft100e8", iso286, plug, "e8", 100, -72, -126},
                      PlainCase{"Shaft350e9", iso286, plug, "e9", 350, -125, -265},
                      PlainCase{"Shaft15f6", iso286, plug, "f6", 15, -16, -27},
                      PlainCase{"Shaft2f7", iso286, plug, "f7", 2, -6, -16},
                      PlainCase{"Shaft2g6", iso286, plug, "g6", 2, -2, -8},
                      PlainCase{"Shaft60g5", iso286, plug, "g5", 60, -10, -23},
                      PlainCase{"Shaft40js6", iso286, plug, "js6", 40, 8, -8},
                      PlainCase{"Shaft10js6", iso286, plug, "js6", 10, 4.5, -4.5},
                      PlainCase{"Shaft25k6", iso286, plug, "k6", 25, 15, 2},
                      PlainCase{"Shaft40k5", iso286, plug, "k5", 40, 13, 2},
                      PlainCase{"Shaft25m6", iso286, plug, "m6", 25, 21, 8},
                      PlainCase{"Shaft25n6", iso286, plug, "n6", 25, 28, 15},
                      PlainCase{"Shaft25p6", iso286, plug, "p6", 25, 35, 22},
                      PlainCase{"Bore25F7", iso286, ring, "F7", 25, 41, 20},
                      PlainCase{"Bore40F8", iso286, ring, "F8", 40, 64, 25},
                      PlainCase{"Bore40E9", iso286, ring, "E9", 40, 112, 50},
                      PlainCase{"Bore25G7", iso286, ring, "G7", 25, 28, 7},
                      PlainCase{"Bore25JS7", iso286, ring, "JS7", 25, 10, -10},
                      PlainCase{"Bore8K7", iso286, ring, "K7", 8, 5, -10},
                      PlainCase{"Bore25K6", iso286, ring, "K6", 25, 2, -11},
                      PlainCase{"Bore40K8", iso286, ring, "K8", 40, 12, -27},
                      PlainCase{"Bore2K7", iso286, ring, "K7", 2, 0, -10},
                      PlainCase{"Bore25M6", iso286, ring, "M6", 25, -4, -17},
                      PlainCase{"Bore25M7", iso286, ring, "M7", 25, 0, -21},
                      PlainCase{"Bore15M8", iso286, ring, "M8", 15, 2, -25},
                      PlainCase{"Bore2M7", iso286, ring, "M7", 2, -2, -12},
                      PlainCase{"Bore25N6", iso286, ring, "N6", 25, -11, -24},
                      PlainCase{"Bore25N7", iso286, ring, "N7", 25, -7, -28},
                      PlainCase{"Bore100N7", iso286, ring, "N7", 100, -10, -45},
                      PlainCase{"Bore15N9", iso286, ring, "N9", 15, 0, -43},
                      PlainCase{"Bore2N7", iso286, ring, "N7", 2, -4, -14},
                      PlainCase{"Bore25P6", iso286, ring, "P6", 25, -18, -31},
                      PlainCase{"Bore25P7", iso286, ring, "P7", 25, -14, -35},
                      PlainCase{"Bore100P7", iso286, ring, "P7", 100, -24, -59},
                      PlainCase{"Bore40P9", iso286, ring, "P9", 40, -26, -88},
                      PlainCase{"Bore2P7", iso286, ring, "P7", 2, -6, -16},
                      // The standard's footnote: M6 over 250 up to 315 mm.
                      PlainCase{"Bore300M6", iso286, ring, "M6", 300, -9, -41},
                      PlainCase{"Bore200M6", iso286, ring, "M6", 200, -8, -37},
                      PlainCase{"Bore350M6", iso286, ring, "M6", 350, -10, -46}),
    kuvtest::RowName());

// The standard tolerances of every grade and size range against the table.
TEST_F(Lehrenbibliothek, StandardTolerancesOfEveryGradeAndRange) {
  const double sizes[] = {2, 5, 8, 15, 25, 40, 60, 100, 150, 200, 300, 350, 450};
  const double table[7][13] = {
      {4, 5, 6, 8, 9, 11, 13, 15, 18, 20, 23, 25, 27},
      {6, 8, 9, 11, 13, 16, 19, 22, 25, 29, 32, 36, 40},
      {10, 12, 15, 18, 21, 25, 30, 35, 40, 46, 52, 57, 63},
      {14, 18, 22, 27, 33, 39, 46, 54, 63, 72, 81, 89, 97},
      {25, 30, 36, 43, 52, 62, 74, 87, 100, 115, 130, 140, 155},
      {40, 48, 58, 70, 84, 100, 120, 140, 160, 185, 210, 230, 250},
      {60, 75, 90, 110, 130, 160, 190, 220, 250, 290, 320, 360, 400},
  };
  for (int grade = 5; grade <= 11; ++grade) {
    for (int k = 0; k < 13; ++k) {
      double v[25] = {};
      calculate(v, iso286, ring, "H" + std::to_string(grade), sizes[k]);
      EXPECT_EQ(v[1], table[grade - 5][k]) << "IT" << grade << " at " << sizes[k] << " mm";
    }
  }
}

struct ThreadCase {
  const char* name;
  int type, kind;
  const char* cls;
  double nominal, pitch;  // pitch 0: the coarse pitch
  double d2, d2_upper_um, d2_lower_um;
  double crest_max, crest_min;  // major (external) or minor (internal) diameter, mm
};
void PrintTo(const ThreadCase& c, std::ostream* os) { *os << c.name; }

class Gewinde : public Lehrenbibliothek, public ::testing::WithParamInterface<ThreadCase> {};

TEST_P(Gewinde, LimitsAgreeWithTheTable) {
  const ThreadCase& c = GetParam();
  double v[25] = {};
  calculate(v, c.type, c.kind, c.cls, c.nominal, c.pitch);
  ASSERT_GT(v[0], 0.0) << v[0];
  // The basic diameters and the limits built on them are the table's, to
  // the thousandth.
  EXPECT_NEAR(v[2], c.d2, 1e-9);
  EXPECT_EQ(v[3], c.d2_upper_um);
  EXPECT_EQ(v[4], c.d2_lower_um);
  EXPECT_EQ(v[1], c.d2_upper_um - c.d2_lower_um);  // Td2
  EXPECT_NEAR(v[5], c.crest_max, 1e-9);
  EXPECT_NEAR(v[6], c.crest_min, 1e-9);
  EXPECT_EQ(second_row(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Iso, Gewinde,
    ::testing::Values(
        ThreadCase{"M10x1_5_6g", iso1502, 0, "6g", 10, 1.5, 9.026, -32, -164, 9.968, 9.732},
        ThreadCase{"M10_6g_CoarsePitch", iso1502, 0, "6g", 10, 0, 9.026, -32, -164, 9.968, 9.732},
        ThreadCase{"M6_6g", iso1502, 0, "6g", 6, 1, 5.350, -26, -138, 5.974, 5.794},
        ThreadCase{"M8_6g", iso965, 0, "6g", 8, 0, 7.188, -28, -146, 7.972, 7.760},
        ThreadCase{"M12x1_75_6g", iso1502, 0, "6g", 12, 1.75, 10.863, -34, -184, 11.966, 11.701},
        ThreadCase{"M12x1_25_6g_Fine", iso1502, 0, "6g", 12, 1.25, 11.188, -28, -160, 11.972,
                   11.760},
        ThreadCase{"M20_6g", iso965, 0, "6g", 20, 0, 18.376, -42, -212, 19.958, 19.623},
        ThreadCase{"M10x1_5_6h", iso1502, 0, "6h", 10, 1.5, 9.026, 0, -132, 10.000, 9.764},
        ThreadCase{"M10x1_5_4h", iso1502, 0, "4h", 10, 1.5, 9.026, 0, -85, 10.000, 9.850},
        ThreadCase{"M10x1_5_8g", iso1502, 0, "8g", 10, 1.5, 9.026, -32, -244, 9.968, 9.593},
        ThreadCase{"M10x1_5_6e", iso1502, 0, "6e", 10, 1.5, 9.026, -67, -199, 9.933, 9.697},
        ThreadCase{"M10x1_5_4g6g", iso1502, 0, "4g6g", 10, 1.5, 9.026, -32, -117, 9.968, 9.732},
        ThreadCase{"M6x1_6H", iso1502, 1, "6H", 6, 1, 5.350, 150, 0, 5.153, 4.917},
        ThreadCase{"M6x1_5H", iso1502, 1, "5H", 6, 1, 5.350, 118, 0, 5.107, 4.917},
        ThreadCase{"M10x1_5_6H", iso965, 3, "6H", 10, 1.5, 9.026, 180, 0, 8.676, 8.376},
        ThreadCase{"M10x1_5_6G", iso965, 3, "6G", 10, 1.5, 9.026, 212, 32, 8.708, 8.408},
        ThreadCase{"M16x1_5_6H_Fine", iso965, 3, "6H", 16, 1.5, 15.026, 190, 0, 14.676, 14.376},
        ThreadCase{"M10x1_25_6H_Fine", iso1502, 1, "6H", 10, 1.25, 9.188, 160, 0, 8.912, 8.647}),
    kuvtest::RowName());

// The tables of ISO 965-1 where they depart from its formulas, and the
// limits of common coarse threads, from the standard's tables (ISO 965-1,
// and the limits of ISO 965-2 built from them).
INSTANTIATE_TEST_SUITE_P(
    Iso965Tables, Gewinde,
    ::testing::Values(
        // Td2 75 and es -20 at pitch 0.5 (the formulas give 80 and -21).
        ThreadCase{"M3_6g", iso965, 0, "6g", 3, 0, 2.675, -20, -95, 2.980, 2.874},
        // Td 475 at pitch 4 (the formula gives 450).
        ThreadCase{"M36_6g", iso965, 0, "6g", 36, 0, 33.402, -60, -284, 35.940, 35.465},
        ThreadCase{"M39_6g", iso1502, 0, "6g", 39, 0, 36.402, -60, -284, 38.940, 38.465},
        // TD1 450 at pitch 2.5 (the formula gives 425).
        ThreadCase{"M18_6H", iso965, 3, "6H", 18, 0, 16.376, 224, 0, 15.744, 15.294},
        ThreadCase{"M20_6H", iso965, 3, "6H", 20, 0, 18.376, 224, 0, 17.744, 17.294},
        ThreadCase{"M22_6H", iso1502, 1, "6H", 22, 0, 20.376, 224, 0, 19.744, 19.294},
        // TD2 100 at M3 (the formulas give 106).
        ThreadCase{"M3_6H", iso965, 3, "6H", 3, 0, 2.675, 100, 0, 2.599, 2.459},
        // The deviations of g and G at the pitches 0.5, 0.6, 0.75 and 8.
        ThreadCase{"M3_5_6g", iso965, 0, "6g", 3.5, 0, 3.110, -21, -106, 3.479, 3.354},
        ThreadCase{"M4_5_6g", iso965, 0, "6g", 4.5, 0, 4.013, -22, -112, 4.478, 4.338},
        ThreadCase{"M100x8_6g", iso965, 0, "6g", 100, 8, 94.804, -100, -435, 99.900, 99.190},
        ThreadCase{"M3_6G", iso965, 3, "6G", 3, 0, 2.675, 120, 20, 2.619, 2.479},
        ThreadCase{"M3_5_6G", iso965, 3, "6G", 3.5, 0, 3.110, 133, 21, 3.031, 2.871},
        ThreadCase{"M4_5_6G", iso965, 3, "6G", 4.5, 0, 4.013, 140, 22, 3.900, 3.710},
        ThreadCase{"M100x8_6G", iso965, 3, "6G", 100, 8, 94.804, 550, 100, 92.440, 91.440},
        // Internal grades 4 and 7 (the formulas give one step more).
        ThreadCase{"M16_4H", iso965, 3, "4H", 16, 0, 14.701, 132, 0, 14.071, 13.835},
        ThreadCase{"M3_7H", iso965, 3, "7H", 3, 0, 2.675, 125, 0, 2.639, 2.459},
        ThreadCase{"M48_7H", iso965, 3, "7H", 48, 0, 44.752, 425, 0, 43.487, 42.587},
        // Common coarse threads.
        ThreadCase{"M4_6g", iso965, 0, "6g", 4, 0, 3.545, -22, -112, 3.978, 3.838},
        ThreadCase{"M5_6g", iso965, 0, "6g", 5, 0, 4.480, -24, -119, 4.976, 4.826},
        ThreadCase{"M16_6g", iso965, 0, "6g", 16, 0, 14.701, -38, -198, 15.962, 15.682},
        ThreadCase{"M24_6g", iso965, 0, "6g", 24, 0, 22.051, -48, -248, 23.952, 23.577},
        ThreadCase{"M30_6g", iso965, 0, "6g", 30, 0, 27.727, -53, -265, 29.947, 29.522},
        ThreadCase{"M48_6g", iso965, 0, "6g", 48, 0, 44.752, -71, -321, 47.929, 47.399},
        ThreadCase{"M8_6H", iso965, 3, "6H", 8, 0, 7.188, 160, 0, 6.912, 6.647},
        ThreadCase{"M12_6H", iso965, 3, "6H", 12, 0, 10.863, 200, 0, 10.441, 10.106},
        ThreadCase{"M24_6H", iso965, 3, "6H", 24, 0, 22.051, 265, 0, 21.252, 20.752},
        ThreadCase{"M36_6H", iso965, 3, "6H", 36, 0, 33.402, 300, 0, 32.270, 31.670},
        ThreadCase{"M64_6H", iso965, 3, "6H", 64, 0, 60.103, 375, 0, 58.305, 57.505}),
    kuvtest::RowName());

// A size and pitch the thread tables do not define, and a class they do not
// define for the pitch, are refused with their error numbers and no values.
TEST_F(Lehrenbibliothek, ThreadsTheTablesDoNotDefineAreRefused) {
  struct Refused {
    const char* name;
    int kind;
    const char* cls;
    double size, pitch, error;
  };
  const Refused cases[] = {
      {"M1x6 external", 0, "6g", 1, 6, -4},  {"M1x6 internal", 1, "6H", 1, 6, -4},
      {"M10x0.5", 0, "6g", 10, 0.5, -4},     {"M300x2", 0, "6g", 300, 2, -4},
      {"M3-8g", 0, "8g", 3, 0, -5},          {"M3x0.35-6e", 0, "6e", 3, 0.35, -5},
      {"M1x0.2-5H", 1, "5H", 1, 0.2, -5},    {"M1x0.2-6f", 0, "6f", 1, 0.2, -5},
  };
  for (const Refused& r : cases) {
    double v[25] = {};
    calculate(v, iso1502, r.kind, r.cls, r.size, r.pitch);
    expect_refused(v, r.error, r.name);
  }
}

// The gauge taken is written as the program's working record: the lines of
// the parameter record (designation, method, limit code, deviations in mm,
// nominal size, lead, pitch diameter, pitch, flank angle, starts) as the
// record format gives them. Without a calculated gauge the record goes.
TEST_F(Lehrenbibliothek, GaugeTakenIsWrittenAsTheWorkingRecord) {
  auto working_record = [] {
    std::ifstream f("temp/aktpar.db", std::ios::binary);
    return f ? std::string(std::istreambuf_iterator<char>(f), {}) : std::string("(none)");
  };
  double v[25] = {};
  v[24] = 1;
  calculate(v, iso1502, 0, "6g", 10, 1.5);
  flv_LehreSpeichernIS(1);
  EXPECT_EQ(working_record(),
            "\n"
            "\n"
            "M10x1.5-6g\n"
            " 5\n"
            " 1\n"
            "  0.00\n"
            "   -0.03200\n"
            "   -0.16400\n"
            "   10.00000\n"
            "    1.50000\n"
            "    9.02600\n"
            "    1.50000\n"
            "   60.00000\n"
            "    1.00000\n"
            " 0\n");
  // A plain ring, with micrometres shown in millimetres: the record holds
  // millimetres all the same.
  double w[25] = {};
  w[22] = 1.0;
  calculate(w, iso286, ring, "H7", 25);
  flv_LehreSpeichernIS(1);
  EXPECT_EQ(working_record(),
            "\n"
            "\n"
            "25 H7\n"
            " 3\n"
            " 1\n"
            "  0.00\n"
            "    0.02100\n"
            "    0.00000\n"
            "   25.00000\n"
            "    0.00000\n"
            "    0.00000\n"
            "    0.00000\n"
            "    0.00000\n"
            "    1.00000\n"
            " 0\n");
  // Other actions leave the record; a refused calculation takes the gauge
  // back, and the record is removed.
  flv_LehreSpeichernIS(0);
  EXPECT_NE(working_record(), "(none)");
  calculate(w, iso1502, 0, "6g", 1, 6);
  ASSERT_EQ(w[0], -4.0);
  flv_LehreSpeichernIS(1);
  EXPECT_EQ(working_record(), "(none)");
}

TEST_F(Lehrenbibliothek, ThreadDetails) {
  double v[25] = {};
  calculate(v, iso1502, 0, "6g", 10.0, 1.5);
  EXPECT_EQ(v[8], 236.0);  // Td(6)
  EXPECT_EQ(v[9], -268.0);
  EXPECT_EQ(v[7], 1.5);  // pitch
  int counts[10] = {};
  flv_StellenzahlGN(iso1502, counts);
  for (int i : {1, 3, 4, 8, 9}) EXPECT_EQ(counts[i], 0) << i;  // whole micrometres
  for (int i : {0, 2, 5, 6, 7}) EXPECT_EQ(counts[i], 3) << i;  // millimetres
  EXPECT_STREQ(flcp_Regelgewinde(10.0), "1.5");
  EXPECT_STREQ(flcp_Regelgewinde(3.7), "");
}

// With the µm-as-mm switch the micrometre values come in millimetres.
TEST_F(Lehrenbibliothek, MicrometresAsMillimetres) {
  double v[25] = {};
  v[22] = 1.0;
  calculate(v, iso286, ring, "H7", 10);
  EXPECT_NEAR(v[3], 0.015, 1e-12);
  EXPECT_NEAR(v[1], 0.015, 1e-12);
  EXPECT_NEAR(v[5], 10.015, 1e-12);
  int counts[10] = {};
  flv_StellenzahlGN(iso286, counts);
  EXPECT_EQ(counts[3], 3);
  v[22] = 0.0;
  calculate(v, iso286, ring, "H7", 10);
  EXPECT_EQ(v[3], 15.0);
}

// Refused calculations: element 0 is the error number, no value is given and
// the tolerance row is not offered.
TEST_F(Lehrenbibliothek, RefusedCalculationsGiveTheErrorAndNoValues) {
  struct Refused {
    int type, kind;
    const char* field;
    double size, pitch, error;
  };
  const Refused cases[] = {
      {iso286, ring, "H7", 600, 0, -2}, {iso286, plug, "h7", 0, 0, -2},
      {iso1502, 0, "6g", 10, 1.3, -3},  {iso1502, 0, "6g", 3.7, 0, -2},
      {iso1502, 0, "6g", 400, 6, -2},
  };
  for (const Refused& r : cases) {
    double v[25] = {};
    calculate(v, iso286, ring, "H7", 10);
    ASSERT_EQ(second_row(), 1);
    calculate(v, r.type, r.kind, r.field, r.size, r.pitch);
    expect_refused(v, r.error, std::string(r.field) + " " + std::to_string(r.size));
  }
  double v[25] = {};
  flv_LehreNo(iso286, ring, 0, 0, 0, 1, 0, v, 0, 10.0, 0, 0, 0);
  EXPECT_EQ(v[0], -1.0);
  flv_LehreNo(999, 0, 0, 1, 0, 1, 0, v, 0, 10.0, 0, 0, 0);
  EXPECT_EQ(v[0], -1.0);
}

// Plugs get shaft fields and external classes, rings hole fields and
// internal classes; types the library does not serve get none.
TEST_F(Lehrenbibliothek, ToleranceListsByGaugeKind) {
  EXPECT_GT(field(iso286, plug, "h7"), 0);
  EXPECT_GT(field(iso286, plug, "js6"), 0);
  EXPECT_EQ(field(iso286, plug, "H7"), 0);
  EXPECT_GT(field(iso286, ring, "H7"), 0);
  EXPECT_GT(field(iso286, ring, "JS11"), 0);
  EXPECT_EQ(field(iso286, ring, "h7"), 0);
  EXPECT_GT(field(iso1938_plug, 0, "p6"), 0);
  EXPECT_GT(field(iso1938_ring, 6, "E9"), 0);
  EXPECT_EQ(field(iso1502, 0, "6g"), 1);
  EXPECT_GT(field(iso1502, 0, "4g6g"), 0);
  EXPECT_EQ(field(iso1502, 1, "6H"), 1);
  for (const char* c : {"4H", "5H", "7H", "6G"}) EXPECT_GT(field(iso965, 3, c), 0) << c;
  EXPECT_EQ(field(iso965, 3, "6g"), 0);
  // The thread-gauge norm of JIS and the inch pipe-thread gauges: no plain
  // fields any more.
  EXPECT_EQ(field(202, 0, "h7"), 0);
  EXPECT_EQ(flcpp_StandardListeNo(203, 0, 0, 2, 0)[0], nullptr);
  char* text = nullptr;
  int32_t k = ring;
  std::memcpy(lehrenauswahl + 84, &k, sizeof k);
  EXPECT_EQ(fll_Toleranzfeld(iso286, field(iso286, ring, "H7"), &text), 0);
  EXPECT_STREQ(text, "H7");
}

// The text library's captions follow the rows they caption, in English and,
// after a German language file, in German.
TEST(Textbibliothek, CaptionsInTheOrderOfTheRowsInBothLanguages) {
  EXPECT_EQ(Text_sprachfile("lng\\nicht_da.lng"), -1);
  char** t = Text_gonogo(5);
  EXPECT_STREQ(t[0], "Go");
  EXPECT_STREQ(t[1], "No-go");
  char** c = Textbezeichn(iso286, 0);
  const char* selection[] = {"Gauge kind", "Nominal size", "Description", "Tolerance field", ""};
  for (int k = 0; k < 5; ++k) EXPECT_STREQ(c[k], selection[k]) << k;
  EXPECT_EQ(c[5], nullptr);
  EXPECT_STREQ(Textbezeichn(iso1502, 0)[4], "Pitch");
  int count = 0;
  char** menu = Textmenu_lamv(iso286, -1, &count);
  ASSERT_EQ(count, 2);
  EXPECT_STREQ(menu[0], "Plain plug gauge");
  EXPECT_STREQ(menu[1], "Plain ring gauge");
  Textmenu_lamv(iso1938_ring, -1, &count);
  EXPECT_EQ(count, 1);
  char** rows = Text_lpar(iso286, plug);
  EXPECT_STREQ(rows[5], "Maximum size");
  EXPECT_STREQ(rows[6], "Minimum size");
  EXPECT_EQ(rows[7], nullptr);
  EXPECT_STREQ(Text_lpar(iso1502, 0)[5], "Major diameter max.");
  EXPECT_STREQ(Text_lpar(iso1502, 1)[5], "Minor diameter max.");
  EXPECT_STREQ(ftcpp_StandardGruppenText(0, 0)[0], "Plain plug gauges");
  EXPECT_STREQ(ftcpp_StandardGruppenText(10, 3)[0], "Plain ring gauges");

  {
    std::ofstream f("deutsch_text.lng");
    f << "#1\n1;12;\"Messprogramm\"\n";
  }
  ASSERT_EQ(Text_sprachfile("deutsch_text.lng"), 0);
  EXPECT_STREQ(Textbezeichn(iso286, 0)[0], "Lehrenart");
  EXPECT_STREQ(Textbezeichn(iso286, 0)[3], "Toleranzfeld");
  EXPECT_STREQ(Text_lpar(iso286, plug)[5],
               "H\xF6"
               "chstma\xDF");
  EXPECT_STREQ(Text_lpar(iso965, 3)[6], "Kerndurchmesser min.");
  EXPECT_STREQ(Textmenu_lamv(iso1502, -1, &count)[1], "Gewindelehrring");
  Text_sprachfile("lng\\nicht_da.lng");
  EXPECT_STREQ(Textbezeichn(iso286, 0)[0], "Gauge kind");
}

}  // namespace
