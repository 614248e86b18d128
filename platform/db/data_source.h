#pragma once
// Links a dataset to the data-aware controls that show it. A control registers a listener
// and hears about data changes (scroll, reopen, posted rows), state changes, a field's
// change, and the "update data" request before a post (write the edited text back now).
#include <functional>
#include <vector>

#include "platform/db/dataset.h"

class TDataLink {
public:
  virtual ~TDataLink() = default;
  virtual void DataChanged(TField* field) { (void)field; }  // nullptr: the whole row or dataset
  virtual void StateChanged() {}
  virtual void UpdateData() {}
  // The data source is being destroyed: forget it.
  virtual void DataSourceGone() {}
};

// A data source declared beside its dataset may come before it in the class: a dataset
// not yet constructed is joined as soon as its constructor runs, so the order of the two
// members does not matter.
class TDataSource {
public:
  TDataSource() = default;
  explicit TDataSource(TDataSet* dataSet) { SetDataSet(dataSet); }
  TDataSource(std::string name, TDataSet* dataSet) : Name(std::move(name)) { SetDataSet(dataSet); }
  ~TDataSource();
  TDataSource(const TDataSource&) = delete;
  TDataSource& operator=(const TDataSource&) = delete;

  std::string Name;
  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* dataSet);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  TDataSetState State() const { return dataSet_ && enabled_ && !waiting_ ? dataSet_->State() : dsInactive; }

  std::function<void(TDataSource&, TField*)> OnDataChange;
  std::function<void(TDataSource&)> OnStateChange;
  std::function<void(TDataSource&)> OnUpdateData;

  void AddLink(TDataLink* link);
  void RemoveLink(TDataLink* link);

  // From the dataset.
  void DataEvent(TDataEvent event, TField* field);
  void DataSetGone(TDataSet* dataSet);
  // From TDataSet's constructor and destructor.
  static void DataSetBorn(TDataSet* dataSet);
  static void DataSetDying(TDataSet* dataSet);

private:
  TDataSet* dataSet_ = nullptr;
  bool enabled_ = true;
  bool waiting_ = false;  // the dataset is not built yet
  std::vector<TDataLink*> links_;
};
