// MDF-e e-mail, PDF preview and print of the tab's selection. The print goes to the clerk's
// chosen printer through the document server; a typed manifest of the normal form has nothing
// to print yet and is listed as not printed.
#include "edoc/operacoes/operacoes_mdfe.h"

#include "core/caminhos_edoc.h"

#include "core/pdf_routines.h"
#include "core/rotinas_tela.h"
#include "core/shell_files.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/net/url_encode.h"
#include "platform/ui/message_box.h"

namespace {

// The distinct billing ("FA") addresses of the recipients of the manifest's CT-e, NF-e and other
// documents and of its issuer.
constexpr const char* kSqlMDFeEmail =
    "SELECT /*PRG #8229*/ DISTINCT EE.EMAIL\n"
    "  FROM NORVA_VEN.ENTIDADE_EMAIL EE\n"
    " WHERE EE.TIPO_MAIL = 'FA'\n"
    "   AND EE.ID_ENTIDADE IN (\n"
    "       SELECT C.ID_ENTIDADE_DESTINATARIO FROM NORVA_FIS.MDFE_DOCUMENTO D\n"
    "         JOIN NORVA_FIS.CTE C ON C.CHAVE_ACESSO = D.CHAVE_ACESSO\n"
    "        WHERE D.ID_MDFE = :ID_MDFE\n"
    "       UNION\n"
    "       SELECT NF.ID_ENTIDADE_DEST FROM NORVA_FIS.MDFE_DOCUMENTO D\n"
    "         JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.CHAVE_ACESSO = D.CHAVE_ACESSO\n"
    "        WHERE D.ID_MDFE = :ID_MDFE\n"
    "       UNION\n"
    "       SELECT D.DESTINATARIO_ID_ENTIDADE FROM NORVA_FIS.MDFE_DOCUMENTO D\n"
    "        WHERE D.ID_MDFE = :ID_MDFE\n"
    "          AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.CTE C WHERE C.CHAVE_ACESSO = D.CHAVE_ACESSO)\n"
    "          AND NOT EXISTS (SELECT 1 FROM NORVA_NFE.NOTA_FISCAL NF WHERE NF.CHAVE_ACESSO = D.CHAVE_ACESSO)\n"
    "       UNION\n"
    "       SELECT M.EMITENTE_ID_ENTIDADE FROM NORVA_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE)\n"
    " ORDER BY EE.EMAIL";

}  // namespace

// ---- E-mail ----------------------------------------------------------------------------------

void TOperacoesMDFe::reenviarEmailMDFe() {
  TQuery* selecao = contexto_.selecionarMDFe();
  // The situations are checked before the confirmation, so the user is never asked about a
  // selection that would be refused.
  verificaSelecaoReenviarEmailMDFe(*selecao);
  if (contexto_.confirmaReenvioEmail("Deseja reenviar o email da MDFe?")) gerenciaReenvioEmailsMDFe(*selecao);
}

void TOperacoesMDFe::verificaSelecaoReenviarEmailMDFe(TQuery& selecao) {
  std::string lista;
  int linhas = 0;
  // Starts at the current row, so the cursor must stand on the first one; the rewind after the
  // loop leaves it there again.
  for (; !selecao.Eof(); selecao.Next()) {
    ++linhas;
    const std::string s = Texto(selecao, "SITUACAO_MDFE");
    // Compares the whole situation, so an empty one is refused too. The rows 7 (A), 8 (E) and 9
    // (D) give "8,9".
    if (s != "A" && s != "C") lista += (lista.empty() ? "" : ",") + Texto(selecao, "NUMERO_MDFE");
  }
  selecao.First();
  RecusaSe(!lista.empty(),
           "Para a(s) mdfe(s) " + lista +
               " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes "
               "Autorizadas ou Canceladas! ",
           {.Tipo = mtWarning});
  RecusaSe(linhas == 0, "Atenção! Selecione uma MDFe para prosseguir! ", {.Tipo = mtWarning});
}

void TOperacoesMDFe::gerenciaReenvioEmailsMDFe(TQuery& selecao) {
  // enviaEmailMDFe keeps ordinary errors to itself, so one manifest's failure does not stop the
  // others; an abort does end the loop.
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    enviaEmailMDFe(Texto(selecao, "CHAVE_ACESSO"), Num(selecao, "ID_MDFE"), Texto(selecao, "NUMERO_MDFE"));
}

