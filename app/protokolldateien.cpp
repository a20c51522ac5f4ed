// Die Protokolldateien der Shell: Protokolle mit ihren Diagrammen speichern,
// laden und neu schreiben, Kopf- und Protokolltexte in Editierobjekte laden,
// ein Protokoll über die Druckbibliothek drucken, der Titel des
// Protokollfensters und das Laden eines Parametersatzes. Das Dateiformat
// (Text allein, oder Marke, Textlänge, Text und ein oder zwei Metadateien)
// lesen und schreiben die Funktionen der Druckbibliothek.
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "app/nachbarn.h"
#include "app/objekte.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "app/zustand.h"
#include "dialogkit/dialogkit.h"
#include "druck/druck.h"
#include "druck/record_file.h"
#include "kalk/kalk.h"
#include "kalk/results.h"
#include "platform/graphics.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "service/service.h"

namespace {

// Die Arbeitsmetadatei, in die ein Diagramm beim Speichern gezeichnet wird.
constexpr const char* arbeitsmetadatei = "meta.wmf";
// Das Ergebnisblatt, das Kanal 0 lädt, und die Kopie des Protokolls, die
// Kanal 3 schreibt.
constexpr const char* ergebnisblatt = "temp\\kuvprot.pke";
constexpr const char* protokollkopie = "temp\\kuvprot.pkf";
// Die Druckdatei.
constexpr const char* druckdatei = "test.prn";
// Lage des Diagramms beim Zeichnen in die Metadatei.
constexpr int diagramm_x = 300;
constexpr int diagramm_y = 2600;
// Längster Titeltext, der an die Vorsilbe des Protokollfensters kommt.
constexpr size_t titeltext_grenze = 180;

// Die Textdateien, die GNISRecord in Editierobjekte lädt, eine Zeile je
// Index: Datei, Editierobjekt, Grenze in Bytes.
struct Kopfdatei {
  const char* datei;
  const char* objekt;
  size_t grenze;
};
const Kopfdatei kopfdateien[] = {
    {"temp\\kuvprot.hd", objekte::EdtFRec_K, 799},
    {"temp\\kuvprotf.hd", objekte::EdtFRec_F, 799},
    {"gutaus.tmp", objekte::EdtSp_Nottel_Liste, 9990},
    {"temp\\kuvsap.tmp", objekte::EdtFRec_SAP, 799},
    {"header\\lasercheck.txt", objekte::EdtLaserCheck_rechts, 799},
    {"header\\check1.txt", objekte::EdtCheck1, 799},
    {"header\\check2.txt", objekte::EdtCheck2, 799},
    {"header\\check3.txt", objekte::EdtCheck3, 799},
    {"header\\check4.txt", objekte::EdtCheck4, 799},
    {"header\\TempInfo.txt", objekte::EdtTempInfo, 799},
};

// Der Diagrammteil des zuletzt geladenen Protokolls, mit dem Namen der
// Datei, aus der er stammt: ein Neuschreiben hängt ihn nur an dieselbe Datei
// an, nie an ein anderes Protokoll.
// Der Teil hinter dem Text bleibt Byte für Byte, wie die Datei ihn hält,
// auch beschädigt.
struct GeladenerTeil {
  std::string datei;
  std::string diagrammteil;
  bool vorhanden = false;
};
GeladenerTeil geladen;
// Das zuletzt geladene beschädigte Protokoll: vor dem Neuschreiben
// derselben Datei bleiben ihre Bytes als Kopie "<Datei>.bad" daneben.
struct BeschaedigtesProtokoll {
  std::string datei;
};
BeschaedigtesProtokoll beschaedigt;

// Der Inhalt eines Objekts, ganz; false, wenn das Kit ihn nicht liefert.
bool inhalt(const char* objekt, std::string& text) {
  DM_Value v{};
  v.type = DT_string;
  if (!kit_aufrufe.DM_GetValue(kit_aufrufe.DM_PathToID(0, objekt), AT_content, 0, &v, 0) ||
      !v.value.string)
    return false;
  text = v.value.string;
  return true;
}

// Setzt den Inhalt eines Objekts.
void inhalt_setzen(const char* objekt, const std::string& text) {
  SetzeInhalt(objekt, text.c_str(), 0);
}

// Die Zahl der Zeilenvorschübe eines Texts.
int zeilen(const std::string& text) {
  int n = 0;
  for (char c : text)
    if (c == '\n') ++n;
  return n;
}

// Die Bytes einer Datei; leer, wenn sie fehlt.
std::string datei_lesen(const char* name) {
  std::string bytes;
  FILE* f = plat::open_file(name, "rb");
  if (!f) return bytes;
  char puffer[8192];
  size_t n;
  while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) bytes.append(puffer, n);
  std::fclose(f);
  return bytes;
}

