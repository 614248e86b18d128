// Picture decoding for report images: PNG through cairo, JPEG through libjpeg, BMP (the
// format company logos are kept in) read here, uncompressed 1/4/8/24/32-bit.
#include "platform/report/bitmap.h"
#include "platform/report/cairo_handles.h"
#include "platform/report/report_error.h"

#include <jpeglib.h>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <cstdlib>
#include <cstring>

#include <string>

namespace {

// substr stops at the end of the data, so input shorter than the signature simply doesn't match.
bool StartsWith(std::string_view data, std::string_view signature) {
  return data.substr(0, signature.size()) == signature;
}

// ---- PNG

struct PngReader {
  std::string_view data;
  std::size_t offset = 0;
};

cairo_status_t ReadPngChunk(void* closure, unsigned char* buffer, unsigned int length) {
  auto* reader = static_cast<PngReader*>(closure);
  // offset never passes the size, so the subtraction can't wrap. A request for more than is left
  // fails whole instead of returning part of it.
  if (reader->data.size() - reader->offset < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(buffer, reader->data.data() + reader->offset, length);
  reader->offset += length;
  return CAIRO_STATUS_SUCCESS;
}

std::shared_ptr<TReportBitmap> DecodePng(std::string_view data) {
  PngReader reader{data};
  CairoSurfacePtr surface(cairo_image_surface_create_from_png_stream(ReadPngChunk, &reader));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw EReportError("Imagem PNG inválida");
  // Bring every PNG (grey, palette, RGB) to ARGB32.
  const int width = cairo_image_surface_get_width(surface.get());
  const int height = cairo_image_surface_get_height(surface.get());
  CairoSurfacePtr argb(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  {
    CairoPtr cr(cairo_create(argb.get()));
    cairo_set_source_surface(cr.get(), surface.get(), 0, 0);
    // SOURCE copies colour and alpha as they are instead of blending them over the empty target.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr.get());
  }
  // Pending drawing must reach memory before the pixels are read directly.
  cairo_surface_flush(argb.get());
  auto bitmap = std::make_shared<TReportBitmap>();
  bitmap->Width = width;
  bitmap->Height = height;
  bitmap->Pixels.resize(static_cast<std::size_t>(width) * height);
  // cairo may pad its rows while Pixels has none, so the copy goes row by row.
  const int stride = cairo_image_surface_get_stride(argb.get());
  const unsigned char* pixels = cairo_image_surface_get_data(argb.get());
  for (int y = 0; y < height; ++y)
    std::memcpy(&bitmap->Pixels[static_cast<std::size_t>(y) * width], pixels + static_cast<std::size_t>(y) * stride,
                static_cast<std::size_t>(width) * 4);
  return bitmap;
}

// ---- JPEG

struct JpegErrorManager {
  // Must stay the first member: OnJpegError casts the jpeg_error_mgr pointer back to the whole
  // struct.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg expects error_exit not to return, so the message is saved and control jumps back to the
// setjmp in DecodeJpegPixels.
void OnJpegError(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// longjmp leaves this function without running destructors, so it holds only plain C data;
// the caller owns the malloc'ed pixels it returns.
bool DecodeJpegPixels(const unsigned char* data, unsigned long size, unsigned char** pixels, int* width, int* height,
                      char* message) {
  jpeg_decompress_struct info;
  JpegErrorManager errors;
  // volatile keeps the value assigned after setjmp readable once longjmp has come back; while it
  // is still null, the free does nothing.
  unsigned char* volatile output = nullptr;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = OnJpegError;
  // Set before the first libjpeg call that can fail, since an error would otherwise jump to an
  // unset buffer.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    std::free(output);
    std::strcpy(message, errors.message);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, size);
  jpeg_read_header(&info, TRUE);
  // Has to sit between these two calls: reading the header fills in the default colour space, and
  // starting the decompression fixes it.
  info.out_color_space = JCS_EXT_BGRA;  // the byte order of ARGB32 words on little-endian
  jpeg_start_decompress(&info);
  const std::size_t rowBytes = static_cast<std::size_t>(info.output_width) * 4;
  output = static_cast<unsigned char*>(std::malloc(rowBytes * info.output_height));
  if (!output) {
    jpeg_destroy_decompress(&info);
    std::strcpy(message, "out of memory");
    return false;
  }
  // jpeg_read_scanlines advances output_scanline, which both ends the loop and picks the next row.
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = output + rowBytes * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  *width = static_cast<int>(info.output_width);
  *height = static_cast<int>(info.output_height);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  *pixels = output;
  return true;
}

std::shared_ptr<TReportBitmap> DecodeJpeg(std::string_view data) {
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  char message[JMSG_LENGTH_MAX] = {};
  if (!DecodeJpegPixels(reinterpret_cast<const unsigned char*>(data.data()), data.size(), &pixels, &width, &height,
                        message))
    throw EReportError(std::string("Imagem JPEG inválida: ") + message);
  // Takes over the buffer at once, so it is freed even if the allocations below throw.
  std::unique_ptr<unsigned char, decltype(&std::free)> owned(pixels, &std::free);
  auto bitmap = std::make_shared<TReportBitmap>();
  bitmap->Width = width;
  bitmap->Height = height;
  bitmap->Pixels.resize(static_cast<std::size_t>(width) * height);
  std::memcpy(bitmap->Pixels.data(), pixels, bitmap->Pixels.size() * 4);
  for (auto& pixel : bitmap->Pixels) pixel |= 0xFF000000u;  // opaque
  return bitmap;
}

// ---- BMP

std::uint32_t ReadLE(std::string_view data, std::size_t offset, int bytes) {
  if (offset + bytes > data.size()) throw EReportError("Imagem BMP inválida");
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(data[offset + i]);
  return value;
}

std::shared_ptr<TReportBitmap> DecodeBmp(std::string_view data) {
  const std::uint32_t pixelOffset = ReadLE(data, 10, 4);
  const std::uint32_t headerSize = ReadLE(data, 14, 4);
  // The fields read below, up to the palette count at offset 46, exist only in headers of 40 bytes
  // or more.
  if (headerSize < 40) throw EReportError("Imagem BMP em formato não suportado");
  const auto width = static_cast<std::int32_t>(ReadLE(data, 18, 4));
  const auto rawHeight = static_cast<std::int32_t>(ReadLE(data, 22, 4));
  const int bits = static_cast<int>(ReadLE(data, 28, 2));
  const std::uint32_t compression = ReadLE(data, 30, 4);
  std::uint32_t paletteSize = ReadLE(data, 46, 4);
  const bool bitfields32 = compression == 3 && bits == 32;  // masks assumed BGRX
  if ((compression != 0 && !bitfields32) || width <= 0 || rawHeight == 0 ||
      (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32))
    throw EReportError("Imagem BMP em formato não suportado");
  // A negative height marks rows stored from the top down.
  const bool bottomUp = rawHeight > 0;
  const int height = bottomUp ? rawHeight : -rawHeight;
  // A count of zero stands for the full palette, 16 colours at 4 bits.
  if (bits <= 8 && paletteSize == 0) paletteSize = 1u << bits;

  // The palette follows the header in 4-byte entries. The top byte is replaced by full alpha.
  std::vector<std::uint32_t> palette(bits <= 8 ? paletteSize : 0);
  for (std::uint32_t i = 0; i < palette.size(); ++i)
    palette[i] = 0xFF000000u | (ReadLE(data, 14 + headerSize + 4 * i, 4) & 0xFFFFFFu);

  // Rows are padded to a multiple of 4 bytes: 3 pixels at 24 bits fill 9 bytes and take 12.
  const std::size_t rowBytes = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  // Checks the whole pixel area once, which lets the loop below read rows without a check per
  // byte.
  if (pixelOffset + rowBytes * height > data.size()) throw EReportError("Imagem BMP inválida");
  auto bitmap = std::make_shared<TReportBitmap>();
  bitmap->Width = width;
  bitmap->Height = height;
  bitmap->Pixels.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // The output is always top-down, so with 10 bottom-up rows, y = 0 reads stored row 9.
    const auto* row = reinterpret_cast<const unsigned char*>(data.data()) + pixelOffset +
                      rowBytes * static_cast<std::size_t>(bottomUp ? height - 1 - y : y);
    std::uint32_t* out = &bitmap->Pixels[static_cast<std::size_t>(y) * width];
    for (int x = 0; x < width; ++x) {
      if (bits >= 24) {
        const unsigned char* p = row + static_cast<std::size_t>(x) * (bits / 8);
        // The file holds blue, green, red. A fourth byte at 32 bits is ignored and the pixel made
        // opaque.
        out[x] = 0xFF000000u | (p[2] << 16) | (p[1] << 8) | p[0];
      } else {
        const std::size_t bit = static_cast<std::size_t>(x) * bits;
        // The leftmost pixel is in the high bits. At 4 bits, x = 2 starts at bit 8 and shifts byte
        // 1 by 4, while x = 3 shifts it by 0.
        const unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        // The file may declare fewer colours than its bits can address, so the index needs its own
        // check.
        if (index >= palette.size()) throw EReportError("Imagem BMP inválida");
        out[x] = palette[index];
      }
    }
  }
  return bitmap;
}

}  // namespace

// Chooses the decoder by the leading bytes alone.
std::shared_ptr<const TReportBitmap> DecodeImage(std::string_view data) {
  if (StartsWith(data, "\x89PNG")) return DecodePng(data);
  if (StartsWith(data, "\xFF\xD8")) return DecodeJpeg(data);
  if (StartsWith(data, "BM")) return DecodeBmp(data);
  throw EReportError("Formato de imagem não reconhecido");
}
