#pragma once
// The kind of CFOP the CFOP search offers an item of the note, by the states of company and
// partner: "DE" within the state, "EI" abroad, "FE" another state; empty (every kind) for a
// freight note.
#include <string>

class TDataSet;

std::string TipoNaturezaNota(const TDataSet& Nota);

// Why a CFOP of that kind does not fit the note's states (the first rule it breaks), or null.
// A company in Paraguay is not held to the rules: the caller asks only when one is broken.
const char* TipoNaturezaRecusado(const TDataSet& Nota, const std::string& Tipo);
