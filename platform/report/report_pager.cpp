/*
 * Turns a banded report into pages of positioned items, in millimetres. Pager::Run opens a page,
 * walks the dataset's rows, sends the bands through Fixed or Flow, and closes the last page.
 * Prepare converts a band's elements to items relative to the band's corner, and Emit shifts them
 * onto the current page. y_ carries the next free position down the page, while info_ carries the
 * page number and the dataset that the texts read. Texts that need the total page count are placed
 * empty and filled in by ResolveDeferred once the last page exists.
 */
#include "platform/report/report_pager.h"

#include "platform/db/dataset.h"
#include "platform/report/report.h"
#include "platform/report/subreport.h"
#include "platform/report/text_layout.h"

#include <algorithm>

namespace {

constexpr double MMPerPixel = 25.4 / 96;  // pictures print at 96 pixels an inch

struct PreparedItem {
  TDocItem Item;
  const TppTextElement* Deferred = nullptr;  // waits for the page count
};

// A band's elements as they will print, relative to the band's corner.
struct PreparedBand {
  double Height = 0;
  std::vector<PreparedItem> Items;
};

// A deferred text keeps the element's own box: AutoSize and Stretch are not applied, because its
// content is unknown until the last page is closed.
TDocText PrepareText(const TppTextElement& element, const TPrintInfo& info, bool deferred) {
  TDocText text;
  text.Box = {element.Left, element.Top, element.Width, element.Height};
  text.Text = deferred ? std::string() : element.DisplayText(info);
  text.Font = element.Font;
  text.Align = element.Alignment;
  text.WordWrap = element.WordWrap;
  if (deferred) return text;
  if (element.AutoSize && !element.WordWrap) {
    const TTextExtent extent = MeasureText(text.Text, text.Font);
    // With a box 40 wide and a text of 25 the slack is 15: right alignment moves Left by 15,
    // centring by 7.5. The slack is negative when the text is wider than the box, and the same
    // sums then let it spill to the left, or to both sides.
    const double slack = text.Box.Width - extent.Width;
    if (element.Alignment == TTextAlign::Right) text.Box.Left += slack;
    if (element.Alignment == TTextAlign::Center) text.Box.Left += slack / 2;
    text.Box.Width = extent.Width;
    text.Box.Height = std::max(text.Box.Height, extent.Height);
    text.Clip = false;
  } else if (element.Stretch && element.WordWrap) {
    text.Box.Height = std::max(text.Box.Height, MeasureText(text.Text, text.Font, text.Box.Width).Height);
  }
  return text;
}

// Starts from the top edge of the element's box; the other positions pick another edge, so the
// result is horizontal or vertical, not diagonal.
TDocLine PrepareLine(const TppLine& line) {
  const double left = line.Left, top = line.Top, right = line.Left + line.Width, bottom = line.Top + line.Height;
  TDocLine docLine{left, top, right, top, line.Weight, line.Color};
  switch (line.Position) {
    case TppLinePosition::Top: break;
    case TppLinePosition::Bottom: docLine.Y1 = docLine.Y2 = bottom; break;
    case TppLinePosition::Left: docLine = {left, top, left, bottom, line.Weight, line.Color}; break;
    case TppLinePosition::Right: docLine = {right, top, right, bottom, line.Weight, line.Color}; break;
  }
  return docLine;
}

TDocBox PrepareShape(const TppShape& shape) {
  TDocBox box;
  box.Box = {shape.Left, shape.Top, shape.Width, shape.Height};
  box.PenWidth = shape.PenWidth;
  box.PenColor = shape.PenColor;
  box.Filled = shape.Filled;
  box.FillColor = shape.BrushColor;
  // The corner radius is an eighth of the shorter side: a 40 by 16 shape gets 2.
  box.Radius = shape.Shape == TppShapeType::RoundRect ? std::min(shape.Width, shape.Height) / 8 : 0;
  return box;
}

TDocImage PrepareImage(const TppImage& image) {
  const TReportBitmap& bitmap = *image.Picture();
  const TRectMM frame{image.Left, image.Top, image.Width, image.Height};
  double width = bitmap.Width * MMPerPixel, height = bitmap.Height * MMPerPixel;
  if (image.Stretch && !image.MaintainAspectRatio) {
    width = frame.Width;
    height = frame.Height;
  } else if (image.Stretch && width > 0 && height > 0) {
    // The smaller ratio makes the whole picture fit. A picture of 192 by 96 pixels measures 50.8
    // by 25.4 mm; in a frame 25.4 mm square the ratios are 0.5 and 1, so it prints 25.4 by 12.7.
    const double scale = std::min(frame.Width / width, frame.Height / height);
    width *= scale;
    height *= scale;
  }
  TRectMM box{frame.Left, frame.Top, width, height};
  if (image.Center) {
    box.Left += (frame.Width - width) / 2;
    box.Top += (frame.Height - height) / 2;
  }
  // The frame goes along as the clip, since a picture printed at its natural size can be larger
  // than it.
  return {box, frame, image.Picture()};
}

// Sub-reports yield no item here; Flow finds them through SubReports and prints them itself.
PreparedBand Prepare(const TppBand& band, const TPrintInfo& info) {
  PreparedBand prepared;
  prepared.Height = band.Height;
  for (const auto& owned : band.Elements()) {
    const TppElement* element = owned.get();
    if (!element->Visible) continue;
    if (const auto* text = dynamic_cast<const TppTextElement*>(element)) {
      const bool deferred = text->NeedsPageCount();
      TDocText docText = PrepareText(*text, info, deferred);
      // Only a stretching text can make the band taller than its design height: one that ends at
      // 18 in a band of 10 makes it 18.
      if (text->Stretch) prepared.Height = std::max(prepared.Height, docText.Box.Bottom());
      prepared.Items.push_back({std::move(docText), deferred ? text : nullptr});
    } else if (const auto* line = dynamic_cast<const TppLine*>(element)) {
      prepared.Items.push_back({PrepareLine(*line)});
    } else if (const auto* shape = dynamic_cast<const TppShape*>(element)) {
      prepared.Items.push_back({PrepareShape(*shape)});
    } else if (const auto* image = dynamic_cast<const TppImage*>(element); image && !image->Empty()) {
      prepared.Items.push_back({PrepareImage(*image)});
    }
  }
  return prepared;
}

void Offset(TRectMM& rect, double dx, double dy) {
  rect.Left += dx;
  rect.Top += dy;
}

void Offset(TDocItem& item, double dx, double dy) {
  std::visit(
      [&](auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, TDocLine>) {
          value.X1 += dx, value.X2 += dx, value.Y1 += dy, value.Y2 += dy;
        } else if constexpr (std::is_same_v<T, TDocImage>) {
          Offset(value.Box, dx, dy);
          // The clip has to move with the box, or the picture would be cut at a place relative to
          // the band instead of the page.
          Offset(value.Clip, dx, dy);
        } else {
          Offset(value.Box, dx, dy);
        }
      },
      item);
}

