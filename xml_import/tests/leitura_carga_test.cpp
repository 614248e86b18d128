// Reading the document, the load (issuer, advances, payables, referenced documents) and the
// category step.
#include "xml_import/tests/importacao_fixture.h"

#include "xml_import/documento_xml.h"

#include "platform/base/format.h"
#include "platform/base/text.h"

using namespace xml_import_testing;

namespace {

TEST_F(ImportacaoXmlTest, TheHeaderIsReadAsTheDocumentCarriesIt) {
  TImportacao& f = Carrega(Documento(NFe), "NFE");
  EXPECT_EQ(f.CNPJEmitente, "22904175000166");
  // The NF-e key keeps its "NFe" prefix here, unlike the CT-e key, which is cut to its 44 digits.
  EXPECT_EQ(f.ChaveAcessoNFe, "NFe51261222904175000166550010001234561482130571");
  EXPECT_EQ(f.DataEmissao, EncodeDate(2026, 12, 10));
  EXPECT_EQ(f.NumeroNota + "|" + f.Serie + "|" + f.Especie, "123456|1|55");
  // These fields hold the document's text unchanged, with a decimal point and no conversion. The
  // numeric copy of the total is checked separately below.
  EXPECT_EQ(f.ValorTotal + "|" + f.TotalProdutos + "|" + f.Descontos + "|" + f.DespesasAcessorias + "|" + f.ValorFrete +
                "|" + f.ValorIPINota + "|" + f.SubstituicaoICMS,
            "11814.22|11000.00|30.00|17.50|40.00|315.00|471.72");
  // Three volumes: the last one's weights and species remain.
  EXPECT_EQ(f.PesoBruto + "|" + f.PesoLiquido + "|" + f.EspVol, "1100.750|1040.500|PALETE");
  EXPECT_EQ(f.PlacaTransporte + "|" + f.UFTransportadora, "QAB1C23|GO");
  // The service value and the two municipalities are filled from a CT-e only. Joining them checks
  // in one step that all three are empty.
  EXPECT_EQ(f.valorServico + f.cMunicipioOrigem + f.cMunicipioDestino, "");
  EXPECT_DOUBLE_EQ(f.nValotTotalNF, 11814.22);
  EXPECT_EQ(TipoDocumentoXML, "NFe");
  EXPECT_EQ(f.L_Documento->Caption() + "|" + f.L_Valor->Caption() + "|" + f.L_Remetente->Caption(),
            "123456|11.814,22|QUÍMICA SANTA LUZIA LTDA");
  // A date found in the document is shown and its editor locked, so the clerk cannot change it.
  EXPECT_EQ(f.edt_DataEmi->Text(), "10/12/2026");
  EXPECT_FALSE(f.edt_DataEmi->Enabled());
  EXPECT_TRUE(f.btnPreview->Visible());
  EXPECT_FALSE(f.grpDocReferenciados->Visible());
  EXPECT_FALSE(f.pTituloPagar->Visible());
  // Confere is true only once the load has run through; it stays false when the issuer is refused.
  EXPECT_TRUE(f.Confere);
  EXPECT_DOUBLE_EQ(f.codFornec, 2004);
  EXPECT_EQ(f.UfDestinatario, "GO");
  EXPECT_EQ(f.UF, "MT");
  // Three instalments, as the document gives them.
  EXPECT_EQ(Titulos(), "3938,07/001; 3938,07/002; 3938,08/003");
}

TEST_F(ImportacaoXmlTest, ReadingEdgeCases) {
  // Issued by a person: the CPF.
  server.exec("UPDATE norva_ven.entidade SET cpf_cnpj = '38120576462' WHERE id_entidade = 1004");
  // The NF-e access key contains the issuer's number, so replacing the CNPJ with a CPF means
  // rebuilding the key as well. Abre only reads the document, without the load that follows in
  // Carrega.
  TImportacao& f = Abre(
      ChaveRefeita(Documento(NFe, {{"<emit><CNPJ>22904175000166</CNPJ>", "<emit><CPF>38120576462</CPF>"}})), "NFE");
  EXPECT_EQ(f.CNPJEmitente, "38120576462");

  // The day as written (the zone is not applied); no date gives 0, leaving the editor open.
  EXPECT_EQ(DataDocumento("2023-05-07T23:11:12-03:00"), EncodeDate(2023, 5, 7));
  // A date without a time is accepted too.
  EXPECT_EQ(DataDocumento("2015-06-18"), EncodeDate(2015, 6, 18));
  EXPECT_EQ(DataDocumento(""), 0);
  // A day-first date is refused with an exception instead of being read as some other day.
  EXPECT_THROW(DataDocumento("18/06/2015"), EConvertError);
  // Puts the entity's number back, because Carrega runs the load, which looks the issuer up by it.
  server.exec("UPDATE norva_ven.entidade SET cpf_cnpj = '22904175000166' WHERE id_entidade = 1004");
  TImportacao& g = Carrega(Documento(NFe, {{"<dhEmi>2026-12-10T08:30:00-04:00</dhEmi>", "<dhEmi/>"}}), "NFE");
  EXPECT_EQ(g.DataEmissao, 0);
  EXPECT_EQ(g.edt_DataEmi->Text(), "");
  EXPECT_TRUE(g.edt_DataEmi->Enabled());

  // "1500.00" is 1500.00; an empty total is refused before the load, naming the element.
  EXPECT_DOUBLE_EQ(ValorDocumento("1500.00"), 1500.00);
  // The exception comes from Abre, so the load is never reached. ADD_FAILURE records a missing
  // exception but lets the checks after this block run.
  try {
    Abre(Documento(NFe, {{"<vNF>11814.22</vNF>", "<vNF></vNF>"}}), "NFE");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "O valor de vNF ('') não é um valor numérico válido.");
  }

