// The parties and the entry category of a note in the older detail form: the lookups by code
// and document, the chooser of a shared CNPJ, the company refusal, the masks, and what each
// category lays out and writes.
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "platform/base/exceptions.h"
#include "platform/ui/application.h"

#include <string>

namespace {

// Checks how the detail form fills, refuses or clears a note's party and company, and what the
// entry category shows, locks and numbers. A test writes a field, calls the exit or click handler
// a clerk would trigger, then reads the note's fields and the controls. CategoriaTest builds on
// PartesTest, so its tests run with both sets of seeded rows. Dialog steps and messages are queued
// on ui before the action that needs them, and seeding is done before Abre.
class PartesTest : public DetalheTest {
protected:
  PartesTest() {
    // Suppliers 22 and 23 share one CNPJ but differ in state, which tells them apart after a pick.
    // Supplier 24 is itself in situation A and only its entity is inactive, so the refusal must
    // come from the entity. Supplier 25 has no document, and its entity has no country. The number
    // mask is seeded for company 1.
    server.exec(
        "INSERT INTO norva_fis.pais (id_pais, codigo_pais, nome) VALUES (3, 55, 'BRASIL');"
        "UPDATE norva_ven.entidade SET id_pais = 3 WHERE id_entidade = 11;"
        "INSERT INTO norva_ven.entidade (id_entidade, nome, cpf_cnpj, ativa, tipo_entidade) VALUES"
        " (14, 'MATRIZ', '11222333000181', 1, 'J'), (15, 'FILIAL', '11222333000181', 1, 'J'),"
        " (16, 'INATIVO', '99888777000166', 0, 'J'), (17, 'EXTERIOR', NULL, 1, 'E');"
        "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao) VALUES"
        " (22, 14, 'DOIS CÓDIGOS MATRIZ', '11222333000181', 'SP', 'A'),"
        " (23, 15, 'DOIS CÓDIGOS FILIAL', '11222333000181', 'MG', 'A'),"
        " (24, 16, 'INATIVO LTDA', '99888777000166', 'GO', 'A'), (25, 17, 'IMPORTADORA', NULL, 'EX', 'A');"
        "INSERT INTO norva_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento)"
        " VALUES (1, '000-000')");
  }
  // The party exit of the code edit, as when the clerk leaves it.
  void SaiDoCodigo(const Variant& codigo) {
    // The edit is bound to the supplier or the customer code depending on the note, so the field
    // name is taken from the control and the helper serves both.
    detalhe->MainTable->FieldByName(detalhe->DBEdit1->DataField()).SetValue(codigo);
    detalhe->DBEdit1Exit(detalhe->DBEdit1);
  }
};

TEST_F(PartesTest, TheSupplierIsFoundByCodeOrDocumentAndRefusedWhenInactive) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    EXPECT_EQ(detalhe->DBEdit1->DataField(), "CODIGO_FORNECEDOR");
    EXPECT_EQ(detalhe->Label1->Caption(), "Fornecedor");
    SaiDoCodigo(Variant(22.0));
    EXPECT_EQ(nota.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(), "DOIS CÓDIGOS MATRIZ");
    EXPECT_EQ(nota.FieldByName("CODIGO_CLIENTE_FORNECEDOR").AsInteger(), 22);
    EXPECT_EQ(nota.FieldByName("UF_CLIENTE_FORNECEDOR").AsString(), "SP");
    EXPECT_EQ(nota.FieldByName("CGC_FORNECEDOR").AsString(), "11222333000181");

    // The same code again asks nothing.
    nota.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString("como estava");
    // The altered name works as a marker: a new lookup would overwrite it with the registered one.
    detalhe->DBEdit1Exit(detalhe->DBEdit1);
    EXPECT_EQ(nota.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(), "como estava");

    // Only the document changed while the code stands: nothing is asked.
    nota.FieldByName("CGC_FORNECEDOR").SetAsString("07621438000136");
    // The document belongs to supplier 21, yet code 22 stays, because a filled code takes
    // precedence over the document.
    detalhe->DBEdtCNPJPessoaExit(detalhe->DBEdtCNPJPessoa);
    EXPECT_EQ(nota.FieldByName("CODIGO_FORNECEDOR").AsInteger(), 22);

