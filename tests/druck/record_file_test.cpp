// The record file format: the stepped marker, the chart form with one and two
// charts written and read back byte for byte, the plain form, damaged
// headers, and the metafiles of a record file opened by libwmf's wmf2svg.
#include <gtest/gtest.h>

#include "druck/record_file.h"
#include "fixture.h"
#include "fixtures.h"
#include "core_double.h"
#include "row_name.h"

namespace {

using drucktest::le32;
using drucktest::marker;
using drucktest::metafile_one;
using drucktest::metafile_two;
using drucktest::record_text;

std::string host(const std::string& name) { return kuvtest::test_folder() + "/" + name; }

// The first letter stays, then r + 2 gives t and k + 10 gives u. The closing zero is the seventh
// byte of the marker, so the strings here are built with an explicit length.
TEST(RecordFile, MarkerIsStepped) {
  char m[7];
  druck::grafikmarke_schreiben(m);
  EXPECT_EQ(std::string(m, 7), marker);
  EXPECT_TRUE(druck::ist_grafikmarke(marker.data()));
  // The plain word must not pass for the marker.
  EXPECT_FALSE(druck::ist_grafikmarke(std::string("grafik\0", 7).data()));
}

TEST(RecordFile, TwoChartsReadAndWrittenByteForByte) {
  // The first chart has a length before it, the second has none and runs to the end of the file.
  // That makes 7 + 4 + 115 + 4 + 86 + 60 = 276 bytes.
  const std::string bytes =
      marker + le32(115) + record_text + le32(unsigned(metafile_one.size())) + metafile_one +
      metafile_two;
  kuvtest::write_file(host("zwei.prk"), bytes);
  druck::Protokolldatei d;
  ASSERT_TRUE(druck::protokoll_lesen("zwei.prk", d));
  EXPECT_TRUE(d.grafikform);
  EXPECT_EQ(d.text, record_text);
  EXPECT_EQ(d.grafik1, metafile_one);
  EXPECT_EQ(d.grafik2, metafile_two);
  // Writing back what was just read must give the same bytes, so no field may be lost or
  // normalised on the way.
  ASSERT_TRUE(druck::protokoll_schreiben("zurueck.prk", d));
  EXPECT_EQ(kuvtest::read_file(host("zurueck.prk")), bytes);
  // No temporary file may be left beside the finished one.
  EXPECT_FALSE(kuvtest::exists(host("zurueck.prk.tmp")));
}

// The test sets only text and first chart, not grafikform, and still gets the chart form. The 216
// bytes end with the chart, so reading finds nothing left for a second one.
TEST(RecordFile, OneChartEndsAfterItsMetafile) {
  druck::Protokolldatei d;
  d.text = record_text;
  d.grafik1 = metafile_one;
  std::string bytes = druck::protokoll_zusammensetzen(d);
  EXPECT_EQ(bytes.size(), 7 + 4 + 115 + 4 + metafile_one.size());
  EXPECT_EQ(bytes, marker + le32(115) + record_text + le32(86) + metafile_one);
  druck::Protokolldatei back = druck::protokoll_zerlegen(bytes);
  EXPECT_EQ(back.grafik1, metafile_one);
  EXPECT_TRUE(back.grafik2.empty());
}

// Files that are entirely record text.
struct PlainCase {
  const char* name;
  std::string bytes;
};

class PlainRecord : public ::testing::TestWithParam<PlainCase> {};

// When the header does not hold, nothing is cut off: marker and length bytes stay in the text.
TEST_P(PlainRecord, IsAllText) {
  druck::Protokolldatei d = druck::protokoll_zerlegen(GetParam().bytes);
  EXPECT_FALSE(d.grafikform);
  EXPECT_EQ(d.text, GetParam().bytes);
  EXPECT_TRUE(d.grafik1.empty());
}

// The claimed text length 1000 exceeds the 115 bytes there, which makes the whole file plain text.
// The short file ends inside the seven-byte marker, so reading must check the size before
// comparing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainRecord,
    ::testing::Values(
        PlainCase{"Text", record_text},
        PlainCase{"UnsteppedMarker", std::string("grafik\0", 7) + le32(3) + "abc"},
        PlainCase{"TextLengthBeyondFile", marker + le32(1000) + record_text},
        PlainCase{"ShortFile", marker.substr(0, 5)},
        PlainCase{"Empty", ""},
        // A plain record longer than the 65,520 bytes a header once assumed.
        PlainCase{"Long", std::string(70000, 'x') + "\nEnde\n"}),
    kuvtest::RowName());

