/*
 * Builds the login cookie and takes delimited server answers apart. The field splitters refuse an
 * empty delimiter, while the error-text routine accepts one and treats the answer as a single
 * piece. Large answers are scanned in place where possible, and text meant for the log is cut to a
 * limit.
 */
#include "core/edoc_conexao.h"

#include "platform/base/exceptions.h"

#include <algorithm>

// Bytes of accented UTF-8 letters pass unchanged and the length stays the same.
std::string MaiusculasAscii(std::string_view texto) {
  std::string saida(texto);
  for (char& c : saida)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return saida;
}

std::string LinhaCookieEDoc(std::string_view cnpj, std::string_view grupo, std::string_view usuario,
                            std::string_view senha) {
  std::string linha = "ManagerAPIWeb=cnpj=";
  linha.append(cnpj).append("&grupo=").append(grupo).append("&usuario=").append(usuario);
  linha.append("&senha=").append(senha).append(";");
  return linha;
}

void ExigeDelimitadorEDoc(std::string_view delimitador) {
  // An empty delimiter matches at every position, so the splitters would never advance.
  if (delimitador.empty()) throw Exception(kDelimitadorNaoConfigurado);
}

// The fields are views into `linha` and are valid only while its text lives. "a;b;;c" cut by ";"
// with a maximum of 3 gives "a", "b" and "", starting at 0, 2 and 4.
TCamposEDoc CortaCamposEDoc(std::string_view linha, std::string_view delimitador, std::size_t maximo) {
  ExigeDelimitadorEDoc(delimitador);
  TCamposEDoc c;
  std::size_t inicio = 0;
  while (c.campos.size() < maximo) {
    const std::size_t p = linha.find(delimitador, inicio);
    c.inicios.push_back(inicio);
    // The last field runs to the end of the line; after a trailing delimiter it is empty.
    if (p == std::string_view::npos) {
      c.campos.push_back(linha.substr(inicio));
      break;
    }
    c.campos.push_back(linha.substr(inicio, p - inicio));
    inicio = p + delimitador.size();
  }
  return c;
}

std::string CampoEDoc(std::string_view linha, std::string_view delimitador, int numero) {
  ExigeDelimitadorEDoc(delimitador);
  if (numero < 1) return {};
  std::size_t inicio = 0;
  for (int i = 1; i < numero; ++i) {
    const std::size_t p = linha.find(delimitador, inicio);
    // A missing field and an empty one look the same to the caller.
    if (p == std::string_view::npos) return {};
    inicio = p + delimitador.size();
  }
  const std::size_t fim = linha.find(delimitador, inicio);
  return std::string(linha.substr(inicio, fim == std::string_view::npos ? std::string_view::npos : fim - inicio));
}

bool ExcecaoEDoc(std::string_view resposta) {
  // Compared in place: a large answer is not copied to be upper-cased.
  constexpr std::string_view palavra = "EXCEPTION";
  const auto igual = [](char a, char b) { return (a >= 'a' && a <= 'z' ? static_cast<char>(a - 'a' + 'A') : a) == b; };
  return std::search(resposta.begin(), resposta.end(), palavra.begin(), palavra.end(), igual) != resposta.end();
}

std::string TextoLimitadoEDoc(std::string texto, std::size_t limite) {
  std::size_t caracteres = 0;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    // UTF-8 continuation bytes do not count as characters.
    if ((static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80) continue;
    // The cut falls on the first byte of the character after the limit, so none is split: "açb"
    // with limit 2 gives "aç…".
    if (caracteres++ == limite) {
      texto.resize(i);
      return texto + "…";
    }
  }
  return texto;
}

std::string TextoExcecaoEDoc(std::string_view resposta, std::string_view delimitador) {
  std::string_view resto = resposta;
  const std::size_t primeiro = delimitador.empty() ? std::string_view::npos : resto.find(delimitador);
  if (primeiro != std::string_view::npos) resto.remove_prefix(primeiro + delimitador.size());
  // Only what the log shows is copied: a huge answer costs no second copy of itself.
  constexpr std::size_t janela = kLimiteTextoExcecao * 4 + 8;  // bytes enough for the characters shown
  const std::size_t segundo = delimitador.empty() ? std::string_view::npos : resto.find(delimitador);
  std::string texto;
  if (segundo == std::string_view::npos) {
    texto = " " + std::string(resto.substr(0, janela));
  } else {
    texto = std::string(resto.substr(0, std::min(segundo, janela)));
    // When the first part fills the window, the second would fall beyond the cut anyway. Later
    // delimiters stay: "A|B|C|D" gives "B C|D".
    if (texto.size() < janela) texto += " " + std::string(resto.substr(segundo + delimitador.size(), janela));
  }
  return TextoLimitadoEDoc(std::move(texto));
}

std::optional<std::string> CertificadoVencidoEDoc(std::string_view resposta) {
  // The position found in the folded copy is valid in the original because folding keeps the
  // length.
  const std::size_t p = MaiusculasAscii(resposta).find("CERTIFICADO VENCIDO EM");
  if (p == std::string::npos) return std::nullopt;
  // The count is in bytes: 22 for the phrase and up to 21 after it.
  return "Atenção! " + std::string(resposta.substr(p, 43));
}
