#pragma once
// The item form's fixture: note 101 (company 1, GO supplier, category 41) with two stored
// items, the note list and detail forms created unshown as the module does, the note row
// current and its items open; the item form is entered through NovoRegistro/AlteraRegistro
// on the detail's Q_Item_Entrada.
#include "receipt/tests/nota_entrada_detalhe_fixture.h"
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "receipt_items/entradas_itens.h"

class ItemFormFixture : public NotaEntradaDetalheDbTest {
protected:
  static constexpr const char* ItemForm = "F_Nota_Entrada_Detalhe_Item_Novo";

  ItemFormFixture() {
    RegistraEntradas(EntradasItens());
    server.exec("INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
                " codigo_almoxarifado, quantidade_conversao, quantidade_und, valor_unitario_item, valor_mercadoria,"
                " valor_total, utilizacao, codigo_situacao_tributaria) VALUES"
                " (1, 101, 501, 601, 10, 10, 6, 60, 60, 'C', '000'), (2, 101, 501, 601, 5, 5, 8, 40, 40, 'C', '000');"
                "SELECT setval('norva_mat.sq_item_entrada', 100)");
  }
  ~ItemFormFixture() override {
    lista.reset();
    RemoveEntrada("TF_Nota_Entrada_Detalhe_Item_Novo");
  }

  // The list and detail created, note `chave` current, its items open.
  void AbreNota(int chave = 101) {
    AbreLista();
    Posiciona(chave);
    Itens().Close();
    Itens().ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
    Itens().Open();
    Detalhe().Estoque = 1;  // as the detail's show sets it for a stock category
  }
  TF_Nota_Entrada_Detalhe_Item_Novo& ItemNovo() {
    return *dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo*>(Detalhe().F_Nota_Entrada_Detalhe_Item_Novo);
  }
  TQuery& Itens() { return Detalhe().Q_Item_Entrada; }
};
