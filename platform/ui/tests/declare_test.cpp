// The declared part of a form: controls with their init structs, menu items, toolbar
// buttons and grid columns as rows.
#include "platform/ui/declare.h"
#include "platform/ui/declare_bound.h"

#include "platform/db/data_source.h"
#include "platform/db/field_rows.h"
#include "platform/db/memory_data.h"
#include "platform/ui/application.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/user_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A form built wholly in its constructor from init structs and rows, which the tests below take
// from the fixture. The declaring calls create the controls, link them to M_Item through DS_Item
// and wire their events to the three handler methods. Those handlers append to log, so a test can
// send input and then compare the exact order of what ran.
class TF_Declarada : public TForm {
public:
  TMemoryData M_Item{"M_Item"};
  // Takes the address of M_Item, so M_Item must stay declared above it: members are built in
  // declaration order and destroyed in reverse.
  TDataSource DS_Item{"DS_Item", &M_Item};
  TPanel* Panel1;
  TLabel* Label1;
  TDBEdit* DBEdit1;
  TDBCheckBox* DBC_Ativo;
  TComboBox* ComboTipo;
  TToolBar* ToolBar1;
  TSpeedButton* B_Grava;
  TSpeedButton* B_Sair;
  TPopupMenu* PopupMenu1;
  TMenuItem* Grava1;
  TMenuItem* N1;
  TMenuItem* Sair1;
  TDBGrid* DBGrid1;
  std::vector<std::string> log;

  explicit TF_Declarada(TComponent* owner) : TForm(owner) {
    using F = TF_Declarada;
    SetName("F_Declarada");
    // The dataset needs its fields before the controls and columns below name them. ATIVO is one
    // character wide, enough for the S and N of DBC_Ativo as well as the 1 and 0 stored by the box
    // in the bound-rows test.
    AddFields(M_Item, {{.Name = "DESCRICAO", .Type = ftString, .Size = 20},
                       {.Name = "ATIVO", .Type = ftString, .Size = 1},
                       {.Name = "VALOR", .Type = ftFloat, .DisplayFormat = "#,##0.00"}});
    ToolBar1 = Add<TToolBar>(this, "ToolBar1", {.Align = alTop, .Height = 40});
    // The first struct holds what the buttons share, and Left is only the start of the run:
    // B_Grava sits at 4 and B_Sair at 4 + 80 = 84. The rows pass the address of the form's
    // pointers, so the call fills in B_Grava and B_Sair itself.
    AddToolButtons(this, ToolBar1, {.Width = 80, .Height = 36, .Left = 4, .Flat = true},
                   {{&B_Grava, "B_Grava", "&Grava", Bind(this, &F::B_GravaClick), "Grava o item"},
                    {&B_Sair, "B_Sair", "&Sair", Bind(this, &F::B_SairClick)}});
    // No Parent is given, so the panel lands on the form, its owner. The controls below name
    // Panel1 as parent, so it has to exist before them.
    Panel1 = Add<TPanel>(this, "Panel1", {.Align = alClient, .BevelOuter = bvNone});
    Label1 = Add<TLabel>(this, "Label1", {.Parent = Panel1, .Bounds = {8, 8, 80, 14}, .Caption = "Descrição"});
    // Designated initializers must follow the order in which the struct declares its members, so a
    // new property goes in at its own place and not simply at the end.
    DBEdit1 = Add<TDBEdit>(this, "DBEdit1",
                           {.Parent = Panel1,
                            .Bounds = {8, 24, 200, 21},
                            .MaxLength = 20,
                            .DataSource = &DS_Item,
                            .DataField = "DESCRICAO",
                            .OnExit = Bind(this, &F::DBEdit1Exit)});
    DBC_Ativo = Add<TDBCheckBox>(this, "DBC_Ativo",
                                 {.Parent = Panel1,
                                  .Caption = "Ativo",
                                  .DataSource = &DS_Item,
                                  .DataField = "ATIVO",
                                  .ValueChecked = "S",
                                  .ValueUnchecked = "N"});
    // ItemIndex counts from zero, so 1 selects "CT-e". Enabled = false does not stop the
    // declaration from choosing an item.
    ComboTipo = Add<TComboBox>(
        this, "ComboTipo",
        {.Parent = Panel1, .Enabled = false, .Items = {"NF-e", "CT-e"}, .ItemIndex = 1, .Style = csDropDownList});
    DBGrid1 = Add<TDBGrid>(this, "DBGrid1", {.Parent = Panel1, .ReadOnly = true, .DataSource = &DS_Item});
    // A column states only what it changes: the first leaves its alignment open, the second has no
    // title or width, and the third is hidden but still counts as a column.
    SetColumns(DBGrid1, {{.FieldName = "DESCRICAO", .Title = "Descrição", .Width = 120},
                         {.FieldName = "VALOR", .Alignment = taCenter, .Color = clYellow},
                         {.FieldName = "ATIVO", .Visible = false}});
    PopupMenu1 = Add<TPopupMenu>(this, "PopupMenu1");
    // Grava1 shares its handler with the B_Grava button, so only the sender tells the two apart.
    // The caption "-" turns N1 into a separator line, which takes neither shortcut nor handler.
    AddMenuItems(this, PopupMenu1->Items(),
                 {{&Grava1, "Grava1", "&Grava", "Ctrl+S", Bind(this, &F::B_GravaClick)},
                  {&N1, "N1", "-"},
                  {&Sair1, "Sair1", "&Sair", "Esc", Bind(this, &F::B_SairClick)}});
    SetPopupMenu(PopupMenu1);
  }
  // The cast is unchecked and relies on the sender being a component, which holds for both senders
  // wired here, B_Grava and Grava1.
  void B_GravaClick(TObject* Sender) { log.push_back("grava:" + static_cast<TComponent*>(Sender)->Name()); }
  void B_SairClick(TObject*) { log.push_back("sair"); }
  // Reads the field and not the edit's text, so the entry also proves that the typed value had
  // reached the record before OnExit ran.
  void DBEdit1Exit(TObject*) { log.push_back("saiu:" + M_Item.FieldByName("DESCRICAO").AsString()); }
};

