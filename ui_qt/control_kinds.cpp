#include "ui_qt/control_kinds.h"

#include "ui_qt/form_view.h"
#include "ui_qt/grid_model.h"
#include "ui_qt/report_output.h"
#include "ui_qt/vertical_grid_binding.h"

#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/labels.h"
#include "platform/ui/page_control.h"
#include "platform/ui/page_view.h"
#include "platform/ui/user_input.h"
#include "platform/ui/value_edits.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace recv::ui_qt {

namespace {

// Sets a widget's value from the model without its signals coming back as input.
template <class W, class F>
void Quietly(W* widget, F&& set) {
  const QSignalBlocker blocker(widget);
  set(widget);
}

// ---------------------------------------------------------------- windows and containers

class TFormBinding : public TControlBinding {
public:
  TFormBinding(TFormView& view, TForm& form) : TControlBinding(view, form, new QWidget(nullptr, Qt::Window)) {}
  void Apply(std::string_view property) override {
    const bool all = property.empty();
    if (all || property == "Text") Widget()->setWindowTitle(Q(Control().Caption()));
    if (all || property == "Bounds") {
      const TControl& c = Control();
      const QSize natural = NaturalSize().expandedTo(QSize(420, 160));
      Widget()->resize(c.Width() > 0 ? c.Width() : natural.width(), c.Height() > 0 ? c.Height() : natural.height());
    }
    if (property != "Bounds") TControlBinding::Apply(property);
  }
  bool FollowsVisible() const override { return false; }
};

// A panel draws its caption in its middle, behind its controls.
class TPanelWidget : public QFrame {
public:
  QString caption;

protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    if (caption.isEmpty()) return;
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignCenter, caption);
  }
};

class TPanelBinding : public TControlBinding {
public:
  TPanelBinding(TFormView& view, TPanel& panel)
      : TControlBinding(view, panel, new TPanelWidget), panel_(panel) {}
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    auto* frame = static_cast<TPanelWidget*>(Widget());
    if (property.empty() || property == "Text") {
      frame->caption = WithoutAccelerator(panel_.Caption());
      frame->update();
    }
    if (property.empty() || property == "BevelOuter") {
      switch (panel_.BevelOuter()) {
        case bvNone: frame->setFrameStyle(QFrame::NoFrame); break;
        case bvLowered: frame->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
        default: frame->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
      }
    }
  }

private:
  TPanel& panel_;
};

class TGroupBoxBinding : public TControlBinding {
public:
  TGroupBoxBinding(TFormView& view, TGroupBox& box) : TControlBinding(view, box, new QGroupBox) {
    const int title = Widget()->fontMetrics().height();
    Widget()->setContentsMargins(4, title + 4, 4, 4);
  }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    if (property.empty() || property == "Text") static_cast<QGroupBox*>(Widget())->setTitle(Q(Control().Caption()));
  }
};

class TToolBarBinding : public TControlBinding {
public:
  TToolBarBinding(TFormView& view, TWinControl& bar) : TControlBinding(view, bar, new QFrame) {
    static_cast<QFrame*>(Widget())->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  }
  bool FlowsSideways() const override { return true; }
};

class TStatusBarBinding : public TControlBinding {
public:
  TStatusBarBinding(TFormView& view, TStatusBar& bar) : TControlBinding(view, bar, new QLabel), bar_(bar) {
    static_cast<QLabel*>(Widget())->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    QString text = Q(bar_.SimpleText());
    if (!bar_.SimplePanel()) {
      QStringList panels;
      for (int i = 0; i < bar_.PanelCount(); ++i) panels << Q(bar_.PanelText(i));
      text = panels.join(QStringLiteral("  │  "));
    }
    static_cast<QLabel*>(Widget())->setText(text);
  }

private:
  TStatusBar& bar_;
};

