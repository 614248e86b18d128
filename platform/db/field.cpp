/*
 * Reads, converts and formats one column of a dataset's current row. The field holds no value of
 * its own: reads go through slot_ to the dataset, and writes are first brought to the column's
 * type and then handed to WriteField. While validating_ is set, reads return that pending value
 * instead of the row's, so a validation handler sees what is about to be stored.
 */
#include "platform/db/field.h"

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/dataset.h"

bool IsBlobType(TFieldType type) { return type == ftBlob || type == ftMemo; }

TField::TField(TDataSet& dataSet, std::string fieldName, TFieldType dataType, int size, TFieldKind kind)
    : dataSet_(dataSet), fieldName_(std::move(fieldName)), dataType_(dataType), size_(size), kind_(kind) {}

// Finds the field by address in the dataset's list, and gives -1 when the list does not hold it.
int TField::Index() const {
  for (int i = 0; i < dataSet_.FieldCount(); ++i)
    if (&dataSet_.Fields(i) == this) return i;
  return -1;
}

Variant TField::Value() const {
  if (validating_) return *validating_;
  return dataSet_.ReadSlot(slot_);
}

// The result may refer to the row, to the pending value or to `spare`, so use it before `spare`
// goes out of scope or the row changes.
const Variant& TField::Current(Variant& spare) const {
  if (validating_) return *validating_;
  if (const Variant* held = dataSet_.HeldSlot(slot_)) return *held;
  spare = dataSet_.ReadSlot(slot_);
  return spare;
}

Variant TField::OldValue() const { return dataSet_.ReadOldSlot(slot_); }

bool TField::Modified() const { return dataSet_.SlotModified(slot_); }

void TField::SetValue(const Variant& value) { dataSet_.WriteField(*this, Converted(value)); }

Variant TField::Converted(const Variant& value) const {
  if (value.IsNull()) return value;
  if (dataType_ == ftString || dataType_ == ftMemo) {
    std::string text = value.AsString();
    return text.empty() ? Variant::Null() : Variant(std::move(text));
  }
  // Blanks alone mean Null for numbers, dates and booleans, while texts above become Null only
  // when truly empty: "  " is Null in an ftInteger field but stays two blanks in an ftString one.
  const bool emptyText = value.Kind() == VariantKind::Text && Trim(value.AsString()).empty();
  switch (dataType_) {
    case ftString:
    case ftMemo: break;
    case ftSmallint:
    case ftInteger:
    case ftLargeint: return emptyText ? Variant::Null() : Variant(value.AsInteger());
    case ftFloat: return emptyText ? Variant::Null() : Variant(value.AsFloat());
    case ftDate:
    case ftTime:
    case ftDateTime: return emptyText ? Variant::Null() : Variant::FromDateTime(value.AsDateTime());
    case ftBoolean: return emptyText ? Variant::Null() : Variant(value.AsBoolean());
    // No empty-text test here: "" goes to FromBlob and is not made Null.
    case ftBlob: return Variant::FromBlob(value.AsString());
    case ftUnknown: break;
  }
  return value;
}

std::string TField::AsString() const {
  Variant spare;
  return Current(spare).AsString();
}

void TField::SetAsString(const std::string& text) {
  // As Converted makes it, with the text copied once.
  if (dataType_ == ftString || dataType_ == ftMemo)
    dataSet_.WriteField(*this, text.empty() ? Variant::Null() : Variant(text));
  else
    SetValue(Variant(text));
}

std::string TField::DisplayText() const {
  const Variant v = Value();
  if (v.IsNull()) return {};
  switch (dataType_) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
    case ftFloat: return DisplayFormat.empty() ? v.AsString() : FormatFloat(DisplayFormat, v.AsFloat());
    case ftDate:
      return DisplayFormat.empty() ? DateToStr(v.AsDateTime()) : FormatDateTime(DisplayFormat, v.AsDateTime());
    case ftTime:
      return DisplayFormat.empty() ? TimeToStr(v.AsDateTime()) : FormatDateTime(DisplayFormat, v.AsDateTime());
    case ftDateTime:
      return DisplayFormat.empty() ? DateTimeToStr(v.AsDateTime()) : FormatDateTime(DisplayFormat, v.AsDateTime());
    case ftString: return EditMask.empty() ? v.AsString() : FormatMaskText(EditMask, v.AsString());
    case ftBlob: return "(BLOB)";
    case ftMemo: return "(MEMO)";
    default: return v.AsString();
  }
}

std::string TField::Text() const {
  const Variant v = Value();
  if (v.IsNull()) return {};
  switch (dataType_) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
    // Without an EditFormat a number is given as its plain text; DisplayFormat is not consulted.
    case ftFloat: return EditFormat.empty() ? v.AsString() : FormatFloat(EditFormat, v.AsFloat());
    case ftDate:
    case ftTime:
    case ftDateTime: return DisplayText();
    default: return v.AsString();
  }
}
