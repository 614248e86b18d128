// Title-click ordering: the list ordering after its ORDER BY marker (ascending, then
// descending on the same column), kept as the list form's last order; and the detail-grid
// ordering with its ASC/DESC comments, which restores the former SQL when the server
// refuses the new one.
#include "dialogs_fixture.h"

#include "framework/C_EntryGrid2.h"
#include "framework/ordena_grid.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/db_grid.h"

namespace {

// Each test opens a SELECT with a bound limit behind the grid of a list form, calls an ordering
// function with the grid and one of its columns, then checks the new SQL text and the rows the
// server returns. The functions get only grid and column, so the fixture links form, grid, data
// source and query for them to reach the rest. The limit is bound once per test, so each
// reordering has to carry its value over.
class Ordenacao : public DialogsDbTest {
protected:
  Ordenacao() {
    lista->SetName("F_Lista");
    query.DatabaseName = "Data_Base";
    grade = NewControl<TDBGrid>(lista.get(), "DBGrid1", lista.get());
    grade->SetDataSource(&fonte);
    lista->MainTable = &query;
    lista->Grid = grade;
  }

  // Members are destroyed in reverse order, so the form goes first, then the data source and last
  // the query that both point to.
  TQuery query;
  TDataSource fonte{&query};
  ComponentPtr<TF_EntryGrid2> lista = MakeComponent<TF_EntryGrid2>(nullptr);
  TDBGrid* grade;
};

TEST_F(Ordenacao, OrdenaPelaColunaTogglesAndIsKeptByTheList) {
  query.SQL.SetText("SELECT CODIGO, DESCRICAO FROM TST_PESQUISA.MATERIAL WHERE CODIGO < :limite");
  query.ParamByName("limite").SetAsInteger(10);
  query.Open();
  TColumn* descricao = grade->ColumnByFieldName("DESCRICAO");

  // The limit of 10 leaves out code 12; by description the rest are ARRUELA (3), PARAFUSO (1) and
  // PORCA (2).
  OrdenaPelaColuna(grade, descricao);
  EXPECT_EQ(query.SQL.Text(),
            "SELECT * FROM (SELECT CODIGO, DESCRICAO FROM TST_PESQUISA.MATERIAL WHERE CODIGO < :limite) X\n"
            "/* Clausula ORDER BY */\nORDER BY DESCRICAO\n");
  EXPECT_EQ(Coluna(query, "CODIGO"), "3,1,2");
  EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, "DESCRICAO");

  // The column is looked up again, so the test does not rely on the earlier pointer outliving the
  // reopened query.
  OrdenaPelaColuna(grade, grade->ColumnByFieldName("DESCRICAO"));
  EXPECT_EQ(Coluna(query, "CODIGO"), "2,1,3");
  EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, "DESCRICAO DESC");

  // Another column starts ascending again, although the last order was descending.
  OrdenaPelaColuna(grade, grade->ColumnByFieldName("CODIGO"));
  EXPECT_EQ(Coluna(query, "CODIGO"), "1,2,3");
  EXPECT_EQ(query.SQL.Text().find("SELECT * FROM (SELECT * FROM"), std::string::npos);  // wrapped once
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(Ordenacao, OrdenaPelaColunaOnAFilteredListUsesTheOuterMarker) {
  // A filtered list wraps the starting SQL, whose own order marker stays inside.
  query.SQL.SetText(
      "SELECT * FROM (SELECT CODIGO, DESCRICAO FROM TST_PESQUISA.MATERIAL\n"
      "/* Clausula ORDER BY */\nORDER BY CODIGO) X where (CODIGO < :limite)\n"
      "/* Clausula ORDER BY */\n order by CODIGO");
  query.ParamByName("limite").SetAsInteger(10);
  query.Open();

  // Cutting at the inner marker would lose the where clause and its parameter, which the checks
  // below would show.
  OrdenaPelaColuna(grade, grade->ColumnByFieldName("DESCRICAO"));
  EXPECT_EQ(Coluna(query, "CODIGO"), "3,1,2");
  EXPECT_NE(query.SQL.Text().find("where (CODIGO < :limite)"), std::string::npos);
}

TEST_F(Ordenacao, OrdenaGridPeloTituloAlternatesAndRestoresOnFailure) {
  // The subquery has an ORDER BY of its own, so only the last one may be replaced; cutting at the
  // first would break the statement.
  query.SQL.SetText(
      "SELECT CODIGO, DESCRICAO FROM TST_PESQUISA.MATERIAL\nWHERE CODIGO IN (SELECT CODIGO FROM "
      "TST_PESQUISA.MATERIAL ORDER BY 1) AND CODIGO < :limite\nORDER BY CODIGO");
  query.ParamByName("limite").SetAsInteger(10);
  query.Open();

  OrdenaGridPeloTitulo(grade, grade->ColumnByFieldName("DESCRICAO"));
  EXPECT_NE(query.SQL.Text().find("AND CODIGO < :limite order by DESCRICAO ASC /* ORDER ASC */"), std::string::npos)
      << query.SQL.Text();
  EXPECT_EQ(Coluna(query, "CODIGO"), "3,1,2");
  OrdenaGridPeloTitulo(grade, grade->ColumnByFieldName("DESCRICAO"));
  EXPECT_NE(query.SQL.Text().find("order by DESCRICAO DESC /* ORDER DESC */"), std::string::npos);
  EXPECT_EQ(Coluna(query, "CODIGO"), "2,1,3");

  const std::string antes = query.SQL.Text();
  // A column for a field the table lacks makes the server refuse the new order; the text, the open
  // state and the bound limit must all come back.
  TColumn* inexistente = grade->AddColumn();
  inexistente->SetFieldName("NAO_EXISTE");
  ui.ExpectMessage("Erro no filtro!");
  OrdenaGridPeloTitulo(grade, inexistente);
  EXPECT_EQ(query.SQL.Text(), antes);
  EXPECT_TRUE(query.Active());
  EXPECT_EQ(query.ParamByName("limite").AsInteger(), 10);
}

}  // namespace