class TPageControlBinding : public TControlBinding {
public:
  TPageControlBinding(TFormView& view, TPageControl& pages)
      : TControlBinding(view, pages, new QTabWidget), pages_(pages) {}
  QTabWidget* Tabs() const { return static_cast<QTabWidget*>(Widget()); }
  void AttachChild(TControlBinding& child) override {
    Children().push_back(&child);
    Tabs()->addTab(child.Widget(), WithoutAccelerator(child.Control().Caption()));
  }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    if (property.empty() || property == "ActivePage" || property == "Pages") {
      TTabSheet* active = pages_.ActivePage();
      if (TControlBinding* page = active ? view_.BindingOf(active) : nullptr)
        Quietly(Tabs(), [&](QTabWidget* tabs) { tabs->setCurrentWidget(page->Widget()); });
    }
  }
  // A tab clicked goes through the model: its OnChanging may refuse, an exit may keep the
  // focus in the page left.
  bool MousePressed(QObject* watched, const QPoint& position) override {
    if (watched != Tabs()->tabBar()) return false;
    const int index = Tabs()->tabBar()->tabAt(position);
    if (index < 0) return true;
    for (int i = 0; i < pages_.PageCount(); ++i)
      if (TControlBinding* page = view_.BindingOf(pages_.Pages(i)); page && Tabs()->indexOf(page->Widget()) == index) {
        TTabSheet& sheet = *pages_.Pages(i);
        view_.Input([&] { UserInput::SelectTab(pages_, sheet); });
      }
    return true;
  }
  TFlow Flow() const override { return TFlow::Stretch; }

private:
  TPageControl& pages_;
};

class TTabSheetBinding : public TControlBinding {
public:
  TTabSheetBinding(TFormView& view, TTabSheet& sheet) : TControlBinding(view, sheet, new QWidget), sheet_(sheet) {}
  // Which page shows is the tab widget's business.
  bool FollowsVisible() const override { return false; }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    auto* tabs = TabWidget();
    if (!tabs) return;
    const int index = tabs->indexOf(Widget());
    if (property.empty() || property == "Text") tabs->setTabText(index, WithoutAccelerator(sheet_.Caption()));
    if (property.empty() || property == "TabVisible") tabs->setTabVisible(index, sheet_.TabVisible());
  }

private:
  QTabWidget* TabWidget() const {
    for (QWidget* up = Widget()->parentWidget(); up; up = up->parentWidget())
      if (auto* tabs = qobject_cast<QTabWidget*>(up)) return tabs;
    return nullptr;
  }
  TTabSheet& sheet_;
};

// ---------------------------------------------------------------- texts

class TLabelBinding : public TControlBinding {
public:
  TLabelBinding(TFormView& view, TLabel& label) : TControlBinding(view, label, new QLabel) {}
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    if (property.empty() || property == "Text") static_cast<QLabel*>(Widget())->setText(WithoutAccelerator(Control().Caption()));
  }
  TFlow Flow() const override {
    return dynamic_cast<const TDataAwareControl*>(&Control()) ? TFlow::Field : TFlow::Caption;
  }
};

class TEditBinding : public TControlBinding {
public:
  TEditBinding(TFormView& view, TCustomEdit& edit) : TControlBinding(view, edit, new QLineEdit), edit_(edit) {
    if (dynamic_cast<TCurrencyEdit*>(&edit)) Line()->setAlignment(Qt::AlignRight);
  }
  QLineEdit* Line() const { return static_cast<QLineEdit*>(Widget()); }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    const bool all = property.empty();
    if (all || property == "Text") {
      Quietly(Line(), [&](QLineEdit* line) {
        line->setText(Q(edit_.Text()));
        if (edit_.AllSelected() && edit_.Focused()) line->selectAll();
      });
    }
    if (all || property == "ReadOnly") Line()->setReadOnly(edit_.ReadOnly());
    if (all || property == "MaxLength") Line()->setMaxLength(edit_.MaxLength() > 0 ? edit_.MaxLength() : 32767);
    if (all || property == "PasswordChar") Line()->setEchoMode(edit_.PasswordChar() ? QLineEdit::Password : QLineEdit::Normal);
  }
  // The focus arriving by the keyboard selects the text, so typing replaces it.
  void Focused() override {
    edit_.SelectAll();
    Line()->selectAll();
  }
  bool MousePressed(QObject*, const QPoint&) override {
    edit_.Deselect();  // a click puts the caret in the text
    return false;
  }
  bool MovesWithKeys() const override { return true; }
  void KeyPassedOn(Word) override { edit_.Deselect(); }
  TFlow Flow() const override { return TFlow::Field; }
  // As wide as the text it takes (the field's size, else the edit's limit), within reason.
  QSize NaturalSize() const override {
    const auto* bound = dynamic_cast<const TDataAwareControl*>(&edit_);
    const TField* field = bound ? bound->Field() : nullptr;
    int chars = field && field->DataType() == ftString ? field->Size() : edit_.MaxLength();
    if (field && field->DataType() != ftString) chars = 14;
    const int width = chars > 0 ? std::clamp(chars, 4, 60) * Line()->fontMetrics().averageCharWidth() + 16 : 200;
    return {width, Line()->sizeHint().height()};
  }

