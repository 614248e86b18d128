#include "ui_qt/grid_binding.h"

#include "ui_qt/form_view.h"
#include "ui_qt/grid_model.h"

#include "platform/ui/application.h"
#include "platform/ui/user_input.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <optional>

namespace recv::ui_qt {

namespace {

constexpr int kButtonWidth = 18;

// Hands the release of a mouse button over a widget to a function.
class TMouseUpFilter : public QObject {
public:
  explicit TMouseUpFilter(std::function<void(QMouseEvent&)> released) : released_(std::move(released)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) released_(static_cast<QMouseEvent&>(*event));
    return false;
  }

private:
  std::function<void(QMouseEvent&)> released_;
};

// Hands a widget's focus-in over to a function.
class TFocusInFilter : public QObject {
public:
  explicit TFocusInFilter(std::function<void(QFocusEvent&)> entered) : entered_(std::move(entered)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) entered_(static_cast<QFocusEvent&>(*event));
    return false;
  }

private:
  std::function<void(QFocusEvent&)> entered_;
};

// The column a model cell of a master row shows; nullptr for a detail row.
TColumn* ColumnAt(const TGridModel& model, const QModelIndex& index) {
  if (!index.isValid() || model.MasterRow(index.row()) < 0) return nullptr;
  const int column = model.GridColumn(index.column());
  return column >= 0 ? model.Grid().Columns(column) : nullptr;
}

bool HasButtons(const TColumn* column) {
  return column && (column->Editor() == ceButton || column->Editor() == ceLookupButton);
}

// The button of a button column under `x` (from its cell's right edge), -1 for none.
int ButtonAt(const TColumn& column, const QRect& cell, int x) {
  const int fromRight = cell.right() - x;
  if (fromRight < 0) return -1;
  const int index = column.ButtonCount() - 1 - fromRight / kButtonWidth;
  return index >= 0 ? index : -1;
}

// The titles of a banded grid: each band's caption over its run of columns, in the upper
// half; the columns' own titles in the lower half.
class TBandedHeader : public QHeaderView {
public:
  explicit TBandedHeader(TGridModel& model) : QHeaderView(Qt::Horizontal), model_(&model) {}
  bool Banded() const { return model_ && model_->Grid().BandCount() > 0; }
  QSize sizeHint() const override {
    QSize size = QHeaderView::sizeHint();
    if (Banded()) size.setHeight(size.height() * 2);
    return size;
  }

protected:
  int BandHeight() const { return Banded() ? height() / 2 : 0; }
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    QHeaderView::paintSection(painter, rect.adjusted(0, BandHeight(), 0, 0), logicalIndex);
  }
  void paintEvent(QPaintEvent* event) override {
    QHeaderView::paintEvent(event);
    if (!Banded()) return;
    QPainter painter(viewport());
    const TDBGrid& grid = model_->Grid();
    for (int first = 0; first < count();) {
      const int band = model_->BandOf(first);
      int last = first;
      while (last + 1 < count() && model_->BandOf(last + 1) == band) ++last;
      const int left = sectionViewportPosition(first);
      const QRect area(left, 0, sectionViewportPosition(last) + sectionSize(last) - left, BandHeight());
      const TGridBand* gridBand = band >= 0 && band < grid.BandCount() ? grid.Bands(band) : nullptr;
      const bool highlighted = gridBand && gridBand->Highlighted();
      painter.fillRect(area, highlighted ? ToQColor(clInfoBk) : palette().color(QPalette::Button));
      painter.setPen(palette().color(QPalette::Mid));
      painter.drawRect(area.adjusted(0, 0, -1, -1));
      if (gridBand) {
        QFont font = painter.font();
        font.setBold(highlighted);
        painter.setFont(font);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(area, Qt::AlignCenter, Q(gridBand->Caption()));
      }
      first = last + 1;
    }
  }

private:
  QPointer<TGridModel> model_;  // gone with the binding, before the widget
};

