// Die Rückrufe der Messbildschirme: die Live-Anzeige, die der Messtakt des
// Dialogs immer wieder aufruft, der Eintrag der Laserabnahme, die
// Umkehrpunktanzeige und ihre Knöpfe, die Bilder und Knopfzustände des
// Mess- und Ergebnisfensters, das Schließen des obersten Fensters und das
// Meldungsfenster des Kits. Alle Werte gehören dem Messkern; die Shell
// schreibt sie nur in die Dialogobjekte.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

#include "app/listen.h"
#include "app/nachbarn.h"
#include "app/objekte.h"
#include "app/objektfamilien.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "app/zustand.h"
#include "dialogkit/dialogkit.h"
#include "druck/druck.h"
#include "kalk/kalk.h"
#include "kalk/results.h"
#include "kalk/run.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "service/service.h"

namespace {

// Zeichenzellen einer Anzeige (1 bis 10).
constexpr int zellenzahl = messwertzellen.letzte;
// Breite des Tasterbalkens, die fnl_MessenX übergeben wird.
constexpr int tasterbalken_breite = 170;
// Versatz der Balkenmarke im Messfenster.
constexpr int tasterbalken_versatz = 109;
// Breite des Umkehrbalkens in Dialogeinheiten.
constexpr int umkehrbalken_breite = 262;
// Gemerkte Längen des zweiten Online-Werts und des Schritttexts.
constexpr size_t zweitwert_merklaenge = 17;
constexpr size_t schritt_merklaenge = 19;
// Zeilen der Textzeilen des Kerns und ihre Breite.
constexpr int zeilen_des_kerns = 2005;
constexpr size_t zeilenbreite = 100;
// Längster Text, den GNMeasProc mit dem Kern austauscht.
constexpr size_t laserabnahme_textlaenge = 15;

// Die zuletzt gezeigten Texte des zweiten Online-Werts und des Schritts;
// sie ersparen das Neuschreiben eines unveränderten Felds.
char zweitwert_alt[zweitwert_merklaenge + 1];
char schritt_alt[schritt_merklaenge + 1];
// Der Merker des ersten Aufrufs von ISMeasButton.
bool messknopf_erstaufruf_erledigt = false;
// Nach dem Start einer Aufgabe schreibt der erste Takt alle Zellen, auch
// die, die der Kern als unverändert meldet: sie zeigen sonst noch die Werte
// der vorigen Aufgabe oder gar nichts.
bool alle_zellen = true;
// Der Lesezustand des letzten Takts, nach dem die Nehmen-Taste gestellt
// wurde: -1 noch keiner in dieser Aufgabe, 0 gelesen, 1 nicht gelesen.
int nehmen_lesezustand = -1;
// Der Teilungstext, den ISMeasProc dem Kern vorgibt.
char teilung_vorgabe[21] = "                    ";
// Der Text eines Schritts der Laserabnahme, den der Kern liest und bezeichnet.
char laserabnahme_text[laserabnahme_textlaenge + 1];
// Der eine leere Eintrag einer Liste ohne Zeilen.
char leerer_eintrag[] = "";
// Mit dem Wert beim Laden gemerkt, für das Zurücksetzen zwischen Testfällen.
const bool zustand_gemerkt =
    kuvxp::zustand().keep(zweitwert_alt, schritt_alt, messknopf_erstaufruf_erledigt, alle_zellen,
                          nehmen_lesezustand, teilung_vorgabe, laserabnahme_text, leerer_eintrag);

// Die Funktionstasten hinter den vier Umkehrmodi.
const char* const umkehr_taste[4] = {"  - F3", "  - F4", "  - F5", "  - F6"};
// Die Knöpfe der vier Umkehrmodi.
const char* const umkehr_knopf[4] = {objekte::PushMeasMax, objekte::PushMeasMin,
                                     objekte::PushMeasDynMax, objekte::PushMeasDynMin};
// Die Bildknöpfe, deren Bild ISHauptfenster setzt.
const char* const bildknopf[3] = {objekte::B_Meas, objekte::B_AnzMM, objekte::B_Next5};

// Die Fenster, die ISCleanWindow in dieser Reihenfolge prüft.
const char* const schliessliste[] = {
    objekte::W_Mb_T,     objekte::W_Mb_A,     objekte::FAktpar,       objekte::FMeas,
    objekte::FNext,      objekte::FRec,       objekte::FRec2,         objekte::FGage,
    objekte::FStore_PRK, objekte::FStore_PRN, objekte::FStore_DBEING, objekte::FStore_L,
    objekte::FSet2,      objekte::FSet3,      objekte::FConf3,        objekte::FConf1,
    objekte::FConf7,     objekte::FConf4,     objekte::FSet1,         objekte::FConf5,
    objekte::FConf6,     objekte::FConf2,     objekte::FConf9,        objekte::W_GggSteigung,
    objekte::FConf9_A,   objekte::FConf8,     objekte::FWarnung,
};

// Vergleicht einen Text mit seiner gemerkten Kopie; wenn er sich
// unterscheidet, zeigt ihn in den Feldern und merkt seine ersten Zeichen.
template <size_t N>
void zeigen_wenn_neu(char (&alt)[N], const char* text, const char* feld1, const char* feld2) {
  if (!text || std::strcmp(text, alt) == 0) return;
  SetzeText(feld1, text, 0);
  if (feld2) SetzeText(feld2, text, 0);
  plat::copy_text(alt, text);
}

}  // namespace

