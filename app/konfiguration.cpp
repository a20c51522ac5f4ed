// Die Bildschirme der Konfigurationstabellen: die Liste der Sortimente einer
// Art (Messdrähte, Messkugeln, Endmaße, Zahnradkugeln, Tasterkonstanten,
// Messrollen, Prüfstift-Normale) und das Fenster eines Sortiments, die
// Korrekturwerte der Achse und die Werte des Qualitätssystems. Der Kern hält
// die Tabellen; die Shell zeigt, was er in den gemeinsamen Zeilen lässt.
#include <cstring>

#include "app/auswahl.h"
#include "app/listen.h"
#include "app/nachbarn.h"
#include "app/objekte.h"
#include "app/objektfamilien.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "app/zustand.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "platform/text.h"

namespace {

// Länge eines Sortimentsnamens; Größe der Textpuffer, die der Kern füllt
// (er kopiert bis zu 100 Zeichen hinein).
constexpr size_t namenlaenge = 25;
constexpr size_t textpuffer = 100;
// Länge der Texte, die der Korrekturwert-Editor beschreiben darf.
constexpr size_t korrtext_laenge = 24;
// Aktion der Sortimentsliste, mit der der Löschknopf einen Satz entfernt.
constexpr int aktion_loeschen = 2;

// Eine Sortimentsart: ihr Fenster, das Namensfeld, die Einheitenknöpfe, die
// Familie der Wertfelder (nullptr ohne) und wie viele Sätze sie hat.
struct Sortimentsart {
  const char* fenster;
  const char* namensfeld;
  const char* einheit_mm;
  const char* einheit_zoll;
  const Objektfamilie* wertfelder;
  int saetze;
};
// Eine Zeile je Art (Index der Art). Jede Art füllt nur die Objekte ihres
// eigenen Fensters; die Messrollen haben einen Satz.
constexpr Sortimentsart arten[] = {
    {objekte::FConf6, objekte::EdtC6_01, objekte::RdbnC6_1, objekte::RdbnC6_2, &drahtsatzwerte, 3},
    {objekte::FConf5, objekte::EdtC5_01, objekte::RdbnC5_1, objekte::RdbnC5_2, &kugelsatzwerte, 6},
    {objekte::FConf2, objekte::EdtC2_01, objekte::RdbnC2_1, objekte::RdbnC2_2, nullptr, 3},
    {objekte::FConf10, objekte::EdtC10_01, objekte::RdbnC10_1, objekte::RdbnC10_2,
     &zahnradkugelwerte, 3},
    {objekte::FConf10, objekte::EdtC10_01, objekte::RdbnC10_1, objekte::RdbnC10_2, nullptr, 3},
    {objekte::FConf10, objekte::EdtC10_01, objekte::RdbnC10_1, objekte::RdbnC10_2,
     &zahnradkugelwerte, 1},
    {objekte::FConf13, objekte::EdtC13_01, objekte::RdbnC13_1, objekte::RdbnC13_2,
     &stiftnormalwerte, 3},
};
constexpr int artenzahl = static_cast<int>(sizeof arten / sizeof arten[0]);

// Zustand der Sortimentsfenster für den ganzen Lauf.
struct Sortimentszustand {
  int art = 0;
  int einheit = 0;
};
Sortimentszustand sz;
// Mit dem Wert beim Laden gemerkt, für das Zurücksetzen zwischen Testfällen.
const bool zustand_gemerkt = kuvxp::zustand().keep(sz);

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

// Zeigt die Sätze der Art aus den gemeinsamen Zeilen als Knöpfe der Liste.
void sortimentsliste(const Sortimentsart& a) {
  char name[32];
  int n = 0;
  for (int k = 1; k <= sortimentsknoepfe.letzte; ++k) {
    const char* zeile = KernZeile(k);
    bool da = zeile && std::strcmp(zeile, " ") != 0 && n == k - 1;
    if (da) {
      SetzeText(nummeriert(name, sizeof name, sortimentsknoepfe, k), zeile, 0);
      n = k;
    }
    SetzeVisible(nummeriert(name, sizeof name, sortimentsknoepfe, k), da, 0);
    SetzeVisible(nummeriert(name, sizeof name, sortimentsnummern, k), da, 0);
  }
  SetzeUserdata(objekte::GboxC5_6_1, 1, 0);
  SetzeActive(objekte::RdbnFConf5_6_1, 1);
  SetzeSensitive(objekte::PushFConf5_6_L, n > 1);
  SetzeSensitive(objekte::PushFConf5_6_E, n < a.saetze);
}

// Eine Zeilentabelle (Messkräfte, Kontaktkugeln, Einstellnormale): ihr
// Fenster, die Familien von Wert-, Einheiten- und Zeilenbeschriftung, die
// Einheitenknöpfe und die Zahl der Wertzeilen.
struct Zeilentabelle {
  const char* fenster;
  Objektfamilie wertfeld;    // Feld 1 ist die Anzahl, Feld r + 1 die Zeile r
  Objektfamilie einheit;     // Einheit der Zeile r
  Objektfamilie zeilentext;  // Beschriftung der Zeile r ist Nummer r + 2
  const char* knopf1;
  const char* knopf2;
  int zeilen;
};
constexpr Zeilentabelle messkraefte = {objekte::FConf7, messkraftwerte,    messkrafteinheiten,
                                       messkrafttexte,  objekte::RdbnC7_1, objekte::RdbnC7_2,
                                       messkraftzeilen};
constexpr Zeilentabelle kontaktkugeln = {
    objekte::FConf4,   kontaktkugelwerte, kontaktkugeleinheiten, kontaktkugeltexte,
    objekte::RdbnC4_1, objekte::RdbnC4_2, kontaktkugelzeilen};
constexpr Zeilentabelle einstellnormale = {
    objekte::FConf1,     einstellnormalwerte, einstellnormaleinheiten, einstellnormaltexte,
    objekte::RdbnC1_1_J, objekte::RdbnC1_2_J, einstellnormalzeilen};

// Kopiert den Inhalt eines Feldes in die Zeile des Kerns gleicher Nummer.
void feld_in_zeile(const char* feld, int nummer) {
  char* zeile = KernZeile(nummer);
  if (!zeile) return;
  char inhalt[100];
  HoleContent(feld, inhalt, sizeof inhalt);
  plat::copy_text(zeile, sizeof inhalt, inhalt);
}

// Setzt den Inhalt eines Feldes aus der Zeile des Kerns.
void zeile_in_feld(const char* feld, int nummer) {
  const char* zeile = KernZeile(nummer);
  SetzeInhalt(feld, zeile ? zeile : "", 0);
}

// Setzt die Einheitentexte aller Zeilen einer Einheitenfamilie.
void einheiten_setzen(const Objektfamilie& einheiten, const char* text) {
  char name[32];
  for (int r = einheiten.erste; r <= einheiten.letzte; ++r)
    SetzeText(nummeriert(name, sizeof name, einheiten, r), text, 0);
}

// Zeigt oder verbirgt Wertfeld, Beschriftung und Einheit der Zeile r.
void zeile_sichtbar(const Zeilentabelle& t, int r, int sichtbar) {
  char name[32];
  SetzeVisible(nummeriert(name, sizeof name, t.wertfeld, r + 1), sichtbar, 0);
  SetzeVisible(nummeriert(name, sizeof name, t.zeilentext, r + 2), sichtbar, 0);
  SetzeVisible(nummeriert(name, sizeof name, t.einheit, r), sichtbar, 0);
}

// Kopiert den Einheitentext der Regeln in den Puffer der Shell, den der
// Editor zu lesen bekommt (ein Text, der schon der Puffer ist, bleibt).
void einheit_uebernehmen(char* puffer, size_t groesse, char** einheit) {
  if (einheit && *einheit && *einheit != puffer) plat::copy_text(puffer, groesse, *einheit);
}

// Lässt das Fenster seine neue Anordnung annehmen.
void neu_anordnen(const char* fenster) {
  SetzeSizeable(fenster, 1);
  SetzeSizeable(fenster, 0);
}

// Setzt die zwei Einheitenknöpfe einer Tabelle mit Beschriftungen und Wahl.
void einheitenknoepfe(const char* knopf1, const char* knopf2, const char* text1, const char* text2,
                      int wahl) {
  SetzeText(knopf1, text1 ? text1 : "", 0);
  SetzeText(knopf2, text2 ? text2 : "", 0);
  SetzeActive(wahl ? knopf2 : knopf1, 1);
}

}  // namespace

