// The grid's bands, column editors and events, footer sums and detail level, declared as
// a screen declares them and driven as a clerk drives them.
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/user_input.h"

#include "platform/base/text.h"
#include "platform/db/memory_data.h"

#include <gtest/gtest.h>

namespace {

class TF_Itens : public TForm {
public:
  TMemoryData M_Itens{"M_Itens"};
  TDataSource DS_Itens{&M_Itens};
  TMemoryData M_Formato{"M_Formato"};
  TDataSource DS_Formato{&M_Formato};
  TDBGrid* DBGrid1;
  TEdit* Edit1;
  std::vector<std::string> log;
  int validations = 0;
  bool postsInValidation = false;  // as a validation that reads the other rows does

  explicit TF_Itens(TComponent* owner) : TForm(owner) {
    SetName("F_Itens");
    M_Itens.AddField("CODIGO", ftInteger);
    M_Itens.AddField("DESCRICAO", ftString, 200);
    M_Itens.AddField("VALOR", ftFloat).DisplayFormat = "#,##0.00";
    M_Itens.AddField("MATERIAL", ftString, 10);
    M_Itens.AddField("AGRUPAR", ftString, 1);
    M_Itens.AddField("FORMATO", ftInteger);
    M_Itens.AddField("ARQUIVO", ftString, 60);
    M_Formato.AddField("ID", ftInteger);
    M_Formato.AddField("DESCRICAO", ftString, 40);
    DBGrid1 = Add<TDBGrid>(this, "DBGrid1", {.DataSource = &DS_Itens});
    SetBands(DBGrid1, {{"Itens"}, {"Material", true}});
    SetColumns(DBGrid1, {{.FieldName = "CODIGO", .Title = "Código", .ReadOnly = true, .Band = "Itens"},
                         {.FieldName = "DESCRICAO",
                          .Title = "Descrição",
                          .ReadOnly = true,
                          .Band = "Itens",
                          .Editor = ceMemo,
                          .PopupWidth = 742},
                         {.FieldName = "VALOR", .Title = "Valor", .Band = "Itens", .FooterFormat = " ,0.00;- ,0.00"},
                         {.FieldName = "MATERIAL",
                          .Title = "Código",
                          .Band = "Material",
                          .Editor = ceButton,
                          .Buttons = 2,
                          .ButtonOnF3 = true,
                          .OnButtonClick = Bind(this, &TF_Itens::MaterialButtonClick),
                          .OnChange = Bind(this, &TF_Itens::MaterialChange),
                          .OnValidate = Bind(this, &TF_Itens::MaterialValidate)},
                         {.FieldName = "AGRUPAR",
                          .Title = "Agrupar",
                          .Band = "Material",
                          .Editor = ceCheckBox,
                          .ValueChecked = "S",
                          .ValueUnchecked = "N"},
                         {.FieldName = "FORMATO",
                          .Title = "Formato",
                          .Editor = ceDropDownList,
                          .ListSource = &DS_Formato,
                          .KeyField = "ID",
                          .ListField = "DESCRICAO"},
                         {.FieldName = "ARQUIVO",
                          .Title = "Arquivo",
                          .ReadOnly = true,
                          .Editor = ceHyperlink,
                          .OnButtonClick = Bind(this, &TF_Itens::ArquivoClick)}});
    Edit1 = Add<TEdit>(this, "Edit1");
    // Enter moves on, as the screens' base forms make it.
    SetKeyPreview(true);
    OnKeyPress = [this](TObject*, char32_t& Key) { EnterToNextControl(Key); };
  }

