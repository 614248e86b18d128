// The item grid: the automatic-tax switch and its locks, CFOP lists and validation, column
// buttons and F3, material data, units and factor, tax situations, "% Redução", remittance
// notes and the cost distribution from purchase orders.
#include "xml_import/tests/importacao_fixture.h"

#include "core/rotinas_tela.h"

#include "platform/base/format.h"
#include "platform/ui/keys.h"

using namespace xml_import_testing;

namespace {

// The "% Redução" editor's validation of a typed text.
void ValidaReducao(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, std::string texto) {
  // The validator's error text and refusal flag are dropped here, so the tests using this helper
  // see a refusal only as an exception or as a message box. The text is taken by value, which lets
  // a literal such as "41,67" be handed on as a changeable string.
  std::string erro;
  bool recusado = false;
  f.cxGrid1DBBandedTableView1ReducaoIcmsPropertiesValidate(f.cxGrid1->ColumnByFieldName("ReducaoIcms"), texto, erro,
                                                           recusado);
}

// The PARA tax columns the switch locks, as "ro" / "rw".
std::string Travas(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f) {
  // Each column adds its mark with a space behind it, the last one too, so the strings compared
  // with this result must also end in a space.
  std::string texto;
  for (const char* campo : {"CfopPara", "IcmsPara", "AliquotaIcms", "IpiPara", "AliquotaIPI", "CofinsPara",
                            "AliquotaPis", "AliquotaCofins"})
    texto += f.cxGrid1->ColumnByFieldName(campo)->ReadOnly() ? "ro " : "rw ";
  return texto;
}

// The switch needs both dates, and the start date itself counts as inside the period. With a start
// of 10 December 2026, an entry on the 9th leaves taxes manual, while the 10th and 11th turn them
// on. The typed dates are day/month. The flag, the rules button and the eight column locks must
// change together.
TEST_F(ImportacaoXmlTest, TheAutomaticTaxSwitchFollowsTheEntryDate) {
  struct Caso {
    const char* inicio;   // CONFIG_NORVA.INICIO_IMPOSTO_ENTRADA_AUTO
    const char* entrada;  // the entry date typed
    bool automatico;
  } casos[] = {
      {"NULL", "10/12/2026", false},
      {"DATE '2026-12-10'", "", false},
      {"DATE '2026-12-10'", "09/12/2026", false},
      {"DATE '2026-12-10'", "10/12/2026", true},
      {"DATE '2026-12-10'", "11/12/2026", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.inicio) + " " + c.entrada);
    // The start goes into the SQL without quotes, so the same statement can take both NULL and a
    // DATE literal. It is written before the load, so each case begins with a form loaded under
    // its own setting.
    server.exec(std::string("UPDATE norva.config_norva SET inicio_imposto_entrada_auto = ") + c.inicio);
    TImportacao& f = Carrega(Documento(NFe), "NFE");
    f.edt_Data->SetText(c.entrada);
    // The change handler is called directly, after the text is set, because it must work from the
    // date just typed.
    f.edt_DataPropertiesEditValueChanged(f.edt_Data);
    EXPECT_EQ(f.vImpostoEntradaAutomatico, c.automatico);
    EXPECT_EQ(f.btnVisualizaRegrasImpostos->Visible(), c.automatico);
    EXPECT_EQ(Travas(f), c.automatico ? "ro ro ro ro ro ro ro ro " : "rw rw rw rw rw rw rw rw ");
  }
}

// The supplier's leading digit picks the digit of the company's own CFOP: 5 gives 1, 6 gives 2 and
// 7 gives 3. So 6102 must produce a filter on codes starting with 2. A supplier code that is
// already one of entry, such as 1102, gives no such rule and leaves ExisteRegraNFE false.
TEST_F(ImportacaoXmlTest, TheCFOPListFollowsTheSuppliersCFOP) {
  TImportacao& f = Carrega(Documento(NFe), "NFE");
  struct Caso {
    const char* de;
    const char* regra;  // the first digit the list asks for, empty: the state rule
  } casos[] = {{"5102", "1"}, {"6102", "2"}, {"7102", "3"}, {"1102", ""}};
  for (const Caso& c : casos) {
    // DefineRegraCFOP works from the item row, so each case brings its own row before the rule is
    // worked out.
    Item("X", 1, "UN", c.de);
    f.DefineRegraCFOP();
    EXPECT_EQ(f.ExisteRegraNFE, *c.regra != 0) << c.de;
    if (*c.regra) {
      EXPECT_NE(f.SQLRegraCFOPNFE.find(std::string("SUBSTR(CODIGO_NATUREZA_OPERACAO, 1,1) = '") + c.regra + "' "),
                std::string::npos);
    }
  }
}

