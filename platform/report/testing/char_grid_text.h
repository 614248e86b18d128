#pragma once
// For golden files: a character-grid page as plain text. Each line that holds a text is
// written as its number, "|", and its cells (a later text replaces the cells it covers);
// texts in a style other than the default follow after " #", as "style@column".
#include "platform/base/utf8.h"
#include "platform/report/char_grid.h"

#include <algorithm>
#include <map>
#include <string>

inline std::string CharGridPageText(const TCharGridPage& page) {
  static constexpr const char* names[] = {"negrito", "italico", "sublinhado", "expandido", "normal",
                                          "comp12",  "comp17",  "comp20",     "comp15"};
  std::map<int, std::u32string> cells;
  std::map<int, std::string> styles;
  for (const TCharGridText& text : page.Texts) {
    std::u32string& line = cells[text.Line];
    const std::u32string chars = DecodeUtf8(text.Text);
    const std::size_t start = static_cast<std::size_t>(text.Column - 1);
    if (line.size() < start + chars.size()) line.resize(start + chars.size(), U' ');
    std::copy(chars.begin(), chars.end(), line.begin() + static_cast<std::ptrdiff_t>(start));
    if (text.Style == TFonte{}) continue;
    std::string& style = styles[text.Line];
    for (int s = negrito; s <= comp15; ++s)
      if (text.Style.Contains(static_cast<TTipoFonte>(s)))
        style += std::string(style.empty() ? "" : " ") + names[s] + "@" + std::to_string(text.Column);
  }
  std::string out;
  for (auto& [number, line] : cells) {
    while (!line.empty() && line.back() == U' ') line.pop_back();
    std::string text = (number < 10 ? "0" : "") + std::to_string(number) + "|";
    for (char32_t c : line) AppendUtf8(text, c);
    if (auto style = styles.find(number); style != styles.end()) text += " #" + style->second;
    out += text + "\n";
  }
  return out;
}

// Every page, each after a line "=== página N".
inline std::string CharGridText(const TCharGridDocument& grid) {
  std::string out;
  for (std::size_t i = 0; i < grid.Pages.size(); ++i)
    out += "=== página " + std::to_string(i + 1) + "\n" + CharGridPageText(grid.Pages[i]);
  return out;
}
