// MDF-e sending and resolving: the tab's selection and its checks, one batch of TX2 texts per
// send, each key of the server's answer consulted and its line turned into the manifest's
// situation, and the resolve of manifests left in processing. Every situation change of a
// manifest is committed on its own, so a failure later in the batch leaves it to be resolved.
#include "edoc/operacoes/operacoes_mdfe.h"

#include "edoc/operacoes/mdfe_leitura.h"
#include "edoc/retorno_edoc.h"

#include "core/caminhos_edoc.h"

#include "core/clausula_in.h"
#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/net/url_encode.h"
#include "platform/ui/message_box.h"

namespace {

// A setter's statement; a failure is raised with its prefix and the database's message.
void Grava(const std::string& sql, const TParametros& parametros, const std::string& prefixo) {
  // Shared by most of the situation setters. The prefixes end in a carriage return, which puts the
  // database's message on its own line.
  try {
    ExecutaConfirmado(sql, parametros);
  } catch (const EAbort&) {
    // An abort must keep its type: wrapped in an Exception it would be reported as an error by the
    // callers, which treat the two differently.
    throw;
  } catch (const std::exception& e) {
    throw Exception(prefixo + e.what());
  }
}

}  // namespace

// Checks the selection for sending ("E", which requires situation D) or for resolving (any other
// value, which requires P). One manifest in another situation refuses the whole selection.
bool TOperacoesMDFe::validaSelecaoMDFe(const std::string& operacao, TQuery* selecao) {
  bool aceita = true;
  // 1.
  if (selecao->IsEmpty()) {
    // The check goes on after this message. An empty selection passes the loop untouched, so a
    // send in contingency without a reason shows the second message too.
    MessageDlg("Atenção! Selecione um MDFe para prosseguir! ", mtWarning, {mbOK});
    aceita = false;
  }
  // 2.
  const std::string exigida = operacao == "E" ? "D" : "P";
  bool outra = false;
  for (selecao->First(); !selecao->Eof(); selecao->Next())
    if (Texto(*selecao, "SITUACAO_MDFE") != exigida) outra = true;
  // The loop ends past the last row; the cursor goes back to the first one for the caller.
  selecao->First();
  if (outra) {
    MessageDlg(operacao == "E"
                   ? "Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso "
                     "tenha MDFe em Processamento."
                   : "Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão enviar "
                     "caso tenha MDFe em Digitação.",
               mtWarning, {mbOK});
    return false;
  }
  // 3.
  if (operacao == "E" && contexto_.formaEmissaoMDFe().codigo == 2 && Trim(contexto_.motivoContingencia()).empty()) {
    // gravarFormaEmissaoMDFe stores this reason with the manifest, so form 2 may not go on without
    // one. A reason made only of spaces counts as missing.
    MessageDlg("Atenção! Informe o motivo da Contingência para prosseguir! ", mtWarning, {mbOK});
    return false;
  }
  return aceita;
}

// The checks come before anything is written: first the notes of the load, then the selection.
// Once the batch starts, every way out restores the selection, and a failure other than an abort
// ends as a red log line instead of reaching the caller.
void TOperacoesMDFe::enviarMDFe() {
  TQuery* selecao = contexto_.selecionarMDFe();
  // 1. The notes of the current manifest's load must all be authorised, cancelled or in contingency.
  if (!selecao->IsEmpty()) {
    // Counts the notes that block the manifest. Notes in A, T or C, and a note in D with emission
    // form 2, give 0; a single note in D with form 1 gives 1 and stops the send.
    auto notas = Consulta(
        "SELECT /*PRG #8213*/ COUNT(*) FROM NORVA_MAT.NOTA_SAIDA NS\n"
        "  JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
        " WHERE NS.SEQUENCIAL_ROMANEIO = :ROMANEIO AND NF.SITUACAO NOT IN ('A', 'T', 'C')\n"
        "   AND NOT (NF.SITUACAO = 'D' AND NF.FORMA_EMISSAO = 2)",
        {{"ROMANEIO", selecao->FieldByName("SEQUENCIAL_ROMANEIO").Value()}});
    if (notas->Fields(0).AsInteger() > 0) {
      MessageDlg("Atenção! Não foi possível transmitir MDFe: Documento " + Texto(*selecao, "NUMERO_MDFE") +
                     "\rPossui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência.",
                 mtWarning, {mbOK});
      return;
    }
  }
  // 2.
  if (!validaSelecaoMDFe("E", selecao)) return;
  try {
    if (!selecao->IsEmpty()) contexto_.consultarStatusMDFe();
    // Cleared after the status query, so the log starts with the lines of this batch.
    contexto_.logProgresso().Limpa();
    TRetornoManager retorno;
    enviarLoteMDFe(selecao, retorno);
    contexto_.exibirLog("", clBlack);
    contexto_.restaurarSelecaoMDFe(selecao);
  } catch (const EAbort&) {
    contexto_.restaurarSelecaoMDFe(selecao);
    throw;
  } catch (const std::exception& e) {
    // 3.
    contexto_.restaurarSelecaoMDFe(selecao);
    contexto_.exibirLog(e.what(), clRed);
  }
}

