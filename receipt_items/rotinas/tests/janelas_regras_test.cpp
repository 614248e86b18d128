// The tax-rule viewer (grids per rule, widths per window width, the module-wide instance)
// and the rule-not-found dialog (boxes per missing rule, nature and framing texts, fixed
// size, freed when closed).
#include "receipt_items/rotinas/U_MsgRegraNaoLocalizada.h"
#include "receipt_items/rotinas/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include "core/tests/core_db_fixture.h"
#include "platform/base/datetime.h"
#include "platform/db/field_rows.h"
#include "platform/db/memory_data.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"

namespace {

// A missing row gives a text of its own, because an empty string is a valid expectation: a grid
// without a rule still has its rows, with nothing in them.
std::string Texto(const TDBVerticalGrid* grade, const char* titulo) {
  const TVerticalGridRow* linha = grade->RowByCaption(titulo);
  return linha ? grade->DisplayText(*linha) : "(sem linha)";
}

class JanelasRegrasTest : public CoreDbTest {
protected:
  // Scripts are queued here before the window is called, since their checks run while it is open
  // and their last step closes it.
  recv::testing::ScriptedDriver ui;
};

// The viewer is opened three times to follow the life of its shared instance: created on the first
// call, reused on the second, and created again after it has been freed.
TEST_F(JanelasRegrasTest, ViewerWithAnIcmsRuleOnly) {
  // Rule 71 fills the coded columns and leaves the form empty; rule 72 does the reverse, with
  // nature 0 and form D. Between them they show both form texts as well as a named and a blank
  // nature.
  Exec(R"(
    INSERT INTO norva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) VALUES (1, 'COMPRA');
    INSERT INTO norva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (100, '25010020');
    INSERT INTO norva_fis.parametro_imp_ent_icms
      (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, natureza_estabelecimento,
       enquadramento_estabelecimento, id_classificacao_fiscal, data_inicial, codigo_natureza_operacao,
       codigo_situacao_tributaria, aliquota, aliquota_reducao, difal_forma_calculo)
    VALUES (71, 1, 'MT', 'GO', 2, 2, 100, '2026-01-10 08:05', 2102, '020', 17, 41.18, NULL),
           (72, 1, 'MT', 'GO', 0, 0, NULL, NULL, 2102, '000', 7, 0, 'D');
  )");
  TF_Nota_Entrada_Detalhe_Item_RegrasImposto* anterior = nullptr;
  ui.OnForm("F_Nota_Entrada_Detalhe_Item_RegrasImposto")
      .Do([&](TForm& tela) {
        auto& viewer = static_cast<TF_Nota_Entrada_Detalhe_Item_RegrasImposto&>(tela);
        // The address is kept to compare instances after the window has closed.
        anterior = &viewer;
        EXPECT_EQ(viewer.Caption(), "Regras de Impostos de Entrada");
        EXPECT_EQ(Texto(viewer.GridICMS, "Código Regra"), "71");
        EXPECT_EQ(Texto(viewer.GridICMS, "Categoria"), "COMPRA");
        EXPECT_EQ(Texto(viewer.GridICMS, "Natureza"), "Fabricante");
        EXPECT_EQ(Texto(viewer.GridICMS, "Enquadramento"), "Simples Nacional");
        EXPECT_EQ(Texto(viewer.GridICMS, "NCM"), "25010020");
        EXPECT_EQ(Texto(viewer.GridICMS, "Data Inicial"), "10/01/2026 08:05");
        EXPECT_EQ(Texto(viewer.GridICMS, "Alíquota"), "17,00");
        EXPECT_EQ(Texto(viewer.GridICMS, "Redução"), "41,18");
        // The rule's form is NULL, and the grid shows it as single base rather than as a blank.
        EXPECT_EQ(Texto(viewer.GridICMS, "Forma Cálculo"), "Base Única (Por Fora)");
        // The grid defines 30 rows and shows 26 of them, so four are hidden. A change to the row
        // list has to keep both counts in step.
        EXPECT_EQ(viewer.GridICMS->VisibleRows().size(), 26u);
        EXPECT_EQ(viewer.GridICMS->RowCount(), 30);
        // Key 0 finds no rule. The row itself must still exist, otherwise the helper would return
        // its marker text instead of an empty one.
        EXPECT_EQ(Texto(viewer.GridIPI, "Código Regra"), "");
        EXPECT_EQ(Texto(viewer.GridPISCOFINS, "Código Regra"), "");
        EXPECT_EQ(viewer.GridIPI->VisibleRows().size(), 15u);
        EXPECT_EQ(viewer.GridPISCOFINS->VisibleRows().size(), 20u);
      })
      .Click("B_Sair");
  TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(71, 0, 0);
  // This stops the test if the script never ran, because the pointer is dereferenced further down.
  ASSERT_NE(anterior, nullptr);
  // Closing the viewer hides it without destroying it, so the module's pointer still refers to the
  // same object.
  EXPECT_EQ(F_Nota_Entrada_Detalhe_Item_RegrasImposto, anterior);

