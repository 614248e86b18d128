// The older item form's "Patrimônio" tab by the category's asset operation, and its asset data
// as a clerk types them: brand and model, cost object, place, the asset the item is added to,
// the searches behind F3 and the serial and plate rows.
#include "legacy_receipt/tests/item_antigo_fixture.h"

#include "framework/C_PesquisaGlobal2.h"

#include "platform/base/exceptions.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using recv::testing::FormScript;

// Opens the item form on seeded items, calls its event handlers directly and checks what reaches
// the controls, the item dataset and the database. Two fixtures supply the data: one writes a
// small set of rows by SQL, the other applies the demo scripts. Their NoItem helpers run a test's
// checks as one step of a form script, then cancel pending edits and leave the form. Rows and
// category settings have to be in place before NoItem, because it opens the form. Most tests put a
// code in a field and then call the exit handler, which does the lookup.
class ItemBemTest : public ItemAntigoFixture {
protected:
  // Item 1081 bought as a fixed asset, one purchase unit, on a category that depreciates.
  ItemBemTest() {
    // The rows are chosen to tell near matches apart: both brands have a model with code '3', cost
    // object 72 is inactive, and place 5 has no cost object while 4 and 6 belong to 71 and 72.
    // Quantity 1 agrees with the single location row of quantity 1.
    server.exec(
        "UPDATE norva_mat.categoria_nota_entrada SET controle_patrimonial = 1, operacao_controle_patrimonial = 'A'"
        " WHERE sequencial_categoria_entrada = 41;"
        "UPDATE norva_mat.item_entrada SET valor_unitario_item = 500, valor_total = 500, valor_mercadoria = 500,"
        " quantidade_conversao = 1, calcular_depreciacao = 1 WHERE sequencial_item_entrada = 1081;"
        "INSERT INTO norva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (71, 'ABATE', 1),"
        " (72, 'DESOSSA', 0);"
        "INSERT INTO norva_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo,"
        " quantidade) VALUES (9, 1081, 71, 1);"
        "INSERT INTO norva_fis.local (id_local, descricao, codigo_objeto_custo) VALUES (4, 'GALPÃO DO ABATE', 71),"
        " (5, 'PÁTIO', NULL), (6, 'SALA DA DESOSSA', 72);"
        "INSERT INTO norva_fis.marca_bem (id_marca_bem, codigo, descricao) VALUES (1, '10', 'TOYOTA'), (2, '20', "
        "'FORD');"
        "INSERT INTO norva_fis.modelo_bem (id_modelo_bem, id_marca_bem, codigo, descricao) VALUES"
        " (5, 1, '3', 'HILUX'), (6, 2, '3', 'RANGER');"
        "INSERT INTO norva_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao) VALUES (901, 41, 1, 'CAMINHÃO "
        "BAÚ')");
  }
  // Rewrites category 41, the one the constructor set to 'A'. Call it before NoItem; controle = 0
  // turns asset control off and keeps the operation.
  void Operacao(const char* op, int controle = 1) {
    server.exec("UPDATE norva_mat.categoria_nota_entrada SET operacao_controle_patrimonial = '" + std::string(op) +
                "', controle_patrimonial = " + std::to_string(controle) + " WHERE sequencial_categoria_entrada = 41");
  }
  // The item form on item 1081: the step, then the changes dropped and the form left.
  void NoItem(const std::function<void(TF_Nota_Entrada_Detalhe_Item&)>& passo) {
    Abre();
    Modifica(kNota, 1081, [&](FormScript& f) {
      // passo and the clean-up are separate steps: a failed ASSERT_ inside passo returns from
      // passo alone, so the edits can still be dropped and the form left.
      f.Do([&](TForm&) { passo(Form()); }).Do([&](TForm&) {
        // Active is tested first because a closed dataset is not in dsBrowse either, and there
        // would be nothing to cancel.
        for (TQuery* q : {&Form().Q_SeriePlaca, &Form().Q_Localizacao_Bem})
          if (q->Active() && q->State() != dsBrowse) q->Cancel();
        // Cancel drops the row being edited; CancelUpdates then drops changes already posted to
        // the cache. Both are needed for B_Sair to find nothing pending.
        if (Itens().State() != dsBrowse) Itens().Cancel();
        Itens().CancelUpdates();
      });
      f.Click("B_Sair");
    });
  }
};

