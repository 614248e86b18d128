#pragma once
// The rendered report on the desktop: page images for the preview, the printer that sends
// a document's PDF to CUPS, and the printer set-up dialog (Qt's print dialog).
#include "platform/report/report_devices.h"
#include "platform/ui/dialogs.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <string>

namespace recv::ui_qt {

// Page `pageIndex` (0-based) at `dpi`; a null image when the page cannot be drawn.
QImage PageImage(const TReportDocument& document, int pageIndex, double dpi);

class TQtReportPrinter : public TReportPrinter {
public:
  // The job goes to its printer, else to the one last chosen in a print dialog, else to
  // the default printer. EReportError when there is no printer or CUPS refuses the job.
  void Print(const TPrintJob& job) override;
  static void ChoosePrinter(std::string name);
};

// Both print dialogs offer "Arquivo PDF" beside the installed printers, with its path: the
// file chosen comes back in place of a printer.
class TQtPrinterSetupDialog : public TPrinterSetupDialog {
public:
  // With nobody at the screen: the dialog is drawn (`screenshot`) and confirmed as it opened,
  // as its default button would; nullptr: it waits for the user.
  void AnswerAlone(std::function<void(QWidget&)> screenshot) { answerAlone_ = std::move(screenshot); }
  bool Execute(TPrinterSetupChoice& choice) override;

private:
  std::function<void(QWidget&)> answerAlone_;
};

// The engine's print dialog (pages, copies, printer or, with poPrintToFile, a PDF file).
bool ExecutePrintDialog(TPrintDialog& dialog);

}  // namespace recv::ui_qt
