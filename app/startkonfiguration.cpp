// Startkonfiguration: übernimmt die gemeinsamen Tabellen des Kerns, lässt
// ihn Startparameter und Zustandsdatei laden, erfährt den Messgerätetyp,
// richtet den Dialog für diesen Typ ein, skaliert jedes Objekt mit dem
// Bildschirmfaktor und schickt die Startereignisse; danach die Einheiten-
// und Gut/Ausschuss-Texte und die Startwerte der Lehrenbibliothek.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "app/nachbarn.h"
#include "app/objekte.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "app/zustand.h"
#include "flehre/flehre.h"
#include "ftext/ftext.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "lang/lang.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "service/service.h"

// Prepares the program's dialog at start-up, for the connected instrument and the screen.
// ISStartKonfiguration() first turns four base addresses from the core into pointer tables, then
// reduces instrument type, COM use and variant to a set of condition bits that select rows of the
// einrichtung table. These rows work on objects by name and in unscaled units, so
// dialog_skalieren() runs after them and walks the object tree by ID to apply the screen factor.
// The start events go out last, once the dialog has its final geometry. ISEinheitenTexte()
// separately fills unit and title texts and sets up lehrenauswahl, and LiesNichtsOption() reads
// one option from an ini file.
intptr_t parfeld_zeiger[90];
int32_t* feldcode_zeiger[20];
void* uvknopf_zeiger[3];
char* seitenzeile_zeiger[2005];
// Raw record handed to flv_SetIni1() as a whole; the code here touches it directly just at the
// four bytes from offset 88.
unsigned char lehrenauswahl[412];
// Mit dem Wert beim Laden gemerkt, für das Zurücksetzen zwischen Testfällen.
const bool zustand_gemerkt = kuvxp::zustand().keep(parfeld_zeiger, feldcode_zeiger, uvknopf_zeiger,
                                                   seitenzeile_zeiger, lehrenauswahl);

