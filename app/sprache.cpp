// Sprachanwendung: wählt eine Sprachdatei (GNLanguage), hält eine Kopie als
// "lng\last.lng" und wendet eine Sprachdatei an (ISSpracheAnwenden): auf die
// Dialogobjekte über die Dialogtexttabelle der Sprachbibliothek und eine
// feste Liste von Einträgen, auf die Programmtexte der Shell, den Kern, die
// Druckbibliothek und die beiden äußeren Bibliotheken.
//
// Die festen Einträge stehen als Ablauftabellen da, eine Zeile je Eintrag,
// in aufsteigender Nummer je Abschnitt, denn der Leser sucht nur vorwärts.
// Ein fehlender Eintrag kostet nur sich selbst: sein Ziel bleibt, wie es war.
// Ihre Form (`Ziel`, `Eintrag`) und was in welche der beiden Tabellen gehört,
// steht in app/sprache.h.
//
// Aufbau der Datei, in dieser Folge: die beiden Ablauftabellen,
// `erste_gruppe` (Abschnitte 1 bis 4, vor den Bibliotheken) und
// `zweite_gruppe` (danach), die den größten Teil der Datei füllen; das Lesen
// eines Eintrags und `ausfuehren`, das ihn auf sein Ziel anwendet;
// `tabelle_anwenden` für die Dialogtexttabelle; dann die Programmtexte mit
// ihren eingebauten Werten (`ProgrammtexteVorgeben`) und am Ende die Rückrufe
// GNLanguage, ISSpracheAnwenden, ISChangeTxtPbWdh und ISTexteTyp14.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "app/nachbarn.h"
#include "app/objekte.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "app/sprache.h"
#include "app/zustand.h"
#include "druck/druck.h"
#include "flehre/flehre.h"
#include "ftext/ftext.h"
#include "kalk/kalk.h"
#include "lang/lang.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "service/service.h"

// Applies a language file to the dialog objects and to programmtexte, the shared texts that rows
// below and code such as TextAufruf and ISRecHead read later. ISSpracheAnwenden drives it:
// tabelle_anwenden and ausfuehren decide where a text goes, and both fetch it through lesen from
// the one reader behind sprachelesen. That reader keeps its open file and position between calls
// and searches only forward, so sections and entries must be asked for in ascending order, and
// schliessen must come before a jump back. GNLanguage first replaces the working copy and then
// applies it, while ProgrammtexteVorgeben supplies the texts that hold until a file has been read.
Programmtexte programmtexte;
// Mit dem Wert beim Laden gemerkt, für das Zurücksetzen zwischen Testfällen.
const bool zustand_gemerkt2 = kuvxp::zustand().keep(programmtexte);

