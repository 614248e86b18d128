// Reading every member of a processed NF-e of layout 3.10 or 2.00 through the binding,
// against a bare pugixml parse and walk of the same text. The "ratio" counter is binding
// time over bare time. Arguments: the layout (310 or 200) and the number of items (0 for the
// test fixture as it stands, else its items repeated up to that number).
#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "nfe_binding/procNFe_v200/tests/walk.h"
#include "nfe_binding/procNFe_v310/tests/walk.h"

namespace {

// Any layout other than 310 selects the 2.00 fixture.
std::string Fixture(int layout) {
  const std::string path = layout == 310 ? "/nfe_binding/procNFe_v310/tests/fixtures/nfe_310_processada.xml"
                                         : "/nfe_binding/procNFe_v200/tests/fixtures/nfe_200_processada.xml";
  std::ifstream in(std::string(RECV_SOURCE_DIR) + path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The fixture with its items repeated up to `count`, numbered in order.
std::string WithItems(const std::string& fixture, int count) {
  // The trailing space keeps the search from stopping at longer tag names that begin with "det".
  const std::size_t first = fixture.find("<det ");
  const std::size_t end = fixture.find("<total>");
  const std::string items = fixture.substr(first, end - first);
  std::string repeated;
  // Each outer pass starts again at the first item, while n advances only in the inner loop, so
  // the fixture needs at least one item opening exactly with <det nItem=". With two items and a
  // count of 5, the passes copy items 1, 2, 1, 2, 1 and number them 1 to 5.
  for (int n = 1; n <= count;) {
    for (std::size_t at = 0; (at = items.find("<det nItem=\"", at)) != std::string::npos && n <= count;) {
      const std::size_t close = items.find("</det>", at) + 6;
      std::string det = items.substr(at, close - at);
      // The opening text <det nItem=" is 12 characters long, so the old number runs from offset 12
      // to the next quote. Replacing "1" by "12" lengthens only the copy; `at` and `close` still
      // refer to the untouched items.
      det.replace(12, det.find('"', 12) - 12, std::to_string(n++));
      repeated += det + "\n      ";
      at = close;
    }
  }
  return fixture.substr(0, first) + repeated + fixture.substr(end);
}

const std::string& Document(const benchmark::State& state) {
  // Texts are kept per layout and item count and shared by the three benchmarks. Inserting into a
  // map leaves references to its other entries valid, so a returned text stays usable.
  static std::map<std::pair<int, int>, std::string> documents;
  const auto key = std::pair{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  auto found = documents.find(key);
  if (found == documents.end()) {
    const std::string fixture = Fixture(key.first);
    found = documents.emplace(key, key.second == 0 ? fixture : WithItems(fixture, key.second)).first;
  }
  return found->second;
}

std::size_t BindingRead(const std::string& text, int layout) {
  // A new document for every call puts the parse, as well as the walk, inside the measured time.
  TXMLDocument doc;
  doc.SetOptions(doNodeAutoCreate | doNodeCreateOnWrite);  // reading adds nothing
  doc.LoadFromXML(text);
  binding_walk::TWalk w;
  if (layout == 310)
    procNFe_v310::walk::Walk(procNFe_v310::GetNfeProc(&doc), w);
  else
    procNFe_v200::walk::Walk(procNFe_v200::GetNfeProc(&doc), w);
  return w.bytes;
}

std::size_t BareRead(const std::string& text) {
  pugi::xml_document doc;
  // Comments, processing instructions, the declaration and the doctype, which parse_default drops,
  // become nodes here too. The walker adds up only plain text and attribute values, and those of
  // the XML declaration are among them.
  doc.load_buffer(text.data(), text.size(),
                  pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi |
                      pugi::parse_declaration | pugi::parse_doctype);
  struct Walker : pugi::xml_tree_walker {
    std::size_t bytes = 0;
    bool for_each(pugi::xml_node& node) override {
      if (node.type() == pugi::node_pcdata) bytes += std::string(node.value()).size();
      for (pugi::xml_attribute a : node.attributes()) bytes += std::string(a.value()).size();
      return true;
    }
  } walker;
  doc.traverse(walker);
  return walker.bytes;
}

void BM_OlderLayoutBindingRead(benchmark::State& state) {
  // Fetched before the loop, so reading the fixture and repeating its items stay out of the
  // timing.
  const std::string& text = Document(state);
  const int layout = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(BindingRead(text, layout));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_OlderLayoutBarePugixml(benchmark::State& state) {
  const std::string& text = Document(state);
  for (auto _ : state) benchmark::DoNotOptimize(BareRead(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Both reads in turn, so that the ratio compares like with like.
void BM_OlderLayoutRatio(benchmark::State& state) {
  const std::string& text = Document(state);
  const int layout = static_cast<int>(state.range(0));
  using Clock = std::chrono::steady_clock;
  Clock::duration binding{}, bare{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(BindingRead(text, layout));
    // One reading of the clock ends the binding's share and starts the bare one, leaving no gap
    // between them.
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(BareRead(text));
    const auto t2 = Clock::now();
    binding += t1 - t0;
    bare += t2 - t1;
  }
  // The ratio is taken over the summed times of all iterations, not averaged per iteration. The
  // casts keep the fraction: 300 ticks over 200 gives 1.5, where integer division would give 1.
  state.counters["ratio"] = static_cast<double>(binding.count()) / static_cast<double>(bare.count());
}

void Layouts(benchmark::internal::Benchmark* b) {
  for (int layout : {310, 200})
    for (int items : {0, 990}) b->Args({layout, items});
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_OlderLayoutBindingRead)->Apply(Layouts);
BENCHMARK(BM_OlderLayoutBarePugixml)->Apply(Layouts);
BENCHMARK(BM_OlderLayoutRatio)->Apply(Layouts);

}  // namespace
