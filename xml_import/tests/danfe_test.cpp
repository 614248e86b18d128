// The DANFE view: the document server (a stub on 127.0.0.1) answers the PDF's address, the
// PDF lands in the user's private temporary folder under the key's digits and a recording xdg-open, first on
// PATH, stands in for the desktop.
#include "core/shell_files.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "xml_import/tests/importacao_fixture.h"
#include "xml_import/tests/lista_de_teste.h"
#include "xml_import/tests/stub_servidor_edoc.h"

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace xml_import_testing;

namespace {

constexpr const char* kChave = "51261222904175000166550010001234561482130571";

class DanfeTest : public ImportacaoXmlTest {
protected:
  DanfeTest() {
    std::string modelo = (std::filesystem::temp_directory_path() / "recv-danfe-XXXXXX").string();
    pasta = mkdtemp(modelo.data());
    std::filesystem::create_directories(pasta + "/bin");
    std::filesystem::create_directories(pasta + "/tmp");
    const std::string script = pasta + "/bin/xdg-open";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" << pasta << "/xdg-open.part'\nmv '" << pasta
                          << "/xdg-open.part' '" << pasta << "/xdg-open.log'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    caminhoAntigo = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (pasta + "/bin:" + caminhoAntigo).c_str(), 1);
    tmpAntigo = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    setenv("TMPDIR", (pasta + "/tmp").c_str(), 1);
    lista.servidor.emplace(Servidor(stub.Porta()));
    Carrega(Documento(NFe), "NFE");
    form->nChaveAcesso = kChave;
  }
  ~DanfeTest() override {
    setenv("PATH", caminhoAntigo.c_str(), 1);
    if (tmpAntigo.empty())
      unsetenv("TMPDIR");
    else
      setenv("TMPDIR", tmpAntigo.c_str(), 1);
    std::filesystem::remove_all(pasta);
  }
  // In the user's own temporary folder, never the shared one.
  std::string Pdf() const { return (PastaTemporariaPrivada() / (std::string(kChave) + ".pdf")).string(); }
  // The file xdg-open was given; empty when it was not started within two seconds.
  std::string Aberto() const {
    const std::string log = pasta + "/xdg-open.log";
    for (int i = 0; i < 200 && !std::filesystem::exists(log); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string texto = LeArquivo(log);
    if (!texto.empty() && texto.back() == '\n') texto.pop_back();
    return texto;
  }

  // The company's document server at `porta` of 127.0.0.1 (usuario:segredo).
  static TServidorEDoc Servidor(int porta) {
    TConfiguracaoEDoc c;
    c.Host = "127.0.0.1";
    c.Porta = std::to_string(porta);
    c.Cnpj = "03487152000159";
    c.Grupo = "7";
    c.Usuario = "usuario";
    c.Senha = "segredo";
    c.AutenticacaoBasica = true;
    return TServidorEDoc(std::move(c));
  }

  TStubServidorEdoc stub;
  ListaDeTeste lista;
  std::string pasta, caminhoAntigo, tmpAntigo;
};

TEST_F(DanfeTest, TheServersAddressIsFetchedIntoTheTemporaryFolderAndOpened) {
  // An earlier copy of the same document is replaced.
  std::ofstream(Pdf()) << "copia antiga";
  stub.RespondeCaminho("/arquivos/danfe.pdf", "%PDF-1.4 danfe", "application/pdf");
  stub.Responde("http://127.0.0.1:" + std::to_string(stub.Porta()) + "/arquivos/danfe.pdf\r\n");
  form->btnPreviewClick(form->btnPreview);
  EXPECT_EQ(Aberto(), Pdf());
  EXPECT_EQ(LeArquivo(Pdf()), "%PDF-1.4 danfe");
  const std::vector<std::string> pedidos = stub.Historico();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0],
            std::string("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + kChave + "&Url=1|Basic dXN1YXJpbzpzZWdyZWRv");
  EXPECT_EQ(pedidos[1], "/arquivos/danfe.pdf|") << "the document server's credentials stay with it";
  EXPECT_EQ(stub.Cabecalho("cnpj"), "");  // the last request (the file's) carries none of them
}

// Links someone left in the temporary folders are never written through.
TEST_F(DanfeTest, APlantedLinkIsNeverFollowed) {
  const std::string vitima = pasta + "/vitima.txt";
  std::ofstream(vitima) << "intacta";
  std::filesystem::create_symlink(vitima, pasta + "/tmp/" + kChave + ".pdf");
  std::filesystem::create_symlink(vitima, Pdf());
  stub.RespondeCaminho("/arquivos/danfe.pdf", "%PDF-1.4 danfe", "application/pdf");
  stub.Responde("http://127.0.0.1:" + std::to_string(stub.Porta()) + "/arquivos/danfe.pdf\r\n");
  form->btnPreviewClick(form->btnPreview);
  EXPECT_EQ(Aberto(), Pdf());
  EXPECT_FALSE(std::filesystem::is_symlink(Pdf()));
  EXPECT_EQ(LeArquivo(Pdf()), "%PDF-1.4 danfe");
  EXPECT_EQ(LeArquivo(vitima), "intacta");
  EXPECT_EQ(std::filesystem::status(Pdf()).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(DanfeTest, AFailureSaysWhyAndOpensNothing) {
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    const char* motivo;
  };
  const Caso casos[] = {
      {"the server refuses", [&] { stub.Responde("erro interno", 500); },
       "O Manager eDoc respondeu com erro (HTTP 500)."},
      {"no address", [&] { stub.Responde("  ", 200); }, "o servidor de documentos não informou o endereço do arquivo"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::ofstream(Pdf()) << "copia antiga";
    caso.prepara();
    ui.ExpectMessage(std::string("Não foi possível obter o DANFE: ") + caso.motivo).OfType(mtError).Answer(mrOk);
    form->btnPreviewClick(form->btnPreview);
    ui.Verify();
    EXPECT_FALSE(std::filesystem::exists(Pdf())) << "the stale copy is never opened";
    EXPECT_FALSE(std::filesystem::exists(pasta + "/xdg-open.log"));
  }
  // Without an answer at all the reason is the connection's, and no credential is shown.
  lista.servidor.emplace(Servidor(1));
  ui.ExpectMessageContaining("Não foi possível obter o DANFE: ").OfType(mtError).Answer(mrOk);
  form->btnPreviewClick(form->btnPreview);
  ui.Verify();
  const std::string texto = ui.Messages().back().request.Text;
  EXPECT_EQ(texto.find("dXN1YXJpbzpzZWdyZWRv"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("127.0.0.1"), std::string::npos) << texto;
  EXPECT_FALSE(std::filesystem::exists(pasta + "/xdg-open.log"));
}

// The older import forms (the third and the first generation) ask through the client their
// caller (the older XML import dialog) prepared; without one nothing is asked.
TEST_F(DanfeTest, TheOlderFormAsksThroughItsCallersClient) {
  const struct {
    TForm* (*cria)(const TArgumentosChamada&);
    const char* documento;
    const char* chave;
  } formas[] = {{&CriaImportacaoXmlAntigaV3, NFe, kChave},
                {&CriaImportacaoXmlAntiga<TF_Nota_Entrada_DE_PARA_Produtos>, "nfe200_quimica_mt.xml",
                 "51150622904175000166550020000654321654321091"}};
  for (const auto& forma : formas) {
    SCOPED_TRACE(forma.documento);
    const std::size_t antes = stub.Historico().size();
    std::filesystem::remove(pasta + "/xdg-open.log");  // each form's own opening is awaited
    ComponentPtr<TForm> antiga(
        forma.cria({.Empresa = 1, .ChaveNota = forma.chave, .Tipo = "NFE", .Documento = Documento(forma.documento)}));
    auto& f = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(*antiga);
    auto& contexto = dynamic_cast<IImportacaoXmlAntiga&>(*antiga).Contexto;
    ui.ExpectMessage("Não foi possível obter o DANFE: o servidor de documentos não está configurado").Answer(mrOk);
    f.btnPreviewClick(f.btnPreview);
    ui.Verify();
    EXPECT_EQ(stub.Historico().size(), antes);
    contexto.Servidor.emplace(Servidor(stub.Porta()));
    stub.RespondeCaminho("/arquivos/danfe.pdf", "%PDF-1.4 danfe", "application/pdf");
    stub.Responde(contexto.Servidor->Endereco() + "/arquivos/danfe.pdf");
    f.btnPreviewClick(f.btnPreview);
    EXPECT_EQ(Aberto(), (PastaTemporariaPrivada() / (std::string(forma.chave) + ".pdf")).string());
    const std::vector<std::string> pedidos = stub.Historico();
    ASSERT_EQ(pedidos.size(), antes + 2);
    EXPECT_EQ(pedidos[antes],
              std::string("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + forma.chave + "&Url=1|Basic dXN1YXJpbzpzZWdyZWRv");
    EXPECT_EQ(pedidos[antes + 1], "/arquivos/danfe.pdf|");
  }
}

}  // namespace
