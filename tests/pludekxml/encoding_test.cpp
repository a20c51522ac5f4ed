// Encoding names, code pages, UTF-8 and UTF-16 rules, conversions and
// entity references.
#include <gtest/gtest.h>
#include <platform/codepage.h>

#include <cstring>
#include <string>

#include "tables.h"
#include "xml_doc.h"

namespace {

using namespace pludekxml;

// Zero is the ANSI code page, which an empty name means, and -1 is a name that is unknown or that
// the platform cannot convert. Case is ignored except for the plain UTF-32 name.
TEST(XmlEncoding, CodePagesOfNames) {
  struct {
    const char* name;
    int code_page;
  } cases[] = {
      {"", 0},
      {"utf-8", 65001},
      {"UTF-8", 65001},
      {"uTf-8", 65001},
      {"UTF-16", 1200},
      {"unicodeFFFE", 1201},
      {"UTF-32LE", 65005},
      {"utf-32", -1},  // only "UTF-32" in upper case counts
      {"Windows-1252", 1252},
      {"latin1", 28591},
      {"koi8-r", 20866},
      {"shift_jis", 932},
      {"extended_unix_code_packed_format_for_japanese", 51932},
      {"cp500", 775},
      {"x-foo", -1},
      {"x-mac-japanese", -1},  // a code page that the platform cannot convert
      {"dos-720", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.code_page, CodePageOf(c.name)) << c.name;
  // A name of excessive length is simply unknown.
  EXPECT_EQ(-1, CodePageOf(std::string(100, 'a').c_str()));
}

// A bucket is one string with its entries run together, each with its number in front of the name:
// 65001 before utf-8 and 38, the code of "&", before amp. A changed hash or bucket count would
// therefore need a rebuilt table.
TEST(XmlEncoding, NameTableIsHashedByCharacterSum) {
  EXPECT_EQ(254, kEncodingNameCount);
  EXPECT_EQ(253, kEntityNameCount);
  // "utf-8": 117 + 116 + 102 + 45 + 56 = 436, bucket 436 % 150 = 136.
  EXPECT_NE(std::string::npos, EncodingTable().Bucket(136).find("0565001utf-8"));
  // "amp": 97 + 109 + 112 = 318, bucket 318 % 130 = 58.
  EXPECT_NE(std::string::npos, EntityTable().Bucket(58).find("30038amp"));
  // Entity names are case-sensitive: Eacute and eacute are different characters, and EACUTE is
  // none.
  EXPECT_EQ(201, EntityTable().Find("Eacute", 6));
  EXPECT_EQ(233, EntityTable().Find("eacute", 6));
  EXPECT_EQ(39, EntityTable().Find("apos", 4));
  EXPECT_EQ(-1, EntityTable().Find("EACUTE", 6));
}

// Two names differ only if both are known and lead to different code pages. An unknown name never
// counts as different, and two aliases of one page are equal. The first case relies on
// Windows-1252 being the ANSI code page of the tests.
TEST(XmlEncoding, CodePagesDiffer) {
  EXPECT_FALSE(CodePagesDiffer("windows-1252", ""));
  EXPECT_TRUE(CodePagesDiffer("utf-8", ""));
  EXPECT_FALSE(CodePagesDiffer("x-unknown", "utf-8"));
  EXPECT_TRUE(CodePagesDiffer("latin1", "latin2"));
  EXPECT_FALSE(CodePagesDiffer("latin1", "iso-8859-1"));
}

// The count includes the sequence at which the test fails, so a text whose first sequence is bad
// gives 1. Refused are overlong forms (C0 80, E0 80 80), the surrogate U+D800 (ED A0 80), U+110000
// (F4 90 80 80) and five-byte forms.
TEST(XmlEncoding, Utf8TestChecksWholeSequences) {
  struct {
    const char* text;
    bool valid;
    int multibyte;
  } cases[] = {
      {"plain", true, 0},
      {"GR\xC3\x96\xC3\x9F" "E", true, 2},
      {"GR\xD6\xDF" "E", false, 1},  // Windows-1252 bytes are no UTF-8
      {"\x80", false, 1},
      {"a\xC3", false, 1},
      {"\xC0\x80", false, 1},
      {"\xE0\x80\x80", false, 1},
      {"\xED\xA0\x80", false, 1},
      {"\xE2\x82\xAC\xF0\x9F\x98\x80", true, 2},
      {"\xF4\x90\x80\x80", false, 1},
      {"\xF8\x88\x80\x80\x80", false, 1},
  };
  for (const auto& c : cases) {
    int count = -1;
    EXPECT_EQ(c.valid, IsUtf8(c.text, (int)strlen(c.text), &count)) << c.text;
    EXPECT_EQ(c.multibyte, count) << c.text;
  }
  int count = 0;
  EXPECT_TRUE(IsUtf8("a\0\xFF", 3, &count));  // stops at the first zero
}

TEST(XmlEncoding, SingleCharacterHelpers) {
  int pos = 0;
  // The position moves behind the decoded character, so a caller can go on from there. A sequence
  // cut short by the given length gives -1.
  EXPECT_EQ(0x20AC, DecodeUtf8Char("\xE2\x82\xAC", &pos, 3));
  EXPECT_EQ(3, pos);
  pos = 0;
  EXPECT_EQ(-1, DecodeUtf8Char("\xE2\x82", &pos, 2));
  char out[8];
  int n = 0;
  AppendUtf8(0x1F600, out, &n);
  AppendUtf8(0x41, out, &n);
  // The literal is in two parts because "\x80A" would be read as one longer hex escape.
  EXPECT_EQ(std::string("\xF0\x9F\x98\x80" "A"), std::string(out, (size_t)n));
  char16_t w[4];
  n = 0;
  // 0x1F600 - 0x10000 = 0xF600. Its upper ten bits, 0x3D, give 0xD83D and its lower ten, 0x200,
  // give 0xDE00.
  AppendUtf16(0x1F600, w, &n);
  EXPECT_EQ(2, n);
  EXPECT_EQ(0xD83D, w[0]);
  EXPECT_EQ(0xDE00, w[1]);
  pos = 0;
  EXPECT_EQ(0x1F600, DecodeUtf16Char(w, &pos, 2));
  pos = 0;
  // With only one unit available the high surrogate has no partner.
  EXPECT_EQ(-1, DecodeUtf16Char(w, &pos, 1));
}

TEST(XmlEncoding, ConvertTextCountsThenConverts) {
  int32_t wide32[] = {'a', 0xE4, 0x20AC, 0x1F600};
  EncodingConverter r{
      .target = "utf-8", .source = "UTF-32", .source_units = wide32, .source_count = 4};
  // Without an output buffer the call only measures: 1 + 2 + 3 + 4 bytes for the four characters.
  EXPECT_EQ(10, ConvertText(&r, nullptr));
  char out[16];
  r.output_size = 16;
  EXPECT_EQ(10, ConvertText(&r, out));
  EXPECT_EQ(std::string("a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80"), std::string(out, 10));
  // UTF-16 to the ANSI code page with a character that it cannot hold.
  char16_t w[] = {'x', 0x4E2D, 0xE4};
  EncodingConverter lost{
      .target = "", .source = "UTF-16", .source_units = w, .source_count = 3, .output_size = 16};
  // The character that does not fit becomes a single "?", so the count stays at three, and the
  // flag reports the loss.
  EXPECT_EQ(3, ConvertText(&lost, out));
  EXPECT_EQ(std::string("x?\xE4"), std::string(out, 3));
  EXPECT_TRUE(lost.lost);
  // Code page to code page.
  EncodingConverter cp{.target = "",
                       .source = "koi8-r",
                       .source_units = "\xC1z",
                       .source_count = 2,
                       .output_size = 16};
  // The byte C1 is a Cyrillic letter in KOI8-R, which Windows-1252 does not have; the "z" passes
  // unchanged.
  EXPECT_EQ(2, ConvertText(&cp, out));
  EXPECT_TRUE(cp.lost);
  // A bad UTF-16 unit becomes "?" towards UTF-32.
  char16_t bad[] = {0xD800};
  int32_t w32[2];
  EncodingConverter b{.target = "UTF-32",
                      .source = "UTF-16",
                      .source_units = bad,
                      .source_count = 1,
                      .output_size = 2};
  EXPECT_EQ(1, ConvertText(&b, w32));
  EXPECT_EQ('?', w32[0]);
}

TEST(XmlEncoding, StringConversions) {
  char out[8];
  // "a" and the umlaut take three bytes and the euro sign would need three more, but the buffer
  // has five. Only whole characters are written, and a zero follows them.
  EXPECT_EQ(3, Utf16ToUtf8(out, u"a\u00E4\u20AC", 5));  // the euro sign does not fit
  EXPECT_EQ(std::string("a\xC3\xA4"), std::string(out));
  EXPECT_EQ(3, Utf8ToUtf16(nullptr, "a\xC3\xA4\xE2\x82\xAC", 6));
  char16_t w[8];
  // With a buffer the result is 6, the length of the source in bytes, and not the 3 units of the
  // call before. The number of units has to come from the call without a buffer.
  EXPECT_EQ(6, Utf8ToUtf16(w, "a\xC3\xA4\xE2\x82\xAC", 6));
  int lost = 0;
  // A character of three bytes that cannot be held becomes one "?" and not three.
  EXPECT_EQ("a\xE4?", Utf8ToAnsi("a\xC3\xA4\xE4\xB8\xAD", &lost));
  EXPECT_EQ(1, lost);
  EXPECT_EQ("\xC3\xA4\xE2\x82\xAC", AnsiToUtf8("\xE4\x80"));
}

TEST(XmlEncoding, DecodeEntities) {
  struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"&#252;&#xFC;&#XFC;&uuml;", "\xFC\xFC\xFC\xFC"},
      {"&Uuml;&Eacute;&eacute;", "\xDC\xC9\xE9"},
      {"&amp;&lt;&gt;&quot;&apos;", "&<>\"'"},
      {"&auml without", "&auml without"},
      {"&thetasym9;", "&thetasym9;"},       // 10 characters: never a reference
      {"&alefsym;", "&alefsym;"},           // not in the ANSI code page
      {"&#x4E2D;", "&#x4E2D;"},             // likewise
      {"&euro;", "\x80"},
      {"&#0;&#;&#x;&unknown;&;", "&#0;&#;&#x;&unknown;&;"},
      {"a & b &\xE4;", "a & b &\xE4;"},
  };
  // A reference that cannot be resolved stays exactly as written: without a semicolon, with an
  // unknown name, with code zero or for a character outside the ANSI code page. The length -1
  // means up to the terminating zero.
  for (const auto& c : cases) EXPECT_EQ(c.expected, DecodeEntities(c.text, -1)) << c.text;
  // A given length ends the text before "rest".
  EXPECT_EQ("&", DecodeEntities("&amp;rest", 5));
}

