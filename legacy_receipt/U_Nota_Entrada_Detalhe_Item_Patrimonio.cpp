// The item's assets and their CIAP instalments, as the note detail form's item checks run them.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/format.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

namespace {

// A field's value as a statement parameter: Null stays Null.
Variant TextoOuNulo(const TDataSet& d, const char* campo) {
  const TField& f = d.FieldByName(campo);
  return f.IsNull() ? Variant::Null() : Variant(f.AsString());
}

Variant NumeroOuNulo(const TDataSet& d, const char* campo) {
  const TField& f = d.FieldByName(campo);
  return f.IsNull() ? Variant::Null() : Variant(f.AsFloat());
}

}  // namespace

bool TF_Nota_Entrada_Detalhe_Item::validaSomaParcelaCIAPBem() { return ConfereParcelasCiap(); }

bool TF_Nota_Entrada_Detalhe_Item::GerarBem() {
  TQuery& item = Item();
  const std::string op = vOperacaoControlePatrimonial;
  if (controle_patrimonial != 1 || (op != "A" && op != "T")) return true;
  auto vazio = [&](const char* campo) {
    return item.FieldByName(campo).IsNull() || item.FieldByName(campo).AsString().empty();
  };
  if (vazio("DESCRICAO_BEM") && vazio("ID_CATEGORIA_BEM") && vazio("ID_MARCA_BEM") && vazio("ID_MODELO_BEM") &&
      Num(item, "GERAR_CIAP_BEM") != 1)
    return true;
  const double sequencial = Num(item, "SEQUENCIAL_ITEM_ENTRADA");
  Executa("BEGIN NORVA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM(:SEQUENCIAL_ITEM_ENTRADA, :QUANTIDADE_NEW); END;",
          {{"SEQUENCIAL_ITEM_ENTRADA", Variant(sequencial)}, {"QUANTIDADE_NEW", Variant(Num(item, "QUANTIDADE_UND"))}});
  Executa("BEGIN NORVA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM(:SEQUENCIAL_ITEM_ENTRADA); END;",
          {{"SEQUENCIAL_ITEM_ENTRADA", Variant(sequencial)}});
  // A code another asset holds, in any company, gives way to the next free one.
  double codigo = Num(item, "CODIGO_BEM_INICIAL");
  TQuery ocupado("Q_CodigoBem");
  ocupado.DatabaseName = "Data_Base";
  ocupado.SQL.SetText(
      "SELECT /*PRG #1757*/ ID_BEM FROM NORVA_FIS.BEM WHERE CODIGO_BEM = :CODIGO_BEM"
      " AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :SEQUENCIAL_ITEM_ENTRADA");
  ocupado.ParamByName("CODIGO_BEM").SetAsFloat(codigo);
  ocupado.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(sequencial);
  ocupado.Open();
  if (!ocupado.IsEmpty()) {
    TQuery proximo("Q_ProximoBem");
    proximo.DatabaseName = "Data_Base";
    proximo.SQL.SetText("SELECT /*PRG #1757*/ NVL(MAX(CODIGO_BEM), 0) + 1 PROXIMO FROM NORVA_FIS.BEM");
    proximo.Open();
    codigo = proximo.FieldByName("PROXIMO").AsFloat();
    Executa(
        "BEGIN NORVA_MAT.PKG_ITEM_ENTRADA.INCLUIR_BEM(:SEQUENCIAL_NOTA_ENTRADA, :QUANTIDADE, :SEQUENCIAL_ITEM_ENTRADA,"
        " :DESCRICAO_BEM, :COMPLEMENTO_BEM, :ID_CATEGORIA_BEM, :ID_MARCA_BEM, :ID_MODELO_BEM, :VALOR_TOTAL,"
        " :VALOR_BASE_DEPRECIACAO_BEM, :VIDA_UTIL_BEM, :TAXA_DEPRECIACAO_BEM, :VALOR_DEPRECIACAO_ACUMULADA,"
        " :CODIGO_OBJETO_CUSTO_BEM, :ID_LOCAL_BEM, :RESPONSAVEL_BEM, :ID_BEM, :OBSERVACAO_LOCAL_BEM, "
        ":CODIGO_BEM_INICIAL,"
        " :VALOR_BASE_CIAP, :CREDITA_PIS, :ALIQUOTA_PIS, :CREDITA_COFINS, :ALIQUOTA_COFINS, :ID_AGREGADO,"
        " :NUMERO_PARCELA_CIAP_BEM, :VALOR_ORIGINAL_CIAP_BEM); END;",
        {{"SEQUENCIAL_NOTA_ENTRADA", Variant(Num(item, "SEQUENCIAL_NOTA_ENTRADA"))},
         {"QUANTIDADE", Variant(Num(item, "QUANTIDADE_UND"))},
         {"SEQUENCIAL_ITEM_ENTRADA", Variant(sequencial)},
         {"DESCRICAO_BEM", TextoOuNulo(item, "DESCRICAO_BEM")},
         {"COMPLEMENTO_BEM", TextoOuNulo(item, "COMPLEMENTO_BEM")},
         {"ID_CATEGORIA_BEM", NumeroOuNulo(item, "ID_CATEGORIA_BEM")},
         {"ID_MARCA_BEM", NumeroOuNulo(item, "ID_MARCA_BEM")},
         {"ID_MODELO_BEM", NumeroOuNulo(item, "ID_MODELO_BEM")},
         {"VALOR_TOTAL", Variant(Num(item, "VALOR_UNITARIO_ITEM"))},
         {"VALOR_BASE_DEPRECIACAO_BEM", Variant(Num(item, "VALOR_BASE_DEPRECIACAO_BEM"))},
         {"VIDA_UTIL_BEM", Variant(Num(item, "VIDA_UTIL_BEM"))},
         {"TAXA_DEPRECIACAO_BEM", Variant(Num(item, "TAXA_DEPRECIACAO_BEM"))},
         {"VALOR_DEPRECIACAO_ACUMULADA", Variant(Num(item, "VALOR_DEPRECIACAO_ACUMULADA"))},
         {"CODIGO_OBJETO_CUSTO_BEM", TextoOuNulo(item, "CODIGO_OBJETO_CUSTO_BEM")},
         {"ID_LOCAL_BEM", TextoOuNulo(item, "ID_LOCAL_BEM")},
         {"RESPONSAVEL_BEM", TextoOuNulo(item, "RESPONSAVEL_BEM")},
         {"ID_BEM", NumeroOuNulo(item, "ID_BEM")},
         {"OBSERVACAO_LOCAL_BEM", TextoOuNulo(item, "OBSERVACAO_LOCAL_BEM")},
         {"CODIGO_BEM_INICIAL", Variant(FormatFloat("0", codigo))},
         {"VALOR_BASE_CIAP", Variant(Num(item, "VALOR_BASE_CIAP_BEM"))},
         {"CREDITA_PIS", Variant(Num(item, "CREDITA_PIS"))},
         {"ALIQUOTA_PIS", Variant(Num(item, "ALIQUOTA_PIS"))},
         {"CREDITA_COFINS", Variant(Num(item, "CREDITA_COFINS"))},
         {"ALIQUOTA_COFINS", Variant(Num(item, "ALIQUOTA_COFINS"))},
         {"ID_AGREGADO", TextoOuNulo(item, "ID_AGREGADO")},
         {"NUMERO_PARCELA_CIAP_BEM", Variant(Num(item, "NUMERO_PARCELA_CIAP_BEM"))},
         {"VALOR_ORIGINAL_CIAP_BEM", Variant(Num(item, "VALOR_ORIGINAL_CIAP_BEM"))}});
    if (Editando(item)) item.FieldByName("CODIGO_BEM_INICIAL").SetAsFloat(codigo);
  }
  Q_SeriePlaca.Close();
  Q_SeriePlaca.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(sequencial);
  Q_SeriePlaca.Open();
  return true;
}

