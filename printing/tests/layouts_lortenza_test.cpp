// The Lortenza layout: its pages against golden grids, and the numbering that gives the note
// its number under the sequence table's lock, with a failure at each step and a second
// workstation holding the lock.
#include <libpq-fe.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/db/query.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Lortenza.h"
#include "printing/layouts/U_ImprimeNotaEntradaLortenzaNovo.h"
#include "printing/layouts/numeracao_nota.h"
#include "printing/tests/layouts_fixture.h"
#include "printing/tests/lista_de_teste.h"

namespace {

// Two sequence rows are seeded so that a print for company 1, which takes 4512 after 4511, can be
// told from one that also disturbs company 3, whose 77 must stay. A test calls Nota before it uses
// the list, since lista is empty until then.
class Lortenza : public LayoutsDbTest {
protected:
  Lortenza() {
    server.exec(
        "INSERT INTO norva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 4511), (3, 77);"
        "UPDATE norva.config_norva SET codigo_posto_fiscal = '0417';"
        "INSERT INTO norva_coop.propriedade_rural (id_propriedade_rural, endereco, bairro, inscricao_estadual,"
        " inscricao_produtor, cnpj, cidade, cep, uf) VALUES"
        " (91, 'FAZENDA BOA VISTA, ROD. GO-060 KM 40', NULL, NULL, '10.771.203-5', '11222333000181', 'TRINDADE',"
        "  '75380000', 'GO'),"
        " (92, 'SÍTIO SANTA LUZIA', 'ZONA RURAL', '10.880.441-2', NULL, NULL, NULL, '75390000', NULL);"
        "INSERT INTO norva_ven.entidade (id_entidade, nome, uf) VALUES (15, 'ESTANCIA LA PAZ', 'EX');"
        "INSERT INTO norva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf, endereco, numero, bairro,"
        " inscricao_estadual, cidade, cep, fone) VALUES"
        " (73, 15, 'ESTANCIA LA PAZ S.A.', NULL, 'EX', 'RUTA 5', '1200', 'CENTRO', 'ISENTO', 'ASUNCION', '00000',"
        "  '+595 21 555')");
    server.exec(
        "UPDATE norva_fin.cliente SET endereco = 'RUA 7', numero = '120', bairro = 'SETOR SUL',"
        " inscricao_estadual = '5544332', cidade = 'RIO VERDE', cep = '75901000', fone = '(64) 99811-2233'"
        " WHERE codigo_cliente = 71");
  }

  // Note `chave` with `itens` items whose stock movements exist; the list opened on it.
  void Nota(int chave, int itens, int observacao = 0, int cliente = 71) {
    // The zero is the count of titles: these notes have none.
    server.exec(SqlNotaLayout(chave, itens, 0, observacao, cliente));
    // The item's own key doubles as its material key and as the key of its stock movement, which
    // gives Estado a join from the note to its movements. The document starts as 'ANTIGO', so a
    // movement that the numbering missed stays visible.
    server.exec(
        "UPDATE norva_mat.item_entrada SET sequencial_material = sequencial_item_entrada,"
        " codigo_situacao_tributaria = '000' WHERE sequencial_nota_entrada = " +
        std::to_string(chave) +
        ";INSERT INTO norva_mat.conta_corrente_estoque (id_conta_corrente_estoque, sequencial_material,"
        " codigo_material, documento) SELECT sequencial_item_entrada, sequencial_item_entrada, codigo_material,"
        " 'ANTIGO' FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = " +
        std::to_string(chave));
    // Every call replaces the list, so a property or an event handler set for one note does not
    // reach the next one.
    lista = MakeComponent<TListaDeTeste>(nullptr, chave);
  }

