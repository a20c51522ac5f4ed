// The exports: play.xml and transfer.xml walked with a message box per step,
// the adraso.log lines, the record written back and the fixed result.
#include <gtest/gtest.h>
#include <platform/msgbox.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "fixture.h"
#include "pludekxml/pludekxml.h"
#include "row_name.h"

namespace {

// (caption, text) of every box shown.
std::vector<std::pair<std::string, std::string>> Boxes() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const plat::MessageBoxCall& c : plat::message_box_log()) {
    // The type is checked here for every box, so the tests compare only captions and texts.
    EXPECT_EQ(plat::MB_OK, c.type);
    out.emplace_back(c.title, c.text);
  }
  return out;
}

// The log lines repeat 11, the first number; 22 is there to show that xmlfile1 leaves the second
// number alone.
aktxml Record() {
  aktxml r{};
  r.first = 11;
  r.second = 22;
  strcpy(r.text, "ident");
  return r;
}

std::string Folder(const char* name) { return kuvtest::test_folder() + "/" + name; }

// An Other element between the two Values and an Id before the inner Name make the walk pass over
// siblings that it does not ask for.
const char* kTransfer =
    "<?xml version=\"1.0\"?>\r\n<Transfer>\r\n <Parameters>\r\n  <Value>1</Value>\r\n"
    "  <Other/>\r\n  <Value>R&amp;D</Value>\r\n </Parameters>\r\n <AcqList>\r\n  <Name>acq</Name>\r\n"
    "  <PlanListPos><Id/><Name>plan</Name></PlanListPos>\r\n </AcqList>\r\n</Transfer>\r\n";

class Transfer : public ::testing::Test {
 protected:
  // The box log is shared by all tests, so boxes of an earlier test would otherwise be counted
  // here.
  void SetUp() override { plat::clear_message_box_log(); }
};

TEST_F(Transfer, PlayShowsTheTitleAndLogs) {
  kuvtest::write_file(Folder("play.xml"), "<play><x>no</x><TITLE>Hamlet &amp; co</TITLE></play>");
  EXPECT_EQ(1234, xmlfile(0, Record()));
  auto boxes = Boxes();
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ("XML", boxes[0].first);
  // The search passes over x to reach TITLE, and the reference in its text is decoded.
  EXPECT_EQ("Hamlet & co", boxes[0].second);
  EXPECT_EQ("xmlfile  aktxml11\r\n", kuvtest::read_file(Folder("adraso.log")));
}

TEST_F(Transfer, WalkShowsStepsAndTextsAndWritesTheRecord) {
  kuvtest::write_file(Folder("transfer.xml"), kTransfer);
  aktxml r = Record();
  EXPECT_EQ(1234, xmlfile(0, r));
  // Drops the box of xmlfile, so that only those of the walk are compared.
  plat::clear_message_box_log();
  EXPECT_EQ(1234, xmlfile1(0, &r));
  // Boxes captioned with a step show whether it succeeded; those captioned XML show a text. The
  // second search for Value moves on from the first, hence "R&D" and not "1".
  std::vector<std::pair<std::string, std::string>> expected = {
      {"Parameters", "true"}, {"IntoParameters", "true"}, {"Value", "true"}, {"Value", "true"},
      {"XML", "R&D"},         {"OutOfElem", "true"},      {"AcqList", "true"}, {"Name", "true"},
      {"XML", "acq"},         {"XML", "plan"}};
  EXPECT_EQ(expected, Boxes());
  EXPECT_EQ(17, r.first);
  EXPECT_EQ(22, r.second);
  EXPECT_STREQ("abcd", r.text);
  // The second line ends in 11 although the record now holds 17: the number logged is the one
  // passed in. Both exports append to the same file.
  EXPECT_EQ("xmlfile  aktxml11\r\nxmlfile  paktxml11\r\n", kuvtest::read_file(Folder("adraso.log")));
}

