// The unified goods-receipt list drawn off screen with its notes.
#include "receipt/tests/lista_notas_desenho.h"

#include "receipt/U_Nota_Entrada_Novo.h"

namespace {

TEST_F(ListaNotasDesenhoTest, NotaEntradaListRendersItsNotes) {
  Desenha<TF_Nota_Entrada_Novo>("F_Nota_Entrada_Novo", [](QAbstractItemModel& model) {
    EXPECT_EQ(model.headerData(9, Qt::Horizontal).toString(), "Razão Social");
  });
}

}  // namespace
