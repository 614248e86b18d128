// The conventional print of company 2 (no NF-e) on the demo: the printer's paper form on CUPS
// (a recording lpstat on PATH), the clerk's number confirmation, each typed note
// printed through its category's stored layout and marked printed, the stop at a category
// without a layout; the selection checks; the printer row of a document text.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocValidaNumeroNota.h"
#include "edoc/formularios_papel.h"

#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/os/tests/temp_folder.h"
#include "platform/report/document.h"
#include "platform/report/testing/report_capture.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace {

// Numeric parameters go in as doubles; the ids used here are far below 2^53, so they stay exact.
Variant N(double v) { return Variant(v); }

class ImpressaoConvencionalTest : public testing::Test {
protected:
  // The steps depend on each other: the demo rows are loaded, the connection is opened, lpstat is
  // put in place, and only then is the form made. A failed load is reported with ADD_FAILURE
  // because a constructor cannot use the fatal ASSERT macros, so construction goes on after it.
  ImpressaoConvencionalTest() {
    // The connection string holds blanks between its settings, so it is quoted to reach the script
    // as one argument. Only standard output is dropped; errors of the load still show in the test
    // log.
    const std::string demo = "bash '" RECV_SOURCE_DIR "/server/server' demo '" + server.conninfo() + "' >/dev/null";
    if (std::system(demo.c_str()) != 0) ADD_FAILURE() << "the demo rows did not load";
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    Escreve("lpstat",
            "case \"$1\" in -e) printf 'Matricial\\n' ;; -d) echo 'system default destination: Matricial' ;; esac\n");
    form = MakeComponent<TF_eDoc>(nullptr);
  }
  // Puts an executable shell script in the temporary folder. Without the execute permission the
  // search along PATH would pass over it and could reach a real program of the same name.
  void Escreve(const std::string& programa, const std::string& corpo) {
    WriteFile(pasta / programa, "#!/bin/sh\n" + corpo);
    std::filesystem::permissions(pasta / programa, std::filesystem::perms::owner_all);
  }
  // A load of company 2 with the demo's notes.
  void Carga(int carga, std::initializer_list<int> notas) {
    Executa("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO) VALUES (:R)", {{"R", N(carga)}});
    // The row's own key is derived from the note id, 86667 giving 886667, so a note can go into a
    // load by this helper only once per database.
    for (int id : notas)
      Executa(
          "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA, "
          "SEQUENCIAL_ROMANEIO) VALUES (:ID + 800000, :ID, 2, :R)",
          {{"ID", N(id)}, {"R", N(carga)}});
    // List 14 carries the load number to gerenciarRomaneio. It is emptied first so that a load
    // entered earlier does not stay beside the new one.
    LimpaClausulaIn(14);
    InsereClausulaIn(14, N(carga));
  }
  // Number and status of the three demo notes in one string, such as "4601:A 4602:A 4603:D", where
  // D is typed and A printed. One comparison then covers all three.
  std::string Situacoes() {
    return Texto(*Consulta("SELECT STRING_AGG(NUMERO_DOCUMENTO || ':' || SITUACAO, ' ' ORDER BY NUMERO_DOCUMENTO) S\n"
                           "  FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL BETWEEN 86667 AND 86669"),
                 "S");
  }

  // Declared first and so destroyed last: the connection and the form, declared further down, are
  // gone before the server is.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  TReportCapture captura;
  // Must stay above the two environment fields, whose initialisers already read its path.
  TTestFolder pasta;
  // The temporary folder comes first, so its lpstat hides the system's; the two system folders
  // stay for bash and the tools the scripts call.
  TScopedEnv path{"PATH", pasta.Path().string() + ":/usr/bin:/bin"};
  TScopedEnv config{"RECV_CONFIG_DIR", pasta.Path().string()};
  ComponentPtr<TF_eDoc> form;
};

}  // namespace

