/*
 * Turns rendered output back into values tests can compare. PDF bytes go through a temporary file
 * to the pdftotext command, whose output is split into pages; PNG bytes are decoded by cairo from
 * memory into tightly packed pixels.
 */
#include "pdf_text.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

std::string PdfToText(const std::string& pdf, const std::string& options) {
  char path[] = "/tmp/report_test_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) throw std::runtime_error("mkstemp");
  close(fd);
  // The unnamed stream closes at the end of this statement, so the file is complete before
  // pdftotext opens it.
  std::ofstream(path, std::ios::binary) << pdf;
  // The options go in unquoted so one string can carry several words, such as "-fixed 7.2"; the
  // final "-" sends the text to the pipe.
  const std::string command = "pdftotext -enc UTF-8 " + options + " " + path + " - 2>/dev/null";
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t read;
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, read);
    pclose(pipe);
  }
  std::remove(path);
  return text;
}

std::vector<std::string> PdfPageTexts(const std::string& pdf, const std::string& options) {
  const std::string text = PdfToText(pdf, options);
  std::vector<std::string> pages;
  std::size_t start = 0;
  // Text after the last form feed is dropped: "A\fB\f" gives two pages, and empty output gives
  // none.
  for (std::size_t feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1)
    pages.push_back(text.substr(start, feed - start));
  return pages;
}

namespace {
struct PngBytes {
  const std::string* data;
  std::size_t offset = 0;
};
cairo_status_t ReadPng(void* closure, unsigned char* buffer, unsigned int length) {
  auto* bytes = static_cast<PngBytes*>(closure);
  // Cairo needs exactly the length it asked for, so a short remainder is an error.
  if (bytes->data->size() - bytes->offset < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(buffer, bytes->data->data() + bytes->offset, length);
  bytes->offset += length;
  return CAIRO_STATUS_SUCCESS;
}
}  // namespace

TDecodedPng DecodePng(const std::string& png) {
  PngBytes bytes{&png};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(ReadPng, &bytes);
  TDecodedPng decoded;
  // Unreadable data leaves the result at 0 x 0 with no pixels instead of throwing.
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    decoded.Width = cairo_image_surface_get_width(surface);
    decoded.Height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    decoded.Pixels.resize(static_cast<std::size_t>(decoded.Width) * decoded.Height);
    // Cairo's stride may be wider than Width x 4 bytes, so rows are copied one by one to drop the
    // padding.
    for (int y = 0; y < decoded.Height; ++y)
      std::memcpy(&decoded.Pixels[static_cast<std::size_t>(y) * decoded.Width],
                  data + static_cast<std::size_t>(y) * stride, static_cast<std::size_t>(decoded.Width) * 4);
  }
  cairo_surface_destroy(surface);
  return decoded;
}
