// Data-aware controls on a memory table: what an edit shows, when typing puts the dataset
// into edit, when the typed text reaches the field, read-only fields, refused values, the
// grid's columns, Enter between columns and its cell painter.
#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/user_input.h"

#include "platform/db/memory_data.h"

#include <gtest/gtest.h>

namespace {

// The form binds two edits, a check box and a grid to one memory table through a single data
// source, so they all show the same current row and a change in one can be checked in the field.
// Enter goes through the form's key preview to the next control. DBEdit1 notes its field's value
// on entry and logs a change on exit, and B_Grava posts the row without taking the focus from the
// edit being typed in.
class TF_Ocorrencia : public TForm {
public:
  TMemoryData Q_Ocorrencia;
  // Declared after the table it points to, so the table is built first and destroyed last.
  TDataSource DS_Ocorrencia{&Q_Ocorrencia};
  TDBEdit* DBEdit1;
  TDBEdit* DBEdit2;
  TDBCheckBox* DBCheckBox1;
  TDBGrid* DBGrid1;
  TSpeedButton* B_Grava;
  std::string descricaoAoEntrar;
  std::vector<std::string> log;

  explicit TF_Ocorrencia(TComponent* owner) : TForm(owner) {
    SetName("F_Ocorrencia");
    // The order of these calls is the order of the grid's columns: 0 CODIGO, 1 DESCRICAO, 2 VALOR,
    // 3 ATIVO. The grid test relies on these indexes.
    Q_Ocorrencia.AddField("CODIGO", ftInteger);
    Q_Ocorrencia.AddField("DESCRICAO", ftString, 40).SetDisplayLabel("Descrição");
    // The comma and point of the pattern stand for the locale's own separators, so 1234.5 is shown
    // as "1.234,50".
    Q_Ocorrencia.AddField("VALOR", ftFloat).DisplayFormat = "#,##0.00";
    Q_Ocorrencia.AddField("ATIVO", ftString, 1);
    DBEdit1 = NewControl<TDBEdit>(this, "DBEdit1", this);
    DBEdit1->SetDataSource(&DS_Ocorrencia);
    DBEdit1->SetDataField("DESCRICAO");
    DBEdit2 = NewControl<TDBEdit>(this, "DBEdit2", this);
    DBEdit2->SetDataSource(&DS_Ocorrencia);
    DBEdit2->SetDataField("VALOR");
    DBCheckBox1 = NewControl<TDBCheckBox>(this, "DBCheckBox1", this);
    DBCheckBox1->SetDataSource(&DS_Ocorrencia);
    DBCheckBox1->SetDataField("ATIVO");
    // The field stores "S" or "N"; the box compares the stored text with these values to decide
    // whether it is ticked.
    DBCheckBox1->SetValueChecked("S");
    DBCheckBox1->SetValueUnchecked("N");
    DBGrid1 = NewControl<TDBGrid>(this, "DBGrid1", this);
    DBGrid1->SetDataSource(&DS_Ocorrencia);
    B_Grava = NewControl<TSpeedButton>(this, "B_Grava", this);
    // Lets the form see a key before the focused control does; without it FormKeyPress would not
    // get an Enter pressed in an edit.
    SetKeyPreview(true);
    OnKeyPress = Bind(this, &TF_Ocorrencia::FormKeyPress);
    DBEdit1->OnEnter = Bind(this, &TF_Ocorrencia::DBEdit1Enter);
    DBEdit1->OnExit = Bind(this, &TF_Ocorrencia::DBEdit1Exit);
    B_Grava->OnClick = Bind(this, &TF_Ocorrencia::B_GravaClick);
  }

