// Bounded text copies into the fixed-size character buffers of the system.
// A text that does not fit is cut; the result is always NUL-terminated.
#pragma once
#include <cstddef>

namespace plat {

// Copies src into dst (capacity bytes including the NUL), cutting it when it
// does not fit. Returns the number of characters written (without the NUL).
// A null src counts as an empty text; a capacity of 0 writes nothing.
size_t copy_text(char* dst, size_t capacity, const char* src);

// Copies at most count characters of src (stops earlier at a NUL).
size_t copy_text_n(char* dst, size_t capacity, const char* src, size_t count);

// Appends src to the text already in dst, cutting it at the capacity.
size_t append_text(char* dst, size_t capacity, const char* src);

// Array forms: the capacity is the array's size.
template <size_t N> size_t copy_text(char (&dst)[N], const char* src) { return copy_text(dst, N, src); }
template <size_t N> size_t append_text(char (&dst)[N], const char* src) { return append_text(dst, N, src); }

// Compares two texts without regard to ASCII case (like Windows' lstrcmpi on
// the names the system uses). Returns <0, 0, >0.
int compare_nocase(const char* a, const char* b);
int compare_nocase_n(const char* a, const char* b, size_t n);

}  // namespace plat
