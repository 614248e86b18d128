/*
 * Checks, empties and sorts an in-memory table on top of the rows that TDataSet keeps. EmptyTable
 * and SortOnFields change Rows() directly, so both then rebuild the view and notify the data
 * sources, in that order.
 */
#include "platform/db/memory_data.h"

#include <algorithm>

#include "platform/base/exceptions.h"
#include "platform/base/text.h"

void TMemoryData::InternalOpen() {
  if (FieldCount() == 0) throw Error("Nenhum campo definido.");
}

void TMemoryData::EmptyTable() {
  CheckActive();
  // A pending edit or insert is cancelled while its row still exists.
  if (State() == dsEdit || State() == dsInsert) Cancel();
  Rows().clear();
  RebuildView(nullptr);
  NotifyDataSources(TDataEvent::DataSetChange);
}

namespace {

int Compare(const Variant& a, const Variant& b, bool caseInsensitive) {
  // Null sorts before a value and two Nulls are equal; a descending sort puts Null last.
  if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull() ? 0 : (a.IsNull() ? -1 : 1);
  if (a.Kind() == VariantKind::Text || b.Kind() == VariantKind::Text) {
    if (caseInsensitive) return CompareText(a.AsString(), b.AsString());
    return a.AsString().compare(b.AsString());
  }
  const double x = a.AsFloat(), y = b.AsFloat();
  return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

void TMemoryData::SortOnFields(std::string_view fieldNames, bool caseInsensitive, bool descending) {
  CheckActive();
  CheckBrowseMode();
  FetchAll();
  std::vector<const TField*> keys;
  std::size_t start = 0;
  while (start <= fieldNames.size()) {
    auto end = fieldNames.find(';', start);
    if (end == std::string_view::npos) end = fieldNames.size();
    const std::string name = Trim(fieldNames.substr(start, end - start));
    if (!name.empty()) keys.push_back(&FieldByName(name));
    start = end + 1;
  }
  std::stable_sort(Rows().begin(), Rows().end(), [&](const auto& a, const auto& b) {
    for (const TField* k : keys) {
      const int c = Compare(ValueOf(*a, *k), ValueOf(*b, *k), caseInsensitive);
      if (c != 0) return descending ? c > 0 : c < 0;
    }
    // Rows equal on the keys keep their former order, because the sort is stable.
    return false;
  });
  RebuildView(nullptr);
  First();
  NotifyDataSources(TDataEvent::DataSetChange);
}
