/* Exports of the measurement core kalk for the measuring run: measured-value
 * acquisition, the counter-card reads and their helpers, the measuring task
 * start with the hardware start-up, and the temperature readings and
 * corrections. C linkage, so that the dialog kit binds them by name and
 * other libraries load them by name. Addresses handed back through ints are
 * pointer sized. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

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

#ifdef __cplusplus
}
#endif