TEST(XmlEncoding, DecodeEntitiesKeepsDoubleByteCharactersWhole) {
  // In Shift-JIS the lead byte 0x81 takes the "&" as its second byte, so no reference starts there
  // and "amp;" stays. On the single-byte page below the same text does decode.
  plat::set_ansi_code_page(932);
  // 0x81 0x26 is no Shift-JIS pair, but a lead byte takes its trail byte.
  EXPECT_EQ("\x81&amp;", DecodeEntities("\x81&amp;", -1));
  // The setting outlives this test, so it must go back to the default for the tests that run
  // afterwards.
  plat::set_ansi_code_page(0);
  EXPECT_EQ("\x81&", DecodeEntities("\x81&amp;", -1));
}

TEST(XmlEncoding, EncodeEntities) {
  // Quotes stay as they are unless kEditQuotes asks for references, which attribute values need.
  EXPECT_EQ("&lt;a&amp;b&gt; \"q\" 'a'", EncodeEntities("<a&b> \"q\" 'a'", 0));
  EXPECT_EQ("&quot;&apos;", EncodeEntities("\"'", kEditQuotes));
  // Only complete references are kept. "&x" has no semicolon and "&;" no name, so their ampersands
  // are escaped.
  EXPECT_EQ("&amp; &#x41; &amp;x &amp;;", EncodeEntities("&amp; &#x41; &x &;", kEditKeepRefs));
  // Without the flag every ampersand is taken as text, so encoding twice escapes twice.
  EXPECT_EQ("&amp;amp;", EncodeEntities("&amp;", 0));
}