TEST_F(ItemBemTest, TheTabIsLaidOutByTheAssetOperation) {
  // The rows are filled by position, so a new flag needs its value at the same place in all three.
  // Some flags stand for two controls: bemExistente for DBEdit29 and its button, seriePlaca for
  // the serial and CIAP tabs, objetoGeral for the panel and DBEdit23.
  const struct {
    const char* op;
    bool codigoInicial, bemExistente, descricaoEditavel, geral, depreciacao, acumulada, agregado, historico,
        objetoGeral, seriePlaca, valorCiapEditavel;
  } casos[] = {
      {"A", true, false, true, true, true, false, true, true, false, true, false},
      {"T", true, false, true, true, true, true, false, true, false, true, true},
      {"R", false, true, false, false, false, true, false, false, true, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.op);
    // Each case reopens the form, so the layout is worked out afresh from the operation just
    // written and not left over from the case before.
    Operacao(c.op);
    NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
      EXPECT_TRUE(f.TabSheet1->TabVisible());
      EXPECT_EQ(f.DBEdit34->Visible(), c.codigoInicial);
      EXPECT_EQ(f.DBEdit29->Visible(), c.bemExistente);
      EXPECT_EQ(f.SpeedButton8->Visible(), c.bemExistente);
      EXPECT_EQ(f.DBEdit21->ReadOnly(), !c.descricaoEditavel);
      EXPECT_EQ(f.PnlPatrimonioGeral->Visible(), c.geral);
      EXPECT_EQ(f.TabSheet4->TabVisible(), c.depreciacao);
      EXPECT_EQ(f.DBEdit32->Visible(), c.acumulada);
      EXPECT_EQ(f.TabSheet7->TabVisible(), c.agregado) << "one purchase unit";
      EXPECT_EQ(f.TabSheet9->TabVisible(), c.historico);
      EXPECT_EQ(f.PnlLocalizacaoObjetoGeral->Visible(), c.objetoGeral);
      EXPECT_EQ(f.DBEdit23->Enabled(), c.objetoGeral);
      EXPECT_EQ(f.tsSeriePlaca->TabVisible(), c.seriePlaca);
      EXPECT_EQ(f.tsCiap->TabVisible(), c.seriePlaca);
      // The page the form opens on is checked only where the serial tab is shown; under 'R' that
      // tab is hidden.
      if (c.seriePlaca) {
        EXPECT_EQ(f.pcPatrimonio->ActivePage(), f.tsSeriePlaca);
      }
      // The change handler is called by hand after the page is set, and the column is read after
      // both. This is done for 'R' too, where the CIAP tab is hidden and VALOR must still be
      // read-only.
      f.pcPatrimonio->SetActivePage(f.tsCiap);
      f.pcPatrimonioChange(f.pcPatrimonio);
      EXPECT_EQ(!f.grdCiap->ColumnByFieldName("VALOR")->ReadOnly(), c.valorCiapEditavel)
          << "instalments are typed for a transfer only";
    });
  }
  // The operation stays 'A', which showed these three tabs above, so hiding them can only come
  // from the control flag.
  Operacao("A", 0);
  NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
    for (TTabSheet* aba : {f.TabSheet1, f.TabSheet7, f.TabSheet9}) EXPECT_FALSE(aba->TabVisible()) << aba->Name();
  });
}