  void MaterialButtonClick(TColumn* Column, int ButtonIndex) {
    log.push_back("botão " + std::to_string(ButtonIndex) + " de " + Column->FieldName());
  }
  void MaterialChange(TColumn*) { log.push_back("mudou " + M_Itens.FieldByName("MATERIAL").AsString()); }
  // Codes are upper case; "X" is no material.
  void MaterialValidate(TColumn*, std::string& Text, std::string& ErrorText, bool& Error) {
    ++validations;
    if (postsInValidation) M_Itens.Post();
    Text = UpperCase(Text);
    if (Text == "X") {
      ErrorText = "Material não cadastrado!";
      Error = true;
    }
  }
  void ArquivoClick(TColumn*, int ButtonIndex) { log.push_back("abre " + std::to_string(ButtonIndex)); }
};

class GridFeatures : public ::testing::Test {
protected:
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_Itens> form = MakeComponent<TF_Itens>(nullptr);
  TMemoryData& itens = form->M_Itens;
  TDBGrid& grid = *form->DBGrid1;
  int scrolls = 0;

  void SetUp() override {
    form->M_Formato.Open();
    for (auto [id, descricao] : {std::pair{1, "Destacado"}, {2, "Embutido"}}) {
      form->M_Formato.Append();
      form->M_Formato.FieldByName("ID").SetAsInteger(id);
      form->M_Formato.FieldByName("DESCRICAO").SetAsString(descricao);
      form->M_Formato.Post();
    }
    itens.Open();
    AddRow(1, 100.5, "");
    AddRow(2, -20, "S");
    AddRow(3, 0, "N");
    itens.First();
    itens.AfterScroll = [this](TDataSet&) { ++scrolls; };
  }
  // Shows the form: the steps of a script given before run at once.
  void Show() { form->Show(); }
  void AddRow(int codigo, double valor, const char* agrupar) {
    itens.Append();
    itens.FieldByName("CODIGO").SetAsInteger(codigo);
    itens.FieldByName("DESCRICAO").SetAsString("Linha um\nlinha dois");
    itens.FieldByName("VALOR").SetAsFloat(valor);
    itens.FieldByName("AGRUPAR").SetAsString(agrupar);
    itens.Post();
  }
  TColumn& Column(const char* field) { return *grid.ColumnByFieldName(field); }
};

TEST_F(GridFeatures, ColumnsStandUnderTheirBandsAndAHighlightedBandPaintsItsColumns) {
  Show();
  ASSERT_EQ(grid.BandCount(), 2);
  EXPECT_EQ(Column("VALOR").Band()->Caption(), "Itens");
  EXPECT_EQ(Column("AGRUPAR").Band()->Caption(), "Material");
  EXPECT_EQ(Column("FORMATO").Band(), nullptr);
  EXPECT_EQ(grid.DrawCell(Column("MATERIAL").Index()).BrushColor, clInfoBk);
  EXPECT_EQ(grid.DrawCell(Column("VALOR").Index()).BrushColor, clWindow);

  // The grid's painter and then the column's own run over the band's style.
  grid.OnDrawColumnCell = [&](TObject*, const TRect&, int, TColumn*, TGridDrawState) {
    grid.Canvas()->Font()->SetColor(clRed);
  };
  Column("MATERIAL").OnCustomDrawCell = [&](TObject*, const TRect&, int, TColumn*, TGridDrawState) {
    grid.Canvas()->Font()->SetStyle({fsBold});
  };
  const TCellAppearance cell = grid.DrawCell(Column("MATERIAL").Index());
  EXPECT_EQ(cell.BrushColor, clInfoBk);
  EXPECT_EQ(cell.FontColor, clRed);
  EXPECT_TRUE(cell.FontStyle.Contains(fsBold));

  // A hidden band hides its columns: Enter passes them by, the mouse cannot reach them.
  grid.Bands(1)->SetVisible(false);
  EXPECT_FALSE(Column("AGRUPAR").Shown());
  grid.SetSelectedIndex(Column("VALOR").Index());
  grid.NextColumn();
  EXPECT_EQ(grid.SelectedColumn(), &Column("FORMATO"));
  EXPECT_THROW(UserInput::ToggleCheckCell(grid, Column("AGRUPAR")), EUiInputRefused);

  EXPECT_THROW(SetColumns(&grid, {{.FieldName = "CODIGO", .Band = "Produto"}}), EInvalidOperation);
}

TEST_F(GridFeatures, FooterSumsEveryRowInItsFormatWithoutScrollingAndFollowsPosts) {
  Show();
  EXPECT_TRUE(grid.HasFooter());
  EXPECT_EQ(Column("VALOR").FooterText(), " 80,50");
  EXPECT_EQ(Column("CODIGO").FooterText(), "");
  EXPECT_EQ(scrolls, 0);
  EXPECT_EQ(itens.RecNo(), 1);

  itens.Edit();
  itens.FieldByName("VALOR").SetAsFloat(-200);
  EXPECT_EQ(Column("VALOR").FooterText(), "- 220,00") << "a row being edited counts as it stands";
  itens.Post();
  EXPECT_EQ(Column("VALOR").FooterText(), "- 220,00");
  itens.Delete();
  EXPECT_EQ(Column("VALOR").FooterText(), "- 20,00");
  // A row being added counts before its post, and nothing if it is cancelled.
  itens.Append();
  EXPECT_EQ(Column("VALOR").FooterText(), "- 20,00");
  itens.FieldByName("VALOR").SetAsFloat(1500);
  EXPECT_EQ(Column("VALOR").FooterText(), " 1.480,00");
  itens.Cancel();
  EXPECT_EQ(Column("VALOR").FooterText(), "- 20,00");

  grid.OnGetFooterText = [](TColumn* column, std::string& text) { text = column->TitleCaption() + ":" + text; };
  EXPECT_EQ(Column("VALOR").FooterText(), "Valor:- 20,00");
}

TEST(GridFooterFormat, SumsInTheScreensFormats) {
  struct Case {
    const char* format;
    std::vector<double> values;
    const char* text;
  } cases[] = {
      {"###,###,###,##0.00", {1000, 234.567, 0.004}, "1.234,57"},
      {"R$ ,0.000;-R$ ,0.000", {10, -15.5}, "-R$ 5,500"},
      {" ,0.00;- ,0.00", {}, " 0,00"},
      {"", {1.5, 1}, "2,5"},
  };
  recv::testing::ScriptedDriver ui;
  for (const Case& c : cases) {
    TMemoryData table;
    table.AddField("VALOR", ftFloat);
    TDataSource source{&table};
    ComponentPtr<TForm> form = MakeComponent<TForm>(nullptr);
    TDBGrid* grid = Add<TDBGrid>(form.get(), "DBGrid1", {.DataSource = &source});
    SetColumns(grid, {{.FieldName = "VALOR", .FooterSum = true, .FooterFormat = c.format}});
    table.Open();
    for (double value : c.values) {
      table.Append();
      table.FieldByName("VALOR").SetAsFloat(value);
      table.Post();
    }
    table.Append();  // an empty row counts as nothing
    table.Post();
    EXPECT_EQ(grid->Columns(0)->FooterText(), c.text) << c.format;
  }
}

TEST_F(GridFeatures, ButtonsClickWithTheirIndexAndF3ClicksTheFirstAfterTheEditKeyHandler) {
  ui.OnForm("F_Itens").ClickCellButton("DBGrid1", "MATERIAL", 1).ClickCellButton("DBGrid1", "MATERIAL");
  Show();
  EXPECT_EQ(form->log, (std::vector<std::string>{"botão 1 de MATERIAL", "botão 0 de MATERIAL"}));
  EXPECT_EQ(grid.SelectedColumn(), &Column("MATERIAL"));

  std::vector<Word> keys;
  grid.OnEditKeyDown = [&](TColumn*, Word& key, TShiftState) {
    keys.push_back(key);
    if (key == VK_F2) key = 0;
  };
  form->log.clear();
  UserInput::PressKey(*form, VK_F3);
  UserInput::PressKey(*form, VK_F2);
  EXPECT_EQ(keys, (std::vector<Word>{VK_F3, VK_F2}));
  EXPECT_EQ(form->log, (std::vector<std::string>{"botão 0 de MATERIAL"}));

  // A column without F3 leaves the key alone; a read-only cell takes no click.
  Column("MATERIAL").SetButtonOnF3(false);
  UserInput::PressKey(*form, VK_F3);
  EXPECT_EQ(form->log.size(), 1u);
  Column("MATERIAL").SetReadOnly(true);
  EXPECT_THROW(UserInput::ClickCellButton(grid, Column("MATERIAL")), EUiInputRefused);
  EXPECT_THROW(UserInput::ClickCellButton(grid, Column("MATERIAL"), 0), EUiInputRefused);
  EXPECT_THROW(UserInput::ToggleCheckCell(grid, Column("MATERIAL")), EUiInputRefused) << "not a check box";
}

TEST_F(GridFeatures, TypedTextIsValidatedThenWrittenThenChanged) {
  int inits = 0;
  grid.OnInitEdit = [&](TColumn* column) {
    ++inits;
    EXPECT_EQ(column->FieldName(), "MATERIAL");
  };
  Show();
  grid.SetSelectedIndex(Column("MATERIAL").Index());
  UserInput::Type(grid, "ab1");
  EXPECT_EQ(inits, 1) << "the editor starts once";
  grid.SetSelectedIndex(Column("VALOR").Index());
  EXPECT_EQ(itens.FieldByName("MATERIAL").AsString(), "AB1") << "the validation may rewrite the text";
  EXPECT_EQ(form->log, (std::vector<std::string>{"mudou AB1"}));

  grid.SetSelectedIndex(Column("MATERIAL").Index());
  UserInput::Type(grid, "x");
  ui.ExpectMessage("Material não cadastrado!");
  Application->Deliver(&grid, [&] { itens.Post(); });
  EXPECT_EQ(itens.FieldByName("MATERIAL").AsString(), "AB1");
  EXPECT_EQ(itens.State(), dsEdit) << "the refused text stays in the cell";
  EXPECT_EQ(form->log.size(), 1u);
}

// What is typed into a cell shows there and is written once, however the cell is left.
TEST_F(GridFeatures, TypedTextShowsInTheCellAndIsWrittenOnceWhereverTheCellIsLeft) {
  Show();
  struct Caso {
    const char* saida;
    std::function<void()> sai;
  } casos[] = {
      {"Tab", [&] { UserInput::PressKey(*form, VK_TAB); }},
      {"Enter", [&] { UserInput::PressKey(*form, VK_RETURN); }},
      {"seta para baixo", [&] { UserInput::PressKey(*form, VK_DOWN); }},
      {"seta para a direita", [&] { UserInput::PressKey(*form, VK_RIGHT); }},
      {"clique em outra célula", [&] { UserInput::ClickCell(grid, Column("VALOR")); }},
      {"clique em outro controle", [&] { UserInput::Click(*form->Edit1); }},
  };
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.saida);
    itens.First();
    form->log.clear();
    form->validations = 0;
    const std::string codigo = "m" + std::to_string(++n);
    UserInput::TypeIntoCell(grid, Column("MATERIAL"), codigo);
    ASSERT_TRUE(grid.PendingCell());
    EXPECT_EQ(grid.DrawCell(Column("MATERIAL").Index()).Text, codigo) << "the cell shows what is typed";
    EXPECT_EQ(itens.FieldByName("MATERIAL").AsString(), n == 1 ? "" : "M" + std::to_string(n - 1));
    c.sai();
    EXPECT_FALSE(grid.PendingCell());
    EXPECT_EQ(form->validations, 1);
    EXPECT_EQ(form->log, (std::vector<std::string>{"mudou " + UpperCase(codigo)}));
    itens.First();
    EXPECT_EQ(itens.FieldByName("MATERIAL").AsString(), UpperCase(codigo));
  }
  // Up and Down moved the row, Right the column.
  itens.First();
  UserInput::ClickCell(grid, Column("VALOR"));
  UserInput::PressKey(*form, VK_DOWN);
  EXPECT_EQ(itens.RecNo(), 2);
  UserInput::PressKey(*form, VK_UP);
  EXPECT_EQ(itens.RecNo(), 1);
  UserInput::PressKey(*form, VK_LEFT);
  EXPECT_EQ(grid.SelectedColumn(), &Column("DESCRICAO"));
}