// Setzt die Zeichenzellen der Familie (die erste Zelle zeigt das erste
// Zeichen des Texts) ab der Stelle erste (ab 1); Zellen hinter dem Ende des
// Texts werden leer. Eine Stelle hinter der letzten Zelle lässt alle Zellen
// unverändert.
void ZellenSetzen(const Objektfamilie& zellen, const char* text, int erste) {
  if (erste < 1) erste = 1;
  size_t laenge = text ? std::strlen(text) : 0;
  const int anzahl = zellen.letzte - zellen.erste + 1;
  for (int stelle = erste; stelle <= anzahl; ++stelle) {
    char name[40];
    nummeriert(name, sizeof name, zellen, zellen.erste + stelle - 1);
    char zeichen[2] = {0, 0};
    if (static_cast<size_t>(stelle) <= laenge) zeichen[0] = text[stelle - 1];
    SetzeText(name, zeichen, 0);
  }
}

// Setzt die gemerkten Texte der Live-Anzeige zurück, damit eine neue
// Messaufgabe jeden Text wieder zeigt. Die Regel des Aufgabenstarts ruft
// es auf. Ergebnis 0.
int ISMessanzeigeNeu() {
  zweitwert_alt[0] = 0;
  schritt_alt[0] = 0;
  alle_zellen = true;
  nehmen_lesezustand = -1;
  return 0;
}