namespace {

// Satzgrößen der gemeinsamen Tabellen des Kerns.
constexpr size_t parfeld_groesse = 136;
// In bytes, like the other two record sizes, so the base must be stepped as a byte address and not
// as a typed pointer.
constexpr size_t uvknopf_groesse = 84;
constexpr size_t seitenzeile_groesse = 100;
// Das Feld des Auswahlsatzes, das nach dem Start gelöscht wird.
constexpr size_t lehrenauswahl_feld88 = 88;

// Eine Zeile der Einrichtung nach Gerätetyp: die Bedingung, das Objekt, was
// geändert wird und der Wert (in Dialogeinheiten, unskaliert).
enum class Aenderung { ytop, xleft, height, verbergen, zeigen, unempfindlich };
// One bit per condition, so that a row can be tested with a single AND against the mask from
// bedingungen(). The enum is unscoped so that its values convert to unsigned without a cast.
enum Bedingung : unsigned {
  typ3 = 1u << 0,
  typ3_oder_com = 1u << 1,
  typ_nicht1_unter6 = 1u << 2,
  typ6_variante4 = 1u << 3,
  typ8 = 1u << 4,
  typ9 = 1u << 5,
  typ2_4_5 = 1u << 6,
  typ5_oder_com = 1u << 7,
  typ5 = 1u << 8,
  typ2_4 = 1u << 9,
  typ4 = 1u << 10,
  // Set in every mask, so rows carrying it apply whatever the instrument type.
  immer = 1u << 11,
};
struct Einrichtung {
  unsigned bedingung;
  const char* objekt;
  Aenderung aenderung;
  // Read for ytop, xleft and height; rows that hide, show or desensitise an object leave it at 0.
  int wert = 0;
};

// Einrichtung des Dialogs je Gerätetyp, in der Reihenfolge der Anwendung.
const Einrichtung einrichtung[] = {
    {typ3, objekte::SttC9_1, Aenderung::ytop, 2},
    {typ3, objekte::B_Mvf6, Aenderung::ytop, 290},
    {typ3, objekte::B_Mvf11, Aenderung::ytop, 50},
    {typ3, objekte::PushMeasMax, Aenderung::ytop, 179},
    {typ3, objekte::PushMeasMin, Aenderung::ytop, 179},
    {typ3, objekte::GboxFSet1, Aenderung::height, 3},
    {typ3_oder_com, objekte::FSet2, Aenderung::height, 17},
    {typ3_oder_com, objekte::FSet2, Aenderung::ytop, 130},
    {typ3_oder_com, objekte::GboxFSet2_3, Aenderung::ytop, 3},
    {typ3_oder_com, objekte::SttFSet2_3, Aenderung::ytop, 3},
    {typ3_oder_com, objekte::PushFSet2_OK, Aenderung::ytop, 11},
    {typ3_oder_com, objekte::GboxFSet2_1, Aenderung::verbergen},
    {typ3_oder_com, objekte::GboxFSet2_2, Aenderung::verbergen},
    {typ3_oder_com, objekte::SttFSet2_2, Aenderung::verbergen},
    {typ3_oder_com, objekte::SttFSet2_4, Aenderung::verbergen},
    {typ3_oder_com, objekte::SttFSet2_5, Aenderung::verbergen},
    {typ3, objekte::MDaso3_7, Aenderung::verbergen},
    {typ3, objekte::MDaso3_8, Aenderung::verbergen},
    {typ3, objekte::GboxFSet1_4, Aenderung::verbergen},
    {typ3, objekte::SttFSet1_N, Aenderung::verbergen},
    {typ3, objekte::PushMeasDynMax, Aenderung::verbergen},
    {typ3, objekte::PushMeasDynMin, Aenderung::verbergen},
    {typ3, objekte::RdbnFSet2_33, Aenderung::verbergen},
    {typ3, objekte::SttFSet2_33, Aenderung::verbergen},
    {typ3, objekte::B_Mvf5, Aenderung::verbergen},
    {typ3, objekte::B_Mvf7, Aenderung::verbergen},
    {typ3, objekte::B_Mvf8, Aenderung::verbergen},
    {typ3, objekte::B_Mvf9, Aenderung::verbergen},
    {typ3, objekte::B_Mvf10, Aenderung::verbergen},
    {typ3, objekte::MDaso3_4, Aenderung::verbergen},
    {typ3, objekte::MDaso2_4, Aenderung::verbergen},
    {typ3, objekte::RdbnModel_K9_A, Aenderung::verbergen},
    {typ_nicht1_unter6, objekte::B_Mvf12, Aenderung::verbergen},
    {typ_nicht1_unter6, objekte::MDaso3_10, Aenderung::verbergen},
    {typ6_variante4, objekte::MDaso2_2_X4, Aenderung::zeigen},
    {typ8, objekte::B_Mvf8, Aenderung::verbergen},
    {typ9, objekte::MDaso3_4, Aenderung::verbergen},
    {typ2_4_5, objekte::RIconAFocus, Aenderung::xleft, 520},
    {typ5_oder_com, objekte::PushC9_Sp, Aenderung::ytop, 11},
    {typ5_oder_com, objekte::PushC9_Ab, Aenderung::ytop, 11},
    // Such a machine measures without the axis correction tables: their
    // axis offset has nothing to shift.
    {typ5_oder_com, objekte::PushC9_Versatz, Aenderung::verbergen},
    {typ5_oder_com, objekte::FConf9, Aenderung::height, 282},
    {typ5_oder_com, objekte::FConf9, Aenderung::ytop, 112},
    {typ5_oder_com, objekte::Gb_ueberFConf9, Aenderung::zeigen},
    {typ5_oder_com, objekte::MDaso2_2D, Aenderung::unempfindlich},
    {typ5_oder_com, objekte::MDaso3_14, Aenderung::verbergen},
    {typ5, objekte::B_Mvf9, Aenderung::xleft, 520},
    {typ5, objekte::B_Mvf9, Aenderung::ytop, 110},
    {typ5, objekte::B_Mvf6, Aenderung::xleft, 520},
    {typ5, objekte::B_Mvf6, Aenderung::ytop, 210},
    {typ2_4, objekte::B_Mvf1, Aenderung::xleft, 520},
    {typ2_4, objekte::B_Mvf1, Aenderung::ytop, 60},
    {typ2_4, objekte::B_Mvf3, Aenderung::xleft, 520},
    {typ2_4, objekte::B_Mvf3, Aenderung::ytop, 140},
    {typ2_4, objekte::B_Mvf6, Aenderung::xleft, 520},
    {typ2_4, objekte::B_Mvf6, Aenderung::ytop, 220},
    {typ2_4_5, objekte::RdbnFSet2_33, Aenderung::verbergen},
    {typ2_4_5, objekte::SttFSet2_33, Aenderung::verbergen},
    {typ2_4_5, objekte::MDaso3_1_J, Aenderung::verbergen},
    {typ2_4_5, objekte::MDaso3_4, Aenderung::verbergen},
    {typ2_4_5, objekte::MDaso3_5, Aenderung::verbergen},
    {typ2_4_5, objekte::MDaso3_8, Aenderung::verbergen},
    {typ5, objekte::SttFSet1_8, Aenderung::verbergen},
    {typ5, objekte::GboxFSet1_6, Aenderung::verbergen},
    {typ5, objekte::SttFSet1_5, Aenderung::verbergen},
    {typ5, objekte::GboxFSet1_3, Aenderung::verbergen},
    {typ5, objekte::SttFSet1_9, Aenderung::verbergen},
    {typ5, objekte::EdtFSet1_3, Aenderung::verbergen},
    {typ5, objekte::MDaso3_7, Aenderung::verbergen},
    {typ5, objekte::MDaso3_2, Aenderung::verbergen},
    {typ5, objekte::MDaso3_3, Aenderung::verbergen},
    {typ5, objekte::MDaso3_6, Aenderung::verbergen},
    {typ5, objekte::M3_S, Aenderung::verbergen},
    {typ4, objekte::SttFSet1_9, Aenderung::verbergen},
    {typ4, objekte::EdtFSet1_3, Aenderung::verbergen},
    {immer, objekte::PushMeasPlus, Aenderung::verbergen},
    {immer, objekte::PushMeasMinus, Aenderung::verbergen},
};

// Welche Bedingungen für Typ t gelten.
unsigned bedingungen(int t, bool com, int variante) {
  // Several bits can hold at once. Type 5 without COM and with variant 0 gives immer,
  // typ_nicht1_unter6, typ2_4_5, typ5_oder_com and typ5; type 1 over COM gives immer,
  // typ3_oder_com and typ5_oder_com. The caller has already turned type 10 into 1.
  unsigned b = immer;
  if (t == 3) b |= typ3;
  if (t == 3 || com) b |= typ3_oder_com;
  // Has no lower bound: besides 2 to 5, a type of 0 or below also sets this bit.
  if (t != 1 && t < 6) b |= typ_nicht1_unter6;
  if (t == 6 && variante == 4) b |= typ6_variante4;
  if (t == 8) b |= typ8;
  if (t == 9) b |= typ9;
  if (t == 2 || t == 4 || t == 5) b |= typ2_4_5;
  if (t == 5 || com) b |= typ5_oder_com;
  if (t == 5) b |= typ5;
  if (t == 2 || t == 4) b |= typ2_4;
  if (t == 4) b |= typ4;
  return b;
}

// Führt eine Einrichtung aus: Lage oder Höhe setzen, verbergen, zeigen oder
// unempfindlich machen.
void anwenden(const Einrichtung& e) {
  // There is no default branch, so a new Aenderung value needs its own case here, or rows using it
  // do nothing.
  switch (e.aenderung) {
    case Aenderung::ytop: SetzeYtop(e.objekt, e.wert); break;
    case Aenderung::xleft: SetzeXleft(e.objekt, e.wert); break;
    case Aenderung::height: SetzeHeight(e.objekt, e.wert); break;
    case Aenderung::verbergen: SetzeVisible(e.objekt, 0, 0); break;
    case Aenderung::zeigen: SetzeVisible(e.objekt, 1, 0); break;
    case Aenderung::unempfindlich: SetzeSensitive(e.objekt, 0); break;
  }
}

// --- Skalierung über die Objekte selbst ---

// Setzt ein ganzzahliges Attribut eines Objekts.
void setze(DM_ID objekt, DM_Attribute attribut, int wert) {
  // Works on an object ID, where anwenden() works on names: the scaling reaches objects through
  // their parent and already holds the ID.
  SetzeZahlAn(objekt, attribut, DT_integer, wert);
}

// Ob name unter den anzahl Namen ist.
bool ist(const char* name, const char* const* namen, size_t anzahl) {
  for (size_t i = 0; i < anzahl; ++i)
    if (std::strcmp(name, namen[i]) == 0) return true;
  return false;
}

// Kinder eines Objekts; die Gruppen, die HoleChildcount sperrt, haben keine.
int kinderzahl(DM_ID objekt, const char* name) {
  // The name serves as a gate and the ID supplies the number: a 0 from HoleChildcount() stops the
  // descent, any other result is replaced by the object's own AT_childcount.
  return HoleChildcount(name) == 0 ? 0 : HoleZahlVon(objekt, AT_childcount);
}

// Ob ein Objekt eine Lage auf dem Bildschirm hat: Menüleisten, Menüs,
// Menüpunkte und die Ressourcen (Texte, Farben, Variablen, ...) haben keine
// und werden weder skaliert noch durchlaufen.
bool hat_lage(DM_ID objekt) {
  // Matched exactly against the class name reported by the toolkit; a class missing from this list
  // is treated as having a position.
  static const char* const ohne_lage[] = {"MENUBAR", "MENU",    "MENUITEM", "MESSAGEBOX",
                                          "TIMER",   "MESSAGE", "VARIABLE", "RECORD",
                                          "COLOR",   "TILE",    "FONT",     "ICON"};
  DM_Value v{};
  v.type = DT_string;
  // A failed query or a null class name counts as no position, so such an object is skipped
  // instead of being scaled.
  if (!kit_aufrufe.DM_GetValue(objekt, AT_class, 0, &v, 0) || !v.value.string) return false;
  return !ist(v.value.string, ohne_lage, std::size(ohne_lage));
}

// Das Kind eines Objekts mit einer Lage auf dem Bildschirm, 0 für eines ohne.
DM_ID kind(DM_ID objekt, int index) {
  DM_Value v{};
  v.type = DT_object;
  // The ID is read after DM_GetValue() has succeeded; the short circuit keeps hat_lage() from
  // being asked about an unfilled value.
  return kit_aufrufe.DM_GetValue(objekt, AT_child, index, &v, 0) && hat_lage(v.value.id)
             ? v.value.id
             : 0;
}

// Geht die Kinder eines Objekts mit einer Lage auf dem Bildschirm durch,
// vom Kind erstes (ab 1) bis zum Kind anzahl, und gibt jedes mit seiner
// Bezeichnung an f.
template <typename F>
void kinder_durchlaufen(DM_ID eltern, int anzahl, int erstes, F f) {
  // The upper bound is inclusive because children are numbered from 1: with anzahl 3 and erstes 1
  // the indices are 1, 2 and 3.
  for (int i = erstes; i <= anzahl; ++i) {
    DM_ID k = kind(eltern, i);
    if (!k) continue;
    // The buffer lives for one pass of the loop, so f may use the name during its call but must
    // not keep the pointer.
    char name[objektname_max + 1];
    HoleBezeichnung(k, name);
    f(k, name);
  }
}

// Skaliert Breite und Höhe eines Objekts mit dem Bildschirmfaktor, mit lage
// auch seine Lage.
void skaliere(DM_ID o, bool lage = true) {
  // Reads the current value and writes back its scaled form, so an object must pass through here
  // once; a second pass would apply the factor again. With a factor of 1.25, a ytop of 290 becomes
  // 362, the fraction of 362.5 being cut off.
  setze(o, AT_width, ISISAPos(HoleZahlVon(o, AT_width)));
  setze(o, AT_height, ISISAPos(HoleZahlVon(o, AT_height)));
  if (!lage) return;
  setze(o, AT_xleft, ISISAPos(HoleZahlVon(o, AT_xleft)));
  setze(o, AT_ytop, ISISAPos(HoleZahlVon(o, AT_ytop)));
}

// Setzt das Raster eines Objekts, skaliert.
void raster(DM_ID o, int x, int y) {
  // The arguments are unscaled: at a factor of 1.25, a raster of 8 by 20 is set as 10 by 25.
  setze(o, AT_xraster, ISISAPos(x));
  setze(o, AT_yraster, ISISAPos(y));
}

// Ebenen 4 bis 6: skaliert, ohne die Kinder zweier Gruppen auf Ebene 4.
void ebene(DM_ID eltern, const char* eltern_name, int tiefe) {
  // Calls itself one level deeper for each child; eltern_name is carried along because
  // kinderzahl() needs it for its gate.
  kinder_durchlaufen(eltern, kinderzahl(eltern, eltern_name), 1, [&](DM_ID k, const char* name) {
    skaliere(k);
    // Level 6 is scaled but not entered, which bounds the recursion.
    if (tiefe == 6) return;
    // On level 4 these two groups are scaled themselves, while their children keep their values.
    if (tiefe == 4 && (std::strcmp(name, objekte::GboxyWert_K) == 0 ||
                       std::strcmp(name, objekte::GboxMahrkraft_kurz) == 0))
      return;
    ebene(k, name, tiefe + 1);
  });
}

// Ebene 3: skaliert; einige Gruppen bekommen ihr Raster, die übrigen gehen
// in die Ebenen 4 bis 6.
void ebene3(DM_ID eltern, const char* eltern_name) {
  kinder_durchlaufen(eltern, kinderzahl(eltern, eltern_name), 1, [](DM_ID k, const char* name) {
    skaliere(k);
    // The groups named here end the descent: they are scaled and get a raster, but their children
    // are not visited.
    if (std::strcmp(name, objekte::GboxMbed1) == 0 ||
        std::strcmp(name, objekte::GboxyWert_K) == 0) {
      raster(k, 8, 1);
    } else if (std::strcmp(name, objekte::GboxW_RecRahmen) == 0) {
      raster(k, 8, 5);
      // Reached by its path, since this branch does not walk the children; it gets the raster, but
      // its size and position are not scaled here.
      raster(kit_aufrufe.DM_PathToID(0, objekte::GboxW_Rec11), 8, 5);
    } else {
      ebene(k, name, 4);
    }
  });
}

// Ebene 2 (mit nur_letztes nur das letzte Kind): skaliert, manche Gruppen
// bekommen ihr Raster, die übrigen gehen in Ebene 3.
void ebene2(DM_ID eltern, const char* eltern_name, bool nur_letztes) {
  // Static, so that the lambda below can use these arrays without capturing them.
  static const char* const raster_8_20[] = {objekte::GboxFConf2_1, objekte::GboxFSet2_3};
  static const char* const raster_10_16[] = {objekte::GboxC5_1, objekte::GboxC6_1,
                                             objekte::GboxC5_6_1, objekte::Ergebnis, objekte::Bez};
  // The count doubles as the index of the last child, so with nur_letztes the walk starts and ends
  // there.
  int n = kinderzahl(eltern, eltern_name);
  kinder_durchlaufen(eltern, n, nur_letztes ? n : 1, [](DM_ID k, const char* name) {
    // GboxC7_2 gets its width and height scaled but keeps its position.
    skaliere(k, std::strcmp(name, objekte::GboxC7_2) != 0);
    // As on level 3, a group that gets a raster is not entered further; the rest continue in
    // ebene3().
    if (ist(name, raster_8_20, std::size(raster_8_20))) {
      raster(k, 8, 20);
    } else if (std::strcmp(name, objekte::GboxFConf9_1) == 0) {
      raster(k, 8, 24);
    } else if (ist(name, raster_10_16, std::size(raster_10_16))) {
      raster(k, 10, 16);
    } else {
      ebene3(k, name);
    }
  });
}

// Skaliert den Dialog KUVXP sechs Ebenen tief; jedes Kind wird über sein
// Elternobjekt erreicht, nicht über seinen Namen von oben.
void dialog_skalieren() {
  static const char* const nur_raster[] = {objekte::FConf1, objekte::FConf4, objekte::FSet3};
  // The dialog object itself is not scaled; the work begins with its children, which form level 1.
  DM_ID dialog = kit_aufrufe.DM_PathToID(0, objekte::KUVXP);
  kinder_durchlaufen(dialog, HoleZahlVon(dialog, AT_childcount), 1, [](DM_ID k, const char* name) {
    // Left entirely as it is, including its children.
    if (std::strcmp(name, objekte::Messagebox1) == 0) return;
    // These windows get a raster and nothing more: neither their own size and position nor their
    // children are scaled.
    if (ist(name, nur_raster, std::size(nur_raster))) {
      raster(k, 10, 16);
    } else if (std::strcmp(name, objekte::FConf7) == 0) {
      // Takes a raster instead of being scaled itself, and of its children just the last one goes
      // through ebene2().
      raster(k, 10, 8);
      ebene2(k, name, true);
    } else {
      skaliere(k);
      ebene2(k, name, false);
    }
  });
}

}  // namespace

