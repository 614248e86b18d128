// The print helpers of the NF-e: the taxed-unit option the document server is given before it
// prints the selection, and the sales-order category's documents without fiscal validity.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_Impressao_Comprovantes.h"
#include "edoc/testing/document_server_stub.h"

#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/os/tests/temp_folder.h"
#include "platform/report/testing/report_capture.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

// Ids, flags and amounts all go into the queries as doubles. The largest ids built here have seven
// digits (8789823, for instance), well inside what a double holds exactly.
Variant N(double v) { return Variant(v); }

// Base of the fixtures below. It joins a test database, a stub document server and a form whose
// company 1 parameters point at that stub. The tests give each note a fixed id and derive the ids
// of its related rows from it, so a new test needs numbers that no other row of the same test
// uses.
class ImpressaoNFeTest : public testing::Test {
protected:
  ImpressaoNFeTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    // Started before the parameters are written, because the port it listens on goes into
    // EDOC_PORTA below.
    stub.Start();
    stub.DefineVencimentoCertificado("15/12/2099 23:59:59");
    // An upsert, since the row of company 1 may already exist. The conflict branch sets the same
    // columns again, so the form finds these values either way.
    Executa(
        "INSERT INTO NORVA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, "
        "EDOC_SENHA,\n"
        "  EDOC_DELIMITADOR, VERSAO_XML, IDENTIFICACAO_AMBIENTE_NFE)\n"
        "VALUES (1, '127.0.0.1', :PORTA, 'SERRADOURADA', 'serradourada', 's3gr3d0&x', '|', '4.00', 2)\n"
        "ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET EDOC_HOST = EXCLUDED.EDOC_HOST, EDOC_PORTA = EXCLUDED.EDOC_PORTA,\n"
        "  EDOC_GRUPO = EXCLUDED.EDOC_GRUPO, EDOC_USUARIO = EXCLUDED.EDOC_USUARIO, EDOC_SENHA = EXCLUDED.EDOC_SENHA,\n"
        "  EDOC_DELIMITADOR = '|', VERSAO_XML = '4.00', IDENTIFICACAO_AMBIENTE_NFE = 2",
        {{"PORTA", N(stub.Porta())}});
    form = MakeComponent<TF_eDoc>(nullptr);
    // Key 1 of the list is the selection the taxed-unit option is computed from. It starts empty,
    // so it holds just the notes a test adds.
    LimpaClausulaIn(1);
  }

  // A note of company 1 with one item sold in `unidade` and taxed in `tributavel`.
  void Nota(int id, const char* unidade, const char* tributavel) {
    // The id doubles as the document number, and further down as the item's id.
    Executa(
        "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, SERIE)\n"
        "VALUES (:ID, 1, 'A', :ID, '1')",
        {{"ID", N(id)}});
    // A null `tributavel` is stored as NULL, not as an empty text, which gives the case of an item
    // without a taxed unit.
    Executa(
        "INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, UNIDADE_MEDIDA, UNIDADE_TRIBUTAVEL) "
        "VALUES (:ID, :ID, :U, :T)",
        {{"ID", N(id)}, {"U", Variant(unidade)}, {"T", tributavel ? Variant(tributavel) : Variant()}});
    // Creating the note also selects it: notes accumulate under key 1 until LimpaClausulaIn(1).
    InsereClausulaIn(1, N(id));
  }
  // Opens the note's query and then loads the document server's parameters, so that a test can
  // call the print helper directly, without running a page of the form. Call it before
  // definirImpressaoUnidadeTributada.
  void Conecta(int id) {
    form->Q_NFe.ParamByName("ID_NOTA_FISCAL").SetAsFloat(id);
    form->Q_NFe.Open();
    form->carregarParametrosEDoc(Variant());
  }
  // Reads back what the form told the server: the value after the "=" of the mode request, so a
  // target ending in "modo?ImprimirUnidadeTributada=1" gives "1". Without such a request the
  // result is empty, which equals neither "0" nor "1" and so fails the comparison.
  std::string Opcao() {
    std::string valor;
    for (const auto& p : stub.Pedidos()) {
      const std::string campo = "modo?ImprimirUnidadeTributada=";
      const auto pos = p.Alvo.find(campo);
      // A later request overwrites an earlier one, so the last value sent wins. The rest of the
      // target is taken whole, so a further parameter after this one would show up in the result.
      if (pos != std::string::npos) valor = p.Alvo.substr(pos + campo.size());
    }
    // Emptying the request list makes each call answer for the requests since the previous one.
    // Without it an old value could pass for a new one.
    stub.LimpaPedidos();
    return valor;
  }

  // Members are destroyed in reverse order: the form goes first, while the stub, the connection
  // and the database server still exist.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  TDocumentServerStub stub;
  ComponentPtr<TF_eDoc> form;
};

}  // namespace

// The taxed unit is printed when an item of the selection is sold in another unit (boxes taxed
// in kilograms), or always for the one installation that asks for it; a server exception
// stops the print with its text.
TEST_F(ImpressaoNFeTest, TheServerPrintsTheTaxedUnitWhenAnItemIsSoldInAnother) {
  // Neither note asks for the taxed unit: KG equals KG, and a missing taxed unit (UN with NULL)
  // does not count as a difference.
  Nota(878801, "KG", "KG");
  Nota(878802, "UN", nullptr);
  Conecta(878801);
  form->definirImpressaoUnidadeTributada(nullptr);
  EXPECT_EQ(Opcao(), "0");

  // One differing item (CX taxed in KG) among three notes is enough. Q_NFe still stands on 878801,
  // whose units are equal, so the "1" comes from the selection under key 1 and not from the open
  // note.
  Nota(878803, "CX", "KG");
  form->definirImpressaoUnidadeTributada(nullptr);
  EXPECT_EQ(Opcao(), "1");

  // The selection goes back to the KG/KG note, which gave "0" above. The "1" expected next can
  // therefore come only from the parameter row.
  LimpaClausulaIn(1);
  InsereClausulaIn(1, N(878801));
  // The table is emptied first so that the inserted name is the single row the form can find.
  Executa("DELETE FROM NORVA.PARAMETERS");
  Executa("INSERT INTO NORVA.PARAMETERS (NAME) VALUES ('DrostelBeef')");
  form->definirImpressaoUnidadeTributada(nullptr);
  EXPECT_EQ(Opcao(), "1");

  // The answer has three fields split by the delimiter stored in the parameters: the exception
  // mark, the class and the text. The text is the part that must reach the caller.
  stub.DefineResposta("/nfe/modo", "EXCEPTION|EspdManException|Impressora não configurada");
  try {
    form->definirImpressaoUnidadeTributada(nullptr);
    // ADD_FAILURE records the failure and goes on, so a call that returns normally is reported
    // here instead of passing unnoticed.
    ADD_FAILURE() << "an exception answer stops the print";
  } catch (const Exception& e) {
    // The text is searched for, not compared whole, so words around it do not matter.
    EXPECT_NE(std::string(e.what()).find("Impressora não configurada"), std::string::npos) << e.what();
  }
}