  // The same instance shows the next item's rules.
  ui.OnForm("F_Nota_Entrada_Detalhe_Item_RegrasImposto")
      .Do([&](TForm& tela) {
        auto& viewer = static_cast<TF_Nota_Entrada_Detalhe_Item_RegrasImposto&>(tela);
        EXPECT_EQ(&viewer, anterior);
        // Rule 72 replaces what the first call had loaded. Stale data would show up here as the
        // single-base text, or as Fabricante in the nature row.
        EXPECT_EQ(Texto(viewer.GridICMS, "Forma Cálculo"), "Base Dupla (Por Dentro)");
        EXPECT_EQ(Texto(viewer.GridICMS, "Natureza"), "");
      })
      .CloseWith(mrCancel);
  TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(72, 0, 0);

  // A freed viewer leaves no dangling reference: the next call makes a new one.
  anterior->Free();
  EXPECT_EQ(F_Nota_Entrada_Detalhe_Item_RegrasImposto, nullptr);
  ui.OnForm("F_Nota_Entrada_Detalhe_Item_RegrasImposto").CloseWith(mrCancel);
  // The viewer opens even when none of the three keys leads to a rule.
  TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(0, 0, 0);
  EXPECT_NE(F_Nota_Entrada_Detalhe_Item_RegrasImposto, nullptr);
  // Since closing does not destroy the viewer, the test has to free the one it caused to be
  // created.
  F_Nota_Entrada_Detalhe_Item_RegrasImposto->Free();
}

// Both widths fit (window width - 100) / 3 with the fraction dropped: 1200 / 3 = 400, and 901 / 3
// = 300.33 becomes 300.
TEST_F(JanelasRegrasTest, ViewerBoxesShareTheWidth) {
  auto viewer = MakeComponent<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(nullptr);
  ASSERT_TRUE(viewer->Sizing->Resize(1300, 700));
  for (TGroupBox* caixa : {viewer->GroupBoxICMS, viewer->GroupBoxIPI, viewer->GroupBoxPISCOFINS})
    EXPECT_EQ(caixa->Width(), 400) << caixa->Name();
  ASSERT_TRUE(viewer->Sizing->Resize(1001, 700));
  EXPECT_EQ(viewer->GroupBoxIPI->Width(), 300);
}

// Stands in for the entry form that owns the dialog, with one item row and one note row. The
// datasets are declared before the data sources because those take their addresses when they are
// constructed.
class TF_Chamador : public TForm {
public:
  TMemoryData Q_Item, Q_Nota;
  TDataSource DS_Item{&Q_Item}, DS_Nota{&Q_Nota};

