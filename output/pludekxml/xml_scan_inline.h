// The node scanner of the XML document, inline for the tokenizer and for the
// parser, which runs it once per markup node of a parse: the character
// classes of the single-byte fast paths, the searches for signs, names and
// terminators, and Scan, which splits off one node.
#pragma once
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "xml_doc.h"

namespace pludekxml {
namespace scan {

// Blank, tab, line feed or carriage return.
inline bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Character classes of the single-byte fast paths.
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

// The first byte at or after p (below n) of one of the classes cls, or n, one
// by one: for the short runs of names and of the pieces between the signs of
// a tag, a byte loop ends sooner than the setup of a comparison 16 bytes
// side by side.
inline int32_t FirstOfClass(const char* s, int32_t p, int32_t n, uint8_t cls) {
  while (p < n && !(kClasses.of[(unsigned char)s[p]] & cls)) ++p;
  return p;
}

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
  return FirstOfClass(s, p, n, cls);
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
inline int32_t FindTerminator(const ScanCursor& c, int32_t from, int32_t node_start,
                              const char* term, int term_length) {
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
  if (!DB) return FirstOfClass(s, p, n, kNameEnd);
  while (p < n) {
    unsigned char d = (unsigned char)s[p];
    if (IsBlank(d) || d == '/' || d == '>') break;
    p += c.CharLength(p);
  }
  return p > n ? n : p;
}

// Sets the node's text to "<kind> at offset <offset><tail>".
void Message(NodeToken* node, const char* kind, int32_t offset, const char* tail);

// Ends the node that starts at p at end (at most the text's end) as a node
// of the type: the cursor moves past it. Answers the type.
inline int Finish(ScanCursor* cursor, NodeToken* node, int32_t p, int type, int32_t end) {
  if (end > cursor->length) end = cursor->length;
  cursor->pos = end;
  node->length = end - p;
  node->type = type;
  return type;
}

// The node at p as a bad node up to the text's end: "<kind> at offset <p>
// unterminated".
[[gnu::cold, gnu::noinline]] inline int Unterminated(ScanCursor* cursor, NodeToken* node, int32_t p,
                                                     const char* kind) {
  Message(node, kind, p, " unterminated");
  return Finish(cursor, node, p, kNodeBad, cursor->length);
}

// The node at p as a bad node "Incorrect <kind> at offset <p>", which ends at
// the next ">" (included) or just before the next "<" from `from` on, and is
// unterminated when there is neither.
template <bool DB>
[[gnu::cold, gnu::noinline]] int Bad(ScanCursor* cursor, NodeToken* node, int32_t p,
                                     const char* kind, int32_t from) {
  node->text = "Incorrect ";
  node->text += kind;
  node->text += " at offset ";
  node->text += std::to_string(p);
  bool at_end = false;
  int32_t end = TextEnd<DB>(*cursor, from, &at_end);
  if (at_end) return Unterminated(cursor, node, p, "tag");
  return Finish(cursor, node, p, kNodeBad, end);
}

// Scans the node at p that starts with "<?" or "<!", or with "<" and a sign
// that starts no tag (see Scan).
template <bool DB>
[[gnu::noinline]] int ScanDeclaration(ScanCursor* cursor, NodeToken* node, int32_t p) {
  const ScanCursor& c = *cursor;
  const char* s = c.text;
  const int32_t n = c.length;
  unsigned char c2 = (unsigned char)s[p + 1];
  if (c2 == '?') {
    int32_t q = NameEnd<DB>(c, p + 2);
    node->text.assign(s + p + 2, (size_t)(q - p - 2));
    int32_t gt = FindTerminator<DB>(c, p + 2, p, "?>", 2);
    if (gt < 0) return Unterminated(cursor, node, p, "Processing instruction");
    return Finish(cursor, node, p, kNodeProcessing, gt + 1);
  }
  if (c2 != '!') return Bad<DB>(cursor, node, p, "tag name character", p + 1);
  node->text.clear();
  if (p + 2 >= n) return Unterminated(cursor, node, p, "tag");
  unsigned char c3 = (unsigned char)s[p + 2];
  // A comment or a CDATA section: the fourth character it needs (else the
  // tag is bad), then everything up to its three-character terminator.
  auto enclosed = [&](char fourth, const char* bad_kind, const char* terminator, const char* kind,
                      int type) {
    if (p + 3 >= n) return Unterminated(cursor, node, p, "tag");
    if (s[p + 3] != fourth) return Bad<DB>(cursor, node, p, bad_kind, p + 3);
    int32_t gt = FindTerminator<DB>(c, p + 4, p, terminator, 3);
    if (gt < 0) return Unterminated(cursor, node, p, kind);
    return Finish(cursor, node, p, type, gt + 1);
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
        if (d == '>') return Finish(cursor, node, p, kNodeDoctype, q + 1);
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
    return Unterminated(cursor, node, p, "Doctype");
  }
  if (c3 == 'E' || c3 == 'A' || c3 == 'N') {
    int32_t gt = FindChar<DB>(c, p + 3, '>');
    if (gt < 0) return Unterminated(cursor, node, p, "Doctype");
    return Finish(cursor, node, p, kNodeDoctype, gt + 1);
  }
  return Bad<DB>(cursor, node, p, "! tag", p + 2);
}

// Scans the node at the cursor into *node and moves the cursor past it;
// DB is whether the code page has lead bytes. Answers the node type
// (kNodeEndOfText at the end, kNodeBad with a message for bad markup). The
// nodes of every element (text, start and end tags) are scanned here, inline
// in the caller's loop; the rarer ones in ScanDeclaration.
template <bool DB>
[[gnu::always_inline]] inline int Scan(ScanCursor* cursor, NodeToken* node) {
  const ScanCursor& c = *cursor;
  const char* s = c.text;
  const int32_t n = c.length;
  const int32_t p = c.pos;
  node->flags = 0;
  node->start = p;
  if (p >= n) {
    node->text.clear();
    return Finish(cursor, node, p, kNodeEndOfText, p);
  }
  unsigned char ch = (unsigned char)s[p];
  if (ch != '<') {
    node->text.clear();
    int32_t q = p;
    if (IsBlank(ch)) {
      while (q < n && (kClasses.of[(unsigned char)s[q]] & kBlank)) ++q;
      if (q >= n || s[q] == '<') return Finish(cursor, node, p, kNodeWhitespace, q);
    }
    bool at_end;
    return Finish(cursor, node, p, kNodeText, TextEnd<DB>(c, q, &at_end));
  }
  if (p + 1 >= n) return Unterminated(cursor, node, p, "tag");
  unsigned char c2 = (unsigned char)s[p + 1];
  if ((c2 >= 'A' && c2 <= 'Z') || c2 > 0x60 || c2 == '_' || c2 == ':') {
    // Start tag: the name, then the attributes up to ">".
    int32_t q = NameEnd<DB>(c, p + 1);
    int32_t name_end = q;
    node->name_start = p + 1;
    node->name_length = name_end - p - 1;
    if (!c.names_by_offset) node->text.assign(s + p + 1, (size_t)(name_end - p - 1));
    // Most tags end right after the name; a "/" just before belongs to a
    // multi-byte character and may make the tag empty (the loop decides).
    if (q < n && s[q] == '>' && s[q - 1] != '/')
      return Finish(cursor, node, p, kNodeElement, q + 1);
    while (q < n) {
      if (DB) {
        unsigned char d = (unsigned char)s[q];
        if (!(kClasses.of[d] & kTagSign)) {
          q += c.CharLength(q);
          continue;
        }
      } else {
        q = FirstOfClass(s, q, n, kTagSign);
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
          if (q - 1 == name_end || IsBlank(before) || before == '"' || before == '\'')
            node->flags |= kTokenEmpty;
        }
        return Finish(cursor, node, p, kNodeElement, q + 1);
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
      while (q < n && !(kClasses.of[(unsigned char)s[q]] & kValueEnd))
        q += DB ? c.CharLength(q) : 1;
      if (q > n) q = n;
      if (q < n && s[q] == '>' && s[q - 1] == '/')
        return Finish(cursor, node, p, kNodeElement, q + 1);
    }
    return Unterminated(cursor, node, p, "Element tag");
  }
  if (c2 == '/') {
    // End tag: its name stays as the cursor's token.
    int32_t q = NameEnd<DB>(c, p + 2);
    cursor->token_start = p + 2;
    cursor->token_end = q - 1;
    node->text.clear();
    int32_t gt = FindChar<DB>(c, q, '>');
    if (gt < 0) return Unterminated(cursor, node, p, "Element end tag");
    return Finish(cursor, node, p, kNodeEndTag, gt + 1);
  }
  return ScanDeclaration<DB>(cursor, node, p);
}

}  // namespace scan
}  // namespace pludekxml
