// Related documents of an older note: the page and its kind chooser, the reference dialog's
// pages, the checks of a reference's save, the value still to apportion by hand and the limit
// of what the references may apportion.
#include "legacy_receipt/U_Nota_entrada_Detalhe_Documento_Referenciados.h"
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "framework/C_PesquisaGlobal2.h"
#include "platform/base/exceptions.h"

#include <functional>
#include <string>

namespace {

// Runs the older note form and its reference dialog against a seeded database, first the two
// apportionment checks called directly and then the whole path of adding, changing and deleting
// references. A test sets the note's kind in the database, opens the form, and scripts the dialog
// and the expected messages before the click that brings them up. Results are read back from the
// database or from the note's grid query, so what the dialog shows and what it stores are checked
// apart. This small fixture serves the direct checks, and the larger one further down adds the
// documents to be referenced.
class DocRelacionadosTest : public DetalheTest {
protected:
  // A reference row as the dialog posts it.
  void Referencia(TQuery& q, int id, double rateio) {
    q.DatabaseName = "Data_Base";
    // The row comes from constants and touches no table: the check gets just an id and an amount.
    // Id 0 stands for a reference not stored yet, while a stored id marks the row being changed.
    q.SQL.SetText("SELECT " + std::to_string(id) + "::numeric AS id_nota_entrada_documentos, " +
                  std::to_string(rateio) + "::numeric AS valor_rateio");
    q.Open();
  }
};

// A reference without an amount counts as zero. Note 101 has a total of 100 and 60 + nothing
// referenced, which leaves 40; note 107 has 650 + 50 = 700 referenced and nothing left.
TEST_F(DocRelacionadosTest, ThePendingValueIsTheStoredTotalLessTheStoredReferences) {
  server.exec(
      "INSERT INTO norva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo,"
      " valor_rateio) VALUES (1, 101, 'E', 60), (2, 101, 'E', NULL), (3, 107, 'E', 650), (4, 107, 'E', 50)");
  Abre();
  for (const auto& [nota, pendente] : {std::pair{101, 40.0}, {107, 0.0}})
    NaNota(nota, [&](TQuery& n) {
      // The row must be in edit before a field can be assigned. If the edited 1000 were used, note
      // 101 would give 940 instead of 40.
      n.Edit();
      n.FieldByName("VALOR_TOTAL").SetAsFloat(1000);  // the edited total does not count
      EXPECT_DOUBLE_EQ(detalhe->retornaValorPendenteRel(), pendente) << nota;
    });
}

TEST_F(DocRelacionadosTest, ApportioningAboveTheNoteTotalIsRefusedNamingBothValues) {
  // The 500 belongs to note 108 and must stay out of the sum for note 101; counted in, even the
  // first check would fail with 600 against 100.
  server.exec(
      "INSERT INTO norva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo,"
      " valor_rateio) VALUES (1, 101, 'E', 60), (2, 108, 'E', 500)");
  Abre();
  NaNota(101, [&](TQuery&) {
    TQuery nova("Q_Nova"), acima("Q_Acima"), alterada("Q_Alterada");
    // 60 stored + 40 new = 100, equal to the note's total: the limit itself is still accepted.
    Referencia(nova, 0, 40);
    detalhe->validaValorRateioDocRel(nova);  // exactly the total
    // 60 stored + 50 new = 110, which is the first amount the message names; the second is the
    // note's total of 100.
    Referencia(acima, 0, 50);
    ui.ExpectMessage(
          "Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ 110 ultrapassou o valor "
          "da nota Fiscal R$ 100! Por Favor Verifique!")
        .OfType(mtError);
    EXPECT_THROW(detalhe->validaValorRateioDocRel(acima), EAbort);
    // The stored row being changed counts with its new value only.
    Referencia(alterada, 1, 100);
    // Id 1 is the stored row of 60, so its new 100 replaces it and the sum is 100. Added on top it
    // would be 160 and be refused.
    detalhe->validaValorRateioDocRel(alterada);
    ui.Verify();
  });
}

}  // namespace

