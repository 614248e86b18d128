// The NF-e e-mail and XML export: the selection's authorised or cancelled notes mailed again
// (one request per FA address of the note's destination, and the slips when the company sends
// them), and each note's XML written into the folder the clerk chose (a service note's through
// the link the server gives).
#include "edoc/operacoes/operacoes_nfe.h"
#include "edoc/selecao_pagina.h"

#include "edoc/arquivo_escolhido.h"

#include "core/caminhos_edoc.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/net/url_encode.h"
#include "platform/ui/message_box.h"

#include <filesystem>

namespace {

// Only addresses of type FA count, so a client whose addresses are all of other types yields no
// row and gets no mail. The order by ID_ENTIDADE_EMAIL keeps the sequence of requests the same on
// each resend.
constexpr const char* kSqlEmail =
    "SELECT /*PRG #8206*/ ID_ENTIDADE, EMAIL, TIPO_MAIL, ID_ENTIDADE_EMAIL ID_CLIENTE_MAIL\n"
    "  FROM NORVA_VEN.ENTIDADE_EMAIL\n"
    " WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = 'FA'\n"
    " ORDER BY ID_ENTIDADE_EMAIL";

}  // namespace

// Returns nothing, and reenviarEmailNFe tests nothing after the call, so a refusal has to leave by
// exception to stop the mailing. One note in another situation refuses the whole selection, and
// the message lists the offending numbers.
void TOperacoesNFe::verificaSelecaoReenviarEmail(TQuery& selecao) {
  const std::string lista = NumerosForaDeAutorizadasOuCanceladas(selecao);
  RecusaSe(!lista.empty(),
           "Para a(s) nota(s) " + lista +
               " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas fiscais "
               "Autorizadas ou Canceladas! ",
           {.Tipo = mtWarning});
  // An empty selection has no number to list, so it gets past the first refusal and is stopped
  // here.
  RecusaSe(selecao.IsEmpty(), "Atenção! Selecione uma nota para prosseguir! ", {.Tipo = mtWarning});
}

// The two questions are independent: a clerk who declines the note's e-mail is still asked about
// the slips.
void TOperacoesNFe::reenviarEmailNFe() {
  TQuery* selecao = contexto_.selecionarNFe();
  verificaSelecaoReenviarEmail(*selecao);
  if (contexto_.confirmaReenvioEmail("Deseja reenviar o email da nota Fiscal eletrônica?"))
    gerenciaReenvioemails(*selecao);
  TQuery& parametros = contexto_.parametrosEmpresa();
  // The tests run left to right: the row must exist before its field is read, and the question is
  // asked only when ENVIAR_EMAIL_BOLETO is 1.
  if (!parametros.IsEmpty() && Inteiro(parametros, "ENVIAR_EMAIL_BOLETO") == 1 &&
      contexto_.confirmaReenvioEmail("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"))
    contexto_.gerarBoletosNFe(selecao, 1);
}

void TOperacoesNFe::gerenciaReenvioemails(TQuery& selecao) {
  // An ordinary failure is logged inside enviarEmailNFe, so the loop goes on to the next note; an
  // EAbort comes out of it and ends the loop.
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    enviarEmailNFe(Texto(selecao, "CHAVE_ACESSO"), Texto(selecao, "NOME_DEST"), Texto(selecao, "NUMERO_DOCUMENTO"),
                   Num(selecao, "ID_ENTIDADE_DEST"));
}

// Mails one note. Ordinary errors end here as a red log line, so the caller can't tell a sent note
// from a failed one except by the log.
void TOperacoesNFe::enviarEmailNFe(const std::string& chave, const std::string& destinatario, const std::string& numero,
                                   double id_entidade) {
  try {
    // 1.
    const std::string assunto = "NOTA FISCAL ELETRÔNICA : " + numero;
    const std::string texto = "Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica";
    contexto_.exibirLog("Configurando envio de email...", clBlack);
    contexto_.exibirLog("Carregando parâmetros...", clBlack);
    // 2.
    auto emails = Consulta(kSqlEmail, {{"ID_ENTIDADE", Variant(id_entidade)}});
    // A missing address isn't treated as an error: it is logged with the recipient and the number,
    // and the method leaves before any request is made.
    if (emails->IsEmpty()) {
      contexto_.exibirLog("Não  existe email cadastrado para destinatário: " + destinatario + ", nota :" + numero,
                          clRed);
      return;
    }
    // 3. One request per address.
    contexto_.enviarEmailsEDoc(*emails, "nfe/email", chave, assunto, texto,
                               [&](const std::string& resposta, const std::string&) {
                                 // Trimmed so that a trailing line break in the answer doesn't
                                 // split the message: "OK\n" for note 123 gives "OK! Nota: 123 !
                                 // Destinatário :" and the name.
                                 return Trim(resposta) + "! Nota: " + numero + " ! Destinatário :" + destinatario;
                               });
  } catch (const EAbort&) {
    contexto_.habilitarBotoes(true, false);
    throw;
  } catch (const std::exception& e) {
    // 4.
    contexto_.habilitarBotoes(true, false);
    contexto_.exibirLog(e.what(), clRed);
  }
}

