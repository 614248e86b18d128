// The attachments of a note in the older detail form: the note's own files added, described
// and replaced through their dialog, the files of its payable titles listed beside them, and
// the opening of any listed file.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Anexos.h"
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "core/shell_files.h"
#include "platform/os/tests/temp_folder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

// Works the attachment buttons and the grid of the detail form and compares the result with the
// rows stored in the database. The constructor gives note 101 a payable title with one file, so
// the list holds a row of TIPO "T" beside the note's own rows of TIPO "N". The buttons act on the
// current row, so tests move with Locate before they press one. Files made for a test live under
// pasta, which the destructor deletes with all its content.
class AnexosTest : public DetalheTest {
protected:
  AnexosTest() {
    server.exec(
        "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor,"
        " sequencial_nota_entrada, numero_titulo, valor, origem) VALUES (11, 1, 21, 101, 'T-1', 100, 'M');"
        "INSERT INTO norva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao,"
        " nome_arquivo, arquivo) VALUES (5, 11, 'Boleto', 'boleto.pdf', convert_to('%PDF boleto', 'UTF8'))");
    // The database name in the folder name keeps tests on different databases apart, so remove_all
    // in the destructor takes only this test's files.
    pasta = std::filesystem::temp_directory_path() / ("anexos_nota_" + server.name());
    std::filesystem::create_directories(pasta);
  }
  ~AnexosTest() override { std::filesystem::remove_all(pasta); }
  std::filesystem::path Arquivo(const std::string& nome, const std::string& conteudo) {
    const std::filesystem::path p = pasta / nome;
    // The unnamed stream is destroyed at the end of the statement, so the content is flushed and
    // the file closed before the path is returned to a caller that reads it.
    std::ofstream(p, std::ios::binary) << conteudo;
    return p;
  }
  // Joins description, name and content so that one comparison shows which of them changed. A NULL
  // in any of the three makes the whole result NULL, because of how || works in SQL.
  std::string Guardado() {
    return S(
        "SELECT descricao || '|' || nome_arquivo || '|' || convert_from(arquivo, 'UTF8')"
        " FROM norva_mat.nota_entrada_anexos WHERE sequencial_nota_entrada = 101");
  }
  std::filesystem::path pasta;
};

TEST_F(AnexosTest, AFileNeedsItsDescriptionAndADescriptionChangeKeepsTheFile) {
  const std::filesystem::path nota = Arquivo("nota.pdf", "%PDF nota");
  Abre();
  NaNota(101, [&](TQuery&) {
    // The answers are queued before B_AdicionaAnexosClick opens the dialog. The first B_Grava
    // stops for lack of a file, B_Anexo takes nota.pdf from the file dialog, the second B_Grava
    // stops for lack of a description, and the third one saves.
    ui.ExpectMessage("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.").OfType(mtError);
    ui.ExpectDialog().Choose(nota.string());
    ui.ExpectMessage("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.");
    ui.OnForm("F_Nota_Entrada_Detalhe_Anexos")
        .Click("B_Grava")
        .Click("B_Anexo")
        .Do([&](TForm& f) {
          // Before anything is saved the dataset already has the bare name nota.pdf, while the
          // dialog keeps the full path in arquivoAnexado.
          EXPECT_EQ(detalhe->Q_NotaEntradaAnexos.FieldByName("NOME_ARQUIVO").AsString(), "nota.pdf");
          EXPECT_EQ(static_cast<TF_Nota_Entrada_Detalhe_Anexos&>(f).arquivoAnexado, nota.string());
        })
        .Click("B_Grava")
        .Type("edtDescricao", "Nota digitalizada")
        .Click("B_Grava");
    detalhe->B_AdicionaAnexosClick(detalhe->B_AdicionaAnexos);
    EXPECT_EQ(Guardado(), "Nota digitalizada|nota.pdf|%PDF nota");

    // The title's row is in the same list and does not allow changes, so the note's own row is
    // made current before the button is checked.
    ASSERT_TRUE(detalhe->Q_NotaEntradaAnexos.Locate("TIPO", Variant(std::string("N"))));
    EXPECT_TRUE(detalhe->B_ModificaAnexos->Enabled());
    ui.OnForm("F_Nota_Entrada_Detalhe_Anexos").Type("edtDescricao", "Outra descrição").Click("B_Grava");
    detalhe->B_ModificaAnexosClick(detalhe->B_ModificaAnexos);
    EXPECT_EQ(Guardado(), "Outra descrição|nota.pdf|%PDF nota") << "no new file: the stored one stays";
  });
}

