// Start of kuvxp up to its main window, offscreen on the simulated machine:
// the kit's start (Qt included), loading the dialog file with the binding
// table, the start rule's whole sequence (old logs removed, language
// applied, core start with its state file and devices, instrument set-up,
// layout and scaling, start events) and the start event that shows the main
// window. Each start step is timed by standing in front of it; the table at
// the end names every step and marks those of more than 50 ms.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "app/shell.h"
#include "dialogkit/testdriver.h"
#include "platform/paths.h"

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds spent per step, summed over the runs, and the run count.
std::map<std::string, double> step_ms;
int runs = 0;

// Times one call of the real function behind the name.
template <typename F, typename... A>
auto timed(const char* step, const char* symbol, A... args) {
  static std::map<std::string, void*> real;
  void*& r = real[symbol];
  if (!r) r = ::dlsym(RTLD_NEXT, symbol);
  auto t0 = Clock::now();
  if constexpr (std::is_void_v<decltype(reinterpret_cast<F*>(r)(args...))>) {
    reinterpret_cast<F*>(r)(args...);
    step_ms[step] += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  } else {
    auto result = reinterpret_cast<F*>(r)(args...);
    step_ms[step] += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    return result;
  }
}

// A program folder of the shipped dialog and language files, German last.
std::string program_folder() {
  namespace fs = std::filesystem;
  std::string folder = fs::temp_directory_path().string() + "/kuvxp_bench_" + std::to_string(getpid());
  fs::create_directories(folder + "/lng");
  std::string from = KUV_DIALOG_SOURCE;
  dialogkit::test::copy_dialog_files(from, folder);
  for (const char* f : {"deutsch.lng", "english.lng"})
    fs::copy_file(from + "/lng/" + f, folder + "/lng/" + f, fs::copy_options::overwrite_existing);
  fs::copy_file(folder + "/lng/deutsch.lng", folder + "/lng/last.lng", fs::copy_options::overwrite_existing);
  return folder;
}

void StartToMainWindow(benchmark::State& state) {
  std::string folder = program_folder();
  if (chdir(folder.c_str()) != 0) state.SkipWithError("no program folder");
  plat::set_program_folder(folder);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  for (auto _ : state) {
    auto t0 = Clock::now();
    auto kit = std::make_unique<dialogkit::test::Driver>(true);
    auto t1 = Clock::now();
    std::vector<DM_FuncMap> table(Aufruftabelle, Aufruftabelle + aufruftabelle_anzahl);
    kit->load("sicht.dll", table, {{"TextAufruf", reinterpret_cast<DM_FuncPtr>(&TextAufruf)}});
    auto t2 = Clock::now();
    kit->start();
    auto t3 = Clock::now();
    if (kit->integer("FKuv", AT_visible) != 1) state.SkipWithError("main window not shown");
    step_ms["kit start (Qt offscreen)"] += std::chrono::duration<double, std::milli>(t1 - t0).count();
    step_ms["dialog file load and binding"] += std::chrono::duration<double, std::milli>(t2 - t1).count();
    step_ms["start rule to main window"] += std::chrono::duration<double, std::milli>(t3 - t2).count();
    ++runs;
    state.PauseTiming();
    kit.reset();
    shell = ShellZustand{};
    state.ResumeTiming();
  }
  state.SetLabel("start to main window");
}
BENCHMARK(StartToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// The start steps inside the start rule, timed on their way to the core.
extern "C" void fnv_Language(const char* path) { timed<void(const char*)>("core: language texts", "fnv_Language", path); }
extern "C" void fnv_Startparameter(void) {
  timed<void()>("core: start parameters, state file, devices", "fnv_Startparameter");
}
extern "C" int ISSpracheAnwenden(const char* path);
extern "C" int fni_TypMessgeraet(int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e, int32_t* f,
                                 int32_t* g, int32_t* h, int32_t* i) {
  return timed<int(int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*)>(
      "core: instrument set-up", "fni_TypMessgeraet", a, b, c, d, e, f, g, h, i);
}

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\nStart steps, mean of %d runs (* more than 50 ms):\n", runs);
  for (const auto& [step, ms] : step_ms) {
    double mean = runs ? ms / runs : 0.0;
    std::printf("  %-48s %9.2f ms %s\n", step.c_str(), mean, mean > 50.0 ? "*" : "");
  }
  return 0;
}
