// The NF-e 3.10 / CT-e 2.00 form: its screen, the header load of both kinds, the category
// step and the DE-PARA lookup where they differ from the newer form.
#include "xml_import/tests/importacao_v2_fixture.h"

using namespace xml_import_testing;

namespace {

// Each row of the item table as "description|value|CFOP DE|ICMS DE|IPI DE|material".
std::vector<std::string> Linhas(TMemoryData& t) {
  // Values are formatted with the decimal comma, so 100 reads "100,00". The walk leaves the table
  // sorted by id_item and past its last row, so a caller must move the cursor before reading
  // fields.
  std::vector<std::string> linhas;
  t.SortOnFields("id_item");
  for (t.First(); !t.Eof(); t.Next())
    linhas.push_back(t.FieldByName("ProdutoDescricao").AsString() + "|" +
                     FormatFloat("0.00", t.FieldByName("ProdutoValor").AsFloat()) + "|" +
                     t.FieldByName("CfopDe").AsString() + "|" + t.FieldByName("IcmsDe").AsString() + "|" +
                     t.FieldByName("IpiDe").AsString() + "|" + t.FieldByName("ProdutoPara").AsString());
  return linhas;
}

// The payable rows as "value/number/" + the column given (as text, a date as "dd/mm/yyyy").
std::vector<std::string> Pagaveis(TMemoryData& t, const char* terceira) {
  // Rows come in the table's own order, without sorting. An instalment reads "101,25/001/1" with
  // Sequencial as the third part.
  std::vector<std::string> titulos;
  for (t.First(); !t.Eof(); t.Next()) {
    // The field's type picks the format: a date gets a fixed pattern, and anything else its plain
    // text. A due date brings its own slashes, as in "57,75/4421/20/07/2015".
    const TField& f = t.FieldByName(terceira);
    titulos.push_back(FormatFloat("0.00", t.FieldByName("Valor").AsFloat()) + "/" +
                      t.FieldByName("NumeroDuplicata").AsString() + "/" +
                      (f.DataType() == ftDate ? FormatDateTime("dd/mm/yyyy", f.AsDateTime()) : f.AsString()));
  }
  return titulos;
}

TEST_F(ImportacaoV2Test, TheScreenHasNoSidePanelsAndSixBands) {
  // Loaded as an NF-e because the kind decides part of the screen; a CT-e hides the order list
  // that is checked here.
  TV2& f = CarregaV2(Documento(NFe310), "NFE");
  EXPECT_EQ(f.Caption(), "Importação de XML CTe 2.00 e NFe 3.10");
  EXPECT_EQ(f.Name(), "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo");
  EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V2_Novo, &f);
  EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo, nullptr) << "the newer form's reference is not this one";
  EXPECT_FALSE(f.pnTopoDireito->Visible());
  EXPECT_FALSE(f.cxGrid1->BandByCaption("ICMS ST")->Visible());
  // The columns exist and can be found by field name, but stay hidden; looking them up is
  // therefore valid while Visible is false.
  for (const char* campo : {"NotaRemessa", "QtdeCxPc", "ReducaoIcms"})
    EXPECT_FALSE(f.cxGrid1->ColumnByFieldName(campo)->Visible()) << campo;
  EXPECT_TRUE(f.Memo_OrdemCompra->Visible());
  EXPECT_FALSE(f.Memo_OrdemCompra->Enabled()) << "read-only for the clerk";
  EXPECT_EQ(f.B_LimpaOC->Hint(), "Limpar");
}

