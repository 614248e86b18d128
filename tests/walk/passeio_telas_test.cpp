// Every screen of the two modules walked on the demo database as scripts/run makes it: each on a
// copy of its own, its module started as the host loads it, the outside programs on PATH
// recording their calls, the document server on a local stand-in. One case per screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "core/call_registry.h"
#include "core/clausula_in.h"
#include "core/data_module.h"
#include "edoc/testing/document_server_stub.h"
#include "modules/recvdesk/recvdesk.h"
#include "modules/recvdesk/recvdesk_registro.h"
#include "modules/recvdesk2/recvdesk2.h"
#include "modules/recvdesk2/recvdesk2_registro.h"
#include "platform/base/variant.h"
#include "platform/db/dataset.h"
#include "platform/ui/application.h"
#include "receipt/U_Nota_Entrada_Novo.h"
#include "tests/support/test_database.h"
#include "tests/walk/passeio.h"

namespace {

namespace fs = std::filesystem;
using recv::walk::TComandoFora;
using recv::walk::TPasseio;

enum class TModulo { Recvdesk2, Recvdesk };

struct TTela {
  const char* Nome;
  TModulo Modulo;
  std::function<void()> Abre;
  // The row of the day the clerk stands on (the list's own-issued entry NF-e), if any.
  std::function<void(TForm&)> Prepara = {};
};

// Puts the unified list on the note `chave` (while the list still shows it).
std::function<void(TForm&)> NaNota(double chave) {
  return [=](TForm& f) {
    auto* lista = dynamic_cast<TF_Nota_Entrada_Novo*>(&f);
    ASSERT_NE(lista, nullptr) << f.Name();
    if (lista->Q_Nota_Entrada.Active()) lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(chave));
  };
}

void PrintTo(const TTela& t, std::ostream* os) { *os << t.Nome; }

// The registry's IN lists that the callers of the manager's pages fill (the loads, CT-e or
// manifests chosen in the other module's list).
void ListaIn(int chave, std::initializer_list<double> valores) {
  LimpaClausulaIn(chave);
  for (double v : valores) InsereClausulaIn(chave, Variant(v));
}

// The screens: the host's list of each module, and the registry's entries that open on their
// own (the manager's pages as the other modules' lists open them).
const std::vector<TTela>& Telas() {
  static const std::vector<TTela> telas{
      {"Ex_F_Nota_Entrada_Novo", TModulo::Recvdesk2, [] { Ex_F_Nota_Entrada_Novo(nullptr, false); }, NaNota(88001)},
      {"executa_nota_entrada", TModulo::Recvdesk2, [] { executa_nota_entrada(nullptr, false); }},
      {"Ex_F_NotasEntrada", TModulo::Recvdesk, [] { Ex_F_NotasEntrada(nullptr, false); }},
      {"TF_eDoc_NFe", TModulo::Recvdesk2,
       [] { ChamaEntrada("TF_eDoc", {.Empresa = 1, .ChaveNota = "87003", .Tipo = "NFe"}); }},
      {"TF_eDoc_MDFe", TModulo::Recvdesk2,
       [] {
         ListaIn(16, {87001, 87703});
         ChamaEntrada("TF_eDoc", {.Empresa = 1, .Tipo = "gerenciarMDFe"});
       }},
      {"TF_eDoc_CTe", TModulo::Recvdesk2,
       [] {
         ListaIn(15, {87001});
         ChamaEntrada("TF_eDoc", {.Empresa = 1, .Tipo = "gerenciarCTe"});
       }},
      {"TF_eDoc_Romaneio", TModulo::Recvdesk2,
       [] {
         ListaIn(14, {87001});
         ChamaEntrada("TF_eDoc", {.Empresa = 1, .Tipo = "gerenciarRomaneio"});
       }},
      {"TF_eDoc_Viagem", TModulo::Recvdesk2,
       [] {
         ListaIn(14, {87901});
         ChamaEntrada("TF_eDoc", {.Empresa = 1, .Tipo = "gerenciarViagem"});
       }},
      {"TF_eDoc_NFSe", TModulo::Recvdesk2,
       [] {
         ListaIn(17, {87006});
         ChamaEntrada("TF_eDoc", {.Empresa = 1, .ChaveNota = "17", .Tipo = "gerenciarNFSe"});
       }},
      {"TF_Inutilizacao_eDoc", TModulo::Recvdesk2,
       [] { ChamaEntrada("TF_Inutilizacao_eDoc", {.Empresa = 1, .Tipo = "0"}); }},
      {"TF_Inutilizacao_CTe", TModulo::Recvdesk2, [] { ChamaEntrada("TF_Inutilizacao_CTe", {.Empresa = 1}); }},
      {"TF_Titulo_Pagar", TModulo::Recvdesk2,
       [] { ChamaEntrada("TF_Titulo_Pagar", {.ChaveNota = "40001", .Tipo = "ALTERA"}); }},
      {"TF_ImprimeDocumento", TModulo::Recvdesk2, [] { ChamaEntrada("TF_ImprimeDocumento", {.Empresa = 1}); }},
      {"TF_HistoricoManifesto", TModulo::Recvdesk2,
       [] {
         ChamaEntrada("TF_HistoricoManifesto",
                      {.Empresa = 1, .ChaveNota = "52261211209347000165550020000093771220173403", .Tipo = "NFe"});
       }},
  };
  return telas;
}