// A validation that posts the row (it reads the other rows) asks the grid to write its cell
// again: the text is written once and nothing runs twice.
TEST_F(GridFeatures, APostFromTheColumnsValidationDoesNotWriteTheCellAgain) {
  form->postsInValidation = true;
  ui.OnForm("F_Itens").TypeIntoCell("DBGrid1", "MATERIAL", "ab1").PressKey(VK_TAB);
  Show();
  EXPECT_EQ(form->validations, 1);
  EXPECT_EQ(form->log, (std::vector<std::string>{"mudou AB1"}));
  EXPECT_EQ(itens.FieldByName("MATERIAL").AsString(), "AB1");
  EXPECT_EQ(form->ActiveControl(), &grid);
  EXPECT_EQ(grid.SelectedColumn(), &Column("AGRUPAR"));
  itens.Post();
  itens.First();
  EXPECT_EQ(itens.FieldByName("MATERIAL").AsString(), "AB1");
}

// A refused text keeps the cell in edit with the text selected: typing replaces it, Esc
// drops it and the field keeps its value.
TEST_F(GridFeatures, ARefusedTextStaysSelectedAndEscDropsIt) {
  Show();
  UserInput::TypeIntoCell(grid, Column("MATERIAL"), "x");
  ui.ExpectMessage("Material não cadastrado!");
  UserInput::PressKey(*form, VK_TAB);
  EXPECT_EQ(form->ActiveControl(), &grid) << "the focus stays in the cell";
  auto pendente = grid.PendingCell();
  ASSERT_TRUE(pendente);
  EXPECT_EQ(pendente->Text, "x");
  EXPECT_TRUE(pendente->Selected);
  EXPECT_EQ(grid.SelectedColumn(), &Column("MATERIAL"));
  UserInput::PressKey(*form, 'B');
  EXPECT_EQ(grid.PendingCell()->Text, "b") << "typing replaces the selected text";
  EXPECT_FALSE(grid.PendingCell()->Selected);
  UserInput::PressKey(*form, VK_ESCAPE);
  EXPECT_FALSE(grid.PendingCell());
  EXPECT_EQ(grid.DrawCell(Column("MATERIAL").Index()).Text, "");
  UserInput::PressKey(*form, VK_TAB);
  EXPECT_EQ(grid.SelectedColumn(), &Column("AGRUPAR"));
  EXPECT_EQ(itens.FieldByName("MATERIAL").AsString(), "");
  EXPECT_TRUE(form->log.empty());
}

