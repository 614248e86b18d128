#pragma once
// The plan check's rules: which reads of large tables a statement's plan (PostgreSQL's JSON
// EXPLAIN, as auto_explain logs it) makes, and which of them fail the check.
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

// The reads of the large tables found in one plan, by table name.
struct TLeiturasPlano {
  // Sequential scans a filter narrows to under a tenth of the table: an index would serve them.
  std::set<std::string> filtradas;
  // Sequential scans that keep more. Streamed to the page (the outer side of the joins, the
  // top of a cursor), they stop with the page; read before the first row (hashed, sorted,
  // aggregated, materialised for a join), they read the whole table.
  std::set<std::string> inteiras;
  // Of `inteiras`, those read whole before the first row: a list's page waits for every row
  // the years put in the table.
  std::set<std::string> inteirasAntesDaPagina;
};

// The reads of PLANO's tables of LINHAS (table -> rows, only the large tables) added to
// LEITURAS.
void LeiturasDoPlano(const nlohmann::json& plano, const std::map<std::string, double>& linhas,
                     TLeiturasPlano& leituras);

// Whether a statement's text is a list's page: a cursor the list fetches its rows from.
bool PaginaDeLista(const std::string& sql);

// The tables whose reads fail the check in a statement: every narrowed scan, and for a list's
// page every table read whole before its first row.
std::set<std::string> LeiturasReprovadas(const TLeiturasPlano& leituras, bool paginaDeLista);
