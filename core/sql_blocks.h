#pragma once
// Editing a query's SQL text before it is opened: switchable blocks and markers.
#include <string>
#include <vector>

class TQuery;

// Switches the named blocks of the query's SQL, every occurrence. An active block lies
// between "/*NAME(I)*/" and "/*NAME(F)*/"; a switched-off one is commented out from
// "/*NAME(R)" to "NAME(R)*/" with every ":" inside doubled, so it holds no parameter.
// Switching on reverses both. The query is not opened.
void AtivaBlocoSQL(TQuery& Consulta, const std::vector<std::string>& Blocos, bool Ativar);

// Replaces every occurrence of Marca by Texto in each line of the query's SQL; the query is
// not opened.
void SubstituiNoSQL(TQuery& Consulta, const std::string& Marca, const std::string& Texto);
