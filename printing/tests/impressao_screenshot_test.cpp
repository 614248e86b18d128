// The print screens drawn off screen on note 88001: the print-data dialog, the not-generated
// list of the NF-e text file, and the pages of the single-note report and the receipt. The
// pictures are kept in RECV_SCREENSHOT_DIR when that is set.
#include "ui_qt/tests/screenshot_fixture.h"

#include "core/call_registry.h"
#include "core/clausula_in.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/report/document_render.h"
#include "printing/U_NFe.h"
#include "printing/U_Relatorio_Nota_Entrada_Unica.h"
#include "printing/U_Relatorio_Recibo_Nota.h"
#include "printing/entradas_impressao.h"
#include "printing/tests/impressao_fixture.h"
#include "printing/tests/lista_de_teste.h"

#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimeEdit>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Adds to the base rows what the dialogs need, and one list form on note 88001 that the tests use
// as owner or as the source of the note's query.
class ImpressaoScreenshotTest : public QtScreenshotTest {
protected:
  ImpressaoScreenshotTest() {
    // Client 71 and supplier 21 share entity 11, so both carry the same name. Only note 88001 gets
    // a client and a carrier; 88002 stays without them. The leading semicolon merely adds an empty
    // statement, as SqlImpressao already ends with one.
    server.exec(
        SqlImpressao(pasta.string()) +
        ";INSERT INTO norva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc) VALUES"
        " (71, 11, 'AGROPECUÁRIA VALE D''OURO LTDA', '07621438000136');"
        "UPDATE norva_mat.nota_entrada SET codigo_cliente = 71, sequencial_transportadora = 31"
        " WHERE sequencial_nota_entrada = 88001;"
        "INSERT INTO norva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES (1, 'GERAL', 1)");
    // The tests open forms by name with ChamaEntrada, so the entries are registered before any
    // test body runs.
    RegistraEntradasImpressao();
    // Made after the rows are in, because it is built for note 88001.
    lista = MakeComponent<TListaDeTeste>(nullptr, 88001);
  }
  // The list goes first, while the base fixture is still whole.
  ~ImpressaoScreenshotTest() override { lista.reset(); }

  // Set before the constructor body, which already uses it as the NF-e folder; the pictures go to
  // the same place.
  const fs::path& pasta = Pasta();
  ComponentPtr<TListaDeTeste> lista;
};

TEST_F(ImpressaoScreenshotTest, ThePrintDataDialogShowsTheNotesClientAndCarrier) {
  const QString arquivo = QString::fromStdString((pasta / "F_Nota_Entrada_Impressao.png").string());
  // The handler is set up before the call that opens the window. With a modal dialog that call
  // waits, so the handler must close the window or the test would hang.
  WhenShown("F_Nota_Entrada_Impressao", [&](QWidget& janela) {
    EXPECT_EQ(janela.windowTitle(), "Impressão");
    EXPECT_EQ(Widget<QLineEdit>(janela, "DBEdit1")->text(), "71");
    // The doubled apostrophe in the SQL text stands for a single one in the stored name.
    EXPECT_EQ(Widget<QLabel>(janela, "DBText1")->text(), "AGROPECUÁRIA VALE D'OURO LTDA");
    EXPECT_EQ(Widget<QLabel>(janela, "Lb_Transportadora")->text(), "TRANSPORTADORA RIO VERDE LTDA");
    ShootWhole(janela, "F_Nota_Entrada_Impressao");
    janela.close();
  });
  ChamaEntrada("TF_Nota_Entrada_Impressao", {.Owner = lista.get(), .Modal = true});
  // The checks above live in the handler, so the picture on disk is the one thing checked from
  // outside it.
  EXPECT_TRUE(fs::exists(arquivo.toStdString()));
}

TEST_F(ImpressaoScreenshotTest, TheCertificateDialogShowsTheCompanysParameters) {
  // The outgoing note and its NF-e share the key 88201, and the note uses client 71 from the
  // fixture. The values 1473 and 3 set here are the ones the dialog must show.
  server.exec(
      "UPDATE norva_fis.empresa SET cidade = 'RIO VERDE', sif = '1473' WHERE codigo_empresa = 1;"
      "UPDATE norva_ven.parametros SET serie_certificado = 1, graus_certificado = 0, vias_certificado = 3,"
      " informar_numero_sif = 1 WHERE codigo_empresa = 1;"
      "INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao) VALUES (88201, 1, 'A');"
      "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa,"
      " codigo_cliente, situacao) VALUES (88201, 88201, 88201, 1, 71, 'I')");
  const QString arquivo = QString::fromStdString((pasta / "F_Rel_Nota_Avulsa_Certificado_Inspecao.png").string());
  WhenShown("F_Rel_Nota_Avulsa_Certificado_Inspecao", [&](QWidget& janela) {
    EXPECT_EQ(janela.windowTitle(), "Parâmetros de Impressão do Certificado / Guia");
    EXPECT_EQ(Widget<QLineEdit>(janela, "EdtSif")->text(), "1473");
    EXPECT_EQ(Widget<QLineEdit>(janela, "edVias")->text(), "3");
    EXPECT_NE(Widget<QTimeEdit>(janela, "AdrockDateTimeEdit3"), nullptr);
    ShootWhole(janela, "F_Rel_Nota_Avulsa_Certificado_Inspecao");
    janela.close();
  });
  ChamaEntrada("TF_Rel_Nota_Avulsa_Certificado_Inspecao", {.Empresa = 1, .ChaveNota = "88201"});
  EXPECT_TRUE(fs::exists(arquivo.toStdString()));
}

