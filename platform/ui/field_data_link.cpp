#include "platform/ui/field_data_link.h"

void TFieldDataLink::SetDataSource(TDataSource* dataSource) {
  if (dataSource == dataSource_) return;
  if (dataSource_) dataSource_->RemoveLink(this);
  dataSource_ = dataSource;
  if (dataSource_) dataSource_->AddLink(this);
  DataChanged(nullptr);
}

void TFieldDataLink::SetFieldName(std::string fieldName) {
  if (fieldName == fieldName_) return;
  fieldName_ = std::move(fieldName);
  DataChanged(nullptr);
}

TDataSet* TFieldDataLink::DataSet() const { return dataSource_ ? dataSource_->DataSet() : nullptr; }

TField* TFieldDataLink::Field() const {
  TDataSet* dataSet = DataSet();
  if (!dataSet || !dataSet->Active() || fieldName_.empty()) return nullptr;
  return dataSet->FindField(fieldName_);
}

bool TFieldDataLink::Editing() const {
  TDataSet* dataSet = DataSet();
  return dataSet && (dataSet->State() == dsEdit || dataSet->State() == dsInsert);
}

bool TFieldDataLink::CanModify() const {
  TField* field = Field();
  return field && !field->ReadOnly && !field->Calculated() && dataSource_->Enabled() && DataSet()->CanModify();
}

bool TFieldDataLink::Edit() {
  if (!CanModify()) return false;
  if (!Editing()) DataSet()->Edit();
  return Editing();
}

void TFieldDataLink::DataChanged(TField* field) {
  if (field && field != Field()) return;
  if (dataChanged_) dataChanged_();
}
