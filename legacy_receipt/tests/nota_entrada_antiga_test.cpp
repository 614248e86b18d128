// The older goods-receipt list: its gate, filters, situation texts and colours, the
// commands that wait for other subsystems, and the header row's defaults, storage and
// delete guard.
#include "legacy_receipt/U_Nota_Entrada.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/tests/nota_entrada_antiga_fixture.h"

#include "core/call_registry.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/user_input.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Opens the older list on the fixture's notes and works its boxes, buttons and row commands. Abre
// builds the form into lista and shows it; tests then requery it and compare the keys that Chaves
// collects from its query. The globals F_Nota_Entrada and F_Nota_Entrada_Detalhe are filled while
// an opened list exists and empty after it is destroyed. Print commands reach other screens
// through entries registered by name, so a test can register its own and record the calls.
constexpr const char* MensagemGate =
    "É necessário configurar o sistema para ativar a utilização da tela! Desative o parâmetro \"Ativa Nota de "
    "Entrada Unificada\" nas Configurações do Sistema!\" ";

class ListaAntigaTest : public NotaEntradaAntigaDbTest {
protected:
  // Assigning to lista destroys a form still held from before. Settings the form reads on opening
  // have to be in the database before this call.
  void Abre() {
    lista = MakeComponent<TF_Nota_Entrada>(nullptr);
    lista->Show();
  }
  // Sorts the keys as numbers, so the list's own order does not matter, and joins them with
  // commas; an empty list gives an empty text. The walk leaves the query at its end, so call
  // Posiciona before using a row.
  std::string Chaves() {
    TQuery& q = lista->Q_Nota_Entrada;
    std::vector<long long> chaves;
    for (q.First(); !q.Eof(); q.Next()) chaves.push_back(q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger());
    std::sort(chaves.begin(), chaves.end());
    std::string texto;
    for (long long c : chaves) texto += (texto.empty() ? "" : ",") + std::to_string(c);
    return texto;
  }
  // A failed ASSERT leaves only this helper: the test is marked as failed but runs on with
  // whatever row is current.
  void Posiciona(int chave) {
    ASSERT_TRUE(lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(static_cast<double>(chave))));
  }
  // Takes the first item that begins with inicio, as rfind from position 0 can match only there;
  // "(01)" thus finds the company without its full name. Choosing the item also requeries the
  // list.
  void EscolheEmpresa(const std::string& inicio) {
    const TStringList& itens = lista->Combo_Empresa->Items();
    for (int i = 0; i < itens.Count(); ++i)
      if (itens[i].rfind(inicio, 0) == 0) {
        lista->Combo_Empresa->ChooseItem(i);
        return;
      }
    FAIL() << "no company " << inicio;
  }
  // The list's connection's mark (set while the list is open).
  std::string Suprimento() {
    TQuery q("Q_Suprimento");
    q.DatabaseName = "Data_Base";
    q.SQL.SetText("SELECT NORVA_MAT.PKG_NOTA_ENTRADA.GET_NOTA_SUPRIMENTO VALOR FROM DUAL");
    q.Open();
    return q.FieldByName("VALOR").AsString();
  }

  // Owns the form. As a member of the derived class it is destroyed before the fixture's dataBase,
  // on which the form's queries run.
  ComponentPtr<TF_Nota_Entrada> lista;
};

TEST_F(ListaAntigaTest, OpensUnlessTheUnifiedScreensAreSwitchedOn) {
  struct Caso {
    const char* valor;
    bool abre;
  };
  // Only the value 1 refuses the screen; NULL, 0 and 2 all open it.
  for (const Caso& caso : std::array<Caso, 4>{{{"NULL", true}, {"0", true}, {"1", false}, {"2", true}}}) {
    SCOPED_TRACE(caso.valor);
    server.exec(std::string("UPDATE norva.config_norva SET ativa_nota_entrada_unificada = ") + caso.valor);
    if (!caso.abre) ui.ExpectMessage(MensagemGate).OfType(mtError);
    Abre();
    // Runs whatever was posted while the form was being shown, before its visibility and the
    // globals are read.
    Application->ProcessMessages();
    ui.Verify();
    EXPECT_EQ(lista->vAtivaCadNotaEntrada, caso.abre);
    EXPECT_EQ(lista->Visible(), caso.abre);
    EXPECT_EQ(static_cast<bool>(F_Nota_Entrada), caso.abre);
    EXPECT_EQ(lista->F_Nota_Entrada_Detalhe != nullptr, caso.abre);
    EXPECT_EQ(static_cast<bool>(F_Nota_Entrada_Detalhe), caso.abre);
    EXPECT_EQ(lista->F_Dados_XML, nullptr) << "the import dialog is not in this module";
    EXPECT_EQ(lista->Q_Nota_Entrada.Active(), caso.abre);
    if (caso.abre) {
      EXPECT_EQ(Suprimento(), "1");
      EXPECT_EQ(lista->vFluxoEntrada, "EN");
      EXPECT_EQ(lista->utiliza_nfe, 1);
      EXPECT_EQ(lista->tipo_ambiente, 1);
    }
    // Destroying the form must empty both globals and put the connection's mark back to 0; the
    // next value in the table then starts clean.
    lista.reset();
    EXPECT_FALSE(F_Nota_Entrada);
    EXPECT_FALSE(F_Nota_Entrada_Detalhe);
    if (caso.abre) {
      EXPECT_EQ(Suprimento(), "0");
    }
  }
}