class DeclareTest : public testing::Test {
protected:
  // Declared before the form, so the driver is in place while the form is built and is destroyed
  // after it.
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_Declarada> form = MakeComponent<TF_Declarada>(nullptr);
};

TEST_F(DeclareTest, ControlsTakeParentBoundsCaptionsBindingAndHandlersFromTheirInit) {
  TF_Declarada& f = *form;
  EXPECT_EQ(f.Panel1->Parent(), &f) << "the owner when no parent is given";
  EXPECT_EQ(f.Panel1->Align(), alClient);
  EXPECT_EQ(f.Panel1->BevelOuter(), bvNone);
  EXPECT_EQ(f.DBEdit1->Parent(), f.Panel1);
  EXPECT_EQ(f.DBEdit1->Top(), 24);
  EXPECT_EQ(f.DBEdit1->Width(), 200);
  EXPECT_EQ(f.DBEdit1->MaxLength(), 20);
  EXPECT_EQ(f.DBEdit1->DataSource(), &f.DS_Item);
  EXPECT_EQ(f.Label1->Caption(), "Descrição");
  EXPECT_FALSE(f.ComboTipo->Enabled());
  EXPECT_EQ(f.ComboTipo->Text(), "CT-e");
  EXPECT_EQ(f.ComboTipo->Style(), csDropDownList);
  EXPECT_TRUE(f.DBGrid1->ReadOnly());

  f.M_Item.Open();
  // The new record gives the bound edit and check box something to write to; the dataset must be
  // open first.
  f.M_Item.Append();
  f.Show();
  UserInput::Type(*f.DBEdit1, "Caixa");
  UserInput::Click(*f.DBC_Ativo);
  // Moves the focus on to the grid, so the check box has been left too by the time ATIVO is read.
  f.SetActiveControl(f.DBGrid1);
  EXPECT_EQ(f.M_Item.FieldByName("ATIVO").AsString(), "S");
  // One entry although the focus moved twice: the exit belongs to the edit, and the later step
  // from the check box to the grid does not repeat it.
  EXPECT_EQ(f.log, std::vector<std::string>{"saiu:Caixa"});
}

TEST_F(DeclareTest, ButtonsAndMenuItemsAreRowsWithTheirHandlersAndShortcuts) {
  TF_Declarada& f = *form;
  EXPECT_EQ(f.B_Grava->Left(), 4);
  EXPECT_EQ(f.B_Sair->Left(), 84);
  EXPECT_EQ(f.B_Sair->Height(), 36);
  // The second row carries Tag 1, so a shared handler could tell the buttons apart by number.
  EXPECT_EQ(f.B_Sair->Tag(), 1);
  EXPECT_TRUE(f.B_Sair->Flat());
  EXPECT_EQ(f.B_Grava->Hint(), "Grava o item");
  // The separator counts as an item: two commands and one line make three.
  ASSERT_EQ(f.PopupMenu1->Items()->Count(), 3);
  EXPECT_TRUE(f.N1->IsLine());
  EXPECT_EQ(f.FindComponent("Sair1"), f.Sair1);

  f.Show();
  UserInput::Click(*f.B_Grava);
  UserInput::PressKey(f, 'S', {ssCtrl});
  UserInput::PressKey(f, VK_ESCAPE);
  // The click and Ctrl+S reach the same method with different senders, first the button and then
  // the menu item. Esc runs the handler of Sair1.
  EXPECT_EQ(f.log, (std::vector<std::string>{"grava:B_Grava", "grava:Grava1", "sair"}));
}

