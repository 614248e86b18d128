// The document server's answers about one CT-e: the query by key, the processed and event XML
// cut out of an answer field, the situation setters with the database cancellation of a
// cancelled or denied CT-e, the outcome line, the discard, the resolve of one CT-e, the reading
// of a cancellation answer and the lookups the cancellation relies on.
#include "edoc/U_eDoc.h"

#include "edoc/operacoes/cte_leitura.h"

#include "core/caminhos_edoc.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "edoc/retorno_edoc.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/net/url_encode.h"

namespace {

// The situation update between the replication switches; the switch goes off also when the
// update fails.
void ExecutaReplicando(const std::string& sql, const TParametros& parametros) {
  // Switching on stays outside the try: if it fails, the update never runs and there is nothing to
  // switch off.
  ExecutaConfirmado("SELECT NORVA.PKG_RPL__ENABLE_REPLICATION_MODE()", {});
  try {
    ExecutaConfirmado(sql, parametros);
  } catch (...) {
    // A failure to switch off is swallowed here, so the caller receives the update's own error
    // from the rethrow below.
    try {
      ExecutaConfirmado("SELECT NORVA.PKG_RPL__DISABLE_REPLICATION_MODE()", {});
    } catch (const std::exception&) {}
    throw;
  }
  ExecutaConfirmado("SELECT NORVA.PKG_RPL__DISABLE_REPLICATION_MODE()", {});
}

// In this format nn is the minutes, as mm is the month. The text has the same layout as the
// DD/MM/YYYY HH24:MI:SS masks of the updates below.
std::string DataServidorTexto() { return FormatDateTime("dd/mm/yyyy hh:nn:ss", DataHoraServidor()); }

}  // namespace

// The closing tag follows the page showing at the moment of the call: cteProc on the CT-e and trip
// pages, nfeProc on the others. A CT-e answer cut while another page is active finds no closing
// tag and gives an empty string.
std::string TF_eDoc::extrairXMLProcessado(const std::string& campo) {
  return CortaXMLCampo(
      campo, paginaCTeAtiva() || (PageControl1->ActivePage() == TabSheetViagem) ? "</cteProc>" : "</nfeProc>");
}

// Independent of the active page, unlike extrairXMLProcessado, so buscarXMLCancelamentoCTe gets
// the same cut wherever it is called from.
std::string TF_eDoc::extrairXMLEventoCTe(const std::string& campo) { return CortaXMLCampo(campo, "</procEventoCTe>"); }

// True means the stop is already logged in red and the caller only has to end its work, as
// resolverCTe does with Abort. On false nothing was logged and the answer still has to go through
// validaException.
bool TF_eDoc::servicoParalisado(const std::string& resposta) {
  switch (CodigoServicoParalisado(resposta)) {
    case 108: exibirLog("SEFAZ: Serviço paralizado Momentaneamente", clRed); return true;
    case 109: exibirLog("SEFAZ: Serviço paralizado sem Previsão", clRed); return true;
    default: return false;
  }
}

void TF_eDoc::consultarCTe(const std::string& chave, TRetornoManager& result, double id_cte) {
  const TRespostaEDoc resposta =
      Get(CaminhoEDoc("cte/consulta/chave", {{"campos", std::string(CamposEDoc::C2)}, {"chave", chave}}));
  // Validation comes before the reading, so that a server exception is raised instead of being
  // interpreted as the CT-e's record.
  validaException(resposta);
  interpretarRetorno(Trim(resposta.Texto()), result, id_cte);
}

void TF_eDoc::descartarCTe(const std::string& chave) {
  const TRespostaEDoc resposta = Post(CaminhoEDoc("cte/descarta"), {"chaveNota=" + UrlEncodeFormulario(chave)});
  try {
    validaException(resposta);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // The test reads the answer's body, not the exception's message. A CT-e the server does not
    // have counts as discarded, so repeating a discard is harmless. The search text stops before
    // the last letter and so matches both "encontrado" and "encontrada".
    if (resposta.Texto().find("não foi encontrad") != std::string::npos) return;
    throw Exception("Problemas ao descartar CTe do Manager e-Doc!" + std::string(e.what()));
  }
}

