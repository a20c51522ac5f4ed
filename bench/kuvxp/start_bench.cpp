// Start of kuvxp up to its main window, and the demo's operator session,
// offscreen on the simulated machine.
//
// StartToMainWindow: the kit's start (Qt included), loading the dialog file
// with the binding table, the start rule's whole sequence (old logs
// removed, language applied, core start with its state file and devices,
// instrument set-up, layout and scaling, start events), the windows built
// and shown, and the start events that show the main window. Each start
// step is timed by standing in front of it: the core's exports in the
// program's table of core calls, the kit's start of the dialog (which the
// test driver calls) by name (dlsym), the shell's start functions through
// the linker's --wrap.
//
// DemoSession: the session of `scripts/run --demo` (the thread plug gauge
// over three wires, from the start to the program's end) in a fresh program
// folder per run, with the clock time and the process's processor time of
// each of the operator's steps.
//
// The tables at the end name every step and mark those of more than 50 ms;
// the start's table gives the first run (the process's first start: Qt's
// font database, the dialog's pictures, symbols bound for the first time)
// beside the mean of the later runs, and their ratio. The program folder has
// had its first start before, in a process of its own, as an installed
// program has at an operator's start. The new pages of each run, of the
// process and of the program's own thread, show what the first run pays for
// memory touched the first time (a page fault each, some microseconds on a
// virtual machine): the heap the start fills (the dialog's objects, its
// rules' state, Qt's widgets) is reserved by the kit's start in huge pages,
// so what remains are the pages of code run for the first time, the
// libraries' data and the threads' own heaps. Qt's own start (its platform
// plugins looked up and loaded) falls to the first run alone: later runs
// keep the application object.
//
// `bench_kuvxp --fresh-processes N` runs the start benchmark in N fresh
// processes, one after another, and prints the medians of their first runs,
// of their later runs and of the ratio per process: on a virtual machine
// one process's first run alone says little.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/nachbarn.h"
#include "app/shell.h"
#include "dialogkit/testdriver.h"
#include "platform/paths.h"
#include "platform/state.h"
#include "sim/machine.h"
#include "sim/session.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Milliseconds spent per start step in each run (the first run is the
// first start of the process, the others are later starts); the steps are
// timed only while the start benchmark runs.
std::vector<std::map<std::string, double>> run_steps;
std::vector<double> run_ms;  // each run's kit start, load and start rule
// Each run's processor time of the whole process (every thread, user and
// system) and the pages the kernel had to give it (minor faults).
std::vector<double> run_cpu_ms;
std::vector<double> run_main_cpu_ms;  // the processor time of the program's own thread
std::vector<long> run_faults;
std::vector<long> run_main_faults;  // those of the program's own thread

// The processor time of the calling thread in milliseconds.
double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}
int runs = 0;
bool timing_start = false;

// The step times of the run under way.
std::map<std::string, double>& step_ms() { return run_steps.back(); }

// Runs one call and adds its time to a start step.
template <typename F>
auto timed(const char* step, F call) {
  auto t0 = Clock::now();
  if constexpr (std::is_void_v<decltype(call())>) {
    call();
    if (timing_start) step_ms()[step] += ms_since(t0);
  } else {
    auto result = call();
    if (timing_start) step_ms()[step] += ms_since(t0);
    return result;
  }
}

// The real function behind a name exported by a library.
template <typename F>
F* real(const char* symbol) {
  static std::map<std::string, void*> found;
  void*& r = found[symbol];
  if (!r) r = ::dlsym(RTLD_NEXT, symbol);
  return reinterpret_cast<F*>(r);
}

// A program folder of the shipped dialog and language files, German last.
std::string program_folder(const char* name) {
  namespace fs = std::filesystem;
  std::string folder =
      fs::temp_directory_path().string() + "/kuvxp_bench_" + std::to_string(getpid()) + "_" + name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  if (!sim::session::install_program(KUV_DIALOG_SOURCE, KUV_DIALOG_BUILD, folder))
    return std::string();
  fs::copy_file(folder + "/lng/deutsch.lng", folder + "/lng/last.lng", fs::copy_options::overwrite_existing);
  return folder;
}

