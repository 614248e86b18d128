// The trips of the selected notes' loads at the fleet-tracking partner: which loads go, under
// which number, what the log shows for each outcome, and the "Monitoramento" button asking
// first. The partner's client is a recording stand-in set on core's hooks.
#include "edoc/U_eDoc.h"
#include "edoc/testing/document_server_stub.h"

#include "core/clausula_in.h"
#include "core/monitoramento_viagem.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

Variant N(double v) { return Variant(v); }

class MonitoramentoViagemTest : public testing::Test {
protected:
  MonitoramentoViagemTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    Executa(
        "INSERT INTO NORVA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE, UTILIZA_MONITORAMENTO_VIAGEM, "
        "LAYOUT_INTEGRACAO) VALUES (1, 1, 1, 'R') ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET UTILIZA_NFE = 1, "
        "UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'R'");
    Executa(
        "INSERT INTO NORVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, "
        "UTILIZA_SISTEMA_MONITORAMENTO) VALUES (878901, 'TRANSPORTES CERRADO LTDA', 1), "
        "(878902, 'RODOVIARIO TRIANGULO LTDA', 0)");
    form = MakeComponent<TF_eDoc>(nullptr);
    LimpaClausulaIn(1);
    EnviaViagemMonitoramentoSoap = [this](double empresa, double romaneio, bool grava) {
      EXPECT_EQ(empresa, 1);
      EXPECT_TRUE(grava);
      enviados.push_back(romaneio);
      if (romaneio == 878960) throw Exception("Serviço indisponível");
      TResultadoMonitoramento r;
      r.Codigo = romaneio == 878950 ? 0 : 5512;
      r.Mensagem = romaneio == 878950 ? "Motorista sem cadastro" : "5512 - Viagem importada";
      return r;
    };
    CancelaViagemMonitoramentoSoap = [this](int viagem, const std::string& identificador, const std::string& cnpj,
                                            double empresa, bool grava) {
      EXPECT_EQ(empresa, 1);
      EXPECT_TRUE(grava);
      EXPECT_EQ(cnpj, "");
      cancelados.push_back(std::to_string(viagem) + " " + identificador);
      TResultadoMonitoramento r;
      r.Codigo = 1;
      r.Mensagem = "1 - Viagem cancelada";
      return r;
    };
  }
  ~MonitoramentoViagemTest() override {
    EnviaViagemMonitoramentoSoap = nullptr;
    CancelaViagemMonitoramentoSoap = nullptr;
  }

  // A load of the carrier with notes in the given situations; the first note is selected.
  static void Carga(int romaneio, const std::vector<const char*>& situacoes, int transportadora = 878901,
                    const char* status = nullptr, int mestre = 0, int protocolo = 0) {
    Executa(
        "INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_TRANSPORTADORA, STATUS_MONITORAMENTO,\n"
        "  TRANSBORDO_CARGA, SEQUENCIAL_ROMANEIO_MESTRE, PROTOCOLO_ENVIO_MONI)\n"
        "VALUES (:R, :T, :S, :TB, :M, :P)",
        {{"R", N(romaneio)},
         {"T", N(transportadora)},
         {"S", status ? Variant(status) : Variant()},
         {"TB", N(mestre ? 1 : 0)},
         {"M", mestre ? N(mestre) : Variant()},
         {"P", protocolo ? N(protocolo) : Variant()}});
    int id = romaneio * 10;
    for (const char* s : situacoes) {
      ++id;
      Executa(
          "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, SERIE)\n"
          "VALUES (:ID, 1, 'A', :ID, '1')",
          {{"ID", N(id)}});
      Executa(
          "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_ROMANEIO, "
          "CODIGO_EMPRESA, SITUACAO) VALUES (:ID, :ID, :R, 1, :S)",
          {{"ID", N(id)}, {"R", N(romaneio)}, {"S", *s ? Variant(s) : Variant()}});
    }
    InsereClausulaIn(1, N(romaneio * 10 + 1));
  }

  void AbreNota(int id) {
    form->Q_NFe.ParamByName("ID_NOTA_FISCAL").SetAsFloat(id);
    form->Q_NFe.Open();
  }

  bool TemLinha(const std::string& texto, TColor cor) const {
    const auto& l = form->Log.Linhas();
    return std::any_of(l.begin(), l.end(), [&](const TLinhaLog& x) { return x.Texto == texto && x.Cor == cor; });
  }

  std::vector<double> enviados;
  std::vector<std::string> cancelados;
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_eDoc> form;
};

}  // namespace

