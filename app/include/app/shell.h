// Die Shell des Programms kuvxp: Programmstart, Aufruftabelle und
// Hauptschleife, Tippbetrieb über die Fensterhooks, Sprachanwendung und
// Startkonfiguration mit der Skalierung des Dialogs. Die an den Dialog
// gebundenen Funktionen haben C-Bindung.
#pragma once
#include <cstddef>
#include <cstdint>

#include "dialogkit/dialogkit.h"

// Zustand der Shell für den ganzen Lauf (nur der Oberflächenfaden).
struct ShellZustand {
  int extern_modus = 0;         // -1, wenn ein fremdes System das Programm steuert
  int auftragssteuerung = 0;    // -1 nur mit dem Argument "gcd"
  double bildfaktor = 1.0;      // Bildschirmfaktor, einmal beim Start berechnet
  void* rahmenfenster = nullptr;  // Fenster der ersten Meldung an den Fensterhook
  int tipp_losgelassen = 0;     // der letzte Tippaufruf war ein Loslassen
  int instrumenttyp = 0;        // Messgerätetyp der Startkonfiguration (10 wird 1)
  int um_als_mm = 0;            // µm-als-mm-Schalter der Ergebnisbox
  int japan = 0;                // Wert von "JAPAN=" aus kuvxp2.ini
  int dde_gespraech = 0;        // Gesprächsmerker des Datenaustauschs
  void* dde_partner = nullptr;  // Partnerfenster des Datenaustauschs
  int dde_partnerart = 0;       // Art des steuernden Partners (0 keiner)
};
extern ShellZustand shell;

// Programmtexte mit eingebautem Vorgabewert, von der Sprachanwendung
// überschrieben; jeder Puffer hat Platz für seine Breite und das Endezeichen.
struct Programmtexte {
  char haupttitel[55 + 1];
  char protokolltitel[2][18 + 1];
  char wiederholtext[2][16 + 1];
  char umkehrtext[4][10 + 1];
  char umkehr_aus[7 + 1];
  char sortimentsart[7][50 + 1];
  char sortimentsliste[4][22 + 1];
  char tasterkonstante[22 + 1];
  char kanaltext[4][12 + 1];
  char laengeneinheit[2][7 + 1];
  char mikrometer[4 + 1];
  char gradzeichen[2 + 1];
  char plusminus[2 + 1];
  char lasermeldung[18 + 1];
  char ueber_com[50 + 1];
  char kurztext_t[4 + 1];
  char verfahren_p[12 + 1];
  char text_a[14 + 1];
  char text_b[14 + 1];
  char text_202[20 + 1];
  char text_229[20 + 1];
};
extern Programmtexte programmtexte;
// Setzt die Programmtexte auf ihre eingebauten Vorgabewerte.
void ProgrammtexteVorgeben();
// Formatiert wie printf in einen Puffer der Größe groesse; was nicht passt,
// wird abgeschnitten.
void text_formatieren(char* ziel, size_t groesse, const char* form, ...);
// Sagt dem Bediener in einem Meldungsfenster, dass die Datei name nicht
// geschrieben werden konnte (etwa weil der Datenträger voll ist) und was sie
// vorher hielt, erhalten bleibt.
void datei_nicht_geschrieben(const char* name);

// Ereignisse an das Hauptfenster FKuv.
constexpr int ereignis_tippen = 1;
constexpr int ereignis_auftrag = 1001;
constexpr int ereignis_start = 1003;

// Anzahl der Einträge der Aufruftabelle: die Zeilen der Aufrufliste.
constexpr unsigned aufruftabelle_anzahl = 0
#define KUV_AUFRUF(name, funktion, signatur) +1
#define KUV_SATZAUFRUF(name, funktion, signatur)
#define KUV_NAHTAUFRUF(name, tabelle, funktion, signatur) +1
#include "app/aufrufliste.h"
#undef KUV_AUFRUF
#undef KUV_SATZAUFRUF
#undef KUV_NAHTAUFRUF
    ;
extern DM_FuncMap Aufruftabelle[aufruftabelle_anzahl];

// Der Satz von TextAufruf: drei Textzeiger.
struct TextSatz {
  char* t1;
  char* t2;
  char* t3;
};

