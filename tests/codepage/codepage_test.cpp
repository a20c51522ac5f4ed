// Code-page conversions with the Windows rules: default characters, the
// lost-character flag, lead bytes, counting passes and the ANSI code page.
#include <gtest/gtest.h>
#include <platform/codepage.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "row_name.h"

namespace {

// Converts in two passes: a null output with size 0 only asks for the count, then the buffer of
// that size is filled, and both passes must answer the same number. The byte length is passed
// explicitly, so no ending zero is counted. When the count is 0, the result is an empty string.
std::u16string to_wide(int cp, const std::string& bytes) {
  int n = plat::multibyte_to_wide(cp, bytes.data(), (int)bytes.size(), nullptr, 0);
  std::u16string out((size_t)n, u'\0');
  EXPECT_EQ(n, plat::multibyte_to_wide(cp, bytes.data(), (int)bytes.size(), out.data(), n));
  return out;
}

// The same two passes in the other direction. Both passes receive the caller's flag, so what a
// test reads afterwards is the state after the filling pass.
std::string to_bytes(int cp, const std::u16string& wide, bool* lost) {
  int n = plat::wide_to_multibyte(cp, wide.data(), (int)wide.size(), nullptr, 0, lost);
  std::string out((size_t)n, '\0');
  EXPECT_EQ(n, plat::wide_to_multibyte(cp, wide.data(), (int)wide.size(), out.data(), n, lost));
  return out;
}

// The locale's code page by the environment, which each case puts back.
struct LocaleCase {
  const char* name;
  // Null leaves the variable unset, which is a different case from setting it to "C".
  const char* lc_all;
  const char* lang;
  int code_page;
};

// The environment belongs to the whole process, so the three variables are saved before each case
// and restored after it; otherwise one row would decide the result of later tests.
class LocaleCodePage : public ::testing::TestWithParam<LocaleCase> {
 protected:
  void SetUp() override {
    for (const char* v : {"LC_ALL", "LC_CTYPE", "LANG"}) {
      const char* e = std::getenv(v);
      // The third element tells an unset variable from one set to empty text, as both are stored
      // with an empty string.
      saved_.emplace_back(v, e ? std::string(e) : std::string(), e != nullptr);
    }
  }
  void TearDown() override {
    for (auto& [name, value, set] : saved_) {
      if (set) ::setenv(name, value.c_str(), 1);
      else ::unsetenv(name);
    }
  }
  std::vector<std::tuple<const char*, std::string, bool>> saved_;
};

TEST_P(LocaleCodePage, FollowsTheEnvironment) {
  const LocaleCase& c = GetParam();
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_CTYPE");
  ::unsetenv("LANG");
  if (c.lc_all) ::setenv("LC_ALL", c.lc_all, 1);
  if (c.lang) ::setenv("LANG", c.lang, 1);
  EXPECT_EQ(plat::locale_code_page(), c.code_page);
}

// The expected page follows the character set after the dot, even for a locale such as xx_YY; a
// modifier such as @euro does not disturb it. LC_ALL wins over LANG, and with neither set the
// result is the same as for "C".
INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleCodePage,
    ::testing::Values(LocaleCase{"CUtf8", nullptr, "C.UTF-8", 65001},
                      LocaleCase{"CLocale", "C", nullptr, 20127},
                      LocaleCase{"Nothing", nullptr, nullptr, 20127},
                      LocaleCase{"LcAllBeforeLang", "C.UTF-8", "C", 65001},
                      LocaleCase{"NotInstalledLatin1", "xx_YY.ISO-8859-1", nullptr, 28591},
                      LocaleCase{"NotInstalled1252", nullptr, "de_DE.CP1252@euro", 1252}),
    kuvtest::RowName());

// A text of the ANSI code page for a UTF-8 terminal and an ASCII one.
TEST(CodePage, ConvertTextBetweenCodePages) {
  // The literals are split because a hex escape takes every hex digit that follows: "\xB0C" would
  // be read as one escape. The expected bytes rely on the ANSI code page still being 1252, where
  // 0xB0 is U+00B0, in UTF-8 C2 B0.
  EXPECT_EQ(plat::convert_text(plat::CP_ACP, plat::CP_UTF8,
                               "20\xB0"
                               "C \xB5m"),
            "20\xC2\xB0"
            "C \xC2\xB5m");
  EXPECT_EQ(plat::convert_text(plat::CP_UTF8, 1252, "\xC3\xA4"), "\xE4");
  EXPECT_EQ(plat::convert_text(1252, 20127,
                               "20\xB0"
                               "C"),
            "20?C");
  EXPECT_EQ(plat::convert_text(1252, 65001, ""), "");
  EXPECT_EQ(plat::convert_text(1252, 4711, "\xB0"), "\xB0");  // no such code page: unchanged
}

