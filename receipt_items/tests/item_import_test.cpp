// The item's import data (exporter, intermediary, transport route, additions) and the
// remittance note it returns.
#include "receipt_items/tests/item_form_fixture.h"

#include "receipt_items/U_NotaEntradaDetalheItemAdicao_Novo.h"

#include "platform/base/exceptions.h"
#include "platform/ui/application.h"
#include "platform/ui/user_input.h"

#include <string>

namespace {

// Exercises the import fields by calling the form's exit and click handlers directly, without
// showing the form. Form() binds the item dataset and puts it in edit; a test then writes a code
// through Campo, calls the handler and reads what it filled or cleared in the same row. Additions
// go through their own dataset, whose Post makes the checks and whose updates are applied
// separately. The remittance test prepares outgoing notes that each miss one condition.
class ItemImportTest : public ItemFormFixture {
protected:
  // Supplier 801 is active and 802 inactive. Entity 83 gets no supplier row, so it can be found
  // just as an entity, which is how the intermediary is looked up. The upsert fixes the state
  // descriptions even where the rows already exist.
  ItemImportTest() {
    server.exec(
        "INSERT INTO norva_ven.entidade (id_entidade, nome) VALUES (81, 'EXPORTADORA CHILENA'),"
        " (82, 'EXPORTADORA INATIVA'), (83, 'TRADING SANTOS');"
        "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, situacao) VALUES"
        " (801, 81, 'EXPORTADORA CHILENA', 'A'), (802, 82, 'EXPORTADORA INATIVA', 'I');"
        "INSERT INTO norva_mat.estado (uf, descricao) VALUES ('SP', 'SAO PAULO'), ('EX', 'EXTERIOR')"
        " ON CONFLICT (uf) DO UPDATE SET descricao = EXCLUDED.descricao");
  }
  // The form is not shown here, so the table is bound by hand. Edit comes before any field is
  // written, because a dataset in browse state refuses changes. Call it after AbreNota.
  TF_Nota_Entrada_Detalhe_Item_Novo& Form() {
    TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
    f.MainTable = &Itens();
    Itens().Edit();
    return f;
  }
  TField& Campo(const char* nome) { return Itens().FieldByName(nome); }
};

TEST_F(ItemImportTest, OnlyAnActiveSupplierIsTheExporter) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  Campo("CODIGO_FORNECEDOR_EXPORTADOR").SetAsFloat(801);
  // Assigning the field does not leave the edit, so the exit is called by hand. It turns supplier
  // code 801 into the name and entity 81.
  f.DBEdtExportadorExit(f.DBEdtExportador);
  EXPECT_EQ(Campo("RAZAO_FORNECEDOR_EXPORTADOR").AsString(), "EXPORTADORA CHILENA");
  EXPECT_EQ(Campo("ID_ENTIDADE_EXPORTADOR").AsInteger(), 81);
  Campo("CODIGO_FORNECEDOR_EXPORTADOR").SetAsFloat(802);
  f.DBEdtExportadorExit(f.DBEdtExportador);
  // Both derived fields are emptied, so the previous exporter's name and entity do not stay beside
  // the refused code 802.
  EXPECT_TRUE(Campo("RAZAO_FORNECEDOR_EXPORTADOR").IsNull());
  EXPECT_TRUE(Campo("ID_ENTIDADE_EXPORTADOR").IsNull());

  Campo("UF_DESEMBARACO").SetAsString("SP");
  f.DBEdit66Exit(f.DBEdit66);
  EXPECT_EQ(Campo("UF_DESEMBARACO_DESCRICAO").AsString(), "SAO PAULO");
  // EX has a row with a description in the table, so the null below comes from the exclusion and
  // not from a failed lookup.
  Campo("UF_DESEMBARACO").SetAsString("EX");
  f.DBEdit66Exit(f.DBEdit66);
  EXPECT_TRUE(Campo("UF_DESEMBARACO_DESCRICAO").IsNull()) << "the foreign state is no customs state";
}

TEST_F(ItemImportTest, TheIntermediaryAndRenewalValueFollowTheirRadioGroups) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  Campo("IMPORT_TIPO_INTERMEDIADOR").SetAsInteger(2);
  Campo("IMPORT_ID_ENTIDADE_INTER").SetAsFloat(83);
  // The intermediary is given by entity, not by supplier code: 83 finds TRADING SANTOS.
  f.DBIntermediadorExit(f.DBIntermediador);
  EXPECT_EQ(Campo("NOME_INTERMEDIADOR").AsString(), "TRADING SANTOS");
  f.rgTipoIntermediadorClick(f.rgTipoIntermediador);
  EXPECT_TRUE(f.DBIntermediador->Visible());
  Campo("IMPORT_TIPO_INTERMEDIADOR").SetAsInteger(1);
  // Type 1 does more than hide the edit: it also clears the code and name, so that no hidden
  // intermediary is saved with the item.
  f.rgTipoIntermediadorClick(f.rgTipoIntermediador);
  EXPECT_FALSE(f.DBIntermediador->Visible());
  EXPECT_TRUE(Campo("IMPORT_ID_ENTIDADE_INTER").IsNull()) << "own account: no intermediary";
  EXPECT_TRUE(Campo("NOME_INTERMEDIADOR").IsNull());

  Campo("TPVIA_TRANSPORTE_INTERMEDIARIO").SetAsInteger(1);
  f.rgViaTransporteIntermediadorClick(f.rgViaTransporteIntermediador);
  // Typed while route 1 shows the field, so that the change to route 4 has a value to reset: 35
  // becomes 0.
  Campo("IMPORT_VALOR_ADICIONAL_RENOV").SetAsFloat(35);
  EXPECT_TRUE(f.DBEdtValorRenovacao->Visible());
  Campo("TPVIA_TRANSPORTE_INTERMEDIARIO").SetAsInteger(4);  // Aérea
  f.rgViaTransporteIntermediadorClick(f.rgViaTransporteIntermediador);
  EXPECT_FALSE(f.DBEdtValorRenovacao->Visible());
  EXPECT_EQ(Campo("IMPORT_VALOR_ADICIONAL_RENOV").AsFloat(), 0);
}

