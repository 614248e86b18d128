#pragma once
// Reading the rows of a dataset the way a grid reads its row buffers: each row made
// current in turn with the scroll events muted and the controls told nothing, then the
// position restored. Grids use it for footer sums, detail levels and list texts.
#include "platform/db/dataset.h"

#include <functional>

namespace recv::ui {

// Runs `visit` with each row (1-based RecNo) current, in order. Nothing runs, and false
// comes back, unless the dataset is open and browsing (a row being edited cannot be left).
bool WalkRows(TDataSet& dataSet, const std::function<void(int recNo)>& visit);
// The same for one row; false when it cannot be read.
bool AtRow(TDataSet& dataSet, int recNo, const std::function<void()>& visit);
// True while a walk runs: the data notifications it causes are not news.
bool RowWalkRunning();

}  // namespace recv::ui
