// Shared fixture of the record-file tests: every case starts from a machine
// of type 1 in plain series mode and keeps the working folder (the test main
// puts the core's records back after each case); small helpers write and
// read files by their Windows names.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "files/records_files_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "working_folder.h"

namespace recordtest {

// Writes bytes as they are (no text-mode translation).
inline void write_bytes(const char* name, const std::string& bytes) {
  FILE* f = std::fopen(plat::host_path(name).c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// The bytes of a file, "" when it is missing.
inline std::string read_bytes(const char* name) {
  FILE* f = std::fopen(plat::host_path(name).c_str(), "rb");
  if (!f) return "";
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
  std::fclose(f);
  return s;
}

// Lines 16 to 24 of a record written by hand, which no reader takes: date,
// time, operator, results.
inline const std::string tail =
    "12.03.2026\n10:15\nMeier\n 0\n    0.00000\n    0.00100\n   -0.00100\n23\n24\n";

// Lines joined with CR LF, as the core's text files hold them.
inline std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

// Hands the file name `name` ("" for none) to the core's record-file call
// `call` (fnl_DbDateien, fnl_VonLehre) as its one argument, with the action
// given (1 read, 3 write, ...); answers what the core answers.
inline int record_call(int (*call)(int, char**), int action, const std::string& name) {
  std::string argument = name;
  char* argv[1] = {argument.data()};
  return call(action, argv);
}

// The record files' call of the shell (fnl_DbDateien) on the file `name`.
inline int db_files(int action, const std::string& name) {
  return record_call(fnl_DbDateien, action, name);
}

class RecordFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace kalk;
    glob.maschinentyp = 1;
    glob.serienmodus = 0;
    lauf.startordner[0] = 0;
  }
  // Reads or writes the record file `name` (the record files' actions 1
  // and 3); answers what the core answers.
  static int read(const char* name) { return db_files(1, name); }
  static int write(const char* name) { return db_files(3, name); }

 private:
  kalktest::WorkingFolder working_folder_;
};

}  // namespace recordtest
