// The result page: after a series has been evaluated the core lays the
// task's results out as a page of lines in `seitenzeile` (page head, the
// task's heading lines, the temperature block, the result table and the
// verdict with the special question lines), records the line markers the
// protocol and the go/no-go pages reuse, and writes the page file
// "temp\kuvprot.pke" (CSV mode "temp\kuvprot.csv") and the result logs.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "config/configuration_internal.h"
#include "config/parameter_internal.h"
#include "files/records_files_internal.h"
#include "files/result_calls.h"
#include "files/results_internal.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textfile.h"

using namespace kalk;

namespace {

constexpr int KOPFBREITE = 79;     // head lines are cut here
constexpr int FRAGEZEILEN = 10;    // lines of "question.txt" read
constexpr const char* SEITENDATEI = "temp\\kuvprot.pke";
constexpr const char* SEITENDATEI_CSV = "temp\\kuvprot.csv";
constexpr const char* ERGEBNISLOG = "dbw\\daso_results.txt";
constexpr const char* REIHENLOG = "areihen.log";
constexpr const char* FRAGEDATEI = "question.txt";

// Whether the pages are written as CSV.
bool csv() { return glob.csvmodus != 0; }

// The set state of a set task (set kind 1 counts as state 5), else 0.
int satzzustand() {
  if (amp.mv != 14) return 0;
  if (amp.satzart == 1) return 5;
  const satzansicht_t* s = ergebnisaufrufe.satzansicht();
  return s ? s->zustand : 0;
}

// The running line of the page build.
struct Seite {
  int zeile = 0;
  // Writes the text into the next line, an empty line, or a head line of label and text.
  void neu(const char* text) { zeile = seite_weiter(zeile, text); }
  void leer() { neu(""); }
  void kopf(const char* label, const char* text) { neu(fnv_KopfZeile(label, text, 1)); }
};

// The grade names of the set page by grade kind; "" outside the list.
const char* satzgrad(int gradart, int index) {
  static const char* const art0[] = {"K", "0", "1", "2"};
  static const char* const art1[] = {"00", "01", "0", "1", "2", "3", "4"};
  static const char* const art2[] = {"5", "1", "2", "3", "4"};
  if (gradart == 0 && index >= 1 && index <= 4) return art0[index - 1];
  if (gradart == 1 && index >= 1 && index <= 7) return art1[index - 1];
  if (gradart == 2 && index >= 0 && index <= 4) return art2[index];
  return "";
}

// The head of a gauge-block set page: the set's name, the task's identification, the grade (and
// category), the number of blocks and the set's state.
void satzkopf(Seite& s, const satzansicht_t* satz) {
  s.leer();
  s.kopf(ergebnistext(9, 13), satz ? satz->name : "");
  s.kopf(ergebnistext(1, 218), amp.kennung);
  if (satz && satz->gradart < 3 && satz->gradart >= 0) {
    const char* label = satz->gradart == 1 ? ergebnistext(4, 74) : ergebnistext(1, 121);
    s.kopf(label, satzgrad(satz->gradart, satz->gradindex));
    if (satz->gradart == 2) {
      char k[8];
      int kat = satz->kategorie >= 1 && satz->kategorie <= 4 ? satz->kategorie : 1;
      std::snprintf(k, sizeof k, "%d", kat);
      s.kopf(ergebnistext(9, 15), k);
    }
  }
  char n[16];
  std::snprintf(n, sizeof n, "%d", satz ? satz->bloecke : 0);
  s.kopf(ergebnistext(9, 14), n);
  const int32_t* k = messsystem.kopfschalter;
  if (k[10]) s.kopf(ergebnistext(1, 247), messsystem.kopfkurztext[0]);
  if (k[11]) s.kopf(ergebnistext(1, 248), messsystem.kopfkurztext[1]);
  if (k[12]) s.kopf(ergebnistext(9, 12), messsystem.kalibrierdatum);
}

// The heading lines of the method (step 6 and 7 of the page build).
void verfahrenskopf(Seite& s) {
  const int mv = amp.mv;
  const int kv = kegelverfahren_der_aufgabe();
  const int u = akt.zoll;
  if (mv == 8 || mv == 16) s.neu(fncp_WertZeile(ergebnistext(3, 16), akt.pruefebene, u, 16));
  if (mv == 13) s.neu(ergebnistext(4, 14));
  if (glob.toleranzart < 2) s.neu(fncp_SollmassZeile(u, mv));
  if (mv == 7 && kv != 4) {
    if (!seriell.winkelanzeige) s.neu(fncp_WertZeile(ergebnistext(1, 178), akt.kegellaenge, u, 16));
    if (akt.mitabweichung) {
      char label[64];
      plat::copy_text(label, ergebnistext(6, 64));
      if (kv == 1 && fnl_OptionWert(32) != 0) plat::append_text(label, "/2  ");
      s.neu(label);
    }
  }
  if (akt.mitabweichung) s.neu(fncp_GrenzmassZeilen(u));
  if (kv == 4) {
    s.neu(fncp_WertZeile(ergebnistext(3, 16), akt.pruefebene, u, 16));
    s.neu(fncp_SollmassZeile(u, 0));
  }
  if (ergebnisaufrufe.pruefmassschalter() &&
      ((mv == 3 && !ergebnisaufrufe.positionsflag()) || (mv == 4 && amp.uv == 1)))
    s.neu(fncp_PruefmassZeile(u));
}

// The head lines of a gear: the number of teeth and, by gear kind, its sizes, kind text and angles.
void zahnradkopf(Seite& s) {
  const int u = akt.zoll;
  s.neu(fncp_AnzahlZeile(ergebnistext(6, 47), bericht.zaehnezahl, 36));
  switch (bericht.zahnradart) {
    case 1:
      s.neu(fncp_WertZeile(ergebnistext(4, 72), akt.massd, u, 36));
      s.neu(fncp_TextZeile(ergebnistext(6, 36), ergebnistext(6, 38), 36));
      // The included flank angle of the spline, as typed on its row.
      s.neu(fncp_WinkelZeile(ergebnistext(6, 39), bericht.zahnradwinkel, 36));
      break;
    case 2:
      s.neu(fncp_WertZeile(ergebnistext(6, 18), bericht.teilkreis, u, 36));
      s.neu(fncp_TextZeile(ergebnistext(6, 36), ergebnistext(8, 18), 36));
      s.neu(fncp_WinkelZeile(ergebnistext(6, 48), bericht.zahnradwinkel, 36));
      s.neu(fncp_WinkelZeile(ergebnistext(8, 19), seriell.helixwinkel, 36));
      break;
    default:
      s.neu(fncp_WertZeile(ergebnistext(6, 18), bericht.teilkreis, u, 36));
      s.neu(fncp_TextZeile(ergebnistext(6, 36), ergebnistext(6, 37), 36));
      s.neu(fncp_WinkelZeile(ergebnistext(6, 48), bericht.zahnradwinkel, 36));
      break;
  }
  // The nominal ball, the upper and the lower limit over it (labelled as the
  // parameter screen labels them) and the ball or roller used.
  static const int kugel[4][2] = {{6, 20}, {9, 1}, {9, 2}, {6, 19}};
  static const int rolle[4][2] = {{9, 5}, {9, 3}, {9, 4}, {9, 6}};
  const int(*t)[2] = amp.uv > 0 ? rolle : kugel;
  const double d = benutzte_kugel();
  const double werte[4] = {bericht.kugelnenn, bericht.kugelmass_oben, bericht.kugelmass_unten, d};
  for (int i = 0; i < 4; ++i) s.neu(fncp_WertZeile(ergebnistext(t[i][0], t[i][1]), werte[i], u, 36));
  if (kugelmassergebnis()) s.neu(fncp_GrenzmassZeilen(u));
}

// Reads the question file's lines 3..10 (each at most 79 characters).
int fragezeilen(char zeilen[FRAGEZEILEN][KOPFBREITE + 1]) {
  FILE* f = plat::open_file(FRAGEDATEI, "r");
  if (!f) return 0;
  int n = 0;
  char puffer[KOPFBREITE + 2];
  for (int i = 0; i < FRAGEZEILEN && std::fgets(puffer, sizeof puffer, f); ++i) {
    size_t l = std::strcspn(puffer, "\n");
    bool ganz = puffer[l] == '\n';
    puffer[l] = 0;
    // The rest of a longer line is dropped, so it does not count as a line.
    if (!ganz) {
      int c;
      while ((c = std::fgetc(f)) != EOF && c != '\n') {
      }
    }
    if (i >= 2) plat::copy_text(zeilen[n++], KOPFBREITE + 1, puffer);
  }
  std::fclose(f);
  return n;
}

// Turns the decimal points of page lines von..bis into commas.
void komma(int von, int bis) {
  for (int i = von; i <= bis; ++i)
    if (char* z = seite(i))
      for (char* p = z; *p; ++p)
        if (*p == '.') *p = ',';
}

// Writes page lines 2 .. seitenende into an open stream, each with the
// format.
void zeilen_schreiben(FILE* f, const char* format) {
  for (int i = 2; i <= seitenmarken.seitenende; ++i)
    if (const char* z = seite(i)) std::fprintf(f, format, z);
}

// Writes the page into the page file (the CSV file in CSV mode), and adds it to the result log and
// the series log where these are switched on. A page file that cannot be written whole is
// reported, and the page of the task before is taken away, so that the result screen never shows
// it as this task's result.
void seitendateien() {
  const char* seitendatei = csv() ? SEITENDATEI_CSV : SEITENDATEI;
  if (!datei_ersetzen(
          seitendatei,
          [](FILE* f) {
            zeilen_schreiben(f, csv() ? "%s\n" : " %s\n");
            return true;
          },
          ergebnis_nicht_gezeigt))
    plat::remove_file(seitendatei);
  if (seitenschalter.ergebnislog) {
    if (FILE* f = plat::open_file(ERGEBNISLOG, "a")) {
      std::fputs("======================================\n", f);
      zeilen_schreiben(f, " %s\n");
      std::fclose(f);
    }
  }
  if (glob.log) {
    if (FILE* f = plat::open_file(REIHENLOG, "a")) {
      zeilen_schreiben(f, " %s\n");
      std::fclose(f);
    }
  }
}

}  // namespace

