// The NFS-e send and e-mails: the checked notes of the page go out as one batch of RPS texts;
// each line of the server's answer names one RPS. An RPS the server already holds is looked up
// by its number and series; an accepted one asks the clerk for the key the city hall gave
// (the key dialog, preset with the number of the note the server names for that handle), then
// the server resolves it and its state becomes the note's situation. Each note's "P" mark is
// committed before its text goes out, so a failure later leaves it to the resolve.
#include "edoc/U_eDoc.h"

#include "core/caminhos_edoc.h"
#include "edoc/U_eDocSetaChaveNFSe.h"
#include "edoc/operacoes/nfse_leitura.h"
#include "edoc/operacoes/nfse_municipio.h"

#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/net/url_encode.h"
#include "platform/ui/message_box.h"

#include <map>

namespace {

std::string Antes(const std::string& linha, const std::string& delimitador) {
  if (delimitador.empty()) return linha;
  return linha.substr(0, linha.find(delimitador));
}

constexpr const char* kSqlEmailTomador =
    "SELECT /*PRG #8210*/ EMAIL FROM NORVA_VEN.ENTIDADE_EMAIL\n"
    " WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = 'FA'\n"
    " ORDER BY ID_ENTIDADE_EMAIL";

}  // namespace

// ---- Selection -------------------------------------------------------------------------------

TQuery* TF_eDoc::selecionarNFSe() {
  LimpaClausulaIn(1);
  if (Q_NFSe.Active()) {
    const TBookmark marca = Q_NFSe.GetBookmark();
    Q_NFSe.DisableControls();
    for (Q_NFSe.First(); !Q_NFSe.Eof(); Q_NFSe.Next())
      if (Texto(Q_NFSe, "SEL") == "1") InsereClausulaIn(1, Variant(Num(Q_NFSe, "ID_NOTA_FISCAL")));
    Q_NFSe.GotoBookmark(marca);
    Q_NFSe.EnableControls();
  }
  Q_NFeSelecionada.Close();
  Q_NFeSelecionada.Open();
  return &Q_NFeSelecionada;
}

// ---- Send ------------------------------------------------------------------------------------

void TF_eDoc::enviarNFSe() { enviarNFSeSelecionadas(*selecionarNFSe()); }

void TF_eDoc::enviarNFSeSelecionadas(TQuery& selecao) {
  try {
    // 1.
    if (!verificarSelecaoEnvio("E", &selecao)) return;
    // 2.
    if (!selecao.IsEmpty()) ajustarStatusNFSe();
    // 3.
    Log.Limpa();
    enviarLoteNFSe(selecao);
    exibirLog("", clBlack);
    gerarBoletosAposEnvio(&selecao);
    atualizarSelecao(&selecao);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // 4.
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc::enviarLoteNFSe(TQuery& selecao) {
  // 1.
  exibirLog("Montando lote de envio NFSe...", clBlack);
  if (!Q_Parametros.Active()) abrirParametros(empresaAtual());
  const std::string cidade = Texto(Q_Parametros, "CIDADE");
  const TMunicipioLayoutProprio municipio = MunicipioLayoutProprio();
  // 2.
  TStringList texto;
  texto.Add("formato=tx2");
  if (!municipio.E(cidade)) texto.Add("padrao=TecnoNFSe");
  texto.Add("nomecidade=" + cidade);
  // 3. The batch's notes by key, for the key dialog's number.
  std::map<double, std::string> numeros;
  std::string ultimoNumero;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const double id = Num(selecao, "ID_NOTA_FISCAL");
    setarSituacaoNFe(id, "P", "Problemas ao setar a NFe em processamento\r");
    auto nota = Consulta(
        "SELECT /*PRG #8210*/ NUMERO_DOCUMENTO, SERIE, CHAVE_ACESSO FROM NORVA_NFE.NOTA_FISCAL\n"
        " WHERE ID_NOTA_FISCAL = :ID",
        {{"ID", Variant(id)}});
    ultimoNumero = Texto(*nota, "NUMERO_DOCUMENTO");
    numeros[id] = ultimoNumero;
    TNFe nfse;
    nfse.id_nota = static_cast<int>(id);
    gerarNFSe(nfse);
    for (const auto& linha : nfse.NFe) texto.Add(linha);
    exibirLog("NFSe " + ultimoNumero + " adicionada ao lote.", clBlack);
  }
  // Only an answer about one of the batch's notes may change a note.
  std::vector<double> lote;
  for (const auto& [id, numero] : numeros) lote.push_back(id);
  // 4.
  exibirLog("Enviando Lote...aguardando retorno...", clBlack);
  const TRespostaEDoc resposta = Post(CaminhoEDoc("nfse/envia"), {"arquivo=" + UrlEncodeArquivo(texto.Text())});
  // 5.
  for (std::string linha : resposta.Linhas()) {
    try {
      if (NFSeJaExiste(linha)) {
        // 5.1 The server already holds an NFS-e for that RPS.
        linha = consultarNFSeExistente(linha);
      } else {
        // 5.2
        const std::string handle = Trim(Antes(linha, delimitador));
        if (handle.empty()) {
          // The server named no RPS: its notes stay in processing, to be resolved.
          exibirLog(linha, clRed);
          break;
        }
        validaException(linha);
        InformaChaveNFSe(this, numeroDoHandle(handle, numeros, ultimoNumero));
        Post(CaminhoEDoc("nfse/resolve"),
             {"NomeCidade=" + UrlEncodeFormulario(municipio.NomeUF), "Handle=" + UrlEncodeFormulario(handle)});
        linha = consultarNFSePorHandle(handle).Texto();
      }
      // 5.3
      validaException(linha);
      TRetornoManager r;
      lerRetornoNFSe(Trim(linha), r);
      conferirRetornoNFSe(r, lote);
      atualizarSituacaoNFSe(r);
      exibirRetornoNFe(r, "NFS-e");
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      // 5.4
      exibirLog(e.what(), clRed);
      atualizarSelecao(&selecao);
    }
  }
}

// The number of the batch's note the server holds under the handle (its integration id), else
// the RPS number it names; the batch's last note when the server does not tell.
std::string TF_eDoc::numeroDoHandle(const std::string& handle, const std::map<double, std::string>& numeros,
                                    const std::string& ultimo) {
  try {
    const TRespostaEDoc resposta = consultarNFSePorHandle(handle);
    const std::string texto = Trim(resposta.Texto());
    if (texto.empty() || !nfseEncontrada(texto) || validaExceptionSemRetornarExcecao(resposta)) return ultimo;
    TRetornoManager r;
    lerRetornoNFSe(texto, r);
    if (const auto n = numeros.find(r.id_documento); n != numeros.end()) return n->second;
    if (!Trim(r.numero_documento).empty()) return Trim(r.numero_documento);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    // The dialog still opens, with the batch's last note.
  }
  return ultimo;
}

// ---- E-mail ----------------------------------------------------------------------------------

void TF_eDoc::reenviarEmailNFSe() { gerenciaReenvioemailsNFSe(*selecionarNFSe()); }

void TF_eDoc::verificaSelecaoReenviarEmailNFSe(TQuery& selecao) {
  std::string lista;
  int linhas = 0;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    ++linhas;
    const std::string s = Texto(selecao, "SITUACAO");
    if (s.empty() || (s[0] != 'A' && s[0] != 'C'))
      lista += (lista.empty() ? "" : ",") + Texto(selecao, "NUMERO_DOCUMENTO");
  }
  selecao.First();
  RecusaSe(!lista.empty(),
           "Para a(s) NFSe(s) " + lista +
               " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de NFSes "
               "Autorizadas ou Canceladas! ",
           {.Tipo = mtWarning});
  RecusaSe(linhas == 0, "Atenção! Selecione uma NFS-e para prosseguir! ", {.Tipo = mtWarning});
}

