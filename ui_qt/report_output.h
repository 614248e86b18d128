#pragma once
// The rendered report on the desktop: page images for the preview, the printer that sends
// a document's PDF to CUPS, and the printer set-up dialog (Qt's print dialog).
#include "platform/report/report_devices.h"

#include <QImage>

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

class TQtPrinterSetupDialog : public TPrinterSetupDialog {
public:
  bool Execute(TPrinterSetupChoice& choice) override;
};

}  // namespace recv::ui_qt
