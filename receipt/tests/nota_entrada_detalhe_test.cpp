// The goods-receipt detail form: created by the list, its frame, editing through the list's
// row, closing and reopening the note, the write-off of its divergences and its dialogs.
#include "receipt/U_Consulta_Divergencia_Baixar.h"
#include "receipt/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "receipt/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"
#include "receipt/tests/nota_entrada_detalhe_fixture.h"

#include "core/access_key.h"
#include "core/check_digits.h"
#include "core/nota_entrada_detalhe.h"
#include "core/reclassificacao.h"
#include "core/rotinas_tela.h"
#include "platform/ui/user_input.h"

#include <array>
#include <string>
#include <vector>

namespace {

constexpr const char* Form = "F_Nota_Entrada_Detalhe_Novo";
// Asked by "B_Sair" when the note is left in situation D. A note left in V closes without it,
// which is why some tests below script this question and others do not.
constexpr const char* PerguntaDivergencia = "Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?";

class DetalheTest : public NotaEntradaDetalheDbTest {
protected:
  // Opens note `chave` for editing as the list's "Altera" does.
  void Altera(int chave) {
    // Everything the visit will do or be asked has to be scripted before this helper is called:
    // B_AlteraClick runs the visit to its end, and Verify then checks that the script was used up.
    // Checks on stored data belong after the call.
    Posiciona(chave);
    lista->B_AlteraClick(nullptr);
    ui.Verify();
  }
};

TEST_F(DetalheTest, TheListCreatesItOverItsOwnNoteRow) {
  AbreLista();
  // Asserted before Detalhe is used, because that helper dereferences the pointer.
  ASSERT_NE(lista->F_Nota_Entrada_Detalhe_Novo, nullptr);
  TF_Nota_Entrada_Detalhe_Novo& f = Detalhe();
  EXPECT_EQ(f.Name(), Form);
  EXPECT_EQ(f.Caption(), "Detalhes Nota Entrada");
  // The form has no query of its own for the note: MainTable is the list's query, so moving the
  // list's row changes the note under the form, and an edit in the form is an edit of the list's
  // row.
  EXPECT_EQ(f.MainTable, &lista->Q_Nota_Entrada);
  ASSERT_EQ(f.PageControl1->PageCount(), 5);
  const std::array<const char*, 5> abas{"&Dados", "I&tens", "Imp&ostos", "Fin&anceiro", "Conferência"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f.PageControl1->Pages(i)->Caption(), abas[i]);
  EXPECT_EQ(f.b_conferir_nota->Caption(), "&Fechar Nota");
  EXPECT_EQ(f.b_baixar->Caption(), "&Baixar Divergências");
  EXPECT_FALSE(f.b_baixar->Enabled());
  EXPECT_EQ(f.TimerSefaz->Interval(), 6000u);
  EXPECT_FALSE(f.TimerSefaz->Enabled());
  // This is the global handle of the same name, not the list's member. Other code reaches the form
  // through it, so it must be set while the form lives and turn false once the list has destroyed
  // it. `f` must not be used after the reset either.
  ASSERT_TRUE(F_Nota_Entrada_Detalhe_Novo);
  EXPECT_EQ(F_Nota_Entrada_Detalhe_Novo->MainTable(), &lista->Q_Nota_Entrada);
  lista.reset();
  EXPECT_FALSE(F_Nota_Entrada_Detalhe_Novo) << "cleared with the form, never left on a freed one";
}

TEST_F(DetalheTest, AlteraOpensTheItemsOfTheNoteAndTheCategorySwitches) {
  // Both switches are set before the list opens, so that the form finds them on the note's
  // category when it is shown.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 1,"
      " realizar_apontamento_ret_rem = 1 WHERE sequencial_categoria_entrada = 41");
  Item(101, 1, 60);
  AbreLista();
  ui.OnForm(Form)
      .Do([](TForm& form) {
        // The script's steps receive the general TForm; casting to a reference throws
        // std::bad_cast for a form of another class, so a wrong form ends the step instead of
        // being read as this one.
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetItens);
        EXPECT_EQ(f.Q_Item_Entrada.RecordCount(), 1);
        EXPECT_EQ(f.solicita_boletim_ocorrencia, 1);
        EXPECT_EQ(f.FsolicitarBoletimOcorrencia, 1);
        EXPECT_EQ(f.vRealizaApontamentoRetornoNotaRemessa, 1);
        EXPECT_EQ(f.Estoque, 1);
        EXPECT_FALSE(f.DBEdit4->Enabled()) << "a note with items keeps its number";
        EXPECT_EQ(f.LabelFornecedor->Caption(), "Fornecedor");
        EXPECT_EQ(f.DBEdit11->Text(), "07.621.438/0001-36") << "the CNPJ kept as digits";
        EXPECT_EQ(f.MainTable->State(), dsEdit);
        EXPECT_FALSE(f.DBEdit2->Enabled()) << "the company stays";
      })
      .Click("B_Sair");
  // Both flags are set by hand first. Were they left at false, the two checks after the visit
  // would pass even if opening the note did not reset them.
  lista->vNotaDivergente = lista->vAtualizaCustoMedio = true;
  Altera(101);
  EXPECT_FALSE(lista->vNotaDivergente);
  EXPECT_FALSE(lista->vAtualizaCustoMedio);
}

TEST_F(DetalheTest, AReturnNoteShowsTheCustomer) {
  AbreLista();
  // The list must cover all companies before note 107 is looked up. The combo alone is not relied
  // on: further down the query is closed, given company 0 and opened again.
  lista->Combo_Empresa->ChooseItem(0);  // <Todas>
  ui.OnForm(Form)
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        EXPECT_EQ(f.LabelFornecedor->Caption(), "Cliente");
        EXPECT_EQ(f.DBEdit1->Text(), "31");
        EXPECT_EQ(f.DBEdit11->Text(), "381.205.764-62") << "the CPF kept as digits";
      })
      .Click("B_Sair");
  // These updates stand after the script but run before it, since the script is played only inside
  // Altera. The customer's document has 11 digits and is therefore shown with the CPF mask, where
  // the 14 digits of a supplier get the CNPJ mask.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET devolucao = 1 WHERE sequencial_categoria_entrada = 42;"
      "UPDATE norva_fin.cliente SET cgc = '38120576462' WHERE codigo_cliente = 31");
  // The list was opened before the category became a return, so its rows are read again; otherwise
  // the form would be shown over the old row.
  lista->Q_Nota_Entrada.Close();
  lista->Q_Nota_Entrada.ParamByName("CODIGO_EMPRESA").SetAsInteger(0);
  lista->Q_Nota_Entrada.Open();
  Altera(107);
}

TEST_F(DetalheTest, WithoutTheUpdateRightTheNoteIsOnlyShown) {
  // The rights row belongs to the login that runs the test, in upper case. Only no_update is 1, so
  // insert and delete stay allowed and what the form locks comes from the missing update right
  // alone. The row must exist before the list and its form are created.
  server.exec(
      "INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, username, no_insert, no_update, no_delete)"
      " SELECT coalesce(max(codigo_funcionario), 0) + 1, 'TESTE', upper(session_user::text), 0, 1, 0"
      " FROM norva_rh.funcionario");
  AbreLista();
  ui.OnForm(Form)
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        EXPECT_FALSE(f.b_conferir_nota->Enabled());
        EXPECT_FALSE(f.B_Grava->Enabled());
        // The grid is read-only and not disabled, so the items can still be browsed; B_Sair has to
        // stay enabled or the form could not be left.
        EXPECT_TRUE(f.DBGridItens->ReadOnly());
        EXPECT_TRUE(f.B_Sair->Enabled());
      })
      .Click("B_Sair");
  Altera(101);
  EXPECT_EQ(Situacao(101), "A");
}

TEST_F(DetalheTest, AClosedNoteIsLockedAndOffersReopening) {
  AbreLista();
  ui.OnForm(Form)
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        EXPECT_EQ(f.b_conferir_nota->Caption(), "&Reabrir Nota");
        EXPECT_TRUE(f.b_conferir_nota->Enabled());
        EXPECT_FALSE(f.b_add_item->Enabled());
        // Either way of locking satisfies this: the field may be disabled, or enabled and
        // read-only. Only a field open for typing fails.
        EXPECT_FALSE(f.DBEdit7->Enabled() && !f.DBEdit7->ReadOnly());
        EXPECT_TRUE(f.b_modifica_item->Enabled()) << "items stay viewable";
      })
      .Click("B_Sair");
  Altera(104);
}

// Closing: the server's divergence rows decide the situation.
TEST_F(DetalheTest, ClosingEndsClosedWarnedOrDivergentByTheServersRows) {
  struct Caso {
    const char* nome;
    bool itens;
    bool titulo;
    const char* situacao;
    bool dialogo;
    double mercadoria = 100;
  };
  // The note asks for 100 in products and 100 in titles. Items of 100.01 are 0.01 off and still
  // count as equal, so the note closes as F; 99.98 is 0.02 off and gives D. Missing titles only
  // warn, V, while missing items are obligatory, D. An obligatory row decides the situation even
  // when the titles are right. `mercadoria` has no effect in the case without items.
  const std::array<Caso, 5> casos{{
      {"no divergence", true, true, "F", false},
      {"titles short of the total: a warning", true, false, "V", true},
      {"no items: obligatory", false, true, "D", true},
      {"items 0.01 off the products: still equal", true, true, "F", false, 100.01},
      {"items off the products: obligatory", true, true, "D", true, 99.98},
  }};
  int chave = 0;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    ++chave;
    // Each case starts from an open note without items, titles or divergence rows, because the
    // former case has closed the note and left its rows behind.
    server.exec(
        "UPDATE norva_mat.nota_entrada SET situacao = 'A', total_produtos = 100, valor_total = 100"
        " WHERE sequencial_nota_entrada = 101;"
        "DELETE FROM norva_mat.item_entrada; DELETE FROM norva_fin.titulo_pagar;"
        "DELETE FROM norva_mat.nota_entrada_divergencia");
    // `chave` serves as the key of both the item and the title, and the title's observation is
    // read back by it below.
    if (caso.itens) Item(101, chave, caso.mercadoria);
    if (caso.titulo) Titulo(101, chave, 100);
    AbreLista();
    ui.OnForm(Form)
        .Click("b_conferir_nota")
        .Do([&](TForm& form) {
          auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
          EXPECT_EQ(f.MainTable->FieldByName("SITUACAO").AsString(), caso.situacao);
          EXPECT_EQ(f.Tipo_Operacao, "I");
          // A webhook is due only when the note really ends as F. Tipo_Operacao is "I" after every
          // close here, even one that ends in V or D.
          EXPECT_EQ(f.EnviaWebHooks, std::string(caso.situacao) == "F" ? "S" : "N");
          EXPECT_EQ(f.b_baixar->Enabled(), std::string(caso.situacao) != "F");
          EXPECT_EQ(f.b_conferir_nota->Caption(), std::string(caso.situacao) == "F" ? "&Reabrir Nota" : "&Fechar Nota");
          EXPECT_EQ(f.Q_Compra.IsEmpty(), !caso.dialogo) << "the Conferência grid shows the rows";
        })
        .Click("B_Sair");
    // The list of divergences appears while the close runs, so its own script is needed for V and
    // D alike. For D the question on leaving follows, and without its answer the visit could not
    // end.
    if (caso.dialogo) ui.OnForm("F_Consulta_Divergencia_Detalhe").Click("B_Sair");
    if (std::string(caso.situacao) == "D") ui.ExpectMessage(PerguntaDivergencia).Answer(mrYes);
    Altera(101);
    EXPECT_EQ(Situacao(101), caso.situacao);
    // The text is the material's name and the item's quantity, 10 from the Item helper, in
    // brackets. Reopening the note takes this bracket out again.
    if (caso.itens && caso.titulo && std::string(caso.situacao) == "F") {
      EXPECT_EQ(server.scalar("SELECT observacao FROM norva_fin.titulo_pagar WHERE sequencial_titulo_pagar = " +
                              std::to_string(chave)),
                "[Itens: SAL MINERAL 10]")
          << "closing writes the items into the titles' observation";
    }
    lista.reset();
  }
}

