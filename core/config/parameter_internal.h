// Shared state and calls of the measuring-parameter sources of the core: the
// parameter fields and their editing, the heading lines, the serial channels,
// the temperature instruments and the set-up check.
//
// The values kept here are plain globals of the core that no state-file
// record holds. Units and angles, method choice, application limits and
// geometry come from the configuration sources; the measuring run's exports
// they call are declared in kalk/kalk.h.
#pragma once
#include <cstdint>

#include "config/configuration_internal.h"
#include "kalk/configuration.h"

namespace kalk {

// ------------------------------------------------ work lines and texts ----
constexpr int ZEILENPUFFER = 160;
extern char zeilenpuffer[ZEILENPUFFER];  // the core's single work line
static_assert(sizeof zeilenpuffer == 160);
extern char wertpuffer[32];              // one formatted value with its unit
extern char feldtrenner[4];              // " " or ";" (CSV mode)
extern char datumscode[8];              // date code "yymmdd "

// ------------------------------------------------ parameter-field state ----
struct parameterzustand_t {
  int32_t wahl70;               // choice of field 70
  int32_t pruefungsart;         // kind of inspection of the task (field 63)
  int32_t auswertungsschalter;  // read by the series evaluation
  int32_t anzeigeart;           // display kind of the instrument task 0..2
  int32_t anzeigevorgabe;       // display kind preset (2 after the set-up)
  int32_t fehlervorgabe[7];     // error terms asked by an outside task: fe fu fges ft fw fmax fme
  int32_t vorgabefest;          // an outside task fixes the task
  int32_t kennunggeaendert;     // the identifier was changed under a fixed task
  char ergebnistext[64];        // text handed back by the field editing
  char feld29text[ZEILENPUFFER];  // probing positions of taper method 4
  // Values of the set-up check that the measuring run reads.
  double zwischenendmass;       // intermediate gauge-block size
  int32_t richtungsvorzeichen;  // +1 or -1
  int32_t onlinez;              // on-line Z display flag
  int32_t hoehenfenster;        // height-window flag
  int32_t kegelflag;            // taper flag of the task
  int32_t bereichsflag;         // instrument-range flag
  int32_t grobabstandflag;      // the coarse spacing was set by the check
  int32_t reihenfortsetzung;    // series-continuation flag
  int32_t nachmesspunkt;        // re-measure point, 0 none
  int32_t ilvanneu;             // new-result flag of the special evaluation
  int32_t zanzeige;             // Z display switch
  int32_t messmittelart;        // instrument kind of the instrument screen
  int32_t reihe_ausgewertet;    // evaluated-series flag
  double serienstart[2];        // starts of series 0 and 1
  char kennungtext[27];         // identifier text of the protocol
};
extern parameterzustand_t par;

// Machine set-up values that the measuring-system set-up writes and the
// temperature instruments, the encoder box and the serial dialog read.
struct einrichtung_t {
  int32_t typ7schalter;         // type-7 switch
  int32_t typ6variante;         // type-6 variant
  int32_t typ9variante;         // type-9 variant
  int32_t kanalquelle;          // channel source (3..5 use a second encoder axis)
  int32_t layoutzustand;        // layout state
  int32_t encoderbox;           // encoder box present
  int32_t ausgabeport;          // serial output port (above 0 active)
  // Written by the machine-type set-up at start.
  int32_t typ12schalter;        // type-12 switch
  int32_t zweitanzeige;         // second display switch (types 6 and 12)
  int32_t anzeigeschalter[2];   // display switches of the measuring system
  int32_t aktanzeige;           // display switch of the task
  int32_t modus3gesperrt;       // mode 3 is not offered on this machine type
  int32_t zweikartenlog;        // two-card counter log (option 12)
  int32_t zahnradlog;           // gear-evaluation log (option 83)
  int32_t anzeigeart;           // display kind (option 73)
  int32_t farbwert;             // colour value (41 with option 89)
  int32_t ausgabemodus;         // point output: 0 off, 1 points of kind 0, 2 other kinds
  int32_t dateiausgabe;         // point output: the parameter record is sent too
  int32_t testmodus;            // point output: log lines instead of the port
  int32_t zeichenpause;         // point output: pause after each character, 1/100 s
};
extern einrichtung_t einrichtung;

// Temperature instrument readings beyond the state-file record.
extern double kanalwerte[15];

// The core's π of every trigonometric computation.
constexpr double PI = PI_KERN;

// Nominal size of the method (field rules of the parameter editing).
double& nennmass_des_verfahrens();

// The Y value of the taper window last shown or typed (mm): the axial
// position at which the operator probes a taper (and a gear's second value).
double kegel_y();

}  // namespace kalk
