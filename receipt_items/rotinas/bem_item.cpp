/*
 * Builds the statements and bind values that carry an item's asset fields to the asset register,
 * and fills in the fields the item shows about related assets. The two parameter builders only
 * read the item row and pair with the two statements by bind name, so a bind added to one side
 * needs its partner on the other. The two display routines write into the item row in memory and
 * leave posting to the caller. No transaction is opened here: the caller decides what runs
 * together.
 */
#include "receipt_items/rotinas/bem_item.h"

#include "core/config_routines.h"
#include "platform/base/format.h"
#include "platform/db/dataset.h"
#include "platform/db/field_values.h"
#include "platform/db/query.h"

#include <utility>

// The bind names are those ParametrosIncluirBem lists, not always the item's column names:
// QUANTIDADE is filled from QUANTIDADE_UND and VALOR_TOTAL from VALOR_UNITARIO_ITEM.
const char* const kSqlIncluirBem =
    "BEGIN NORVA_MAT.PKG_ITEM_ENTRADA.INCLUIR_BEM(:SEQUENCIAL_NOTA_ENTRADA, :QUANTIDADE, :SEQUENCIAL_ITEM_ENTRADA,"
    " :DESCRICAO_BEM, :COMPLEMENTO_BEM, :ID_CATEGORIA_BEM, :ID_MARCA_BEM, :ID_MODELO_BEM, :VALOR_TOTAL,"
    " :VALOR_BASE_DEPRECIACAO_BEM, :VIDA_UTIL_BEM, :TAXA_DEPRECIACAO_BEM, :VALOR_DEPRECIACAO_ACUMULADA,"
    " :CODIGO_OBJETO_CUSTO_BEM, :ID_LOCAL_BEM, :RESPONSAVEL_BEM, :ID_BEM, :OBSERVACAO_LOCAL_BEM, :CODIGO_BEM_INICIAL,"
    " :VALOR_BASE_CIAP, :CREDITA_PIS, :ALIQUOTA_PIS, :CREDITA_COFINS, :ALIQUOTA_COFINS, :ID_AGREGADO,"
    " :NUMERO_PARCELA_CIAP_BEM, :VALOR_ORIGINAL_CIAP_BEM); END;";

