/*
 * Keeps one previewer, printer, set-up dialog, grid observer and file notice in file-level
 * variables, and routes finished documents to them. PrintDocument turns the pages into a PDF job
 * and passes it to PrintJob, which picks a file or the installed printer. A file chosen through
 * ChoosePrintFile waits in shared state until a job that names no destination takes it.
 */
#include "platform/report/report_devices.h"

#include "platform/os/errors.h"
#include "platform/os/replacing_file.h"
#include "platform/report/document_render.h"
#include "platform/report/report_error.h"

#include <utility>

namespace {

// Installed once by the front-end and the os layer at start-up (tests: per test).
TReportPreviewer* installedPreviewer = nullptr;
TReportPrinter* installedPrinter = nullptr;
TPrinterSetupDialog* installedSetupDialog = nullptr;
TCharGridObserver* installedGridObserver = nullptr;
TPrintFileNotice installedFileNotice = nullptr;
std::string& ChosenFile() {
  static std::string file;
  return file;
}

}  // namespace

TReportPreviewer* SetReportPreviewer(TReportPreviewer* previewer) {
  return std::exchange(installedPreviewer, previewer);
}

TReportPrinter* SetReportPrinter(TReportPrinter* printer) { return std::exchange(installedPrinter, printer); }

TPrinterSetupDialog* SetPrinterSetupDialog(TPrinterSetupDialog* dialog) {
  return std::exchange(installedSetupDialog, dialog);
}

TCharGridObserver* SetCharGridObserver(TCharGridObserver* observer) {
  return std::exchange(installedGridObserver, observer);
}

void NotifyCharGridClosed(const TCharGridDocument& grid) {
  if (installedGridObserver) installedGridObserver->GridClosed(grid);
}

void ChoosePrintFile(std::string fileName) { ChosenFile() = std::move(fileName); }

TPrintFileNotice SetPrintFileNotice(TPrintFileNotice notice) { return std::exchange(installedFileNotice, notice); }

void NotifyPrintFileWritten(const std::string& fileName) {
  if (installedFileNotice) installedFileNotice(fileName);
}

void PreviewDocument(const TReportDocument& document) {
  if (!installedPreviewer) throw EReportError("Visualização de relatórios não disponível");
  installedPreviewer->Preview(document);
}

void PrintDocument(const TReportDocument& document, int copies, const std::string& printerName,
                   const std::string& fileName) {
  TPrintJob job;
  job.Title = document.Title;
  job.Pdf = RenderPdf(document);
  // A count below 1 is raised to 1, so 0 or -2 still asks for one copy.
  job.Copies = copies < 1 ? 1 : copies;
  job.PrinterName = printerName;
  job.FileName = fileName;
  PrintJob(job);
}

void PrintJob(const TPrintJob& job) {
  // An explicit file name wins over a printer name and over a waiting chosen file, which stays
  // waiting for a later job.
  if (!job.FileName.empty()) return WritePrintFile(job.FileName, job.Pdf);
  if (job.PrinterName.empty() && !ChosenFile().empty()) {
    // The choice is cleared before the write, so it serves one job even when WritePrintFile
    // throws; the notice below is then skipped.
    const std::string file = std::exchange(ChosenFile(), {});
    WritePrintFile(file, job.Pdf);
    return NotifyPrintFileWritten(file);
  }
  if (!installedPrinter) throw EReportError("Nenhuma impressora disponível");
  installedPrinter->Print(job);
}

void WritePrintFile(const std::string& fileName, const std::string& pdf) {
  try {
    os::GravaArquivoExclusivo(fileName, pdf, true);
  } catch (const os::EOSError& e) {
    // Only EOSError is translated; other exceptions pass through unchanged.
    throw EReportError(e.what());  // it names the file and the reason, in Portuguese
  }
}

bool ExecutePrinterSetup(TPrinterSetupChoice& choice) {
  if (!installedSetupDialog) throw EReportError("Configuração de impressora não disponível");
  return installedSetupDialog->Execute(choice);
}
