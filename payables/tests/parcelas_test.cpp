// The instalment generator on the list's current title: the instalment numbers, the three
// due-date modes, the note's remainder on the last instalment, the duplicate stop, the cost
// copy with its last row absorbing the difference, and forecasts.
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/tests/titulo_pagar_fixture.h"

#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/ui/user_input.h"

namespace {

// Splits title numbers into their parts, then runs the instalment dialog against a real database
// and reads the stored titles and cost rows back. The fixture stores one source title and leaves
// it current in an unshown list; the dialog copies that title, raising its instalment number. A
// test queues its expected messages first and then calls the helper that scripts and opens the
// modal dialog. Changes made by direct SQL need the list closed and reopened before the next run.
TEST(NumeroParcela, PrefixInstalmentAndSuffixOfATitleNumber) {
  struct Caso {
    const char* numero;
    const char* prefixo;
    const char* parcela;
    const char* sufixo;
  };
  // A number without a separator is all instalment with no prefix, so "1234" gives Parcela "1234".
  // A missing instalment counts as "1", both after a trailing dash and for an empty number.
  for (const Caso& c : {Caso{"1234-1", "1234", "1", ""}, Caso{"1234/1/3", "1234", "1", "3"},
                        Caso{"1234", "", "1234", ""}, Caso{"NF100-1", "NF100", "1", ""}, Caso{"AB-X", "AB", "X", ""},
                        Caso{"AB-", "AB", "1", ""}, Caso{"", "", "1", ""}}) {
    const TNumeroParcela p = PartesNumeroTitulo(c.numero);
    EXPECT_EQ(p.Prefixo, c.prefixo) << c.numero;
    EXPECT_EQ(p.Parcela, c.parcela) << c.numero;
    EXPECT_EQ(p.Sufixo, c.sufixo) << c.numero;
  }
}

class ParcelasTest : public TituloPagarDbTest {
protected:
  ParcelasTest() {
    Funcionario("1");
    // The only title of note 50 (3000.50): NF100-1 of 1000.00 with two cost rows of 990.00.
    Titulo(1, "NF100-1", 10, nullptr, 1000, 1, "", 1, "M");
    // The cost rows add up to 490 + 500 = 990, 10 short of the title, which leaves a difference
    // for the copies to absorb. Setting the sequences to 100 makes the next keys 101, 102 and so
    // on, which the tests below name literally.
    server.exec(R"SQL(
      UPDATE norva_fin.titulo_pagar SET sequencial_nota_entrada = 50 WHERE sequencial_titulo_pagar = 1;
      INSERT INTO norva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo,
             valor, origem) VALUES (1, 1, 7, 490, 'M'), (2, 1, 8, 500, 'M');
      SELECT setval('norva_fin.sq_titulo_pagar', 100); SELECT setval('norva_fin.sq_custo_titulo_pagar', 100);
    )SQL");
    lista = MakeComponent<TF_Titulo_Pagar>(nullptr);
    lista->Q_Empresa.Open();
    TQuery& q = lista->Q_TituloPagar;
    q.ParamByName("CHAVE").SetAsFloat(1);
    q.ParamByName("EMPRESA").SetAsFloat(0);
    q.Open();
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
  }
  // The dialog as the detail form presets it, then the clerk's choices and OK.
  void Gera(const std::string& quantidade, int modo, TDateTime base, bool previsao = false) {
    TF_GerarParcelasContasPagar& d = *F_GerarParcelasContasPagar;
    d.Edit1->SetText(quantidade);
    d.cxDateEdit1->SetDate(base);
    // The script is queued before ShowModal, which does not return until the dialog closes. Mode 0
    // keeps the base date, 1 is the fixed day of the month and 2 projects days.
    ui.OnForm("F_GerarParcelasContasPagar")
        .Do([&, modo, previsao](TForm&) {
          d.AdrockRadioGroup1->SetItemIndex(modo);
          d.cxDateEdit1->SetDate(base);
          if (previsao) {
            d.cxRadioGroup1->SetItemIndex(1);
            // The handler is called directly, so its effects are in place before the paying
            // company and issue date are filled in.
            d.cxRadioGroup1Click(nullptr);
            d.EditEmpresaLocal->SetText("2");
            d.cxDateEdit2->SetDate(EncodeDate(2023, 1, 5));
          }
        })
        .Click("B_OK")
        .Close();
    d.ShowModal();
  }
  // Leaves out the source title, key 1, and lists the rest in the order they were made. A title
  // with a null in one of these columns would vanish from the text, because || yields null and
  // string_agg skips nulls.
  std::string Parcelas() {
    return server.scalar(
        "SELECT string_agg(numero_titulo || ' ' || to_char(data_vencimento, 'DD/MM/YYYY') || ' ' || valor || ' ' || "
        "origem,"
        " '; ' ORDER BY sequencial_titulo_pagar) FROM norva_fin.titulo_pagar WHERE sequencial_titulo_pagar > 1");
  }

