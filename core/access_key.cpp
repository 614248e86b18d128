/*
 * Compares the fields packed inside an access key with the note as typed. Divergencias gives a
 * single reason for a malformed key, because the slicing after it needs 44 plain digits; beyond
 * that point it gathers each mismatch instead of stopping at the first. ValidaChaveAcesso frames
 * those reasons as one message.
 */
#include "core/access_key.h"

#include <algorithm>
#include <vector>

#include "core/check_digits.h"
#include "core/text_routines.h"
#include "platform/base/text.h"

namespace {

bool SoDigitos(const std::string& texto) {
  return std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits `inicio`..`inicio + tamanho - 1` (1-based) of an all-digit key.
long long Trecho(const std::string& chave, std::size_t inicio, std::size_t tamanho) {
  return std::stoll(chave.substr(inicio - 1, tamanho));
}

// An 11-digit CPF gains three leading zeros to match the key's 14-digit emitter field; longer
// input is left uncut.
std::string Documento14(const std::string& documento) {
  std::string digitos = ApenasDigitos(documento);
  if (digitos.size() < 14) digitos.insert(0, 14 - digitos.size(), '0');
  return digitos;
}

std::vector<std::string> Divergencias(const std::string& Chave, int UF, const std::string& CNPJ, TDateTime Emissao,
                                      int Modelo, int Serie, int Numero, const std::string& CNPJ2) {
  // Characters, not bytes: a typed accented letter is one wrong character of the key.
  if (Length(Chave) != 44) return {"Chave de Acesso deve possuir 44 dígitos"};
  // SoDigitos comes first so that the modulo runs on digits only. It also rejects multi-byte
  // characters, so byte offsets equal digit positions from here on.
  if (!SoDigitos(Chave) || DigitoModulo(Chave.substr(0, 43), 11) != Chave[43] - '0')
    return {"Chave de Acesso Inválida!"};
  std::vector<std::string> linhas;
  if (Trecho(Chave, 1, 2) != UF) linhas.push_back("   Estado inválido");
  // The key holds two year digits: 2024 is compared as 24, and the century goes unchecked.
  if (Trecho(Chave, 3, 2) != YearOf(Emissao) % 100) linhas.push_back("   Ano Inválido");
  if (Trecho(Chave, 5, 2) != MonthOf(Emissao)) linhas.push_back("   Mês Inválido");
  const long long serieChave = Trecho(Chave, 23, 3);
  if (!ApenasDigitos(CNPJ2).empty() && (serieChave < 890 || serieChave > 899)) {
    // substr counts from 0, unlike Trecho: offset 6 is digit 7, so this takes digits 7 to 20.
    const std::string emitente = Chave.substr(6, 14);
    if (emitente != Documento14(CNPJ) && emitente != Documento14(CNPJ2)) linhas.push_back("   CNPJ/CPF inválido");
  }
  if (Trecho(Chave, 21, 2) != Modelo) linhas.push_back("   Modelo inválido");
  if (serieChave != Serie) linhas.push_back("   Série inválida");
  if (Trecho(Chave, 26, 9) != Numero) linhas.push_back("   Número inválido");
  return linhas;
}

}  // namespace

std::string ValidaChaveAcesso(const std::string& Chave, int UF, const std::string& CNPJ, TDateTime Emissao, int Modelo,
                              int Serie, int Numero, const std::string& CNPJ2) {
  const auto linhas = Divergencias(Chave, UF, CNPJ, Emissao, Modelo, Serie, Numero, CNPJ2);
  if (linhas.empty()) return {};
  std::string mensagem = "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \n";
  for (const std::string& linha : linhas) mensagem += linha + "\n";
  return mensagem + "Por Favor Corrija a Informação e Tente Novamente!";
}