namespace {

// The path is relative to the working folder, which AppMain sets to the program's folder before
// the dialog starts. ISSprache0 names the same file with its own literal when it applies the last
// language at start, so a change here has to be made there too, or the next start would read a
// different file from the one GNLanguage wrote.
constexpr const char* letzte_sprache = "lng\\last.lng";

// Die Sprachdateien in der Reihenfolge der Auswahl.
const char* const sprachdateien[] = {
    "lng\\japanese.lng", "lng\\deutsch.lng", "lng\\english.lng", "lng\\french.lng",   "lng\\italian.lng",
    "lng\\chinese.lng",  "lng\\swedish.lng", "lng\\danish.lng",  "lng\\hungarian.lng", "lng\\russian.lng",
    "lng\\czech.lng",    "lng\\spanish.lng", "lng\\korean.lng",  "lng\\slovakian.lng",
};

// Arbeitspuffer eines Eintrags: höchstens 183 Zeichen und das Endezeichen.
constexpr int arbeit_groesse = 184;

// Erste Gruppe: Abschnitte 1 bis 4, vor den Bibliotheken.
const Eintrag erste_gruppe[] = {
    {1, 0, 0, false, Ziel::oeffnen},
    {1, 1, 55, true, Ziel::programm, nullptr, 0, "", puffer(programmtexte.haupttitel)},
    {1, 21, 15, false, Ziel::programm, nullptr, 0, "", puffer(programmtexte.protokolltitel[1])},
    {1, 24, 70, true, Ziel::wert, objekte::MesswerteVerwerfen},
    {1, 26, 70, true, Ziel::wert, objekte::ProtokollLeer},
    {1, 50, 16, true, Ziel::programm, nullptr, 0, "", puffer(programmtexte.wiederholtext[1])},
    {1, 53, 15, true, Ziel::text, objekte::MDaso4_2, 0, " ..."},
    {1, 63, 12, true, Ziel::text, objekte::PushMeasAusw, 0, "  - F9"},
    {1, 66, 12, true, Ziel::text, {objekte::PushMeasGggMw, objekte::PbvMeasDel}, 0, "  - F8"},
    {1, 72, 10, true, Ziel::programm, nullptr, 0, "", puffer(programmtexte.umkehrtext[2])},
    {1, 73, 10, true, Ziel::programm, nullptr, 0, "", puffer(programmtexte.umkehrtext[3])},
    {1, 74, 10, true, Ziel::programm, nullptr, 0, "", puffer(programmtexte.umkehrtext[0])},
    {1, 75, 10, true, Ziel::programm, nullptr, 0, "", puffer(programmtexte.umkehrtext[1])},
    {1, 77, 8, true, Ziel::text, objekte::PushMeasAusw_K, 0, "  - F9"},
    {1, 120, 12, true, Ziel::text, objekte::PopInst7, 1},
    {1, 121, 24, true, Ziel::text, objekte::RdbnSetBGrad},
    {1, 122, 24, true, Ziel::text, objekte::RdbnSetBOrdnung},
    {1, 125, 20, true, Ziel::text, objekte::SttMeasTempObjekt},
    {1, 135, 24, true, Ziel::text, objekte::MDaso1_4, 0, " ..."},
    {1, 140, 18, false, Ziel::programm, nullptr, 0, "", puffer(programmtexte.protokolltitel[0])},
    {1, 148, 10, true, Ziel::lesen},
    {1, 155, 12, true, Ziel::text, objekte::PopInst7, 2},
    {1, 162, 50, false, Ziel::programm, nullptr, 0, "", puffer(programmtexte.sortimentsart[2])},
    {1, 167, 50, false, Ziel::programm, nullptr, 0, "", puffer(programmtexte.sortimentsart[0])},
    {1, 170, 50, false, Ziel::programm, nullptr, 0, "", puffer(programmtexte.sortimentsart[3])},
    {1, 171, 50, false, Ziel::programm, nullptr, 0, "", puffer(programmtexte.sortimentsart[1])},
    {1,
     196,
     22,
     true,
     Ziel::nummeriert,
     {objekte::SttFConf4_3, objekte::SttFConf4_4, objekte::SttFConf4_5, objekte::SttFConf4_6,
      objekte::SttFConf4_7}},
    {1, 202, 20, false, Ziel::programm, nullptr, 0, "", puffer(programmtexte.text_202)},
    {1, 203, 20, true, Ziel::text, objekte::MDaso4_0, 0, " ..."},
    {1, 204, 18, true, Ziel::text, objekte::SttMeasTempSkala},
    {1, 229, 20, false, Ziel::programm, nullptr, 0, "", puffer(programmtexte.text_229)},
    {1,
     257,
     10,
     true,
     Ziel::nummeriert,
     {objekte::SttFConf1_3, objekte::SttFConf1_4, objekte::SttFConf1_5, objekte::SttFConf1_6,
      objekte::SttFConf1_7, objekte::SttFConf1_8, objekte::SttFConf1_9, objekte::SttFConf1_10,
      objekte::SttFConf1_11, objekte::SttFConf1_12}},
    {1, 259, 9, false, Ziel::kanaele},
    {1,
     260,
     8,
     true,
     Ziel::text,
     {objekte::SttFConf1_2, objekte::SttFConf1_2_J, objekte::SttFConf1_2_T, objekte::SttFConf1_2_T2,
      objekte::SttFConf1_2_Op, objekte::SttFConf13_2},
     0,
     ":"},
    {1, 269, 20, true, Ziel::titel, objekte::GboxSetBGruppen},
    {1, 270, 24, true, Ziel::text, objekte::PopFSetA_1, 1},
    {1, 271, 24, true, Ziel::text, objekte::PopFSetA_1, 2},
    {1, 272, 24, true, Ziel::text, objekte::PopFSetA_1, 3},
    {1, 273, 7, true, Ziel::mm},
    {1, 274, 7, true, Ziel::programm, nullptr, 0, "", puffer(programmtexte.laengeneinheit[1])},
    {1, 313, 28, true, Ziel::text, objekte::MDaso2_2R, 0, "..."},
    {1, 317, 4, false, Ziel::programm, nullptr, 0, "", puffer(programmtexte.kurztext_t)},
    {1, 320, 50, false, Ziel::programm, objekte::SttFConf13_1, 0, "",
     puffer(programmtexte.sortimentsart[6])},
    {2, 0, 0, false, Ziel::oeffnen},
    {2, 1, 39, false, Ziel::text, objekte::SttMb_Spann1},
    {2, 13, 37, false, Ziel::text, objekte::SttFSetA_11},
    {3, 0, 0, false, Ziel::oeffnen},
    {3, 38, 15, false, Ziel::listen},
    {4, 0, 0, false, Ziel::oeffnen},
    {4, 0, 0, false, Ziel::lehre},
    {4, 6, 50, false, Ziel::programm, nullptr, 0, "", puffer(programmtexte.ueber_com)},
    {4, 19, 16, true, Ziel::programm, nullptr, 0, "", puffer(programmtexte.wiederholtext[0])},
    {4, 20, 7, true, Ziel::programm, nullptr, 0, "", puffer(programmtexte.umkehr_aus)},
    {4, 22, 28, false, Ziel::text, objekte::SttFSet8_T},
    {4, 74, 16, false, Ziel::wert, objekte::Gklasse},
    {4, 77, 16, false, Ziel::text, objekte::SttToleranzfeld},
    {0, 0, 0, false, Ziel::schliessen},
};

// Zweite Gruppe: nach den Bibliotheken.
const Eintrag zweite_gruppe[] = {
    {3, 0, 0, false, Ziel::oeffnen},
    {3, 18, 28, true, Ziel::text, objekte::RdbnSoll6_F},
    {3, 31, 45, true, Ziel::text, {objekte::SttC6_7, objekte::SttC5_5}},
    {4, 0, 0, false, Ziel::oeffnen},
    {4, 7, 16, true, Ziel::text, objekte::PushSetBEnde},
    {4, 9, 45, true, Ziel::wert, objekte::TextCancel},
    {4, 10, 45, true, Ziel::wert, objekte::TextRepeat},
    {4, 39, 32, true, Ziel::text, objekte::SttFConf1_Wert_J},
    {4, 46, 28, true, Ziel::text, objekte::SttC12_3},
    {4, 47, 28, true, Ziel::text, objekte::SttC12_4},
    {4, 48, 33, true, Ziel::text, objekte::Rdbn1301aussen},
    {4, 49, 33, true, Ziel::text, objekte::Rdbn1301innen},
    {4, 52, 15, true, Ziel::text, objekte::Cb_Soll7_G},
    {4, 53, 15, true, Ziel::text, objekte::Cb_Soll7_A},
    {4, 79, 16, true, Ziel::text, {objekte::RdbnSoll6_T, objekte::SttFSet1_8}},
    {4, 80, 20, true, Ziel::text, objekte::PushC9_Versatz},
    {0, 0, 0, false, Ziel::schliessen},
    {5, 0, 0, false, Ziel::oeffnen},
    {5, 105, 32, true, Ziel::titel, objekte::MDaso3_9_box},
    {0, 0, 0, false, Ziel::schliessen},
    {6, 0, 0, false, Ziel::oeffnen},
    {6,
     3,
     4,
     false,
     Ziel::mikro,
     {objekte::STFConf9_Me_12, objekte::STFConf9_Me_13, objekte::STFConf9_Me_14,
      objekte::STFConf9_Me_15, objekte::STFConf9_Me_16, objekte::STFConf9_Me_17,
      objekte::STFConf9_Me_18, objekte::STFConf9_Me_19, objekte::STFConf9_Me_20,
      objekte::STFConf9_Me_21, objekte::STFConf9_Me_22, objekte::SttMasseinheit2,
      objekte::SttMasseinheit7, objekte::SttFSetA_8, objekte::SttFSetA_9, objekte::SttFSetA_12,
      objekte::RdbnFSet8_tmy}},
    {6, 4, 2, true, Ziel::grad},
    {6, 16, 32, false, Ziel::text, objekte::SttLoad1},
    {6, 21, 12, true, Ziel::programm, nullptr, 0, "", puffer(programmtexte.verfahren_p)},
    {6, 47, 32, false, Ziel::text, objekte::SttZzahl},
    {6, 48, 32, false, Ziel::text, {objekte::SttGear4, objekte::SttEingriffswinkel}},
    {6, 62, 35, false, Ziel::text, objekte::SttNomCone2},
    {6, 63, 35, false, Ziel::text, objekte::SttNomCone3},
    {6, 76, 14, false, Ziel::methoden_a},
    {6, 77, 14, false, Ziel::methoden_b},
    {8, 0, 0, false, Ziel::oeffnen},
    {8, 4, 32, false, Ziel::text, objekte::SttNomCone1},
    {8, 19, 32, false, Ziel::text, objekte::SttGear2},
    {8, 21, 18, false, Ziel::text, {objekte::SttSetB2, objekte::RdbnSetAEndmass}},
    {8, 24, 50, false, Ziel::programm, nullptr, 0, "", puffer(programmtexte.sortimentsart[4])},
    {8, 25, 22, false, Ziel::programm, nullptr, 0, "", puffer(programmtexte.tasterkonstante)},
    {8, 28, 18, false, Ziel::programm, nullptr, 0, "", puffer(programmtexte.lasermeldung)},
    {9, 0, 0, false, Ziel::oeffnen},
    {9, 10, 24, false, Ziel::eins_mm, {objekte::SttSetBMitte, objekte::SttSetBMitteGost}},
    {9, 11, 24, false, Ziel::text, objekte::Cb_LetzteKalibrierung},
    {10, 0, 0, false, Ziel::oeffnen},
    {10,
     1,
     12,
     true,
     Ziel::text,
     {objekte::SttSetBDatei, objekte::SttFSetA_3, objekte::SttRefSatzFile}},
    {10, 2, 24, false, Ziel::text, objekte::SttMessverfahren},
    {12, 0, 0, false, Ziel::oeffnen},
    {12,
     1,
     50,
     false,
     Ziel::zeilen,
     {objekte::SttZwert_2_L, objekte::SttZwert_3_L, objekte::SttZwert_5_L}},
    {0, 0, 0, false, Ziel::schliessen},
    {8, 0, 0, false, Ziel::oeffnen},
    {8, 8, 18, false, Ziel::text, objekte::RdbnFnstP1_43},
    {8, 12, 12, false, Ziel::text, objekte::RbRefsatz2},
    {8, 13, 12, false, Ziel::text, objekte::RbRefsatz1},
    {8,
     21,
     18,
     false,
     Ziel::text,
     {objekte::SttSetB2, objekte::RdbnSetAEndmass, objekte::RdbnSetAEndmassStandard}},
    {0, 0, 0, false, Ziel::schliessen},
    {14, 0, 0, false, Ziel::oeffnen},
    {14, 1, 4, false, Ziel::text, {objekte::SttGost2A, objekte::SttGost2B}},
    {14, 2, 4, false, Ziel::text, {objekte::SttGost2E, objekte::SttGost2F}},
    {14, 3, 4, false, Ziel::text, objekte::SttGost2D},
    {14, 4, 4, false, Ziel::text, objekte::SttMeas1_4},
    {0, 0, 0, false, Ziel::schliessen},
    // Die Texte der Tasten, Menüs und Beschriftungen des Dialogs.
    {15, 0, 0, false, Ziel::oeffnen},
    {15, 1, 20, true, Ziel::text, {objekte::MDaso2_2, objekte::MDaso2_2_box, objekte::Mi_FEin4}},
    {15, 2, 20, true, Ziel::text, {objekte::MDaso3_9_box, objekte::Mi_FCorr}},
    {15, 3, 20, true, Ziel::text, {objekte::MDaso3_14, objekte::MDaso3_9, objekte::Mi_FConf9}},
    {15, 4, 20, true, Ziel::text, objekte::MDaso_Geraetedaten},
    {15, 5, 22, true, Ziel::text, objekte::Mi_FInst},
    {15, 6, 20, true, Ziel::text, objekte::MDaso6},
    {15, 7, 20, true, Ziel::text, objekte::MDaso5},
    {15, 8, 20, true, Ziel::text, objekte::MDaso5P},
    {15, 9, 20, true, Ziel::text, objekte::MDaso4P},
    {15, 10, 20, true, Ziel::text, objekte::MDaso4P_1},
    {15, 11, 20, true, Ziel::text, objekte::MDaso4P_2},
    {15, 12, 20, true, Ziel::text, objekte::MDaso3_3},
    {15, 13, 20, true, Ziel::text, objekte::M3_S},
    {15, 14, 20, true, Ziel::text, {objekte::MDaso1_5, objekte::PushNextAEnde}},
    {15, 15, 20, true, Ziel::text, objekte::Mi_FSetA},
    {15, 16, 20, true, Ziel::text, objekte::Mi_FSetB},
    {15, 17, 20, true, Ziel::text, objekte::Mi_FChangeTol},
    {15, 18, 20, true, Ziel::text, objekte::Mi_FConf_Referenzsatz},
    {15, 19, 20, true, Ziel::text, {objekte::Mi_FReferenz, objekte::PushRefLaden}},
    {15, 20, 20, true, Ziel::text, objekte::Mi_FLoad},
    {15,
     21,
     20,
     true,
     Ziel::text,
     {objekte::Mi_FStore_A, objekte::PushC13_OK, objekte::PushC2_OK, objekte::PushSatzSpeichern}},
    {15, 22, 20, true, Ziel::text, objekte::Mi_FEin6},
    {15, 23, 22, true, Ziel::text, objekte::Mi_FSet3},
    {15, 24, 20, true, Ziel::text, {objekte::Mi_FSet5, objekte::Thermo_Model}},
    {15, 25, 20, true, Ziel::text, objekte::Mi_FSet7},
    {15, 26, 20, true, Ziel::text, objekte::Mi_FSet8},
    {15, 27, 20, true, Ziel::text, {objekte::Mi_FFnstP1, objekte::PushAktpar_Messbed}},
    {15, 28, 20, true, Ziel::text, objekte::Mi_FSp_Ggg},
    {15, 29, 20, true, Ziel::text, objekte::Mi_FSp_A},
    {15, 30, 20, true, Ziel::text, objekte::Mi_W_GggSteigung},
    {15, 31, 24, true, Ziel::text, objekte::Mi_W_Mb_T},
    {15, 32, 24, true, Ziel::text, objekte::Mi_W_Mb_A},
    {15, 33, 20, true, Ziel::text, objekte::Mi_FAnzmm},
    {15, 34, 20, true, Ziel::text, objekte::Mi_FConf1_T},
    {15, 35, 20, true, Ziel::text, objekte::Mi_FConf1_T2},
    {15, 36, 20, true, Ziel::text, objekte::Mi_FConf1_Op},
    {15, 37, 20, true, Ziel::text, objekte::Mi_FConf3},
    {15, 38, 20, true, Ziel::text, objekte::Mi_FConf8},
    {15, 39, 20, true, Ziel::text, objekte::Mi_FConf9_A},
    {15, 40, 20, true, Ziel::text, objekte::Mi_FConf91},
    {15, 41, 20, true, Ziel::text, objekte::Mi_FConf10},
    {15, 42, 20, true, Ziel::text, objekte::Mi_FConf11},
    {15, 43, 22, true, Ziel::text, objekte::Mi_FConf12},
    {15, 44, 20, true, Ziel::text, objekte::Mi_FRecOpt},
    {15, 45, 20, true, Ziel::text, objekte::Mi_FWord},
    {15, 46, 20, true, Ziel::text, objekte::Mi_FExcel},
    {15, 47, 20, true, Ziel::text, objekte::Mi_FZVD},
    {15, 48, 20, true, Ziel::text, objekte::Mi_FQsys},
    {15, 49, 21, true, Ziel::text, objekte::Mi_FStore_PRK},
    {15, 50, 20, true, Ziel::text, objekte::Mi_FStore_PRN},
    {15, 51, 20, true, Ziel::text, objekte::Mi_FStore_DBEING},
    {15, 52, 20, true, Ziel::text, {objekte::Mi_FStore_L, objekte::PushSatzLaden}},
    {15, 53, 20, true, Ziel::text, objekte::Mi_FWarnung},
    {15, 54, 20, true, Ziel::text, objekte::Mi_FSterbo},
    {15,
     55,
     20,
     true,
     Ziel::text,
     {objekte::PushAktpar_Ende, objekte::PushFSetA_Ende, objekte::PushGgg_Ende,
      objekte::PushStoreA_Ende, objekte::PushPmEnde}},
    {15, 56, 20, true, Ziel::text, objekte::PushGage_Wahl},
    {15, 58, 20, true, Ziel::text, objekte::PushFRecKopftexte},
    {15, 59, 20, true, Ziel::text, objekte::PushGageNormen},
    {15, 60, 20, true, Ziel::text, objekte::PushGageCalc},
    {15, 61, 20, true, Ziel::text, objekte::PushFSet3_Laden},
    {15,
     63,
     20,
     true,
     Ziel::text,
     {objekte::PushC6_Wert, objekte::PushFConf1_GggJ, objekte::PushMbFeld,
      objekte::PushPmUebernehmen}},
    {15,
     64,
     20,
     true,
     Ziel::text,
     {objekte::PushFConf1_P, objekte::PushFConf4_P, objekte::PushFConf7_P,
      objekte::PushMessbedPruefen}},
    {15, 65, 20, true, Ziel::text, objekte::PushFConf5_6_O},
    {15, 66, 20, true, Ziel::text, {objekte::PushC9_Ab, objekte::PushRecAb}},
    {15, 67, 20, true, Ziel::text, objekte::SttFConf2_Satz},
    {15, 68, 20, true, Ziel::text, objekte::PushCsvLesen},
    {15, 69, 20, true, Ziel::text, objekte::PushMeasNehmen},
    {15, 70, 20, true, Ziel::text, objekte::PushMeasUmk},
    {15, 71, 20, true, Ziel::text, objekte::PushMeasDiagramm},
    {15, 72, 20, true, Ziel::text, {objekte::PushFRec2Laden, objekte::PushMb_dbladen}},
    {15, 73, 20, true, Ziel::text, objekte::PushFRec2Sichern},
    {15,
     74,
     20,
     true,
     Ziel::text,
     {objekte::PushRecoB_Ende, objekte::PushRecoAZurueck, objekte::PushGrafEnde,
      objekte::PushNextAZurueck, objekte::PushCorr_Ab}},
    {15, 75, 20, true, Ziel::text, {objekte::StWInfo1, objekte::SttAnf1}},
    {15, 76, 20, true, Ziel::text, objekte::SttAnfGcd1},
    {15, 77, 20, true, Ziel::text, objekte::PushInstLaden},
    {15,
     78,
     20,
     true,
     Ziel::text,
     {objekte::PushMeasEnde, objekte::PushSetBEnde, objekte::PushRecEnde}},
    {15, 79, 22, true, Ziel::text, objekte::SttMvf1},
    {15, 80, 22, true, Ziel::text, objekte::SttMvf3},
    {15, 81, 22, true, Ziel::text, objekte::SttMvf5},
    {15, 82, 22, true, Ziel::text, objekte::SttMvf6},
    {15, 83, 22, true, Ziel::text, objekte::SttMvf7},
    {15, 84, 22, true, Ziel::text, objekte::SttMvf8},
    {15, 85, 22, true, Ziel::text, objekte::SttMvf9},
    {15, 86, 22, true, Ziel::text, objekte::SttMvf10},
    {15, 87, 22, true, Ziel::text, objekte::SttMvf11},
    {15, 88, 22, true, Ziel::text, objekte::SttMvf12},
    {15, 90, 20, true, Ziel::text, objekte::MDaso1_4M},
    {15, 91, 20, true, Ziel::text, objekte::PushSetBNaechster},
    {15, 101, 20, true, Ziel::text, objekte::MDaso3_Satzpositionen},
    {15, 102, 20, true, Ziel::titel, objekte::FSatzpositionen},
    {15, 103, 20, true, Ziel::text, objekte::PushRefBlock},
    {15, 104, 20, true, Ziel::text, objekte::SttSatzWdh},
    {15, 105, 20, true, Ziel::text, objekte::SttVerfahren},
    {15, 106, 20, true, Ziel::text, objekte::SttMb_Punkte},
    {15, 107, 20, true, Ziel::text, objekte::SttPmArt, 0, " (0..6)"},
    {15, 108, 20, true, Ziel::text, objekte::SttPmMass},
    {15, 109, 20, true, Ziel::text, objekte::SttPmMass2, 0, " 2"},
    {15, 110, 20, true, Ziel::text, objekte::SttPmOffset},
    {15, 111, 20, true, Ziel::text, objekte::PushRecPruefmittel},
    // The settings of the measuring system: temperature, serial channels,
    // change of instrument, laser, and their messages.
    {15, 120, 30, true, Ziel::text, objekte::SttFSet1_Art},
    {15, 121, 30, true, Ziel::text, objekte::SttFSet1_Port},
    {15, 122, 30, true, Ziel::text, objekte::SttFSet1_Diff},
    {15, 123, 60, true, Ziel::wert, objekte::KeinTemperaturgeraet},
    {15, 124, 80, true, Ziel::wert, objekte::FalscherWert},
    {15, 125, 30, true, Ziel::text, objekte::SttEin6_10},
    {15, 126, 30, true, Ziel::text, objekte::StFInst11},
    {15, 127, 30, true, Ziel::text, objekte::StFInst12},
    {15, 128, 80, true, Ziel::wert, objekte::NeustartHinweis},
    {15, 129, 30, true, Ziel::text, objekte::SttFSet7_2},
    {15, 130, 20, true, Ziel::text, objekte::PushFSet7_Oeffnen},
    {15,
     131,
     20,
     true,
     Ziel::text,
     {objekte::PushFSet1_Ab, objekte::PushEin6_Ab, objekte::PushFSet7_Ab}},
    {15, 133, 30, true, Ziel::text, objekte::PopFSet1_Art, 1},
    {15, 134, 30, true, Ziel::text, objekte::PopFSet1_Art, 2},
    {15, 135, 30, true, Ziel::text, objekte::PopFSet1_Art, 3},
    {15, 136, 30, true, Ziel::text, {objekte::PopEin6_1, objekte::PopEin6_2}, 1},
    {15, 137, 30, true, Ziel::text, {objekte::PopEin6_1, objekte::PopEin6_2}, 2},
    {15, 138, 30, true, Ziel::text, {objekte::PopEin6_1, objekte::PopEin6_2}, 3},
    {15, 139, 30, true, Ziel::text, {objekte::PopEin6_1, objekte::PopEin6_2}, 4},
    {15, 140, 30, true, Ziel::text, objekte::SttC12_9},
    {15, 141, 30, true, Ziel::text, objekte::PushC12_Ueb},
    {15, 142, 30, true, Ziel::text, objekte::SttService_1},
    {15, 143, 30, true, Ziel::text, objekte::PushService_Pruefen},
    {15, 144, 30, true, Ziel::text, objekte::SttService_2},
    {15, 145, 30, true, Ziel::text, objekte::SttService_3},
    {15, 146, 30, true, Ziel::text, objekte::PushService_Datei},
    {15, 147, 30, true, Ziel::text, objekte::PushService_Pfadtest},
    {15, 148, 30, true, Ziel::text, objekte::PushService_Geraet},
    {15, 149, 60, true, Ziel::wert, objekte::FalschesPasswort},
    {15, 150, 30, true, Ziel::text, objekte::PushService_Ende},
    {15, 151, 30, true, Ziel::text, objekte::PushInst_Encoder},
    {15, 152, 30, true, Ziel::text, objekte::PopInst_Taster, 2},
    {15, 153, 30, true, Ziel::text, objekte::PopInst_Taster, 3},
    {15, 154, 30, true, Ziel::text, objekte::PopInst_Y, 2},
    {15, 155, 30, true, Ziel::text, objekte::PopInst_Y, 3},
    {15, 156, 30, true, Ziel::text, objekte::PopInst_Y, 4},
    // The gauge-block entry of the gauge-block set window.
    {15, 160, 20, true, Ziel::text, objekte::SttC2_Nr},
    {15, 161, 20, true, Ziel::text, objekte::SttC2_Nenn},
    {15, 162, 20, true, Ziel::text, objekte::SttC2_Abw},
    {15, 163, 20, true, Ziel::text, objekte::PushC2_Block},
    // The instrument's identification on the instrument window.
    {15, 164, 20, true, Ziel::text, objekte::SttPmKennung},
    {15, 165, 20, true, Ziel::text, objekte::SttPmPraefix},
    {15, 166, 20, true, Ziel::text, objekte::SttPmNummer},
    // Laser acceptance run, diagnostics of the run and the measuring-means task display.
    {15, 200, 22, true, Ziel::titel, objekte::FLaser},
    {15, 201, 22, true, Ziel::text, {objekte::SttLaserAnfang, objekte::SttRec1}},
    {15, 202, 22, true, Ziel::text, {objekte::SttLaserEnde, objekte::SttRec7}},
    {15, 203, 22, true, Ziel::text, {objekte::SttLaserSchritt, objekte::SttRec2}},
    {15, 204, 22, true, Ziel::text, objekte::SttLaserAnzahl},
    {15, 205, 22, true, Ziel::text, objekte::RdbnLaserModus1},
    {15, 206, 22, true, Ziel::text, objekte::RdbnLaserModus2},
    {15, 207, 22, true, Ziel::text, objekte::RdbnLaserModus3},
    {15, 208, 22, true, Ziel::text, objekte::SttLaserDatei},
    {15, 209, 22, true, Ziel::text, objekte::PushLaserStarten},
    {15, 210, 22, true, Ziel::text, objekte::PushLaserEinzel},
    {15, 211, 22, true, Ziel::text, objekte::PushLaserHalt},
    {15, 212, 22, true, Ziel::text, {objekte::PushLaserEnde, objekte::PushDiagEnde}},
    {15, 213, 22, true, Ziel::text, objekte::SttLaserKorr},
    {15, 214, 22, true, Ziel::text, objekte::PushLaserKorrStart},
    {15, 215, 22, true, Ziel::text, objekte::PushLaserKorrRef},
    {15, 216, 22, true, Ziel::text, objekte::PushLaserKorrBericht},
    {15, 217, 22, true, Ziel::text, objekte::PushLaserKorrNeu},
    {15, 218, 22, true, Ziel::text, {objekte::SttLaserPos, objekte::SttRec3}},
    {15, 219, 22, true, Ziel::titel, objekte::FDiagnose},
    {15, 220, 22, true, Ziel::text, objekte::SttSchwingung},
    {15, 221, 22, true, Ziel::text, objekte::SttSchwAnzahl},
    {15, 222, 22, true, Ziel::text, objekte::SttSchwVerz},
    {15, 223, 22, true, Ziel::text, objekte::PushSchwStart},
    {15, 224, 22, true, Ziel::text, objekte::PushSchwStopp},
    {15, 225, 22, true, Ziel::text, objekte::PushSchwLeeren},
    {15, 226, 22, true, Ziel::text, objekte::SttKontroll},
    {15, 227, 22, true, Ziel::text, objekte::SttKontrollIntervall},
    {15, 228, 22, true, Ziel::text, objekte::SttKontrollZeile},
    {15, 229, 22, true, Ziel::text, objekte::PushKontrollOK},
    {15, 230, 22, true, Ziel::text, objekte::SttKontakt},
    {15, 231, 22, true, Ziel::text, objekte::PushKontaktMittel},
    {15, 232, 22, true, Ziel::text, objekte::SttOffline},
    {15, 233, 22, true, Ziel::text, objekte::PushOfflineNehmen},
    {15, 234, 22, true, Ziel::text, objekte::MFensterZu},
    {15, 235, 22, true, Ziel::text, objekte::Mi_Laser},
    {15, 236, 22, true, Ziel::text, objekte::Mi_Diagnose},
    // Gauge selection: the country word of the GOST norm names.
    {15, 240, 7, true, Ziel::wert, objekte::VarGostwort},
    // The screen of the measuring conditions.
    {15, 280, 30, true, Ziel::titel, objekte::FMessbed},
    // The parameter screen's tolerance kind and taper definition, and the
    // intermediate gauge block of the wire-series window.
    {15, 400, 30, true, Ziel::text, objekte::SttMb_Grenzart},
    {15, 401, 30, true, Ziel::text, objekte::PopMb_Grenzart, 1},
    {15, 402, 30, true, Ziel::text, objekte::PopMb_Grenzart, 2},
    {15, 403, 30, true, Ziel::text, objekte::PopMb_Grenzart, 3},
    {15, 404, 30, true, Ziel::text, objekte::PopMb_Grenzart, 4},
    {15, 405, 30, true, Ziel::text, objekte::PopMb_Grenzart, 5},
    {15, 406, 30, true, Ziel::text, objekte::PushMb_Kegel},
    {15, 407, 30, true, Ziel::titel, objekte::FKegel},
    {15, 408, 30, true, Ziel::text, objekte::RdbnKegel_V},
    {15, 409, 30, true, Ziel::text, objekte::RdbnKegel_W},
    {15, 410, 30, true, Ziel::text, objekte::SttKegel_Z},
    {15, 411, 30, true, Ziel::text, objekte::SttKegel_N},
    {15, 412, 30, true, Ziel::text, objekte::SttKegel_W},
    {15, 413, 30, true, Ziel::text, objekte::PushKegel_Abbruch},
    {15, 414, 30, true, Ziel::text, objekte::ChkC6_Zw},
    {15, 415, 30, true, Ziel::text, objekte::SttC6_ZwGroesse},
    {15, 416, 30, true, Ziel::text, objekte::SttC6_ZwGrenze},
    {15, 417, 30, true, Ziel::text, objekte::PushC6_ZwOK},
    {15, 418, 30, true, Ziel::text, objekte::PushC6_ZwZurueck},
    // The method list of the parameter screen, item by item.
    {15, 430, 60, true, Ziel::text, objekte::PopVerfahren, 1},
    {15, 431, 60, true, Ziel::text, objekte::PopVerfahren, 2},
    {15, 432, 60, true, Ziel::text, objekte::PopVerfahren, 3},
    {15, 433, 60, true, Ziel::text, objekte::PopVerfahren, 4},
    {15, 434, 60, true, Ziel::text, objekte::PopVerfahren, 5},
    {15, 435, 60, true, Ziel::text, objekte::PopVerfahren, 6},
    {15, 436, 60, true, Ziel::text, objekte::PopVerfahren, 7},
    {15, 437, 60, true, Ziel::text, objekte::PopVerfahren, 8},
    {15, 438, 60, true, Ziel::text, objekte::PopVerfahren, 9},
    {15, 439, 60, true, Ziel::text, objekte::PopVerfahren, 10},
    {15, 440, 60, true, Ziel::text, objekte::PopVerfahren, 11},
    {15, 441, 60, true, Ziel::text, objekte::PopVerfahren, 12},
    {15, 442, 60, true, Ziel::text, objekte::PopVerfahren, 13},
    {15, 443, 60, true, Ziel::text, objekte::PopVerfahren, 14},
    {15, 444, 60, true, Ziel::text, objekte::PopVerfahren, 15},
    {15, 445, 60, true, Ziel::text, objekte::PopVerfahren, 16},
    {15, 446, 60, true, Ziel::text, objekte::PopVerfahren, 17},
    {15, 447, 60, true, Ziel::text, objekte::PopVerfahren, 18},
    {15, 448, 60, true, Ziel::text, objekte::PopVerfahren, 19},
    // The norm categories of the gauge selection, item by item.
    {15, 460, 30, true, Ziel::text, objekte::PopbNormkategorie, 1},
    {15, 461, 30, true, Ziel::text, objekte::PopbNormkategorie, 2},
    {15, 462, 30, true, Ziel::text, objekte::PopbNormkategorie, 3},
    {15, 463, 30, true, Ziel::text, objekte::PopbNormkategorie, 4},
    {15, 464, 30, true, Ziel::text, objekte::PopbNormkategorie, 5},
    {15, 465, 30, true, Ziel::text, objekte::PopbNormkategorie, 6},
    {15, 466, 30, true, Ziel::text, objekte::PopbNormkategorie, 7},
    {15, 467, 30, true, Ziel::text, objekte::PopbNormkategorie, 8},
    {15, 468, 30, true, Ziel::text, objekte::PopbNormkategorie, 9},
    {15, 469, 30, true, Ziel::text, objekte::PopbNormkategorie, 10},
    {15, 470, 30, true, Ziel::text, objekte::PopbNormkategorie, 11},
    // The instrument types of the instrument change from the third on (the
    // first two take their texts from the first section).
    {15, 480, 40, true, Ziel::text, objekte::PopInst7, 3},
    {15, 481, 40, true, Ziel::text, objekte::PopInst7, 4},
    {15, 482, 40, true, Ziel::text, objekte::PopInst7, 5},
    {15, 483, 40, true, Ziel::text, objekte::PopInst7, 6},
    {15, 484, 40, true, Ziel::text, objekte::PopInst7, 7},
    {15, 485, 40, true, Ziel::text, objekte::PopInst7, 8},
    {15, 486, 40, true, Ziel::text, objekte::PopInst7, 9},
    {15, 487, 40, true, Ziel::text, objekte::PopInst7, 10},
    // The Z sources of the instrument change (the first item is none).
    {15, 510, 30, true, Ziel::text, objekte::PopInst_Z, 2},
    {15, 511, 30, true, Ziel::text, objekte::PopInst_Z, 3},
    {15, 512, 30, true, Ziel::text, objekte::PopInst_Z, 4},
    {15, 513, 30, true, Ziel::text, objekte::Mi_FSet2},
    // The captions of the measuring system's set-up lists.
    {15, 514, 30, true, Ziel::text, objekte::SttFSet3_1},
    {15, 515, 30, true, Ziel::text, objekte::SttFSet3_2},
    {15, 516, 30, true, Ziel::text, objekte::SttFSet3_3},
    {15, 517, 30, true, Ziel::text, objekte::SttFSet3_4},
    {15, 518, 30, true, Ziel::text, objekte::SttFSet3_5},
    // The readings per point and the chart switch of the measuring-means
    // display.
    {15, 550, 30, true, Ziel::text, objekte::SttRecMessungen},
    {15, 551, 20, true, Ziel::text, objekte::CbRecGrafik},
    // The sine-table window of the configuration menu.
    {15, 552, 20, true, Ziel::titel, objekte::FConfSinus},
    {15, 553, 20, true, Ziel::text, objekte::MDaso3_Sinus},
    {15, 554, 30, true, Ziel::text, objekte::SttFConfSinus_1},
    {15, 555, 20, true, Ziel::text, objekte::PushFConfSinus_OK},
    {15, 556, 20, true, Ziel::text, objekte::PushFConfSinus_Ab},
    // Die Titel der Fenster.
    {15, 600, 30, true, Ziel::titel, objekte::FChangeTol},
    {15, 601, 30, true, Ziel::titel, objekte::FConf1},
    {15, 602, 30, true, Ziel::titel, objekte::FConf10},
    {15, 603, 30, true, Ziel::titel, objekte::FConf11},
    {15, 604, 30, true, Ziel::titel, objekte::FConf12},
    {15, 605, 30, true, Ziel::titel, objekte::FConf13},
    {15, 606, 30, true, Ziel::titel, objekte::FConf1_Op},
    {15, 607, 30, true, Ziel::titel, objekte::FConf1_T},
    {15, 608, 30, true, Ziel::titel, objekte::FConf1_T2},
    {15, 609, 30, true, Ziel::titel, objekte::FConf2},
    {15, 610, 30, true, Ziel::titel, objekte::FConf3},
    {15, 611, 30, true, Ziel::titel, objekte::FConf4},
    {15, 612, 30, true, Ziel::titel, objekte::FConf5},
    {15, 613, 30, true, Ziel::titel, objekte::FConf5_6},
    {15, 614, 30, true, Ziel::titel, objekte::FConf6},
    {15, 615, 30, true, Ziel::titel, objekte::FConf7},
    {15, 616, 30, true, Ziel::titel, objekte::FConf8},
    {15, 617, 30, true, Ziel::titel, objekte::FConf9},
    {15, 618, 30, true, Ziel::titel, objekte::FConf91},
    {15, 619, 30, true, Ziel::titel, objekte::FConf9_A},
    {15, 620, 30, true, Ziel::titel, objekte::FCorr},
    {15, 621, 30, true, Ziel::titel, objekte::FCsv},
    {15, 622, 30, true, Ziel::titel, objekte::FEin4},
    {15, 623, 30, true, Ziel::titel, objekte::FEin6},
    {15, 624, 30, true, Ziel::titel, objekte::FFnstP1},
    {15, 625, 30, true, Ziel::titel, objekte::FInst},
    {15, 626, 30, true, Ziel::titel, objekte::FKopftexte},
    {15, 627, 30, true, Ziel::titel, objekte::FLehrenwahl},
    {15, 628, 30, true, Ziel::titel, objekte::FLoad},
    {15, 629, 30, true, Ziel::titel, objekte::FPruefmittel},
    {15, 630, 30, true, Ziel::titel, objekte::FRecMM},
    {15, 631, 30, true, Ziel::titel, objekte::FRecOpt},
    {15, 632, 30, true, Ziel::titel, objekte::FReferenz},
    {15, 633, 30, true, Ziel::titel, objekte::FSet1},
    {15, 634, 30, true, Ziel::titel, objekte::FSet2},
    {15, 635, 30, true, Ziel::titel, objekte::FSet3},
    {15, 636, 30, true, Ziel::titel, objekte::FSet5},
    {15, 637, 30, true, Ziel::titel, objekte::FSet7},
    {15, 638, 30, true, Ziel::titel, objekte::FSet8},
    {15, 639, 30, true, Ziel::titel, objekte::FSetA},
    {15, 640, 30, true, Ziel::titel, objekte::FSp_A},
    {15, 641, 30, true, Ziel::titel, objekte::FSp_Ggg},
    {15, 642, 30, true, Ziel::titel, objekte::FStore_DBEING},
    {15, 643, 30, true, Ziel::titel, objekte::FStore_L},
    {15, 644, 30, true, Ziel::titel, objekte::FStore_PRK},
    {15, 645, 30, true, Ziel::titel, objekte::FStore_PRN},
    {15, 646, 30, true, Ziel::titel, objekte::FWarnung},
    {15, 647, 30, true, Ziel::titel, objekte::W_GggSteigung},
    {15, 648, 30, true, Ziel::titel, objekte::W_Mb_A},
    {15, 649, 30, true, Ziel::titel, objekte::W_Mb_T},
    // The option screens: series, series export, zero and inclination,
    // print and numbers, calibration certificate, mean output; the
    // record window's go/no-go values and the keys of laser comparison
    // and spreadsheet start.
    {15, 700, 58, true, Ziel::titel, objekte::FSerie},
    {15, 701, 58, true, Ziel::titel, objekte::FMessreihe},
    {15, 702, 58, true, Ziel::titel, objekte::FNullpunkt},
    {15, 703, 58, true, Ziel::titel, objekte::FDruck},
    {15, 704, 58, true, Ziel::titel, objekte::FKalibrierschein},
    {15, 705, 58, true, Ziel::titel, objekte::FMittelwert},
    {15, 706, 58, true, Ziel::text, objekte::MDaso_Optionen},
    {15,
     707,
     58,
     true,
     Ziel::text,
     {objekte::PushSerieEnde, objekte::PushMessreiheEnde, objekte::PushNullEnde,
      objekte::PushDruckEnde, objekte::PushKopfEnde, objekte::PushMittelEnde}},
    {15, 708, 58, true, Ziel::text, objekte::SttSerie1},
    {15, 709, 58, true, Ziel::text, objekte::SttSerie2},
    {15, 710, 58, true, Ziel::text, objekte::PushSerieStart},
    {15, 711, 58, true, Ziel::wert, objekte::KeineSerie},
    {15, 712, 58, true, Ziel::text, objekte::SttMessreihe1},
    {15, 713, 58, true, Ziel::text, objekte::PushMessreihePruefen},
    {15, 714, 58, true, Ziel::text, objekte::PushMessreiheSchreiben},
    {15, 715, 58, true, Ziel::text, objekte::PushMessreiheLeeren},
    {15, 716, 58, true, Ziel::wert, objekte::MessreiheLeer},
    {15, 717, 58, true, Ziel::wert, objekte::MessreiheBelegt},
    {15, 718, 58, true, Ziel::text, objekte::PushNextAReihe},
    {15, 719, 58, true, Ziel::text, objekte::PushNullAnzeige},
    {15, 720, 58, true, Ziel::text, objekte::PushNullZ},
    {15, 721, 58, true, Ziel::text, objekte::SttNullWert},
    {15, 722, 58, true, Ziel::text, objekte::PushNullSetzen},
    {15, 723, 58, true, Ziel::text, objekte::SttNeigung},
    {15, 724, 58, true, Ziel::text, objekte::PushNeigung1},
    {15, 725, 58, true, Ziel::text, objekte::PushNeigung2},
    {15, 726, 58, true, Ziel::text, objekte::PushNeigungWinkel},
    {15, 727, 58, true, Ziel::text, {objekte::PushNeigungUeb, objekte::PushKopfDatum}},
    {15, 728, 58, true, Ziel::text, objekte::PushNeigungEin},
    {15, 729, 58, true, Ziel::text, objekte::PushNeigungAus},
    {15, 730, 58, true, Ziel::text, objekte::SttDruck1},
    {15, 731, 58, true, Ziel::text, objekte::SttDruck2},
    {15, 732, 58, true, Ziel::text, objekte::SttDruck3},
    {15, 733, 58, true, Ziel::text, objekte::SttDruck4},
    {15, 734, 58, true, Ziel::text, objekte::CbDruckKomma},
    {15, 735, 58, true, Ziel::text, objekte::CbDruckSort},
    {15, 736, 58, true, Ziel::text, objekte::CbDruckKopf},
    {15, 737, 58, true, Ziel::text, objekte::CbDruckFuss},
    {15, 738, 58, true, Ziel::text, objekte::CbDruckDritt},
    {15, 739, 58, true, Ziel::text, {objekte::PushDruckOK, objekte::PushKopfOK}},
    {15, 740, 58, true, Ziel::text, objekte::SttDruckCsv},
    {15, 741, 58, true, Ziel::text, objekte::PushDruckCsvEin},
    {15, 742, 58, true, Ziel::text, objekte::PushDruckCsvAus},
    {15, 743, 58, true, Ziel::text, objekte::SttKopfKennung0},
    {15, 744, 58, true, Ziel::text, objekte::SttKopfMonate},
    {15, 745, 58, true, Ziel::text, objekte::SttKopfBis0},
    {15, 746, 58, true, Ziel::text, objekte::SttKopfDatum0},
    {15, 747, 58, true, Ziel::text, objekte::PushKopfHeute},
    {15, 748, 58, true, Ziel::text, objekte::SttKopfAuftrag},
    {15,
     749,
     58,
     true,
     Ziel::nummeriert,
     {objekte::SttKopfKurz1, objekte::SttKopfKurz2, objekte::SttKopfKurz3, objekte::SttKopfKurz4,
      objekte::SttKopfKurz5}},
    {15, 750, 58, true, Ziel::text, objekte::SttKopfUnsicherheit},
    {15, 751, 58, true, Ziel::text, objekte::SttKopfFrei},
    {15, 752, 58, true, Ziel::text, objekte::SttMittelPunkt},
    {15, 753, 58, true, Ziel::text, objekte::PushMittelEin},
    {15, 754, 58, true, Ziel::text, objekte::PushMittelAus},
    {15, 755, 58, true, Ziel::text, objekte::SttMittelStellen},
    {15, 756, 58, true, Ziel::text, objekte::PushMittelSenden},
    {15, 757, 58, true, Ziel::text, objekte::PushMittelAusgabeEin},
    {15, 758, 58, true, Ziel::text, objekte::PushMittelAusgabeAus},
    {15, 759, 58, true, Ziel::text, objekte::SttNottel},
    {15, 760, 58, true, Ziel::text, objekte::PushNottelExport},
    {15, 761, 58, true, Ziel::text, objekte::PushLaserVergleich},
    {15, 762, 58, true, Ziel::text, objekte::PbExcel_Start},
    {15, 763, 58, true, Ziel::text, objekte::PushDBEING_Laden},
    {15, 764, 58, true, Ziel::titel, objekte::FLaserCheck},
    {15, 765, 58, true, Ziel::text, objekte::SttLcAnfang},
    {15, 766, 58, true, Ziel::text, objekte::SttLcEnde},
    {15, 767, 58, true, Ziel::text, objekte::SttLcSchritt},
    {15, 768, 58, true, Ziel::text, objekte::SttLcAnzahl},
    {15, 769, 58, true, Ziel::text, objekte::SttLcGrenze},
    {15, 770, 58, true, Ziel::text, objekte::SttLcLaser},
    {15, 771, 58, true, Ziel::text, objekte::SttLcNummer},
    {15, 772, 58, true, Ziel::text, objekte::SttLcGeraet},
    {15, 773, 58, true, Ziel::text, objekte::SttLcGeraetNr},
    {15, 774, 58, true, Ziel::text, objekte::SttLcPruefer},
    {15, 775, 58, true, Ziel::text, objekte::SttLcDatei},
    {15, 776, 58, true, Ziel::text, objekte::CbLcPruefung},
    {15, 777, 58, true, Ziel::text, {objekte::PushLcOK, objekte::PushTastOK}},
    {15, 778, 58, true, Ziel::text, {objekte::PushLcEnde, objekte::PushTastEnde}},
    {15, 779, 58, true, Ziel::text, objekte::PushLaserKorrEinst},
    {15, 780, 58, true, Ziel::text, objekte::SttFSet5_M},
    {15, 781, 58, true, Ziel::text, objekte::MDaso5_Japan1},
    {15, 782, 58, true, Ziel::text, objekte::MDaso5_Japan0},
    {15, 783, 58, true, Ziel::titel, objekte::FTastereinst},
    {15, 784, 58, true, Ziel::text, objekte::CbTastBetrieb},
    {15, 785, 58, true, Ziel::text, objekte::SttTastAntast},
    {15, 786, 58, true, Ziel::text, objekte::SttTastRichtung},
    {15,
     787,
     58,
     true,
     Ziel::nummeriert,
     {objekte::SttTastPar1, objekte::SttTastPar2, objekte::SttTastPar3, objekte::SttTastPar4,
      objekte::SttTastPar5}},
    {15, 788, 58, true, Ziel::text, objekte::SttTastTeiler},
    {15, 789, 58, true, Ziel::text, objekte::PushTastLesen},
    {15, 790, 58, true, Ziel::text, objekte::StFInstZusatz},
    {15, 791, 58, true, Ziel::text, objekte::SttMb_Messungen},
    {15, 792, 58, true, Ziel::text, objekte::CbMeasZweiteAchse},
    {15, 800, 44, true, Ziel::titel, objekte::GboxFConf1_Tab},
    {15, 801, 34, true, Ziel::titel, objekte::GboxFConf1_Listen},
    {15, 830, 58, true, Ziel::titel, objekte::GboxSetBEinst},
    {15, 831, 58, true, Ziel::text, objekte::CbSetBSuche},
    {15, 832, 58, true, Ziel::text, objekte::CbSetBFuenf},
    {15, 833, 58, true, Ziel::text, objekte::SttFSetA_Folge},
    {15, 834, 58, true, Ziel::text, objekte::SttFSetA_Schritt},
    {15, 835, 58, true, Ziel::text, objekte::RdbnSetBGruppe1},
    {15, 836, 58, true, Ziel::text, objekte::RdbnSetBGruppe2},
    {15, 837, 58, true, Ziel::text, objekte::RdbnSetBGruppe3},
    {15, 838, 58, true, Ziel::text, objekte::SttSetBAuswertung},
    {15, 839, 58, true, Ziel::wert, objekte::SatzPunkte},
    {15, 840, 58, true, Ziel::text, objekte::SttSetBNormal},
    {15, 841, 58, true, Ziel::text, objekte::CbDBEING_Auto},
    // Die Ländereinstellungen eines Windows dieser Sprache: Reihenfolge und
    // Trennzeichen des Datums, Uhr und Zeittrenner, Vor- und Nachmittag; sie
    // gelten, wo win.ini sie nicht nennt.
    {15, 900, 1, true, Ziel::land, {}, 0, "", {}, "iDate"},
    {15, 901, 1, true, Ziel::land, {}, 0, "", {}, "sDate"},
    {15, 902, 1, true, Ziel::land, {}, 0, "", {}, "iTime"},
    {15, 903, 1, true, Ziel::land, {}, 0, "", {}, "sTime"},
    {15, 904, 5, true, Ziel::land, {}, 0, "", {}, "s1159"},
    {15, 905, 5, true, Ziel::land, {}, 0, "", {}, "s2359"},
    {0, 0, 0, false, Ziel::schliessen},
};
// Die Tabellen, beim Laden gebaut und nie geändert, für die Zustandsprüfung gemerkt.
const bool zustand_gemerkt = kuvxp::zustand().keep_constant(erste_gruppe, zweite_gruppe);

// Öffnet die Datei (wenn nötig) und sucht den Abschnitt; true gefunden.
bool abschnitt(const char* pfad, int nummer) {
  // The first argument steers sprachelesen: 0 here asks for a section, -1 in schliessen closes the
  // file, and a positive number in lesen asks for that entry. It is passed by address, so each
  // helper gives it a local variable of its own instead of a constant.
  int nr = 0;
  char name[260];
  // sprachelesen takes its text argument as a writable buffer, the same parameter through which
  // lesen receives entry texts. The constant path is therefore copied into a local array first,
  // and the caller's string cannot be changed by the call.
  plat::copy_text(name, pfad);
  // The section number goes in twice, once by address and once by value; the value is copied
  // before the call begins, so a write through the pointer cannot alter it. The reader reports
  // success as 0, which is turned into true here. ISSpracheAnwenden, SprachdateiVollstaendig and
  // ISTexteTyp14 test this result, while the opening rows of the tables drop it.
  return sprachelesen(&nr, name, &nummer, nummer, 0, 0) == 0;
}

// Schließt die Sprachdatei.
void schliessen() {
  // Closing also serves as rewinding. The reader only moves forward, so after a close the next
  // call of abschnitt starts at the beginning of the path it is given. This is why the callers
  // close before the first section as well as after the last one: a file or position left by an
  // earlier reader must not carry over.
  int nr = -1;
  int zeile = 0;
  // Closing needs no text, but the parameter is a writable pointer; one local zero byte serves for
  // it, so no caller's buffer is involved.
  char leer[1] = {0};
  sprachelesen(&nr, leer, &zeile, 0, 0, 0);
}

// Liest Zeile zeile eines Eintrags mit der Breite in den Puffer (Platz für
// arbeit_groesse Zeichen); true, wenn der Eintrag da war.
bool lesen(int nummer, char* puffer, int breite, bool kuerzen, int zeile = 1, int zeilen = 1) {
  // The limit protects the write to puffer[breite] further down. With 184 bytes the last valid
  // index is 183, so a width of 184 or more becomes 183, and the terminator lands in the last
  // byte. Smaller widths, such as the 55 of the main title, pass unchanged. Callers must hand over
  // a buffer of at least breite + 1 bytes.
  if (breite >= arbeit_groesse) breite = arbeit_groesse - 1;
  int nr = nummer;
  int z = zeile;
  // The buffer starts out empty, so if the reader leaves it untouched the caller finds an empty
  // text in it rather than the text of the row before or uninitialised bytes.
  puffer[0] = '\0';
  bool da = sprachelesen(&nr, puffer, &z, zeilen, breite, kuerzen ? 1 : 0) == 0;
  // This bounds the text to breite characters whatever the reader has written: with a width of 12,
  // index 12 becomes the end. A shorter text already ends before that and is not changed by it.
  // The write happens for a missing entry too, which is harmless because the limit above keeps the
  // index inside the buffer.
  puffer[breite] = '\0';
  return da;
}

// Ruft f für jedes Objekt des Eintrags auf, mit seiner Nummer ab 1.
template <typename F>
void je_objekt(const Namen& namen, F f) {
  // The order of the names in a row carries meaning, because the number handed to f is the
  // position plus one. Ziel::nummeriert prints it into the text and Ziel::zeilen uses it as the
  // line to read, so moving a name within such a row changes which text it gets. With no names f
  // is not called at all.
  for (int n = 0; n < namen.anzahl; ++n) f(namen.name[n], n + 1);
}

// Text mit Anhang, begrenzt auf den Arbeitspuffer.
std::string mit(const char* text, const char* anhang) {
  // The joined text is built in a fixed buffer of 184 bytes, so text and suffix together keep to
  // the length limit of a single entry. The result is returned as a std::string of its own, which
  // lets callers nest two calls or pass text on after this buffer is gone.
  char puffer[arbeit_groesse];
  plat::copy_text(puffer, text);
  plat::append_text(puffer, anhang);
  return puffer;
}

// Setzt text an der Stelle index in jedes Objekt der Namensliste.
void setze_texte(const Namen& namen, const std::string& text, int index) {
  // Passing no names is allowed and does nothing, which lets Ziel::programm call this without a
  // test even though most of its rows name no object. The index goes unchanged to SetzeText, so it
  // is the same for each object of the row.
  je_objekt(namen, [&](const char* name, int) { SetzeText(name, text.c_str(), index); });
}

// Der Puffer, in den flv_LanguageLehre die Texte der Lehrenseite liest.
char lehrenpuffer[160];
// The buffer is registered with the state keeper like the program texts, so that what a language
// change leaves in it does not carry over from one test case to the next.
const bool lehrenpuffer_gemerkt = kuvxp::zustand().keep(lehrenpuffer);

// Führt einen Eintrag der Ablauftabelle aus.
void ausfuehren(const Eintrag& e, const char* pfad) {
  // One buffer serves the whole row. For most targets it is filled once below and then spread to
  // the objects; only Ziel::zeilen refills it for each object. SetzeText and its relatives are
  // handed this local memory, so the text has to be used before the function returns.
  char t[arbeit_groesse];
  // The targets in this first switch read no entry through lesen and must leave before the shared
  // read further down. Their rows carry number 0 and width 0, and number 0 given to sprachelesen
  // would mean selecting a section, not reading a text.
  switch (e.ziel) {
    // A missing section does not stop the table; the run goes on with the next row, and each row
    // is judged by its own read. Within one opened file the sections have to rise, because the
    // reader does not go back.
    case Ziel::oeffnen: abschnitt(pfad, e.abschnitt); return;
    // A closing row is needed wherever the table returns to a lower section. In zweite_gruppe,
    // section 12 is followed by section 8 again, and the closing row between them makes the reader
    // start from the top; without it the search for section 8 would begin behind it.
    case Ziel::schliessen: schliessen(); return;
    case Ziel::lehre: {
      // The place of this row matters: it stands directly after the opening of section 4 and
      // before entry 6, the first entry of that section which the table reads itself. The buffer
      // has static storage, unlike t, so its address stays valid after the call and its content
      // lasts until something writes it again.
      flv_LanguageLehre(pfad, lehrenpuffer);
      return;
    }
    default: break;
  }
  if (e.ziel == Ziel::zeilen) {
    je_objekt(e.objekte, [&](const char* name, int zeile) {
      // Each line is tested separately: if one cannot be read, its object keeps its present text
      // and the remaining lines are still tried.
      if (lesen(e.nummer, t, e.breite, e.kuerzen, zeile, 3)) SetzeText(name, t, 0);
    });
    return;
  }
  // This early return is what keeps the old text when an entry is missing. lesen has blanked t by
  // then, and going on would overwrite objects and program texts with an empty string or with a
  // bare suffix such as " ...".
  if (!lesen(e.nummer, t, e.breite, e.kuerzen)) return;
  // Composed texts need a second buffer because t is itself an argument of the formatting; writing
  // the result into the memory it is read from would be undefined behaviour in vsnprintf. Targets
  // that combine several texts write into this one and leave t intact for the next pass of a loop.
  char zeile[arbeit_groesse];
  switch (e.ziel) {
    case Ziel::programm:
      // The row carries the address and the size of its field in programmtexte, and the copy is
      // bounded by that size, not by the width of the row. Anyone who widens such a row must
      // therefore look at the size of the field as well.
      plat::copy_text(e.programm.text, e.programm.groesse, t);
      // Most rows of this kind name no object, and then this does nothing. Entry 320 of section 1
      // uses both halves: its text goes into sortimentsart[6] and onto SttFConf13_1.
      setze_texte(e.objekte, t, 0);
      break;
    // The width of the row limits only the text from the file; the suffix comes on top. Entry 63
    // of section 1 is read with 12 characters and gets the 6 characters of "  - F9", so the button
    // can receive up to 18. The index selects the item in list objects: entries 133 to 135 of
    // section 15 fill items 1 to 3 of PopFSet1_Art.
    case Ziel::text: setze_texte(e.objekte, mit(t, e.anhang), e.index); break;
    case Ziel::titel:
      je_objekt(e.objekte, [&](const char* name, int) { SetzeTitle(name, t, 0); });
      break;
    case Ziel::wert:
      // These rows store the text as the value of the object and leave its visible text alone.
      // Rows for messages such as KeineSerie and NeustartHinweis use this, so changing their
      // target to Ziel::text would put the translation where readers of the value do not find it.
      je_objekt(e.objekte, [&](const char* name, int) { SetzeValueText(name, t); });
      break;
    case Ziel::nummeriert:
      je_objekt(e.objekte, [&](const char* name, int n) {
        // One entry of the file labels a whole series. If entry 196 of section 1 read "Wire",
        // SttFConf4_3 would get "Wire 1" and SttFConf4_7, the fifth name, "Wire 5". The digits in
        // the object names play no part; only the position in the row counts.
        text_formatieren(zeile, sizeof zeile, "%s %d", t, n);
        SetzeText(name, zeile, 0);
      });
      break;
    case Ziel::kanaele:
      for (int k = 0; k < 4; ++k) {
        // The channel number is added here, so the file holds just the word. With the row's width
        // of 9 the longest result has 9 + 3 = 12 characters, which fits the length of 13 that
        // TextAufrufBinden declares for the record field .T3. A wider row would break that
        // agreement.
        text_formatieren(zeile, sizeof zeile, "%s X%d", t, k + 1);
        plat::copy_text(programmtexte.kanaltext[k], zeile);
      }
      break;
    case Ziel::mm:
      // The unit is stored before it is used elsewhere: Ziel::mikro in the second group appends
      // laengeneinheit[0] to its own text. Entry 273 of section 1 therefore has to be applied
      // before entry 3 of section 6, which the order of the two groups ensures.
      plat::copy_text(programmtexte.laengeneinheit[0], t);
      // Only the unit comes from the file; the two numbers are fixed in the code, so with "mm" the
      // objects show "0.010 mm" and, from the next line, "0.008 mm". The objects are named here
      // because the row has a single name list and could not tell the two values apart.
      setze_texte({objekte::RdbnFSet2_12, objekte::RdbnFSet2_22}, mit("0.010 ", t), 0);
      setze_texte({objekte::RdbnFSet2_11, objekte::RdbnFSet2_21}, mit("0.008 ", t), 0);
      break;
    case Ziel::listen: {
      char gepolstert[16];
      // The word is padded with blanks to 15 characters so that the bracket starts in the same
      // column in the three lists that use it. The buffer holds exactly those 15 and the
      // terminator, which matches the row's width of 15; a wider row would be cut here.
      // "Sortiment" with its 9 letters gets 6 blanks before "(1...3)".
      text_formatieren(gepolstert, sizeof gepolstert, "%-15s", t);
      // List 1 is the exception: it takes the unpadded word and the range 1...6, for example
      // "Sortiment (1...6)". Lists 0, 2 and 3 take the padded word and 1...3. The index order is
      // the one ProgrammtexteVorgeben uses for its defaults.
      for (int k = 0; k < 4; ++k)
        plat::copy_text(programmtexte.sortimentsliste[k],
                        mit(k == 1 ? t : gepolstert, k == 1 ? " (1...6)" : "(1...3)").c_str());
      break;
    }
    case Ziel::mikro:
      setze_texte(e.objekte, t, 0);
      // SttC9_7 is composed rather than copied: from the entry "\xB5m" and the unit "mm" it
      // becomes "\xB5m/100mm". The string returned by the inner call lives until the end of the
      // whole statement, so the pointer taken from it stays valid while the outer call reads it.
      setze_texte(objekte::SttC9_7, mit(mit(t, "/100").c_str(), programmtexte.laengeneinheit[0]),
                  0);
      break;
    case Ziel::grad:
      // The entry is read two characters wide, so a one-character sign followed by a blank would
      // otherwise be stored with that blank and leave a gap wherever it is printed. If the second
      // character is something else, both are kept.
      if (t[1] == ' ') t[1] = '\0';
      plat::copy_text(programmtexte.gradzeichen, t);
      break;
    case Ziel::eins_mm: {
      je_objekt(e.objekte, [&](const char* name, int n) {
        if (n == 1) SetzeText(name, t, 0);
      });
      char gekuerzt[arbeit_groesse];
      plat::copy_text(gekuerzt, t);
      ohne_leerzeichen(gekuerzt);
      // The text that remains on each object of the row, the first included, is the shortened one
      // with " (mm)" behind it. The bracket is a fixed string and does not follow laengeneinheit,
      // so a change to the unit text does not reach these labels.
      setze_texte(e.objekte, mit(gekuerzt, " (mm)"), 0);
      break;
    }
    // The row supplies the key, for example "iDate" for entry 900 of section 15, and the file
    // supplies the value. This only records a default; ISSpracheAnwenden calls
    // fnv_IntlEinstellungen after the whole second table, when the six defaults have been offered.
    case Ziel::land: plat::set_profile_default("intl", e.schluessel, t); break;
    case Ziel::methoden_a:
      // Entries 76 and 77 of section 6 together fill items 1 to 7 of Pop_EmMv. This one writes
      // items 1, 4 and 7, where the number before the word is 1 or there is no number; the
      // following entry writes the items with 2 and 3. The word is also kept in programmtexte for
      // other users.
      plat::copy_text(programmtexte.text_a, t);
      // This line uses two texts read earlier: verfahren_p from entry 21 of the same section and
      // kurztext_t from entry 317 of section 1. Both rows must therefore stay ahead of this one.
      // With "P" and "T" item 1 reads "P1 - T".
      text_formatieren(zeile, sizeof zeile, "%s1 - %s", programmtexte.verfahren_p, programmtexte.kurztext_t);
      SetzeText(objekte::Pop_EmMv, zeile, 1);
      // With "P" in verfahren_p and "wire" as the entry, item 4 becomes "P2 - ISO, 1 wire", and
      // the statement after next gives item 7 "P3 - ISO, 1 wire". The digit behind verfahren_p is
      // part of the format string, not of the language file.
      text_formatieren(zeile, sizeof zeile, "%s2 - ISO, 1 %s", programmtexte.verfahren_p, t);
      SetzeText(objekte::Pop_EmMv, zeile, 4);
      text_formatieren(zeile, sizeof zeile, "%s3 - ISO, 1 %s", programmtexte.verfahren_p, t);
      SetzeText(objekte::Pop_EmMv, zeile, 7);
      break;
    case Ziel::methoden_b: {
      plat::copy_text(programmtexte.text_b, t);
      // Each line of this local table pairs an item of Pop_EmMv with its format. With "P" and
      // "wires" item 2 reads "P2 - ISO, 3 wires", item 3 "P2 - ISO, 2 wires", item 5 "P3 - ISO, 3
      // wires" and item 6 "P3 - ISO, 2 wires". The gaps at 1, 4 and 7 belong to the case above, so
      // an added item must be fitted into both.
      const struct {
        int index;
        const char* form;
      } zeilen_b[] = {{2, "%s2 - ISO, 3 %s"}, {3, "%s2 - ISO, 2 %s"}, {5, "%s3 - ISO, 3 %s"}, {6, "%s3 - ISO, 2 %s"}};
      for (const auto& z : zeilen_b) {
        // The formats come from the table, so the compiler cannot be relied on to check them
        // against the arguments. Each must contain exactly two %s, first for verfahren_p and then
        // for the word just read.
        text_formatieren(zeile, sizeof zeile, z.form, programmtexte.verfahren_p, t);
        SetzeText(objekte::Pop_EmMv, zeile, z.index);
      }
      break;
    }
    // Ziel::lesen ends up here: entry 148 of section 1 is read by the shared call above, which
    // moves the reader past it, and its text is then dropped.
    default: break;
  }
}

// Das Attribut, in das die Tabelle einen Text eines Objekts schreibt: das
// ihrer Gruppe; der Ersatztext "Stfrei" ist eine Meldung und hat nur seinen
// Text, er nimmt jeden Text der Tabelle als .text.
int tabellen_attribut(const char* objekt, int gruppen_attribut) {
  // The names are compared by content, so the test also holds when the table of the language
  // library keeps its own copy of the string. Every other object keeps the attribute of its group.
  return std::strcmp(objekt, objekte::Stfrei) == 0 ? AT_text : gruppen_attribut;
}

// Die Tabelle der Sprachbibliothek: Satz r erhält Eintrag r + 1 des
// Abschnitts 1 mit seiner Breite, auf jedes seiner Objekte mit dem Attribut
// seiner Gruppe.
void tabelle_anwenden() {
  // The caller must have opened section 1 immediately before, because this function selects no
  // section itself. It reads upward through the entries, so on return the reader stands somewhere
  // inside the section and cannot be used for a lower entry without closing.
  char t[arbeit_groesse];
  DialogtexteDurchgehen([&](int eintrag, const sprachstruct& satz) {
    // The return leaves only the function called for this record, so a missing entry skips the
    // objects of one record and the walk goes on with the next. The width comes from the language
    // library and not from the tables here; lesen caps it at 183, which keeps t from overflowing.
    if (!lesen(eintrag, t, satz.breite, true)) return;
    SatzobjekteDurchgehen(satz, [&](const char* objekt, int attribut) {
      // One read serves all objects of the record, but the attribute is chosen for each object,
      // since the objects can belong to different groups. The rows of the two fixed tables run
      // later and replace what this sets where they name the same object and attribute.
      SetzeAttr(objekt, t, 0, tabellen_attribut(objekt, attribut));
    });
  });
}

// Ersetzt ziel durch eine ganze Kopie von quelle: erst in eine temporäre
// Datei, dann umbenannt, so dass ziel nie halb geschrieben ist. true kopiert.
bool ganz_kopieren(const char* ziel, const char* quelle) {
  // Binary mode keeps the copy byte for byte, without any conversion of line ends. A missing
  // source ends the function before the target has been touched, so the previous copy survives.
  FILE* ein = plat::open_file(quelle, "rb");
  if (!ein) return false;
  // The whole source is held in memory and its file is closed before the target is written. The
  // target is thus replaced only when the complete content is known, and a source that breaks off
  // halfway cannot leave a partial language file behind.
  std::string bytes;
  char puffer[8192];
  size_t n;
  while ((n = std::fread(puffer, 1, sizeof puffer, ein)) > 0) bytes.append(puffer, n);
  // fread returns 0 at the end of the file and also after a read error, so the loop alone cannot
  // tell the two apart. The error flag has to be queried before fclose, because the stream may not
  // be used afterwards.
  const bool gelesen = !std::ferror(ein);
  std::fclose(ein);
  // After a read error the left side is false and the write is not attempted, so the old target
  // stays. An empty source file is not an error here: it is copied as an empty file, and its lack
  // of sections is noticed only when it is applied.
  return gelesen && plat::write_file_replacing(ziel, {{bytes.data(), bytes.size()}});
}

}  // namespace

