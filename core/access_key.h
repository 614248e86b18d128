#pragma once
// Agreement of an NF-e access key with the note as typed.
#include <string>

#include "platform/base/datetime.h"

// Empty when the 44-digit key agrees with the typed note. Otherwise the reasons, one line
// each, after "Divergencia entre Chave de Acesso e Informação Digitada na Nota: " and before
// "Por Favor Corrija a Informação e Tente Novamente!": a key of another length, a key whose
// digit 44 is not the modulo-11 digit of the first 43, or the state, year, month, emitter,
// model, series and number it holds differing from the typed ones. The emitter (CNPJ or
// CPF) must be CNPJ or CNPJ2; it is not compared when CNPJ2 is empty or the key's series is
// 890 to 899.
std::string ValidaChaveAcesso(const std::string& Chave, int UF, const std::string& CNPJ, TDateTime Emissao, int Modelo,
                              int Serie, int Numero, const std::string& CNPJ2);
