// Vibration test and machine-frame thermal correction of the measuring run.
// The vibration test records up to 2000 successive live readings (axis
// value and probe part) and appends them with their timing to
// temp\schwingungstest.txt. The frame correction computes how much the
// machine's frame (steel and aluminium parts and the base) has grown since
// the start of a point from the change of the frame temperatures, for the
// three machine models; the live display adds it to the shown value. The
// control-log line of a live reading carries its terms.
#include <cstdio>
#include <cstdlib>

#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "run/run_internal.h"
#include "service/service.h"

using namespace kalk;

namespace {

// ------------------------------------------------------ vibration test ----
constexpr int PROBEN_MAX = 2000;
constexpr int VERZOEGERUNG_MAX = 2000;
constexpr char schwingungsdatei[] = "temp\\schwingungstest.txt";

double achsproben[PROBEN_MAX + 1];
double tasterproben[PROBEN_MAX + 2];
int probenindex = -1;  // -1 idle
int probenzahl = 12;
int verzoegerung = 0;  // 1/100 s between samples
double startzeit = 0.0;
double endzeit = 0.0;

// Appends the recorded samples 0..last to the vibration file and ends the
// recording with the box that says so.
void proben_schreiben(int letzte) {
  endzeit = fnd_StundenSekunden2();
  fnv_DatumUhrzeit();
  plat::make_folder("temp");
  FILE* f = plat::open_file(schwingungsdatei, "a");
  if (f) {
    std::fprintf(f, "\n----start-(Vz=%d)--------   ", verzoegerung);
    std::fprintf(f, "\nDatum: %s  Zeit %s", akt.datum, akt.uhrzeit);
    for (int q = 0; q <= letzte && q <= PROBEN_MAX; ++q)
      std::fprintf(f, "\n %6d   %12.5f + %12.5f = %12.5f", q + 1, achsproben[q],
                   tasterproben[q + 1], achsproben[q] + tasterproben[q + 1]);
    std::fprintf(f, "\n zeit=%f sekunden (=%f-%f) \n-------------   ", endzeit - startzeit, endzeit,
                 startzeit);
    std::fclose(f);
  }
  plat::message_box(sprachtext(13, 31), sprachtext(13, 32), plat::MB_OK | plat::MB_ICONERROR);
  probenindex = -1;
}

// Reads a number 0..obere from the text into the setting (unchanged when
// outside, or the text missing) and writes the setting back as "%5d".
void zahl_einstellen(char** text, int untere, int obere, int& einstellung) {
  if (!text || !*text) return;
  int v = std::atoi(*text);
  if (v >= untere && v <= obere) einstellung = v;
  std::snprintf(*text, 6, "%5d", einstellung);
}

// ---------------------------------------------------- frame correction ----
constexpr double STAHL = 11.5;  // expansion coefficients, 1e-6 per K
constexpr double ALU = 23.8;
constexpr double BETT = 6.0;
constexpr double T_MIN = 1.0;  // a sensor reading is valid within 1..150 degC
constexpr double T_MAX = 150.0;
constexpr int TEXTLAENGE = 256;

// Frame lengths of a method (mm): steel, second steel with and without the
// second axis in use, aluminium; korrektur false when the method gets none.
struct Gestelllaengen {
  bool korrektur;
  double lpi, lpiz_mit, lpiz_ohne, lu;
};

double t1start = 0.0, t2start = 0.0, t5start = 0.0;
double lgb = 0.0;   // base length
double lsta = 0.0;  // steel length of the measuring-head model
double cme = 0.0, czme = 0.0;
int fanubett = -1;  // option 48, read once
char berechnungstext[TEXTLAENGE] = "";
char temperaturtext[TEXTLAENGE] = "";
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(
    achsproben, tasterproben, probenindex, probenzahl, verzoegerung, startzeit, endzeit, t1start,
    t2start, t5start, lgb, lsta, cme, czme, fanubett, berechnungstext, temperaturtext);

// Whether a temperature is a valid reading.
bool gueltig(double t) { return t >= T_MIN && t <= T_MAX; }
// Reading n (1..6) of the temperature unit.
double t(int n) { return tempeinst.temperatur[n - 1]; }

// Whether method and sub-method are a second arrangement (methods 1, 2, 13, 15 with a sub-method,
// 4 with sub-method 1, 7 with sub-method 2), which gets no frame correction.
bool zweiteruv(int mv, int uv) {
  return ((mv == 1 || mv == 2 || mv == 13 || mv == 15) && uv > 0) || (mv == 4 && uv == 1) ||
         (mv == 7 && uv == 2);
}

// The frame lengths of the standard model by method and sub-method.
Gestelllaengen sild_laengen() {
  int mv = amp.mv, uv = amp.uv;
  const Gestelllaengen lang = {true, 302, 242, 177, 65};
  const Gestelllaengen kurz = {true, 245, 185, 120, 65};
  const Gestelllaengen keine = {false, 0, 0, 0, 0};
  if (zweiteruv(mv, uv)) return keine;
  if (mv == 1 || mv == 2 || mv == 13 || mv == 15 || (mv == 4 && uv == 0)) return lang;
  if (mv == 4) return {true, 190, 130, 65, 385};
  if (mv == 3 || mv == 14 || mv == 17 || mv == 18) return kurz;
  if (mv == 7) return uv == 1 ? lang : kurz;
  if (mv == 12) return innenmessung ? lang : kurz;
  if (mv < 1 || mv > 19) return kurz;
  return keine;
}

// Temperatures for the correction; false (and the fifth working
// temperature back at 20 degC) when one needed is not valid.
bool temperaturen_lesen(bool mit_t2) {
  fnl_IniTempInstrument(4);
  bool gut = t(5) >= T_MIN && gueltig(t(1)) && t(5) <= T_MAX;
  if (mit_t2 && !gueltig(t(2))) gut = false;
  if (!gut) lauf.arbeitstemperatur[4] = 20.0;
  return gut;
}

// Temperature text: t1 at width 6 with 2 decimals, then t2..t5 each with a
// blank.
void temperaturtext_bauen(const char* vorsatz) {
  plat::copy_text(temperaturtext, vorsatz);
  for (int i = 1; i <= 5; ++i) {
    char w[48];
    double v = t(i);
    sprint2d(w, &v, 6, 2);
    plat::append_text(temperaturtext, w);
    if (i > 1 || vorsatz[0]) plat::append_text(temperaturtext, " ");
  }
}

// The standard model: action 0 start, 1 apply, 2 reset.
double sild(int action, double l_me, double lmaz) {
  Gestelllaengen l = sild_laengen();
  if (!l.korrektur) return 0.0;
  bool zweit = lauf.zachsaktiv != 0;
  double lpiz = zweit ? l.lpiz_mit : l.lpiz_ohne;
  double lu = l.lu;
  if (lauf.messkopfmodus == 3 && geraet.tasterkanal[3]) lu += 90.0;
  if (!temperaturen_lesen(zweit)) return 0.0;
  if (action == 0) {
    t1start = t(1);
    t2start = t(2);
    t5start = t(5);
    cme = massstabausdehnung[akt.messsystemmodus == 2 ? 1 : 0];
    czme = massstabausdehnung[1];
    lgb = lmaz + lauf.bezugsmass + lu + l.lpi + lpiz - l_me;
    lauf.gestellgestartet = 1;
    if (lauf.kontrolllog) {
      FILE* f = plat::open_file("starttemp.log", "w");
      if (f) {
        std::fprintf(f, "___sildkorrwert-start:___ \n");
        std::fprintf(f, "t0me=%5.2f t0zme=%5.2f t0gb=%5.2f \n", t1start, t2start, t5start);
        std::fprintf(f, "lma=%10.5f, lmaz=%10.5f, anzeige=%10.5f\n", l_me, lmaz, achswert[4]);
        std::fprintf(f, "lpi=%10.5f, lpiz=%10.5f, lu=%10.5f --> lgb=%10.5f\n\n", l.lpi, lpiz, lu,
                     lgb);
        std::fclose(f);
      }
    }
    return 0.0;
  }
  double dt1 = t(1) - t1start, dt2 = t(2) - t2start, dt5 = t(5) - t5start;
  double terme[6] = {23.8 * lu * dt1,    STAHL * l.lpi * dt1, -cme * l_me * dt1,
                     STAHL * lpiz * dt2, czme * lmaz * dt2,   BETT * lgb * dt5};
  double summe = (-ALU * lu - STAHL * l.lpi + cme * l_me) * dt1 -
                 (STAHL * lpiz + czme * lmaz) * dt2 + BETT * lgb * dt5;
  std::snprintf(berechnungstext, sizeof berechnungstext,
                " < mv=%2d ms=%d > dtME=%5.2f dtZME=%5.2f dtGB=%5.2f lAlu=%6.1f lSta=%6.1f/%.1f "
                "lME=%6.1f/%.1f lGB=%6.1f -> kw[my]=-%4.2f-%4.2f-%4.2f+%4.2f-%4.2f+%4.2f=%4.2f",
                fni_AskMvCode(), akt.mstelle, dt1, dt2, dt5, lu, l.lpi, lpiz, l_me, lmaz, lgb,
                terme[0] / 1000.0, terme[1] / 1000.0, terme[2] / 1000.0, terme[3] / 1000.0,
                terme[4] / 1000.0, terme[5] / 1000.0, summe / 1000.0);
  temperaturtext_bauen("");
  return summe / 1e6;
}

}  // namespace

