// The service password check: the typed text against the two password forms
// the installation configures, kept as crypt(3) hashes.
#include <crypt.h>

#include <cctype>
#include <cstring>

#include "kalk/parameters.h"
#include "service/ini_line.h"

namespace {

// The service password forms are configured by the installation in the
// options file under these keys (the whole line counts, blanks kept), never
// in the clear: each value is a crypt(3) hash ("$6$salt$..." or "$y$...",
// e.g. from "openssl passwd -6") of the form in lower case, since the check
// ignores case.
constexpr const char* optionsdatei = "kuvxp.ini";
constexpr const char* passwortschluessel[2] = {"SERVICEPASS1=", "SERVICEPASS2="};

// True when the typed text, in lower case (ASCII), hashes to the configured
// hash. A value that is not a crypt hash matches nothing.
bool passwort_passt(const char* getippt, const char* hash) {
  if (hash[0] != '$') return false;
  char klein[128];
  size_t n = std::strlen(getippt);
  if (n >= sizeof klein) return false;
  for (size_t i = 0; i <= n; ++i)
    klein[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(getippt[i])));
  crypt_data daten;
  std::memset(&daten, 0, sizeof daten);
  const char* ergebnis = crypt_r(klein, hash, &daten);
  std::memset(klein, 0, sizeof klein);
  if (!ergebnis || ergebnis[0] == '*') return false;
  size_t laenge = std::strlen(hash);
  if (std::strlen(ergebnis) != laenge) return false;
  unsigned char unterschied = 0;  // compared in full, whatever matches first
  for (size_t i = 0; i < laenge; ++i) unterschied |= static_cast<unsigned char>(ergebnis[i] ^ hash[i]);
  return unterschied == 0;
}

}  // namespace

// 0 when the text is one of the two configured service password forms.
extern "C" int fnl_PasswordWensk(char** text) {
  if (!text || !*text) return 1;
  service::IniLineRule regel;
  regel.counted_chars = 0;
  regel.read_buffer = 256;  // a hash line is longer than the options' 80
  regel.drop_blanks = false;
  regel.create_missing = false;
  for (const char* schluessel : passwortschluessel) {
    char form[256] = "";
    if (!service::ini_find(optionsdatei, schluessel, regel, form, sizeof form)) continue;
    if (form[0] && passwort_passt(*text, form)) return 0;
  }
  return 1;
}