    // By document, the code empty.
    nota.FieldByName("CODIGO_FORNECEDOR").Clear();
    nota.FieldByName("CGC_FORNECEDOR").SetAsString("07621438000136");
    detalhe->DBEdtCNPJPessoaExit(detalhe->DBEdtCNPJPessoa);
    EXPECT_EQ(nota.FieldByName("CODIGO_FORNECEDOR").AsInteger(), 21);
    EXPECT_EQ(nota.FieldByName("PLACA_VEICULO").EditMask, "LLL 0A00") << "a Brazilian party";
    // The format comes from the parameters seeded for company 1.
    EXPECT_EQ(nota.FieldByName("NOTA_ENTRADA").DisplayFormat, "000-000");

    // Unknown: the party stays empty, without a message.
    SaiDoCodigo(Variant(999.0));
    // The unknown code itself is wiped along with the name, so 999 does not remain in the note.
    EXPECT_TRUE(nota.FieldByName("CODIGO_FORNECEDOR").IsNull());
    EXPECT_TRUE(nota.FieldByName("RAZAO_SOCIAL_FORNECEDOR").IsNull());

    // A party from abroad: no national masks.
    SaiDoCodigo(Variant(25.0));
    EXPECT_EQ(nota.FieldByName("PLACA_VEICULO").EditMask, "");
    EXPECT_EQ(nota.FieldByName("NOTA_ENTRADA").DisplayFormat, "");

    ui.ExpectMessage("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")
        .OfType(mtError);
    EXPECT_THROW(SaiDoCodigo(Variant(24.0)), EAbort);
    // The refusal leaves no supplier code remembered from a search.
    EXPECT_EQ(detalhe->codigo_fornecedor_pesquisa_lupa, 0);
  });
}

TEST_F(PartesTest, ADocumentOfTwoCodesAsksWhichAndCancelLeavesThePartyEmpty) {
  Abre();
  // The two scripts for the same form are used in the order they are queued: the first opening
  // picks 23, the second is cancelled.
  ui.OnForm("F_PesquisaGlobal5")
      .Do([](TForm&) { ASSERT_TRUE(F_PesquisaGlobal5->Query.Locate("Código", Variant(23.0))); })
      .Click("B_OK");
  ui.OnForm("F_PesquisaGlobal5").Click("B_Cancela");
  NaNota(101, [&](TQuery& nota) {
    nota.FieldByName("CODIGO_FORNECEDOR").Clear();
    nota.FieldByName("CGC_FORNECEDOR").SetAsString("11222333000181");
    detalhe->DBEdtCNPJPessoaExit(detalhe->DBEdtCNPJPessoa);
    EXPECT_EQ(nota.FieldByName("CODIGO_FORNECEDOR").AsInteger(), 23);
    EXPECT_EQ(nota.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(), "DOIS CÓDIGOS FILIAL");
    // The CNPJ is the same for both suppliers, so the state is what proves the pick: MG is 23, SP
    // would be 22.
    EXPECT_EQ(nota.FieldByName("UF_CLIENTE_FORNECEDOR").AsString(), "MG");

    nota.FieldByName("CODIGO_FORNECEDOR").Clear();
    nota.FieldByName("CGC_FORNECEDOR").SetAsString("11222333000181");
    detalhe->DBEdtCNPJPessoaExit(detalhe->DBEdtCNPJPessoa);
    // Cancelling clears code, name and state but keeps the typed document, so the clerk can try
    // again without retyping it.
    EXPECT_TRUE(nota.FieldByName("CODIGO_FORNECEDOR").IsNull());
    EXPECT_TRUE(nota.FieldByName("RAZAO_SOCIAL_FORNECEDOR").IsNull());
    EXPECT_TRUE(nota.FieldByName("UF_CLIENTE_FORNECEDOR").IsNull());
    EXPECT_EQ(nota.FieldByName("CGC_FORNECEDOR").AsString(), "11222333000181");
  });
}

TEST_F(PartesTest, AReturnTakesTheCustomerButNotWhileTheFormIsShown) {
  // Customer 32 hangs on the inactive entity 16, so any lookup of it has to end in the refusal.
  server.exec(
      "INSERT INTO norva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf)"
      " VALUES (32, 16, 'CLIENTE INATIVO', '99888777000166', 'GO')");
  Abre();
  // Note 107 is a return, which binds the party edit to the customer code instead of the
  // supplier's.
  NaNota(107, [&](TQuery& nota) {
    EXPECT_EQ(detalhe->DBEdit1->DataField(), "CODIGO_CLIENTE");
    EXPECT_EQ(detalhe->Label1->Caption(), "Cliente");
    detalhe->V_Carrega_CPF_CNPJ = false;
    // With the flag off, even the inactive customer goes through without message or abort, which
    // shows that no lookup ran.
    SaiDoCodigo(Variant(32.0));
    EXPECT_TRUE(nota.FieldByName("RAZAO_SOCIAL_CLIENTE").AsString() != "CLIENTE INATIVO") << "not looked up";
    detalhe->V_Carrega_CPF_CNPJ = true;
    SaiDoCodigo(Variant(31.0));
    EXPECT_EQ(nota.FieldByName("RAZAO_SOCIAL_CLIENTE").AsString(), "CLIENTE DOIS");
    EXPECT_TRUE(nota.FieldByName("CODIGO_FORNECEDOR").IsNull());
    ui.ExpectMessage("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")
        .OfType(mtError);
    // The same code 32 that passed with the flag off is refused now that it is on.
    EXPECT_THROW(SaiDoCodigo(Variant(32.0)), EAbort);
  });
}