  // The key comes by reference, so the handler can change it before the focused control gets it.
  // In the grid, Enter moves between columns and the focus stays there.
  void FormKeyPress(TObject*, char32_t& Key) { EnterToNextControl(Key); }
  // Remember on enter, compare on exit.
  void DBEdit1Enter(TObject*) { descricaoAoEntrar = Q_Ocorrencia.FieldByName("DESCRICAO").AsString(); }
  // Reads the field, not the edit's text. This works because the edit writes its text to the field
  // before OnExit runs; in the other order both values would be equal and nothing would be logged.
  void DBEdit1Exit(TObject*) {
    std::string agora = Q_Ocorrencia.FieldByName("DESCRICAO").AsString();
    if (agora != descricaoAoEntrar) log.push_back("mudou: " + descricaoAoEntrar + " -> " + agora);
  }
  // Does nothing about text still being typed: Post itself has to collect it from the focused
  // edit.
  void B_GravaClick(TObject*) { Q_Ocorrencia.Post(); }
};

class DbControlsTest : public ::testing::Test {
protected:
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_Ocorrencia> form = MakeComponent<TF_Ocorrencia>(nullptr);
  // Bound to a member of the form, so it must stay declared after `form`.
  TMemoryData& table = form->Q_Ocorrencia;

  void SetUp() override {
    table.Open();
    AddRow(1, "Protesto", 1234.5, "S");
    AddRow(2, "Baixa", 10, "N");
    // Appending leaves the table on its last row. The tests count on starting at row 1,
    // "Protesto".
    table.First();
    form->Show();
  }
  void AddRow(int codigo, const char* descricao, double valor, const char* ativo) {
    table.Append();
    table.FieldByName("CODIGO").SetAsInteger(codigo);
    table.FieldByName("DESCRICAO").SetAsString(descricao);
    table.FieldByName("VALOR").SetAsFloat(valor);
    table.FieldByName("ATIVO").SetAsString(ativo);
    table.Post();
  }
  // Sent to the form, so it acts on whichever control has the focus.
  void Press(Word key) { UserInput::PressKey(*form, key); }
};

TEST_F(DbControlsTest, EditsShowTheFieldAndFollowTheRow) {
  EXPECT_EQ(form->DBEdit1->Text(), "Protesto");
  EXPECT_EQ(form->DBEdit2->Text(), "1.234,50");
  EXPECT_TRUE(form->DBCheckBox1->Checked());
  table.Next();
  EXPECT_EQ(form->DBEdit1->Text(), "Baixa");
  EXPECT_FALSE(form->DBCheckBox1->Checked());
}

// A text field with an edit mask is shown through it and edited as stored: a CNPJ kept as
// digits reads with its punctuation until the edit takes the focus.
TEST_F(DbControlsTest, AMaskedTextShowsThroughItsMaskAndIsEditedAsStored) {
  // The "0" after the first semicolon means the mask's punctuation is not stored with the text;
  // "_" is the character shown for blanks.
  table.FieldByName("DESCRICAO").EditMask = "99.999.999/9999-99;0;_";
  // Takes the focus elsewhere, because DBEdit1 shows its mask only while it is not focused.
  form->DBEdit2->SetFocus();
  table.Edit();
  table.FieldByName("DESCRICAO").SetAsString("07621438000136");
  EXPECT_EQ(form->DBEdit1->Text(), "07.621.438/0001-36");
  form->DBEdit1->SetFocus();
  EXPECT_EQ(form->DBEdit1->Text(), "07621438000136");
  Press(VK_RETURN);
  EXPECT_EQ(form->DBEdit1->Text(), "07.621.438/0001-36");
  EXPECT_EQ(table.FieldByName("DESCRICAO").AsString(), "07621438000136") << "the shown text is not written back";
}

TEST_F(DbControlsTest, TypingEditsTheRowAndTheTextReachesTheFieldOnExitBeforeOnExit) {
  UserInput::Type(*form->DBEdit1, "Cobrança");
  EXPECT_EQ(table.State(), dsEdit);
  EXPECT_EQ(table.FieldByName("DESCRICAO").AsString(), "Protesto") << "written only when the edit is left";
  // Enter leaves the edit, which writes the text, runs OnExit and so produces the log entry
  // checked below.
  Press(VK_RETURN);
  EXPECT_EQ(form->ActiveControl(), form->DBEdit2);
  EXPECT_EQ(table.FieldByName("DESCRICAO").AsString(), "Cobrança");
  EXPECT_EQ(form->log, (std::vector<std::string>{"mudou: Protesto -> Cobrança"}));
}

TEST_F(DbControlsTest, APostWritesWhatIsStillBeingTypedAndCancelDropsIt) {
  UserInput::Type(*form->DBEdit2, "99,9");
  UserInput::Click(*form->B_Grava);  // a speed button: the edit keeps the focus
  EXPECT_EQ(table.State(), dsBrowse);
  // "99,9" was read with the comma as decimal separator. The state is back to browse, so the value
  // was collected before the row was posted.
  EXPECT_DOUBLE_EQ(table.FieldByName("VALOR").AsFloat(), 99.9);

  UserInput::Type(*form->DBEdit1, "Outra");
  table.Cancel();
  EXPECT_EQ(form->DBEdit1->Text(), "Protesto");
  // If the edit still counted as modified, leaving it below would write "Outra" back into the row
  // just cancelled.
  EXPECT_FALSE(form->DBEdit1->Modified());
  UserInput::Focus(*form->DBEdit2);
  EXPECT_EQ(table.FieldByName("DESCRICAO").AsString(), "Protesto");
}

TEST_F(DbControlsTest, AReadOnlyFieldTakesNoKeysAndLeavesTheDatasetBrowsing) {
  table.FieldByName("DESCRICAO").ReadOnly = true;
  // A read-only field swallows the key quietly. A read-only control, tried at the end of the test,
  // makes UserInput throw instead.
  UserInput::Type(*form->DBEdit1, "x");
  EXPECT_EQ(table.State(), dsBrowse);
  EXPECT_EQ(form->DBEdit1->Text(), "Protesto");
  form->DBEdit2->SetReadOnly(true);
  EXPECT_THROW(UserInput::Type(*form->DBEdit2, "1"), EUiInputRefused);
}

TEST_F(DbControlsTest, ARefusedValueIsShownAndKeepsTheFocusInTheEdit) {
  table.FieldByName("VALOR").OnValidate = [](TField& field) {
    // While OnValidate runs, the field already reads as the new value, -5. The exception rejects
    // it, so the field is back at 1234.5 afterwards.
    if (field.AsFloat() < 0) throw Exception("Valor não pode ser negativo!");
  };
  UserInput::Type(*form->DBEdit2, "-5");
  // Has to be registered before the key press, since a box nobody expects fails the test. No
  // answer is given, so the box's single button is taken.
  ui.ExpectMessage("Valor não pode ser negativo!");
  Press(VK_TAB);
  EXPECT_EQ(form->ActiveControl(), form->DBEdit2);
  EXPECT_DOUBLE_EQ(table.FieldByName("VALOR").AsFloat(), 1234.5);
}

TEST_F(DbControlsTest, ACheckBoxWritesItsValuesWhenLeft) {
  // Texts set after the field is bound show the field again by them.
  ASSERT_TRUE(form->DBCheckBox1->Checked());
  // The row holds "S", which no longer matches the checked value, so the box shows unticked
  // although the data has not changed.
  form->DBCheckBox1->SetValueChecked("Sim");
  EXPECT_FALSE(form->DBCheckBox1->Checked());
  form->DBCheckBox1->SetValueChecked("S");
  EXPECT_TRUE(form->DBCheckBox1->Checked());
  UserInput::Click(*form->DBCheckBox1);
  EXPECT_FALSE(form->DBCheckBox1->Checked());
  // The click puts the row in edit at once, but "N" reaches the field when the focus leaves the
  // box.
  EXPECT_EQ(table.State(), dsEdit);
  UserInput::Focus(*form->DBEdit1);
  EXPECT_EQ(table.FieldByName("ATIVO").AsString(), "N");
}

// An item the clerk picks in a data-aware radio group puts the row in edit and reaches the
// field, in the group's value for that item, when the group is left.
TEST_F(DbControlsTest, ARadioGroupWritesThePickedItemsValueWhenLeft) {
  auto* grupo = NewControl<TDBRadioGroup>(form.get(), "DBRadioGroup1", form.get());
  grupo->SetItems(TStringList{"Ativo", "Inativo"});
  // Paired with the items by position: the stored "S" selects item 0, "Ativo", and picking
  // "Inativo" stores "N".
  grupo->SetValues(TStringList{"S", "N"});
  grupo->SetDataSource(&form->DS_Ocorrencia);
  grupo->SetDataField("ATIVO");
  ASSERT_EQ(grupo->ItemIndex(), 0);
  UserInput::ChooseItem(*grupo, "Inativo");
  EXPECT_EQ(table.State(), dsEdit);
  UserInput::Focus(*form->DBEdit1);
  EXPECT_EQ(table.FieldByName("ATIVO").AsString(), "N");
}

TEST_F(DbControlsTest, TheGridMovesBetweenColumnsAndPaintsItsCells) {
  TDBGrid& grid = *form->DBGrid1;
  ASSERT_EQ(grid.ColumnCount(), 4);
  EXPECT_EQ(grid.Columns(1)->TitleCaption(), "Descrição");
  // Hides VALOR, so Enter has to go from column 1 straight to column 3. The hidden column keeps
  // its index.
  grid.Columns(2)->SetVisible(false);

  UserInput::Focus(grid);
  UserInput::PressKey(*form, VK_RETURN);
  EXPECT_EQ(grid.SelectedIndex(), 1);
  UserInput::PressKey(*form, VK_RETURN);
  EXPECT_EQ(grid.SelectedIndex(), 3) << "hidden columns are skipped";
  UserInput::PressKey(*form, VK_RETURN);
  EXPECT_EQ(grid.SelectedIndex(), 0) << "wraps to the first column";
  EXPECT_EQ(form->ActiveControl(), &grid);

  // Column 1 is DESCRICAO. The typed text belongs to that cell until Enter moves on and writes it
  // to the field.
  grid.SetSelectedIndex(1);
  UserInput::Type(grid, "Novo");
  UserInput::PressKey(*form, VK_RETURN);
  EXPECT_EQ(table.FieldByName("DESCRICAO").AsString(), "Novo");

  // The colours are set on the canvas before the default drawing, which uses them. The test reads
  // ATIVO from the row rather than from the painted column, so every cell of an "N" row is
  // coloured.
  grid.OnDrawColumnCell = [&](TObject*, const TRect& rect, int dataCol, TColumn* column, TGridDrawState state) {
    if (column->Field()->DataSet().FieldByName("ATIVO").AsString() == "N") {
      grid.Canvas()->Brush()->SetColor(6956042);
      grid.Canvas()->Font()->SetColor(clWhite);
    }
    grid.DefaultDrawColumnCell(rect, dataCol, column, state);
  };
  // Paints column 1 of the current row. ATIVO is "S" here, so the handler changes nothing and the
  // window colour remains.
  TCellAppearance first = grid.DrawCell(1);
  EXPECT_EQ(first.BrushColor, clWindow);
  // Ends the edit that typing "Novo" began, before the table moves to the "N" row.
  table.Post();
  table.Next();
  TCellAppearance second = grid.DrawCell(1);
  EXPECT_EQ(second.Text, "Baixa");
  EXPECT_EQ(second.BrushColor, 6956042);
  EXPECT_EQ(second.FontColor, clWhite);

  std::vector<std::string> clicked;
  grid.OnTitleClick = [&](TColumn* column) { clicked.push_back(column->FieldName()); };
  UserInput::ClickTitle(grid, *grid.Columns(3));
  EXPECT_THROW(UserInput::ClickTitle(grid, *grid.Columns(2)), EUiInputRefused) << "a hidden column";
  // The click on the hidden column threw before reaching the handler, so ATIVO, column 3, is the
  // one entry.
  EXPECT_EQ(clicked, (std::vector<std::string>{"ATIVO"}));
}

}  // namespace

