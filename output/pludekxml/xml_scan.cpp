// The tokenizer of the XML document: splits a text into nodes (tags, text,
// whitespace, CDATA sections, processing instructions, comments, document
// types) and reports ill-formed markup with its offset. It advances by whole
// characters of the ANSI code page, so a trail byte is never taken for a
// markup sign; a single-byte code page takes a faster path, 16 bytes at a time.
#include <platform/codepage.h>

#include <cstring>

#include "xml_doc.h"
#include "xml_scan_inline.h"

namespace pludekxml {

using scan::IsBlank;

// Signs that end a name for ReadName.
static inline bool IsNameSign(unsigned char c) {
  switch (c) {
    case '<': case '>': case '=': case '\\': case '/': case '?': case '!': case '"': case '\'':
    case ';':
      return true;
    default:
      return false;
  }
}

// Whether a lead-byte table has any lead byte: every double-byte code page
// has some in each of these rows.
static bool HasLeadBytes(const uint8_t* lead) {
  for (int b = 0x81; b < 0x100; b += 0x10)
    if (lead[b]) return true;
  return false;
}

// A cursor at the start of len bytes of text, with the document flags f and
// the lead bytes of the ANSI code page.
ScanCursor::ScanCursor(const char* t, int32_t len, uint32_t f)
    : text(t), length(len), flags(f), lead(plat::lead_byte_table(0)), double_byte(HasLeadBytes(lead)) {}

// Moves past blanks; false when the text ends there.
bool ScanCursor::SkipBlanks() {
  while (pos < length && IsBlank((unsigned char)text[pos])) ++pos;
  return pos < length;
}

// Reads the next word after blanks as the token: a name up to a blank or
// sign, or one sign alone. False when only blanks are left.
bool ScanCursor::ReadName() {
  flags &= ~kCursorQuoted;
  if (!SkipBlanks()) return false;
  token_start = pos;
  unsigned char c = (unsigned char)text[pos];
  if (IsNameSign(c)) {
    token_end = pos;
    ++pos;
    return true;
  }
  while (pos < length) {
    c = (unsigned char)text[pos];
    if (IsBlank(c) || IsNameSign(c)) break;
    pos += CharLength(pos);
  }
  if (pos > length) pos = length;
  token_end = pos - 1;
  return true;
}

// Answers the token's characters ("" for an empty token).
std::string ScanCursor::TokenText() const {
  if (token_end < token_start) return std::string();
  return std::string(text + token_start, (size_t)(token_end - token_start + 1));
}

// The ASCII lower-case letter of c; other characters as they are.
static inline unsigned char Lower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

// True when the token is name, or name's start up to a blank, "=", "/", "["
// or "]" (ASCII case does not count with kDocIgnoreCase).
bool ScanCursor::NameMatches(const char* name) const {
  if (!name) return false;
  int n = token_end - token_start + 1;
  if (n < 0) n = 0;
  const char* t = text + token_start;
  if (flags & kDocIgnoreCase) {
    bool exact = false;
    for (int i = 0; i < n; ++i) {
      unsigned char a = (unsigned char)t[i], b = (unsigned char)name[i];
      if (b == 0) return false;
      if (exact || a >= 0x80 || b >= 0x80) {
        if (a != b) return false;
        if (a >= 0x80) exact = true;
      } else if (Lower(a) != Lower(b)) {
        return false;
      }
    }
  } else {
    for (int i = 0; i < n; ++i)
      if (name[i] == 0 || t[i] != name[i]) return false;
  }
  char after = name[n];
  return after == 0 || after == ' ' || after == '=' || after == '/' || after == '[' || after == ']';
}

// Reads on in a tag from pos for attribute name (or the attribute number
// index from 0 when name is empty) and makes its value the token (quoted
// values flagged kCursorQuoted; the name itself when it has no value). False
// when the tag holds no such attribute.
bool ScanCursor::FindAttribute(const char* name, int index) {
  bool want_name = name && *name;
  int number = -1;      // words that were attribute names, counted from 0
  bool found = false;   // the last attribute name was the one searched
  bool first = true;    // the tag name comes first
  int32_t found_start = 0, found_end = -1;
  while (pos < length) {
    int32_t before = pos;
    if (!SkipBlanks()) break;
    unsigned char c = (unsigned char)text[pos];
    if (c == '"' || c == '\'') {
      // A quoted value.
      int32_t q = pos + 1;
      while (q < length && (unsigned char)text[q] != c) q += CharLength(q);
      if (found) {
        token_start = pos + 1;
        token_end = (q < length ? q : length) - 1;
        flags |= kCursorQuoted;
        pos = q < length ? q + 1 : length;
        return true;
      }
      pos = q < length ? q + 1 : length;
      continue;
    }
    if (c == '>' || c == '/' || c == '?') {
      if (found) {
        token_start = found_start;
        token_end = found_end;
        return true;
      }
      return false;
    }
    if (c == '=') {
      ++pos;
      // An unquoted value ends at a blank or ">".
      if (pos < length && (unsigned char)text[pos] != '"' && (unsigned char)text[pos] != '\'' &&
          !IsBlank((unsigned char)text[pos])) {
        int32_t q = pos;
        while (q < length && !IsBlank((unsigned char)text[q]) && text[q] != '>') q += CharLength(q);
        if (q > length) q = length;
        if (found) {
          token_start = pos;
          token_end = q - 1;
          pos = q;
          return true;
        }
        pos = q;
      }
      continue;
    }
    // A word: the tag name or an attribute name.
    if (found) {
      // The found attribute has no value.
      token_start = found_start;
      token_end = found_end;
      pos = before;
      return true;
    }
    int32_t blanks_at = before;
    int32_t w = pos;
    while (w < length) {
      unsigned char d = (unsigned char)text[w];
      if (d == '=' || IsBlank(d) || d == '>' || d == '/' || d == '?') break;
      w += CharLength(w);
    }
    if (w > length) w = length;
    if (w == pos) {  // a sign that starts no word
      ++pos;
      continue;
    }
    token_start = pos;
    token_end = w - 1;
    pos = w;
    if (first) {
      first = false;
      continue;
    }
    ++number;
    if (want_name ? NameMatches(name) : number == index) {
      found = true;
      found_start = token_start;
      found_end = token_end;
      attribute_offset = blanks_at;
      attribute_blanks = token_start - blanks_at;
      // Look for "=" after blanks.
      int32_t q = pos;
      while (q < length && IsBlank((unsigned char)text[q])) ++q;
      if (q >= length || text[q] != '=') {
        token_start = found_start;
        token_end = found_end;
        return true;
      }
    }
  }
  if (found) {
    token_start = found_start;
    token_end = found_end;
    return true;
  }
  return false;
}

// Sets the node's text to "<kind> at offset <offset><tail>".
void scan::Message(NodeToken* node, const char* kind, int32_t offset, const char* tail) {
  node->text = kind;
  node->text += " at offset ";
  node->text += std::to_string(offset);
  node->text += tail;
}

// Fetches the lead bytes of the ANSI code page when the cursor has none yet.
void PrepareCursor(ScanCursor* cursor) {
  if (cursor->lead == nullptr) {
    cursor->lead = plat::lead_byte_table(0);
    cursor->double_byte = HasLeadBytes(cursor->lead);
  }
}

// Scans the next node at the cursor (see Scan), with the lead-byte table
// fetched when the cursor has none yet.
int ScanNode(ScanCursor* cursor, NodeToken* node) {
  PrepareCursor(cursor);
  return cursor->double_byte ? scan::Scan<true>(cursor, node) : scan::Scan<false>(cursor, node);
}

}  // namespace pludekxml
