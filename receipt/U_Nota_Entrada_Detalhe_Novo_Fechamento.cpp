// Closing and reopening the note, its divergences and their write-off.
#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"

#include "receipt/verificacoes_fechamento.h"

#include "receipt/U_Consulta_Divergencia_Baixar.h"
#include "receipt/U_Consulta_Divergencia_Detalhe.h"

#include "core/call_registry.h"
#include "core/clausula_in.h"
#include "core/config_routines.h"
#include "core/lookup_routines.h"
#include "core/module_query.h"
#include "core/nota_entrada_lista.h"
#include "core/reclassificacao.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "framework/C_Login_Confirmacao.h"
#include "platform/base/format.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"

#include <array>

namespace {

// Closes and reopens an entry note and writes off its divergences. b_conferir_notaClick picks the
// direction, runs the refusals and saves the new situation in one transaction; on closing,
// Verifica_Divergencia sets F, D or V from the divergences the server finds. b_baixarClick then
// takes a note that has only warnings to F, or files a workflow request that verificaWorkflow
// reads to lock the form. Tipo_Operacao and EnviaWebHooks carry the outcome to
// enviaReclassificacaoNota, so they must be set before the save. Fechada counts F, C and R as
// closed, which leaves D and V open to editing.
bool Fechada(const std::string& situacao) { return situacao == "F" || situacao == "C" || situacao == "R"; }

// The situation fields a failed close or reopen puts back.
constexpr std::array<const char*, 5> CamposSituacao{"SITUACAO", "DESCRICAO_SITUACAO", "USUARIO_BAIXA_DIVERGENCIA",
                                                    "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN"};

}  // namespace

// The return lots of the note's occurrence reports: their process ends (Fim) or opens again.
void TF_Nota_Entrada_Detalhe_Novo::MarcaLotesDevolucao(bool Fim) {
  std::unique_ptr<TQuery> lotes;
  TQuery* q =
      AbreConsulta(lotes,
                   "SELECT /*PRG #1754*/ L.ID_LOTE_DEVOLUCAO\n"
                   "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B, NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.LOTE_DEVOLUCAO L\n"
                   " WHERE NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
                   "   AND L.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
                   "   AND B.SEQUENCIAL_NOTA_ENTRADA = " +
                       FormatFloat("0", ChaveNota()));
  // Without lots the method ends here, before the key table or the lots are touched.
  if (q->IsEmpty()) return;
  // The update takes each number stored under key 80, so the key is emptied first; ids left from
  // an earlier run would otherwise be marked along with this note's lots.
  LimpaClausulaIn(80);
  for (q->First(); !q->Eof(); q->Next()) InsereClausulaIn(80, q->FieldByName("ID_LOTE_DEVOLUCAO").Value());
  // Date and user move as a pair: both are filled from the database session when the process ends,
  // both return to NULL when it opens again.
  ExecutaBloco(std::string("BEGIN\n UPDATE NORVA_VEN.LOTE_DEVOLUCAO SET ") +
               (Fim ? "DATA_FIM_PROCESSO = SYSDATE, USUARIO_FIM_PROCESSO = USER"
                    : "DATA_FIM_PROCESSO = NULL, USUARIO_FIM_PROCESSO = NULL") +
               "\n  WHERE ID_LOTE_DEVOLUCAO IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 80);\nEND;");
}

