#pragma once
// A column of a dataset's current row: its value (Null included), the value the row had
// before its pending change, and the display and validation properties screens set.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/variant.h"
#include "platform/db/db_types.h"

class TDataSet;

class TField {
public:
  TField(TDataSet& dataSet, std::string fieldName, TFieldType dataType, int size, TFieldKind kind);
  TField(const TField&) = delete;
  TField& operator=(const TField&) = delete;

  TDataSet& DataSet() const { return dataSet_; }
  const std::string& FieldName() const { return fieldName_; }
  TFieldType DataType() const { return dataType_; }
  TFieldKind FieldKind() const { return kind_; }
  bool Calculated() const { return kind_ == fkCalculated; }
  bool Lookup() const { return kind_ == fkLookup; }
  bool IsBlob() const { return IsBlobType(dataType_); }
  int Size() const { return size_; }
  int Index() const;  // position in the dataset's field list

  std::string DisplayLabel() const { return displayLabel_.empty() ? fieldName_ : displayLabel_; }
  void SetDisplayLabel(std::string label) { displayLabel_ = std::move(label); }
  // The column as the server named it ("razão social" where FieldName reads "RAZÃO SOCIAL");
  // empty for a field that no statement filled.
  std::string Origin;
  std::string DisplayFormat;  // numbers: "###,###,##0.00"; dates: "dd/mm/yyyy"
  std::string EditFormat;
  std::string EditMask;
  bool ReadOnly = false;
  bool Required = false;
  bool Visible = true;
  int DisplayWidth = 0;

  // Lookup fields: the value of LookupResultField of the LookupDataSet row whose
  // LookupKeyFields equal this dataset's KeyFields (names separated by ";").
  TDataSet* LookupDataSet = nullptr;
  std::string KeyFields, LookupKeyFields, LookupResultField;

  // OnValidate sees the new value; an exception there refuses it and the field keeps its
  // former value. OnChange runs once the value is stored.
  std::function<void(TField&)> OnValidate;
  std::function<void(TField&)> OnChange;

  Variant Value() const;
  void SetValue(const Variant& value);
  Variant OldValue() const;
  bool IsNull() const {
    Variant spare;
    return Current(spare).IsNull();
  }
  void Clear() { SetValue(Variant::Null()); }
  // A blob written since the row went into edit or insert state.
  bool Modified() const;

  std::string AsString() const;
  double AsFloat() const {
    Variant spare;
    return Current(spare).AsFloat();
  }
  std::int64_t AsInteger() const {
    Variant spare;
    return Current(spare).AsInteger();
  }
  TDateTime AsDateTime() const {
    Variant spare;
    return Current(spare).AsDateTime();
  }
  bool AsBoolean() const {
    Variant spare;
    return Current(spare).AsBoolean();
  }
  void SetAsString(const std::string& text);
  void SetAsFloat(double value) { SetValue(Variant(value)); }
  void SetAsInteger(std::int64_t value) { SetValue(Variant(value)); }
  void SetAsDateTime(TDateTime value) { SetValue(Variant::FromDateTime(value)); }
  void SetAsBoolean(bool value) { SetValue(Variant(value)); }

  // The value as shown: numbers and dates through DisplayFormat, texts through EditMask
  // (FormatMaskText); "" for Null.
  std::string DisplayText() const;
  // The value as edited: EditFormat, else DisplayFormat without grouping concerns.
  std::string Text() const;

  // The value converted to this field's type (text to number with "," decimal, "" to Null).
  Variant Converted(const Variant& value) const;

private:
  friend class TDataSet;
  // The value to read at once: the row's own where it holds one (no copy), else a copy kept
  // in `spare`.
  const Variant& Current(Variant& spare) const;
  TDataSet& dataSet_;
  std::string fieldName_;
  TFieldType dataType_;
  int size_;
  TFieldKind kind_;
  std::string displayLabel_;
  bool persistent_ = false;              // added before Open: survives Close
  int slot_ = -1;                        // index into the row's values
  const Variant* validating_ = nullptr;  // the new value while OnValidate runs
};
