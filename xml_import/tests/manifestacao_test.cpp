// The list's manifestation dialog, manifestation history and XML export, reached through
// core's registry as the list's buttons reach them.
#include "xml_import/tests/importacao_fixture.h"

#include "xml_import/U_HistoricoManifesto.h"
#include "xml_import/U_Nota_Entrada_ExportarXml.h"
#include "xml_import/U_Notas_Destinadas_Mde.h"
#include "xml_import/entradas_importacao.h"

#include "core/call_registry.h"
#include "platform/ui/graphics.h"

#include <cstdlib>

using namespace xml_import_testing;

namespace {

// Digits 26 to 34 of an NF-e key are the note number, here 000048102, which is why the export
// tests look for note 48102.
constexpr const char* ChaveImportada = "52261207621438000136550010000481021104810219";  // note 2004, company 1
constexpr const char* ChaveEmbalagens = "52261211209347000165550020000093771220173403";

// The constructor registers the import entries that ChamaEntrada looks up by name, and the
// destructor takes them out again by name. An entry opened by a new test here needs its name in
// that list too.
class ManifestacaoTest : public ImportacaoXmlTest {
protected:
  ManifestacaoTest() { RegistraEntradasImportacaoXml(); }
  ~ManifestacaoTest() override {
    for (const char* nome : {"TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", "TF_Notas_Destinadas_Mde",
                             "TF_HistoricoManifesto", "TF_Nota_Entrada_ExportarXml"})
      RemoveEntrada(nome);
  }
};

// The dialog as the list reads it after its run, then frees it.
struct Resposta {
  // -1 stands for "not read": it matches neither a modal result the tests expect nor a list index,
  // so a dialog that never published itself also fails the caller's checks.
  int resultado = -1, evento = -1;
  std::string justificativa;
};
// Queue the ui steps before calling this, because the dialog runs inside ChamaEntrada. The two
// keys travel as one text split by CR LF, which the dialog shows as two memo lines.
Resposta Manifesta(const std::string& tipo) {
  TForm* dialogo =
      ChamaEntrada("TF_Notas_Destinadas_Mde",
                   {.Empresa = 1, .Tipo = tipo, .Documento = std::string(ChaveImportada) + "\r\n" + ChaveEmbalagens});
  Resposta r;
  EXPECT_TRUE(F_Notas_Destinadas_Mde) << "published while it lives";
  // EXPECT_TRUE does not stop the function, so the pointer is tested again before it is read. The
  // answers are copied into r here because the form is freed just below.
  if (F_Notas_Destinadas_Mde) {
    r = {F_Notas_Destinadas_Mde->ModalResultado(), F_Notas_Destinadas_Mde->Evento(),
         F_Notas_Destinadas_Mde->Justificativa()};
  }
  // This entry hands its form back still alive and leaves the freeing to the caller. Freeing it
  // must also clear the global pointer, which the next check confirms.
  if (dialogo) dialogo->Free();
  EXPECT_FALSE(F_Notas_Destinadas_Mde);
  return r;
}

TEST_F(ManifestacaoTest, AnNFeListOffersTheFourEventsAndTheCompanysTimeZone) {
  // Changed before the dialog opens, so the expected -04:00 can only come from this row. The CT-e
  // test leaves the table alone and expects -03:00.
  server.exec("UPDATE norva_mat.estado SET fuso_horario = '-04:00' WHERE uf = 'GO'");
  ui.OnForm("F_Notas_Destinadas_Mde")
      .Do([](TForm& f) {
        auto& d = dynamic_cast<TF_Notas_Destinadas_Mde&>(f);
        EXPECT_EQ(d.Caption(), "Manifestação do Destinatário");
        EXPECT_EQ(d.SpeedButton2->Caption(), "Envia");
        EXPECT_EQ(d.Memo1->Lines().Count(), 2);
        EXPECT_EQ(d.Memo1->Lines()[1], ChaveEmbalagens);
        EXPECT_TRUE(d.Memo1->ReadOnly());
        // ASSERT rather than EXPECT, since the next line reads item 3 and must not run on a
        // shorter list.
        ASSERT_EQ(d.ComboBox1->Items().Count(), 4);
        EXPECT_EQ(d.ComboBox1->Items()[3], "Operação não realizada");
        EXPECT_EQ(d.ComboBox1->ItemIndex(), 0);
        EXPECT_TRUE(d.ComboBox1->Enabled());
        EXPECT_EQ(d.edFuso->Text(), "-04:00");
        // Made at creation from the local clock.
        EXPECT_EQ(d.cxDataEvento->Text().substr(0, 10), FormatDateTime("dd/mm/yyyy", Now()));
      })
      .Choose("ComboBox1", "Operação não realizada")
      .Type("Memo2", "Mercadoria devolvida")
      .Click("SpeedButton2");
  const Resposta r = Manifesta("NFE");
  ui.Verify();
  EXPECT_EQ(r.resultado, mrOk);
  // The event is the zero-based position in the combo box: the fourth choice, "Operação não
  // realizada", comes back as 3.
  EXPECT_EQ(r.evento, 3);
  EXPECT_EQ(r.justificativa, "Mercadoria devolvida");
}

// For a CT-e the combo box holds a fifth item, index 4, which is preselected and locked.
TEST_F(ManifestacaoTest, ACTeListHasTheDisagreementFixedAndCancelIsReported) {
  ui.OnForm("F_Notas_Destinadas_Mde")
      .Do([](TForm& f) {
        auto& d = dynamic_cast<TF_Notas_Destinadas_Mde&>(f);
        EXPECT_EQ(d.ComboBox1->Items().Count(), 5);
        EXPECT_EQ(d.ComboBox1->ItemIndex(), 4);
        EXPECT_FALSE(d.ComboBox1->Enabled());
        EXPECT_EQ(d.edFuso->Text(), "-03:00");
      })
      .Click("SpeedButton1");
  const Resposta r = Manifesta("CTE");
  ui.Verify();
  EXPECT_EQ(r.resultado, mrCancel);
  // The event is filled in even after a cancel, so a caller has to look at the modal result before
  // using it.
  EXPECT_EQ(r.evento, 4);
}

// The grid's rows as "event code:description".
std::string Eventos(TF_HistoricoManifesto& h) {
  // The walk moves the form's own cursor and leaves it past the last row. Position the query again
  // before reading a control bound to the current row.
  std::string texto;
  TQuery& q = h.Q_Historico;
  for (q.First(); !q.Eof(); q.Next())
    texto += (texto.empty() ? "" : ",") + q.FieldByName("EVENTO").AsString() + ":" +
             q.FieldByName("DESCR_EVENTO").AsString();
  return texto;
}

// Covers both sets of codes in the table: digits and letter pairs can share a description, such as
// 4 and OR, or 3 and DO. A code with no description, Z, still gets its row, with empty text after
// the colon.
TEST_F(ManifestacaoTest, TheHistoryDescribesEveryCodeNewestFirstAndSynchronisingReadsAgain) {
  // Ten days back puts this row behind the other six, so it must close the expected list.
  server.exec(
      "INSERT INTO norva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento, data_evento,"
      " webservice_retorno) VALUES (7101, '" +
      std::string(ChaveEmbalagens) + "', 'Z', localtimestamp(0) - interval '10 day', '999 - Desconhecido')");
  ui.OnForm("F_HistoricoManifesto")
      .Do([&](TForm& f) {
        auto& h = dynamic_cast<TF_HistoricoManifesto&>(f);
        EXPECT_EQ(h.Caption(), "Histórico de Manifestação do Destinatário");
        EXPECT_EQ(h.chave, ChaveEmbalagens);
        EXPECT_EQ(h.sEspecie, "NFe");
        EXPECT_EQ(h.B_Grava->Caption(), "&Sincronizar");
        EXPECT_TRUE(h.B_Grava->Visible());
        EXPECT_FALSE(h.B_Novo->Visible());
        EXPECT_EQ(Eventos(h),
                  "4:Operação não Realizada,3:Desconhecimento,CO:Confirmação da Operação,OR:Operação não Realizada,"
                  "DO:Desconhecimento,CC:Ciência da Operação,Z:");
        // Eventos left the cursor at the end. Row 1 (event 4) has no service reply and shows an
        // empty memo; two steps on, row 3 (CO) has one.
        h.Q_Historico.First();
        EXPECT_EQ(h.DBMemo1->Text(), "");
        h.Q_Historico.Next();
        h.Q_Historico.Next();
        EXPECT_EQ(h.DBMemo1->Text(), "135 - Evento registrado e vinculado a NF-e");
        // Inserted while the form is already open, so only a fresh read by the button can show it.
        // With the current time it must come first.
        server.exec(
            "INSERT INTO norva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento,"
            " data_evento) VALUES (7102, '" +
            std::string(ChaveEmbalagens) + "', '2', localtimestamp(0))");
      })
      .Click("B_Grava")
      .Do([](TForm& f) {
        auto& h = dynamic_cast<TF_HistoricoManifesto&>(f);
        // rfind with position 0 only matches at the start, so this checks that the new event 2 now
        // stands before the former first, 4.
        EXPECT_EQ(Eventos(h).rfind("2:Ciência da Operação,4:", 0), 0u);
        // Seven rows before the click plus the one inserted.
        EXPECT_EQ(h.Q_Historico.RecordCount(), 8);
      })
      .Close();
  // Unlike the manifestation dialog, this entry returns null, so the caller has nothing to free.
  EXPECT_EQ(ChamaEntrada("TF_HistoricoManifesto", {.Empresa = 1, .ChaveNota = ChaveEmbalagens, .Tipo = "NFe"}),
            nullptr);
  ui.Verify();

  // The CT-e's disagreement.
  ui.OnForm("F_HistoricoManifesto")
      .Do([](TForm& f) { EXPECT_EQ(Eventos(dynamic_cast<TF_HistoricoManifesto&>(f)), "X:Desacordo"); })
      .Close();
  // Digits 21 and 22 of the key are the document model: 57 here, a CT-e, against 55 in the NF-e
  // keys.
  ChamaEntrada("TF_HistoricoManifesto", {.Empresa = 1, .ChaveNota = "52261205832016000184570010000077311511773107"});
  ui.Verify();
}

// The export, made as the list makes it, over a base folder of the test's own.
class ExportacaoTest : public ManifestacaoTest {
protected:
  // mkdtemp replaces the XXXXXX inside modelo and returns a pointer into that buffer, hence the
  // writable data() and the copy into base before modelo goes out of scope.
  ExportacaoTest() {
    std::string modelo = (std::filesystem::temp_directory_path() / "recv-exportar-XXXXXX").string();
    base = mkdtemp(modelo.data());
    // Only company 1's row is pointed at the temporary folder. Note 7001 is then copied from note
    // 2004 with its dates 40 days earlier, so the tests find 2004 under Mes(11) and 7001 under
    // Mes(51).
    server.exec("UPDATE norva_fis.parametro_livros SET caminho_base = '" + base + "' WHERE codigo_empresa = 1");
    // A second imported note of company 1, a month earlier, and one of company 2.
    server.exec(
        "INSERT INTO norva_fis.mde_xmlnfe (chave, arquivo_xml) VALUES"
        " ('52261111209347000165550020000091001220100001', '<nfeProc versao=\"4.00\">anterior</nfeProc>'),"
        " ('51261222904175000166550010001204011309912049', '<nfeProc versao=\"4.00\">empresa 2</nfeProc>');"
        "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
        " serie, especie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada, valor_total, origem,"
        " codigo_indice, importada, chave_acesso_nfe, id_modelo_documento_efd)"
        " SELECT 7001, 1, 2002, 9100, '2', 'NFe', 2002, 'A', data_entrada - interval '40 day', data_entrada - interval "
        "'40 day', 91.00, 'M', 1, 1,"
        " '52261111209347000165550020000091001220100001', 2001 FROM norva_mat.nota_entrada"
        " WHERE sequencial_nota_entrada = 2004");
    nova = ChaveImportada;
  }
  // remove_all deletes a symbolic link itself and does not follow it, so the link test cannot make
  // this reach outside base.
  ~ExportacaoTest() override { std::filesystem::remove_all(base); }