// Tab walks the cells that take a value, row after row, writing what was typed; past the
// grid's last cell it leaves the grid, Shift+Tab walks back. Read-only cells are passed by.
TEST_F(GridFeatures, TabWalksTheEditableCellsAndLeavesPastTheLastOne) {
  Show();
  UserInput::ClickCell(grid, Column("VALOR"));
  std::vector<std::string> visitadas;
  for (int vez = 0; vez < 12 && form->ActiveControl() == &grid; ++vez) {
    visitadas.push_back(std::to_string(itens.RecNo()) + grid.SelectedColumn()->FieldName());
    if (vez == 1) UserInput::Type(grid, "m7");
    UserInput::PressKey(*form, VK_TAB);
  }
  EXPECT_EQ(visitadas,
            (std::vector<std::string>{"1VALOR", "1MATERIAL", "1AGRUPAR", "1FORMATO", "2VALOR", "2MATERIAL", "2AGRUPAR",
                                      "2FORMATO", "3VALOR", "3MATERIAL", "3AGRUPAR", "3FORMATO"}));
  EXPECT_EQ(form->ActiveControl(), form->Edit1);
  itens.First();
  EXPECT_EQ(itens.FieldByName("MATERIAL").AsString(), "M7");
  UserInput::ClickCell(grid, Column("MATERIAL"));
  UserInput::PressKey(*form, VK_TAB, {ssShift});
  EXPECT_EQ(grid.SelectedColumn(), &Column("VALOR"));
  UserInput::PressKey(*form, VK_TAB, {ssShift});
  EXPECT_NE(form->ActiveControl(), &grid) << "before the first cell";
  // A grid that takes no value lets Tab go on at once.
  grid.SetReadOnly(true);
  UserInput::ClickCell(grid, Column("VALOR"));
  UserInput::PressKey(*form, VK_TAB);
  EXPECT_EQ(form->ActiveControl(), form->Edit1);
}

