// Der Messparameter-Bildschirm: die Parameterzeilen des Verfahrens aus den
// gemeinsamen Tabellen des Kerns (Feldcodes und Parameterfelder), die
// Unterverfahren und Sonderoptionen, die Geräte- und Kraftlisten, die
// Messlast-Knöpfe, die Zeichenfläche der Verfahrenswahl und ein Umformer
// für Werttexte.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/auswahl.h"
#include "app/listen.h"
#include "app/nachbarn.h"
#include "app/objekte.h"
#include "app/objektfamilien.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "app/zustand.h"
#include "iso/iso.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "platform/text.h"
#include "service/service.h"

namespace {

using kalk::PARFELDER;
using kalk::UVKNOEPFE;
using kalk::parfeld_t;
using kalk::uvknopf_t;

// Positionen der Liste und vorhandene Objekte jeder Familie.
constexpr int positionen = parameterzeilen.letzte;
constexpr int wertfelder = parameterwertfelder.letzte;
constexpr int auswahllisten = parameterlisten.letzte;
constexpr int listenknoepfe = parameterlistenknoepfe.letzte;
constexpr int gruppen = parametergruppen.letzte;
constexpr int einheiten = parametereinheiten.letzte;
// Der Satz mit dem Titel der ganzen Liste.
constexpr int titelsatz = 79;
// Länge einer Beschriftung der Sonderoptionen und Größe der Puffer, in die
// der Kern sie kopiert (bis zu 100 Zeichen).
constexpr size_t spezitext_laenge = 26;
constexpr size_t spezipuffer = 100;
// Die Laststufen (N) der Messlast-Knöpfe, Stufennummern 1 bis 7.
constexpr int laststufen[] = {0, 100, 200, 300, 400, 500, 600};
constexpr int laststufen_anzahl = 7;

// Der Zeilenabstand in Rastereinheiten, zwischen zwei Aufrufen gemerkt.
int rasterkonstante = 0;
// Der Werttext, den ISWertToString hinreicht (bis zum nächsten Aufruf).
char werttext[48];
// Mit dem Wert beim Laden gemerkt, für das Zurücksetzen zwischen Testfällen.
const bool zustand_gemerkt = kuvxp::zustand().keep(rasterkonstante, werttext);

// Eine Breite in Bildpunkten als Rastereinheiten der Zeilengruppe
// (auf die nächste Einheit gerundet): das Kit legt die Objekte der Zeilen
// im Raster ihrer Gruppe an und nimmt ihre Breiten mal dem Raster, auch
// die der Auswahllisten und Gruppen, deren Breiten die Zeilen in
// Bildpunkten angeben. Ein Raster unter 1 gilt als 1.
int in_rasterbreite(int bildpunkte, int raster) {
  if (raster < 1) return bildpunkte;
  return (bildpunkte + raster / 2) / raster;
}

// Der Parametersatz eines Feldcodes; nullptr für einen Code außerhalb.
const parfeld_t* satz(int code) {
  if (code < 0 || code >= PARFELDER || !parfeld_zeiger[code]) return nullptr;
  return reinterpret_cast<const parfeld_t*>(parfeld_zeiger[code]);
}

// Der Parametersatz der Listenposition i.
const parfeld_t* satz_an(int i) {
  if (i < 0 || i >= positionen || !feldcode_zeiger[i]) return nullptr;
  return satz(*feldcode_zeiger[i]);
}

// Die Zeichen, die der Kern von einem getippten Text behält, je Feldcode:
// die Kennungen (Codes 1 und 2) 41, die Bezeichnung (Code 14) 24. Das Feld
// nimmt nicht mehr an, als behalten wird; die übrigen Felder begrenzt der
// Kern nicht (0).
struct Textlaenge {
  int code;
  int zeichen;
};
constexpr Textlaenge textlaengen[] = {{1, 41}, {2, 41}, {14, 24}};

// Die Zeichen, die der Kern vom Text des Feldcodes behält; 0 ohne Grenze.
int behaltene_zeichen(int code) {
  for (const Textlaenge& t : textlaengen)
    if (t.code == code) return t.zeichen;
  return 0;
}

// Ein Text aus einem festen Feld des Kerns, bis zu seiner Breite.
template <size_t N>
void feldtext(char (&ziel)[N + 1], const char (&feld)[N]) {
  plat::copy_text_n(ziel, N + 1, feld, N);
}

// Vermerkt im Protokoll "amesspar.log", dass eine Zeile kein Objekt fand.
void zeile_ohne_objekt(const char* familie, int position) {
  FILE* f = std::fopen("amesspar.log", "ab");
  if (!f) return;
  std::fprintf(f, "row %d: no %s left, the row is not shown\r\n", position + 1, familie);
  std::fclose(f);
}

// Zeigt oder verbirgt die ersten anzahl Objekte der Familie.
void familie_sichtbar(const Objektfamilie& familie, int anzahl, int sichtbar) {
  char name[32];
  for (int k = familie.erste; k < familie.erste + anzahl; ++k)
    SetzeVisible(nummeriert(name, sizeof name, familie, k), sichtbar, 0);
}

// Zeigt die Sonderoptionen des Verfahrens.
void GNMeasSpezi() {
  char puffer1[spezipuffer] = {}, puffer2[spezipuffer] = {};
  for (int paar = 1; paar <= 2; ++paar) {
    char* t1 = puffer1;
    char* t2 = puffer2;
    int s = kern_aufrufe.fnl_AskSpezi(paar, &t1, &t2);
    char text1[spezitext_laenge + 1], text2[spezitext_laenge + 1];
    plat::copy_text(text1, t1 ? t1 : "");
    plat::copy_text(text2, t2 ? t2 : "");
    if (paar == 1) {
      SetzeText(objekte::RdbnMeasMode4, text1, 0);
      SetzeText(objekte::RdbnMeasMode5, text2, 0);
      if (s == 1 || s == 4) SetzeActive(objekte::RdbnMeasMode4, 1);
      if (s == 2 || s == 3) SetzeActive(objekte::RdbnMeasMode5, 1);
      SetzeVisible(objekte::RdbnMeasMode4, s != 3, 0);
      SetzeVisible(objekte::RdbnMeasMode5, s != 4, 0);
      SetzeVisible(objekte::Gbox_Mb2, s > 0, 0);
    } else {
      SetzeText(objekte::RdbnMeasMode6, text1, 0);
      SetzeText(objekte::RdbnMeasMode7, text2, 0);
      if (s == 1) SetzeActive(objekte::RdbnMeasMode6, 1);
      if (s == 2) SetzeActive(objekte::RdbnMeasMode7, 1);
      SetzeVisible(objekte::Gbox_Mb3, s > 0, 0);
    }
  }
}

// Die Stufennummer einer Last: Stelle in der Stufenliste + 1, 8 ohne.
int stufe_von(int last) {
  for (int k = 0; k < laststufen_anzahl; ++k)
    if (laststufen[k] == last) return k + 1;
  return laststufen_anzahl + 1;
}

// Die Last einer Stufennummer; 0 für eine Nummer außerhalb der Liste.
int last_von(int stufe) { return stufe >= 1 && stufe <= laststufen_anzahl ? laststufen[stufe - 1] : 0; }

}  // namespace

