// Closing and reopening a note: the server's validation decides between divergences,
// warnings and closed; reopening is refused where closed fiscal periods, finished
// inventories, linked return notes or approved payables depend on the closed note.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "receipt/verificacoes_fechamento.h"

#include "receipt/U_Consulta_Divergencia_Detalhe.h"

#include "core/clausula_in.h"
#include "core/config_routines.h"
#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/database.h"
#include "platform/ui/message_box.h"

#include <array>

namespace {

// The situation fields a failed close or reopen puts back.
constexpr std::array<const char*, 5> CamposSituacao{"SITUACAO", "DESCRICAO_SITUACAO", "USUARIO_BAIXA_DIVERGENCIA",
                                                    "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN"};

// The return lots of the note's occurrence reports: their process ends (Fim) or opens again.
void MarcaLotesDevolucao(double Nota, bool Fim) {
  // The lots are reached through the sales order: the note's occurrence reports carry it, and an
  // outgoing note must exist for the same order. A report whose order has no outgoing note
  // therefore contributes no lots.
  std::unique_ptr<TQuery> lotes;
  TQuery* q =
      AbreConsulta(lotes,
                   "SELECT /*PRG #1754*/ L.ID_LOTE_DEVOLUCAO\n"
                   "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B, NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.LOTE_DEVOLUCAO L\n"
                   " WHERE NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
                   "   AND L.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
                   "   AND B.SEQUENCIAL_NOTA_ENTRADA = " +
                       FormatFloat("0", Nota));
  // Without lots the function leaves before key 80 of the list table is touched, and no update
  // runs.
  if (q->IsEmpty()) return;
  // The ids pass through NORVA.CLAUSULA_IN under key 80. The list is emptied first, because ids
  // left from an earlier use of the key would be updated too. The number must be the same here, in
  // the insert and in the subselect below.
  LimpaClausulaIn(80);
  for (q->First(); !q->Eof(); q->Next()) InsereClausulaIn(80, q->FieldByName("ID_LOTE_DEVOLUCAO").Value());
  // Both columns change together: Fim writes the server's time and the database user, otherwise
  // both go back to NULL. For lots 11 and 12, one statement updates both rows.
  auto bloco =
      NovaConsulta(std::string("BEGIN\n UPDATE NORVA_VEN.LOTE_DEVOLUCAO SET ") +
                   (Fim ? "DATA_FIM_PROCESSO = SYSDATE, USUARIO_FIM_PROCESSO = USER"
                        : "DATA_FIM_PROCESSO = NULL, USUARIO_FIM_PROCESSO = NULL") +
                   "\n  WHERE ID_LOTE_DEVOLUCAO IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 80);\nEND;");
  bloco->ExecSQL();
}

}  // namespace

