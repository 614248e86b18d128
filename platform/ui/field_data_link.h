#pragma once
// The link of a data-aware control to one field of a data source's dataset. The field is
// looked up by name each time, since a query makes its fields anew when it opens.
#include "platform/db/data_source.h"

#include <functional>
#include <string>

class TFieldDataLink : public TDataLink {
public:
  // `dataChanged`: the row or the field changed (show it again); `updateData`: a post is
  // about to happen (write what was typed).
  TFieldDataLink(std::function<void()> dataChanged, std::function<void()> updateData)
      : dataChanged_(std::move(dataChanged)), updateData_(std::move(updateData)) {}
  // Leaves the data source quietly: the control it serves is going away.
  ~TFieldDataLink() override {
    if (dataSource_) dataSource_->RemoveLink(this);
  }
  TFieldDataLink(const TFieldDataLink&) = delete;
  TFieldDataLink& operator=(const TFieldDataLink&) = delete;

  TDataSource* DataSource() const { return dataSource_; }
  void SetDataSource(TDataSource* dataSource);
  const std::string& FieldName() const { return fieldName_; }
  void SetFieldName(std::string fieldName);

  TDataSet* DataSet() const;
  // The field while its dataset is open; nullptr otherwise.
  TField* Field() const;
  bool Editing() const;
  // Whether the field may take a value: an open, writable dataset and a writable field.
  bool CanModify() const;
  // Puts a browsing dataset into edit, as typing into a data-aware control does. False
  // when the field cannot change.
  bool Edit();

  void DataChanged(TField* field) override;
  void StateChanged() override { DataChanged(nullptr); }
  void UpdateData() override {
    if (updateData_) updateData_();
  }
  void DataSourceGone() override { dataSource_ = nullptr; }

private:
  TDataSource* dataSource_ = nullptr;
  std::string fieldName_;
  std::function<void()> dataChanged_;
  std::function<void()> updateData_;
};
