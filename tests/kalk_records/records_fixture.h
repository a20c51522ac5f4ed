// Shared fixture of the record-file tests: every case keeps the core's
// records and the record files' own state and puts them back when it ends;
// small helpers write and read files by their Windows names.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kalk/kalk.h"
#include "kalk/records.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "record_snapshot.h"
#include "records_files_internal.h"

namespace recordtest {

// One call of the set actions as the stand-in recorded it.
struct SetCall {
  int action, index;
  std::string fields[3];
};
extern std::vector<SetCall> set_calls;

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

// Lines joined with CR LF, as the core's text files hold them.
inline std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

class RecordFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace kalk;
    saved_ = {satzbehandelt, mesysaufgabe, mesysergebnis, mesyseinheit, mesyszoll,
              aufgabenpunkte, erweitertesmessmittel, vorigeaufgabenart, lehrenwechsel,
              zweitserienzahl};
    std::memcpy(saved_kennung_, vorigekennung, sizeof saved_kennung_);
    set_calls.clear();
    glob.maschinentyp = 1;
    glob.serienmodus = 0;
    lauf.startordner[0] = 0;
  }
  void TearDown() override {
    using namespace kalk;
    int32_t* ziele[] = {&satzbehandelt, &mesysaufgabe, &mesysergebnis, &mesyseinheit, &mesyszoll,
                        &aufgabenpunkte, &erweitertesmessmittel, &vorigeaufgabenart,
                        &lehrenwechsel, &zweitserienzahl};
    for (size_t i = 0; i < saved_.size(); ++i) *ziele[i] = saved_[i];
    std::memcpy(vorigekennung, saved_kennung_, sizeof saved_kennung_);
    set_calls.clear();
  }

 private:
  kalktest::RecordSnapshot snapshot_;
  std::vector<int32_t> saved_;
  char saved_kennung_[kalk::VORKENNUNG];
};

}  // namespace recordtest
