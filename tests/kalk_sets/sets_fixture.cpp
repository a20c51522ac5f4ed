// Fixture of the gauge-block set tests (see sets_fixture.h).
#include "sets_fixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "config/parameter_internal.h"
#include "files/gauge_block_sets_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "platform/paths.h"

using namespace kalk;

namespace kuvtest {

// Puts the core's global records into a known state before a set test, and Saved holds the folder
// that TearDown returns to. Aufruf passes texts to the set dispatcher through its own buffers, and
// the put helpers write values into a file image whose size the caller has already set.
struct SetsTest::Saved {
  std::string folder;
};

SetsTest::SetsTest() = default;
// Defined here because unique_ptr needs the complete Saved to delete it.
SetsTest::~SetsTest() = default;

void SetsTest::SetUp() {
  saved_ = std::make_unique<Saved>();
  saved_->folder = plat::current_folder();
  // Every test starts in millimetres with the standard widths, outside CSV
  // mode, on method 14 with gauge blocks.
  nachkomma = 4;
  feldbreite = 9;
  akt.zoll = 0;
  glob.csvmodus = 0;
  std::strcpy(feldtrenner, " ");
  amp.mv = 14;
  amp.satzart = 1;
  lauf.startordner[0] = '\0';
  plat::make_folder("temp");
}

void SetsTest::TearDown() { plat::change_folder(plat::windows_path(saved_->folder).c_str()); }

int Aufruf::operator()(int action, int index, const char* pt, const char* qt, const char* rt,
                       const char* tt) {
  // A null argument leaves buffer and pointer as the last call left them; a given text, at most
  // 199 characters, also points back to its own buffer.
  if (pt) std::strcpy(pb, pt), p = pb;
  if (qt) std::strcpy(qb, qt), q = qb;
  if (rt) std::strcpy(rb, rt), r = rb;
  if (tt) std::strcpy(tb, tt), t = tb;
  return fnl_SatzAktion(action, index, &p, &q, &r, &s, &t);
}

void put_i32(std::string& b, size_t at, int32_t v) {
  // Lowest byte first: 258 becomes 02 01 00 00.
  for (int k = 0; k < 4; ++k)
    b[at + k] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
}

void put_f64(std::string& b, size_t at, double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, 8);
  for (int k = 0; k < 8; ++k) b[at + k] = static_cast<char>((bits >> (8 * k)) & 0xFF);
}

void put_text(std::string& b, size_t at, const char* text) {
  std::memcpy(&b[at], text, std::strlen(text) + 1);
}

std::string seite(int n) { return seitenzeile[n - 1]; }

}  // namespace kuvtest
