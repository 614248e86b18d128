// Freight and transport of a note in the older detail form: the notes a freight note
// apportions its freight over (the freight dialog and its number resolution), the carrier,
// the transport modality, the cities and the product reception.
#include "legacy_receipt/U_Nota_Entrada_Frete.h"
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "framework/C_PesquisaGlobal2.h"
#include "platform/base/exceptions.h"

#include <string>

namespace {

// Runs the detail form of the older receipt against seeded rows and checks what each handler
// writes to the note, the screen and the database. The fixture adds its rows to those of
// DetalheTest and creates the shared search form. A test calls Abre(), then works inside NaNota,
// which opens one note and passes its query to the callback. Messages and dialog scripts are
// queued on ui before the handler that triggers them, because the handler returns only after they
// have been answered. Ligadas() reads the stored links straight from the table, so it shows what
// was saved and not what a grid holds.
class FreteTest : public DetalheTest {
protected:
  FreteTest() {
    // The rows are built as near misses. Notes 111 and 112 share number 7001 and differ by series,
    // and 113 has another entry date. Carrier 52 exists but its entity 19 is inactive. Of the
    // receptions, 82 is held by note 103, 83 belongs to entity 12, and 84 carries the number and
    // series of note 113, which leaves 81 as the free one. Changing a row here shifts the counts
    // and keys the tests expect.
    server.exec(
        "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
        " serie, especie, sequencial_categoria_entrada, situacao, data_entrada, data_emissao, valor_total, origem,"
        " codigo_indice) VALUES"
        " (111, 1, 21, 7001, '1', 'NF', 41, 'F', current_date - 5, current_date - 6, 10, 'M', 1),"
        " (112, 1, 21, 7001, '2', 'NF', 41, 'F', current_date - 5, current_date - 7, 20, 'M', 1),"
        " (113, 1, 21, 7002, '1', 'NF', 41, 'F', current_date - 9, current_date - 9, 30, 'M', 1),"
        " (114, 2, 21, 7003, '1', 'NF', 41, 'F', current_date - 5, current_date - 5, 40, 'M', 1);"
        "UPDATE norva_ven.transportadora SET placa_veiculo = 'ABC1D23', uf_placa = 'GO' WHERE "
        "sequencial_transportadora = 51;"
        "INSERT INTO norva_ven.entidade (id_entidade, nome, ativa) VALUES (19, 'TRANSPORTADORA PARADA', 0);"
        "INSERT INTO norva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, placa_veiculo,"
        " uf_placa) VALUES (52, 19, 'TRANSPORTADORA PARADA', 'XYZ9A87', 'MT');"
        "INSERT INTO norva_mat.modalidade_transporte (id_modalidade_transporte, codigo, descricao, utiliza_placa)"
        " VALUES (71, 1, 'RODOVIÁRIO', 1), (72, 2, 'DUTOVIÁRIO', 0);"
        "INSERT INTO norva_fin.cidade (codigo_cidade, nome, uf) VALUES (5201, 'GOIÂNIA', 'GO'), (5202, 'ANÁPOLIS', "
        "'GO');"
        "INSERT INTO norva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, id_entidade, numero_romaneio,"
        " numero_nota_entrada, serie, data_recepcao) VALUES"
        " (81, 1, 11, 900, 8801, '1', current_date), (82, 1, 11, 901, 8802, '1', current_date),"
        " (83, 1, 12, 902, 8803, '1', current_date), (84, 1, 11, 903, 7002, '1', current_date);"
        "UPDATE norva_mat.nota_entrada SET id_recepcao_produto = 82 WHERE sequencial_nota_entrada = 103");
    // The search form lives in a global pointer, so it has to exist before a handler opens it.
    Application->CreateForm(F_PesquisaGlobal2);
  }
  ~FreteTest() override {
    // GoogleTest builds a new fixture for each test, so the global is freed and set back to null
    // here; otherwise the next test would start with a dangling pointer.
    if (F_PesquisaGlobal2) {
      F_PesquisaGlobal2->Free();
      F_PesquisaGlobal2 = nullptr;
    }
  }
  // The freight dialog: supplier 21 and the typed number, then the button.
  recv::testing::FormScript& Dialogo(const std::string& numero, const std::string& botao) {
    // Only queues the script; it plays later, when a handler opens the dialog. The returned
    // reference lets a caller add steps after the click, which is needed when the save leaves the
    // dialog open.
    return ui.OnForm("F_Nota_Entrada_Frete")
        .Do([&, numero](TForm& f) {
          // The number is captured by copy because this lambda runs after Dialogo has returned and
          // its argument may be gone.
          auto& dialogo = static_cast<TF_Nota_Entrada_Frete&>(f);
          dialogo.MainTable->FieldByName("CODIGO_FORNECEDOR").SetAsInteger(21);
          // Setting the field from code does not leave the edit, so the exit handler is called by
          // hand. It looks up the supplier, fills RAZAO_SOCIAL and leaves the note button enabled,
          // which the next two checks confirm before the number is typed.
          dialogo.DBEdit1Exit(dialogo.DBEdit1);
          EXPECT_EQ(dialogo.MainTable->FieldByName("RAZAO_SOCIAL").AsString(), "FORNECEDOR UM");
          EXPECT_TRUE(dialogo.b_Nota->Enabled());
          dialogo.MainTable->FieldByName("NOTA_ENTRADA").SetAsString(numero);
        })
        .Click(botao);
  }
  // Returns the linked keys in ascending order joined by commas, such as "112". With no links
  // string_agg yields NULL, which the tests compare as an empty string.
  std::string Ligadas() {
    return S(
        "SELECT string_agg(sequencial_nota_entrada::text, ',' ORDER BY sequencial_nota_entrada)"
        " FROM norva_mat.frete_nota_entrada WHERE sequencial_nota_frete = 101");
  }
};

TEST_F(FreteTest, TheTypedNumberResolvesToTheSuppliersNoteOfThisCompany) {
  Abre();
  // Two notes of one number: the chooser returns the key of the one picked.
  ui.ExpectMessage(
        "Existe  mais de uma Nota de Entrada com o Número 7001 cadastrada para este Fornecedor\n"
        "Por favor clique em OK e selecione a Nota desejada")
      .WithCaption("Atenção");
  Dialogo("7001", "B_Grava");
  ui.OnForm("F_PesquisaGlobal2")
      .Do([](TForm&) {
        // The two rows are 111 and 112, both numbered 7001 for supplier 21 in company 1.
        EXPECT_EQ(F_PesquisaGlobal2->Query.RecordCount(), 2) << "not the other company's";
        // Picks the second series on purpose: a dialog that simply took the first match would link
        // 111 instead of 112. A failed ASSERT leaves only this lambda, not the whole test.
        ASSERT_TRUE(F_PesquisaGlobal2->Query.Locate("Sequencial", Variant(112.0)));
      })
      .Click("B_OK");
  NaNota(101, [&](TQuery&) {
    detalhe->B_Adiciona_NotaClick(nullptr);
    // Note 112 totals 20 and note 111 totals 10, so the 20,00 shown below also tells which of the
    // two was linked.
    EXPECT_EQ(Ligadas(), "112");
    EXPECT_EQ(detalhe->Q_Frete_Nota.RecordCount(), 1);
    EXPECT_EQ(detalhe->Q_Frete_Nota.FieldByName("VALOR_TOTAL").DisplayText(), "20,00");
  });

  // No note of that number: the save is refused and nothing is stored.
  ui.ExpectMessage("Nota de Entrada não encontrada para este Fornecedor!").OfType(mtWarning);
  // The refused save leaves the dialog open with its row still being edited, so the script cancels
  // that row before it closes the form.
  Dialogo("7999", "B_Grava").Do([](TForm& f) { static_cast<TF_DetailGrid2&>(f).MainTable->Cancel(); }).Close();
  NaNota(101, [&](TQuery&) { detalhe->B_Adiciona_NotaClick(nullptr); });
  // The link from the first half is still there and nothing was added to it.
  EXPECT_EQ(Ligadas(), "112");
}

TEST_F(FreteTest, ANoteOfAnotherEntryDateAsksAndNoKeepsTheDialogOpen) {
  Abre();
  // Both dates come from the database, the same clock that current_date used for the seeded rows,
  // and are formatted as the message shows them. Note 101 entered five days ago like 111 and 112,
  // which is why the test above meets no date question.
  const std::string hoje5 = S("SELECT to_char(current_date - 5, 'DD/MM/YYYY')");
  const std::string hoje9 = S("SELECT to_char(current_date - 9, 'DD/MM/YYYY')");
  const std::string pergunta = "A nota entrada 7002 a qual irá fazer o rateio possui data entrada " + hoje9 +
                               " diferente da nota do frete " + hoje5 + ", deseja prosseguir ?";
  // The same question is expected twice and the answers are used in order: No for the first click
  // on B_Grava, Yes for the second.
  ui.ExpectMessage(pergunta).Answer(mrNo);
  ui.ExpectMessage(pergunta).Answer(mrYes);
  Dialogo("7002", "B_Grava")
      .Do([&](TForm& f) {
        EXPECT_TRUE(f.Visible()) << "No keeps the dialog open";
        // Checked between the two clicks, so it proves that answering No stored nothing.
        EXPECT_EQ(Ligadas(), "");
      })
      .Click("B_Grava");
  NaNota(101, [&](TQuery&) {
    detalhe->B_Adiciona_NotaClick(nullptr);
    EXPECT_EQ(Ligadas(), "113");
    // Deleting asks and removes the link at once.
    ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
    // The link is read again while the note is still open, so the removal cannot have waited for
    // the note to be saved.
    detalhe->B_Exclui_NotaClick(nullptr);
    EXPECT_EQ(Ligadas(), "");
  });
}

TEST_F(FreteTest, TheCarrierBringsItsVehicleAndAnInactiveOneIsRefused) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").SetAsInteger(51);
    // Leaving the carrier field copies the name, plate and state of carrier 51 into the note.
    detalhe->DBEdit13Exit(detalhe->DBEdit13);
    EXPECT_EQ(nota.FieldByName("RAZAO_SOCIAL").AsString(), "TRANSPORTES TRÊS");
    EXPECT_EQ(nota.FieldByName("PLACA_VEICULO").AsString(), "ABC1D23");
    EXPECT_EQ(nota.FieldByName("UF_PLACA").AsString(), "GO");