// A head line: the label with ":" (a label of at most 20 characters padded
// and cut to exactly 20), the separator, the line prefix when asked for and
// the text, the whole cut to 79 characters.
extern "C" char* fnv_KopfZeile(const char* label, const char* text, int prefix) {
  plat::copy_text(zeilenpuffer, label ? label : "");
  const bool kurz = std::strlen(zeilenpuffer) <= 20;
  plat::append_text(zeilenpuffer, ":");
  if (kurz) {
    size_t n = std::strlen(zeilenpuffer);
    while (n < 20) zeilenpuffer[n++] = ' ';
    zeilenpuffer[20] = 0;
  }
  plat::append_text(zeilenpuffer, feldtrenner);
  if (prefix == 1) plat::append_text(zeilenpuffer, zeilenvorsatz);
  plat::append_text(zeilenpuffer, text ? text : "");
  zeilenpuffer[KOPFBREITE] = 0;
  return zeilenpuffer;
}

// The measurement line: "Messung" with the task title.
extern "C" int fni_MessungZeile(void) {
  char text[ZEILENPUFFER] = "";
  if (amp.mv >= 9 && amp.mv <= 11) {
    plat::copy_text(text, ergebnistext(2, 14));
    plat::append_text(text, " -");
  }
  plat::append_text(text, lauf.aufgabentitel);
  if (amp.mv == 14 && amp.satzart == 2) {
    plat::append_text(text, " - ");
    int i = amp.satzart;
    if (i >= 0 && i <= 10) plat::append_text(text, variantentext[i]);
  }
  fnv_KopfZeile(ergebnistext(6, 66), text, 1);
  return 1;
}

