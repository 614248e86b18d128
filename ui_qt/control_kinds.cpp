/*
 * Turns the controls of a form model into Qt widgets and keeps the two in step. Changes of the
 * model arrive through Apply with a property's name, the empty name standing for a full refresh,
 * and are written with the widget's signals blocked where they could come back as input. What the
 * user does goes the other way, through view_.Input into the model, and the widget is then redrawn
 * from whatever the model accepted. MakeBinding picks the binding from an ordered table in which
 * the first match wins, with a plain frame or label as the fallback.
 */
#include "ui_qt/control_kinds.h"

#include "ui_qt/form_view.h"
#include "ui_qt/grid_binding.h"
#include "ui_qt/report_output.h"
#include "ui_qt/vertical_grid_binding.h"

#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/labels.h"
#include "platform/ui/list_view.h"
#include "platform/ui/page_control.h"
#include "platform/ui/page_view.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/string_grid.h"
#include "platform/ui/user_input.h"
#include "platform/ui/value_edits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcutEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

namespace recv::ui_qt {

namespace {

// An icon of the theme by its freedesktop name; the style's own for the message icons when
// the theme has none.
QIcon ThemeIcon(const std::string& name) {
  const QString themed = Q(name);
  if (QIcon::hasThemeIcon(themed)) return QIcon::fromTheme(themed);
  QStyle* style = QApplication::style();
  if (name == "dialog-error") return style->standardIcon(QStyle::SP_MessageBoxCritical);
  if (name == "dialog-warning") return style->standardIcon(QStyle::SP_MessageBoxWarning);
  if (name == "dialog-information") return style->standardIcon(QStyle::SP_MessageBoxInformation);
  // A name found in neither place gives a null icon. The speed button tests for that and then
  // shows its caption alone.
  return {};
}

// Sets a widget's value from the model without its signals coming back as input.
template <class W, class F>
void Quietly(W* widget, F&& set) {
  // The blocker puts back the earlier blocking state when it leaves scope, so nested calls do no
  // harm to each other. Without it, setText on an edit would emit cursorPositionChanged, and the
  // handler would write the widget's caret into the model in the middle of an update.
  const QSignalBlocker blocker(widget);
  set(widget);
}

// ---------------------------------------------------------------- windows and containers

class TFormBinding : public TControlBinding {
public:
  // Qt::Window makes this a top-level window, where the other kinds here make widgets meant to sit
  // inside a parent.
  TFormBinding(TFormView& view, TForm& form) : TControlBinding(view, form, new QWidget(nullptr, Qt::Window)) {}
  void Apply(std::string_view property) override {
    const bool all = property.empty();
    if (all || property == "Text") Widget()->setWindowTitle(Q(Control().Caption()));
    // Width and height fall back separately. A form of width 300 and height 0 whose natural size
    // is 200 by 100 opens at 300 by 160, the height coming from the 420 by 160 minimum.
    if (all || property == "Bounds") {
      const TControl& c = Control();
      const QSize natural = NaturalSize().expandedTo(QSize(420, 160));
      Widget()->resize(c.Width() > 0 ? c.Width() : natural.width(), c.Height() > 0 ? c.Height() : natural.height());
    }
    // A change of Bounds by itself stops here, since the window has just been sized; any other
    // name, the empty one included, goes on to the base class.
    if (property != "Bounds") TControlBinding::Apply(property);
  }
  bool FollowsVisible() const override { return false; }
};

// A panel draws its caption in its middle, behind its controls.
class TPanelWidget : public QFrame {
public:
  // A plain field: setting it repaints nothing, so whoever changes it must call update()
  // afterwards, as TPanelBinding does.
  QString caption;

protected:
  void paintEvent(QPaintEvent* event) override {
    // The frame is painted first so that the caption lies over it. Qt paints child widgets after
    // their parent, which is why the controls cover the caption and not the reverse.
    QFrame::paintEvent(event);
    if (caption.isEmpty()) return;
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignCenter, caption);
  }
};

class TPanelBinding : public TControlBinding {
public:
  TPanelBinding(TFormView& view, TPanel& panel) : TControlBinding(view, panel, new TPanelWidget), panel_(panel) {}
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    // The cast holds because the constructor gave the base class a TPanelWidget; the other
    // bindings here rely on their own constructors in the same way.
    auto* frame = static_cast<TPanelWidget*>(Widget());
    if (property.empty() || property == "Text") {
      frame->caption = WithoutAccelerator(panel_.Caption());
      frame->update();
    }
    if (property.empty() || property == "BevelOuter") {
      // A bevel that is neither none nor lowered is drawn raised, so an unexpected value still
      // gives a visible frame.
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
    // The title is drawn inside the box's own area, so the top margin leaves room for it: with a
    // font 15 pixels high the margins are 4, 19, 4 and 4, and the contents begin below the title.
    const int title = Widget()->fontMetrics().height();
    Widget()->setContentsMargins(4, title + 4, 4, 4);
  }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    if (property.empty() || property == "Text") static_cast<QGroupBox*>(Widget())->setTitle(Q(Control().Caption()));
  }
};

// A toolbar draws a separator where its buttons change group (editing, finding, printing,
// leaving), told by their icons.
class TToolBarWidget : public QFrame {
public:
  // Asked again at each paint rather than stored, so the lines follow buttons that moved, appeared
  // or were hidden since the last one. Left empty, no line is drawn.
  std::function<std::vector<int>()> separators;

protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    if (!separators) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    // The line stops short of both edges: in a bar 38 pixels high it runs from y 6 to y 31.
    for (int x : separators()) painter.drawLine(x, 6, x, height() - 7);
  }
};

