// The load text, the change detection of an incoming task and the
// text-change log.
#include <cstring>
#include <string>

#include "records_fixture.h"

namespace {

using namespace kalk;
using recordtest::read_bytes;

// Tests three routines that compare or combine new input with values kept in globals: the load
// settings, the previous gauge and task, and the last logged texts. Because the load settings
// outlive a call, the fixture fetches them before each test and stores them again afterwards.
class ForceText : public recordtest::RecordFiles {
 protected:
  // The stored load settings are put back as they were.
  void SetUp() override {
    RecordFiles::SetUp();
    // Mode 0 only copies the stored values out, so no text pointer is passed; mode 1 stores them
    // and also returns a text.
    fnv_StringBelastung(0, &kept_[0], &kept_[1], &kept_[2], &kept_[3], nullptr);
  }
  void TearDown() override {
    char* text = nullptr;
    fnv_StringBelastung(1, &kept_[0], &kept_[1], &kept_[2], &kept_[3], &text);
    RecordFiles::TearDown();
  }
  int32_t kept_[4] = {};
};

TEST_F(ForceText, LoadTextAndStoredSettings) {
  int32_t w1 = 1, v1 = 50, w2 = 0, v2 = 100;
  char* text = nullptr;
  fnv_StringBelastung(1, &w1, &v1, &w2, &v2, &text);
  ASSERT_NE(text, nullptr);
  // The selectors 1 and 0 show up as 2/1 in the text.
  EXPECT_STREQ(text, " 2/1 - 50 N/ 100 N");
  int32_t a = 0, b = 0, c = 0, d = 0;
  fnv_StringBelastung(0, &a, &b, &c, &d, &text);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 50);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(d, 100);
}

TEST_F(ForceText, SameGaugeKeepsResultsAndChangeResetsThem) {
  std::strcpy(amp.kennung, "G1");
  std::strcpy(vorigekennung, "G1");
  vorigeaufgabenart = 9;
  glob.messmittelvorgabe = 15;
  for (double& r : serie.fehlerwert) r = 0.5;
  fnv_LehreWechselPruefen("G1", 9);
  EXPECT_EQ(lehrenwechsel, 0);
  EXPECT_DOUBLE_EQ(serie.fehlerwert[3], 0.5);
  // The task kind stays 9, so the new identifier alone triggers the reset to -1.
  fnv_LehreWechselPruefen("G2", 9);
  EXPECT_EQ(lehrenwechsel, 1);
  for (double r : serie.fehlerwert) EXPECT_DOUBLE_EQ(r, -1.0);
  EXPECT_STREQ(vorigekennung, "G2");
}

TEST_F(ForceText, TextChangesAreLogged) {
  plat::remove_file("hl.log");
  std::memset(&textaenderung, 0, sizeof textaenderung);
  std::strcpy(textaenderung.alt1, "a");
  std::strcpy(textaenderung.alt2, "b");
  std::strcpy(textaenderung.alt3, "c");
  char n1[] = "a", n2[] = "b", n3[] = "third text that is long";
  char *p1 = n1, *p2 = n2, *p3 = n3;
  EXPECT_EQ(fnl_AskParam3Text(0, &p1, &p2, &p3), 0);
  EXPECT_STREQ(textaenderung.alt3, "c");
  // The third text differs from the stored "c", yet causes no entry; it is merely stored, cut to
  // 19 characters.
  EXPECT_EQ(fnl_AskParam3Text(1, &p1, &p2, &p3), 0);
  EXPECT_FALSE(plat::file_exists("hl.log"));  // unchanged texts: no entry
  EXPECT_STREQ(textaenderung.alt3, "third text that is ");
  char m1[] = "x";
  p1 = m1;
  EXPECT_EQ(fnl_AskParam3Text(1, &p1, &p2, &p3), 0);
  const std::string log = read_bytes("hl.log");
  // Old pair, new pair, then the counter; whatever follows the last slash is left unchecked.
  EXPECT_EQ(log.rfind("\r\na: <a -> b> n: <x -> b> z=1 /third text that is  / ", 0), 0u);
  EXPECT_EQ(textaenderung.zaehler, 1);
}

}  // namespace