// The note's outgoing note names the sales-order category that decides.
TEST_F(ImpressaoNFeTest, TheOrderCategoryDecidesANoteWithoutFiscalValidity) {
  // Two categories that differ in the flag: 878801 generates documents without fiscal validity,
  // 878802 does not.
  Executa(
      "INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, "
      "GERA_DOC_SEM_VALIDADE_FISCAL) VALUES (878801, 'VENDA BALCÃO', 1), (878802, 'VENDA', 0)");
  // The cases are a category with the flag, one without it, an outgoing note with no category, and
  // category 1, which this test does not create. Only the first may answer true.
  const struct {
    int nota;
    Variant categoria;
    bool esperado;
  } casos[] = {
      {878811, N(878801), true}, {878812, N(878802), false}, {878813, Variant(), false}, {878814, N(1), false}};
  for (const auto& c : casos) {
    // No NOTA_FISCAL row is inserted: the answer must be found from the outgoing note and its
    // category alone.
    Executa(
        "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_CATEGORIA_PEDIDO) "
        "VALUES (:ID, :ID, :C)",
        {{"ID", N(c.nota)}, {"C", c.categoria}});
    EXPECT_EQ(form->notaSemValidadeFiscal(c.nota), c.esperado) << c.nota;
  }
  // No outgoing note has this id, so the lookup finds no row. That must mean false, not an error.
  EXPECT_FALSE(form->notaSemValidadeFiscal(878819)) << "a note without outgoing note";
}