TEST_F(ImpressaoScreenshotTest, TheNotGeneratedListNamesTheNote) {
  const QString arquivo = QString::fromStdString((pasta / "F_NFe_Msg.png").string());
  WhenShown("F_NFe_Msg", [&](QWidget& janela) {
    EXPECT_EQ(janela.windowTitle(), "Atenção");
    // The grid of texts shows the note's three texts on one row, without headers.
    auto* grade = janela.findChild<QTableWidget*>();
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->columnCount(), 3);
    ASSERT_NE(grade->item(0, 0), nullptr);
    // The number 5002 is padded with zeros to nine digits.
    EXPECT_EQ(grade->item(0, 0)->text(), "Nota: 000005002");
    // The code shown is the entity's, 12, not the supplier's, 22. This entity's postal code
    // 74999999 has no row in the postal code table.
    EXPECT_EQ(grade->item(0, 2)->text(), "Destinatário: 12 - JOSÉ CARLOS PEREIRA");
    EXPECT_FALSE(grade->horizontalHeader()->isVisible());
    ShootWhole(janela, "F_NFe_Msg");
    janela.close();
  });
  ChamaEntrada("TF_NFe", {.Owner = lista.get(), .ChaveNota = "88002", .Tipo = "ES", .Modal = false});
  EXPECT_TRUE(fs::exists(arquivo.toStdString()));
}

TEST_F(ImpressaoScreenshotTest, TheReportsPagesCarryTheirData) {
  // The report works on the list's own query, so the list must stay alive until the page is
  // rendered.
  TF_Relatorio_Nota_Entrada_Unica unica(nullptr, lista->Q_Nota);
  unica.EmpresaDestino = "2";
  const std::string png = RenderPng(unica.QuickRep1.Render(), 0, 96);
  std::ofstream(pasta / "F_Relatorio_Nota_Entrada_Unica.png", std::ios::binary) << png;
  QImage pagina;
  // A failed load has to stop the test here: an empty QImage is 0 wide and 0 high, and the size
  // checks below would only mislead.
  ASSERT_TRUE(pagina.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG"));
  EXPECT_GT(pagina.width(), 700);
  EXPECT_LT(pagina.width(), pagina.height()) << "portrait";

  TF_Relatorio_Recibo_Nota recibo(nullptr);
  // This report is not handed the note's query as the one above is. Its four queries take the
  // note's key as a parameter, which is set before Open, and all are open before Render.
  for (TQuery* q : {&recibo.Q_Recibo, &recibo.Q_Ordem_Compra, &recibo.Q_Autorizante, &recibo.Q_Executor}) {
    q->ParamByName("sequencial_nota").SetAsInteger(88001);
    q->Open();
  }
  // The test fills this label itself, since it renders the report directly.
  recibo.QRLabel22->Caption = "MARIA.RECEPCAO";
  const std::string png2 = RenderPng(recibo.QuickRep1.Render(), 0, 96);
  std::ofstream(pasta / "F_Relatorio_Recibo_Nota.png", std::ios::binary) << png2;
  // Loading replaces the picture of the first report, so the size below is the receipt's.
  ASSERT_TRUE(pagina.loadFromData(reinterpret_cast<const uchar*>(png2.data()), static_cast<int>(png2.size()), "PNG"));
  EXPECT_GT(pagina.width(), pagina.height()) << "landscape";
}

TEST_F(ImpressaoScreenshotTest, TheConferencePrintShowsTheNotesNFe) {
  // The added text relies on SqlNFeConferencia ending with a semicolon. It turns on the conference
  // print, which the base rows leave at 0, and changes the issuer type from 2 to 0.
  server.exec(SqlNFeConferencia() + "UPDATE norva_ven.parametros SET imprime_danfe_conferencia = 1, tipo_emissor = 0");
  const QString arquivo = QString::fromStdString((pasta / "F_NFe_Conferencia.png").string());
  WhenShown("F_Preview", [&](QWidget& janela) {
    ShootWhole(janela, "F_NFe_Conferencia");
    janela.close();
  });
  ComponentPtr<TF_NFe> form = MakeComponent<TF_NFe>(nullptr);
  // The global points at this form only during gerarNFe. It is cleared afterwards because the form
  // is destroyed at the end of the test and the pointer would be left dangling.
  F_NFe = form.get();
  TNronf nronf;
  // The note is placed at index 1, not 0.
  nronf[1] = 88001;
  form->gerarNFe(nronf, 1, "ES", -1, 1);
  F_NFe = nullptr;
  EXPECT_TRUE(fs::exists(arquivo.toStdString()));
  // The first page at print size, to read its fields.
  LimpaClausulaIn(2);
  // The list takes the NF-e's id, not the note's key: 7000 + 88001 - 88000 = 7001.
  InsereClausulaIn(2, Variant(7001.0));
  const std::string png = RenderPng(form->Relatorio.Render(), 0, 110);
  std::ofstream(pasta / "F_NFe_Conferencia_pagina.png", std::ios::binary) << png;
  QImage pagina;
  ASSERT_TRUE(pagina.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG"));
  EXPECT_LT(pagina.width(), pagina.height()) << "portrait";
}

}  // namespace
