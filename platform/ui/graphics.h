#pragma once
// Colours, fonts and cursors as the screens name them. A colour is 0x00BBGGRR, or one of
// the system colours (clBtnFace, clWindow ...), which a renderer resolves with ColorToRGB.
#include "platform/ui/enum_set.h"

#include <cstdint>
#include <functional>
#include <string>

using TColor = std::int32_t;

namespace color_detail {
constexpr TColor System(int index) { return static_cast<TColor>(0xFF000000u | static_cast<unsigned>(index)); }
}  // namespace color_detail

constexpr TColor clScrollBar = color_detail::System(0);
constexpr TColor clBackground = color_detail::System(1);
constexpr TColor clActiveCaption = color_detail::System(2);
constexpr TColor clInactiveCaption = color_detail::System(3);
constexpr TColor clMenu = color_detail::System(4);
constexpr TColor clWindow = color_detail::System(5);
constexpr TColor clWindowFrame = color_detail::System(6);
constexpr TColor clMenuText = color_detail::System(7);
constexpr TColor clWindowText = color_detail::System(8);
constexpr TColor clCaptionText = color_detail::System(9);
constexpr TColor clActiveBorder = color_detail::System(10);
constexpr TColor clInactiveBorder = color_detail::System(11);
constexpr TColor clAppWorkSpace = color_detail::System(12);
constexpr TColor clHighlight = color_detail::System(13);
constexpr TColor clHighlightText = color_detail::System(14);
constexpr TColor clBtnFace = color_detail::System(15);
constexpr TColor clBtnShadow = color_detail::System(16);
constexpr TColor clGrayText = color_detail::System(17);
constexpr TColor clBtnText = color_detail::System(18);
constexpr TColor clInactiveCaptionText = color_detail::System(19);
constexpr TColor clBtnHighlight = color_detail::System(20);
constexpr TColor clInfoText = color_detail::System(23);
constexpr TColor clInfoBk = color_detail::System(24);

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// 0x00BBGGRR of a colour; system colours by their usual desktop values.
std::uint32_t ColorToRGB(TColor color);

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };

// Horizontal placement of a control's text.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
using TFontStyles = TSet<TFontStyle>;

// A control's font. The control passes a callback so a change reaches its observer.
class TFont {
public:
  TFont() = default;
  explicit TFont(std::function<void()> changed) : changed_(std::move(changed)) {}
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;

  TColor Color() const { return color_; }
  void SetColor(TColor color) { Set(color_, color); }
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style) { Set(style_, style); }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { Set(name_, std::move(name)); }
  int Size() const { return size_; }
  void SetSize(int size) { Set(size_, size); }
  // Copies colour, style, name and size (Font->Assign(OtherFont)).
  void Assign(const TFont& other);

private:
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    if (changed_) changed_();
  }

  TColor color_ = clWindowText;
  TFontStyles style_;
  std::string name_ = "MS Sans Serif";
  int size_ = 8;
  std::function<void()> changed_;
};

class TBrush {
public:
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }

private:
  TColor color_ = clWindow;
};

enum TCursor { crDefault = 0, crArrow = -2, crHourGlass = -11, crSQLWait = -17 };

struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};