// The footer under the rows: each summing column's text, right-aligned under it.
class TFooter : public QWidget {
public:
  TFooter(QTableView& table, TGridModel& model) : QWidget(&table), table_(table), model_(&model) {}

protected:
  void paintEvent(QPaintEvent*) override {
    if (!model_) return;
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width(), 0);
    painter.setPen(palette().color(QPalette::ButtonText));
    const QHeaderView* header = table_.horizontalHeader();
    for (int i = 0; i < model_->columnCount(); ++i) {
      const QString text = model_->FooterText(i);
      if (text.isEmpty()) continue;
      const QRect cell(header->sectionViewportPosition(i) + 2, 1, header->sectionSize(i) - 6, height() - 2);
      painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, text);
    }
  }

private:
  QTableView& table_;
  QPointer<TGridModel> model_;
};

// A table view that keeps a strip under its rows for the footer.
class TGridTable : public QTableView {
public:
  TFooter* footer = nullptr;
  std::function<bool()> hasFooter;

  void UpdateFooter() {
    updateGeometries();
    if (footer) footer->update();
  }

protected:
  void updateGeometries() override {
    if (laying_) return;
    laying_ = true;
    QTableView::updateGeometries();
    const int height = footer && hasFooter && hasFooter() ? verticalHeader()->defaultSectionSize() + 2 : 0;
    const QMargins margins = viewportMargins();
    if (margins.bottom() != height) {
      setViewportMargins(margins.left(), margins.top(), margins.right(), height);
      // The scroll range was reckoned on the viewport before the footer took its strip: the
      // last rows would stay under the footer.
      QTableView::updateGeometries();
    }
    if (footer) {
      footer->setVisible(height > 0);
      const QRect area = viewport()->geometry();
      footer->setGeometry(area.left(), area.bottom() + 1, area.width(), height);
    }
    laying_ = false;
  }
  void scrollContentsBy(int dx, int dy) override {
    QTableView::scrollContentsBy(dx, dy);
    if (footer && dx) footer->update();
  }

private:
  bool laying_ = false;
};

// The cell being typed into: an edit box with the pending text, selected after a refusal,
// else with the caret after it.
void PaintPendingCell(QPainter& painter, const QStyleOptionViewItem& option, const QRect& area,
                      const TDBGrid::TPendingCell& pending, Qt::Alignment alignment) {
  painter.save();
  painter.fillRect(area, option.palette.color(QPalette::Base));
  painter.setPen(option.palette.color(QPalette::Highlight));
  painter.drawRect(area.adjusted(0, 0, -1, -1));
  const QRect inner = area.adjusted(3, 1, -3, -1);
  const QString text = Q(pending.Text);
  const QFontMetrics metrics(option.font);
  const int width = std::min(metrics.horizontalAdvance(text), inner.width());
  const int left = alignment & Qt::AlignRight ? inner.right() - width : inner.left();
  const QRect textArea(left, inner.top(), width, inner.height());
  if (pending.Selected) {
    painter.fillRect(textArea, option.palette.color(QPalette::Highlight));
    painter.setPen(option.palette.color(QPalette::HighlightedText));
  } else {
    painter.setPen(option.palette.color(QPalette::Text));
  }
  painter.setFont(option.font);
  painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft, metrics.elidedText(text, Qt::ElideLeft, inner.width()));
  if (!pending.Selected) {
    painter.setPen(option.palette.color(QPalette::Text));
    const int caret = std::min(textArea.right() + 1, inner.right());
    painter.drawLine(caret, inner.top() + 2, caret, inner.bottom() - 2);
  }
  painter.restore();
}

