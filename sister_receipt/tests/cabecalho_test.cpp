// The header checks a save runs, one row per rule: what the clerk typed on a demo note, the
// message with its kind, and where the focus lands; the row stays in edit with the typed
// values and nothing is stored. Then the header's exit checks and the discount.
#include "sister_receipt/tests/notas_fixture.h"

#include "framework/C_PesquisaGlobal5.h"
#include "platform/ui/keys.h"

#include "platform/base/format.h"
#include "platform/ui/user_input.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using Passos = std::vector<std::pair<std::string, std::string>>;  // control, text typed

// Recusa carries one refused save from opening the list to leaving the note, and the rule table
// below is run through it row by row. The other tests use only the inherited fixture and script
// their own steps.
class CabecalhoIrmaTest : public NotasIrmaTest {
protected:
  // Types into the detail of `chave`, saves, expects the refusal, checks the focus, and
  // leaves without saving.
  void Recusa(int chave, const Passos& passos, const std::string& mensagem, TMsgDlgType tipo, const char* foco,
              bool trecho = false) {
    // Number, series and category are read before any typing, joined into one text, and read again
    // at the end, so a refusal that stored one of them anyway makes the two texts differ.
    const std::string antes = Valor(
        "SELECT nota_entrada || '/' || serie || '/' || sequencial_categoria_entrada FROM"
        " norva_mat.nota_entrada WHERE sequencial_nota_entrada = " +
        std::to_string(chave));
    Abre();
    (trecho ? ui.ExpectMessageContaining(mensagem) : ui.ExpectMessage(mensagem)).OfType(tipo);
    // The refused row is still in edit when the script closes the detail, so the form asks whether
    // to save. Answering No discards the typed values. It is the second message because the
    // refusal comes first, at the click.
    ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
    NaNota(chave, [&](recv::testing::FormScript& s) {
      for (const auto& [controle, texto] : passos) s.Type(controle, texto);
      // These checks are a step of the script, so they run right after the refused click with the
      // detail still open; once the form is left, its state and focus could no longer be read.
      s.Click("B_Grava").Do([&](TForm&) {
        EXPECT_TRUE(Detalhe().Visible());
        EXPECT_EQ(Notas().State(), dsEdit);
        // An empty `foco` means the rule's row states no focus, and then neither the control nor
        // the page is checked. Where a control is named, the first tab must also be showing.
        if (*foco) {
          ASSERT_NE(Detalhe().ActiveControl(), nullptr);
          EXPECT_EQ(Detalhe().ActiveControl()->Name(), foco);
          EXPECT_EQ(Detalhe().PageControl1->ActivePage(), Detalhe().TabSheet1);
        }
        // Only steps on a TDBEdit that typed some text are compared. A control of another type
        // gives a null cast and is passed over, and so is a field the step emptied.
        for (const auto& [controle, texto] : passos) {
          auto* edit = dynamic_cast<TDBEdit*>(Detalhe().FindComponent(controle));
          if (edit && !texto.empty()) {
            EXPECT_EQ(edit->Text(), texto) << controle;
          }
        }
      });
      s.Close();
    });
    ui.Verify();
    EXPECT_EQ(Valor("SELECT nota_entrada || '/' || serie || '/' || sequencial_categoria_entrada FROM"
                    " norva_mat.nota_entrada WHERE sequencial_nota_entrada = " +
                    std::to_string(chave)),
              antes);
  }
};

