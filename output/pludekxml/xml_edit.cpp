// Editing an XML document: every change is made in the document text and
// the index is kept in step: the elements that follow the edited place move
// by the change in length, the elements that enclose it grow or shrink, new
// markup is parsed into entries of its own and linked in, and removed
// elements go to the free list (their numbers are never handed out again).
#include <cstdlib>
#include <cstring>

#include "xml_doc.h"

namespace pludekxml {

// Blank, tab, line feed or carriage return.
static inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Replaces length characters of the text at offset by text, growing the
// text's room with some to spare; the index is left to the caller.
void XmlDoc::ReplaceRange(int offset, int length, const std::string& text) {
  size_t size = text_.size() - (size_t)length + text.size();
  if (size > text_.capacity()) text_.reserve(size + size / 2 + 128);
  text_.replace((size_t)offset, (size_t)length, text);
}

// Moves the start of entry and of every element inside it by delta.
void XmlDoc::ShiftSubtree(int entry, int delta) {
  int e = entry;
  for (;;) {
    E(e).start += delta;
    if (E(e).child) {
      e = E(e).child;
      continue;
    }
    while (e != entry && E(e).next == 0) e = E(e).parent;
    if (e == entry) return;
    e = E(e).next;
  }
}

// The edit happened inside parent, after its child `after` (at the start of
// its content when after is 0): later children and every element after the
// parent move, the parent and its ancestors change length.
void XmlDoc::ShiftAfter(int parent, int after, int delta) {
  if (delta == 0) return;
  for (int s = after ? E(after).next : E(parent).child; s; s = E(s).next) ShiftSubtree(s, delta);
  for (int p = parent;; p = E(p).parent) {
    E(p).length += delta;
    if (p == 0) break;
    for (int s = E(p).next; s; s = E(s).next) ShiftSubtree(s, delta);
  }
}

// Moves what follows an edit by delta: inside entry at the start of its
// content, or else behind entry in its parent.
void XmlDoc::ShiftFollowing(int entry, int delta, bool inside) {
  if (inside)
    ShiftAfter(entry, 0, delta);
  else
    ShiftAfter(E(entry).parent, entry, delta);
}

// Grows parent and what encloses it by delta after its child current and
// moves everything behind.
void XmlDoc::GrowLengths(int parent, int current, int delta) { ShiftAfter(parent, current, delta); }

// Links entry into parent's children after the child `after` (as the first
// child when after is 0) and gives its subtree the depths below the parent.
void XmlDoc::LinkEntry(int parent, int after, int entry) {
  ElementEntry& e = E(entry);
  e.parent = parent;
  SetDepthSubtree(entry, parent ? Depth(parent) + 1 : 0);
  if (after == 0) {
    int first = E(parent).child;
    if (first) {
      e.next = first;
      e.prev = E(first).prev;
      E(first).prev = entry;
      E(first).flags &= ~kEntryFirstChild;
    } else {
      e.next = 0;
      e.prev = entry;
    }
    e.flags |= kEntryFirstChild;
    E(parent).child = entry;
    return;
  }
  e.flags &= ~kEntryFirstChild;
  e.prev = after;
  e.next = E(after).next;
  if (e.next)
    E(e.next).prev = entry;
  else
    E(E(parent).child).prev = entry;
  E(after).next = entry;
}

// Takes entry out of its parent's list of children; it stays a lone entry.
void XmlDoc::UnlinkEntry(int entry) {
  ElementEntry& e = E(entry);
  int p = e.parent;
  int first = E(p).child;
  if (entry == first) {
    int next = e.next;
    if (next) {
      E(next).prev = e.prev;
      E(next).flags |= kEntryFirstChild;
    }
    E(p).child = next;
  } else {
    E(e.prev).next = e.next;
    if (e.next)
      E(e.next).prev = e.prev;
    else
      E(first).prev = e.prev;
  }
  e.next = 0;
  e.prev = entry;
  e.flags &= ~kEntryFirstChild;
}

// Marks entry freed and puts it at the head of the free list.
void XmlDoc::FreeEntry(int entry) {
  ElementEntry& e = E(entry);
  e.flags |= kEntryFreed;
  e.child = 0;
  e.next = free_list_;
  free_list_ = entry;
}

// Frees entry and every element inside it.
void XmlDoc::FreeSubtree(int entry) {
  std::vector<int> pending{entry};
  while (!pending.empty()) {
    int e = pending.back();
    pending.pop_back();
    for (int c = E(e).child; c; c = E(c).next) pending.push_back(c);
    FreeEntry(e);
  }
}

// Number of blanks at offset, up to the next non-blank.
int XmlDoc::BlanksAfter(int offset) {
  int n = 0;
  while (offset + n < (int)text_.size() && IsBlank(text_[(size_t)(offset + n)])) ++n;
  return n;
}

// Removes the element entry with the blanks after it from text and index.
// Returns the sibling before it (0 when it was the first child).
int XmlDoc::CutEntry(int entry) {
  int parent = E(entry).parent;
  int prev = (E(entry).flags & kEntryFirstChild) ? 0 : E(entry).prev;
  int start = E(entry).start;
  int end = ElementEnd(entry);
  end += BlanksAfter(end);
  UnlinkEntry(entry);
  FreeSubtree(entry);
  ReplaceRange(start, end - start, std::string());
  ShiftAfter(parent, prev, start - end);
  PurgePositions();
  return prev;
}

// Removes the current element; the one before it becomes current. False
// when there is no current element.
bool XmlDoc::CutElement() {
  if (!current_) return false;
  int prev = CutEntry(current_);
  SetPosition(parent_, prev, 0);
  return true;
}

// Removes the current child element; the child before it becomes the
// current child. False when there is no current child.
bool XmlDoc::CutChildElement() {
  if (!child_) return false;
  int prev = CutEntry(child_);
  SetPosition(parent_, current_, prev);
  return true;
}

// Gives an element without end tag ("<a/>", or one that was not ended) an end
// tag, so that it has a content to put things into.
void XmlDoc::OpenContent(int entry) {
  if (entry == 0 || EndTagLength(entry) > 0) return;
  int start = E(entry).start;
  int tag = StartTagLength(entry);
  std::string end_tag = "</" + TagName(entry) + ">";
  if (end_tag.size() > (size_t)kMaxEndTag) return;
  if (tag >= 2 && text_[(size_t)(start + tag - 2)] == '/' && text_[(size_t)(start + tag - 1)] == '>') {
    ReplaceRange(start + tag - 2, 2, ">" + end_tag);
    E(entry).tag_lengths = (uint32_t)(tag - 1) | ((uint32_t)end_tag.size() << 22);
    ShiftAfter(entry, 0, (int)end_tag.size() - 1);
  } else {
    ReplaceRange(start + tag, 0, end_tag);
    E(entry).tag_lengths = (uint32_t)tag | ((uint32_t)end_tag.size() << 22);
    ShiftAfter(entry, 0, (int)end_tag.size());
  }
  E(entry).flags &= ~kEntryNotEnded;
}

// Puts markup into the text inside parent after its child `after` (at the
// start of its content when after is 0), on a line of its own unless flags
// hold kEditNoLineBreak, and moves what follows. Returns the offset of the
// markup; the markup is not parsed.
int XmlDoc::InsertMarkup(int parent, int after, const std::string& markup, int flags) {
  bool lines = !(flags & kEditNoLineBreak);
  OpenContent(parent);
  int at;
  std::string inserted;
  if (after) {
    at = ElementEnd(after);
    inserted = lines ? "\r\n" + markup : markup;
  } else {
    at = (parent == 0 && E(0).child) ? E(E(0).child).start : ContentStart(parent);
    inserted = lines ? markup + "\r\n" : markup;
  }
  ReplaceRange(at, 0, inserted);
  ShiftAfter(parent, after, (int)inserted.size());
  return at + ((after && lines) ? 2 : 0);
}

// Inserts markup after the child `after` of parent and parses it into entries
// of its own, linked there in their order. Returns the first new element.
int XmlDoc::InsertParsed(int parent, int after, const std::string& markup, int flags, bool* well_formed) {
  int offset = InsertMarkup(parent, after, markup, flags);
  uint32_t marks = E(parent).flags & (kEntryParseFailed | kEntryIllFormed);
  std::string result = result_;
  int first_new = next_free_;
  ScanCursor cursor(markup.data(), (int32_t)markup.size(), flags_);
  ParseElements(parent, &cursor);
  bool ok = !(E(parent).flags & kEntryParseFailed);
  E(parent).flags = (E(parent).flags & ~(kEntryParseFailed | kEntryIllFormed)) | marks;
  result_ = result;
  std::vector<int> top;
  for (int n = first_new; n < next_free_; ++n) {
    E(n).start += offset;
    if (E(n).parent == parent) top.push_back(n);
  }
  for (int n : top) UnlinkEntry(n);
  int a = after;
  for (int n : top) {
    LinkEntry(parent, a, n);
    a = n;
  }
  if (well_formed) *well_formed = ok && top.size() == 1;
  return top.empty() ? 0 : top.front();
}

// Writes into *markup the markup of a new node of type with text (an empty
// element, escaped text, CDATA, processing instruction, comment or document
// type). False for an unknown type or CDATA text holding "]]>".
bool XmlDoc::NodeMarkup(int type, const char* text, std::string* markup) {
  const char* t = text ? text : "";
  switch (type) {
    case kNodeElement: *markup = std::string("<") + t + "/>"; return true;
    case kNodeText:
    case kNodeWhitespace: *markup = EncodeEntities(t, 0); return true;
    case kNodeCData:
      if (strstr(t, "]]>")) return false;
      *markup = std::string("<![CDATA[") + t + "]]>";
      return true;
    case kNodeProcessing: *markup = std::string("<?") + t + "?>"; return true;
    case kNodeComment: *markup = std::string("<!--") + t + "-->"; return true;
    case kNodeDoctype: *markup = t; return true;
    default: return false;
  }
}

// Answers text as a CDATA section; a "]]>" in it is split over two sections.
std::string XmlDoc::WrapCData(const char* text) {
  std::string out = "<![CDATA[";
  const char* t = text ? text : "";
  for (const char* p = t; *p;) {
    if (strncmp(p, "]]>", 3) == 0) {
      out += "]]]]><![CDATA[>";
      p += 3;
    } else {
      out += *p++;
    }
  }
  out += "]]>";
  return out;
}

// Answers the markup between the tags of entry (the whole text for 0), or ""
// for an entry out of range.
std::string XmlDoc::InnerMarkup(int entry) {
  if (index_.size == 0 || entry < 0 || entry >= next_free_) return std::string();
  if (entry == 0) return text_;
  int from = ContentStart(entry), to = ContentEnd(entry);
  if (to <= from) return std::string();
  return text_.substr((size_t)from, (size_t)(to - from));
}

// Answers the markup of element entry from its start tag to its end, with the
// blanks after it, or "" for an entry out of range.
std::string XmlDoc::ElementMarkup(int entry) {
  if (index_.size == 0 || entry <= 0 || entry >= next_free_) return std::string();
  int start = E(entry).start;
  int end = ElementEnd(entry);
  end += BlanksAfter(end);
  return text_.substr((size_t)start, (size_t)(end - start));
}

// Sets the text of element entry to value (escaped, or as CDATA with
// kEditCData); with a current node it replaces that node's text. False when
// entry is out of range, freed or has child elements.
bool XmlDoc::PutText(int entry, const char* value, int flags) {
  if (index_.size == 0 || entry < 0 || entry >= next_free_) return false;
  if (entry == current_ && node_length_ != 0) {
    std::string markup;
    if (!NodeMarkup(node_type_, value, &markup)) return false;
    ReplaceRange(node_offset_, node_length_, markup);
    GrowLengths(parent_, current_, (int)markup.size() - node_length_);
    node_length_ = (int)markup.size();
    return true;
  }
  if (entry == 0 || (E(entry).flags & kEntryFreed) || E(entry).child) return false;
  std::string content = (flags & kEditCData) ? WrapCData(value) : EncodeEntities(value, 0);
  OpenContent(entry);
  if (EndTagLength(entry) == 0) return false;
  int from = ContentStart(entry), to = ContentEnd(entry);
  ReplaceRange(from, to - from, content);
  ShiftAfter(entry, 0, (int)content.size() - (to - from));
  E(entry).flags &= ~kEntryIllFormed;
  return true;
}

// PutText with a whole number written in decimal.
bool XmlDoc::PutText(int entry, int value, int flags) {
  return PutText(entry, std::to_string(value).c_str(), flags);
}

// Replaces the content of the current element by markup and parses it into
// new child entries. False when there is no current element or the markup
// does not parse.
bool XmlDoc::PutInnerMarkup(const char* markup) {
  if (index_.size == 0 || !current_) return false;
  int e = current_;
  for (int c = E(e).child; c;) {
    int next = E(c).next;
    FreeSubtree(c);
    c = next;
  }
  E(e).child = 0;
  OpenContent(e);
  if (EndTagLength(e) == 0) return false;
  std::string text = markup ? markup : "";
  int from = ContentStart(e), to = ContentEnd(e);
  ReplaceRange(from, to - from, text);
  ShiftAfter(e, 0, (int)text.size() - (to - from));
  uint32_t failed = E(e).flags & kEntryParseFailed;
  E(e).flags &= ~kEntryIllFormed;
  std::string result = result_;
  int first_new = next_free_;
  ScanCursor cursor(text.data(), (int32_t)text.size(), flags_);
  ParseElements(e, &cursor);
  bool ok = !(E(e).flags & kEntryParseFailed);
  E(e).flags = (E(e).flags & ~kEntryParseFailed) | failed;
  result_ = result;
  for (int n = first_new; n < next_free_; ++n) E(n).start += from;
  SetPosition(parent_, e, 0);
  PurgePositions();
  return ok;
}

// Sets attribute name of element entry to value (escaped, in double quotes),
// replacing its value or adding it after the last attribute. False for an
// entry out of range or freed, an empty name, or a start tag grown too long.
bool XmlDoc::PutAttribute(int entry, const char* name, const char* value, int flags) {
  if (index_.size == 0 || entry <= 0 || entry >= next_free_ || !name || !*name) return false;
  if (E(entry).flags & kEntryFreed) return false;
  int start = E(entry).start;
  int tag = StartTagLength(entry);
  std::string quoted(1, '"');
  quoted += EncodeEntities(value ? value : "", flags | kEditQuotes);
  quoted += '"';
  ScanCursor c(text_.data(), start + tag, flags_);
  c.pos = start + 1;
  int at, length;
  std::string inserted;
  if (c.FindAttribute(name, 0)) {
    bool has_value = (c.flags & kCursorQuoted) || c.token_start != c.attribute_offset + c.attribute_blanks;
    if (has_value && (c.flags & kCursorQuoted)) {
      at = c.token_start - 1;
      length = c.token_end - c.token_start + 3;
      if (at + length > start + tag - 1) length = start + tag - 1 - at;  // a value left open
    } else if (has_value) {
      at = c.token_start;
      length = c.token_end - c.token_start + 1;
    } else {
      at = c.token_end + 1;
      length = 0;
      quoted = "=" + quoted;
    }
    inserted = quoted;
  } else {
    // After the last attribute: before "/>" or ">" and the blanks before them.
    at = start + tag - 1;
    if (at > start && text_[(size_t)at - 1] == '/') --at;
    while (at > start + 1 && IsBlank(text_[(size_t)at - 1])) --at;
    length = 0;
    inserted = std::string(" ") + name + "=" + quoted;
  }
  ReplaceRange(at, length, inserted);
  int delta = (int)inserted.size() - length;
  if (tag + delta > kMaxStartTag) return false;
  E(entry).tag_lengths = (E(entry).tag_lengths & ~(uint32_t)kMaxStartTag) | (uint32_t)(tag + delta);
  ShiftAfter(entry, 0, delta);
  return true;
}

// PutAttribute with a whole number written in decimal.
bool XmlDoc::PutAttribute(int entry, const char* name, int value, int flags) {
  return PutAttribute(entry, name, std::to_string(value).c_str(), flags);
}

// Adds element name with text value (empty when value is null) after the
// current element, or after the current child with kEditChild, and makes it
// current there. False without a document, a name, or a current element for
// kEditChild.
bool XmlDoc::NewElement(const char* name, const char* value, int flags) {
  if (index_.size == 0 || !name || !*name) return false;
  std::string markup = std::string("<") + name;
  if (value) {
    markup += ">";
    markup += (flags & kEditCData) ? WrapCData(value) : EncodeEntities(value, 0);
    markup += std::string("</") + name + ">";
  } else if (flags & kEditNoEndTag) {
    markup += ">";
  } else {
    markup += (flags & kEditSpacedEmpty) ? " />" : "/>";
  }
  bool as_child = (flags & kEditChild) != 0;
  if (as_child && !current_) return false;
  int parent = as_child ? current_ : parent_;
  int after = as_child ? child_ : current_;
  int first = InsertParsed(parent, after, markup, flags, nullptr);
  if (!first) return false;
  if (as_child)
    SetPosition(parent_, current_, first);
  else
    SetPosition(parent_, first, 0);
  return true;
}

// NewElement with a whole number written in decimal.
bool XmlDoc::NewElement(const char* name, int value, int flags) {
  return NewElement(name, std::to_string(value).c_str(), flags);
}

// Adds markup after the current element (or child with kEditChild) and parses
// it; the first new element becomes current. True only when the markup is
// one well-formed element.
bool XmlDoc::NewSubdocument(const char* markup, int flags) {
  if (index_.size == 0 || !markup || !*markup) return false;
  bool as_child = (flags & kEditChild) != 0;
  if (as_child && !current_) return false;
  int parent = as_child ? current_ : parent_;
  int after = as_child ? child_ : current_;
  bool well_formed = false;
  int first = InsertParsed(parent, after, markup, flags, &well_formed);
  if (first) {
    if (as_child)
      SetPosition(parent_, current_, first);
    else
      SetPosition(parent_, first, 0);
  }
  return first != 0 && well_formed;
}

// Adds a node of type with text after the current node, or after the current
// element when there is none; an element becomes current, any other node the
// current node. False for markup NodeMarkup refuses.
bool XmlDoc::NewNode(int type, const char* text, int flags) {
  if (index_.size == 0) return false;
  std::string markup;
  if (!NodeMarkup(type, text, &markup)) return false;
  if (type == kNodeElement) {
    int first = InsertParsed(parent_, current_, markup, flags, nullptr);
    if (!first) return false;
    SetPosition(parent_, first, 0);
    return true;
  }
  int at;
  if (node_length_ != 0) {
    at = node_offset_ + node_length_;
    ReplaceRange(at, 0, markup);
    GrowLengths(parent_, current_, (int)markup.size());
  } else {
    at = InsertMarkup(parent_, current_, markup, flags | kEditNoLineBreak);
  }
  node_type_ = type == kNodeWhitespace && markup.find_first_not_of(" \t\r\n") != std::string::npos
                   ? kNodeText : type;
  node_offset_ = at;
  node_length_ = (int)markup.size();
  return true;
}

// Removes the current node (not an element) from the text. When it was a
// stray end tag and the parent's content is whole now, the parent is no
// longer marked ill-formed. False without a current node.
bool XmlDoc::CutNodeRange() {
  if (node_length_ == 0) return false;
  bool stray = node_type_ == kNodeStrayEndTag;
  int length = node_length_;
  ReplaceRange(node_offset_, length, std::string());
  GrowLengths(parent_, current_, -length);
  node_type_ = current_ ? kNodeElement : 0;
  node_offset_ = 0;
  node_length_ = 0;
  if (stray && parent_ >= 0) {
    // Is the parent's content whole now?
    int end = ContentEnd(parent_);
    ScanCursor c(text_.data(), end, flags_);
    c.pos = ContentStart(parent_);
    int element = E(parent_).child;
    NodeToken node;
    bool whole = true;
    while (c.pos < end) {
      if (element && E(element).start == c.pos) {
        c.pos = ElementEnd(element);
        element = E(element).next;
        continue;
      }
      int type = ScanNode(&c, &node);
      if (type == kNodeEndOfText) break;
      if (type == kNodeBad || type == kNodeEndTag || type == kNodeElement) {
        whole = false;
        break;
      }
    }
    if (whole) E(parent_).flags &= ~kEntryIllFormed;
  }
  return true;
}

// Removes the current node, or the current element when there is no node.
bool XmlDoc::CutNode() {
  if (node_length_ != 0) return CutNodeRange();
  return CutElement();
}

// Makes this document a copy of other: text, position, index and saved
// positions.
void XmlDoc::CopyFrom(const XmlDoc& other) {
  if (&other == this) return;
  text_ = other.text_;
  result_ = other.result_;
  parent_ = other.parent_;
  current_ = other.current_;
  child_ = other.child_;
  next_free_ = other.next_free_;
  free_list_ = other.free_list_;
  node_type_ = other.node_type_;
  node_offset_ = other.node_offset_;
  node_length_ = other.node_length_;
  flags_ = other.flags_;
  for (int i = 0; i < index_.slots; ++i) free(index_.segments[i]);
  free(index_.segments);
  index_ = ElementIndex();
  if (other.index_.slots > 0) {
    index_.segments = static_cast<ElementEntry**>(calloc((size_t)other.index_.slots, sizeof(ElementEntry*)));
    if (index_.segments) {
      index_.slots = other.index_.slots;
      for (int i = 0; i < other.index_.slots; ++i) {
        if (!other.index_.segments[i]) continue;
        int64_t count = (int64_t)other.index_.size - (int64_t)i * kSegmentEntries;
        bool last = count <= kSegmentEntries;
        if (!last) count = kSegmentEntries;
        if (count <= 0) break;
        // Every segment but the last is full.
        index_.segments[i] = static_cast<ElementEntry*>(malloc((size_t)count * sizeof(ElementEntry)));
        if (index_.segments[i])
          memcpy(index_.segments[i], other.index_.segments[i], (size_t)count * sizeof(ElementEntry));
      }
      index_.size = other.index_.size;
    }
  }
  maps_.clear();
  for (const auto& m : other.maps_) maps_.push_back(m ? std::make_unique<PositionMap>(*m) : nullptr);
}

}  // namespace pludekxml