// The measuring-element line of methods 1..4 (switch 3).
extern "C" int fni_MesselementZeile(void) {
  if (!messsystem.kopfschalter[3]) return 0;
  char text[64];
  switch (amp.mv) {
    case 1: fnv_KopfZeile(ergebnistext(1, 227), akt.feld8text, 1); return 1;
    case 2:
      if (amp.uv <= 1) return 0;
      plat::copy_text(text, fncp_WertZeile("", akt.meku, akt.zoll, 20) + 21);
      fnv_KopfZeile(ergebnistext(6, 7), text, 1);
      return 1;
    case 3:
      plat::copy_text(text, fncp_WertZeile("", akt.draht, akt.zoll, 20) + 21);
      fnv_KopfZeile(ergebnistext(1, 164), text, 1);
      return 1;
    case 4:
      plat::copy_text(text, fncp_WertZeile("", akt.meku, akt.zoll, 20) + 21);
      fnv_KopfZeile(ergebnistext(1, 196), text, 1);
      return 1;
    default: return 0;
  }
}

// The reference line (switch 4): the setting standard or the task's
// reference with its identification. The setting standard is the one the
// task measured against: for the thread over wires the one of its list
// (setting-standard table 1), for the other methods of the line the
// reference standard of setting-standard table 2.
extern "C" int fni_BezugZeile(void) {
  if (!messsystem.kopfschalter[4]) return 0;
  const int mv = amp.mv, uv = amp.uv;
  double mass = 0.0;
  const char* kennung = "";
  if (mv == 3 && uv > 0) {
    mass = akt.einstellmass;
    int nr = konf.normal1nr;
    if (konf.einstellnormalliste == 1 && nr >= 0 && nr <= 100) kennung = konf.normal1namen[nr];
  } else if (mv == 2 || mv == 4 || mv == 19 || (mv == 1 && uv > 0) ||
             (mv == 14 && amp.satzart == 4)) {
    mass = akt.referenznormal;
    int nr = akt.referenznormalnr;
    if (nr >= 1 && nr <= 100) kennung = konf.normal2namen[nr - 1];
  } else if ((mv == 1 && uv == 0) || (mv == 14 && amp.satzart == 3)) {
    if (amp.referenzsatz <= 0) return 0;
    mass = akt.referenznormal;
    kennung = amp.referenzsatzname;
  } else {
    return 0;
  }
  char text[ZEILENPUFFER];
  char w[32];
  fni_WertText(w, &mass, 10, nachkomma, akt.zoll);
  fnv_LeerzeichenEntfernen(w);
  std::snprintf(text, sizeof text, "%s%s%s%s%.40s", w, feldtrenner, einheitentext[akt.zoll ? 1 : 0],
                csv() ? ";/ IdNo=" : " / IdNo=", kennung);
  fnv_KopfZeile(ergebnistext(1, 202), text, 0);
  return 1;
}