// The rows share one database and run from top to bottom, so what a `preparo` changes stays
// changed for the rows after it. The first row 8 turns off the unified chart that row 7 turned on,
// and row 9.4 gives GO back the authority code that the row before it removed. Moving or inserting
// a row means checking what it inherits.
TEST_F(CabecalhoIrmaTest, EachRuleRefusesTheSaveWithItsMessageKindAndFocus) {
  // The floor drops the time of day and leaves the whole day, which is the date the SQL of row 6
  // stores through current_date and its message prints.
  const std::string hoje = FormatDateTime("dd/mm/yyyy", std::floor(Now()));
  // `preparo` is SQL run before the row, empty for none; `chave` is the note opened; `foco` is the
  // control expected to hold the focus, empty when it is not checked.
  struct Caso {
    const char* caso;
    const char* preparo;
    int chave;
    Passos passos;
    std::string mensagem;
    TMsgDlgType tipo;
    const char* foco;
    bool trecho;
  };
  // Some rows also prove which rule speaks first. Row 2.2 renumbers the same note as 2.1, but once
  // its category prints returns the other message appears. Row 9.1 empties the key and types a bad
  // series together, and the key is reported. In row 4 the order is issued today and the note is
  // moved two days back, so the order is the later of the two.
  const std::vector<Caso> casos = {
      {"1 no model",
       "",
       89012,
       {{"DBEdtModeloDocumento", ""}},
       "É necessário informar o Modelo do Documento na Aba Dados! ",
       mtError,
       "DBEdtModeloDocumento",
       false},
      {"2.1 authorised NF-e renumbered",
       "",
       89003,
       {{"DBEdit4", "8902"}},
       "Esta nota já foi transmitida, impossível alterar sua numeração!",
       mtError,
       "DBEdit4",
       false},
      {"2.2 renumbered with its series, category printing returns",
       "UPDATE norva_mat.categoria_nota_entrada SET imprime_nota_devolucao = 1 WHERE sequencial_categoria_entrada = "
       "1501",
       89003,
       {{"DBEdit4", "8902"}, {"DBEdit44", "2"}},
       "Não é permitido alterar série, espécie ou numeração de notas quando Categoria Imprime Nota Devolução! Pois "
       "notas "
       "com esta opção são transmitidas!",
       mtError,
       "DBEdit4",
       false},
      {"4 an order issued after the note",
       "UPDATE norva_mat.categoria_nota_entrada SET validar_emissao_ordem_compra = 1 WHERE "
       "sequencial_categoria_entrada = 4503;"
       "INSERT INTO norva_mat.ordem_compra (numero_ordem_compra, ano_ordem_compra, data_emissao) VALUES (77, 2026, "
       "current_date);"
       "INSERT INTO norva_mat.ordem_compra_entregue (sequencial_nota_entrada, numero_ordem_compra, ano_ordem_compra)"
       " VALUES (89012, 77, 2026)",
       89012,
       {{"DBDateEdit1", FormatDateTime("dd/mm/yyyy", std::floor(Now()) - 2)}},
       "ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !",
       mtError,
       "",
       false},
      {"5 emission after entry",
       "",
       89012,
       {{"DBDateEdit1", FormatDateTime("dd/mm/yyyy", std::floor(Now()) + 1)}},
       "ATENÇÃO: A data emissão da nota não pode ser maior que a data entrada!",
       mtError,
       "",
       false},
      {"6 a returned order billed after the return",
       "INSERT INTO norva_ven.pedido (sequencial_pedido, numero_pedido, data_faturamento) VALUES (89001, 5501, "
       "current_date);"
       "INSERT INTO norva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada, "
       "sequencial_pedido)"
       " VALUES (89001, 89010, 89001)",
       89010,
       {{"DBEdit4", "323"}},
       "ATENÇÃO: A data emissão da nota de devolução não pode ser menor que a data faturamento do pedido devolvido! "
       "Pedido: 5501 Data Faturamento: " +
           hoje,
       mtError,
       "",
       true},
      {"7 unified chart, commitment that is no account of the company",
       "UPDATE norva.config_norva SET plano_contas_unificado = 1;"
       "UPDATE norva_mat.nota_entrada SET codigo_empenho = '41002' WHERE sequencial_nota_entrada = 89012",
       89012,
       {{"DBEdit4", "1878"}},
       "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
       "configurá-la no cadastro de Plano de Contas! ",
       mtError,
       "",
       false},
      {"8 a category that prints return notes",
       "UPDATE norva.config_norva SET plano_contas_unificado = 0",
       89012,
       {{"DBEdit28", "2004"}},
       "Não é possível alterar a categoria 4503 que não imprime nota, para a 2004 que imprime!",
       mtError,
       "",
       false},
      {"8 a category that generates assets",
       "UPDATE norva_mat.categoria_nota_entrada SET controle_patrimonial = 1 WHERE sequencial_categoria_entrada = 4501",
       89012,
       {{"DBEdit28", "4501"}},
       "Não é possível alterar a categoria 4503 que Não Gera Patrimonio/Bem, para a 4501 que Gera Patrimonio/Bem!",
       mtError,
       "",
       false},
      {"9.1 empty key before the series",
       "",
       89002,
       {{"DBEdit_ChaveAcessoNFe", ""}, {"DBEdit44", "A"}},
       "Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!",
       mtWarning,
       "DBEdit_ChaveAcessoNFe",
       false},
      {"9.2 series not numeric",
       "",
       89002,
       {{"DBEdit44", "A"}},
       "Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!",
       mtWarning,
       "DBEdit44",
       false},
      {"9.3 supplier's state not registered",
       "UPDATE norva_mat.fornecedor SET uf = 'TO' WHERE codigo_fornecedor = 2002",
       89002,
       {{"DBMemo1", "Conferida na portaria."}},
       "Estado (TO) Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por Favor Verifique o "
       "Cadastro!",
       mtWarning,
       "",
       false},
      {"9.3 state without its authority code",
       "UPDATE norva_mat.fornecedor SET uf = 'GO' WHERE codigo_fornecedor = 2002; UPDATE norva_mat.estado SET "
       "codigo_orgao_sefaz = NULL WHERE uf = 'GO'",
       89002,
       {{"DBMemo1", "Conferida na portaria."}},
       "É Necessário informar o Código do Orgão Sefaz para o Estado GO, Essa Código deve ser informado no Cadastro de "
       "estado!",
       mtWarning,
       "",
       false},
      {"9.4 key of another month",
       "UPDATE norva_mat.estado SET codigo_orgao_sefaz = 52 WHERE uf = 'GO'",
       89002,
       {{"DBDateEdit1", FormatDateTime("dd/mm/yyyy", std::floor(Now()) - 62)}},
       "Divergencia entre Chave de Acesso e Informação Digitada na Nota: ",
       mtWarning,
       "DBEdit_ChaveAcessoNFe",
       true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    // The preparation runs before Recusa takes its snapshot and opens the list, so what it changes
    // in the note is part of the expected "before" state.
    if (*c.preparo) server.exec(c.preparo);
    Recusa(c.chave, c.passos, c.mensagem, c.tipo, c.foco, c.trecho);
  }
}

// The same renumbering that rule 2.1 refuses on an authorised NF-e passes on a note without
// one; a model without access key skips the key rules; the party codes follow the CNPJ.
TEST_F(CabecalhoIrmaTest, ASaveThatPassesStoresTheRowAndTheCodesOfItsCnpj) {
  Abre();
  NaNota(89012, [&](recv::testing::FormScript& s) {
    // The CNPJ is typed but no supplier code is, so the code read back below can come only from
    // the form. Unlike a refused save, this one is followed by no Close step.
    s.Type("DBEdit4", "1880").Type("DBEdit1", "07621438000136").Click("B_Grava");
  });
  ui.Verify();
  // Read from the table, not from the form: the new number and the supplier code 2001 that belongs
  // to the typed CNPJ must both have been stored.
  EXPECT_EQ(Valor("SELECT nota_entrada || '/' || codigo_fornecedor FROM norva_mat.nota_entrada"
                  " WHERE sequencial_nota_entrada = 89012"),
            "1880/2001");
  EXPECT_EQ(Texto(Notas(), "NOME_CLIENTE_FORNECEDOR"), "AGROPECUÁRIA VALE DO ARAGUAIA LTDA");
}

// These checks run when the focus leaves a field, without a save: the warning appears and the
// focus must still be in the field that was left.
TEST_F(CabecalhoIrmaTest, ExitChecksRefuseUnknownCodesAndKeepTheFocus) {
  struct Caso {
    const char* campo;
    const char* texto;
    const char* mensagem;
    const char* preparo;
  };
  // The two DBEdit46 rows tell two refusals of a commitment apart. The first switches 4502 off;
  // the second keeps 4503 active and clears only its financial flag, so that the second message is
  // reached instead of the first.
  const Caso casos[] = {
      {"DBEdtModeloDocumento", "99", "Modelo do Documento inválido ou não cadastrado!", ""},
      {"DBEdit46", "4502", "Empenho Desativado!!",
       "UPDATE norva_ger.empenho SET ativo = 0 WHERE codigo_empenho = 4502"},
      {"DBEdit46", "4503", "Empenho não ativado para Financeiro!!",
       "UPDATE norva_ger.empenho SET ativo = 1, tipo_empenho_financeiro = 0 WHERE codigo_empenho = 4503"},
      {"DBEdit47", "9999", "Objeto de Custo não esta Ativo!!", ""},
      {"DBEdit17", "99", "Modalidade de Transporte não encontrada!", ""},
  };
  // Both settings are made once, ahead of the loop, and hold for all the rows; each row's own
  // preparation comes on top of them.
  server.exec(
      "UPDATE norva.config_norva SET utiliza_objeto_custo_entrada = 1;"
      "UPDATE norva_mat.categoria_nota_entrada SET importacao = 1 WHERE sequencial_categoria_entrada = 2002");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    if (*c.preparo) server.exec(c.preparo);
    Abre();
    // Two messages in the order they appear: the warning when the focus leaves the field, then the
    // save question at Close, because the typed code has changed the row.
    ui.ExpectMessage(c.mensagem).OfType(mtWarning);
    ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
    NaNota(89001, [&](recv::testing::FormScript& s) {
      // Moving to DBEdit4 is what fires the exit check of the field just typed. The step after it
      // still finds the first field active, which shows that the move was refused.
      s.Focus(c.campo).Type(c.campo, c.texto).Focus("DBEdit4").Do([&](TForm&) {
        EXPECT_EQ(Detalhe().ActiveControl()->Name(), c.campo);
      });
      s.Close();
    });
    ui.Verify();
  }
}