// Stores the XML that came with the record, or asks the server for it when the record has none.
// Three outcomes follow: an exception answer stores two blanks, an empty text leaves the column as
// it was, and anything else is stored as it came.
void TF_eDoc::gravarXMLCTe(const TRetornoManager& r) {
  std::string xml = r.xmlDestinatario;
  // The record's XML came in an answer line: an exception there is the answer's too.
  bool excecao = ExcecaoEDoc(xml);
  // The server is asked only when the record brought no XML. Here excecao is replaced by the
  // verdict on the new answer.
  if (xml.empty()) {
    try {
      const TRespostaEDoc resposta = Get(CaminhoEDoc("cte/xml", {{"chave", r.chaveAcesso}}));
      excecao = validaExceptionSemRetornarExcecao(resposta);
      xml = resposta.Texto();
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception&) {
      // A failed download is not an error for the caller: the text is emptied, and the return
      // further down skips the update.
      xml.clear();
    }
  }
  if (excecao)
    xml = "  ";
  else if (!xml.empty() && xml != r.xmlDestinatario) {
    // The record is const, so the downloaded XML is put in a copy and checked there against the
    // access key before it is stored. This runs outside the try above, so an exception from the
    // check reaches the caller instead of being taken for a failed download.
    TRetornoManager comXml = r;
    comXml.xmlDestinatario = xml;
    conferirRetorno(comXml, r.chaveAcesso);
  }
  // The two blanks set for an exception are not empty, so they pass this line and overwrite the
  // column.
  if (xml.empty()) return;
  try {
    ExecutaConfirmado("UPDATE /*PRG #8208*/ NORVA_FIS.CTE SET ARQUIVO_CTE = :XML WHERE ID_CTE = :ID_CTE",
                      {{"XML", Variant(xml)}, {"ID_CTE", Variant(r.id_documento)}});
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception("Problemas ao setar o XML no CTe!\r" + std::string(e.what()));
  }
}

void TF_eDoc::setarCTeAutorizada(const TRetornoManager& r) {
  try {
    // An answer without an authorisation date binds a null, so TO_TIMESTAMP is never given an
    // empty text to convert.
    ExecutaConfirmado(
        "UPDATE /*PRG #8208*/ NORVA_FIS.CTE SET SITUACAO = 'A',\n"
        "       DATA_AUTORIZACAO = TO_TIMESTAMP(:DATA, 'DD/MM/YYYY HH24:MI:SS'), NUMERO_PROTOCOLO = :PROTOCOLO\n"
        " WHERE ID_CTE = :ID_CTE",
        {{"DATA", r.dataAutorizacao.empty() ? Variant() : Variant(r.dataAutorizacao)},
         {"PROTOCOLO", Variant(r.protocolo)},
         {"ID_CTE", Variant(r.id_documento)}});
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception("Problemas ao setar a CTe para Autorizada\r" + std::string(e.what()));
  }
}

// Besides the situation it puts the emission form back to 1. That matters to imprimeCTe, which
// prints a CT-e with form 1 only in situation A or C, so a CT-e returned to typing stops being
// printable as a contingency one.
void TF_eDoc::setarSituacaoCTeDigitacao(double id_cte) {
  try {
    ExecutaConfirmado("UPDATE /*PRG #8208*/ NORVA_FIS.CTE SET SITUACAO = 'D', FORMA_EMISSAO = 1 WHERE ID_CTE = :ID_CTE",
                      {{"ID_CTE", Variant(id_cte)}});
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception("Problemas ao setar a CTe em digitação\r" + std::string(e.what()));
  }
}

// Only the situation update runs with replication mode on. The package call that cancels the CT-e
// in the database comes after the mode is off again, and it receives 'G' where a cancelled CT-e
// passes 'C'.
void TF_eDoc::setarSituacaoCTeDenegado(double id_cte) {
  ExecutaReplicando("UPDATE /*PRG #8208*/ NORVA_FIS.CTE SET SITUACAO = 'G' WHERE ID_CTE = :ID_CTE",
                    {{"ID_CTE", Variant(id_cte)}});
  ExecutaConfirmado("SELECT /*PRG #8208*/ NORVA_FIS.PKG_CTE__CANCELAR_CTE(:ID_CTE, :DATA, 'G')",
                    {{"ID_CTE", Variant(id_cte)}, {"DATA", Variant(DataServidorTexto())}});
}