// Zeichnet ein Diagramm des Kerns in die Arbeitsmetadatei und liefert ihre
// Bytes; leer, wenn die Druckbibliothek kein Diagramm zeichnet. Die
// Arbeitsdatei wird danach gelöscht. gut wird false, wenn ein gezeichnetes
// Diagramm nicht in die Arbeitsdatei geschrieben werden konnte.
std::string diagramm_metadatei(int diagramm, bool& gut) {
  std::string bytes;
  {
    auto mf = plat::create_metafile(plat::host_path(arbeitsmetadatei));
    if (!mf) return bytes;
    int gezeichnet = druck_aufrufe.fdb_GrafikZeichnen(diagramm, mf.get(), diagramm_x, diagramm_y);
    bool geschlossen = mf->close();
    if (gezeichnet == 1 && geschlossen) bytes = datei_lesen(arbeitsmetadatei);
    if (gezeichnet == 1 && (!geschlossen || bytes.empty())) gut = false;
  }
  plat::remove_file(arbeitsmetadatei);
  return bytes;
}

// Lädt ein Protokoll in ein Editierobjekt; mit merken wird sein
// Diagrammteil für ein späteres Neuschreiben derselben Datei behalten. Eine
// Datei, die nicht geöffnet werden kann, gibt einen leeren Text.
void protokoll_laden(const char* name, const char* objekt, bool merken, bool ergebnisseite) {
  druck::Protokolldatei d;
  if (!druck_aufrufe.protokoll_lesen(name, d)) d = druck::Protokolldatei{};
  if (merken) beschaedigt = BeschaedigtesProtokoll{};
  // Ein Kopf in Diagrammform, dessen Text über das Dateiende reicht, macht
  // die ganze Datei zum Text; Nullbytes darin (Kopf, Text) beendeten den
  // Text im Editierobjekt. Sie werden als Leerzeichen gezeigt, damit kein
  // Zeichen verloren geht, und der Bediener erfährt es.
  // Ein Diagrammteil, der nicht zum Format passt (kein Platz für die Länge
  // M, ein erstes Diagramm der Länge 0, ein erstes Diagramm über das
  // Dateiende), ist ebenso beschädigt; er bleibt für das Neuschreiben, wie
  // er ist.
  const bool kopf_defekt = d.text_gekuerzt;
  const bool nullbytes = d.text.find('\0') != std::string::npos;
  const char* schaden = nullptr;
  if (kopf_defekt) schaden = "its text is cut short";
  else if (d.schaden == druck::Diagrammschaden::laenge_fehlt)
    schaden = "its chart part is cut short";
  else if (d.schaden == druck::Diagrammschaden::erstes_leer)
    schaden = "its first chart has the length 0";
  else if (d.schaden == druck::Diagrammschaden::erstes_zu_lang)
    schaden = "its first chart runs past the end of the file";
  else if (nullbytes) schaden = "its text holds zero bytes";
  if (schaden) {
    for (char& c : d.text)
      if (c == 0) c = ' ';
    if (merken) beschaedigt = {name ? name : ""};
    char meldung[400];
    text_formatieren(meldung, sizeof meldung,
                     "The record \"%.200s\" is damaged (%s). It is shown as far as it can be read; "
                     "saving keeps the file as it was in \"%.200s.bad\".",
                     name ? name : "", schaden, name ? name : "");
    plat::message_box(meldung, "DASO-MS", plat::MB_ICONWARNING);
  }
  if (merken) {
    geladen = GeladenerTeil{};
    if (d.grafikform) {
      geladen.datei = name ? name : "";
      geladen.diagrammteil = d.diagrammteil;
      geladen.vorhanden = true;
    }
  }
  int zeichen = static_cast<int>(d.text.size());
  SetzeMaxchars(objekt, ergebnisseite ? zeichen : zeichen + zeilen(d.text) + 125);
  inhalt_setzen(objekt, d.text);
}

