// The NF-e 3.10 / CT-e 2.00 form's save: its boxes and stops, the header and items as this
// form writes them, the learned conversions, and the transaction.
#include "xml_import/tests/importacao_v2_fixture.h"

#include "xml_import/entradas_importacao.h"

#include "core/call_registry.h"
#include "core/rotinas_tela.h"

#include <functional>

using namespace xml_import_testing;

namespace {

// Counts the notes stored under the fixture NF-e's own number, so "0" after a refused save means
// no header stayed behind. Notes saved through OutraNota carry other numbers and are not counted
// here.
constexpr const char* kNotaNFe = "SELECT count(*) FROM norva_mat.nota_entrada WHERE nota_entrada = '65432'";

// Runs muda on the rows from first to last, with an Edit and a Post around each call. The callback
// must leave the cursor where it is, because Next starts from the current row; it may call Edit
// again, as MesmoMaterial does.
void EditaLinhas(TMemoryData& t, const std::function<void(TMemoryData&)>& muda) {
  for (t.First(); !t.Eof(); t.Next()) {
    t.Edit();
    muda(t);
    t.Post();
  }
}

// Adds what the save cases share: two rows merged onto one material, the expected success box, and
// fresh note numbers. numero_ links the last two, so the box Sucesso waits for names the note
// OutraNota last produced.
class GravacaoV2Test : public ImportacaoV2Test {
protected:
  // Both rows on material 1403 in its warehouse, bought without a direct-application order, so
  // that they make one item.
  void MesmoMaterial(double qtde1, double qtde2) {
    // Works on the form held in v2, so CarregaV2 or ProntaV2 must have run and the category step
    // must have built the rows.
    TMemoryData& t = v2->RxMemoryData;
    int i = 0;
    EditaLinhas(t, [&](TMemoryData& l) {
      // The material goes in first and the row is put in edit again, as ProntaV2 also does. The
      // columns written after it then hold these values whatever the material's change did to the
      // row.
      l.FieldByName("ProdutoPara").SetAsString("1403");
      l.Edit();
      l.FieldByName("CodigoAlmoxarifado").SetAsFloat(1403);
      l.FieldByName("AplicacaoDireta").SetAsInteger(0);
      l.FieldByName("AgruparMaterial").SetAsString("False");
      // The first row visited takes qtde1 and a later one qtde2; with 10 and 5 the grouped item is
      // expected to hold 15.
      l.FieldByName("QuantidadeConvertida").SetAsFloat(i++ == 0 ? qtde1 : qtde2);
    });
  }
  // Call it before GravarV2, since the box appears inside the save and must already be expected by
  // then. It names numero_, so the CT-e cases, whose note is 4421, state their box themselves.
  void Sucesso() {
    ui.ExpectMessage("Documento " + numero_ + " - Dados Importados com sucesso.")
        .WithCaption("Informação")
        .Answer(mrOk);
  }
  // The demo NF-e under a number of its own (each saved case writes one note).
  std::string OutraNota() {
    // The counter goes up before it is used, so the first note is 70001 and the next 70002.
    // numero_ is set before the document is renumbered, which keeps the XML and the success box on
    // the same number.
    numero_ = std::to_string(70000 + ++notas_);
    return Renumerado(Documento(NFe310), numero_);
  }
  // Starts as the number the fixture NF-e carries, for the cases that save it without renumbering.
  std::string numero_ = "65432";
  int notas_ = 0;
};

// Refusals before the transaction are a box and a silent stop; from the row checks on, a box
// or dialog and then the save's own text around the stop. Nothing is written either way.
TEST_F(GravacaoV2Test, RefusalsShowTheirBoxAndWriteNothing) {
  // One refusal: prepara spoils a form that would otherwise save, then come the box's text, title
  // and kind, and last the string GravarV2 must return. "<parada>" there stands for a bare EAbort.
  struct Caso {
    std::function<void(TV2&)> prepara;
    const char* texto;
    const char* titulo;
    TMsgDlgType tipo;
    const char* fim;
  } casos[] = {
      {[](TV2& f) { f.edt_Data->SetText(""); }, " - Operação não realizada! Data Entrada deve ser informada",
       ".:: Informação ::.", mtCustom, "<parada>"},
      {[](TV2& f) { f.edt_DataEmi->SetDate(Date() + 1); },
       " - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.",
       ".:: Informação ::.", mtCustom, "<parada>"},
      {[](TV2& f) {
         // Undoes the material that ProntaV2 filled in, on every row, so the row check meets an
         // empty PARA column.
         EditaLinhas(f.RxMemoryData, [](TMemoryData& t) { t.FieldByName("ProdutoPara").SetAsString(""); });
       },
       " - Existe campo Para do produto que deve ser informado.", "informação", mtCustom,
       "Importação não realizada!\r\rOperação abortada"},
      {[](TV2& f) {
         // An entry CFOP beginning with 1 belongs to operations inside the state and one beginning
         // with 2 to those from another state. This supplier is outside GO, so 1102 has the wrong
         // first digit although it is a real code.
         EditaLinhas(f.RxMemoryData, [](TMemoryData& t) { t.FieldByName("CfopPara").SetAsString("1102"); });
       },
       "O CFOP informado 1102 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
       "utilização Fora do Estado! Por favor, verifique!",
       "", mtWarning, "Importação não realizada!\r\rOperação abortada"},
      {[](TV2& f) {
         EditaLinhas(f.RxMemoryData, [](TMemoryData& t) {
           // With a CFOP DE beginning with 5, an operation inside the state, a PARA beginning with
           // 1 fits. That leaves the three digits of 110 as the thing wrong with the row.
           t.FieldByName("CfopDe").SetAsString("5102");
           t.FieldByName("CfopPara").SetAsString("110");
         });
       },
       " - O Campo CFOP Para 110 não pode ser menor que 4 dígitos.", "", mtWarning,
       "Importação não realizada!\r\rOperação abortada"},
      {[](TV2& f) {
         f.RxMTitulos.First();
         f.RxMTitulos.Edit();
         f.RxMTitulos.FieldByName("Valor").SetAsFloat(102.00);  // 203.25 against 202.50
         f.RxMTitulos.Post();
       },
       " - Valor dos Títulos não confere com os itens da nota.", "Informação", mtCustom,
       "Importação não realizada!\r\rOperação abortada"},
      {[](TV2& f) {
         // SetText alone does not run the exit handler, so the category query still stands on
         // 60001 after this; the loop below reopens it for 60003.
         f.edt_CategoriaEntrada->SetText("60003");  // a return: the supplier is no customer
       },
       " - Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.", "Informação", mtCustom,
       "Importação não realizada!\r\rOperação abortada"},
  };
  for (auto& c : casos) {
    // The old form is freed before ProntaV2 makes the next one. Without this, the assignment in
    // CarregaV2 would build the new form while the old one still existed.
    v2.reset();
    TV2& f = ProntaV2();
    // The grid's own checks are not what this test is about.
    f.Confere = false;
    // Runs with Confere off, since ProntaV2 hands the form back with it on and a bad value could
    // then be stopped at the grid instead of reaching the save.
    c.prepara(f);
    f.Confere = true;
    // Holds for the return case alone, picked by the word in its text. Its category must be loaded
    // by hand: once the items are built, the exit handler no longer looks a category up.
    if (std::string(c.fim) != "<parada>" && std::string(c.texto).find("devolução") != std::string::npos) {
      v2->q_CategoriaEntrada.Close();
      // The parameter is set between Close and Open because the query reads it when it opens.
      v2->q_CategoriaEntrada.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsFloat(60003);
      v2->q_CategoriaEntrada.Open();
    }
    // Queued ahead of the save, which raises the box before it returns. The reference lets the
    // next two lines narrow this same expectation.
    auto& esperada = ui.ExpectMessage(c.texto).Answer(mrOk);
    // An empty title, or mtCustom as the kind, means that part of the box is left unchecked; the
    // two CFOP cases, for example, do not test the caption.
    if (*c.titulo) esperada.WithCaption(c.titulo);
    if (c.tipo != mtCustom) esperada.OfType(c.tipo);
    EXPECT_EQ(GravarV2(), c.fim) << c.texto;
    // Verified inside the loop, so a box that did not appear is reported with its own case and not
    // carried into the next one.
    ui.Verify();
    EXPECT_EQ(Valor(kNotaNFe), "0") << c.texto;
  }
}

// Covers the part of the emission date refusal that the table above cannot see, because there the
// form is not shown.
TEST_F(GravacaoV2Test, TheEmissionDateBoxPutsTheFocusOnItsField) {
  TV2& f = ProntaV2();
  // A control can take the focus only on a visible form, so this case shows it before saving.
  f.Show();
  // A disabled field cannot receive the focus, so the field is enabled explicitly before the check
  // tries to move there.
  f.edt_DataEmi->SetEnabled(true);
  f.edt_DataEmi->SetDate(Date() + 1);
  ui.ExpectMessageContaining("Data Emissão não pode ser superior").Answer(mrOk);
  EXPECT_EQ(GravarV2(), "<parada>");
  EXPECT_EQ(f.ActiveControl(), f.edt_DataEmi);
}

// The components of this CT-e carry CFOP 5353, an operation inside the state. ProntaV2 fills 1353
// for them, and replacing it with 2353 breaks the first-digit rule in the opposite direction to
// the NF-e case.
TEST_F(GravacaoV2Test, TheCTeRowsAreUnderTheSameDigitRule) {
  TV2& f = ProntaV2(Documento(CTe200), "CTE");
  f.Confere = false;
  EditaLinhas(f.RxMemoryData, [](TMemoryData& t) { t.FieldByName("CfopPara").SetAsString("2353"); });
  f.Confere = true;
  ui.ExpectMessageContaining("Dentro do Estado").OfType(mtWarning).Answer(mrOk);
  EXPECT_EQ(GravarV2(), "Importação não realizada!\r\rOperação abortada");
}

// The instalments add up to 100.85 + 101.25 = 202.10 in the first case and 101.75 + 101.25 =
// 203.00 in the second, against a note of 202.50. Rounding halves up would turn the note into 203
// and swap both answers.
TEST_F(GravacaoV2Test, TitlesAndDistributionCompareInWholeUnits) {
  struct Caso {
    double titulo1;  // the second instalment stays 101.25
    bool aceita;
  } casos[] = {{100.85, true} /* 202.10 against 202.50: both 202 */, {101.75, false} /* 203.00 */};
  for (const Caso& c : casos) {
    v2.reset();
    // An accepted save can leave this supplier's material link behind, so it is removed and each
    // pass starts from the same state.
    server.exec("DELETE FROM norva_mat.material_fornecedor WHERE codigo_fornecedor = 2004 AND codigo_material = 1401");
    TV2& f = ProntaV2(OutraNota());
    f.RxMTitulos.First();
    f.RxMTitulos.Edit();
    f.RxMTitulos.FieldByName("Valor").SetAsFloat(c.titulo1);
    f.RxMTitulos.Post();
    // The expected box depends on the case: the success box naming this pass's number, or the
    // refusal about the titles.
    if (c.aceita)
      Sucesso();
    else
      ui.ExpectMessage(" - Valor dos Títulos não confere com os itens da nota.").Answer(mrOk);
    // An empty string means the note was saved. The text of a refusal is not compared here, since
    // its box has already been described.
    EXPECT_EQ(GravarV2().empty(), c.aceita) << c.titulo1;
    ui.Verify();
  }
}

// The two rows are worth 50.20 + 49.70 = 99.90. A distribution of 100.00 is accepted and one of
// 98.00 refused. Dropping the decimals would leave 99 and refuse the first case too, while
// rounding halves to even fits both this test and the titles' one.
TEST_F(GravacaoV2Test, ARunOfDirectApplicationRowsMatchesItsDistribution) {
  struct Caso {
    double distribuido;
    bool aceita;
  } casos[] = {{100.00, true}, {98.00, false}};
  for (const Caso& c : casos) {
    v2.reset();
    TV2& f = ProntaV2(OutraNota());
    // Comes before the edit below because it sets AplicacaoDireta to 0; in the opposite order the
    // rows would no longer be direct applications.
    MesmoMaterial(10, 5);
    int i = 0;
    EditaLinhas(f.RxMemoryData, [&](TMemoryData& t) {
      t.FieldByName("AplicacaoDireta").SetAsInteger(1);
      t.FieldByName("ProdutoValorLiquido").SetAsFloat(i++ == 0 ? 50.20 : 49.70);
    });
    // One distribution row stands for both items: they are matched through the material in
    // ProdutoPara, which is also the item the refusal names.
    TMemoryData& d = f.RxMDistribuicaoCusto;
    d.Append();
    d.FieldByName("ProdutoPara").SetAsString("1403");
    d.FieldByName("Valor").SetAsFloat(c.distribuido);
    d.Post();
    if (c.aceita)
      Sucesso();
    else
      ui.ExpectMessage("Valor da Distribuição Financeira não confere com os itens da nota. Item:1403")
          .OfType(mtWarning)
          .Answer(mrOk);
    EXPECT_EQ(GravarV2().empty(), c.aceita) << c.distribuido;
    ui.Verify();
  }
}

TEST_F(GravacaoV2Test, TheNFeNoteAndItsGroupedItem) {
  // Fixes the starting point of the unit checks further down: 1401 holds a default 'UN' at factor
  // 3 and 1403 has no 'kg'. The upsert gives the same result whether or not the row already
  // existed.
  server.exec(
      "INSERT INTO norva_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao,"
      " unidade_default) VALUES (1401, 'UN', 3, 1) ON CONFLICT (codigo_material, codigo_unidade_medida)"
      " DO UPDATE SET fator_conversao = 3, unidade_default = 1;"
      "DELETE FROM norva_mat.conversao_unidade WHERE codigo_material = 1403 AND codigo_unidade_medida = 'kg'");
  // A document past 5000 characters.
  TV2& f = ProntaV2(Documento(
      NFe310, {{"</infNFe>", "<infAdic><infCpl>" + std::string(1200, 'X') + "</infCpl></infAdic></infNFe>"}}));
  MesmoMaterial(10, 5);
  EditaLinhas(f.RxMemoryData, [](TMemoryData& t) {
    // Tells the rows apart by the supplier's product code and not by position, so the result does
    // not depend on the table's order.
    const bool primeira = t.FieldByName("ProdutoDe").AsString() == "AB-12";
    // This is the factor the missing 'kg' conversion must be learned with, read back below as
    // 2.000000.
    t.FieldByName("FatorConversao").SetAsFloat(2);
    t.FieldByName("QuantidadeConvertida").SetAsFloat(primeira ? 10 : 5);
    t.FieldByName("ReducaoIcms").SetAsFloat(20);
    t.FieldByName("IcmsPara").SetAsString("090");
    t.FieldByName("UnidadeMedida").SetAsString(primeira ? "kg" : "UN");
  });
  Sucesso();
  // An assertion that ends the test, because the queries below mean nothing when the note was not
  // written.
  ASSERT_EQ(GravarV2(), "");
  // The goods total goes to total_produtos and the service value stays 0.00, the reverse of what a
  // CT-e gets. Weights and species are those of the document's last volume.
  EXPECT_EQ(Valor("SELECT concat_ws('|', total_produtos, valor_servico, peso_bruto, peso_liquido, especie_volumes,"
                  " placa_veiculo) FROM norva_mat.nota_entrada WHERE nota_entrada = '65432'"),
            "200.00|0.00|42.250|40.500|CAIXA|KAB1234");
  // A count of 1 shows that both rows became one item, and the quantity is 10 + 5 = 15. With a
  // single item, max simply returns that item's own value.
  EXPECT_EQ(Valor("SELECT concat_ws('|', count(*), sum(quantidade), sum(quantidade_conversao), max(reducao_icms),"
                  " max(situacao_tributaria_icms), max(destaca_ipi_base_calculo_icms))"
                  " FROM norva_mat.item_entrada i JOIN norva_mat.nota_entrada n USING (sequencial_nota_entrada)"
                  " WHERE n.nota_entrada = '65432'"),
            "1|15.0000|15.0000|20.0000|090|0");
  // The document's units as held: a missing one learned, a default one left alone.
  EXPECT_EQ(Valor("SELECT concat_ws('|', fator_conversao, unidade_default) FROM norva_mat.conversao_unidade"
                  " WHERE codigo_material = 1403 AND codigo_unidade_medida = 'kg'"),
            "2.000000|0");
  EXPECT_EQ(Valor("SELECT fator_conversao FROM norva_mat.conversao_unidade WHERE codigo_material = 1401"
                  " AND codigo_unidade_medida = 'UN'"),
            "3.000000");
  // The document's two instalments of 101.25 become two payable titles linked to the note.
  EXPECT_EQ(Valor("SELECT count(*) FROM norva_fin.titulo_pagar t JOIN norva_mat.nota_entrada n USING"
                  " (sequencial_nota_entrada) WHERE n.nota_entrada = '65432'"),
            "2");
  EXPECT_EQ(Valor("SELECT length(arquivo_xml) > 5000 FROM norva_mat.nota_entrada WHERE nota_entrada = '65432'"), "t")
      << "stored whole, past 5000 characters";
  EXPECT_TRUE(NotaImportadaXML);
}

// Uses 60001, the same category as the NF-e cases, so the different header comes from the kind of
// document. The value 115.50 is 100.00 + 12.50 + 3.00, the three components.
TEST_F(GravacaoV2Test, ACTeIsAServiceWithoutWeightsWhateverItsCategory) {
  TV2& f = ProntaV2(Documento(CTe200), "CTE");
  EXPECT_EQ(f.RxMemoryData.RecordCount(), 3);
  ui.ExpectMessage("Documento 4421 - Dados Importados com sucesso.").Answer(mrOk);
  ASSERT_EQ(GravarV2(), "");
  EXPECT_EQ(Valor("SELECT concat_ws('|', total_produtos, valor_servico, peso_bruto, peso_liquido, especie)"
                  " FROM norva_mat.nota_entrada WHERE nota_entrada = '4421'"),
            "0.00|115.50|0.000|0.000|CTe");
  // Ordered by due date because string_agg otherwise promises no order. The two halves of 57.75
  // add up to the service value.
  EXPECT_EQ(Valor("SELECT string_agg(valor::text, ';' ORDER BY data_vencimento) FROM norva_fin.titulo_pagar t"
                  " JOIN norva_mat.nota_entrada n USING (sequencial_nota_entrada) WHERE n.nota_entrada = '4421'"),
            "57.75;57.75");
}

// The CT-e's paper notes keep their issue days: a producer's note is found by its day (and
// number, series and value), a note nobody holds is kept with its own day.
TEST_F(GravacaoV2Test, TheCTesPaperNotesAreKeptWithTheirIssueDays) {
  // Both changes precede the load. The added producer note repeats number 88 and series 2 of the
  // paper note, so a search that ignored the issue day could pick 6602 instead of 85601.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET relacionar_documentos = 1 WHERE sequencial_categoria_entrada = "
      "60001;"
      // The demo's producer invoice 85601 is the paper note's (16/06/2015); this one is a day later.
      "INSERT INTO norva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, especie, numero_nota_fiscal_produtor,"
      " serie, data_emissao, valor_total) VALUES (6602, 'NFP', 88, '2', '2015-06-17', 12000)");
  ProntaV2(Documento(CTe200), "CTE");
  ui.ExpectMessage("Documento 4421 - Dados Importados com sucesso.").Answer(mrOk);
  ASSERT_EQ(GravarV2(), "");
  // concat_ws leaves NULL columns out, which is why the second entry is so short: the producer's
  // note is stored as a reference to 85601, without number, series or day of its own. The first
  // entry has no such reference and keeps those three.
  EXPECT_EQ(
      Valor("SELECT string_agg(concat_ws('/', d.modelo, d.tipo, d.numero_documento, d.serie, d.data_emissao,"
            " d.id_nota_fiscal_produtor), ';' ORDER BY d.id_nota_entrada_documentos)"
            " FROM norva_mat.nota_entrada_documentos d JOIN norva_mat.nota_entrada n USING (sequencial_nota_entrada)"
            " WHERE n.nota_entrada = '4421' AND d.modelo IN ('NF', 'NFP')"),
      "NF/I/1201/1/2015-06-15;NFP/R/85601");
}