  // A CT-e Id of "CTe" and 44 digits gives the key; any other stays whole.
  EXPECT_EQ(ChaveCTe("CTe52261205832016000184570010000077551775512342"),
            "52261205832016000184570010000077551775512342");
  // One digit short, 43 instead of 44, so the text is returned with its prefix.
  EXPECT_EQ(ChaveCTe("CTe5226120583201600018457001000007755177551234"),
            "CTe5226120583201600018457001000007755177551234");
}

TEST_F(ImportacaoXmlTest, ACTe300IsReadThroughTheCTeBinding) {
  TImportacao& f = Carrega(Documento(CTe), "CTE");
  EXPECT_EQ(f.CNPJEmitente, "05832016000184");
  // The prefix is gone: for a CT-e the field holds the bare 44 digits.
  EXPECT_EQ(f.ChaveAcessoNFe, "52261205832016000184570010000077551775512342");
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy", f.DataEmissao) + "|" + f.NumeroNota + "|" + f.Serie + "|" + f.Especie,
            "11/12/2026|7755|1|57");
  EXPECT_EQ(f.ValorTotal + "|" + f.valorServico + "|" + f.cMunicipioOrigem + "|" + f.cMunicipioDestino,
            "1500.00|1500.00|5218805|5208707");
  // Weight, discount and freight each read as "0" and are joined into "000". The plate is empty.
  EXPECT_EQ(f.PesoBruto + f.Descontos + f.ValorFrete + "|" + f.PlacaTransporte, "000|");
  EXPECT_EQ(TipoDocumentoXML, "CTe");
  EXPECT_FALSE(f.btnPreview->Visible());
  EXPECT_TRUE(f.grpDocReferenciados->Visible());
  EXPECT_TRUE(f.pTituloPagar->Visible());
  // The single CT-e caller leaves the company's state empty: the load gives it.
  EXPECT_EQ(f.UfEmpresa, "GO");
  // Without a category no carrier rule applies: the invoice's value.
  EXPECT_EQ(Titulos(), "1500,00/7755");
  // With no carrier rule in force, the clerk may still add titles by hand.
  EXPECT_TRUE(f.sbInserirTitulo->Enabled());

  // Referenced notes: the closed demo note found, the other one told by its key.
  TMemoryData& d = f.RxMemoryDocRelacionados;
  // The checks below walk the table with First and Next, so a wrong count has to stop the test
  // here.
  ASSERT_EQ(d.RecordCount(), 2);
  d.First();
  EXPECT_EQ(d.FieldByName("NotaEntradaNaoEncontrada").AsInteger(), 0);
  // For a note found in the database the fields come from the stored note: series "1" and its own
  // sequential, 2004.
  EXPECT_EQ(d.FieldByName("Nota").AsString() + "|" + d.FieldByName("serie").AsString() + "|" +
                d.FieldByName("especie").AsString() + "|" + d.FieldByName("sequencial_nota_enbtrada").AsString(),
            "48102|1|NFe|2004");
  d.Next();
  EXPECT_EQ(d.FieldByName("NotaEntradaNaoEncontrada").AsInteger(), 1);
  // Nothing is stored for this note, so number, series and model are cut out of its access key.
  // The series keeps the key's three digits, "002", the number loses its leading zeros, and the
  // sequential is 0.
  EXPECT_EQ(d.FieldByName("Nota").AsString() + "|" + d.FieldByName("serie").AsString() + "|" +
                d.FieldByName("Mod").AsString() + "|" + d.FieldByName("especie").AsString() + "|" +
                d.FieldByName("sequencial_nota_enbtrada").AsString(),
            "88001|002|55|NFe|0");
}