// Ob ein Text nur aus Leerraum besteht.
bool leer(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Speichert ein Protokoll aus Kopf, Text und Fuß mit beiden Diagrammen;
// liefert den Text des Protokolltexts (für die Kopie). Ein Protokoll ohne
// Protokolltext (das Ergebnis fehlt) wird nicht gespeichert, und eine Datei,
// die nicht ganz geschrieben werden kann, bleibt, wie sie war; beides erfährt
// der Bediener. Ergebnis true, wenn das Protokoll geschrieben ist.
bool protokoll_speichern(const char* name, std::string* textteil) {
  druck::Protokolldatei d;
  std::string teil, protokolltext;
  for (const char* objekt : {objekte::EdtFRec_K, objekte::EdtFRec, objekte::EdtFRec_F}) {
    if (!inhalt(objekt, teil)) continue;
    d.text += teil;
    if (std::strcmp(objekt, objekte::EdtFRec) == 0) protokolltext = teil;
  }
  if (textteil) *textteil = protokolltext;
  if (leer(protokolltext)) {
    char meldung[300];
    text_formatieren(meldung, sizeof meldung,
                     "The record holds no result, so \"%.200s\" is not written.", name ? name : "");
    plat::message_box(meldung, "DASO-MS", plat::MB_ICONWARNING);
    return false;
  }
  // Ein Diagramm, das nicht in die Arbeitsdatei passt, fehlte dem
  // Protokoll: dann bleibt die Datei, wie sie war.
  bool diagramme_ganz = true;
  d.grafik1 = diagramm_metadatei(0, diagramme_ganz);
  if (!d.grafik1.empty()) d.grafik2 = diagramm_metadatei(1, diagramme_ganz);
  if (!diagramme_ganz) {
    datei_nicht_geschrieben(name);
    return false;
  }
  if (druck_aufrufe.protokoll_schreiben(name, d)) return true;
  datei_nicht_geschrieben(name);
  return false;
}

// Der Arbeitsordner beim ersten Aufruf (Windows-Form), für die Kopie des
// Protokolls.
std::string startordner;
// Liefert den Arbeitsordner des ersten Aufrufs (beim ersten Aufruf gemerkt).
std::string shell_startordner() {
  if (startordner.empty()) startordner = plat::current_folder();
  return startordner;
}

// Der Text eines char**-Arguments (leer ohne Text).
const char* text_von(char** text) { return text && *text ? *text : ""; }

// Die Pfade, die ISRecord (Kanal 0) und ISPrintOutRecord hinreichen, und der
// leere Pfad des Öffnen-Dialogs von FileEinAusLesen.
char ergebnisblatt_pfad[] = "temp\\kuvprot.pke";
char druckdatei_pfad[] = "test.prn";
char leerer_pfad[] = "";
// Ob das letzte Speichern eines Protokolls (Kanal 3, 9, 10 oder ohne
// Diagramme) die Datei geschrieben hat; der Druck fragt es.
bool gespeichert = false;
const bool pfade_gemerkt =
    kuvxp::zustand().keep(ergebnisblatt_pfad, druckdatei_pfad, leerer_pfad, gespeichert);

}  // namespace

// Sagt dem Bediener, dass eine Datei nicht geschrieben werden konnte und
// was sie vorher hielt, erhalten bleibt (siehe shell.h).
void datei_nicht_geschrieben(const char* name) {
  char meldung[400];
  text_formatieren(meldung, sizeof meldung,
                   "The file \"%.200s\" could not be written (is the disk full?). What it held "
                   "before is kept as it was.",
                   name ? name : "");
  plat::message_box(meldung, "DASO-MS", plat::MB_ICONERROR);
}