// ---- XML export --------------------------------------------------------------------------

void TOperacoesNFe::verificaSelecaoExportaXml(TQuery& selecao) {
  // Same rule as the e-mail check, with its own wording: one note outside the two situations
  // refuses the whole export.
  const std::string lista = NumerosForaDeAutorizadasOuCanceladas(selecao);
  RecusaSe(
      !lista.empty(),
      "A(s) nota(s) " + lista +
          " selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais Autorizadas "
          "ou Canceladas! ",
      {.Tipo = mtWarning});
  RecusaSe(selecao.IsEmpty(), "Atenção! Selecione uma nota para prosseguir! ", {.Tipo = mtWarning});
}

// Writes one note's XML into the folder caminho. The active page picks the way: on the NFS-e page
// the note is found by id_nota and chave isn't used; elsewhere chave is both the request's key and
// the file name.
void TOperacoesNFe::exportarXMLNFe(const std::string& chave, const std::string& caminho, double id_nota) {
  try {
    if (contexto_.paginaNFSeAtiva()) {
      auto nota = Consulta(
          "SELECT /*PRG #8206*/ TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY') DATA, NUMERO_DOCUMENTO\n"
          "  FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID",
          {{"ID", Variant(id_nota)}});
      // The server is asked by date and number, not by id, so both are read from the note first.
      // The date holds slashes, hence the encoding further down.
      const std::string data = Texto(*nota, "DATA");
      const std::string numero = Texto(*nota, "NUMERO_DOCUMENTO");
      // Both ranges are closed on a single value, the same date and the same number at each end,
      // to narrow the answer to this note.
      const TRespostaEDoc resposta =
          contexto_.Post(CaminhoEDoc("nfse/exportaxml"),
                         {"DtInicial=" + UrlEncodeFormulario(data), "DtFinal=" + UrlEncodeFormulario(data),
                          "NInicial=" + numero, "NFinal=" + numero, "Tipo=EMISSAO",
                          "NomeCidade=" + UrlEncodeFormulario(Texto(contexto_.consultaParametros(), "CIDADE")), "URL=1",
                          "CNPJ=" + UrlEncodeFormulario(Texto(contexto_.consultaParametros(), "CNPJ"))});
      // Must come before the body is used: the text of an answer that passes is taken as the link
      // to fetch.
      contexto_.validaException(resposta);
      // The link is fetched only over http or https, into the folder as number + ".xml".
      GravaArquivoEscolhido(std::filesystem::path(caminho) / (numero + ".xml"),
                            contexto_.servidor().Busca(Trim(resposta.Texto()), "XML"));
      return;
    }
    contexto_.exibirLog("Recuperando XML", clBlack);
    const TRespostaEDoc xml = contexto_.Get(CaminhoEDoc("nfe/xml", {{"chave", chave}}));
    // Checked before writing, so an error answer isn't saved under the note's name as if it were
    // its XML.
    contexto_.validaException(xml);
    GravaArquivoEscolhido(std::filesystem::path(caminho) / (chave + ".xml"), xml.Texto());
  } catch (const EAbort&) {
    contexto_.habilitarBotoes(true, false);
    throw;
  } catch (const std::exception& e) {
    // The error is shown here and then thrown on with the same text, so the caller learns that
    // this note wasn't exported and can stop.
    MessageDlg("Problemas ao exportar XML!\r" + std::string(e.what()), mtError, {mbOK});
    contexto_.habilitarBotoes(true, false);
    throw Exception("Problemas ao exportar XML!\r" + std::string(e.what()));
  }
}
