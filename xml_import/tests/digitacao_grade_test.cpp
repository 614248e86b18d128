// A clerk typing into the item grid of the opened import form, as at a desk: a material
// code typed into the PARA "Código" cell and the cell left with Tab, Enter or an arrow; a
// code that is no material; Esc over what was typed.
#include "xml_import/tests/importacao_fixture.h"

#include "xml_import/entradas_importacao.h"

#include "core/call_registry.h"
#include "platform/ui/keys.h"

using namespace xml_import_testing;

namespace {

constexpr const char* kForm = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo";

class DigitacaoGradeTest : public ImportacaoXmlTest {
protected:
  DigitacaoGradeTest() { RegistraEntradasImportacaoXml(); }
  ~DigitacaoGradeTest() override { RemoveEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"); }

  // Opens the demo NF-e's import as the list does; the script runs on the form.
  void Importa() {
    ChamaEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo",
                 {.Empresa = 1,
                  .ChaveNota = "51261222904175000166550010001234561482130571",
                  .Tipo = "NFE",
                  .Documento = Documento(NFe)});
    ui.Verify();
    Application->ProcessMessages();
  }
  static TMemoryData& Itens(TForm& f) { return dynamic_cast<TImportacao&>(f).RxMemoryData; }
  static TDBGrid& Grade(TForm& f) { return *dynamic_cast<TImportacao&>(f).cxGrid1; }
};

// The code typed and the cell left: the material's row is filled once, whichever key leaves
// it (the column's validation posts the row, which used to write the cell again without end).
TEST_F(DigitacaoGradeTest, ACodeTypedIntoTheMaterialCellAndLeftFillsTheRow) {
  for (Word saida : {VK_TAB, VK_RETURN, VK_DOWN}) {
    SCOPED_TRACE(saida);
    ui.OnForm(kForm)
        .Do([](TForm& f) { Itens(f).First(); })
        .TypeIntoCell("cxGrid1", "ProdutoPara", "1403")
        .Do([](TForm& f) {
          ASSERT_TRUE(Grade(f).PendingCell());
          EXPECT_EQ(Grade(f).DrawCell(Grade(f).ColumnByFieldName("ProdutoPara")->Index()).Text, "1403");
          EXPECT_EQ(Itens(f).FieldByName("ProdutoPara").AsString(), "");
        })
        .PressKey(saida)
        .Do([](TForm& f) {
          EXPECT_FALSE(Grade(f).PendingCell());
          TMemoryData& t = Itens(f);
          if (t.State() == dsEdit) t.Post();
          t.First();
          EXPECT_EQ(t.FieldByName("ProdutoPara").AsString(), "1403");
          EXPECT_FALSE(t.FieldByName("DescricaoProdutoPara").AsString().empty());
          EXPECT_EQ(t.FieldByName("UnidadeMaterial").AsString(), "UN");
        })
        .Click("B_Sair");
    Importa();
  }
}

// A code that is no material: the box says so, the cell keeps the text selected for the
// next try; Esc drops it and the row keeps no material.
TEST_F(DigitacaoGradeTest, ARefusedCodeStaysInTheCellAndEscDropsIt) {
  ui.OnForm(kForm)
      .Do([](TForm& f) { Itens(f).First(); })
      .TypeIntoCell("cxGrid1", "ProdutoPara", "999999")
      .PressKey(VK_TAB)
      .Do([](TForm& f) {
        EXPECT_EQ(f.ActiveControl(), &Grade(f));
        auto pendente = Grade(f).PendingCell();
        ASSERT_TRUE(pendente);
        EXPECT_EQ(pendente->Text, "999999");
        EXPECT_TRUE(pendente->Selected);
      })
      .PressKey(VK_ESCAPE)
      .Do([](TForm& f) {
        EXPECT_FALSE(Grade(f).PendingCell());
        EXPECT_EQ(Itens(f).FieldByName("ProdutoPara").AsString(), "");
      })
      .Click("B_Sair");
  ui.ExpectMessageContaining("Material não existe ou está bloqueado!");
  Importa();
}

// Tab goes on to the next cell that takes a value, never to the header's entry date; Esc over
// a cell not typed into, or in the header, does nothing: the form stays open with its rows
// (the clerk leaves by "Sair").
TEST_F(DigitacaoGradeTest, TabStaysInTheGridAndEscNeverClosesTheForm) {
  ui.OnForm(kForm)
      .Do([](TForm& f) { Itens(f).First(); })
      .TypeIntoCell("cxGrid1", "ProdutoPara", "1403")
      .PressKey(VK_TAB)
      .Do([](TForm& f) {
        EXPECT_EQ(f.ActiveControl(), &Grade(f));
        EXPECT_EQ(Grade(f).SelectedColumn()->FieldName(), "UnidadeMaterial");
        EXPECT_EQ(Itens(f).RecNo(), 1);
      })
      .PressKey(VK_ESCAPE)
      .Do([](TForm& f) {
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(f.ActiveControl(), &Grade(f));
        dynamic_cast<TImportacao&>(f).edt_Data->SetFocus();
      })
      .PressKey(VK_ESCAPE)
      .Do([](TForm& f) {
        EXPECT_TRUE(f.Visible());
        Itens(f).First();
        EXPECT_EQ(Itens(f).FieldByName("ProdutoPara").AsString(), "1403");
      })
      .Click("B_Sair");
  Importa();
}

// "Data Entrada" takes its digits as a date ("30122026" reads 30/12/2026) and refuses, as the
// clerk leaves it, a date that is none or is later than today, with the save's text; the focus
// stays there. Ctrl+A selects its text.
TEST_F(DigitacaoGradeTest, TheEntryDateTakesItsMaskAndIsCheckedOnExit) {
  const std::string amanha = FormatDateTime("ddmmyyyy", Date() + 1);
  ui.OnForm(kForm)
      .Type("edt_Data", "30122026")
      .Do([](TForm& f) { EXPECT_EQ(dynamic_cast<TImportacao&>(f).edt_Data->Text(), "30/12/2026"); })
      .Type("edt_Data", amanha)
      .Focus("edt_CategoriaEntrada")
      .Do([](TForm& f) { EXPECT_EQ(f.ActiveControl(), dynamic_cast<TImportacao&>(f).edt_Data); })
      .Type("edt_Data", "31022026")
      .Focus("edt_CategoriaEntrada")
      .Do([](TForm& f) {
        TDateEdit& data = *dynamic_cast<TImportacao&>(f).edt_Data;
        EXPECT_EQ(f.ActiveControl(), &data);
        data.Deselect();
      })
      .PressKey('A', {ssCtrl})
      .Do([](TForm& f) { EXPECT_TRUE(dynamic_cast<TImportacao&>(f).edt_Data->AllSelected()); })
      .Type("edt_Data", FormatDateTime("ddmmyyyy", Date()))
      .Focus("edt_CategoriaEntrada")
      .Do([](TForm& f) { EXPECT_EQ(f.ActiveControl(), dynamic_cast<TImportacao&>(f).edt_CategoriaEntrada); })
      .Click("B_Sair");
  ui.ExpectMessage(" - Operação não realizada! Data Entrada não pode ser superior a data atual.");
  ui.ExpectMessageContaining("não é uma data válida");
  Importa();
}

}  // namespace
