// Reads of one channel of a counter card: the IK220 card through its driver,
// with the status check, signal monitoring, reference runs after errors and
// the latch counting of the two-card mode, and the IK121 card through its
// interface library in the same pattern; the channel start-up and latch
// helpers that the task start and the laser runs use too.
//
// Each read writes the channel's position in mm into `achswert` (the "no
// value" mark 999.9999 when it fails) and its error code into `lesefehler`.
// Every latch wait is bounded by a poll budget and by time.
#include <cstdio>

#include "interfaces/ik220.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "run/device_calls.h"
#include "run/run_internal.h"

using namespace kalk;

namespace {

constexpr int KANAELE = 6;
constexpr int LATCHES = 1;                // latches per counter read
constexpr int IK220_ABFRAGEN = 500;       // latch polls per IK220 read
constexpr int IK121_ABFRAGEN = 200;       // latch polls per IK121 call
constexpr uint64_t LATCH_FRIST_MS = 200;  // longest wait for one latch
constexpr int KESMAR_GRENZE = 900;
constexpr const char* AVORLIX = "avorlix.log";

// Status bits of the IK220 card.
constexpr uint32_t STATUS_MASKE = 0xa0;
constexpr uint32_t STATUS_GUT = 0x20;
constexpr uint32_t STATUS_REF = 0x40;
constexpr uint32_t STATUS_VERSCHMUTZT = 0x10;
constexpr uint32_t STATUS_FREQUENZ = 0x80;
// Error bits of the IK121 card; those that need a new start.
constexpr uint32_t IK121_FEHLER = 0xa0050;
constexpr uint32_t IK121_NEUSTART = 0xa0040;

// The four warnings, by their switch in lauf.signalmeldung; their texts are
// the language texts 37 to 40 of section 13, titled by text 41.
enum Warnung { AMPLITUDE = 0, FREQUENZ = 1, VERSCHMUTZUNG = 2, REFERENZ = 3 };
constexpr int erster_warnungstext = 37;
constexpr int signaltitel = 41;

int schleifentiefe = 0;
bool vorgemerkt[4] = {false, false, false, false};
bool gezeigt[4] = {false, false, false, false};  // in this task
int32_t kesmar2_geloggt = 0;
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt =
    kalk::zustand().keep(schleifentiefe, vorgemerkt, gezeigt, kesmar2_geloggt);

// Shows one warning now: a No answer switches that kind off for the run.
void warnung_zeigen(int art) {
  if (!lauf.signalmeldung[art] || gezeigt[art]) return;
  gezeigt[art] = true;
  if (plat::message_box(sprachtext(13, erster_warnungstext + art), sprachtext(13, signaltitel),
                        plat::MB_YESNO | plat::MB_ICONQUESTION) == plat::IDNO)
    lauf.signalmeldung[art] = 0;
}

// Raises a warning: inside an averaging loop it is noted and shown when the
// loop ends, so no box ever stops a run of samples.
void warnen(int art) {
  if (!lauf.signalmeldung[art] || gezeigt[art]) return;
  if (schleifentiefe > 0)
    vorgemerkt[art] = true;
  else
    warnung_zeigen(art);
}

// Polls a latch flag until it is set, at most `abfragen` times and at most
// LATCH_FRIST_MS long; true when it was set.
template <typename Abfrage>
bool latch_abwarten(int abfragen, Abfrage abfrage) {
  uint64_t start = plat::ticks_ms();
  for (int i = 0; i < abfragen; ++i) {
    if (abfrage()) return true;
    if (plat::ticks_ms() - start > LATCH_FRIST_MS) break;
  }
  return false;
}

}  // namespace

namespace kalk {

// The two-card latch counters after one look at the latches of channels 0
// and 1, logged to avorlix.log with option 12.
void kesmar_zaehlen() {
  bool log = fnl_OptionWert(12) != 0;
  if (fnl_IK220LatchStatus(0, 0)) {
    glob.kesmar2 = (glob.kesmar2 > 1 ? glob.kesmar2 : 1) + 1;
    ++glob.kesmar1;
  }
  if (fnl_IK220LatchStatus(1, 0)) {
    glob.kesmar2 = (glob.kesmar2 < -1 ? glob.kesmar2 : -1) - 1;
    ++glob.kesmar1;
  }
  if (glob.kesmar2 != kesmar2_geloggt && log)
    plat::append_log(AVORLIX, "\n glob.kesmar1=%d glob.kesmar2=%d ", glob.kesmar1, glob.kesmar2);
  kesmar2_geloggt = glob.kesmar2;
  if (glob.kesmar1 > KESMAR_GRENZE) {
    glob.kesmar1 = 1;
    if (log) {
      // The log starts afresh with this one line, written beside it first.
      if (FILE* f = plat::open_file("avorlix.tmp", "w")) {
        std::fprintf(f, "\n glob.kesmar1=%d glob.kesmar2=%d ", glob.kesmar1, glob.kesmar2);
        bool gut = std::fclose(f) == 0;
        if (gut) plat::replace_file("avorlix.tmp", AVORLIX);
        else plat::remove_file("avorlix.tmp");
      }
    }
  }
}

// Enters a read loop: signal warnings wait until the outermost loop ends.
void leseschleife_beginnen() { ++schleifentiefe; }

// Leaves a read loop; at the end of the outermost one the waiting signal warnings are shown.
void leseschleife_beenden() {
  if (schleifentiefe > 0) --schleifentiefe;
  if (schleifentiefe > 0) return;
  for (int art = 0; art < 4; ++art) {
    if (!vorgemerkt[art]) continue;
    vorgemerkt[art] = false;
    warnung_zeigen(art);
  }
}

// A new task: every signal warning may be shown again.
void signalwarnungen_neue_aufgabe() {
  for (int art = 0; art < 4; ++art) gezeigt[art] = vorgemerkt[art] = false;
}

}  // namespace kalk