// Returns an empty text on any failure except an abort, so a cancellation can still be recorded
// when its XML cannot be fetched. A refusal reported by XmlCancelamentoDoDocumento is only logged
// in red, and whatever text it returned is passed on.
std::string TF_eDoc::buscarXMLCancelamentoCTe(const std::string& chave) {
  try {
    const TRespostaEDoc resposta = Get(CaminhoEDoc("cte/consulta/xmlcancelamento", {{"chave", chave}}));
    validaException(resposta);
    std::string recusa;
    std::string xml = XmlCancelamentoDoDocumento(extrairXMLEventoCTe(resposta.Texto()), chave, &recusa);
    if (!recusa.empty()) exibirLog(recusa, clRed);
    return xml;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    return {};
  }
}

void TF_eDoc::setarSituacaoCTeCancelado(double id_cte, const std::string& chave, const std::string& tipo) {
  try {
    TRetornoManager consulta;
    // The query, the XML and the date are all obtained before the first write, so an exception
    // from the query leaves the row untouched.
    consultarCTe(chave, consulta, id_cte);
    const std::string xml = buscarXMLCancelamentoCTe(chave);
    const std::string data = DataCancelamentoDoDocumento(consulta, chave);
    ExecutaReplicando(
        "UPDATE /*PRG #8208*/ NORVA_FIS.CTE SET SITUACAO = 'C', XML_CANCELAMENTO = :XML,\n"
        "       DATA_CANCELAMENTO = TO_TIMESTAMP(:DATA, 'DD/MM/YYYY HH24:MI:SS') WHERE ID_CTE = :ID_CTE",
        {{"XML", Variant(xml)}, {"DATA", data.empty() ? Variant() : Variant(data)}, {"ID_CTE", Variant(id_cte)}});
    // With "R", which tratarRetornoCTe passes, the package also cancels the CT-e in the database.
    // With any other type only the row's situation, XML and date change.
    if (tipo == "R")
      ExecutaConfirmado("SELECT /*PRG #8208*/ NORVA_FIS.PKG_CTE__CANCELAR_CTE(:ID_CTE, :DATA, 'C')",
                        {{"ID_CTE", Variant(id_cte)}, {"DATA", Variant(DataServidorTexto())}});
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception("Problemas ao setar a CTe Cancelado\r" + std::string(e.what()));
  }
}

// Applies one answer to the database. The order matters: the answer is checked against the key
// stored for this id, then a blank situation is refused, and only then is anything written, the
// XML before the situation. A situation without a branch here, such as "REJEITADA", gets its XML
// stored and nothing else.
void TF_eDoc::tratarRetornoCTe(TRetornoManager& r, bool descartar) {
  auto cte = Consulta("SELECT /*PRG #8208*/ CHAVE_ACESSO FROM NORVA_FIS.CTE WHERE ID_CTE = :ID_CTE",
                      {{"ID_CTE", Variant(r.id_documento)}});
  // The key comes from the table and not from the answer, which could otherwise only be compared
  // with itself.
  conferirRetorno(r, Texto(*cte, "CHAVE_ACESSO"));
  if (Trim(r.situacao).empty())
    throw Exception(
        "Atenção! O Manager eDoc não retornou a situação do CTe; ele fica como estava. O servidor "
        "respondeu: " +
        ResumoRetorno(r));
  gravarXMLCTe(r);
  if (r.situacao == "A") {
    setarCTeAutorizada(r);
  } else if (r.situacao == "G") {
    setarSituacaoCTeDenegado(r.id_documento);
  } else if (r.situacao == "C") {
    setarSituacaoCTeCancelado(r.id_documento, r.chaveAcesso, "R");
  } else if (r.situacao == "P") {
    setarCTeProcessamento(static_cast<int>(r.id_documento));
  } else if (r.situacao == "D" && descartar) {
    // The server discards first. If that fails the exception skips the next line, so the row does
    // not return to typing while the server still holds the CT-e.
    descartarCTe(r.chaveAcesso);
    setarSituacaoCTeDigitacao(r.id_documento);
  }
}

// Chooses the text and colour by situation. "C", and "P" issued as FS-DA, show the description
// alone in green; any other "P", "D" and "G" show code and description in red; "A" shows both in
// green and the rest in black. So a "P" in normal emission is red, while the same "P" in FS-DA is
// green.
void TF_eDoc::exibirRetornoCTe(const TRetornoManager& r) {
  const std::string inicio = "CTe: " + r.numero_documento + " : Resultado: ";
  const std::string longa = inicio + Trim(r.codigoRetorno) + "  " + r.descricaoRetorno;
  if (r.situacao == "C" || (r.situacao == "P" && r.descricaoFormaEmissao == "FS-DA"))
    exibirLog(inicio + r.descricaoRetorno, clGreen);
  else if (r.situacao == "P" || r.situacao == "D" || r.situacao == "G")
    exibirLog(longa, clRed);
  else if (r.situacao != "A")
    exibirLog(longa, clBlack);
  else
    exibirLog(longa, clGreen);
}

