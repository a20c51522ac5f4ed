// Bounded text copies: every copy of the system into a fixed-size buffer goes
// through here, so a text that does not fit is cut and always terminated.
#include "platform/text.h"

#include <cctype>
#include <cstring>

namespace plat {

// Copies at most count characters of src into dst of capacity bytes, always terminated;
// answers the characters copied.
size_t copy_text_n(char* dst, size_t capacity, const char* src, size_t count) {
  if (!dst || capacity == 0) return 0;
  size_t n = 0;
  if (src) {
    while (n < count && n + 1 < capacity && src[n] != '\0') {
      dst[n] = src[n];
      ++n;
    }
  }
  dst[n] = '\0';
  return n;
}

// Copies src into dst of capacity bytes, cut to fit and terminated; answers its length.
size_t copy_text(char* dst, size_t capacity, const char* src) {
  return copy_text_n(dst, capacity, src, static_cast<size_t>(-1));
}

// Appends src to the text in dst of capacity bytes, cut to fit; answers the new length.
size_t append_text(char* dst, size_t capacity, const char* src) {
  if (!dst || capacity == 0) return 0;
  size_t used = strnlen(dst, capacity);
  if (used >= capacity) {  // not terminated: cut at the last place
    dst[capacity - 1] = '\0';
    return capacity - 1;
  }
  return used + copy_text(dst + used, capacity - used, src);
}

// An ASCII letter in small letters.
static inline int lower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

// Compares at most n characters without regard to ASCII case; answers <0, 0 or >0.
int compare_nocase_n(const char* a, const char* b, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    int ca = lower(static_cast<unsigned char>(a[i]));
    int cb = lower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca - cb;
    if (ca == 0) return 0;
  }
  return 0;
}

// Compares two texts without regard to ASCII case; answers <0, 0 or >0.
int compare_nocase(const char* a, const char* b) { return compare_nocase_n(a, b, static_cast<size_t>(-1)); }

}  // namespace plat