// Draws a button column's buttons at the right of its cells and the cell being typed into
// as an edit box.
class TGridDelegate : public QStyledItemDelegate {
public:
  TGridDelegate(TGridModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(&model) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const TColumn* column = model_ ? ColumnAt(*model_, index) : nullptr;
    if (const auto pending = column ? Pending(*column, index) : std::nullopt) {
      QRect area = option.rect;
      if (HasButtons(column)) area.setRight(option.rect.right() - column->ButtonCount() * kButtonWidth);
      QStyleOptionViewItem rest(option);
      rest.text.clear();
      QStyledItemDelegate::paint(painter, option, index);
      const QVariant alignment = index.data(Qt::TextAlignmentRole);
      PaintPendingCell(*painter, option, area, *pending,
                       alignment.isValid() ? Qt::Alignment(alignment.toInt()) : Qt::AlignLeft);
      if (HasButtons(column)) PaintButtons(*painter, option, *column);
      return;
    }
    if (!HasButtons(column)) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    // The text keeps clear of the buttons.
    const int buttons = column->ButtonCount() * kButtonWidth;
    if (const QVariant background = index.data(Qt::BackgroundRole); background.canConvert<QBrush>())
      painter->fillRect(option.rect, background.value<QBrush>());
    QStyleOptionViewItem text(option);
    text.rect.setRight(option.rect.right() - buttons);
    QStyledItemDelegate::paint(painter, text, index);
    PaintButtons(*painter, option, *column);
  }

private:
  // The pending text of the grid's selected cell, when `index` shows it.
  std::optional<TDBGrid::TPendingCell> Pending(const TColumn& column, const QModelIndex& index) const {
    const TDBGrid& grid = model_->Grid();
    auto pending = grid.PendingCell();
    const TDataSet* dataSet = grid.DataSet();
    if (!pending || pending->Column != column.Index() || !dataSet ||
        model_->MasterRow(index.row()) + 1 != dataSet->RecNo())
      return std::nullopt;
    return pending;
  }
  static void PaintButtons(QPainter& painter, const QStyleOptionViewItem& option, const TColumn& column) {
    const QString caption = column.Editor() == ceLookupButton ? QStringLiteral("…") : QStringLiteral("▾");
    for (int i = 0; i < column.ButtonCount(); ++i) {
      const QRect button(option.rect.right() - (column.ButtonCount() - i) * kButtonWidth + 1, option.rect.top() + 1,
                         kButtonWidth - 1, option.rect.height() - 2);
      painter.fillRect(button, option.palette.color(QPalette::Button));
      painter.setPen(option.palette.color(QPalette::Mid));
      painter.drawRect(button.adjusted(0, 0, -1, -1));
      painter.setPen(option.palette.color(QPalette::ButtonText));
      painter.drawText(button, Qt::AlignCenter, column.ButtonCount() > 1 ? QString::number(i) : caption);
    }
  }

  QPointer<TGridModel> model_;
};

// A memo's text in a pop-up; an editable one hands its text back when it closes.
class TMemoPopup : public QPlainTextEdit {
public:
  std::function<void(const QString&)> closed;

protected:
  void hideEvent(QHideEvent* event) override {
    QPlainTextEdit::hideEvent(event);
    if (auto done = std::exchange(closed, nullptr)) done(toPlainText());
  }
};