extern "C" {

int AppMain(int argc, char** argv);
void ISDialogStarten(DM_ID dialog, int modus);
int TextAufrufBinden(DM_ID dialog);
int LiesStreckfaktor();
int TextAufruf(DM_ID satz, int index);
int ISTastenHook(void* argument, DM_Message* meldung);
int ISFensterHook(void* argument, DM_Message* meldung);
void ISTippbetrieb(bool losgelassen, bool plus);
void ISSprache0();
int ShowKopp(int typ);

int GNLanguage(int index);
int ISSpracheAnwenden(const char* pfad);
// Ob die Sprachdatei alle Abschnitte bis zum letzten (15) hat.
bool SprachdateiVollstaendig(const char* pfad);
int ISChangeTxtPbWdh(int index);
int ISTexteTyp14(const char* pfad, int instrumenttyp);

void ISStartKonfiguration();
void ISEinheitenTexte();
int LiesNichtsOption(int ignoriert);
int ISISAPos(int wert);

// Messbildschirme: Live-Anzeige, Laserabnahme, Umkehrpunkt, Bilder,
// Ergebnisfuß, Fensterschließen, Messknöpfe, Meldungsfenster.
int ISMeasProc(void);
int ISFillLb(DM_ID liste, int merker, int merker2);
int ISMessanzeigeNeu(void);
int GNMeasProc(int typ, int argument, char** text);
void ISKnopfUmkehr(int modus);
int ISShowReversal(DM_ID farbe1, DM_ID farbe2, DM_ID farbe3);
int ISHauptfenster(int bild, int knopf);
void ISTxtFoot(int verbergen);
int ISCleanWindow(void);
int ISGrafikKreis(DM_ID flaeche, int zustand, DM_ID farbe1, DM_ID farbe2, DM_ID farbe3, DM_ID symbol);
void ISMeasButton(int typ, int verfahren);
int MessageboxAufrufen(int knopf1, int knopf2, int knopf3, int symbol, int vorgabe,
                       const char* text, const char* titel);
// Ergebnisbox und GOST-Anzeige.
void Fuelle_Ergebnisbox(int typ, int variante);
int GNStarteAktion(int ignoriert);
// Ergebnisdiagramme auf Zeichenflächen.
int ISGrafikHeadline(DM_ID schrift);
int ISGrafikLinie(int art, DM_ID zeichenflaeche, DM_ID achsenschrift, DM_ID textschrift, DM_ID kachel);
// Protokolldateien.
void ISRecord(int kanal, char** pfad);
void ISRecordOG(int n, char** pfad);
int GNISRecord(int index, char** name);
int ISPrintOutRecord(int mit_diagrammen);
int ISProtokollDrucken(const char* pfad);
int ISRecHead(int index, const char* text);
int ISVonGage(int anzahl, char** pfad);
int FileEinAusLesen(DM_ID objekt, int art, char** pfad, int oeffnen, char** titel);
}

// Setzt die Ergebnisbox zurück (alles verborgen).
void ErgebnisboxZuruecksetzen();
// Zeilen der Ergebnisbox nach einer Toleranzrechnung: Lehrentyp, Lehrenart,
// drittes Argument der Rechnung, Merker der zweiten Spalte und die Zahl der
// Zeilen, die die Werte der Rechnung füllen (0: keine Werte).
void ErgebnisboxZeilen(int typ, int art, int c, int zweite_spalte, int wertzeilen = 0);

// Setzt die Zeichenzellen einer Anzeige (eine Familie nummerierter
// Objekte) ab der Stelle erste (ab 1) auf die Zeichen des Texts; Zellen
// hinter seinem Ende werden leer.
struct Objektfamilie;
void ZellenSetzen(const Objektfamilie& zellen, const char* text, int erste);

// Die Texte von TextAufruf für einen Kanalindex, ohne das Kit (für die
// Prüfung der Zeilen- und Spaltenwahl): Zeile und Spalte ab 1.
void TextAufrufWahl(int index, int instrumenttyp, int* zeile, int* spalte, int* kanal);

// Der gemeinsame Speicher des Kerns, über Zeigertabellen erreicht.
extern intptr_t parfeld_zeiger[90];
extern int32_t* feldcode_zeiger[20];
extern void* uvknopf_zeiger[3];
extern char* seitenzeile_zeiger[2005];
// Der Auswahlsatz der Lehrenbibliothek (412 Bytes).
extern unsigned char lehrenauswahl[412];
