// The return item dialog worked as the clerk works it on note 89010 (40 kg of picanha at
// 18.00, ICMS situation 000 at 12 %, IPI 49, PIS/COFINS 50, CFOP 1202): the total, the
// situations' locks, the edits that cannot be left empty, the CFOP's credit setup and the
// exits that change nothing.
#include "sister_receipt/tests/notas_fixture.h"

#include "sister_receipt/U_NotasEntradaDetalheItemDevolucao.h"

#include "framework/C_PesquisaGlobal5.h"
#include "platform/base/exceptions.h"
#include "platform/ui/keys.h"

#include <string>

namespace {

class DevolucaoDialogoTest : public NotasIrmaTest {
protected:
  // The dialog on the return row; `passos` run inside it (showing `mensagem` when given), then
  // it closes dropping the row.
  void NoDialogo(const std::function<void(TF_NotasEntradaDetalheItemDevolucao&, TDataSet&)>& passos,
                 const char* mensagem = nullptr) {
    Abre();
    NaNota(89010, [&](recv::testing::FormScript& s) {
      s.SelectTab("PageControl1", "TabSheet4");
      ui.OnForm("F_NotasEntradaDetalheItemDevolucao")
          .Do([&](TForm&) { passos(*F_NotasEntradaDetalheItemDevolucao, Detalhe().Q_Item_Devolucao); })
          .Close();
      if (mensagem) ui.ExpectMessage(mensagem);
      ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
      s.Click("b_modifica_item_devolucao").Close();
    });
    ui.Verify();
  }
  static void Entra(TDBEdit* e) { e->OnEnter(e); }
  static void Sai(TDBEdit* e) { e->OnExit(e); }
};

// A meat-packer's KG item is billed by weight, rounded half to even; a changed weight then
// stores the unrounded product through the tax calculation.
TEST_F(DevolucaoDialogoTest, TheTotalByWeightHalvesToEvenAndAChangedWeightKeepsTheProduct) {
  server.exec("UPDATE norva_fis.empresa SET ramo_atividade = 'FRIG' WHERE codigo_empresa = 1");
  struct Caso {
    double peso, quantidade, unitario, total;
  };
  // 1,015 and 2,345 are ties on the decimal as written (their doubles lie a hair below).
  const Caso casos[] = {{0.25, 40, 0.50, 0.12}, {0.75, 40, 0.50, 0.38}, {2.03, 40, 0.50, 1.02},
                        {4.69, 40, 0.50, 2.34}, {0, 3, 0.50, 1.50},     {40, 40, 18, 720}};
  NoDialogo([&](TF_NotasEntradaDetalheItemDevolucao& d, TDataSet& item) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.peso);
      item.FieldByName("PESO").SetAsFloat(c.peso);
      item.FieldByName("QUANTIDADE").SetAsFloat(c.quantidade);
      item.FieldByName("VALOR_UNITARIO").SetAsFloat(c.unitario);
      d.Valor_Total();
      EXPECT_DOUBLE_EQ(Num(item, "VALOR_TOTAL"), c.total);
    }
    item.FieldByName("VALOR_UNITARIO").SetAsFloat(0.5);
    Entra(d.DBEdit2);
    item.FieldByName("PESO").SetAsFloat(0.25);
    Sai(d.DBEdit2);
    EXPECT_DOUBLE_EQ(Num(item, "VALOR_TOTAL"), 0.125);
  });
}

// Without the meat-packing line of business the total is quantity times price.
TEST_F(DevolucaoDialogoTest, AnotherLineOfBusinessBillsByQuantity) {
  NoDialogo([&](TF_NotasEntradaDetalheItemDevolucao& d, TDataSet& item) {
    item.FieldByName("PESO").SetAsFloat(0.25);
    item.FieldByName("QUANTIDADE").SetAsFloat(3);
    item.FieldByName("VALOR_UNITARIO").SetAsFloat(0.5);
    d.Valor_Total();
    EXPECT_DOUBLE_EQ(Num(item, "VALOR_TOTAL"), 1.5);
  });
}