// Eine Lage oder Größe mal dem Bildschirmfaktor, ganzzahliger Teil.
int ISISAPos(int wert) { return static_cast<int>(wert * shell.bildfaktor); }

// Die Startkonfiguration, einmal von ISSprache0 aufgerufen.
void ISStartKonfiguration() {
  // The bases start as null, so a table the core does not supply ends up filled with null entries
  // rather than with offsets from zero.
  intptr_t parfeld = 0;
  int32_t* feldcode = nullptr;
  void* uvknopf = nullptr;
  char* seitenzeile = nullptr;
  kern_aufrufe.fnv_IniDllCalc(&parfeld, &feldcode, &uvknopf, &seitenzeile);
  // Each entry is the base plus its index times the record size: entry 2 lies 272 bytes after the
  // base. This table holds addresses as integers, the other three hold pointers.
  for (size_t i = 0; i < std::size(parfeld_zeiger); ++i)
    parfeld_zeiger[i] = parfeld ? parfeld + static_cast<intptr_t>(i * parfeld_groesse) : 0;
  // Steps in whole int32_t elements, so no record size is needed here.
  for (size_t i = 0; i < std::size(feldcode_zeiger); ++i) feldcode_zeiger[i] = feldcode ? feldcode + i : nullptr;
  // Cast to char* because pointer arithmetic needs a sized type; entry 2 lies 168 bytes after the
  // base.
  for (size_t i = 0; i < std::size(uvknopf_zeiger); ++i)
    uvknopf_zeiger[i] = uvknopf ? static_cast<char*>(uvknopf) + i * uvknopf_groesse : nullptr;
  for (size_t i = 0; i < std::size(seitenzeile_zeiger); ++i)
    seitenzeile_zeiger[i] = seitenzeile ? seitenzeile + i * seitenzeile_groesse : nullptr;

  kern_aufrufe.fnv_Startparameter();
  // Taken after fnv_Startparameter() has run and kept in shell as 1 or 0.
  shell.um_als_mm = HoleActive(objekte::RdbnFSet8_tmm) ? 1 : 0;

  int32_t taststift = 0;
  kern_aufrufe.fnv_Taststift(&taststift);
  if (taststift == 0) SetzeVisible(objekte::MDaso3_11, 0, 0);

  int32_t flag = 0, fenster = 0, option_a = 0, option_b = 0, com = 0, variante = 0, art = 0;
  // Returns the type and receives the addresses of eight further values. taststift is passed
  // again, so the test of it further down uses the value as it stands after this call.
  int t = kern_aufrufe.fni_TypMessgeraet(&flag, &taststift, &fenster, &option_a, &option_b, &com,
                                         &variante, &art);
  SetzePicture(objekte::B_Logostart, objekte::B_daso_mbe);
  int lurn = 0;
  // Type 10 is run as type 1 with an extra mark. This has to happen before the type is stored and
  // the conditions are formed, so that all type 1 rules apply; the mark reaches the dialog through
  // the Lurn object.
  if (t == 10) {
    t = 1;
    lurn = 1;
  }
  shell.instrumenttyp = t;
  // Just a positive com counts as COM operation; its actual number is still needed for Ueber_Com
  // below, where 0 stands in for values that are not positive.
  bool ueber_com = com > 0;

  if (ueber_com) {
    // The channel names are changed in the shared texts as well as in the objects, so later users
    // of kanaltext see the same names.
    plat::copy_text(programmtexte.kanaltext[0], "COM 1");
    plat::copy_text(programmtexte.kanaltext[1], "COM 2");
    for (const char* o : {objekte::SttFSet2_4, objekte::RdbnC9_A_0, objekte::SttFSet2_31})
      SetzeText(o, "COM 1", 0);
    for (const char* o : {objekte::SttFSet2_5, objekte::RdbnC9_A_1, objekte::SttFSet2_32})
      SetzeText(o, "COM 2", 0);
    SetzeText(objekte::SttFSet2_33, "COM 1 + COM 2", 0);
  }
  if (ueber_com || t == 9) SetzeVisible(objekte::MDaso2_2, 0, 0);
  SetzeValue(objekte::Status_Dbf, option_a, 0);
  SetzeValue(objekte::Status_RecoA, option_b, 0);
  if (taststift == 0)
    for (const char* o : {objekte::KUVXP_GROUPBOX, objekte::KUVXP_RADIOBUTTON,
                          objekte::KUVXP_WINDOW, objekte::KUVXP_STATICTEXT, objekte::KUVXP_CANVAS})
      SetzeBgc(o, objekte::Weiss);
  // Just the low byte of fenster is used, for both moving and sizing: 257 acts as 1, 256 as 0.
  SetzeMoveable(objekte::FKuv, fenster & 0xFF);
  SetzeSizeable(objekte::FKuv, fenster & 0xFF);

  // Runs parallel to knoepfe and to the first four umkehrtext entries, so index 0 joins F3 to
  // PushMeasMax; a change of order must be made in all of them.
  const char* tasten[4] = {"  - F3", "  - F4", "  - F5", "  - F6"};
  const char* knoepfe[4] = {objekte::PushMeasMax, objekte::PushMeasMin, objekte::PushMeasDynMax,
                            objekte::PushMeasDynMin};
  for (int i = 0; i < 4; ++i) {
    char text[24];
    // Built in a local copy so that the key hint is not appended to the shared text itself.
    plat::copy_text(text, programmtexte.umkehrtext[i]);
    plat::append_text(text, tasten[i]);
    SetzeText(knoepfe[i], text, 0);
  }

  // Einrichtung nach Gerätetyp; die Zeilen mit eigenen Regeln dazwischen.
  unsigned b = bedingungen(t, ueber_com, variante);
  if (b & typ3) {
    DM_ID fset1 = kit_aufrufe.DM_PathToID(0, objekte::FSet1);
    // A relative shift, which the table cannot express because it holds absolute values: children
    // 4 to 14 of FSet1 move up by 2 unscaled units, so a ytop of 50 becomes 48. Children without a
    // position are passed over.
    for (int i = 4; i <= 14; ++i) {
      DM_ID k = kind(fset1, i);
      if (k) setze(k, AT_ytop, HoleZahlVon(k, AT_ytop) - 2);
    }
  }
  // Runs in table order, so if two matching rows set the same attribute of one object, the later
  // row wins.
  for (const Einrichtung& e : einrichtung)
    if (e.bedingung & b) anwenden(e);
  if (t == 8 || t == 9) {
    SetzeText(objekte::MDaso3_4, programmtexte.sortimentsart[4], 0);
    SetzeText(objekte::SttFConf4_1, programmtexte.sortimentsart[4], 0);
    const char* ziele[5] = {objekte::SttFConf4_3, objekte::SttFConf4_4, objekte::SttFConf4_5,
                            objekte::SttFConf4_6, objekte::SttFConf4_7};
    // The shown number is one above the index, so the five targets read 1 to 5 after the common
    // text.
    for (int n = 0; n < 5; ++n) {
      char text[40];
      text_formatieren(text, sizeof text, "%s %d", programmtexte.tasterkonstante, n + 1);
      SetzeText(ziele[n], text, 0);
    }
  }
  SetzeTitle(objekte::FKuv, programmtexte.haupttitel, 0);
  SetzeText(objekte::StWInfo1, kern_aufrufe.fni_AskParamText(1) != 0 ? "DASO-MS(98)" : "DASO-MS",
            0);
  if (b & typ5_oder_com) SetzeText(objekte::SttC9_5, programmtexte.ueber_com, 0);
  if (t == 5 || ueber_com || kern_aufrufe.fni_AskParamText(3) > 0)
    SetzeVisible(objekte::GboxFConf9_1, 0, 0);
  // Variant 0 leaves both objects alone, variant 1 sets ZX2 alone, and variant 4 sets ZX2 to 1 and
  // X34DASOtop to 3.
  if (variante != 0) SetzeValue(objekte::ZX2, 1, 0);
  if (variante > 1) SetzeValue(objekte::X34DASOtop, variante - 1, 0);

  // Passes on the adjusted type, so an instrument reported as 10 appears here as 1, with Lurn set
  // to 1.
  SetzeValue(objekte::Instrument, t, 0);
  SetzeValue(objekte::Idmfont1, shell.japan, 0);
  SetzeValue(objekte::Lurn, lurn, 0);
  SetzeValue(objekte::Ueber_Com, ueber_com ? com : 0, 0);

  // Must come after the table and the FSet1 shift, whose values are unscaled and receive the
  // factor here, and must run once, since it multiplies whatever values it finds.
  dialog_skalieren();

  // The order event, when it applies, is sent ahead of the start event.
  if (shell.auftragssteuerung == -1) SendeEreignis(objekte::FKuv, 4, ereignis_auftrag);
  SendeEreignis(objekte::FKuv, 1, ereignis_start);
}

