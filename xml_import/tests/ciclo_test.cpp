// The form's life: creation, the close, the callers' protocols through core's registry.
#include "xml_import/tests/importacao_fixture.h"

#include "xml_import/entradas_importacao.h"

#include "core/call_registry.h"
#include "core/rotinas_tela.h"

using namespace xml_import_testing;

namespace {

// Runs the import the way its callers do, through entries looked up by name in core's registry.
// The constructor puts the module's entries there and the destructor takes the current form's
// entry out again, so a later test does not find it by accident.
class CicloTest : public ImportacaoXmlTest {
protected:
  CicloTest() { RegistraEntradasImportacaoXml(); }
  ~CicloTest() override { RemoveEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"); }

  // Counts the notes straight from the database, past the form, so that a row written by mistake
  // shows up whatever the form believes.
  int Notas() { return std::stoi(server.scalar("SELECT count(*) FROM norva_mat.nota_entrada")); }
};

TEST_F(CicloTest, TheNFeImportOpensTheFormAndSairWritesAndAsksNothing) {
  const int antes = Notas();
  // The script has to stand before the call: the form is shown and closed inside ChamaEntrada, and
  // the checks in Do run while it is open, with the load already done.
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
        // The global pointer names the shown form. It has to be null again after the close, which
        // the end of the test checks.
        EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo, &importacao);
        EXPECT_TRUE(importacao.RegrasImposto);
      })
      .Click("B_Sair");
  ChamaEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", {.Empresa = 1,
                                                            .ChaveNota = "51261222904175000166550010001234561482130571",
                                                            .Tipo = "NFE",
                                                            .Documento = Documento(NFe)});
  ui.Verify();
  // The close frees the form and the caller's release after it is harmless.
  Application->ProcessMessages();
  // Read after ProcessMessages, because a closed form may be freed by a queued message and not
  // within the close itself.
  EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo, nullptr);
  EXPECT_EQ(Notas(), antes);
}

TEST_F(CicloTest, TheCTeImportReadsTheCTe) {
  ui.OnForm("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo")
      .Do([](TForm& f) {
        auto& importacao = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(f);
        // The caller passes "CTE" while the module's own variable holds "CTe"; code that compares
        // the two has to mind the spelling.
        EXPECT_EQ(TipoDocumentoXML, "CTe");
        EXPECT_DOUBLE_EQ(importacao.codFornec, 2003);
        EXPECT_EQ(importacao.UfEmpresa, "GO") << "taken by the load";
        EXPECT_FALSE(importacao.pnlDocRefNaoEncontrado->Visible());
      })
      .Click("B_Sair");
  ChamaEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", {.Empresa = 1,
                                                            .ChaveNota = "52261205832016000184570010000077551775512342",
                                                            .Tipo = "CTE",
                                                            .Documento = Documento(CTe)});
  ui.Verify();
  Application->ProcessMessages();
}

// The two advances matter although nothing here reads them: with advances in the database an
// attended NF-e load offers them in a box, so they give the unattended run something it could
// wrongly ask about.
TEST_F(CicloTest, TheUnattendedImportShowsNothingAndTheNextFormStartsAttended) {
  // A form of the module is never shown and no box may appear: the scripted driver fails the
  // test on any.
  Adiantamento(60010, 100);
  Adiantamento(60011, 200);
  // As the list drives it: the flag and the unattended scope.
  ModoMultiCTe = true;
  // Without the list's category the save refuses; the caller records the text.
  try {
    // The scope object dies when the try block is left, by the exception too, so by the time the
    // catch body runs the program is attended again.
    TSemInteracao lote;
    ChamaEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo",
                 {.Empresa = 1,
                  .ChaveNota = "52261205832016000184570010000077551775512342",
                  .Tipo = "CTE",
                  .Documento = Documento(CTe)});
    // Reached when the call returns normally, which would mean that a note went through without
    // its category.
    ADD_FAILURE() << "saved without a category";
  } catch (const std::exception& e) {
    // The whole text is compared, the leading " - " included, because the refusal reaches the
    // caller as an exception and no box shows it.
    EXPECT_STREQ(e.what(), " - Operação não realizada! Categoria de Entrada deve ser informada.");
  }
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_TRUE(ui.OpenedForms().empty());
  Application->ProcessMessages();
  // The failed save must free the form as a normal close does, or a batch would leave one form
  // behind for each refused document.
  EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo, nullptr);
  // The next form starts attended.
  TImportacao& f = Abre(Documento(NFe), "NFE");
  // The test body set the flag and does not clear it, so false here shows that it was put back on
  // the way. A flag left on would make the next clerk's form run as part of a batch.
  EXPECT_FALSE(ModoMultiCTe);
  // Confere is true when the form comes through the registry, as in the first test, and false for
  // a form made by the fixture's Abre.
  EXPECT_FALSE(f.Confere);
}

