// The calls of the program into its neighbour libraries that a test may
// stand in for, each reached through a table of function pointers: the
// core's query entry, instrument set-up, jog, set-up check, temperature status, laser
// acceptance, reversal display, load store, chart data and the data
// exchange's record calls; the printing library's chart drawing; the dialog
// kit's start, binding and setting of values. Each table holds the
// library's own functions; a test sets a member for one case, and
// nachbaraufrufe_zuruecksetzen puts every table back.
#pragma once
#include "dialogkit/dialogkit.h"
#include "druck/druck.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/run.h"

// The core.
struct kern_aufrufe_t {
  decltype(&::fnl_AskParam2Text) fnl_AskParam2Text = ::fnl_AskParam2Text;
  decltype(&::fni_TypMessgeraet) fni_TypMessgeraet = ::fni_TypMessgeraet;
  decltype(&::fnl_A250fahren) fnl_A250fahren = ::fnl_A250fahren;
  decltype(&::fnl_CheckMessbed) fnl_CheckMessbed = ::fnl_CheckMessbed;
  decltype(&::fnl_ThermoFarbe) fnl_ThermoFarbe = ::fnl_ThermoFarbe;
  decltype(&::fnl_LaserAbnahme) fnl_LaserAbnahme = ::fnl_LaserAbnahme;
  decltype(&::fnl_UmkehrpunktAnzeige) fnl_UmkehrpunktAnzeige = ::fnl_UmkehrpunktAnzeige;
  decltype(&::fnv_StringBelastung) fnv_StringBelastung = ::fnv_StringBelastung;
  decltype(&::fnl_KuvDaten) fnl_KuvDaten = ::fnl_KuvDaten;
  decltype(&::fnl_PmueFileLesen) fnl_PmueFileLesen = ::fnl_PmueFileLesen;
  decltype(&::fni_MesysPoke) fni_MesysPoke = ::fni_MesysPoke;
  decltype(&::fnv_ZuMesys) fnv_ZuMesys = ::fnv_ZuMesys;
  decltype(&::fnv_ChartHeadline) fnv_ChartHeadline = ::fnv_ChartHeadline;
  decltype(&::fnv_ChartSchwarzeAchse) fnv_ChartSchwarzeAchse = ::fnv_ChartSchwarzeAchse;
  decltype(&::fnv_ChartGrueneAchse) fnv_ChartGrueneAchse = ::fnv_ChartGrueneAchse;
  decltype(&::fnv_ChartSchwarzeKurve) fnv_ChartSchwarzeKurve = ::fnv_ChartSchwarzeKurve;
  decltype(&::fnv_ChartGrueneKurve) fnv_ChartGrueneKurve = ::fnv_ChartGrueneKurve;
  decltype(&::fnv_ChartBlaueKurve) fnv_ChartBlaueKurve = ::fnv_ChartBlaueKurve;
  decltype(&::fnv_ChartRoteKurve) fnv_ChartRoteKurve = ::fnv_ChartRoteKurve;
};
extern kern_aufrufe_t kern_aufrufe;

// The printing library.
struct druck_aufrufe_t {
  decltype(&::fdb_GrafikZeichnen) fdb_GrafikZeichnen = ::fdb_GrafikZeichnen;
};
extern druck_aufrufe_t druck_aufrufe;

// The dialog kit.
struct kit_aufrufe_t {
  decltype(&::DM_Initialize) DM_Initialize = ::DM_Initialize;
  decltype(&::DM_BindCallBacks) DM_BindCallBacks = ::DM_BindCallBacks;
  decltype(&::DM_SetValue) DM_SetValue = ::DM_SetValue;
};
extern kit_aufrufe_t kit_aufrufe;

// The core's set-up check, temperature status, parameter query, A250 drive
// and state-file call through the table, as the dialog's rules call them.
int kern_AskParam2Text(int code, char** text, int par);
int kern_A250fahren(int direction, int released);
int kern_KuvDaten(int mode);
int kern_CheckMessbed(int* hardware);
int kern_ThermoFarbe(int32_t* alarmScale, int32_t* alarmObject, char** tScale, char** tObject,
                     char** tFifth, char** dScale, char** dObject, char** dFifth);

// Puts every table back to the libraries' own functions.
void nachbaraufrufe_zuruecksetzen();
