#pragma once
// Where the child controls of a container go. Aligned controls take their edge of the
// client area in creation order (top, bottom, left, right, then the client control), as
// the forms expect; controls with a position keep it; the others flow in creation order:
// a label and the field after it make one row, other controls take a row each, and grids,
// memos and page controls share the height that is left. A toolbar flows sideways.
#include <QSize>

namespace recv::ui_qt {

class TControlBinding;

void ArrangeChildren(TControlBinding& container);
// The size the children need.
QSize MeasureChildren(TControlBinding& container);

}  // namespace recv::ui_qt