TEST_F(ImportacaoXmlTest, TheComplementedCTeAndACTeWithoutBilling) {
  TImportacao& f = Carrega(Documento(CTeComplemento), "CTE");
  TMemoryData& d = f.RxMemoryDocRelacionados;
  ASSERT_EQ(d.RecordCount(), 1);
  EXPECT_EQ(d.FieldByName("chaveacesso").AsString(), "52261205832016000184570010000077551775512342");
  // The fields follow from the key alone. In 5226 1205832016000184 57 001 000007755… the digits
  // after the issuer are model 57, series 001 and number 7755.
  EXPECT_EQ(d.FieldByName("especie").AsString() + "|" + d.FieldByName("Mod").AsString() + "|" +
                d.FieldByName("Nota").AsString(),
            "CTe|57|7755");
  // No billing: no title, and the clerk may add them.
  EXPECT_EQ(Titulos(), "");
  EXPECT_TRUE(f.pTituloPagar->Visible());
  EXPECT_TRUE(f.sbInserirTitulo->Enabled());
}

TEST_F(ImportacaoXmlTest, TheIssuerMustBeAnEntity) {
  // No entity now has the issuer's CNPJ, so the lookup during the load finds nothing.
  server.exec("UPDATE norva_ven.entidade SET cpf_cnpj = '99999999000191' WHERE id_entidade = 1004");
  // Reading and loading are separate steps here: Abre succeeds with the unknown issuer, and only
  // CarregaDadosNotaFiscal refuses it.
  Abre(Documento(NFe), "NFE");
  try {
    form->CarregaDadosNotaFiscal();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Entidade não cadastrada");
  }
  EXPECT_FALSE(form->Confere);

  // A customer that is no supplier (a return): no supplier code.
  TImportacao& f = Carrega(
      ChaveRefeita(Documento(NFe, {{"<emit><CNPJ>22904175000166</CNPJ>", "<emit><CPF>38120576462</CPF>"}})), "NFE");
  // The load completes with both supplier codes at 0, so code using them must allow for an issuer
  // that is only a customer.
  EXPECT_DOUBLE_EQ(f.codFornec, 0);
  EXPECT_DOUBLE_EQ(f.codigo_fornecedor, 0);
  EXPECT_EQ(f.L_Remetente->Caption(), "JOSÉ CARLOS PEREIRA DA SILVA");
  // Without the registrations the descriptions read "Nulo" instead of staying empty.
  EXPECT_EQ(f.EnquadramentoClienteDescricao + "|" + f.EnquadramentoFornecedorDescricao, "Nulo|Nulo");
}

