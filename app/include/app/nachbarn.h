// The program's calls into its neighbour libraries, each reached through a
// table of function pointers that covers the neighbour whole: every function
// of the core, the printing library and the dialog kit that the program calls
// is a member of its table, and the program calls it as
// kern_aufrufe.fnl_MessAbbruch(...), never by its bare name. Each table
// holds the library's own functions; a test sets a member for one case, and
// the program's state registry (or nachbaraufrufe_zuruecksetzen) puts every
// table back. The dialog's rules reach a member through its forwarder
// (naht<...>::aufruf), which the binding table binds in its place.
#pragma once
#include "dialogkit/dialogkit.h"
#include "druck/druck.h"
#include "druck/record_file.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"

// The core.
struct kern_aufrufe_t {
  // The type comes from the library's own declaration, so a changed parameter or result there
  // reaches this member by itself, and calls that no longer fit stop compiling. The & matters:
  // decltype(::HoltrabOption7162) would be a function type, and that would declare a member
  // function instead of a pointer. The leading :: names the library's function on both sides;
  // without it the name would also mean the member being declared. The initialiser means a
  // default-constructed table holds no null pointer.
  decltype(&::HoltrabOption7162) HoltrabOption7162 = ::HoltrabOption7162;
  // The members stand in byte order of their names, capitals before small letters, which is why
  // fnl_MessPosDateien comes before fnl_MessbedFensterOn further down. Calls go by member name, so
  // the order has no effect on them; keeping it makes a doubled or absent entry easy to spot.
  decltype(&::fnb_AusschussNachfrage) fnb_AusschussNachfrage = ::fnb_AusschussNachfrage;
  decltype(&::fnb_AuswertenMessreihe) fnb_AuswertenMessreihe = ::fnb_AuswertenMessreihe;
  decltype(&::fnb_ChartLegende) fnb_ChartLegende = ::fnb_ChartLegende;
  decltype(&::fnb_ChartOn) fnb_ChartOn = ::fnb_ChartOn;
  decltype(&::fnb_FlagOffline) fnb_FlagOffline = ::fnb_FlagOffline;
  decltype(&::fnb_Messaufgabe) fnb_Messaufgabe = ::fnb_Messaufgabe;
  decltype(&::fnb_MesysGeaendert) fnb_MesysGeaendert = ::fnb_MesysGeaendert;
  decltype(&::fnb_MitTemperaturkorrektur) fnb_MitTemperaturkorrektur = ::fnb_MitTemperaturkorrektur;
  decltype(&::fnb_MwExtern) fnb_MwExtern = ::fnb_MwExtern;
  decltype(&::fnb_MwOfflineXZ) fnb_MwOfflineXZ = ::fnb_MwOfflineXZ;
  decltype(&::fnb_PbBezugswertermittlung) fnb_PbBezugswertermittlung = ::fnb_PbBezugswertermittlung;
  decltype(&::fnb_SpezialfrageToleranz) fnb_SpezialfrageToleranz = ::fnb_SpezialfrageToleranz;
  decltype(&::fnb_StarteLaser) fnb_StarteLaser = ::fnb_StarteLaser;
  decltype(&::fnb_TesaBalken) fnb_TesaBalken = ::fnb_TesaBalken;
  decltype(&::fnb_WiederholungMessmittel) fnb_WiederholungMessmittel = ::fnb_WiederholungMessmittel;
  decltype(&::fncp_SortimentZeile) fncp_SortimentZeile = ::fncp_SortimentZeile;
  decltype(&::fnd_MassUeberDraehte) fnd_MassUeberDraehte = ::fnd_MassUeberDraehte;
  decltype(&::fni_AskParamText) fni_AskParamText = ::fni_AskParamText;
  decltype(&::fni_EingabeAbgelehnt) fni_EingabeAbgelehnt = ::fni_EingabeAbgelehnt;
  decltype(&::fni_InstrumentListeOn) fni_InstrumentListeOn = ::fni_InstrumentListeOn;
  decltype(&::fni_Lasermessung) fni_Lasermessung = ::fni_Lasermessung;
  decltype(&::fni_ListeOn) fni_ListeOn = ::fni_ListeOn;
  decltype(&::fni_MessparListeOn) fni_MessparListeOn = ::fni_MessparListeOn;
  decltype(&::fni_MesysPoke) fni_MesysPoke = ::fni_MesysPoke;
  decltype(&::fni_ParameterTransfer) fni_ParameterTransfer = ::fni_ParameterTransfer;
  decltype(&::fni_TypMessgeraet) fni_TypMessgeraet = ::fni_TypMessgeraet;
  decltype(&::fnl_A250fahren) fnl_A250fahren = ::fnl_A250fahren;
  decltype(&::fnl_AskMessverfahren) fnl_AskMessverfahren = ::fnl_AskMessverfahren;
  decltype(&::fnl_AskParam2Text) fnl_AskParam2Text = ::fnl_AskParam2Text;
  decltype(&::fnl_AskParam3Text) fnl_AskParam3Text = ::fnl_AskParam3Text;
  decltype(&::fnl_AskSpezi) fnl_AskSpezi = ::fnl_AskSpezi;
  decltype(&::fnl_AuswahlListboxElement) fnl_AuswahlListboxElement = ::fnl_AuswahlListboxElement;
  decltype(&::fnl_ChartRichtung) fnl_ChartRichtung = ::fnl_ChartRichtung;
  // Both ways in read this one pointer. After a test sets kern_aufrufe.fnl_CheckMessbed to its own
  // function, a program call kern_aufrufe.fnl_CheckMessbed(...) and a dialog rule bound to
  // naht<kern_aufrufe, &kern_aufrufe_t::fnl_CheckMessbed>::aufruf both land in the test's
  // function. The replacement must have exactly the same parameter and result types; a lambda
  // without captures converts to the pointer, one with captures does not.
  decltype(&::fnl_CheckMessbed) fnl_CheckMessbed = ::fnl_CheckMessbed;
  decltype(&::fnl_CsvAktion) fnl_CsvAktion = ::fnl_CsvAktion;
  decltype(&::fnl_DbDateien) fnl_DbDateien = ::fnl_DbDateien;
  decltype(&::fnl_EndeMessmittel) fnl_EndeMessmittel = ::fnl_EndeMessmittel;
  // The forwarder naht<...>::aufruf has exactly the member's parameters and cannot regroup them.
  // Where the rules pass one text per argument and the library takes an array of text pointers, a
  // function written for that shape is needed, such as kern_EndmassEdit in app/endmassauswahl.h
  // with its six separate block arguments.
  decltype(&::fnl_EndmassEdit) fnl_EndmassEdit = ::fnl_EndmassEdit;
  decltype(&::fnl_EndmassEntfernen) fnl_EndmassEntfernen = ::fnl_EndmassEntfernen;
  decltype(&::fnl_EndmassHinzufuegen) fnl_EndmassHinzufuegen = ::fnl_EndmassHinzufuegen;
  decltype(&::fnl_Fw_wege) fnl_Fw_wege = ::fnl_Fw_wege;
  decltype(&::fnl_IlvanH) fnl_IlvanH = ::fnl_IlvanH;
  decltype(&::fnl_IniEndmassAuswahl) fnl_IniEndmassAuswahl = ::fnl_IniEndmassAuswahl;
  decltype(&::fnl_KonfEinstellnormal) fnl_KonfEinstellnormal = ::fnl_KonfEinstellnormal;
  decltype(&::fnl_KonfKontaktkugel) fnl_KonfKontaktkugel = ::fnl_KonfKontaktkugel;
  decltype(&::fnl_KonfMesskraft) fnl_KonfMesskraft = ::fnl_KonfMesskraft;
  decltype(&::fnl_KuvDaten) fnl_KuvDaten = ::fnl_KuvDaten;
  decltype(&::fnl_LaserAbnahme) fnl_LaserAbnahme = ::fnl_LaserAbnahme;
  decltype(&::fnl_LaserCheck2) fnl_LaserCheck2 = ::fnl_LaserCheck2;
  decltype(&::fnl_Mahr828Messkraft) fnl_Mahr828Messkraft = ::fnl_Mahr828Messkraft;
  // A call through a pointer knows no default arguments, even if the library's header declares
  // some. Every argument has to be written out at the call, and a default changed in the library
  // does not reach the callers of this table.
  decltype(&::fnl_MessAbbruch) fnl_MessAbbruch = ::fnl_MessAbbruch;
  decltype(&::fnl_MessAktionen) fnl_MessAktionen = ::fnl_MessAktionen;
  decltype(&::fnl_MessPosDateien) fnl_MessPosDateien = ::fnl_MessPosDateien;
  decltype(&::fnl_MessbedFensterOn) fnl_MessbedFensterOn = ::fnl_MessbedFensterOn;
  decltype(&::fnl_MessenX) fnl_MessenX = ::fnl_MessenX;
  decltype(&::fnl_MessparEditfeld) fnl_MessparEditfeld = ::fnl_MessparEditfeld;
  decltype(&::fnl_OnlineZ) fnl_OnlineZ = ::fnl_OnlineZ;
  decltype(&::fnl_OnlineZJoke) fnl_OnlineZJoke = ::fnl_OnlineZJoke;
  decltype(&::fnl_PasswordWensk) fnl_PasswordWensk = ::fnl_PasswordWensk;
  decltype(&::fnl_PmueFileLesen) fnl_PmueFileLesen = ::fnl_PmueFileLesen;
  decltype(&::fnl_Protokoll) fnl_Protokoll = ::fnl_Protokoll;
  decltype(&::fnl_PruefmittelWert) fnl_PruefmittelWert = ::fnl_PruefmittelWert;
  decltype(&::fnl_SatzAktion) fnl_SatzAktion = ::fnl_SatzAktion;
  decltype(&::fnl_SatzParam) fnl_SatzParam = ::fnl_SatzParam;
  decltype(&::fnl_ThermoFarbe) fnl_ThermoFarbe = ::fnl_ThermoFarbe;
  // This member and fnl_UmkehrpunktAnzeigeLMM are separate pointers despite the similar names. A
  // test that replaces only one of them still runs the library's function through the other, so a
  // case that touches both has to set both.
  decltype(&::fnl_UmkehrpunktAnzeige) fnl_UmkehrpunktAnzeige = ::fnl_UmkehrpunktAnzeige;
  decltype(&::fnl_UmkehrpunktAnzeigeLMM) fnl_UmkehrpunktAnzeigeLMM = ::fnl_UmkehrpunktAnzeigeLMM;
  decltype(&::fnl_Umkehrtaste) fnl_Umkehrtaste = ::fnl_Umkehrtaste;
  decltype(&::fnl_V24OutLetzteMessstelle) fnl_V24OutLetzteMessstelle = ::fnl_V24OutLetzteMessstelle;
  decltype(&::fnl_VonLehre) fnl_VonLehre = ::fnl_VonLehre;
  decltype(&::fnl_Voreinstellungen) fnl_Voreinstellungen = ::fnl_Voreinstellungen;
  decltype(&::fnl_WertFormatieren) fnl_WertFormatieren = ::fnl_WertFormatieren;
  decltype(&::fnv_AskUnterverfahren) fnv_AskUnterverfahren = ::fnv_AskUnterverfahren;
  decltype(&::fnv_Aufgabentexte) fnv_Aufgabentexte = ::fnv_Aufgabentexte;
  decltype(&::fnv_AuswertungMessmittel) fnv_AuswertungMessmittel = ::fnv_AuswertungMessmittel;
  decltype(&::fnv_ChartBlaueKurve) fnv_ChartBlaueKurve = ::fnv_ChartBlaueKurve;
  decltype(&::fnv_ChartGrueneAchse) fnv_ChartGrueneAchse = ::fnv_ChartGrueneAchse;
  decltype(&::fnv_ChartGrueneKurve) fnv_ChartGrueneKurve = ::fnv_ChartGrueneKurve;
  decltype(&::fnv_ChartHeadline) fnv_ChartHeadline = ::fnv_ChartHeadline;
  decltype(&::fnv_ChartRoteKurve) fnv_ChartRoteKurve = ::fnv_ChartRoteKurve;
  decltype(&::fnv_ChartSchwarzeAchse) fnv_ChartSchwarzeAchse = ::fnv_ChartSchwarzeAchse;
  decltype(&::fnv_ChartSchwarzeKurve) fnv_ChartSchwarzeKurve = ::fnv_ChartSchwarzeKurve;
  decltype(&::fnv_Dantrel) fnv_Dantrel = ::fnv_Dantrel;
  decltype(&::fnv_DrahtKugelEingabe) fnv_DrahtKugelEingabe = ::fnv_DrahtKugelEingabe;
  decltype(&::fnv_DrahtKugelSpezifikation) fnv_DrahtKugelSpezifikation =
      ::fnv_DrahtKugelSpezifikation;
  decltype(&::fnv_EditStiftNormale) fnv_EditStiftNormale = ::fnv_EditStiftNormale;
  decltype(&::fnv_EditfelderMessmittel) fnv_EditfelderMessmittel = ::fnv_EditfelderMessmittel;
  decltype(&::fnv_EinstellungenSeriell) fnv_EinstellungenSeriell = ::fnv_EinstellungenSeriell;
  decltype(&::fnv_EndmassEingabe) fnv_EndmassEingabe = ::fnv_EndmassEingabe;
  decltype(&::fnv_EndmassListe) fnv_EndmassListe = ::fnv_EndmassListe;
  decltype(&::fnv_EndmassOK) fnv_EndmassOK = ::fnv_EndmassOK;
  // The rules' counterpart kern_EndmassText takes its double by value between a text pointer and
  // three ints. The type of this member is fixed by the library alone, so a change to the
  // library's parameters shows up where the member is called, while the signature the rules use
  // stays as declared in app/endmassauswahl.h.
  decltype(&::fnv_EndmassText) fnv_EndmassText = ::fnv_EndmassText;
  decltype(&::fnv_ErgebnisFuss) fnv_ErgebnisFuss = ::fnv_ErgebnisFuss;
  decltype(&::fnv_ErgebnisUebersicht) fnv_ErgebnisUebersicht = ::fnv_ErgebnisUebersicht;
  decltype(&::fnv_IniDllCalc) fnv_IniDllCalc = ::fnv_IniDllCalc;
  decltype(&::fnv_InitKegelMessfenster) fnv_InitKegelMessfenster = ::fnv_InitKegelMessfenster;
  decltype(&::fnv_InitMesstasten) fnv_InitMesstasten = ::fnv_InitMesstasten;
  decltype(&::fnv_IntlEinstellungen) fnv_IntlEinstellungen = ::fnv_IntlEinstellungen;
  decltype(&::fnv_Kegelwinkel4) fnv_Kegelwinkel4 = ::fnv_Kegelwinkel4;
  decltype(&::fnv_Kommentar) fnv_Kommentar = ::fnv_Kommentar;
  decltype(&::fnv_KonfSinustisch) fnv_KonfSinustisch = ::fnv_KonfSinustisch;
  decltype(&::fnv_KonfSortimentBelegen) fnv_KonfSortimentBelegen = ::fnv_KonfSortimentBelegen;
  decltype(&::fnv_KonfSortimente) fnv_KonfSortimente = ::fnv_KonfSortimente;
  decltype(&::fnv_KontaktmessungUmkehr) fnv_KontaktmessungUmkehr = ::fnv_KontaktmessungUmkehr;
  decltype(&::fnv_Kontrolldatei) fnv_Kontrolldatei = ::fnv_Kontrolldatei;
  decltype(&::fnv_KorrAbstand) fnv_KorrAbstand = ::fnv_KorrAbstand;
  decltype(&::fnv_KorrEinzelwert) fnv_KorrEinzelwert = ::fnv_KorrEinzelwert;
  decltype(&::fnv_KorrWerte) fnv_KorrWerte = ::fnv_KorrWerte;
  decltype(&::fnv_Krafteinheiten) fnv_Krafteinheiten = ::fnv_Krafteinheiten;
  decltype(&::fnv_Language) fnv_Language = ::fnv_Language;
  decltype(&::fnv_Maszeinheiten) fnv_Maszeinheiten = ::fnv_Maszeinheiten;
  decltype(&::fnv_MessaufgabeMessmittel) fnv_MessaufgabeMessmittel = ::fnv_MessaufgabeMessmittel;
  decltype(&::fnv_Messparameter) fnv_Messparameter = ::fnv_Messparameter;
  decltype(&::fnv_MwKegelY) fnv_MwKegelY = ::fnv_MwKegelY;
  decltype(&::fnv_NextMessobjekt) fnv_NextMessobjekt = ::fnv_NextMessobjekt;
  decltype(&::fnv_NextSeriennr) fnv_NextSeriennr = ::fnv_NextSeriennr;
  decltype(&::fnv_PositionenMessmittel) fnv_PositionenMessmittel = ::fnv_PositionenMessmittel;
  decltype(&::fnv_PruefeAnwendungsgrenzen) fnv_PruefeAnwendungsgrenzen =
      ::fnv_PruefeAnwendungsgrenzen;
  decltype(&::fnv_QsysWerte) fnv_QsysWerte = ::fnv_QsysWerte;
  decltype(&::fnv_Radio) fnv_Radio = ::fnv_Radio;
  decltype(&::fnv_RadioRichtungMessmittel) fnv_RadioRichtungMessmittel =
      ::fnv_RadioRichtungMessmittel;
  decltype(&::fnv_RadiobuttonMessmittel) fnv_RadiobuttonMessmittel = ::fnv_RadiobuttonMessmittel;
  decltype(&::fnv_Schwingungstest) fnv_Schwingungstest = ::fnv_Schwingungstest;
  decltype(&::fnv_SetIdentifikation) fnv_SetIdentifikation = ::fnv_SetIdentifikation;
  decltype(&::fnv_SetParam) fnv_SetParam = ::fnv_SetParam;
  decltype(&::fnv_SetzeBegrenzung) fnv_SetzeBegrenzung = ::fnv_SetzeBegrenzung;
  decltype(&::fnv_SiosLaser) fnv_SiosLaser = ::fnv_SiosLaser;
  decltype(&::fnv_Startparameter) fnv_Startparameter = ::fnv_Startparameter;
  decltype(&::fnv_StringBelastung) fnv_StringBelastung = ::fnv_StringBelastung;
  decltype(&::fnv_Taststift) fnv_Taststift = ::fnv_Taststift;
  decltype(&::fnv_TempPar) fnv_TempPar = ::fnv_TempPar;
  decltype(&::fnv_TesaNeukalib) fnv_TesaNeukalib = ::fnv_TesaNeukalib;
  decltype(&::fnv_ZuMesys) fnv_ZuMesys = ::fnv_ZuMesys;
  decltype(&::fnv_ZurAusschussseite) fnv_ZurAusschussseite = ::fnv_ZurAusschussseite;
  // A further core function needs its declaration in one of the kalk headers included above and a
  // line of this same form. Its name must not be overloaded, because decltype(&::name) cannot
  // choose between overloads and would not compile.
  decltype(&::fnv_ZwischenEM) fnv_ZwischenEM = ::fnv_ZwischenEM;
};
// Only a declaration: exactly one source file has to define the object, and every caller then
// shares it. It must remain a namespace-scope object, because naht takes it as a reference
// template argument, which requires static storage duration. The pointers are plain and
// unsynchronised, so a member may be set only while no other thread is calling through it.
extern kern_aufrufe_t kern_aufrufe;

