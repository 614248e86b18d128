// Bar codes and digitable lines typed into the form's edits: the slip page's check and split
// through the demo field maps, the field grid, and the bills page's decoding.
#include "banking/tests/casos_codigo_barras.h"
#include "banking/tests/modalidade_fixture.h"

#include "platform/base/datetime.h"

namespace {

using Form = TF_Titulo_Pagar_Detalhe_Modalidade;
// The scripts find the form by this name, so it must match the name the form carries at run time.
const char* const kNome = "F_Titulo_Pagar_Detalhe_Modalidade";

// Drives the payment detail form through scripts. A script is set up first and runs when
// NovoRegistro shows the form, so expected messages and captured variables must be in place before
// that call and stay alive until it returns.
class CapturaTest : public ModalidadeDbTest {
protected:
  // Leaves the form without saving: the pending row is cancelled before the form closes, so a case
  // leaves nothing for the next one.
  static void Descarta(TForm& f) {
    static_cast<Form&>(f).MainTable->Cancel();
    f.Close();
  }
};

// Each case of the shared table typed on the Banco do Brasil slip page, whose launch form 30
// is checked when the edit is left.
TEST_F(CapturaTest, EachSlipCaseIsCheckedWhenTheEditIsLeft) {
  for (const casos::TCasoBoleto& c : casos::Boletos()) {
    if (c.Texto.size() > 47) continue;  // the edit holds 47 characters
    NovaLinha(40001, 1);
    // A case with a message is one the form must refuse; the others have to pass without any. The
    // expectation is set before the script starts.
    if (c.Mensagem) ui.ExpectMessage(c.Mensagem).OfType(mtError);
    auto& script = ui.OnForm(kNome).Choose("dbFormaLancamento", "Liquidação de Títulos do próprio Banco");
    // The layout is chosen before the text is typed, because the same edit takes both a bar code
    // and a digitable line.
    if (c.Linha) script.Choose("rgTipoLayoutBB", "Linha Digitável");
    script.Type("edtCodBarBB", c.Texto).Focus("DBEdit1").Do([&](TForm& f) {
      EXPECT_EQ(Campo("MODALIDADE_PAGAMENTO").AsString(), "30");
      // A refused code brings the focus back to its edit, while an accepted one lets it move on to
      // DBEdit1.
      EXPECT_EQ(f.ActiveControl()->Name(), c.Mensagem ? "edtCodBarBB" : "DBEdit1") << c.Nome;
      Descarta(f);
    });
    form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
  }
}

TEST_F(CapturaTest, WithoutACheckedLaunchFormAWrongCodeIsLeftAlone) {
  NovaLinha(40001, 1);
  ui.OnForm(kNome)
      .Choose("dbFormaLancamento", "Pagamento de Títulos de outros Bancos")
      .Choose("dbFormaLancamento", "Crédito em Conta Corrente")
      .Do([&](TForm&) { EXPECT_EQ(Campo("MODALIDADE_PAGAMENTO").AsString(), "01"); })
      .Do([&](TForm& f) {
        // The slip page is not shown for "01": the check is reached through the exit step.
        form->PaginasBoleto[0].CodigoBarra->SetText("00192991500001234560000002954712000001234517");
        form->SlipEditExit(form->PaginasBoleto[0].CodigoBarra);
        Descarta(f);
      });
  form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
}

// Enter splits the typed code into the columns the demo's standard type maps, from the bar
// code and from the line alike; the grid shows them and writes them back.
TEST_F(CapturaTest, EnterSplitsTheCodeThroughTheFieldMapAndTheGridWritesBack) {
  NovaLinha(40001, 1);
  // Filled inside the script, where the new row's key is known, and used after the form has closed
  // to find the saved row.
  int chave = 0;
  ui.ExpectMessage(
        "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse "
        "banco!\rExistem campos parametrizados que vão até a posição 44 e o código de barras informado "
        "possui apenas 30 posições.")
      .OfType(mtError);
  // Checks the split of one code, with the source named in a failure. Bank 001 is read as 1, and
  // the ten value digits 0000123456 become 1234.56. Both sources must give the same five columns.
  const auto confere = [&](const char* origem) {
    EXPECT_EQ(Campo("CODIGO_BANCO").AsString(), "1") << origem;
    EXPECT_EQ(Campo("MOEDA").AsString(), "9") << origem;
    EXPECT_EQ(Campo("FATOR_VENCIMENTO").AsString(), "9915") << origem;
    EXPECT_DOUBLE_EQ(Campo("VALOR_DOCUMENTO").AsFloat(), 1234.56) << origem;
    EXPECT_EQ(Campo("CAMPO_LIVRE").AsString(), "0000002954712000001234517") << origem;
  };
  ui.OnForm(kNome)
      .Choose("dbFormaLancamento", "Liquidação de Títulos do próprio Banco")
      .Type("dbtCodBancoFornBB", "1")
      .Type("dbtTipoCodBarBB", "5001")
      .Focus("edtCodBarBB")
      .Do([&](TForm&) {
        chave = static_cast<int>(Campo("ID_TITULO_PAGAR_MODALIDADE").AsFloat());
        EXPECT_EQ(form->PaginasBoleto[0].LabelTipo->Caption(), "PADRÃO");
      })
      .Do([&](TForm&) {
        // A text without digits is passed over silently: no message, no exception and nothing
        // written. The one message expected above belongs to the next attempt.
        form->PaginasBoleto[0].CodigoBarra->SetText("!");
        form->SetarCodBarraBoleto();
        EXPECT_TRUE(Campo("MOEDA").IsNull());
        // Thirty digits fall short of the map, which reaches position 44. The split must stop
        // before it writes its first column, even though the early fields would fit.
        form->PaginasBoleto[0].CodigoBarra->SetText(std::string(casos::kBB).substr(0, 30));
        EXPECT_THROW(form->SetarCodBarraBoleto(), EAbort);
        EXPECT_TRUE(Campo("MOEDA").IsNull()) << "a refused split writes nothing";
        EXPECT_TRUE(form->Q_Grid.Active());
      })
      .Type("edtCodBarBB", casos::kBB)
      .PressKey(13)
      .Do([&](TForm&) {
        confere("código");
        // One grid row per mapped column, the same five that are cleared next. Clearing them keeps
        // the pass with the digitable line from succeeding on values left by the bar code.
        EXPECT_EQ(form->Q_Grid.RecordCount(), 5);
        for (const char* c : {"CODIGO_BANCO", "MOEDA", "FATOR_VENCIMENTO", "VALOR_DOCUMENTO", "CAMPO_LIVRE"})
          Campo(c).Clear();
      })
      .Choose("rgTipoLayoutBB", "Linha Digitável")
      .Type("edtCodBarBB", casos::kLinhaBB)
      .PressKey(13)
      .Do([&](TForm&) {
        confere("linha");
        ASSERT_TRUE(form->Q_Grid.Locate("NOME_CAMPO", Variant("FATOR_VENCIMENTO")));
        form->Q_Grid.Edit();
        // Changes the factor from 9915 to 9916 through the grid only, so the saved row can show
        // that the edit reached the title's column.
        form->Q_Grid.FieldByName("VALOR_CAMPO").SetAsString("9916");
        EXPECT_THROW(form->Q_Grid.Append(), EAbort) << "the grid gains no rows";
      })
      .Click("B_Grava");
  form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
  // Read from the database after saving: the factor comes from the grid edit, while value and free
  // field remain as split from the line.
  EXPECT_EQ(Coluna("fator_vencimento || ' ' || valor_documento || ' ' || campo_livre", chave),
            "9916 1234.56 0000002954712000001234517");
}

// A bill's bar code fills its blocks, amount and due date; a line typed in blocks gives the
// bar code back.
TEST_F(CapturaTest, TheBillsPageDecodesTheCodeAndRebuildsItFromTheBlocks) {
  server.exec(
      "UPDATE norva_fin.titulo_pagar SET data_emissao = DATE '2025-03-01' WHERE sequencial_titulo_pagar = 40001");
  for (const casos::TCasoConta& c : casos::Contas()) {
    // The 33 brings up the Santander controls, as 1 did for those of Banco do Brasil.
    NovaLinha(40001, 33);
    if (c.Mensagem) ui.ExpectMessage(c.Mensagem).OfType(mtError);
    ui.OnForm(kNome)
        .Choose("dbFormaLancamentoSantander", "Pagamento de Contas e Tributos com Código de Barras")
        .Type("edtCodBarraSantanderCtaTriComCodigoBarra", c.Codigo)
        .Focus("DBEdit1")
        .Do([&](TForm& f) {
          // A refused code must leave the row untouched. Returning here skips the checks on blocks
          // and amounts, which hold only for an accepted code.
          if (c.Mensagem) {
            EXPECT_TRUE(Campo("LINHA_DIGITAVEL_BOLETO").IsNull()) << c.Nome;
            return Descarta(f);
          }
          // The first column holds the four blocks joined, not just the first block; the second
          // block also has a column of its own.
          EXPECT_EQ(Campo("LINHA_DIGITAVEL_BOLETO").AsString(), c.Blocos[0] + c.Blocos[1] + c.Blocos[2] + c.Blocos[3])
              << c.Nome;
          EXPECT_EQ(Campo("LINHA_DIGITAVEL_BLOCO2").AsString(), c.Blocos[1]) << c.Nome;
          EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), c.Valor) << c.Nome;
          EXPECT_DOUBLE_EQ(Campo("VALOR_DOCUMENTO").AsFloat(), c.Valor) << c.Nome;
          // A day of 0 in the table marks a code without a due date. The field then stays null and
          // can be typed in; with a date it is filled and locked.
          EXPECT_EQ(Campo("DATA_VENCIMENTO_BOLETO").IsNull(), c.Dia == 0) << c.Nome;
          if (c.Dia) {
            EXPECT_DOUBLE_EQ(Campo("DATA_VENCIMENTO_BOLETO").AsDateTime(), EncodeDate(c.Ano, c.Mes, c.Dia));
          }
          EXPECT_EQ(form->PaginasContas[0].Vencimento->ReadOnly(), c.Dia != 0) << c.Nome;
          Descarta(f);
        });
    form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
  }
  // The water bill typed as its line, block by block.
  const casos::TCasoConta& agua = casos::Contas()[0];
  NovaLinha(40001, 33);
  // The second block is first typed as 50750179202 with final digit 9. Modulus 10 gives 6 and
  // modulus 11 gives 2, so it fails under either rule.
  ui.ExpectMessage("Atenção! Dígito Verificardo não confere!").OfType(mtError);
  ui.OnForm(kNome)
      .Choose("dbFormaLancamentoSantander", "Pagamento de Contas e Tributos com Código de Barras")
      .Choose("rgTipoLayoutSantanderCtaTriComCodigoBarra", "Linha Digitável")
      .Type("edtLinDig1SantanderCtaTriComCodigoBarra", agua.Blocos[0])
      .Type("edtLinDig2SantanderCtaTriComCodigoBarra", "507501792029")
      .Focus("edtLinDig3SantanderCtaTriComCodigoBarra")
      .Do([&](TForm& f) { EXPECT_EQ(f.ActiveControl()->Name(), "edtLinDig2SantanderCtaTriComCodigoBarra"); })
      .Type("edtLinDig2SantanderCtaTriComCodigoBarra", agua.Blocos[1])
      .Type("edtLinDig3SantanderCtaTriComCodigoBarra", agua.Blocos[2])
      .Type("edtLinDig4SantanderCtaTriComCodigoBarra", agua.Blocos[3])
      .Focus("DBEdit1")
      .Do([&](TForm& f) {
        // Leaving the last block puts the bar code together again without the check digits of the
        // blocks. The amount runs across two blocks: the 1 ends the first and 5075 opens the
        // second, giving 150.75.
        EXPECT_EQ(Campo("CODIGO_BARRA_BOLETO").AsString(), agua.Codigo);
        EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 150.75);
        EXPECT_DOUBLE_EQ(Campo("DATA_VENCIMENTO_BOLETO").AsDateTime(), EncodeDate(2025, 3, 20));
        Descarta(f);
      });
  form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
}

}  // namespace