// With automatic entry taxes every item carries its rules' keys and is not released by hand.
TEST_F(GravacaoV2Test, AutomaticTaxesWriteTheRuleKeys) {
  // Set before the form loads. The entry date used below, today, falls after this start date,
  // which is what turns the automatic taxes on.
  server.exec("UPDATE norva.config_norva SET inicio_imposto_entrada_auto = DATE '2024-01-01'");
  // CarregaV2 and not ProntaV2, because the latter fills the empty PARA columns by hand and the
  // values here must come from the rules.
  CarregaV2(Documento(NFe310), "NFE");
  v2->edt_Data->SetDate(Date());
  v2->edt_DataEmi->SetDate(Date());
  // Setting the date is not relied on to recompute the switch, so the handler is called directly.
  // It has to run before the category step, where the rows are built and their rules looked up.
  v2->edt_DataPropertiesEditValueChanged(v2->edt_Data);
  ASSERT_TRUE(v2->vImpostoEntradaAutomatico);
  CategoriaV2(60001);
  v2->Confere = false;
  MesmoMaterial(10, 5);
  v2->Confere = true;
  Sucesso();
  ASSERT_EQ(GravarV2(), "");
  // The first three values are the keys of the ICMS, IPI and PIS/COFINS rules. The 0 is the manual
  // release flag, and the CFOP was not typed by this test.
  EXPECT_EQ(Valor("SELECT concat_ws('|', id_parametro_imp_ent_icms, id_parametro_imp_ent_ipi,"
                  " id_parametro_imp_ent_piscofins, liberado_valor_icms_nfe, codigo_natureza_operacao)"
                  " FROM norva_mat.item_entrada i JOIN norva_mat.nota_entrada n USING (sequencial_nota_entrada)"
                  " WHERE n.nota_entrada = '65432'"),
            "6001|6002|6003|0|2102");
  // The rule's 12 % computed on the item's own values (200 less its 10 discount plus 2.50 expenses),
  // where the document carried no ICMS value.
  EXPECT_EQ(Valor("SELECT concat_ws('|', i.base_calculo_icms, i.icms, i.valor_icms_nfe)"
                  " FROM norva_mat.item_entrada i JOIN norva_mat.nota_entrada n USING (sequencial_nota_entrada)"
                  " WHERE n.nota_entrada = '65432'"),
            "192.50|12.0000|23.10");
}

