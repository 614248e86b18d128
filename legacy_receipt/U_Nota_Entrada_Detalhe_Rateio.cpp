// Each item's cost distribution must add up to its value: payables are refused while one
// differs, and after the note's discount and expenses are spread the rounding remainder goes
// to the largest item and its last distribution row. Also the quick search of the items.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <cmath>

// Builds the search box above the items and declares Q_ItemNota, which has no part in the search:
// the last step of ajustaDiferencaRateioNota reads it.
void TF_Nota_Entrada_Detalhe::CriaPesquisaItens() {
  using F = TF_Nota_Entrada_Detalhe;
  gbPesquisa = Add<TGroupBox>(this, "gbPesquisa",
                              {.Parent = TabSheetItens, .Align = alTop, .Height = 44, .Caption = "Pesquisa"});
  // The drop-down list style limits the text to these two entries. edtPesqChange compares that
  // text with "Código", so renaming the entry here means changing it there too.
  cbCampoPesq = Add<TComboBox>(this, "cbCampoPesq",
                               {.Parent = gbPesquisa,
                                .Bounds = {8, 16, 100, 22},
                                .Items = {"Código", "Descrição"},
                                .ItemIndex = 0,
                                .Style = csDropDownList,
                                .OnClick = Bind(this, &F::cbCampoPesqClick),
                                .OnKeyPress = Bind(this, &F::cbCampoPesqKeyPress)});
  edtPesq = Add<TEdit>(this, "edtPesq",
                       {.Parent = gbPesquisa, .Bounds = {112, 16, 300, 22}, .OnChange = Bind(this, &F::edtPesqChange)});
  // A null or zero quantity divides by 1 instead of failing: a calculated 50 gives 5 for a
  // quantity of 10, and stays 50 for a quantity of 0.
  Declara(Q_ItemNota,
          {.Sql = "SELECT /*PRG #1754*/ I.SEQUENCIAL_ITEM_ENTRADA,\n"
                  "       NORVA_MAT.CALCULA_VALOR_UNITARIO(:SEQUENCIAL_NOTA_ENTRADA, I.CODIGO_MATERIAL, :DESCONTOS,\n"
                  "                                        :TOTAL_PRODUTOS)\n"
                  "       / DECODE(NVL(I.QUANTIDADE_UND, 0), 0, 1, I.QUANTIDADE_UND) VALOR_UNITARIO_CORRIGIDO\n"
                  "  FROM NORVA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"});
}

// Returns normally when every item checked agrees; otherwise it lists the material codes and
// aborts, so callers should run it before creating any payable. It walks Q_Item_Entrada itself and
// leaves the cursor on the first item.
void TF_Nota_Entrada_Detalhe::verificaDivergenciaRateioItem() {
  TQuery& nota = *MainTable;
  // Whether the current item's distribution differs from its value, cent by cent. An item
  // worth 0 compares as "0,00", so one without distribution rows passes.
  auto itemComDivergenciaRateio = [&] {
    TQuery& i = Q_Item_Entrada;
    // The expected value is the total less the item's share of the note's discount, plus freight
    // and expenses: 100 with a discount of 10, freight of 5 and expenses of 2 must be distributed
    // as 97. The discount counts only when the note has one and its products and services add up
    // to more than 0.
    const double valorTotal = i.FieldByName("VALOR_TOTAL").AsFloat();
    double valor = valorTotal;
    if (nota.FieldByName("DESCONTOS").AsFloat() > 0 &&
        nota.FieldByName("TOTAL_PRODUTOS").AsFloat() + nota.FieldByName("VALOR_SERVICO").AsFloat() > 0)
      valor = valorTotal - i.FieldByName("DESCONTO_NOTA").AsFloat();
    valor += i.FieldByName("VALOR_FRETE").AsFloat() + i.FieldByName("DESPESAS_ACESSORIAS").AsFloat();
    // Comparing rounded text keeps binary residue from counting as a difference: 0.1 + 0.2 and 0.3
    // differ as doubles but both format to the same two decimals.
    const std::string textoItem = FormatFloat("##,###,###,##0.00", valor);
    std::unique_ptr<TQuery> rateio;
    // An aggregate without GROUP BY returns one row even when nothing matches, and NVL makes its
    // null sum 0, so the value can be read without an empty check.
    TQuery* r = AbreConsulta(
        rateio,
        "SELECT /*PRG #1754*/ NVL(SUM(VALOR), 0) VALOR FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = " +
            FormatFloat("0", ChaveNota()) +
            " AND CODIGO_MATERIAL = " + FormatFloat("0", i.FieldByName("CODIGO_MATERIAL").AsFloat()) +
            " AND CODIGO_ALMOXARIFADO = " + FormatFloat("0", i.FieldByName("CODIGO_ALMOXARIFADO").AsFloat()));
    return textoItem != FormatFloat("##,###,###,##0.00", r->FieldByName("VALOR").AsFloat());
  };
  // A query that is already open is used as it stands, without being read again.
  if (!Q_Item_Entrada.Active()) {
    Q_Item_Entrada.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
    Q_Item_Entrada.Open();
  }
  // When the category has this flag, each item is checked; otherwise only those with
  // APLICACAO_DIRETA equal to 1 are.
  const bool distribui =
      BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "OBJETO_CUSTO_ITEM_NOTA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA",
                 "", nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value())
          .AsFloat() == 1;
  std::string lista;
  // The flags are tested first, so the distribution query runs only for items that need it.
  for (Q_Item_Entrada.First(); !Q_Item_Entrada.Eof(); Q_Item_Entrada.Next())
    if ((distribui || Q_Item_Entrada.FieldByName("APLICACAO_DIRETA").AsInteger() == 1) && itemComDivergenciaRateio())
      lista += (lista.empty() ? "" : ",") + Q_Item_Entrada.FieldByName("CODIGO_MATERIAL").AsString();
  Q_Item_Entrada.First();
  if (lista.empty()) return;
  MessageDlg("Existem os itens (" + lista +
                 ") com divergência de rateio de custo. Necessário ajustar antes de adicionar os títulos a pagar!",
             mtInformation, {mbOK});
  // Abort raises an exception that shows no message of its own, which stops the caller after the
  // user has read the list.
  Abort();
}