// Two refusals with different texts are told apart here. With a supplier CFOP of 6101, the code
// 1102 has the wrong first digit and gets the long message about the direction. 2999 has the right
// digit but is not a registered code, so it gets the short one.
TEST_F(ImportacaoXmlTest, TheOwnCFOPIsCheckedAgainstTheDirection) {
  TImportacao& f = Carrega(Documento(NFe), "NFE");
  Item("AB-12", 10, "kg", "6101");
  TMemoryData& t = f.RxMemoryData;
  // A refusal may come from the assignment or from the post, so both sit inside the try. Cancel
  // then drops the half-made edit, and the next attempt starts from the last posted row.
  auto tenta = [&](const char* cfop) -> std::string {
    t.Edit();
    try {
      t.FieldByName("CfopPara").SetAsString(cfop);
      t.Post();
      return "ok";
    } catch (const Exception& e) {
      t.Cancel();
      return e.what();
    }
  };
  EXPECT_EQ(tenta("2101"), "ok");
  EXPECT_EQ(
      tenta("1102"),
      " - O CFOP informado 1102 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
      "utilização Fora do Estado! Por favor, verifique!");
  EXPECT_EQ(t.FieldByName("CfopPara").AsString(), "2101") << "the refused value leaves the former one";
  EXPECT_EQ(tenta("2999"), "CFOP Inválido, ou não cadastrado!");
  // A supplier CFOP of entry: the state rule (MT supplier, GO company: outside the state).
  Item("SODA-50", 10, "kg", "1102");
  // The same 1102 now gets the short message, because a supplier CFOP of entry sets no first-digit
  // rule and the state rule decides instead.
  EXPECT_EQ(tenta("1102"), "CFOP Inválido, ou não cadastrado!");
  EXPECT_EQ(tenta("2102"), "ok");
  // Before the load has finished nothing is checked.
  f.Confere = false;
  // 9999 begins with none of the digits accepted above, so it can be posted only because the check
  // does not run.
  EXPECT_EQ(tenta("9999"), "ok");
}

// The CT-e carries 5353, whose leading 5 would ask for a code starting with 1 in an NF-e. Here
// 1102 is refused and 2102 accepted, which shows that the states decide and not the document's own
// CFOP.
TEST_F(ImportacaoXmlTest, ACTeCFOPFollowsTheStatesUnlessTheCategoryIsAnException) {
  // The state is kept for the entity and for the supplier, and both are moved to MT before the
  // load so that they agree.
  server.exec(
      "UPDATE norva_ven.entidade SET uf = 'MT' WHERE id_entidade = 1003;"
      "UPDATE norva_mat.fornecedor SET uf = 'MT' WHERE codigo_fornecedor = 2003");
  TImportacao& f = Carrega(Documento(CTe), "CTE");
  Item("", 1, "", "5353");
  TMemoryData& t = f.RxMemoryData;
  auto tenta = [&](const char* cfop) -> std::string {
    t.Edit();
    try {
      t.FieldByName("CfopPara").SetAsString(cfop);
      t.Post();
      return "ok";
    } catch (const Exception& e) {
      t.Cancel();
      return e.what();
    }
  };
  EXPECT_NE(tenta("1102").find("Somente é permitido gravar CFOP de Entrada para utilização Fora do Estado"),
            std::string::npos);
  EXPECT_EQ(tenta("2102"), "ok");
  // An interstate-transport category with an exception for the company's state: any entry CFOP.
  server.exec(
      "INSERT INTO norva_mat.categoria_excecao_uf_cfop (sequencial_categoria_entrada, uf) VALUES (60002, 'GO')");
  // The category is chosen after its exception has been stored. The 1102 refused a few lines
  // earlier then passes, with the row and the states unchanged.
  Categoria(60002);
  EXPECT_EQ(tenta("1102"), "ok");
}

