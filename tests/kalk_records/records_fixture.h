// Shared fixture of the record-file tests: every case keeps the core's
// records, the open gauge-block set and the record files' own state and puts them back when it ends;
// small helpers write and read files by their Windows names.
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
#include "record_snapshot.h"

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

// Lines joined with CR LF, as the core's text files hold them.
inline std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

// The open gauge-block set, which a method-14 record loads: a copy taken
// and put back (set_state.cpp).
struct SetState {
  kalk::satz_t satz;
  kalk::satzwerte_t werte;
  kalk::zweitwerte_t zweit;
};
std::unique_ptr<SetState> save_set();
void restore_set(const SetState& kept);

class RecordFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace kalk;
    saved_ = {satzbehandelt, mesysaufgabe, mesysergebnis, mesyseinheit, mesyszoll,
              aufgabenpunkte, erweitertesmessmittel, vorigeaufgabenart, lehrenwechsel,
              zweitserienzahl};
    std::memcpy(saved_kennung_, vorigekennung, sizeof saved_kennung_);
    keep_set_ = save_set();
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
    restore_set(*keep_set_);
  }

 private:
  kalktest::RecordSnapshot snapshot_;
  std::unique_ptr<SetState> keep_set_;
  std::vector<int32_t> saved_;
  char saved_kennung_[kalk::VORKENNUNG];
};

}  // namespace recordtest
