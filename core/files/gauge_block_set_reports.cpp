// Gauge-block set reports and transfer files: the set list and the
// reference list in the page lines, the single result line of a block (block
// line, five-point detail line, record line, readings line, check-pin line
// with its group lines), the go/no-go value file "gutaus.tmp" and the files
// an office program reads (report.txt, report2.txt, daten.txt).
//
// Every line is built into a fixed buffer and cut at its end. The readings
// of a block are always walked the same way: from the first up to the first
// one that does not count, at most 24.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "config/configuration_internal.h"
#include "config/parameter_internal.h"
#include "files/gauge_block_sets_internal.h"
#include "files/records_files_internal.h"
#include "kalk/kalk.h"
#include "kalk/zustand.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "service/service.h"

namespace kalk {

char satzzeile[SATZZEILE];
char gruppenzeile[3][100];
int32_t gruppenanzahl = 0;
double blockwerte[12];
double blockgrenze_oben = 0.0;
double blockgrenze_unten = 0.0;
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(satzzeile, gruppenzeile, gruppenanzahl,
                                                  blockwerte, blockgrenze_oben, blockgrenze_unten);

}  // namespace kalk

using namespace kalk;

namespace {

constexpr const char* wordordner = "C:\\DASO_MS_Transfer\\DASO-Word\\";
constexpr const char* leerspalte = "        -";
constexpr const char* keinwert = "-";  // a value not measured

// Decimals never below 0.
int dez(int d) { return d < 0 ? 0 : d; }

// One line being built into a fixed buffer of the caller.
class Zeile {
 public:
  // A line written into puffer of groesse bytes, starting empty.
  Zeile(char* puffer, size_t groesse) : puffer_(puffer), groesse_(groesse) { puffer_[0] = '\0'; }
  // Appends the text, cut at the buffer's end.
  Zeile& text(const char* t) {
    plat::append_text(puffer_, groesse_, t);
    return *this;
  }
  // Appends the number three digits wide (with a leading "'" in CSV).
  Zeile& nummer(int n, bool csv) {
    char t[16];
    std::snprintf(t, sizeof t, csv ? "'%3d" : "%3d", n);
    return text(t);
  }
  // fni_WertText, fnv_WertTextCsv, fnv_WertTextSemikolon and fni_WertTextV.
  Zeile& T(double w, int breite, int d, int einheit) {
    char t[96];
    fni_WertText(t, &w, breite, dez(d), einheit);
    return text(t);
  }
  // The value in the task's unit.
  Zeile& T(double w, int breite, int d) { return T(w, breite, d, akt.zoll); }
  // The value in CSV form.
  Zeile& TC(double w, int breite, int d) {
    char t[96];
    fnv_WertTextCsv(t, &w, breite, dez(d), akt.zoll);
    return text(t);
  }
  // The value with a semicolon.
  Zeile& TS(double w, int breite, int d) {
    char t[96];
    fnv_WertTextSemikolon(t, &w, breite, dez(d), akt.zoll);
    return text(t);
  }
  // The value in the unit einheit, with a "+" for values of 0 and above.
  Zeile& TV(double w, int breite, int d, int einheit) {
    char t[96];
    fni_WertTextV(t, &w, breite, dez(d), einheit);
    return text(t);
  }
  // A value the readings do not give: the no-result mark right-aligned in
  // the column's width; KC as a column of TC or TS (";" in CSV mode).
  Zeile& K(int breite) {
    char t[96];
    std::snprintf(t, sizeof t, "%*s", breite < 1 ? 1 : breite > 60 ? 60 : breite, keinwert);
    return text(t);
  }
  // The no-result mark as a column, with its ";" in CSV mode.
  Zeile& KC(int breite) { return K(breite).text(glob.csvmodus ? ";" : ""); }