// The send: a load with issued notes and status "P" (empty) goes; one with a note still "G"
// or none, a carrier without monitoring or a load already sent do not, without a line; a
// transshipment goes under its master load; a refused and a failing send are logged red and
// the run goes on.
TEST_F(MonitoramentoViagemTest, TheTripsOfTheSelectedLoadsAreSentOncePending) {
  Carga(878910, {"I", "I"});
  Carga(878920, {"I", "G"});
  Carga(878921, {"I", ""});
  Carga(878930, {"I"}, 878902);
  Carga(878940, {"I"}, 878901, "A");
  Executa("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO) VALUES (878990)");
  Carga(878941, {"I"}, 878901, nullptr, 878990);
  Carga(878950, {"I"});
  Carga(878960, {"I"}, 878901, "P");
  AbreNota(8789101);

  form->enviarXMLViagemMonitoramento();

  EXPECT_EQ(enviados, (std::vector<double>{878910, 878990, 878950, 878960}));
  EXPECT_TRUE(TemLinha("Iniciando o envio do XML da Viagem... Romaneio: 878910", clBlack));
  EXPECT_TRUE(TemLinha("Iniciando o envio do XML da Viagem... Romaneio: 878990", clBlack));
  EXPECT_TRUE(TemLinha("Envio do XML Concluído!", clGreen));
  EXPECT_TRUE(TemLinha("5512 - Viagem importada", clGreen));
  EXPECT_TRUE(TemLinha("Erro: Motorista sem cadastro", clRed));
  EXPECT_TRUE(
      TemLinha("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: 878960. Erro: Serviço indisponível", clRed));
  const std::string log = form->Log.Texto();
  for (const char* fora : {"878920", "878921", "878930", "878940", "878941"})
    EXPECT_EQ(log.find(fora), std::string::npos) << fora;
}

// The cancellation after notes were cancelled: only sent loads ("A" or "M") without pending
// and without issued notes, with the load's protocol and number; a transshipment under its
// master load.
TEST_F(MonitoramentoViagemTest, OnlySentTripsWithoutIssuedNotesAreCancelled) {
  Carga(878910, {"C", "C"}, 878901, "A", 0, 7101);
  Carga(878911, {"C"}, 878901, "M", 0, 7102);
  Carga(878920, {"C", "I"}, 878901, "A", 0, 7103);
  Carga(878921, {"C", "G"}, 878901, "A", 0, 7104);
  Carga(878930, {"C"}, 878901, "P", 0, 7105);
  Carga(878931, {"C"}, 878901, "C", 0, 7106);
  Carga(878940, {"C"}, 878902, "A", 0, 7107);
  Executa(
      "INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, STATUS_MONITORAMENTO, PROTOCOLO_ENVIO_MONI) "
      "VALUES (878990, 'A', 7190)");
  Carga(878941, {"C"}, 878901, nullptr, 878990);
  AbreNota(8789101);

  form->cancelarIntegracaoViagem();

  EXPECT_EQ(cancelados, (std::vector<std::string>{"7101 878910", "7102 878911", "7190 878990"}));
  EXPECT_TRUE(TemLinha("Iniciando o cancelamento da Integração da Viagem...", clBlack));
  EXPECT_TRUE(TemLinha("Integração Viagem Cancelada! 1 - Viagem cancelada", clGreen));
  EXPECT_TRUE(TemLinha("1 - Viagem cancelada", clGreen));
  EXPECT_TRUE(enviados.empty());
}

// Without the integrations subsystem the load's step logs that the function is not there.
TEST_F(MonitoramentoViagemTest, WithoutThePartnersClientEachLoadSaysSo) {
  EnviaViagemMonitoramentoSoap = nullptr;
  Carga(878910, {"I"});
  AbreNota(8789101);
  form->enviarXMLViagemMonitoramento();
  EXPECT_TRUE(TemLinha("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: 878910. Erro: " +
                           std::string(MensagemFuncaoIndisponivel),
                       clRed));
}

// "Monitoramento" asks first: No sends nothing, Yes sends the loads of the notes under key 1.
TEST_F(MonitoramentoViagemTest, TheMonitoringButtonAsksBeforeSending) {
  TDocumentServerStub stub;
  stub.Start();
  stub.DefineVencimentoCertificado("15/12/2099 23:59:59");
  Executa(
      "INSERT INTO NORVA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, EDOC_SENHA,\n"
      "  EDOC_DELIMITADOR, VERSAO_XML, IDENTIFICACAO_AMBIENTE_NFE)\n"
      "VALUES (1, '127.0.0.1', :PORTA, 'SERRADOURADA', 'serradourada', 's3gr3d0&x', '|', '4.00', 2)\n"
      "ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET EDOC_HOST = EXCLUDED.EDOC_HOST, EDOC_PORTA = EXCLUDED.EDOC_PORTA,\n"
      "  EDOC_GRUPO = EXCLUDED.EDOC_GRUPO, EDOC_USUARIO = EXCLUDED.EDOC_USUARIO, EDOC_SENHA = EXCLUDED.EDOC_SENHA,\n"
      "  EDOC_DELIMITADOR = '|', VERSAO_XML = '4.00', IDENTIFICACAO_AMBIENTE_NFE = 2",
      {{"PORTA", N(stub.Porta())}});
  Carga(878910, {"I"});
  for (TModalResult resposta : {mrNo, mrYes}) {
    ui.OnForm("F_eDoc").Click("btnMonitoramento").Close();
    ui.ExpectMessage("Confirma o envio do XML Viagem para Monitoramento?").OfType(mtConfirmation).Answer(resposta);
    form->gerenciarNFe(8789101);
    ui.Verify();
    if (resposta == mrNo) {
      EXPECT_TRUE(enviados.empty());
    }
  }
  EXPECT_EQ(enviados, (std::vector<double>{878910}));
}
