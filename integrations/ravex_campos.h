#pragma once
// What the Ravex members build their bodies and addresses from: the current row's column as
// text, the decimal comma turned into a point, the pairs of a body in order, placeholders.
#include "integrations/integracao_comum.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/query.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

// The current row's column as the database layer renders it; "" without a row.
inline std::string Col(const std::unique_ptr<TQuery>& Q, const char* Nome) {
  return Q && Q->Active() && !Q->Eof() ? Q->FieldByName(Nome).AsString() : std::string();
}

inline std::string Ponto(const std::string& Texto) { return StringReplace(Texto, ",", ".", rfReplaceAll); }

inline std::string Substitui(const std::string& Texto, const std::string& De, const std::string& Para) {
  return StringReplace(Texto, De, Para, rfReplaceAll);
}

inline std::string DecimalRavex(double Valor) { return FormatFloat("0.##########", Valor); }

// The body's pairs in the order given.
inline TJSONObject Corpo(std::initializer_list<std::pair<const char*, TJSONObject>> Pares) {
  TJSONObject corpo = TJSONObject::object();
  for (const auto& [nome, valor] : Pares) corpo[nome] = valor;
  return corpo;
}
