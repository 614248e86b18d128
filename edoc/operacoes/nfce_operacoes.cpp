// The point-of-sale coupon's NFC-e and model-55 operations: the server parameters of the
// company and PDV, the send (its two roads), the answers of a consult and of a contingency
// send, the coupon's situation setters, resolve, reconcile and re-send, consult, discard,
// printing and the log on the caller's tape and in the coupon row. Every coupon statement runs
// on the point-of-sale connection (tcDBE) or on "Data_Base" (tcBDE), in a query of its own.
#include "edoc/U_SAT.h"
#include "edoc/operacoes/operacoes_nfce.h"
#include "edoc/retorno_edoc.h"
#include "edoc/retorno_nfce.h"

#include "core/caminhos_edoc.h"
#include "core/edoc_conexao.h"
#include "core/global_library.h"
#include "core/shell_files.h"
#include "core/text_routines.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/net/url_encode.h"
#include "platform/ui/application.h"

#include <array>
#include <filesystem>

namespace {

const std::string kTracos(40, '-');

// A null or zero TIPO_EMISSAO_CONTINGENCIA is read as 9, so a PDV with no contingency form set
// still yields a usable code. SEQUENCIAL_PDV = 0 matches the whole company, and the ordering then
// puts its lowest PDV in the first row, the one the readers of this query see. The LEFT JOIN keeps
// a company that has no sales parameters, with SERIE_NFE null.
constexpr const char* kSqlParametrosNFCe =
    "SELECT P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA, P.EDOC_SERIE_SCAN,\n"
    "       P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, P.VERSAO_XML_NFCE, P.VERSAO_XML,\n"
    "       NORVA_PDV.SO_NUMERO(E.CGC) CNPJ, P.IMPRESSORAS_EDOC, PDV.NFCE_IMPRESSORA, PDV.FORMA_IMPRESSAO, "
    "PDV.SERIE_NOTA,\n"
    "       VE.SERIE SERIE_NFE, PDV.CONTINGENCIA_FORMA,\n"
    "       CASE WHEN COALESCE(PDV.TIPO_EMISSAO_CONTINGENCIA, 0) = 0 THEN 9 ELSE PDV.TIPO_EMISSAO_CONTINGENCIA END\n"
    "         TIPO_EMISSAO_CONTINGENCIA,\n"
    "       COALESCE(PDV.CONTINGENCIA_MOTIVO, 'Contingência OFFLINE configurada automaticamente pelo sistema')\n"
    "         CONTINGENCIA_MOTIVO\n"
    "  FROM NORVA_PDV.PARAMETROS P\n"
    "  JOIN NORVA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "  JOIN NORVA_PDV.PDV PDV ON PDV.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "  LEFT JOIN NORVA_PDV.PARAMETROS_VENDA VE ON VE.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND (PDV.SEQUENCIAL_PDV = :SEQUENCIAL_PDV OR :SEQUENCIAL_PDV = 0)\n"
    " ORDER BY PDV.SEQUENCIAL_PDV";

constexpr const char* kSqlNFCe =
    "SELECT SITUACAO, CHAVE_ACESSO, NUMERO_CUPOM, CRIACAO_USER, TIPO_EMISSAO_NFCE, "
    "SITUACAO_CUPOM_IGNORADO\n"
    "  FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM";

std::string Especie(TTipoEnvioNFCe tipo) { return tipo == TeNFE ? "NFe" : "NFCe"; }
Variant Id(double id) { return Variant(id); }
// Pos counts from 1 and gives 0 when the part is absent. Both sides are upper-cased, so the case
// of the server's text does not matter here.
bool Contem(const std::string& texto, const std::string& parte) { return Pos(UpperCase(parte), UpperCase(texto)) > 0; }
// Both sends and consultarChaveNFCe ask the server for this same list. A field dropped here
// disappears from the answers of all three.
const char* kCamposConsulta =
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,"
    "xmldestinatario";

}  // namespace

// The choice follows FtipoConexao, which setarParametrosEDocNFCe stores, so that method has to run
// before a coupon statement that must go to a given connection.
TDatabase& TOperacoesNFCe::conexaoPDV() {
  if (FtipoConexao == tcDBE) return Global_Library.DBXConnection();
  return BaseModulo();
}

// The query comes back open and owned by the caller, positioned on the first row if there is one.
// Nothing here reports an empty result; a caller for whom the row may be missing tests for it.
std::unique_ptr<TQuery> TOperacoesNFCe::consultaPDV(const std::string& sql, const TParametros& parametros) {
  std::unique_ptr<TQuery> q = NovaConsulta(sql);
  q->DatabaseName = conexaoPDV().DatabaseName();
  for (const auto& [nome, valor] : parametros) q->ParamByName(nome).SetValue(valor);
  q->Open();
  return q;
}

// No commit is issued here. Statements that must last at once carry COMMIT in their own PL/SQL
// block, and in Oracle that COMMIT also ends whatever else is pending on the same session, so
// those must not be called in the middle of a caller's transaction.
void TOperacoesNFCe::executaPDV(const std::string& sql, const TParametros& parametros) {
  std::unique_ptr<TQuery> q = NovaConsulta(sql);
  q->DatabaseName = conexaoPDV().DatabaseName();
  for (const auto& [nome, valor] : parametros) q->ParamByName(nome).SetValue(valor);
  q->ExecSQL();
}

void TOperacoesNFCe::setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                             TOrigemEnvio_Log Origem_Envio_log) {
  // Has to come first: conexaoPDV reads this field a few lines below to pick the database of the
  // parameter query.
  FtipoConexao = tipoConexao;
  TQuery& q = Q_Parametros_NFCe_DBE;
  q.Close();
  q.SQL.SetText(kSqlParametrosNFCe);
  q.DatabaseName = conexaoPDV().DatabaseName();
  q.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
  q.ParamByName("SEQUENCIAL_PDV").SetAsFloat(Sequencial_PDV);
  // The query stays open after the method returns, because ImprimirNFe_NFCeManagerEdoc later reads
  // the printing form, the printer, the CNPJ and the group from it.
  q.Open();
  // With no row for the company and PDV, the server configuration and the send origin keep their
  // former values.
  if (q.IsEmpty()) return;
  // Blank settings are checked before the server is configured. When several are missing, the
  // exception names just the first, so they surface one per attempt.
  const auto faltando = ConfiguracoesFaltando(q, "EDOC_", TFaltaConfiguracao::EmBranco);
  if (!faltando.empty()) throw Exception(faltando.front());
  contexto_.configurarServidorEDoc(ConfiguracaoEDoc(q, "EDOC_"));
  fOrigemEnvioNota = Origem_Envio_log;
}