namespace {

using Dialogo = TF_Nota_entrada_Detalhe_Documento_Referenciados;
// The name by which the scripts find the dialog when it opens; the casts to Dialogo rely on this
// name belonging to that class.
constexpr const char* kDialogo = "F_Nota_entrada_Detalhe_Documento_Referenciados";

// Note 101 (supplier 21, total 100) references the others: entry notes 102 to 106 and two of
// number 5010 of different suppliers; outbound notes 301 to 304 of load list 900, carried by
// the supplier's own carrier (304 cancelled); a stock farmer with a property in GO; CT-e 801
// and 802 in which the supplier takes part, 803 cancelled. Note 110 is a freight note that
// already references outbound note 302.
class ReferenciasTest : public DetalheTest {
protected:
  // The rows build on those of the base fixture, such as supplier 21 of entity 11 and note 101.
  // Several tests count rows in lookups or expect one exact match, so a document added here can
  // change their results.
  ReferenciasTest() {
    // Ownership runs through the entity ids. Carrier 53 has entity 11 like supplier 21, which
    // makes load list 900 the supplier's own, while 901 belongs to carrier 51. Farmer 502 has no
    // rural property, and property 602 belongs to entity 11 and not to a farmer. Order 661 has two
    // receipts, 671 with freight 150 and 672 with 90, while order 662 has none.
    server.exec(
        "UPDATE norva_mat.categoria_nota_entrada SET relacionar_documentos = 1, permitir_digitacao_manual = 1;"
        "INSERT INTO norva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, devolucao,"
        " imprime_nota_devolucao, utiliza_permissao_usuario, id_modelo_documento_efd, frete, relacionar_documentos,"
        " permitir_digitacao_manual) VALUES (43, 'FRETE', 1, 0, 0, 0, 62, 1, 1, 1);"
        "INSERT INTO norva_ven.entidade (id_entidade, nome, cpf_cnpj, ativa, codigo_entidade) VALUES"
        " (14, 'FORNECEDOR QUATRO', '11222333000181', 1, NULL), (15, 'PECUARISTA CINCO', '12345678000195', 1, 501),"
        " (16, 'SEM FAZENDA', '98765432100', 1, 502);"
        "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao)"
        " VALUES (24, 14, 'FORNECEDOR QUATRO', '11222333000181', 'GO', 'A');"
        "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
        " serie, especie, sequencial_categoria_entrada, situacao, data_entrada, valor_total, origem, codigo_indice)"
        " VALUES (110, 1, 24, 6001, '1', 'CTE', 43, 'A', DATE '2026-11-20', 30, 'M', 1),"
        " (121, 1, 21, 5010, '1', 'NF', 41, 'F', current_date - 3, 10, 'M', 1),"
        " (122, 1, 24, 5010, '1', 'NF', 41, 'F', current_date - 3, 20, 'M', 1);"
        "INSERT INTO norva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social)"
        " VALUES (53, 11, 'FORNECEDOR UM TRANSPORTES');"
        "INSERT INTO norva_ven.romaneio (sequencial_romaneio, sequencial_transportadora, data_romaneio, placa, "
        "uf_placa)"
        " VALUES (900, 53, current_date, 'ABC1D23', 'GO'), (901, 51, current_date, 'XYZ9A87', 'MT');"
        "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie,"
        " situacao, codigo_cliente, valor_total, sequencial_romaneio) VALUES"
        " (301, 1, 7001, '1', 'NFe', 'A', 31, 11, 900), (302, 1, 7002, '1', 'NFe', 'A', 31, 12, 900),"
        " (303, 1, 7003, '1', 'NFe', 'A', 31, 13, 900), (304, 1, 7004, '1', 'NFe', 'C', 31, 14, 900),"
        " (305, 1, 7005, '1', 'NFe', 'A', 31, 15, 901);"
        "INSERT INTO norva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo,"
        " nota_saida_relacionada) VALUES (9001, 110, 'S', 302);"
        "INSERT INTO norva_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao)"
        " VALUES (1, 5, 'PECUARISTA');"
        "INSERT INTO norva_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)"
        " VALUES (1, 15, 1), (2, 16, 1);"
        "INSERT INTO norva_fin.cidade (codigo_cidade, nome, uf) VALUES (5201, 'GOIÂNIA', 'GO');"
        "INSERT INTO norva_fin.cep (cep, codigo_cidade) VALUES ('74000000', 5201);"
        "INSERT INTO norva_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, cep)"
        " VALUES (601, 15, 'FAZENDA BOA VISTA', '74000000'), (602, 11, 'FAZENDA DO FORNECEDOR', '74000000');"
        "INSERT INTO norva_pec.pecuarista (codigo_pecuarista, id_entidade, possui_cnpj, cpf_cnpj, cnpj)"
        " VALUES (701, 15, 1, NULL, '12345678000195');"
        "INSERT INTO norva_fis.cte (id_cte, numero_cte, serie, especie, chave_acesso, data_emissao, situacao,"
        " valor_prestacao_servico_total, id_entidade_emitente, id_entidade_remetente, id_entidade_tomador) VALUES"
        " (801, 8801, '1', 'CTe', '52261105832016000184570010000088011000088011', current_date, 'A', 40, 13, 11, 12),"
        " (802, 8802, '2', 'CTe', '52261105832016000184570020000088021000088021', current_date, 'A', 50, 13, 12, 11),"
        " (803, 8803, '1', 'CTe', NULL, current_date, 'C', 60, 13, 11, 11);"
        "INSERT INTO norva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural) VALUES (661, 601), (662, "
        "601);"
        "INSERT INTO norva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, especie, numero_nota_fiscal_produtor, "
        "serie,"
        " data_emissao, valor_total, id_ordem_compra_gado, id_entidade) VALUES"
        " (651, 'NFP', 321, '1', DATE '2026-11-05', 900, 661, 11), (652, 'NFP', 322, '1', DATE '2026-11-06', 800, 662, "
        "15);"
        "INSERT INTO norva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data_emissao, valor_frete)"
        " VALUES (671, 661, DATE '2026-11-07', 150), (672, 661, DATE '2026-11-08', 90)");
    // The lookups of the dialog use this global search form, so it has to exist before one of
    // their buttons is clicked.
    Application->CreateForm(F_PesquisaGlobal2);
  }
  ~ReferenciasTest() override {
    // The form is global and outlives the fixture unless freed here. The pointer is reset so that
    // the next test does not meet the address of a freed form.
    if (F_PesquisaGlobal2) {
      F_PesquisaGlobal2->Free();
      F_PesquisaGlobal2 = nullptr;
    }
  }
  // Writes to the stored note directly, so it has to run before Abre, or be followed by Reabre
  // when the form is already open. Each call sets the three values together: leaving out the
  // arguments puts the note back to category 41 without manual apportionment.
  void Tipo(const std::string& tipo, int rateio = 0, int categoria = 41) {
    server.exec("UPDATE norva_mat.nota_entrada SET tipo_documentos_relacionados = '" + tipo + "', rateio_manual = " +
                std::to_string(rateio) + ", sequencial_categoria_entrada = " + std::to_string(categoria) +
                " WHERE sequencial_nota_entrada = 101");
  }
  // "Adiciona" on note 101: the dialog runs `passo` and clicks `botao` (none: nothing). A
  // refused save keeps the dialog open; it is then left without saving.
  void Adiciona(const std::function<void(Dialogo&)>& passo, bool recusado = false, const char* botao = "B_Grava") {
    // The script is only prepared here. It runs when the click at the end of this method opens the
    // dialog, and by then `passo` must still be alive, which it is because the click returns
    // before the method does.
    auto& script = ui.OnForm(kDialogo).Do([&](TForm& f) { passo(static_cast<Dialogo&>(f)); });
    if (botao) script.Click(botao);
    // After a refusal the row is still in edit. Cancelling it first lets the dialog close without
    // a question about saving, which would be an unexpected message.
    if (recusado)
      script
          .Do([](TForm& f) {
            EXPECT_TRUE(f.Visible()) << "the dialog stays open";
            static_cast<Dialogo&>(f).MainTable->Cancel();
          })
          .Close();
    NaNota(101, [&](TQuery&) { detalhe->b_addDocumentosRelacionadosClick(nullptr); });
  }
  // Lists one column over the references of note 101, sorted by that column's own value, with '-'
  // for null, which PostgreSQL sorts last. Two calls therefore do not line up position by
  // position. Without references the aggregate is null and the tests expect an empty string.
  std::string Referencias(const std::string& coluna) {
    return S("SELECT string_agg(coalesce(" + coluna + "::text, '-'), ',' ORDER BY " + coluna +
             ") FROM norva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 101");
  }
};

// Follows one reference through its life: found by party and number, stored, shown in the grid,
// opened for change with its document locked, and deleted. The kind and the manual apportionment
// box are checked before, during and after, because they depend on whether references exist.
TEST_F(ReferenciasTest, AnEntryNoteFoundByPartyAndNumberIsStoredAndLocksTheKindUntilTheLastGoes) {
  Tipo("NE");
  Abre();
  NaNota(101, [&](TQuery&) {
    EXPECT_TRUE(detalhe->dbcomboTipo->Enabled());
    EXPECT_TRUE(detalhe->checkRateioManual->Visible()) << "entry notes may be apportioned by hand";
    EXPECT_FALSE(detalhe->cxGridDocRelacionadosDBTableView1->ColumnByFieldName("VALOR_RATEIO")->Visible());
  });
  Adiciona([](Dialogo& d) {
    EXPECT_EQ(d.Caption(), "Detalhes Documentos Relacionados");
    EXPECT_TRUE(d.ts_nota_entrada->TabVisible());
    // The note's kind decides which page of the dialog is offered; for NE the other four tabs are
    // hidden.
    for (TTabSheet* p : {d.ts_nota_saida, d.TabNFP, d.TabNP, d.TabCTe}) EXPECT_FALSE(p->TabVisible()) << p->Name();
    EXPECT_FALSE(d.DBEditValorRateio->Visible());
    TQuery& linha = *d.MainTable;
    // The fields are set in the dataset and not typed, so the handlers that entering and leaving
    // the edit would run are called by hand, in that order. The exit handler does the lookup.
    d.edt_fornecedor_cliente_neEnter(nullptr);
    // The party field takes a CNPJ here and not a supplier code; the exit turns it into the
    // supplier's name.
    linha.FieldByName("CODIGO_FORNECEDOR").SetAsString("07621438000136");
    d.edt_fornecedor_cliente_neExit(nullptr);
    EXPECT_EQ(linha.FieldByName("CLIENTE_FORNECEDOR").AsString(), "FORNECEDOR UM");
    d.edt_numero_nota_neEnter(nullptr);
    linha.FieldByName("NUMERO_DOCUMENTO").SetAsInteger(5003);
    d.edt_numero_nota_neExit(nullptr);
    // The typed 5003 is the note's number, while the reference keeps its key, 103. Series and
    // species are filled in from the note that was found.
    EXPECT_EQ(d.nota_entrada_relacionada.AsFloat(), 103);
    EXPECT_EQ(linha.FieldByName("SERIE").AsString(), "1");
    EXPECT_EQ(linha.FieldByName("ESPECIE").AsString(), "NF");
  });
  EXPECT_EQ(Referencias("nota_entrada_relacionada"), "103");
  EXPECT_EQ(Referencias("tipo"), "E");
  // The note is visited again after the save, so the grid query shows the stored reference and not
  // values left over from the dialog.
  NaNota(101, [&](TQuery&) {
    detalhe->PageControl1->SetActivePage(detalhe->tsDocumentosRelacionados);
    // The page is switched in code, so its change handler is called by hand before the page's
    // state is checked.
    detalhe->PageControl1Change(nullptr);
    ASSERT_EQ(detalhe->q_DocumentosRelacionados.RecordCount(), 1);
    EXPECT_EQ(detalhe->q_DocumentosRelacionados.FieldByName("TIPO").AsString(), "Entrada");
    EXPECT_EQ(detalhe->q_DocumentosRelacionados.FieldByName("CLIENTE_FORNECEDOR").AsString(), "FORNECEDOR UM");
    EXPECT_FALSE(detalhe->dbcomboTipo->Enabled());
    EXPECT_FALSE(detalhe->checkRateioManual->Enabled());
    // A stored entry reference keeps its document: party and number are locked.
    ui.OnForm(kDialogo)
        .Do([](TForm& f) {
          auto& d = static_cast<Dialogo&>(f);
          EXPECT_FALSE(d.edt_numero_nota_ne->Enabled());
          EXPECT_FALSE(d.b_fornecedor_cliente_ne->Enabled());
          EXPECT_FALSE(d.B_Novo->Enabled());
        })
        .Close();
    detalhe->B_modificaRefClick(nullptr);
    // Deletion asks first, and only the yes lets the reference go. The query is then empty, which
    // opens the kind again.
    ui.ExpectMessage("Confirma exclusão do registro?").Answer(mrYes);
    detalhe->b_delDocumentosRelacionadosClick(nullptr);
    EXPECT_TRUE(detalhe->q_DocumentosRelacionados.IsEmpty());
    EXPECT_TRUE(detalhe->dbcomboTipo->Enabled()) << "the kind opens again with the last reference gone";
    EXPECT_TRUE(detalhe->checkRateioManual->Visible());
  });
  EXPECT_EQ(Referencias("id_nota_entrada_documentos"), "");
}

// Saves without leaving the number edit, so the note has to be searched from the typed fields by
// the save itself. Each refusal has its own message.
TEST_F(ReferenciasTest, ATypedEntryNoteMustBeOneOtherLiveNoteNotYetReferenced) {
  Tipo("NE");
  // Note 102, number 5002, is already referenced, which the duplicate case below needs.
  server.exec(
      "INSERT INTO norva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada,"
      " tipo, nota_entrada_relacionada) VALUES (9101, 101, 'E', 102)");
  Abre();
  struct Caso {
    int numero;
    std::string mensagem;
  };
  // Each number leads to a different refusal: 5999 matches no note, 5010 matches both 121 and 122
  // of different suppliers, 5001 is the edited note, 5005 is a note that is no longer live, and
  // 5002 is the one referenced above.
  const Caso casos[] = {
      {5999, "A nota de entrada informada não foi localizada. Por favor, verifique os dados!"},
      {5010,
       "Existe mais de uma nota de entrada cadastrada com os parametros informados. \rPor favor, localize a "
       "nota desejada pelo botão de pesquisa!"},
      {5001, "Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!"},
      {5005, "Operação não permitida! Nota Fiscal Cancelada ou Denegada!"},
      {5002, "Documento já relacionado!"},
  };
  // The cases can share one note because a refused save stores nothing, so none of them changes
  // the outcome of the next.
  for (const Caso& c : casos) {
    ui.ExpectMessage(c.mensagem).OfType(mtInformation);
    // Number, series and species with an empty party: any party matches.
    Adiciona(
        [&](Dialogo& d) {
          d.MainTable->FieldByName("NUMERO_DOCUMENTO").SetAsInteger(c.numero);
          d.MainTable->FieldByName("SERIE").SetAsString("1");
          d.MainTable->FieldByName("ESPECIE").SetAsString("NF");
        },
        true);
    ui.Verify();
  }
  ui.ExpectMessage("Operação não permitida! Uma nota de entrada deve ser informada!");
  // Saving the untouched dialog has its own message, different from the one for a number that
  // finds nothing.
  Adiciona([](Dialogo&) {}, true);
  // The same three fields with a free note are accepted, which shows that the refusals came from
  // the numbers and not from the missing party.
  Adiciona([&](Dialogo& d) {
    d.MainTable->FieldByName("NUMERO_DOCUMENTO").SetAsInteger(5003);
    d.MainTable->FieldByName("SERIE").SetAsString("1");
    d.MainTable->FieldByName("ESPECIE").SetAsString("NF");
  });
  // Only 103 was added to the 102 present from the start; the refused attempts left no row.
  EXPECT_EQ(Referencias("nota_entrada_relacionada"), "102,103");
}

// With 60 of the note's 100 already apportioned, the dialog proposes 40. The test then tries 0, 50
// and 40 in turn on the same new reference.
TEST_F(ReferenciasTest, ManualApportionmentProposesWhatIsLeftAndRefusesAnEmptyOrExcessiveValue) {
  Tipo("NE", 1);
  server.exec(
      "INSERT INTO norva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada,"
      " tipo, nota_entrada_relacionada, valor_rateio) VALUES (9101, 101, 'E', 102, 60)");
  Abre();
  // Sets the key of note 103 directly and so skips the search, which keeps these cases to the
  // amount alone. The proposed value is checked before it is overwritten.
  const auto nota103 = [](Dialogo& d, double rateio) {
    EXPECT_TRUE(d.DBEditValorRateio->Visible());
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_RATEIO").AsFloat(), 40) << "the value still to apportion";
    d.nota_entrada_relacionada = Variant(103.0);
    d.MainTable->FieldByName("NUMERO_DOCUMENTO").SetAsInteger(5003);
    d.MainTable->FieldByName("VALOR_RATEIO").SetAsFloat(rateio);
  };
  ui.ExpectMessage(
        "Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é "
        "obrigatório preencher o Valor de Rateio!")
      .OfType(mtError);
  // Zero counts as not filled in, just like an empty amount.
  Adiciona([&](Dialogo& d) { nota103(d, 0); }, true);
  ui.ExpectMessage(
      "Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ 110 ultrapassou o valor "
      "da nota Fiscal R$ 100! Por Favor Verifique!");
  // 60 + 50 = 110 exceeds 100. The attempt with 0 stored nothing, so it adds nothing to the sum.
  Adiciona([&](Dialogo& d) { nota103(d, 50); }, true);
  Adiciona([&](Dialogo& d) { nota103(d, 40); });
  // Sorted by amount, so the new 40 comes before the older 60. Together they reach exactly the
  // total, which the grid's footer shows below.
  EXPECT_EQ(Referencias("valor_rateio"), "40.00,60.00");
  NaNota(101, [&](TQuery&) {
    EXPECT_TRUE(detalhe->cxGridDocRelacionadosDBTableView1->ColumnByFieldName("VALOR_RATEIO")->Visible());
    EXPECT_EQ(detalhe->cxGridDocRelacionadosDBTableView1->ColumnByFieldName("VALOR_RATEIO")->FooterText(), " 100,00");
  });
}

// Only the load list is entered and no single outbound note; the save then turns it into
// references. A note already referenced is passed over, not reported as a duplicate, as long as
// the list still has others to add.
TEST_F(ReferenciasTest, ALoadListBecomesOneReferencePerFreeOutboundNoteWithoutPlaceholder) {
  Tipo("NS");
  // This reference to 301 has no load list of its own, which tells it apart later from the rows
  // written by the expansion.
  server.exec(
      "INSERT INTO norva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada,"
      " tipo, nota_saida_relacionada) VALUES (9101, 101, 'S', 301)");
  Abre();
  // Another carrier's load list is refused on leaving the edit.
  ui.ExpectMessage(
        "O Romaneio informado não foi transportado pela transportadora informada na nota \rou não possue "
        "nenhum nota saída para o fornecedor informado na nota! Por Favor verifique!")
      .OfType(mtError);
  Adiciona([](Dialogo& d) {
    EXPECT_TRUE(d.ts_nota_saida->TabVisible());
    d.edt_romaneio_nsEnter(nullptr);
    d.MainTable->FieldByName("SEQUENCIAL_ROMANEIO").SetAsInteger(901);
    // The exit handler shows the message, clears the field and aborts. The exception is caught
    // here so that the same dialog can go on with list 900.
    EXPECT_THROW(d.edt_romaneio_nsExit(nullptr), EAbort);
    EXPECT_TRUE(d.MainTable->FieldByName("SEQUENCIAL_ROMANEIO").IsNull());
    d.MainTable->FieldByName("SEQUENCIAL_ROMANEIO").SetAsInteger(900);
    d.edt_romaneio_nsExit(nullptr);
  });
  // 301 was referenced, 304 is cancelled: 302 and 303 join it, and the row that carried the
  // load list does not stay.
  EXPECT_EQ(Referencias("nota_saida_relacionada"), "301,302,303");
  // The two rows of the expansion carry the load list. The '-' is the earlier reference to 301,
  // which was left as it was; nulls sort last.
  EXPECT_EQ(Referencias("sequencial_romaneio"), "900,900,-");
  // Counts both null and zero as a missing outbound note, so a leftover row is found whichever way
  // it was stored.
  EXPECT_EQ(S("SELECT count(*) FROM norva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 101"
              " AND coalesce(nota_saida_relacionada, 0) = 0"),
            "0");
  // Nothing left to reference in it.
  ui.ExpectMessage("Não existem notas disponíveis para o romaneio informado!");
  // 301 to 303 are now referenced and 304 is cancelled, so the same list has nothing to offer and
  // the save is refused.
  Adiciona([](Dialogo& d) { d.MainTable->FieldByName("SEQUENCIAL_ROMANEIO").SetAsInteger(900); }, true);
  EXPECT_EQ(Referencias("nota_saida_relacionada"), "301,302,303");
  NaNota(101, [&](TQuery&) {
    // A stored outbound reference is shown read-only and cannot be saved again.
    ui.OnForm(kDialogo)
        .Do([](TForm& f) {
          auto& d = static_cast<Dialogo&>(f);
          EXPECT_FALSE(d.B_Grava->Enabled());
          EXPECT_FALSE(d.edt_romaneio_ns->Enabled());
          EXPECT_FALSE(d.b_numero_nota_ns->Enabled());
        })
        .Close();
    detalhe->B_modificaRefClick(nullptr);
  });
}

// The load list's references are written inside the dialog's save: a later refusal takes them
// back with it.
TEST_F(ReferenciasTest, ARefusedSaveTakesItsLoadListReferencesBack) {
  // Manual apportionment is switched on so that the save has something to refuse after the load
  // list has been expanded.
  Tipo("NS", 1);
  Abre();
  // The messages are expected in the order in which the save raises them: first the refusal, then
  // the question on leaving. The answer is no, so the row left in edit is dropped.
  ui.ExpectMessage(
      "Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é "
      "obrigatório preencher o Valor de Rateio!");
  // The expansion already ended the dialog: leaving it asks about the row left in edit.
  ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
  // Called without the refusal flag, because the dialog closes by itself here and the steps that
  // check an open dialog and cancel its row would not apply.
  Adiciona([](Dialogo& d) {
    d.MainTable->FieldByName("SEQUENCIAL_ROMANEIO").SetAsInteger(900);
    d.MainTable->FieldByName("VALOR_RATEIO").SetAsFloat(0);
  });
  // Were the expansion not undone with the save, the references to 301, 302 and 303 would still be
  // listed here.
  EXPECT_EQ(Referencias("id_nota_entrada_documentos"), "");
}

// Note 110 is a freight note that holds outbound note 302. Once note 101 is given the freight
// category too, 302 is refused when chosen singly and left out when its load list is expanded.
TEST_F(ReferenciasTest, AFreightNoteDoesNotShareAnOutboundNoteWithAnotherFreightNote) {
  // Category 43 is the one seeded with the freight flag; the default 41 would make note 101 an
  // ordinary purchase.
  Tipo("NS", 0, 43);
  server.exec("UPDATE norva_ven.parametros SET fechamento_frete_faturamento = 1 WHERE codigo_empresa = 1");
  Abre();
  NaNota(101, [&](TQuery&) {
    detalhe->PageControl1->SetActivePage(detalhe->tsDocumentosRelacionados);
    detalhe->PageControl1Change(nullptr);
    EXPECT_TRUE(detalhe->cxGridDocRelacionadosDBTableView1->ColumnByFieldName("VALOR_FRETE")->Visible());
    EXPECT_FALSE(detalhe->checkRateioManual->Visible()) << "outbound notes are never apportioned by hand";
  });
  // The document in the message is note 110: species CTE, number 6001, series 1 and its date of
  // 20/11/2026.
  ui.ExpectMessage(
      "Não é permitido referenciar esta nota de saída neste documento de frete pois ela está sendo "
      "referenciada no documento CTE-6001-1 do dia 20/11/2026!");
  Adiciona(
      [](Dialogo& d) {
        // The load list is entered before the number, each with its own enter and exit. The lookup
        // does find 302 and names its customer; only the save refuses it.
        d.edt_romaneio_nsEnter(nullptr);
        d.MainTable->FieldByName("SEQUENCIAL_ROMANEIO").SetAsInteger(900);
        d.edt_romaneio_nsExit(nullptr);
        d.edt_numero_nota_nsEnter(nullptr);
        d.MainTable->FieldByName("NUMERO_DOCUMENTO").SetAsInteger(7002);
        d.edt_numero_nota_nsExit(nullptr);
        EXPECT_EQ(d.nota_saida_relacionada.AsFloat(), 302);
        EXPECT_EQ(d.MainTable->FieldByName("CLIENTE_FORNECEDOR").AsString(), "CLIENTE DOIS");
      },
      true);
  EXPECT_EQ(Referencias("nota_saida_relacionada"), "");
  // The expansion leaves it out, and the refusal above left nothing behind.
  Adiciona([](Dialogo& d) { d.MainTable->FieldByName("SEQUENCIAL_ROMANEIO").SetAsInteger(900); });
  // Of the four notes in list 900, 302 is taken by the other freight note and 304 is cancelled,
  // which leaves 301 and 303.
  EXPECT_EQ(Referencias("nota_saida_relacionada"), "301,303");
  // On a note of another category the column stays hidden.
  Tipo("NS", 0, 41);
  // The category was changed in the database behind the open form, so the form is opened anew
  // before the column is checked.
  Reabre();
  NaNota(101, [&](TQuery&) {
    detalhe->PageControl1->SetActivePage(detalhe->tsDocumentosRelacionados);
    detalhe->PageControl1Change(nullptr);
    EXPECT_FALSE(detalhe->cxGridDocRelacionadosDBTableView1->ColumnByFieldName("VALOR_FRETE")->Visible());
  });
}

// Starts from a note that would be accepted, spoils one field per case and expects the message for
// that field alone. The unspoiled note is saved last, which proves that the starting point was
// good.
TEST_F(ReferenciasTest, ATypedProducersNoteIsCheckedFieldByFieldAndDownToItsAccessKey) {
  Tipo("NP");
  Abre();
  // The key has to agree with the fields set below: it contains the farmer's CNPJ 12345678000195,
  // and the number 123 as 000000123, as its formatted display at the end of the test shows.
  const std::string chave = "52261112345678000195550010000001231123456789";
  // A complete NF-e of the stock farmer; each case then spoils one thing.
  const auto completa = [&](Dialogo& d) {
    TQuery& l = *d.MainTable;
    EXPECT_TRUE(d.TabNP->TabVisible());
    // A new row starts as a paper producer's note, model 4 and species NFP, for which the access
    // key is disabled.
    EXPECT_EQ(l.FieldByName("ESPECIE").AsString(), "NFP");
    EXPECT_EQ(l.FieldByName("NP_MODELO_DOCUMENTO_FISCAL").AsInteger(), 4);
    EXPECT_FALSE(d.DBEdit10ChaveAcesso->Enabled());
    l.FieldByName("NP_MODELO_DOCUMENTO_FISCAL").SetAsInteger(5);
    d.DBLookupComboBox1CloseUp(nullptr);
    EXPECT_EQ(l.FieldByName("ESPECIE").AsString(), "NFe");
    EXPECT_TRUE(d.DBEdit10ChaveAcesso->Enabled());
    d.DBEdit2Enter(nullptr);
    // Code 501 is the entity code of farmer 15. Leaving the edit finds the farmer's only property,
    // 601, so the property need not be chosen.
    l.FieldByName("CODIGO_ENTIDADE").SetAsInteger(501);
    d.DBEdit2Exit(nullptr);
    EXPECT_EQ(l.FieldByName("CLIENTE_FORNECEDOR").AsString(), "PECUARISTA CINCO");
    EXPECT_EQ(l.FieldByName("DESC_PROPRIEDADE_RURAL").AsString(), "FAZENDA BOA VISTA");
    l.FieldByName("NUMERO_DOCUMENTO").SetAsInteger(123);
    l.FieldByName("SERIE").SetAsString("1");
    l.FieldByName("CHAVE_ACESSO").SetAsString(chave);
    l.FieldByName("DATA_EMISSAO").SetAsDateTime(EncodeDate(2026, 11, 10));
  };
  struct Caso {
    // Changes one field of an otherwise complete row, just before the save.
    std::function<void(TQuery&)> estraga;
    std::string mensagem;
  };
  // Two cases deserve a look: property 602 exists but belongs to entity 11, so existence alone is
  // not enough, and number 124 is valid in itself but contradicts the 123 inside the key.
  const Caso casos[] = {
      {[](TQuery& l) { l.FieldByName("NP_ID_PROPRIEDADE_RURAL").SetAsInteger(602); },
       "Propriedade Rural inválida para o Pecuarista informado ! "},
      {[](TQuery& l) { l.FieldByName("NUMERO_DOCUMENTO").Clear(); },
       "O número do documento fiscal deve ser informado ! "},
      {[](TQuery& l) { l.FieldByName("SERIE").Clear(); }, "A Série deve ser informada ! "},
      {[](TQuery& l) { l.FieldByName("DATA_EMISSAO").Clear(); }, "A Data de Emissão deve ser informada ! "},
      {[](TQuery& l) { l.FieldByName("CHAVE_ACESSO").Clear(); },
       "A chave de acesso deve ser informada quando espécie for NFe! "},
      // The CNPJ in the key is compared before the key itself is checked.
      {[](TQuery& l) { l.FieldByName("CHAVE_ACESSO").SetAsString("52261199888777000166550010000001231123456784"); },
       "O CNPJ 99888777000166 informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural ou "
       "Entidade 12345678000195 !"},
      {[](TQuery& l) { l.FieldByName("NUMERO_DOCUMENTO").SetAsInteger(124); }, "   Número inválido"},
  };
  for (const Caso& c : casos) {
    // Tests whether the text starts with three blanks. Such a case gives only one line of a longer
    // message, so it is matched as a part; the others must match in full.
    if (c.mensagem.rfind("   ", 0) == 0)
      ui.ExpectMessageContaining(c.mensagem).OfType(mtError);
    else
      ui.ExpectMessage(c.mensagem);
    Adiciona(
        [&](Dialogo& d) {
          // The field is spoiled after the complete note is filled in; the other way round, the
          // values set there would repair it.
          completa(d);
          c.estraga(*d.MainTable);
        },
        true);
    ui.Verify();
  }
  Adiciona(completa);
  // concat_ws leaves out nulls, so a column that was not stored would shorten the text and fail
  // the comparison. The property and the entity come from the farmer's lookup and were not set by
  // the test.
  EXPECT_EQ(S("SELECT concat_ws('|', tipo, np_modelo_documento_fiscal, np_especie, np_numero_nota_fiscal_produtor,"
              " np_serie, np_id_propriedade_rural, np_id_entidade, np_data_emissao, np_chave_acesso)"
              " FROM norva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 101"),
            "P|5|NFe|123|1|601|15|2026-11-10|" + chave);
  NaNota(101, [&](TQuery&) {
    TQuery& q = detalhe->q_DocumentosRelacionados;
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("TIPO").AsString(), "Nota Fiscal Produtor");
    EXPECT_EQ(q.FieldByName("CLIENTE_FORNECEDOR").AsString(), "PECUARISTA CINCO");
    // The grid shows the stored digits in groups; the value itself has no separators, as the query
    // above shows.
    EXPECT_EQ(q.FieldByName("CHAVE_ACESSO").DisplayText(), "52-2611-12.345.678/0001-95-55-001-000000123-112345678-9");
  });
}

