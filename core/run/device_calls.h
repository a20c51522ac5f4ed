// The calls of the core into its neighbour device libraries, each reached
// through a table of function pointers: the serial ports, gauges and encoder
// box of thermio, the IK121 counter card, the laser of laser2, the IBR probes
// of service, the inductive-probe card of G44W32_1 and the vertical stand of
// vertikal. Each table holds the library's own functions; a test that stands
// in for a device sets a member for one case and puts the table back with
// geraeteaufrufe_zuruecksetzen.
#pragma once
#include <cstdint>

namespace kalk {

// thermio: serial ports, the serial gauges and the encoder box.
struct thermio_aufrufe_t {
  int (*IniRS232)(int port, int baud, int parity, int databits, int stopbits, unsigned flow,
                  int mode, int check);
  int (*WriteRS232)(int channel, char* text, int count);
  int (*Messwert_AE1IH)(int channel, double* value, int delay);
  int (*Messwert_Tarnwig)(int channel, int a, int b, char* value_text);
  int (*Dantrel_check)(int action, int a, int b, int c, double* value);
};
extern thermio_aufrufe_t thermio_aufrufe;

// IK121Dll: the IK121 counter card.
struct ik121_aufrufe_t {
  int (*IKInit)(uint16_t axis, int mode);
  int (*IKReset)(uint16_t axis);
  int (*IKStart)(uint16_t axis);
  int (*IKStop)(uint16_t axis);
};
extern ik121_aufrufe_t ik121_aufrufe;

// laser2: the laser.
struct laser2_aufrufe_t {
  int64_t (*usb_laser)(int aktion, double wert, int32_t* error);
};
extern laser2_aufrufe_t laser2_aufrufe;

// service: the IBR probe adapter.
struct ibr_aufrufe_t {
  double (*IBR_wert)(int kanal, int argument);
};
extern ibr_aufrufe_t ibr_aufrufe;

// G44W32_1: the inductive-probe card.
struct g44_aufrufe_t {
  int16_t (*OpenKernelDriver)(void);
  int16_t (*CloseKernelDriver)(void);
  int16_t (*InitG44Card)(uint16_t io_base);
  int16_t (*SetTFOffset)(uint16_t channel, int16_t offset);
  int16_t (*SetTFGain)(uint16_t channel, uint16_t gain);
  int16_t (*GetTFResult)(uint16_t channel);
};
extern g44_aufrufe_t g44_aufrufe;

// vertikal: the vertical stand.
struct vertikal_aufrufe_t {
  int (*vuddeinit)(int model);
  int (*vuddephase)(unsigned state);
  int (*truvofuss)(void);
};
extern vertikal_aufrufe_t vertikal_aufrufe;

// Puts every table back to the device libraries' own functions.
void geraeteaufrufe_zuruecksetzen();

}  // namespace kalk
