// The invoice print layouts on the demo: the key taken at insert, the description saved before
// the designer opens on the template stored under it, the designer's close questions, the
// manager's queries handed to the templates, the IVA voucher and its Spanish words, and the
// paper forms on CUPS (recording lpstat and lpoptions on PATH).
#include "edoc/U_LayoutNotaFiscal.h"
#include "edoc/U_LayoutNotaFiscalDetalhe.h"
#include "edoc/formularios_papel.h"

#include "core/rotinas_tela.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/os/tests/temp_folder.h"
#include "platform/ui/application.h"
#include "platform/ui/report_designer.h"
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/user_input.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Members are built in declaration order, then the constructor body loads the rows and shows the
// list. Destruction runs the other way: the form goes before the connection it uses, and the
// connection before the server.
class LayoutNotaFiscalTest : public testing::Test {
protected:
  // The rows are loaded by a shell run against this fixture's own server, before the connection
  // opens and the list is shown, so the list finds them. A failed load is recorded but does not
  // stop the constructor; the checks after it then fail for lack of rows.
  LayoutNotaFiscalTest() {
    const std::string demo = "bash '" RECV_SOURCE_DIR "/server/server' demo '" + server.conninfo() + "' >/dev/null";
    if (std::system(demo.c_str()) != 0) ADD_FAILURE() << "the demo rows did not load";
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    lista = MakeComponent<TF_LayoutNotaFiscal>(nullptr);
    lista->Show();
  }
  TF_LayoutNotaFiscalDetalhe& Editor() { return *lista->F_LayoutNotaFiscalDetalhe; }
  // The ASSERT returns only from this helper. When the key is not found the failure is recorded
  // and the calling test still goes on, with the list not on the wanted row.
  void VaiPara(double id) { ASSERT_TRUE(lista->Q_LayoutNotaFiscal.Locate("ID_LAYOUT_NOTA_FISCAL", Variant(id))); }
  std::string Layout(double id) {
    // Reads the table itself and not the form's dataset, so an edit still pending in the query
    // does not show here. The key goes through long because to_string of a double would write
    // 86302.000000.
    return server.scalar(
        "SELECT convert_from(layout, 'UTF8') FROM norva_fis.layout_nota_fiscal WHERE id_layout_nota_fiscal = " +
        std::to_string(static_cast<long>(id)));
  }
  // The designer's structure row of an element, by name.
  static void Escolhe(TForm& f, const std::string& elemento) {
    auto& designer = static_cast<TReportDesigner&>(f);
    // Elements are indented by four spaces under their band in the structure list, while the bands
    // themselves ("Cabeçalho", "Detalhe") are chosen without indent. The cast above is unchecked,
    // so the form must be the designer.
    UserInput::ChooseItem(*designer.lvEstrutura, "    " + elemento);
  }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_LayoutNotaFiscal> lista;
};

TEST_F(LayoutNotaFiscalTest, ANewLayoutTakesItsKeyAtInsert) {
  EXPECT_FALSE(lista->B_Localiza->Visible());
  EXPECT_FALSE(lista->B_Print->Visible());
  // The key the sequence gives next (the demo's layouts set it past theirs).
  const std::string chave = server.scalar("SELECT last_value + 1 FROM norva_fis.sq_layout_nota_fiscal");
  // The steps are queued here and run inside B_NovoClick below, once the editor opens. The key is
  // checked before anything is typed or saved, which shows that it comes with the insert and not
  // with the post.
  ui.OnForm("F_LayoutNotaFiscalDetalhe")
      .Do([&](TForm&) { EXPECT_EQ(Texto(lista->Q_LayoutNotaFiscal, "ID_LAYOUT_NOTA_FISCAL"), chave); })
      .Type("DBEditDescricao", "nota de remessa")
      .Click("B_Grava");
  lista->B_NovoClick(nullptr);
  // The description typed in lower case is stored in capitals, and the layout is still NULL
  // because the designer was never opened.
  EXPECT_EQ(server.scalar("SELECT id_layout_nota_fiscal || ' ' || descricao || ' ' || (layout IS NULL)"
                          " FROM norva_fis.layout_nota_fiscal WHERE id_layout_nota_fiscal = " +
                          chave),
            chave + " NOTA DE REMESSA true");
}

