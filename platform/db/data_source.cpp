#include "platform/db/data_source.h"

#include <algorithm>

TDataSource::~TDataSource() {
  if (dataSet_) dataSet_->DetachDataSource(this);
  // Controls may outlive their data source (a form's members die in reverse order).
  for (TDataLink* link : std::vector<TDataLink*>(links_)) link->DataSourceGone();
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
  if (dataSet_ == dataSet) return;
  if (dataSet_) dataSet_->DetachDataSource(this);
  dataSet_ = dataSet;
  if (dataSet_) dataSet_->AttachDataSource(this);
  DataEvent(TDataEvent::StateChange, nullptr);
}

void TDataSource::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  DataEvent(TDataEvent::StateChange, nullptr);
}

void TDataSource::AddLink(TDataLink* link) {
  if (std::find(links_.begin(), links_.end(), link) == links_.end()) links_.push_back(link);
}

void TDataSource::RemoveLink(TDataLink* link) { std::erase(links_, link); }

void TDataSource::DataSetGone(TDataSet* dataSet) {
  if (dataSet_ != dataSet) return;
  dataSet_ = nullptr;
  DataEvent(TDataEvent::StateChange, nullptr);
}

void TDataSource::DataEvent(TDataEvent event, TField* field) {
  if (!enabled_ && event != TDataEvent::StateChange) return;
  const auto links = links_;
  switch (event) {
    case TDataEvent::StateChange:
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
      for (TDataLink* link : links) link->DataChanged(event == TDataEvent::FieldChange ? field : nullptr);
      if (OnDataChange) OnDataChange(*this, event == TDataEvent::FieldChange ? field : nullptr);
      break;
  }
}