// Moves each manifest to processing, joins their texts into one post, consults the keys of the
// answer and applies each result. The result parameter ends up holding the last answer that was
// applied without failure.
void TOperacoesMDFe::enviarLoteMDFe(TQuery* selecao, TRetornoManager& result) {
  // 1.
  if (Trim(contexto_.numeracaoAutomaticaManager("MDFE")) == "1")
    throw Exception(
        "Atenção! Operação não permitida!\r    O ducumento MDF-e está com numeração\r      automática ativa no "
        "ManagerEdoc.");
  // 2.
  contexto_.exibirLog("Montando lote de envio MDFe...", clBlack);
  // One number for the whole batch, handed to the text generation of every manifest in it.
  const double numeroLote = ProximaSequencia("NORVA_FIS.SQ_MDFE_NUMERO_LOTE");
  TStringList lote;
  // The format line is written once, ahead of the texts of all manifests.
  lote.Add("Formato=tx2");
  // 3.
  struct TManifesto {
    double id;
    // The answers are matched to the manifests by this key, not by position.
    std::string chave;
    std::string numero;
    // Set once a consulted line carries the manifest's key, even when handling that line then
    // fails.
    bool respondido = false;
  };
  std::vector<TManifesto> manifestos;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    TMDFe mdfe;
    mdfe.id_mdfe = static_cast<int>(Num(*selecao, "ID_MDFE"));
    gravarFormaEmissaoMDFe(mdfe);
    // Committed before the post. If the program stops after sending, the manifest is found in P,
    // which the resolve accepts and a new send refuses, so it is not sent twice.
    setarSituacaoMDFeProcessamento(mdfe.id_mdfe);
    try {
      gerarTX2MDFe(mdfe, numeroLote);
    } catch (const std::exception&) {
      // Nothing was sent: the batch's manifests go back to typing before the failure is told.
      setarSituacaoMDFeDigitacao(mdfe.id_mdfe);
      // With three manifests and the third failing, the third was put back just above and the
      // first two are put back here. Their emission form returns to 1 as well.
      for (const auto& m : manifestos) setarSituacaoMDFeDigitacao(m.id);
      throw;
    }
    for (const auto& linha : mdfe.MDFe) lote.Add(linha);
    // The key is taken only now because nothing before gerarTX2MDFe sets it on this record. The
    // manifest joins the list only once its text is in the batch.
    manifestos.push_back({static_cast<double>(mdfe.id_mdfe), mdfe.chave_acesso, Texto(*selecao, "NUMERO_MDFE")});
    contexto_.exibirLog("MDFe " + Texto(*selecao, "NUMERO_MDFE") + " adicionado ao lote.", clBlack);
  }
  // 4.
  contexto_.exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
  // From here on a failure puts nothing back to typing: the server may already hold the batch, so
  // its manifests stay in processing for the resolve.
  const TRespostaEDoc resposta =
      contexto_.Post(CaminhoEDoc("mdfe/envia"), {"arquivo=" + UrlEncodeArquivo(lote.Text())});
  contexto_.validaException(resposta);
  // 5. Each answered key consulted; lines of a rejection code 999 or a contingency stay whole.
  std::vector<std::string> consultas;
  // One line per manifest of the batch: more are not read.
  for (const std::string& original : resposta.Linhas(std::max(manifestos.size(), TRespostaEDoc::kLinhasLoteEDoc))) {
    const std::string chave = ChaveRespostaEnvioMDFe(original, contexto_.delimitadorEDoc());
    // A line without a key cannot be consulted. Its manifest is reported at the end unless another
    // line names it.
    if (chave.empty()) continue;
    const TRespostaEDoc consulta =
        contexto_.Get(CaminhoEDoc("mdfe/consulta/chave", {{"campos", std::string(CamposEDoc::M1)}, {"chave", chave}}));
    // All keys are consulted before any situation changes, so a consultation that fails leaves the
    // whole batch in processing.
    for (const auto& l : consulta.Linhas()) consultas.push_back(l);
  }
  // 6.
  const TFormaEmissao modo = contexto_.formaEmissaoMDFe();
  for (const std::string& linha : consultas) {
    const std::string chave = Trim(CampoMDFe(linha, contexto_.delimitadorEDoc(), 1));
    for (auto& m : manifestos) {
      if (m.chave != chave) continue;
      // Set before the answer is handled, so that a failure below is logged with its own message
      // and not also as a missing answer.
      m.respondido = true;
      try {
        // A new record for each line, so no protocol or date of the previous manifest is carried
        // over.
        TRetornoManager r;
        contexto_.montarRetornoNFe(m.id, chave, r, false, modo.descricao,
                                   ComCodigoVazio(linha, contexto_.delimitadorEDoc()));
        // With 0, an answer of situation D changes nothing in the situation column: the manifest
        // stays in P until a resolve returns it to typing.
        atualizarSituacaoMDFe(r, 0);
        exibirRetornoMDFe(r);
        result = r;
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& e) {
        // The emission form is written again after the failure. An error in that attempt is
        // dropped, so the log shows the first one, and the loop goes on to the next manifest.
        try {
          TMDFe mdfe;
          mdfe.id_mdfe = static_cast<int>(m.id);
          gravarFormaEmissaoMDFe(mdfe);
        } catch (const EAbort&) {
          throw;
        } catch (const std::exception&) {}
        contexto_.exibirLog(e.what(), clRed);
      }
    }
  }
  // A manifest the answers do not name stays in processing; the clerk is told to resolve it.
  for (const auto& m : manifestos)
    if (!m.respondido)
      contexto_.exibirLog("MDFe " + m.numero +
                              ": o Manager eDoc não retornou a situação deste MDFe. Ele permanece em "
                              "processamento; use o Resolve para consultá-lo.",
                          clRed);
}

