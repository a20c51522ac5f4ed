// Die Bildschirme der Konfigurationstabellen: die Liste der Sortimente einer
// Art (Messdrähte, Messkugeln, Endmaße, Zahnradkugeln, Tasterkonstanten,
// Messrollen, Prüfstift-Normale) und das Fenster eines Sortiments, die
// Korrekturwerte der Achse und die Werte des Qualitätssystems. Der Kern hält
// die Tabellen; die Shell zeigt, was er in den gemeinsamen Zeilen lässt.
#include <cstring>

#include "app/auswahl.h"
#include "app/listen.h"
#include "app/objektzugriff.h"
#include "app/placeholders.h"
#include "app/shell.h"
#include "kalk/configuration.h"
#include "platform/text.h"

namespace {

// Länge eines Sortimentsnamens und eines Einheitentextes.
constexpr size_t namenlaenge = 25;
constexpr size_t einheitlaenge = 11;
// Knöpfe der Sortimentsliste.
constexpr int listenknoepfe = 6;
// Aktion der Sortimentsliste, mit der der Löschknopf einen Satz entfernt.
constexpr int aktion_loeschen = 2;

// Eine Sortimentsart: ihr Fenster, das Namensfeld, die Einheitenknöpfe, die
// Wertfelder (Stamm und Anzahl; 0 ohne) und wie viele Sätze sie hat.
struct Sortimentsart {
  const char* fenster;
  const char* namensfeld;
  const char* einheit_mm;
  const char* einheit_zoll;
  const char* wertfeld;
  int wertfelder;
  int saetze;
};
// Eine Zeile je Art (Index der Art). Jede Art füllt nur die Objekte ihres
// eigenen Fensters; die Messrollen haben einen Satz.
constexpr Sortimentsart arten[] = {
    {"FConf6", "EdtC6_01", "RdbnC6_1", "RdbnC6_2", "EdtC6_", 30, 3},
    {"FConf5", "EdtC5_01", "RdbnC5_1", "RdbnC5_2", "EdtC5_", 20, 6},
    {"FConf2", "EdtC2_01", "RdbnC2_1", "RdbnC2_2", nullptr, 0, 3},
    {"FConf10", "EdtC10_01", "RdbnC10_1", "RdbnC10_2", "EdtC10_", 30, 3},
    {"FConf10", "EdtC10_01", "RdbnC10_1", "RdbnC10_2", nullptr, 0, 3},
    {"FConf10", "EdtC10_01", "RdbnC10_1", "RdbnC10_2", "EdtC10_", 30, 1},
    {"FConf13", "EdtC13_01", "RdbnC13_1", "RdbnC13_2", "EdtC13_", 20, 3},
};
constexpr int artenzahl = static_cast<int>(sizeof arten / sizeof arten[0]);

// Zustand der Sortimentsfenster für den ganzen Lauf.
struct Sortimentszustand {
  int art = 0;
  int einheit = 0;
};
Sortimentszustand sz;

// Die Sortimentsart eines Index; nullptr außerhalb.
const Sortimentsart* art_von(int typ) { return typ >= 0 && typ < artenzahl ? &arten[typ] : nullptr; }

// Die zwei Beschriftungen der Sortimentsliste einer Art.
void beschriftungen(int typ, const char** zeile1, const char** zeile2) {
  *zeile1 = programmtexte.sortimentsart[typ];
  if (typ == 4) *zeile2 = programmtexte.tasterkonstante;
  else if (typ == 5) *zeile2 = "Sortiment 1";
  else if (typ == 6) *zeile2 = programmtexte.sortimentsliste[0];
  else *zeile2 = programmtexte.sortimentsliste[typ];
}

// Name "stamm" + Nummer in einen Puffer.
const char* nummeriert(char* puffer, size_t groesse, const char* stamm, int nummer) {
  text_formatieren(puffer, groesse, "%s%d", stamm, nummer);
  return puffer;
}

// Zeigt die Sätze der Art aus den gemeinsamen Zeilen als Knöpfe der Liste.
void sortimentsliste(const Sortimentsart& a) {
  char name[32];
  int n = 0;
  for (int k = 1; k <= listenknoepfe; ++k) {
    const char* zeile = KernZeile(k);
    bool da = zeile && std::strcmp(zeile, " ") != 0 && n == k - 1;
    if (da) {
      SetzeText(nummeriert(name, sizeof name, "RdbnFConf5_6_", k), zeile, 0);
      n = k;
    }
    SetzeVisible(nummeriert(name, sizeof name, "RdbnFConf5_6_", k), da, 0);
    SetzeVisible(nummeriert(name, sizeof name, "SttFConf56_", k), da, 0);
  }
  SetzeUserdata("GboxC5_6_1", 1, 0);
  SetzeActive("RdbnFConf5_6_1", 1);
  SetzeSensitive("PushFConf5_6_L", n > 1);
  SetzeSensitive("PushFConf5_6_E", n < a.saetze);
}

}  // namespace

// Setzt den Zustand der Sortimentsfenster zurück (für Prüfungen).
void KonfigurationZuruecksetzen() { sz = Sortimentszustand{}; }