// A note of 1000.00 with a single instalment of 1000.00.
std::string NotaDeMil() {
  return Documento(NFe, {{"<vNF>11814.22</vNF>", "<vNF>1000.00</vNF>"},
                         {"<dup><nDup>001</nDup><dVenc>2027-01-09</dVenc><vDup>3938.07</vDup></dup>"
                          "<dup><nDup>002</nDup><dVenc>2027-02-08</dVenc><vDup>3938.07</vDup></dup>"
                          "<dup><nDup>003</nDup><dVenc>2027-03-10</dVenc><vDup>3938.08</vDup></dup>",
                          "<dup><nDup>001</nDup><dVenc>2027-01-09</dVenc><vDup>1000.00</vDup></dup>"}});
}

// The question for exactly one open advance. Two or more bring a different text and the picker
// form.
constexpr const char* kUmAdiantamento =
    "Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse título na Nota "
    "Entrada?";

TEST_F(ImportacaoXmlTest, OneOpenAdvanceIsOfferedAndComesOffTheInstalments) {
  // Each case gives the advance, the note's total, the clerk's answer and the rows expected. 300
  // on 1000.00 leaves an instalment of 700,00, while 1200 is cut to 1000,00 and leaves none.
  struct Caso {
    double adiantamento;
    const char* total;
    TModalResult resposta;
    const char* esperado;
  } casos[] = {
      {300, "1000.00", mrYes, "300,00/AD-60010/A; 700,00/001"},
      {1200, "1000.00", mrYes, "1000,00/AD-60010/A"},
      {300, "1000.00", mrNo, "1000,00/001"},
      // A note of no value takes its instalments whatever the advances.
      {300, "0.00", mrYes, "0,00/AD-60010/A; 1000,00/001"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.esperado);
    // The advance is deleted and created again in each pass. A second one left open would bring
    // the question for several advances instead of this one.
    server.exec("DELETE FROM norva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 60010");
    Adiantamento(60010, c.adiantamento);
    // The question is asked during the load, so its answer must be registered before Carrega.
    ui.ExpectMessage(kUmAdiantamento).Answer(c.resposta);
    // The replaced text runs from the first instalment's value to the end of the third, so a
    // single instalment of 1000.00 remains with the first number and due date.
    Carrega(
        Documento(NFe, {{"<vNF>11814.22</vNF>", std::string("<vNF>") + c.total + "</vNF>"},
                        {"<vDup>3938.07</vDup></dup><dup><nDup>002</nDup><dVenc>2027-02-08</dVenc><vDup>3938.07</vDup>"
                         "</dup><dup><nDup>003</nDup><dVenc>2027-03-10</dVenc><vDup>3938.08</vDup></dup>",
                         "<vDup>1000.00</vDup></dup>"}}),
        "NFE");
    // Checks that the question was really asked; otherwise the case answered no would pass even if
    // no advance had been found.
    ui.Verify();
    EXPECT_EQ(Titulos(), c.esperado);
    // The sum counts what the note uses, not what the advance is worth: 1200 on 1000.00 counts
    // 1000, 300 on a note of no value counts 0, and a declined advance counts 0.
    EXPECT_DOUBLE_EQ(form->SomaTitulosAdiantamento(),
                     c.resposta == mrYes ? std::min(c.adiantamento, form->nValotTotalNF) : 0);
  }
  (void)NotaDeMil;
}

TEST_F(ImportacaoXmlTest, AdvancesAreConsumedFromTheEarliestInstalment) {
  // 5000 pays off instalment 001 of 3938.07 and leaves 1061.93, which lowers 002 from 3938.07 to
  // 2876.14. Instalment 003 is untouched, and all rows still add up to 11814.22.
  Adiantamento(60010, 5000);
  ui.ExpectMessage(kUmAdiantamento).Answer(mrYes);
  Carrega(Documento(NFe), "NFE");
  EXPECT_EQ(Titulos(), "5000,00/AD-60010/A; 2876,14/002; 3938,08/003");
}

