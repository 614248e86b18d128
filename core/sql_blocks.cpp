/*
 * Edits the SQL text held by a query, either switching named blocks on and off or replacing a
 * marker. Both routines write back only what changed. Switching twice the same way changes nothing
 * more, because the markers it looks for are gone after the first time.
 */
#include "core/sql_blocks.h"

#include "core/text_routines.h"
#include "platform/db/query.h"

namespace {

// Rewrites every block between `inicio` and `fim` as `novoInicio` + inner + `novoFim`, with
// `de` replaced by `para` inside it.
std::string TrocaBlocos(const std::string& sql, const std::string& inicio, const std::string& fim,
                        const std::string& novoInicio, const std::string& novoFim, const std::string& de,
                        const std::string& para) {
  std::string resultado;
  std::size_t posicao = 0;
  for (;;) {
    const std::size_t abre = sql.find(inicio, posicao);
    if (abre == std::string::npos) break;
    const std::size_t fecha = sql.find(fim, abre + inicio.size());
    if (fecha == std::string::npos) break;
    const std::string dentro = sql.substr(abre + inicio.size(), fecha - abre - inicio.size());
    resultado += sql.substr(posicao, abre - posicao);
    resultado += novoInicio + SubstituiTexto(dentro, de, para) + novoFim;
    posicao = fecha + fim.size();
  }
  return resultado + sql.substr(posicao);
}

}  // namespace

void AtivaBlocoSQL(TQuery& Consulta, const std::vector<std::string>& Blocos, bool Ativar) {
  std::string sql = Consulta.SQL.Text();
  for (const std::string& nome : Blocos) {
    const std::string ativoInicio = "/*" + nome + "(I)*/", ativoFim = "/*" + nome + "(F)*/";
    const std::string inativoInicio = "/*" + nome + "(R)", inativoFim = nome + "(R)*/";
    sql = Ativar ? TrocaBlocos(sql, inativoInicio, inativoFim, ativoInicio, ativoFim, "::", ":")
                 : TrocaBlocos(sql, ativoInicio, ativoFim, inativoInicio, inativoFim, ":", "::");
  }
  if (sql != Consulta.SQL.Text()) Consulta.SQL.SetText(sql);
}

void SubstituiNoSQL(TQuery& Consulta, const std::string& Marca, const std::string& Texto) {
  if (Marca.empty()) return;
  // Lines are handled one at a time, so a marker split over two lines is not found.
  for (int i = 0; i < Consulta.SQL.Count(); ++i) {
    std::string linha = SubstituiTexto(Consulta.SQL[i], Marca, Texto);
    if (linha != Consulta.SQL[i]) Consulta.SQL.Set(i, std::move(linha));
  }
}
