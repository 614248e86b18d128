// The clerk's editing of the payables: a CT-e's rows added and removed, the supplier chosen
// or typed, advance rows kept as they are; an NF-e's rows never touched by the buttons.
#include "xml_import/tests/importacao_fixture.h"

#include "platform/base/exceptions.h"

using namespace xml_import_testing;

namespace {

std::function<void(TForm&)> Escolhe(std::string codigo) {
  return [codigo](TForm&) {
    TQuery& q = F_PesquisaGlobal5->Query;
    bool achou = false;
    for (q.First(); !q.Eof() && !achou; q.Next())
      if (q.Fields(0).AsString() == codigo) achou = true;
    if (achou) q.Prior();
    ASSERT_TRUE(achou) << codigo;
  };
}

TEST_F(ImportacaoXmlTest, ACTesPayablesAreAddedRemovedAndTakeTheirSupplier) {
  TImportacao& f = Carrega(Documento(CTe), "CTE");
  TMemoryData& t = f.RxMTitulos;
  const int antes = t.Active() ? t.RecordCount() : 0;
  f.Adiciona1Click(nullptr);
  ASSERT_EQ(t.RecordCount(), antes + 1);
  EXPECT_EQ(t.FieldByName("Valor").AsFloat(), 0);
  EXPECT_EQ(t.FieldByName("NumeroDuplicata").AsString(), "0");
  EXPECT_EQ(t.FieldByName("Fornecedor").AsFloat(), f.codFornec);
  EXPECT_EQ(t.FieldByName("RazaoSocial").AsString(), f.L_Remetente->Caption());
  EXPECT_EQ(t.FieldByName("Adiantamento").AsInteger(), 0);
  EXPECT_FALSE(t.FieldByName("DataVencimento").IsNull());

  // Typed: an unknown code is refused; a known one brings its name.
  t.Edit();
  try {
    t.FieldByName("Fornecedor").SetAsFloat(987654);
    ADD_FAILURE() << "an unknown supplier passed";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Fornecedor não existe!");
  }
  t.Cancel();
  // Chosen through the column's button.
  f.cxGrid2->SetSelectedIndex(f.cxGrid2->ColumnByFieldName("Fornecedor")->Index());
  ui.OnForm("F_PesquisaGlobal5").Do(Escolhe("2004")).Click("B_OK");
  f.cxGrid2->ClickButton(0);
  ui.Verify();
  if (t.State() == dsEdit) t.Post();
  EXPECT_EQ(t.FieldByName("Fornecedor").AsFloat(), 2004);
  EXPECT_EQ(t.FieldByName("RazaoSocial").AsString(),
            server.scalar("SELECT razao_social FROM norva_mat.fornecedor WHERE codigo_fornecedor = 2004"));

  // An advance row is never edited, only removed.
  t.Edit();
  t.FieldByName("Adiantamento").SetAsInteger(1);
  t.Post();
  EXPECT_EQ(t.FieldByName("AdiantamentoDescricao").AsString(), "Adiantamento");
  EXPECT_THROW(f.cxGrid2DBTableView1InitEdit(f.cxGrid2->ColumnByFieldName("Valor")), EAbort);
  f.Exclui1Click(nullptr);
  EXPECT_EQ(t.RecordCount(), antes);
}

TEST_F(ImportacaoXmlTest, AnNFesPayablesAreNotChangedByTheButtons) {
  TImportacao& f = Carrega(Documento(NFe), "NFE");
  const int antes = f.RxMTitulos.RecordCount();
  ASSERT_GT(antes, 0);
  f.Adiciona1Click(nullptr);
  f.Exclui1Click(nullptr);
  EXPECT_EQ(f.RxMTitulos.RecordCount(), antes);
  f.RxMTitulos.First();
  EXPECT_NO_THROW(f.cxGrid2DBTableView1InitEdit(f.cxGrid2->ColumnByFieldName("Valor")));
}

}  // namespace