// One button serves both directions. The checks before the transaction run in a fixed order and
// leave by exception; the transaction then holds all that a refusal must undo, and the steps after
// it refresh the screen only when the save succeeded.
void TF_Nota_Entrada_Detalhe::b_conferir_notaClick(TObject*) {
  TQuery& nota = *MainTable;
  // 1.
  Tipo_Operacao = "N";
  // Notification starts switched off. ReabreNota and the closed outcome of Verifica_Divergencia
  // switch it to "S"; an outcome with divergences or warnings leaves it at "N".
  EnviaWebHooks = "N";
  // The caption is the switch between closing and reopening, so the comparison needs the exact
  // text, ampersand included. Any other caption takes the reopening path.
  const bool fechar = b_conferir_nota->Caption() == "&Fechar Nota";
  const double chave = ChaveNota();
  // 2. A weight loss of a report without physical return must be resolved in the conference.
  if (fechar && GroupBox6->Visible()) RecusaQuebraPesoPendente(chave);
  // 3.
  if (!nota.FieldByName("IMPORTACAO_ZENTROVA_API").IsNull())
    Recusa(
        "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o "
        "cadastro de Manutenção Nota Entrada! ");
  // 4.
  validaRegraFinanceira();
  // 5.
  if (Editando()) GravaEEdita();
  // 6.
  if (nota.FieldByName("IMPORTADA").AsInteger() == 1) b_gera_tributacaoClick(this);
  // 7.
  if (nota.FieldByName("ORIGEM").AsString() == "A")
    Recusa(
        "Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. Por favor "
        "Verifique.",
        {.Tipo = mtWarning});
  // 8. A note returned by an issued return NF-e stays closed.
  VerificaNotaDevolucao(chave);

  // 9. to 12. run in one transaction, which the save joins: a refusal leaves the lots, the
  // receptions and the titles' text as they were.
  TDatabase& db = nota.Database();
  // The values are read after the checks and before ReabreNota or Verifica_Divergencia overwrites
  // them, so they hold the situation the user saw at the click.
  std::array<Variant, CamposSituacao.size()> lembrados;
  for (size_t i = 0; i < CamposSituacao.size(); ++i) lembrados[i] = nota.FieldByName(CamposSituacao[i]).Value();
  // Tells the catch block which undo applies: false while a check may still refuse, true once the
  // save has begun.
  bool salvando = false;
  // A transaction that is already open is joined, not nested. The rollback in the catch block then
  // also drops the work done in it before the click.
  if (!db.InTransaction()) db.StartTransaction();
  try {
    // This runs in both directions. On a reopening, ReabreNota calls the same function with false
    // later in the transaction, so the lots end up open again.
    MarcaLotesDevolucao(chave, true);
    if (!fechar) {
      ReabreNota(chave);
    } else {
      // verificaInventario has already shown its message, so Abort only has to leave; the
      // exception reaches the catch block, which rolls back and restores the fields.
      if (verificaInventario("Fechar")) Abort();
      Verifica_Divergencia();
      Tipo_Operacao = "I";
    }
    // 12.
    salvando = true;
    if (!Editando()) nota.Edit();
    Grava();
    nota.Edit();
  } catch (...) {
    // The rollback comes before the restoring save, so that save is not part of the failed
    // transaction.
    if (db.InTransaction()) db.Rollback();
    if (salvando) {
      // A failed save puts the remembered situation back and saves it, without the webhook.
      if (!Editando()) nota.Edit();
      // Example: a note in "A" validates as "F" and the save fails. The five fields return to
      // their values under "A" and are saved again. With no remembered situation, nothing is put
      // back.
      if (!lembrados[0].IsNull())
        for (size_t i = 0; i < CamposSituacao.size(); ++i) nota.FieldByName(CamposSituacao[i]).SetValue(lembrados[i]);
      // The failed attempt may have left this at "S", and the restoring save must not announce a
      // change that did not last.
      EnviaWebHooks = "N";
      try {
        Grava();
        nota.Edit();
      } catch (...) {
        // The first error is the one to report.
      }
    } else if (Editando()) {
      // A refusal leaves the note as it was before the click.
      for (size_t i = 0; i < CamposSituacao.size(); ++i) nota.FieldByName(CamposSituacao[i]).SetValue(lembrados[i]);
    }
    // Rethrows the first error, even when the restoring save failed as well, and skips the screen
    // refresh below.
    throw;
  }
  // 13.
  AbreConferencia();
  // 14.
  const std::string situacao = Situacao();
  // The screen is open for editing in every situation except "F", "C" and "R"; a note left with
  // divergences or warnings can still be corrected.
  ativaDesativaTela(situacao != "F" && situacao != "C" && situacao != "R");
  // 15.
  if (PageControl1->ActivePage() == TabSheetCusto) {
    // The titles are reloaded only while their tab is the active one. The parameter is set between
    // Close and Open so that the query runs for this note.
    Q_TituloPagar.Close();
    Q_TituloPagar.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
    Q_TituloPagar.Open();
    controlaBotoesTitulosPagar();
    if (GrTitulosCompensados->Visible()) AbreCompensados();
  }
  // 16.
  b_baixar->SetEnabled(situacao == "D" || situacao == "V");
  // 17.
  AtualizaPainelChaveAcesso();
}

