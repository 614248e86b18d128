// The letter's requests to the document server: the connection, the NF-e's consultation, the
// send with the letter's registration and the e-mail of its XML, and the progress log.
#include "sister_receipt/U_CartaCorrecaoEletronica.h"

#include "sister_receipt/U_CartaCorrecaoEletronicaDetalhe.h"
#include "sister_receipt/carta_correcao_texto.h"

#include "core/caminhos_edoc.h"
#include "core/config_routines.h"
#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "core/servidor_edoc.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

namespace {

// The EDOC_ prefix of these columns is the one setarParametrosCookie passes to ConfiguracaoEDoc,
// so an alias changed here must change there too.
constexpr const char* kSqlConexao =
    "SELECT /*PRG# 8994*/ TO_CHAR(SYSDATE, 'YY') ANO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO,\n"
    "       P.EDOC_SENHA, P.EDOC_DELIMITADOR, NORVA.SO_NUMERO(E.CGC) CNPJ\n"
    "  FROM NORVA_NFE.PARAMETROS P\n"
    "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

}  // namespace

// Rebuilds the connection from the parameters of the NF-e's own company, replacing any earlier
// one. Servidor is empty until this has run once, so each request below is preceded by a call to
// it.
void TF_CartaCorrecaoEletronica::setarParametrosCookie() {
  auto p = Consulta(kSqlConexao, {{"CODIGO_EMPRESA", Q_NFe.FieldByName("CODIGO_EMPRESA").Value()}});
  TConfiguracaoEDoc c = ConfiguracaoEDoc(*p, "EDOC_");
  c.Host = Trim(c.Host);
  // Copied before the configuration is moved into Servidor on the next line; after the move its
  // strings can no longer be relied on.
  Delimitador = c.Delimitador;
  Servidor.emplace(std::move(c));
  ServerURL = Servidor->Endereco();
}

// Turns an exception answer into a C++ Exception, so callers need only one error path; any other
// answer passes without effect.
void TF_CartaCorrecaoEletronica::validaException(const std::string& retorno) {
  if (TRespostaEDoc(retorno, Delimitador).Excecao()) throw Exception(TextoExcecaoCCe(retorno, Delimitador));
}

// Reads an answer into the shared letter state, which enviarCCE tests afterwards, and logs it.
// Type "C" is the consultation's answer; any other type, such as the "T" of the send, is read as
// an answer to a sent letter.
void TF_CartaCorrecaoEletronica::validaRetorno(const std::string& retorno, const std::string& tipo) {
  TEstadoCartaCorrecao& estado = EstadoCartaCorrecao();
  if (tipo == "C") {
    const TRetornoConsultaCCe r = LeRetornoConsultaCCe(retorno, Delimitador);
    estado.Motivo = r.Motivo;
    estado.Situacao = r.Situacao;
    exibirLog(r.Motivo, clBlack);
    return;
  }
  const TRetornoEnvioCCe r = LeRetornoEnvioCCe(retorno, Delimitador);
  estado.Situacao = r.Situacao;
  // The protocol is stored only for an authorized letter; a refusal changes Situacao and logs its
  // remaining text in red.
  if (r.Autorizada()) {
    estado.Protocolo = r.Protocolo;
    exibirLog(r.Texto, clBlack);
    if (!r.Resto.empty()) exibirLog(r.Resto, clBlack);
  } else if (!r.Resto.empty()) {
    exibirLog(r.Resto, clRed);
  }
}

// Asks the server for the NF-e by its access key and leaves the result in the shared state.
// Exception answers are thrown first, so validaRetorno sees only ordinary ones.
void TF_CartaCorrecaoEletronica::consultarNFeManagerEdoc() {
  setarParametrosCookie();
  const std::string retorno = Servidor
                                  ->Get(CaminhoEDoc("nfe/consulta/chave", {{"campos", std::string(CamposEDoc::CCe)},
                                                                           {"chave", Texto(Q_NFe, "CHAVE_ACESSO")}}))
                                  .Texto();
  validaException(retorno);
  validaRetorno(retorno, "C");
}

void TF_CartaCorrecaoEletronica::exibirLog(const std::string& texto, TColor cor) {
  TF_CartaCorrecaoEletronicaDetalhe& dialogo = *F_CartaCorrecaoEletronicaDetalhe;
  dialogo.logProgresso->Adiciona(texto, cor);
  // Focus moves only when the dialog is on screen and the log can take it, as lines may also be
  // written while the dialog is hidden.
  if (dialogo.Visible() && dialogo.logProgresso->CanFocus()) dialogo.logProgresso->SetFocus();
  // Lets the new line be painted while the caller is still busy. It also lets pending clicks run,
  // which is why enviarCCE disables the controls before its first log line.
  Application->ProcessMessages();
}

