#include "platform/db/pg_error_text.h"

#include <cctype>

namespace {

// The first text between double quotes after `depois` in the message; empty when none.
std::string Citado(std::string_view mensagem, std::string_view depois = {}) {
  std::size_t inicio = depois.empty() ? 0 : mensagem.find(depois);
  if (inicio == std::string_view::npos) return {};
  inicio = mensagem.find('"', inicio + depois.size());
  if (inicio == std::string_view::npos) return {};
  const std::size_t fim = mensagem.find('"', inicio + 1);
  if (fim == std::string_view::npos) return {};
  return std::string(mensagem.substr(inicio + 1, fim - inicio - 1));
}

// The size in "character varying(20)".
std::string Tamanho(std::string_view mensagem) {
  const std::size_t abre = mensagem.rfind('(');
  const std::size_t fecha = mensagem.rfind(')');
  if (abre == std::string_view::npos || fecha == std::string_view::npos || fecha <= abre + 1) return {};
  const std::string_view n = mensagem.substr(abre + 1, fecha - abre - 1);
  return n.find_first_not_of("0123456789") == std::string_view::npos ? std::string(n) : std::string();
}

// The last text between double quotes in the message; empty when none.
std::string UltimoCitado(std::string_view mensagem) {
  const std::size_t fim = mensagem.rfind('"');
  if (fim == std::string_view::npos || fim == 0) return {};
  const std::size_t inicio = mensagem.rfind('"', fim - 1);
  if (inicio == std::string_view::npos) return {};
  return std::string(mensagem.substr(inicio + 1, fim - inicio - 1));
}

std::string Maiusculas(std::string texto) {
  for (char& c : texto) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return texto;
}

}  // namespace

std::string TextoErroPostgres(std::string_view sqlState, std::string_view mensagem, std::string_view coluna,
                              std::string_view primeiroErro) {
  if (sqlState == "22001") {
    std::string nome(coluna);
    if (nome.empty()) nome = Citado(mensagem, "column");
    const std::string tamanho = Tamanho(mensagem);
    std::string texto = nome.empty() ? "O valor informado é maior do que o campo permite"
                                     : "O valor informado para o campo " + nome + " é maior do que ele permite";
    if (!tamanho.empty()) texto += " (máximo de " + tamanho + " caracteres)";
    return texto + ".";
  }
  if (sqlState == "22007" || sqlState == "22008") {
    const std::string valor = Citado(mensagem);
    std::string texto = sqlState == "22007" ? "Data ou hora inválida" : "Data ou hora fora dos limites válidos";
    if (!valor.empty()) texto += ": \"" + valor + "\"";
    return texto + ".";
  }
  if (sqlState == "23503") {
    // A row others still point to ("update or delete on table ... on table <child>"), or a
    // code that points to no row. The constraint stays named in parentheses, where the error
    // box's lookup of the firm's own wording finds it.
    const std::string restricao = Citado(mensagem, "constraint");
    const std::string sufixo = restricao.empty() ? "." : " (" + restricao + ").";
    if (mensagem.starts_with("update or delete")) {
      const std::string filha = UltimoCitado(mensagem);
      return filha.empty() || filha == restricao
                 ? "O registro não pode ser excluído: há registros ligados a ele" + sufixo
                 : "O registro não pode ser excluído: há registros de " + Maiusculas(filha) + " ligados a ele" + sufixo;
    }
    return "O registro faz referência a um código que não está cadastrado" + sufixo;
  }
  if (sqlState == "25P02") {
    const std::string texto = "A operação não foi realizada porque um erro anterior interrompeu a transação";
    return primeiroErro.empty() ? texto + "." : texto + ". Primeiro erro: " + std::string(primeiroErro);
  }
  return std::string(mensagem);
}
