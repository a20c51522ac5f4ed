// The core's working records: the shared header of every source of kalk.
//
// The core keeps its whole working state in plain records and tables that live
// for the process: the measuring-parameter record `amp`, the current-task
// record `akt`, the configuration and device records, the set tables, the axis
// correction tables, the run-time settings `glob` and the language texts.
// Most of them are raw images in the application state file (49 blocks,
// 65,288 bytes), so their field order, widths and sizes are part of that
// file's format: every byte position is checked below. Bytes that no field
// names are kept in `frei_<offset>` members and stored with the record.
//
// Everything runs on the user-interface thread; there is no locking.
//
// Map of this header, in order (each division opens with a "// ---- name ----"
// line): the state-file records amp, akt, serie, messsystem, geraet, konf,
// bericht, tempeinst, seriell and textaenderung; the shared shell tables; the
// working records; the set tables; the per-point results; glob, the run-time
// settings; the run state, which no file stores; the gauge-block sets; the
// language texts.
#pragma once
#include <cstddef>
#include <cstdint>

// A record declared KALK_SATZ(name) (a table: KALK_FELD(name)) is the record
// itself. In a test program that reaches the core in libkalk.so through the
// test access (KALK_PRUEFZUGANG, target kalk_pruefzugang) it is a reference
// to the core's record, bound at the program's start (pruefzugang.h).
#ifdef KALK_PRUEFZUGANG
#define KALK_SATZ(name) &name
#define KALK_FELD(name) (&name)
#else
#define KALK_SATZ(name) name
#define KALK_FELD(name) name
#endif

