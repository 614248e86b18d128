/*
 * Stores label and image properties and calls Changed with the property's name only when the new
 * value differs from the old.
 */
#include "platform/ui/labels.h"

void TLabel::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  Changed("Transparent");
}

void TLabel::SetWordWrap(bool wordWrap) {
  if (wordWrap == wordWrap_) return;
  wordWrap_ = wordWrap;
  Changed("WordWrap");
}

void TImage::SetIconName(std::string iconName) {
  if (iconName == iconName_) return;
  iconName_ = std::move(iconName);
  Changed("IconName");
}
