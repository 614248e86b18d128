// The page view: the page stays within the document, the zoom within its range, and each
// change is announced to the renderer once.
#include "platform/ui/page_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Renderer : public TComponentObserver {
public:
  void PropertyChanged(TComponent&, std::string_view property) override { changes.emplace_back(property); }
  void Destroying(TComponent&) override {}
  std::vector<std::string> changes;
};

TEST(PageView, PageAndZoomStayInRangeAndEachChangeIsAnnounced) {
  ComponentPtr<TPageView> view = MakeComponent<TPageView>(nullptr);
  Renderer renderer;
  view->SetObserver(&renderer);
  int pageChanges = 0;
  view->OnPageChange = [&](TObject*) { ++pageChanges; };
  EXPECT_EQ(view->Page(), 0);

  TReportDocument document;
  document.Pages.resize(3);
  view->SetDocument(document);
  EXPECT_EQ(view->Page(), 1);
  view->SetPage(9);
  EXPECT_EQ(view->Page(), 3);
  view->SetPage(3);  // no change: nothing announced
  view->SetPage(-1);
  EXPECT_EQ(view->Page(), 1);
  view->SetZoom(5000);
  EXPECT_EQ(view->Zoom(), 800);
  EXPECT_EQ(renderer.changes, (std::vector<std::string>{"Document", "Page", "Page", "Page", "Zoom"}));
  EXPECT_EQ(pageChanges, 3);

  view->SetDocument({});
  EXPECT_EQ(view->Page(), 0) << "a document without pages has no page";
  view->SetObserver(nullptr);
}

}  // namespace
