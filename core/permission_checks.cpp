/*
 * Runs one query per check on the module's database. VerificaHomologacaoBoleto reports through its
 * result and leaves stopping to the caller, while VerificaPermissaoCTe returns normally or aborts.
 */
#include "core/permission_checks.h"

#include <cstdio>

#include "core/module_query.h"
#include "platform/base/exceptions.h"
#include "platform/ui/application.h"

bool VerificaHomologacaoBoleto(const std::string& ContaCorrente, bool Avisa, double SequencialConta,
                               double EspecieCobranca) {
  auto consulta = NovaConsulta(
      "SELECT COUNT(*) QUANTIDADE FROM NORVA_FIN.HOMOLOGACAO_BOLETO\n"
      "WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE AND ID_ESPECIE_COBRANCA = :ESPECIE_COBRANCA");
  consulta->ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetAsFloat(SequencialConta);
  consulta->ParamByName("ESPECIE_COBRANCA").SetAsFloat(EspecieCobranca);
  consulta->Open();
  // COUNT(*) gives one row even when nothing matches, so the field can be read without an IsEmpty
  // test.
  if (consulta->Fields(0).AsInteger() > 0) return true;
  if (Avisa) {
    char especie[32];
    // The species arrives as a double; the cast drops any fraction and the format pads to five
    // digits, so 7 shows as 00007.
    std::snprintf(especie, sizeof especie, "%05lld", static_cast<long long>(EspecieCobranca));
    Application->MessageBox("ATENÇÃO: Não está homologada a impressão de boleto para a conta " + ContaCorrente +
                                ", espécie de cobrança " + especie +
                                " e não será possível a emissão do boleto, por favor, contacte o administrador do "
                                "sistema!",
                            ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
  }
  return false;
}

void VerificaPermissaoCTe() {
  // USER is the database login, in upper case for ordinary accounts, hence the UPPER on the
  // column; NVL makes an empty permission count as 1.
  auto consulta = NovaConsulta(
      "SELECT NVL(CTE_PERMITIR_FATURAR, 1) PERMITE FROM NORVA_RH.FUNCIONARIO WHERE UPPER(USERNAME) = USER");
  consulta->Open();
  if (consulta->IsEmpty() || consulta->Fields(0).AsInteger() != 0) return;
  MessageDlg(
      "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba \"Permissões\" "
      "sub-aba \"CTe\". Por Favor Verifique!",
      mtWarning, {mbOK});
  // Raises the silent abort exception, so the caller's remaining steps do not run; call this
  // before changing anything.
  Abort();
}