// Farmer code 999 does not exist and 502 has no property. Both are reported on leaving the edit,
// and the save that follows is refused for the missing property.
TEST_F(ReferenciasTest, AStockFarmerWithoutPropertyOrUnknownIsToldAndCleared) {
  Tipo("NP");
  Abre();
  ui.ExpectMessage("O Código selecionado não é um pecuarista válido! ");
  // Told again when the save leaves the farmer's edit, where the focus went back.
  for (int vez = 0; vez < 2; ++vez) ui.ExpectMessage("Não existe Propriedade Rural cadastrada para o Pecuarista! ");
  ui.ExpectMessage("Propriedade Rural inválida para o Pecuarista informado ! ");
  Adiciona(
      [](Dialogo& d) {
        TQuery& l = *d.MainTable;
        l.FieldByName("CODIGO_ENTIDADE").SetAsInteger(999);
        // The unknown code is reported and the party's name is left empty.
        d.DBEdit2Exit(nullptr);
        EXPECT_EQ(l.FieldByName("CLIENTE_FORNECEDOR").AsString(), "");
        l.FieldByName("CODIGO_ENTIDADE").SetAsInteger(502);
        // Farmer 502 is known but has nothing to fill the property with, so the field stays null;
        // that is what the save later refuses.
        d.DBEdit2Exit(nullptr);
        EXPECT_TRUE(l.FieldByName("NP_ID_PROPRIEDADE_RURAL").IsNull());
        // Models set the species: 7 is a cattle transit guide, 6 a paper note.
        l.FieldByName("NP_MODELO_DOCUMENTO_FISCAL").SetAsInteger(7);
        d.DBLookupComboBox1CloseUp(nullptr);
        EXPECT_EQ(l.FieldByName("ESPECIE").AsString(), "GTA");
        l.FieldByName("NP_MODELO_DOCUMENTO_FISCAL").SetAsInteger(6);
        d.DBLookupComboBox1CloseUp(nullptr);
        EXPECT_EQ(l.FieldByName("ESPECIE").AsString(), "NF");
      },
      true);
}

