/*
 * Renders a banded report through LayoutReport and passes the pages to the device selected in
 * DeviceType; it also adds groups and removes band elements.
 */
#include "platform/report/report.h"

#include "platform/report/document_render.h"
#include "platform/report/report_devices.h"
#include "platform/report/report_error.h"
#include "platform/report/report_pager.h"

TppReport::TppReport() = default;
TppReport::~TppReport() = default;

// Each group has its own heap object, so the returned reference stays valid while later groups
// make the vector grow, until ClearGroups.
TppGroup& TppReport::AddGroup(std::string breakField) {
  groups_.push_back(std::make_unique<TppGroup>(std::move(breakField)));
  return *groups_.back();
}

TReportDocument TppReport::Render() {
  TReportDocument document = LayoutReport(*this);
  pageCount_ = document.PageCount();
  return document;
}

void TppReport::Print() {
  // Tested before Render, so no BeforePrint event runs for a job that has nowhere to go.
  if (DeviceType == TppDeviceType::File && FileName.empty())
    throw EReportError("Informe o arquivo em que o relatório será gravado");
  const TReportDocument document = Render();
  switch (DeviceType) {
    case TppDeviceType::Screen: PreviewDocument(document); break;
    case TppDeviceType::Printer: PrintDocument(document, PrinterSetup.Copies, PrinterSetup.PrinterName); break;
    case TppDeviceType::File: SavePdf(document, FileName); break;
  }
}

bool TppBand::RemoveElement(const TppElement* element) {
  for (auto it = elements_.begin(); it != elements_.end(); ++it)
    if (it->get() == element) {
      elements_.erase(it);
      return true;
    }
  return false;
}