// The first half checks an NF-e with automatic taxes on, the second a CT-e with them off. The
// setting is changed before each load.
TEST_F(ImportacaoXmlTest, ButtonsAndF3RefuseUnderAutomaticTaxesAndInACTe) {
  server.exec("UPDATE norva.config_norva SET inicio_imposto_entrada_auto = DATE '2024-01-01'");
  TImportacao& f = Carrega(Documento(NFe), "NFE");
  f.edt_Data->SetText("10/12/2026");
  f.edt_DataPropertiesEditValueChanged(f.edt_Data);
  ASSERT_TRUE(f.vImpostoEntradaAutomatico);
  Item("AB-12", 10, "kg");
  // EAbort is the silent exception: the click is stopped without an error text of its own.
  for (int lista : {1, 2, 3, 4}) EXPECT_THROW(f.cxGrid1DBBandedTableView1PropertiesButtonClick(lista), EAbort);
  // F3 opens nothing in a tax column (an unexpected search form would fail the test).
  for (const char* campo : {"CfopPara", "IcmsPara", "CodigoAlmoxarifado"}) {
    f.cxGrid1->SetSelectedIndex(f.cxGrid1->ColumnByFieldName(campo)->Index());
    // The key is set again before each press, so a handler that clears it cannot make the next
    // press do nothing.
    Word tecla = VK_F3;
    f.cxGrid1->DefaultKeyDown(tecla, {});
  }
  // The material's button still opens its list.
  ui.OnForm("F_PesquisaGlobal5").Close();
  f.cxGrid1->SetSelectedIndex(f.cxGrid1->ColumnByFieldName("ProdutoPara")->Index());
  Word tecla = VK_F3;
  f.cxGrid1->DefaultKeyDown(tecla, {});
  ui.Verify();

  // A CT-e without automatic taxes: F3 only through the columns' own key.
  server.exec("UPDATE norva.config_norva SET inicio_imposto_entrada_auto = NULL");
  TImportacao& c = Carrega(Documento(CTe), "CTE");
  Item("", 1, "", "5353");
  // No form is expected yet, so F3 on the unit column must open nothing. The expectation
  // registered after this press belongs to the one on IcmsPara, where the search does open.
  c.cxGrid1->SetSelectedIndex(c.cxGrid1->ColumnByFieldName("UnidadeMaterial")->Index());
  tecla = VK_F3;
  c.cxGrid1->DefaultKeyDown(tecla, {});
  ui.OnForm("F_PesquisaGlobal5").Close();
  c.cxGrid1->SetSelectedIndex(c.cxGrid1->ColumnByFieldName("IcmsPara")->Index());
  tecla = VK_F3;
  c.cxGrid1->DefaultKeyDown(tecla, {});
  ui.Verify();
}

// The unit in the document picks the conversion, and the stock quantity is the document quantity
// times the factor. For 10 cx it is 10 x 12 = 120, for 10 kg it is 10 x 0.2 = 2, and PAR falls
// back to UN with factor 1. The purchase quantity stays 10 in all three cases.
TEST_F(ImportacaoXmlTest, TheMaterialBringsItsUnitOfEntryAndFactor) {
  TImportacao& f = Carrega(Documento(NFe), "NFE");
  f.Confere = true;
  TMemoryData& t = f.RxMemoryData;
  struct Caso {
    const char* unidadeDocumento;
    const char* esperado;  // unit of entry, stock unit, factor, stock quantity, purchase quantity
  } casos[] = {
      {"cx", "CX UN 12 120,000 10"},  // a conversion unit of the material
      {"kg", "KG UN 0,2 2,000 10"},
      {"PAR", "UN UN 1 10,000 10"},  // not one: the material's main unit
  };
  for (const Caso& c : casos) {
    Item("DAC-5L", 10, c.unidadeDocumento);
    t.Edit();
    t.FieldByName("ProdutoPara").SetAsString("1403");
    // Setting the material can itself end the edit, and a Post outside edit state would be out of
    // place, so the state is looked at first.
    if (t.State() == dsEdit) t.Post();
    EXPECT_EQ(t.FieldByName("UnidadeMaterial").AsString() + " " + t.FieldByName("UnidadeEstoque").AsString() + " " +
                  FormatFloat("0.###", t.FieldByName("FatorConversao").AsFloat()) + " " +
                  FormatFloat("0.000", t.FieldByName("QuantidadeConvertida").AsFloat()) + " " +
                  FormatFloat("0.###", t.FieldByName("QuantidadeCompra").AsFloat()),
              c.esperado)
        << c.unidadeDocumento;
    EXPECT_EQ(t.FieldByName("DescricaoProdutoPara").AsString(), "DETERGENTE ALCALINO CLORADO 5L");
    EXPECT_EQ(t.FieldByName("CodigoAlmoxarifado").AsInteger(), 1401);
    EXPECT_EQ(t.FieldByName("AplicacaoDireta").AsInteger(), 0);
  }
  // A cleared factor changes neither quantity.
  t.Edit();
  t.FieldByName("FatorConversao").Clear();
  t.Post();
  EXPECT_EQ(FormatFloat("0.000", t.FieldByName("QuantidadeConvertida").AsFloat()), "10,000");
  // A unit without conversion for the material is refused.
  t.Edit();
  // The inner handler checks the text and throws again, because EXPECT_THROW must still see the
  // exception. The refusal comes from the assignment itself, before any Post, so the row has to be
  // cancelled afterwards.
  EXPECT_THROW(
      {
        try {
          t.FieldByName("UnidadeMaterial").SetAsString("SC");
        } catch (const Exception& e) {
          EXPECT_STREQ(e.what(), "Unidade de Medida não cadastrada para este material!");
          throw;
        }
      },
      Exception);
  t.Cancel();
  // A blocked or unknown material is refused and cleared.
  t.Edit();
  EXPECT_THROW(
      {
        try {
          t.FieldByName("ProdutoPara").SetAsString("1406");
        } catch (const Exception& e) {
          EXPECT_STREQ(e.what(), "Material não existe ou está bloqueado!");
          throw;
        }
      },
      Exception);
  // This is read before Cancel, so the empty value comes from the refusal and not from undoing the
  // edit.
  EXPECT_EQ(t.FieldByName("ProdutoPara").AsString(), "");
  t.Cancel();
}