// Gives the group number of an icon name, or 0 for a name outside the list. Separators treats 0 as
// belonging nowhere, so a new icon gets no line beside it until it is entered here.
int IconGroup(const std::string& icon) {
  static const std::pair<const char*, int> groups[] = {
      {"document-new", 1}, {"document-properties", 1}, {"edit-delete", 1},    {"document-save", 1},
      {"edit-find", 2},    {"edit-find-replace", 2},   {"document-print", 3}, {"application-exit", 4},
  };
  for (const auto& [name, group] : groups)
    if (icon == name) return group;
  return 0;
}

class TToolBarBinding : public TControlBinding {
public:
  TToolBarBinding(TFormView& view, TWinControl& bar) : TControlBinding(view, bar, new TToolBarWidget) {
    auto* frame = static_cast<TToolBarWidget*>(Widget());
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // The widget calls back into this binding while painting, so the binding has to exist for as
    // long as the widget can be painted.
    frame->separators = [this] { return Separators(); };
  }
  // Returns the x positions of the lines by comparing each visible button with its left neighbour.
  // With New at 0, Save at 50, Find at 100 and Print at 150 the groups are 1, 1, 2 and 3, which
  // gives lines at 99 and 149.
  std::vector<int> Separators() {
    std::vector<std::pair<int, TControlBinding*>> buttons;
    for (TControlBinding* child : Children())
      if (dynamic_cast<TSpeedButton*>(&child->Control()) && child->Widget() && child->Widget()->isVisible())
        buttons.emplace_back(child->Widget()->x(), child);
    // Neighbours on the screen are what count, whatever order Children() holds them in, so the
    // buttons are sorted by x before they are compared.
    std::sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> at;
    for (std::size_t i = 1; i < buttons.size(); ++i) {
      // The static casts rely on the collecting loop above, which kept a child only if its control
      // was a TSpeedButton.
      const int before = IconGroup(static_cast<TSpeedButton&>(buttons[i - 1].second->Control()).IconName());
      const int group = IconGroup(static_cast<TSpeedButton&>(buttons[i].second->Control()).IconName());
      // Both groups must be known and different. The line goes one pixel left of the later button,
      // in the bar itself, because a child widget would paint over it.
      if (before && group && before != group) at.push_back(buttons[i].first - 1);
    }
    return at;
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
    // With SimplePanel off the panels are joined into one text, so panels \"A\" and \"B\" read as
    // A, a vertical bar, B. The text is put together again whatever property changed, which spares
    // this class a list of names.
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
  // addTab moves the child's widget into the tab widget. From then on TTabSheetBinding can find
  // its tab by walking up its parents; until then it has nowhere to write its caption, so the
  // caption is given here.
  void AttachChild(TControlBinding& child) override {
    Children().push_back(&child);
    Tabs()->addTab(child.Widget(), WithoutAccelerator(child.Control().Caption()));
  }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    if (property.empty() || property == "ActivePage" || property == "Pages") {
      TTabSheet* active = pages_.ActivePage();
      // There may be no active page, or one with no binding yet; the tab shown then stays as it
      // is. Signals are blocked since this change comes from the model.
      if (TControlBinding* page = active ? view_.BindingOf(active) : nullptr)
        Quietly(Tabs(), [&](QTabWidget* tabs) { tabs->setCurrentWidget(page->Widget()); });
    }
  }
  // A tab clicked goes through the model: its OnChanging may refuse, an exit may keep the
  // focus in the page left.
  bool MousePressed(QObject* watched, const QPoint& position) override {
    if (watched != Tabs()->tabBar()) return false;
    // tabAt counts the widget's tabs, while Pages counts the model's pages. The two are paired
    // below through the page's widget, so the numbering need not agree.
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
    // Before the page has been added to a tab widget there is no tab to name or hide, so the rest
    // is left for a later Apply.
    if (!tabs) return;
    const int index = tabs->indexOf(Widget());
    if (property.empty() || property == "Text") tabs->setTabText(index, WithoutAccelerator(sheet_.Caption()));
    if (property.empty() || property == "TabVisible") tabs->setTabVisible(index, sheet_.TabVisible());
  }

private:
  // QTabWidget keeps its pages in an inner stacked widget, so the immediate parent of a page is
  // not the tab widget and the search has to climb.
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
  TLabelBinding(TFormView& view, TLabel& label) : TControlBinding(view, label, new QLabel), label_(label) {}
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    auto* text = static_cast<QLabel*>(Widget());
    if (property.empty() || property == "Text") text->setText(WithoutAccelerator(Control().Caption()));
    // Wrapped text starts at the top, where a reader expects its first line; a text of one line is
    // centred in the label's height.
    if (property.empty() || property == "WordWrap") {
      text->setWordWrap(label_.WordWrap());
      text->setAlignment(label_.WordWrap() ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
    }
  }
  // A label that also shows data counts as a field in the layout, and a plain one as a caption.
  // The dynamic_cast asks the control itself, since the same binding class serves both.
  TFlow Flow() const override {
    return dynamic_cast<const TDataAwareControl*>(&Control()) ? TFlow::Field : TFlow::Caption;
  }

private:
  TLabel& label_;
};