TEST_F(LayoutNotaFiscalTest, TheDescriptionIsSavedBeforeTheDesignerOpensOnTheTemplateUnderIt) {
  VaiPara(86301);
  // The two scripts nest: the click on B_AbrirArquivo opens ppDesigner, whose own steps run to its
  // close, and only then does B_Sair follow.
  ui.OnForm("F_LayoutNotaFiscalDetalhe")
      .Type("DBEditDescricao", "NOTA CONTÍNUA A")
      .Click("B_AbrirArquivo")
      .Click("B_Sair");
  ui.OnForm("ppDesigner")
      .Do([&](TForm& f) {
        // Asked of the server while the designer is still open, so the new description must have
        // been written before the opening and not by leaving the editor.
        EXPECT_EQ(
            server.scalar("SELECT descricao FROM norva_fis.layout_nota_fiscal WHERE id_layout_nota_fiscal = 86301"),
            "NOTA CONTÍNUA A");
        EXPECT_EQ(f.Caption(), "Gerador de Relatórios");
        EXPECT_EQ(f.WindowState(), wsMaximized);
        TppReport& r = *Editor().CurrentReport;
        EXPECT_EQ(r.Name, "NOTA CONTÍNUA A");
        EXPECT_EQ(r.HeaderBand().Elements().size(), 4u) << "the stored template";
        EXPECT_EQ(r.DataPipeline, &Editor().Q_NotaFiscal);
        EXPECT_EQ(Editor().Pipelines->Names(),
                  (std::vector<std::string>{"RBpp_NotaFiscal", "RBpp_ItemNota", "RBpp_Imprime_Comprovante_Retencao"}));
      })
      .Close();  // unchanged: no question
  lista->B_AlteraClick(nullptr);
  EXPECT_EQ(ui.OpenedForms(), (std::vector<std::string>{"F_LayoutNotaFiscalDetalhe", "ppDesigner"}));
}

TEST_F(LayoutNotaFiscalTest, AModifiedTemplateAsksCancelKeepsNoDropsYesSavesAndCommits) {
  VaiPara(86302);  // no template yet: an empty one under the description
  const std::string antes = Layout(86302);
  // The answers are used in the order queued. Cancel and No belong to the two closes of the first
  // designer visit, Yes to the single close of the second.
  ui.ExpectMessage("Deseja salvar as alterações?").Answer(mrCancel);
  ui.ExpectMessage("Deseja salvar as alterações?").Answer(mrNo);
  ui.ExpectMessage("Deseja salvar as alterações?").Answer(mrYes);
  ui.OnForm("F_LayoutNotaFiscalDetalhe").Click("B_AbrirArquivo").Click("B_AbrirArquivo").Click("B_Sair");
  ui.OnForm("ppDesigner")
      .Do([&](TForm& f) {
        auto& d = static_cast<TReportDesigner&>(f);
        EXPECT_TRUE(Editor().CurrentReport->HeaderBand().Elements().empty());
        EXPECT_EQ(Editor().CurrentReport->Name, "NOTA FISCAL SEM MODELO");
        // The band is chosen first so that the new text has a place to go. Adding it is the change
        // that makes the close ask its question.
        UserInput::ChooseItem(*d.lvEstrutura, "Cabeçalho");
      })
      .Click("btnNovoTexto")
      .Close()
      .Do([&](TForm& f) { EXPECT_TRUE(f.Visible()) << "Cancel keeps the designer open"; })
      .Close();
  ui.OnForm("ppDesigner")
      .Do([&](TForm& f) {
        // The second visit starts from what No left behind: the column is as read at the start,
        // and the header is empty again, without the text added in the first visit.
        EXPECT_EQ(Layout(86302), antes) << "No left the stored template";
        EXPECT_TRUE(Editor().CurrentReport->HeaderBand().Elements().empty()) << "reloaded";
        UserInput::ChooseItem(*static_cast<TReportDesigner&>(f).lvEstrutura, "Detalhe");
      })
      .Click("btnNovoCampo")
      .Do([&](TForm&) {})
      .Choose("cmbPipeline", "RBpp_ItemNota")
      .Type("cmbCampo", "DESCRICAO_ITEM")
      .Type("edtWidth", "120,5")
      .Click("btnAplicar")
      .Do([&](TForm& f) { Escolhe(f, "ppDBText1"); })
      .Close();
  lista->B_AlteraClick(nullptr);
  const std::string gravado = Layout(86302);
  EXPECT_NE(gravado.find("<recvReport version=\"1\" name=\"NOTA FISCAL SEM MODELO\">"), std::string::npos) << gravado;
  // The width typed as "120,5" with a decimal comma is stored as "120.5", so the file does not
  // depend on the screen's number format. Left, top and height were not typed and keep the values
  // the new field came with.
  EXPECT_NE(
      gravado.find("name=\"ppDBText1\" left=\"0\" top=\"0\" width=\"120.5\" height=\"5\" pipeline=\"RBpp_ItemNota\""
                   " field=\"DESCRICAO_ITEM\""),
      std::string::npos)
      << gravado;
  EXPECT_FALSE(dataBase.InTransaction());
}

