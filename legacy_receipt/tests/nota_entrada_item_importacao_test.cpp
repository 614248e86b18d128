// The older item form's import tab as a clerk works it: the clearance state, the exporter and
// the intermediary found by their codes (or cleared), the thirteen transport routes and what
// the two radio groups show or clear.
#include "legacy_receipt/tests/item_antigo_fixture.h"

#include "platform/db/field_values.h"

#include <string>

namespace {

using recv::testing::FormScript;

class ItemImportacaoTest : public ItemAntigoFixture {
protected:
  ItemImportacaoTest() {
    // The rows are chosen so that a refusal has one cause. EX exists in the state table, so
    // refusing it cannot be put down to a missing row. Supplier 25 is inactive ('I') while its
    // entity 15 is active, so it fails as exporter but 15 still serves as intermediary. Supplier
    // codes and entity ids differ (24 and 14, 25 and 15), which shows which of the two keys a
    // column received.
    server.exec(
        "UPDATE norva_mat.categoria_nota_entrada SET importacao = 1;"
        "UPDATE norva_mat.estado SET descricao = 'GOIÁS' WHERE uf = 'GO';"
        "INSERT INTO norva_mat.estado (uf, descricao) VALUES ('EX', 'EXTERIOR');"
        "INSERT INTO norva_ven.entidade (id_entidade, nome, cpf_cnpj, ativa) VALUES"
        " (14, 'MEAT EXPORT LTD', NULL, 1), (15, 'TRADING DO PORTO', '11222333000181', 1);"
        "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, situacao)"
        " VALUES (24, 14, 'MEAT EXPORT LTD', 'A'), (25, 15, 'TRADING DO PORTO', 'I')");
  }
  // The column as the item row holds it while the form is open.
  std::string C(const char* campo) { return Itens().FieldByName(campo).AsString(); }
};

TEST_F(ItemImportacaoTest, TheCodesFillTheirNamesOrClearThem) {
  Abre();
  Modifica(kNota, 1081, [&](FormScript& f) {
    f.SelectTab("PageControl1", "TS_Importacao")
        .Type("DBEdit66", "go")
        .Focus("DBEdtExportador")
        .Do([&](TForm&) {
          // The lookup is checked only after the focus has gone on to another field; by then the
          // lower-case "go" has matched the row of GO.
          EXPECT_EQ(C("UF_DESEMBARACO"), "GO") << "typed in upper case";
          EXPECT_EQ(C("UF_DESEMBARACO_DESCRICAO"), "GOIÁS");
        })
        .Type("DBEdit66", "EX")
        .Type("DBEdtExportador", "24")
        .Focus("DBEdit62")
        .Do([&](TForm&) {
          // The description held GOIÁS from the step before, so an empty one was cleared and not
          // just left unfilled.
          EXPECT_EQ(C("UF_DESEMBARACO_DESCRICAO"), "") << "EX is no clearance state";
          EXPECT_EQ(C("RAZAO_FORNECEDOR_EXPORTADOR"), "MEAT EXPORT LTD");
          // Code 24 was typed; this column holds the entity behind it.
          EXPECT_EQ(C("ID_ENTIDADE_EXPORTADOR"), "14");
        })
        .Type("DBEdtExportador", "25")
        .Focus("DBEdit62")
        .Do([&](TForm&) {
          EXPECT_EQ(C("CODIGO_FORNECEDOR_EXPORTADOR"), "25") << "the typed code stays";
          EXPECT_EQ(C("RAZAO_FORNECEDOR_EXPORTADOR"), "") << "an inactive supplier is no exporter";
          // The 14 of the previous exporter must go too, or the row would pair code 25 with
          // another supplier's entity.
          EXPECT_TRUE(Itens().FieldByName("ID_ENTIDADE_EXPORTADOR").IsNull());
        })
        .Do([&](TForm&) {
          // Cancel gives up the open edit and CancelUpdates the changes already cached, so that
          // B_Sair finds nothing pending in the item.
          Itens().Cancel();
          Itens().CancelUpdates();
        })
        .Click("B_Sair");
  });
}

TEST_F(ItemImportacaoTest, TheRoutesAndTheIntermediaryTypeShowOrClearTheirFields) {
  Abre();
  Modifica(kNota, 1081, [&](FormScript& f) {
    f.SelectTab("PageControl1", "TS_Importacao")
        .SelectTab("PageControl2", "TS_Geral")
        .Do([&](TForm&) {
          TF_Nota_Entrada_Detalhe_Item& i = Form();
          // An ASSERT, since the next line indexes the last of the thirteen items, number 12
          // counting from 0.
          ASSERT_EQ(i.rgViaTransporteIntermediador->Items().Count(), 13);
          EXPECT_EQ(i.rgViaTransporteIntermediador->Items()[12], "Por reboque");
          EXPECT_FALSE(i.edtValorAdicionalRenovacao->Visible()) << "no route chosen";
          EXPECT_FALSE(i.DBIntermediador->Visible()) << "no intermediary type chosen";
        })
        .Choose("rgViaTransporteIntermediador", "Marítima")
        .Type("edtValorAdicionalRenovacao", "35")
        .Choose("rgViaTransporteIntermediador", "Aérea")
        .Focus("rgTipoIntermediador")
        .Do([&](TForm&) {
          // The stored code is the item's position counted from 1: "Por reboque", at index 12, is
          // expected as 13 further down.
          EXPECT_EQ(C("TPVIA_TRANSPORTE_INTERMEDIARIO"), "4");
          // 35 was typed while Marítima was chosen. The change to Aérea hides the field and resets
          // its value, so no hidden amount stays in the row.
          EXPECT_DOUBLE_EQ(Itens().FieldByName("IMPORT_VALOR_ADICIONAL_RENOV").AsFloat(), 0);
          EXPECT_FALSE(Form().edtValorAdicionalRenovacao->Visible());
        })
        .Choose("rgViaTransporteIntermediador", "Por reboque")
        .Focus("rgTipoIntermediador")
        .Do([&](TForm&) { EXPECT_EQ(C("TPVIA_TRANSPORTE_INTERMEDIARIO"), "13"); })
        .Choose("rgTipoIntermediador", "Importação por conta e ordem")
        .Focus("rgViaTransporteIntermediador")
        .Type("DBIntermediador", "15")
        .Focus("rgViaTransporteIntermediador")
        .Do([&](TForm&) {
          EXPECT_TRUE(Form().DBIntermediador->Visible());
          EXPECT_EQ(C("IMPORT_TIPO_INTERMEDIADOR"), "2");
          // 15 is an entity id here, not a supplier code as in the exporter's field.
          EXPECT_EQ(C("NOME_INTERMEDIADOR"), "TRADING DO PORTO");
        })
        .Type("DBIntermediador", "999")
        .Focus("rgViaTransporteIntermediador")
        .Do([&](TForm&) {
          EXPECT_EQ(C("NOME_INTERMEDIADOR"), "");
          // Unlike the exporter's code, which stays as typed, the unknown 999 leaves null in its
          // own column.
          EXPECT_TRUE(Itens().FieldByName("IMPORT_ID_ENTIDADE_INTER").IsNull()) << "an unknown entity clears";
        })
        .Type("DBIntermediador", "15")
        .Focus("rgViaTransporteIntermediador")
        .Choose("rgTipoIntermediador", "Importação por conta própria")
        .Do([&](TForm&) {
          // 15 was typed once more before this choice, because after 999 the columns were already
          // empty and the clearing by the radio group would not show.
          EXPECT_FALSE(Form().DBIntermediador->Visible());
          EXPECT_EQ(C("NOME_INTERMEDIADOR"), "");
          EXPECT_TRUE(Itens().FieldByName("IMPORT_ID_ENTIDADE_INTER").IsNull()) << "por conta própria clears it";
          Itens().Cancel();
          Itens().CancelUpdates();
        })
        .Click("B_Sair");
  });
}

// Additions: the dialog refuses a row without number or manufacturer, stores the
// manufacturer's entity key, and "Adiciona" stores the item first.
TEST_F(ItemImportacaoTest, AnAdditionNeedsItsNumberAndAnActiveManufacturerWhoseEntityIsStored) {
  // Fills the import columns of the item but leaves out numero_di, which the test sets in the open
  // form. Reading that number back from the server then proves the store.
  server.exec(
      "UPDATE norva_mat.item_entrada SET tipo_di = 0, data_registro_di = current_date, id_entidade_exportador = 14,"
      " uf_desembaraco = 'GO', local_desembaraco = 'PORTO SECO', data_desembaraco = current_date,"
      " base_calculo_importacao = 125, despesas_aduaneiras = 0, iof = 0 WHERE sequencial_item_entrada = 1081");
  Abre();
  Modifica(kNota, 1081, [&](FormScript& f) {
    // The messages and the dialog's script are set up before SpeedButton12 is clicked, since that
    // click opens the dialog. The first B_Grava meets an empty number, the second the inactive
    // supplier 25, and the third goes through.
    ui.ExpectMessage("O campo número adição deve ser informado!").OfType(mtWarning);
    ui.ExpectMessage("Código do Fabricante inválido ou não informado!").OfType(mtWarning);
    ui.OnForm("F_NotaEntradaDetalheItemAdicao")
        .Do([&](TForm& d) { EXPECT_EQ(d.Caption(), "Adição"); })
        .Click("B_Grava")
        .Type("DBEdit1", "0011")
        .Type("DBEdtCodFabricante", "25")  // an inactive supplier
        .Focus("DBEdit3")
        .Click("B_Grava")
        .Type("DBEdtCodFabricante", "24")
        .Type("DBEdit3", "12,5")
        .Click("B_Grava");
    f.SelectTab("PageControl1", "TS_Importacao")
        .SelectTab("PageControl2", "TS_Adicao")
        .Do([&](TForm&) { Itens().FieldByName("NUMERO_DI").SetAsString("2641587302"); })
        .Click("SpeedButton12")
        .Do([&](TForm&) {
          // Read from the table and not from the dataset, while the item form is still open.
          EXPECT_EQ(S("SELECT numero_di FROM norva_mat.item_entrada WHERE sequencial_item_entrada = 1081"),
                    "2641587302")
              << "the item was stored first";
          // After the store the item has to be in edit again, so the clerk can go on typing.
          EXPECT_EQ(Itens().State(), dsEdit);
          // "0011" is cut to "001", supplier code 24 becomes entity 14 although the column is
          // called codigo_fabricante, and "12,5" with its decimal comma is stored as 12.50.
          EXPECT_EQ(S("SELECT numero_adicao || ':' || codigo_fabricante || ':' || desconto"
                      " FROM norva_mat.item_entrada_adicao WHERE sequencial_item_entrada = 1081"),
                    "001:14:12.50")
              << "three characters at most; the manufacturer's entity";
          ASSERT_EQ(Form().Q_Adicao.RecordCount(), 1);
          EXPECT_EQ(Form().Q_Adicao.FieldByName("DESCONTO").DisplayText(), "12,50");
          // Drops only what is still pending in the item; the addition and the number read above
          // are already in the database.
          Itens().Cancel();
          Itens().CancelUpdates();
        })
        .Click("B_Sair");
  });
}

}  // namespace
