// NF-e cancellation, the export dispatch, received documents, observations and certificates
// (a note's e-mail and XML export are operacoes/nfe_email_exportacao.cpp). A cancellation
// records the clerk's data with the note package and asks the server in one transaction,
// committed only when the server answers with the note cancelled; the "P" mark before it is
// committed apart, so an unanswered cancellation leaves the note in processing, to be resolved.
#include "edoc/U_eDoc.h"
#include "edoc/operacoes/operacoes_mdfe.h"
#include "edoc/operacoes/operacoes_nfe.h"

#include "core/caminhos_edoc.h"
#include "edoc/retorno_edoc.h"

#include "core/call_registry.h"
#include "core/config_routines.h"
#include "core/pdf_routines.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "core/shell_files.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/net/http_client.h"
#include "platform/net/url_encode.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// The date falls back to the database's own local time, cut to whole seconds, when the note has no
// cancellation date yet, so DATA_CANCELAMENTO_NFE is filled whenever a row comes back. Callers
// hand it straight to gravarCancelamentoNota without a check of their own.
constexpr const char* kSqlCancelamento =
    "SELECT /*PRG #8206*/ NF.CHAVE_ACESSO, NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.SITUACAO,\n"
    "       NF.JUSTIFICATIVA_CANCELAMENTO, NF.DATA_EMISSAO, COALESCE(NF.DATA_CANCELAMENTO, LOCALTIMESTAMP(0)) "
    "DATA_CANCELAMENTO_NFE\n"
    "  FROM NORVA_NFE.NOTA_FISCAL NF\n"
    " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA";

// The MDF-e that carry the note, with the text of their situation.
constexpr const char* kSqlMDFeDocumentos =
    "SELECT /*PRG #8206*/ M.ID_MDFE, M.SITUACAO_MDFE, NORVA_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE) "
    "DESCRICAO\n"
    "  FROM NORVA_FIS.MDFE_DOCUMENTO D\n"
    "  JOIN NORVA_FIS.MDFE M ON M.ID_MDFE = D.ID_MDFE\n"
    " WHERE D.ID_NOTA_FISCAL = :ID_NOTA\n"
    " ORDER BY M.ID_MDFE";

}  // namespace

// Keeps the clerk's answers in cancelamento_ until gravarCancelamentoNota and cancelarNFe read
// them. The last argument is the confirmation: while it is false, gerenciaCancelamento leaves
// before touching a note.
void TF_eDoc::dadosCancelamento(const std::string& justificativa, const std::string& motivo, int reimprime,
                                int id_recepcao_produto, int sequencial_pedido_destino, bool cancelamento_nota) {
  // The values are matched by position, so their order here must follow the order of the fields in
  // the type of cancelamento_.
  cancelamento_ = {justificativa, motivo, reimprime, id_recepcao_produto, sequencial_pedido_destino, cancelamento_nota};
}

// True when the outgoing note's order has at least one item in a return occurrence. The inner
// joins mean that an occurrence without items does not count.
bool TF_eDoc::VerificaBO(int AID_NFe) {
  auto q = Consulta(
      "SELECT /*PRG #8206*/ COUNT(*) QTDE\n"
      "  FROM NORVA_MAT.NOTA_SAIDA NS\n"
      "  JOIN NORVA_VEN.BOLETIM_OCORRENCIA_DEV B ON B.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
      "  JOIN NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
      " WHERE NS.ID_NOTA_FISCAL = :ID",
      {{"ID", Variant(static_cast<double>(AID_NFe))}});
  return Inteiro(*q, "QTDE") > 0;
}

