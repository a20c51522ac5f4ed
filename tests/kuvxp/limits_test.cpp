// The gauge library stand-in's limit sizes against the ISO tables: metric
// external threads (major and pitch diameter of 6g, 6h, 4h) and plain bores
// and shafts of grade 7.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "flehre/flehre.h"
#include "ftext/ftext.h"

namespace {

constexpr int plug = 202;
constexpr int shaft = 203;
constexpr int thread = 210;

struct ThreadCase {
  const char* name;
  int field;  // 1 6g, 2 6h, 3 4h
  double nominal, pitch;
  double d_max, d_min, d2_max, d2_min;  // mm, from the ISO thread tables
};
void PrintTo(const ThreadCase& c, std::ostream* os) { *os << c.name; }

class Gewinde : public ::testing::TestWithParam<ThreadCase> {};

TEST_P(Gewinde, LimitsAgreeWithTheTable) {
  const ThreadCase& c = GetParam();
  double v[25] = {};
  flv_LehreNo(thread, 0, c.field, 0, 0, 1, 0, v, 0, c.nominal, 0, c.pitch, 0);
  ASSERT_GT(v[0], 0.0);
  // Major diameter in mm; pitch diameter in mm with its deviations in µm.
  EXPECT_NEAR(v[5], c.d_max, 5e-4);
  EXPECT_NEAR(v[6], c.d_min, 5e-4);
  EXPECT_NEAR(v[2] + v[3] / 1000.0, c.d2_max, 5e-4);
  EXPECT_NEAR(v[2] + v[4] / 1000.0, c.d2_min, 5e-4);
  EXPECT_NEAR(v[2] + (v[3] - v[1]) / 1000.0, c.d2_min, 5e-4);
  EXPECT_NEAR(v[5] + (v[9] - v[3]) / 1000.0, c.d_min, 5e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Iso, Gewinde,
    ::testing::Values(ThreadCase{"M10x1_5_6g", 1, 10, 1.5, 9.968, 9.732, 8.994, 8.862},
                      ThreadCase{"M10_6g_CoarsePitch", 1, 10, 0, 9.968, 9.732, 8.994, 8.862},
                      ThreadCase{"M6_6g", 1, 6, 1.0, 5.974, 5.794, 5.324, 5.212},
                      ThreadCase{"M12x1_75_6g", 1, 12, 1.75, 11.966, 11.701, 10.829, 10.679},
                      ThreadCase{"M10x1_5_6h", 2, 10, 1.5, 10.000, 9.764, 9.026, 8.894},
                      ThreadCase{"M10x1_5_4h", 3, 10, 1.5, 10.000, 9.850, 9.026, 8.941}),
    [](const ::testing::TestParamInfo<ThreadCase>& info) { return std::string(info.param.name); });

TEST(Gewinde, Tolerances) {
  double v[25] = {};
  flv_LehreNo(thread, 0, 1, 0, 0, 1, 0, v, 0, 10.0, 0, 1.5, 0);
  EXPECT_DOUBLE_EQ(v[3], -32.0);   // es of g
  EXPECT_DOUBLE_EQ(v[4], -164.0);  // ei of the pitch diameter
  EXPECT_DOUBLE_EQ(v[8], 236.0);   // Td(6)
  EXPECT_DOUBLE_EQ(v[1], 132.0);   // Td2(6)
  EXPECT_DOUBLE_EQ(v[7], 1.5);     // pitch
  int counts[10] = {};
  flv_StellenzahlGN(thread, counts);
  for (int i : {1, 3, 4, 8, 9}) EXPECT_EQ(counts[i], 0) << i;  // whole micrometres
  for (int i : {0, 2, 5, 6}) EXPECT_EQ(counts[i], 3) << i;     // millimetres
  EXPECT_STREQ(flcp_Regelgewinde(10.0), "1.5");
}

struct PlainCase {
  const char* name;
  int type, field;
  double nominal;
  double max, min;  // mm, from the ISO limit tables
};
void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.name; }

class Glatt : public ::testing::TestWithParam<PlainCase> {};

TEST_P(Glatt, LimitsAgreeWithTheTable) {
  const PlainCase& c = GetParam();
  double v[25] = {};
  flv_LehreNo(c.type, 0, c.field, 0, 0, 1, 0, v, 0, c.nominal, 0, 0, 0);
  ASSERT_GT(v[0], 0.0);
  EXPECT_NEAR(v[1], c.max, 1e-9);
  EXPECT_NEAR(v[2], c.min, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Iso, Glatt,
    ::testing::Values(PlainCase{"Bore10H7", plug, 1, 10, 10.015, 10.000}, PlainCase{"Bore5H7", plug, 1, 5, 5.012, 5.0},
                      PlainCase{"Bore18H7", plug, 1, 18, 18.018, 18.0}, PlainCase{"Bore25H7", plug, 1, 25, 25.021, 25.0},
                      PlainCase{"Bore40H7", plug, 1, 40, 40.025, 40.0}, PlainCase{"Bore60H7", plug, 1, 60, 60.030, 60.0},
                      PlainCase{"Bore100H7", plug, 1, 100, 100.035, 100.0},
                      PlainCase{"Shaft10h7", shaft, 1, 10, 10.0, 9.985},
                      PlainCase{"Shaft10f7", shaft, 2, 10, 9.987, 9.972}),
    [](const ::testing::TestParamInfo<PlainCase>& info) { return std::string(info.param.name); });

TEST(Glatt, OutsideTheTableIsAnError) {
  double v[25] = {};
  flv_LehreNo(plug, 0, 1, 0, 0, 1, 0, v, 0, 200.0, 0, 0, 0);
  EXPECT_EQ(v[0], -2.0);
  flv_LehreNo(plug, 0, 9, 0, 0, 1, 0, v, 0, 10.0, 0, 0, 0);
  EXPECT_EQ(v[0], -1.0);
  char** fields = flcpp_StandardListeNo(plug, 0, 0, 2, 0);
  ASSERT_TRUE(fields[0]);
  EXPECT_STREQ(fields[0], "H7");
  EXPECT_EQ(fields[1], nullptr);
}

TEST(Textbibliothek, GoNoGoInEnglishWithoutALanguageFile) {
  EXPECT_EQ(Text_sprachfile("lng\\nicht_da.lng"), -1);
  char** t = Text_gonogo(5);
  EXPECT_STREQ(t[0], "Go");
  EXPECT_STREQ(t[1], "No-go");
}

}  // namespace