// Expects the discount and expenses to be already spread over the items. The order matters: the
// item is corrected first, because step 3 reads its new values to find what its distribution
// lacks. Both correcting blocks end in COMMIT, so they also make permanent whatever is pending in
// their session.
void TF_Nota_Entrada_Detalhe::ajustaDiferencaRateioNota(double Descontos, double DespesasAcessorias,
                                                        double SequencialNota) {
  TQuery& nota = *MainTable;
  // 1. The remainder, when the items add up to the note.
  auto maior = NovaConsulta(
      "SELECT /*PRG #1754*/ X.SEQUENCIAL_ITEM_ENTRADA, :DESCONTOS - X.SOMA_DESCONTO DIFERENCA_DESCONTO,\n"
      "       :DESPESAS_ACESSORIAS - X.SOMA_ACRESCIMO DIFERENCA_DESPESAS_ACESSORIAS\n"
      "  FROM (SELECT I.SEQUENCIAL_ITEM_ENTRADA, I.VALOR_TOTAL,\n"
      "               SUM(NVL(I.ACRESCIMO_NOTA, 0)) OVER () SOMA_ACRESCIMO,\n"
      "               SUM(NVL(I.DESCONTO_NOTA, 0)) OVER () SOMA_DESCONTO,\n"
      "               SUM(NVL(I.VALOR_TOTAL, 0)) OVER () SOMA_VALOR,\n"
      "               NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) TOTAL_NOTA\n"
      "          FROM NORVA_MAT.ITEM_ENTRADA I\n"
      "          JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
      "         WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) X\n"
      " WHERE X.TOTAL_NOTA = X.SOMA_VALOR AND (:DESCONTOS > 0 OR :DESPESAS_ACESSORIAS > 0)\n"
      " ORDER BY X.VALOR_TOTAL DESC, X.SEQUENCIAL_ITEM_ENTRADA");
  // With a discount of 10.00 spread as three times 3.33, the sum is 9.99 and DIFERENCA_DESCONTO is
  // 0.01. No row comes back when the items do not add up to the note's products plus services, or
  // when neither amount is above 0, and then nothing is corrected.
  maior->ParamByName("DESCONTOS").SetAsFloat(Descontos);
  maior->ParamByName("DESPESAS_ACESSORIAS").SetAsFloat(DespesasAcessorias);
  maior->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota);
  maior->Open();
  // Stays 0 when no remainder was applied. Step 3 then looks for item 0, so it relies on no item
  // having that key.
  double ajustado = 0;
  if (!maior->IsEmpty()) {
    // Only the first row is read: the largest item, or the lowest key among equals. The difference
    // is signed, so an overshoot of 0.02 comes as -0.02 and is taken off by the same addition.
    const double desconto = maior->FieldByName("DIFERENCA_DESCONTO").AsFloat();
    const double despesas = maior->FieldByName("DIFERENCA_DESPESAS_ACESSORIAS").AsFloat();
    // 2.
    if (desconto != 0 || despesas != 0) {
      ajustado = maior->FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsFloat();
      // The expenses' remainder goes into two columns: the sums of step 1 read ACRESCIMO_NOTA,
      // while step 3 and verificaDivergenciaRateioItem read DESPESAS_ACESSORIAS. Updating one
      // alone would make the checks disagree.
      auto bloco = NovaConsulta(
          "BEGIN\n UPDATE NORVA_MAT.ITEM_ENTRADA\n"
          "    SET DESCONTO_NOTA = NVL(DESCONTO_NOTA, 0) + :DIFERENCA_DESCONTO,\n"
          "        ACRESCIMO_NOTA = NVL(ACRESCIMO_NOTA, 0) + :DIFERENCA_DESPESAS,\n"
          "        DESPESAS_ACESSORIAS = NVL(DESPESAS_ACESSORIAS, 0) + :DIFERENCA_DESPESAS\n"
          "  WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA;\n COMMIT;\nEND;");
      bloco->ParamByName("DIFERENCA_DESCONTO").SetAsFloat(desconto);
      bloco->ParamByName("DIFERENCA_DESPESAS").SetAsFloat(despesas);
      bloco->ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(ajustado);
      bloco->ExecSQL();
    }
  }
  // 3. The adjusted item's last distribution row takes its own difference.
  std::unique_ptr<TQuery> linha;
  // An item of 100 with a discount of 3.34 should distribute 96.66; rows of 60.00 and 36.67 give a
  // difference of -0.01, and the row with the highest key becomes 36.66. The inner join returns
  // nothing for an item without distribution rows, so none is created.
  TQuery* l = AbreConsulta(
      linha,
      "SELECT /*PRG #1754*/ X.DIFERENCA, X.ID_OBJETO_CUSTO_ITEM_ENTRADA\n"
      "  FROM (SELECT NVL(I.VALOR_TOTAL, 0) + NVL(I.DESPESAS_ACESSORIAS, 0) - NVL(I.DESCONTO_NOTA, 0) - SUM(O.VALOR) "
      "DIFERENCA,\n"
      "               MAX(O.ID_OBJETO_CUSTO_ITEM_ENTRADA) ID_OBJETO_CUSTO_ITEM_ENTRADA\n"
      "          FROM NORVA_MAT.ITEM_ENTRADA I\n"
      "          JOIN NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O ON O.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
      "           AND O.CODIGO_MATERIAL = I.CODIGO_MATERIAL AND O.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO\n"
      "         WHERE I.SEQUENCIAL_ITEM_ENTRADA = " +
          FormatFloat("0", ajustado) +
          "\n"
          "         GROUP BY I.VALOR_TOTAL, I.DESPESAS_ACESSORIAS, I.DESCONTO_NOTA) X\n"
          " WHERE X.DIFERENCA <> 0");
  if (!l->IsEmpty()) {
    auto bloco = NovaConsulta(
        "BEGIN\n UPDATE NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET VALOR = VALOR + :DIFERENCA\n"
        "  WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA;\n COMMIT;\nEND;");
    bloco->ParamByName("DIFERENCA").SetAsFloat(l->FieldByName("DIFERENCA").AsFloat());
    bloco->ParamByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")
        .SetAsFloat(l->FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA").AsFloat());
    bloco->ExecSQL();
  }
  // 4. Unit values net of the discount.
  if (nota.FieldByName("DESCONTOS").AsFloat() > 0) {
    Q_ItemNota.Close();
    Q_ItemNota.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota);
    Q_ItemNota.ParamByName("DESCONTOS").SetAsFloat(nota.FieldByName("DESCONTOS").AsFloat());
    Q_ItemNota.ParamByName("TOTAL_PRODUTOS").SetAsFloat(nota.FieldByName("TOTAL_PRODUTOS").AsFloat());
    Q_ItemNota.Open();
    // Unlike the two blocks above, these updates carry no COMMIT of their own.
    for (Q_ItemNota.First(); !Q_ItemNota.Eof(); Q_ItemNota.Next()) {
      auto valor = NovaConsulta(
          "UPDATE /*PRG #1754*/ NORVA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = :VALOR_UNITARIO\n"
          " WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA");
      valor->ParamByName("VALOR_UNITARIO").SetAsFloat(Q_ItemNota.FieldByName("VALOR_UNITARIO_CORRIGIDO").AsFloat());
      valor->ParamByName("SEQUENCIAL_ITEM_ENTRADA")
          .SetAsFloat(Q_ItemNota.FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsFloat());
      valor->ExecSQL();
    }
  }
}

