// The item's tax recomputation, its CFOP and situation exits, the tax field handlers, the
// release boxes and the ICMS value tracking, worked on note 120: one item, products 1000,
// the item's goods 1000, freight 50, IPI value 100, IPI 10%, ICMS 18%, PIS 1.65%, COFINS 7.6%,
// ISS 2%, every base 0.
#include "receipt_items/tests/item_form_fixture.h"

#include "platform/base/exceptions.h"

#include <array>
#include <map>
#include <string>

namespace {

// Drives the item form's tax recomputation and the handlers around it on one small note whose
// figures can be checked by hand. The constructor stores situations and rates, Reinicia rebuilds
// the note and its item, and Item applies a case's changes, opens the note and returns the form
// with the item in edit. Verifica starts the recomputation, Campo reads what was written and Fecha
// drops the edit. What a case changes by SQL outlives Fecha, so cases that must not see each
// other's changes call Reinicia first.
class ItemTributacaoTest : public ItemFormFixture {
protected:
  ItemTributacaoTest() {
    // ON CONFLICT DO NOTHING leaves existing rows as they are, so some columns the tests depend on
    // are also forced by UPDATE. The company gets both rate pairs: 1.65 and 7.6 apply while
    // incidencia_trib_pis_cofins is 1, and 0.65 and 3 when a test sets it to 2.
    server.exec(
        "INSERT INTO norva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
        " diferimento, substituicao_tributaria, codigo_tipo_reducao) VALUES"
        " ('010', 'TRIBUTADA COM ST', 1, 0, 1, 0), ('020', 'COM REDUÇÃO', 1, 0, 0, 1), ('040', 'ISENTA', 2, 0, 0, 0),"
        " ('051', 'DIFERIMENTO', 1, 1, 0, 0), ('090', 'OUTRAS', 3, 0, 0, 0) ON CONFLICT DO NOTHING;"
        "UPDATE norva_fis.situacao_tributaria SET substituicao_tributaria = 0, codigo_tipo_reducao = 0"
        " WHERE codigo_situacao_tributaria = '000';"
        "UPDATE norva_fis.situacao_tributaria SET codigo_tipo_reducao = 1 WHERE codigo_situacao_tributaria = '020';"
        "UPDATE norva_fis.situacao_tributaria_pis_cofins SET incide_custo_medio = 1 WHERE codigo_situacao_pis_cofins = "
        "'50';"
        "INSERT INTO norva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, "
        "codigo_tipo_tributacao,"
        " tributado_aliquota_zero) VALUES ('50', 'TRIBUTADA', 'E', 1, 0), ('52', 'ISENTA', 'E', 2, 0) ON CONFLICT DO "
        "NOTHING;"
        "INSERT INTO norva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, operacao,"
        " codigo_tipo_tributacao, tributado_aliquota_zero, permite_pessoa_fisica, incide_custo_medio) VALUES"
        " ('50', 'COM CRÉDITO', 'E', 1, 0, 1, 1), ('70', 'SEM CRÉDITO', 'E', 2, 0, 1, 0), ('98', 'OUTRAS', 'E', 3, 0, "
        "1, 0)"
        " ON CONFLICT DO NOTHING;"
        "UPDATE norva_fis.empresa SET incidencia_trib_pis_cofins = 1, aliq_pis_nao_cumulativo = 1.65,"
        " aliq_cofins_nao_cumulativo = 7.6, aliq_pis_cumulativo = 0.65, aliq_cofins_cumulativo = 3");
    Reinicia();
  }

