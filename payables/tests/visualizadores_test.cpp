// The titles of a note, by the title's own note and by the note links, with their open and
// settled amounts; and the occurrence observation viewer.
#include "payables/U_Titulo_Pagar_Ocorrencia.h"
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "payables/tests/titulo_pagar_fixture.h"

namespace {

using VisualizadoresTest = TituloPagarDbTest;

TEST_F(VisualizadoresTest, TheTitlesOfANoteFollowTheNoteLinks) {
  Titulo(1, "OWN-1", 10);                 // of note 50, no link
  Titulo(2, "LINKED-AWAY", 11);           // of note 50, linked to note 60 only
  Titulo(3, "LINKED-IN", 12, "-1", 300);  // of note 70, linked to note 50; settled
  server.exec(R"SQL(
    UPDATE norva_fin.titulo_pagar SET sequencial_nota_entrada = 50 WHERE sequencial_titulo_pagar IN (1, 2);
    UPDATE norva_fin.titulo_pagar SET sequencial_nota_entrada = 70, origem = 'M' WHERE sequencial_titulo_pagar = 3;
    INSERT INTO norva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar)
    VALUES (60, 2), (50, 3);
    INSERT INTO norva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor)
    VALUES (1, 3, current_date - 1, 300);
  )SQL");
  ComponentPtr<TF_Titulo_Pagar_Vencimentos_Notas_Entrada> tela =
      MakeComponent<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(nullptr);
  tela->pb_Sequencial_Nota_Entrada = 50;
  ui.OnForm("F_Titulo_Pagar_Vencimentos_Notas_Entrada")
      .Do([&](TForm&) {
        TQuery& q = tela->Q_VencimentosNotaEntrada;
        std::string linhas;
        for (q.First(); !q.Eof(); q.Next())
          linhas += q.FieldByName("NUMERO_TITULO").AsString() + " " + q.FieldByName("ORIGEM").AsString() + " " +
                    q.FieldByName("VALOR_ABERTO").DisplayText() + " " + q.FieldByName("VALOR_LIQUIDADO").DisplayText() +
                    ";";
        EXPECT_EQ(linhas, "OWN-1 Outras Despesas 100,00 0,00;LINKED-IN Notas de Entradas 0,00 300,00;");
      })
      .Close();
  tela->ShowModal();
}

TEST_F(VisualizadoresTest, TheObservationViewerStartsEmpty) {
  ComponentPtr<TF_Titulo_Pagar_Ocorrencia> tela = MakeComponent<TF_Titulo_Pagar_Ocorrencia>(nullptr);
  EXPECT_EQ(tela->mObservacao->Text(), "");
  EXPECT_TRUE(tela->mObservacao->ReadOnly());
}

}  // namespace
