// Cancelling the marked CT-e: the check of the selection, the question, the cancellation dialog
// and, per CT-e, the database cancellation and the server's event in one transaction. The "P"
// mark before it is committed apart, so an unanswered cancellation leaves the CT-e in
// processing, to be resolved.
#include "edoc/U_eDoc.h"

#include "core/caminhos_edoc.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/net/url_encode.h"
#include "platform/ui/message_box.h"

namespace {

// The CT-e being cancelled: its situation, key, issuer, time zone and the date the database
// cancellation records (the row's own when it has one).
constexpr const char* kSqlCancelamentoCTe =
    "SELECT /*PRG #8206*/ C.ID_CTE, C.CHAVE_ACESSO, C.SITUACAO, C.NUMERO_CTE NUMERO_DOCUMENTO,\n"
    "       C.EMITENTE_CNPJ CNPJ, V.FUSO_HORARIO,\n"
    "       TO_CHAR(COALESCE(C.DATA_CANCELAMENTO, LOCALTIMESTAMP(0)), 'DD/MM/YYYY HH24:MI:SS') DATA_CANCELAMENTO_CTE\n"
    "  FROM NORVA_FIS.CTE C\n"
    "  LEFT JOIN NORVA_FIS.V_CTE V ON V.ID_CTE = C.ID_CTE\n"
    " WHERE C.ID_CTE = :ID_CTE";

// The MDF-e that carry the CT-e (by its access key), with the text of their situation.
constexpr const char* kSqlMDFeDoCTe =
    "SELECT /*PRG #8206*/ M.ID_MDFE, M.SITUACAO_MDFE, NORVA_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE) "
    "DESCRICAO\n"
    "  FROM NORVA_FIS.MDFE_DOCUMENTO D\n"
    "  JOIN NORVA_FIS.MDFE M ON M.ID_MDFE = D.ID_MDFE\n"
    " WHERE D.CHAVE_ACESSO = :CHAVE_ACESSO\n"
    " ORDER BY M.ID_MDFE";

void Avisa(const std::string& texto) { MessageDlg(texto, mtWarning, {mbOK}); }

}  // namespace

