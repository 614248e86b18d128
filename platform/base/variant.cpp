/*
 * Builds the date and blob values, converts a value to the type asked for, and compares two
 * values. Each conversion switches on kind_, which decides whether integer_, float_ or text_ holds
 * the value; Booleans share integer_ and dates share float_. Text goes through the parsers of
 * text.h and datetime.h, so their errors reach the caller.
 */
#include "platform/base/variant.h"

#include "platform/base/exceptions.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"

Variant Variant::FromDateTime(TDateTime value) {
  Variant v;
  v.kind_ = VariantKind::DateTime;
  v.float_ = value;
  return v;
}

Variant Variant::FromBlob(std::string bytes) {
  Variant v;
  v.kind_ = VariantKind::Blob;
  v.text_ = std::move(bytes);
  return v;
}

std::string Variant::AsString() const {
  switch (kind_) {
    case VariantKind::Null: return {};
    case VariantKind::Integer: return IntToStr(integer_);
    case VariantKind::Float: return FloatToStr(float_);
    case VariantKind::DateTime: return DateTimeToStr(float_);
    case VariantKind::Boolean: return integer_ ? "True" : "False";
    case VariantKind::Text:
    case VariantKind::Blob: return text_;
  }
  // Each kind returns above; this line is reached just for a value outside the enumeration.
  return {};
}

double Variant::AsFloat() const {
  switch (kind_) {
    case VariantKind::Null: return 0;
    case VariantKind::Integer:
    case VariantKind::Boolean: return static_cast<double>(integer_);
    case VariantKind::Float:
    case VariantKind::DateTime: return float_;
    case VariantKind::Text:
    case VariantKind::Blob: return StrToFloat(text_);
  }
  return 0;
}

std::int64_t Variant::AsInteger() const {
  switch (kind_) {
    case VariantKind::Null: return 0;
    case VariantKind::Integer:
    case VariantKind::Boolean: return integer_;
    case VariantKind::Float:
    case VariantKind::DateTime: return Round(float_);
    // A date with a time rounds to a whole day: 1.75 reads as 2.
    case VariantKind::Text:
    case VariantKind::Blob: {
      std::int64_t result;
      // Integers are tried first because a double cannot hold every integer above 2^53. "1,5"
      // fails here and goes on as a float, giving 2.
      if (TryStrToInt(text_, result)) return result;
      return Round(StrToFloat(text_));
    }
  }
  return 0;
}

TDateTime Variant::AsDateTime() const {
  switch (kind_) {
    case VariantKind::Null: return 0;
    case VariantKind::Integer:
    case VariantKind::Boolean: return static_cast<double>(integer_);
    case VariantKind::Float:
    case VariantKind::DateTime: return float_;
    case VariantKind::Text:
    case VariantKind::Blob: return StrToDateTime(text_);
  }
  return 0;
}

bool Variant::AsBoolean() const {
  switch (kind_) {
    case VariantKind::Null: return false;
    case VariantKind::Integer:
    case VariantKind::Boolean: return integer_ != 0;
    case VariantKind::Float:
    case VariantKind::DateTime: return float_ != 0;
    case VariantKind::Text:
    case VariantKind::Blob: {
      if (SameText(Trim(text_), "True")) return true;
      if (SameText(Trim(text_), "False")) return false;
      double number;
      // Text that is neither word may be a number: "0" is false, "0,5" is true.
      if (TryStrToFloat(text_, number)) return number != 0;
      throw EConvertError("'" + text_ + "' não é um valor booleano válido");
    }
  }
  return false;
}

namespace {

bool IsNumeric(VariantKind kind) {
  return kind == VariantKind::Integer || kind == VariantKind::Float || kind == VariantKind::DateTime ||
         kind == VariantKind::Boolean;
}

}  // namespace

bool operator==(const Variant& a, const Variant& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
  // Compared as integers, since as doubles two neighbours above 2^53 could look equal.
  if (a.kind_ == VariantKind::Integer && b.kind_ == VariantKind::Integer) return a.integer_ == b.integer_;
  // Kinds may differ here: Integer 1 equals Boolean true and Float 1.0.
  if (IsNumeric(a.kind_) && IsNumeric(b.kind_)) return a.AsFloat() == b.AsFloat();
  // With text on either side the written forms must match, case included: Float 1.5 equals "1,5"
  // but not "1.5".
  return a.AsString() == b.AsString();
}
