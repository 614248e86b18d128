/*
 * Exports a grid to a workbook in a temporary folder and reads the file back to check its cells.
 * Each test scripts the answers to the save dialog, and to the overwrite question where one is
 * due, before it calls the export. The shared form supplies three rows and five columns, one of
 * them hidden. The tests cover cell types, the final file name, replacing a file and a closed
 * dataset.
 */
#include "core/grid_export.h"

#include "platform/db/data_source.h"
#include "platform/db/memory_data.h"
#include "platform/office/tests/xlsx_reader.h"
#include "platform/os/tests/temp_folder.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/testing/scripted_driver.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* Substitui = "Arquivo já existe. Deseja substituí-lo?";

class TF_Lista : public TForm {
public:
  TMemoryData Q_Notas;
  // Takes the address of Q_Notas, so it is declared after the dataset and destroyed before it.
  TDataSource DS_Notas{&Q_Notas};
  TDBGrid* DBGrid1;

  explicit TF_Lista(TComponent* owner) : TForm(owner) {
    SetName("F_Lista");
    Q_Notas.AddField("NOTA", ftInteger);
    Q_Notas.AddField("FORNECEDOR", ftString, 60);
    Q_Notas.AddField("VALOR", ftFloat).DisplayFormat = "###,###,##0.00";
    Q_Notas.AddField("ENTRADA", ftDate).DisplayFormat = "dd/mm/yyyy";
    Q_Notas.AddField("INTERNO", ftString, 10);
    DBGrid1 = NewControl<TDBGrid>(this, "DBGrid1", this);
    DBGrid1->SetDataSource(&DS_Notas);
    // The column order differs from the field order: INTERNO comes third here but last in the
    // dataset. ENTRADA gets an empty caption, so its heading has to come from the field's display
    // label.
    for (const auto& [campo, titulo] : {std::pair{"NOTA", "Nota"},
                                        {"FORNECEDOR", "Fornecedor"},
                                        {"INTERNO", "Interno"},
                                        {"VALOR", "Valor"},
                                        {"ENTRADA", ""}}) {
      TColumn* coluna = DBGrid1->AddColumn();
      coluna->SetFieldName(campo);
      coluna->SetTitleCaption(titulo);
    }
    // Index 2 is INTERNO, placed in the middle so that the columns after it must close the gap in
    // the sheet.
    DBGrid1->Columns(2)->SetVisible(false);
    Q_Notas.FieldByName("ENTRADA").SetDisplayLabel("Entrada");
    Q_Notas.Open();
    // The three rows cover a full record, one with Null in everything but its number, and one with
    // a negative value.
    Linha(1754, "Frigorífico Ação", 1234.5, Variant::FromDateTime(EncodeDate(2024, 3, 25)));
    Linha(1755, Variant::Null(), Variant::Null(), Variant::Null());
    Linha(1756, "Cia", -2.0, Variant::FromDateTime(EncodeDate(2024, 4, 1)));
  }

  // The values are passed as Variant so that a row can carry Null in any of the three fields.
  void Linha(int nota, const Variant& fornecedor, const Variant& valor, const Variant& entrada) {
    Q_Notas.Append();
    Q_Notas.FieldByName("NOTA").SetAsInteger(nota);
    Q_Notas.FieldByName("FORNECEDOR").SetValue(fornecedor);
    Q_Notas.FieldByName("VALOR").SetValue(valor);
    Q_Notas.FieldByName("ENTRADA").SetValue(entrada);
    Q_Notas.FieldByName("INTERNO").SetAsString("x");
    Q_Notas.Post();
  }
};

class GridExportTest : public ::testing::Test {
protected:
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_Lista> form = MakeComponent<TF_Lista>(nullptr);
  TTestFolder folder_;
};

