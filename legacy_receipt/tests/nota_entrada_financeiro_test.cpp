// The financial links of the older detail form: a return with occurrence reports cannot close
// without its settlement rule, and an expense contract's instalment cannot fall due before
// the note's entry.
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "platform/base/exceptions.h"
#include "platform/base/datetime.h"

namespace {

class FinanceiroTest : public DetalheTest {
protected:
  FinanceiroTest() {
    // Note 101 carries one occurrence report.
    server.exec(
        "INSERT INTO norva_ven.pedido (sequencial_pedido, codigo_cliente) VALUES (85, 31);"
        "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_empresa, codigo_cliente,"
        " nota_saida) VALUES (851, 85, 2, 31, 4001);"
        "INSERT INTO norva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, data, sequencial_pedido, codigo_cliente,"
        " codigo_empresa, gera_recepcao_fisica, operacao, nota_entrada, sequencial_nota_entrada) VALUES"
        " (81, current_date, 85, 31, 2, 0, 'P', 0, 101)");
  }
};

TEST_F(FinanceiroTest, AReturnWithReportsNeedsItsRuleOnlyWhileTheRuleGroupIsShown) {
  Abre();
  NaNota(101, [&](TQuery&) {
    detalhe->GRB_RegraFinanceira->SetVisible(true);
    ASSERT_LT(detalhe->cxDB_RegraFinanceira->ItemIndex(), 0);
    ui.ExpectMessage("Atenção! Para continuar escolha a Regra Financeira na aba Dados!");
    EXPECT_THROW(detalhe->validaRegraFinanceira(), EAbort);
    detalhe->GRB_RegraFinanceira->SetVisible(false);
    EXPECT_NO_THROW(detalhe->validaRegraFinanceira()) << "a hidden rule group is not asked for";
  });
  server.exec("UPDATE norva_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = NULL");
  NaNota(101, [&](TQuery&) {
    detalhe->GRB_RegraFinanceira->SetVisible(true);
    EXPECT_NO_THROW(detalhe->validaRegraFinanceira()) << "no reports, no rule";
  });
}

TEST_F(FinanceiroTest, AnInstalmentDueBeforeTheEntryIsRefusedOnlyForExpenseContracts) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    const TDateTime entrada = nota.FieldByName("DATA_ENTRADA").AsDateTime();
    struct Caso {
      int contrato;
      double dias;  // due date relative to the entry
      bool recusa;
    };
    for (const Caso c : {Caso{1, -1, true}, Caso{1, 0, false}, Caso{1, 3, false}, Caso{0, -1, false}}) {
      SCOPED_TRACE(testing::Message() << "contrato_despesa " << c.contrato << ", dias " << c.dias);
      detalhe->contrato_despesa = c.contrato;
      nota.FieldByName("VENCIMENTO_PARCELA").SetAsDateTime(entrada + c.dias);
      if (c.recusa) {
        ui.ExpectMessage("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela"
                         " do título do contrato!");
        EXPECT_THROW(detalhe->edtDataVencimentoExit(detalhe->DBDateVencimentoParcela), EAbort);
      } else {
        EXPECT_NO_THROW(detalhe->edtDataVencimentoExit(detalhe->DBDateVencimentoParcela));
      }
    }
    nota.FieldByName("VENCIMENTO_PARCELA").Clear();
    detalhe->contrato_despesa = 1;
    EXPECT_NO_THROW(detalhe->edtDataVencimentoExit(detalhe->DBDateVencimentoParcela)) << "no due date yet";
  });
}

}  // namespace