// Die Live-Anzeige eines Messtakts: Hauptwert, Teilung und Tasterbalken,
// Joch und zweiter Online-Wert, Online-Z mit Schritt und Grenzfarbe.
// Ergebnis: der Lesezustand des Kerns, 0 Wert gezeigt, sonst kein gültiger
// Wert (3, der startende Laser, wird als 1 gemeldet).
int ISMeasProc() {
  intptr_t text = 0;
  int32_t erste = zellenzahl + 1, teilung = 0, balken = tasterbalken_breite, ausserhalb = 0;
  intptr_t teilungstext = reinterpret_cast<intptr_t>(teilung_vorgabe);
  int zustand =
      kern_aufrufe.fnl_MessenX(&text, &erste, &teilung, &teilungstext, &balken, &ausserhalb);
  if (ausserhalb == 1) plat::beep(0);
  const char* wert = text ? reinterpret_cast<const char*>(text) : "";
  const char* tteil = teilungstext ? reinterpret_cast<const char*>(teilungstext) : "";
  bool alle = alle_zellen;
  if (zustand == 0) alle_zellen = false;

  // Die Nehmen-Taste folgt dem Lesezustand: ohne gelesenen Wert ist sie
  // gesperrt, mit dem ersten wieder gelesenen Wert gilt, was der Kern für
  // die Aufgabe freigibt.
  const int gelesen = zustand == 0 || zustand == 3 ? 0 : 1;
  if (gelesen != nehmen_lesezustand) {
    int32_t tasten[4] = {0, 0, 0, 0}, nehmen = 0, kalibriert = 0;
    kern_aufrufe.fnv_InitMesstasten(&tasten[0], &tasten[1], &tasten[2], &tasten[3], &nehmen,
                                    &kalibriert);
    SetzeSensitive(objekte::PushMeasNehmen, nehmen);
    nehmen_lesezustand = gelesen;
  }

  if (zustand != 0) {
    // Der Fehlertext des Geräts, das nichts geliefert hat: der Laser, der
    // noch startet oder keinen Wert gab, sonst das Messsystem.
    char messfehler[64] = "";
    char* ziel = messfehler;
    druck_aufrufe.fdv_FehlerTextMessen(2, &ziel);
    const char* fehlertext = zustand == 3                      ? " Initial. Laser "
                             : kern_aufrufe.fni_Lasermessung() ? programmtexte.lasermeldung
                                                               : messfehler;
    SetzeText(objekte::SttZwert_4_L, fehlertext, 0);
  } else {
    SetzeText(objekte::SttZwert_4_L, wert, 0);
    if (alle) erste = 1;
    if (erste <= zellenzahl) ZellenSetzen(messwertzellen, wert, erste);
    SetzeText(objekte::SttMeasAnzeige_11, tteil, 0);
    // Die Lage des Tasterbalkens; ohne Balken (-1) keine.
    char zahl[32] = "";
    double b = balken;
    if (balken != -1) sprint2d(zahl, &b, 4, 0);
    SetzeText(objekte::SttGisesdemowert, zahl, 0);
    SetzeVisible(objekte::SttMeasAnzeige_11, teilung, 0);
    SetzeVisible(objekte::SttMeasAnzeige_12, teilung, 0);
    if (balken != -1) {
      SetzeXleft(objekte::SttMeasGises, ISISAPos(balken + tasterbalken_versatz));
      SetzeSensitive(objekte::Push_G45Accept, 1);
    }
  }

  // Das Joch und der zweite Online-Wert; ohne zweiten Wert bleiben dessen
  // Felder, wie sie sind.
  intptr_t joch = 0;
  int32_t joch_erste = zellenzahl + 1, gezeigt = 0;
  char* zweitwert = nullptr;
  int zweit = kern_aufrufe.fnl_OnlineZJoke(&joch, &joch_erste, &gezeigt, &zweitwert);
  if (gezeigt > 0) {
    if (alle) joch_erste = 1;
    if (joch_erste <= zellenzahl)
      ZellenSetzen(jochzellen, joch ? reinterpret_cast<const char*>(joch) : "", joch_erste);
  } else {
    SetzeVisible(objekte::Gbv_Ywert, 0, 0);
    SetzeVisible(objekte::SttAnzeigeY, 0, 0);
  }
  if (zweit == 1)
    zeigen_wenn_neu(zweitwert_alt, zweitwert, objekte::SttZplusOnline, objekte::SttZplusOnline2);

  intptr_t ztext = 0;
  int32_t grenze = 0, schritt = 0;
  char* schritttext = nullptr;
  int zerste = kern_aufrufe.fnl_OnlineZ(&ztext, &grenze, &schritt, &schritttext);
  if (zerste >= 1) {
    SetzeVisible(objekte::SttGanganzeige, schritt > 0 ? 1 : 0, 0);
    if (schritt == 1) zeigen_wenn_neu(schritt_alt, schritttext, objekte::SttGanganzeige, nullptr);
    const char* z = ztext ? reinterpret_cast<const char*>(ztext) : "";
    if (alle) zerste = 1;
    SetzeText(objekte::SttMeas22_2, z, 0);
    SetzeText(objekte::SttZwert_4, z, 0);
    if (zerste <= zellenzahl) ZellenSetzen(zwertzellen, z, zerste);
    if (grenze == 1 || grenze == 2)
      SetzeBgc(objekte::SttAnzeigeZ, grenze == 2 ? objekte::Rot : objekte::Hellgrau);
  }
  return zustand == 3 ? 1 : zustand;
}

// Ein Schritt der Laserabnahme: der Text des Aufrufers (höchstens 15
// Zeichen) geht an den Kern, der Text, den der Kern danach bezeichnet,
// zurück in den Text des Aufrufers (ebenso begrenzt). Ergebnis immer 1.
int GNMeasProc(int typ, int argument, char** text) {
  plat::copy_text_n(laserabnahme_text, sizeof laserabnahme_text, text && *text ? *text : "",
                    laserabnahme_textlaenge);
  char* zeiger = laserabnahme_text;
  kern_aufrufe.fnl_LaserAbnahme(typ, argument, &zeiger);
  if (text && *text) {
    // Der Puffer des Aufrufers trägt mindestens seinen eigenen Text: nie
    // mehr als diesen und nie mehr als 15 Zeichen zurück.
    size_t platz = std::strlen(*text);
    if (platz > laserabnahme_textlaenge) platz = laserabnahme_textlaenge;
    plat::copy_text_n(*text, platz + 1, zeiger ? zeiger : "", platz);
  }
  return 1;
}

