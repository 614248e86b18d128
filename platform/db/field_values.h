#pragma once
// The value of a field as the screens read it, Null read as 0, "" or 0 days:
//
//   const double total = Num(Q_Item, "VALOR_MERCADORIA") + Num(Q_Item, "VALOR_IPI");
//   if (Vazio(Q_Titulo, "NUMERO_TITULO")) ...
//
// One rule for every reader: a field the dataset does not have raises, naming the dataset
// and the field, exactly as FieldByName does, so a misspelt name never reads as 0. Where a
// field may legitimately be missing, the caller says so with FindField.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/datetime.h"

class TDataSet;
class TField;

double Num(const TField& field);
std::string Texto(const TField& field);
std::int64_t Inteiro(const TField& field);
TDateTime Data(const TField& field);
// Null, or a text of nothing but blanks.
bool Vazio(const TField& field);

double Num(const TDataSet& dataSet, std::string_view fieldName);
std::string Texto(const TDataSet& dataSet, std::string_view fieldName);
std::int64_t Inteiro(const TDataSet& dataSet, std::string_view fieldName);
TDateTime Data(const TDataSet& dataSet, std::string_view fieldName);
bool Vazio(const TDataSet& dataSet, std::string_view fieldName);
