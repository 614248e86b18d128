// The older item form's page "Previdência" as a clerk works it: the tax type brings its rates
// (the gross-revenue rate for such a supplier) and the procedure the withholdings, a released
// withholding stays typed, the totals, the contribution box proposing the base and locking
// the page, and "Detalhes" storing the item before the processes dialog.
#include "legacy_receipt/tests/item_antigo_tributos_fixture.h"

#include "platform/base/exceptions.h"

namespace {

using recv::testing::FormScript;

class PrevidenciaItemAntigoTest : public TributosItemAntigoTest {
protected:
  PrevidenciaItemAntigoTest() {
    // The three types have the same rates and differ in access. 61 has no category restriction and
    // forbids other rates; 62 and 63 are restricted, 62 to category 42 and 63 to category 41, and
    // both permit other rates.
    server.exec(
        "INSERT INTO norva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, reinf_retencao_previdenciaria,"
        " permitir_todas_categorias, reinf_aliquota_principal, reinf_aliquota_cprb, reinf_aliquota_15_anos,"
        " reinf_aliquota_20_anos, reinf_aliquota_25_anos, permitir_aliquotas_diversas) VALUES"
        " (61, 'INSS RETIDO', 1, 1, NULL, 11, 3.5, 4, 3, 2, 0),"
        " (62, 'INSS OUTRA CATEGORIA', 1, 1, 0, 11, 3.5, 4, 3, 2, 1),"
        " (63, 'INSS DESTA CATEGORIA', 1, 1, 0, 11, 3.5, 4, 3, 2, 1);"
        "INSERT INTO norva_fis.tipo_imposto_categoria_entrada (sequencial_categoria_entrada, codigo_tipo_imposto)"
        " VALUES (42, 62), (41, 63);"
        "INSERT INTO norva_fis.tipo_servico (codigo_tipo_servico, descricao) VALUES (100000001, 'LIMPEZA')"
        " ON CONFLICT DO NOTHING");
    // The contribution is already on and the bases filled, so a tax type needs only its rates to
    // produce withholdings: 1000 is the principal base and 500 the 15-year one.
    Ajusta("prev_possui_contribuicao = 1, prev_base_calculo = 1000, prev_base_15_anos = 500");
  }
  void NaAba(FormScript& f) {
    f.Do([this](TForm&) { Form().PageControl4->SetActivePage(Form().tbPrevidencia); });
  }
};

TEST_F(PrevidenciaItemAntigoTest, TheTaxTypeBringsItsRatesAndTheProcedureTheWithholdings) {
  Abre();
  // The messages are expected in the order the script causes them: the category refusal of type
  // 62, then the unknown service 5.
  ui.ExpectMessage("Código tipo imposto informado não foi encontrado.\n Verifique o cadastro de Tipo Imposto!")
      .OfType(mtWarning);
  ui.ExpectMessage("Código tipo serviço informado não foi encontrado.").OfType(mtWarning);
  NoItem([&](FormScript& f) {
    NaAba(f);
    // Leaving the edit brings the rates and computes at once: 1000 x 11 % = 110 principal plus 500
    // x 4 % = 20 additional make the general total of 130.
    f.Focus("edtTipoImposto").Type("edtTipoImposto", "61").Focus("edtTipoServico").Do([&](TForm&) {
      EXPECT_EQ(T("DESCRICAO_TIPO_IMPOSTO"), "INSS RETIDO");
      EXPECT_DOUBLE_EQ(V("PREV_ALIQUOTA"), 11);
      EXPECT_DOUBLE_EQ(V("PREV_RETENCAO_PRINCIPAL"), 110);
      EXPECT_DOUBLE_EQ(V("PREV_RETENCAO_ADICIONAL"), 20) << "500 x 4 %";
      EXPECT_FALSE(Itens().FieldByName("PREV_RETENCAO_SUBCONTRATADO").IsNull()) << "an empty base becomes 0";
      EXPECT_DOUBLE_EQ(V("PREV_TOTAL_GERAL"), 130);
      EXPECT_TRUE(Form().edtPrincipalAliq->ReadOnly()) << "the type allows no other rates";
    });
    // Restricted to another category: refused, the code stays and keeps the focus.
    f.Type("edtTipoImposto", "62").Focus("edtTipoServico").Do([&](TForm&) {
      EXPECT_EQ(T("DESCRICAO_TIPO_IMPOSTO"), "");
      EXPECT_DOUBLE_EQ(V("CODIGO_TIPO_IMPOSTO"), 62);
      EXPECT_EQ(Form().ActiveControl(), Form().edtTipoImposto);
    });
    // The focus never left the edit after the refusal, so 63 is typed over 62. It is restricted as
    // well, but its link is to category 41, and it is accepted.
    f.Type("edtTipoImposto", "63").Focus("edtTipoServico").Do([&](TForm&) {
      EXPECT_EQ(T("DESCRICAO_TIPO_IMPOSTO"), "INSS DESTA CATEGORIA");
      EXPECT_FALSE(Form().edtPrincipalAliq->ReadOnly()) << "other rates allowed";
    });
    f.Type("edtTipoServico", "5").Focus("edtPrevBaseCalculo").Do([&](TForm&) {
      EXPECT_EQ(T("DESCRICAO_TIPO_SERVICO"), "");
      EXPECT_EQ(Form().ActiveControl(), Form().edtTipoServico);
    });
    // The registered service replaces the refused 5 in the same edit, which still has the focus,
    // and its description appears on leaving.
    f.Type("edtTipoServico", "100000001").Focus("edtPrevBaseCalculo").Do([&](TForm&) {
      EXPECT_EQ(T("DESCRICAO_TIPO_SERVICO"), "LIMPEZA");
    });
    Descarta(f);
  });
  ui.Verify();
  // A supplier that contributes on its gross revenue gets the CPRB rate.
  server.exec("UPDATE norva_mat.fornecedor SET previdencia_sobre_receita_bru = 1 WHERE codigo_fornecedor = 21");
  // The note stays open while the supplier changes, so the flag has to be read afresh. The first
  // script was discarded, which makes typing 61 a change once more: 1000 x 3.5 % = 35.
  NoItem([&](FormScript& f) {
    NaAba(f);
    f.Focus("edtTipoImposto").Type("edtTipoImposto", "61").Focus("edtTipoServico").Do([&](TForm&) {
      EXPECT_DOUBLE_EQ(V("PREV_ALIQUOTA"), 3.5);
      EXPECT_DOUBLE_EQ(V("PREV_RETENCAO_PRINCIPAL"), 35);
    });
    Descarta(f);
  });
}

TEST_F(PrevidenciaItemAntigoTest, AReleasedWithholdingStaysTypedAndTheTotalsSubtract) {
  // The stored additional withholding of 30 is deliberately not what the procedure would give (500
  // x 4 % = 20). A total based on 30 shows that totalling only subtracts and does not recompute
  // the withholdings.
  Ajusta(
      "codigo_tipo_imposto = 61, prev_aliquota = 11, prev_aliquota_15_anos = 4, prev_retencao_subcontratado = 10,"
      " prev_retencao_principal = 110, prev_retencao_adicional = 30");
  Abre();
  NoItem([&](FormScript& f) {
    NaAba(f);
    f.Do([&](TForm&) {
       EXPECT_FALSE(Form().edtPrincipalRetApurada->Enabled()) << "held: the procedure's";
       // The process amounts are set directly in the dataset, which triggers no totalling in this
       // script; TotalizaPrevidencia is called by hand afterwards.
       Itens().FieldByName("PREV_VALOR_PROCESSO_PRINCIPAL").SetAsFloat(20);
       Itens().FieldByName("PREV_VALOR_PROCESSO_ADICIONAL").SetAsFloat(5);
       Form().TotalizaPrevidencia();
       EXPECT_DOUBLE_EQ(V("PREV_TOTAL_PRINCIPAL"), 80) << "110 - 10 - 20";
       EXPECT_DOUBLE_EQ(V("PREV_TOTAL_ADICIONAL"), 25) << "30 - 5";
       EXPECT_DOUBLE_EQ(V("PREV_TOTAL_GERAL"), 105);
     })
        .Click("chkLiberaRetencaoPrincipal")
        .Do([&](TForm&) {
          // Ticking the box hands the field to the clerk: it must be enabled before the 200 below
          // can be typed.
          EXPECT_TRUE(Form().edtPrincipalRetApurada->Enabled());
          EXPECT_EQ(Form().edtPrincipalRetApurada->Color(), static_cast<TColor>(0x00AEFFFF));
        })
        .Type("edtPrincipalRetApurada", "200")
        .Focus("edtPrevBaseCalculo")
        .Type("edtPrevBaseCalculo", "2000")
        .Focus("edtPrincipalSub")
        .Do([&](TForm&) {
          // The new base would give 2000 x 11 % = 220, yet the typed 200 remains. The total still
          // follows it: 200 - 10 - 20 = 170.
          EXPECT_DOUBLE_EQ(V("PREV_RETENCAO_PRINCIPAL"), 200) << "kept while released";
          EXPECT_DOUBLE_EQ(V("PREV_TOTAL_PRINCIPAL"), 170);
        })
        .Click("chkLiberaRetencaoPrincipal")
        .Do([&](TForm&) {
          // Unticking computes straight away from the current base and rate, 2000 x 11 % = 220,
          // and the typed 200 is lost.
          EXPECT_DOUBLE_EQ(V("PREV_RETENCAO_PRINCIPAL"), 220) << "unticked: the procedure's again";
          EXPECT_FALSE(Form().edtPrincipalRetApurada->Enabled());
          EXPECT_EQ(Form().edtPrincipalRetApurada->Font()->Color(), clGray);
        });
    Descarta(f);
  });
}

TEST_F(PrevidenciaItemAntigoTest, TheContributionBoxProposesTheBaseAndLocksThePage) {
  // The base has to start at 0, because the box proposes one only where none exists.
  Ajusta("prev_possui_contribuicao = 0, prev_base_calculo = 0");
  Abre();
  for (const bool semDesconto : {false, true}) {
    SCOPED_TRACE(semDesconto);
    // The discount setting is stored before the item form opens for this pass, so the form loads
    // the item with it.
    Ajusta(std::string("nao_considera_desconto = ") + (semDesconto ? "1" : "0"));
    NoItem([&](FormScript& f) {
      NaAba(f);
      f.Do([&](TForm&) {
         EXPECT_FALSE(Form().edtPrevBaseCalculo->Enabled()) << "no contribution: locked";
         EXPECT_FALSE(Form().chkLiberaRetencaoPrincipal->Enabled());
         // The button is locked by taking its click handler away, so the test asks whether a
         // handler is assigned and not whether the button is enabled.
         EXPECT_FALSE(static_cast<bool>(Form().btnTipoImposto->OnClick));
       })
          .Click("chkPossuiContribuicao")
          .Do([&](TForm&) {
            // 1.000 + expenses 20 - discount 50, or without the discount.
            EXPECT_DOUBLE_EQ(V("PREV_BASE_CALCULO"), semDesconto ? 1020 : 970);
            // Unlocking has several parts that must go together: the edit is enabled and writable,
            // the release box is enabled and the process label gets its click handler back.
            EXPECT_TRUE(Form().edtPrevBaseCalculo->Enabled());
            EXPECT_FALSE(Form().edtPrevBaseCalculo->ReadOnly());
            EXPECT_TRUE(Form().chkLiberaRetencaoPrincipal->Enabled());
            EXPECT_TRUE(static_cast<bool>(Form().lblPrevProcessoPrincipal->OnClick));
          })
          .Type("edtPrevBaseCalculo", "800")
          .Focus("edtPrincipalSub")
          .Click("chkPossuiContribuicao")
          .Click("chkPossuiContribuicao")
          .Do([&](TForm&) { EXPECT_DOUBLE_EQ(V("PREV_BASE_CALCULO"), 800) << "an existing base stays"; })
          .Click("chkPossuiContribuicao")
          .Do([&](TForm&) {
            // After the last untick the page is locked again, but the 800 stays in the record.
            // Locking must not be confused with clearing.
            EXPECT_TRUE(Form().edtPrevBaseCalculo->ReadOnly());
            EXPECT_DOUBLE_EQ(V("PREV_BASE_CALCULO"), 800) << "locking keeps the values";
            EXPECT_FALSE(static_cast<bool>(Form().lblPrevProcessoPrincipal->OnClick));
          });
      // Discarding drops the 800, so the second pass starts again from a base of 0 and gets a
      // proposal.
      Descarta(f);
    });
  }
}

TEST_F(PrevidenciaItemAntigoTest, OnAClosedNoteTheBoxRefusesSilently) {
  Abre();
  NoItem([&](FormScript& f) {
    f.Do([&](TForm&) {
      // The closing is written both to the server and to the note's loaded record, so the handler
      // meets a closed note whichever of the two it consults.
      server.exec("UPDATE norva_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 120");
      Form().Nota().FieldByName("SITUACAO").SetAsString("F");
      if (Itens().State() == dsBrowse) Itens().Edit();
      // EAbort is the VCL's silent exception: it stops the click without showing a message, which
      // is why no message is expected here.
      EXPECT_THROW(Form().chkPossuiContribuicaoClick(Form().chkPossuiContribuicao), EAbort);
    });
    Descarta(f);
  });
}

TEST_F(PrevidenciaItemAntigoTest, DetalhesStoresTheItemFirstThenWritesTheProcessesSum) {
  // The item gets one process of each kind, 20 under P and 7 under A. If the sum ignored the kind,
  // the principal would receive 27 instead of 20.
  server.exec(
      "INSERT INTO norva_fis.reinf_processo (id_reinf_processo, numero_processo, codigo_tipo_processo, codigo_empresa)"
      " VALUES (1, '12345672020100001', 2, 1);"
      "INSERT INTO norva_fis.reinf_processo_suspensao (id_reinf_processo_suspensao, id_reinf_processo, "
      "codigo_suspensao,"
      " codigo_indicativo_suspensao, data_decisao) VALUES (11, 1, '1', '01', '2025-03-01');"
      "INSERT INTO norva_mat.item_entrada_processo (id_item_entrada_processo, sequencial_item_entrada, tipo,"
      " id_reinf_processo_suspensao, valor) VALUES (901, 1201, 'P', 11, 20), (902, 1201, 'A', 11, 7)");
  Ajusta(
      "codigo_tipo_imposto = 61, codigo_tipo_servico = 100000001, prev_aliquota = 11, prev_retencao_principal = 110,"
      " prev_retencao_subcontratado = 0, prev_aliquota_15_anos = 4");
  Abre();
  NoItem([&](FormScript& f) {
    NaAba(f);
    f.Do([&](TForm&) {
      Itens().FieldByName("PREV_BASE_CALCULO").SetAsFloat(1500);
      // The dialog's script is queued before the click, because the dialog runs inside the handler
      // and the click returns only after it closes.
      ui.OnForm("F_Nota_Entrada_Detalhe_Item_Processos").Do([&](TForm& d) {
        // The query goes to the server, not to the dataset, so it sees 1500 only if the item was
        // really stored; the constructor had left 1000 there. The cast fixes the two decimals of
        // the text compared.
        EXPECT_EQ(S("SELECT prev_base_calculo::numeric(15,2) FROM norva_mat.item_entrada WHERE sequencial_item_entrada "
                    "= 1201"),
                  "1500.00")
            << "stored before the dialog";
        d.Close();
      });
      Form().lblPrevProcessoPrincipalClick(Form().lblPrevProcessoPrincipal);
      // After storing, the item has to be back in edit state, since the process sum and the totals
      // are written into it once the dialog closes.
      EXPECT_EQ(Itens().State(), dsEdit);
      EXPECT_DOUBLE_EQ(V("PREV_VALOR_PROCESSO_PRINCIPAL"), 20);
      EXPECT_DOUBLE_EQ(V("PREV_RETENCAO_PRINCIPAL"), 165) << "recomputed: 1.500 x 11 %";
      // The recomputed 165 less the 20 under process, with nothing subcontracted, gives 145.
      EXPECT_DOUBLE_EQ(V("PREV_TOTAL_PRINCIPAL"), 145);
      EXPECT_TRUE(static_cast<bool>(Itens().BeforePost)) << "the item's check is back";
    });
    Descarta(f);
  });
  ui.Verify();
}

TEST_F(PrevidenciaItemAntigoTest, ARefusedSaveOpensNoDialogAndPutsTheCheckBack) {
  Abre();
  NoItem([&](FormScript& f) {
    NaAba(f);
    f.Do([&](TForm&) {
      // The state of the handler is noted beforehand and compared afterwards, so the test requires
      // it to be restored even when the store throws.
      const bool antes = static_cast<bool>(Itens().BeforePost);
      // A value the column cannot hold fails the store.
      Itens().FieldByName("PREV_ALIQUOTA").SetAsFloat(1e15);
      EXPECT_ANY_THROW(Form().lblPrevProcessoPrincipalClick(Form().lblPrevProcessoPrincipal));
      EXPECT_EQ(static_cast<bool>(Itens().BeforePost), antes);
      // The record must still be open for editing after the failure, so the clerk can correct the
      // value instead of losing the entry.
      EXPECT_NE(Itens().State(), dsBrowse);
    });
    Descarta(f);
  });
  ui.Verify();
}

// The function is static, so it is tested without form or database. Its letters are the ones
// item_entrada_processo.tipo holds, P for the principal and A for the additional.
TEST(TipoProcessoRetencao, ZeroIsPrincipalOneAdditionalAnythingElseEmpty) {
  EXPECT_EQ(TF_Nota_Entrada_Detalhe_Item::TipoProcessoRetencao(0), "P");
  EXPECT_EQ(TF_Nota_Entrada_Detalhe_Item::TipoProcessoRetencao(1), "A");
  EXPECT_EQ(TF_Nota_Entrada_Detalhe_Item::TipoProcessoRetencao(2), "");
}

}  // namespace
