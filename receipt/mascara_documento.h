#pragma once
// A partner's document (CNPJ or CPF) as both goods-receipt details show it: kept as digits,
// it reads through the mask of its length; kept otherwise, as it is (no mask).
#include <string>

inline std::string MascaraDocumento(const std::string& documento) {
  for (char c : documento)
    if (c < '0' || c > '9') return {};
  if (documento.size() == 14) return "99.999.999/9999-99;0;_";
  if (documento.size() == 11) return "999.999.999-99;0;_";
  return {};
}