// ------------------------------------------------------------- exports ----

// Seconds within the hour of the local time (minutes x 60 + seconds +
// milliseconds / 1000).
extern "C" double fnd_StundenSekunden2(void) {
  plat::LocalTime t = plat::local_time();
  return t.minute * 60.0 + t.second + t.millisecond / 1000.0;
}

// The vibration test. Actions: 1 sample count from the text (1..2000), 2
// delay in 1/100 s (0..2000), each written back as "%5d" (the text holds at
// least 6 characters); 3 start; 4 stop and write (the last sample kept); 5
// the axis sample of a live tick; 6 ask and empty the file; 7 the probe
// part of a live tick. Returns 0.
extern "C" int fnv_Schwingungstest(int action, int /*ignored*/, char** text) {
  switch (action) {
    case 1: zahl_einstellen(text, 1, PROBEN_MAX, probenzahl); break;
    case 2: zahl_einstellen(text, 0, VERZOEGERUNG_MAX, verzoegerung); break;
    case 3:
      probenindex = 0;
      startzeit = fnd_StundenSekunden2();
      for (double& p : tasterproben) p = 0.0;
      break;
    case 4:
      // A manual stop writes every sample taken so far, the last one too.
      if (probenindex > 0) proben_schreiben(probenindex - 1);
      probenindex = -1;
      break;
    case 5:
      if (probenindex >= 0 && probenindex <= probenzahl && probenindex <= PROBEN_MAX) {
        achsproben[probenindex] = lauf.anzeigewert;
        tasterproben[probenindex + 1] = 0.0;
        ++probenindex;
        if (verzoegerung > 0) fnv_WarteSekunden(verzoegerung * 0.01);
        if (probenindex > PROBEN_MAX || probenindex > probenzahl) proben_schreiben(probenindex - 2);
      }
      break;
    case 6:
      if (plat::message_box(sprachtext(13, 29), sprachtext(13, 32), plat::MB_OKCANCEL) ==
          plat::IDOK) {
        plat::make_folder("temp");
        if (FILE* f = plat::open_file(schwingungsdatei, "w")) std::fclose(f);
        probenindex = -1;
      }
      break;
    case 7:
      if (probenindex >= 1 && probenindex <= probenzahl + 1 && probenindex <= PROBEN_MAX + 1)
        tasterproben[probenindex] = lauf.anzeigewert - achsproben[probenindex - 1];
      break;
    default: break;
  }
  return 0;
}