private:
  TCustomEdit& edit_;
};

class TMemoBinding : public TControlBinding {
public:
  TMemoBinding(TFormView& view, TMemo& memo) : TControlBinding(view, memo, new QPlainTextEdit), memo_(memo) {}
  QPlainTextEdit* Text() const { return static_cast<QPlainTextEdit*>(Widget()); }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    const bool all = property.empty();
    if (all || property == "Text")
      Quietly(Text(), [&](QPlainTextEdit* text) {
        text->setPlainText(Q(memo_.Text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        text->moveCursor(QTextCursor::End);
      });
    if (all || property == "ReadOnly") Text()->setReadOnly(memo_.ReadOnly());
    if (all || property == "WordWrap")
      Text()->setLineWrapMode(memo_.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  }
  bool MovesWithKeys() const override { return true; }
  void KeyPassedOn(Word) override { memo_.Deselect(); }
  TFlow Flow() const override { return TFlow::Stretch; }

private:
  TMemo& memo_;
};

// ---------------------------------------------------------------- buttons and choices

// A click of the widget is the user's click of the control; the widget then shows the
// model's state again (a refused toggle leaves the box as it was).
template <class W>
class TClickBinding : public TControlBinding {
public:
  TClickBinding(TFormView& view, TControl& control, W* widget) : TControlBinding(view, control, widget) {
    QObject::connect(widget, &W::clicked, Guard(), [this] {
      view_.Input([this] { UserInput::Click(Control()); });
      if (view_.Alive()) Apply("");
    });
  }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    auto* widget = static_cast<W*>(Widget());
    if (property.empty() || property == "Text") widget->setText(Q(Control().Caption()));
    Quietly(widget, [&](W* w) { ShowState(*w); });
  }
  TFlow Flow() const override { return TFlow::Field; }

protected:
  virtual void ShowState(W&) {}
};

class TButtonBinding : public TClickBinding<QPushButton> {
public:
  TButtonBinding(TFormView& view, TButton& button) : TClickBinding(view, button, new QPushButton) {}
};

class TSpeedButtonBinding : public TClickBinding<QToolButton> {
public:
  TSpeedButtonBinding(TFormView& view, TSpeedButton& button)
      : TClickBinding(view, button, new QToolButton), button_(button) {
    static_cast<QToolButton*>(Widget())->setToolButtonStyle(Qt::ToolButtonTextOnly);
  }

protected:
  void ShowState(QToolButton& widget) override {
    widget.setAutoRaise(button_.Flat());
    widget.setCheckable(button_.Down());
    widget.setChecked(button_.Down());
  }

private:
  TSpeedButton& button_;
};

class TCheckBoxBinding : public TClickBinding<QCheckBox> {
public:
  TCheckBoxBinding(TFormView& view, TCheckBox& box) : TClickBinding(view, box, new QCheckBox), box_(box) {}

protected:
  void ShowState(QCheckBox& widget) override {
    widget.setTristate(box_.AllowGrayed() || box_.State() == cbGrayed);
    widget.setCheckState(box_.State() == cbChecked   ? Qt::Checked
                         : box_.State() == cbGrayed ? Qt::PartiallyChecked
                                                    : Qt::Unchecked);
  }

private:
  TCheckBox& box_;
};

class TRadioButtonBinding : public TClickBinding<QRadioButton> {
public:
  TRadioButtonBinding(TFormView& view, TRadioButton& button)
      : TClickBinding(view, button, new QRadioButton), button_(button) {
    static_cast<QRadioButton*>(Widget())->setAutoExclusive(false);
  }

protected:
  void ShowState(QRadioButton& widget) override { widget.setChecked(button_.Checked()); }

private:
  TRadioButton& button_;
};

class TRadioGroupBinding : public TControlBinding {
public:
  TRadioGroupBinding(TFormView& view, TRadioGroup& group)
      : TControlBinding(view, group, new QGroupBox), group_(group), buttons_(new QButtonGroup(Guard())) {
    buttons_->setExclusive(false);
    new QGridLayout(Widget());
    QObject::connect(buttons_, &QButtonGroup::idClicked, Guard(), [this](int index) {
      const std::string item = group_.Items()[index];
      view_.Input([&] { UserInput::ChooseItem(group_, item); });
      if (view_.Alive()) Apply("ItemIndex");
    });
  }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    auto* box = static_cast<QGroupBox*>(Widget());
    if (property.empty() || property == "Text") box->setTitle(WithoutAccelerator(group_.Caption()));
    if (property.empty() || property == "Items" || property == "Columns") Rebuild();
    const auto buttons = buttons_->buttons();
    for (QAbstractButton* button : buttons)
      Quietly(button, [&](QAbstractButton* b) { b->setChecked(buttons_->id(b) == group_.ItemIndex()); });
  }
  TFlow Flow() const override { return TFlow::Field; }

private:
  void Rebuild() {
    for (QAbstractButton* button : buttons_->buttons()) delete button;
    auto* grid = static_cast<QGridLayout*>(Widget()->layout());
    const int columns = std::max(1, group_.Columns());
    const int count = group_.Items().Count();
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
      auto* button = new QRadioButton(WithoutAccelerator(group_.Items()[i]), Widget());
      button->setFocusPolicy(Qt::NoFocus);
      button->setAutoExclusive(false);
      buttons_->addButton(button, i);
      grid->addWidget(button, i % std::max(rows, 1), i / std::max(rows, 1));
    }
  }

  TRadioGroup& group_;
  QButtonGroup* buttons_;
};