// The lookup refreshes more than the current row, so one blocked material must not spoil the
// others. Row 1 holds 1401 and loses its code and description, while row 2 holds 1403 and keeps
// its description.
TEST_F(ImportacaoXmlTest, ABlockedMaterialIsClearedWhileTheOtherRowsGoOn) {
  TImportacao& f = Carrega(Documento(NFe), "NFE");
  TMemoryData& t = f.RxMemoryData;
  Item("FACA", 2, "UN");
  Item("DAC-5L", 10, "cx");
  // Both mapped as the lookup maps them; then the knife's material is blocked.
  for (auto [linha, material] : {std::pair{1, "1401"}, std::pair{2, "1403"}}) {
    t.SetRecNo(linha);
    t.Edit();
    t.FieldByName("ProdutoPara").SetAsString(material);
    if (t.State() == dsEdit) t.Post();
  }
  // The material is blocked only after both rows are mapped, since assigning a material that is
  // already blocked would be refused at once.
  server.exec("UPDATE norva_mat.material SET situacao = 'B' WHERE codigo_material = 1401");
  t.First();
  ui.ExpectMessage("Material não existe ou está bloqueado!").WithCaption("Material");
  std::string texto = "1401", erro;
  bool recusado = false;
  f.cxGrid1DBBandedTableView1ProdutoParaPropertiesValidate(f.cxGrid1->ColumnByFieldName("ProdutoPara"), texto, erro,
                                                           recusado);
  ui.Verify();
  t.First();
  // A bare "|" means that both the code and the description are empty.
  EXPECT_EQ(t.FieldByName("ProdutoPara").AsString() + "|" + t.FieldByName("DescricaoProdutoPara").AsString(), "|");
  t.Next();
  EXPECT_EQ(t.FieldByName("DescricaoProdutoPara").AsString(), "DETERGENTE ALCALINO CLORADO 5L");
  // Unattended, the same is an error and no box shows.
  ModoMultiCTe = true;
  TSemInteracao lote;
  t.First();
  // Row 1 was cleared above, so it gets 1403 while that material is still allowed. Blocking it
  // afterwards makes the refresh itself meet the blocked material, and it must throw instead of
  // waiting for someone to close a box.
  t.Edit();
  t.FieldByName("ProdutoPara").SetAsString("1403");
  t.Post();
  server.exec("UPDATE norva_mat.material SET situacao = 'B' WHERE codigo_material = 1403");
  EXPECT_THROW(f.AtualizaDadosMateriais(), Exception);
}