// Ordinary exceptions and aborts do not leave this method: they end in the log or in silence.
// result is assigned only at the very end, so after a failure it still holds what the caller put
// in it.
void TF_eDoc::resolverCTe(double id_cte, const std::string& chave, TRetornoManager& result) {
  try {
    // 1.
    exibirLog("Consultando CTe ...", clBlack);
    TRetornoManager consulta;
    consultarCTe(chave, consulta, id_cte);
    const std::string s = consulta.situacao;
    // 2.
    if (s == "P" || s.empty() || s == "REGISTRADA" || s == "ENVIADA" || s == "REJEITADA") {
      exibirLog("Setando parâmetros ...", clBlack);
      exibirLog("Resolvendo CTe...", clBlack);
      try {
        const TRespostaEDoc resposta = Post(CaminhoEDoc("cte/resolve"), {"chaveNota=" + UrlEncodeFormulario(chave)});
        // Tested before validaException, so a stopped service gets its own red line rather than
        // the general exception text.
        if (servicoParalisado(resposta.Texto())) Abort();
        validaException(resposta);
      } catch (const std::exception& e) {
        // When the server reports that it has no handle for the CT-e, there is nothing to discard
        // there and only the local row goes back to typing. For other errors the discard comes
        // first, and if it throws, its exception replaces this one and the row is not changed.
        if (std::string(e.what()).find("EspdManCTeHandleNotFoundException") == std::string::npos) descartarCTe(chave);
        setarSituacaoCTeDigitacao(id_cte);
        throw;
      }
      // Emptied before the second query, so that no field of the first answer survives where the
      // new one is silent.
      consulta = {};
      consultarCTe(chave, consulta, id_cte);
      consulta.descricaoFormaEmissao = formaEmissaoCTe().descricao;
    } else if (consulta.descricaoRetorno.empty()) {
      // 3.
      consulta.descricaoRetorno = "CTe Resolvido, faça as correções e transmita novamente";
    }
    // 4.
    exibirLog("Processando retorno...", clBlack);
    // The outcome line comes after the database work, so a failed write shows its error and not a
    // result that was never stored.
    tratarRetornoCTe(consulta, true);
    exibirRetornoCTe(consulta);
    result = consulta;
  } catch (const EAbort&) {
    // A stopped service ends this CT-e silently after its red line.
  } catch (const std::exception& e) {
    // 5.
    exibirLog(e.what(), clRed);
  }
}

int TF_eDoc::validaRetornoCancelamentoCTe(const std::string& retorno, double id_cte, std::string& result) {
  const TRetornoCancelamentoCTe lido = LerRetornoCancelamentoCTe(retorno, delimitador);
  // Kept before the acceptance test, so the member holds the server's message for a refusal too.
  mensagemCancelamento_ = lido.Mensagem;
  TRetornoManager dito;
  dito.protocolo = lido.Protocolo;
  dito.codigoRetorno = lido.Codigo;
  dito.descricaoRetorno = lido.Mensagem;
  // A refusal is told by the server's own text; an answer without one still says what came.
  if (!lido.Aceito())
    throw Exception(Trim(mensagemCancelamento_).empty()
                        ? "Atenção! O Manager eDoc não confirmou o cancelamento do CTe. O servidor respondeu: " +
                              ResumoRetorno(dito)
                        : mensagemCancelamento_);
  const std::string& protocolo = lido.Protocolo;
  // An accepted code is not enough: nothing is written unless the trimmed protocol consists of
  // digits alone. "135" with an empty protocol, or with one such as "12A4", is refused.
  if (Trim(protocolo).empty() || Trim(protocolo).find_first_not_of("0123456789") != std::string::npos) {
    // Cleared so that the summary in the message is built without the rejected text.
    dito.protocolo.clear();
    throw Exception(
        "Atenção! O retorno do Manager eDoc não foi aplicado: o cancelamento não traz o número do "
        "protocolo. O servidor respondeu: " +
        ResumoRetorno(dito));
  }
  const std::string& codigo = lido.Codigo;
  Executa(
      "UPDATE /*PRG #8208*/ NORVA_FIS.CTE SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO,\n"
      "       JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA, USUARIO_CANCELAMENTO = :USUARIO, SITUACAO = 'C'\n"
      " WHERE ID_CTE = :ID_CTE",
      {{"PROTOCOLO", Variant(protocolo)},
       {"JUSTIFICATIVA", Variant(cancelamento_.justificativa)},
       {"USUARIO", Variant(Trim(UsuarioBanco()))},
       {"ID_CTE", Variant(id_cte)}});
  exibirLog("", clGreen);
  exibirLog(mensagemCancelamento_, clGreen);
  result = codigo;
  // The conversion cannot fail, because Aceito lets only "101" and "135" reach this line. The
  // method therefore returns 101 or 135, or throws.
  return std::stoi(codigo);
}

