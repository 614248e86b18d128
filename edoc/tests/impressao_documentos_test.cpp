// The trip papers of the CT-e on the demo trip 87901: which papers each CT-e has (the contract
// of a subcontracted trip with an outside carrier, the declaration the taker asks for, the
// freight letter, the fuel orders), the situation check over every listed CT-e, each model paper
// fed with its own CT-e, the declaration filled and printed through a recording office program
// and printer queue; and the clerk on the manager's trip page pressing "Documentos".
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocImpressaoDocumentos.h"
#include "edoc/testing/document_server_stub.h"

#include "core/clausula_in.h"
#include "core/impressao_boleto_edoc.h"
#include "core/rotinas_tela.h"
#include "framework/C_Preview.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/os/tests/temp_folder.h"
#include "platform/report/testing/report_capture.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

void RegistraEntradasEdoc();

namespace {

// The slip run's title statement as banking hands it to the manager at module load (the
// documents button reads the slip mode first): the open titles of the tab's notes.
constexpr const char* kTextoBoletos =
    "SELECT t.* FROM (SELECT T.SEQUENCIAL_TITULO_RECEBER, T.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT,\n"
    "       R.SEQUENCIAL_NOTA_SAIDA, R.SEQUENCIAL_NOTA_SAIDA NOTA_SAIDA, T.VALOR * (1 + :OPCAO_VALOR) VALOR,\n"
    "       CAST(:DATA_BASE AS DATE) DATA_BASE\n"
    "  FROM NORVA_FIN.TITULO_RECEBER T\n"
    "  JOIN NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
    " WHERE T.DATA_BAIXA IS NULL) t\n"
    " WHERE 1 = 1\n"
    "/*CRITERIO-00(I)*/ AND t.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 10) "
    "/*CRITERIO-00(F)*/\n"
    "/*CRITERIO-01(I)*/ AND t.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 9) "
    "/*CRITERIO-01(F)*/\n";

class ImpressaoDocumentosTest : public testing::Test {
protected:
  ImpressaoDocumentosTest() {
    const std::string demo = "bash '" RECV_SOURCE_DIR "/server/server' demo '" + server.conninfo() + "' >/dev/null";
    if (std::system(demo.c_str()) != 0) ADD_FAILURE() << "the demo rows did not load";
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    Programa("lpstat", "case \"$1\" in -e) echo Expedicao;; -d) echo 'system default destination: Expedicao';; esac\n");
  }

  void Programa(const std::string& nome, const std::string& corpo) {
    std::ofstream(pasta.Path() / nome) << "#!/bin/sh\n" << corpo;
    std::filesystem::permissions(pasta.Path() / nome, std::filesystem::perms::owner_all);
  }
  // The office program logs its arguments and writes a small PDF beside the copy it converts.
  void OfficeGravador() {
    Programa("soffice", "echo \"$@\" >> '" + (pasta.Path() / "soffice.log").string() +
                            "'\nfor a; do f=$a; done\nprintf '%%PDF-1.4 x' > \"${f%.*}.pdf\"\n");
  }
  std::string LogOffice() { return WaitForLines(pasta.Path() / "soffice.log"); }

