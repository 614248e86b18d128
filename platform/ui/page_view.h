#pragma once
// A page view: one page of a rendered document at a zoom, as the preview windows show a
// report, a DANFE or a slip. The renderer draws Document().Pages[Page() - 1] at Zoom()
// percent of its real size and follows "Document", "Page" and "Zoom".
#include "platform/report/document.h"
#include "platform/ui/control.h"

class TPageView : public TWinControl {
public:
  using TWinControl::TWinControl;

  const TReportDocument& Document() const { return document_; }
  // Shows the first page of the new document (none when it has no pages).
  void SetDocument(TReportDocument document);
  int PageCount() const { return document_.PageCount(); }
  // 1-based; 0 for a document without pages.
  int Page() const { return page_; }
  // Kept within the document's pages.
  void SetPage(int page);
  // Percent of the page's real size.
  int Zoom() const { return zoom_; }
  void SetZoom(int zoom);

  TNotifyEvent OnPageChange;

private:
  TReportDocument document_;
  int page_ = 0;
  int zoom_ = 100;
};
