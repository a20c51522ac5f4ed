// The tokenizer of the XML document: splits a text into nodes (tags, text,
// whitespace, CDATA sections, processing instructions, comments, document
// types) and reports ill-formed markup with its offset. It advances by whole
// characters of the ANSI code page, so a trail byte is never taken for a
// markup sign; a single-byte code page takes a faster path, 16 bytes at a time.
#include <platform/codepage.h>

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "xml_doc.h"

namespace pludekxml {

// Blank, tab, line feed or carriage return.
static inline bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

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

// Character classes of the single-byte fast paths.
namespace {
constexpr uint8_t kNameEnd = 1;   // ends a tag name: blank, "/", ">"
constexpr uint8_t kTagSign = 2;   // matters inside a start tag: ">", "/", "="
constexpr uint8_t kValueEnd = 4;  // ends an unquoted value: blank, ">"
constexpr uint8_t kTextStop = 8;  // ends a text node: "<", ">"
constexpr uint8_t kBlank = 16;    // blank, tab, line feed, carriage return
struct Classes {
  uint8_t of[256] = {};
  // Sets each character's classes.
  constexpr Classes() {
    for (unsigned char c : {' ', '\t', '\n', '\r'}) of[c] |= kNameEnd | kValueEnd | kBlank;
    of[(unsigned char)'<'] |= kTextStop;
    of[(unsigned char)'>'] |= kTextStop;
    of[(unsigned char)'/'] |= kNameEnd | kTagSign;
    of[(unsigned char)'>'] |= kNameEnd | kTagSign | kValueEnd;
    of[(unsigned char)'='] |= kTagSign;
  }
};
constexpr Classes kClasses;
}  // namespace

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

namespace {

// The first byte at or after p (below n) that is one of the signs, or n:
// 16 bytes at a time where the processor compares them side by side, the
// rest one by one with the class table (cls: the classes of exactly these
// signs).
template <char... Signs>
inline int32_t FirstOf(const char* s, int32_t p, int32_t n, uint8_t cls) {
#ifdef __SSE2__
  while (p + 16 <= n) {
    __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + p));
    __m128i hit = _mm_setzero_si128();
    ((hit = _mm_or_si128(hit, _mm_cmpeq_epi8(block, _mm_set1_epi8(Signs)))), ...);
    unsigned mask = (unsigned)_mm_movemask_epi8(hit);
    if (mask) return p + __builtin_ctz(mask);
    p += 16;
  }
#endif
  while (p < n && !(kClasses.of[(unsigned char)s[p]] & cls)) ++p;
  return p;
}

// The position of the first ch at or after p, or -1.
template <bool DB>
inline int32_t FindChar(const ScanCursor& c, int32_t p, char ch) {
  if (!DB) {
    // Most values and tags are short: a few bytes inline before memchr.
    int32_t stop = c.length - p < 16 ? c.length : p + 16;
    for (; p < stop; ++p)
      if (c.text[p] == ch) return p;
    if (p >= c.length) return -1;
    const void* hit = memchr(c.text + p, ch, (size_t)(c.length - p));
    return hit ? (int32_t)(static_cast<const char*>(hit) - c.text) : -1;
  }
  while (p < c.length) {
    if (c.text[p] == ch) return p;
    p += c.CharLength(p);
  }
  return -1;
}

// The end of a node that stops at the next ">" (included) or just before the
// next "<"; the text's end when there is neither.
template <bool DB>
inline int32_t TextEnd(const ScanCursor& c, int32_t p, bool* at_end) {
  *at_end = false;
  if (!DB) {
    p = FirstOf<'<', '>'>(c.text, p, c.length, kTextStop);
    if (p >= c.length) {
      *at_end = true;
      return c.length;
    }
    return c.text[p] == '>' ? p + 1 : p;
  }
  while (p < c.length) {
    char ch = c.text[p];
    if (ch == '<') return p;
    if (ch == '>') return p + 1;
    p += c.CharLength(p);
  }
  *at_end = true;
  return c.length;
}

// The ">" that completes a terminator: the characters ending at the ">"
// must be the terminator (of length 1 to 3).
template <bool DB>
inline int32_t FindTerminator(const ScanCursor& c, int32_t from, int32_t node_start, const char* term,
                              int term_length) {
  int32_t p = from;
  for (;;) {
    int32_t gt = FindChar<DB>(c, p, '>');
    if (gt < 0) return -1;
    int32_t first = gt - (term_length - 1);
    if (first >= node_start && memcmp(c.text + first, term, (size_t)term_length) == 0) return gt;
    p = gt + 1;
  }
}