  // Sequence, note number and mark, property, stock documents, as one text.
  std::string Estado(int chave) {
    const std::string k = std::to_string(chave);
    // Before printing, note 88263 reads "1:4511,3:77 | 8263 - - | ANTIGO". In SQL a null in any
    // part would make the whole text null, hence the '-' for a missing mark or property. DISTINCT
    // folds equal documents into one; movements renumbered in part would show two values,
    // separated by a comma.
    return server.scalar(
        "SELECT (SELECT string_agg(codigo_empresa || ':' || sequencia_nota, ',' ORDER BY codigo_empresa)"
        "          FROM norva_mat.nota_saida_sequencia) || ' | ' ||"
        " (SELECT nota_entrada || ' ' || coalesce(uso_interno, '-') || ' ' || coalesce(id_propriedade_rural::text, '-')"
        "    FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = " +
        k +
        ") || ' | ' ||"
        " (SELECT string_agg(DISTINCT documento, ',') FROM norva_mat.conta_corrente_estoque c"
        "   JOIN norva_mat.item_entrada i ON i.sequencial_material = c.sequencial_material"
        "  WHERE i.sequencial_nota_entrada = " +
        k + ")");
  }

  // Reads the list's own dataset and not the server, so a test can see whether the screen's record
  // and the stored note agree.
  double NumeroDaLista() { return lista->Q_Nota.FieldByName("NOTA_ENTRADA").AsFloat(); }

  ComponentPtr<TListaDeTeste> lista;
};

TEST_F(Lortenza, FirstPrintNumbersTheNoteAndTwentyOneItemsTakeTwoPages) {
  Nota(88201, 21, 170);
  lista->propriedade = 91;
  imprime_nota_entrada_lortenza(lista.get(), &lista->Impressora, 88201);

  // One print changes four places together: company 1's sequence, the note's number and mark, its
  // property, and the document of every stock movement of its items.
  EXPECT_EQ(Estado(88201), "1:4512,3:77 | 4512 I 91 | 4512");
  EXPECT_EQ(NumeroDaLista(), 4512);
  // The list must show the new number without an edit left to apply, otherwise a later save from
  // the screen would write the note again.
  EXPECT_FALSE(lista->Q_Nota.UpdatesPending());
  EXPECT_TRUE(capture.SetupsShown.empty());
  ASSERT_EQ(capture.Grids.size(), 1u);
  EXPECT_EQ(capture.Grids[0].Setup.Columns, 137);
  ASSERT_EQ(capture.Grids[0].Pages.size(), 2u);
  const std::string texto = CharGridText(capture.Grids[0]);
  EXPECT_EQ(texto, GoldenGrid("lortenza_21_itens_propriedade_com_cnpj", texto));

  // Printed again: the stored number, nothing written.
  imprime_nota_entrada_lortenza(lista.get(), &lista->Impressora, 88201);
  EXPECT_EQ(Estado(88201), "1:4512,3:77 | 4512 I 91 | 4512");
  ASSERT_EQ(capture.Grids.size(), 2u);
  EXPECT_EQ(CharGridText(capture.Grids[1]), texto);
}

// With nineteen items on the first page and eighteen on the following ones, 37 items (19 + 18) and
// 199 items (19 + 10 x 18) run out after 2 and 11 pages, yet one page more is expected for both. A
// note of 20 still fits on a single page.
TEST_F(Lortenza, PagesOfNineteenThenEighteenItems) {
  const struct {
    int itens;
    std::size_t paginas;
  } casos[] = {{20, 1}, {21, 2}, {37, 3}, {38, 3}, {199, 12}};
  int chave = 88210;
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.itens) + " itens");
    // Each case prints a note of its own, the first being 88211. The captured grids pile up over
    // the loop, so the current one is the last.
    Nota(++chave, caso.itens);
    imprime_nota_entrada_lortenza(lista.get(), &lista->Impressora, chave);
    const TCharGridDocument& grade = capture.Grids.back();
    ASSERT_EQ(grade.Pages.size(), caso.paginas);
    // Every item once, none in the totals area; each page but the last carries its sum.
    int impressos = 0;
    for (std::size_t p = 0; p < grade.Pages.size(); ++p) {
      bool transporta = false;
      for (const TCharGridText& t : grade.Pages[p].Texts) {
        if (t.Column == 24 && t.Line >= 19 && t.Line <= 38) ++impressos;
        if (t.Text.starts_with("A TRANSPORTAR")) transporta = true;
      }
      // Checked in both directions: a page with a successor must carry its sum forward, and the
      // last page must not.
      EXPECT_EQ(transporta, p + 1 < grade.Pages.size()) << "página " << p + 1;
    }
    EXPECT_EQ(impressos, caso.itens);
  }
}