// An untouched dialog is refused first. Then a CT-e is given by its id, and its number, series,
// value and party follow from the lookup.
TEST_F(ReferenciasTest, ACteIsTheTypedOneOfTheNotesPartyAndAnEmptyOneIsRefused) {
  Tipo("CT");
  Abre();
  ui.ExpectMessage("Operação não permitida! CTe não informado!");
  Adiciona([](Dialogo& d) { EXPECT_TRUE(d.TabCTe->TabVisible()); }, true);
  Adiciona([](Dialogo& d) {
    d.edtNumeroCTeEnter(nullptr);
    // Supplier 21's entity takes part in both 801 and 802, so a lookup that ignored the id could
    // stop at 801. Number 8802 shows that the id was used.
    d.MainTable->FieldByName("ID_CTE").SetAsInteger(802);
    d.edtNumeroCTeExit(nullptr);
    EXPECT_EQ(d.MainTable->FieldByName("NUMERO_DOCUMENTO").AsInteger(), 8802) << "the typed CT-e, not the first";
    EXPECT_EQ(d.MainTable->FieldByName("TIPO").AsString(), "C");
  });
  EXPECT_EQ(Referencias("id_cte") + "/" + Referencias("tipo"), "802/C");
  NaNota(101, [&](TQuery&) {
    TQuery& q = detalhe->q_DocumentosRelacionados;
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("SERIE").AsString(), "2");
    EXPECT_EQ(q.FieldByName("VALOR_TOTAL").DisplayText(), "50,00");
    // The party shown is the note's supplier, entity 11, which is the taker of CT-e 802, and not
    // the issuer, entity 13.
    EXPECT_EQ(q.FieldByName("CLIENTE_FORNECEDOR").AsString(), "FORNECEDOR UM");
  });
}