    // Code 0 clears the name and checks nothing else.
    nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").SetAsInteger(0);
    detalhe->DBEdit13Exit(detalhe->DBEdit13);
    EXPECT_TRUE(nota.FieldByName("RAZAO_SOCIAL").IsNull());

    // No carrier 99 is seeded, so this is the unknown code, as opposed to the inactive carrier
    // below.
    nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").SetAsInteger(99);
    ui.ExpectMessage("Tranportadora não encontrada ou não cadastrada!").OfType(mtWarning);
    // EAbort stops the exit without a message of its own; the user has already been told by the
    // warning queued above.
    EXPECT_THROW(detalhe->DBEdit13Exit(detalhe->DBEdit13), EAbort);

    // Carrier 52 has a valid row and a plate; it is refused because its entity has ativa = 0. This
    // case is told as an error, while the unknown code is a warning.
    nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").SetAsInteger(52);
    ui.ExpectMessage(
          "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ")
        .OfType(mtError);
    EXPECT_THROW(detalhe->DBEdit13Exit(detalhe->DBEdit13), EAbort);
  });
}

TEST_F(FreteTest, TheModalityShowsThePlateOnlyWhenItUsesOneAndTheCitiesTakeTheirNames) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    // The field takes the code the clerk types, not the key: code 2 resolves to id 72, whose
    // utiliza_placa is 0, so the plate and its label are hidden.
    nota.FieldByName("CODIGO_MODALIDADE_TRANSPORTE").SetAsInteger(2);
    detalhe->DBEditModalidadeTransporteExit(nullptr);
    EXPECT_EQ(nota.FieldByName("ID_MODALIDADE_TRANSPORTE").AsInteger(), 72);
    EXPECT_EQ(nota.FieldByName("DESCRICAO_MODALIDADE_TRANSP").AsString(), "DUTOVIÁRIO");
    EXPECT_FALSE(detalhe->DBEditPlaca->Visible());
    EXPECT_FALSE(detalhe->lblPlaca->Visible());

    // Clearing it leaves the plate fields as they are.
    nota.FieldByName("CODIGO_MODALIDADE_TRANSPORTE").Clear();
    detalhe->DBEditModalidadeTransporteExit(nullptr);
    EXPECT_TRUE(nota.FieldByName("ID_MODALIDADE_TRANSPORTE").IsNull());
    // An emptied code sets the flag to 0 and not to null, although the id itself becomes null.
    EXPECT_EQ(nota.FieldByName("UTILIZA_PLACA").AsInteger(), 0);
    EXPECT_FALSE(detalhe->DBEditPlaca->Visible());

    // Code 1 has utiliza_placa = 1, so the controls hidden by code 2 must come back, the plate's
    // state included.
    nota.FieldByName("CODIGO_MODALIDADE_TRANSPORTE").SetAsInteger(1);
    detalhe->DBEditModalidadeTransporteExit(nullptr);
    EXPECT_TRUE(detalhe->DBEditPlaca->Visible());
    EXPECT_TRUE(detalhe->DBEditUFPlaca->Visible());

    // Code 9 is not seeded. An unknown code is refused, while the empty one above was accepted.
    nota.FieldByName("CODIGO_MODALIDADE_TRANSPORTE").SetAsInteger(9);
    ui.ExpectMessage("Modalidade de Transporte não encontrada!").OfType(mtWarning);
    EXPECT_THROW(detalhe->DBEditModalidadeTransporteExit(nullptr), EAbort);

    // Both city lookups read the same list.
    ui.OnForm("F_PesquisaGlobal5")
        .Do([](TForm&) { ASSERT_TRUE(F_PesquisaGlobal5->Query.Locate("Código", Variant(5202.0))); })
        .Click("B_OK");
    // The destination is chosen through the lookup button and the origin below is typed, so both
    // ways of filling a city are covered.
    detalhe->btnCidadeDestinoClick(nullptr);
    EXPECT_EQ(nota.FieldByName("DESTINO_FRETE").AsInteger(), 5202);
    EXPECT_EQ(nota.FieldByName("CID_DEST_DESC").AsString(), "ANÁPOLIS");
    nota.FieldByName("ORIGEM_FRETE").SetAsInteger(5201);
    detalhe->DBEdit19Exit(nullptr);
    EXPECT_EQ(nota.FieldByName("CID_ORIG_DESC").AsString(), "GOIÂNIA");
    // An unknown city code only empties the name: no message is queued and no exception expected,
    // unlike an unknown modality.
    nota.FieldByName("ORIGEM_FRETE").SetAsInteger(1);
    detalhe->DBEdit19Exit(nullptr);
    EXPECT_EQ(nota.FieldByName("CID_ORIG_DESC").AsString(), "");
  });
}