// Property 92 has no CNPJ and several null fields, 0 means that no property was chosen and the
// foreign client 73 is used, and 99 has no row in the table.
TEST_F(Lortenza, AddressBlockOfThePropertyOrTheClient) {
  const struct {
    const char* nome;
    double propriedade;
    int cliente;
  } casos[] = {
      {"lortenza_propriedade_sem_cnpj_e_nulos", 92, 71},
      {"lortenza_cliente_ex_sem_propriedade", 0, 73},
      {"lortenza_propriedade_inexistente", 99, 71},
  };
  int chave = 88230;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Each note takes the next number of the same sequence, and that number is part of the golden
    // page, so the order of the cases matters. The third case is note 88233, which the query after
    // the loop names literally.
    Nota(++chave, 2, 0, caso.cliente);
    lista->propriedade = caso.propriedade;
    imprime_nota_entrada_lortenza(lista.get(), &lista->Impressora, chave);
    const std::string texto = CharGridText(capture.Grids.back());
    EXPECT_EQ(texto, GoldenGrid(caso.nome, texto));
  }
  // A property that does not exist is not written on the note.
  EXPECT_EQ(server.scalar("SELECT coalesce(id_propriedade_rural::text, '-') FROM norva_mat.nota_entrada"
                          " WHERE sequencial_nota_entrada = 88233"),
            "-");
}

// The paper shows the last six digits of a number that has more than six. After 999999 would come
// 1000000, printed as 000000, so the sequence skips to 1000001, printed as 000001. Shorter numbers
// are printed without padding: 4512 stays "4512".
TEST_F(Lortenza, TheSixDigitsAreNeverAllZero) {
  EXPECT_EQ(ProximoNumeroNota(999999), 1000001);
  EXPECT_EQ(ProximoNumeroNota(1999999), 2000001);
  EXPECT_EQ(ProximoNumeroNota(1000000), 1000001);
  EXPECT_EQ(ProximoNumeroNota(4511), 4512);
  EXPECT_EQ(NumeroImpresso(1000001), "000001");
  EXPECT_EQ(NumeroImpresso(4512), "4512");

  server.exec("UPDATE norva_mat.nota_saida_sequencia SET sequencia_nota = 999999 WHERE codigo_empresa = 1");
  Nota(88240, 1);
  imprime_nota_entrada_lortenza(lista.get(), &lista->Impressora, 88240);
  // The tables keep the full 1000001; the cut to six digits happens on the paper alone.
  EXPECT_EQ(Estado(88240), "1:1000001,3:77 | 1000001 I - | 1000001");
  EXPECT_NE(
      CharGridText(capture.Grids.back()).find("03|" + std::string(111, ' ') + "X" + std::string(17, ' ') + "000001"),
      std::string::npos);
}

