// The item's social-security retention: the tax type's rates, the server's computation, the
// totals, the release boxes, the proposed base, and the suspension-process dialog.
#include "receipt_items/tests/item_form_fixture.h"

#include "receipt_items/rotinas/U_Nota_Entrada_Detalhe_Item_Processos.h"

#include "framework/C_PesquisaGlobal.h"
#include "platform/base/exceptions.h"
#include "platform/ui/application.h"
#include "platform/ui/user_input.h"

#include <string>

namespace {

// Drives the retention part of the item form by setting fields and calling the handlers that a
// click or an exit would run. Form puts the current item in edit and needs the note opened first.
// The tax type supplies the rates, the bases times the rates give the retentions, and these less
// the subcontracted and process values give the totals. The last test leaves the item form aside
// and works on the processes dialog, whose rows are stored without a save by the item.
class ItemRetentionTest : public ItemFormFixture {
protected:
  // Type 61 has no category restriction. Type 62 has permitir_todas_categorias at 0 and is linked
  // to category 42, which is not the note's. Both carry the same five rates, 11, 3.5, 4, 3 and 2,
  // so a test sees from the value which one was taken.
  ItemRetentionTest() {
    server.exec(
        "INSERT INTO norva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, reinf_retencao_previdenciaria,"
        " permitir_todas_categorias, reinf_aliquota_principal, reinf_aliquota_cprb, reinf_aliquota_15_anos,"
        " reinf_aliquota_20_anos, reinf_aliquota_25_anos, permitir_aliquotas_diversas) VALUES"
        " (61, 'INSS RETIDO', 1, 1, NULL, 11, 3.5, 4, 3, 2, 0),"
        " (62, 'INSS OUTRA CATEGORIA', 1, 1, 0, 11, 3.5, 4, 3, 2, 1);"
        "INSERT INTO norva_fis.tipo_imposto_categoria_entrada VALUES (42, 62)");
  }
  TF_Nota_Entrada_Detalhe_Item_Novo& Form() {
    TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
    f.MainTable = &Itens();
    Itens().Edit();
    return f;
  }
  // Returns the field itself, so one helper serves for setting values and for reading them, null
  // included.
  TField& Campo(const char* nome) { return Itens().FieldByName(nome); }
};

TEST_F(ItemRetentionTest, TheTaxTypeGivesItsRatesAndTheServerTheRetentions) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  Campo("PREV_BASE_CALCULO").SetAsFloat(1000);
  Campo("PREV_BASE_15_ANOS").SetAsFloat(500);
  Campo("CODIGO_TIPO_IMPOSTO").SetAsFloat(61);
  f.edtTipoImpostoExit(f.edtTipoImposto);
  EXPECT_EQ(Campo("DESCRICAO_TIPO_IMPOSTO").AsString(), "INSS RETIDO");
  EXPECT_EQ(Campo("PREV_ALIQUOTA").AsFloat(), 11);
  // The principal retention is 11% of 1000 = 110, and the additional one is the 15-year rate of 4%
  // on 500 = 20.
  EXPECT_EQ(Campo("PREV_RETENCAO_PRINCIPAL").AsFloat(), 110);
  EXPECT_EQ(Campo("PREV_RETENCAO_ADICIONAL").AsFloat(), 20);
  EXPECT_EQ(Campo("PREV_RETENCAO_SUBCONTRATADO").AsFloat(), 0) << "a null becomes 0";
  EXPECT_TRUE(f.edtPrincipalAliq->ReadOnly()) << "the type allows no other rates";

  ui.ExpectMessage("Código tipo imposto informado não foi encontrado.\n Verifique o cadastro de Tipo Imposto!")
      .OfType(mtWarning);
  Campo("CODIGO_TIPO_IMPOSTO").SetAsFloat(62);
  // The refusal is a warning without an exception: the exit returns and leaves the type's
  // description null.
  f.edtTipoImpostoExit(f.edtTipoImposto);
  ui.Verify();
  EXPECT_TRUE(Campo("DESCRICAO_TIPO_IMPOSTO").IsNull()) << "restricted to another category";
  EXPECT_NE(f.SqlTiposImposto(true).find("TIPO_IMPOSTO_CATEGORIA_ENTRADA"), std::string::npos);

