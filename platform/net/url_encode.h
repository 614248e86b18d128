#pragma once
// Percent-encoding of URL parts (RFC 3986): everything but letters, digits and "-._~" is
// written as %XX of its UTF-8 bytes, so a query value or path segment reaches the server as
// the text it is, never as URL syntax.
#include <string>
#include <string_view>

std::string UrlEncode(std::string_view text);

// The document server's "arquivo" encoding: letters, digits and ! $ ' ( ) * - . _ @ stay, a
// blank is "+", every other byte %XX (upper-case hex digits).
std::string UrlEncodeArquivo(std::string_view text);
// The standard form encoding of names and values (application/x-www-form-urlencoded):
// letters, digits and * - . _ stay, a blank is "+", every other byte %XX.
std::string UrlEncodeFormulario(std::string_view text);
