// The note detail's taxes tab over the demo day: note 89001's tax summary (ICMS, PIS, COFINS as
// the server built them) and its IRRF withheld at source; the checks of an other-tax line, its
// dialog as the clerk fills it, the summary line's dialog and the freight-link dialog.
#include "sister_receipt/tests/notas_fixture.h"

#include "sister_receipt/U_NotasEntradaDetalheOutraTributacao.h"
#include "sister_receipt/U_NotasEntradaDetalheTributacao.h"
#include "sister_receipt/U_NotasEntradaFrete.h"

#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/ui/graphics.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using Valores = std::vector<std::pair<const char*, Variant>>;

// Each test queues its steps through NaAba, which opens the main form, reaches a note's tab and
// closes it again. The steps work on the live global forms and their queries, and Linha reads back
// what reached the server.
class ImpostosIrmaTest : public NotasIrmaTest {
protected:
  // The purchase categories book a debit account: the tab shows its other taxes.
  ImpostosIrmaTest() {
    // This runs before any test body calls NaAba, so both categories already have their debit
    // account when the main form opens.
    server.exec(
        "UPDATE norva_mat.categoria_nota_entrada SET conta_debito = 1 WHERE sequencial_categoria_entrada IN (2001, "
        "2002)");
  }
  // Note `nota` on "Impostos"; `passos` on the detail form, which then closes.
  void NaAba(int nota, const std::function<void(recv::testing::FormScript&)>& passos) {
    // The order matters: the main form has to exist before NaNota can reach the note, and the tab
    // has to be selected before the caller's steps touch its controls.
    Abre();
    NaNota(nota, [&](recv::testing::FormScript& s) {
      s.SelectTab("PageControl1", "TabSheet3");
      passos(s);
      // A step may leave the header in edit, as Define does. Cancelling here drops those changes
      // before the form closes; a header that is only browsing is left alone.
      s.Do([&](TForm&) {
        if (Editando(Cabecalho())) Cabecalho().Cancel();
      });
      s.Close();
    });
    // Verified after the form has closed, so messages and dialogs met during closing count too.
    ui.Verify();
  }
  // Dereferences the global form on each call, so it can be used only while the main form exists,
  // that is, after Abre.
  static TQuery& Cabecalho() { return *F_NotasEntrada->MainTable; }
  static void Define(TQuery& q, const Valores& valores) {
    // Enters edit only when the dataset is not editing yet, so repeated calls add to the same
    // pending change. Nothing is posted: the values stay in the row's buffer until the caller
    // posts or cancels.
    if (!Editando(q)) q.Edit();
    for (const auto& [campo, valor] : valores) q.FieldByName(campo).SetValue(valor);
  }
  // `colunas` is pasted into the SELECT as it stands, so it may be an expression that joins
  // several columns into one text, such as "observacoes || '/' || base_calculo::float8".
  std::string Linha(int chave, const std::string& colunas) {
    return Valor("SELECT " + colunas +
                 " FROM norva_mat.tributacao_entrada WHERE sequencial_tributacao_entrada = " + std::to_string(chave));
  }
};

// ---------------------------------------------------------------- other taxes: the post's checks

struct CasoOutro {
  const char* caso;
  // Goes into the query's CODIGO_PAIS parameter, not into the line: 55 in the Brazil cases, 5860
  // for the country the test inserts.
  double pais;
  // Written to the header's EH_FRETE: 1 makes it a freight note, 0 a goods note.
  double frete;
  // Only the fields listed here are set on the appended row, in this order. A field left out keeps
  // what the append gave it, which is how the "no CFOP" case is made.
  Valores linha;
  bool painelRetencao;
  // Compared as the complete message. The loop looks at its first character, so it must never be
  // null.
  const char* mensagem;  // empty: posted
};