// Leaving a column tells the grid while the column left is still the selected one; an
// abort there keeps it, whether Enter or a click moves on.
TEST_F(GridFeatures, ColumnExitSeesTheColumnLeftAndAnAbortKeepsIt) {
  Show();
  std::vector<std::string> deixadas;
  bool recusa = false;
  grid.OnColExit = [&](TObject*) {
    deixadas.push_back(grid.SelectedColumn()->FieldName());
    if (recusa) Abort();
  };
  grid.SetSelectedIndex(Column("VALOR").Index());
  grid.NextColumn();
  EXPECT_EQ(grid.SelectedColumn(), &Column("MATERIAL"));
  recusa = true;
  EXPECT_THROW(grid.NextColumn(), EAbort);
  EXPECT_THROW(grid.SelectColumnByUser(Column("VALOR").Index()), EAbort);
  EXPECT_EQ(grid.SelectedColumn(), &Column("MATERIAL"));
  // A move made by the code (the focus put back after a refused row) asks nobody.
  grid.SetSelectedIndex(Column("CODIGO").Index());
  EXPECT_EQ(deixadas, (std::vector<std::string>{"VALOR", "MATERIAL", "MATERIAL"}));
}

TEST_F(GridFeatures, ACheckBoxTicksBetweenItsValuesAndTakesEmptyAsUnchecked) {
  grid.SetSelectedIndex(Column("AGRUPAR").Index());
  struct Row {
    int recNo;
    bool checked;
  };
  for (Row row : {Row{1, false}, Row{2, true}, Row{3, false}}) {
    itens.SetRecNo(row.recNo);
    const TCellAppearance cell = grid.DrawCell(Column("AGRUPAR").Index());
    EXPECT_EQ(cell.Checked, row.checked) << row.recNo;
    EXPECT_EQ(cell.Text, "");
  }
  itens.First();
  ui.OnForm("F_Itens").ToggleCheck("DBGrid1", "AGRUPAR");
  Show();
  EXPECT_EQ(itens.FieldByName("AGRUPAR").AsString(), "S");
  UserInput::PressKey(*form, VK_SPACE);
  EXPECT_EQ(itens.FieldByName("AGRUPAR").AsString(), "N") << "the space bar ticks too";
  itens.Post();
  itens.FieldByName("AGRUPAR").ReadOnly = true;
  EXPECT_THROW(UserInput::ToggleCheckCell(grid, Column("AGRUPAR")), EUiInputRefused);
}

