// The print dialogs: over a window that goes while the dialog runs, the choice counts as
// cancelled and the dialog is freed once; both offer "Arquivo PDF" beside the printers, and
// the file chosen there comes back in place of a printer.
#include "ui_qt/report_output.h"

#include "platform/os/tests/temp_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<QApplication> AplicacaoForaDaTela() {
  static int argc = 1;
  static char nome[] = "ui_qt_tests";
  static char* argv[] = {nome, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return qApp ? nullptr : std::make_unique<QApplication>(argc, argv);
}

// Once the next print dialog is up: the destinations it offers, then "Arquivo PDF" chosen
// with `arquivo` as its path, and the dialog confirmed.
void EscolheArquivoPdf(const std::string& arquivo, QStringList& destinos) {
  QTimer::singleShot(50, [arquivo, &destinos] {
    auto* box = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    auto* impressoras = box->findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_NE(impressoras, nullptr);
    for (int i = 0; i < impressoras->count(); ++i) destinos << impressoras->itemText(i);
    impressoras->setCurrentIndex(impressoras->findText(QStringLiteral("Arquivo PDF")));
    auto* caminho = box->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(caminho, nullptr);
    // The path is typed or chosen in a file chooser beside it.
    auto* procura = box->findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
    ASSERT_NE(procura, nullptr);
    EXPECT_TRUE(procura->isEnabled());
    caminho->setText(QString::fromStdString(arquivo));
    box->accept();
  });
}

TEST(PrinterSetupDialog, TheWindowUnderItGoingCancelsTheChoice) {
  auto app = AplicacaoForaDaTela();
  auto* janela = new QWidget;
  janela->show();
  janela->activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), janela);
  QTimer::singleShot(0, janela, [janela] { janela->deleteLater(); });
  recv::ui_qt::TQtPrinterSetupDialog dialogo;
  TPrinterSetupChoice escolha;
  escolha.Copies = 2;
  EXPECT_FALSE(dialogo.Execute(escolha));
  EXPECT_EQ(escolha.Copies, 2);
}

TEST(PrinterSetupDialog, ThePdfFileChosenComesBackInPlaceOfAPrinter) {
  auto app = AplicacaoForaDaTela();
  TTestFolder pasta;
  const std::string arquivo = (pasta / "nota.pdf").string();
  QStringList destinos;
  EscolheArquivoPdf(arquivo, destinos);
  recv::ui_qt::TQtPrinterSetupDialog dialogo;
  TPrinterSetupChoice escolha;
  ASSERT_TRUE(dialogo.Execute(escolha));
  EXPECT_TRUE(destinos.contains(QStringLiteral("Arquivo PDF"))) << destinos.join(", ").toStdString();
  EXPECT_EQ(escolha.FileName, arquivo);
  EXPECT_EQ(escolha.PrinterName, "");
}

TEST(PrinterSetupDialog, AloneTheDialogIsDrawnAndConfirmedAsItOpened) {
  auto app = AplicacaoForaDaTela();
  recv::ui_qt::TQtPrinterSetupDialog dialogo;
  QString titulo;
  dialogo.AnswerAlone([&titulo](QWidget& box) { titulo = box.windowTitle(); });
  TPrinterSetupChoice escolha;
  escolha.Copies = 3;
  EXPECT_TRUE(dialogo.Execute(escolha));
  EXPECT_EQ(titulo, QStringLiteral("Configurar impressão"));
  EXPECT_EQ(escolha.Copies, 3);
  EXPECT_EQ(escolha.FileName, "");
}

TEST(PrintDialog, OffersAPdfFileBesideThePrintersAndReturnsTheFileChosen) {
  auto app = AplicacaoForaDaTela();
  TTestFolder pasta;
  const std::string arquivo = (pasta / "relatorio.pdf").string();
  TPrintDialog dialogo(nullptr);
  dialogo.SetMinPage(1);
  dialogo.SetMaxPage(3);
  dialogo.SetOptions(dialogo.Options() + poPageNums);  // "Arquivo PDF" is offered unless taken off
  QStringList destinos;
  EscolheArquivoPdf(arquivo, destinos);
  ASSERT_TRUE(recv::ui_qt::ExecutePrintDialog(dialogo));
  EXPECT_TRUE(destinos.contains(QStringLiteral("Arquivo PDF"))) << destinos.join(", ").toStdString();
  EXPECT_EQ(dialogo.FileName(), arquivo);
  EXPECT_EQ(dialogo.PrinterName(), "");
}

}  // namespace