// The order matters: the refusals that need no server change come first, then a save, then the
// transaction with the situation change, and last the refresh of the screen. A failure inside the
// transaction is rethrown by the catch, so the lines after it run only for a note that was saved.
void TF_Nota_Entrada_Detalhe_Novo::b_conferir_notaClick(TObject*) {
  // With N in both fields enviaReclassificacaoNota returns without sending. A branch further down
  // sets them once the direction has passed its checks.
  Tipo_Operacao = "N";
  EnviaWebHooks = "N";
  // An import hands over the note it saved; the list's row must be that note.
  const double chave = NotaImportadaXML ? SequenceNotaEntradaImportacao : ChaveNota();
  // The search runs only when the current row is another note, and a failed search throws before
  // anything has been written.
  if (MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat() != chave &&
      !MainTable->Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(chave)))
    throw Exception("Nota de entrada " + FormatFloat("0", chave) + " não encontrada!");
  // Shown, the button says what the clerk asked for. Run hidden by an import, the caption is
  // still the one of the last note the form showed: the step closes the note it was handed
  // unless that note is closed already.
  const bool fechar = Visible() ? b_conferir_nota->Caption() == "&Fechar Nota"
                                : !Fechada(MainTable->FieldByName("SITUACAO").AsString());

  // A return that tolerates no weight loss closes only once the gate's difference is adjusted.
  if (fechar && GroupBox6->Visible()) {
    // The weight loss limit belongs to a company, so the parameters are read again for the company
    // of this note.
    Q_Parametros.Close();
    Q_Parametros.ParamByName("CODIGO_EMPRESA").SetAsFloat(MainTable->FieldByName("CODIGO_EMPRESA").AsFloat());
    Q_Parametros.Open();
    std::unique_ptr<TQuery> boletim;
    // Only the first row is read below, so with reports 12 and 15 the flags of 12 decide. NVL
    // makes a missing flag count as 0.
    TQuery* b = AbreConsulta(boletim,
                             "SELECT /*PRG #1754*/ NVL(B.GERA_RECEPCAO_FISICA, 0) GERA_RECEPCAO_FISICA,\n"
                             "       NVL(M.QUEBRA_PESO, 0) QUEBRA_PESO\n"
                             "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
                             "  JOIN NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA M\n"
                             "    ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA\n"
                             " WHERE B.SEQUENCIAL_NOTA_ENTRADA = " +
                                 FormatFloat("0", chave) +
                                 "\n"
                                 " ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV");
    // The difference matters only when the report generates no physical reception, its reason has
    // QUEBRA_PESO at 1 and the company has a limit above zero. If one of these fails, the closing
    // goes on without asking the package.
    if (!b->IsEmpty() && b->FieldByName("GERA_RECEPCAO_FISICA").AsInteger() == 0 &&
        b->FieldByName("QUEBRA_PESO").AsInteger() == 1 &&
        Q_Parametros.FieldByName("LIMITE_QUEBRA_PESO").AsFloat() > 0) {
      std::unique_ptr<TQuery> diferenca;
      // One divergence row at 1 or more is enough to refuse: a manual difference of 0.9 passes, 1
      // does not.
      RecusaSe(!AbreConsulta(diferenca, "SELECT /*PRG #1754*/ 1 FROM NORVA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(" +
                                            FormatFloat("0", chave) + ") D WHERE D.DIFERENCA_AJUSTE_MANUAL >= 1")
                    ->IsEmpty(),
               "Existe divergência, por favor verificar na aba conferência, detalhes da recepção física (Diferença)!");
    }
  }
  // Any value in this field ends the click ahead of the save, whatever the value is.
  RecusaSe(!MainTable->FieldByName("IMPORTACAO_ZENTROVA_API").IsNull(),
           "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o "
           "cadastro de Manutenção Nota Entrada! ");
  // Must come before the save, so that a return still without its financial rule is not written by
  // this click.
  validaRegraFinanceira();
  // The queries and packages from here on find the note in the database by its key, so what the
  // clerk typed has to be stored first.
  SalvaEEdita();
  // An imported note's tax lines come from the items the import wrote.
  if (MainTable->FieldByName("IMPORTADA").AsInteger() == 1) b_gera_tributacaoClick(b_gera_tributacao);
  RecusaSe(MainTable->FieldByName("ORIGEM").AsString() == "A",
           "Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. Por favor "
           "Verifique.",
           {.Tipo = mtWarning});
  {
    std::unique_ptr<TQuery> devolucao;
    // The path goes from the entry note to the return note, its outgoing note and that one's
    // fiscal note. The joins are inner, so a link whose outgoing note has no fiscal note yet gives
    // no row and counts as no link.
    TQuery* q = AbreConsulta(devolucao,
                             "SELECT /*PRG #1754*/ NFE.SITUACAO SITUACAO_DEVOLUCAO\n"
                             "  FROM NORVA_MAT.ENTRADA_NOTA_DEVOLUCAO END_, NORVA_MAT.NOTA_DEVOLUCAO ND,\n"
                             "       NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NFE\n"
                             " WHERE ND.ID_NOTA_DEVOLUCAO = END_.ID_NOTA_DEVOLUCAO\n"
                             "   AND NS.SEQUENCIAL_NOTA_SAIDA = ND.SEQUENCIAL_NOTA_SAIDA\n"
                             "   AND NFE.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
                             "   AND END_.SEQUENCIAL_NOTA_ENTRADA = " +
                                 FormatFloat("0", chave));
    if (!q->IsEmpty()) {
      const std::string situacaoDevolucao = q->FieldByName("SITUACAO_DEVOLUCAO").AsString();
      // Only a note in F is held by its return note. One left in D or V passes, and so does a note
      // whose return stands at C.
      RecusaSe(situacaoDevolucao != "C" && MainTable->FieldByName("SITUACAO").AsString() == "F",
               "Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de Devolução. \n"
               "Por favor, verifique!");
      // Clearing the flag keeps the next click from generating the tax lines again, since that
      // step asks for IMPORTADA = 1. The change is stored by the save inside the transaction
      // below.
      if (situacaoDevolucao == "C") {
        if (!Editando(MainTable)) MainTable->Edit();
        MainTable->FieldByName("IMPORTADA").SetAsInteger(0);
      }
    }
  }

  // What the server changes from here on and the note's save are one transaction: a refusal
  // leaves nothing behind.
  TDatabase& db = MainTable->Database();
  // Taken after the first save and before the first change, in the order of CamposSituacao.
  // Position 0 is therefore SITUACAO, which the catch tests.
  std::array<Variant, CamposSituacao.size()> lembrados;
  for (size_t i = 0; i < CamposSituacao.size(); ++i) lembrados[i] = MainTable->FieldByName(CamposSituacao[i]).Value();
  // A transaction that is already open is joined, not nested; a failure below then rolls back all
  // of it.
  if (!db.InTransaction()) db.StartTransaction();
  try {
    MarcaLotesDevolucao(true);
    if (!fechar) {
      // Abort also leaves through the catch, so the marks just put on the lots are rolled back
      // with the rest.
      if (verificaInventario("Reabrir")) Abort();
      if (verificaApuracaoFechada(chave)) Abort();
      // The counterpart of the CONCATENA_ITENS_OBS_TITULO call that Verifica_Divergencia makes on
      // closing, run under the same replication mode.
      ExecutaBloco(
          "BEGIN\n NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
          " NORVA_FIN.PKG_TITULO_PAGAR.APAGAR_ITENS_OBS_TITULO(:SEQUENCIAL_NOTA);\n"
          " NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\nEND;");
      // Overwrites the end marks set at the top of this transaction, so a reopened note commits
      // with its lots open.
      MarcaLotesDevolucao(false);
      {
        // The gate's reception of the note is open again.
        std::unique_ptr<TQuery> recepcao = NovaConsulta(
            "BEGIN\n UPDATE NORVA_VEN.RECEPCAO_PRODUTO SET DATA_FIM_PROCESSO = NULL, USUARIO_FIM_PROCESSO = NULL\n"
            "  WHERE NUMERO_NOTA_ENTRADA = :NOTA_ENTRADA AND SERIE = :SERIE;\n"
            " NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\nEND;");
        // The reception row is found by the note's number and series, not by the key used
        // everywhere else in this method.
        recepcao->ParamByName("NOTA_ENTRADA").SetAsFloat(MainTable->FieldByName("NOTA_ENTRADA").AsFloat());
        recepcao->ParamByName("SERIE").SetAsString(MainTable->FieldByName("SERIE").AsString());
        recepcao->ExecSQL();
      }
      Q_ParametrosFinanceiro.Close();
      Q_ParametrosFinanceiro.ParamByName("CODIGO_EMPRESA")
          .SetAsInteger(MainTable->FieldByName("CODIGO_EMPRESA").AsInteger());
      Q_ParametrosFinanceiro.Open();
      const std::string origem = MainTable->FieldByName("ORIGEM").AsString();
      // The titles are examined only when payment approval is configured and the origin is M, D or
      // R. RecusaTitulosAprovados answers with the text of the refusal, and an empty text lets the
      // reopening go on.
      if (RetornaConfig("APROVACAO_PAGAMENTO").AsFloat() == 1 && (origem == "M" || origem == "D" || origem == "R")) {
        const std::string recusa = RecusaTitulosAprovados(
            chave, Q_ParametrosFinanceiro.FieldByName("APROVA_TITULO_FECHAMENTO_NOTA").AsInteger() == 0,
            static_cast<int>(Q_ParametrosFinanceiro.FieldByName("PERMITE_APROVACAO_CRIADOR").AsInteger()));
        RecusaSe(!recusa.empty(), recusa);
      }
      // The situation changes only after the last refusal of this branch.
      if (!Editando(MainTable)) MainTable->Edit();
      MainTable->FieldByName("SITUACAO").SetAsString("A");
      MainTable->FieldByName("DESCRICAO_SITUACAO").SetAsString("Aberta");
      // A write-off belongs to one closing. Who, when and why are emptied, or the next closing
      // would show the justification of the previous one.
      for (const char* campo : {"USUARIO_BAIXA_DIVERGENCIA", "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN"})
        MainTable->FieldByName(campo).Clear();
      // Reopening is announced as D. Both fields are set ahead of the save for
      // enviaReclassificacaoNota to find them.
      Tipo_Operacao = "D";
      EnviaWebHooks = "S";
    } else {
      if (verificaInventario("Fechar")) Abort();
      Verifica_Divergencia();
      Tipo_Operacao = "I";
    }
    if (!Editando(MainTable)) MainTable->Edit();
    // Both directions meet in this one save, which stores the situation together with the server
    // changes made above.
    GravaNaTransacao();
    MainTable->Edit();
  } catch (...) {
    // The rollback comes first, so that the values put back below are saved outside the failed
    // work. It is guarded because the failing step may have ended the transaction already.
    if (db.InTransaction()) db.Rollback();
    if (!Editando(MainTable)) MainTable->Edit();
    // A null first value means the note had no situation to return to, and the five fields are
    // then left alone.
    if (!lembrados[0].IsNull())
      for (size_t i = 0; i < CamposSituacao.size(); ++i)
        MainTable->FieldByName(CamposSituacao[i]).SetValue(lembrados[i]);
    // Must precede the save below, or putting the old situation back would be announced as a
    // closing or reopening.
    EnviaWebHooks = "N";
    // The remembered situation is saved again, so the form holds what the database holds.
    if (HaAlteracoes()) {
      try {
        GravaNaTransacao();
        MainTable->Edit();
      } catch (const Exception&) {
        // The first error is the one to report.
      }
    }
    // The same exception goes on to the caller, so a refusal keeps its own text and an Abort stays
    // silent.
    throw;
  }

  const std::string situacao = MainTable->FieldByName("SITUACAO").AsString();
  // F locks the screen; D, V and A leave it open, so the clerk can correct the divergences and
  // close again.
  ativaDesativaTela(!Fechada(situacao));
  if (PageControl1->ActivePage() == TabSheetCusto) AbreTitulos();
  // Runs after Verifica_Divergencia, which enables the button for V alone, so this wider rule is
  // the one that stands after a click. With D the button opens, but b_baixarClick stops at the
  // mandatory divergences.
  b_baixar->SetEnabled(situacao == "D" || situacao == "V");
  AbreDivergencias();
  if (GroupBoxRecepcaoFisica->Visible()) AbreRecepcaoFisica();
  // Run hidden by an import, a note left with divergences is the import's inconsistency; the
  // divergences follow, one a line, for the import's box to show.
  if (!Visible() && fechar && situacao != "F") {
    // The note is already saved in D or V when this is thrown. The caller must read the exception
    // as a report on the saved note, not as a sign that nothing was stored.
    std::string texto =
        "Nota " + MainTable->FieldByName("NOTA_ENTRADA").AsString() + " com divergências! Verifique a aba Conferência.";
    auto d = Consulta(
        "SELECT DESCRICAO FROM NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
        " ORDER BY TIPO DESC, ID_NOTA_ENTRADA_DIVERGENCIA",
        {{"N", Variant(chave)}});
    // TIPO in descending order lists the mandatory divergences (O) before the warnings (A). Each
    // description starts on its own line after a carriage return.
    for (d->First(); !d->Eof(); d->Next()) texto += "\r" + d->FieldByName("DESCRICAO").AsString();
    throw Exception(texto);
  }
}