  // The supplier changes on the server while the form is open. Leaving the type again picks this
  // up and takes reinf_aliquota_cprb, 3.5, in place of the principal rate of 11.
  server.exec("UPDATE norva_mat.fornecedor SET previdencia_sobre_receita_bru = 1 WHERE codigo_fornecedor = 21");
  Campo("CODIGO_TIPO_IMPOSTO").SetAsFloat(61);
  f.edtTipoImpostoExit(f.edtTipoImposto);
  EXPECT_EQ(Campo("PREV_ALIQUOTA").AsFloat(), 3.5) << "gross revenue: the CPRB rate";
}

TEST_F(ItemRetentionTest, TotalsAndReleases) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  Campo("PREV_RETENCAO_PRINCIPAL").SetAsFloat(110);
  Campo("PREV_RETENCAO_SUBCONTRATADO").SetAsFloat(10);
  Campo("PREV_VALOR_PROCESSO_PRINCIPAL").SetAsFloat(30);
  Campo("PREV_RETENCAO_ADICIONAL").SetAsFloat(20);
  Campo("PREV_VALOR_PROCESSO_ADICIONAL").SetAsFloat(5);
  f.totalizaRetencaoPrevidencia();
  // Principal is 110 - 10 subcontracted - 30 in processes = 70, additional is 20 - 5 = 15, and the
  // general total adds the two to 85.
  EXPECT_EQ(Campo("PREV_TOTAL_PRINCIPAL").AsFloat(), 70);
  EXPECT_EQ(Campo("PREV_TOTAL_ADICIONAL").AsFloat(), 15);
  EXPECT_EQ(Campo("PREV_TOTAL_GERAL").AsFloat(), 85);

  Campo("PREV_BASE_CALCULO").SetAsFloat(1000);
  Campo("PREV_ALIQUOTA").SetAsFloat(11);
  Campo("LIBERA_RETENCAO_PRINCIPAL").SetAsInteger(1);
  // Setting the field does not stand for the click, so the handler is called after it; it reads
  // the new value and opens the retention edit.
  f.chkLiberaRetencaoPrincipalClick(f.chkLiberaRetencaoPrincipal);
  EXPECT_FALSE(f.edtPrincipalRetApurada->ReadOnly());
  Campo("PREV_RETENCAO_PRINCIPAL").SetAsFloat(99);
  // Leaving the base would recompute 11% of 1000 = 110. While the release is ticked the typed 99
  // must survive that.
  f.edtPrevBaseCalculoExit(f.edtPrevBaseCalculo);
  EXPECT_EQ(Campo("PREV_RETENCAO_PRINCIPAL").AsFloat(), 99) << "a released value is kept";
  Campo("LIBERA_RETENCAO_PRINCIPAL").SetAsInteger(0);
  f.chkLiberaRetencaoPrincipalClick(f.chkLiberaRetencaoPrincipal);
  EXPECT_EQ(Campo("PREV_RETENCAO_PRINCIPAL").AsFloat(), 110) << "unticking recomputes";
  EXPECT_TRUE(f.edtPrincipalRetApurada->ReadOnly());
}

TEST_F(ItemRetentionTest, TickingTheBoxProposesTheBaseUnlessTheNoteIsClosed) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Form();
  Campo("VALOR_MERCADORIA").SetAsFloat(1000);
  Campo("DESPESAS_ACESSORIAS").SetAsFloat(50);
  Campo("DESCONTO_NOTA").SetAsFloat(100);
  Campo("PREV_POSSUI_CONTRIBUICAO").SetAsInteger(1);
  f.chkPossuiContribuicaoClick(f.chkPossuiContribuicao);
  // The proposal is goods 1000 + accessory expenses 50 - note discount 100 = 950.
  EXPECT_EQ(Campo("PREV_BASE_CALCULO").AsFloat(), 950);
  EXPECT_TRUE(f.chkLiberaRetencaoPrincipal->Enabled());
  EXPECT_FALSE(f.edtPrevBaseCalculo->ReadOnly());
  // The base is emptied first, so the 1050 below comes from this click: with the discount left
  // out, 1000 + 50.
  Campo("PREV_BASE_CALCULO").SetAsFloat(0);
  Campo("NAO_CONSIDERA_DESCONTO").SetAsInteger(1);
  f.chkPossuiContribuicaoClick(f.chkPossuiContribuicao);
  EXPECT_EQ(Campo("PREV_BASE_CALCULO").AsFloat(), 1050);

  Campo("PREV_POSSUI_CONTRIBUICAO").SetAsInteger(0);
  f.chkPossuiContribuicaoClick(f.chkPossuiContribuicao);
  EXPECT_TRUE(f.edtPrevBaseCalculo->ReadOnly());
  EXPECT_FALSE(f.chkLiberaRetencaoPrincipal->Enabled());

  server.exec("UPDATE norva_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 101");
  // The open dataset still holds the note's former status, so it is reopened to load 'F' and then
  // set back on note 101.
  f.Nota().Close();
  f.Nota().Open();
  Posiciona(101);
  Campo("PREV_BASE_CALCULO").SetAsFloat(0);
  Campo("PREV_POSSUI_CONTRIBUICAO").SetAsInteger(1);
  f.chkPossuiContribuicaoClick(f.chkPossuiContribuicao);
  EXPECT_EQ(Campo("PREV_BASE_CALCULO").AsFloat(), 0) << "a closed note does nothing";
  EXPECT_TRUE(f.edtPrevBaseCalculo->ReadOnly());
}

