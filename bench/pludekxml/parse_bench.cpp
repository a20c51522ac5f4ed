// Load speed of the XML document class against pugixml: generated
// transfer-like documents of about 100 KB, 1 MB, 10 MB and 100 MB (records
// with attributes, texts with references and umlauts, CDATA sections and
// comments), each in Windows-1252 and in UTF-8, loaded from memory and from
// a file by both. The tables at the end give both times, their ratio and the
// time per byte (flat when the time grows linearly with the size), where the
// document class spends its time (reading the file, converting UTF-8, the
// scan of the nodes, the element index), and the peak memory of one load
// from a file in a fresh process against the file's size.
//
// From memory, the document class takes a Windows-1252 text with SetText
// (which copies it, as pugixml copies its buffer) and a UTF-8 text by
// converting a copy in place and handing that over; from a file it loads
// with LoadFile, as the transfer reader does. Its documents are kept from
// one repetition to the next, as a program that loads again keeps them.
#include <benchmark/benchmark.h>
#include <platform/codepage.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "xml_doc.h"

namespace {

enum Encoding { windows_1252 = 0, utf_8 = 1 };
const char* const encoding_names[] = {"1252", "utf8"};
constexpr int64_t sizes_kb[] = {100, 1024, 10240, 102400};

// A transfer-like document of about size bytes in Windows-1252.
std::string MakeAnsiDocument(size_t size, const char* declared) {
  std::string s = std::string("<?xml version=\"1.0\" encoding=\"") + declared +
                  "\"?>\r\n<Transfer version=\"2\">\r\n";
  for (int i = 0; s.size() < size; ++i) {
    s += " <Record id=\"" + std::to_string(i) + "\" kind='gauge' state=\"ok\">\r\n";
    s += "  <Name>Gauge &amp; block " + std::to_string(i) +
         " Pr\xFC"
         "fma\xDF</Name>\r\n";
    s += "  <Value unit=\"mm\" grade=\"0\">" + std::to_string(12.0 + i * 0.001) + "</Value>\r\n";
    s += "  <Limits><Low>-0.002</Low><High>0.003</High></Limits>\r\n";
    if (i % 4 == 0)
      s += "  <Comment><![CDATA[checked <by> operator M\xFC"
           "ller]]></Comment>\r\n";
    if (i % 8 == 0)
      s += "  <!-- measured at 20 \xB0"
           "C, 5 \x80 -->\r\n";
    s += " </Record>\r\n";
  }
  return s + "</Transfer>\r\n";
}

// The document of a size and encoding, made once.
const std::string& Document(int64_t kb, int encoding) {
  static std::map<std::pair<int64_t, int>, std::string> docs;
  auto key = std::make_pair(kb, encoding);
  auto it = docs.find(key);
  if (it == docs.end()) {
    std::string doc =
        encoding == utf_8
            ? plat::convert_text(1252, plat::CP_UTF8, MakeAnsiDocument((size_t)kb * 1024, "UTF-8"))
            : MakeAnsiDocument((size_t)kb * 1024, "windows-1252");
    it = docs.emplace(key, std::move(doc)).first;
  }
  return it->second;
}

// The document of a size and encoding as a file, written once.
const std::string& DocumentFile(int64_t kb, int encoding) {
  static std::map<std::pair<int64_t, int>, std::string> files;
  auto key = std::make_pair(kb, encoding);
  auto it = files.find(key);
  if (it == files.end()) {
    std::string path = "/tmp/bench_pludekxml_" + std::to_string(getpid()) + "_" +
                       std::to_string(kb) + "_" + encoding_names[encoding] + ".xml";
    std::ofstream(path, std::ios::binary) << Document(kb, encoding);
    it = files.emplace(key, path).first;
  }
  return it->second;
}

// Removes the files written.
void RemoveFiles() {
  for (int64_t kb : sizes_kb)
    for (int e : {windows_1252, utf_8})
      unlink(("/tmp/bench_pludekxml_" + std::to_string(getpid()) + "_" + std::to_string(kb) + "_" +
              encoding_names[e] + ".xml")
                 .c_str());
}

// The Windows-1252 text the document class holds of a document.
std::string AnsiText(const std::string& bytes, int encoding) {
  std::string text = bytes;
  if (encoding == utf_8) {
    bool lost = false;
    text.resize((size_t)pludekxml::Utf8ToAnsiInPlace(text.data(), (int)text.size(), &lost));
  }
  return text;
}

void Bytes(benchmark::State& state, const std::string& bytes) {
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)bytes.size());
}

