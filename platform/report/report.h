#pragma once
// A banded report. A form builds one in code: paper and margins, the dataset whose rows the
// detail band prints, bands with their elements and BeforePrint events. Render lays it out
// into pages; Print sends them to the chosen device.
//
//   ppReport1.DataPipeline = Q_Lista;
//   ppReport1.HeaderBand().Height = 20;
//   ppLabel1 = ppReport1.HeaderBand().Add<TppLabel>("ppLabel1");
//   ppLabel1->Caption = "Listagem";
//   ...
//   ppReport1.DeviceType = TppDeviceType::Screen;
//   ppReport1.Print();  // the installed previewer shows it
//
// Each page: the page header, the title (first page only), the column header, then the
// flowing bands (group headers, details, group footers, summary) while they fit above the
// page footer, which closes the page at the bottom margin.
#include "platform/report/band.h"
#include "platform/report/document.h"

#include <memory>
#include <string>
#include <vector>

class TDataSet;

enum class TppOrientation { Portrait, Landscape };

struct TppPrinterSetup {
  std::string DocumentName;                    // the document's title (PDF title, print job name)
  double PaperWidth = 210, PaperHeight = 297;  // mm, as in portrait (A4)
  TppOrientation Orientation = TppOrientation::Portrait;
  double MarginTop = 6.35, MarginBottom = 6.35, MarginLeft = 6.35, MarginRight = 6.35;
  int Copies = 1;
  std::string PrinterName;  // empty = the default printer
};

enum class TppDeviceType {
  Screen,   // the installed previewer
  Printer,  // the installed printer, as PDF
  File,     // a PDF file at FileName
};

class TppReport {
public:
  TppReport();
  ~TppReport();
  TppReport(const TppReport&) = delete;
  TppReport& operator=(const TppReport&) = delete;

  std::string Name;
  TppPrinterSetup PrinterSetup;
  // The detail band prints once per row of this dataset (walked from its first row, the
  // current row put back afterwards); without one it prints once.
  TDataSet* DataPipeline = nullptr;
  TppDeviceType DeviceType = TppDeviceType::Screen;
  std::string FileName;  // the PDF the File device writes
  // Runs once at the start of every Render, before any band.
  TReportEvent BeforePrint;

  TppBand& TitleBand() { return title_; }
  TppBand& HeaderBand() { return header_; }
  TppBand& ColumnHeaderBand() { return columnHeader_; }
  TppBand& DetailBand() { return detail_; }
  TppBand& SummaryBand() { return summary_; }
  TppBand& FooterBand() { return footer_; }
  // Groups nest in the order they are added: the first is the outermost.
  TppGroup& AddGroup(std::string breakField);
  int GroupCount() const { return static_cast<int>(groups_.size()); }
  TppGroup& Groups(int index) { return *groups_.at(static_cast<std::size_t>(index)); }
  // Every group off the report (a template loaded in its place).
  void ClearGroups() { groups_.clear(); }

  // Lays the report out into pages.
  TReportDocument Render();
  // Renders and hands the pages to DeviceType.
  void Print();
  // Pages of the last Render (0 before any).
  int PageCount() const { return pageCount_; }

private:
  TppBand title_{TppBandType::Title};
  TppBand header_{TppBandType::Header};
  TppBand columnHeader_{TppBandType::ColumnHeader};
  TppBand detail_{TppBandType::Detail};
  TppBand summary_{TppBandType::Summary};
  TppBand footer_{TppBandType::Footer};
  std::vector<std::unique_ptr<TppGroup>> groups_;
  int pageCount_ = 0;
};