// A return whose reason tolerates no weight loss: the gate's difference shows on
// "Conferência" and stops the close until it is adjusted.
TEST_F(DetalheTest, AWeightLossReturnClosesOnlyWithoutTheGatesDifference) {
  // The reception is tied to the note by number 5001 and series 1, not by the note's key 101. It
  // counts 8 where the item below has 10, so the difference is 8 - 10 = -2.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 1"
      " WHERE sequencial_categoria_entrada = 41;"
      "UPDATE norva_ven.parametros SET limite_quebra_peso = 5 WHERE codigo_empresa = 1;"
      "INSERT INTO norva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso)"
      " VALUES (1, 'AVARIA', 1);"
      "INSERT INTO norva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada,"
      " codigo_motivo_devolucao_venda, gera_recepcao_fisica) VALUES (71, 101, 1, 0);"
      "INSERT INTO norva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie,"
      " tipo_documento) VALUES (1, 1, 5001, '1', 'N');"
      "INSERT INTO norva_ven.item_recepcao_material (id_item_recepcao_material, id_recepcao_produto,"
      " codigo_material, quantidade) VALUES (1, 1, 501, 8);"
      "UPDATE norva_mat.nota_entrada SET total_produtos = 100 WHERE sequencial_nota_entrada = 101");
  Item(101, 1, 100);
  AbreLista();
  ui.OnForm(Form)
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        EXPECT_TRUE(f.GroupBox6->Visible());
        EXPECT_FALSE(f.GRB_RegraFinanceira->Visible()) << "no new return rule in force";
        ASSERT_TRUE(f.GroupBoxRecepcaoFisica->Visible());
        ASSERT_EQ(f.Q_DivergenciaRecepcaoFisica.RecordCount(), 1);
        EXPECT_DOUBLE_EQ(f.Q_DivergenciaRecepcaoFisica.FieldByName("DIFERENCA_QTDE").AsFloat(), -2);
        EXPECT_EQ(f.mmResolucaoDivergecia->Text(),
                  "Recebido menos que o faturado: solicite nota de devolução ao fornecedor ou ajuste o estoque.");
      })
      .Click("b_conferir_nota")
      .Do([this](TForm& form) {
        EXPECT_EQ(dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form).MainTable->FieldByName("SITUACAO").AsString(), "A");
        // The gate's count is corrected in the database while the form stays open. The second
        // close succeeds only if the form reads the reception again instead of trusting the -2 it
        // already loaded.
        server.exec("UPDATE norva_ven.item_recepcao_material SET quantidade = 10");
      })
      .Click("b_conferir_nota")
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        EXPECT_EQ(f.MainTable->FieldByName("SITUACAO").AsString(), "V") << "the titles are missing: a warning";
        EXPECT_DOUBLE_EQ(f.Q_DivergenciaRecepcaoFisica.FieldByName("DIFERENCA_QTDE").AsFloat(), 0)
            << "reopened after the close";
      })
      .Click("B_Sair");
  // Scripted once although the close is tried twice: after the correction the second attempt must
  // not show it again.
  ui.ExpectMessage(
      "Existe divergência, por favor verificar na aba conferência, detalhes da recepção física (Diferença)!");
  ui.OnForm("F_Consulta_Divergencia_Detalhe").Click("B_Sair");
  Altera(101);
}

// Closing an imported note generates its tax lines from the items again: the typed line
// stays, the old automatic one goes; "Imp&ostos" shows them by CFOP.
TEST_F(DetalheTest, ClosingAnImportedNoteGeneratesItsTaxLines) {
  server.exec(
      "INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao) VALUES"
      " (1102, 'COMPRA PARA COMERCIALIZAÇÃO') ON CONFLICT DO NOTHING;"
      "UPDATE norva_mat.nota_entrada SET importada = 1, total_produtos = 100 WHERE sequencial_nota_entrada = 101;"
      "INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
      " codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, origem) VALUES"
      " (901, 101, '1102', 1, 1, 999, 'A'), (902, 101, '1102', 1, 2, 5, 'M')");
  // The added statement makes this item the taxed one: a base of 60 at 12 gives 7.2, and the item
  // is credited. The second item gets the same CFOP but no base, so its 40 goes to another line.
  Item(101, 1, 60,
       ";UPDATE norva_mat.item_entrada SET codigo_natureza_operacao = 1102, base_calculo_icms = 60,"
       " icms = 12, valor_icms_nfe = 7.2, credita_icms = 1 WHERE sequencial_item_entrada = 1");
  Item(101, 2, 40,
       ";UPDATE norva_mat.item_entrada SET codigo_natureza_operacao = 1102 WHERE sequencial_item_entrada = 2");
  AbreLista();
  ui.OnForm(Form)
      .Click("b_conferir_nota")
      .SelectTab("PageControl1", "TabSheetImpostos")
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        // The CFOP and its description come up on the tab without a choice by the user, since both
        // items share 1102.
        EXPECT_EQ(f.Edit1->Text(), "1102");
        EXPECT_EQ(f.Label32->Caption(), "COMPRA PARA COMERCIALIZAÇÃO");
        EXPECT_GT(f.Q_Grid_Tributacao.RecordCount(), 0);
        EXPECT_EQ(f.Q_Grid_Tributacao.FieldByName("TIPO_IMPOSTO").AsString(), "COFINS") << "ordered by the tax's name";
      })
      .Click("B_Sair");
  ui.OnForm("F_Consulta_Divergencia_Detalhe").Click("B_Sair");  // no titles: a warning
  Altera(101);
  // Only tax type 1 is compared. The taxed 60 becomes 1:1 with its credit of 7.20, the typed line
  // stays 1:2 without a credit, and the untaxed 40 becomes 1:3 with a credit of 0. A base of 999
  // in the result would mean that the old automatic line had survived.
  EXPECT_EQ(server.scalar(
                "SELECT string_agg(codigo_tipo_imposto || ':' || codigo_tipo_tributacao || ':' || base_calculo"
                " || ':' || coalesce(imposto_creditado::text, '-') || ':' || origem, ',' ORDER BY codigo_tipo_imposto,"
                " codigo_tipo_tributacao, origem) FROM norva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 101"
                " AND codigo_tipo_imposto = 1"),
            "1:1:60.00:7.20:A,1:2:5.00:-:M,1:3:40.00:0.00:A")
      << "taxed 60 with its credit, the rest other, the typed line kept";
}

// "Imp&ostos" generates the lines of a note that has none; "Processar" generates them again
// after the items changed; a closed note keeps its lines.
TEST_F(DetalheTest, TheTaxesTabGeneratesAndProcessesTheLines) {
  // The note starts with an item but no tax lines, so the lines read below can only come from
  // selecting the tab.
  Item(101, 1, 60,
       ";UPDATE norva_mat.item_entrada SET codigo_natureza_operacao = 1102, base_calculo_icms = 60,"
       " icms = 12, valor_icms_nfe = 7.2, credita_icms = 1");
  // Reads the stored lines straight from the server, because the grid could still show rows loaded
  // before the lines were generated again.
  auto icms = [this] {
    return server.scalar(
        "SELECT string_agg(codigo_tipo_tributacao || ':' || base_calculo, ',' ORDER BY 1)"
        " FROM norva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 101 AND codigo_tipo_imposto = 1");
  };
  AbreLista();
  ui.OnForm(Form)
      .SelectTab("PageControl1", "TabSheetImpostos")
      .Do([&](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        EXPECT_EQ(icms(), "1:60.00");
        EXPECT_EQ(f.Q_Grid_Tributacao.RecordCount(), 4) << "ICMS, IPI, PIS and COFINS";
        EXPECT_TRUE(f.b_gera_tributacao->Enabled());
        // The item's base drops from 60 to 50 behind the open form. The lines keep the old base
        // until b_gera_tributacao is clicked, after which the stored one must read 50.
        server.exec("UPDATE norva_mat.item_entrada SET base_calculo_icms = 50, valor_icms_nfe = 6");
      })
      .Click("b_gera_tributacao")
      .Do([&](TForm&) { EXPECT_EQ(icms(), "1:50.00"); })
      .Click("B_Sair");
  Altera(101);
  // Note 104 gets its item while no list is open, so the new list and form load it from the start.
  lista.reset();
  Item(104, 2, 10,
       ";UPDATE norva_mat.item_entrada SET codigo_natureza_operacao = 1102 WHERE sequencial_item_entrada = 2");
  AbreLista();
  ui.OnForm(Form)
      .SelectTab("PageControl1", "TabSheetImpostos")
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        EXPECT_EQ(f.Edit1->Text(), "1102");
        EXPECT_FALSE(f.b_gera_tributacao->Enabled()) << "closed";
      })
      .Click("B_Sair");
  Altera(104);
}