// The steps of the start, in the order they run; an indented name is a part
// of the step above it.
const char* const start_steps[] = {
    "kit start (Qt offscreen)",
    "dialog file load and binding",
    "start rule to main window",
    "  start sequence (ISSprache0)",
    "    language application",
    "      core: language texts",
    "    language file check",
    "    start configuration",
    "      core: start parameters, state file, devices",
    "      core: instrument set-up",
    "    type-14 texts",
    "    unit texts, gauge library",
    "  windows built and shown (rest of the start)",
    "  start events to idle",
};

// The core's start steps, timed on their way from the program to the core.
void timed_language(const char* path) {
  timed("      core: language texts", [&] { ::fnv_Language(path); });
}
void timed_start_parameters() {
  timed("      core: start parameters, state file, devices", [] { ::fnv_Startparameter(); });
}
int timed_instrument_setup(int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e, int32_t* f,
                           int32_t* g, int32_t* h) {
  return timed("      core: instrument set-up",
               [&] { return ::fni_TypMessgeraet(a, b, c, d, e, f, g, h); });
}

// The argument that makes this program the installation's first start in
// the folder that follows it, instead of the benchmarks.
const char first_start_argument[] = "--first-start-of-installation";

// The installation's first start in the program folder: the kit started and
// the dialog's start rule run to the main window; 0 when it was shown.
int run_first_start_of_installation(const char* folder) {
  if (chdir(folder) != 0) return 1;
  plat::set_program_folder(folder);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  dialogkit::test::Driver kit(true);
  std::vector<DM_FuncMap> table(Aufruftabelle, Aufruftabelle + aufruftabelle_anzahl);
  kit.load("sicht.dll", table, {{"TextAufruf", reinterpret_cast<DM_FuncPtr>(&TextAufruf)}});
  kit.start();
  return kit.integer("FKuv", AT_visible) == 1 ? 0 : 1;
}

// Starts the program in the folder once in a process of its own, as the
// installation's first start, which writes the path file and the record's
// head files the later starts find. The process is this program started
// afresh, not a fork of this one: after a fork every page this process had
// written would be shared with the child and cost the first run a fault of
// its own to write again, which an operator's start never pays. False when
// that start failed.
bool first_start_of_installation(const std::string& folder) {
  char* const arguments[] = {const_cast<char*>("/proc/self/exe"),
                             const_cast<char*>(first_start_argument),
                             const_cast<char*>(folder.c_str()), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ) != 0)
    return false;
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The argument that starts the start benchmark in that many fresh processes
// and prints their medians (see fresh_processes).
const char fresh_processes_argument[] = "--fresh-processes";