// Each model has its own sequence. NEXTVAL is not undone by a rollback, so a send that fails after
// this call leaves a gap in the lot numbers.
double TOperacoesNFCe::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio) {
  auto q = consultaPDV(TipoEnvio == teNFCE ? "SELECT NORVA_PDV.SQ_NUMERO_LOTE_NFCE.NEXTVAL FROM DUAL"
                                           : "SELECT NORVA_PDV.SQ_NUMERO_LOTE_NFE.NEXTVAL FROM DUAL");
  return q->Fields(0).AsFloat();
}

// The colour is set before the line is added because SelColor applies to the text inserted next.
void TOperacoesNFCe::logNFCe(const std::string& linha, TRichEdit* mmFita, double idCupom, TColor cor) {
  if (mmFita) mmFita->SelColor = cor;
  RegistrarLogNFCe(linha, mmFita, idCupom);
}

// "Gravar" is a command and not a line of text: it stores the tape and adds nothing to it. For
// ordinary lines the database is written only when the origin is the PDV or the sending thread;
// the tape, when given, receives the line for other origins too. An id of 0 skips the database,
// which is how PreviewNFCe logs.
void TOperacoesNFCe::RegistrarLogNFCe(const std::string& Ocorrencia, TRichEdit* mmFita, double idCupom) {
  const bool grava = Ocorrencia == "Gravar";
  if (fOrigemEnvioNota == oePDV || fOrigemEnvioNota == oeThreadEnvio || grava) {
    // The stored copy is the tape as it stands before this line.
    if (idCupom > 0) {
      try {
        if (mmFita) {
          // Example: after the lines A, B and C the column holds A and B, because C reaches the
          // tape only at the end of the method. A later line or a "Gravar" call is what stores C.
          std::string conteudo = mmFita->Conteudo();
          // The manager's tape does not contain what the point of sale logged earlier, so the
          // stored log is put in front of it instead of being overwritten.
          if (fOrigemEnvioNota == oeGerenciadoreDOC && grava) {
            auto q = consultaPDV("SELECT LOG_OPERACAO_VENDA FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = :ID",
                                 {{"ID", Id(idCupom)}});
            const std::string anterior = q->Eof() ? std::string() : q->Fields(0).AsString();
            if (!anterior.empty()) conteudo = anterior + "\n" + conteudo;
          }
          executaPDV("UPDATE NORVA_PDV.CUPOM SET LOG_OPERACAO_VENDA = :LOG WHERE ID_CUPOM = :ID",
                     {{"LOG", Variant(conteudo)}, {"ID", Id(idCupom)}});
        } else {
          // Without a tape there is no accumulated text, so the column holds just the latest line,
          // each call replacing the one before.
          executaPDV("UPDATE NORVA_PDV.CUPOM SET LOG_OPERACAO_ENVIO = :LOG WHERE ID_CUPOM = :ID",
                     {{"LOG", Variant(Ocorrencia)}, {"ID", Id(idCupom)}});
        }
      } catch (const std::exception& e) {
        // A failure to store the log is raised to the caller, so a log line can interrupt a send.
        // That is why the error handlers of the two sends wrap their own logging in a try.
        throw Exception("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: " + std::string(e.what()));
      }
    }
  }
  if (mmFita && !grava) mmFita->Adiciona("   " + Ocorrencia);
}

// Moves the issue date to the present for a coupon not yet authorized, and only inside the same
// month. The access key carries the year and month of issue, so a key already made keeps agreeing
// with the date. Example: a coupon of 31 January sent on 1 February keeps its January date.
void TOperacoesNFCe::atualizarDataEmissaoNFCe(double idCupom) {
  executaPDV(
      "BEGIN\n"
      "  UPDATE NORVA_PDV.CUPOM SET DATA_EMISSAO = LOCALTIMESTAMP(0)\n"
      "   WHERE ID_CUPOM = :ID AND DATA_AUTORIZACAO IS NULL\n"
      "     AND TO_CHAR(DATA_EMISSAO, 'MMYYYY') = TO_CHAR(LOCALTIMESTAMP, 'MMYYYY');\n"
      "  COMMIT;\n"
      "END;",
      {{"ID", Id(idCupom)}});
}

// "E" is a send and requires situation D; "R" is a resolve and requires P. The situation is the
// one in the row handed in, not a fresh read.
void TOperacoesNFCe::validarSituacaoEnvioNFCe(const TDataSet& q_nfce, const std::string& operacao,
                                              const TFormaEmissao& forma) {
  const std::string situacao = q_nfce.FieldByName("SITUACAO").AsString();
  if (operacao == "E" && situacao != "D")
    Recusa(
        "Atenção! Somente é permitido enviar NFCe em Digitação!\nUtilize o botão resolver caso tenha NFCe em "
        "Processamento.",
        {.Tipo = mtWarning});
  if (operacao == "R" && situacao != "P")
    Recusa(
        "Atenção! Somente é permitido resolver NFCe em Processamento!\nUtilize o botão enviar caso tenha NFCe em "
        "Digitação.",
        {.Tipo = mtWarning});
  // Form 1 is normal issue; another code means contingency, for which a reason that is not just
  // blanks is required.
  if (operacao == "E" && forma.codigo != 1 && Trim(forma.MotivoContingencia).empty())
    Recusa("Atenção! Informe o motivo da Contingência para prosseguir! ", {.Tipo = mtWarning});
}

