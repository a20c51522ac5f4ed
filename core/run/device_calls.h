// The calls of the core into its neighbour device libraries, each reached
// through a table of function pointers that covers the library whole: the
// serial ports, gauges, temperature units and encoder boxes of thermio, the
// IK121 counter card, the laser and temperature module of laser2, the
// inductive-probe card of G44W32_1 and the vertical stand and motor unit of
// vertikal. Each table holds the library's own functions; a test that stands
// in for a device sets a member for one case, and the core's registry puts
// the tables back (geraeteaufrufe_zuruecksetzen for a case that puts them
// back itself). The IBR probes of the service library have no table: the
// core calls IBR_wert by name, and its tests use the simulated IBR driver kit.
#pragma once
#include "G44W32_1.h"
#include "IK121Dll.h"
#include "laser2/laser2.h"
#include "thermio/thermio.h"
#include "vertikal.h"

namespace kalk {

// thermio: serial ports, the serial gauges, the temperature units and the
// encoder boxes.
struct thermio_aufrufe_t {
  decltype(&::IniRS232) IniRS232 = ::IniRS232;
  decltype(&::WriteRS232) WriteRS232 = ::WriteRS232;
  decltype(&::Temp10_status) Temp10_status = ::Temp10_status;
  decltype(&::Temp10_modus) Temp10_modus = ::Temp10_modus;
  decltype(&::Temp10_break) Temp10_break = ::Temp10_break;
  decltype(&::Temp10_cont) Temp10_cont = ::Temp10_cont;
  decltype(&::Temp10_zykluszeit) Temp10_zykluszeit = ::Temp10_zykluszeit;
  decltype(&::Temp10_orlepp) Temp10_orlepp = ::Temp10_orlepp;
  decltype(&::Messwert_SIP) Messwert_SIP = ::Messwert_SIP;
  decltype(&::Messwert_AE1IH) Messwert_AE1IH = ::Messwert_AE1IH;
  decltype(&::Messwert_AE1I_Mitec) Messwert_AE1I_Mitec = ::Messwert_AE1I_Mitec;
  decltype(&::Messwert_ND281B) Messwert_ND281B = ::Messwert_ND281B;
  decltype(&::Messwert_232ab3) Messwert_232ab3 = ::Messwert_232ab3;
  decltype(&::Messwert_Tarnwig) Messwert_Tarnwig = ::Messwert_Tarnwig;
  decltype(&::AE1IHextern) AE1IHextern = ::AE1IHextern;
  decltype(&::Ahlborn_werte) Ahlborn_werte = ::Ahlborn_werte;
  decltype(&::Ahlborn_check) Ahlborn_check = ::Ahlborn_check;
  decltype(&::FuehlerMerkTemp) FuehlerMerkTemp = ::FuehlerMerkTemp;
  decltype(&::Dantrel_check) Dantrel_check = ::Dantrel_check;
  decltype(&::Dantrel_check_pexal) Dantrel_check_pexal = ::Dantrel_check_pexal;
  decltype(&::IniRS232_Dantrel2) IniRS232_Dantrel2 = ::IniRS232_Dantrel2;
};
extern thermio_aufrufe_t thermio_aufrufe;

// IK121Dll: the IK121 counter card.
struct ik121_aufrufe_t {
  decltype(&::IKInit) IKInit = ::IKInit;
  decltype(&::IKReset) IKReset = ::IKReset;
  decltype(&::IKStart) IKStart = ::IKStart;
  decltype(&::IKStop) IKStop = ::IKStop;
  decltype(&::IKEnableLatch) IKEnableLatch = ::IKEnableLatch;
  decltype(&::IKLatch) IKLatch = ::IKLatch;
  decltype(&::IKStartREF) IKStartREF = ::IKStartREF;
  decltype(&::IKLatched) IKLatched = ::IKLatched;
  decltype(&::IKRead48) IKRead48 = ::IKRead48;
  decltype(&::IKStatus) IKStatus = ::IKStatus;
};
extern ik121_aufrufe_t ik121_aufrufe;

// laser2: the laser and the temperature module.
struct laser2_aufrufe_t {
  decltype(&::usb_laser) usb_laser = ::usb_laser;
  decltype(&::temp12gn) temp12gn = ::temp12gn;
};
extern laser2_aufrufe_t laser2_aufrufe;

// G44W32_1: the inductive-probe card.
struct g44_aufrufe_t {
  decltype(&::OpenKernelDriver) OpenKernelDriver = ::OpenKernelDriver;
  decltype(&::CloseKernelDriver) CloseKernelDriver = ::CloseKernelDriver;
  decltype(&::InitG44Card) InitG44Card = ::InitG44Card;
  decltype(&::SetTFOffset) SetTFOffset = ::SetTFOffset;
  decltype(&::SetTFGain) SetTFGain = ::SetTFGain;
  decltype(&::GetTFResult) GetTFResult = ::GetTFResult;
};
extern g44_aufrufe_t g44_aufrufe;

// vertikal: the vertical stand and the motor and pump unit.
struct vertikal_aufrufe_t {
  decltype(&::vuddeinit) vuddeinit = ::vuddeinit;
  decltype(&::vuddephase) vuddephase = ::vuddephase;
  decltype(&::truvofahren) truvofahren = ::truvofahren;
  decltype(&::truvofuss) truvofuss = ::truvofuss;
  decltype(&::quarninit) quarninit = ::quarninit;
};
extern vertikal_aufrufe_t vertikal_aufrufe;

// Puts every table back to the device libraries' own functions.
void geraeteaufrufe_zuruecksetzen();

}  // namespace kalk