namespace kalk {

// ---------------------------------------------------------------- amp ----
// Measuring-parameter record (state-file block 44).
struct amp_t {
  int32_t mv;                    // 0 method 1..19
  int32_t uv;                    // 4 sub-method 0..2
  char kennung[42];              // 8 gauge identifier
  char bediener[26];             // 50 operator
  char satzname[28];             // 76 set name (second identification)
  int32_t kegelart;              // 104 taper definition kind: 1 ratio, else angle
  int32_t kegelzaehler;          // 108 taper ratio numerator 0..99
  int32_t kegelnenner;           // 112 taper ratio denominator 1..99
  char frei_116[4];
  double kegelwinkel;            // 120 taper angle in radians
  double kegelwert;              // 128 taper value
  char kegeltext[12];            // 136 taper text " %d:%d" or an angle text
  int32_t zaehlkanalmodus;       // 148 counter-channel mode
  int32_t druckrand;             // 152 print left margin 0..15
  char freitext[20][40];         // 156 free texts; 6..13 the report texts
  char basispfad[300];           // 956 last reference-set file
  int32_t endmassalternative;    // 1256 gauge-block alternative switch
  int32_t tasterbetriebsart;     // 1260 probe operating mode
  int32_t geraetetyp[2];         // 1264 instrument type and sub-type
  char kennungvorsatz[10];       // 1272 identifier prefix
  char kennungnummer[22];        // 1282 identifier number text
  int32_t unterart19;            // 1304 sub-kind of method 19, 0..7
  char frei_1308[4];
  double tasteranzeige[11];      // 1312 probe display parameters 1..10
  char frei_1400[4];
  int32_t bedieneranzahl;        // 1404 number of operator names
  char bedienername[19][27];     // 1408 operator names
  char frei_1921[27];
  int32_t dezimalkomma;          // 1948 decimal comma in exported values
  char frei_1952[4];
  int32_t stiftwiederholungen;   // 1956 readings per check pin
  int32_t aufbiegungsart;        // 1960 bending correction choice (field 83)
  char dat[75];                  // 1964 current parameter record file
  char frei_2039[225];
  char wordprogramm[250];        // 2264 word-processor program folder
  char wordordner[250];          // 2514 document folder
  char worddokument[250];        // 2764 document
  char frei_3014[2];
  int32_t officeschalter[2];     // 3016 office transfer switches
  char excelprogramm[250];       // 3024 spreadsheet program folder
  char excelordner[250];         // 3274 spreadsheet folder
  char excelmappe[250];          // 3524 workbook
  char frei_3774[2];
  int32_t protokollschalter[3];  // 3776 CSV protocol with head, with foot, third
  char vorlagenordner[250];      // 3788 template folder
  char vorlage[250];             // 4038 template
  int32_t satzart;               // 4288 set kind 1..4
  int32_t satzauswertung;        // 4292 set evaluation kind
  int32_t gradwahl;              // 4296 1 by accuracy grade, else by order category
  int32_t ibrteiler;             // 4300 IBR polling divider 1..99
  int32_t encoderport;           // 4304 serial port of the encoder box
  int32_t antastrichtung;        // 4308 contact direction +1 or -1
  double messkraftpruefung[11][9];  // 4312 measuring-force check table
  int32_t referenzsatz;          // 5104 selected reference set 1..3
  char referenzsatzname[28];     // 5108 its name
  int32_t referenzsuche;         // 5136 reference-set search switch
  int32_t gruppenart;            // 5140 grouping of a check pin's readings
  int32_t tprobeindex;           // 5144 T-probe index
  char frei_5148[4];
  double tprobe_d;               // 5152 probe diameter
  double tprobe_h;               // 5160 probe height
  char frei_5168[436];
  int32_t zubehoerwahl;          // 5604 accessory kit choice
  double zubehoer[3];            // 5608 its three values
};
static_assert(sizeof(amp_t) == 5632);
static_assert(offsetof(amp_t, uv) == 4 && offsetof(amp_t, kennung) == 8);
static_assert(offsetof(amp_t, bediener) == 50 && offsetof(amp_t, satzname) == 76);
static_assert(offsetof(amp_t, kegelart) == 104 && offsetof(amp_t, kegelzaehler) == 108);
static_assert(offsetof(amp_t, kegelnenner) == 112 && offsetof(amp_t, kegelwinkel) == 120);
static_assert(offsetof(amp_t, kegelwert) == 128 && offsetof(amp_t, kegeltext) == 136);
static_assert(offsetof(amp_t, zaehlkanalmodus) == 148 && offsetof(amp_t, druckrand) == 152);
static_assert(offsetof(amp_t, freitext) == 156 && offsetof(amp_t, freitext[7]) == 436);
static_assert(offsetof(amp_t, freitext[13]) == 676 && offsetof(amp_t, basispfad) == 956);
// The free text of `amp` that holds the protocol number of the report.
constexpr int protokollnummer = 7;
static_assert(offsetof(amp_t, endmassalternative) == 1256);
static_assert(offsetof(amp_t, tasterbetriebsart) == 1260 && offsetof(amp_t, geraetetyp) == 1264);
static_assert(offsetof(amp_t, kennungvorsatz) == 1272 && offsetof(amp_t, kennungnummer) == 1282);
static_assert(offsetof(amp_t, unterart19) == 1304 && offsetof(amp_t, tasteranzeige) == 1312);
static_assert(offsetof(amp_t, bedieneranzahl) == 1404 && offsetof(amp_t, bedienername) == 1408);
static_assert(offsetof(amp_t, dezimalkomma) == 1948);
static_assert(offsetof(amp_t, stiftwiederholungen) == 1956);
static_assert(offsetof(amp_t, aufbiegungsart) == 1960 && offsetof(amp_t, dat) == 1964);
static_assert(offsetof(amp_t, wordprogramm) == 2264 && offsetof(amp_t, wordordner) == 2514);
static_assert(offsetof(amp_t, worddokument) == 2764 && offsetof(amp_t, officeschalter) == 3016);
static_assert(offsetof(amp_t, excelprogramm) == 3024 && offsetof(amp_t, excelordner) == 3274);
static_assert(offsetof(amp_t, excelmappe) == 3524 && offsetof(amp_t, protokollschalter) == 3776);
static_assert(offsetof(amp_t, vorlagenordner) == 3788 && offsetof(amp_t, vorlage) == 4038);
static_assert(offsetof(amp_t, satzart) == 4288 && offsetof(amp_t, satzauswertung) == 4292);
static_assert(offsetof(amp_t, gradwahl) == 4296 && offsetof(amp_t, ibrteiler) == 4300);
static_assert(offsetof(amp_t, encoderport) == 4304 && offsetof(amp_t, antastrichtung) == 4308);
static_assert(offsetof(amp_t, messkraftpruefung) == 4312 && offsetof(amp_t, referenzsatz) == 5104);
static_assert(offsetof(amp_t, referenzsatzname) == 5108 && offsetof(amp_t, referenzsuche) == 5136);
static_assert(offsetof(amp_t, gruppenart) == 5140 && offsetof(amp_t, tprobeindex) == 5144);
static_assert(offsetof(amp_t, tprobe_d) == 5152 && offsetof(amp_t, tprobe_h) == 5160);
static_assert(offsetof(amp_t, zubehoerwahl) == 5604 && offsetof(amp_t, zubehoer) == 5608);

// ---------------------------------------------------------------- akt ----
// Current-task record (state-file block 14).
struct akt_t {
  char frei_0[144];
  int32_t nachkommastellen;      // 144 decimals: 4 for millimetres by default
  int32_t zoll;                  // 148 0 millimetres, 1 inch
  int32_t messsystemmodus;       // 152 1..4, 4 off-line (minus the on-line mode in the file)
  char frei_156[4];
  int32_t radio1[2];             // 160 copies of the first radio choice
  char frei_168[4];
  int32_t radio4[2];             // 172 copies of the fourth radio choice
  int32_t modus3sperre;          // 180 mode-3 restriction (display) switch
  char frei_184[4];
  int32_t temperaturkorrektur;   // 188 1 on
  int32_t fahrenheit;            // 192 temperatures in degrees Fahrenheit when above 0
  int32_t gangprozoll;           // 196 pitch as threads per inch
  char temperaturtext1[30];      // 200
  char temperaturtext2[30];      // 230
  int32_t mitabweichung;         // 260 the task has limits
  int32_t lbf;                   // 264 forces in lbf and oz
  int32_t messungenpropunkt;     // 268 readings per point
  int32_t mstelle;               // 272 current measuring point
  int32_t serienzaehler;         // 276 series counter
  int32_t punkte;                // 280 number of points of the series
  char frei_284[300];
  int32_t aktsortiment;          // 584 gauge-block assortment 1..3
  char frei_588[4];
  double einstellmass;           // 592 setting-standard size
  double referenznormal;         // 600 selected reference standard
  int32_t referenznormalnr;      // 608 and its number
  int32_t kugelsatz;             // 612 current ball set 1..6
  char kugelsatzname[32];        // 616 and its name
  double meku;                   // 648 current ball diameter
  int32_t mekunr;                // 656 and its number
  int32_t drahtreihe;            // 660 current wire series 1..3
  char drahtreihename[32];       // 664 and its name
  double draht;                  // 696 current wire diameter
  int32_t drahtnr;               // 704 and its number
  int32_t feld8wahl;             // 708 choice 1..3 of parameter field 8
  char feld8text[32];            // 712 and its text
  double messkraft;              // 744 measuring force in N
  int32_t messkraftnr;           // 752 and its number
  char frei_756[4];
  double kontaktkugel;           // 760 contact-ball diameter
  char frei_768[8];
  double massc;                  // 776 plain nominal size of methods 1 and 2
  double nennmass;               // 784 nominal size
  double massd;                  // 792 serration diameter
  double massa;                  // 800 thread (pitch) diameter
  double massb;                  // 808 pitch
  double gangzahl;               // 816 number of starts
  double pruefebene;             // 824 test plane
  double sinustisch;             // 832 sine-table setting
  int32_t kegelflag1;            // 840 switch of field 32
  int32_t kegelflag2;            // 844 second taper flag
  double flankenwinkel;          // 848 degrees
  double kegelvj;                // 856 taper value
  double kegelverhaeltnis;       // 864 taper-ratio value
  // 872 taper-ratio text. The field would be 32 characters, but the switch
  // of field 28 lies at byte 900: the text keeps the 28 bytes up to it.
  char kegeltext[28];
  int32_t feld28schalter;        // 900
  double kegellaenge;            // 904 taper length (field 34)
  int32_t kegelwahl;             // 912 taper choice (field 35)
  char frei_916[4];
  double abmass_oben;            // 920 upper deviation
  double abmass_unten;           // 928 lower deviation
  double tabellenmittel;         // 936
  double abweichungmax;          // 944
  double abweichungmin;          // 952
  double anzeigeversatz;         // 960 display offset
  double zweitbezugsmass;        // 968 second reference size (frame correction)
  char prot[25];                 // 976
  char frei_1001[3];
  int32_t listencode;            // 1004
  int32_t parameterquelle;       // 1008 0 entered, 1 record file, 2 working record
  int32_t aussertoleranz;        // 1012
  double groesstabweichung;      // 1016
  int32_t ausgewertet;           // 1024 0 no valid results, else the method
  char frei_1028[75];
  char datum[12];                // 1103 date text
  char uhrzeit[12];              // 1115 time text
  char frei_1127[1];
};
static_assert(sizeof(akt_t) == 1128);
static_assert(offsetof(akt_t, nachkommastellen) == 144 && offsetof(akt_t, zoll) == 148);
static_assert(offsetof(akt_t, messsystemmodus) == 152 && offsetof(akt_t, radio1) == 160);
static_assert(offsetof(akt_t, radio4) == 172 && offsetof(akt_t, modus3sperre) == 180);
static_assert(offsetof(akt_t, temperaturkorrektur) == 188 && offsetof(akt_t, fahrenheit) == 192);
static_assert(offsetof(akt_t, gangprozoll) == 196 && offsetof(akt_t, temperaturtext1) == 200);
static_assert(offsetof(akt_t, temperaturtext2) == 230 && offsetof(akt_t, mitabweichung) == 260);
static_assert(offsetof(akt_t, lbf) == 264 && offsetof(akt_t, messungenpropunkt) == 268);
static_assert(offsetof(akt_t, mstelle) == 272 && offsetof(akt_t, serienzaehler) == 276);
static_assert(offsetof(akt_t, punkte) == 280 && offsetof(akt_t, aktsortiment) == 584);
static_assert(offsetof(akt_t, einstellmass) == 592 && offsetof(akt_t, referenznormal) == 600);
static_assert(offsetof(akt_t, referenznormalnr) == 608 && offsetof(akt_t, kugelsatz) == 612);
static_assert(offsetof(akt_t, kugelsatzname) == 616 && offsetof(akt_t, meku) == 648);
static_assert(offsetof(akt_t, mekunr) == 656 && offsetof(akt_t, drahtreihe) == 660);
static_assert(offsetof(akt_t, drahtreihename) == 664 && offsetof(akt_t, draht) == 696);
static_assert(offsetof(akt_t, drahtnr) == 704 && offsetof(akt_t, feld8wahl) == 708);
static_assert(offsetof(akt_t, feld8text) == 712 && offsetof(akt_t, messkraft) == 744);
static_assert(offsetof(akt_t, messkraftnr) == 752 && offsetof(akt_t, kontaktkugel) == 760);
static_assert(offsetof(akt_t, massc) == 776 && offsetof(akt_t, nennmass) == 784);
static_assert(offsetof(akt_t, massd) == 792 && offsetof(akt_t, massa) == 800);
static_assert(offsetof(akt_t, massb) == 808 && offsetof(akt_t, gangzahl) == 816);
static_assert(offsetof(akt_t, pruefebene) == 824 && offsetof(akt_t, sinustisch) == 832);
static_assert(offsetof(akt_t, kegelflag1) == 840 && offsetof(akt_t, kegelflag2) == 844);
static_assert(offsetof(akt_t, flankenwinkel) == 848 && offsetof(akt_t, kegelvj) == 856);
static_assert(offsetof(akt_t, kegelverhaeltnis) == 864 && offsetof(akt_t, kegeltext) == 872);
static_assert(offsetof(akt_t, feld28schalter) == 900 && offsetof(akt_t, kegellaenge) == 904);
static_assert(offsetof(akt_t, kegelwahl) == 912 && offsetof(akt_t, abmass_oben) == 920);
static_assert(offsetof(akt_t, abmass_unten) == 928 && offsetof(akt_t, tabellenmittel) == 936);
static_assert(offsetof(akt_t, abweichungmax) == 944 && offsetof(akt_t, abweichungmin) == 952);
static_assert(offsetof(akt_t, anzeigeversatz) == 960 && offsetof(akt_t, zweitbezugsmass) == 968);
static_assert(offsetof(akt_t, prot) == 976 && offsetof(akt_t, listencode) == 1004);
static_assert(offsetof(akt_t, parameterquelle) == 1008 && offsetof(akt_t, aussertoleranz) == 1012);
static_assert(offsetof(akt_t, groesstabweichung) == 1016 && offsetof(akt_t, ausgewertet) == 1024);
static_assert(offsetof(akt_t, datum) == 1103 && offsetof(akt_t, uhrzeit) == 1115);

// -------------------------------------------------------------- serie ----
// Measuring-instrument task (state-file block 16).
struct serie_t {
  double bereichsanfang;         // 0 measuring range of the instrument
  double bereichsende;           // 8
  double mindestschritt;         // 16 smallest position step
  int32_t fehlerart;             // 24 error term 0..6 being measured
  char frei_28[4];
  double fehlerwert[7];          // 32 evaluated value per term; -1.0 not measured
  double grenze_fges;            // 88 limits of the error terms
  double grenze_fu;
  double grenze_fe;
  double grenze_ft;
  double grenze_fw;
  double grenze_fme;
  double grenze_fmax;
  double posoffset[401][2];      // 144 position offsets (column 0, column 1)
  char frei_6560[16];
  double fwpositionen[3];        // 6576 fw positions
  char frei_6600[8];
  int32_t fwanzahl;              // 6608 number of fw positions
  char frei_6612[12];
  int32_t anzahl[2];             // 6624 position count of column 0 and 1
  int32_t gemessen[4];           // 6632 measured counts
  double startpos[2];            // 6648 start position of column 0 and 1
  double schritt[2];             // 6664 step of column 0 and 1 (0 irregular)
  int32_t messungenpropunkt;     // 6680 readings per point of the instrument methods
  char frei_6684[4];
};
static_assert(sizeof(serie_t) == 6688);
static_assert(offsetof(serie_t, bereichsende) == 8 && offsetof(serie_t, mindestschritt) == 16);
static_assert(offsetof(serie_t, fehlerart) == 24 && offsetof(serie_t, fehlerwert) == 32);
static_assert(offsetof(serie_t, grenze_fges) == 88 && offsetof(serie_t, grenze_fmax) == 136);
static_assert(offsetof(serie_t, posoffset) == 144 && offsetof(serie_t, fwpositionen) == 6576);
static_assert(offsetof(serie_t, fwanzahl) == 6608 && offsetof(serie_t, anzahl) == 6624);
static_assert(offsetof(serie_t, gemessen) == 6632 && offsetof(serie_t, startpos) == 6648);
static_assert(offsetof(serie_t, schritt) == 6664 && offsetof(serie_t, messungenpropunkt) == 6680);

// --------------------------------------------------------- messsystem ----
// Measuring-system configuration (state-file block 43).
struct messsystem_t {
  char frei_0[4];
  int32_t spannrichtung;         // 4 choice of field 80
  double objekthoehe;            // 8 height of the measuring object (field 81)
  int32_t fehlersatz;            // 16 1 G names of the error terms, 0 f names
  int32_t mitreferenz;           // 20
  int32_t kopfschalter[20];      // 24 result-page line switches
  char frei_104[4];
  char unsicherheit[20];         // 108 measurement-uncertainty text
  int32_t wegsteuerung;          // 128 travel control of the fw term
  int32_t instrumentflags[5];    // 132 copied into glob after loading
  int32_t simstufe;              // 152 simulation step factor 1..1000
  char frei_156[4];
  double neigungsverhaeltnis;    // 160 inclination ratio
  int32_t gueltigkeitsmonate;    // 168 validity months 1..500
  char kennung1[20];             // 172 instrument identification text 1
  char kennung2[27];             // 192 instrument identification text 2
  char kopfkurztext[5][15];      // 219 header short texts
  char auftragstext[15];         // 294 order text
  char gueltigbis[11];           // 309 valid-until date
  char kalibrierdatum[32];       // 320 calibration date
  int32_t loggerport;            // 352 data-logger port
  char frei_356[4];
  int32_t modellindex;           // 360 instrument model index
  int32_t unterauswahl;          // 364 sub-selection
  int32_t tastertyp;             // 368 probe type
  int32_t zweitgeraet;           // 372 second-instrument (Z-source) switch
  int32_t verfahren10;           // 376 procedure choice of method 10 (field 82)
  char frei_380[4];
  double startoffset[2];         // 384 start offsets of columns 0 and 1
  char frei_400[3224];
  double zweikartenwert;         // 3624 two-card counter value
  int32_t standart;              // 3632 stand kind: 2..4 have a motor and pump unit
  int32_t yquelle;               // 3636 Y-reading source
};
static_assert(sizeof(messsystem_t) == 3640);
static_assert(offsetof(messsystem_t, spannrichtung) == 4 && offsetof(messsystem_t, objekthoehe) == 8);
static_assert(offsetof(messsystem_t, fehlersatz) == 16 && offsetof(messsystem_t, mitreferenz) == 20);
static_assert(offsetof(messsystem_t, kopfschalter) == 24 && offsetof(messsystem_t, unsicherheit) == 108);
static_assert(offsetof(messsystem_t, wegsteuerung) == 128);
static_assert(offsetof(messsystem_t, instrumentflags) == 132 && offsetof(messsystem_t, simstufe) == 152);
static_assert(offsetof(messsystem_t, neigungsverhaeltnis) == 160);
static_assert(offsetof(messsystem_t, gueltigkeitsmonate) == 168);
static_assert(offsetof(messsystem_t, kennung1) == 172 && offsetof(messsystem_t, kennung2) == 192);
static_assert(offsetof(messsystem_t, kopfkurztext) == 219 && offsetof(messsystem_t, auftragstext) == 294);
static_assert(offsetof(messsystem_t, gueltigbis) == 309 && offsetof(messsystem_t, kalibrierdatum) == 320);
static_assert(offsetof(messsystem_t, loggerport) == 352 && offsetof(messsystem_t, modellindex) == 360);
static_assert(offsetof(messsystem_t, unterauswahl) == 364 && offsetof(messsystem_t, tastertyp) == 368);
static_assert(offsetof(messsystem_t, zweitgeraet) == 372 && offsetof(messsystem_t, verfahren10) == 376);
static_assert(offsetof(messsystem_t, startoffset) == 384);
static_assert(offsetof(messsystem_t, zweikartenwert) == 3624);
static_assert(offsetof(messsystem_t, standart) == 3632 && offsetof(messsystem_t, yquelle) == 3636);

// ------------------------------------------------------------- geraet ----
// Instrument settings (state-file block 41).
struct geraet_t {
  char zweitkennung[42];         // 0 second identifier (object text)
  char frei_42[6];
  int32_t tasterkanal[5];        // 48 probe-channel flags
  // 68 counter-channel flags 1..5. Flag 6 shares its bytes with
  // `kegelgrenzwinkel` (88); flags 7 and 8 follow at 92 and 96. Use
  // zaehlkanalflag() for a flag by number.
  int32_t zaehlkanal[5];
  int32_t kegelgrenzwinkel;      // 88 taper limits given as angles
  int32_t zaehlkanal78[2];       // 92 counter-channel flags 7 and 8
  char frei_100[4];
  double pruefmass;              // 104 test size
  int32_t tastersimschritt;      // 112 probe simulation step
  int32_t druckschrift;          // 116 print font size
  int32_t grafikschrift;         // 120 chart font size
  int32_t kanalflag2;            // 124 channel of counter flag 2
  int32_t geraeteschalter[5];    // 128 device switches: [1] auxiliary sensor kind, [4] axis mode
  int32_t massstabindex[3];      // 148 scale index per counter axis
  int32_t zaehlrichtung[3];      // 160 count direction per counter axis (2 reverses)
  char frei_172[4];
  double feld71;                 // 176
  double feld72;                 // 184
  double feld73;                 // 192
  int32_t kombimodus;            // 200 combined-mode mark
  int32_t zweitachsanzeige;      // 204 second-axis display switch
  int32_t aufbiegungsmodus;      // 208 bending mode (field 74)
  int32_t temperaturwarnung;     // 212 temperature-warning state
  double normal1ist[101];        // 216 actual values of setting-standard table 1
  double normal2ist[101];        // 1024 actual values of setting-standard table 2
};
static_assert(sizeof(geraet_t) == 1832);
static_assert(offsetof(geraet_t, tasterkanal) == 48 && offsetof(geraet_t, zaehlkanal) == 68);
static_assert(offsetof(geraet_t, zaehlkanal[1]) == 72 && offsetof(geraet_t, zaehlkanal[2]) == 76);
static_assert(offsetof(geraet_t, kegelgrenzwinkel) == 88 && offsetof(geraet_t, zaehlkanal78) == 92);
static_assert(offsetof(geraet_t, pruefmass) == 104 && offsetof(geraet_t, tastersimschritt) == 112);
static_assert(offsetof(geraet_t, druckschrift) == 116 && offsetof(geraet_t, grafikschrift) == 120);
static_assert(offsetof(geraet_t, kanalflag2) == 124 && offsetof(geraet_t, geraeteschalter) == 128);
static_assert(offsetof(geraet_t, geraeteschalter[1]) == 132);
static_assert(offsetof(geraet_t, geraeteschalter[4]) == 144);
static_assert(offsetof(geraet_t, massstabindex) == 148 && offsetof(geraet_t, zaehlrichtung) == 160);
static_assert(offsetof(geraet_t, feld71) == 176 && offsetof(geraet_t, feld72) == 184);
static_assert(offsetof(geraet_t, feld73) == 192 && offsetof(geraet_t, kombimodus) == 200);
static_assert(offsetof(geraet_t, zweitachsanzeige) == 204);
static_assert(offsetof(geraet_t, aufbiegungsmodus) == 208);
static_assert(offsetof(geraet_t, temperaturwarnung) == 212);
static_assert(offsetof(geraet_t, normal1ist) == 216 && offsetof(geraet_t, normal2ist) == 1024);

// --------------------------------------------------------------- konf ----
// Configuration (state-file block 34).
struct konf_t {
  int32_t kugelsatzflags[7];     // 0 ball-set flags
  char frei_28[4];
  double kegellaenge1;           // 32 first length of taper method 2 (field 59)
  double kegellaenge2;           // 40 second length (field 60)
  int32_t kontaktkugelwahl[2];   // 48 chosen contact ball per table
  double kontaktkugeln[2][6];    // 56 two contact-ball tables: count, up to five sizes
  int32_t kontaktkugeleinheit[2];  // 152 unit flags of the contact-ball tables
  int32_t taststiftwahl;         // 160 choice of field 61 (stylus)
  char frei_164[4];
  double taststiftkugel;         // 168 stylus ball diameter (field 62)
  char frei_176[56];
  char lasername[24];            // 232 stored laser name
  int32_t punkteproebene;        // 256 points per plane
  char frei_260[28];
  // 288 names of setting-standard table 2: 100 entries of 14 characters fit
  // before the length of field 65 at 1696.
  char normal2namen[100][14];
  char frei_1688[8];
  double feld65laenge;           // 1696 length of field 65
  int32_t kegelmethode;          // 1704 remembered taper method
  int32_t fensterwahl;           // 1708 window choice of the taper measuring window
  int32_t mittelzeile;           // 1712 result-table value (mean-row switch)
  char frei_1716[4];
  int32_t grafikschalter;        // 1720
  char frei_1724[260];
  double rollendurchmesser;      // 1984 chosen roller diameter
  int32_t rollennr;              // 1992 and its number
  char normal1namen[101][14];    // 1996 names of setting-standard table 1
  char frei_3410[6];
  double normal1wahl;            // 3416 chosen entry of setting-standard table 1
  int32_t normal1nr;             // 3424 and its number
  int32_t einstellnormalliste;   // 3428 1: the setting standard comes from table 1
  int32_t normal1einheit;        // 3432 unit flag of setting-standard table 1
  char frei_3436[4];
};
static_assert(sizeof(konf_t) == 3440);
static_assert(offsetof(konf_t, kegellaenge1) == 32 && offsetof(konf_t, kegellaenge2) == 40);
static_assert(offsetof(konf_t, kontaktkugelwahl) == 48 && offsetof(konf_t, kontaktkugeln) == 56);
static_assert(offsetof(konf_t, kontaktkugeleinheit) == 152 && offsetof(konf_t, taststiftwahl) == 160);
static_assert(offsetof(konf_t, taststiftkugel) == 168 && offsetof(konf_t, lasername) == 232);
static_assert(offsetof(konf_t, punkteproebene) == 256 && offsetof(konf_t, normal2namen) == 288);
static_assert(offsetof(konf_t, feld65laenge) == 1696 && offsetof(konf_t, kegelmethode) == 1704);
static_assert(offsetof(konf_t, fensterwahl) == 1708 && offsetof(konf_t, mittelzeile) == 1712);
static_assert(offsetof(konf_t, grafikschalter) == 1720);
static_assert(offsetof(konf_t, rollendurchmesser) == 1984 && offsetof(konf_t, rollennr) == 1992);
static_assert(offsetof(konf_t, normal1namen) == 1996 && offsetof(konf_t, normal1wahl) == 3416);
static_assert(offsetof(konf_t, normal1nr) == 3424 && offsetof(konf_t, einstellnormalliste) == 3428);
static_assert(offsetof(konf_t, normal1einheit) == 3432);

// ------------------------------------------------------------ bericht ----
// Report and gear record (state-file block 28).
struct bericht_t {
  char berichtordner[256];       // 0 report folder
  double halbflanke[2];          // 256 half flank angles
  double kugelmass_oben;         // 272 upper measurement over balls (field 10)
  double kugelmass_unten;        // 280 lower (field 9)
  double teilkreis;              // 288 reference diameter (field 47)
  double zaehnezahl;             // 296 tooth count (field 50)
  double zahnradwinkel;          // 304 gear angle in degrees
  double kugelnenn;              // 312 nominal ball diameter (field 49)
  double kugelwahl;              // 320 chosen gear ball or roller diameter
  int32_t zahnradart;            // 328 0 spur involute, 1 straight flanks, 2 helical
  int32_t zahnradkugelsatz;      // 332 gear ball set
  int32_t kugelnr;               // 336 chosen ball number
  char satzname[28];             // 340 set name
  int32_t temperaturgeraet;      // 368 temperature instrument kind
  char frei_372[4];
};
static_assert(sizeof(bericht_t) == 376);
static_assert(offsetof(bericht_t, halbflanke) == 256 && offsetof(bericht_t, kugelmass_oben) == 272);
static_assert(offsetof(bericht_t, kugelmass_unten) == 280 && offsetof(bericht_t, teilkreis) == 288);
static_assert(offsetof(bericht_t, zaehnezahl) == 296 && offsetof(bericht_t, zahnradwinkel) == 304);
static_assert(offsetof(bericht_t, kugelnenn) == 312 && offsetof(bericht_t, kugelwahl) == 320);
static_assert(offsetof(bericht_t, zahnradart) == 328 && offsetof(bericht_t, zahnradkugelsatz) == 332);
static_assert(offsetof(bericht_t, kugelnr) == 336 && offsetof(bericht_t, satzname) == 340);
static_assert(offsetof(bericht_t, temperaturgeraet) == 368);

// ---------------------------------------------------------- tempeinst ----
// Temperature settings (state-file block 29).
struct tempeinst_t {
  int32_t vorhanden;             // 0 a temperature instrument was found
  int32_t port;                  // 4 serial port of the temperature unit or logger
  int32_t kanalzahl;             // 8 channel count
  char frei_12[12];
  double temperatur[6];          // 24 T1..T5 of the sensor channels, T6 of the air
  char frei_72[72];
  int32_t zykluszeit;            // 144 cycle time in seconds 6..60
  char frei_148[4];
  double temperaturdifferenz;    // 152 allowed temperature difference
};
static_assert(sizeof(tempeinst_t) == 160);
static_assert(offsetof(tempeinst_t, port) == 4 && offsetof(tempeinst_t, kanalzahl) == 8);
static_assert(offsetof(tempeinst_t, temperatur) == 24 && offsetof(tempeinst_t, zykluszeit) == 144);
static_assert(offsetof(tempeinst_t, temperaturdifferenz) == 152);

// ------------------------------------------------------------ seriell ----
// One serial channel record: use (1 temperature instrument, 2 and 3
// measuring devices, 4 none), baud-rate index 1..4 (2400, 4800, 9600,
// 19200), parity index 1..3 (none, odd, even), data-bit index 1..2 (7, 8),
// stop-bit index 1..2.
struct kanalsatz_t {
  int32_t verwendung;
  int32_t baud;
  int32_t paritaet;
  int32_t datenbits;
  int32_t stoppbits;
};
static_assert(sizeof(kanalsatz_t) == 20);

// Serial and gear texts (state-file block 31).
struct seriell_t {
  double helixwinkel;            // 0 helix angle of method 12
  char helixtext[28];            // 8 its text with the gear angle
  int32_t kanalmarke;            // 36 channel-record marker
  int32_t kanalint;              // 40
  int32_t zwischenendmass[4];    // 44 second switches of the intermediate gauge block
  kanalsatz_t kanal[2];          // 60, 80 the two serial channel records
  int32_t winkelanzeige;         // 100 the taper shown as an angle
  char frei_104[16];
};
static_assert(sizeof(seriell_t) == 120);
static_assert(offsetof(seriell_t, helixtext) == 8 && offsetof(seriell_t, kanalmarke) == 36);
static_assert(offsetof(seriell_t, kanalint) == 40 && offsetof(seriell_t, zwischenendmass) == 44);
static_assert(offsetof(seriell_t, kanal) == 60 && offsetof(seriell_t, kanal[1]) == 80);
static_assert(offsetof(seriell_t, winkelanzeige) == 100);

// -------------------------------------------------------- textaenderung ----
// State of the text-change log (state-file block 49).
struct textaenderung_t {
  char alt1[20];                 // 0 old first text
  char alt2[20];                 // 20 old second text
  int32_t zaehler;               // 40 entry counter
  char alt3[20];                 // 44 old third text
};
static_assert(sizeof(textaenderung_t) == 64);
static_assert(offsetof(textaenderung_t, zaehler) == 40 && offsetof(textaenderung_t, alt3) == 44);

// ------------------------------------------------- shared shell tables ----
// One parameter-field record, shared with the shell.
struct parfeld_t {
  int32_t benutzt;               // in-use state 0..3
  int32_t sichtbar;              // shown
  int32_t miteinheit;            // has a unit text
  int32_t art;                   // kind 0..4
  char einheit[11];
  char wert[62];
  char text[47];
};
static_assert(sizeof(parfeld_t) == 136);
static_assert(offsetof(parfeld_t, einheit) == 16 && offsetof(parfeld_t, wert) == 27);
static_assert(offsetof(parfeld_t, text) == 89);

// One sub-method button record, shared with the shell.
struct uvknopf_t {
  int32_t aktiv;
  char text[80];
};
static_assert(sizeof(uvknopf_t) == 84);

constexpr int PARFELDER = 90;
constexpr int FELDCODES = 20;
constexpr int UVKNOEPFE = 3;
constexpr int SEITENZEILEN = 2005;
constexpr int ZEILENBREITE = 100;

extern parfeld_t KALK_FELD(parfeld)[PARFELDER];
extern int32_t KALK_FELD(feldcode)[FELDCODES];
extern uvknopf_t KALK_FELD(uvknopf)[UVKNOEPFE];
extern char KALK_FELD(seitenzeile)[SEITENZEILEN][ZEILENBREITE];
extern parfeld_t* KALK_FELD(parfeldzeiger)[PARFELDER];
extern int32_t* KALK_FELD(feldcodezeiger)[FELDCODES];
extern uvknopf_t* KALK_FELD(uvknopfzeiger)[UVKNOEPFE];
extern char* KALK_FELD(seitenzeilenzeiger)[SEITENZEILEN + 1];  // 1-based: [i] is line i

// ------------------------------------------------------ working records ----
extern amp_t KALK_SATZ(amp);
extern akt_t KALK_SATZ(akt);
extern serie_t KALK_SATZ(serie);
extern messsystem_t KALK_SATZ(messsystem);
extern geraet_t KALK_SATZ(geraet);
extern konf_t KALK_SATZ(konf);
extern bericht_t KALK_SATZ(bericht);
extern tempeinst_t KALK_SATZ(tempeinst);
extern seriell_t KALK_SATZ(seriell);
extern textaenderung_t KALK_SATZ(textaenderung);
extern int32_t KALK_FELD(ergebniswahl)[20];

// Counter-channel flag n (1..8) of `geraet`, nullptr for any other n. Flag 6
// is the int that also holds `kegelgrenzwinkel`.
int32_t* zaehlkanalflag(int n);

// ----------------------------------------------------------- set tables ----
constexpr int ENDMASSSATZ = 161;   // count, then up to 160 sizes
extern double KALK_FELD(endmasssoll)[3 * ENDMASSSATZ];  // blocks 1 and 23
extern double KALK_FELD(endmassist)[3 * ENDMASSSATZ];   // blocks 2 and 24
extern double KALK_FELD(drahtreihen)[3 * 31];           // block 3
extern double KALK_FELD(kugelsaetze)[6 * 21];           // block 4
extern double KALK_FELD(messkraefte)[11];               // blocks 5 (first six) and 32
extern double KALK_FELD(tabelle6)[6];                   // block 6
extern double KALK_FELD(einstellnormale)[11];           // block 7
extern int32_t KALK_SATZ(frei8);                        // block 8
extern int32_t KALK_SATZ(normal2einheit);               // block 9
extern int32_t KALK_FELD(frei10)[11];                   // block 10
extern int32_t KALK_FELD(endmasswahl)[4];               // block 11
extern int32_t KALK_FELD(drahtwahl)[4];                 // block 12
extern int32_t KALK_FELD(kugelwahl)[7];                 // block 13
extern char KALK_FELD(satznamenblock)[28][30];          // block 15
extern int32_t KALK_FELD(zwischenendmassflag)[4];       // block 17
extern double KALK_FELD(zwischengrenze1)[4];            // block 18
extern double KALK_FELD(zwischengrenze2)[4];            // block 19
extern int32_t KALK_SATZ(innenmessung);                 // block 20
extern int32_t KALK_SATZ(feldauswahl);                  // block 21
extern int32_t KALK_FELD(frei22)[5];                    // block 22
extern double KALK_FELD(zahnradkugeln)[3 * 31];         // block 25
extern int32_t KALK_FELD(zahnradkugelwahl)[4];          // block 26
extern char KALK_FELD(zahnradnamenblock)[4][28];        // block 27
extern int32_t KALK_FELD(satzflags)[7];                 // block 30
extern double KALK_FELD(normal2)[101];                  // block 33, setting-standard table 2
extern double KALK_FELD(massstabausdehnung)[6];     // block 35, per-axis values (scale expansion)
extern double KALK_FELD(proportionalkorrektur)[6];  // block 36
extern char KALK_FELD(referenznamenblock)[4][28];   // block 37
extern double KALK_FELD(rollen)[31];                // block 38
extern int32_t KALK_FELD(rollenwahl)[4];            // block 39
extern double KALK_FELD(normal1)[101];              // block 40, setting-standard table 1
constexpr int KORRBREITE = 504;
extern double KALK_FELD(korrtab)[6][KORRBREITE];  // block 42
constexpr int REFERENZSATZ = 151;
extern double KALK_FELD(referenzsaetze)[3 * REFERENZSATZ];  // block 45
extern int32_t KALK_FELD(referenzeinheit)[4];               // block 46
extern double KALK_FELD(tprobe)[62];                        // block 47

// Set-name tables (entry 0 the number of sets, as a text).
constexpr int SATZNAME = 30;
extern char KALK_FELD(endmasssatznamen)[4][SATZNAME];
extern char KALK_FELD(drahtreihennamen)[4][SATZNAME];
extern char KALK_FELD(kugelsatznamen)[7][SATZNAME];
extern char KALK_FELD(messsystembeschreibung)[5][SATZNAME];
extern char KALK_FELD(zahnradsatznamen)[4][28];
extern char KALK_FELD(referenzsatznamen)[4][28];

// ---------------------------------------------------- per-point results ----
// One result record per measuring point (point 0 is the reference point);
// not stored in the state file.
struct messerg_t {
  double anzeige[4];             // 0 mean reading of each series
  int32_t anzahl[4];             // 32 sample count of each series
  double temperatur;             // 48 object temperature
  double temperatur2;            // 56 second temperature (scale X)
  double zusatz;                 // 64 second-axis reading
  double relativ;                // 72 auxiliary result
  double streuung[4];            // 80 standard deviation of each series, -1 none
  double abweichung;             // 112 deviation from the nominal size
  int32_t gaenge;                // 120 method 5: pitches from the reference
  char frei_124[4];
  double gesamtstreuung;         // 128 spread of the result, -1 none
  double verfahrenswert;         // 136 method value (second table column of methods 7..11, 16)
  double tabellenergebnis;       // 144 evaluated result of the table (third column)
  double zweitergebnis;          // 152 second result; negative means none
  char frei_160[16];
};
static_assert(sizeof(messerg_t) == 176);
static_assert(offsetof(messerg_t, anzahl) == 32 && offsetof(messerg_t, temperatur) == 48);
static_assert(offsetof(messerg_t, streuung) == 80 && offsetof(messerg_t, abweichung) == 112);
static_assert(offsetof(messerg_t, gaenge) == 120 && offsetof(messerg_t, gesamtstreuung) == 128);
static_assert(offsetof(messerg_t, verfahrenswert) == 136);

constexpr int PUNKTSAETZE = 201;             // largest point-record limit
extern messerg_t KALK_FELD(messerg)[PUNKTSAETZE];

// Series 5 and 6 of a point: method 15 with sub-method 1 takes six series
// per point, and the shared point record holds four. The two further series
// are kept beside it, one entry per point.
struct messerg56_t {
  double anzeige[2];   // mean reading of series 5 and 6
  int32_t anzahl[2];   // their sample counts
  double streuung[2];  // their standard deviations, -1 none
};
extern messerg56_t KALK_FELD(messerg56)[PUNKTSAETZE];
extern double KALK_FELD(messpunkt)[PUNKTSAETZE][5];  // 1-based by point; element 1 the result
extern double KALK_FELD(achswert)[7];                // current axis and probe values, 999.9999 none
extern double KALK_FELD(streuung)[4];                // spread of points 1..3 (1-based)

// ---------------------------------------------------------------- glob ----
// Run-time settings and plain values of the core (not in the state file).
struct glob_t {
  int32_t log;                   // logging switch of the evaluation
  double kegelgewabstand;        // taper-thread distance
  int32_t kesmar1, kesmar2;      // latch counters of the two-card counter mode
  int32_t maschinentyp;          // machine type code
  int32_t zaehlertyp;            // 121, 220, 232 or 1
  int32_t csvmodus;              // tables and values with ";" separators
  int32_t lasercheck;            // laser-check switch
  int32_t lasercheckwiederholungen;
  double lasercheckgrenze;
  int32_t instrumentflags[5];    // copied from messsystem after loading
  int32_t gutanzahl;             // number of go-side points
  int32_t satzmodus, satzmessart, aktblock;
  double referenzmass;
  char lasttext[32];             // load text " 1/1 -   0 N/ 0 N"
  int32_t serienmodus;           // copy of option 80, taken after loading
  int32_t toleranzart;           // limit code 0..4
  int32_t kegelverfahren;        // taper method 1..6, 0 not set
  int32_t messmittelvorgabe;     // instrument type fixed by a quality-system task
  double endpos;                 // end position of the instrument series
  double ausdehnung_lehre;       // expansion coefficients (10^-6 per K)
  double ausdehnung_normal;
  double temperatur_lehre;       // temperatures in degrees Celsius
  double temperatur_massstab;
  double temperatur_normal;
  int32_t spezialfrage;
  int32_t ausschussseite;
  int32_t endmassliste;          // gauge-block list setting
};
extern glob_t KALK_SATZ(glob);

// Switches derived from the options (kept beside the store).
extern int32_t KALK_SATZ(asioslog);
extern int32_t KALK_SATZ(mv16variante);

// ------------------------------------------------------------ run state ----
// Laser check record (outside the state file).
struct laserpruefung_t {
  double anfang, ende, schritt;  // range and step
  char datei[64];                // "lcfile.txt"
  char lasertext[32];
  char text[32];
  char maschine[40];
  char teilenummer[40];
  char pruefer[40];
  char kurz1[8], kurz2[8];
  char leer[40];
};

// Values of the core's run that other parts of the core read and write and
// that have no place in the state file's records.
struct laufzustand_t {
  int32_t onlinemodus;           // remembered on-line measuring-system mode
  char startordner[201];         // drive and working folder at start-up
  char kegeltexte[4][13];        // the four taper-ratio texts; [3] the user's
  char fehlerkopf[6][6];         // heads of the error columns of the result tables
  char instrumenttext[40];
  char seriennummer[16];
  char teilenummer[3][24];       // accessory part numbers
  laserpruefung_t laserpruefung;
  // Task values of the run.
  int32_t reihe;                 // series within the current point
  int32_t zachsaktiv;            // second axis in use
  double einstellmass_innen;     // inner setting-standard size
  double bezugsmass;             // reference size of the running task
  double nullversatz;            // zero offset from the reference point
  int32_t mitabplattung;         // force flattening of method 1
  int32_t kegelformel;
  int32_t kegelseite;
  double maxausser;
  int32_t messphase;
  int32_t zweitwertquelle;
  // Temperatures.
  double arbeitstemperatur[9];   // object 1, scale X, scale 2, object 2, fifth, two coefficients, air
  double temperaturtripel[2][3];
  double lufttemperatur, luftmin, luftmax;
  double lehrentemperatur;
  double achsversatz[2];         // X and second-axis offsets of the axis correction
  // Machine-type settings and run flags.
  int32_t lasermessung, messkopfmodus, messkopfvariante, zweikartenmodus, ohneReferenz;
  int32_t laserneustart, laserpruefmodus;
  int32_t simulationsbetrieb;
  int32_t vertikalstand;         // a vertical stand is fitted (measuring-system set-up)
  int32_t vorzeichenumkehr;
  int32_t reihe_ausgewertet;
  int32_t punktzaehler;
  char aufgabentitel[160];
  // Evaluation of the points and series.
  int32_t bezugsschalter;        // 1: the reference offset comes from the reference point
  double bezugsversatz;          // reference offset K of the run
  double bezugsversatz_fest;     // fixed K used while the reference switch is off
  double letztes_bezugsmass;     // reference size the last correction to 20 degrees used
  double referenzblockausdehnung;  // own coefficient of the set's reference block
  int32_t pruefmittelart;        // instrument kind 0..6 of methods 9 to 11
  int32_t pruefmittelbezug;      // instrument reference mode 0..2
  int32_t pruefmittelumkehr;     // reverse flag of methods 9 to 11
  double pruefmittelmass;        // instrument reference sizes
  double pruefmittelmass2;
  double laufnull;               // running zero of method 10, instrument kind 5
  double pruefmass;              // test dimension of methods 3 and 4
  double pruefmass_p0;           // its shown copy P0
  int32_t kreisanpassung;        // circle-fit flag (method 15)
  int32_t satzgruppe;            // set group of kept method-14 results: 1 kinds 1..3, 2 kinds 4, 5
  int32_t satzzaehlrichtung;     // count direction of the method-14 set: -1 for kinds 4, 5, else +1
  int32_t kegelpunktzahl;        // point count of a task with both taper flags set (0 none)
  double kreisdurchmesser[PUNKTSAETZE];  // circle-fit value per point
  int32_t ohneergebnis[PUNKTSAETZE];     // 1: the point's geometry gave no result
  int32_t drahtohneabplattung[4];  // per wire series 1..3: its wires need no flattening
  double ebene[6];               // current plane: point and normal
  double bezugsebene[6];         // plane of the first series of the point
  double schwerpunkt[3];         // reference centroid
  // Taper evaluation.
  double kegeldurchmesser[PUNKTSAETZE];  // per point: diameter, angle, direction
  double kegelwinkel[PUNKTSAETZE];
  int32_t kegelrichtung[PUNKTSAETZE];
  double kegelzusatz;            // extra diameter offset of taper method 6
  int32_t kegelvorzeichen;       // taper direction sign
  int32_t kegelebenenvorzeichen; // taper-plane sign of the regression
  double kegelwinkel_gemessen;   // measured taper angle of the taper thread
  double kegel_zmittel;          // mean Z of the reference series
  double kegeltaster;            // taper probe value r of taper method 2
  double kegelabstand64;         // length of the taper-5 switch (0..400)
  double kegelabstand80;         // second probing length (default 10)
  int32_t antastseite;           // probing side of the current series: +1, -1, 0
  int32_t antastanordnung;       // probing arrangement 0..4 of the taper thread
  // Taper-thread point store: slots 0 and 1 the face series, 2 and 3 the
  // flank series; index 0..20 of corrected X, Z and raw X, and the count.
  struct {
    double x[21], z[21], roh[21];
    int32_t anzahl;
  } kegelgewindepunkte[4];
  // Measuring run: counter unit, channel reads and acquisition.
  double achswertroh = 0.0;      // uncorrected value of the last channel read
  double signalperiode = 0.0;    // mm per count of the channel being read
  int32_t lesefehler = 0;        // error code of the last channel read
  int32_t zaehlerfehler = 0;     // a counter error was reported since the last good read
  int32_t signalmeldung[4] = {1, 1, 1, 1};  // warnings on: amplitude, frequency, contamination, REF
  int32_t latchachse = 0;        // counter channel of the second axis, less one
  int32_t jochgeraet = 0;        // device of the yoke display
  int32_t seriellanzeige = 0;    // serial display type of the measuring system
  int32_t kanal2port = 2;        // port of the second serial sensor channel
  int32_t umkehrmodus = 0;       // reversal-point mode
  int32_t suchrichtung = 0;      // direction of the reversal search
  int32_t laserzustand = 0;      // 0 not started, 2 starting, 1 running
  int32_t laserrichtung = -1;    // count direction of the laser
  double laserstart = 0.0;       // seconds of the hour when the laser was started
  double laserpruefwert = 0.0;   // sample handed to the laser check
  char lasertext[16] = "-";      // the last laser value as text
  int32_t sendeanforderung = 0;  // the mean of the selected points is to be sent
  double gesendetermittelwert = 0.0;
  double simgeschwindigkeit = 1.5e-08;  // simulation speed
  int32_t simrichtung = 0;       // jog direction of the simulation
  double simposition[2] = {1.0, 1.234};  // simulated X and second-axis positions
  double simbeschleunigung = 1.0;
  double tasteranteil = 0.0;     // probe share of the measuring head's reading
  // Measuring run: task start.
  int32_t zweitkanalaktiv = 0;   // the second counter channel runs
  int32_t tasterzone = 0;        // probe display state 0..4
  int32_t punktzahl = 0;         // points of the task 1..20
  double einstellausdehnung[2] = {11.5, 11.5};  // coefficients of setting standards 1, 2
  int32_t pruefmitteloption = 0; // instrument option of instrument kind 5
  int32_t bildslot = 0;          // picture-text slot of the task
  // Measuring run: temperatures.
  double temperatur_aktuell[6] = {0, 0, 0, 0, 0, 0};  // scale X, scale 2, object 1, object 2, fifth, air
  double starttemperatur[5] = {20, 20, 20, 20, 20};  // scale X, scale 2, object 1, object 2, fifth
  int32_t fuehlerfehler[3] = {0, 0, 0};  // scale, object, fifth sensor faulty
  double unkorrigiert[6] = {0, 0, 0, 0, 0, 0};  // last uncorrected value per channel
  int32_t objektfuehler = 0;     // object sensor choice: object 1 when set
  int32_t ohneeinstellnormal = 0;  // the task was measured without a setting standard
  int32_t kegelteilpunkt = 0;    // split point of taper method 6
  double offline_z = 0.0;        // Z value of the off-line entry
  double zweitnull = 0.0;        // second zero value of the run
  int32_t auswertungszustand = 0;  // run evaluation state; 2 once the result page is built
  // Measuring run: live display and probe.
  double anzeigewert = 0.0;             // the value being shown (mm)
  int32_t livezustand = -1;             // state of the last live reading: -1 none yet, 0 good,
                                        // 3 laser starting, else failed (no value to take)
  int32_t tasterart = 0;                // 0 standard probe, 1 probe of the probe-display kind
  double tasterinkrement = 0.0;         // mm per probe digit, 0 until calibrated
  int32_t kalibrierzustand = 0;         // 0 reset, 1 idle, 2 computed, 3 bar calibration, 4 capture
  double kalibrierwert[2] = {0, 0};     // positions of the two calibration readings
  int32_t kalibrierdigits[2] = {0, 0};  // their probe digits
  int32_t tasteroffsetzustand = 0;      // probe offset state (2: newly set)
  double gestellkorrektur = 0.0;        // frame thermal correction added to the shown value
  int32_t gestellgestartet = 0;         // the frame correction of the point has been started
  int32_t gestellschalter = 0;          // frame correction switched on in the temperature settings
  int32_t kontrolllog = 0;              // the temperature control log is on
  double zwert = 20000.0;               // online Z value, 20000 none
  double znull = 0.0;                   // Z zero
  double zversatz = 0.0;                // Z offset
  double ywert = 0.0;                   // second online value (yoke), 0 none
  double jochnull = 2.2;                // zero of the yoke display
  double jochfaktor = 1.0;              // yoke factor of the configuration
  double fw_weg1 = 0.0;                 // the two travel distances of the dial-gauge test
  double fw_weg2 = 0.0;
  int32_t richtungszustand = 0;  // direction picture state of the dial-gauge test
  double fw_marke = 0.0;         // its turning mark and track value
  double fw_spur = 0.0;
  int32_t bildsperre = 0;       // picture lock of the direction picture
  int32_t xkanal = 1;           // X channel setting (counter channel + 1)
  int32_t zachskanal = 1;       // second-axis channel setting
  int32_t zkanal = 1;           // Z channel setting
  int32_t onlinezanzeige = 0;   // the online Z display is configured
  int32_t zschritt = 0;         // Z step display setting on
  double zschrittweite = 1.0;   // its step
  double zschrittstart = 0.0;   // its start
  int32_t zschrittgesetzt = 0;  // the start was taken from the first reading
  int32_t zendewarnung = 0;     // the travel-end box was shown for this excursion
  int32_t zzustand = 0;         // last reported Z state
  int32_t zbezugschalter = 0;   // the task's Z-reference switch
  double zbezug = 0.0;          // Z reference of readings taken without an online Z
  double piepdauer = 0.0;       // configured beep time
  // Measuring run: the series of a point.
  int32_t punktanzahl = 0;      // readings taken, 0..20
  double punktwerte[21] = {};   // 1-based: the readings minus the zero offset
  double punktz[21] = {};       // online Z at each reading
  double punkty[21] = {};       // yoke value at each reading
  double punkttaster[21] = {};  // the reading minus the measuring head's probe share
  double punktzweit[21] = {};   // second-axis value at each reading
  double mittelwert = 0.0, zmittel = 0.0, ymittel = 0.0, tastermittel = 0.0;
  double spannweite = 0.0;
  double punktstreuung = -1.0;
  int32_t aktionsergebnis = 0;
  int32_t xyzmodus = 0;              // points taken as x, y, z triples
  double xyzfest[2] = {0, 0};        // fixed y and z of the configuration
  int32_t geraetepruefung = 0;       // an instrument is being tested (methods 9 to 11)
  double pruefmitteloffset = 0.0;    // instrument offset of instrument kind 4
  int32_t immeraufnehmen = 0;        // the always-take setting
  int32_t breiteliste = 0;           // the wide-list setting
  int32_t ik220triggerabfragen = 0;  // trigger polls since start
  int32_t gekoppelt = 0;             // a coupled card trigger was seen
  double latchverzoegerung = -1.0;   // option 27 in s, read once
  // Measuring run: reversal search and stand loops.
  int32_t umkehrgestartet = 0;
  int32_t umkehrneustart = 0;
  double umkehrwert = 0.0;
  double umkehrfenster = 0.2;
  double umkehrschwelle = -1.0;    // threshold cache (option 57), -1 until read
  double umkehrschwelle14 = -1.0;  // its variant of methods 1 and 14
  int32_t umkehrbalken = 0;        // colour state of the reversal bar
  int32_t umkehrletzterichtung = 0;
  double standzeitgrenze = 60.0;  // seconds a stand loop may run
  int32_t standabbruch = 0;       // the operator asked to abort the stand loop
  int32_t standfehler =
      0;  // the last stand loop: 0 value read, 1 none, 2 error, 3 time limit or abort
  // Measuring run: operator prompts.
  int32_t nullabgleich = 0;        // the setting is done by zeroing
  int32_t hinweisbild = 0;         // picture number of the prompt
  int32_t hinweisposition = 0;     // method 14 next block, method 19 picture code
  int32_t zschrittanzeige = 0;     // the Z step display is on
  int32_t spiegel = 1;             // mirror setting
  int32_t ebenenmodus = 0;         // distance-to-plane mode
  int32_t gemerktetasterzone = 0;  // probe zone hidden for a step
  int32_t zweilehren = 0;          // the two-gauge setting
  int32_t halbwinkel = 0;          // the task's half-angle flag
  double kegeltasterwert = 0.0;    // stored taper value of taper method 2
  double setzpunkt_z = 0.0;        // online Z stored at the setting point
  // Measuring run: devices of the measuring-system set-up.
  int32_t tasterkalibriert = 0;  // the probe is calibrated: a start keeps driver and offset
  int32_t lasergefunden = 0;     // the laser library found a device
  // Record files.
  double kegelbezug = 0.0;       // taper reference of the task (method 7)
  int32_t auftragspositionen = 0;  // the positions of series column 1 came from the quality-system task file
  // Stored series file and series evaluation.
  char messreihendatei[80] = "";   // stored series file of the parameter record
  double art4soll[5] = {};         // nominal differences of instrument kind 4, 1-based
  int32_t art4anzahl = 0;          // their count 0..4
  int32_t autoprotokoll = 0;       // the automatic record switch
  int32_t kegelteilung = 0;        // taper split flag of taper method 6
  double kegelz_hinweis = 0.0;     // taper Z value remembered for the prompt
  double spanne[PUNKTSAETZE] = {};  // span max(x) - min(x) of each point, instrument kind 4
  // The zero offset of instrument kind 5 in reference mode 2, kept for the
  // next task start, and its flag.
  double nullversatz_kopie = 0.0;
  int32_t nullversatz_gemerkt = 0;
  // Parameter records: the single-point mode of the query entry (a record
  // then holds the current point only) and the gauge identifier of the last
  // load that the query entry keeps (taken by the working record with
  // option 72 = 6).
  int32_t einzelpunktmodus = 0;
  char ladekennung[42] = "";
  // Query and command entry: values of the task and the run that the query
  // codes read and set and that no stored record holds.
  int32_t lehrenart = 0;                       // gauge kind of the task
  char kommentartext[ZEILENBREITE] = "";       // comment text of the task
  int32_t kegelgewindephase = 0;               // taper-thread phase of the run
  double kegelhand_x = 0.0;                    // manual X value of the taper measuring window
  double kegelhand_z = 0.0;                    // manual Z value of the taper measuring window
  char auswertungsarttext[ZEILENBREITE] = "";  // evaluation-kind text of the result overview
  int32_t normaltabellenschalter = 0;          // setting-standard table of the instrument tables:
                                               // 1 table 1, 0 table 2
  // The task's point setting: its positions, the reference point 0 and the
  // measuring points, so a task measures one point fewer. It follows the
  // operator's preset point count (default 1 point) and is kept over method
  // changes and runs.
  int32_t punkteinstellung = 2;
};
extern laufzustand_t KALK_SATZ(lauf);

// Unit-aware value texts: working decimals and standard width.
extern int32_t KALK_SATZ(nachkomma);
extern int32_t KALK_SATZ(feldbreite);

// Regional settings of win.ini's "intl" section.
struct intl_t {
  int32_t datumsfolge;           // iDate
  int32_t uhr24;                 // iTime
  char datumstrenner[2];         // sDate
  char zeittrenner[2];           // sTime
  char vormittag[5];             // s1159
  char nachmittag[5];            // s2359
};
extern intl_t KALK_SATZ(intl);

// ----------------------------------------------------- gauge-block sets ----
// The open gauge-block set, its readings and the reference set. They are raw
// images in the set files, so every byte position is checked. Every array
// has one slot per block, 0..150, and a spare slot 151. The instances
// (`satz`, `satzwerte`, `zweitwerte`, `basissatz`) are declared with the set
// sources in files/gauge_block_sets_internal.h.
constexpr int SATZBLOECKE = 151;   // blocks a set holds
constexpr int SATZSLOTS = 152;     // slots of every per-block array
constexpr int SATZMESSWERTE = 24;  // reading slots per block
constexpr int ZWEITMESSWERTE = 7;  // second-pass readings per check pin

// What the set is (first part of a set file).
struct satz_t {
  int32_t anzahl;                          // 0 number of blocks 0..151
  char frei_4[4];
  double nennmass[SATZSLOTS];              // 8 nominal size, mm
  double oben[SATZSLOTS];                  // 1224 upper limit deviation, mm
  double unten[SATZSLOTS];                 // 2440 lower limit deviation, mm
  double dritt[SATZSLOTS];                 // 3656 third limit value, mm
  double unbenutzt[7][SATZSLOTS];          // 4872 kept as read
  char name[40];                           // 13384 set name
  int32_t satztyp;                         // 13424 1 mean shown, else the first reading
  char frei_13428[4];
  double referenz[SATZSLOTS];              // 13432 reference size per block, mm
  int32_t klassensystem;                   // 14648 1 class, 2 grade with category, 3 none
  int32_t klassenindex;                    // 14652 1-based class or grade
  int32_t kategorieindex;                  // 14656 category 1..4
  char frei_14660[4];
  double temperatur1;                      // 14664 degrees Celsius at the store
  double temperatur2;                      // 14672
  int32_t auswertungsart;                  // 14680 evaluation kind at the store
  char frei_14684[4];
};
static_assert(sizeof(satz_t) == 14688);
static_assert(offsetof(satz_t, nennmass) == 8 && offsetof(satz_t, oben) == 1224);
static_assert(offsetof(satz_t, unten) == 2440 && offsetof(satz_t, dritt) == 3656);
static_assert(offsetof(satz_t, unbenutzt) == 4872 && offsetof(satz_t, name) == 13384);
static_assert(offsetof(satz_t, satztyp) == 13424 && offsetof(satz_t, referenz) == 13432);
static_assert(offsetof(satz_t, klassensystem) == 14648 && offsetof(satz_t, klassenindex) == 14652);
static_assert(offsetof(satz_t, kategorieindex) == 14656 && offsetof(satz_t, temperatur1) == 14664);
static_assert(offsetof(satz_t, temperatur2) == 14672 && offsetof(satz_t, auswertungsart) == 14680);

// What was measured (second part of a set file). -9999 marks an empty slot.
struct satzwerte_t {
  double messwert[SATZSLOTS][SATZMESSWERTE];  // 0 readings, mm
  double ergebnis[SATZSLOTS][8];              // 29184 results: 0..6 um, 7 measured size mm
  double abbild[5][SATZSLOTS];                // 38912 nominal, upper, lower, reference, third
};
static_assert(sizeof(satzwerte_t) == 44992);
static_assert(offsetof(satzwerte_t, ergebnis) == 29184 && offsetof(satzwerte_t, abbild) == 38912);

// Second-pass readings of the check pins ("temp\TempSet22.set").
struct zweitwerte_t {
  double messwert[SATZSLOTS][ZWEITMESSWERTE];
};
static_assert(sizeof(zweitwerte_t) == 8512);

// The reference set (reference set file).
struct basissatz_t {
  int32_t anzahl;                          // 0 number of reference blocks 0..151
  char frei_4[4];
  double nennmass[SATZSLOTS];              // 8 nominal size, mm
  double abweichung[SATZSLOTS];            // 1224 deviation from nominal, um
  char text[SATZSLOTS][20];                // 2440 free text per entry
  char name[40];                           // 5480
  char nummer[24];                         // 5520 at most 19 characters
  double ausdehnung;                       // 5544 expansion coefficient
  int32_t textezeigen;                     // 5552 list lines show the entry texts
  int32_t klassenindex;                    // 5556
  int32_t zoll;                            // 5560 entered and shown in inches
  int32_t klassenart;                      // 5564 0 tolerance class, 1 category
};
static_assert(sizeof(basissatz_t) == 5568);
static_assert(offsetof(basissatz_t, abweichung) == 1224 && offsetof(basissatz_t, text) == 2440);
static_assert(offsetof(basissatz_t, name) == 5480 && offsetof(basissatz_t, nummer) == 5520);
static_assert(offsetof(basissatz_t, ausdehnung) == 5544 && offsetof(basissatz_t, textezeigen) == 5552);
static_assert(offsetof(basissatz_t, klassenindex) == 5556 && offsetof(basissatz_t, zoll) == 5560);
static_assert(offsetof(basissatz_t, klassenart) == 5564);

// ------------------------------------------------------- language texts ----
extern char KALK_FELD(aufgabentext)[22][38];
extern char KALK_FELD(feld8auswahl)[4][31];
extern char KALK_FELD(feldtext)[90][52];
extern char KALK_FELD(stellungstext)[10][41];
extern char KALK_FELD(variantentext)[11][27];
extern char KALK_FELD(messmittelaufgabe)[7][27];
extern char KALK_FELD(bedienertext)[42][40];
extern char KALK_FELD(antasttext)[9][56];
extern char KALK_FELD(ergebniskopf)[10][36];
extern char KALK_FELD(listentext)[4][25];
extern char KALK_FELD(t_semi)[25][90];
extern char KALK_FELD(einheitentext)[5][5];  // by unit index: mm, inch, µm, µin, degree
extern char KALK_FELD(gradzeichen)[3];
extern char KALK_FELD(mmtext)[8];
extern char KALK_FELD(inchtext)[8];
extern char KALK_FELD(krafteinheit)[4][12];  // "N ", "lbf. / oz.", "lbf.", "oz."
extern char KALK_FELD(offlinetext)[80];
extern char KALK_FELD(zusatzinduktiv)[16];
extern char KALK_FELD(zusatzmessbuegel)[16];
extern char KALK_FELD(endmasssatztext2)[20];  // second "Endmaßsatz" text of the lists
extern char KALK_FELD(spaltentext)[3][13];    // short column texts 7/28, 7/29, 7/23
extern int32_t KALK_SATZ(druckzeichensatz);

// A single language text by section and number (nullptr when the core keeps
// no slot for it). The slot holds at least its maximum length plus one.
char* sprachtext(int abschnitt, int nummer);
// Line `zeile` (1 or 2) of a two-line language text, as sprachtext.
char* sprachtext_zeile(int abschnitt, int nummer, int zeile);

// Name i (0..5) of the six error-column heads of a naming set: 1 the G names
// ("Gges", "Ge", "Gt", "r", "Gme", "G"), any other value the f names.
const char* fehlerkopfname(int satz, int i);

}  // namespace kalk