TEST_F(LayoutNotaFiscalTest, AnEmptyDescriptionStopsTheOpening) {
  VaiPara(86302);
  ui.ExpectMessage("É necessário preencher o campo Descrição! Por favor, verifique!").OfType(mtError);
  ui.OnForm("F_LayoutNotaFiscalDetalhe")
      .Do([&](TForm&) {
        // The description is emptied through the dataset and posted there, so the check meets a
        // blank value in the current row. CancelUpdates after the click drops the change before
        // the editor is left.
        lista->Q_LayoutNotaFiscal.Edit();
        lista->Q_LayoutNotaFiscal.FieldByName("DESCRICAO").SetAsString("");
        lista->Q_LayoutNotaFiscal.Post();
      })
      .Click("B_AbrirArquivo")
      .Do([&](TForm&) { lista->Q_LayoutNotaFiscal.CancelUpdates(); })
      .Click("B_Sair");
  lista->B_AlteraClick(nullptr);
  // The designer is missing from the opened forms: the error box ended the click before the
  // opening.
  EXPECT_EQ(ui.OpenedForms(), (std::vector<std::string>{"F_LayoutNotaFiscalDetalhe"}));
}

TEST_F(LayoutNotaFiscalTest, TheTemplatesGetTheManagersQueriesAndTheVoucher) {
  VaiPara(86301);
  // Called directly, with no designer open: this call alone has to leave the queries with their
  // statements and typed parameters.
  Editor().AtualizaQuerysReport();
  TQuery& nota = Editor().Q_NotaFiscal;
  ASSERT_GE(nota.Params().Count(), 1);
  EXPECT_EQ(nota.Params()[0].Name, "id_nota_fiscal");
  EXPECT_EQ(nota.Params()[0].DataType, ftFloat);
  EXPECT_EQ(Editor().Q_ItemNota.Params()[0].DataType, ftFloat);
  // A key no note has: opening still makes the database check the whole statement, and an empty
  // result still carries its columns, which is all that is looked at here.
  nota.ParamByName("id_nota_fiscal").SetAsFloat(-1);
  nota.Open();  // the statement is sound on this database
  EXPECT_TRUE(nota.IsEmpty());
  EXPECT_NE(nota.FindField("VALOR_TOTAL_EXTENSO"), nullptr);
  Editor().Q_ItemNota.ParamByName("id_nota_fiscal").SetAsFloat(-1);
  Editor().Q_ItemNota.Open();
  EXPECT_NE(Editor().Q_ItemNota.FindField("DESCRICAO_ITEM"), nullptr);

  TQuery& voucher = Editor().Q_Imprime_Comprovante_Retencao;
  voucher.ParamByName("ID_RELACIONAMENTO_RETENCAO_IVA").SetAsFloat(86301);
  voucher.Open();
  // Both titles of the voucher come joined in one row, and the words and the symbol follow the
  // voucher's currency, here the dollar and not the real.
  EXPECT_EQ(
      Texto(voucher, "NUMERO_TITULOS") + "|" + Texto(voucher, "VALOR_TOTAL_EXTENSO") + "|" + Texto(voucher, "CIFRA"),
      "15230-1, 15230-3|seiscientos DÓLAR AMERICANO con 00/100|US$");
}