namespace {

// The preview of the load page and of the NF-e page: the clerk's click, the merged file the
// shell was asked to open, the checking document the previewer got.
class PreviewNFeTest : public ImpressaoNFeTest {
protected:
  // The base constructor has already run when the members of this class are built, so the form and
  // the stub were created before TMPDIR and PATH changed. The script below is written after that,
  // when `pasta` exists.
  PreviewNFeTest() {
    // Starting state for the previews: the company uses NF-e and the stamp for cancelled notes is
    // off. Tests that need another value update the row before they open a form.
    Executa(
        "INSERT INTO NORVA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE, NFE_TARJA_CANCELADA) VALUES (1, 1, 0)\n"
        "ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET UTILIZA_NFE = 1, NFE_TARJA_CANCELADA = 0");
    const auto script = pasta.Path() / "xdg-open";
    WriteFile(script, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + (pasta.Path() / "abertos.log").string() + "'\n");
    // A file just written is not executable; without this permission the shell could not run the
    // script.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }
  // A note of company 1 in the situation; with a key it is the server's, else typed only.
  void NotaCompleta(int id, const std::string& situacao, const std::string& chave, int romaneio = 0) {
    // The document number is the id minus 870000, so note 878951 appears as 8951 in logs, messages
    // and pages. An empty key is stored as NULL, the state of a note never authorised.
    Executa(
        "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, SERIE,\n"
        "  CHAVE_ACESSO, FORMA_EMISSAO, RAZAO_SOCIAL, VALOR_TOTAL, DATA_CRIACAO)\n"
        "VALUES (:ID, 1, :S, :ID - 870000, '1', :C, 1, 'CASA DE CARNES BOI GORDO LTDA', 2450.75, LOCALTIMESTAMP)",
        {{"ID", N(id)}, {"S", Variant(situacao)}, {"C", chave.empty() ? Variant() : Variant(chave)}});
    // The item's total, 98.5 x 24.88 = 2450.68, differs on purpose from the note's 2450.75, so a
    // page showing 2.450,75 did not take it from the item. The commercial unit CX differs from KG
    // for the same kind of check.
    Executa(
        "INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, CODIGO_PRODUTO, DESCRICAO, NCM,\n"
        "  CFOP, UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM, UNIDADE_COMERCIAL, QUANTIDADE_COMERCIAL)\n"
        "VALUES (:ID, :ID, 1, '1040', 'PICANHA BOVINA RESFRIADA', '02013000', '5101', 'KG', 98.5, 24.88, 2450.68,\n"
        "  'CX', 7)",
        {{"ID", N(id)}});
    // The outgoing note reuses the note's id. A `romaneio` of 0 becomes NULL, a note that belongs
    // to no load.
    Executa(
        "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO)"
        " VALUES (:ID, :ID, 1, :R)",
        {{"ID", N(id)}, {"R", romaneio ? N(romaneio) : Variant()}});
    // The subtraction binds tighter than the concatenation, so note 878952 gets the title number
    // 8952-1.
    Executa(
        "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, DATA_VENCIMENTO, VALOR)"
        " VALUES (:ID, :ID - 870000 || '-1', DATE '2027-01-17', 2450.75)",
        {{"ID", N(id)}});
    // The title is linked to the outgoing note, not to the fiscal note. Without this row the
    // instalment would not be found from the note.
    Executa(
        "INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
        " VALUES (:ID, :ID)",
        {{"ID", N(id)}});
  }
  // The log is written by another process, so its lines are waited for. Use it where an opening is
  // expected, not to show that none happened.
  std::string Abertos() { return WaitForLines(pasta.Path() / "abertos.log"); }

  // Declared before the two variables that use its path, so it is built before them and destroyed
  // after them.
  TTestFolder pasta;
  TScopedEnv temporario{"TMPDIR", pasta.Path().string()};
  // The test folder comes first, so its xdg-open is found before an installed one. The system
  // folders stay in the path for other programs.
  TScopedEnv caminho{"PATH", pasta.Path().string() + ":/usr/bin:/bin"};
  TReportCapture captura;
};

}  // namespace

// Load page, every note ticked: the two authorised notes come from the server merged into one
// "Danfe" file the shell opens; the typed one is shown as the document for checking with its
// number, item and instalment.
TEST_F(PreviewNFeTest, AuthorisedNotesAreMergedAndOpenedTheTypedOneIsShownForChecking) {
  Executa("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO) VALUES (878950)");
  NotaCompleta(878951, "A", "31261203487152000159550010000089511000089514", 878950);
  // The one note of the load without a key, and so the one that must end up on the checking page.
  NotaCompleta(878952, "D", "", 878950);
  Executa(
      "INSERT INTO NORVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC)\n"
      "VALUES (878959, 'TRANSPORTADORA RIO VERDE LTDA', '05832016000184')");
  // The carrier, plate and weight go to the typed note alone, as its page is the one whose text is
  // read. The weight 1234.5 must print as 1.234,500.
  Executa(
      "UPDATE NORVA_NFE.NOTA_FISCAL SET SEQUENCIAL_TRANSPORTADORA = 878959, PLACA = 'QTA4B21', UF_PLACA = 'GO',\n"
      "  PESO_LIQUIDO = 1234.5 WHERE ID_NOTA_FISCAL = 878952");
  NotaCompleta(878953, "A", "31261203487152000159550010000089531000089530", 878950);
  Executa("UPDATE NORVA_FIS.EMPRESA SET CGC = '03487152000159' WHERE CODIGO_EMPRESA = 1");
  // Key 14 carries the load to the load page, as key 1 carries the notes to the print helper.
  InsereClausulaIn(14, N(878950));
  std::string log;
  // The script is queued before the form opens and plays while gerenciarRomaneio runs. The log is
  // copied in the step before Close, while the page is still showing.
  ui.OnForm("F_eDoc")
      .SelectTab("PageControl1", "TabSheetRomaneio")
      .Click("b_SelecionarTodos")
      .Click("btnPreview")
      .Do([&](TForm&) { log = form->Log.Texto(); })
      .Close();
  form->gerenciarRomaneio();
  ui.Verify();

  int downloads = 0;
  // The comparison gives 0 or 1, so the sum counts the print requests: two keys, two downloads.
  for (const auto& p : stub.Pedidos()) downloads += p.Alvo.find("/nfe/imprime?ChaveNota=") != std::string::npos;
  EXPECT_EQ(downloads, 2);
  const std::string abertos = Abertos();
  EXPECT_NE(abertos.find("/Danfe"), std::string::npos) << abertos;
  // The first line break must be the last character, which means a single line. On an empty text
  // both sides would be npos and compare equal, so the "/Danfe" check above has to stay.
  EXPECT_EQ(abertos.find('\n'), abertos.size() - 1) << "one merged file opened: " << abertos;
  // The log's texts are matched letter for letter, spelling included.
  EXPECT_NE(log.find("Realizando download da NF-e 8951 ..."), std::string::npos) << log;
  EXPECT_NE(log.find("Donwload realizado com sucesso, abrindo arquivo ..."), std::string::npos) << log;

  // An ASSERT, because the lines below index the first preview and its first page.
  ASSERT_EQ(captura.Previews.size(), 1u);
  ASSERT_EQ(captura.Previews[0].PageCount(), 1);
  const std::string texto = PageText(captura.Previews[0].Pages[0]);
  // The pieces with line breaks tie a label to the value that follows it, so a value printed under
  // the wrong label fails. The CNPJs are stored as bare digits and must appear with their
  // punctuation.
  for (const char* trecho : {"Documento", "para", "Conferência", "8952", "CASA DE CARNES BOI GORDO LTDA",
                             "PICANHA BOVINA RESFRIADA", "CX", "8952-1", "17/01/2027", "2.450,75",
                             "Transportador\nTRANSPORTADORA RIO VERDE LTDA\nCNPJ / CPF\n05.832.016/0001-84\n",
                             "Placa do Veículo\nQTA4B21 - GO\nPeso Líquido\n1.234,500\n",
                             "Emitente (CNPJ)\n03.487.152/0001-59\nValor Total\n2.450,75\n"})
    EXPECT_NE(texto.find(trecho), std::string::npos) << trecho << "\n" << texto;
  EXPECT_EQ(captura.Previews[0].Title, "Documento para Conferência");
  EXPECT_EQ(texto.find("8951"), std::string::npos) << "the server's notes are not checked";
  // Once the preview is over, the send button must be usable.
  EXPECT_TRUE(form->btnEnvia->Enabled());
}

// A cancelled note never authorised: with the stamp parameter on it is shown stamped
// "Cancelado"; off, the preview refuses it.
// A body that is not a PDF, or no body at all, is a failed preview: one red line, no box,
// no success line and nothing opened.
TEST_F(PreviewNFeTest, AFailedDownloadIsOneRedLineAndNeverASuccess) {
  NotaCompleta(878961, "A", "31261203487152000159550010000089611000089610", 0);
  // Three ways for a download to fail: an address that answers with something else, a port where
  // the connection fails, and an address that is not http. The empty `trecho` matches any text, so
  // for the refused connection the test asks for one red line without fixing its wording.
  const struct {
    const char* caso;
    std::string endereco;
    const char* trecho;
  } casos[] = {
      {"not a PDF", "http://127.0.0.1:" + std::to_string(stub.Porta()) + "/outra/coisa", "não entregou um PDF"},
      {"refused", "http://127.0.0.1:1/documento.pdf", ""},
      {"not http", "file:///etc/passwd", "Endereço do PDF inválido"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    stub.DefineEnderecoPdf(c.endereco);
    // The lines are copied with their colours before the form closes; the colour is what tells a
    // failure from ordinary progress.
    std::vector<TLinhaLog> linhas;
    ui.OnForm("F_eDoc").Click("btnPreview").Do([&](TForm&) { linhas = form->Log.Linhas(); }).Close();
    form->gerenciarNFe(878961);
    ui.Verify();
    int vermelhas = 0;
    for (const auto& l : linhas) {
      // Checked before the colour filter, so a success line in any colour fails the test.
      EXPECT_EQ(l.Texto.find("Donwload realizado com sucesso"), std::string::npos) << l.Texto;
      if (l.Cor != clRed) continue;
      ++vermelhas;
      EXPECT_NE(l.Texto.find(c.trecho), std::string::npos) << l.Texto;
    }
    // Exactly one: zero would hide the failure from the clerk, two would report it twice.
    EXPECT_EQ(vermelhas, 1);
  }
  // The log file is created by the script's first run, so its absence means the shell was asked
  // for nothing. Abertos would wait for lines that must not come.
  EXPECT_FALSE(std::filesystem::exists(pasta.Path() / "abertos.log")) << "nothing was opened";
}

// The note has no key, so there is no server document to fetch and the form has to decide by
// itself. The same click is made under both values of the parameter.
TEST_F(PreviewNFeTest, ACancelledNoteIsStampedOrRefusedByTheStampParameter) {
  NotaCompleta(878961, "C", "");
  Executa("UPDATE NORVA_VEN.PARAMETROS SET NFE_TARJA_CANCELADA = 1 WHERE CODIGO_EMPRESA = 1");
  ui.OnForm("F_eDoc").Click("btnPreview").Close();
  form->gerenciarNFe(878961);
  ui.Verify();
  ASSERT_EQ(captura.Previews.size(), 1u);
  const std::string texto = PageText(captura.Previews[0].Pages[0]);
  EXPECT_NE(texto.find("Cancelado"), std::string::npos) << texto;
  // On the page the stamp takes the place of the checking heading, although the preview's title
  // below keeps the same name.
  EXPECT_EQ(texto.find("Conferência"), std::string::npos) << texto;
  EXPECT_EQ(captura.Previews[0].Title, "Documento para Conferência") << "the document's name, stamped or not";

  Executa("UPDATE NORVA_VEN.PARAMETROS SET NFE_TARJA_CANCELADA = 0 WHERE CODIGO_EMPRESA = 1");
  // The second half uses a new form, so the changed parameter is not judged by what the first one
  // already loaded.
  ComponentPtr<TF_eDoc> outro = MakeComponent<TF_eDoc>(nullptr);
  ui.OnForm("F_eDoc").Click("btnPreview").Close();
  ui.ExpectMessage("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!").OfType(mtWarning);
  outro->gerenciarNFe(878961);
  ui.Verify();
  // Still the one preview of the first half: the refusal added none.
  EXPECT_EQ(captura.Previews.size(), 1u);
}

// The database step of a cancellation: the dialog's justification, else the note's, else the
// typing error's text; no physical reception or destination order when neither the dialog nor
// the note names one; a failing package raises the server's text.
TEST_F(ImpressaoNFeTest, TheCancellationStepKeepsTheJustificationAndTheReceptionRule) {
  // Each case gives the dialog's text, the note's own text and a reception number, then the two
  // values expected in the table. The third has neither text and must fall back to the fixed
  // typing-error sentence.
  const struct {
    int nota;
    const char* dialogo;
    const char* daNota;
    int recepcao;
    const char* justificativa;
    const char* recepcaoGravada;
  } casos[] = {
      {878831, "Cliente desistiu da compra do lote", nullptr, 0, "Cliente desistiu da compra do lote", "<nulo>"},
      {878832, "", "Nota emitida em duplicidade", 0, "Nota emitida em duplicidade", "<nulo>"},
      {878833, "", nullptr, 0, "Erro na Digitação da Nota Fiscal", "<nulo>"},
      {878834, "Mercadoria devolvida na portaria", nullptr, 4417, "Mercadoria devolvida na portaria", "4417"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nota);
    Executa(
        "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, JUSTIFICATIVA_CANCELAMENTO)"
        " VALUES (:ID, 1, 'A', :J)",
        {{"ID", N(c.nota)}, {"J", c.daNota ? Variant(c.daNota) : Variant()}});
    // Stands for the dialog's answer and must come before gravarCancelamentoNota, which uses it. A
    // reception of 0 means none was named and must be stored as NULL, not as 0.
    form->dadosCancelamento(c.dialogo, "1", 0, c.recepcao, 0, true);
    form->gravarCancelamentoNota(c.nota, Variant());
    // COALESCE turns NULL into "<nulo>", so a stored 0 and an absent reception cannot be confused.
    auto q = Consulta(
        "SELECT JUSTIFICATIVA_CANCELAMENTO, COALESCE(ID_RECEPCAO_PRODUTO_CANCELAMENTO::TEXT, '<nulo>') R\n"
        "  FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID",
        {{"ID", N(c.nota)}});
    EXPECT_EQ(Texto(*q, "JUSTIFICATIVA_CANCELAMENTO"), c.justificativa);
    EXPECT_EQ(Texto(*q, "R"), c.recepcaoGravada);
  }
  // Replaces the package's function with one that always raises. The argument types must stay the
  // same, since PostgreSQL would otherwise create an overload beside it. It comes after the cases
  // because every later cancellation calling it fails.
  server.exec(
      "CREATE OR REPLACE FUNCTION norva_nfe.pkg_nota_fiscal__cancelar_nfe(p_id_nota numeric, p_reimprime numeric,"
      " p_justificativa text, p_data_cancelamento timestamp, p_motivo text, p_id_recepcao_produto numeric,"
      " p_sequencial_pedido_destino numeric) RETURNS void LANGUAGE plpgsql AS $$ BEGIN"
      " RAISE EXCEPTION 'Nota com título recebido não pode ser cancelada'; END $$");
  try {
    form->gravarCancelamentoNota(878831, Variant());
    ADD_FAILURE() << "the package's failure is raised";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("Nota com título recebido não pode ser cancelada"), std::string::npos)
        << e.what();
  }
}

#include "core/call_registry.h"

namespace {

// The printing panel of a company without NF-e: on a load, a typed note in the selection is
// refused; then "Formulário" (the load page's, enabled once a run ended) opens the dialog with
// reprint and records both printed notes; on one note's page "Integral" opens it without.
TEST_F(ImpressaoNFeTest, PrintedNotesAreCancelledIntegralOrForReprint) {
  Executa(
      "INSERT INTO NORVA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE) VALUES (1, 0)\n"
      "ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET UTILIZA_NFE = 0");
  Executa("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO) VALUES (878840)");
  // 878841 (authorised) and 878842 (typed) travel on the load; 878843 is authorised and on no
  // load, for the single-note page at the end.
  for (int id : {878841, 878842, 878843}) {
    Executa(
        "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, SERIE,\n"
        "  FORMA_EMISSAO) VALUES (:ID, 1, :S, :ID - 870000, '1', 1)",
        {{"ID", N(id)}, {"S", Variant(id == 878842 ? "D" : "A")}});
    Executa(
        "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA, "
        "SEQUENCIAL_ROMANEIO) VALUES (:ID, :ID, 1, :R)",
        {{"ID", N(id)}, {"R", id == 878843 ? Variant() : N(878840)}});
  }
  std::vector<std::string> dialogos;
  // Takes the place of the cancellation dialog: it records the kind it was called with, hands the
  // answer straight to the owning form and returns no form to show. The cast to a reference throws
  // if the owner is not a TF_eDoc. Kind "1" sets the reprint flag, any other clears it.
  RegistraEntrada("TF_eDocCancelamento", [&](const TArgumentosChamada& a) -> TForm* {
    dialogos.push_back(a.Tipo);
    dynamic_cast<TF_eDoc&>(*a.Owner).dadosCancelamento("Nota impressa com o endereço errado", "2",
                                                       a.Tipo == "1" ? 1 : 0, 0, 0, true);
    return nullptr;
  });
  InsereClausulaIn(14, N(878840));
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        EXPECT_TRUE(form->Pnl_Impressao->Visible());
        // Disabled until a run has ended; the step after the first click finds it enabled, even
        // though that run was refused.
        EXPECT_FALSE(form->btnCancelaFormulario->Enabled());
      })
      .Click("b_SelecionarTodos")
      .Click("btnCancelaIntegral")
      .Do([&](TForm&) {
        EXPECT_TRUE(form->btnCancelaFormulario->Enabled()) << "the load page's";
        // The typed note is authorised behind the form's back between the two clicks, so the same
        // selection that was refused is now accepted.
        Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 878842");
      })
      .Click("b_SelecionarTodos")
      .Click("btnCancelaFormulario")
      .Close();
  // Refusal for the first click, confirmation for the second. The refusal names the note by its
  // document number, 8842, not by its id.
  ui.ExpectMessage(
      "Não é permitido o cancelamento da(s) nota(s) 8842 pois somente é permitido o cancelamento de notas "
      "fiscais Autorizadas! ");
  ui.ExpectMessage("Deseja realmente Cancelar esta(s) Nota(s)?").Answer(mrYes);
  form->gerenciarRomaneio();
  ui.Verify();
  // A single "1": the refused "Integral" click never reached the dialog.
  EXPECT_EQ(dialogos, (std::vector<std::string>{"1"}));