TEST_F(ItemImportTest, AnAdditionNeedsItsNumberAndAnActiveManufacturer) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  f.AbreAdicao();
  EXPECT_EQ(F_NotaEntradaDetalheItemAdicao_Novo->DBEdit1->MaxLength(), 3);
  f.Q_Adicao.Insert();
  ui.ExpectMessage("O campo número adição deve ser informado!").OfType(mtWarning);
  // The refused Post leaves the row in insert state, which is why the next steps go on filling the
  // same row without a new Insert.
  EXPECT_THROW(f.Q_Adicao.Post(), EAbort);
  ui.Verify();
  f.Q_Adicao.FieldByName("NUMERO_ADICAO").SetAsString("001");
  f.Q_Adicao.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(802);
  // The manufacturer is resolved through the supplier table. 802 is inactive, so the exit finds no
  // one and the Post below is refused although a code was typed.
  F_NotaEntradaDetalheItemAdicao_Novo->DBEdtCodFabricanteExit(nullptr);
  ui.ExpectMessage("Código do Fabricante inválido ou não informado!").OfType(mtWarning);
  EXPECT_THROW(f.Q_Adicao.Post(), EAbort);
  ui.Verify();
  f.Q_Adicao.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(801);
  F_NotaEntradaDetalheItemAdicao_Novo->DBEdtCodFabricanteExit(nullptr);
  EXPECT_EQ(f.Q_Adicao.FieldByName("RAZAO_SOCIAL_FABRICANTE").AsString(), "EXPORTADORA CHILENA");
  f.Q_Adicao.FieldByName("DESCONTO").SetAsFloat(12.5);
  f.Q_Adicao.Post();
  // The updates are cached: Post keeps the row in memory, ApplyUpdates writes it to the server and
  // CommitUpdates then clears the list of pending changes. Without the second step the query below
  // would find nothing.
  f.Q_Adicao.ApplyUpdates();
  f.Q_Adicao.CommitUpdates();
  // The stored manufacturer is entity 81, not the typed supplier code 801, and the number keeps
  // its leading zeros because it is text.
  EXPECT_EQ(server.scalar("SELECT numero_adicao || '/' || codigo_fabricante || '/' || desconto FROM"
                          " norva_mat.item_entrada_adicao WHERE sequencial_item_entrada = 1"),
            "001/81/12.50");
}

TEST_F(ItemImportTest, TheRemittanceMustBeAnIssuedStorageNoteOfTheSupplierWithTheMaterial) {
  // The three notes share situation and category, so client and material decide. 7001 has client
  // 32 and material 501 and fits; 7002 belongs to client 31; 7003 has the right client but sells
  // product 2, which is material 502.
  server.exec(
      "INSERT INTO norva_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES (32, 11, 'FORNECEDOR UM');"
      "INSERT INTO norva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, remessa_armazenagem) VALUES"
      " (1, 'REMESSA ARMAZEM', 1);"
      "INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, codigo_material) VALUES (1, 'P501', 501),"
      " (2, 'P502', 502);"
      "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, nota_saida, situacao, codigo_cliente,"
      " sequencial_categoria_pedido, data_emissao) VALUES (1, 7001, 'I', 32, 1, current_date), (2, 7002, 'I', 31, 1, "
      "current_date),"
      " (3, 7003, 'I', 32, 1, current_date);"
      "INSERT INTO norva_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, sequencial_produto)"
      " VALUES (1, 1, 1), (2, 2, 1), (3, 3, 2)");
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  // 9999 does not exist at all; it gets the same message as the notes that exist but do not fit.
  for (const char* numero : {"7002", "7003", "9999"}) {
    SCOPED_TRACE(numero);
    Campo("NOTA_REMESSA").SetAsString(numero);
    ui.ExpectMessage("Atenção! Nota Remessa não localizada. Por favor verifique.").OfType(mtInformation);
    EXPECT_THROW(f.edtNotaRemessaExit(f.edtNotaRemessa), EAbort);
    ui.Verify();
    EXPECT_TRUE(Campo("SEQUENCIAL_NOTA_SAIDA").IsNull());
  }
  Campo("NOTA_REMESSA").SetAsString("7001");
  f.edtNotaRemessaExit(f.edtNotaRemessa);
  EXPECT_EQ(Campo("SEQUENCIAL_NOTA_SAIDA").AsInteger(), 1);
  // An empty number is no error: the exit neither warns nor aborts, unlike a number that is not
  // found.
  Campo("NOTA_REMESSA").Clear();
  f.edtNotaRemessaExit(f.edtNotaRemessa);
  EXPECT_TRUE(Campo("SEQUENCIAL_NOTA_SAIDA").IsNull()) << "clearing removes the link";
}

}  // namespace
