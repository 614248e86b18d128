#include "ui_qt/vertical_grid_binding.h"

#include <QHeaderView>
#include <QTableWidget>

namespace recv::ui_qt {

TVerticalGridBinding::TVerticalGridBinding(TFormView& view, TDBVerticalGrid& grid)
    : TControlBinding(view, grid, new QTableWidget), grid_(grid) {
  Table()->setColumnCount(1);
  Table()->horizontalHeader()->hide();
  Table()->horizontalHeader()->setStretchLastSection(true);
  Table()->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table()->setSelectionMode(QAbstractItemView::NoSelection);
  Table()->setFocusPolicy(Qt::NoFocus);
  Table()->verticalHeader()->setDefaultSectionSize(Table()->fontMetrics().height() + 6);
}

QTableWidget* TVerticalGridBinding::Table() const { return static_cast<QTableWidget*>(Widget()); }

void TVerticalGridBinding::Apply(std::string_view property) {
  TControlBinding::Apply(property);
  if (property.empty() || property == "Rows" || property == "Data") Fill();
}

void TVerticalGridBinding::Fill() {
  const auto linhas = grid_.VisibleRows();
  Table()->setRowCount(static_cast<int>(linhas.size()));
  QStringList titulos;
  for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
    titulos << Q(linhas[i]->Caption);
    Table()->setItem(i, 0, new QTableWidgetItem(Q(grid_.DisplayText(*linhas[i]))));
  }
  Table()->setVerticalHeaderLabels(titulos);
}

}  // namespace recv::ui_qt
