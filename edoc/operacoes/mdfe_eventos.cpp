// The events of an authorised MDF-e and the tab's side operations: the cancellation (its "P"
// mark committed apart, the request and the "C" in one transaction), the closing at the
// issuer's state and town, the inclusion of a further driver, the XML export and the
// observations of a typed manifest.
#include "edoc/arquivo_escolhido.h"
#include "edoc/operacoes/operacoes_mdfe.h"

#include "core/caminhos_edoc.h"
#include "edoc/operacoes/mdfe_leitura.h"
#include "edoc/retorno_edoc.h"

#include "core/call_registry.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/net/url_encode.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

#include <fstream>

namespace {

// Only shows the warning and returns, so a caller that wants to stop must return by itself after
// it.
void Avisa(const std::string& texto) { MessageDlg(texto, mtWarning, {mbOK}); }

// Joins a transaction that is already open instead of failing on it; the commit or rollback that
// follows then covers that earlier work too.
void AbreTransacao() {
  if (!BaseModulo().InTransaction()) BaseModulo().StartTransaction();
}

// Does nothing when no transaction is open, so the handlers can call it whether the failure came
// before or after the transaction was started.
void DesfazTransacao() {
  if (BaseModulo().InTransaction()) BaseModulo().Rollback();
}

// The event's moment: the database's date and time with the connection's offset from UTC.
#define MDFE_DATA_HORA_EVENTO \
  "TO_CHAR(LOCALTIMESTAMP(0), 'YYYY-MM-DD\"T\"HH24:MI:SS') || TO_CHAR(CURRENT_TIMESTAMP, 'TZH:TZM') DATA_HORA_EVENTO"

// The left join keeps the manifest's row when the view has none, so an empty result means that the
// manifest itself is missing. The event moment comes from the same read as the situation and ends
// in an offset such as -03:00.
constexpr const char* kSqlCancelamentoMDFe =
    "SELECT /*PRG #8229*/ M.ID_MDFE, M.JUSTIFICATIVA_CANCELAMENTO, M.DATA_CANCELAMENTO, M.SITUACAO_MDFE,\n"
    "       M.CHAVE_ACESSO, V.EMITENTE_CNPJ CNPJ,\n"
    "       TO_CHAR(COALESCE(M.DATA_CANCELAMENTO, LOCALTIMESTAMP(0)), 'DD/MM/YYYY') DATA_CANCELAMENTO_MDFE,\n"
    "       " MDFE_DATA_HORA_EVENTO
    "\n"
    "  FROM NORVA_FIS.MDFE M\n"
    "  LEFT JOIN NORVA_FIS.V_MDFE V ON V.ID_MDFE = M.ID_MDFE\n"
    " WHERE M.ID_MDFE = :ID_MDFE";

// Read by the closing and also by the driver inclusion, which takes only the key, the moment and
// the protocol from it. A manifest without a closing date gets the database's current day, written
// year first.
constexpr const char* kSqlEncerramentoMDFe =
    "SELECT /*PRG #8229*/ M.ID_MDFE, M.DATA_ENCERRAMENTO, M.SITUACAO_MDFE, M.CHAVE_ACESSO, V.EMITENTE_CNPJ CNPJ,\n"
    "       " MDFE_DATA_HORA_EVENTO
    ",\n"
    "       TO_CHAR(COALESCE(M.DATA_ENCERRAMENTO, LOCALTIMESTAMP(0)), 'YYYY-MM-DD') DATA_ENCERRAMENTO_MDFE,\n"
    "       M.NUMERO_PROTOCOLO, V.EMITENTE_UF_CODIGO_IBGE, V.EMITENTE_CODIGO_MUNICIPIO EMITENTE_MUNICIPIO_CODIGO\n"
    "  FROM NORVA_FIS.MDFE M\n"
    "  LEFT JOIN NORVA_FIS.V_MDFE V ON V.ID_MDFE = M.ID_MDFE\n"
    " WHERE M.ID_MDFE = :ID_MDFE";

constexpr const char* kSqlDadosCondutorMDFe =
    "SELECT /*PRG #8229*/ E.ID_ENTIDADE, E.CPF_CNPJ, F.NOME\n"
    "  FROM NORVA_RH.FUNCIONARIO F\n"
    "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
    " WHERE F.CODIGO_FUNCIONARIO = :CODIGO";

// The employees of the installation's driver function.
constexpr const char* kSqlPesquisaCondutor =
    "SELECT /*PRG #8229*/ F.CODIGO_FUNCIONARIO \"Código\", E.CPF_CNPJ \"CPF\", F.NOME \"Nome\"\n"
    "  FROM NORVA_RH.FUNCIONARIO F\n"
    "  LEFT JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
    " WHERE F.CODIGO_FUNCAO = (SELECT C.CODIGO_FUNCAO_MOTORISTA FROM NORVA.CONFIG_NORVA C LIMIT 1)\n"
    " ORDER BY F.CODIGO_FUNCIONARIO";

// The numbers of the rows from the current one whose situation `aceita` refuses, joined with
// ","; `linhas` counts those rows.
template <typename Aceita>
std::string Recusadas(TQuery& selecao, Aceita aceita, int& linhas) {
  // The scan has no First() before it, so the cursor must already stand on the first row or the
  // rows before it go unchecked. With AutorizadaOuEncerrada, the rows 10 (A), 11 (C) and 12 (D)
  // give "11,12" and linhas 3.
  std::string lista;
  linhas = 0;
  for (; !selecao.Eof(); selecao.Next()) {
    ++linhas;
    if (!aceita(Texto(selecao, "SITUACAO_MDFE"))) lista += (lista.empty() ? "" : ",") + Texto(selecao, "NUMERO_MDFE");
  }
  // Rewinds the selection, which the scan has left at its end, for whoever reads it next.
  selecao.First();
  return lista;
}

// Looks at the first letter only; the test for an empty text comes first so that s[0] is read only
// when there is one.
bool AutorizadaOuEncerrada(const std::string& s) { return !s.empty() && (s[0] == 'A' || s[0] == 'E'); }
// The two rules differ in one letter: a closed manifest passes the cancellation's check but not
// the export's, and a cancelled one the reverse.
bool AutorizadaOuCancelada(const std::string& s) { return !s.empty() && (s[0] == 'A' || s[0] == 'C'); }

#undef MDFE_DATA_HORA_EVENTO

}  // namespace