  ComponentPtr<TF_eDoc> nota = MakeComponent<TF_eDoc>(nullptr);
  ui.OnForm("F_eDoc").Click("btnCancelaIntegral").Close();
  ui.ExpectMessage("Deseja realmente Cancelar esta(s) Nota(s)?").Answer(mrYes);
  nota->gerenciarNFe(878843);
  ui.Verify();
  // The registered function holds references to this test's locals, so it must be removed before
  // they go out of scope.
  RemoveEntrada("TF_eDocCancelamento");
  EXPECT_EQ(dialogos, (std::vector<std::string>{"1", "0"}));
  // One text for the three notes, in id order, with "-" for a note without a reprint value. It
  // shows that both notes of the load got 1 and the single note got 0.
  auto q = Consulta(
      "SELECT STRING_AGG(ID_NOTA_FISCAL || ':' || COALESCE(REIMPRIME_CANCELAMENTO::TEXT, '-'), ' '\n"
      "       ORDER BY ID_NOTA_FISCAL) R FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL BETWEEN 878841 AND 878843");
  EXPECT_EQ(Texto(*q, "R"), "878841:1 878842:1 878843:0");
}

}  // namespace

namespace {

// The proofs of an authorised note of 27 item lines, on screen: blocks 1 to 3 (13, 13 and 1
// lines), each block twice, two copies a page; then the stub list. A typed note is refused
// unless its order category makes documents without fiscal validity; the dialog wants a box.
TEST_F(PreviewNFeTest, TheDeliveryProofPrintsBlocksOfThirteenLinesTwiceThenTheStubList) {
  NotaCompleta(878871, "A", "31261203487152000159550010000088711000088710");
  // NotaCompleta creates one item of its own; it is removed so that the note has exactly the 27
  // lines below.
  Executa("DELETE FROM NORVA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = 878871");
  for (int i = 1; i <= 27; ++i)
    Executa(
        "INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, CODIGO_PRODUTO, DESCRICAO,\n"
        "  UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM)\n"
        "VALUES (:ID, 878871, :N, '10' || :N, 'CORTE BOVINO ' || LPAD(:N::TEXT, 2, '0'), 'KG', 10, 25, 250)",
        {{"ID", N(8788710 + i)}, {"N", N(i)}});
  ui.OnForm("F_eDoc").Click("btnComprovantes").Close();
  ui.OnForm("F_eDoc_Impressao_Comprovantes")
      .Do([](TForm& f) {
        auto& d = static_cast<TF_eDoc_Impressao_Comprovantes&>(f);
        EXPECT_TRUE(d.cbxComprovanteEntrega->Checked());
        EXPECT_TRUE(d.cbxRelacaoCanhotos->Checked());
      })
      .Click("B_Visualiza");
  form->gerenciarNFe(878871);
  ui.Verify();
  // The proof comes first and the stub list second; the indexes below depend on this order.
  ASSERT_EQ(captura.Previews.size(), 2u);
  const TReportDocument& prova = captura.Previews[0];
  // One page per block, as the two copies of a block share a page.
  ASSERT_EQ(prova.PageCount(), 3);
  const std::string p1 = PageText(prova.Pages[0]), p2 = PageText(prova.Pages[1]), p3 = PageText(prova.Pages[2]);
  for (const char* trecho : {"COMPROVANTE DE ENTREGA", "1a. Via", "2a. Via", "8871", "CASA DE CARNES BOI GORDO LTDA",
                             "CORTE BOVINO 01", "CORTE BOVINO 13"})
    EXPECT_NE(p1.find(trecho), std::string::npos) << trecho << "\n" << p1;
  EXPECT_EQ(p1.find("CORTE BOVINO 14"), std::string::npos);
  EXPECT_NE(p2.find("CORTE BOVINO 14"), std::string::npos) << p2;
  EXPECT_NE(p2.find("CORTE BOVINO 26"), std::string::npos) << p2;
  EXPECT_NE(p3.find("CORTE BOVINO 27"), std::string::npos) << p3;
  EXPECT_EQ(p3.find("CORTE BOVINO 26"), std::string::npos) << p3;
  // "a. Via" matches both "1a. Via" and "2a. Via", so the count gives the copies on the page, even
  // for a block of one line.
  size_t vias = 0;
  for (size_t p = p3.find("a. Via"); p != std::string::npos; p = p3.find("a. Via", p + 1)) ++vias;
  EXPECT_EQ(vias, 2u) << "the last block twice";
  const std::string canhotos = PageText(captura.Previews[1].Pages[0]);
  EXPECT_NE(canhotos.find("RELAÇÃO DE CANHOTOS"), std::string::npos) << canhotos;
  EXPECT_NE(canhotos.find("8871"), std::string::npos) << canhotos;
}

// A note of 14 lines: its first block says it goes on, its last closes it with the totals and
// the receivable titles; the "RECIBO" footer shows only for a company that gives the payment
// receipt at delivery; the note's order joins key 13.
TEST_F(PreviewNFeTest, TheLastBlockClosesTheNoteAndTheReceiptFollowsTheCompanysParameter) {
  NotaCompleta(878873, "A", "31261203487152000159550010000088731000088730");
  for (int i = 2; i <= 14; ++i)
    Executa(
        "INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, DESCRICAO, UNIDADE_MEDIDA,\n"
        "  QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM) VALUES (:ID, 878873, :N, 'CORTE ' || :N, 'KG', 1, 0, 0)",
        {{"ID", N(8788730 + i)}, {"N", N(i)}});
  Executa("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO) VALUES (878873) ON CONFLICT DO NOTHING");
  // The order is reached through the outgoing note. Without this link there would be nothing to
  // add under key 13.
  Executa("UPDATE NORVA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = 878873 WHERE ID_NOTA_FISCAL = 878873");
  for (int recibo : {1, 0}) {
    SCOPED_TRACE(recibo);
    Executa("UPDATE NORVA_VEN.PARAMETROS SET IMPRIME_RECIBO_PGTO_ENTREGA = :R WHERE CODIGO_EMPRESA = 1",
            {{"R", N(recibo)}});
    // Each pass starts with no previews, so index 0 is this pass's document.
    captura.Previews.clear();
    ComponentPtr<TF_eDoc> f = MakeComponent<TF_eDoc>(nullptr);
    ui.OnForm("F_eDoc").Click("btnComprovantes").Close();
    // With the stub list unticked, the proof is the only preview.
    ui.OnForm("F_eDoc_Impressao_Comprovantes")
        .Do([](TForm& d) { static_cast<TF_eDoc_Impressao_Comprovantes&>(d).cbxRelacaoCanhotos->SetChecked(false); })
        .Click("B_Visualiza");
    f->gerenciarNFe(878873);
    ui.Verify();
    ASSERT_EQ(captura.Previews.size(), 1u);
    ASSERT_EQ(captura.Previews[0].PageCount(), 2);
    const std::string p1 = PageText(captura.Previews[0].Pages[0]), p2 = PageText(captura.Previews[0].Pages[1]);
    EXPECT_NE(p1.find("CONTINUA NO PRÓXIMO BLOCO..."), std::string::npos) << p1;
    EXPECT_EQ(p1.find("Valor Total:"), std::string::npos) << p1;
    // The total comes from the note, not from its lines; the title number and due date come from
    // the linked receivable.
    for (const char* trecho : {"Valor Total:", "2.450,75", "8873-1", "17/01/2027"})
      EXPECT_NE(p2.find(trecho), std::string::npos) << trecho << "\n" << p2;
    EXPECT_EQ(p2.find("CONTINUA"), std::string::npos) << p2;
    // The whole sentence is compared, so the company name, the formatted total and the document
    // number must all be in place.
    const std::string texto =
        "Recebemos de CASA DE CARNES BOI GORDO LTDA a importância de R$ 2.450,75 referente à Nota Fiscal 8873.";
    // Both sides are booleans: the receipt must be there with the parameter at 1 and absent at 0.
    EXPECT_EQ(p2.find("RECIBO") != std::string::npos, recibo == 1) << p2;
    EXPECT_EQ(p2.find(texto) != std::string::npos, recibo == 1) << p2;
    // The same single number is expected after both passes: a repeated run must not add the order
    // a second time, which would give "878873 878873".
    EXPECT_EQ(Texto(*Consulta("SELECT STRING_AGG(NUMERO::TEXT, ' ') N FROM NORVA.CLAUSULA_IN WHERE CHAVE = 13"), "N"),
              "878873");
  }
}

// The note starts without a category, so the first click must stop at the warning with no dialog.
// Once its outgoing note has a flagged category, the same click opens the dialog although the
// situation is still "D".
TEST_F(PreviewNFeTest, ATypedNoteHasProofsOnlyInACategoryWithoutFiscalValidity) {
  NotaCompleta(878872, "D", "");
  ui.OnForm("F_eDoc").Click("btnComprovantes").Close();
  ui.ExpectMessage("Os Documentos 8872 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!")
      .OfType(mtWarning);
  form->gerenciarNFe(878872);
  ui.Verify();
  EXPECT_TRUE(captura.Previews.empty());

  Executa(
      "INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, GERA_DOC_SEM_VALIDADE_FISCAL)"
      " VALUES (878872, 'VENDA BALCÃO', 1)");
  Executa("UPDATE NORVA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 878872 WHERE ID_NOTA_FISCAL = 878872");
  ComponentPtr<TF_eDoc> outro = MakeComponent<TF_eDoc>(nullptr);
  ui.OnForm("F_eDoc").Click("btnComprovantes").Close();
  // The first print finds nothing ticked and must leave the dialog open after its message, because
  // the same dialog is then ticked and printed.
  ui.OnForm("F_eDoc_Impressao_Comprovantes")
      .Do([](TForm& f) {
        auto& d = static_cast<TF_eDoc_Impressao_Comprovantes&>(f);
        d.cbxComprovanteEntrega->SetChecked(false);
        d.cbxRelacaoCanhotos->SetChecked(false);
      })
      .Click("B_Imprime")
      .Do([](TForm& f) { static_cast<TF_eDoc_Impressao_Comprovantes&>(f).cbxRelacaoCanhotos->SetChecked(true); })
      .Click("B_Imprime");
  ui.ExpectMessage("Não foi selecionado uma opção para impressão!");
  outro->gerenciarNFe(878872);
  ui.Verify();
  EXPECT_TRUE(captura.Previews.empty()) << "printed, not shown";
  // Printing goes to the print jobs and not to the previews. One job, since the delivery proof
  // stays unticked.
  ASSERT_EQ(captura.PrintJobs.size(), 1u) << "only the stub list";
}

}  // namespace

