// The material and warehouse searches of the item form.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt_items/rotinas/pesquisa_material.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"

#include "core/config_routines.h"
#include "core/nota_entrada_lista.h"
#include "core/rotinas_tela.h"
#include "platform/base/format.h"
#include "platform/ui/graphics.h"

// The supplier's code goes into the statement as a number, never as typed text.
std::string TF_Nota_Entrada_Detalhe_Item_Novo::SqlPesquisaMaterial() {
  TQuery& nota = Nota();
  std::string sql;
  const bool porFornecedor =
      RetornaConfig("utiliza_material_fornecedor").AsInteger() == 1 && !nota.FieldByName("CODIGO_FORNECEDOR").IsNull();
  if (porFornecedor) {
    const std::string s = FormatFloat("0", nota.FieldByName("CODIGO_FORNECEDOR").AsFloat());
    sql =
        "SELECT /*PRG #1757*/ M.NOME \"Nome\", M.CODIGO_MATERIAL \"Código\", MF.CODIGO_MATERIAL_FORNECEDOR"
        " \"Código Fornecedor\", P.CODIGO_PRODUTO \"Código Produto\",\n"
        "       DECODE(M.SITUACAO, 'B', 'Bloqueado', 'Desbloqueado') \"Situação\"\n"
        "  FROM NORVA_MAT.MATERIAL M\n"
        "  LEFT JOIN NORVA_MAT.MATERIAL_FORNECEDOR MF ON MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
        "  LEFT JOIN NORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
        " WHERE 1 = 1 AND NVL(MF.CODIGO_FORNECEDOR," +
        s + ") = " + s;
  } else {
    sql =
        "SELECT /*PRG #1757*/ M.NOME \"Nome\", M.CODIGO_MATERIAL \"Código\", P.CODIGO_PRODUTO \"Código Produto\",\n"
        "       DECODE(M.SITUACAO, 'B', 'Bloqueado', 'Desbloqueado') \"Situação\"\n"
        "  FROM NORVA_MAT.MATERIAL M\n"
        "  LEFT JOIN NORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
        " WHERE 1 = 1";
  }
  if (Q_Categoria.Active() && !Q_Categoria.IsEmpty() &&
      Q_Categoria.FieldByName("SOLICITAR_BOLETIM_OCORRENCIA").AsInteger() == 1)
    sql +=
        "\n   AND EXISTS (SELECT 1 FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI, NORVA_VEN.PRODUTO PB"
        " WHERE PB.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO AND PB.CODIGO_MATERIAL = M.CODIGO_MATERIAL)";
  return sql;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_fornecedorClick(TObject*) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  const Variant codigo = PesquisaMaterial(SqlPesquisaMaterial());
  if (codigo.IsNull() || MainTable->FieldByName("CODIGO_MATERIAL").ReadOnly) return;
  MainTable->FieldByName("CODIGO_MATERIAL").SetValue(codigo);
  DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_almoxarifadoClick(TObject*) {
  if (DBEdit11->CanFocus()) DBEdit11->SetFocus();
  const Variant codigo = Pesquisa(
      *F_PesquisaGlobal,
      "SELECT /*PRG #1757*/ A.NOME \"Nome\", A.CODIGO_ALMOXARIFADO \"Código\"\n"
      "  FROM NORVA_MAT.V_ALMOXARIFADO A JOIN NORVA_MAT.ESTOQUE E ON E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO\n"
      " WHERE A.CODIGO_EMPRESA = :EMPRESA AND E.ATIVO = 1 AND E.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
      " ORDER BY A.NOME",
      {.ResultField = 2,
       .WordSearch = false,
       .Parametros = {
           {"EMPRESA", Variant(static_cast<double>(Nota().FieldByName("CODIGO_EMPRESA").AsFloat()))},
           {"CODIGO_MATERIAL", Variant(static_cast<double>(MainTable->FieldByName("CODIGO_MATERIAL").AsFloat()))}}});
  if (codigo.IsNull()) return;
  MainTable->FieldByName("CODIGO_ALMOXARIFADO").SetValue(codigo);
  DBEdit11Exit(DBEdit11);
}
