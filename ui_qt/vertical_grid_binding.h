#pragma once
// The widget of a read-only vertical record grid: a table of one value column, each shown
// row's caption as its header.
#include "ui_qt/control_binding.h"

#include "platform/ui/vertical_grid.h"

class QTableWidget;

namespace recv::ui_qt {

class TVerticalGridBinding : public TControlBinding {
public:
  TVerticalGridBinding(TFormView& view, TDBVerticalGrid& grid);
  void Apply(std::string_view property) override;
  TFlow Flow() const override { return TFlow::Stretch; }

private:
  QTableWidget* Table() const;
  void Fill();

  TDBVerticalGrid& grid_;
};

}  // namespace recv::ui_qt