TEST_F(GridFeatures, ADropDownOfAListDatasetWritesTheKeyAndShowsTheListText) {
  EXPECT_EQ(Column("FORMATO").DropDownItems(), (std::vector<std::string>{"Destacado", "Embutido"}));
  ui.OnForm("F_Itens").ChooseCellItem("DBGrid1", "FORMATO", "Embutido");
  Show();
  EXPECT_EQ(itens.FieldByName("FORMATO").AsInteger(), 2);
  EXPECT_EQ(grid.DrawCell(Column("FORMATO").Index()).Text, "Embutido");
  EXPECT_THROW(UserInput::ChooseCellItem(grid, Column("FORMATO"), "Outro"), EUiInputRefused);

  // A pick list writes the item itself.
  Column("MATERIAL").SetEditor(ceDropDownList);
  Column("MATERIAL").SetPickList({"A", "B"});
  UserInput::ChooseCellItem(grid, Column("MATERIAL"), "B");
  EXPECT_EQ(itens.FieldByName("MATERIAL").AsString(), "B");
  EXPECT_EQ(form->log, (std::vector<std::string>{"mudou B"}));
}

TEST_F(GridFeatures, MemoHyperlinkAndDisplayTextHook) {
  ui.OnForm("F_Itens").ClickCellButton("DBGrid1", "ARQUIVO");
  Show();
  EXPECT_EQ(form->log, (std::vector<std::string>{"abre 0"}));
  EXPECT_EQ(grid.DrawCell(Column("DESCRICAO").Index()).Text, "Linha um linha dois");
  EXPECT_EQ(Column("DESCRICAO").PopupWidth(), 742);
  EXPECT_THROW(UserInput::EditCellMemo(grid, Column("DESCRICAO"), "nova"), EUiInputRefused) << "read-only";
  Column("DESCRICAO").SetReadOnly(false);
  UserInput::EditCellMemo(grid, Column("DESCRICAO"), "primeira\nsegunda");
  EXPECT_EQ(itens.FieldByName("DESCRICAO").AsString(), "primeira\nsegunda");

  // The hyperlink opened above although read-only; it is drawn as a link.
  const TCellAppearance link = grid.DrawCell(Column("ARQUIVO").Index());
  EXPECT_EQ(link.FontColor, clBlue);
  EXPECT_TRUE(link.FontStyle.Contains(fsUnderline));

  Column("VALOR").OnGetDisplayText = [](TColumn*, std::string& text) { text = "R$ " + text; };
  EXPECT_EQ(grid.DrawCell(Column("VALOR").Index()).Text, "R$ 100,50");
}