// Einheiten- und Gut/Ausschuss-Texte, Startwerte der Lehrenbibliothek.
void ISEinheitenTexte() {
  // sprachelesen() takes nr and zeile by address, so both are set afresh before the reads instead
  // of relying on what the previous call left in them.
  int nr = -1, zeile = 0;
  char leer[1] = {0};
  sprachelesen(&nr, leer, &zeile, 0, 0, 0);
  nr = 0;
  char pfad[] = "lng\\last.lng";
  zeile = 1;
  // A result of 0 means success. Each stage depends on the one before, and a failure leaves
  // mikrometer and plusminus with the texts they already had.
  if (sprachelesen(&nr, pfad, &zeile, 1, 0, 0) == 0) {
    nr = 0;
    zeile = 6;
    if (sprachelesen(&nr, pfad, &zeile, 6, 0, 0) == 0) {
      char t[8];
      nr = 3;
      zeile = 1;
      if (sprachelesen(&nr, t, &zeile, 1, 4, 1) == 0) plat::copy_text(programmtexte.mikrometer, t);
      nr = 6;
      zeile = 1;
      if (sprachelesen(&nr, t, &zeile, 1, 2, 1) == 0) plat::copy_text(programmtexte.plusminus, t);
    }
  }
  // The same call as at the beginning, made whether or not the reads above succeeded.
  nr = -1;
  sprachelesen(&nr, leer, &zeile, 0, 0, 0);

  char text[8];
  // The shared degree sign is copied first, then extended with C and, from a fresh copy, with F;
  // SttGrad gets it bare.
  plat::copy_text(text, programmtexte.gradzeichen);
  plat::append_text(text, "C");
  SetzeText(objekte::RdbnFSet1_52, text, 0);
  plat::copy_text(text, programmtexte.gradzeichen);
  plat::append_text(text, "F");
  SetzeText(objekte::RdbnFSet1_51, text, 0);
  SetzeText(objekte::SttGrad, programmtexte.gradzeichen, 0);
  // Has to follow the reading above, so that a plus/minus sign taken from the language file is the
  // one shown.
  for (const char* o : {objekte::SttPlusMinus1, objekte::SttPlusMinus2, objekte::SttPlusMinus3,
                        objekte::SttPlusMinus4, objekte::SttPlusMinus5})
    SetzeText(o, programmtexte.plusminus, 0);

  char** gutaus = Text_gonogo(5);
  // Without a text table the two titles keep their present wording.
  if (gutaus) {
    SetzeText(objekte::SttTitel1, gutaus[0], 0);
    SetzeText(objekte::SttTitel2, gutaus[1], 0);
  }
  // Option 7162 decides the start value: -2 if it is 1, otherwise -1.
  flv_SetIni1(lehrenauswahl, kern_aufrufe.HoltrabOption7162() == 1 ? -2 : -1);
  // Comes after flv_SetIni1(), which is given the whole record, so that the zero in bytes 88 to 91
  // is what remains.
  std::memset(lehrenauswahl + lehrenauswahl_feld88, 0, sizeof(int32_t));

  // With the option at 1, PushNextA1 moves midway between its two neighbours and PushNextAWord is
  // shown. The mean is an integer: 100 and 141 give 120.
  if (LiesNichtsOption(0) == 1) {
    SetzeYtop(objekte::PushNextA1,
              (HoleYtop(objekte::PushNextAZurueck) + HoleYtop(objekte::PushNextAWord)) / 2);
    SetzeVisible(objekte::PushNextAWord, 1, 0);
  }
}