TEST_F(ListaAntigaTest, EachSituationBoxListsItsNotesAndNoBoxListsNothing) {
  Abre();
  // With the boxes and dates as they stand on opening, 107 is left out because it belongs to
  // company 2 and 108 because it is 200 days old.
  EXPECT_EQ(Chaves(), "101,102,103,104,105,106,109");
  struct Caso {
    TCheckBox* TF_Nota_Entrada::*caixa;
    const char* chaves;
  };
  // Note 109 appears under two boxes: its situation is still D, but its divergences have a closing
  // date, so Fechadas lists it as well.
  const Caso casos[] = {
      {&TF_Nota_Entrada::CkbAbertas, "101"},     {&TF_Nota_Entrada::CkbDivergentes, "102,109"},
      {&TF_Nota_Entrada::CkbAdvertencia, "103"}, {&TF_Nota_Entrada::CkbFechadas, "104,109"},
      {&TF_Nota_Entrada::CkbCanceladas, "105"},  {&TF_Nota_Entrada::CkbDenegadas, "106"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.chaves);
    // Comparing the member pointers ticks the box under test and clears the other five in the same
    // pass.
    for (const Caso& outro : casos) (lista.get()->*outro.caixa)->SetChecked(outro.caixa == caso.caixa);
    UserInput::Click(*lista->b_executa);
    EXPECT_EQ(Chaves(), caso.chaves);
  }
  // No box ticked has to mean no notes, not an absent filter that would list them all.
  for (const Caso& outro : casos) (lista.get()->*outro.caixa)->SetChecked(false);
  UserInput::Click(*lista->b_executa);
  EXPECT_EQ(Chaves(), "");
}

TEST_F(ListaAntigaTest, EntradaOffDropsTheDatesTodasShowsEveryCompanyAndAKeyShowsItsNoteAlone) {
  Abre();
  // The box starts ticked, so this click turns the entry dates off and empties them. Note 108 then
  // joins the list, while 107 still waits for the company filter.
  UserInput::Click(*lista->CheckBox6);
  EXPECT_FALSE(lista->DataInicialEd->Enabled());
  EXPECT_EQ(lista->DataInicialEd->Text(), "");
  UserInput::Click(*lista->b_executa);
  EXPECT_EQ(Chaves(), "101,102,103,104,105,106,108,109");
  EscolheEmpresa("<Todas>");
  EXPECT_EQ(Chaves(), "101,102,103,104,105,106,107,108,109");
  // The company stays at <Todas>, so 107 remains and only 108 drops out when the dates return.
  UserInput::Click(*lista->CheckBox6);
  UserInput::Click(*lista->b_executa);
  EXPECT_EQ(Chaves(), "101,102,103,104,105,106,107,109") << "dates back on";

  TQuery& q = lista->Q_Nota_Entrada;
  // The key is a parameter of the query, so it is set while the query is closed and takes effect
  // on Open. The date filter is on again here, and the 200-day-old note is still found.
  q.Close();
  q.ParamByName("CHAVE").SetAsInteger(108);
  q.Open();
  EXPECT_EQ(Chaves(), "108") << "a caller's key finds its note whatever its date";
  EXPECT_EQ(q.FieldByName("WP_CHAVE").AsInteger(), 108);
}

