// The note detail over the demo day: tabs and panels by origin and category, the entry-date
// rule, the values the clerk may change, the save with its renumbering audit and server
// routines, and the close that checks the distribution.
#include "sister_receipt/tests/notas_fixture.h"

#include "core/tests/core_db_fixture.h"

#include "platform/base/format.h"
#include "platform/ui/user_input.h"

#include <cmath>

#include <string>
#include <vector>

namespace {

// Drives the note detail form with scripted input and checks both its controls and the rows left
// on the server. A test typically prepares data with server.exec, calls Abre, gives NaNota a
// script for one note and ends with ui.Verify, which precedes the checks on stored rows. Data
// changed through `server` is not put back between the cases of a loop, so the order of the cases
// is part of each test. GravaChamadas replaces two server routines with recorders and has to run
// before Chamadas, which reads the table it creates.
class DetalheIrmaTest : public NotasIrmaTest {
protected:
  // Records the calls of the server routines the save and the close reach.
  void GravaChamadas() {
    // The recorders keep the routines' names and parameter names, because PostgreSQL refuses a
    // CREATE OR REPLACE that renames an input parameter of an existing function. They run with the
    // caller's rights, so the grant to PUBLIC lets a session under another login or role write to
    // the table. Each insert belongs to the caller's transaction: a call that is rolled back
    // leaves no row.
    server.exec(
        "CREATE TABLE norva_mat.chamadas_teste (rotina text, chave numeric);"
        "GRANT ALL ON norva_mat.chamadas_teste TO PUBLIC;"
        "CREATE OR REPLACE FUNCTION norva_mat.atualiza_nota_entrada(p_sequencial_nota_entrada numeric) RETURNS void"
        " LANGUAGE sql AS $$ INSERT INTO norva_mat.chamadas_teste VALUES ('ATUALIZA_NOTA_ENTRADA', $1) $$;"
        "CREATE OR REPLACE FUNCTION norva_mat.pkg_nota_entrada__validar_nota_imposto(p_sequencial_nota_entrada numeric)"
        " RETURNS void LANGUAGE sql AS $$ INSERT INTO norva_mat.chamadas_teste VALUES ('VALIDAR_NOTA_IMPOSTO', $1) $$");
  }
  // Gives the recorded calls as one text, such as "ATUALIZA_NOTA_ENTRADA 89012", joined with
  // commas. The order by ctid is the physical order of the rows, which here follows the calls
  // because the table only receives inserts. string_agg yields null over no rows, so coalesce
  // turns "no calls" into an empty text that can be compared.
  std::string Chamadas() {
    return Valor(
        "SELECT coalesce(string_agg(rotina || ' ' || chave, ', ' ORDER BY ctid), '')"
        " FROM norva_mat.chamadas_teste");
  }
};

// Each case opens one note and compares the whole set of visible tabs and four optional controls,
// so a tab too many fails just as a missing one does.
TEST_F(DetalheIrmaTest, TabsAndPanelsFollowOriginAndCategory) {
  struct Caso {
    const char* caso;
    int chave;
    const char* preparo;
    std::vector<const char*> abas;  // the tabs shown, in order
    // Expected caption of Label1, the other party of the note: the customer on a return, the
    // supplier in the remaining cases.
    const char* parte;
    // Expected visibility of GroupBox2, PnlTransportadora, pnlNotaEnergiaEletrica and
    // DBLookupUFDestino, in that order.
    bool complemento, transportadora, energia, ufDestino;
  };
  // Preparations add up from case to case. "livestock with species" must come before the case that
  // deletes the species items, and "import" still runs with the cost-system date cleared by the
  // case before it. A new case that needs the original data belongs ahead of these.
  const Caso casos[] = {
      {"supplies note",
       89001,
       "",
       {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet9"},
       "Fornecedor",
       false,
       false,
       false,
       false},
      {"livestock with species", 89003, "", {"TabSheet1", "TabSheet8"}, "Fornecedor", true, true, false, false},
      {"livestock described",
       89003,
       "DELETE FROM norva_pec.item_especie_nota",
       {"TabSheet1", "TabSheet7"},
       "Fornecedor",
       true,
       true,
       false,
       false},
      {"customer return",
       89010,
       "",
       {"TabSheet1", "TabSheet4", "TabSheet3", "TabSheet9"},
       "Cliente",
       false,
       false,
       false,
       false},
      {"freight",
       89011,
       "",
       {"TabSheet1", "TabSheet10", "TabSheet3", "TabSheet9"},
       "Fornecedor",
       true,
       true,
       false,
       true},
      {"service",
       89012,
       "",
       {"TabSheet1", "TabSheet10", "TabSheet3", "TabSheet9"},
       "Fornecedor",
       false,
       false,
       false,
       false},
      {"energy model",
       89013,
       "",
       {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet9"},
       "Fornecedor",
       false,
       false,
       true,
       false},
      {"no cost-system date",
       89001,
       "UPDATE norva.config_norva SET data_sistema_custo_ne = NULL",
       {"TabSheet1", "TabSheet2", "TabSheet3"},
       "Fornecedor",
       false,
       false,
       false,
       false},
      {"import",
       89001,
       "UPDATE norva_mat.categoria_nota_entrada SET importacao = 1 WHERE sequencial_categoria_entrada = 2002",
       {"TabSheet1", "TabSheet2", "TabSheet3"},
       "Fornecedor",
       true,
       true,
       false,
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    if (*c.preparo) server.exec(c.preparo);
    Abre();
    NaNota(c.chave, [&](recv::testing::FormScript& s) {
      s.Do([&](TForm&) {
         TF_NotasEntradaDetalhe& d = Detalhe();
         std::vector<std::string> abas;
         // Walks the pages by index, so the list keeps the tab order and leaves hidden pages out.
         for (int i = 0; i < d.PageControl1->PageCount(); ++i)
           if (d.PageControl1->Pages(i)->TabVisible()) abas.push_back(d.PageControl1->Pages(i)->Name());
         // The expected names become std::string first, so the comparison is by text and not by
         // pointer.
         EXPECT_EQ(abas, std::vector<std::string>(c.abas.begin(), c.abas.end()));
         EXPECT_EQ(d.Label1->Caption(), c.parte);
         EXPECT_EQ(d.GroupBox2->Visible(), c.complemento);
         EXPECT_EQ(d.PnlTransportadora->Visible(), c.transportadora);
         EXPECT_EQ(d.pnlNotaEnergiaEletrica->Visible(), c.energia);
         EXPECT_EQ(d.DBLookupUFDestino->Visible(), c.ufDestino);
         // Whatever tabs are hidden, the form has to open on the first one.
         EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheet1);
       }).Close();
    });
    ui.Verify();
    lista.reset();
    // Handles the messages still queued after the reset, before the next case changes the data and
    // opens again.
    Application->ProcessMessages();
  }
}

// On a customer return the party edit is bound to the customer's column instead, and showing the
// form must not count as a change to the note.
TEST_F(DetalheIrmaTest, ReturnNotesLockTheOtherTaxCommandsAndTheRowStaysUnchangedByTheShow) {
  Abre();
  NaNota(89010, [&](recv::testing::FormScript& s) {
    s.Do([&](TForm&) {
       TF_NotasEntradaDetalhe& d = Detalhe();
       EXPECT_FALSE(d.b_adiciona_outros_impostos->Enabled());
       EXPECT_FALSE(d.b_modifica_outros_impostos->Enabled());
       EXPECT_FALSE(d.b_del_tributacao->Enabled());
       EXPECT_FALSE(d.Adiciona5->Enabled());
       EXPECT_EQ(d.DBEdit1->DataField(), "CGC_CLIENTE");
       EXPECT_EQ(d.DBEdit1->Text(), "38120576462");
     }).Close();
  });
  ui.Verify();
  // If the show had written a field, the dataset would hold a pending update here although the
  // clerk typed nothing.
  EXPECT_FALSE(Notas().UpdatesPending());
}

// The totals may be changed on livestock notes only by a user allowed to change note values.
TEST_F(DetalheIrmaTest, NoteTotalsFollowTheUsersRightOnLivestockNotes) {
  for (int direito : {0, 1}) {
    SCOPED_TRACE(direito);
    // current_user is evaluated on the `server` connection, so the right is set for the employee
    // whose username matches that login in upper case.
    server.exec("UPDATE norva_rh.funcionario SET alterar_valor_nota = " + std::to_string(direito) +
                " WHERE username = upper(current_user)");
    Abre();
    NaNota(89003, [&](recv::testing::FormScript& s) {
      s.Do([&](TForm&) {
         EXPECT_EQ(Detalhe().DBEdit37->Enabled(), direito == 1);
         EXPECT_EQ(Detalhe().DBEdit42->Enabled(), direito == 1);
         // This edit stays open with or without the right, which shows that the lock covers
         // particular totals and not the whole form.
         EXPECT_TRUE(Detalhe().DBEdit32->Enabled());
       }).Close();
    });
    ui.Verify();
    lista.reset();
  }
}

TEST_F(DetalheIrmaTest, TheEntryDateIsLockedByATitleOrAMaterialItem) {
  struct Caso {
    const char* caso;
    const char* preparo;
    bool livre;
  };
  // The free case has to run first: the item inserted for the second one stays on note 89012 and
  // would lock the date.
  const Caso casos[] = {
      {"nothing depends on it", "", true},
      {"a material item",
       "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material)"
       " VALUES (890101, 89012, 1)",
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    if (*c.preparo) server.exec(c.preparo);
    Abre();
    NaNota(89012, [&](recv::testing::FormScript& s) {
      s.Do([&](TForm&) { EXPECT_EQ(Detalhe().DBDateEdit3->Enabled(), c.livre); }).Close();
    });
    ui.Verify();
    lista.reset();
  }
}

// Follows one renumbering from 1877 to 1878 under a clerk's own login, then a refused one to 1879,
// and checks that only the first reaches the log and the table.
TEST_F(DetalheIrmaTest, ARenumberedSaveWritesOneAuditLineAfterTheSaveAndReachesTheServerRoutine) {
  GravaChamadas();
  LoginDeTeste clerk(server, "clerk");
  // The employee row carries the login's name in upper case, the form in which usernames are
  // matched, with the three no_ flags at 0.
  server.exec(
      "INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, username, no_insert, no_update, no_delete)"
      " VALUES (89001, 'CLERK', upper('" +
      clerk.nome() + "'), 0, 0, 0)");
  // The connection is closed before its user name changes, so that Open logs in as the clerk. SET
  // ROLE comes after Open because it lasts only for the session: rights are then those of
  // norva_user, while session_user remains the clerk.
  dataBase.Close();
  dataBase.Params.SetValue("USER NAME", clerk.nome());
  dataBase.Open();
  dataBase.Execute("SET ROLE norva_user");
  Abre();
  NaNota(89012, [&](recv::testing::FormScript& s) { s.Type("DBEdit4", "1878").Click("B_Grava"); });
  ui.Verify();
  EXPECT_EQ(Valor("SELECT nota_entrada FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 89012"), "1878");
  EXPECT_EQ(Chamadas(), "ATUALIZA_NOTA_ENTRADA 89012");
  const std::string linha = Valor(
      "SELECT count(*) || '|' || max(observacao) FROM norva.log_norva"
      " WHERE form = 'F_NotasEntradaDetalhe' AND action = 'update'");
  // rfind with position 0 tests for a prefix. The leading "1|" is the row count, so a second audit
  // line would fail here too; the text after "Usuário: " is left unchecked.
  EXPECT_EQ(linha.rfind("1|(Alteração) Numero Antigo da Nota: 1877 - Numero Novo da Nota: 1878 - Usuário: ", 0), 0u)
      << linha;

  // A refused save (emission after entry) leaves no line and keeps what was typed.
  NaNota(89012, [&](recv::testing::FormScript& s) {
    // floor drops the time of day and adding 1 gives tomorrow, which is later than any entry date
    // up to today.
    s.Type("DBEdit4", "1879")
        .Type("DBDateEdit1", FormatDateTime("dd/mm/yyyy", std::floor(Now()) + 1))
        .Click("B_Grava")
        .Do([&](TForm&) {
          EXPECT_EQ(Notas().State(), dsEdit);
          EXPECT_EQ(Texto(Notas(), "NOTA_ENTRADA"), "1879");
        })
        .Close();
    // The refusal comes from B_Grava and the question from Close, since the row is still being
    // edited. Answering no discards 1879.
    ui.ExpectMessage("ATENÇÃO: A data emissão da nota não pode ser maior que a data entrada!").OfType(mtError);
    ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
  });
  ui.Verify();
  // The single line is the one from the first save, and the number stored is still 1878.
  EXPECT_EQ(Valor("SELECT count(*) FROM norva.log_norva WHERE form = 'F_NotasEntradaDetalhe'"), "1");
  EXPECT_EQ(Valor("SELECT nota_entrada FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 89012"), "1878");
}

TEST_F(DetalheIrmaTest, ChangedTaxLinesAreValidatedAtTheClose) {
  GravaChamadas();
  Abre();
  NaNota(89012,
         [&](recv::testing::FormScript& s) { s.Do([&](TForm&) { Detalhe().alterou_tributacao = true; }).Close(); });
  ui.Verify();
  EXPECT_EQ(Chamadas(), "VALIDAR_NOTA_IMPOSTO 89012");
}

// The distribution of note 89001 adds up to its total; a changed total does not, and the form
// stays open on "Financeiro" until the clerk puts the total back.
TEST_F(DetalheIrmaTest, ADistributionThatDoesNotAddUpKeepsTheFormOpen) {
  Abre();
  NaNota(89001, [&](recv::testing::FormScript& s) {
    // The distribution sums to 186.450,00, so this total is 50,00 too high. The first B_Grava is
    // refused; once the total is back the second goes through, and just one message is expected
    // for both.
    s.Type("DBEdit42", "186500,00")
        .Click("B_Grava")
        .Do([&](TForm&) {
          EXPECT_TRUE(Detalhe().Visible());
          EXPECT_EQ(Detalhe().PageControl1->ActivePage(), Detalhe().TabSheet9);
          EXPECT_EQ(Notas().State(), dsEdit);
        })
        .Type("DBEdit42", "186450,00")
        .Click("B_Grava");
    ui.ExpectMessage("O total do rateio custo ( 186.450,00 ) não confere com o \nvalor da nota ( 186.500,00 ) !")
        .OfType(mtError);
  });
  ui.Verify();
  EXPECT_EQ(Valor("SELECT valor_total FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 89001"), "186450");
}

}  // namespace

namespace {

// An energy bill takes the company's connection type and voltage group where it has none; a
// company of country 5860 shows the stamped invoice and "IVA", and cannot modify tax lines.
TEST_F(DetalheIrmaTest, EnergyDefaultsAndTheCountryOfTheCompany) {
  // The company gets both defaults, but the note already has group '04'. Only the connection type
  // is therefore taken over, and the company's 3 arrives in the field as "03".
  server.exec(
      "UPDATE norva_mat.parametro_materiais SET codigo_tipo_ligacao = 3, codigo_grupo_tensao = 2"
      " WHERE codigo_empresa = 1;"
      "UPDATE norva_mat.nota_entrada SET codigo_grupo_tensao = '04' WHERE sequencial_nota_entrada = 89013");
  Abre();
  // Filling in the default and changing the model both alter the row, so Close asks about saving;
  // the answer no keeps the stored note as it was.
  ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
  NaNota(89013, [&](recv::testing::FormScript& s) {
    s.Do([&](TForm&) {
       EXPECT_TRUE(Detalhe().pnlNotaEnergiaEletrica->Visible());
       EXPECT_EQ(Texto(Notas(), "CODIGO_TIPO_LIGACAO"), "03");
       EXPECT_EQ(Texto(Notas(), "CODIGO_GRUPO_TENSAO"), "04") << "the note's own group stays";
       EXPECT_FALSE(Detalhe().PnlControleTimbrado->Visible());
       EXPECT_TRUE(Detalhe().b_update_tributacao->Enabled());
     })
        .Type("DBEdtModeloDocumento", "01")
        .Focus("DBEdit4")
        .Do([&](TForm&) {
          // Moving the focus to DBEdit4 leaves the model edit. With a model that is not an energy
          // bill, the panel disappears and the connection type falls back to "0".
          EXPECT_FALSE(Detalhe().pnlNotaEnergiaEletrica->Visible());
          EXPECT_EQ(Texto(Notas(), "CODIGO_TIPO_LIGACAO"), "0");
        })
        .Close();
  });
  ui.Verify();

  server.exec("UPDATE norva.config_norva SET codigo_pais_empresa = 5860");
  Abre();
  NaNota(89012, [&](recv::testing::FormScript& s) {
    s.Do([&](TForm&) {
       EXPECT_TRUE(Detalhe().PnlControleTimbrado->Visible());
       EXPECT_EQ(Detalhe().GrIcmsIpi->Caption(), "IVA");
       EXPECT_FALSE(Detalhe().b_update_tributacao->Enabled());
       EXPECT_FALSE(Detalhe().Modificar1->Enabled());
     }).Close();
  });
  ui.Verify();
}

// With the unified chart the commitment is an account: one cost object with the cost-centre
// flag fills and locks it; an account without the flag clears and locks it.
TEST_F(DetalheIrmaTest, TheUnifiedChartsAccountDecidesTheCostObject) {
  // The account and its one cost object share the code 4503. The note starts without a cost
  // object, so a value found later was put there by the form.
  server.exec(
      "UPDATE norva.config_norva SET plano_contas_unificado = 1, utiliza_objeto_custo_entrada = 1;"
      "INSERT INTO norva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo)"
      " VALUES (4503, 4503);"
      "UPDATE norva_mat.nota_entrada SET codigo_empenho = '4503', codigo_objeto_custo = NULL"
      " WHERE sequencial_nota_entrada = 89012");
  struct Caso {
    const char* caso;
    int centro;
    const char* objeto;
  };
  for (const Caso& c : {Caso{"one cost object, cost centre", 1, "4503"}, Caso{"no cost centre", 0, ""}}) {
    SCOPED_TRACE(c.caso);
    server.exec("UPDATE norva_fis.conta_contabil SET possui_centro_custo = " + std::to_string(c.centro) +
                " WHERE codigo_conta_contabil = 4503");
    Abre();
    NaNota(89012, [&](recv::testing::FormScript& s) {
      s.Do([&](TForm&) {
         EXPECT_EQ(Detalhe().Label52->Caption(), "Conta Contábil");
         EXPECT_EQ(Texto(Notas(), "CODIGO_OBJETO_CUSTO"), c.objeto);
         // Both cases lock the choice: with the flag the object is already decided, and without it
         // there is none to choose.
         EXPECT_FALSE(Detalhe().SpeedButton7->Enabled());
         EXPECT_TRUE(Detalhe().DBEdit47->ReadOnly());
       }).Close();
    });
    ui.Verify();
  }
}

}  // namespace
