/*
 * Decides whether a note's access key may be stored: it asks the XML-database service for the
 * key's situation and turns the answer into a verdict, a status line and two icons. A query that
 * finds nothing leads to a synchronisation request to the document server, whose answer 137 or 138
 * leads back to the query. SincronizaTecnoSpeed, shared by both methods, ends that circle at the
 * second miss. Company settings are read again before each exchange, so Empresa and the note's
 * fields must be filled first.
 */
#include "receipt/consulta_chave_acesso.h"

#include "core/caminhos_edoc.h"
#include "core/module_query.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/message_box.h"

#include <cctype>

namespace {

// The form's own URL encoding: letters, digits and !$'()*-.@_ stay, a space is "+", every
// other byte "%XX".
std::string CodificaUrl(const std::string& texto) {
  static const std::string mantidos = "!$'()*-.@_";
  std::string saida;
  // Unsigned, because a negative char is out of range for isalnum and would index the hex digits
  // below zero.
  for (unsigned char c : texto) {
    if (std::isalnum(c) || mantidos.find(static_cast<char>(c)) != std::string::npos)
      saida += static_cast<char>(c);
    else if (c == ' ')
      saida += '+';
    else {
      // High half, then low half: "=" is 3D, so "Documento=dfe" becomes "Documento%3Ddfe".
      saida += '%';
      saida += "0123456789ABCDEF"[c >> 4];
      saida += "0123456789ABCDEF"[c & 15];
    }
  }
  return saida;
}

void Substitui(std::string& texto, const std::string& de, const std::string& para) {
  // An empty text is found at every position, so the loop below would not end.
  if (de.empty()) return;
  // Resumes after the inserted text, so a replacement that contains the searched text is not
  // replaced again.
  for (size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size()))
    texto.replace(p, de.size(), para);
}

bool SoDigitos(const std::string& texto) {
  if (texto.empty()) return false;
  for (unsigned char c : texto)
    if (!std::isdigit(c)) return false;
  return true;
}

}  // namespace

void TConsultaChaveAcesso::Status(std::string texto, TColor cor) {
  StatusTexto = std::move(texto);
  StatusCor = cor;
  StatusVisivel = true;
}

void TConsultaChaveAcesso::carregaParametrosManager() {
  // The LEFT JOIN keeps the company's row, and so its CNPJ for the error text, when it has no
  // parameters.
  std::unique_ptr<TQuery> q = NovaConsulta(
      "SELECT /*PRG #1754*/ P.XML_USUARIO, P.XML_HOST, P.XML_PORTA, P.XML_GRUPO, P.XML_SENHA, P.EDOC_DELIMITADOR,\n"
      "       NORVA.SO_NUMERO(E.CGC) CNPJ\n"
      "  FROM NORVA_FIS.EMPRESA E LEFT JOIN NORVA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
      " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  q->ParamByName("CODIGO_EMPRESA").SetAsInteger(Empresa);
  q->Open();
  // Every missing setting is told in the status; a blank one counts as missing.
  TConfiguracaoEDoc c = q->IsEmpty() ? TConfiguracaoEDoc{} : ConfiguracaoEDoc(*q, "XML_", true);
  // Copied before c is moved into Servidor at the end.
  grupo_ = c.Grupo;
  delimitador_ = c.Delimitador;
  cnpj_ = c.Cnpj;
  const auto faltando = ConfiguracoesFaltando(*q, "XML_", TFaltaConfiguracao::EmBranco);
  for (const std::string& mensagem : faltando) Status(mensagem, clRed);
  if (!faltando.empty()) throw Exception("Atenção! Host não configurado para CNPJ " + cnpj_);
  Servidor.emplace(std::move(c));
}

void TConsultaChaveAcesso::sincronizaManagerSefaz() {
  IconeErro = IconeOk = false;
  StatusVisivel = true;
  carregaParametrosManager();
  ErroChaveAcessoSefaz = "NÃO LOCALIZADA";
  Status("Enviando solicitação a Sefaz...(esse processo demora um pouco)", clBlack);
  const TRespostaEDoc resposta = Servidor->Post(CaminhoEDoc("nfe/envia"), "arquivo=" + CodificaUrl("Documento=dfe"));
  // Set before the key is queried again: a miss there must give up, not synchronise once more.
  SincronizaTecnoSpeed = 1;
  std::string texto = resposta.Texto();
  if (resposta.TemCodigo("138")) {
    Status("Existem mais documentos, por favor repita a operação.", clRed);
    consultaSituacaoSefaz();
  } else if (resposta.TemCodigo("137")) {
    Status("Sincronismo OK. Não existem mais documentos para sincronizar.", clBlue);
    consultaSituacaoSefaz();
  } else if (resposta.TemCodigo("656")) {
    Status("Consumo indevido, tente mais tarde.", clRed);
  } else {
    if (resposta.Excecao())
      Substitui(texto, "EXCEPTION,EspdAPIWebAuthenticationException,", "");
    else
      Substitui(texto, delimitador_, "\n");
    Status(texto, clRed);
    IconeErro = true;
    IconeOk = false;
  }
}

void TConsultaChaveAcesso::consultaSituacaoSefaz() {
  const std::string chave = Trim(Chave);
  // The key is pasted into the search text below, so only digits go on; otherwise verdict and
  // icons stay as they were.
  if (!SoDigitos(chave)) return;
  carregaParametrosManager();
  std::unique_ptr<ITevra> servico = Servico();
  const bool periodoDaNota = DataEntrada != 0 && DataEmissao != 0;
  // Without both dates the search starts 15 days before the entry: 03/12/2026 gives 18/11/2026.
  const TDateTime inicio = periodoDaNota ? DataEmissao : DataEntrada - 15;
  const NFeStructArray notas =
      servico->ConsultaNotasDestinadas(grupo_, cnpj_, FormatDateTime("dd/mm/yyyy", inicio),
                                       FormatDateTime("dd/mm/yyyy", DataEntrada), 50, " chave like '" + chave + "'");
  for (const NFeStruct& nota : notas) {
    if (Trim(nota.chave) != chave) continue;
    // Every situation but AUTORIZADA, DENEGADA included, shows the same status line; the exact
    // word goes to the verdict.
    if (nota.situacao != "AUTORIZADA") {
      Status("Nota Cancelada na SEFAZ!", clRed);
      IconeErro = true;
      IconeOk = false;
      ErroChaveAcessoSefaz = nota.situacao;
      MessageDlg(
          "Não é permitido gravar essa Nota pois ela se encontra " + nota.situacao + " na SEFAZ! Por favor, verifique!",
          mtError, {mbOK});
    } else {
      StatusVisivel = false;
      IconeErro = false;
      IconeOk = true;
      ErroChaveAcessoSefaz = "N";
    }
  }
  if (!notas.empty()) return;
  if (SincronizaTecnoSpeed == 1) {
    Status("Nota não localizada na SEFAZ! Tente a opção Sincronizar!", clRed);
    IconeErro = true;
    IconeOk = false;
    MessageDlg(
        "Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\n"
        "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\n"
        "\"Sincronizar com SEFAZ\" e repita a operação! ",
        mtError, {mbOK});
    ErroChaveAcessoSefaz = "NÃO LOCALIZADA";
    // Lets a later check synchronise again.
    SincronizaTecnoSpeed = 0;
  } else {
    sincronizaManagerSefaz();
  }
}
