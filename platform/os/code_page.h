#pragma once
// Conversion between the UTF-8 texts of this system and the 8-bit code pages of the text
// files other programs read and write. Windows-1252 is the ANSI code page of the Windows
// workstations those programs run on.
#include <string>
#include <string_view>

namespace os {

enum class TCodePage { Windows1252, Latin1 };

// A character the code page lacks becomes "?", as the Windows conversion writes it; so does
// a byte that is not well-formed UTF-8.
std::string Utf8ToCodePage(std::string_view text, TCodePage codePage);

// Every byte has a character: the five bytes Windows-1252 leaves undefined become the
// control characters of the same code, as Windows reads them.
std::string CodePageToUtf8(std::string_view text, TCodePage codePage);

}  // namespace os
