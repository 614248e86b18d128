#pragma once
// Pictures as the report layer keeps them once decoded: premultiplied ARGB32 pixels, one
// 32-bit word per pixel, row after row, the layout cairo's image surfaces use.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct TReportBitmap {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;  // Width * Height words, 0xAARRGGBB
};

// Decodes PNG, JPEG or BMP bytes (told apart by their signatures). EReportError when the
// data is none of them or is damaged.
std::shared_ptr<const TReportBitmap> DecodeImage(std::string_view data);
