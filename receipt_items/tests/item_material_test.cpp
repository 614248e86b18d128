// Leaving the material edit, the supplier's code, the purchase quantity and the warehouse,
// with the item form hidden over the detail's item dataset as the module keeps it.
#include "receipt_items/rotinas/U_MsgRegraNaoLocalizada.h"
#include "receipt_items/tests/item_form_fixture.h"

#include "platform/ui/user_input.h"

#include <string>

namespace {

// Runs the item form's exit handlers and checks by calling them directly on a form that is not
// shown, with typed values written into the item dataset. The constructor seeds the materials,
// NovoItem opens the note and appends an item with its material typed, and Regras adds tax rules
// where a test wants the automatic mode. An expected message or window has to be registered on ui
// before the call that raises it, and ui.Verify then checks that it came. Results are read from
// the row's fields, the controls' state and the EAbort that marks a refusal. The tests cancel
// their row at the end, so no item is stored.
class ItemMaterialTest : public ItemFormFixture {
protected:
  // Each material serves one case: 503 is blocked (situacao 'B'), 504 is a product (tipo 'P'), 505
  // has its own warehouse 603 stocked under company 2 alone, and 506 has no stock row. The 605
  // stock row of 505 is inserted ahead of 604, so a proposal that followed stored order instead of
  // the lowest code could give 605. The CX factor of 12 and the code SAL-25 feed the conversion
  // and supplier tests.
  ItemMaterialTest() {
    server.exec(
        "INSERT INTO norva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, tipo_material,"
        " codigo_almoxarifado, utiliza_lote_validade) VALUES"
        " (503, 'FACA BLOQUEADA', 'UN', 'B', 'M', 601, 'N'), (504, 'PRODUTO ACABADO', 'KG', 'D', 'P', 601, 'S'),"
        " (505, 'ÓLEO', 'LT', 'D', 'M', 603, 'N'), (506, 'SEM ESTOQUE', 'UN', 'D', 'M', 603, 'N');"
        "UPDATE norva_mat.material SET situacao = 'D', tipo_material = 'M', codigo_almoxarifado = 601"
        " WHERE codigo_material = 501;"
        "INSERT INTO norva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa, ativo) VALUES"
        " (604, 'OFICINA', 1, 1), (605, 'PÁTIO', 1, 1);"
        "INSERT INTO norva_mat.estoque (codigo_material, codigo_almoxarifado, codigo_empresa, ativo) VALUES"
        " (503, 601, 1, 1), (504, 601, 1, 1), (505, 605, 1, 1), (505, 604, 1, 1), (505, 603, 2, 1);"
        "INSERT INTO norva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('SC', 'SACO'), ('CX', "
        "'CAIXA');"
        "INSERT INTO norva_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao)"
        " VALUES (501, 'CX', 12);"
        "INSERT INTO norva_mat.material_fornecedor VALUES (501, 21, 'SAL-25')");
  }
  // A new item of the note, hidden form, its material typed.
  TF_Nota_Entrada_Detalhe_Item_Novo& NovoItem(int material) {
    // The note is opened before the item form is asked for and the row appended. Setting the
    // material field stands in for typing; the caller then runs the exit or the check under test.
    AbreNota();
    TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
    f.MainTable = &Itens();
    Itens().Append();
    Itens().FieldByName("CODIGO_MATERIAL").SetAsFloat(material);
    return f;
  }
  // A null field also reads as an empty string here, so a test that must tell null from empty text
  // asks the field's IsNull instead.
  std::string Campo(const char* nome) { return Itens().FieldByName(nome).AsString(); }
  // Turns the automatic entry taxes on and stores one rule per tax for category 41: ICMS 71,
  // PIS/COFINS 73 and, unless the argument is empty, IPI. The ipi text is a VALUES tuple pasted
  // into the statement as it stands: id, category, situation, rate, credit. The ids are fixed, so
  // a second call in the same test needs the rule tables emptied first.
  void Regras(const char* ipi = "(72, 41, '50', 5, 1)") {
    server.exec(
        std::string(
            "UPDATE norva.config_norva SET inicio_imposto_entrada_auto = current_date - 30;"
            "INSERT INTO norva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada,"
            " uf_origem, uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, credita_icms)"
            " VALUES (71, 41, 'GO', 'GO', 1102, '000', 18, 1);"
            "INSERT INTO norva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins,"
            " sequencial_categoria_entrada, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, credita_pis)"
            " VALUES (73, 41, '50', 1.65, 7.6, 1);") +
        (ipi[0] ? std::string("INSERT INTO norva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi,"
                              " sequencial_categoria_entrada, codigo_situacao_tributaria, aliquota, credita_ipi)"
                              " VALUES ") +
                      ipi
                : std::string()));
  }
};

TEST_F(ItemMaterialTest, AnUnknownCodeIsRefusedAndCopiesNothing) {
  TF_Nota_Entrada_Detalhe_Item_Novo& f = NovoItem(999);
  ui.ExpectMessage("Código Informado não é um material cadastrado!").OfType(mtError);
  // The refusal is the message followed by EAbort, the exception that stops an action without a
  // message of its own.
  EXPECT_THROW(f.DBEdit1Exit(nullptr), EAbort);
  ui.Verify();
  EXPECT_EQ(Campo("NOME_MATERIAL"), "");
  // A still null warehouse shows that the code is checked before the material's data is copied
  // into the row.
  EXPECT_TRUE(Itens().FieldByName("CODIGO_ALMOXARIFADO").IsNull());
  Itens().Cancel();
}

TEST_F(ItemMaterialTest, ABlockedMaterialIsTakenAfterTheNotice) {
  TF_Nota_Entrada_Detalhe_Item_Novo& f = NovoItem(503);
  ui.ExpectMessage("Código informado pertence a um material Bloqueado, verifique!").OfType(mtInformation);
  // Unlike the unknown code, a blocked one gives an information message and the exit carries on,
  // so name, unit and warehouse are filled as for a released material.
  f.DBEdit1Exit(nullptr);
  ui.Verify();
  EXPECT_EQ(Campo("NOME_MATERIAL"), "FACA BLOQUEADA");
  EXPECT_EQ(Campo("UNIDADE_ENTRADA"), "UN");
  EXPECT_EQ(Campo("CODIGO_ALMOXARIFADO"), "601");
  EXPECT_EQ(Campo("NOME_ALMOXARIFADO"), "CENTRAL");
  Itens().Cancel();
}

TEST_F(ItemMaterialTest, TheWarehouseProposalPrefersTheCompanys) {
  // 501's own 601 is company 1's; 505's own 603 is company 2's: the lowest active of company
  // 1 (604); 506 has no stock record: its own warehouse, which the company check refuses.
  for (const auto& [material, almoxarifado] : {std::pair{501, "601"}, std::pair{505, "604"}}) {
    SCOPED_TRACE(material);
    TF_Nota_Entrada_Detalhe_Item_Novo& f = NovoItem(material);
    f.DBEdit1Exit(nullptr);
    EXPECT_EQ(Campo("CODIGO_ALMOXARIFADO"), almoxarifado);
    Itens().Cancel();
    // Dropping lista lets the next pass open the note from scratch; f is taken anew each time
    // because it belongs to the pass that opened it.
    lista.reset();
  }
  TF_Nota_Entrada_Detalhe_Item_Novo& f = NovoItem(506);
  ui.ExpectMessage(
      "ATENÇÃO: O almoxarifado 603 não pertence a empresa 1, ou não pertence ao material 506! Por favor,"
      " verifique! ");
  EXPECT_THROW(f.DBEdit1Exit(nullptr), EAbort);
  ui.Verify();
  // 603 comes from the material itself and is written before the company check raises, and the
  // exception does not take it back out of the row.
  EXPECT_EQ(Campo("CODIGO_ALMOXARIFADO"), "603") << "the typed code stays";
  Itens().Cancel();
}

TEST_F(ItemMaterialTest, FoundRulesFillLockAndKeepTheirKeys) {
  Regras();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = NovoItem(501);
  f.DBEdit1Exit(nullptr);
  // The start date set by Regras lies 30 days back, so the exit finds the automatic mode in force
  // and looks the three rules up.
  EXPECT_TRUE(f.vImpostoEntradaAutomatico);
  // Each rule's key is kept on the item beside the values it gave, so the row shows which rule
  // filled it.
  EXPECT_EQ(Campo("ID_PARAMETRO_IMP_ENT_ICMS"), "71");
  EXPECT_EQ(Campo("ID_PARAMETRO_IMP_ENT_IPI"), "72");
  EXPECT_EQ(Campo("ID_PARAMETRO_IMP_ENT_PISCOFINS"), "73");
  EXPECT_EQ(Campo("CODIGO_NATUREZA_OPERACAO"), "1102");
  EXPECT_EQ(Campo("CODIGO_SITUACAO_TRIBUTARIA"), "000");
  EXPECT_EQ(Itens().FieldByName("ICMS").AsFloat(), 18);
  EXPECT_EQ(Itens().FieldByName("IPI").AsFloat(), 5);
  EXPECT_EQ(Itens().FieldByName("ALIQUOTA_PERCENTUAL_COFINS").AsFloat(), 7.6);
  EXPECT_EQ(Itens().FieldByName("CREDITA_ICMS").AsInteger(), 1);
  EXPECT_EQ(Itens().FieldByName("CREDITA_IPI").AsInteger(), 1);
  // The CFOP's search button is locked together with its edit, since a pick there would replace
  // the rule's code just as typing would.
  for (TControl* c : std::initializer_list<TControl*>{f.DBEdit18, f.b_cfop, f.DBEdit20, f.DBEdit4, f.DBEdit5,
                                                      f.DBEdit51, f.cbIcms, f.cbIpi, f.cbPis})
    EXPECT_FALSE(c->Enabled()) << c->Name();
  // A release reset by the situation exits refreshes the automatic mode, which locks every
  // rule-filled edit again, the reduction included.
  EXPECT_FALSE(f.DBEdit16->Enabled());
  Itens().Cancel();
}

TEST_F(ItemMaterialTest, AMissingRuleClearsEveryRuleFieldAndNamesOnlyThatTax) {
  Regras("");
  TF_Nota_Entrada_Detalhe_Item_Novo& f = NovoItem(501);
  // The exit opens this window itself, so the handler is registered first: Do inspects the groups
  // while the window is open and Click then closes it, letting the exit return.
  ui.OnForm("F_MsgRegraNaoLocalizada")
      .Do([](TForm& form) {
        // The cast is to a reference, so a form of another class would throw here instead of
        // giving a null pointer.
        auto& d = dynamic_cast<TF_MsgRegraNaoLocalizada&>(form);
        EXPECT_FALSE(d.GroupBoxICMS->Visible());
        EXPECT_TRUE(d.GroupBoxIPI->Visible());
        EXPECT_FALSE(d.GroupBoxPISCOFINS->Visible());
      })
      .Click("cxButton1");
  f.DBEdit1Exit(nullptr);
  ui.Verify();
  EXPECT_EQ(Campo("ID_PARAMETRO_IMP_ENT_ICMS"), "71") << "the found rule's key stays";
  // These columns belong to ICMS and PIS, whose rules were found (1102, '000', 18 and 1.65). Their
  // being null shows that one missing rule clears the values of the other taxes too, although the
  // key 71 survives.
  for (const char* coluna : {"CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA", "ICMS",
                             "SITUACAO_TRIBUTARIA_PIS", "ALIQUOTA_PERCENTUAL_PIS"})
    EXPECT_TRUE(Itens().FieldByName(coluna).IsNull()) << coluna;
  // Clearing the values does not hand the edits back to the user: the reduction stays disabled and
  // keeps the grey button-face colour.
  EXPECT_FALSE(f.DBEdit16->Enabled());
  EXPECT_EQ(f.DBEdit16->Color(), clBtnFace);
  Itens().Cancel();
}

TEST_F(ItemMaterialTest, ARulesCreditElementIsReadAsAnInteger) {
  // The first of each pair is SQL text, so the quotes belong to the literal sent to the server.
  // '1' ticks the box, while '0' and NULL both leave it at 0.
  for (const auto& [credito, marcado] : {std::pair{"'1'", 1}, std::pair{"'0'", 0}, std::pair{"NULL", 0}}) {
    SCOPED_TRACE(credito);
    // The temporary string lives until the end of this statement, so the pointer from c_str stays
    // valid while Regras runs.
    Regras(("(72, 41, '50', 5, " + std::string(credito) + ")").c_str());
    TF_Nota_Entrada_Detalhe_Item_Novo& f = NovoItem(501);
    f.DBEdit1Exit(nullptr);
    EXPECT_EQ(Itens().FieldByName("CREDITA_IPI").AsInteger(), marcado);
    EXPECT_FALSE(f.cbIpi->Enabled()) << "the automatic mode keeps the credit boxes locked";
    Itens().Cancel();
    lista.reset();
    // Regras inserts ids 71 to 73 again on the next pass, and a leftover IPI rule would compete
    // with the one under test.
    server.exec(
        "DELETE FROM norva_fis.parametro_imp_ent_icms; DELETE FROM norva_fis.parametro_imp_ent_ipi;"
        "DELETE FROM norva_fis.parametro_imp_ent_piscofins");
  }
}

TEST_F(ItemMaterialTest, TheSuppliersCodeFindsTheMaterial) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
  f.MainTable = &Itens();
  Itens().Append();
  // Edit1 takes its text directly and not through a dataset field, so the exit has to find the
  // material from this text and fill the row's code itself.
  f.Edit1->SetText("SAL-25");
  f.Edit1Exit(nullptr);
  EXPECT_EQ(Campo("CODIGO_MATERIAL"), "501");
  EXPECT_EQ(Campo("NOME_MATERIAL"), "SAL MINERAL");
  EXPECT_EQ(Campo("CODIGO_MATERIAL_FORNECEDOR"), "SAL-25");
  EXPECT_EQ(Campo("DESC_UNIDADE_ENTRADA"), "SACO");
  EXPECT_EQ(Campo("CODIGO_ALMOXARIFADO"), "601");
  Itens().Cancel();

