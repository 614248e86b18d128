#pragma once
// The values written as text in fiscal XML and SOAP messages, read one way everywhere:
// decimals with "." as the decimal point (vProd "1234.50", qCom "10.0000"), whatever the C
// locale says, and XML Schema date-times with their zone (dhEmi "2024-03-25T14:05:30-03:00").
// Not for typed input, which uses the decimal comma (platform/base/text.h). Blanks around a
// value are allowed, as XML Schema collapses them.
#include "platform/base/datetime.h"

#include <optional>
#include <string>
#include <string_view>

// xs:decimal: "[+|-]digits[.digits]" (".5" and "5." too), no exponent. EConvertError
// "'<text>' não é um valor decimal válido".
double XmlDecimal(std::string_view text);
bool TryXmlDecimal(std::string_view text, double& value);
// The same number in canonical form, its digits kept exactly: "-012.50" is "-12.5", "-0.00"
// is "0". EConvertError as XmlDecimal.
std::string XmlDecimalCanonical(std::string_view text);

// xs:double and xs:float: a decimal with an optional exponent, or INF, -INF, NaN.
// EConvertError "'<text>' não é um valor numérico válido".
double XmlDouble(std::string_view text);

// The parts of an xs:dateTime or xs:date as written; the zone is kept, not applied.
struct TXmlDateTime {
  int Year = 1, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
  std::optional<int> UtcOffsetMinutes;  // east of UTC; "Z" is 0; none when the text has no zone

  TDateTime WallClock() const;  // the date and time as written
  friend bool operator==(const TXmlDateTime&, const TXmlDateTime&) = default;
};

// "yyyy-mm-ddThh:nn:ss[.digits][Z|+hh:mm|-hh:mm]"; digits beyond the millisecond are
// dropped. EConvertError "'<text>' não é uma data e hora válida".
TXmlDateTime XmlDateTime(std::string_view text);
bool TryXmlDateTime(std::string_view text, TXmlDateTime& value);
// "yyyy-mm-dd[Z|+hh:mm|-hh:mm]" (dEmi of the older layouts). EConvertError
// "'<text>' não é uma data válida".
TXmlDateTime XmlDate(std::string_view text);
bool TryXmlDate(std::string_view text, TXmlDateTime& value);
