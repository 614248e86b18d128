// A bank's bar-code types and their field maps: one default type per bank, deleting a type
// with its map rows, a new map row's order and column check, and the copy of a type with its
// map to another bank in one transaction.
#include "banking/tests/modalidade_fixture.h"

#include "banking/U_Banco.h"
#include "banking/U_Copia_Config_Boleto.h"
#include "platform/ui/keys.h"

namespace {

// Drives the bank list's detail form by script. A test queues its steps with NoBanco, then the
// forms and messages those steps bring up, and finally calls Abre, which runs it all.
class TipoCodBarTest : public ModalidadeDbTest {
protected:
  TipoCodBarTest() {
    // The column search opened with F3 goes through this global form, so it has to exist before a
    // script reaches that key. It is created only when no one has done so yet.
    if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
    lista = MakeComponent<TF_Banco>(nullptr);
  }
  ~TipoCodBarTest() override {
    // The list goes first, so the search form outlives the forms that may use it.
    lista.reset();
    if (F_PesquisaGlobal) F_PesquisaGlobal->Free();
  }
  TF_Banco_Detalhe& Detalhe() { return *lista->F_Banco_Detalhe; }
  // The steps on the bank's detail form, on its types tab, before it closes; Abre opens it
  // once the forms and messages that follow are scripted.
  void NoBanco(int banco, const std::function<void(recv::testing::FormScript&)>& passos) {
    banco_ = banco;
    auto& script = ui.OnForm("F_Banco_Detalhe").SelectTab("PageControl1", "TabTiposCodBar");
    passos(script);
    // Appended after the test's own steps, so it is the last thing done on the form. A bank row
    // left in edit or insert is cancelled before Close, so that closing does not meet a pending
    // change.
    script.Do([&](TForm& f) {
      if (lista->Q_Banco.State() != dsBrowse) lista->Q_Banco.Cancel();
      f.Close();
    });
  }
  // AlteraRegistro does not return until the scripted form has closed, so whatever must answer it
  // has to be queued beforehand. Verify then reports script entries that were not used.
  void Abre() {
    ASSERT_TRUE(lista->Q_Banco.Locate("CODIGO_BANCO", Variant(double(banco_))));
    Detalhe().AlteraRegistro(lista->Q_Banco);
    ui.Verify();
  }
  // Sums up a bank's types in id order as description:default flag:number of map rows, so
  // "PADRÃO:1:12" is a default type with twelve rows. string_agg gives NULL over no rows, which
  // coalesce turns into an empty string.
  std::string Tipos(int banco) {
    return server.scalar(
        "SELECT coalesce(string_agg(descricao || ':' || codigo_barra_padrao || ':' ||"
        " (SELECT count(*) FROM norva_fin.config_boleto c WHERE c.id_tipo_codbar = t.id_tipo_codbar),"
        " ',' ORDER BY id_tipo_codbar), '') FROM norva_fin.tipo_codbar t WHERE codigo_banco = " +
        std::to_string(banco));
  }
  ComponentPtr<TF_Banco> lista;
  int banco_ = 0;
};

TEST_F(TipoCodBarTest, ASecondDefaultIsRefusedAndTheDefaultPostsAgain) {
  NoBanco(237, [&](recv::testing::FormScript& s) {
    s.Click("B_AdicionaTipo")
        .Do([&](TForm&) {
          TDBGrid& grade = *Detalhe().GridTipoCodBar;
          TQuery& tipos = Detalhe().Q_TipoCodBar;
          ASSERT_TRUE(tipos.Locate("ID_TIPO_CODBAR", Variant(5003.0)));
          const int padrao = tipos.RecNo();
          EXPECT_EQ(grade.DrawCellAt(padrao, 1).FontColor, clBlue) << "the default type";
          // With two types in the grid, 3 - padrao is the other row: 2 when the default is in row
          // 1, and 1 when it is in row 2.
          EXPECT_EQ(grade.DrawCellAt(3 - padrao, 1).FontColor, clBlack);
        })
        .Click("B_ModificaTipo");
  });
  // Answers B_AdicionaTipo. The first save has the default box ticked and is refused, so the form
  // stays open; the second click unticks it and the same row is then stored.
  ui.OnForm("F_TipoCodBar")
      .Type("edtDescricao", "ALTERNATIVO")
      .Click("chkPadrao")
      .Click("B_Grava")
      .Click("chkPadrao")
      .Click("B_Grava");
  ui.ExpectMessage("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.")
      .WithCaption(".:: Informação ::.");
  // Answers B_ModificaTipo on the default type itself. The refusal is expected once only, so this
  // save must pass: a type may not count as a rival to itself.
  ui.OnForm("F_TipoCodBar").Type("edtDescricao", "PADRÃO FEBRABAN").Click("B_Grava");
  Abre();
  EXPECT_EQ(Tipos(237), "PADRÃO FEBRABAN:1:12,ALTERNATIVO:0:0");
}

TEST_F(TipoCodBarTest, DeletingATypeAsksFirstAboutItsMapRows) {
  // mrNone in tipo means the second question must not appear.
  struct Caso {
    TModalResult linhas;  // the map-rows question
    TModalResult tipo;    // the type's own question
    const char* resta;
  };
  // Refusing the first question keeps all twelve rows. Accepting it but refusing the second leaves
  // the type with none, so the rows are gone before the type is asked about. Accepting both leaves
  // the bank without types.
  const Caso casos[] = {{mrNo, mrNone, "PADRÃO:1:12"}, {mrYes, mrNo, "PADRÃO:1:0"}, {mrYes, mrYes, ""}};
  for (const Caso& c : casos) {
    // Restores the same start for each case. The type is inserted again only if the previous case
    // deleted it, and must be there before its rows. n % 2 splits the twelve rows evenly, six to
    // each kind.
    server.exec(
        "DELETE FROM norva_fin.config_boleto WHERE id_tipo_codbar = 5003;"
        "INSERT INTO norva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)"
        " VALUES (5003, 237, 'PADRÃO', 1) ON CONFLICT DO NOTHING;"
        "INSERT INTO norva_fin.config_boleto (id_config_boleto, id_tipo_codbar, tipo, ordem)"
        " SELECT 5300 + n, 5003, n % 2, n FROM generate_series(1, 12) n");
    NoBanco(237, [](recv::testing::FormScript& s) { s.Click("B_ExcluiTipo"); });
    ui.ExpectMessage("Existem registros de campos para esse tipo de CodBar.\rDeseja excluir eles para poder continuar?")
        .WithCaption(".:: Confirmação ::.")
        .Answer(c.linhas);
    if (c.tipo != mrNone) ui.ExpectMessage("Deseja excluir registro?").Answer(c.tipo);
    Abre();
    EXPECT_EQ(Tipos(237), c.resta);
  }
}

TEST_F(TipoCodBarTest, AnEmptyTypeListHasNothingToDeleteOrCopy) {
  // Both buttons are pressed in one visit, so the first warning must leave the form usable. No
  // copy form is scripted, since none may open.
  NoBanco(41, [](recv::testing::FormScript& s) { s.Click("B_ExcluiTipo").Click("B_CopiaTipo"); });
  ui.ExpectMessage("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!")
      .WithCaption(".:: Advertência ::.");
  ui.ExpectMessage("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!").WithCaption(".:: Advertência ::.");
  Abre();
}

// A new map row of a stored type starts after the bar code's last order; its column must be
// one of the modality table's, and a valid name names a new row.
TEST_F(TipoCodBarTest, ANewMapRowTakesTheNextOrderAndAValidColumn) {
  NoBanco(237, [](recv::testing::FormScript& s) { s.Click("B_ModificaTipo"); });
  ui.OnForm("F_TipoCodBar")
      .Do([](TForm& f) {
        auto& t = static_cast<TF_TipoCodBar&>(f);
        EXPECT_EQ(t.GridConfig->ExpandedRows().size(), 2u) << "both kinds shown open";
        EXPECT_EQ(t.Q_TipoConfig.FieldByName("DESCRICAO_TIPO").AsString(), "Código Barra");
      })
      .Click("B_Adiciona")
      .Click("B_Sair");
  ui.OnForm("F_Config_Boleto")
      .Do([](TForm& f) {
        TDataSet& q = *static_cast<TF_DetailGrid2&>(f).MainTable;
        // The type has twelve map rows, yet the new one gets 6: orders are counted within a kind,
        // here kind 0, and not over the whole map.
        EXPECT_EQ(q.FieldByName("ORDEM").AsString() + "/" + q.FieldByName("TIPO").AsString(), "6/0");
      })
      .Type("edtCampo", "NAO_EXISTE")
      .Focus("edtDescricao")
      .Click("B_Grava")
      .Focus("edtCampo")
      .PressKey(VK_F3)
      .Focus("edtDescricao")
      .Do([](TForm& f) {
        TDataSet& q = *static_cast<TF_DetailGrid2&>(f).MainTable;
        EXPECT_EQ(q.State(), dsInsert);
        EXPECT_EQ(q.FieldByName("NOME_CAMPO").AsString() + "/" + q.FieldByName("DESCRICAO").AsString(),
                  "NOSSO_NUMERO/NOSSO_NUMERO");
      })
      .Type("edtPosicao", "20")
      .Type("edtTamanho", "11")
      .Click("B_Grava");
  // The bad name is refused twice, once on leaving the field and once on saving, hence two equal
  // messages. The row is still in insert afterwards, so the F3 search can correct it.
  ui.ExpectMessage("Nome de Campo Inválido!");
  ui.ExpectMessage("Nome de Campo Inválido!");
  ui.OnForm("F_PesquisaGlobal")
      .Do([](TForm&) {
        TQuery& q = F_PesquisaGlobal->Query;
        EXPECT_TRUE(q.Locate("Nome do Campo", Variant("NOSSO_NUMERO")));
        EXPECT_FALSE(q.Locate("Nome do Campo", Variant("NUMERO_TITULO_BANCO"))) << "only the modality's columns";
        // Places the cursor again after the search that must fail, because B_OK takes the current
        // row.
        q.Locate("Nome do Campo", Variant("NOSSO_NUMERO"));
      })
      .Click("B_OK");
  Abre();
  // Reads the stored row and not the form. concat_ws skips NULLs, so a column left unset would
  // shorten the text and fail the comparison.
  EXPECT_EQ(server.scalar("SELECT concat_ws('|', ordem, tipo, nome_campo, descricao, posicao, tamanho)"
                          " FROM norva_fin.config_boleto WHERE id_tipo_codbar = 5003 AND ordem = 6 AND tipo = 0"),
            "6|0|NOSSO_NUMERO|NOSSO_NUMERO|20|11");
}

// A type added with a map row at once is stored first; its first row takes order 1.
TEST_F(TipoCodBarTest, TheFirstMapRowOfANewTypeStoresTheTypeAndTakesOrderOne) {
  // B_Adiciona is pressed without B_Grava, since a map row needs the id of a stored type. The
  // final "CONVÊNIO:0:1" shows that the type was saved on the way, not as default and with one
  // row.
  NoBanco(41, [](recv::testing::FormScript& s) { s.Click("B_AdicionaTipo"); });
  ui.OnForm("F_TipoCodBar").Type("edtDescricao", "CONVÊNIO").Click("B_Adiciona").Click("B_Sair");
  ui.OnForm("F_Config_Boleto")
      .Do([](TForm& f) { EXPECT_EQ(static_cast<TF_DetailGrid2&>(f).MainTable->FieldByName("ORDEM").AsString(), "1"); })
      .Type("edtCampo", "CODIGO_BANCO")
      .Type("edtPosicao", "1")
      .Type("edtTamanho", "3")
      .Click("B_Grava");
  Abre();
  EXPECT_EQ(Tipos(41), "CONVÊNIO:0:1");
}

TEST_F(TipoCodBarTest, ATypeIsCopiedWithItsMapToAStoredBankOnly) {
  NoBanco(237, [&](recv::testing::FormScript& s) {
    s.Do([&](TForm&) { ASSERT_TRUE(Detalhe().Q_TipoCodBar.Locate("ID_TIPO_CODBAR", Variant(5003.0))); })
        .Click("B_CopiaTipo")
        .Do([&](TForm&) {
          // Copying must not move the list to the new type: the cursor stays on the origin, and
          // the copy, being another bank's, does not show.
          EXPECT_EQ(Detalhe().Q_TipoCodBar.FieldByName("ID_TIPO_CODBAR").AsString(), "5003");
          EXPECT_EQ(Detalhe().Q_TipoCodBar.RecordCount(), 1) << "the list shows the origin bank's types";
        });
  });
  ui.OnForm("F_Copia_Config_Boleto")
      .Do([](TForm& f) {
        auto& c = static_cast<TF_Copia_Config_Boleto&>(f);
        EXPECT_EQ(c.L_BancoOrigem->Caption(), "237 - BANCO BRADESCO S.A.");
        EXPECT_EQ(c.L_TipoCodBarOrigem->Caption(), "5003 - PADRÃO");
      })
      .Type("edtBancoDestino", "9x99")
      .Click("B_OK")
      .Do([](TForm& f) { EXPECT_EQ(f.ActiveControl()->Name(), "edtBancoDestino"); })
      .Type("edtBancoDestino", "41")
      .Do([](TForm& f) {
        // Taking the focus off the field makes the form look up the bank's name, as leaving it by
        // hand would.
        f.SetActiveControl(nullptr);
        EXPECT_EQ(static_cast<TF_Copia_Config_Boleto&>(f).L_NomeBancoDestino->Caption(),
                  "BANCO DO ESTADO DO RIO GRANDE DO SUL S.A.");
      })
      .Click("B_OK");
  // "9x99" is reported as 999: the letter is dropped and the digits kept.
  ui.ExpectMessage("Banco Destino informado (999) não encontrado !\rInforme um Banco válido!")
      .WithCaption(".:: Advertência ::.");
  Abre();
  // The origin is a default type but its copy arrives with flag 0, so it cannot clash with a
  // default the target bank already has.
  EXPECT_EQ(Tipos(41), "PADRÃO:0:12");
  // The bank code has to be rewritten in the map rows as well as in the type. The id condition
  // checks that the copy drew a new key above 5004.
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_fin.config_boleto c JOIN norva_fin.tipo_codbar t"
                          " USING (id_tipo_codbar) WHERE t.codigo_banco = 41 AND c.codigo_banco = 41"
                          " AND t.id_tipo_codbar > 5004"),
            "12");
  EXPECT_EQ(Tipos(237), "PADRÃO:1:12") << "the origin stays as it was";
}

TEST_F(TipoCodBarTest, AFailedCopyLeavesNothingBehind) {
  // Makes the copy fail halfway: after setval the sequence can still give 9001 to 9005, so five of
  // the twelve map rows get an id and the sixth raises an error.
  server.exec(
      "SELECT setval('norva_fin.sq_config_boleto', 9000); ALTER SEQUENCE norva_fin.sq_config_boleto MAXVALUE 9005");
  NoBanco(237, [](recv::testing::FormScript& s) { s.Click("B_CopiaTipo"); });
  ui.OnForm("F_Copia_Config_Boleto").Type("edtBancoDestino", "41").Click("B_OK").Click("B_Cancela");
  // Only the fixed beginning is compared, as the cause of the failure follows it. The form remains
  // open after the message, which is why the script ends with B_Cancela.
  ui.ExpectMessageContaining("Problemas ao Copiar Tipo. Processo Cancelado!\r\r").WithCaption(".:: Advertência ::.");
  Abre();
  // An empty result means that the type row, written before its map rows, was rolled back with
  // them.
  EXPECT_EQ(Tipos(41), "");
}

}  // namespace
