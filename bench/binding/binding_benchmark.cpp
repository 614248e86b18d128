// Reading every leaf of a processed NF-e through the binding, against a bare pugixml parse
// and walk of the same text. The "ratio" counter is binding time over bare time.
#include <malloc.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "nfe_binding/procNFe_v400/tests/walk.h"

namespace {

// By default glibc maps pugixml's copy of the text afresh for every bare read and unmaps it
// after (thousands of page faults per read that the binding, reusing its memory, does not
// pay), so the ratio swung with allocator policy. Freed memory stays mapped for both reads.
const bool kAllocatorPinned = [] {
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);  // the largest glibc accepts
  return true;
}();

std::string Fixture() {
  std::ifstream in(std::string(RECV_SOURCE_DIR) + "/nfe_binding/procNFe_v400/tests/fixtures/nfe_processada.xml",
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The fixture with its items repeated up to `count`, numbered in order.
std::string WithItems(int count) {
  const std::string fixture = Fixture();
  const std::size_t first = fixture.find("<det ");
  const std::size_t end = fixture.find("<total>");
  std::string items = fixture.substr(first, end - first);
  std::string repeated;
  for (int n = 1; n <= count;) {
    for (std::size_t at = 0; (at = items.find("<det nItem=\"", at)) != std::string::npos && n <= count;) {
      const std::size_t close = items.find("</det>", at) + 6;
      std::string det = items.substr(at, close - at);
      det.replace(12, det.find('"', 12) - 12, std::to_string(n++));
      repeated += det + "\n      ";
      at = close;
    }
  }
  return fixture.substr(0, first) + repeated + fixture.substr(end);
}

const std::string& Document(int items) {
  static const std::string fixture = Fixture();
  static const std::string large = WithItems(990);
  return items == 0 ? fixture : large;
}

std::size_t BindingRead(const std::string& text) {
  TXMLDocument doc;
  doc.SetOptions(doNodeAutoCreate | doNodeCreateOnWrite);  // reading adds nothing
  doc.LoadFromXML(text);
  procNFe_v400::walk::TWalk w;
  procNFe_v400::walk::Walk(procNFe_v400::GetNfeProc(&doc), w);
  return w.bytes;
}

std::size_t BareRead(const std::string& text) {
  pugi::xml_document doc;
  doc.load_buffer(text.data(), text.size(),
                  pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi |
                      pugi::parse_declaration | pugi::parse_doctype);
  std::size_t bytes = 0;
  struct Walker : pugi::xml_tree_walker {
    std::size_t* bytes;
    bool for_each(pugi::xml_node& node) override {
      if (node.type() == pugi::node_pcdata) *bytes += std::string(node.value()).size();
      for (pugi::xml_attribute a : node.attributes()) *bytes += std::string(a.value()).size();
      return true;
    }
  } walker;
  walker.bytes = &bytes;
  doc.traverse(walker);
  return bytes;
}

void BM_BindingRead(benchmark::State& state) {
  const std::string& text = Document(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(BindingRead(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_BarePugixml(benchmark::State& state) {
  const std::string& text = Document(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(BareRead(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Both reads in turn, so that the ratio compares like with like.
void BM_Ratio(benchmark::State& state) {
  const std::string& text = Document(static_cast<int>(state.range(0)));
  using Clock = std::chrono::steady_clock;
  Clock::duration binding{}, bare{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(BindingRead(text));
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(BareRead(text));
    auto t2 = Clock::now();
    binding += t1 - t0;
    bare += t2 - t1;
  }
  state.counters["ratio"] = static_cast<double>(binding.count()) / static_cast<double>(bare.count());
}

// Argument: 0 for the fixture of four items, 990 for the generated document.
BENCHMARK(BM_BindingRead)->Arg(0)->Arg(990)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BarePugixml)->Arg(0)->Arg(990)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ratio)->Arg(0)->Arg(990)->Unit(benchmark::kMicrosecond);

}  // namespace