// A transfer.xml of its own and the boxes the walk shows for it: of the ten
// boxes, the texts of those named by their place.
struct WalkCase {
  const char* name;
  const char* xml;
  // Pairs of a place, counted from 0, and the text expected there; places left out are not
  // compared.
  std::vector<std::pair<size_t, std::string>> texts;
};
// GoogleTest finds this overload by the type of its argument and prints the row's name in place of
// its raw bytes.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class TransferWalk : public Transfer, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(TransferWalk, ShowsTheBoxesOfTheFile) {
  const WalkCase& c = GetParam();
  kuvtest::write_file(Folder("transfer.xml"), c.xml);
  aktxml r = Record();
  xmlfile1(0, &r);
  auto boxes = Boxes();
  // A failed step still shows its box, so the count is fixed at ten. The check must be fatal,
  // because the loop indexes by place.
  ASSERT_EQ(10u, boxes.size());
  for (const auto& [place, text] : c.texts) EXPECT_EQ(text, boxes[place].second) << place;
}

// Searches only run forward, and a failed one keeps the position. With a single Value the second
// search fails and box 4 shows the first one's text; with Name behind PlanListPos the search for
// PlanListPos starts too late and box 9 stays empty.
const WalkCase walks[] = {
    {"SingleValueShowsTheFirst",
     "<T><Parameters><Value>only</Value></Parameters><AcqList><Name>n</Name>"
     "<PlanListPos><Name>p</Name></PlanListPos></AcqList></T>",
     {{2, "true"}, {3, "false"}, {4, "only"}, {9, "p"}}},
    {"AcqListBeforeParametersIsNotFound",
     "<T><AcqList><Name>n</Name></AcqList><Parameters><Value>1</Value><Value>2</Value>"
     "<Name>pn</Name></Parameters></T>",
     // Box 6 is AcqList's; the child search runs over the children of
     // Parameters after the second Value.
     {{0, "true"}, {6, "false"}, {7, "true"}, {8, "pn"}}},
    {"NameAfterPlanListPosLeavesTheLastBoxEmpty",
     "<T><Parameters><Value>1</Value><Value>2</Value></Parameters><AcqList>"
     "<PlanListPos><Name>p</Name></PlanListPos><Name>n</Name></AcqList></T>",
     {{8, "n"}, {9, ""}}},
};
INSTANTIATE_TEST_SUITE_P(Files, TransferWalk, ::testing::ValuesIn(walks),
                         kuvtest::RowName());

TEST_F(Transfer, MissingFilesStillLogAndReturn) {
  aktxml r = Record();
  EXPECT_EQ(1234, xmlfile(0, r));
  EXPECT_EQ(1234, xmlfile1(0, &r));
  auto boxes = Boxes();
  // One box comes from xmlfile and ten from xmlfile1, so each place of the walk is one higher
  // here: its texts at 4, 8 and 9 are boxes 5, 9 and 10.
  ASSERT_EQ(11u, boxes.size());
  EXPECT_EQ("", boxes[0].second);
  for (int i : {1, 2, 3, 4, 6, 7, 8}) EXPECT_EQ("false", boxes[(size_t)i].second) << i;
  EXPECT_EQ("", boxes[5].second);
  EXPECT_EQ("", boxes[9].second);
  EXPECT_EQ("", boxes[10].second);
  // The record is written back even when no file was read.
  EXPECT_EQ(17, r.first);
  EXPECT_STREQ("abcd", r.text);
  EXPECT_EQ("xmlfile  aktxml11\r\nxmlfile  paktxml11\r\n", kuvtest::read_file(Folder("adraso.log")));
}

TEST_F(Transfer, UnwritableLogIsSkipped) {
  // A folder of that name keeps the log from being opened as a file; the result and the record
  // must not depend on it.
  kuvtest::fresh_folder("adraso.log");  // a folder where the log would be
  aktxml r = Record();
  EXPECT_EQ(1234, xmlfile(0, r));
  EXPECT_EQ(1234, xmlfile1(0, &r));
  EXPECT_EQ(17, r.first);
}

TEST_F(Transfer, Xmlfile2ShowsItsBox) {
  EXPECT_EQ(1234, xmlfile2());
  std::vector<std::pair<std::string, std::string>> expected = {{"xmlfile2", "xmlfile2"}};
  EXPECT_EQ(expected, Boxes());
}

}  // namespace
