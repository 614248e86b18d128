// NF-e sending and resolving: the selection checks, one batch of TX2 texts per send, the
// server's answer per note turned into the note's situation, and the resolve of notes left in
// processing. The "P" mark of a note is committed on its own before its text goes out, so a
// failure later in the batch leaves the note in processing, to be resolved.
#include "edoc/U_eDoc.h"
#include "edoc/operacoes/operacoes_nfe.h"

#include "core/caminhos_edoc.h"
#include "edoc/retorno_edoc.h"

#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/net/url_encode.h"
#include "platform/ui/message_box.h"

#include <algorithm>

namespace {}  // namespace

// Writes the situation in a statement confirmed on its own. The text in erro is put before the
// database message, which is why callers end it with a line break.
void TF_eDoc::setarSituacaoNFe(double id_nota, const std::string& situacao, const std::string& erro) {
  try {
    // Marking "P" also records the database user as the one who transmits; the other situations
    // leave USUARIO_TRANSMISSAO untouched.
    if (situacao == "P")
      ExecutaConfirmado(
          "UPDATE /*PRG #8205*/ NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(USER)\n"
          " WHERE ID_NOTA_FISCAL = :ID",
          {{"ID", Variant(id_nota)}});
    else
      ExecutaConfirmado(
          "UPDATE /*PRG #8205*/ NORVA_NFE.NOTA_FISCAL SET SITUACAO = :SITUACAO WHERE ID_NOTA_FISCAL = :ID",
          {{"SITUACAO", Variant(situacao)}, {"ID", Variant(id_nota)}});
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(erro + e.what());
  }
}

// The value the function selects isn't read, so a broken rule can reach the caller only as a
// database error, rethrown here with a prefix.
void TF_eDoc::validarRegraTransportadora(double id_nota) {
  try {
    Executa("SELECT /*PRG #8205*/ NORVA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA(:ID_NOTA)",
            {{"ID_NOTA", Variant(id_nota)}});
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception("Problemas na Validação\r" + std::string(e.what()));
  }
}

// Runs in a transaction because the selected function changes the note. The reason is read from
// the combo box on each call, also when the code goes back to 1.
void TF_eDoc::setarFormaEmissaoNFe(double id_nota, int codigo) {
  try {
    NaTransacao(BaseModulo(), [&] {
      Executa(
          "SELECT /*PRG #8205*/ NORVA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(:P_ID_NOTA, :P_FORMA_EMISSAO, "
          ":P_JUSTIFICATIVA)",
          {{"P_ID_NOTA", Variant(id_nota)},
           {"P_FORMA_EMISSAO", Variant(static_cast<double>(codigo))},
           {"P_JUSTIFICATIVA", Variant(ComboBoxMotivoContingencia->Text())}});
    });
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception("Problemas ao setar a forma de Emissão para Contingência! " + std::string(e.what()));
  }
}

// Checks the selection for sending ("E") or resolving (any other value). Some failures return at
// once; others only clear aceita, so a later check may still show its own message.
bool TF_eDoc::verificarSelecaoEnvio(const std::string& operacao, TQuery* selecao) {
  bool aceita = true;
  // 1.
  if (!selecao || selecao->IsEmpty()) {
    MessageDlg("Atenção! Selecione uma nota para prosseguir! ", mtWarning, {mbOK});
    aceita = false;
  }
  // An empty selection may go on, since the loop below then does nothing, but a null one would be
  // dereferenced.
  if (!selecao) return false;
  // 2.
  if (operacao == "E" && selecao->RecordCount() > 50) {
    MessageDlg("Atenção! Envio não permitido, selecione no máximo 50 NFe´s", mtWarning, {mbOK});
    return false;
  }
  // 3.
  const std::string exigida = operacao == "E" ? "D" : "P";
  bool outra = false;
  for (selecao->First(); !selecao->Eof(); selecao->Next())
    if (Texto(*selecao, "SITUACAO") != exigida) outra = true;
  // The cursor goes back to the first note, as the scan left it past the last.
  selecao->First();
  if (outra) {
    MessageDlg(operacao == "E"
                   ? "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha "
                     "NFe em Processamento."
                   : "Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso "
                     "tenha NFe em Digitação.",
               mtWarning, {mbOK});
    aceita = false;
  }
  // 4.
  if (aceita && operacao == "E" && formaEmissaoAtual().codigo != 1 &&
      Trim(ComboBoxMotivoContingencia->Text()).empty()) {
    MessageDlg("Atenção! Informe o motivo da Contingência para prosseguir! ", mtWarning, {mbOK});
    aceita = false;
  }
  return aceita;
}

