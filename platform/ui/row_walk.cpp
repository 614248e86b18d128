#include "platform/ui/row_walk.h"

#include <utility>

namespace recv::ui {

namespace {

int walking = 0;

// Runs `read` with the dataset's scroll events muted and its controls disabled, then goes
// back to the row that was current; the events and controls come back whatever happens.
bool Muted(TDataSet& dataSet, const std::function<void()>& read) {
  if (!dataSet.Active() || dataSet.State() != dsBrowse) return false;
  const int current = dataSet.RecNo();
  ++walking;
  auto beforeScroll = std::exchange(dataSet.BeforeScroll, nullptr);
  auto afterScroll = std::exchange(dataSet.AfterScroll, nullptr);
  dataSet.DisableControls();
  struct Restore {
    TDataSet& dataSet;
    int current;
    TDataSetNotifyEvent& beforeScroll;
    TDataSetNotifyEvent& afterScroll;
    ~Restore() {
      try {
        if (current > 0) dataSet.SetRecNo(current);
      } catch (...) {}
      dataSet.BeforeScroll = std::move(beforeScroll);
      dataSet.AfterScroll = std::move(afterScroll);
      dataSet.EnableControls();
      --walking;
    }
  } restore{dataSet, current, beforeScroll, afterScroll};
  read();
  return true;
}

}  // namespace

bool WalkRows(TDataSet& dataSet, const std::function<void(int)>& visit) {
  return Muted(dataSet, [&] {
    // Row by row as far as rows go, reading on as it goes (no count asked first).
    for (int recNo = 1;; ++recNo) {
      dataSet.SetRecNo(recNo);
      if (dataSet.RecNo() != recNo) break;
      visit(recNo);
    }
  });
}

bool AtRow(TDataSet& dataSet, int recNo, const std::function<void()>& visit) {
  bool visited = false;
  Muted(dataSet, [&] {
    if (recNo < 1) return;
    dataSet.SetRecNo(recNo);
    if (dataSet.RecNo() != recNo) return;
    visited = true;
    visit();
  });
  return visited;
}

bool RowWalkRunning() { return walking > 0; }

}  // namespace recv::ui