// Each exit brings the description of the code typed; a code not found leaves it empty.
TEST_F(ItemBemTest, TheDescriptionExitsFollowTheCodeTyped) {
  NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
    TQuery& item = Itens();
    item.FieldByName("CODIGO_MARCA_BEM").SetAsString("10");
    f.DBEdit25Exit(f.DBEdit25);
    EXPECT_EQ(item.FieldByName("ID_MARCA_BEM").AsInteger(), 1);
    EXPECT_EQ(item.FieldByName("DESC_MARCA_BEM").AsString(), "TOYOTA");
    // Code '3' fits model 5 of brand 1 and model 6 of brand 2. The brand's exit has just stored
    // ID_MARCA_BEM = 1, so 5 is expected; the brand must therefore be entered first.
    item.FieldByName("CODIGO_MODELO_BEM").SetAsString("3");
    f.DBEdit24Exit(f.DBEdit24);
    EXPECT_EQ(item.FieldByName("ID_MODELO_BEM").AsInteger(), 5) << "the model of the item's brand";
    EXPECT_EQ(item.FieldByName("DESC_MODELO_BEM").AsString(), "HILUX");
    item.FieldByName("CODIGO_MARCA_BEM").SetAsString("99");
    f.DBEdit25Exit(f.DBEdit25);
    EXPECT_TRUE(item.FieldByName("DESC_MARCA_BEM").IsNull());

    // The order matters: 71 leaves "ABATE" in the field, so 72, which exists but is inactive, has
    // to remove it and not merely fail to fill it.
    const struct {
      double codigo;
      const char* descricao;
    } objetos[] = {{71, "ABATE"}, {72, ""}};
    for (const auto& o : objetos) {
      item.FieldByName("CODIGO_OBJETO_CUSTO_BEM").SetAsFloat(o.codigo);
      f.DBEdit23Exit(f.DBEdit23);
      EXPECT_EQ(item.FieldByName("DESC_OBJETO_CUSTO").AsString(), o.descricao) << "only an active cost object";
    }
    // The item still holds cost object 72 here, yet place 5, tied to no cost object, is described.
    item.FieldByName("ID_LOCAL_BEM").SetAsFloat(5);
    f.DBEdit28Exit(f.DBEdit28);
    EXPECT_EQ(item.FieldByName("DESC_LOCAL").AsString(), "PÁTIO");
  });
}

TEST_F(ItemBemTest, TheAggregateTakesTheAssetsKeyAndAnEmptyCodeClearsIt) {
  NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
    TQuery& item = Itens();
    // The clerk types the asset's code, 41, while the item stores its key, 901.
    item.FieldByName("CODIGO_AGREGADO").SetAsFloat(41);
    f.DBEdit35Exit(f.DBEdit35);
    EXPECT_EQ(item.FieldByName("ID_AGREGADO").AsInteger(), 901);
    EXPECT_EQ(item.FieldByName("DESC_AGREGADO").AsString(), "CAMINHÃO BAÚ");
    item.FieldByName("CODIGO_AGREGADO").SetAsFloat(99);
    f.DBEdit35Exit(f.DBEdit35);
    EXPECT_EQ(item.FieldByName("ID_AGREGADO").AsInteger(), 901) << "a code not found changes nothing";
    // A null code is handled apart from an unknown one: 99 kept the key 901, an emptied field
    // removes both key and description.
    item.FieldByName("CODIGO_AGREGADO").Clear();
    f.DBEdit35Exit(f.DBEdit35);
    EXPECT_TRUE(item.FieldByName("ID_AGREGADO").IsNull());
    EXPECT_TRUE(item.FieldByName("DESC_AGREGADO").IsNull());
  });
}

// F3 in the place's code opens the search on the places of the history's cost objects and those
// without any; the one chosen is stored and described.
TEST_F(ItemBemTest, F3OnThePlaceSearchesThePlacesOfTheHistory) {
  Application->CreateForm(F_PesquisaGlobal2);
  NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
    // The answers to the search form are scripted before the key is sent, because the search runs
    // inside the DBEdit28KeyDown call and its result is read right after.
    ui.OnForm("F_PesquisaGlobal2")
        .Do([](TForm&) {
          TQuery& q = F_PesquisaGlobal2->Query;
          // Place 4 belongs to cost object 71, the one in the item's history, and place 5 has
          // none; place 6 belongs to 72 and is left out.
          EXPECT_EQ(q.RecordCount(), 2) << "not the place of another cost object";
          ASSERT_TRUE(q.Locate("Código", Variant(4.0)));
        })
        .Click("B_OK");
    Word tecla = VK_F3;
    f.DBEdit28KeyDown(f.DBEdit28, tecla, TShiftState{});
    ui.Verify();
    EXPECT_EQ(Itens().FieldByName("ID_LOCAL_BEM").AsInteger(), 4);
    EXPECT_EQ(Itens().FieldByName("DESC_LOCAL").AsString(), "GALPÃO DO ABATE");
  });
  // Free does not reset the global pointer, so it is cleared to keep later code from reaching a
  // destroyed form.
  F_PesquisaGlobal2->Free();
  F_PesquisaGlobal2 = nullptr;
}

