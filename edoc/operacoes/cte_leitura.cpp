#include "edoc/operacoes/cte_leitura.h"

#include "core/edoc_conexao.h"

#include "platform/base/text.h"

std::string CortaXMLCampo(std::string_view campo, std::string_view fim) {
  if (campo.size() <= 9 || fim.empty()) return {};
  const std::string_view resto = campo.substr(9);
  const auto p = resto.find(fim);
  return p == std::string_view::npos ? std::string() : std::string(resto.substr(0, p + fim.size()));
}

int EntradaModoStatusCTe(std::string_view retorno) {
  constexpr std::string_view marca = "MODOATUAL=";
  const std::size_t p = retorno.find(marca);
  if (p == std::string_view::npos) return -1;
  const std::string_view resto = retorno.substr(p + marca.size());
  const std::string inicio = UpperCase(std::string(resto.substr(0, 10)));
  std::size_t tamanho = 0;
  if (inicio.find("NORMAL") != std::string::npos)
    tamanho = 6;
  else if (inicio.find("FSDA") != std::string::npos)
    tamanho = 4;
  else if (inicio.find("SVCRS") != std::string::npos || inicio.find("SVCSP") != std::string::npos)
    tamanho = 5;
  const std::string palavra = Trim(std::string(resto.substr(0, tamanho)));
  if (palavra == "Normal") return 0;
  if (palavra == "FSDA") return 1;
  if (palavra == "SVCRS") return 2;
  if (palavra == "SVCSP") return 3;
  return -1;
}

int CodigoServicoParalisado(std::string_view resposta) {
  if (UpperCase(std::string(resposta)).find("PARALISADO") == std::string::npos) return 0;
  if (resposta.find("108") != std::string_view::npos) return 108;
  if (resposta.find("109") != std::string_view::npos) return 109;
  return 0;
}

TRetornoCancelamentoCTe LerRetornoCancelamentoCTe(std::string_view retorno, std::string_view delimitador) {
  // Split with nothing, the whole answer would pass for a protocol: the settings' refusal instead.
  ExigeDelimitadorEDoc(delimitador);
  TRetornoCancelamentoCTe r;
  const std::size_t p1 = retorno.find(delimitador);
  r.Protocolo = std::string(retorno.substr(0, p1));
  if (p1 == std::string_view::npos) return r;
  const std::string_view resto = retorno.substr(p1 + delimitador.size());
  const std::size_t p2 = resto.find(delimitador);
  r.Codigo = Trim(std::string(resto.substr(0, p2)));
  if (p2 != std::string_view::npos)
    r.Mensagem = TextoLimitadoEDoc(std::string(resto.substr(p2 + delimitador.size(), kLimiteTextoExcecao * 4 + 8)));
  return r;
}