// Each case runs on the row left by the ones before it: accepted values stay posted and refused
// ones are cancelled. The order therefore matters, as the rates checked after the loop come from
// the accepted CofinsPara 050.
TEST_F(ImportacaoXmlTest, TaxSituationsAreCheckedAndBringTheirRates) {
  TImportacao& f = Carrega(Documento(NFe), "NFE");
  Item("AB-12", 10, "kg");
  TMemoryData& t = f.RxMemoryData;
  struct Caso {
    const char* campo;
    const char* valor;
    const char* erro;
  } casos[] = {
      {"IcmsPara", "999", "ICMS inválido."},
      {"IcmsPara", "020", ""},
      {"IpiPara", "999", "IPI inválido."},
      {"IpiPara", "049", ""},
      {"CofinsPara", "999", "PIS/Cofins inválido."},
      {"CofinsPara", "050", ""},
      {"IpiPara", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " " + c.valor);
    // The former value is noted before the edit, because a refused assignment must leave it in the
    // field even before Cancel.
    const std::string antes = t.FieldByName(c.campo).AsString();
    t.Edit();
    try {
      t.FieldByName(c.campo).SetAsString(c.valor);
      t.Post();
      // This is reached only when nothing was thrown, so a case that expects an error text fails
      // here if its value is accepted.
      EXPECT_STREQ("", c.erro);
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), c.erro);
      EXPECT_EQ(t.FieldByName(c.campo).AsString(), antes);
      EXPECT_EQ(t.State(), dsEdit) << "the row stays in edit";
      t.Cancel();
    }
  }
  // The PIS/COFINS situation's default rates, and the net value as base.
  EXPECT_EQ(FormatFloat("0.00", t.FieldByName("AliquotaPis").AsFloat()) + " " +
                FormatFloat("0.00", t.FieldByName("AliquotaCofins").AsFloat()) + " " +
                FormatFloat("0.00", t.FieldByName("BaseCalculoPIS").AsFloat()),
            "1,65 7,60 100,00");
  // An NF-e's rates stay locked; a CT-e's follow the situation's taxation.
  EXPECT_TRUE(f.cxGrid1->ColumnByFieldName("AliquotaIcms")->ReadOnly());
  TImportacao& c = Carrega(Documento(CTe), "CTE");
  Item("", 1, "", "5353");
  TMemoryData& ct = c.RxMemoryData;
  ct.Edit();
  // The rate is typed before the situation, to show that 000 keeps it at 12 and leaves the column
  // open. Changing to 040 then sets the rate to zero and locks the column.
  ct.FieldByName("AliquotaIcms").SetAsFloat(12);
  ct.FieldByName("IcmsPara").SetAsString("000");
  ct.Post();
  EXPECT_FALSE(c.cxGrid1->ColumnByFieldName("AliquotaIcms")->ReadOnly());
  EXPECT_DOUBLE_EQ(ct.FieldByName("AliquotaIcms").AsFloat(), 12);
  ct.Edit();
  ct.FieldByName("IcmsPara").SetAsString("040");
  ct.Post();
  EXPECT_TRUE(c.cxGrid1->ColumnByFieldName("AliquotaIcms")->ReadOnly());
  EXPECT_DOUBLE_EQ(ct.FieldByName("AliquotaIcms").AsFloat(), 0);
}

// Three situations are tried in turn: 020 allows a reduction, 000 refuses it, and an empty one
// asks for the ICMS first. The two refusals have different texts.
TEST_F(ImportacaoXmlTest, ReductionNeedsASituationWithReduction) {
  TImportacao& f = Carrega(Documento(NFe), "NFE");
  Item("AB-12", 10, "kg");
  TMemoryData& t = f.RxMemoryData;
  t.Edit();
  t.FieldByName("IcmsPara").SetAsString("020");
  t.Post();
  EXPECT_NO_THROW(ValidaReducao(f, "41,67"));
  t.Edit();
  t.FieldByName("IcmsPara").SetAsString("000");
  // A reduction is stored on purpose, so that the check for null further on proves that the
  // refusal cleared it.
  t.FieldByName("ReducaoIcms").SetAsFloat(10);
  t.Post();
  ui.ExpectMessage("Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!").OfType(mtError);
  // The box has already told the user the reason, so the validator stops with the silent EAbort.
  // It also moves the selection to IcmsPara, the column that has to be corrected.
  EXPECT_THROW(ValidaReducao(f, "10"), EAbort);
  ui.Verify();
  // The field is read before Cancel, which would bring back the posted 10 if the clearing was
  // still part of an open edit.
  EXPECT_TRUE(t.FieldByName("ReducaoIcms").IsNull());
  EXPECT_EQ(f.cxGrid1->SelectedColumn()->FieldName(), "IcmsPara");
  t.Cancel();
  t.Edit();
  t.FieldByName("IcmsPara").SetAsString("");
  t.Post();
  ui.ExpectMessage("Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!");
  EXPECT_THROW(ValidaReducao(f, "10"), EAbort);
  ui.Verify();
  t.Cancel();
  // Unattended: the text as an error, no box.
  ModoMultiCTe = true;
  TSemInteracao lote;
  try {
    ValidaReducao(f, "10");
    FAIL();
  } catch (const EAbort&) {
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!");
  }
}

