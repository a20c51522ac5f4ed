// Character encodings of the XML document: code pages of encoding names,
// conversions between UTF-32, UTF-16, UTF-8 and code pages, the UTF-8 test,
// and the decoding and encoding of entity references.
#include <platform/codepage.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "tables.h"
#include "xml_doc.h"

namespace pludekxml {

// Answers the code page of an encoding name (case does not count; "UTF-32..."
// as UTF-32), kCodePageAnsi for no name, -1 for a name unknown or not
// convertible here.
int CodePageOf(const char* name) {
  if (!name || !*name) return kCodePageAnsi;
  if (strncmp(name, "UTF-32", 6) == 0) return kCodePageUtf32;
  size_t length = strlen(name);
  if (length >= 100) return -1;
  char lower[100];
  for (size_t i = 0; i < length; ++i) {
    char c = name[i];
    lower[i] = (c >= 'A' && c <= 'Z') ? (char)(c + 32) : c;
  }
  int code_page = EncodingTable().Find(lower, (int)length);
  // A code page that the platform cannot convert counts as an unknown name.
  if (code_page > 0 && code_page != kCodePageUtf16 && !plat::code_page_supported(code_page)) return -1;
  return code_page;
}

// True when encoding names a and b stand for different code pages (no name
// is the ANSI code page); false when either is unknown.
bool CodePagesDiffer(const char* a, const char* b) {
  int ca = CodePageOf(a), cb = CodePageOf(b);
  if (ca == -1 || cb == -1) return false;
  if (ca != 0 && cb != 0) return ca != cb;
  if (ca == 0) ca = plat::ansi_code_page();
  if (cb == 0) cb = plat::ansi_code_page();
  return ca != cb;
}

// UTF-8: a lead byte and exactly the continuation bytes it announces, no
// overlong forms, no surrogates, nothing above U+10FFFF.
int DecodeUtf8Char(const char* text, int* pos, int length) {
  int p = *pos;
  unsigned char b = (unsigned char)text[p];
  if (b < 0x80) {
    *pos = p + 1;
    return b;
  }
  int follow;
  int cp;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    follow = 1;
    cp = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    follow = 2;
    cp = b & 0x0F;
    if (b == 0xE0) low = 0xA0;
    if (b == 0xED) high = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    follow = 3;
    cp = b & 0x07;
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;
  } else {
    *pos = p + 1;
    return -1;
  }
  for (int i = 1; i <= follow; ++i) {
    if (p + i >= length) {
      *pos = p + i;
      return -1;
    }
    unsigned char c = (unsigned char)text[p + i];
    bool ok = i == 1 ? (c >= low && c <= high) : (c >= 0x80 && c <= 0xBF);
    if (!ok) {
      *pos = p + i;
      return -1;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  *pos = p + follow + 1;
  return cp;
}

// Writes code point c as UTF-8 at out + *count (only counts when out is null)
// and adds its length in bytes to *count.
void AppendUtf8(int c, char* out, int* count) {
  char buf[4];
  int n;
  if (c < 0x80) {
    buf[0] = (char)c;
    n = 1;
  } else if (c < 0x800) {
    buf[0] = (char)(0xC0 | (c >> 6));
    buf[1] = (char)(0x80 | (c & 0x3F));
    n = 2;
  } else if (c < 0x10000) {
    buf[0] = (char)(0xE0 | (c >> 12));
    buf[1] = (char)(0x80 | ((c >> 6) & 0x3F));
    buf[2] = (char)(0x80 | (c & 0x3F));
    n = 3;
  } else {
    buf[0] = (char)(0xF0 | ((c >> 18) & 0x07));
    buf[1] = (char)(0x80 | ((c >> 12) & 0x3F));
    buf[2] = (char)(0x80 | ((c >> 6) & 0x3F));
    buf[3] = (char)(0x80 | (c & 0x3F));
    n = 4;
  }
  if (out) memcpy(out + *count, buf, (size_t)n);
  *count += n;
}

// Reads the UTF-16 character at *pos (a surrogate pair as one) and moves *pos
// past it. Answers its code point, or -1 for a pair cut short.
int DecodeUtf16Char(const char16_t* text, int* pos, int length) {
  int p = *pos;
  char16_t u = text[p];
  if (u < 0xD800 || u > 0xDFFF) {
    *pos = p + 1;
    return u;
  }
  if (p + 1 >= length || text[p + 1] == 0) {
    *pos = p + 1;
    return -1;
  }
  char16_t second = text[p + 1];
  *pos = p + 2;
  return (((u & 0x3FF) << 10) | (second & 0x3FF)) + 0x10000;
}

// Writes code point c as UTF-16 at out + *count (only counts when out is
// null) and adds its number of units to *count.
void AppendUtf16(int c, char16_t* out, int* count) {
  if (c > 0xFFFF) {
    if (out) {
      out[*count] = (char16_t)(0xD800 | (((c - 0x10000) >> 10) & 0x3FF));
      out[*count + 1] = (char16_t)(0xDC00 | (c & 0x3FF));
    }
    *count += 2;
  } else {
    if (out) out[*count] = (char16_t)c;
    *count += 1;
  }
}

// True when the first length bytes of text (up to a zero byte) are valid
// UTF-8; *multibyte_count gets the number of characters beyond ASCII seen.
bool IsUtf8(const char* text, int length, int* multibyte_count) {
  int count = 0;
  int p = 0;
  bool ok = true;
  while (p < length && text[p] != 0) {
    if ((unsigned char)text[p] < 0x80) {
      ++p;
      continue;
    }
    ++count;
    if (DecodeUtf8Char(text, &p, length) < 0) {
      ok = false;
      break;
    }
  }
  if (multibyte_count) *multibyte_count = count;
  return ok;
}

// A code page's number for a conversion: names not in the table count as the
// ANSI code page.
static int ConversionCodePage(const std::string& name) {
  int cp = CodePageOf(name.c_str());
  if (cp < 0) cp = kCodePageAnsi;
  if (cp == kCodePageAnsi) cp = plat::ansi_code_page();
  return cp;
}

// Encodes count UTF-32 characters of in with append (AppendUtf8 or
// AppendUtf16) into output, whole characters only and while they fit its
// room (only counts when output is null). Answers the units written.
template <class Unit>
static int EncodeUtf32(const int32_t* in, int count, void (*append)(int, Unit*, int*), Unit* output,
                       int room) {
  int n = 0;
  for (int i = 0; i < count; ++i) {
    int need = 0;
    append(in[i], nullptr, &need);
    if (output && n + need > room) break;
    append(in[i], output, &n);
  }
  return n;
}

// Decodes count units of in with decode (DecodeUtf8Char or DecodeUtf16Char)
// into UTF-32 characters in output, at most room of them, a malformed one as
// '?' (only counts when output is null). Answers the characters written.
template <class Unit>
static int DecodeToUtf32(const Unit* in, int count, int (*decode)(const Unit*, int*, int),
                         int32_t* output, int room) {
  int n = 0;
  int p = 0;
  while (p < count && (!output || n < room)) {
    int c = decode(in, &p, count);
    if (output) output[n] = c < 0 ? '?' : c;
    ++n;
  }
  return n;
}

// Converts the request's source units from its source to its target encoding
// into output (only counts when output is null). Answers the number of units
// written, also left in output_size; lost tells of characters the target
// lacks.
int ConvertText(EncodingConverter* r, void* output) {
  r->lost = false;
  int target = ConversionCodePage(r->target);
  int source = ConversionCodePage(r->source);
  int room = output ? r->output_size : 0;
  int n = 0;
  if (source == kCodePageUtf32) {
    auto in = static_cast<const int32_t*>(r->source_units);
    if (target == kCodePageUtf8)
      n = EncodeUtf32(in, r->source_count, AppendUtf8, static_cast<char*>(output), room);
    else if (target == kCodePageUtf16)
      n = EncodeUtf32(in, r->source_count, AppendUtf16, static_cast<char16_t*>(output), room);
  } else if (source == kCodePageUtf16) {
    auto in = static_cast<const char16_t*>(r->source_units);
    if (target == kCodePageUtf32) {
      n = DecodeToUtf32(in, r->source_count, DecodeUtf16Char, static_cast<int32_t*>(output), room);
    } else if (target == kCodePageUtf16) {
      n = r->source_count;
      if (output) {
        if (n > room) n = room;
        memcpy(output, in, (size_t)n * 2);
      }
    } else if (r->source_count > 0) {
      bool lost = false;
      n = plat::wide_to_multibyte(target, in, r->source_count, static_cast<char*>(output), room,
                                  target == kCodePageUtf8 ? nullptr : &lost);
      r->lost = lost;
    }
  } else if (source == kCodePageUtf8 && target == kCodePageUtf32) {
    auto in = static_cast<const char*>(r->source_units);
    n = DecodeToUtf32(in, r->source_count, DecodeUtf8Char, static_cast<int32_t*>(output), room);
  } else if (target == kCodePageUtf16) {
    if (r->source_count > 0)
      n = plat::multibyte_to_wide(source, static_cast<const char*>(r->source_units), r->source_count,
                                  static_cast<char16_t*>(output), room);
  } else if (target != kCodePageUtf32 && r->source_count > 0) {
    // Code page to code page through UTF-16, one unit per source byte.
    std::vector<char16_t> wide((size_t)r->source_count);
    int units = plat::multibyte_to_wide(source, static_cast<const char*>(r->source_units),
                                        r->source_count, wide.data(), r->source_count);
    if (units > 0) {
      bool lost = false;
      n = plat::wide_to_multibyte(target, wide.data(), units, static_cast<char*>(output), room,
                                  target == kCodePageUtf8 ? nullptr : &lost);
      r->lost = lost;
    }
  }
  r->output_size = n;
  return n;
}

// Converts a text between two encodings with a counting pass first; the
// output has room for the count plus a hundredth.
std::string ConvertBytes(const char* target, const char* source, const void* units, int count,
                         bool* lost) {
  EncodingConverter r;
  r.target = target;
  r.source = source;
  r.source_units = units;
  r.source_count = count;
  int n = ConvertText(&r, nullptr);
  std::string out((size_t)n + (size_t)n / 100 + 1, '\0');
  r.output_size = (int)out.size();
  n = ConvertText(&r, out.data());
  out.resize((size_t)n);
  if (lost) *lost = r.lost;
  return out;
}

// Converts UTF-8 text into the ANSI code page; *lost becomes 1 when some
// character has no equivalent there.
std::string Utf8ToAnsi(const char* text, int* lost) {
  bool l = false;
  std::string out(text ? text : "");
  int n = Utf8ToAnsiInPlace(out.data(), (int)out.size(), &l);
  if (n >= 0) out.resize((size_t)n);
  else out = ConvertBytes("", "UTF-8", text, text ? (int)strlen(text) : 0, &l);
  if (lost) *lost = l ? 1 : 0;
  return out;
}

// Converts text in the ANSI code page into UTF-8.
std::string AnsiToUtf8(const char* text) {
  return ConvertBytes("UTF-8", "", text, text ? (int)strlen(text) : 0, nullptr);
}

// Converts the zero-ended UTF-16 text into at most output_size bytes of UTF-8
// (zero-ended where room is left). Answers the number of bytes written.
int Utf16ToUtf8(char* output, const char16_t* text, int output_size) {
  int n = 0;
  int length = 0;
  while (text[length]) ++length;
  int p = 0;
  while (p < length) {
    int c = DecodeUtf16Char(text, &p, length);
    if (c < 0) c = '?';
    int need = 0;
    AppendUtf8(c, nullptr, &need);
    if (n + need > output_size) break;
    AppendUtf8(c, output, &n);
  }
  if (n < output_size) output[n] = 0;
  return n;
}

// Converts length bytes of UTF-8 (up to a zero byte) into UTF-16, bad
// sequences as "?". Answers the bytes read, or the units needed when output
// is null.
int Utf8ToUtf16(char16_t* output, const char* text, int length) {
  int p = 0;
  int n = 0;
  while (p < length && text[p] != 0) {
    int c = DecodeUtf8Char(text, &p, length);
    if (c < 0) c = '?';
    AppendUtf16(c, output, &n);
  }
  return output ? p : n;
}

// Answers the first line (at most 100 characters) of the message of the last
// system error, or "" when there is none.
std::string SystemErrorText() {
  int code = errno;
  if (code == 0) return std::string();
  char buffer[256];
  const char* message = strerror_r(code, buffer, sizeof buffer);
  std::string text(message ? message : "");
  size_t cut = text.find_first_of("\r\n");
  if (cut != std::string::npos) text.resize(cut);
  if (text.size() > 100) text.resize(100);
  return text;
}

// Turns a code point into the ANSI code page (at most 5 bytes); false when
// it has no equivalent there.
static bool AnsiOfCodePoint(int code_point, std::string* out) {
  if (code_point <= 0 || code_point > 0x10FFFF) return false;
  char16_t wide[2];
  int units = 0;
  AppendUtf16(code_point, wide, &units);
  char bytes[8];
  bool lost = false;
  int n = plat::wide_to_multibyte(0, wide, units, bytes, 5, &lost);
  if (n <= 0 || lost) return false;
  out->append(bytes, (size_t)n);
  return true;
}

// Replaces the entity and character references in length bytes of text
// (all of it when length < 0) by their characters in the ANSI code page;
// references it cannot resolve stay as they are.
std::string DecodeEntities(const char* text, int length) {
  if (!text) return std::string();
  if (length < 0) length = (int)strlen(text);
  const uint8_t* lead = plat::lead_byte_table(0);
  std::string out;
  out.reserve((size_t)length);
  bool double_byte = lead[0x81] || lead[0x84];
  int p = 0;
  while (p < length) {
    unsigned char c = (unsigned char)text[p];
    if (c != '&') {
      if (!double_byte) {
        const char* amp = static_cast<const char*>(memchr(text + p, '&', (size_t)(length - p)));
        int stop = amp ? (int)(amp - text) : length;
        out.append(text + p, (size_t)(stop - p));
        p = stop;
      } else {
        // A character of the code page as a whole: its trail byte is no "&".
        int n = (lead[c] && p + 1 < length) ? 2 : 1;
        out.append(text + p, (size_t)n);
        p += n;
      }
      continue;
    }
    // Up to 9 characters of a name, ended by ";".
    int q = p + 1;
    while (q < length && q - (p + 1) < 9 && text[q] != ';' && (unsigned char)text[q] < 0x80) ++q;
    bool replaced = false;
    if (q < length && text[q] == ';' && q > p + 1) {
      const char* name = text + p + 1;
      int name_length = q - (p + 1);
      int code_point = -1;
      if (name[0] == '#') {
        int value = 0;
        bool ok = name_length > 1;
        if (ok && (name[1] == 'x' || name[1] == 'X')) {
          ok = name_length > 2;
          for (int i = 2; ok && i < name_length; ++i) {
            char c = name[i];
            int d = (c >= '0' && c <= '9') ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            if (d < 0) ok = false;
            else value = value * 16 + d;
          }
        } else {
          for (int i = 1; ok && i < name_length; ++i) {
            char c = name[i];
            if (c < '0' || c > '9') ok = false;
            else value = value * 10 + (c - '0');
          }
        }
        if (ok) code_point = value;
      } else {
        code_point = EntityTable().Find(name, name_length);
      }
      if (code_point > 0 && AnsiOfCodePoint(code_point, &out)) {
        p = q + 1;
        replaced = true;
      }
    }
    if (!replaced) {
      out += '&';
      ++p;
    }
  }
  return out;
}

// Characters that may begin the name of a reference.
static inline bool IsReferenceStart(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '#' || c == '_' || c == ':' || c >= 0x80;
}
// Characters that may continue the name of a reference.
static inline bool IsReferenceChar(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == ':' || c == '-' || c == '.' || c >= 0x80;
}

// Answers text with "<", ">" and "&" escaped, both quotes too with
// kEditQuotes; kEditKeepRefs keeps well-formed references as they are.
std::string EncodeEntities(const char* text, int flags) {
  if (!text) return std::string();
  size_t length = strlen(text);
  const uint8_t* lead = plat::lead_byte_table(0);
  std::string out;
  out.reserve(length + length / 10 + 7);
  for (size_t p = 0; p < length;) {
    unsigned char c = (unsigned char)text[p];
    if (lead[c] && p + 1 < length) {
      out.append(text + p, 2);
      p += 2;
      continue;
    }
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': {
        if (flags & kEditKeepRefs) {
          size_t q = p + 1;
          if (q < length && IsReferenceStart((unsigned char)text[q])) {
            ++q;
            while (q < length && IsReferenceChar((unsigned char)text[q])) ++q;
            if (q < length && text[q] == ';') {
              out.append(text + p, q + 1 - p);
              p = q + 1;
              continue;
            }
          }
        }
        out += "&amp;";
        break;
      }
      case '\'':
        if (flags & kEditQuotes) out += "&apos;";
        else out += '\'';
        break;
      case '"':
        if (flags & kEditQuotes) out += "&quot;";
        else out += '"';
        break;
      default: out += (char)c; break;
    }
    ++p;
  }
  return out;
}

}  // namespace pludekxml
