/*
 * Cuts fields, keys and status words out of the document server's text answers by searching for
 * markers and delimiters, with no state kept between calls. Field access rests on CampoEDoc and
 * the cancellation split on the CT-e reader, so a change there also changes these readings. The
 * status reader works from left to right, each cut starting from what the previous one left, so
 * its steps cannot be reordered.
 */
#include "edoc/operacoes/mdfe_leitura.h"

#include "core/edoc_conexao.h"

#include "edoc/operacoes/cte_leitura.h"

#include "platform/base/text.h"

namespace {

// What follows `marcador` (the whole text when it is missing).
std::string Depois(const std::string& texto, const std::string& marcador) {
  const auto p = texto.find(marcador);
  return p == std::string::npos ? texto : texto.substr(p + marcador.size());
}

// The text before `fim`, with "|" and ";" as blanks, trimmed.
std::string Antes(const std::string& texto, const std::string& fim) {
  std::string s = texto.substr(0, texto.find(fim));
  for (char& c : s)
    if (c == '|' || c == ';') c = ' ';
  return Trim(s);
}

}  // namespace

std::string CampoMDFe(const std::string& linha, const std::string& delimitador, int indice) {
  return CampoEDoc(linha, delimitador, indice + 1);
}

std::string ComCodigoVazio(const std::string& linha, const std::string& delimitador) {
  if (delimitador.empty()) return linha;
  const auto primeiro = linha.find(delimitador);
  if (primeiro == std::string::npos) return linha;
  const auto segundo = linha.find(delimitador, primeiro + delimitador.size());
  if (segundo == std::string::npos) return linha + delimitador;
  // With ";" the line "K;P;X" becomes "K;P;;X", the new empty field standing third.
  return linha.substr(0, segundo) + delimitador + linha.substr(segundo);
}

std::string ChaveRespostaEnvioMDFe(const std::string& original, const std::string& delimitador) {
  std::string linha = original;
  if (linha.find("999") == std::string::npos && UpperCase(linha).find("CONTINGÊNCIA") == std::string::npos) {
    const auto p = delimitador.empty() ? std::string::npos : linha.find(delimitador);
    // The first field is dropped, so a line without the delimiter ends up with an empty key.
    linha = p == std::string::npos ? std::string() : linha.substr(p + delimitador.size());
  }
  return Trim(CampoMDFe(linha, delimitador, 0));
}

TStatusMDFe LerTextoStatusMDFe(const std::string& retorno) {
  TStatusMDFe s;
  // 1.
  std::string resto = Depois(retorno, "AMBIENTE=");
  s.Ambiente = Antes(resto, "MODOATUAL");
  // 2. Only the exact "Normal" is the normal mode.
  resto = Depois(resto, "MODOATUAL=");
  // Six characters isolate the word itself; "NORMAL" in capitals is also found but fails the exact
  // comparison below.
  const std::string modo =
      Trim(resto.substr(0, UpperCase(resto.substr(0, 10)).find("NORMAL") != std::string::npos ? 6 : 12));
  s.Normal = modo == "Normal";
  // 3. "NORMAL=" and the four characters behind it go.
  const auto p = resto.find("NORMAL=");
  // Eleven is the marker's seven characters plus four; a shorter rest gives an empty text instead
  // of an exception from substr.
  if (p != std::string::npos) resto = p + 11 <= resto.size() ? resto.substr(p + 11) : std::string();
  s.Sefaz = Antes(resto, "[Estatística]");
  return s;
}

TRetornoCancelamentoMDFe LerRetornoCancelamentoMDFe(const std::string& retorno, const std::string& delimitador) {
  const TRetornoCancelamentoCTe lido = LerRetornoCancelamentoCTe(retorno, delimitador);
  return {lido.Protocolo, lido.Codigo, lido.Mensagem};
}

std::string XmlCancelamentoMDFe(const std::string& resposta) { return CortaXMLCampo(resposta, "</procCancMDFe>"); }