void TF_eDoc::cancelarCTe() {
  TQuery& selecao = *selecionarCTe();
  verificarSelecaoCancelamentoCTe(selecao);
  if (MessageDlg("Deseja realmente Cancelar esta(s) CTe(s)?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  abrirParametrosVendas(empresaAtual());
  Log.Limpa();
  cancelamento_ = {};
  habilitarBotoes(false, false);
  // The endorsement follows the cancellation, also a failed one.
  try {
    gerenciarCancelamentoCTe(selecao);
  } catch (const EAbort&) {
    averbarSeguroCTe(selecao);
    throw;
  } catch (const std::exception&) {
    averbarSeguroCTe(selecao);
    atualizarSelecaoCTe(selecao);
    throw;
  }
  averbarSeguroCTe(selecao);
}

void TF_eDoc::verificarSelecaoCancelamentoCTe(TQuery& selecao) {
  cancelamento_.reimprime = 0;
  std::string lista;
  int quantidade = 0;
  int scan = 0;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    if (Texto(selecao, "SITUACAO") != "A") lista += (lista.empty() ? "" : ",") + Texto(selecao, "NUMERO_DOCUMENTO");
    ++quantidade;
    if (Inteiro(selecao, "FORMA_EMISSAO") == 3) ++scan;
  }
  selecao.First();
  RecusaSe(!lista.empty(),
           "Não é permitido o cancelamento da(s) CTe(s) " + lista +
               " pois somente é permitido o cancelamento de CTe Autorizadas! ",
           {.Tipo = mtWarning});
  RecusaSe(quantidade == 0, "Atenção! Selecione uma CTe para prosseguir! ", {.Tipo = mtWarning});
  RecusaSe(scan > 0 && formaEmissaoAtual().codigo != 3,
           "Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada transmitida em "
           "Contigência SCAN ",
           {.Tipo = mtWarning});
}

void TF_eDoc::gerenciarCancelamentoCTe(TQuery& selecao) {
  // 1.
  abrirDialogoCancelamento();
  // 2. Without confirmation nothing changes.
  if (!cancelamento_.cancelamento_nota) return;
  // 3.
  consultarStatusCTe();
  for (selecao.First(); !selecao.Eof(); selecao.Next()) cancelarCTe(Num(selecao, "ID_CTE"));
  atualizarSelecaoCTe(selecao);
}

void TF_eDoc::cancelarCTe(double id_cte) {
  TDatabase& base = BaseModulo();
  try {
    // 1.
    auto cte = Consulta(kSqlCancelamentoCTe, {{"ID_CTE", Variant(id_cte)}});
    if (cte->IsEmpty() || Texto(*cte, "SITUACAO") != "A") {
      Avisa("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!");
      return;
    }
    const std::string chave = Texto(*cte, "CHAVE_ACESSO");
    auto mdfe = Consulta(kSqlMDFeDoCTe, {{"CHAVE_ACESSO", Variant(chave)}});
    std::string descricaoMDFe;
    for (mdfe->First(); !mdfe->Eof(); mdfe->Next()) {
      descricaoMDFe = Texto(*mdfe, "DESCRICAO");
      const std::string s = Texto(*mdfe, "SITUACAO_MDFE");
      if (s == "D" || s == "C") continue;
      Avisa("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"" +
            descricaoMDFe + "\"!");
      return;
    }
    if (existeTituloRecebidoCTe(id_cte)) {
      // The text ends with the description of the last MDF-e looked up, as it always has.
      Avisa(
          "Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa do "
          "Titulo se quiser continuar o Cancelamento!\"" +
          descricaoMDFe + "\"!");
      return;
    }
    // 2. Nothing changes without the dialog's confirmation.
    if (!cancelamento_.cancelamento_nota) return;
    setarCTeProcessamento(static_cast<int>(id_cte));
    mensagemCancelamento_.clear();
    exibirLog("Configurando Cancelamento...", clBlack);
    if (!base.InTransaction()) base.StartTransaction();
    cancelarCTeBanco(id_cte, Texto(*cte, "DATA_CANCELAMENTO_CTE"));
    if (cteEmitidoForaSistema(id_cte)) {
      // A CT-e issued outside the system is cancelled in the database only: the server
      // holds no event of it to ask for.
      Executa(
          "UPDATE /*PRG #8206*/ NORVA_FIS.CTE SET SITUACAO = 'C',\n"
          "       DATA_CANCELAMENTO = TO_TIMESTAMP(:DATA, 'DD/MM/YYYY HH24:MI:SS'),\n"
          "       JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA, USUARIO_CANCELAMENTO = :USUARIO\n"
          " WHERE ID_CTE = :ID_CTE",
          {{"DATA", Variant(Texto(*cte, "DATA_CANCELAMENTO_CTE"))},
           {"JUSTIFICATIVA", Variant(cancelamento_.justificativa)},
           {"USUARIO", Variant(Trim(UsuarioBanco()))},
           {"ID_CTE", Variant(id_cte)}});
      base.Commit();
      exibirLog("", clGreen);
      exibirLog("CTe " + Texto(*cte, "NUMERO_DOCUMENTO") + " cancelado.", clGreen);
      return;
    }
    // 3.
    if (!Q_Parametros.Active()) abrirParametros(empresaAtual());
    const TRespostaEDoc resposta =
        Post(CaminhoEDoc("cte/cancela"), {"ChaveNota=" + UrlEncodeFormulario(chave) +
                                              "&Justificativa=" + UrlEncodeFormulario(cancelamento_.justificativa) +
                                              "&fuso=" + UrlEncodeFormulario(Texto(*cte, "FUSO_HORARIO")),
                                          "CNPJ=" + UrlEncodeFormulario(Texto(*cte, "CNPJ")),
                                          "Grupo=" + UrlEncodeFormulario(Texto(Q_Parametros, "EDOC_GRUPO"))});
    validaException(resposta);
    std::string codigo;
    try {
      validaRetornoCancelamentoCTe(resposta.Texto(), id_cte, codigo);
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      // Another code: the cancellation is undone, the server's text in red.
      if (base.InTransaction()) base.Rollback();
      exibirLog("", clGreen);
      exibirLog(e.what(), clRed);
      return;
    }
    base.Commit();
    setarSituacaoCTeCancelado(id_cte, chave, "N");
  } catch (const EAbort&) {
    if (base.InTransaction()) base.Rollback();
    throw;
  } catch (const std::exception&) {
    // 4.
    MessageDlg(
        "Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no campo "
        "\"Progresso\" !",
        mtError, {mbOK});
    if (base.InTransaction()) base.Rollback();
    throw;
  }
}