// A refusal after the header insert: the header goes back with everything else.
TEST_F(GravacaoV2Test, AnInactiveTitleSupplierRollsTheNoteBack) {
  TV2& f = ProntaV2();
  // Done after the form is ready, so the load does not meet an inactive supplier and the refusal
  // comes from the save.
  server.exec(
      "UPDATE norva_ven.entidade SET ativa = 0 WHERE id_entidade ="
      " (SELECT id_entidade FROM norva_mat.fornecedor WHERE codigo_fornecedor = 2003)");
  f.RxMTitulos.First();
  f.RxMTitulos.Edit();
  // The title alone moves to supplier 2003; the note keeps 2004, which stays active, so the stop
  // belongs to the titles and not to the header.
  f.RxMTitulos.FieldByName("Fornecedor").SetAsFloat(2003);
  f.RxMTitulos.Post();
  ui.ExpectMessage("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")
      .OfType(mtError)
      .Answer(mrOk);
  EXPECT_EQ(GravarV2(), "Importação não realizada!\r\rOperação abortada");
  EXPECT_EQ(Valor(kNotaNFe), "0");
  // No learned 'kg' conversion may remain either, because it belongs to the same save as the note.
  EXPECT_EQ(Valor("SELECT count(*) FROM norva_mat.conversao_unidade WHERE codigo_unidade_medida = 'kg'"), "0");
}