TEST_F(GridExportTest, VisibleColumnsAndEveryRowAsTypedCells) {
  // The export has to walk through all rows, so the dataset is put on the middle one first; a
  // position left at either end would show.
  form->Q_Notas.SetRecNo(2);
  ui.ExpectDialog().Do([&](TCommonDialog& dialogo) {
    // The cast to a reference throws if the export opens any other kind of dialog.
    auto& salvar = dynamic_cast<TSaveDialog&>(dialogo);
    EXPECT_EQ(salvar.Title(), "Exportar dados do grid");
    EXPECT_EQ(salvar.Filter(), "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
    salvar.SetFileName((folder_ / "notas.xlsx").string());
    return true;
  });
  ExportaGridExcel(form->DBGrid1);

  const TXlsxReader book((folder_ / "notas.xlsx").string());
  const std::vector<std::pair<const char*, const char*>> titulos = {
      {"A1", "Nota"}, {"B1", "Fornecedor"}, {"C1", "Valor"}, {"D1", "Entrada"}};
  for (const auto& [celula, texto] : titulos) EXPECT_EQ(book[celula].Text, texto) << celula;
  EXPECT_FALSE(book.Has("E1"));  // the hidden column stays out

  EXPECT_EQ(book["A2"].Text, "1754");
  // The number is stored as a number and not as text, so the sheet can calculate with it.
  EXPECT_FALSE(book["A2"].IsText);
  EXPECT_EQ(book["B2"].Text, "Frigorífico Ação");
  EXPECT_EQ(book["C2"].Text, "1234.5");
  EXPECT_EQ(book["C2"].Format, "###,###,##0.00");
  // Dates are stored as day serials: 01/01/2024 is 45292, and 25 March comes 84 days later, giving
  // 45376. The field's display format makes it look like a date.
  EXPECT_EQ(book["D2"].Text, "45376");  // 25/03/2024
  EXPECT_EQ(book["D2"].Format, "dd/mm/yyyy");
  EXPECT_EQ(book["A3"].Text, "1755");
  // Null leaves no cell at all, not a zero or an empty text, but the row itself still takes its
  // place.
  EXPECT_FALSE(book.Has("B3") || book.Has("C3") || book.Has("D3"));  // Null, empty
  EXPECT_EQ(book["C4"].Text, "-2");
  EXPECT_FALSE(book.Has("A5"));

  EXPECT_EQ(form->Q_Notas.RecNo(), 2);  // the grid stays on its row
  EXPECT_FALSE(form->Q_Notas.ControlsDisabled());
}

TEST_F(GridExportTest, TheWorkbookIsAlwaysAnXlsx) {
  // An ending of .xls in either case gains an "x" and keeps its letters, which gives "notas.XLSx".
  // Any other ending, such as .2024, counts as part of the name and gets .xlsx added.
  const std::vector<std::pair<std::string, std::string>> casos = {{"notas.xls", "notas.xlsx"},
                                                                  {"notas.XLS", "notas.XLSx"},
                                                                  {"notas", "notas.xlsx"},
                                                                  {"notas.XLSX", "notas.XLSX"},
                                                                  {"notas.2024", "notas.2024.xlsx"}};
  for (const auto& [escolhido, gravado] : casos) {
    ui.ExpectDialog().Choose((folder_ / escolhido).string());
    ExportaGridExcel(form->DBGrid1);
    EXPECT_EQ(TXlsxReader((folder_ / gravado).string())["A2"].Text, "1754") << escolhido;
    // Removing the written file and finding the folder empty proves that nothing was saved under
    // the chosen name. It also keeps the next pass from meeting an existing file, since
    // "notas.xls" and "notas" both end as notas.xlsx.
    std::filesystem::remove(folder_ / gravado);
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Path())) << escolhido;
  }
}

TEST_F(GridExportTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
  const auto arquivo = folder_ / "notas.xlsx";
  // Plain text stands in for the old workbook, so any write to the file is noticed.
  WriteFile(arquivo, "anterior");

  ui.ExpectDialog().Choose((folder_ / "notas.xls").string());  // the name written is asked about
  ui.ExpectMessage(Substitui).OfType(mtConfirmation).Answer(mrNo);
  ExportaGridExcel(form->DBGrid1);
  EXPECT_EQ(ReadFile(arquivo), "anterior");

  // Cancelling the dialog ends the export before the overwrite question, so no message is
  // scripted.
  ui.ExpectDialog().Cancel();
  ExportaGridExcel(form->DBGrid1);
  EXPECT_EQ(ReadFile(arquivo), "anterior");

  ui.ExpectDialog().Choose(arquivo.string());
  ui.ExpectMessage(Substitui).Answer(mrYes);
  ExportaGridExcel(form->DBGrid1);
  EXPECT_EQ(TXlsxReader(arquivo.string())["A2"].Text, "1754");
}

TEST_F(GridExportTest, AClosedDatasetGivesTheCaptionsOnly) {
  // The captions come from the grid's columns, so they are written even when the dataset has no
  // rows to give.
  form->Q_Notas.Close();
  ui.ExpectDialog().Choose((folder_ / "vazio.xlsx").string());
  ExportaGridExcel(form->DBGrid1);
  const TXlsxReader book((folder_ / "vazio.xlsx").string());
  EXPECT_EQ(book["A1"].Text, "Nota");
  EXPECT_FALSE(book.Has("A2"));
}

}  // namespace