// On a load of three typed notes: the printer gets the 180 × 180 mm form; a wrong number keeps
// the confirmation open; the two notes of the category with a layout print through it and
// become printed; the third's category has none, so the run stops there and it stays typed.
// A second "Imprime" refuses the printed notes.
TEST_F(ImpressaoConvencionalTest, TypedNotesPrintThroughTheirCategorysLayoutUntilOneHasNone) {
  // 86667 and 86668 share the category with a layout; 86669 belongs to the one without.
  Carga(878901, {86667, 86668, 86669});
  // The whole dialogue is scripted before gerenciarRomaneio is called, since the forms open and
  // close inside that call. The second round selects the two printed notes together with the one
  // still typed, which is enough for a refusal.
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) { EXPECT_TRUE(form->Pnl_Impressao->Visible()); })
      .Click("b_SelecionarTodos")
      .Click("btnImprimeConvencional")
      .Click("b_SelecionarTodos")
      .Click("btnImprimeConvencional")
      .Close();
  // The number asked for is the lowest of the selected notes, 4601. The first try gives 4602,
  // which is also in the load, so belonging to the selection is not enough. The field is emptied
  // in between so that the second number stands alone in it.
  ui.OnForm("F_eDocValidaNumeroNota")
      .Type("Edit1", "4602")
      .Click("SpeedButton2")
      .Do([&](TForm& f) {
        EXPECT_TRUE(captura.PrintJobs.empty()) << "nothing printed before the number is right";
        static_cast<TF_eDocValidaNumeroNota&>(f).Edit1->SetText("");
      })
      .Type("Edit1", "4601")
      .Click("SpeedButton2");
  ui.ExpectMessage(
        "O Número de Documento informado (4602) não corresponde com a Sequencia correta de Numeração das "
        "Notas (4601). Por favor, verifique!")
      .OfType(mtError);
  ui.ExpectMessage("Layout não cadastrado na Categoria VENDA SEM LAYOUT! Por favor, verifique!").OfType(mtError);
  ui.ExpectMessage("Atenção! Somente é permitido imprimir Notas em Digitação!").OfType(mtWarning);
  form->gerenciarRomaneio();
  ui.Verify();
  // One job per printed note: neither the note without a layout nor the refused second round adds
  // one.
  ASSERT_EQ(captura.PrintJobs.size(), 2u);
  EXPECT_EQ(captura.PrintJobs[0].Title, "Nota Fiscal") << "the stored layout's page";
  EXPECT_EQ(Situacoes(), "4601:A 4602:A 4603:D");
  // The form is asked for by printer name after the run, so this sees what printing left set on
  // Matricial. The ASSERT keeps the empty optional from being read below.
  const std::optional<TFormularioPapel> formulario = FormularioSelecionado("Matricial");
  ASSERT_TRUE(formulario);
  EXPECT_EQ(formulario->Nome + " " + MidiaCups(*formulario), "Custom Custom.180x180mm");
}

// The note's report reads the shared statements: the header with the total in English words,
// one line per item with pieces and kilograms; it goes to the user's preferred printer.
TEST_F(ImpressaoConvencionalTest, TheLayoutPrintsTheNotesHeaderItemsAndTotalInWords) {
  // With one note in the load, its own number 4602 is the one to confirm.
  Carga(878902, {86668});
  // The user is the demo clerk, whose preference names the dispatch printer (with blanks).
  Executa("UPDATE NORVA_RH.FUNCIONARIO SET ID_ENTIDADE = 1007 WHERE UPPER(USERNAME) = UPPER(:U)",
          {{"U", Variant(Trim(UsuarioBanco()))}});
  // The blanks around the name are deliberate: the job below must carry "EXPEDICAO-HP" without
  // them.
  Executa("UPDATE NORVA.USUARIO_PREFERENCIAS SET IMPRESSORA = ' EXPEDICAO-HP ' WHERE ID_USUARIO_PREFERENCIAS = 87001");
  ui.OnForm("F_eDoc").Click("b_SelecionarTodos").Click("btnImprimeConvencional").Close();
  ui.OnForm("F_eDocValidaNumeroNota").Type("Edit1", "4602").Click("SpeedButton2");
  form->gerenciarRomaneio();
  ui.Verify();
  ASSERT_EQ(captura.PrintJobs.size(), 1u);
  EXPECT_EQ(captura.PrintJobs[0].PrinterName, "EXPEDICAO-HP");
  // The form keeps the report after printing, so it can be rendered again here and its text read.
  // A null report ends the test before it is used.
  ASSERT_TRUE(form->reportNota_);
  const TReportDocument documento = form->reportNota_->Render();
  ASSERT_EQ(documento.PageCount(), 1);
  const std::string texto = PageText(documento.Pages[0]);
  // Two number styles meet on the page: the item line writes kilograms with a decimal comma,
  // 64,56, while the total uses a point, 1840.00.
  for (const char* parte :
       {"4602", "AGROPECUÁRIA VALE DO ARAGUAIA LTDA", "4 UNID. CONTRAFILÉ BOVINO RESFRIADO 64,56 KG.", "1840.00",
        "one thousand eight hundred forty REAL and 00/100"})
    EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
}

