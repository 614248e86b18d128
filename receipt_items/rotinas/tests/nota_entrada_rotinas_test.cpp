// The item checks of a typed CST, CFOP, credit type and base, and natural-person supplier:
// results, messages and the looks they give the rate and value edits and release boxes.
#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"

#include "core/tests/core_db_fixture.h"
#include "platform/db/data_source.h"
#include "platform/db/memory_data.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/form.h"
#include "platform/ui/testing/scripted_driver.h"

namespace {

// The background expected on a value edit that has been released for typing, compared in Liberado.
constexpr TColor Amarelo = 0x00AEFFFF;

// The item row being edited and the edits and boxes of its tax fields.
class TF_Item : public TForm {
public:
  TMemoryData Q_Item;
  TDataSource DS_Item{&Q_Item};
  TDBEdit* Aliquota;
  TDBEdit* Valor;
  TDBEdit* AliquotaCofins;
  TDBEdit* ValorCofins;
  TDBEdit* Descricao;
  TDBCheckBox* Marca;
  TDBCheckBox* MarcaCofins;

  // The fields are added before the edits are bound and the dataset is opened. The row appended at
  // the end is never posted, so it stays in edit state and the routines under test can write to
  // its fields through the controls.
  explicit TF_Item(TComponent* owner) : TForm(owner) {
    SetName("F_Item");
    for (const char* campo : {"ALIQUOTA", "VALOR", "ALIQUOTA_COFINS", "VALOR_COFINS"}) Q_Item.AddField(campo, ftFloat);
    for (const char* campo : {"LIBERADO", "LIBERADO_COFINS"}) Q_Item.AddField(campo, ftString, 1);
    Q_Item.AddField("DESCRICAO", ftString, 200);
    Aliquota = Edit("Aliquota", "ALIQUOTA");
    Valor = Edit("Valor", "VALOR");
    AliquotaCofins = Edit("AliquotaCofins", "ALIQUOTA_COFINS");
    ValorCofins = Edit("ValorCofins", "VALOR_COFINS");
    Descricao = Edit("Descricao", "DESCRICAO");
    Marca = Box("Marca", "LIBERADO");
    MarcaCofins = Box("MarcaCofins", "LIBERADO_COFINS");
    Q_Item.Open();
    Q_Item.Append();
  }