// A master of products with a detail level of their components, linked by key.
class GridDetailLevel : public ::testing::Test {
protected:
  recv::testing::ScriptedDriver ui;
  TMemoryData master{"Q_Master"};
  TDataSource dsMaster{&master};
  TMemoryData detail{"Q_Detalhe"};
  TDataSource dsDetail{&detail};
  ComponentPtr<TForm> form = MakeComponent<TForm>(nullptr);
  TDBGrid* grid = Add<TDBGrid>(form.get(), "cxGridMaster", {.DataSource = &dsMaster});
  TDBGrid* level = nullptr;
  int scrolls = 0;

  void SetUp() override {
    form->SetName("F_Conferencia");
    master.AddField("CODIGO_MATERIAL", ftInteger);
    master.AddField("PESO", ftFloat);
    detail.AddField("CODIGO_MATERIAL_PAI", ftInteger);
    detail.AddField("PRODUTO", ftString, 40);
    master.Open();
    detail.Open();
    for (int codigo : {10, 20, 30}) {
      master.Append();
      master.FieldByName("CODIGO_MATERIAL").SetAsInteger(codigo);
      master.Post();
    }
    for (auto [pai, produto] : {std::pair{10, "    Paleta"}, {30, "    Costela"}, {10, "    Acém"}}) {
      detail.Append();
      detail.FieldByName("CODIGO_MATERIAL_PAI").SetAsInteger(pai);
      detail.FieldByName("PRODUTO").SetAsString(produto);
      detail.Post();
    }
    level = grid->AddDetailLevel("cxGridDetalhe", &dsDetail, "CODIGO_MATERIAL", "CODIGO_MATERIAL_PAI");
    SetColumns(level, {{.FieldName = "PRODUTO"}});
    master.First();
    detail.First();
    master.AfterScroll = detail.AfterScroll = [this](TDataSet&) { ++scrolls; };
    form->Show();
  }
};