  ComponentPtr<TF_Titulo_Pagar> lista;
};

// The due dates are 30 and 60 days after 10/01/2023. The note is worth 3000.50; the source title
// and the first copy take 1000.00 each, so the last copy gets 1000.50. Its cost rows follow:
// 490.00 is copied and the last row becomes 510.50.
TEST_F(ParcelasTest, ProjectedDaysNumberTheInstalmentsAndTheLastTakesTheNotesRemainder) {
  ui.ExpectMessage("Confirma a criação das parcelas?").Answer(mrYes);
  ui.ExpectMessage("Parcelas geradas com sucesso !");
  Gera("2", 2, EncodeDate(2023, 1, 10));
  EXPECT_EQ(Parcelas(), "NF100-2 09/02/2023 1000.00 M; NF100-3 11/03/2023 1000.50 M");
  EXPECT_EQ(F_GerarParcelasContasPagar->v_new_sequencial, 102);
  // Each copy carries the source's cost rows, the last one absorbing the difference.
  EXPECT_EQ(server.scalar("SELECT string_agg(sequencial_titulo_pagar || ':' || codigo_objeto_custo || '=' || valor, ' '"
                          " ORDER BY sequencial_titulo_pagar, id_custo_titulo_pagar) FROM norva_fin.custo_titulo_pagar"
                          " WHERE sequencial_titulo_pagar > 1"),
            "101:7=490.00 101:8=510.00 102:7=490.00 102:8=510.50");

  // A second run stops at the first instalment: its number exists.
  ui.ExpectMessage("Confirma a criação das parcelas?").Answer(mrYes);
  ui.ExpectMessage(
      "Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e "
      "empresa!");
  // The current title is still NF100-1, so the run starts again at NF100-2 and stops there. The
  // count stays at the source plus two copies.
  Gera("2", 2, EncodeDate(2023, 1, 10));
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_fin.titulo_pagar"), "3");
}

TEST_F(ParcelasTest, FixedDayFollowsMonthEndsAndFixedDateKeepsTheBaseDate) {
  // Without a note there is no remainder to hand out, so the last copy keeps 1000.00.
  server.exec("UPDATE norva_fin.titulo_pagar SET numero_titulo = '1234/1/3', sequencial_nota_entrada = NULL");
  lista->Q_TituloPagar.Close();
  lista->Q_TituloPagar.Open();
  ui.ExpectMessage("Confirma a criação das parcelas?").Answer(mrYes);
  ui.ExpectMessage("Parcelas geradas com sucesso !");
  // The day comes from the base date for each instalment, not from the previous due date: 31 is
  // cut to 28 in February and returns to 31 in March.
  Gera("2", 1, EncodeDate(2023, 1, 31));
  EXPECT_EQ(Parcelas(), "1234-2/3 28/02/2023 1000.00 M; 1234-3/3 31/03/2023 1000.00 M");

  // The first run's copies are removed so that Parcelas shows just the second run's.
  server.exec(
      "DELETE FROM norva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar > 1;"
      "DELETE FROM norva_fin.titulo_pagar WHERE sequencial_titulo_pagar > 1;"
      "UPDATE norva_fin.titulo_pagar SET numero_titulo = '1234'");
  lista->Q_TituloPagar.Close();
  lista->Q_TituloPagar.Open();
  ui.ExpectMessage("Confirma a criação das parcelas?").Answer(mrYes);
  ui.ExpectMessage("Parcelas geradas com sucesso !");
  Gera("2", 0, EncodeDate(2023, 6, 15));
  // The whole of "1234" is the instalment, so counting goes on to 1235 and 1236, and the empty
  // prefix still leaves its dash.
  EXPECT_EQ(Parcelas(), "-1235 15/06/2023 1000.00 M; -1236 15/06/2023 1000.00 M");
}