// Times parse, which answers whether the document was well-formed, once per
// iteration; a document that is not ends the benchmark with an error.
template <class Parse>
void TimeParse(benchmark::State& state, Parse parse) {
  for (auto _ : state) {
    auto ok = parse();
    benchmark::DoNotOptimize(ok);
    if (!ok) state.SkipWithError("not well-formed");
  }
}

// The document of a benchmark (a kind, size and encoding), kept from one
// repetition to the next: at 100 MB a repetition is a single load, and the
// document's memory is kept as a program that loads again keeps it.
pludekxml::XmlDoc& KeptDocument(const char* kind, int64_t kb, int encoding) {
  static std::map<std::string, std::unique_ptr<pludekxml::XmlDoc>> docs;
  std::unique_ptr<pludekxml::XmlDoc>& doc =
      docs[std::string(kind) + encoding_names[encoding] + std::to_string(kb)];
  if (!doc) doc = std::make_unique<pludekxml::XmlDoc>();
  return *doc;
}

// The document class from memory.
void OwnMemory(benchmark::State& state, int encoding) {
  const std::string& bytes = Document(state.range(0), encoding);
  pludekxml::XmlDoc& doc = KeptDocument("memory", state.range(0), encoding);
  // The copy handed over comes back with the document's last text, so the
  // two buffers take turns as the allocator would keep them.
  static std::map<int64_t, std::string> texts;
  std::string& text = texts[state.range(0)];
  TimeParse(state, [&] {
    if (encoding != utf_8) return doc.SetText(bytes);
    text.assign(bytes);
    bool lost = false;
    int n = pludekxml::Utf8ToAnsiInPlace(text.data(), (int)text.size(), &lost);
    text.resize((size_t)n);
    return doc.SetText(std::move(text));
  });
  Bytes(state, bytes);
}

// The document class from a file, as the transfer reader loads.
void OwnFile(benchmark::State& state, int encoding) {
  const std::string& path = DocumentFile(state.range(0), encoding);
  pludekxml::XmlDoc& doc = KeptDocument("file", state.range(0), encoding);
  TimeParse(state, [&] { return doc.LoadFile(path.c_str()); });
  Bytes(state, Document(state.range(0), encoding));
}

// pugixml from memory, for comparison.
void PugiMemory(benchmark::State& state, int encoding) {
  const std::string& bytes = Document(state.range(0), encoding);
  pugi::xml_document doc;
  TimeParse(state, [&] { return doc.load_buffer(bytes.data(), bytes.size()); });
  Bytes(state, bytes);
}

// pugixml from a file, for comparison.
void PugiFile(benchmark::State& state, int encoding) {
  const std::string& path = DocumentFile(state.range(0), encoding);
  pugi::xml_document doc;
  TimeParse(state, [&] { return doc.load_file(path.c_str()); });
  Bytes(state, Document(state.range(0), encoding));
}

// Where the time goes: the file read with its conversion (no parse).
void PartRead(benchmark::State& state, int encoding) {
  const std::string& path = DocumentFile(state.range(0), encoding);
  for (auto _ : state) {
    std::string text;
    bool ok = pludekxml::ReadFileText(path.c_str(), &text, nullptr, nullptr, nullptr);
    benchmark::DoNotOptimize(ok);
  }
  Bytes(state, Document(state.range(0), encoding));
}

