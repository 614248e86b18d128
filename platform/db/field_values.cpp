/*
 * Reads fields as plain values, with Null turned into 0 or an empty text. The overloads that take
 * a name find the field through FieldByName and pass it to the overload for a field, so the Null
 * rule is written once. A caller can't tell Null from a stored 0 by Num or Inteiro.
 */
#include "platform/db/field_values.h"

#include "platform/base/text.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"

// The numeric readers read the value once: a query's row converts its column's text at each
// read.
double Num(const TField& field) {
  const Variant value = field.Value();
  return value.IsNull() ? 0 : value.AsFloat();
}

// Reads the field twice, for the Null test and for the text.
std::string Texto(const TField& field) { return field.IsNull() ? std::string() : field.AsString(); }

std::int64_t Inteiro(const TField& field) {
  const Variant value = field.Value();
  return value.IsNull() ? 0 : value.AsInteger();
}

TDateTime Data(const TField& field) {
  const Variant value = field.Value();
  return value.IsNull() ? 0 : value.AsDateTime();
}

bool Vazio(const TField& field) { return field.IsNull() || Trim(field.AsString()).empty(); }

double Num(const TDataSet& dataSet, std::string_view fieldName) { return Num(dataSet.FieldByName(fieldName)); }

std::string Texto(const TDataSet& dataSet, std::string_view fieldName) { return Texto(dataSet.FieldByName(fieldName)); }

std::int64_t Inteiro(const TDataSet& dataSet, std::string_view fieldName) {
  return Inteiro(dataSet.FieldByName(fieldName));
}

TDateTime Data(const TDataSet& dataSet, std::string_view fieldName) { return Data(dataSet.FieldByName(fieldName)); }

bool Vazio(const TDataSet& dataSet, std::string_view fieldName) { return Vazio(dataSet.FieldByName(fieldName)); }
