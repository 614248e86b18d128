// The livestock and described item dialogs drawn off screen at 1366x768 over the demo day: the
// steers of note 89003 with their taxes recomputed as the dialog opens, and a described item
// in their place. The pictures are kept in RECV_SCREENSHOT_DIR when that is set.
#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalhe.h"
#include "sister_receipt/U_NotasEntradaDetalheItemGado.h"

#include "ui_qt/tests/screenshot_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <string>

namespace {

class DialogosIrmaDesenhoTest : public QtScreenshotTest {
protected:
  DialogosIrmaDesenhoTest() {
    CarregaDemo();
    Screen->SetSize(1366, 768);
  }
  // Opens note 89003, brings `aba` forward and clicks `botao`; `desenha` runs on `dialogo`.
  void Desenha(const char* aba, const char* botao, const char* dialogo, const std::function<void(QWidget&)>& desenha) {
    ComponentPtr<TF_NotasEntrada> lista = MakeComponent<TF_NotasEntrada>(nullptr);
    bool desenhada = false;
    WhenShown(dialogo, [&](QWidget& window) {
      EXPECT_LE(window.width(), 1366);
      EXPECT_LE(window.height(), 768);
      desenha(window);
      desenhada = true;
      QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
    });
    WhenShown("F_NotasEntradaDetalhe", [&](QWidget& window) {
      TF_NotasEntradaDetalhe& detalhe = *lista->F_NotasEntradaDetalhe;
      detalhe.PageControl1->SetActivePage(detalhe.Find<TTabSheet>(aba));
      QTest::qWait(50);
      QTest::mouseClick(Widget<QToolButton>(window, botao), Qt::LeftButton);
      QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
    });
    WhenShown("F_NotasEntrada", [&](QWidget& window) {
      lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(89003.0));
      QTest::mouseClick(Widget<QToolButton>(window, "B_Altera"), Qt::LeftButton);
      QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
    });
    lista->ShowModal();
    EXPECT_TRUE(desenhada);
  }
};

// The steers: 50 head at 4 750,00, ICMS deferred in full, the top panel locked.
TEST_F(DialogosIrmaDesenhoTest, TheCattleItemDialogShowsItsRecomputedTaxes) {
  Desenha("TabSheet8", "SpeedButton3", "F_NotasEntradaDetalheItemEspecie", [&](QWidget& window) {
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit7")->text(), "237.500,00");
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit43")->text(), "237.500,00");
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit44")->text(), "0,00");
    EXPECT_EQ(Widget<QLabel>(window, "DBText3")->text(), "BOI GORDO");
    ShootWhole(window, "F_NotasEntradaDetalheItemGado");
    // PIS/COFINS 60 is not a taxed situation: its rates and values were zeroed on the total.
    F_NotasEntradaDetalheItemEspecie->PageControl4->SetActivePage(F_NotasEntradaDetalheItemEspecie->TabSheet13);
    QTest::qWait(50);
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit52")->text(), "237.500,00");
    EXPECT_EQ(Widget<QLabel>(window, "DBText16")->text(),
              QStringLiteral("CRÉDITO PRESUMIDO - AQUISIÇÃO VINCULADA À RECEITA TRIBUTADA"));
    ShootWhole(window, "F_NotasEntradaDetalheItemGado_PisCofins");
  });
}

// A described item of the same note: 18 000 kg at 15,75, ICMS 000 at 12 %.
TEST_F(DialogosIrmaDesenhoTest, TheDescribedItemDialogShowsItsTaxTabs) {
  server.exec(
      "DELETE FROM norva_pec.item_especie_nota WHERE sequencial_nota_entrada = 89003;"
      "INSERT INTO norva_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada, id_item_nota,"
      " descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, ncm, codigo_natureza_operacao,"
      " codigo_situacao_tributaria, aliquota_icms, valor_icms_nfe, situacao_tributaria_ipi,"
      " situacao_tributaria_pis, situacao_tributaria_cofins, icms_diferido)"
      " VALUES (89201, 89003, 89201, 'BOVINOS PARA ABATE', 'KG', 62, 18000, 15.75, '01022990', 1101, '000', 12,"
      " 34020, '049', '50', '50', 0)");
  Desenha("TabSheet7", "SpeedButton2", "F_NotasEntradaDetalheItemNota", [&](QWidget& window) {
    EXPECT_EQ(Widget<QLabel>(window, "DBText1")->text(), "283.500,00");
    EXPECT_EQ(Widget<QLineEdit>(window, "dbeValorIcms")->text(), "34.020,00");
    ShootWhole(window, "F_NotasEntradaDetalheItemNota");
  });
}

}  // namespace
