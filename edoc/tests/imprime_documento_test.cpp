// The document-model printer on the demo models: the user's groups deciding which models open,
// the parameter boxes laid out row by row, their lookups (the list one through the IN-list
// table), the report model previewed and printed with its data, and the word-processor models
// filled copy by copy with a recording office program and printer queue on PATH.
#include "edoc/U_ImprimeDocumento.h"

#include "core/call_registry.h"
#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_Preview.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/office/document_merge.h"
#include "platform/os/tests/temp_folder.h"
#include "platform/report/testing/report_capture.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/user_input.h"
#include "platform/ui/value_edits.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

void RegistraEntradasEdoc();

namespace {

class ImprimeDocumentoTest : public testing::Test {
protected:
  ImprimeDocumentoTest() {
    const std::string demo = "bash '" RECV_SOURCE_DIR "/server/server' demo '" + server.conninfo() + "' >/dev/null";
    if (std::system(demo.c_str()) != 0) ADD_FAILURE() << "the demo rows did not load";
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
    form = MakeComponent<TF_ImprimeDocumento>(nullptr);
    form->Show();
  }
  ~ImprimeDocumentoTest() override { form.reset(); }

  void Programa(const std::string& nome, const std::string& corpo) {
    std::ofstream(pasta.Path() / nome) << "#!/bin/sh\n" << corpo;
    std::filesystem::permissions(pasta.Path() / nome, std::filesystem::perms::owner_all);
  }
  // The office program writes a small PDF beside the copy it converts and logs its arguments.
  void OfficeGravador() {
    Programa("soffice", "echo \"$@\" >> '" + (pasta.Path() / "soffice.log").string() +
                            "'\nfor a; do f=$a; done\nprintf '%%PDF-1.4 x' > \"${f%.*}.pdf\"\n");
  }
  void Escolhe(const std::string& modelo) {
    UserInput::Type(*form->edtDocumento, modelo);
    UserInput::PressKey(*form, VK_RETURN);
  }
  template <class T>
  T* Caixa(const std::string& nome) {
    return form->gbParametros->Find<T>(nome);
  }
  std::string Clausula(int chave) {
    // Read on the module's own session, where the lines were written.
    auto q = Consulta(
        "SELECT coalesce(string_agg(caracter, ',' ORDER BY caracter), '') L FROM norva.clausula_in WHERE chave = :C",
        {{"C", Variant(static_cast<double>(chave))}});
    return Texto(*q, "L");
  }
  static std::string Conteudo(const std::filesystem::path& arquivo, const char* parte) {
    int erro = 0;
    zip_t* zip = zip_open(arquivo.c_str(), ZIP_RDONLY, &erro);
    if (!zip) return {};
    zip_stat_t info;
    zip_stat(zip, parte, 0, &info);
    std::string bytes(info.size, '\0');
    zip_file_t* f = zip_fopen(zip, parte, 0);
    zip_fread(f, bytes.data(), bytes.size());
    zip_fclose(f);
    zip_discard(zip);
    return bytes;
  }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  TTestFolder pasta;
  TScopedEnv path{"PATH", pasta.Path().string() + ":/usr/bin:/bin"};
  TScopedEnv programa{"RECV_OFFICE_PROGRAM", std::nullopt};
  TScopedEnv espera{"RECV_PRINT_QUEUE_WAIT_S", std::string("2")};
  ComponentPtr<TF_ImprimeDocumento> form;
};

TEST_F(ImprimeDocumentoTest, OnlyModelsOfTheUsersDocumentGroupsOpen) {
  ui.ExpectMessage("Atenção! Documento não localizado. Por favor verifique.").OfType(mtWarning);
  Escolhe("86304");
  ui.Verify();
  EXPECT_EQ(form->gbParametros->ComponentCount(), 0);
  EXPECT_EQ(form->lblDocumento->Caption(), "<Nenhum>");
  // The search offers the user's models only.
  ui.OnForm("F_PesquisaGlobal5")
      .Do([](TForm&) {
        std::vector<std::string> modelos;
        for (TQuery& q = F_PesquisaGlobal5->Query; !q.Eof(); q.Next()) modelos.push_back(q.Fields(0).AsString());
        std::sort(modelos.begin(), modelos.end());
        EXPECT_EQ(modelos, (std::vector<std::string>{"86301", "86302", "86303", "86311", "86312"}));
        ASSERT_TRUE(F_PesquisaGlobal5->Query.Locate("Código", Variant(86303.0)));
      })
      .Click("B_OK");
  form->btnDocumentoClick(nullptr);
  ui.Verify();
  EXPECT_EQ(form->lblDocumento->Caption(), "DECLARAÇÃO DE ENTREGA");
  EXPECT_NE(Caixa<TEdit>("ID_ENTIDADE"), nullptr);
}

// Tab and Enter leave the number box at once, the dialog still without boxes.
TEST_F(ImprimeDocumentoTest, TabOrEnterLoadsTheModel) {
  for (Word tecla : {VK_TAB, VK_RETURN}) {
    form->edtDocumento->SetText("");
    form->edtDocumentoExit(form->edtDocumento);
    UserInput::Type(*form->edtDocumento, "86302");
    UserInput::PressKey(*form, tecla);
    EXPECT_EQ(form->lblDocumento->Caption(), "TERMO DE RESPONSABILIDADE") << tecla;
    EXPECT_NE(Caixa<TMemo>("ENTIDADES"), nullptr) << tecla;
  }
}

// One row per parameter, 25 pixels each, a list taking 50; the internal parameter has no box.
TEST_F(ImprimeDocumentoTest, TheBoxesAreLaidOutRowByRow) {
  server.exec(
      "UPDATE norva.modelo_documento_parametro SET pesquisa_descricao = 1, id_modelo_documento_query = 86303"
      " WHERE id_modelo_documento = 86301 AND nome = 'NOME'");
  Escolhe("86301");
  struct Caso {
    std::string nome;
    int left, top, width, height;
  };
  for (const Caso& c : std::vector<Caso>{{"lblNOME", 2, 28, 100, -1},
                                         {"NOME", 104, 25, 200, -1},
                                         {"psqNOME", 306, 25, -1, -1},
                                         {"lblPsqNOME", 331, 28, -1, -1},
                                         {"lblID_ENTIDADE_INICIAL", 2, 53, 100, -1},
                                         {"ID_ENTIDADE_INICIAL", 104, 50, 80, -1},
                                         {"psqID_ENTIDADE_INICIAL", 186, 50, -1, -1},
                                         {"lblPsqID_ENTIDADE_INICIAL", 211, 53, -1, -1},
                                         {"DATA_EMISSAO", 104, 75, 100, -1},
                                         {"ENTIDADES", 104, 100, 200, 50},
                                         {"psqENTIDADES", 306, 100, -1, -1}}) {
    auto* controle = form->gbParametros->Find<TControl>(c.nome);
    ASSERT_NE(controle, nullptr) << c.nome;
    EXPECT_EQ(controle->Left(), c.left) << c.nome;
    EXPECT_EQ(controle->Top(), c.top) << c.nome;
    if (c.width >= 0) {
      EXPECT_EQ(controle->Width(), c.width) << c.nome;
    }
    if (c.height >= 0) {
      EXPECT_EQ(controle->Height(), c.height) << c.nome;
    }
  }
  EXPECT_EQ(form->gbParametros->Find<TControl>("ENTIDADES")->Tag(), 4);
  EXPECT_EQ(form->gbParametros->FindComponent("CODIGO_EMPRESA"), nullptr) << "internal";
  EXPECT_EQ(form->gbParametros->FindComponent("lblPsqENTIDADES"), nullptr) << "a list has no description";
  EXPECT_EQ(Caixa<TEdit>("ID_ENTIDADE_INICIAL")->Text(), "1001");
  EXPECT_EQ(Caixa<TDateEdit>("DATA_EMISSAO")->Date(), Date());
  EXPECT_EQ(form->gbParametros->Height(), 25 + 4 * 25 + 28);
  EXPECT_EQ(form->Height(), 145 + 4 * 25 + 28);
  // The same number again keeps the boxes; another one rebuilds them; none clears them.
  TComponent* nome = Caixa<TEdit>("NOME");
  Escolhe("86301");
  EXPECT_EQ(Caixa<TEdit>("NOME"), nome);
  Escolhe("86302");
  EXPECT_EQ(Caixa<TEdit>("NOME"), nullptr);
  EXPECT_NE(Caixa<TMemo>("ENTIDADES"), nullptr);
  Escolhe("");
  EXPECT_EQ(form->gbParametros->ComponentCount(), 0);
  EXPECT_EQ(form->Height(), 145);
}

// F3 in a text box chooses its code and shows the description; in a list box it appends the
// code chosen among those the lookup offers, after writing the list's lines under its order.
TEST_F(ImprimeDocumentoTest, LookupsFillTheBoxes) {
  Escolhe("86301");
  ui.OnForm("F_PesquisaGlobal5")
      .Do([](TForm&) { ASSERT_TRUE(F_PesquisaGlobal5->Query.Locate("Código", Variant(1003.0))); })
      .Click("B_OK");
  UserInput::Focus(*Caixa<TEdit>("ID_ENTIDADE_INICIAL"));
  UserInput::PressKey(*form, VK_F3);
  ui.Verify();
  EXPECT_EQ(Caixa<TEdit>("ID_ENTIDADE_INICIAL")->Text(), "1003");
  const std::string nome1003 = server.scalar("SELECT nome FROM norva_ven.entidade WHERE id_entidade = 1003");
  EXPECT_EQ(form->gbParametros->Find<TLabel>("lblPsqID_ENTIDADE_INICIAL")->Caption(), nome1003);
  // A code typed by hand is looked up on exit; one of no row clears the description.
  UserInput::Type(*Caixa<TEdit>("ID_ENTIDADE_INICIAL"), "99999");
  UserInput::Focus(*Caixa<TEdit>("NOME"));
  EXPECT_EQ(form->gbParametros->Find<TLabel>("lblPsqID_ENTIDADE_INICIAL")->Caption(), "");
  Caixa<TEdit>("ID_ENTIDADE_INICIAL")->SetText("1004");

  Caixa<TMemo>("ENTIDADES")->SetText("1005\r\n1006\r\n1007");
  ui.OnForm("F_PesquisaGlobal5")
      .Do([&](TForm&) {
        // Three lines under order 4; the lookup read the initial entity's box and left them out.
        EXPECT_EQ(Clausula(4), "1005,1006,1007");
        std::vector<std::string> codigos;
        for (TQuery& q = F_PesquisaGlobal5->Query; !q.Eof(); q.Next()) codigos.push_back(q.Fields(0).AsString());
        std::sort(codigos.begin(), codigos.end());
        const std::string esperados = server.scalar(
            "SELECT string_agg(id_entidade::text, ',' ORDER BY id_entidade::text) FROM norva_ven.entidade"
            " WHERE id_entidade >= 1004 AND id_entidade NOT IN (1005, 1006, 1007)");
        std::string lidos;
        for (const auto& c : codigos) lidos += (lidos.empty() ? "" : ",") + c;
        EXPECT_EQ(lidos, esperados);
        EXPECT_EQ(codigos.front(), "1004");
        EXPECT_EQ(F_PesquisaGlobal5->ComboOperador->Text(), "Contendo");
      })
      .Click("B_OK");
  UserInput::Focus(*Caixa<TMemo>("ENTIDADES"));
  UserInput::PressKey(*form, VK_F3);
  ui.Verify();
  EXPECT_EQ(Caixa<TMemo>("ENTIDADES")->Lines().Count(), 4);
  EXPECT_EQ(Caixa<TMemo>("ENTIDADES")->Lines()[3], "1004");
  EXPECT_EQ(F_PesquisaGlobal5->ValoresSQL.Count(), 0);
}

// The report model previewed on its master and detail queries, the boxes' values reaching
// them: a name as text, a number typed as text, the date, the list through the IN-list table.
TEST_F(ImprimeDocumentoTest, TheReportModelPreviewsAndPrintsWithTheBoxesValues) {
  TReportCapture captura;
  ui.ExpectMessage("Informe um modelo antes !!!").WithCaption(".:: Advertência ::.").OfType(mtWarning);
  form->B_Visualiza->Click();
  ui.Verify();
  Escolhe("86301");
  Caixa<TEdit>("ID_ENTIDADE_INICIAL")->SetText("1002");
  Caixa<TDateEdit>("DATA_EMISSAO")->SetDate(EncodeDate(2026, 12, 1));
  Caixa<TMemo>("ENTIDADES")->SetText("1002\r\n1004\r\n1005");
  std::vector<std::string> nomes;
  ui.OnForm("F_Preview")
      .Do([&](TForm& f) {
        const TReportDocument& doc = static_cast<TF_Preview&>(f).Documento();
        ASSERT_GE(doc.Pages.size(), 1u);
        for (const auto& pagina : doc.Pages)
          for (const auto& item : pagina.Items)
            if (const auto* texto = std::get_if<TDocText>(&item)) nomes.push_back(texto->Text);
      })
      .Click("B_Sair");
  form->B_Visualiza->Click();
  ui.Verify();
  auto tem = [&](const std::string& texto) { return std::find(nomes.begin(), nomes.end(), texto) != nomes.end(); };
  EXPECT_TRUE(tem("FICHA DE ENTIDADES"));
  EXPECT_TRUE(tem("01/12/2026"));
  EXPECT_TRUE(tem(server.scalar("SELECT nome FROM norva_ven.entidade WHERE id_entidade = 1004")));
  EXPECT_FALSE(tem(server.scalar("SELECT nome FROM norva_ven.entidade WHERE id_entidade = 1003"))) << "not listed";
  EXPECT_TRUE(tem("cobranca@embalagensplanalto.com.br")) << "the detail query";
  EXPECT_FALSE(tem("financeiro@valedoaraguaia.com.br")) << "entity 1001 is out of the list";
  // Each entity's e-mails print under it, before the next entity.
  auto posicao = [&](const std::string& texto) { return std::find(nomes.begin(), nomes.end(), texto) - nomes.begin(); };
  auto nome = [&](int entidade) {
    return server.scalar("SELECT nome FROM norva_ven.entidade WHERE id_entidade = " + std::to_string(entidade));
  };
  const auto e1002 = posicao(nome(1002)), e1004 = posicao(nome(1004)), e1005 = posicao(nome(1005));
  for (const char* email : {"vendas@embalagensplanalto.com.br", "cobranca@embalagensplanalto.com.br"}) {
    EXPECT_GT(posicao(email), e1002) << email;
    EXPECT_LT(posicao(email), e1004) << email;
  }
  EXPECT_GT(posicao("comercial@quimicasantaluzia.com.br"), e1004);
  EXPECT_LT(posicao("comercial@quimicasantaluzia.com.br"), e1005);
  EXPECT_EQ(form->FonteDados("Entidade"), nullptr) << "released after the run";
  // The print dialog first: cancelled, nothing prints; confirmed, the copies it chose.
  ui.ExpectDialog().Cancel();
  form->B_Imprime->Click();
  EXPECT_TRUE(captura.PrintJobs.empty());
  ui.ExpectDialog().Do([&](TCommonDialog& d) {
    auto& impressao = dynamic_cast<TPrintDialog&>(d);
    EXPECT_EQ(impressao.MinPage(), 1);
    EXPECT_GE(impressao.MaxPage(), 1);
    impressao.SetCopies(2);
    return true;
  });
  form->B_Imprime->Click();
  ui.Verify();
  ASSERT_EQ(captura.PrintJobs.size(), 1u);
  EXPECT_EQ(captura.PrintJobs[0].Title, "Ficha de Entidades");
  EXPECT_EQ(captura.PrintJobs[0].Copies, 2);
}

TEST_F(ImprimeDocumentoTest, AModelWithoutItsRowIsRefused) {
  Escolhe("86301");
  server.exec("DELETE FROM norva.modelo_documento WHERE id_modelo_documento = 86301");
  ui.ExpectMessage("Problemas ao buscar o modelo. Verifique o cadastro de modelos!")
      .WithCaption(".:: Advertência ::.")
      .OfType(mtError);
  form->B_Imprime->Click();
  ui.Verify();
}

// Without the office program nothing happens but the message; with it a DOCX model gives a
// filled copy per listed entity, each converted and printed, and the ODT model one copy.
TEST_F(ImprimeDocumentoTest, OfficeModelsGiveOneFilledCopyPerRow) {
  TReportCapture captura;
  TScopedEnv semPath("PATH", pasta.Path().string());
  Escolhe("86302");
  Caixa<TMemo>("ENTIDADES")->SetText("1001\r\n1002\r\n1004");
  ui.ExpectMessage(
        "Não existe nenhum Software necessário para visualizar o documento!\r"
        "Verifique a instalação do Microsoft Office ou OpenOffice")
      .OfType(mtError);
  form->B_Visualiza->Click();
  ui.Verify();

  OfficeGravador();
  Programa("lpstat", "exit 0\n");
  ui.ExpectMessage("Processo Concluído!").WithCaption(".:: Aviso ::.").OfType(mtInformation);
  form->B_Visualiza->Click();
  ui.Verify();
  ASSERT_EQ(form->DocOpenOffice.size(), 3u);
  const auto& copias = form->DocOpenOffice;
  EXPECT_EQ(copias[0].filename(), "termo_responsabilidade0.docx");
  EXPECT_EQ(copias[1].filename(), "termo_responsabilidade1.docx");
  EXPECT_EQ(copias[2].filename(), "termo_responsabilidade.docx");
  const std::string nome1002 = server.scalar("SELECT nome FROM norva_ven.entidade WHERE id_entidade = 1002");
  const std::string texto = Conteudo(copias[1], "word/document.xml");
  EXPECT_NE(texto.find(nome1002), std::string::npos) << texto;
  EXPECT_EQ(texto.find("&lt;&lt;"), std::string::npos) << "every tag filled, the split one too";

  captura.OnSetup = [](TPrinterSetupChoice& c) {
    c.PrinterName = "Expedicao";
    c.Copies = 2;
    return true;
  };
  ui.ExpectMessage("Processo Concluído!").WithCaption(".:: Aviso ::.");
  form->B_Imprime->Click();
  ui.Verify();
  ASSERT_EQ(captura.PrintJobs.size(), 3u);
  EXPECT_EQ(captura.PrintJobs[0].PrinterName, "Expedicao");
  EXPECT_EQ(captura.PrintJobs[0].Copies, 2);
  EXPECT_EQ(captura.PrintJobs[2].Pdf, "%PDF-1.4 x");
  EXPECT_TRUE(form->DocOpenOffice.empty()) << "closed after the print";

  // A PDF file chosen in place of a printer: each copy written beside the name chosen.
  const std::filesystem::path escolhido = pasta.Path() / "termo.pdf";
  captura.OnSetup = [&](TPrinterSetupChoice& c) {
    c.FileName = escolhido.string();
    return true;
  };
  captura.PrintJobs.clear();
  for (const char* nome : {"termo.pdf", "termo_2.pdf", "termo_3.pdf"})  // the clerk told where each went
    ui.ExpectMessage("Impressão gravada no arquivo " + (pasta.Path() / nome).string() + ".").OfType(mtInformation);
  ui.ExpectMessage("Processo Concluído!").WithCaption(".:: Aviso ::.");
  form->B_Imprime->Click();
  ui.Verify();
  EXPECT_TRUE(captura.PrintJobs.empty()) << "no printer asked";
  for (const char* nome : {"termo.pdf", "termo_2.pdf", "termo_3.pdf"}) {
    std::ifstream pdf(pasta.Path() / nome, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(pdf), {}), "%PDF-1.4 x") << nome;
  }

