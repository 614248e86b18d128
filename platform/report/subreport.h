#pragma once
// A report inside a band: each time its band flows, the sub-report prints its own title band,
// its detail band once per row of its DataPipeline (once without one) and its summary band,
// from its box's top downwards, breaking pages as the main report does. The band grows by
// what the sub-report took beyond its box; the band's elements below the box follow it.
//   auto* itens = ppGroupHeaderBand1.Add<TppSubReport>("ppSubReport1", 0, 40, 190, 10);
//   itens->DataPipeline = &Q_Itens;
//   itens->DetailBand().Height = 5;
//   itens->DetailBand().Add<TppDBText>("ppDBText9", 0, 0, 20, 5)->DataField = "CODIGO";
// Texts of its bands without a dataset of their own read its DataPipeline. Only flowing
// bands (title excepted: details, groups, summary) print sub-reports.
#include "platform/report/band.h"

class TDataSet;

class TppSubReport : public TppElement {
public:
  // Walked from its first row, the current row put back afterwards.
  TDataSet* DataPipeline = nullptr;
  // Runs each time the sub-report is about to print, before its bands (a detail query is
  // usually reopened here for the main report's current row).
  TReportEvent BeforePrint;

  TppBand& TitleBand() { return title_; }
  TppBand& DetailBand() { return detail_; }
  TppBand& SummaryBand() { return summary_; }

private:
  TppBand title_{TppBandType::Title};
  TppBand detail_{TppBandType::Detail};
  TppBand summary_{TppBandType::Summary};
};
