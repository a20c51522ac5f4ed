// Editing operations: every edit changes the text as stated and leaves an
// index equal to a fresh parse of the new text.
#include <gtest/gtest.h>

#include "index_check.h"
#include "xml_doc.h"

namespace {

using namespace pludekxml;
using xmltest::ExpectMatchesReparse;

// The result of SetText is not checked, so a test may also start from a text that is not
// well-formed.
XmlDoc* Load(XmlDoc* doc, const char* text) {
  doc->SetText(text);
  return doc;
}

// Entries are numbered from 1 in document order: r is 1, a is 2, b is 3 and c is 4. The edits here
// do not renumber them, so later calls can go on using the same numbers.
TEST(XmlEdit, PutTextReplacesContentOfALeaf) {
  XmlDoc doc;
  Load(&doc, "<r><a>old</a><b/><c x='1'>t</c></r>");
  ASSERT_TRUE(doc.PutText(2, "n<e>w & more", 0));
  EXPECT_EQ("<r><a>n&lt;e&gt;w &amp; more</a><b/><c x='1'>t</c></r>", doc.Text());
  ExpectMatchesReparse(doc);
  ASSERT_TRUE(doc.PutText(3, 42, 0));  // an empty element gets an end tag
  EXPECT_EQ("<r><a>n&lt;e&gt;w &amp; more</a><b>42</b><c x='1'>t</c></r>", doc.Text());
  ExpectMatchesReparse(doc);
  // A section cannot contain its own terminator, so the text is split behind "]]" into "x]]" and
  // ">y".
  ASSERT_TRUE(doc.PutText(4, "x]]>y", kEditCData));
  EXPECT_EQ("<c x='1'><![CDATA[x]]]]><![CDATA[>y]]></c>", doc.ElementMarkup(4));
  ExpectMatchesReparse(doc);
  EXPECT_FALSE(doc.PutText(1, "no", 0));  // has child elements
  doc.FindElement(nullptr);
  doc.EnterElement();
  doc.FindElement("c");
  // Reading joins the two sections again and gives back the text that was put in.
  EXPECT_EQ("x]]>y", doc.ElementText());
}

TEST(XmlEdit, PutAttributeReplacesOrAppends) {
  XmlDoc doc;
  Load(&doc, "<r a=\"1\" b='2' c d=4><s/></r>");
  // The replaced value is always written in double quotes, although b had single ones, and both
  // kinds of quotes in it become references.
  ASSERT_TRUE(doc.PutAttribute(1, "b", "x\"y'<", 0));
  EXPECT_EQ("<r a=\"1\" b=\"x&quot;y&apos;&lt;\" c d=4><s/></r>", doc.Text());
  ExpectMatchesReparse(doc);
  // An attribute without a value and one without quotes are replaced where they stand and get the
  // quoted form. The unknown e goes behind the last attribute, and z goes before the slash of the
  // empty element.
  ASSERT_TRUE(doc.PutAttribute(1, "c", 7, 0));
  ASSERT_TRUE(doc.PutAttribute(1, "d", "5", 0));
  ASSERT_TRUE(doc.PutAttribute(1, "e", "new", 0));
  ASSERT_TRUE(doc.PutAttribute(2, "z", "1", 0));
  EXPECT_EQ("<r a=\"1\" b=\"x&quot;y&apos;&lt;\" c=\"7\" d=\"5\" e=\"new\"><s z=\"1\"/></r>", doc.Text());
  EXPECT_EQ("x\"y'<", doc.AttributeValue(1, "b"));
  ExpectMatchesReparse(doc);
}

TEST(XmlEdit, NewElementAfterCurrentAndAsChild) {
  XmlDoc doc;
  Load(&doc, "<r><a/></r>");
  doc.FindElement(nullptr);
  doc.EnterElement();
  doc.FindElement("a");
  // The new element goes behind the current one, on a new line by default, and becomes the current
  // element itself.
  ASSERT_TRUE(doc.NewElement("b", "1<2", 0));
  EXPECT_EQ("<r><a/>\r\n<b>1&lt;2</b></r>", doc.Text());
  EXPECT_EQ("b", doc.TagName(doc.Current()));
  ExpectMatchesReparse(doc);
  // As a child it goes in front of the existing text, becomes the child position, and b stays
  // current.
  ASSERT_TRUE(doc.NewElement("c", nullptr, kEditChild | kEditSpacedEmpty));
  EXPECT_EQ("c", doc.TagName(doc.Child()));
  EXPECT_EQ("<b><c />\r\n1&lt;2</b>", doc.ElementMarkup(doc.Current()).substr(0, 20));
  ExpectMatchesReparse(doc);
  // With parent 1 and no current element, the insertion point is before the first child.
  doc.SetPosition(1, 0, 0);
  ASSERT_TRUE(doc.NewElement("first", 5, kEditNoLineBreak));
  EXPECT_EQ("<r><first>5</first><a/>", doc.Text().substr(0, 23));
  ExpectMatchesReparse(doc);
  // Into an empty element.
  doc.SetPosition(1, 0, 0);
  doc.FindElement("a");
  // The empty tag <a/> has to be opened into a start and an end tag before it can hold a child.
  ASSERT_TRUE(doc.NewElement("in", nullptr, kEditChild | kEditNoLineBreak));
  EXPECT_EQ("<a><in/></a>", doc.ElementMarkup(doc.Current()).substr(0, 12));
  ExpectMatchesReparse(doc);
}

TEST(XmlEdit, CutElementRemovesMarkupAndBlanks) {
  XmlDoc doc;
  Load(&doc, "<r>\r\n  <a><x/></a>\r\n  <b/>\r\n  <c/>\r\n</r>");
  doc.FindElement(nullptr);
  doc.EnterElement();
  doc.FindElement("b");
  ASSERT_TRUE(doc.StorePosition("b", 0));
  // One line break with its indentation goes along with the element, so no blank line remains. The
  // position moves back to the sibling before it, a.
  ASSERT_TRUE(doc.CutElement());
  EXPECT_EQ("<r>\r\n  <a><x/></a>\r\n  <c/>\r\n</r>", doc.Text());
  EXPECT_EQ("a", doc.TagName(doc.Current()));
  EXPECT_FALSE(doc.RecallPosition("b", 0));  // purged
  ExpectMatchesReparse(doc);
  doc.FindChildElement("x");
  ASSERT_TRUE(doc.CutChildElement());
  EXPECT_EQ(0, doc.Child());
  ExpectMatchesReparse(doc);
  doc.SetPosition(1, 0, 0);
  doc.FindElement("a");
  // The first child has no sibling before it, so afterwards there is no current element.
  ASSERT_TRUE(doc.CutElement());
  EXPECT_EQ(0, doc.Current());
  EXPECT_EQ("<r>\r\n  <c/>\r\n</r>", doc.Text());
  ExpectMatchesReparse(doc);
}

TEST(XmlEdit, InnerMarkupIsReadAndReplaced) {
  XmlDoc doc;
  Load(&doc, "<r><a>t<b/></a><z/></r>");
  EXPECT_EQ("t<b/>", doc.InnerMarkup(2));
  doc.FindChildElement("a");
  doc.EnterElement();
  // The call takes no entry but works on a, where the two moves before it lead, and replaces text
  // and child elements alike.
  ASSERT_TRUE(doc.PutInnerMarkup("<p>1</p><q><s/></q>"));
  EXPECT_EQ("<r><a><p>1</p><q><s/></q></a><z/></r>", doc.Text());
  ExpectMatchesReparse(doc);
  // False reports that the new content is ill-formed, not that it was refused: the text has
  // changed all the same. The index is therefore checked for consistency only.
  EXPECT_FALSE(doc.PutInnerMarkup("<p><q></p>"));
  EXPECT_EQ("<r><a><p><q></p></a><z/></r>", doc.Text());
  xmltest::ExpectIndexConsistent(doc);
}

TEST(XmlEdit, NewSubdocumentAndNodes) {
  XmlDoc doc;
  Load(&doc, "<r><a/></r>");
  doc.FindElement(nullptr);
  doc.EnterElement();
  doc.FindElement("a");
  EXPECT_TRUE(doc.NewSubdocument("<s><t/></s>", kEditNoLineBreak));
  EXPECT_EQ("<r><a/><s><t/></s></r>", doc.Text());
  ExpectMatchesReparse(doc);
  // Here too both elements are inserted despite the false result. The position is then on u, which
  // is why the comment below lands between u and v.
  EXPECT_FALSE(doc.NewSubdocument("<u/><v/>", kEditNoLineBreak));  // two elements
  ExpectMatchesReparse(doc);
  ASSERT_TRUE(doc.NewNode(kNodeComment, "note", 0));
  EXPECT_EQ(kNodeComment, doc.NodeType());
  ASSERT_TRUE(doc.NewNode(kNodeText, "a&b", 0));
  EXPECT_EQ("<r><a/><s><t/></s><u/><!--note-->a&amp;b<v/></r>", doc.Text());
  ExpectMatchesReparse(doc);
  // At a text node PutText replaces that node alone, with the same escaping as for an element.
  ASSERT_TRUE(doc.PutText(doc.Current(), "c<d", 0));  // the current node
  EXPECT_EQ("<r><a/><s><t/></s><u/><!--note-->c&lt;d<v/></r>", doc.Text());
  ASSERT_TRUE(doc.CutNode());
  EXPECT_EQ("<r><a/><s><t/></s><u/><!--note--><v/></r>", doc.Text());
  ExpectMatchesReparse(doc);
  std::string markup;
  // NodeMarkup refuses a terminator inside CDATA instead of splitting it, and a stray end tag
  // cannot be created at all.
  EXPECT_FALSE(XmlDoc::NodeMarkup(kNodeCData, "a]]>b", &markup));
  EXPECT_FALSE(XmlDoc::NodeMarkup(kNodeStrayEndTag, "x", &markup));
  EXPECT_TRUE(XmlDoc::NodeMarkup(kNodeProcessing, "pi x", &markup));
  EXPECT_EQ("<?pi x?>", markup);
}

TEST(XmlEdit, CuttingAStrayEndTagMakesTheParentWhole) {
  XmlDoc doc;
  Load(&doc, "<r>a</x>b</r>");
  // The flag sits on the parent, whose content holds the end tag that matches no start tag.
  // Cutting that node has to clear it, or the index would differ from a fresh parse.
  EXPECT_TRUE(doc.Entry(1).flags & kEntryIllFormed);
  doc.FindElement(nullptr);
  doc.EnterElement();
  ASSERT_EQ(kNodeStrayEndTag, doc.NextNode(kNodeStrayEndTag));
  ASSERT_TRUE(doc.CutNode());
  EXPECT_EQ("<r>ab</r>", doc.Text());
  EXPECT_FALSE(doc.Entry(1).flags & kEntryIllFormed);
  ExpectMatchesReparse(doc);
}

TEST(XmlEdit, CopyFromTakesEverything) {
  XmlDoc a;
  std::string text = "<r>";
  // With 70000 children the entry numbers run past 65535, beyond what 16 bits hold.
  for (int i = 0; i < 70000; ++i) text += "<e/>";
  text += "</r>";
  a.SetText(text);
  a.FindChildElement(nullptr);
  a.StorePosition("x", 0);
  XmlDoc b;
  b.CopyFrom(a);
  EXPECT_EQ(a.Text(), b.Text());
  EXPECT_EQ(a.Child(), b.Child());
  EXPECT_EQ(a.NextFree(), b.NextFree());
  xmltest::ExpectSameTree(a, 0, b, 0);
  // Resetting the position first makes sure that the recalled one comes from the saved positions
  // copied into b. Entry 2 is the first e, right after r.
  b.SetPosition(0, 0, 0);
  EXPECT_TRUE(b.RecallPosition("x", 0));
  EXPECT_EQ(2, b.Child());
}

TEST(XmlEdit, WrapCDataSplitsTheTerminator) {
  EXPECT_EQ("<![CDATA[a]]]]><![CDATA[>b]]>", XmlDoc::WrapCData("a]]>b"));
  // An empty text still gives a section, not an empty string.
  EXPECT_EQ("<![CDATA[]]>", XmlDoc::WrapCData(""));
}

}  // namespace