// Die festen Einträge der ersten Gruppe (siehe sprache.h).
std::span<const Eintrag> FesteEintraegeVorher() { return erste_gruppe; }

// Die festen Einträge der zweiten Gruppe (siehe sprache.h).
std::span<const Eintrag> FesteEintraegeNachher() { return zweite_gruppe; }

// Formatiert begrenzt in einen Puffer (siehe shell.h).
void text_formatieren(char* ziel, size_t groesse, const char* form, ...) {
  // With no buffer or a size of 0 there is not even room for a terminator, so nothing is written.
  // The format string gets no such test and must be valid.
  if (!ziel || groesse == 0) return;
  va_list argumente;
  va_start(argumente, form);
  // vsnprintf writes at most groesse - 1 characters and then the terminator: with a buffer of 16
  // bytes a text of 20 characters is cut to 15. The returned length is dropped, so callers learn
  // nothing of a cut and have to choose buffer and precision themselves, as the "%.200s" in the
  // messages of the record functions does.
  std::vsnprintf(ziel, groesse, form, argumente);
  va_end(argumente);
}

// Setzt die Programmtexte auf ihre eingebauten Vorgabewerte.
void ProgrammtexteVorgeben() {
  Programmtexte& p = programmtexte;
  // Everything is reset first, so fields that get no default below, such as protokolltitel and
  // ueber_com, fall back to their initial state instead of keeping the last language. The object
  // is assigned in place and not replaced, so the field addresses held by the two tables stay
  // valid.
  p = Programmtexte{};
  plat::copy_text(p.haupttitel, "Measuring program DASO-MS");
  plat::copy_text(p.wiederholtext[0], "Continue");
  plat::copy_text(p.wiederholtext[1], "Repeat");
  // The index order is static maximum, static minimum, dynamic maximum, dynamic minimum. The
  // language file has another order: entries 72 and 73 of section 1 go to places 2 and 3, entries
  // 74 and 75 to places 0 and 1. A change to this order must be repeated in those rows.
  const char* umkehr[4] = {"max", "min", "dyn. max", "dyn. min"};
  for (int i = 0; i < 4; ++i) plat::copy_text(p.umkehrtext[i], umkehr[i]);
  plat::copy_text(p.umkehr_aus, "aus");
  // The places follow the index of sortimentsart, not the entry numbers: entry 162 of section 1
  // goes to place 2 and entry 167 to place 0. Place 5 has no row in the two tables and keeps the
  // text given here. The last text is split after "\xFC" because a hexadecimal escape takes in all
  // hex digits that follow, and the f of "fstift" would otherwise become part of the number.
  const char* arten[7] = {"Dia. of measuring wires / external threads",
                          "Measuring balls / internal threads and tapers",
                          "Gauge blocks",
                          "Measuring ball diameter for gear testing",
                          "Stylus constants for ring testing",
                          "Measuring roll diameter for gear testing",
                          "Pr\xFC" "fstift-Normale"};
  for (int i = 0; i < 7; ++i) plat::copy_text(p.sortimentsart[i], arten[i]);
  // Place 1 alone carries the range 1...6, as in the case Ziel::listen, which replaces these texts
  // once a file supplies entry 38 of section 3. The ranges thus stand in two places and have to be
  // changed together.
  const char* listen[4] = {"Sortiment (1...3)", "Sortiment (1...6)", "Sortiment (1...3)", "Sortiment (1...3)"};
  for (int i = 0; i < 4; ++i) plat::copy_text(p.sortimentsliste[i], listen[i]);
  plat::copy_text(p.tasterkonstante, "Tasterkonstante");
  // The loop counts from 0 and the label from 1, so place 0 holds "Channel X1" and place 3
  // "Channel X4". TextAufrufWahl returns a channel from 1 to 4, and TextAufruf subtracts 1 to
  // reach the same places.
  for (int i = 0; i < 4; ++i) text_formatieren(p.kanaltext[i], sizeof p.kanaltext[i], "Channel X%d", i + 1);
  plat::copy_text(p.laengeneinheit[0], "mm");
  plat::copy_text(p.laengeneinheit[1], "inch");
  // This sign and the two below are single bytes of the Western Windows code page: B5 is the micro
  // sign, B0 the degree sign and B1 plus-minus. Written as escapes they do not depend on the
  // encoding of the source file. The tables have no row for mikrometer or plusminus; gradzeichen
  // is replaced by entry 4 of section 6.
  plat::copy_text(p.mikrometer, "\xB5m");
  plat::copy_text(p.gradzeichen, "\xB0");
  plat::copy_text(p.plusminus, "\xB1");
  plat::copy_text(p.lasermeldung, "No laser reading");
}