TEST_F(ImportacaoXmlTest, SeveralAdvancesOpenThePicker) {
  Adiantamento(60010, 300);
  Adiantamento(60011, 400);
  // A reimbursed or settled advance, and one of another company, are not offered.
  Adiantamento(60012, 100);
  // 60012 counts as reimbursed through a receivable for its full 100, and 60011 is moved to
  // company 2.
  server.exec(
      "INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, valor, sequencial_titulo_pagar_adiant)"
      " VALUES (60001, 100, 60012);"
      "UPDATE norva_fin.titulo_pagar SET codigo_empresa = 2 WHERE sequencial_titulo_pagar = 60011");
  // The wording for a single advance proves that only 60010 is left of the three.
  ui.ExpectMessage(kUmAdiantamento).Answer(mrNo);
  Carrega(Documento(NFe), "NFE");
  ui.Verify();
  // Back in company 1, 60011 is offered again, which makes two candidates; 60012 remains excluded.
  server.exec("UPDATE norva_fin.titulo_pagar SET codigo_empresa = 1 WHERE sequencial_titulo_pagar = 60011");
  ui.ExpectMessage(
        "Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos para "
        "adicionar na Nota Entrada?")
      .Answer(mrYes);
  // The steps run while the picker is open: Do inspects it first, then the click on B_Sair closes
  // it so that the load can go on.
  ui.OnForm("F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3")
      .Do([](TForm& picker) {
        EXPECT_EQ(picker.Caption(), "Titulo Adiantamento");
        // Checked before the pointer is used below. An ASSERT in a lambda leaves only the lambda,
        // so the picker is still closed by the click that follows.
        ASSERT_TRUE(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);
        EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo->Q_Titulo_Adiantamento.RecordCount(), 2);
      })
      .Click("B_Sair");
  Carrega(Documento(NFe), "NFE");
  ui.Verify();
}

// ---- the category

TEST_F(ImportacaoXmlTest, AnUnknownCategoryIsRefusedWithTheFocusBack) {
  Carrega(Documento(NFe), "NFE");
  form->edt_CategoriaEntrada->SetText("999");
  try {
    // The exit handler is called directly, as if the clerk had left the editor.
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Categoria de entrada não cadastrada");
  }
  // The wrong text stays for the clerk to correct, while the chosen category and old_Categoria
  // remain as they were before the attempt.
  EXPECT_EQ(form->edt_CategoriaEntrada->Text(), "999");
  EXPECT_TRUE(form->SeqCategoriaEntrada.IsNull());
  EXPECT_DOUBLE_EQ(form->old_Categoria, 0);
  // Nothing or zero changes only the label and the switch.
  Categoria(0);
  EXPECT_EQ(form->lblCategoria->Caption(), "");
  EXPECT_DOUBLE_EQ(form->old_Categoria, 0);
}