// Aligns the coupon's issue form and date with this send, checks the situation, hands over to the
// road of the model and then judges the outcome by the coupon row and not by the answer alone.
bool TOperacoesNFCe::EnviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                TTipoEnvioNFCe TipoEnvio) {
  auto nfce = consultaPDV(kSqlNFCe, {{"P_ID_CUPOM", Id(idCupom)}});
  // The WHERE clause leaves the issue form alone once ID_TRANSMITIDO is filled, even when the form
  // chosen on screen differs.
  if (nfce->FieldByName("TIPO_EMISSAO_NFCE").AsInteger() != FormaEmissaoSelecionada.codigo)
    executaPDV(
        "UPDATE NORVA_PDV.CUPOM SET TIPO_EMISSAO_NFCE = :CODIGO WHERE ID_CUPOM = :ID AND NVL(ID_TRANSMITIDO, 0) = 0",
        {{"CODIGO", Variant(static_cast<double>(FormaEmissaoSelecionada.codigo))}, {"ID", Id(idCupom)}});
  atualizarDataEmissaoNFCe(idCupom);
  validarSituacaoEnvioNFCe(*nfce, "E", FormaEmissaoSelecionada);
  TNFCe rNFCe;
  rNFCe.id_NFCe = idCupom;
  rNFCe.TipoEnvio = TipoEnvio;
  rNFCe.chave_acesso = nfce->FieldByName("CHAVE_ACESSO").AsString();
  TRetornoManager r;
  if (TipoEnvio == TeNFE)
    r = transmitirNFePDV(rNFCe, mmFita, FormaEmissaoSelecionada);
  else if (TipoEnvio == teNFCE)
    r = transmitirNFCe(rNFCe, mmFita, FormaEmissaoSelecionada);
  if (Pos("Exception", r.descricaoRetorno) > 0) return false;
  // The row is read again because the transmission has changed the situation in the database,
  // while nfce still holds the values from before the send.
  auto depois = consultaPDV(kSqlNFCe, {{"P_ID_CUPOM", Id(idCupom)}});
  const std::string situacao = depois->FieldByName("SITUACAO").AsString();
  // A denied coupon (G) counts as concluded, as an authorized one does. In contingency the result
  // is true whatever the situation: form 9 with the coupon back in D still gives true.
  return situacao == "A" || situacao == "G" || FormaEmissaoSelecionada.codigo != 1;
}

// The order is: mark P, build the text, post, consult by key, check, store, set the situation,
// print. Errors other than EAbort do not leave this method; they become a red line on the tape,
// and r keeps whatever had been read by then.
TRetornoManager TOperacoesNFCe::transmitirNFCe(TNFCe& rNFCe, TRichEdit* mmFita, const TFormaEmissao& forma) {
  const double id = rNFCe.id_NFCe;
  TRetornoManager r;
  try {
    if (contexto_.numeracaoAutomaticaManager("NFCE") == "1")
      throw Exception(
          "Atenção! Operação não permitida!\n    O ducumento NFC-e está com numeração\n      automática "
          "ativa no ManagerEdoc.");
    TStringList envio;
    envio.Add("Formato=tx2");
    // The format and the lot number go in front of the document's own lines in the file that is
    // posted.
    envio.Add("NumLote=" + FloatToStr(GerarNFCeNumeroLote(teNFCE)));
    logNFCe("", mmFita, id, clBlack);
    logNFCe(kTracos, mmFita, id, clBlack);
    logNFCe("Início do Envio da NFCe a SEFAZ", mmFita, id, clBlack);
    logNFCe(" ", mmFita, id, clBlack);
    // P is committed before the post, so if the program dies while waiting, the coupon does not
    // look untouched: a new send is refused and the coupon has to be resolved or reconciled with
    // the server first.
    setarNFCeProcessamento(id);
    // Produces the lines copied just below. It can end in EAbort, and since it runs before the
    // post, the handler may put the coupon back to D.
    gerarTX2NFCe(rNFCe, mmFita);
    for (int i = 0; i < rNFCe.NFCe.Count(); ++i) envio.Add(rNFCe.NFCe[i]);
    // The key's issue-form digit: a key made offline goes out whatever the server's mode.
    if (!rNFCe.chave_acesso.empty()) {
      // The issue form is the 35th digit of the key, index 34: state 2, year and month 4, CNPJ 14,
      // model 2, series 3 and number 9 make 34 digits before it. A shorter key is read as '0' and
      // adds no flag.
      const char digito = rNFCe.chave_acesso.size() >= 35 ? rNFCe.chave_acesso[34] : '0';
      if (digito == '9' && forma.codigo != 9) envio.Add("ignorarmodo=true");
    }
    // Comes after the flag above, so the stored copy is the same text that is posted.
    gravarTX2NFCe(id, envio);
    logNFCe("   Enviando arquivo...", mmFita, id, clBlack);
    logNFCe("   Aguardando retorno da SEFAZ...", mmFita, id, clBlack);
    const TRespostaEDoc resposta =
        contexto_.Post(CaminhoEDoc(PastaNFCe(teNFCE) + "envia"), {"arquivo=" + UrlEncodeArquivo(envio.Text())});
    // The outcome is read from this consult by key, which returns the requested fields. The answer
    // to the post is kept aside and used only if the coupon turns out not to be authorized.
    const TRespostaEDoc consulta = contexto_.Get(CaminhoEDoc(
        PastaNFCe(teNFCE) + "consulta/chave/recente", {{"campos", kCamposConsulta}, {"chave", rNFCe.chave_acesso}}));
    logNFCe("   Processando retorno da SEFAZ...", mmFita, id, clBlack);
    r = tratarRetornoContingenciaNFCe(consulta.Texto(), forma.descricao, teNFCE, id);
    // The answer is checked before anything of it is written, so one that fails the check changes
    // neither the stored XML nor the situation.
    conferirRetornoNFCe(r);
    GravarXMLRetornoSefaz(r.xmlDestinatario, consulta.Texto(), id);
    atualizarSituacaoNFCe(r, mmFita, teNFCE);
    // Runs after the situation is stored: a rejected coupon is already back in D when the error in
    // the post's answer is raised, and it can be corrected and sent again.
    if (r.situacao != "A") contexto_.validaException(resposta);
    if (r.situacao == "A") {
      logNFCe("   Autorizado o uso da NFCe", mmFita, id, clGreen);
      // The authorization is already committed at this point. A printing failure goes to the
      // handler below as a log line and does not undo it.
      ImprimirNFe_NFCeManagerEdoc(FloatToStr(id), r.chaveAcesso, teNFCE, "I");
    } else if (forma.codigo != 1 && (r.situacao == "R" || r.situacao == "ENVIADA" || r.situacao == "REGISTRADA")) {
      logNFCe("   " + r.descricaoRetorno, mmFita, id, clGreen);
      // In contingency these situations still count as an issued document, so it is printed, under
      // the coupon's own key and not the one in the answer.
      ImprimirNFe_NFCeManagerEdoc(FloatToStr(id), rNFCe.chave_acesso, teNFCE, "I");
    } else {
      logNFCe("   " + r.descricaoRetorno, mmFita, id, clRed);
    }
  } catch (const EAbort&) {
    // A payment code not yet in force: nothing was posted, the coupon goes back to typing.
    setarNFCeDigitacao(id);
    // The closing lines are repeated here because the rethrow skips the common ones at the end of
    // the method.
    logNFCe(" ", mmFita, id, clBlack);
    logNFCe("Término do Envio da NFCe a SEFAZ", mmFita, id, clBlack);
    logNFCe(kTracos, mmFita, id, clBlack);
    throw;
  } catch (const std::exception& e) {
    const std::string mensagem = e.what();
    try {
      logNFCe("   " + mensagem, mmFita, id, clRed);
    } catch (const std::exception&) {}
    // The flag is raised besides the log line, since the exception itself stops here and the
    // caller would not see that the server is on standby.
    if (Contem(mensagem, "EspdManNFCeStandByException")) exceptionStandBy = true;
  }
  logNFCe(" ", mmFita, id, clBlack);
  logNFCe("Término do Envio da NFCe a SEFAZ", mmFita, id, clBlack);
  logNFCe(kTracos, mmFita, id, clBlack);
  return r;
}

