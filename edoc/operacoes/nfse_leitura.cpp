#include "edoc/operacoes/nfse_leitura.h"

#include "edoc/operacoes/mdfe_leitura.h"
#include "edoc/retorno_edoc.h"

#include "platform/base/text.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// The text after `marcador` from `inicio` up to the next ")"; `fim` is left after it.
std::string Entre(std::string_view texto, std::string_view marcador, std::size_t inicio, std::size_t& fim) {
  const auto p = texto.find(marcador, inicio);
  if (p == std::string_view::npos) {
    fim = texto.size();
    return {};
  }
  const std::string_view resto = texto.substr(p + marcador.size());
  const auto ate = resto.find(')');
  fim = ate == std::string_view::npos ? texto.size() : p + marcador.size() + ate;
  return std::string(resto.substr(0, ate));
}

bool SoDigitos(const std::string& s) {
  if (s.empty() || s.size() > 15) return false;
  for (unsigned char c : s)
    if (!std::isdigit(c)) return false;
  return true;
}

}  // namespace

TRetornoManager LerRetornoNFSe(const std::string& linha, const std::string& delimitador) {
  // 1.
  TRetornoManager r = LerLinhaRetorno(ComCodigoVazio(linha, delimitador), delimitador, TAbaRetorno::NFSe);
  r.descricaoSituacao = r.situacao;
  // 2.
  const std::string id = Trim(r.chaveAcesso);
  if (SoDigitos(id)) r.id_documento = std::stod(id);
  // 3.
  const std::string s = UpperCase(Trim(r.situacao));
  if (s == "REGISTRADA" || s == "PENDENTE") r.situacao = std::string(1, 'D');
  // 4.
  if (Trim(r.descricaoRetorno).empty()) r.descricaoRetorno = r.descricaoSituacao;
  return r;
}

bool NfseEncontrada(const std::string& resposta) { return UpperCase(resposta).find("NENHUM") == std::string::npos; }

TRpsNFSe RpsNFSeExistente(const std::string& linha) {
  TRpsNFSe rps;
  std::size_t fim = 0;
  rps.Numero = Entre(linha, "rps(", 0, fim);
  std::size_t resto = 0;
  rps.Serie = Entre(linha, "série(", fim, resto);
  return rps;
}

bool NFSeJaExiste(const std::string& linha) {
  return UpperCase(linha).find("ESPDMANNFSEJAEXISTE") != std::string::npos;
}

std::optional<std::string> MotivoRetornoNFSeRecusado(const TRetornoManager& r, const std::vector<double>& notas) {
  const std::string id = Trim(r.chaveAcesso);
  if (!id.empty() && (!SoDigitos(id) || std::find(notas.begin(), notas.end(), r.id_documento) == notas.end()))
    return "o retorno é de outra nota (código de integração " + id.substr(0, 60) + ")";
  if (id.empty() && !Trim(r.situacao).empty()) return "o retorno não traz o código de integração da nota";
  if (r.situacao == "A") {
    const std::string protocolo = Trim(r.protocolo);
    if (protocolo.empty() || protocolo.find_first_not_of("0123456789") != std::string::npos ||
        protocolo.find_first_not_of('0') == std::string::npos)
      return "a autorização não traz o número do protocolo";
  }
  if (!r.xmlDestinatario.empty()) return "o XML do retorno não é um XML válido deste documento";
  return std::nullopt;
}