// The printing library.
struct druck_aufrufe_t {
  // This function and the next live in the namespace druck, while the remaining ones of this table
  // are global. The member drops the namespace, so callers write
  // druck_aufrufe.protokoll_lesen(...). A function with the same short name from another namespace
  // could therefore not join this table under that name.
  decltype(&::druck::protokoll_lesen) protokoll_lesen = ::druck::protokoll_lesen;
  decltype(&::druck::protokoll_schreiben) protokoll_schreiben = ::druck::protokoll_schreiben;
  // Setting this member redirects only calls that go through the table. Code that calls
  // fdb_EditFensterLeeren by its bare name still reaches the library's function, so a test cannot
  // use the member to intercept such a direct call.
  decltype(&::fdb_EditFensterLeeren) fdb_EditFensterLeeren = ::fdb_EditFensterLeeren;
  decltype(&::fdb_GrafikZeichnen) fdb_GrafikZeichnen = ::fdb_GrafikZeichnen;
  decltype(&::fdcp_PbGesamtauswertung) fdcp_PbGesamtauswertung = ::fdcp_PbGesamtauswertung;
  decltype(&::fdcp_WarnungVorWeitermessen) fdcp_WarnungVorWeitermessen =
      ::fdcp_WarnungVorWeitermessen;
  decltype(&::fdl_DateiNameIS) fdl_DateiNameIS = ::fdl_DateiNameIS;
  decltype(&::fdl_TestAufNull) fdl_TestAufNull = ::fdl_TestAufNull;
  decltype(&::fdv_EndeDrucken) fdv_EndeDrucken = ::fdv_EndeDrucken;
  decltype(&::fdv_FehlerTextMessbed) fdv_FehlerTextMessbed = ::fdv_FehlerTextMessbed;
  decltype(&::fdv_FehlerTextMessen) fdv_FehlerTextMessen = ::fdv_FehlerTextMessen;
  decltype(&::fdv_FehlerTextMessm) fdv_FehlerTextMessm = ::fdv_FehlerTextMessm;
  decltype(&::fdv_LanguageDruck) fdv_LanguageDruck = ::fdv_LanguageDruck;
  decltype(&::fdv_PrintRecord) fdv_PrintRecord = ::fdv_PrintRecord;
};
// A separate object from the core's table, so setting a member here leaves kern_aufrufe and
// kit_aufrufe as they are. Assigning a fresh druck_aufrufe_t{} restores all its members at once,
// because the default initialisers above run again for the new object.
extern druck_aufrufe_t druck_aufrufe;

