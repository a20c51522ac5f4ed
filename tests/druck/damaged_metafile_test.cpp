// Damaged metafiles, played onto a device context that notes the drawing and
// printed in a chart-form record: every record size, count and text length
// is checked against the bytes that are there, what can be drawn is drawn
// and the rest is passed over.
#include <gtest/gtest.h>

#include "core_double.h"
#include "druck/druck.h"
#include "druck/record_file.h"
#include "fixture.h"
#include "fixtures.h"
#include "platform/graphics.h"
#include "recording_canvas.h"

namespace {

using drucktest::DamagedRecord;
using drucktest::RecordingCanvas;

std::string host(const std::string& name) { return kuvtest::test_folder() + "/" + name; }

class DamagedMetafile : public ::testing::TestWithParam<DamagedRecord> {};

TEST_P(DamagedMetafile, PlaysWhatItCan) {
  kuvtest::write_file(host("kaputt.wmf"), drucktest::damaged_metafile(GetParam().bytes));
  RecordingCanvas c;
  ASSERT_TRUE(plat::play_metafile(c, host("kaputt.wmf")));
  ASSERT_EQ(c.lines.size(), 1u);
  EXPECT_EQ(c.lines[0].x1, 100);
  EXPECT_EQ(c.lines[0].y2, 200);
  EXPECT_EQ(c.lines[0].x2, 500);
  EXPECT_TRUE(c.polylines.empty());
  if (GetParam().rest) {
    ASSERT_EQ(c.texts.size(), 1u);
    EXPECT_EQ(c.texts[0].text, "Gut");
    EXPECT_EQ(c.texts[0].x, 300);
    EXPECT_EQ(c.texts[0].y, 50);
  } else {
    EXPECT_TRUE(c.texts.empty());
  }
}

// Printed as the first chart of a record, the damaged metafile costs neither
// the text nor the second chart.
TEST_P(DamagedMetafile, PrintsTextAndSecondChart) {
  drucktest::Core core;
  std::string out = host("druck.pdf");
  const char* old = getenv("KUV_PRINT_FILE");
  std::string old_value = old ? old : "";
  setenv("KUV_PRINT_FILE", out.c_str(), 1);
  druck::Protokolldatei d;
  d.text = drucktest::record_text;
  d.grafik1 = drucktest::damaged_metafile(GetParam().bytes);
  d.grafik2 = drucktest::metafile_two;
  ASSERT_TRUE(druck::protokoll_schreiben("kaputt.prk", d));
  int result = fdv_PrintRecord("kaputt.prk");
  fdv_EndeDrucken();
  if (old) setenv("KUV_PRINT_FILE", old_value.c_str(), 1);
  else unsetenv("KUV_PRINT_FILE");
  ASSERT_GT(result, 0);
  std::string all = drucktest::run("pdftotext " + out + " - 2>/dev/null");
  EXPECT_NE(all.find("Bediener: Operator1 ok"), std::string::npos) << all;
  EXPECT_NE(all.find("Zwei"), std::string::npos) << all;
  EXPECT_EQ(all.find("Gut") != std::string::npos, GetParam().rest) << all;
}

INSTANTIATE_TEST_SUITE_P(Records, DamagedMetafile, ::testing::ValuesIn(drucktest::damaged_records),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(DamagedMetafileFile, EndInsideARecordHeadStopsThePlaying) {
  kuvtest::write_file(host("kurz.wmf"), drucktest::metafile_cut_in_record);
  RecordingCanvas c;
  ASSERT_TRUE(plat::play_metafile(c, host("kurz.wmf")));
  EXPECT_EQ(c.lines.size(), 1u);
  EXPECT_TRUE(c.texts.empty());
}

TEST(DamagedMetafileFile, PlaceableHeaderWithoutMetafileHeaderIsNoMetafile) {
  kuvtest::write_file(host("platz.wmf"),
                      std::string("\xD7\xCD\xC6\x9A", 4) + std::string(30, '\0'));
  EXPECT_FALSE(plat::is_metafile(host("platz.wmf")));
  RecordingCanvas c;
  EXPECT_FALSE(plat::play_metafile(c, host("platz.wmf")));
}

}  // namespace