TEST_F(CicloTest, ANewItemRowStartsWithItsRatesAtZero) {
  TImportacao& f = Carrega(Documento(NFe), "NFE");
  Item("AB-12", 1, "kg");
  for (const char* campo : {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
    EXPECT_DOUBLE_EQ(f.RxMemoryData.FieldByName(campo).AsFloat(), 0) << campo;
  // The format gives at least two integer digits and four decimals, so a rate of 1.65 shows as 01
  // before the decimal sign and 6500 after it.
  EXPECT_EQ(f.RxMemoryData.FieldByName("AliquotaPis").DisplayFormat, ",00.0000");
}

}  // namespace

#include "core/call_registry.h"
#include "core/rotinas_tela.h"
#include "platform/ui/user_input.h"
#include "receipt/U_Nota_Entrada_Novo.h"
#include "receipt/entradas_recepcao.h"

namespace {

// From the list: "XML Recebidos", the demo NF-e, "Importar".
TEST_F(CicloTest, TheListsImportReachesTheForm) {
  const std::string chave = "51261222904175000166550010001234561482130571";
  // The switch and the received document go in before the list is made, so the list can find them
  // when it loads. The $xml$ quoting lets the document keep its own quotes unescaped.
  server.exec(
      "UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 1;"
      "INSERT INTO norva_fis.mde_xmlnfe (chave, arquivo_xml, cnpj_destinatario, data_emissao, valor,"
      " situacao_sefaz) VALUES ('" +
      chave + "', $xml$" + Documento(NFe) + "$xml$, '03487152000159', current_date - 1, 11814.22, '1')");
  ComponentPtr<TF_Nota_Entrada_Novo> lista = MakeComponent<TF_Nota_Entrada_Novo>(nullptr);
  lista->Show();
  lista->PageControl1->SelectTab(lista->TabSheetXML);
  // Makes the document's row the current one, which the import button works on. Without the row
  // the click would prove nothing, hence the ASSERT.
  ASSERT_TRUE(lista->M_XMLRecebidos.Locate("CHAVE", Variant(chave)));
  ui.OnForm("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo")
      .Do([&](TForm& f) {
        auto& importacao = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(f);
        EXPECT_EQ(importacao.Owner(), lista.get());
        // The key carries the number as 000123456; the form holds it without the leading zeros.
        EXPECT_EQ(importacao.NumeroNota, "123456");
        EXPECT_DOUBLE_EQ(importacao.codFornec, 2004);
      })
      .Click("B_Sair");
  UserInput::Click(*lista->btnImportarXML);
  ui.Verify();
  Application->ProcessMessages();
  // Checked before the list is released: the list owns the form and would free it along with
  // itself, which would hide a form left alive.
  EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo, nullptr) << "the import form closed after its save";
  lista.reset();
  Application->ProcessMessages();
}

}  // namespace