  // Writes the same rate, value and tick to the plain and the COFINS fields, so a test can check
  // either set against one pair of numbers. The box is unticked unless the caller asks otherwise.
  void Valores(double aliquota, double valor, bool marcada = false) {
    for (const char* campo : {"ALIQUOTA", "ALIQUOTA_COFINS"}) Q_Item.FieldByName(campo).SetAsFloat(aliquota);
    for (const char* campo : {"VALOR", "VALOR_COFINS"}) Q_Item.FieldByName(campo).SetAsFloat(valor);
    for (const char* campo : {"LIBERADO", "LIBERADO_COFINS"})
      Q_Item.FieldByName(campo).SetAsString(marcada ? "1" : "0");
  }
  double Campo(const char* nome) { return Q_Item.FieldByName(nome).AsFloat(); }

private:
  // The form is passed as both owner and parent, so it destroys the edit and the tests need no
  // cleanup of their own.
  TDBEdit* Edit(const char* nome, const char* campo) {
    auto* edit = NewControl<TDBEdit>(this, nome, this);
    edit->SetDataSource(&DS_Item);
    edit->SetDataField(campo);
    return edit;
  }
  TDBCheckBox* Box(const char* nome, const char* campo) {
    auto* box = NewControl<TDBCheckBox>(this, nome, this);
    box->SetDataSource(&DS_Item);
    box->SetDataField(campo);
    // These must be the same texts that Valores writes, or the box would not follow the field.
    box->SetValueChecked("1");
    box->SetValueUnchecked("0");
    return box;
  }
};

// Value edits are held by making them read-only, and rate edits by disabling them, so there are
// two pairs of predicates. Each also checks the color, so an edit in a mixed state fails both
// predicates of its pair. That is why some tests assert one as true and its opposite as false.
bool Liberado(const TDBEdit* e) { return !e->ReadOnly() && e->Color() == Amarelo && e->Font()->Color() == clBlack; }
bool Retido(const TDBEdit* e) { return e->ReadOnly() && e->Color() == clBtnFace && e->Font()->Color() == clGray; }
bool Aberto(const TDBEdit* e) { return e->Enabled() && e->Color() == clWindow; }
bool Travado(const TDBEdit* e) { return !e->Enabled() && e->Color() == clMenu; }

class RotinasTest : public CoreDbTest {
protected:
  // The base class must run first, because the inserts need the database it prepares. In the rows,
  // codigo_tipo_tributacao 1 marks the taxed codes and operacao E the entry ones. CST 020 is the
  // deferred one, codes 03 and 73 are taxed at zero rate, and category 2 is the ST refund.
  void SetUp() override {
    CoreDbTest::SetUp();
    Exec(R"(
      INSERT INTO norva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, diferimento)
      VALUES ('000', 'TRIBUTADA INTEGRALMENTE', 1, 0), ('020', 'COM REDUÇÃO', 1, 1),
             ('040', 'ISENTA', 2, 0), ('090', 'OUTRAS', 3, 0);
      INSERT INTO norva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, codigo_tipo_tributacao,
                                                     tributado_aliquota_zero)
      VALUES ('00', 'E', 1, 0), ('03', 'E', 1, 1), ('49', 'E', 2, 0), ('50', 'S', 1, 0);
      INSERT INTO norva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao,
                                                            codigo_tipo_tributacao, tributado_aliquota_zero,
                                                            permite_pessoa_fisica)
      VALUES ('50', 'E', 1, 0, 0), ('73', 'E', 1, 1, NULL), ('70', 'E', 2, 0, 1), ('98', 'E', 3, 0, 0),
             ('99', 'E', 4, 0, 0), ('01', 'S', 1, 0, 0);
      INSERT INTO norva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ressarcimento_st)
      VALUES (1, 'COMPRA', 0), (2, 'RESSARCIMENTO ST', 1);
    )");
    form = MakeComponent<TF_Item>(nullptr);
  }

  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_Item> form;
};

