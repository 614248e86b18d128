// The return occurrence reports of a note, its physical-reception conference and the
// consistency of its items' cost distribution, in the older detail form.
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "platform/base/exceptions.h"
#include "platform/ui/application.h"

#include <string>

namespace {

// Note 107 (company 2, customer 31) is a return backed by reports: 81 (10 kg at 5,00 and
// 2 boxes at 3,50: 57,00), 82 (4 kg at 2,50: 10,00), 83 without items, 84 counted by the
// active note 101.
class BoletimTest : public DetalheTest {
protected:
  // The unit decides what multiplies the price. Item 811 has no unit and counts by weight, 10 x 5
  // = 50; item 812 is in CX and counts by quantity, 2 x 3.5 = 7, which makes 57 for report 81.
  // Weights and quantities differ on purpose in the arithmetic: using the other column would give
  // 15 and 31.5.
  BoletimTest() {
    server.exec(
        "UPDATE norva_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 1 WHERE "
        "sequencial_categoria_entrada = 42;"
        "UPDATE norva_mat.nota_entrada SET total_produtos = 0, valor_total = 0, importada = 0"
        " WHERE sequencial_nota_entrada = 107;"
        "INSERT INTO norva_ven.pedido (sequencial_pedido, codigo_cliente) VALUES (85, 31), (86, 31), (87, 31), (88, "
        "31);"
        "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_empresa, codigo_cliente,"
        " nota_saida) VALUES (851, 85, 2, 31, 4001), (861, 86, 2, 31, 4002), (871, 87, 2, 31, 4003), (881, 88, 2, 31, "
        "4004);"
        "INSERT INTO norva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, data, sequencial_pedido, "
        "codigo_cliente,"
        " codigo_empresa, gera_recepcao_fisica, operacao, nota_entrada, sequencial_nota_entrada) VALUES"
        " (81, current_date, 85, 31, 2, 1, 'I', 0, NULL), (82, current_date, 86, 31, 2, 0, 'P', 0, NULL),"
        " (83, current_date, 87, 31, 2, 0, 'P', 0, NULL), (84, current_date, 88, 31, 2, 0, 'P', 0, 101);"
        "INSERT INTO norva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev,"
        " codigo_unidade_medida, peso, quantidade, valor_unitario) VALUES"
        " (811, 81, NULL, 10, 3, 5), (812, 81, 'CX', 9, 2, 3.5), (821, 82, 'KG', 4, 1, 2.5), (841, 84, 'KG', 1, 1, 1)");
  }
  // Attaches the report the clerk picks in the search.
  void Adiciona(int bo) {
    // The search dialog's actions are queued first and run when the button click below opens it.
    // Locate puts the cursor on the wanted report, and B_OK takes that row.
    ui.OnForm("F_PesquisaGlobal5")
        .Do([bo](TForm&) { ASSERT_TRUE(F_PesquisaGlobal5->Query.Locate("Número", Variant(static_cast<double>(bo)))); })
        .Click("B_OK");
    detalhe->SpeedButton8Click(detalhe->SpeedButton8);
  }
  // Reads the stored note rather than the open dataset, so a match shows that the totals were
  // saved. The three values are joined with slashes, as in 57.00/57.00/31.
  std::string Nota() {
    return S(
        "SELECT total_produtos || '/' || valor_total || '/' || codigo_cliente FROM norva_mat.nota_entrada"
        " WHERE sequencial_nota_entrada = 107");
  }
  // Gives the note a report is attached to, or a dash when it is free. The cast to text lets
  // coalesce mix the number with the dash.
  std::string Vinculo(int bo) {
    return S(
        "SELECT coalesce(sequencial_nota_entrada::text, '-') FROM norva_ven.boletim_ocorrencia_dev"
        " WHERE id_boletim_ocorrencia_dev = " +
        std::to_string(bo));
  }
};

TEST_F(BoletimTest, ReportsAddAndSubtractTheirTotals) {
  Abre();
  NaNota(107, [&](TQuery& nota) {
    ASSERT_TRUE(detalhe->GroupBox6->Visible());
    ASSERT_TRUE(detalhe->SpeedButton8->Enabled());
    // Emptied so that the check further down can tell that attaching the report fills the issue
    // date.
    nota.FieldByName("DATA_EMISSAO").Clear();
    Adiciona(81);
    EXPECT_EQ(Vinculo(81), "107");
    EXPECT_EQ(Nota(), "57.00/57.00/31") << "the first report fills the customer and the totals, and saves";
    EXPECT_FALSE(nota.FieldByName("DATA_EMISSAO").IsNull());
    EXPECT_EQ(detalhe->Q_BO.RecordCount(), 1);
    EXPECT_EQ(detalhe->Q_BO.FieldByName("TIPO_DEVOLUCAO").AsString(), "Integral");

    Adiciona(82);
    // 57 from report 81 plus 10 from report 82.
    EXPECT_EQ(nota.FieldByName("TOTAL_PRODUTOS").AsFloat(), 67);
    EXPECT_EQ(nota.FieldByName("VALOR_TOTAL").AsFloat(), 67);
    // The removal button works on the current row, so the cursor must stand on report 82 before
    // the click.
    ASSERT_TRUE(detalhe->Q_BO.Locate("ID_BOLETIM_OCORRENCIA_DEV", Variant(82.0)));
    ui.ExpectMessage("Deseja excluir o registro selecionado?").Answer(mrYes);
    detalhe->SpeedButton9Click(detalhe->SpeedButton9);
    EXPECT_EQ(Vinculo(82), "-");
    // Removing report 82 takes its 10 off again, 67 - 10 = 57, and leaves the amount of report 81
    // in place.
    EXPECT_EQ(nota.FieldByName("TOTAL_PRODUTOS").AsFloat(), 57);

    // Two selected rows only refresh the grid.
    detalhe->Q_BO.First();
    // Marks report 81 before the second one is attached; the last row is marked after that, which
    // makes two.
    detalhe->DBGrid10->SetCurrentRowSelected(true);
    Adiciona(82);
    detalhe->Q_BO.Last();
    detalhe->DBGrid10->SetCurrentRowSelected(true);
    // No confirmation is queued for this click. Both reports must still be attached afterwards,
    // unlike the single-row removal above.
    detalhe->SpeedButton9Click(detalhe->SpeedButton9);
    EXPECT_EQ(detalhe->Q_BO.RecordCount(), 2);
    EXPECT_EQ(Vinculo(82), "107");
  });
}

TEST_F(BoletimTest, ReportsWithoutItemsOrCountedByAnotherNoteAreRefused) {
  Abre();
  NaNota(107, [&](TQuery& nota) {
    ui.ExpectMessage("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ")
        .OfType(mtWarning);
    // The refusal leaves by EAbort after its message, and the checks at the end confirm that
    // neither link nor total moved.
    EXPECT_THROW(Adiciona(83), EAbort);
    ui.ExpectMessage(
          "Este B.O. já está cadastrado para a Nota Fiscal de Nº 5001. Verifique esta Nota Fiscal ou "
          "selecione um novo B.O. !")
        .OfType(mtWarning);
    // Report 84 is linked to note 101, whose number 5001 appears in the message. The link must
    // still point there afterwards.
    EXPECT_THROW(Adiciona(84), EAbort);
    EXPECT_EQ(Vinculo(83), "-");
    EXPECT_EQ(Vinculo(84), "101");
    EXPECT_EQ(nota.FieldByName("TOTAL_PRODUTOS").AsFloat(), 0);
  });
}

TEST_F(BoletimTest, AnImportedNoteKeepsItsTotalsAndAFailureUndoesTheAttachment) {
  Abre();
  NaNota(107, [&](TQuery& nota) {
    // With the imported mark set, report 81 is attached as usual but its 57 is not brought into
    // the total, which keeps the typed 12.
    nota.FieldByName("IMPORTADA").SetAsInteger(1);
    nota.FieldByName("TOTAL_PRODUTOS").SetAsFloat(12);
    Adiciona(81);
    EXPECT_EQ(Vinculo(81), "107");
    EXPECT_EQ(nota.FieldByName("TOTAL_PRODUTOS").AsFloat(), 12);
  });

  // The customer lookup refuses an inactive customer: the attachment is undone.
  server.exec(
      "UPDATE norva_ven.entidade SET ativa = 0 WHERE id_entidade = 12;"
      "UPDATE norva_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = NULL;"
      "UPDATE norva_mat.nota_entrada SET importada = 0, total_produtos = 0 WHERE sequencial_nota_entrada = 107");
  // The customer and the note were changed by SQL behind the form, so it is opened afresh before
  // the failing attachment is tried.
  Reabre();
  // The three messages are queued in the order they appear: the lookup's refusal, the error that
  // wraps the failed attachment, and the same refusal again at the later save.
  ui.ExpectMessage("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
  ui.ExpectMessageContaining("Problemas ao adicionar o B.O.! ").OfType(mtError);
  // Saving the item sums afterwards meets the same customer.
  ui.ExpectMessage("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
  NaNota(107, [&](TQuery& nota) {
    // A recognisable starting total: had the 10 of report 82 stayed, the result would be 13
    // instead of 3.
    nota.FieldByName("TOTAL_PRODUTOS").SetAsFloat(3);
    Adiciona(82);
    EXPECT_EQ(Vinculo(82), "-");
    EXPECT_EQ(nota.FieldByName("TOTAL_PRODUTOS").AsFloat(), 3);
  });
}

// ---------------------------------------------------------------- item distribution

class RateioTest : public DetalheTest {
protected:
  // Items 801 and 802 match their cost rows, 50 + 50 = 100 and 50. Item 803 is worth 30 + 5 + 2 =
  // 37 with freight and expenses but has a row of only 30. The item discounts add up to 5.55 +
  // 2.77 + 1.66 = 9.98, two cents short of a note discount of 10, which the remainder test relies
  // on.
  RateioTest() {
    server.exec(
        "UPDATE norva_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = 1 WHERE "
        "sequencial_categoria_entrada = 41;"
        "INSERT INTO norva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES"
        " (801, 'PICANHA', 'KG'), (802, 'ALCATRA', 'KG'), (803, 'CUPIM', 'KG'), (804, 'AMOSTRA', 'UN');"
        "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
        " codigo_almoxarifado, valor_total, desconto_nota, valor_frete, despesas_acessorias, quantidade_und) VALUES"
        " (1011, 101, 801, 1, 100, 5.55, 0, 0, 10), (1012, 101, 802, 1, 50, 2.77, 0, 0, 5),"
        " (1013, 101, 803, 1, 30, 1.66, 5, 2, 3), (1014, 101, 804, 1, 0, 0, 0, 0, 1);"
        "INSERT INTO norva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,"
        " codigo_material, codigo_almoxarifado, valor) VALUES"
        " (1, 101, 801, 1, 50), (2, 101, 801, 1, 50), (3, 101, 802, 1, 50), (4, 101, 803, 1, 30)");
  }
};

TEST_F(RateioTest, ItemsWhoseDistributionDiffersRefuseThePayables) {
  Abre();
  // Only 803 is named. Item 804 has no cost row at all, but its value is zero, so nothing differs.
  ui.ExpectMessage(
        "Existem os itens (803) com divergência de rateio de custo. Necessário ajustar antes de adicionar "
        "os títulos a pagar!")
      .OfType(mtInformation);
  NaNota(101, [&](TQuery& nota) {
    // No discount: the item's value, freight and expenses against its rows, cent by cent.
    EXPECT_THROW(detalhe->verificaDivergenciaRateioItem(), EAbort);
    // A discount counts only when the note has products or services.
    nota.FieldByName("DESCONTOS").SetAsFloat(10);
    // With no products the discount of 10 is left out, so item 803 must match the full 37 set
    // below. If its share of 1.66 counted, 35.34 would be expected.
    nota.FieldByName("TOTAL_PRODUTOS").SetAsFloat(0);
    server.exec("UPDATE norva_mat.objeto_custo_item_entrada SET valor = 37 WHERE id_objeto_custo_item_entrada = 4");
    detalhe->verificaDivergenciaRateioItem();
    // The check walks the items, so it has to put the cursor back where the user would look for
    // it.
    EXPECT_EQ(detalhe->Q_Item_Entrada.RecNo(), 1) << "back on the first item";
  });
  // Without the category's distribution only items applied directly are checked.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = 0;"
      "UPDATE norva_mat.objeto_custo_item_entrada SET valor = 1");
  // Every cost row is now 1, so item 801 would show 2 against 100 if it were checked. The call
  // passes because the category no longer asks for the distribution.
  NaNota(101, [&](TQuery&) { detalhe->verificaDivergenciaRateioItem(); });
}

TEST_F(RateioTest, TheRemainderGoesToTheLargestItemAndItsLastRow) {
  // The total of 180 equals the items' 100 + 50 + 30 + 0. The second row of item 801 becomes
  // 44.45, so its rows start in balance with the discounted value: 50 + 44.45 = 100 - 5.55.
  server.exec(
      "UPDATE norva_mat.nota_entrada SET total_produtos = 180, descontos = 10 WHERE sequencial_nota_entrada = 101;"
      "UPDATE norva_mat.objeto_custo_item_entrada SET valor = 44.45 WHERE id_objeto_custo_item_entrada = 2");
  Abre();
  NaNota(101, [&](TQuery& nota) {
    detalhe->ajustaDiferencaRateioNota(10, 0, 101);
    // The missing 10 - 9.98 = 0.02 goes to the item worth 100, raising its discount from 5.55 to
    // 5.57.
    EXPECT_EQ(S("SELECT desconto_nota FROM norva_mat.item_entrada WHERE sequencial_item_entrada = 1011"), "5.57");
    EXPECT_EQ(S("SELECT valor FROM norva_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada = 2"),
              "44.43")
        << "100 - 5,57 = 94,43 over the rows 50 and 44,43";
    // The item's first row is left alone; the two cents come off the last one only.
    EXPECT_EQ(S("SELECT valor FROM norva_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada = 1"),
              "50.00");
    // The constructor gives no valor_unitario, so a value here shows that the adjustment worked it
    // out.
    EXPECT_NE(S("SELECT valor_unitario FROM norva_mat.item_entrada WHERE sequencial_item_entrada = 1011"), "")
        << "unit values net of the discount";
    (void)nota;
  });
  // Items that do not add up to the note take no remainder.
  server.exec("UPDATE norva_mat.nota_entrada SET total_produtos = 999 WHERE sequencial_nota_entrada = 101");
  Reabre();
  NaNota(101, [&](TQuery&) {
    detalhe->ajustaDiferencaRateioNota(10, 0, 101);
    EXPECT_EQ(S("SELECT desconto_nota FROM norva_mat.item_entrada WHERE sequencial_item_entrada = 1011"), "5.57");
  });
}

TEST_F(RateioTest, TheQuickSearchFindsByCodeOrByTheStartOfTheName) {
  Abre();
  NaNota(101, [&](TQuery&) {
    detalhe->PageControl1->SetActivePage(detalhe->TabSheetItens);
    // The change handler is called explicitly after the page is selected, so the test does not
    // depend on the page control raising the event.
    detalhe->PageControl1Change(detalhe->PageControl1);
    TQuery& itens = detalhe->Q_Item_Entrada;
    // Setting the text is enough to move the cursor; no button or key press follows.
    detalhe->edtPesq->SetText("803");
    EXPECT_EQ(itens.FieldByName("CODIGO_MATERIAL").AsInteger(), 803);
    detalhe->edtPesq->SetText("abc");
    EXPECT_EQ(detalhe->edtPesq->Text(), "") << "not a number";
    // Index 1 switches the search from code to name. Letters are accepted from here on, whereas
    // the code search emptied the box.
    detalhe->cbCampoPesq->SetItemIndex(1);
    detalhe->edtPesq->SetText("alc");
    // Lower-case alc finds ALCATRA, so the match ignores case.
    EXPECT_EQ(itens.FieldByName("CODIGO_MATERIAL").AsInteger(), 802);
    detalhe->edtPesq->SetText("zzz");
    EXPECT_EQ(itens.FieldByName("CODIGO_MATERIAL").AsInteger(), 802) << "no match keeps the row";
    char32_t tecla = U'x';
    detalhe->cbCampoPesqKeyPress(detalhe->cbCampoPesq, tecla);
    // A key set to zero is swallowed, so typing cannot alter the text of the field chooser.
    EXPECT_EQ(tecla, 0u);
  });
}

// ---------------------------------------------------------------- conference

TEST_F(DetalheTest, TheConferenceComparesTheNoteWithItsReceptionAndComponents) {
  // The note lists 100 kg of product 801, but the reception holds only its components, 60 of 802
  // and 30 of 803. The composicao rows are what tie the two together. The reception row carries no
  // key of the note: it shares its company, number 5001 and series instead. The return of 30 sits
  // behind an outgoing note in situation A, to prove that it is ignored.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET possui_recepcao_fisica = 1 WHERE sequencial_categoria_entrada = 41;"
      "INSERT INTO norva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES"
      " (801, 'TRASEIRO', 'KG'), (802, 'PICANHA', 'KG'), (803, 'FRALDA', 'UN');"
      "INSERT INTO norva_ven.produto (sequencial_produto, codigo_material, descricao, codigo_unidade_medida,"
      " romaneio_composicao, tolerancia_recepcao) VALUES (901, 801, 'TRASEIRO', 'KG', 0, 1), (902, 802, 'PICANHA', "
      "'KG', 0, 0),"
      " (903, 803, 'FRALDA', 'UN', 0, 0);"
      "INSERT INTO norva_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_item, quantidade) VALUES"
      " (1, 901, 902, 1), (2, 901, 903, 1);"
      "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
      " quantidade, quantidade_caixa, valor_total) VALUES (1011, 101, 801, 100, 4, 100);"
      "INSERT INTO norva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie)"
      " VALUES (91, 1, 5001, '1');"
      "INSERT INTO norva_ven.item_recepcao_material (id_item_recepcao_material, id_recepcao_produto, codigo_material,"
      " peso, quantidade) VALUES (1, 91, 802, 60, 2), (2, 91, 803, 30, 2);"
      "INSERT INTO norva_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida) VALUES (92, 93);"
      "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, situacao) VALUES (93, 'A');"
      "INSERT INTO norva_mat.entrada_nota_devolucao (sequencial_nota_entrada, id_nota_devolucao) VALUES (101, 92);"
      "INSERT INTO norva_mat.item_nota_devolucao (id_item_nota_devolucao, id_nota_devolucao, codigo_material,"
      " quantidade_digitada) VALUES (1, 92, 801, 30)");
  Abre();
  NaNota(101, [&](TQuery&) {
    detalhe->PageControl1->SetActivePage(detalhe->TabSheetConferencia);
    detalhe->PageControl1Change(detalhe->PageControl1);
    TQuery& mestre = detalhe->Q_DivergenciaRecepcaoFisica;
    // One row, because the note has a single item; the received components do not appear as
    // products of their own.
    ASSERT_EQ(mestre.RecordCount(), 1);
    EXPECT_EQ(mestre.FieldByName("PRODUTO").AsString(), "801 - TRASEIRO");
    EXPECT_EQ(mestre.FieldByName("TOLERANCIA_DESC").AsString(), "    1,00%");
    // 60 + 30 = 90, although neither component is an item of the note.
    EXPECT_EQ(mestre.FieldByName("PESO_RECEPCAO").AsFloat(), 90) << "the components count for their product";
    EXPECT_EQ(mestre.FieldByName("QTDE_NOTA").DisplayText(), "4,00") << "a KG item's boxes";
    EXPECT_EQ(mestre.FieldByName("PESO_NF_DEVOLUCAO").AsFloat(), 0) << "an unissued return note does not count";
    EXPECT_EQ(mestre.FieldByName("PESO_NOTA").DisplayText(), "100,0000");
    // Received less invoiced, 90 - 100, so a shortage is negative.
    EXPECT_EQ(mestre.FieldByName("DIFERENCA_PESO").DisplayText(), "-10,0000");
    // The tolerance is 1% of the 100 invoiced, which is 1. Of the shortage of 10, the remaining 9
    // needs adjusting, and it is given as a positive number.
    EXPECT_EQ(mestre.FieldByName("DIFERENCA_AJUSTE_MANUAL").AsFloat(), 9) << "beyond the 1% tolerance";

    EXPECT_TRUE(detalhe->cxGridLevel2Visible) << "the note's product is a composition";
    TQuery& detalheRecepcao = detalhe->Q_DivergenciaRecepcaoFisicaDet;
    ASSERT_EQ(detalheRecepcao.RecordCount(), 2);
    detalheRecepcao.First();
    EXPECT_EQ(detalheRecepcao.FieldByName("PRODUTO").AsString(), "    802 - PICANHA");
    // The parent's code links each component row to its product in the master list.
    EXPECT_EQ(detalheRecepcao.FieldByName("CODIGO_MATERIAL_PAI").AsInteger(), 801);
    EXPECT_EQ(detalheRecepcao.FieldByName("PESO_RECEPCAO").DisplayText(), "60,000");
    detalheRecepcao.Next();
    // Its 30 still counts in the product's 90 above; only this detail column leaves it out because
    // the unit is UN.
    EXPECT_EQ(detalheRecepcao.FieldByName("PESO_RECEPCAO").AsFloat(), 0) << "a product not in KG weighs nothing here";
    EXPECT_EQ(detalheRecepcao.FieldByName("QTDE_RECEPCAO").DisplayText(), "1,00")
        << "one piece per reception line unless the product counts shipped quantities";

    // A negative weight difference is drawn red and bold.
    TCellAppearance celula = detalhe->cxGridDBRecepcaoFisica->DrawCell(
        detalhe->cxGridDBRecepcaoFisica->ColumnByFieldName("DIFERENCA_PESO")->Index());
    // The cell belongs to the DIFERENCA_PESO column, whose value is -10 here.
    EXPECT_EQ(celula.FontColor, clRed);
    EXPECT_TRUE(celula.FontStyle.Contains(fsBold));
  });
  // Without composed products the detail level is hidden.
  server.exec("DELETE FROM norva_ven.composicao");
  // The form is not reopened, so entering the note again must recompute whether the detail level
  // shows.
  NaNota(101, [&](TQuery&) {
    detalhe->PageControl1->SetActivePage(detalhe->TabSheetConferencia);
    detalhe->PageControl1Change(detalhe->PageControl1);
    EXPECT_FALSE(detalhe->cxGridLevel2Visible);
    // The reception still holds 802 and 803, but without composicao rows nothing leads from them
    // to item 801.
    EXPECT_EQ(detalhe->Q_DivergenciaRecepcaoFisicaDet.RecordCount(), 0) << "no component has a parent on the note";
  });
}

}  // namespace
