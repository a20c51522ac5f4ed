// Fixture of the transfer tests (see transfer_fixture.h).
#include "transfer_fixture.h"

#include <filesystem>

#include "files/gauge_block_sets_internal.h"
#include "fixture.h"
#include "kalk/zustand.h"
#include "platform/text.h"

namespace kuvtest {

struct TransferTest::Saved {
  kalk::satz_t satz;
  kalk::satzwerte_t satzwerte;
  double drittgrenze;
};

TransferTest::TransferTest() : saved_(std::make_unique<Saved>()) {}
TransferTest::~TransferTest() = default;

void TransferTest::SetUp() {
  saved_->satz = kalk::satz;
  saved_->satzwerte = kalk::satzwerte;
  saved_->drittgrenze = kalk::drittgrenze;
}

void TransferTest::TearDown() {
  kalk::satz = saved_->satz;
  kalk::satzwerte = saved_->satzwerte;
  kalk::drittgrenze = saved_->drittgrenze;
}

Anfrage anfrage(int (*code)(char**, int), int par, const char* input) {
  Anfrage a;
  char puffer[200];
  char* zeiger = puffer;
  plat::copy_text(puffer, input);
  a.ergebnis = code(&zeiger, par);
  a.inhalt = zeiger ? zeiger : "(null)";
  return a;
}

std::string laufwerk_c(const std::string& below) {
  std::string s = below;
  for (char& c : s)
    if (c == '\\') c = '/';
  return test_folder() + "/drive_c/" + s;
}

void ordner_c(const std::string& below) { std::filesystem::create_directories(laufwerk_c(below)); }

}  // namespace kuvtest