// Under the new return rule a note with occurrence reports closes only with its financial
// rule chosen on "&Dados".
TEST_F(DetalheTest, AReturnUnderTheNewRuleClosesOnlyWithItsFinancialRule) {
  // The rule's start lies 30 days back, which puts it in force, and the occurrence report makes
  // the note one it applies to. Item and title both match the products' 100, so once the financial
  // rule is chosen nothing else keeps the note from ending as F.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 1"
      " WHERE sequencial_categoria_entrada = 41;"
      "UPDATE norva.config_norva SET inicio_nova_dev_financeira = current_date - 30;"
      "UPDATE norva_mat.nota_entrada SET total_produtos = 100 WHERE sequencial_nota_entrada = 101;"
      "INSERT INTO norva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada)"
      " VALUES (71, 101)");
  Item(101, 1, 100);
  Titulo(101, 1, 100);
  AbreLista();
  ui.OnForm(Form)
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        EXPECT_TRUE(f.GRB_RegraFinanceira->Visible());
        // The reports are counted through the grid's own data source, which also shows that the
        // grid is connected to the query.
        EXPECT_EQ(f.DBGridBO->DataSource()->DataSet()->RecordCount(), 1);
      })
      .Click("b_conferir_nota")
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        EXPECT_EQ(f.MainTable->FieldByName("SITUACAO").AsString(), "A");
        // The close has to take the pending choice over itself before it tests the field. If it
        // relied on the control losing focus, the second click would be refused like the first.
        f.cxDB_RegraFinanceira->ChooseItem(1);  // the toolbar button takes no focus: the choice is pending
      })
      .Click("b_conferir_nota")
      .Click("B_Sair");
  ui.ExpectMessage("Atenção! Para continuar escolha a Regra Financeira na aba Dados!");
  Altera(101);
  // The second entry of the combo is stored as C, together with the new situation: the choice and
  // the close are saved in one visit.
  EXPECT_EQ(server.scalar("SELECT situacao || '|' || regra_financeira_devolucao FROM norva_mat.nota_entrada"
                          " WHERE sequencial_nota_entrada = 101"),
            "F|C");
}

// Reopening opens the gate's reception of the note again.
TEST_F(DetalheTest, ReopeningOpensTheGatesReceptionAgain) {
  // Both receptions are finished. The first carries number 5004, that of note 104, and the second
  // number 5001 of another note. Only the first may lose its end; the second shows that the update
  // is limited to the reopened note.
  server.exec(
      "INSERT INTO norva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie,"
      " tipo_documento, data_fim_processo, usuario_fim_processo) VALUES"
      " (1, 1, 5004, '1', 'N', current_date, 'JOSE'), (2, 1, 5001, '1', 'N', current_date, 'JOSE')");
  AbreLista();
  ui.OnForm(Form).Click("b_conferir_nota").Click("B_Sair");
  Altera(104);
  EXPECT_EQ(Situacao(104), "A");
  EXPECT_EQ(server.scalar("SELECT string_agg(id_recepcao_produto || ':' || coalesce(usuario_fim_processo, '-'), ',' "
                          "ORDER BY id_recepcao_produto)"
                          " FROM norva_ven.recepcao_produto"),
            "1:-,2:JOSE");
}

// "&Novo" of the list opens the form it keeps on a new row, with what an edit had locked
// open again.
TEST_F(DetalheTest, NovoOpensANewNoteWithTheCompanyAndDatesThatAnEditLocked) {
  AbreLista();
  ui.OnForm(Form)
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        EXPECT_FALSE(f.DBEdit2->Enabled());
      })
      .Click("B_Sair");
  // This first visit is there to lock the company field. The form is kept by the list and used
  // again, so a lock left over from the edit would show up on the new note.
  Altera(101);
  ui.OnForm(Form)
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        // The new row is an insert in the list's query, already at situation A and on the "&Dados"
        // tab, whereas an edit opens on the items.
        EXPECT_EQ(f.MainTable->State(), dsInsert);
        EXPECT_TRUE(f.DBEdit2->Enabled());
        EXPECT_TRUE(f.DBEdit13->Enabled());
        EXPECT_TRUE(f.DBEdit14->Enabled());
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetDados);
        EXPECT_EQ(f.LabelFornecedor->Caption(), "Fornecedor");
        EXPECT_EQ(f.MainTable->FieldByName("SITUACAO").AsString(), "A");
      })
      .Click("B_Sair");  // the new note left untouched closes without a question and is not saved
  // Counted before the new note is opened; an equal count afterwards proves that the untouched row
  // was dropped and not posted.
  const std::string notas = server.scalar("SELECT count(*) FROM norva_mat.nota_entrada");
  lista->B_NovoClick(nullptr);
  ui.Verify();
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_mat.nota_entrada"), notas);
}

TEST_F(DetalheTest, ExcluiDeletesTheNoteAfterTheQuestion) {
  AbreLista();
  Posiciona(101);
  // The first answer must leave both the note and the list's position alone, since the second
  // click deletes without another Posiciona. The count after each click separates the two effects.
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrNo);
  lista->B_ExcluiClick(nullptr);
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 101"), "1");
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  lista->B_ExcluiClick(nullptr);
  ui.Verify();
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 101"), "0");
}

// "&Grava" on an open note closes it first and keeps the new number.
TEST_F(DetalheTest, GravaClosesTheNoteFirst) {
  // Products, item and title are all 100, so the close that B_Grava starts finds no divergence and
  // can end as F.
  server.exec("UPDATE norva_mat.nota_entrada SET total_produtos = 100 WHERE sequencial_nota_entrada = 101");
  Item(101, 1, 100);
  Titulo(101, 1, 100);
  AbreLista();
  ui.OnForm(Form)
      .Do([](TForm& form) {  // the number field is locked once the note has items
        dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form).MainTable->FieldByName("NOTA_ENTRADA").SetAsInteger(5101);
      })
      .Click("B_Grava");
  // Number and situation are read together: a close that reloaded the row before saving would lose
  // the typed 5101 and still show F.
  Altera(101);
  EXPECT_EQ(
      server.scalar(
          "SELECT situacao || '|' || nota_entrada FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 101"),
      "F|5101");
}

TEST_F(DetalheTest, NoToTheDivergenceQuestionKeepsTheFormOpen) {
  AbreLista();
  // Note 102 is in situation D, so each attempt to leave asks the question. The step between the
  // two clicks runs only if the first answer kept the form open; the second answer lets the visit
  // end.
  ui.OnForm(Form).Click("B_Sair").Do([](TForm& form) { EXPECT_TRUE(form.Visible()); }).Click("B_Sair");
  ui.ExpectMessage(PerguntaDivergencia).Answer(mrNo);
  ui.ExpectMessage(PerguntaDivergencia).Answer(mrYes);
  Altera(102);
}

// Reopening: every refusal leaves the closed note as it was.
TEST_F(DetalheTest, ReopeningRefusals) {
  struct Caso {
    const char* nome;
    const char* preparo;
    const char* mensagem;
  };
  // Each `preparo` raises one obstacle, and the note would reopen without it. Closed ICMS/IPI and
  // PIS/COFINS periods have a message each and a third one when both are closed. A title counts as
  // approved with A as well as V. In the last case its species needs approval and
  // permite_aprovacao_criador is 1; with that parameter at 0 such a title does not stop the
  // reopening, as the next test shows.
  const std::array<Caso, 9> casos{{
      {"API import",
       "UPDATE norva_mat.nota_entrada SET importacao_zentrova_api = 1 WHERE sequencial_nota_entrada = 104",
       "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o cadastro de "
       "Manutenção Nota Entrada! "},
      {"automatic origin", "UPDATE norva_mat.nota_entrada SET origem = 'A' WHERE sequencial_nota_entrada = 104",
       "Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. Por favor Verifique."},
      {"return note",
       "INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao) VALUES (902, 1, 'A');"
       "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal) VALUES (1, 902);"
       "INSERT INTO norva_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida) VALUES (1, 1);"
       "INSERT INTO norva_mat.entrada_nota_devolucao VALUES (104, 1)",
       "Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de Devolução. \nPor favor, "
       "verifique!"},
      {"ICMS/IPI and PIS/COFINS closed",
       "INSERT INTO norva_fis.apuracao_icms VALUES (1, 1, current_date - 30, current_date + 1, current_date);"
       "INSERT INTO norva_fis.apuracao_pis_cofins VALUES (1, 1, current_date - 30, current_date + 1, current_date)",
       "Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já estão fechadas. Por "
       "favor, reabra as apurações para prosseguir com a reabertura da Nota!"},
      {"ICMS/IPI closed",
       "INSERT INTO norva_fis.apuracao_icms VALUES (1, 1, current_date - 30, current_date + 1, current_date)",
       "Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por favor, reabra a "
       "apuração para prosseguir com a reabertura da Nota!"},
      {"PIS/COFINS closed",
       "INSERT INTO norva_fis.apuracao_pis_cofins VALUES (1, 1, current_date - 30, current_date + 1, current_date)",
       "Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. Por favor, reabra a "
       "apuração para prosseguir com a reabertura da Nota!"},
      {"finished inventory",
       "UPDATE norva_mat.categoria_nota_entrada SET atualiza_estoque_entrada = 'N' WHERE sequencial_categoria_entrada "
       "= 41;"
       "INSERT INTO norva_ven.produto (sequencial_produto, codigo_material) VALUES (1, 501);"
       "INSERT INTO norva_pcp.parametros VALUES (1, 0);"
       "INSERT INTO norva_pcp.operacao_inventario VALUES (1, 'C', 0, 0);"
       "INSERT INTO norva_pcp.inventario VALUES (77, 1, 601, 2, NULL, current_date + 1);"
       "INSERT INTO norva_pcp.inventario_produto VALUES (77, 1)",
       "Atenção! Não é possível Reabrir a Nota pois existe o Inventário 77 finalizado com data posterior a data de "
       "Entrada da Nota."},
      {"approved titles, species without approval",
       "UPDATE norva.config_norva SET aprovacao_pagamento = 1;"
       "INSERT INTO norva_fin.parametros (codigo_empresa, aprova_titulo_fechamento_nota, permite_aprovacao_criador)"
       " VALUES (1, 0, 0);"
       "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, valor, situacao_aprovacao, origem,"
       " sequencial_especie_titulo, sequencial_nota_entrada) VALUES (9, 1, 400, 'A', 'M', 1, 104)",
       "Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o cancelamento da "
       "aprovação para depois reabrir a nota!"},
      {"approved titles needing approval, login outside the hierarchy",
       "UPDATE norva.config_norva SET aprovacao_pagamento = 1;"
       "UPDATE norva_fin.especie_titulo SET necessita_aprovacao = 1;"
       "INSERT INTO norva_fin.parametros (codigo_empresa, aprova_titulo_fechamento_nota, permite_aprovacao_criador)"
       " VALUES (1, 0, 1);"
       "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, valor, situacao_aprovacao, origem,"
       " sequencial_especie_titulo, sequencial_nota_entrada) VALUES (9, 1, 400, 'V', 'M', 1, 104)",
       "Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o cancelamento da "
       "aprovação para depois reabrir a nota!"},
  }};
  // Added once, outside the loop, because the clean-up between the cases leaves item_entrada
  // alone. Its material 501 is the one that the inventory case turns into a product.
  Item(104, 1, 400);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Undoes what any former case may have set, so that only the present obstacle can refuse. The
    // rows of the return document go from the link back to the invoice, and of the invoices only
    // 902, which the case itself inserts, is removed.
    server.exec(
        "UPDATE norva_mat.nota_entrada SET importacao_zentrova_api = NULL, origem = 'M' WHERE sequencial_nota_entrada "
        "= 104;"
        "DELETE FROM norva_mat.entrada_nota_devolucao; DELETE FROM norva_mat.nota_devolucao;"
        "DELETE FROM norva_mat.nota_saida; DELETE FROM norva_nfe.nota_fiscal WHERE id_nota_fiscal = 902;"
        "DELETE FROM norva_fis.apuracao_icms; DELETE FROM norva_fis.apuracao_pis_cofins;"
        "UPDATE norva_mat.categoria_nota_entrada SET atualiza_estoque_entrada = NULL;"
        "DELETE FROM norva_ven.produto; DELETE FROM norva_pcp.inventario_produto; DELETE FROM norva_pcp.inventario;"
        "DELETE FROM norva_pcp.operacao_inventario; DELETE FROM norva_pcp.parametros;"
        "UPDATE norva.config_norva SET aprovacao_pagamento = NULL;"
        "UPDATE norva_fin.especie_titulo SET necessita_aprovacao = 0;"
        "DELETE FROM norva_fin.parametros; DELETE FROM norva_fin.titulo_pagar");
    server.exec(caso.preparo);
    // The list is opened only after `preparo`, so the form sees the obstacle on the row it loads.
    AbreLista();
    ui.OnForm(Form)
        .Click("b_conferir_nota")
        .Do([](TForm& form) {
          auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
          EXPECT_EQ(f.MainTable->FieldByName("SITUACAO").AsString(), "F");
          EXPECT_EQ(f.b_conferir_nota->Caption(), "&Reabrir Nota");
        })
        .Click("B_Sair");
    ui.ExpectMessage(caso.mensagem);
    Altera(104);
    // Read from the server as well as from the form: the form alone would not show whether a
    // refused reopening had already been stored.
    EXPECT_EQ(Situacao(104), "F");
    lista.reset();
  }
}

