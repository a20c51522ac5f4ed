// Finding, entering and leaving elements, element texts, node navigation,
// names, attributes, paths and saved positions.
#include <gtest/gtest.h>

#include "xml_doc.h"

namespace {

using namespace pludekxml;

// Each test parses a short text and moves a position through it that consists of three entry
// numbers: parent, current and child, with 0 for none. Searches move current or child forward
// among siblings; EnterElement turns current into parent and child into current, and LeaveElement
// shifts them back. In these texts the entries are numbered in the order of the start tags, the
// root being 1, which is why bare numbers can be expected.
TEST(XmlNavigate, RootIsFoundOnceAndLeaveAtTheTopFails) {
  XmlDoc doc;
  doc.SetText("<root><a/></root>");
  EXPECT_FALSE(doc.LeaveElement());
  EXPECT_TRUE(doc.FindElement(nullptr));
  EXPECT_EQ("root", doc.TagName(doc.Current()));
  EXPECT_FALSE(doc.FindElement(nullptr));
  EXPECT_EQ(1, doc.Current());  // a failed search keeps the position
}

TEST(XmlNavigate, SuccessiveFindsSelectSiblingsOfTheName) {
  XmlDoc doc;
  doc.SetText("<r><Value>1</Value><ValueList/><Other/><Value>2</Value></r>");
  doc.FindElement("");
  ASSERT_TRUE(doc.EnterElement());
  ASSERT_TRUE(doc.FindElement("Value"));
  EXPECT_EQ("1", doc.ElementText());
  ASSERT_TRUE(doc.FindElement("Value"));  // ValueList and Other are passed over
  EXPECT_EQ("2", doc.ElementText());
  EXPECT_FALSE(doc.FindElement("Value"));
  EXPECT_EQ("2", doc.ElementText());
  // Parent is the root and there is no current element, so the next search begins at the first
  // child again.
  doc.SetPosition(1, 0, 0);
  // The rank in brackets is not counted: only the name before it is compared, so the first Value
  // is found, not the second.
  ASSERT_TRUE(doc.FindElement("Value[2]"));
  EXPECT_EQ("1", doc.ElementText());
}

TEST(XmlNavigate, ChildSearchEnterAndLeave) {
  XmlDoc doc;
  doc.SetText("<r><p><n>x</n><n>y</n></p><q/></r>");
  ASSERT_TRUE(doc.FindChildElement("p"));  // finds the root first
  EXPECT_EQ("r", doc.TagName(doc.Current()));
  EXPECT_EQ("p", doc.TagName(doc.Child()));
  // Shifts the position from (0, r, p) to (r, p, 0).
  ASSERT_TRUE(doc.EnterElement());
  EXPECT_EQ(1, doc.Parent());
  EXPECT_EQ("p", doc.TagName(doc.Current()));
  ASSERT_TRUE(doc.FindChildElement("n"));
  ASSERT_TRUE(doc.FindChildElement("n"));
  EXPECT_EQ("y", doc.ChildText());
  // Shifts (p's parent, p, n) back to (0, r, p); the place among p's children is lost.
  ASSERT_TRUE(doc.LeaveElement());
  EXPECT_EQ("r", doc.TagName(doc.Current()));
  EXPECT_EQ("p", doc.TagName(doc.Child()));
  EXPECT_EQ(0, doc.Parent());
  ASSERT_TRUE(doc.EnterElement());
  // Entering made p current again, so the search starts behind p and reaches q.
  ASSERT_TRUE(doc.FindElement("q"));
}

TEST(XmlNavigate, EnterWithoutCurrentFailsAndChangesNothing) {
  XmlDoc doc;
  doc.SetText("<r/>");
  // Parsing selects no element, so there is nothing to enter until a search succeeds.
  EXPECT_FALSE(doc.EnterElement());
  EXPECT_EQ(0, doc.Parent());
  EXPECT_EQ(0, doc.Current());
}

struct TextCase {
  const char* text;
  const char* expected;
};

TEST(XmlNavigate, ElementTexts) {
  // Text and CDATA pieces are joined, while pieces of white space alone are dropped: " ", " one ",
  // "two", " " give " one two". A character reference becomes one byte, 252 being \xFC, and one
  // without its semicolon stays as written.
  const TextCase cases[] = {
      {"<a>plain</a>", "plain"},
      {"<a><!-- c -->x</a>", "x"},
      {"<a><![CDATA[l<r]]></a>", "l<r"},
      {"<a>t<b/>u</a>", ""},  // an element with children has no text
      {"<a/>", ""},
      {"<a>R&amp;D &lt;1&gt; &#252;&#xFC;&uuml;&Uuml; &auml</a>", "R&D <1> \xFC\xFC\xFC\xDC &auml"},
      {"<a> <?pi x?> one <![CDATA[two]]> </a>", " one two"},
      {"<a><![CDATA[]]>z</a>", "z"},
      {"<a>x</b>y</a>", "xy"},  // a stray end tag adds nothing
  };
  for (const TextCase& c : cases) {
    XmlDoc doc;
    doc.SetText(c.text);
    doc.FindElement(nullptr);
    EXPECT_EQ(c.expected, doc.ElementText()) << c.text;
  }
  XmlDoc doc;
  // Neither the document entry of an empty document nor a number beyond the index is an error;
  // both give an empty text.
  EXPECT_EQ("", doc.TextOf(0));
  EXPECT_EQ("", doc.TextOf(99));
}

TEST(XmlNavigate, NodeByNodeThroughAnElement) {
  XmlDoc doc;
  doc.SetText("<r>a<!--c--><e/><?p q?><![CDATA[d]]></x></r>");
  doc.FindElement(nullptr);
  doc.EnterElement();
  // Each node in turn: its type, its name and, where it has one, its text.
  const struct {
    int type;
    const char* name;
    // A null pointer means that the text of this node is not compared.
    const char* text;
  } nodes[] = {
      {kNodeText, "#text", "a"},
      {kNodeComment, "#comment", nullptr},
      {kNodeElement, "e", nullptr},
      {kNodeProcessing, "p", "p q"},
      {kNodeCData, "#cdata-section", nullptr},
      {kNodeStrayEndTag, "x", nullptr},
  };
  for (const auto& node : nodes) {
    EXPECT_EQ(node.type, doc.NextNode(0)) << node.name;
    EXPECT_EQ(node.name, doc.NodeName());
    if (node.text) {
      // For the processing instruction the text is what stands between its marks, "p q", name
      // included.
      EXPECT_EQ(node.text, doc.TextOf(doc.Current())) << node.name;
    }
  }
  EXPECT_EQ(0, doc.NextNode(0));
  // Only comments.
  doc.SetPosition(1, 0, 0);
  // Nodes of other types are passed over, here the text "a"; the second call finds no further
  // comment and returns 0.
  EXPECT_EQ(kNodeComment, doc.NextNode(kNodeComment));
  EXPECT_EQ(0, doc.NextNode(kNodeComment));
  XmlDoc dt;
  dt.SetText("<!DOCTYPE root SYSTEM 'x'><root/>");
  EXPECT_EQ(kNodeDoctype, dt.NextNode(0));
  EXPECT_EQ("root", dt.NodeName());
}

TEST(XmlNavigate, AttributesOfElementsAndProcessingInstructions) {
  XmlDoc doc;
  doc.SetText("<?xml version=\"1.0\" encoding='UTF-8'?><r a=\"1\" b='x &amp; y' c><s/></r>");
  EXPECT_EQ(kNodeProcessing, doc.NextNode(0));
  EXPECT_EQ("encoding", doc.AttributeNameAt(1));
  // Entry number 0 reads the processing instruction that NextNode has just reached.
  EXPECT_EQ("UTF-8", doc.AttributeValue(0, "encoding"));
  doc.SetPosition(0, 0, 0);
  doc.FindElement(nullptr);
  EXPECT_EQ("a", doc.AttributeNameAt(0));
  EXPECT_EQ("b", doc.AttributeNameAt(1));
  EXPECT_EQ("c", doc.AttributeNameAt(2));
  EXPECT_EQ("", doc.AttributeNameAt(3));
  EXPECT_EQ("1", doc.AttributeValue(1, "a"));
  EXPECT_EQ("x & y", doc.AttributeValue(1, "b"));
  // An attribute without a value and a missing one both give an empty string; only
  // AttributeNameAt, which lists c at place 2, tells them apart.
  EXPECT_EQ("", doc.AttributeValue(1, "c"));
  EXPECT_EQ("", doc.AttributeValue(1, "missing"));
}

TEST(XmlNavigate, ElementPathsRankSiblingsOfTheSameName) {
  XmlDoc doc;
  doc.SetText("<r><a/><b/><a><c/></a></r>");
  EXPECT_EQ("/r", doc.ElementPath(1));
  // The first of several siblings with one name carries no rank, even though another a follows.
  EXPECT_EQ("/r/a", doc.ElementPath(2));
  EXPECT_EQ("/r/b", doc.ElementPath(3));
  // The entries are r 1, a 2, b 3, a 4 and c 5. The rank counts only siblings of the same name, so
  // b does not make the second a a third.
  EXPECT_EQ("/r/a[2]/c", doc.ElementPath(5));
  EXPECT_EQ("", doc.TagName(0));
}

TEST(XmlNavigate, SavedPositionsAreStoredAndRecalled) {
  XmlDoc doc;
  doc.SetText("<r><a><b/></a><c/></r>");
  doc.FindChildElement("a");  // (0, r, a)
  ASSERT_TRUE(doc.StorePosition("child", 0));
  doc.EnterElement();  // (r, a, 0)
  ASSERT_TRUE(doc.StorePosition("current", 0));
  doc.EnterElement();  // (a, 0, 0)
  ASSERT_TRUE(doc.StorePosition("parent", 3));
  // Clears the position, so that the numbers checked below can only come from the recall.
  doc.SetPosition(0, 0, 0);
  ASSERT_TRUE(doc.RecallPosition("child", 0));
  EXPECT_EQ(0, doc.Parent());
  EXPECT_EQ(1, doc.Current());
  EXPECT_EQ(2, doc.Child());
  ASSERT_TRUE(doc.RecallPosition("current", 0));
  EXPECT_EQ(1, doc.Parent());
  EXPECT_EQ(2, doc.Current());
  ASSERT_TRUE(doc.RecallPosition("parent", 3));
  EXPECT_EQ(2, doc.Parent());
  EXPECT_EQ(0, doc.Current());
  // The second argument selects a separate map: "parent" was stored in map 3 and is unknown in map
  // 0.
  EXPECT_FALSE(doc.RecallPosition("parent", 0));
  EXPECT_FALSE(doc.RecallPosition("none", 0));
  // Many names in one small map: buckets grow.
  doc.PreparePositionMap(1, 5);
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(doc.StorePosition(("n" + std::to_string(i)).c_str(), 5));
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(doc.RecallPosition(("n" + std::to_string(i)).c_str(), 5));
  // A parse drops every saved position.
  doc.SetText("<r/>");
  EXPECT_FALSE(doc.RecallPosition("child", 0));
}

TEST(XmlNavigate, EmptyDocumentFailsEverySearch) {
  XmlDoc doc;
  // No text was ever set, so there is no root to find and each call must fail without a parse
  // before it.
  EXPECT_FALSE(doc.FindElement(nullptr));
  EXPECT_FALSE(doc.FindChildElement("x"));
  EXPECT_FALSE(doc.EnterElement());
  EXPECT_EQ("", doc.ElementText());
  EXPECT_EQ(0, doc.NextNode(0));
}

}  // namespace