TEST_F(PartesTest, ASupplierWithARuralPropertyShowsItsPanel) {
  // The property reaches the supplier through the entity: the cattle breeder is entity 11, the one
  // behind supplier 21.
  server.exec(
      "INSERT INTO norva_pec.pecuarista (codigo_pecuarista, nome, id_entidade) VALUES (1, 'FORNECEDOR UM', 11);"
      "INSERT INTO norva_pec.propriedade_rural (id_propriedade_rural, codigo_pecuarista, descricao)"
      " VALUES (5, 1, 'FAZENDA BOA VISTA')");
  Abre();
  NaNota(101, [&](TQuery& nota) {
    // Starting from a supplier without property gives the base height of 133; the panel then adds
    // 15, making 148.
    SaiDoCodigo(Variant(22.0));
    EXPECT_FALSE(detalhe->panel_propriedade->Visible());
    EXPECT_EQ(detalhe->Panel1->Height(), 133);
    SaiDoCodigo(Variant(21.0));
    EXPECT_TRUE(detalhe->panel_propriedade->Visible());
    EXPECT_EQ(detalhe->Panel1->Height(), 148);
    EXPECT_TRUE(detalhe->DBEdit32->Enabled());
    nota.FieldByName("ID_PROPRIEDADE_RURAL").SetAsInteger(5);
    // The property was set under supplier 21 and must not survive the change to a party that has
    // none.
    SaiDoCodigo(Variant(22.0));
    EXPECT_TRUE(nota.FieldByName("ID_PROPRIEDADE_RURAL").IsNull()) << "a party without property clears it";
  });
}

TEST_F(PartesTest, AnUnknownCompanyIsRefusedAndEmptied) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    ui.ExpectMessage("Empresa não permitida ou não cadastrada!").OfType(mtError);
    nota.FieldByName("CODIGO_EMPRESA").SetAsInteger(99);
    EXPECT_THROW(detalhe->DBEdit5Exit(detalhe->DBEdit5), EAbort);
    // The abort alone is not enough: the refused number is also removed from the note.
    EXPECT_TRUE(nota.FieldByName("CODIGO_EMPRESA").IsNull());
    nota.FieldByName("CODIGO_EMPRESA").SetAsInteger(2);
    detalhe->DBEdit5Exit(detalhe->DBEdit5);
    EXPECT_EQ(nota.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(), "FILIAL MONTEVIDÉU");
    // Accepting the company also brings its country code into the note, not just its name.
    EXPECT_EQ(nota.FieldByName("CODIGO_PAIS").AsInteger(), 598);
  });
}

TEST_F(PartesTest, TheSearchOfAnotherSupplierWarnsAboutTheOriginNoteAndClearsIt) {
  // The category is made a complement and the note is given an origin note, so that a change of
  // supplier has something to invalidate.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET nota_complemento = 1 WHERE sequencial_categoria_entrada = 41;"
      "UPDATE norva_mat.nota_entrada SET nota_complemento = 5002, serie_complemento = '1'"
      " WHERE sequencial_nota_entrada = 101");
  Abre();
  ui.OnForm("F_PesquisaGlobal5")
      .Do([](TForm&) { ASSERT_TRUE(F_PesquisaGlobal5->Query.Locate("Código", Variant(22.0))); })
      .Click("B_OK");
  ui.ExpectMessage("A Nota Fiscal de origem informada não pertence a esse fornecedor!").OfType(mtWarning);
  NaNota(101, [&](TQuery& nota) {
    // Were the origin field hidden, the checks below would say nothing about it, so the step stops
    // here.
    ASSERT_TRUE(detalhe->dbNFOrigem->Visible());
    detalhe->b_fornecedorClick(detalhe->b_fornecedor);
    // The message is a warning and not a refusal: the new supplier stands, and the origin number
    // and series are what gets cleared.
    EXPECT_EQ(nota.FieldByName("CODIGO_FORNECEDOR").AsInteger(), 22);
    EXPECT_EQ(nota.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(), "DOIS CÓDIGOS MATRIZ");
    EXPECT_TRUE(nota.FieldByName("NOTA_COMPLEMENTO").IsNull());
    EXPECT_TRUE(nota.FieldByName("SERIE_COMPLEMENTO").IsNull());
  });
}