// Sends the typed correction and registers it. A failure in the inner try ends with its own
// message before any transaction starts; later ones, and those of the consultation, go to the
// outer catch. Every way out enables the controls again.
void TF_CartaCorrecaoEletronica::enviarCCE(TObject*) {
  TEstadoCartaCorrecao& estado = EstadoCartaCorrecao();
  TF_CartaCorrecaoEletronicaDetalhe& dialogo = *F_CartaCorrecaoEletronicaDetalhe;
  TDatabase& base = Q_MainTable.Database();
  try {
    // The number, the lock and the NF-e as the server knows it.
    idEvento = static_cast<short>(ProximoEventoCCe(MaiorEventoGravado(), rejeitadoDuplicado_));
    estado.cStat.clear();
    dialogo.habilitarControles(false);
    dialogo.logProgresso->Limpa();
    exibirLog("Configurando transmissão", clBlack);
    exibirLog("Consultando situação da NFe...", clBlack);
    consultarNFeManagerEdoc();
    // Situacao comes from the consultation just made. A blank reason is replaced by a fixed text
    // so that the log does not get an empty line.
    if (estado.Situacao != "AUTORIZADA")
      throw Exception(Trim(estado.Motivo).empty()
                          ? "A NFe não consta como autorizada no Manager eDoc; a CCe não foi enviada."
                          : estado.Motivo);

    // The send: its failures register nothing.
    const std::string texto = dialogo.cxMemoTextoCorrecao->Text();
    // Declared outside the inner try because the insert needs the moment and validaRetorno needs
    // the answer.
    TDateTime momento = 0;
    std::string resposta;
    try {
      auto p = Consulta(
          "SELECT /*PRG# 8994*/ P.EDOC_DELIMITADOR FROM NORVA_NFE.PARAMETROS P\n"
          " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
          {{"CODIGO_EMPRESA", Q_NFe.FieldByName("CODIGO_EMPRESA").Value()}});
      Delimitador = Texto(*p, "EDOC_DELIMITADOR");
      // The server gets the text after removeCaracteresEnter, while the table keeps it as the
      // clerk typed it.
      const std::string correcao = removeCaracteresEnter(texto);
      setarParametrosCookie();
      // Read once, so the sent event and DATA_REGISTRO_EVENTO carry the same moment.
      momento = DataHoraServidor();
      const std::vector<std::string> campos = CamposEnvioCCe(Texto(Q_NFe, "CHAVE_ACESSO"), DataHoraEventoCCe(momento),
                                                             Q_NFe.FieldByName("CODIGO_ORGAO_SEFAZ").AsString(),
                                                             idEvento, correcao, Texto(Q_NFe, "FUSO_HORARIO"));
      resposta = Servidor->Post(CaminhoEDoc("nfe/envia"), campos).Texto();
      validaException(resposta);
    } catch (const std::exception& e) {
      MessageDlg(std::string("Problemas ao enviar CCe!") + "\r" + e.what(), mtError, {mbOK});
      dialogo.habilitarControles(true);
      return;
    }
    // Replaces the consultation's "AUTORIZADA" in Situacao with the letter's own result; without
    // this call the test after the insert would judge the NF-e instead of the letter.
    validaRetorno(resposta, "T");

    // The registration and its protocol in one transaction; a refusal rolls the insert back.
    const double chave = ProximaSequencia("NORVA_NFE.SQ_NOTA_FISCAL_CCE");
    base.StartTransaction();
    std::unique_ptr<TQuery> insere = NovaConsulta(
        "begin /*PRG# 8994*/\n"
        "  INSERT INTO NORVA_NFE.NOTA_FISCAL_CCE (ID_NOTA_FISCAL_CCE, ID_NOTA_FISCAL, TEXTO_CORRECAO,\n"
        "    SEQUENCIAL_EVENTO, DATA_REGISTRO_EVENTO, XML)\n"
        "  VALUES (:ID_NOTA_FISCAL_CCE, :ID_NOTA_FISCAL, :TEXTO_CORRECAO, :SEQUENCIAL_EVENTO, :DATA_REGISTRO_EVENTO,\n"
        "    :XML);\n"
        "end;");
    insere->ParamByName("ID_NOTA_FISCAL_CCE").SetAsFloat(chave);
    insere->ParamByName("ID_NOTA_FISCAL").SetAsFloat(idNotaFiscal_);
    insere->ParamByName("TEXTO_CORRECAO").SetAsString(texto);
    insere->ParamByName("SEQUENCIAL_EVENTO").SetAsInteger(idEvento);
    insere->ParamByName("DATA_REGISTRO_EVENTO").SetAsDateTime(momento);
    insere->ParamByName("XML").SetAsBlob("");
    insere->ExecSQL();
    if (estado.Situacao != "AUTORIZADA") {
      // A number the authority already holds is not offered again in this opening.
      if (estado.Situacao == "573") rejeitadoDuplicado_ = idEvento;
      throw Exception("    > " + estado.Situacao + "\n" + "    > " + estado.Motivo + "\r\r" +
                      "Falha no envio, CCe não registrada.");
    }
    try {
      // The protocol is secondary to the registration: an error here is logged, and the commit
      // below still keeps the letter.
      ComSavepoint(base, [&] {
        Executa(
            "Update norva_nfe.nota_fiscal_cce /*PRG# 8994*/ set numero_protocolo = :NUMERO_PROTOCOLO\n"
            " where id_nota_fiscal_cce = :ID_NOTA_FISCAL_CCE",
            {{"NUMERO_PROTOCOLO", Variant(estado.Protocolo)}, {"ID_NOTA_FISCAL_CCE", Variant(chave)}});
      });
    } catch (const std::exception& e) {
      exibirLog(std::string("Evento registrado porém houve erro ao recuperar número do protocolo! Erro ") + e.what(),
                clRed);
    }
    base.Commit();
    // Cleared at the start and set only after the commit, so this value means the letter is
    // registered.
    estado.cStat = "135";
    exibirLog(resposta, clBlack);
    exibirLog("CCe enviada com sucesso!", clBlack);
    // Must precede the e-mail, which takes the letter's key from the current row of Q_MainTable.
    ReabreLista(Variant(chave));
    EnviarXMLCCeDestinatario(false);
    dialogo.habilitarControles(true);
  } catch (const std::exception& e) {
    // An error may arrive before StartTransaction or after Commit, when there is nothing to undo;
    // the test avoids a rollback without a transaction.
    if (base.InTransaction()) base.Rollback();
    dialogo.habilitarControles(true);
    exibirLog(e.what(), clRed);
    MessageDlg(std::string("Ocorreu um erro durante a transmissão da CCe.") + "\r" +
                   "Verifique a mensagem destacada em vermelho no campo \"Progresso da Operação\" !",
               mtError, {mbOK});
  }
}

