#pragma once
// How both goods-receipt details show a partner's document (CNPJ or CPF) and an access key:
// kept as digits, each reads through the mask of its length; kept otherwise, as it is.
#include <string>

inline std::string MascaraDocumento(const std::string& documento) {
  for (char c : documento)
    if (c < '0' || c > '9') return {};
  if (documento.size() == 14) return "99.999.999/9999-99;0;_";
  if (documento.size() == 11) return "999.999.999-99;0;_";
  return {};
}

// An access key of 44 digits in groups of four; anything else as it is.
inline std::string MascaraChaveAcesso(const std::string& chave) {
  if (chave.size() != 44) return {};
  for (char c : chave)
    if (c < '0' || c > '9') return {};
  return "9999 9999 9999 9999 9999 9999 9999 9999 9999 9999 9999;0;_";
}