// Die Punktliste: die Zeilen des Kerns ab Zeile 2 bis vor die erste Zeile
// aus einem Leerzeichen als Einträge der Liste (ohne Zeilen ein leerer
// Eintrag), die Empfindlichkeit der Knöpfe nach der Zahl der Einträge und
// die Lage der Liste, so dass die letzten fünf Einträge zu sehen sind.
// merker hält PushMeasAusw unverändert, merker2 die Messknöpfe der
// Messlisten. Ergebnis: das Ergebnis des Kits beim letzten Setzen.
int ISFillLb(DM_ID liste, int merker, int merker2) {
  char name[objektname_max + 1];
  HoleBezeichnung(liste, name);
  int anzahl = 0;
  for (int k = 2; k <= zeilen_des_kerns; ++k) {
    const char* zeile = KernZeile(k);
    if (!zeile || std::strncmp(zeile, " ", zeilenbreite) == 0) break;
    ++anzahl;
  }
  // Ohne Speicher für die Einträge bleibt der Inhalt, wie er ist; die
  // Knöpfe folgen trotzdem der gezählten Zeilenzahl.
  int plaetze = anzahl > 0 ? anzahl : 1;
  int ergebnis = 0;
  if (DM_Content* eintraege = new (std::nothrow) DM_Content[plaetze]()) {
    for (int i = 0; i < anzahl; ++i) eintraege[i].string = KernZeile(i + 2);
    if (anzahl == 0) eintraege[0].string = leerer_eintrag;
    ergebnis = kit_aufrufe.DM_SetContent(liste, 0, nullptr, eintraege, plaetze, 0);
    delete[] eintraege;
  }
  if (std::strcmp(name, objekte::LstbAuswahl) == 0) return ergebnis;
  int voll = anzahl > 0 ? 1 : 0;
  static const char* const messknoepfe[] = {objekte::PushMeasL, objekte::PushMeasWdh,
                                            objekte::PushMeasEnde, objekte::PushSpezialkegel};
  if (std::strcmp(name, objekte::LstbMeas2) == 0 || std::strcmp(name, objekte::LstbMeas2_K) == 0) {
    SetzeSensitive(objekte::PbvMeasDel, voll);
    if (!merker) SetzeSensitive(objekte::PushMeasAusw, voll);
    if (!merker2)
      for (const char* knopf : messknoepfe) SetzeSensitive(knopf, !voll);
    SetzeSensitive(objekte::Thermo_Model, !voll);
    SetzeSensitive(objekte::FSterbo, !voll);
  } else {
    for (const char* knopf : messknoepfe) SetzeSensitive(knopf, voll);
  }
  SetzeSensitive(name, voll);
  if (std::strcmp(name, objekte::LstbMeas4) != 0) SetzeActiveitem(name, anzahl);
  return SetzeTopitem(name, anzahl >= 6 ? anzahl - 4 : 1);
}

// Beschriftet die Umkehrknöpfe: Modus k (1 bis 4) wartet (positiv) oder
// läuft (negativ); ein laufender Modus setzt die anderen Knöpfe zurück.
void ISKnopfUmkehr(int modus) {
  int k = modus < 0 ? -modus : modus;
  if (k < 1 || k > 4) return;
  char text[40];
  const char* anfang = modus > 0 ? programmtexte.umkehrtext[k - 1] : programmtexte.umkehr_aus;
  text_formatieren(text, sizeof text, "%s%s", anfang, umkehr_taste[k - 1]);
  SetzeText(umkehr_knopf[k - 1], text, 0);
  SetzeText(objekte::SttMeas2_13, modus < 0 ? programmtexte.umkehrtext[k - 1] : "", 0);
  if (modus > 0) return;
  for (int i = 1; i <= 4; ++i) {
    if (i == k) continue;
    text_formatieren(text, sizeof text, "%s%s", programmtexte.umkehrtext[i - 1],
                     umkehr_taste[i - 1]);
    SetzeText(umkehr_knopf[i - 1], text, 0);
    SetzeUserdata(umkehr_knopf[i - 1], i, 0);
  }
}

