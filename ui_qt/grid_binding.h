#pragma once
// The data-aware grid as a table view: the bands' captions over the column titles, the
// footer sums under the rows, the column editors drawn in their cells (buttons, check
// boxes, links) and acted on by the mouse through the user-input path, and the detail
// rows under an expanded master row (its row title shows "+" or "−"; a click on it
// expands or collapses).
#include "ui_qt/control_binding.h"

#include "platform/ui/db_grid.h"

#include <memory>

namespace recv::ui_qt {

std::unique_ptr<TControlBinding> MakeGridBinding(TFormView& view, TDBGrid& grid);

}  // namespace recv::ui_qt
