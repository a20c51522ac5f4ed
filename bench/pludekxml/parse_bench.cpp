// Parse speed of the XML document class against pugixml: generated
// documents of about 100 KB, 1 MB and 10 MB (records with attributes, texts
// with references, CDATA sections and comments) are parsed from memory by
// both; the table at the end gives both times, their ratio and the time per
// byte, which stays flat when the time grows linearly with the size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <vector>
#include <string>

#include "xml_doc.h"

namespace {

std::string MakeDocument(size_t size) {
  std::string s = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<Transfer version=\"2\">\r\n";
  for (int i = 0; s.size() < size; ++i) {
    s += " <Record id=\"" + std::to_string(i) + "\" kind='gauge' state=\"ok\">\r\n";
    s += "  <Name>Gauge &amp; block " + std::to_string(i) + "</Name>\r\n";
    s += "  <Value unit=\"mm\" grade=\"0\">" + std::to_string(12.0 + i * 0.001) + "</Value>\r\n";
    s += "  <Limits><Low>-0.002</Low><High>0.003</High></Limits>\r\n";
    if (i % 4 == 0) s += "  <Comment><![CDATA[checked <by> operator]]></Comment>\r\n";
    if (i % 8 == 0) s += "  <!-- measured at 20 \xB0" "C -->\r\n";
    s += " </Record>\r\n";
  }
  return s + "</Transfer>\r\n";
}

const std::string& Document(int64_t kb) {
  static std::map<int64_t, std::string> docs;
  auto it = docs.find(kb);
  if (it == docs.end()) it = docs.emplace(kb, MakeDocument((size_t)kb * 1024)).first;
  return it->second;
}

void BM_pludekxml(benchmark::State& state) {
  const std::string& text = Document(state.range(0));
  pludekxml::XmlDoc doc;
  for (auto _ : state) {
    bool ok = doc.SetText(text);
    benchmark::DoNotOptimize(ok);
    if (!ok) state.SkipWithError("not well-formed");
  }
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
}

// A new document for every parse: the text and the index are allocated
// afresh each time, as pugixml allocates its buffer and nodes.
void BM_pludekxml_new(benchmark::State& state) {
  const std::string& text = Document(state.range(0));
  for (auto _ : state) {
    pludekxml::XmlDoc doc;
    bool ok = doc.SetText(text);
    benchmark::DoNotOptimize(ok);
    if (!ok) state.SkipWithError("not well-formed");
  }
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
}

void BM_pugixml(benchmark::State& state) {
  const std::string& text = Document(state.range(0));
  pugi::xml_document doc;
  for (auto _ : state) {
    pugi::xml_parse_result ok = doc.load_buffer(text.data(), text.size());
    benchmark::DoNotOptimize(ok);
    if (!ok) state.SkipWithError("not well-formed");
  }
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
}

// On a shared machine the fastest repetition is the least disturbed one.
double Fastest(const std::vector<double>& v) {
  double m = v.empty() ? 0 : v[0];
  for (double x : v) m = x < m ? x : m;
  return m;
}

BENCHMARK(BM_pludekxml)->Arg(100)->Arg(1024)->Arg(10240)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_pludekxml_new)->Arg(100)->Arg(1024)->Arg(10240)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_pugixml)->Arg(100)->Arg(1024)->Arg(10240)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);

// Keeps the time per iteration of every run for the closing table.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions the fastest one counts, else the single run.
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Iteration && r.iterations > 0 && !medians_.count(r.run_name.str()))
        seconds_[r.run_name.str()] = r.real_accumulated_time / (double)r.iterations;
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "min") {
        seconds_[r.run_name.str()] = r.real_accumulated_time / (double)r.iterations;
        medians_.insert(r.run_name.str());
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Table() const {
    printf("\n%-8s %10s %13s %13s %7s %12s %12s %15s %9s\n", "size", "bytes", "pludekxml ms", "pugixml ms",
           "ratio", "ns/byte own", "ns/byte pugi", "new doc ms", "ratio");
    for (int64_t kb : {100, 1024, 10240}) {
      auto own = seconds_.find("BM_pludekxml/" + std::to_string(kb));
      auto pugi = seconds_.find("BM_pugixml/" + std::to_string(kb));
      auto fresh = seconds_.find("BM_pludekxml_new/" + std::to_string(kb));
      if (own == seconds_.end() || pugi == seconds_.end()) continue;
      double bytes = (double)Document(kb).size();
      double fresh_s = fresh == seconds_.end() ? 0 : fresh->second;
      printf("%-8s %10.0f %13.3f %13.3f %7.2f %12.3f %12.3f %15.3f %9.2f\n",
             (std::to_string(kb) + " KB").c_str(), bytes, own->second * 1e3, pugi->second * 1e3,
             own->second / pugi->second, own->second * 1e9 / bytes, pugi->second * 1e9 / bytes, fresh_s * 1e3,
             fresh_s / pugi->second);
    }
  }

 private:
  std::map<std::string, double> seconds_;
  std::set<std::string> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  // By default 15 repetitions in random order, of which the fastest counts:
  // the machine may be shared, and a disturbed run must not decide.
  std::vector<char*> args(argv, argv + argc);
  bool repetitions_given = false;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0) repetitions_given = true;
  static char repetitions[] = "--benchmark_repetitions=15";
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  static char aggregates[] = "--benchmark_report_aggregates_only=true";
  if (!repetitions_given) {
    args.push_back(repetitions);
    args.push_back(interleave);
    args.push_back(aggregates);
  }
  int count = (int)args.size();
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.Table();
  benchmark::Shutdown();
  return 0;
}
