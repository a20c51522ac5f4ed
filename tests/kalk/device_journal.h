// The test programs' stand-ins for the core's neighbour device libraries:
// each call is noted in a journal and answered with what the case set. A
// fixture puts the stand-ins it wants into the core's device tables
// (kalk::thermio_aufrufe, ...) for its case; the test main puts the tables
// back after every case.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "run/device_calls.h"

namespace kalktest {

// Calls seen by the stand-ins, as "Name(arg,...)".
std::vector<std::string>& device_calls();

// What the stand-ins answer: the laser's count (nm) and error, the serial
// gauge's value and answer (0 value read, 1 none), the encoder box's value
// and answer, the probe card's result and offset answer; sent collects the
// texts written to a serial port or the outside device.
struct DeviceAnswers {
  long long laser_count = 0;
  int laser_error = 0;
  double gauge_value = 0.0;
  int gauge_answer = 0;
  double box_value = 0.0;
  int box_answer = 0;
  int16_t probe_result = 0;
  int16_t offset_answer = 0;
  std::string sent;
};
DeviceAnswers& device_answers();

// The stand-ins, of the types of the core's device tables' members.
namespace journal {
extern const decltype(kalk::thermio_aufrufe_t::IniRS232) IniRS232;
extern const decltype(kalk::thermio_aufrufe_t::WriteRS232) WriteRS232;
extern const decltype(kalk::thermio_aufrufe_t::Messwert_AE1IH) Messwert_AE1IH;
extern const decltype(kalk::thermio_aufrufe_t::Messwert_Tarnwig) Messwert_Tarnwig;
extern const decltype(kalk::thermio_aufrufe_t::Dantrel_check) Dantrel_check;
extern const decltype(kalk::ik121_aufrufe_t::IKInit) IKInit;
extern const decltype(kalk::ik121_aufrufe_t::IKReset) IKReset;
extern const decltype(kalk::ik121_aufrufe_t::IKStart) IKStart;
extern const decltype(kalk::ik121_aufrufe_t::IKStop) IKStop;
extern const decltype(kalk::laser2_aufrufe_t::usb_laser) usb_laser;
extern const decltype(kalk::g44_aufrufe_t::OpenKernelDriver) OpenKernelDriver;
extern const decltype(kalk::g44_aufrufe_t::CloseKernelDriver) CloseKernelDriver;
extern const decltype(kalk::g44_aufrufe_t::InitG44Card) InitG44Card;
extern const decltype(kalk::g44_aufrufe_t::SetTFOffset) SetTFOffset;
extern const decltype(kalk::g44_aufrufe_t::SetTFGain) SetTFGain;
extern const decltype(kalk::g44_aufrufe_t::GetTFResult) GetTFResult;
extern const decltype(kalk::vertikal_aufrufe_t::vuddeinit) vuddeinit;
}  // namespace journal

// The IBR probes are the service library's adapter over the simulated IBR
// driver kit, which holds no module until a case puts one there: this puts
// one module of the type ("IMB-im" for channels 1 and 8, "IMB-dm" for 4 to 7)
// with its reading on the kit, has the adapter find it and read it at every
// call.
void ibr_module(const char* type, double value);

}  // namespace kalktest