// Runs the whole send: checks, payment steps before the batch, the batch, payment steps after it,
// then slips, refresh and integrations. An exception at one step skips those that follow, so
// nothing is billed or captured after a batch that threw.
void TF_eDoc::enviarNFe(TQuery* selecao) {
  // 1.
  if (!verificarSelecaoEnvio("E", selecao)) return;
  try {
    // 2.
    Log.Limpa();
    // Read once, so that the steps before and after the batch are taken or skipped together.
    const bool romaneio = TabSheetRomaneio->TabVisible();
    if (romaneio) {
      // Placed before the batch so that a failure here goes to the handler while no note has been
      // marked or sent.
      validarPreAutorizacaoSupplier();
      NFe().consultarPagamentoCartao();
    }
    // 3.
    TRetornoManager retorno;
    enviarLoteNFe(selecao, retorno);
    // 4.
    if (romaneio) {
      enviarFaturamentoSupplier();
      solicitarBoletosSupplier();
      NFe().capturarTransacaoCartao();
    }
    // 5.
    exibirLog("", clBlack);
    gerarBoletosAposEnvio(selecao);
    atualizarSelecao(selecao);
    // 6.
    if (utilizaSistemaMonitoramento) enviarXMLViagemMonitoramento();
    if (utilizaIntegracaoSafeTrace) NFe().enviarXMLSafeTrace();
    NFe().integrarMonitoramentoViagens();
  } catch (const EAbort&) {
    // Even on an abort the grid is reopened, since notes may already have been marked "P" in the
    // database.
    atualizarSelecao(selecao);
    throw;
  } catch (const std::exception& e) {
    // 7.
    atualizarSelecao(selecao);
    exibirLog("", clRed);
    exibirLog(e.what(), clRed);
  }
}