// The justification is looked for in three places: the one typed for this cancellation, the one
// stored on the CT-e, and last a fixed text. The one found is kept in cancelamento_ for later
// steps.
void TF_eDoc::cancelarCTeBanco(double id_cte, const std::string& dataCancelamento) {
  std::string justificativa = cancelamento_.justificativa;
  if (Trim(justificativa).empty()) {
    auto q = Consulta("SELECT /*PRG #8208*/ JUSTIFICATIVA_CANCELAMENTO FROM NORVA_FIS.CTE WHERE ID_CTE = :ID_CTE",
                      {{"ID_CTE", Variant(id_cte)}});
    justificativa = q->IsEmpty() ? std::string() : Texto(*q, "JUSTIFICATIVA_CANCELAMENTO");
    if (Trim(justificativa).empty()) justificativa = "Erro na Digitação da Nota Fiscal";
    cancelamento_.justificativa = justificativa;
  }
  // The user is set on the database side before the package cancels the CT-e, so the order of
  // these two calls has to stay.
  Executa("SELECT /*PRG #8208*/ NORVA.PKG_NORVA__SET_USUARIO(:USUARIO)", {{"USUARIO", Variant(Trim(UsuarioBanco()))}});
  Executa("SELECT /*PRG #8208*/ NORVA_FIS.PKG_CTE__CANCELAR_CTE(:ID_CTE, :DATA, 'C')",
          {{"ID_CTE", Variant(id_cte)}, {"DATA", Variant(dataCancelamento)}});
}

bool TF_eDoc::cteEmitidoForaSistema(double id_cte) {
  auto q = Consulta(
      "SELECT /*PRG #8208*/ COALESCE(G.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) AS FORA\n"
      "  FROM NORVA_FIS.CTE C JOIN NORVA_FIS.CATEGORIA_CTE G ON G.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE\n"
      " WHERE C.ID_CTE = :ID_CTE",
      {{"ID_CTE", Variant(id_cte)}});
  // A CT-e without a category is dropped by the inner join and gives no row, which reads as issued
  // by this system.
  return !q->IsEmpty() && Inteiro(*q, "FORA") == 1;
}

// True as soon as one title linked to the CT-e has a received value above zero; a partial receipt
// is enough.
bool TF_eDoc::existeTituloRecebidoCTe(double id_cte) {
  auto q = Consulta(
      "SELECT /*PRG #8208*/ COUNT(*) FROM NORVA_FIS.CTE_TITULO_RECEBER R\n"
      " WHERE R.ID_CTE = :ID_CTE\n"
      "   AND NORVA_FIN.PKG_TITULO_RECEBER__VALOR_RECEBIDO_TODOS(R.SEQUENCIAL_TITULO_RECEBER) > 0",
      {{"ID_CTE", Variant(id_cte)}});
  return q->Fields(0).AsInteger() > 0;
}

// Works on the notes listed under key 9 of CLAUSULA_IN, which must be filled before the call. It
// counts titles with no settlement date, so it is also true when the notes have no titles at all.
bool TF_eDoc::titulosReceberBaixados() {
  auto q = Consulta(
      "SELECT /*PRG #8208*/ COUNT(*) FROM NORVA_FIN.TITULO_RECEBER T\n"
      "  JOIN NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
      "  JOIN NORVA.CLAUSULA_IN I ON I.CHAVE = 9 AND I.NUMERO = R.SEQUENCIAL_NOTA_SAIDA\n"
      " WHERE T.DATA_BAIXA IS NULL");
  return q->Fields(0).AsInteger() == 0;
}