class TComboBinding : public TControlBinding {
public:
  TComboBinding(TFormView& view, TComboBox& combo) : TControlBinding(view, combo, new QComboBox), combo_(combo) {
    QObject::connect(Combo(), &QComboBox::activated, Guard(), [this](int index) {
      const std::string item = combo_.Items()[index];
      view_.Input([&] { UserInput::ChooseItem(combo_, item); });
      if (view_.Alive()) Apply("ItemIndex");
    });
  }
  QComboBox* Combo() const { return static_cast<QComboBox*>(Widget()); }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    const bool all = property.empty();
    if (all || property == "Style") {
      Combo()->setEditable(combo_.Style() != csDropDownList);
      if (Combo()->lineEdit()) Combo()->lineEdit()->setFocusPolicy(Qt::NoFocus);
    }
    if (all || property == "Items" || property == "Style")
      Quietly(Combo(), [&](QComboBox* box) {
        box->clear();
        for (int i = 0; i < combo_.Items().Count(); ++i) box->addItem(Q(combo_.Items()[i]));
      });
    Quietly(Combo(), [&](QComboBox* box) {
      box->setCurrentIndex(combo_.ItemIndex());
      if (box->isEditable()) box->setEditText(Q(combo_.Text()));
    });
  }
  bool MovesWithKeys() const override { return true; }
  TFlow Flow() const override { return TFlow::Field; }

private:
  TComboBox& combo_;
};

// The lookup combo's list is read when it drops down, since the list dataset may change.
class TLookupComboWidget : public QComboBox {
public:
  std::function<void()> beforePopup;

protected:
  void showPopup() override {
    if (beforePopup) beforePopup();
    QComboBox::showPopup();
  }
};

class TLookupComboBinding : public TControlBinding {
public:
  TLookupComboBinding(TFormView& view, TDBLookupComboBox& combo)
      : TControlBinding(view, combo, new TLookupComboWidget), combo_(combo) {
    Combo()->beforePopup = [this] { Fill(); };
    QObject::connect(Combo(), &QComboBox::activated, Guard(), [this](int index) {
      const std::string item = S(Combo()->itemText(index));
      view_.Input([&] {
        if (UserInput::Focus(combo_)) Application->Deliver(&combo_, [&] { combo_.ChooseItem(item); });
      });
      if (view_.Alive()) Apply("Text");
    });
  }
  TLookupComboWidget* Combo() const { return static_cast<TLookupComboWidget*>(Widget()); }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    if (property.empty() || property == "Text") Fill();
  }
  bool MovesWithKeys() const override { return true; }
  TFlow Flow() const override { return TFlow::Field; }