// Returns the ids that may go on to cancellation. A note with a return occurrence is dropped with
// a message and the others continue, while the RecusaSe checks after the loop judge the selection
// as a whole.
std::vector<double> TF_eDoc::verificaSelecaoCancelamento(TQuery& selecao) {
  std::vector<double> notas;
  std::string lista;
  int scan = 0;
  // 1.
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const double id = Num(selecao, "ID_NOTA_FISCAL");
    if (VerificaBO(static_cast<int>(id))) {
      MessageDlg("Nota fiscal [" + FormatFloat("00000000", Num(selecao, "NUMERO_DOCUMENTO")) +
                     "] \rcontem Ocorrencia de Devolução não podendo ser cancelada!",
                 mtInformation, {mbOK});
      // The id stays out of the result, and gerenciaCancelamento later passes over the rows whose
      // id is missing there.
      continue;
    }
    // Gathers every offending number for a single message: notes 101 in "D" and 102 in "P" give
    // "101,102". Such a note still enters notas, so the refusal that fires is the one about its
    // situation and not the one about an empty selection.
    if (Texto(selecao, "SITUACAO") != "A") lista += (lista.empty() ? "" : ",") + Texto(selecao, "NUMERO_DOCUMENTO");
    notas.push_back(id);
    if (Inteiro(selecao, "FORMA_EMISSAO") == 3) ++scan;
  }
  selecao.First();
  // 2.-5.
  RecusaSe(!lista.empty(),
           "Não é permitido o cancelamento da(s) nota(s) " + lista +
               " pois somente é permitido o cancelamento de notas fiscais Autorizadas! ",
           {.Tipo = mtWarning});
  // Reached with an empty selection, and also when every selected note was dropped for its return
  // occurrence.
  RecusaSe(notas.empty(), "Atenção! Selecione uma nota para prosseguir! ", {.Tipo = mtWarning});
  // One note with emission form 3 is enough to require that the current emission mode be 3 as
  // well.
  RecusaSe(scan > 0 && formaEmissaoAtual().codigo != 3,
           "Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em "
           "Contigência SCAN ",
           {.Tipo = mtWarning});
  RecusaSe(V_ValidaSigSifApuracaoFechamentoAbate,
           "Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso seja "
           "necessário reabra a apuração.!",
           {.Tipo = mtWarning});
  RecusaSe(
      V_ExistGuiaRecolhimento,
      "Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de "
      "Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir com o "
      "cancelamento.",
      {.Tipo = mtWarning});
  return notas;
}

