// The described item dialog of livestock note 89003 (its species items removed, a described
// item in their place) worked as the clerk works it: 62 head,
// 18 000 kg at 15.75 (283 500.00), ICMS 000 at 12 %, IPI 049, PIS/COFINS 50.
#include "sister_receipt/tests/notas_fixture.h"

#include "sister_receipt/U_NotasEntradaDetalheItemNota.h"

#include "framework/C_PesquisaGlobal5.h"
#include "platform/base/exceptions.h"
#include "platform/ui/keys.h"

#include <string>

namespace {

class ItemNotaDialogoTest : public NotasIrmaTest {
protected:
  ItemNotaDialogoTest() {
    server.exec(
        "DELETE FROM norva_pec.item_especie_nota WHERE sequencial_nota_entrada = 89003;"
        "INSERT INTO norva_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada, id_item_nota,"
        " descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, ncm, codigo_natureza_operacao,"
        " codigo_situacao_tributaria, aliquota_icms, valor_icms_nfe, situacao_tributaria_ipi,"
        " situacao_tributaria_pis, situacao_tributaria_cofins, icms_diferido)"
        " VALUES (89201, 89003, 89201, 'BOVINOS PARA ABATE', 'KG', 62, 18000, 15.75, '01022990', 1101, '000', 12, 0,"
        " '049', '50', '50', 0)");
  }
  // The dialog on the described row; `passos` run inside it, then it closes dropping the row
  // (`mensagens` shown before, in order).
  void NoDialogo(const std::function<void(TF_NotasEntradaDetalheItemNota&, TDataSet&)>& passos,
                 std::vector<std::string> mensagens = {}, bool alterado = true) {
    Abre();
    NaNota(89003, [&](recv::testing::FormScript& s) {
      s.SelectTab("PageControl1", "TabSheet7");
      ui.OnForm("F_NotasEntradaDetalheItemNota")
          .Do([&](TForm&) { passos(*F_NotasEntradaDetalheItemNota, Detalhe().Q_ItemNotaServico); })
          .Close();
      for (const std::string& m : mensagens) ui.ExpectMessage(m);
      if (alterado) ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
      s.Click("SpeedButton2").Close();
    });
    ui.Verify();
  }
  static void Sai(TDBEdit* e) { e->OnExit(e); }
};

// Without the right to change note values the three value edits are read-only; the tax
// edits stay open.
TEST_F(ItemNotaDialogoTest, WithoutTheValueRightTheValuesAreReadOnly) {
  server.exec("UPDATE norva_rh.funcionario SET alterar_valor_nota = 0");
  NoDialogo(
      [&](TF_NotasEntradaDetalheItemNota& d, TDataSet&) {
        for (TDBEdit* e : {d.DBEdit3, d.DBEdit4, d.DBEdit5}) EXPECT_TRUE(e->ReadOnly()) << e->Name();
        for (TDBEdit* e : {d.DBEdit6, d.dbeValorIcms, d.dbeAliquotaPis, d.dbeValorPis})
          EXPECT_TRUE(e->Enabled() && !e->ReadOnly()) << e->Name();
        EXPECT_EQ(d.pcTrbutacao->ActivePage(), d.tbsIcms);
      },
      {}, false);
}

// A KG item's total follows the weight, another unit the quantity.
// The ICMS value takes the deferral off: 30 % of 12 % on 1 000.00 is 84.00.
TEST_F(ItemNotaDialogoTest, TheTotalAndTheValuesFollowWeightQuantityAndDeferral) {
  NoDialogo([&](TF_NotasEntradaDetalheItemNota& d, TDataSet& item) {
    item.FieldByName("PESO").SetAsFloat(100);
    Sai(d.DBEdit4);
    EXPECT_DOUBLE_EQ(Num(item, "Valor Total"), 1575);
    item.FieldByName("CODIGO_UNIDADE_MEDIDA").SetAsString("UN");
    item.FieldByName("VALOR_UNITARIO").SetAsFloat(1000.0 / 62);
    Sai(d.DBEdit5);
    EXPECT_DOUBLE_EQ(Num(item, "Valor Total"), 1000);
    item.FieldByName("ICMS_DIFERIDO").SetAsFloat(30);
    Sai(d.Edt_IcmsDiferido);
    EXPECT_DOUBLE_EQ(Num(item, "VALOR_ICMS_NFE"), 84);
    item.FieldByName("ALIQUOTA_IPI").SetAsFloat(10);
    Sai(d.DBEdit8);
    EXPECT_DOUBLE_EQ(Num(item, "VALOR_IPI"), 100);
    item.FieldByName("ALIQUOTA_PERCENTUAL_PIS").SetAsFloat(1.65);
    item.FieldByName("ALIQUOTA_PERCENTUAL_COFINS").SetAsFloat(7.6);
    Sai(d.dbeAliquotaPis);
    EXPECT_DOUBLE_EQ(Num(item, "VALOR_PIS_NFE"), 16.5);
    EXPECT_DOUBLE_EQ(Num(item, "VALOR_COFINS_NFE"), 76);
  });
}

// An ICMS situation of another type zeroes rate, value and deferral and locks them; a PIS/
// COFINS situation of type 2 zeroes five fields and locks four edits; typing a code sets
// only the PIS one.
TEST_F(ItemNotaDialogoTest, UntaxedSituationsZeroAndLockTheirFields) {
  NoDialogo(
      [&](TF_NotasEntradaDetalheItemNota& d, TDataSet& item) {
        item.FieldByName("ICMS_DIFERIDO").SetAsFloat(10);
        item.FieldByName("VALOR_ICMS_NFE").SetAsFloat(50);
        item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString("040");
        Sai(d.DBEdit9);
        for (const char* c : {"ALIQUOTA_ICMS", "VALOR_ICMS_NFE", "ICMS_DIFERIDO"}) EXPECT_EQ(Num(item, c), 0) << c;
        for (TDBEdit* e : {d.DBEdit6, d.dbeValorIcms, d.Edt_IcmsDiferido}) EXPECT_FALSE(e->Enabled()) << e->Name();
        item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString("000");
        Sai(d.DBEdit9);
        for (TDBEdit* e : {d.DBEdit6, d.dbeValorIcms}) EXPECT_TRUE(e->Enabled()) << e->Name();

        for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS",
                              "VALOR_COFINS_NFE", "CRED_PRESUMIDO_PISCOFINS"})
          item.FieldByName(c).SetAsFloat(5);
        item.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsString("70");
        Sai(d.dbeSituacaoTributariaPisCofins);
        for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS",
                              "VALOR_COFINS_NFE", "CRED_PRESUMIDO_PISCOFINS"})
          EXPECT_EQ(Num(item, c), 0) << c;
        for (TDBEdit* e : {d.dbeAliquotaPis, d.dbeAliquotaCofins, d.dbeValorPis, d.dbeValorCofins})
          EXPECT_FALSE(e->Enabled()) << e->Name();
        EXPECT_EQ(Texto(item, "SITUACAO_TRIBUTARIA_PIS") + "/" + Texto(item, "SITUACAO_TRIBUTARIA_COFINS"), "70/50");
        EXPECT_EQ(Texto(item, "ST_PIS_COFINS"), "OPERAÇÃO DE AQUISIÇÃO SEM DIREITO A CRÉDITO");

        item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString("000");
        item.FieldByName("SITUACAO_TRIBUTARIA_IPI").Clear();
        EXPECT_THROW(Sai(d.DBEdit10), EAbort);
      },
      {"Situação Tributária do IPI inválida!"});
}