  // A second new row starts without a material, so the empty code checked below is not a remainder
  // of 501.
  Itens().Append();
  f.Edit1->SetText("NAO-EXISTE");
  ui.ExpectMessage("Código Material Fornecedor não Cadastrado !").OfType(mtError);
  // Here an unknown code gives the message and the exit returns normally, whereas DBEdit1Exit
  // raises EAbort for an unknown material.
  f.Edit1Exit(nullptr);
  ui.Verify();
  EXPECT_EQ(Campo("CODIGO_MATERIAL"), "");
  Itens().Cancel();
}

TEST_F(ItemMaterialTest, ThePurchaseQuantityConvertsToTheStockUnit) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
  f.MainTable = &Itens();
  // An existing item is edited, not a new one, because its unit price of 6 is needed for the goods
  // value.
  Itens().Edit();
  Itens().FieldByName("CODIGO_UNIDADE_MEDIDA").SetAsString("CX");
  // Enter runs before the quantity changes and Exit after it, in the order the focus would bring
  // them.
  f.DBEdit13Enter(nullptr);
  Itens().FieldByName("QUANTIDADE_CONVERSAO").SetAsFloat(4);
  f.DBEdit13Exit(nullptr);
  // One CX holds 12 stock units, so 4 purchased make 4 x 12 = 48. The goods value stays in
  // purchase units: 4 x 6 = 24.
  EXPECT_EQ(Itens().FieldByName("QUANTIDADE_UND").AsFloat(), 48);
  EXPECT_EQ(Itens().FieldByName("VALOR_MERCADORIA").AsFloat(), 24) << "4 at 6";
  EXPECT_EQ(f.quantidade_Old, 4);

  // With the flag off the exit leaves the stock quantity alone: 5 CX would have made 60, but 48
  // stays.
  f.vCalculaQtdeEstoque = false;
  Itens().FieldByName("QUANTIDADE_CONVERSAO").SetAsFloat(5);
  f.DBEdit13Exit(nullptr);
  EXPECT_EQ(Itens().FieldByName("QUANTIDADE_UND").AsFloat(), 48) << "typed by hand";
  Itens().Cancel();
}