// Die Umkehrpunktanzeige: Zustandsfarbe, Zeichenzellen und Balken. Die drei
// Farben sind Kennungen von Farbressourcen des Dialogs. Ergebnis: das
// Ergebnis des Kerns (außer 0 und 1 ändert es nichts).
int ISShowReversal(DM_ID farbe1, DM_ID farbe2, DM_ID farbe3) {
  int32_t zustand = 0, erste = zellenzahl + 1, balken = 0, breite = umkehrbalken_breite;
  intptr_t text = 0;
  bool lmm = shell.instrumenttyp == 3;
  int ergebnis =
      lmm ? kern_aufrufe.fnl_UmkehrpunktAnzeigeLMM(&zustand, &text, &erste, &balken, &breite)
          : kern_aufrufe.fnl_UmkehrpunktAnzeige(&zustand, &text, &erste, &balken, &breite);
  if (ergebnis != 0 && ergebnis != 1) return ergebnis;
  DM_ID farbe = farbe2;
  if (zustand == 2 || (zustand == 0 && !lmm)) farbe = farbe3;
  else if (zustand == 0 && lmm) farbe = farbe1;
  if (HoleKennung(objekte::B_Cyan, AT_bgc, DT_color) != farbe)
    SetzeKennung(objekte::B_Cyan, AT_bgc, DT_color, farbe);
  bool wert_gezeigt = zustand == 0 || lmm;
  if (wert_gezeigt) {
    if (erste <= zellenzahl)
      ZellenSetzen(umkehrzellen, text ? reinterpret_cast<const char*>(text) : "", erste);
    // Der Balken bleibt in seinen 262 Einheiten.
    if (balken < 0) balken = 0;
    if (balken > umkehrbalken_breite) balken = umkehrbalken_breite;
    if (breite < 0) {
      SetzeXleft(objekte::B_Cyan1, ISISAPos(0));
      SetzeWidth(objekte::B_Cyan1, ISISAPos(balken));
      SetzeXleft(objekte::B_Cyan2, ISISAPos(umkehrbalken_breite));
      SetzeWidth(objekte::B_Cyan2, ISISAPos(0));
    } else {
      int rest = umkehrbalken_breite - balken;
      SetzeXleft(objekte::B_Cyan2, ISISAPos(balken));
      SetzeWidth(objekte::B_Cyan2, ISISAPos(rest));
      SetzeWidth(objekte::B_Cyan1, ISISAPos(0));
    }
  }
  for (const char* o :
       {objekte::SttMeasUmkehr_Model, objekte::B_Black, objekte::B_Cyan1, objekte::B_Cyan2})
    SetzeVisible(o, wert_gezeigt ? 1 : 0, 0);
  SetzeVisible(objekte::GbvUmkehr, 1, 0);
  return ergebnis;
}

// Setzt das Bild MBILDn (1 bis 19) auf den Bildknopf i (0 bis 2) und auf
// B_Next5. Ergebnis: das Ergebnis des Kits.
int ISHauptfenster(int bild, int knopf) {
  if (bild < hinweisbilder.erste || bild > hinweisbilder.letzte || knopf < 0 || knopf > 2) return 0;
  char kachel[16];
  nummeriert(kachel, sizeof kachel, hinweisbilder, bild);
  SetzePicture(bildknopf[knopf], kachel);
  return SetzePicture(objekte::B_Next5, kachel);
}

// Der Ergebnisfuß: Weiter-Knöpfe nach dem Kern, der Fuß sichtbar nach dem
// Kern (mit gesetztem Merker immer verborgen), seine Beschriftung.
void ISTxtFoot(int verbergen) {
  int weiter = 0, zweiter = 0, fuss = 0;
  const char* beschriftung = nullptr;
  kern_aufrufe.fnv_ErgebnisFuss(&weiter, &zweiter, &fuss, &beschriftung);
  if (verbergen) fuss = 0;
  SetzeSensitive(objekte::PushNextA2, weiter);
  SetzeSensitive(objekte::MDaso1_5, weiter);
  SetzeVisible(objekte::GboxNextA5, fuss, 0);
  SetzeText(objekte::PushNextA7, beschriftung ? beschriftung : "", 0);
}

// Schließt das erste sichtbare Fenster der Liste. Ergebnis 1, wenn eines
// gefunden wurde, sonst 0.
int ISCleanWindow() {
  for (const char* fenster : schliessliste) {
    if (HoleVisible(fenster)) {
      SetzeVisible(fenster, 0, 0);
      return 1;
    }
  }
  return 0;
}

