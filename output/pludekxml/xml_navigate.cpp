// Moving through a parsed XML document: finding elements by name among
// siblings and children, going into and out of elements, node-by-node
// navigation, names, attributes, element paths, texts and saved positions.
#include <cstring>

#include "xml_doc.h"

namespace pludekxml {

// Answers the first child of parent after the child `after` (from the first
// child when after is 0) named name (any name when name is empty), or 0.
int XmlDoc::FindNamedSibling(int parent, int after, const char* name) {
  int e = after ? E(after).next : E(parent).child;
  if (!name || !*name) return e;
  for (; e; e = E(e).next) {
    ScanCursor c = Cursor(E(e).start + 1);
    if (c.ReadName() && c.NameMatches(name)) return e;
  }
  return 0;
}

// Moves to the next element named name (any with no name) among the current
// element's siblings. False when there is none.
bool XmlDoc::FindElement(const char* name) {
  if (index_.size == 0 || next_free_ <= 1) return false;
  int hit = FindNamedSibling(parent_, current_, name);
  if (!hit) return false;
  SetPosition(E(hit).parent, hit, 0);
  return true;
}

// Moves to the next child named name (any with no name) of the current
// element, first finding an element when there is none. False when there is
// no such child.
bool XmlDoc::FindChildElement(const char* name) {
  if (current_ == 0 && !FindElement(nullptr)) return false;
  int hit = FindNamedSibling(current_, child_, name);
  if (!hit) return false;
  SetPosition(E(current_).parent, current_, hit);
  return true;
}

// Goes into the current element: it becomes the parent, its current child
// the current element. False when the current node is no element.
bool XmlDoc::EnterElement() {
  if (node_type_ != kNodeElement || current_ == 0) return false;
  SetPosition(current_, child_, 0);
  return true;
}

// Goes out to the parent: it becomes the current element, the element left
// its current child. False at the top.
bool XmlDoc::LeaveElement() {
  if (parent_ == 0) return false;
  SetPosition(E(parent_).parent, parent_, current_);
  return true;
}

// Where the content of entry begins in the text (0 for the document).
int XmlDoc::ContentStart(int entry) { return entry == 0 ? 0 : E(entry).start + StartTagLength(entry); }

// Where the content of entry ends in the text (its end for the document).
int XmlDoc::ContentEnd(int entry) {
  if (entry == 0) return (int)text_.size();
  return E(entry).start + E(entry).length - EndTagLength(entry);
}

// Where element entry ends in the text, behind its end tag.
int XmlDoc::ElementEnd(int entry) { return E(entry).start + E(entry).length; }

// The text of a node as TextOf gives it: markers taken off, text decoded.
bool XmlDoc::NodeText(int type, int offset, int length, std::string* out) {
  const char* s = text_.data() + offset;
  auto inner = [&](int head, int tail) {
    if (length < head + tail)
      out->clear();
    else
      out->assign(s + head, (size_t)(length - head - tail));
  };
  switch (type) {
    case kNodeComment: inner(4, 3); break;
    case kNodeProcessing: inner(2, 2); break;
    case kNodeCData: inner(9, 3); break;
    case kNodeText: *out = DecodeEntities(s, length); break;
    case kNodeStrayEndTag: inner(2, 1); break;
    default: out->assign(s, (size_t)length); break;
  }
  return true;
}

// Answers the text of entry: of the current node when one is set, else the
// decoded text and CDATA inside an element without child elements; "" for
// anything else.
std::string XmlDoc::TextOf(int entry) {
  std::string out;
  if (index_.size == 0 || entry < 0 || entry >= next_free_) return out;
  if (entry == current_ && node_length_ != 0) {
    NodeText(node_type_, node_offset_, node_length_, &out);
    return out;
  }
  if (entry == 0) return out;
  const ElementEntry& e = E(entry);
  if (e.child || e.length == StartTagLength(entry)) return out;
  int from = ContentStart(entry);
  int to = ContentEnd(entry);
  if (to <= from) return out;
  const char* s = text_.data();
  if (!memchr(s + from, '<', (size_t)(to - from))) return DecodeEntities(s + from, to - from);
  ScanCursor c(s, to, flags_);
  c.pos = from;
  NodeToken node;
  for (;;) {
    int type = ScanNode(&c, &node);
    if (type == kNodeEndOfText) break;
    if (type == kNodeText) {
      out += DecodeEntities(s + node.start, node.length);
    } else if (type == kNodeCData) {
      if (node.length >= 12) out.append(s + node.start + 9, (size_t)(node.length - 12));
    }
  }
  return out;
}

// Scans the nodes of the parent's content after the current element or node.
int XmlDoc::NextNode(int kinds) {
  if (index_.size == 0) return 0;
  int from;
  if (node_length_ != 0)
    from = node_offset_ + node_length_;
  else if (current_)
    from = ElementEnd(current_);
  else
    from = ContentStart(parent_);
  int end = ContentEnd(parent_);
  int element = current_ ? E(current_).next : E(parent_).child;
  ScanCursor c(text_.data(), end, flags_);
  c.pos = from;
  NodeToken node;
  for (;;) {
    if (c.pos >= end) return 0;
    // The next element of the index starts here: take it whole.
    if (element && E(element).start == c.pos) {
      int e = element;
      SetPosition(parent_, e, 0);
      if (kinds == 0 || (kinds & kNodeElement)) return kNodeElement;
      c.pos = ElementEnd(e);
      element = E(e).next;
      continue;
    }
    int type = ScanNode(&c, &node);
    if (type == kNodeEndOfText) return 0;
    int as = type;
    if (type == kNodeEndTag) as = kNodeStrayEndTag;
    if (type == kNodeBad) as = kNodeBadCurrent;
    if (type == kNodeElement) {
      // A start tag that the index does not hold (inside bad markup).
      as = kNodeBadCurrent;
    }
    if (kinds == 0 || (kinds & as)) {
      node_type_ = as;
      node_offset_ = node.start;
      node_length_ = node.length;
      return as;
    }
  }
}

// Answers the name of the current node ("#text", "#cdata-section",
// "#comment", a target or a tag name), or the current element's tag name.
std::string XmlDoc::NodeName() {
  if (node_length_ != 0) {
    const char* s = text_.data() + node_offset_;
    switch (node_type_) {
      case kNodeText:
      case kNodeWhitespace: return "#text";
      case kNodeCData: return "#cdata-section";
      case kNodeComment: return "#comment";
      case kNodeProcessing:
      case kNodeStrayEndTag: {
        ScanCursor c(text_.data(), node_offset_ + node_length_, flags_);
        c.pos = node_offset_ + 2;
        if (!c.ReadName()) return std::string();
        return c.TokenText();
      }
      case kNodeDoctype: {
        ScanCursor c(text_.data(), node_offset_ + node_length_, flags_);
        c.pos = node_offset_ + 2;
        if (!c.ReadName() || !c.ReadName()) return std::string();
        (void)s;
        return c.TokenText();
      }
      default: return std::string();
    }
  }
  return TagName(current_);
}

// Answers the tag name of element entry, or "" for an entry out of range.
std::string XmlDoc::TagName(int entry) {
  if (entry <= 0 || entry >= next_free_ || index_.size == 0) return std::string();
  ScanCursor c = Cursor(E(entry).start + 1);
  if (!c.ReadName()) return std::string();
  return c.TokenText();
}

// Answers the name of attribute n (from 0) of the current element or
// processing instruction, or "" when it has fewer.
std::string XmlDoc::AttributeNameAt(int n) {
  int at;
  int end;
  if (node_length_ != 0) {
    if (node_type_ != kNodeProcessing) return std::string();
    at = node_offset_ + 2;  // after "<?": the target is the first word
    end = node_offset_ + node_length_;
  } else {
    if (!current_) return std::string();
    at = E(current_).start + 1;
    end = E(current_).start + StartTagLength(current_);
  }
  ScanCursor c(text_.data(), end, flags_);
  c.pos = at;
  if (!c.FindAttribute(nullptr, n)) return std::string();
  ScanCursor name(text_.data(), end, flags_);
  name.pos = c.attribute_offset + c.attribute_blanks;
  int w = name.pos;
  while (w < end) {
    char d = text_[(size_t)w];
    if (d == '=' || d == ' ' || d == '\t' || d == '\n' || d == '\r' || d == '>' || d == '/' || d == '?') break;
    w += name.CharLength(w);
  }
  return text_.substr((size_t)name.pos, (size_t)(w - name.pos));
}

// Answers the decoded value of attribute name of element entry (or of the
// current processing instruction), or "" when it has none.
std::string XmlDoc::AttributeValue(int entry, const char* name) {
  int at;
  int end;
  if (node_length_ != 0 && entry == current_) {
    if (node_type_ != kNodeProcessing) return std::string();
    at = node_offset_ + 2;  // after "<?": the target is the first word
    end = node_offset_ + node_length_;
  } else {
    if (entry <= 0 || entry >= next_free_ || index_.size == 0) return std::string();
    at = E(entry).start + 1;
    end = E(entry).start + StartTagLength(entry);
  }
  ScanCursor c(text_.data(), end, flags_);
  c.pos = at;
  if (!name || !*name || !c.FindAttribute(name, 0)) return std::string();
  // An attribute without value gives its name as token: no value then.
  if (!(c.flags & kCursorQuoted) && c.token_start == c.attribute_offset + c.attribute_blanks)
    return std::string();
  if (c.token_end < c.token_start) return std::string();
  return DecodeEntities(text_.data() + c.token_start, c.token_end - c.token_start + 1);
}

// Answers the path of element entry from the top, "/a/b[2]/c", where [n]
// counts the siblings of the same name before it.
std::string XmlDoc::ElementPath(int entry) {
  if (entry <= 0 || entry >= next_free_ || index_.size == 0) return std::string();
  std::vector<int> chain;
  for (int e = entry; e; e = E(e).parent) chain.push_back(e);
  std::string path;
  for (size_t i = chain.size(); i-- > 0;) {
    int e = chain[i];
    std::string name = TagName(e);
    path += '/';
    path += name;
    int rank = 1;
    for (int s = E(E(e).parent).child; s && s != e; s = E(s).next)
      if (TagName(s) == name) ++rank;
    if (rank > 1) {
      path += '[';
      path += std::to_string(rank);
      path += ']';
    }
  }
  return path;
}

// Saved positions.

// Makes saved-position map number map with the given number of buckets,
// unless it exists already.
void XmlDoc::PreparePositionMap(int buckets, int map) {
  if (map < 0 || buckets <= 0) return;
  if ((int)maps_.size() <= map) maps_.resize((size_t)map + 1);
  if (maps_[(size_t)map]) return;
  maps_[(size_t)map] = std::make_unique<PositionMap>();
  maps_[(size_t)map]->buckets.resize((size_t)buckets);
}

// The bucket of a name: the sum of its bytes modulo the number of buckets.
static int NameBucket(const char* name, size_t buckets) {
  unsigned sum = 0;
  for (const char* p = name; *p; ++p) sum += (unsigned char)*p;
  return (int)(sum % buckets);
}

// Saves entry under name in map with flags telling how it is recalled; the
// map is made with 7 buckets when needed. False for no name or a bad map.
bool XmlDoc::StoreAt(const char* name, int map, int entry, uint32_t flags) {
  if (!name || !*name || map < 0) return false;
  PreparePositionMap(7, map);
  PositionMap& m = *maps_[(size_t)map];
  std::vector<PositionSlot>& bucket = m.buckets[(size_t)NameBucket(name, m.buckets.size())];
  for (PositionSlot& s : bucket) {
    if ((s.flags & kSlotUsed) && s.name == name) {
      s.entry = entry;
      s.flags = (s.flags & kSlotLast) | kSlotUsed | flags;
      return true;
    }
  }
  for (PositionSlot& s : bucket) {
    if (!(s.flags & kSlotUsed)) {
      s.name = name;
      s.entry = entry;
      s.flags = (s.flags & kSlotLast) | kSlotUsed | flags;
      return true;
    }
  }
  // A bucket starts with 2 slots; a full one of n slots moves into 2n + 10.
  size_t n = bucket.size();
  size_t grown = n == 0 ? 2 : 2 * n + 10;
  for (PositionSlot& s : bucket) s.flags &= ~kSlotLast;
  bucket.resize(grown);
  bucket.back().flags |= kSlotLast;
  bucket[n].name = name;
  bucket[n].entry = entry;
  bucket[n].flags |= kSlotUsed | flags;
  return true;
}

// Saves the position (current child, current element or parent) under name
// in map.
bool XmlDoc::StorePosition(const char* name, int map) {
  if (child_) return StoreAt(name, map, child_, kSlotChild);
  if (current_) return StoreAt(name, map, current_, kSlotCurrent);
  return StoreAt(name, map, parent_, 0);
}

// Goes back to the position saved under name in map. False when there is
// none or its element has been removed.
bool XmlDoc::RecallPosition(const char* name, int map) {
  if (!name || !*name || map < 0 || map >= (int)maps_.size() || !maps_[(size_t)map]) return false;
  PositionMap& m = *maps_[(size_t)map];
  const std::vector<PositionSlot>& bucket = m.buckets[(size_t)NameBucket(name, m.buckets.size())];
  for (const PositionSlot& s : bucket) {
    if (!(s.flags & kSlotUsed) || s.name != name) continue;
    int e = s.entry;
    if (e < 0 || e >= next_free_ || (E(e).flags & kEntryFreed)) return false;
    if (s.flags & kSlotChild)
      SetPosition(E(E(e).parent).parent, E(e).parent, e);
    else if (s.flags & kSlotCurrent)
      SetPosition(E(e).parent, e, 0);
    else
      SetPosition(e, 0, 0);
    return true;
  }
  return false;
}

// Forgets the saved positions whose elements have been removed.
void XmlDoc::PurgePositions() {
  for (auto& m : maps_) {
    if (!m) continue;
    for (auto& bucket : m->buckets)
      for (PositionSlot& s : bucket)
        if ((s.flags & kSlotUsed) && s.entry > 0 && (s.entry >= next_free_ || (E(s.entry).flags & kEntryFreed)))
          s.flags &= kSlotLast;
  }
}

}  // namespace pludekxml