namespace {
// Die Vorgabewerte stehen vor dem ersten Aufruf fest; das Zurücksetzen
// zwischen Testfällen belegt sie danach wieder.
const bool vorgegeben =
    (ProgrammtexteVorgeben(), kuvxp::zustand().keep_filler(ProgrammtexteVorgeben));
}  // namespace

// Wählt die Sprachdatei des Index (0 bis 13), ersetzt "lng\last.lng" durch
// eine ganze Kopie und wendet sie an; das Ergebnis von ISSpracheAnwenden,
// -1 für einen anderen Index oder wenn die Kopie misslang (dann bleibt die
// alte Kopie).
int GNLanguage(int index) {
  // The array has 14 names, so 0 to 13 pass and 14 gives -1. The size is cast to int so that the
  // comparison stays signed. The index is a position in sprachdateien, which makes the order of
  // that list part of the interface to the language menu.
  if (index < 0 || index >= static_cast<int>(std::size(sprachdateien))) return -1;
  // Index 1, for instance, copies lng\deutsch.lng. The copy is made before anything is applied, so
  // if it fails, the texts on the screen and the stored file still belong to the same language.
  if (!ganz_kopieren(letzte_sprache, sprachdateien[index])) return -1;
  // The copy is applied, not the chosen file, so this run reads the same bytes that ISSprache0
  // will read at the next start. A -1 from this call differs from the two above in that the copy
  // has already been replaced by then.
  return ISSpracheAnwenden(letzte_sprache);
}