// Starts IK220 channel axis - 1 (axis 1-based). Result 0.
extern "C" int fnl_IniIK220Achse(int axis) { return fnl_IniIK220Kanaele(axis - 1); }

// Starts IK220 channel `axis` (0-based; negative: all six channels): init,
// parameter 2 from the configuration's counter-channel flag of the channel
// (1 when there is none), parameters 8 and 9 := 1, stop (not channel 1 in
// two-card mode), reset, parameter 14 := 5. Result 0.
extern "C" int fnl_IniIK220Kanaele(int axis) {
  int von = axis < 0 ? 0 : axis;
  int bis = axis < 0 ? KANAELE - 1 : axis;
  if (von >= KANAELE) return 0;
  for (int k = von; k <= bis; ++k) {
    auto kanal = static_cast<uint16_t>(k);
    const int32_t* flag = zaehlkanalflag(k + 1);
    IK220Init(kanal);
    IK220WritePar(kanal, 2, static_cast<uint32_t>(flag ? *flag : 1));
    IK220WritePar(kanal, 8, 1);
    IK220WritePar(kanal, 9, 1);
    if (!(lauf.zweikartenmodus && k == 1)) IK220Stop(kanal);
    IK220Reset(kanal);
    IK220WritePar(kanal, 14, 5);
  }
  return 0;
}

// Starts IK121 channel axis - 1 (axis 1-based): init with mode 1, stop,
// reset. Result 0.
extern "C" int fnl_IniIK121Achse(int axis) {
  auto kanal = static_cast<uint16_t>(axis - 1);
  ik121_aufrufe.IKInit(kanal, 1);
  ik121_aufrufe.IKStop(kanal);
  ik121_aufrufe.IKReset(kanal);
  return 0;
}

// Latches register 0 of an IK220 channel. Result 0.
extern "C" int fnl_IK220LatchSetzen(int axis) {
  IK220Latch(static_cast<uint16_t>(axis), 0);
  return 0;
}

// The latched flag of an IK220 channel's latch register.
extern "C" int fnl_IK220LatchStatus(int axis, int latch) {
  int32_t flag = 0;
  IK220Latched(static_cast<uint16_t>(axis), static_cast<uint16_t>(latch), &flag);
  return flag;
}

// Latches register 0 of an IK121 channel. Result 0.
extern "C" int fnl_IK121LatchSetzen(int axis) {
  ik121_aufrufe.IKLatch(static_cast<uint16_t>(axis), 0);
  return 0;
}

// The low byte of the latched flag of an IK121 channel's latch register.
extern "C" int fnl_IK121LatchStatus(int axis, int latch) {
  uint8_t flag = 0;
  ik121_aufrufe.IKLatched(static_cast<uint16_t>(axis), latch, &flag);
  return flag & 0xff;
}

