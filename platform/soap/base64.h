#pragma once
// xs:base64Binary text of byte strings.
#include <string>
#include <string_view>

std::string EncodeBase64(std::string_view bytes);
// Blanks and line breaks are skipped; EConvertError for any other character out of the alphabet.
std::string DecodeBase64(std::string_view text);
