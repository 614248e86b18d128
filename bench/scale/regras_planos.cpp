#include "bench/scale/regras_planos.h"

#include <cctype>
#include <string_view>

namespace {

// Nodes that read all of their input before they give their first row: what lies under them
// is read whole however few rows the page takes. A plain or hashed aggregate, a sort, a hash
// table, a set operation, a window over the whole input; a sorted aggregate, a unique, a
// materialisation and an incremental sort stream.
bool LeTudoAntes(const nlohmann::json& no) {
  const std::string tipo = no.value("Node Type", "");
  if (tipo == "Hash" || tipo == "Sort" || tipo == "SetOp" || tipo == "Recursive Union") return true;
  if (tipo == "Aggregate") {
    const std::string estrategia = no.value("Strategy", "");
    return estrategia == "Plain" || estrategia == "Hashed" || estrategia == "Mixed";
  }
  return false;
}

// A subquery run as a hashed subplan is read whole before the first row that tests it.
bool SubplanoHash(const nlohmann::json& no) {
  const std::string nome = no.value("Subplan Name", "");
  return nome.find("hashed") != std::string::npos;
}

void Percorre(const nlohmann::json& no, const std::map<std::string, double>& linhas, bool antesDaPagina,
              TLeiturasPlano& leituras) {
  if (!no.is_object()) return;
  const bool antes = antesDaPagina || LeTudoAntes(no) || SubplanoHash(no);
  const std::string tabela = no.value("Relation Name", "");
  const auto total = linhas.find(tabela);
  if (no.value("Node Type", "") == "Seq Scan" && total != linhas.end()) {
    if (no.value("Plan Rows", 0.0) < total->second / 10) {
      leituras.filtradas.insert(tabela);
    } else {
      leituras.inteiras.insert(tabela);
      if (antes) leituras.inteirasAntesDaPagina.insert(tabela);
    }
  }
  if (auto p = no.find("Plans"); p != no.end() && p->is_array())
    for (const auto& filho : *p) Percorre(filho, linhas, antes, leituras);
}

}  // namespace

void LeiturasDoPlano(const nlohmann::json& plano, const std::map<std::string, double>& linhas,
                     TLeiturasPlano& leituras) {
  Percorre(plano, linhas, false, leituras);
}

namespace {

// Whether PALAVRA stands at I of SQL as a whole word (ignoring case); I then moves past it and
// the blanks after it.
bool Palavra(const std::string& sql, std::size_t& i, std::string_view palavra) {
  if (sql.size() - i < palavra.size()) return false;
  for (std::size_t k = 0; k < palavra.size(); ++k)
    if (std::toupper(static_cast<unsigned char>(sql[i + k])) != palavra[k]) return false;
  const std::size_t fim = i + palavra.size();
  if (std::isalpha(static_cast<unsigned char>(palavra.back())) && fim < sql.size() &&
      (std::isalnum(static_cast<unsigned char>(sql[fim])) || sql[fim] == '_'))
    return false;
  i = fim;
  while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
  return true;
}

}  // namespace

bool PaginaDeLista(const std::string& sql) {
  std::size_t i = 0;
  while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
  // A list opened without parameters sends its transaction, cursor and first fetch as one text.
  const std::size_t inicio = i;
  if (!(Palavra(sql, i, "BEGIN") && Palavra(sql, i, ";"))) i = inicio;
  return Palavra(sql, i, "DECLARE");
}

std::set<std::string> LeiturasReprovadas(const TLeiturasPlano& leituras, bool paginaDeLista) {
  std::set<std::string> reprovadas = leituras.filtradas;
  if (paginaDeLista) reprovadas.insert(leituras.inteirasAntesDaPagina.begin(), leituras.inteirasAntesDaPagina.end());
  return reprovadas;
}