  // Note 120 and its item as at the start.
  void Reinicia() {
    // The item is deleted before the note it points to. Its goods of 1000 equal the note's
    // products, so it takes the whole of the note's expenses or discount. The bases and the credit
    // boxes start at 0, which means that any other figure found later was put there by the case or
    // the form. The category flags listed here are restored, but not frete, and neither are the
    // supplier and the company.
    server.exec(
        "DELETE FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = 120;"
        "DELETE FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 120;"
        "UPDATE norva_mat.categoria_nota_entrada SET nota_transferencia_icms = 0, possui_regime_especial = 0,"
        " credito_ciap = 0, nota_complemento = 0 WHERE sequencial_categoria_entrada = 41;"
        "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, "
        "serie,"
        " especie, sequencial_categoria_entrada, situacao, data_entrada, valor_total, origem, codigo_indice,"
        " total_produtos, despesas_acessorias, descontos) VALUES"
        " (120, 1, 21, 5020, '1', 'NFe', 41, 'A', current_date - 5, 1000, 'M', 1, 1000, 100, 0);"
        "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
        " codigo_almoxarifado, quantidade_conversao, quantidade_und, valor_unitario_item, valor_mercadoria, "
        "valor_total,"
        " utilizacao, codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis,"
        " situacao_tributaria_cofins, valor_frete, valor_ipi, ipi, icms, aliquota_percentual_pis,"
        " aliquota_percentual_cofins, aliquota_iss, base_calculo_icms, base_calculo_ipi, base_calculo_pis,"
        " base_calculo_cofins, base_calculo_iss, valor_icms_nfe, credita_icms, credita_ipi, credita_pis,"
        " credita_cofins) VALUES (1201, 120, 501, 601, 10, 10, 100, 1000, 1000, 'C', '000', '50', '50', '50', 50, 100, "
        "10, 18,"
        " 1.65, 7.6, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
  }

  // Note 120's item in edit on the hidden item form, after the given changes.
  TF_Nota_Entrada_Detalhe_Item_Novo& Item(const std::string& item = "", const std::string& nota = "",
                                          const std::string& categoria = "") {
    // An empty argument runs no SQL, so that row stays as Reinicia or an earlier call left it. The
    // updates have to come before AbreNota, which loads the data the form works on.
    if (!item.empty())
      server.exec("UPDATE norva_mat.item_entrada SET " + item + " WHERE sequencial_item_entrada = 1201");
    if (!nota.empty())
      server.exec("UPDATE norva_mat.nota_entrada SET " + nota + " WHERE sequencial_nota_entrada = 120");
    if (!categoria.empty())
      server.exec("UPDATE norva_mat.categoria_nota_entrada SET " + categoria +
                  " WHERE sequencial_categoria_entrada = 41");
    AbreNota(120);
    TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
    f.MainTable = &Itens();
    EXPECT_TRUE(Itens().Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(1201.0)));
    Itens().Edit();
    // With this switch off verifica_situacao changes nothing, as a later test checks.
    f.executaVerificaSituacao = true;
    // Each old and new pair starts equal, so no situation counts as changed until a test says so;
    // a difference would make the form propose credit boxes. The pair for PIS and COFINS is filled
    // from the PIS code.
    f.sit_trib_Old = f.sit_trib_New = Itens().FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    f.sitTribIPIOld = f.sitTribIPINew = Itens().FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString();
    f.sit_trib_pis_cofins_old = f.sit_trib_pis_cofins_new = Itens().FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString();
    return f;
  }
  double Campo(const char* nome) { return Itens().FieldByName(nome).AsFloat(); }
  void Fecha() {
    Itens().Cancel();
    lista.reset();
  }
  using Flags = std::array<bool, 11>;
  void Verifica(TF_Nota_Entrada_Detalhe_Item_Novo& f, const Flags& v) {
    TDataSet& i = Itens();
    f.verifica_situacao(i.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                        i.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                        i.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                        v[7], v[8], v[9], v[10]);
  }
};

// pergunta, base, valor_imposto, base_ipi, valor_ipi, base_pis_cofins, base_iss, valor_pis, valor_cofins,
// valor_iss, valor_desoneracao.
constexpr std::array<bool, 11> Todos = {false, true, true, true, true, true, true, true, true, true, false};
// Empty braces set all eleven switches to false, which leaves what the method does without being
// asked.
constexpr std::array<bool, 11> Nenhum = {};
// Asks for the ICMS value alone. The base switch is off, so a base that changes under these flags
// was filled as part of the value step.
constexpr std::array<bool, 11> SoValorIcms = {false, false, true,  false, false, false,
                                              false, false, false, false, false};

// In the plain case goods 1000, freight 50 and note expenses 100 make a base of 1150: ICMS 207,
// IPI 115, PIS 18.975 and COFINS 87.4. ISS leaves the freight out, so it is 1100 * 2% = 22. With a
// note discount of 100 and no expenses the base is 950 and the ICMS 171.
TEST_F(ItemTributacaoTest, RecomputationByNoteItemSituationsAndFlags) {
  struct Caso {
    const char* nome;
    const char* item;
    const char* nota;
    const char* categoria;
    bool descontoNaNota;  // the note's discount edit enabled
    std::array<bool, 11> flags;
    // Only the columns named in a row are checked; one that is left out may have changed
    // unnoticed.
    std::map<std::string, double> esperado;
    // Goes into aliq_New. The transfer row sets it to the 12 that its ICMS rate must still have
    // after the run.
    double aliquotaMantida = 0;
  };
  // Leaving the discount out lifts ICMS and IPI to 1050 and ISS to 1000, but PIS stays at 950. A
  // 40% reduction cuts the base, 1150 * 0.6 = 690; a 50% deferral keeps the base and cuts the
  // value, 207 * 0.5 = 103.5. credito_ciap skips the ICMS step and with it the sharing of the
  // note's expenses, so the IPI base is 1050 and the ISS base 1000. The untaxed IPI base of 1250
  // is 1150 plus the item's IPI value of 100.
  const Caso casos[] = {
      {"all taxed",
       "",
       "",
       "",
       false,
       Todos,
       {{"DESPESAS_ACESSORIAS", 100},
        {"BASE_CALCULO_ICMS", 1150},
        {"VALOR_ICMS_NFE", 207},
        {"BASE_CALCULO_IPI", 1150},
        {"VALOR_IPI_NFE", 115},
        {"BASE_CALCULO_PIS", 1150},
        {"VALOR_PIS_NFE", 18.975},
        {"BASE_CALCULO_COFINS", 1150},
        {"VALOR_COFINS_NFE", 87.4},
        {"BASE_CALCULO_ISS", 1100},
        {"VALOR_ISS", 22}}},
      {"pergunta changes nothing",
       "",
       "",
       "",
       false,
       {true, true, true, true, true, true, true, true, true, true, false},
       {{"BASE_CALCULO_ICMS", 1150}, {"VALOR_ICMS_NFE", 207}, {"VALOR_PIS_NFE", 18.975}}},
      {"note discount",
       "",
       "despesas_acessorias = 0, descontos = 100",
       "",
       true,
       Todos,
       {{"DESCONTO_NOTA", 100},
        {"DESPESAS_ACESSORIAS", 0},
        {"BASE_CALCULO_ICMS", 950},
        {"VALOR_ICMS_NFE", 171},
        {"BASE_CALCULO_IPI", 950},
        {"VALOR_IPI_NFE", 95},
        {"BASE_CALCULO_PIS", 950},
        {"BASE_CALCULO_ISS", 900}}},
      {"note discount left out of the taxes",
       "nao_considera_desconto = 1",
       "despesas_acessorias = 0, descontos = 100",
       "",
       true,
       Todos,
       {{"BASE_CALCULO_ICMS", 1050},
        {"VALOR_ICMS_NFE", 189},
        {"BASE_CALCULO_IPI", 1050},
        {"VALOR_IPI_NFE", 105},
        {"BASE_CALCULO_PIS", 950},
        {"BASE_CALCULO_ISS", 1000}}},
      {"a discount on a disabled note edit is not shared",
       "",
       "despesas_acessorias = 0, descontos = 100",
       "",
       false,
       Todos,
       {{"DESCONTO_NOTA", 0}, {"BASE_CALCULO_ICMS", 1050}}},
      {"reduction 40%",
       "codigo_situacao_tributaria = '020', reducao_icms = 40",
       "",
       "",
       false,
       Todos,
       {{"REDUCAO_ICMS", 40}, {"BASE_CALCULO_ICMS", 690}, {"VALOR_ICMS_NFE", 124.2}}},
      {"deferral 50%",
       "codigo_situacao_tributaria = '051', icms_diferido = 50",
       "",
       "",
       false,
       Todos,
       {{"ICMS_DIFERIDO", 50}, {"BASE_CALCULO_ICMS", 1150}, {"VALOR_ICMS_NFE", 103.5}}},
      {"exempt keeps a base",
       "codigo_situacao_tributaria = '040', base_calculo_icms = 500, valor_icms_nfe = 90",
       "",
       "",
       false,
       SoValorIcms,
       {{"ICMS", 0}, {"REDUCAO_ICMS", 0}, {"VALOR_ICMS_NFE", 0}, {"BASE_CALCULO_ICMS", 500}}},
      {"exempt fills an empty base",
       "codigo_situacao_tributaria = '040'",
       "",
       "",
       false,
       SoValorIcms,
       {{"ICMS", 0}, {"VALOR_ICMS_NFE", 0}, {"BASE_CALCULO_ICMS", 1150}}},
      {"transfer 090 keeps its rate",
       "codigo_situacao_tributaria = '090', icms = 12, base_calculo_icms = 1000",
       "",
       "nota_transferencia_icms = 1",
       false,
       SoValorIcms,
       {{"ICMS", 12}, {"BASE_CALCULO_ICMS", 1000}, {"VALOR_ICMS_NFE", 120}},
       12},
      {"untaxed IPI",
       "situacao_tributaria_ipi = '52'",
       "",
       "",
       false,
       Todos,
       {{"IPI", 0}, {"BASE_CALCULO_IPI", 1250}, {"VALOR_IPI_NFE", 0}}},
      {"PIS/COFINS type 2 zeroes without a flag",
       "situacao_tributaria_pis = '70', valor_pis_nfe = 5, valor_cofins_nfe = 6",
       "",
       "",
       false,
       Nenhum,
       {{"ALIQUOTA_PERCENTUAL_PIS", 0},
        {"VALOR_PIS_NFE", 0},
        {"ALIQUOTA_PERCENTUAL_COFINS", 0},
        {"VALOR_COFINS_NFE", 0}}},
      {"ICMS asset credit: no ICMS step",
       "",
       "",
       "credito_ciap = 1",
       false,
       Todos,
       {{"BASE_CALCULO_ICMS", 0}, {"DESPESAS_ACESSORIAS", 0}, {"BASE_CALCULO_IPI", 1050}, {"BASE_CALCULO_ISS", 1000}}},
      {"complementary note keeps the PIS/COFINS bases",
       "",
       "",
       "nota_complemento = 1",
       false,
       Todos,
       {{"BASE_CALCULO_PIS", 0}, {"BASE_CALCULO_COFINS", 0}, {"BASE_CALCULO_ICMS", 1150}}},
      {"closed note",
       "",
       "situacao = 'F'",
       "",
       false,
       Todos,
       {{"BASE_CALCULO_ICMS", 0}, {"VALOR_ICMS_NFE", 0}, {"BASE_CALCULO_IPI", 0}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Columns and flags changed by SQL in one row would otherwise still be there for the next.
    Reinicia();
    auto& f = Item(c.item, c.nota, c.categoria);
    // The note's discount is shared only while this edit is enabled. Its state is therefore set
    // after Item has opened the note and before the recomputation.
    Detalhe().DBEdit8->SetEnabled(c.descontoNaNota);
    f.aliq_New = c.aliquotaMantida;
    Verifica(f, c.flags);
    for (const auto& [coluna, valor] : c.esperado) EXPECT_NEAR(Campo(coluna.c_str()), valor, 1e-9) << coluna;
    Fecha();
  }
}

// A new situation code takes effect one run late. The first run still computes with the exempt
// type, which gives 0, and then stores type 1. The second run gives 18% of 1150 = 207, on the base
// that the exempt run put into the empty column.
TEST_F(ItemTributacaoTest, AChangedIcmsSituationComputesWithItsOldTypeFirst) {
  auto& f = Item("codigo_situacao_tributaria = '040'");
  Itens().FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString("000");
  Verifica(f, SoValorIcms);
  EXPECT_EQ(Campo("VALOR_ICMS_NFE"), 0) << "still the exempt type";
  EXPECT_EQ(Campo("CODIGO_TIPO_TRIBUTACAO"), 1);
  // The exempt run set the rate to 0, so without this the second run would multiply the base by 0.
  Itens().FieldByName("ICMS").SetAsFloat(18);  // the rate typed again
  Verifica(f, SoValorIcms);
  EXPECT_NEAR(Campo("VALOR_ICMS_NFE"), 207, 1e-9);
  Fecha();

  // Before the first show has finished nothing changes.
  Reinicia();
  auto& g = Item();
  // Has to follow Item, which turns the switch on.
  g.executaVerificaSituacao = false;
  Verifica(g, Todos);
  EXPECT_EQ(Campo("BASE_CALCULO_ICMS"), 0);
}

// A difference between the old and the new code makes the run tick the credit box of that tax. It
// does so with every switch off, so the proposal does not depend on which values are recomputed.
TEST_F(ItemTributacaoTest, ASituationChangeProposesTheCreditBoxesOnce) {
  struct Caso {
    const char* nome;
    const char* de;  // the situation before, in the item form's old/new pair
    const char* campo;
    const char* codigo;
    const char* credito;
  };
  // Both ICMS rows go to a taxed situation, but 010 has tax substitution and ticks
  // CREDITA_ICMS_ST, while 000 ticks CREDITA_ICMS. The PIS/COFINS change is listed twice because
  // it ticks two boxes and a row checks one.
  const Caso casos[] = {
      {"taxed ICMS", "040", "CODIGO_SITUACAO_TRIBUTARIA", "000", "CREDITA_ICMS"},
      {"ICMS ST", "040", "CODIGO_SITUACAO_TRIBUTARIA", "010", "CREDITA_ICMS_ST"},
      {"taxed IPI", "52", "SITUACAO_TRIBUTARIA_IPI", "50", "CREDITA_IPI"},
      {"PIS/COFINS with average cost", "70", "SITUACAO_TRIBUTARIA_PIS", "50", "CREDITA_PIS"},
      {"PIS/COFINS with average cost", "70", "SITUACAO_TRIBUTARIA_PIS", "50", "CREDITA_COFINS"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + " " + c.credito);
    Reinicia();
    auto& f = Item();
    Itens().FieldByName(c.campo).SetAsString(c.codigo);
    // The conditional expressions below yield the form's member itself and not a copy, so the
    // assignment writes to the pair that belongs to the changed column.
    const std::string campo = c.campo;
    (campo == "CODIGO_SITUACAO_TRIBUTARIA" ? f.sit_trib_Old
     : campo == "SITUACAO_TRIBUTARIA_IPI"  ? f.sitTribIPIOld
                                           : f.sit_trib_pis_cofins_old) = c.de;
    (campo == "CODIGO_SITUACAO_TRIBUTARIA" ? f.sit_trib_New
     : campo == "SITUACAO_TRIBUTARIA_IPI"  ? f.sitTribIPINew
                                           : f.sit_trib_pis_cofins_new) = c.codigo;
    Verifica(f, Nenhum);
    EXPECT_EQ(Campo(c.credito), 1);
    // Proposed once: a box cleared afterwards stays cleared on the next run.
    Itens().FieldByName(c.credito).SetAsFloat(0);
    Verifica(f, Nenhum);
    EXPECT_EQ(Campo(c.credito), 0);
    Fecha();
  }

  // The automatic entry-tax mode leaves the boxes alone.
  Reinicia();
  auto& g = Item();
  g.vImpostoEntradaAutomatico = true;
  // Item left the new code at 000, so an old code of 040 is the same change that ticked
  // CREDITA_ICMS in the first row of the table.
  g.sit_trib_Old = "040";
  Verifica(g, Nenhum);
  EXPECT_EQ(Campo("CREDITA_ICMS"), 0);
}

// The supplier's state decides which kind of CFOP fits: DE for GO, FE for another state and EI for
// EX. A code that fits must also have a credit base and a credit type linked to it. A refusal
// shows an error and ends in an abort.
TEST_F(ItemTributacaoTest, TheCfopFollowsTheNotesStatesAndItsCreditParameters) {
  // 1556 is of the right kind for a GO supplier but gets no credit base or type here, which is
  // what the last row of the table relies on.
  server.exec(
      "INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao, tipo_natureza, operacao) VALUES"
      " (2102, 'COMPRA FORA DO ESTADO', 'FE', 'E'), (3102, 'COMPRA DO EXTERIOR', 'EI', 'E'),"
      " (1556, 'USO E CONSUMO', 'DE', 'E'), (1101, 'COMPRA PARA INDUSTRIALIZAÇÃO', 'DE', 'E');"
      "INSERT INTO norva_fis.base_credito_pis_cofins VALUES (2, 'INSUMO') ON CONFLICT DO NOTHING;"
      "INSERT INTO norva_fis.base_credito_cfop VALUES (1, 2102), (1, 3102), (2, 1101);"
      "INSERT INTO norva_fis.tipo_credito_cfop VALUES (101, 2102), (101, 3102), (101, 1101)");
  struct Caso {
    const char* uf;  // the supplier's state
    double cfop;
    const char* mensagem;  // empty: accepted
  };
  const Caso casos[] = {
      {"GO", 2102, "Não pode utilizar este CFOP, pois não é de Dentro do Estado!"},
      {"MT", 1102, "Não pode utilizar este CFOP, pois não é Fora do Estado!"},
      {"EX", 1102, "Não pode utilizar esta CFOP, pois não é Exportação/Importação !"},
      {"GO", 1102, ""},
      {"MT", 2102, ""},
      {"EX", 3102, ""},
      {"GO", 1556,
       "É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, para o "
       "CFOP "
       "1556! Por favor, verifique!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.uf) + " " + std::to_string(c.cfop));
    server.exec(std::string("UPDATE norva_mat.fornecedor SET uf = '") + c.uf + "' WHERE codigo_fornecedor = 21");
    // Base 9 is not linked to any CFOP here, so a 1 afterwards shows that it was replaced and a
    // null that it was cleared.
    auto& f = Item("codigo_base_credito = 9, codigo_tipo_credito = 9");
    // An old CFOP of 0 differs from each code in the table, so the exit handler sees a change.
    f.Cfop_Old = 0;
    Itens().FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(c.cfop);
    if (*c.mensagem) {
      ui.ExpectMessage(c.mensagem).OfType(mtError);
      EXPECT_THROW(f.DBEdit18Exit(f.DBEdit18), EAbort);
    } else {
      f.DBEdit18Exit(f.DBEdit18);
      EXPECT_EQ(Campo("CODIGO_BASE_CREDITO"), 1) << "a new CFOP replaces the credit base";
      EXPECT_EQ(Itens().FieldByName("DESCRICAO_NATUREZA_OPERACAO").AsString().empty(), false);
    }
    ui.Verify();
    // The credit columns are emptied even though the handler ends in an abort.
    if (c.cfop == 1556) {
      EXPECT_TRUE(Itens().FieldByName("CODIGO_BASE_CREDITO").IsNull()) << "credit columns cleared";
    }
    Fecha();
  }

  // Re-entering the same CFOP keeps the base and type on the item.
  server.exec("UPDATE norva_mat.fornecedor SET uf = 'GO' WHERE codigo_fornecedor = 21");
  // 13 and 106 differ from the base 2 and type 101 linked to 1101, so a fresh lookup would be
  // noticed.
  auto& g = Item("codigo_natureza_operacao = 1101, codigo_base_credito = 13, codigo_tipo_credito = 106");
  g.Cfop_Old = 1101;
  g.DBEdit18Exit(g.DBEdit18);
  EXPECT_EQ(Campo("CODIGO_BASE_CREDITO"), 13);
  EXPECT_EQ(Campo("CODIGO_TIPO_CREDITO"), 106);
  Fecha();

  // A freight note takes any kind and keeps its description.
  server.exec("UPDATE norva_mat.categoria_nota_entrada SET frete = 1 WHERE sequencial_categoria_entrada = 41");
  // A GO supplier with 2102 was refused above. In a freight category the same pair passes with no
  // message scripted, and the altered description would show it if the lookup overwrote it.
  auto& h = Item("codigo_natureza_operacao = 2102");
  Itens().FieldByName("DESCRICAO_NATUREZA_OPERACAO").SetAsString("COMO ESTAVA");
  h.DBEdit18Exit(h.DBEdit18);
  EXPECT_EQ(Itens().FieldByName("DESCRICAO_NATUREZA_OPERACAO").AsString(), "COMO ESTAVA");
  Fecha();
  // Reinicia does not restore this flag, and the next case has to run outside the freight path.
  server.exec("UPDATE norva_mat.categoria_nota_entrada SET frete = 0 WHERE sequencial_categoria_entrada = 41");

  // A company outside Brazil is only told of a missing CFOP.
  server.exec("UPDATE norva.config_norva SET codigo_pais_empresa = 5860");
  // 1556 was refused above for its missing credit parameters and passes here with no message
  // scripted. 7777 then stops because there is no such CFOP.
  auto& i = Item("codigo_natureza_operacao = 1556");
  i.DBEdit18Exit(i.DBEdit18);
  Itens().FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(7777);
  ui.ExpectMessage("CFOP inexistente !");
  EXPECT_THROW(i.DBEdit18Exit(i.DBEdit18), EAbort);
  ui.Verify();
}

// Goes through the situation edits one after the other without Reinicia: Fecha drops what was
// changed on the form, and the later cases set the item columns they need through Item.
TEST_F(ItemTributacaoTest, SituationExits) {
  // A typed letter is dropped.
  auto& f = Item();
  // The handler gets the key by reference and swallows it by setting it to 0; a digit passes
  // through unchanged.
  char32_t letra = U'a', digito = U'5';
  f.DBEdit20KeyPress(f.DBEdit20, letra);
  f.DBEdit20KeyPress(f.DBEdit20, digito);
  EXPECT_EQ(letra, 0u);
  EXPECT_EQ(digito, U'5');

  // A PIS/COFINS change takes the company's default rates; an unchanged one keeps typed rates.
  Itens().FieldByName("ALIQUOTA_PERCENTUAL_PIS").SetAsFloat(9);
  // The record holds 50, so an old code of 50 means no change and the typed 9 survives. With 98 as
  // the old code the same exit counts as a change, and the 9 gives way to 1.65.
  f.sit_trib_pis_cofins_old = "50";
  f.DBEdit51Exit(f.DBEdit51);
  EXPECT_EQ(Campo("ALIQUOTA_PERCENTUAL_PIS"), 9);
  f.sit_trib_pis_cofins_old = "98";
  f.DBEdit51Exit(f.DBEdit51);
  EXPECT_NEAR(Campo("ALIQUOTA_PERCENTUAL_PIS"), 1.65, 1e-9);
  EXPECT_NEAR(Campo("ALIQUOTA_PERCENTUAL_COFINS"), 7.6, 1e-9);
  EXPECT_EQ(Campo("CREDITA_PIS"), 1) << "type 1 with the average cost ticks both boxes";
  EXPECT_EQ(Campo("CREDITA_COFINS"), 1);
  Fecha();
  // Switches to the company's other pair of rates. The same change from 98 to 50 now brings 0.65
  // and 3.
  server.exec("UPDATE norva_fis.empresa SET incidencia_trib_pis_cofins = 2");
  auto& g = Item();
  g.sit_trib_pis_cofins_old = "98";
  g.DBEdit51Exit(g.DBEdit51);
  EXPECT_NEAR(Campo("ALIQUOTA_PERCENTUAL_PIS"), 0.65, 1e-9);
  EXPECT_NEAR(Campo("ALIQUOTA_PERCENTUAL_COFINS"), 3, 1e-9);
  Fecha();

  // A refused situation brings its tab forward; transfer "090" is never refused.
  auto& h = Item("codigo_situacao_tributaria = '999'");
  // Another tab is made active first, so finding TabSheet10 in front afterwards is the work of the
  // handler.
  h.PageControl4->SetActivePage(h.TabSheet13);
  ui.ExpectMessage("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!");
  // This refusal shows its message and returns normally, unlike the CFOP exit, which aborts.
  h.DBEdit20Exit(h.DBEdit20);
  ui.Verify();
  EXPECT_EQ(h.PageControl4->ActivePage(), h.TabSheet10);
  Fecha();
  auto& i = Item("codigo_situacao_tributaria = '090', icms = 12, base_calculo_icms = 1000", "",
                 "nota_transferencia_icms = 1");
  // aliq_New carries the rate the transfer keeps, which gives 1000 * 12% = 120.
  i.aliq_New = 12;
  i.DBEdit20Exit(i.DBEdit20);
  EXPECT_TRUE(i.vHabilitaCheck);
  EXPECT_NEAR(Campo("VALOR_ICMS_NFE"), 120, 1e-9);
}

// The rate is stored in percent and returned as a fraction, so 1.65 becomes 0.0165. The row of
// type 3 names no company and the row of type 4 names company 1; both must be found. A type
// without a row gives 0.
TEST_F(ItemTributacaoTest, ThePisCofinsCreditRateComesFromTheCfopAndThePresumedCredit) {
  server.exec(
      "INSERT INTO norva_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao,"
      " codigo_tipo_imposto, codigo_empresa, aliquota) VALUES (1, 1102, 3, NULL, 1.65), (2, 1102, 4, 1, 7.6);"
      "UPDATE norva_mat.item_entrada SET codigo_natureza_operacao = 1102 WHERE sequencial_item_entrada = 1201");
  auto& f = Item();
  EXPECT_NEAR(f.BuscaAliquotaPisCofins(Itens(), 3), 0.0165, 1e-12);
  EXPECT_NEAR(f.BuscaAliquotaPisCofins(Itens(), 4), 0.076, 1e-12);
  EXPECT_EQ(f.BuscaAliquotaPisCofins(Itens(), 5), 0) << "no row";
  Fecha();
  server.exec(
      "INSERT INTO norva_fis.classificacao_fiscal (id_classificacao_fiscal, credito_presumido_pis_cofins)"
      " VALUES (77, 60); UPDATE norva_mat.material SET id_classificacao_fiscal = 77 WHERE codigo_material = 501");
  auto& g = Item();
  // The material now belongs to a classification with a presumed credit of 60%, so the rate is
  // 0.0165 * 0.6 = 0.0099.
  EXPECT_NEAR(g.BuscaAliquotaPisCofins(Itens(), 3), 0.0099, 1e-12);
}

// Each row changes one column between its enter and exit handlers and then looks at the seven
// releases. A new unit price resets all of them. A new goods value or discount spares the relief.
// A new IPI value resets the base, ICMS and IPI releases, and an emptied IPI base only the IPI
// one. A value left as it was resets nothing.
TEST_F(ItemTributacaoTest, TheFieldHandlersResetTheReleasesTheirChangeInvalidates) {
  using F = TF_Nota_Entrada_Detalhe_Item_Novo;
  // Release columns in the order of the boxes: base, ICMS, IPI, COFINS, PIS, ISS, relief.
  const char* liberacoes[] = {"TRIBUTACAO_ALTERADA_MANUAL", "LIBERADO_VALOR_ICMS_NFE1", "LIBERADO_VALOR_IPI_NFE1",
                              "LIBERADO_VALOR_COFINS_NFE1", "LIBERADO_VALOR_PIS_NFE1",  "LIBERADO_VALOR_ISS1",
                              "LIBERA_VALOR_DESONERACAO1"};
  struct Caso {
    const char* nome;
    const char* coluna;
    // Pointers to member functions let one loop run every pair. The enter handler has to be called
    // before the column is changed, so that the exit can tell whether the value is new.
    void (F::*entra)(TObject*);
    void (F::*sai)(TObject*);
    double novo;         // -1: emptied
    // Each digit is a position in liberacoes: 3456 means that COFINS, PIS, ISS and relief stay
    // ticked while base, ICMS and IPI are reset.
    const char* restam;  // releases still ticked, by index
  };
  const Caso casos[] = {
      {"unit price unchanged", "VALOR_UNITARIO_ITEM", &F::DBEdit3Enter, &F::DBEdit3Exit, 100, "0123456"},
      {"unit price changed", "VALOR_UNITARIO_ITEM", &F::DBEdit3Enter, &F::DBEdit3Exit, 90, ""},
      {"discount % changed", "PERCENTUAL_DESCONTO_ITEM", &F::DBEdit12Enter, &F::DBEdit12Exit, 5, "6"},
      {"goods value changed", "VALOR_MERCADORIA", &F::DBEdit14Enter, &F::DBEdit14Exit, 900, "6"},
      {"IPI value changed", "VALOR_IPI", &F::DBEdit15Enter, &F::DBEdit15Exit, 50, "3456"},
      {"IPI base emptied", "BASE_CALCULO_IPI", &F::DBEdit47Enter, &F::DBEdit47Exit, -1, "013456"},
      {"highlighted ICMS unchanged", "VALOR_ICMS_DESTACADO_NFE", &F::Edt_ValorIcmsDestacadoNfeEnter,
       &F::Edt_ValorIcmsDestacadoNfeExit, 0, "0123456"},
      {"item discount unchanged", "VALOR_DESCONTO_ITEM", &F::DBEdit17Enter, &F::DBEdit17Exit, 0, "0123456"},
      {"item discount changed", "VALOR_DESCONTO_ITEM", &F::DBEdit17Enter, &F::DBEdit17Exit, 100, "6"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Reinicia();
    // All seven releases start ticked, so any reset shows. The ISS base is 100 because the form
    // refuses an ISS release on a base of 0.
    auto& f = Item(
        "base_calculo_ipi = 500, valor_unitario_item = 100, base_calculo_iss = 100, tributacao_alterada_manual = 1,"
        " liberado_valor_icms_nfe = 1, liberado_valor_ipi_nfe = 1, liberado_valor_pis_nfe = 1,"
        " liberado_valor_cofins_nfe = 1, liberado_valor_iss = 1, libera_valor_desoneracao = 1,"
        " valor_icms_nfe = 11, aliquota_desoneracao = 5");
    (f.*c.entra)(nullptr);
    if (c.novo < 0)
      Itens().FieldByName(c.coluna).Clear();
    else
      Itens().FieldByName(c.coluna).SetAsFloat(c.novo);
    (f.*c.sai)(nullptr);
    const std::string restam = c.restam;
    for (int i = 0; i < 7; ++i)
      EXPECT_EQ(Campo(liberacoes[i]), restam.find(char('0' + i)) != std::string::npos ? 1 : 0) << liberacoes[i];
    if (std::string(c.nome) == "unit price unchanged") {
      EXPECT_NEAR(Campo("VALOR_ICMS_NFE"), 11, 1e-9) << "a released value is not recomputed";
    }
    if (std::string(c.nome) == "item discount changed") {
      // The item's discount closes the note's and the goods value drops by it.
      EXPECT_FALSE(Detalhe().DBEdit8->Enabled());
      // The goods value is 1000 - 100 = 900.
      EXPECT_NEAR(Campo("VALOR_MERCADORIA"), 900, 1e-9);
    }
    Fecha();
  }

  // A changed IPI base recomputes the IPI value once its release is reset.
  Reinicia();
  // No release is ticked on this item, so the value follows the new base: 800 * 10% = 80.
  auto& g = Item("base_calculo_ipi = 500");
  g.DBEdit47Enter(nullptr);
  Itens().FieldByName("BASE_CALCULO_IPI").SetAsFloat(800);
  g.DBEdit47Exit(nullptr);
  EXPECT_NEAR(Campo("VALOR_IPI_NFE"), 80, 1e-9);
  Fecha();

  // The origin-state rate refreshes the rate difference only, and only on a change.
  Reinicia();
  // The stored difference of 0 does not match 18 - 12 = 6, so the first exit shows that an
  // unchanged rate computes nothing. Once the rate is 7 the difference becomes 18 - 7 = 11.
  auto& h = Item("aliquota_icms_interno = 18, aliquota_estado_origem = 12, diferencial_aliquota = 0");
  h.Edt_AliquotaEstadoOrigemEnter(nullptr);
  h.Edt_AliquotaEstadoOrigemExit(nullptr);
  EXPECT_EQ(Campo("DIFERENCIAL_ALIQUOTA"), 0);
  Itens().FieldByName("ALIQUOTA_ESTADO_ORIGEM").SetAsFloat(7);
  h.Edt_AliquotaEstadoOrigemExit(nullptr);
  EXPECT_EQ(Campo("DIFERENCIAL_ALIQUOTA"), 11);
  EXPECT_EQ(Campo("BASE_CALCULO_ICMS"), 0) << "no recomputation";
  Fecha();

  // Credit boxes while the item is only browsed write nothing.
  Reinicia();
  auto& i = Item();
  // Item returns the row in edit, so the edit has to be cancelled to reach the browsing state this
  // case is about.
  Itens().Cancel();
  i.cbIcms->SetChecked(true);
  i.cbIcmsClick(i.cbIcms);
  EXPECT_EQ(Campo("CREDITA_ICMS"), 0);
  lista.reset();
}

// SetChecked runs the box's own logic, so a release that is not allowed is undone before the call
// returns. For the cases that recompute, the box is first made the active control, which is how
// the form tells a user's click from a reset by code.
TEST_F(ItemTributacaoTest, ReleaseBoxes) {
  // No ICMS situation: the ICMS value release is cleared again and its edit stays read-only.
  auto& f = Item("codigo_situacao_tributaria = NULL");
  f.chkLiberadoICMS->SetChecked(true);
  EXPECT_FALSE(f.chkLiberadoICMS->Checked());
  EXPECT_EQ(Campo("LIBERADO_VALOR_ICMS_NFE1"), 0);
  EXPECT_TRUE(f.DBEdit44->ReadOnly());
  // An ISS base of 0 refuses the ISS release.
  f.chkLiberadoISS->SetChecked(true);
  // Reinicia left the ISS base at 0, so the item needs no extra setup for this refusal.
  EXPECT_FALSE(f.chkLiberadoISS->Checked());
  Fecha();

  // Clearing a release by a reset recomputes nothing; by a click it recomputes the value.
  Reinicia();
  // 11 is not 18% of 1150, so it shows whether a recomputation ran. It survives the reset made by
  // code and becomes 207 after the click. The box is ticked again in between because a click can
  // only clear a release that is set.
  auto& g = Item("liberado_valor_icms_nfe = 1, valor_icms_nfe = 11, base_calculo_icms = 1150");
  g.ReiniciaLiberacao(g.chkLiberadoICMS);
  EXPECT_EQ(Campo("LIBERADO_VALOR_ICMS_NFE1"), 0);
  EXPECT_NEAR(Campo("VALOR_ICMS_NFE"), 11, 1e-9);
  g.chkLiberadoICMS->SetChecked(true);
  g.SetActiveControl(g.chkLiberadoICMS);
  g.chkLiberadoICMS->SetChecked(false);
  EXPECT_NEAR(Campo("VALOR_ICMS_NFE"), 207, 1e-9);
  Fecha();

  // The base release clicked clear also clears the value release and recomputes base and PIS/COFINS.
  Reinicia();
  // The base of 10 and the value of 1 stand only because they are released. Once the base release
  // goes, the base is rebuilt as 1000 + 50 + 100 = 1150 and the value follows as 207.
  auto& h =
      Item("tributacao_alterada_manual = 1, liberado_valor_icms_nfe = 1, base_calculo_icms = 10, valor_icms_nfe = 1");
  h.SetActiveControl(h.chkLiberadaBaseICMS);
  h.chkLiberadaBaseICMS->SetChecked(false);
  EXPECT_EQ(Campo("LIBERADO_VALOR_ICMS_NFE1"), 0);
  EXPECT_NEAR(Campo("BASE_CALCULO_ICMS"), 1150, 1e-9);
  EXPECT_NEAR(Campo("VALOR_ICMS_NFE"), 207, 1e-9);
  EXPECT_NEAR(Campo("BASE_CALCULO_PIS"), 1150, 1e-9);
  Fecha();

  // The COFINS box stores the PIS release too; cleared by a click only the COFINS value is recomputed.
  Reinicia();
  // Both values start at 1, which neither rate would give on a base of 1000. COFINS becomes 1000 *
  // 7.6% = 76, while PIS keeps its 1 together with its release.
  auto& i = Item(
      "liberado_valor_pis_nfe = 1, liberado_valor_cofins_nfe = 1, base_calculo_pis = 1000,"
      " base_calculo_cofins = 1000, valor_pis_nfe = 1, valor_cofins_nfe = 1");
  i.SetActiveControl(i.chkLiberadoCOFINS);
  i.chkLiberadoCOFINS->SetChecked(false);
  EXPECT_EQ(Campo("LIBERADO_VALOR_PIS_NFE1"), 1);
  EXPECT_EQ(Campo("LIBERADO_VALOR_COFINS_NFE1"), 0);
  EXPECT_NEAR(Campo("VALOR_COFINS_NFE"), 76, 1e-9);
  EXPECT_NEAR(Campo("VALOR_PIS_NFE"), 1, 1e-9);
}

// The rate difference is stored without its sign: an emptied internal rate against 12 gives 12 and
// not -12.
TEST_F(ItemTributacaoTest, TheIcmsValueAndTheInternalRateTrackTheirChanges) {
  // The internal rate left unchanged recomputes nothing; cleared from 4 it counts as 0.
  auto& f = Item("aliquota_icms_interno = 4, aliquota_estado_origem = 12, diferencial_aliquota = 0");
  f.DBEdit37Enter(nullptr);
  f.DBEdit37Exit(nullptr);
  EXPECT_EQ(Campo("DIFERENCIAL_ALIQUOTA"), 0);
  Itens().FieldByName("ALIQUOTA_ICMS_INTERNO").Clear();
  f.DBEdit37Exit(nullptr);
  EXPECT_EQ(Campo("DIFERENCIAL_ALIQUOTA"), 12);
  Fecha();

  // A null ICMS value enters as 0; the value written by the recomputation reaches the
  // highlighted ICMS of a taxed item through the edit's change event.
  auto& g = Item("valor_icms_nfe = NULL");
  g.DBEdit44Enter(nullptr);
  EXPECT_EQ(g.valor_icms_old, 0);
  // The value is copied for a taxed item, so the type has to be on the form before the
  // recomputation writes VALOR_ICMS_NFE.
  g.V_CodigoTipoTributacao = 1;
  Verifica(g, SoValorIcms);
  // 207 is 18% of 1150, although the item's base started at 0 and its switch was off.
  EXPECT_NEAR(Campo("VALOR_ICMS_DESTACADO_NFE"), 207, 1e-9);
}

// Clicks the same box on a hidden form and on a shown one. On the shown form the releases have to
// be cleared as well, because a released value is not recomputed and would keep the discount in
// it.
TEST_F(ItemTributacaoTest, LeavingTheNoteDiscountOutOfTheTaxesRecomputesEverythingOnAShownForm) {
  const char* liberadas =
      "tributacao_alterada_manual = 1, liberado_valor_icms_nfe = 1, liberado_valor_ipi_nfe = 1,"
      " liberado_valor_pis_nfe = 1, liberado_valor_cofins_nfe = 1, liberado_valor_iss = 1, libera_valor_desoneracao = "
      "1";
  // While the form is being filled (hidden) the box runs nothing.
  auto& f = Item(liberadas, "despesas_acessorias = 0, descontos = 100");
  f.cbNaoConsideraDesconto->SetChecked(true);
  f.cbNaoConsideraDescontoClick(f.cbNaoConsideraDesconto);
  EXPECT_EQ(Campo("BASE_CALCULO_ICMS"), 0);
  EXPECT_EQ(Campo("TRIBUTACAO_ALTERADA_MANUAL"), 1);
  Fecha();

  Reinicia();
  // AlteraRegistro opens the item itself, so Item is not used and its changes are written
  // directly. The text begins as a std::string so that the literals after it can be joined with +.
  server.exec(
      std::string("UPDATE norva_mat.item_entrada SET ") + liberadas + " WHERE sequencial_item_entrada = 1201;" +
      "UPDATE norva_mat.nota_entrada SET despesas_acessorias = 0, descontos = 100 WHERE sequencial_nota_entrada = 120");
  AbreNota(120);
  ASSERT_TRUE(Itens().Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(1201.0)));
  ui.OnForm(ItemForm)
      .Do([this](TForm& form) {
        auto& g = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(form);
        // The discount counts only while this edit is enabled. If it were disabled, the bases
        // would leave the discount out anyway and the box would have no effect to check.
        Detalhe().DBEdit8->SetEnabled(true);
        g.cbNaoConsideraDesconto->SetChecked(true);
        g.cbNaoConsideraDescontoClick(g.cbNaoConsideraDesconto);
        EXPECT_EQ(Campo("NAO_CONSIDERA_DESCONTO"), 1);
        for (const char* coluna : {"TRIBUTACAO_ALTERADA_MANUAL", "LIBERADO_VALOR_ICMS_NFE1", "LIBERADO_VALOR_IPI_NFE1",
                                   "LIBERADO_VALOR_PIS_NFE1", "LIBERADO_VALOR_COFINS_NFE1", "LIBERADO_VALOR_ISS1"})
          EXPECT_EQ(Campo(coluna), 0) << coluna;
        // Goods 1000 plus freight 50 make 1050, and 18% of that is 189; with the discount the base
        // would be 950. The ISS base has no freight in it and comes to 1000.
        EXPECT_NEAR(Campo("BASE_CALCULO_ICMS"), 1050, 1e-9);
        EXPECT_NEAR(Campo("VALOR_ICMS_NFE"), 189, 1e-9);
        EXPECT_NEAR(Campo("BASE_CALCULO_IPI"), 1050, 1e-9);
        EXPECT_NEAR(Campo("BASE_CALCULO_ISS"), 1000, 1e-9);
      })
      .Click("B_Sair");
  // Closing the changed item brings up this question during AlteraRegistro, so the answer has to
  // be scripted beforehand. With No the changes are not saved.
  ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
  ItemNovo().AlteraRegistro(Itens());
  ui.Verify();
  lista.reset();
}

}  // namespace