  explicit TF_Chamador(TComponent* owner) : TForm(owner) {
    SetName("F_Chamador");
    // The columns must exist before the datasets are opened and filled, as the FieldByName calls
    // below rely on them.
    DeclaraCamposRegraNaoLocalizada(Q_Item, Q_Nota);
    Q_Item.Open();
    Q_Item.Append();
    Q_Item.FieldByName("CODIGO_MATERIAL").SetAsInteger(7);
    Q_Item.FieldByName("NOME_MATERIAL").SetAsString("SAL MINERAL");
    Q_Item.FieldByName("CODIGO_NCM").SetAsString("25010020");
    Q_Item.Post();
    Q_Nota.Open();
    Q_Nota.Append();
    Q_Nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(1502);
    Q_Nota.FieldByName("NOME_CATEGORIA").SetAsString("COMPRA DE INSUMOS");
    Q_Nota.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(4001);
    Q_Nota.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString("QUÍMICA SANTA LUZIA LTDA");
    Q_Nota.FieldByName("UF_CLIENTE_FORNECEDOR").SetAsString("MT");
    Q_Nota.FieldByName("UF_EMPRESA").SetAsString("GO");
    Q_Nota.FieldByName("NATUREZA_ESTABELECIMENTO").SetAsInteger(2);
    Q_Nota.FieldByName("ENQUADRAMENTO").SetAsInteger(2);
    // The time of day is there on purpose: the dialog's label is expected to show 02/03/2026
    // without it.
    Q_Nota.FieldByName("DATA_ENTRADA").SetAsDateTime(EncodeDate(2026, 3, 2) + EncodeTime(14, 30, 0));
    Q_Nota.Post();
  }
};

TEST_F(JanelasRegrasTest, NotFoundDialogForAMissingIpiRule) {
  auto chamador = MakeComponent<TF_Chamador>(nullptr);
  // The calling form owns the dialog, which is freed on closing, so no owning pointer is held
  // here.
  auto* dialogo = NewComponent<TF_MsgRegraNaoLocalizada>(chamador.get());
  // Setting the module's pointer gives the check after closing something to see cleared.
  F_MsgRegraNaoLocalizada = dialogo;
  // Both sources have to be connected before ChamaTela, which fills the labels from the note row.
  dialogo->DS_Item = &chamador->DS_Item;
  dialogo->DS_Nota = &chamador->DS_Nota;
  // Read before ChamaTela, which shrinks the dialog when it hides boxes.
  const int alturaCheia = dialogo->Height();
  int alturaMostrada = 0;
  ui.OnForm("F_MsgRegraNaoLocalizada")
      .Do([&](TForm& tela) {
        auto& d = static_cast<TF_MsgRegraNaoLocalizada&>(tela);
        EXPECT_EQ(d.Caption(), "ATENÇÃO");
        EXPECT_FALSE(d.GroupBoxICMS->Visible());
        EXPECT_TRUE(d.GroupBoxIPI->Visible());
        EXPECT_FALSE(d.GroupBoxPISCOFINS->Visible());
        EXPECT_EQ(d.LabelNatureza->Caption(), "Fabricante");  // filled although its box is hidden
        EXPECT_EQ(d.LabelEnquadramentoICMS->Caption(), "Simples Nacional");
        EXPECT_EQ(d.LabelEnquadramentoPISCOFINS->Caption(), "Simples Nacional");
        EXPECT_EQ(d.DBTextRazaoSocialIPI->Caption(), "QUÍMICA SANTA LUZIA LTDA");
        EXPECT_EQ(d.DBTextFornecedorIPI->Caption(), "4001");
        EXPECT_EQ(d.DBTextNomeMaterial->Caption(), "SAL MINERAL");
        EXPECT_EQ(d.DBTextNcmIPI->Caption(), "25010020");
        EXPECT_EQ(d.DBTextNomeCategoria->Caption(), "COMPRA DE INSUMOS");
        EXPECT_EQ(d.LabelDataEntrada->Caption(), "02/03/2026");
        // The height is copied out while the dialog exists, because it can no longer be read once
        // the dialog has been freed.
        alturaMostrada = d.Height();
        EXPECT_FALSE(d.Sizing->Resize(d.Width() + 50, d.Height() + 50));  // fixed size
        EXPECT_EQ(d.Height(), alturaMostrada);
      })
      .Click("cxButton1");
  // The flags stand for ICMS, IPI and PIS/COFINS in that order, and a true one shows the box for
  // that missing rule.
  dialogo->ChamaTela(false, true, false);
  // Each hidden box gives back its own height and a gap of 5: 130 and 93, so the dialog is 223
  // lower than when full.
  EXPECT_EQ(alturaMostrada, alturaCheia - (125 + 5) - (88 + 5));
  Application->ProcessMessages();  // closing frees it
  EXPECT_EQ(F_MsgRegraNaoLocalizada, nullptr);
  // The local pointer is dangling by now, so the owner is asked by name instead.
  EXPECT_EQ(chamador->FindComponent("F_MsgRegraNaoLocalizada"), nullptr);
}