TEST_F(ImportacaoV2Test, TheNFeHeaderIsReadThroughThe310Binding) {
  TV2& f = CarregaV2(Documento(NFe310), "NFE");
  // The document kind is kept at namespace level and not in the form, so it is shared and a later
  // load can change it.
  EXPECT_EQ(U_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TipoDocumentoXML, "NFe");
  EXPECT_EQ(f.CNPJEmitente, "22904175000166");
  EXPECT_EQ(f.NumeroNota, "65432");
  EXPECT_EQ(f.Serie, "2");
  EXPECT_EQ(f.DataEmissao, EncodeDate(2015, 6, 18));
  // Header amounts stay text as the document writes them, with a decimal point, unlike the grid's
  // formatted values with a comma.
  EXPECT_EQ(f.ValorTotal, "202.50");
  EXPECT_EQ(f.TotalProdutos, "200.00");
  // The second volume's weights and species remain.
  EXPECT_EQ(f.PesoBruto, "42.250");
  EXPECT_EQ(f.PesoLiquido, "40.500");
  EXPECT_EQ(f.EspVol, "CAIXA");
  EXPECT_EQ(f.PlacaTransporte, "KAB1234");
  // The supplier's code is found from the issuer's CNPJ, which the document carries; the code
  // itself is the database's.
  EXPECT_DOUBLE_EQ(f.codFornec, 2004);
  // An NF-e gives the item grid 262, against 135 for a CT-e, which also shows the group of
  // referenced documents hidden here.
  EXPECT_EQ(f.cxGrid1->Height(), 262);
  EXPECT_TRUE(f.Label2->Visible());
  EXPECT_TRUE(f.B_OrdemCompra->Visible());
  EXPECT_FALSE(f.grpDocReferenciados->Visible());
  // No advance is offered (the supplier has open ones) and the instalments come whole.
  EXPECT_EQ(Pagaveis(f.RxMTitulos, "Sequencial"), (std::vector<std::string>{"101,25/001/1", "101,25/002/2"}));
}

TEST_F(ImportacaoV2Test, TheNFeLookupKeepsTheOrdersAndLeavesReductionAndIpiOut) {
  TV2& f = CarregaV2(Documento(NFe310), "NFE");
  // The item rows are built by the category step, so nothing below could be read after the load
  // alone.
  CategoriaV2(60001);
  TMemoryData& t = f.RxMemoryData;
  ASSERT_EQ(t.RecordCount(), 2);
  TMemoryData& o = f.RxMemoryOrdemCompra;
  ASSERT_EQ(o.RecordCount(), 2) << "one row per item that names it, repeated values included";
  for (o.First(); !o.Eof(); o.Next()) EXPECT_EQ(o.FieldByName("NUMERO_ORDEM_COMPRA").AsString(), "2023/1540");
  // Moves the cursor to this item; the expectations that follow read the current row.
  ASSERT_TRUE(t.Locate("ProdutoDe", Variant(std::string("AB-12"))));
  EXPECT_TRUE(t.FieldByName("ReducaoIcms").IsNull()) << "pRedBC is not read";
  // With the 5.00 of IPI included it would be 97.50. The tax keeps its own column, checked on the
  // next line.
  EXPECT_DOUBLE_EQ(t.FieldByName("ProdutoValorLiquido").AsFloat(), 92.50) << "the IPI is not added";
  EXPECT_DOUBLE_EQ(t.FieldByName("ValorIPI").AsFloat(), 5.00);
  EXPECT_EQ(t.FieldByName("IcmsDe").AsString(), "020");
  EXPECT_EQ(t.FieldByName("CfopPara").AsString(), "2101");
  // The learned PIS/COFINS situation of the category, without the company's default rates.
  EXPECT_EQ(t.FieldByName("CofinsPara").AsString(), "050");
  EXPECT_DOUBLE_EQ(t.FieldByName("AliquotaPis").AsFloat(), 1.65);
  EXPECT_EQ(t.FieldByName("AliquotaPis").DisplayFormat, ",00.00");
  // With 0 the stock quantity is the document's quantity times the unit's factor, as the
  // retornaQtd test shows.
  EXPECT_DOUBLE_EQ(f.calcula_qtd, 0);
}