class TGridBinding : public TControlBinding {
public:
  TGridBinding(TFormView& view, TDBGrid& grid)
      : TControlBinding(view, grid, new TGridTable), grid_(grid), model_(new TGridModel(grid)) {
    model_->setParent(Guard());
    Table()->setHorizontalHeader(new TBandedHeader(*model_));
    Table()->setModel(model_);
    Table()->setItemDelegate(new TGridDelegate(*model_, Table()));
    Table()->footer = new TFooter(*Table(), *model_);
    Table()->hasFooter = [this] { return model_ && grid_.HasFooter(); };
    Table()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A cell is one line: a long text ends in "…", never wraps into the next row.
    Table()->setWordWrap(false);
    Table()->setTextElideMode(Qt::ElideRight);
    Table()->setSelectionMode(QAbstractItemView::SingleSelection);
    Table()->verticalHeader()->setDefaultSectionSize(Table()->fontMetrics().height() + 6);
    Table()->horizontalHeader()->setSectionsClickable(true);
    for (QWidget* part :
         {static_cast<QWidget*>(Table()->viewport()), static_cast<QWidget*>(Table()->horizontalHeader())})
      part->setFocusPolicy(Qt::NoFocus);
    // The user's column widths reach the model; a button let go over the grid is its mouse-up.
    QObject::connect(Table()->horizontalHeader(), &QHeaderView::sectionResized, Guard(),
                     [this](int section, int, int width) {
                       Table()->UpdateFooter();
                       const int column = model_->GridColumn(section);
                       if (applyingWidths_ || column < 0 || Stretched(section)) return;
                       applyingWidths_ = true;
                       grid_.Columns(column)->SetWidth(width);
                       applyingWidths_ = false;
                     });
    auto* mouseUp = new TMouseUpFilter([this](QMouseEvent& e) {
      const TMouseButton button = e.button() == Qt::RightButton    ? mbRight
                                  : e.button() == Qt::MiddleButton ? mbMiddle
                                                                   : mbLeft;
      view_.Input([&] { UserInput::MouseUpOnGrid(grid_, button); });
    });
    mouseUp->setParent(Guard());
    Table()->viewport()->installEventFilter(mouseUp);
    Table()->horizontalHeader()->viewport()->installEventFilter(mouseUp);
    // Entered by the keyboard or the program, the grid shows its current cell (a click shows
    // the cell clicked).
    auto* entered = new TFocusInFilter([this](QFocusEvent& e) {
      if (e.reason() != Qt::MouseFocusReason && Table()->currentIndex().isValid())
        Table()->scrollTo(Table()->currentIndex());
    });
    entered->setParent(Guard());
    Table()->installEventFilter(entered);
    auto* cellUp = new TMouseUpFilter([this](QMouseEvent& e) {
      if (e.button() == Qt::LeftButton) CellReleased(e.position().toPoint());
    });
    cellUp->setParent(Guard());
    Table()->viewport()->installEventFilter(cellUp);
    QObject::connect(Table()->horizontalHeader(), &QHeaderView::sectionClicked, Guard(), [this](int section) {
      const int column = model_->GridColumn(section);
      if (column < 0) return;
      view_.Input([&] { UserInput::ClickTitle(grid_, *grid_.Columns(column)); });
    });
    QObject::connect(Table()->verticalHeader(), &QHeaderView::sectionClicked, Guard(),
                     [this](int section) { RowTitleClicked(section); });
    QObject::connect(Table()->selectionModel(), &QItemSelectionModel::currentChanged, Guard(),
                     [this](const QModelIndex& index) { Moved(index); });
    QObject::connect(Table(), &QTableView::clicked, Guard(), [this](const QModelIndex& index) {
      // A multi-select grid marks the row clicked, Ctrl keeping the rows marked before.
      if (const int master = model_->MasterRow(index.row()); master >= 0 && grid_.Options().Contains(dgMultiSelect)) {
        TShiftState shift;
        if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) shift = shift + ssCtrl;
        view_.Input([&] { Application->Deliver(&grid_, [&] { grid_.ClickRow(master + 1, shift); }); });
        if (!view_.Alive()) return;
      }
      const int column = model_->GridColumn(index.column());
      if (column < 0 || !grid_.OnCellClick || model_->MasterRow(index.row()) < 0) return;
      view_.Input([&] { Application->Deliver(&grid_, [&] { grid_.OnCellClick(grid_.Columns(column)); }); });
    });
    QObject::connect(Table(), &QTableView::doubleClicked, Guard(), [this](const QModelIndex& index) {
      if (TColumn* column = ColumnAt(*model_, index); column && column->Editor() == ceMemo) ShowMemo(*column, index);
    });
  }
  // The widget may outlive the grid while the window goes.
  ~TGridBinding() override { Table()->hasFooter = nullptr; }
  TGridTable* Table() const { return static_cast<TGridTable*>(Widget()); }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    const bool all = property.empty();
    if (TGridModel::Reading()) return;
    if (property == "CellText") {
      // What is typed shows in the cell at once.
      Table()->viewport()->update();
      return;
    }
    const int columns = model_->columnCount();
    const bool layout = property == "Columns" || property == "Bands" || property == "Detail";
    if (all || layout || property == "Data" || property == "Expanded") model_->Refresh(all || layout);
    if (property == "ColumnWidths" && !applyingWidths_) {
      applyingWidths_ = true;
      for (int i = 0; i < model_->columnCount(); ++i)
        Table()->setColumnWidth(i, grid_.Columns(model_->GridColumn(i))->Width());
      applyingWidths_ = false;
    }
    if (all || layout || columns != model_->columnCount()) {
      // A column left at its default width is as wide as what it shows and its title, and
      // at least as its field is wide (so an empty result keeps sensible columns), within
      // reason; the last column takes the room left.
      const int charWidth = Table()->fontMetrics().averageCharWidth();
      for (int i = 0; i < model_->columnCount(); ++i) {
        const TColumn& column = *grid_.Columns(model_->GridColumn(i));
        const int width = column.Width();
        if (width != TColumn(grid_).Width()) {
          Table()->setColumnWidth(i, width);
          continue;
        }
        Table()->resizeColumnToContents(i);
        const TField* field = column.Field();
        const int chars =
            field && field->DataType() == ftString && field->Size() > 0 ? std::min(field->Size(), 30) : 10;
        const int buttons = HasButtons(&column) ? column.ButtonCount() * kButtonWidth : 0;
        Table()->setColumnWidth(
            i, std::clamp(std::max(Table()->columnWidth(i), chars * charWidth + 12) + buttons, 64, 320));
      }
      Table()->horizontalHeader()->setStretchLastSection(true);
    }
    if (all || property == "Options") {
      const TGridOptions options = grid_.Options();
      Table()->horizontalHeader()->setVisible(options.Contains(dgTitles));
      Table()->verticalHeader()->setVisible(options.Contains(dgIndicator));
      Table()->setShowGrid(options.Contains(dgColLines) || options.Contains(dgRowLines));
      Table()->setSelectionBehavior(options.Contains(dgRowSelect) ? QAbstractItemView::SelectRows
                                                                  : QAbstractItemView::SelectItems);
      Table()->setSelectionMode(options.Contains(dgMultiSelect) ? QAbstractItemView::ExtendedSelection
                                                                : QAbstractItemView::SingleSelection);
    }
    if (all || layout || property == "Data" || property == "Expanded") Table()->UpdateFooter();
    ShowCurrent();
  }
  bool MovesWithKeys() const override { return true; }
  TFlow Flow() const override { return TFlow::Stretch; }

