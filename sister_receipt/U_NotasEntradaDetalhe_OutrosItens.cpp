// The items of livestock and customer-return notes: the described NF-e items, the species
// items and the returned items, their datasets and update statements, the checks a post of
// each runs, the "Modifica" commands that open them in their dialogs and what follows a save
// (the note's tax lines rebuilt; for a return, its values carried into the note).
#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalhe.h"
#include "sister_receipt/U_NotasEntradaDetalheItemDevolucao.h"
#include "sister_receipt/U_NotasEntradaDetalheItemGado.h"
#include "sister_receipt/U_NotasEntradaDetalheItemNota.h"

#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/dialogs.h"

#include <initializer_list>

namespace {

using F = TF_NotasEntradaDetalhe;

// Gives one display format to a list of fields and passes over names the dataset does not hold. A
// misspelt name therefore raises no error, so a missing format on screen is the only sign of it.
void Formatos(TDataSet& d, std::initializer_list<const char*> campos, const char* formato) {
  for (const char* c : campos)
    if (TField* f = d.FindField(c)) f->DisplayFormat = formato;
}

}  // namespace

// Prepares three independent sets, for the described, the species and the returned items, each
// with its statements, its select, its formats and its check before a post. The datasets use
// cached updates, so a row that passes its check waits in the cache until it is applied. A column
// added to one of them has to go into the select and into each statement that writes it, as the
// parameters are matched to the fields by name.
void TF_NotasEntradaDetalhe::DeclaraOutrosItens() {
  // Described NF-e items of a livestock note (only those with their NF-e item).
  constexpr const char* kColunasItemNota =
      "CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA, QUANTIDADE = :QUANTIDADE, PESO = :PESO,\n"
      "  VALOR_UNITARIO = :VALOR_UNITARIO, ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL, NCM = :NCM,\n"
      "  CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA = "
      ":CODIGO_SITUACAO_TRIBUTARIA,\n"
      "  ALIQUOTA_ICMS = :ALIQUOTA_ICMS, REDUCAO_ICMS = :REDUCAO_ICMS, VALOR_ICMS_NFE = :VALOR_ICMS_NFE,\n"
      "  ICMS_DIFERIDO = :ICMS_DIFERIDO, SITUACAO_TRIBUTARIA_IPI = :SITUACAO_TRIBUTARIA_IPI,\n"
      "  ALIQUOTA_IPI = :ALIQUOTA_IPI, VALOR_IPI = :VALOR_IPI,\n"
      "  CODIGO_BASE_CREDITO_PISCOFINS = :CODIGO_BASE_CREDITO_PISCOFINS,\n"
      "  CODIGO_TIPO_CREDITO_PISCOFINS = :CODIGO_TIPO_CREDITO_PISCOFINS,\n"
      "  SITUACAO_TRIBUTARIA_PIS = :SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS = "
      ":SITUACAO_TRIBUTARIA_COFINS,\n"
      "  BASE_CALCULO_PIS = :BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS = :ALIQUOTA_PERCENTUAL_PIS,\n"
      "  ALIQUOTA_PERCENTUAL_COFINS = :ALIQUOTA_PERCENTUAL_COFINS, CRED_PRESUMIDO_PISCOFINS = "
      ":CRED_PRESUMIDO_PISCOFINS,\n"
      "  VALOR_PIS_NFE = :VALOR_PIS_NFE, VALOR_COFINS_NFE = :VALOR_COFINS_NFE";
  // The description and the item's link to the NF-e are absent from the update, so they are
  // written only when a row is inserted. The key comes from the OLD_ value, the one the row had
  // when it was read.
  Upd_ItemNota.ModifySQL.SetText(std::string("UPDATE NORVA_PEC.ITEM_DESCRICAO_NOTA SET ") + kColunasItemNota +
                                 "\n WHERE ID_ITEM_DESCRICAO_NOTA = :OLD_ID_ITEM_DESCRICAO_NOTA");
  // This list is written apart from the one of the update, so a new column has to be added in
  // both. The key is passed as a parameter like the other columns, and PIS and COFINS situations
  // have a parameter each.
  Upd_ItemNota.InsertSQL.SetText(
      "INSERT INTO NORVA_PEC.ITEM_DESCRICAO_NOTA (ID_ITEM_DESCRICAO_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ITEM_NOTA,\n"
      "  DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO, VALOR_UNITARIO, ID_CLASSIFICACAO_FISCAL, NCM,\n"
      "  CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS, REDUCAO_ICMS, VALOR_ICMS_NFE,\n"
      "  ICMS_DIFERIDO, SITUACAO_TRIBUTARIA_IPI, ALIQUOTA_IPI, VALOR_IPI, CODIGO_BASE_CREDITO_PISCOFINS,\n"
      "  CODIGO_TIPO_CREDITO_PISCOFINS, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS, BASE_CALCULO_PIS,\n"
      "  ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS, CRED_PRESUMIDO_PISCOFINS, VALOR_PIS_NFE, "
      "VALOR_COFINS_NFE)\n"
      "VALUES (:ID_ITEM_DESCRICAO_NOTA, :SEQUENCIAL_NOTA_ENTRADA, :ID_ITEM_NOTA, :DESCRICAO, :CODIGO_UNIDADE_MEDIDA,\n"
      "  :QUANTIDADE, :PESO, :VALOR_UNITARIO, :ID_CLASSIFICACAO_FISCAL, :NCM, :CODIGO_NATUREZA_OPERACAO,\n"
      "  :CODIGO_SITUACAO_TRIBUTARIA, :ALIQUOTA_ICMS, :REDUCAO_ICMS, :VALOR_ICMS_NFE, :ICMS_DIFERIDO,\n"
      "  :SITUACAO_TRIBUTARIA_IPI, :ALIQUOTA_IPI, :VALOR_IPI, :CODIGO_BASE_CREDITO_PISCOFINS,\n"
      "  :CODIGO_TIPO_CREDITO_PISCOFINS, :SITUACAO_TRIBUTARIA_PIS, :SITUACAO_TRIBUTARIA_COFINS, :BASE_CALCULO_PIS,\n"
      "  :ALIQUOTA_PERCENTUAL_PIS, :ALIQUOTA_PERCENTUAL_COFINS, :CRED_PRESUMIDO_PISCOFINS, :VALOR_PIS_NFE,\n"
      "  :VALOR_COFINS_NFE)");
  // The row is found by the key it was read with, like in the update.
  Upd_ItemNota.DeleteSQL.SetText(
      "DELETE FROM NORVA_PEC.ITEM_DESCRICAO_NOTA WHERE ID_ITEM_DESCRICAO_NOTA = :OLD_ID_ITEM_DESCRICAO_NOTA");
  // "Valor Total" multiplies the price by the weight when the unit is KG and by the quantity
  // otherwise: 10 head weighing 3,000 kg at 9.00 give 27,000.00 in KG and 90.00 in another unit.
  // QUANTIDADE_TOTAL repeats on each row the sum for the whole note; its subquery does not join
  // the NF-e items, so it also counts rows that this list leaves out. These values are computed by
  // the query, so an edit shows in them only after a new opening. The code tables use left joins,
  // so an item with an unregistered code is still listed.
  Declara(
      Q_ItemNotaServico,
      {.Sql = "SELECT /*PRG# 6774*/ I.ID_ITEM_DESCRICAO_NOTA, I.SEQUENCIAL_NOTA_ENTRADA, I.ID_ITEM_NOTA,\n"
              "       SUBSTR(I.DESCRICAO, 1, 250) DESCRICAO, I.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO "
              "DESCRICAO_UNIDADE_MEDIDA,\n"
              "       I.QUANTIDADE, I.PESO, I.VALOR_UNITARIO, I.VALOR_TOTAL_ITEM,\n"
              "       (SELECT SUM(X.QUANTIDADE) FROM NORVA_PEC.ITEM_DESCRICAO_NOTA X\n"
              "         WHERE X.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE_TOTAL,\n"
              "       I.VALOR_UNITARIO * DECODE(I.CODIGO_UNIDADE_MEDIDA, 'KG', I.PESO, I.QUANTIDADE) \"Valor Total\",\n"
              "       I.ID_CLASSIFICACAO_FISCAL, CF.CODIGO_CLASSIFICACAO CODIGO_CLASSIFICACAO_FISCAL,\n"
              "       CF.DESCRICAO DESCRICAO_CLASSIFICACAO_FISCAL, NVL(I.NCM, IT.NCM) NCM,\n"
              "       I.CODIGO_NATUREZA_OPERACAO, NO.DESCRICAO NOME_NATUREZA_OPERACAO,\n"
              "       I.CODIGO_SITUACAO_TRIBUTARIA, ST.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA,\n"
              "       I.ALIQUOTA_ICMS, I.REDUCAO_ICMS, I.VALOR_ICMS_NFE, I.ICMS_DIFERIDO,\n"
              "       I.SITUACAO_TRIBUTARIA_IPI, SI.DESCRICAO DESCRICAO_SITUACAO_IPI, I.ALIQUOTA_IPI, I.VALOR_IPI,\n"
              "       I.CODIGO_BASE_CREDITO_PISCOFINS, BC.DESCRICAO DESC_BASE_CREDITO_PC,\n"
              "       I.CODIGO_TIPO_CREDITO_PISCOFINS, TC.DESCRICAO DESC_TIPO_CREDITO_PC,\n"
              "       I.SITUACAO_TRIBUTARIA_PIS, I.SITUACAO_TRIBUTARIA_COFINS, SP.DESCRICAO ST_PIS_COFINS,\n"
              "       I.BASE_CALCULO_PIS, I.ALIQUOTA_PERCENTUAL_PIS, I.ALIQUOTA_PERCENTUAL_COFINS,\n"
              "       I.CRED_PRESUMIDO_PISCOFINS, I.VALOR_PIS_NFE, I.VALOR_COFINS_NFE\n"
              "  FROM NORVA_PEC.ITEM_DESCRICAO_NOTA I\n"
              "  JOIN NORVA_NFE.ITEM_NOTA IT ON IT.ID_ITEM_NOTA = I.ID_ITEM_NOTA\n"
              "  LEFT JOIN NORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = I.CODIGO_UNIDADE_MEDIDA\n"
              "  LEFT JOIN NORVA_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = "
              "I.CODIGO_NATUREZA_OPERACAO\n"
              "  LEFT JOIN NORVA_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = "
              "I.CODIGO_SITUACAO_TRIBUTARIA\n"
              "  LEFT JOIN NORVA_FIS.SITUACAO_TRIBUTARIA_IPI SI ON SI.CODIGO_SITUACAO_IPI = I.SITUACAO_TRIBUTARIA_IPI\n"
              "  LEFT JOIN NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP\n"
              "         ON SP.CODIGO_SITUACAO_PIS_COFINS = I.SITUACAO_TRIBUTARIA_PIS\n"
              "  LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = "
              "I.ID_CLASSIFICACAO_FISCAL\n"
              "  LEFT JOIN NORVA_FIS.BASE_CREDITO_PIS_COFINS BC ON BC.CODIGO_BASE_CREDITO = "
              "I.CODIGO_BASE_CREDITO_PISCOFINS\n"
              "  LEFT JOIN NORVA_FIS.TIPO_CREDITO_PIS_COFINS TC ON TC.CODIGO_TIPO_CREDITO = "
              "I.CODIGO_TIPO_CREDITO_PISCOFINS\n"
              " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
              " ORDER BY I.ID_ITEM_DESCRICAO_NOTA",
       .CachedUpdates = true,
       .Update = &Upd_ItemNota,
       .AfterOpen =
           [](TDataSet& d) {
             // These hooks run at each opening and capture nothing, so they work on the dataset
             // they are given and not on the form.
             Formatos(d,
                      {"QUANTIDADE", "VALOR_UNITARIO", "ALIQUOTA_ICMS", "REDUCAO_ICMS", "ICMS_DIFERIDO", "ALIQUOTA_IPI",
                       "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "CRED_PRESUMIDO_PISCOFINS",
                       "QUANTIDADE_TOTAL"},
                      "##,###,##0.00");
             // Weight keeps a third decimal, so that 12.345 does not show as 12.35.
             Formatos(d, {"PESO"}, "##,###,##0.000");
             // "Valor Total" is the quoted alias of the select, with its space; if the two texts
             // part, the field silently loses its format.
             Formatos(d,
                      {"Valor Total", "VALOR_TOTAL_ITEM", "VALOR_ICMS_NFE", "VALOR_IPI", "BASE_CALCULO_PIS",
                       "VALOR_PIS_NFE", "VALOR_COFINS_NFE"},
                      ",0.00");
           },
       .BeforePost = Bind(this, &F::Q_ItemNotaServicoBeforePost)});

  // Species items of a livestock purchase.
  constexpr const char* kColunasEspecie =
      "ID_ESPECIE_GADO = :ID_ESPECIE_GADO, QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO,\n"
      "  VALOR_TOTAL = :VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA,\n"
      "  CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO, NCM = :NCM,\n"
      "  CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_ICMS = "
      ":CODIGO_SITUACAO_TRIBUTARIA,\n"
      "  ALIQUOTA_ICMS = :ALIQUOTA_ICMS, REDUCAO_BASE_ICMS = :REDUCAO_BASE_ICMS, BASE_CALCULO_ICMS = "
      ":BASE_CALCULO_ICMS,\n"
      "  VALOR_ICMS_NFE = :VALOR_ICMS_NFE, ICMS_DIFERIDO = :ICMS_DIFERIDO,\n"
      "  SITUACAO_TRIBUTARIA_IPI = :SITUACAO_TRIBUTARIA_IPI, ALIQUOTA_IPI_NFE = :ALIQUOTA_IPI_NFE,\n"
      "  BASE_CALCULO_IPI = :BASE_CALCULO_IPI, VALOR_IPI_NFE = :VALOR_IPI_NFE,\n"
      "  CODIGO_BASE_CREDITO_PISCOFINS = :CODIGO_BASE_CREDITO_PISCOFINS,\n"
      "  CODIGO_TIPO_CREDITO_PISCOFINS = :CODIGO_TIPO_CREDITO_PISCOFINS,\n"
      "  SITUACAO_TRIBUTARIA_PIS = :SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS = :SITUACAO_TRIBUTARIA_PIS,\n"
      "  BASE_CALCULO_PIS = :BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS = :ALIQUOTA_PERCENTUAL_PIS,\n"
      "  ALIQUOTA_PERCENTUAL_COFINS = :ALIQUOTA_PERCENTUAL_COFINS, CRED_PRESUMIDO_PISCOFINS = "
      ":CRED_PRESUMIDO_PISCOFINS,\n"
      "  VALOR_PIS_NFE = :VALOR_PIS_NFE, VALOR_COFINS_NFE = :VALOR_COFINS_NFE";
  // One ICMS parameter fills both CODIGO_SITUACAO_TRIBUTARIA and SITUACAO_TRIBUTARIA_ICMS, and the
  // PIS parameter fills the COFINS situation too. The statement thus keeps each pair equal, and
  // the check before the post has no need to copy them in the row.
  Upd_ItemEspecieNota.ModifySQL.SetText(std::string("UPDATE NORVA_PEC.ITEM_ESPECIE_NOTA SET ") + kColunasEspecie +
                                        "\n WHERE ID_ITEM_ESPECIE_NOTA = :OLD_ID_ITEM_ESPECIE_NOTA");
  // The insert repeats the two double uses of the update: the ICMS situation and the PIS situation
  // each appear twice among the values. The order of the values must follow the order of the
  // columns, so a new column goes in at the same place in both lists.
  Upd_ItemEspecieNota.InsertSQL.SetText(
      "INSERT INTO NORVA_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ITEM_NOTA,\n"
      "  ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, CODIGO_NATUREZA_OPERACAO, "
      "NCM,\n"
      "  CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_ICMS, ALIQUOTA_ICMS, REDUCAO_BASE_ICMS, BASE_CALCULO_ICMS,\n"
      "  VALOR_ICMS_NFE, ICMS_DIFERIDO, SITUACAO_TRIBUTARIA_IPI, ALIQUOTA_IPI_NFE, BASE_CALCULO_IPI, VALOR_IPI_NFE,\n"
      "  CODIGO_BASE_CREDITO_PISCOFINS, CODIGO_TIPO_CREDITO_PISCOFINS, SITUACAO_TRIBUTARIA_PIS,\n"
      "  SITUACAO_TRIBUTARIA_COFINS, BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS,\n"
      "  CRED_PRESUMIDO_PISCOFINS, VALOR_PIS_NFE, VALOR_COFINS_NFE)\n"
      "VALUES (:ID_ITEM_ESPECIE_NOTA, :SEQUENCIAL_NOTA_ENTRADA, :ID_ITEM_NOTA, :ID_ESPECIE_GADO, :QUANTIDADE,\n"
      "  :VALOR_UNITARIO, :VALOR_TOTAL, :CODIGO_UNIDADE_MEDIDA, :CODIGO_NATUREZA_OPERACAO, :NCM,\n"
      "  :CODIGO_SITUACAO_TRIBUTARIA, :CODIGO_SITUACAO_TRIBUTARIA, :ALIQUOTA_ICMS, :REDUCAO_BASE_ICMS,\n"
      "  :BASE_CALCULO_ICMS, :VALOR_ICMS_NFE, :ICMS_DIFERIDO, :SITUACAO_TRIBUTARIA_IPI, :ALIQUOTA_IPI_NFE,\n"
      "  :BASE_CALCULO_IPI, :VALOR_IPI_NFE, :CODIGO_BASE_CREDITO_PISCOFINS, :CODIGO_TIPO_CREDITO_PISCOFINS,\n"
      "  :SITUACAO_TRIBUTARIA_PIS, :SITUACAO_TRIBUTARIA_PIS, :BASE_CALCULO_PIS, :ALIQUOTA_PERCENTUAL_PIS,\n"
      "  :ALIQUOTA_PERCENTUAL_COFINS, :CRED_PRESUMIDO_PISCOFINS, :VALOR_PIS_NFE, :VALOR_COFINS_NFE)");
  // Deletes by the key the row was read with, so one cached deletion removes one species item.
  Upd_ItemEspecieNota.DeleteSQL.SetText(
      "DELETE FROM NORVA_PEC.ITEM_ESPECIE_NOTA WHERE ID_ITEM_ESPECIE_NOTA = :OLD_ID_ITEM_ESPECIE_NOTA");
  // Unlike the described items, the link to the NF-e item is a left join here: a species item
  // without one is still listed, with its own NCM only. "TOTAL DOS PRODUTOS" is computed as
  // quantity by unit value, so 20 at 1,500.00 show 30,000.00, while VALOR_TOTAL is the stored
  // column and the one the update writes. A null deferral is read as 0, which lets the range check
  // pass on rows that never had one.
  Declara(
      Q_ItemEspecieNota,
      {.Sql = "SELECT /*PRG# 6774*/ I.ID_ITEM_ESPECIE_NOTA, I.SEQUENCIAL_NOTA_ENTRADA, I.ID_ITEM_NOTA,\n"
              "       I.ID_ESPECIE_GADO, E.DESCRICAO, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL,\n"
              "       I.QUANTIDADE * I.VALOR_UNITARIO \"TOTAL DOS PRODUTOS\",\n"
              "       I.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO DESC_UNIDADE_MEDIDA,\n"
              "       I.CODIGO_NATUREZA_OPERACAO, NO.DESCRICAO DESCRICAO_NATUREZA_OPERACAO, NVL(I.NCM, IT.NCM) NCM,\n"
              "       I.CODIGO_SITUACAO_TRIBUTARIA, ST.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA,\n"
              "       I.ALIQUOTA_ICMS, I.REDUCAO_BASE_ICMS, I.BASE_CALCULO_ICMS, I.VALOR_ICMS_NFE,\n"
              "       NVL(I.ICMS_DIFERIDO, 0) ICMS_DIFERIDO,\n"
              "       I.SITUACAO_TRIBUTARIA_IPI, SI.DESCRICAO DESCRICAO_SITUACAO_IPI,\n"
              "       I.ALIQUOTA_IPI_NFE, I.BASE_CALCULO_IPI, I.VALOR_IPI_NFE,\n"
              "       I.CODIGO_BASE_CREDITO_PISCOFINS, BC.DESCRICAO DESCRICAO_BASE_CREDITO,\n"
              "       I.CODIGO_TIPO_CREDITO_PISCOFINS, TC.DESCRICAO DESCRICAO_TIPO_CREDITO,\n"
              "       I.SITUACAO_TRIBUTARIA_PIS, I.SITUACAO_TRIBUTARIA_COFINS, SP.DESCRICAO "
              "DESCRICAO_SITUACAO_PIS_COFINS,\n"
              "       I.BASE_CALCULO_PIS, I.ALIQUOTA_PERCENTUAL_PIS, I.ALIQUOTA_PERCENTUAL_COFINS,\n"
              "       I.CRED_PRESUMIDO_PISCOFINS, I.VALOR_PIS_NFE, I.VALOR_COFINS_NFE\n"
              "  FROM NORVA_PEC.ITEM_ESPECIE_NOTA I\n"
              "  LEFT JOIN NORVA_NFE.ITEM_NOTA IT ON IT.ID_ITEM_NOTA = I.ID_ITEM_NOTA\n"
              "  LEFT JOIN NORVA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO\n"
              "  LEFT JOIN NORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = I.CODIGO_UNIDADE_MEDIDA\n"
              "  LEFT JOIN NORVA_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = "
              "I.CODIGO_NATUREZA_OPERACAO\n"
              "  LEFT JOIN NORVA_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = "
              "I.CODIGO_SITUACAO_TRIBUTARIA\n"
              "  LEFT JOIN NORVA_FIS.SITUACAO_TRIBUTARIA_IPI SI ON SI.CODIGO_SITUACAO_IPI = I.SITUACAO_TRIBUTARIA_IPI\n"
              "  LEFT JOIN NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP\n"
              "         ON SP.CODIGO_SITUACAO_PIS_COFINS = I.SITUACAO_TRIBUTARIA_PIS\n"
              "  LEFT JOIN NORVA_FIS.BASE_CREDITO_PIS_COFINS BC ON BC.CODIGO_BASE_CREDITO = "
              "I.CODIGO_BASE_CREDITO_PISCOFINS\n"
              "  LEFT JOIN NORVA_FIS.TIPO_CREDITO_PIS_COFINS TC ON TC.CODIGO_TIPO_CREDITO = "
              "I.CODIGO_TIPO_CREDITO_PISCOFINS\n"
              " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
              " ORDER BY I.ID_ITEM_ESPECIE_NOTA",
       .CachedUpdates = true,
       .Update = &Upd_ItemEspecieNota,
       .AfterOpen =
           [](TDataSet& d) {
             // The computed alias is listed with the stored values, so the product total and
             // VALOR_TOTAL read alike on screen.
             Formatos(
                 d,
                 {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL", "TOTAL DOS PRODUTOS", "ALIQUOTA_ICMS",
                  "BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "ICMS_DIFERIDO", "ALIQUOTA_IPI_NFE", "BASE_CALCULO_IPI",
                  "VALOR_IPI_NFE", "BASE_CALCULO_PIS", "CRED_PRESUMIDO_PISCOFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE"},
                 "##,###,##0.00");
             // The base reduction and the PIS and COFINS rates show four decimals: a reduction of
             // 41.1765 would lose its last two digits in the format above.
             Formatos(d, {"REDUCAO_BASE_ICMS", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"},
                      "##,###,##0.0000");
           },
       .BeforePost = Bind(this, &F::Q_ItemEspecieNotaBeforePost)});

  // Items of the customer returns the note receives.
  Upd_Item_Devolucao.ModifySQL.SetText(
      "UPDATE NORVA_VEN.DEVOLUCAO_CLIENTE_ITEM SET\n"
      "  CODIGO_PRODUTO = :CODIGO_PRODUTO, SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,\n"
      "  VALOR_UNITARIO = :VALOR_UNITARIO, CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO, PESO = :PESO,\n"
      "  CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,\n"
      "  SITUACAO_TRIBUTARIA_ICMS = :SITUACAO_TRIBUTARIA_ICMS, ALIQUOTA_ICMS_NFE = :ALIQUOTA_ICMS_NFE,\n"
      "  REDUCAO_BASE_ICMS = :REDUCAO_BASE_ICMS, BASE_CALCULO_ICMS = :BASE_CALCULO_ICMS, VALOR_ICMS_NFE = "
      ":VALOR_ICMS_NFE,\n"
      "  BASE_CALCULO_ICMS_ST = :BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST = :ALIQUOTA_ICMS_ST,\n"
      "  ALIQUOTA_REDUCAO_ICMS_ST = :ALIQUOTA_REDUCAO_ICMS_ST, VALOR_ICMS_ST = :VALOR_ICMS_ST,\n"
      "  SITUACAO_TRIBUTARIA_IPI = :SITUACAO_TRIBUTARIA_IPI, ALIQUOTA_IPI_NFE = :ALIQUOTA_IPI_NFE,\n"
      "  BASE_CALCULO_IPI = :BASE_CALCULO_IPI, VALOR_IPI_NFE = :VALOR_IPI_NFE,\n"
      "  SITUACAO_TRIBUTARIA_PIS = :SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS = :SITUACAO_TRIBUTARIA_PIS,\n"
      "  BASE_CALCULO_PIS = :BASE_CALCULO_PIS, BASE_CALCULO_COFINS = :BASE_CALCULO_PIS,\n"
      "  ALIQUOTA_PERCENTUAL_PIS = :ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS = "
      ":ALIQUOTA_PERCENTUAL_COFINS,\n"
      "  VALOR_PIS_NFE = :VALOR_PIS_NFE, VALOR_COFINS_NFE = :VALOR_COFINS_NFE,\n"
      "  VALOR_FRETE = :VALOR_FRETE, VALOR_SEGURO = :VALOR_SEGURO,\n"
      "  ALIQUOTA_DESCONTO_ICMS_ISENTO = :ALIQUOTA_DESCONTO_ICMS_ISENTO,\n"
      "  VALOR_DESCONTO_ICMS_ISENTO = ROUND(:VALOR_DESCONTO_ICMS_ISENTO, 2),\n"
      "  BASE_ICMS_ISENTAS_OUTRAS = ROUND(:BASE_ICMS_ISENTAS_OUTRAS, 2),\n"
      "  CODIGO_BASE_CREDITO = :CODIGO_BASE_CREDITO, CODIGO_TIPO_CREDITO = :CODIGO_TIPO_CREDITO,\n"
      "  NCM = :NCM, ICMS_DIFERIDO = :ICMS_DIFERIDO,\n"
      "  MODALIDADE_ICMS = :MODALIDADE_ICMS, BASE_REDUCAO = ROUND(:BASE_REDUCAO, 2)\n"
      " WHERE ID_DEVOLUCAO_CLIENTE_ITEM = :OLD_ID_DEVOLUCAO_CLIENTE_ITEM");
  // Returned items are only changed or deleted from here, as no insert statement is set. In the
  // update, the PIS situation and the PIS base are also written as those of COFINS, and the exempt
  // discount, the exempt base and the reduction base are rounded to two decimals by the database.
  Upd_Item_Devolucao.DeleteSQL.SetText(
      "DELETE FROM NORVA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM = "
      ":OLD_ID_DEVOLUCAO_CLIENTE_ITEM");
  // The total takes the weight only when the product is sold by KG and has a weight other than
  // zero: 12.345 kg at 10.00 give 123.45, while the same product with no weight and a quantity of
  // 3 gives 30.00. Rows come from the returns tied to this receipt, and the outgoing note, the
  // product and the code tables are left joins, so a missing one leaves its columns empty without
  // hiding the item. The type columns beside the ICMS and IPI situations come from the code tables
  // and are not written back.
  Declara(
      Q_Item_Devolucao,
      {.Sql =
           "SELECT /*PRG# 6774*/ DI.ID_DEVOLUCAO_CLIENTE_ITEM, D.ID_DEVOLUCAO_CLIENTE, "
           "DI.ID_DEVOLUCAO_CLIENTE_NOTA,\n"
           "       DI.ID_ITEM_NOTA, DI.SEQUENCIAL_PRODUTO, DI.CODIGO_PRODUTO,\n"
           "       NVL(P.DESCRICAO_FATURAMENTO, P.DESCRICAO) DESCRICAO_PRODUTO, P.CODIGO_UNIDADE_MEDIDA,\n"
           "       P.ID_CLASSIFICACAO_FISCAL, P.CODIGO_MATERIAL, DI.CODIGO_ALMOXARIFADO, NS.NOTA_SAIDA,\n"
           "       DI.QUANTIDADE, DI.PESO, DI.VALOR_UNITARIO,\n"
           "       ROUND(DI.VALOR_UNITARIO * CASE WHEN P.CODIGO_UNIDADE_MEDIDA = 'KG' AND NVL(DI.PESO, 0) <> 0\n"
           "                                      THEN DI.PESO ELSE DI.QUANTIDADE END, 2) VALOR_TOTAL,\n"
           "       DI.CODIGO_NATUREZA_OPERACAO, NO.DESCRICAO DESCRICAO_NATUREZA_OPERACAO, NVL(DI.NCM, IT.NCM) NCM,\n"
           "       DI.SITUACAO_TRIBUTARIA_ICMS, ST.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA,\n"
           "       ST.CODIGO_TIPO_TRIBUTACAO CODIGO_TIPO_TRIBUTACAO_ICMS, ST.SUBSTITUICAO_TRIBUTARIA,\n"
           "       DI.ALIQUOTA_ICMS_NFE, DI.REDUCAO_BASE_ICMS, DI.BASE_CALCULO_ICMS, DI.VALOR_ICMS_NFE, "
           "DI.ICMS_DIFERIDO,\n"
           "       DI.BASE_CALCULO_ICMS_ST, DI.ALIQUOTA_ICMS_ST, DI.ALIQUOTA_REDUCAO_ICMS_ST, DI.VALOR_ICMS_ST,\n"
           "       DI.SITUACAO_TRIBUTARIA_IPI, SI.DESCRICAO DESCRICAO_SITUACAO_IPI,\n"
           "       SI.CODIGO_TIPO_TRIBUTACAO CODIGO_TIPO_TRIBUTACAO_IPI,\n"
           "       DI.ALIQUOTA_IPI_NFE, DI.BASE_CALCULO_IPI, DI.VALOR_IPI_NFE,\n"
           "       DI.SITUACAO_TRIBUTARIA_PIS, DI.SITUACAO_TRIBUTARIA_COFINS, SP.DESCRICAO DESCRICAO_SITUACAO_PIS,\n"
           "       DI.BASE_CALCULO_PIS, DI.BASE_CALCULO_COFINS, DI.ALIQUOTA_PERCENTUAL_PIS, DI.VALOR_PIS_NFE,\n"
           "       DI.ALIQUOTA_PERCENTUAL_COFINS, DI.VALOR_COFINS_NFE, DI.VALOR_FRETE, DI.VALOR_SEGURO,\n"
           "       DI.ALIQUOTA_DESCONTO_ICMS_ISENTO, DI.VALOR_DESCONTO_ICMS_ISENTO, DI.BASE_ICMS_ISENTAS_OUTRAS,\n"
           "       DI.CODIGO_BASE_CREDITO, BC.DESCRICAO DESCRICAO_BASE_CREDITO,\n"
           "       DI.CODIGO_TIPO_CREDITO, TC.DESCRICAO DESCRICAO_TIPO_CREDITO,\n"
           "       DI.VENDA_ORGAO_PUBLICO, DI.DESCONTO_PROMOCIONAL, DI.DESCONTO_CONCEDIDO, DI.VALOR_UNITARIO_PAUTA,\n"
           "       DI.AGREGAR_IPI_ICMS, DI.MARGEM_LUCRO, DI.ANULACAO_PROPORCIONAL, DI.MODALIDADE_ICMS, "
           "DI.BASE_REDUCAO,\n"
           "       NS.DATA_EMISSAO\n"
           "  FROM NORVA_VEN.DEVOLUCAO_CLIENTE D\n"
           "  JOIN NORVA_VEN.DEVOLUCAO_CLIENTE_ITEM DI ON DI.ID_DEVOLUCAO_CLIENTE = D.ID_DEVOLUCAO_CLIENTE\n"
           "  LEFT JOIN NORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DN ON DN.ID_DEVOLUCAO_CLIENTE_NOTA = "
           "DI.ID_DEVOLUCAO_CLIENTE_NOTA\n"
           "  LEFT JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = DN.SEQUENCIAL_NOTA_SAIDA\n"
           "  LEFT JOIN NORVA_NFE.ITEM_NOTA IT ON IT.ID_ITEM_NOTA = DI.ID_ITEM_NOTA\n"
           "  LEFT JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = DI.SEQUENCIAL_PRODUTO\n"
           "  LEFT JOIN NORVA_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = "
           "DI.CODIGO_NATUREZA_OPERACAO\n"
           "  LEFT JOIN NORVA_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = "
           "DI.SITUACAO_TRIBUTARIA_ICMS\n"
           "  LEFT JOIN NORVA_FIS.SITUACAO_TRIBUTARIA_IPI SI ON SI.CODIGO_SITUACAO_IPI = DI.SITUACAO_TRIBUTARIA_IPI\n"
           "  LEFT JOIN NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP\n"
           "         ON SP.CODIGO_SITUACAO_PIS_COFINS = DI.SITUACAO_TRIBUTARIA_PIS\n"
           "  LEFT JOIN NORVA_FIS.BASE_CREDITO_PIS_COFINS BC ON BC.CODIGO_BASE_CREDITO = DI.CODIGO_BASE_CREDITO\n"
           "  LEFT JOIN NORVA_FIS.TIPO_CREDITO_PIS_COFINS TC ON TC.CODIGO_TIPO_CREDITO = DI.CODIGO_TIPO_CREDITO\n"
           " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
           " ORDER BY DI.ID_DEVOLUCAO_CLIENTE_ITEM, P.DESCRICAO",
       .CachedUpdates = true,
       .Update = &Upd_Item_Devolucao,
       .AfterOpen =
           [](TDataSet& d) {
             // Values, and the ICMS and IPI rates, show two decimals with a thousands separator.
             Formatos(d,
                      {"VALOR_UNITARIO",
                       "VALOR_TOTAL",
                       "ALIQUOTA_ICMS_NFE",
                       "REDUCAO_BASE_ICMS",
                       "BASE_CALCULO_ICMS",
                       "VALOR_ICMS_NFE",
                       "BASE_CALCULO_ICMS_ST",
                       "ALIQUOTA_ICMS_ST",
                       "ALIQUOTA_REDUCAO_ICMS_ST",
                       "VALOR_ICMS_ST",
                       "ALIQUOTA_IPI_NFE",
                       "BASE_CALCULO_IPI",
                       "VALOR_IPI_NFE",
                       "BASE_CALCULO_PIS",
                       "BASE_CALCULO_COFINS",
                       "VALOR_PIS_NFE",
                       "VALOR_COFINS_NFE",
                       "VALOR_SEGURO",
                       "ALIQUOTA_DESCONTO_ICMS_ISENTO",
                       "VALOR_DESCONTO_ICMS_ISENTO",
                       "BASE_ICMS_ISENTAS_OUTRAS"},
                      ",0.00");
             // The returned quantity shows four decimals and the weight three, so a weight of
             // 0.250 and a quantity of 0.0625 both read in full.
             Formatos(d, {"QUANTIDADE"}, "###,###,##0.0000");
             Formatos(d, {"PESO"}, ",0.000");
             // Freight shows four decimals here, while insurance is in the two-decimal list above.
             // AtualizaValorNota adds up the stored values, whatever the display shows.
             Formatos(d, {"VALOR_FRETE", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "ICMS_DIFERIDO"},
                      ",0.0000");
           },
       .BeforePost = Bind(this, &F::Q_Item_DevolucaoBeforePost)});
}

// ---------------------------------------------------------------- checks of a post

void TF_NotasEntradaDetalhe::ChecaDiferido(const TDataSet& d) {
  // Shared by the checks of the three kinds of item in this part of the form. The limits
  // themselves are allowed: 0 and 100 pass, while 100.5 and -1 are refused with a message of their
  // own. The material items apply the same limits inside their own check.
  const double diferido = Num(d, "ICMS_DIFERIDO");
  RecusaSe(diferido > 100, "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!",
           {.Titulo = "Atenção"});
  RecusaSe(diferido < 0, "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!",
           {.Titulo = "Atenção"});
}

// The described item needs a known NCM and a deferral within range. A refusal stops the post, and
// the row stays in edit for correction.
void TF_NotasEntradaDetalhe::Q_ItemNotaServicoBeforePost(TDataSet& d) {
  validaNcm(Texto(d, "NCM"));
  // The update has a separate COFINS parameter, so the PIS code must be copied in the row before
  // it is stored; without this the two situations could differ after a change of the first.
  d.FieldByName("SITUACAO_TRIBUTARIA_COFINS").SetValue(d.FieldByName("SITUACAO_TRIBUTARIA_PIS").Value());
  ChecaDiferido(d);
}

// The species item needs a known NCM, a deferral within range and a CFOP. The COFINS situation is
// not touched here, because the update and insert statements take it from the PIS field.
void TF_NotasEntradaDetalhe::Q_ItemEspecieNotaBeforePost(TDataSet& d) {
  validaNcm(Texto(d, "NCM"));
  ChecaDiferido(d);
  // The dialog may be absent when a post runs, and then the refusal is raised without a control to
  // focus.
  RecusaSe(Vazio(d, "CODIGO_NATUREZA_OPERACAO"), "Atenção! Não é possível gravar sem informar o \"CFOP\", verifique. !",
           {.Foco = F_NotasEntradaDetalheItemEspecie ? F_NotasEntradaDetalheItemEspecie->DBEdit18 : nullptr});
}

// The returned item goes through the CFOP, credit and tax situation checks that the material item
// also uses, with this dialog's controls in place of the other's. The dialog must exist by the
// time of a post, as it is dereferenced at once. Each check that answers false ends the post
// through Abort, so the product and NCM steps at the end run only on a row whose tax codes were
// accepted.
void TF_NotasEntradaDetalhe::Q_Item_DevolucaoBeforePost(TDataSet& d) {
  TF_NotasEntradaDetalheItemDevolucao& dialogo = *F_NotasEntradaDetalheItemDevolucao;
  // The CFOP is read once because three checks depend on it: its own validity, the credit base
  // allowed with it and the credit type allowed with it.
  const double cfop = Num(d, "CODIGO_NATUREZA_OPERACAO");
  if (!ValidaCfopEntrada(cfop)) Abort();
  ChecaDiferido(d);
  if (!ValidaBaseCreditoCfop(dialogo.DBText14, cfop, Num(d, "CODIGO_BASE_CREDITO"))) Abort();
  if (!ValidaTipoCreditoCfop(dialogo.DBText15, cfop, Num(d, "CODIGO_TIPO_CREDITO"))) Abort();
  // The answer depends on more than the code: the note's entry category, the ICMS transfer setting
  // and the special regime are passed along with the rate and value edits.
  if (!ValidaCstIcms(Texto(d, "SITUACAO_TRIBUTARIA_ICMS"), true, dialogo.DBEdtAliquotaICMS, vnotaTransferenciaICMS,
                     dialogo.DBEdtValorICMS, nullptr, Texto(Nota(), "SEQUENCIAL_CATEGORIA_ENTRADA"),
                     V_PossuiRegimeEspecial))
    Abort();
  if (!ValidaCstIpi(Texto(d, "SITUACAO_TRIBUTARIA_IPI"), true, dialogo.DBEdtAliquotaIPI, dialogo.DBEdtValorImpostoIPI,
                    nullptr))
    Abort();
  // Only the PIS situation is passed, with the rate and value edits of both taxes, because the
  // update stores this one code for PIS and COFINS.
  if (!ValidaCstPisCofins(Texto(d, "SITUACAO_TRIBUTARIA_PIS"), true, dialogo.DBEdit53, dialogo.DBEdit56,
                          dialogo.DBEdit54, dialogo.DBEdit57, nullptr, nullptr))
    Abort();
  // The product's sequence is looked up again from its code at each post, so the two columns
  // written by the update point to the same product. The select joins the product through the
  // sequence, so a stale one would bring back the description and unit of the former product.
  d.FieldByName("SEQUENCIAL_PRODUTO")
      .SetValue(BuscaCampo("NORVA_VEN.Produto", "Sequencial_Produto", "Codigo_Produto", "",
                           d.FieldByName("CODIGO_PRODUTO").Value()));
  validaNcm(Texto(d, "NCM"));
}

// ---------------------------------------------------------------- commands

// The described item's save rebuilds the note's tax lines inside its transaction.
void TF_NotasEntradaDetalhe::SpeedButton2Click(TObject*) {
  // A disabled button is ignored quietly; an enabled one aborts when the list is closed or has no
  // row, since the dialog needs a current item to edit.
  if (!SpeedButton2->Enabled()) return;
  if (!Q_ItemNotaServico.Active() || Q_ItemNotaServico.IsEmpty()) Abort();
  TF_NotasEntradaDetalheItemNota& dialogo = *F_NotasEntradaDetalheItemNota;
  dialogo.DBEdit1->SetEnabled(false);
  // The hook must be in place before the dialog opens, because the save happens inside
  // AlteraRegistro. It captures this form, so the form has to outlive its use. Nothing is rebuilt
  // after the call returns: a dialog left without a save leaves the tax lines as they were.
  dialogo.OnCommit = [this](int Operacao) { GeraTributacaoGadoAvulsa(Operacao); };
  dialogo.AlteraRegistro(Q_ItemNotaServico);
}

// Has the database generate the note's tax lines from its stored items and then shows them. The
// operation code handed over by the dialog is not used, so the rebuild is the same whichever
// operation was saved.
void TF_NotasEntradaDetalhe::GeraTributacaoGadoAvulsa(int) {
  TQuery& nota = Nota();
  // The block has no commit, as it runs inside the dialog's save. The item and its tax lines are
  // therefore kept or undone together, and a commit added here would end that transaction too
  // early.
  Executa(
      "begin\n norva_mat.pkg_tributacao_entrada.gera_trib_gado_avulsa(:p_sequencial_nota_entrada, "
      ":p_codigo_empresa);\nend;",
      {{"p_sequencial_nota_entrada", nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()},
       {"p_codigo_empresa", nota.FieldByName("CODIGO_EMPRESA").Value()}});
  // Closing and opening runs the query again with the parameters it already has; an open grid
  // would go on showing the lines read before the rebuild.
  Q_Grid_Tributacao.Close();
  Q_Grid_Tributacao.Open();
}

// The species item's summary lines are rebuilt once the row is stored, in its save's
// transaction: run at the post, they would read the row as it was and commit half a save.
void TF_NotasEntradaDetalhe::SpeedButton3Click(TObject*) {
  // The same two tests as for the described items: quiet when the button is disabled, and an abort
  // when there is no row to edit.
  if (!SpeedButton3->Enabled()) return;
  if (!Q_ItemEspecieNota.Active() || Q_ItemEspecieNota.IsEmpty()) Abort();
  TF_NotasEntradaDetalheItemEspecie& dialogo = *F_NotasEntradaDetalheItemEspecie;
  // The operation code is ignored here too. The hook is set again at each click, before the dialog
  // opens, so that the save finds it.
  dialogo.OnCommit = [this](int) {
    // False leaves out the commit: the dialog's save is still in progress, and ending it is the
    // dialog's task.
    GeraTributacaoResumida(false);
    Q_Grid_Tributacao.Close();
    Q_Grid_Tributacao.Open();
  };
  dialogo.AlteraRegistro(Q_ItemEspecieNota);
}

// Builds one block with an optional commit. With true the text ends in "commit; end;" and the
// summary is final at once, as CalculaValores needs outside a save. With false it ends in "end;"
// alone, and the transaction of the caller decides, as in the species item's hook.
void TF_NotasEntradaDetalhe::GeraTributacaoResumida(bool Confirma) {
  Executa(std::string("begin\n norva_mat.pkg_tributacao_entrada.gera_tributacao_resumida(:p_sequencial_nota_entrada);"
                      "\n") +
              (Confirma ? "commit;\n" : "") + "end;",
          {{"p_sequencial_nota_entrada", Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
}

// Opens the returned item and then recalculates the note. The recalculation runs after the dialog
// returns, with no test of whether something was changed, and not through a commit hook as for the
// other two kinds: it saves the header, commits and reopens the list, which could not be done in
// the middle of the item's save.
void TF_NotasEntradaDetalhe::b_modifica_item_devolucaoClick(TObject*) {
  if (!b_modifica_item_devolucao->Enabled()) return;
  if (!Q_Item_Devolucao.Active() || Q_Item_Devolucao.IsEmpty()) Abort();
  F_NotasEntradaDetalheItemDevolucao->AlteraRegistro(Q_Item_Devolucao);
  CalculaValores();
}

// ---------------------------------------------------------------- a return's values into its note

void TF_NotasEntradaDetalhe::AtualizaValorNota() {
  // The return is identified by the current row of the item list, so that dataset must be open and
  // on a row when this runs.
  const Variant devolucao = Q_Item_Devolucao.FieldByName("ID_DEVOLUCAO_CLIENTE").Value();
  // The sums come from the table and not from the open list, so the item has to be stored before
  // this is called. NVL gives 0 when no row has a value.
  auto somas = Consulta(
      "SELECT /*PRG# 6774*/ nvl(SUM(t.valor_seguro),0) SEGURO, nvl(SUM(t.valor_frete),0) FRETE\n"
      "  FROM norva_ven.devolucao_cliente_item t WHERE t.id_devolucao_cliente = :id_devolucao_cliente",
      {{"id_devolucao_cliente", devolucao}});
  const double seguro = Num(*somas, "SEGURO"), frete = Num(*somas, "FRETE");
  // The freight goes through the header's own save: its checks run and the row is written.
  if (!Editando(MainTable)) MainTable->Edit();
  // Only the freight goes into the header here; the insurance is written to the return's own
  // record below. With items of 20.00 and 15.00 freight, the header receives 35.00.
  MainTable->FieldByName("FRETE").SetAsFloat(frete);
  GravaIntermediaria();
  // One sum above zero is enough for both to be written: freight 35.00 with insurance 0 stores
  // 35.00 and 0. The values go to the same return that was summed.
  if (frete > 0 || seguro > 0)
    Executa(
        "UPDATE /*PRG# 6774*/ NORVA_VEN.DEVOLUCAO_CLIENTE SET VALOR_FRETE = :VALOR_FRETE, VALOR_SEGURO = "
        ":VALOR_SEGURO\n"
        " WHERE ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE",
        {{"VALOR_FRETE", Variant(frete)}, {"VALOR_SEGURO", Variant(seguro)}, {"ID_DEVOLUCAO_CLIENTE", devolucao}});
}

// Carries a changed return into its note and shows the result. The order is fixed: the header is
// saved, freight and insurance are summed, the database updates the note, the list is read again,
// and only then are the tax lines generated and shown. Each step reads what the one before it
// stored, so moving one forward would make it work on old values.
void TF_NotasEntradaDetalhe::CalculaValores() {
  TQuery& nota = Nota();
  // Notes of another origin have no return to carry over, and nothing is saved or reopened for
  // them.
  if (Texto(nota, "DESC_ORIGEM") != "DEVOLUCAO") return;
  // 1-3.
  GravaIntermediaria();
  AtualizaValorNota();
  // Key and number are copied now because the list is closed and reopened further down: the key
  // finds the note again, and the number is needed for the message when the note is no longer
  // there to be read.
  const Variant chave = nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();
  const std::string numero = Texto(nota, "NOTA_ENTRADA");
  // The block commits by itself, so the note's new values are final before the list is read again.
  Executa(
      "begin\n norva_ven.pkg_devolucao_cliente.atualizar_nota(:id_devolucao_cliente, :sequencial_nota_entrada);\n"
      " commit;\nend;",
      {{"id_devolucao_cliente", nota.FieldByName("ID_DEVOLUCAO_CLIENTE").Value()}, {"sequencial_nota_entrada", chave}});
  // 4. The list read again; a note whose book date left the list's period can no longer be
  // edited here: the detail closes (the note is saved).
  if (Editando(nota)) nota.Cancel();
  // The edit is dropped first, as its contents were saved above and the row is about to be read
  // afresh. Without the reopening, the form would go on showing the values from before the package
  // ran.
  nota.Close();
  // The list is filtered by the company now selected on the list form, so that form must exist
  // here.
  nota.ParamByName("CODIGO_EMPRESA").SetAsInteger(F_NotasEntrada->EmpresaSelecionada());
  nota.ParamByName("CHAVE").SetAsInteger(0);
  nota.Open();
  // Reopening loses the current position, so the note is searched by its key. If it is missing,
  // the dataset stands on another note or on none, and going on would write this note's total into
  // the wrong row.
  if (!nota.Locate("SEQUENCIAL_NOTA_ENTRADA", chave)) {
    MessageDlg("A nota " + numero + " não está mais no período da lista. A tela será fechada.", mtInformation, {mbOK});
    // Set before Close, so that whatever runs during the closing can already see why the form is
    // going away.
    notaForaDaLista_ = true;
    Close();
    // The summary steps below are skipped, since they read the company and the freight flag from
    // the note's row, which is not in the list.
    return;
  }
  // The row goes back into edit so that the form can be used as before. The total is then read
  // straight from the note's table and set in the row, where it stays pending until the next save.
  nota.Edit();
  nota.FieldByName("VALOR_TOTAL")
      .SetValue(BuscaCampo("norva_mat.nota_entrada", "valor_total", "sequencial_nota_entrada", "", chave));
  // 5-6.
  GeraTributacaoResumida(true);
  // Read once from the reopened row and handed to both tax lists, so that they are filtered by the
  // same value.
  const Variant frete = Variant(Num(nota, "EH_FRETE"));
  Q_Grid_Tributacao.Close();
  // The parameters are set again here, unlike in the refreshes after an item's save, because the
  // note's dataset has been closed and reopened in between.
  Q_Grid_Tributacao.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(chave);
  Q_Grid_Tributacao.ParamByName("FRETE").SetValue(frete);
  Q_Grid_Tributacao.Open();
  Q_Outra_Tributacao.Close();
  Q_Outra_Tributacao.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(chave);
  // The country is not in the note, so it is found through the company: two tables are given as
  // the source, the company's code is the key, and the extra condition joins them by the country's
  // id. Without that condition the search would pair the company with every country.
  Q_Outra_Tributacao.ParamByName("CODIGO_PAIS")
      .SetValue(BuscaCampo("norva_fis.pais, norva_fis.empresa", "pais.codigo_pais", "empresa.codigo_empresa",
                           "pais.id_pais = empresa.id_pais", nota.FieldByName("CODIGO_EMPRESA").Value()));
  Q_Outra_Tributacao.ParamByName("FRETE").SetValue(frete);
  Q_Outra_Tributacao.Open();
}