TEST_F(ListaAntigaTest, SituationTextsAndColoursFollowTheLetter) {
  Abre();
  EXPECT_EQ(lista->CkbAbertas->Caption(), "Abertas");
  EXPECT_EQ(lista->CkbDivergentes->Font()->Color(), clRed);
  struct Caso {
    int chave;
    const char* descricao;
    TCheckBox* TF_Nota_Entrada::*cor;
  };
  // The last column names the box whose font colour the row must take. For 109 text and colour
  // differ: it reads FECHADA but keeps the colour of the divergent notes.
  const Caso casos[] = {
      {101, "ABERTA", &TF_Nota_Entrada::CkbAbertas},           {102, "DIVERGÊNCIAS", &TF_Nota_Entrada::CkbDivergentes},
      {103, "ADVERTÊNCIAS", &TF_Nota_Entrada::CkbAdvertencia}, {104, "FECHADA", &TF_Nota_Entrada::CkbFechadas},
      {105, "CANCELADA", &TF_Nota_Entrada::CkbCanceladas},     {106, "DENEGADA", &TF_Nota_Entrada::CkbDenegadas},
      {109, "FECHADA", &TF_Nota_Entrada::CkbDivergentes}};  // closed divergences: drawn as D
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.chave);
    Posiciona(caso.chave);
    EXPECT_EQ(lista->Q_Nota_Entrada.FieldByName("DESCRICAO_SITUACAO").AsString(), caso.descricao);
    // Reset for each note, so a colour left by the previous row cannot pass for this one's.
    lista->DBGrid1->Canvas()->Font()->SetColor(clBlack);
    lista->DBGrid1DrawColumnCell(lista->DBGrid1, TRect{}, 0, lista->DBGrid1->Columns(0), {});
    EXPECT_EQ(lista->DBGrid1->Canvas()->Font()->Color(), (lista.get()->*caso.cor)->Font()->Color());
  }
}

TEST_F(ListaAntigaTest, ParaguayanCompaniesGetTheirNumberMask) {
  server.exec(
      "UPDATE norva.config_norva SET codigo_pais_empresa = 5860;"
      "INSERT INTO norva_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento)"
      " VALUES (1, '000-000-0000000')");
  Abre();
  EXPECT_EQ(lista->Q_Nota_Entrada.FieldByName("NOTA_ENTRADA").DisplayFormat, "000-000-0000000");
  EXPECT_EQ(lista->Q_Nota_Entrada.FieldByName("VALOR_TOTAL").DisplayFormat, "###,###,##0.00");
  server.exec("UPDATE norva.config_norva SET codigo_pais_empresa = 1058");
  // While open, this query keeps the row with the old country. Closing it makes the next search
  // read 1058, and the mask goes away.
  lista->Q_ConfigNorva.Close();
  UserInput::Click(*lista->b_executa);
  EXPECT_EQ(lista->Q_Nota_Entrada.FieldByName("NOTA_ENTRADA").DisplayFormat, "");
}

TEST_F(ListaAntigaTest, EDocAndXmlImportRefuseOrWaitForTheirSubsystems) {
  Abre();
  // Note 101 has no NF-e and is refused as such; 107 points to NF-e 901, so its click gets as far
  // as the message about the unavailable function.
  Posiciona(101);
  ui.ExpectMessage("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!")
      .OfType(mtInformation);
  UserInput::Click(*lista->BtneDoc);
  ui.Verify();
  EscolheEmpresa("<Todas>");
  Posiciona(107);
  ui.ExpectMessage(std::string(MensagemFuncaoIndisponivel)).OfType(mtInformation);
  UserInput::Click(*lista->BtneDoc);
  ui.Verify();

  ui.ExpectMessage("Empresa não foi selecionada.").WithCaption("Informação");
  UserInput::Click(*lista->btnImportaXML);
  ui.Verify();
  // The company is still <Todas> from above; the import needs a single one, so after the message
  // the focus goes to the combo where it is chosen.
  EXPECT_TRUE(lista->Combo_Empresa->Focused());
  EscolheEmpresa("(01)");
  ui.ExpectMessage(std::string(MensagemFuncaoIndisponivel)).OfType(mtInformation);
  UserInput::Click(*lista->btnImportaXML);
  ui.Verify();

  // No print entry is registered in this test, so each of the three handlers, called through the
  // interface, ends in the same message.
  for (void (INotaEntrada::*metodo)(TObject*) :
       {&INotaEntrada::b_imprime_notaClick, &INotaEntrada::b_reciboClick, &INotaEntrada::BtnImprime1Click}) {
    ui.ExpectMessage(std::string(MensagemFuncaoIndisponivel)).OfType(mtInformation);
    (F_Nota_Entrada.Get()->*metodo)(nullptr);
    ui.Verify();
  }
}