// Together with the Fabricante of the test above, this covers natures 0 to 4. Framings 0 and 3
// have no text and must give a blank label. The item source is left unset, which the dialog has to
// accept.
TEST_F(JanelasRegrasTest, NotFoundDialogFramingAndNatureTexts) {
  auto chamador = MakeComponent<TF_Chamador>(nullptr);
  struct Caso {
    int natureza, enquadramento;
    const char* textoNatureza;
    const char* textoEnquadramento;
  } casos[] = {{1, 1, "Distribuidor", "Consumidor"},
               {3, 0, "Operador Logístico", ""},
               {4, 3, "Importador", ""},
               {0, 2, "", "Simples Nacional"}};
  for (const Caso& c : casos) {
    // The note dataset has a single row, so every case edits that row instead of adding another.
    chamador->Q_Nota.Edit();
    chamador->Q_Nota.FieldByName("NATUREZA_ESTABELECIMENTO").SetAsInteger(c.natureza);
    chamador->Q_Nota.FieldByName("ENQUADRAMENTO").SetAsInteger(c.enquadramento);
    chamador->Q_Nota.Post();
    auto* dialogo = NewComponent<TF_MsgRegraNaoLocalizada>(chamador.get());
    dialogo->DS_Nota = &chamador->DS_Nota;
    ui.OnForm("F_MsgRegraNaoLocalizada")
        .Do([&](TForm& tela) {
          auto& d = static_cast<TF_MsgRegraNaoLocalizada&>(tela);
          EXPECT_TRUE(d.GroupBoxICMS->Visible() && d.GroupBoxIPI->Visible() && d.GroupBoxPISCOFINS->Visible());
          EXPECT_EQ(d.LabelNatureza->Caption(), c.textoNatureza);
          EXPECT_EQ(d.LabelEnquadramentoPISCOFINS->Caption(), c.textoEnquadramento);
        })
        .Close();
    dialogo->ChamaTela(true, true, true);
    // The release happens when messages are processed, so this lets each dialog go before the next
    // one is created under the same owner.
    Application->ProcessMessages();
  }
  // All four dialogs have left their owner; one that was closed but not freed would still be
  // counted.
  EXPECT_EQ(chamador->ComponentCount(), 0);
}

// A Null code is "any other value"; a note row without the column is the caller's fault, not a blank.
TEST_F(JanelasRegrasTest, NotFoundDialogNullCodeIsBlankAndAMissingColumnRaises) {
  auto chamador = MakeComponent<TF_Chamador>(nullptr);
  chamador->Q_Nota.Edit();
  // Clear leaves the field Null, which is a different input from the 0 in the table of the test
  // above.
  chamador->Q_Nota.FieldByName("NATUREZA_ESTABELECIMENTO").Clear();
  chamador->Q_Nota.Post();
  auto* dialogo = NewComponent<TF_MsgRegraNaoLocalizada>(chamador.get());
  dialogo->DS_Nota = &chamador->DS_Nota;
  ui.OnForm("F_MsgRegraNaoLocalizada")
      .Do([&](TForm& tela) { EXPECT_EQ(static_cast<TF_MsgRegraNaoLocalizada&>(tela).LabelNatureza->Caption(), ""); })
      .Close();
  dialogo->ChamaTela(true, false, false);
  Application->ProcessMessages();

  TMemoryData semEnquadramento;
  // The nature column is present and the framing column is not, so the exception can be put down
  // to the latter.
  AddFields(semEnquadramento, {{.Name = "NATUREZA_ESTABELECIMENTO", .Type = ftInteger}});
  semEnquadramento.Open();
  TDataSource fonte{&semEnquadramento};
  // This dialog is never shown and so never frees itself by closing; the owning pointer destroys
  // it instead.
  auto sobra = MakeComponent<TF_MsgRegraNaoLocalizada>(nullptr);
  sobra->DS_Nota = &fonte;
  // No script is queued, since the call is expected to raise instead of showing the window.
  EXPECT_THROW(sobra->ChamaTela(true, false, false), EDatabaseError);
}

}  // namespace
