#pragma once
// Reading rendered output back in tests: PDF text through poppler's pdftotext, PNG through
// cairo.
#include <cstdint>
#include <string>
#include <vector>

// The PDF's text; each page ends with a form feed. `options` go to pdftotext ("-layout").
std::string PdfToText(const std::string& pdf, const std::string& options = {});
// The pages' texts, split at the form feeds.
std::vector<std::string> PdfPageTexts(const std::string& pdf, const std::string& options = {});

struct TDecodedPng {
  int Width = 0, Height = 0;
  std::vector<std::uint32_t> Pixels;  // 0xXXRRGGBB
  std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x] & 0xFFFFFF; }
};
TDecodedPng DecodePng(const std::string& png);