// Der Wert von "nichts=" aus kuvxp.ini (erste passende Zeile), 0 ohne ihn;
// legt kuvxp.ini leer an, wenn sie fehlt.
int LiesNichtsOption(int) {
  // The argument is unnamed and has no influence. A missing file yields 0 and is created empty, so
  // the next call finds it and gets 0 by reading through it.
  FILE* datei = plat::open_file("kuvxp.ini", "r");
  if (!datei) {
    if (FILE* neu = plat::open_file("kuvxp.ini", "w")) std::fclose(neu);
    return 0;
  }
  char zeile[81];
  int wert = 0;
  // fgets() delivers at most 80 characters, so a longer line is carried on in the next pass and
  // examined there like a line of its own.
  while (std::fgets(zeile, sizeof zeile, datei)) {
    char kurz[81];
    size_t n = 0;
    // Drops blanks within the first 42 columns and keeps later ones, so "nichts = 1" becomes
    // "nichts=1" and yields 1. The bound on n reserves room for the terminator.
    for (size_t i = 0; zeile[i] && n + 1 < sizeof kurz; ++i)
      if (i >= 42 || zeile[i] != ' ') kurz[n++] = zeile[i];
    kurz[n] = '\0';
    // Compares the first seven characters without regard to case, so the key must open the line,
    // apart from blanks.
    if (plat::compare_nocase_n(kurz, "nichts=", 7) == 0) {
      // A value that does not begin with a number gives 0, the same result as a missing entry.
      wert = std::atoi(kurz + 7);
      break;
    }
  }
  std::fclose(datei);
  return wert;
}