// Posts straight to the query without opening the dialog, so the refusals come from the dataset's
// own post and not from the edits' exits.
TEST_F(ImpostosIrmaTest, AnOtherTaxLineIsCheckedByCountryFreightRetentionAndCfop) {
  // Shared by two steps: refused in the table while the panel is visible and no code is given,
  // then accepted after the loop once 1708 is added.
  const Valores irrf = {{"CODIGO_TIPO_IMPOSTO", 12.0}, {"CODIGO_NATUREZA_OPERACAO", Variant("1102")}};
  // The cases work in pairs that differ in one input. Type 11 is refused with freight 0 and posted
  // with freight 1; type 1 is refused under country 55 and posted under 5860.
  const CasoOutro casos[] = {
      {"Brazil: ICMS has its own lines",
       55,
       0,
       {{"CODIGO_TIPO_IMPOSTO", 1.0}, {"CODIGO_NATUREZA_OPERACAO", Variant("1102")}},
       false,
       "Tipo imposto inválido !"},
      {"Brazil: COFINS too",
       55,
       0,
       {{"CODIGO_TIPO_IMPOSTO", 4.0}, {"CODIGO_NATUREZA_OPERACAO", Variant("1102")}},
       false,
       "Tipo imposto inválido !"},
      {"Brazil: ISS on a goods note",
       55,
       0,
       {{"CODIGO_TIPO_IMPOSTO", 11.0}, {"CODIGO_NATUREZA_OPERACAO", Variant("1102")}},
       false,
       "Tipo imposto inválido !"},
      {"Brazil: ISS on a freight note",
       55,
       1,
       {{"CODIGO_TIPO_IMPOSTO", 11.0}, {"CODIGO_NATUREZA_OPERACAO", Variant("1102")}},
       false,
       ""},
      {"another country: its IVA, the ICMS's code",
       5860,
       0,
       {{"CODIGO_TIPO_IMPOSTO", 1.0}, {"CODIGO_NATUREZA_OPERACAO", Variant("1102")}},
       false,
       ""},
      {"another country: a type not registered for it",
       5860,
       0,
       {{"CODIGO_TIPO_IMPOSTO", 14.0}, {"CODIGO_NATUREZA_OPERACAO", Variant("1102")}},
       false,
       "Tipo imposto inválido !"},
      {"the retention panel shown and no code", 55, 0, irrf, true,
       "Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."},
      {"a retention code left on the line, its panel hidden, not allowed for the type",
       55,
       0,
       {{"CODIGO_TIPO_IMPOSTO", 13.0},
        {"CODIGO_NATUREZA_OPERACAO", Variant("1102")},
        {"CODIGO_RETENCAO", Variant("1708")}},
       false,
       "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!"},
      {"no CFOP",
       55,
       0,
       {{"CODIGO_TIPO_IMPOSTO", 12.0}},
       false,
       "É obrigatório informar a Natureza de Operação! Por favor Verifique!"},
  };
  // Registers type 1 alone for country 5860, so that type 1 passes there and type 14 is refused.
  server.exec(
      "INSERT INTO norva_fis.pais (id_pais, codigo_pais, nome) VALUES (97201, 5860, 'PARAGUAI');"
      "INSERT INTO norva_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (97201, 1)");
  NaAba(89001, [&](recv::testing::FormScript& s) {
    s.Do([&](TForm&) {
      TQuery& outros = Detalhe().Q_Outra_Tributacao;
      EXPECT_EQ(Texto(outros, "NOME_IMPOSTO"), "IRRF");
      EXPECT_EQ(Texto(outros, "CODIGO_RETENCAO"), "1708");
      EXPECT_TRUE(Detalhe().b_modifica_outros_impostos->Enabled());
      for (const CasoOutro& c : casos) {
        SCOPED_TRACE(c.caso);
        // Only the parameter changes; the query is not reopened, so its rows stay loaded while the
        // next post is checked against this case's country.
        outros.ParamByName("CODIGO_PAIS").SetAsFloat(c.pais);
        Define(Cabecalho(), {{"EH_FRETE", c.frete}});
        // Set directly because the dialog is not open here. The post still takes the panel into
        // account: when it is visible, a line without a retention code is refused.
        F_NotasEntradaDetalheOutraTributacao->PanelCodigoRetencao->SetVisible(c.painelRetencao);
        outros.Append();
        for (const auto& [campo, valor] : c.linha) outros.FieldByName(campo).SetValue(valor);
        if (*c.mensagem) {
          // Queued before the post, because the message appears while Post is running.
          ui.ExpectMessage(c.mensagem);
          EXPECT_THROW(outros.Post(), EAbort);
          // The refused row is still being inserted after the EAbort; cancelling it lets the next
          // case append to a clean dataset.
          outros.Cancel();
        } else {
          outros.Post();
          // No case sets DESTACADO, so the 1 comes from the query's own handling of a new line.
          EXPECT_EQ(Num(outros, "DESTACADO"), 1);
        }
        // Verified for each case, while SCOPED_TRACE still names it, so a message that never came
        // is reported under the right case.
        ui.Verify();
      }
      // Hidden again explicitly, so the step below does not depend on which case stands last in
      // the table.
      F_NotasEntradaDetalheOutraTributacao->PanelCodigoRetencao->SetVisible(false);
      // The code the IRRF line carries finds its retention.
      outros.Append();
      for (const auto& [campo, valor] : irrf) outros.FieldByName(campo).SetValue(valor);
      outros.FieldByName("CODIGO_RETENCAO").SetAsString("1708");
      outros.Post();
      EXPECT_EQ(Num(outros, "ID_TIPO_RETENCAO_IRRF"), 76001);
      // Drops this line and the two posted by the table, which are still held as cached updates,
      // so none of them reaches the server.
      outros.CancelUpdates();
    });
  });
}