// The list's import of several CT-e sends a CT-e 4.00 here: the form is never shown, its
// boxes are, and the written note opens in the detail form.
TEST_F(GravacaoV2Test, TheMultiImportDrivesTheFormAndOpensTheNote) {
  RegistraEntradasImportacaoXml();
  std::vector<std::string> abertas;
  // Takes the detail form's place in the registry: it records the kind and key it was called with
  // and returns no form, so nothing opens.
  RegistraEntrada("TF_Nota_Entrada_Detalhe_Novo", [&](const TArgumentosChamada& a) -> TForm* {
    abertas.push_back(a.Tipo + ":" + a.ChaveNota);
    return nullptr;
  });
  // As the list drives it (the flag and the unattended scope): the older form has no
  // unattended mode, so without the list the category is empty and its box still shows.
  ModoMultiCTe = true;
  TSemInteracao lote;
  ui.ExpectMessage(" - Operação não realizada! Categoria de Entrada deve ser informada.")
      .WithCaption(".:: Informação ::.")
      .Answer(mrOk);
  // The caller supplies no category, so the save stops at its box and the EAbort passes through
  // the registry call to whoever made it.
  EXPECT_THROW(ChamaEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo",
                            {.Empresa = 1,
                             .ChaveNota = "52261205832016000184570010000077561775512340",
                             .Tipo = "CTE",
                             .Documento = Documento(CTe400)}),
               EAbort);
  ui.Verify();
  EXPECT_TRUE(ui.OpenedForms().empty()) << "never shown";
  // The flag is global, so it is put back for the tests that follow; the registry entries are
  // removed for the same reason.
  ModoMultiCTe = false;
  RemoveEntrada("TF_Nota_Entrada_Detalhe_Novo");
  RemoveEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo");
  RemoveEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo");
}

}  // namespace