// What the note's layout reads besides the note: the sales order, its load with the vehicle's
// brand, the carrier and the driver, the export order of the order's container, the VAT by
// rate (VAT included in the totals), the payment term and its longest instalment; the items'
// VAT bases by rate.
TEST_F(ImpressaoConvencionalTest, TheLayoutReadsTheOrderLoadCarrierExportVatAndPaymentTerm) {
  Carga(878904, {86668});
  Executa("INSERT INTO NORVA_VEN.CONDICAO_PAGAMENTO (CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (878920, '30/60')");
  // Two instalments, at 30 and 60 days, so that PRAZO_MAXIMO has to choose: 60 is expected.
  Executa(
      "INSERT INTO NORVA_VEN.PARCELA_CONDICAO (CODIGO_CONDICAO_PAGAMENTO, NUMERO, QUANTIDADE_DIAS)\n"
      "VALUES (878920, 1, 30), (878920, 2, 60)");
  // The order's key 878920 and its number 55120 differ, so a layout showing the key in place of
  // the number would fail.
  Executa(
      "INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_CONDICAO_PAGAMENTO, CODIGO_EMPRESA)\n"
      "VALUES (878920, 55120, 878920, 2)");
  Executa("UPDATE NORVA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = 878920 WHERE ID_NOTA_FISCAL = 86668");
  // The brand is three steps from the load: the vehicle leads to its asset, BEM, and the asset to
  // MARCA_BEM.
  Executa("INSERT INTO NORVA_FIS.MARCA_BEM (ID_MARCA_BEM, DESCRICAO) VALUES (878921, 'VOLVO')");
  Executa("INSERT INTO NORVA_FIS.BEM (ID_BEM, ID_MARCA_BEM) VALUES (878921, 878921)");
  Executa(
      "INSERT INTO NORVA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, ID_BEM, NUMERO_PLACA) VALUES (878921, 878921, "
      "'QTR4B17')");
  // Carga fills in only the load's key, so the vehicle, the driver and the carrier are added here.
  Executa(
      "UPDATE NORVA_VEN.ROMANEIO SET PLACA = 'QTR4B17', UF_PLACA = 'GO', CODIGO_VEICULO = 878921,\n"
      "  CODIGO_MOTORISTA = 87701, SEQUENCIAL_TRANSPORTADORA = 2001 WHERE SEQUENCIAL_ROMANEIO = 878904");
  // The note has no direct link to the export order. It is reached from the sales order through
  // the container, and the invoice hangs on the export order.
  Executa(
      "INSERT INTO NORVA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, TIPO, NAVIO, INCOTERMS)\n"
      "VALUES (878922, 2, 'EXPORTAÇÃO HONG KONG', 'FE', 'MSC ARIANE', 'FOB')");
  Executa(
      "INSERT INTO NORVA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER, ID_ORDEM_VENDA)\n"
      "VALUES (878922, 878920, 'MSKU1234565', 878922)");
  Executa(
      "INSERT INTO NORVA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (878922, 'EXP-118', 878922)");
  // The demo item of 1840.00 gets rate 10, and the two new items get 5 and no rate, so each VAT
  // column has exactly one item behind it.
  Executa("UPDATE NORVA_NFE.ITEM_NOTA SET ALIQUOTA_IVA = 10 WHERE ID_NOTA_FISCAL = 86668");
  Executa(
      "INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, DESCRICAO, UNIDADE_MEDIDA,\n"
      "  QUANTIDADE, QUANTIDADE_VOLUMES, VALOR_UNITARIO, TOTAL_ITEM, ALIQUOTA_IVA)\n"
      "VALUES (878923, 86668, 2, 'SAL GROSSO', 'KG', 10, 1, 21, 210, 5),\n"
      "       (878924, 86668, 3, 'EMBALAGEM', 'UN', 3, 0, 10, 30, NULL)");
  ui.OnForm("F_eDoc").Click("b_SelecionarTodos").Click("btnImprimeConvencional").Close();
  ui.OnForm("F_eDocValidaNumeroNota").Type("Edit1", "4602").Click("SpeedButton2");
  form->gerenciarRomaneio();
  ui.Verify();
  ASSERT_EQ(captura.PrintJobs.size(), 1u);
  TQuery& nota = form->Q_NotaFiscal;
  ASSERT_FALSE(nota.IsEmpty());
  // VAT is taken out of the total, not added to it: 1840 × 10 / 110 = 167.27 and 210 × 5 / 105 =
  // 10.00, together 177.27. The item with a NULL rate counts under rate 0, hence its 30.00 there.
  const std::pair<const char*, const char*> campos[] = {
      {"NUMERO_PEDIDO", "55120"},
      {"SEQUENCIAL_ROMANEIO", "878904"},
      {"PLACA_VEICULO", "QTR4B17"},
      {"UF_PLACA_VEICULO", "GO"},
      {"MARCA_VEICULO", "VOLVO"},
      {"NOME_TRANSPORTADORA", "TRANSPORTADORA RIO VERDE LTDA"},
      {"NOME_MOTORISTA", "JOSÉ CARLOS PEREIRA DA SILVA"},
      {"NAVIO", "MSC ARIANE"},
      {"INCOTERMS", "FOB"},
      {"NUMERO_CONTAINER", "MSKU1234565"},
      {"NUMERO_INVOICE", "EXP-118"},
      {"ID_BOLETIM_OCORRENCIA_DEV", ""},
      {"BASE_IVA_0", "30.00"},
      {"VALOR_IVA_0", "0.00"},
      {"BASE_IVA_5", "210.00"},
      {"VALOR_IVA_5", "10.00"},
      {"BASE_IVA_10", "1840.00"},
      {"VALOR_IVA_10", "167.27"},
      {"VALOR_TOTAL_IVA", "177.27"},
      {"CONDICAO_VENDA", "CREDITO"},
      {"PRAZO_MAXIMO", "60"},
  };
  for (const auto& [campo, valor] : campos) EXPECT_EQ(Texto(nota, campo), valor) << campo;
  // Only checked for presence, as the number itself comes from the demo's carrier row.
  EXPECT_FALSE(Vazio(nota, "CNPJ_TRANSPORTADORA"));
  std::string itens;
  TQuery& item = form->Q_ItemNota;
  // Starts again from the first item, so the result does not depend on where printing left the
  // cursor.
  for (item.First(); !item.Eof(); item.Next())
    itens += Texto(item, "NUMERO_ITEM") + ":" + Texto(item, "BASE_IVA_0") + "/" + Texto(item, "BASE_IVA_5") + "/" +
             Texto(item, "BASE_IVA_10") + " ";
  EXPECT_EQ(itens, "1:0.00/0.00/1840.00 2:0.00/210.00/0.00 3:30.00/0.00/0.00 ");

  // Without an order nor a payment condition the note is paid cash.
  Executa("UPDATE NORVA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = NULL WHERE ID_NOTA_FISCAL = 86668");
  // The sources of the previous print are removed before they are prepared again, so the fields
  // below come from the changed row. The reference nota stays good because the query is a member
  // of the form.
  form->removeFontesDadosNota();
  form->prepararDadosLayoutNota(86668);
  // The two blanks in a row are the empty order number and ship. Both go with the order, while the
  // plate remains because it comes from the load.
  EXPECT_EQ(Texto(nota, "CONDICAO_VENDA") + " " + Texto(nota, "PRAZO_MAXIMO") + " " + Texto(nota, "NUMERO_PEDIDO") +
                Texto(nota, "NAVIO") + " " + Texto(nota, "PLACA_VEICULO"),
            "CONTADO 0  QTR4B17");
}

