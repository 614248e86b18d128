/*
 * Plain enums whose names are used unqualified, and one helper that groups the two blob-like field
 * types, ftBlob and ftMemo.
 */
#pragma once
// Enumerations shared by datasets, fields and parameters.

enum TFieldType {
  ftUnknown,
  ftString,
  ftSmallint,
  ftInteger,
  ftLargeint,
  ftFloat,
  ftDate,
  ftTime,
  ftDateTime,
  ftBoolean,
  ftBlob,
  ftMemo
};

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields, dsFilter };

enum TFieldKind { fkData, fkCalculated, fkLookup };

enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput };

enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };

enum TUpdateKind { ukModify, ukInsert, ukDelete };

// The values are single bits, so a TLocateOptions of 3 asks for both.
enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = unsigned;

bool IsBlobType(TFieldType type);