// A return with occurrence reports must say how it is settled before it closes.
void TF_Nota_Entrada_Detalhe_Novo::validaRegraFinanceira() {
  Q_BO.Close();
  Q_BO.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  Q_BO.Open();
  // All three conditions must hold. A negative index means no option is chosen, so the first
  // option, index 0, already counts as an answer; a note without reports passes untouched.
  if (!Q_BO.IsEmpty() && GRB_RegraFinanceira->Visible() && cxDB_RegraFinanceira->ItemIndex() < 0)
    Recusa("Atenção! Para continuar escolha a Regra Financeira na aba Dados!", {.Tipo = mtWarning});
}

// Lets the server validate the note, then derives the situation from the rows counted by type. It
// fills the fields of MainTable but does not save them; b_conferir_notaClick does that in its
// transaction.
void TF_Nota_Entrada_Detalhe_Novo::Verifica_Divergencia() {
  // Must run before the counts, which read the divergences as the validation leaves them.
  ExecutaBloco("BEGIN\n NORVA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA(:SEQUENCIAL_NOTA);\nEND;");
  ExecutaBloco(
      "BEGIN\n NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
      " NORVA_FIN.PKG_TITULO_PAGAR.CONCATENA_ITENS_OBS_TITULO(:SEQUENCIAL_NOTA);\n"
      " NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\nEND;");
  // COUNT(*) returns one row even when nothing matches, so the field can be read without testing
  // for an empty result.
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
  if (!Editando(MainTable)) MainTable->Edit();
  // Mandatory divergences outrank warnings: 1 of type O with 3 of type A gives D, none with 3
  // gives V, and none of either gives F.
  if (obrigatorias > 0) {
    MainTable->FieldByName("SITUACAO").SetAsString("D");
    MainTable->FieldByName("DESCRICAO_SITUACAO").SetAsString("DIVERGÊNCIAS");
  } else if (advertencias > 0) {
    MainTable->FieldByName("SITUACAO").SetAsString("V");
    MainTable->FieldByName("DESCRICAO_SITUACAO").SetAsString("ADVERTÊNCIAS");
  } else {
    MainTable->FieldByName("SITUACAO").SetAsString("F");
    MainTable->FieldByName("DESCRICAO_SITUACAO").SetAsString("FECHADA");
    AbreDivergencias();
    // Only a clean closing is announced, so the other two branches leave the flag as the caller
    // set it.
    EnviaWebHooks = "S";
  }
  // The dialog needs someone to answer it. A hidden form or an unattended session skips it, and a
  // hidden closing gets the same divergences through the exception text of b_conferir_notaClick.
  if ((obrigatorias > 0 || advertencias > 0) && !SemInteracao() && Visible()) {
    F_Consulta_Divergencia_Detalhe->AbreDivergencias(ChaveNota());
    F_Consulta_Divergencia_Detalhe->ShowModal();
    AbreDivergencias();
  }
  // Only warnings can be written off, so D disables both the button and the menu item here.
  const bool advertencia = MainTable->FieldByName("SITUACAO").AsString() == "V";
  b_baixar->SetEnabled(advertencia);
  BaixarDivergncias1->SetEnabled(advertencia);
}

