// The trip-monitoring form drawn off screen at 1366x768 over the demo rows: company 1's first
// load with its plate and driver, after a send that Trafegus (a stub on 127.0.0.1) accepted.
// The picture is kept in RECV_SCREENSHOT_DIR when that is set.
#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/tests/stub_api.h"

#include "ui_qt/tests/screenshot_fixture.h"

#include "core/rotinas_tela.h"
#include "platform/ui/application.h"

#include <QLabel>

#include <cstdlib>

namespace {

class MonitoramentoScreenshotTest : public QtScreenshotTest {};

TEST_F(MonitoramentoScreenshotTest, TheDemoLoadShowsItsPlateDriverAndTheSendsLines) {
  CarregaDemo();
  TStubApi api;
  api.Responde = [](const TPedidoRecebido& r) {
    if (r.Metodo == "GET") return TResposta(200, R"({"codigo":"11"})");
    if (r.Caminho == "/viagem") return TResposta(200, R"({"cod_viagem":"880455"})");
    return TResposta(201, "{}");
  };
  Executa("UPDATE NORVA_MAT.INTEGRACAO_API SET URL = :URL WHERE ID_INTEGRACAO_API = 95101", {{"URL", api.Url()}});
  setenv("RECV_TRAFEGUS_APP_CODE", "417", 1);
  Screen->SetSize(1366, 768);
  ComponentPtr<TF_IntegracaoMonitoramentoViagens> form = MakeComponent<TF_IntegracaoMonitoramentoViagens>(nullptr);
  form->vCodigoEmpresa = 1;
  form->vSequencialRomaneio = 95101;
  form->FormShow(nullptr);
  WhenShown("F_IntegracaoMonitoramentoViagens", [&](QWidget& window) {
    form->btn_EnviaClick(nullptr);
    QApplication::processEvents();
    EXPECT_EQ(Widget<QLabel>(window, "dbRomaneio")->text(), "95101");
    EXPECT_EQ(Widget<QLabel>(window, "dbPlaca")->text(), "QTR4B17");
    EXPECT_EQ(Widget<QLabel>(window, "dbTransportador")->text(), "JOSÉ CARLOS PEREIRA DA SILVA");
    EXPECT_NE(form->TextoRetorno().find("Viagem Efetivada com sucesso!"), std::string::npos);
    ShootWhole(window, "F_IntegracaoMonitoramentoViagens");
    form->Close();
  });
  form->ShowModal();
  unsetenv("RECV_TRAFEGUS_APP_CODE");
}

// The Ravex branch's load (company 9521) opened for its invoicing and sent to a Ravex stub
// that knows neither the trip nor its deliveries.
TEST_F(MonitoramentoScreenshotTest, TheRavexBranchLoadShowsItsTripDeliveriesAndInvoicesSent) {
  CarregaDemo();
  int gerado = 0;  // outlives the stub that counts with it
  TStubApi api;
  api.Responde = [&gerado](const TPedidoRecebido& r) {
    if (r.Caminho == "/oauth/token") return TResposta(200, R"({"access_token":"demo"})");
    if (r.Metodo == "GET") return TResposta(404, R"({"success":false})");
    return TResposta(200, R"({"success":true,"data":")" + std::to_string(70000 + ++gerado) + "\"}");
  };
  Executa("UPDATE NORVA_MAT.INTEGRACAO_API SET URL = :URL WHERE ID_INTEGRACAO_API = 95201", {{"URL", api.Url()}});
  Screen->SetSize(1366, 768);
  ComponentPtr<TF_IntegracaoMonitoramentoViagens> form = MakeComponent<TF_IntegracaoMonitoramentoViagens>(nullptr);
  form->vCodigoEmpresa = 9521;
  form->vSequencialRomaneio = 95201;
  form->vForm = "Faturamento";
  form->FormShow(nullptr);
  WhenShown("F_IntegracaoMonitoramentoViagens", [&](QWidget& window) {
    form->btn_EnviaClick(nullptr);
    QApplication::processEvents();
    EXPECT_EQ(Widget<QLabel>(window, "dbRomaneio")->text(), "95201");
    EXPECT_EQ(Widget<QLabel>(window, "dbPlaca")->text(), "RVX1A23");
    EXPECT_NE(form->TextoRetorno().find("Viagem Faturada enviada com sucesso"), std::string::npos);
    EXPECT_NE(form->TextoRetorno().find("Notas Fiscal Concluída"), std::string::npos) << form->TextoRetorno();
    ShootWhole(window, "F_IntegracaoMonitoramentoViagens_Ravex");
    form->Close();
  });
  form->ShowModal();
}

}  // namespace
