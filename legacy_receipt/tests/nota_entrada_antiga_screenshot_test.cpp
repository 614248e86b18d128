// The older goods-receipt list drawn off screen with its notes.
#include "receipt/tests/lista_notas_desenho.h"

#include "legacy_receipt/U_Nota_Entrada.h"

namespace {

TEST_F(ListaNotasDesenhoTest, NotaEntradaAntigaListRendersItsNotes) {
  server.exec("UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 0");
  Desenha<TF_Nota_Entrada>("F_Nota_Entrada", [](QAbstractItemModel& model) {
    EXPECT_EQ(model.headerData(13, Qt::Horizontal).toString(), "Criação");
  });
}

}  // namespace