// The inserted rows form one chain from client 60001 through a note whose category has
// remessa_armazenagem set, down to an item of material 1403. The user types the note number, 7001,
// and the form stores the key, 60001. The two differ, so mixing them up would show. The date is
// relative, so the note is 30 days old whenever the test runs.
TEST_F(ImportacaoXmlTest, TheRemittanceNoteIsOneOfTheSuppliersStorageRemittances) {
  server.exec(
      "INSERT INTO norva_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES (60001, 1004, 'QUÍMICA');"
      "INSERT INTO norva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, remessa_armazenagem)"
      " VALUES (60001, 'REMESSA PARA ARMAZENAGEM', 1);"
      "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, nota_saida, data_saida, situacao, codigo_cliente,"
      " sequencial_categoria_pedido) VALUES (60001, 7001, current_date - 30, 'I', 60001, 60001);"
      "INSERT INTO norva_ven.produto (sequencial_produto, codigo_material) VALUES (60001, 1403);"
      "INSERT INTO norva_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, sequencial_produto)"
      " VALUES (60001, 60001, 60001)");
  TImportacao& f = Carrega(Documento(NFe), "NFE");
  Item("DAC-5L", 10, "UN");
  TMemoryData& t = f.RxMemoryData;
  t.Edit();
  t.FieldByName("ProdutoPara").SetAsString("1403");
  // Setting the material may have posted the row, so the edit is opened again before the note is
  // typed.
  if (t.State() != dsEdit) t.Edit();
  t.FieldByName("NotaRemessa").SetAsInteger(7001);
  t.Post();
  EXPECT_EQ(t.FieldByName("SequencialNotaSaida").AsInteger(), 60001);
  t.Edit();
  try {
    t.FieldByName("NotaRemessa").SetAsInteger(7002);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Nota Remessa inválido ou não localizada.");
  }
  // Still without Cancel: the refused 7002 has not replaced 7001. Clearing the number next must
  // also clear the stored key at once, before any post, or the row would keep pointing to a note
  // it no longer names.
  EXPECT_EQ(t.FieldByName("NotaRemessa").AsInteger(), 7001);
  t.FieldByName("NotaRemessa").Clear();
  EXPECT_TRUE(t.FieldByName("SequencialNotaSaida").IsNull());
  t.Cancel();
}

