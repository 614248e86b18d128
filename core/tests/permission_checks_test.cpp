// The bank-slip homologation check, the CT-e right and the deferral edit: what they read
// and the warnings they show.
#include "core/permission_checks.h"

#include "core/control_routines.h"
#include "core/module_query.h"
#include "core/tests/core_db_fixture.h"
#include "platform/base/exceptions.h"
#include "platform/db/data_source.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/form.h"
#include "platform/ui/testing/scripted_driver.h"

namespace {

using recv::testing::ScriptedDriver;
using PermissionChecks = CoreDbTest;

// The third and fourth arguments pick the row, here account 5 with species 17, and the result says
// whether it exists. The second argument only decides whether a miss is also shown; the result is
// false either way.
TEST_F(PermissionChecks, VerificaHomologacaoBoletoWarnsOnlyWhenAsked) {
  ScriptedDriver ui;
  Exec("INSERT INTO norva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca) VALUES (5, 17)");
  EXPECT_TRUE(VerificaHomologacaoBoleto("12345-6", true, 5, 17));
  EXPECT_FALSE(VerificaHomologacaoBoleto("12345-6", false, 5, 18));
  // The warning takes the account text as given but pads the species to five digits, so 18 appears
  // as 00018. It informs without raising, and the call still returns false.
  ui.ExpectMessage(
        "ATENÇÃO: Não está homologada a impressão de boleto para a conta 12345-6, espécie de cobrança 00018"
        " e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!")
      .WithCaption(".:: Advertência ::.");
  EXPECT_FALSE(VerificaHomologacaoBoleto("12345-6", true, 5, 18));
  ui.Verify();
  // Three calls, two of them misses, leave one message: the miss made with the flag off stayed
  // silent.
  EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(PermissionChecks, VerificaPermissaoCTeAbortsWhenTheEmployeeMayNot) {
  ScriptedDriver ui;
  EXPECT_NO_THROW(VerificaPermissaoCTe());  // no employee row
  Exec(
      "INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, username, cte_permitir_faturar)"
      " VALUES (9, 'ADMIN', 'postgres', NULL)");
  EXPECT_NO_THROW(VerificaPermissaoCTe());  // empty allows
  // There is no WHERE, so every employee row gets the value. The check now meets 1, after the
  // missing row and the NULL above, and only the 0 written next refuses.
  Exec("UPDATE norva_rh.funcionario SET cte_permitir_faturar = 1");
  EXPECT_NO_THROW(VerificaPermissaoCTe());
  Exec("UPDATE norva_rh.funcionario SET cte_permitir_faturar = 0");
  ui.ExpectMessage(
        "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba \"Permissões\""
        " sub-aba \"CTe\". Por Favor Verifique!")
      .OfType(mtWarning);
  // The refusal shows its warning first and then raises EAbort, so a caller's remaining steps do
  // not run.
  EXPECT_THROW(VerificaPermissaoCTe(), EAbort);
  ui.Verify();
}

TEST_F(PermissionChecks, HabilitaDiferimentoFollowsTheSituationsFlag) {
  // The three rows cover the values the flag can hold: set, zero and NULL. Code 999 below has no
  // row at all.
  Exec(
      "INSERT INTO norva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, diferimento) VALUES"
      " ('051', 'DIFERIMENTO', 1), ('000', 'TRIBUTADA', 0), ('090', 'OUTRAS', NULL)");
  // The statement yields one constant row, so the edit has a field to write to without a real
  // table behind it. Cached updates keep the writes in memory.
  auto item = NovaConsulta("SELECT 1 SEQUENCIAL, 40.5 ICMS_DIFERIDO FROM DUAL");
  item->CachedUpdates = true;
  item->Open();
  TDataSource fonte;
  fonte.SetDataSet(item.get());
  auto form = MakeComponent<TForm>(nullptr);
  TDBEdit* edit = NewControl<TDBEdit>(form.get(), "DBEditDiferido", form.get());
  edit->SetDataSource(&fonte);
  edit->SetDataField("ICMS_DIFERIDO");

  struct Caso {
    const char* cst;
    int diferimento;
    bool aberto;
  };
  // With -1 the table's flag decides, so 051 opens the edit while 000, 090 (NULL) and 999 (no row)
  // close it. With 0 or 1 the argument wins over the table: 000 with 1 opens and 051 with 0
  // closes.
  for (const Caso& c : {Caso{"051", -1, true}, Caso{"000", -1, false}, Caso{"090", -1, false}, Caso{"999", -1, false},
                        Caso{"", -1, false}, Caso{"000", 1, true}, Caso{"051", 0, false}}) {
    SCOPED_TRACE(std::string(c.cst) + " " + std::to_string(c.diferimento));
    item->Edit();
    // Every case starts again from 40.5, so a 0 afterwards can only come from the call that closed
    // the edit.
    item->FieldByName("ICMS_DIFERIDO").SetAsFloat(40.5);
    HabilitaDiferimento(c.cst, edit, c.diferimento);
    EXPECT_EQ(edit->Enabled(), c.aberto);
    EXPECT_EQ(edit->Color(), c.aberto ? clWhite : clMenu);
    EXPECT_EQ(item->FieldByName("ICMS_DIFERIDO").AsFloat(), c.aberto ? 40.5 : 0);
    // Cancel drops the case's writes and returns the dataset to browsing, which the call after the
    // loop relies on.
    item->Cancel();
  }
  HabilitaDiferimento("000", edit, -1);  // browsing: the field stays
  EXPECT_EQ(item->FieldByName("ICMS_DIFERIDO").AsFloat(), 40.5);
  // With the table gone the lookup fails, and the database error reaches the caller instead of
  // counting as a situation without deferral.
  Exec("DROP TABLE norva_fis.situacao_tributaria CASCADE");
  EXPECT_THROW(HabilitaDiferimento("051", edit, -1), EDatabaseError);
}

}  // namespace