TEST_F(DetalheTest, ReopeningOpensTheNoteAndClearsItsWriteOff) {
  // The note starts with a finished write-off, its user and justification filled, so that their
  // absence afterwards proves the clearing. Payment approval is switched on to bring the approved
  // title into play.
  server.exec(
      "UPDATE norva_mat.nota_entrada SET data_baixa_divergencia = current_date, usuario_baixa_divergencia = 'X',"
      " justificativa_baixa_divergen = 'ok' WHERE sequencial_nota_entrada = 104;"
      "UPDATE norva.config_norva SET aprovacao_pagamento = 1;"
      "UPDATE norva_fin.especie_titulo SET necessita_aprovacao = 1;"
      "INSERT INTO norva_fin.parametros (codigo_empresa, aprova_titulo_fechamento_nota, permite_aprovacao_criador)"
      " VALUES (1, 0, 0)");
  Titulo(104, 9, 400, "'A'");  // its species needs approval: no refusal with permite_aprovacao_criador 0
  // Text typed by a user before the bracket must survive. Reopening removes the bracket with the
  // blank before it, leaving "pago".
  server.exec("UPDATE norva_fin.titulo_pagar SET observacao = 'pago [Itens: X 1]'");
  AbreLista();
  ui.OnForm(Form)
      .Click("b_conferir_nota")
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        EXPECT_EQ(f.b_conferir_nota->Caption(), "&Fechar Nota");
        // "D" marks the reopening, as "I" marks a close. The webhook is due here too, because a
        // note announced as closed is open again.
        EXPECT_EQ(f.Tipo_Operacao, "D");
        EXPECT_EQ(f.EnviaWebHooks, "S");
        EXPECT_TRUE(f.b_add_item->Enabled());
      })
      .Click("B_Sair");
  Altera(104);
  EXPECT_EQ(server.scalar("SELECT situacao || '|' || coalesce(usuario_baixa_divergencia, '-') || '|' ||"
                          " coalesce(justificativa_baixa_divergen, '-') FROM norva_mat.nota_entrada"
                          " WHERE sequencial_nota_entrada = 104"),
            "A|-|-");
  EXPECT_EQ(server.scalar("SELECT observacao FROM norva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 9"), "pago");
}

TEST_F(DetalheTest, AFailedSaveRestoresTheSituation) {
  // The trigger rejects any update of a note to situation A, and therefore just the save that a
  // reopening makes. Other updates pass, so the failure comes at the moment when the form has
  // already changed the situation in its row.
  server.exec(
      "CREATE FUNCTION public.recusa_gravacao() RETURNS trigger LANGUAGE plpgsql AS $$"
      " BEGIN IF NEW.situacao = 'A' THEN RAISE EXCEPTION 'gravação recusada'; END IF; RETURN NEW; END $$;"
      "CREATE TRIGGER recusa BEFORE UPDATE ON norva_mat.nota_entrada FOR EACH ROW"
      " EXECUTE FUNCTION public.recusa_gravacao()");
  AbreLista();
  ui.OnForm(Form)
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        // Called directly so that the exception can be caught inside the step. Afterwards the row
        // must be back at F and no webhook due, otherwise the form would show an open note that
        // the server still holds as closed.
        EXPECT_ANY_THROW(f.b_conferir_notaClick(f.b_conferir_nota));
        EXPECT_EQ(f.MainTable->FieldByName("SITUACAO").AsString(), "F");
        EXPECT_EQ(f.EnviaWebHooks, "N");
      })
      .Click("B_Sair");
  Altera(104);
  EXPECT_EQ(Situacao(104), "F");
}

// The import's hidden call: the key it saved, no box, the inconsistency as an exception.
TEST_F(DetalheTest, TheImportsHiddenCloseTakesItsKeyAndRaisesOnDivergences) {
  Item(101, 1, 100);
  server.exec(
      "UPDATE norva_mat.nota_entrada SET total_produtos = 100, valor_total = 100 WHERE sequencial_nota_entrada = 101");
  Titulo(101, 1, 100);
  AbreLista();
  // The list is placed on 102 on purpose. The close must act on the key handed over below, 101,
  // and not on the row the list happens to be on.
  Posiciona(102);
  // Both flags are global and mark the import's run. The fixture's destructor clears them, so they
  // do not have to be reset here, even if an assertion ends the test early.
  NotaImportadaXML = true;
  ModoMultiCTe = true;
  // The object works for as long as it lives, so it is a local that covers both calls below. No
  // messages are scripted for them.
  TSemInteracao semInteracao;
  F_Nota_Entrada_Detalhe_Novo->SequenceNotaEntradaImportacao() = 101;
  F_Nota_Entrada_Detalhe_Novo->b_conferir_notaClick(nullptr);
  EXPECT_EQ(Situacao(101), "F");

  // No items on 103: obligatory, and the import hears it.
  lista->Q_Nota_Entrada.Edit();
  lista->Q_Nota_Entrada.Cancel();
  F_Nota_Entrada_Detalhe_Novo->SequenceNotaEntradaImportacao() = 103;
  // The first close ended in F and left the button on "&Reabrir Nota". The caption is put back so
  // that the second call is a close again.
  Detalhe().b_conferir_nota->SetCaption("&Fechar Nota");
  try {
    F_Nota_Entrada_Detalhe_Novo->b_conferir_notaClick(nullptr);
    // Reached only if the call returned normally; it records the failure without ending the test,
    // so the stored situation is still checked.
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    // The divergences follow, the obligatory ones first, for the import's box to show.
    EXPECT_EQ(e.Message(),
              "Nota 5003 com divergências! Verifique a aba Conferência.\rNota sem itens.\r"
              "Total dos títulos a pagar difere do valor total da nota.");
  }
  // The exception does not undo the close: the note is stored as D, and the import learns of it
  // through the message.
  EXPECT_EQ(Situacao(103), "D");
}

TEST_F(DetalheTest, DirectWriteOffClosesTheWarnedNoteWithItsJustification) {
  // The item's quantity is 10 from the helper and 9 are counted as checked, which gives a
  // divergence the clerk may write off. The title of 300 keeps the titles from adding another one.
  Item(103, 1, 0);
  server.exec("UPDATE norva_mat.item_entrada SET quantidade_conferida = 9");  // a warning, no obligatory row
  Titulo(103, 1, 300);
  AbreLista();
  ui.OnForm(Form)
      .Click("b_baixar")
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        EXPECT_EQ(f.MainTable->FieldByName("SITUACAO").AsString(), "F");
        EXPECT_EQ(f.b_conferir_nota->Caption(), "&Reabrir Nota");
      })
      .Click("B_Sair");
  // The first B_OK finds an empty memo and is refused with the message, and the dialog stays open
  // for the text. The second one accepts it, and the note is then closed without a further click.
  ui.OnForm("F_Consulta_Divergencia_Baixar").Click("B_OK").Type("Memo1", "quantidade conferida na doca").Click("B_OK");
  ui.ExpectMessage("Justificativa inválida !");
  Altera(103);
  // The boolean reads "true" here because it is joined to text; a boolean selected alone arrives
  // as "t".
  EXPECT_EQ(server.scalar("SELECT situacao || '|' || justificativa_baixa_divergen || '|' ||"
                          " (usuario_baixa_divergencia IS NOT NULL) FROM norva_mat.nota_entrada"
                          " WHERE sequencial_nota_entrada = 103"),
            "F|quantidade conferida na doca|true");
}

