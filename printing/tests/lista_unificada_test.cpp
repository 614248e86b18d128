// The unified goods-receipt list's note print with the real print screens: the print-data
// dialog bound to the list's note, then the NF-e text file of the note.
#include "printing/tests/impressao_fixture.h"

#include "core/call_registry.h"
#include "core/print_exports.h"
#include "platform/os/tests/temp_folder.h"
#include "platform/report/testing/report_capture.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/user_input.h"
#include "printing/U_Nota_Entrada_Impressao.h"
#include "printing/entradas_impressao.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Lortenza.h"
#include "receipt/U_Nota_Entrada_Novo.h"

#include <fstream>

namespace {

class ListaUnificadaTest : public ImpressaoDbTest {
protected:
  ListaUnificadaTest() {
    server.exec(
        "INSERT INTO norva_fis.pais (id_pais, codigo_pais, nome) VALUES (1, 55, 'BRASIL');"
        "UPDATE norva_fis.empresa SET id_pais = 1 WHERE codigo_empresa = 1;"
        "INSERT INTO norva_mat.estado (uf, fuso_horario) VALUES ('GO', '-03:00');"
        "INSERT INTO norva_fin.indice (codigo_indice, descricao) VALUES (1, 'REAL');"
        "INSERT INTO norva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc) VALUES"
        " (71, 11, 'AGROPECUÁRIA VALE D''OURO LTDA', '07621438000136');"
        "UPDATE norva_mat.categoria_nota_entrada SET imprime_nota_devolucao = 1;"
        "UPDATE norva_mat.nota_entrada SET data_entrada = current_date - 1, situacao = 'A', codigo_cliente = 71"
        " WHERE sequencial_nota_entrada = 88001;"
        "UPDATE norva_ven.parametros SET identificacao_ambiente_nfe = 1;"
        "INSERT INTO norva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico)"
        " VALUES (61, '55', 'NF-e', 1);"
        "UPDATE norva_mat.nota_entrada SET id_modelo_documento_efd = 61 WHERE sequencial_nota_entrada = 88001");
    RegistraEntradasImpressao();
  }
};

TEST_F(ListaUnificadaTest, NotePrintStoresTheDialogsChoicesAndWritesTheTextFile) {
  ComponentPtr<TF_Nota_Entrada_Novo> lista = MakeComponent<TF_Nota_Entrada_Novo>(nullptr);
  lista->Show();
  ASSERT_TRUE(lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(88001.0)));
  ui.OnForm("F_Nota_Entrada_Impressao")
      .Do([](TForm& f) {
        auto& d = dynamic_cast<TF_Nota_Entrada_Impressao&>(f);
        EXPECT_EQ(d.DBEdit1->Text(), "71") << "bound to the list's note";
      })
      .Type("DBEdit2", "31")
      .Click("B_OK");
  ui.ExpectMessageContaining(" gerado com sucesso!");
  UserInput::Click(*lista->b_imprime_nota);
  ui.Verify();
  EXPECT_EQ(server.scalar(
                "SELECT sequencial_transportadora FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 88001"),
            "31");
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_mat.arquivo_texto_nfe_entrada"), "1");
  EXPECT_NE(server.scalar("SELECT nfe FROM norva_mat.arquivo_texto_nfe_entrada").find("X04|05832016000184|"),
            std::string::npos)
      << "the carrier chosen reaches the file";
}

// The list's single-note report, printed with no printer on the machine: its print dialog
// offers "Arquivo PDF", the report is written to the file chosen and the clerk is told where.
TEST_F(ListaUnificadaTest, TheSingleNoteReportOfTheListPrintsToTheArquivoPdfChosen) {
  server.exec(
      "INSERT INTO norva_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'FILIAL ANÁPOLIS')"
      " ON CONFLICT DO NOTHING");
  TReportCapture semImpressora;
  TTestFolder pasta;
  const std::string arquivo = (pasta / "nota_88001.pdf").string();
  ComponentPtr<TF_Nota_Entrada_Novo> lista = MakeComponent<TF_Nota_Entrada_Novo>(nullptr);
  lista->Show();
  ASSERT_TRUE(lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(88001.0)));
  ui.OnForm("F_Rel_Nota_Entrada_Unica").Type("EmpresaDestinoID", "2").Click("B_Imprime").Click("B_Sair");
  ui.ExpectDialog().Do([&](TCommonDialog& d) {
    auto& dialogo = dynamic_cast<TPrintDialog&>(d);
    EXPECT_TRUE(dialogo.Options().Contains(poPrintToFile)) << "\"Arquivo PDF\" offered";
    dialogo.SetFileName(arquivo);
    return true;
  });
  ui.ExpectMessage("Impressão gravada no arquivo " + arquivo + ".").OfType(mtInformation);
  UserInput::Click(*lista->BtnImprime1);
  ui.Verify();
  EXPECT_TRUE(semImpressora.PrintJobs.empty()) << "nothing reached a printer";
  std::ifstream pdf(arquivo, std::ios::binary);
  std::string inicio(5, '\0');
  pdf.read(inicio.data(), 5);
  EXPECT_EQ(inicio, "%PDF-");
}

// A company that issues no NF-e prints through the layout that the settings name: the Lortenza
// layout numbers the note once, the list row shows the number with nothing pending.
TEST_F(ListaUnificadaTest, TheLortenzaLayoutNumbersTheNoteOnceFromTheList) {
  server.exec(
      "UPDATE norva_ven.parametros SET utiliza_nfe = 0;"
      "UPDATE norva.config_norva SET imprime_nota_entrada = ' ex_imprime_nota_entrada_lortenza ';"
      "INSERT INTO norva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 4511)");
  static constexpr TExportacaoImpressao exportacoes[] = {
      {"ex_imprime_nota_entrada_lortenza", imprime_nota_entrada_lortenza}};
  DefineExportacoesImpressao(exportacoes);
  TReportCapture capture;
  ComponentPtr<TF_Nota_Entrada_Novo> lista = MakeComponent<TF_Nota_Entrada_Novo>(nullptr);
  lista->Show();
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    ASSERT_TRUE(lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(88001.0)));
    ui.OnForm("F_Nota_Entrada_Impressao").Click("B_OK");
    UserInput::Click(*lista->b_imprime_nota);
    ui.Verify();
    EXPECT_EQ(server.scalar("SELECT nota_entrada || ' ' || uso_interno || ' ' || (SELECT sequencia_nota FROM"
                            " norva_mat.nota_saida_sequencia) FROM norva_mat.nota_entrada"
                            " WHERE sequencial_nota_entrada = 88001"),
              "4512 I 4512");
    EXPECT_EQ(lista->Q_Nota_Entrada.FieldByName("NOTA_ENTRADA").AsFloat(), 4512);
    EXPECT_FALSE(lista->Q_Nota_Entrada.UpdatesPending());
    ASSERT_EQ(capture.Grids.size(), static_cast<std::size_t>(vez));
    EXPECT_EQ(capture.Grids.back().Pages[0].Texts[1].Text, "4512");
  }
  DefineExportacoesImpressao({});
}

}  // namespace
