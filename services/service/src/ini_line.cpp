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

// Room for the rest of a line that a number is read from: the same for a
// key read alone and for many keys in one pass, so that both read the same.
constexpr size_t rest_room = 512;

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

// Reads file by rule, one counted line at a time (a line longer than the
// read buffer arrives in pieces, each a line of its own), and hands each to
// take until it answers false. False when the file cannot be opened (a
// missing file is created with rule.create_missing).
template <typename Take>
bool each_counted_line(const char* file, const IniLineRule& rule, Take take) {
  FILE* f = plat::open_file(file, "r");
  if (!f) {
    if (rule.create_missing) {
      if (FILE* created = plat::open_file(file, "a")) std::fclose(created);
    }
    return false;
  }
  int size = rule.read_buffer > 1 ? rule.read_buffer : 2;
  std::vector<char> line(static_cast<size_t>(size) + 1, '\0');
  while (std::fgets(line.data(), size, f)) {
    if (rule.counted_chars > 0 && std::strlen(line.data()) > static_cast<size_t>(rule.counted_chars))
      line[static_cast<size_t>(rule.counted_chars)] = '\0';
    cut_line_end(line.data());
    if (rule.drop_blanks) drop_blanks(line.data());
    if (!take(line.data())) break;
  }
  std::fclose(f);
  return true;
}

}  // namespace

// Finds key at the head of a line of file by rule and copies what follows
// it into rest. False when the file or key is missing (a missing file is
// created with rule.create_missing).
bool ini_find(const char* file, const char* key, const IniLineRule& rule, char* rest,
              size_t capacity) {
  if (rest && capacity > 0) rest[0] = '\0';
  if (!file || !key) return false;
  size_t key_len = std::strlen(key);
  bool found = false;
  each_counted_line(file, rule, [&](const char* line) {
    if (plat::compare_nocase_n(line, key, key_len) != 0) return true;
    found = true;
    if (rest) plat::copy_text(rest, capacity, line + key_len);
    return rule.last_match_wins;
  });
  return found;
}

// The whole number after key in file by rule, default_value when missing.
int ini_int(const char* file, const char* key, const IniLineRule& rule, int default_value) {
  char rest[rest_room];
  if (!ini_find(file, key, rule, rest, sizeof rest)) return default_value;
  return parse_int(rest);
}

// The whole numbers after the keys in one pass over file by rule: each line
// is matched against every key, so that each value is the one ini_int
// would give for its key alone. values[i] is written only where keys[i]
// (not null) is found; the others keep what the caller put there. False
// when the file cannot be opened.
bool ini_ints(const char* file, const char* const* keys, int count, const IniLineRule& rule,
              int* values) {
  if (!file || !keys || !values || count <= 0) return false;
  std::vector<size_t> lengths(static_cast<size_t>(count), 0);
  for (int i = 0; i < count; ++i)
    if (keys[i]) lengths[static_cast<size_t>(i)] = std::strlen(keys[i]);
  std::vector<bool> found(static_cast<size_t>(count), false);
  return each_counted_line(file, rule, [&](const char* line) {
    for (int i = 0; i < count; ++i) {
      const size_t k = static_cast<size_t>(i);
      if (!keys[i] || (found[k] && !rule.last_match_wins)) continue;
      if (plat::compare_nocase_n(line, keys[i], lengths[k]) != 0) continue;
      // The rest as ini_int takes it: copied into its buffer first.
      char rest[rest_room];
      plat::copy_text(rest, sizeof rest, line + lengths[k]);
      values[i] = parse_int(rest);
      found[k] = true;
    }
    return true;
  });
}

// The number after key in file by rule, default_value when missing.
double ini_double(const char* file, const char* key, const IniLineRule& rule, double default_value) {
  char rest[rest_room];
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