// A situation with substitution opens the four ST edits; one without zeroes and locks them.
// The IPI and PIS/COFINS situations cannot be left empty.
TEST_F(DevolucaoDialogoTest, TheSituationsLockWhatTheyDoNotTaxAndCannotBeLeftEmpty) {
  server.exec(
      "UPDATE norva_fis.situacao_tributaria SET substituicao_tributaria = 1"
      " WHERE codigo_situacao_tributaria = '010'");
  NoDialogo([&](TF_NotasEntradaDetalheItemDevolucao& d, TDataSet& item) {
    TDBEdit* st[] = {d.DBEdtReducaoICMSST, d.DBEdtBCICMSST, d.DBEdtValorICMSST, d.DBEdtAliquotaICMSST};
    for (TDBEdit* e : st) EXPECT_FALSE(e->Enabled()) << e->Name();
    Entra(d.DBEdtSTributariaICMS);
    item.FieldByName("SITUACAO_TRIBUTARIA_ICMS").SetAsString("010");
    Sai(d.DBEdtSTributariaICMS);
    for (TDBEdit* e : st) EXPECT_TRUE(e->Enabled()) << e->Name();
    EXPECT_EQ(Num(item, "SUBSTITUICAO_TRIBUTARIA"), 1);
    for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST", "VALOR_ICMS_ST"})
      item.FieldByName(c).SetAsFloat(9);
    Entra(d.DBEdtSTributariaICMS);
    item.FieldByName("SITUACAO_TRIBUTARIA_ICMS").SetAsString("000");
    Sai(d.DBEdtSTributariaICMS);
    for (TDBEdit* e : st) EXPECT_FALSE(e->Enabled()) << e->Name();
    for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST", "VALOR_ICMS_ST"})
      EXPECT_EQ(Num(item, c), 0) << c;
    EXPECT_EQ(Num(item, "SUBSTITUICAO_TRIBUTARIA"), 0);

    for (const char* c : {"SITUACAO_TRIBUTARIA_IPI", "SITUACAO_TRIBUTARIA_PIS"}) {
      SCOPED_TRACE(c);
      const std::string antes = Texto(item, c);
      item.FieldByName(c).Clear();
      EXPECT_THROW(
          std::string(c) == "SITUACAO_TRIBUTARIA_IPI" ? d.DBEditSTributariaIPIExit(nullptr) : d.DBEdit51Exit(nullptr),
          EAbort);
      item.FieldByName(c).SetAsString(antes);
    }
  });
}

