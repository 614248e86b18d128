#pragma once
// The asset register's statements both item forms run from the item row's asset fields: the
// server block that registers the item's assets under a code of their own (when the code typed
// is another asset's) and the update of an existing asset from the item.
#include "core/rotinas_tela.h"

#include <string>

class TDataSet;

// "INCLUIR_BEM" of the item's assets.
extern const char* const kSqlIncluirBem;
// Its values from the item row, under that note and code; a null text goes as "" when
// TextoNuloVazio (else as null).
TParametros ParametrosIncluirBem(const TDataSet& Item, double SequencialNota, double Codigo, bool TextoNuloVazio);

// Another asset, in any company, holds that code.
bool CodigoBemOcupado(double Codigo, double SequencialItem);

// The asset's row updated from the item's asset fields, for the asset the condition Onde
// names (its parameters the caller's).
std::string SqlAtualizaBem(const std::string& Onde);
// The update's values, nulls kept.
TParametros ParametrosAtualizaBem(const TDataSet& Item);