// Sends the selection as one batch and applies the answer line by line. On return, result holds
// the outcome of the last line applied, not a summary of the batch; it stays untouched when no
// line matched.
void TF_eDoc::enviarLoteNFe(TQuery* selecao, TRetornoManager& result) {
  // 1.
  if (Trim(numeracaoAutomaticaManager("NFE")) == "1")
    throw Exception(
        "Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      automática ativa no "
        "ManagerEdoc.");
  // 2.
  if (TabSheetOrdemCompra->TabVisible()) {
    // Type 0 counts as entry and any other as exit: types 0 and 1 together are refused, while 0
    // and 0 go through. The check stands before the lot number is drawn and before a note is
    // marked, so nothing has to be undone.
    bool entrada = false, saida = false;
    for (selecao->First(); !selecao->Eof(); selecao->Next())
      (Inteiro(*selecao, "TIPO_DOCUMENTO") == 0 ? entrada : saida) = true;
    if (entrada && saida) {
      MessageDlg("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!", mtError,
                 {mbOK});
      return;
    }
  }
  // 3.
  exibirLog("Montando lote de envio NFe...", clBlack);
  // This number goes into the text sent and is later the key for asking for the results, so both
  // must use the same value.
  auto lote = Consulta("SELECT /*PRG #8205*/ NEXTVAL('NORVA_NFE.SQ_NUMERO_LOTE') NUMERO");
  const std::string numeroLote = Texto(*lote, "NUMERO");
  TStringList texto;
  texto.Add("NumLote=" + numeroLote);
  texto.Add("Formato=tx2");
  // 4.
  const TFormaEmissao modo = formaEmissaoAtual();
  // Keeps what is needed to match the answer to the notes after the loop, without walking the
  // selection again.
  struct TNotaLote {
    double id;
    std::string chave;
    std::string numero;
  };
  std::vector<TNotaLote> notas;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    const double id = Num(*selecao, "ID_NOTA_FISCAL");
    TNFe nfe;
    nfe.id_nota = static_cast<int>(id);
    // The current mode is applied only to notes whose form is still 1; a note that already has
    // another form keeps it.
    if (Inteiro(*selecao, "FORMA_EMISSAO") == 1) {
      nfe.descricaoFormaEmissao = modo.descricao;
      setarFormaEmissaoNFe(id, modo.codigo);
    }
    // Comes before the rule check and the text. If the rule fails on the second of three notes,
    // the first two are already in "P", the third is still in "D" and nothing has been posted.
    setarSituacaoNFe(id, "P", "Problemas ao setar a NFe em processamento\r");
    validarRegraTransportadora(id);
    // Read from the table after the updates above, not from the selection, whose rows were loaded
    // earlier. The key found here is the one the answer lines are compared with.
    auto nota = Consulta(
        "SELECT /*PRG #8205*/ NUMERO_DOCUMENTO, SERIE, CHAVE_ACESSO FROM NORVA_NFE.NOTA_FISCAL\n"
        " WHERE ID_NOTA_FISCAL = :ID",
        {{"ID", Variant(id)}});
    NFe().gerarTX2NFe(nfe);
    for (const auto& linha : nfe.NFe) texto.Add(linha);
    notas.push_back({id, Texto(*nota, "CHAVE_ACESSO"), Texto(*nota, "NUMERO_DOCUMENTO")});
    exibirLog("NFe " + Texto(*nota, "NUMERO_DOCUMENTO") + " adicionado ao lote.", clBlack);
  }
  // 5.
  exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
  const TRespostaEDoc resposta = Post(CaminhoEDoc("nfe/envia"), {"arquivo=" + UrlEncodeArquivo(texto.Text())});
  validaException(resposta);
  // 6.
  exibirLog("Processando retorno...", clBlack);
  // The result per note comes from this second request, by lot number; the answer to the post is
  // only checked for errors.
  const TRespostaEDoc consulta =
      Get(CaminhoEDoc("nfe/consulta/lote", {{"campos", std::string(CamposEDoc::N1)}, {"lote", numeroLote}}));
  validaException(consulta);
  // 7.
  std::vector<bool> respondidas(notas.size(), false);
  std::vector<bool> autorizadas(notas.size(), false);
  for (const std::string& linha : consulta.Linhas()) {
    const std::string chave = CampoEDoc(linha, delimitador, 2);
    for (std::size_t i = 0; i < notas.size(); ++i) {
      const auto& n = notas[i];
      // A line whose key belongs to no note of the batch matches nothing and is passed over.
      if (n.chave != chave) continue;
      respondidas[i] = true;
      // An answer that disagrees with itself: the authorisation it already gave stands.
      if (autorizadas[i]) {
        exibirLog("NFe " + n.numero +
                      ": o Manager eDoc retornou outra situação para esta nota depois de autorizá-la; a "
                      "autorização fica e a outra linha não foi aplicada: " +
                      ResumoRetorno(LerLinhaRetorno(linha, delimitador, TAbaRetorno::Outra)),
                  clRed);
        continue;
      }
      try {
        TRetornoManager r;
        montarRetornoNFe(n.id, chave, r, false, modo.descricao, linha);
        tratarRetornoNFe(r, true);
        // Read after tratarRetornoNFe, not before, because an EPEC resend inside it can replace r
        // with a newer outcome.
        autorizadas[i] = r.situacao == "A";
        exibirRetornoNFe(r, "NFe");
        result = r;
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& e) {
        // An error on one note ends the processing of the answer, so notes whose lines weren't
        // reached keep the "P" set earlier.
        throw Exception(e.what());
      }
    }
  }
  // A note the answer does not name stays in processing; the clerk is told to resolve it.
  for (std::size_t i = 0; i < notas.size(); ++i)
    if (!respondidas[i])
      exibirLog("NFe " + notas[i].numero +
                    ": o Manager eDoc não retornou a situação desta nota. Ela permanece em "
                    "processamento; use o Resolve para consultá-la.",
                clRed);
}