  // The list's call; `passos` run while the form is open.
  void Exporta(std::function<void(TF_Nota_Entrada_ExportarXml&)> passos, int empresa = 1) {
    // Only queues the steps; passos runs later, inside ChamaEntrada, while the form is open. The
    // 60-day period set first covers the notes dated 11 and 51 days back.
    ui.OnForm("F_Nota_Entrada_ExportarXml")
        .Do([&](TForm& f) {
          auto& e = dynamic_cast<TF_Nota_Entrada_ExportarXml&>(f);
          // The period reaches back to both notes.
          e.DataInicialEd->SetDate(e.DataFinalEd->Date() - 60);
          passos(e);
        })
        .Close();
    ChamaEntrada("TF_Nota_Entrada_ExportarXml", {.Empresa = empresa});
    ui.Verify();
  }
  // Ticks the rows of these note numbers.
  static void Marca(TF_Nota_Entrada_ExportarXml& e, std::initializer_list<int> notas) {
    // Adds ticks without clearing earlier ones, and leaves the cursor past the last row. A number
    // that is not in the grid is passed over silently, so check ContaMarcadas when it matters.
    TQuery& q = e.Q_Nota_Entrada;
    for (q.First(); !q.Eof(); q.Next())
      for (int n : notas)
        if (q.FieldByName("NOTA_ENTRADA").AsInteger() == n) {
          q.Edit();
          q.FieldByName("CHECK").SetAsInteger(1);
          q.Post();
        }
  }
  // Builds the expected path: base, the company's CNPJ split in two folders, the month, then the
  // file. Callers that only need the month folder pass "x" as the key and take parent_path().
  std::filesystem::path Arquivo(const std::string& mes, const std::string& chave) const {
    return std::filesystem::path(base) / "03.487.152" / "0001-59" / mes / ("NF" + chave + ".xml");
  }
  // Takes the date from the database server, whose clock also dates the notes. Days 11 and 51 back
  // are 40 days apart, more than any month's length, so they always give two different month
  // folders.
  std::string Mes(int diasAtras) {
    return server.scalar("SELECT to_char(current_date - " + std::to_string(diasAtras) + ", 'YYYY-MM')");
  }