// A stock icon of the desktop's theme.
class TImageBinding : public TControlBinding {
public:
  TImageBinding(TFormView& view, TImage& image) : TControlBinding(view, image, new QLabel), image_(image) {}
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    // Bounds matters here as well as the icon's name, because the pixmap is made to the size of
    // the control.
    if (!property.empty() && property != "IconName" && property != "Bounds") return;
    // The icon is square, so the shorter side decides: 48 by 32 gives 32. The floor of 16 also
    // covers a control with no size yet, which would otherwise ask for an empty pixmap.
    const int side = std::max(16, std::min(image_.Width(), image_.Height()));
    static_cast<QLabel*>(Widget())->setPixmap(ThemeIcon(image_.IconName()).pixmap(side, side));
  }

private:
  TImage& image_;
};

// A progress bar; the desktop draws it at the pending-messages step that follows a move.
class TProgressBarBinding : public TControlBinding {
public:
  TProgressBarBinding(TFormView& view, TProgressBar& bar) : TControlBinding(view, bar, new QProgressBar), bar_(bar) {}
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    auto* progress = static_cast<QProgressBar*>(Widget());
    // The range goes first and the position is set again after it, because QProgressBar ignores a
    // value outside its range. Going from 0..10 to 0..500 with the position at 300, the opposite
    // order would lose the 300.
    if (property.empty() || property == "Range") progress->setRange(bar_.Min(), bar_.Max());
    if (property.empty() || property == "Range" || property == "Position") progress->setValue(bar_.Position());
  }
  TFlow Flow() const override { return TFlow::Field; }

private:
  TProgressBar& bar_;
};

// A grid of texts: read-only cells, no headers (fixed rows are rows of the grid), whole rows
// selected when the grid says so; a row the user selects goes back to the grid's Row.
class TStringGridBinding : public TControlBinding {
public:
  TStringGridBinding(TFormView& view, TStringGrid& grid) : TControlBinding(view, grid, new QTableWidget), grid_(grid) {
    Table()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table()->horizontalHeader()->hide();
    Table()->verticalHeader()->hide();
    Table()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Qt reports row -1 when no cell is current, and a move between columns repeats the same row;
    // neither is passed on, so the model hears of real row changes alone.
    QObject::connect(Table(), &QTableWidget::currentCellChanged, Table(), [this](int row, int, int, int) {
      if (row >= 0 && row != grid_.Row()) view_.Input([&] { grid_.SetRow(row); });
    });
  }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    QTableWidget* table = Table();
    // Blocked for the whole update: changing the row count can move the current cell, and the
    // handler above would then write that passing row into the grid before the grid's own Row is
    // shown.
    const QSignalBlocker quiet(table);
    if (property.empty() || property == "Layout") {
      table->setColumnCount(grid_.ColCount());
      table->setRowCount(grid_.RowCount());
      for (int c = 0; c < grid_.ColCount(); ++c) table->setColumnWidth(c, grid_.ColWidths(c));
      table->verticalHeader()->setDefaultSectionSize(grid_.DefaultRowHeight());
      table->verticalHeader()->setMinimumSectionSize(1);
      table->setSelectionBehavior(grid_.RowSelect() ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    }
    if (property.empty() || property == "Layout" || property == "Cells")
      for (int r = 0; r < grid_.RowCount(); ++r)
        for (int c = 0; c < grid_.ColCount(); ++c) {
          // The model takes column then row, the table row then column, so the arguments are
          // swapped on purpose.
          const QString text = QString::fromStdString(grid_.Cells(c, r));
          // QTableWidget starts with no item objects. One is made the first time a cell is filled,
          // the table then owns it, and later updates change its text in place.
          if (QTableWidgetItem* item = table->item(r, c))
            item->setText(text);
          else
            table->setItem(r, c, new QTableWidgetItem(text));
        }
    // A Row at or past the row count, as in an empty grid, is not shown. The rows have to be laid
    // out before this point, or the cell would not exist yet.
    if ((property.empty() || property == "Layout" || property == "Row") && grid_.Row() < grid_.RowCount())
      table->setCurrentCell(grid_.Row(), 0);
  }
  TFlow Flow() const override { return TFlow::Stretch; }

private:
  QTableWidget* Table() const { return static_cast<QTableWidget*>(Widget()); }
  TStringGrid& grid_;
};

// The characters an edit mask shows: its first part, without the case and blank marks;
// "\\" shows the character after it.
int MaskLength(const std::string& mask) {
  // Counts up to the first unescaped semicolon. \"99.999.999/9999-99;1\" gives 18. In
  // \"!\\(99\\)9\" the mark is skipped and each escaped bracket counts once, which gives 5.
  int length = 0;
  for (std::size_t i = 0; i < mask.size() && mask[i] != ';'; ++i) {
    if (mask[i] == '!' || mask[i] == '>' || mask[i] == '<') continue;
    // The step over the backslash comes after the test for marks and before the loop tests for a
    // semicolon again, so an escaped mark or semicolon counts as a shown character. A backslash
    // that ends the mask counts as itself.
    if (mask[i] == '\\' && i + 1 < mask.size()) ++i;
    // The text is UTF-8: bytes of the form 10xxxxxx continue a character already counted, so an
    // accented letter of two bytes adds one.
    if ((static_cast<unsigned char>(mask[i]) & 0xC0) != 0x80) ++length;
  }
  return length;
}