// The item's cost is split in proportion to the order items of the same material. Their totals of
// 600 and 400 give shares of 60 % and 40 %, and each share takes its account and cost object from
// the requisition behind its order item.
TEST_F(ImportacaoXmlTest, ADirectApplicationMaterialSharesItsCostByTheOrdersRequisitions) {
  // Order 2026/15 of the supplier: diesel (direct application) bought for two accounts, 600 and 400.
  server.exec(
      "INSERT INTO norva_ger.empenho (codigo_empenho, descricao, ativo) VALUES (60001, 'MANUTENÇÃO FROTA', 1),"
      " (60002, 'MANUTENÇÃO CALDEIRA', 1) ON CONFLICT DO NOTHING;"
      "INSERT INTO norva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (60001, 'CAMINHÃO 01', 1)"
      " ON CONFLICT DO NOTHING;"
      "INSERT INTO norva_mat.ordem_compra (numero_ordem_compra, ano_ordem_compra, codigo_empresa, codigo_fornecedor)"
      " VALUES (15, 2026, 1, 2004);"
      "INSERT INTO norva_mat.item_compra (id_item_compra, numero_ordem_compra, ano_ordem_compra, codigo_material,"
      " valor_total) VALUES (60001, 15, 2026, 1404, 600), (60002, 15, 2026, 1404, 400);"
      "INSERT INTO norva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, codigo_material, tipo,"
      " codigo_empenho, codigo_objeto_custo) VALUES (60001, 60001, 1404, 2, 60001, 60001),"
      " (60002, 60002, 1404, 2, 60002, NULL)");
  TImportacao& f = Carrega(Documento(NFe), "NFE");
  Item("DIESEL", 100, "LT");
  TMemoryData& t = f.RxMemoryData;
  t.Edit();
  t.FieldByName("ProdutoValor").SetAsFloat(1000.01);
  t.FieldByName("DescontoItem").SetAsFloat(10);
  t.FieldByName("ValorFrete").SetAsFloat(5);
  // The material is set before the order is added, so the distribution already has a row of
  // material 1404 to work for.
  t.FieldByName("ProdutoPara").SetAsString("1404");
  if (t.State() == dsEdit) t.Post();
  // As the order search adds it: its post writes the memo line.
  f.RxMemoryOrdemCompra.Append();
  f.RxMemoryOrdemCompra.FieldByName("ANO_ORDEM_COMPRA").SetAsFloat(2026);
  f.RxMemoryOrdemCompra.FieldByName("NUMERO_ORDEM_COMPRA").SetAsString("15");
  f.RxMemoryOrdemCompra.Post();
  f.AtualizaListaOrdensCompra();
  // The post has already written the line, so a count of 1 also shows that refreshing the list
  // does not write it twice.
  EXPECT_EQ(f.Memo_OrdemCompra->Lines().Count(), 1);
  EXPECT_EQ(f.Memo_OrdemCompra->Lines()[0], "2026/15");
  TMemoryData& d = f.RxMDistribuicaoCusto;
  // The count is asserted before the rows are walked, as the text below is built for exactly two.
  ASSERT_EQ(d.RecordCount(), 2);
  std::string linhas;
  for (d.First(); !d.Eof(); d.Next())
    linhas += d.FieldByName("CodigoContaContabil").AsString() + "/" + d.FieldByName("CodigoObjetoCusto").AsString() +
              "/" + FormatFloat("0.00", d.FieldByName("Valor").AsFloat()) + "/" +
              d.FieldByName("ProdutoPara").AsString() + " ";
  // 60 % and 40 % of 1000.01 - 10 + 5, each term to cents with halves to even.
  EXPECT_EQ(linhas, "60001/60001/597,01/1404 60002//398,00/1404 ");
  EXPECT_TRUE(f.GBDistribuicao->Visible());
  // Rows already there are left alone.
  f.DistribuiCustoOrdemCompra("1404");
  EXPECT_EQ(d.RecordCount(), 2);
}

}  // namespace

namespace {

// A star marks a highlighted band in the joined text, so captions, order and highlighting are
// compared at once. The footer adds the net values of both items, 100,00 and 50,00.
TEST_F(ImportacaoXmlTest, TheItemGridHasItsBandsEditorsAndFooter) {
  TImportacao& f = Carrega(Documento(NFe), "NFE");
  TDBGrid& g = *f.cxGrid1;
  std::string bandas;
  for (int i = 0; i < g.BandCount(); ++i)
    bandas += g.Bands(i)->Caption() + (g.Bands(i)->Highlighted() ? "*" : "") + "|";
  EXPECT_EQ(bandas, "Itens|Material*|CFOP|ICMS|ICMS ST|IPI|PIS/COFINS|");
  EXPECT_EQ(g.ColumnByFieldName("CfopPara")->Band()->Caption(), "CFOP");
  EXPECT_TRUE(g.ColumnByFieldName("DescricaoProdutoPara")->Highlighted());
  Item("AB-12", 10, "kg");
  Item("SODA-50", 5, "kg");
  EXPECT_EQ(g.ColumnByFieldName("ProdutoValorLiquido")->FooterText(), "150,00");

  // The grouping box: empty reads unchecked; a tick stores "True".
  g.SetSelectedIndex(g.ColumnByFieldName("AgruparMaterial")->Index());
  EXPECT_FALSE(g.ColumnByFieldName("AgruparMaterial")->Checked());
  g.ToggleCheck();
  // The box is backed by a text field, so the stored value is the word "True" and not a number or
  // a boolean.
  EXPECT_EQ(f.RxMemoryData.FieldByName("AgruparMaterial").AsString(), "True");

  // The retained-ST format: the three rows of its list.
  TColumn* formato = g.ColumnByFieldName("FORMATO_ICMS_ST_RETIDO");
  const std::vector<std::string> itens = formato->DropDownItems();
  ASSERT_EQ(itens.size(), 3u);
  EXPECT_EQ(itens[1], "ICMS Retido por ST");
  g.SetSelectedIndex(formato->Index());
  // The item is chosen by its caption, but the field receives its number, 2.
  g.ChooseItem("ICMS/ST Apurado no Momento da Entrada no Estabelecimento");
  EXPECT_EQ(f.RxMemoryData.FieldByName("FORMATO_ICMS_ST_RETIDO").AsInteger(), 2);

  // The payables' footer.
  EXPECT_EQ(f.cxGrid2->ColumnByFieldName("Valor")->FooterText(), "11.814,22");
}

}  // namespace

