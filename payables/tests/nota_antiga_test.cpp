// A new title takes its note's defaults from the older note detail form too.
#include "payables/U_Titulo_Pagar.h"
#include "payables/tests/titulo_pagar_fixture.h"

#include "core/nota_entrada_antiga.h"

namespace {

// Checks the defaults a new title receives while the older note form is the published one. The
// stub hands out note 50 through MainTable, and the unshown list fills the new row from it during
// Insert, falling back to other sources where the note has blanks. Nothing is posted: the row is
// read in memory and then cancelled.
class NotaAntigaFalsa : public INotaEntradaDetalhe {
public:
  NotaAntigaFalsa() {
    q.DatabaseName = "Data_Base";
    q.SQL.SetText("SELECT * FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 50");
    q.Open();
  }
  TQuery* MainTable() override { return &q; }
  void Grava() override {}
  std::string& flag() override { return flag_; }
  TQuery q{"Q_Nota_Entrada"};
  std::string flag_;
};

using NotaAntigaTest = TituloPagarDbTest;

TEST_F(NotaAntigaTest, ANewTitleTakesTheOlderNoteFormsNote) {
  // Supplier and category are blanked so that both fallbacks run: customer 7 is taken, and species
  // key 2 of company 1 gives TIT.
  server.exec(
      "UPDATE norva_mat.nota_entrada SET codigo_fornecedor = NULL, codigo_cliente = 7,"
      " sequencial_categoria_entrada = NULL WHERE sequencial_nota_entrada = 50;"
      "INSERT INTO norva_mat.parametro_materiais (codigo_empresa, sequencial_especie_default) VALUES (1, 2)");
  NotaAntigaFalsa nota;
  // `nota` is declared first, so it outlives the publication pointing at it.
  TPublicaFormulario<INotaEntradaDetalhe> publicada{F_Nota_Entrada_Detalhe, &nota};
  ComponentPtr<TF_Titulo_Pagar> lista = MakeComponent<TF_Titulo_Pagar>(nullptr);
  lista->Q_Empresa.Open();
  TQuery& q = lista->Q_TituloPagar;
  q.ParamByName("CHAVE").SetAsFloat(1);
  q.ParamByName("EMPRESA").SetAsFloat(0);
  q.Open();
  q.Insert();
  EXPECT_EQ(q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsString(), "50");
  EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").AsString(), "7") << "a note without supplier pays its customer";
  EXPECT_TRUE(q.FieldByName("CODIGO_FORNECEDOR").IsNull());
  EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE").AsString(), "TIT") << "the company's default species";
  EXPECT_EQ(q.FieldByName("ORIGEM").AsString(), "M");
  q.Cancel();
}

}  // namespace
