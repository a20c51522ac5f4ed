/* Exports of thermio: the serial instruments of the machine (temperature
 * units, length gauges, probe displays, the ALMEMO data logger and the
 * encoder box) over the serial ports. C linkage, so that the core and
 * run-time loading bind them by name. Reading exports answer 0 when a value
 * was read and 1 when not. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
/* thermio is built with hidden visibility: what this block declares is
 * its export. */
#pragma GCC visibility push(default)

/* Serial ports. Opens COMport (parity 1 none, 2 odd, else even; stop bits 1
 * one, else two; flow bit 0 CTS/DSR output flow control); mode 1 also sets
 * up the probe display, mode 2 uses a 2 ms read limit; check -1 asks for the
 * data logger, any other non-zero check opens the encoder box instead.
 * Answers 1 for COM1, 2 for a higher port, -30 port cannot be opened, -31 no
 * data logger, -40/-50 settings cannot be read/applied; in encoder mode the
 * port, or 0. */
int IniRS232(int port, int baud, int parity, int databits, int stopbits, unsigned flow, int mode,
             int check);
/* Writes count bytes of text (cut to 29 characters first) to a channel; 1. */
int WriteRS232(int channel, char* text, int count);

/* Temperature unit on port p (1 or 2). */
int Temp10_status(int p, int* record);
int Temp10_modus(int p, unsigned flags);
int Temp10_break(int p);
int Temp10_cont(int p);
int Temp10_zykluszeit(int p, int set, int* seconds);
int Temp10_orlepp(int p, int channels, int unit, double* values, int* status);

/* Length gauge, probe displays, outside value requests. */
int Messwert_SIP(int channel, double* value, int delay);
int Messwert_AE1IH(int channel, double* value, int delay);
int Messwert_AE1I_Mitec(int channel, double* value, int delay);
int Messwert_ND281B(int channel, double* value, int delay);
int Messwert_232ab3(int channel, double* value, int delay, unsigned type);
int Messwert_Tarnwig(int channel, int unused1, int unused2, char* value_text);
int AE1IHextern(void);

/* ALMEMO data logger. */
void Ahlborn_werte(int channel, double* t1, double* t2, double* t3, double* t4, double* t5,
                   double* t6, double interval, int mode);
int Ahlborn_check(int channel);
double FuehlerMerkTemp(int i);

/* Encoder box. */
int Dantrel_check(int action, int a, int b, int c, double* value);
int Dantrel_check_pexal(int action, int a, int b, int c, double* value);
int IniRS232_Dantrel2(int port, int unused1, int unused2, int unused3, int unused4,
                      unsigned unused5, int unused6, int open);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