TEST_F(Lortenza, AFailureAtAnyStepOfTheNumberingLeavesEverythingAsBefore) {
  // The cases follow the order of the numbering: the sequence row is missing, the list refuses the
  // post, a trigger refuses the stock update, and a deferred trigger lets every statement pass and
  // raises at COMMIT. The last one shows that the list must be restorable even after all the
  // writes have succeeded.
  const struct {
    const char* passo;
    const char* preparo;
    const char* mensagem;
  } casos[] = {
      {"leitura", "DELETE FROM norva_mat.nota_saida_sequencia WHERE codigo_empresa = 1",
       "Sequência de notas não cadastrada para a empresa 1."},
      {"antes de gravar a lista", "", "Nota recusada pela lista"},
      {"bloco de gravação",
       "CREATE FUNCTION norva_mat.tst_recusa() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN RAISE EXCEPTION"
       " 'documento recusado'; END$$; CREATE TRIGGER tst_recusa BEFORE UPDATE ON norva_mat.conta_corrente_estoque"
       " FOR EACH ROW EXECUTE FUNCTION norva_mat.tst_recusa()",
       "documento recusado"},
      {"commit",
       "CREATE FUNCTION norva_mat.tst_recusa() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN RAISE EXCEPTION"
       " 'recusada no commit'; END$$; CREATE CONSTRAINT TRIGGER tst_recusa AFTER UPDATE ON norva_mat.nota_entrada"
       " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION norva_mat.tst_recusa()",
       "recusada no commit"},
  };
  int chave = 88250;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.passo);
    Nota(++chave, 3);
    if (*caso.preparo) server.exec(caso.preparo);
    // The handler belongs to this case's list and goes away with it when the next Nota makes a new
    // one.
    if (std::string(caso.passo) == "antes de gravar a lista")
      lista->Q_Nota.BeforePost = [](TDataSet&) { throw Exception("Nota recusada pela lista"); };
    // Taken after the case's preparation, because the first case deletes company 1's sequence row
    // and that deletion is part of the state to be kept.
    const std::string antes = Estado(chave);
    const double numeroAntes = NumeroDaLista();
    try {
      imprime_nota_entrada_lortenza(lista.get(), &lista->Impressora, chave);
      ADD_FAILURE() << "imprimiu";
    } catch (const Exception& e) {
      // The expected text is searched for inside the message, so anything the database layer puts
      // around it does not matter.
      EXPECT_NE(std::string(e.what()).find(caso.mensagem), std::string::npos) << e.what();
    }
    EXPECT_EQ(Estado(chave), antes);
    // The server's rollback does not reach the list's record in memory; its old number has to be
    // put back separately.
    EXPECT_EQ(NumeroDaLista(), numeroAntes);
    EXPECT_FALSE(lista->Q_Nota.UpdatesPending());
    EXPECT_FALSE(dataBase.InTransaction());
    EXPECT_TRUE(capture.Grids.empty());
    // The triggers go before the function, since PostgreSQL refuses to drop a function that a
    // trigger still uses. The insert restores the row deleted by the first case and does nothing
    // where the row exists.
    server.exec(
        "DROP TRIGGER IF EXISTS tst_recusa ON norva_mat.conta_corrente_estoque;"
        "DROP TRIGGER IF EXISTS tst_recusa ON norva_mat.nota_entrada;"
        "DROP FUNCTION IF EXISTS norva_mat.tst_recusa();"
        "INSERT INTO norva_mat.nota_saida_sequencia VALUES (1, 4511) ON CONFLICT DO NOTHING");
  }
}

TEST_F(Lortenza, TheNewerFormPrintsTheIpiAndANullRateAsALonePercent) {
  Nota(88271, 3);
  // Item keys are the note times 100 plus the item's position, so 8827101 is the first item and
  // 8827103 the third.
  server.exec(
      "UPDATE norva_mat.item_entrada SET ipi = 5, valor_ipi = 1.51 WHERE sequencial_item_entrada = 8827101;"
      "UPDATE norva_mat.item_entrada SET icms = NULL WHERE sequencial_item_entrada = 8827103");
  ImprimeNotaEntradaLortenzaNovo(lista.get(), &lista->Impressora, 88271);
  EXPECT_EQ(Estado(88271), "1:4512,3:77 | 4512 I - | 4512");
  ASSERT_EQ(capture.Grids.size(), 1u);
  const std::string texto = CharGridText(capture.Grids[0]);
  EXPECT_EQ(texto, GoldenGrid("lortenza_novo_3_itens_ipi", texto));
}

