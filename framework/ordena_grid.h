#pragma once
// Title-click ordering of grids over queries, with the hourglass while the query reopens.
class TObject;
class TDBGrid;
class TColumn;

// Orders the column's query by the clicked column: the SQL is cut at "/* Clausula ORDER BY
// */" (wrapped as "SELECT * FROM (" SQL ") X" when it has no marker), and the marker and
// "ORDER BY" the column follow; a second click on the same column orders it descending, a
// third ascending again. The parameter values stay. For the MainTable of a list form the
// ordering is kept as the list's last order (ULTIMO_ORDER_BY_Filtro). Grade is not read.
void OrdenaPelaColuna(TObject* Grade, TColumn* Coluna);

// Orders a grid's query by the clicked column: the SQL up to its last ORDER BY, then
// " order by " the column and " ASC /* ORDER ASC */", or " DESC /* ORDER DESC */" when it
// is already ascending on that column. The parameter values stay. When the server refuses
// the statement: "Erro no filtro!", and the former SQL is reopened.
void OrdenaGridPeloTitulo(TDBGrid* Grade, TColumn* Coluna);
