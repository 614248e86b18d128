#include "sister_receipt/carta_correcao_texto.h"

#include "core/edoc_conexao.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/net/url_encode.h"

#include <algorithm>
#include <cctype>

namespace {

// The code point of the UTF-8 sequence at `i` and its length (a stray byte counts as itself).
std::pair<char32_t, std::size_t> CodePoint(std::string_view t, std::size_t i) {
  const auto b = static_cast<unsigned char>(t[i]);
  const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
  if (n == 1 || i + n > t.size()) return {b, 1};
  char32_t c = b & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
  return {c, n};
}

bool LetraAcentuada(char32_t c) { return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7); }

}  // namespace

std::string removeCaracteresEnter(std::string_view texto) {
  static const std::string_view simbolos = "<>!@#$%&*()_-+={}[]?;:,.|/*\"~^`";
  std::string saida;
  for (std::size_t i = 0; i < texto.size();) {
    const auto [c, n] = CodePoint(texto, i);
    if (c == U'ç') {
      saida += 'c';
    } else if (c == U'Ç') {
      saida += 'C';
    } else if (c == '\r') {
      saida += "  ";
    } else if (c < 0x80 ? (std::isalnum(static_cast<int>(c)) || c == ' ' ||
                           simbolos.find(static_cast<char>(c)) != std::string_view::npos)
                        : (LetraAcentuada(c) || c == U'¨' || c == U'´')) {
      saida.append(texto.substr(i, n));
    }
    i += n;
  }
  return Trim(saida);
}

std::string DataHoraEventoCCe(TDateTime momento) { return FormatDateTime("yyyy-mm-dd'T'hh:nn:ss", momento); }

std::vector<std::string> CamposEnvioCCe(std::string_view chave, std::string_view dhEvento, std::string_view orgao,
                                        int seqEvento, std::string_view correcao, std::string_view fuso) {
  std::vector<std::string> campos = {"DOCUMENTO=CCE",
                                     "chavenota=" + std::string(chave),
                                     "dhEvento=" + std::string(dhEvento),
                                     "orgao=" + std::string(orgao),
                                     "SeqEvento=" + std::to_string(seqEvento),
                                     "correcao=" + std::string(correcao),
                                     "lote=0",
                                     "fuso=" + std::string(fuso)};
  std::string texto;
  for (const std::string& c : campos) texto += (texto.empty() ? "" : "\r\n") + c;
  campos.push_back("arquivo=" + UrlEncode(texto));
  return campos;
}

std::string ConteudoEmailCCe(std::string_view email, std::string_view chave) {
  const std::pair<const char*, std::string> campos[] = {
      {"DOCUMENTO", "CCE"},
      {"EmailDestinatario", std::string(email)},
      {"ChaveNota", std::string(chave)},
      {"EmailCCo", ""},
      {"EmailCC", ""},
      {"Assunto", "Envio de Nota Fiscal Eletrônica"},
      {"Texto", "Segue em anexo o XML da Carta de Correção Eletrônica"},
      {"AnexaPDF", "1"}};
  std::string texto;
  for (const auto& [nome, valor] : campos)
    texto += (texto.empty() ? "" : "&") + std::string(nome) + "=" + UrlEncode(valor);
  return UrlEncode(texto);
}

TRetornoEnvioCCe LeRetornoEnvioCCe(std::string_view resposta, std::string_view delimitador) {
  TRetornoEnvioCCe r;
  r.Situacao = CampoEDoc(resposta, delimitador, 1);
  r.Texto = CampoEDoc(resposta, delimitador, 3);
  // What follows field 3: past the third delimiter.
  std::size_t pos = 0;
  for (int n = 0; n < 3 && pos != std::string_view::npos && !delimitador.empty(); ++n) {
    pos = resposta.find(delimitador, pos);
    if (pos != std::string_view::npos) pos += delimitador.size();
  }
  r.Resto = pos == std::string_view::npos || delimitador.empty() ? "" : std::string(resposta.substr(pos));
  if (r.Autorizada())
    r.Protocolo = CampoEDoc(resposta, delimitador, 2);
  else
    r.Situacao = r.Texto;
  return r;
}

int ProximoEventoCCe(int maiorGravado, int rejeitadoDuplicado) {
  return std::max(maiorGravado + 1, rejeitadoDuplicado > 0 ? rejeitadoDuplicado + 1 : 0);
}

std::string TextoExcecaoCCe(std::string_view resposta, std::string_view delimitador) {
  std::string_view resto = resposta;
  for (int n = 0; n < 2 && !delimitador.empty(); ++n) {
    const std::size_t pos = resto.find(delimitador);
    if (pos == std::string_view::npos) break;
    resto = resto.substr(pos + delimitador.size());
  }
  return std::string(resto);
}

TRetornoConsultaCCe LeRetornoConsultaCCe(std::string_view resposta, std::string_view delimitador) {
  return {CampoEDoc(resposta, delimitador, 3), CampoEDoc(resposta, delimitador, 4)};
}

std::vector<std::string> ImpressorasEDoc(std::string_view lista) {
  std::vector<std::string> nomes;
  for (std::size_t inicio = 0; inicio <= lista.size();) {
    const std::size_t fim = std::min(lista.find(';', inicio), lista.size());
    std::string nome = Trim(lista.substr(inicio, fim - inicio));
    if (!nome.empty()) nomes.push_back(std::move(nome));
    inicio = fim + 1;
  }
  return nomes;
}