void TOperacoesMDFe::gravarFormaEmissaoMDFe(TMDFe& mdfe) {
  // Contingency (form 2) records the server's date and the reason; the normal form empties them.
  const TFormaEmissao forma = contexto_.formaEmissaoMDFe();
  mdfe.descricaoFormaEmissao = forma.descricao;
  try {
    // A CASE without ELSE gives NULL, which is how form 1 clears both contingency columns. Form 2
    // stores the time without fractions of a second and the trimmed reason.
    ExecutaConfirmado(
        "UPDATE /*PRG #8213*/ NORVA_FIS.MDFE SET FORMA_EMISSAO = :FORMA,\n"
        "       CONTINGENCIA_DATA = CASE WHEN :FORMA = 2 THEN LOCALTIMESTAMP(0) END,\n"
        "       CONTINGENCIA_JUSTIFICATIVA = CASE WHEN :FORMA = 2 THEN :MOTIVO END\n"
        " WHERE ID_MDFE = :ID",
        {{"FORMA", Variant(static_cast<double>(forma.codigo))},
         {"MOTIVO", Variant(Trim(contexto_.motivoContingencia()))},
         {"ID", Variant(static_cast<double>(mdfe.id_mdfe))}});
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception("Problemas ao setar a forma de Emissão do MDFe! " + std::string(e.what()));
  }
}

// Used before sending and again when a resolve still answers P, so the transmission user is
// whoever did it last.
void TOperacoesMDFe::setarSituacaoMDFeProcessamento(double id_mdfe) {
  Grava(
      "UPDATE /*PRG #8213*/ NORVA_FIS.MDFE SET SITUACAO_MDFE = 'P', USUARIO_TRANSMISSAO = TRIM(USER)\n"
      " WHERE ID_MDFE = :ID",
      {{"ID", Variant(id_mdfe)}}, "Problemas ao setar a MDFe em processamento\r");
}