namespace {

// The NFS-e page's preview: the ticked notes the server holds come merged in one file, the
// ones never authorised are the checking document with their services and taxes.
class PreviewNFSeTest : public PreviewNFeTest {
protected:
  // The city goes into the print request's address and the municipal registration onto the
  // checking page.
  PreviewNFSeTest() {
    Executa("UPDATE NORVA_FIS.EMPRESA SET CIDADE = 'PALMAS', INSCRICAO_MUNICIPAL = '4417-3' WHERE CODIGO_EMPRESA = 1");
  }
  // An NFS-e of company 1 for a butcher's shop, its outgoing note and services (description,
  // quantity, unit value, rates of INSS, IRRF, PIS, COFINS, CSLL and ISS).
  struct TServico {
    // The initialisers in the tests follow this field order. The rates are percentages: 11 means
    // 11% of the service's value.
    const char* Descricao;
    double Quantidade, Unitario, Inss, Irrf, Pis, Cofins, Csll, Iss;
  };
  // `total` is stored as given and not summed from the services, so the caller must keep the two
  // in agreement. The recipient's name differs from RAZAO_SOCIAL, which shows which of the two a
  // page prints.
  void NFSe(int id, const std::string& situacao, const std::string& chave, double total,
            std::initializer_list<TServico> servicos) {
    Executa(
        "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, SERIE,\n"
        "  ESPECIE, CHAVE_ACESSO, FORMA_EMISSAO, RAZAO_SOCIAL, NOME_DEST, CNPJ_CPF_DEST, LOGRADOURO_DEST,\n"
        "  NUMERO_DEST, BAIRRO_DEST, MUNICIPIO_DEST, UF_DEST, VALOR_TOTAL, DATA_EMISSAO, DATA_CRIACAO)\n"
        "VALUES (:ID, 1, :S, :ID - 870000, '900', 'NFSE', :C, 1, 'FRIGORÍFICO CONTRATANTE',\n"
        "  'CASA DE CARNES BOI GORDO LTDA', '07621438000136', 'AV. JK', '1200', 'CENTRO', 'PALMAS', 'TO', :T,\n"
        "  DATE '2026-12-18', LOCALTIMESTAMP)",
        {{"ID", N(id)}, {"S", Variant(situacao)}, {"C", chave.empty() ? Variant() : Variant(chave)}, {"T", N(total)}});
    Executa(
        "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA, OBSERVACOES_CORPO)"
        " VALUES (:ID, :ID, 1, 'Serviço prestado na planta de Palmas')",
        {{"ID", N(id)}});
    int n = 0;
    // Service ids are the note's id times ten plus a counter: 878982 gets 8789821, 8789822 and so
    // on. They stay clear of the next note's while a note has at most ten services.
    for (const TServico& s : servicos)
      Executa(
          "INSERT INTO NORVA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO,\n"
          "  QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, ALIQUOTA_PERCENTUAL_INSS, ALIQUOTA_PERCENTUAL_IRRF,\n"
          "  ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS, ALIQUOTA_PERCENTUAL_CSLL, ALIQUOTA_PERCENTUAL_ISS)\n"
          "VALUES (:ID, :NOTA, :D, :Q, :U, :Q * :U, :INSS, :IRRF, :PIS, :COFINS, :CSLL, :ISS)",
          {{"ID", N(id * 10.0 + ++n)},
           {"NOTA", N(id)},
           {"D", Variant(s.Descricao)},
           {"Q", N(s.Quantidade)},
           {"U", N(s.Unitario)},
           {"INSS", N(s.Inss)},
           {"IRRF", N(s.Irrf)},
           {"PIS", N(s.Pis)},
           {"COFINS", N(s.Cofins)},
           {"CSLL", N(s.Csll)},
           {"ISS", N(s.Iss)}});
    // Key 27 is the list given to gerenciarNFSe; it collects every note created here, ticked or
    // not.
    InsereClausulaIn(27, N(id));
  }
  // Counts over all requests the stub still holds. Nothing in these tests empties them, so the
  // number is a running total for the whole test.
  int Downloads() {
    int n = 0;
    for (const auto& p : stub.Pedidos()) n += p.Alvo.find("/nfse/imprime?") != std::string::npos;
    return n;
  }
};

}  // namespace

