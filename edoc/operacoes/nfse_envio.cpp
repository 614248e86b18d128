// The NFS-e send and e-mails: the checked notes of the page go out as one batch of RPS texts;
// each line of the server's answer names one RPS. An RPS the server already holds is looked up
// by its number and series; an accepted one asks the clerk for the key the city hall gave
// (the key dialog, preset with the number of the note the server names for that handle), then
// the server resolves it and its state becomes the note's situation. Each note's "P" mark is
// committed before its text goes out, so a failure later leaves it to the resolve.
#include "edoc/operacoes/operacoes_nfse.h"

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

// ---- Send ------------------------------------------------------------------------------------

void TOperacoesNFSe::enviarNFSe() { enviarNFSeSelecionadas(*contexto_.selecionarNFSe()); }

void TOperacoesNFSe::enviarNFSeSelecionadas(TQuery& selecao) {
  try {
    // 1.
    if (!contexto_.verificarSelecaoEnvio("E", &selecao)) return;
    // 2.
    if (!selecao.IsEmpty()) contexto_.ajustarStatusNFSe();
    // 3.
    contexto_.logProgresso().Limpa();
    enviarLoteNFSe(selecao);
    contexto_.exibirLog("", clBlack);
    contexto_.gerarBoletosAposEnvio(&selecao);
    contexto_.atualizarSelecao(&selecao);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // 4.
    contexto_.exibirLog(e.what(), clRed);
  }
}

void TOperacoesNFSe::enviarLoteNFSe(TQuery& selecao) {
  // 1.
  contexto_.exibirLog("Montando lote de envio NFSe...", clBlack);
  TQuery& parametros = contexto_.parametrosEmpresa();
  const std::string cidade = Texto(parametros, "CIDADE");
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
    contexto_.setarSituacaoNFe(id, "P", "Problemas ao setar a NFe em processamento\r");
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
    contexto_.exibirLog("NFSe " + ultimoNumero + " adicionada ao lote.", clBlack);
  }
  // Only an answer about one of the batch's notes may change a note.
  std::vector<double> lote;
  for (const auto& [id, numero] : numeros) lote.push_back(id);
  // 4.
  contexto_.exibirLog("Enviando Lote...aguardando retorno...", clBlack);
  const TRespostaEDoc resposta =
      contexto_.Post(CaminhoEDoc("nfse/envia"), {"arquivo=" + UrlEncodeArquivo(texto.Text())});
  // 5.
  for (std::string linha : resposta.Linhas()) {
    try {
      if (NFSeJaExiste(linha)) {
        // 5.1 The server already holds an NFS-e for that RPS.
        linha = consultarNFSeExistente(linha);
      } else {
        // 5.2
        const std::string handle = Trim(Antes(linha, contexto_.delimitadorEDoc()));
        if (handle.empty()) {
          // The server named no RPS: its notes stay in processing, to be resolved.
          contexto_.exibirLog(linha, clRed);
          break;
        }
        contexto_.validaException(linha);
        InformaChaveNFSe(contexto_.formulario(), numeroDoHandle(handle, numeros, ultimoNumero));
        contexto_.Post(CaminhoEDoc("nfse/resolve"), {"NomeCidade=" + UrlEncodeFormulario(municipio.NomeUF),
                                                     "Handle=" + UrlEncodeFormulario(handle)});
        linha = consultarNFSePorHandle(handle).Texto();
      }
      // 5.3
      contexto_.validaException(linha);
      TRetornoManager r;
      lerRetornoNFSe(Trim(linha), r);
      conferirRetornoNFSe(r, lote);
      atualizarSituacaoNFSe(r);
      contexto_.exibirRetornoNFe(r, "NFS-e");
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      // 5.4
      contexto_.exibirLog(e.what(), clRed);
      contexto_.atualizarSelecao(&selecao);
    }
  }
}

