// The document-model printer drawn off screen at 1366x768 on demo model 86301: a box of each
// kind, the number's description beside its search button, the list's lines. The picture is
// kept in RECV_SCREENSHOT_DIR when that is set.
#include "edoc/U_ImprimeDocumento.h"

#include "ui_qt/tests/screenshot_fixture.h"

#include "platform/ui/application.h"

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
    Shoot(window, "F_ImprimeDocumento");
    window.close();
  });
  form->ShowModal();
}

}  // namespace