// The authorised note ticked beside the typed one: the first is fetched by its RPS and opened,
// the second is checked on paper with its services (two of the same value together), the
// taxes the taker retains, the ISS at its highest rate and the approximate taxes.
TEST_F(PreviewNFSeTest, TheAuthorisedNFSeIsOpenedTheTypedOneIsShownWithItsServicesAndTaxes) {
  NFSe(878981, "A", "17261203487152000159560010000089811000089810", 950,
       {{"ANÁLISE LABORATORIAL", 1, 950, 0, 0, 0, 0, 0, 2}});
  // 2 x 1500 + 600 + 600 = 4200, the note's total. The last two services are equal in every field,
  // so they must come out as one line of 1.200,00.
  NFSe(878982, "D", "", 4200,
       {{"MANUTENÇÃO DE CÂMARA FRIA", 2, 1500, 11, 1.5, 0.65, 3, 1, 5},
        {"DESOSSA TERCEIRIZADA", 1, 600, 11, 1.5, 0.65, 3, 1, 2},
        {"DESOSSA TERCEIRIZADA", 1, 600, 11, 1.5, 0.65, 3, 1, 2}});
  // The script ticks one row, the authorised note. The typed note takes part in the run without a
  // tick from the script, as its checking page below shows.
  ui.OnForm("F_eDoc").ClickRow("DBTVNFSe", 1).ToggleCheck("DBTVNFSe", "SEL").Click("btnPreview").Close();
  form->gerenciarNFSe(27);
  ui.Verify();

  EXPECT_EQ(Downloads(), 1);
  for (const auto& p : stub.Pedidos()) {
    if (p.Alvo.find("/nfse/imprime?") == std::string::npos) continue;
    // The number, series, city and key are all in the request; the RPS number is the document
    // number 8981, not the id.
    EXPECT_NE(
        p.Alvo.find(
            "NomeCidade=PALMAS&NumRPS=8981&SerieRPS=900&ChaveNota=17261203487152000159560010000089811000089810&url=1"),
        std::string::npos)
        << p.Alvo;
  }
  const std::string abertos = Abertos();
  EXPECT_NE(abertos.find("/Danfe"), std::string::npos) << abertos;
  EXPECT_EQ(abertos.find('\n'), abertos.size() - 1) << "one merged file opened: " << abertos;
  EXPECT_EQ(form->Log.Texto().find("Realizando download"), std::string::npos) << "the NFS-e preview logs nothing";

  ASSERT_EQ(captura.Previews.size(), 1u);
  ASSERT_EQ(captura.Previews[0].PageCount(), 1);
  const std::string texto = PageText(captura.Previews[0].Pages[0]);
  // Traced on the total of 4200: INSS 11% = 462,00, IRRF 1.5% = 63,00, PIS 0.65% = 27,30, COFINS
  // 3% = 126,00, CSLL 1% = 42,00. The ISS is summed by service, 3000 x 5% + 1200 x 2% = 174,00,
  // while the rate shown is the highest, 5,00. The approximate taxes are 17.59% of 4200 = 738,78.
  for (const char* trecho : {"Documento para Conferência",
                             "8982",
                             "18/12/2026",
                             "4417-3",
                             "CASA DE CARNES BOI GORDO LTDA",
                             "07.621.438/0001-36",
                             "AV. JK, 1200 - CENTRO - PALMAS/TO",
                             "MANUTENÇÃO DE CÂMARA FRIA",
                             "3.000,00",
                             "DESOSSA TERCEIRIZADA",
                             "1.200,00",
                             "462,00",
                             "63,00",
                             "27,30",
                             "126,00",
                             "42,00",
                             "5,00",
                             "174,00",
                             "4.200,00",
                             "738,78 (17,59%) Fonte IBPT",
                             "Serviço prestado na planta de Palmas"})
    EXPECT_NE(texto.find(trecho), std::string::npos) << trecho << "\n" << texto;
  // Counts the occurrences, since a plain search would also succeed if the equal services were
  // printed as two lines.
  size_t desossas = 0;
  for (size_t p = texto.find("DESOSSA"); p != std::string::npos; p = texto.find("DESOSSA", p + 1)) ++desossas;
  EXPECT_EQ(desossas, 1u) << "the two equal services print as one line";
  EXPECT_EQ(texto.find("8981"), std::string::npos) << "the server's note is not checked";
  EXPECT_EQ(form->ppImage5->Tag, 1) << "the logo is loaded once";
  EXPECT_TRUE(form->btnEnvia->Enabled());
}