TEST_F(ImportacaoV2Test, TheCTeHeaderReferencedDocumentsAndTitles) {
  TV2& f = CarregaV2(Documento(CTe200), "CTE");
  EXPECT_EQ(U_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TipoDocumentoXML, "CTe");
  // Despite its name, the field holds the access key of the CT-e itself when one is loaded.
  EXPECT_EQ(f.ChaveAcessoNFe, "52150605832016000184570010000044211442100019");
  EXPECT_EQ(f.NumeroNota, "4421");
  // 57 is the fiscal model number of a CT-e; the saved note carries "CTe" as its species instead.
  EXPECT_EQ(f.Especie, "57");
  EXPECT_EQ(f.valorServico, "115.50");
  EXPECT_EQ(f.PesoBruto, "0");
  EXPECT_EQ(f.PlacaTransporte, "");
  EXPECT_EQ(f.cxGrid1->Height(), 135);
  EXPECT_TRUE(f.pTituloPagar->Visible());
  // These controls serve purchase orders and the preview and are hidden for a CT-e. The list's
  // type is spelled out because the members are pointers to different control classes.
  for (TControl* c :
       std::initializer_list<TControl*>{f.Label2, f.Memo_OrdemCompra, f.B_OrdemCompra, f.B_LimpaOC, f.btnPreview})
    EXPECT_FALSE(c->Visible()) << c->Name();
  EXPECT_TRUE(f.grpDocReferenciados->Visible());
  // Paper notes by model; the key the firm never issued keeps only itself.
  TMemoryData& d = f.RxMemoryDocRelacionados;
  std::vector<std::string> documentos;
  // Read without sorting, so the expected list also fixes the order: the three paper notes first,
  // then the key. DisplayText gives an empty string for the key's missing date.
  for (d.First(); !d.Eof(); d.Next())
    documentos.push_back(d.FieldByName("especie").AsString() + "|" + d.FieldByName("Mod").AsString() + "|" +
                         d.FieldByName("Nota").AsString() + "|" + d.FieldByName("serie").AsString() + "|" +
                         d.FieldByName("DataEmissao").DisplayText() + "|" + d.FieldByName("chaveacesso").AsString());
  EXPECT_EQ(documentos,
            (std::vector<std::string>{"NF|01|1201|1|15/06/2015|", "NFP|4|88|2|16/06/2015|", "|55|77|3|17/06/2015|",
                                      "NFe|NFe||||52150699999999000199550010000000011000000019"}));
  // Each dup with its value and due date.
  EXPECT_EQ(Pagaveis(f.RxMTitulos, "DataVencimento"),
            (std::vector<std::string>{"57,75/4421/20/07/2015", "57,75/4421/19/08/2015"}));
}

TEST_F(ImportacaoV2Test, AnIssuedKeyIsCompletedFromTheFirmsOwnNotes) {
  // The note is stored under the very key the CT-e refers to, and before the load, because the
  // load itself completes the row; no category step is needed.
  server.exec(
      "INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, tipo_documento,"
      " sequencial_nota, especie, serie, numero_documento, data_emissao) VALUES (6501, 1,"
      " '52150699999999000199550010000000011000000019', 1, 6501, 'NFe', '1', 901, '2015-06-12')");
  TV2& f = CarregaV2(Documento(CTe200), "CTE");
  TMemoryData& d = f.RxMemoryDocRelacionados;
  // The referenced key is the last row, after the three paper notes.
  d.Last();
  // Number, series and day all come from the stored note; without that note the header test
  // expects them to be empty.
  EXPECT_EQ(d.FieldByName("Nota").AsString(), "901");
  EXPECT_EQ(d.FieldByName("serie").AsString(), "1");
  EXPECT_EQ(d.FieldByName("DataEmissao").AsDateTime(), EncodeDate(2015, 6, 12));
}

TEST_F(ImportacaoV2Test, EveryCTeComponentIsARowWithItsOwnParameters) {
  // The description is stored in lower case while the document says "PEDAGIO", so finding the row
  // shows that case does not matter. One component gets parameters and the other two do not, which
  // keeps their material empty.
  server.exec(
      "INSERT INTO norva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada,"
      " material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi,"
      " cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES"
      " (6501, 60001, 'pedagio', 1401, 'UN', '090', 0, '049', 0, '070', 0, 0)");
  TV2& f = CarregaV2(Documento(CTe200), "CTE");
  // The parameters belong to a category, so they can be found only when it is entered, after the
  // row above was inserted.
  CategoriaV2(60001);
  // The second row found its parameter row; the third has IpiDe "053", the work value the
  // first row left.
  EXPECT_EQ(Linhas(f.RxMemoryData),
            (std::vector<std::string>{"FRETE PESO|100,00|5353|00||", "PEDAGIO|12,50|5353|00||1401",
                                      "GRIS|3,00|5353|00|053|"}));
  f.RxMemoryData.SortOnFields("id_item");
  // Linhas left the cursor at the end, so the walk starts again to reach the second row, the one
  // with parameters.
  f.RxMemoryData.First();
  f.RxMemoryData.Next();
  EXPECT_EQ(f.RxMemoryData.FieldByName("IcmsPara").AsString(), "090");
  EXPECT_EQ(f.RxMemoryData.FieldByName("CofinsPara").AsString(), "070");
  EXPECT_DOUBLE_EQ(f.RxMemoryData.FieldByName("ProdutoValorLiquido").AsFloat(), 12.50);
}