// Its callers test Visible and Height afterwards, so the event can still show, hide or resize the
// band it belongs to.
void Fire(TppBand& band) {
  if (band.BeforePrint) band.BeforePrint();
}

// Where an item starts down its band.
double ItemTop(const TDocItem& item) {
  return std::visit(
      [](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, TDocLine>)
          return std::min(value.Y1, value.Y2);
        else
          return value.Box.Top;
      },
      item);
}

// The band's visible sub-reports, top first.
std::vector<TppSubReport*> SubReports(const TppBand& band) {
  std::vector<TppSubReport*> found;
  for (const auto& element : band.Elements())
    if (auto* sub = dynamic_cast<TppSubReport*>(element.get()); sub && sub->Visible) found.push_back(sub);
  // A stable sort, so sub-reports with the same Top keep their order among the band's elements.
  std::stable_sort(found.begin(), found.end(),
                   [](const TppSubReport* a, const TppSubReport* b) { return a->Top < b->Top; });
  return found;
}

class Pager {
public:
  explicit Pager(TppReport& report) : report_(report) {
    const TppPrinterSetup& setup = report.PrinterSetup;
    // Paper sizes are given as in portrait, so landscape swaps them: 210 by 297 becomes 297 wide
    // and 210 high.
    const bool landscape = setup.Orientation == TppOrientation::Landscape;
    paperWidth_ = landscape ? setup.PaperHeight : setup.PaperWidth;
    paperHeight_ = landscape ? setup.PaperWidth : setup.PaperHeight;
    info_.DataPipeline = report.DataPipeline;
  }

  TReportDocument Run() {
    info_.PrintDateTime = Now();
    // The handler can still set the title, margins and bands here; the paper size was already
    // taken by the constructor.
    if (report_.BeforePrint) report_.BeforePrint();
    document_.Title = report_.PrinterSetup.DocumentName;
    OpenPage();
    if (TDataSet* dataSet = report_.DataPipeline)
      WithRowsOf(*dataSet, [&] { WalkRows(*dataSet); });
    else
      Flow(report_.DetailBand());
    Flow(report_.SummaryBand());
    ClosePage();
    ResolveDeferred();
    return std::move(document_);
  }

private:
  template <class Walk>
  void WithRowsOf(TDataSet& source, Walk walk) {
    // A closed dataset skips the walk, so no detail prints, whereas a report with no dataset
    // prints its detail once. The summary follows in both cases.
    if (!source.Active()) return;
    // The walk is the report's: the screen's controls do not follow it, and its row is
    // current again afterwards.
    source.DisableControls();
    const TBookmark start = source.GetBookmark();
    try {
      walk();
    } catch (...) {
      Restore(source, start);
      throw;
    }
    Restore(source, start);
  }