// ---- Cancellation ----------------------------------------------------------------------------

void TOperacoesMDFe::cancelarMDFe() {
  // The check, the question and the parameters come before the buttons are switched off, so a
  // refusal or a "No" leaves the screen as it was.
  TQuery& selecao = *contexto_.selecionarMDFe();
  verificaSelecaoCancelamentoMDFe(selecao);
  if (MessageDlg("Deseja realmente Cancelar esta(s) MDFe(s)?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  contexto_.abrirParametrosVendas(contexto_.empresaAtual());
  contexto_.logProgresso().Limpa();
  // Clears the justification and the confirmation of an earlier run; otherwise an old
  // cancelamento_nota could pass for an answer to the new dialog.
  contexto_.dadosCancelamento() = {};
  contexto_.habilitarBotoes(false, false);
  try {
    gerenciaCancelamentoMDFe(selecao);
  } catch (const EAbort&) {
    // An abort goes on untouched, without the selection being restored here.
    throw;
  } catch (const std::exception&) {
    // The normal path restores the selection at the end of gerenciaCancelamentoMDFe; an exception
    // skips that step, so it is done here before the error goes on.
    contexto_.restaurarSelecaoMDFe(&selecao);
    throw;
  }
}

void TOperacoesMDFe::verificaSelecaoCancelamentoMDFe(TQuery& selecao) {
  contexto_.dadosCancelamento().reimprime = 0;
  int linhas = 0;
  // One pass gives both the refused numbers and the row count, so both refusals below rest on the
  // same reading.
  const std::string lista = Recusadas(selecao, AutorizadaOuEncerrada, linhas);
  RecusaSe(!lista.empty(),
           "Não é permitido o cancelamento da(s) MDFe(s) " + lista +
               " pois somente é permitido o cancelamento de MDFe Autorizadas! ",
           {.Tipo = mtWarning});
  // An empty selection yields an empty list and so gets past the first refusal; the row count is
  // what catches it.
  RecusaSe(linhas == 0, "Atenção! Selecione uma MDFe para prosseguir! ", {.Tipo = mtWarning});
}

// The dialog answers through dadosCancelamento(), and its one justification serves every selected
// manifest. Each manifest is committed by its own call, so an exception in the third stops the
// loop but leaves the first two cancelled.
void TOperacoesMDFe::gerenciaCancelamentoMDFe(TQuery& selecao) {
  // 1.
  contexto_.abrirDialogoCancelamento();
  // 2.
  if (!contexto_.dadosCancelamento().cancelamento_nota) return;
  // 3.
  contexto_.consultarStatusMDFe();
  // 4.
  for (selecao.First(); !selecao.Eof(); selecao.Next()) cancelarMDFe(Num(selecao, "ID_MDFE"));
  // 5.
  contexto_.restaurarSelecaoMDFe(&selecao);
}

void TOperacoesMDFe::cancelarMDFe(double id_mdfe) {
  try {
    // 1.
    auto mdfe = Consulta(kSqlCancelamentoMDFe, {{"ID_MDFE", Variant(id_mdfe)}});
    // The situation is read again from the database, not taken from the selection, which may be
    // out of date. The return leaves only this manifest out; the caller's loop goes on to the
    // next.
    if (mdfe->IsEmpty() || Texto(*mdfe, "SITUACAO_MDFE") != "A") {
      Avisa("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!");
      return;
    }
    // 2. The processing mark is committed before the request.
    setarSituacaoMDFeProcessamento(id_mdfe);
    // The member outlives the call, so the text of the previous manifest is removed before a new
    // answer can fill it.
    mensagemCancelamento_.clear();
    // 3.
    if (contexto_.dadosCancelamento().cancelamento_nota) {
      // The transaction opens after the mark's commit and before the request, so the update that
      // records the accepted answer stays pending until the commit below.
      contexto_.exibirLog("Configurando Cancelamento...", clBlack);
      AbreTransacao();
    }
    // 4. Each value form-encoded, so a typed justification stays one field.
    contexto_.exibirLog("Carregando dados Cancelamento...", clBlack);
    contexto_.exibirLog("Recebendo Retorno...", clBlack);
    const TRespostaEDoc resposta =
        contexto_.Post(CaminhoEDoc("mdfe/cancela"),
                       {"ChaveNota=" + UrlEncodeFormulario(Texto(*mdfe, "CHAVE_ACESSO")) +
                        "&Justificativa=" + UrlEncodeFormulario(contexto_.dadosCancelamento().justificativa) +
                        "&DHEvento=" + UrlEncodeFormulario(Texto(*mdfe, "DATA_HORA_EVENTO"))});
    // Runs before the text is split, so an answer reporting a server exception is not read as a
    // cancellation answer.
    contexto_.validaException(resposta);
    // 5.
    std::string codigo;
    // Throws unless the answer accepts the event, so the commit below is reached only for an
    // accepted cancellation.
    validaRetornoCancelamentoMDFe(resposta.Texto(), codigo, id_mdfe);
    if (BaseModulo().InTransaction()) BaseModulo().Commit();
  } catch (const EAbort&) {
    // Takes back the pending update only; the processing mark was committed earlier and stays.
    DesfazTransacao();
    throw;
  } catch (const std::exception& e) {
    // 6.
    DesfazTransacao();
    // Passes the same text on as a plain Exception; the outer cancelarMDFe then restores the
    // selection and lets it continue.
    throw Exception(e.what());
  }
}

// Reads the answer, refuses any code but "135" and records the cancellation without committing it.
// The caller must hold the transaction and finish it.
int TOperacoesMDFe::validaRetornoCancelamentoMDFe(const std::string& retorno, std::string& codigo, double id_mdfe) {
  // 1.
  const TRetornoCancelamentoMDFe lido = LerRetornoCancelamentoMDFe(retorno, contexto_.delimitadorEDoc());
  // Message and code are handed out before the acceptance test, so they are also filled when the
  // answer is refused.
  mensagemCancelamento_ = lido.Mensagem;
  codigo = lido.Codigo;
  // 2.
  if (!lido.Aceito()) throw Exception(mensagemCancelamento_);
  // 3. Committed with the caller's transaction.
  Executa(
      "UPDATE /*PRG #8229*/ NORVA_FIS.MDFE SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO,\n"
      "       JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA, USUARIO_CANCELAMENTO = :USUARIO, SITUACAO_MDFE = 'C'\n"
      " WHERE ID_MDFE = :ID_MDFE",
      {{"PROTOCOLO", Variant(lido.Protocolo)},
       {"JUSTIFICATIVA", Variant(contexto_.dadosCancelamento().justificativa)},
       {"USUARIO", Variant(Trim(UsuarioBanco()))},
       {"ID_MDFE", Variant(id_mdfe)}});
  // 4.
  contexto_.exibirLog("", clGreen);
  contexto_.exibirLog(mensagemCancelamento_, clGreen);
  // Only "135" gets this far, so the conversion cannot fail and the result is 135.
  return std::stoi(codigo);
}

// Marks a manifest as cancelled from what the server holds, not from the answer to a cancellation
// request. The consult, the XML and the date are all obtained before the first write, so an
// exception in the consult leaves the row unchanged.
void TOperacoesMDFe::setarSituacaoMDFeCancelado(const std::string& chave, double id_mdfe) {
  try {
    // 1.
    TRetornoManager consulta;
    consultarMDFe(chave, id_mdfe, consulta);
    // Comes back empty when the XML cannot be fetched; that does not stop the update below.
    const std::string xml = buscarXMLCancelamentoMDFe(chave);
    const std::string data = DataCancelamentoDoDocumento(consulta, chave);
    // 2.
    TDatabase& base = BaseModulo();
    // Work the caller left open is committed here, so a failure in the block below can no longer
    // roll it back.
    if (base.InTransaction()) base.Commit();
    try {
      // The replication mode is switched on in the same transaction as the update and off by a
      // separate statement after it.
      NaTransacao(base, [&] {
        Executa("SELECT /*PRG #8229*/ NORVA.PKG_RPL__ENABLE_REPLICATION_MODE()");
        // When no date was found an empty Variant is bound in place of an empty text; otherwise
        // the text has to follow the day-first, 24-hour mask of the statement.
        Executa(
            "UPDATE /*PRG #8229*/ NORVA_FIS.MDFE SET SITUACAO_MDFE = 'C', USUARIO_CANCELAMENTO = TRIM(USER),\n"
            "       XML_CANCELAMENTO = :XML, DATA_CANCELAMENTO = TO_TIMESTAMP(:DATA, 'DD/MM/YYYY HH24:MI:SS')\n"
            " WHERE ID_MDFE = :ID_MDFE",
            {{"XML", Variant(xml)}, {"DATA", data.empty() ? Variant() : Variant(data)}, {"ID_MDFE", Variant(id_mdfe)}});
      });
      Executa("SELECT /*PRG #8229*/ NORVA.PKG_RPL__DISABLE_REPLICATION_MODE()");
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception&) {
      // The mode is switched off after a failure too. An error of this second attempt is
      // swallowed, so that the throw below still passes on the first one, which tells what went
      // wrong.
      try {
        Executa("SELECT /*PRG #8229*/ NORVA.PKG_RPL__DISABLE_REPLICATION_MODE()");
      } catch (const std::exception&) {}
      throw;
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // 3.
    throw Exception("Problemas ao setar a MDFe Cancelado\r" + std::string(e.what()));
  }
}

// Any failure except an abort becomes an empty text, so the caller can store the cancellation
// without its XML.
std::string TOperacoesMDFe::buscarXMLCancelamentoMDFe(const std::string& chave) {
  try {
    const TRespostaEDoc resposta = contexto_.Get(CaminhoEDoc("mdfe/consulta/xmlcancelamento", {{"chave", chave}}));
    contexto_.validaException(resposta);
    std::string recusa;
    // The answer is first cut at the closing tag and then matched with the key. A reason returned
    // in recusa goes to the log in red, and the returned text is used as it came.
    std::string xml = XmlCancelamentoDoDocumento(XmlCancelamentoMDFe(resposta.Texto()), chave, &recusa);
    if (!recusa.empty()) contexto_.exibirLog(recusa, clRed);
    return xml;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    return {};
  }
}

// ---- Closing ---------------------------------------------------------------------------------

void TOperacoesMDFe::encerrarFacade() {
  // Leaves before the question is asked or any button is touched.
  if (!contexto_.paginaMDFeAtiva()) return;
  try {
    // 1.
    if (MessageDlg("Deseja realmente Encerrar esta(s) MDFe(s)?", mtConfirmation, {mbYes, mbNo}) == mrYes) {
      contexto_.logProgresso().Limpa();
      contexto_.habilitarBotoes(false, false);
      // The selection is requested only after the "Yes".
      gerenciaEncerramentoMDFe(*contexto_.selecionarMDFe());
    }
  } catch (const EAbort&) {
    // The last line of the method is skipped when the abort is rethrown, so the buttons are
    // switched on here as well.
    contexto_.habilitarBotoes(true, false);
    throw;
  } catch (const std::exception& e) {
    // 2.
    contexto_.restaurarSelecaoMDFe(contexto_.selecionarMDFe());
    // The error ends here: it is written in red, the method finishes normally and its caller sees
    // no exception.
    contexto_.exibirLog("", clRed);
    contexto_.exibirLog(e.what(), clRed);
  }
  // 3.
  contexto_.habilitarBotoes(true, false);
}

// The manifests are closed one by one, and an exception leaves the remaining ones untouched. In
// that case encerrarFacade restores the selection, since the last line here is not reached.
void TOperacoesMDFe::gerenciaEncerramentoMDFe(TQuery& selecao) {
  contexto_.consultarStatusMDFe();
  for (selecao.First(); !selecao.Eof(); selecao.Next()) encerrarMDFe(Num(selecao, "ID_MDFE"));
  contexto_.restaurarSelecaoMDFe(&selecao);
}

void TOperacoesMDFe::encerrarMDFe(double id_mdfe) {
  // 1.
  auto mdfe = Consulta(kSqlEncerramentoMDFe, {{"ID_MDFE", Variant(id_mdfe)}});
  // Tested before the try block, so a manifest in another situation is left out with no
  // transaction opened, and the loop goes on.
  if (mdfe->IsEmpty() || Texto(*mdfe, "SITUACAO_MDFE") != "A") {
    Avisa("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!");
    return;
  }
  try {
    // 2.
    contexto_.exibirLog("Configurando Encerramento...", clBlack);
    AbreTransacao();
    // 3. Always at the issuer's state and town, always the first event of its kind.
    const std::string chave = Texto(*mdfe, "CHAVE_ACESSO");
    contexto_.exibirLog("Carregando dados Encerramento...", clBlack);
    contexto_.exibirLog("Recebendo Retorno...", clBlack);
    // The key, moment, protocol, date and place come from the single read above; each value is
    // form-encoded so that it cannot run into the next field.
    const TRespostaEDoc resposta = contexto_.Post(
        CaminhoEDoc("mdfe/encerra"),
        {"ChaveNota=" + UrlEncodeFormulario(chave) +
         "&DHEvento=" + UrlEncodeFormulario(Texto(*mdfe, "DATA_HORA_EVENTO")) +
         "&NumProtocolo=" + UrlEncodeFormulario(Texto(*mdfe, "NUMERO_PROTOCOLO")) + "&SequenciaEvento=1" +
         "&DataEncerramento=" + UrlEncodeFormulario(Texto(*mdfe, "DATA_ENCERRAMENTO_MDFE")) +
         "&CodUfEncerramento=" + UrlEncodeFormulario(Texto(*mdfe, "EMITENTE_UF_CODIGO_IBGE")) +
         "&CodMunicipioEncerramento=" + UrlEncodeFormulario(Texto(*mdfe, "EMITENTE_MUNICIPIO_CODIGO"))});
    contexto_.validaException(resposta);
    // 4.
    contexto_.exibirLog(resposta.Texto(), clRed);
    contexto_.exibirLog("Processando retorno...", clBlack);
    // Ends the transaction before the consult, so a later error does not undo what was pending up
    // to here.
    if (BaseModulo().InTransaction()) BaseModulo().Commit();
    // 5.
    TRetornoManager r;
    // The closing's own answer is only logged. A fresh consult fills r, and both the stored
    // situation and the displayed result are taken from it.
    consultarMDFe(chave, id_mdfe, r);
    setarSituacaoMDFeEncerrado(r);
    exibirRetornoMDFe(r);
  } catch (const EAbort&) {
    DesfazTransacao();
    throw;
  } catch (const std::exception& e) {
    // 6.
    MessageDlg(
        "Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em vermelho no campo "
        "\"Progresso\" !",
        mtError, {mbOK});
    DesfazTransacao();
    // encerrarFacade writes this text in red to the log, which is where the message box above
    // sends the user.
    throw Exception(e.what());
  }
}

// ---- Driver inclusion ------------------------------------------------------------------------

Variant TOperacoesMDFe::pesquisarCondutor() {
  // The search form is created on first use and kept for later searches.
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  return F_PesquisaGlobal5->Open(kSqlPesquisaCondutor, 1, 2, 3, pgWordSearch, "");
}

void TOperacoesMDFe::incluirCondutorMDFe() {
  // 1.
  const Variant codigo = pesquisarCondutor();
  // A null code means that no driver was picked, and the method ends without a message.
  if (codigo.IsNull()) return;
  // 2.
  auto condutor = Consulta(kSqlDadosCondutorMDFe, {{"CODIGO", codigo}});
  contexto_.exibirLog("Configurando a Inserção do Condutor...", clBlack);
  // 3.
  if (condutor->IsEmpty()) {
    // The cast drops the decimals that std::to_string gives a double: 57 is shown as "57", not
    // "57.000000".
    contexto_.exibirLog("Condutor " + std::to_string(static_cast<long long>(codigo.AsFloat())) + "não localizado...",
                        clRed);
    return;
  }
  // 4.
  TQuery& selecao = *contexto_.selecionarMDFe();
  // The driver was read once and serves every manifest; the transaction is opened and committed
  // for each manifest in turn.
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const double id_mdfe = Num(selecao, "ID_MDFE");
    // The first manifest in another situation ends the whole run, while cancelling and closing
    // only pass over it. Manifests handled before it keep their new driver.
    if (Texto(selecao, "SITUACAO_MDFE") != "A") {
      Avisa("Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!");
      contexto_.logProgresso().Limpa();
      return;
    }
    try {
      contexto_.exibirLog("Configurando a Inserção do Condutor...", clBlack);
      AbreTransacao();
      auto mdfe = Consulta(kSqlEncerramentoMDFe, {{"ID_MDFE", Variant(id_mdfe)}});
      contexto_.exibirLog("Carregando dados Condutor...", clBlack);
      contexto_.exibirLog("Recebendo Retorno...", clBlack);
      const TRespostaEDoc resposta = contexto_.Post(
          CaminhoEDoc("mdfe/inccond"),
          {"ChaveNota=" + UrlEncodeFormulario(Texto(*mdfe, "CHAVE_ACESSO")) +
           "&DHEvento=" + UrlEncodeFormulario(Texto(*mdfe, "DATA_HORA_EVENTO")) +
           "&NumProtocolo=" + UrlEncodeFormulario(Texto(*mdfe, "NUMERO_PROTOCOLO")) + "&SequenciaEvento=1" +
           "&Documento=ICO" + "&NomeCondutor=" + UrlEncodeFormulario(Texto(*condutor, "NOME")) +
           "&CPFCondutor=" + UrlEncodeFormulario(Texto(*condutor, "CPF_CNPJ"))});
      contexto_.validaException(resposta);
      // Inserted only after the server's answer has passed validaException, and committed at once
      // for this manifest.
      gravarCondutorMDFe(*condutor, id_mdfe);
      if (BaseModulo().InTransaction()) BaseModulo().Commit();
    } catch (const EAbort&) {
      DesfazTransacao();
      throw;
    } catch (const std::exception& e) {
      DesfazTransacao();
      throw Exception(e.what());
    }
  }
}

// Stores the name and CPF beside the entity's id, as they were read when the driver was picked.
// The row's id comes from a sequence, so an insert that is rolled back leaves a gap in the
// numbers.
void TOperacoesMDFe::gravarCondutorMDFe(TQuery& condutor, double id_mdfe) {
  if (condutor.IsEmpty()) return;
  Executa(
      "INSERT INTO /*PRG #8229*/ NORVA_FIS.MDFE_MOTORISTA (ID_MDFE_MOTORISTA, ID_MDFE, ID_ENTIDADE, NOME, CPF)\n"
      "VALUES (NEXTVAL('NORVA_FIS.SQ_MDFE_MOTORISTA'), :ID_MDFE, :ID_ENTIDADE, :NOME, :CPF)",
      {{"ID_MDFE", Variant(id_mdfe)},
       {"ID_ENTIDADE", condutor.FieldByName("ID_ENTIDADE").Value()},
       {"NOME", condutor.FieldByName("NOME").Value()},
       {"CPF", condutor.FieldByName("CPF_CNPJ").Value()}});
}

// ---- XML export ------------------------------------------------------------------------------

void TOperacoesMDFe::verificaSelecaoExportaXMLMDFe(TQuery& selecao) {
  int linhas = 0;
  const std::string lista = Recusadas(selecao, AutorizadaOuCancelada, linhas);
  RecusaSe(!lista.empty(),
           "O(s) MDFe(s) " + lista +
               " selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes Autorizados ou "
               "Cancelados! ",
           {.Tipo = mtWarning});
  RecusaSe(linhas == 0, "Atenção! Selecione uma MDFe para prosseguir! ", {.Tipo = mtWarning});
}

void TOperacoesMDFe::gerenciaExportacaoMDFe() {
  TQuery* selecao = contexto_.selecionarMDFe();
  verificaSelecaoExportaXMLMDFe(*selecao);
  // The folder is asked for once, after the selection has passed its check; an empty answer ends
  // the export without a message.
  const std::string pasta = contexto_.pastaExportacaoXml();
  if (pasta.empty()) return;
  // exportarXMLMDFe throws on failure, so the closing notice appears only after every selected
  // manifest has gone through. Files written before a failure stay in the folder.
  for (selecao->First(); !selecao->Eof(); selecao->Next()) exportarXMLMDFe(Texto(*selecao, "CHAVE_ACESSO"), pasta);
  contexto_.informarExportacaoXml(pasta);
}

void TOperacoesMDFe::exportarXMLMDFe(const std::string& chave, const std::string& pasta) {
  try {
    // 1.
    contexto_.exibirLog("Recuperando XML", clBlack);
    const TRespostaEDoc xml = contexto_.Get(CaminhoEDoc("mdfe/xml", {{"chave", chave}}));
    // Without this step the text of a server exception could be saved as if it were the manifest's
    // XML.
    contexto_.validaException(xml);
    // 2. The folder as chosen, whatever separator it already ends with.
    const std::string arquivo = pasta + "/" + chave + ".xml";
    GravaArquivoEscolhido(arquivo, xml.Texto());
  } catch (const EAbort&) {
    contexto_.habilitarBotoes(true, false);
    throw;
  } catch (const std::exception& e) {
    // 3.
    const std::string texto = "Problemas ao exportar XML!\r" + std::string(e.what());
    MessageDlg(texto, mtError, {mbOK});
    // The caller has no handler of its own, so the buttons are switched on here before the error
    // leaves.
    contexto_.habilitarBotoes(true, false);
    throw Exception(texto);
  }
}

// ---- Observations ----------------------------------------------------------------------------

void TOperacoesMDFe::verificaSelecaoObservacaoMDFe(TQuery& selecao) {
  // Unlike the scan of Recusadas, this one goes to the first row itself and may be called with the
  // cursor anywhere.
  int linhas = 0;
  bool foraDeDigitacao = false;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    ++linhas;
    // Once one row is outside "D" the flag stays true, whatever the following rows hold; the
    // refusal names no numbers.
    foraDeDigitacao |= Texto(selecao, "SITUACAO_MDFE") != "D";
  }
  selecao.First();
  RecusaSe(linhas == 0, "Selecione um mdfe para prosseguir!", {.Tipo = mtWarning});
  RecusaSe(foraDeDigitacao, "Somente é permitido alterar observações de MDFe em digitaçao!", {.Tipo = mtWarning});
}