// One row per unit, numbered, with its asset's code: rows are neither added nor removed, and a
// serial typed is stored at once.
TEST_F(ItemBemTest, TheSerialGridKeepsItsRowsAndStoresWhatIsTyped) {
  // Two assets are tied to the item through rows 21 and 22, so the grid's last row should be
  // number 2, asset code 52, stored in row 22.
  server.exec(
      "INSERT INTO norva_fis.bem (id_bem, codigo_bem, codigo_empresa, sequencial_item_entrada) VALUES"
      " (911, 51, 1, 1081), (912, 52, 1, 1081);"
      "INSERT INTO norva_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada, id_bem) VALUES"
      " (21, 1081, 911), (22, 1081, 912)");
  NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
    f.pcPatrimonio->SetActivePage(f.tsSeriePlaca);
    f.pcPatrimonioChange(f.pcPatrimonio);
    TQuery& s = f.Q_SeriePlaca;
    ASSERT_EQ(s.RecordCount(), 2);
    s.Last();
    EXPECT_EQ(s.FieldByName("SEQ").AsInteger(), 2);
    EXPECT_EQ(s.FieldByName("CODIGO_BEM").AsInteger(), 52);
    // EAbort is the silent exception: the grid refuses the row without an error message, and the
    // count must still be 2 afterwards.
    EXPECT_THROW(s.Insert(), EAbort);
    EXPECT_THROW(s.Delete(), EAbort);
    EXPECT_EQ(s.RecordCount(), 2);
    s.Edit();
    s.FieldByName("NUMERO_SERIE").SetAsString("9BW-2231");
    s.Post();
    // Read from the database while the form is still open and the item unsaved, so the value was
    // written by the grid's own Post.
    EXPECT_EQ(S("SELECT numero_serie FROM norva_mat.item_entrada_bem WHERE id_item_entrada_bem = 22"), "9BW-2231");
  });
}

// Entering the tab with a new item still without asset data stores it first; a new item with a
// description typed stays as it is.
TEST_F(ItemBemTest, EnteringTheTabStoresANewItemWithoutAssetData) {
  Abre();
  // NoItem is not used because the item has to be created inside the script. The answer to the
  // quantity question is registered before the steps that can raise it.
  Modifica(kNota, 1081, [&](FormScript& f) {
    // the new item has no location history yet
    ui.ExpectMessageContaining("deverá ser igual a quantidade Compra do Item da Nota! Deseja continuar?").Answer(mrYes);
    // 2 units at 250 give the goods value of 500 that the query below looks for. Moving the focus
    // to DBEdit12 leaves the price field before the check runs.
    f.Click("B_Novo")
        .Type("DBEdit1", "902")
        .Type("DBEdit13", "2")
        .Type("DBEdit3", "250")
        .Focus("DBEdit12")
        .Do([&](TForm&) {
          TQuery& item = Itens();
          ASSERT_EQ(item.State(), dsInsert);
          // A description alone counts as asset data. The same handler is called twice, with and
          // without it, so this field is the only difference between staying in dsInsert and being
          // stored.
          item.FieldByName("DESCRICAO_BEM").SetAsString("BALANÇA DE PLATAFORMA");
          Form().TabSheet1Enter(Form().TabSheet1);
          EXPECT_EQ(item.State(), dsInsert) << "asset data typed: not stored";
          item.FieldByName("DESCRICAO_BEM").Clear();
          Form().TabSheet1Enter(Form().TabSheet1);
          EXPECT_EQ(item.State(), dsEdit) << "stored, and back in edit";
          EXPECT_EQ(S("SELECT count(*) FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = 110"
                      " AND codigo_material = 902 AND valor_mercadoria = 500"),
                    "1");
        })
        .Click("B_Sair");
  });
}

// The history grid's cost object brings its description, an inactive one none.
TEST_F(ItemBemTest, TheHistorysCostObjectBringsItsDescription) {
  NoItem([&](TF_Nota_Entrada_Detalhe_Item& f) {
    TQuery& h = f.Q_Localizacao_Bem;
    ASSERT_EQ(h.RecordCount(), 1);
    const struct {
      double codigo;
      const char* descricao;
    } casos[] = {{71, "ABATE"}, {72, ""}};
    for (const auto& c : casos) {
      // No exit handler is called here: the description has to follow the assignment itself,
      // before any Post. Cancel then returns to the stored row for the next case.
      h.Edit();
      h.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(c.codigo);
      EXPECT_EQ(h.FieldByName("DESCRICAO").AsString(), c.descricao);
      h.Cancel();
    }
  });
}