// An incoming note's layout reads the return bulletin of the goods-receipt note behind it and
// the bulletin's order, with the order's payment term; the outgoing columns stay empty.
TEST_F(LayoutNotaFiscalTest, AnIncomingNoteGivesItsReturnBulletinAndItsOrder) {
  // The chain the query has to follow: the receipt note 88001 has bulletin 86310, which points to
  // order 86310, whose term has one instalment of 28 days. The order's number, 7731, differs from
  // its key, so showing the key by mistake would be noticed.
  server.exec(
      "UPDATE norva_nfe.nota_fiscal SET categoria = 1502 WHERE id_nota_fiscal = 90551;"
      "UPDATE norva_nfe.item_nota SET aliquota_iva = 10 WHERE id_nota_fiscal = 90551;"
      "INSERT INTO norva_ven.condicao_pagamento (codigo_condicao_pagamento, descricao) VALUES (86310, '28 DIAS');"
      "INSERT INTO norva_ven.parcela_condicao (codigo_condicao_pagamento, numero, quantidade_dias) VALUES (86310, 1, "
      "28);"
      "INSERT INTO norva_ven.pedido (sequencial_pedido, numero_pedido, codigo_condicao_pagamento) VALUES (86310, 7731, "
      "86310);"
      "INSERT INTO norva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada, "
      "sequencial_pedido)"
      " VALUES (86310, 88001, 86310)");
  VaiPara(86301);
  Editor().AtualizaQuerysReport();
  TQuery& nota = Editor().Q_NotaFiscal;
  nota.ParamByName("id_nota_fiscal").SetAsFloat(90551);
  nota.Open();
  ASSERT_FALSE(nota.IsEmpty());
  EXPECT_EQ(Texto(nota, "ID_BOLETIM_OCORRENCIA_DEV") + " " + Texto(nota, "NUMERO_PEDIDO") + " " +
                Texto(nota, "CONDICAO_VENDA") + " " + Texto(nota, "PRAZO_MAXIMO") + " " + Texto(nota, "BASE_IVA_10") +
                " " + Texto(nota, "DESCRICAO_CATEGORIA"),
            "86310 7731 CREDITO 28 2350.00 COMPRA DE INSUMOS E EMBALAGENS");
  EXPECT_TRUE(Vazio(nota, "NOME_TRANSPORTADORA") && Vazio(nota, "SEQUENCIAL_ROMANEIO") && Vazio(nota, "NAVIO"));
}

TEST_F(LayoutNotaFiscalTest, SpanishWordsOfAmounts) {
  // The edges of the wording: "un" and "veintiún" are shortened before the noun, 100 alone is
  // "cien" but 101 starts with "ciento", and "de" comes before the currency only after round
  // millions. The value -15.999 is rounded to 16.00 and loses its sign.
  const std::pair<const char*, const char*> casos[] = {
      {"0", "cero REAL con 00/100"},
      {"0.5", "cero REAL con 50/100"},
      {"1", "un REAL con 00/100"},
      {"21", "veintiún REAL con 00/100"},
      {"100", "cien REAL con 00/100"},
      {"101.01", "ciento un REAL con 01/100"},
      {"1000", "mil REAL con 00/100"},
      {"1234.56", "mil doscientos treinta y cuatro REAL con 56/100"},
      {"21000", "veintiún mil REAL con 00/100"},
      {"1000000", "un millón de REAL con 00/100"},
      {"2500000", "dos millones quinientos mil REAL con 00/100"},
      {"1000000000", "mil millones de REAL con 00/100"},
      {"-15.999", "dieciséis REAL con 00/100"},
  };
  for (const auto& [valor, texto] : casos)
    EXPECT_EQ(server.scalar(std::string("SELECT norva.extenso_espanhol(") + valor + ", 1)"), texto) << valor;
  // An unknown currency code leaves out the name and its space; the amount is still written.
  EXPECT_EQ(server.scalar("SELECT norva.extenso_espanhol(10, 99)"), "diez con 00/100") << "a currency not registered";
}

// CUPS as recording programs: the printers lpstat lists, lpoptions answering as told.
class FormulariosPapelTest : public testing::Test {
protected:
  FormulariosPapelTest() { Programas("Epson\nLaser\n", "Laser", 0, 0); }
  // The last two arguments are exit codes of lpoptions, zero for success. The script tells the
  // calls apart by the third argument: "-p Laser" has none and ends with leitura, "-p Laser -o
  // media=..." ends with gravacao. Calling this again replaces both programs, but the log keeps
  // growing.
  void Programas(const std::string& impressoras, const std::string& padrao, int leitura, int gravacao) {
    Escreve("lpstat", "case \"$1\" in -e) printf '" + impressoras +
                          "' ;; -d) echo 'system default destination: " + padrao + "' ;; esac\n");
    Escreve("lpoptions", "printf '%s ' \"$@\" >> '" + (pasta / "lpoptions.log").string() + "'; echo >> '" +
                             (pasta / "lpoptions.log").string() +
                             "'\n"
                             "case \"$3\" in -o) exit " +
                             std::to_string(gravacao) + " ;; *) exit " + std::to_string(leitura) + " ;; esac\n");
  }
  void Escreve(const std::string& programa, const std::string& corpo) {
    WriteFile(pasta / programa, "#!/bin/sh\n" + corpo);
    std::filesystem::permissions(pasta / programa, std::filesystem::perms::owner_all);
  }
  std::string Formularios(const std::string& impressora) {
    std::string texto;
    for (const auto& f : FormulariosImpressora(impressora))
      texto += f.Nome + " " + std::to_string(f.Largura) + "x" + std::to_string(f.Altura) + ";";
    return texto;
  }

