#include "framework/ordena_grid.h"

#include "framework/C_EntryGrid2.h"
#include "framework/pesquisa_sql.h"
#include "platform/base/text.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/message_box.h"

#include <cctype>
#include <string>

namespace {

TQuery* QueryDaGrade(TDBGrid& grade) { return dynamic_cast<TQuery*>(grade.DataSet()); }

// The list form whose grid this is, when it is one.
TF_EntryGrid2* ListaDaGrade(TDBGrid& grade) {
  if (auto* lista = dynamic_cast<TF_EntryGrid2*>(grade.Owner())) return lista;
  return dynamic_cast<TF_EntryGrid2*>(grade.ParentForm());
}

bool Letra(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#'; }

// Whether `palavra` stands at `pos` of the text as a whole word, ignoring case.
bool PalavraEm(const std::string& texto, std::size_t pos, std::string_view palavra) {
  if (pos + palavra.size() > texto.size()) return false;
  if (pos > 0 && Letra(texto[pos - 1])) return false;
  if (pos + palavra.size() < texto.size() && Letra(texto[pos + palavra.size()])) return false;
  return SameText(std::string_view(texto).substr(pos, palavra.size()), palavra);
}

// Where the statement's own last ORDER BY begins (outside parentheses, literals, quoted
// names and comments); npos when it has none.
std::size_t UltimoOrderBy(const std::string& sql) {
  std::size_t achado = std::string::npos;
  int nivel = 0;
  for (std::size_t i = 0; i < sql.size(); ++i) {
    const char c = sql[i];
    if (c == '\'' || c == '"') {
      const std::size_t fim = sql.find(c, i + 1);
      if (fim == std::string::npos) break;
      i = fim;
    } else if (sql.compare(i, 2, "/*") == 0) {
      const std::size_t fim = sql.find("*/", i + 2);
      if (fim == std::string::npos) break;
      i = fim + 1;
    } else if (sql.compare(i, 2, "--") == 0) {
      const std::size_t fim = sql.find('\n', i);
      if (fim == std::string::npos) break;
      i = fim;
    } else if (c == '(') {
      ++nivel;
    } else if (c == ')') {
      --nivel;
    } else if (nivel == 0 && PalavraEm(sql, i, "order")) {
      std::size_t j = i + 5;
      while (j < sql.size() && std::isspace(static_cast<unsigned char>(sql[j]))) ++j;
      if (j > i + 5 && PalavraEm(sql, j, "by")) achado = i;
    }
  }
  return achado;
}

}  // namespace

void OrdenaPelaColuna(TObject*, TColumn* Coluna) {
  if (!Coluna) return;
  // Reopening rebuilds the grid's columns: nothing of Coluna is read afterwards.
  TDBGrid& grade = Coluna->Grid();
  TQuery* query = QueryDaGrade(grade);
  if (!query) return;

  const std::string sql = query->SQL.Text();
  // A filtered list nests the starting SQL, marker included: the outer marker is the last one.
  const std::size_t marca = sql.rfind(MarcaClausulaOrderBy);
  std::string cabeca;
  std::string anterior;
  if (marca == std::string::npos) {
    cabeca = "SELECT * FROM (" + TrimRight(sql) + ") X";
  } else {
    cabeca = TrimRight(sql.substr(0, marca));
    anterior = Trim(sql.substr(marca + std::string_view(MarcaClausulaOrderBy).size()));
  }
  const std::string coluna = Coluna->Field() ? NomeColunaSQL(*Coluna->Field()) : NomeColunaSQL(Coluna->FieldName());
  const std::string ordem = SameText(anterior, "ORDER BY " + coluna) ? coluna + " DESC" : coluna;

  THourGlass ampulheta;
  query->Close();
  query->SQL.SetText(cabeca + "\n" + MarcaClausulaOrderBy + "\nORDER BY " + ordem);
  query->Open();
  if (TF_EntryGrid2* lista = ListaDaGrade(grade); lista && lista->MainTable == query)
    lista->ULTIMO_ORDER_BY_Filtro = ordem;
}

void OrdenaGridPeloTitulo(TDBGrid* Grade, TColumn* Coluna) {
  if (!Grade || !Coluna) return;
  TQuery* query = QueryDaGrade(*Grade);
  if (!query) return;

  const std::string anterior = query->SQL.Text();
  const std::size_t orderBy = UltimoOrderBy(anterior);
  const std::string cabeca = TrimRight(orderBy == std::string::npos ? anterior : anterior.substr(0, orderBy));
  const std::string ordemAnterior = orderBy == std::string::npos ? std::string() : anterior.substr(orderBy);
  const std::string coluna = Coluna->Field() ? NomeColunaSQL(*Coluna->Field()) : NomeColunaSQL(Coluna->FieldName());
  const bool ascendente = SameText(Trim(ordemAnterior), "order by " + coluna + " ASC /* ORDER ASC */");

  THourGlass ampulheta;
  query->Close();
  query->SQL.SetText(cabeca + " order by " + coluna + (ascendente ? " DESC /* ORDER DESC */" : " ASC /* ORDER ASC */"));
  try {
    query->Open();
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    MessageDlg("Erro no filtro!", mtError, {mbOK});
    query->Close();
    query->SQL.SetText(anterior);
    query->Open();
  }
}