extern "C" {

// Baut die Parameterzeilen des Verfahrens und Unterverfahrens: bei einem
// Verfahren ungleich 0 fragt es den Kern nach der Liste und setzt Zeilen-
// abstand, Titel und Beschriftungen; dann legt es je Listenposition Wert-
// feld, Auswahlliste oder Gruppe mit Einheit an. Liefert 0.
int GNMeasCond(int verfahren, int unterverfahren) {
  char name[32];
  if (verfahren != 0) {
    int n = kern_aufrufe.fnv_Messparameter(verfahren, unterverfahren);
    const parfeld_t* titel = satz(titelsatz);
    char text[sizeof(parfeld_t::text) + 1] = {};
    if (titel) feldtext(text, titel->text);
    SetzeText(objekte::SttMb_0, text, 0);
    int teiler = n + 2 > 0 ? n + 2 : 1;
    rasterkonstante = HoleHeight(objekte::GboxMbed1) / teiler;
    SetzeValue(objekte::Rasterkonstante, rasterkonstante, 0);
    kern_aufrufe.fnv_PruefeAnwendungsgrenzen();
    for (int i = 0; i < positionen; ++i) {
      const parfeld_t* s = satz_an(i);
      SetzeVisible(nummeriert(name, sizeof name, parameterzeilen, i + 1), s && s->sichtbar, 0);
    }
    familie_sichtbar(parameterlisten, auswahllisten, 0);
    familie_sichtbar(parameterlistenknoepfe, listenknoepfe, 0);
    familie_sichtbar(parameterwertfelder, wertfelder, 0);
    familie_sichtbar(parameterwertknoepfe, wertfelder, 0);
    familie_sichtbar(parametergruppen, gruppen, 0);
    // Alle Einheiten, auch die eines früheren Verfahrens über der 14.
    familie_sichtbar(parametereinheiten, einheiten, 0);
    for (int i = 0; i < positionen; ++i) {
      const parfeld_t* s = satz_an(i);
      if (s) feldtext(text, s->text);
      else text[0] = 0;
      nummeriert(name, sizeof name, parameterzeilen, i + 1);
      SetzeText(name, text, 0);
      SetzeYtop(name, i * rasterkonstante);
    }
  }

  int e = 0, p = 0, g = 0, m = 0;
  int knopf_wertfeld[wertfelder] = {};
  int knopf_liste[auswahllisten] = {};
  const int x = HoleXraster(objekte::GboxMbed1);
  const double f = shell.bildfaktor;
  char text[sizeof(parfeld_t::wert) + 1];
  for (int i = 0; i < positionen; ++i) {
    const parfeld_t* s = satz_an(i);
    if (!s || s->art >= 4 || s->art < 0) continue;
    // Eine Zeile, für die kein Objekt mehr da ist, wird vermerkt statt
    // über das Ende der Familie hinaus gelegt.
    bool frei = (s->art == 0 && e < wertfelder) || (s->art == 1 && p < auswahllisten) ||
                ((s->art == 2 || s->art == 3) && g < gruppen);
    if (!frei) {
      zeile_ohne_objekt(s->art == 0 ? "value field" : s->art == 1 ? "choice list" : "group box", i);
      continue;
    }
    const int y = i * rasterkonstante;
    const bool mit_einheit = s->miteinheit == 1;
    if (s->art == 0) {
      SetzeYtop(nummeriert(name, sizeof name, parameterwertfelder, e + 1), y);
      SetzeWidth(name, mit_einheit ? 12 : 35);
      // Die Listenposition, mit der die Regeln das Feld beim Kern ändern.
      SetzeUserdata(name, i, 0);
      SetzeMaxchars(name, behaltene_zeichen(*feldcode_zeiger[i]));
      SetzeYtop(nummeriert(name, sizeof name, parameterwertknoepfe, e + 1), y);
    } else if (s->art == 1) {
      SetzeYtop(nummeriert(name, sizeof name, parameterlisten, p + 1), y);
      SetzeWidth(name, in_rasterbreite(static_cast<int>((mit_einheit ? 112 : 280) * f), x));
      if (p < listenknoepfe)
        SetzeYtop(nummeriert(name, sizeof name, parameterlistenknoepfe, p + 1), y);
    } else {
      nummeriert(name, sizeof name, parametergruppen, g + 1);
      SetzeYtop(name, y - 10);
      SetzeWidth(name, in_rasterbreite((mit_einheit ? (s->art == 3 ? 12 : 20) : 35) * x - 2, x));
      SetzeUserdata(name, i, 0);
    }
    if (mit_einheit) {
      if (m < einheiten) {
        nummeriert(name, sizeof name, parametereinheiten, m + 1);
        SetzeYtop(name, y);
        SetzeXleft(name, s->art == 2 ? 65 : 58);
        char einheit[sizeof(parfeld_t::einheit) + 1];
        feldtext(einheit, s->einheit);
        SetzeText(name, einheit, 0);
        m += 1;
      } else {
        zeile_ohne_objekt("unit label", i);
      }
    }
    feldtext(text, s->wert);
    if (s->art == 1) {
      int auswahl = kern_aufrufe.fni_MessparListeOn(i);
      ListeAusZeilen(nummeriert(name, sizeof name, parameterlisten, p + 1), auswahl);
      if (s->benutzt == 3) ListeAusZeilen(objekte::Pop_spann, auswahl);
      if (s->benutzt == 1 || s->benutzt == 3) knopf_liste[p] = s->benutzt;
      p += 1;
    } else if (s->art == 0) {
      SetzeInhalt(nummeriert(name, sizeof name, parameterwertfelder, e + 1), text, 0);
      knopf_wertfeld[e] = s->benutzt == 2;
      e += 1;
    } else {
      SetzeText(nummeriert(name, sizeof name, parametergruppentexte, g + 1), text, 0);
      g += 1;
    }
  }

  for (int k = 0; k < e; ++k) {
    SetzeVisible(nummeriert(name, sizeof name, parameterwertfelder, k + 1), 1, 0);
    if (knopf_wertfeld[k])
      SetzeVisible(nummeriert(name, sizeof name, parameterwertknoepfe, k + 1), 1, 0);
  }
  familie_sichtbar(parametereinheiten, m, 1);
  familie_sichtbar(parametergruppen, g, 1);
  for (int k = 0; k < p; ++k) {
    SetzeVisible(nummeriert(name, sizeof name, parameterlisten, k + 1), 1, 0);
    if (!knopf_liste[k] || k >= listenknoepfe) continue;
    nummeriert(name, sizeof name, parameterlistenknoepfe, k + 1);
    SetzeText(name, knopf_liste[k] == 1 ? "C" : "?", 0);
    SetzeVisible(name, 1, 0);
  }
  GNMeasSpezi();
  return 0;
}

// Wechsel von Verfahren oder Unterverfahren: fragt das Unterverfahren und
// die gesperrten, baut die Zeilen und stellt die Unterverfahrensknöpfe.
int ISMeasCond(int* verfahren) {
  if (!verfahren) return 0;
  int unter = 0, r = -1, s = -1;
  kern_aufrufe.fnv_AskUnterverfahren(verfahren, &unter, &r, &s);
  SetzeUserdata(objekte::RdbnMb_Model, unter, 0);
  GNMeasCond(*verfahren, unter);
  char name[32];
  for (int k = 0; k < UVKNOEPFE; ++k)
    SetzeSensitive(nummeriert(name, sizeof name, unterverfahrensknoepfe, k + 1), k != r && k != s);
  if (unter >= 0 && unter < UVKNOEPFE)
    SetzeActive(nummeriert(name, sizeof name, unterverfahrensknoepfe, unter + 1), 1);
  for (int k = 0; k < UVKNOEPFE; ++k) {
    const uvknopf_t* knopf = static_cast<const uvknopf_t*>(uvknopf_zeiger[k]);
    if (!knopf) continue;
    nummeriert(name, sizeof name, unterverfahrensknoepfe, k + 1);
    SetzeVisible(name, knopf->aktiv != 0, 0);
    if (knopf->aktiv) {
      char text[sizeof(uvknopf_t::text) + 1];
      feldtext(text, knopf->text);
      SetzeText(name, text, 0);
    }
  }
  return 0;
}

// Füllt die Liste der Messkräfte. Liefert 0.
int GNMeasCond2() {
  int auswahl = kern_aufrufe.fni_ListeOn(0);
  ListeAusZeilen(objekte::Pop_C12_0, auswahl);
  return 0;
}

// Füllt die fünf Gerätelisten der Einstellungen. Liefert 0.
int GNInstCond() {
  static const char* const listen[] = {objekte::Pp_FSet3_Instrument, objekte::Pp_FSet3_ZAchse,
                                       objekte::Pp_FSet3_IndMT, objekte::Pp_FSet3_Unit,
                                       objekte::Pp_FSet3_Laenge};
  for (int k = 1; k <= 5; ++k) {
    int auswahl = kern_aufrufe.fni_InstrumentListeOn(k);
    ListeAusZeilen(listen[k - 1], auswahl);
  }
  return 0;
}

// Geräte- und Klassenlisten: 0 Geräte (dann wie 1), 1 die Geräte der
// gewählten Art, 2 die Bezeichnung der Wahl, 3 die Klassenliste des
// Wählers (1 bis 3; der Katalog zählt seine Listen ab 0), 4 die Kraftliste.
// Liefert 0.
int GNFillInstrumentList(int welche, int, int, int* waehler) {
  switch (welche) {
    case 0: FuelleListe(objekte::PopInst1, 0, 0, serv_Instrument(0, 0, 0)); [[fallthrough]];
    case 1: {
      int a = HoleActiveitem(objekte::PopInst1);
      int b = HoleActiveitem(objekte::PopInst2);
      FuelleListe(objekte::PopInst2, 0, b, serv_Instrument(1, a - 1, 0));
      break;
    }
    case 2: {
      char** texte =
          serv_Instrument(2, HoleActiveitem(objekte::PopInst1), HoleActiveitem(objekte::PopInst2));
      const char* t = texte && texte[0] ? texte[0] : "";
      SetzeText(objekte::StFInst1, t, 0);
      SetzeText(objekte::MDaso3_14, t, 0);
      break;
    }
    case 3: {
      int liste = waehler ? *waehler - 1 : -1;
      char* leer[1] = {nullptr};
      char** texte = liste >= 0 && liste <= 2 ? const_cast<char**>(ficpp_ListeHolen(0, liste)) : leer;
      FuelleListe(objekte::PopFSetA_2, 0, 0, texte);
      break;
    }
    case 4: FuelleListe(objekte::Pop_C12_0, 0, 0, serv_Instrument(0, 0, 0)); break;
    default: break;
  }
  return 0;
}

// Messlast-Knöpfe: mit Aktion ungleich 0 gibt es dem Kern die Seiten und
// die Lasten der Stufen (und zeigt den Lasttext, den er zurückgibt), mit
// Aktion 0 holt es sie und stellt Stufen und Knöpfe danach. Liefert 0.
int ISLmmLoad(int aktion, int* seite1, int* seite2, int* stufe1, int* stufe2, char** text) {
  if (!seite1 || !seite2 || !stufe1 || !stufe2) return 0;
  int last1 = 0, last2 = 0;
  if (aktion == 1) {
    last1 = last_von(*stufe1);
    last2 = last_von(*stufe2);
  }
  char* lasttext = nullptr;
  kern_aufrufe.fnv_StringBelastung(aktion, seite1, &last1, seite2, &last2, &lasttext);
  *seite1 &= 0xFF;
  *seite2 &= 0xFF;
  if (aktion != 0 && text && lasttext) *text = lasttext;
  if (aktion == 0) {
    *stufe1 = stufe_von(last1);
    *stufe2 = stufe_von(last2);
    SetzeActive(objekte::RdbnFLoad_12, *seite1 != 0);
    SetzeActive(objekte::RdbnFLoad_11, *seite1 == 0);
    SetzeActive(objekte::RdbnFLoad_22, *seite2 != 0);
    SetzeActive(objekte::RdbnFLoad_21, *seite2 == 0);
  }
  return 0;
}

// Zeichenfunktion der Verfahrenswahl: linker Klick, Doppelklick oder
// Leertaste schicken FKuv das Ereignis 3, Pfeil hoch 2 und Pfeil runter 4,
// mit dem ganzzahligen Teil von Bildschirmfaktor mal 4 bzw. 2. Liefert 0.
int CF_AuswahlMV(DM_ID, DM_CanvasEvent* ereignis) {
  if (!ereignis) return 0;
  const int links = 1;
  const int leertaste = ' ';
  bool waehlen = ((ereignis->kind == FG_EV_button_press || ereignis->kind == FG_EV_double_click) &&
                  ereignis->code == links) ||
                 (ereignis->kind == FG_EV_character && ereignis->code == leertaste);
  if (waehlen) SendeEreignis(objekte::FKuv, static_cast<int>(shell.bildfaktor * 4), 3);
  if (ereignis->kind == FG_EV_cursor && ereignis->code == FG_CURSOR_up)
    SendeEreignis(objekte::FKuv, static_cast<int>(shell.bildfaktor * 2), 2);
  if (ereignis->kind == FG_EV_cursor && ereignis->code == FG_CURSOR_down)
    SendeEreignis(objekte::FKuv, static_cast<int>(shell.bildfaktor * 2), 4);
  return 0;
}

// Formt einen Werttext um: Modus 1 mit 6 (Merker 1: 7) Nachkommastellen in
// 12 Zeichen, über 100000 wird 0; Modus 2 mit einer Stelle in 4 Zeichen,
// außerhalb 0 bis 50 wird 11. Der Text zeigt danach auf den Puffer der
// Shell (bis zum nächsten Aufruf). Liefert 0.
int ISWertToString(int modus, int merker, char** text) {
  if (!text || !*text || (modus != 1 && modus != 2)) return 0;
  double x = std::atof(*text);
  if (modus == 1) {
    if (x > 100000) x = 0;
    sprint2d(werttext, &x, 12, merker == 1 ? 7 : 6);
  } else {
    if (x > 50 || x < 0) x = 11;
    sprint2d(werttext, &x, 4, 1);
  }
  *text = werttext;
  return 0;
}
}