// The end of a tag name or processing-instruction target that starts at p:
// the first blank, "/" or ">" (a multi-byte character is passed whole).
template <bool DB>
inline int32_t NameEnd(const ScanCursor& c, int32_t p) {
  const char* s = c.text;
  const int32_t n = c.length;
  if (!DB) return FirstOf<' ', '\t', '\n', '\r', '/', '>'>(s, p, n, kNameEnd);
  while (p < n) {
    unsigned char d = (unsigned char)s[p];
    if (IsBlank(d) || d == '/' || d == '>') break;
    p += c.CharLength(p);
  }
  return p > n ? n : p;
}

// Sets the node's text to "<kind> at offset <offset><tail>".
void Message(NodeToken* node, const char* kind, int32_t offset, const char* tail) {
  node->text = kind;
  node->text += " at offset ";
  node->text += std::to_string(offset);
  node->text += tail;
}

// Scans the node at the cursor into *node and moves the cursor past it;
// DB is whether the code page has lead bytes. Answers the node type
// (kNodeEndOfText at the end, kNodeBad with a message for bad markup).
template <bool DB>
int Scan(ScanCursor* cursor, NodeToken* node) {
  const ScanCursor& c = *cursor;
  const char* s = c.text;
  const int32_t n = c.length;
  const int32_t p = c.pos;
  node->flags = 0;
  node->start = p;
  auto finish = [&](int type, int32_t end) {
    if (end > n) end = n;
    cursor->pos = end;
    node->length = end - p;
    node->type = type;
    return type;
  };
  auto unterminated = [&](const char* kind) {
    Message(node, kind, p, " unterminated");
    return finish(kNodeBad, n);
  };
  // A bad node ends at the next ">" (included) or just before the next "<".
  auto bad = [&](const char* kind, int32_t from) {
    node->text = "Incorrect ";
    node->text += kind;
    node->text += " at offset ";
    node->text += std::to_string(p);
    bool at_end = false;
    int32_t end = TextEnd<DB>(c, from, &at_end);
    if (at_end) return unterminated("tag");
    return finish(kNodeBad, end);
  };
  if (p >= n) {
    node->text.clear();
    return finish(kNodeEndOfText, p);
  }
  unsigned char ch = (unsigned char)s[p];
  if (ch != '<') {
    node->text.clear();
    int32_t q = p;
    if (IsBlank(ch)) {
      while (q < n && (kClasses.of[(unsigned char)s[q]] & kBlank)) ++q;
      if (q >= n || s[q] == '<') return finish(kNodeWhitespace, q);
    }
    bool at_end;
    return finish(kNodeText, TextEnd<DB>(c, q, &at_end));
  }
  if (p + 1 >= n) return unterminated("tag");
  unsigned char c2 = (unsigned char)s[p + 1];
  if ((c2 >= 'A' && c2 <= 'Z') || c2 > 0x60 || c2 == '_' || c2 == ':') {
    // Start tag: the name, then the attributes up to ">".
    int32_t q = NameEnd<DB>(c, p + 1);
    int32_t name_end = q;
    node->name_start = p + 1;
    node->name_length = name_end - p - 1;
    if (!c.names_by_offset) node->text.assign(s + p + 1, (size_t)(name_end - p - 1));
    while (q < n) {
      if (DB) {
        unsigned char d = (unsigned char)s[q];
        if (!(kClasses.of[d] & kTagSign)) {
          q += c.CharLength(q);
          continue;
        }
      } else {
        q = FirstOf<'>', '/', '='>(s, q, n, kTagSign);
        if (q >= n) break;
      }
      unsigned char d = (unsigned char)s[q];
      // The character before: the end of the name, a blank, a closing quote,
      // the end of a value.
      unsigned char prev = (unsigned char)s[q - 1];
      if (d == '>') {
        // "/>" makes an empty element when the "/" follows the name, a blank
        // or a quote; after other characters it belongs to a value.
        if (q - 1 > p && prev == '/') {
          unsigned char before = (unsigned char)s[q - 2];
          if (q - 1 == name_end || IsBlank(before) || before == '"' || before == '\'') node->flags |= kTokenEmpty;
        }
        return finish(kNodeElement, q + 1);
      }
      if (d == '/') {
        ++q;
        continue;
      }
      // "=": a value follows, unless directly after another "=".
      ++q;
      if (prev == '=') continue;
      while (q < n && IsBlank((unsigned char)s[q])) ++q;
      if (q >= n) break;
      unsigned char v = (unsigned char)s[q];
      if (v == '"' || v == '\'') {
        int32_t close = FindChar<DB>(c, q + 1, (char)v);
        if (close < 0) break;
        q = close + 1;
        continue;
      }
      // An unquoted value runs to the next blank (or the tag's ">"); a "/"
      // in it is part of it.
      while (q < n && !(kClasses.of[(unsigned char)s[q]] & kValueEnd)) q += DB ? c.CharLength(q) : 1;
      if (q > n) q = n;
      if (q < n && s[q] == '>' && s[q - 1] == '/') return finish(kNodeElement, q + 1);
    }
    return unterminated("Element tag");
  }
  if (c2 == '/') {
    // End tag: its name stays as the cursor's token.
    int32_t q = NameEnd<DB>(c, p + 2);
    cursor->token_start = p + 2;
    cursor->token_end = q - 1;
    node->text.clear();
    int32_t gt = FindChar<DB>(c, q, '>');
    if (gt < 0) return unterminated("Element end tag");
    return finish(kNodeEndTag, gt + 1);
  }
  if (c2 == '?') {
    int32_t q = NameEnd<DB>(c, p + 2);
    node->text.assign(s + p + 2, (size_t)(q - p - 2));
    int32_t gt = FindTerminator<DB>(c, p + 2, p, "?>", 2);
    if (gt < 0) return unterminated("Processing instruction");
    return finish(kNodeProcessing, gt + 1);
  }
  if (c2 != '!') return bad("tag name character", p + 1);
  node->text.clear();
  if (p + 2 >= n) return unterminated("tag");
  unsigned char c3 = (unsigned char)s[p + 2];
  // A comment or a CDATA section: the fourth character it needs (else the
  // tag is bad), then everything up to its three-character terminator.
  auto enclosed = [&](char fourth, const char* bad_kind, const char* terminator, const char* kind,
                      int type) {
    if (p + 3 >= n) return unterminated("tag");
    if (s[p + 3] != fourth) return bad(bad_kind, p + 3);
    int32_t gt = FindTerminator<DB>(c, p + 4, p, terminator, 3);
    if (gt < 0) return unterminated(kind);
    return finish(type, gt + 1);
  };
  if (c3 == '-') return enclosed('-', "comment tag", "-->", "Comment", kNodeComment);
  if (c3 == '[') return enclosed('C', "tag", "]]>", "CDATA Section", kNodeCData);
  if (c3 == 'D') {
    // Document type: nested declarations ("<" ... ">", comments, quoted
    // values inside them) do not end it; the first ">" outside them does.
    int32_t q = p + 3;
    bool nested = false;
    while (q < n) {
      unsigned char d = (unsigned char)s[q];
      if (!nested) {
        if (d == '>') return finish(kNodeDoctype, q + 1);
        if (d == '<') {
          if (q + 3 < n && s[q + 1] == '!' && s[q + 2] == '-' && s[q + 3] == '-') {
            int32_t gt = FindTerminator<DB>(c, q + 4, q, "-->", 3);
            if (gt < 0) break;
            q = gt + 1;
            continue;
          }
          nested = true;
        }
      } else if (d == '"' || d == '\'') {
        int32_t close = FindChar<DB>(c, q + 1, (char)d);
        if (close < 0) break;
        q = close + 1;
        continue;
      } else if (d == '>') {
        nested = false;
      }
      q += DB ? c.CharLength(q) : 1;
    }
    return unterminated("Doctype");
  }
  if (c3 == 'E' || c3 == 'A' || c3 == 'N') {
    int32_t gt = FindChar<DB>(c, p + 3, '>');
    if (gt < 0) return unterminated("Doctype");
    return finish(kNodeDoctype, gt + 1);
  }
  return bad("! tag", p + 2);
}

}  // namespace

// Scans the next node at the cursor (see Scan), with the lead-byte table
// fetched when the cursor has none yet.
int ScanNode(ScanCursor* cursor, NodeToken* node) {
  if (cursor->lead == nullptr) {
    cursor->lead = plat::lead_byte_table(0);
    cursor->double_byte = HasLeadBytes(cursor->lead);
  }
  return cursor->double_byte ? Scan<true>(cursor, node) : Scan<false>(cursor, node);
}

}  // namespace pludekxml
