#pragma once
// For tests: installs itself as previewer, printer and printer set-up dialog for its
// lifetime, records what reaches them, and answers the set-up dialog as told.
#include "platform/report/char_grid.h"
#include "platform/report/report_devices.h"

#include <functional>
#include <vector>

class TReportCapture : public TReportPreviewer,
                       public TReportPrinter,
                       public TPrinterSetupDialog,
                       public TCharGridObserver {
public:
  TReportCapture()
      : previousPreviewer_(SetReportPreviewer(this)),
        previousPrinter_(SetReportPrinter(this)),
        previousDialog_(SetPrinterSetupDialog(this)),
        previousGridObserver_(SetCharGridObserver(this)) {}
  ~TReportCapture() override {
    SetCharGridObserver(previousGridObserver_);
    SetReportPreviewer(previousPreviewer_);
    SetReportPrinter(previousPrinter_);
    SetPrinterSetupDialog(previousDialog_);
  }

  std::vector<TReportDocument> Previews;
  std::vector<TPrintJob> PrintJobs;
  std::vector<TCharGridDocument> Grids;          // each character-grid job as it was closed
  std::vector<TPrinterSetupChoice> SetupsShown;  // the choice as each dialog opened
  // The set-up dialog's answer; it may change the choice first.
  std::function<bool(TPrinterSetupChoice&)> OnSetup = [](TPrinterSetupChoice&) { return true; };

  void Preview(const TReportDocument& document) override { Previews.push_back(document); }
  void Print(const TPrintJob& job) override { PrintJobs.push_back(job); }
  void GridClosed(const TCharGridDocument& grid) override { Grids.push_back(grid); }
  bool Execute(TPrinterSetupChoice& choice) override {
    SetupsShown.push_back(choice);
    return OnSetup(choice);
  }

private:
  TReportPreviewer* previousPreviewer_;
  TReportPrinter* previousPrinter_;
  TPrinterSetupDialog* previousDialog_;
  TCharGridObserver* previousGridObserver_;
};
