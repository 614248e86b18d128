// The document-model printer drawn off screen at 1366x768 on demo model 86301: a box of each
// kind, the number's description beside its search button, the list's lines; the trip papers'
// dialog on two CT-e of the demo trip, a box per paper they have. The pictures are kept in
// RECV_SCREENSHOT_DIR when that is set.
#include "edoc/U_ImprimeDocumento.h"
#include "edoc/U_eDocImpressaoDocumentos.h"

#include "core/clausula_in.h"

#include "ui_qt/tests/screenshot_fixture.h"

#include "platform/ui/application.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

class ImprimeDocumentoScreenshotTest : public QtScreenshotTest {};

TEST_F(ImprimeDocumentoScreenshotTest, TheModelsBoxesShowOneOfEachKind) {
  CarregaDemo();
  Screen->SetSize(1366, 768);
  ComponentPtr<TF_ImprimeDocumento> form = MakeComponent<TF_ImprimeDocumento>(nullptr);
  form->edtDocumento->SetText("86301");
  form->edtDocumentoExit(form->edtDocumento);
  form->gbParametros->Find<TEdit>("NOME")->SetText("EMB");
  TEdit* codigo = form->gbParametros->Find<TEdit>("ID_ENTIDADE_INICIAL");
  codigo->SetText("1002");
  codigo->OnExit(codigo);
  form->gbParametros->Find<TMemo>("ENTIDADES")->SetText("1002\r\n1004\r\n1005");
  WhenShown("F_ImprimeDocumento", [&](QWidget& window) {
    EXPECT_EQ(Widget<QLabel>(window, "lblDocumento")->text(), "FICHA DE ENTIDADES");
    EXPECT_EQ(Widget<QLineEdit>(window, "ID_ENTIDADE_INICIAL")->text(), "1002");
    EXPECT_FALSE(Widget<QLabel>(window, "lblPsqID_ENTIDADE_INICIAL")->text().isEmpty());
    EXPECT_EQ(Widget<QPlainTextEdit>(window, "ENTIDADES")->toPlainText().count('\n'), 2);
    ShootWhole(window, "F_ImprimeDocumento");
    window.close();
  });
  form->ShowModal();
}

// The CT-e in typing has the contract and the fuel orders, the authorised subcontracted one
// every paper: all four boxes enabled and ticked.
TEST_F(ImprimeDocumentoScreenshotTest, TheTripPapersShowABoxPerPaper) {
  CarregaDemo();
  Screen->SetSize(1366, 768);
  LimpaClausulaIn(16);
  for (double cte : {87001.0, 87903.0}) InsereClausulaIn(16, Variant(cte));
  ComponentPtr<TF_eDocImpressaoDocumentos> form = MakeComponent<TF_eDocImpressaoDocumentos>(nullptr);
  WhenShown("F_eDocImpressaoDocumentos", [&](QWidget& window) {
    EXPECT_EQ(window.windowTitle().toStdString(), "Impressão de Documentos");
    for (const char* nome : {"chkContrato", "chkDeclaracao", "chkCartaFrete", "chkAbastecimento"}) {
      QCheckBox* caixa = Widget<QCheckBox>(window, nome);
      EXPECT_TRUE(caixa->isEnabled()) << nome;
      EXPECT_TRUE(caixa->isChecked()) << nome;
    }
    EXPECT_EQ(Widget<QCheckBox>(window, "chkContrato")->text().toStdString(), "Contrato Prestação Serviço");
    EXPECT_EQ(form->ppQ_Reports.RecordCount(), 6);
    ShootWhole(window, "F_eDocImpressaoDocumentos");
    window.close();
  });
  form->ShowModal();
}

}  // namespace