// A changed discount shares itself over the items again after an intermediate save; manual
// taxes ask first, and "No" puts back the discount the note was opened with.
TEST_F(CabecalhoIrmaTest, ADiscountChangeReapportionsTheItems) {
  // The goods are worth 1000 and 2400, 3400 together, so a discount of 34 is one per cent and its
  // shares come out without a rounding remainder. Both items start without manual taxes, so the
  // first change asks nothing.
  server.exec(
      "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_mercadoria,"
      " tributacao_alterada_manual) VALUES (890201, 89012, 1000, 0), (890202, 89012, 2400, 0)");
  Abre();
  NaNota(89012, [&](recv::testing::FormScript& s) {
    // Leaving the discount field starts the sharing; the save button is never pressed in this
    // test.
    s.Focus("DBEdit39").Type("DBEdit39", "34,00").Focus("DBEdit4").Do([&](TForm&) {
      EXPECT_EQ(Valor("SELECT descontos FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 89012"), "34")
          << "saved before the server shares it";
      // The intermediate save must put the row back in edit, so that the clerk can go on typing in
      // the same note.
      EXPECT_EQ(Notas().State(), dsEdit);
    });
    s.Close();
  });
  ui.Verify();
  // The shares follow the goods value: 34 * 1000 / 3400 = 10 and 34 * 2400 / 3400 = 24. The
  // aggregate is ordered by item, since without an order the two could come back swapped.
  EXPECT_EQ(
      Valor("SELECT string_agg(desconto_nota::text, ',' ORDER BY sequencial_item_entrada) FROM norva_mat.item_entrada"
            " WHERE sequencial_nota_entrada = 89012"),
      "10.00,24.00");

  // One flagged item out of two is enough to bring up the question on the next change.
  server.exec(
      "UPDATE norva_mat.item_entrada SET tributacao_alterada_manual = 1 WHERE sequencial_item_entrada = 890201");
  ui.ExpectMessage(
        "Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações serão "
        "reprocessadas e as alterações manuais serão perdidas, deseja continuar?")
      .OfType(mtWarning)
      .Answer(mrNo);
  // The note is opened again, so its opening discount is now the 34 stored by the first part.
  // Typing 50 and answering No must bring back 34, neither keeping 50 nor returning to the value
  // before this test.
  NaNota(89012, [&](recv::testing::FormScript& s) {
    s.Focus("DBEdit39").Type("DBEdit39", "50,00").Focus("DBEdit4").Do([&](TForm&) {
      EXPECT_EQ(Num(Notas(), "DESCONTOS"), 34) << "the discount the note was opened with";
    });
    s.Close();
  });
  ui.Verify();
  EXPECT_EQ(Valor("SELECT descontos FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 89012"), "34");
}

}  // namespace

