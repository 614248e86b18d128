// The note header of the older screens: defaults of a new note, how the row is stored, the
// delete guard, and the checks before a save, each refusing with its own message and
// leaving the row in edit.
#include "legacy_receipt/tests/nota_entrada_antiga_fixture.h"
#include "legacy_receipt/U_Nota_Entrada.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "platform/base/exceptions.h"

#include <libpq-fe.h>

#include <functional>
#include <memory>
#include <string>

namespace {

class RegrasTest : public NotaEntradaAntigaDbTest {
protected:
  RegrasTest() {
    lista = MakeComponent<TF_Nota_Entrada>(nullptr);
    lista->Show();
    detalhe = lista->F_Nota_Entrada_Detalhe;
  }
  TQuery& Q() { return lista->Q_Nota_Entrada; }
  // The note as the list reads it from the database.
  void Posiciona(int chave) {
    Q().Close();
    Q().ParamByName("CHAVE").SetAsInteger(chave);
    Q().Open();
    ASSERT_EQ(Q().FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), chave);
  }
  // Saves the changes as the detail form does; true when the save went through.
  bool Grava(const std::function<void(TDataSet&)>& muda) {
    detalhe->MainTable = &Q();
    if (Q().State() == dsBrowse) Q().Edit();
    muda(Q());
    try {
      detalhe->Grava();
      return true;
    } catch (const EAbort&) {
      return false;
    }
  }
  bool Novo(const std::function<void(TDataSet&)>& muda) {
    detalhe->MainTable = &Q();
    Q().Insert();
    return Grava(muda);
  }
  std::string S(const std::string& sql) { return server.scalar(sql); }

  ComponentPtr<TF_Nota_Entrada> lista;
  TF_Nota_Entrada_Detalhe* detalhe = nullptr;
};

TEST_F(RegrasTest, ANewNoteStartsWithItsDefaults) {
  struct Caso {
    const char* empresa;  // the combo's choice
    int codigo;
    const char* serie;
  };
  for (const Caso& caso : {Caso{"(01)", 1, ""}, Caso{"(02)", 2, "A"}, Caso{"<Todas>", 1, ""}}) {
    SCOPED_TRACE(caso.empresa);
    const TStringList& itens = lista->Combo_Empresa->Items();
    for (int i = 0; i < itens.Count(); ++i)
      if (itens[i].rfind(caso.empresa, 0) == 0) lista->Combo_Empresa->ChooseItem(i);
    Q().Insert();
    EXPECT_EQ(Q().FieldByName("CODIGO_EMPRESA").AsInteger(), caso.codigo);
    EXPECT_EQ(Q().FieldByName("SERIE").AsString(), caso.serie) << "country 598 starts with series A";
    EXPECT_EQ(Q().FieldByName("SITUACAO").AsString(), "A");
    EXPECT_EQ(Q().FieldByName("DESCRICAO_SITUACAO").AsString(), "ABERTA");
    EXPECT_EQ(Q().FieldByName("TIPO_FRETE").AsString(), "C");
    EXPECT_EQ(Q().FieldByName("ORIGEM").AsString(), "M");
    EXPECT_EQ(Q().FieldByName("TIPO_DOCUMENTOS_RELACIONADOS").AsString(), "NE");
    EXPECT_GT(Q().FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat(), 0);
    EXPECT_GT(Q().FieldByName("SENHA").AsFloat(), 0);
    Q().Cancel();
  }
}

TEST_F(RegrasTest, TheRowIsStoredByItsInsertAndUpdateRules) {
  server.exec("UPDATE norva_mat.categoria_nota_entrada SET imprime_nota_devolucao = 1 WHERE sequencial_categoria_entrada = 41");
  double chave = 0;
  ASSERT_TRUE(Novo([&](TDataSet& d) {
    chave = d.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    d.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(21);
    d.FieldByName("CODIGO_CLIENTE").SetAsInteger(0);
    d.FieldByName("CODIGO_CLIENTE_FORNECEDOR").SetAsInteger(21);
    d.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(42);  // a return: the firm prints it
    d.FieldByName("NOTA_ENTRADA").SetAsInteger(7001);
    d.FieldByName("SERIE").SetAsString("1");
    d.FieldByName("ESPECIE").SetAsString("NF");
    d.FieldByName("CODIGO_MODELO_DOCUMENTO").SetAsString("01");
    d.FieldByName("SEQUENCIAL_TRANSPORTADORA").SetAsInteger(51);
    d.FieldByName("DESCONTOS").Clear();
    d.FieldByName("VALOR_TOTAL").SetAsFloat(10);
  }));
  const std::string w = " FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = " + std::to_string(static_cast<long long>(chave));
  EXPECT_EQ(S("SELECT coalesce(codigo_cliente::text, 'null') || '/' || sequencial_transportadora || '/' || descontos ||"
              " '/' || conferida || '/' || origem" + w),
            "null/51/0.00/N/D")
      << "customer 0 stored as Null, the carrier kept, Null discounts as 0, the return is the firm's";

  // An update keeps a supplier 0 as 0 and the stored key of a note the firm prints.
  server.exec("UPDATE norva_mat.nota_entrada SET chave_acesso_nfe = 'GUARDADA' WHERE sequencial_nota_entrada = " +
              std::to_string(static_cast<long long>(chave)));
  Posiciona(static_cast<int>(chave));
  ASSERT_TRUE(Grava([](TDataSet& d) {
    d.FieldByName("CHAVE_ACESSO_NFE").SetAsString("NOVA");
    d.FieldByName("CODIGO_CLIENTE").SetAsInteger(0);
  }));
  EXPECT_EQ(S("SELECT chave_acesso_nfe || '/' || coalesce(codigo_cliente::text, 'null')" + w), "GUARDADA/null");
}

TEST_F(RegrasTest, ImportedNotesKeepTheirStoredKey) {
  server.exec("UPDATE norva_mat.nota_entrada SET importada = 1, chave_acesso_nfe = 'IMPORTADA' WHERE sequencial_nota_entrada = 101;"
              "UPDATE norva_mat.nota_entrada SET chave_acesso_nfe = 'DIGITADA' WHERE sequencial_nota_entrada = 103;"
              "UPDATE norva_fis.modelo_documento_efd SET eletronico = 0");
  for (int chave : {101, 103}) {
    Posiciona(chave);
    ASSERT_TRUE(Grava([](TDataSet& d) { d.FieldByName("CHAVE_ACESSO_NFE").SetAsString("OUTRA"); }));
  }
  EXPECT_EQ(S("SELECT chave_acesso_nfe FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 101"), "IMPORTADA");
  EXPECT_EQ(S("SELECT coalesce(chave_acesso_nfe, 'null') FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 103"),
            "null")
      << "a typed note's key follows the edit (a non-electronic model clears it)";
}

TEST_F(RegrasTest, ANoteWithADeliveredOrderIsNotDeleted) {
  server.exec("INSERT INTO norva_mat.ordem_compra_entregue (id_ordem_compra_entregue, sequencial_nota_entrada,"
              " numero_ordem_compra, ano_ordem_compra) VALUES (1, 101, 55, 2026)");
  Posiciona(101);
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  ui.ExpectMessage("NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA ANTES DE "
                   "EXCLUIR A NOTA")
      .OfType(mtError);
  try {
    detalhe->ExcluiRegistro(Q());
  } catch (const EAbort&) {
  }
  ui.Verify();
  EXPECT_EQ(S("SELECT count(*) FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 101"), "1");
}

}  // namespace
