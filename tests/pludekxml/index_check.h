// Checks shared by the XML document tests: the invariants of the element
// index, and the equality of an edited index with a fresh parse of its text.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "xml_doc.h"

namespace xmltest {

using pludekxml::ElementEntry;
using pludekxml::XmlDoc;

// The children of every element form a chain with the first-child mark and
// the last-sibling link right, lie within their parent and follow each other
// in the order of the text.
inline void ExpectIndexConsistent(const XmlDoc& doc) {
  int text_length = (int)doc.Text().size();
  for (int n = 0; n < doc.NextFree(); ++n) {
    const ElementEntry& e = doc.Entry(n);
    if (e.flags & pludekxml::kEntryFreed) continue;
    ASSERT_GE(e.start, 0) << n;
    ASSERT_LE(e.start + e.length, text_length) << n;
    if (!e.child) continue;
    int last = doc.Entry(e.child).prev;
    ASSERT_TRUE(doc.Entry(e.child).flags & pludekxml::kEntryFirstChild) << n;
    int prev = 0, count = 0;
    int content_start = n == 0 ? 0 : e.start + doc.StartTagLength(n);
    int content_end = n == 0 ? text_length : e.start + e.length - doc.EndTagLength(n);
    int at = content_start;
    for (int c = e.child; c; c = doc.Entry(c).next) {
      ASSERT_LT(++count, 10000000);
      const ElementEntry& ce = doc.Entry(c);
      ASSERT_EQ(n, ce.parent) << c;
      if (prev) {
        ASSERT_EQ(prev, ce.prev) << c;
        ASSERT_FALSE(ce.flags & pludekxml::kEntryFirstChild) << c;
      }
      ASSERT_GE(ce.start, at) << c;
      at = ce.start + ce.length;
      ASSERT_LE(at, content_end) << c;
      if (n != 0) {
        ASSERT_EQ(doc.Depth(n) + 1, doc.Depth(c)) << c;
      }
      prev = c;
    }
    ASSERT_EQ(last, prev) << n;
  }
}

// Walks both trees side by side and compares starts, lengths and tags.
inline void ExpectSameTree(const XmlDoc& a, int ea, const XmlDoc& b, int eb) {
  const ElementEntry& x = a.Entry(ea);
  const ElementEntry& y = b.Entry(eb);
  ASSERT_EQ(x.start, y.start) << "entries " << ea << "/" << eb;
  ASSERT_EQ(x.length, y.length) << "entries " << ea << "/" << eb;
  ASSERT_EQ(x.tag_lengths, y.tag_lengths) << "entries " << ea << "/" << eb;
  int ca = x.child, cb = y.child;
  while (ca && cb) {
    ExpectSameTree(a, ca, b, cb);
    ca = a.Entry(ca).next;
    cb = b.Entry(cb).next;
  }
  ASSERT_EQ(ca == 0, cb == 0) << "children of " << ea << "/" << eb;
}

// The index of an edited document equals that of a fresh parse of its text.
inline void ExpectMatchesReparse(const XmlDoc& doc) {
  ExpectIndexConsistent(doc);
  XmlDoc fresh;
  fresh.SetFlags(doc.Flags());
  fresh.SetText(doc.Text());
  ExpectSameTree(doc, 0, fresh, 0);
}

}  // namespace xmltest