// A CFOP whose setup lacks the credit base and type is refused and clears the four credit
// fields; the row's own CFOP keeps the base and type the clerk chose.
TEST_F(DevolucaoDialogoTest, TheCfopTakesItsCreditSetupOrIsRefused) {
  server.exec(
      "INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao, tipo_natureza, operacao)"
      " VALUES (1949, 'OUTRA ENTRADA', 'DE', 'E') ON CONFLICT DO NOTHING");
  NoDialogo(
      [&](TF_NotasEntradaDetalheItemDevolucao& d, TDataSet& item) {
        Entra(d.DBEditCFOP);
        Sai(d.DBEditCFOP);
        EXPECT_EQ(Texto(item, "CODIGO_BASE_CREDITO") + "/" + Texto(item, "CODIGO_TIPO_CREDITO"), "12/101");
        Entra(d.DBEditCFOP);
        item.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(1949);
        EXPECT_THROW(Sai(d.DBEditCFOP), EAbort);
        for (const char* c :
             {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
          EXPECT_TRUE(Vazio(item, c)) << c;
      },
      "É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, "
      "para o CFOP 1949! Por favor, verifique!");
}

// Entering and leaving the recomputing edits without a change leaves every tax as it is.
TEST_F(DevolucaoDialogoTest, UnchangedExitsRecomputeNothing) {
  NoDialogo([&](TF_NotasEntradaDetalheItemDevolucao& d, TDataSet& item) {
    item.FieldByName("VALOR_ICMS_NFE").SetAsFloat(1.23);
    item.FieldByName("BASE_CALCULO_ICMS").SetAsFloat(4.56);
    for (TDBEdit* e : {d.DBEditSeguro, d.DBEditFrete, d.DBEdtReducaoICMS, d.DBEdtAliquotaICMSST, d.DBEdtReducaoICMSST,
                       d.DBEdtAliquotaIPI, d.DBEdit3, d.DBEdtAliquotaICMS}) {
      SCOPED_TRACE(e->Name());
      Entra(e);
      Sai(e);
      EXPECT_EQ(Num(item, "VALOR_ICMS_NFE"), 1.23);
      EXPECT_EQ(Num(item, "BASE_CALCULO_ICMS"), 4.56);
    }
    // A changed insurance recomputes: 720.00 less 5 %, plus 10.00.
    Entra(d.DBEditSeguro);
    item.FieldByName("VALOR_SEGURO").SetAsFloat(10);
    Sai(d.DBEditSeguro);
    EXPECT_DOUBLE_EQ(Num(item, "BASE_CALCULO_ICMS"), 694);
  });
}

// The product exit reads the product by its code; an unknown code is refused and emptied.
TEST_F(DevolucaoDialogoTest, TheProductExitReadsTheProductOrRefusesAnUnknownCode) {
  NoDialogo(
      [&](TF_NotasEntradaDetalheItemDevolucao& d, TDataSet& item) {
        item.FieldByName("CODIGO_PRODUTO").SetAsString("XYZ");
        EXPECT_THROW(Sai(d.DBEdit1), EAbort);
        EXPECT_TRUE(Vazio(item, "CODIGO_PRODUTO"));
        item.FieldByName("CODIGO_PRODUTO").SetAsString(" 7411 ");
        item.FieldByName("DESCRICAO_PRODUTO").Clear();
        Sai(d.DBEdit1);
        EXPECT_EQ(Num(item, "SEQUENCIAL_PRODUTO"), 74102);
        EXPECT_EQ(Texto(item, "DESCRICAO_PRODUTO"),
                  Valor("SELECT descricao FROM norva_ven.produto WHERE sequencial_produto = 74102"));
      },
      "Produto inexistente !");
}

// F3: the NCM edit opens the CFOP search, which offers the note's kind only; the credit-base
// search offers what the CFOP allows; the locked product edit opens none.
TEST_F(DevolucaoDialogoTest, F3OpensTheSearchesAndTheNcmEditTheCfops) {
  Application->CreateForm(F_PesquisaGlobal5);
  ui.OnForm("F_PesquisaGlobal5")
      .Do([&](TForm& p) {
        TQuery& q = static_cast<TF_PesquisaGlobal5&>(p).Query;
        for (q.First(); !q.Eof(); q.Next())
          EXPECT_EQ(Valor("SELECT tipo_natureza FROM norva_mat.natureza_operacao WHERE codigo_natureza_operacao = " +
                          q.FieldByName("Código").AsString()),
                    "DE");
        ASSERT_TRUE(q.Locate("Código", Variant(1202.0)));
      })
      .Click("B_OK");
  ui.OnForm("F_PesquisaGlobal5")
      .Do([&](TForm& p) {
        TQuery& q = static_cast<TF_PesquisaGlobal5&>(p).Query;
        EXPECT_EQ(q.RecordCount(), 1);
        EXPECT_EQ(Num(q.FieldByName("Código")), 12);
      })
      .Click("B_OK");
  Abre();
  NaNota(89010, [&](recv::testing::FormScript& s) {
    s.SelectTab("PageControl1", "TabSheet4");
    TDataSet& item = Detalhe().Q_Item_Devolucao;
    ui.OnForm("F_NotasEntradaDetalheItemDevolucao")
        .Focus("DBEdit1")
        .PressKey(VK_F3)
        .Focus("DBEdit5")
        .PressKey(VK_F3)
        .Do([&](TForm&) {
          EXPECT_EQ(Num(item, "CODIGO_NATUREZA_OPERACAO"), 1202);
          EXPECT_EQ(Num(item, "CODIGO_BASE_CREDITO"), 12);
        })
        .SelectTab("PageControl1", "tbsPisCofins")
        .Focus("DBEdit49")
        .PressKey(VK_F3)
        .Close();
    ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
    s.Click("b_modifica_item_devolucao").Close();
  });
  ui.Verify();
  F_PesquisaGlobal5->Free();
  F_PesquisaGlobal5 = nullptr;
}

}  // namespace
