#include "core/servidor_edoc.h"

#include "core/shell_files.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/dataset.h"
#include "platform/db/field_values.h"
#include "platform/net/screen_http.h"
#include "platform/soap/base64.h"

#include <fcntl.h>
#include <unistd.h>

std::vector<std::string> TRespostaEDoc::Linhas(std::size_t maximo) const {
  std::vector<std::string> linhas;
  std::size_t inicio = 0;
  while (inicio <= texto_.size() && linhas.size() < maximo) {
    // Split as a string list splits a text: at CR, LF or CR LF.
    const std::size_t fim = texto_.find_first_of("\r\n", inicio);
    const std::string_view texto(texto_);
    const std::string linha = Trim(texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
    if (!linha.empty()) linhas.push_back(linha);
    if (fim == std::string::npos) break;
    inicio = fim + 1;
  }
  return linhas;
}

TConfiguracaoEDoc ConfiguracaoEDoc(const TDataSet& parametros, std::string_view familia, bool Apara) {
  const std::string f(familia);
  const auto valor = [&](const std::string& coluna) {
    return Apara ? Trim(Texto(parametros, coluna)) : Texto(parametros, coluna);
  };
  TConfiguracaoEDoc c;
  c.Host = valor(f + "HOST");
  c.Porta = valor(f + "PORTA");
  c.Grupo = valor(f + "GRUPO");
  c.Usuario = valor(f + "USUARIO");
  c.Senha = valor(f + "SENHA");
  if (parametros.FindField("EDOC_DELIMITADOR")) c.Delimitador = valor("EDOC_DELIMITADOR");
  c.Cnpj = valor("CNPJ");
  return c;
}

std::vector<std::string> ConfiguracoesFaltando(const TDataSet& parametros, std::string_view familia,
                                               TFaltaConfiguracao Regra) {
  static constexpr std::pair<const char*, const char*> exigidos[] = {
      {"HOST", "Atenção! Host não configurado!"},   {"PORTA", "Atenção! Porta não configurada!"},
      {"GRUPO", "Atenção! Grupo não configurado!"}, {"USUARIO", "Atenção! Usuario não configurado!"},
      {"SENHA", "Atenção! Senha não configurada!"}, {nullptr, "Atenção! Delimitador não configurado!"}};
  std::vector<std::string> faltando;
  for (const auto& [nome, mensagem] : exigidos) {
    const std::string coluna = nome ? std::string(familia) + nome : "EDOC_DELIMITADOR";
    const bool falta = parametros.IsEmpty() ||
                       (Regra == TFaltaConfiguracao::Nula ? parametros.FieldByName(coluna).IsNull()
                                                          : Trim(parametros.FieldByName(coluna).AsString()).empty());
    if (falta) faltando.emplace_back(mensagem);
  }
  return faltando;
}

bool TRespostaEDoc::Menciona(std::string_view palavra) const {
  return MaiusculasAscii(texto_).find(MaiusculasAscii(palavra)) != std::string::npos;
}

std::string TRespostaEDoc::TextoApos(int campos) const {
  ExigeDelimitadorEDoc(delimitador_);
  std::string resto = texto_;
  for (int i = 0; i < campos; ++i) {
    const std::size_t p = resto.find(delimitador_);
    if (p != std::string::npos) resto.erase(0, p + delimitador_.size());
  }
  return resto;
}

bool TRespostaEDoc::TemCodigo(std::string_view codigo) const {
  ExigeDelimitadorEDoc(delimitador_);
  return texto_.find(std::string(codigo) + delimitador_) != std::string::npos;
}

std::string TRespostaEDoc::XmlApos(std::string_view marcador, std::string_view fim) const {
  const std::size_t p = texto_.find(marcador);
  if (p == std::string::npos) return {};
  std::size_t inicio = p + marcador.size();
  while (inicio < texto_.size() && texto_[inicio] == ' ') ++inicio;
  const std::size_t f = texto_.find(fim, inicio);
  if (f == std::string::npos) return {};
  return texto_.substr(inicio, f + fim.size() - inicio);
}

std::string TServidorEDoc::Endereco() const {
  const std::string host = Trim(c_.Host);
  return (host.rfind("http://", 0) == 0 || host.rfind("https://", 0) == 0 ? host : "http://" + host) + ":" + c_.Porta;
}

namespace {

// An error status is the server's answer when it carries its exception; otherwise a failure.
TRespostaEDoc Resposta(const THttpResponse& r, const std::string& delimitador) {
  if (!r.IsSuccess() && !ExcecaoEDoc(r.Body))
    throw ENetError("O Manager eDoc respondeu com erro (HTTP " + std::to_string(r.StatusCode) + ").", r.StatusCode);
  return TRespostaEDoc(r.Body, delimitador);
}

}  // namespace

THttpHeader TServidorEDoc::Cookie() const {
  return {"Cookie", LinhaCookieEDoc(c_.Cnpj, c_.Grupo, c_.Usuario, c_.Senha)};
}

std::vector<THttpHeader> TServidorEDoc::Autenticacao() const {
  if (!c_.AutenticacaoBasica) return {Cookie()};
  return {{"encode", "true"},
          {"cnpj", c_.Cnpj},
          {"grupo", c_.Grupo},
          {"Authorization", "Basic " + EncodeBase64(c_.Usuario + ":" + c_.Senha)}};
}

THttpRequest TServidorEDoc::Pedido(std::string metodo, const std::string& caminho) const {
  THttpRequest pedido;
  pedido.Method = std::move(metodo);
  pedido.Url = Endereco() + caminho;
  pedido.Headers = Autenticacao();
  pedido.Headers.push_back({"Accept", "text/html, */*"});
  pedido.ConnectTimeoutMs = c_.ConexaoMs;
  pedido.TimeoutMs = c_.TempoLimiteMs;
  return pedido;
}

TRespostaEDoc TServidorEDoc::Get(const std::string& caminho) const {
  return Resposta(THttpClient().Send(Pedido("GET", caminho)), c_.Delimitador);
}

TRespostaEDoc TServidorEDoc::Post(const std::string& caminho, const std::string& corpo) const {
  THttpRequest pedido = Pedido("POST", caminho);
  pedido.Headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
  pedido.Body = corpo;
  return Resposta(THttpClient().Send(pedido), c_.Delimitador);
}

TRespostaEDoc TServidorEDoc::Post(const std::string& caminho, const std::vector<std::string>& campos) const {
  return Post(caminho, TIdHTTP::CorpoFormulario(campos));
}

std::string TServidorEDoc::Busca(const std::string& endereco, const std::string& oQue) const {
  const std::string url = Trim(endereco);
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
    throw Exception("Endereço do " + oQue + " inválido devolvido pelo Manager eDoc.");
  THttpRequest pedido;
  pedido.Url = url;
  pedido.ConnectTimeoutMs = c_.ConexaoMs;
  pedido.TimeoutMs = c_.TempoLimiteMs;
  pedido.MaxResponseBytes = kDefaultMaxResponseBytes;
  THttpResponse resposta = THttpClient().Send(pedido);
  if (!resposta.IsSuccess())
    throw ENetError("O Manager eDoc não entregou o " + oQue + " (HTTP " + std::to_string(resposta.StatusCode) + ").",
                    resposta.StatusCode);
  return std::move(resposta.Body);
}

namespace {

std::filesystem::path GravaPrivado(const std::string& nome, const std::string& corpo) {
  const std::filesystem::path arquivo = PastaTemporariaPrivada() / nome;
  std::error_code ignorado;
  std::filesystem::remove(arquivo, ignorado);  // a file or a link: the link itself goes
  const int fd = ::open(arquivo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw Exception("Não foi possível criar o arquivo " + nome);
  std::size_t escrito = 0;
  while (escrito < corpo.size()) {
    const ssize_t n = ::write(fd, corpo.data() + escrito, corpo.size() - escrito);
    if (n <= 0) {
      ::close(fd);
      throw Exception("Não foi possível gravar o arquivo " + nome);
    }
    escrito += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) throw Exception("Não foi possível gravar o arquivo " + nome);
  return arquivo;
}

void ConfereNome(const std::string& nome) {
  if (nome.empty() || nome == "." || nome == ".." || nome.find('/') != std::string::npos)
    throw Exception("Nome de arquivo inválido para o download do Manager eDoc.");
}

// A PDF's header opens its first kilobyte.
bool CorpoPdf(const std::string& corpo) {
  const std::size_t p = corpo.find("%PDF-");
  return p != std::string::npos && p < 1024;
}

}  // namespace

std::filesystem::path TServidorEDoc::Baixa(const std::string& endereco, const std::string& nome) const {
  ConfereNome(nome);
  return GravaPrivado(nome, Busca(endereco));
}

std::filesystem::path TServidorEDoc::BaixaPdf(const std::string& endereco, const std::string& nome) const {
  ConfereNome(nome);
  const std::string corpo = Busca(endereco, "PDF");
  if (!CorpoPdf(corpo)) throw Exception("O Manager eDoc não entregou um PDF para este documento.");
  return GravaPrivado(nome, corpo);
}
