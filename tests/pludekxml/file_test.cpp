// Loading files: byte-order marks, declared and detected encodings, zero
// units, conversions and the load description kept as the result text.
#include <gtest/gtest.h>
#include <platform/codepage.h>

#include <string>

#include "fixture.h"
#include "xml_doc.h"

namespace {

using namespace pludekxml;

// Writes no byte-order mark; the cases put one in front where they need it. The string carries its
// own length, so zero units inside it are written too.
std::string Utf16(const std::u16string& s, bool big_endian) {
  std::string out;
  for (char16_t c : s) {
    char lo = (char)(c & 0xFF), hi = (char)(c >> 8);
    if (big_endian) {
      out += hi;
      out += lo;
    } else {
      out += lo;
      out += hi;
    }
  }
  return out;
}

// The bytes are a std::string so that zero bytes survive, provided the case gives the length
// explicitly. The result is compared exactly, including its trailing blank.
struct LoadCase {
  const char* name;
  std::string bytes;
  bool valid;
  std::string text;
  std::string result;
};

// The lengths in the descriptions leave out the mark and count 16-bit units for UTF-16. In
// "utf8bom" 9 becomes 8 because the umlaut shrinks from two bytes to one. The cases with a blank
// before the first "<" are there because only such files, without mark or declaration, go through
// UTF-8 detection.
TEST(XmlFile, LoadsEveryEncodingWithItsDescription) {
  const LoadCase cases[] = {
      {"empty", "", false, "", "ANSI 0 length  Empty document"},
      {"utf16le", "\xFF\xFE" + Utf16(u"<a>\u00E4</a>", false), true, "<a>\xE4</a>",
       "UTF-16LE BOM + length 8 to 8 bytes "},
      {"utf16be", "\xFE\xFF" + Utf16(u"<a>\u00E4</a>", true), true, "<a>\xE4</a>",
       "UTF-16BE BOM + length 8 endian swap to 8 bytes "},
      {"utf16lost", "\xFF\xFE" + Utf16(u"<a>\u4E2D</a>", false), true, "<a>?</a>",
       "UTF-16LE BOM + length 8 to 8 bytes (chars lost in conversion!) "},
      {"utf8bom", "\xEF\xBB\xBF<a>\xC3\xA4</a>", true, "<a>\xE4</a>",
       "UTF-8 BOM + length 9 to length 8 "},
      {"detected", " <a>\xC3\xA4</a>", true, " <a>\xE4</a>",
       "UTF-8 length 10 to length 9 (used UTF-8 detection) "},
      {"ansi", " <a>\xE4</a>", true, " <a>\xE4</a>", "ANSI length 9 (used UTF-8 detection) "},
      // Windows-1252 bytes that merely look like a UTF-8 lead and trail.
      {"grosse", " <a>GR\xD6\xDF" "E</a>", true, " <a>GR\xD6\xDF" "E</a>",
       "ANSI length 13 (used UTF-8 detection) "},
      // A file that starts with "<" and declares nothing is read as UTF-8.
      {"lessthan", "<a>\xE4</a>", true, "<a>?</a>", "UTF-8 length 8 to length 8 (chars lost in conversion!) "},
      // Well-formed UTF-8 first, then a byte that is not: converted as a whole
      // the general way, each bad byte the default character.
      {"partly", "<a>\xC3\xA4 x \xE4</a>", true, "<a>\xE4 x ?</a>",
       "UTF-8 length 13 to length 12 (chars lost in conversion!) "},
      {"utf8 euro", "<a>\xE2\x82\xAC \xE2\x80\x93 \xE4\xB8\xAD</a>", true, "<a>\x80 \x96 ?</a>",
       "UTF-8 length 18 to length 12 (chars lost in conversion!) "},
      {"declared", "<?xml version='1.0' encoding='uTf-8'?><a>\xC3\xA4</a>", true,
       "<?xml version='1.0' encoding='uTf-8'?><a>\xE4</a>", "uTf-8 length 47 to length 46 "},
      {"latin1", "<?xml version='1.0' encoding='iso-8859-1'?><a>\xE4</a>", true,
       "<?xml version='1.0' encoding='iso-8859-1'?><a>\xE4</a>", "iso-8859-1 length 51 to length 51 "},
      {"cp1252", "<?xml encoding='windows-1252'?><a>\x80</a>", true, "<?xml encoding='windows-1252'?><a>\x80</a>",
       "windows-1252 length 39 "},
      {"unknown", "<?xml encoding='x-foo'?><a>\xE4</a>", true, "<?xml encoding='x-foo'?><a>\xE4</a>",
       "x-foo length 32 "},
      {"unsupported", "<?xml encoding='x-mac-japanese'?><a>\xE4</a>", true,
       "<?xml encoding='x-mac-japanese'?><a>\xE4</a>", "x-mac-japanese length 41 "},
      {"nulls", std::string(" <a>b\0c</a>", 11), true, " <a>bc</a>",
       "ANSI length 11 (1 nulls removed) (used UTF-8 detection) "},
      {"utf16nulls", "\xFF\xFE" + Utf16(std::u16string(u"<a>x\0</a>", 9), false), true, "<a>x</a>",
       "UTF-16LE BOM + length 9 (1 nulls removed) to 8 bytes "},
      {"broken", " <a><b></a>", false, " <a><b></a>",
       "ANSI length 11 (used UTF-8 detection)  End tag 'a' at offset 8 does not match start tag 'b' at offset 4"},
  };
  // One document loads every case after the others as well: a load reads
  // into the memory of the text before, and must give what a fresh one does.
  XmlDoc again;
  // This text is longer than any of the cases, so remains of it would show up after the first
  // load.
  again.SetText("<long>" + std::string(200, 'x') + "</long>");
  for (const LoadCase& c : cases) {
    std::string path = kuvtest::test_folder() + "/" + c.name + ".xml";
    kuvtest::write_file(path, c.bytes);
    XmlDoc doc;
    // False does not mean that nothing was loaded: the "broken" case keeps its whole text and adds
    // the reason to the description.
    EXPECT_EQ(c.valid, doc.LoadFile(path.c_str())) << c.name;
    EXPECT_EQ(c.text, doc.Text()) << c.name;
    EXPECT_EQ(c.result, doc.Result()) << c.name;
    EXPECT_EQ(c.valid, again.LoadFile(path.c_str())) << c.name;
    EXPECT_EQ(c.text, again.Text()) << c.name;
    EXPECT_EQ(c.result, again.Result()) << c.name;
  }
}

TEST(XmlFile, EncodingFlagsReachTheDocument) {
  std::string path = kuvtest::test_folder() + "/flags.xml";
  kuvtest::write_file(path, "\xFE\xFF" + Utf16(u"<a/>", true));
  XmlDoc doc;
  // The mark flag set here is wrong for the file on purpose. Loading replaces the encoding flags
  // by what the file has, while the option to ignore case stays.
  doc.SetFlags(kDocIgnoreCase | kFileUtf8Bom);
  ASSERT_TRUE(doc.LoadFile(path.c_str()));
  EXPECT_EQ(kDocIgnoreCase | kFileUtf16Be, doc.Flags());
}

TEST(XmlFile, MissingFileLeavesAnEmptyDocumentWithTheReason) {
  XmlDoc doc;
  doc.SetText("<a/>");
  // A failed load also drops the text held before, and the result is the system's message for the
  // error.
  EXPECT_FALSE(doc.LoadFile("does-not-exist.xml"));
  EXPECT_EQ("", doc.Text());
  EXPECT_EQ("No such file or directory", doc.Result());
  EXPECT_FALSE(doc.FindElement(nullptr));
  EXPECT_FALSE(doc.DocumentValid());
}

TEST(XmlFile, ForcedEncodingReplacesTheDetectedOne) {
  std::string path = kuvtest::test_folder() + "/forced.xml";
  kuvtest::write_file(path, "<a>\xE4</a>");
  std::string text, description;
  std::string forced = "windows-1252";
  int flags = 0;
  // A file that starts with "<" would be read as UTF-8, where the byte E4 is malformed. The forced
  // name equals the ANSI code page, so the byte is kept and the description mentions no second
  // length.
  ASSERT_TRUE(ReadFileText(path.c_str(), &text, &description, &flags, &forced));
  EXPECT_EQ("<a>\xE4</a>", text);
  EXPECT_EQ("UTF-8 forced windows-1252 length 8 ", description);
  // The description, flags and forced encoding may all be null. Without the forced name the same
  // byte becomes "?".
  ASSERT_TRUE(ReadFileText(path.c_str(), &text, nullptr, nullptr, nullptr));
  EXPECT_EQ("<a>?</a>", text);
}

TEST(XmlFile, SaveWritesTheEncodingOfTheLoad) {
  std::string in = kuvtest::test_folder() + "/in16.xml";
  std::string bytes = "\xFF\xFE" + Utf16(u"<a>\u00E4</a>", false);
  kuvtest::write_file(in, bytes);
  XmlDoc doc;
  ASSERT_TRUE(doc.LoadFile(in.c_str()));
  std::string out = kuvtest::test_folder() + "/out16.xml";
  // The encoding comes from the flags that the load left in the document, so the saved file equals
  // the original byte for byte, mark included.
  ASSERT_TRUE(doc.SaveFile(out.c_str()));
  EXPECT_EQ(bytes, kuvtest::read_file(out));
  EXPECT_EQ("UTF-16LE BOM + length 8 from byte length 8 ", doc.Result());
  // A document starting with "<" is written as UTF-8.
  XmlDoc plain;
  // The umlaut grows from one byte to two, so 8 bytes in memory become 9 in the file.
  plain.SetText("<a>\xE4</a>");
  std::string out8 = kuvtest::test_folder() + "/out8.xml";
  ASSERT_TRUE(plain.SaveFile(out8.c_str()));
  EXPECT_EQ("<a>\xC3\xA4</a>", kuvtest::read_file(out8));
  EXPECT_EQ("UTF-8 length 9 from length 8 ", plain.Result());
  XmlDoc back;
  ASSERT_TRUE(back.LoadFile(out8.c_str()));
  EXPECT_EQ("<a>\xE4</a>", back.Text());
  // A declared UTF-16 without mark is written in 16-bit units.
  XmlDoc declared;
  // The document has no mark flag, so its own declaration decides: the units are written in
  // little-endian order and without a mark.
  declared.SetText("<?xml encoding='utf-16'?><a/>");
  std::string outdecl = kuvtest::test_folder() + "/outdecl.xml";
  ASSERT_TRUE(declared.SaveFile(outdecl.c_str()));
  EXPECT_EQ(Utf16(u"<?xml encoding='utf-16'?><a/>", false), kuvtest::read_file(outdecl));
  // Read back as bytes it declares UTF-16: whole units only are converted.
  XmlDoc odd;
  std::string oddpath = kuvtest::test_folder() + "/odd.xml";
  // The declaration claims UTF-16, but the file has 29 single bytes. These make 14 whole units and
  // the last byte is dropped; no unit is a "<" any more, so there is no element and the load
  // fails.
  kuvtest::write_file(oddpath, "<?xml encoding='utf-16'?><a/>");
  EXPECT_FALSE(odd.LoadFile(oddpath.c_str()));
  EXPECT_EQ(14u, odd.Text().size());
  // Big-endian with its mark.
  XmlDoc be;
  be.SetText("<b/>");
  // The flag overrides the UTF-8 that a text starting with "<" would otherwise get, and it makes
  // the save write the mark first.
  be.SetFlags(kFileUtf16Be);
  std::string outbe = kuvtest::test_folder() + "/outbe.xml";
  ASSERT_TRUE(be.SaveFile(outbe.c_str()));
  EXPECT_EQ("\xFE\xFF" + Utf16(u"<b/>", true), kuvtest::read_file(outbe));
}

}  // namespace
