// The livestock item dialog of note 89003 (50 steers at 4 750.00, 12 cows at 3 900.00, ICMS
// 051 at 12 % deferred, PIS/COFINS 60) worked as the clerk works it: the taxes recomputed as
// it opens, the situations typed into their edits, the CFOP by the note's states and the
// searches F3 opens.
#include "sister_receipt/tests/notas_fixture.h"

#include "sister_receipt/U_NotasEntradaDetalheItemGado.h"

#include "framework/C_PesquisaGlobal5.h"
#include "platform/ui/graphics.h"
#include "platform/ui/keys.h"

#include <string>

namespace {

class ItemGadoDialogoTest : public NotasIrmaTest {
protected:
  // The dialog on the row `id`; `passos` run inside it; `depois` (expectations of the
  // detail's own steps) once it is closed.
  void NoDialogo(int id, const std::function<void(recv::testing::FormScript&)>& passos) {
    Abre();
    NaNota(89003, [&](recv::testing::FormScript& s) {
      s.SelectTab("PageControl1", "TabSheet8").Do([&](TForm&) {
        ASSERT_TRUE(Detalhe().Q_ItemEspecieNota.Locate("ID_ITEM_ESPECIE_NOTA", Variant(static_cast<double>(id))));
      });
      passos(ui.OnForm("F_NotasEntradaDetalheItemEspecie"));
      s.Click("SpeedButton3").Close();
    });
    ui.Verify();
  }
  // Closes the dialog dropping what it changed.
  void Descarta(recv::testing::FormScript& f) {
    ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
    f.Close();
  }
  static TF_NotasEntradaDetalheItemEspecie& D() { return *F_NotasEntradaDetalheItemEspecie; }
  static TDataSet& Linha() { return *D().MainTable; }
  std::string Gravado(int id, const std::string& expr) {
    return Valor("SELECT " + expr +
                 " FROM norva_pec.item_especie_nota WHERE id_item_especie_nota = " + std::to_string(id));
  }
};

// Ten head at 2 500.00 under a reducible deferred situation at 12 % with 20 % reduction: the
// opening recomputes base 20 000.00 and value 2 400.00; a 50 % deferral halves the value.
// The top panel stays locked even with the value right.
TEST_F(ItemGadoDialogoTest, OpeningRecomputesTheTaxesAndTheDeferralTakesItsShare) {
  server.exec(
      "UPDATE norva_rh.funcionario SET alterar_valor_nota = 1;"
      "UPDATE norva_fis.situacao_tributaria SET codigo_tipo_reducao = 1 WHERE codigo_situacao_tributaria = '051';"
      "UPDATE norva_pec.item_especie_nota SET quantidade = 10, valor_unitario = 2500, valor_total = 25000,"
      " reducao_base_icms = 20, icms_diferido = 0, base_calculo_icms = 0, valor_icms_nfe = 0"
      " WHERE id_item_especie_nota = 89001");
  NoDialogo(89001, [&](recv::testing::FormScript& f) {
    f.Do([&](TForm&) {
       EXPECT_DOUBLE_EQ(Num(Linha(), "BASE_CALCULO_ICMS"), 20000);
       EXPECT_DOUBLE_EQ(Num(Linha(), "VALOR_ICMS_NFE"), 2400);
       EXPECT_EQ(D().DBEdit43->Text(), "20.000,00");
       EXPECT_EQ(D().PageControl4->ActivePage(), D().TabSheet10);
       for (TDBEdit* e : {D().DBEdit1, D().DBEdit2, D().DBEdit3, D().DBEdit5, D().DBEdit7})
         EXPECT_TRUE(e->ReadOnly()) << e->Name();
       EXPECT_FALSE(D().SpeedButton2->Enabled());
       EXPECT_FALSE(D().SpeedButton3->Enabled());
       EXPECT_EQ(D().DBEdit2->Color(), clWindow);  // the right only colours them
       EXPECT_TRUE(D().DBEdit16->Enabled() && D().Edt_IcmsDiferido->Enabled());
     })
        .Focus("Edt_IcmsDiferido")
        .Type("Edt_IcmsDiferido", "50")
        .Focus("DBEdit6")
        .Do([&](TForm&) { EXPECT_DOUBLE_EQ(Num(Linha(), "VALOR_ICMS_NFE"), 1200); })
        .Click("B_Grava");
  });
  EXPECT_EQ(
      Gravado(89001, "base_calculo_icms::float8 || '/' || valor_icms_nfe::float8 || '/' || icms_diferido::float8"),
      "20000/1200/50");
}

// Without the value right the two value edits are grey.
TEST_F(ItemGadoDialogoTest, WithoutTheValueRightTheValuesAreGrey) {
  server.exec("UPDATE norva_rh.funcionario SET alterar_valor_nota = 0");
  NoDialogo(89001, [&](recv::testing::FormScript& f) {
    f.Do([&](TForm&) {
       for (TDBEdit* e : {D().DBEdit2, D().DBEdit3}) {
         EXPECT_TRUE(e->ReadOnly()) << e->Name();
         EXPECT_EQ(e->Color(), clMenu) << e->Name();
       }
     }).Close();
  });
}

// Another type zeroes rate, reduction and value without asking and keeps the filled base; back
// on a taxed situation with a base filled, each exit asks and only Yes recomputes.
TEST_F(ItemGadoDialogoTest, ASituationOfAnotherTypeZeroesAndATaxedOneAsksBeforeRecomputing) {
  NoDialogo(89002, [&](recv::testing::FormScript& f) {
    f.Focus("DBEdit20")
        .Type("DBEdit20", "040")
        .Focus("DBEdit43")
        .Do([&](TForm&) {
          for (const char* c : {"ALIQUOTA_ICMS", "REDUCAO_BASE_ICMS", "VALOR_ICMS_NFE"})
            EXPECT_EQ(Num(Linha(), c), 0) << c;
          EXPECT_DOUBLE_EQ(Num(Linha(), "BASE_CALCULO_ICMS"), 46800);
          EXPECT_FALSE(D().DBEdit6->Enabled());
          EXPECT_EQ(D().DBEdit6->Color(), clInactiveBorder);
          EXPECT_EQ(Texto(Linha(), "DESCRICAO_SITUACAO_TRIBUTARIA"), "ISENTA");
        })
        .Type("DBEdit43", "10000")
        .Focus("DBEdit20")
        .Type("DBEdit20", "000")
        .Focus("DBEdit43");
    ui.ExpectMessageContaining("Deseja reprocessar o valor destes campos?").Answer(mrNo);
    f.Do([&](TForm&) {
       EXPECT_DOUBLE_EQ(Num(Linha(), "BASE_CALCULO_ICMS"), 10000);
       EXPECT_TRUE(D().DBEdit6->Enabled());
     })
        .Focus("DBEdit20")
        .Focus("DBEdit43");
    ui.ExpectMessageContaining("Deseja reprocessar o valor destes campos?").Answer(mrYes);
    f.Do([&](TForm&) { EXPECT_DOUBLE_EQ(Num(Linha(), "BASE_CALCULO_ICMS"), 46800); });
    Descarta(f);
  });
}

// An empty ICMS situation is told and the exit goes on; an IPI situation not registered for
// entry is told and changes nothing.
TEST_F(ItemGadoDialogoTest, AnEmptyOrUnknownSituationIsTold) {
  NoDialogo(89001, [&](recv::testing::FormScript& f) {
    f.SelectTab("PageControl4", "TabSheet12").Focus("DBEdit38").Type("DBEdit38", "50").Focus("DBEdit47");
    ui.ExpectMessage("Informe uma situação tributária válida").OfType(mtError);
    f.Do([&](TForm&) { EXPECT_EQ(D().ActiveControl(), D().DBEdit38); })
        .Type("DBEdit38", "49")
        .Focus("DBEdit47")
        .SelectTab("PageControl4", "TabSheet10")
        .Focus("DBEdit20")
        .Type("DBEdit20", "")
        .Focus("DBEdit6");
    ui.ExpectMessage("Informe uma situação tributária válida").OfType(mtError);
    f.Do([&](TForm&) {
      EXPECT_EQ(D().ActiveControl(), D().DBEdit20);
      EXPECT_EQ(Num(Linha(), "VALOR_ICMS_NFE"), 0);
      EXPECT_FALSE(D().DBEdit6->Enabled());
    });
    Descarta(f);
  });
}

// A taxed IPI situation: base the total, value by the rate; leaving the rate recomputes
// nothing. An untaxed one: base the total plus the former value, then value and rate 0.
TEST_F(ItemGadoDialogoTest, TheIpiFollowsItsSituationAndTheRateAloneRecomputesNothing) {
  server.exec(
      "UPDATE norva_pec.item_especie_nota SET situacao_tributaria_ipi = '00', aliquota_ipi_nfe = 10"
      " WHERE id_item_especie_nota = 89001");
  NoDialogo(89001, [&](recv::testing::FormScript& f) {
    f.SelectTab("PageControl4", "TabSheet12")
        .Do([&](TForm&) {
          EXPECT_DOUBLE_EQ(Num(Linha(), "BASE_CALCULO_IPI"), 237500);
          EXPECT_DOUBLE_EQ(Num(Linha(), "VALOR_IPI_NFE"), 23750);
          EXPECT_TRUE(D().DBEdit8->Enabled());
        })
        .Focus("DBEdit8")
        .Type("DBEdit8", "5")
        .Focus("DBEdit47")
        .Do([&](TForm&) { EXPECT_DOUBLE_EQ(Num(Linha(), "VALOR_IPI_NFE"), 23750); })
        .Focus("DBEdit38")
        .Type("DBEdit38", "02")
        .Focus("DBEdit47")
        .Do([&](TForm&) {
          EXPECT_DOUBLE_EQ(Num(Linha(), "BASE_CALCULO_IPI"), 261250);
          EXPECT_EQ(Num(Linha(), "VALOR_IPI_NFE"), 0);
          EXPECT_EQ(Num(Linha(), "ALIQUOTA_IPI_NFE"), 0);
          EXPECT_FALSE(D().DBEdit48->Enabled());
          EXPECT_EQ(Texto(Linha(), "DESCRICAO_SITUACAO_IPI"), "ENTRADA ISENTA");
        });
    Descarta(f);
  });
}

// A new PIS/COFINS situation takes the company's default rates by its incidence and recomputes
// both values on the total; an untaxed one (the opening's 60) zeroes rates, credit and values.
TEST_F(ItemGadoDialogoTest, ANewPisCofinsSituationTakesTheCompanysRatesByIncidence) {
  server.exec(
      "UPDATE norva_fis.situacao_tributaria_pis_cofins SET aliq_pis_nao_cumulativo = 1.65,"
      " aliq_cofins_nao_cumulativo = 7.6, aliq_pis_cumulativo = 0.65, aliq_cofins_cumulativo = 3"
      " WHERE codigo_situacao_pis_cofins = '50'");
  struct Caso {
    const char* incidencia;
    double pis, cofins;
  };
  for (const Caso& c : {Caso{"1", 3918.75, 18050}, Caso{"2", 1543.75, 7125}}) {
    SCOPED_TRACE(c.incidencia);
    server.exec(
        std::string("UPDATE norva_fis.empresa SET incidencia_trib_pis_cofins = ") + c.incidencia +
        " WHERE codigo_empresa = 1;"
        "UPDATE norva_pec.item_especie_nota SET situacao_tributaria_pis = '60', aliquota_percentual_pis = 0.5775"
        " WHERE id_item_especie_nota = 89001");
    NoDialogo(89001, [&](recv::testing::FormScript& f) {
      f.SelectTab("PageControl4", "TabSheet13")
          .Do([&](TForm&) {
            for (const char* campo : {"ALIQUOTA_PERCENTUAL_PIS", "CRED_PRESUMIDO_PISCOFINS", "VALOR_COFINS_NFE"})
              EXPECT_EQ(Num(Linha(), campo), 0) << campo;
            EXPECT_FALSE(D().DBEdit53->Enabled());
          })
          .Focus("DBEdit51")
          .Type("DBEdit51", "50")
          .Focus("DBEdit52")
          .Do([&](TForm&) {
            EXPECT_DOUBLE_EQ(Num(Linha(), "VALOR_PIS_NFE"), c.pis);
            EXPECT_DOUBLE_EQ(Num(Linha(), "VALOR_COFINS_NFE"), c.cofins);
            EXPECT_TRUE(D().DBEdit53->Enabled());
          })
          .Click("B_Grava");
    });
    EXPECT_EQ(Gravado(89001, "situacao_tributaria_pis || '/' || situacao_tributaria_cofins"), "50/50");
  }
}

// The CFOP must be of the kind the note's states call for; an empty one is refused at the save
// with the focus on the CFOP edit, and nothing is stored.
TEST_F(ItemGadoDialogoTest, TheCfopFollowsTheNotesStatesAndIsRequiredAtTheSave) {
  NoDialogo(89001, [&](recv::testing::FormScript& f) {
    f.Focus("DBEdit18").Type("DBEdit18", "2101").Focus("DBEdit4");
    ui.ExpectMessage("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!");
    f.Do([&](TForm&) { EXPECT_EQ(D().ActiveControl(), D().DBEdit18); })
        .Type("DBEdit18", "1102")
        .Focus("DBEdit4")
        .Do([&](TForm&) {
          EXPECT_EQ(Texto(Linha(), "DESCRICAO_NATUREZA_OPERACAO"),
                    Valor("SELECT nome FROM norva_mat.natureza_operacao WHERE codigo_natureza_operacao = 1102"));
        })
        .Focus("DBEdit18")
        .Type("DBEdit18", "")
        .Focus("DBEdit4");
    ui.ExpectMessage("Atenção! Não é possível gravar sem informar o \"CFOP\", verifique. !");
    f.Click("B_Grava").Do([&](TForm&) { EXPECT_EQ(D().ActiveControl(), D().DBEdit18); });
    Descarta(f);
  });
  EXPECT_EQ(Gravado(89001, "codigo_natureza_operacao"), "1101");
}

// F3 opens each code edit's search: the CFOPs offered are of the note's kind only, the chosen
// credit base fills its description, a cancelled search changes nothing, and the locked
// panel's edits open none.
TEST_F(ItemGadoDialogoTest, F3OpensTheSearchesOfTheCodeEdits) {
  Application->CreateForm(F_PesquisaGlobal5);
  ui.OnForm("F_PesquisaGlobal5")
      .Do([&](TForm& p) {
        TQuery& q = static_cast<TF_PesquisaGlobal5&>(p).Query;
        for (q.First(); !q.Eof(); q.Next())
          EXPECT_EQ(Valor("SELECT tipo_natureza FROM norva_mat.natureza_operacao WHERE codigo_natureza_operacao = " +
                          q.FieldByName("Código").AsString()),
                    "DE");
        ASSERT_TRUE(q.Locate("Código", Variant(1102.0)));
      })
      .Click("B_OK");
  ui.OnForm("F_PesquisaGlobal5")
      .Do([&](TForm& p) { ASSERT_TRUE(static_cast<TF_PesquisaGlobal5&>(p).Query.Locate("Código", Variant(13.0))); })
      .Click("B_OK");
  ui.OnForm("F_PesquisaGlobal5").Click("B_Cancela");
  NoDialogo(89001, [&](recv::testing::FormScript& f) {
    f.Focus("DBEdit1")
        .PressKey(VK_F3)
        .Focus("DBEdit18")
        .PressKey(VK_F3)
        .Do([&](TForm&) { EXPECT_EQ(Num(Linha(), "CODIGO_NATUREZA_OPERACAO"), 1102); })
        .SelectTab("PageControl4", "TabSheet13")
        .Focus("DBEdit49")
        .PressKey(VK_F3)
        .Do([&](TForm&) {
          EXPECT_EQ(Num(Linha(), "CODIGO_BASE_CREDITO_PISCOFINS"), 13);
          EXPECT_EQ(Texto(Linha(), "DESCRICAO_BASE_CREDITO"), "OUTRAS OPERAÇÕES COM DIREITO A CRÉDITO");
        })
        .Focus("DBEdit51")
        .PressKey(VK_F3)
        .Do([&](TForm&) { EXPECT_EQ(Texto(Linha(), "SITUACAO_TRIBUTARIA_PIS"), "60"); });
    Descarta(f);
  });
  F_PesquisaGlobal5->Free();
  F_PesquisaGlobal5 = nullptr;
}

}  // namespace