// ---------------------------------------------------------------- the summary line

TEST_F(ImpostosIrmaTest, ASummaryLineChangesOnlyItsObservationAndMarksTheTaxesForValidation) {
  NaAba(89001, [&](recv::testing::FormScript& s) {
    s.Do([&](TForm&) {
      TQuery& resumo = Detalhe().Q_Grid_Tributacao;
      EXPECT_EQ(resumo.RecordCount(), 4);
      // A failed ASSERT returns from this lambda only; the steps queued after it would still run.
      ASSERT_TRUE(resumo.Locate("SEQUENCIAL_TRIBUTACAO_ENTRADA", Variant(97201.0)));
      EXPECT_EQ(Texto(resumo, "TIPO_IMPOSTO"), "ICMS");
      EXPECT_EQ(resumo.FieldByName("BASE_CALCULO").DisplayText(), "18.450,00");
      EXPECT_FALSE(Detalhe().alterou_tributacao);
    });
    // The dialog's script is queued before the click that opens it, since the dialog runs its
    // steps during that click.
    ui.OnForm("F_NotasEntradaDetalheTributacao")
        .Do([&](TForm& form) {
          TF_NotasEntradaDetalheTributacao& d = *F_NotasEntradaDetalheTributacao;
          EXPECT_EQ(d.nota_devolucao, 0);
          EXPECT_FALSE(d.cxDBRadioGroup1->Enabled());
          EXPECT_FALSE(d.B_Novo->Visible());
          // The form is cut down to the tax panel plus 80 for the rest of its height.
          EXPECT_EQ(form.Height(), d.PnlTributacao->Height() + 80);
          for (TDBEdit* e : {d.DBEdit6, d.DBEdit7, d.DBEdit8, d.DBEdit9}) {
            EXPECT_FALSE(e->Enabled()) << e->Name();
            EXPECT_EQ(e->Color(), clMenu);
          }
          EXPECT_EQ(form.ActiveControl(), d.DBEdit10);
        })
        .Type("DBEdit10", "CONFERIDO COM O DANFE")
        .Click("B_Grava");
    // The Do after the click runs once the dialog has been saved and closed. The flag was false
    // before it opened, so the change comes from this path.
    s.Click("b_update_tributacao").Do([&](TForm&) {
      EXPECT_TRUE(Detalhe().alterou_tributacao);
      EXPECT_EQ(Texto(Detalhe().Q_Grid_Tributacao, "TRIBUTACAO"), "Tributado");
    });
  });
  // The cast to float8 prints the base as 18450 without trailing decimals, and shows that saving
  // the observation left the base as it was.
  EXPECT_EQ(Linha(97201, "observacoes || '/' || base_calculo::float8"), "CONFERIDO COM O DANFE/18450");
}