// Positions in characters (the model's) and in UTF-16 units (Qt's).
int Utf16Index(const QString& text, int chars) {
  // A character outside the basic plane takes two units, a high surrogate and a low one. In a text
  // of a, an emoji and b, character position 2 is unit 3. A position past the end stops at the
  // text's length, and a negative one gives 0.
  int i = 0;
  for (; chars > 0 && i < text.size(); --chars) i += text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
  return i;
}
int CharIndex(const QString& text, int utf16) {
  // The inverse of Utf16Index: the units before the position are turned into whole code points and
  // counted, so unit 3 of the same text is character 2.
  return static_cast<int>(QStringView(text).left(utf16).toUcs4().size());
}

// The caret and the selection are the model's: keys move them there and the widget shows
// them; what the mouse selects in the widget goes back to the model.
class TEditBinding : public TControlBinding {
public:
  TEditBinding(TFormView& view, TCustomEdit& edit) : TControlBinding(view, edit, new QLineEdit), edit_(edit) {
    if (dynamic_cast<TCurrencyEdit*>(&edit)) Line()->setAlignment(Qt::AlignRight);
    // Both signals are needed: a caret moved with nothing selected changes no selection, and a
    // selection can change without the caret's signal telling its extent. Guard() is the
    // connections' context, so they end when it is destroyed.
    QObject::connect(Line(), &QLineEdit::selectionChanged, Guard(), [this] { SelectedInWidget(); });
    QObject::connect(Line(), &QLineEdit::cursorPositionChanged, Guard(), [this] { SelectedInWidget(); });
  }
  QLineEdit* Line() const { return static_cast<QLineEdit*>(Widget()); }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    const bool all = property.empty();
    if (all || property == "Text") Quietly(Line(), [&](QLineEdit* line) { line->setText(Q(edit_.Text())); });
    // setText leaves the caret at the end of the text, so the model's caret and selection are
    // shown again after each change of text, even when they did not change themselves.
    if (all || property == "Text" || property == "Selection") ShowSelection();
    if (all || property == "ReadOnly") Line()->setReadOnly(edit_.ReadOnly());
    // Zero in the model means no limit; QLineEdit has no such value, so it gets 32767, its own
    // default.
    if (all || property == "MaxLength") Line()->setMaxLength(edit_.MaxLength() > 0 ? edit_.MaxLength() : 32767);
    if (all || property == "PasswordChar")
      Line()->setEchoMode(edit_.PasswordChar() ? QLineEdit::Password : QLineEdit::Normal);
  }
  // The focus arriving by the keyboard selects the text, so typing replaces it.
  void Focused() override { edit_.SelectAll(); }
  TFlow Flow() const override { return TFlow::Field; }
  // As wide as the text it takes: its edit mask ("99.999.999/9999-99" shows a CNPJ's 18
  // characters), else the field's display format or size, else the edit's limit, within
  // reason; measured in digits, the widest characters a field usually holds.
  QSize NaturalSize() const override {
    const auto* bound = dynamic_cast<const TDataAwareControl*>(&edit_);
    const TField* field = bound ? bound->Field() : nullptr;
    const auto* masked = dynamic_cast<const TMaskEdit*>(&edit_);
    // The field's mask comes before the control's own, and a mask of either kind outweighs the
    // sizes worked out below.
    const std::string mask = field && !field->EditMask.empty() ? field->EditMask : masked ? masked->EditMask() : "";
    int chars = field && field->DataType() == ftString ? field->Size() : edit_.MaxLength();
    // A field that is not a string says nothing useful by its size, so its display format is
    // measured instead, with at least 14 characters; a field with no format gets those 14.
    if (field && field->DataType() != ftString) chars = std::max(14, static_cast<int>(field->DisplayFormat.size()));
    if (!mask.empty()) chars = MaskLength(mask);
    const QFontMetrics metrics = Line()->fontMetrics();
    const int digit = std::max(metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('0')));
    // With digits 8 pixels wide, 40 characters give 336 pixels. One character is raised to 4 and
    // gives 48, 255 are cut to 60 and give 496, and no known length gives a flat 200.
    const int width = chars > 0 ? std::clamp(chars, 4, 60) * digit + 16 : 200;
    return {width, Line()->sizeHint().height()};
  }

private:
  void ShowSelection() {
    Quietly(Line(), [&](QLineEdit* line) {
      const QString text = line->text();
      // Both ends are converted separately, because a selected character may take two units:
      // character 1 with length 1 in a, emoji, b becomes units 1 to 3.
      const int start = Utf16Index(text, edit_.SelStart());
      const int end = Utf16Index(text, edit_.SelStart() + edit_.SelLength());
      if (end > start)
        line->setSelection(start, end - start);
      else
        line->setCursorPosition(start);
    });
  }
  void SelectedInWidget() {
    // While the model's focus is in another control, what the widget selects is not the model's
    // selection and is left out of it.
    if (!edit_.Focused()) return;
    const QString text = Line()->text();
    const int start = Line()->hasSelectedText() ? Line()->selectionStart() : Line()->cursorPosition();
    const int length = Line()->hasSelectedText() ? static_cast<int>(Line()->selectedText().size()) : 0;
    const int from = CharIndex(text, start);
    // The length is the difference of the two converted ends, not the count of units, which would
    // be too long with a surrogate pair inside the selection. SetSel expects characters.
    edit_.SetSel(from, CharIndex(text, start + length) - from);
  }

  TCustomEdit& edit_;
};