extern "C" {

// Belegt einen Satz der Art: Aktion 0 lädt ihn, 1 legt einen neuen an, 2
// speichert ihn unter dem Namen des Namensfeldes, 3 sortiert, 4 wechselt die
// Einheit. Zeigt Namen und Werte im Fenster der Art. Liefert 0.
int ISSetSort(int typ, int eintrag, int aktion) {
  const Sortimentsart* a = art_von(typ);
  if (!a) return 0;
  char name[textpuffer] = {};
  char einheit[textpuffer] = {};
  if (aktion == 2) HoleContent(a->namensfeld, name, namenlaenge + 1);
  if (aktion == 4) {
    // Der Editor erkennt die Einheit an den Texten, die er selbst nennt.
    char *mm = nullptr, *zoll = nullptr;
    int wahl = 0;
    kern_aufrufe.fnv_Maszeinheiten(&mm, &zoll, &wahl);
    const char* gewaehlt = HoleActive(a->einheit_zoll) ? zoll : mm;
    plat::copy_text(einheit, gewaehlt ? gewaehlt : "");
  }
  char* namenszeiger = name;
  char* einheitszeiger = einheit;
  kern_aufrufe.fnv_KonfSortimentBelegen(typ, eintrag, aktion, &namenszeiger, &einheitszeiger);
  if (aktion == 0 || aktion == 1) {
    char gezeigt[namenlaenge + 1];
    plat::copy_text(gezeigt, namenszeiger ? namenszeiger : "");
    SetzeInhalt(a->namensfeld, gezeigt, 0);
  }
  if (aktion == 2 || !a->wertfelder) return 0;
  char feld[32];
  for (int k = a->wertfelder->erste; k <= a->wertfelder->letzte; ++k) {
    const char* zeile = KernZeile(k + 1);
    SetzeInhalt(nummeriert(feld, sizeof feld, *a->wertfelder, k), zeile ? zeile : "", 0);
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
    SetzeText(objekte::SttFConf5_6_1, zeile1, 0);
    SetzeText(objekte::SttFConf5_6_2, zeile2, 0);
  }
  const Sortimentsart* a = art_von(sz.art);
  if (!a) return 0;
  if (eintrag == 0 || aktion > 1) {
    kern_aufrufe.fnv_KonfSortimente(sz.art, aktion == aktion_loeschen ? eintrag : 0);
    sortimentsliste(*a);
    return 0;
  }
  ISSetSort(sz.art, eintrag, aktion);
  SetzeVisible(a->fenster, 1, 0);
  SetzeVisible(objekte::FConf5_6, 0, 0);
  char *mm = nullptr, *zoll = nullptr;
  int einheit = 0;
  kern_aufrufe.fnv_Maszeinheiten(&mm, &zoll, &einheit);
  sz.einheit = einheit;
  SetzeText(a->einheit_mm, mm ? mm : "mm", 0);
  SetzeText(a->einheit_zoll, zoll ? zoll : "in.", 0);
  SetzeActive(einheit ? a->einheit_zoll : a->einheit_mm, 1);
  return 0;
}

namespace {
// Die Einheitentexte der Messkrafttabelle, die ISPower hinreicht (bis zum
// nächsten Aufruf), und die Texte der Einheitenknöpfe.
char kraft_einheit1[textpuffer], kraft_einheit2[textpuffer];
char newton[textpuffer], pfund[textpuffer];
// Der Einheitentext der Tabellen von ISElKontakt.
char kontakt_einheit[textpuffer];
const bool einheiten_gemerkt =
    kuvxp::zustand().keep(kraft_einheit1, kraft_einheit2, newton, pfund, kontakt_einheit);
}  // namespace

// Die Tabelle der Messkräfte: Aktion 0 lädt, 1 speichert, 2 prüft das Feld
// der ersten Spalte, 5 das der zweiten, 3 ordnet, 4 wechselt die Einheit.
// Die zweite Spalte (lbf und oz) zeigt sich mit dem zweiten Einheitenknopf.
// Der Einheitentext zeigt danach auf den Puffer der Shell. Liefert 0.
int ISPower(int aktion, int feld, char** einheit) {
  const Zeilentabelle& t = messkraefte;
  char *p1 = kraft_einheit1, *p2 = kraft_einheit2;
  int anzahl = 0;
  int zweite = HoleActive(t.knopf2) ? 1 : 0;
  char name[32];
  // Der Einheitenwechsel nimmt die Einheit, die die Regeln übergeben.
  if (aktion == 4) einheit_uebernehmen(kraft_einheit1, sizeof kraft_einheit1, einheit);
  if (aktion == 0 || aktion == 3 || aktion == 4) {
    if (aktion == 0) {
      char *n = newton, *lbf = pfund;
      kern_aufrufe.fnv_Krafteinheiten(&n, &lbf, &zweite);
      einheitenknoepfe(t.knopf1, t.knopf2, n, lbf, zweite);
    }
    kern_aufrufe.fnl_KonfMesskraft(aktion, feld, &anzahl, &p1, &p2);
    if (aktion != 3) einheiten_setzen(t.einheit, p1 ? p1 : "");
    for (int k = t.wertfeld.erste; k <= t.wertfeld.letzte; ++k)
      zeile_in_feld(nummeriert(name, sizeof name, t.wertfeld, k), k);
    if (zweite) {
      if (aktion != 3) einheiten_setzen(messkrafteinheiten_zweite, p2 ? p2 : "");
      // Die Zeilen der zweiten Spalte folgen denen der ersten.
      for (int k = messkraftwerte_zweite.erste; k <= messkraftwerte_zweite.letzte; ++k)
        zeile_in_feld(nummeriert(name, sizeof name, messkraftwerte_zweite, k),
                      k + t.wertfeld.letzte);
    }
  } else if (aktion == 2 || aktion == 5) {
    // Feld f der zweiten Spalte (Aktion 5) ist ihr Wertfeld f - 1; ihr Feld
    // 1 ist das letzte der ersten Spalte.
    const int letztes = t.wertfeld.letzte;
    int nummer = aktion == 2 ? feld : feld + letztes - 1;
    if (aktion == 2 || feld == 1)
      nummeriert(name, sizeof name, t.wertfeld, aktion == 2 ? feld : letztes);
    else nummeriert(name, sizeof name, messkraftwerte_zweite, feld - 1);
    feld_in_zeile(name, nummer);
    kern_aufrufe.fnl_KonfMesskraft(2, nummer, &anzahl, &p1, &p2);
    zeile_in_feld(name, nummer);
  } else if (aktion == 1) {
    kern_aufrufe.fnl_KonfMesskraft(1, feld, &anzahl, &p1, &p2);
  }
  if (feld == 1 || aktion == 0 || aktion == 4) {
    for (int r = 1; r <= t.zeilen; ++r) {
      const bool wahlzeile = r >= erste_wahlzeile;
      bool zweite_zeigen =
          zweite && r <= anzahl && (aktion == 0 || aktion == 4 || (feld == 1 && wahlzeile));
      if (r <= anzahl && feld == 1 && wahlzeile) zeile_sichtbar(t, r, 1);
      if (r > anzahl && wahlzeile) zeile_sichtbar(t, r, 0);
      if (zweite_zeigen || r > anzahl || !zweite) {
        int v = zweite_zeigen ? 1 : 0;
        SetzeVisible(nummeriert(name, sizeof name, messkraftwerte_zweite, r), v, 0);
        SetzeVisible(nummeriert(name, sizeof name, messkrafteinheiten_zweite, r), v, 0);
      }
    }
    neu_anordnen(t.fenster);
  }
  if (einheit) *einheit = p1 ? p1 : kraft_einheit1;
  return 0;
}

// Die Tabellen der Einstellnormale (Tabelle 2) und der Kontaktkugeln:
// Aktionen wie bei den Messkräften; nach einer Änderung der Anzahl (Feld 1)
// zeigen sich die Zeilen bis zur Anzahl. Liefert 0.
int ISElKontakt(int tabelle, int aktion, int feld, char** einheit) {
  const Zeilentabelle& t = tabelle == 2 ? einstellnormale : kontaktkugeln;
  char* p = kontakt_einheit;
  int anzahl = 0;
  char name[32];
  if (aktion == 4) einheit_uebernehmen(kontakt_einheit, sizeof kontakt_einheit, einheit);
  auto editor = [&](int a, int f) {
    if (tabelle == 2) kern_aufrufe.fnl_KonfEinstellnormal(a, f, &anzahl, &p);
    else kern_aufrufe.fnl_KonfKontaktkugel(a, f, &anzahl, &p, tabelle);
  };
  if (aktion == 0 || aktion == 3 || aktion == 4) {
    editor(aktion, feld);
    if (aktion != 3) einheiten_setzen(t.einheit, p ? p : "");
    if (aktion == 0) {
      char *mm = nullptr, *zoll = nullptr;
      int wahl = 0;
      kern_aufrufe.fnv_Maszeinheiten(&mm, &zoll, &wahl);
      einheitenknoepfe(t.knopf1, t.knopf2, mm, zoll, wahl);
    }
    for (int k = t.wertfeld.erste; k <= t.wertfeld.letzte; ++k)
      zeile_in_feld(nummeriert(name, sizeof name, t.wertfeld, k), k);
  } else {
    nummeriert(name, sizeof name, t.wertfeld, feld);
    if (aktion == 2) feld_in_zeile(name, feld);
    editor(aktion, feld);
    if (aktion == 2) zeile_in_feld(name, feld);
  }
  if (feld == 1) {
    for (int r = erste_wahlzeile; r <= t.zeilen; ++r) zeile_sichtbar(t, r, r <= anzahl);
    neu_anordnen(t.fenster);
  }
  if (einheit) *einheit = p ? p : kontakt_einheit;
  return 0;
}

// Zeigt elf Korrekturwerte ab der Startposition: Position (5 Zeichen) und
// Wert (9 Zeichen ab der siebten Stelle) jeder Zeile. Liefert 0.
int ISNextKwBlock(int start) {
  // Die Texte des Editors sind Puffer von mindestens 24 Zeichen.
  char t1[korrtext_laenge] = "", t2[korrtext_laenge] = "", t3[korrtext_laenge] = "";
  char *p1 = t1, *p2 = t2, *p3 = t3;
  kern_aufrufe.fnv_KorrWerte(0, 6, &p1, &p2, &p3, &start);
  char name[32], position[6], wert[10];
  for (int k = korrekturpositionen.erste; k <= korrekturpositionen.letzte; ++k) {
    const char* zeile = KernZeile(k + 1);
    if (!zeile) continue;
    plat::copy_text_n(position, sizeof position, zeile, 5);
    size_t laenge = std::strlen(zeile);
    plat::copy_text_n(wert, sizeof wert, laenge > 6 ? zeile + 6 : "", 9);
    SetzeText(nummeriert(name, sizeof name, korrekturpositionen, k), position, 0);
    SetzeInhalt(nummeriert(name, sizeof name, korrekturfelder, k), wert, 0);
  }
  return 0;
}

// Zeigt die zwanzig Punktwerte des Qualitätssystems: die Zeichen 4 bis 16
// jeder Zeile. Liefert 0.
int GNQsysBlock() {
  kern_aufrufe.fnv_QsysWerte();
  char name[32], wert[14];
  for (int k = qsyswerte.erste; k <= qsyswerte.letzte; ++k) {
    const char* zeile = KernZeile(k + 1);
    size_t laenge = zeile ? std::strlen(zeile) : 0;
    plat::copy_text_n(wert, sizeof wert, laenge > 3 ? zeile + 3 : "", 13);
    SetzeText(nummeriert(name, sizeof name, qsyswerte, k), wert, 0);
  }
  return 0;
}
}
