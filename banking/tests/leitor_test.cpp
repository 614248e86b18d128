// The serial bar-code reader on a pseudo-terminal: the workstation's settings reach the port,
// a code written to the other end lands in the modality bank's edit, and a port that cannot
// open is reported while the form goes on.
#include "banking/tests/casos_codigo_barras.h"
#include "banking/tests/modalidade_fixture.h"

#include "core/session_routines.h"
#include "core/workstation.h"
#include "platform/base/text.h"

#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

using Form = TF_Titulo_Pagar_Detalhe_Modalidade;
// The name under which the scripted driver recognises the form when it opens.
const char* const kNome = "F_Titulo_Pagar_Detalhe_Modalidade";

// The test plays the reader: it writes to the master end, while the form opens the other end by
// its device name as if it were a serial port.
class LeitorTest : public ModalidadeDbTest {
protected:
  LeitorTest() {
    char nome[256] = {};
    // openpty returns both ends open. Keeping the second one open here lets the terminal outlast
    // each form that connects and disconnects.
    if (openpty(&mestre_, &escravo_, nome, nullptr, nullptr) != 0) ADD_FAILURE() << "no pseudo-terminal";
    porta_ = nome;
  }
  ~LeitorTest() override {
    // The form is destroyed first, so that its port is released before the terminal goes away.
    form.reset();
    ::close(mestre_);
    ::close(escravo_);
  }
  // Replaces the workstation's settings with a single row, so call it before the form opens. Speed
  // and stop bits go in as bare numbers, which is why "1.5" works.
  void Parametros(const std::string& porta, const std::string& velocidade, const std::string& parada,
                  const std::string& paridade) {
    server.exec(
        "DELETE FROM norva_pcp.parametro_balanca;"
        "INSERT INTO norva_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, bits_segundos_leitor,"
        " bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) VALUES (" +
        EmpresaAtual().AsString() + ", '" + UpperCase(NomeEstacao()) + "', '" + porta + "', " + velocidade + ", 8, " +
        parada + ", '" + paridade + "', 'Nenhum')");
  }
  void Escreve(const std::string& texto) {
    ASSERT_EQ(::write(mestre_, texto.data(), texto.size()), ssize_t(texto.size()));
  }
  // Lets the user-interface thread run what the reader handed over, until `pronto`.
  bool Espera(const std::function<bool()>& pronto) {
    // Up to 300 rounds of 10 ms, about three seconds. Messages run before the condition is tested,
    // so a condition that is always true still handles them once.
    for (int i = 0; i < 300; ++i) {
      Application->ProcessMessages();
      if (pronto()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  TCustomEdit& Edit(const char* nome) { return *static_cast<TCustomEdit*>(form->FindComponent(nome)); }

  int mestre_ = -1, escravo_ = -1;
  std::string porta_;
};

// The bank alone does not decide the edit: for bank 33, modality 11 and modality 31 lead to
// different ones.
TEST_F(LeitorTest, ACodeReadLandsInTheEditOfTheModalitysBank) {
  Parametros(porta_, "38400", "1.5", "Ímpar");
  struct Caso {
    int Banco;
    const char* Modalidade;
    const char* Edit;
  };
  const Caso destinos[] = {{1, "30", "edtCodBarBB"},
                           {33, "11", "edtCodBarraSantanderCtaTriComCodigoBarra"},
                           {33, "31", "edtCodBarSantander"},
                           {237, "11", "edtCodBarraBradescoCtaTriComCodigoBarra"}};
  for (const Caso& c : destinos) {
    NovaLinha(40001, c.Banco);
    // Only registers the script; it runs when NovoRegistro opens the form further down.
    ui.OnForm(kNome).Do([&](TForm& f) {
      EXPECT_TRUE(form->ComPortLeitor.Conectada());
      EXPECT_EQ(form->ComPortLeitor.Configuracao.Velocidade, 38400);
      EXPECT_EQ(form->ComPortLeitor.Configuracao.BitsParada, os::TBitsParada::UmEMeio);
      EXPECT_EQ(form->ComPortLeitor.Configuracao.Paridade, os::TParidade::Impar);
      form->leiaute_pagfor = "CNAB 240";
      Campo("MODALIDADE_PAGAMENTO").SetAsString(c.Modalidade);
      // The blanks around the code and the line end must not reach the edit.
      Escreve(std::string("  ") + casos::kBB + " \r\n");
      EXPECT_TRUE(Espera([&] { return Edit(c.Edit).Text() == casos::kBB; })) << c.Banco << " " << c.Edit;
      EXPECT_TRUE(Espera([&] { return form->RotulosLeitor[0]->Caption() == "Leitor CodBar ativado"; }));
      // The new row is cancelled before the form closes, so no pass leaves a record behind.
      static_cast<Form&>(f).MainTable->Cancel();
      f.Close();
    });
    form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
  }
  // A bank without a bar-code edit answers the read.
  NovaLinha(40001, 104);
  ui.ExpectMessage("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!");
  ui.OnForm(kNome).Do([&](TForm& f) {
    Escreve("123\r\n");
    // The condition never holds, so this waits the full time for the read to arrive and the
    // message to be shown.
    Espera([] { return false; });
    static_cast<Form&>(f).MainTable->Cancel();
    f.Close();
  });
  form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
}

// Settings are applied one by one: the unlisted speed and parity leave 9600 and Espaco, while the
// valid 2 stop bits still take effect.
TEST_F(LeitorTest, UnknownSettingsKeepThePortsAndABadPortIsReported) {
  Parametros(porta_, "57600", "2", "Qualquer");
  NovaLinha(40001, 1);
  ui.OnForm(kNome).Do([&](TForm& f) {
    EXPECT_EQ(form->ComPortLeitor.Configuracao.Velocidade, 9600) << "57600 keeps the speed";
    EXPECT_EQ(form->ComPortLeitor.Configuracao.BitsParada, os::TBitsParada::Dois);
    EXPECT_EQ(form->ComPortLeitor.Configuracao.Paridade, os::TParidade::Espaco);
    static_cast<Form&>(f).MainTable->Cancel();
    f.Close();
  });
  form->NovoRegistro(detalhe->Q_Titulo_Modalidade);

  // a port number past any int and one that wrapped to COM1 are device paths that do not exist
  for (const char* porta : {"/dev/nao_existe", "COM999999999999", "COM4294967297"}) {
    SCOPED_TRACE(porta);
    Parametros(porta, "9600", "1", "Nenhum");
    NovaLinha(40001, 1);
    ui.ExpectMessage(
        "Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro de "
        "parâmetros ou no botão \"Leitor\" desta Tela!");
    ui.OnForm(kNome).Do([&](TForm& f) {
      EXPECT_FALSE(form->ComPortLeitor.Conectada());
      static_cast<Form&>(f).MainTable->Cancel();
      f.Close();
    });
    form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
    // Verifying inside the loop makes each bad port produce its own message.
    ui.Verify();
  }
  // COM1 to COM256 map to ttyS0 to ttyS255, one lower and in either letter case. Anything else is
  // returned unchanged. COM4294967297 is 2^32 + 1, which would become 1 in 32 bits.
  const struct {
    const char* porta;
    const char* caminho;
  } nomes[] = {{"COM1", "/dev/ttyS0"},
               {"com12", "/dev/ttyS11"},
               {"COM256", "/dev/ttyS255"},
               {"COM257", "COM257"},
               {"COM0", "COM0"},
               {"COM4294967297", "COM4294967297"},
               {"COM999999999999", "COM999999999999"},
               {"COM1a", "COM1a"},
               {"/dev/ttyUSB0", "/dev/ttyUSB0"}};
  for (const auto& n : nomes) EXPECT_EQ(os::CaminhoPortaSerial(n.porta), n.caminho) << n.porta;
}

// A reader that sends more than the packet limit without a line end: the packet is dropped up
// to its end, the clerk told once, and the next code is read as usual.
TEST_F(LeitorTest, APacketPastTheLimitIsDroppedAndTheNextOneRead) {
  Parametros(porta_, "9600", "1", "Nenhum");
  NovaLinha(40001, 1);
  ui.ExpectMessage("A leitura da porta " + porta_ + " passou de 64 KB sem fim de linha e foi descartada.");
  ui.OnForm(kNome).Do([&](TForm& f) {
    Campo("MODALIDADE_PAGAMENTO").SetAsString("30");
    // 40 blocks of 4096 are 163,840 bytes, two and a half times the 65,536 limit, so a count that
    // simply restarted would report twice.
    for (int i = 0; i < 40; ++i) {
      Escreve(std::string(4096, '7'));
      Espera([] { return true; });
    }
    // The line end is split over two writes, so the end of the dropped packet must be recognised
    // across separate reads, and the late "\n" must not spoil the next code.
    Escreve(std::string("\r"));
    Espera([] { return true; });
    Escreve(std::string("\n") + casos::kBB + "\r\n");
    EXPECT_TRUE(Espera([&] { return Edit("edtCodBarBB").Text() == casos::kBB; }));
    static_cast<Form&>(f).MainTable->Cancel();
    f.Close();
  });
  form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
  ui.Verify();
}

}  // namespace