TEST_F(ReferenciasTest, AnImportedReferenceNotFoundIsShownButCannotBeChanged) {
  Tipo("NE");
  server.exec(
      "INSERT INTO norva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada,"
      " tipo, modelo, serie, numero_documento, chave_acesso) VALUES"
      " (9101, 101, 'I', 'NFE', '1', 444, '52261107621438000136550010000004441000004449'),"
      " (9102, 101, 'I', 'NFP', '2', 555, NULL)");
  Abre();
  NaNota(101, [&](TQuery&) {
    TQuery& q = detalhe->q_DocumentosRelacionados;
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("TIPO").AsString(), "Inconsistência");
    EXPECT_EQ(q.FieldByName("DESCRICAO_FORNECEDOR").AsString(), "nfe não encontrada");
    ui.ExpectMessage(
          "Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no sistema "
          "após a importação!Por favor, exclua e lance-o novamente!")
        .OfType(mtWarning);
    // The change button answers with the warning alone. No dialog is scripted for it, since none
    // is to open.
    detalhe->B_modificaRefClick(nullptr);
    // Moves to the second row, where the model NFP gives its own wording.
    q.Next();
    EXPECT_EQ(q.FieldByName("DESCRICAO_FORNECEDOR").AsString(), "NFP não encontrada");
  });
}

