#pragma once
// A rendered document: pages of positioned drawing items, in millimetres from the page's
// top-left corner. Both the banded reports and the character-grid printer produce one;
// the renderer writes it as PDF or PNG, and the preview hands it to the front-end.
#include "platform/report/bitmap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct TRectMM {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  double Right() const { return Left + Width; }
  double Bottom() const { return Top + Height; }
};

// A colour as the screens write it: 0x00BBGGRR.
using TReportColor = std::uint32_t;

struct TReportFont {
  std::string Name = "Arial";
  double Size = 10;  // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  TReportColor Color = 0x000000;
};

enum class TTextAlign { Left, Center, Right };

struct TDocText {
  TRectMM Box;
  std::string Text;  // UTF-8; "\n" breaks lines
  TReportFont Font;
  TTextAlign Align = TTextAlign::Left;
  bool WordWrap = false;  // wraps at the box's width
  bool Clip = true;       // nothing drawn outside the box
  // Fixed-pitch text: every character takes exactly this width (mm); 0 = the font's own.
  double Pitch = 0;
};

struct TDocLine {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double Weight = 0.75;  // points
  TReportColor Color = 0x000000;
};

struct TDocBox {
  TRectMM Box;
  double PenWidth = 0.75;  // points; 0 = no outline
  TReportColor PenColor = 0x000000;
  bool Filled = false;
  TReportColor FillColor = 0xFFFFFF;
  double Radius = 0;  // mm, rounded corners
};

struct TDocImage {
  TRectMM Box;   // where the whole picture goes (scaled to it)
  TRectMM Clip;  // the part of the page it may cover
  std::shared_ptr<const TReportBitmap> Bitmap;
};

using TDocItem = std::variant<TDocText, TDocLine, TDocBox, TDocImage>;

struct TDocPage {
  double Width = 210, Height = 297;  // mm
  std::vector<TDocItem> Items;
};

struct TReportDocument {
  std::string Title;
  std::vector<TDocPage> Pages;
  int PageCount() const { return static_cast<int>(Pages.size()); }
};

// The texts of a page in drawing order, one per line: what a headless test reads of a
// preview without rendering it.
std::string PageText(const TDocPage& page);
