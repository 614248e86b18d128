#include "platform/office/pdf_merge.h"

#include "platform/office/errors.h"
#include "platform/os/errors.h"
#include "platform/os/replacing_file.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>

namespace office {

void MergePdfFiles(const std::vector<std::filesystem::path>& files, const std::filesystem::path& output) {
  if (files.empty()) throw EOfficeError("Nenhum arquivo PDF para mesclar");
  std::filesystem::path current;
  try {
    QPDF merged;
    merged.emptyPDF();
    QPDFPageDocumentHelper pages(merged);
    // The pages are copied from their documents when written, so these stay open till then.
    std::vector<std::unique_ptr<QPDF>> inputs;
    for (const std::filesystem::path& file : files) {
      current = file;
      auto& input = inputs.emplace_back(std::make_unique<QPDF>());
      input->setSuppressWarnings(true);
      input->processFile(file.c_str());
      for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*input).getAllPages()) pages.addPage(page, false);
    }
    current.clear();

    os::TReplacingFile out(output);
    QPDFWriter writer(merged, out.TempPath().c_str());
    writer.write();
    out.Commit();
  } catch (const std::exception& error) {
    std::string message = "Não foi possível mesclar os arquivos PDF";
    if (!current.empty()) message += " (\"" + current.string() + "\")";
    const auto* own = dynamic_cast<const Exception*>(&error);
    throw EOfficeError(message + ": " + (own ? own->Message() : error.what()));
  }
}

}  // namespace office