// The old text was meant for the other field, so it is dropped. If that fires edtPesqChange, the
// empty text makes it return at once.
void TF_Nota_Entrada_Detalhe::cbCampoPesqClick(TObject*) {
  edtPesq->SetText("");
  if (edtPesq->CanFocus()) edtPesq->SetFocus();
}

// Discards the typed character.
void TF_Nota_Entrada_Detalhe::cbCampoPesqKeyPress(TObject*, char32_t& Key) { Key = 0; }

// Searches again on each change of the text. The result of Locate is ignored, so without a match
// the user simply stays on the current item.
void TF_Nota_Entrada_Detalhe::edtPesqChange(TObject*) {
  const std::string texto = edtPesq->Text();
  if (texto.empty() || !Q_Item_Entrada.Active()) return;
  const Variant nota(ChaveNota());
  if (cbCampoPesq->Text() == "Código") {
    // The text counts as a code only if strtod consumes it all: "12" is searched, while "12a"
    // stops at the letter and clears the box.
    char* fim = nullptr;
    const double codigo = std::strtod(texto.c_str(), &fim);
    if (fim == texto.c_str() || *fim != '\0') {
      edtPesq->SetText("");
      return;
    }
    Q_Item_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA;CODIGO_MATERIAL", {nota, Variant(codigo)},
                          loCaseInsensitive | loPartialKey);
  } else {
    // Matches the start of the name regardless of case, so "par" finds "PARAFUSO".
    Q_Item_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA;NOME_MATERIAL", {nota, Variant(texto)},
                          loCaseInsensitive | loPartialKey);
  }
}