// The registry's entries that a screen above opens with its own context (its form as the
// owner, its current row): walked one level down from that screen.
const std::set<std::string> AbertasPorOutraTela{
    "TF_eDoc",                                  // every page above
    "TF_eDocObservacao",                        // the manager's "Observações"
    "TF_eDocCancelamento",                      // the manager's "Cancela"
    "TF_eDocContingenciaEPEC",                  // the manager's "!"
    "TF_eDocImpressaoDocumentos",               // the manager's trip papers
    "TF_eDocImpressaoBoleto",                   // the manager's bank slips
    "TF_Rel_Nota_Avulsa_Certificado_Inspecao",  // the manager's certificate print
    "TF_Nota_Entrada_Detalhe_Novo",             // the unified list's "Altera"/"Inclui"
    "TF_Nota_Entrada_Detalhe_Item_Novo",        // the detail's items
    "TF_Dados_XML_Novo",                        // the unified list's XML import
    "TF_Dados_XML",                             // the older list's XML import
    "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo",
    "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo",
    "TF_Nota_Entrada_DE_PARA_Produtos_V3",
    "TF_Nota_Entrada_DE_PARA_Produtos_V2",
    "TF_Nota_Entrada_DE_PARA_Produtos",    // the XML dialogs' import of the document chosen
    "TF_Notas_Destinadas_Mde",             // the unified list's manifest
    "TF_Nota_Entrada_ExportarXml",         // the unified list's XML export
    "TF_Nota_Entrada_Impressao",           // the lists' "Imprime Nota"
    "TF_Rel_Nota_Entrada_Unica",           // the lists' single-note report
    "TF_Relatorio_Recibo_Nota",            // the lists' receipt
    "TF_NFe",                              // the lists' NF-e text file
    "TF_Titulo_Pagar_Detalhe_Modalidade",  // the title's "Modalidade Pagamento"
    "TF_Item_Nota_Entrada",                // the older detail's items
    "TF_IntegracaoMonitoramentoViagens",   // the NF-e send of a monitored load
    "TF_HistoricoAlteracaoNFEntrada",      // the sister list's history
};

// The commands the walk leaves out, and why.
const std::vector<TComandoFora> Fora{
    {"F_NotasEntradaDetalhe", "b_ExcluiCusto",
     "sem o rateio de custo a nota não pode ser gravada nem fechada até que o custo seja distribuído de novo "
     "(regra da nota: \"O total do rateio custo ... não confere com o valor da nota\")"},
};

