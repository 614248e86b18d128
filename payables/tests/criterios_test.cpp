// The criteria of the title list: the situation table, a key, the searched field with its
// operator and case option, the user's rights to others' titles, the species and company.
#include "payables/U_Titulo_Pagar.h"
#include "payables/tests/titulo_pagar_fixture.h"

#include "framework/C_Preview.h"
#include "platform/base/exceptions.h"
#include "platform/report/testing/report_capture.h"
#include "platform/ui/user_input.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Runs the list form on a test database holding four titles, one for each mix of open or settled
// and due date passed or ahead. The tests work the form's controls and handlers and compare the
// keys listed, joined in list order, which in these cases runs from the earliest due date to the
// latest.
class CriteriosTest : public TituloPagarDbTest {
protected:
  // The due and settlement dates are day offsets, so the cases do not age. The employee row with
  // "1" lets the user see others' titles; a test that needs less calls Funcionario again.
  CriteriosTest() {
    Funcionario("1");
    Titulo(1, "A-12", 10);                  // open, not due
    Titulo(2, "B-120", -10, nullptr, 250);  // open, overdue
    Titulo(3, "C-7", -20, "-20", 300);      // settled, due date passed
    Titulo(4, "D-12", 5, "0", 400);         // settled before its due date
    lista = MakeComponent<TF_Titulo_Pagar>(nullptr);
  }
  // Situation boxes, then the search, and the keys listed.
  std::string Lista(bool abertos, bool liquidados, bool vencidos) {
    lista->CheckBox1->SetChecked(abertos);
    lista->CheckBox2->SetChecked(liquidados);
    lista->CheckBox3->SetChecked(vencidos);
    lista->B_PesquisaClick(nullptr);
    return Chaves();
  }
  // Reads the query as it stands, without a new search, and leaves its cursor at the end. An empty
  // list gives empty text.
  std::string Chaves() {
    std::string chaves;
    TQuery& q = lista->Q_TituloPagar;
    for (q.First(); !q.Eof(); q.Next())
      chaves += (chaves.empty() ? "" : ",") + q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString();
    return chaves;
  }
  // Sets the field and runs its change handler before looking up the operator among ComboBox2's
  // items. All three situations are ticked, so that the searched field alone narrows the four
  // titles. Without a radio button the search is in upper case.
  std::string Busca(int campo, const std::string& operador, const std::string& texto, TRadioButton* caixa = nullptr) {
    lista->ComboBox1->SetItemIndex(campo);
    lista->ComboBox1Change(nullptr);
    lista->ComboBox2->SetItemIndex(lista->ComboBox2->Items().IndexOf(operador));
    (caixa ? caixa : lista->RadioMaiuscula)->SetChecked(true);
    lista->Word_Search->SetText(texto);
    return Lista(true, true, true);
  }

  ComponentPtr<TF_Titulo_Pagar> lista;
};

TEST_F(CriteriosTest, TheSituationTableChoosesTheTitles) {
  struct Caso {
    bool abertos, liquidados, vencidos;
    const char* chaves;
  };
  // Overdue alone means open and past due, so it lists 2 and not the settled 3. Settled with
  // overdue lists 3 and 2 but drops 4, whose due date is still ahead. Open alone leaves out the
  // overdue 2. No box ticked lists the same as all three.
  for (const Caso& c : {Caso{true, false, false, "1"}, Caso{true, true, false, "3,4,1"}, Caso{true, false, true, "2,1"},
                        Caso{false, true, false, "3,4"}, Caso{false, true, true, "3,2"}, Caso{false, false, true, "2"},
                        Caso{true, true, true, "3,2,4,1"}, Caso{false, false, false, "3,2,4,1"}}) {
    EXPECT_EQ(Lista(c.abertos, c.liquidados, c.vencidos), c.chaves) << c.abertos << c.liquidados << c.vencidos;
  }
}

// Title 3 is settled. Its key typed in the search box is one more condition, so open titles alone
// give nothing; given as CHAVE it is listed, although the situation parameters ask for open titles
// only.
TEST_F(CriteriosTest, AKeySearchStillAppliesTheSituationAndTheKeyParameterSkipsIt) {
  lista->ComboBox1->SetItemIndex(1);
  lista->ComboBox1Change(nullptr);
  lista->Word_Search->SetText("3");
  EXPECT_EQ(Lista(true, false, false), "") << "a settled title is not an open one";
  EXPECT_EQ(Lista(false, true, false), "3");

  // The note forms' use: CHAVE set, whatever the situation parameters hold.
  lista->Word_Search->SetText("");
  TQuery& q = lista->Q_TituloPagar;
  // Closed first, so that Open runs again with the parameters set below.
  q.Close();
  q.ParamByName("CHAVE").SetAsFloat(3);
  q.ParamByName("EMPRESA").SetAsFloat(0);
  q.ParamByName("ABERTO").SetAsString("S");
  q.ParamByName("LIQUIDADO").SetAsString("N");
  q.ParamByName("VENCIDO").SetAsString("N");
  q.Open();
  EXPECT_EQ(Chaves(), "3");
}