void TOperacoesMDFe::setarSituacaoMDFeAutorizado(const TRetornoManager& r) {
  if (r.situacao != "A") return;
  // The date is bound as text and must follow the mask of TO_TIMESTAMP; if the database refuses
  // it, the situation is not changed either, as both belong to one statement.
  Grava(
      "UPDATE /*PRG #8213*/ NORVA_FIS.MDFE SET SITUACAO_MDFE = 'A',\n"
      "       DATA_AUTORIZACAO = TO_TIMESTAMP(:DATA, 'DD/MM/YYYY HH24:MI:SS'), NUMERO_PROTOCOLO = :PROTOCOLO\n"
      " WHERE ID_MDFE = :ID",
      {{"DATA", Variant(r.dataAutorizacao)}, {"PROTOCOLO", Variant(r.protocolo)}, {"ID", Variant(r.id_documento)}},
      "Problemas ao setar a MDFe para Autorizada\r");
}

void TOperacoesMDFe::setarSituacaoMDFeEncerrado(const TRetornoManager& r) {
  // Does nothing for any other situation. The closing has its own date, protocol and user columns,
  // so the authorisation's protocol is kept.
  if (r.situacao != "E") return;
  Grava(
      "UPDATE /*PRG #8213*/ NORVA_FIS.MDFE SET SITUACAO_MDFE = 'E',\n"
      "       DATA_ENCERRAMENTO = TO_TIMESTAMP(:DATA, 'DD/MM/YYYY HH24:MI:SS'),\n"
      "       NUMERO_PROTOCOLO_ENCERRAMENTO = :PROTOCOLO, USUARIO_ENCERRAMENTO = TRIM(USER)\n"
      " WHERE ID_MDFE = :ID",
      {{"DATA", Variant(r.dataEncerramento)},
       {"PROTOCOLO", Variant(r.protocoloEncerramento)},
       {"ID", Variant(r.id_documento)}},
      "Problemas ao setar a MDFe para Encerrada\r");
}

void TOperacoesMDFe::setarSituacaoMDFeDenegado(double id_mdfe) {
  TDatabase& base = BaseModulo();
  try {
    // The update runs between switching the replication mode on and off, all in one transaction.
    // When the update fails, the switch-off inside is never reached, which is why the handler
    // repeats it.
    NaTransacao(base, [&] {
      Executa("SELECT /*PRG #8213*/ NORVA.PKG_RPL__ENABLE_REPLICATION_MODE()");
      Executa("UPDATE /*PRG #8213*/ NORVA_FIS.MDFE SET SITUACAO_MDFE = 'G' WHERE ID_MDFE = :ID",
              {{"ID", Variant(id_mdfe)}});
      Executa("SELECT /*PRG #8213*/ NORVA.PKG_RPL__DISABLE_REPLICATION_MODE()");
    });
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // The replication mode is switched off again before the database's message goes up.
    try {
      // A failure here is ignored so that the exception raised next carries the message of the
      // update.
      Executa("SELECT /*PRG #8213*/ NORVA.PKG_RPL__DISABLE_REPLICATION_MODE()");
    } catch (const std::exception&) {}
    throw Exception(e.what());
  }
}

// The emission form goes back to normal with the situation. The contingency date and reason are
// left alone; the next send rewrites them through gravarFormaEmissaoMDFe.
void TOperacoesMDFe::setarSituacaoMDFeDigitacao(double id_mdfe) {
  Grava("UPDATE /*PRG #8213*/ NORVA_FIS.MDFE SET SITUACAO_MDFE = 'D', FORMA_EMISSAO = 1 WHERE ID_MDFE = :ID",
        {{"ID", Variant(id_mdfe)}}, "Problemas ao setar a MDFe em digitação\r");
}

// Stores the XML of the answer or, when it has none, the one fetched by key. If both are empty the
// column keeps its content, and when the server answers with an exception two blanks are stored in
// place of its text.
void TOperacoesMDFe::gravarXMLMDFe(const TRetornoManager& r) {
  std::string xml = r.xmlDestinatario;
  // The record's XML came in an answer line: an exception there is the answer's too.
  bool excecao = ExcecaoEDoc(xml);
  if (xml.empty()) {
    try {
      const TRespostaEDoc resposta = contexto_.Get(CaminhoEDoc("mdfe/consulta/xml", {{"chave", r.chaveAcesso}}));
      excecao = contexto_.validaExceptionSemRetornarExcecao(resposta);
      xml = Trim(resposta.Texto());
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception&) {
      // A failed fetch only means no XML this time; the caller still goes on to update the
      // situation.
      xml.clear();
    }
  }
  if (excecao)
    xml = "  ";
  else if (!xml.empty() && xml != r.xmlDestinatario) {
    // The fetched XML did not take part in the caller's check, so a copy of the record carrying it
    // goes through conferirRetorno before it is stored.
    TRetornoManager comXml = r;
    comXml.xmlDestinatario = xml;
    contexto_.conferirRetorno(comXml, r.chaveAcesso);
  }
  if (xml.empty()) return;
  Grava("UPDATE /*PRG #8213*/ NORVA_FIS.MDFE SET ARQUIVO_MDFE = :XML WHERE ID_MDFE = :ID",
        {{"XML", Variant(xml)}, {"ID", Variant(r.id_documento)}}, "Problemas ao setar o XML no MDFe!\r");
}