// Ob die Sprachdatei alle Abschnitte bis zum letzten (15) hat: eine
// abgeschnittene oder fremde Datei hat ihn nicht.
bool SprachdateiVollstaendig(const char* pfad) {
  // An open file may stem from an earlier reader and could stand behind section 1 already; closing
  // makes the check begin at the top of pfad.
  schliessen();
  // The two sections are asked for in ascending order, as the reader needs it, and without section
  // 1 the search for 15 is not made. Only the first and last sections are tested, not their
  // entries. If a section above 15 is added to the tables, the number here has to follow, or a
  // file cut off after 15 would count as complete.
  const bool ganz = abschnitt(pfad, 1) && abschnitt(pfad, 15);
  schliessen();
  return ganz;
}

// Wendet eine Sprachdatei an; 0, oder -1 ohne Abschnitt 1 (dann bleibt alles).
int ISSpracheAnwenden(const char* pfad) {
  (void)vorgegeben;
  // The reader may still hold another file or a later position, for example the previous language.
  // Without this close, section 1 of the new file might not be found.
  schliessen();
  // The test comes before the first change to any text, so a missing or foreign file leaves the
  // dialog and programmtexte as they were. On success it also does real work: it leaves the reader
  // in section 1, where tabelle_anwenden begins to read.
  if (!abschnitt(pfad, 1)) {
    schliessen();
    return -1;
  }
  tabelle_anwenden();
  // tabelle_anwenden has moved forward through section 1, and the first group starts with entry 1
  // of that same section. Closing lets its opening row begin again at the top; otherwise the low
  // entries would already lie behind the reader.
  schliessen();
  for (const Eintrag& e : erste_gruppe) ausfuehren(e, pfad);
  // The core, the print library and the text library are each given the path in turn, after the
  // shell's own texts of sections 1 to 4. The close after each of them keeps an open file or
  // position from passing to the next, so a further library added here needs its own close as
  // well.
  kern_aufrufe.fnv_Language(pfad);
  schliessen();
  druck_aufrufe.fdv_LanguageDruck(pfad);
  schliessen();
  Text_sprachfile(pfad);
  schliessen();
  // This table runs last of the texts, so its rows win over what was set before, and within it the
  // later row wins: PushSetBEnde first gets entry 7 of section 4 and then entry 78 of section 15.
  // It also relies on the first group for laengeneinheit[0] and kurztext_t, which its composed
  // texts use.
  for (const Eintrag& e : zweite_gruppe) ausfuehren(e, pfad);
  // Datum und Uhrzeit der Aufgaben in der Form der neuen Sprache.
  kern_aufrufe.fnv_IntlEinstellungen();
  // The go and no-go captions of the main window in the text library's new
  // language.
  if (char** gutaus = Text_gonogo(5)) {
    // The list is fetched only after Text_sprachfile has been given the new file, since it comes
    // from the text library. If the library returns no list, both captions keep their present
    // texts, and the language change still counts as successful.
    SetzeText(objekte::SttTitel1, gutaus[0], 0);
    SetzeText(objekte::SttTitel2, gutaus[1], 0);
  }
  return 0;
}

