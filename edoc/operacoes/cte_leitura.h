#pragma once
// The readings of the document server's CT-e answers, as pure text routines: a missing marker or
// a short answer gives an empty piece, never a read past the text.
#include <string>
#include <string_view>

// The XML inside an answer field: its first 9 characters dropped, kept up to and including
// `fim`; empty without it.
std::string CortaXMLCampo(std::string_view campo, std::string_view fim);

// The mode list entry of the CT-e status text's word after "MODOATUAL=" ("Normal" 0, "FSDA" 1,
// "SVCRS" 2, "SVCSP" 3, the word as long as the mode its first 10 characters name); -1 for any
// other or without the marker.
int EntradaModoStatusCTe(std::string_view retorno);

// 108 or 109 when the answer reports the tax authority's service stopped ("PARALISADO" in any
// case with that code), 0 otherwise.
int CodigoServicoParalisado(std::string_view resposta);

// A cancellation answer: protocol, return code (trimmed) and the rest as the message.
struct TRetornoCancelamentoCTe {
  std::string Protocolo;
  std::string Codigo;
  std::string Mensagem;
  // "101" and "135" accept the cancellation.
  bool Aceito() const { return Codigo == "101" || Codigo == "135"; }
};
TRetornoCancelamentoCTe LerRetornoCancelamentoCTe(std::string_view retorno, std::string_view delimitador);