// The times of each run of one process's start benchmark, read from its
// "each run" line; empty when the process printed none.
std::vector<double> start_runs_of_process() {
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* const arguments[] = {const_cast<char*>("/proc/self/exe"),
                             const_cast<char*>("--benchmark_filter=StartToMainWindow"), nullptr};
  pid_t child = 0;
  const bool started =
      posix_spawn(&child, "/proc/self/exe", &actions, nullptr, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  if (!started || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return {};
  const std::string mark = "  each run ";
  const size_t at = text.find(mark);
  if (at == std::string::npos) return {};
  std::vector<double> runs_ms;
  const char* p = text.c_str() + at + mark.size();
  for (char* end = nullptr;; p = end) {
    const double v = std::strtod(p, &end);
    if (end == p) break;
    runs_ms.push_back(v);
  }
  return runs_ms;
}

// The value at a share of the sorted values (0.5: the median).
double quantile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
}

// Runs the start benchmark in count fresh processes one after another and
// prints the medians (and quartiles) of their first runs, of their later
// runs' means and of the ratio of the two per process. One process's ratio
// says little on a machine whose speed changes from one second to the next.
int fresh_processes(int count) {
  std::vector<double> first, later, ratio;
  for (int i = 0; i < count; ++i) {
    const std::vector<double> r = start_runs_of_process();
    if (r.size() < 2) {
      std::fprintf(stderr, "process %d of the start benchmark failed or printed no runs\n", i + 1);
      return 1;
    }
    double sum = 0;
    for (size_t k = 1; k < r.size(); ++k) sum += r[k];
    first.push_back(r[0]);
    later.push_back(sum / static_cast<double>(r.size() - 1));
    ratio.push_back(first.back() / later.back());
  }
  auto row = [](const char* what, const std::vector<double>& v, const char* unit) {
    std::printf("  %-36s %8.2f%s  (quartiles %.2f .. %.2f, highest %.2f)\n", what, quantile(v, 0.5),
                unit, quantile(v, 0.25), quantile(v, 0.75), quantile(v, 1.0));
  };
  std::printf("Start to main window in %d fresh processes, medians:\n", count);
  row("first run", first, " ms");
  row("later runs (each process's mean)", later, " ms");
  row("first / later, per process", ratio, "   ");
  const auto within = std::count_if(ratio.begin(), ratio.end(), [](double x) { return x <= 1.5; });
  std::printf("  processes whose first run is at most 1.5 x their later runs: %ld of %d\n",
              static_cast<long>(within), count);
  return 0;
}

void StartToMainWindow(benchmark::State& state) {
  std::string folder = program_folder("start");
  if (folder.empty() || chdir(folder.c_str()) != 0) state.SkipWithError("no program folder");
  plat::set_program_folder(folder);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!first_start_of_installation(folder))
    state.SkipWithError("the installation's first start failed");
  timing_start = true;
  kern_aufrufe.fnv_Language = timed_language;
  kern_aufrufe.fnv_Startparameter = timed_start_parameters;
  kern_aufrufe.fni_TypMessgeraet = timed_instrument_setup;
  for (auto _ : state) {
    run_steps.emplace_back();
    rusage u0{}, main_u0{};
    getrusage(RUSAGE_SELF, &u0);
    getrusage(RUSAGE_THREAD, &main_u0);
    double main0 = thread_cpu_ms();
    auto t0 = Clock::now();
    auto kit = std::make_unique<dialogkit::test::Driver>(true);
    auto t1 = Clock::now();
    std::vector<DM_FuncMap> table(Aufruftabelle, Aufruftabelle + aufruftabelle_anzahl);
    kit->load("sicht.dll", table, {{"TextAufruf", reinterpret_cast<DM_FuncPtr>(&TextAufruf)}});
    auto t2 = Clock::now();
    kit->start();
    auto t3 = Clock::now();
    if (kit->integer("FKuv", AT_visible) != 1) state.SkipWithError("main window not shown");
    auto& steps = step_ms();
    steps["kit start (Qt offscreen)"] += std::chrono::duration<double, std::milli>(t1 - t0).count();
    steps["dialog file load and binding"] +=
        std::chrono::duration<double, std::milli>(t2 - t1).count();
    steps["start rule to main window"] +=
        std::chrono::duration<double, std::milli>(t3 - t2).count();
    // What the start rule's steps leave of the start: the windows built and
    // shown after the start sequence, and the start events after the start.
    steps["  windows built and shown (rest of the start)"] =
        steps["start dialog"] - steps["  start sequence (ISSprache0)"];
    steps["  start events to idle"] = steps["start rule to main window"] - steps["start dialog"];
    run_ms.push_back(std::chrono::duration<double, std::milli>(t3 - t0).count());
    rusage u1{}, main_u1{};
    getrusage(RUSAGE_SELF, &u1);
    getrusage(RUSAGE_THREAD, &main_u1);
    auto ms = [](const timeval& a, const timeval& b) {
      return (double)(b.tv_sec - a.tv_sec) * 1e3 + (double)(b.tv_usec - a.tv_usec) / 1e3;
    };
    run_cpu_ms.push_back(ms(u0.ru_utime, u1.ru_utime) + ms(u0.ru_stime, u1.ru_stime));
    run_faults.push_back(u1.ru_minflt - u0.ru_minflt);
    run_main_faults.push_back(main_u1.ru_minflt - main_u0.ru_minflt);
    run_main_cpu_ms.push_back(thread_cpu_ms() - main0);
    ++runs;
    state.PauseTiming();
    kit.reset();
    shell = ShellZustand{};
    state.ResumeTiming();
  }
  timing_start = false;
  kern_aufrufe = {};
  if (!folder.empty()) std::filesystem::remove_all(folder);
  state.SetLabel("start to main window");
}
BENCHMARK(StartToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// The demo session's steps in their order, with their clock and processor
// times summed over the runs, and the whole session's.
std::vector<std::string> session_steps;
std::map<std::string, sim::session::StepTime> session_ms;
sim::session::StepTime session_total;
int session_runs = 0;

sim::session::StepTime now() {
  timespec wall{}, cpu{};
  ::clock_gettime(CLOCK_MONOTONIC, &wall);
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  return {wall.tv_sec * 1e3 + wall.tv_nsec / 1e6, cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6};
}

void DemoSession(benchmark::State& state) {
  const std::string setup = std::string(KUV_DIALOG_SOURCE) + "/simmachine.ini";
  for (auto _ : state) {
    state.PauseTiming();
    std::string folder = program_folder("demo");
    if (folder.empty() || chdir(folder.c_str()) != 0) {
      state.SkipWithError("no program folder");
      break;
    }
    plat::set_program_folder(folder);
    plat::forget_drive_folders();
    ::setenv("KUV_DRIVE_C", (folder + "/drive_c").c_str(), 1);
    ::setenv("KUV_SIM_MACHINE", setup.c_str(), 1);
    ::setenv("KUV_PRINT_FILE", (folder + "/protokoll.pdf").c_str(), 1);
    if (!sim::machine::load()) {
      state.SkipWithError("no simulated machine");
      break;
    }
    state.ResumeTiming();
    const sim::session::StepTime t0 = now();
    sim::session::Outcome out = sim::session::run(sim::session::Plan{});
    const sim::session::StepTime t1 = now();
    state.PauseTiming();
    if (!out.ok()) {
      state.SkipWithError(("the session stopped at " + out.failed).c_str());
      break;
    }
    for (size_t i = 0; i < out.reached.size(); ++i) {
      if (!session_ms.count(out.reached[i])) session_steps.push_back(out.reached[i]);
      session_ms[out.reached[i]].wall_ms += out.reached_times[i].wall_ms;
      session_ms[out.reached[i]].cpu_ms += out.reached_times[i].cpu_ms;
    }
    session_total.wall_ms += t1.wall_ms - t0.wall_ms;
    session_total.cpu_ms += t1.cpu_ms - t0.cpu_ms;
    ++session_runs;
    // Every library goes back as it was at load, as between two test cases.
    plat::restore_every_state();
    sim::machine::reset();
    shell = ShellZustand{};
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
  }
  state.SetLabel("demo session");
}
BENCHMARK(DemoSession)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// The kit's start of the dialog: the start rule, then the windows.
extern "C" int DM_StartDialog(DM_ID dialog, int options) {
  return timed("start dialog",
               [&] { return real<int(DM_ID, int)>("DM_StartDialog")(dialog, options); });
}

// The shell's start functions (linked with --wrap=NAME).
extern "C" {
void __real_ISSprache0();
int __real_ISSpracheAnwenden(const char* pfad);
bool __real_SprachdateiVollstaendig(const char* pfad);
void __real_ISStartKonfiguration();
int __real_ISTexteTyp14(const char* pfad, int instrumenttyp);
void __real_ISEinheitenTexte();

void __wrap_ISSprache0() {
  timed("  start sequence (ISSprache0)", [] { __real_ISSprache0(); });
}
int __wrap_ISSpracheAnwenden(const char* pfad) {
  return timed("    language application", [&] { return __real_ISSpracheAnwenden(pfad); });
}
bool __wrap_SprachdateiVollstaendig(const char* pfad) {
  return timed("    language file check", [&] { return __real_SprachdateiVollstaendig(pfad); });
}
void __wrap_ISStartKonfiguration() {
  timed("    start configuration", [] { __real_ISStartKonfiguration(); });
}
int __wrap_ISTexteTyp14(const char* pfad, int instrumenttyp) {
  return timed("    type-14 texts", [&] { return __real_ISTexteTyp14(pfad, instrumenttyp); });
}
void __wrap_ISEinheitenTexte() {
  timed("    unit texts, gauge library", [] { __real_ISEinheitenTexte(); });
}
}

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == first_start_argument)
    return run_first_start_of_installation(argv[2]);
  if (argc == 3 && std::string(argv[1]) == fresh_processes_argument) {
    const int count = std::atoi(argv[2]);
    if (count < 1) {
      std::fprintf(stderr, "%s takes a count of processes (1 or more)\n", fresh_processes_argument);
      return 2;
    }
    return fresh_processes(count);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (runs) {
    // The first run is the process's first start (Qt's fonts, the dialog's
    // pictures, the symbols bound for the first time); the later ones are
    // what a start costs once those are done.
    auto later = [](const std::string& step) {
      double sum = 0;
      for (size_t r = 1; r < run_steps.size(); ++r) sum += run_steps[r][step];
      return run_steps.size() > 1 ? sum / (double)(run_steps.size() - 1) : 0.0;
    };
    std::printf("\nStart steps, first run and mean of the %d later runs (* more than 50 ms):\n",
                runs - 1);
    std::printf("  %-52s %12s %12s %7s\n", "", "first", "later", "ratio");
    auto row = [&](const std::string& name, double first, double rest) {
      std::printf("  %-52s %9.2f ms %9.2f ms %7.2f %s\n", name.c_str(), first, rest,
                  rest > 0 ? first / rest : 0.0, first > 50.0 || rest > 50.0 ? "*" : "");
    };
    for (const char* step : start_steps) row(step, run_steps[0][step], later(step));
    // The whole start as the operator waits for it: the kit's start (Qt's
    // only in the first run), the dialog file and the start rule.
    auto whole = [](std::map<std::string, double>& steps) {
      return steps["kit start (Qt offscreen)"] + steps["dialog file load and binding"] +
             steps["start rule to main window"];
    };
    double rest = 0;
    for (size_t r = 1; r < run_steps.size(); ++r) rest += whole(run_steps[r]);
    if (run_steps.size() > 1) rest /= (double)(run_steps.size() - 1);
    row("start to main window (kit, load and start rule)", whole(run_steps[0]), rest);
    // One line of a value per run, in the runs' order (milliseconds to a
    // tenth, counts whole).
    auto each_run = [](const char* what, const auto& values, const char* unit) {
      std::printf("  %-52s", what);
      for (double v : values) std::printf(*unit ? " %.1f" : " %.0f", v);
      std::printf("%s\n", unit);
    };
    each_run("  each run", run_ms, " ms");
    each_run("  each run's processor time, all threads", run_cpu_ms, " ms");
    each_run("  each run's processor time, the program's thread", run_main_cpu_ms, " ms");
    each_run("  each run's new pages (minor faults)", run_faults, "");
    each_run("  each run's new pages, the program's thread", run_main_faults, "");
  }
  if (session_runs) {
    std::printf(
        "\nDemo session steps, mean of %d runs (clock, processor of the process; * more than 50 "
        "ms):\n",
        session_runs);
    for (const std::string& step : session_steps) {
      const sim::session::StepTime& t = session_ms[step];
      double wall = t.wall_ms / session_runs, cpu = t.cpu_ms / session_runs;
      std::printf("  %-52s %9.2f ms %9.2f ms %s\n", step.c_str(), wall, cpu,
                  wall > 50.0 ? "*" : "");
    }
    std::printf("  %-52s %9.2f ms %9.2f ms\n", "whole session",
                session_total.wall_ms / session_runs, session_total.cpu_ms / session_runs);
  }
  return 0;
}
