// The key-and-value line rule of the ini readers, with the variants the
// libraries use (first or last match, 42 characters or the whole line,
// integer, decimal or text).
#include "service/ini_line.h"

#include <locale.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/text.h"
#include "platform/textfile.h"
#include "service/zustand.h"

namespace service {

namespace {

// The "C" locale that decimal numbers are read in: made at load, never
// changed.
const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
const bool c_locale_gemerkt = zustand().keep_constant(c_locale);

// Removes the line end (LF, and a CR that text mode may have left).
void cut_line_end(char* s) {
  size_t n = std::strlen(s);
  while (n > 0 && (s[n - 1] == '\n' || s[n - 1] == '\r')) s[--n] = '\0';
}

// Removes every blank from s.
void drop_blanks(char* s) {
  char* out = s;
  for (char* in = s; *in; ++in)
    if (*in != ' ') *out++ = *in;
  *out = '\0';
}

}  // namespace

// Finds key at the head of a line of file by rule and copies what follows
// it into rest. False when the file or key is missing (a missing file is
// created with rule.create_missing).
bool ini_find(const char* file, const char* key, const IniLineRule& rule, char* rest, size_t capacity) {
  if (rest && capacity > 0) rest[0] = '\0';
  if (!file || !key) return false;
  FILE* f = plat::open_file(file, "r");
  if (!f) {
    if (rule.create_missing) {
      if (FILE* created = plat::open_file(file, "a")) std::fclose(created);
    }
    return false;
  }
  size_t key_len = std::strlen(key);
  int size = rule.read_buffer > 1 ? rule.read_buffer : 2;
  std::vector<char> line(static_cast<size_t>(size) + 1, '\0');
  bool found = false;
  while (std::fgets(line.data(), size, f)) {
    if (rule.counted_chars > 0 && std::strlen(line.data()) > static_cast<size_t>(rule.counted_chars))
      line[static_cast<size_t>(rule.counted_chars)] = '\0';
    cut_line_end(line.data());
    if (rule.drop_blanks) drop_blanks(line.data());
    if (plat::compare_nocase_n(line.data(), key, key_len) != 0) continue;
    found = true;
    if (rest) plat::copy_text(rest, capacity, line.data() + key_len);
    if (!rule.last_match_wins) break;
  }
  std::fclose(f);
  return found;
}

// The whole number after key in file by rule, default_value when missing.
int ini_int(const char* file, const char* key, const IniLineRule& rule, int default_value) {
  char rest[512];
  if (!ini_find(file, key, rule, rest, sizeof rest)) return default_value;
  return parse_int(rest);
}

// The number after key in file by rule, default_value when missing.
double ini_double(const char* file, const char* key, const IniLineRule& rule, double default_value) {
  char rest[512];
  if (!ini_find(file, key, rule, rest, sizeof rest)) return default_value;
  return parse_double(rest);
}

// The whole number at the start of text as atoi reads it, held to the int
// range; 0 for none.
int parse_int(const char* text) {
  if (!text) return 0;
  // atoi's rule without its undefined overflow: the value saturates.
  const char* p = text;
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') ++p;
  bool neg = false;
  if (*p == '+' || *p == '-') neg = *p++ == '-';
  long long v = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    v = v * 10 + (*p - '0');
    if (v > 2147483648LL) v = 2147483648LL;
  }
  if (neg) v = -v;
  if (v > 2147483647LL) v = 2147483647LL;
  return static_cast<int>(v);
}

// The number at the start of text, read with a point whatever the locale;
// 0 for none.
double parse_double(const char* text) {
  if (!text) return 0.0;
  return c_locale ? strtod_l(text, nullptr, c_locale) : std::strtod(text, nullptr);
}

}  // namespace service