  static void Restore(TDataSet& source, TBookmark start) {
    // Event handlers may have closed the dataset or made the start row unavailable during the
    // walk, hence both tests. The controls are enabled again either way.
    if (source.Active() && source.BookmarkValid(start)) source.GotoBookmark(start);
    source.EnableControls();
  }

  void WalkRows(TDataSet& source) {
    const int groups = report_.GroupCount();
    std::vector<std::string> keys(static_cast<std::size_t>(groups));
    bool first = true;
    for (source.First(); !source.Eof(); source.Next()) {
      // With an outer group on city and an inner one on client, a new client alone gives level 1,
      // and a new city gives level 0 even if the client text is unchanged. The first row gives 0
      // and opens every group. Keys inside the breaking level are still stored, ready for the next
      // row.
      int level = groups;  // the outermost group that breaks here
      for (int i = 0; i < groups; ++i) {
        std::string key = source.FieldByName(report_.Groups(i).BreakField).DisplayText();
        if (level == groups && (first || key != keys[static_cast<std::size_t>(i)])) level = i;
        keys[static_cast<std::size_t>(i)] = std::move(key);
      }
      if (!first && level < groups) {
        source.Prior();  // footers show the group's last row
        FlowFooters(level);
        // Back to the row that caused the break, before the new headers read it.
        source.Next();
      }
      if (level < groups) {
        bool newPage = false;
        for (int i = level; i < groups; ++i) newPage = newPage || report_.Groups(i).NewPage;
        // One group with NewPage at or inside the breaking level is enough. bodyStarted_ prevents
        // leaving behind a page that holds only its fixed bands.
        if (!first && newPage && bodyStarted_) NewPage();
        for (int i = level; i < groups; ++i) Flow(report_.Groups(i).HeaderBand());
      }
      first = false;
      Flow(report_.DetailBand());
    }
    if (!first) FlowFooters(0);  // Eof keeps the last row current
  }

  void FlowFooters(int level) {
    // Innermost group first, the reverse of the order in which the headers print.
    for (int i = report_.GroupCount() - 1; i >= level; --i) Flow(report_.Groups(i).FooterBand());
  }

  // The lowest point a flowing band may reach. On 297 mm paper with a bottom margin of 6.35 and a
  // visible footer of 10, that is 280.65.
  double BodyLimit() {
    const TppBand& footer = report_.FooterBand();
    return paperHeight_ - report_.PrinterSetup.MarginBottom - (footer.Visible ? footer.Height : 0);
  }

  void OpenPage() {
    document_.Pages.push_back(TDocPage{paperWidth_, paperHeight_, {}});
    // Set before the fixed bands are prepared, because their texts may show the page number.
    info_.PageNo = document_.PageCount();
    y_ = report_.PrinterSetup.MarginTop;
    Fixed(report_.HeaderBand());
    if (info_.PageNo == 1) Fixed(report_.TitleBand());
    Fixed(report_.ColumnHeaderBand());
    bodyStarted_ = false;
  }

  void ClosePage() {
    TppBand& footer = report_.FooterBand();
    Fire(footer);
    if (!footer.Visible || footer.Height <= 0) return;
    PreparedBand prepared = Prepare(footer, info_);
    Emit(prepared, paperHeight_ - report_.PrinterSetup.MarginBottom - footer.Height);
  }

  // The page's own bands read the report's rows, also when a sub-report breaks the page.
  void NewPage() {
    TDataSet* const rows = info_.DataPipeline;
    info_.DataPipeline = report_.DataPipeline;
    ClosePage();
    OpenPage();
    info_.DataPipeline = rows;
  }

  // A band printed where the page puts it, whatever room is left.
  void Fixed(TppBand& band) {
    Fire(band);
    if (!band.Visible || band.Height <= 0) return;
    PreparedBand prepared = Prepare(band, info_);
    Emit(prepared, y_);
    y_ += prepared.Height;
  }