TEST_F(DetalheTest, WriteOffRefusesObligatoryDivergencesAndAnUnauthorisedLogin) {
  AbreLista();
  // The note has no items, which is obligatory, but its stored situation is set to V. The
  // write-off must therefore look at the divergences themselves and not rely on the situation.
  // With V, leaving the form asks no question, so only the refusal is scripted.
  server.exec("UPDATE norva_mat.nota_entrada SET situacao = 'V' WHERE sequencial_nota_entrada = 102");
  // The situation was changed after the list had loaded its rows, so they are read again before
  // the form is opened.
  lista->Q_Nota_Entrada.Close();
  lista->Q_Nota_Entrada.Open();
  ui.OnForm(Form).Click("b_baixar").Click("B_Sair");
  ui.ExpectMessage("É necessário resolver todas as divergências do tipo \"Obrigatório!\"");
  Altera(102);  // no items: obligatory
  EXPECT_EQ(Situacao(102), "V");
}

TEST_F(DetalheTest, WorkflowWriteOffRequestsApprovalAndLocksTheNote) {
  // With the parameter at 1 the write-off no longer closes the note. The justification goes into a
  // request, and the note stays at V until somebody decides.
  server.exec("UPDATE norva_mat.nota_entrada_parametros SET forma_baixar_divergencia = 1");
  Item(103, 1, 0);
  server.exec("UPDATE norva_mat.item_entrada SET quantidade_conferida = 9");
  Titulo(103, 1, 300);
  AbreLista();
  ui.OnForm(Form)
      .Click("b_baixar")
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        EXPECT_EQ(f.MainTable->FieldByName("SITUACAO").AsString(), "V");
        EXPECT_FALSE(f.b_conferir_nota->Enabled()) << "pending: locked";
        EXPECT_FALSE(f.b_add_item->Enabled());
      })
      .Click("B_Sair");
  ui.OnForm("F_Consulta_Divergencia_Baixar").Type("Memo1", "aprovar").Click("B_OK");
  Altera(103);
  // The request is stored as P with the text from the dialog; the note's own justification is not
  // what is tested here.
  EXPECT_EQ(server.scalar("SELECT situacao || '|' || justificativa FROM norva_mat.aprovacao_divergencia_workflow"
                          " WHERE sequencial_nota_entrada = 103"),
            "P|aprovar");
  // The latest row decides: a refusal after the request unlocks.
  server.exec(
      "INSERT INTO norva_mat.aprovacao_divergencia_workflow (id_aprovacao_diverg_workflow, sequencial_nota_entrada,"
      " situacao) VALUES (nextval('norva_mat.sq_aprovacao_diverg_workflow'), 103, 'R')");
  ui.OnForm(Form)
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        // Called explicitly to evaluate the approval rows on demand; both the item button and the
        // menu entry for closing must come out enabled.
        f.verificaWorkflow();
        EXPECT_TRUE(f.b_add_item->Enabled());
        EXPECT_TRUE(f.FecharNota1->Enabled());
      })
      .Click("B_Sair");
  Altera(103);
}

// The header's checks when the detail form saves the note.
TEST_F(DetalheTest, SavingRefusesWhatTheHeaderRulesRefuse) {
  struct Caso {
    const char* nome;
    const char* preparo;
    const char* mensagem;
  };
  // Each case breaks one rule on a note that otherwise passes. The complement case gives the note
  // its own number and series, 5001/1. An inactive category is refused with the message about the
  // user's permission, so that text also covers categories that are switched off.
  const std::array<Caso, 6> casos{{
      {"API import",
       "UPDATE norva_mat.nota_entrada SET importacao_zentrova_api = 7 WHERE sequencial_nota_entrada = 101",
       "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o cadastro de "
       "Manutenção Nota Entrada! "},
      {"no model", "UPDATE norva_mat.categoria_nota_entrada SET id_modelo_documento_efd = NULL",
       "É necessário informar o Modelo do Documento na Aba Dados! "},
      {"inactive supplier", "UPDATE norva_mat.fornecedor SET situacao = 'I'", "Fornecedor inexistente ou inativo!"},
      {"complement of itself",
       "UPDATE norva_mat.nota_entrada SET nota_complemento = 5001, serie_complemento = '1' WHERE "
       "sequencial_nota_entrada = 101",
       "O N° da NF(5001/1) não pode ser igual ao N° da NF Complementar(5001/1)"},
      {"negative total", "UPDATE norva_mat.nota_entrada SET valor_total = -1 WHERE sequencial_nota_entrada = 101",
       "O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos Produtos ou "
       "dos "
       "Serviços ou se o valor do desconto não está deixando o total da nota com valor Negativo!"},
      {"inactive category", "UPDATE norva_mat.categoria_nota_entrada SET ativa = 0",
       "Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!"},
  }};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Brings back the model, the active category, the supplier and a total of 100. Without this a
    // former case's broken rule could answer first with its own message.
    server.exec(
        "UPDATE norva_mat.nota_entrada SET importacao_zentrova_api = NULL, nota_complemento = NULL,"
        " serie_complemento = NULL, valor_total = 100 WHERE sequencial_nota_entrada = 101;"
        "UPDATE norva_mat.categoria_nota_entrada SET id_modelo_documento_efd = 1, ativa = 1;"
        "UPDATE norva_mat.fornecedor SET situacao = NULL");
    server.exec(caso.preparo);
    AbreLista();
    ui.OnForm(Form)
        .Do([](TForm& form) {
          auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
          // A harmless change is made so that there is something to save. It doubles as a probe:
          // if the text turned up in the table afterwards, a refused save would have been stored.
          f.MainTable->FieldByName("OBSERVACOES").SetAsString("alterada");
          EXPECT_THROW(f.Grava(), EAbort);
          EXPECT_EQ(f.MainTable->State(), dsEdit) << "the form stays in edit";
          // The form stays in edit after the refusal, so the change is dropped here; otherwise
          // B_Sair would meet a pending edit.
          f.MainTable->Cancel();
        })
        .Click("B_Sair");
    ui.ExpectMessage(caso.mensagem);
    Altera(101);
    EXPECT_EQ(server.scalar(
                  "SELECT coalesce(observacoes, '-') FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 101"),
              "-");
    lista.reset();
  }
}

// The header rules that read the key's issuer, orders, contracts, receptions and freight
// municipalities: each refuses the save of note 101 and leaves nothing stored.
struct RegraCabecalho {
  const char* nome;
  const char* preparo;
  const char* mensagem;  // empty: the test computes it
};

// GoogleTest finds this function by its name and the type's namespace, and prints the case's name
// for a failed parameter instead of the raw bytes of the structure.
void PrintTo(const RegraCabecalho& regra, std::ostream* os) { *os << regra.nome; }

class RegrasCabecalhoTest : public DetalheTest, public testing::WithParamInterface<RegraCabecalho> {};

// The key of note 101 as its supplier issued it (GO, 11/2026, model 55, series 1), with its
// check digit, or with a wrong one.
std::string ChaveNota101(bool digitoCerto = true) {
  // The parts have 2, 4, 14, 2, 3, 9, 1 and 8 digits, 43 in all, and the check digit makes 44.
  // Year and month stand as 2611, so the note's emission date must lie in that month, and the
  // number 000005001 must be the note's 5001.
  const std::string base =
      "52"
      "2611"
      "07621438000136"
      "55"
      "001"
      "000005001"
      "1"
      "12345678";
  const int digito = DigitoModulo(base, 11);
  // The wrong digit is the right one plus one, modulo 10: it is always different and still a
  // single digit, 9 becoming 0. The key keeps its length, so only the check digit can be at fault.
  return base + std::to_string(digitoCerto ? digito : (digito + 1) % 10);
}

// The emission date is a constant here, not relative to today, because it has to agree with the
// month written into the key. The text ends with a semicolon so that another statement can be
// appended.
constexpr const char* Eletronica =
    "UPDATE norva_fis.modelo_documento_efd SET eletronico = 1;"
    "UPDATE norva_mat.nota_entrada SET id_modelo_documento_efd = 1, data_emissao = DATE '2026-11-20'"
    " WHERE sequencial_nota_entrada = 101;";

TEST_P(RegrasCabecalhoTest, RefusesTheSave) {
  const RegraCabecalho& caso = GetParam();
  // Every parameter runs with a fixture of its own, which seeds the data anew. Unlike the loops
  // above, nothing has to be undone between the cases.
  server.exec(caso.preparo);
  std::string mensagem = caso.mensagem;
  // The text contains a date counted from today, so it cannot stand in the table of cases. The
  // server formats it, which keeps it on the same current_date that the inserted reception used.
  if (mensagem.empty())  // the reception's id and date
    mensagem =
        "Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota está maior "
        "que a Data da Recepção Física das mercadorias! Recepção Física no. 1 feita na data: " +
        server.scalar("SELECT to_char(current_date - 9, 'DD/MM/YYYY')") + "! Verifique!";
  AbreLista();
  ui.OnForm(Form)
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        f.MainTable->FieldByName("OBSERVACOES").SetAsString("alterada");
        EXPECT_THROW(f.Grava(), EAbort);
        EXPECT_EQ(f.MainTable->State(), dsEdit);
        f.MainTable->Cancel();
      })
      .Click("B_Sair");
  ui.ExpectMessage(mensagem);
  Altera(101);
  EXPECT_EQ(server.scalar(
                "SELECT coalesce(observacoes, '-') FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 101"),
            "-");
}

