// The quality-system task file: the fixed binary task record "mesysbrel.dat"
// that an outside quality system places in the exchange folder, read into the
// core's working records; the short error form of the result file; the
// change report of such a task; and the reference value its result reports.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "config/parameter_internal.h"
#include "files/instrument_internal.h"
#include "files/result_calls.h"
#include "files/read_checks.h"
#include "files/records_files_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/records_files.h"
#include "kalk/zustand.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textfile.h"

namespace kalk {
int32_t satzbehandelt = 0;
int32_t mesysaufgabe = 0;
int32_t mesysergebnis = 0;
int32_t mesyseinheit = 1;
int32_t mesyszoll = 0;
int32_t aufgabenpunkte = 0;
int32_t erweitertesmessmittel = 0;
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt =
    kalk::zustand().keep(satzbehandelt, mesysaufgabe, mesysergebnis, mesyseinheit, mesyszoll,
                         aufgabenpunkte, erweitertesmessmittel);
}  // namespace kalk

using namespace kalk;

namespace {

constexpr const char* aufgabenordner = "c:\\KUV_NT";
constexpr const char* aufgabendatei = "c:\\KUV_NT\\mesysbrel.dat";
constexpr const char* ergebnisdatei = "c:\\kuv_nt\\result.dat";
constexpr int aufgabenpositionen = 102;  // position offsets the record holds
// Result code of a task file that is missing or shorter than its record.
constexpr int32_t aufgabe_unlesbar = -1;
// Result code of a task whose series starts before the range.
constexpr int32_t startoffset_negativ = 19;
// Result code of an instrument task whose limit is not a number: the
// set-up check's error of an instrument task without its limit.
constexpr int32_t grenze_keine_zahl = 20;

// The task record of the quality system, little-endian, as it lies in the
// file.
struct PmueSatz {
  double ausdehnung;             // 0 expansion coefficient of the gauge (10^-6/K)
  double massc;                  // 8 third size
  double abmass_oben;            // 16
  double abmass_unten;           // 24
  double bereichsanfang;         // 32
  double bereichsende;           // 40
  double mindestschritt;         // 48
  char frei_56[56];
  double startoffset;            // 112 offset of the series start from the range start
  double posoffset[aufgabenpositionen];  // 120
  double grenze;                 // 936 limit of the instrument type's term
  double startpos;               // 944 series start
  double schritt;                // 952 series step; 0: the explicit offsets
  double massa;                  // 960
  double massb;                  // 968
  double kegelvj;                // 976
  double massd;                  // 984
  double teilkreis;              // 992 reference diameter of the gear
  double kegelbezug;             // 1000 taper reference
  double kugelnenn;              // 1008 nominal ball diameter of the gear
  double pruefebene;             // 1016
  double zahnradwinkel;          // 1024 degrees
  double helixwinkel;            // 1032
  double zaehnezahl;             // 1040
  double gangzahl;               // 1048
  double flankenwinkel;          // 1056
  int32_t mv;                    // 1064
  int32_t uv;                    // 1068
  int32_t zahnradart;            // 1072
  int32_t innenmessung;          // 1076
  int32_t einheit;               // 1080 unit and decimals code
  int32_t kegelflag1;            // 1084
  int32_t toleranzart;           // 1088
  int32_t punkte;                // 1092 0 = not given
  int32_t positionen;            // 1096 position count
  int32_t wegsteuerung;          // 1100
  int32_t ergebniscode;          // 1104 initial result code
  int32_t kegelverfahren;        // 1108
  int32_t kegelverhaeltnis;      // 1112 taper ratio index 0..3
  int32_t kegelflag2;            // 1116
  int32_t messmittelart;         // 1120 instrument kind 9..20
  int32_t messmitteltyp;         // 1124 instrument type 11..17
  char zweitkennung[42];         // 1128
  char satzname[25];             // 1170
  char kennung[42];              // 1195
  char bediener[27];             // 1237
};
static_assert(sizeof(PmueSatz) == 1264);
static_assert(offsetof(PmueSatz, massc) == 8 && offsetof(PmueSatz, abmass_unten) == 24);
static_assert(offsetof(PmueSatz, bereichsanfang) == 32 && offsetof(PmueSatz, mindestschritt) == 48);
static_assert(offsetof(PmueSatz, startoffset) == 112 && offsetof(PmueSatz, posoffset) == 120);
static_assert(offsetof(PmueSatz, grenze) == 936 && offsetof(PmueSatz, startpos) == 944);
static_assert(offsetof(PmueSatz, schritt) == 952 && offsetof(PmueSatz, massa) == 960);
static_assert(offsetof(PmueSatz, massb) == 968 && offsetof(PmueSatz, kegelvj) == 976);
static_assert(offsetof(PmueSatz, massd) == 984 && offsetof(PmueSatz, teilkreis) == 992);
static_assert(offsetof(PmueSatz, kegelbezug) == 1000 && offsetof(PmueSatz, kugelnenn) == 1008);
static_assert(offsetof(PmueSatz, pruefebene) == 1016 && offsetof(PmueSatz, zahnradwinkel) == 1024);
static_assert(offsetof(PmueSatz, helixwinkel) == 1032 && offsetof(PmueSatz, zaehnezahl) == 1040);
static_assert(offsetof(PmueSatz, gangzahl) == 1048 && offsetof(PmueSatz, flankenwinkel) == 1056);
static_assert(offsetof(PmueSatz, mv) == 1064 && offsetof(PmueSatz, uv) == 1068);
static_assert(offsetof(PmueSatz, zahnradart) == 1072 && offsetof(PmueSatz, innenmessung) == 1076);
static_assert(offsetof(PmueSatz, einheit) == 1080 && offsetof(PmueSatz, kegelflag1) == 1084);
static_assert(offsetof(PmueSatz, toleranzart) == 1088 && offsetof(PmueSatz, punkte) == 1092);
static_assert(offsetof(PmueSatz, positionen) == 1096 && offsetof(PmueSatz, wegsteuerung) == 1100);
static_assert(offsetof(PmueSatz, ergebniscode) == 1104);
static_assert(offsetof(PmueSatz, kegelverfahren) == 1108);
static_assert(offsetof(PmueSatz, kegelverhaeltnis) == 1112 && offsetof(PmueSatz, kegelflag2) == 1116);
static_assert(offsetof(PmueSatz, messmittelart) == 1120 && offsetof(PmueSatz, messmitteltyp) == 1124);
static_assert(offsetof(PmueSatz, zweitkennung) == 1128 && offsetof(PmueSatz, satzname) == 1170);
static_assert(offsetof(PmueSatz, kennung) == 1195 && offsetof(PmueSatz, bediener) == 1237);

// The log of the task fields that were replaced.
constexpr const char* aufgabenlog = "akuvaufgabe.log";

// The integer fields of the record besides the method and sub-method (a
// task outside those is refused whole): each is checked as the record is
// read, and a value outside its range gets the default, logged.
struct Aufgabenfeld {
  int32_t PmueSatz::*feld;
  Ganzfeld bereich;
};
const Aufgabenfeld aufgabenfelder[] = {
    {&PmueSatz::zahnradart, {"zahnradart", 0, 2, 0}},
    {&PmueSatz::innenmessung, {"innenmessung", 0, 1, 0}},
    {&PmueSatz::einheit, {"einheit", 0, 7, 1}},  // 0..3 millimetres, 4..7 inches
    {&PmueSatz::kegelflag1, {"kegelflag1", 0, 1, 1}},
    {&PmueSatz::toleranzart, {"toleranzart", 0, 4, 0}},
    {&PmueSatz::punkte, {"punkte", 0, PUNKTSAETZE - 1, 0}},
    {&PmueSatz::positionen, {"positionen", 0, aufgabenpositionen, 0, true}},  // cut to the record's
    {&PmueSatz::wegsteuerung, {"wegsteuerung", 0, 1, 0}},
    {&PmueSatz::ergebniscode, {"ergebniscode", -999, 999, 0}},
    {&PmueSatz::kegelverfahren, {"kegelverfahren", 0, 6, 0}},
    {&PmueSatz::kegelverhaeltnis, {"kegelverhaeltnis", 0, 3, 0}},
    {&PmueSatz::kegelflag2, {"kegelflag2", 0, 1, 0}},
    {&PmueSatz::messmittelart, {"messmittelart", 0, 20, 0}},
    {&PmueSatz::messmitteltyp, {"messmitteltyp", 0, 17, 0}},
};

// The number fields of the record besides the limit (see aufgabe_lesen):
// each that is not a finite number is replaced, logged, by the value that
// means "not given" (the expansion coefficient: a negative one, which is not
// taken), as the record is read.
struct Aufgabenzahl {
  double PmueSatz::*feld;
  Zahlfeld bereich;
};
const Aufgabenzahl aufgabenzahlen[] = {
    {&PmueSatz::ausdehnung, {"ausdehnung", -1.0}},
    {&PmueSatz::massc, {"massc", 0.0}},
    {&PmueSatz::abmass_oben, {"abmass_oben", 0.0}},
    {&PmueSatz::abmass_unten, {"abmass_unten", 0.0}},
    {&PmueSatz::bereichsanfang, {"bereichsanfang", 0.0}},
    {&PmueSatz::bereichsende, {"bereichsende", 0.0}},
    {&PmueSatz::mindestschritt, {"mindestschritt", 0.0}},
    {&PmueSatz::startoffset, {"startoffset", 0.0}},
    {&PmueSatz::startpos, {"startpos", 0.0}},
    {&PmueSatz::schritt, {"schritt", 0.0}},
    {&PmueSatz::massa, {"massa", 0.0}},
    {&PmueSatz::massb, {"massb", 0.0}},
    {&PmueSatz::kegelvj, {"kegelvj", 0.0}},
    {&PmueSatz::massd, {"massd", 0.0}},
    {&PmueSatz::teilkreis, {"teilkreis", 0.0}},
    {&PmueSatz::kegelbezug, {"kegelbezug", 0.0}},
    {&PmueSatz::kugelnenn, {"kugelnenn", 0.0}},
    {&PmueSatz::pruefebene, {"pruefebene", 0.0}},
    {&PmueSatz::zahnradwinkel, {"zahnradwinkel", 0.0}},
    {&PmueSatz::helixwinkel, {"helixwinkel", 0.0}},
    {&PmueSatz::zaehnezahl, {"zaehnezahl", 0.0}},
    {&PmueSatz::gangzahl, {"gangzahl", 0.0}},
    {&PmueSatz::flankenwinkel, {"flankenwinkel", 0.0}},
};

// Copies a text field of the record into a field of the core, bounded by
// both sizes (a field without its terminating zero is cut at its end).
template <size_t N, size_t M> void text_uebernehmen(char (&ziel)[N], const char (&feld)[M]) {
  plat::copy_text_n(ziel, N, feld, M);
}

// Reads the task file into the zeroed record, with the range checks of its
// integer fields and the checks of its numbers; false when it is missing or
// shorter than the record. A limit that is not a finite number becomes 0
// (not given, which the set-up check refuses) and sets keine_grenze.
bool aufgabe_lesen(PmueSatz& satz, bool& keine_grenze) {
  keine_grenze = false;
  std::memset(&satz, 0, sizeof satz);
  FILE* f = plat::open_file(aufgabendatei, "rb");
  if (!f) {
    plat::make_folder(aufgabenordner);
    f = plat::open_file(aufgabendatei, "rb");
  }
  if (!f) return false;
  const size_t n = std::fread(&satz, 1, sizeof satz, f);
  std::fclose(f);
  if (n != sizeof satz) return false;
  if (satz.mv < 1 || satz.mv > 19 || satz.uv < 0 || satz.uv > 2) return true;  // refused whole
  for (const Aufgabenfeld& a : aufgabenfelder)
    ganzzahl_pruefen(aufgabenlog, aufgabendatei, a.bereich, satz.*a.feld);
  for (const Aufgabenzahl& a : aufgabenzahlen)
    zahl_pruefen(aufgabenlog, aufgabendatei, a.bereich, satz.*a.feld);
  for (double& o : satz.posoffset) zahl_pruefen(aufgabenlog, aufgabendatei, {"posoffset", 0.0}, o);
  keine_grenze = !zahl_pruefen(aufgabenlog, aufgabendatei, {"grenze", 0.0}, satz.grenze);
  return true;
}

// The unit of the task: above 3 inches with 6 decimals (the code minus 4 is
// kept), else millimetres with 4 decimals.
void einheit_uebernehmen(int32_t code) {
  if (code > 3) {
    if (akt.zoll == 0) {
      akt.zoll = 1;
      akt.nachkommastellen = 6;
      nachkomma = 6;
    }
    mesyseinheit = code - 4;
    mesyszoll = 1;
  } else {
    if (akt.zoll == 1) {
      akt.zoll = 0;
      akt.nachkommastellen = 4;
      nachkomma = 4;
    }
    mesyseinheit = code;
    mesyszoll = 0;
  }
}

// The series of column c: range, start, step, start offset and, for a step
// of 0, the explicit position offsets (at most the record's 102).
void serie_uebernehmen(const PmueSatz& satz, int c) {
  serie.bereichsanfang = satz.bereichsanfang;
  serie.bereichsende = satz.bereichsende;
  serie.mindestschritt = satz.mindestschritt;
  serie.startpos[c] = satz.startpos;
  serie.schritt[c] = satz.schritt;
  messsystem.startoffset[c] = satz.startoffset;
  if (satz.startoffset < 0.0) mesysergebnis = startoffset_negativ;
  if (satz.schritt == 0.0) {
    const int n = begrenzt(satz.positionen, aufgabenpositionen);
    serie.anzahl[c] = n;
    for (int i = 1; i <= n; ++i) serie.posoffset[i][c] = satz.posoffset[i - 1];
    // The fine series keeps positions the quality system gave for column 1.
    if (c == 1) lauf.auftragspositionen = 1;
  }
}

// Marks the error term as asked by the task: the parameter rows of the
// instrument methods show the limits of the asked terms only.
void term_gefragt(int term) { par.fehlervorgabe[term] = 1; }

// The instrument fields by instrument type 11..17. Each task asks for its
// own terms: the marks of an earlier task are cleared first.
void messmittel_uebernehmen(const PmueSatz& satz) {
  for (int32_t& m : par.fehlervorgabe) m = 0;
  switch (satz.messmitteltyp) {
    case 11:
      serie.grenze_fe = satz.grenze;
      term_gefragt(f_fe);
      term_gefragt(f_fme);
      serie_uebernehmen(satz, 0);
      break;
    case 15:
      serie.grenze_fme = satz.grenze;
      serie_uebernehmen(satz, 0);
      break;
    case 16:
      serie.grenze_fmax = satz.grenze;
      serie_uebernehmen(satz, 1);
      break;
    case 12:
      serie.grenze_fges = satz.grenze;
      term_gefragt(f_fges);
      break;
    case 13:
      serie.grenze_ft = satz.grenze;
      term_gefragt(f_ft);
      break;
    case 17:
      serie.grenze_fu = satz.grenze;
      term_gefragt(f_fu);
      break;
    case 14: {
      serie.grenze_fw = satz.grenze;
      serie.bereichsanfang = satz.bereichsanfang;
      serie.bereichsende = satz.bereichsende;
      serie.mindestschritt = satz.mindestschritt;
      messsystem.wegsteuerung = satz.wegsteuerung;
      const int n = begrenzt(satz.positionen, fwpositionen);
      serie.fwanzahl = n;
      for (int i = 0; i < n; ++i) serie.fwpositionen[i] = satz.posoffset[i];
      break;
    }
    default: break;
  }
}

// The task fields of the methods other than 9..11.
void aufgabe_uebernehmen(const PmueSatz& satz) {
  akt.abmass_oben = satz.abmass_oben;
  akt.abmass_unten = satz.abmass_unten;
  akt.kegelflag1 = satz.kegelflag1;
  glob.toleranzart = satz.toleranzart;
  aufgabenpunkte = satz.punkte;
  akt.massa = satz.massa;
  akt.massb = satz.massb;
  akt.kegelvj = satz.kegelvj;
  if (amp.mv == 7) glob.kegelverfahren = satz.kegelverfahren;
  akt.massc = satz.massc;
  akt.massd = satz.massd;
  bericht.teilkreis = satz.teilkreis;
  lauf.kegelbezug = satz.kegelbezug;
  bericht.kugelnenn = satz.kugelnenn;
  akt.pruefebene = satz.pruefebene;
  if (amp.mv == 12) {
    bericht.zahnradwinkel = satz.zahnradwinkel;
    seriell.helixwinkel = satz.helixwinkel;
    bericht.zaehnezahl = satz.zaehnezahl;
  }
  const int n = satz.kegelverhaeltnis >= 0 && satz.kegelverhaeltnis <= 3 ? satz.kegelverhaeltnis : 0;
  kegelverhaeltnis_setzen(n + 1);
  akt.gangzahl = satz.gangzahl;
  if (amp.mv == 8) akt.kegelflag2 = satz.kegelflag2;
  akt.flankenwinkel = satz.flankenwinkel;
}

// Reads the task file into the working records; returns the result code.
int32_t aufgabe_einlesen() {
  mesysaufgabe = 1;
  mesysergebnis = 0;
  aufgabenpunkte = 0;
  akt.punkte = 0;
  PmueSatz satz;
  bool keine_grenze = false;
  if (!aufgabe_lesen(satz, keine_grenze)) {
    // A missing or short task is refused: nothing of it is taken, so no
    // field keeps the data of the previous task as if it were this one's.
    mesysergebnis = aufgabe_unlesbar;
    return mesysergebnis;
  }
  // A method or sub-method that the core has not is refused the same way:
  // every method table is indexed by them.
  if (satz.mv < 1 || satz.mv > 19 || satz.uv < 0 || satz.uv > 2) {
    mesysergebnis = aufgabe_unlesbar;
    return mesysergebnis;
  }
  const int art = satz.messmittelart;
  glob.messmittelvorgabe = satz.messmitteltyp;
  // An instrument type of the task fixes the error term the task measures.
  par.vorgabefest = glob.messmittelvorgabe != 0 ? 1 : 0;
  mesysergebnis = satz.ergebniscode;
  char kennung[sizeof satz.kennung + 1];
  plat::copy_text_n(kennung, sizeof kennung, satz.kennung, sizeof satz.kennung);
  if ((art >= 9 && art <= 15) || art == 20) {
    fnv_LehreWechselPruefen(kennung, art);
    vorigeaufgabenart = art;
  }
  if ((art >= 12 && art <= 14) || art == 20) erweitertesmessmittel = 3;
  amp.mv = satz.mv;
  amp.uv = satz.uv;
  text_uebernehmen(geraet.zweitkennung, satz.zweitkennung);
  text_uebernehmen(amp.satzname, satz.satzname);
  text_uebernehmen(amp.kennung, satz.kennung);
  text_uebernehmen(amp.bediener, satz.bediener);
  if (amp.mv == 12) bericht.zahnradart = satz.zahnradart;
  if (amp.mv == 7) innenmessung = satz.innenmessung;
  if (satz.ausdehnung >= 0.0) glob.ausdehnung_lehre = satz.ausdehnung;
  einheit_uebernehmen(satz.einheit);
  messmittel_uebernehmen(satz);
  // An instrument type whose term's limit is not a number: the task is
  // refused with the set-up check's error of a missing limit.
  if (keine_grenze && satz.messmitteltyp >= 11 && satz.messmitteltyp <= 17)
    mesysergebnis = grenze_keine_zahl;
  if (amp.mv < 9 || amp.mv > 11) aufgabe_uebernehmen(satz);
  return mesysergebnis;
}

// Writes the short error form of the result file with the result code; one
// that cannot be written takes the last job's result away, so that the
// refusal's negative acknowledgement never hands the partner that result.
void fehlerergebnis_schreiben(int32_t code) {
  ergebnis_ersetzen(ergebnisdatei, [code](FILE* f) {
    std::fprintf(f, "0\n0\n2\n%d\n", code);
    return true;
  });
}

}  // namespace

