/*
 * Measures the visible children of a container and sets their geometry. ArrangeChildren and
 * MeasureChildren both begin with Sort, which splits the children into aligned, positioned and
 * flowing, and both take sizes from SizeOf and row pairing from Rows, so the measured size follows
 * the same rules as the placement. Arranging shrinks one free rectangle edge by edge and hands
 * what remains to the client controls and to Flow. A change to margins, gaps or pairing has to be
 * made on both paths.
 */
#include "ui_qt/model_layout.h"

#include "ui_qt/control_binding.h"

#include <QRect>

#include <algorithm>
#include <vector>

namespace recv::ui_qt {

namespace {

constexpr int kMargin = 8;
constexpr int kSpacing = 6;

// One non-zero value is enough: a control with only a width set counts as positioned, at 0,0, and
// stays out of the flow.
bool Positioned(const TControl& c) { return c.Left() != 0 || c.Top() != 0 || c.Width() != 0 || c.Height() != 0; }

// Each dimension falls back on its own: a control of width 200 and height 0 with a natural size of
// 80x24 measures 200x24.
QSize SizeOf(const TControlBinding& b) {
  const TControl& c = b.Control();
  const QSize natural = b.NaturalSize();
  return {c.Width() > 0 ? c.Width() : natural.width(), c.Height() > 0 ? c.Height() : natural.height()};
}

struct TSorted {
  // Indexed directly by the TAlign value, so each value must stay below 6; the alNone slot stays
  // empty.
  std::vector<TControlBinding*> aligned[6];  // by TAlign
  std::vector<TControlBinding*> positioned, flowing;
};

TSorted Sort(TControlBinding& container) {
  TSorted sorted;
  for (TControlBinding* child : container.Children()) {
    // Hidden children and those without a widget take no room, in measuring as in placing.
    if (!child->Widget() || !child->Control().Visible()) continue;
    const TControl& c = child->Control();
    // Alignment wins over position: an aligned control's Left and Top are not used.
    if (c.Align() != alNone)
      sorted.aligned[c.Align()].push_back(child);
    else if (Positioned(c))
      sorted.positioned.push_back(child);
    else
      sorted.flowing.push_back(child);
  }
  return sorted;
}

// One row of the flow: a caption and its field, or one control.
struct TRow {
  TControlBinding* caption = nullptr;
  TControlBinding* control = nullptr;
  int height = 0;
};

std::vector<TRow> Rows(const std::vector<TControlBinding*>& flowing) {
  std::vector<TRow> rows;
  for (std::size_t i = 0; i < flowing.size(); ++i) {
    TRow row;
    // Only a caption directly before a field pairs with it. In caption, caption, field the first
    // caption gets a row of its own and the second shares the field's; the ++i below keeps that
    // field from starting another row.
    if (flowing[i]->Flow() == TFlow::Caption && i + 1 < flowing.size() && flowing[i + 1]->Flow() == TFlow::Field) {
      row.caption = flowing[i];
      row.control = flowing[++i];
    } else {
      row.control = flowing[i];
    }
    row.height = SizeOf(*row.control).height();
    if (row.caption) row.height = std::max(row.height, SizeOf(*row.caption).height());
    rows.push_back(row);
  }
  return rows;
}

// Only captions paired with a field count, so a long lone label does not push the fields to the
// right; 0 when there are no pairs.
int CaptionWidth(const std::vector<TRow>& rows) {
  int width = 0;
  for (const TRow& row : rows)
    if (row.caption) width = std::max(width, SizeOf(*row.caption).width());
  return width;
}

// A field narrows to fit the room but never widens past its own size; negative room gives 0.
int FieldWidth(const TControlBinding& field, int room) { return std::min(SizeOf(field).width(), std::max(room, 0)); }

int Bottom(const std::vector<TControlBinding*>& positioned) {
  int bottom = 0;
  for (TControlBinding* b : positioned) bottom = std::max(bottom, b->Control().Top() + SizeOf(*b).height());
  return bottom;
}

int Right(const std::vector<TControlBinding*>& positioned) {
  int right = 0;
  for (TControlBinding* b : positioned) right = std::max(right, b->Control().Left() + SizeOf(*b).width());
  return right;
}

void Place(TControlBinding& b, QRect rect) { b.Widget()->setGeometry(rect); }

void Flow(const TSorted& sorted, QRect free, bool sideways) {
  if (sorted.flowing.empty()) return;
  if (sideways) {
    // Starts to the right of any positioned control. Items follow one another without gap or
    // wrapping, and those too tall are cut to the free height.
    int x = std::max(free.left(), Right(sorted.positioned));
    for (TControlBinding* b : sorted.flowing) {
      const QSize size = SizeOf(*b);
      Place(*b, QRect(x, free.top(), size.width(), std::min(size.height(), free.height())));
      x += size.width();
    }
    return;
  }
  const int left = free.left() + kMargin;
  const int width = free.width() - 2 * kMargin;
  int top = std::max(free.top(), Bottom(sorted.positioned)) + kMargin;
  const std::vector<TRow> rows = Rows(sorted.flowing);
  const int captionWidth = CaptionWidth(rows);
  int fixed = 0, stretching = 0;
  for (const TRow& row : rows) {
    if (row.control->Flow() == TFlow::Stretch)
      ++stretching;
    else
      fixed += row.height;
  }
  // The gaps between the rows plus the margin kept under the last one.
  const int spacings = kSpacing * (static_cast<int>(rows.size()) - 1) + kMargin;
  // Stretching rows split evenly what the fixed rows leave. With free.bottom() 399, top 8, one
  // fixed row of 24 and one stretching row, spacings is 14 and the share 353. When room runs out
  // the share is 0 and the row keeps its own height, even past the bottom.
  const int share = stretching ? std::max(0, free.bottom() - top - fixed - spacings) / stretching : 0;
  for (const TRow& row : rows) {
    const TFlow flow = row.control->Flow();
    const int height = flow == TFlow::Stretch ? std::max(row.height, share) : row.height;
    if (row.caption) {
      // Each caption ends the same gap before its field, however long it is.
      const QSize caption = SizeOf(*row.caption);
      // With left 8 and a widest caption of 90, fields start at 104; a caption 60 wide then starts
      // at 38 and ends 6 before the field.
      const int fieldLeft = left + captionWidth + kSpacing;
      Place(*row.caption, QRect(fieldLeft - kSpacing - caption.width(), top + (height - caption.height()) / 2,
                                caption.width(), caption.height()));
      Place(*row.control, QRect(fieldLeft, top, FieldWidth(*row.control, left + width - fieldLeft), height));
    } else if (flow == TFlow::Field || flow == TFlow::Caption) {
      Place(*row.control, QRect(left, top, FieldWidth(*row.control, width), height));
    } else {
      Place(*row.control, QRect(left, top, width, height));
    }
    top += height + kSpacing;
  }
}

}  // namespace

void ArrangeChildren(TControlBinding& container) {
  QWidget* area = container.ChildArea();
  if (!area) return;
  const TSorted sorted = Sort(container);
  QRect free = area->contentsRect();
  // The order of these loops decides the corners: top and bottom controls span the full width, and
  // left and right ones get only the height between them.
  for (TControlBinding* b : sorted.aligned[alTop]) {
    const int h = SizeOf(*b).height();
    Place(*b, QRect(free.left(), free.top(), free.width(), h));
    free.setTop(free.top() + h);
  }
  for (TControlBinding* b : sorted.aligned[alBottom]) {
    const int h = SizeOf(*b).height();
    // QRect's bottom() is the last row inside, hence the + 1: with bottom 399 and h 30 the control
    // starts at 370 and the free area then ends at 369. The right edge works the same way.
    Place(*b, QRect(free.left(), free.bottom() + 1 - h, free.width(), h));
    free.setBottom(free.bottom() - h);
  }
  for (TControlBinding* b : sorted.aligned[alLeft]) {
    const int w = SizeOf(*b).width();
    Place(*b, QRect(free.left(), free.top(), w, free.height()));
    free.setLeft(free.left() + w);
  }
  for (TControlBinding* b : sorted.aligned[alRight]) {
    const int w = SizeOf(*b).width();
    Place(*b, QRect(free.right() + 1 - w, free.top(), w, free.height()));
    free.setRight(free.right() - w);
  }
  // Several client controls would all get this same rectangle, and the flow uses it too.
  for (TControlBinding* b : sorted.aligned[alClient]) Place(*b, free);
  // Positions count from the child area's origin, not from the free rectangle, and take nothing
  // away from it.
  for (TControlBinding* b : sorted.positioned) {
    const TControl& c = b->Control();
    Place(*b, QRect(QPoint(c.Left(), c.Top()), SizeOf(*b)));
  }
  Flow(sorted, free, container.FlowsSideways());
}

QSize MeasureChildren(TControlBinding& container) {
  const TSorted sorted = Sort(container);
  int edgesHeight = 0, edgesWidth = 0, minWidth = 0, minHeight = 0;
  for (TAlign align : {alTop, alBottom})
    for (TControlBinding* b : sorted.aligned[align]) {
      edgesHeight += SizeOf(*b).height();
      minWidth = std::max(minWidth, SizeOf(*b).width());
    }
  for (TAlign align : {alLeft, alRight})
    for (TControlBinding* b : sorted.aligned[align]) {
      edgesWidth += SizeOf(*b).width();
      minHeight = std::max(minHeight, SizeOf(*b).height());
    }
  // A default QSize is -1 x -1; either branch below raises it to at least 0 x 0 before it is added
  // up.
  QSize inner;
  for (TControlBinding* b : sorted.aligned[alClient]) inner = inner.expandedTo(SizeOf(*b));
  if (container.FlowsSideways()) {
    int width = Right(sorted.positioned), height = Bottom(sorted.positioned);
    for (TControlBinding* b : sorted.flowing) {
      width += SizeOf(*b).width();
      height = std::max(height, SizeOf(*b).height());
    }
    inner = inner.expandedTo(QSize(width, height));
  } else {
    const std::vector<TRow> rows = Rows(sorted.flowing);
    const int captionWidth = CaptionWidth(rows);
    int width = 0, height = rows.empty() ? 0 : kMargin;
    for (const TRow& row : rows) {
      width = std::max(width, (row.caption ? captionWidth + kSpacing : 0) + SizeOf(*row.control).width());
      // The gap after the last row stands as the space below it: two rows of 24 need 8 + 30 + 30 =
      // 68.
      height += row.height + kSpacing;
    }
    if (!rows.empty()) width += 2 * kMargin;
    inner = inner.expandedTo(QSize(std::max(width, Right(sorted.positioned)), Bottom(sorted.positioned) + height));
  }
  const QMargins margins = container.ChildArea() ? container.ChildArea()->contentsMargins() : QMargins();
  // Side controls add to the inner width and top and bottom ones to the height, matching the order
  // of placement. An inner 300x200 with a left control of 80x250 and a top one of 500x30 needs
  // 500x280, plus the area's margins.
  return QSize(std::max(minWidth, inner.width() + edgesWidth) + margins.left() + margins.right(),
               std::max(minHeight, inner.height()) + edgesHeight + margins.top() + margins.bottom());
}

}  // namespace recv::ui_qt