// The same sequence as transmitirNFCe for model 55, without the flag that ignores the server's
// mode. A failure is handed back in the returned answer's description.
TRetornoManager TOperacoesNFCe::transmitirNFePDV(TNFCe& rNFCe, TRichEdit* mmFita, const TFormaEmissao& forma) {
  const double id = rNFCe.id_NFCe;
  TRetornoManager r;
  contexto_.logProgresso().Limpa();
  try {
    if (contexto_.numeracaoAutomaticaManager("NFE") == "1")
      throw Exception(
          "Atenção! Operação não permitida!\n    O ducumento NF-e está com numeração\n      automática "
          "ativa no ManagerEdoc.");
    TStringList envio;
    envio.Add("Formato=tx2");
    envio.Add("NumLote=" + FloatToStr(GerarNFCeNumeroLote(TeNFE)));
    logNFCe("", mmFita, id, clBlack);
    logNFCe(kTracos, mmFita, id, clBlack);
    logNFCe("Início do Envio da NFe a SEFAZ", mmFita, id, clBlack);
    logNFCe(" ", mmFita, id, clBlack);
    // As in the NFC-e send, a failure before the answer is processed leaves the coupon in P, to be
    // resolved instead of sent anew.
    setarNFCeProcessamento(id);
    gerarTX2NFCe(rNFCe, mmFita);
    for (int i = 0; i < rNFCe.NFCe.Count(); ++i) envio.Add(rNFCe.NFCe[i]);
    gravarTX2NFCe(id, envio);
    logNFCe("   Enviando arquivo...", mmFita, id, clBlack);
    logNFCe("   Aguardando retorno da SEFAZ...", mmFita, id, clBlack);
    const TRespostaEDoc resposta =
        contexto_.Post(CaminhoEDoc(PastaNFCe(TeNFE) + "envia"), {"arquivo=" + UrlEncodeArquivo(envio.Text())});
    const TRespostaEDoc consulta = contexto_.Get(CaminhoEDoc(
        PastaNFCe(TeNFE) + "consulta/chave/recente", {{"campos", kCamposConsulta}, {"chave", rNFCe.chave_acesso}}));
    logNFCe("   Processando retorno da SEFAZ...", mmFita, id, clBlack);
    r = tratarRetornoContingenciaNFCe(consulta.Texto(), forma.descricao, TeNFE, id);
    conferirRetornoNFCe(r);
    GravarXMLRetornoSefaz(r.xmlDestinatario, consulta.Texto(), id);
    atualizarSituacaoNFCe(r, mmFita, TeNFE);
    // Description and post answer are joined, so an error reported in either of them is raised.
    if (r.situacao != "A") contexto_.validaException(r.descricaoRetorno + resposta.Texto());
    if (r.situacao == "A") {
      logNFCe("   Autorizado o uso da NFe", mmFita, id, clGreen);
      ImprimirNFe_NFCeManagerEdoc(FloatToStr(id), r.chaveAcesso, TeNFE, "I");
    } else if (forma.codigo != 1 && (r.situacao == "R" || r.situacao == "ENVIADA" || r.situacao == "REGISTRADA")) {
      logNFCe("   " + r.descricaoRetorno, mmFita, id, clGreen);
      ImprimirNFe_NFCeManagerEdoc(FloatToStr(id), rNFCe.chave_acesso, TeNFE, "I");
    } else {
      logNFCe("   " + r.descricaoRetorno, mmFita, id, clRed);
    }
  } catch (const EAbort&) {
    setarNFCeDigitacao(id);
    logNFCe(" ", mmFita, id, clBlack);
    logNFCe("Término do Envio da NFe a SEFAZ", mmFita, id, clBlack);
    logNFCe(kTracos, mmFita, id, clBlack);
    throw;
  } catch (const std::exception& e) {
    // The partly filled answer is thrown away and only the message is kept. EnviarNFCe looks for
    // "Exception" in this description to return false.
    r = TRetornoManager{};
    r.descricaoRetorno = e.what();
    try {
      logNFCe("   " + r.descricaoRetorno, mmFita, id, clRed);
    } catch (const std::exception&) {}
    if (Contem(r.descricaoRetorno, "EspdManNFCeStandByException")) exceptionStandBy = true;
  }
  logNFCe(" ", mmFita, id, clBlack);
  logNFCe("Término do Envio da NFe a SEFAZ", mmFita, id, clBlack);
  logNFCe(kTracos, mmFita, id, clBlack);
  return r;
}

void TOperacoesNFCe::gravarTX2NFCe(double idCupom, const TStringList& texto) {
  try {
    executaPDV("UPDATE NORVA_PDV.CUPOM SET TXT2 = :TXT2 WHERE ID_CUPOM = :ID",
               {{"TXT2", Variant(texto.Text())}, {"ID", Id(idCupom)}});
  } catch (const std::exception&) {
    // The stored copy is a convenience: the send goes on without it.
  }
}