TEST_F(ImportacaoXmlTest, TheCategoryShowsItsPanelsAndColumns) {
  // Category flags (box quantities, remittance, bulletin, contract, cattle) and the start of the
  // new return finance; the panels that follow.
  server.exec(
      "INSERT INTO norva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao,"
      " solicitar_boletim_ocorrencia, contrato_despesa, exige_ordem_compra_animais, realizar_apontamento_ret_rem,"
      " utiliza_quantidade_caixa) VALUES"
      " (60090, 'BOLETIM E CONTRATO', 1, 1, 0, 1, 0), (60091, 'CONTRATO E GADO', 0, 1, 1, 0, 1)");
  // Where a category has several flags, one panel wins: 60090 shows the bulletin and its contract
  // flag stays 0. 60091 shows cattle rather than the contract, yet both of those flags are set.
  struct Caso {
    int categoria;
    const char* inicioDevolucao;  // CONFIG_NORVA.INICIO_NOVA_DEV_FINANCEIRA
    const char* esperado;         // OC BO RF GADO CONTRATO | flags | Qtde Cx, Nota Remessa columns
  } casos[] = {
      {60001, "NULL", "OC | 0 0 0 | - -"},
      {60003, "NULL", "BO | 1 0 0 | CX -"},
      {60003, "DATE '2026-12-10'", "BO RF | 1 0 0 | CX -"},
      {60003, "DATE '2026-12-11'", "BO | 1 0 0 | CX -"},
      {60004, "NULL", "CONTRATO | 0 1 0 | - -"},
      {60005, "NULL", "GADO | 0 0 1 | - -"},
      {60090, "NULL", "BO | 1 0 0 | - REM"},
      {60091, "NULL", "GADO | 0 1 1 | CX -"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.categoria);
    // The value is pasted in as SQL, which is why the table holds NULL or a complete DATE literal.
    server.exec(std::string("UPDATE norva.config_norva SET inicio_nova_dev_financeira = ") + c.inicioDevolucao);
    Carrega(Documento(NFe), "NFE");
    // This day and the document's issue date are both 10/12/2026. A start on that same day already
    // brings the refund rule panel, and a start one day later does not.
    form->edt_Data->SetText("10/12/2026");
    Item("AB-12", 10, "kg");
    Categoria(c.categoria);
    std::string grupos;
    // Collects the names of the visible panels with single spaces between them. The order of the
    // calls below fixes the order in the expected text.
    auto g = [&](TControl* c, const char* nome) {
      if (c->Visible()) grupos += std::string(grupos.empty() ? "" : " ") + nome;
    };
    g(form->gbOrdemCompra, "OC");
    g(form->gbBoletimOcorrencia, "BO");
    g(form->GRB_RegraFinanceira, "RF");
    g(form->gbOrdemCompraAnimais, "GADO");
    g(form->gbContratoDespesas, "CONTRATO");
    // The flags are compared next to the panels because the two can differ, as in the 60091 case.
    const std::string texto = grupos + " | " + std::to_string(form->solicita_boletim_ocorrencia) + " " +
                              std::to_string(form->contrato_despesa) + " " +
                              std::to_string(form->ordem_compra_animais) + " | " +
                              (form->cxGrid1->ColumnByFieldName("QtdeCxPc")->Visible() ? "CX" : "-") + " " +
                              (form->cxGrid1->ColumnByFieldName("NotaRemessa")->Visible() ? "REM" : "-");
    EXPECT_EQ(texto, c.esperado);
    EXPECT_FALSE(form->lbPreenchimento->Visible());
  }
}

TEST_F(ImportacaoXmlTest, ASecondCategoryKeepsTheRowsAndClearsTheLinks) {
  Carrega(Documento(NFe), "NFE");
  Item("AB-12", 10, "kg");
  Categoria(60001);
  // old_Categoria keeps the first category chosen and marks that the document's items have been
  // added to the grid.
  EXPECT_DOUBLE_EQ(form->old_Categoria, 60001);
  const int linhas = form->RxMemoryData.RecordCount();
  EXPECT_EQ(linhas, 9) << "the typed row and the document's eight";
  EXPECT_EQ(form->lblCategoria->Caption(), "COMPRA DE PRODUTOS QUÍMICOS (XML)");
  // Fills by hand what belongs to the first category, namely an order, a contract, a title number
  // and the PIS/COFINS permission, so that the change of category has something to clear.
  form->RxMemoryOrdemCompra.Append();
  form->RxMemoryOrdemCompra.FieldByName("NUMERO_ORDEM_COMPRA").SetAsString("2026/15");
  form->RxMemoryOrdemCompra.Post();
  form->edtContrato->SetText("12");
  form->NumeroTitulo = "CT-12";
  form->permiteAlterarAliqPISCOFINS = true;
  Categoria(60004);
  EXPECT_DOUBLE_EQ(form->old_Categoria, 60001) << "the items are built once";
  EXPECT_EQ(form->RxMemoryData.RecordCount(), linhas);
  EXPECT_TRUE(form->RxMemoryOrdemCompra.IsEmpty());
  EXPECT_EQ(form->edtContrato->Text() + form->NumeroTitulo, "");
  EXPECT_FALSE(form->permiteAlterarAliqPISCOFINS);
  // SeqCategoriaEntrada follows the latest choice, while old_Categoria still holds the first. Code
  // that needs the current category must read this one.
  EXPECT_DOUBLE_EQ(form->SeqCategoriaEntrada.AsFloat(), 60004);
  // Return and complementary categories open the quantities.
  EXPECT_TRUE(form->cxGrid1->ColumnByFieldName("QuantidadeConvertida")->ReadOnly());
  // Shows that column access is set again at each change: the same columns were read-only under
  // 60004 and open up under the return category.
  Categoria(60003);
  EXPECT_FALSE(form->cxGrid1->ColumnByFieldName("QuantidadeConvertida")->ReadOnly());
  EXPECT_FALSE(form->cxGrid1->ColumnByFieldName("QuantidadeCompra")->ReadOnly());
}

