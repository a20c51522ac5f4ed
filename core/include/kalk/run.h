/* Exports of the measurement core kalk for the measuring run: measured-value
 * acquisition, the counter-card reads and their helpers, the measuring task
 * start with the hardware start-up, the temperature readings and
 * corrections, the live display, taking points, the reversal search, the
 * stand loops, the operator prompts, the vibration test and the frame
 * correction. C linkage, so that the dialog kit binds them by name and
 * other libraries load them by name. Addresses handed back through ints are
 * pointer sized. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
/* The core is built with hidden visibility: what this header declares is
 * its export. */
#pragma GCC visibility push(default)

/* Measured-value acquisition. Error codes: 0 good, 1 counter error or latch
 * time-out, 2 first counter error after a good read or a serial gauge
 * without value, 11 and 12 measuring-head channel errors. */
double fnd_AchsMesswert(int axis, int32_t* error, int scale);
double fnd_LaserMesswert(int32_t* error, int action);
double fnd_IBRMesswert(void);
int fni_MittelwertSenden(int channel);
int fni_SeriellMesswert(int axis);
int fni_IBRKanal(void);

/* Counter-card reads (0 good, 1 failed) and channel helpers. */
int fni_IK220Lesen(int axis, int ignored);
int fni_IK121Lesen(int axis);
int fnl_IniIK220Achse(int axis);
int fnl_IniIK220Kanaele(int axis);
int fnl_IniIK121Achse(int axis);
int fnl_IK220LatchSetzen(int axis);
int fnl_IK220LatchStatus(int axis, int latch);
int fnl_IK121LatchSetzen(int axis);
int fnl_IK121LatchStatus(int axis, int latch);

/* Measuring task start and hardware start-up. */
int fni_IniMesshardware(void);
int fnb_Messaufgabe(intptr_t* title, char** line1, char** line2, intptr_t* picture, int32_t* online);
void fnv_MessaufgabeText(int variant);
void fnv_Aufgabentexte(intptr_t* title, char** line1, char** line2);
int fni_PunktzahlLesen(void);

/* Temperature readings and corrections. The six texts of the status display
 * point to caller buffers of at least 32 characters. */
double fnd_TemperaturAusIni(int channel);
void fnv_Kontrolldatei(int type, char** text);
int fnb_MwOfflineXZ(char* x, char* z);
int fnl_ThermoFarbe(int32_t* alarmScale, int32_t* alarmObject, char** tScale, char** tObject,
                    char** tFifth, char** dScale, char** dObject, char** dFifth);
double fnd_AchsKorrektur(int table, double x);
double fnd_TemperaturKorrektur(int channel, double x);
int fni_MitReferenz(void);
int fni_OptionWRing(void);
int fni_TextVergleich(const char* a, const char* b, int len);

/* Live value and probe display. Texts handed out through intptr_t point
 * into the core and stay valid until the next call. fnl_MessenX states: 0
 * good, 1 X read failed, 2 second axis failed, 2 more when the error code is
 * above 1, 11 and 12 measuring-head errors, 3 the laser still starting (a
 * good read only; a failed one stays 1). */
int fnl_MessenX(intptr_t* text, int32_t* first, int32_t* divisionFlag, intptr_t* divisionText,
                int32_t* bar, int32_t* beyondRange);
int fnb_TesaBalken(int32_t* good, int32_t* mark1, int32_t* markWidth, int32_t* mark2,
                   int32_t* calibrating, int32_t* showMarks, int32_t* probeKind);
int fnv_TesaNeukalib(int start);
int fni_TasterInkrement(void);
int fnl_TasterKennlinie(int type, int width, int digits);
int fnl_BalkenPosition(double value);
int fnl_OnlineZ(intptr_t* text, int32_t* state, int32_t* stepFlag, char** stepText);
int fnl_OnlineZJoke(intptr_t* text, int32_t* first, int32_t* shown, char** yokeText);
double fnd_OnlineYWert(int ignored, int32_t* error);
int fnl_Fw_wege(int argc, char** first, char** second);
int fnl_ChartRichtung(char** picture);

/* Vibration test and machine-frame thermal correction. */
int fnv_Schwingungstest(int action, int ignored, char** text);
double fnd_GestellTemperaturkorrektur(int action, double lMe, double lMaz);
double fnd_GestellkorrekturFanu(int action, double x);
double fnd_GestellkorrekturPexal(int action, double x);
double fnd_StundenSekunden2(void);
void fnv_Kontrollzeile(char* text, double before);

/* Taking points and external triggers. fnl_MessAktionen: 1 series full, 3
 * required number reached, 2 go on, 4 not enough readings yet. A stand cycle
 * gives 100000 on a stand error, a time limit or an abort, 0 when no value
 * was read. */
int fnl_MessAktionen(int type, int index, intptr_t* meanText, char** spreadText, int32_t* fit);
int fnl_MessAbbruch(int finish);
int fnb_MwExtern(void);
void fnv_InitMesstasten(int32_t* key1, int32_t* key2, int32_t* key3, int32_t* key4, int32_t* take,
                        int32_t* calibrated);
double fnd_StandMesswert(int type);

/* Reversal-point search and the stand loops. */
int fnl_Umkehrtaste(int key);
int fnl_UmkehrpunktAnzeige(int32_t* state, intptr_t* text, int32_t* first, int32_t* bar,
                           int32_t* width);
int fnl_UmkehrpunktAnzeigeLMM(int32_t* state, intptr_t* text, int32_t* first, int32_t* bar,
                              int32_t* width);
void fnv_StandAbheben(double distance);
double fnd_StandAntasten(int type);
double fnd_StandUmkehr(void);
double fnd_StandUmkehrAntasten(void);

/* The laser mode of the machine type, 0 when the axis is read without the
 * laser. */
int fni_Lasermessung(void);

/* Parameter record files: argc 1 reads the record argv[0]; the answer is the
 * method after the call, negative or 0 when nothing was loaded. */
int fnl_DbDateien(int argc, char** argv);

/* Operator prompts. */
void fnv_Kommentar(char** line1, char** line2, char** line3, intptr_t* pointText, int32_t* picture,
                   intptr_t* positionText);

/* Series evaluation. fnb_AuswertenMessreihe: 1 while points remain, 0 when
 * every point of the task is measured (kind 8 always 1). fnb_PunktFertig: 1
 * when series r (0-based) completes the current point. The instrument
 * heading and table take the line number in and give the next one out. */
int fnb_AuswertenMessreihe(int kind, int value);
int fnb_PunktFertig(int a, int r, int doppelt);
void fnv_MessmittelKopf(int* zeile);
void fnv_MessmittelTabelle(int* zeile);

/* Laser start (typ 0 set the bed length, 1 ask and clear the restart flag,
 * 2 request a restart), the acceptance run (the text is the caller's buffer
 * of at least 13 characters) and the correction-value run (*p names a file
 * for types 3, 4 and 14). Results 0 unless said. */
int fnb_StarteLaser(int typ);
int fnl_LaserAbnahme(int type, int channel, char** text);
int fnl_LaserCheck2(int type, int row, void** p);

/* Stored series file: the number of series (0 without the file), the
 * nominal differences of the instrument methods (0), the replay of the
 * current point's series. */
int fni_AnzahlMessreihen(void);
int fni_MessreihenLesen(void);
void fnv_MessreiheLesen(void);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
