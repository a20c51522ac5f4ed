// Single-answer exports of the core: the temperature-correction and company
// norm switches, a start-up question of the shell, the service password
// check, the identification texts, the values of the measuring-condition
// window, the special two-point evaluation with its log file and the test
// routine of the parameter hand-over between the dialog and the core.
#include <crypt.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../config/parameter_internal.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "service/ini_line.h"
#include "service/service.h"

using namespace kalk;

namespace {

// The service password forms are configured by the installation in the
// options file under these keys (the whole line counts, blanks kept), never
// in the clear: each value is a crypt(3) hash ("$6$salt$..." or "$y$...",
// e.g. from "openssl passwd -6") of the form in lower case, since the check
// ignores case.
constexpr const char* OPTIONSDATEI = "kuvxp.ini";
constexpr const char* PASSWORTSCHLUESSEL[2] = {"SERVICEPASS1=", "SERVICEPASS2="};
constexpr int KENNUNG_GESAMT = 18;   // prefix and number of the joined identifier

char fenstertext[4][32];
char ilvanwert[2][16];
char urteil[2];
char testtext[6][32];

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

// Number text cut to 18 characters minus the prefix, joined after the prefix.
void kennung_verbinden(const char* nummer) {
  size_t frei = KENNUNG_GESAMT - std::min<size_t>(std::strlen(amp.kennungvorsatz), KENNUNG_GESAMT);
  char teil[sizeof amp.kennungnummer];
  plat::copy_text_n(teil, sizeof teil, nummer, frei);
  plat::copy_text(amp.kennungnummer, teil);
  char verbunden[KENNUNG_GESAMT + 1];
  plat::copy_text(verbunden, amp.kennungvorsatz);
  plat::append_text(verbunden, amp.kennungnummer);
  plat::copy_text(messsystem.kennung2, verbunden);
}

// A deviation for the measuring-condition window.
void abmasstext(char* text, double wert, bool winkel) {
  if (winkel) {
    fnv_WinkelText(text, wert);
  } else if (akt.zoll) {
    fni_WertText(text, &wert, feldbreite, nachkomma, 1);
  } else {
    double um = wert * 1000;
    sprint2d(text, &um, 7, 2);
  }
}

// A value rounded to 5 decimals through its text (width 12).
double gerundet(double x) {
  char text[32];
  sprint2d(text, &x, 12, 5);
  return std::atof(text);
}

}  // namespace

extern "C" int fnb_MitTemperaturkorrektur(void) { return akt.temperaturkorrektur != 0 ? 1 : 0; }

extern "C" int HoltrabOption7162(void) { return fnl_OptionWert(39) != 0 ? 1 : 0; }

extern "C" int fni_AskParamText(int type) { return (type == 3 && lauf.ohneReferenz == 1) ? 1 : 0; }

// 0 when the text is one of the two configured service password forms.
extern "C" int fnl_PasswordWensk(char** text) {
  if (!text || !*text) return 1;
  service::IniLineRule regel;
  regel.counted_chars = 0;
  regel.read_buffer = 256;  // a hash line is longer than the options' 80
  regel.drop_blanks = false;
  regel.create_missing = false;
  for (const char* schluessel : PASSWORTSCHLUESSEL) {
    char form[256] = "";
    if (!service::ini_find(OPTIONSDATEI, schluessel, regel, form, sizeof form)) continue;
    if (form[0] && passwort_passt(*text, form)) return 0;
  }
  return 1;
}

// Identification texts: 0 hand out, 1 take the object texts, 2 hand out the
// instrument texts, 3 take them.
extern "C" void fnv_SetIdentifikation(int a, char** p, char** q, char** r) {
  switch (a) {
    case 0:
      *p = geraet.zweitkennung;
      *q = amp.kennung;
      break;
    case 1:
      plat::copy_text(geraet.zweitkennung, *p ? *p : "");
      plat::copy_text(amp.kennung, *q ? *q : "");
      break;
    case 2:
      *p = messsystem.kennung1;
      *r = amp.kennungvorsatz;
      kennung_verbinden(fnl_OptionWert(72) == 5 ? messsystem.kennung1 : amp.kennungnummer);
      *q = amp.kennungnummer;
      break;
    case 3:
      plat::copy_text(messsystem.kennung1, *p ? *p : "");
      plat::copy_text(amp.kennungvorsatz, *r ? *r : "");
      kennung_verbinden(*q ? *q : "");
      *q = amp.kennungnummer;
      break;
    default:
      break;
  }
}

