/*
 * Stores the bevel of panels and the texts of status bars, reporting changes through Changed so an
 * observer can follow. Setters given the value already held report nothing.
 */
#include "platform/ui/containers.h"

void TPanel::SetBevelOuter(TBevelCut bevel) {
  if (bevel == bevelOuter_) return;
  bevelOuter_ = bevel;
  Changed("BevelOuter");
}

void TStatusBar::SetSimplePanel(bool simple) {
  if (simple == simplePanel_) return;
  simplePanel_ = simple;
  Changed("SimplePanel");
}

void TStatusBar::SetSimpleText(std::string text) {
  if (text == simpleText_) return;
  simpleText_ = std::move(text);
  Changed("SimpleText");
}

void TStatusBar::AddPanel(std::string text, int width) {
  panels_.push_back({std::move(text), width});
  Changed("Panels");
}

void TStatusBar::SetPanelText(int index, std::string text) {
  // The at() call throws std::out_of_range for an index that was not added.
  Panel& panel = panels_.at(index);
  if (text == panel.text) return;
  panel.text = std::move(text);
  Changed("Panels");
}