 private:
  char* puffer_;
  size_t groesse_;
};

// The unit text for inch (1) or millimetre (0).
const char* einheit(int zoll) { return einheitentext[zoll ? 1 : 0]; }

// The first block from index (0-based) whose first reading counts, -1 none.
int erster_gemessener(int index) {
  if (index < 0) return -1;
  for (int i = index; i < satz.anzahl && i < SATZSLOTS; ++i)
    if (hat_messwert(i)) return i;
  return -1;
}

// Copies the line built into satzzeile and the core's work line.
void satzzeile_fertig() { plat::copy_text(zeilenpuffer, satzzeile); }

// A text field of a record, up to its first NUL or its end.
template <size_t N>
std::string feld(const char (&a)[N]) {
  return std::string(a, strnlen(a, N));
}

// The count of a list as its text into *s.
void anzahl_text(char** s, int anzahl) {
  char t[32];
  double w = anzahl;
  sprint2d(t, &w, 3, 0);
  plat::copy_text(zeilenpuffer, t);
  if (s && *s != zeilenpuffer) text_zurueck(s, t);
}

// The excess column of a block line: rule U or L, in um (modes 1 and 2) or
// in mm (modes 3 and 4).
void ueberschreitungsspalte(Zeile& z, double ex, bool mikrometer, bool csv_spalten) {
  const int w = feldbreite, d = nachkomma;
  if (std::fabs(ex) > toleranzschwelle) {
    if (mikrometer) {
      csv_spalten ? z.TC(ex * 1000.0, w + 2, d - 3) : z.T(ex * 1000.0, w + 2, d - 3);
    } else {
      csv_spalten ? z.TS(ex, w + 4, d) : z.T(ex, w + 4, d);
    }
    akt.aussertoleranz = 1;
  } else {
    z.text(leerspalte);
  }
}

// The mode-dependent spread columns of the block line (action 11) or of the
// record line (csv_spalten false: plain value texts).
void streuungsspalten(Zeile& z, int i, const streuung_t& st, bool csv_spalten) {
  const int w = feldbreite, d = nachkomma;
  const double n = satz.nennmass[i], r1 = satzwerte.messwert[i][0];
  auto um = [&](double wert, int breite) {
    csv_spalten ? z.TC(wert * 1000.0, breite, d - 3) : z.T(wert * 1000.0, breite, d - 3);
  };
  auto mm = [&](double wert, int breite) {
    csv_spalten ? z.TS(wert, breite, d) : z.T(wert, breite, d);
  };
  switch (glob.satzmodus) {
    case 1:
      um(st.extrem, w + 1);
      um(st.mittel, w);
      um(st.groesst - st.kleinst, w);
      break;
    case 2:
    case 5:
      um(r1 - n, w + 3);
      um(st.kleinst - r1, w);
      um(st.groesst - r1, w - 2);
      um(st.groesst - st.kleinst, w - 2);
      break;
    case 3:
    case 4:
      mm(st.kleinst, w + 4);
      mm(st.kleinst - n, w + 6);
      break;
    default: break;
  }
}

}  // namespace