// Reads the server and leaves the coupon's situation alone. Server errors are not caught here, so
// a caller that must continue needs its own handler.
TRetornoManager TOperacoesNFCe::consultarChaveNFCe(const std::string& chave, double idCupom, TTipoEnvioNFCe TipoEnvio) {
  TRetornoManager r = lerRetornoConsultaNFCe(
      contexto_
          .Get(CaminhoEDoc(TipoEnvio == TeNFE ? "nfe/consulta/chave/visao" : "nfce/consulta/chave",
                           {{"campos", kCamposConsulta}, {"chave", chave}}))
          .Texto(),
      idCupom);
  // The status may arrive in either field, so both are tested for 100. Codes 100 and 150 both mean
  // authorized, 150 being authorization after the deadline; only the NFC-e text tells them apart.
  if (r.descricaoRetorno == "100" || r.codigoRetorno == "100" || r.codigoRetorno == "150") {
    if (TipoEnvio == TeNFE)
      r.descricaoRetorno = "Autorizado o uso da NFe";
    else if (r.codigoRetorno == "150")
      r.descricaoRetorno = "Autorizado o uso da NFCe, Autorização Fora Do Prazo";
    else
      r.descricaoRetorno = "Autorizado o uso da NFCe";
  }
  return r;
}

TRetornoManager TOperacoesNFCe::lerRetornoConsultaNFCe(const std::string& retorno, double idCupom) {
  TRetornoManager r = LerRetornoConsultaNFCe(retorno, contexto_.delimitadorEDoc(), idCupom);
  // An empty situation means the server gave none for the key, and the database is then not asked
  // for a description.
  if (!r.situacao.empty()) r.descricaoSituacao = descricaoSituacaoNFCe(r.situacao);
  return r;
}

std::string TOperacoesNFCe::descricaoSituacaoNFCe(const std::string& situacao) {
  try {
    auto q = consultaPDV("SELECT SUBSTR(NORVA_PDV.DESCRICAO_SITUACAO(:SITUACAO), 1, 100) FROM DUAL",
                         {{"SITUACAO", Variant(situacao)}});
    return q->Fields(0).AsString();
  } catch (const std::exception& e) {
    // A failed description is shown to the user and returned empty, so the consult or send that
    // asked for it goes on.
    MessageDlg("Ocorreu o seguinte erro ao buscar a situação da NFCe:" + std::string(e.what()), mtWarning, {mbOK});
    return {};
  }
}

TRetornoManager TOperacoesNFCe::tratarRetornoContingenciaNFCe(const std::string& retorno, const std::string& forma,
                                                              TTipoEnvioNFCe TipoEnvio, double idCupom) {
  try {
    TRetornoManager r =
        LerRetornoContingenciaNFCe(retorno, forma, TipoEnvio == TeNFE, contexto_.delimitadorEDoc(), idCupom);
    // The database is asked only when the reader left the description empty.
    if (!r.situacao.empty() && r.descricaoSituacao.empty()) r.descricaoSituacao = descricaoSituacaoNFCe(r.situacao);
    return r;
  } catch (const std::exception& e) {
    throw Exception("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \n" + std::string(e.what()));
  }
}

void TOperacoesNFCe::conferirRetornoNFCe(const TRetornoManager& r) {
  // The coupon's own key, or, for a coupon the server keys, the answer's when it is a key.
  auto cupom =
      consultaPDV("SELECT CHAVE_ACESSO FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = :ID", {{"ID", Id(r.id_documento)}});
  // The stored key wins, so an answer belonging to another coupon is compared with this coupon's
  // key and not with its own.
  std::string chave = cupom->IsEmpty() ? std::string() : Trim(cupom->Fields(0).AsString());
  if (chave.empty() && ChaveAcessoValida(Trim(r.chaveAcesso))) chave = Trim(r.chaveAcesso);
  TRetornoManager lido = r;
  // Works on the copy: the caller's answer keeps its CDATA wrapper, which GravarXMLRetornoSefaz
  // removes for itself.
  if (!lido.xmlDestinatario.empty()) lido.xmlDestinatario = removerCDATA(lido.xmlDestinatario);
  contexto_.conferirRetorno(lido, chave);
}

// Carries the server's situation over to the coupon row. Situations not listed, such as C or
// REJEITADA, leave the row as it is; ReenviarNFCe handles C itself.
void TOperacoesNFCe::atualizarSituacaoNFCe(const TRetornoManager& r, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) {
  // The check is repeated here because ResolverNFCe and ReenviarNFCe come straight to this method
  // with a fresh consult.
  conferirRetornoNFCe(r);
  const std::string& s = r.situacao;
  if (s == "A") {
    setarNFCeAutorizada(r);
  } else if (s == "G") {
    // A denial also has a protocol, date and key to keep. This call writes them together with
    // situation A, and the next one changes only the situation to G, so the order cannot be
    // swapped.
    setarNFCeAutorizada(r);
    setarNFCeDenegada(r.id_documento);
  } else if (s == "P") {
    setarNFCeProcessamento(r.id_documento);
  } else if (s == "D") {
    // The document is discarded on the server first. If that throws, the coupon row keeps its
    // situation.
    DescartarNFCe(r.id_documento, r.chaveAcesso, mmFita, TipoEnvio);
    setarNFCeDigitacao(r.id_documento);
  } else if (s == "R" || s == "ENVIADA" || s == "RECEBIDA" || s == "REGISTRADA" || s.empty()) {
    setarNFCeDigitacao(r.id_documento);
  }
}

void TOperacoesNFCe::setarNFCeAutorizada(const TRetornoManager& r) {
  try {
    // The current time stands in when the answer brings no authorization date. A date that cannot
    // be converted throws, and nothing is updated.
    TDateTime data = Now();
    if (!r.dataAutorizacao.empty()) data = StrToDateTime(r.dataAutorizacao);
    executaPDV(
        "BEGIN\n"
        "  UPDATE NORVA_PDV.CUPOM SET SITUACAO = 'A', NUMERO_PROTOCOLO = :PROTOCOLO, DATA_AUTORIZACAO = :DATA,\n"
        "         CHAVE_ACESSO = :CHAVE WHERE ID_CUPOM = :ID;\n"
        "  COMMIT;\n"
        "END;",
        {{"PROTOCOLO", Variant(r.protocolo)},
         {"DATA", Variant::FromDateTime(data)},
         {"CHAVE", Variant(r.chaveAcesso)},
         {"ID", Id(r.id_documento)}});
  } catch (const std::exception& e) {
    throw Exception("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: " + std::string(e.what()));
  }
}

