/*
 * Checks a typed number range, posts its voiding request to the company's document server and
 * takes the answer apart. PostInutilizacao sends the fields form-encoded over the connection
 * ServidorInutilizacao sets up. FalhaInutilizacao judges the raw answer, which is read either as
 * protocol and message or as a failure text.
 */
#include "edoc/inutilizacao_faixa.h"

#include "core/caminhos_edoc.h"
#include "core/edoc_conexao.h"
#include "core/rotinas_tela.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/net/url_encode.h"
#include "platform/ui/message_box.h"

#include <cstdlib>

void ValidaFaixaInutilizacao(const TDataSet& faixa, const std::string& motivo, bool exigeEmitente) {
  RecusaSe(Vazio(faixa, "NUMERO_INICIAL"), "O Campo faixa inicial deve ser preenchido!");
  RecusaSe(Vazio(faixa, "NUMERO_FINAL"), "O Campo faixa final deve ser preenchido!");
  RecusaSe(Vazio(faixa, "SERIE"), "O Campo Série deve ser preenchido!");
  if (exigeEmitente) RecusaSe(Vazio(faixa, "ID_ENTIDADE_EMIT"), "O Emitente deve ser preenchido!");
  // Comes after the checks for empty fields, so both numbers are present when compared. Equal
  // numbers pass, as a range of one.
  RecusaSe(Num(faixa, "NUMERO_FINAL") < Num(faixa, "NUMERO_INICIAL"),
           "O campo faixa inicial não pode ser maior que o campo faixa final!", {.Tipo = mtWarning});
  RecusaSe(Length(motivo) < 15, "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!");
}

bool FalhaInutilizacao(std::string_view retorno) {
  const std::string maiusculas = MaiusculasAscii(retorno);
  // Success needs "|102|" to be present, so an empty answer is a failure too. The test needs the
  // answer with its bars, before LeRetornoInutilizacao blanks them in its copy.
  return retorno.find("EXCEPTION") != std::string_view::npos || maiusculas.find("REJEICAO") != std::string::npos ||
         maiusculas.find("|102|") == std::string::npos;
}

std::string TextoFalhaInutilizacao(std::string_view retorno) {
  std::string texto(retorno);
  // At most two cuts: "a,b,c,d" leaves "c,d", "a,b" leaves "b", and a text without commas stays
  // whole.
  for (int vez = 0; vez < 2; ++vez)
    if (const auto virgula = texto.find(','); virgula != std::string::npos) texto.erase(0, virgula + 1);
  return texto;
}

TRetornoInutilizacao LeRetornoInutilizacao(std::string_view retorno, TCorteRetorno corte) {
  std::string texto = Trim(retorno);
  for (char& c : texto)
    if (c == '|' || c == ';') c = ' ';
  TRetornoInutilizacao r;
  const auto branco = texto.find(' ');
  r.Protocolo = texto.substr(0, branco);
  // Without a blank the whole text is the protocol and the message stays empty.
  texto.erase(0, branco == std::string::npos ? texto.size() : branco + 1);
  // With Virgula, "123|102|ok,done" gives the protocol "123" and the message "done"; without a
  // comma the message is all that follows the protocol. With Palavra, "123|102|ok done" gives "ok
  // done", the word "102" being dropped.
  if (corte == TCorteRetorno::Virgula) {
    if (const auto virgula = texto.find(','); virgula != std::string::npos) texto.erase(0, virgula + 1);
  } else {
    const auto fim = texto.find(' ');
    texto.erase(0, fim == std::string::npos ? texto.size() : fim + 1);
  }
  r.Mensagem = texto;
  return r;
}

std::string AnoInutilizacao(std::string_view ano) { return IntToStr(StrToIntDef(Trim(ano), 0)); }

std::vector<std::string> LinhasFormulario(const TCamposFormulario& campos) {
  std::vector<std::string> linhas;
  linhas.reserve(campos.size());
  for (const auto& [nome, valor] : campos)
    linhas.push_back(UrlEncodeFormulario(nome) + "=" + UrlEncodeFormulario(valor));
  return linhas;
}

std::string ArquivoInutilizacao(const TCamposFormulario& campos) {
  std::string texto;
  for (const auto& [nome, valor] : campos) texto += nome + "=" + valor + "\r\n";
  return UrlEncodeArquivo(texto);
}

TServidorEDoc ServidorInutilizacao(const TDataSet& parametros) {
  TConfiguracaoEDoc c = ConfiguracaoEDoc(parametros, "EDOC_");
  // Set after the configuration is read, so it holds whatever time-out came with it.
  c.TempoLimiteMs = 60000;
  return TServidorEDoc(std::move(c));
}

std::string PostInutilizacao(const TServidorEDoc& servidor, std::string_view caminho, const TCamposFormulario& campos) {
  return servidor.Post(CaminhoEDoc(caminho), LinhasFormulario(campos)).Texto();
}

void MostraFalhaInutilizacao(const std::string& texto) {
  MessageDlg("Problemas ao inutilizar faixa de numeração!\r" + texto, mtError, {mbOK});
}
