// The fast conversion of UTF-8 into a single-byte ANSI code page: a pass over
// the bytes with a table of the code page's byte for each character, in place.
//
// The table is filled from the platform's own conversion, one query for each
// character the text holds, so that every character becomes exactly the byte
// (or the default character, with the lost flag) that the general conversion
// through UTF-16 gives. Where that cannot be promised (a code page of several
// bytes per character or with shift states, a byte sequence that is not
// well-formed UTF-8, a byte-order mark inside the text), the conversion
// declines, and the caller converts its bytes the general way.
#include <platform/codepage.h>

#include <cstring>
#include <memory>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "xml_doc.h"

namespace pludekxml {

namespace {

// Code pages without lead bytes in the platform's tables that still keep
// shift states, take several bytes per character or are Unicode: the table
// cannot stand for them.
constexpr int not_table_pages[] = {1200,  1201,  50220, 50221, 50222, 50225, 50930, 50933,
                                   50935, 50937, 50939, 51932, 51936, 51949, 65000, 65001};

// Whether the code page (already resolved) may be converted by the table:
// no lead bytes and no shift states.
bool TablePage(int code_page) {
  for (int cp : not_table_pages)
    if (cp == code_page) return false;
  const uint8_t* lead = plat::lead_byte_table(code_page);
  for (int b = 0x80; b < 0x100; ++b)
    if (lead[b]) return false;
  return true;
}

constexpr uint16_t entry_known = 0x100;  // the entry holds the character's byte
constexpr uint16_t entry_lost = 0x200;  // the byte is the default character: the character was lost

// The bytes of the code page for the characters of one text: 256 pages of
// 256 entries, each page made when a character of it first occurs.
class ByteTable {
 public:
  // An empty table of the code page.
  explicit ByteTable(int code_page) : code_page_(code_page) {}

  // The entry of a character below U+10000 (entry_known with the byte, entry_lost when
  // it was lost); 0 when the code page gives it more than one byte.
  uint16_t Of(int c) {
    std::unique_ptr<uint16_t[]>& page = pages_[c >> 8];
    if (!page) page = std::make_unique<uint16_t[]>(256);
    uint16_t& entry = page[c & 0xFF];
    if (entry == 0) {
      char16_t unit = (char16_t)c;
      entry = Query(&unit, 1);
    }
    return entry;
  }

  // The entry of a character above U+FFFF (asked each time: no single-byte
  // code page holds one, so each is a default character).
  uint16_t OfPair(int c) {
    char16_t units[2];
    int n = 0;
    AppendUtf16(c, units, &n);
    return Query(units, n);
  }

  // Whether the code page keeps the ASCII characters 1 to 127 as they are.
  bool AsciiSame() {
    char16_t units[127];
    char bytes[128];
    for (int i = 0; i < 127; ++i) units[i] = (char16_t)(i + 1);
    bool lost = false;
    int n = plat::wide_to_multibyte(code_page_, units, 127, bytes, (int)sizeof bytes, &lost);
    if (n != 127 || lost) return false;
    for (int i = 0; i < 127; ++i)
      if ((unsigned char)bytes[i] != i + 1) return false;
    return true;
  }

 private:
  // The platform's conversion of one character: its byte and the lost flag,
  // 0 when it is not exactly one byte.
  uint16_t Query(const char16_t* units, int count) {
    char bytes[8];
    bool lost = false;
    int n = plat::wide_to_multibyte(code_page_, units, count, bytes, (int)sizeof bytes, &lost);
    if (n != 1) return 0;
    return (uint16_t)(entry_known | (unsigned char)bytes[0] | (lost ? entry_lost : 0));
  }

  int code_page_;
  std::unique_ptr<uint16_t[]> pages_[256];
};

// Whether the 8 bytes at p are all ASCII.
inline bool AsciiWord(const char* p) {
  uint64_t w;
  memcpy(&w, p, 8);
  return (w & 0x8080808080808080ull) == 0;
}

// The character of the UTF-8 sequence at *p (a lead byte of 0x80 or more),
// moving *p past it, by the rules of DecodeUtf8Char; the two-byte sequences
// of the Latin letters inline, the others through DecodeUtf8Char. -1 for a
// sequence that is not well-formed.
inline int DecodeChecking(const char* text, int* p, int length) {
  const unsigned char* b = reinterpret_cast<const unsigned char*>(text + *p);
  if (b[0] >= 0xC2 && b[0] <= 0xDF && *p + 1 < length && (b[1] & 0xC0) == 0x80) {
    *p += 2;
    return ((b[0] & 0x1F) << 6) | (b[1] & 0x3F);
  }
  return DecodeUtf8Char(text, p, length);
}

}  // namespace

// Converts length bytes of UTF-8 at text into the ANSI code page in place
// (every character becomes one byte, so the text only shrinks), in one pass.
// Answers the bytes of the converted text and sets *lost when a character had
// no equivalent; answers -1 when the code page is not a single-byte one (the
// text untouched) or the text is not well-formed UTF-8 or holds U+FEFF (the
// text then partly converted: the caller converts its own bytes again the
// general way).
int Utf8ToAnsiInPlace(char* text, int length, bool* lost) {
  *lost = false;
  int code_page = plat::ansi_code_page();
  if (length < 0 || !TablePage(code_page)) return -1;
  ByteTable table(code_page);
  const bool ascii_same = table.AsciiSame();
  bool any_lost = false;
  int w = 0;
  for (int p = 0; p < length;) {
    if (ascii_same) {
      // Runs of ASCII move 32 and then 16 bytes at a time, behind the bytes
      // still to be read (each block is loaded before it is stored).
#ifdef __SSE2__
      while (p + 32 <= length) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + p));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + p + 16));
        if (_mm_movemask_epi8(_mm_or_si128(a, b))) break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(text + w), a);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(text + w + 16), b);
        p += 32;
        w += 32;
      }
      while (p + 16 <= length) {
        __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + p));
        unsigned high = (unsigned)_mm_movemask_epi8(block);
        if (high) {
          // The ASCII bytes before the first byte of 0x80 or more: the whole
          // block where it reaches no byte still to be read (the bytes after
          // the run are written again later) or lands where it came from,
          // else only the run.
          int run = __builtin_ctz(high);
          if (w == p || p - w >= 16 - run)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(text + w), block);
          else memmove(text + w, text + p, (size_t)run);
          p += run;
          w += run;
          break;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(text + w), block);
        p += 16;
        w += 16;
      }
      // Fewer than 16 bytes left, or a byte of 0x80 or more: one by one below.
#else
      while (p + 8 <= length && AsciiWord(text + p)) {
        uint64_t word;
        memcpy(&word, text + p, 8);
        memcpy(text + w, &word, 8);
        p += 8;
        w += 8;
      }
#endif
      if (p >= length) break;
    }
    unsigned char b = (unsigned char)text[p];
    uint16_t entry;
    if (b < 0x80) {
      if (ascii_same) {
        text[w++] = (char)b;
        ++p;
        continue;
      }
      entry = table.Of(b);
      ++p;
    } else {
      int c = DecodeChecking(text, &p, length);
      if (c < 0 || c == 0xFEFF) return -1;
      entry = c > 0xFFFF ? table.OfPair(c) : table.Of(c);
    }
    if (entry == 0) return -1;
    any_lost |= (entry & entry_lost) != 0;
    text[w++] = (char)(entry & 0xFF);
  }
  *lost = any_lost;
  return w;
}

}  // namespace pludekxml