// An empty summary opens no dialog; the tab is refreshed all the same.
TEST_F(ImpostosIrmaTest, AnEmptySummaryOpensNoDialogButRefreshes) {
  NaAba(89002, [&](recv::testing::FormScript& s) {
    s.Do([&](TForm&) {
      EXPECT_TRUE(Detalhe().Q_Grid_Tributacao.IsEmpty());
      EXPECT_FALSE(Detalhe().b_modifica_outros_impostos->Enabled());
      // Inserted directly on the server while the tab still holds its empty result, so only a
      // fresh read can show it. The value agrees with the rate: 640.50 * 18 / 100 = 115.29.
      server.exec(
          "INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
          " codigo_natureza_operacao, origem, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota,"
          " imposto_creditado) VALUES (97290, 89002, '1102', 'A', 1, 1, 640.50, 18, 115.29)");
    });
    // No dialog is scripted for this click. The count goes from 0 to 1 because the click reads the
    // summary again.
    s.Click("b_update_tributacao").Do([&](TForm&) { EXPECT_EQ(Detalhe().Q_Grid_Tributacao.RecordCount(), 1); });
  });
}

// The tax-line dialog: a return note's line keeps everything but the observation; IPI without
// the IPI recovery carries no rate or value; the rate's exit gives the value unrounded.
TEST_F(ImpostosIrmaTest, TheTaxLineDialogsLocksAndIpi) {
  // Set before the form opens; the test switches it to 1 later, with the form still open.
  server.exec("UPDATE norva.config_norva SET recupera_ipi = 0");
  NaAba(89001, [&](recv::testing::FormScript& s) {
    // A return note: only the observation stays open.
    ui.OnForm("F_NotasEntradaDetalheTributacao")
        .Do([&](TForm&) {
          TF_NotasEntradaDetalheTributacao& d = *F_NotasEntradaDetalheTributacao;
          EXPECT_EQ(d.nota_devolucao, 1);
          for (TDBEdit* e : {d.DBEdit6, d.DBEdit7, d.DBEdit8, d.DBEdit9}) EXPECT_FALSE(e->Enabled()) << e->Name();
          EXPECT_FALSE(d.cx->Enabled());
          EXPECT_TRUE(d.DBEdit10->Enabled());
        })
        .Close();
    s.Do([&](TForm&) {
      ASSERT_TRUE(Detalhe().Q_Grid_Tributacao.Locate("SEQUENCIAL_TRIBUTACAO_ENTRADA", Variant(97203.0)));
      // Note 89001 opens this dialog with nota_devolucao 0 in the summary test. Showing TabSheet4
      // is what makes the same button open it as for a return note, and the tab is hidden again
      // straight after.
      Detalhe().TabSheet4->SetTabVisible(true);
      Detalhe().b_update_tributacao->Click();
      Detalhe().TabSheet4->SetTabVisible(false);
    });
    s.Do([&](TForm&) {
      // Located again because the click above refreshes the summary, which may move the cursor off
      // the line.
      ASSERT_TRUE(Detalhe().Q_Grid_Tributacao.Locate("SEQUENCIAL_TRIBUTACAO_ENTRADA", Variant(97203.0)));
      TF_NotasEntradaDetalheTributacao& d = *F_NotasEntradaDetalheTributacao;
      // The handlers called below work on MainTable, which is set by hand because the dialog is
      // not opened this time.
      d.MainTable = &Detalhe().Q_Grid_Tributacao;
      TQuery& linha = Detalhe().Q_Grid_Tributacao;
      linha.Edit();
      linha.FieldByName("ALIQUOTA").SetAsFloat(1.234);
      d.DBEdit7Exit(nullptr);
      // 18450 * 1.234 / 100 = 227.673. A value rounded to cents, 227.67, would miss by 0.003 and
      // fail the 1e-9 tolerance.
      EXPECT_NEAR(Num(linha, "IMPOSTO_CREDITADO"), 18450 * 1.234 / 100, 1e-9);
      // Type 2 is IPI. With the recovery off, the click handler must clear the 1.234 and 227.673
      // just set and lock the edits.
      linha.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(2);
      d.cxDBRadioGroup1Click(nullptr);
      EXPECT_EQ(Num(linha, "ALIQUOTA"), 0);
      EXPECT_EQ(Num(linha, "IMPOSTO_CREDITADO"), 0);
      EXPECT_FALSE(d.DBEdit7->Enabled());
      EXPECT_EQ(d.DBEdit8->Color(), clMenu);
      // Changed while the form is open: the next click is expected to follow the new setting and
      // open the rate again, while DBEdit9 stays locked.
      server.exec("UPDATE norva.config_norva SET recupera_ipi = 1");
      d.cxDBRadioGroup1Click(nullptr);
      EXPECT_TRUE(d.DBEdit7->Enabled());
      EXPECT_FALSE(d.DBEdit9->Enabled());
      linha.Cancel();
      // Cleared so that the dialog does not keep pointing at a query of the detail form, which
      // closes after this step.
      d.MainTable = nullptr;
    });
  });
}

