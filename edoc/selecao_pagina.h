#pragma once
// What a command reads and checks of the rows ticked (SEL = "1") on a manager's page.
#include <string>

class TQuery;

// The ticked rows' `Campo` into the IN-list `Clausula` (what the page's selection statement
// reads); the page keeps its current row.
void InsereMarcadosNaClausula(TQuery& Pagina, const char* Campo, int Clausula);

// The numbers (NUMERO_DOCUMENTO, comma-separated) of the ticked documents that are neither
// authorised nor cancelled (SITUACAO not beginning with A or C); the selection is left on its
// first row.
std::string NumerosForaDeAutorizadasOuCanceladas(TQuery& Selecao);