// The keyword may be in either case, the value in either kind of quotes, and comments before the
// declaration are skipped. Once an element has started, no declaration counts.
TEST(XmlEncoding, DeclaredEncoding) {
  EXPECT_EQ("UTF-16", EncodingFromHeader("<?xml version='1.0' encoding=\"UTF-16\"?><a/>"));
  EXPECT_EQ("latin1", EncodingFromHeader("<!-- c --><?XML encoding='latin1'?>"));
  EXPECT_EQ("", EncodingFromHeader("<?xml version='1.0'?><?xml encoding='x'?>"));
  EXPECT_EQ("", EncodingFromHeader("<?other x?><?xml encoding='y'?>"));  // only the first is examined
  EXPECT_EQ("", EncodingFromHeader("<a/><?xml encoding='x'?>"));
  // Without an XML declaration the charset of an HTML head counts. The first meta has no content
  // type and is passed over.
  EXPECT_EQ("iso-8859-2", EncodingFromHeader("<html><head><meta name=x><meta http-equiv=\"Content-Type\" "
                                             "content=\"text/html; charset=iso-8859-2\"></head>"));
  // A meta behind the end of the head is not considered.
  EXPECT_EQ("", EncodingFromHeader("<html><head></head><meta http-equiv=\"Content-Type\" "
                                   "content=\"charset=x\">"));
}

