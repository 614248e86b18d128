#pragma once
// For tests: installs itself as previewer, printer and printer set-up dialog for its
// lifetime, records what reaches them, and answers the set-up dialog as told.
#include "platform/report/report_devices.h"

#include <functional>
#include <vector>

class TReportCapture : public TReportPreviewer, public TReportPrinter, public TPrinterSetupDialog {
public:
  TReportCapture()
      : previousPreviewer_(SetReportPreviewer(this)),
        previousPrinter_(SetReportPrinter(this)),
        previousDialog_(SetPrinterSetupDialog(this)) {}
  ~TReportCapture() override {
    SetReportPreviewer(previousPreviewer_);
    SetReportPrinter(previousPrinter_);
    SetPrinterSetupDialog(previousDialog_);
  }

  std::vector<TReportDocument> Previews;
  std::vector<TPrintJob> PrintJobs;
  std::vector<TPrinterSetupChoice> SetupsShown;  // the choice as each dialog opened
  // The set-up dialog's answer; it may change the choice first.
  std::function<bool(TPrinterSetupChoice&)> OnSetup = [](TPrinterSetupChoice&) { return true; };

  void Preview(const TReportDocument& document) override { Previews.push_back(document); }
  void Print(const TPrintJob& job) override { PrintJobs.push_back(job); }
  bool Execute(TPrinterSetupChoice& choice) override {
    SetupsShown.push_back(choice);
    return OnSetup(choice);
  }

private:
  TReportPreviewer* previousPreviewer_;
  TReportPrinter* previousPrinter_;
  TPrinterSetupDialog* previousDialog_;
};