class PasseioTelas : public testing::TestWithParam<TTela> {
protected:
  void SetUp() override {
    // The outside programs: each records its call and ends at once.
    fs::create_directories(pasta / "bin");
    for (const char* programa : {"xdg-open", "lp", "lpr", "soffice", "libreoffice"}) {
      const fs::path arquivo = pasta / "bin" / programa;
      std::ofstream(arquivo) << "#!/bin/sh\necho \"$0 $*\" >>'" << (pasta / "programas.log").string() << "'\n";
      fs::permissions(arquivo, fs::perms::owner_all);
    }
    setenv("PATH", ((pasta / "bin").string() + ":" + caminho).c_str(), 1);
    // The demo's document server (and the older list's XML server) on a stand-in of this case.
    stub.DefineVencimentoCertificado("15/12/2027 23:59:59");
    stub.AutorizaLotes(true);
    stub.Start();
    server.exec(
        "DO $$ DECLARE c record; BEGIN FOR c IN SELECT table_schema, table_name, column_name FROM "
        "information_schema.columns WHERE table_schema LIKE 'norva%' AND column_name ~ '(^|_)porta$' AND data_type "
        "IN ('numeric', 'integer', 'bigint', 'smallint') LOOP EXECUTE format('UPDATE %I.%I SET %I = " +
        std::to_string(stub.Porta()) +
        " WHERE %I IN (8080, 8091)', c.table_schema, c.table_name, c.column_name, c.column_name); END LOOP; END $$");
    if (GetParam().Modulo == TModulo::Recvdesk2)
      IniciaRecvdesk2();
    else
      IniciaRecvdesk();
    TDatabase& base = DataModule_Library->Database1;
    base.Params.SetValue("SERVER NAME", server.conninfo());
    base.Open();
    Application->OnException = [this](TObject*, const Exception& e) { passeio.Excecao(e); };
    fs::create_directories(pasta / "respostas");
    passeio.DefinePasta(pasta / "respostas");
  }
  void TearDown() override {
    Application->OnException = nullptr;
    // The module's connection ends here, while the case's database and the data layer's own
    // tables still stand; what the screens left to the application object goes at exit and
    // finds the connection closed, as when a module goes down.
    if (DataModule_Library) DataModule_Library->Database1.Close();
    setenv("PATH", caminho.c_str(), 1);
    fs::remove_all(pasta);
  }

  recv::testing::TestDatabase server{"recv_demo"};
  TDocumentServerStub stub;
  TPasseio passeio{Fora};
  const std::string caminho = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
  const fs::path pasta = fs::temp_directory_path() / ("passeio_" + server.name());
};

TEST_P(PasseioTelas, EveryCommandRunsWithoutAFault) {
  try {
    passeio.Percorre(GetParam().Abre, GetParam().Prepara);
  } catch (const EUiDriverFailure& e) {
    ADD_FAILURE() << "the walk stopped: " << e.what();
  }
  for (const std::string& linha : passeio.Registro()) std::cout << linha << "\n";
  EXPECT_GT(passeio.Comandos(), 0) << "nothing was pressed";
  std::string falhas;
  for (const std::string& f : passeio.Falhas()) falhas += "\n  " + f;
  EXPECT_TRUE(passeio.Falhas().empty()) << falhas;
}

INSTANTIATE_TEST_SUITE_P(Telas, PasseioTelas, testing::ValuesIn(Telas()),
                         [](const testing::TestParamInfo<TTela>& i) { return std::string(i.param.Nome); });

// Every entry either module registers is a screen of the walk or is opened by one.
TEST(PasseioCobertura, EveryRegisteredEntryIsWalked) {
  std::set<std::string> telas;
  for (const TTela& t : Telas()) telas.insert(t.Nome);
  IniciaRecvdesk2();
  IniciaRecvdesk();
  std::string faltam;
  for (const std::string& nome : EntradasRegistradas())
    if (!telas.count(nome) && !AbertasPorOutraTela.count(nome)) faltam += " " + nome;
  EXPECT_EQ(faltam, "");
}

}  // namespace