void TF_Nota_Entrada_Detalhe::RecusaQuebraPesoPendente(double chave) {
  TQuery& nota = *MainTable;
  // The tolerance is set per company, so the parameters are reloaded for the company of this note
  // before the limit is tested.
  Q_Parametros.Close();
  Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
  Q_Parametros.Open();
  std::unique_ptr<TQuery> boletim;
  TQuery* b = AbreConsulta(boletim,
                           "SELECT /*PRG #1754*/ B.GERA_RECEPCAO_FISICA, M.QUEBRA_PESO\n"
                           "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
                           "  JOIN NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = "
                           "B.CODIGO_MOTIVO_DEVOLUCAO_VENDA\n"
                           " WHERE B.SEQUENCIAL_NOTA_ENTRADA = " +
                               FormatFloat("0", chave) + "\n ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV");
  // Only the report with the lowest id is tested. The check applies when it brings no physical
  // reception, its reason is a weight loss and the company has a limit above zero; if one of these
  // fails, the note passes without the difference being counted.
  if (!b->IsEmpty() && b->FieldByName("GERA_RECEPCAO_FISICA").AsInteger() == 0 &&
      b->FieldByName("QUEBRA_PESO").AsInteger() == 1 && !Q_Parametros.IsEmpty() &&
      Q_Parametros.FieldByName("LIMITE_QUEBRA_PESO").AsFloat() > 0) {
    std::unique_ptr<TQuery> diferenca;
    TQuery* d = AbreConsulta(diferenca,
                             "SELECT /*PRG #1754*/ COUNT(*) QTD\n"
                             "  FROM NORVA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(" +
                                 FormatFloat("0", chave) +
                                 ") X\n"
                                 " WHERE X.DIFERENCA_AJUSTE_MANUAL >= 1");
    // The limit only switches the check on; the threshold itself is fixed in the query. An item
    // with a difference of 0.4 passes, while a single item with 1 refuses the close.
    if (d->FieldByName("QTD").AsInteger() > 0)
      Recusa("Existe divergência, por favor verificar na aba conferência, detalhes da recepção física (Diferença)!");
  }
}

void TF_Nota_Entrada_Detalhe::VerificaNotaDevolucao(double chave) {
  TQuery& nota = *MainTable;
  std::unique_ptr<TQuery> devolucao;
  TQuery* q = AbreConsulta(devolucao,
                           "SELECT /*PRG #1754*/ NFE.SITUACAO SITUACAO_DEVOLUCAO\n"
                           "  FROM NORVA_MAT.ENTRADA_NOTA_DEVOLUCAO ED, NORVA_MAT.NOTA_DEVOLUCAO ND,\n"
                           "       NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NFE\n"
                           " WHERE ND.ID_NOTA_DEVOLUCAO = ED.ID_NOTA_DEVOLUCAO\n"
                           "   AND NS.SEQUENCIAL_NOTA_SAIDA = ND.SEQUENCIAL_NOTA_SAIDA\n"
                           "   AND NFE.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
                           "   AND ED.SEQUENCIAL_NOTA_ENTRADA = " +
                               FormatFloat("0", chave));
  // A note without a linked return passes. Otherwise a return in any situation but "C" blocks a
  // note in "F", while an open note may still be closed. A return in "C" resets IMPORTADA to 0,
  // which the click's later save stores.
  if (!q->IsEmpty()) {
    const std::string situacaoDevolucao = q->FieldByName("SITUACAO_DEVOLUCAO").AsString();
    if (situacaoDevolucao != "C" && Situacao() == "F")
      Recusa(
          "Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de Devolução. \n"
          "Por favor, verifique!");
    if (situacaoDevolucao == "C") {
      if (!Editando()) nota.Edit();
      nota.FieldByName("IMPORTADA").SetAsInteger(0);
    }
  }
}

