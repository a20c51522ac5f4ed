// The tables through which the core calls its neighbour device libraries,
// each holding the library's own functions until a test sets a member.
#include "run/device_calls.h"

#include "G44W32_1.h"
#include "IK121Dll.h"
#include "kalk/zustand.h"
#include "laser2/laser2.h"
#include "service/service.h"
#include "thermio/thermio.h"
#include "vertikal.h"

namespace kalk {

namespace {

constexpr thermio_aufrufe_t thermio_eigen = {IniRS232, WriteRS232, Messwert_AE1IH, Messwert_Tarnwig,
                                             Dantrel_check};
constexpr ik121_aufrufe_t ik121_eigen = {IKInit, IKReset, IKStart, IKStop};
constexpr laser2_aufrufe_t laser2_eigen = {usb_laser};
constexpr ibr_aufrufe_t ibr_eigen = {IBR_wert};
constexpr g44_aufrufe_t g44_eigen = {OpenKernelDriver, CloseKernelDriver, InitG44Card,
                                     SetTFOffset,      SetTFGain,         GetTFResult};
constexpr vertikal_aufrufe_t vertikal_eigen = {vuddeinit, vuddephase, truvofuss};

}  // namespace

thermio_aufrufe_t thermio_aufrufe = thermio_eigen;
ik121_aufrufe_t ik121_aufrufe = ik121_eigen;
laser2_aufrufe_t laser2_aufrufe = laser2_eigen;
ibr_aufrufe_t ibr_aufrufe = ibr_eigen;
g44_aufrufe_t g44_aufrufe = g44_eigen;
vertikal_aufrufe_t vertikal_aufrufe = vertikal_eigen;
// A test swaps a member for one case; the registry puts the tables back.
const bool zustand_gemerkt = zustand().keep(thermio_aufrufe, ik121_aufrufe, laser2_aufrufe,
                                            ibr_aufrufe, g44_aufrufe, vertikal_aufrufe);

// Puts the calls of the device libraries back to the real ones.
void geraeteaufrufe_zuruecksetzen() {
  thermio_aufrufe = thermio_eigen;
  ik121_aufrufe = ik121_eigen;
  laser2_aufrufe = laser2_eigen;
  ibr_aufrufe = ibr_eigen;
  g44_aufrufe = g44_eigen;
  vertikal_aufrufe = vertikal_eigen;
}

}  // namespace kalk