// The cases sit just beyond their limits: series 919 against 920, an order issued five days ago
// against a note issued six days ago, a note issued eight days ago against a reception nine days
// ago. The key cases build on each other: a key of '1' gets past the missing key and meets the
// series letter, and with a numeric series it meets the missing state code. Names use letters and
// underscores because GoogleTest builds the test names from them.
INSTANTIATE_TEST_SUITE_P(
    Regras, RegrasCabecalhoTest,
    testing::Values(
        RegraCabecalho{"rural_series",
                       "UPDATE norva_mat.categoria_nota_entrada SET nfe_produtor_rural = 1;"
                       "UPDATE norva_mat.nota_entrada SET serie = '919' WHERE sequencial_nota_entrada = 101",
                       "Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique "
                       "configuração nos Parametros Comerciais, aba Faturamento!"},
        RegraCabecalho{"key_missing", Eletronica,
                       "Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!"},
        RegraCabecalho{"key_series_letter",
                       "UPDATE norva_fis.modelo_documento_efd SET eletronico = 1;"
                       "UPDATE norva_mat.nota_entrada SET id_modelo_documento_efd = 1, chave_acesso_nfe = '1',"
                       " serie = 'A' WHERE sequencial_nota_entrada = 101",
                       "Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"},
        RegraCabecalho{"key_state_code",
                       "UPDATE norva_fis.modelo_documento_efd SET eletronico = 1;"
                       "UPDATE norva_mat.nota_entrada SET id_modelo_documento_efd = 1, chave_acesso_nfe = '1'"
                       " WHERE sequencial_nota_entrada = 101",
                       "É Necessário informar o Código do Orgão Sefaz para o Estado GO, Esse Código deve ser "
                       "informado no Cadastro de estado!"},
        RegraCabecalho{
            "orders_issued_later",
            "UPDATE norva_mat.categoria_nota_entrada SET validar_emissao_ordem_compra = 1;"
            "UPDATE norva_mat.nota_entrada SET data_emissao = current_date - 6 WHERE sequencial_nota_entrada = 101;"
            "INSERT INTO norva_mat.ordem_compra (numero_ordem_compra, ano_ordem_compra, data_emissao)"
            " VALUES (77, 2026, current_date - 5);"
            "INSERT INTO norva_mat.ordem_compra_entregue (sequencial_nota_entrada, numero_ordem_compra,"
            " ano_ordem_compra) VALUES (101, 77, 2026)",
            "ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !"},
        RegraCabecalho{"contract_instalment",
                       "UPDATE norva_mat.categoria_nota_entrada SET contrato_despesa = 1;"
                       "UPDATE norva_mat.nota_entrada SET id_contrato = 1, vencimento_parcela = current_date - 6"
                       " WHERE sequencial_nota_entrada = 101",
                       "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do "
                       "título do contrato!"},
        RegraCabecalho{"livestock_orders", "UPDATE norva_mat.categoria_nota_entrada SET exige_ordem_compra_animais = 1",
                       "A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!"},
        RegraCabecalho{
            "reception_before_emission",
            "UPDATE norva_mat.categoria_nota_entrada SET possui_recepcao_fisica = 1;"
            "UPDATE norva_ven.entidade SET codigo_entidade = 21 WHERE id_entidade = 11;"
            "UPDATE norva_mat.nota_entrada SET data_emissao = current_date - 8 WHERE sequencial_nota_entrada = 101;"
            "INSERT INTO norva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao,"
            " id_entidade, numero_nota_entrada, serie, tipo_documento)"
            " VALUES (1, 1, current_date - 9, 11, 5001, '1', 'N')",
            ""},
        RegraCabecalho{
            "freight_origin", "UPDATE norva_fis.modelo_documento_efd SET codigo = '57'",
            "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Origem. "
            "Por favor, verifique!"},
        RegraCabecalho{
            "freight_destination",
            "UPDATE norva_fis.modelo_documento_efd SET codigo = '63';"
            "UPDATE norva_mat.nota_entrada SET origem_frete = 5208707 WHERE sequencial_nota_entrada = 101",
            "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Destino. "
            "Por favor, verifique!"}),
    [](const testing::TestParamInfo<RegraCabecalho>& info) { return std::string(info.param.nome); });

// The key of an electronic model must be the supplier's document; another model drops it.
TEST_F(DetalheTest, TheAccessKeyOfAnElectronicModelIsCheckedAndOtherModelsDropIt) {
  // The state's code 52 matches the key's first two digits; without it the save would stop at the
  // missing state code before the key is examined.
  server.exec(std::string(Eletronica) + "UPDATE norva_mat.estado SET codigo_orgao_sefaz = 52 WHERE uf = 'GO';");
  // Saves note 101 with the given key through a complete visit, with a new list each time, so that
  // a changed model is read again. No message is scripted, so the save has to go through silently.
  auto grava = [&](const std::string& chave) {
    AbreLista();
    ui.OnForm(Form)
        .Do([chave](TForm& form) {
          auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
          f.MainTable->FieldByName("CHAVE_ACESSO_NFE").SetAsString(chave);
          f.Grava();
        })
        .Click("B_Sair");
    Altera(101);
    lista.reset();
  };
  const std::string errada = ChaveNota101(false);
  // The expected refusal is produced by the validator itself from the note's data: state, issuer,
  // date, model, series and number. The test thereby checks which values the form passes on, and
  // does not repeat the text.
  const std::string recusa =
      ValidaChaveAcesso(errada, 52, "07621438000136", EncodeDate(2026, 11, 20), 55, 1, 5001, "03487152000159");
  // Guards the test itself: if the validator accepted the wrong digit, there would be no refusal
  // to expect from the form.
  ASSERT_FALSE(recusa.empty());
  AbreLista();
  ui.OnForm(Form)
      .Do([&](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        f.MainTable->FieldByName("CHAVE_ACESSO_NFE").SetAsString(errada);
        EXPECT_THROW(f.Grava(), EAbort);
        // The form goes to the tab that holds the key, although an edit opens on the items.
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetDados);
        f.MainTable->Cancel();
      })
      .Click("B_Sair");
  ui.ExpectMessage(recusa);
  Altera(101);
  lista.reset();

  grava(ChaveNota101());
  EXPECT_EQ(server.scalar("SELECT chave_acesso_nfe FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 101"),
            ChaveNota101());
  // The same valid key is offered once more with the model no longer electronic. It must end up as
  // NULL, so the key is dropped because of the model and not because of its content.
  server.exec("UPDATE norva_fis.modelo_documento_efd SET eletronico = 0");
  grava(ChaveNota101());
  EXPECT_EQ(server.scalar("SELECT coalesce(chave_acesso_nfe, '-') FROM norva_mat.nota_entrada"
                          " WHERE sequencial_nota_entrada = 101"),
            "-");
}

// A note the firm issues itself takes the next number of its own NF-e when first saved.
TEST_F(DetalheTest, ANewNoteTheFirmIssuesTakesItsOwnNextNumber) {
  // Note 108 becomes one of the firm's own with number 7000, which makes it the highest of its
  // kind and 7001 the next number.
  server.exec(
      "UPDATE norva_mat.nota_entrada SET origem = 'D', nota_entrada = 7000 WHERE sequencial_nota_entrada = 108");
  AbreLista();
  ui.OnForm(Form)
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        TQuery& nota = *f.MainTable;
        nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(41);
        nota.FieldByName("IMPRIME_NOTA").SetAsInteger(1);
        nota.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(21);
        // The typed number 1 only fills the field; the save must replace it with 7001.
        nota.FieldByName("NOTA_ENTRADA").SetAsInteger(1);
        nota.FieldByName("SERIE").SetAsString("1");
        nota.FieldByName("ESPECIE").SetAsString("NFe");
        nota.FieldByName("CODIGO_MODELO_DOCUMENTO").SetAsString("55");
        f.Grava();
      })
      .Click("B_Sair");
  lista->B_NovoClick(nullptr);
  ui.Verify();
  // Notes 101 to 110 are left out so that only new ones are listed. Joining them into one text
  // also exposes a second note, should the save have inserted two.
  EXPECT_EQ(server.scalar("SELECT string_agg(nota_entrada::text, ',') FROM norva_mat.nota_entrada"
                          " WHERE sequencial_nota_entrada NOT BETWEEN 101 AND 110"),
            "7001");
}

// A category with physical reception moves the entry date to the reception's when the clerk
// agrees.
TEST_F(DetalheTest, TheEntryDateFollowsTheGateReceptionWhenTheClerkAgrees) {
  // The note was issued 12 days ago and received 9 days ago, so the rule against an emission after
  // the reception is kept and only the entry date differs. Supplier 21 is given entity 11, the one
  // the reception was recorded for.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET possui_recepcao_fisica = 1;"
      "UPDATE norva_ven.entidade SET codigo_entidade = 21 WHERE id_entidade = 11;"
      "UPDATE norva_mat.nota_entrada SET data_emissao = current_date - 12 WHERE sequencial_nota_entrada = 101;"
      "INSERT INTO norva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, id_entidade,"
      " numero_nota_entrada, serie, tipo_documento) VALUES (1, 1, current_date - 9, 11, 5001, '1', 'N')");
  const std::string pergunta =
      "Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das "
      "mercadorias! Recepção Física no. 1 feita na data: " +
      server.scalar("SELECT to_char(current_date - 9, 'DD/MM/YYYY')") +
      "! Deseja atualizar a Data Entrada da Nota? (S/N)";
  AbreLista();
  ui.OnForm(Form)
      .Do([](TForm& form) { EXPECT_THROW(dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form).Grava(), EAbort); })
      .Do([](TForm& form) { dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form).Grava(); })
      .Click("B_Sair");
  ui.ExpectMessage(pergunta).Answer(mrNo);
  ui.ExpectMessage(pergunta).Answer(mrYes);
  Altera(101);
  // The comparison is made by the server, which returns a boolean alone as "t".
  EXPECT_EQ(server.scalar("SELECT data_entrada = current_date - 9 FROM norva_mat.nota_entrada"
                          " WHERE sequencial_nota_entrada = 101"),
            "t");
}

// Uses a driver of its own, since the dialog needs no database. One instance is shown twice:
// Escape ends the first showing with mrCancel, and the second must start afresh and not end at
// once with that result. Three blanks count as no justification, so the dialog stays open until
// real text is typed.
TEST(ConsultaDivergenciaBaixar, EscapeCancelsAndOkNeedsAJustification) {
  recv::testing::ScriptedDriver ui;
  auto f = MakeComponent<TF_Consulta_Divergencia_Baixar>(nullptr);
  ui.OnForm("F_Consulta_Divergencia_Baixar").PressKey(VK_ESCAPE);
  EXPECT_EQ(f->ShowModal(), mrCancel);
  ui.OnForm("F_Consulta_Divergencia_Baixar").Type("Memo1", "   ").Click("B_OK").Type("Memo1", "ok").Click("B_OK");
  ui.ExpectMessage("Justificativa inválida !").OfType(mtWarning);
  EXPECT_EQ(f->ShowModal(), mrOk);
  EXPECT_EQ(f->Memo1->Text(), "ok");
}

}  // namespace