// Nothing ticked: the warning and no request. A cancelled note never authorised: refused while
// the stamp parameter is off, shown with it on; two notes print a page each.
TEST_F(PreviewNFSeTest, ACancelledNFSeFollowsTheStampParameterAndEachNoteHasItsPage) {
  // One cancelled note without a key and one authorised with a key; on opening, neither is
  // selected for printing.
  NFSe(878991, "C", "", 300, {{"LIMPEZA DE CÂMARA", 1, 300, 0, 0, 0, 0, 0, 3}});
  NFSe(878992, "A", "17261203487152000159560010000089921000089920", 100, {{"PESAGEM", 1, 100, 0, 0, 0, 0, 0, 2}});
  ui.OnForm("F_eDoc").Click("btnPreview").Close();
  ui.ExpectMessage("Nenhum Documento Selecionado para ser Impresso!").OfType(mtWarning);
  form->gerenciarNFSe(27);
  ui.Verify();
  EXPECT_EQ(Downloads(), 0);

  for (int tarja : {0, 1}) {
    SCOPED_TRACE(tarja);
    Executa("UPDATE NORVA_VEN.PARAMETROS SET NFE_TARJA_CANCELADA = :T WHERE CODIGO_EMPRESA = 1", {{"T", N(tarja)}});
    captura.Previews.clear();
    ComponentPtr<TF_eDoc> f = MakeComponent<TF_eDoc>(nullptr);
    // The row ticked is the cancelled note. The authorised one stays out of both passes, which is
    // why the request count at the end is still 0.
    ui.OnForm("F_eDoc").ClickRow("DBTVNFSe", 1).ToggleCheck("DBTVNFSe", "SEL").Click("btnPreview").Close();
    if (tarja == 0)
      ui.ExpectMessage("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!").OfType(mtWarning);
    f->gerenciarNFSe(27);
    ui.Verify();
    // ASSERT protects the index below: with the stamp off there is no preview to read.
    ASSERT_EQ(captura.Previews.size(), tarja == 0 ? 0u : 1u);
    if (tarja == 1) {
      EXPECT_NE(PageText(captura.Previews[0].Pages[0]).find("LIMPEZA DE CÂMARA"), std::string::npos);
    }
  }

  // The note keeps its key but goes back to typed: it is the situation that sends it to the
  // checking page instead of the server. The stamp parameter is still 1 from the last pass, so the
  // cancelled note is accepted too.
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = 878992");
  captura.Previews.clear();
  ComponentPtr<TF_eDoc> f = MakeComponent<TF_eDoc>(nullptr);
  ui.OnForm("F_eDoc").ClickRow("DBTVNFSe", 1).ToggleCheck("DBTVNFSe", "SEL").Click("btnPreview").Close();
  f->gerenciarNFSe(27);
  ui.Verify();
  ASSERT_EQ(captura.Previews.size(), 1u);
  // Both notes are in one preview, a page each, the lower id first.
  ASSERT_EQ(captura.Previews[0].PageCount(), 2);
  EXPECT_NE(PageText(captura.Previews[0].Pages[0]).find("LIMPEZA DE CÂMARA"), std::string::npos);
  EXPECT_NE(PageText(captura.Previews[0].Pages[1]).find("PESAGEM"), std::string::npos);
  // The count covers the whole test: none of the runs above asked the server for a document.
  EXPECT_EQ(Downloads(), 0);
}