// Sends a single note again in a lot of its own, with the extra line ignorarmodo=true.
// tratarRetornoNFe calls it after discarding an EPEC note.
void TF_eDoc::reenviarNFeIgnorandoModo(const std::string& id_nota, const std::string& chave, TRetornoManager& result) {
  exibirLog("Envio NFe...", clBlack);
  auto lote = Consulta("SELECT /*PRG #8205*/ NEXTVAL('NORVA_NFE.SQ_NUMERO_LOTE') NUMERO");
  const std::string numeroLote = Texto(*lote, "NUMERO");
  TStringList texto;
  texto.Add("NumLote=" + numeroLote);
  texto.Add("Formato=tx2");
  const double id = std::stod(id_nota);
  setarSituacaoNFe(id, "P", "Problemas ao setar a NFe em processamento\r");
  TNFe nfe;
  nfe.id_nota = static_cast<int>(id);
  NFe().gerarTX2NFe(nfe);
  for (const auto& linha : nfe.NFe) texto.Add(linha);
  texto.Add("ignorarmodo=true");
  exibirLog("Enviando NFe...aguardando retorno da SEFAZ", clBlack);
  validaException(Post(CaminhoEDoc("nfe/envia"), {"arquivo=" + UrlEncodeArquivo(texto.Text())}));
  exibirLog("Processando retorno...", clBlack);
  const TRespostaEDoc consulta =
      Get(CaminhoEDoc("nfe/consulta/lote", {{"campos", std::string(CamposEDoc::N1)}, {"lote", numeroLote}}));
  validaException(consulta);
  const auto linhas = consulta.Linhas();
  // The outcome is built in a local and copied to result at the end. The caller passes its own r
  // as result and r.chaveAcesso as chave, so writing to result earlier would change the key while
  // it is still in use.
  TRetornoManager r;
  // The lot holds one note, so the first line is enough; with no line at all, an empty text is
  // handed over.
  montarRetornoNFe(id, chave, r, false, formaEmissaoAtual().descricao, linhas.empty() ? std::string() : linhas.front());
  // With false, an answer that is again "P" with EPEC isn't resent, which keeps the two methods
  // from calling each other without end.
  tratarRetornoNFe(r, false);
  exibirRetornoNFe(r, "NFe");
  result = r;
}

// Throws on failure, so the steps callers place after it, such as setting the note to "D", run
// only once the server has accepted the discard.
void TF_eDoc::descartarNFe(const std::string& chave) {
  try {
    validaException(Post(CaminhoEDoc("nfe/descarta"), {"chaveNota=" + UrlEncodeFormulario(chave)}));
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception("Problemas ao descartar NFe do Manager e-Doc!" + std::string(e.what()));
  }
}

