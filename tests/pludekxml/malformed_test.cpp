// Malformed input of every kind: truncations and random damage of valid
// documents are parsed, walked and read without reading or writing outside
// the buffers (the sanitizer build checks that), and the index stays
// consistent.
#include <gtest/gtest.h>
#include <platform/codepage.h>

#include <random>
#include <string>

#include "fixture.h"
#include "index_check.h"
#include "xml_doc.h"

namespace {

using namespace pludekxml;

// Apart from the deep nesting test, each test builds a damaged text, loads it into a fresh XmlDoc
// and hands the document to WalkAll, which calls the readers for each index entry and then moves
// through the document by nodes and by elements. Most damage starts from kSeed, which mixes many
// kinds of markup in a few lines. What the readers return is ignored; the index check and the
// sanitizer decide. The generators have fixed seeds, so a failing round repeats.
const char* kSeed =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!DOCTYPE r [<!ENTITY e \"v>\">]>\r\n"
    "<r a=\"1\" b='x>y'><p>t&amp;&#252;&uuml;</p><!-- c --><q/><![CDATA[<d>]]><s x=y/>"
    "<?pi a='b'?><n><m>deep</m></n></r>\r\n";

// Walks everything the document offers.
void WalkAll(XmlDoc& doc) {
  xmltest::ExpectIndexConsistent(doc);
  // Entry 0, the document itself, is included, so the readers must also cope with a number that is
  // no element.
  for (int e = 0; e < doc.NextFree(); ++e) {
    doc.TextOf(e);
    doc.TagName(e);
    doc.ElementPath(e);
    doc.InnerMarkup(e);
    doc.ElementMarkup(e);
    doc.AttributeValue(e, "a");
  }
  doc.SetPosition(0, 0, 0);
  for (int guard = 0; guard < 100000 && doc.NextNode(0); ++guard) {
    doc.NodeName();
    doc.AttributeNameAt(0);
    doc.TextOf(doc.Current());
    // Nothing here calls LeaveElement, so the nodes behind an entered element are not visited.
    if (doc.NodeType() == kNodeElement && doc.EnterElement()) continue;
  }
  doc.SetPosition(0, 0, 0);
  // Each round goes one level down: the child found becomes current on entering, and the next
  // search starts behind it.
  while (doc.FindElement(nullptr)) {
    doc.FindChildElement(nullptr);
    doc.AttributeNameAt(1);
    if (!doc.EnterElement()) break;
  }
}

TEST(XmlMalformed, EveryTruncationIsHandled) {
  std::string seed = kSeed;
  for (size_t n = 0; n <= seed.size(); ++n) {
    XmlDoc doc;
    // An exactly sized heap copy, so that a read past the end is caught.
    std::string text = seed.substr(0, n);
    doc.SetText(text);
    // The seed's last two bytes are the line end after the root, so a text cut only there still
    // holds the whole root.
    if (n < seed.size() - 2) {
      EXPECT_FALSE(doc.DocumentValid()) << n;
    }
    EXPECT_FALSE(doc.Result().empty() && !doc.DocumentValid()) << n;
    WalkAll(doc);
    EncodingFromHeader(text.data(), (int)text.size());
    DecodeEntities(text.data(), (int)text.size());
    int count = 0;
    IsUtf8(text.data(), (int)text.size(), &count);
  }
}

TEST(XmlMalformed, RandomDamageIsHandled) {
  std::mt19937 rng(7);
  const char signs[] = "<>/!?-[]\"'=& \r\nCDxa\x81\xFF";
  for (int round = 0; round < 3000; ++round) {
    std::string text = kSeed;
    int edits = 1 + (int)(rng() % 8);
    for (int i = 0; i < edits; ++i) {
      size_t at = rng() % text.size();
      char c = signs[rng() % (sizeof signs - 1)];
      switch (rng() % 3) {
        case 0: text[at] = c; break;
        case 1: text.insert(at, 1, c); break;
        default: text.erase(at, 1 + rng() % 5); break;
      }
      // An erase may take the last byte, and the next rng() % text.size() would then divide by
      // zero.
      if (text.empty()) text = "<";
    }
    XmlDoc doc;
    doc.SetText(text);
    WalkAll(doc);
    // A failed ASSERT in the index check returns only from that helper, so the test stops itself
    // here and prints the damaged text.
    if (HasFatalFailure()) {
      ADD_FAILURE() << text;
      return;
    }
  }
}

TEST(XmlMalformed, DoubleByteCodePageDamage) {
  plat::set_ansi_code_page(1361);
  std::mt19937 rng(11);
  for (int round = 0; round < 1000; ++round) {
    std::string text = kSeed;
    for (int i = 0; i < 4; ++i) text[rng() % text.size()] = (char)(0x84 + rng() % 0x40);
    text.back() = '\x84';  // a lead byte at the very end
    XmlDoc doc;
    doc.SetText(text);
    WalkAll(doc);
    DecodeEntities(text.data(), (int)text.size());
    EncodeEntities(text.c_str(), kEditKeepRefs);
  }
  // The code page is set outside the document and would carry over into later tests.
  plat::set_ansi_code_page(0);
}

TEST(XmlMalformed, DamagedFilesLoad) {
  std::mt19937 rng(5);
  // Bodies with zero bytes need an explicit length; the second, 7 bytes long, ends in half a
  // UTF-16 unit.
  const std::string bodies[] = {std::string("\xFF\xFE<\0a\0>\0", 8), std::string("\xFE\xFF\0<\0a\xD8", 7),
                                "\xEF\xBB\xBF<a>\xC3", "\xFF", "\xFE", "<?xml encoding='", "<?xml encoding='utf-16'?><a/>",
                                "<?xml encoding='UTF-32'?><a>x</a>", std::string(3000, '<')};
  for (const std::string& body : bodies) {
    std::string path = kuvtest::test_folder() + "/damaged.xml";
    kuvtest::write_file(path, body);
    XmlDoc doc;
    doc.LoadFile(path.c_str());
    WalkAll(doc);
  }
}

TEST(XmlMalformed, DeepNestingNotEnded) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "<a>";
  XmlDoc doc;
  EXPECT_FALSE(doc.SetText(text));
  // The innermost element is named: its start tag is at 3 * 99999 = 299997.
  EXPECT_EQ("Element 'a' at offset 299997 not ended", doc.Result());
  xmltest::ExpectIndexConsistent(doc);
}

}  // namespace
