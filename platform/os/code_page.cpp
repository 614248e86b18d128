#include "platform/os/code_page.h"

#include "platform/os/errors.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace os {

namespace {

const char* IconvName(TCodePage codePage) { return codePage == TCodePage::Windows1252 ? "WINDOWS-1252" : "ISO-8859-1"; }

class TIconv {
public:
  TIconv(const char* to, const char* from) : handle_(::iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1))
      throw EOSError(std::string("Conversão de texto indisponível: ") + from + " para " + to, errno);
  }
  ~TIconv() { ::iconv_close(handle_); }
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;

  // Converts as much as it can; answers false at an input sequence it cannot convert,
  // leaving `in` on it.
  bool Convert(std::string_view& in, std::string& out) {
    char buffer[1024];
    while (!in.empty()) {
      char* inPtr = const_cast<char*>(in.data());
      size_t inLeft = in.size();
      char* outPtr = buffer;
      size_t outLeft = sizeof buffer;
      const size_t done = ::iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft);
      const int code = errno;
      out.append(buffer, outPtr);
      in.remove_prefix(in.size() - inLeft);
      if (done == static_cast<size_t>(-1) && code != E2BIG) return false;
    }
    return true;
  }

private:
  iconv_t handle_;
};

// The bytes of the broken or unconvertible UTF-8 sequence that starts `text`: its lead byte
// and the continuation bytes that follow, at most as many as the lead announces. A cut
// sequence so becomes one "?".
size_t SequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const size_t expected = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  size_t length = 1;
  while (length < expected && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
    ++length;
  return length;
}

}  // namespace

std::string Utf8ToCodePage(std::string_view text, TCodePage codePage) {
  TIconv converter(IconvName(codePage), "UTF-8");
  std::string out;
  out.reserve(text.size());
  while (!converter.Convert(text, out)) {
    out += '?';
    text.remove_prefix(SequenceLength(text));
  }
  return out;
}

std::string CodePageToUtf8(std::string_view text, TCodePage codePage) {
  TIconv converter("UTF-8", IconvName(codePage));
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  while (!converter.Convert(text, out)) {
    const auto byte = static_cast<unsigned char>(text.front());  // 0x80-0xFF here
    out += static_cast<char>(0xC0 | (byte >> 6));
    out += static_cast<char>(0x80 | (byte & 0x3F));
    text.remove_prefix(1);
  }
  return out;
}

}  // namespace os