// An item whose IPI situation is empty is refused as the dialog opens.
TEST_F(ItemNotaDialogoTest, AnEmptyIpiSituationIsRefusedAtShow) {
  server.exec(
      "UPDATE norva_pec.item_descricao_nota SET situacao_tributaria_ipi = NULL"
      " WHERE id_item_descricao_nota = 89201");
  Abre();
  NaNota(89003, [&](recv::testing::FormScript& s) {
    s.SelectTab("PageControl1", "TabSheet7");
    ui.ExpectMessage("Situação Tributária do IPI inválida!");
    ui.OnForm("F_NotasEntradaDetalheItemNota").Close();
    s.Click("SpeedButton2").Close();
  });
  ui.Verify();
}

// F3 in a code edit opens its lookup: the chosen ICMS situation runs its exit, the PIS/COFINS
// search sets both codes, and a cancelled unit search changes nothing.
TEST_F(ItemNotaDialogoTest, F3OpensTheLookupsAndTheChosenCodeRunsTheExit) {
  Application->CreateForm(F_PesquisaGlobal5);
  const auto escolhe = [&](const char* codigo) {
    ui.OnForm("F_PesquisaGlobal5")
        .Do([=](TForm& p) { ASSERT_TRUE(static_cast<TF_PesquisaGlobal5&>(p).Query.Locate("Código", Variant(codigo))); })
        .Click("B_OK");
  };
  escolhe("040");
  escolhe("70");
  ui.OnForm("F_PesquisaGlobal5").Click("B_Cancela");
  Abre();
  NaNota(89003, [&](recv::testing::FormScript& s) {
    s.SelectTab("PageControl1", "TabSheet7");
    TDataSet& item = Detalhe().Q_ItemNotaServico;
    ui.OnForm("F_NotasEntradaDetalheItemNota")
        .Focus("DBEdit9")
        .PressKey(VK_F3)
        .Do([&](TForm&) {
          EXPECT_EQ(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), "040");
          EXPECT_EQ(Texto(item, "DESCRICAO_SITUACAO_TRIBUTARIA"), "ISENTA");
          EXPECT_EQ(Num(item, "ALIQUOTA_ICMS"), 0);
          EXPECT_FALSE(F_NotasEntradaDetalheItemNota->DBEdit6->Enabled());
        })
        .SelectTab("pcTrbutacao", "tbsPisCofins")
        .Focus("dbeSituacaoTributariaPisCofins")
        .PressKey(VK_F3)
        .Do([&](TForm&) {
          EXPECT_EQ(Texto(item, "SITUACAO_TRIBUTARIA_PIS") + "/" + Texto(item, "SITUACAO_TRIBUTARIA_COFINS"), "70/70");
          EXPECT_FALSE(F_NotasEntradaDetalheItemNota->dbeAliquotaPis->Enabled());
        })
        .Focus("DBEdit2")
        .PressKey(VK_F3)
        .Do([&](TForm&) { EXPECT_EQ(Texto(item, "CODIGO_UNIDADE_MEDIDA"), "KG"); })
        .Close();
    ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
    s.Click("SpeedButton2").Close();
  });
  ui.Verify();
  F_PesquisaGlobal5->Free();
  F_PesquisaGlobal5 = nullptr;
}

}  // namespace
