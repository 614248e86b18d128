/*
 * Turns a rendered report into what the desktop needs: page images, a PDF handed to CUPS, and the
 * two print dialogs. Both dialogs load the caller's values into a QPrinter, let Qt's dialog change
 * it, and read the result back only when the user accepts. A choice comes back as either a file
 * path or a printer name, the other being empty. The print dialog also records its printer in a
 * variable that printing falls back on when a job names none.
 */
#include "ui_qt/report_output.h"

#include "platform/report/document_render.h"
#include "platform/report/report_error.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace recv::ui_qt {

namespace {

// Shared by all printer objects for the life of the process; it stays empty until ChoosePrinter is
// called, and Print then tries the system's default printer.
std::string chosenPrinter;

// The part of CUPS's C interface that submits a file (libcups.so.2, found at run time so
// that building needs no CUPS headers).
struct TCupsOption {
  // CUPS reads this struct directly, so the two pointers must stay in this order with nothing
  // added.
  char* name;
  char* value;
};
using TCupsPrintFile = int(const char* printer, const char* file, const char* title, int count, TCupsOption* options);
using TCupsLastErrorString = const char*();

// A temporary file removed when the job has been handed over.
class TTempPdf {
public:
  explicit TTempPdf(const std::string& bytes) {
    // mkstemp replaces the six X's in place and creates the file, so the name must be a writable
    // buffer ending in them.
    std::string name = (std::filesystem::temp_directory_path() / "recv-impressao-XXXXXX").string();
    const int fd = mkstemp(name.data());
    if (fd < 0) throw EReportError("Não foi possível criar o arquivo da impressão");
    close(fd);
    path_ = name;
    // The unnamed stream is closed at the end of this statement, which flushes the bytes before
    // CUPS opens the file by its path.
    std::ofstream(path_, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  ~TTempPdf() { std::filesystem::remove(path_); }
  const std::string& Path() const { return path_; }

private:
  std::string path_;
};

// A running modal window comes first, so that the dialog opens over it; the result is null when no
// window is active, and the dialog then has no parent.
QWidget* DialogParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

// Qt's own destination for a file among the printers, under the system's name. Qt adds it
// when the dialog is shown, so the name is given once the dialog is up.
void NomeiaArquivoPdf(QPrintDialog& box) {
  // Asking Qt for its own translation makes the comparison work under whichever translator is
  // installed; if no entry matches, nothing is renamed.
  const QString qt = QPrintDialog::tr("Print to File (PDF)");
  for (QComboBox* printers : box.findChildren<QComboBox*>(QStringLiteral("printers")))
    for (int i = 0; i < printers->count(); ++i)
      if (printers->itemText(i) == qt) printers->setItemText(i, QString::fromUtf8(kDestinoArquivoPdf));
}

void OfereceArquivoPdf(QPrintDialog& box) {
  box.setOption(QAbstractPrintDialog::PrintToFile, true);
  // The zero timer fires once the dialog's event loop runs, when the entry exists. With the box as
  // context, the call is dropped if the box is destroyed first.
  QTimer::singleShot(0, &box, [&box] { NomeiaArquivoPdf(box); });
}

// The PDF file the dialog's choice names; empty when a printer was chosen.
std::string ArquivoEscolhido(const QPrinter& printer) {
  if (printer.outputFormat() != QPrinter::PdfFormat) return {};
  return printer.outputFileName().toStdString();
}

}  // namespace

QImage PageImage(const TReportDocument& document, int pageIndex, double dpi) {
  if (pageIndex < 0 || pageIndex >= document.PageCount()) return {};
  // A drawing failure gives the same null image as an index out of range, so callers have one case
  // to test.
  try {
    const std::string png = RenderPng(document, pageIndex, dpi);
    return QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG");
  } catch (const std::exception&) {
    return {};
  }
}

void TQtReportPrinter::ChoosePrinter(std::string name) { chosenPrinter = std::move(name); }

void TQtReportPrinter::Print(const TPrintJob& job) {
  std::string printer = !job.PrinterName.empty() ? job.PrinterName : chosenPrinter;
  if (printer.empty()) printer = QPrinterInfo::defaultPrinterName().toStdString();
  if (printer.empty()) throw EReportError("Nenhuma impressora instalada");
  void* cups = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!cups) throw EReportError("O CUPS não está instalado");
  // The submit function is required, while the error text is optional and has a fallback in the
  // message below.
  auto* printFile = reinterpret_cast<TCupsPrintFile*>(dlsym(cups, "cupsPrintFile"));
  auto* lastError = reinterpret_cast<TCupsLastErrorString*>(dlsym(cups, "cupsLastErrorString"));
  if (!printFile) throw EReportError("O CUPS não está instalado");
  TTempPdf file(job.Pdf);
  std::string copies = std::to_string(job.Copies < 1 ? 1 : job.Copies);
  std::string copiesName = "copies";
  // The option only points into the two strings, so both must live until printFile returns.
  TCupsOption option{copiesName.data(), copies.data()};
  const std::string title = job.Title.empty() ? "Relatório" : job.Title;
  // CUPS returns the job number, and zero means refusal. The exception still destroys the
  // temporary file on its way out.
  if (printFile(printer.c_str(), file.Path().c_str(), title.c_str(), 1, &option) == 0)
    throw EReportError("A impressora " + printer +
                       " recusou a impressão: " + (lastError ? lastError() : "erro desconhecido"));
}

bool TQtPrinterSetupDialog::Execute(TPrinterSetupChoice& choice) {
  QPrinter printer;
  if (!choice.PrinterName.empty()) printer.setPrinterName(QString::fromStdString(choice.PrinterName));
  if (!choice.FileName.empty()) printer.setOutputFileName(QString::fromStdString(choice.FileName));
  printer.setCopyCount(choice.Copies);
  // On the heap and watched: the window it is shown over may be deleted while it runs (the
  // off-screen desk closes its windows by itself), and takes the dialog with it.
  QPointer<QPrintDialog> box = new QPrintDialog(&printer, DialogParent());
  box->setWindowTitle(QStringLiteral("Configurar impressão"));
  OfereceArquivoPdf(*box);
  if (answerAlone_) {
    box->show();
    // No event loop has run yet, so the timer has not fired and the entry is renamed directly
    // before the picture is taken.
    NomeiaArquivoPdf(*box);
    answerAlone_(*box);
    delete box.data();
    return true;
  }
  const int resultado = box->exec();
  // The pointer turned null because the parent took the dialog with it; this counts as a cancel
  // and leaves the choice untouched.
  if (!box) return false;
  delete box.data();
  if (resultado != QDialog::Accepted) return false;
  choice.FileName = ArquivoEscolhido(printer);
  choice.PrinterName = choice.FileName.empty() ? printer.printerName().toStdString() : std::string();
  choice.Copies = printer.copyCount();
  return true;
}

bool ExecutePrintDialog(TPrintDialog& dialog) {
  QPrinter printer;
  if (!dialog.PrinterName().empty()) printer.setPrinterName(QString::fromStdString(dialog.PrinterName()));
  if (!dialog.FileName().empty()) printer.setOutputFileName(QString::fromStdString(dialog.FileName()));
  QPrintDialog box(&printer, DialogParent());
  box.setWindowTitle(dialog.Title().empty() ? QStringLiteral("Imprimir") : QString::fromStdString(dialog.Title()));
  box.setMinMax(dialog.MinPage(), dialog.MaxPage());
  printer.setFromTo(dialog.FromPage(), dialog.ToPage());
  printer.setCopyCount(dialog.Copies());
  QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize;
  if (dialog.Options().Contains(poPageNums)) options |= QAbstractPrintDialog::PrintPageRange;
  if (dialog.Options().Contains(poSelection)) options |= QAbstractPrintDialog::PrintSelection;
  box.setOptions(options);
  // This must follow setOptions, which replaces the whole set and would clear the file option.
  if (dialog.Options().Contains(poPrintToFile)) OfereceArquivoPdf(box);  // on unless a caller took it off
  if (box.exec() != QDialog::Accepted) return false;
  dialog.SetCopies(printer.copyCount());
  // The page numbers are copied back only for a page range; otherwise the dialog keeps those it
  // had.
  switch (printer.printRange()) {
    case QPrinter::PageRange:
      dialog.SetPrintRange(prPageNums);
      dialog.SetFromPage(printer.fromPage());
      dialog.SetToPage(printer.toPage());
      break;
    case QPrinter::Selection: dialog.SetPrintRange(prSelection); break;
    default: dialog.SetPrintRange(prAllPages); break;
  }
  dialog.SetFileName(dialog.Options().Contains(poPrintToFile) ? ArquivoEscolhido(printer) : std::string());
  // The file name is stored first because this line and the next test it; choosing a file leaves
  // the remembered printer as it was.
  dialog.SetPrinterName(dialog.FileName().empty() ? printer.printerName().toStdString() : std::string());
  if (dialog.FileName().empty()) TQtReportPrinter::ChoosePrinter(dialog.PrinterName());
  return true;
}

}  // namespace recv::ui_qt