TEST_F(FreteTest, AReceptionMustBeTheNotesPartysAndFree) {
  Abre();
  // The lookup lists only the party's receptions that no note took.
  ui.OnForm("F_PesquisaGlobal5")
      .Do([](TForm&) {
        // Of the four seeded receptions, 82, 83 and 84 each fail one condition, so a count of 1
        // shows that all three filters work.
        EXPECT_EQ(F_PesquisaGlobal5->Query.RecordCount(), 1);
        EXPECT_EQ(F_PesquisaGlobal5->Query.FieldByName("Código Recepção").AsInteger(), 81);
      })
      .Click("B_OK");
  NaNota(101, [&](TQuery& nota) {
    detalhe->SpeedButton7Click(nullptr);
    EXPECT_EQ(nota.FieldByName("ID_RECEPCAO_PRODUTO").AsInteger(), 81);

    const std::string recusa = "Recepção do Produto não informada no Sistema!";
    for (int recepcao : {82 /* another note's */, 83 /* another party's */, 84 /* its note exists */, 99}) {
      SCOPED_TRACE(recepcao);
      // The refusal clears the field, so each pass writes its own value before leaving it. The
      // typed path must turn down the same three rows that the lookup hides, plus 99, which does
      // not exist.
      nota.FieldByName("ID_RECEPCAO_PRODUTO").SetAsInteger(recepcao);
      ui.ExpectMessage(recusa).OfType(mtWarning);
      EXPECT_THROW(detalhe->DBEdit16Exit(nullptr), EAbort);
      EXPECT_TRUE(nota.FieldByName("ID_RECEPCAO_PRODUTO").IsNull());
    }
  });
  // The note that holds a reception keeps it when it is edited again.
  NaNota(103, [&](TQuery& nota) {
    EXPECT_EQ(nota.FieldByName("ID_RECEPCAO_PRODUTO").AsInteger(), 82);
    // Reception 82 was refused for note 101 above but is accepted here, so the check must leave
    // out the note being edited when it looks for another holder.
    detalhe->DBEdit16Exit(nullptr);
    EXPECT_EQ(nota.FieldByName("ID_RECEPCAO_PRODUTO").AsInteger(), 82);
  });
}