TEST(CodePage, AnsiDefaultsTo1252AndCanBeChanged) {
  EXPECT_EQ(1252, plat::ansi_code_page());
  plat::set_ansi_code_page(1251);
  EXPECT_EQ(1251, plat::ansi_code_page());
  // Zero brings back the default. Without this step 1251 would stay set for later tests in the
  // same process that convert with the ANSI code page.
  plat::set_ansi_code_page(0);
  EXPECT_EQ(1252, plat::ansi_code_page());
}

TEST(CodePage, Windows1252ToWideAndBack) {
  std::u16string w = to_wide(1252, "A\xE4\x80\x81");
  EXPECT_EQ(u"A\u00E4\u20AC\u0081", w);  // undefined 0x81 maps to U+0081 as on Windows
  // Starts as true so that the check below proves a clean conversion clears the flag.
  bool lost = true;
  EXPECT_EQ("A\xE4\x80", to_bytes(1252, u"A\u00E4\u20AC", &lost));
  EXPECT_FALSE(lost);
}

TEST(CodePage, UnmappableCharacterGivesDefaultAndLostFlag) {
  bool lost = false;
  EXPECT_EQ("a?b", to_bytes(1252, u"a\u4E2Db", &lost));
  EXPECT_TRUE(lost);
  lost = false;
  EXPECT_EQ("?", to_bytes(0, u"\xD800", &lost));  // lone surrogate
  EXPECT_TRUE(lost);
}

TEST(CodePage, Utf8NeverReportsLostAndReplacesBadBytes) {
  bool lost = false;
  EXPECT_EQ("\xE4\xB8\xAD", to_bytes(plat::CP_UTF8, u"\u4E2D", &lost));
  EXPECT_FALSE(lost);
  EXPECT_EQ(u"a\uFFFDb", to_wide(plat::CP_UTF8, "a\xFF" "b"));
}

TEST(CodePage, DoubleByteLeadBytes) {
  EXPECT_TRUE(plat::is_lead_byte(932, 0x81));
  EXPECT_TRUE(plat::is_lead_byte(932, 0xE0));
  // In code page 932 this byte lies between the two lead ranges, 0x81 to 0x9F and 0xE0 to 0xFC,
  // and is a character by itself.
  EXPECT_FALSE(plat::is_lead_byte(932, 0xA1));  // half-width katakana
  EXPECT_TRUE(plat::is_lead_byte(936, 0xFE));
  EXPECT_TRUE(plat::is_lead_byte(1361, 0x84));
  EXPECT_FALSE(plat::is_lead_byte(1361, 0x83));
  EXPECT_FALSE(plat::is_lead_byte(1252, 0x81));
  // A Shift-JIS pair is one character.
  EXPECT_EQ(u"\u3042", to_wide(932, "\x82\xA0"));
}

TEST(CodePage, TooSmallOutputFailsAndUnknownCodePagesAreRefused) {
  char16_t small[1];
  // Three characters do not fit into one unit: the call answers 0, not the count of a shortened
  // text.
  EXPECT_EQ(0, plat::multibyte_to_wide(1252, "abc", 3, small, 1));
  EXPECT_FALSE(plat::code_page_supported(720));
  EXPECT_FALSE(plat::code_page_supported(12345));
  EXPECT_EQ(0, plat::multibyte_to_wide(12345, "abc", 3, nullptr, 0));
  EXPECT_TRUE(plat::code_page_supported(20866));
  EXPECT_TRUE(plat::code_page_supported(1201));
}

TEST(CodePage, LengthMinusOneIncludesTheEndingZero) {
  // With length -1 the source is read up to its ending zero, which is counted too: 3 + 1 = 4 here,
  // and 2 + 1 = 3 below.
  EXPECT_EQ(4, plat::multibyte_to_wide(1252, "abc", -1, nullptr, 0));
  EXPECT_EQ(3, plat::wide_to_multibyte(1252, u"ab", -1, nullptr, 0, nullptr));
}

}  // namespace