  // The ODT model, without the dialog on screen: one copy, its tags filled.
  TParams params;
  params.Add("ID_ENTIDADE").SetAsString("1004");
  params.Add("DATA_ENTREGA").SetAsDateTime(EncodeDate(2026, 11, 30));
  params.Add("OUTRO").SetAsString("ignorado");
  ui.ExpectMessage("Processo Concluído!");
  form->VisualizaDocumentoSemTela(86303, params, form->B_Imprime);
  ui.Verify();
  ASSERT_EQ(form->DocOpenOffice.size(), 1u);
  const std::string odt = Conteudo(form->DocOpenOffice[0], "content.xml");
  EXPECT_NE(odt.find("(UF " + server.scalar("SELECT uf FROM norva_ven.entidade WHERE id_entidade = 1004") + ")"),
            std::string::npos)
      << odt;
  EXPECT_NE(odt.find("30/11/2026"), std::string::npos) << odt;
  form->Close();
  EXPECT_TRUE(form->DocOpenOffice.empty());
}

// The preview shows the copies in the office program; a model stored as a binary .doc, or a
// model without its file, gives the access message and no copy.
TEST_F(ImprimeDocumentoTest, TheOfficePreviewShowsTheCopiesAndAnUnusableFileIsRefused) {
  OfficeGravador();
  Escolhe("86303");
  ui.ExpectMessage("Processo Concluído!");
  form->B_Visualiza->Click();
  ui.Verify();
  ASSERT_EQ(form->DocOpenOffice.size(), 1u);
  const std::string log = WaitForLines(pasta.Path() / "soffice.log");
  EXPECT_EQ(log.substr(0, log.find('\n')), form->DocOpenOffice[0].string());

  for (const char* nome : {"declaracao_entrega.doc", ""}) {
    server.exec(std::string("UPDATE norva.modelo_documento SET nome_arquivo = '") + nome +
                "' WHERE id_modelo_documento = 86303");
    ui.ExpectMessage(
          "Não foi possível acessar o modelo do OpenOffice.\r\n"
          "Verifique se existe layout do modelo cadastrado ou se o mesmo não está sendo visualizado!")
        .OfType(mtWarning);
    form->B_Visualiza->Click();
    ui.Verify();
    EXPECT_TRUE(form->DocOpenOffice.empty()) << nome;
  }
}

// The commitment term's call: the model and its list parameter printed without the form; only
// the print dialog asks.
TEST_F(ImprimeDocumentoTest, TheRegisteredCallPrintsWithAListParameter) {
  TReportCapture captura;
  RegistraEntradasEdoc();
  ui.ExpectDialog();
  ChamaEntrada("TF_ImprimeDocumento",
               {.ChaveNota = "86301", .Tipo = "ENTIDADES", .Documento = "1006\r\n1007", .Modal = true});
  EXPECT_EQ(Clausula(4), "1006,1007");
  ASSERT_EQ(captura.PrintJobs.size(), 1u);
}

}  // namespace