#include "platform/ui/user_input.h"
#include "receipt/U_Nota_Entrada_Novo.h"
#include "receipt/entradas_recepcao.h"

#include <filesystem>
#include <fstream>

namespace {

// From the list's import of several CT-e: a CT-e 4.00 goes to this form, which is never
// shown; its box is answered, the note written and opened in the detail form.
TEST_F(GravacaoV2Test, TheListsMultiImportWritesACTe400AndOpensIt) {
  // Nobody can type into a form that is not shown, so these rows supply what a clerk would:
  // material, unit and tax situations by component description, and the CFOP PARA for 5353. Both
  // components point to material 1401 in KG.
  server.exec(
      "UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 1;"
      "INSERT INTO norva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada,"
      " material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi,"
      " cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES"
      " (6511, 60001, 'FRETE PESO', 1401, 'KG', '090', 0, '049', 0, '070', 0, 0),"
      " (6512, 60001, 'PEDAGIO', 1401, 'KG', '090', 0, '049', 0, '070', 0, 0);"
      "INSERT INTO norva_mat.depara_natureza_operacao (id_depara_natureza_operacao, codigo_natureza_operacao_de,"
      " codigo_natureza_operacao_para, sequencial_categoria_entrada) VALUES (6511, 5353, 1102, 60001)");
  RegistraEntradasImportacaoXml();
  RegistraEntradas(EntradasRecepcao());
  // The server's name in the folder keeps runs against differently named servers from sharing a
  // file.
  const std::filesystem::path pasta = std::filesystem::temp_directory_path() / ("multi_v2_" + server.name());
  std::filesystem::create_directories(pasta);
  const std::string arquivo = (pasta / "cte400.xml").string();
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the list opens it.
  std::ofstream(arquivo) << Documento(CTe400);

  ComponentPtr<TF_Nota_Entrada_Novo> lista = MakeComponent<TF_Nota_Entrada_Novo>(nullptr);
  lista->Show();
  lista->PageControl1->SelectTab(lista->TabSheetMultiCTe);
  // The answer to the file dialog is queued first, since the click below opens the dialog and
  // waits for it.
  ui.ExpectDialog().Choose(std::vector<std::string>{arquivo});
  UserInput::Click(*lista->btnSelecionarCTe);
  lista->edtCategoriaEntrada->SetText("60001");
  ui.ExpectMessage("Documento 7756 - Dados Importados com sucesso.").WithCaption("Informação").Answer(mrOk);
  // The handler runs while the detail form is open, so its checks show that the note was already
  // readable at that moment and that the list's own query stood on it. B_Sair then lets the import
  // go on.
  ui.OnForm("F_Nota_Entrada_Detalhe_Novo")
      .Do([&](TForm&) {
        EXPECT_EQ(Valor("SELECT concat_ws('|', valor_servico, total_produtos) FROM norva_mat.nota_entrada"
                        " WHERE nota_entrada = '7756'"),
                  "1500.00|0.00");
        EXPECT_EQ(lista->Q_Nota_Entrada.FieldByName("NOTA_ENTRADA").AsString(), "7756");
      })
      .Click("B_Sair");
  // This one click covers the save, its box and the detail form, so the expectations for all of
  // them are in place beforehand.
  UserInput::Click(*lista->btnImportarCTe);
  ui.Verify();
  EXPECT_TRUE(ui.OpenedForms().size() >= 1);
  for (const auto& f : ui.OpenedForms()) EXPECT_NE(f, "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo") << "never shown";
  lista->M_MultiCTe.First();
  EXPECT_EQ(lista->M_MultiCTe.FieldByName("RESULTADO").AsString(), "Importado");
  // The two components share material and unit and end as a single item.
  EXPECT_EQ(Valor("SELECT count(*) FROM norva_mat.item_entrada i JOIN norva_mat.nota_entrada n USING"
                  " (sequencial_nota_entrada) WHERE n.nota_entrada = '7756'"),
            "1");
  // Here the list sets and clears the flag itself, unlike the test above, which does it by hand.
  EXPECT_FALSE(ModoMultiCTe);
  // The list is freed and the pending messages are handled before its folder is deleted.
  lista.reset();
  Application->ProcessMessages();
  std::filesystem::remove_all(pasta);
  for (const char* nome : {"TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo", "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"})
    RemoveEntrada(nome);
}

}  // namespace