private:
  void Fill() {
    Quietly(Combo(), [&](QComboBox* box) {
      box->clear();
      for (const std::string& item : combo_.ListItems()) box->addItem(Q(item));
      box->setCurrentIndex(box->findText(Q(combo_.Text())));
    });
  }
  TDBLookupComboBox& combo_;
};

// ---------------------------------------------------------------- grid

class TGridBinding : public TControlBinding {
public:
  TGridBinding(TFormView& view, TDBGrid& grid)
      : TControlBinding(view, grid, new QTableView), grid_(grid), model_(new TGridModel(grid)) {
    model_->setParent(Guard());
    Table()->setModel(model_);
    Table()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table()->setSelectionMode(QAbstractItemView::SingleSelection);
    Table()->verticalHeader()->setDefaultSectionSize(Table()->fontMetrics().height() + 6);
    Table()->horizontalHeader()->setSectionsClickable(true);
    for (QWidget* part : {static_cast<QWidget*>(Table()->viewport()), static_cast<QWidget*>(Table()->horizontalHeader())})
      part->setFocusPolicy(Qt::NoFocus);
    QObject::connect(Table()->horizontalHeader(), &QHeaderView::sectionClicked, Guard(), [this](int section) {
      const int column = model_->GridColumn(section);
      if (column < 0) return;
      view_.Input([&] { UserInput::ClickTitle(grid_, *grid_.Columns(column)); });
    });
    QObject::connect(Table()->selectionModel(), &QItemSelectionModel::currentChanged, Guard(),
                     [this](const QModelIndex& index) { Moved(index); });
    QObject::connect(Table(), &QTableView::clicked, Guard(), [this](const QModelIndex& index) {
      const int column = model_->GridColumn(index.column());
      if (column < 0 || !grid_.OnCellClick) return;
      view_.Input([&] { Application->Deliver(&grid_, [&] { grid_.OnCellClick(grid_.Columns(column)); }); });
    });
  }
  QTableView* Table() const { return static_cast<QTableView*>(Widget()); }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    const bool all = property.empty();
    if (TGridModel::Reading()) return;
    const int columns = model_->columnCount();
    if (all || property == "Columns" || property == "Data") model_->Refresh(all || property == "Columns");
    if (all || property == "Columns" || columns != model_->columnCount()) {
      // A column left at its default width is as wide as what it shows, within reason.
      for (int i = 0; i < model_->columnCount(); ++i) {
        const int width = grid_.Columns(model_->GridColumn(i))->Width();
        if (width == TColumn(grid_).Width()) Table()->resizeColumnToContents(i);
        Table()->setColumnWidth(i, width != TColumn(grid_).Width() ? width : std::clamp(Table()->columnWidth(i), 64, 320));
      }
    }
    if (all || property == "Options") {
      const TGridOptions options = grid_.Options();
      Table()->horizontalHeader()->setVisible(options.Contains(dgTitles));
      Table()->verticalHeader()->setVisible(options.Contains(dgIndicator));
      Table()->setShowGrid(options.Contains(dgColLines) || options.Contains(dgRowLines));
      Table()->setSelectionBehavior(options.Contains(dgRowSelect) ? QAbstractItemView::SelectRows
                                                                  : QAbstractItemView::SelectItems);
    }
    ShowCurrent();
  }
  bool MovesWithKeys() const override { return true; }
  TFlow Flow() const override { return TFlow::Stretch; }

private:
  // The dataset's row and the selected column shown as the current cell.
  void ShowCurrent() {
    TDataSet* dataSet = grid_.DataSet();
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty()) return;
    const QModelIndex index = model_->index(dataSet->RecNo() - 1, std::max(0, model_->ModelColumn(grid_.SelectedIndex())));
    if (index == Table()->currentIndex()) return;
    showing_ = true;
    Table()->setCurrentIndex(index);
    showing_ = false;
  }
  // The user moved to another cell: the dataset follows (posting an edited row first, as
  // a scroll does).
  void Moved(const QModelIndex& index) {
    if (showing_ || !index.isValid()) return;
    view_.Input([&] {
      Application->Deliver(&grid_, [&] {
        TDataSet* dataSet = grid_.DataSet();
        if (dataSet && dataSet->Active() && dataSet->RecNo() != index.row() + 1) dataSet->SetRecNo(index.row() + 1);
        if (const int column = model_->GridColumn(index.column()); column >= 0) grid_.SetSelectedIndex(column);
      });
    });
    if (view_.Alive()) ShowCurrent();
  }

  TDBGrid& grid_;
  TGridModel* model_;
  bool showing_ = false;
};