// Must run inside the caller's transaction. The approved titles are checked after the titles'
// text, the lots and the receptions have been changed, so a late refusal depends on the click's
// rollback to undo them.
void TF_Nota_Entrada_Detalhe::ReabreNota(double chave) {
  TQuery& nota = *MainTable;
  if (verificaInventario("Reabrir")) Abort();
  if (verificaApuracaoFechada(chave)) Abort();
  // The counterpart of CONCATENA_ITENS_OBS_TITULO in Verifica_Divergencia: closing adds the item
  // text to the titles' notes, reopening removes it.
  ExecutaBlocoNota(
      "BEGIN\n NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
      " NORVA_FIN.PKG_TITULO_PAGAR.APAGAR_ITENS_OBS_TITULO(:SEQUENCIAL_NOTA);\n"
      " NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\nEND;");
  MarcaLotesDevolucao(chave, false);
  {
    auto recepcao = NovaConsulta(
        "BEGIN\n UPDATE NORVA_VEN.RECEPCAO_PRODUTO SET DATA_FIM_PROCESSO = NULL, USUARIO_FIM_PROCESSO = NULL\n"
        "  WHERE NUMERO_NOTA_ENTRADA = :NOTA_ENTRADA AND SERIE = :SERIE;\n"
        " NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\nEND;");
    recepcao->ParamByName("NOTA_ENTRADA").SetAsFloat(nota.FieldByName("NOTA_ENTRADA").AsFloat());
    recepcao->ParamByName("SERIE").SetAsString(nota.FieldByName("SERIE").AsString());
    recepcao->ExecSQL();
  }
  // These parameters are looked up by company and entry date, so both must come from the current
  // note before the query opens.
  Q_ParametrosFinanceiro.Close();
  Q_ParametrosFinanceiro.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
  Q_ParametrosFinanceiro.ParamByName("DATA_ENTRADA").SetValue(nota.FieldByName("DATA_ENTRADA").Value());
  Q_ParametrosFinanceiro.Open();
  const std::string origem = nota.FieldByName("ORIGEM").AsString();
  // Approvals matter only with the setting at 1 and an origin of "M", "D" or "R"; other notes
  // reopen without this check.
  if (RetornaConfig("APROVACAO_PAGAMENTO").AsFloat() == 1 && (origem == "M" || origem == "D" || origem == "R")) {
    TQuery& financeiro = Q_ParametrosFinanceiro;
    // The check is asked for only when a parameter row exists and APROVA_TITULO_FECHAMENTO_NOTA is
    // 0. With no row or another value, RecusaTitulosAprovados receives false and 0. An empty
    // answer from it means the reopening may go on.
    const bool verifica =
        !financeiro.IsEmpty() && financeiro.FieldByName("APROVA_TITULO_FECHAMENTO_NOTA").AsInteger() == 0;
    const std::string recusa = RecusaTitulosAprovados(
        chave, verifica,
        verifica ? static_cast<int>(financeiro.FieldByName("PERMITE_APROVACAO_CRIADOR").AsInteger()) : 0);
    if (!recusa.empty()) Recusa(recusa);
  }
  // The fields written from here on are the five in CamposSituacao. A further field changed here
  // would need an entry there, or a failed save would not restore it.
  if (!Editando()) nota.Edit();
  nota.FieldByName("SITUACAO").SetAsString("A");
  nota.FieldByName("DESCRICAO_SITUACAO").SetAsString("Aberta");
  for (const char* campo : {"USUARIO_BAIXA_DIVERGENCIA", "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN"})
    nota.FieldByName(campo).Clear();
  Tipo_Operacao = "D";
  EnviaWebHooks = "S";
}

