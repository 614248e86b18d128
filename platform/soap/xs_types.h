#pragma once
// The value classes of XML Schema types that travel as objects in SOAP messages: a decimal
// kept as the exact text of its digits, and a date-time kept as written, time zone included.
#include "platform/base/datetime.h"
#include "platform/xml/xml_values.h"

#include <optional>
#include <string>
#include <string_view>

// xs:decimal. Holds the canonical lexical form ("-12.50" becomes "-12.5"), so amounts travel
// without binary rounding.
class TXSDecimal {
public:
  TXSDecimal() = default;  // 0
  // EConvertError when the text is not an xs:decimal ("1.5", "-0.25", "+3", ".5").
  explicit TXSDecimal(std::string_view xsText);
  // The number as written with 15 significant digits (2.675 stays 2.675).
  static TXSDecimal FromDouble(double value);

  const std::string& AsXS() const { return text_; }
  double AsDouble() const;

  friend bool operator==(const TXSDecimal&, const TXSDecimal&) = default;

private:
  std::string text_ = "0";
};

// xs:dateTime: "yyyy-mm-ddThh:nn:ss[.fff][Z|+hh:mm|-hh:mm]".
class TXSDateTime {
public:
  TXSDateTime() = default;  // 0001-01-01T00:00:00
  // EConvertError when the text is not an xs:dateTime.
  explicit TXSDateTime(std::string_view xsText);
  // A wall-clock time without zone.
  static TXSDateTime FromDateTime(TDateTime value);

  std::string AsXS() const;
  // The wall-clock time as written; the zone is not applied.
  TDateTime AsDateTime() const;
  // Minutes east of UTC when the text carried a zone ("Z" is 0).
  std::optional<int> UtcOffsetMinutes() const { return value_.UtcOffsetMinutes; }

  friend bool operator==(const TXSDateTime&, const TXSDateTime&) = default;

private:
  TXmlDateTime value_;
};