TEST_F(ImportacaoXmlTest, AFreightCategoryMakesTheCarrierInstalments) {
  TImportacao& f = Carrega(Documento(CTe), "CTE");
  // The title made by the load, before any category, is the invoice's full value.
  EXPECT_EQ(Titulos(), "1500,00/7755");
  Categoria(60002);
  // The freight category replaces that title with three: two of 499,95 and a last one of 500,10,
  // which takes up the rounding so that the sum stays 1500,00.
  EXPECT_EQ(Titulos(), "499,95/7755; 499,95/7755; 500,10/7755");
  TMemoryData& t = f.RxMTitulos;
  t.First();
  // Only some carrier instalments arrive approved: the first is and the last is not.
  EXPECT_EQ(t.FieldByName("Aprovado").AsInteger(), 1);
  // Fifteen days after the CT-e's issue date of 11/12/2026.
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy", t.FieldByName("DataVencimento").AsDateTime()), "26/12/2026");
  EXPECT_EQ(t.FieldByName("RazaoSocial").AsString(), "TRANSPORTADORA RIO VERDE LTDA");
  t.Last();
  EXPECT_EQ(t.FieldByName("Aprovado").AsInteger(), 0);
  // Titles worked out by the carrier rule are closed to the clerk: none can be added and the grid
  // is read-only.
  EXPECT_FALSE(f.sbInserirTitulo->Enabled());
  EXPECT_TRUE(f.cxGrid2->ReadOnly());
  // Without the setting the invoice comes back, and the clerk may edit.
  server.exec("UPDATE norva.config_norva SET utiliza_fechamento_fin_frete = 0");
  // Choosing a category works the titles out again from the document, so the three instalments are
  // replaced, not added to.
  Categoria(60001);
  EXPECT_EQ(Titulos(), "1500,00/7755");
  EXPECT_TRUE(f.sbInserirTitulo->Enabled());
}

}  // namespace

namespace {

TEST_F(ImportacaoXmlTest, TheReductionColumnFollowsTheSuppliersICMSSituation) {
  // The situation code counts with or without its leading origin digit, so "020" and "20" both
  // show the column. An empty code hides it.
  struct Caso {
    const char* icmsDe;
    bool visivel;
  } casos[] = {{"020", true}, {"20", true}, {"000", false}, {"", false}};
  for (const Caso& c : casos) {
    // Each pass loads the note again, so the typed row of the previous case cannot affect the
    // column.
    Carrega(Documento(NFe), "NFE");
    Item("AB-12", 10, "kg");
    // Item leaves the new row as the current one, so this edit changes that row.
    form->RxMemoryData.Edit();
    form->RxMemoryData.FieldByName("IcmsDe").SetAsString(c.icmsDe);
    form->RxMemoryData.Post();
    form->old_Categoria = 1;  // the grid is already built: only the typed row counts
    Categoria(60001);
    EXPECT_EQ(form->cxGrid1->ColumnByFieldName("ReducaoIcms")->Visible(), c.visivel) << c.icmsDe;
  }
}

}  // namespace