  std::string base;
  std::string nova;
};

TEST_F(ExportacaoTest, TheGridListsTheImportedNotesWithTheirColumnsAndMarks) {
  Exporta([&](TF_Nota_Entrada_ExportarXml& e) {
    EXPECT_EQ(e.Combo_Empresa->Text(), "(01) FRIGORÍFICO SERRA DOURADA LTDA");
    EXPECT_EQ(e.lbCaminho->Caption(), base);
    TQuery& q = e.Q_Nota_Entrada;
    ASSERT_EQ(q.RecordCount(), 2);
    // The last row is note 48102; the first, read further down, is the inserted 9100, which has no
    // manifestation event and so shows both event columns blank.
    q.Last();
    EXPECT_EQ(q.FieldByName("NOTA_ENTRADA").AsInteger(), 48102);
    EXPECT_EQ(q.FieldByName("IMPORTADA_D").AsString(), "Sim");
    EXPECT_EQ(q.FieldByName("MDE").AsString(), "Sim/Confirmado");
    EXPECT_EQ(q.FieldByName("ULTIMO_EVENTO").AsString(), "Confirmação da Operação");
    EXPECT_EQ(q.FieldByName("DESC_SITUACAO").AsString(), "Fechada");
    EXPECT_EQ(q.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString(), "55");
    EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE_FORNECEDOR").AsInteger(), 2001);
    const std::string valor = q.FieldByName("VALOR_TOTAL").DisplayText();
    EXPECT_NE(valor.find(','), std::string::npos) << "the amount shows with its decimals: " << valor;
    q.First();
    EXPECT_EQ(q.FieldByName("MDE").AsString(), "");
    EXPECT_EQ(q.FieldByName("ULTIMO_EVENTO").AsString(), "");

    EXPECT_EQ(e.ContaMarcadas(), 0);
    e.b_SelecionarTodosClick(nullptr);
    EXPECT_EQ(e.ContaMarcadas(), 2);
    e.b_DesmarcarTodosClick(nullptr);
    Marca(e, {9100});
    e.b_InverterSelecaoClick(nullptr);
    EXPECT_EQ(e.ContaMarcadas(), 1);
    q.First();
    // One tick is also what a button that did nothing would leave. Seeing 9100 unticked proves the
    // mark moved to the other row.
    EXPECT_EQ(q.FieldByName("CHECK").AsInteger(), 0);

    // "<Todas>" brings company 2's note.
    e.Combo_Empresa->ChooseItem(e.Combo_Empresa->Items().IndexOf("<Todas>"));
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_EQ(e.lbCaminho->Caption(), "");
    // A date change comes back to the list's company.
    e.DataFinalEd->SetDate(e.DataFinalEd->Date() + 1);
    // q still refers to the same query object after each reopening, so the count drops from 3 to 2
    // without fetching it again.
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_NE(q.FieldByName("VALOR_TOTAL").DisplayText().find(','), std::string::npos) << "opened again";
  });
}

TEST_F(ExportacaoTest, TheLegendTakesTheSituationColoursAndRowsDrawInTheirs) {
  Exporta([&](TF_Nota_Entrada_ExportarXml& e) {
    EXPECT_EQ(e.lblAbertas->Font()->Color(), clGreen);
    EXPECT_EQ(e.lblFechadas->Font()->Color(), clNavy);
    EXPECT_EQ(e.lblDivergentes->Font()->Color(), clRed);
    EXPECT_EQ(e.lblDenegadas->Font()->Color(), clPurple);
    const int coluna = e.grd_NotasEntrada->ColumnByFieldName("NOTA_ENTRADA")->Index();
    // Row 1 is note 9100, inserted with situation 'A', and row 2 is 48102, which the grid
    // describes as "Fechada". Each must take the colour of its legend label.
    EXPECT_EQ(e.grd_NotasEntrada->DrawCellAt(1, coluna).FontColor, clGreen) << "open";
    EXPECT_EQ(e.grd_NotasEntrada->DrawCellAt(2, coluna).FontColor, clNavy) << "closed";
    // The closed row is made current on purpose: its own navy text would vanish on the navy
    // selection bar, so the selection has to turn the text white.
    e.Q_Nota_Entrada.Last();
    const TCellAppearance selecionada = e.grd_NotasEntrada->DrawCell(coluna, TGridDrawState{gdSelected});
    EXPECT_EQ(selecionada.FontColor, clWhite);
    EXPECT_EQ(selecionada.BrushColor, clNavy);
  });
}

TEST_F(ExportacaoTest, TheExportRefusesAndAsks) {
  Exporta([&](TF_Nota_Entrada_ExportarXml& e) {
    // Only this message is queued: with nothing ticked, the export stops before asking for
    // confirmation.
    ui.ExpectMessage("Não há notas fiscais selecionadas.").WithCaption("Informação").OfType(mtInformation);
    e.B_GravaClick(nullptr);
    ui.Verify();

    Marca(e, {48102});
    ui.ExpectMessage("Deseja exportar o arquivo XML das Notas selecionadas?").Answer(mrNo);
    e.B_GravaClick(nullptr);
    ui.Verify();
    // Answering No must come before any folder is made, so base is still empty.
    EXPECT_TRUE(std::filesystem::is_empty(base));
    EXPECT_EQ(e.ContaMarcadas(), 1) << "No keeps the marks";

    // "<Todas>" has no base folder to show, and the export is expected to stop at that message. No
    // confirmation is queued, so the path is checked before the question.
    e.Combo_Empresa->ChooseItem(e.Combo_Empresa->Items().IndexOf("<Todas>"));
    e.b_SelecionarTodosClick(nullptr);
    ui.ExpectMessage("É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais.")
        .WithCaption("Informação");
    e.B_GravaClick(nullptr);
    ui.Verify();
  });
}

TEST_F(ExportacaoTest, TheTreeIsCompanyCnpjThenMonthAndExistingFilesAreKept) {
  std::filesystem::create_directories(Arquivo(Mes(51), "x").parent_path());
  {
    // The inner block closes the stream, so the old text is on disk before the export runs.
    std::ofstream antigo(Arquivo(Mes(51), "52261111209347000165550020000091001220100001"));
    antigo << "antigo";
  }
  Exporta([&](TF_Nota_Entrada_ExportarXml& e) {
    e.b_SelecionarTodosClick(nullptr);
    e.Q_Nota_Entrada.Last();
    // A file that already exists is not an error: the question and the success message are the
    // same as for a full export.
    ui.ExpectMessage("Deseja exportar o arquivo XML das Notas selecionadas?").Answer(mrYes);
    ui.ExpectMessage("Arquivos exportados com sucesso no caminho \"" + base + "\"!").WithCaption("Informação");
    e.B_GravaClick(nullptr);
    ui.Verify();
    EXPECT_EQ(e.ContaMarcadas(), 0) << "every row unticked, the kept file's too";
    EXPECT_EQ(e.Q_Nota_Entrada.RecNo(), 2) << "the current row comes back";
  });
  // The new file must equal the stored XML exactly, while the older note's file keeps the text
  // "antigo" written above.
  EXPECT_EQ(LeArquivo(Arquivo(Mes(11), ChaveImportada).string()),
            server.scalar(std::string("SELECT arquivo_xml FROM norva_fis.mde_xmlnfe WHERE chave = '") + ChaveImportada +
                          "'"));
  EXPECT_EQ(LeArquivo(Arquivo(Mes(51), "52261111209347000165550020000091001220100001").string()), "antigo");
}

// The base folder is shared: a link someone left at a file's name (pointing anywhere, even
// at nothing yet) keeps the name, and nothing is written through it.
TEST_F(ExportacaoTest, ALinkAtAFilesNameIsNeverWrittenThrough) {
  // The target sits beside base, not in it, and is never created, so the link dangles. A test such
  // as exists() follows links and would report the name as free.
  const std::filesystem::path fora =
      std::filesystem::path(base).parent_path() / (std::filesystem::path(base).filename().string() + "-fora.xml");
  std::filesystem::create_directories(Arquivo(Mes(11), "x").parent_path());
  std::filesystem::create_symlink(fora, Arquivo(Mes(11), ChaveImportada));
  Exporta([&](TF_Nota_Entrada_ExportarXml& e) {
    e.b_SelecionarTodosClick(nullptr);
    ui.ExpectMessage("Deseja exportar o arquivo XML das Notas selecionadas?").Answer(mrYes);
    ui.ExpectMessage("Arquivos exportados com sucesso no caminho \"" + base + "\"!").WithCaption("Informação");
    e.B_GravaClick(nullptr);
    ui.Verify();
  });
  // exists() follows links and is_symlink() does not: the first shows that no target was created,
  // the second that the link was not replaced by a file. The other note must still be exported.
  EXPECT_FALSE(std::filesystem::exists(fora));
  EXPECT_TRUE(std::filesystem::is_symlink(Arquivo(Mes(11), ChaveImportada)));
  EXPECT_TRUE(std::filesystem::exists(Arquivo(Mes(51), "52261111209347000165550020000091001220100001")));
  for (const auto& entrada : std::filesystem::recursive_directory_iterator(base))
    EXPECT_EQ(entrada.path().string().find(".tmp"), std::string::npos) << entrada.path();
}

// Relies on the walk taking the older note first: its month folder can be made and its file
// written before the blocked folder is reached.
TEST_F(ExportacaoTest, AFolderThatCannotBeMadeStopsTheWalkKeepingTheFilesWritten) {
  // The later month's folder is taken by a file.
  std::filesystem::create_directories(Arquivo(Mes(11), "x").parent_path().parent_path());
  { std::ofstream ocupa(Arquivo(Mes(11), "x").parent_path()); }
  Exporta([&](TF_Nota_Entrada_ExportarXml& e) {
    e.b_SelecionarTodosClick(nullptr);
    ui.ExpectMessage("Deseja exportar o arquivo XML das Notas selecionadas?").Answer(mrYes);
    // Caught inside the step, so the form can still go on to its queued Close. No success message
    // is queued, as the export must not reach it.
    try {
      e.B_GravaClick(nullptr);
      ADD_FAILURE() << "the export went on";
    } catch (const Exception& erro) {
      EXPECT_NE(std::string(erro.what()).find("Não foi possível criar a pasta"), std::string::npos) << erro.what();
    }
    ui.Verify();
    // The error leaves in the middle of the walk, so the export has to enable the grid's controls
    // again on that path too, or the open form would stop following its query.
    EXPECT_TRUE(e.Q_Nota_Entrada.ControlsDisabled() == false);
  });
  EXPECT_TRUE(std::filesystem::exists(Arquivo(Mes(51), "52261111209347000165550020000091001220100001")));
}

}  // namespace
