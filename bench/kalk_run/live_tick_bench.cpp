// CPU time of one live tick (fnl_MessenX over the simulated counter card,
// the live texts formatted) and of one point taken (fnl_MessAktionen with
// the series list, mean and spread), with the slide moving.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "kalk/kalk.h"
#include "kalk/records.h"
#include "sim/ik220.h"
#include "sim/machine.h"

namespace {

// The machine as loaded: X scale 0.02 mm counted reversed, the IK220 card
// started, method 3 at point 1 with 20 readings per point.
void machine_setup() {
  sim::machine::reset();
  sim::ik220::reset();
  kalk::geraet.massstabindex[0] = 4;
  kalk::geraet.zaehlrichtung[0] = 2;
  kalk::glob.zaehlertyp = 220;
  for (int n = 1; n <= 8; ++n) *kalk::zaehlkanalflag(n) = 1;
  fnl_IniIK220Kanaele(-1);
  kalk::nachkomma = 4;
  kalk::amp.mv = 3;
  kalk::akt.mstelle = 1;
  kalk::akt.messungenpropunkt = 20;
  kalk::lauf.punktzahl = 5;
}

void LiveTick(benchmark::State& state) {
  machine_setup();
  intptr_t text = 0, division = 0;
  int32_t first = 0, flag = 0, bar = 200, beyond = 0;
  double x = 10.0;
  int n = 0;
  for (auto _ : state) {
    if ((++n & 4095) == 0) sim::ik220::clear_calls();  // the driver's journal stays small
    x += 0.0001;
    sim::machine::place(0, x);
    bar = 200;
    benchmark::DoNotOptimize(fnl_MessenX(&text, &first, &flag, &division, &bar, &beyond));
  }
  sim::ik220::clear_calls();
}
BENCHMARK(LiveTick);

void PointTaken(benchmark::State& state) {
  machine_setup();
  intptr_t text = 0, division = 0, mean = 0;
  int32_t first = 0, flag = 0, bar = 200, beyond = 0, fit = 0;
  char* spread = nullptr;
  sim::machine::place(0, 12.0);
  fnl_MessenX(&text, &first, &flag, &division, &bar, &beyond);
  for (auto _ : state) {
    if (kalk::lauf.punktanzahl >= 19) kalk::lauf.punktanzahl = 0;
    benchmark::DoNotOptimize(fnl_MessAktionen(1, 0, &mean, &spread, &fit));
  }
  sim::ik220::clear_calls();
}
BENCHMARK(PointTaken);

}  // namespace

BENCHMARK_MAIN();