// a = 1 reads the quality-system task file and, when the result code is not
// 0, writes the error result file with it; any other a reads the transfer
// record. Returns the result code, or the transfer record's answer.
extern "C" int fnl_PmueFileLesen(int a) {
  if (a != 1) {
    char leer[1] = {0};
    char* argv[1] = {leer};
    return ergebnisaufrufe.fnl_DbDateien(4, argv);
  }
  lauf.auftragspositionen = 0;
  const int32_t code = aufgabe_einlesen();
  if (code != 0) fehlerergebnis_schreiben(code);
  return code;
}

// 1 once after a quality-system task when the parameter record has been
// read or written since and the method is not 6 (the result code becomes 2);
// else 0.
extern "C" int fnb_MesysGeaendert(void) {
  if (mesysaufgabe == 1 && satzbehandelt == 1 && amp.mv != 6) {
    satzbehandelt = -1;
    mesysergebnis = 2;
    return 1;
  }
  return 0;
}

// The reference value the result file reports for the current method.
extern "C" double fnd_Referenzmass(void) {
  const int mv = amp.mv, uv = amp.uv;
  if (mv < 1 || mv > 15 || mv == 5 || (mv >= 9 && mv <= 11) || (mv == 2 && uv == 2)) return 0.0;
  if (mv == 4 || mv == 8 || mv == 13 || mv == 15 || mv == 2) return akt.referenznormal;
  if (mv == 12) return innenmessung == 1 ? akt.referenznormal : akt.einstellmass;
  // Methods 1, 3, 6, 7 and 14.
  return uv == 1 ? akt.referenznormal : akt.einstellmass;
}

// Creates the result file empty, in place of one there (reported when it cannot be made).
extern "C" void fnv_MesysCreateResultDat(void) {
  datei_ersetzen(ergebnisdatei, [](FILE*) { return true; });
}