// The frame correction of the point in mm: action 0 start (start
// temperatures and lengths), 1 apply, 2 reset. l_me is the measuring
// element's length (current value plus second-axis value), lmaz the second
// axis's length. 0 unless the temperature correction and the frame
// correction are on; 0 before the point's start has run.
extern "C" double fnd_GestellTemperaturkorrektur(int action, double lMe, double lMaz) {
  if (action == 2) {
    lauf.gestellgestartet = 0;
    return 0.0;
  }
  if (!akt.temperaturkorrektur || !lauf.gestellschalter) return 0.0;
  if (action == 0) fnl_IniTempInstrument(4);
  if (action == 1 && !lauf.gestellgestartet) return 0.0;
  if (lauf.lasermessung) return fnd_GestellkorrekturFanu(action, lMe);
  if ((lauf.messkopfmodus == 1 || lauf.messkopfmodus == 2) && geraet.tasterkanal[2] &&
      geraet.tasterkanal[3])
    return fnd_GestellkorrekturPexal(action, lMe);
  return sild(action, lMe, lMaz);
}

// The frame correction of the laser machine (same actions); x is the
// measuring element's length.
extern "C" double fnd_GestellkorrekturFanu(int action, double x) {
  static const double bett[8] = {875, 1475, 1475, 875, 875, 875, 875, 875};
  if (action == 2) {
    lauf.gestellgestartet = 0;
    return 0.0;
  }
  if (fanubett < 0) {
    fanubett = fnl_OptionWert(48);
    if (fanubett < 1 || fanubett > 7) fanubett = 0;
  }
  int mv = amp.mv, uv = amp.uv;
  double lu = 55.0, lpi;
  if (zweiteruv(mv, uv)) return 0.0;
  if (mv == 4 && uv == 2) {
    lpi = 173.0;
    lu = 375.0;
  } else if (mv == 1 || mv == 2 || mv == 13 || mv == 15 || mv == 4) {
    lpi = 332.0;
  } else if (mv == 3 || mv == 14 || mv == 17 || mv == 18 || mv < 1 || mv > 19) {
    lpi = 218.0;
  } else if (mv == 7) {
    lpi = uv == 1 ? 332.0 : 218.0;
  } else if (mv == 12) {
    lpi = innenmessung ? 332.0 : 218.0;
  } else {
    return 0.0;
  }
  fnl_IniTempInstrument(4);
  if (!gueltig(t(1)) || !gueltig(t(5))) {
    lauf.arbeitstemperatur[4] = 20.0;
    return 0.0;
  }
  if (action == 0) {
    t1start = t(1);
    t5start = t(5);
    lgb = bett[fanubett] + lu + lpi + lauf.bezugsmass - x;
    lauf.gestellgestartet = 1;
    return 0.0;
  }
  if (!lauf.gestellgestartet) return 0.0;
  double k = (-(ALU * lu + STAHL * lpi) * (t(1) - t1start) + BETT * lgb * (t(5) - t5start)) / 1e6;
  temperaturtext_bauen("");
  char w[48];
  sprint2d(w, &k, 8, 6);
  plat::append_text(temperaturtext, "gk:");
  plat::append_text(temperaturtext, w);
  return k;
}