TEST_F(FreteTest, TheFreightModalitiesFollowTheXmlVersion) {
  // The conflict clause keeps the insert harmless if the row is already there; code 5 has to exist
  // for the counts below.
  server.exec(
      "INSERT INTO norva_fis.modalidade_frete_nfe (codigo, descricao) VALUES (5, 'Outra') ON CONFLICT DO NOTHING");
  Abre();
  NaNota(101, [&](TQuery&) {
    for (const auto& [versao, linhas] : std::initializer_list<std::pair<const char*, int>>{{"3.10", 6}, {"4.00", 7}}) {
      // A new parameter value takes effect only when the query is opened again, so it is closed
      // first. The list has 6 rows for version 3.10 and 7 for 4.00.
      detalhe->Q_ModalidadeFrete.Close();
      detalhe->Q_ModalidadeFrete.ParamByName("VERSAO_XML_NFE").SetAsString(versao);
      detalhe->Q_ModalidadeFrete.Open();
      EXPECT_EQ(detalhe->Q_ModalidadeFrete.RecordCount(), linhas) << versao;
    }
    // The list is keyed by text codes: the row found under "F" is the one whose description begins
    // with 1. The checks run on the 4.00 list, the last one opened.
    ASSERT_TRUE(detalhe->Q_ModalidadeFrete.Locate("CODIGO", Variant("F")));
    EXPECT_EQ(detalhe->Q_ModalidadeFrete.FieldByName("DESCRICAO").AsString(),
              "1 - Contratação do Frete por conta do Destinatário (FOB)");
    EXPECT_TRUE(detalhe->Q_ModalidadeFrete.Locate("CODIGO", Variant("C")));
    EXPECT_TRUE(detalhe->Q_ModalidadeFrete.Locate("CODIGO", Variant("9")));
  });
}

}  // namespace