TEST_F(ImportacaoV2Test, ACTeWithoutComponentsGivesTheFreightRow) {
  std::string xml = Documento(CTe200);
  // Cuts from the first component to the end of the block. The total in front of it stays, and
  // that is where the 115.50 of the replacement row comes from.
  const auto inicio = xml.find("<Comp>");
  xml.erase(inicio, xml.find("</vPrest>") - inicio);
  TV2& f = CarregaV2(xml, "CTE");
  CategoriaV2(60001);
  // One row named FRETE takes the whole service value and keeps the document's CFOP, so a CT-e
  // without components still has an item to import.
  EXPECT_EQ(Linhas(f.RxMemoryData), (std::vector<std::string>{"FRETE|115,50|5353|00||"}));
}

TEST_F(ImportacaoV2Test, TheCategoryIsLookedUpOnlyUntilTheItemsAreBuilt) {
  TV2& f = CarregaV2(Documento(NFe310), "NFE");
  ui.ExpectMessage(" - Categoria de entrada não cadastrada").WithCaption(".:: Informação ::.").Answer(mrOk);
  // The exit handler shows its box and raises EAbort, which would go unnoticed if only the box
  // were checked.
  EXPECT_THROW(CategoriaV2(69999), EAbort);
  EXPECT_TRUE(f.RxMemoryData.IsEmpty());
  // The remembered category stays 0 after the failure, so the attempt leaves no trace and the
  // valid category below can still build the rows.
  EXPECT_DOUBLE_EQ(f.old_Categoria, 0);
  CategoriaV2(60001);
  EXPECT_EQ(f.RxMemoryData.RecordCount(), 2);
  // A second category builds nothing again and asks nothing, even when it does not exist.
  CategoriaV2(69999);
  EXPECT_EQ(f.RxMemoryData.RecordCount(), 2);
  // The category in use stays 60001 although the edit now shows 69999; the field's text and the
  // loaded category can differ once the items exist.
  EXPECT_EQ(f.SeqCategoriaEntrada.AsFloat(), 60001);
  ui.Verify();
}

TEST_F(ImportacaoV2Test, AMissingIssuerIsABoxAndTheLoadStops) {
  ui.ExpectMessage("Entidade não cadastrada").WithCaption("Importação XML").Answer(mrOk);
  // The access key contains the issuer's CNPJ, so it is rebuilt after the replacement; otherwise
  // key and issuer would disagree and the load might stop for another reason.
  EXPECT_THROW(
      CarregaV2(ChaveRefeita(Documento(NFe310, {{"<CNPJ>22904175000166</CNPJ>", "<CNPJ>11111111000191</CNPJ>"}})),
                "NFE"),
      EAbort);
  // Read through v2 because the load threw before returning its reference; the form had already
  // been stored there. The grid's checks remain off after the stopped load.
  EXPECT_FALSE(v2->Confere);
  ui.Verify();
}

// A rule missing for the second item: its warning, the step's error dialog, the close
// request; every row is still built.
TEST_F(ImportacaoV2Test, AMissingIpiRuleWarnsAndAsksTheFormToClose) {
  // Ties the one IPI rule to a classification that only material 1403 is given here. The item
  // AB-12 resolves to it and finds its rule, while FITA-48 finds none.
  server.exec(
      "UPDATE norva.config_norva SET inicio_imposto_entrada_auto = DATE '2024-01-01';"
      "INSERT INTO norva_fis.classificacao_fiscal (id_classificacao_fiscal) VALUES (6501) ON CONFLICT DO NOTHING;"
      "UPDATE norva_mat.material SET id_classificacao_fiscal = 6501 WHERE codigo_material = 1403;"
      "UPDATE norva_fis.parametro_imp_ent_ipi SET id_classificacao_fiscal = 6501 WHERE id_parametro_imp_ent_ipi = "
      "6002");
  TV2& f = CarregaV2(Documento(NFe310), "NFE");
  f.edt_Data->SetDate(Date());
  // Turns the automatic taxes on before the category step, which is where the rules are looked up
  // for each row.
  f.edt_DataPropertiesEditValueChanged(f.edt_Data);
  ASSERT_TRUE(f.vImpostoEntradaAutomatico);
  // Two boxes in this order: the warning for the item, then the error dialog of the step that was
  // stopped by it. Both have to be queued before the category is entered.
  ui.ExpectMessageContaining("Não foi encontrado uma Regra de impostos de IPI para entrada desse produto")
      .OfType(mtWarning)
      .Answer(mrOk);
  ui.ExpectMessage("Ocorreu um erro ao buscar as Regras de Impostos de IPI: \rOperação abortada")
      .OfType(mtError)
      .Answer(mrOk);
  CategoriaV2(60001);
  ui.Verify();
  EXPECT_EQ(f.RxMemoryData.RecordCount(), 2);
  ASSERT_TRUE(f.RxMemoryData.Locate("ProdutoDe", Variant(std::string("AB-12"))));
  EXPECT_FALSE(f.RxMemoryData.FieldByName("id_parametro_imp_ent_IPI").IsNull()) << "the first item has its rule";
  // The row without a rule still exists with an empty IPI key, while its PIS/COFINS key is filled:
  // a stop in one tax step does not cancel the next.
  ASSERT_TRUE(f.RxMemoryData.Locate("ProdutoDe", Variant(std::string("FITA-48"))));
  EXPECT_TRUE(f.RxMemoryData.FieldByName("id_parametro_imp_ent_IPI").IsNull());
  EXPECT_FALSE(f.RxMemoryData.FieldByName("id_parametro_imp_ent_PISCOFINS").IsNull()) << "the next step ran";
  EXPECT_FALSE(f.Visible());
}