// SequencialNota and Codigo come from the caller rather than from the row, so the block can
// register under a code other than the one typed on the item.
TParametros ParametrosIncluirBem(const TDataSet& Item, double SequencialNota, double Codigo, bool TextoNuloVazio) {
  // A field the dataset does not carry is treated like a null one, so the two forms' item queries
  // need not have the same columns.
  const auto Texto = [&](const char* campo) {
    const TField* f = Item.FindField(campo);
    if (!f || f->IsNull()) return TextoNuloVazio ? Variant(std::string{}) : Variant::Null();
    return Variant(f->AsString());
  };
  // Keys stay null when nothing was chosen, instead of becoming a number that would point at a
  // category, brand, model or asset.
  const auto Numero = [&](const char* campo) {
    const TField* f = Item.FindField(campo);
    return f && !f->IsNull() ? Variant(f->AsFloat()) : Variant::Null();
  };
  const auto Valor = [&](const char* campo) { return Variant(Num(Item, campo)); };
  // The code travels as text without decimals or thousands separators: 12345.0 becomes "12345".
  return {{"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNota)},
          {"QUANTIDADE", Valor("QUANTIDADE_UND")},
          {"SEQUENCIAL_ITEM_ENTRADA", Valor("SEQUENCIAL_ITEM_ENTRADA")},
          {"DESCRICAO_BEM", Texto("DESCRICAO_BEM")},
          {"COMPLEMENTO_BEM", Texto("COMPLEMENTO_BEM")},
          {"ID_CATEGORIA_BEM", Numero("ID_CATEGORIA_BEM")},
          {"ID_MARCA_BEM", Numero("ID_MARCA_BEM")},
          {"ID_MODELO_BEM", Numero("ID_MODELO_BEM")},
          {"VALOR_TOTAL", Valor("VALOR_UNITARIO_ITEM")},
          {"VALOR_BASE_DEPRECIACAO_BEM", Valor("VALOR_BASE_DEPRECIACAO_BEM")},
          {"VIDA_UTIL_BEM", Valor("VIDA_UTIL_BEM")},
          {"TAXA_DEPRECIACAO_BEM", Valor("TAXA_DEPRECIACAO_BEM")},
          {"VALOR_DEPRECIACAO_ACUMULADA", Valor("VALOR_DEPRECIACAO_ACUMULADA")},
          {"CODIGO_OBJETO_CUSTO_BEM", Texto("CODIGO_OBJETO_CUSTO_BEM")},
          {"ID_LOCAL_BEM", Texto("ID_LOCAL_BEM")},
          {"RESPONSAVEL_BEM", Texto("RESPONSAVEL_BEM")},
          {"ID_BEM", Numero("ID_BEM")},
          {"OBSERVACAO_LOCAL_BEM", Texto("OBSERVACAO_LOCAL_BEM")},
          {"CODIGO_BEM_INICIAL", Variant(FormatFloat("0", Codigo))},
          {"VALOR_BASE_CIAP", Valor("VALOR_BASE_CIAP_BEM")},
          {"CREDITA_PIS", Valor("CREDITA_PIS")},
          {"ALIQUOTA_PIS", Valor("ALIQUOTA_PIS")},
          {"CREDITA_COFINS", Valor("CREDITA_COFINS")},
          {"ALIQUOTA_COFINS", Valor("ALIQUOTA_COFINS")},
          {"ID_AGREGADO", Texto("ID_AGREGADO")},
          {"NUMERO_PARCELA_CIAP_BEM", Valor("NUMERO_PARCELA_CIAP_BEM")},
          {"VALOR_ORIGINAL_CIAP_BEM", Valor("VALOR_ORIGINAL_CIAP_BEM")}};
}

// NVL matters here: an asset registered without an item has a null SEQUENCIAL_ITEM_ENTRADA, and in
// SQL null <> 10 is not true, so the row would be missed. With -1 in its place, -1 <> 10 holds and
// the code counts as taken. An asset of item 10 itself is left out, so an item may keep its own
// code.
bool CodigoBemOcupado(double Codigo, double SequencialItem) {
  auto q = Consulta(
      "SELECT /*PRG #1757*/ ID_BEM FROM NORVA_FIS.BEM WHERE CODIGO_BEM = :CODIGO_BEM"
      " AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :SEQUENCIAL_ITEM_ENTRADA",
      {{"CODIGO_BEM", Variant(Codigo)}, {"SEQUENCIAL_ITEM_ENTRADA", Variant(SequencialItem)}});
  return !q->IsEmpty();
}

// Onde follows WHERE as it stands, so it must be a complete condition and never empty. The caller
// appends its binds to the list from ParametrosAtualizaBem, which covers the SET part only.
std::string SqlAtualizaBem(const std::string& Onde) {
  return "UPDATE /*PRG #1757*/ NORVA_FIS.BEM SET DESCRICAO = :DESCRICAO, COMPLEMENTO = :COMPLEMENTO,\n"
         "       ID_CATEGORIA = :ID_CATEGORIA, ID_MARCA_BEM = :ID_MARCA_BEM, ID_MODELO_BEM = :ID_MODELO_BEM,\n"
         "       VALOR_AQUISICAO = :VALOR_AQUISICAO, VALOR_BASE_DEPRECIACAO = :VALOR_BASE_DEPRECIACAO,\n"
         "       VALOR_DEPRECIACAO_ACUMULADA = :VALOR_DEPRECIACAO_ACUMULADA, VIDA_UTIL = :VIDA_UTIL,\n"
         "       TAXA_DEPRECIACAO = :TAXA_DEPRECIACAO, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, ID_LOCAL = "
         ":ID_LOCAL,\n"
         "       RESPONSAVEL = :RESPONSAVEL, OBSERVACAO_LOCAL = :OBSERVACAO_LOCAL, VALOR_BASE_CIAP = "
         ":VALOR_BASE_CIAP,\n"
         "       CREDITA_PIS = :CREDITA_PIS, ALIQUOTA_PIS = :ALIQUOTA_PIS, CREDITA_COFINS = :CREDITA_COFINS,\n"
         "       ALIQUOTA_COFINS = :ALIQUOTA_COFINS, NUMERO_PARCELA_CIAP = :NUMERO_PARCELA_CIAP,\n"
         "       VALOR_ORIGINAL_CIAP = :VALOR_ORIGINAL_CIAP\n"
         " WHERE " +
         Onde;
}

// Fields are fetched with FieldByName, so the item's dataset must carry every column in the table,
// unlike ParametrosIncluirBem, which accepts missing text and key fields.
TParametros ParametrosAtualizaBem(const TDataSet& Item) {
  // The register's column, then the item's.
  static constexpr std::pair<const char*, const char*> kColunas[] = {
      {"DESCRICAO", "DESCRICAO_BEM"},
      {"COMPLEMENTO", "COMPLEMENTO_BEM"},
      {"ID_CATEGORIA", "ID_CATEGORIA_BEM"},
      {"ID_MARCA_BEM", "ID_MARCA_BEM"},
      {"ID_MODELO_BEM", "ID_MODELO_BEM"},
      {"VALOR_AQUISICAO", "VALOR_UNITARIO_ITEM"},
      {"VALOR_BASE_DEPRECIACAO", "VALOR_BASE_DEPRECIACAO_BEM"},
      {"VALOR_DEPRECIACAO_ACUMULADA", "VALOR_DEPRECIACAO_ACUMULADA"},
      {"VIDA_UTIL", "VIDA_UTIL_BEM"},
      {"TAXA_DEPRECIACAO", "TAXA_DEPRECIACAO_BEM"},
      {"CODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO_BEM"},
      {"ID_LOCAL", "ID_LOCAL_BEM"},
      {"RESPONSAVEL", "RESPONSAVEL_BEM"},
      {"OBSERVACAO_LOCAL", "OBSERVACAO_LOCAL_BEM"},
      {"VALOR_BASE_CIAP", "VALOR_BASE_CIAP_BEM"},
      {"CREDITA_PIS", "CREDITA_PIS"},
      {"ALIQUOTA_PIS", "ALIQUOTA_PIS"},
      {"CREDITA_COFINS", "CREDITA_COFINS"},
      {"ALIQUOTA_COFINS", "ALIQUOTA_COFINS"},
      {"NUMERO_PARCELA_CIAP", "NUMERO_PARCELA_CIAP_BEM"},
      {"VALOR_ORIGINAL_CIAP", "VALOR_ORIGINAL_CIAP_BEM"}};
  TParametros p;
  // Value() hands over the field's variant, so clearing a field on the item clears the column in
  // the register too.
  for (const auto& [coluna, campo] : kColunas) p.emplace_back(coluna, Item.FieldByName(campo).Value());
  return p;
}

// Brand and model are represented by the codes the clerk types, not by their ID fields. The size
// is repeated in the header's declaration and must change with it.
const char* const kCamposIdentificacaoBem[5] = {"CODIGO_BEM_INICIAL", "DESCRICAO_BEM", "ID_CATEGORIA_BEM",
                                                "CODIGO_MARCA_BEM", "CODIGO_MODELO_BEM"};

// Bem must have a CODIGO_BEM parameter. It is closed first so that the new code takes effect, and
// it stays open afterwards on the row found.
void MostraAgregado(TQuery& Bem, TDataSet& Item) {
  Bem.Close();
  Bem.ParamByName("CODIGO_BEM").SetAsFloat(Num(Item, "CODIGO_AGREGADO"));
  Bem.Open();
  // The query runs even when the item is only being browsed; just the writes to the item depend on
  // its edit state.
  if (Bem.IsEmpty() || !Editando(Item)) return;
  Item.FieldByName("DESC_AGREGADO").SetValue(Bem.FieldByName("DESCRICAO").Value());
  Item.FieldByName("ID_AGREGADO").SetValue(Bem.FieldByName("ID_BEM").Value());
}

// There is no edit check here, unlike in MostraAgregado: the caller must have the item in a state
// that accepts writes.
void MostraObjetoCustoBem(TDataSet& Item) {
  Item.FieldByName("DESC_OBJETO_CUSTO")
      .SetValue(BuscaCampo("NORVA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "ATIVO = 1",
                           Item.FieldByName("CODIGO_OBJETO_CUSTO_BEM").Value()));
}
