// Code-page conversions with the Windows rules, on glibc's iconv.
//
// Each Windows code-page number maps to the iconv name of the same
// character set. Conversions run through cached iconv descriptors (one per
// code page and direction, guarded by one lock) and handle the bytes iconv
// rejects the way Windows does: an undefined byte sequence becomes the code
// page's default Unicode character, a character the target cannot hold
// becomes its default character and raises the lost flag.
#include "platform/codepage.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <strings.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/state.h"

namespace plat {
namespace {

struct CodePageName {
  int code_page;
  const char* iconv_name;
};

// Windows code pages and the glibc character sets that carry them. Code pages
// that glibc lacks (720, 10001 to 10006, 10008, 10081, 20000, 20002, 20105,
// 20833, 20838, 29001, 52936, 57002 to 57011) are not listed and so are not
// supported.
constexpr CodePageName kNames[] = {
    {37, "IBM037"},          {420, "IBM420"},         {437, "CP437"},
    {708, "ASMO-708"},       {737, "CP737"},          {775, "CP775"},
    {850, "CP850"},          {852, "CP852"},          {857, "CP857"},
    {861, "CP861"},          {862, "CP862"},          {866, "CP866"},
    {869, "CP869"},          {870, "IBM870"},         {874, "CP874"},
    {875, "IBM875"},         {932, "CP932"},          {936, "CP936"},
    {949, "CP949"},          {950, "CP950"},          {1026, "IBM1026"},
    {1140, "IBM1140"},       {1141, "IBM1141"},       {1142, "IBM1142"},
    {1143, "IBM1143"},       {1144, "IBM1144"},       {1145, "IBM1145"},
    {1146, "IBM1146"},       {1147, "IBM1147"},       {1148, "IBM1148"},
    {1149, "IBM1149"},       {1200, "UTF-16LE"},      {1201, "UTF-16BE"},
    {1250, "CP1250"},        {1251, "CP1251"},        {1252, "CP1252"},
    {1253, "CP1253"},        {1254, "CP1254"},        {1255, "CP1255"},
    {1256, "CP1256"},        {1257, "CP1257"},        {1258, "CP1258"},
    {1361, "JOHAB"},         {10000, "MACINTOSH"},    {10007, "MAC-CYRILLIC"},
    {10029, "MAC-CENTRALEUROPE"}, {10079, "MAC-IS"},  {20106, "ISO646-DE"},
    {20107, "ISO646-SE"},    {20108, "ISO646-NO"},    {20127, "ISO646-US"},
    {20273, "IBM273"},       {20277, "IBM277"},       {20278, "IBM278"},
    {20280, "IBM280"},       {20284, "IBM284"},       {20285, "IBM285"},
    {20290, "IBM290"},       {20423, "IBM423"},       {20424, "IBM424"},
    {20866, "KOI8-R"},       {20871, "IBM871"},       {20873, "IBM871"},
    {20880, "IBM880"},       {20905, "IBM905"},       {21025, "IBM1025"},
    {21866, "KOI8-U"},       {28591, "ISO-8859-1"},   {28592, "ISO-8859-2"},
    {28593, "ISO-8859-3"},   {28594, "ISO-8859-4"},   {28595, "ISO-8859-5"},
    {28596, "ISO-8859-6"},   {28597, "ISO-8859-7"},   {28598, "ISO-8859-8"},
    {28599, "ISO-8859-9"},   {28603, "ISO-8859-13"},  {28605, "ISO-8859-15"},
    {38598, "ISO-8859-8"},   {50220, "ISO-2022-JP"},  {50221, "ISO-2022-JP"},
    {50222, "ISO-2022-JP"},  {50225, "ISO-2022-KR"},  {50930, "IBM930"},
    {50933, "IBM933"},       {50935, "IBM935"},       {50937, "IBM937"},
    {50939, "IBM939"},       {51932, "EUC-JP"},       {51936, "EUC-CN"},
    {51949, "EUC-KR"},       {65000, "UTF-7"},        {65001, "UTF-8"},
};

// The iconv name of a code page, nullptr for one the layer does not know.
const char* iconv_name(int code_page) {
  for (const CodePageName& n : kNames)
    if (n.code_page == code_page) return n.iconv_name;
  return nullptr;
}

// The layer's registry of its noted state, for the reset between test
// cases (see platform/state.h). Function-local, as the state is noted while
// the layer loads.
StateSnapshot& codepage_state() {
  static StateSnapshot registry;
  return registry;
}

std::atomic<int> g_ansi{0};
// The code page goes back to none set (the environment's or 1252).
const bool state_noted =
    codepage_state().keep_reset([] { g_ansi.store(0); }, {{&g_ansi, sizeof g_ansi}});

// The code page meant: the ANSI code page for CP_ACP, else code_page.
int resolve(int code_page) { return code_page == CP_ACP ? ansi_code_page() : code_page; }

// Cached descriptors: key is the code page, negative for the direction
// towards UTF-16.
std::mutex g_lock;
std::map<int, iconv_t> g_descriptors;

// Closes the cached descriptors, as at load (the next conversion opens its
// own again).
void close_descriptors() {
  std::lock_guard<std::mutex> guard(g_lock);
  for (auto& [key, cd] : g_descriptors)
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  g_descriptors.clear();
}
const bool descriptors_noted =
    codepage_state().keep_reset(close_descriptors, {{&g_descriptors, sizeof g_descriptors}}) &&
    codepage_state().keep_constant(g_lock);

// Returns the descriptor (under g_lock), (iconv_t)-1 when not available.
iconv_t descriptor(int code_page, bool to_wide) {
  int key = to_wide ? -code_page : code_page;
  auto it = g_descriptors.find(key);
  if (it != g_descriptors.end()) return it->second;
  const char* name = iconv_name(code_page);
  iconv_t cd = (iconv_t)-1;
  if (name) cd = to_wide ? iconv_open("UTF-16LE", name) : iconv_open(name, "UTF-16LE");
  g_descriptors[key] = cd;
  return cd;
}

// The Unicode character Windows puts for an undefined byte sequence.
char16_t default_wide_char(int code_page) {
  if (code_page == CP_UTF8 || code_page == CP_UTF7) return 0xFFFD;
  if (code_page == 932) return 0x30FB;
  return u'?';
}

// Windows-1252 leaves five bytes undefined; Windows maps them to the C1
// control characters of the same value.
bool undefined_1252(unsigned char b) {
  return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

// Collects output units, counting only when there is no output; remembers a
// too small output.
template <typename Unit>
struct Sink {
  Unit* out;
  int capacity;
  int count = 0;
  bool overflow = false;
  // Appends n units, or counts them when there is no output; notes an overflow instead.
  void put(const Unit* units, size_t n) {
    if (overflow) return;
    if (out) {
      if ((size_t)(capacity - count) < n) {
        overflow = true;
        return;
      }
      memcpy(out + count, units, n * sizeof(Unit));
    }
    count += (int)n;
  }
};

// Lead-byte tables of the double-byte code pages.
struct LeadTables {
  uint8_t none[256] = {};
  uint8_t cp932[256] = {};
  uint8_t cp936[256] = {};  // also 949 and 950: 0x81 to 0xFE
  uint8_t cp1361[256] = {};
  // Marks the lead bytes of 932, 936 (949, 950) and 1361.
  LeadTables() {
    for (int b = 0x81; b <= 0xFE; ++b) cp936[b] = 1;
    for (int b = 0x81; b <= 0x9F; ++b) cp932[b] = 1;
    for (int b = 0xE0; b <= 0xFC; ++b) cp932[b] = 1;
    for (int b = 0x84; b <= 0xD3; ++b) cp1361[b] = 1;
    for (int b = 0xD8; b <= 0xDE; ++b) cp1361[b] = 1;
    for (int b = 0xE0; b <= 0xF9; ++b) cp1361[b] = 1;
  }
};
// The lead-byte tables, built on first use.
const LeadTables& lead_tables() {
  static const LeadTables tables;
  return tables;
}

}  // namespace

// The ANSI code page: the one set, else KUV_ANSI_CODEPAGE, else 1252.
int ansi_code_page() {
  int cp = g_ansi.load();
  if (cp != 0) return cp;
  const char* env = getenv("KUV_ANSI_CODEPAGE");
  cp = env ? atoi(env) : 0;
  if (cp <= 0 || !iconv_name(cp)) cp = 1252;
  return cp;
}

// Sets the ANSI code page (0: back to the environment's or 1252).
void set_ansi_code_page(int code_page) { g_ansi.store(code_page < 0 ? 0 : code_page); }

// True when text can be converted from and to code_page here.
bool code_page_supported(int code_page) {
  code_page = resolve(code_page);
  std::lock_guard<std::mutex> guard(g_lock);
  return descriptor(code_page, true) != (iconv_t)-1 && descriptor(code_page, false) != (iconv_t)-1;
}

// The table of lead bytes of code_page (256 flags; all 0 for single-byte
// pages).
const uint8_t* lead_byte_table(int code_page) {
  const LeadTables& t = lead_tables();
  switch (resolve(code_page)) {
    case 932: return t.cp932;
    case 936: case 949: case 950: return t.cp936;
    case 1361: return t.cp1361;
    default: return t.none;
  }
}

// True when byte is a lead byte of code_page.
bool is_lead_byte(int code_page, unsigned char byte) { return lead_byte_table(code_page)[byte] != 0; }

// Converts length bytes of src (-1: up to and with its zero) from code_page
// into UTF-16 at out of capacity units (with no out, only counts); a byte
// that does not convert becomes the page's default character. Answers the
// units, 0 when they do not fit.
int multibyte_to_wide(int code_page, const char* src, int length, char16_t* out, int capacity) {
  code_page = resolve(code_page);
  if (!src) return 0;
  if (length < 0) length = (int)strlen(src) + 1;
  if (out == nullptr) capacity = 0;
  if (length == 0 || capacity < 0) return 0;
  const uint8_t* lead = lead_byte_table(code_page);
  Sink<char16_t> sink{out, capacity};
  std::lock_guard<std::mutex> guard(g_lock);
  iconv_t cd = descriptor(code_page, true);
  if (cd == (iconv_t)-1) return 0;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(src);
  size_t in_left = (size_t)length;
  char16_t chunk[2048];
  while (in_left > 0) {
    char* o = reinterpret_cast<char*>(chunk);
    size_t o_left = sizeof chunk;
    size_t r = iconv(cd, &in, &in_left, &o, &o_left);
    sink.put(chunk, (sizeof chunk - o_left) / 2);
    if (r != (size_t)-1) break;
    if (errno == E2BIG) continue;
    // An undefined or incomplete sequence: one character of the default.
    unsigned char b = (unsigned char)*in;
    char16_t c = default_wide_char(code_page);
    if (code_page == 1252 && undefined_1252(b)) c = b;
    sink.put(&c, 1);
    size_t skip = (lead[b] && in_left >= 2) ? 2 : 1;
    if (errno == EINVAL) skip = in_left;
    in += skip;
    in_left -= skip;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  if (sink.overflow) return 0;
  return sink.count;
}

// Converts length UTF-16 units of src (-1: up to and with its zero) into
// code_page at out of capacity bytes (with no out, only counts); *lost tells
// of characters the page lacks. Answers the bytes, 0 when they do not fit.
int wide_to_multibyte(int code_page, const char16_t* src, int length, char* out, int capacity,
                      bool* lost) {
  code_page = resolve(code_page);
  if (!src) return 0;
  if (length < 0) {
    length = 0;
    while (src[length]) ++length;
    ++length;
  }
  if (out == nullptr) capacity = 0;
  if (length == 0 || capacity < 0) return 0;
  bool reports_lost = code_page != CP_UTF8 && code_page != CP_UTF7;
  if (lost) *lost = false;
  Sink<char> sink{out, capacity};
  std::lock_guard<std::mutex> guard(g_lock);
  iconv_t cd = descriptor(code_page, false);
  if (cd == (iconv_t)-1) return 0;
  // The default character: "?" in the code page (U+FFFD for UTF-8).
  char fallback[8];
  size_t fallback_len = 0;
  {
    char16_t q = reports_lost ? u'?' : (char16_t)0xFFFD;
    char* in = reinterpret_cast<char*>(&q);
    size_t in_left = 2;
    char* o = fallback;
    size_t o_left = sizeof fallback;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &in, &in_left, &o, &o_left) != (size_t)-1) {
      iconv(cd, nullptr, nullptr, &o, &o_left);
      fallback_len = sizeof fallback - o_left;
    }
    if (fallback_len == 0) {
      fallback[0] = '?';
      fallback_len = 1;
    }
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(reinterpret_cast<const char*>(src));
  size_t in_left = (size_t)length * 2;
  char chunk[4096];
  for (;;) {
    char* o = chunk;
    size_t o_left = sizeof chunk;
    size_t r = in_left > 0 ? iconv(cd, &in, &in_left, &o, &o_left) : 0;
    if (r != (size_t)-1) {
      // Ends a shift state of a stateful code page.
      iconv(cd, nullptr, nullptr, &o, &o_left);
      sink.put(chunk, sizeof chunk - o_left);
      break;
    }
    sink.put(chunk, sizeof chunk - o_left);
    if (errno == E2BIG) continue;
    // A character the code page cannot hold, or a lone surrogate.
    sink.put(fallback, fallback_len);
    if (lost && reports_lost) *lost = true;
    const char16_t* unit = reinterpret_cast<const char16_t*>(in);
    size_t skip = 2;
    if (*unit >= 0xD800 && *unit <= 0xDBFF && in_left >= 4 && unit[1] >= 0xDC00 && unit[1] <= 0xDFFF)
      skip = 4;
    if (errno == EINVAL || skip > in_left) skip = in_left;
    in += skip;
    in_left -= skip;
  }
  if (sink.overflow) return 0;
  return sink.count;
}

namespace {

// Whether two character-set names are the same, without regard to case,
// hyphens and underscores ("UTF-8", "utf8").
bool same_charset(const char* a, const char* b) {
  for (;;) {
    while (*a == '-' || *a == '_') ++a;
    while (*b == '-' || *b == '_') ++b;
    if (!*a || !*b) return !*a && !*b;
    if (std::tolower(static_cast<unsigned char>(*a)) !=
        std::tolower(static_cast<unsigned char>(*b)))
      return false;
    ++a;
    ++b;
  }
}

// The code page of a character-set name; 0 when none carries it.
int code_page_of_charset(const char* name) {
  if (!name || !*name) return 0;
  if (same_charset(name, "ANSI_X3.4-1968") || same_charset(name, "ASCII")) return 20127;
  for (const CodePageName& n : kNames)
    if (same_charset(n.iconv_name, name)) return n.code_page;
  return 0;
}

}  // namespace

// The locale's character set as the C library names it, through a locale
// object of its own (the process's locale stays as it is); a locale that is
// not installed tells its character set by its name ("de_DE.UTF-8").
int locale_code_page() {
  const char* wanted = nullptr;
  for (const char* v : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* e = std::getenv(v);
    if (e && *e) {
      wanted = e;
      break;
    }
  }
  if (!wanted) return 20127;
  int code_page = 0;
  if (locale_t loc = newlocale(LC_CTYPE_MASK, wanted, nullptr)) {
    code_page = code_page_of_charset(nl_langinfo_l(CODESET, loc));
    freelocale(loc);
  } else if (const char* dot = std::strchr(wanted, '.')) {
    std::string charset(dot + 1);
    charset = charset.substr(0, charset.find('@'));
    code_page = code_page_of_charset(charset.c_str());
  } else if (std::strcmp(wanted, "C") == 0 || std::strcmp(wanted, "POSIX") == 0) {
    code_page = 20127;
  }
  return code_page ? code_page : CP_UTF8;
}

// text converted from one code page to another; as it is when it cannot be.
std::string convert_text(int from_code_page, int to_code_page, const std::string& text) {
  if (text.empty() || text.size() > 0x7FFFFFFF) return text;
  int length = static_cast<int>(text.size());
  int n = multibyte_to_wide(from_code_page, text.data(), length, nullptr, 0);
  if (n <= 0) return text;
  std::u16string wide(static_cast<size_t>(n), u'\0');
  multibyte_to_wide(from_code_page, text.data(), length, wide.data(), n);
  int m = wide_to_multibyte(to_code_page, wide.data(), n, nullptr, 0, nullptr);
  if (m <= 0) return text;
  std::string out(static_cast<size_t>(m), '\0');
  wide_to_multibyte(to_code_page, wide.data(), n, out.data(), m, nullptr);
  return out;
}

}  // namespace plat