// ---------------------------------------------------------------- the other-taxes dialog

TEST_F(ImpostosIrmaTest, TheClerkAddsAWithholdingThroughTheDialog) {
  NaAba(89001, [&](recv::testing::FormScript& s) {
    // The whole conversation is queued here and runs only when the add button is clicked at the
    // end.
    ui.OnForm("F_NotasEntradaDetalheOutraTributacao")
        .Do([&](TForm& form) {
          TF_NotasEntradaDetalheOutraTributacao& d = *F_NotasEntradaDetalheOutraTributacao;
          EXPECT_EQ(form.ActiveControl(), d.DBEdit5);
          EXPECT_FALSE(d.chkDestacado->Visible());
          EXPECT_FALSE(d.PanelCodigoRetencao->Visible());
          EXPECT_FALSE(d.B_Novo->Visible());
          // Expected by the steps that follow: 2102 is typed and the focus moves on, the message
          // appears, and the focus returns to the CFOP edit. 1556 is then accepted.
          ui.ExpectMessage(
              "Natureza de Operação informada não pertence a nenhum dos itens da nota! Por favor verifique!");
        })
        .Type("DBEdit5", "2102")
        .Focus("DBEdit4")
        .Do([&](TForm& form) { EXPECT_EQ(form.ActiveControl(), F_NotasEntradaDetalheOutraTributacao->DBEdit5); })
        .Type("DBEdit5", "1556")
        .Focus("DBEdit4")
        .Type("DBEdit4", "3")
        .Focus("DBEdit1")
        .Do([&](TForm&) {
          TQuery& linha = Detalhe().Q_Outra_Tributacao;
          EXPECT_EQ(Texto(linha, "DESCRICAO_NATUREZA_OPERACAO"), "COMPRA DE MATERIAL PARA USO OU CONSUMO");
          EXPECT_TRUE(Vazio(linha, "NOME_IMPOSTO"));  // types 1 to 4 are not looked at
        })
        .Focus("DBEdit4")
        .Type("DBEdit4", "14")
        .Focus("DBEdit1")
        .Do([&](TForm&) {
          TF_NotasEntradaDetalheOutraTributacao& d = *F_NotasEntradaDetalheOutraTributacao;
          // Type 14 brings its own rate, 4.65, and locks the rate edit. DESTACADO is 0 on this
          // path, whereas a line posted straight to the query carries 1.
          EXPECT_FALSE(d.DBEdit2->Enabled());
          EXPECT_EQ(d.DBEdit2->Color(), clMenu);
          EXPECT_NEAR(Num(Detalhe().Q_Outra_Tributacao, "ALIQUOTA"), 4.65, 1e-9);
          EXPECT_TRUE(d.chkDestacado->Visible());
          EXPECT_EQ(Num(Detalhe().Q_Outra_Tributacao, "DESTACADO"), 0);
        })
        .Focus("DBEdit4")
        .Type("DBEdit4", "12")
        .Focus("DBEdit1")
        .Do([&](TForm& form) {
          // Going from type 14 to 12 opens the rate again and shows the retention panel. The
          // script asked for DBEdit1, but the focus lands on the retention code, which must be
          // filled in first.
          TF_NotasEntradaDetalheOutraTributacao& d = *F_NotasEntradaDetalheOutraTributacao;
          EXPECT_TRUE(d.PanelCodigoRetencao->Visible());
          EXPECT_TRUE(d.DBEdit2->Enabled());
          EXPECT_EQ(form.ActiveControl(), d.DBEdit6);
          EXPECT_EQ(Texto(Detalhe().Q_Outra_Tributacao, "NOME_IMPOSTO"), "IRRF");
        })
        .Type("DBEdit6", "1708")
        .Focus("DBEdit1")
        .Type("DBEdit1", "200000")
        .Focus("DBEdit2")
        .Type("DBEdit2", "1,5")
        .Focus("DBEdit3")
        .Do([&](TForm&) { EXPECT_NEAR(Num(Detalhe().Q_Outra_Tributacao, "IMPOSTO_CREDITADO"), 3000, 1e-9); })
        .Click("B_Grava");
    s.Click("b_adiciona_outros_impostos");
  });
  // The key filter leaves out the note's existing lines. The rate is multiplied by 100 and cast to
  // an integer, so 1.5 reads as 150 whatever its stored decimals; the value is 200000 * 1.5 / 100
  // = 3000.
  EXPECT_EQ(
      Valor("SELECT codigo_tipo_imposto || '/' || codigo_natureza_operacao || '/' || base_calculo::float8 || '/' ||"
            " (aliquota * 100)::int || '/' || imposto_creditado::float8 || '/' || destacado || '/' ||"
            " id_tipo_retencao_irrf FROM norva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 89001"
            " AND sequencial_tributacao_entrada > 97205"),
      "12/1556/200000/150/3000/0/76001");
}