// The general conversion of UTF-8 into the ANSI code page, through UTF-16.
std::string GeneralUtf8ToAnsi(const std::string& bytes, bool* lost) {
  EncodingConverter r;
  r.target = "";
  r.source = "UTF-8";
  r.source_units = bytes.data();
  r.source_count = (int)bytes.size();
  // The first call measures. One byte more than that is allocated, which also keeps the buffer
  // from being empty for an empty text, and the resize below cuts it to the bytes really written.
  std::string out((size_t)ConvertText(&r, nullptr) + 1, '\0');
  r.output_size = (int)out.size();
  out.resize((size_t)ConvertText(&r, out.data()));
  *lost = r.lost;
  return out;
}

// The table's conversion in place gives every character the byte of the
// general conversion, with the same lost flag, on every single-byte code
// page; where it cannot promise that, it declines (on a code page it cannot
// serve before it touches the text).
TEST(XmlEncoding, InPlaceConversionGivesTheGeneralConversionsBytes) {
  struct {
    const char* name;
    std::string bytes;
    const char* in_1252;  // the expected text in Windows-1252; null: declined
    bool lost;
  } cases[] = {
      // clang-format off
      {"ascii",         "<a x='1'>plain text, longer than a word</a>",
                        "<a x='1'>plain text, longer than a word</a>", false},
      {"umlauts",       "GR\xC3\x96\xC3\x9F" "E \xC3\xA4\xC3\xB6\xC3\xBC", "GR\xD6\xDF" "E \xE4\xF6\xFC", false},
      {"euro and dash", "\xE2\x82\xAC 5 \xE2\x80\x93 6 \xE2\x80\x9Eq\xE2\x80\x9C", "\x80 5 \x96 6 \x84q\x93", false},
      {"c1 control",    "\xC2\x81\xC2\x8D",          "??",    true},  // undefined in Windows-1252
      {"cjk",           "x\xE4\xB8\xADy",             "x?y",   true},
      {"emoji",         "a\xF0\x9F\x98\x80" "b",       "a?b",   true},
      {"noncharacter",  "\xEF\xBF\xBF",               "?",     true},
      {"mark inside",   "a\xEF\xBB\xBF" "b",          nullptr, false},
      {"latin1 bytes",  "GR\xD6\xDF" "E",              nullptr, false},
      {"cut short",     "abc\xE2\x82",                nullptr, false},
      {"overlong",      "\xC0\xAF",                   nullptr, false},
      {"surrogate",     "\xED\xA0\x80",               nullptr, false},
      {"above unicode", "\xF4\x90\x80\x80",           nullptr, false},
      {"empty",         "",                           "",      false},
      // clang-format on
  };
  for (const auto& c : cases) {
    // The conversion overwrites its input, so it works on a copy; the original bytes are needed
    // again for the general conversion.
    std::string text = c.bytes;
    // Starting with true shows whether the function clears the flag when nothing is lost.
    bool lost = true;
    // The result is the new length, or -1 if declined. Bytes behind that length are leftovers,
    // hence the substr in the comparisons.
    int n = Utf8ToAnsiInPlace(text.data(), (int)text.size(), &lost);
    // Malformed UTF-8 and a mark inside the text are declined. The text is not compared then, as
    // part of it may have been converted already.
    if (!c.in_1252) {
      EXPECT_EQ(-1, n) << c.name;
      continue;
    }
    ASSERT_GE(n, 0) << c.name;
    EXPECT_EQ(c.in_1252, text.substr(0, (size_t)n)) << c.name;
    EXPECT_EQ(c.lost, lost) << c.name;
    bool general_lost = false;
    EXPECT_EQ(GeneralUtf8ToAnsi(c.bytes, &general_lost), text.substr(0, (size_t)n)) << c.name;
    EXPECT_EQ(general_lost, lost) << c.name;
  }
  // Other single-byte code pages (EBCDIC, whose ASCII letters are other
  // bytes, among them) give the general conversion's bytes too; double-byte
  // and multi-byte ones decline.
  std::string mixed;
  // Every third code point from 1 to 0x7FF covers one-byte and two-byte sequences and leaves out
  // zero. Three-byte characters are appended below.
  for (int c = 1; c < 0x800; c += 3) {
    char buf[4];
    int n = 0;
    AppendUtf8(c, buf, &n);
    mixed.append(buf, (size_t)n);
  }
  mixed += "\xE2\x82\xAC\xE2\x80\xA6\xD0\x96\xD7\x90\xCE\xA9 text";
  for (int code_page : {1250, 1251, 1253, 1257, 28595, 20866, 437, 37}) {
    plat::set_ansi_code_page(code_page);
    std::string text = mixed;
    bool lost = false;
    int n = Utf8ToAnsiInPlace(text.data(), (int)text.size(), &lost);
    bool general_lost = false;
    std::string general = GeneralUtf8ToAnsi(mixed, &general_lost);
    // A negative length is turned into an empty text, so declining one of these pages fails the
    // comparison instead of passing unseen.
    EXPECT_EQ(general, text.substr(0, n < 0 ? 0 : (size_t)n)) << code_page;
    EXPECT_EQ(general_lost, lost) << code_page;
  }
  for (int code_page : {932, 936, 51932, 65001}) {
    plat::set_ansi_code_page(code_page);
    std::string text = mixed;
    bool lost = false;
    EXPECT_EQ(-1, Utf8ToAnsiInPlace(text.data(), (int)text.size(), &lost)) << code_page;
    // For these pages the refusal must come before the first byte is written, so that the caller
    // can still convert the same text the general way.
    EXPECT_EQ(mixed, text) << code_page;
  }
  // Back to the default code page, which other tests depend on.
  plat::set_ansi_code_page(0);
}

}  // namespace