// Turns the server's answer into the note's new state. With reenviar true it may also resend an
// EPEC note, and r then comes back holding the outcome of the resend.
void TF_eDoc::tratarRetornoNFe(TRetornoManager& r, bool reenviar) {
  const double id = r.id_documento;
  auto nota = Consulta("SELECT /*PRG #8205*/ CHAVE_ACESSO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID",
                       {{"ID", Variant(id)}});
  // Compared with the key stored for the note before anything is written, so that an answer for
  // another note can't change this one.
  conferirRetorno(r, Texto(*nota, "CHAVE_ACESSO"));
  // An empty or unknown situation stops here, ahead of every update, and the note stays as it was.
  if (r.situacao != "A" && r.situacao != "G" && r.situacao != "C" && r.situacao != "P" && r.situacao != "D")
    throw Exception(
        "Atenção! O Manager eDoc não retornou a situação da NFe; ela fica como estava. O servidor "
        "respondeu: " +
        ResumoRetorno(r));
  if (r.situacao == "A") {
    // The XML is checked before the note changes: authorised, it is exported and mailed.
    std::string xml = r.xmlDestinatario;
    // The XML is requested only when the answer didn't bring it. If that request fails the check,
    // two blanks are stored in its place and the note is still authorised.
    if (xml.empty()) {
      const TRespostaEDoc resposta = Get(CaminhoEDoc("nfe/xml", {{"chave", r.chaveAcesso}}));
      xml = resposta.Texto();
      if (validaExceptionSemRetornarExcecao(resposta))
        xml = "  ";
      else {
        // The fetched XML is checked through a copy, so r keeps the fields the server returned.
        TRetornoManager comXml = r;
        comXml.xmlDestinatario = xml;
        conferirRetorno(comXml, r.chaveAcesso);
      }
    }
    try {
      // An empty authorisation date is bound as null, so DATA_AUTORIZACAO becomes null instead of
      // the text conversion being given an empty string.
      ExecutaConfirmado(
          "UPDATE /*PRG #8205*/ NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A',\n"
          "       DATA_AUTORIZACAO = TO_TIMESTAMP(:DATA, 'DD/MM/YYYY HH24:MI:SS'), NUMERO_PROTOCOLO = :PROTOCOLO,\n"
          "       ARQUIVO_NFE = :XML\n"
          " WHERE ID_NOTA_FISCAL = :ID",
          {{"DATA", r.dataAutorizacao.empty() ? Variant() : Variant(r.dataAutorizacao)},
           {"PROTOCOLO", Variant(r.protocolo)},
           {"XML", Variant(xml)},
           {"ID", Variant(id)}});
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      throw Exception("Problemas ao setar a NFe para Autorizada\r" + std::string(e.what()));
    }
  } else if (r.situacao == "G") {
    try {
      NaTransacao(BaseModulo(), [&] {
        Executa("SELECT /*PRG #8205*/ NORVA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE(:ID_NOTA)",
                {{"ID_NOTA", Variant(id)}});
      });
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      throw Exception("Problemas ao setar a situação da NFe para Denegada!\r" + std::string(e.what()));
    }
  } else if (r.situacao == "C") {
    setarSituacaoNFeCancelada(r.chaveAcesso, r.protocoloCancelamento, r.dataCancelamento, id);
  } else if (r.situacao == "P") {
    setarSituacaoNFe(id, "P", "Problemas ao setar a NFe em processamento\r");
    validarRegraTransportadora(id);
    // The discard has to come before the resend, which sends the same note again. A failed discard
    // throws and the resend doesn't happen.
    if (r.EPEC && reenviar) {
      descartarNFe(r.chaveAcesso);
      reenviarNFeIgnorandoModo(std::to_string(static_cast<long long>(id)), r.chaveAcesso, r);
    }
  } else if (r.situacao == "D") {
    descartarNFe(r.chaveAcesso);
    setarSituacaoNFe(id, "D", "Problemas ao setar a NFe em digitação\r");
    // Form 1 is the value enviarLoteNFe looks for, so the next send can apply whatever mode is
    // current then.
    setarFormaEmissaoNFe(id, 1);
  }
}

// Resolves the selected notes one by one, then runs the payment steps once for the whole
// selection.
void TF_eDoc::resolverNFeFacade(TQuery* Q_Notas) {
  // 1.
  Log.Limpa();
  const int codigo = formaEmissaoAtual().codigo;
  // Codes 1 and 3 both pass; the others are turned away before the selection is examined.
  if (codigo != 1 && codigo != 3) {
    MessageDlg("Atenção! Somente é possível utilizar o Resolve no modo Normal!", mtWarning, {mbOK});
    return;
  }
  // 2.
  if (!verificarSelecaoEnvio("R", Q_Notas)) return;
  try {
    // 3.
    for (Q_Notas->First(); !Q_Notas->Eof(); Q_Notas->Next()) {
      const double id = Num(*Q_Notas, "ID_NOTA_FISCAL");
      const std::string chave = Trim(Texto(*Q_Notas, "CHAVE_ACESSO"));
      if (AoResolverNota) AoResolverNota(id);
      // A note without a key, or with only blanks, can't be looked up on the server, so it goes
      // straight back to "D".
      if (!chave.empty()) {
        TRetornoManager r;
        // Ordinary errors are logged inside the call, so one note that fails doesn't keep the rest
        // from being resolved.
        resolverNFe(id, chave, r);
      } else {
        exibirLog("Resolvendo NFe...", clBlack);
        setarSituacaoNFe(id, "D", "Problemas ao setar a NFe em digitação\r");
        exibirLog("NFe Resolvida!!", clBlack);
      }
      exibirLog("", clBlack);
    }
    // 4.
    atualizarSelecao(Q_Notas);
    enviarFaturamentoSupplier();
    solicitarBoletosSupplier();
    NFe().capturarTransacaoCartao();
    // Called for each selected note whatever its new situation; no filter is applied at this
    // point.
    for (Q_Notas->First(); !Q_Notas->Eof(); Q_Notas->Next())
      cancelarFaturamentoSupplier(Num(*Q_Notas, "ID_NOTA_FISCAL"));
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    atualizarSelecao(Q_Notas);
    exibirLog(e.what(), clRed);
  }
}

