#pragma once
// Values between PostgreSQL's text forms and Variant.
#include <libpq-fe.h>

#include "platform/base/variant.h"
#include "platform/db/db_types.h"
#include "platform/db/pg_connection.h"

namespace pg {

TFieldType FieldTypeOf(Oid type);
// Declared length of character columns, 0 for other types.
int FieldSizeOf(Oid type, int modifier);
Variant ReadValue(const PGresult* result, int row, int column);

// Oracle keeps no empty texts: an empty text binds as NULL.
Param BindValue(const Variant& value, TFieldType type);
// A value written into SQL text as a literal (anonymous blocks run as DO blocks).
std::string LiteralOf(const Connection& conn, const Variant& value, TFieldType type);

std::string FloatText(double value);         // shortest text that reads back the same double
std::string TimestampText(TDateTime value);  // "yyyy-mm-dd hh:nn:ss.zzz"

}  // namespace pg