// Line `flag` of the temperature block: 0 the title, 1 scale, 2 object,
// 3 ambient range, 4 reference temperature. 1 when the line is written.
extern "C" int fni_TemperaturZeile(int flag) {
  if (!akt.temperaturkorrektur) return 0;
  const char* einheit = akt.fahrenheit > 0 ? "F" : "C";
  char text[128];
  char a[32], b[32];
  switch (flag) {
    case 0:
      if (!(fnl_OptionWert(14) != 0 || satzzustand() == 5 || seitenschalter.temperaturblock > 0))
        return 0;
      plat::copy_text(zeilenpuffer, ergebnistext(1, 192));
      return 1;
    case 1:
    case 2: {
      double t = flag == 1 ? glob.temperatur_massstab : glob.temperatur_lehre;
      fnv_TemperaturText(a, &t, 6, 2, 0);
      std::snprintf(text, sizeof text, "%s %s%s", a, gradzeichen, einheit);
      fnv_KopfZeile(ergebnistext(1, flag == 1 ? 204 : 229), text, 1);
      return 1;
    }
    case 3: {
      if (fnl_OptionWert(97) <= 0) return 0;
      double lo = lauf.luftmin, hi = lauf.luftmax;
      fnv_TemperaturText(a, &lo, 4, 2, 0);
      fnv_TemperaturText(b, &hi, 6, 2, 0);
      std::snprintf(text, sizeof text, "%s -%s %s%s", a, b, gradzeichen, einheit);
      fnv_KopfZeile(ergebnistext(1, 316), text, 1);
      return 1;
    }
    case 4:
      std::snprintf(text, sizeof text, "%s%s%s", akt.fahrenheit > 0 ? "68" : "20", gradzeichen,
                    einheit);
      fnv_KopfZeile(ergebnistext(1, 186), text, 1);
      return 1;
    default: return 0;
  }
}