TEST_F(ImportacaoV2Test, TheStockQuantityFollowsTheCategorysRule) {
  // Gives the unit 'CX' a known factor of 12, replacing any factor the database already had for
  // it.
  server.exec(
      "INSERT INTO norva_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao)"
      " VALUES (1401, 'CX', 12) ON CONFLICT (codigo_material, codigo_unidade_medida) DO UPDATE SET fator_conversao = "
      "12");
  TV2& f = CarregaV2(Documento(NFe310), "NFE");
  struct Caso {
    double calcula, esperado;
  } casos[] = {{1, 7}, {0, 120}};
  // With calcula_qtd at 1 the third argument, 7, comes back unchanged. With 0 the quantity is
  // converted: 10 times the factor 12 is 120.
  for (const Caso& c : casos) {
    f.calcula_qtd = c.calcula;
    EXPECT_DOUBLE_EQ(f.retornaQtd(1401, 10, 7, "CX"), c.esperado) << c.calcula;
  }
  f.calcula_qtd = 0;
  // A unit without a conversion gives 0, not the original 10, so a caller cannot take the result
  // for an unconverted quantity.
  EXPECT_DOUBLE_EQ(f.retornaQtd(1401, 10, 7, "ZZ"), 0) << "no factor counts as 0";
}

}  // namespace

namespace {

// The grids' refusals are shown, titled by their subject, and the value is rejected.
TEST_F(ImportacaoV2Test, TheGridsRefusalsAreBoxes) {
  TV2& f = CarregaV2(Documento(NFe310), "NFE");
  // The item table must have rows before its fields can refuse a value; the titles are already
  // there from the load.
  CategoriaV2(60001);
  // The table is part of the case because the supplier belongs to the titles and the other columns
  // to the items. An empty title or mtCustom leaves that part of the box unchecked.
  struct Caso {
    TMemoryData* tabela;
    const char* campo;
    const char* valor;
    const char* texto;
    const char* titulo;
    TMsgDlgType tipo;
  } casos[] = {
      {&f.RxMemoryData, "IcmsPara", "999", " - ICMS inválido.", "ICMS", mtCustom},
      {&f.RxMemoryData, "IpiPara", "999", " - IPI inválido.", "IPI", mtCustom},
      {&f.RxMemoryData, "CofinsPara", "999", " - PIS/Cofins inválido.", "PIS/COFINS", mtCustom},
      {&f.RxMemoryData, "CfopPara", "2999", "CFOP Inválido, ou não cadastrado!", "", mtWarning},
      {&f.RxMTitulos, "Fornecedor", "999999", " - Fornecedor não existe!", "Títulos", mtCustom},
  };
  for (const Caso& c : casos) {
    TMemoryData& t = *c.tabela;
    t.First();
    // Kept before the edit, to show afterwards that a rejected value did not replace it.
    const std::string antes = t.FieldByName(c.campo).AsString();
    auto& esperada = ui.ExpectMessage(c.texto).Answer(mrOk);
    if (*c.titulo) esperada.WithCaption(c.titulo);
    if (c.tipo != mtCustom) esperada.OfType(c.tipo);
    t.Edit();
    // The refusal comes from assigning the field and not from posting the row, so the exception is
    // expected around the assignment.
    EXPECT_THROW(t.FieldByName(c.campo).SetAsString(c.valor), EAbort) << c.campo;
    // A validation keeps the previous value; the supplier's change event comes after it.
    if (std::string(c.campo) != "Fornecedor") {
      EXPECT_EQ(t.FieldByName(c.campo).AsString(), antes) << c.campo;
    }
    // Drops the open edit, so the refused value is not posted and the next case finds the table in
    // browse state.
    t.Cancel();
    ui.Verify();
  }
  // A blocked material: the box, the material cleared, no stop.
  TMemoryData& t = f.RxMemoryData;
  t.First();
  ui.ExpectMessage(" - Material não existe ou está bloqueado!").WithCaption("Material").Answer(mrOk);
  t.Edit();
  // Unlike the codes above, an unknown material does not throw: the assignment returns with the
  // field emptied. The row can then be posted, and it is the save that refuses an empty material.
  t.FieldByName("ProdutoPara").SetAsString("999999");
  EXPECT_EQ(t.FieldByName("ProdutoPara").AsString(), "");
  t.Post();
  ui.Verify();
}

TEST_F(ImportacaoV2Test, AnOrderShareLeavesTheIpiOut) {
  TV2& f = CarregaV2(Documento(NFe310), "NFE");
  CategoriaV2(60001);
  TMemoryData& t = f.RxMemoryData;
  t.First();
  t.Edit();
  // Written to the open row without a Post: the calculation reads the current row as it stands,
  // and Cancel below discards the figures.
  for (auto [campo, valor] : {std::pair{"ProdutoValor", 100.0},
                              {"DescontoItem", 10.0},
                              {"DespesasAcessorias", 2.0},
                              {"ValorFrete", 4.0},
                              {"ValorIPI", 5.0}})
    t.FieldByName(campo).SetAsFloat(valor);
  // The base is 100 - 10 + 2 + 4 = 96, and half of it is 48.00. Counting the IPI of 5 would give
  // 50.50.
  EXPECT_DOUBLE_EQ(f.ValorRateado(0.5), 48.00);
  t.Cancel();
}

}  // namespace