// A second workstation that locked the sequence for its own numbering.
class OutraEstacao {
public:
  // A separate libpq connection is needed because PostgreSQL table locks do not conflict within
  // one session.
  explicit OutraEstacao(const std::string& conninfo) : conexao_(PQconnectdb(conninfo.c_str()), &PQfinish) {}
  void Exec(const std::string& sql) {
    std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(conexao_.get(), sql.c_str()), &PQclear);
    // PGRES_COMMAND_OK is the status of a command that returns no rows, so a SELECT passed here
    // would fail the check. For several statements in one text, PQexec reports the last result.
    ASSERT_EQ(PQresultStatus(r.get()), PGRES_COMMAND_OK) << PQerrorMessage(conexao_.get());
  }

private:
  // Closing the connection ends the session, which rolls back an open transaction and frees its
  // locks.
  std::unique_ptr<PGconn, decltype(&PQfinish)> conexao_;
};

TEST_F(Lortenza, AnotherWorkstationHoldingTheSequenceMakesThePrintWaitForTheNextNumber) {
  Nota(88261, 2);
  OutraEstacao outra(server.conninfo());
  // The lock and the uncommitted 4512 are in place before the print starts. EXCLUSIVE mode lets
  // plain reads through, so the print waits only where it asks for a conflicting lock.
  outra.Exec(
      "BEGIN; LOCK TABLE norva_mat.nota_saida_sequencia IN EXCLUSIVE MODE;"
      " UPDATE norva_mat.nota_saida_sequencia SET sequencia_nota = 4512 WHERE codigo_empresa = 1");
  // The connection is used by this thread alone until get() returns, as libpq requires. Being
  // declared after outra, the future is destroyed first, and its destructor waits for the thread,
  // so the connection outlives its use even if the print throws.
  auto termina = std::async(std::launch::async, [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    outra.Exec("COMMIT");
  });
  const auto inicio = std::chrono::steady_clock::now();
  imprime_nota_entrada_lortenza(lista.get(), &lista->Impressora, 88261);
  termina.get();
  // The clock starts slightly after the 400 ms sleep was launched, so 300 ms is demanded to leave
  // room for that delay.
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(300));
  // The other station committed 4512, so this print must read the sequence after getting the lock
  // and take 4513; a value read before the wait would give both stations the same number.
  EXPECT_EQ(Estado(88261), "1:4513,3:77 | 4513 I - | 4513");
}

TEST_F(Lortenza, ALockHeldBeyondTheWaitLimitFailsCleanly) {
  // The limit is set while the connection is closed, so the session opened next starts with it.
  dataBase.Close();
  dataBase.Params.SetValue("LOCK TIMEOUT", "1");
  dataBase.Open();
  Nota(88262, 2);
  const std::string antes = Estado(88262);
  OutraEstacao outra(server.conninfo());
  outra.Exec("BEGIN; LOCK TABLE norva_mat.nota_saida_sequencia IN EXCLUSIVE MODE");
  try {
    // The other station rolls back only after this call has returned, so the wait can end in no
    // other way than by the limit.
    imprime_nota_entrada_lortenza(lista.get(), &lista->Impressora, 88262);
    ADD_FAILURE() << "imprimiu";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Registro em uso por outro usuário. Tente novamente.");
  }
  outra.Exec("ROLLBACK");
  EXPECT_EQ(Estado(88262), antes);
  EXPECT_FALSE(lista->Q_Nota.UpdatesPending());
  EXPECT_TRUE(capture.Grids.empty());
}

// Nota still opens a list, but the layout gets a null owner: the numbering writes to the tables,
// and the list keeps the 8263 it read when it was opened.
TEST_F(Lortenza, WithoutTheListTheNotesOwnClientAndOnlyTheTables) {
  Nota(88263, 1);
  imprime_nota_entrada_lortenza(nullptr, &impressora, 88263);
  EXPECT_EQ(Estado(88263), "1:4512,3:77 | 4512 I - | 4512");
  EXPECT_EQ(NumeroDaLista(), 8263);  // the list on the side is not touched
  ASSERT_EQ(capture.Grids.size(), 1u);
  EXPECT_NE(CharGridText(capture.Grids[0]).find("71- MARIA APARECIDA SOUZA"), std::string::npos);
}

}  // namespace
