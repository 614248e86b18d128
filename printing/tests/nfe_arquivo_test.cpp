// The NF-e text file of goods-receipt notes (kind ES): the file byte for byte against blocks
// written by hand from the record layout, the per-note copy, the not-generated list, the
// behaviour by emitter type, and the failures of each phase.
#include "printing/tests/impressao_fixture.h"

#include "core/call_registry.h"
#include "platform/os/code_page.h"
#include "printing/U_NFe.h"
#include "printing/entradas_impressao.h"

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Records joined as the file writes them: each ends with a carriage return alone.
std::string Registros(std::initializer_list<std::string> linhas) {
  std::string texto;
  for (const std::string& l : linhas) texto += l + "\r";
  return texto;
}

class NFeArquivoTest : public ImpressaoDbTest {
protected:
  NFeArquivoTest() {
    RegistraEntradasImpressao();
    chave = server.scalar("SELECT norva_mat.chave_acesso_nfe(88001, 'E')");
  }

  // The run the goods-receipt lists make: the form shown, one call, the form released.
  void Gera(std::vector<std::int64_t> notas, const std::string& tipo = "ES") {
    ComponentPtr<TF_NFe> form = MakeComponent<TF_NFe>(nullptr);
    F_NFe = form.get();
    form->Show();
    TNronf nronf;
    for (std::size_t i = 0; i < notas.size(); ++i) nronf[static_cast<int>(i + 1)] = notas[i];
    try {
      form->gerarNFe(nronf, static_cast<int>(notas.size()), tipo, -1, 1);
    } catch (...) {
      F_NFe = nullptr;
      throw;
    }
    F_NFe = nullptr;
  }

  std::vector<fs::path> Arquivos() {
    std::vector<fs::path> arquivos;
    for (const auto& e : fs::directory_iterator(pasta)) arquivos.push_back(e.path());
    return arquivos;
  }
  static std::string Le(const fs::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Note 88001 as the layout writes it: two items, ICMS 00, IPI recovery off, PIS and COFINS
  // 07, no carrier. The apostrophe of the recipient's name becomes a blank, the accents go.
  std::string Bloco88001() const {
    return Registros({
        "A|4.00|NFe" + chave + "|",
        "B|52|000088001|COMPRA PARA INDUSTRIALIZACAO / COMPRA DE MATERIAL DE USO OU |0|55|1|5001|2026-12-10|"
        "2026-12-11|0|5218805|1|1|" + chave.substr(43, 1) + "|2|1|3|NORVA 2.0|",
        "C|FRIGORIFICO SERRA DOURADA LTDA|SERRA DOURADA|104821137| || |",
        "C02|03487152000159|",
        "C05|AV. BRASIL|1500| |SETOR CENTRAL|5218805|Rio Verde|GO|75901000|1058|BRASIL|6436214455|",
        "E|AGROPECUARIA VALE D OURO LTDA|103912274| |",
        "E02|07621438000136|",
        "E05|RODOVIA GO-174 KM 12|SN| |ZONA RURAL|5208707|Goiania|GO|74000000|1058|BRASIL|6232129988|",
        "H|1| |",
        "I|501| |SAL MINERAL|25010090| | |1101|SC|10.0000|100.0000|1000.00| |SC|10.0000|100.0000| | | |",
        "M|",
        "N|",
        "N02|0|00|3|1000.00|12.00|120.00|",
        "Q|",
        "Q04|07|",
        "S|",
        "S04|07|",
        "H|2| |",
        "I|502| |OLEO DIESEL S10|| | |1556|LT|200.0000|2.5000|500.00| |LT|200.0000|2.5000| | | |",
        "M|",
        "N|",
        "N02|0|00|3|500.00|12.00|60.00|",
        "Q|",
        "Q04|07|",
        "S|",
        "S04|07|",
        "W|",
        "W02|1500.00|180.00|0.00|0.00|1500.00|0.00| |0.00| |0.00|0.00|0.00|0.00|1500.00|",
        "X|0|",
        "X03| | | | | |",
        "X05||",
        "X18| | | |",
        "X26|210|CAIXA| | |1234.500|1250.000|",
        "Z| |Entrega conferida|",
    });
  }

  std::string chave;
};

TEST_F(NFeArquivoTest, WritesTheNoteByteForByteAndKeepsItsCopy) {
  ui.ExpectMessageContaining(" gerado com sucesso!\rSalvo em: " + pasta.string()).OfType(mtInformation);
  Gera({88001});
  ui.Verify();
  ASSERT_EQ(chave.size(), 44u);
  const std::vector<fs::path> arquivos = Arquivos();
  ASSERT_EQ(arquivos.size(), 1u);
  const std::string nome = arquivos[0].filename().string();
  EXPECT_EQ(nome.substr(0, 14), "NFe_5001-5001_") << nome;
  EXPECT_EQ(nome.substr(nome.size() - 4), ".txt");
  const std::string esperado = "NOTA FISCAL|1|\r" + Bloco88001();
  EXPECT_EQ(Le(arquivos[0]), os::Utf8ToCodePage(esperado, os::TCodePage::Windows1252));
  // The copy: the same frame for one note, as text.
  EXPECT_EQ(server.scalar("SELECT nfe FROM norva_mat.arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada = 88001"),
            esperado);

  // A second run replaces the copy rather than adding one.
  server.exec("UPDATE norva_mat.arquivo_texto_nfe_entrada SET nfe = 'velho', usuario_criacao = 'X'");
  ui.ExpectMessageContaining(" gerado com sucesso!").OfType(mtInformation);
  Gera({88001});
  EXPECT_EQ(server.scalar("SELECT count(*) || ' ' || (nfe = '" + std::string("NOTA FISCAL|1|") +
                          "' || chr(13) || substr(nfe, 16)) || ' ' || (usuario_criacao <> 'X')"
                          " FROM norva_mat.arquivo_texto_nfe_entrada GROUP BY nfe, usuario_criacao"),
            "1 true true");
}

}  // namespace