// Setzt den Wiederholtext des Index (0 oder 1) in PushMeasWdh.
int ISChangeTxtPbWdh(int index) {
  // An index outside the range is treated as 0 and not refused, so the button gets a valid label
  // in any case. With the built-in texts, 0 shows "Continue" and 1 shows "Repeat"; 5 or -1 also
  // shows "Continue".
  if (index < 0 || index > 1) index = 0;
  // The label is taken from programmtexte at the time of the call. The two tables have no row for
  // PushMeasWdh, so after a change of language this function has to be called again to bring the
  // new wording onto the button.
  return SetzeText(objekte::PushMeasWdh, programmtexte.wiederholtext[index], 0);
}

// Nur für Gerätetyp 14: die drei Zeilen von Eintrag 2 des Abschnitts 12.
int ISTexteTyp14(const char* pfad, int instrumenttyp) {
  // For other types the three objects keep the lines of entry 1, which the second group has put
  // there. For type 14 this function replaces them, so it must run after ISSpracheAnwenden, as it
  // does in ISSprache0; in the reverse order the general texts would overwrite the special ones.
  if (instrumenttyp != 14) return 0;
  schliessen();
  if (abschnitt(pfad, 12)) {
    char t[arbeit_groesse];
    // The three lines of entry 1 are read and discarded; each call overwrites t. The purpose is
    // only to lead the reader through the entry line by line, so that it stands in front of entry
    // 2 when the second loop begins.
    for (int zeile = 1; zeile <= 3; ++zeile) lesen(1, t, 50, false, zeile, 3);
    // The order of these names is the order of the lines, the same as in the row for entry 1 of
    // section 12 in zweite_gruppe. The line number starts at 1, hence the index zeile - 1. A line
    // that cannot be read leaves the general text on its object.
    const char* ziele[3] = {objekte::SttZwert_2_L, objekte::SttZwert_3_L, objekte::SttZwert_5_L};
    for (int zeile = 1; zeile <= 3; ++zeile)
      if (lesen(2, t, 50, false, zeile, 3)) SetzeText(ziele[zeile - 1], t, 0);
  }
  // The close stands outside the condition, so it is also reached when section 12 is missing, and
  // the next user of the reader starts without an open file. The result is 0 in that case too;
  // callers cannot tell from it whether texts were replaced.
  schliessen();
  return 0;
}
