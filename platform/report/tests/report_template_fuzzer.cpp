// Arbitrary bytes as a report template (the invoice layouts and document models kept in the
// database), loaded and rendered over two small pipelines: nothing may crash; the platform's
// errors are the only acceptable failures.
#include "platform/report/report_template.h"

#include "memory_rows.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static auto notas = MakeRows({"CLIENTE", "NUMERO", "VALOR"}, {{"ALFA", "101", "10.5"}, {"BETA", "103", "1234.5"}});
  static auto itens = MakeRows({"CODIGO", "DESCRICAO"}, {{"7001", "Costela"}, {"7002", "Picanha"}});
  TppPipelines pipelines;
  pipelines.Add("NotaFiscal", notas.get());
  pipelines.Add("ItemNota", itens.get());
  TppReport report;
  try {
    LoadReportTemplate(report, std::string_view(reinterpret_cast<const char*>(data), size), pipelines);
    (void)report.Render();
    (void)SaveReportTemplate(report, pipelines);
  } catch (const Exception&) {}
  return 0;
}