TEST(DbControlLifetime, ControlOutlivingItsDataSourceForgetsIt) {
  TMemoryData table;
  table.AddField("NOME", ftString, 20);
  table.Open();
  auto form = MakeComponent<TForm>(nullptr);
  auto* edit = NewControl<TDBEdit>(form.get(), "DBEdit1", form.get());
  {
    // Lives only in this block, while the edit and the table go on. When the source is destroyed
    // the edit must drop its pointer, or it would be left pointing at a dead object.
    TDataSource source(&table);
    edit->SetDataSource(&source);
    edit->SetDataField("NOME");
  }
  EXPECT_EQ(edit->DataSource(), nullptr);
}

namespace {

// A list of two payment kinds, "01" Crédito and "05" Poupança.
void ListaModalidades(TMemoryData& lista) {
  lista.AddField("CODIGO", ftString, 2);
  lista.AddField("DESCRICAO", ftString, 30);
  lista.Open();
  // Both tests below depend on this order: Crédito is the first row and Poupança the last.
  for (auto [codigo, descricao] : {std::pair{"01", "Crédito"}, std::pair{"05", "Poupança"}}) {
    lista.Append();
    lista.FieldByName("CODIGO").SetAsString(codigo);
    lista.FieldByName("DESCRICAO").SetAsString(descricao);
    lista.Post();
  }
}

// Two lookups share one list: picking an item in one stores the picked row's key, though
// both follow the list as the pick moves it.
TEST(DbLookupComboBox, APickStoresThePickedKeyWhenLookupsShareTheList) {
  TMemoryData lista;
  ListaModalidades(lista);
  TDataSource DS_Lista{&lista};
  TMemoryData linha;
  linha.AddField("MODALIDADE", ftString, 2);
  linha.Open();
  linha.Append();
  // The row is appended but not posted, so it is still open for writing when a lookup stores its
  // key.
  linha.FieldByName("MODALIDADE").SetAsString("01");
  TDataSource DS_Linha{&linha};
  ComponentPtr<TForm> form = MakeComponent<TForm>(nullptr);
  std::vector<TDBLookupComboBox*> lookups;
  for (const char* nome : {"Lookup1", "Lookup2"}) {
    auto* l = NewControl<TDBLookupComboBox>(form.get(), nome, form.get());
    l->SetDataSource(&DS_Linha);
    l->SetDataField("MODALIDADE");
    l->SetListSource(&DS_Lista);
    l->SetKeyField("CODIGO");
    l->SetListField("DESCRICAO");
    lookups.push_back(l);
  }
  // The row starts at "01". If the list were moved back to that key before the picked one was
  // read, "01" would be stored again instead of "05".
  ASSERT_TRUE(lookups[0]->ChooseItem("Poupança"));
  EXPECT_EQ(linha.FieldByName("MODALIDADE").AsString(), "05");
  // The second lookup was not touched; it is bound to the same field, so its text follows the new
  // key.
  EXPECT_EQ(lookups[1]->Text(), "Poupança");
}

// Reading the items walks the whole list, though each lookup follows the list to its key.
TEST(DbLookupComboBox, TheItemsAreEveryRowOfTheListWhateverTheKey) {
  TMemoryData lista;
  ListaModalidades(lista);
  TDataSource DS_Lista{&lista};
  TMemoryData linha;
  linha.AddField("MODALIDADE", ftString, 2);
  linha.Open();
  linha.Append();
  // The key is that of the list's last row, so a walk that began at the current row would miss
  // "Crédito".
  linha.FieldByName("MODALIDADE").SetAsString("05");
  TDataSource DS_Linha{&linha};
  ComponentPtr<TForm> form = MakeComponent<TForm>(nullptr);
  auto* l = NewControl<TDBLookupComboBox>(form.get(), "Lookup1", form.get());
  l->SetDataSource(&DS_Linha);
  l->SetDataField("MODALIDADE");
  l->SetListSource(&DS_Lista);
  l->SetKeyField("CODIGO");
  l->SetListField("DESCRICAO");
  EXPECT_EQ(l->ListItems(), (std::vector<std::string>{"Crédito", "Poupança"}));
  // Checked after the items were read: walking the list must not change what the lookup shows for
  // its own key.
  EXPECT_EQ(l->Text(), "Poupança");
}

}  // namespace