// The dialog kit.
struct kit_aufrufe_t {
  // This table covers the direction from the program to the kit. Calls the kit makes back into the
  // program go to whatever address was bound; they pass through a table only if that address is a
  // naht forwarder, which looks up its member anew on each call.
  decltype(&::DM_BindCallBacks) DM_BindCallBacks = ::DM_BindCallBacks;
  decltype(&::DM_Control) DM_Control = ::DM_Control;
  // Reading a member without calling it yields an ordinary function pointer that can be stored or
  // passed on. Such a copy keeps the target it had when it was read: setting or resetting the
  // member later does not change it.
  decltype(&::DM_DefaultHook) DM_DefaultHook = ::DM_DefaultHook;
  decltype(&::DM_EventLoop) DM_EventLoop = ::DM_EventLoop;
  decltype(&::DM_GetScreenSize) DM_GetScreenSize = ::DM_GetScreenSize;
  decltype(&::DM_GetToolkitData) DM_GetToolkitData = ::DM_GetToolkitData;
  decltype(&::DM_GetValue) DM_GetValue = ::DM_GetValue;
  decltype(&::DM_Initialize) DM_Initialize = ::DM_Initialize;
  decltype(&::DM_InstallHook) DM_InstallHook = ::DM_InstallHook;
  decltype(&::DM_LoadDialog) DM_LoadDialog = ::DM_LoadDialog;
  decltype(&::DM_PathToID) DM_PathToID = ::DM_PathToID;
  decltype(&::DM_PutRecord) DM_PutRecord = ::DM_PutRecord;
  decltype(&::DM_QueueExtEvent) DM_QueueExtEvent = ::DM_QueueExtEvent;
  decltype(&::DM_SetContent) DM_SetContent = ::DM_SetContent;
  decltype(&::DM_SetValue) DM_SetValue = ::DM_SetValue;
  decltype(&::DM_ShutDown) DM_ShutDown = ::DM_ShutDown;
  decltype(&::DM_StartDialog) DM_StartDialog = ::DM_StartDialog;
  decltype(&::DM_StopDialog) DM_StopDialog = ::DM_StopDialog;
  decltype(&::FG_DeInitCanvas) FG_DeInitCanvas = ::FG_DeInitCanvas;
  decltype(&::FG_EventFunc) FG_EventFunc = ::FG_EventFunc;
  decltype(&::FG_GrCtxt) FG_GrCtxt = ::FG_GrCtxt;
  decltype(&::FG_Icon) FG_Icon = ::FG_Icon;
  decltype(&::FG_Init) FG_Init = ::FG_Init;
  decltype(&::FG_InitCanvas) FG_InitCanvas = ::FG_InitCanvas;
  decltype(&::FG_Line) FG_Line = ::FG_Line;
  decltype(&::FG_RefreshCanvas) FG_RefreshCanvas = ::FG_RefreshCanvas;
  decltype(&::FG_Text) FG_Text = ::FG_Text;
};
// Like the other two tables it is deliberately not const, since members are assigned at run time.
// A member that was set stays set until it is assigned again or the tables are put back, so a
// replacement left behind by one case would still be active in the next.
extern kit_aufrufe_t kit_aufrufe;

// The forwarder of a member of a table: a function of the member's own type
// that calls through the table, so that what a rule of the dialog calls goes
// through the seam as the program's own calls do
// (naht<kern_aufrufe, &kern_aufrufe_t::fnl_CheckMessbed>::aufruf).
template <auto& tabelle, auto glied>
struct naht;
// The compiler deduces T, R and A from the member pointer, so aufruf gets the member's exact
// signature and its address can be bound like that of the function itself. The pointer is read at
// each call, so a member set after binding still takes effect. The parentheses in
// (tabelle.*glied)(...) are needed because a call binds tighter than .*. Members that do not match
// this pattern, such as pointers to noexcept or variadic functions, fall to the primary template,
// which has no definition, and fail to compile.
template <auto& tabelle, typename T, typename R, typename... A, R (*T::*glied)(A...)>
struct naht<tabelle, glied> {
  // Calls the member with the rule's arguments and answers its result.
  static R aufruf(A... argumente) { return (tabelle.*glied)(argumente...); }
};

// Puts every table back to the libraries' own functions.
void nachbaraufrufe_zuruecksetzen();
