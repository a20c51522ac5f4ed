// Die Bildschirme der Messmittel und der Endmaßsätze: Satzlisten und ihre
// Positionen, die Tabellen der Messmittel (Taster, Zubehör, Einstellnormale,
// Prüfstift-Normale), die CSV-Übernahme von Werten, die Positionsliste und
// die Richtungs- und Auswahlknöpfe einer Messmittelaufgabe. Der Kern hält die
// Daten und schreibt die Listen in seine gemeinsamen Zeilen; die Shell zeigt
// sie in den Objekten.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "app/auswahl.h"
#include "app/listen.h"
#include "app/nachbarn.h"
#include "app/objekte.h"
#include "app/objektfamilien.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "app/zustand.h"
#include "kalk/instruments.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/results.h"
#include "platform/text.h"
#include "service/service.h"

namespace {

// Länge eines Textpuffers hinter einem Texthandle der Shell.
constexpr size_t handlelaenge = 256;
// Obergrenzen der Listen.
constexpr int kappe_messmittel = 101;
constexpr int kappe_stiftnormale = 151;
// Fehlerarten, die der Kern einer Messmittelaufgabe höchstens nennt.
constexpr int kern_fehlerarten = 5;

// Die fünf Texte der Shell hinter den Texthandles ("Text1" bis "Text5",
// mit Leerzeichen aufgefüllt) und ihre Zeiger, die der Kern auf eigene
// Texte umsetzen darf.
struct Texthandles {
  char puffer[5][handlelaenge];
  char* zeiger[5];
  // Füllt die fünf Texte mit "Text1" bis "Text5" und ihren Leerstellen.
  Texthandles() {
    for (int k = 0; k < 5; ++k) {
      text_formatieren(puffer[k], sizeof puffer[k], "Text%d%-20s", k + 1, "");
      zeiger[k] = puffer[k];
    }
  }
  // Der Text des Handles k (0 bis 4), leer für einen Nullzeiger.
  const char* text(int k) const { return zeiger[k] ? zeiger[k] : ""; }
};

// Übernimmt einen Text der Regeln in den Puffer des Handles k.
void uebernehmen(Texthandles& t, int k, char** text) {
  if (text && *text) plat::copy_text(t.puffer[k], *text);
}

// Die Texte, die die Shell den Regeln zurückgibt, einer je Handle: sie
// gelten bis zum nächsten Aufruf, denn die Regeln lesen sie erst nach der
// Rückkehr, wenn die Handles des Aufrufs schon fort sind.
char rueckgabe[5][handlelaenge];
// Mit dem Wert beim Laden gemerkt, für das Zurücksetzen zwischen Testfällen.
const bool zustand_gemerkt = kuvxp::zustand().keep(rueckgabe);

// Gibt den Regeln den Text des Handles k zurück: eine Kopie (gekürzt auf
// den Puffer) des Textes der Shell oder des Kerns, nie der Puffer der Regeln.
void zurueckgeben(const Texthandles& t, int k, char** text) {
  if (!text) return;
  plat::copy_text(rueckgabe[k], t.text(k));
  *text = rueckgabe[k];
}

// Schreibt hinter die Obergrenze eine Zeile aus einem Leerzeichen, so dass
// höchstens so viele Zeilen gezeigt werden.
void kappen(int kappe) {
  if (char* zeile = KernZeile(kappe + 1)) plat::copy_text(zeile, 2, " ");
}

// Füllt die Liste aus den Zeilen des Kerns ohne Auswahl und setzt ihr
// .userdata auf 0: die Liste steht wie neu geladen.
void liste_neu_laden(const char* liste) {
  ListeAusZeilen(liste, 0);
  SetzeUserdata(liste, 0, 0);
}

// Füllt die Liste aus den Zeilen des Kerns (ohne Auswahl) und wendet
// Auswahlregel A an: bei Art 4 wird der kleinere von Anzahl und Einträgen
// aktiv, sonst keiner, und der Knopf wird unempfindlich.
void liste_mit_auswahlregel(int art, int anzahl, const char* liste, const char* knopf) {
  int eintraege = ListeAusZeilen(liste, 0);
  if (art == 4) {
    SetzeActiveitem(liste, anzahl < eintraege ? anzahl : eintraege);
  } else {
    SetzeActiveitem(liste, 0);
    SetzeSensitive(knopf, 0);
  }
}

// Die Tabellen der Messmittel: der Kern ändert sie, die Liste zeigt sie.
int editfelder(int art, int anzahl, char** wert, char** text2, char** text3, const char* liste) {
  Texthandles t;
  uebernehmen(t, 0, wert);
  uebernehmen(t, 1, text2);
  uebernehmen(t, 2, text3);
  kern_aufrufe.fnv_EditfelderMessmittel(art, anzahl, &t.zeiger[0], &t.zeiger[1], &t.zeiger[2]);
  zurueckgeben(t, 0, wert);
  zurueckgeben(t, 1, text2);
  zurueckgeben(t, 2, text3);
  kappen(kappe_messmittel);
  liste_mit_auswahlregel(art, anzahl, liste, objekte::PushFConf1_GggJ);
  return 0;
}

// Ruft den Kern für die Prüfstift-Normale mit den Texten der Regeln in den
// Handles der Shell und gibt die Texte zurück.
void stiftnormale(Texthandles& t, int typ, int anzahl, int art, char** p, char** q, char** r,
                  int* einheit) {
  uebernehmen(t, 0, p);
  uebernehmen(t, 1, q);
  uebernehmen(t, 2, r);
  int eigene_einheit = 0;
  kern_aufrufe.fnv_EditStiftNormale(typ, anzahl, art, &t.zeiger[0], &t.zeiger[1], &t.zeiger[2],
                                    einheit ? einheit : &eigene_einheit);
  zurueckgeben(t, 0, p);
  zurueckgeben(t, 1, q);
  zurueckgeben(t, 2, r);
}

// Die Objekte der Positionsanzeige einer Messmittelaufgabe, O1 bis O16.
const char* const positionsobjekte[16] = {
    objekte::EdtRec1,    objekte::SttRecMe_1,  objekte::EdtRec2,     objekte::SttRecMe_2,
    objekte::SttRec1,    objekte::SttRec2,     objekte::EdtRec3,     objekte::SttRec3,
    objekte::SttRec3_Me, objekte::PushRecL,    objekte::EdtRec7,     objekte::SttRecMe_7,
    objekte::SttRec7,    objekte::RdbnRec12_1, objekte::RdbnRec12_2, objekte::GboxW_Rec11_W};

}  // namespace