namespace {

// The dialog's protocol through the registry: the form opens modally over the document, with
// the fields the caller sets; "Sair" writes nothing.
TEST_F(GravacaoV2Test, TheDialogsProtocolOpensTheFormOverEitherKind) {
  RegistraEntradasImportacaoXml();
  // One document of each kind with what the form must show for it: the key it was called with, and
  // the supplier and number found by the load.
  struct Caso {
    const char* tipo;
    const char* documento;
    const char* chave;
    double fornecedor;
    const char* numero;
  } casos[] = {
      {"NFE", NFe310, "51150622904175000166550020000654321654321091", 2004, "65432"},
      {"CTE", CTe200, "52150605832016000184570010000044211442100019", 2003, "4421"},
  };
  const std::string antes = Valor("SELECT count(*) FROM norva_mat.nota_entrada");
  for (const Caso& c : casos) {
    // Prepared before the call because the form is modal: ChamaEntrada returns after B_Sair has
    // closed it.
    ui.OnForm("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo")
        .Do([&](TForm& f) {
          // Casting to a reference throws when another form type opened, so the checks below
          // cannot run on the wrong one.
          auto& importacao = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo&>(f);
          EXPECT_EQ(importacao.Caption(), "Importação de XML CTe 2.00 e NFe 3.10");
          EXPECT_EQ(importacao.nEspecie, c.tipo);
          EXPECT_EQ(importacao.nChaveAcesso, c.chave);
          EXPECT_EQ(importacao.UfEmpresa, "GO");
          EXPECT_DOUBLE_EQ(importacao.codFornec, c.fornecedor);
          EXPECT_EQ(importacao.NumeroNota, c.numero);
          EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V2_Novo, &importacao);
        })
        .Click("B_Sair");
    ChamaEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo",
                 {.Empresa = 1, .ChaveNota = c.chave, .Tipo = c.tipo, .Documento = Documento(c.documento)});
    ui.Verify();
    // Closing leaves the freeing of the form to a pending message, so the queue is emptied before
    // the global reference is expected to be null.
    Application->ProcessMessages();
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V2_Novo, nullptr) << "freed when it closed";
  }
  // Compared with the count taken before the loop, so it covers both kinds at once.
  EXPECT_EQ(Valor("SELECT count(*) FROM norva_mat.nota_entrada"), antes);
  for (const char* nome : {"TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo", "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"})
    RemoveEntrada(nome);
}

}  // namespace