TEST_F(AnexosTest, TitleFilesAreListedAndCannotBeChangedOrDeleted) {
  server.exec(
      "INSERT INTO norva_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao,"
      " nome_arquivo) VALUES (7, 101, 'XML', 'nf.xml')");
  Abre();
  NaNota(101, [&](TQuery&) {
    TQuery& q = detalhe->Q_NotaEntradaAnexos;
    // The two rows are the XML inserted above and the title's Boleto from the constructor.
    ASSERT_EQ(q.RecordCount(), 2);
    ASSERT_TRUE(q.Locate("TIPO", Variant(std::string("T"))));
    EXPECT_EQ(q.FieldByName("ORIGEM").AsString(), "Título - T-1");
    EXPECT_FALSE(detalhe->B_ModificaAnexos->Enabled());
    EXPECT_FALSE(detalhe->B_ExcluiAnexos->Enabled());
    EXPECT_FALSE(detalhe->Exclui14->Enabled());
    detalhe->B_ExcluiAnexosClick(nullptr);  // disabled: nothing asked

    ASSERT_TRUE(q.Locate("TIPO", Variant(std::string("N"))));
    EXPECT_TRUE(detalhe->B_ExcluiAnexos->Enabled());
    ui.ExpectMessageContaining("").Answer(mrYes);
    detalhe->B_ExcluiAnexosClick(nullptr);
  });
  // Counted in the tables themselves: the note's row 7 is gone and the title's row 5 is still
  // there.
  EXPECT_EQ(S("SELECT count(*) FROM norva_mat.nota_entrada_anexos"), "0");
  EXPECT_EQ(S("SELECT count(*) FROM norva_fin.titulo_pagar_anexos"), "1");
}

// The stored name is outside input: only its last part names the copy in the user's private
// temporary folder, which the desktop's "open" (xdg-open first on PATH, recording its argument)
// receives.
TEST_F(AnexosTest, AListedFileOpensFromATemporaryCopyUnderItsBaseName) {
  // The stored name puts folder parts with both kinds of separator in front of nome, yet the copy
  // looked for below is called just nome.
  const std::string nome = "anexo_" + server.name() + ".txt";
  server.exec(
      "INSERT INTO norva_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao,"
      " nome_arquivo, arquivo) VALUES (7, 101, 'Recibo', '..\\..\\etc/" +
      nome + "', convert_to('conteúdo', 'UTF8'))");
  const std::filesystem::path registro = pasta / "xdg-open.log";
  const std::filesystem::path bin = pasta / "bin";
  std::filesystem::create_directories(bin);
  std::ofstream(bin / "xdg-open") << "#!/bin/sh\necho \"$1\" >> " << registro.string() << "\n";
  // Without the execute permission the search through PATH would pass over this script.
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  const std::string caminho = std::getenv("PATH") ? std::getenv("PATH") : "";
  // The script's folder goes in front, so it is found first, and the old PATH stays behind it for
  // other programs. The change holds for the whole process, so the old value is put back after the
  // form is done.
  setenv("PATH", (bin.string() + ":" + caminho).c_str(), 1);
  // This test's own temporary folder: tests running side by side write the same file names.
  TScopedEnv temporario{"TMPDIR", pasta.string()};
  Abre();
  NaNota(101, [&](TQuery&) {
    ASSERT_TRUE(detalhe->Q_NotaEntradaAnexos.Locate("TIPO", Variant(std::string("N"))));
    detalhe->cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(
        detalhe->cxGridAnexosDBTV->ColumnByFieldName("NOME_ARQUIVO"));
    ASSERT_TRUE(detalhe->Q_NotaEntradaAnexos.Locate("TIPO", Variant(std::string("T"))));
    detalhe->cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(
        detalhe->cxGridAnexosDBTV->ColumnByFieldName("NOME_ARQUIVO"));
  });
  setenv("PATH", caminho.c_str(), 1);
  // Asked while temporario still holds TMPDIR, as it did when the form wrote the copies.
  const std::filesystem::path copia = PastaTemporariaPrivada() / nome;
  const std::filesystem::path boleto = PastaTemporariaPrivada() / "boleto.pdf";
  std::ifstream lido(copia, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(lido)), {}), "conteúdo");
  std::ifstream lidoBoleto(boleto, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(lidoBoleto)), {}), "%PDF boleto") << "a title's file";
  // The viewers run on their own, so the log is opened and counted afresh up to 300 times, 100 ms
  // apart: about 30 seconds at most, and less as soon as both lines are there.
  for (int espera = 0; espera < 300; ++espera) {
    std::ifstream log(registro);
    std::string linha;
    int linhas = 0;
    while (std::getline(log, linha)) ++linhas;
    if (linhas >= 2) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // The two viewers start apart and write in either order.
  std::ifstream log(registro);
  std::string primeira, segunda;
  std::getline(log, primeira);
  std::getline(log, segunda);
  EXPECT_TRUE(primeira == copia.string() || segunda == copia.string()) << primeira << "\n" << segunda;
  std::filesystem::remove(copia);
  std::filesystem::remove(boleto);
}

}  // namespace
