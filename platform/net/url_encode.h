#pragma once
// Percent-encoding of URL parts (RFC 3986): everything but letters, digits and "-._~" is
// written as %XX of its UTF-8 bytes, so a query value or path segment reaches the server as
// the text it is, never as URL syntax.
#include <string>
#include <string_view>

std::string UrlEncode(std::string_view text);
