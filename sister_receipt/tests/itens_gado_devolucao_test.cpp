// The items of the livestock purchase (note 89003: two species lines) and of the customer
// return (note 89010: 40 kg of picanha) opened by their tabs' "Modifica": what a save
// writes, the tax lines rebuilt inside it, and the return's values carried into the note.
#include "sister_receipt/tests/notas_fixture.h"

#include "sister_receipt/U_NotasEntradaDetalheItemDevolucao.h"
#include "sister_receipt/U_NotasEntradaDetalheItemNota.h"

#include "platform/base/exceptions.h"

#include <cmath>
#include <string>

namespace {

class ItensGadoDevolucaoTest : public NotasIrmaTest {
protected:
  // The note's automatic tax lines, "CFOP/tax/kind/rate base value" in their order.
  std::string Linhas(int nota) {
    return Valor(
        "SELECT coalesce(string_agg(codigo_natureza_operacao || '/' || codigo_tipo_imposto || '/' ||"
        " codigo_tipo_tributacao || '/' || aliquota::float8 || ' ' || base_calculo::float8 || ' ' ||"
        " imposto_creditado::float8, ', ' ORDER BY codigo_natureza_operacao, codigo_tipo_imposto), '-')"
        " FROM norva_mat.tributacao_entrada WHERE origem = 'A' AND sequencial_nota_entrada = " +
        std::to_string(nota));
  }
  // On note `nota`, tab `aba`, the first row opened by `botao`; `passos` drive `dialogo`.
  void NaAba(int nota, const char* aba, const char* botao, const char* dialogo,
             const std::function<void(recv::testing::FormScript&)>& passos) {
    Abre();
    NaNota(nota, [&](recv::testing::FormScript& s) {
      s.SelectTab("PageControl1", aba);
      passos(ui.OnForm(dialogo));
      s.Click(botao).Close();
    });
    ui.Verify();
  }
};

// The livestock save stores the ICMS situation twice and the COFINS one from PIS, and rebuilds
// the note's summary lines from the stored rows inside the save: the new value is in them.
// Opening recomputed the steers' taxes: PIS/COFINS 60 is not a taxed situation, so their
// rates are 0 and the cows' stay on their own lines; the new ICMS situation asks before
// reprocessing the filled base (No keeps it).
TEST_F(ItensGadoDevolucaoTest, ASpeciesSaveStoresItsCopiesAndTheSummaryLinesShowTheNewValues) {
  server.exec(
      "UPDATE norva_pec.item_especie_nota SET situacao_tributaria_cofins = '70', situacao_tributaria_icms = NULL"
      " WHERE id_item_especie_nota = 89001");
  NaAba(89003, "TabSheet8", "SpeedButton3", "F_NotasEntradaDetalheItemEspecie", [&](recv::testing::FormScript& f) {
    f.Focus("DBEdit20").Type("DBEdit20", "000");
    ui.ExpectMessageContaining("Deseja reprocessar o valor destes campos?").Answer(mrNo);
    f.Focus("DBEdit44").Type("DBEdit44", "28500").Click("B_Grava");
  });
  EXPECT_EQ(Valor("SELECT codigo_situacao_tributaria || '/' || situacao_tributaria_icms || '/' ||"
                  " situacao_tributaria_cofins || '/' || valor_icms_nfe::float8"
                  " FROM norva_pec.item_especie_nota WHERE id_item_especie_nota = 89001"),
            "000/000/60/28500");
  // 237,500.00 + 46,800.00 at 12 %: the steers' ICMS with the cows' deferred one.
  EXPECT_EQ(Linhas(89003),
            "1101/1/1/12 284300 28500, 1101/2/3/0 284300 0, 1101/3/3/0 237500 0, 1101/3/3/,5775 46800 270,27, "
            "1101/4/3/0 237500 0, 1101/4/3/2,66 46800 1244,88");
}

// A failing rebuild undoes the whole save: the row keeps what it had.
TEST_F(ItensGadoDevolucaoTest, AFailingRebuildRollsTheSpeciesSaveBack) {
  server.exec(
      "CREATE OR REPLACE FUNCTION norva_mat.pkg_tributacao_entrada__gera_tributacao_resumida(p_sequencial_nota_entrada "
      "numeric)"
      " RETURNS void"
      " LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'falha no resumo'; END $$");
  NaAba(89003, "TabSheet8", "SpeedButton3", "F_NotasEntradaDetalheItemEspecie", [&](recv::testing::FormScript& f) {
    f.Focus("DBEdit44")
        .Type("DBEdit44", "28500")
        .Do([&](TForm& dialogo) {
          EXPECT_ANY_THROW(static_cast<TF_DetailGrid2&>(dialogo).Grava());
          ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
        })
        .Close();
  });
  EXPECT_EQ(Valor("SELECT valor_icms_nfe::float8 FROM norva_pec.item_especie_nota WHERE id_item_especie_nota = 89001"),
            "0");
}

// A described item opens with its text locked; its save copies the COFINS situation from
// PIS and rebuilds the note's lines from the described items in the same transaction.
TEST_F(ItensGadoDevolucaoTest, ADescribedItemSaveCopiesCofinsAndRebuildsTheLines) {
  server.exec(
      "DELETE FROM norva_pec.item_especie_nota WHERE sequencial_nota_entrada = 89003;"
      "INSERT INTO norva_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada, id_item_nota,"
      " descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, ncm, codigo_natureza_operacao,"
      " codigo_situacao_tributaria, aliquota_icms, valor_icms_nfe, situacao_tributaria_ipi,"
      " situacao_tributaria_pis, situacao_tributaria_cofins, icms_diferido)"
      " VALUES (89201, 89003, 89201, 'BOVINOS PARA ABATE', 'KG', 62, 18000, 15.75, '01022990', 1101, '000', 12, 0,"
      " '049', '50', '70', 0)");
  NaAba(89003, "TabSheet7", "SpeedButton2", "F_NotasEntradaDetalheItemNota", [&](recv::testing::FormScript& f) {
    f.Do([&](TForm&) {
       EXPECT_FALSE(F_NotasEntradaDetalheItemNota->DBEdit1->Enabled());
       EXPECT_EQ(Texto(*F_NotasEntradaDetalheItemNota->DBText1->DataSource()->DataSet(), "Valor Total"), "283500");
     })
        .Focus("dbeValorIcms")
        .Type("dbeValorIcms", "34020")
        .Click("B_Grava");
  });
  EXPECT_EQ(Valor("SELECT situacao_tributaria_cofins FROM norva_pec.item_descricao_nota"
                  " WHERE id_item_descricao_nota = 89201"),
            "50");
  EXPECT_EQ(Linhas(89003).substr(0, 24), "1101/1/1/12 283500 34020");
}

// The return dialog's save writes the COFINS situation and base from PIS; its close then
// carries the freight and insurance into the return and the note, re-reads the note's total
// and rebuilds its tax lines from the returned items.
TEST_F(ItensGadoDevolucaoTest, ASavedReturnItemCarriesItsFreightAndInsuranceIntoTheNote) {
  // The distribution already holds the total the freight and insurance will make.
  server.exec(
      "UPDATE norva_ven.devolucao_cliente_item SET situacao_tributaria_cofins = NULL, base_calculo_cofins = 0"
      " WHERE id_devolucao_cliente_item = 89201;"
      "UPDATE norva_mat.nota_entrada_custo SET valor = 740 WHERE sequencial_nota_entrada = 89010");
  NaAba(89010, "TabSheet4", "b_modifica_item_devolucao", "F_NotasEntradaDetalheItemDevolucao",
        [&](recv::testing::FormScript& f) {
          f.Focus("DBEditFrete")
              .Type("DBEditFrete", "15")
              .Focus("DBEditSeguro")
              .Type("DBEditSeguro", "5")
              .Focus("DBEdit5")
              .Click("B_Grava");
        });
  EXPECT_EQ(Valor("SELECT situacao_tributaria_cofins || '/' || base_calculo_cofins::float8 || '/' ||"
                  " valor_frete::float8 FROM norva_ven.devolucao_cliente_item WHERE id_devolucao_cliente_item = 89201"),
            "50/720/15");
  EXPECT_EQ(Valor("SELECT valor_frete::float8 || '/' || valor_seguro::float8 FROM norva_ven.devolucao_cliente"
                  " WHERE id_devolucao_cliente = 89001"),
            "15/5");
  EXPECT_EQ(Valor("SELECT frete::float8 || '/' || total_produtos::float8 || '/' || valor_total::float8"
                  " FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 89010"),
            "15/720/740");
  // The changed freight and insurance recompute the ICMS by the sale's rules: 720.00 less the
  // sale's 5 % promotional discount, plus the 5.00 of insurance.
  EXPECT_EQ(Linhas(89010).substr(0, 23), "1202/1/1/12 689 82,68, ");
}

// Cancelled too, the return's values are carried and the tax lines rebuilt; the list row
// holds the total read again.
TEST_F(ItensGadoDevolucaoTest, ACancelledReturnDialogStillRebuildsTheNote) {
  server.exec("UPDATE norva_mat.nota_entrada SET valor_total = 1 WHERE sequencial_nota_entrada = 89010");
  Abre();
  NaNota(89010, [&](recv::testing::FormScript& s) {
    s.SelectTab("PageControl1", "TabSheet4");
    ui.OnForm("F_NotasEntradaDetalheItemDevolucao").Close();
    s.Click("b_modifica_item_devolucao")
        .Do([&](TForm&) {
          EXPECT_EQ(Num(Notas(), "VALOR_TOTAL"), 720);
          EXPECT_TRUE(Detalhe().Q_Grid_Tributacao.Locate("TIPO_IMPOSTO", Variant("ICMS")));
        })
        .Close();
  });
  ui.Verify();
  EXPECT_EQ(Linhas(89010).substr(0, 21), "1202/1/1/12 720 86,4,");
}

// A note whose book date left the list's period while it was edited: the clerk is told and
// the detail closes; the note was saved.
TEST_F(ItensGadoDevolucaoTest, ANoteThatLeftTheListsPeriodClosesTheDetail) {
  Abre();
  NaNota(89010, [&](recv::testing::FormScript& s) {
    s.Do([&](TForm&) {
       Notas().FieldByName("DATA_ENTRADA").SetAsDateTime(std::floor(Now()) + 1);
     }).SelectTab("PageControl1", "TabSheet4");
    ui.OnForm("F_NotasEntradaDetalheItemDevolucao").Close();
    ui.ExpectMessage("A nota 322 não está mais no período da lista. A tela será fechada.");
    s.Click("b_modifica_item_devolucao");
  });
  ui.Verify();
  EXPECT_FALSE(Detalhe().Visible());
  EXPECT_EQ(Valor("SELECT data_livro = current_date + 1 FROM norva_mat.nota_entrada"
                  " WHERE sequencial_nota_entrada = 89010"),
            "True");
}

// Each check of a return item's post, in its order, with the dialog's edits.
TEST_F(ItensGadoDevolucaoTest, EachCheckOfAReturnItemRefusesWithItsMessage) {
  struct Caso {
    const char* caso;
    const char* coluna;
    const char* valor;  // empty: Null
    const char* mensagem;
  };
  const Caso casos[] = {
      {"exit CFOP", "CODIGO_NATUREZA_OPERACAO", "5102", "O CFOP informado não é de Entrada! Por favor, verifique! "},
      {"deferral", "ICMS_DIFERIDO", "100,01",
       "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"},
      {"credit base", "CODIGO_BASE_CREDITO", "13", "Base de Crédito não permitido para o CFOP 1202! "},
      {"credit type", "CODIGO_TIPO_CREDITO", "108", "Tipo de Crédito não permitido para o CFOP 1202! "},
      {"ICMS situation", "SITUACAO_TRIBUTARIA_ICMS", "999",
       "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"},
      {"IPI situation", "SITUACAO_TRIBUTARIA_IPI", "999",
       "Código Situação Tributária de IPI não cadastrado. Por Favor verifique!"},
      {"PIS situation", "SITUACAO_TRIBUTARIA_PIS", "01",
       "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!"},
      {"no NCM", "NCM", "",
       "NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!"},
  };
  server.exec(
      "INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao, tipo_natureza, operacao)"
      " SELECT 5102, 'VENDA DE MERCADORIA', 'DE', 'S' WHERE NOT EXISTS (SELECT 1 FROM"
      " norva_mat.natureza_operacao WHERE codigo_natureza_operacao = 5102)");
  Abre();
  NaNota(89010, [&](recv::testing::FormScript& s) {
    s.Do([&](TForm&) {
       TQuery& itens = Detalhe().Q_Item_Devolucao;
       for (const Caso& c : casos) {
         SCOPED_TRACE(c.caso);
         ui.ExpectMessage(c.mensagem);
         itens.Edit();
         if (*c.valor)
           itens.FieldByName(c.coluna).SetAsString(c.valor);
         else
           itens.FieldByName(c.coluna).Clear();
         EXPECT_THROW(itens.Post(), EAbort);
         itens.Cancel();
       }
       itens.Edit();
       itens.Post();
       EXPECT_EQ(Texto(itens, "SEQUENCIAL_PRODUTO"), "74102");
       itens.CancelUpdates();
     }).Close();
  });
  ui.Verify();
}

}  // namespace

namespace {

// The tabs' "Modifica" does nothing while disabled and aborts silently without a row.
TEST_F(ItensGadoDevolucaoTest, ModificaDoesNothingWhileDisabledAndAbortsWithoutARow) {
  Abre();
  NaNota(89003, [&](recv::testing::FormScript& s) {
    s.Do([&](TForm&) {
       TF_NotasEntradaDetalhe& d = Detalhe();
       d.SpeedButton3->SetEnabled(false);
       d.SpeedButton3Click(nullptr);  // no dialog opens: the script expects none
       d.SpeedButton3->SetEnabled(true);
       d.Q_ItemEspecieNota.Close();
       EXPECT_THROW(d.SpeedButton3Click(nullptr), EAbort);
       EXPECT_THROW(d.SpeedButton2Click(nullptr), EAbort);
       EXPECT_THROW(d.b_modifica_item_devolucaoClick(nullptr), EAbort);
     }).Close();
  });
  ui.Verify();
}

}  // namespace