private:
  // The last shown column takes the room left: its width then follows the window, not the
  // clerk, and is not the column's own (kept for the next opening, whatever size the window
  // had while it was laid out).
  bool Stretched(int section) const {
    QHeaderView* header = Table()->horizontalHeader();
    if (!header->stretchLastSection()) return false;
    for (int visual = header->count() - 1; visual >= 0; --visual) {
      const int logical = header->logicalIndex(visual);
      if (!header->isSectionHidden(logical)) return logical == section;
    }
    return false;
  }
  // The dataset's row and the selected column shown as the current cell.
  void ShowCurrent() {
    TDataSet* dataSet = grid_.DataSet();
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty()) return;
    const QModelIndex index =
        model_->index(model_->ModelRow(dataSet->RecNo() - 1), std::max(0, model_->ModelColumn(grid_.SelectedIndex())));
    if (index == Table()->currentIndex()) return;
    showing_ = true;
    // A grid the clerk is not in keeps its columns where they are (a form's focus column
    // would otherwise open it scrolled away from its first columns); the cell comes into
    // view when the clerk enters the grid.
    const bool keepColumns = !Table()->hasFocus();
    const int left = Table()->horizontalScrollBar()->value();
    Table()->setCurrentIndex(index);
    if (keepColumns) Table()->horizontalScrollBar()->setValue(left);
    showing_ = false;
  }
  // The user moved to another cell: the dataset follows (posting an edited row first, as
  // a scroll does). A detail row is looked at, not moved to.
  void Moved(const QModelIndex& index) {
    if (showing_ || !index.isValid()) return;
    const int master = model_->MasterRow(index.row());
    if (master < 0) return;
    view_.Input([&] {
      Application->Deliver(&grid_, [&] {
        TDataSet* dataSet = grid_.DataSet();
        if (dataSet && dataSet->Active() && dataSet->RecNo() != master + 1) dataSet->SetRecNo(master + 1);
        if (const int column = model_->GridColumn(index.column()); column >= 0) grid_.SelectColumnByUser(column);
      });
    });
    if (!view_.Alive()) return;
    ShowCurrent();
    // The rows' looks follow the dataset's row (the form's painter colours the current one):
    // painted now, not when some later event (the mouse moving on) gets round to it.
    Table()->viewport()->repaint();
  }
  // A click let go over a cell of the current row: its check box ticks, its button or
  // link clicks, its drop-down list opens.
  void CellReleased(const QPoint& position) {
    const QModelIndex index = Table()->indexAt(position);
    TColumn* column = ColumnAt(*model_, index);
    TDataSet* dataSet = grid_.DataSet();
    if (!column || !dataSet || !dataSet->Active() || model_->MasterRow(index.row()) + 1 != dataSet->RecNo()) return;
    const QRect cell = Table()->visualRect(index);
    switch (column->Editor()) {
      case ceCheckBox: view_.Input([&] { UserInput::ToggleCheckCell(grid_, *column); }); break;
      case ceHyperlink: view_.Input([&] { UserInput::ClickCellButton(grid_, *column, 0); }); break;
      case ceButton:
      case ceLookupButton:
        if (const int button = ButtonAt(*column, cell, position.x()); button >= 0)
          view_.Input([&] { UserInput::ClickCellButton(grid_, *column, button); });
        break;
      case ceDropDownList: ShowDropDown(*column, cell); break;
      default: break;
    }
  }
  void ShowDropDown(TColumn& column, const QRect& cell) {
    auto* menu = new QMenu(Table());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const std::string& item : column.DropDownItems())
      QObject::connect(menu->addAction(Q(item)), &QAction::triggered, Guard(),
                       [this, &column, item] { view_.Input([&] { UserInput::ChooseCellItem(grid_, column, item); }); });
    menu->setObjectName(QStringLiteral("ListaColuna"));
    menu->popup(Table()->viewport()->mapToGlobal(cell.bottomLeft()));
  }
  void ShowMemo(TColumn& column, const QModelIndex& index) {
    auto* popup = new TMemoPopup;
    popup->setParent(Table(), Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setObjectName(QStringLiteral("MemoColuna"));
    const TField* field = column.Field();
    const QString text = field ? Q(field->AsString()) : QString();
    popup->setPlainText(text);
    popup->setReadOnly(!grid_.CellEditable());
    if (!popup->isReadOnly())
      popup->closed = [this, &column, text](const QString& now) {
        if (now != text) view_.Input([&] { UserInput::EditCellMemo(grid_, column, S(now)); });
      };
    const QRect cell = Table()->visualRect(index);
    const int width = column.PopupWidth() > 0 ? column.PopupWidth() : cell.width();
    popup->setGeometry(QRect(Table()->viewport()->mapToGlobal(cell.bottomLeft()), QSize(width, 160)));
    popup->show();
  }
  // A master row's title expands or collapses its detail rows.
  void RowTitleClicked(int section) {
    const int master = model_->MasterRow(section);
    if (master < 0 || !model_->Expandable(master)) return;
    view_.Input([&] {
      TDataSet* dataSet = grid_.DataSet();
      Application->Deliver(&grid_, [&] {
        if (dataSet && dataSet->Active() && dataSet->RecNo() != master + 1) dataSet->SetRecNo(master + 1);
      });
      if (dataSet && dataSet->RecNo() == master + 1) UserInput::ToggleExpanded(grid_);
    });
  }

  TDBGrid& grid_;
  QPointer<TGridModel> model_;   // gone with the guard when the form goes
  bool applyingWidths_ = false;  // a width set here is not echoed back
  bool showing_ = false;
};

}  // namespace

std::unique_ptr<TControlBinding> MakeGridBinding(TFormView& view, TDBGrid& grid) {
  return std::make_unique<TGridBinding>(view, grid);
}

}  // namespace recv::ui_qt
