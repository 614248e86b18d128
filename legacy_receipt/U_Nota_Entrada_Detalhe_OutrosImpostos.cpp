// The taxes tab's other taxes: every tax besides ICMS, IPI, PIS, COFINS and ISS for a
// Brazilian company (all taxed lines elsewhere), the taxes withheld at source among them.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/config_routines.h"
#include "platform/ui/declare.h"

void TF_Nota_Entrada_Detalhe::CriaOutrosImpostos() {
  Q_Outra_Tributacao.DatabaseName = "Data_Base";
  Q_Outra_Tributacao.SQL.SetText(
      "SELECT /*PRG #1754*/ T.*, I.DESCRICAO NOME_IMPOSTO, I.RETENCAO_FONTE, I.BASE_CALCULO_CUMULATIVA,\n"
      "       I.TIPO_ALIQUOTA_IMP_RETENCAO, E.DESTACADO, E.ID_TIPO_RETENCAO_IRRF, E.LIBERADO_IMPOSTO_CREDITADO,\n"
      "       R.CODIGO_RETENCAO, R.DESCRICAO DESCRICAO_CODIGO_RETENCAO\n"
      "  FROM NORVA_MAT.V_TRIBUTACAO_ENTRADA T\n"
      "  JOIN NORVA_MAT.TRIBUTACAO_ENTRADA E ON E.SEQUENCIAL_TRIBUTACAO_ENTRADA = T.SEQUENCIAL_TRIBUTACAO_ENTRADA\n"
      "  LEFT JOIN NORVA_FIS.TIPO_IMPOSTO I ON I.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
      "  LEFT JOIN NORVA_FIS.TIPO_RETENCAO_IRRF R ON R.ID_TIPO_RETENCAO_IRRF = E.ID_TIPO_RETENCAO_IRRF\n"
      " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND T.CODIGO_TIPO_TRIBUTACAO = 1\n"
      "   AND ((:CODIGO_PAIS = 55 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11)) OR :CODIGO_PAIS <> 55\n"
      "        OR (:FRETE = 1 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4)))\n"
      " ORDER BY T.SEQUENCIAL_TRIBUTACAO_ENTRADA");
  Q_Outra_Tributacao.CachedUpdates = true;
  Q_Outra_Tributacao.UpdateObject = &Upd_Outra_Tributacao;
  DBGrid5 = Add<TDBGrid>(this, "DBGrid5", {.Parent = GrOutrosImpostos, .Align = alClient, .ReadOnly = true,
                                           .DataSource = &DS_Outra_Tributacao});
  SetColumns(DBGrid5, {
                          {.FieldName = "NOME_IMPOSTO", .Title = "Imposto", .Width = 200},
                          {.FieldName = "BASE_CALCULO", .Title = "Base Cálculo", .Width = 90},
                          {.FieldName = "ALIQUOTA", .Title = "Alíquota", .Width = 70},
                          {.FieldName = "IMPOSTO_CREDITADO", .Title = "Valor", .Width = 90},
                      });
}

void TF_Nota_Entrada_Detalhe::AbreOutrasTributacoes() {
  TQuery& nota = *MainTable;
  Q_Outra_Tributacao.Close();
  Q_Outra_Tributacao.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  const Variant pais = BuscaCampo("norva_fis.pais, norva_fis.empresa", "pais.codigo_pais", "empresa.codigo_empresa",
                                  "pais.id_pais = empresa.id_pais", nota.FieldByName("CODIGO_EMPRESA").Value());
  Q_Outra_Tributacao.ParamByName("CODIGO_PAIS").SetAsFloat(pais.IsNull() ? 0 : pais.AsFloat());
  Q_Outra_Tributacao.ParamByName("FRETE").SetAsFloat(nota.FieldByName("EH_FRETE").AsFloat());
  Q_Outra_Tributacao.Open();
  for (const char* campo : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
    if (TField* f = Q_Outra_Tributacao.FindField(campo)) {
      f->DisplayFormat = "##,###,##0.00";
      f->EditMask.clear();
    }
  if (TField* f = Q_Outra_Tributacao.FindField("ALIQUOTA")) {
    f->DisplayFormat = "##,###,##0.0000";
    f->EditMask.clear();
  }
}