namespace {

// Picks the row whose first column is `codigo` in the open search dialog.
std::function<void(TForm&)> Escolhe(std::string codigo) {
  // The code is captured by value because the function runs later, when the dialog opens, and by
  // then the caller's string may be gone.
  return [codigo](TForm&) {
    TQuery& q = F_PesquisaGlobal5->Query;
    bool achou = false;
    for (q.First(); !q.Eof() && !achou; q.Next())
      if (q.Fields(0).AsString() == codigo) achou = true;
    // The loop's Next runs once more after the match, before achou is tested. With a match on row
    // 2 the cursor is already on row 3, so Prior brings it back.
    if (achou) q.Prior();
    // ASSERT_TRUE leaves only this lambda, so the calling test goes on after a failed pick.
    ASSERT_TRUE(achou) << codigo;
  };
}

// Each search is scripted before the key or click that opens it, and Verify follows before the
// results are read. The steps build on each other, as the unit search needs the material chosen
// before it.
TEST_F(ImportacaoXmlTest, TheSearchesFillTheCategoryTheMaterialAndItsUnit) {
  TImportacao& f = Carrega(Documento(NFe), "NFE");
  ui.OnForm("F_PesquisaGlobal5").Do(Escolhe("60001")).Click("B_OK");
  Word f3 = VK_F3;
  f.edt_CategoriaEntradaKeyDown(f.edt_CategoriaEntrada, f3, {});
  ui.Verify();
  EXPECT_EQ(f.edt_CategoriaEntrada->Text(), "60001");
  EXPECT_EQ(f.lblCategoria->Caption(), "COMPRA DE PRODUTOS QUÍMICOS (XML)");
  EXPECT_DOUBLE_EQ(f.old_Categoria, 60001);

  Item("DAC-5L", 10, "PAR");
  TDBGrid& g = *f.cxGrid1;
  // ClickButton acts on the selected column, so the column must be selected first.
  g.SetSelectedIndex(g.ColumnByFieldName("ProdutoPara")->Index());
  ui.OnForm("F_PesquisaGlobal5").Do(Escolhe("1403")).Click("B_OK");
  g.ClickButton(0);
  ui.Verify();
  TMemoryData& t = f.RxMemoryData;
  // PAR is no conversion unit of this material, so the row starts with its main unit, UN. Picking
  // CX later changes the factor to 12 and the quantity to 10 x 12 = 120.
  EXPECT_EQ(t.FieldByName("ProdutoPara").AsString() + " " + t.FieldByName("UnidadeMaterial").AsString(), "1403 UN");
  // Material 1403 is not one of direct application, so the cost distribution stays hidden.
  EXPECT_FALSE(f.GBDistribuicao->Visible());

  g.SetSelectedIndex(g.ColumnByFieldName("UnidadeMaterial")->Index());
  ui.OnForm("F_PesquisaGlobal5").Do(Escolhe("CX")).Click("B_OK");
  g.ClickButton(0);
  ui.Verify();
  EXPECT_EQ(t.FieldByName("UnidadeMaterial").AsString() + " " +
                FormatFloat("0", t.FieldByName("FatorConversao").AsFloat()) + " " +
                FormatFloat("0.000", t.FieldByName("QuantidadeConvertida").AsFloat()),
            "CX 12 120,000");
  // The test never posts the row itself, so browse state shows that the search has already saved
  // the chosen unit.
  EXPECT_EQ(t.State(), dsBrowse);
}

}  // namespace
