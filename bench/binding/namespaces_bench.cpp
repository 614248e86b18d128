// Reading a document whose elements each declare a namespace of their own: the cost per
// element stays the same however many distinct namespaces the document holds. The
// "growth" counter is the time per element with 16,000 namespaces over that with 1,000
// (1 when lookups take constant time; 16 when they grow with the count).
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/xml/document.h"

namespace {

std::string Document(int namespaces) {
  std::string xml = "<root xmlns=\"urn:root\">";
  for (int i = 0; i < namespaces; ++i)
    xml += "<item xmlns=\"urn:supplier:" + std::to_string(i) + "\">" + std::to_string(i) + "</item>";
  return xml + "</root>";
}

std::size_t Read(const std::string& text) {
  TXMLDocument doc;
  doc.LoadFromXML(text);
  IXMLNodeList* items = doc.DocumentElement()->ChildNodes();
  std::size_t bytes = 0;
  for (int i = 0, n = items->Count(); i < n; ++i) bytes += items->Get(i)->Text().size();
  return bytes;
}

void BM_ManyNamespaces(benchmark::State& state) {
  const std::string small = Document(1000);
  const std::string large = Document(16000);
  using Clock = std::chrono::steady_clock;
  Clock::duration small_time{}, large_time{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(Read(small));
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(Read(large));
    auto t2 = Clock::now();
    small_time += t1 - t0;
    large_time += t2 - t1;
  }
  state.counters["growth"] =
      (static_cast<double>(large_time.count()) / 16000) / (static_cast<double>(small_time.count()) / 1000);
}

BENCHMARK(BM_ManyNamespaces)->Unit(benchmark::kMillisecond);

}  // namespace