// Layout code and texts of the measuring-condition window for a list
// position (below 20) or a field code.
extern "C" int fnl_MessbedFensterOn(int ch, intptr_t* t1, intptr_t* t2, intptr_t* t3,
                                    intptr_t* t4) {
  if (ch >= 0 && ch < FELDCODES) ch = feldcode[ch];
  intptr_t* aus[4] = {t1, t2, t3, t4};
  auto aushaendigen = [&]() {
    for (int i = 0; i < 4; ++i)
      if (aus[i]) *aus[i] = reinterpret_cast<intptr_t>(fenstertext[i]);
  };
  switch (ch) {
    case 4:
    case 5:
    case 33:
    case 69: {
      fncp_WinkelText(fenstertext[0], 2 * std::atan(akt.kegelvj / 2));
      double oben = akt.abmass_oben, unten = akt.abmass_unten, bezug = lauf.bezugsmass;
      fni_WertText(fenstertext[1], &oben, feldbreite, nachkomma, akt.zoll);
      fni_WertText(fenstertext[2], &unten, feldbreite, nachkomma, akt.zoll);
      fni_WertText(fenstertext[3], &bezug, feldbreite, nachkomma, akt.zoll);
      bool winkel = geraet.kegelgrenzwinkel != 0;
      abmasstext(fenstertext[1], oben, winkel);
      abmasstext(fenstertext[2], unten, winkel);
      aushaendigen();
      return winkel ? 9 : 8;
    }
    case 36:
      akt.ausgewertet = 0;
      aushaendigen();
      return 6;
    case 58: {
      akt.ausgewertet = 0;
      double w = bericht.zahnradwinkel, h = seriell.helixwinkel;
      sprint2d(fenstertext[0], &w, 5, 2);
      sprint2d(fenstertext[1], &h, 5, 2);
      aushaendigen();
      return 7;
    }
    case 12:
      akt.ausgewertet = 0;
      return -1;
    default:
      return -1;
  }
}

// The special two-point evaluation of gauges by two or four points.
extern "C" int fnl_IlvanH(int a, intptr_t* ident, intptr_t* text1, intptr_t* text2,
                          intptr_t* verdict, intptr_t* operator_) {
  int option = fnl_OptionWert(51);
  if (option < 1 || !par.ilvanneu || amp.mv > 4 || (option == 1 && amp.mv != 3)) return 0;
  int noetig = option == 2 ? 2 : 4;
  if (akt.punkte < noetig) return 1;
  double w1, w2;
  if (noetig == 4) {
    w1 = std::max(messpunkt[1][1], messpunkt[2][1]);
    w2 = std::max(messpunkt[3][1], messpunkt[4][1]);
  } else {
    w1 = messpunkt[1][1];
    w2 = messpunkt[2][1];
  }
  double hoch = std::max(w1, w2), tief = std::min(w1, w2);
  sprint2d(ilvanwert[0], &w1, 10, 5);
  sprint2d(ilvanwert[1], &w2, 10, 5);
  double dl = gerundet(tief - (akt.nennmass + akt.abmass_unten));
  double du = gerundet(hoch - (akt.nennmass + akt.abmass_oben));
  const double eps = 5e-6;
  char u = '2';
  if (dl > -eps && du < eps) {
    u = '0';
  } else if (noetig == 2) {
    double spanne = 0.1 * (akt.abmass_oben - akt.abmass_unten);
    if (dl + spanne + 0.0025 >= -eps && du - spanne - 0.0025 <= eps) u = '1';
  }
  if (a == 2) u = '1';
  urteil[0] = u;
  urteil[1] = 0;
  if (a != 0) {
    if (FILE* f = plat::open_file("tuxa_kal.txt", "a")) {
      std::fprintf(f, "%s:%s:%s:%s:%s:%s\n", amp.kennung, ilvanwert[0], ilvanwert[1], urteil,
                   akt.datum, amp.bediener);
      std::fclose(f);
      par.ilvanneu = 0;
    }
  }
  if (ident) *ident = reinterpret_cast<intptr_t>(amp.kennung);
  if (text1) *text1 = reinterpret_cast<intptr_t>(ilvanwert[0]);
  if (text2) *text2 = reinterpret_cast<intptr_t>(ilvanwert[1]);
  if (verdict) *verdict = reinterpret_cast<intptr_t>(urteil);
  if (operator_) *operator_ = reinterpret_cast<intptr_t>(amp.bediener);
  return noetig == 2 ? 3 : 2;
}

// A test of the parameter hand-over between the dialog and the core.
extern "C" int fni_ParameterTransfer(int type, int, int, int, intptr_t* p, char** q,
                                     intptr_t* out) {
  if (type == 1) {
    static const char* const vorgabe[6] = {"12", "34", "56", "012345678901234567890123456789",
                                           "123456789012345678901234567890",
                                           "234567890123456789012345678901"};
    for (int i = 0; i < 6; ++i) plat::copy_text(testtext[i], vorgabe[i]);
    *p = reinterpret_cast<intptr_t>(testtext[0]);
    *q = testtext[1];
    *out = reinterpret_cast<intptr_t>(testtext[2]);
  } else if (type == 2) {
    *p = reinterpret_cast<intptr_t>(testtext[3]);
    // The caller's text holds at least the test text's 31 bytes.
    if (*q) std::memcpy(*q, testtext[5], std::strlen(testtext[5]) + 1);
    *out = reinterpret_cast<intptr_t>(testtext[5]);
  } else if (type == 4) {
    plat::copy_text(testtext[3], reinterpret_cast<const char*>(*p));
    plat::copy_text(testtext[5], *q ? *q : "");
  }
  return 1;
}