#include "platform/ui/keys.h"

namespace {

// A direct-application material picked with the button while the header lists two orders and
// no order row exists: the two lines become order rows.
TEST_F(ImportacaoV2Test, ThePickedDirectMaterialTakesTheListedOrders) {
  // Marked before the material is picked, because the pick copies the flag to the item, checked
  // near the end as AplicacaoDireta = 1.
  server.exec("UPDATE norva_mat.material SET aplicacao_direta = 1 WHERE codigo_material = 1403");
  TV2& f = CarregaV2(Documento(NFe310), "NFE");
  CategoriaV2(60001);
  // The load brought two order rows of its own; they are removed so that the two expected later
  // can only come from the list.
  f.RxMemoryOrdemCompra.EmptyTable();
  f.Memo_OrdemCompra->Lines().Clear();
  f.Memo_OrdemCompra->Lines().Add("2026/63001");
  f.Memo_OrdemCompra->Lines().Add("2026/63002");
  TDBGrid& g = *f.cxGrid1;
  // The grid's button works on the selected column, so the material column is chosen before the
  // click.
  g.SetSelectedIndex(g.ColumnByFieldName("ProdutoPara")->Index());
  ui.OnForm("F_PesquisaGlobal5")
      .Do([](TForm&) {
        // Puts the search form's query on code 1403, which is in its first column, so that B_OK
        // returns that material.
        TQuery& q = F_PesquisaGlobal5->Query;
        for (q.First(); !q.Eof() && q.Fields(0).AsString() != "1403";) q.Next();
      })
      .Click("B_OK");
  // Opens the search form and waits for it, so its script is prepared above; when this returns,
  // the material and its orders are already in place.
  g.ClickButton(0);
  ui.Verify();
  std::vector<std::string> ordens;
  TMemoryData& o = f.RxMemoryOrdemCompra;
  for (o.First(); !o.Eof(); o.Next()) ordens.push_back(o.FieldByName("NUMERO_ORDEM_COMPRA").AsString());
  EXPECT_EQ(ordens, (std::vector<std::string>{"2026/63001", "2026/63002"}));
  EXPECT_EQ(f.RxMemoryData.FieldByName("AplicacaoDireta").AsInteger(), 1);
  // "Limpar" empties the list and leaves the rows as they are.
  f.B_LimpaOCClick(f.B_LimpaOC);
  EXPECT_EQ(f.Memo_OrdemCompra->Lines().Count(), 0);
  EXPECT_EQ(o.RecordCount(), 2);
}

}  // namespace
