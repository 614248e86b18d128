// The serial bar-code reader: its port set from the workstation's parameter row each time
// the form shows, and each code read put into the bar-code edit of the modality's bank.
#include "banking/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "core/workstation.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

using F = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

// The edit a code goes to, by paying bank: for bills and taxes (launch form 11), and else.
struct TDestinoLeitura {
  // Compared with BancoModalidade(). A bank may hold several rows as long as Leiaute tells them
  // apart.
  int Banco;
  int Leiaute;  // 237 only: 1 CNAB 240, 2 another layout, 0 any
  // Component names, resolved at run time by FindComponent, so renaming an edit on the form means
  // changing it here too.
  const char* Contas;
  const char* Outros;
};

// Searched from the top, and the first row that fits ends the search.
const TDestinoLeitura kDestinos[] = {
    {1, 0, "edtCodBarBB", "edtCodBarBB"},
    {33, 0, "edtCodBarraSantanderCtaTriComCodigoBarra", "edtCodBarSantander"},
    {41, 0, "EdtCodBarraBanrisulCtaTriComCodigoBarra", "edtBanrisulCodBarraTT"},
    {237, 1, "edtCodBarraBradescoCtaTriComCodigoBarra", "edtCodBarBradesco"},
    {237, 2, "ed_Codigo_Barra", "ed_Codigo_Barra"},
    {341, 0, "edtCodBarItau", "edtCodBarItau"},
    {356, 0, "edtCodBarReal", "edtCodBarReal"},
    {399, 0, "edtCodBarHSBC", "edtCodBarHSBC"},
    {409, 0, "edtCodBarUnb", "edtCodBarUnb"},
    {422, 0, "edtSafraCodBarraTT", "edtSafraCodBarraTT"},
    {637, 0, "EdtCodBarraSofisaCtaTriComCodigoBarra", "edtSofisaCodBarraTT"},
    {745, 0, "edtCodBarCtb", "edtCodBarCtb"},
    {756, 0, "EdtCodBarraSicoobCtaTriComCodigoBarra", "EdtCodBarraSicoob"},
};

}  // namespace

// The port closes with the form; nothing it says then reaches the form.
F::~TF_Titulo_Pagar_Detalhe_Modalidade() {
  // The callbacks capture this, so they are dropped before Fecha, which could otherwise report a
  // state change to a form being destroyed.
  ComPortLeitor.OnPacote = nullptr;
  ComPortLeitor.OnEstado = nullptr;
  ComPortLeitor.OnDescarte = nullptr;
  ComPortLeitor.Fecha();
}

// Only prepares the query and the callbacks. ConfiguraLeitorCodBar needs both in place before it
// opens the port.
void F::LigaLeitor() {
  Declara(Q_ParametroPerifericos, {.Sql = "SELECT /*PRG #6018 */ * FROM NORVA_PCP.PARAMETRO_BALANCA"
                                          " WHERE CODIGO_EMPRESA = :codigo_empresa AND ESTACAO = :estacao"});
  // The reader's thread hands everything to the user-interface thread.
  ComPortLeitor.OnPacote = [this](const std::string& pacote) {
    // The packet is captured by value, because the reference may be gone by the time the posted
    // call runs.
    Application->PostFromThread(this, [this, pacote] { ComDataPacketLeitorPacket(this, pacote); });
  };
  ComPortLeitor.OnEstado = [this](bool ligado) {
    Application->PostFromThread(this, [this, ligado] { ComLedLeitorChange(this, ligado); });
  };
  ComPortLeitor.OnDescarte = [this](const std::string& motivo) {
    Application->PostFromThread(this, [motivo] { MessageDlg(motivo, mtWarning, {mbOK}); });
  };
}

