// The duplicate's rows: a title related to the listed note carries its own value, a title
// related only to the note's sales order stands for the note's total, in figures and in words.
#include "banking/U_EdocImpressaoBoleto.h"

#include "core/clausula_in.h"
#include "platform/db/database.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

namespace {

TEST(DuplicataTest, ATitleOfTheNotesOrderOnlyIsWorthTheNoteTotal) {
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  dataBase.Params.SetValue("SERVER NAME", server.conninfo());
  dataBase.Open();
  server.exec(
      "INSERT INTO norva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'FRIGORÍFICO MODELO LTDA')"
      " ON CONFLICT (codigo_empresa) DO NOTHING;"
      "INSERT INTO norva_fin.cliente (codigo_cliente, razao_social) VALUES (1, 'CLIENTE S.A.');"
      "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, numero_nota, codigo_empresa, valor_total,"
      " sequencial_pedido) VALUES (1, 4711, 1, 2215.06, 77), (2, 4712, 1, 10, 78);"
      "INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, codigo_cliente, valor, numero_titulo,"
      " data_vencimento) VALUES"
      " (9001, 1, 1234.56, '4711-1', DATE '2025-03-10'),"  // the note's own title
      " (9002, 1, 500, 'P77-1', DATE '2025-03-11'),"       // the order's only
      " (9003, 1, 300, 'P77-2', DATE '2025-03-12'),"       // the order's and the note's
      " (9004, 1, 40, 'P78-1', DATE '2025-03-13');"        // another note's order
      "INSERT INTO norva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
      " sequencial_pedido) VALUES (9001, 1, NULL), (9002, NULL, 77), (9003, NULL, 77), (9003, 1, NULL),"
      " (9004, NULL, 78)");
  LimpaClausulaIn(8);
  InsereClausulaIn(8, Variant(1.0));
  ComponentPtr<TF_eDocImpressaoBoleto> boletos = MakeComponent<TF_eDocImpressaoBoleto>(nullptr);
  boletos->Q_Duplicata.Open();
  std::string linhas;
  for (TQuery& q = boletos->Q_Duplicata; !q.Eof(); q.Next())
    linhas += q.FieldByName("NUMERO_DUPLICATA").AsString() + " " + q.FieldByName("VALOR_DUPLICATA").AsString() + " " +
              q.FieldByName("VALOR_EXTENSO").AsString() + "\n";
  EXPECT_EQ(linhas,
            "4711-1 1234,56 **mil duzentos e trinta e quatro reais e cinquenta e seis centavos**\n"
            "P77-1 2215,06 **dois mil duzentos e quinze reais e seis centavos**\n"
            "P77-2 300 **trezentos reais**\n");
}

}  // namespace
