// The buyer-financing steps around a send and a cancellation: which selected notes each step
// hands to the sales package, what the log shows, and what a failing package call does to the
// note. The package's routines are replaced in the cloned database by ones that record the
// call and fail for a chosen note.
#include "edoc/U_eDoc.h"

#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

Variant N(double v) { return Variant(v); }

class SupplierPayTest : public testing::Test {
protected:
  SupplierPayTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    server.exec("CREATE TABLE norva_ven.chamada_supplier (rotina varchar(30), id_nota_fiscal numeric(10))");
    for (const char* rotina :
         {"revalidarpreautorizacao", "enviarfaturamento", "solicitarboletos", "cancelarfaturamento"})
      server.exec(std::string("CREATE OR REPLACE FUNCTION norva_ven.pkg_supplier_pay__") + rotina +
                  "(p_id_nota_fiscal numeric) RETURNS void LANGUAGE plpgsql AS $$\n"
                  "BEGIN\n"
                  "  INSERT INTO norva_ven.chamada_supplier VALUES ('" +
                  rotina +
                  "', p_id_nota_fiscal);\n"
                  "  IF p_id_nota_fiscal = (SELECT min(numero) FROM norva.clausula_in WHERE chave = 99) THEN\n"
                  "    RAISE EXCEPTION 'Transação Supplier recusada pelo parceiro';\n"
                  "  END IF;\n"
                  "  UPDATE norva_nfe.nota_fiscal SET supplier_pay_data_cancelada = localtimestamp\n"
                  "   WHERE id_nota_fiscal = p_id_nota_fiscal AND '" +
                  rotina +
                  "' = 'cancelarfaturamento';\n"
                  "END $$");
    Executa(
        "INSERT INTO NORVA_FIN.TIPO_ANALISE_CREDITO (ID_TIPO_ANALISE_CREDITO, DESCRICAO, SUPPLIER_ENVIO_NFE_FSDA) "
        "VALUES (1, 'SUPPLIER', 0), (2, 'SUPPLIER FS-DA', 1)");
    Executa(
        "INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, FORMA_ANALISE_CREDITO, ID_TIPO_ANALISE_CREDITO) VALUES "
        "(878701, 2, 1), (878702, 2, 2), (878703, 1, 1)");
    form = MakeComponent<TF_eDoc>(nullptr);
    LimpaClausulaIn(1);
    LimpaClausulaIn(99);
  }

  // A selected note of the customer in the situation and issue mode, with its order.
  static void Nota(int id, const std::string& situacao, int cliente, int formaEmissao = 1,
                   const char* transacao = nullptr) {
    Executa(
        "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, ESPECIE, NUMERO_DOCUMENTO,\n"
        "  SERIE, FORMA_EMISSAO) VALUES (:ID, 1, :S, 'NFE', :ID - 870000, '1', :F)",
        {{"ID", N(id)}, {"S", Variant(situacao)}, {"F", N(formaEmissao)}});
    Executa("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SUPPLIER_CODIGO_TRANSACAO) VALUES (:ID, :T)",
            {{"ID", N(id)}, {"T", transacao ? Variant(transacao) : Variant()}});
    Executa(
        "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA, "
        "SEQUENCIAL_PEDIDO, CODIGO_CLIENTE) VALUES (:ID, :ID, 1, :ID, :C)",
        {{"ID", N(id)}, {"C", N(cliente)}});
    InsereClausulaIn(1, N(id));
  }
  static void Falha(int id) { InsereClausulaIn(99, N(id)); }

  static std::vector<std::string> Chamadas() {
    auto q = Consulta("SELECT ROTINA || ' ' || ID_NOTA_FISCAL C FROM NORVA_VEN.CHAMADA_SUPPLIER ORDER BY 1");
    std::vector<std::string> r;
    for (q->First(); !q->Eof(); q->Next()) r.push_back(Texto(*q, "C"));
    Executa("DELETE FROM NORVA_VEN.CHAMADA_SUPPLIER");
    return r;
  }
  static std::string Situacao(int id) {
    return Texto(*Consulta("SELECT SITUACAO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", N(id)}}),
                 "SITUACAO");
  }
  bool TemLinha(const std::string& texto, TColor cor) const {
    const auto& l = form->Log.Linhas();
    return std::any_of(l.begin(), l.end(), [&](const TLinhaLog& x) { return x.Texto == texto && x.Cor == cor; });
  }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  ComponentPtr<TF_eDoc> form;
};

}  // namespace