// Any exception on the way, from the query as well as from the port, ends in the same message.
void F::ConfiguraLeitorCodBar() {
  try {
    // Closing comes first, so a workstation without a parameter row is left with the reader off.
    if (ComPortLeitor.Conectada()) ComPortLeitor.Fecha();
    Q_ParametroPerifericos.Close();
    Q_ParametroPerifericos.ParamByName("codigo_empresa").SetAsInteger(static_cast<int>(EmpresaAtual().AsFloat()));
    Q_ParametroPerifericos.ParamByName("estacao").SetAsString(UpperCase(NomeEstacao()));
    Q_ParametroPerifericos.Open();
    if (Q_ParametroPerifericos.IsEmpty()) return;
    os::TConfiguracaoSerial& c = ComPortLeitor.Configuracao;
    const auto campo = [&](const char* nome) -> TField& { return Q_ParametroPerifericos.FieldByName(nome); };
    c.Porta = campo("PORTA_LEITOR").AsString();
    const int velocidade = static_cast<int>(campo("BITS_SEGUNDOS_LEITOR").AsFloat());
    // A speed outside the list, such as 115200, matches nothing and leaves the value already in
    // Configuracao.
    for (int v : {2400, 4800, 9600, 14400, 19200, 38400})
      if (velocidade == v) c.Velocidade = v;
    const int dados = static_cast<int>(campo("BITS_DADOS_LEITOR").AsFloat());
    if (dados >= 5 && dados <= 8) c.BitsDados = dados;
    const double parada = campo("BITS_PARADA_LEITOR").AsFloat();
    // Both 1 and 1.5 are exact in binary, so comparing with == works. Every other value selects
    // Dois.
    c.BitsParada = parada == 1 ? os::TBitsParada::Um : parada == 1.5 ? os::TBitsParada::UmEMeio : os::TBitsParada::Dois;
    const std::string paridade = campo("PARIDADE_LEITOR").AsString();
    // Text other than these four, empty included, selects Espaco, whereas an unknown flow control
    // below keeps the earlier setting.
    c.Paridade = paridade == "Nenhum"  ? os::TParidade::Nenhuma
                 : paridade == "Par"   ? os::TParidade::Par
                 : paridade == "Ímpar" ? os::TParidade::Impar
                 : paridade == "Marca" ? os::TParidade::Marca
                                       : os::TParidade::Espaco;
    const std::string fluxo = campo("CONTROLE_FLUXO_LEITOR").AsString();
    if (fluxo == "Nenhum") c.ControleFluxo = os::TControleFluxo::Nenhum;
    if (fluxo == "Hardware") c.ControleFluxo = os::TControleFluxo::Hardware;
    if (fluxo == "Software") c.ControleFluxo = os::TControleFluxo::Software;
    ComPortLeitor.TextoInicio.clear();
    ComPortLeitor.TextoFim = "\r\n";
    ComPortLeitor.Abre();
  } catch (const Exception&) {
    MessageDlg(
        "Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro de "
        "parâmetros ou no botão \"Leitor\" desta Tela!",
        mtError, {mbOK});
  }
}

void F::ComDataPacketLeitorPacket(TObject*, const std::string& Str) {
  // Trims blanks and control characters at both ends, so " 0019\r\n" becomes "0019". The cast
  // keeps bytes above 127 from counting as negative and being trimmed.
  std::string codigo = Str;
  while (!codigo.empty() && static_cast<unsigned char>(codigo.back()) <= ' ') codigo.pop_back();
  size_t inicio = 0;
  while (inicio < codigo.size() && static_cast<unsigned char>(codigo[inicio]) <= ' ') ++inicio;
  codigo.erase(0, inicio);
  // Without an active table the code is dropped silently.
  if (!MainTable || !MainTable->Active()) return;
  const int banco = BancoModalidade();
  const bool contas = Modalidade() == "11";
  for (const TDestinoLeitura& d : kDestinos) {
    if (d.Banco != banco) continue;
    // For bank 237, "CNAB 240" passes here and takes the first row; any other layout skips it and
    // takes the second, so exactly one of the two fits.
    if (d.Leiaute == 1 && leiaute_pagfor != "CNAB 240") continue;
    if (d.Leiaute == 2 && leiaute_pagfor == "CNAB 240") continue;
    // A missing component, or one that is not an edit, gives null and the code is discarded. The
    // return follows either way, so the message below appears only when no row fits the bank.
    if (auto* edit = dynamic_cast<TCustomEdit*>(FindComponent(contas ? d.Contas : d.Outros))) edit->SetText(codigo);
    return;
  }
  MessageDlg("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!", mtError, {mbOK});
}

// The reader's state on every bar-code page.
void F::ComLedLeitorChange(TObject*, bool Ligado) {
  // Driven by the state the port reports, not by the button, so the captions also follow a port
  // opened by ConfiguraLeitorCodBar.
  for (TLabel* rotulo : RotulosLeitor)
    rotulo->SetCaption(Ligado ? "Leitor CodBar ativado" : "Leitor CodBar desativado");
}

// Closes the port and opens it again with the settings in force.
void F::B_LeitorClick(TObject*) {
  try {
    if (ComPortLeitor.Conectada()) ComPortLeitor.Fecha();
    // The state is asked again after closing, so a click restarts an open port instead of toggling
    // it. The parameter row is not read again here.
    if (!ComPortLeitor.Conectada()) ComPortLeitor.Abre();
  } catch (const Exception&) {
    // The state shows on the pages.
  }
}
