#pragma once
// A field or parameter value: Null or one typed value, with the conversions the business
// code reads values through. Conversions follow the module's settings: "," as decimal
// separator and "dd/mm/yyyy" dates. Null reads as "", 0, 0.0, date 0 and false.
#include "platform/base/datetime.h"

#include <concepts>
#include <cstdint>
#include <string>

enum class VariantKind { Null, Integer, Float, Text, DateTime, Boolean, Blob };

class Variant {
public:
  Variant() = default;  // Null
  Variant(const char* text) : kind_(VariantKind::Text), text_(text ? text : "") {}
  Variant(std::string text) : kind_(VariantKind::Text), text_(std::move(text)) {}
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) Variant(T value)
      : kind_(VariantKind::Integer), integer_(static_cast<std::int64_t>(value)) {}
  Variant(double value) : kind_(VariantKind::Float), float_(value) {}
  Variant(bool value) : kind_(VariantKind::Boolean), integer_(value ? 1 : 0) {}

  static Variant Null() { return Variant(); }
  static Variant FromDateTime(TDateTime value);
  static Variant FromBlob(std::string bytes);

  VariantKind Kind() const { return kind_; }
  bool IsNull() const { return kind_ == VariantKind::Null; }

  // Text: numbers with "," decimal ("1,5"), dates "dd/mm/yyyy" plus " hh:nn:ss" when the
  // time is not midnight, Booleans "True"/"False", blobs their bytes, Null "".
  std::string AsString() const;
  // Numbers from text read with "," decimal; EConvertError "'abc' não é um valor numérico
  // válido" otherwise. A date reads as its day count.
  double AsFloat() const;
  // Floats round halves to even; text may hold an integer or a decimal number.
  std::int64_t AsInteger() const;
  // Text in "dd/mm/yyyy[ hh:nn[:ss]]"; numbers as day counts.
  TDateTime AsDateTime() const;
  // Numbers: non-zero is true; text "True"/"False" (any case) or a number.
  bool AsBoolean() const;

  // Null equals only Null; numbers, dates and Booleans compare by value; otherwise the
  // texts are compared.
  friend bool operator==(const Variant& a, const Variant& b);

private:
  VariantKind kind_ = VariantKind::Null;
  std::int64_t integer_ = 0;  // Integer, Boolean
  double float_ = 0;          // Float, DateTime
  std::string text_;          // Text, Blob
};