// Fifty typed notes of a load print, each through the layout; fifty-one are refused before the
// confirmation opens.
TEST_F(ImpressaoConvencionalTest, FiftyNotesPrintAndFiftyOneAreRefusedBeforeTheConfirmation) {
  Executa("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO) VALUES (878903)");
  // Notes 878911 to 878961 get the numbers 5001 to 5051, all typed and in category 86667, which
  // has a layout.
  Executa(
      "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, SERIE, ESPECIE,\n"
      "  FORMA_EMISSAO, TIPO_DOCUMENTO, CATEGORIA, NOME_DEST, VALOR_TOTAL, DATA_CRIACAO)\n"
      "SELECT 878910 + N, 2, 'D', 5000 + N, '1', 'NF', 1, 1, 86667, 'CASA DE CARNES BOI GORDO LTDA', 100,\n"
      "       TIMESTAMP '2026-12-18 08:00:00' FROM GENERATE_SERIES(1, 51) N");
  Executa(
      "INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, DESCRICAO, UNIDADE_MEDIDA, "
      "QUANTIDADE,\n"
      "  QUANTIDADE_VOLUMES, VALOR_UNITARIO, TOTAL_ITEM)\n"
      "SELECT 878910 + N, 878910 + N, 1, 'ACÉM BOVINO CONGELADO', 'KG', 5, 1, 20, 100 FROM GENERATE_SERIES(1, 51) N");
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO)\n"
      "SELECT 878910 + N, 878910 + N, 2, 878903 FROM GENERATE_SERIES(1, 51) N");
  LimpaClausulaIn(14);
  InsereClausulaIn(14, N(878903));
  ui.OnForm("F_eDoc").Click("b_SelecionarTodos").Click("btnImprimeConvencional").Close();
  // Answering no to the offer of the first 50 keeps all 51 selected, which leads to the refusal.
  // No confirmation form is scripted for this run.
  ui.ExpectMessage("Deseja selecionar apenas as 50 primeiras NFe´s ?").Answer(mrNo);
  ui.ExpectMessage("Atenção! Envio não permitido, selecione no máximo 50 Notas").OfType(mtWarning);
  form->gerenciarRomaneio();
  ui.Verify();
  EXPECT_TRUE(captura.PrintJobs.empty());

  // Taking out the last note, number 5051, leaves exactly 50, with 5001 still the lowest and so
  // the number to confirm.
  Executa("UPDATE NORVA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = NULL WHERE ID_NOTA_FISCAL = 878961");
  LimpaClausulaIn(14);
  InsereClausulaIn(14, N(878903));
  // A second form, so the accepted run does not start from the rows and selection of the refused
  // one.
  ComponentPtr<TF_eDoc> outro = MakeComponent<TF_eDoc>(nullptr);
  ui.OnForm("F_eDoc").Click("b_SelecionarTodos").Click("btnImprimeConvencional").Close();
  ui.OnForm("F_eDocValidaNumeroNota").Type("Edit1", "5001").Click("SpeedButton2");
  outro->gerenciarRomaneio();
  ui.Verify();
  EXPECT_EQ(captura.PrintJobs.size(), 50u);
  // DISTINCT reduces the 50 notes to "A" only if no other status is left; one note still typed
  // would give "A D".
  EXPECT_EQ(Texto(*Consulta("SELECT STRING_AGG(DISTINCT SITUACAO, ' ') S FROM NORVA_NFE.NOTA_FISCAL\n"
                            " WHERE ID_NOTA_FISCAL BETWEEN 878911 AND 878960"),
                  "S"),
            "A");
}

