// A fixed binary record written by hand for a test: zero bytes of a given
// size, filled field by field at the offsets of its layout (little-endian,
// as the machine stores it).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace kuvtest {

class RecordBytes {
 public:
  explicit RecordBytes(size_t size) : b_(size, '\0') {}
  // A double, a 32-bit integer or the bytes of a text at an offset.
  RecordBytes& d(size_t at, double v) { return put(at, &v, 8); }
  RecordBytes& i(size_t at, int32_t v) { return put(at, &v, 4); }
  RecordBytes& t(size_t at, const std::string& s) { return put(at, s.data(), s.size()); }
  // The first n bytes (all by default).
  std::string bytes(size_t n = std::string::npos) const { return b_.substr(0, n); }

 private:
  RecordBytes& put(size_t at, const void* p, size_t n) {
    std::memcpy(&b_[at], p, n);
    return *this;
  }
  std::string b_;
};

}  // namespace kuvtest