TEST_F(CriteriosTest, TheSearchedFieldTakesItsOperatorCaseAndType) {
  struct Caso {
    int campo;
    const char* operador;
    const char* texto;
    int caixa;  // 0 upper, 1 lower, 2 as typed
    const char* chaves;
    const char* valor;  // the bound value, "" when not text
  };
  // The bound text shows the conversion: "b-1" in upper case becomes "B-1%" and finds B-120, while
  // as typed it finds nothing because case counts. " 12 " with Finalizado loses its blanks and
  // becomes "%12", which finds A-12 and D-12 but not B-120. On field 9, the amount, "> 250" lists
  // 300 and 400 and leaves out 250 itself.
  for (const Caso& c : {
           Caso{0, "Contendo", "12", 0, "2,4,1", "%12%"},
           Caso{0, "Iniciado", "b-1", 0, "2", "B-1%"},
           Caso{0, "Iniciado", "b-1", 2, "", "b-1%"},
           Caso{0, "Finalizado", " 12 ", 1, "4,1", "%12"},
           Caso{0, "=", "C-7", 2, "3", "C-7"},
           Caso{0, "<>", "C-7", 0, "2,4,1", "C-7"},
           Caso{9, ">", "250", 0, "3,4", ""},
           Caso{9, "<=", "250", 0, "2,1", ""},
           Caso{1, ">=", "3", 0, "3,4", ""},
           Caso{4, "Contendo", "bom", 0, "3,2,4,1", "%BOM%"},
           Caso{5, "=", "SUL", 0, "", "SUL"},
           Caso{10, "=", "10", 0, "3,2,4,1", "10"},
       }) {
    TRadioButton* caixas[] = {lista->RadioMaiuscula, lista->RadioMinuscula, lista->RadioIdentico};
    EXPECT_EQ(Busca(c.campo, c.operador, c.texto, caixas[c.caixa]), c.chaves) << c.campo << c.operador << c.texto;
    TQuery& q = lista->Q_TituloPagar;
    // Fields 1 and 9 also land on NUMERO_TITULO, without effect: their valor is empty, so the
    // parameter is not read.
    const char* parametro = c.campo == 4    ? "FAVORECIDO"
                            : c.campo == 5  ? "NOME_FANTASIA"
                            : c.campo == 10 ? "CODIGO_FORNECEDOR"
                                            : "NUMERO_TITULO";
    if (*c.valor) {
      EXPECT_EQ(q.ParamByName(parametro).AsString(), c.valor);
      // An empty list has no row to read the echo from, and the supplier code is left out of this
      // check.
      if (c.campo != 10 && !q.IsEmpty()) {  // the searched value echoed as a column
        EXPECT_EQ(q.FieldByName(std::string("P_") + parametro).AsString(), c.valor);
      }
    }
    // The block's line compares with the operator; the other search lines keep "=".
    const std::string bloco =
        c.campo < 10 ? "CRITERIO-0" + std::to_string(c.campo) : "CRITERIO-" + std::to_string(c.campo);
    // An operator without "=", "<" or ">" is one of the words, which search with LIKE. The blanks
    // around a symbol matter: " = " is not found inside " <= ".
    const std::string semelhante = std::string(c.operador).find_first_of("=<>") == std::string::npos
                                       ? " LIKE "
                                       : std::string(" ") + c.operador + " ";
    // Without this flag the loop would pass even if no line bore the block's marker.
    bool achou = false;
    for (int i = 0; i < q.SQL.Count(); ++i) {
      if (q.SQL[i].find("/*" + bloco + "(I)*/") != std::string::npos) {
        achou = true;
        EXPECT_NE(q.SQL[i].find(semelhante), std::string::npos) << q.SQL[i];
      }
    }
    EXPECT_TRUE(achou) << bloco;
  }
  // A new search starts from the stored text.
  EXPECT_EQ(Busca(0, "Contendo", "", nullptr), "3,2,4,1");
  // The searches above turned some block lines to LIKE. After a search with empty text none may
  // keep it, or an old operator would leak into the next search.
  for (int i = 0; i < lista->Q_TituloPagar.SQL.Count(); ++i) {
    const std::string& linha = lista->Q_TituloPagar.SQL[i];
    if (linha.find("CRITERIO-") != std::string::npos) {
      EXPECT_EQ(linha.find(" LIKE "), std::string::npos) << linha;
    }
  }
}