// Die Kanäle der Protokolldateien: 0 Ergebnisblatt laden, 1 und 4 Protokoll
// schreiben lassen und laden, 2 und 5 nur schreiben lassen, 3 Protokoll
// speichern mit Kopie, 6 Protokoll laden (mit Diagrammteil), 7
// Protokollobjekt leeren, 8 laden ohne Diagrammteil, 9 neu schreiben, 10
// speichern ohne Kopie, 11 Diagrammteil verwerfen.
void ISRecord(int kanal, char** pfad) {
  switch (kanal) {
    case 0: {
      if (pfad) *pfad = ergebnisblatt_pfad;
      protokoll_laden(ergebnisblatt, objekte::EdtFNext, true, true);
      break;
    }
    case 1:
    case 4:
      // Einen Protokolltext, den der Kern nicht schreiben konnte, zeigt das
      // Fenster nicht: der Kern hat es dem Bediener gesagt, und das Fenster
      // zeigt kein Protokoll einer anderen Aufgabe.
      if (kern_aufrufe.fnl_Protokoll(kanal, pfad) < 0) {
        inhalt_setzen(objekte::EdtFRec, "");
        break;
      }
      protokoll_laden(text_von(pfad), objekte::EdtFRec, false, false);
      break;
    case 2:
    case 5: kern_aufrufe.fnl_Protokoll(kanal, pfad); break;
    case 3:
    case 10: {
      kern_aufrufe.fnv_NextSeriennr();
      std::string textteil;
      gespeichert = protokoll_speichern(text_von(pfad), &textteil);
      // Die Kopie trägt den Protokolltext, nie den Fuß.
      if (kanal == 3 && gespeichert) {
        std::string kopie = shell_startordner() + "\\" + protokollkopie;
        if (!plat::write_file_replacing(kopie.c_str(), {{textteil.data(), textteil.size()}}))
          datei_nicht_geschrieben(kopie.c_str());
      }
      break;
    }
    case 6: protokoll_laden(text_von(pfad), objekte::EdtFRec2, true, false); break;
    case 7:
      inhalt_setzen(objekte::EdtFRec2, "");
      SetzeMaxchars(objekte::EdtFRec2, 200);
      break;
    case 8:
      geladen = GeladenerTeil{};
      protokoll_laden(text_von(pfad), objekte::EdtFRec2, false, false);
      break;
    case 9: {
      druck::Protokolldatei d;
      inhalt(objekte::EdtFRec2, d.text);
      if (!beschaedigt.datei.empty() && beschaedigt.datei == text_von(pfad)) {
        // Das beschädigte Protokoll bleibt als Kopie daneben, bevor es
        // neu geschrieben wird.
        std::string alt = datei_lesen(text_von(pfad));
        std::string kopie = std::string(text_von(pfad)) + ".bad";
        if (!plat::write_file_replacing(kopie.c_str(), {{alt.data(), alt.size()}})) {
          plat::message_box(
              "The damaged record could not be kept as a copy; it is not overwritten.", "DASO-MS",
              plat::MB_ICONERROR);
          break;
        }
        beschaedigt = BeschaedigtesProtokoll{};
      }
      if (geladen.vorhanden && geladen.datei == text_von(pfad)) {
        d.grafikform = true;
        d.diagrammteil = geladen.diagrammteil;
      }
      if (!druck_aufrufe.protokoll_schreiben(text_von(pfad), d))
        datei_nicht_geschrieben(text_von(pfad));
      geladen = GeladenerTeil{};
      break;
    }
    case 11:
      geladen = GeladenerTeil{};
      if (plat::file_exists(arbeitsmetadatei)) plat::remove_file(arbeitsmetadatei);
      break;
    default: break;
  }
}

// Ein Protokoll ohne Diagramme aus den Teilen, die n wählt: 0 Text, 1 Text
// und Fuß, 2 Kopf und Text, 3 Kopf, Text und Fuß, 13 Gerätekopf, Kopf, Text
// und Fuß.
void ISRecordOG(int n, char** pfad) {
  std::string text, teil;
  if (n == 13 && inhalt(objekte::EdtFRec_SAP, teil)) text += teil;
  if (n > 1 && inhalt(objekte::EdtFRec_K, teil)) text += teil;
  if (inhalt(objekte::EdtFRec, teil)) text += teil;
  if (n != 0 && n != 2 && inhalt(objekte::EdtFRec_F, teil)) text += teil;
  gespeichert = plat::write_file_replacing(text_von(pfad), {{text.data(), text.size()}});
  if (!gespeichert) datei_nicht_geschrieben(text_von(pfad));
}

