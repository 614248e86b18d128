#pragma once
// The document server (Manager eDoc) as a caller talks to it: the company's settings, the
// cookie that alone carries the password, form posts and queries, one reader of the answers
// and the capped download into the user's private temporary folder.
#include "core/edoc_conexao.h"
#include "platform/net/http_client.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TDataSet;

struct TConfiguracaoEDoc {
  std::string Host{}, Porta{}, Grupo{}, Usuario{}, Senha{}, Delimitador{}, Cnpj{};
  long ConexaoMs = 10000;
  long TempoLimiteMs = 120000;  // the whole exchange
  // The XML download's form: the user and password in Basic authentication and the company
  // in "encode"/"cnpj"/"grupo" headers, in place of the cookie.
  bool AutenticacaoBasica = false;
};

// The company's settings of one family of parameters ("EDOC_" or "XML_": its HOST, PORTA,
// GRUPO, USUARIO and SENHA), with CNPJ and, when the row has it, EDOC_DELIMITADOR.
// Trimmed when `Apara`: a reader that counts blank settings as missing takes them trimmed.
TConfiguracaoEDoc ConfiguracaoEDoc(const TDataSet& parametros, std::string_view familia, bool Apara = false);

// How a reader counts a setting as missing: Null only (an empty text passes), or blank once
// trimmed.
enum class TFaltaConfiguracao { Nula, EmBranco };

// The messages of the family's settings that are missing ("Atenção! Host não configurado!" …,
// the delimiter EDOC_DELIMITADOR for every family), in the order the screens check them; a
// reader without a row misses them all. Empty when nothing is missing.
std::vector<std::string> ConfiguracoesFaltando(const TDataSet& parametros, std::string_view familia,
                                               TFaltaConfiguracao Regra);

// One answer and its readings; a missing field or marker gives an empty piece.
class TRespostaEDoc {
public:
  TRespostaEDoc(std::string texto, std::string delimitador)
      : texto_(std::move(texto)), delimitador_(std::move(delimitador)) {}
  const std::string& Texto() const { return texto_; }
  // The answer's first `maximo` lines that are not blank, trimmed: a batch answers one line per
  // note, and a batch holds at most kLinhasLoteEDoc notes.
  static constexpr std::size_t kLinhasLoteEDoc = 50;
  std::vector<std::string> Linhas(std::size_t maximo = kLinhasLoteEDoc) const;
  // Field `numero` (from 1) of `linha`.
  std::string Campo(std::string_view linha, int numero) const { return CampoEDoc(linha, delimitador_, numero); }
  // "EXCEPTION" in any case, and the error text the server put with it.
  bool Excecao() const { return ExcecaoEDoc(texto_); }
  std::string TextoExcecao() const { return TextoExcecaoEDoc(texto_, delimitador_); }
  // The answer names `palavra` (ASCII letters in any case).
  bool Menciona(std::string_view palavra) const;
  // What follows the answer's first `campos` fields (the whole answer when it has fewer
  // delimiters: each missing one is skipped).
  std::string TextoApos(int campos) const;
  std::optional<std::string> CertificadoVencido() const { return CertificadoVencidoEDoc(texto_); }
  // The answer carries the return code as a field (the code, then the delimiter).
  bool TemCodigo(std::string_view codigo) const;
  // The XML after `marcador` up to and including `fim`; empty when either is missing.
  std::string XmlApos(std::string_view marcador, std::string_view fim) const;

private:
  std::string texto_;
  std::string delimitador_;
};

class TServidorEDoc {
public:
  explicit TServidorEDoc(TConfiguracaoEDoc configuracao) : c_(std::move(configuracao)) {}
  const TConfiguracaoEDoc& Configuracao() const { return c_; }
  // "http://host:porta"; a host that names its protocol keeps it.
  std::string Endereco() const;
  // The Cookie header; the password travels only here and is never logged.
  THttpHeader Cookie() const;
  // The authentication headers of every request: the cookie, or the Basic form's.
  std::vector<THttpHeader> Autenticacao() const;
  // A query (`caminho` with its query text) and a form post (`corpo` already form-encoded). An
  // error status without the server's exception in its body raises ENetError.
  TRespostaEDoc Get(const std::string& caminho) const;
  TRespostaEDoc Post(const std::string& caminho, const std::string& corpo) const;
  // A form post of "name=value" lines, joined as the screens' forms join them.
  TRespostaEDoc Post(const std::string& caminho, const std::vector<std::string>& campos) const;
  // The body of an address the server handed out, fetched over http or https only (64 MB at
  // most, a larger body refused), without the server's credentials; `oQue` names the file in
  // the refusals.
  std::string Busca(const std::string& endereco, const std::string& oQue = "arquivo") const;
  // That body into a new file `nome` (a bare file name) of the user's private temporary
  // folder; a file or link already there is removed first, and the new one is created
  // exclusively. The written path.
  std::filesystem::path Baixa(const std::string& endereco, const std::string& nome) const;
  // The same for a PDF: a body that is not one is refused before anything is written.
  std::filesystem::path BaixaPdf(const std::string& endereco, const std::string& nome) const;

private:
  THttpRequest Pedido(std::string metodo, const std::string& caminho) const;
  TConfiguracaoEDoc c_;
};
