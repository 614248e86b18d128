#pragma once
// What a band holds: texts (labels, data texts, system variables, memos), lines, shapes and
// images, placed in millimetres from the band's top-left corner.
#include "platform/base/datetime.h"
#include "platform/base/string_list.h"
#include "platform/report/bitmap.h"
#include "platform/report/document.h"

#include <memory>
#include <string>
#include <string_view>

class TDataSet;

class TppElement {
public:
  virtual ~TppElement() = default;
  std::string Name;
  double Left = 0, Top = 0, Width = 0, Height = 0;  // mm
  bool Visible = true;
  long Tag = 0;
};

// What a text may show besides its own data: the page it lands on and the print's time.
struct TPrintInfo {
  int PageNo = 1;
  int PageCount = 1;
  TDateTime PrintDateTime = 0;
  TDataSet* DataPipeline = nullptr;  // the report's
};

class TppTextElement : public TppElement {
public:
  TReportFont Font;
  TTextAlign Alignment = TTextAlign::Left;
  bool AutoSize = false;  // the box takes the text's width (keeping the aligned edge)
  bool WordWrap = false;  // wraps at Width
  bool Stretch = false;   // with WordWrap: grows down to the text, and its band with it

  virtual std::string DisplayText(const TPrintInfo& info) const = 0;
  // Texts that need the page count wait until the layout knows it.
  virtual bool NeedsPageCount() const { return false; }
};

class TppLabel : public TppTextElement {
public:
  std::string Caption;
  std::string DisplayText(const TPrintInfo&) const override { return Caption; }
};

// The display text of a field of the dataset's current row; nothing while the dataset is
// closed or empty. Without a dataset of its own it reads the report's. DisplayFormat, when
// given, formats a number (FormatFloat) or a date (FormatDateTime) in place of the field's own.
class TppDBText : public TppTextElement {
public:
  TDataSet* DataPipeline = nullptr;
  std::string DataField;
  std::string DisplayFormat;
  std::string DisplayText(const TPrintInfo& info) const override;
};

enum class TppVarType {
  PrintDateTime,  // "dd/mm/yyyy hh:nn:ss"
  PrintDate,      // "dd/mm/yyyy"
  PrintTime,      // "hh:nn:ss"
  PageNo,         // "3"
  PageCount,      // "5"
  PageNoDesc,     // "Página 3 de 5"
};

class TppSystemVariable : public TppTextElement {
public:
  TppVarType VarType = TppVarType::PrintDateTime;
  std::string DisplayFormat;  // FormatDateTime mask for the date and time kinds
  std::string DisplayText(const TPrintInfo& info) const override;
  bool NeedsPageCount() const override { return VarType == TppVarType::PageCount || VarType == TppVarType::PageNoDesc; }
};

class TppMemo : public TppTextElement {
public:
  TppMemo() { WordWrap = true; }
  TStringList Lines;
  std::string DisplayText(const TPrintInfo&) const override;
};

enum class TppLinePosition { Top, Bottom, Left, Right };

// A rule along one edge of its box.
class TppLine : public TppElement {
public:
  TppLinePosition Position = TppLinePosition::Top;
  double Weight = 0.75;  // points
  TReportColor Color = 0x000000;
};

enum class TppShapeType { Rectangle, RoundRect };

class TppShape : public TppElement {
public:
  TppShapeType Shape = TppShapeType::Rectangle;
  double PenWidth = 0.75;  // points; 0 = no outline
  TReportColor PenColor = 0x000000;
  bool Filled = false;
  TReportColor BrushColor = 0xFFFFFF;
};

// A picture. Without Stretch it prints at its own size (96 pixels an inch) from the box's
// corner; with Stretch it fills the box, keeping its proportions when MaintainAspectRatio.
// Either way nothing prints outside the box.
class TppImage : public TppElement {
public:
  bool Stretch = false;
  bool MaintainAspectRatio = true;
  bool Center = false;

  // PNG, JPEG or BMP bytes; EReportError when they are none of these (the picture is kept).
  void LoadFromBytes(std::string_view data);
  // The bytes of the last LoadFromBytes (a template keeps the picture as its file).
  const std::string& PictureData() const { return data_; }
  void SetPicture(std::shared_ptr<const TReportBitmap> picture) {
    picture_ = std::move(picture);
    data_.clear();
  }
  const std::shared_ptr<const TReportBitmap>& Picture() const { return picture_; }
  bool Empty() const { return !picture_; }
  void Clear() {
    picture_.reset();
    data_.clear();
  }

private:
  std::shared_ptr<const TReportBitmap> picture_;
  std::string data_;
};