void TF_Nota_Entrada_Detalhe_Item::atualizaDadosBemPatrimonio() {
  TQuery& item = Item();
  Executa(
      "UPDATE /*PRG #1757*/ NORVA_FIS.BEM SET DESCRICAO = :DESCRICAO, COMPLEMENTO = :COMPLEMENTO,\n"
      "       ID_CATEGORIA = :ID_CATEGORIA, ID_MARCA_BEM = :ID_MARCA_BEM, ID_MODELO_BEM = :ID_MODELO_BEM,\n"
      "       VALOR_AQUISICAO = :VALOR_AQUISICAO, VALOR_BASE_DEPRECIACAO = :VALOR_BASE_DEPRECIACAO,\n"
      "       VALOR_DEPRECIACAO_ACUMULADA = :VALOR_DEPRECIACAO_ACUMULADA, VIDA_UTIL = :VIDA_UTIL,\n"
      "       TAXA_DEPRECIACAO = :TAXA_DEPRECIACAO, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, ID_LOCAL = :ID_LOCAL,\n"
      "       RESPONSAVEL = :RESPONSAVEL, OBSERVACAO_LOCAL = :OBSERVACAO_LOCAL, VALOR_BASE_CIAP = :VALOR_BASE_CIAP,\n"
      "       CREDITA_PIS = :CREDITA_PIS, ALIQUOTA_PIS = :ALIQUOTA_PIS, CREDITA_COFINS = :CREDITA_COFINS,\n"
      "       ALIQUOTA_COFINS = :ALIQUOTA_COFINS, NUMERO_PARCELA_CIAP = :NUMERO_PARCELA_CIAP,\n"
      "       VALOR_ORIGINAL_CIAP = :VALOR_ORIGINAL_CIAP\n"
      " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND CODIGO_BEM = :CODIGO_BEM_INICIAL",
      {{"DESCRICAO", TextoOuNulo(item, "DESCRICAO_BEM")},
       {"COMPLEMENTO", TextoOuNulo(item, "COMPLEMENTO_BEM")},
       {"ID_CATEGORIA", NumeroOuNulo(item, "ID_CATEGORIA_BEM")},
       {"ID_MARCA_BEM", NumeroOuNulo(item, "ID_MARCA_BEM")},
       {"ID_MODELO_BEM", NumeroOuNulo(item, "ID_MODELO_BEM")},
       {"VALOR_AQUISICAO", NumeroOuNulo(item, "VALOR_UNITARIO_ITEM")},
       {"VALOR_BASE_DEPRECIACAO", NumeroOuNulo(item, "VALOR_BASE_DEPRECIACAO_BEM")},
       {"VALOR_DEPRECIACAO_ACUMULADA", NumeroOuNulo(item, "VALOR_DEPRECIACAO_ACUMULADA")},
       {"VIDA_UTIL", NumeroOuNulo(item, "VIDA_UTIL_BEM")},
       {"TAXA_DEPRECIACAO", NumeroOuNulo(item, "TAXA_DEPRECIACAO_BEM")},
       {"CODIGO_OBJETO_CUSTO", NumeroOuNulo(item, "CODIGO_OBJETO_CUSTO_BEM")},
       {"ID_LOCAL", NumeroOuNulo(item, "ID_LOCAL_BEM")},
       {"RESPONSAVEL", TextoOuNulo(item, "RESPONSAVEL_BEM")},
       {"OBSERVACAO_LOCAL", TextoOuNulo(item, "OBSERVACAO_LOCAL_BEM")},
       {"VALOR_BASE_CIAP", NumeroOuNulo(item, "VALOR_BASE_CIAP_BEM")},
       {"CREDITA_PIS", NumeroOuNulo(item, "CREDITA_PIS")},
       {"ALIQUOTA_PIS", NumeroOuNulo(item, "ALIQUOTA_PIS")},
       {"CREDITA_COFINS", NumeroOuNulo(item, "CREDITA_COFINS")},
       {"ALIQUOTA_COFINS", NumeroOuNulo(item, "ALIQUOTA_COFINS")},
       {"NUMERO_PARCELA_CIAP", NumeroOuNulo(item, "NUMERO_PARCELA_CIAP_BEM")},
       {"VALOR_ORIGINAL_CIAP", NumeroOuNulo(item, "VALOR_ORIGINAL_CIAP_BEM")},
       {"CODIGO_EMPRESA", Variant(Num(item, "CODIGO_EMPRESA"))},
       {"CODIGO_BEM_INICIAL", Variant(Num(item, "CODIGO_BEM_INICIAL"))}});
}

void TF_Nota_Entrada_Detalhe_Item::excluirCiapItem(double sequencialItemEntrada) {
  ExcluiParcelasCiap(sequencialItemEntrada);
}
