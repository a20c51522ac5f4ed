// Fixture of the query and command tests: every case starts from the core's
// records as the program finds them after start, with an options file of
// its own, and the test main puts the core back after each case.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/zustand.h"

namespace querytest {

// Writes kuvxp.ini with these lines before the first option is read.
inline void options(const std::string& lines) {
  kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", lines);
}

// A caller's buffer of 300 characters with a marker behind the 200 the
// entry may write, and the pointer handed to the entry.
struct CallerText {
  char buffer[300];
  char* text;
  explicit CallerText(const char* input = "") {
    std::memset(buffer, '#', sizeof buffer);
    std::snprintf(buffer, 200, "%s", input);
    text = buffer;
  }
  // The 100 bytes behind the caller's 200 are untouched.
  bool tail_intact() const {
    for (int i = 200; i < 300; ++i)
      if (buffer[i] != '#') return false;
    return true;
  }
};

}  // namespace querytest