// A line of a return note opens read only, "&Sair" aside.
TEST_F(ImpostosIrmaTest, AReturnNotesOtherTaxOpensReadOnly) {
  // A consistent line for the return note: 720 * 11 / 100 = 79.2, already marked as DESTACADO.
  server.exec(
      "INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
      " codigo_natureza_operacao, origem, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota,"
      " imposto_creditado, destacado) VALUES (97291, 89010, '1202', 'M', 13, 1, 720, 11, 79.2, 1)");
  NaAba(89010, [&](recv::testing::FormScript& s) {
    ui.OnForm("F_NotasEntradaDetalheOutraTributacao")
        .Do([&](TForm&) {
          TF_NotasEntradaDetalheOutraTributacao& d = *F_NotasEntradaDetalheOutraTributacao;
          for (TDBEdit* e : {d.DBEdit5, d.DBEdit4, d.DBEdit1, d.DBEdit2, d.DBEdit3}) {
            EXPECT_FALSE(e->Enabled()) << e->Name();
            EXPECT_EQ(e->Color(), clMenu);
          }
          // The two search buttons and the save are all locked, so nothing can be changed from
          // this dialog.
          for (TSpeedButton* b : {d.btnNatureza, d.b_imposto, d.B_Grava}) EXPECT_FALSE(b->Enabled()) << b->Name();
          EXPECT_TRUE(d.chkDestacado->Visible());  // INSS is withheld at source
          EXPECT_FALSE(d.chkDestacado->Enabled());
        })
        .Close();
    s.Do([&](TForm&) {
      EXPECT_FALSE(Detalhe().b_modifica_outros_impostos->Enabled());
      ASSERT_FALSE(Detalhe().Q_Outra_Tributacao.IsEmpty());
      // Called directly because the tab's own edit button is disabled for this note. The dialog
      // scripted above opens inside this call.
      F_NotasEntradaDetalheOutraTributacao->AlteraRegistro(Detalhe().Q_Outra_Tributacao);
    });
  });
}

