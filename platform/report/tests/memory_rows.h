/*
 * Builds an open in-memory table from field names and rows of strings, filling fields by position
 * and handing ownership to the caller.
 */
#pragma once
// Report rows for tests: a memory table of text columns.
#include "platform/db/memory_data.h"

#include <memory>
#include <string>
#include <vector>

inline void AppendRow(TMemoryData& table, const std::vector<std::string>& values) {
  table.Append();
  for (int i = 0; i < static_cast<int>(values.size()); ++i)
    table.Fields(i).SetAsString(values[static_cast<std::size_t>(i)]);
  table.Post();
}

inline std::unique_ptr<TMemoryData> MakeRows(const std::vector<std::string>& fields,
                                             const std::vector<std::vector<std::string>>& rows) {
  auto table = std::make_unique<TMemoryData>();
  for (const std::string& field : fields) table->AddField(field, ftString, 40);
  table->Open();
  for (const auto& row : rows) AppendRow(*table, row);
  // Appending leaves the cursor on the last row, so it is moved back for readers that start at the
  // current one.
  table->First();
  return table;
}