namespace {

class SeletoresTest : public NotaEntradaDetalheDbTest {};

TEST_F(SeletoresTest, AdvancesOfTheSupplierJoinTheCallersNoteWhenSettled) {
  // Title 71 is an advance that has been paid and settled, 72 an advance still open, and 73 an
  // ordinary title with origin M, which must not be offered. None of them belongs to a note yet.
  server.exec(
      "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,"
      " valor, origem, data_baixa, data_vencimento) VALUES"
      " (71, 1, 21, 'ADT-1', 500, 'A', current_date - 9, current_date - 9),"
      " (72, 1, 21, 'ADT-2', 300, 'A', NULL, current_date - 3),"
      " (73, 1, 21, 'DUP-1', 300, 'M', NULL, current_date - 3);"
      "INSERT INTO norva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento,"
      " valor) VALUES (1, 71, current_date - 9, 500)");
  // Plays the part of the calling form's title query. It is declared before the dialog, so it
  // outlives it, and it is open and empty at first; the dialog has to reopen it for the new title
  // to appear.
  TQuery titulos{"Q_Titulo_Pagar"};
  titulos.DatabaseName = "Data_Base";
  titulos.SQL.SetText("SELECT SEQUENCIAL_TITULO_PAGAR FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
  titulos.Open();
  auto f = MakeComponent<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(nullptr);
  f->SequencialNotaEntrada = 101;
  f->Q_Titulo_Pagar = &titulos;
  f->Q_Titulo_Adiantamento.ParamByName("CGC_FORNECEDOR").SetAsString("07621438000136");
  f->Q_Titulo_Adiantamento.ParamByName("CODIGO_EMPRESA").SetAsInteger(1);
  f->Q_Titulo_Adiantamento.Open();
  ASSERT_EQ(f->Q_Titulo_Adiantamento.RecordCount(), 2) << "only advances, none of them in a note";
  // The amounts shown as amounts: a settled advance's open value reads 0,00.
  ASSERT_TRUE(f->Q_Titulo_Adiantamento.Locate("NUMERO_TITULO", Variant(std::string("ADT-1"))));
  EXPECT_EQ(f->Q_Titulo_Adiantamento.FieldByName("VALOR").DisplayText(), "500,00");
  EXPECT_EQ(f->Q_Titulo_Adiantamento.FieldByName("VALOR_PAGO").DisplayText(), "500,00");
  EXPECT_EQ(f->Q_Titulo_Adiantamento.FieldByName("VALOR_ABERTO").DisplayText(), "0,00");
  // The row must be current before it can be marked, hence the Locate. The grid keeps marks on
  // other rows, so marking a second title adds to the first.
  auto marca = [&](const char* numero) {
    ASSERT_TRUE(f->Q_Titulo_Adiantamento.Locate("NUMERO_TITULO", Variant(std::string(numero))));
    f->DBGrid1->SetCurrentRowSelected(true);
  };
  // Three attempts in one visit: with nothing marked, with the unsettled ADT-2, and with the
  // settled ADT-1. The first two are answered by the messages below and change nothing. The third
  // moves ADT-1 to the note, leaving one of the two advances in the grid.
  ui.OnForm("F_Nota_Entrada_Detalhe_Titulo_Adiantamento")
      .Click("b_adiciona")
      .Do([&](TForm&) { marca("ADT-2"); })
      .Click("b_adiciona")
      .Do([&](TForm&) {
        // Without clearing, ADT-2 would still be marked next to ADT-1 and the attempt would meet
        // the unsettled title again.
        f->DBGrid1->ClearSelectedRows();
        marca("ADT-1");
      })
      .Click("b_adiciona")
      .Do([&](TForm&) {
        EXPECT_EQ(f->Q_Titulo_Adiantamento.RecordCount(), 1);
        EXPECT_EQ(titulos.RecordCount(), 1) << "the caller's titles reopened";
      })
      .Click("B_Sair");
  ui.ExpectMessage("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !");
  ui.ExpectMessage(
      "O adiantamento não está liquidado! Efetue a liquidação deste título (ADT-2) para poder inclui-lo nos "
      "Vencimentos desta Nota!");
  f->ShowModal();
  EXPECT_EQ(
      server.scalar(
          "SELECT string_agg(numero_titulo, ',') FROM norva_fin.titulo_pagar WHERE sequencial_nota_entrada = 101"),
      "ADT-1");
}

TEST_F(SeletoresTest, AddingATitleOffersTheAdvancesWhileTheNoteIsNotPaid) {
  // The advance of 40 is settled today and belongs to no note, so it can be taken over by note
  // 101.
  server.exec(
      "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,"
      " valor, origem, data_baixa) VALUES (71, 1, 21, 'ADT-1', 40, 'A', current_date)");
  AbreLista();
  // The dialog with the advances opens while b_add_titulo is being handled, and its script is
  // given separately below. The step after the click runs once that dialog is closed, and must
  // already find the advance in the reloaded titles.
  ui.OnForm("F_Nota_Entrada_Detalhe_Novo")
      .SelectTab("PageControl1", "TabSheetCusto")
      .Click("b_add_titulo")
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        EXPECT_EQ(f.Q_Titulo_Pagar.RecordCount(), 1) << "the advance is among the note's titles";
      })
      .Click("B_Sair");
  ui.OnForm("F_Nota_Entrada_Detalhe_Titulo_Adiantamento")
      .Do([](TForm& form) {
        dynamic_cast<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento&>(form).DBGrid1->SetCurrentRowSelected(true);
      })
      .Click("b_adiciona")
      .Click("B_Sair");
  // After the advances the button goes on to the form for a new title, which is not registered
  // here. The advance stays linked despite this message.
  ui.ExpectMessage(std::string(MensagemFuncaoIndisponivel));
  Posiciona(101);
  lista->B_AlteraClick(nullptr);
  ui.Verify();
  EXPECT_EQ(
      server.scalar("SELECT sequencial_nota_entrada FROM norva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 71"),
      "101");
}

TEST_F(SeletoresTest, AddingATitleOffersTheReceivablesOfASupplierThatIsAlsoACustomer) {
  // Three conditions bring the question up: customer 31 shares entity 11 with the supplier, the
  // company's parameter allows compensation, and a receivable of that customer is open. Title 81
  // is due in 20 days and has no settlement.
  server.exec(
      "UPDATE norva_fin.cliente SET id_entidade = 11;"
      "INSERT INTO norva_fin.parametros (codigo_empresa, utiliza_compensacao_financeira) VALUES (1, 1);"
      "INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo,"
      " data_vencimento, valor) VALUES (81, 1, 31, 'R-1', current_date + 20, 100)");
  AbreLista();
  ui.OnForm("F_Nota_Entrada_Detalhe_Novo")
      .SelectTab("PageControl1", "TabSheetCusto")
      .Click("b_add_titulo")
      .Do([](TForm& form) { EXPECT_TRUE(dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form).InseriuCompensacao); })
      .Click("B_Sair");
  ui.ExpectMessage("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?").Answer(mrYes);
  ui.OnForm("F_Nota_Entrada_Detalhe_Titulos_Compensacao")
      .Do([](TForm& form) {
        dynamic_cast<TF_Nota_Entrada_Detalhe_Titulos_Compensacao&>(form).DBGrid1->SetCurrentRowSelected(true);
      })
      .Click("B_OK");
  ui.ExpectMessage(std::string(MensagemFuncaoIndisponivel));
  Posiciona(101);
  lista->B_AlteraClick(nullptr);
  ui.Verify();
  // The link is stored with the note's key as soon as the dialog is confirmed, and the unavailable
  // title form that follows does not undo it.
  EXPECT_EQ(server.scalar("SELECT sequencial_titulo_receber FROM norva_mat.nota_entrada_compensacao"
                          " WHERE sequencial_nota_entrada = 101"),
            "81");
}

TEST_F(SeletoresTest, ExcluiUnlinksATitleMadeElsewhereAndLeavesTheNotesOwnToThePayables) {
  // Title 91 belongs to note 104 and must not be counted among the titles of 101 below.
  Titulo(104, 91, 100);
  // Title 92 has origin A and a linked amount in vencimentos_nota. It only visits this note, so
  // removing it must cut the link and delete that row while the title itself lives on.
  server.exec(
      "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, valor, origem,"
      " data_vencimento, sequencial_nota_entrada) VALUES (92, 1, 'A-1', 50, 'A', current_date - 30, 101);"
      "INSERT INTO norva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago)"
      " VALUES (101, 92, 50)");
  Titulo(101, 93, 100);
  server.exec("UPDATE norva_fin.titulo_pagar SET data_vencimento = current_date WHERE sequencial_titulo_pagar = 93");
  AbreLista();
  ui.OnForm("F_Nota_Entrada_Detalhe_Novo")
      .SelectTab("PageControl1", "TabSheetCusto")
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        ASSERT_TRUE(f.Q_Titulo_Pagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(92.0)));
      })
      .Click("b_exclui_titulo")
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        // Only 93 is left, the note's own title, so the second click acts on it. That deletion is
        // passed on to the payables, whose form is not registered here, and the title therefore
        // stays.
        EXPECT_EQ(f.Q_Titulo_Pagar.RecordCount(), 1);
      })
      .Click("b_exclui_titulo")
      .Click("B_Sair");
  ui.ExpectMessage(std::string(MensagemFuncaoIndisponivel));
  Posiciona(101);
  lista->B_AlteraClick(nullptr);
  ui.Verify();
  // The dash shows that title 92 still exists but names no note, and the 0 that its linked amount
  // is gone.
  EXPECT_EQ(server.scalar("SELECT coalesce(sequencial_nota_entrada::text, '-') || '|' ||"
                          " (SELECT count(*) FROM norva_mat.vencimentos_nota) FROM norva_fin.titulo_pagar"
                          " WHERE sequencial_titulo_pagar = 92"),
            "-|0");
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 93"), "1");
}

// The payables' form refuses a title the user's rights hide; the note form says so.
TEST_F(SeletoresTest, ATitleThePayablesRefuseIsReportedForChangeAndDelete) {
  Titulo(101, 94, 100);
  std::vector<std::string> chamadas;
  // The entry returns no form, which is how a refusal looks to the caller, and writes down each
  // call's type and title key. It holds a reference to `chamadas`, so it must be removed before
  // this test ends; the fixture's destructor removes only the detail form's entry.
  RegistraEntrada("TF_Titulo_Pagar", [&](const TArgumentosChamada& a) -> TForm* {
    chamadas.push_back(a.Tipo + " " + a.ChaveNota);
    return nullptr;
  });
  AbreLista();
  ui.OnForm("F_Nota_Entrada_Detalhe_Novo")
      .SelectTab("PageControl1", "TabSheetCusto")
      .Click("b_modifica_titulo")
      .Do([](TForm& form) { EXPECT_EQ(dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form).flag, "Modifica"); })
      .Click("b_exclui_titulo")
      .Click("B_Sair");
  ui.ExpectMessage("Usuário não possui direitos para alterar este vencimento !");
  ui.ExpectMessage("Usuário não possui direitos para excluir este vencimento !");
  Posiciona(101);
  lista->B_AlteraClick(nullptr);
  ui.Verify();
  RemoveEntrada("TF_Titulo_Pagar");
  // Both calls must have asked the payables, in this order and for title 94. Without this check
  // the messages could also come from the note form refusing by itself.
  EXPECT_EQ(chamadas, (std::vector<std::string>{"ALTERA 94", "EXCLUI 94"}));
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 94"), "1");
}