TEST_F(ListaAntigaTest, ThePrintHandlersOpenThePrintScreensThroughTheInterface) {
  // Note 101 is in category 41, which the fixture creates as not printing.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET imprime_nota_devolucao = 1 WHERE sequencial_categoria_entrada = 41");
  Abre();
  Posiciona(101);
  bool confirma = true;
  // Stands in for the confirmation dialog: a form returned means OK and null means Cancel.
  // confirma is captured by reference, so the test changes the answer later without registering
  // again.
  RegistraEntrada("TF_Nota_Entrada_Impressao", [&](const TArgumentosChamada& a) -> TForm* {
    EXPECT_EQ(a.Owner, lista.get());
    EXPECT_EQ(a.ChaveNota, "101");
    // The dialog stays owned by the list.
    return confirma ? NewComponent<TForm>(lista.get()) : nullptr;
  });
  std::vector<TArgumentosChamada> chamadas;
  std::vector<std::string> usuarios;
  // nome is captured by value because the loop variable is gone when the entry is called. The
  // incoming Documento is kept in usuarios at the same index, and its place in chamadas is taken
  // by the name of the screen called.
  for (const char* nome : {"TF_NFe", "TF_Rel_Nota_Entrada_Unica", "TF_Relatorio_Recibo_Nota"})
    RegistraEntrada(nome, [&, nome](const TArgumentosChamada& a) -> TForm* {
      chamadas.push_back(a);
      usuarios.push_back(a.Documento);
      chamadas.back().Documento = nome;
      return nullptr;
    });
  // NF-e in production on a printing category: the text file of kind ES after OK.
  F_Nota_Entrada->b_imprime_notaClick(nullptr);
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].Documento, "TF_NFe");
  EXPECT_EQ(chamadas[0].Tipo, "ES");
  EXPECT_EQ(chamadas[0].ChaveNota, "101");
  EXPECT_FALSE(chamadas[0].Modal);
  confirma = false;
  F_Nota_Entrada->b_imprime_notaClick(nullptr);
  EXPECT_EQ(chamadas.size(), 1u) << "Cancel prints nothing";
  // confirma is still false here, yet the call arrives: this report does not hang on the
  // confirmation.
  F_Nota_Entrada->BtnImprime1Click(nullptr);
  ASSERT_EQ(chamadas.size(), 2u);
  EXPECT_EQ(chamadas[1].Documento, "TF_Rel_Nota_Entrada_Unica");
  EXPECT_EQ(chamadas[1].Owner, lista.get());
  // The receipt waits for the receiving user's login: cancelled, nothing printed.
  ui.OnForm("F_Login_Confirmacao").Click("B_Cancela");
  F_Nota_Entrada->b_reciboClick(nullptr);
  ui.Verify();
  EXPECT_EQ(chamadas.size(), 2u);
  // Confirmed: the copies chosen in the print dialog, the receiving user named.
  const std::string login = server.name() + "_receptor";
  // PostgreSQL roles belong to the whole server, not to one database, so the name carries the test
  // database's name, and a role left by an interrupted run is dropped first.
  server.exec("DROP ROLE IF EXISTS " + login + "; CREATE ROLE " + login + " LOGIN PASSWORD 'segredo'");
  ui.OnForm("F_Login_Confirmacao").Type("Usuario", login).Type("Senha", "segredo").Click("B_OK");
  // The 3 copies set here must arrive as Tipo "3" in the call below; returning true accepts the
  // dialog.
  ui.ExpectDialog().Do([](TCommonDialog& d) {
    dynamic_cast<TPrintDialog&>(d).SetCopies(3);
    return true;
  });
  F_Nota_Entrada->b_reciboClick(nullptr);
  ui.Verify();
  // Dropped before the ASSERT that follows, which would leave the test early and the role behind.
  server.exec("DROP ROLE IF EXISTS " + login);
  ASSERT_EQ(chamadas.size(), 3u);
  EXPECT_EQ(chamadas[2].Documento, "TF_Relatorio_Recibo_Nota");
  EXPECT_EQ(chamadas[2].ChaveNota, "101");
  EXPECT_EQ(chamadas[2].Tipo, "3");
  EXPECT_EQ(usuarios[2], login);
  // The registered functions hold references to this test's locals, so they are removed before
  // those locals go out of scope.
  for (const char* nome :
       {"TF_Nota_Entrada_Impressao", "TF_NFe", "TF_Rel_Nota_Entrada_Unica", "TF_Relatorio_Recibo_Nota"})
    RemoveEntrada(nome);
}

}  // namespace
