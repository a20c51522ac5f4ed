// Fixture of the transfer tests (see transfer_fixture.h).
#include "transfer_fixture.h"

#include <filesystem>

#include "files/gauge_block_sets_internal.h"
#include "fixture.h"
#include "kalk/zustand.h"
#include "platform/text.h"

namespace kuvtest {

Anfrage anfrage(int (*code)(char**, int), int par, const char* input) {
  Anfrage a;
  char puffer[200];
  // The code gets this pointer's address, so it can fill the buffer or point it at another text.
  char* zeiger = puffer;
  plat::copy_text(puffer, input);
  a.ergebnis = code(&zeiger, par);
  // A std::string cannot be built from a null pointer.
  a.inhalt = zeiger ? zeiger : "(null)";
  return a;
}

std::string laufwerk_c(const std::string& below) {
  std::string s = below;
  // "a\b" becomes "a/b"; a drive prefix would stay in the path.
  for (char& c : s)
    if (c == '\\') c = '/';
  return test_folder() + "/drive_c/" + s;
}

// An existing folder is no error; other failures throw.
void ordner_c(const std::string& below) { std::filesystem::create_directories(laufwerk_c(below)); }

}  // namespace kuvtest