// The time edit as a QTimeEdit of hours and minutes; the keys go to the model, whose text it
// shows (a text that is no time yet shows 00:00).
class TTimeEditBinding : public TControlBinding {
public:
  TTimeEditBinding(TFormView& view, TTimeEdit& edit) : TControlBinding(view, edit, new QTimeEdit), edit_(edit) {
    Time()->setDisplayFormat(QStringLiteral("HH:mm"));
  }
  QTimeEdit* Time() const { return static_cast<QTimeEdit*>(Widget()); }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    const bool all = property.empty();
    if (all || property == "Text")
      Quietly(Time(), [&](QTimeEdit* time) {
        // Parsing is looser than the display: \"7:3\" is accepted and shown as 07:03. An empty or
        // half-typed text such as \"12:\" is no valid time and takes the fallback, while the model
        // keeps what was typed.
        const QTime hora = QTime::fromString(Q(Trim(edit_.Text())), QStringLiteral("H:m"));
        time->setTime(hora.isValid() ? hora : QTime(0, 0));
      });
    if (all || property == "ReadOnly") Time()->setReadOnly(edit_.ReadOnly());
  }
  TFlow Flow() const override { return TFlow::Field; }

private:
  TTimeEdit& edit_;
};

class TMemoBinding : public TControlBinding {
public:
  TMemoBinding(TFormView& view, TMemo& memo) : TControlBinding(view, memo, new QPlainTextEdit), memo_(memo) {}
  QPlainTextEdit* Text() const { return static_cast<QPlainTextEdit*>(Widget()); }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    const bool all = property.empty();
    // A change of looks alone also sets the whole text again. Otherwise a line that lost its
    // colour or weight would keep the old one, since ShowLineLooks adds formats and takes none
    // away.
    if (all || property == "Text" || property == "LineLooks")
      Quietly(Text(), [&](QPlainTextEdit* text) {
        // The text set takes the caret's format: the last line's colour would spread to all.
        text->setCurrentCharFormat(QTextCharFormat());
        // With plain line feeds each line of the memo becomes one text block, and ShowLineLooks
        // pairs blocks with looks by their position.
        text->setPlainText(Q(memo_.Text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        ShowLineLooks(*text);
        // Putting the caret at the end also scrolls there, so a memo that grows shows its latest
        // line.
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
  // Each line in its own colour and weight, where the memo gives it one.
  void ShowLineLooks(QPlainTextEdit& text) {
    // The shorter of the two lists ends the walk: lines beyond the looks stay plain, and looks
    // beyond the last line are ignored. A block is a line of the text, so a wrapped line still
    // counts once.
    const auto& looks = memo_.LineLooks();
    QTextBlock block = text.document()->firstBlock();
    for (std::size_t i = 0; i < looks.size() && block.isValid(); ++i, block = block.next()) {
      if (looks[i] == TMemoLineLook{}) continue;
      QTextCharFormat format;
      // Colour and weight are set on the format separately and then merged, so a line that is bold
      // but has the default colour keeps the widget's usual text colour.
      if (looks[i].Color != clDefault) format.setForeground(ToQColor(looks[i].Color));
      if (looks[i].Bold) format.setFontWeight(QFont::Bold);
      QTextCursor cursor(block);
      // Keeping the anchor at the block's start selects the line's text; merging without a
      // selection would not colour the characters already there.
      cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      cursor.mergeCharFormat(format);
    }
  }
  TMemo& memo_;
};

// ---------------------------------------------------------------- buttons and choices

// A press and a release of the left button over one button widget, with no other press
// between them, is a click; the widget's own pressed state is not asked, since what the press
// set off (an exit, a row moved, a button disabled and enabled again, a relayout) may have
// reset it before the release, and the click was then lost.
class TPressReleaseFilter : public QObject {
public:
  explicit TPressReleaseFilter(std::function<void()> clicked) : clicked_(std::move(clicked)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = static_cast<QWidget*>(watched);
    // Its mnemonic clicks it at once (the widget's own click waits for its animation).
    // A window under a modal one takes no key, whichever window the desktop gave the keyboard.
    if (event->type() == QEvent::Shortcut) {
      // Answering true eats the shortcut, so a button behind a modal window does not act on it.
      if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != widget->window()) return true;
      // A mnemonic shared by several widgets, or one of a disabled widget, is left to Qt's own
      // handling.
      if (static_cast<QShortcutEvent*>(event)->isAmbiguous() || !widget->isEnabled()) return false;
      clicked_();
      // Eating the event keeps the widget from starting its own click as well, which would reach
      // the model a second time through the clicked signal.
      return true;
    }
    // Qt sends the second press of a quick pair as a double click and not as a press. Without that
    // case the second of two fast clicks would have no press to match its release.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      // Remembers the value of MousePresses() at this press. The event still goes on to the
      // widget, which draws itself pressed.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) press_ = MousePresses();
      return false;
    }
    if (event->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
      return false;
    // If the press was noted at 7 and another press has since made it 8, the release finds them
    // different and gives no click. Zero stands for no press waiting; it is set again right after,
    // so one press yields at most one click.
    const bool ours = press_ != 0 && press_ == MousePresses();
    press_ = 0;
    // A button disabled since the press, or a release outside the widget's rectangle, gives no
    // click; dragging off the button is thus a way to cancel.
    if (!ours || !widget->isEnabled() ||
        !widget->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
      return false;
    // The release is eaten below, so the widget will not see it and would stay drawn as pressed
    // unless it is raised here.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setDown(false);
    clicked_();
    return true;
  }

private:
  std::function<void()> clicked_;
  unsigned press_ = 0;
};

// A click of the widget is the user's click of the control; the widget then shows the
// model's state again (a refused toggle leaves the box as it was). The mouse's click comes
// from its press and release; the widget's clicked signal stays for its mnemonic.
template <class W>
class TClickBinding : public TControlBinding {
public:
  TClickBinding(TFormView& view, TControl& control, W* widget) : TControlBinding(view, control, widget) {
    // A mouse click the filter accepts is eaten before the widget sees its release, so it does not
    // arrive here too. Both ways lead to Clicked, and the model sees one click.
    QObject::connect(widget, &W::clicked, Guard(), [this] { Clicked(); });
    auto* filter = new TPressReleaseFilter([this] { Clicked(); });
    // Guard() becomes the filter's parent and deletes it when it is itself destroyed, which also
    // takes it off the widget.
    filter->setParent(Guard());
    widget->installEventFilter(filter);
  }
  void Clicked() {
    view_.Input([this] { UserInput::Click(Control()); });
    // The click runs the form's own handlers, after which the view may no longer be alive; then
    // the widget is left alone. Otherwise the full refresh undoes the toggle Qt made by itself if
    // the model did not follow it.
    if (view_.Alive()) Apply("");
  }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    auto* widget = static_cast<W*>(Widget());
    if (property.empty() || property == "Text") widget->setText(view_.ButtonCaption(Control()));
    // The state is shown whatever property changed, so derived classes need no list of names. It
    // is quiet because setChecked and setCheckState emit signals of their own.
    Quietly(widget, [&](W* w) { ShowState(*w); });
  }
  TFlow Flow() const override { return TFlow::Field; }

protected:
  // Kinds with no state to show, such as the plain button, leave this empty. Being virtual, it
  // reaches the derived version only once the object is fully built, so the first Apply must not
  // come from a constructor.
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
    // A toolbar button shows its icon above its caption.
    const QIcon icon = button_.IconName().empty() ? QIcon() : ThemeIcon(button_.IconName());
    widget.setIcon(icon);
    // The toolbar's 38 pixels hold an icon of 18 and a line of text whole, its descenders too
    // ("Exportar"); a larger icon pushes the caption's foot out of the button.
    widget.setIconSize(QSize(18, 18));
    // The test is on the icon and not on its name, so a name the theme cannot supply is treated
    // like no name and leaves no gap above the caption.
    widget.setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
    widget.setAutoRaise(button_.Flat());
    // Checkable goes first, since Qt ignores setChecked on a button that is not checkable. Being
    // checkable only while Down, a raised button cannot toggle itself on a click; it is the model
    // that lowers it.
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
    // The third state is on when the user may choose it, and also while the model is grayed
    // without allowing that. Once such a box leaves the grayed state, it is back to two states.
    widget.setTristate(box_.AllowGrayed() || box_.State() == cbGrayed);
    widget.setCheckState(box_.State() == cbChecked  ? Qt::Checked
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
    // Qt would otherwise clear the other radio buttons of the same parent by itself, and would not
    // let the checked one be cleared. Here the model decides which is checked, and each button
    // just shows its own state.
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
    // An exclusive group refuses to clear its checked button, so a group with no item chosen could
    // not be shown again after one had been.
    buttons_->setExclusive(false);
    // The layout installs itself on the box, which owns it; Rebuild fetches it from there and
    // relies on its being a grid.
    new QGridLayout(Widget());
    // The id is the item's index, as Rebuild assigned it. The text is copied before the input
    // runs, since the form's handlers may change the items. The last Apply shows the model's
    // choice, also when it differs from the button clicked.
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
    // Rebuilding comes before the loop below, so new buttons get their enabled and checked states
    // in the same pass. Ids start at 0, and an ItemIndex of -1 therefore leaves every button
    // clear.
    if (property.empty() || property == "Items" || property == "Columns") Rebuild();
    const auto buttons = buttons_->buttons();
    for (QAbstractButton* button : buttons) {
      button->setEnabled(group_.ItemEnabled(buttons_->id(button)));
      Quietly(button, [&](QAbstractButton* b) { b->setChecked(buttons_->id(b) == group_.ItemIndex()); });
    }
  }
  TFlow Flow() const override { return TFlow::Field; }

private:
  void Rebuild() {
    // buttons() returns a list of its own, so deleting while walking it is no trouble. A deleted
    // button leaves both the group and the layout by itself.
    for (QAbstractButton* button : buttons_->buttons()) delete button;
    auto* grid = static_cast<QGridLayout*>(Widget()->layout());
    const int columns = std::max(1, group_.Columns());
    const int count = group_.Items().Count();
    // Rounded up, so that the last column may be short: 5 items in 2 columns make 3 rows.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
      auto* button = new QRadioButton(WithoutAccelerator(group_.Items()[i]), Widget());
      // The inner buttons take no keyboard focus, so clicking one does not draw it away from the
      // control they belong to.
      button->setFocusPolicy(Qt::NoFocus);
      button->setAutoExclusive(false);
      buttons_->addButton(button, i);
      // Items run down a column before the next begins. With 3 rows, item 2 goes to row 2 of
      // column 0 and item 3 to row 0 of column 1.
      grid->addWidget(button, i % std::max(rows, 1), i / std::max(rows, 1));
    }
  }

  TRadioGroup& group_;
  QButtonGroup* buttons_;
};

// A combo's list is built again only when its items changed: building it again under an
// open list would lose the entry the clerk is clicking.
void SetItems(QComboBox& box, const QStringList& items) {
  // Equal means the same texts in the same order. When the list is built again Qt may choose an
  // entry by itself, so callers set the current index after this call.
  bool same = box.count() == items.size();
  for (int i = 0; same && i < items.size(); ++i) same = box.itemText(i) == items[i];
  if (same) return;
  Quietly(&box, [&](QComboBox* combo) {
    combo->clear();
    combo->addItems(items);
  });
}

class TComboBinding : public TControlBinding {
public:
  TComboBinding(TFormView& view, TComboBox& combo) : TControlBinding(view, combo, new QComboBox), combo_(combo) {
    // activated is sent for a choice of the user and not for setCurrentIndex, so showing the
    // model's index does not come back as input. The item is copied first, as the handlers may
    // change the list.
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
      // setEditable makes a new line edit when it turns editing on, so the focus policy has to be
      // set after it; a list-only combo has no line edit at all.
      if (Combo()->lineEdit()) Combo()->lineEdit()->setFocusPolicy(Qt::NoFocus);
    }
    if (all || property == "Items" || property == "Style") {
      QStringList items;
      for (int i = 0; i < combo_.Items().Count(); ++i) items << Q(combo_.Items()[i]);
      SetItems(*Combo(), items);
    }
    Quietly(Combo(), [&](QComboBox* box) {
      // The index goes before the text: on an editable box setCurrentIndex also writes that entry
      // into the edit, and would replace a typed text set earlier.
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
    // Filling has to come before the base class opens the list, so that the popup is built from
    // the new entries.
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
      // The text is taken from the widget's list, which is what the user saw and clicked; the
      // model's list may have changed since it dropped down, and its index would then point
      // elsewhere.
      const std::string item = S(Combo()->itemText(index));
      view_.Input([&] {
        // The combo must get the focus first. If that is refused, the choice is dropped, and the
        // Apply that follows puts the model's text back in the widget.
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
    QStringList items;
    for (const std::string& item : combo_.ListItems()) items << Q(item);
    SetItems(*Combo(), items);
    // A text that is not in the list gives -1, and the combo then shows no entry rather than a
    // wrong one.
    Quietly(Combo(), [&](QComboBox* box) { box->setCurrentIndex(box->findText(Q(combo_.Text()))); });
  }
  TDBLookupComboBox& combo_;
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
    // The scroll area takes ownership of the label; page_ is kept here to change its picture.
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
    // Page counts from 1 and PageImage from 0, hence the minus one. Zoom is a percentage: 100
    // passes 96.0 and 150 passes 144.0. With page 0 the null image clears what was shown before.
    const QImage image =
        page > 0 ? PageImage(pageView_.Document(), page - 1, 96.0 * pageView_.Zoom() / 100.0) : QImage();
    page_->setPixmap(QPixmap::fromImage(image));
    // The scroll area does not resize its widget by default, so the label is fitted to the new
    // picture here; without it the scroll bars would keep the range of the previous page or zoom.
    page_->adjustSize();
  }
  TPageView& pageView_;
  QLabel* page_;
};

// A list view in report style: a flat tree widget with one column per list column.
class TListViewBinding : public TControlBinding {
public:
  TListViewBinding(TFormView& view, TListView& list) : TControlBinding(view, list, new QTreeWidget), list_(list) {
    Tree()->setRootIsDecorated(false);
    Tree()->setUniformRowHeights(true);
    QObject::connect(Tree(), &QTreeWidget::itemClicked, Guard(), [this](QTreeWidgetItem* item, int) {
      const int index = Tree()->indexOfTopLevelItem(item);
      // The tree's row is checked against the model's list before it is used as an index, since it
      // may be -1 or beyond a list that has become shorter.
      if (index < 0 || index >= static_cast<int>(list_.Items().size())) return;
      const std::string caption = list_.Items()[index].Caption;
      view_.Input([&] { UserInput::ChooseItem(list_, caption); });
    });
    QObject::connect(Tree(), &QTreeWidget::itemDoubleClicked, Guard(),
                     [this](QTreeWidgetItem*, int) { view_.Input([&] { UserInput::DoubleClick(list_); }); });
  }
  QTreeWidget* Tree() const { return static_cast<QTreeWidget*>(Widget()); }
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    const bool all = property.empty();
    if (all || property == "Columns") {
      const auto& columns = list_.Columns();
      // The columns must exist before their widths and resize modes can be set, so the count goes
      // first.
      Tree()->setColumnCount(static_cast<int>(columns.size()));
      QStringList titles;
      for (const auto& c : columns) titles << Q(c.Caption);
      Tree()->setHeaderLabels(titles);
      for (size_t i = 0; i < columns.size(); ++i)
        if (!columns[i].AutoSize) Tree()->setColumnWidth(static_cast<int>(i), columns[i].Width);
      // Qt stretches the last column by default, which would override its Width. Turned off, the
      // free space goes to the columns marked AutoSize.
      Tree()->header()->setStretchLastSection(false);
      for (size_t i = 0; i < columns.size(); ++i)
        Tree()->header()->setSectionResizeMode(static_cast<int>(i),
                                               columns[i].AutoSize ? QHeaderView::Stretch : QHeaderView::Interactive);
    }
    // A change of columns builds the rows again too, because alignment is stored in each row's
    // cells and not in the column.
    if (all || property == "Columns" || property == "Items")
      Quietly(Tree(), [&](QTreeWidget* tree) {
        tree->clear();
        const auto& columns = list_.Columns();
        for (const auto& item : list_.Items()) {
          // Built with the tree as its parent, the row is appended to it and owned by it; clear()
          // deletes the rows of the previous pass.
          auto* row = new QTreeWidgetItem(tree);
          row->setText(0, Q(item.Caption));
          // Column 0 holds the caption, so the first subitem goes to column 1.
          for (size_t i = 0; i < item.SubItems.size(); ++i) row->setText(static_cast<int>(i) + 1, Q(item.SubItems[i]));
          for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].Alignment == taCenter)
              row->setTextAlignment(static_cast<int>(i), Qt::AlignCenter);
            else if (columns[i].Alignment == taRightJustify)
              row->setTextAlignment(static_cast<int>(i), Qt::AlignRight | Qt::AlignVCenter);
        }
      });
    // Clearing the tree loses its current row, so the row is set after any rebuild, and on other
    // changes as well. A negative index, or one past the end, leaves no row current.
    Quietly(Tree(), [&](QTreeWidget* tree) {
      const int index = list_.ItemIndex();
      tree->setCurrentItem(index < 0 ? nullptr : tree->topLevelItem(index));
    });
  }
  bool MovesWithKeys() const override { return true; }
  TFlow Flow() const override { return TFlow::Stretch; }

private:
  TListView& list_;
};

// ---------------------------------------------------------------- the table

using TFactory = std::function<std::unique_ptr<TControlBinding>(TFormView&, TControl&)>;

// One entry of the table: a test for the control and the maker of its binding. make expects a
// control that matches has accepted.
struct TKind {
  std::function<bool(TControl&)> matches;
  TFactory make;
};

// Builds an entry from a control class C and a binding class B, whose constructor must take the
// view and a C. The test uses dynamic_cast, so it also accepts classes derived from C.
template <class C, class B>
TKind Kind() {
  return {[](TControl& c) { return dynamic_cast<C*>(&c) != nullptr; },
          [](TFormView& v, TControl& c) -> std::unique_ptr<TControlBinding> {
            // The cast to a reference would throw on a mismatch; it is reached after matches has
            // said yes to the same control.
            return std::make_unique<B>(v, dynamic_cast<C&>(c));
          }};
}

// The most particular kind first: the first that matches makes the widget.
const std::vector<TKind>& Kinds() {
  // The order is part of the meaning: a class listed after one of its bases would get the base's
  // widget. A TTimeEdit that is also a TCustomEdit, for example, must meet its own entry first.
  // The TDBGrid entry is written out because its binding comes from a function and not from a
  // constructor. The table is built once, at the first call.
  static const std::vector<TKind> kinds{
      Kind<TPageView, TPageViewBinding>(),
      Kind<TListView, TListViewBinding>(),
      Kind<TForm, TFormBinding>(),
      {[](TControl& c) { return dynamic_cast<TDBGrid*>(&c) != nullptr; },
       [](TFormView& v, TControl& c) { return MakeGridBinding(v, dynamic_cast<TDBGrid&>(c)); }},
      Kind<TDBVerticalGrid, TVerticalGridBinding>(),
      Kind<TPageControl, TPageControlBinding>(),
      Kind<TTabSheet, TTabSheetBinding>(),
      Kind<TDBLookupComboBox, TLookupComboBinding>(),
      Kind<TComboBox, TComboBinding>(),
      Kind<TRadioGroup, TRadioGroupBinding>(),
      Kind<TRadioButton, TRadioButtonBinding>(),
      Kind<TCheckBox, TCheckBoxBinding>(),
      Kind<TMemo, TMemoBinding>(),
      Kind<TTimeEdit, TTimeEditBinding>(),
      Kind<TCustomEdit, TEditBinding>(),
      Kind<TSpeedButton, TSpeedButtonBinding>(),
      Kind<TButton, TButtonBinding>(),
      Kind<TLabel, TLabelBinding>(),
      Kind<TImage, TImageBinding>(),
      Kind<TProgressBar, TProgressBarBinding>(),
      Kind<TStringGrid, TStringGridBinding>(),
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
  // A control that can hold others gets a frame, and any other a label. The cast gives the two
  // branches of the choice one common type.
  TAnyControlBinding(TFormView& view, TControl& control)
      : TControlBinding(view, control,
                        dynamic_cast<TWinControl*>(&control) ? static_cast<QWidget*>(new QFrame) : new QLabel) {}
  void Apply(std::string_view property) override {
    TControlBinding::Apply(property);
    // The widget's own type tells which case this is: a frame is no QLabel, so a container shows
    // no caption here.
    if (auto* label = qobject_cast<QLabel*>(Widget()); label && (property.empty() || property == "Text"))
      label->setText(WithoutAccelerator(Control().Caption()));
  }
};

}  // namespace

// Makes the binding for one control and hands it to the caller. The table is walked in order up to
// the first match; a control that fits no entry still gets a plain widget, so an unknown kind
// appears on the form instead of being left out.
std::unique_ptr<TControlBinding> MakeBinding(TFormView& view, TControl& control) {
  for (const TKind& kind : Kinds())
    if (kind.matches(control)) return kind.make(view, control);
  return std::make_unique<TAnyControlBinding>(view, control);
}

}  // namespace recv::ui_qt
