#pragma once
// Where finished documents go. The report layer draws; showing and printing belong to
// others, who install themselves here: the desktop front-end (or the form layer) the
// previewer and the printer set-up dialog, the os layer the printer. Headless tests install
// the capture of platform/report/testing/report_capture.h.
#include "platform/report/document.h"

#include <string>

// A document on its way to a printer, as one PDF.
struct TPrintJob {
  std::string Title;
  std::string Pdf;
  int Copies = 1;
  std::string PrinterName;  // empty = the default printer
  std::string FileName;     // not empty: the PDF is written to this file instead (one copy)
};

class TReportPreviewer {
public:
  virtual ~TReportPreviewer() = default;
  // Shows the document (page number, zoom, print) and returns when the user closes it.
  virtual void Preview(const TReportDocument& document) = 0;
};

class TReportPrinter {
public:
  virtual ~TReportPrinter() = default;
  virtual void Print(const TPrintJob& job) = 0;
};

// What the printer set-up dialog lets the user choose.
struct TPrinterSetupChoice {
  std::string PrinterName;
  int Copies = 1;
  bool Preview = false;
  std::string FileName;  // the PDF file chosen in place of a printer (empty: a printer)
};

// The destination a print dialog offers beside the installed printers: a PDF file.
inline constexpr const char* kDestinoArquivoPdf = "Arquivo PDF";

class TPrinterSetupDialog {
public:
  virtual ~TPrinterSetupDialog() = default;
  // Shows the choice for editing; true when the user confirmed it.
  virtual bool Execute(TPrinterSetupChoice& choice) = 0;
};

// Sees each character-grid job as it is closed (TRDprint::Fechar), before it is laid out;
// for tests that compare what a form prints cell by cell.
struct TCharGridDocument;
class TCharGridObserver {
public:
  virtual ~TCharGridObserver() = default;
  virtual void GridClosed(const TCharGridDocument& grid) = 0;
};

// Each returns the one installed before, so a test can put it back; nullptr uninstalls.
TReportPreviewer* SetReportPreviewer(TReportPreviewer* previewer);
TReportPrinter* SetReportPrinter(TReportPrinter* printer);
TPrinterSetupDialog* SetPrinterSetupDialog(TPrinterSetupDialog* dialog);
TCharGridObserver* SetCharGridObserver(TCharGridObserver* observer);
// Hands the grid to the installed observer, if any.
void NotifyCharGridClosed(const TCharGridDocument& grid);

// The PDF file the last print dialog chose in place of a printer ("Arquivo PDF"; empty: a
// printer was chosen): the next job that names neither a printer nor a file is written there,
// once; the following ones go to the printer again.
void ChoosePrintFile(std::string fileName);
// Told of each file a print dialog's choice had written (a message to the clerk saying where).
using TPrintFileNotice = void (*)(const std::string& fileName);
TPrintFileNotice SetPrintFileNotice(TPrintFileNotice notice);
void NotifyPrintFileWritten(const std::string& fileName);

// EReportError when nothing is installed for the device.
void PreviewDocument(const TReportDocument& document);
// With a file name the PDF is written there (the installed printer is not asked).
void PrintDocument(const TReportDocument& document, int copies = 1, const std::string& printerName = {},
                   const std::string& fileName = {});
// A job already laid out (a PDF) to the installed printer, or to its file.
void PrintJob(const TPrintJob& job);
// The PDF written to the file a clerk chose: a fresh file renamed over the name (a link
// there is replaced, never followed). EReportError naming the file when it cannot be written.
void WritePrintFile(const std::string& fileName, const std::string& pdf);
bool ExecutePrinterSetup(TPrinterSetupChoice& choice);