namespace {

// F3 in a code field opens its search; the chosen row's code goes into the row and the exit
// check fills its name. Tab in a memo moves on and types nothing.
TEST_F(CabecalhoIrmaTest, F3SearchesAndTabLeavesTheMemo) {
  // The search form is reached through its global variable, so the test creates it here and has to
  // release it at the end.
  Application->CreateForm(F_PesquisaGlobal5);
  server.exec("UPDATE norva_mat.categoria_nota_entrada SET importacao = 1 WHERE sequencial_categoria_entrada = 2002");
  Abre();
  // The carrier list has no order: the clerk picks Rio Verde's row.
  ui.OnForm("F_PesquisaGlobal5")
      .Do([](TForm& f) { ASSERT_TRUE(static_cast<TF_PesquisaGlobal5&>(f).Query.Locate("Código", Variant(2001.0))); })
      .Click("B_OK");
  // The chosen carrier has changed the row, so closing asks to save; No leaves the demo note as it
  // was.
  ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
  NaNota(89001, [&](recv::testing::FormScript& s) {
    s.Focus("DBEdit52")
        .PressKey(VK_F3)
        .Do([&](TForm&) {
          // The code comes from the chosen row and the name from the exit check. The name is
          // compared with the carrier table, so the test does not depend on its spelling.
          EXPECT_EQ(Inteiro(Notas(), "SEQUENCIAL_TRANSPORTADORA"), 2001);
          EXPECT_EQ(Texto(Notas(), "RAZAO_SOCIAL_TRANSPORTADORA"),
                    Valor("SELECT razao_social FROM norva_ven.transportadora WHERE sequencial_transportadora = 2001"));
        })
        .Focus("DBMemo1")
        .PressKey(VK_TAB)
        .Do([&](TForm&) {
          // Two separate effects: the focus has left the memo, and the text is unchanged, so no
          // tab character went into it.
          EXPECT_NE(Detalhe().ActiveControl(), Detalhe().DBMemo1);
          EXPECT_EQ(Texto(Notas(), "OBSERVACOES"), "Sal mineral para o confinamento, lote de dezembro.");
        })
        .Close();
  });
  ui.Verify();
  F_PesquisaGlobal5->Free();
  // Cleared after the Free so that the global does not keep pointing at a destroyed form for the
  // tests that follow.
  F_PesquisaGlobal5 = nullptr;
}

}  // namespace