extern "C" {

// Belegt einen Satz der Art: Aktion 0 lädt ihn, 1 legt einen neuen an, 2
// speichert ihn unter dem Namen des Namensfeldes, 3 sortiert, 4 wechselt die
// Einheit. Zeigt Namen und Werte im Fenster der Art. Liefert 0.
int ISSetSort(int typ, int eintrag, int aktion) {
  const Sortimentsart* a = art_von(typ);
  if (!a) return 0;
  char name[namenlaenge + 1] = {};
  char einheit[einheitlaenge + 1] = {};
  if (aktion == 2) HoleContent(a->namensfeld, name, sizeof name);
  if (aktion == 4) plat::copy_text(einheit, HoleActive(a->einheit_zoll) ? "in." : "mm");
  char* namenszeiger = name;
  char* einheitszeiger = einheit;
  fnv_KonfSortimentBelegen(typ, eintrag, aktion, &namenszeiger, &einheitszeiger);
  if (aktion == 0 || aktion == 1) {
    char gezeigt[namenlaenge + 1];
    plat::copy_text(gezeigt, namenszeiger ? namenszeiger : "");
    SetzeInhalt(a->namensfeld, gezeigt, 0);
  }
  if (aktion == 2 || !a->wertfeld) return 0;
  char feld[32];
  for (int k = 1; k <= a->wertfelder; ++k) {
    const char* zeile = KernZeile(k + 1);
    SetzeInhalt(nummeriert(feld, sizeof feld, a->wertfeld, k), zeile ? zeile : "", 0);
  }
  return 0;
}

// Die Sortimentsliste einer Art und das Öffnen eines Satzes: Eintrag und
// Aktion 0 wählen die Art; ohne Eintrag oder mit einer Aktion über 1 zeigt
// es die Liste (die Aktion des Löschknopfes entfernt dabei den Eintrag),
// sonst öffnet es den Satz im Fenster seiner Art. Liefert 0.
int ISSortiment(int typ, int eintrag, int aktion) {
  if (eintrag == 0 && aktion == 0 && art_von(typ)) {
    sz.art = typ;
    const char *zeile1 = nullptr, *zeile2 = nullptr;
    beschriftungen(typ, &zeile1, &zeile2);
    SetzeText("SttFConf5_6_1", zeile1, 0);
    SetzeText("SttFConf5_6_2", zeile2, 0);
  }
  const Sortimentsart* a = art_von(sz.art);
  if (!a) return 0;
  if (eintrag == 0 || aktion > 1) {
    fnv_KonfSortimente(sz.art, aktion == aktion_loeschen ? eintrag : 0);
    sortimentsliste(*a);
    return 0;
  }
  ISSetSort(sz.art, eintrag, aktion);
  SetzeVisible(a->fenster, 1, 0);
  SetzeVisible("FConf5_6", 0, 0);
  char *mm = nullptr, *zoll = nullptr;
  int einheit = 0;
  fnv_Maszeinheiten(&mm, &zoll, &einheit);
  sz.einheit = einheit;
  SetzeText(a->einheit_mm, mm ? mm : "mm", 0);
  SetzeText(a->einheit_zoll, zoll ? zoll : "in.", 0);
  SetzeActive(einheit ? a->einheit_zoll : a->einheit_mm, 1);
  return 0;
}

// Zeigt elf Korrekturwerte ab der Startposition: Position (5 Zeichen) und
// Wert (9 Zeichen ab der siebten Stelle) jeder Zeile. Liefert 0.
int ISNextKwBlock(int start) {
  char t1[2] = "", t2[2] = "", t3[2] = "";
  char *p1 = t1, *p2 = t2, *p3 = t3;
  fnv_KorrWerte(0, 6, &p1, &p2, &p3, &start);
  char name[32], position[6], wert[10];
  for (int k = 1; k <= 11; ++k) {
    const char* zeile = KernZeile(k + 1);
    if (!zeile) continue;
    plat::copy_text_n(position, sizeof position, zeile, 5);
    size_t laenge = std::strlen(zeile);
    plat::copy_text_n(wert, sizeof wert, laenge > 6 ? zeile + 6 : "", 9);
    SetzeText(nummeriert(name, sizeof name, "StFConf9_N", k), position, 0);
    SetzeInhalt(nummeriert(name, sizeof name, "EdtC9_", k), wert, 0);
  }
  return 0;
}

// Zeigt die zwanzig Punktwerte des Qualitätssystems: die Zeichen 4 bis 16
// jeder Zeile. Liefert 0.
int GNQsysBlock() {
  fnv_QsysWerte();
  char name[32], wert[14];
  for (int k = 1; k <= 20; ++k) {
    const char* zeile = KernZeile(k + 1);
    size_t laenge = zeile ? std::strlen(zeile) : 0;
    plat::copy_text_n(wert, sizeof wert, laenge > 3 ? zeile + 3 : "", 13);
    SetzeText(nummeriert(name, sizeof name, "Stt_Qsys", k), wert, 0);
  }
  return 0;
}
}
