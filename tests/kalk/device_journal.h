// The test programs' stand-ins for the core's neighbour device libraries:
// each call is noted in a journal and answered with what the case set. A
// fixture puts the stand-ins it wants into the core's device tables
// (kalk::thermio_aufrufe, ...) for its case; the test main puts the tables
// back after every case.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kalktest {

// Calls seen by the stand-ins, as "Name(arg,...)".
std::vector<std::string>& device_calls();

// What the stand-ins answer: the laser's count (nm) and error, the serial
// gauge's value and answer (0 value read, 1 none), the IBR probes' value (on
// every channel, or only on ibr_channel when set), the encoder box's value
// and answer, the probe card's result and offset answer; sent collects the
// texts written to a serial port or the outside device.
struct DeviceAnswers {
  long long laser_count = 0;
  int laser_error = 0;
  double gauge_value = 0.0;
  int gauge_answer = 0;
  double ibr_value = 0.0;
  int ibr_channel = 0;
  double box_value = 0.0;
  int box_answer = 0;
  int16_t probe_result = 0;
  int16_t offset_answer = 0;
  std::string sent;
};
DeviceAnswers& device_answers();

// The stand-ins, with the signatures of the device libraries' functions.
namespace journal {
int IniRS232(int port, int baud, int parity, int databits, int stopbits, unsigned flow, int mode,
             int check);
int WriteRS232(int channel, char* text, int count);
int Messwert_AE1IH(int channel, double* value, int delay);
int Messwert_Tarnwig(int channel, int a, int b, char* value_text);
int Dantrel_check(int action, int a, int b, int c, double* value);
int IKInit(uint16_t axis, int mode);
int IKReset(uint16_t axis);
int IKStart(uint16_t axis);
int IKStop(uint16_t axis);
int64_t usb_laser(int action, double value, int32_t* error);
double IBR_wert(int channel, int argument);
int16_t OpenKernelDriver(void);
int16_t CloseKernelDriver(void);
int16_t InitG44Card(uint16_t io_base);
int16_t SetTFOffset(uint16_t channel, int16_t offset);
int16_t SetTFGain(uint16_t channel, uint16_t gain);
int16_t GetTFResult(uint16_t channel);
int vuddeinit(int model);
}  // namespace journal

}  // namespace kalktest