namespace kalk {

// ------------------------------------------------------------ the lists ----
// Lists the blocks of the set into the page lines; *s the count. Answers 1
// when some block has a reading.
int satzliste(char** s) {
  const int w = feldbreite, d = nachkomma, dd = akt.zoll ? d - 3 : 2;
  int anzahl = satz.anzahl < 0 ? 0 : satz.anzahl > SATZBLOECKE ? SATZBLOECKE : satz.anzahl;
  int ergebnis = 0;
  for (int i = 0; i < anzahl; ++i) {
    Zeile z(seitenzeile[i], ZEILENBREITE);
    const double n = satz.nennmass[i];
    z.T(n, w + 1, d).text(" ").text(einheit(akt.zoll));
    z.T(satz.oben[i] * 1000.0, w + 1, dd).text(" ").T(satz.unten[i] * 1000.0, w + 1, dd);
    if (amp.satzart == 1) z.T(satz.dritt[i] * 1000.0, w + 1, dd).text("  ");
    streuung_t st = satzstreuung(i, false);
    if (st.anzahl > 0) {
      ergebnis = 1;
      if (amp.satzart == 2) {
        z.T(ueberschreitung_u(st.ueber_u, st.ueber_l) * 1000.0, w + 1, d - 3);
      } else {
        // A gauge block shows the centre length of its five-point
        // evaluation and is marked when its variation (um) exceeds the
        // third limit of its snapshot (mm); without the evaluation its
        // measured size is none, and no mark is drawn.
        const fuenfpunkt_t f = amp.satzart == 1 ? fuenfpunkt(i) : fuenfpunkt_t{};
        const double wert = amp.satzart == 1    ? f.mittenlaenge
                            : satz.satztyp == 1 ? st.mittel + n
                                                : satzwerte.messwert[i][0];
        if (amp.satzart == 1 && !f.vorhanden) {
          z.K(w + 1);
        } else {
          z.T(wert, w + 1, d).text(" ").text(einheit(akt.zoll));
          if (wert > n + satz.oben[i] || wert < n + satz.unten[i] ||
              (amp.satzart == 1 && f.variation > satzwerte.abbild[4][i] * 1000.0))
            z.text(" *");
        }
      }
    }
    const double* zw = zweitwerte.messwert[i];
    if (zweitpass() && zw[0] > zaehlgrenze) {
      double gr = zw[0], kl = zw[0];
      for (int k = 0; k < ZWEITMESSWERTE && zw[k] > zaehlgrenze; ++k) {
        if (zw[k] > gr) gr = zw[k];
        if (zw[k] < kl) kl = zw[k];
      }
      double ex = ueberschreitung_u(gr - (n + satz.oben[i]), kl - (n + satz.unten[i]));
      z.T(ex * 1000.0, w + 1, d - 3);
    }
    referenzausdehnung = basissatz.ausdehnung;
  }
  plat::copy_text(seitenzeile[anzahl], " ");
  anzahl_text(s, anzahl);
  return ergebnis;
}

// Lists the reference set into the page lines; action 50 shows each entry's
// actual size instead of its nominal size and deviation. *s the count.
void referenzliste(int aktion, char** s) {
  const int w = feldbreite, ri = basissatz.zoll ? 1 : 0, dr = ri + 5;
  int anzahl = basissatz.anzahl < 0             ? 0
               : basissatz.anzahl > SATZBLOECKE ? SATZBLOECKE
                                                : basissatz.anzahl;
  for (int i = 0; i < anzahl; ++i) {
    Zeile z(seitenzeile[i], ZEILENBREITE);
    double wert = basissatz.nennmass[i];
    if (aktion == 50) wert += basissatz.abweichung[i] / 1000.0;
    z.T(wert, w + 1, dr, ri).text(" ").text(einheit(ri)).text(" ");
    if (aktion != 50) {
      z.TV(basissatz.abweichung[i], w, dr - 3, ri).text(" ").text(einheitentext[ri ? 3 : 2]);
      if (basissatz.textezeigen) z.text("   /  ").text(basissatz.text[i]);
    }
  }
  plat::copy_text(seitenzeile[anzahl], " ");
  referenzausdehnung = basissatz.ausdehnung;
  anzahl_text(s, anzahl);
}

// ------------------------------------------------------ result lines ----
// Block line of the first measured block from index (0-based) into
// satzzeile; answers that block's index, -1 when none.
int blockzeile(int index) {
  int i = erster_gemessener(index);
  if (i < 0) return -1;
  const int w = feldbreite, d = nachkomma;
  const double n = satz.nennmass[i];
  Zeile z(satzzeile, sizeof satzzeile);
  z.nummer(i + 1, glob.csvmodus != 0).text(feldtrenner).TS(n, w + 1, d);
  if (amp.satzart == 1) {
    fuenfpunkt_t f = fuenfpunkt(i);
    z.TC((satz.referenz[i] - n) * 1000.0, w - 1, d - 3);
    if (f.vorhanden) {
      z.TC(f.variation, w - 2, d - 3).TC(f.groesste, w - 1, d - 3);
      z.TC(f.referenzdifferenz, w - 1, d - 3).TC(f.mittenabweichung, w - 1, d - 3);
      z.TS(f.mittenlaenge, w + 4, d);
    } else {
      z.KC(w - 2).KC(w - 1).KC(w - 1).KC(w - 1).KC(w + 4);
    }
    char grad[16];
    if (f.grad >= 0) std::snprintf(grad, sizeof grad, "%5d", f.grad);
    z.text(f.grad >= 0 ? grad : "    -");
  } else {
    if (amp.satzart != 2) z.text("  ");
    z.TC(satz.oben[i] * 1000.0, w - 1, d - 3).TC(satz.unten[i] * 1000.0, w - 2, d - 3);
    streuung_t st = satzstreuung(i, true);
    streuungsspalten(z, i, st, true);
    double ex = glob.satzmodus == 1 ? ueberschreitung_u(st.ueber_u, st.ueber_l)
                                    : ueberschreitung_l(st.ueber_u, st.ueber_l);
    ueberschreitungsspalte(z, ex, glob.satzmodus <= 2 || glob.satzmodus == 5, true);
  }
  satzzeile_fertig();
  return i;
}

// Five-point detail line of the first measured block from index.
int fuenfpunktzeile(int index) {
  int i = erster_gemessener(index);
  if (i < 0) return -1;
  const int w = feldbreite, d = nachkomma;
  const double* r = satzwerte.messwert[i];
  const double ref = satz.referenz[i];
  Zeile z(satzzeile, sizeof satzzeile);
  z.nummer(i + 1, false).text(feldtrenner).TS(satz.nennmass[i], w + 1, d);
  // Each difference to the reference only from a reading that was taken.
  auto gezaehlt = [&](int k) { return r[k] > zaehlgrenze; };
  auto differenz = [&](bool da, double wert, int breite) -> Zeile& {
    return da ? z.T(wert, breite, d - 3) : z.K(breite);
  };
  double drift = (r[6] - ref) * 1000.0, m1 = (r[0] - ref) * 1000.0, m6 = (r[5] - ref) * 1000.0;
  z.T(0.0, w - 3, d - 3).text(feldtrenner);
  differenz(gezaehlt(6), drift, w - 4).text(feldtrenner);
  differenz(gezaehlt(6), drift / 2.0, w - 4).text(feldtrenner);
  differenz(gezaehlt(0), m1, w - 3).text(feldtrenner);
  differenz(gezaehlt(5), m6, w - 4).text(feldtrenner);
  differenz(gezaehlt(0) && gezaehlt(5), (m1 + m6) / 2.0, w - 4);
  for (int k = 1; k <= 4; ++k) {
    z.text(feldtrenner);
    differenz(gezaehlt(k), (r[k] - ref) * 1000.0, w - 4);
  }
  satzzeile_fertig();
  return i;
}

// Record line of block index (one per block in a parameter record file).
// Its number, nominal size and limits stand in the fixed columns 1-3, 4-13,
// 14-21 and 22-29 that the record reader takes back in every set mode;
// the evaluation follows behind them.
void datensatzzeile(int index) {
  const int32_t zoll_vorher = akt.zoll, nachkomma_vorher = nachkomma;
  if (akt.zoll) nachkomma -= 2;
  akt.zoll = 0;
  const int w = feldbreite, d = nachkomma, i = index;
  char nr[16];
  std::snprintf(nr, sizeof nr, "%3d", i + 1);
  Zeile z(satzzeile, sizeof satzzeile);
  z.text(nr).T(satz.nennmass[i], 10, 5, 0);
  z.T(satz.oben[i] * 1000.0, 8, 2).T(satz.unten[i] * 1000.0, 8, 2);
  if (hat_messwert(i)) {
    if (glob.satzmodus == 5) {
      fuenfpunkt_t f = fuenfpunkt(i);
      if (f.vorhanden) {
        z.T(f.variation, w + 2, d - 3).T(f.groesste, w - 1, d - 3);
        z.T(f.mittenabweichung, w - 1, d - 3).T(f.mittenlaenge, w + 6, d);
      } else {
        z.K(w + 2).K(w - 1).K(w - 1).K(w + 6);
      }
    } else if (glob.satzmodus == 1) {
      z.text("  -> ");
      for (int k = 0; k < messwertanzahl(i); ++k)
        z.T(satzwerte.messwert[i][k], w + 1, 5).text(" /");
    } else {
      streuung_t st = satzstreuung(i, false);
      streuungsspalten(z, i, st, false);
      ueberschreitungsspalte(z, ueberschreitung_l(st.ueber_u, st.ueber_l), glob.satzmodus == 2,
                             false);
    }
  }
  akt.zoll = zoll_vorher;
  nachkomma = nachkomma_vorher;
  satzzeile_fertig();
}

// Readings line of block index (the single-values file of the result
// pages); answers 1 when the block has its first reading.
int messwertzeile(int index) {
  if (index < 0 || index >= SATZSLOTS) return 0;
  char nr[16];
  std::snprintf(nr, sizeof nr, "%3d", index + 1);
  Zeile z(satzzeile, sizeof satzzeile);
  z.text(nr).T(satz.nennmass[index], 10, 5).text(" ;MW= ");
  for (int k = 0; k < messwertanzahl(index); ++k)
    z.text(" ;").T(satzwerte.messwert[index][k], feldbreite + 1, akt.zoll ? 6 : 5);
  satzzeile_fertig();
  return hat_messwert(index) ? 1 : 0;
}

// Check-pin line and group lines of the first measured block from index.
int stiftzeile(int index) {
  int i = erster_gemessener(index);
  if (i < 0) return -1;
  const int w = feldbreite, d = nachkomma;
  const double n = satz.nennmass[i];
  gruppenanzahl = 0;
  Zeile z(satzzeile, sizeof satzzeile);
  z.nummer(i + 1, glob.csvmodus != 0).text(feldtrenner).TS(n, w + 1, d);
  z.TC(satz.oben[i] * 1000.0, w - 1, d - 3).TC(satz.unten[i] * 1000.0, w - 2, d - 3);
  plat::copy_text(gruppenzeile[0], satzzeile);
  for (int g = 1; g < 3; ++g)
    plat::copy_text(gruppenzeile[g], glob.csvmodus ? "                         ;;;;"
                                                   : "                             ");
  blockgrenze_oben = n + satz.oben[i];
  blockgrenze_unten = n + satz.unten[i];
  for (int k = 0; k < 12; ++k) blockwerte[k] = satzwerte.messwert[i][k];
  fnl_SatzGruppen();
  streuung_t st = satzstreuung(i, true);
  if (glob.satzmodus == 1) {
    z.TC(st.extrem * 1000.0, w + 1, d - 3).TC(st.mittel * 1000.0, w, d - 3);
    z.TC((st.groesst - st.kleinst) * 1000.0, w, d - 3);
  }
  ueberschreitungsspalte(z, ueberschreitung_u(st.ueber_u, st.ueber_l), glob.satzmodus <= 2, true);
  satzzeile_fertig();
  return i;
}

// -------------------------------------------------------------- files ----
// Writes every block's readings whole to "gutaus.tmp" (a file that cannot
// be written stays as it was, and the operator is told); answers their
// number, 0 when nothing was written.
int gutwerte_schreiben() {
  int anzahl = 0;
  const bool gut = datei_ersetzen(gutaus_datei, [&anzahl](FILE* f) {
    for (int i = 0; i < satz.anzahl && i < SATZSLOTS; ++i)
      for (int k = 0; k < messwertanzahl(i); ++k, ++anzahl)
        std::fprintf(f, "%.5f\n", satzwerte.messwert[i][k]);
    return true;
  });
  return gut ? anzahl : 0;
}

}  // namespace kalk

