#pragma once
// The persistent fields of a dataset or memory table as rows, in declaration order:
//
//   AddFields(M_Itens, {
//       {.Name = "CODIGO", .Type = ftInteger},
//       {.Name = "VALOR", .Type = ftFloat, .DisplayFormat = "###,###,##0.00"},
//       {.Name = "TOTAL", .Type = ftFloat, .Kind = fkCalculated},
//       {.Name = "NOME_UF", .Type = ftString, .Size = 30, .Kind = fkLookup, .KeyFields = "UF",
//        .LookupDataSet = &Q_UF, .LookupKeyFields = "SIGLA", .LookupResultField = "NOME"},
//   });
#include <initializer_list>

#include "platform/db/dataset.h"

struct TFieldRow {
  const char* Name = "";
  TFieldType Type = ftString;
  int Size = 0;
  const char* DisplayLabel = "";
  const char* DisplayFormat = "";
  const char* EditFormat = "";
  const char* EditMask = "";
  TFieldKind Kind = fkData;
  bool Visible = true;
  bool ReadOnly = false;
  bool Required = false;
  int DisplayWidth = 0;
  // A lookup field: the dataset's key fields, and where their value is looked up.
  const char* KeyFields = "";
  TDataSet* LookupDataSet = nullptr;
  const char* LookupKeyFields = "";
  const char* LookupResultField = "";
};

// Adds the fields to the closed dataset, in order.
void AddFields(TDataSet& dataSet, std::initializer_list<TFieldRow> rows);