// The conversion of UTF-8 in place alone (on a copy made outside the time);
// only for the UTF-8 documents.
void PartConvert(benchmark::State& state, int encoding) {
  const std::string& bytes = Document(state.range(0), encoding);
  std::string text = bytes;
  for (auto _ : state) {
    memcpy(text.data(), bytes.data(), bytes.size());
    auto t0 = std::chrono::steady_clock::now();
    bool lost = false;
    int n = pludekxml::Utf8ToAnsiInPlace(text.data(), (int)text.size(), &lost);
    benchmark::DoNotOptimize(n);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  Bytes(state, bytes);
}

// The scan of the nodes alone, without the index.
void PartScan(benchmark::State& state, int encoding) {
  const std::string& bytes = Document(state.range(0), encoding);
  std::string text = AnsiText(bytes, encoding);
  pludekxml::NodeToken node;
  for (auto _ : state) {
    pludekxml::ScanCursor cursor(text.data(), (int32_t)text.size(), 0);
    cursor.names_by_offset = true;
    int nodes = 0;
    while (pludekxml::ScanNode(&cursor, &node) != pludekxml::kNodeEndOfText) ++nodes;
    benchmark::DoNotOptimize(nodes);
  }
  Bytes(state, bytes);
}

// The parse of the text (the copy into the document, the scan and the index).
void PartParse(benchmark::State& state, int encoding) {
  const std::string& bytes = Document(state.range(0), encoding);
  std::string text = AnsiText(bytes, encoding);
  pludekxml::XmlDoc doc;
  for (auto _ : state) {
    bool ok = doc.SetText(text);
    benchmark::DoNotOptimize(ok);
  }
  Bytes(state, bytes);
}

// On a shared machine the fastest repetition is the least disturbed one.
double Fastest(const std::vector<double>& v) {
  double m = v.empty() ? 0 : v[0];
  for (double x : v) m = x < m ? x : m;
  return m;
}

struct Kind {
  const char* name;
  void (*run)(benchmark::State&, int);
};
const Kind kinds[] = {
    {"own_memory", OwnMemory}, {"pugi_memory", PugiMemory}, {"own_file", OwnFile},
    {"pugi_file", PugiFile},   {"part_read", PartRead},     {"part_convert", PartConvert},
    {"part_scan", PartScan},   {"part_parse", PartParse},
};

// The benchmark's name of a kind, encoding and size.
std::string Name(const char* kind, int encoding, int64_t kb) {
  return std::string(kind) + "/" + encoding_names[encoding] + "/" + std::to_string(kb);
}

// Keeps the fastest time per iteration of every run for the closing tables.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      std::string name = r.run_name.function_name + "/" + r.run_name.args;
      if (r.run_type == Run::RT_Iteration && r.iterations > 0 && !fastest_.count(name))
        seconds_[name] = r.real_accumulated_time / (double)r.iterations;
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "min") {
        seconds_[name] = r.real_accumulated_time / (double)r.iterations;
        fastest_.insert(name);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // Seconds of a run, 0 when it did not run.
  double Seconds(const std::string& name) const {
    auto it = seconds_.find(name);
    return it == seconds_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, double> seconds_;
  std::set<std::string> fastest_;
};

// Loads the file with the document class or with pugixml; false when the
// load failed.
bool LoadOnce(const char* who, const char* path) {
  if (strcmp(who, "own") == 0) {
    pludekxml::XmlDoc doc;
    return doc.LoadFile(path);
  }
  pugi::xml_document doc;
  return (bool)doc.load_file(path);
}

// The peak of the resident memory above the start, in bytes, of one load
// from a file in this fresh process (run as "--peak own|pugi FILE WARM...").
// The warm-up files (documents of about 1 KB, one per encoding) are loaded
// first, so that the pages of code and tables a load runs for the first
// time are resident before the start is read and the figure is what the
// document needs; the few heap pages they leave are reused.
int PeakOfOneLoad(const char* who, const char* path, char** warm, int warm_count) {
  auto status = [](const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
      if (line.rfind(key, 0) == 0) return std::stoll(line.substr(strlen(key))) * 1024;
    return 0LL;
  };
  for (int i = 0; i < warm_count; ++i)
    if (!LoadOnce(who, warm[i])) return 1;
  long long before = status("VmRSS:");
  bool ok = LoadOnce(who, path);
  printf("%lld\n", status("VmHWM:") - before);
  return ok ? 0 : 1;
}

// Runs this program again to measure the peak memory of one load; -1 when
// it could not.
double PeakInFreshProcess(const char* who, const std::string& path) {
  char self[4096];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return -1;
  self[n] = 0;
  std::string command = std::string("'") + self + "' --peak " + who + " '" + path + "'";
  for (int e : {windows_1252, utf_8}) command += " '" + DocumentFile(1, e) + "'";
  FILE* p = popen(command.c_str(), "r");
  if (!p) return -1;
  long long bytes = -1;
  if (fscanf(p, "%lld", &bytes) != 1) bytes = -1;
  pclose(p);
  return (double)bytes;
}

// The closing tables: times and ratios, where the time goes, peak memory.
void Tables(const TableReporter& r, bool peaks) {
  printf("\nLoads, fastest of the repetitions (ratio: pludekxml's time / pugixml's):\n");
  printf("%-5s %-9s %11s %11s %11s %6s %9s %9s %11s %11s %6s %9s %9s\n", "enc", "size", "bytes",
         "memory ms", "pugi ms", "ratio", "ns/B", "pugi ns/B", "file ms", "pugi ms", "ratio",
         "ns/B", "pugi ns/B");
  for (int e : {windows_1252, utf_8}) {
    for (int64_t kb : sizes_kb) {
      double own_m = r.Seconds(Name("own_memory", e, kb)),
             pugi_m = r.Seconds(Name("pugi_memory", e, kb));
      double own_f = r.Seconds(Name("own_file", e, kb)),
             pugi_f = r.Seconds(Name("pugi_file", e, kb));
      if (own_m == 0 && own_f == 0) continue;
      double bytes = (double)Document(kb, e).size();
      printf("%-5s %-9s %11.0f %11.3f %11.3f %6.2f %9.3f %9.3f %11.3f %11.3f %6.2f %9.3f %9.3f\n",
             encoding_names[e], (std::to_string(kb) + " KB").c_str(), bytes, own_m * 1e3,
             pugi_m * 1e3, pugi_m > 0 ? own_m / pugi_m : 0, own_m * 1e9 / bytes,
             pugi_m * 1e9 / bytes, own_f * 1e3, pugi_f * 1e3, pugi_f > 0 ? own_f / pugi_f : 0,
             own_f * 1e9 / bytes, pugi_f * 1e9 / bytes);
    }
  }
  printf(
      "\nWhere pludekxml's time goes, ns per byte of the file (read: the file read with its\n"
      "conversion; convert: UTF-8 to Windows-1252 in place; scan: the nodes alone; index: the\n"
      "parse less the scan, with the copy into the document):\n");
  printf("%-5s %-9s %9s %9s %9s %9s %9s\n", "enc", "size", "read", "convert", "scan", "index",
         "parse");
  for (int e : {windows_1252, utf_8}) {
    for (int64_t kb : sizes_kb) {
      double read = r.Seconds(Name("part_read", e, kb)),
             convert = r.Seconds(Name("part_convert", e, kb));
      double scan = r.Seconds(Name("part_scan", e, kb)),
             parse = r.Seconds(Name("part_parse", e, kb));
      if (parse == 0) continue;
      double ns = 1e9 / (double)Document(kb, e).size();
      printf("%-5s %-9s %9.3f %9.3f %9.3f %9.3f %9.3f\n", encoding_names[e],
             (std::to_string(kb) + " KB").c_str(), read * ns, convert * ns, scan * ns,
             (parse - scan) * ns, parse * ns);
    }
  }
  if (!peaks) return;
  printf(
      "\nPeak memory of one load from a file, in a fresh process after a load of 1 KB (times the "
      "file's size):\n");
  printf("%-5s %-9s %11s %11s %11s %9s %9s\n", "enc", "size", "bytes", "own MB", "pugi MB", "own x",
         "pugi x");
  for (int e : {windows_1252, utf_8}) {
    for (int64_t kb : sizes_kb) {
      double bytes = (double)Document(kb, e).size();
      double own = PeakInFreshProcess("own", DocumentFile(kb, e));
      double pugi = PeakInFreshProcess("pugi", DocumentFile(kb, e));
      printf("%-5s %-9s %11.0f %11.2f %11.2f %9.2f %9.2f\n", encoding_names[e],
             (std::to_string(kb) + " KB").c_str(), bytes, own / 1048576, pugi / 1048576,
             own / bytes, pugi / bytes);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && strcmp(argv[1], "--peak") == 0)
    return PeakOfOneLoad(argv[2], argv[3], argv + 4, argc - 4);
  // By default 10 repetitions in random order, of which the fastest counts:
  // the machine may be shared, and a disturbed run must not decide.
  // --peaks adds the table of peak memory.
  std::vector<char*> args;
  bool repetitions_given = false, peaks = false;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && strcmp(argv[i], "--peaks") == 0) {
      peaks = true;
      continue;
    }
    if (std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0) repetitions_given = true;
    args.push_back(argv[i]);
  }
  static char repetitions[] = "--benchmark_repetitions=10";
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  static char aggregates[] = "--benchmark_report_aggregates_only=true";
  if (!repetitions_given) {
    args.push_back(repetitions);
    args.push_back(interleave);
    args.push_back(aggregates);
  }
  for (const Kind& k : kinds)
    for (int e : {windows_1252, utf_8})
      for (int64_t kb : sizes_kb) {
        if (k.run == PartConvert && e == windows_1252)
          continue;  // a Windows-1252 file is taken as it is
        benchmark::internal::Benchmark* b =
            benchmark::RegisterBenchmark((std::string(k.name) + "/" + encoding_names[e]).c_str(),
                                         [run = k.run, e](benchmark::State& s) { run(s, e); });
        b->Arg(kb)->Unit(benchmark::kMillisecond)->MinTime(kb >= 102400 ? 0.01 : 0.2);
        b->ComputeStatistics("min", Fastest);
        // The conversion times itself, without the copy it works on.
        if (k.run == PartConvert) b->UseManualTime();
      }
  int count = (int)args.size();
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  Tables(reporter, peaks);
  benchmark::Shutdown();
  RemoveFiles();
  return 0;
}
