// The invoices of an import note: each row is written as soon as it is posted or deleted, the
// same invoice twice is refused and the new row discarded, and the footer's sum may not pass
// the note's total.
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "platform/base/exceptions.h"

#include <string>

namespace {

class InvoiceTest : public DetalheTest {
protected:
  InvoiceTest() {
    server.exec(
        "INSERT INTO norva_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao) VALUES"
        " (601, 1, 'EXPORTAÇÃO CHINA'), (602, 1, 'EXPORTAÇÃO CHILE');"
        "INSERT INTO norva_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) VALUES"
        " (701, 'INV-2026-01', 601), (702, 'INV-2026-02', 602)");
  }
  // Adds a row for the invoice through the column's lookup, with its expense.
  void AdicionaInvoice(int invoice, double valor) {
    ui.OnForm("F_PesquisaGlobal5")
        .Do([invoice](TForm&) { ASSERT_TRUE(F_PesquisaGlobal5->Query.Locate("Código", Variant(double(invoice)))); })
        .Click("B_OK");
    detalhe->SpeedButton4Click(nullptr);
    detalhe->cxGrid1->SetSelectedIndex(1);
    detalhe->cxGrid1->ClickButton(0);
    detalhe->Q_NotaEntradaInvoice.FieldByName("VALOR").SetAsFloat(valor);
    detalhe->Q_NotaEntradaInvoice.Post();
  }
  std::string Linhas() {
    return S(
        "SELECT coalesce(string_agg(id_invoice || ':' || valor, ',' ORDER BY id_nota_entrada_invoice), '-')"
        " FROM norva_mat.nota_entrada_invoice WHERE sequencial_nota_entrada = 101");
  }
  std::string Rodape() { return detalhe->cxGrid1->ColumnByFieldName("VALOR")->FooterText(); }
};

TEST_F(InvoiceTest, RowsAreWrittenAtOnceAndTheSameInvoiceTwiceIsRefused) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    detalhe->TabInvoice->SetTabVisible(true);  // as a category with invoices shows it
    nota.FieldByName("DESPESAS_ACESSORIAS").SetAsFloat(7);
    AdicionaInvoice(701, 60);
    EXPECT_EQ(S("SELECT despesas_acessorias FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 101"), "7.00")
        << "the note is saved before the row";
    EXPECT_EQ(Linhas(), "701:60.00");
    EXPECT_EQ(detalhe->Q_NotaEntradaInvoice.FieldByName("NUMERO_INVOICE").AsString(), "INV-2026-01");
    EXPECT_EQ(detalhe->Q_NotaEntradaInvoice.FieldByName("DESCRICAO").AsString(), "EXPORTAÇÃO CHINA");

    ui.ExpectMessage(
          "OPeração não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !")
        .OfType(mtWarning);
    EXPECT_THROW(AdicionaInvoice(701, 10), EAbort);
    EXPECT_EQ(Linhas(), "701:60.00");
    EXPECT_EQ(detalhe->Q_NotaEntradaInvoice.RecordCount(), 1) << "the new row is gone";

    AdicionaInvoice(702, 40);
    EXPECT_EQ(Linhas(), "701:60.00,702:40.00");

    // Deleting asks, saves the note and removes the row at once.
    ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
    detalhe->SpeedButton6Click(nullptr);
    EXPECT_EQ(Linhas(), "701:60.00");
    detalhe->TabInvoice->SetTabVisible(false);
  });
}

TEST_F(InvoiceTest, TheSumMayReachTheNoteTotalButNotPassIt) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    detalhe->TabInvoice->SetTabVisible(true);
    ASSERT_EQ(nota.FieldByName("VALOR_TOTAL").AsFloat(), 100);
    AdicionaInvoice(701, 60.10);
    AdicionaInvoice(702, 39.90);
    EXPECT_EQ(Rodape(), "100,00");
    EXPECT_EQ(detalhe->vValorTotalInvoice.AsFloat(), 100);
    EXPECT_DOUBLE_EQ(detalhe->valor_total_invoice(), 100);

    detalhe->Q_NotaEntradaInvoice.Edit();
    detalhe->Q_NotaEntradaInvoice.FieldByName("VALOR").SetAsFloat(39.91);
    detalhe->Q_NotaEntradaInvoice.Post();
    const std::string erro = "A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! ";
    ui.ExpectMessage(erro).OfType(mtError);
    EXPECT_EQ(Rodape(), "100,01") << "the footer still shows the sum";
    ui.ExpectMessage(erro).OfType(mtError);
    Rodape();  // each time the footer is drawn
    // Closing compares the sum with the note's total.
    ui.ExpectMessage("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?")
        .Answer(mrYes);
  });
}

}  // namespace