TEST_F(GridDetailLevel, MasterRowsExpandToTheDetailRowsOfTheirKey) {
  EXPECT_EQ(grid->DetailLevel(), level);
  EXPECT_EQ(level->MasterGrid(), grid);
  EXPECT_EQ(grid->DetailRecNos(), (std::vector<int>{1, 3}));
  EXPECT_FALSE(grid->Expanded());
  UserInput::ToggleExpanded(*grid);
  EXPECT_TRUE(grid->Expanded());
  EXPECT_EQ(level->DrawCellAt(3, 0).Text, "    Acém");

  master.Next();  // 20 has no components: it does not expand
  EXPECT_TRUE(grid->DetailRecNos().empty());
  EXPECT_THROW(UserInput::ToggleExpanded(*grid), EUiInputRefused);
  grid->SetExpanded(true);
  EXPECT_FALSE(grid->Expanded());

  using Rows = std::vector<std::pair<int, std::vector<int>>>;
  EXPECT_EQ(grid->ExpandedRows(), (Rows{{1, {1, 3}}}));
  EXPECT_EQ(grid->ExpandableRows(), (std::vector<int>{1, 3}));
  grid->ExpandAll();
  EXPECT_EQ(grid->ExpandedRows(), (Rows{{1, {1, 3}}, {3, {2}}}));
  EXPECT_EQ(master.RecNo(), 2) << "the walk leaves the current row";
  EXPECT_EQ(scrolls, 1) << "only the clerk's move scrolled";

  // A detail row added is found under its master at once.
  detail.Append();
  detail.FieldByName("CODIGO_MATERIAL_PAI").SetAsInteger(20);
  detail.Post();
  EXPECT_EQ(grid->DetailRecNos(), (std::vector<int>{4}));

  grid->CollapseAll();
  EXPECT_TRUE(grid->ExpandedRows().empty());
  grid->SetDetailVisible(false);
  grid->ExpandAll();
  EXPECT_TRUE(grid->ExpandedRows().empty()) << "a hidden level shows nothing";
}

}  // namespace

// A multi-select grid marks the rows the clerk clicks: a plain click marks that row alone,
// Ctrl adds or removes one; the marks read back in the order they were made.
TEST_F(GridFeatures, ClickedRowsAreMarkedInTheOrderTheClerkMarksThem) {
  grid.SetOptions(grid.Options() + dgMultiSelect);
  ui.OnForm("F_Itens")
      .ClickRow("DBGrid1", 2)
      .ClickRow("DBGrid1", 3)
      .ClickRow("DBGrid1", 1, {ssCtrl})
      .ClickRow("DBGrid1", 2, {ssCtrl})
      .ClickRow("DBGrid1", 1, {ssCtrl})
      .ClickRow("DBGrid1", 1, {ssCtrl});
  Show();
  std::vector<int> marcados;
  for (TBookmark marca : grid.SelectedRows()) {
    itens.GotoBookmark(marca);
    marcados.push_back(static_cast<int>(itens.FieldByName("CODIGO").AsInteger()));
  }
  EXPECT_EQ(marcados, (std::vector<int>{3, 2, 1}));
  // A grid without multiple selection only moves.
  grid.ClearSelectedRows();
  grid.SetOptions(grid.Options() - dgMultiSelect);
  UserInput::ClickRow(grid, 3);
  EXPECT_EQ(itens.RecNo(), 3);
  EXPECT_EQ(grid.SelectedRowCount(), 0);
  EXPECT_THROW(UserInput::ClickRow(grid, 4), EUiInputRefused);
  form->Close();
}