TEST_F(DeclareTest, GridColumnsAreRows) {
  TDBGrid& g = *form->DBGrid1;
  ASSERT_EQ(g.ColumnCount(), 3);
  EXPECT_EQ(g.Columns(0)->TitleCaption(), "Descrição");
  EXPECT_EQ(g.Columns(0)->Width(), 120);
  // An alignment nobody declared tests as false, which keeps it distinct from a chosen one such as
  // taCenter in the next column.
  EXPECT_FALSE(g.Columns(0)->Alignment()) << "left to the field's kind";
  EXPECT_EQ(g.Columns(1)->Alignment(), taCenter);
  EXPECT_EQ(g.Columns(1)->Color(), clYellow);
  EXPECT_FALSE(g.Columns(2)->Visible());
}

// A dialog laid out in rows: each caption above its edit, a code's button beside it, the
// shared key handler on every row that brings none of its own.
TEST_F(DeclareTest, CaptionedFieldRowsArePlacedUnderTheirCaptionsWithTheSharedKeyHandler) {
  TF_Declarada& f = *form;
  std::vector<std::string> log;
  // Builds a key handler that logs the given word, so the log shows whether the shared handler or
  // the row's own one ran.
  const auto Tecla = [&log](const char* quem) {
    return TKeyEvent([&log, quem](TObject*, Word&, TShiftState) { log.push_back(quem); });
  };
  TDBEdit* descricao = nullptr;
  TDBEdit* codigo = nullptr;
  TSpeedButton* busca = nullptr;
  // The first struct applies to both rows. A row gives the pointer to fill, name, caption, field
  // and {left, top, width}; the second adds a button, an exit handler and a key handler that
  // replaces the shared one.
  AddCaptionedFields<TDBEdit>(&f, {.Parent = f.Panel1, .DataSource = &f.DS_Item, .OnKeyDown = Tecla("comum")},
                              {{&descricao, "DBEditDesc", "Descrição", "DESCRICAO", {8, 54, 110}},
                               {&codigo,
                                "DBEditCodigo",
                                "Código",
                                "VALOR",
                                {420, 6, 60},
                                {"B_Busca", &busca, [&log](TObject*) { log.push_back("busca"); }},
                                [&log](TObject*) { log.push_back("saiu"); },
                                Tecla("propria")}});
  ASSERT_NE(descricao, nullptr);
  ASSERT_NE(busca, nullptr);
  // The label gets no pointer in the row; it is found by the edit's name with "lbl" in front. A
  // null result stays null through the cast, so the check below still catches a missing label.
  const auto* rotulo = static_cast<TLabel*>(f.FindComponent("lblDBEditDesc"));
  ASSERT_NE(rotulo, nullptr);
  EXPECT_EQ(rotulo->Caption(), "Descrição");
  EXPECT_EQ(rotulo->Left(), 8);
  EXPECT_EQ(rotulo->Top(), 54);
  EXPECT_EQ(descricao->Parent(), f.Panel1);
  // The row's top is that of the caption, and the edit goes 16 below it: 54 + 16 = 70.
  EXPECT_EQ(descricao->Top(), 70) << "the edit right under its caption";
  EXPECT_EQ(descricao->Width(), 110);
  EXPECT_EQ(codigo->DataSource(), &f.DS_Item);
  EXPECT_EQ(codigo->DataField(), "VALOR");
  // Left 420 plus width 60 plus a gap of 2 gives 482.
  EXPECT_EQ(busca->Left(), 482) << "the button beside the edit";
  EXPECT_EQ(busca->Top(), codigo->Top());

  f.M_Item.Open();
  f.M_Item.Append();
  f.Show();
  UserInput::Focus(*descricao);
  UserInput::PressKey(f, VK_F3);
  UserInput::Focus(*codigo);
  UserInput::PressKey(f, VK_F3);
  UserInput::Click(*busca);
  UserInput::Focus(*descricao);
  // F3 on codigo logs "propria" alone, so its own handler runs instead of the shared one and not
  // after it. "busca" comes before "saiu" because the speed button leaves the focus in codigo,
  // whose exit runs only when descricao is focused.
  EXPECT_EQ(log, (std::vector<std::string>{"comum", "propria", "busca", "saiu"}));
}