// Has the server mail the letter's XML to each address of the recipient, then stamps the letter
// with date and user. With reenviandoEmail the outcome appears in message boxes and errors;
// without it, as part of a send, it goes to the log.
void TF_CartaCorrecaoEletronica::EnviarXMLCCeDestinatario(bool reenviandoEmail) {
  TEstadoCartaCorrecao& estado = EstadoCartaCorrecao();
  try {
    // Kept now so that the list can be reopened on the same letter at the end.
    const Variant carta = Q_MainTable.FieldByName("ID_NOTA_FISCAL_CCE").Value();
    estado.EmailEnviado = false;
    exibirLog("Carregando dados de email do Destinatário...", clBlack);
    Q_DadosEmail.Close();
    Q_DadosEmail.ParamByName("ID_ENTIDADE").SetValue(Q_NFe.FieldByName("CODIGO_ENTIDADE").Value());
    Q_DadosEmail.Open();
    if (Q_DadosEmail.IsEmpty()) {
      // Having no address is an error for a requested resend, but only a red line after a send;
      // EmailEnviado stays false in both cases.
      if (reenviandoEmail) throw Exception("Não Existe Emails Cadastrados para o Destinatário.");
      exibirLog("Não Existe Emails Cadastrados para o Destinatário.", clRed);
      return;
    }
    exibirLog("Enviando XML para destinatarios...", clBlack);
    std::string email;
    for (Q_DadosEmail.First(); !Q_DadosEmail.Eof(); Q_DadosEmail.Next()) {
      email = Texto(Q_DadosEmail, "EMAIL");
      setarParametrosCookie();
      exibirLog("Configurando envio de email...", clBlack);
      exibirLog("Carregando parâmetros...", clBlack);
      const std::string conteudo = ConteudoEmailCCe(email, Texto(Q_NFe, "CHAVE_ACESSO"));
      exibirLog("Enviando email...", clBlack);
      // One request per address; the first refusal throws, so the later addresses are not tried
      // and the stamp is not written.
      validaException(Servidor->Post(CaminhoEDoc("nfe/email"), std::vector<std::string>{conteudo}).Texto());
    }
    if (reenviandoEmail)
      MessageDlg(std::string("XML da Carta de Correção Eletrônica enviado com sucesso para o Destinatário da NFe!") +
                     "\r" + "Enviada para: " + email,
                 mtInformation, {mbOK});
    else
      exibirLog("    > XML enviado para " + email, clBlack);
    estado.EmailEnviado = true;
    // The last e-mail's date and user, written at once.
    Q_MainTable.Edit();
    Q_MainTable.FieldByName("DATA_ULTIMO_EMAIL").SetAsDateTime(DataHoraServidor());
    Q_MainTable.FieldByName("USUARIO_ULTIMO_EMAIL").SetAsString(UsuarioBanco());
    Q_MainTable.Post();
    // Post leaves the change in the dataset's cache and ApplyUpdates writes it to the database;
    // CommitUpdates then clears the cache, so it must come last.
    NaTransacao(Q_MainTable.Database(), [&] { Q_MainTable.ApplyUpdates(); });
    Q_MainTable.CommitUpdates();
    ReabreLista(carta);
  } catch (const std::exception& e) {
    // Cancel drops an edit not yet posted, and CancelUpdates drops one posted but not applied, so
    // no half-made stamp stays in the list when the error goes on to the caller.
    if (Editando(Q_MainTable)) Q_MainTable.Cancel();
    if (Q_MainTable.UpdatesPending()) Q_MainTable.CancelUpdates();
    throw Exception(e.what());
  }
}