void TF_eDoc::gerenciaReenvioemailsNFSe(TQuery& selecao) {
  try {
    // 1.
    verificaSelecaoReenviarEmailNFSe(selecao);
    // 2.
    if (MessageDlg("Deseja reenviar o email da NFS-e?", mtConfirmation, {mbYes, mbNo}) == mrYes) {
      Log.Limpa();
      habilitarBotoes(false, false);
      for (selecao.First(); !selecao.Eof(); selecao.Next())
        enviarEmailNFSe(Num(selecao, "ID_NOTA_FISCAL"), Texto(selecao, "NOME_DEST"), Texto(selecao, "NUMERO_DOCUMENTO"),
                        Num(selecao, "ID_ENTIDADE_DEST"));
    }
  } catch (...) {
    // 3.
    habilitarBotoes(true, false);
    throw;
  }
  habilitarBotoes(true, false);
}

void TF_eDoc::gerenciaEnvioemailsNFSe(TQuery& notas) {
  habilitarBotoes(false, false);
  try {
    for (notas.First(); !notas.Eof(); notas.Next())
      enviarEmailNFSe(Num(notas, "ID_NOTA_FISCAL"), Texto(notas, "NOME_DEST"), Texto(notas, "NUMERO_DOCUMENTO"),
                      Num(notas, "ID_ENTIDADE_DEST"));
  } catch (...) {
    habilitarBotoes(true, false);
    throw;
  }
  habilitarBotoes(true, false);
}

void TF_eDoc::enviarEmailNFSe(double id_nota, const std::string& destinatario, const std::string& numero,
                              double id_entidade) {
  try {
    // 1.
    const std::string assunto = "Envio de Nota de Serviço Eletronica - " + numero;
    const std::string texto = "Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: " + numero;
    // 2.
    exibirLog("Configurando envio de email...", clBlack);
    exibirLog("Carregando parâmetros...", clBlack);
    if (!Q_Parametros.Active()) abrirParametros(empresaAtual());
    // 3.
    auto emails = Consulta(kSqlEmailTomador, {{"ID_ENTIDADE", Variant(id_entidade)}});
    if (emails->IsEmpty()) {
      exibirLog("Não existe email cadastrado para destinatário: " + destinatario + ", nota :" + numero, clRed);
      return;
    }
    // 4. One request per address, each with its own address only.
    for (emails->First(); !emails->Eof(); emails->Next()) {
      const std::vector<std::string> campos = {"EmailTomador=" + UrlEncodeFormulario(Texto(*emails, "EMAIL")),
                                               "Handle=" + UrlEncodeFormulario(Trim(handleNFSe(id_nota))),
                                               "CNPJ=" + UrlEncodeFormulario(Texto(Q_Parametros, "CNPJ")),
                                               "NomeCidade=" + UrlEncodeFormulario(Texto(Q_Parametros, "CIDADE")),
                                               "EmailCCo=",
                                               "EmailCC=",
                                               "Assunto=" + UrlEncodeFormulario(assunto),
                                               "Texto=" + UrlEncodeFormulario(texto)};
      exibirLog("Enviando email...", clBlack);
      const TRespostaEDoc resposta = Post(CaminhoEDoc("nfse/email"), campos);
      exibirLog("Recuperando retorno...", clBlack);
      validaException(resposta);
      exibirLog(resposta.Texto() + "! Nota: " + numero + " ! Destinatário :" + destinatario, clGreen);
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // 5.
    habilitarBotoes(true, true);
    exibirLog(e.what(), clRed);
  }
}