namespace {

// Grade text of the set's grading and class, "" outside the grading.
const char* gradtext() {
  static const char* const klassen[] = {"K", "0", "1", "2"};
  static const char* const grade[] = {"00", "01", "0", "1", "2", "3", "4", "5"};
  int k = satz.klassenindex;
  if (satz.klassensystem == 1 && k >= 1 && k <= 4) return klassen[k - 1];
  if (satz.klassensystem == 2 && k >= 1 && k <= 8) return grade[k - 1];
  return "";
}

// The office report file: report2.txt also carries the task's date.
// Written whole through a temporary file: one that cannot be written is
// not there (the transfer removes the old ones first and tells a missing
// one), never left half under its name.
void bericht_schreiben(const char* datei, bool mit_datum) {
  std::string name = std::string(wordordner) + datei;
  plat::write_text_replacing(name.c_str(), [&](FILE* f) {
    if (mit_datum) {
      std::fprintf(f, "%s\n%s\n%s\n%s\n%d\n", feld(amp.freitext[protokollnummer]).c_str(),
                   feld(akt.datum).c_str(), feld(amp.freitext[8]).c_str(),
                   feld(amp.kennung).c_str(), satz.anzahl);
    } else {
      std::fprintf(f, "%s\n%s\n%s\n%d\n", feld(amp.freitext[protokollnummer]).c_str(),
                   feld(amp.freitext[8]).c_str(), feld(amp.kennung).c_str(), satz.anzahl);
    }
    if (satz.klassensystem < 3) std::fputs(gradtext(), f);
    std::fputs("\n", f);
    static const char* const kategorien[] = {"1", "2", "3", "4"};
    if (satz.klassensystem == 2 && satz.kategorieindex >= 1 && satz.kategorieindex <= 4)
      std::fputs(kategorien[satz.kategorieindex - 1], f);
    std::fprintf(f, "\n%s\n%s\n%s\n%5.2f\n%s", feld(amp.freitext[9]).c_str(),
                 feld(amp.freitext[10]).c_str(), feld(amp.freitext[11]).c_str(),
                 lauf.lehrentemperatur, feld(messsystem.kennung1).c_str());
    std::fprintf(f, "\n%s\n%s\n%d\n%s", feld(amp.freitext[13]).c_str(), referenzsatznummer,
                 basissatz.klassenindex, feld(amp.bediener).c_str());
    std::fprintf(f, "\n%s ", kerntext(1, 311));
    std::fprintf(f, "%s\n", kerntext(1, amp.gradwahl == 1 ? 121 : 122));
    return !std::ferror(f);
  });
}

// daten.txt: one line per measured gauge block from its five-point
// evaluation (in inch display the file is left empty); written whole as the
// report files are.
void daten_schreiben() {
  std::string name = std::string(wordordner) + "daten.txt";
  plat::write_text_replacing(name.c_str(), [&](FILE* f) {
    if (akt.zoll == 0) {
      constexpr double klein = 0.000001;
      for (int i = 0; i < satz.anzahl && i < SATZSLOTS; ++i) {
        if (!hat_messwert(i)) continue;
        fuenfpunkt_t p = fuenfpunkt(i);
        const double* r = satzwerte.messwert[i];
        const double n = satz.nennmass[i], ref = satz.referenz[i];
        // A column whose readings were not taken holds the no-result mark.
        auto spalte = [f](bool da, double wert) {
          if (da) std::fprintf(f, "%.2lf; ", wert + klein);
          else std::fprintf(f, "%s; ", keinwert);
        };
        auto gezaehlt = [r](int k) { return r[k] > zaehlgrenze; };
        double drift = (r[6] - ref) * 1000.0, m1 = (r[0] - ref) * 1000.0,
               m6 = (r[5] - ref) * 1000.0;
        std::fprintf(f, "%.4lf; %.2lf; %.2lf; ", n + klein, (ref - n) * 1000.0 + klein, 0.0);
        spalte(gezaehlt(6), drift);
        spalte(gezaehlt(6), drift / 2.0);
        spalte(gezaehlt(0), m1);
        spalte(gezaehlt(5), m6);
        spalte(gezaehlt(0) && gezaehlt(5), (m1 + m6) / 2.0);
        for (int k = 1; k <= 4; ++k) spalte(gezaehlt(k), (r[k] - ref) * 1000.0);
        for (double wert : {p.variation, p.groesste, p.referenzdifferenz, p.mittenabweichung})
          spalte(p.vorhanden, wert);
        if (p.vorhanden) std::fprintf(f, "%.5lf;", p.mittenlaenge + klein);
        else std::fprintf(f, "%s;", keinwert);
        if (p.grad >= 0) std::fprintf(f, "%d\n", p.grad);
        else std::fputs("  -\n", f);
      }
    }
    return !std::ferror(f);
  });
}

}  // namespace