void TOperacoesMDFe::atualizarSituacaoMDFe(const TRetornoManager& r, int resolve) {
  // The key comes from the manifest's own row, so the answer is compared with what the database
  // holds and not with itself.
  auto mdfe = Consulta("SELECT /*PRG #8213*/ CHAVE_ACESSO FROM NORVA_FIS.MDFE WHERE ID_MDFE = :ID",
                       {{"ID", Variant(r.id_documento)}});
  contexto_.conferirRetorno(r, Texto(*mdfe, "CHAVE_ACESSO"));
  // Raised before anything is written, so an answer without a situation leaves both the XML and
  // the situation as they were.
  if (Trim(r.situacao).empty())
    throw Exception(
        "Atenção! O Manager eDoc não retornou a situação do MDFe; ele fica como estava. O servidor "
        "respondeu: " +
        ResumoRetorno(r));
  // 1.
  gravarXMLMDFe(r);
  // 2.
  if (r.situacao == "E")
    setarSituacaoMDFeEncerrado(r);
  else if (r.situacao == "A")
    setarSituacaoMDFeAutorizado(r);
  else if (r.situacao == "G")
    setarSituacaoMDFeDenegado(r.id_documento);
  else if (r.situacao == "P")
    setarSituacaoMDFeProcessamento(r.id_documento);
  else if (r.situacao == "C")
    setarSituacaoMDFeCancelado(r.chaveAcesso, r.id_documento);
  else if (r.situacao == "D" && resolve == 1) {
    // Typing is committed before the discard is asked for. If the discard fails, the manifest is
    // already editable and only the message goes up.
    setarSituacaoMDFeDigitacao(r.id_documento);
    descartarMDFe(r.chaveAcesso);
  }
}

void TOperacoesMDFe::descartarMDFe(const std::string& chave) {
  try {
    // An exception reported inside the answer is raised like a failed post, and both get the same
    // prefix.
    contexto_.validaException(
        contexto_.Post(CaminhoEDoc("mdfe/descarta"), {"chaveNota=" + UrlEncodeFormulario(chave)}));
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception("Problemas ao descartar MDFe do Manager e-Doc!" + std::string(e.what()));
  }
}

void TOperacoesMDFe::exibirRetornoMDFe(const TRetornoManager& r) {
  const std::string curta = "MDFe: " + r.numero_documento + " : Resultado: " + r.descricaoRetorno;
  const std::string longa =
      "MDFe: " + r.numero_documento + " : Resultado: " + Trim(r.codigoRetorno) + "  " + r.descricaoRetorno;
  // The contingency case has to be tested first, or the branch for P below would show it in red.
  // It and the cancellation use the short text; manifest 15 with code 100 in situation A shows
  // "MDFe: 15 : Resultado: 100  " and the description, in green.
  if ((r.situacao == "P" && r.descricaoFormaEmissao == "CONTINGENCIA") || r.situacao == "C")
    contexto_.exibirLog(curta, clGreen);
  else if (r.situacao == "P" || r.situacao == "D" || r.situacao == "G")
    contexto_.exibirLog(longa, clRed);
  else if (r.situacao == "A" || r.situacao == "E")
    contexto_.exibirLog(longa, clGreen);
  else
    contexto_.exibirLog(longa, clBlack);
}

void TOperacoesMDFe::consultarMDFe(const std::string& chave, double id_mdfe, TRetornoManager& result) {
  const TRespostaEDoc resposta = contexto_.Get(
      CaminhoEDoc("mdfe/consulta/chave/limite", {{"campos", std::string(CamposEDoc::M2)}, {"chave", chave}}));
  contexto_.validaException(resposta);
  // The raw text is kept as well as the interpreted record, because resolverDocumentoMDFe builds
  // its result from it. Each consultation that passes the check overwrites it.
  ultimaConsulta_ = Trim(resposta.Texto());
  contexto_.interpretarRetorno(ultimaConsulta_, result, id_mdfe);
}

