/*
 * Declares containers that take their child handling, focus and tab order from TWinControl. The
 * status bar keeps its single text and its list of panels side by side, with a flag telling which
 * to show.
 */
#pragma once
// Containers: panels, group boxes, tool bars (toolbar panels with speed buttons) and
// status bars.
#include "platform/ui/control.h"

#include <string>
#include <vector>

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TWinControl {
public:
  using TWinControl::TWinControl;
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut bevel);

private:
  TBevelCut bevelOuter_ = bvRaised;
};

class TGroupBox : public TWinControl {
public:
  using TWinControl::TWinControl;
};

class TToolBar : public TWinControl {
public:
  using TWinControl::TWinControl;
};

class TStatusBar : public TWinControl {
public:
  using TWinControl::TWinControl;

  // With SimplePanel the bar shows SimpleText; otherwise its panels.
  bool SimplePanel() const { return simplePanel_; }
  // Switches the view only; the simple text and the panels both survive the change.
  void SetSimplePanel(bool simple);
  const std::string& SimpleText() const { return simpleText_; }
  void SetSimpleText(std::string text);

  int PanelCount() const { return static_cast<int>(panels_.size()); }
  // Panels are numbered in order of adding: the first is 0, and the new one is always PanelCount()
  // - 1.
  void AddPanel(std::string text = {}, int width = 50);
  const std::string& PanelText(int index) const { return panels_.at(index).text; }
  void SetPanelText(int index, std::string text);

private:
  // The width is fixed when the panel is added; SetPanelText replaces the text alone.
  struct Panel {
    std::string text;
    int width;
  };
  bool simplePanel_ = false;
  std::string simpleText_;
  std::vector<Panel> panels_;
};