// The dialog takes the freight from the order behind the producer's note, while the grid takes it
// from the receipt that was stored. The second reference, with receipt 672 on an order that also
// has 671, makes the two differ.
TEST_F(ReferenciasTest, ACattleReceiptReferenceCarriesTheReceiptsFreight) {
  Tipo("RG");
  Abre();
  Adiciona([](Dialogo& d) {
    TQuery& l = *d.MainTable;
    EXPECT_TRUE(d.TabNFP->TabVisible());
    d.edtfornExit(nullptr);
    EXPECT_EQ(l.FieldByName("CODIGO_FORNECEDOR").AsString() + l.FieldByName("DESCRICAO_FORNECEDOR").AsString(),
              "0<Todos>");
    // Producer's note 651 belongs to order 661, whose receipts are 671 and 672. With no receipt
    // entered the first is taken, and its freight of 150 becomes the value.
    l.FieldByName("ID_NOTA_FISCAL_PRODUTOR").SetAsInteger(651);
    d.EDTnfpExit(nullptr);
    EXPECT_EQ(l.FieldByName("DESCRICAO_NOTA").AsString(), "321 - 05/11/2026");
    EXPECT_EQ(l.FieldByName("ID_RECEBIMENTO_GADO").AsInteger(), 671) << "the order's receipt";
    EXPECT_DOUBLE_EQ(l.FieldByName("VALOR_TOTAL").AsFloat(), 150);
    EXPECT_FALSE(d.b_recebimento->Enabled());
  });
  // A receipt typed first stays; the value is still the order's receipt freight.
  Adiciona([](Dialogo& d) {
    TQuery& l = *d.MainTable;
    // Entering the receipt first brings its own freight of 90. Choosing the producer's note
    // afterwards keeps receipt 672 but replaces the 90 by 150.
    l.FieldByName("ID_RECEBIMENTO_GADO").SetAsInteger(672);
    d.edtRecebimentoExit(nullptr);
    EXPECT_DOUBLE_EQ(l.FieldByName("VALOR_FRETE").AsFloat(), 90);
    l.FieldByName("ID_NOTA_FISCAL_PRODUTOR").SetAsInteger(651);
    d.EDTnfpExit(nullptr);
    EXPECT_EQ(l.FieldByName("ID_RECEBIMENTO_GADO").AsInteger(), 672);
    EXPECT_DOUBLE_EQ(l.FieldByName("VALOR_FRETE").AsFloat(), 150);
  });
  // Both dialogs saved, though they refer to the same producer's note; their receipts differ.
  EXPECT_EQ(Referencias("id_recebimento_gado") + "/" + Referencias("tipo"), "671,672/R,R");
  NaNota(101, [&](TQuery&) {
    TQuery& q = detalhe->q_DocumentosRelacionados;
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("TIPO").AsString(), "Recebimento");
    EXPECT_EQ(q.FieldByName("CLIENTE_FORNECEDOR").AsString(), "FORNECEDOR UM") << "the supplier of the note's entity";
    // In the grid the freight is 150 and the total is the 900 of the producer's note, whereas the
    // dialog had shown the freight as the total.
    EXPECT_EQ(q.FieldByName("VALOR_FRETE").AsString() + "|" + q.FieldByName("VALOR_TOTAL").AsString(), "150|900");
    q.Next();
    // Only the receipt's key decides this value, so the 150 last shown in the dialog does not come
    // back.
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_FRETE").AsFloat(), 90) << "the referenced receipt's own freight";
  });
}