void TOperacoesMDFe::resolverMDFe() {
  // 1.
  contexto_.logProgresso().Limpa();
  // Tested before the selection is read, so in contingency nothing is touched but the log.
  if (contexto_.formaEmissaoMDFe().codigo != 1) {
    MessageDlg("Atenção! Somente é possível utilizar o Resolve no modo Normal!", mtWarning, {mbOK});
    return;
  }
  TQuery* selecao = contexto_.selecionarMDFe();
  // 2.
  if (!validaSelecaoMDFe("R", selecao)) return;
  try {
    if (!selecao->IsEmpty()) contexto_.consultarStatusMDFe();
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      TRetornoManager r;
      // Failures of one manifest are logged inside this call and the loop goes on; only an abort
      // ends it early.
      resolverDocumentoMDFe(Num(*selecao, "ID_MDFE"), Trim(Texto(*selecao, "CHAVE_ACESSO")), r);
      contexto_.exibirLog("", clBlack);
    }
    contexto_.restaurarSelecaoMDFe(selecao);
  } catch (const EAbort&) {
    contexto_.restaurarSelecaoMDFe(selecao);
    throw;
  } catch (const std::exception& e) {
    // 3.
    contexto_.restaurarSelecaoMDFe(selecao);
    contexto_.exibirLog(e.what(), clRed);
  }
}

// Consults the manifest, asks the server to resolve it if it is still pending, then applies the
// latest answer. The order of the consultations matters, as both leave their text in
// ultimaConsulta_.
void TOperacoesMDFe::resolverDocumentoMDFe(double id_mdfe, const std::string& chave, TRetornoManager& result) {
  try {
    // 1.
    contexto_.exibirLog("Consultando MDFe ...", clBlack);
    TRetornoManager consulta;
    consultarMDFe(chave, id_mdfe, consulta);
    const std::string s = consulta.situacao;
    const std::string modo = contexto_.formaEmissaoMDFe().descricao;
    // A blank situation counts as pending. Any other, such as A or D, skips the resolve; D is then
    // returned to typing and discarded by atualizarSituacaoMDFe.
    if (s == "P" || s.empty() || s == "REGISTRADA" || s == "ENVIADA" || s == "REJEITADA") {
      // 3.
      contexto_.exibirLog("Setando parâmetros ...", clBlack);
      contexto_.exibirLog("Resolvendo MDFe...", clBlack);
      try {
        contexto_.validaException(
            contexto_.Post(CaminhoEDoc("mdfe/resolve"), {"chaveNota=" + UrlEncodeFormulario(chave)}));
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& e) {
        const std::string mensagem = e.what();
        // A refused resolve frees the manifest for correction, and it is discarded at the server
        // too, unless the message names the handle exception. The rethrow skips the processing
        // below and ends in the red log line.
        setarSituacaoMDFeDigitacao(id_mdfe);
        if (mensagem.find("EspdManCTeHandleNotFoundException") == std::string::npos) descartarMDFe(chave);
        throw;
      }
      // The answer rebuilt from the server's data after the resolve.
      TRetornoManager depois;
      // Called to refresh ultimaConsulta_; the record it fills is not read. Without it the result
      // would be built from the answer given before the resolve.
      consultarMDFe(chave, id_mdfe, depois);
      contexto_.montarRetornoNFe(id_mdfe, chave, result, false, modo, ultimaConsulta_);
    } else {
      // 2. Nothing to resolve: the server's own answer is processed.
      contexto_.montarRetornoNFe(id_mdfe, chave, result, false, modo, ultimaConsulta_);
      if (Trim(result.descricaoRetorno).empty())
        result.descricaoRetorno = "MDFe Resolvido, faça as correções e transmita novamente";
    }
    // 4.
    contexto_.exibirLog("Processando retorno...", clBlack);
    // With 1, an answer of D returns the manifest to typing and discards it at the server, which
    // the send never does.
    atualizarSituacaoMDFe(result, 1);
    exibirRetornoMDFe(result);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // 5.
    contexto_.exibirLog(e.what(), clRed);
  }
}