extern "C" {

// Eine Aktion auf dem offenen Satz oder dem Referenzsatz; Aktion 5 geht als
// 4 an den Kern. Die Texte p, q und r der Regeln gehen in die Handles der
// Shell, die Anzahl kommt über das vierte Handle. Füllt die Liste der
// Aktion und zeigt die Zahl ihrer Einträge. Liefert das Ergebnis des Kerns.
int GNEditPosSet(int aktion, int index, char** p, char** q, char** r, char** t) {
  Texthandles h;
  uebernehmen(h, 0, p);
  uebernehmen(h, 1, q);
  uebernehmen(h, 2, r);
  uebernehmen(h, 4, t);
  int ergebnis =
      kern_aufrufe.fnl_SatzAktion(aktion == 5 ? 4 : aktion, index, &h.zeiger[0], &h.zeiger[1],
                                  &h.zeiger[2], &h.zeiger[3], &h.zeiger[4]);
  zurueckgeben(h, 0, p);
  zurueckgeben(h, 1, q);
  zurueckgeben(h, 2, r);
  zurueckgeben(h, 4, t);
  const char* liste = objekte::LstbF01;
  if (aktion == 5 || aktion == 10) liste = objekte::LstbSatz;
  else if (aktion == 33) liste = objekte::LstbF01;
  else if (aktion == 50) liste = objekte::Pp_Ref;
  else if (aktion >= 20) liste = objekte::LstbRefSatz;
  int n = ListeAusZeilen(liste, HoleActiveitem(liste));
  char text[48];
  double anzahl = n;
  sprint2d(text, &anzahl, 3, 0);
  SetzeText(aktion >= 20 ? objekte::SttRefSatz3 : objekte::SttSetBn, text, 0);
  return ergebnis;
}

// Die Satzlisten mit der Datei des Satzes (dem Text der Regeln, der beim
// Kern an erster Stelle steht; die übrigen Handles sind die der Shell):
// 1 speichert den Satz, 2 lädt ihn und zeigt seine Blöcke mit ihrer Zahl
// (die der Kern über das vierte Handle gibt), 20 und 200 laden den
// Referenzsatz (200 mit dem Merker 1) und zeigen ihn, jede andere Zahl lädt
// den Satz und zeigt seine Blöcke in der Blockliste. Liefert beim Speichern
// die Antwort des Kerns (-1: die Datei ist nicht geschrieben, der Bediener
// hat es erfahren), sonst 0.
int GNSetPositions(int was, char** datei) {
  Texthandles h;
  char** z = h.zeiger;
  char name[handlelaenge] = {};
  if (datei && *datei) plat::copy_text(name, *datei);
  char* namenszeiger = name;
  switch (was) {
    case 1: return kern_aufrufe.fnl_SatzAktion(1, 0, &namenszeiger, &z[1], &z[2], &z[3], &z[4]);
    case 2:
      kern_aufrufe.fnl_SatzAktion(0, 0, &namenszeiger, &z[1], &z[2], &z[3], &z[4]);
      liste_neu_laden(objekte::LstbSatz);
      SetzeText(objekte::SttSetBn, h.text(3), 0);
      break;
    case 20:
    case 200:
      kern_aufrufe.fnl_SatzAktion(20, was == 200 ? 1 : 0, &namenszeiger, &z[1], &z[2], &z[3],
                                  &z[4]);
      liste_neu_laden(objekte::LstbRefSatz);
      break;
    default:
      kern_aufrufe.fnl_SatzAktion(0, 0, &namenszeiger, &z[1], &z[2], &z[3], &z[4]);
      liste_neu_laden(objekte::LstbF01);
      break;
  }
  return 0;
}

// Die Tabellen der T-Taster, des Zubehörs und der Einstellnormale.
int GNVelkarTaster(int art, int anzahl, char** wert, char** text2, char** text3) {
  return editfelder(art, anzahl, wert, text2, text3, objekte::LstbFConf1_T);
}
// Die Eingabefelder der Kugelsätze (Tabelle 2 des Fensters).
int GNVelkarSet(int art, int anzahl, char** wert, char** text2, char** text3) {
  return editfelder(art, anzahl, wert, text2, text3, objekte::LstbFConf1_T2);
}
// Die Eingabefelder der Ringnormale (ab Art 31 die der Einstellnormale).
int GNRingNormale(int art, int anzahl, char** wert, char** text2, char** text3) {
  return editfelder(art, anzahl, wert, text2, text3,
                    art > 30 ? objekte::LstbFConf1_Op : objekte::LstbFConf1_J);
}

// Die Positionen einer Messmittelaufgabe ändern: für die Arten 5, 6, 7 und
// ab 9 nur der Kern, sonst auch die Positionsliste. Liefert 0.
int ISEditPosAnzMM(int art, int anzahl, char** wert) {
  Texthandles t;
  uebernehmen(t, 0, wert);
  kern_aufrufe.fnv_EditfelderMessmittel(art, anzahl, &t.zeiger[0], &t.zeiger[1], &t.zeiger[2]);
  zurueckgeben(t, 0, wert);
  if (art == 5 || art == 6 || art == 7 || art >= 9) return 0;
  liste_mit_auswahlregel(art, anzahl, objekte::LstbPr, objekte::PushRecL);
  return 0;
}

// Die Prüfstift-Normale: Sätze 1 bis 3 mit ihren Texten und der Einheit.
int GNStiftNormale(int typ, int anzahl, int art, char** p, char** q, char** r, int* einheit) {
  Texthandles t;
  stiftnormale(t, typ, anzahl, art, p, q, r, einheit);
  if (typ == 1 || typ == 7) {
    SetzeInhalt(objekte::EdtC13_01, t.text(0), 0);
    SetzeInhalt(objekte::EdtFConf13_2, t.text(1), 0);
    SetzeInhalt(objekte::EdtFConf13_3, t.text(2), 0);
  }
  if (typ == 9) return 0;
  if (typ == 2 || typ == 3) {
    SetzeInhalt(objekte::EdtFConf13_2, "", 0);
    SetzeInhalt(objekte::EdtFConf13_3, "", 0);
  }
  if (typ == 6 && art >= 1 && art <= 3) {
    char name[32];
    nummeriert(name, sizeof name, sortimentsknoepfe, art);
    SetzeText(name, t.text(0), 0);
    SetzeVisible(name, 1, 0);
    SetzeVisible(nummeriert(name, sizeof name, sortimentsnummern, art), 1, 0);
    if (art == 3) SetzeSensitive(objekte::PushFConf5_6_E, 0);
  }
  kappen(kappe_stiftnormale);
  // Die Auswahlregel richtet sich hier nach dem Typ (4 fügt einen Wert ein),
  // nicht nach dem Satz (1 bis 3), der nie 4 ist.
  liste_mit_auswahlregel(typ, anzahl, objekte::LstbFConf13, objekte::PushFConf1_GggJ);
  return 0;
}
// Die Prüfstift-Normale der Messmittelmaske: die Sätze wie oben, dann die
// Liste "Pp_RefM" neu gefüllt. Liefert 0.
int GNStiftNormaleM(int typ, int anzahl, int art, char** p, char** q, char** r, int* einheit) {
  Texthandles t;
  stiftnormale(t, typ, anzahl, art, p, q, r, einheit);
  kappen(kappe_stiftnormale);
  ListeAusZeilen(objekte::Pp_RefM, HoleActiveitem(objekte::Pp_RefM));
  return 0;
}

// Die CSV-Übernahme: 0 listet die Kopfzeilen der Datei (ihr Name ist der
// Text der Regeln), 1 übernimmt die Spalten b und c, 2 nur den Kern.
int GNCsvInput(int aktion, int b, int c, char** datei) {
  Texthandles t;
  uebernehmen(t, 0, datei);
  char** p = datei ? &t.zeiger[0] : nullptr;
  if (aktion == 0) {
    kern_aufrufe.fnl_CsvAktion(0, 0, 0, p);
    ListeAusZeilen(objekte::PopCsv1, 0);
  } else if (aktion == 1) {
    int r = kern_aufrufe.fnl_CsvAktion(1, b, c, p);
    if (r <= 0) {
      SetzeActive(objekte::Rb_Csvbenutzt, 1);
      SetzeVisible(objekte::Gb_Csv1, 0, 0);
    } else {
      SetzeVisible(objekte::Gb_Csv1, 1, 0);
    }
    if (r == 2) {
      SetzeVisible(objekte::Rb_CsvAusschuss, 1, 0);
    } else {
      bool war_aktiv = HoleActive(objekte::Rb_CsvAusschuss) != 0;
      SetzeVisible(objekte::Rb_CsvAusschuss, 0, 0);
      if (war_aktiv) SetzeActive(objekte::Rb_Csvbenutzt, 1);
    }
    ListeAusZeilen(objekte::LstbFCsv, 0);
  } else if (aktion == 2) {
    kern_aufrufe.fnl_CsvAktion(2, b, c, p);
  }
  return 0;
}

// Die Positionsanzeige einer Messmittelaufgabe nach ihrem Anzeigemodus.
int ISPosAnzMM(int art) {
  Texthandles t;
  int modus = 0, wiederholung = 0;
  kern_aufrufe.fnv_PositionenMessmittel(art, &t.zeiger[0], &t.zeiger[1], &t.zeiger[2], &t.zeiger[3],
                                        &t.zeiger[4], &modus, &wiederholung);
  SetzeVisible(objekte::GboxW_Rec_Pos, modus == 0 && wiederholung == 0, 0);
  SetzeText(objekte::SttImg_3, t.text(1), 0);
  if (modus >= 0 && modus <= 2) {
    SetzeInhalt(objekte::EdtRec1, t.text(0), 0);
    SetzeText(objekte::SttRecMe_1, t.text(1), 0);
    SetzeInhalt(objekte::EdtRec2, t.text(2), 0);
    SetzeText(objekte::SttRecMe_2, t.text(3), 0);
    SetzeText(objekte::SttFwAnfahrtMM, t.text(1), 0);
    SetzeText(objekte::SttFwUeberwegMM, t.text(1), 0);
    if (modus == 2) {
      SetzeInhalt(objekte::EdtRec7, t.text(4), 0);
      SetzeText(objekte::SttRecMe_7, t.text(1), 0);
    }
  }
  if (modus != 1 && modus != 5 && modus != 6) SetzeText(objekte::SttRec3_Me, t.text(1), 0);
  liste_neu_laden(objekte::LstbPr);
  int v = modus == 0 || modus == 2 ? 1 : 0;
  for (int k = 1; k <= 16; ++k) {
    SetzeVisible(positionsobjekte[k - 1], v, 0);
    if ((modus == 3 || modus == 4) && k == 6) v = 1;
    if (modus > 2 && k > 12) v = 1;
    if (modus == 2 && k > 12) v = 0;
    if (modus != 2 && k == 10) v = 0;
  }
  if (modus > 2) {
    SetzeActive(modus == 3 || modus == 5 ? objekte::RdbnRec12_1 : objekte::RdbnRec12_2, 1);
    char *erste = nullptr, *zweite = nullptr;
    kern_aufrufe.fnv_RadioRichtungMessmittel(&erste, &zweite);
    if (!erste || std::strlen(erste) < 2)
      for (int k = 14; k <= 16; ++k) SetzeVisible(positionsobjekte[k - 1], 0, 0);
    SetzeText(objekte::RdbnRec12_1, erste ? erste : "", 0);
    SetzeText(objekte::RdbnRec12_2, zweite ? zweite : "", 0);
  }
  if (modus == 4) {
    char* text = t.zeiger[4];
    if (kern_aufrufe.fnl_AskParam2Text(73, &text, 0) == 0)
      SetzeVisible(objekte::GboxW_Rec11_W, 1, 0);
  }
  SetzeVisible(objekte::PushRecWdh, wiederholung, 0);
  return 0;
}

// Die Auswahlknöpfe der Fehlerarten einer Messmittelaufgabe mit ihren
// Spannen, und die Knöpfe für Ende und Grafik.
int ISRadioAnzMM(int) {
  // Der Kern nennt bis zu fünf Fehlerarten; der Dialog zeigt davon so
  // viele, wie er Knöpfe hat.
  char* namen[kern_fehlerarten] = {};
  char* spannen[kern_fehlerarten] = {};
  int16_t gewaehlt = 0;
  int merker[7] = {1, 1, 1, 1, 1, 1, 1};
  int anzahl = 0;
  kern_aufrufe.fnv_RadiobuttonMessmittel(namen, &gewaehlt, spannen, merker, &anzahl);
  const int hoechstens = std::min(kern_fehlerarten, fehlerartknoepfe.letzte);
  if (anzahl < 0) anzahl = 0;
  if (anzahl > hoechstens) anzahl = hoechstens;
  char knopf[32], spanne[32];
  for (int k = fehlerartknoepfe.erste; k <= fehlerartknoepfe.letzte; ++k) {
    nummeriert(knopf, sizeof knopf, fehlerartknoepfe, k);
    nummeriert(spanne, sizeof spanne, fehlerartspannen, k);
    bool da = k <= anzahl;
    if (da) {
      SetzeSensitive(knopf, merker[k - 1]);
      SetzeText(knopf, namen[k - 1] ? namen[k - 1] : "", 0);
      SetzeText(spanne, spannen[k - 1] ? spannen[k - 1] : "", 0);
    }
    SetzeVisible(knopf, da, 0);
    SetzeVisible(spanne, da, 0);
  }
  SetzeSensitive(objekte::PushRecEnde, merker[5]);
  SetzeSensitive(objekte::PushRecGrafik, merker[6]);
  SetzeSensitive(objekte::PushNextAEnde, merker[6]);
  return 0;
}
}