  // Must stay ahead of path and config, which are built from it. Its folder comes first on PATH,
  // so the recording programs are found before the system's. The form in lista is made before the
  // constructor body writes them.
  TTestFolder pasta;
  TScopedEnv path{"PATH", pasta.Path().string() + ":/usr/bin:/bin"};
  TScopedEnv config{"RECV_CONFIG_DIR", pasta.Path().string()};
  ComponentPtr<TF_LayoutNotaFiscal> lista = MakeComponent<TF_LayoutNotaFiscal>(nullptr);
};

TEST_F(FormulariosPapelTest, ACustomFormIsReplacedAndSelectedOnTheCurrentPrinter) {
  DefineFormularioPapel("Laser", {"Carta", 215900, 279400});
  DefineFormularioPapel("Laser", {"Ofício", 216000, 330000});
  // Centimetres here, thousandths of a millimetre in the stored form: 18 becomes 180000, which the
  // CUPS name shows as 180 mm.
  lista->SetCustomForm("Custom", 18, 18);
  int numero = 0;
  auto selecionado = FormularioSelecionado("Laser", &numero);
  ASSERT_TRUE(selecionado);
  EXPECT_EQ(selecionado->Largura, 180000);
  EXPECT_EQ(numero, 3) << "forms + 1";
  EXPECT_EQ(MidiaCups(*selecionado), "Custom.180x180mm");
  // The old Custom is removed and the new one added at the end, so the number is again the two
  // other forms plus one.
  lista->SetCustomForm("Custom", 21, 9);
  selecionado = FormularioSelecionado("Laser", &numero);
  EXPECT_EQ(numero, 3) << "the replaced form does not count";
  EXPECT_EQ(Formularios("Laser"), "Carta 215900x279400;Ofício 216000x330000;Custom 210000x90000;");
  EXPECT_EQ(MidiaCups({"x", 215900, 279400}), "Custom.215.9x279.4mm");
  EXPECT_EQ(Formularios("Epson"), "") << "only the current printer";

  // The default named is not among the listed printers, so the form goes to Epson, the first in
  // the list.
  Programas("Epson\n", "nenhuma", 0, 0);  // no default: the first listed
  lista->SetCustomForm("Custom", 18, 18);
  EXPECT_EQ(Formularios("Epson"), "Custom 180000x180000;");
  Programas("", "", 0, 0);  // no printer: nothing
  // Without a printer this call changes nothing and raises nothing, while SetFormToPrinter raises
  // an exception in the same situation.
  lista->SetCustomForm("Outro", 10, 10);
  EXPECT_EQ(Formularios("Epson") + Formularios("Laser"),
            "Custom 180000x180000;Carta 215900x279400;Ofício 216000x330000;Custom 210000x90000;");
}

TEST_F(FormulariosPapelTest, TheFormBecomesThePrintersDefaultOrTheStepThatFailedIsNamed) {
  lista->SetCustomForm("Custom", 18, 18);
  lista->SetFormToPrinter("Custom");
  // One call reads the printer's options and a second sets the medium. This is checked before the
  // cases below, whose calls add to the same log.
  EXPECT_EQ(ReadFile(pasta / "lpoptions.log"), "-p Laser \n-p Laser -o media=Custom.180x180mm \n");

  struct Caso {
    std::string impressoras;
    int leitura, gravacao;
    std::string formulario, mensagem;
  };
  // Each case gets one step further than the one before: no printer, the reading fails, the form
  // name is not defined on the printer, the writing fails. Custom stays defined on Laser from the
  // start of the test, so only "A4" is unknown.
  const Caso casos[] = {
      {"", 0, 0, "Custom", "OpenPrinter() failed."},
      {"Laser\n", 1, 0, "Custom", "Falha no GetPrinter!"},
      {"Laser\n", 0, 0, "A4", "Falha no segundo GetPrinter()."},
      {"Laser\n", 0, 1, "Custom", "Falha no WinSpool.SetPrinter()."},
  };
  for (const Caso& c : casos) {
    Programas(c.impressoras, "Laser", c.leitura, c.gravacao);
    try {
      lista->SetFormToPrinter(c.formulario);
      // Reached only when no exception came. The failure is recorded without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << c.mensagem;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.mensagem);
    }
  }
}

}  // namespace