  // A band that goes to the next page when it does not fit; a band taller than an empty page
  // prints anyway and is cut at the page's end. Left: a sub-report's offset.
  void Flow(TppBand& band, double left = 0) {
    Fire(band);
    if (!band.Visible || band.Height <= 0) return;
    PreparedBand prepared = Prepare(band, info_);
    // The test is skipped while the page has no flowing band: moving an oversized band on would
    // gain no room and leave an empty page.
    if (bodyStarted_ && y_ + prepared.Height > BodyLimit()) {
      NewPage();
      prepared = Prepare(band, info_);  // its texts may show the page number
    }
    bodyStarted_ = true;
    const std::vector<TppSubReport*> subReports = SubReports(band);
    if (subReports.empty()) {
      Emit(prepared, y_, left);
      y_ += prepared.Height;
      return;
    }
    // Each sub-report prints from its box's top; what lies below its box follows where it
    // ended (on the page it ended on), never higher than the box would have put it.
    std::vector<PreparedBand> segments(subReports.size() + 1);
    for (PreparedItem& item : prepared.Items) {
      // An item moves past each leading sub-report whose box ends at or above the item's top; an
      // item beside a box prints before that sub-report.
      std::size_t segment = 0;
      while (segment < subReports.size() &&
             ItemTop(item.Item) >= subReports[segment]->Top + subReports[segment]->Height)
        ++segment;
      segments[segment].Items.push_back(std::move(item));
    }
    double origin = y_;  // the page position of the band's top for what prints next
    for (std::size_t i = 0; i < subReports.size(); ++i) {
      TppSubReport& sub = *subReports[i];
      const double bottom = sub.Top + sub.Height;
      Emit(segments[i], origin, left);
      const int page = document_.PageCount();
      y_ = origin + sub.Top;
      PrintSubReport(sub, left + sub.Left);
      // Take a band at 100 and a box from 10 to 15. The sub-report starts at 110; if it ends at
      // 140, origin becomes 125, and an item at 15 prints at 140. If it ends at 112, origin stays
      // 100. If it ends at 40 on a later page, origin is 25 there, so that item prints at 40.
      origin = document_.PageCount() == page ? std::max(origin, y_ - bottom) : y_ - bottom;
    }
    Emit(segments.back(), origin, left);
    y_ = origin + prepared.Height;
  }

  void PrintSubReport(TppSubReport& sub, double left) {
    if (sub.BeforePrint) sub.BeforePrint();
    TDataSet* const outer = info_.DataPipeline;
    // The sub-report's texts read its own dataset from here on. The outer one is put back on both
    // ways out, for the bands that follow.
    info_.DataPipeline = sub.DataPipeline;
    try {
      Flow(sub.TitleBand(), left);
      if (TDataSet* rows = sub.DataPipeline)
        WithRowsOf(*rows, [&] {
          for (rows->First(); !rows->Eof(); rows->Next()) Flow(sub.DetailBand(), left);
        });
      else
        Flow(sub.DetailBand(), left);
      Flow(sub.SummaryBand(), left);
    } catch (...) {
      info_.DataPipeline = outer;
      throw;
    }
    info_.DataPipeline = outer;
  }

  // The band's items, placed from the band's corner at (left, top).
  void Emit(PreparedBand& prepared, double top, double left = 0) {
    TDocPage& page = document_.Pages.back();
    for (auto& [item, deferred] : prepared.Items) {
      Offset(item, report_.PrinterSetup.MarginLeft + left, top);
      // The index is taken before the push, so it names the slot this item is about to fill. Page
      // items are only appended, which keeps it valid until ResolveDeferred.
      if (deferred) deferred_.push_back({document_.PageCount() - 1, page.Items.size(), deferred});
      page.Items.push_back(std::move(item));
    }
  }

  void ResolveDeferred() {
    info_.PageCount = document_.PageCount();
    for (const auto& [page, index, element] : deferred_) {
      // Page indexes count from 0 and PageNo from 1, so index 2 is page 3. Each text gets its own
      // page's number together with the final total.
      info_.PageNo = page + 1;
      std::get<TDocText>(document_.Pages[static_cast<std::size_t>(page)].Items[index]).Text =
          element->DisplayText(info_);
    }
  }

  struct Deferred {
    int Page;
    std::size_t Index;
    const TppTextElement* Element;
  };

  TppReport& report_;
  TReportDocument document_;
  TPrintInfo info_;
  double paperWidth_ = 0, paperHeight_ = 0;
  double y_ = 0;
  bool bodyStarted_ = false;  // a flowing band is on the current page
  std::vector<Deferred> deferred_;
};

}  // namespace

TReportDocument LayoutReport(TppReport& report) { return Pager(report).Run(); }
