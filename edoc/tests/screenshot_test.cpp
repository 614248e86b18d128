// The document manager drawn off screen at 1366x768 over the demo rows: the authorised demo
// NF-e on its page, the server's status in the "Gerenciador e-Doc" group and the certificate
// notice. The picture is kept in RECV_SCREENSHOT_DIR when that is set.
#include "edoc/U_eDoc.h"
#include "edoc/testing/document_server_stub.h"

#include "ui_qt/control_binding.h"
#include "ui_qt/tests/screenshot_fixture.h"

#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "platform/ui/application.h"
#include "platform/ui/user_input.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

class EDocScreenshotTest : public QtScreenshotTest {};

TEST_F(EDocScreenshotTest, TheNFePageShowsTheNoteAndTheServersStatus) {
  CarregaDemo();
  TDocumentServerStub stub;
  stub.DefineStatus(
      "AMBIENTE=2 - Homologação|MODOATUAL=Normal|SCAN=1234Inativo|NORMAL=1234Serviço em Operação|[Estatística]");
  stub.DefineVencimentoCertificado("");
  stub.Start();
  Executa("UPDATE NORVA_NFE.PARAMETROS SET EDOC_PORTA = :PORTA WHERE CODIGO_EMPRESA = 1",
          {{"PORTA", Variant(static_cast<double>(stub.Porta()))}});
  auto dias = Consulta("SELECT TO_CHAR(CURRENT_DATE + 12, 'DD/MM/YYYY') || ' 23:59:59' FROM DUAL");
  stub.DefineVencimentoCertificado(dias->Fields(0).AsString());
  Screen->SetSize(1366, 768);
  ComponentPtr<TF_eDoc> form = MakeComponent<TF_eDoc>(nullptr);
  WhenShown("F_eDoc", [&](QWidget& window) {
    form->btnAtualizaStatusClick(nullptr);
    UserInput::Click(*form->CheckUtilizaImpressaoEdoc);
    QApplication::processEvents();
    EXPECT_EQ(Widget<QLabel>(window, "DBText3")->text(), "87003");
    EXPECT_EQ(Widget<QLabel>(window, "DBText8")->text(), "153.420,75");
    EXPECT_EQ(Widget<QLabel>(window, "lblSefaz")->text(), "Serviço em Operação");
    EXPECT_EQ(Widget<QLabel>(window, "lblVerificaCertificado")->text(),
              "Faltam 12 Dia(s) para vencer o Certificado Digital!");
    EXPECT_EQ(form->ComboBoxImpressoras->Items().Count(), 3);
    // The log draws each line in its colour, bold unless black.
    form->Log.Limpa();
    form->Log.Adiciona("NFe: 87003 Enviando...", clBlack);
    form->Log.Adiciona("NFe: 87003 : Resultado: Rejeição", clRed);
    form->Log.Adiciona("NFe: 87003 : Resultado: Autorizado o uso da NF-e", clGreen);
    QApplication::processEvents();
    auto* log = Widget<QPlainTextEdit>(window, "RichProgresso");
    ASSERT_EQ(log->document()->blockCount(), 3);
    const struct {
      int line;
      QColor color;
      bool bold;
    } lines[] = {{0, log->palette().color(QPalette::Text), false},
                 {1, recv::ui_qt::ToQColor(clRed), true},
                 {2, recv::ui_qt::ToQColor(clGreen), true}};
    for (const auto& l : lines) {
      const QTextBlock block = log->document()->findBlockByNumber(l.line);
      QTextCursor cursor(block);
      cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      const QTextCharFormat format = cursor.charFormat();
      EXPECT_EQ(format.foreground().style() == Qt::NoBrush ? log->palette().color(QPalette::Text)
                                                           : format.foreground().color(),
                l.color)
          << block.text().toStdString();
      EXPECT_EQ(format.fontWeight() == QFont::Bold, l.bold) << block.text().toStdString();
    }
    ShootWhole(window, "F_eDoc");
    form->Close();
  });
  form->gerenciarNFe(87003);
}

// The MDF-e page over the demo manifests (the one to send, an authorised and a closed one): the
// list with its situations, "Encerra" among the commands and the page's "Inserir Condutor".
TEST_F(EDocScreenshotTest, TheMDFePageListsTheDemoManifests) {
  CarregaDemo();
  TDocumentServerStub stub;
  stub.DefineStatus("AMBIENTE=2 - Homologação|MODOATUAL=Normal|NORMAL=107 |Serviço em Operação|[Estatística]");
  stub.DefineVencimentoCertificado("");
  stub.Start();
  Executa("UPDATE NORVA_NFE.PARAMETROS SET EDOC_PORTA = :PORTA WHERE CODIGO_EMPRESA = 1",
          {{"PORTA", Variant(static_cast<double>(stub.Porta()))}});
  LimpaClausulaIn(16);
  for (double id : {87001.0, 87701.0, 87702.0}) InsereClausulaIn(16, Variant(id));
  Screen->SetSize(1366, 768);
  ComponentPtr<TF_eDoc> form = MakeComponent<TF_eDoc>(nullptr);
  WhenShown("F_eDoc", [&](QWidget& window) {
    form->btnAtualizaStatusClick(nullptr);
    QApplication::processEvents();
    EXPECT_EQ(form->Q_MDFe.RecordCount(), 3);
    EXPECT_TRUE(form->btnEncerra->Visible());
    EXPECT_EQ(form->btnInserirCondutor->Caption(), "Inserir Condutor");
    EXPECT_EQ(Widget<QLabel>(window, "lblSefaz")->text(), "Serviço em Operação");
    ShootWhole(window, "F_eDoc_MDFe");
    form->Close();
  });
  form->gerenciarMDFe();
}

}  // namespace

namespace {

// A company without NF-e: the typed demo note with the printing panel in place of the server's
// toolbar.
TEST_F(EDocScreenshotTest, ACompanyWithoutNFeShowsThePrintingPanel) {
  CarregaDemo();
  Screen->SetSize(1366, 768);
  ComponentPtr<TF_eDoc> form = MakeComponent<TF_eDoc>(nullptr);
  WhenShown("F_eDoc", [&](QWidget& window) {
    QApplication::processEvents();
    EXPECT_EQ(Widget<QLabel>(window, "DBText3")->text(), "4601");
    EXPECT_TRUE(form->Pnl_Impressao->Visible());
    EXPECT_FALSE(form->Panel1->Visible());
    ShootWhole(window, "F_eDoc_Impressao");
    form->Close();
  });
  form->gerenciarNFe(86667);
}

}  // namespace