TEST_F(ItemRetentionTest, TheProcessesDialogStoresRowsAtOnceAndRefusesAZeroValue) {
  // Process 1 belongs to company 1 and process 2 to company 7. Item 1 already has row 901, of
  // value 77, on the suspension of company 7, so a list or total that ignored the company would
  // show it.
  server.exec(
      "INSERT INTO norva_fis.reinf_processo (id_reinf_processo, numero_processo, codigo_tipo_processo,"
      " codigo_empresa) VALUES (1, '12345672020100001', 2, 1), (2, '99999992020100001', 1, 7);"
      "INSERT INTO norva_fis.reinf_processo_suspensao (id_reinf_processo_suspensao, id_reinf_processo,"
      " codigo_suspensao, codigo_indicativo_suspensao, data_decisao) VALUES (11, 1, '1', '01', '2025-03-01'),"
      " (12, 2, '2', '02', '2025-03-01');"
      "INSERT INTO norva_mat.item_entrada_processo (id_item_entrada_processo, sequencial_item_entrada, tipo,"
      " id_reinf_processo_suspensao, valor) VALUES (901, 1, 'P', 12, 77)");
  AbreNota();
  // The dialog's add button uses this global search form, so it must exist before the click; it is
  // freed at the end of the test.
  Application->CreateForm(F_PesquisaGlobal);
  ComponentPtr<TF_Nota_Entrada_Detalhe_Item_Processos> d = MakeComponent<TF_Nota_Entrada_Detalhe_Item_Processos>(
      static_cast<TComponent*>(Application), 1.0, std::string("P"), 1.0);
  d->FormShow(nullptr);
  EXPECT_TRUE(d->Q_Processos.IsEmpty()) << "another company's process is not listed";
  // The search is answered while it is open: the cursor goes to suspension 11 and OK takes it into
  // a new row.
  ui.OnForm("F_PesquisaGlobal").Do([](TForm&) { F_PesquisaGlobal->Query.Locate("ID", Variant(11.0)); }).Click("B_OK");
  d->btnAdicionaClick(nullptr);
  ui.Verify();
  EXPECT_EQ(d->Q_Processos.FieldByName("DESCRICAO_TIPO_PROCESSO").AsString(), "Judicial");
  ui.ExpectMessage("O valor retido não foi informado").OfType(mtError);
  // The added row has no value yet, so its post is refused, and the row stays open for the value
  // to be set afterwards.
  EXPECT_THROW(d->Q_Processos.Post(), EAbort);
  ui.Verify();
  d->Q_Processos.FieldByName("VALOR").SetAsFloat(30);
  // Leaving the dialog posts the pending row and stores it; the server shows 30.00 with no further
  // step by the test.
  d->B_SairClick(nullptr);
  EXPECT_EQ(server.scalar("SELECT valor FROM norva_mat.item_entrada_processo WHERE id_reinf_processo_suspensao = 11"),
            "30.00");
  // The total is 30 and not 107, so the 77 of the other company's row is left out.
  EXPECT_EQ(d->valorTotalDosProcessos(), 30);
  d.reset();
  F_PesquisaGlobal->Free();
}

}  // namespace
