/*
 * Converts between PostgreSQL values and the program's Variant, in both directions. On the way in,
 * FieldTypeOf maps a column's type oid to a field type and ReadValue parses the column's text
 * accordingly. On the way out, BindValue turns a Variant into a Param, and LiteralOf passes that
 * same Param through as SQL text, so bound and inlined values share their conversions and errors.
 * Numbers are parsed and written without the C locale, so a decimal comma never gets in.
 */
#include "platform/db/pg_values.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/base/exceptions.h"

namespace pg {

// Types not listed become strings, so ReadValue hands over their text as the server wrote it.
TFieldType FieldTypeOf(Oid type) {
  switch (type) {
    case oid::Int2: return ftSmallint;
    case oid::Int4: return ftInteger;
    case oid::Int8:
    case oid::Oid_: return ftLargeint;
    case oid::Float4:
    case oid::Float8:
    case oid::Numeric: return ftFloat;
    case oid::Date: return ftDate;
    case oid::Time: return ftTime;
    case oid::Timestamp:
    case oid::TimestampTz: return ftDateTime;
    case oid::Bool: return ftBoolean;
    case oid::Bytea: return ftBlob;
    default: return ftString;
  }
}

// The modifier counts four bytes more than the declared length: varchar(20) arrives as 24 and
// gives 20. A column without a limit has -1 and gives 0.
int FieldSizeOf(Oid type, int modifier) {
  return (type == oid::VarChar || type == oid::BpChar) && modifier > 4 ? modifier - 4 : 0;
}

// NULL is tested first because libpq returns an empty string for it, which would otherwise read as
// 0 or an empty text.
Variant ReadValue(const PGresult* result, int row, int column) {
  if (PQgetisnull(result, row, column)) return Variant::Null();
  const char* text = PQgetvalue(result, row, column);
  const int length = PQgetlength(result, row, column);
  switch (FieldTypeOf(PQftype(result, column))) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint: {
      std::int64_t v = 0;
      std::from_chars(text, text + length, v);
      return Variant(v);
    }
    case ftFloat: {
      double v = 0;
      std::from_chars(text, text + length, v);
      return Variant(v);
    }
    case ftBoolean: return Variant(text[0] == 't');
    case ftDate:
    case ftDateTime: {
      // The test for a position past 10 spares the hyphens of the date, at 4 and 7. In "2024-03-05
      // 14:30:00-03" the last sign is at 19, so the first 19 characters remain.
      std::string value(text, static_cast<std::size_t>(length));
      // A value with a time zone comes in the session's zone, its offset written as "-03",
      // "+05:30" or "-03:06:28": the local time as written is the value.
      if (PQftype(result, column) == oid::TimestampTz)
        if (const auto zone = value.find_last_of("+-"); zone != std::string::npos && zone > 10) value.resize(zone);
      return Variant::FromDateTime(ISOToDateTime(value));
    }
    case ftTime: {  // "hh:mm:ss[.ffffff]", read without the C locale
      const char* last = text + length;
      int h = 0, m = 0;
      double s = 0;
      auto p = std::from_chars(text, last, h).ptr;
      if (p != last && *p == ':') p = std::from_chars(p + 1, last, m).ptr;
      if (p != last && *p == ':') std::from_chars(p + 1, last, s, std::chars_format::fixed);
      // The time becomes a fraction of a day: "06:30:00" is 23400 seconds over SecsPerDay.
      return Variant::FromDateTime((h * 3600 + m * 60 + s) / SecsPerDay);
    }
    case ftBlob: {
      std::size_t size = 0;
      // libpq allocates this buffer, so it is copied by its size, since the bytes may include
      // zeros, and then released with PQfreemem.
      unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
      std::string blob(reinterpret_cast<const char*>(bytes), size);
      PQfreemem(bytes);
      return Variant::FromBlob(std::move(blob));
    }
    default: return Variant(std::string(text, static_cast<std::size_t>(length)));
  }
}

std::string FloatText(double value) {
  if (!std::isfinite(value)) throw EDatabaseError("Valor numérico inválido.");
  char buffer[64];
  // Writes the shortest text that reads back as the same double, so 0.1 goes out as "0.1".
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::string TimestampText(TDateTime value) {
  int y, mo, d, h, mi, s, ms;
  DecodeDateTime(value, y, mo, d, h, mi, s, ms);
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d", y, mo, d, h, mi, s, ms);
  return buffer;
}

namespace {

// A declared type wins over the Variant's own kind, which decides only for ftUnknown.
TFieldType EffectiveType(const Variant& value, TFieldType type) {
  if (type != ftUnknown) return type;
  switch (value.Kind()) {
    case VariantKind::Integer: return ftInteger;
    case VariantKind::Float: return ftFloat;
    case VariantKind::DateTime: return ftDateTime;
    case VariantKind::Boolean: return ftBoolean;
    case VariantKind::Blob: return ftBlob;
    default: return ftString;
  }
}

}  // namespace

// A null value keeps its parameter type and leaves the text unset, which stands for a typed NULL.
Param BindValue(const Variant& value, TFieldType type) {
  type = EffectiveType(value, type);
  Param p;
  switch (type) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint: {
      // Int4 unless the value does not fit: 3000000000 exceeds 2147483647 and goes as Int8.
      p.type = oid::Int4;
      if (value.IsNull()) return p;
      const auto v = value.AsInteger();
      if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        p.type = oid::Int8;
      p.value = std::to_string(v);
      return p;
    }
    case ftFloat:
      p.type = oid::Numeric;
      if (!value.IsNull()) p.value = FloatText(value.AsFloat());
      return p;
    case ftDate:
    case ftTime:
    case ftDateTime:
      p.type = oid::Timestamp;
      if (!value.IsNull()) p.value = TimestampText(value.AsDateTime());
      return p;
    case ftBoolean:
      p.type = oid::Bool;
      if (!value.IsNull()) p.value = value.AsBoolean() ? "true" : "false";
      return p;
    case ftBlob:
      p.type = oid::Bytea;
      p.binary = true;
      if (!value.IsNull()) p.value = value.AsString();
      return p;
    default: {
      std::string text = value.AsString();
      // Texts travel NUL-terminated: the server would get only what precedes the NUL.
      if (text.find('\0') != std::string::npos)
        throw EDatabaseError("O texto contém um caractere nulo (código 0), que o banco de dados não aceita.");
      // An empty text leaves the value unset, so it is sent as NULL.
      if (!text.empty()) p.value = std::move(text);
      return p;
    }
  }
}

std::string LiteralOf(const Connection& conn, const Variant& value, TFieldType type) {
  const Param p = BindValue(value, type);
  if (!p.value) return "NULL";
  switch (p.type) {
    case oid::Int4:
    case oid::Int8:
    // The parentheses keep a minus sign inside the cast, which binds tighter than it. Integers
    // become numeric too, so 7 / 2 gives 3.5, not 3.
    case oid::Numeric: return "(" + *p.value + ")::numeric";
    case oid::Timestamp: return "'" + *p.value + "'::pg_catalog.timestamp";
    case oid::Bool: return *p.value;
    case oid::Bytea: {
      std::size_t size = 0;
      // Escaping follows this connection's settings, so the literal belongs in statements sent on
      // it.
      unsigned char* escaped = PQescapeByteaConn(conn.Handle(), reinterpret_cast<const unsigned char*>(p.value->data()),
                                                 p.value->size(), &size);
      std::string out = "'" + std::string(reinterpret_cast<const char*>(escaped)) + "'::bytea";
      PQfreemem(escaped);
      return out;
    }
    default: return conn.EscapeLiteral(*p.value);
  }
}

}  // namespace pg
