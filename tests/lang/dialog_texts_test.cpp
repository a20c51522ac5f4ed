// The dialog-text table: 338 records and the end record, handed out in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "lang/lang.h"

namespace {

// Passing 0 restarts the walk at record 1 and passing 1 moves on by one. The record of width 0
// ends the loop but is still pushed, so the vector holds it last. The cap of 1000 stops the loop
// if no width of 0 ever comes.
std::vector<sprachstruct> whole_table() {
  std::vector<sprachstruct> records;
  sprachstruct r{};
  int number = adrsprachstruct(&r, 0);
  EXPECT_EQ(number, 1);
  records.push_back(r);
  while (r.breite != 0 && records.size() < 1000) {
    number = adrsprachstruct(&r, 1);
    // The number returned counts from 1 and the new record is not yet pushed, so it must be one
    // more than the size: the second call gives 2 while the vector holds 1.
    EXPECT_EQ(number, static_cast<int>(records.size()) + 1);
    records.push_back(r);
  }
  return records;
}

// The names of the three groups lie one after another in objekt, so the sum of the counts is the
// number of slots to read. A null slot becomes a visible text, because a std::string must not be
// built from a null pointer.
std::vector<std::string> objects(const sprachstruct& r) {
  std::vector<std::string> names;
  int n = r.anzahl[0] + r.anzahl[1] + r.anzahl[2];
  for (int i = 0; i < n; ++i) names.push_back(r.objekt[i] != nullptr ? r.objekt[i] : "(null)");
  return names;
}

TEST(DialogTexts, TableHoldsThreeHundredThirtyEightRecordsAndTheEndRecord) {
  auto t = whole_table();
  ASSERT_EQ(t.size(), 339u);
  EXPECT_EQ(t.back().breite, 0);
  for (size_t i = 0; i + 1 < t.size(); ++i) EXPECT_GT(t[i].breite, 0) << "record " << i + 1;
}

// The three sums add up to the total, 547 + 22 + 24 = 593, so no object stands under a fourth
// attribute.
TEST(DialogTexts, CountsOfObjectsByAttributeMatchTheTable) {
  auto t = whole_table();
  int all = 0, text = 0, title = 0, message = 0;
  std::vector<int> empty;
  for (size_t i = 0; i < t.size(); ++i) {
    const sprachstruct& r = t[i];
    int n = 0;
    for (int g = 0; g < 3; ++g) {
      n += r.anzahl[g];
      if (r.attribut[g] == 29) text += r.anzahl[g];
      if (r.attribut[g] == 13) title += r.anzahl[g];
      if (r.attribut[g] == 90) message += r.anzahl[g];
    }
    // This must stop the test before the loops below index objekt, which they do up to slot 25.
    ASSERT_LE(n, 26);
    for (int k = 0; k < n; ++k) ASSERT_NE(r.objekt[k], nullptr) << "record " << i + 1;
    for (int k = n; k < 26; ++k) ASSERT_EQ(r.objekt[k], nullptr) << "record " << i + 1;
    all += n;
    // The end record has no objects either; its width of 0 keeps it out of the list.
    if (n == 0 && r.breite != 0) empty.push_back(static_cast<int>(i) + 1);
  }
  EXPECT_EQ(all, 593);
  EXPECT_EQ(text, 547);
  EXPECT_EQ(title, 22);
  EXPECT_EQ(message, 24);
  EXPECT_EQ(empty, (std::vector<int>{24, 26, 31, 32, 33, 123, 329, 330, 331, 332, 333, 334}));
}

// The record number counts from 1. Counts and attributes are by group, and an unused group has 0
// in both.
struct Sample {
  int record;
  int width;
  std::vector<std::string> objects;
  int counts[3];
  int attributes[3];
};

// In record 13 the counts 2, 1, 0 give the first two objects attribute 29 and the third, FGage,
// attribute 13.
TEST(DialogTexts, SampledRecordsHoldTheirWidthObjectsAndGroups) {
  auto t = whole_table();
  const Sample samples[] = {
      {1, 55, {"KUVXP.FKuv"}, {1, 0, 0}, {13, 0, 0}},
      {4, 55, {"FMeas", "PushRecOK"}, {1, 1, 0}, {13, 29, 0}},
      {13, 22, {"SttNomin0", "PushNextA5", "FGage"}, {2, 1, 0}, {29, 13, 0}},
      {19, 15, {"FRec", "MDaso4", "MDaso4P"}, {3, 0, 0}, {13, 0, 0}},
      {24, 70, {}, {0, 0, 0}, {0, 0, 0}},
      {82, 2, {"PushEd_C"}, {1, 0, 0}, {29, 0, 0}},
      {121, 24, {"Ggrad", "SttFSetA_13"}, {1, 1, 0}, {90, 29, 0}},
      {190, 20, {"SttReferenzsatz", "SttRefSatz1", "SttRefSatz1a", "FConf_Referenzsatz"}, {3, 1, 0},
       {29, 13, 0}},
      {317, 4, {"Gost", "SttSetBAbw"}, {1, 1, 0}, {90, 29, 0}},
      {326, 12, {"PushMb_dbspeichern", "PushGggExport", "EXPORT"}, {2, 1, 0}, {29, 90, 0}},
      {332, 81, {}, {0, 0, 0}, {0, 0, 0}},
      {338, 14, {"SttMeas2_8Pos"}, {1, 0, 0}, {29, 0, 0}},
  };
  for (const Sample& s : samples) {
    const sprachstruct& r = t[s.record - 1];
    EXPECT_EQ(r.breite, s.width) << "record " << s.record;
    EXPECT_EQ(objects(r), s.objects) << "record " << s.record;
    for (int g = 0; g < 3; ++g) {
      EXPECT_EQ(r.anzahl[g], s.counts[g]) << "record " << s.record << " group " << g;
      EXPECT_EQ(r.attribut[g], s.attributes[g]) << "record " << s.record << " group " << g;
    }
  }
}

// Record 273 fills all 26 slots: its first group takes 0 to 24, so MM at 25 is the second group's
// only object. In record 69 the second group starts at 19 in the same way.
TEST(DialogTexts, LongestRecordsHoldAllTheirObjects) {
  auto t = whole_table();
  const sprachstruct& mm = t[273 - 1];
  EXPECT_EQ(mm.breite, 7);
  EXPECT_EQ(mm.anzahl[0], 25);
  EXPECT_EQ(mm.anzahl[1], 1);
  EXPECT_EQ(mm.attribut[1], 90);
  EXPECT_STREQ(mm.objekt[0], "SttMasseinheit6");
  EXPECT_STREQ(mm.objekt[10], "STFConf9_Me_1");
  EXPECT_STREQ(mm.objekt[25], "MM");
  const sprachstruct& store = t[69 - 1];
  EXPECT_EQ(store.anzahl[0], 19);
  EXPECT_STREQ(store.objekt[18], "PushSavePos");
  EXPECT_STREQ(store.objekt[19], "FStore_A");
  EXPECT_EQ(store.attribut[1], 13);
}

// The position outlives the calls, so the five steps first move it off the start, wherever an
// earlier test left it.
TEST(DialogTexts, NextZeroRestartsAndThePastEndGivesTheEndRecordAgain) {
  sprachstruct r{};
  for (int i = 0; i < 5; ++i) adrsprachstruct(&r, 1);
  EXPECT_EQ(adrsprachstruct(&r, 0), 1);
  EXPECT_EQ(r.breite, 55);
  EXPECT_STREQ(r.objekt[0], "KUVXP.FKuv");
  // The restart has already delivered record 1, so the steps begin at 2, and the last one reaches
  // the end record at 339.
  for (int i = 2; i <= 339; ++i) EXPECT_EQ(adrsprachstruct(&r, 1), i);
  EXPECT_EQ(r.breite, 0);
  EXPECT_EQ(adrsprachstruct(&r, 1), 339);
  EXPECT_EQ(r.breite, 0);
}

}  // namespace