// True means refused and already shown to the clerk, and the caller then aborts. With nobody at
// the screen the refusal is thrown with its text instead, so true is never returned there.
bool TF_Nota_Entrada_Detalhe_Novo::verificaInventario(const std::string& Acao) {
  const std::string texto = RecusaInventario(ChaveNota(), Acao);
  if (texto.empty()) return false;
  if (SemInteracao()) throw Exception(texto);
  MessageDlg(texto, mtError, {mbOK});
  return true;
}

// Follows the same contract as verificaInventario: false lets the work go on, true follows a
// message, and an unattended session gets an exception. b_conferir_notaClick asks it only when
// reopening.
bool TF_Nota_Entrada_Detalhe_Novo::verificaApuracaoFechada(double SequencialNota) {
  const std::string texto = RecusaApuracaoFechada(SequencialNota);
  if (texto.empty()) return false;
  if (SemInteracao()) throw Exception(texto);
  MessageDlg(texto, mtError, {mbOK});
  return true;
}

// ---------------------------------------------------------------- write-off

void TF_Nota_Entrada_Detalhe_Novo::b_baixarClick(TObject*) {
  // A call that does not come from the button itself is held to the same condition as a click.
  if (!b_baixar->Enabled()) return;
  EnviaWebHooks = "N";
  const double chave = ChaveNota();
  const std::string empresa = MainTable->FieldByName("CODIGO_EMPRESA").AsString();
  {
    std::unique_ptr<TQuery> q;
    TQuery* rf = AbreConsulta(q,
                              "SELECT /*PRG #1754*/ COUNT(*) QTD FROM NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA"
                              " WHERE TIPO_DIVERGENCIA = 'RF' AND SEQUENCIAL_NOTA_ENTRADA = " +
                                  FormatFloat("0", chave));
    // Divergences of type RF block the write-off only under version 2 of the stock control; with
    // another version they go on to the tests below.
    if (rf->FieldByName("QTD").AsInteger() > 0 && RetornaConfig("VERSAO_CONTROLE_ESTOQUE").AsFloat() == 2) {
      MessageDlg("Não é possível baixar divergências do tipo Recepção Física.", mtWarning, {mbOK});
      Abort();
    }
  }
  // With this parameter at 1 the write-off asks for a login of its own, whatever user is running
  // the program.
  if (BuscaCampo("NORVA_MAT.PARAMETRO_MATERIAIS", "PERMITE_BAIXAR_DIVERGENCIA_NE", "CODIGO_EMPRESA", "",
                 Variant(empresa))
          .AsFloat() == 1) {
    std::unique_ptr<TF_Login_Confirmacao> login(NewComponent<TF_Login_Confirmacao>(this));
    login->ShowModal();
    // Closing the login without connecting ends the write-off silently, before anything was
    // changed.
    if (login->conectou != 1) Abort();
    // The permission is looked up for the user who has just logged in and for the company of the
    // note. Both names are trimmed and put in upper case, so " compras1 " matches "COMPRAS1".
    std::unique_ptr<TQuery> permissao = NovaConsulta(
        "SELECT /*PRG #1754*/ 1 FROM NORVA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP\n"
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND TRIM(UPPER(USUARIO)) = TRIM(UPPER(:USUARIO))");
    permissao->ParamByName("CODIGO_EMPRESA").SetAsString(empresa);
    permissao->ParamByName("USUARIO").SetAsString(login->current_user);
    permissao->Open();
    if (permissao->IsEmpty()) {
      MessageDlg(
          "ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em Parâmetros de Materiais, aba "
          "Compras, sub-aba Usuários!",
          mtWarning, {mbOK});
      Abort();
    }
  }
  // Both ways below call this just before temDivergencia, so that the decision rests on the note
  // as it is now and not on the divergences of its last closing.
  auto validaNota = [&] { ExecutaBloco("BEGIN\n NORVA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA(:SEQUENCIAL_NOTA);\nEND;"); };
  // Only existence matters, so the query returns a constant and the test is whether a row came
  // back.
  auto temDivergencia = [&](const char* tipo) {
    std::unique_ptr<TQuery> q;
    return !AbreConsulta(
                q, std::string("SELECT /*PRG #1754*/ 1 FROM NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE TIPO = '") + tipo +
                       "' AND SEQUENCIAL_NOTA_ENTRADA = " + FormatFloat("0", chave))
                ->IsEmpty();
  };
  // Any answer other than OK returns false and leaves the text as it was, and both ways then write
  // nothing.
  auto justificativa = [&](std::string& texto) {
    std::unique_ptr<TF_Consulta_Divergencia_Baixar> dialogo(NewComponent<TF_Consulta_Divergencia_Baixar>(Application));
    if (dialogo->ShowModal() != mrOk) return false;
    texto = dialogo->Memo1->Text();
    return true;
  };

  // The company chooses the way: a value other than 0 sends the write-off to approval, 0 lets this
  // user close the note directly.
  if (BuscaCampo("NORVA_MAT.NOTA_ENTRADA_PARAMETROS", "FORMA_BAIXAR_DIVERGENCIA", "CODIGO_EMPRESA", "",
                 Variant(empresa))
          .AsFloat() != 0) {
    // The approval workflow: a request with the justification; others decide it.
    validaNota();
    // Approval does not extend to mandatory divergences; one row of type O ends the request before
    // the justification is asked for.
    if (temDivergencia("O")) {
      MessageDlg(
          "Para baixar divergências pelo workflow é necessário resolver todas as divergências do tipo "
          "\"Obrigatório!\"",
          mtInformation, {mbOK});
      Abort();
    }
    std::string texto;
    // The order of the two tests keeps the dialog closed when there is no warning to justify.
    if (temDivergencia("A") && justificativa(texto)) {
      // Only the justification goes to the note. Its situation stays as it is, because the request
      // does not close it.
      if (!Editando(MainTable)) MainTable->Edit();
      MainTable->FieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN").SetAsString(texto);
      // The request starts at P, which verificaWorkflow treats as pending and therefore locks the
      // note.
      std::unique_ptr<TQuery> pedido = NovaConsulta(
          "INSERT /*PRG #1754*/ INTO NORVA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW\n"
          " (ID_APROVACAO_DIVERG_WORKFLOW, SEQUENCIAL_NOTA_ENTRADA, DATA, USUARIO, SITUACAO, JUSTIFICATIVA)\n"
          "VALUES (NORVA_MAT.SQ_APROVACAO_DIVERG_WORKFLOW.NEXTVAL, :SEQUENCIAL_NOTA_ENTRADA, SYSDATE, USER, 'P',\n"
          "        :JUSTIFICATIVA)");
      pedido->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
      pedido->ParamByName("JUSTIFICATIVA").SetAsString(texto);
      TDatabase& db = MainTable->Database();
      if (!db.InTransaction()) db.StartTransaction();
      // Request and note are stored together. If either fails, both are undone, so no request is
      // left without its justification on the note.
      try {
        pedido->ExecSQL();
        GravaNaTransacao();
      } catch (...) {
        if (db.InTransaction()) db.Rollback();
        throw;
      }
      MainTable->Edit();
    }
    // Also runs when the dialog was cancelled, so the form then follows whatever request the note
    // already had.
    verificaWorkflow();
    return;
  }

  validaNota();
  // The direct way has the same limit as the workflow: warnings can be written off, mandatory
  // divergences must be resolved.
  if (temDivergencia("O")) {
    MessageDlg("É necessário resolver todas as divergências do tipo \"Obrigatório!\"", mtInformation, {mbOK});
    Abort();
  }
  std::string texto;
  if (justificativa(texto)) {
    std::unique_ptr<TQuery> q;
    // User and time come from the database, so the record does not depend on the clock of the
    // clerk's machine.
    TQuery* agora = AbreConsulta(q, "SELECT /*PRG #1754*/ USER USUARIO, SYSDATE DATA FROM DUAL");
    if (!Editando(MainTable)) MainTable->Edit();
    MainTable->FieldByName("USUARIO_BAIXA_DIVERGENCIA").SetAsString(agora->FieldByName("USUARIO").AsString());
    MainTable->FieldByName("DATA_BAIXA_DIVERGENCIA").SetValue(agora->FieldByName("DATA").Value());
    MainTable->FieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN").SetAsString(texto);
    MainTable->FieldByName("DESCRICAO_SITUACAO").SetAsString("FECHADA");
    MainTable->FieldByName("SITUACAO").SetAsString("F");
    EnviaWebHooks = "S";
    Tipo_Operacao = "I";
    SalvaEEdita();
  }
  // After a cancelled dialog the situation is unchanged and the screen stays open; after a
  // write-off F locks it.
  ativaDesativaTela(!Fechada(MainTable->FieldByName("SITUACAO").AsString()));
}

// The latest workflow request decides: pending or visaed locks the note, refused or none
// unlocks it, approved leaves it as it is.
void TF_Nota_Entrada_Detalhe_Novo::verificaWorkflow() {
  const Variant forma = BuscaCampo("NORVA_MAT.NOTA_ENTRADA_PARAMETROS", "FORMA_BAIXAR_DIVERGENCIA", "CODIGO_EMPRESA",
                                   "", MainTable->FieldByName("CODIGO_EMPRESA").Value());
  // Companies without the workflow leave here, and their buttons stay as the other methods set
  // them.
  if (forma.IsNull() || forma.AsFloat() == 0) return;
  // The caption tells whether the note can still be closed. A closed note must not reach the
  // unlocking below, which would open its screen again when it has no request.
  if (b_conferir_nota->Caption() != "&Fechar Nota") return;
  std::unique_ptr<TQuery> q;
  // The highest id comes first and only that row is read: with request 7 refused and request 9
  // pending, the note is locked.
  TQuery* w = AbreConsulta(q,
                           "SELECT /*PRG #1754*/ SITUACAO FROM NORVA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW\n"
                           " WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                               FormatFloat("0", ChaveNota()) + "\n ORDER BY ID_APROVACAO_DIVERG_WORKFLOW DESC");
  // No request becomes an empty text, which matches none of the codes below and so unlocks the
  // note.
  const std::string situacao = w->IsEmpty() ? "" : w->FieldByName("SITUACAO").AsString();
  if (situacao == "A") return;
  // This V is the request's own situation and blocks. The V tested at the end of the method is the
  // note's situation, meaning warnings.
  const bool bloqueia = situacao == "P" || situacao == "V";
  ativaDesativaTela(!bloqueia);
  // The two buttons are disabled after the call to ativaDesativaTela, so they end up off whatever
  // that call did to them.
  if (bloqueia) {
    b_conferir_nota->SetEnabled(false);
    b_baixar->SetEnabled(false);
  }
  FecharNota1->SetEnabled(!bloqueia);
  // The menu item needs both an unlocked note and warnings to write off; a note in D does not get
  // it.
  BaixarDivergncias1->SetEnabled(!bloqueia && MainTable->FieldByName("SITUACAO").AsString() == "V");
}

// ---------------------------------------------------------------- reclassification webhook

bool TF_Nota_Entrada_Detalhe_Novo::existemItensEntradaComposto(double SequencialNota) {
  return ExistemItensEntradaComposto(SequencialNota);
}

// Each condition that does not apply ends the method silently, as there is nothing to announce.
// Once all hold, a failure to send is raised as an exception, so the caller cannot take the
// announcement as made.
void TF_Nota_Entrada_Detalhe_Novo::enviaReclassificacaoNota(int op) {
  if (op != 0) return;
  if (!RecursoIntegracaoConfigurado("ZentrovaWebhooks", "Reclassificacao")) return;
  if (Tipo_Operacao != "I" && Tipo_Operacao != "D") return;
  if (EnviaWebHooks != "S") return;
  if (!existemItensEntradaComposto(ChaveNota())) return;
  try {
    // Until the integrations subsystem is in the module the announcement cannot be made,
    // and the save must not pretend it was.
    if (!CriaReclassificacao) throw Exception(std::string(MensagemFuncaoIndisponivel));
    std::unique_ptr<IReclassificacao> cliente = CriaReclassificacao();
    const std::string resposta = cliente->Post_Reclassificacao(FormatFloat("0", ChaveNota()), Tipo_Operacao, "NF", "N");
    // Any answer but the exact text OK is taken as the error message.
    if (resposta != "OK") throw Exception(resposta);
    // Turned off only after a confirmed answer, so a later save does not send the same change
    // twice. When the sending fails, this line is not reached and the flag stays S.
    EnviaWebHooks = "N";
  } catch (const Exception& e) {
    throw Exception("Erro ao comunicar com o WebHooks " + e.Message());
  }
}
