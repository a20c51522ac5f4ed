// Fixture of the gauge-block set tests: starts every test on method 14 with
// gauge blocks in millimetres and keeps the working folder (the test main
// puts the core's records back after every test), and small helpers
// to call the set dispatcher and to build set files byte by byte.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace kuvtest {

class SetsTest : public ::testing::Test {
 public:
  SetsTest();
  ~SetsTest() override;

 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

// One call of the set dispatcher with four text buffers of 200 bytes; the
// pointers p, q, r, t and s stay readable afterwards (an action may point
// one of them at a text of the core).
struct Aufruf {
  char pb[200] = "", qb[200] = "", rb[200] = "", sb[200] = "", tb[200] = "";
  char *p = pb, *q = qb, *r = rb, *s = sb, *t = tb;
  int operator()(int action, int index = 0, const char* pt = nullptr, const char* qt = nullptr,
                 const char* rt = nullptr, const char* tt = nullptr);
};

// Little-endian byte image helpers for hand-built files.
void put_i32(std::string& b, size_t at, int32_t v);
void put_f64(std::string& b, size_t at, double v);
void put_text(std::string& b, size_t at, const char* text);

// The line n (1-based) of the page lines.
std::string seite(int n);

}  // namespace kuvtest