// "abc" is no amount and 31 February no date. The exception leaves Busca before the keys are read,
// and the query must not stay open on the former result.
TEST_F(CriteriosTest, AValueThatIsNotANumberOrDateFailsAndTheListStaysClosed) {
  EXPECT_THROW(Busca(9, "=", "abc"), std::exception);
  EXPECT_FALSE(lista->Q_TituloPagar.Active());
  EXPECT_THROW(Busca(7, "=", "31/02/2024"), std::exception);
  EXPECT_FALSE(lista->Q_TituloPagar.Active());
}

// Title 5 belongs to another user and title 6 has a species the user was not granted. Only "1"
// shows title 5; "0", null and a missing employee row all refuse it, and title 6 appears in no
// case. Title 2 is absent throughout because the overdue box is not ticked.
TEST_F(CriteriosTest, UsersWithoutTheRightSeeOnlyTheirOwnTitlesAndNeverAForbiddenSpecies) {
  Titulo(5, "E-1", 10, nullptr, 100, 1, "OUTRO");
  Titulo(6, "F-1", 10, nullptr, 100, 3);  // species NF: granted to nobody
  struct Caso {
    const char* visualiza;  // "" = no employee row
    const char* chaves;
  };
  for (const Caso& c : {Caso{"1", "3,4,1,5"}, Caso{"0", "3,4,1"}, Caso{"NULL", "3,4,1"}, Caso{"", "3,4,1"}}) {
    Funcionario(c.visualiza);
    EXPECT_EQ(Lista(true, true, false), c.chaves) << c.visualiza;
  }
}

TEST_F(CriteriosTest, TheCompanyChoiceAndThePagForReturnNarrowTheList) {
  Titulo(7, "G-1", 10, nullptr, 100, 1, "", 2);
  // Titles 1 and 3 are sent to the bank. Title 3 is settled, so the boxes that CheckBox4 sets
  // leave it out, and titles 2 and 7 have no item; only 1 remains.
  server.exec(
      "INSERT INTO norva_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar,"
      " data_envio) VALUES (1, 1, now()), (2, 3, now())");
  // The steps are registered now and run once ShowModal below shows the form.
  ui.OnForm("F_Titulo_Pagar")
      .Do([&](TForm&) {
        EXPECT_EQ(lista->Combo_Empresa->Text(), "<Todas>");
        EXPECT_EQ(Chaves(), "1,7") << "the open titles not yet due";
        lista->Combo_Empresa->SetItemIndex(lista->Combo_Empresa->Items().IndexOf("( 02) FILIAL"));
        // The close-up handler searches by itself: the list changes without B_PesquisaClick.
        lista->Combo_EmpresaCloseUp(nullptr);
        EXPECT_EQ(Chaves(), "7");
        lista->Combo_Empresa->SetItemIndex(lista->Combo_Empresa->Items().IndexOf("<Todas>"));
        UserInput::Click(*lista->CheckBox4);
        EXPECT_TRUE(lista->CheckBox1->Checked());
        EXPECT_TRUE(lista->CheckBox3->Checked());
        EXPECT_FALSE(lista->CheckBox2->Checked());
        lista->B_PesquisaClick(nullptr);
        EXPECT_EQ(Chaves(), "1") << "open and waiting for the bank";
        EXPECT_EQ(lista->Q_TituloPagar.FieldByName("RETORNO").AsString(), "1");
        // Ticking the settled box takes back the bank-return choice, as the two exclude each
        // other.
        UserInput::Click(*lista->CheckBox2);
        EXPECT_FALSE(lista->CheckBox4->Checked());
      })
      .Close();
  lista->ShowModal();
}

}  // namespace

namespace {

TEST_F(CriteriosTest, TheListingPrintsTheListedTitlesWithTheirTotalsAndTheSituationMarks) {
  ui.OnForm("F_Titulo_Pagar")
      .Do([&](TForm&) {
        // The open box is already ticked when the form shows, so this click adds the overdue
        // titles.
        UserInput::Click(*lista->CheckBox3);  // open titles, due or not
        lista->B_PesquisaClick(nullptr);
        ASSERT_EQ(Chaves(), "2,1");
        // Registered before the click on B_Print, which opens the preview. The total expected
        // there is 250 of title 2 plus 100 of title 1, 350,00.
        ui.OnForm("F_Preview")
            .Do([&](TForm& f) {
              const std::string texto = PageText(dynamic_cast<TF_Preview&>(f).Documento().Pages.at(0));
              const std::vector<std::string> partes{"Listagem de Títulos a Pagar",
                                                    "[X] Abertos",
                                                    "[ ] Liquidados",
                                                    "[X] Vencidos",
                                                    "<Todas>",
                                                    "B-120",
                                                    "A-12",
                                                    "FRIGORIFICO BOM BOI",
                                                    "Total",
                                                    "350,00",
                                                    "Usuário: " + usuario,
                                                    "Página 1 de 1"};
              for (const std::string& parte : partes)
                EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
              EXPECT_EQ(texto.find("C-7"), std::string::npos) << "a settled title is not listed";
            })
            .Close();
        UserInput::Click(*lista->B_Print);
      })
      .Close();
  lista->ShowModal();
}

}  // namespace