TEST_F(ParcelasTest, ForecastsTakeTheTypedPayingCompanyAndIssueDateWithoutTheRemainder) {
  ui.ExpectMessage("Confirma a criação das parcelas?").Answer(mrYes);
  ui.ExpectMessage("Parcelas geradas com sucesso !");
  // One instalment is also the last one, so the note's remainder would make it 2000.50; a forecast
  // keeps the source's 1000.00 and gets origin P instead of M.
  Gera("1", 2, EncodeDate(2023, 1, 10), true);
  EXPECT_EQ(Parcelas(), "NF100-2 09/02/2023 1000.00 P");
  EXPECT_EQ(server.scalar("SELECT codigo_empresa_local || ' ' || to_char(data_emissao, 'DD/MM/YYYY') FROM"
                          " norva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 101"),
            "2 05/01/2023");
}

TEST_F(ParcelasTest, AFailedInstalmentLeavesTheOnesMadeBefore) {
  // The third instalment's cost copy fails: its title and costs go, the two before stay.
  server.exec(
      "CREATE FUNCTION pg_temp.x() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
      " IF NEW.sequencial_titulo_pagar = 103 THEN RAISE EXCEPTION 'custo recusado'; END IF; RETURN NEW; END $$;"
      "CREATE FUNCTION public.recusa_custo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
      " IF NEW.sequencial_titulo_pagar = 103 THEN RAISE EXCEPTION 'custo recusado'; END IF; RETURN NEW; END $$;"
      "CREATE TRIGGER recusa BEFORE INSERT ON norva_fin.custo_titulo_pagar FOR EACH ROW"
      " EXECUTE FUNCTION public.recusa_custo()");
  server.exec("UPDATE norva_fin.titulo_pagar SET sequencial_nota_entrada = NULL");
  lista->Q_TituloPagar.Close();
  lista->Q_TituloPagar.Open();
  ui.ExpectMessage("Confirma a criação das parcelas?").Answer(mrYes);
  // The error takes the place of the success message.
  ui.ExpectMessageContaining("custo recusado");
  Gera("3", 2, EncodeDate(2023, 1, 10));
  EXPECT_EQ(Parcelas(), "NF100-2 09/02/2023 1000.00 M; NF100-3 11/03/2023 1000.00 M");
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 103"),
            "0");
  // The key is 0 after a failed run even though titles 101 and 102 were stored.
  EXPECT_EQ(F_GerarParcelasContasPagar->v_new_sequencial, 0);
}

// The cost rows' difference to the instalment goes to the last row to cents, halves away from
// zero on the decimal as written: a difference of 1,015 is 1,02, one of 2,345 is 2,35.
TEST_F(ParcelasTest, TheLastCostRowTakesTheDifferenceToCentsHalvesAwayFromZero) {
  // The double nearest to 1.015 lies just below it, so rounding the binary value would give 1.01.
  // The second value tells halves away from zero (2.35) from halves to even (2.34).
  const std::pair<double, const char*> casos[] = {{1.015, "1.02"}, {2.345, "2.35"}};
  // With both source rows at zero the whole amount is the difference, and the last row shows the
  // rounding alone.
  server.exec("UPDATE norva_fin.custo_titulo_pagar SET valor = 0 WHERE sequencial_titulo_pagar = 1");
  // CopiaRateioParcela is called without the dialog, so the titles that receive the costs are made
  // here.
  Titulo(200, "NF100-2", 10, nullptr, 1000, 1, "", 1, "M");
  Titulo(201, "NF100-3", 10, nullptr, 1000, 1, "", 1, "M");
  double nova = 200;
  for (const auto& [valor, ultima] : casos) {
    F_GerarParcelasContasPagar->CopiaRateioParcela(1, nova, valor);
    // The cast matters: std::to_string on the double would write 200.000000.
    EXPECT_EQ(server.scalar("SELECT valor FROM norva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = " +
                            std::to_string(static_cast<int>(nova)) + " ORDER BY id_custo_titulo_pagar DESC LIMIT 1"),
              ultima)
        << valor;
    ++nova;
  }
}

}  // namespace
