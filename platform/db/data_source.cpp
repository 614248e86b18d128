/*
 * Links data sources to datasets whatever order the two are constructed in, and passes dataset
 * events on to controls. A process-wide registry, guarded by one mutex, knows which datasets are
 * alive and which sources wait for one. A source given a dataset not yet alive is parked there and
 * attached when that dataset reports its birth.
 */
#include "platform/db/data_source.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace {

// The datasets alive now, and the data sources waiting for a dataset still to be built.
struct TNascimentos {
  std::mutex mutex;
  std::set<const TDataSet*> vivos;
  std::multimap<const TDataSet*, TDataSource*> esperando;
};

TNascimentos& Nascimentos() {
  static TNascimentos* nascimentos = new TNascimentos;  // outlives every static dataset
  return *nascimentos;
}

// The caller must already hold the mutex. Entries are keyed by dataset, so the source is searched
// for by value.
void DeixaDeEsperar(TNascimentos& n, TDataSource* source) {
  std::erase_if(n.esperando, [source](const auto& par) { return par.second == source; });
}

}  // namespace

void TDataSource::DataSetBorn(TDataSet* dataSet) {
  TNascimentos& n = Nascimentos();
  std::vector<TDataSource*> fontes;
  {
    // The waiting sources are copied out under the lock and attached after it is released, since
    // std::mutex cannot be locked again by the same thread.
    std::lock_guard lock(n.mutex);
    n.vivos.insert(dataSet);
    auto [de, ate] = n.esperando.equal_range(dataSet);
    for (auto it = de; it != ate; ++it) fontes.push_back(it->second);
    n.esperando.erase(de, ate);
  }
  for (TDataSource* source : fontes) {
    source->waiting_ = false;
    dataSet->AttachDataSource(source);
  }
}

void TDataSource::DataSetDying(TDataSet* dataSet) {
  TNascimentos& n = Nascimentos();
  std::lock_guard lock(n.mutex);
  n.vivos.erase(dataSet);
}

TDataSource::~TDataSource() {
  // While waiting, dataSet_ points at an object that is not alive, so only the registry entry is
  // removed and the dataset is not called.
  if (waiting_) {
    TNascimentos& n = Nascimentos();
    std::lock_guard lock(n.mutex);
    DeixaDeEsperar(n, this);
  } else if (dataSet_) {
    dataSet_->DetachDataSource(this);
  }
  // Controls may outlive their data source (a form's members die in reverse order).
  for (TDataLink* link : std::vector<TDataLink*>(links_)) link->DataSourceGone();
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
  if (dataSet_ == dataSet) return;
  {
    TNascimentos& n = Nascimentos();
    std::lock_guard lock(n.mutex);
    if (waiting_)
      DeixaDeEsperar(n, this);
    else if (dataSet_)
      dataSet_->DetachDataSource(this);
    waiting_ = false;
    dataSet_ = dataSet;
    // A member declared before its dataset: join it once its constructor runs.
    if (dataSet_ && !n.vivos.contains(dataSet_)) {
      // The address serves only as a key until the dataset is born; no event is raised on this
      // path.
      waiting_ = true;
      n.esperando.emplace(dataSet_, this);
      return;
    }
  }
  if (!dataSet_) return DataEvent(TDataEvent::StateChange, nullptr);
  dataSet_->AttachDataSource(this);
  DataEvent(TDataEvent::StateChange, nullptr);
}

void TDataSource::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  DataEvent(TDataEvent::StateChange, nullptr);
}

void TDataSource::AddLink(TDataLink* link) {
  // A link is held once however often it is added, so each event reaches it once.
  if (std::find(links_.begin(), links_.end(), link) == links_.end()) links_.push_back(link);
}

void TDataSource::RemoveLink(TDataLink* link) { std::erase(links_, link); }

void TDataSource::DataSetGone(TDataSet* dataSet) {
  // A notice from a dataset this source has already left is ignored.
  if (dataSet_ != dataSet) return;
  dataSet_ = nullptr;
  DataEvent(TDataEvent::StateChange, nullptr);
}

void TDataSource::DataEvent(TDataEvent event, TField* field) {
  // State changes pass even when disabled; that is how SetEnabled(false) itself reaches the
  // controls.
  if (!enabled_ && event != TDataEvent::StateChange) return;
  // Iterating over a copy lets a handler add or remove links without upsetting the loop.
  const auto links = links_;
  switch (event) {
    case TDataEvent::StateChange:
      // Every link learns the new state before any link is told to show values again.
      for (TDataLink* link : links) link->StateChanged();
      if (OnStateChange) OnStateChange(*this);
      // A new state shows other values (a fresh row, a reopened dataset).
      for (TDataLink* link : links) link->DataChanged(nullptr);
      if (OnDataChange) OnDataChange(*this, nullptr);
      break;
    case TDataEvent::UpdateRecord:
      for (TDataLink* link : links) link->UpdateData();
      if (OnUpdateData) OnUpdateData(*this);
      break;
    case TDataEvent::FieldChange:
    case TDataEvent::DataSetChange:
    case TDataEvent::Scroll:
      // A null field means the whole record may have changed; only FieldChange names one field.
      for (TDataLink* link : links) link->DataChanged(event == TDataEvent::FieldChange ? field : nullptr);
      if (OnDataChange) OnDataChange(*this, event == TDataEvent::FieldChange ? field : nullptr);
      break;
  }
}
