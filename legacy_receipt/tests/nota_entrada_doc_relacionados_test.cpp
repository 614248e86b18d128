// Related documents of an older note: the value still to apportion by hand and the limit of
// what the references may apportion.
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "platform/base/exceptions.h"

#include <string>

namespace {

class DocRelacionadosTest : public DetalheTest {
protected:
  // A reference row as the dialog posts it.
  void Referencia(TQuery& q, int id, double rateio) {
    q.DatabaseName = "Data_Base";
    q.SQL.SetText("SELECT " + std::to_string(id) + "::numeric AS id_nota_entrada_documentos, " +
                  std::to_string(rateio) + "::numeric AS valor_rateio");
    q.Open();
  }
};

TEST_F(DocRelacionadosTest, ThePendingValueIsTheStoredTotalLessTheStoredReferences) {
  server.exec(
      "INSERT INTO norva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo,"
      " valor_rateio) VALUES (1, 101, 'E', 60), (2, 101, 'E', NULL), (3, 107, 'E', 650), (4, 107, 'E', 50)");
  Abre();
  for (const auto& [nota, pendente] : {std::pair{101, 40.0}, {107, 0.0}})
    NaNota(nota, [&](TQuery& n) {
      n.Edit();
      n.FieldByName("VALOR_TOTAL").SetAsFloat(1000);  // the edited total does not count
      EXPECT_DOUBLE_EQ(detalhe->retornaValorPendenteRel(), pendente) << nota;
    });
}

TEST_F(DocRelacionadosTest, ApportioningAboveTheNoteTotalIsRefusedNamingBothValues) {
  server.exec(
      "INSERT INTO norva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo,"
      " valor_rateio) VALUES (1, 101, 'E', 60), (2, 108, 'E', 500)");
  Abre();
  NaNota(101, [&](TQuery&) {
    TQuery nova("Q_Nova"), acima("Q_Acima"), alterada("Q_Alterada");
    Referencia(nova, 0, 40);
    detalhe->validaValorRateioDocRel(nova);  // exactly the total
    Referencia(acima, 0, 50);
    ui.ExpectMessage("Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ 110 ultrapassou o valor "
                     "da nota Fiscal R$ 100! Por Favor Verifique!")
        .OfType(mtError);
    EXPECT_THROW(detalhe->validaValorRateioDocRel(acima), EAbort);
    // The stored row being changed counts with its new value only.
    Referencia(alterada, 1, 100);
    detalhe->validaValorRateioDocRel(alterada);
    ui.Verify();
  });
}

}  // namespace
