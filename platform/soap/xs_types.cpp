/*
 * Converts decimals and date-times between XML Schema text and program values, the parsing being
 * done by the XmlDecimal and XmlDateTime helpers.
 */
#include "platform/soap/xs_types.h"

#include "platform/base/decimal.h"
#include "platform/base/exceptions.h"

#include <cstdio>

TXSDecimal::TXSDecimal(std::string_view xsText) : text_(XmlDecimalCanonical(xsText)) {}

TXSDecimal TXSDecimal::FromDouble(double value) {
  const DecimalDigits number = ToDecimalDigits(value);
  // Returned early so that a zero never carries a minus sign.
  if (number.IsZero()) return TXSDecimal();
  std::string whole, fraction;
  const int digits = static_cast<int>(number.digits.size());
  // The digits stand for 0.digits times ten to the exponent: "125" with exponent 2 is 12.5, "5"
  // with -1 is 0.05, and "12" with 4 is 1200.
  if (number.exponent <= 0) {
    whole = "0";
    fraction = std::string(-number.exponent, '0') + number.digits;
  } else if (number.exponent >= digits) {
    whole = number.digits + std::string(number.exponent - digits, '0');
  } else {
    whole = number.digits.substr(0, number.exponent);
    fraction = number.digits.substr(number.exponent);
  }
  return TXSDecimal((number.negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction));
}

double TXSDecimal::AsDouble() const { return XmlDecimal(text_); }

TXSDateTime::TXSDateTime(std::string_view xsText) : value_(XmlDateTime(xsText)) {}

TXSDateTime TXSDateTime::FromDateTime(TDateTime value) {
  TXSDateTime result;
  TXmlDateTime& v = result.value_;
  DecodeDateTime(value, v.Year, v.Month, v.Day, v.Hour, v.Minute, v.Second, v.Millisecond);
  return result;
}

std::string TXSDateTime::AsXS() const {
  char buffer[48];
  const TXmlDateTime& v = value_;
  int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", v.Year, v.Month, v.Day, v.Hour,
                             v.Minute, v.Second);
  // Padded to three digits, since 50 milliseconds must read .050 and not .50.
  if (v.Millisecond != 0) length += std::snprintf(buffer + length, sizeof buffer - length, ".%03d", v.Millisecond);
  if (const auto offset = v.UtcOffsetMinutes) {
    if (*offset == 0) {
      std::snprintf(buffer + length, sizeof buffer - length, "Z");
    } else {
      // The sign is written apart from the magnitude: -30 / 60 is 0, so -00:30 would otherwise
      // lose its minus; -210 gives -03:30.
      const int minutes = *offset < 0 ? -*offset : *offset;
      std::snprintf(buffer + length, sizeof buffer - length, "%c%02d:%02d", *offset < 0 ? '-' : '+', minutes / 60,
                    minutes % 60);
    }
  }
  return buffer;
}

TDateTime TXSDateTime::AsDateTime() const { return value_.WallClock(); }