void TOperacoesMDFe::enviaEmailMDFe(const std::string& chave, double id_mdfe, const std::string& numero) {
  try {
    // 1.
    const std::string assunto = "Envio de Manifesto Eletrônico de Documentos Fiscais";
    const std::string texto = "Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais";
    contexto_.exibirLog("Configurando envio de email...", clBlack);
    contexto_.exibirLog("Carregando parâmetros...", clBlack);
    // 2. One request per address; 3. none sends nothing.
    auto emails = Consulta(kSqlMDFeEmail, {{"ID_MDFE", Variant(id_mdfe)}});
    // The function passed last builds the text for each address from the server's answer, adding
    // the manifest's number, which the shared sender is not given.
    contexto_.enviarEmailsEDoc(*emails, "mdfe/email", chave, assunto, texto,
                               [&](const std::string& resposta, const std::string& email) {
                                 return resposta + "! MDFe: " + numero + " ! Destinatário :" + email;
                               });
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // 4. The manifest's remaining addresses are skipped; the next manifest follows.
    contexto_.habilitarBotoes(true, false);
    contexto_.exibirLog(e.what(), clRed);
  }
}

// ---- Preview ---------------------------------------------------------------------------------

void TOperacoesMDFe::previewMDFe() {
  // 1.
  std::string naoImpressos;
  // Holds the local paths of the downloaded files. They are merged only after the loop, so a
  // failure in any download means that nothing is opened.
  TStringList pdfs;
  bool baixou = false;
  contexto_.habilitarBotoes(false, false);
  try {
    TQuery* selecao = contexto_.selecionarMDFe();
    if (selecao->IsEmpty()) {
      MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK});
      // Raises an abort after the message, which the handler at the end uses to switch the buttons
      // back on.
      Abort();
    }
    // 2. Typed manifests of the normal form have no PDF at the server.
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      const std::string s = Texto(*selecao, "SITUACAO_MDFE");
      const std::string chave = Texto(*selecao, "CHAVE_ACESSO");
      // Both conditions are needed: a manifest in "D" with FORMA_EMISSAO 1 is listed as not
      // printed, while one in "D" with form 2 is still requested from the server.
      if (s != "E" && s != "A" && s != "C" && Inteiro(*selecao, "FORMA_EMISSAO") == 1) {
        naoImpressos += (naoImpressos.empty() ? "" : ", ") + Texto(*selecao, "NUMERO_MDFE");
        continue;
      }
      const TRespostaEDoc endereco = contexto_.Get(CaminhoEDoc("mdfe/imprime/pdf", {{"chave", chave}}));
      contexto_.validaException(endereco);
      // The first answer is only the address of the PDF; this second request fetches it. The
      // access key in the file name keeps the manifests' files apart.
      pdfs.Add(contexto_.servidor().Baixa(endereco.Texto(), chave + ".pdf").string());
      baixou = true;
    }
    // Built in every case but shown only when it applies. If nothing was downloaded, every row of
    // the non-empty selection was skipped, so the list in it has at least one number.
    const std::string aviso = "Os Documentos " + naoImpressos +
                              " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";
    // One download is enough to open the merged file, whose name carries the time down to the
    // second; skipped manifests are reported after it.
    if (baixou) {
      // 3.
      AbreArquivo(MesclaPDF(pdfs, "MDFe" + FormatDateTime("ddmmyyyyhhnnss", Now()) + ".pdf"));
      if (!naoImpressos.empty())
        MessageDlg(aviso + "\rOS outros Documentos Selecionados foram impressos!", mtWarning, {mbOK});
    } else {
      // 4.
      MessageDlg(aviso, mtWarning, {mbOK});
    }
  } catch (...) {
    // 5.
    contexto_.habilitarBotoes(true, false);
    // Passes on the same exception with its type, so an abort remains an abort for the caller.
    throw;
  }
  contexto_.habilitarBotoes(true, false);
}

// ---- Print -----------------------------------------------------------------------------------

void TOperacoesMDFe::imprimeMDFe() {
  std::vector<std::string> naoImpressos;
  bool impresso = false;
  contexto_.habilitarBotoes(false, false);
  TQuery& selecao = *contexto_.selecionarMDFe();
  // Stops the run before the loop; without it an empty selection would reach the final report with
  // nothing printed and nothing listed.
  if (selecao.IsEmpty()) Recusa("Nenhum Documento Selecionado para ser Impresso!", {.Tipo = mtWarning});
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const std::string s = Texto(selecao, "SITUACAO_MDFE");
    // The same rule as in the preview, so both leave out the same manifests.
    if (s != "E" && s != "A" && s != "C" && Inteiro(selecao, "FORMA_EMISSAO") == 1) {
      naoImpressos.push_back(Texto(selecao, "NUMERO_MDFE"));
      continue;
    }
    // A server exception ends the run; the buttons come back in the caller.
    contexto_.validaException(
        contexto_.Get(CaminhoEDoc("mdfe/imprime/impressora", {{"chave", Texto(selecao, "CHAVE_ACESSO")},
                                                              {"impressora", contexto_.impressoraEDocSelecionada()}})));
    // Set only after a print request has passed validaException, so it stays false when every
    // manifest was skipped. If a later request fails, the earlier ones have already been sent.
    impresso = true;
  }
  // Reached only when no request failed; it receives both the skipped numbers and whether at least
  // one manifest was sent.
  contexto_.informarResultadoImpressao(naoImpressos, impresso);
}