// The number of the batch's note the server holds under the handle (its integration id), else
// the RPS number it names; the batch's last note when the server does not tell.
std::string TOperacoesNFSe::numeroDoHandle(const std::string& handle, const std::map<double, std::string>& numeros,
                                           const std::string& ultimo) {
  try {
    const TRespostaEDoc resposta = consultarNFSePorHandle(handle);
    const std::string texto = Trim(resposta.Texto());
    if (texto.empty() || !nfseEncontrada(texto) || contexto_.validaExceptionSemRetornarExcecao(resposta)) return ultimo;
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

void TOperacoesNFSe::reenviarEmailNFSe() { gerenciaReenvioemailsNFSe(*contexto_.selecionarNFSe()); }

void TOperacoesNFSe::verificaSelecaoReenviarEmailNFSe(TQuery& selecao) {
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

void TOperacoesNFSe::gerenciaReenvioemailsNFSe(TQuery& selecao) {
  try {
    // 1.
    verificaSelecaoReenviarEmailNFSe(selecao);
    // 2.
    if (MessageDlg("Deseja reenviar o email da NFS-e?", mtConfirmation, {mbYes, mbNo}) == mrYes) {
      contexto_.logProgresso().Limpa();
      contexto_.habilitarBotoes(false, false);
      for (selecao.First(); !selecao.Eof(); selecao.Next())
        enviarEmailNFSe(Num(selecao, "ID_NOTA_FISCAL"), Texto(selecao, "NOME_DEST"), Texto(selecao, "NUMERO_DOCUMENTO"),
                        Num(selecao, "ID_ENTIDADE_DEST"));
    }
  } catch (...) {
    // 3.
    contexto_.habilitarBotoes(true, false);
    throw;
  }
  contexto_.habilitarBotoes(true, false);
}

void TOperacoesNFSe::gerenciaEnvioemailsNFSe(TQuery& notas) {
  contexto_.habilitarBotoes(false, false);
  try {
    for (notas.First(); !notas.Eof(); notas.Next())
      enviarEmailNFSe(Num(notas, "ID_NOTA_FISCAL"), Texto(notas, "NOME_DEST"), Texto(notas, "NUMERO_DOCUMENTO"),
                      Num(notas, "ID_ENTIDADE_DEST"));
  } catch (...) {
    contexto_.habilitarBotoes(true, false);
    throw;
  }
  contexto_.habilitarBotoes(true, false);
}

void TOperacoesNFSe::enviarEmailNFSe(double id_nota, const std::string& destinatario, const std::string& numero,
                                     double id_entidade) {
  try {
    // 1.
    const std::string assunto = "Envio de Nota de Serviço Eletronica - " + numero;
    const std::string texto = "Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: " + numero;
    // 2.
    contexto_.exibirLog("Configurando envio de email...", clBlack);
    contexto_.exibirLog("Carregando parâmetros...", clBlack);
    TQuery& parametros = contexto_.parametrosEmpresa();
    // 3.
    auto emails = Consulta(kSqlEmailTomador, {{"ID_ENTIDADE", Variant(id_entidade)}});
    if (emails->IsEmpty()) {
      contexto_.exibirLog("Não existe email cadastrado para destinatário: " + destinatario + ", nota :" + numero,
                          clRed);
      return;
    }
    // 4. One request per address, each with its own address only.
    for (emails->First(); !emails->Eof(); emails->Next()) {
      const std::vector<std::string> campos = {"EmailTomador=" + UrlEncodeFormulario(Texto(*emails, "EMAIL")),
                                               "Handle=" + UrlEncodeFormulario(Trim(handleNFSe(id_nota))),
                                               "CNPJ=" + UrlEncodeFormulario(Texto(parametros, "CNPJ")),
                                               "NomeCidade=" + UrlEncodeFormulario(Texto(parametros, "CIDADE")),
                                               "EmailCCo=",
                                               "EmailCC=",
                                               "Assunto=" + UrlEncodeFormulario(assunto),
                                               "Texto=" + UrlEncodeFormulario(texto)};
      contexto_.exibirLog("Enviando email...", clBlack);
      const TRespostaEDoc resposta = contexto_.Post(CaminhoEDoc("nfse/email"), campos);
      contexto_.exibirLog("Recuperando retorno...", clBlack);
      contexto_.validaException(resposta);
      contexto_.exibirLog(resposta.Texto() + "! Nota: " + numero + " ! Destinatário :" + destinatario, clGreen);
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // 5.
    contexto_.habilitarBotoes(true, true);
    contexto_.exibirLog(e.what(), clRed);
  }
}