// Lädt die Textdatei eines Index (0 bis 9) bis zu ihrer Grenze in ihr
// Editierobjekt und gibt ihren Namen zurück. Eine fehlende Datei ist leer.
int GNISRecord(int index, char** name) {
  if (index < 0 || index >= static_cast<int>(std::size(kopfdateien))) return 0;
  const Kopfdatei& k = kopfdateien[index];
  if (name) *name = const_cast<char*>(k.datei);
  std::string text = datei_lesen(k.datei);
  if (text.size() > k.grenze) text.resize(k.grenze);
  inhalt_setzen(k.objekt, text);
  return 0;
}

// Druckt die Protokolldatei pfad, wie sie in ihrer Datei steht (ein im
// Protokollfenster geladenes Protokoll, die Druckdatei von
// ISPrintOutRecord); ein Druck, der nicht ganz gelingt, wird gemeldet.
// Ergebnis: das des Drucks.
int ISProtokollDrucken(const char* pfad) {
  const int ergebnis = druck_aufrufe.fdv_PrintRecord(pfad);
  if (ergebnis <= 0)
    plat::message_box("The record could not be printed whole.", "DASO-MS", plat::MB_ICONERROR);
  return ergebnis;
}

// Druckt das Protokoll: mit Merker mit Diagrammen, sonst als Text; die
// Druckdatei wird danach gelöscht. Ergebnis: das Ergebnis des Löschens, 0
// wenn die Druckdatei nicht geschrieben werden konnte. Ein Druck, der nicht
// ganz gelingt, wird gemeldet.
int ISPrintOutRecord(int mit_diagrammen) {
  char* pfad = druckdatei_pfad;
  gespeichert = false;
  if (mit_diagrammen) ISRecord(10, &pfad);
  else ISRecordOG(3, &pfad);
  // Ohne eine jetzt geschriebene Druckdatei wird nichts gedruckt (eine
  // ältere trüge ein anderes Protokoll).
  if (!gespeichert) return 0;
  ISProtokollDrucken(druckdatei);
  return plat::remove_file(druckdatei) ? 1 : 0;
}

// Der Titel des Protokollfensters: die Vorsilbe 0 oder 1, ein Leerzeichen
// und der Text, dieser nur, wenn er kürzer als 180 Zeichen ist.
int ISRecHead(int index, const char* text) {
  std::string titel = programmtexte.protokolltitel[index == 1 ? 1 : 0];
  titel += " ";
  if (text && std::strlen(text) < titeltext_grenze) titel += text;
  return SetzeTitle(objekte::FRec2, titel.c_str(), 0);
}

// Lädt einen Parametersatz über den Kern; ohne Argumente 0.
int ISVonGage(int anzahl, char** pfad) {
  if (anzahl == 0) return 0;
  return kern_aufrufe.fnl_VonLehre(anzahl, pfad);
}

namespace {
// Der Arbeitsordner beim ersten Aufruf des Dateidialogs (Windows-Form):
// der Dialog kann den Arbeitsordner wechseln, danach gilt wieder dieser.
std::string dialog_startordner;
// Mit dem Wert beim Laden gemerkt, für das Zurücksetzen zwischen Testfällen.
const bool zustand_gemerkt =
    kuvxp::zustand().keep(geladen, beschaedigt, startordner, dialog_startordner);
}  // namespace

// Der Dateidialog einer Dateiart für das Fenster des Objekts: mit oeffnen
// = 1 ein Öffnen-Dialog mit leerem Pfad, sonst Speichern. Danach gilt
// wieder der Arbeitsordner des ersten Aufrufs, und die gemerkten Ordner der
// Dialoge werden gesichert. pfad und titel zeigen nach einer Wahl auf den
// Pfad und den Namen der Datei. Ergebnis 1, wenn eine Datei gewählt wurde,
// sonst 0.
int FileEinAusLesen(DM_ID objekt, int art, char** pfad, int oeffnen, char** titel) {
  if (dialog_startordner.empty()) dialog_startordner = plat::current_folder();
  if (oeffnen == 1 && pfad) *pfad = leerer_pfad;
  void* fenster = kit_aufrufe.DM_GetToolkitData(objekt, DM_TOOLKIT_WINDOW_HANDLE);
  int gewaehlt = FilebOpen(fenster, pfad, oeffnen, art, titel);
  plat::change_folder(dialog_startordner.c_str());
  FilebOpen(fenster, nullptr, 0, -1, nullptr);
  return gewaehlt != 0 ? 1 : 0;
}