namespace {

// From the list to the written note: the save hands it to the detail form's close step and
// opens it there; the import form is gone and a second save cannot happen. The document states
// a products total its items do not reach, so the close step finds the note divergent.
TEST_F(CicloTest, AFailingCloseStepKeepsTheNoteAndOpensItInTheDetailForm) {
  const std::string chave = "51261222904175000166550010001234561482130571";
  // The stated products total goes from 11000.00 to 11005.00 while the items stay as they are, a
  // gap of 5.00. The conversions give both materials a factor of 1 in three units, six rows in
  // all, so units do not stop the save; rows already there are kept.
  server.exec(
      "UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 1;"
      "INSERT INTO norva_fis.mde_xmlnfe (chave, arquivo_xml, cnpj_destinatario, data_emissao, valor,"
      " situacao_sefaz) VALUES ('" +
      chave + "', $xml$" + Documento(NFe, {{"<vProd>11000.00</vProd>", "<vProd>11005.00</vProd>"}}) +
      "$xml$, '03487152000159', current_date - 1, 11814.22, '1');"
      "INSERT INTO norva_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao)"
      " SELECT m, u, 1 FROM (VALUES (1401), (1403)) AS a (m), (VALUES ('KG'), ('UN'), ('PAR')) AS b (u)"
      " ON CONFLICT DO NOTHING");
  // Puts the receipt screens in the registry as well, since this path goes on to the note's detail
  // form.
  RegistraEntradas(EntradasRecepcao());
  ComponentPtr<TF_Nota_Entrada_Novo> lista = MakeComponent<TF_Nota_Entrada_Novo>(nullptr);
  lista->Show();
  lista->PageControl1->SelectTab(lista->TabSheetXML);
  ASSERT_TRUE(lista->M_XMLRecebidos.Locate("CHAVE", Variant(chave)));
  ui.OnForm("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo").Do([&](TForm& f) {
    auto& importacao = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(f);
    importacao.edt_Data->SetDate(Date());
    importacao.edt_DataEmi->SetDate(Date());
    importacao.edt_CategoriaEntrada->SetText("60001");
    // Setting the text from code does not leave the field, so its exit handler is called by hand,
    // as the clerk's Tab would do.
    importacao.edt_CategoriaEntradaExit(importacao.edt_CategoriaEntrada);
    TMemoryData& t = importacao.RxMemoryData;
    for (t.First(); !t.Eof(); t.Next()) {
      t.Edit();
      if (t.FieldByName("ProdutoPara").AsString().empty()) t.FieldByName("ProdutoPara").SetAsString("1401");
      // Edit again, because setting ProdutoPara may have run handlers that took the row out of
      // edit mode.
      t.Edit();
      // Fills just the fields the load left empty, so mappings it found stay as they are.
      for (auto [campo, valor] : {std::pair{"IcmsPara", "090"}, {"IpiPara", "049"}, {"CofinsPara", "070"}})
        if (t.FieldByName(campo).AsString().empty()) t.FieldByName(campo).SetAsString(valor);
      // The supplier's outgoing code becomes the incoming one: 6101 gives 2101, and the others
      // give 2102.
      if (t.FieldByName("CfopPara").AsString().empty())
        t.FieldByName("CfopPara").SetAsString(t.FieldByName("CfopDe").AsString() == "6101" ? "2101" : "2102");
      if (t.FieldByName("QuantidadeConvertida").IsNull() || t.FieldByName("QuantidadeConvertida").AsFloat() == 0)
        t.FieldByName("QuantidadeConvertida").SetAsFloat(t.FieldByName("ProdutoQtde").AsFloat());
      t.Post();
    }
    importacao.B_GravaClick(&importacao);
  });
  // The close step finds the note divergent: written all the same, opened for the clerk; the
  // box keeps the divergences under "Detalhes".
  ui.ExpectMessage("Documento 123456 - Importado com inconsistências!")
      .WithCaption("Atenção")
      .WithDetails(
          "Nota 123456 com divergências! Verifique a aba Conferência.\r"
          "Total das mercadorias dos itens difere do total de produtos e serviços da nota.")
      .Answer(mrOk);
  // Runs inside the same click, after the box above. The note must already be in the database,
  // once, and the list must stand on it while the detail form is open.
  ui.OnForm("F_Nota_Entrada_Detalhe_Novo")
      .Do([&](TForm&) {
        EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_mat.nota_entrada WHERE nota_entrada = '123456'"), "1");
        EXPECT_EQ(lista->Q_Nota_Entrada.FieldByName("NOTA_ENTRADA").AsString(), "123456");
        EXPECT_TRUE(NotaImportadaXML);
        EXPECT_TRUE(ImportadoComInconsistencia);
      })
      .Click("B_Sair");
  ui.ExpectMessage("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?").Answer(mrYes);
  // One click drives the whole chain set up above: import form, save, box, detail form and the
  // question on leaving. All the expectations therefore come before it.
  UserInput::Click(*lista->btnImportarXML);
  ui.Verify();
  Application->ProcessMessages();
  EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo, nullptr) << "the import form closed after its save";
  lista.reset();
  Application->ProcessMessages();
}

}  // namespace
