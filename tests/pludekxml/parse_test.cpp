// The tokenizer, the element index and the verdict of a whole-document
// parse, with every message of an ill-formed text.
#include <gtest/gtest.h>
#include <platform/codepage.h>

#include <cstring>
#include <string>
#include <utility>

#include "index_check.h"
#include "xml_doc.h"

namespace {

using namespace pludekxml;

struct ParseCase {
  const char* text;
  bool valid;
  const char* message;
};

const ParseCase kCases[] = {
    {"", false, "Empty document"},
    {"<a/>", true, ""},
    {"<?xml version='1.0'?>text<!-- c --><!DOCTYPE a [<!ENTITY x \"y>\">]><a/>", true, ""},
    {"<a/><b/>", false, "Root element has sibling"},
    {"just text", false, "No root element"},
    {"<a><b></a>", false, "End tag 'a' at offset 7 does not match start tag 'b' at offset 3"},
    {"<a></b></a>", false, "No start tag for end tag 'b' at offset 3"},
    {"<a>text", false, "Element 'a' at offset 0 not ended"},
    // A truncated document names the element that is not ended, although its
    // child is lifted beside it.
    {"<a><b>", false, "Element 'b' at offset 3 not ended"},
    {"<r><1></r>", false, "Incorrect tag name character at offset 3"},
    {"<1>", false, "No root element"},
    {"<a><!x></a>", false, "Incorrect ! tag at offset 3"},
    {"<a><!-x></a>", false, "Incorrect comment tag at offset 3"},
    {"<a><![X></a>", false, "Incorrect tag at offset 3"},
    {"<a><!-- x", false, "Comment at offset 3 unterminated"},
    {"<a><![CDATA[ x", false, "CDATA Section at offset 3 unterminated"},
    {"<a><?pi x", false, "Processing instruction at offset 3 unterminated"},
    {"<a x='1", false, "No root element"},  // the only tag is unterminated
    {"<r><a x='1", false, "Element tag at offset 3 unterminated"},
    {"<a></a", false, "Element end tag at offset 3 unterminated"},
    {"<a><!DOCTYPE x", false, "Doctype at offset 3 unterminated"},
    {"<a><!ELEMENT x", false, "Doctype at offset 3 unterminated"},
    {"<a><", false, "tag at offset 3 unterminated"},
    {"<a><!", false, "tag at offset 3 unterminated"},
    {"<a x='>'/>", true, ""},
    {"<a x=\"y\"/>", true, ""},
    {"<a x=y/>", false, "Element 'a' at offset 0 not ended"},  // the "/" belongs to the value
    {"<a><!--></a>", true, ""},
    {"<a><![CDATA[x<y]]></a>", true, ""},
    {"<a><![Cfoo]]></a>", true, ""},
    {"<a>1 > 0 & lone</a>", true, ""},
    {"<a x='1' x='2' y>ok</a>", true, ""},
};

TEST(XmlParse, VerdictAndMessageOfEveryCase) {
  for (const ParseCase& c : kCases) {
    XmlDoc doc;
    EXPECT_EQ(c.valid, doc.SetText(c.text)) << c.text;
    EXPECT_EQ(c.message, doc.Result()) << c.text;
    xmltest::ExpectIndexConsistent(doc);
  }
}

// A text handed over (moved) parses as the same text copied: the same
// verdict, message, text and index, up to its first zero byte as well.
TEST(XmlParse, TextHandedOverParsesAsItsCopy) {
  for (const ParseCase& c : kCases) {
    XmlDoc copied, moved;
    bool valid = copied.SetText(c.text);
    EXPECT_EQ(valid, moved.SetText(std::string(c.text))) << c.text;
    EXPECT_EQ(copied.Result(), moved.Result()) << c.text;
    EXPECT_EQ(copied.Text(), moved.Text()) << c.text;
    ASSERT_EQ(copied.NextFree(), moved.NextFree()) << c.text;
    for (int n = 0; n < copied.NextFree(); ++n)
      EXPECT_EQ(0, memcmp(&copied.Entry(n), &moved.Entry(n), sizeof(ElementEntry)))
          << c.text << " " << n;
  }
  XmlDoc doc;
  EXPECT_TRUE(doc.SetText(std::string("<a/>\0<b/>", 9)));
  EXPECT_EQ("<a/>", doc.Text());
}

TEST(XmlParse, IndexRecordsStartsLengthsTagsAndLinks) {
  XmlDoc doc;
  ASSERT_TRUE(doc.SetText("<a><b/><c x='1'>t</c></a>"));
  ASSERT_EQ(4, doc.NextFree());
  const ElementEntry& a = doc.Entry(1);
  EXPECT_EQ(0, a.start);
  EXPECT_EQ(25, a.length);
  EXPECT_EQ(3, doc.StartTagLength(1));
  EXPECT_EQ(4, doc.EndTagLength(1));
  EXPECT_EQ(2, a.child);
  EXPECT_EQ(0, a.parent);
  EXPECT_EQ(1, doc.Entry(0).child);
  EXPECT_EQ(25, doc.Entry(0).length);
  const ElementEntry& b = doc.Entry(2);
  EXPECT_EQ(3, b.start);
  EXPECT_EQ(4, b.length);
  EXPECT_EQ(0, doc.EndTagLength(2));
  EXPECT_TRUE(b.flags & kEntryFirstChild);
  EXPECT_EQ(3, b.prev);  // the first child names the last one
  EXPECT_EQ(3, b.next);
  const ElementEntry& c = doc.Entry(3);
  EXPECT_EQ(7, c.start);
  EXPECT_EQ(14, c.length);
  EXPECT_EQ(9, doc.StartTagLength(3));
  EXPECT_EQ(2, c.prev);
  EXPECT_EQ(0, c.next);
  EXPECT_EQ(1, doc.Depth(3));
}

TEST(XmlParse, ElementClosedByAncestorKeepsOnlyItsStartTag) {
  XmlDoc doc;
  EXPECT_FALSE(doc.SetText("<a><b><c/></a>"));
  const ElementEntry& b = doc.Entry(2);
  EXPECT_EQ(3, b.length);
  EXPECT_TRUE(b.flags & kEntryNotEnded);
  EXPECT_EQ(0, b.child);
  // Its child c became its following sibling under a.
  EXPECT_EQ(3, b.next);
  EXPECT_EQ(1, doc.Entry(3).parent);
  EXPECT_EQ(3, doc.Entry(2).prev);  // the last child of a
  EXPECT_EQ(1, doc.Depth(3));
  EXPECT_TRUE(doc.Entry(0).flags & kEntryParseFailed);
  xmltest::ExpectIndexConsistent(doc);
}

TEST(XmlParse, StrayEndTagMarksItsParentIllFormed) {
  XmlDoc doc;
  doc.SetText("<a></b></a>");
  EXPECT_TRUE(doc.Entry(1).flags & kEntryIllFormed);
  EXPECT_EQ(11, doc.Entry(1).length);
  XmlDoc bad;
  bad.SetText("<r><1></r>");
  EXPECT_TRUE(bad.Entry(1).flags & kEntryIllFormed);
}

TEST(XmlParse, IllFormedMarkMovesUpFromAnElementThatIsNotEnded) {
  XmlDoc doc;
  doc.SetText("<a><b></x></a>");
  EXPECT_FALSE(doc.Entry(2).flags & kEntryIllFormed);
  EXPECT_TRUE(doc.Entry(1).flags & kEntryIllFormed);
}

TEST(XmlParse, LoadDescriptionComesBeforeTheParseMessage) {
  XmlDoc doc;
  // SetText clears the result text: only the parse message stays.
  EXPECT_FALSE(doc.SetText("<a>"));
  EXPECT_EQ("Element 'a' at offset 0 not ended", doc.Result());
}

TEST(XmlParse, NamesIgnoreCaseWithFlag8) {
  XmlDoc doc;
  EXPECT_FALSE(doc.SetText("<A></a>"));
  doc.SetFlags(kDocIgnoreCase);
  EXPECT_TRUE(doc.SetText("<A></a>"));
}

TEST(XmlParse, IndexGrowsBySegmentsWithStableEntries) {
  XmlDoc doc;
  std::string text = "<r>";
  for (int i = 0; i < 70000; ++i) text += "<e/>";
  text += "</r>";
  ASSERT_TRUE(doc.SetText(text));
  EXPECT_EQ(70002, doc.NextFree());
  EXPECT_GT(doc.IndexSize(), 70001);
  EXPECT_EQ(3 + 4 * 65534, doc.Entry(65536).start);
  EXPECT_EQ(3 + 4 * 69999, doc.Entry(70001).start);
  EXPECT_EQ(0, doc.Entry(70001).next);
  EXPECT_EQ(70001, doc.Entry(2).prev);
  xmltest::ExpectIndexConsistent(doc);
}

TEST(XmlParse, IndexOfALargeTextTakesWholeSegments) {
  // Over 32 MB: each segment after the first is taken whole at once.
  const std::string record = "<e>" + std::string(57, 'v') + "</e>";  // 64 bytes
  std::string text = "<r>";
  const int count = (int)(kHugeIndexTextBytes / record.size()) + 1000;
  text.reserve((size_t)count * record.size() + 8);
  for (int i = 0; i < count; ++i) text += record;
  text += "</r>";
  XmlDoc doc;
  ASSERT_TRUE(doc.SetText(text));
  EXPECT_EQ(count + 2, doc.NextFree());
  EXPECT_EQ(0, doc.IndexSize() % 65536);
  EXPECT_GE(doc.IndexSize(), count + 2);
  for (int n : {65535, 65536, 2 * 65536, count + 1})
    EXPECT_EQ(3 + 64 * (n - 2), doc.Entry(n).start) << n;
  EXPECT_EQ(count + 1, doc.Entry(2).prev);
  xmltest::ExpectIndexConsistent(doc);
  // The same document again over a small one keeps its entries.
  ASSERT_TRUE(doc.SetText("<a><b/></a>"));
  ASSERT_TRUE(doc.SetText(text));
  EXPECT_EQ(3 + 64 * (count - 1), doc.Entry(count + 1).start);
}

TEST(XmlParse, GrowIndexAddsAtMostOneSegmentPerCall) {
  XmlDoc doc;
  int before = doc.IndexSize();
  EXPECT_EQ(8, before);
  ASSERT_TRUE(doc.GrowIndex(3 * 65536 + 10));
  EXPECT_EQ(2 * 65536, doc.IndexSize());  // to the end of the second segment
  const ElementEntry* first_segment = doc.Segments()[0];
  ASSERT_TRUE(doc.GrowIndex(3 * 65536 + 10));
  EXPECT_EQ(3 * 65536, doc.IndexSize());
  ASSERT_TRUE(doc.GrowIndex(3 * 65536 + 10));
  EXPECT_EQ(3 * 65536 + 10, doc.IndexSize());
  EXPECT_EQ(first_segment, doc.Segments()[0]);
  ASSERT_TRUE(doc.GrowIndex(5));
  EXPECT_EQ(3 * 65536 + 10, doc.IndexSize());
}

TEST(XmlParse, ScanNodeTypesAndEmptyFlag) {
  const char* text = "<?xml v?><!DOCTYPE a><!--c--> \r\n<a x='/'/><![CDATA[d]]>t></a><!ELEMENT e>";
  ScanCursor c(text, (int)strlen(text), 0);
  NodeToken node;
  int types[] = {kNodeProcessing, kNodeDoctype, kNodeComment, kNodeWhitespace, kNodeElement,
                 kNodeCData,      kNodeText,    kNodeEndTag,  kNodeDoctype,    kNodeEndOfText};
  for (int type : types) {
    ASSERT_EQ(type, ScanNode(&c, &node)) << node.start;
    if (type == kNodeElement) {
      EXPECT_EQ("a", node.text);
      EXPECT_TRUE(node.flags & kTokenEmpty);
    }
    if (type == kNodeProcessing) {
      EXPECT_EQ("xml", node.text);
    }
    if (type == kNodeText) {
      EXPECT_EQ(2, node.length);  // "t>" ends with its ">"
    }
  }
}

TEST(XmlParse, NameHelpersOnACursor) {
  const char* text = "<item  id = \"7\" name='x y' flag other=z>";
  ScanCursor c(text, (int)strlen(text), 0);
  // Each attribute by name, and the value it is given (a bare name is its
  // own value).
  const std::pair<const char*, const char*> attributes[] = {
      {"name", "x y"}, {"id", "7"}, {"flag", "flag"}, {"other", "z"}};
  for (const auto& [name, value] : attributes) {
    c.pos = 1;
    ASSERT_TRUE(c.FindAttribute(name, 0)) << name;
    EXPECT_EQ(value, c.TokenText()) << name;
  }
  c.pos = 1;
  EXPECT_FALSE(c.FindAttribute("item", 0));  // the tag name is no attribute
  c.pos = 1;
  ASSERT_TRUE(c.FindAttribute(nullptr, 1));
  EXPECT_EQ("x y", c.TokenText());
  c.pos = 0;
  ASSERT_TRUE(c.ReadName());
  EXPECT_EQ("<", c.TokenText());
  ASSERT_TRUE(c.ReadName());
  EXPECT_EQ("item", c.TokenText());
  EXPECT_TRUE(c.NameMatches("item"));
  EXPECT_TRUE(c.NameMatches("item[2]"));
  EXPECT_FALSE(c.NameMatches("items"));
  EXPECT_FALSE(c.NameMatches("ite"));
}

TEST(XmlParse, TagsTooLongForTheirFieldsAreBadNodes) {
  XmlDoc doc;
  std::string start = "<r><a x='" + std::string(4194304, 'y') + "'/></r>";
  EXPECT_FALSE(doc.SetText(start));
  EXPECT_EQ("Element tag at offset 3 too long", doc.Result());
  EXPECT_EQ(0, doc.Entry(1).child);
  std::string end = "<r><a></a" + std::string(1020, ' ') + "></r>";
  EXPECT_FALSE(doc.SetText(end));
  EXPECT_EQ("Element end tag at offset 6 too long", doc.Result());
}

TEST(XmlParse, DoubleByteCodePageTrailBytesAreNoMarkup) {
  // In Johab a trail byte may be "<": with it the element stays whole.
  plat::set_ansi_code_page(1361);
  XmlDoc doc;
  EXPECT_TRUE(doc.SetText("<a>\x84<</a>"));
  EXPECT_EQ(9, doc.Entry(1).length);
  // A lead byte at the very end is one character and no scan runs past it.
  EXPECT_FALSE(doc.SetText("<a>\x84"));
  EXPECT_EQ("Element 'a' at offset 0 not ended", doc.Result());
  EXPECT_FALSE(doc.SetText("<a x='\x84"));
  plat::set_ansi_code_page(0);
  EXPECT_FALSE(doc.SetText("<a>\x84<</a>"));
}

}  // namespace