// Nothing selected, 50 and 51 typed notes, a printed one among typed ones.
TEST_F(ImpressaoConvencionalTest, TheSelectionIsCheckedBeforeTheConfirmation) {
  for (int i = 1; i <= 51; ++i)
    Executa(
        "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO)\n"
        "VALUES (:ID, 2, 'D', :ID)",
        {{"ID", N(878900 + i)}});
  // A null impressa leaves every note typed, and a null mensagem means the selection is accepted.
  // 50 and 51 stand on either side of the limit.
  const struct {
    int notas;
    const char* impressa;
    const char* mensagem;
  } casos[] = {
      {0, nullptr, "Atenção! Selecione uma nota para prosseguir! "},
      {50, nullptr, nullptr},
      {51, nullptr, "Atenção! Envio não permitido, selecione no máximo 50 Notas"},
      {3, "A", "Atenção! Somente é permitido imprimir Notas em Digitação!"},
      {3, "C", "Atenção! Somente é permitido imprimir Notas em Digitação!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.notas);
    // The selection check reads the note ids from list 1, so it can be tested without opening the
    // form. Emptying the list first gives the case of 0 notes its empty selection.
    LimpaClausulaIn(1);
    for (int i = 1; i <= c.notas; ++i) InsereClausulaIn(1, N(878900 + i));
    // Resets all the notes for each case, so a status from the case before does not linger. Only
    // 878902, the second selected, takes the case's status; a check of the first note alone would
    // miss it.
    Executa(
        "UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = CASE WHEN ID_NOTA_FISCAL = 878902 THEN COALESCE(:S, 'D') "
        "ELSE 'D' END WHERE ID_NOTA_FISCAL > 878900",
        {{"S", c.impressa ? Variant(c.impressa) : Variant()}});
    if (c.mensagem) ui.ExpectMessage(c.mensagem).OfType(mtWarning);
    EXPECT_EQ(form->validaSelecaoImpressao(), c.mensagem == nullptr);
    ui.Verify();
  }
}

// The printer row only for a user who prints through the document server on a printer of
// their own.
TEST_F(ImpressaoConvencionalTest, TheDocumentTextNamesThePreferredPrinterOnlyWhenOneIsChosen) {
  // A null utiliza stands for a user without a preferences row. Each of the other refusals differs
  // from the accepted case in one value, so each condition is tested by itself.
  const struct {
    const char* nome;
    Variant utiliza;
    const char* impressora;
    int item;
    const char* linha;
  } casos[] = {
      {"no row", Variant(), nullptr, 1, nullptr},
      {"not through the server", N(0), "ZEBRA-EXPEDICAO", 1, nullptr},
      {"the server's default printer", N(1), "ZEBRA-EXPEDICAO", 0, nullptr},
      {"a printer chosen", N(1), "ZEBRA-EXPEDICAO", 1, "IMPRESSORA=ZEBRA-EXPEDICAO"},
      {"a blank printer", N(1), "   ", 1, nullptr},
  };
  // The order counts: index 0 is the server's default printer, which adds no row, and index 1 is a
  // printer of the user's own.
  TStringList impressoras;
  impressoras.Add("Impressora Padrão eDoc");
  impressoras.Add("ZEBRA-EXPEDICAO");
  form->ComboBoxImpressoras->SetItems(impressoras);
  int entidade = 878950;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // A new entity for each case, as the rows inserted earlier stay in the table; it also serves
    // as the row's key.
    ++entidade;
    if (!c.utiliza.IsNull())
      Executa(
          "INSERT INTO NORVA.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA,\n"
          "  ID_ENTIDADE) VALUES (:E, :U, :I, :E)",
          {{"E", N(entidade)}, {"U", c.utiliza}, {"I", Variant(c.impressora)}});
    // Closed before the parameter changes, so that opening it again reads this case's user.
    form->Q_UsuarioPreferencias.Close();
    form->Q_UsuarioPreferencias.ParamByName("ID_ENTIDADE").SetAsFloat(entidade);
    form->Q_UsuarioPreferencias.Open();
    form->ComboBoxImpressoras->SetItemIndex(c.item);
    TNFe nfe;
    // A row already in the text shows that the printer row is added after it and that, when there
    // is none to add, the text is left as it was.
    nfe.NFe.Add("NUMERO=4601");
    form->adicionaImpressoraTX2(nfe);
    EXPECT_EQ(nfe.NFe.Text(), c.linha ? "NUMERO=4601\n" + std::string(c.linha) + "\n" : std::string("NUMERO=4601\n"));
  }
}

