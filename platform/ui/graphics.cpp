#include "platform/ui/graphics.h"

#include <array>

namespace {

// Desktop defaults of the system colours, by index, as 0x00BBGGRR.
constexpr std::array<std::uint32_t, 25> kSystemColors{
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
    0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
    0x000000, 0x544E43, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xE1FFFF};

}  // namespace

std::uint32_t ColorToRGB(TColor color) {
  auto bits = static_cast<std::uint32_t>(color);
  if ((bits & 0xFF000000u) == 0xFF000000u) {
    std::uint32_t index = bits & 0xFFu;
    return index < kSystemColors.size() ? kSystemColors[index] : 0;
  }
  if (color == clDefault) return kSystemColors[5];
  return bits & 0x00FFFFFFu;
}

void TFont::Assign(const TFont& other) {
  if (&other == this) return;
  bool differs = color_ != other.color_ || style_ != other.style_ || name_ != other.name_ || size_ != other.size_;
  color_ = other.color_;
  style_ = other.style_;
  name_ = other.name_;
  size_ = other.size_;
  if (differs && changed_) changed_();
}
