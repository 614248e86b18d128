// What the largest answers and office models a hostile server or file may bring cost: an answer
// line of 60 MB of delimiters (under the client's 64 MB cap) read as the send and the resolve
// read it, 60 MB of line breaks split into the batch's lines, a 10 MB exception text made into
// its log line, and a model at the merge's caps (255 headers of 1 MB each, 256 MB unpacked in
// all). `peak_rss_mb` is the process's peak resident memory after the run, inputs included.
#include "core/servidor_edoc.h"
#include "edoc/retorno_edoc.h"
#include "platform/office/document_merge.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <string>

namespace {

double PicoMb() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

void BM_AnswerOfDelimiters(benchmark::State& state) {
  const std::string resposta(60u << 20, '|');
  for (auto _ : state) {
    const TRespostaEDoc r(resposta, "|");
    for (const std::string& linha : r.Linhas())
      benchmark::DoNotOptimize(LerLinhaRetorno(linha, "|", TAbaRetorno::Outra));
  }
  state.counters["peak_rss_mb"] = PicoMb();
}
BENCHMARK(BM_AnswerOfDelimiters)->Unit(benchmark::kMillisecond)->Iterations(3);

// 60 MB of line breaks: blank lines, none of which counts toward the batch's lines.
void BM_AnswerOfLineBreaks(benchmark::State& state) {
  std::string resposta;
  while (resposta.size() < (60u << 20)) resposta += " \r\n";
  for (auto _ : state) benchmark::DoNotOptimize(TRespostaEDoc(resposta, "|").Linhas());
  state.counters["peak_rss_mb"] = PicoMb();
}
BENCHMARK(BM_AnswerOfLineBreaks)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LongException(benchmark::State& state) {
  const std::string resposta = "EXCEPTION|" + std::string(10u << 20, 'x');
  for (auto _ : state) {
    const TRespostaEDoc r(resposta, "|");
    if (r.Excecao()) benchmark::DoNotOptimize(r.TextoExcecao());
  }
  state.counters["peak_rss_mb"] = PicoMb();
}
BENCHMARK(BM_LongException)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MergeAtTheCaps(benchmark::State& state) {
  const auto pasta = std::filesystem::temp_directory_path() / ("bench_merge_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  const std::string w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
  const std::string documento =
      "<?xml version=\"1.0\"?><w:document " + w +
      "><w:body><w:p><w:r><w:t>&lt;&lt;CLIENTE&gt;&gt;</w:t></w:r></w:p></w:body></w:document>";
  const std::string cabecalho = "<?xml version=\"1.0\"?><w:hdr " + w + "><w:p><w:r><w:t>&lt;&lt;CLIENTE&gt;&gt;" +
                                std::string((1u << 20) - 200, ' ') + "</w:t></w:r></w:p></w:hdr>";
  const auto modelo = pasta / "modelo.docx";
  int erro = 0;
  zip_t* zip = zip_open(modelo.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
  zip_file_add(zip, "word/document.xml", zip_source_buffer(zip, documento.data(), documento.size(), 0), 0);
  for (int i = 1; i <= 255; ++i)
    zip_file_add(zip, ("word/header" + std::to_string(i) + ".xml").c_str(),
                 zip_source_buffer(zip, cabecalho.data(), cabecalho.size(), 0), 0);
  zip_close(zip);
  for (auto _ : state) office::MergeDocument(modelo, pasta / "saida.docx", {{"CLIENTE", "FRIGORÍFICO GOIÁS"}});
  state.counters["peak_rss_mb"] = PicoMb();
  std::filesystem::remove_all(pasta);
}
BENCHMARK(BM_MergeAtTheCaps)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
