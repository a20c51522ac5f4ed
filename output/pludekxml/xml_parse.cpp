// The element index of the XML document and the parser that builds it.
//
// The index holds one entry per element in segments of 65536 entries, so that
// growth never moves an entry and entry numbers stay stable. The parser scans
// the text node by node, hangs every start tag under the element open at that
// point, matches end tags against the open elements from the innermost
// outward, closes elements left open where an ancestor ends (or the text
// does), and keeps the first problem as the document's message.
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "xml_doc.h"
#include "xml_scan_inline.h"

namespace pludekxml {

// An empty document with an index of its own.
XmlDoc::XmlDoc() {
  SetText(nullptr);
  flags_ = 0;
}

// Frees the segments of the index.
XmlDoc::~XmlDoc() {
  for (int i = 0; i < index_.slots; ++i) free(index_.segments ? index_.segments[i] : nullptr);
  free(index_.segments);
}

// Takes text (none: empty) as the document and parses it. Answers whether
// it is a valid document.
bool XmlDoc::SetText(const char* text) {
  if (text) {
    const size_t length = strlen(text);
    ReserveText(&text_, length);
    text_.assign(text, length);
  } else text_.clear();
  result_.clear();
  return ParseDocument();
}

// SetText of a string.
bool XmlDoc::SetText(const std::string& text) { return SetText(text.c_str()); }

// SetText of a string that the document takes over without a copy (up to its
// first zero byte, as SetText of its characters).
bool XmlDoc::SetText(std::string&& text) {
  const void* zero = memchr(text.data(), 0, text.size());
  if (zero) text.resize((size_t)(static_cast<const char*>(zero) - text.data()));
  text_.swap(text);
  result_.clear();
  return ParseDocument();
}

// Makes room for length characters in *text. A large text that needs new
// memory gets it backed by huge pages where the system has them: the first
// write to each 4 KB page of fresh memory costs a page fault, which at tens
// of megabytes takes longer than the parse.
void ReserveText(std::string* text, size_t length) {
  if (text->capacity() >= length) return;
  text->reserve(length);
  if (length < kHugeTextBytes) return;
  constexpr uintptr_t huge = (uintptr_t)2 << 20;
  uintptr_t from = ((uintptr_t)text->data() + huge - 1) & ~(huge - 1);
  uintptr_t to = ((uintptr_t)text->data() + length) & ~(huge - 1);
  if (to > from) madvise((void*)from, to - from, MADV_HUGEPAGE);
}

// A cursor over the whole text, at offset.
ScanCursor XmlDoc::Cursor(int offset) const {
  ScanCursor c(text_.data(), (int32_t)text_.size(), flags_);
  c.pos = offset;
  return c;
}

namespace {

// A whole segment of the index on huge pages where the system has them (it
// is one huge page), or null when out of memory.
ElementEntry* NewHugeSegment() {
  constexpr size_t bytes = kSegmentEntries * sizeof(ElementEntry);
  void* p = aligned_alloc(bytes, bytes);
  if (p) madvise(p, bytes, MADV_HUGEPAGE);
  return static_cast<ElementEntry*>(p);
}

}  // namespace

// Grows the index to wanted entries (0: half as many again as used), at most
// one segment further at a time; entries never move. False when out of
// memory.
bool XmlDoc::GrowIndex(int wanted) {
  if (wanted == 0) {
    int64_t half = (int64_t)next_free_ + next_free_ / 2;
    if (half <= index_.size) half = (int64_t)index_.size + 1;
    if (half > INT32_MAX) half = INT32_MAX;
    wanted = (int)half;
  }
  if (wanted <= index_.size) return true;
  int s = index_.size == 0 ? 0 : (index_.size - 1) / kSegmentEntries;
  int t = (wanted - 1) / kSegmentEntries;
  if (t > s + 1) {
    t = s + 1;
    wanted = (t + 1) * kSegmentEntries;
  }
  if (t >= index_.slots) {
    int slots = 2 * t + 4;
    auto table = static_cast<ElementEntry**>(calloc((size_t)slots, sizeof(ElementEntry*)));
    if (!table) return false;
    if (index_.segments) memcpy(table, index_.segments, (size_t)index_.slots * sizeof(ElementEntry*));
    free(index_.segments);
    index_.segments = table;
    index_.slots = slots;
  }
  // A segment that grows keeps its entries through realloc, which moves a
  // large block by remapping its pages rather than holding it twice.
  int used_in_s = index_.size - s * kSegmentEntries;  // entries of segment s
  if (t > s && index_.size > 0 && used_in_s < kSegmentEntries) {
    auto full = static_cast<ElementEntry*>(
        realloc(index_.segments[s], kSegmentEntries * sizeof(ElementEntry)));
    if (!full) return false;
    index_.segments[s] = full;
  }
  int count = wanted - kSegmentEntries * t;
  ElementEntry* last;
  if (t == s && index_.size > 0) {
    last = static_cast<ElementEntry*>(
        realloc(index_.segments[s], (size_t)count * sizeof(ElementEntry)));
  } else if (text_.size() >= kHugeIndexTextBytes) {
    // The index of a large text takes whole segments in huge pages: at most
    // one of them is partly used, which is little beside such a text.
    last = NewHugeSegment();
    wanted = (int)std::min<int64_t>((int64_t)(t + 1) * kSegmentEntries, INT32_MAX);
  } else {
    last = static_cast<ElementEntry*>(malloc((size_t)count * sizeof(ElementEntry)));
  }
  if (!last) return false;
  index_.segments[t] = last;
  index_.size = wanted;
  return true;
}

// Answers the next unused entry number, growing the index when needed, or 0
// when out of memory.
int XmlDoc::AllocateEntry() {
  if (next_free_ >= index_.size && !GrowIndex(0)) return 0;
  if (next_free_ >= index_.size) return 0;
  return next_free_++;
}

// Sets the parent, current element and current child; no node is current.
void XmlDoc::SetPosition(int parent, int current, int child) {
  parent_ = parent;
  current_ = current;
  child_ = child;
  node_type_ = current ? kNodeElement : 0;
  node_offset_ = 0;
  node_length_ = 0;
}

// Forgets all saved positions.
void XmlDoc::FreePositions() { maps_.clear(); }

// Sets the depth of an element and of all its descendants.
void XmlDoc::SetDepthSubtree(int entry, int depth) {
  int e = entry;
  int d = depth;
  for (;;) {
    E(e).flags = (E(e).flags & ~kEntryDepth) | ((uint32_t)d & kEntryDepth);
    if (E(e).child) {
      e = E(e).child;
      ++d;
      continue;
    }
    while (e != entry && E(e).next == 0) {
      e = E(e).parent;
      --d;
    }
    if (e == entry) return;
    e = E(e).next;
  }
}

// Closes the open elements from..to-1 of the open-tag stack (innermost
// last) as not ended, as if one after the other from the innermost: each
// keeps only its start tag, and its children become its following siblings,
// so that all of them end up as children of `parent` in the order of the
// text; an ill-formed mark moves up to the parent. One pass over the moved
// elements, however deep the open elements are nested.
void XmlDoc::CloseOpen(int from, int to, int parent) {
  int first = open_entries_[(size_t)from];
  uint32_t depth = E(first).flags & kEntryDepth;
  bool ill = false;
  int last = 0;  // the last element linked so far
  for (int j = from; j < to; ++j) {
    int e = open_entries_[(size_t)j];
    int inner = j + 1 < to ? open_entries_[(size_t)j + 1] : 0;
    ElementEntry& x = E(e);
    x.tag_lengths &= kMaxStartTag;
    x.length = (int32_t)x.tag_lengths;
    x.flags = (x.flags & ~kEntryDepth) | kEntryNotEnded | depth;
    if (x.flags & kEntryIllFormed) {
      x.flags &= ~kEntryIllFormed;
      ill = true;
    }
    x.parent = parent;
    int c = x.child;
    x.child = 0;
    if (last) {
      E(last).next = e;
      x.prev = last;
      x.flags &= ~kEntryFirstChild;
    }
    last = e;
    // Its closed children follow it; the open one (its last child) comes next.
    for (; c && c != inner;) {
      int next = E(c).next;
      E(c).parent = parent;
      E(c).flags &= ~kEntryFirstChild;
      SetDepthSubtree(c, (int)depth);
      E(last).next = c;
      E(c).prev = last;
      last = c;
      c = next;
    }
  }
  E(last).next = 0;
  E(E(parent).child).prev = last;
  if (ill) E(parent).flags |= kEntryIllFormed;
}

// The name of an open start tag, from the text it was scanned in.
static std::string NameOf(const ScanCursor& c, const NodeToken& tag) {
  return std::string(c.text + tag.name_start, (size_t)tag.name_length);
}

// Whether the n bytes at a and at b are equal; room: how many bytes after
// both may be read. Most names are short: eight bytes at a time where there is
// room, the bytes past the names masked off.
static inline bool SameBytes(const char* a, const char* b, int n, int32_t room) {
  while (room >= 8) {
    uint64_t x, y;
    memcpy(&x, a, 8);
    memcpy(&y, b, 8);
    if (n <= 8) return n <= 0 || ((x ^ y) << (8 * (8 - n))) == 0;
    if (x != y) return false;
    a += 8;
    b += 8;
    n -= 8;
    room -= 8;
  }
  for (int i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Whether the end tag just scanned (the cursor's token) closes the start tag:
// equal names, or equal but for ASCII letter case with document flag 0x8.
static bool SameName(const ScanCursor& c, const NodeToken& tag) {
  int n = c.token_end - c.token_start + 1;
  if (n != tag.name_length) return false;
  const char* a = c.text + c.token_start;
  const char* b = c.text + tag.name_start;
  if (!(c.flags & kDocIgnoreCase))
    return SameBytes(a, b, n,
                     c.length - (c.token_start > tag.name_start ? c.token_start : tag.name_start));
  bool exact = false;
  for (int i = 0; i < n; ++i) {
    unsigned char x = (unsigned char)a[i], y = (unsigned char)b[i];
    if (exact || x >= 0x80 || y >= 0x80) {
      if (x != y) return false;
      if (x >= 0x80) exact = true;
    } else {
      if (x >= 'A' && x <= 'Z') x = (unsigned char)(x + 32);
      if (y >= 'A' && y <= 'Z') y = (unsigned char)(y + 32);
      if (x != y) return false;
    }
  }
  return true;
}

// The position of the next "<" at or after p in the n bytes of text, n when
// there is none: 16 bytes at a time where the processor compares them side
// by side (most gaps between tags are short: a line break and an indent, a
// value), the rest one by one.
static inline int32_t NextLessThan(const char* text, int32_t p, int32_t n) {
#ifdef __SSE2__
  const __m128i lt = _mm_set1_epi8('<');
  while (p + 16 <= n) {
    __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + p));
    unsigned mask = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(block, lt));
    if (mask) return p + __builtin_ctz(mask);
    p += 16;
  }
#endif
  while (p < n && text[p] != '<') ++p;
  return p;
}

// Parses the markup of cursor into entries under parent, closing elements
// left open and keeping the first problem as the result text (parent then
// marked failed). Answers the first new element, or 0.
int XmlDoc::ParseElements(int parent, ScanCursor* cursor) {
  result_.clear();
  cursor->pos = 0;
  cursor->names_by_offset = true;
  PrepareCursor(cursor);
  return cursor->double_byte ? ParseNodes<true>(parent, cursor) : ParseNodes<false>(parent, cursor);
}

// ParseElements with the scanner of a code page with lead bytes (DB) or
// without: the node scan runs inline, once per markup node; with a
// single-byte code page text and whitespace are passed in one search for
// the next "<", since they make no entries and are never bad.
template <bool DB>
int XmlDoc::ParseNodes(int parent, ScanCursor* cursor) {
  int depth = 0;
  int current_parent = parent;
  int first = 0;
  int base_depth = parent == 0 ? 0 : (int)(E(parent).flags & kEntryDepth) + 1;
  auto fail = [&](const std::string& message) {
    E(parent).flags |= kEntryParseFailed;
    E(current_parent).flags |= kEntryIllFormed;
    if (result_.empty()) result_ = message;
  };
  // Room for the open tags to depth (and one more).
  auto reserve = [&] {
    if ((int)open_tags_.size() <= depth) {
      size_t room = open_tags_.empty() ? 6 : open_tags_.size() * 2 + 6;
      open_tags_.resize(room);
      open_entries_.resize(room);
      open_children_.resize(room);
    }
  };
  reserve();
  // The children of the parent so far (new elements follow them).
  open_children_[0].first = E(parent).child;
  open_children_[0].last = E(parent).child ? E(E(parent).child).prev : 0;
  const char* const s = cursor->text;
  const int32_t text_length = cursor->length;
  for (;;) {
    if (!DB && cursor->pos < text_length && s[cursor->pos] != '<')
      cursor->pos = NextLessThan(s, cursor->pos, text_length);
    if (!DB && depth > 0 && cursor->pos + 1 < text_length && s[cursor->pos + 1] == '/') {
      // Most end tags close the innermost open element and are just its
      // name and ">": compared in place, they need no scan (the name of a
      // start tag holds no blank, "/" or ">", so the scan would end the
      // name at the same ">" and match the same element).
      const int32_t p = cursor->pos;
      const NodeToken& open = open_tags_[(size_t)depth - 1];
      const int32_t gt = p + 2 + open.name_length;
      if (gt < text_length && s[gt] == '>' && gt + 1 - p <= kMaxEndTag &&
          SameBytes(s + p + 2, s + open.name_start, open.name_length,
                    text_length - (p + 2 > open.name_start ? p + 2 : open.name_start))) {
        cursor->token_start = p + 2;
        cursor->token_end = gt - 1;
        cursor->pos = gt + 1;
        --depth;
        ElementEntry& x = E(open_entries_[(size_t)depth]);
        x.length = gt + 1 - x.start;
        x.tag_lengths = (x.tag_lengths & kMaxStartTag) | ((uint32_t)(gt + 1 - p) << 22);
        current_parent = x.parent;
        continue;
      }
    }
    NodeToken& node = open_tags_[(size_t)depth];
    // The node's start and length as the cursor gives them, not read back
    // from the node just written.
    const int32_t start = cursor->pos;
    int type = scan::Scan<DB>(cursor, &node);
    const int32_t length = cursor->pos - start;
    if (type == kNodeEndOfText) break;
    if (type == kNodeElement && length > kMaxStartTag) {
      type = kNodeBad;
      node.text = "Element tag at offset " + std::to_string(node.start) + " too long";
    } else if (type == kNodeEndTag && length > kMaxEndTag) {
      type = kNodeBad;
      node.text = "Element end tag at offset " + std::to_string(node.start) + " too long";
    }
    if (type == kNodeElement) {
      int n = AllocateEntry();
      if (!n) {
        fail("Element tag at offset " + std::to_string(node.start) + " out of memory");
        break;
      }
      if (!first) first = n;
      ElementEntry& e = E(n);
      e.start = start;
      e.tag_lengths = (uint32_t)length;
      e.flags = (uint32_t)(base_depth + depth) & kEntryDepth;
      e.parent = current_parent;
      e.child = 0;
      e.next = 0;
      e.length = length;  // for an element not empty, until its end tag is found
      // The new last child of the current parent: its first child's prev.
      OpenChildren& children = open_children_[(size_t)depth];
      if (children.first) {
        E(children.last).next = n;
        e.prev = children.last;
        E(children.first).prev = n;
      } else {
        E(current_parent).child = n;
        e.flags |= kEntryFirstChild;
        e.prev = n;
        children.first = n;
      }
      children.last = n;
      if (!(node.flags & kTokenEmpty)) {
        open_entries_[(size_t)depth] = n;
        current_parent = n;
        ++depth;
        reserve();
        open_children_[(size_t)depth] = OpenChildren();
      }
    } else if (type == kNodeEndTag) {
      int match = -1;
      for (int k = depth - 1; k >= 0; --k) {
        if (SameName(*cursor, open_tags_[(size_t)k])) {
          match = k;
          break;
        }
      }
      if (match < 0) {
        fail("No start tag for end tag '" + cursor->TokenText() + "' at offset " +
             std::to_string(node.start));
        continue;
      }
      if (depth - 1 > match) {
        E(parent).flags |= kEntryParseFailed;
        if (result_.empty())
          result_ = "End tag '" + cursor->TokenText() + "' at offset " + std::to_string(node.start + 1) +
                    " does not match start tag '" + NameOf(*cursor, open_tags_[(size_t)depth - 1]) + "' at offset " +
                    std::to_string(open_tags_[(size_t)depth - 1].start);
        CloseOpen(match + 1, depth, open_entries_[(size_t)match]);
        depth = match + 1;
      }
      int e = open_entries_[(size_t)match];
      ElementEntry& x = E(e);
      x.length = start + length - x.start;
      x.tag_lengths = (x.tag_lengths & kMaxStartTag) | ((uint32_t)length << 22);
      current_parent = x.parent;
      depth = match;
    } else if (type == kNodeBad) {
      fail(node.text);
    }
  }
  if (depth > 0) {
    E(parent).flags |= kEntryParseFailed;
    if (result_.empty())
      result_ = "Element '" + NameOf(*cursor, open_tags_[(size_t)depth - 1]) + "' at offset " +
                std::to_string(open_tags_[(size_t)depth - 1].start) + " not ended";
    CloseOpen(0, depth, parent);
    depth = 0;
  }
  return first;
}

// Empties the index down to the document's entry 0.
void XmlDoc::ClearIndex() {
  next_free_ = 1;
  free_list_ = 0;
  memset(&E(0), 0, sizeof(ElementEntry));
}

// Builds the index of the whole text anew; the result text tells of the
// first problem after what it held before. Answers DocumentValid().
bool XmlDoc::ParseDocument() {
  std::string kept = result_;
  SetPosition(0, 0, 0);
  FreePositions();
  int64_t want = (int64_t)text_.size() / 64 + 8;
  if (want > INT32_MAX) want = INT32_MAX;
  GrowIndex((int)want);
  if (index_.size == 0) {
    result_ = kept.empty() ? "Out of memory" : kept + " Out of memory";
    return false;
  }
  ClearIndex();
  std::string message;
  if (text_.empty()) {
    message = "Empty document";
  } else if (text_.size() > (size_t)INT32_MAX) {
    message = "Document too long";
    E(0).flags |= kEntryParseFailed;
  } else {
    ScanCursor cursor(text_.data(), (int32_t)text_.size(), flags_);
    int first = ParseElements(0, &cursor);
    message = result_;
    E(0).length = (int32_t)text_.size();
    if (!first) {
      message = "No root element";
    } else {
      E(0).child = first;
      // Another element at the top level is the verdict only when the parse
      // found nothing worse: "<a><b>" ends with b lifted beside a, and its
      // message must stay the one about the element that is not ended.
      if (E(first).next && message.empty()) message = "Root element has sibling";
    }
  }
  SetPosition(0, 0, 0);
  if (kept.empty())
    result_ = message;
  else if (message.empty())
    result_ = kept;
  else
    result_ = kept + " " + message;
  return DocumentValid();
}

// True when the parse found no problem and there is exactly one root element.
bool XmlDoc::DocumentValid() const {
  if (index_.size == 0) return false;
  const ElementEntry& doc = Entry(0);
  if (doc.flags & kEntryParseFailed) return false;
  if (doc.child == 0) return false;
  return Entry(doc.child).next == 0;
}

}  // namespace pludekxml