// Controls bound to one source: each row gets the source, its place and the events its init
// carries; a box stores 1 and 0, a search button reads "...".
TEST_F(DeclareTest, BoundRowsShareTheSourceAndKeepTheEventsTheirInitCarries) {
  TF_Declarada& f = *form;
  std::vector<std::string> log;
  // Holds the form and the source once, so the calls below pass only parent, name, place and what
  // is special to each control.
  const TDeclaracaoLigada declara(&f, &f.DS_Item);
  TLabel* rotulo = declara.Rotulo(f.Panel1, "LabelValor", {8, 60, 60, 16}, "Valor");
  TDBEdit* valor = declara.Campo(f.Panel1, "DBEditValor", {8, 76, 90, 21}, "VALOR",
                                 {.OnEnter = [&log](TObject*) { log.push_back("entrou"); },
                                  .OnExit = [&log](TObject*) { log.push_back("saiu"); }});
  TSpeedButton* busca =
      declara.Botao(f.Panel1, "B_Valor", {100, 76, 21, 21}, {.OnClick = [&log](TObject*) { log.push_back("busca"); }});
  TDBText* texto = declara.Texto(f.Panel1, "DBTextDescricao", {126, 80, 200, 16}, "DESCRICAO");
  TDBCheckBox* ativo = declara.Caixa(f.Panel1, "DBC_Ativo2", {8, 104, 90, 17}, "Ativo", "ATIVO",
                                     {.OnClick = [&log](TObject*) { log.push_back("marcou"); }});
  EXPECT_EQ(rotulo->Caption(), "Valor");
  EXPECT_EQ(rotulo->Top(), 60);
  EXPECT_EQ(valor->Parent(), f.Panel1);
  EXPECT_EQ(valor->Left(), 8);
  EXPECT_EQ(valor->Width(), 90);
  EXPECT_EQ(valor->DataSource(), &f.DS_Item);
  EXPECT_EQ(valor->DataField(), "VALOR");
  EXPECT_EQ(texto->DataSource(), &f.DS_Item);
  EXPECT_EQ(texto->DataField(), "DESCRICAO");
  EXPECT_EQ(busca->Caption(), "...");
  EXPECT_EQ(ativo->Caption(), "Ativo");

  f.M_Item.Open();
  f.M_Item.Append();
  // Written straight to the record, so the caption checked after Show must have come through the
  // shared source.
  f.M_Item.FieldByName("DESCRICAO").SetAsString("Caixa");
  f.Show();
  EXPECT_EQ(texto->Caption(), "Caixa");
  UserInput::Focus(*valor);
  UserInput::Click(*busca);
  UserInput::Click(*ativo);
  // Leaves the check box before the field is read. The first click on the blank record stores 1
  // and the second stores 0.
  UserInput::Focus(*valor);
  EXPECT_EQ(f.M_Item.FieldByName("ATIVO").AsString(), "1");
  UserInput::Click(*ativo);
  UserInput::Focus(*valor);
  EXPECT_EQ(f.M_Item.FieldByName("ATIVO").AsString(), "0");
  // The button click adds "busca" with no exit around it, since the focus stays in valor. Each
  // click on the box takes the focus, so "saiu" comes before "marcou", and each return to valor
  // adds "entrou".
  EXPECT_EQ(log, (std::vector<std::string>{"entrou", "busca", "saiu", "marcou", "entrou", "saiu", "marcou", "entrou"}));
}

TEST_F(DeclareTest, APropertyTheControlDoesNotHaveIsRefusedWithItsName) {
  try {
    Add<TLabel>(form.get(), "Label9", {.DataField = "DESCRICAO"});
    // Reached only if Add raised nothing; it fails the test and returns at once.
    FAIL();
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), "Label9: DataField não se aplica a este controle");
  }
  EXPECT_THROW(Add<TButton>(form.get(), "B_X", {.Items = {"a"}}), EInvalidOperation);
  EXPECT_THROW(Add<TLabel>(form.get(), "Label10", {.OnExit = [](TObject*) {}}), EInvalidOperation);
  // The refused call must leave nothing owned by the form under that name, even though the
  // exception kept the caller from getting a pointer to free.
  EXPECT_EQ(form->FindComponent("Label9"), nullptr) << "no half-declared control stays";
}

}  // namespace