// For ICMS a missing rate or value is reported but the result stays true; an unknown code is what
// gives false. A deferred CST may lack a value, and the ST refund category may lack both rate and
// value. Untaxed codes lock and zero the rate on field exit. The save check leaves the rate open
// and the numbers as they are, except on a transfer, where it locks and zeroes them too.
TEST_F(RotinasTest, CstIcmsLooksAndMessages) {
  const std::string naoCadastrado = "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!";
  const std::string aliquota = "A alíquota de ICMS deve ser maior que zero. Por favor verifique!";
  const std::string valor = "O valor de ICMS deve ser maior que zero. Por favor verifique!";
  struct Caso {
    const char* caso;
    const char* cst;
    bool mensagens;
    double transferencia, regime;
    const char* categoria;
    double aliquota, valor;
    std::string mensagem;  // "" = none
    bool resultado, aliquotaAberta, zerados, marcaHabilitada;
  } casos[] = {
      {"unknown", "999", true, 0, 0, "1", 12, 0, naoCadastrado, false, true, false, true},
      {"taxed without rate", "000", true, 0, 0, "1", 0, 0, aliquota, true, true, false, true},
      {"taxed without value", "000", true, 0, 0, "1", 12, 0, valor, true, true, false, true},
      {"deferred without value", "020", true, 0, 0, "1", 12, 0, "", true, true, false, true},
      {"ST refund category", "000", true, 0, 0, "2", 0, 0, "", true, true, false, true},
      {"category not a number", "000", true, 0, 0, "abc", 0, 0, aliquota, true, true, false, true},
      {"field exit, untaxed", "040", false, 0, 0, "1", 12, 50, "", true, false, true, false},
      {"save check, untaxed", "040", true, 0, 0, "1", 12, 50, "", true, true, false, false},
      {"090 on a transfer", "090", false, 1, 0, "1", 12, 50, "", true, true, false, true},
      {"090 under special regime", "090", false, 0, 1, "1", 12, 50, "", true, true, false, true},
      {"untaxed transfer", "040", true, 1, 0, "1", 12, 50, "", true, false, true, false},
      {"090, neither flag", "090", false, 0, 0, "1", 12, 50, "", true, false, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    // Both controls start in the opposite of the expected state, so a routine that does nothing
    // cannot pass.
    form->Aliquota->SetEnabled(!c.aliquotaAberta);  // the routine must set it either way
    form->Marca->SetEnabled(!c.marcaHabilitada);
    // The box starts ticked in each case, so one that ends up disabled must also have been
    // unticked by the routine.
    form->Valores(c.aliquota, c.valor, true);
    if (!c.mensagem.empty()) ui.ExpectMessage(c.mensagem).OfType(mtError);
    EXPECT_EQ(ValidaCstIcms(c.cst, c.mensagens, form->Aliquota, c.transferencia, form->Valor, form->Marca, c.categoria,
                            c.regime),
              c.resultado);
    ui.Verify();
    // The controls were just set to the opposite of the table, so for an unknown code the checks
    // below would fail even though leaving them alone is right.
    if (std::string(c.cst) == "999") continue;  // nothing else changes
    EXPECT_EQ(Aberto(form->Aliquota), c.aliquotaAberta);
    EXPECT_EQ(Travado(form->Aliquota), !c.aliquotaAberta);
    // Both numbers are zero if the routine cleared them or if the case started that way. With rate
    // 12 and value 0 the left side is false, as it should be.
    EXPECT_EQ(form->Campo("ALIQUOTA") == 0 && form->Campo("VALOR") == 0,
              c.zerados || (c.aliquota == 0 && c.valor == 0));
    EXPECT_EQ(form->Marca->Enabled(), c.marcaHabilitada);
    EXPECT_EQ(form->Marca->Checked(), c.marcaHabilitada);
    // The untick must reach the field as well as the control, since the field is what gets stored.
    EXPECT_EQ(form->Q_Item.FieldByName("LIBERADO").AsString(), c.marcaHabilitada ? "1" : "0");
    EXPECT_EQ(Liberado(form->Valor), c.marcaHabilitada);
    EXPECT_EQ(Retido(form->Valor), !c.marcaHabilitada);
  }
  // An unticked box holds the value even where it may be released.
  form->Valores(12, 50, false);
  EXPECT_TRUE(ValidaCstIcms("000", false, form->Aliquota, 0, form->Valor, form->Marca, "1", 0));
  EXPECT_TRUE(form->Marca->Enabled());
  EXPECT_TRUE(Retido(form->Valor));
  // Without a box only the rate edit is handled.
  EXPECT_TRUE(ValidaCstIcms("040", false, form->Aliquota, 0, form->Valor, nullptr, "1", 0));
  EXPECT_TRUE(Travado(form->Aliquota));
}

// Unlike ICMS, a missing rate or value refuses the code here, and a refusal leaves the controls as
// they were. Messages about rate and value belong to the save check: code 00 with zeros passes on
// field exit. Code 03 is exempt from them even on saving.
TEST_F(RotinasTest, CstIpiLooksAndMessages) {
  struct Caso {
    const char* cst;
    bool mensagens;
    double aliquota, valor;
    const char* mensagem;
    bool resultado, aliquotaAberta, zerados, marcaHabilitada;
  } casos[] = {
      {"99", true, 10, 5, "Código Situação Tributária de IPI não cadastrado. Por Favor verifique!", false, false, false,
       false},
      {"50", true, 10, 5,
       "Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!", false, false,
       false, false},
      {"00", true, 0, 5, "A alíquota de IPI deve ser maior que zero. Por favor verifique!", false, false, false, false},
      {"00", true, 10, 0, "O valor de IPI deve ser maior que zero. Por favor verifique!", false, false, false, false},
      {"00", true, 10, 5, "", true, true, false, true},
      {"00", false, 0, 0, "", true, true, false, true},
      {"49", false, 10, 5, "", true, false, true, false},
      {"49", true, 10, 5, "", true, true, false, false},
      {"03", false, 10, 5, "", true, false, true, true},  // zero rate: locked, box still follows "taxed"
      {"03", true, 0, 0, "", true, true, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.cst) + (c.mensagens ? " save" : " exit"));
    // Fixed starting states: a refusal must leave the rate enabled and the box ticked, and a lock
    // has to come from the routine.
    form->Aliquota->SetEnabled(true);
    form->Marca->SetEnabled(true);
    form->Valores(c.aliquota, c.valor, true);
    if (*c.mensagem) ui.ExpectMessage(c.mensagem).OfType(mtError);
    EXPECT_EQ(ValidaCstIpi(c.cst, c.mensagens, form->Aliquota, form->Valor, form->Marca), c.resultado);
    ui.Verify();
    if (!c.resultado) {
      EXPECT_TRUE(form->Aliquota->Enabled());  // a refusal changes nothing
      EXPECT_TRUE(form->Marca->Checked());
      continue;
    }
    EXPECT_EQ(Aberto(form->Aliquota), c.aliquotaAberta);
    // Testing the rate alone is enough on the right, because the accepted cases that start with
    // rate 0 also start with value 0.
    EXPECT_EQ(form->Campo("ALIQUOTA") == 0 && form->Campo("VALOR") == 0, c.zerados || c.aliquota == 0);
    EXPECT_EQ(form->Marca->Enabled(), c.marcaHabilitada);
    EXPECT_EQ(Liberado(form->Valor), c.marcaHabilitada);
  }
}