// Which notes each step takes: before a send every financed note; after it the authorised
// ones, FS-DA notes when authorised, or also in processing for a type that bills FS-DA notes.
TEST_F(SupplierPayTest, EachStepTakesTheFinancedNotesItsFilterAdmits) {
  Nota(878711, "A", 878701);     // authorised
  Nota(878712, "D", 878701);     // typed
  Nota(878713, "A", 878701, 5);  // FS-DA authorised, type 0
  Nota(878714, "P", 878701, 5);  // FS-DA in processing, type 0
  Nota(878715, "P", 878702, 5);  // FS-DA in processing, type 1
  Nota(878716, "A", 878703);     // customer not financed by Supplier Pay

  form->validarPreAutorizacaoSupplier();
  EXPECT_EQ(Chamadas(), (std::vector<std::string>{"revalidarpreautorizacao 878711", "revalidarpreautorizacao 878712",
                                                  "revalidarpreautorizacao 878713", "revalidarpreautorizacao 878714",
                                                  "revalidarpreautorizacao 878715"}));
  EXPECT_TRUE(TemLinha("Supplier Pay - Validando Pré-Autorizações...NFE 8711", clBlack));
  EXPECT_TRUE(TemLinha("Supplier Pay - Pré-Autorizações - Ok", clGreen));

  form->enviarFaturamentoSupplier();
  form->solicitarBoletosSupplier();
  EXPECT_EQ(Chamadas(), (std::vector<std::string>{"enviarfaturamento 878711", "enviarfaturamento 878713",
                                                  "enviarfaturamento 878715", "solicitarboletos 878711",
                                                  "solicitarboletos 878713", "solicitarboletos 878715"}));
  EXPECT_TRUE(TemLinha("Supplier Pay - Enviando Faturamento ...NFE 8713", clBlack));
  EXPECT_TRUE(TemLinha("Supplier Pay - Faturamento OK", clGreen));
  EXPECT_TRUE(TemLinha("Supplier Pay - Solicitando Boletos ...NFE 8715", clBlack));
  EXPECT_TRUE(TemLinha("Supplier Pay - Boletos Ok", clGreen));
}

// Failures (a failed call leaves no record of itself): the pre-authorisation stops the send
// with the server's text; a failed billing sets its note to "P" and the next note follows; a
// failed slip request only logs.
TEST_F(SupplierPayTest, AFailingCallStopsTheSendOrSetsTheNoteInProcessing) {
  Nota(878711, "A", 878701);
  Nota(878712, "A", 878701);
  Falha(878711);
  try {
    form->validarPreAutorizacaoSupplier();
    ADD_FAILURE() << "the pre-authorisation failure must stop the send";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("Transação Supplier recusada pelo parceiro"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(Chamadas().empty()) << "the second note is not checked";

  form->Log.Limpa();
  form->enviarFaturamentoSupplier();
  EXPECT_EQ(Situacao(878711), "P");
  EXPECT_EQ(Situacao(878712), "A");
  const auto& linhas = form->Log.Linhas();
  EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(), [](const TLinhaLog& l) {
    return l.Cor == clRed && l.Texto.find("Transação Supplier recusada pelo parceiro") != std::string::npos;
  })) << form->Log.Texto();
  EXPECT_EQ(Chamadas(), (std::vector<std::string>{"enviarfaturamento 878712"}));

  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A'");
  form->Log.Limpa();
  form->solicitarBoletosSupplier();
  EXPECT_EQ(Situacao(878711), "A");
  EXPECT_TRUE(TemLinha("Supplier Pay - Boletos Ok", clGreen));
  EXPECT_EQ(std::count_if(form->Log.Linhas().begin(), form->Log.Linhas().end(),
                          [](const TLinhaLog& l) { return l.Cor == clRed; }),
            1);
  EXPECT_EQ(Chamadas(), (std::vector<std::string>{"solicitarboletos 878712"}));
}

// The cancellation is told once, only for a cancelled note of an order with a transaction; a
// failure rolls the call back, sets the note to "P" and is raised.
TEST_F(SupplierPayTest, ACancelledNoteOfAFinancedOrderIsToldOnce) {
  Nota(878721, "C", 878701, 1, "TRX-99812");
  Nota(878722, "C", 878701);
  Nota(878723, "A", 878701, 1, "TRX-99813");
  Nota(878724, "C", 878701, 1, "TRX-99814");
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET DATA_CANCELAMENTO = LOCALTIMESTAMP WHERE SITUACAO = 'C'");
  for (int id : {878721, 878722, 878723, 878721}) form->cancelarFaturamentoSupplier(id);
  EXPECT_EQ(Chamadas(), (std::vector<std::string>{"cancelarfaturamento 878721"}));
  EXPECT_TRUE(TemLinha("Supplier Pay - Solicitando Cancelamento ...", clBlack));
  EXPECT_TRUE(TemLinha("Supplier Pay - Cancelamento Ok", clGreen));

  Falha(878724);
  EXPECT_THROW(form->cancelarFaturamentoSupplier(878724), Exception);
  EXPECT_EQ(Situacao(878724), "P");
  EXPECT_TRUE(Chamadas().empty()) << "the failed call is rolled back";
}
