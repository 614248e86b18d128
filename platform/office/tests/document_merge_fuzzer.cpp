// Arbitrary bytes as a word-processor model (the models registered for "Impressão de
// Documentos" and the trip papers), merged with a row's values: nothing may crash or exhaust
// memory; EOfficeError is the only acceptable failure.
#include "platform/office/document_merge.h"

#include "platform/base/exceptions.h"

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "recv-merge-fuzz-XXXXXX").string();
    return std::filesystem::path(mkdtemp(pattern.data()));
  }();
  const std::filesystem::path model = folder / "modelo", output = folder / "saida";
  {
    std::ofstream out(model, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  try {
    office::MergeDocument(model, output, {{"NOME", "Frigorífico <Ltda> & Cia"}, {"VALOR", "1.234,56"}, {"VAZIO", ""}});
  } catch (const Exception&) {}
  std::error_code ignored;
  std::filesystem::remove(output, ignored);
  return 0;
}
