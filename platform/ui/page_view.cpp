/*
 * Holds a rendered document with its current page and zoom, clamping both.
 */
#include "platform/ui/page_view.h"

#include <algorithm>

void TPageView::SetDocument(TReportDocument document) {
  document_ = std::move(document);
  Changed("Document");
  // No real page is -1, so SetPage also notifies when the old document was on page 1.
  page_ = -1;
  SetPage(1);
}

void TPageView::SetPage(int page) {
  const int total = document_.PageCount();
  page = total == 0 ? 0 : std::clamp(page, 1, total);
  if (page == page_) return;
  page_ = page;
  Changed("Page");
  if (OnPageChange) OnPageChange(this);
}

void TPageView::SetZoom(int zoom) {
  zoom = std::clamp(zoom, 10, 800);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  Changed("Zoom");
}
