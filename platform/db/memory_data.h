#pragma once
// An in-memory table with the dataset interface: fields defined with AddField before Open,
// rows added with Insert/Append and Post, events, validation, filter and sort. Closing it
// empties it.
#include <string_view>

#include "platform/db/dataset.h"

class TMemoryData : public TDataSet {
public:
  using TDataSet::TDataSet;
  void EmptyTable();
  // Sorts the rows once by the fields "A;B" (Null first) and moves to the first row.
  void SortOnFields(std::string_view fieldNames, bool caseInsensitive = true, bool descending = false);

protected:
  void InternalOpen() override;
};