namespace {
// The situation is joined into the statement as text, so it must stay one of the fixed letters
// passed by the setters below; the id is bound. The COMMIT makes the change visible to other
// sessions at once.
void SetaSituacao(TOperacoesNFCe& f, double id, const char* situacao, const char* erro) {
  try {
    f.executaPDV(std::string("BEGIN\n  UPDATE NORVA_PDV.CUPOM SET SITUACAO = '") + situacao +
                     "' WHERE ID_CUPOM = :ID;\n  COMMIT;\nEND;",
                 {{"ID", Variant(id)}});
  } catch (const std::exception& e) {
    throw Exception(std::string(erro) + "\n" + e.what());
  }
}
}  // namespace

void TOperacoesNFCe::setarNFCeDenegada(double idCupom) {
  SetaSituacao(*this, idCupom, "G", "Problemas ao setar a situação da NFCe para Denegada!");
}
void TOperacoesNFCe::setarNFCeDigitacao(double idCupom) {
  SetaSituacao(*this, idCupom, "D", "Problemas ao setar a situação da NFCe para Digitação");
}
void TOperacoesNFCe::setarNFCeProcessamento(double idCupom) {
  SetaSituacao(*this, idCupom, "P", "Problemas ao setar a situação da NFCe para Em Processamento!");
}
void TOperacoesNFCe::setarNFCeNaoTransmitida(double idCupom) {
  SetaSituacao(*this, idCupom, "B", "Problemas ao setar a situação da NFCe para Não Transmitido");
}

// The date arrives as text and must follow DD/MM/YYYY HH24:MI:SS, or Oracle rejects it. Both
// updates sit in one block, so an error in the second also undoes the first.
void TOperacoesNFCe::setarNFCeCancelada(double idCupom, const std::string& data, const std::string& motivo,
                                        const std::string& usuario) {
  // No commit of its own: it runs inside the cancellation's transaction.
  executaPDV(
      "BEGIN\n"
      "  UPDATE NORVA_PDV.CUPOM SET SITUACAO = 'C', CANCELAMENTO_DATA = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:ss'),\n"
      "         CANCELAMENTO_MOTIVO = :MOTIVO, CANCELAMENTO_USER = :USUARIO, SITUACAO_WS_OFFLINE = 'P'\n"
      "   WHERE ID_CUPOM = :ID;\n"
      "  UPDATE NORVA_PDV.CUPOM_RECEBIMENTO SET RECEBIMENTO_ENVIADO = 0\n"
      "   WHERE ID_CUPOM = :ID\n"
      "     AND EXISTS (SELECT 1 FROM NORVA_PDV.FORMA_PAGAMENTO F WHERE F.ATIVO = 1 AND F.CODIGO_FORMA_PGTO_SEFAZ = "
      "'05');\n"
      "END;",
      {{"DATA", Variant(data)}, {"MOTIVO", Variant(motivo)}, {"USUARIO", Variant(usuario)}, {"ID", Id(idCupom)}});
}

// Commits by itself, unlike setarNFCeCancelada, and so ends a transaction open on the same
// session.
void TOperacoesNFCe::gravarProtocoloCancelamentoNFCe(double idCupom, const std::string& protocolo) {
  try {
    executaPDV(
        "BEGIN\n  UPDATE NORVA_PDV.CUPOM SET CANCELAMENTO_PROTOCOLO = :PROTOCOLO WHERE ID_CUPOM = :ID;\n"
        "  COMMIT;\nEND;",
        {{"PROTOCOLO", Variant(protocolo)}, {"ID", Id(idCupom)}});
  } catch (const std::exception& e) {
    throw Exception("Ocorreu o seguinte erro ao atualizar no banco de dados o XML de cancelamento: " +
                    std::string(e.what()));
  }
}

// Keeps the document's XML without its CDATA wrapper next to the raw answer. In the sends it runs
// before the situation is set, so an error here leaves the coupon in P.
void TOperacoesNFCe::GravarXMLRetornoSefaz(const std::string& XMLEnvio_RetornadoSEFAZ, const std::string& RetornoSEFAZ,
                                           double id_cupom) {
  try {
    executaPDV("UPDATE NORVA_PDV.CUPOM SET XML_SEFAZ = :XML, RETORNO_SEFAZ = :RETORNO WHERE ID_CUPOM = :ID",
               {{"XML", Variant(removerCDATA(XMLEnvio_RetornadoSEFAZ))},
                {"RETORNO", Variant(RetornoSEFAZ)},
                {"ID", Id(id_cupom)}});
  } catch (const std::exception& e) {
    throw Exception("Ocorreu o seguinte erro ao gravar o XML de retorno: " + std::string(e.what()));
  }
}

std::string TOperacoesNFCe::removerCDATA(const std::string& texto) { return RemoverCDATA(texto); }

// The answer is returned unchecked: ResolverNFCe needs its text even when it reports an error.
TRespostaEDoc TOperacoesNFCe::resolverManagerNFCe(const std::string& chave, TTipoEnvioNFCe TipoEnvio) {
  return contexto_.Post(CaminhoEDoc(PastaNFCe(TipoEnvio) + "resolve"), {"chaveNota=" + UrlEncode(chave)});
}