// Checks come before the question, and the log is cleared only after a Yes, so a refused or
// declined run leaves the previous log readable.
void TF_eDoc::gerenciaCancelamentoNFe() {
  TQuery* selecao = selecionarNFe();
  const std::vector<double> notas = verificaSelecaoCancelamento(*selecao);
  if (MessageDlg("Deseja realmente Cancelar esta(s) NFe(s)?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  Log.Limpa();
  habilitarBotoes(false, false);
  gerenciaCancelamento(*selecao, notas);
  if (utilizaSistemaMonitoramento) cancelarIntegracaoViagem();
}

void TF_eDoc::abrirDialogoCancelamento() {
  // Cleared before the dialog opens, so closing it without an answer cannot reuse the confirmation
  // or the justification of an earlier run.
  cancelamento_ = {};
  // The reprint flag of a conventional cancellation ("1": the note is printed again).
  ChamaEntrada("TF_eDocCancelamento", {.Owner = this,
                                       .Empresa = static_cast<int>(empresaAtual()),
                                       .Tipo = std::to_string(vImprimeCancelamento),
                                       .Modal = true});
}

// Asks the clerk once and applies the same answers to every note of the run. The sales parameters
// are opened first because the loop reads UTILIZA_NFE from them to choose the kind of
// cancellation.
void TF_eDoc::gerenciaCancelamento(TQuery& selecao, const std::vector<double>& notas) {
  // 1.
  abrirParametrosVendas(empresaAtual());
  abrirDialogoCancelamento();
  // 2. Without confirmation nothing changes.
  if (!cancelamento_.cancelamento_nota) return;
  // 3.
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const double id = Num(selecao, "ID_NOTA_FISCAL");
    // The loop walks the whole selection again, so the notes dropped by
    // verificaSelecaoCancelamento are filtered out here. Comparing doubles with == is exact in
    // this case, since both sides were read from the same field.
    if (std::find(notas.begin(), notas.end(), id) == notas.end()) continue;
    // Any value but 0 takes the electronic route through the server; 0 cancels in the database
    // alone. Each note is settled by itself, so an exception at the third note leaves the first
    // two cancelled and skips the refresh of the selection.
    if (Inteiro(Q_ParametrosVendas, "UTILIZA_NFE") != 0) {
      // A failure has shown its box and ends the run; the facade logs it.
      cancelarNFe(Texto(selecao, "CHAVE_ACESSO"), id);
    } else {
      cancelaNotaConvencional(id);
    }
  }
  // 4.
  atualizarSelecao(&selecao);
}

// Writes the cancellation through the note package but neither opens nor commits a transaction;
// that is left to the caller. cancelarNFe depends on this to be able to undo the write when the
// server does not confirm.
void TF_eDoc::gravarCancelamentoNota(double id_nota, const Variant& data_cancelamento) {
  // 1. Without the dialog's justification, the note's own, else the typing error's text.
  std::string justificativa = Trim(cancelamento_.justificativa);
  // The text was trimmed first, so a justification made only of blanks counts as missing and the
  // next source is tried.
  if (justificativa.empty()) {
    auto nota = Consulta(kSqlCancelamento, {{"ID_NOTA", Variant(id_nota)}});
    justificativa = nota->IsEmpty() ? std::string() : Trim(Texto(*nota, "JUSTIFICATIVA_CANCELAMENTO"));
    if (justificativa.empty()) justificativa = "Erro na Digitação da Nota Fiscal";
  }
  // 3. The physical reception and the destination order: none when neither the dialog nor the
  // selected note names one.
  double recepcaoNota = 0, pedidoNota = 0;
  // Both numbers stay 0 when the query is closed or does not hold this note. Locate also moves the
  // query's cursor to the note it finds.
  if (Q_NFeSelecionada.Active() && Q_NFeSelecionada.Locate("ID_NOTA_FISCAL", {Variant(id_nota)})) {
    recepcaoNota = Num(Q_NFeSelecionada, "ID_RECEPCAO_PRODUTO");
    pedidoNota = Num(Q_NFeSelecionada, "SEQUENCIAL_PEDIDO_DESTINO");
  }
  // The note's number only decides between NULL and a number; what is sent is the dialog's. Dialog
  // 0 with note 0 gives NULL, dialog 15 with note 0 gives 15, and dialog 0 with note 42 gives 0.
  const auto regra = [](int dialogo, double nota) {
    return dialogo < 1 && nota < 1 ? Variant() : Variant(static_cast<double>(dialogo));
  };
  // 2., 4.
  try {
    // Has to run before CANCELAR_NFE, so that the user's name is already set when the package does
    // its work.
    Executa("SELECT /*PRG #8214*/ NORVA.PKG_NORVA__SET_USUARIO(:USUARIO)",
            {{"USUARIO", Variant(Trim(UsuarioBanco()))}});
    Executa(
        "SELECT /*PRG #8214*/ NORVA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(:P_ID_NOTA, :P_REIMPRIME, :P_JUSTIFICATIVA,\n"
        "       :P_DATA_CANCELAMENTO, :P_MOTIVO, :P_ID_RECEPCAO_PRODUTO, :P_SEQUENCIAL_PEDIDO_DESTINO)",
        {{"P_ID_NOTA", Variant(id_nota)},
         {"P_REIMPRIME", Variant(static_cast<double>(cancelamento_.reimprime))},
         {"P_JUSTIFICATIVA", Variant(justificativa)},
         {"P_DATA_CANCELAMENTO", data_cancelamento},
         {"P_MOTIVO", Variant(cancelamento_.motivo)},
         {"P_ID_RECEPCAO_PRODUTO", regra(cancelamento_.id_recepcao_produto, recepcaoNota)},
         {"P_SEQUENCIAL_PEDIDO_DESTINO", regra(cancelamento_.sequencial_pedido_destino, pedidoNota)}});
  } catch (const EAbort&) {
    // Passed on unchanged, so that an abort is not turned into an ordinary error with a message by
    // the handler below.
    throw;
  } catch (const std::exception& e) {
    throw Exception(MensagemServidor(e.what()));
  }
}

// Cancels in the database without contacting the server. A note in the wrong situation ends with a
// message and a normal return, so the run goes on to the next note; a failure is raised and stops
// it.
void TF_eDoc::cancelaNotaConvencional(double id_nota) {
  TDatabase& base = BaseModulo();
  try {
    // 1.
    auto nota = Consulta(kSqlCancelamento, {{"ID_NOTA", Variant(id_nota)}});
    // The situation is read again from the database, because the earlier check looked at the
    // selection's copy, which may have aged while the dialogs were open.
    if (nota->IsEmpty() || Texto(*nota, "SITUACAO") != "A") {
      MessageDlg("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!",
                 mtWarning, {mbOK});
      return;
    }
    // 2.
    if (!cancelamento_.cancelamento_nota) return;
    GravaConfirmado(base, [&] { gravarCancelamentoNota(id_nota, nota->FieldByName("DATA_CANCELAMENTO_NFE").Value()); });
  } catch (const EAbort&) {
    if (base.InTransaction()) base.Rollback();
    throw;
  } catch (const std::exception& e) {
    // 3.
    if (RetornaConfig("CODIGO_PAIS_EMPRESA").AsInteger() != 5860)
      Application->MessageBox(
          "Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada em "
          "vermelho no campo \"\"Progresso\"\" !",
          Caption(), MB_OK | MB_ICONERROR);
    if (base.InTransaction()) base.Rollback();
    throw Exception(e.what());
  }
}

// Cancels one note through the server, as NFS-e or NF-e according to the active page. Messages for
// a wrong situation or a linked MDF-e return normally before anything is written. After that, an
// exception rolls back the open transaction and is raised again.
void TF_eDoc::cancelarNFe(const std::string& chave, double id_nota) {
  TDatabase& base = BaseModulo();
  try {
    // 1.
    auto nota = Consulta(kSqlCancelamento, {{"ID_NOTA", Variant(id_nota)}});
    if (nota->IsEmpty() || Texto(*nota, "SITUACAO") != "A") {
      MessageDlg("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!",
                 mtWarning, {mbOK});
      return;
    }
    // 2.
    auto mdfe = Consulta(kSqlMDFeDocumentos, {{"ID_NOTA", Variant(id_nota)}});
    for (mdfe->First(); !mdfe->Eof(); mdfe->Next()) {
      const std::string s = Texto(*mdfe, "SITUACAO_MDFE");
      // Situations "D" and "C" do not hold the note back; the first MDF-e in any other one does.
      // With one MDF-e in "C" followed by one in "A", the first is skipped and the second stops
      // the cancellation, its description going into the message.
      if (s == "D" || s == "C") continue;
      MessageDlg(
          "Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação \"" +
              Texto(*mdfe, "DESCRICAO") + "\"!",
          mtWarning, {mbOK});
      return;
    }
    // 3.
    setarSituacaoNFe(id_nota, "P", "Problemas ao setar a NFe em processamento\r");
    mensagemCancelamento_.clear();
    if (!cancelamento_.cancelamento_nota) return;
    // 4.
    exibirLog("Configurando Cancelamento...", clBlack);
    // A transaction that is already open is used as it is instead of starting a second one.
    if (!base.InTransaction()) base.StartTransaction();
    // 5.
    const Variant data = nota->FieldByName("DATA_CANCELAMENTO_NFE").Value();
    // Written before the server is asked, so that a refusal by the note package stops the
    // operation while the document is still valid there.
    gravarCancelamentoNota(id_nota, data);
    // The dialog's text wins; the one stored with the note is used when the dialog left it empty.
    const std::string justificativa =
        cancelamento_.justificativa.empty() ? Texto(*nota, "JUSTIFICATIVA_CANCELAMENTO") : cancelamento_.justificativa;
    // 6.
    TRetornoManager r;
    // The two services identify the document differently: the NFS-e goes by city, series and
    // number, with the key sent as integration id, while the NF-e goes by its access key and
    // carries the justification.
    if (paginaNFSeAtiva()) {
      const TRespostaEDoc resposta =
          Post(CaminhoEDoc("nfse/cancela"), {"NomeCidade=" + UrlEncodeFormulario(Texto(Q_Parametros, "CIDADE")),
                                             "SerieRPS=" + UrlEncodeFormulario(Texto(*nota, "SERIE")),
                                             "NumRPS=" + UrlEncodeFormulario(Texto(*nota, "NUMERO_DOCUMENTO")),
                                             "IDIntegracao=" + UrlEncodeFormulario(chave),
                                             "CNPJ=" + UrlEncodeFormulario(Texto(Q_Parametros, "CNPJ")),
                                             "Grupo=" + UrlEncodeFormulario(Texto(Q_Parametros, "EDOC_GRUPO"))});
      validaException(resposta);
      r = validaRetornoCancelamento(resposta.Texto(), id_nota, chave);
      // For an NFS-e, an answer that got through the checks above without an exception counts as
      // the confirmation. The situation is therefore set by hand, with no protocol and with the
      // server's date.
      r.situacao = "C";
      r.protocoloCancelamento.clear();
      // In this format "mm" is the month and "nn" the minutes; the text must match the DD/MM/YYYY
      // HH24:MI:SS mask that the UPDATE below uses to read it back.
      r.dataCancelamento = FormatDateTime("dd/mm/yyyy hh:nn:ss", ServerDate());
      mensagemCancelamento_ = "Cancelamento de NFSe feito com sucesso!";
    } else {
      exibirLog("Carregando dados Cancelamento...", clBlack);
      exibirLog("Recebendo Retorno...", clBlack);
      const TRespostaEDoc resposta =
          Post(CaminhoEDoc("nfe/cancela"),
               {"ChaveNota=" + UrlEncodeFormulario(chave), "Justificativa=" + UrlEncodeFormulario(justificativa),
                "CNPJ=" + UrlEncodeFormulario(Texto(Q_Parametros, "CNPJ")),
                "Grupo=" + UrlEncodeFormulario(Texto(Q_Parametros, "EDOC_GRUPO"))});
      validaException(resposta);
      r = validaRetornoCancelamento(resposta.Texto(), id_nota, chave);
    }
    // 7.
    if (r.situacao != "C") {
      // Takes back what gravarCancelamentoNota wrote; the "P" mark was made outside this
      // transaction and remains.
      if (base.InTransaction()) base.Rollback();
      // Not confirmed: the note stays in processing and the clerk reads why.
      exibirLog(
          "A NFe não foi cancelada: o Manager eDoc não confirmou o cancelamento. Ela permanece em "
          "processamento; use o Resolve para consultá-la. O servidor respondeu: " +
              (Trim(mensagemCancelamento_).empty() ? ResumoRetorno(r) : mensagemCancelamento_.substr(0, 300)),
          clRed);
      // Emptied here so that the common step 8 does not show the same text again, this time in
      // green as if it were a success.
      mensagemCancelamento_.clear();
    } else {
      // Committed before the XML and protocol are stored, because the server has already cancelled
      // the document: a failure in the steps that follow must not undo the record of it.
      // setarSituacaoNFeCancelada also runs a transaction of its own.
      base.Commit();
      if (!paginaNFSeAtiva()) {
        setarSituacaoNFeCancelada(chave, r.protocoloCancelamento, r.dataCancelamento, id_nota);
        cancelarFaturamentoSupplier(id_nota);
      } else
        Executa(
            "UPDATE /*PRG #8206*/ NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'C', PROTOCOLO_CANCELAMENTO = NULL,\n"
            "       DATA_CANCELAMENTO = TO_TIMESTAMP(:DATA, 'DD/MM/YYYY HH24:MI:SS') WHERE ID_NOTA_FISCAL = :ID",
            {{"DATA", Variant(r.dataCancelamento)}, {"ID", Variant(id_nota)}});
      exibirLog("", clGreen);
    }
    // 8.
    exibirLog(mensagemCancelamento_, clGreen);
    mensagemCancelamento_.clear();
  } catch (const EAbort&) {
    if (base.InTransaction()) base.Rollback();
    throw;
  } catch (const std::exception& e) {
    // 9.
    if (!Q_ParametrosVendas.Active()) abrirParametrosVendas(empresaAtual());
    if (Inteiro(Q_ParametrosVendas, "UTILIZA_NFE") != 0) {
      // The red line is the command's own (the raised message, logged by the facade).
      MessageDlg(
          "Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no campo "
          "\"Progresso\" !",
          mtError, {mbOK});
    } else {
      MessageDlg(
          "Ocorreu um erro durante o cancelamento da NFe.\rSegue abaixo o erro retornado.\r" + std::string(e.what()),
          mtError, {mbOK});
    }
    // The original exception continues to the caller after the rollback. If the failure came after
    // the "P" mark, the note stays in processing.
    if (base.InTransaction()) base.Rollback();
    throw;
  }
}

// The server's answer to the cancellation supplies only the text for the log. The situation,
// protocol and date come from a fresh consultation of the note, so the decision in cancelarNFe
// rests on the document's state and not on the wording of the answer.
TRetornoManager TF_eDoc::validaRetornoCancelamento(const std::string& retorno, double id_nota,
                                                   const std::string& chave) {
  // The answer's first two fields are skipped; the rest is the text for the log.
  mensagemCancelamento_ = TextoRetornoCancelamento(retorno, delimitador);
  TRetornoManager r;
  // Fills r through the reference, so it must come before conferirRetorno, which checks that
  // result against the key.
  consultarNFe(chave, r, id_nota);
  conferirRetorno(r, chave);
  return r;
}

// Completes a cancellation the server has confirmed: fetches its XML, records the cancellation
// data through the package once more and then marks the note "C" with protocol and date. The XML
// is optional, and failing to get it does not stop the other steps.
void TF_eDoc::setarSituacaoNFeCancelada(const std::string& chave, const std::string& protocolo, const std::string& data,
                                        double id_nota) {
  // 1.
  auto nota = Consulta(kSqlCancelamento, {{"ID_NOTA", Variant(id_nota)}});
  // 2. The cancellation XML; none when the server fails.
  std::string xml;
  // Receives the reason when the XML is not accepted for this key. It is shown after the try block
  // as a red line, and the note is still marked as cancelled.
  std::string recusa;
  try {
    const TRespostaEDoc resposta = Get(CaminhoEDoc("nfe/consulta/xmlcancelamento", {{"chave", chave}}));
    if (!validaExceptionSemRetornarExcecao(resposta))
      xml = XmlCancelamentoDoDocumento(XmlCancelamentoNFe(resposta.Texto()), chave, &recusa);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    // A failed request or an unreadable answer ends up as an empty XML, which the UPDATE stores as
    // NULL.
    xml.clear();
  }
  if (!recusa.empty()) exibirLog(recusa, clRed);
  try {
    // 3.
    gravarCancelamentoNota(id_nota, nota->IsEmpty() ? Variant() : nota->FieldByName("DATA_CANCELAMENTO_NFE").Value());
    // 4.
    NaTransacao(BaseModulo(), [&] {
      // The replication mode is needed only around the UPDATE, so a new statement that should run
      // outside it belongs before this call or after the matching DISABLE.
      Executa("SELECT NORVA.PKG_RPL.ENABLE_REPLICATION_MODE()");
      try {
        // Empty XML, protocol or date is bound as NULL instead of an empty text; for the date,
        // TO_TIMESTAMP of NULL gives NULL, whereas an empty text might not fit the mask.
        Executa(
            "UPDATE /*PRG #8206*/ NORVA_NFE.NOTA_FISCAL SET XML_CANCELAMENTO = :XML, PROTOCOLO_CANCELAMENTO = "
            ":PROTOCOLO,\n"
            "       SITUACAO = 'C', DATA_CANCELAMENTO = TO_TIMESTAMP(:DATA, 'DD/MM/YYYY HH24:MI:SS')\n"
            " WHERE ID_NOTA_FISCAL = :ID",
            {{"XML", xml.empty() ? Variant() : Variant(xml)},
             {"PROTOCOLO", protocolo.empty() ? Variant() : Variant(protocolo)},
             {"DATA", data.empty() ? Variant() : Variant(data)},
             {"ID", Variant(id_nota)}});
      } catch (...) {
        Executa("SELECT NORVA.PKG_RPL.DISABLE_REPLICATION_MODE()");
        throw;
      }
      Executa("SELECT NORVA.PKG_RPL.DISABLE_REPLICATION_MODE()");
    });
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
}

// ---- XML export --------------------------------------------------------------------------

void TF_eDoc::gerenciaExportacao() {
  // The CT-e and MDF-e pages have their own export and leave here; everything below deals with the
  // NF-e selection.
  if (paginaCTeAtiva()) return gerenciaExportacaoCTe();
  if (paginaMDFeAtiva()) return MDFe().gerenciaExportacaoMDFe();
  TQuery* selecao = selecionarNFe();
  NFe().verificaSelecaoExportaXml(*selecao);
  // The folder is asked for once and serves all selected notes; an empty path ends the export
  // before any file is written.
  const std::string caminho = pastaExportacaoXml();
  if (caminho.empty()) return;
  for (selecao->First(); !selecao->Eof(); selecao->Next())
    NFe().exportarXMLNFe(Texto(*selecao, "CHAVE_ACESSO"), caminho, Num(*selecao, "ID_NOTA_FISCAL"));
  informarExportacaoXml(caminho);
}

// ---- Received documents ------------------------------------------------------------------

void TF_eDoc::operacaoDocumentoImportado() { gerenciarDocumentoDestinado(); }

// Works on the current row of Q_NotasDestinadas, with vTipo choosing the action. "Exportar" reads
// the XML from the database whatever the document's kind, while "Visualizar" and "Imprimir" go to
// the server and accept only NF-e and CT-e.
void TF_eDoc::gerenciarDocumentoDestinado() {
  // 1.
  Log.Limpa();
  const std::string chave = Texto(Q_NotasDestinadas, "CHAVE_ACESSO");
  // 2. The XML the server delivered, saved where the clerk chooses.
  if (vTipo == "Exportar") {
    auto xml = Consulta(
        "SELECT /*PRG #8206*/ CHAVE, ARQUIVO_ZIP_NOME, ARQUIVO_XML FROM NORVA_FIS.MDE_XMLNFE\n"
        " WHERE CHAVE = :CHAVE AND ARQUIVO_XML IS NOT NULL",
        {{"CHAVE", Variant(chave)}});
    // The query asks for a filled ARQUIVO_XML, so a document that is registered but whose XML has
    // not arrived gives the same message as one with no row at all.
    if (xml->IsEmpty()) {
      exibirLog("Documento eletrônico ainda não disponibilizado pela Sefaz...", clBlack);
      return;
    }
    SaveDialog1->SetFilter("Xml Files (.xml)|.xml");
    SaveDialog1->SetFileName(Texto(*xml, "ARQUIVO_ZIP_NOME") + ".xml");
    if (!SaveDialog1->Execute()) return;
    GravaArquivoEscolhido(SaveDialog1->FileName(), Texto(*xml, "ARQUIVO_XML"));
    exibirLog("Documento eletrônico salvo na pasta selecionada...", clBlack);
    return;
  }
  // 3., 4. The DANFE or DACTE, previewed or printed by the server.
  const std::string especie = UpperCase(Texto(Q_NotasDestinadas, "ESPECIE"));
  const bool cte = especie == "CTE";
  // Any other kind of document ends here without a message. The kind was put in upper case first,
  // so "Nfe" and "NFE" are treated alike.
  if (!cte && especie != "NFE") return;
  exibirLog("Buscando documento eletrônico...", clBlack);
  exibirLog(std::string(cte ? "Realizando download da CT-e " : "Realizando download da NF-e ") +
                Texto(Q_NotasDestinadas, "NUMERO_DOCUMENTO") + " ...",
            clBlack);
  if (vTipo == "Visualizar") {
    // Previewing takes two requests: this one returns the address of the PDF as its text, and
    // BaixaPdf then downloads it to a local file named after the key.
    const TRespostaEDoc endereco =
        servidorEDoc.Get(CaminhoEDoc(cte ? "cte/imprime/pdf" : "nfe/imprime/pdf", {{"chave", chave}}));
    if (endereco.Excecao()) {
      exibirLog(endereco.Texto(), clRed);
      // The reason is already in the log in red, so the operation is ended with an abort, which
      // carries no message of its own.
      throw EAbort();
    }
    const std::string arquivo = servidorEDoc.BaixaPdf(endereco.Texto(), chave + ".pdf").string();
    exibirLog("Donwload realizado com sucesso, abrindo arquivo ...", clGreen);
    TStringList pdfs;
    pdfs.Add(arquivo);
    // The merged file carries the time down to the second in its name, so previews opened at
    // different seconds do not share a file.
    AbreArquivo(
        MesclaPDF(pdfs, std::string(cte ? "Dactes" : "Danfe") + FormatDateTime("ddmmyyyyhhnnss", Now()) + ".pdf"));
  } else if (vTipo == "Imprimir") {
    // Only the NF-e request names the printer selected on the screen; the CT-e request sends
    // nothing but the key.
    const TRespostaEDoc resposta = servidorEDoc.Get(
        cte ? CaminhoEDoc("cte/imprime/impressora", {{"chave", chave}})
            : CaminhoEDoc("nfe/imprime/impressora", {{"chave", chave}, {"impressora", impressoraEDocSelecionada()}}));
    if (resposta.Excecao()) {
      exibirLog(resposta.Texto(), clRed);
      throw EAbort();
    }
    MessageDlg("Documento impresso na impressora padrão!", mtInformation, {mbOK});
  }
}

// ---- Observations and inspection certificates ----------------------------------------------

void TF_eDoc::verificaSelecaoObservacoes(TQuery& selecao) {
  RecusaSe(selecao.IsEmpty(), "Selecione uma nota para prosseguir!", {.Tipo = mtWarning});
  bool foraDeDigitacao = false, cancelada = false;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const std::string s = Texto(selecao, "SITUACAO");
    // Both flags gather over the whole selection: once a note sets one, later notes cannot clear
    // it.
    foraDeDigitacao |= s != "D";
    cancelada |= s == "C";
  }
  // Returns to the first row, from which observacoes takes the note id after this check.
  selecao.First();
  // A cancelled note lifts the refusal: "D" passes, "D" with "A" is refused, and "C" alone passes
  // although it is not in typing.
  RecusaSe(foraDeDigitacao && !cancelada, "Somente é permitido alterar observações de notas fiscais em digitaçao!",
           {.Tipo = mtWarning});
}

// The whole selection is checked, but the observations are opened for its first note only, before
// the modal screen is shown.
void TF_eDoc::observacoes() {
  TQuery* selecao = selecionarNFe();
  verificaSelecaoObservacoes(*selecao);
  abrirObservacoes(Num(*selecao, "ID_NOTA_FISCAL"), 0, 0);
  ChamaEntrada("TF_eDocObservacao", {.Owner = this, .Empresa = static_cast<int>(empresaAtual()), .Modal = true});
}

void TF_eDoc::btnObservacoesCompraGadoClick(TObject*) { observacoes(); }

void TF_eDoc::verificaSelecaoAutorizada(TQuery& selecao) {
  std::string lista;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const std::string s = Texto(selecao, "SITUACAO");
    // A note in "D" or "P" is accepted only with an emission form other than 1: "P" with form 3
    // passes, while "P" with form 1 goes into the list of refused notes.
    const bool contingencia = (s == "D" || s == "P") && Inteiro(selecao, "FORMA_EMISSAO") != 1;
    if (s != "A" && !contingencia) lista += (lista.empty() ? "" : ",") + Texto(selecao, "NUMERO_DOCUMENTO");
  }
  selecao.First();
  RecusaSe(!lista.empty(),
           "Não é permitido a impressão dos Documentos da(s) nota(s) " + lista +
               " pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em "
               "Contingência! ",
           {.Tipo = mtWarning});
  // An empty selection leaves the list empty and gets past the previous check, so it needs this
  // one.
  RecusaSe(selecao.IsEmpty(), "Atenção! Selecione uma nota para prosseguir! ", {.Tipo = mtWarning});
}

void TF_eDoc::BtnCertificadosClick(TObject*) {
  TQuery* selecao = selecionarNFe();
  verificaSelecaoAutorizada(*selecao);
  // Opens one modal screen per note, the next appearing after the previous is closed. The company
  // comes from each note's own row and not from the current company of the screen.
  for (selecao->First(); !selecao->Eof(); selecao->Next())
    ChamaEntrada("TF_Rel_Nota_Avulsa_Certificado_Inspecao",
                 {.Owner = this,
                  .Empresa = static_cast<int>(Inteiro(*selecao, "CODIGO_EMPRESA")),
                  .ChaveNota = Texto(*selecao, "ID_NOTA_FISCAL"),
                  .Modal = true});
}