TEST_F(ItemMaterialTest, DirectApplicationIsRefusedForAProduct) {
  TF_Nota_Entrada_Detalhe_Item_Novo& f = NovoItem(504);
  Itens().FieldByName("APLICACAO_DIRETA").SetAsInteger(1);
  ui.ExpectMessage(
        "ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um produto e Aplicação "
        "Direta somente é permitido para Material e Serviço. Por favor verifique.")
      .OfType(mtError);
  // DBEdit1Exit is not run in this test, so the check works without the fields that exit copies
  // from the material.
  EXPECT_THROW(f.VerificaAplicacaoDireta(), EAbort);
  ui.Verify();
  // The flag is back at 0 although the call raised, so the refused choice does not remain in the
  // row.
  EXPECT_EQ(Itens().FieldByName("APLICACAO_DIRETA").AsInteger(), 0);
  Itens().Cancel();
}

TEST_F(ItemMaterialTest, TheWarehouseOfTheGoodsReceptionMustMatch) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
  f.MainTable = &Itens();
  EXPECT_TRUE(f.ValidaNotaAlmoxarifado()) << "no goods reception";
  // The reception row is added while the form is already open, and the next call sees it, so the
  // check reads the server when it is called.
  server.exec(
      "INSERT INTO norva_ven.item_recepcao_produto (id_item_recepcao_produto, sequencial_nota_entrada,"
      " almoxarifado_recepcao) VALUES (1, 101, 601)");
  Itens().Edit();
  Itens().FieldByName("CODIGO_ALMOXARIFADO").SetAsFloat(602);
  // Item warehouse 602 against reception warehouse 601 is refused with a message naming both and
  // EAbort; with 601 on the item the same call returns true.
  EXPECT_THROW(
      {
        ui.ExpectMessage(
              "O Almoxarifado: 602 - CENTRAL está Divergente do Almoxarifado 601 - CENTRAL Informado nos Itens da "
              "Nota: 5001 Série: 1 Emitida Dia:  Por Favor, Verifique o Almoxarifado!")
            .OfType(mtError);
        f.ValidaNotaAlmoxarifado();
      },
      EAbort);
  ui.Verify();
  Itens().FieldByName("CODIGO_ALMOXARIFADO").SetAsFloat(601);
  EXPECT_TRUE(f.ValidaNotaAlmoxarifado());
  Itens().Cancel();
}

}  // namespace