// The demo week's three asset notes, with every demo file applied in name order: the acquired
// saws with their assets, instalments and history, the transferred saw, the saw back from repair.
class DemoPatrimonioTest : public ItemAntigoFixture {
protected:
  DemoPatrimonioTest() {
    std::vector<std::filesystem::path> demo;
    for (const auto& f : std::filesystem::directory_iterator(std::string(RECV_SOURCE_DIR) + "/server/demo"))
      demo.push_back(f.path());
    // directory_iterator gives no fixed order, so the paths are sorted before the scripts are run.
    std::sort(demo.begin(), demo.end());
    for (const auto& f : demo) {
      std::ifstream in(f, std::ios::binary);
      std::ostringstream texto;
      // The whole file goes to the server in one call, read in binary so that its bytes arrive
      // unchanged.
      texto << in.rdbuf();
      server.exec(texto.str());
    }
  }
  void NoItem(int nota, const std::function<void(TF_Nota_Entrada_Detalhe_Item&)>& passo) {
    Abre();
    // In the demo data the note and its item share one number, so nota serves for both arguments.
    // Only the item dataset is cleaned up, as these tests just read the grids.
    Modifica(nota, nota, [&](FormScript& f) {
      f.Do([&](TForm&) { passo(Form()); }).Do([&](TForm&) {
        if (Itens().State() != dsBrowse) Itens().Cancel();
        Itens().CancelUpdates();
      });
      f.Click("B_Sair");
    });
  }
};

TEST_F(DemoPatrimonioTest, TheAcquiredSawsShowTheirAssetsInstalmentsAndHistory) {
  NoItem(85401, [&](TF_Nota_Entrada_Detalhe_Item& f) {
    EXPECT_EQ(f.vOperacaoControlePatrimonial, "A");
    f.pcPatrimonio->SetActivePage(f.tsSeriePlaca);
    f.pcPatrimonioChange(f.pcPatrimonio);
    // Asserted before Last, since the checks on the last row mean nothing if the three assets were
    // not loaded.
    ASSERT_EQ(f.Q_SeriePlaca.RecordCount(), 3);
    f.Q_SeriePlaca.Last();
    EXPECT_EQ(f.Q_SeriePlaca.FieldByName("CODIGO_BEM").AsInteger(), 85403);
    EXPECT_EQ(f.Q_SeriePlaca.FieldByName("NUMERO_PLACA_REGISTRO").AsString(), "PAT-0453");
    // The CIAP page is not opened in this test; the sum is validated first and the instalment rows
    // are read after it. 48 × 2,00 = 96,00 matches the credit.
    EXPECT_TRUE(f.validaSomaParcelaCIAPBem()) << "48 instalments of 2,00 against a credit of 96,00";
    EXPECT_EQ(f.Q_CiapBem.RecordCount(), 48);
    EXPECT_EQ(f.Q_CiapBem.FieldByName("TOTAL_PARCELAS").DisplayText(), "R$ 96,000");
    // 2 + 1 = 3, the same as the number of serial rows, so each saw has a place in the history.
    EXPECT_EQ(f.qtde_objeto, 3) << "two saws in the slaughter room, one in the boning room";
  });
}

TEST_F(DemoPatrimonioTest, TheTransferAndTheRepairReturn) {
  NoItem(85402, [&](TF_Nota_Entrada_Detalhe_Item& f) {
    EXPECT_EQ(f.vOperacaoControlePatrimonial, "T");
    EXPECT_TRUE(f.DBEdit32->Visible()) << "the depreciation already accumulated";
    EXPECT_TRUE(f.validaSomaParcelaCIAPBem());
    EXPECT_EQ(f.Q_CiapBem.RecordCount(), 12);
  });
  // The first form has been left by now, so the return from repair is laid out from its own
  // category's operation. The field for an existing asset is shown but locked, with the asset's
  // code and keeper already in the item.
  NoItem(85403, [&](TF_Nota_Entrada_Detalhe_Item& f) {
    EXPECT_EQ(f.vOperacaoControlePatrimonial, "R");
    EXPECT_TRUE(f.DBEdit29->Visible());
    EXPECT_FALSE(f.DBEdit29->Enabled()) << "the asset is chosen";
    EXPECT_EQ(Itens().FieldByName("CODIGO_BEM").AsInteger(), 85409);
    EXPECT_EQ(Itens().FieldByName("RESPONSAVEL_BEM").AsString(), "CARLOS MENDES");
  });
}

}  // namespace