namespace {

// A printer that refuses every job.
class ImpressoraComDefeito : public TReportPrinter {
public:
  // Takes the printer's place for the object's lifetime and puts the former one back at its end,
  // even when a check leaves the block early.
  ImpressoraComDefeito() : anterior_(SetReportPrinter(this)) {}
  ~ImpressoraComDefeito() override { SetReportPrinter(anterior_); }
  void Print(const TPrintJob&) override { throw Exception("Impressora indisponível"); }

private:
  TReportPrinter* anterior_;
};

// Goes through a cancelled set-up, a failing printer, a printed request and one written to a file.
// The mark in pedido_cheque must follow a successful print, so the first two attempts have to
// leave the table unmarked.
TEST_F(CriteriosTest, TheChequeRequestPrintsTheSelectedTitlesAndMarksThemOnlyWhenPrinted) {
  TReportCapture captura;
  // Asks the database, not the grid, so it sees only what was stored; no marked title gives empty
  // text.
  auto marcados = [&] {
    return server.scalar(
        "SELECT coalesce(string_agg(sequencial_titulo_pagar::text, ',' ORDER BY 1), '') FROM"
        " norva_fin.titulo_pagar WHERE pedido_cheque = 1");
  };
  ui.OnForm("F_Titulo_Pagar")
      .Do([&](TForm&) {
        TQuery& q = lista->Q_TituloPagar;
        // The button is hidden here, so the test calls its handler directly instead of clicking.
        EXPECT_FALSE(lista->b_solicitacao->Visible());
        UserInput::Click(*lista->CheckBox3);
        lista->B_PesquisaClick(nullptr);
        // Locate makes the title the current row, which is then selected. Title 1 is listed too
        // but not selected, so it must stay unmarked.
        for (double chave : {2.0}) {
          ASSERT_TRUE(q.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(chave)));
          lista->DBGrid1->SetCurrentRowSelected(true);
        }
        // The printer set-up cancelled: nothing printed, nothing marked.
        captura.OnSetup = [](TPrinterSetupChoice&) { return false; };
        lista->b_solicitacaoClick(nullptr);
        EXPECT_TRUE(captura.PrintJobs.empty());
        EXPECT_EQ(marcados(), "");
        // A failing printer: the failure reaches the clerk and no title is marked.
        captura.OnSetup = [](TPrinterSetupChoice&) { return true; };
        {
          // Lives only in this block, so the next request reaches the capture again.
          ImpressoraComDefeito defeito;
          EXPECT_THROW(lista->b_solicitacaoClick(nullptr), Exception);
        }
        EXPECT_EQ(marcados(), "");
        lista->b_solicitacaoClick(nullptr);
        ASSERT_EQ(captura.PrintJobs.size(), 1u);
        EXPECT_EQ(captura.PrintJobs[0].Title, "Solicitação de Cheque");
        EXPECT_EQ(marcados(), "2") << "only the selected row";
        // A PDF file chosen in place of a printer: the request is written there.
        const std::filesystem::path arquivo = std::filesystem::path(::testing::TempDir()) / "solicitacao_cheque.pdf";
        std::filesystem::remove(arquivo);
        captura.OnSetup = [&](TPrinterSetupChoice& escolha) {
          escolha.FileName = arquivo.string();
          return true;
        };
        // Emptied so that the check below proves the file request sent no job to the printer.
        captura.PrintJobs.clear();
        ui.ExpectMessage("Impressão gravada no arquivo " + arquivo.string() + ".").OfType(mtInformation);
        lista->b_solicitacaoClick(nullptr);
        EXPECT_TRUE(captura.PrintJobs.empty());
        std::ifstream pdf(arquivo, std::ios::binary);
        // Five bytes are enough for the signature that opens a PDF file.
        std::string inicio(5, '\0');
        pdf.read(inicio.data(), 5);
        EXPECT_EQ(inicio, "%PDF-");
        std::filesystem::remove(arquivo);
      })
      .Close();
  lista->ShowModal();
}

}  // namespace