// ---------------------------------------------------------------- entry category

class CategoriaTest : public PartesTest {
protected:
  CategoriaTest() {
    // Category 43 asks for both the police report and livestock orders, to show which one
    // prevails. Category 44 is the fixed asset credit, and 45 turns on the optional tabs and
    // groups together.
    server.exec(
        "INSERT INTO norva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, devolucao,"
        " imprime_nota_devolucao, solicitar_boletim_ocorrencia, exige_ordem_compra_animais, "
        "credito_icms_ativo_permanente,"
        " livro_fiscal, conta_debito, informar_equipamento_item, utiliza_invoice, relacionar_documentos,"
        " possui_recepcao_fisica, id_modelo_documento_efd) VALUES"
        " (43, 'DEVOLUÇÃO DE ANIMAIS', 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 62),"
        " (44, 'CRÉDITO ATIVO', 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 62),"
        " (45, 'COMPLETA', 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 62)");
  }
  // A new note of company 1 in the detail form; the step runs after the category is left.
  void NaNovaNota(int categoria, const std::function<void(TQuery& nota)>& passo) {
    // The steps are queued before the new-note click because that click opens the form and returns
    // after it closes.
    ui.OnForm("F_Nota_Entrada_Detalhe")
        .Do([&](TForm&) {
          TQuery& nota = *detalhe->MainTable;
          // The company goes in before the category is left, because the numbering of own returns
          // depends on that company's parameters.
          nota.FieldByName("CODIGO_EMPRESA").SetAsInteger(1);
          nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(categoria);
          detalhe->DBEdit28Exit(detalhe->DBEdit28);
          passo(nota);
          // The new note is dropped before the form closes, so the next case starts without it.
          nota.Cancel();
        })
        .Close();
    lista->B_NovoClick(nullptr);
    ui.Verify();
  }
};

TEST_F(CategoriaTest, EachCategoryLaysOutItsTabsGroupsAndFlags) {
  Abre();
  // The expected state per category, filled by position, so the order of the members must match
  // the rows of the loop below.
  struct Caso {
    int categoria;
    bool impostos, equipamento, invoices, documentos, recepcao, boletim, ordem, animais;
    int solicitaBoletim;
  };
  // Category 43 is the uneven row: the reception group is shown although its own reception flag is
  // 0, and the report group and flag stay off although the category asks for the report.
  for (const Caso& c : {Caso{41, false, false, false, false, false, false, true, false, 0},
                        Caso{45, true, true, true, true, true, false, true, false, 0},
                        Caso{43, false, false, false, false, true, false, false, true, 0}}) {
    // Names the category in a failure, since the three cases share the same checks.
    SCOPED_TRACE(c.categoria);
    NaNovaNota(c.categoria, [&](TQuery& nota) {
      EXPECT_EQ(detalhe->TabSheetImpostos->TabVisible(), c.impostos);
      EXPECT_EQ(detalhe->TabSheetEquipamento->TabVisible(), c.equipamento);
      EXPECT_EQ(detalhe->TabInvoice->TabVisible(), c.invoices);
      EXPECT_EQ(detalhe->tsDocumentosRelacionados->TabVisible(), c.documentos);
      EXPECT_FALSE(detalhe->TabSheetFrete->TabVisible());
      EXPECT_EQ(detalhe->grpRecepcaoFisica->Visible(), c.recepcao);
      EXPECT_EQ(detalhe->GroupBox6->Visible(), c.boletim) << "livestock orders win over the reports";
      EXPECT_EQ(detalhe->GroupBox1->Visible(), c.ordem);
      EXPECT_EQ(detalhe->groupOrdemCompraAnimais->Visible(), c.animais);
      EXPECT_EQ(detalhe->solicita_boletim_ocorrencia, c.solicitaBoletim);
      EXPECT_EQ(nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString(), "01");
      EXPECT_EQ(nota.FieldByName("ORIGEM").AsString(), "M");
    });
  }
}

