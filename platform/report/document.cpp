/*
 * Joins a page's TDocText items, each ended by a newline, skipping other kinds.
 */
#include "platform/report/document.h"

std::string PageText(const TDocPage& page) {
  std::string text;
  for (const auto& item : page.Items)
    if (const auto* docText = std::get_if<TDocText>(&item)) {
      text += docText->Text;
      text += '\n';
    }
  return text;
}