TEST_F(SeletoresTest, TheTitlesShowWhatThePayablesLeaveOpen) {
  Titulo(101, 95, 1000);
  // Title 95 is 1000 with 300 paid, leaving 700. Title 96 is an advance of 500, of which only 200
  // are linked to this note, and it is settled.
  server.exec(
      "INSERT INTO norva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento,"
      " valor) VALUES (1, 95, current_date, 300);"
      "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor,"
      " numero_titulo, valor, origem, data_baixa, data_vencimento)"
      " VALUES (96, 1, 21, 'ADT-1', 500, 'A', current_date - 9, current_date - 9);"
      "INSERT INTO norva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago)"
      " VALUES (101, 96, 200)");
  // The server's own function gives the open value, so the form's column is compared with it and
  // also with the plain number 700: the first shows that both agree, the second that neither is
  // wrong.
  const std::string aberto = server.scalar("SELECT norva_fin.pkg_titulo_pagar__valor_aberto(95)");
  AbreLista();
  ui.OnForm("F_Nota_Entrada_Detalhe_Novo")
      .SelectTab("PageControl1", "TabSheetCusto")
      .Do([&](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
        ASSERT_EQ(f.Q_Titulo_Pagar.RecordCount(), 2);
        // Title 96 was due nine days ago, while the Titulo helper gives 95 no due date; PostgreSQL
        // sorts NULL last in ascending order.
        EXPECT_EQ(f.Q_Titulo_Pagar.FieldByName("NUMERO_TITULO").AsString(), "ADT-1") << "by due date";
        // The linked 200 is shown and not the title's full 500. Title 95 has no linked amount, so
        // its own 1000 is shown instead.
        EXPECT_DOUBLE_EQ(f.Q_Titulo_Pagar.FieldByName("VALOR_TITULO").AsFloat(), 200) << "the part linked to the note";
        EXPECT_DOUBLE_EQ(f.Q_Titulo_Pagar.FieldByName("VALOR_ABERTO").AsFloat(), 0) << "settled";
        ASSERT_TRUE(f.Q_Titulo_Pagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(95.0)));
        EXPECT_DOUBLE_EQ(f.Q_Titulo_Pagar.FieldByName("VALOR_TITULO").AsFloat(), 1000);
        EXPECT_DOUBLE_EQ(f.Q_Titulo_Pagar.FieldByName("VALOR_ABERTO").AsFloat(), std::stod(aberto));
        EXPECT_DOUBLE_EQ(f.Q_Titulo_Pagar.FieldByName("VALOR_ABERTO").AsFloat(), 700);
        EXPECT_DOUBLE_EQ(f.Q_Titulo_Pagar.FieldByName("VALOR_TOTAL").AsFloat(), 1000);
      })
      .Click("B_Sair");
  Posiciona(101);
  lista->B_AlteraClick(nullptr);
  ui.Verify();
}

TEST_F(SeletoresTest, CompensationLinksTheMarkedReceivablesByDueDate) {
  // R-3 is settled and must not be offered. R-1 falls due after R-2, the reverse of their keys, so
  // that the order of linking can be told apart from the order of the keys.
  server.exec(
      "INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo,"
      " data_vencimento, valor, data_baixa) VALUES"
      " (81, 1, 31, 'R-1', current_date + 20, 100, NULL),"
      " (82, 1, 31, 'R-2', current_date + 5, 200, NULL),"
      " (83, 1, 31, 'R-3', current_date + 1, 50, current_date)");
  auto f = MakeComponent<TF_Nota_Entrada_Detalhe_Titulos_Compensacao>(nullptr);
  f->vSequencialNotaEntrada = 107;
  f->Q_Titulo_Compensacao.ParamByName("CODIGO_CLIENTE").SetAsInteger(31);
  f->Q_Titulo_Compensacao.Open();
  ASSERT_EQ(f->Q_Titulo_Compensacao.RecordCount(), 2) << "only open balances";
  // The first B_OK has nothing marked and is refused, with the dialog staying open. Then R-1 is
  // marked before R-2, again the reverse of their due dates.
  ui.OnForm("F_Nota_Entrada_Detalhe_Titulos_Compensacao")
      .Click("B_OK")
      .Do([&](TForm&) {
        for (const char* numero : {"R-1", "R-2"}) {
          ASSERT_TRUE(f->Q_Titulo_Compensacao.Locate("NUMERO_TITULO", Variant(std::string(numero))));
          f->DBGrid1->SetCurrentRowSelected(true);
        }
      })
      .Click("B_OK");
  ui.ExpectMessage("Não há Títulos selecionados!");
  EXPECT_EQ(f->ShowModal(), mrOk);
  EXPECT_TRUE(f->InseriuCompensacao);
  // Sorted by the key of the link, which shows the order of insertion: 82, due in 5 days, comes
  // before 81, due in 20, although 81 was marked first.
  EXPECT_EQ(server.scalar("SELECT string_agg(sequencial_titulo_receber::text, ',' ORDER BY id_nota_entrada_compensacao)"
                          " FROM norva_mat.nota_entrada_compensacao WHERE sequencial_nota_entrada = 107"),
            "82,81");
}

}  // namespace

namespace {

// Takes the place of the web service: it writes each call into the test's string and returns a
// prepared answer. The log is held by pointer because the object is made anew for each use and may
// be gone when the test reads it.
struct TReclassificacaoTeste : IReclassificacao {
  std::string* chamada;
  std::string resposta;
  TReclassificacaoTeste(std::string* c, std::string r) : chamada(c), resposta(std::move(r)) {}
  std::string Post_Reclassificacao(const std::string& id, const std::string& op, const std::string& tipo,
                                   const std::string& json) override {
    *chamada += id + "|" + op + "|" + tipo + "|" + json + ";";
    return resposta;
  }
};

class WebhookTest : public NotaEntradaDetalheDbTest {
protected:
  // Fills in what a close needs to be announced: the integration with its resource, materials with
  // an item type and a product, and a composed item on item 1 of the note. Item and title both
  // match the total of 100, so the note ends as F and the webhook is due.
  WebhookTest() {
    server.exec(
        "UPDATE norva_mat.nota_entrada SET total_produtos = 100, valor_total = 100 WHERE sequencial_nota_entrada = 101;"
        "INSERT INTO norva_mat.integracao_api (id_integracao_api, nome, url) VALUES (1, 'ZentrovaWebhooks', "
        "'http://127.0.0.1:9');"
        "INSERT INTO norva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso)"
        " VALUES (1, 1, 'Reclassificacao');"
        "INSERT INTO norva_fis.tipo_item_efd (id_tipo_item_efd) VALUES (4);"
        "UPDATE norva_mat.material SET id_tipo_item_efd = 4;"
        "INSERT INTO norva_ven.produto (sequencial_produto, codigo_material) VALUES (1, 501), (2, 502);"
        "INSERT INTO norva_mat.conta_corrente_estoque (id_conta_corrente_estoque, sequencial_material) VALUES (1, 9);"
        "INSERT INTO norva_mat.item_entrada_composto (id_item_entrada_composto, sequencial_nota_entrada,"
        " sequencial_item_entrada, codigo_material, sequencial_estoque) VALUES (1, 101, 1, 502, 9)");
    Item(101, 1, 100);
    Titulo(101, 1, 100);
  }
  // The factory is global, and the test's lambda refers to that test's local variables. Left in
  // place, it would be called by a later test with references to variables that no longer exist.
  ~WebhookTest() override { CriaReclassificacao = nullptr; }

  // Closes note 101 from the form; the error of the save, empty when it went through.
  std::string Fecha() {
    std::string erro;
    AbreLista();
    ui.OnForm("F_Nota_Entrada_Detalhe_Novo")
        .Do([&](TForm& form) {
          auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
          try {
            // Called directly, not by a scripted click, so that the exception of the save can be
            // caught here and its text returned. B_Sair still follows, so the visit ends in the
            // same way with or without an error.
            f.b_conferir_notaClick(f.b_conferir_nota);
          } catch (const Exception& e) {
            erro = e.Message();
          }
        })
        .Click("B_Sair");
    Posiciona(101);
    lista->B_AlteraClick(nullptr);
    ui.Verify();
    // The list is destroyed so that the next Fecha starts from what the database holds, including
    // changes the test makes in between.
    lista.reset();
    return erro;
  }
};

// No factory is set, so the announcement fails. The save must fail with it: the note stays at A on
// the server, and a closed note whose announcement was lost cannot arise this way.
TEST_F(WebhookTest, WithoutTheIntegrationsTheCloseFailsAndNothingIsStored) {
  EXPECT_EQ(Fecha(), "Erro ao comunicar com o WebHooks Esta função ainda não está disponível nesta versão do módulo.");
  EXPECT_EQ(Situacao(101), "A");
}

TEST_F(WebhookTest, AClosedNoteIsAnnouncedOnceAndAPeerErrorFailsTheSave) {
  std::string chamadas;
  // The lambda refers to this variable and reads it each time an object is made, so changing it
  // below changes the answer of the next close.
  std::string resposta = "OK";
  CriaReclassificacao = [&] { return std::make_unique<TReclassificacaoTeste>(&chamadas, resposta); };
  EXPECT_EQ(Fecha(), "");
  EXPECT_EQ(Situacao(101), "F");
  // Note key, the "I" of a close, type and content. The log ends every call with a semicolon, so a
  // second announcement would show as another entry.
  EXPECT_EQ(chamadas, "101|I|NF|N;");

  // The first close was stored, so the note is opened again directly in the table; reopening it
  // through the form would itself be announced and add to the log.
  server.exec("UPDATE norva_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 101");
  resposta = "503 Service Unavailable";
  EXPECT_EQ(Fecha(), "Erro ao comunicar com o WebHooks 503 Service Unavailable");
  EXPECT_EQ(Situacao(101), "A");

  // The answer is still the 503 text, so any call would make this close fail. It succeeds, and the
  // emptied log stays empty.
  server.exec("DELETE FROM norva_mat.integracao_recurso");  // the resource off: nothing is called
  chamadas.clear();
  EXPECT_EQ(Fecha(), "");
  EXPECT_EQ(Situacao(101), "F");
  EXPECT_EQ(chamadas, "");
}

}  // namespace
