// What the manager's dialogs read of it: the observations of the current document and the
// CT-e selection.
#include "edoc/U_eDoc.h"

#include "core/rotinas_tela.h"
#include "platform/ui/message_box.h"

namespace {

// One row per kind that has the document; the dialog writes by TIPO, never through the query.
constexpr const char* kSqlObservacoes =
    "SELECT /*PRG #8107*/ 'ne' TIPO, NE.OBSERVACOES_ADICIONAIS OBSERVACOES, NE.ID_NOTA_FISCAL, CAST(NULL AS NUMERIC) "
    "ID_CTE,\n"
    "       CAST(NULL AS NUMERIC) ID_MDFE\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA NE WHERE NE.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
    "UNION ALL\n"
    "SELECT 'ns' TIPO, NS.OBSERVACOES_CORPO, NS.ID_NOTA_FISCAL, NULL, NULL\n"
    "  FROM NORVA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_SAIDA\n"
    "UNION ALL\n"
    "SELECT 'ct' TIPO, C.OBSERVACOES_GERAIS, NULL, C.ID_CTE, NULL\n"
    "  FROM NORVA_FIS.CTE C WHERE C.ID_CTE = :ID_CTE\n"
    "UNION ALL\n"
    "SELECT 'mdf' TIPO, M.INFORMACAO_COMPLEMENTAR, NULL, NULL, M.ID_MDFE\n"
    "  FROM NORVA_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE";

}  // namespace

TQuery* TF_eDoc::selecionarCTe() { return selecionarCTeMarcados(); }

void TF_eDoc::abrirObservacoes(double id_nota_fiscal, double id_cte, double id_mdfe) {
  Q_Observacoes.Close();
  if (Q_Observacoes.SQL.Text().empty()) Declara(Q_Observacoes, {.Sql = kSqlObservacoes, .CachedUpdates = true});
  Q_Observacoes.ParamByName("ID_NOTA_FISCAL").SetValue(Variant(id_nota_fiscal));
  Q_Observacoes.ParamByName("ID_NOTA_SAIDA").SetValue(Variant(id_nota_fiscal));
  Q_Observacoes.ParamByName("ID_CTE").SetValue(Variant(id_cte));
  Q_Observacoes.ParamByName("ID_MDFE").SetValue(Variant(id_mdfe));
  Q_Observacoes.Open();
}
