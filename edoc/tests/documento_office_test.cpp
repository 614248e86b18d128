// Word-processor models outside the dialogs, with recording programs on PATH: the office
// program found or not, one copy per row under the model's path plus its index, the PDF
// conversion, and the printer queue counted and waited for within its bound.
#include "edoc/documento_office.h"

#include "platform/os/errors.h"
#include "platform/os/tests/temp_folder.h"

#include <gtest/gtest.h>
#include <zip.h>

namespace {

// Programs are replaced by shell scripts in a temporary folder that comes first on PATH. The
// folder is declared before the environment members because the PATH value is built from it.
class DocumentoOfficeTest : public testing::Test {
protected:
  // Writing the same name again replaces the earlier script, which is how a test changes a
  // program's behaviour midway. Without the execute permission it could not be run.
  void Programa(const std::string& nome, const std::string& corpo) {
    WriteFile(pasta / nome, "#!/bin/sh\n" + corpo);
    std::filesystem::permissions(pasta / nome, std::filesystem::perms::owner_all);
  }
  // Builds the smallest model the tests need: a zip with the document part alone, whose
  // placeholder <<NOME>> is stored escaped, as XML requires.
  std::filesystem::path Modelo() {
    const auto arquivo = pasta / "termo.docx";
    // Static because libzip does not copy the buffer: it reads it in zip_close, so the text must
    // still exist then. The final 0 of zip_source_buffer tells it not to free the memory.
    static const std::string xml =
        "<?xml version=\"1.0\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:body><w:p><w:r><w:t>Termo de &lt;&lt;NOME&gt;&gt;</w:t></w:r></w:p></w:body></w:document>";
    int erro = 0;
    zip_t* zip = zip_open(arquivo.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    zip_file_add(zip, "word/document.xml", zip_source_buffer(zip, xml.data(), xml.size(), 0), 0);
    zip_close(zip);
    return arquivo;
  }
  // Returns the first text run as raw XML, so escapes stay: "<w:t>Termo de ANA</w:t>" gives "Termo
  // de ANA", and an unfilled placeholder still shows its &lt; and &gt;.
  static std::string Texto(const std::filesystem::path& arquivo) {
    int erro = 0;
    zip_t* zip = zip_open(arquivo.c_str(), ZIP_RDONLY, &erro);
    zip_stat_t info;
    zip_stat(zip, "word/document.xml", 0, &info);
    // The size is the uncompressed one, so one read takes the whole part.
    std::string bytes(info.size, '\0');
    zip_file_t* f = zip_fopen(zip, "word/document.xml", 0);
    zip_fread(f, bytes.data(), bytes.size());
    zip_fclose(f);
    zip_discard(zip);
    const auto inicio = bytes.find("<w:t");
    return bytes.substr(bytes.find('>', inicio) + 1, bytes.find("</w:t>") - bytes.find('>', inicio) - 1);
  }

  TTestFolder pasta;
  // The system folders follow because the scripts themselves call programs such as cat.
  TScopedEnv path{"PATH", pasta.Path().string() + ":/usr/bin:/bin"};
  // Given no value, so a setting on the machine running the tests does not take part in the
  // search.
  TScopedEnv programa{"RECV_OFFICE_PROGRAM", std::nullopt};
  TScopedEnv espera{"RECV_PRINT_QUEUE_WAIT_S", std::string("3")};
};

TEST_F(DocumentoOfficeTest, TheOfficeProgramIsFoundOrNone) {
  // Without the system folders an installed office program cannot be found, so the first answer
  // depends on the temporary folder alone.
  TScopedEnv semPath("PATH", pasta.Path().string());
  EXPECT_EQ(VerificaSoftware(), "NENHUM");
  Programa("soffice", "exit 0\n");
  EXPECT_EQ(VerificaSoftware(), "OPENOFFICE");
  // The variable goes before PATH: soffice is still in the folder, but a named program that does
  // not exist gives none.
  TScopedEnv outro("RECV_OFFICE_PROGRAM", (pasta / "nao_existe").string());
  EXPECT_EQ(VerificaSoftware(), "NENHUM");
}

TEST_F(DocumentoOfficeTest, OneCopyPerRowUnderTheModelsPathAndIndex) {
  const auto modelo = Modelo();
  EXPECT_EQ(MesclaCopias(modelo, {}), std::vector<std::filesystem::path>{modelo});
  EXPECT_EQ(Texto(modelo), "Termo de &lt;&lt;NOME&gt;&gt;") << "no data: unchanged";
  // The field name is matched whatever its case. The first two rows get files of their own, termo0
  // and termo1, and the last is written over the model, whose placeholder is then gone.
  const auto copias = MesclaCopias(modelo, {{{"NOME", "ANA"}}, {{"nome", "BRUNO"}}, {{"Nome", "CARLA"}}});
  ASSERT_EQ(copias, (std::vector<std::filesystem::path>{pasta / "termo0.docx", pasta / "termo1.docx", modelo}));
  EXPECT_EQ(Texto(copias[0]) + "|" + Texto(copias[1]) + "|" + Texto(copias[2]),
            "Termo de ANA|Termo de BRUNO|Termo de CARLA");
}

TEST_F(DocumentoOfficeTest, ACopyIsConvertedToPdfByTheOfficeProgram) {
  const auto modelo = Modelo();
  // The script logs one argument per line and writes the PDF into its fifth argument, the folder
  // after --outdir. In printf "%%" stands for one percent sign.
  Programa("soffice", "printf '%s\\n' \"$@\" > '" + (pasta / "soffice.log").string() +
                          "'\nprintf '%%PDF-1.4' > \"$5/termo.pdf\"\n");
  EXPECT_EQ(ConvertePdf(modelo), pasta / "termo.pdf");
  EXPECT_EQ(ReadFile(pasta / "soffice.log"),
            "--headless\n--convert-to\npdf\n--outdir\n" + pasta.Path().string() + "\n" + modelo.string() + "\n");
  Programa("soffice", "exit 1\n");
  EXPECT_THROW(ConvertePdf(modelo), os::EOSError);
  // The first conversion left a PDF here, so its absence shows that a failed run does not leave an
  // old file to be taken for its result.
  EXPECT_FALSE(std::filesystem::exists(pasta / "termo.pdf"));
}

TEST_F(DocumentoOfficeTest, TheQueueIsCountedAndWaitedForWithinItsBound) {
  // Two jobs for two polls, then none.
  const std::string contador = (pasta / "polls").string();
  // The script keeps its call count in a file: calls one and two read 0 and 1 and list two jobs,
  // named from the second argument, and call three reads 2 and lists none.
  Programa("lpstat", "n=$(cat '" + contador + "' 2>/dev/null || echo 0); echo $((n + 1)) > '" + contador +
                         "'\nif [ \"$n\" -lt 2 ]; then echo \"$2-1 user 1024\"; echo \"$2-2 user 2048\"; fi\n");
  EXPECT_EQ(TrabalhosNaFila("Laser"), 2);
  // The count above used the first call, so the wait sees jobs once more, then none, and the file
  // ends at 3.
  EXPECT_TRUE(AguardaFilaImpressao("Laser"));
  EXPECT_EQ(ReadFile(contador), "3\n") << "the wait polled until the queue emptied";
  Programa("lpstat", "echo 'Laser-9 user 1'\n");  // a printer that never empties
  const auto antes = std::chrono::steady_clock::now();
  EXPECT_FALSE(AguardaFilaImpressao("Laser"));
  // The wait's bound is set to 3 in the fixture; ten seconds leaves room for a slow machine.
  EXPECT_LT(std::chrono::steady_clock::now() - antes, std::chrono::seconds(10));
  Programa("lpstat", "exit 1\n");  // a failing printer
  // A failing lpstat counts as no jobs, the same answer as an empty queue.
  EXPECT_EQ(TrabalhosNaFila("Laser"), 0);
}

}  // namespace