// Die Empfindlichkeit der Messknöpfe nach dem Typ (1 bis 6) und dem
// Verfahren; beim ersten Aufruf im Lauf die Beschriftungen des
// Datenaustauschpartners und die Schließbarkeit des Hauptfensters.
void ISMeasButton(int typ, int verfahren) {
  // Muster 0: (an, an, aus, aus), 1: alle aus, 2: alle an.
  static const int muster[3][4] = {{1, 1, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 1}};
  static const char* const knoepfe[4] = {objekte::MDaso1_4, objekte::MDaso1_3, objekte::PushNextA2,
                                         objekte::PushNextA3};
  int m = 0;
  if (typ == 2 || typ == 5) m = 1;
  else if (typ == 4) m = verfahren >= 9 && verfahren <= 11 ? 1 : 0;
  else if (typ == 6) m = 2;
  for (int i = 0; i < 4; ++i) SetzeSensitive(knoepfe[i], muster[m][i]);
  if (messknopf_erstaufruf_erledigt) return;
  messknopf_erstaufruf_erledigt = true;
  int partner = shell.dde_partnerart;
  if (partner > 0) {
    char text[256] = "";
    DM_Value v{};
    v.type = DT_string;
    if (kit_aufrufe.DM_GetValue(kit_aufrufe.DM_PathToID(0, objekte::PushRecAb), AT_text, 0, &v,
                                0) &&
        v.value.string)
      plat::copy_text(text, v.value.string);
    SetzeText(objekte::MDaso1_8, text, 0);
    if (partner > 1) SetzeVisible(objekte::GboxNextA4, 1, 0);
    if (partner == 2) {
      SetzeText(objekte::PushNextA8, "CALVIN", 0);
      SetzePicture(objekte::B_Next4, objekte::B_Nx4);
    } else {
      SetzeText(objekte::SttNextCalvin, "Export", 0);
      SetzePicture(objekte::B_Next4, objekte::B_Nx7);
    }
    SetzeCloseable(objekte::FKuv, 0);
  } else {
    SetzeCloseable(objekte::FKuv, 1);
  }
}

// Das Meldungsfenster des Kits: drei Knöpfe, Symbol, Vorgabeknopf, Text und
// Titel in dieser Reihenfolge. Ergebnis: das Ergebnis des Titelsetzens.
int MessageboxAufrufen(int knopf1, int knopf2, int knopf3, int symbol, int vorgabe,
                       const char* text, const char* titel) {
  SetzeButton(objekte::Messagebox1, knopf1, 1);
  SetzeButton(objekte::Messagebox1, knopf2, 2);
  SetzeButton(objekte::Messagebox1, knopf3, 3);
  SetzeIcon(objekte::Messagebox1, symbol);
  SetzeDefbutton(objekte::Messagebox1, vorgabe);
  SetzeText(objekte::Messagebox1, text ? text : "", 0);
  return SetzeTitle(objekte::Messagebox1, titel ? titel : "", 0);
}

// Die kleine Zustandszeichenfläche: neu begonnen mit 57 x 44 Einheiten;
// ein Zustand ungleich 0 zeichnet eine Linie und das Symbol in der Farbe des
// Zustands (c2 für 2, c3 für 3, sonst c1) und macht die Fläche sichtbar.
// Ergebnis: das Ergebnis des Neuzeichnens.
int ISGrafikKreis(DM_ID flaeche, int zustand, DM_ID farbe1, DM_ID farbe2, DM_ID farbe3,
                  DM_ID symbol) {
  kit_aufrufe.FG_DeInitCanvas(flaeche);
  kit_aufrufe.FG_InitCanvas(flaeche, 57, 44);
  if (zustand != 0) {
    DM_ID farbe = zustand == 2 ? farbe2 : zustand == 3 ? farbe3 : farbe1;
    kit_aufrufe.FG_GrCtxt(flaeche, 1, FG_LINE_solid, farbe, farbe3, 0, 0);
    kit_aufrufe.FG_Line(flaeche, 0, 0, 57, 44);
    kit_aufrufe.FG_Icon(flaeche, 0, 0, symbol);
  }
  SetzeZahlAn(flaeche, AT_visible, DT_boolean, zustand != 0);
  return kit_aufrufe.FG_RefreshCanvas(flaeche);
}