// The English words of an amount, as the Spanish ones: groups of thousands, hyphenated tens,
// the currency's name and the cents over 100.
TEST_F(ImpressaoConvencionalTest, EnglishWordsOfAmounts) {
  // The amounts are text pasted into the SQL, so they reach the function as exact decimals and not
  // through a double. 2000300040.07 has an empty group of millions, which is left unsaid. -15.999
  // loses its sign and rounds to 16.00, so the carry must reach the words and not only the cents.
  const std::pair<const char*, const char*> casos[] = {
      {"0", "zero REAL and 00/100"},
      {"1", "one REAL and 00/100"},
      {"15.5", "fifteen REAL and 50/100"},
      {"21", "twenty-one REAL and 00/100"},
      {"100", "one hundred REAL and 00/100"},
      {"1001", "one thousand one REAL and 00/100"},
      {"1234.56", "one thousand two hundred thirty-four REAL and 56/100"},
      {"1000000", "one million REAL and 00/100"},
      {"2000300040.07", "two billion three hundred thousand forty REAL and 07/100"},
      {"-15.999", "sixteen REAL and 00/100"},
  };
  for (const auto& [valor, texto] : casos)
    EXPECT_EQ(server.scalar(std::string("SELECT norva.extenso_ingles(") + valor + ", 1)"), texto) << valor;
  // An unknown currency code drops only the name; the words and the cents remain.
  EXPECT_EQ(server.scalar("SELECT norva.extenso_ingles(10, 99)"), "ten and 00/100") << "a currency not registered";
}