TEST_F(CategoriaTest, AFixedAssetCreditZeroesAndLocksTheTotalsEveryTime) {
  // The category is changed in the database, so the note already carries it when opened. The
  // totals of 80 must fall to zero on opening alone, with no category exit called by the test.
  server.exec(
      "UPDATE norva_mat.nota_entrada SET sequencial_categoria_entrada = 44, total_produtos = 80,"
      " valor_total = 80 WHERE sequencial_nota_entrada = 101");
  Abre();
  NaNota(101, [&](TQuery& nota) {
    EXPECT_EQ(nota.FieldByName("TOTAL_PRODUTOS").AsFloat(), 0);
    EXPECT_EQ(nota.FieldByName("VALOR_TOTAL").AsFloat(), 0);
    EXPECT_FALSE(detalhe->DBEdit7->Enabled());
    EXPECT_FALSE(detalhe->b_add_vencimento->Enabled());
    EXPECT_EQ(detalhe->v_credito_icms_ativo_permanente, 1);
  });
}

TEST_F(CategoriaTest, AnOwnReturnIsNumberedHereOrByTheServer) {
  // Outbound note 700 and own return 650 share series 2, so the next number is 701. Outbound note
  // 900 is in series 9 and must not count, or the result would be 901.
  server.exec(
      "UPDATE norva_ven.parametros SET utiliza_nfe = 0, controla_numeracao_nota = 1,"
      " serie_materia_prima = '2', especie_materia_prima = 'NFe', serie_devolucao_saida = '3',"
      " especie_devolucao_saida = 'NFe' WHERE codigo_empresa = 1;"
      "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, especie, serie, nota_saida)"
      " VALUES (7401, 1, 'NFe', '2', 700), (7402, 1, 'NFe', '9', 900);"
      "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie,"
      " especie, sequencial_categoria_entrada, situacao, origem, codigo_indice)"
      " VALUES (7403, 1, 650, '2', 'NFe', 42, 'F', 'D', 1)");
  Abre();
  NaNovaNota(42, [&](TQuery& nota) {
    EXPECT_EQ(nota.FieldByName("NOTA_ENTRADA").AsInteger(), 701) << "one above outbound 700 and own return 650";
    // Series 2 is the raw material series of the parameters; with NF-e on, the second half of the
    // test expects the return series, 3.
    EXPECT_EQ(nota.FieldByName("SERIE").AsString(), "2");
    EXPECT_TRUE(detalhe->DBEdit4->Enabled());
  });

  // With NF-e issuing the server gives the number and the note is the company's own.
  server.exec("UPDATE norva_ven.parametros SET utiliza_nfe = 1 WHERE codigo_empresa = 1");
  // The list is discarded and opened again, so that the second half starts from the changed
  // parameter.
  lista.reset();
  Abre();
  NaNovaNota(42, [&](TQuery& nota) {
    EXPECT_EQ(nota.FieldByName("ORIGEM").AsString(), "D");
    EXPECT_EQ(nota.FieldByName("SERIE").AsString(), "3");
    // The exact number is the server's to give, so the test asks just that it lies above the
    // existing own return.
    EXPECT_GT(nota.FieldByName("NOTA_ENTRADA").AsInteger(), 650);
    // These edits are locked because the note is now the company's own; DBEdit4 was still open in
    // the first half.
    for (TDBEdit* e : {detalhe->DBEdit2, detalhe->DBEdit3, detalhe->DBEdit4, detalhe->DBEdit25, detalhe->DBEdit30})
      EXPECT_FALSE(e->Enabled()) << e->Name();
  });
}

TEST_F(CategoriaTest, ABrowsingNoteOnlyKeepsTheCategorysFlags) {
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET nfe_estorno = 1, relacionar_documentos = 1"
      " WHERE sequencial_categoria_entrada = 41");
  Abre();
  NaNota(101, [&](TQuery& nota) {
    // Cancelling takes the note out of editing, which is the state under test.
    nota.Cancel();
    // Opening the note has already applied the category, so flag and tab are first set to the
    // opposite of what it asks for. A flag that returns to 1 and a tab that stays hidden then show
    // which part the handler ran.
    detalhe->NFeEstorno = 0;
    detalhe->tsDocumentosRelacionados->SetTabVisible(false);
    detalhe->DBEdit28Exit(nullptr);
    EXPECT_EQ(detalhe->NFeEstorno, 1);
    EXPECT_TRUE(detalhe->v_atualiza_boletim);
    EXPECT_FALSE(detalhe->tsDocumentosRelacionados->TabVisible()) << "the layout is left as it was";
  });
}

}  // namespace