// A chart length that is too large is treated more mildly than a text length: the file stays in
// chart form, and the chart gets the 86 bytes there are instead of the 500 claimed.
TEST(RecordFile, ChartLengthBeyondFileKeepsWhatIsThere) {
  std::string bytes = marker + le32(3) + "ab\n" + le32(500) + metafile_one;
  druck::Protokolldatei d = druck::protokoll_zerlegen(bytes);
  EXPECT_EQ(d.text, "ab\n");
  EXPECT_EQ(d.grafik1, metafile_one);
  EXPECT_TRUE(d.grafik2.empty());
}

// Chart-form files whose chart part does not match the format: each is
// named damaged, keeps every byte behind its text, and goes back unchanged.
struct DamagedChartCase {
  const char* name;
  std::string chart_part;  // the bytes behind the text
  druck::Diagrammschaden damage;
};

void PrintTo(const DamagedChartCase& c, std::ostream* os) { *os << c.name; }

class DamagedChartPart : public ::testing::TestWithParam<DamagedChartCase> {};

// The raw chart part is kept beside the split charts because these could not rebuild it: a length
// of 0 or one past the end would be lost. Joining writes the raw bytes back.
TEST_P(DamagedChartPart, IsNamedAndWrittenBackWhole) {
  const std::string bytes = marker + le32(115) + record_text + GetParam().chart_part;
  druck::Protokolldatei d = druck::protokoll_zerlegen(bytes);
  EXPECT_TRUE(d.grafikform);
  EXPECT_EQ(d.text, record_text);
  EXPECT_EQ(d.schaden, GetParam().damage);
  EXPECT_EQ(d.diagrammteil, GetParam().chart_part);
  EXPECT_EQ(druck::protokoll_zusammensetzen(d), bytes);
  // Only the text changed: the chart part follows it unchanged.
  d.text = "neu\n";
  // The new text has 4 bytes, so its length field changes from 115 to 4 and nothing else in the
  // header does.
  EXPECT_EQ(druck::protokoll_zusammensetzen(d), marker + le32(4) + "neu\n" + GetParam().chart_part);
}

// Three bytes are too few for the four-byte length, as is an empty part. The last row claims 86 +
// 60 + 1 = 147 bytes where 146 follow, the smallest length that is too long.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedChartPart,
    ::testing::Values(
        DamagedChartCase{"FirstChartOfLengthZeroAndASecond", le32(0) + metafile_two,
                         druck::Diagrammschaden::erstes_leer},
        DamagedChartCase{"FirstChartOfLengthZeroAlone", le32(0),
                         druck::Diagrammschaden::erstes_leer},
        DamagedChartCase{"ThreeBytesAfterTheText", std::string("\x01\x00\x09", 3),
                         druck::Diagrammschaden::laenge_fehlt},
        DamagedChartCase{"NothingAfterTheText", "", druck::Diagrammschaden::laenge_fehlt},
        DamagedChartCase{"FirstChartLongerThanTheFile",
                         le32(unsigned(metafile_one.size() + metafile_two.size() + 1)) +
                             metafile_one + metafile_two,
                         druck::Diagrammschaden::erstes_zu_lang}),
    kuvtest::RowName());

// The counterpart to the damaged rows: the raw part is filled for sound files as well, with 90
// bytes for one chart and 150 for two.
TEST(RecordFile, SoundChartPartIsNotDamaged) {
  for (const std::string& part :
       {le32(unsigned(metafile_one.size())) + metafile_one,
        le32(unsigned(metafile_one.size())) + metafile_one + metafile_two}) {
    druck::Protokolldatei d = druck::protokoll_zerlegen(marker + le32(115) + record_text + part);
    EXPECT_EQ(d.schaden, druck::Diagrammschaden::keiner);
    EXPECT_EQ(d.diagrammteil, part);
  }
}

// A missing file is reported by the return value, which sets it apart from an empty file, read as
// plain text.
TEST(RecordFile, MissingFileIsNotRead) {
  druck::Protokolldatei d;
  EXPECT_FALSE(druck::protokoll_lesen("fehlt.prk", d));
}

// Checks the handwritten metafiles themselves, so that the other tests do not rest on bytes that
// only this program can read.
TEST(RecordFile, MetafilesOpenInAnIndependentReader) {
  kuvtest::write_file(host("eins.wmf"), metafile_one);
  kuvtest::write_file(host("zwei.wmf"), metafile_two);
  // The tool's messages are dropped; if it fails to run, the output lacks "<svg" and the checks
  // below fail, showing what came back.
  std::string svg1 = drucktest::run("wmf2svg -o /dev/stdout " + host("eins.wmf") + " 2>/dev/null");
  std::string svg2 = drucktest::run("wmf2svg -o /dev/stdout " + host("zwei.wmf") + " 2>/dev/null");
  EXPECT_NE(svg1.find("<svg"), std::string::npos) << svg1;
  EXPECT_NE(svg1.find("Hallo"), std::string::npos) << svg1;
  EXPECT_NE(svg2.find("Zwei"), std::string::npos) << svg2;
}

}  // namespace
