// Instrument tables: the setting-standard tables, T-probes, accessory kits,
// reference sets and operator names, each through its work copy and store
// action, with the lines written after every action.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "instrument_state.h"

using namespace kalk;
using instrtest::line;
using instrtest::list_lines;

namespace {

class Tables : public ::testing::Test {
 protected:
  void SetUp() override {
    instrtest::plain_task();
    akt.ausgewertet = 9;
  }
  // One edit with the typed texts value, text2, text3; value comes back.
  static std::string edit(int kind, int a, const char* value = "", const char* t2 = "",
                          const char* t3 = "") {
    char b1[100], b2[100], b3[100];
    std::strcpy(b1, value);
    std::strcpy(b2, t2);
    std::strcpy(b3, t3);
    char *p1 = b1, *p2 = b2, *p3 = b3;
    fnv_EditfelderMessmittel(kind, a, &p1, &p2, &p3);
    return b1;
  }
  static std::string reference(int action, int a, int set, const char* value = "",
                               const char* t2 = "", const char* t3 = "", int* unit = nullptr) {
    char b1[100], b2[100], b3[100];
    std::strcpy(b1, value);
    std::strcpy(b2, t2);
    std::strcpy(b3, t3);
    char *p1 = b1, *p2 = b2, *p3 = b3;
    int u = 0;
    EXPECT_EQ(fnv_EditStiftNormale(action, a, set, &p1, &p2, &p3, unit ? unit : &u), 0);
    return b1;
  }
};

TEST_F(Tables, SettingStandardInsertGoesBehindEqualValues) {
  lauf.normaltabellenschalter = 1;
  konf.normal1einheit = 0;
  normal1[0] = 3;
  normal1[1] = 2.0, normal1[2] = 5.0, normal1[3] = 8.0;
  geraet.normal1ist[1] = 2.0001, geraet.normal1ist[2] = 5.0002, geraet.normal1ist[3] = 8.0003;
  std::strcpy(konf.normal1namen[1], "A");
  std::strcpy(konf.normal1namen[2], "B");
  std::strcpy(konf.normal1namen[3], "C");
  edit(21, 0);
  EXPECT_EQ(edit(24, 0, "5.0", "NEU", "5.5"), "");
  EXPECT_EQ(list_lines(), (std::vector<std::string>{
                              "    2.0000      2.0     A", "    5.0000      5.0     B",
                              "    5.0000      5.5     NEU", "    8.0000      8.0     C", " "}));
  edit(24, 0, "0", "x", "1");       // not above 0
  edit(24, 0, "10000", "x", "1");   // above 9999.9
  edit(25, 0);                      // outside 1..count
  edit(25, 9);
  EXPECT_EQ(line(5), " ");
  edit(26, 0);
  EXPECT_EQ(normal1[0], 4);
  EXPECT_EQ(normal1[3], 5.0);
  EXPECT_EQ(geraet.normal1ist[3], 5.5);
  EXPECT_STREQ(konf.normal1namen[3], "NEU");
  EXPECT_STREQ(konf.normal1namen[4], "C");
  // The standard inserted is the table's choice.
  EXPECT_EQ(konf.normal1nr, 3);
  EXPECT_EQ(konf.normal1wahl, 5.0);
}

// Storing setting-standard table 1 keeps the standard chosen at its place,
// with its name: two standards of one size stay two, a delete or insert
// before it moves it along, and only a deleted choice falls back to the
// first (an inserted standard becomes the choice). The table before each
// case: 2 mm "A", 20 mm "B", 20 mm "C".
TEST_F(Tables, StoreKeepsTheStandardChosenAtItsPlace) {
  lauf.normaltabellenschalter = 1;
  konf.normal1einheit = 0;
  const struct {
    const char* fall;
    int vorher;                                         // the chosen entry before
    std::vector<std::pair<int, const char*>> schritte;  // (kind, entry or size; 0 a choice)
    int nr;
    const char* name;
  } faelle[] = {
      {"first of one size", 2, {}, 2, "B"},
      {"second of one size", 3, {}, 3, "C"},
      {"entry before deleted", 3, {{25, "1"}}, 2, "C"},
      {"chosen deleted", 2, {{25, "2"}}, 1, "A"},
      {"inserted is chosen", 2, {{24, "1"}}, 1, "N"},
      {"insert then delete of the inserted", 2, {{24, "1"}, {25, "1"}}, 2, "B"},
      // The parameter screen chose another while the table was open.
      {"chosen elsewhere meanwhile", 2, {{0, "3"}, {25, "1"}}, 2, "C"},
  };
  for (const auto& f : faelle) {
    normal1[0] = 3;
    normal1[1] = 2.0, normal1[2] = 20.0, normal1[3] = 20.0;
    std::strcpy(konf.normal1namen[1], "A");
    std::strcpy(konf.normal1namen[2], "B");
    std::strcpy(konf.normal1namen[3], "C");
    konf.normal1nr = f.vorher;
    konf.normal1wahl = normal1[f.vorher];
    edit(21, 0);
    for (const auto& [art, was] : f.schritte) {
      if (art == 24) edit(24, 0, was, "N", "0");
      else if (art == 0) konf.normal1nr = std::atoi(was), konf.normal1wahl = 20.0;
      else edit(art, std::atoi(was));
    }
    edit(26, 0);
    EXPECT_EQ(konf.normal1nr, f.nr) << f.fall;
    EXPECT_EQ(konf.normal1wahl, normal1[f.nr]) << f.fall;
    EXPECT_STREQ(konf.normal1namen[konf.normal1nr], f.name) << f.fall;
  }
}

TEST_F(Tables, StoringAnUnchangedTableWithTheSameChoiceKeepsTheResults) {
  lauf.normaltabellenschalter = 0;
  normal2[0] = 1;
  normal2[1] = 14.0;
  akt.referenznormalnr = 1;
  akt.referenznormal = 14.0;
  edit(21, 0);
  edit(26, 0);
  EXPECT_EQ(akt.ausgewertet, 9);
  akt.referenznormalnr = 2;
  edit(26, 0);
  EXPECT_EQ(akt.ausgewertet, 0);
  EXPECT_EQ(akt.referenznormalnr, 1);
}

TEST_F(Tables, TProbesInInchesConvertDiameterAndHeight) {
  tprobe[0] = 0;
  konf.normal1nr = 3;
  konf.normal1wahl = 40.0;
  edit(41, 0);
  edit(43, 0);
  edit(44, 0, "0.5", "P1", "0.5");
  // An inch table in the millimetre display shows six decimals.
  EXPECT_EQ(line(1), "d= 0.500000   h= 0.500000   <P1>");
  edit(46, 0);
  EXPECT_EQ(tprobe[0], 1);
  EXPECT_DOUBLE_EQ(tprobe[1], 12.7);
  EXPECT_DOUBLE_EQ(tprobe[32], 12.7);
  EXPECT_EQ(tprobe[31], 1);
  EXPECT_EQ(amp.tprobeindex, 1);  // the probe choice, not the setting standard's
  EXPECT_EQ(konf.normal1nr, 3);
  EXPECT_EQ(konf.normal1wahl, 40.0);
  EXPECT_DOUBLE_EQ(amp.tprobe_d, 12.7);
  EXPECT_DOUBLE_EQ(amp.tprobe_h, 12.7);
  edit(44, 0, "0.1", std::string(40, 'n').c_str(), "0.1");  // a name keeps 13 characters
  EXPECT_EQ(line(1), "d= 0.100000   h= 0.100000   <" + std::string(13, 'n') + ">");
}

TEST_F(Tables, AccessoryKitsInInchesConvertAllThreeSizes) {
  kit_k[0] = 0;
  edit(51, 0);
  edit(53, 0);
  edit(54, 0, "1", "0.25", "0.5");  // K, then B in text2 and H in text3
  edit(56, 0);
  EXPECT_EQ(kit_k[0], 1);
  EXPECT_DOUBLE_EQ(kit_k[1], 25.4);
  EXPECT_DOUBLE_EQ(kit_h[1], 12.7);
  EXPECT_DOUBLE_EQ(kit_b[1], 6.35);
  EXPECT_EQ(amp.zubehoerwahl, 1);
  EXPECT_DOUBLE_EQ(amp.zubehoer[2], 6.35);
  EXPECT_EQ(line(1), "K= 1.000000 H= 0.500000 B= 0.250000");
}

TEST_F(Tables, TablesHoldThirtyProbesAndAHundredStandards) {
  edit(41, 0);
  edit(42, 0);
  for (int i = 1; i <= 31; ++i) edit(44, 0, std::to_string(i).c_str(), "", "1");
  edit(46, 0);
  EXPECT_EQ(tprobe[0], 30);
  lauf.normaltabellenschalter = 1;
  normal1[0] = 0;
  edit(21, 0);
  for (int i = 1; i <= 101; ++i) edit(24, 0, std::to_string(i).c_str(), "", "1");
  edit(26, 0);
  EXPECT_EQ(normal1[0], 100);
  EXPECT_EQ(normal1[100], 100.0);
}

TEST_F(Tables, OperatorNames) {
  amp.bedieneranzahl = 1;
  std::strcpy(amp.bedienername[0], "Odrin");
  EXPECT_EQ(edit(31, 1), "Odrin");
  const std::string lang(60, 'x');
  edit(34, 0, lang.c_str());
  EXPECT_EQ(line(2), std::string(26, 'x'));  // cut to the 26 characters of a name
  for (int i = 3; i <= 20; ++i) edit(34, 0, ("Name" + std::to_string(i)).c_str());
  EXPECT_EQ(line(19), "Name20");  // the twentieth replaced the nineteenth
  EXPECT_EQ(line(20), " ");
  edit(35, 0);  // outside 1..count
  edit(35, 25);
  EXPECT_EQ(line(19), "Name20");
  edit(35, 1);
  EXPECT_EQ(line(1), std::string(26, 'x'));
  char kopie_vorher[sizeof bedienerkopie];
  std::memcpy(kopie_vorher, bedienerkopie, sizeof kopie_vorher);
  std::strcpy(bedienerkopie, "alt");
  EXPECT_EQ(edit(36, 40), "");  // outside the list: the operator and its copy stay
  EXPECT_STREQ(bedienerkopie, "alt");
  EXPECT_EQ(edit(36, 2), "Name3");
  EXPECT_EQ(amp.bedieneranzahl, 18);
  EXPECT_STREQ(amp.bediener, "Name3");
  EXPECT_STREQ(bedienerkopie, "Name3");
  std::memcpy(bedienerkopie, kopie_vorher, sizeof kopie_vorher);
}

TEST_F(Tables, ReferenceSetSeriesStopsAt149Values) {
  referenzsaetze[0] = 0;
  reference(1, 0, 1);
  reference(8, 0, 1, "1", "0.5", "200");
  EXPECT_EQ(line(149), "   75.0000");
  EXPECT_EQ(line(150), " ");
  reference(4, 0, 1, "0.25");  // one more by insertion: 150
  EXPECT_EQ(line(1), "    0.2500");
  reference(4, 0, 1, "0.3");
  EXPECT_EQ(line(151), " ");
  reference(5, 0, 1);  // outside 1..count: nothing
  reference(5, 151, 1);
  EXPECT_EQ(line(151), " ");
  reference(5, 1, 1);
  EXPECT_EQ(line(150), " ");
  EXPECT_EQ(line(1), "    1.0000");
}

TEST_F(Tables, StoringASetNeverHidesTheSetsBehindIt) {
  std::strcpy(referenzsatznamen[0], "3");
  referenzsaetze[REFERENZSATZ] = 2;
  referenzsaetze[REFERENZSATZ + 1] = 1.0;
  referenzsaetze[REFERENZSATZ + 2] = 2.0;
  int unit = -1;
  EXPECT_EQ(reference(1, 0, 2, "", "", "", &unit), std::string(referenzsatznamen[2]));
  reference(6, 0, 2, "Stifte 2");
  EXPECT_EQ(std::atoi(referenzsatznamen[0]), 3);
  EXPECT_STREQ(referenzsatznamen[2], "Stifte 2");
  // A new set leaves the stored one until it is stored.
  reference(7, 0, 2);
  EXPECT_EQ(referenzsaetze[REFERENZSATZ], 2);
  EXPECT_EQ(line(1), " ");
  reference(4, 0, 2, "3");
  reference(6, 0, 2, "Neu");
  EXPECT_EQ(referenzsaetze[REFERENZSATZ], 1);
  EXPECT_EQ(referenzsaetze[REFERENZSATZ + 1], 3.0);
}

TEST_F(Tables, ReferenceSetLoadSuggestsTheNextValue) {
  referenzsaetze[2 * REFERENZSATZ] = 1;
  referenzsaetze[2 * REFERENZSATZ + 1] = 2.0;
  referenzeinheit[3] = 0;
  char b1[100] = "", b2[100] = "", b3[100] = "";
  char *p1 = b1, *p2 = b2, *p3 = b3;
  int unit = -1;
  fnv_EditStiftNormale(1, 0, 3, &p1, &p2, &p3, &unit);
  EXPECT_EQ(unit, 0);
  EXPECT_STREQ(b2, "   2.1000");
  EXPECT_STREQ(b3, "   0.1000");
  referenzsaetze[0] = 1;
  referenzsaetze[1] = 4.0;
  fnv_EditStiftNormale(1, 0, 7, &p1, &p2, &p3, &unit);  // another number is set 1
  EXPECT_EQ(line(1), "    4.0000");
}

}  // namespace
