#pragma once
// The older item form's tax pages on a one-item note: note 120 (expenses 20, discount 50,
// freight 10) of the GO supplier 21 holds item 1201 of 1.000,00 with freight 10 and IPI 30;
// ICMS "000" at 18 %, IPI "00" at 10 %, PIS/COFINS "50" at 1,65/7,6, ISS 5 %.
#include "legacy_receipt/tests/item_antigo_fixture.h"

#include <string>

class TributosItemAntigoTest : public ItemAntigoFixture {
protected:
  static constexpr int kNotaImpostos = 120;
  static constexpr int kItem = 1201;

  TributosItemAntigoTest() {
    server.exec(
        "UPDATE norva_fis.pais SET codigo_pais = 55 WHERE id_pais = 1;"
        "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
        " serie, especie, sequencial_categoria_entrada, situacao, data_entrada, valor_total, origem, codigo_indice,"
        " total_produtos, descontos, despesas_acessorias, frete) VALUES"
        " (120, 1, 21, 5020, '1', 'NF', 41, 'A', current_date - 1, 1010, 'M', 1, 1000, 50, 20, 10)");
    Item(kItem, 1000,
         "valor_frete = 10, valor_ipi = 30, icms = 18, situacao_tributaria_ipi = '00', ipi = 10,"
         " situacao_tributaria_pis = '50', situacao_tributaria_cofins = '50', aliquota_percentual_pis = 1.65,"
         " aliquota_percentual_cofins = 7.6, aliquota_iss = 5, base_calculo_icms = 0",
         kNotaImpostos);
  }

  // The item's columns set by `colunas` before the note opens.
  void Ajusta(const std::string& colunas) {
    server.exec("UPDATE norva_mat.item_entrada SET " + colunas +
                " WHERE sequencial_item_entrada = " + std::to_string(kItem));
  }
  // "Modifica" on the item; the steps must leave the form (Descarta does).
  void NoItem(const std::function<void(recv::testing::FormScript&)>& roteiro) {
    Modifica(kNotaImpostos, kItem, roteiro);
  }
  // Drops the changes and leaves the form.
  void Descarta(recv::testing::FormScript& f) {
    f.Do([this](TForm&) {
       if (Itens().State() != dsBrowse) Itens().Cancel();
       Itens().CancelUpdates();
     }).Click("B_Sair");
  }
  double V(const char* campo) { return Itens().FieldByName(campo).AsFloat(); }
  std::string T(const char* campo) { return Itens().FieldByName(campo).AsString(); }
};