// One read of an IK220 channel (axis 0..3 is the card channel, others read
// channel 0) in mm with the current signal period. Returns 0 good or 1
// failed; sets `lesefehler`. A failed read leaves `achswert` of the axis at
// the no-value mark.
extern "C" int fni_IK220Lesen(int axis, int /*ignored*/) {
  int k = axis >= 0 && axis < 4 ? axis : 0;
  double& wert = achswert[axis >= 0 && axis < 7 ? axis : 0];
  wert = KEIN_WERT;
  auto kanal = static_cast<uint16_t>(k);
  bool ohne_signal = fnl_OptionWert(89) == 2;  // counter signal errors ignored
  bool ohne_ref_x2 = fnl_OptionWert(90) != 0 && k == 1;

  uint32_t status = 0;
  uint16_t signal[4] = {0, 0, 0, 0};
  IK220Status(kanal, &status);
  IK220SignalStatus(kanal, &signal[0], &signal[1], &signal[2], &signal[3]);
  int amplitude = signal[2];
  lauf.lesefehler = 0;

  if (fnl_OptionWert(31) != 0 || messsystem.standart == 1 ||
      (fnl_OptionWert(20) != 0 && lauf.ohneReferenz != 0) || amplitude < 3 || ohne_ref_x2)
    amplitude = 0;
  if (amplitude > 2) {
    IK220ClearErr(kanal);
    if (ohne_signal) amplitude = 0;
  }

  bool gut = (status & STATUS_MASKE) == STATUS_GUT;
  if (glob.maschinentyp == 14 && (!gut || amplitude != 0)) {
    if (amplitude > 2 && lauf.signalmeldung[AMPLITUDE]) {
      warnen(AMPLITUDE);
    } else {
      if (status & STATUS_REF) warnen(REFERENZ);
      if ((status & STATUS_VERSCHMUTZT) && amplitude < 3) warnen(VERSCHMUTZUNG);
      if (status & STATUS_FREQUENZ) warnen(FREQUENZ);
    }
    amplitude = 0;
  }

  if (!gut || amplitude != 0) {
    bool befreit = glob.maschinentyp == 5 || lauf.ohneReferenz != 0 || ohne_ref_x2;
    int code = 1;
    if (befreit || ohne_signal) {
      code = lauf.zaehlerfehler ? 1 : 2;
      lauf.zaehlerfehler = 1;
    }
    if ((status & STATUS_FREQUENZ) || amplitude != 0) {
      code = 1;
      if (!befreit) {
        fnl_IniIK220Achse(k + 1);
        IK220Start(kanal);
      }
    }
    IK220Start(kanal);
    if (!befreit && !ohne_signal) {
      IK220Stop(kanal);
      IK220Reset(kanal);
      IK220StartRef(kanal);
    }
    // Ignoring signal errors spares the reference run, but a read without a
    // count is still no value: it keeps the error code of an exempt channel.
    if (!befreit && !ohne_signal) code = 1;
    lauf.lesefehler = code;
    return 1;
  }

  double summe = 0.0;
  if (lauf.zweikartenmodus) {
    // The other card latches; its counters are watched, the count is read
    // without a latch of our own.
    kesmar_zaehlen();
    double zaehlung = 0.0;
    IK220Read48(kanal, 0, &zaehlung);
    summe = zaehlung * lauf.signalperiode;
  } else {
    for (int l = 0; l < LATCHES; ++l) {
      fnl_IK220LatchSetzen(k);
      if (!latch_abwarten(IK220_ABFRAGEN, [k] { return fnl_IK220LatchStatus(k, 0) != 0; })) {
        lauf.lesefehler = 1;
        return 1;
      }
      double zaehlung = 0.0;
      IK220Read48(kanal, 0, &zaehlung);
      summe += zaehlung * lauf.signalperiode;
    }
  }
  double v = -(summe / LATCHES);
  if (fnl_OptionWert(103) != 0 && axis == 0) v *= 2.0;
  wert = v;
  lauf.zaehlerfehler = 0;
  lauf.achswertroh = v;
  return 0;
}

// One read of an IK121 channel (channel 1 for a non-zero axis, else 0), in
// the pattern of the IK220 read; counts are 1/1024 signal periods. Returns
// 0 good or 1 failed and sets `lesefehler`.
extern "C" int fni_IK121Lesen(int axis) {
  int k = axis != 0 ? 1 : 0;
  auto kanal = static_cast<uint16_t>(k);
  double& wert = achswert[axis >= 0 && axis < 7 ? axis : 0];
  wert = KEIN_WERT;
  uint32_t status = 0;
  ik121_aufrufe.IKStatus(kanal, &status);
  lauf.lesefehler = 0;
  if (status & IK121_FEHLER) {
    bool befreit = glob.maschinentyp == 5 || lauf.ohneReferenz != 0;
    int code = 1;
    if (befreit) {
      code = lauf.zaehlerfehler ? 1 : 2;
      lauf.zaehlerfehler = 1;
    }
    if (status & IK121_NEUSTART) {
      code = 1;
      if (!befreit) {
        fnl_IniIK121Achse(k + 1);
        ik121_aufrufe.IKStart(kanal);
      }
    }
    ik121_aufrufe.IKStart(kanal);
    if (!befreit) {
      ik121_aufrufe.IKStop(kanal);
      ik121_aufrufe.IKReset(kanal);
      ik121_aufrufe.IKStartREF(kanal);
      code = 1;
    }
    lauf.lesefehler = code;
    return 1;
  }
  double summe = 0.0;
  int budget = IK121_ABFRAGEN;  // one budget for the whole call
  uint64_t start = plat::ticks_ms();
  for (int l = 0; l < LATCHES; ++l) {
    ik121_aufrufe.IKLatch(kanal, 0);
    bool gelatcht = false;
    while (budget > 0 && plat::ticks_ms() - start <= LATCH_FRIST_MS) {
      --budget;
      if (fnl_IK121LatchStatus(k, 0)) {
        gelatcht = true;
        break;
      }
    }
    if (!gelatcht) {
      lauf.lesefehler = 1;
      return 1;
    }
    double zaehlung = 0.0;
    ik121_aufrufe.IKRead48(kanal, 0, &zaehlung);
    summe += zaehlung * lauf.signalperiode / 1024.0;
  }
  double v = -(summe / LATCHES);
  wert = v;
  lauf.zaehlerfehler = 0;
  lauf.achswertroh = v;
  return 0;
}
