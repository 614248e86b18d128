// The payment protocol of a note: one form per title (advances left out), three to a page with
// a cut line under all but the third, the favoured bank only when the paid supplier has one,
// and the title number's format by the company's country.
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "framework/C_Preview.h"

#include <string>
#include <variant>

namespace {

int Ocorrencias(const std::string& texto, const std::string& trecho) {
  int n = 0;
  for (std::size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
  return n;
}

int Linhas(const TDocPage& pagina) {
  int n = 0;
  for (const TDocItem& item : pagina.Items) n += std::holds_alternative<TDocLine>(item) ? 1 : 0;
  return n;
}

class ProtocoloTest : public DetalheTest {
protected:
  ProtocoloTest() {
    // Note 104 (closed) has three titles of its own and an advance; title 15 of note 103 is
    // tied to it by a due-date row. Note 101 has only an advance.
    server.exec(
        "INSERT INTO norva_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL');"
        "UPDATE norva_mat.fornecedor SET endereco = 'RUA A', numero = '10', cep = '74000-000', bairro = 'CENTRO',"
        " cidade = 'GOIÂNIA', codigo_banco = '0' WHERE codigo_fornecedor = 21;"
        "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor,"
        " sequencial_nota_entrada, numero_titulo, valor, origem, data_vencimento) VALUES"
        " (11, 1, 21, 104, '00100100001231', 100, 'M', DATE '2027-01-10'),"
        " (12, 1, 21, 104, '5004-2', 100, 'M', DATE '2027-02-10'),"
        " (13, 1, 21, 104, '5004-3', 100, 'M', DATE '2027-03-10'),"
        " (14, 1, 21, 104, 'ADT', 50, 'A', DATE '2027-01-01'),"
        " (15, 1, 21, 103, '5003-1', 300, 'M', DATE '2027-04-10'),"
        " (16, 1, 21, 101, 'ADT-2', 50, 'A', DATE '2027-01-01');"
        "INSERT INTO norva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago)"
        " VALUES (104, 15, 300)");
  }
  // The protocol of the note as the preview shows it.
  TReportDocument Imprime(int nota) {
    TReportDocument documento;
    ui.OnForm("F_Preview").Do([&](TForm& f) { documento = static_cast<TF_Preview&>(f).Documento(); }).Close();
    NaNota(nota, [&](TQuery&) {
      EXPECT_TRUE(detalhe->btnProtocolo->Enabled());
      detalhe->btnProtocolo->Click();
      EXPECT_FALSE(detalhe->Q_Protocolo.Active()) << "closed after the preview";
    });
    return documento;
  }
};

TEST_F(ProtocoloTest, FourTitlesPrintOnTwoPagesWithCutLinesUnderAllButTheThirdOfAPage) {
  Abre();
  const TReportDocument documento = Imprime(104);
  ASSERT_EQ(documento.PageCount(), 2);
  const std::string primeira = PageText(documento.Pages[0]), segunda = PageText(documento.Pages[1]);
  EXPECT_EQ(Ocorrencias(primeira, "Protocolo de Pagamento"), 3);
  EXPECT_EQ(Ocorrencias(segunda, "Protocolo de Pagamento"), 1);
  EXPECT_EQ(Ocorrencias(primeira + segunda, "ADT"), 0) << "advances are not protocols";
  // Three signature lines per protocol, and the cut line under the first two of a page.
  EXPECT_EQ(Linhas(documento.Pages[0]), 3 * 3 + 2);
  EXPECT_EQ(Linhas(documento.Pages[1]), 3 + 1);
  // The tied title prints with its own note's data; by due date it is the last.
  EXPECT_NE(segunda.find("5003-1"), std::string::npos);
  EXPECT_NE(segunda.find("5003"), std::string::npos);
  EXPECT_NE(primeira.find("RUA A, 10"), std::string::npos);
  EXPECT_NE(primeira.find("CEP 74000-000 - CENTRO - GOIÂNIA - GO"), std::string::npos);
  EXPECT_EQ(primeira.find("Agência:"), std::string::npos) << "no bank, no bank region";
  EXPECT_EQ(primeira.find("Vendedor:"), std::string::npos);
  EXPECT_NE(primeira.find("00100100001231"), std::string::npos) << "the number as it is";
}

TEST_F(ProtocoloTest, TheBankRegionAndTheParaguayanNumberFormatFollowTheData) {
  server.exec(
      "UPDATE norva_mat.fornecedor SET codigo_banco = '1', codigo_agencia = '1234', conta_corrente = '98765',"
      " nome_vendedor = 'JOÃO' WHERE codigo_fornecedor = 21;"
      "UPDATE norva.config_norva SET codigo_pais_empresa = 5860");
  Abre();
  const std::string primeira = PageText(Imprime(104).Pages.at(0));
  EXPECT_NE(primeira.find("1 - BANCO DO BRASIL"), std::string::npos);
  EXPECT_NE(primeira.find("Agência:"), std::string::npos);
  EXPECT_NE(primeira.find("98765"), std::string::npos);
  EXPECT_NE(primeira.find("JOÃO"), std::string::npos);
  EXPECT_NE(primeira.find("001-001-0000123-1"), std::string::npos);
}

// Note 101 has an advance only; note 103's title is tied to note 104 and prints there.
TEST_F(ProtocoloTest, ANoteWithoutTitlesOrWithAdvancesOnlyHasNoProtocol) {
  Abre();
  for (int nota : {101, 103}) {
    SCOPED_TRACE(nota);
    ui.ExpectMessage("Não existe Protocolo a ser impresso!").OfType(mtWarning);
    NaNota(nota, [&](TQuery&) { detalhe->btnProtocoloClick(nullptr); });
  }
}

}  // namespace
