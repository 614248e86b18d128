// The receivables a note compensates, listed read-only with what the settlement took, and the
// freight letter a note pays.
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

namespace {

// Opens notes in the detail form and reads the two lists that hang on them, the compensated
// receivables and the freight letter. The constructor's rows include near misses, such as a
// repeated link, another settlement and another note, so that a looser join would change a count
// or a sum. Both tests only look at what opening the note has already loaded, apart from one edit
// that must not reach the table.
class CompensacaoTest : public DetalheTest {
protected:
  // R-2 falls due on 10 December and R-1 on 20 December, the reverse of their keys, so sorting by
  // key would be noticed.
  CompensacaoTest() {
    // Receivable 1 was settled in transaction 7 by two receipts (one reached twice); receivable
    // 2 has a receipt of another transaction only; receivable 3 belongs to no compensation.
    server.exec(
        "UPDATE norva_fin.indice SET cifra = 'R$' WHERE codigo_indice = 1;"
        "INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, "
        "numero_titulo,"
        " data_emissao, data_vencimento, valor, mora_diaria, multa, codigo_indice, data_baixa) VALUES"
        " (1, 1, 31, 'R-1', DATE '2026-11-01', DATE '2026-12-20', 300, 1.5, 2, 1, NULL),"
        " (2, 1, 31, 'R-2', DATE '2026-11-01', DATE '2026-12-10', 200, 0, 0, 1, DATE '2026-12-01'),"
        " (3, 1, 31, 'R-3', DATE '2026-11-01', DATE '2026-12-01', 999, 0, 0, 1, NULL);"
        "INSERT INTO norva_mat.nota_entrada_compensacao (id_nota_entrada_compensacao, sequencial_nota_entrada,"
        " sequencial_titulo_receber, id_transacao) VALUES (1, 101, 1, 7), (2, 101, 2, 7), (3, 102, 3, NULL);"
        "INSERT INTO norva_fin.transacao_receber_pagar (id_transacao) VALUES (7), (8);"
        "INSERT INTO norva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao,"
        " sequencial_titulo_receber) VALUES (1, 7, 1), (2, 8, 2);"
        "INSERT INTO norva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_liquido)"
        " VALUES (1, 1, 100), (2, 1, 50), (3, 2, 200);"
        "INSERT INTO norva_fin.transacao_baixas_efetuadas (id_transacao_baixas_efetuadas, id_transacao,"
        " id_recebimento_fatura) VALUES (1, 7, 1), (2, 7, 1), (3, 7, 2), (4, 8, 3);"
        "INSERT INTO norva_fis.cte (id_cte, codigo_empresa, serie, numero_cte, valor_total_servico)"
        " VALUES (61, 1, '1', 4410, 1234.5);"
        "INSERT INTO norva_fis.cte_carta_frete (id_cte_carta_frete, id_cte, serie, numero_documento,"
        " valor_subcontratacao) VALUES (91, 61, '2', 77, 987.65);"
        "UPDATE norva_mat.nota_entrada SET sequencial_carta_frete = 91 WHERE sequencial_nota_entrada = 101");
  }
};

TEST_F(CompensacaoTest, TheCompensatedReceivablesShowWhatIsOpenAndWhatTheSettlementTook) {
  Abre();
  NaNota(101, [&](TQuery&) {
    TQuery& q = detalhe->Q_Titulo_Compensacao;
    // Receivable 3 hangs on note 102 and must stay out.
    ASSERT_EQ(q.RecordCount(), 2) << "only this note's";
    q.First();
    EXPECT_EQ(q.FieldByName("NUMERO_TITULO").AsString(), "R-2") << "by due date";
    EXPECT_EQ(q.FieldByName("VALOR_ABERTO").DisplayText(), "0,00") << "settled";
    // Its receipt of 200 is reached through transaction 8, while the compensation names
    // transaction 7.
    EXPECT_EQ(q.FieldByName("VALOR_COMPENSADO").DisplayText(), "0,00") << "its receipt is of another settlement";
    q.Next();
    // R-1 has no settlement date, and its open value stays at the full 300 although 150 was
    // compensated.
    EXPECT_EQ(q.FieldByName("VALOR_ABERTO").DisplayText(), "300,00");
    // Transaction 7 links receipt 1 twice and receipt 2 once. Summing over the links would give
    // 100 + 100 + 50 = 250; counting each receipt once gives 150.
    EXPECT_EQ(q.FieldByName("VALOR_COMPENSADO").DisplayText(), "150,00") << "each receipt counted once";
    EXPECT_EQ(q.FieldByName("MORA_DIARIA").DisplayText(), "1,50");
    EXPECT_EQ(q.FieldByName("CIFRA").AsString(), "R$");
    EXPECT_TRUE(detalhe->view_TitulosCompensados->ReadOnly());
    // Nothing is ever written through the list.
    q.Edit();
    q.FieldByName("VALOR").SetAsFloat(1);
    q.Post();
    // Applying the edit has to pass quietly; CancelUpdates then drops whatever change is still
    // pending in the dataset.
    EXPECT_NO_THROW(q.ApplyUpdates());
    q.CancelUpdates();
  });
  // The cursor stood on R-1 during the edit, so this is the row that would hold 1.00 had the write
  // gone through.
  EXPECT_EQ(S("SELECT valor FROM norva_fin.titulo_receber WHERE sequencial_titulo_receber = 1"), "300.00");
}

TEST_F(CompensacaoTest, TheFreightLetterGroupShowsOnlyForANoteThatPaysOne) {
  Abre();
  NaNota(101, [&](TQuery&) {
    EXPECT_TRUE(detalhe->gbCartaFrete->Visible());
    TQuery& q = detalhe->Q_CartaFrete;
    ASSERT_FALSE(q.IsEmpty());
    EXPECT_EQ(q.FieldByName("NUMERO_CTE").AsString(), "4410");
    EXPECT_EQ(q.FieldByName("VALOR_CTE").DisplayText(), "1.234,50");
    // Series '2' and number 77 are joined as text, not added.
    EXPECT_EQ(q.FieldByName("NUMERO_CARTA_FRETE").AsString(), "277") << "series then number";
    EXPECT_EQ(q.FieldByName("VALOR_CARTA_FRETE").DisplayText(), "987,65");
    EXPECT_EQ(detalhe->DBTextEmpresaCte->Caption(),
              "1 - " + S("SELECT razao_social FROM norva_fis.empresa WHERE codigo_empresa = 1"));
  });
  // The same form showed the group for note 101 just before, so this also proves that the earlier
  // note's state is taken down.
  NaNota(103, [&](TQuery&) {
    EXPECT_FALSE(detalhe->gbCartaFrete->Visible());
    EXPECT_FALSE(detalhe->Q_CartaFrete.Active());
  });
}

}  // namespace