  // The dialog opened on these CT-e under key 16, as the manager leaves them.
  ComponentPtr<TF_eDocImpressaoDocumentos> Dialogo(std::initializer_list<int> ctes) {
    LimpaClausulaIn(16);
    for (int id : ctes) InsereClausulaIn(16, Variant(static_cast<double>(id)));
    ComponentPtr<TF_eDocImpressaoDocumentos> form = MakeComponent<TF_eDocImpressaoDocumentos>(nullptr);
    form->Show();
    return form;
  }
  static std::string Papeis(TF_eDocImpressaoDocumentos& form) {
    std::string papeis;
    TQuery& q = form.ppQ_Reports;
    for (q.First(); !q.Eof(); q.Next())
      papeis += (papeis.empty() ? "" : " ") + Texto(q, "ID_CTE") + ":" + Texto(q, "TIPO");
    return papeis;
  }
  static void Marca(TF_eDocImpressaoDocumentos& form, bool contrato, bool declaracao, bool carta, bool abastecimento) {
    form.chkContrato->SetChecked(contrato);
    form.chkDeclaracao->SetChecked(declaracao);
    form.chkCartaFrete->SetChecked(carta);
    form.chkAbastecimento->SetChecked(abastecimento);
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
  // The texts of a previewed report, and the CT-e under key 17 while it showed.
  void PreviaContrato(std::string& textos, std::string& chave17) {
    ui.OnForm("F_Preview")
        .Do([&](TForm& f) {
          for (const auto& pagina : static_cast<TF_Preview&>(f).Documento().Pages) textos += PageText(pagina) + "\n";
          chave17 = Texto(*Consulta("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 17"), "NUMERO");
        })
        .Click("B_Sair");
  }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  TTestFolder pasta;
  TScopedEnv path{"PATH", pasta.Path().string() + ":/usr/bin:/bin"};
  TScopedEnv programa{"RECV_OFFICE_PROGRAM", std::nullopt};
  TScopedEnv espera{"RECV_PRINT_QUEUE_WAIT_S", std::string("2")};
  // The papers' copies in a temporary folder of this test's own: tests running side by side
  // write copies of the same name.
  TScopedEnv temporaria{"TMPDIR", pasta.Path().string()};
};

// The papers listed per CT-e and the boxes they enable; each case changes the demo and puts it
// back.
TEST_F(ImpressaoDocumentosTest, EachCTeListsThePapersItHas) {
  struct Caso {
    const char* nome;
    const char* muda;
    const char* desfaz;
    const char* papeis;
  };
  const Caso casos[] = {
      {"the demo's subcontracted CT-e", "", "", "87903:AB 87903:CA 87903:CO 87903:DE"},
      {"a trip not subcontracted", "UPDATE norva_fis.cte_viagem SET subcontratacao = 0 WHERE id_cte_viagem = 87901",
       "UPDATE norva_fis.cte_viagem SET subcontratacao = 1 WHERE id_cte_viagem = 87901", "87903:AB 87903:CA 87903:DE"},
      {"subcontracted to the firm's own carrier",
       "UPDATE norva_fis.cte SET subcontratado_id_entidade = 86201 WHERE id_cte = 87903",
       "UPDATE norva_fis.cte SET subcontratado_id_entidade = 1003 WHERE id_cte = 87903", "87903:AB 87903:DE"},
      {"replaced by another CT-e",
       "INSERT INTO norva_fis.cte (id_cte, codigo_empresa, tipo_cte, id_cte_substituido) VALUES (86399, 1, 3, 87903)",
       "DELETE FROM norva_fis.cte WHERE id_cte = 86399", "87903:AB 87903:CA 87903:CO"},
      {"taken by its shipper", "UPDATE norva_fis.cte SET tomador_papel = 0 WHERE id_cte = 87903",
       "UPDATE norva_fis.cte SET tomador_papel = 3 WHERE id_cte = 87903", "87903:AB 87903:CA 87903:CO"},
      {"a complement CT-e", "UPDATE norva_fis.cte SET tipo_cte = 1 WHERE id_cte = 87903",
       "UPDATE norva_fis.cte SET tipo_cte = 0 WHERE id_cte = 87903", "87903:AB"},
      {"models outside the user's groups",
       "UPDATE norva.modelo_documento SET id_grupo_documento_pasta = 86303 WHERE id_modelo_documento IN (86311, 86312)",
       "UPDATE norva.modelo_documento SET id_grupo_documento_pasta = 86301 WHERE id_modelo_documento IN (86311, 86312)",
       "87903:AB 87903:CA"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (*c.muda) server.exec(c.muda);
    auto form = Dialogo({87903});
    EXPECT_EQ(Papeis(*form), c.papeis);
    const std::string papeis = c.papeis;
    for (auto [caixa, tipo] : {std::pair{form->chkContrato, ":CO"},
                               {form->chkDeclaracao, ":DE"},
                               {form->chkCartaFrete, ":CA"},
                               {form->chkAbastecimento, ":AB"}}) {
      const bool listado = papeis.find(tipo) != std::string::npos;
      EXPECT_EQ(caixa->Enabled(), listado) << tipo;
      EXPECT_EQ(caixa->Checked(), listado) << tipo;
    }
    form->ppQ_Reports.Locate("TIPO", Variant("DE"));
    if (papeis.find(":DE") != std::string::npos) {
      EXPECT_EQ(Texto(form->ppQ_Reports, "NOME_ARQUIVO"), "declaracao_transporte-87903.odt");
    }
    form->Close();
    if (*c.desfaz) server.exec(c.desfaz);
  }
}

// Nothing ticked, or a listed CT-e of the normal mode not authorised (whatever its paper),
// produces nothing; a contingency CT-e passes. Two CT-e give two contracts, each read with its
// own CT-e under key 17.
TEST_F(ImpressaoDocumentosTest, EachContractIsFedWithItsOwnCTe) {
  auto form = Dialogo({87902, 87903});
  EXPECT_EQ(Papeis(*form), "87902:AB 87902:CO 87903:AB 87903:CA 87903:CO 87903:DE");
  Marca(*form, false, false, false, false);
  ui.ExpectMessage("É Necessário Informar um Tipo de Documento!").OfType(mtWarning);
  form->B_Visualiza->Click();
  ui.Verify();

  Marca(*form, true, false, false, false);
  ui.ExpectMessage("O CT-e 5502 Não esta com situação Autorizada! Por favor Verifique.").OfType(mtWarning);
  form->B_Visualiza->Click();
  ui.Verify();

  server.exec("UPDATE norva_fis.cte SET forma_emissao = 5 WHERE id_cte = 87902");
  form->Close();
  form = Dialogo({87902, 87903});
  Marca(*form, true, false, false, false);
  std::string primeiro, segundo, chave1, chave2;
  PreviaContrato(primeiro, chave1);
  PreviaContrato(segundo, chave2);
  ui.ExpectMessage("Processo Concluído!").WithCaption(".:: Aviso ::.").OfType(mtInformation);
  form->B_Visualiza->Click();
  ui.Verify();
  EXPECT_EQ(form->cont, 2);
  EXPECT_EQ(chave1, "87902");
  EXPECT_EQ(chave2, "87903");
  EXPECT_NE(primeiro.find("CONTRATO DE PRESTAÇÃO DE SERVIÇO DE TRANSPORTE"), std::string::npos) << primeiro;
  EXPECT_NE(primeiro.find("5502"), std::string::npos) << primeiro;
  for (const char* parte : {"5503", "TRANSPORTADORA RIO VERDE LTDA", "05.832.016/0001-84", "3.600,00", "800,00",
                            "Motoristas da viagem", "JOSE APARECIDO DA SILVA", "123.456.789-09"})
    EXPECT_NE(segundo.find(parte), std::string::npos) << parte << "\n" << segundo;
  EXPECT_EQ(form->FonteDados("Contrato"), nullptr) << "released after each paper";

  TReportCapture captura;
  ui.ExpectDialog();  // the print dialog of each contract
  ui.ExpectDialog();
  ui.ExpectMessage("Processo Concluído!");
  form->B_Imprime->Click();
  ui.Verify();
  EXPECT_EQ(captura.PrintJobs.size(), 2u);
}

// The declaration: without the office program its message and nothing else; with it a copy
// of its own for the CT-e, filled, opened for the preview; the print sends it as PDF, one copy,
// to the current printer.
TEST_F(ImpressaoDocumentosTest, TheDeclarationIsFilledForItsCTe) {
  {
    TScopedEnv semOffice("PATH", pasta.Path().string());
    auto form = Dialogo({87903});
    EXPECT_EQ(form->Software, "NENHUM");
    Marca(*form, false, true, false, false);
    ui.ExpectMessage(
          "Não existe nenhum Software necessário para visualizar o documento!\r"
          "Verifique a instalação do Microsoft Office ou OpenOffice")
        .OfType(mtError);
    ui.ExpectMessage("Processo Concluído!");
    form->B_Visualiza->Click();
    ui.Verify();
    EXPECT_TRUE(form->DocOpenOffice.empty());
  }
  OfficeGravador();
  auto form = Dialogo({87903});
  EXPECT_EQ(form->Software, "OPENOFFICE");
  Marca(*form, false, true, false, false);
  ui.ExpectMessage("Processo Concluído!");
  form->B_Visualiza->Click();
  ui.Verify();
  ASSERT_EQ(form->DocOpenOffice.size(), 1u);
  EXPECT_EQ(form->DocOpenOffice[0].filename(), "declaracao_transporte-87903.odt");
  const std::string texto = Conteudo(form->DocOpenOffice[0], "content.xml");
  for (const char* parte : {"FRIGORIFICO SERRA DOURADA LTDA", "CASA DE CARNES PAULISTA LTDA", "CARNE BOVINA CONGELADA",
                            "CT-e 5503 série 1"})
    EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
  EXPECT_NE(LogOffice().find(form->DocOpenOffice[0].string()), std::string::npos);

  TReportCapture captura;
  ui.ExpectMessage("Processo Concluído!");
  form->B_Imprime->Click();
  ui.Verify();
  ASSERT_EQ(captura.PrintJobs.size(), 1u);
  EXPECT_EQ(captura.PrintJobs[0].PrinterName, "Expedicao");
  EXPECT_EQ(captura.PrintJobs[0].Copies, 1);
  EXPECT_EQ(captura.PrintJobs[0].Pdf, "%PDF-1.4 x");
  EXPECT_TRUE(form->DocOpenOffice.empty()) << "closed after the print";
}

// The clerk on the trip page of the demo trip: "Documentos" with the two CT-e in typing marked
// is refused; with the authorised subcontracted CT-e marked, the contract, the declaration, the
// freight letter and the fuel orders are previewed; after the dialog the printed letter gets
// its goods-receipt note.
TEST_F(ImpressaoDocumentosTest, TheClerkPrintsTheTripPapersFromTheManager) {
  TDocumentServerStub stub;
  stub.DefineVencimentoCertificado("15/12/2099 23:59:59");
  stub.Start();
  Executa("UPDATE NORVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = :PORTA WHERE CODIGO_EMPRESA = 1",
          {{"PORTA", Variant(static_cast<double>(stub.Porta()))}});
  RegistraEntradasEdoc();
  TextoDadosBoletoEDoc = kTextoBoletos;
  struct Desfaz {
    ~Desfaz() { TextoDadosBoletoEDoc.clear(); }
  } desfaz;
  OfficeGravador();
  TReportCapture captura;
  LimpaClausulaIn(14);
  InsereClausulaIn(14, Variant(87901.0));
  ComponentPtr<TF_eDoc> form = MakeComponent<TF_eDoc>(nullptr);

  std::vector<std::string> caixas;
  auto lembraCaixas = [&](TForm& f) {
    std::string habilitadas;
    for (const char* nome : {"chkContrato", "chkDeclaracao", "chkCartaFrete", "chkAbastecimento"}) {
      auto* caixa = static_cast<TCheckBox*>(f.FindComponent(nome));
      if (caixa->Enabled() && caixa->Checked()) habilitadas += std::string(habilitadas.empty() ? "" : " ") + nome;
    }
    caixas.push_back(habilitadas);
  };
  // The CT-e 5501 and 5502 in typing come marked.
  ui.OnForm("F_eDoc")
      .Click("btnDocumentos")
      .ClickRow("DBTVViagem", 1)
      .ToggleCheck("DBTVViagem", "SEL")
      .ClickRow("DBTVViagem", 2)
      .ToggleCheck("DBTVViagem", "SEL")
      .ClickRow("DBTVViagem", 3)
      .ToggleCheck("DBTVViagem", "SEL")
      .Click("btnDocumentos")
      .Close();
  ui.OnForm("F_eDocImpressaoDocumentos").Do(lembraCaixas).Click("B_Visualiza").Close();
  ui.ExpectMessage("O CT-e 5501 Não esta com situação Autorizada! Por favor Verifique.").OfType(mtWarning);
  std::string contrato, chave17;
  ui.OnForm("F_eDocImpressaoDocumentos").Do(lembraCaixas).Click("B_Visualiza").Close();
  PreviaContrato(contrato, chave17);
  ui.ExpectMessage("Processo Concluído!").WithCaption(".:: Aviso ::.").OfType(mtInformation);
  form->gerenciarViagem();
  ui.Verify();

  ASSERT_EQ(caixas.size(), 2u);
  EXPECT_EQ(caixas[0], "chkContrato chkAbastecimento");
  EXPECT_EQ(caixas[1], "chkContrato chkDeclaracao chkCartaFrete chkAbastecimento");
  EXPECT_EQ(chave17, "87903");
  EXPECT_NE(contrato.find("TRANSPORTADORA RIO VERDE LTDA"), std::string::npos) << contrato;
  EXPECT_NE(LogOffice().find("declaracao_transporte-87903.odt"), std::string::npos);
  // The manager's own previews: the freight letter, then the fuel orders of the trip.
  ASSERT_EQ(captura.Previews.size(), 2u);
  const std::string carta = PageText(captura.Previews[0].Pages.at(0));
  EXPECT_NE(carta.find("REGISTRO NO CIOT: 123456789012"), std::string::npos) << carta;
  EXPECT_NE(carta.find("TRANSPORTADORA RIO VERDE LTDA"), std::string::npos) << carta;
  const std::string abastecimento = PageText(captura.Previews[1].Pages.at(0));
  for (const char* parte : {"ORDEM DE ABASTECIMENTO", "8790101", "COMPLETAR O TANQUE", "8790102", "300 LITROS"})
    EXPECT_NE(abastecimento.find(parte), std::string::npos) << parte << "\n" << abastecimento;
  EXPECT_EQ(abastecimento.find("8790103"), std::string::npos) << "the cancelled order";
  EXPECT_EQ(Consulta("SELECT COUNT(*) FROM NORVA_FIS.CTE_CARTA_FRETE_EMISSAO WHERE ID_CTE_CARTA_FRETE = 87901")
                ->Fields(0)
                .AsInteger(),
            1);
  EXPECT_EQ(Consulta("SELECT COUNT(*) FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CARTA_FRETE = 87901")
                ->Fields(0)
                .AsInteger(),
            1)
      << "the printed letter's goods-receipt note, made after the dialog";
  for (int chave : {16, 17})
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM NORVA.CLAUSULA_IN WHERE CHAVE = " + std::to_string(chave))
                  ->Fields(0)
                  .AsInteger(),
              1)
        << chave;
}

}  // namespace