// Returns the server's text for the resolve, or an empty string when the situation does not allow
// one or the first consult fails. Errors caught here are logged, and the coupon goes back to D.
std::string TOperacoesNFCe::ResolverNFCe(double id_cupom, const std::string& chave_Acesso, TRichEdit* mmFita,
                                         TTipoEnvioNFCe TipoEnvio) {
  std::string resultado;
  logNFCe(kTracos, mmFita, id_cupom, clBlack);
  logNFCe("Consultando a " + Especie(TipoEnvio) + "...", mmFita, id_cupom, clBlack);
  try {
    TRetornoManager r = consultarChaveNFCe(chave_Acesso, id_cupom, TipoEnvio);
    const std::string& s = r.situacao;
    if (s != "P" && s != "REGISTRADA" && s != "ENVIADA" && s != "RECEBIDA" && s != "REJEITADA") {
      logNFCe(
          "Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido podem ser resolvidos!",
          mmFita, id_cupom, clBlack);
      logNFCe(kTracos, mmFita, id_cupom, clBlack);
      return {};
    }
    logNFCe("Resolvendo...", mmFita, id_cupom, clBlack);
    // Lets the window repaint around a blocking call. It also lets other pending events run, so
    // handlers may execute in the middle of this method.
    Application->ProcessMessages();
    const TRespostaEDoc resposta = resolverManagerNFCe(chave_Acesso, TipoEnvio);
    Application->ProcessMessages();
    // Taken before the validation, so the text is still returned when the next line throws.
    // ReenviarNFCe passes it to TratarRejeicaoManagerNFCe.
    resultado = TF_SAT::ReplaceCaracteres(resposta.Texto());
    contexto_.validaException(resposta);
    // The new situation comes from a second consult; the resolve answer is used only for its text
    // and its errors.
    r = consultarChaveNFCe(chave_Acesso, id_cupom, TipoEnvio);
    atualizarSituacaoNFCe(r, mmFita, TipoEnvio);
    logNFCe(r.descricaoRetorno, mmFita, id_cupom, clBlack);
  } catch (const std::exception& e) {
    const std::string mensagem = e.what();
    logNFCe("   " + mensagem, mmFita, id_cupom, clBlack);
    if (Contem(mensagem, "EspdManNFCeStandByException")) exceptionStandBy = true;
    try {
      // After these three errors no discard is attempted: the server did not find the document, is
      // in contingency mode or is on standby. The search is case-sensitive, unlike Contem.
      if (mensagem.find("EspdManNFCeHandleNotFoundException") == std::string::npos &&
          mensagem.find("O ManagerEdoc está em modo de contingência") == std::string::npos &&
          mensagem.find("EspdManNFCeStandByException") == std::string::npos)
        DescartarNFCe(id_cupom, chave_Acesso, mmFita, TipoEnvio);
    } catch (const std::exception& d) {
      logNFCe("   " + std::string(d.what()), mmFita, id_cupom, clBlack);
    }
    // Reached whether the discard worked, failed or was skipped.
    setarNFCeDigitacao(id_cupom);
  }
  logNFCe(kTracos, mmFita, id_cupom, clBlack);
  return resultado;
}

// Reconciles before sending: the server is asked about the key first, and a new send happens only
// when it returns no situation. Example: coupon in P, server says A: the row becomes A and the
// result is true, with nothing posted.
bool TOperacoesNFCe::ReenviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                  const std::string& UserName, TTipoEnvioNFCe TipoEnvio, int docPendente) {
  auto nfce = consultaPDV(kSqlNFCe, {{"P_ID_CUPOM", Id(idCupom)}});
  const std::string chave = nfce->FieldByName("CHAVE_ACESSO").AsString();
  // Without a key there is nothing to ask the server, so the coupon is left alone and not sent.
  if (chave.empty()) return false;
  const std::string situacaoCupom = nfce->FieldByName("SITUACAO").AsString();
  TRetornoManager r = consultarChaveNFCe(chave, idCupom, TipoEnvio);
  if (r.situacao == "A") {
    if (situacaoCupom != "A") {
      logNFCe("O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema.",
              mmFita, idCupom, clBlack);
      setarNFCeAutorizada(r);
      logNFCe("Atualização realizada!", mmFita, idCupom, clBlack);
      logNFCe(r.descricaoRetorno, mmFita, idCupom, clBlack);
    }
    return true;
  }
  if (r.situacao == "C") {
    logNFCe("O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema.",
            mmFita, idCupom, clBlack);
    if (situacaoCupom != "C") {
      setarNFCeCancelada(idCupom, r.dataCancelamento, "Cancelamento da NFCe", UserName);
      logNFCe("Atualização realizada!", mmFita, idCupom, clBlack);
      logNFCe(r.descricaoRetorno, mmFita, idCupom, clBlack);
    }
    return false;
  }
  if (r.situacao == "RECEBIDA" || r.situacao == "ENVIADA" || r.situacao == "REGISTRADA" || r.situacao == "P") {
    const std::string resposta = ResolverNFCe(idCupom, chave, mmFita, TipoEnvio);
    if (docPendente == 1) TratarRejeicaoManagerNFCe(resposta, idCupom);
    // Consulted again because ResolverNFCe returns only text, and its own consult is not visible
    // here.
    r = consultarChaveNFCe(chave, idCupom, TipoEnvio);
    atualizarSituacaoNFCe(r, mmFita, TipoEnvio);
    return r.situacao == "A";
  }
  // The server knows the key in some other situation, such as R. The document is not sent and the
  // coupon's situation is not changed; the result is false only if the description mentions an
  // exception.
  if (!r.situacao.empty()) {
    r = consultarChaveNFCe(chave, idCupom, TipoEnvio);
    logNFCe(r.descricaoRetorno, mmFita, idCupom, clBlack);
    return !Contem(r.descricaoRetorno, "Exception");
  }
  // The server does not know the key.
  if (situacaoCupom == "P") setarNFCeDigitacao(idCupom);
  // Both values come from the row read at the start of the method.
  if (nfce->FieldByName("SITUACAO_CUPOM_IGNORADO").AsString() == "N" && situacaoCupom == "I") {
    setarNFCeNaoTransmitida(idCupom);
    logNFCe("Documento Não encontrado. Cupom foi ANULADA", mmFita, idCupom, clBlack);
    return false;
  }
  // EnviarNFCe reads the coupon again, so a P changed to D just above is seen there and passes its
  // check.
  return EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
}

// Clears the offline-resolution flag after a late issue date or a server on standby. The WHERE
// clause touches it only when it is 1, so null and other values stay.
void TOperacoesNFCe::TratarRejeicaoManagerNFCe(const std::string& retorno, double idCupom) {
  if (!Contem(retorno, "DATA-HORA DE EMISSAO ATRASADA") && !Contem(retorno, "EspdManNFCeStandByException")) return;
  executaPDV(
      "UPDATE NORVA_PDV.CUPOM SET RESOLVER_CONTINGENCIA_OFFLINE = 0 WHERE ID_CUPOM = :ID "
      "AND RESOLVER_CONTINGENCIA_OFFLINE = 1",
      {{"ID", Id(idCupom)}});
}

