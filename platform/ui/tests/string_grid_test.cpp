// The grid of texts: its cells follow its size, and the selected row stays among the rows that
// are not fixed.
#include "platform/ui/string_grid.h"
#include "platform/ui/declare.h"
#include "platform/ui/form.h"
#include "platform/ui/testing/scripted_driver.h"

#include <gtest/gtest.h>

namespace {

// Cells are addressed by column and then row. With 3 columns and 2 rows, (2, 1) is the last cell,
// while (3, 0) and (0, 2) lie just outside; reading outside gives an empty text.
TEST(StringGrid, CellsFollowTheGridsSize) {
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TForm> form = MakeComponent<TForm>(nullptr);
  TStringGrid* grid = Add<TStringGrid>(form.get(), "StringGrid1");
  grid->SetColCount(3);
  grid->SetRowCount(2);
  grid->SetCells(0, 0, "Nota: 000005002");
  grid->SetCells(2, 1, "Destinatário: 12 - JOSÉ");
  grid->SetCells(3, 0, "fora");  // outside: dropped
  grid->SetCells(0, 2, "fora");
  EXPECT_EQ(grid->Cells(0, 0), "Nota: 000005002");
  EXPECT_EQ(grid->Cells(2, 1), "Destinatário: 12 - JOSÉ");
  EXPECT_EQ(grid->Cells(1, 1), "");
  EXPECT_EQ(grid->Cells(3, 0), "");
  EXPECT_EQ(grid->Cells(-1, 0), "");
  grid->SetRowCount(1);
  grid->SetRowCount(2);
  EXPECT_EQ(grid->Cells(2, 1), "") << "a row dropped comes back empty";
  EXPECT_EQ(grid->Cells(0, 0), "Nota: 000005002");
  grid->SetColWidths(0, 100);
  grid->SetColWidths(5, 80);
  EXPECT_EQ(grid->ColWidths(0), 100);
  // A column whose width was never set has the default of 64, while one outside the grid reads 0
  // even after a width was given for it.
  EXPECT_EQ(grid->ColWidths(1), 64);
  EXPECT_EQ(grid->ColWidths(5), 0);
}

TEST(StringGrid, TheSelectedRowStaysAmongTheRowsNotFixed) {
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TForm> form = MakeComponent<TForm>(nullptr);
  TStringGrid* grid = Add<TStringGrid>(form.get(), "StringGrid1");
  // With 1 fixed row of 5, asking for 0 gives 1 and asking for 9 gives 4. An empty grid gives 0.
  // When both rows of 2 are fixed the lower bound wins, so the result is 2, one past the last row.
  struct Caso {
    int fixas, linhas, pedida, escolhida;
  } casos[] = {{1, 5, 3, 3}, {1, 5, 0, 1}, {1, 5, 9, 4}, {0, 3, 0, 0}, {0, 0, 2, 0}, {2, 2, 0, 2}};
  for (const Caso& c : casos) {
    grid->SetRowCount(c.linhas);
    grid->SetFixedRows(c.fixas);
    grid->SetRow(c.pedida);
    EXPECT_EQ(grid->Row(), c.escolhida) << c.fixas << " fixed of " << c.linhas << ", row " << c.pedida;
  }
}

}  // namespace