// ---------------------------------------------------------------- the freight link

TEST_F(ImpostosIrmaTest, TheFreightLinkFindsTheSuppliersNoteByNumber) {
  // Sets up two things: a further note numbered 48320 from supplier 2001, with category and dates
  // copied from note 89001, and a link from freight note 89002 to note 89003.
  server.exec(
      "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
      " serie, especie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada, total_produtos,"
      " valor_total, origem) SELECT 97292, 1, 2001, 48320, '0', 'NFe', sequencial_categoria_entrada, 'F',"
      " data_emissao, data_entrada, 10, 10, 'M' FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 89001;"
      "INSERT INTO norva_mat.frete_nota_entrada (sequencial_frete_nota_entrada, sequencial_nota_frete,"
      " sequencial_nota_entrada) VALUES (97201, 89002, 89003)");
  NaAba(89002, [&](recv::testing::FormScript& s) {
    s.Do([&](TForm&) {
      TQuery& frete = Detalhe().Q_Frete_Nota;
      ASSERT_FALSE(frete.IsEmpty());
      // The link stores only keys; 8901 is the number of the linked note, 89003, brought in by the
      // query.
      EXPECT_EQ(Num(frete, "NOTA_ENTRADA"), 8901);
      TF_NotasEntradaFrete& d = *F_NotasEntradaFrete;
      d.MainTable = &frete;
      frete.Edit();
      frete.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(2001);
      // Leaving the supplier edit looks up the name for the code just set. The row must already be
      // in edit, since the name is written into it.
      d.DBEdit1Exit(nullptr);
      EXPECT_FALSE(Vazio(frete, "RAZAO_SOCIAL"));
      // Two notes of one number and supplier: the first.
      frete.FieldByName("NOTA_ENTRADA").SetAsFloat(48320);
      d.ObtemSequencialNota();
      EXPECT_EQ(Num(frete, "SEQUENCIAL_NOTA_ENTRADA"), 97292);
      // A number that is not an integer stops with the conversion's error.
      frete.FieldByName("NOTA_ENTRADA").SetAsFloat(48320.5);
      // Raises EConvertError rather than EAbort, and no message is expected, unlike the refusal
      // below.
      EXPECT_THROW(d.ObtemSequencialNota(), EConvertError);
      // No note: refused, the row stays in edit with the typed values.
      frete.FieldByName("NOTA_ENTRADA").SetAsFloat(777);
      ui.ExpectMessage("Nota Entrada não localizada para este fornecedor! Por favor verifique.");
      EXPECT_THROW(d.ObtemSequencialNota(), EAbort);
      EXPECT_EQ(frete.State(), dsEdit);
      EXPECT_EQ(Num(frete, "NOTA_ENTRADA"), 777);
      // The failed search leaves the key found earlier, so the row now holds number 777 beside key
      // 97292. The cancel that follows drops both.
      EXPECT_EQ(Num(frete, "SEQUENCIAL_NOTA_ENTRADA"), 97292);
      frete.Cancel();
      d.MainTable = nullptr;
    });
  });
}

}  // namespace