// The frame correction of the measuring-head machine (same actions); x is
// the measuring element's length.
extern "C" double fnd_GestellkorrekturPexal(int action, double x) {
  static const double bett[9] = {870, 1030, 1070, 1330, 1480, 1630, 1820, 2080, 2080};
  if (action == 2) {
    lauf.gestellgestartet = 0;
    return 0.0;
  }
  int mv = amp.mv, uv = amp.uv;
  if (zweiteruv(mv, uv)) return 0.0;
  bool korrigiert = mv == 1 || mv == 2 || mv == 4 || mv == 13 || mv == 15 || mv == 3 || mv == 12 ||
                    mv == 14 || mv == 17 || mv == 18 || mv < 1 || mv > 19;
  if (!korrigiert) return 0.0;
  double lalu = mv == 2 && uv == 2 ? 545.0 : 225.0;
  int variante =
      lauf.messkopfvariante >= 1 && lauf.messkopfvariante <= 8 ? lauf.messkopfvariante : 0;
  if (!temperaturen_lesen(lauf.zachsaktiv != 0)) return 0.0;
  if (action == 0) {
    t1start = t(1);
    t5start = t(5);
    lgb = bett[variante];
    lsta = bett[variante] + x - lauf.bezugsmass - 2.0 * lauf.unkorrigiert[0] - lalu;
    lauf.gestellgestartet = 1;
    return 0.0;
  }
  if (!lauf.gestellgestartet) return 0.0;
  double dt1 = t(1) - t1start, dt5 = t(5) - t5start;
  double k = ((-ALU * lalu - STAHL * lsta) * dt1 + BETT * lgb * dt5) / 1e6;
  std::snprintf(berechnungstext, sizeof berechnungstext,
                " < mv=%2d ms=%d > dtME=%5.2f dtGB=%5.2f lAlu=%6.1f lSta=%6.1f lGB=%6.1f -> "
                "kw=-%4.2f-%4.2f+%4.2f=%4.2f",
                fni_AskMvCode(), akt.mstelle, dt1, dt5, lalu, lsta, lgb, ALU * lalu * dt1 / 1000.0,
                STAHL * lsta * dt1 / 1000.0, BETT * lgb * dt5 / 1000.0, k * 1000.0);
  temperaturtext_bauen("pexal:");
  char w[48];
  sprint2d(w, &k, 10, 6);
  plat::append_text(temperaturtext, "gkw=");
  plat::append_text(temperaturtext, w);
  return fnl_OptionWert(68) == 1 ? 0.0 : k;
}

// The control-log line of a live reading: the value text after correction
// and the value before; the line carries the last frame correction's terms.
extern "C" void fnv_Kontrollzeile(char* text, double before) {
  if (!lauf.messkopfvariante && !lauf.lasermessung) temperaturtext_bauen("");
  kontrollzeile(before, text, lauf.gestellkorrektur, berechnungstext);
}
