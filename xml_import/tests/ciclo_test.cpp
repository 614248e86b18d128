// The form's life: creation, the close, the callers' protocols through core's registry.
#include "xml_import/tests/importacao_fixture.h"

#include "xml_import/entradas_importacao.h"

#include "core/call_registry.h"

using namespace xml_import_testing;

namespace {

class CicloTest : public ImportacaoXmlTest {
protected:
  CicloTest() { RegistraEntradasImportacaoXml(); }
  ~CicloTest() override { RemoveEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"); }

  int Notas() { return std::stoi(server.scalar("SELECT count(*) FROM norva_mat.nota_entrada")); }
};

TEST_F(CicloTest, TheNFeImportOpensTheFormAndSairWritesAndAsksNothing) {
  const int antes = Notas();
  ui.OnForm("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo")
      .Do([](TForm& f) {
        auto& importacao = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(f);
        EXPECT_EQ(importacao.Caption(), "Importação de XML CTe 3.00 e NFe 4.00");
        EXPECT_EQ(importacao.B_Grava->Caption(), "&Importar");
        EXPECT_FALSE(importacao.B_Novo->Visible());
        EXPECT_FALSE(importacao.B_Novo->Enabled());
        EXPECT_DOUBLE_EQ(importacao.codigo_fornecedor, 2004);
        EXPECT_EQ(importacao.UfEmpresa, "GO");
        EXPECT_EQ(importacao.nEspecie, "NFE");
        EXPECT_EQ(importacao.nChaveAcesso, "51261222904175000166550010001234561482130571");
        EXPECT_TRUE(importacao.Confere);
        EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo, &importacao);
        EXPECT_TRUE(importacao.RegrasImposto);
      })
      .Click("B_Sair");
  ChamaEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo",
               {.Empresa = 1, .ChaveNota = "51261222904175000166550010001234561482130571", .Tipo = "NFE",
                .Documento = Documento(NFe)});
  ui.Verify();
  // The close frees the form and the caller's release after it is harmless.
  Application->ProcessMessages();
  EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo, nullptr);
  EXPECT_EQ(Notas(), antes);
}

TEST_F(CicloTest, TheCTeImportReadsTheCTe) {
  ui.OnForm("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo")
      .Do([](TForm& f) {
        auto& importacao = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(f);
        EXPECT_EQ(TipoDocumentoXML, "CTe");
        EXPECT_DOUBLE_EQ(importacao.codFornec, 2003);
        EXPECT_EQ(importacao.UfEmpresa, "GO") << "taken by the load";
        EXPECT_FALSE(importacao.pnlDocRefNaoEncontrado->Visible());
      })
      .Click("B_Sair");
  ChamaEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo",
               {.Empresa = 1, .ChaveNota = "52261205832016000184570010000077551775512342", .Tipo = "CTE",
                .Documento = Documento(CTe)});
  ui.Verify();
  Application->ProcessMessages();
}

TEST_F(CicloTest, TheUnattendedImportShowsNothingAndTheNextFormStartsAttended) {
  // A form of the module is never shown and no box may appear: the scripted driver fails the
  // test on any.
  Adiantamento(60010, 100);
  Adiantamento(60011, 200);
  ModoMultiCTe = true;
  ChamaEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo",
               {.Empresa = 1, .ChaveNota = "52261205832016000184570010000077551775512342", .Tipo = "CTE",
                .Documento = Documento(CTe)});
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_TRUE(ui.OpenedForms().empty());
  Application->ProcessMessages();
  EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo, nullptr);
  // The next form starts attended.
  TImportacao& f = Abre(Documento(NFe), "NFE");
  EXPECT_FALSE(ModoMultiCTe);
  EXPECT_FALSE(f.Confere);
}

TEST_F(CicloTest, ANewItemRowStartsWithItsRatesAtZero) {
  TImportacao& f = Carrega(Documento(NFe), "NFE");
  Item("AB-12", 1, "kg");
  for (const char* campo : {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
    EXPECT_DOUBLE_EQ(f.RxMemoryData.FieldByName(campo).AsFloat(), 0) << campo;
  EXPECT_EQ(f.RxMemoryData.FieldByName("AliquotaPis").DisplayFormat, ",00.0000");
}

}  // namespace

#include "receipt/U_Nota_Entrada_Novo.h"
#include "platform/ui/user_input.h"

namespace {

// From the list: "XML Recebidos", the demo NF-e, "Importar".
TEST_F(CicloTest, TheListsImportReachesTheForm) {
  const std::string chave = "51261222904175000166550010001234561482130571";
  server.exec("UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 1;"
              "INSERT INTO norva_fis.mde_xmlnfe (chave, arquivo_xml, cnpj_destinatario, data_emissao, valor,"
              " situacao_sefaz) VALUES ('" + chave + "', $xml$" + Documento(NFe) +
              "$xml$, '03487152000159', current_date - 1, 11814.22, '1')");
  ComponentPtr<TF_Nota_Entrada_Novo> lista = MakeComponent<TF_Nota_Entrada_Novo>(nullptr);
  lista->Show();
  lista->PageControl1->SelectTab(lista->TabSheetXML);
  ASSERT_TRUE(lista->M_XMLRecebidos.Locate("CHAVE", Variant(chave)));
  ui.OnForm("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo")
      .Do([&](TForm& f) {
        auto& importacao = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(f);
        EXPECT_EQ(importacao.Owner(), lista.get());
        EXPECT_EQ(importacao.NumeroNota, "123456");
        EXPECT_DOUBLE_EQ(importacao.codFornec, 2004);
      })
      .Click("B_Sair");
  UserInput::Click(*lista->btnImportarXML);
  ui.Verify();
  lista.reset();
  Application->ProcessMessages();
}

}  // namespace