// Goes through the lookup buttons of the different pages in one dialog, although the note's kind
// shows only one of them. Later choices build on earlier ones, so their order has to be kept. The
// dialog is left without saving.
TEST_F(ReferenciasTest, EveryLookupListsItsRowsAndTheChoiceRunsTheEditsExit) {
  Tipo("NE");
  Abre();
  // Chooses the row whose column `coluna` holds `valor` among `linhas` rows.
  const auto escolhe = [&](int linhas, const char* coluna, const Variant& valor) {
    ui.OnForm("F_PesquisaGlobal2")
        .Do([=](TForm&) {
          EXPECT_EQ(F_PesquisaGlobal2->Query.RecordCount(), linhas) << coluna;
          ASSERT_TRUE(F_PesquisaGlobal2->Query.Locate(coluna, valor)) << coluna;
        })
        .Click("B_OK");
  };
  Adiciona(
      [&](Dialogo& d) {
        TQuery& l = *d.MainTable;
        // Reads the current text of a field at each call, so it reflects the latest choice.
        const auto campo = [&](const char* nome) { return l.FieldByName(nome).AsString(); };
        escolhe(3, "CNPJ", Variant("07621438000136"));
        d.b_fornecedor_cliente_neClick(d.b_fornecedor_cliente_ne);
        EXPECT_EQ(campo("CLIENTE_FORNECEDOR"), "FORNECEDOR UM");
        // Not this note, not cancelled or denied ones.
        escolhe(6, "Sequencial", Variant(103.0));
        d.b_numero_nota_neClick(d.b_numero_nota_ne);
        EXPECT_EQ(campo("NUMERO_DOCUMENTO") + "/" + campo("SERIE"), "5003/1");
        // Only the load list of the supplier's own carrier.
        escolhe(1, "Romaneio", Variant(900.0));
        d.b_romaneio_nsClick(d.b_romaneio_ns);
        EXPECT_EQ(campo("SEQUENCIAL_ROMANEIO"), "900");
        // The three are 301, 302 and 303 of the load list just chosen; 304 is cancelled and 305
        // belongs to list 901.
        escolhe(3, "Sequencial", Variant(302.0));
        d.b_numero_nota_nsClick(d.b_numero_nota_ns);
        EXPECT_EQ(d.nota_saida_relacionada.AsFloat(), 302);
        EXPECT_EQ(campo("NUMERO_DOCUMENTO"), "7002");
        // The list includes a row with code 0, the choice that stands for all suppliers.
        escolhe(3, "Código", Variant(0.0));
        d.B_FORNClick(d.B_FORN);
        EXPECT_EQ(campo("DESCRICAO_FORNECEDOR"), "<Todos>");
        // Producer's notes with a cattle receipt, of every supplier.
        l.FieldByName("ID_RECEBIMENTO_GADO").Clear();
        // Only 651 is listed: the order of 652 has no cattle receipt.
        escolhe(1, "Código", Variant(651.0));
        d.BT_NFPClick(d.BT_NFP);
        EXPECT_EQ(campo("ID_RECEBIMENTO_GADO"), "671");
        // Both receipts of order 661 are offered, and choosing 672 replaces the 671 filled in
        // before.
        escolhe(2, "Código", Variant(672.0));
        d.b_recebimentoClick(d.b_recebimento);
        EXPECT_EQ(campo("VALOR_FRETE"), "90");
        // Farmers 501 and 502 are both listed, since having a property is no condition of this
        // search.
        escolhe(2, "Entidade", Variant(501.0));
        d.SpeedButton3Click(d.SpeedButton3);
        EXPECT_EQ(campo("CLIENTE_FORNECEDOR"), "PECUARISTA CINCO");
        // The search follows the farmer chosen just before: 601 is that farmer's property, while
        // 602 has another owner.
        escolhe(1, "Propriedade Rural", Variant(601.0));
        d.SpeedButton12Click(d.SpeedButton12);
        EXPECT_EQ(campo("DESC_PROPRIEDADE_RURAL"), "FAZENDA BOA VISTA");
        // Authorised CT-e in which the supplier takes part.
        escolhe(2, "CTE", Variant(801.0));
        d.spbBuscaCTeClick(d.spbBuscaCTe);
        EXPECT_EQ(campo("NUMERO_DOCUMENTO") + "/" + campo("TIPO"), "8801/C");
        // No choice clears the edit.
        ui.OnForm("F_PesquisaGlobal2").Click("B_Cancela");
        d.spbBuscaCTeClick(d.spbBuscaCTe);
        EXPECT_TRUE(l.FieldByName("ID_CTE").IsNull());
      },
      true, nullptr);
}

}  // namespace
