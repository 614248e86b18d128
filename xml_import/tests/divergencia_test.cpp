// The XML divergence report of the hidden "&Imprimir Divergencias": today's divergences of the
// company, the company's logo loaded once per form, the user in the footer.
#include "xml_import/tests/importacao_fixture.h"

#include "framework/C_Preview.h"

#include "core/session_routines.h"
#include "platform/report/document_render.h"

using namespace xml_import_testing;

namespace {

bool Tem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

TEST_F(ImportacaoXmlTest, TheDivergenceReportListsTodaysDivergencesAndLoadsTheLogoOnce) {
  TReportDocument branco;
  branco.Pages.push_back({10, 10, {}});
  std::string hex;
  for (unsigned char c : RenderPng(branco, 0, 25.4)) {
    static const char* digitos = "0123456789abcdef";
    hex += digitos[c >> 4];
    hex += digitos[c & 15];
  }
  server.exec("UPDATE norva_fis.empresa SET logotipo = decode('" + hex + "', 'hex') WHERE codigo_empresa = 1");
  TImportacao& f = Carrega(Documento(NFe), "NFE");
  const std::string usuario = "Usuário: " + UsuarioBanco();
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    ui.OnForm("F_Preview")
        .Do([&](TForm& janela) {
          const TReportDocument& documento = static_cast<TF_Preview&>(janela).Documento();
          ASSERT_EQ(documento.PageCount(), 1);
          const std::string pagina = PageText(documento.Pages[0]);
          for (const char* parte :
               {"RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA", "Empresa:", "Data Importação",
                "Cód. Divergencia", "Descrição Divergencia", "Chave NFe", "611",
                "Valor total do ICMS difere do somatório dos itens", "51261222904175000166550010001234561482130571",
                "MSLIMA", "recvdesk2", "Emissão:", "Página 1 de 1"})
            EXPECT_TRUE(Tem(pagina, parte)) << parte << "\n" << pagina;
          EXPECT_TRUE(Tem(pagina, usuario)) << pagina;
          EXPECT_FALSE(Tem(pagina, "Duplicidade")) << "yesterday's divergence";
        })
        .Click("B_Sair");
    f.B_NovoClick(f.B_Novo);
    ui.Verify();
    EXPECT_FALSE(f.ppImageLogo->Empty());
    EXPECT_EQ(f.ppImageLogo->Tag, 1);
    // Another logo now is not loaded by this form again.
    server.exec("UPDATE norva_fis.empresa SET logotipo = NULL WHERE codigo_empresa = 1");
  }
  // A company without divergences today still gets its page with header and footer.
  f.CodigoEmpresa = 2;
  ui.OnForm("F_Preview")
      .Do([&](TForm& janela) {
        const TReportDocument& documento = static_cast<TF_Preview&>(janela).Documento();
        ASSERT_EQ(documento.PageCount(), 1);
        EXPECT_TRUE(Tem(PageText(documento.Pages[0]), usuario));
      })
      .Click("B_Sair");
  f.B_NovoClick(f.B_Novo);
  ui.Verify();
}

}  // namespace