// Asks the server for the note's situation, has it resolved if still open, and applies the
// outcome. Ordinary errors are logged in red and not passed on.
void TF_eDoc::resolverNFe(double id_nota, const std::string& chave, TRetornoManager& result) {
  try {
    // 1.
    exibirLog("Consultando NFe ...", clBlack);
    TRetornoManager consulta;
    consultarNFe(chave, consulta, id_nota);
    // 2.
    const std::string s = consulta.situacao;
    // These situations, an empty one included, mean there is no final outcome yet, so the server
    // is asked to resolve. With any other, the text held in ultimaConsulta_ is used and no resolve
    // is posted.
    if (s == "P" || s.empty() || s == "REGISTRADA" || s == "ENVIADA" || s == "RECEBIDA") {
      exibirLog("Setando parâmetros ...", clBlack);
      exibirLog("Resolvendo NFe...", clBlack);
      try {
        validaException(Post(CaminhoEDoc("nfe/resolve"), {"chaveNota=" + UrlEncodeFormulario(chave)}));
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& e) {
        const std::string mensagem = e.what();
        // With either of these two errors the discard and the return to form 1 are skipped. In
        // both cases the note goes back to "D", unless the discard itself throws, which leaves it
        // in "P".
        if (mensagem.find("EspdManNFeHandleNotFoundException") == std::string::npos &&
            UpperCase(mensagem).find("CERTIFICADO VENCIDO") == std::string::npos) {
          descartarNFe(chave);
          setarFormaEmissaoNFe(id_nota, 1);
        }
        setarSituacaoNFe(id_nota, "D", "Problemas ao setar a NFe em digitação\r");
        // Goes to the outer handler, which logs it; the outcome steps below are skipped.
        throw;
      }
      montarRetornoNFe(id_nota, chave, result, true, formaEmissaoAtual().descricao, "");
    } else {
      montarRetornoNFe(id_nota, chave, result, false, formaEmissaoAtual().descricao, ultimaConsulta_);
    }
    // 3.
    exibirLog("Processando retorno...", clBlack);
    tratarRetornoNFe(result, true);
    exibirRetornoNFe(result, "NFe");
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    exibirLog(e.what(), clRed);
  }
}

// Reopens the grid of the visible page and marks again the notes that were selected.
void TF_eDoc::atualizarSelecao(TQuery* selecao) {
  try {
    // The ids must be collected before the grid is closed, since reopening reloads its rows. A
    // null or closed selection gives an empty list: the grid is still refreshed, but nothing is
    // marked.
    std::vector<double> ids;
    if (selecao && selecao->Active())
      for (selecao->First(); !selecao->Eof(); selecao->Next()) ids.push_back(Num(*selecao, "ID_NOTA_FISCAL"));
    TQuery* grade = nullptr;
    // The first visible page in this order wins; with none visible there is nothing to refresh.
    if (TabSheetNFe->TabVisible())
      grade = &Q_NFe;
    else if (TabSheetNFSe->TabVisible())
      grade = &Q_NFSe;
    else if (TabSheetOrdemCompra->TabVisible())
      grade = &Q_OrdemCompra;
    else if (TabSheetRomaneio->TabVisible())
      grade = &Q_Romaneio;
    if (!grade) return;
    grade->Close();
    grade->Open();
    // This grid gets no marks back; only the cancellation box is updated, shown when the current
    // row is in "C".
    if (grade == &Q_NFe) {
      GroupBoxCancelamento->SetVisible(!Q_NFe.IsEmpty() && Texto(Q_NFe, "SITUACAO") == "C");
      return;
    }
    for (grade->First(); !grade->Eof(); grade->Next()) {
      // Rows that weren't selected before are skipped, so notes that are new to the grid come in
      // unmarked.
      if (std::find(ids.begin(), ids.end(), Num(*grade, "ID_NOTA_FISCAL")) == ids.end()) continue;
      grade->Edit();
      grade->FieldByName("SEL").SetAsInteger(1);
      grade->Post();
    }
    grade->First();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // Only logged, so that a failed refresh doesn't replace the error that enviarNFe or
    // resolverNFeFacade is handling when it calls this.
    exibirLog(e.what(), clBlack);
  }
}