namespace kalk {

// The three office transfer files of the set.
void bueroberichte_schreiben() {
  bericht_schreiben("report.txt", false);
  bericht_schreiben("report2.txt", true);
  daten_schreiben();
}

}  // namespace kalk

// Groups of the current check pin's readings (4, 2 or 12 by the grouping
// kind) into the group lines; answers the number of groups.
extern "C" int fnl_SatzGruppen(void) {
  int n = 0;
  while (n < 12 && blockwerte[n] >= -9997.0) ++n;
  int g = amp.gruppenart == 1 ? 4 : amp.gruppenart == 2 ? 2 : amp.gruppenart == 3 ? 12 : 0;
  int gruppen = 0;
  for (int f = 0; g > 0 && f < n && gruppen < 3; f += g) {
    int m = n - f < g ? n - f : g;
    fnl_GruppenText(++gruppen, f, m);
  }
  gruppenanzahl = gruppen;
  return gruppen;
}

// Text of group k (1..3) over count readings from first (0-based): label,
// largest and smallest reading and the excess over the limit sizes.
extern "C" int fnl_GruppenText(int group, int first, int count) {
  if (group < 1 || group > 3 || first < 0 || count < 1 || count > 12 || first > 12 - count)
    return 0;
  const int w = feldbreite, d = nachkomma;
  double gr = blockwerte[first], kl = blockwerte[first];
  for (int k = first; k < first + count; ++k) {
    if (blockwerte[k] > gr) gr = blockwerte[k];
    if (blockwerte[k] < kl) kl = blockwerte[k];
  }
  double ex = kl < blockgrenze_unten ? kl - blockgrenze_unten : 0.0;
  if (gr - blockgrenze_oben > std::fabs(ex)) ex = gr - blockgrenze_oben;
  char marke[40];
  if (amp.gruppenart == 3)
    std::snprintf(marke, sizeof marke, "       %d-%d        ", first + 1, first + count);
  else std::snprintf(marke, sizeof marke, "     E%d/%d-%d      ", group, first + 1, first + count);
  marke[13] = '\0';
  char text[ZEILENBREITE];
  Zeile z(text, sizeof text);
  z.text(marke).text(feldtrenner).TS(gr, w, d).TS(kl, w + 1, d);
  if (std::fabs(ex) > toleranzschwelle) {
    z.TC(ex * 1000.0, w + 2, d - 3);
    akt.aussertoleranz = 1;
  } else {
    z.text(leerspalte);
  }
  plat::append_text(gruppenzeile[group - 1], text);
  return 0;
}
