// The advance picker: what it refuses, what it adds and when it stops.
#include "xml_import/tests/importacao_fixture.h"

#include "xml_import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"

#include "platform/base/format.h"
#include "platform/db/field_rows.h"

using namespace xml_import_testing;

namespace {

class PickerTest : public ImportacaoXmlTest {
protected:
  // The import loaded over the demo NF-e (11814.22) with the advances already in the
  // database, answering the offer No; then the picker made as the load makes it.
  TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3& AbrePicker(double total) {
    ui.ExpectMessageContaining("adiantamento").Answer(mrNo);
    Carrega(Documento(NFe), "NFE");
    form->Q_Titulo_Adiantamento.Close();
    form->Q_Titulo_Adiantamento.Open();
    picker = MakeComponent<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>(nullptr);
    picker->rVALOR_TOTAL = total;
    return *picker;
  }
  // Selects the rows whose title numbers are given.
  void Seleciona(std::initializer_list<const char*> numeros) {
    TQuery& q = form->Q_Titulo_Adiantamento;
    picker->DBGrid1->ClearSelectedRows();
    for (q.First(); !q.Eof(); q.Next())
      for (const char* n : numeros)
        if (q.FieldByName("NUMERO_TITULO").AsString() == n) picker->DBGrid1->SetCurrentRowSelected(true);
  }
  ~PickerTest() override { picker.reset(); }

  ComponentPtr<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3> picker;
};

TEST_F(PickerTest, TheFourRefusals) {
  Adiantamento(60010, 400);
  Adiantamento(60011, 700);
  Adiantamento(60012, 100, false);
  auto& p = AbrePicker(1000);
  ASSERT_EQ(form->Q_Titulo_Adiantamento.RecordCount(), 3);
  ui.ExpectMessage("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !").OfType(mtError);
  p.btnAdicionaVencimentoClick(nullptr);
  ui.Verify();

  Seleciona({"AD-60010", "AD-60011"});
  EXPECT_DOUBLE_EQ(p.SomaValorAbertoSelecionados(), 1100);
  ui.ExpectMessage(
        "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total "
        "da nota!")
      .OfType(mtWarning);
  p.btnAdicionaVencimentoClick(nullptr);
  ui.Verify();
  EXPECT_EQ(Titulos(), "3938,07/001; 3938,07/002; 3938,08/003");

  // Open values and a total of nothing (the query never lists such titles: a grid of its own).
  TMemoryData zerados("zerados");
  AddFields(zerados, {{.Name = "VALOR_ABERTO", .Type = ftFloat}});
  zerados.Open();
  for (int i = 0; i < 2; ++i) {
    zerados.Append();
    zerados.FieldByName("VALOR_ABERTO").SetAsFloat(0);
    zerados.Post();
    p.DBGrid1->SetCurrentRowSelected(true);
  }
  TDataSource origem("origem", &zerados);
  TDataSource* anterior = p.DBGrid1->DataSource();
  p.DBGrid1->SetDataSource(&origem);
  for (zerados.First(); !zerados.Eof(); zerados.Next()) p.DBGrid1->SetCurrentRowSelected(true);
  p.rVALOR_TOTAL = 0;
  ui.ExpectMessage("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!");
  p.btnAdicionaVencimentoClick(nullptr);
  ui.Verify();
  p.DBGrid1->SetDataSource(anterior);

  // An unsettled advance stops the walk; the rows added before it stay.
  server.exec(
      "UPDATE norva_fin.titulo_pagar SET valor = 400, data_vencimento = current_date + 1"
      " WHERE sequencial_titulo_pagar = 60010");
  p.rVALOR_TOTAL = 1000;
  form->Q_Titulo_Adiantamento.Close();
  form->Q_Titulo_Adiantamento.Open();
  Seleciona({"AD-60010", "AD-60012"});
  ui.ExpectMessage(
        "O adiantamento não está liquidado! Efetue a liquidação deste título (AD-60012) para poder "
        "inclui-lo nos Vencimentos desta Nota!")
      .OfType(mtError);
  p.btnAdicionaVencimentoClick(nullptr);
  ui.Verify();
  EXPECT_EQ(Titulos(), "3938,07/001; 3938,07/002; 3938,08/003; 400,00/AD-60010/A");
}

TEST_F(PickerTest, OneTitleAboveTheTotalIsCappedAndTwoClicksAddItOnce) {
  Adiantamento(60010, 1500);
  Adiantamento(60011, 200);
  auto& p = AbrePicker(1000);
  Seleciona({"AD-60010"});
  p.btnAdicionaVencimentoClick(nullptr);
  EXPECT_EQ(Titulos(), "3938,07/001; 3938,07/002; 3938,08/003; 1000,00/AD-60010/A");
  // The added title left the list (key 1 of the work table)...
  EXPECT_EQ(form->Q_Titulo_Adiantamento.RecordCount(), 1);
  // ...and comes back after a later click, which empties the key, but is not added again.
  Seleciona({"AD-60011"});
  p.btnAdicionaVencimentoClick(nullptr);
  EXPECT_EQ(form->Q_Titulo_Adiantamento.RecordCount(), 1);
  Seleciona({"AD-60010"});
  p.btnAdicionaVencimentoClick(nullptr);
  EXPECT_EQ(Titulos(), "3938,07/001; 3938,07/002; 3938,08/003; 1000,00/AD-60010/A; 200,00/AD-60011/A");
  form->RxMTitulos.Last();
  EXPECT_EQ(form->RxMTitulos.FieldByName("AdiantamentoDescricao").AsString(), "Adiantamento");
  EXPECT_DOUBLE_EQ(form->RxMTitulos.FieldByName("SequencialTitulo").AsFloat(), 60011);
  EXPECT_DOUBLE_EQ(form->RxMTitulos.FieldByName("Fornecedor").AsFloat(), 2004);
}

}  // namespace