namespace {

// The shell's walk over section 1: one entry per record with the record's
// width and the cut flag. A section with fewer entries than the table has
// records still gives every record its turn; the missing ones are logged.
TEST(DialogTexts, WalkOverAShortSectionVisitsEveryRecord) {
  kuvtest::write_file(kuvtest::test_folder() + "/short.lng",
                      "#1\r\n1;57;\"Main title\"\r\n2;57;\"Parameters\"\r\n4;57;\"Measuring\"\r\n#2\r\n");
  int nr = 0;
  int line = 1;
  char path[] = "short.lng";
  // With number 0 the second argument carries the file name; in the lookups below it is the buffer
  // that receives the text.
  ASSERT_EQ(sprachelesen(&nr, path, &line, 1, 0, 0), 0);
  sprachstruct r{};
  int k = adrsprachstruct(&r, 0);
  std::vector<std::string> texts;
  int found = 0;
  while (r.breite != 0) {
    char text[128] = "";
    // Both numbers are passed by address, so they are set afresh for every lookup.
    nr = k;
    line = 1;
    if (sprachelesen(&nr, text, &line, 1, r.breite, 1) == 0) ++found;
    // The text is pushed even when the lookup fails, which keeps index i on record i + 1: entry 4
    // of the file lands in texts[3].
    texts.push_back(text);
    k = adrsprachstruct(&r, 1);
  }
  nr = -1;
  sprachelesen(&nr, path, &line, 0, 0, 0);
  ASSERT_EQ(texts.size(), 338u);
  EXPECT_EQ(found, 3);
  EXPECT_EQ(texts[0], "Main title");
  EXPECT_EQ(texts[1], "Parameters");
  EXPECT_EQ(texts[3], "Measuring");
  std::string log = kuvtest::read_file(kuvtest::test_folder() + "/lang.log");
  size_t missing = 0;
  for (size_t at = log.find("nicht da"); at != std::string::npos; at = log.find("nicht da", at + 1)) ++missing;
  // Of the 338 records 3 have an entry, which leaves 335 to be logged.
  EXPECT_EQ(missing, 335u);
  // Entry 4 exists, so the line for 3 is followed directly by the one for 5.
  EXPECT_NE(log.find("\r\nlfd. Nr. 3  nicht da\r\nlfd. Nr. 5  nicht da"), std::string::npos);
}

}  // namespace