void TF_Nota_Entrada_Detalhe::Verifica_Divergencia() {
  TQuery& nota = *MainTable;
  // Validation runs before the counts, which read the divergences recorded for the note and decide
  // its situation. Mandatory ones win: 2 of type "O" and 3 of type "A" give "D", 0 and 3 give "V",
  // 0 and 0 give "F".
  ExecutaBlocoNota("BEGIN\n NORVA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA(:SEQUENCIAL_NOTA);\nEND;");
  ExecutaBlocoNota(
      "BEGIN\n NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
      " NORVA_FIN.PKG_TITULO_PAGAR.CONCATENA_ITENS_OBS_TITULO(:SEQUENCIAL_NOTA);\n"
      " NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\nEND;");
  // The number is read inside the return expression, while q still owns the query, so nothing
  // refers to it after the lambda ends.
  auto conta = [&](const char* tipo) {
    std::unique_ptr<TQuery> q;
    return AbreConsulta(q, std::string("SELECT /*PRG #1754*/ COUNT(*) TOTAL FROM NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA"
                                       " WHERE TIPO = '") +
                               tipo + "' AND SEQUENCIAL_NOTA_ENTRADA = " + FormatFloat("0", ChaveNota()))
        ->FieldByName("TOTAL")
        .AsInteger();
  };
  const auto obrigatorias = conta("O");
  const auto advertencias = conta("A");
  if (!Editando()) nota.Edit();
  if (obrigatorias > 0) {
    nota.FieldByName("SITUACAO").SetAsString("D");
    nota.FieldByName("DESCRICAO_SITUACAO").SetAsString("DIVERGÊNCIAS");
  } else if (advertencias > 0) {
    nota.FieldByName("SITUACAO").SetAsString("V");
    nota.FieldByName("DESCRICAO_SITUACAO").SetAsString("ADVERTÊNCIAS");
  } else {
    nota.FieldByName("SITUACAO").SetAsString("F");
    nota.FieldByName("DESCRICAO_SITUACAO").SetAsString("FECHADA");
    Q_Compra.Close();
    Q_Compra.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
    Q_Compra.Open();
    EnviaWebHooks = "S";
  }
  if (obrigatorias > 0 || advertencias > 0) {
    // If the form does not exist or has another type, the cast gives null and the list is not
    // shown; the situation set above stands either way.
    if (auto* dialogo = dynamic_cast<TF_Consulta_Divergencia_Detalhe*>(F_Consulta_Divergencia_Detalhe)) {
      dialogo->AbreDivergencias(ChaveNota());
      dialogo->ShowModal();
    }
    // Reloaded once the modal dialog has closed. The closed outcome shows no dialog and reloads
    // the purchases in its own branch.
    Q_Compra.Close();
    Q_Compra.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
    Q_Compra.Open();
  }
  const std::string situacao = Situacao();
  // Within the click this is provisional: its last steps set b_baixar again and accept "D" as well
  // as "V".
  b_baixar->SetEnabled(situacao == "V" && !b_reabrir->Enabled());
  BaixarDivergncias1->SetEnabled(situacao == "V");
  ReabrirDivergncias1->SetEnabled(false);
}

// True means refused. The message is shown here, so callers just abort; an empty text from
// RecusaInventario is the permission. Acao is the verb for the attempted action, "Fechar" or
// "Reabrir".
bool TF_Nota_Entrada_Detalhe::verificaInventario(const std::string& Acao) {
  const std::string texto = RecusaInventario(ChaveNota(), Acao);
  if (texto.empty()) return false;
  MessageDlg(texto, mtError, {mbOK});
  return true;
}

// Follows the same convention as verificaInventario: true after showing the refusal, false when
// the text is empty.
bool TF_Nota_Entrada_Detalhe::verificaApuracaoFechada(double SequencialNota) {
  const std::string texto = RecusaApuracaoFechada(SequencialNota);
  if (texto.empty()) return false;
  MessageDlg(texto, mtError, {mbOK});
  return true;
}

bool TF_Nota_Entrada_Detalhe::existemItensEntradaComposto(double SequencialNota) {
  return ExistemItensEntradaComposto(SequencialNota);
}