// ---------------------------------------------------------------- report preview

// A page view: the document's current page at its zoom.
class TPageViewBinding : public TControlBinding {
public:
  TPageViewBinding(TFormView& view, TPageView& pageView)
      : TControlBinding(view, pageView, new QScrollArea), pageView_(pageView), page_(new QLabel) {
    auto* area = static_cast<QScrollArea*>(Widget());
    area->setAlignment(Qt::AlignCenter);
    area->setBackgroundRole(QPalette::Dark);
    area->setWidget(page_);
  }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    if (property.empty() || property == "Document" || property == "Page" || property == "Zoom") ShowPage();
  }
  TFlow Flow() const override { return TFlow::Stretch; }

private:
  void ShowPage() {
    const int page = pageView_.Page();
    const QImage image =
        page > 0 ? PageImage(pageView_.Document(), page - 1, 96.0 * pageView_.Zoom() / 100.0) : QImage();
    page_->setPixmap(QPixmap::fromImage(image));
    page_->adjustSize();
  }
  TPageView& pageView_;
  QLabel* page_;
};

// ---------------------------------------------------------------- the table

using TFactory = std::function<std::unique_ptr<TControlBinding>(TFormView&, TControl&)>;

struct TKind {
  std::function<bool(TControl&)> matches;
  TFactory make;
};

template <class C, class B>
TKind Kind() {
  return {[](TControl& c) { return dynamic_cast<C*>(&c) != nullptr; },
          [](TFormView& v, TControl& c) -> std::unique_ptr<TControlBinding> {
            return std::make_unique<B>(v, dynamic_cast<C&>(c));
          }};
}

// The most particular kind first: the first that matches makes the widget.
const std::vector<TKind>& Kinds() {
  static const std::vector<TKind> kinds{
      Kind<TPageView, TPageViewBinding>(),
      Kind<TForm, TFormBinding>(),
      Kind<TDBGrid, TGridBinding>(),
      Kind<TDBVerticalGrid, TVerticalGridBinding>(),
      Kind<TPageControl, TPageControlBinding>(),
      Kind<TTabSheet, TTabSheetBinding>(),
      Kind<TDBLookupComboBox, TLookupComboBinding>(),
      Kind<TComboBox, TComboBinding>(),
      Kind<TRadioGroup, TRadioGroupBinding>(),
      Kind<TRadioButton, TRadioButtonBinding>(),
      Kind<TCheckBox, TCheckBoxBinding>(),
      Kind<TMemo, TMemoBinding>(),
      Kind<TCustomEdit, TEditBinding>(),
      Kind<TSpeedButton, TSpeedButtonBinding>(),
      Kind<TButton, TButtonBinding>(),
      Kind<TLabel, TLabelBinding>(),
      Kind<TToolBar, TToolBarBinding>(),
      Kind<TStatusBar, TStatusBarBinding>(),
      Kind<TGroupBox, TGroupBoxBinding>(),
      Kind<TPanel, TPanelBinding>(),
  };
  return kinds;
}

// Controls of no kind above: a container, or a caption.
class TAnyControlBinding : public TControlBinding {
public:
  TAnyControlBinding(TFormView& view, TControl& control)
      : TControlBinding(view, control, dynamic_cast<TWinControl*>(&control) ? static_cast<QWidget*>(new QFrame)
                                                                              : new QLabel) {}
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    if (auto* label = qobject_cast<QLabel*>(Widget()); label && (property.empty() || property == "Text"))
      label->setText(WithoutAccelerator(Control().Caption()));
  }
};

}  // namespace

std::unique_ptr<TControlBinding> MakeBinding(TFormView& view, TControl& control) {
  for (const TKind& kind : Kinds())
    if (kind.matches(control)) return kind.make(view, control);
  return std::make_unique<TAnyControlBinding>(view, control);
}

}  // namespace recv::ui_qt
