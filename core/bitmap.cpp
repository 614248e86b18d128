/*
 * Recognises encoded images by their leading signature alone; FromData rejects the rest, so Format
 * always finds a match.
 */
#include "core/bitmap.h"

#include <string_view>

#include "platform/base/exceptions.h"

namespace {

const char* FormatOf(std::string_view data) {
  if (data.starts_with("\x89PNG\r\n\x1a\n")) return "png";
  if (data.starts_with("\xFF\xD8\xFF")) return "jpeg";
  // "BM" is a weak signature, so more than a 14-byte file header is required too.
  if (data.size() > 14 && data.starts_with("BM")) return "bmp";
  return nullptr;
}

}  // namespace

std::unique_ptr<TBitmap> TBitmap::FromData(std::string data) {
  if (!FormatOf(data)) throw Exception("Formato de imagem não reconhecido");
  return std::unique_ptr<TBitmap>(new TBitmap(std::move(data)));
}

const char* TBitmap::Format() const { return FormatOf(data_); }
