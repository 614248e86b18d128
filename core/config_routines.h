#pragma once
// Reading settings, single rows and sequences on "Data_Base". Table, column and condition
// texts are the callers' own fixed texts; values are always bound.
#include <memory>
#include <string>

#include "platform/base/variant.h"
#include "platform/db/params.h"
#include "platform/db/query.h"

// Column Coluna of the one-row NORVA.CONFIG_NORVA; Null when the table has no row.
Variant RetornaConfig(const std::string& Coluna);

// "SELECT Campo FROM Tabela WHERE CampoChave = :1" [+ "AND (Condicao)"], Valor bound as
// text. The first column of the first row; Null when there is no row.
Variant BuscaCampo(const std::string& Tabela, const std::string& Campo, const std::string& CampoChave,
                   const std::string& Condicao, const Variant& Valor);

// The same with several columns: one item per selected column, named as the column, in the
// order of Campos (a Null reads blank); nullptr when there is no row.
std::unique_ptr<TParams> BuscaCampos(const std::string& Tabela, const std::string& Campos,
                                     const std::string& CampoChave, const std::string& Condicao, const Variant& Valor);

// Creates a query on "Data_Base" into Consulta, opens SQL on it and returns it.
TQuery* AbreConsulta(std::unique_ptr<TQuery>& Consulta, const std::string& SQL);

// Next value of the named sequence; any failure raises "Sequence <name> não existe!".
double ProximaSequencia(const std::string& Sequencia);