// A consult for display: the answer is logged and returned, and the coupon's situation stays as it
// was. If the server call throws, the closing lines are not written.
TRetornoManager TOperacoesNFCe::ConsultarNFCe(double id_Cupom, const std::string& chave_Acesso, TRichEdit* mmFita,
                                              TTipoEnvioNFCe TipoEnvio) {
  logNFCe(kTracos, mmFita, id_Cupom, clBlack);
  logNFCe("Consultando NFCe...", mmFita, id_Cupom, clBlack);
  logNFCe("   Aguardando retorno da SEFAZ...", mmFita, id_Cupom, clBlack);
  TRetornoManager r = consultarChaveNFCe(chave_Acesso, id_Cupom, TipoEnvio);
  logNFCe("   " + r.descricaoRetorno, mmFita, id_Cupom, clBlack);
  logNFCe("Término da Consulta.", mmFita, id_Cupom, clBlack);
  logNFCe(kTracos, mmFita, id_Cupom, clBlack);
  return r;
}

// "R" asks for a reprint, "I" for the first print. For the NFC-e, form L handles both, while E and
// P act here only on "R"; so after a send with form E the method returns an empty string and
// prints nothing.
std::string TOperacoesNFCe::ImprimirNFe_NFCeManagerEdoc(const std::string&, const std::string& chave_acesso,
                                                        TTipoEnvioNFCe TipoEnvio, const std::string& TipoImpressao) {
  // A missing key is passed over silently, while a malformed one throws below.
  if (Trim(chave_acesso).empty()) return {};
  // The key names a file: only a key of 44 digits is taken.
  if (!ChaveAcessoValida(chave_acesso))
    throw Exception("Atenção! Chave de acesso inválida (" + chave_acesso.substr(0, 60) +
                    "); o documento não foi impresso.");
  try {
    const std::string& chave = chave_acesso;
    if (TipoEnvio != teNFCE) {
      const TRespostaEDoc url = contexto_.Get(CaminhoEDoc("nfe/imprime/pdf/pdv", {{"chave", chave}}));
      // The server answers with the PDF's address. The file is downloaded under the key's name and
      // opened on screen, whatever the PDV's printing form.
      AbreArquivo(contexto_.servidor().Baixa(url.Texto(), chave_acesso + ".pdf").string());
      return {};
    }
    // If setarParametrosEDocNFCe has not opened the parameters, the form is empty, no branch below
    // matches and nothing is printed.
    const std::string forma =
        Q_Parametros_NFCe_DBE.Active() ? Q_Parametros_NFCe_DBE.FieldByName("FORMA_IMPRESSAO").AsString() : "";
    if (forma == "E" && TipoImpressao == "R") {
      const std::string impressora = Q_Parametros_NFCe_DBE.FieldByName("NFCE_IMPRESSORA").AsString();
      // The server prints the second copy itself. The printer is named in the request only when
      // the PDV has one configured.
      return contexto_
          .Get(impressora.empty()
                   ? CaminhoEDoc("nfce/imprime/segundavia", {{"chave", chave}})
                   : CaminhoEDoc("nfce/imprime/segundavia/impressora", {{"chave", chave}, {"impressora", impressora}}))
          .Texto();
    }
    if (forma == "L") {
      const TRespostaEDoc url = contexto_.Get(
          CaminhoEDoc(TipoImpressao == "R" ? "nfce/imprime/pdf/segundavia" : "nfce/imprime/pdf", {{"chave", chave}}));
      // Here the downloaded PDF goes to printing, whereas the model-55 road opens it.
      ImprimeArquivo(contexto_.servidor().Baixa(url.Texto(), chave_acesso + ".pdf").string());
      return {};
    }
    if (forma == "P" && TipoImpressao == "R")
      return contexto_
          .Post(CaminhoEDoc("printmanager"),
                {"chave=" + UrlEncodeFormulario(chave_acesso), "Visao=TspdNFCe", "sincronizadopm=0",
                 "cnpj=" + UrlEncodeFormulario(Q_Parametros_NFCe_DBE.FieldByName("CNPJ").AsString()),
                 "grupo=" + UrlEncodeFormulario(Q_Parametros_NFCe_DBE.FieldByName("EDOC_GRUPO").AsString())})
          .Texto();
    return {};
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
}

void TOperacoesNFCe::ImprimirNFCe(const std::string& chave_acesso, TRichEdit*) {
  ImprimirNFe_NFCeManagerEdoc("", chave_acesso, teNFCE, "R");
}

// Asks for the model-55 road, which opens the PDF whatever FORMA_IMPRESSAO says. The id of 0 keeps
// these lines on the tape and out of the coupon row.
void TOperacoesNFCe::PreviewNFCe(const std::string& chave_acesso, TRichEdit* mmFita) {
  logNFCe(kTracos, mmFita, 0, clBlack);
  logNFCe("  Gerando PDF...", mmFita, 0, clBlack);
  ImprimirNFe_NFCeManagerEdoc("", chave_acesso, TeNFE, "I");
  logNFCe(kTracos, mmFita, 0, clBlack);
}

// An error reported inside the server's answer is raised like a failed call, both with the same
// prefix, so a normal return means the discard was accepted.
TRespostaEDoc TOperacoesNFCe::descartarManagerNFCe(const std::string& chave, TTipoEnvioNFCe TipoEnvio) {
  try {
    const TRespostaEDoc resposta =
        contexto_.Post(CaminhoEDoc(PastaNFCe(TipoEnvio) + "descarta"), {"chaveNota=" + UrlEncode(chave)});
    contexto_.validaException(resposta);
    return resposta;
  } catch (const std::exception& e) {
    throw Exception("Problemas ao descartar no Manager e-Doc! " + std::string(e.what()));
  }
}

// Acts on the server only; apart from the log, the coupon row is not touched, and the callers set
// it to D themselves. An exception leaves the closing rule unwritten and goes up to the caller.
void TOperacoesNFCe::DescartarNFCe(double id_cupom, const std::string& chave_Acesso, TRichEdit* mmFita,
                                   TTipoEnvioNFCe TipoEnvio) {
  logNFCe(kTracos, mmFita, id_cupom, clBlack);
  logNFCe("   Descartando " + Especie(TipoEnvio) + "...", mmFita, id_cupom, clBlack);
  const TRespostaEDoc resposta = descartarManagerNFCe(chave_Acesso, TipoEnvio);
  logNFCe("   " + resposta.Texto(), mmFita, id_cupom, clBlack);
  contexto_.validaException(resposta);
  logNFCe(kTracos, mmFita, id_cupom, clBlack);
}
