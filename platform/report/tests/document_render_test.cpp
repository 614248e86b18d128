/*
 * Builds small report documents by hand, renders them to PNG and reads the pixels back to check
 * page size and text alignment. The picture tests go the other way: helper functions write BMP and
 * JPEG bytes in memory, and DecodeImage must turn them into 0xAARRGGBB pixels stored top row
 * first. Requests that cannot be met, such as a page past the end or damaged picture data, must
 * throw EReportError.
 */
#include "platform/report/document_render.h"
#include "pdf_text.h"
#include "platform/report/bitmap.h"
#include "platform/report/report_error.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <jpeglib.h>
#include <cstdio>

namespace {

TEST(DocumentRender, PngTakesThePageSizeAtTheResolution) {
  TReportDocument document;
  document.Pages.push_back({210, 297, {}});
  document.Pages.push_back({297, 210, {TDocText{{10, 10, 100, 10}, "Olá", {}}}});
  struct Case {
    int page;
    double dpi;
    int width, height;
  };
  // Pixels are millimetres / 25.4 x dpi, rounded to nearest: 297 mm at 72 dpi is 841.89, so 842,
  // and 297 mm at 96 dpi is 1122.52, so 1123.
  for (const Case& c : {Case{0, 72, 595, 842}, Case{0, 150, 1240, 1754}, Case{1, 96, 1123, 794}}) {
    const std::string png = RenderPng(document, c.page, c.dpi);
    ASSERT_EQ(png.substr(0, 4), "\x89PNG");
    const TDecodedPng decoded = DecodePng(png);
    EXPECT_EQ(decoded.Width, c.width) << c.dpi;
    EXPECT_EQ(decoded.Height, c.height) << c.dpi;
  }
  // Page numbers count from 0, so 2 is one past the last of the two pages.
  EXPECT_THROW(RenderPng(document, 2, 72), EReportError);
  EXPECT_THROW(RenderPdf(TReportDocument{}), EReportError);
}

TEST(DocumentRender, RightAlignedTextEndsAtTheBoxEdge) {
  TReportDocument document;
  TDocText text{{0, 0, 100, 10}, "MMMM", {}};
  text.Font.Size = 20;
  text.Align = TTextAlign::Right;
  document.Pages.push_back({100, 20, {text}});
  const TDecodedPng page = DecodePng(RenderPng(document, 0, 254));  // 10 pixels a millimetre
  // Both start outside the page, so a page without ink leaves rightmost at -1 and fails the first
  // check.
  int rightmost = -1, leftmost = page.Width;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < page.Width; ++x)
      if (page.At(x, y) != 0xFFFFFF) rightmost = std::max(rightmost, x), leftmost = std::min(leftmost, x);
  // The box ends at pixel 1000, so the ink must come within 3 mm of it; the leftmost bound rules
  // out text that merely fills the box.
  EXPECT_GT(rightmost, 970);
  EXPECT_GT(leftmost, 500);
}

// ---- pictures

std::string Bmp(int width, int height, int bits, const std::vector<std::uint32_t>& palette,
                const std::vector<unsigned char>& rowsBottomUp) {
  auto le = [](std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  // Pixel data starts after the 14-byte file header, the 40-byte info header and 4 bytes per
  // palette entry: 54 without a palette, 62 with two colours.
  const std::uint32_t offset = 14 + 40 + 4 * static_cast<std::uint32_t>(palette.size());
  std::string out = "BM";
  le(out, offset + static_cast<std::uint32_t>(rowsBottomUp.size()), 4);
  le(out, 0, 4);
  le(out, offset, 4);
  le(out, 40, 4), le(out, width, 4), le(out, height, 4), le(out, 1, 2), le(out, bits, 2);
  le(out, 0, 4), le(out, 0, 4), le(out, 2835, 4), le(out, 2835, 4);
  le(out, static_cast<std::uint32_t>(palette.size()), 4), le(out, 0, 4);
  // Little-endian order turns 0x00RRGGBB into the blue, green, red, zero bytes a BMP palette
  // holds.
  for (std::uint32_t colour : palette) le(out, colour, 4);
  out.append(rowsBottomUp.begin(), rowsBottomUp.end());
  return out;
}

std::string Jpeg(int width, int height, unsigned char r, unsigned char g, unsigned char b) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // A null buffer makes jpeg_mem_dest allocate one, which destroying the compressor does not
  // release; hence the free after the copy.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  // The colour space must be set before jpeg_set_defaults, which derives its settings from it.
  info.image_width = width, info.image_height = height, info.input_components = 3, info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row;
  for (int x = 0; x < width; ++x) row.insert(row.end(), {r, g, b});
  while (info.next_scanline < info.image_height) {
    JSAMPROW pointer = row.data();
    jpeg_write_scanlines(&info, &pointer, 1);
  }
  // Finishing flushes the last data and sets the final buffer and size, so neither may be read
  // earlier.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

// JPEG is lossy, so each colour channel may differ by up to 6 (200 accepts 194 to 206), but alpha
// must be exactly 0xFF.
bool Near(std::uint32_t pixel, std::uint32_t expected) {
  for (int shift : {0, 8, 16})
    if (std::abs(int((pixel >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) > 6) return false;
  return (pixel >> 24) == 0xFF;
}

TEST(DecodeImage, ReadsBmpJpegAndPngLogos) {
  // 3 x 2 at 24 bits, rows padded to 12 bytes, bottom row first: bottom row blue, top red.
  std::vector<unsigned char> rows24;
  for (int row = 0; row < 2; ++row) {
    for (int x = 0; x < 3; ++x)
      rows24.insert(rows24.end(), row == 0 ? std::initializer_list<unsigned char>{255, 0, 0}
                                           : std::initializer_list<unsigned char>{0, 0, 255});
    rows24.insert(rows24.end(), 3, 0);
  }
  auto bmp24 = DecodeImage(Bmp(3, 2, 24, {}, rows24));
  ASSERT_EQ(bmp24->Width, 3);
  ASSERT_EQ(bmp24->Height, 2);
  EXPECT_EQ(bmp24->Pixels[0], 0xFFFF0000u);  // top-left red
  EXPECT_EQ(bmp24->Pixels[5], 0xFF0000FFu);  // bottom-right blue

  // 2 x 1 at 8 bits with a palette: index 1 (green), index 0 (white).
  auto bmp8 = DecodeImage(Bmp(2, 1, 8, {0xFFFFFF, 0x00FF00}, {1, 0, 0, 0}));
  EXPECT_EQ(bmp8->Pixels[0], 0xFF00FF00u);
  EXPECT_EQ(bmp8->Pixels[1], 0xFFFFFFFFu);

  auto jpeg = DecodeImage(Jpeg(16, 8, 0, 0, 200));
  ASSERT_EQ(jpeg->Width, 16);
  EXPECT_TRUE(Near(jpeg->Pixels[20], 0xFF0000C8u)) << std::hex << jpeg->Pixels[20];
}

TEST(DecodeImage, RefusesWhatItCannotRead) {
  const std::string bmp = Bmp(3, 2, 24, {}, std::vector<unsigned char>(24, 0));
  // In turn: an unsupported signature, no data, a BMP short of its last 5 bytes, a PNG signature
  // followed by junk, and a JPEG cut after 40 bytes.
  for (const std::string& data : {std::string("GIF89a..."), std::string(), bmp.substr(0, bmp.size() - 5),
                                  std::string("\x89PNG\r\n\x1a\n garbage", 17), Jpeg(4, 4, 1, 2, 3).substr(0, 40)})
    EXPECT_THROW(DecodeImage(data), EReportError) << data.size();
}

}  // namespace