// Builds the result overview of the task into the page lines: the heads of the protocol, task,
// method and set, the result table and the verdict; in CSV mode with separators and decimal commas.
// The page is written into the page file and the logs.
extern "C" void fnv_ErgebnisUebersicht(void) {
  plat::copy_text(feldtrenner, csv() ? ";" : " ");
  plat::copy_text(zeilenvorsatz, csv() ? "'" : "");
  fnv_ArbeitsverzeichnisMerken(1);
  lauf.auswertungszustand = 2;
  const int zustand = satzzustand();
  const satzansicht_t* satz = amp.mv == 14 ? ergebnisaufrufe.satzansicht() : nullptr;
  const int mv = amp.mv;
  const int32_t* k = messsystem.kopfschalter;

  std::memset(seitenzeile, 0, sizeof seitenzeile);
  Seite s;
  s.zeile = fni_Trennlinie(2, 28);
  s.leer();
  if (k[7]) s.kopf(ergebnistext(1, 241), akt.prot);
  s.kopf(ergebnistext(6, 67), akt.datum);
  if (fnl_AufzeichnungMitZeit()) s.kopf(ergebnistext(6, 68), akt.uhrzeit);
  if (k[8]) s.kopf(ergebnistext(1, 242), messsystem.gueltigbis);
  if (k[6]) s.kopf(ergebnistext(6, 69), amp.bediener);
  int komma_von = 0;
  if (zustand == 5) {
    komma_von = s.zeile + 3;  // the set's ident line
    satzkopf(s, satz);
  }
  seitenmarken.kopfende = s.zeile + 1;
  if (zustand != 5) {
    s.kopf(ergebnistext(1, 229), geraet.zweitkennung);
    komma_von = s.zeile + 1;
    s.kopf(ergebnistext(1, 218), amp.kennung);
    if (k[2]) s.kopf(ergebnistext(1, 222), amp.satzname);
  }
  if (mv < 9 || mv == 13 || mv == 15 || mv == 16 || mv == 19) verfahrenskopf(s);
  if (mv == 12) zahnradkopf(s);
  seitenmarken.kennende = s.zeile;
  if (fni_MessungZeile()) s.neu(zeilenpuffer);
  if (mv == 14 && amp.satzart == 2 && amp.referenzsatz > 0)
    s.kopf(ergebnistext(3, 42), amp.referenzsatzname);
  if (mv == 15) {
    const char* zusatz = ergebnisaufrufe.verfahren15_zusatztext();
    s.kopf("", zusatz ? zusatz : "");
  }
  if (fni_MesselementZeile()) s.neu(zeilenpuffer);
  if (fni_BezugZeile()) s.neu(zeilenpuffer);
  if (fni_TemperaturZeile(0)) {
    s.neu(zeilenpuffer);
    for (int i = 1; i <= 2; ++i)
      if (fni_TemperaturZeile(i)) s.neu(zeilenpuffer);
  }
  if (fni_TemperaturZeile(3)) s.neu(zeilenpuffer);
  if (fni_TemperaturZeile(4)) s.neu(zeilenpuffer);
  if (zustand == 5) {
    s.leer();
    s.kopf(ergebnistext(1, 142), satz ? satz->messgeraet : "");
    if (k[13]) s.kopf(ergebnistext(1, 212), "");
    s.kopf(ergebnistext(1, 190), satz ? satz->referenzname : "");
    const int ri = satz ? satz->referenzklasse : 0;
    if (satz && satz->kategoriemodus) {
      static const char* const kat[] = {"1", "2", "3", "4"};
      s.kopf(ergebnistext(1, 122), ri >= 1 && ri <= 4 ? kat[ri - 1] : "");
    } else {
      static const char* const klasse[] = {"K", "0", "1", "2"};
      s.kopf(ergebnistext(4, 74), ri >= 1 && ri <= 4 ? klasse[ri - 1] : "");
    }
    s.leer();
    s.kopf(feldtext[82], lauf.aufgabentitel);
  }
  const int komma_bis = s.zeile;
  if (k[5] && zustand != 5) s.kopf(ergebnistext(1, 27), messsystem.unsicherheit);
  s.leer();
  {
    char text[ZEILENPUFFER];
    if (mv == 14 && zustand == 5 && !csv() && amp.satzauswertung != 1) {
      plat::copy_text(text, ergebnistext(6, 73));
    } else {
      plat::copy_text(text, ergebnistext(6, 56));
      plat::append_text(text, " ");
      const bool mikro = mv == 14 && (zustand < 3 || zustand == 5) && !csv();
      plat::append_text(text, einheitentext[mikro ? (akt.zoll ? 3 : 2) : (akt.zoll ? 1 : 0)]);
      if (mv == 13) {
        plat::append_text(text, "(");
        plat::append_text(text, ergebnistext(4, 14));
        plat::append_text(text, ")");
      }
      plat::append_text(text, ":");
    }
    s.neu(text);
    if (mv == 12) {
      char t[ZEILENPUFFER] = "( ";
      const bool kugelmass = kugelmassergebnis() != 0;
      const int abschnitt = amp.uv > 0 ? 9 : 6;
      const int nummer = amp.uv > 0 ? (kugelmass ? 6 : 5) : (kugelmass ? 19 : 20);
      plat::append_text(t, ergebnistext(abschnitt, nummer));
      plat::append_text(t, " )");
      s.neu(t);
    }
  }
  seitenmarken.tabellenanfang = s.zeile;
  s.zeile = fni_Trennlinie(s.zeile, 28);
  s.leer();
  s.zeile = fnl_ErgebnisTabellenkopf(s.zeile, 0);
  s.leer();
  const int tabelle_von = s.zeile + 1;
  akt.aussertoleranz = 0;
  akt.tabellenmittel = akt.abweichungmax = akt.abweichungmin = 0.0;
  s.zeile = fnl_ErgebnisTabelle(s.zeile, 0);

  // Verdict line.
  char urteil[ZEILENBREITE];
  std::snprintf(urteil, sizeof urteil, "%30s%s%s%s", "", feldtrenner, feldtrenner, feldtrenner);
  if (akt.mitabweichung && zustand != 5) {
    // Method 12: the largest amount outside the limits, an amount shown.
    if (mv == 12 && akt.groesstabweichung != 0.0) akt.aussertoleranz = 1;
    // A point without a result leaves the task without a verdict unless
    // another point already lies outside the tolerance; so does a taper whose
    // points gave no taper.
    if (!akt.aussertoleranz && (punkte_ohne_ergebnis() > 0 || kegel_ohne_ergebnis()))
      plat::append_text(urteil, "-");
    else plat::append_text(urteil, ergebnistext(4, akt.aussertoleranz ? 83 : 84));
  }
  if (mv == 14 && zustand == 1) urteil[0] = 0;
  s.neu(urteil);
  const int urteilzeile = s.zeile;
  int ende = urteilzeile;
  // Question lines follow the verdict, which they never overwrite.
  if (akt.mitabweichung && akt.aussertoleranz && glob.spezialfrage == 2) {
    char fragen[FRAGEZEILEN][KOPFBREITE + 1];
    const int n = fragezeilen(fragen);
    for (int i = 0; i < n; ++i) s.neu(fragen[i]);
    if (n > 0) ende = s.zeile + 1;
  }
  seitenmarken.seitenende = ende > LETZTE_SEITENZEILE ? LETZTE_SEITENZEILE : ende;
  if (csv() && amp.dezimalkomma) {
    komma(komma_von, komma_bis);
    komma(tabelle_von, urteilzeile);
  }
  seitendateien();
  if (char* z = seite(seitenmarken.seitenende + 1)) plat::copy_text(z, ZEILENBREITE, " ");
  if (amp.mv == 14 && amp.satzart == 2) fnv_SatzEinzelwerte();
}
