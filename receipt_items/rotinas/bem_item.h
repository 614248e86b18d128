#pragma once
// The asset register's statements both item forms run from the item row's asset fields: the
// server block that registers the item's assets under a code of their own (when the code typed
// is another asset's) and the update of an existing asset from the item.
#include "core/rotinas_tela.h"

#include <string>

class TDataSet;
class TQuery;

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

// The item's asset fields that, all empty, leave a new item without asset data.
extern const char* const kCamposIdentificacaoBem[5];

// The asset the item is added to (Bem: the register's row by CODIGO_BEM): its description and
// key on the item while it is edited; a code not found changes nothing.
void MostraAgregado(TQuery& Bem, TDataSet& Item);
// The description of the item's asset cost object (an inactive one none).
void MostraObjetoCustoBem(TDataSet& Item);