// One call handles PIS and COFINS together, so both rates, both values and both boxes must end up
// alike. Code 98 is accepted with zeros and stays open. Code 99 is refused without a message, yet
// its boxes are still switched off. For the other refused codes the boxes stay on.
TEST_F(RotinasTest, CstPisCofinsLooksAndMessages) {
  struct Caso {
    const char* cst;
    double aliquota, valor;
    const char* mensagem;
    bool resultado;
    const char* campos;  // "aberto", "travado" or "" (left alone)
    bool marcas;
  } casos[] = {
      {"01", 1.65, 5,
       "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. "
       "Por Favor verifique!",
       false, "", true},
      {"50", 0, 5, "A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!", false, "", true},
      {"50", 1.65, 0, "O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!", false, "", true},
      {"50", 1.65, 5, "", true, "aberto", true},
      {"73", 0, 0, "", true, "travado", true},
      {"70", 1.65, 5, "", true, "travado", false},
      {"98", 0, 0, "", true, "aberto", true},
      {"99", 1.65, 5, "", false, "", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cst);
    for (TDBEdit* e : {form->Aliquota, form->Valor, form->AliquotaCofins, form->ValorCofins}) {
      e->SetEnabled(true);
      // None of the expected looks uses red, so a color check passes only if the edit was
      // repainted. That holds for refused codes too: after 01 the value edits must have the
      // released look of their ticked boxes.
      e->SetColor(clRed);
    }
    // The boxes' enabled state is not reset between cases, so the order of the table matters: 70
    // switches them off and 98 has to switch them on again.
    form->Valores(c.aliquota, c.valor, true);
    if (*c.mensagem) ui.ExpectMessage(c.mensagem).OfType(mtError);
    EXPECT_EQ(ValidaCstPisCofins(c.cst, true, form->Aliquota, form->Valor, form->AliquotaCofins, form->ValorCofins,
                                 form->Marca, form->MarcaCofins),
              c.resultado);
    ui.Verify();
    for (TDBEdit* e : {form->Aliquota, form->Valor, form->AliquotaCofins, form->ValorCofins}) {
      if (std::string(c.campos) == "travado") {
        EXPECT_FALSE(e->Enabled()) << e->Name();  // the value edits then take the box's look
        // Locking also clears the numbers, as code 70 shows by starting with 1.65 and 5.
        EXPECT_EQ(e->Field()->AsFloat(), 0) << e->Name();
      } else if (std::string(c.campos) == "aberto") {
        EXPECT_TRUE(e->Enabled()) << e->Name();
      }
    }
    if (std::string(c.campos).empty() && !c.resultado) {
      EXPECT_TRUE(form->Aliquota->Enabled());
    }
    if (std::string(c.campos) == "travado") {
      // The full locked look can be asked of the two rate edits alone, as no box repaints them.
      EXPECT_TRUE(Travado(form->Aliquota));
      EXPECT_TRUE(Travado(form->AliquotaCofins));
    }
    for (auto [marca, valor] : {std::pair{form->Marca, form->Valor}, {form->MarcaCofins, form->ValorCofins}}) {
      EXPECT_EQ(marca->Enabled(), c.marcas) << marca->Name();
      EXPECT_EQ(marca->Checked(), c.marcas) << marca->Name();
      EXPECT_EQ(Liberado(valor), c.marcas) << valor->Name();
    }
  }
  // The unknown code is reported even with messages off, and before any control is touched, so
  // null controls are accepted on this path.
  ui.ExpectMessage("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!");
  EXPECT_FALSE(ValidaCstPisCofins("XX", false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(RotinasTest, ReleaseByBoxAndByValues) {
  // A missing box is not an error: the call returns true and has nothing to follow.
  EXPECT_TRUE(HabilitaCampoPorCheck(form->Valor, nullptr));
  form->Valores(10, 5, true);
  HabilitaCampoPorCheck(form->Valor, form->Marca);
  EXPECT_TRUE(Liberado(form->Valor));
  form->Valores(10, 5, false);
  HabilitaCampoPorCheck(form->Valor, form->Marca);
  EXPECT_TRUE(Retido(form->Valor));

  // ISS: base and rate decide the box, the box the value.
  form->Valores(10, 5, true);
  EXPECT_TRUE(HabilitaCampoPorValores(form->Aliquota, form->Valor, form->ValorCofins, form->Marca));
  EXPECT_TRUE(form->Marca->Enabled());
  EXPECT_TRUE(Liberado(form->ValorCofins));
  // One number at zero is enough to switch the box off, even though the other is still 5. The box
  // is unticked too, and the value edit is held as a result.
  form->Q_Item.FieldByName("ALIQUOTA").SetAsFloat(0);
  HabilitaCampoPorValores(form->Aliquota, form->Valor, form->ValorCofins, form->Marca);
  EXPECT_FALSE(form->Marca->Enabled());
  EXPECT_FALSE(form->Marca->Checked());
  EXPECT_EQ(form->Q_Item.FieldByName("LIBERADO").AsString(), "0");
  EXPECT_TRUE(Retido(form->ValorCofins));
  form->Q_Item.FieldByName("ALIQUOTA").Clear();  // empty counts as not positive
  // The other number is set to a positive 5, so the box can stay off only because of the empty
  // field.
  form->Q_Item.FieldByName("VALOR").SetAsFloat(5);
  HabilitaCampoPorValores(form->Aliquota, form->Valor, form->ValorCofins, form->Marca);
  EXPECT_FALSE(form->Marca->Enabled());
  // Both numbers are positive again, 3 and 5. The tick was lost when the box was switched off and
  // is not brought back, so the user has to tick it again before the value can be typed.
  form->Q_Item.FieldByName("ALIQUOTA").SetAsFloat(3);
  HabilitaCampoPorValores(form->Aliquota, form->Valor, form->ValorCofins, form->Marca);
  EXPECT_TRUE(form->Marca->Enabled());
  EXPECT_TRUE(Retido(form->ValorCofins));  // enabled again, but unticked
}

// The credit type and the credit base are each linked to CFOP 1102 and to no other, so a different
// CFOP or an unlinked base must be refused.
TEST_F(RotinasTest, CfopAndCreditTypeAndBase) {
  Exec(R"(
    INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao, operacao)
    VALUES (1102, 'COMPRA PARA COMERCIALIZAÇÃO', 'E'), (5102, 'VENDA', 'S');
    INSERT INTO norva_fis.tipo_credito_pis_cofins VALUES (101, 'Aquisição no mercado interno');
    INSERT INTO norva_fis.tipo_credito_cfop VALUES (101, 1102);
    INSERT INTO norva_fis.base_credito_pis_cofins VALUES (1, 'Aquisição de bens para revenda');
    INSERT INTO norva_fis.base_credito_cfop VALUES (1, 1102);
  )");
  EXPECT_TRUE(ValidaCfopEntrada(1102));
  // A CFOP that exists but is for exits gets a different message from one that is not registered,
  // as 9999 shows below. The trailing space is part of the expected text.
  ui.ExpectMessage("O CFOP informado não é de Entrada! Por favor, verifique! ").OfType(mtError);
  EXPECT_FALSE(ValidaCfopEntrada(5102));
  ui.ExpectMessage("É necessário informar um CFOP válido! Por favor verifique!").OfType(mtError);
  EXPECT_FALSE(ValidaCfopEntrada(9999));
  ui.Verify();

  // On success the routine writes the description through the edit into its field; on refusal it
  // empties the field, so the text of an earlier choice does not remain beside a refused code.
  EXPECT_TRUE(ValidaTipoCreditoCfop(form->Descricao, 1102, 101));
  EXPECT_EQ(form->Q_Item.FieldByName("DESCRICAO").AsString(), "Aquisição no mercado interno");
  ui.ExpectMessage("Tipo de Crédito não permitido para o CFOP 2102! ").OfType(mtError);
  // Type 101 exists but has no link to CFOP 2102, so being registered is not enough.
  EXPECT_FALSE(ValidaTipoCreditoCfop(form->Descricao, 2102, 101));
  EXPECT_EQ(form->Q_Item.FieldByName("DESCRICAO").AsString(), "");

  EXPECT_TRUE(ValidaBaseCreditoCfop(form->Descricao, 1102, 1));
  EXPECT_EQ(form->Q_Item.FieldByName("DESCRICAO").AsString(), "Aquisição de bens para revenda");
  ui.ExpectMessage("Base de Crédito não permitido para o CFOP 1102! ").OfType(mtError);
  // Here the CFOP is the linked one and the base, 13, is not, so the pair is tested from the other
  // side.
  EXPECT_FALSE(ValidaBaseCreditoCfop(form->Descricao, 1102, 13));
  EXPECT_EQ(form->Q_Item.FieldByName("DESCRICAO").AsString(), "");
}

// The person type is not in the supplier row but in the entity it points to: supplier 10 leads to
// entity 1 of type F, and supplier 20 to entity 2 of type J.
TEST_F(RotinasTest, NaturalPersonSupplierAndCst) {
  Exec(R"(
    INSERT INTO norva_ven.entidade (id_entidade, nome, tipo_entidade) VALUES (1, 'JOSÉ', 'F'), (2, 'EMPRESA', 'J');
    INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (10, 1, 'JOSÉ'),
                                                                                       (20, 2, 'EMPRESA');
  )");
  ui.ExpectMessage(
        "Situação Tributária 50 de Pis/Cofins não permitida para pessoa física!\n"
        "Verifique o parâmetro \"Permite Lançamento para Pessoa Fisica\" no cadastro de Situação "
        "Tributária de Pis/Cofins.")
      .WithCaption("..:: Atenção ::..");
  // CST 50 has permission 0 and the supplier is a natural person; both are needed for a refusal.
  EXPECT_FALSE(ValidaCstPisCofinsPessoaFisica("50", 10));
  ui.ExpectMessageContaining("Situação Tributária 73 de Pis/Cofins");  // empty permission counts as 0
  EXPECT_FALSE(ValidaCstPisCofinsPessoaFisica("73", 10));
  ui.Verify();
  // The refusal needs a supplier of type F and a registered CST without permission. If a row is
  // missing on either side the check passes, so it cannot stand in for checking that the supplier
  // or the code exists.
  EXPECT_TRUE(ValidaCstPisCofinsPessoaFisica("70", 10));  // permission 1
  EXPECT_TRUE(ValidaCstPisCofinsPessoaFisica("50", 20));  // a company
  EXPECT_TRUE(ValidaCstPisCofinsPessoaFisica("50", 30));  // no supplier row
  EXPECT_TRUE(ValidaCstPisCofinsPessoaFisica("XX", 10));  // no CST row
}

}  // namespace
