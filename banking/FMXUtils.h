#pragma once
// Text helpers of the slip-registration client: "\u" escapes of the service's JSON and the
// removal of accents from the slip's instruction lines.
#include <string>

class TFMXUtils {
public:
  // The characters of the hexadecimal text read four digits at a time (one code point each),
  // at most 100 characters, written in UTF-8. "00E1" is "á". Digits that are not
  // hexadecimal end the text.
  static std::string HexToString(const std::string& H);
  // Every "\u" followed by four hexadecimal digits becomes its character; a pair of
  // surrogate escapes becomes the one character it encodes. Other text stays as it is.
  static std::string ReplaceHexToString(const std::string& H);
  // The text in plain US-ASCII: accented letters lose their accents; other characters
  // outside ASCII become "?".
  static std::string RemoveAcento(const std::string& AInputString);
};
