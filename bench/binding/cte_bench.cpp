// Reading every leaf of a processed CT-e through its layout's binding, against a bare
// pugixml parse and walk of the same text, for the three layouts the import reads and for
// a layout 2.00 freight bill covering many notes.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "nfe_binding/procCTe_v104/tests/walk.h"
#include "nfe_binding/procCTe_v200/tests/walk.h"

namespace {

// The path is taken relative to nfe_binding under the source directory, and binary mode keeps the
// bytes as they are on disk. A file that cannot be opened gives an empty string.
std::string Read(const std::string& path) {
  std::ifstream in(std::string(RECV_SOURCE_DIR) + "/nfe_binding/" + path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The 2.00 fixture with its first covered note repeated up to `count` notes.
std::string WithNotes(int count) {
  const std::string fixture = Read("procCTe_v200/tests/fixtures/cte_v200_processado.xml");
  const std::size_t first = fixture.find("<infNF>");
  const std::size_t end = fixture.find("<infOutros>");
  // The 8 is the length of "</infNF>", so the note keeps its closing tag. Without an <infNF> in
  // the fixture, substr throws.
  const std::string note = fixture.substr(first, fixture.find("</infNF>", first) + 8 - first);
  std::string notes;
  for (int n = 0; n < count; ++n) notes += note + "\n          ";
  // Everything from the first note up to <infOutros> is replaced, so the result holds exactly
  // `count` notes.
  return fixture.substr(0, first) + notes + fixture.substr(end);
}

// The values serve both as benchmark arguments and as indexes into the texts of Document, so the
// order here and there must match, with no gaps for DenseRange.
enum TCase { kLayout104, kLayout200, kLayout300, kManyNotes };

const std::string& Document(TCase which) {
  // All four texts are built together on the first call; later calls only index them.
  static const std::string texts[] = {
      Read("procCTe_v104/tests/fixtures/cte_v104_processado.xml"),
      Read("procCTe_v200/tests/fixtures/cte_v200_processado.xml"),
      Read("procCTe_v200/tests/fixtures/cte_v300_processado.xml"),
      WithNotes(500),
  };
  return texts[which];
}

std::size_t BindingRead(TCase which) {
  TXMLDocument doc;
  doc.SetOptions(doNodeAutoCreate);
  doc.LoadFromXML(Document(which));
  binding_walk::TWalk w;
  // Layout 1.04 has its own binding; the other three cases go through the 2.00 one.
  if (which == kLayout104)
    procCTe_v104::walk::Walk(procCTe_v104::GetCteProc(&doc), w);
  else
    procCTe_v200::walk::Walk(procCTe_v200::GetCteProc(&doc), w);
  return w.bytes;
}

std::size_t BareRead(TCase which) {
  const std::string& text = Document(which);
  pugi::xml_document doc;
  // load_buffer parses a copy, leaving the shared text intact. Whitespace-only text is kept as
  // nodes, so indentation counts in the bytes.
  doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  struct Walker : pugi::xml_tree_walker {
    std::size_t bytes = 0;
    bool for_each(pugi::xml_node& node) override {
      // Each value is copied into a string, so the bare walk also pays for an owned string per
      // value.
      if (node.type() == pugi::node_pcdata) bytes += std::string(node.value()).size();
      for (pugi::xml_attribute a : node.attributes()) bytes += std::string(a.value()).size();
      return true;
    }
  } walker;
  doc.traverse(walker);
  return walker.bytes;
}

void BM_CteBindingRead(benchmark::State& state) {
  const auto which = static_cast<TCase>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(BindingRead(which));
  // The rate counts the source text's size, not the bytes the walk returned, which keeps it
  // comparable with the bare run.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document(which).size()));
}

void BM_CteBarePugixml(benchmark::State& state) {
  const auto which = static_cast<TCase>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(BareRead(which));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document(which).size()));
}

// Arguments: 0 layout 1.04, 1 layout 2.00, 2 layout 3.00 through 2.00, 3 a 2.00 bill of 500 notes.
BENCHMARK(BM_CteBindingRead)->DenseRange(kLayout104, kManyNotes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CteBarePugixml)->DenseRange(kLayout104, kManyNotes)->Unit(benchmark::kMicrosecond);

}  // namespace
